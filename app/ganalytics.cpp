/*
 * Builds the JSON body of each usage event and hands it to a worker that queues and posts it. The
 * settings calls go straight through to that worker, so all state lives there. The client id is
 * read when an event is built and must be set before the first event that should carry it;
 * measurement id, secret and endpoint are read only when a post is made.
 */
#include "ganalytics.h"

#include "ganalyticsworker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonObject eventBody(const QString &clientId, const QString &category, const QString &eventName,
                      const QString &eventParamValue)
{
    const QJsonObject params { { QStringLiteral("category"), category },
                               { QStringLiteral("engagement_time_msec"), 100 },
                               { QStringLiteral("session_id"), clientId },
                               { QStringLiteral("operation_system"), QStringLiteral("Linux") } };
    // The value becomes part of the event name: "open" with the value "file" goes out as
    // "open_file", and without a value as plain "open".
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    const QJsonObject event { { QStringLiteral("name"), name }, { QStringLiteral("params"), params } };
    return QJsonObject { { QStringLiteral("client_id"), clientId },
                         { QStringLiteral("events"), QJsonArray { event } } };
}

} // namespace

// The worker is a child object, so moving this object to another thread takes the worker and its
// timer along.
GAnalytics::GAnalytics()
    : m_worker(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics()
{
    // A deleted child leaves its parent's list, so the QObject destructor does not delete it a
    // second time.
    delete m_worker;
}

GAnalytics *GAnalytics::instance()
{
    // The language lets one thread run this initialiser while others wait. Only a pointer is
    // static, so no destructor runs at exit.
    static GAnalytics *const analytics = [] {
        auto *created = new GAnalytics;
        // Its timer and replies belong to the GUI thread, whichever thread asked first.
        if (QCoreApplication *application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return created;
    }();
    return analytics;
}

void GAnalytics::setClientId(const QString &clientId)
{
    m_worker->setClientId(clientId);
}

void GAnalytics::setMeasurementId(const QString &measurementId)
{
    m_worker->setMeasurementId(measurementId);
}

void GAnalytics::setApiSecret(const QString &apiSecret)
{
    m_worker->setApiSecret(apiSecret);
}

void GAnalytics::setEnabled(bool enabled)
{
    m_worker->setEnabled(enabled);
}

bool GAnalytics::isEnabled() const
{
    return m_worker->isEnabled();
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->setSendInterval(milliseconds);
}

int GAnalytics::sendInterval() const
{
    return m_worker->sendInterval();
}

void GAnalytics::setLongestRetryPause(int milliseconds)
{
    m_worker->setLongestRetryPause(milliseconds);
}

void GAnalytics::setLogLevel(LogLevel level)
{
    m_worker->setLogLevel(level);
}

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return m_worker->logLevel();
}

void GAnalytics::setEndpoint(const QUrl &origin)
{
    m_worker->setEndpoint(origin);
}

QUrl GAnalytics::endpoint() const
{
    return m_worker->endpoint();
}

void GAnalytics::setPostTimeout(int milliseconds)
{
    m_worker->setPostTimeout(milliseconds);
}

void GAnalytics::setClock(Clock clock)
{
    m_worker->setClock(std::move(clock));
}

int GAnalytics::pendingCount() const
{
    return m_worker->pendingCount();
}

void GAnalytics::sendEvent(const QString &category, const QString &eventName, const QString &eventParamName,
                           const QString &eventParamValue)
{
    Q_UNUSED(eventParamName)
    m_worker->enqueueMessage(eventBody(m_worker->clientId(), category, eventName, eventParamValue));
}

// The category goes out as an empty text.
void GAnalytics::sendEvent(const QString &eventName)
{
    sendEvent(QString(), eventName);
}
