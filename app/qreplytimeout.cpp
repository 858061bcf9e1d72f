#include "qreplytimeout.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int timeoutMs)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(timeoutMs, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->setProperty("timedout", true);
    // abort() emits finished() at once; a handler that deletes the reply there takes this object with it.
    QPointer<QReplyTimeout> self(this);
    reply->abort();
    if (!self)
        return;
    reply->deleteLater();
    emit timeout();
}
