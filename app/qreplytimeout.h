#pragma once

#include <QObject>

class QNetworkReply;

// Aborts a network reply that is still running when the time limit passes. It lives as the reply's child,
// so it goes with the reply; an aborted reply carries the property "timedout" = true.
class QReplyTimeout final : public QObject
{
    Q_OBJECT

public:
    QReplyTimeout(QNetworkReply *reply, int timeoutMs);

signals:
    void timeout();

private slots:
    void onTimeout();
};
