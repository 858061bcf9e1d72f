#pragma once

#include "ganalytics.h"
#include "retrybackoff.h"

#include <QJsonObject>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// Keeps the queued analytics events and posts them one at a time on the GUI thread, dropping events that waited
// too long. The queue and the identity are guarded, so events may be queued from any thread.
class GAnalyticsWorker final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxMessageAgeMs = 14400000;
    static constexpr int defaultPostTimeoutMs = 15000;
    static constexpr int defaultSendIntervalMs = 30000;
    static constexpr int defaultLongestRetryPauseMs = 300000;

    explicit GAnalyticsWorker(GAnalytics *parent);

    void enqueueMessage(const QJsonObject &body);
    int pendingCount() const;

    QString clientId() const;
    void setClientId(const QString &clientId);
    void setMeasurementId(const QString &measurementId);
    void setApiSecret(const QString &apiSecret);
    void setEndpoint(const QUrl &origin);
    QUrl endpoint() const;
    void setPostTimeout(int milliseconds);
    void setClock(GAnalytics::Clock clock);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSendInterval(int milliseconds);
    int sendInterval() const { return m_backoff.first(); }
    // A post that keeps failing is tried again ever more rarely, at least this often.
    void setLongestRetryPause(int milliseconds);
    void setLogLevel(GAnalytics::LogLevel level) { m_logLevel = level; }
    GAnalytics::LogLevel logLevel() const { return m_logLevel; }

public slots:
    void postMessage();
    void postMessageFinished();

private:
    struct QueuedMessage
    {
        QJsonObject body;
        QDateTime queuedAt;
    };

    // The head that is young enough to send, dropping stale ones; false when the queue ran empty.
    bool takeSendableHead(QJsonObject *body, int *queued);
    QUrl collectUrl() const;
    QDateTime now() const;

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply; // the post in flight
    QTimer m_timer;
    RetryBackoff m_backoff;
    QNetworkRequest m_request;
    GAnalytics::LogLevel m_logLevel = GAnalytics::Error;
    bool m_enabled = false;

    mutable QMutex m_mutex; // guards everything below
    QQueue<QueuedMessage> m_queue;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QUrl m_endpoint;
    int m_postTimeoutMs = defaultPostTimeoutMs;
    GAnalytics::Clock m_clock;
};
