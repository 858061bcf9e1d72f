#include "compositing.h"

#include <QWidget>
#include <QX11Info>

bool translucentWindowsShow()
{
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

void setTranslucentWhereShown(QWidget *window)
{
    window->setAttribute(Qt::WA_TranslucentBackground, translucentWindowsShow());
}
