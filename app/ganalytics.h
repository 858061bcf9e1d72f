#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class GAnalyticsWorker;

// The process-wide usage-analytics sender: every call becomes one measurement-protocol event, queued in memory
// and posted one request at a time from the GUI thread. sendEvent may be called from any thread.
class GAnalytics final : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    using Clock = std::function<QDateTime()>;

    static GAnalytics *instance();
    ~GAnalytics() override;

    void setClientId(const QString &clientId);
    void setMeasurementId(const QString &measurementId);
    void setApiSecret(const QString &apiSecret);
    // Starts or stops the send timer; GUI thread.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setSendInterval(int milliseconds);
    int sendInterval() const;
    // A post that keeps failing is tried again after the interval, then after ever longer pauses up to this.
    void setLongestRetryPause(int milliseconds);
    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;

    // Scheme, host and port of the collection service; "/mp/collect" and the query are added to each post.
    void setEndpoint(const QUrl &origin);
    QUrl endpoint() const;
    // A post without an answer within this time counts as failed and is tried again later.
    void setPostTimeout(int milliseconds);
    // The time source for queueing and ageing events (local time).
    void setClock(Clock clock);
    int pendingCount() const;

public slots:
    void sendEvent(const QString &category, const QString &eventName, const QString &eventParamName = QString(),
                   const QString &eventParamValue = QString());
    void sendEvent(const QString &eventName);

private:
    GAnalytics();

    GAnalyticsWorker *m_worker;
};
