/*
 * Routes the process-wide GAnalytics instance to a loopback server and turns the requests logged
 * there back into event names. sendAnalyticsTo has to run first, since it sets both the route and
 * the endpoint. Each read parses the logged bodies again, so the server's log is the one record of
 * what was posted; the settled read adds a marker event of its own and polls that log for it.
 */
#include "analyticsevents.h"

#include "app/ganalytics.h"

#include "patience.h"
#include "testhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

void sendAnalyticsTo(TestHttpServer &server)
{
    server.route("/mp/collect", TestHttpServer::Response::text(QByteArray(), 204));
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setEndpoint(server.url());
    analytics->setClientId(QStringLiteral("test-client"));
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
}

QStringList postedEventNames(const TestHttpServer &server)
{
    QStringList names;
    for (const TestHttpServer::Request &request : server.requests("/mp/collect")) {
        const QJsonArray events
            = QJsonDocument::fromJson(request.body).object().value(QLatin1String("events")).toArray();
        for (const QJsonValue &event : events)
            names << event.toObject().value(QLatin1String("name")).toString();
    }
    return names;
}

QStringList settledEventNames(const TestHttpServer &server)
{
    // Static, so that each call waits for a marker of its own: a repeated name would already be in
    // the log and end the wait at once.
    static int sent = 0;
    const QString marker = QStringLiteral("test_settled_%1").arg(++sent);
    GAnalytics::instance()->sendEvent(marker);
    static_cast<void>(QTest::qWaitFor([&] { return postedEventNames(server).contains(marker); }, kPatienceMs));
    QStringList names = postedEventNames(server);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return name.startsWith(QLatin1String("test_settled_")); }),
                names.end());
    return names;
}
