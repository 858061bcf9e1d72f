/*
 * Checks the platform first, since the compositing query concerns X11 alone.
 */
#include "compositing.h"

#include <QX11Info>

bool compositingAvailable()
{
    if (!QX11Info::isPlatformX11())
        return true;
    return QX11Info::isCompositingManagerRunning();
}
