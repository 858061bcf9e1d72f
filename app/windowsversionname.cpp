/*
 * Reports no Windows release, by returning an empty string.
 */
#include "windowsversionname.h"

QString windowsVersionName()
{
    return QString();
}
