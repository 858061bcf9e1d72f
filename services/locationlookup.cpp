/*
 * Returns the stored place or asks the IP service for a fresh one, then hands the result to the
 * account object. lookupDue judges the settings alone, lookupCountryCity makes the blocking
 * request and writes the settings back, and startLocationLookup runs both on a pool thread. The
 * place and the time of the last lookup are kept in the settings, so the daily limit holds across
 * starts.
 */
#include "locationlookup.h"

#include "app/askturns.h"
#include "app/staticconstants.h"
#include "data/config.h"
#include "remote/servicereplyguard.h"
#include "remote/serviceorigins.h"
#include "services/user.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QUrl>

namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr qint64 kLookupPeriodSeconds = 86400;
// A service that never answers, or drips its answer, must not hold the pool thread and the report after it.
constexpr int kTransferTimeoutMs = 15000;
constexpr int kDeadlineMs = 20000;

bool lookupDue(const CountryCity &stored, const QDateTime &now)
{
    if (stored.country.isEmpty() || stored.city.isEmpty())
        return true;
    const QString last = Config::instance()->lastOpenTime();
    if (last.isEmpty())
        return true;
    // A time that does not parse counts as recent.
    const QDateTime lastTime = QDateTime::fromString(last, QLatin1String(kTimeFormat));
    // With a last lookup at 10:00:00, a start at 09:59:59 the next day is 86399 seconds later and
    // keeps the stored place; one second more and the lookup is due. A last time in the future
    // gives a negative distance and counts as recent too.
    return lastTime.isValid() && lastTime.secsTo(now) >= kLookupPeriodSeconds;
}

} // namespace

CountryCity lookupCountryCity(const QDateTime &now)
{
    Config *config = Config::instance();
    CountryCity found { config->country(), config->city() };
    if (!lookupDue(found, now)) {
        qDebug() << "get country:" << found.country;
        return found;
    }
    const QUrl url(ipInformationOrigin() + QStringLiteral("/json"));
    // Not now: the stored place stands, and the lookup, still due, goes at the next start.
    if (AskTurns::instance()->waitMs(url) > 0)
        return found;
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = network.get(request);
    ServiceReplyGuard::waitFor(reply, kDeadlineMs);
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Network error:" << reply->errorString();
    } else {
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        found = { answer.value(QStringLiteral("country")).toString(), answer.value(QStringLiteral("city")).toString() };
        // An answer that is no JSON object, or has no country, leaves the settings alone: the old
        // time stays, so the lookup is still due at the next start.
        if (!found.country.isEmpty()) {
            config->setCountry(found.country);
            config->setCity(found.city);
            config->setLastOpenTime(now.toString(QLatin1String(kTimeFormat)));
            qDebug() << "get country:" << found.country;
        }
    }
    reply->deleteLater();
    return found;
}

void startLocationLookup()
{
    // Fetched here and not inside the task, so that a first call creates the object on the
    // caller's thread.
    User *user = User::instance();
    QThreadPool::globalInstance()->start([user] {
        const CountryCity found = lookupCountryCity(QDateTime::currentDateTime());
        setUserCity(found.city);
        setUserCountry(found.country);
        user->setCountryCity(found.country, found.city);
        user->importLogFiles();
    });
}
