/*
 * Relays update-check requests to listeners through the signal of one shared object.
 */
#include "upgrade.h"

Upgrade *Upgrade::instance()
{
    static Upgrade upgrade;
    return &upgrade;
}

void Upgrade::checkUpdate(bool manual)
{
    emit sCheckUpdate(manual);
}
