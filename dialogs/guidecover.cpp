/*
 * Places the help guides over the main window, dims what lies beneath them and picks their panel
 * colour by application name.
 */
#include "guidecover.h"

#include "app/appinfo.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowcard.h"
#include "widgets/mainwindowhook.h"

#include <QDialog>
#include <QFrame>
#include <QPainter>

namespace GuideCover {

void placeOverMainWindow(QDialog *guide)
{
    coverMainWindow(guide, g_mainWindow ? g_mainWindow->contentFrame() : nullptr);
}

void paintDimLayer(QWidget *guide)
{
    // An opaque guide is left alone: the half-transparent black (127 of 255) needs a translucent
    // window to let the main window show through.
    if (!guide->testAttribute(Qt::WA_TranslucentBackground))
        return;
    QPainter painter(guide);
    painter.setBrush(QColor(0, 0, 0, 127));
    painter.drawRect(0, 0, guide->width(), guide->height());
}

const char *panelColour()
{
    const QString edition = AppInfo::instance()->appName();
    if (edition == QLatin1String("Ospreyal") || edition == QLatin1String("Clipwell"))
        return "rgba(255, 249, 250, 1)";
    if (edition == QLatin1String("Zephyra"))
        return "rgba(250, 249, 255, 1)";
    return "#F7FBFF";
}

} // namespace GuideCover
