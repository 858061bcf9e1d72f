#pragma once

// Whether top-level windows can be translucent: on X11 only while a compositing manager owns the screen's
// _NET_WM_CM_S<n> selection (without one, transparent pixels show black); other platforms always compose.
bool compositingAvailable();
