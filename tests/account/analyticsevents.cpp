#include "analyticsevents.h"

#include "app/ganalytics.h"

#include "testhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
