/*
 * Decides once, at construction, whether this is a debug installation; notify() then consults that
 * answer for each event.
 */
#include "globalapplication.h"

#include "debuglanguagekeys.h"

#include <QFileInfo>
#include <QKeyEvent>

bool GlobalApplication::s_debugMode = false;

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Set in the body because applicationDirPath() needs the application object; until then
    // isDebugMode() gives false.
    s_debugMode = QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir();
}

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    // Returning true here ends the delivery.
    if (s_debugMode && event->type() == QEvent::KeyPress
        && handleDebugLanguageKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QApplication::notify(receiver, event);
}
