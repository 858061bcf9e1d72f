/*
 * Checks once, at start, for a "debug" folder beside the executable; later changes to it go
 * unseen.
 */
#include "globalapplication.h"

#include <QFileInfo>

bool GlobalApplication::s_debugMode = false;

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    s_debugMode = QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir();
}

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}
