/*
 * Registers the object's open() slot, by name, as the desktop's handler for each scheme, and
 * unregisters the same schemes at its end.
 */
#include "linkcatcher.h"

#include <QDesktopServices>

LinkCatcher::LinkCatcher(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

LinkCatcher::~LinkCatcher()
{
    for (const QString &scheme : qAsConst(m_schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}
