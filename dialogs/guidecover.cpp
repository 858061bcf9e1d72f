#include "guidecover.h"

#include "app/appinfo.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"

#include <QDialog>
#include <QFrame>
#include <QPainter>

namespace GuideCover {

void placeOverMainWindow(QDialog *guide)
{
    if (!g_mainWindow)
        return;
    const QFrame *content = g_mainWindow->contentFrame();
    guide->move(g_mainWindow->pos() + content->pos());
    guide->setFixedSize(content->size());
}

void paintDimLayer(QWidget *guide)
{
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
