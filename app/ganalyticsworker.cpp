/*
 * Queues events and posts them one at a time, paced by a timer. A tick runs postMessage, which
 * copies the first event still young enough, checks whether the collector may be asked yet and
 * posts it. postMessageFinished removes the event after a 2xx answer and goes on with the next, or
 * leaves it queued and sets the timer to the retry pause. Timer, reply and back-off are used
 * without the mutex, so they have to stay on one thread.
 */
#include "ganalyticsworker.h"

#include "askturns.h"
#include "qreplytimeout.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

// Packagers and tests point the measurement host elsewhere; the tests keep it on a closed loopback port.
QUrl defaultEndpoint()
{
    const QString origin = qEnvironmentVariable("TUNEBROOK_ANALYTICS_ORIGIN");
    return QUrl(origin.isEmpty() ? QStringLiteral("https://www.google-analytics.com") : origin);
}

} // namespace

GAnalyticsWorker::GAnalyticsWorker(GAnalytics *parent)
    : QObject(parent)
    , m_timer(this)
    , m_backoff(defaultSendIntervalMs, defaultLongestRetryPauseMs)
    , m_endpoint(defaultEndpoint())
    , m_clock(&QDateTime::currentDateTime)
{
    m_timer.setInterval(defaultSendIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
}

void GAnalyticsWorker::enqueueMessage(const QJsonObject &body)
{
    QMutexLocker locker(&m_mutex);
    // The clock runs with the mutex held, here and in takeSendableHead, so a clock function must
    // not call back into the guarded methods: the mutex is not recursive.
    m_queue.enqueue({ body, m_clock() });
}

int GAnalyticsWorker::pendingCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_queue.size();
}

QString GAnalyticsWorker::clientId() const
{
    QMutexLocker locker(&m_mutex);
    return m_clientId;
}

void GAnalyticsWorker::setClientId(const QString &clientId)
{
    QMutexLocker locker(&m_mutex);
    m_clientId = clientId;
}

void GAnalyticsWorker::setMeasurementId(const QString &measurementId)
{
    QMutexLocker locker(&m_mutex);
    m_measurementId = measurementId;
}

void GAnalyticsWorker::setApiSecret(const QString &apiSecret)
{
    QMutexLocker locker(&m_mutex);
    m_apiSecret = apiSecret;
}

void GAnalyticsWorker::setEndpoint(const QUrl &origin)
{
    QMutexLocker locker(&m_mutex);
    m_endpoint = origin;
}

QUrl GAnalyticsWorker::endpoint() const
{
    QMutexLocker locker(&m_mutex);
    return m_endpoint;
}

void GAnalyticsWorker::setPostTimeout(int milliseconds)
{
    QMutexLocker locker(&m_mutex);
    m_postTimeoutMs = milliseconds;
}

void GAnalyticsWorker::setClock(GAnalytics::Clock clock)
{
    QMutexLocker locker(&m_mutex);
    m_clock = std::move(clock);
}

// Only the timer is switched: events queued while it is stopped stay in the queue. After enabling,
// the first post waits one full interval, 30000 ms by default.
void GAnalyticsWorker::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void GAnalyticsWorker::setSendInterval(int milliseconds)
{
    m_backoff.setFirst(milliseconds);
    // While posts fail the timer holds a retry pause; the new interval is then taken up after the
    // next success.
    if (!m_backoff.isFailing())
        m_timer.setInterval(milliseconds);
}

void GAnalyticsWorker::setLongestRetryPause(int milliseconds)
{
    m_backoff.setPauses(m_backoff.first(), milliseconds);
}

// The head is copied and stays queued, so a failed post loses nothing. The count is taken after
// stale events are dropped and includes the head. With the limit of 14400000 ms, four hours, an
// event queued at 10:00 may go out up to and including 14:00.
bool GAnalyticsWorker::takeSendableHead(QJsonObject *body, int *queued)
{
    QMutexLocker locker(&m_mutex);
    const QDateTime now = m_clock();
    while (!m_queue.isEmpty()) {
        if (m_queue.head().queuedAt.msecsTo(now) <= maxMessageAgeMs) {
            *body = m_queue.head().body;
            *queued = m_queue.size();
            return true;
        }
        m_queue.dequeue();
    }
    return false;
}

QUrl GAnalyticsWorker::collectUrl() const
{
    QMutexLocker locker(&m_mutex);
    QUrl url = m_endpoint;
    // Any path or query the origin came with is replaced.
    url.setPath(QStringLiteral("/mp/collect"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("measurement_id"), m_measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), m_apiSecret);
    url.setQuery(query);
    return url;
}

void GAnalyticsWorker::postMessage()
{
    if (m_reply)
        return; // one post at a time; the running one restarts the queue when it ends
    QJsonObject body;
    int queued = 0;
    if (!takeSendableHead(&body, &queued)) {
        m_timer.start();
        return;
    }
    const QUrl url = collectUrl();
    // A collector that turned a post away is asked again at its turn, not at the queue's pace.
    if (const qint64 wait = AskTurns::instance()->waitMs(url)) {
        // A longer wait is cut to kLookAgainMs, and the next tick asks again; the event is still
        // queued.
        m_timer.start(int(qMin(wait, AskTurns::kLookAgainMs)));
        return;
    }
    // No ticks are needed during a post, as its end decides what comes next.
    m_timer.stop();
    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // The count includes this event: 1 means nothing follows and the connection may close, 2 means
    // another post comes right after.
    m_request.setRawHeader("Connection", queued > 1 ? "keep-alive" : "close");
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, data.size());
    m_request.setUrl(url);
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    m_reply = m_manager->post(m_request, data);
    int timeoutMs = 0;
    {
        QMutexLocker locker(&m_mutex);
        timeoutMs = m_postTimeoutMs;
    }
    new QReplyTimeout(m_reply, timeoutMs);
    connect(m_reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Cleared before postMessage is called below, which would otherwise return at once.
    m_reply = nullptr;
    AskTurns::instance()->settle(reply);
    // Without an HTTP answer the attribute is empty and reads as 0, which counts as a failure like
    // 302 or 500.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply is still emitting its signal and is read further down, so it cannot be deleted on
    // the spot.
    reply->deleteLater();
    if (status < 200 || status > 299) {
        // Not the error text: it may carry the address, and with it the secret.
        const QString reason = status != 0
            ? QStringLiteral("HTTP %1").arg(status)
            : QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
        if (m_backoff.isNews(reason))
            qInfo().noquote() << "[analytics] post failed:" << reason << "- trying again, less often while it lasts";
        // The first try again comes after the usual interval, the later ones after ever longer pauses.
        m_timer.start(m_backoff.failed());
        return;
    }
    m_backoff.succeeded();
    // Starting the timer with a pause also changed its interval; without this line idle ticks
    // would keep the retry pace.
    m_timer.setInterval(m_backoff.first());
    {
        // The head is still the posted event, since new ones join at the tail. If an answer is
        // lost, the same event is posted again.
        QMutexLocker locker(&m_mutex);
        if (!m_queue.isEmpty())
            m_queue.dequeue();
    }
    postMessage();
}
