#pragma once

#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Decodes the messages of the program's web pages off the GUI thread, one at a time in arrival order, and
// emits each as webJsNotify. A view may send only the keys its pages use; anything else is dropped.
class BridgeNotifyWorker final : public QThread
{
    Q_OBJECT

public:
    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    ~BridgeNotifyWorker() override;

    void start();
    // Ends the loop without waiting for it; texts still queued are dropped.
    void stop();
    void enqueue(const QString &text, int viewId);

    // Whether a view of this view id sends the key.
    static bool acceptsKey(int viewId, const QString &key);

signals:
    void webJsNotify(QString key, QJsonValue value);

protected:
    void run() override;

private:
    void handleMessage(const QString &text, int viewId);

    bool m_running = false;
    QList<QPair<QString, int>> m_queue;
    QMutex m_lock;
    QWaitCondition m_wakeUp;
};
