/*
 * Holds values shared across the program. The user's location sits behind a mutex, and its getters
 * and setters go through two helpers; the thumbnail cache and the two page scripts are handed out
 * by reference, so callers change the one shared object.
 */
#include "staticconstants.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct UserLocation
{
    QMutex mutex;
    QString city;
    QString country;
};

UserLocation &userLocation()
{
    static UserLocation location;
    return location;
}

// The member pointer picks the field, so city and country share one locking path. The result is
// copied before the locker releases the mutex.
QString readLocation(QString UserLocation::*field)
{
    UserLocation &location = userLocation();
    QMutexLocker locker(&location.mutex);
    return location.*field;
}

void writeLocation(QString UserLocation::*field, const QString &value)
{
    UserLocation &location = userLocation();
    QMutexLocker locker(&location.mutex);
    location.*field = value;
}

} // namespace

const char *const playQueueSecondaryTextColor = "#b4b4b4";
const char *const playQueuePrimaryTextColor = "#4f4f4f";
const char *const playQueuePlayingTextColor = "rgba(28, 141, 252, 1)";

QString userCity()
{
    return readLocation(&UserLocation::city);
}

QString userCountry()
{
    return readLocation(&UserLocation::country);
}

void setUserCity(const QString &city)
{
    writeLocation(&UserLocation::city, city);
}

void setUserCountry(const QString &country)
{
    writeLocation(&UserLocation::country, country);
}

QHash<QString, QString> &thumbnailFileCache()
{
    static QHash<QString, QString> cache;
    return cache;
}

QString &pendingSearchPageScript()
{
    static QString script;
    return script;
}

QString &pendingSitesPageScript()
{
    static QString script;
    return script;
}
