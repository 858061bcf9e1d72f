#include "servicereplyguard.h"

#include "app/askturns.h"

#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

// The guards alive in any thread, so that the quit reaches requests waited for on pool threads.
struct Registry
{
    QMutex mutex;
    QSet<ServiceReplyGuard *> guards;
    bool quitting = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

ServiceReplyGuard::ServiceReplyGuard(QNetworkReply *reply, int deadlineMs)
    : QObject(reply)
{
    // The buffer stops just past the cap, so an oversized answer never sits in memory whole.
    reply->setReadBufferSize(kAnswerCapBytes + 1);
    connect(reply, &QNetworkReply::downloadProgress, this, &ServiceReplyGuard::onProgress);
    // Every answer of the services tells their origin's turns, whoever reads it.
    connect(reply, &QNetworkReply::finished, this, [reply] { AskTurns::instance()->settle(reply); });
    QTimer::singleShot(deadlineMs, Qt::PreciseTimer, this, &ServiceReplyGuard::onDeadline);
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    all.guards.insert(this);
    if (all.quitting)
        QMetaObject::invokeMethod(this, &ServiceReplyGuard::onQuit, Qt::QueuedConnection);
}

ServiceReplyGuard::~ServiceReplyGuard()
{
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    all.guards.remove(this);
}

void ServiceReplyGuard::waitFor(QNetworkReply *reply, int deadlineMs)
{
    new ServiceReplyGuard(reply, deadlineMs);
    if (!reply->isRunning())
        return;
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void ServiceReplyGuard::abortAll()
{
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    all.quitting = true;
    // Each abort runs on its reply's thread; a guard gone before its turn takes the queued call with it.
    for (ServiceReplyGuard *guard : qAsConst(all.guards))
        QMetaObject::invokeMethod(guard, &ServiceReplyGuard::onQuit, Qt::QueuedConnection);
}

QNetworkReply *ServiceReplyGuard::guardedReply() const
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    return reply && reply->isRunning() ? reply : nullptr;
}

bool ServiceReplyGuard::abortWith(const char *reason)
{
    QNetworkReply *reply = guardedReply();
    if (!reply)
        return false;
    qInfo() << "[service]" << reason << reply->url().toString(QUrl::RemoveQuery);
    reply->setProperty(reason, true);
    // abort() emits finished() at once; a handler that deletes the reply there takes this object with it.
    QPointer<ServiceReplyGuard> self(this);
    reply->abort();
    return self;
}

void ServiceReplyGuard::onDeadline()
{
    if (abortWith("timedout"))
        emit sTimeout();
}

void ServiceReplyGuard::onProgress(qint64 received, qint64 total)
{
    if (received > kAnswerCapBytes || total > kAnswerCapBytes)
        abortWith("tooLarge");
}

void ServiceReplyGuard::onQuit()
{
    abortWith("quitting");
}
