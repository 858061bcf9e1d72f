#pragma once

class QKeyEvent;

// Language keys of a debug installation: F9 and F10 step through the interface languages, Ctrl+1 returns to
// English; the web pages follow. Switches made this way are not saved. True when the key press was used.
bool handleDebugLanguageKey(const QKeyEvent &event);
