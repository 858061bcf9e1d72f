#pragma once

#include <QPointer>

class BaseDialog;

// The main window, set at the start of its constructor; float tips are parented to it. Null before the
// main window exists and again after it is gone.
extern QPointer<BaseDialog> g_mainWindow;
