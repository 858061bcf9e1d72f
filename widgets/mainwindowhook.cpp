/*
 * Defines the shared main window pointer, which QPointer clears on destruction.
 */
#include "mainwindowhook.h"

#include "basedialog.h"

QPointer<BaseDialog> g_mainWindow;
