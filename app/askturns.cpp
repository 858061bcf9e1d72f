/*
 * Keeps, per server origin, how long the program holds off after a busy, silent or unreachable
 * answer. Finished replies go through settle(), which either lengthens the origin's wait in
 * troubled() or forgets its trouble in served(). Before an ask, worker threads block in
 * awaitTurn(), while event-loop code goes through askAtTurn(). The origins share one hash under a
 * mutex that is not recursive, so now() and forgetPast(), called with it held, must not lock it
 * again.
 */
#include "askturns.h"

#include "platform/busystatus.h"
#include "platform/retryafter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// What a finished ask's reply is marked with when the guard aborted it at its deadline.
const char *const kTimedOutProperty = "timedout";

qint64 monotonicMs()
{
    // Counts from the first call and ignores changes of the system time, which would otherwise
    // stretch or cut the waits.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

AskTurns::AskTurns()
    : m_clock(monotonicMs)
{
}

AskTurns *AskTurns::instance()
{
    static AskTurns turns;
    return &turns;
}

void AskTurns::setClock(std::function<qint64()> nowMs)
{
    QMutexLocker lock(&m_mutex);
    m_clock = nowMs ? std::move(nowMs) : std::function<qint64()>(monotonicMs);
}

qint64 AskTurns::now() const
{
    return m_clock();
}

QString AskTurns::originOf(const QUrl &url)
{
    // The port is always spelled out, so an https address without a port and one with 443 share a
    // key.
    return url.scheme().toLower() + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
        + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

qint64 AskTurns::waitMs(const QUrl &url) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_origins.constFind(originOf(url));
    return found == m_origins.constEnd() ? 0 : std::max<qint64>(0, found->notBefore - now());
}

bool AskTurns::awaitTurn(const QUrl &url, qint64 limitMs) const
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // waitMs() locks only for its own look, so no lock is held during the sleep and a served()
        // from another thread can end the wait. With a wait of 2500 ms and a limit of 1200, the
        // sleeps are 1000 and 200 ms, then the result is false.
        const qint64 wait = waitMs(url);
        if (wait <= 0)
            return true;
        const qint64 left = limitMs < 0 ? kLookAgainMs : limitMs - waited.elapsed();
        if (left <= 0)
            return false;
        Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread());
        QThread::msleep(static_cast<unsigned long>(std::min({ wait, left, kLookAgainMs })));
    }
}

void AskTurns::troubled(const QUrl &url, qint64 namedSeconds)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = now();
    Origin &origin = m_origins[originOf(url)];
    // With 0, 1 and 2 earlier failures this gives 1000, 2000 and 4000 ms; with 6 it would be 64000
    // and is cut to 60000. The cap on the shift keeps a long run of failures from overflowing.
    const qint64 interval = std::min(kFirstIntervalMs << std::min(origin.failures, 16), kLongestIntervalMs);
    ++origin.failures;
    // No named delay (-1) becomes -1000 and loses to the interval.
    const qint64 named = std::min<qint64>(namedSeconds, RetryAfter::kLongest.count()) * 1000;
    // A turn already set is never brought forward by a later, shorter delay.
    origin.notBefore = std::max(origin.notBefore, at + std::max(interval, named));
    if (m_origins.size() > kOriginsKept)
        forgetPast(at);
}

// Origins whose turn has come go first; while still too many, the one whose turn comes soonest.
void AskTurns::forgetPast(qint64 now)
{
    for (auto it = m_origins.begin(); it != m_origins.end();)
        it = it->notBefore <= now ? m_origins.erase(it) : std::next(it);
    while (m_origins.size() > kOriginsKept)
        m_origins.erase(std::min_element(m_origins.begin(), m_origins.end(),
                                         [](const Origin &a, const Origin &b) { return a.notBefore < b.notBefore; }));
}

void AskTurns::served(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    // Dropping the entry resets the failure count too, so the next trouble starts again at one
    // second.
    m_origins.remove(originOf(url));
}

int AskTurns::originsKept() const
{
    QMutexLocker lock(&m_mutex);
    return m_origins.size();
}

qint64 AskTurns::namedSeconds(const QByteArray &retryAfter)
{
    return RetryAfter::delay(retryAfter.toStdString(), QDateTime::currentSecsSinceEpoch()).count();
}

AskTurns::Cause AskTurns::causeOf(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status means that the server answered, so it decides alone, whatever error Qt attached to
    // the reply.
    if (status.isValid())
        return BusyStatus::isBusy(status.toInt()) ? Cause::Busy : Cause::None;
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return Cause::None;
    case QNetworkReply::OperationCanceledError:
        // Only the guard's deadline is the server's silence; a quit or a cap is the program's own doing.
        return reply->property(kTimedOutProperty).toBool() ? Cause::Silent : Cause::None;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::RemoteHostClosedError:
        return Cause::Silent;
    default:
        return reply->error() < QNetworkReply::ContentAccessDenied ? Cause::Unreachable : Cause::None;
    }
}

AskTurns::Cause AskTurns::causeOfCode(int code)
{
    // libcurl's codes: no proxy or host name, no connection; its time-out; anything else on the way is a server
    // that closed the connection or broke its answer off.
    switch (code) {
    case 0:
    case 200:
        return Cause::None;
    case 5:
    case 6:
    case 7:
        return Cause::Unreachable;
    default:
        if (code >= 100)
            return BusyStatus::isBusy(code) ? Cause::Busy : Cause::None;
        return Cause::Silent;
    }
}

AskTurns::Cause AskTurns::settle(QNetworkReply *reply)
{
    const Cause cause = causeOf(reply);
    if (cause == Cause::None) {
        // A quit or a cap tells nothing about the server.
        if (reply->error() != QNetworkReply::OperationCanceledError)
            served(reply->url());
        return cause;
    }
    troubled(reply->url(), namedSeconds(reply->rawHeader("Retry-After")));
    return cause;
}

bool AskTurns::askAtTurn(QObject *context, const QUrl &url, const std::function<void()> &ask,
                         const std::function<bool()> &held)
{
    qint64 wait = instance()->waitMs(url);
    if (wait <= 0 && held && held())
        wait = kLookAgainMs;
    if (wait <= 0) {
        ask();
        return false;
    }
    const QString name = QLatin1String("askAtTurn ") + originOf(url);
    // The name gives one timer per context and origin. A repeated call finds it and swaps the ask
    // without restarting it, so frequent calls cannot push the turn away.
    auto *timer = context->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(context);
        timer->setObjectName(name);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // The latest ask stands: the one made at the turn.
    timer->disconnect();
    // Firing goes through askAtTurn() again, which may wait another round: 2500 ms are spent as
    // 1000, 1000 and 500 before the ask runs.
    QObject::connect(timer, &QTimer::timeout, context, [context, url, ask, held] { askAtTurn(context, url, ask, held); });
    if (!timer->isActive())
        timer->start(int(std::min(wait, kLookAgainMs)));
    return true;
}

void AskTurns::dropAsks(QObject *context)
{
    for (QTimer *timer : context->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The context's other timers are left running. A stopped wait stays as a child and is
        // reused by the next ask for its origin.
        if (timer->objectName().startsWith(QLatin1String("askAtTurn ")))
            timer->stop();
    }
}
