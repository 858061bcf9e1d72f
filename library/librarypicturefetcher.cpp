/*
 * Downloads picture files into the cache and calls the callbacks waiting for them. fetch() opens a
 * job per save path and ask() hands it to the engine; onDone() closes it, or fail() plans another
 * ask() until the attempts run out. m_pathOfCallback ties an engine report to its job, and
 * m_failedAt holds back paths that failed recently.
 */
#include "librarypicturefetcher.h"

#include "engine/grabhiveutil.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kEngineFailed = 64;

} // namespace

LibraryPictureFetcher *LibraryPictureFetcher::instance()
{
    static LibraryPictureFetcher fetcher;
    return &fetcher;
}

LibraryPictureFetcher::LibraryPictureFetcher()
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    // The engine reports on its own threads: queued onto the GUI thread, never handled on the reporting stack.
    connect(engine, &Grabhiveutil::sDownloadDone, this, &LibraryPictureFetcher::onDone, Qt::QueuedConnection);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &LibraryPictureFetcher::onOperateState,
            Qt::QueuedConnection);
}

void LibraryPictureFetcher::fetch(const QString &url, const QString &savePath, QObject *context, Ready ready)
{
    const auto failed = m_failedAt.constFind(savePath);
    if (failed != m_failedAt.constEnd() && QDateTime::currentSecsSinceEpoch() - *failed < kQuietSeconds)
        return;
    Job &job = m_jobs[savePath];
    job.waiters.append(Waiter { context, std::move(ready) });
    // A job past its first ask() is running or pausing before a retry, so this caller only joins
    // the waiters and its url is not used.
    if (job.attempts > 0)
        return;
    job.url = url;
    ask(savePath);
}

void LibraryPictureFetcher::ask(const QString &savePath)
{
    auto job = m_jobs.find(savePath);
    if (job == m_jobs.end())
        return;
    ++job->attempts;
    job->callbackId = Grabhiveutil::instance()->downloadFile(job->url, savePath, QString(), false, 0, 0);
    m_pathOfCallback.insert(job->callbackId, savePath);
}

void LibraryPictureFetcher::onDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    // Taking the id out lets one report settle an attempt; an id not asked for here gives an empty
    // path and is ignored.
    const QString savePath = m_pathOfCallback.take(callbackId);
    if (savePath.isEmpty())
        return;
    if (!QFileInfo(savePath).isFile()) {
        fail(savePath);
        return;
    }
    // The job leaves m_jobs before the callbacks run, so one that calls fetch() for the same path
    // opens a new job.
    const Job job = m_jobs.take(savePath);
    m_failedAt.remove(savePath);
    for (const Waiter &waiter : job.waiters) {
        if (waiter.context)
            waiter.ready(savePath);
    }
}

void LibraryPictureFetcher::onOperateState(int callbackId, int operateCode)
{
    if (operateCode != kEngineFailed)
        return;
    const QString savePath = m_pathOfCallback.take(callbackId);
    if (!savePath.isEmpty())
        fail(savePath);
}

void LibraryPictureFetcher::fail(const QString &savePath)
{
    auto job = m_jobs.find(savePath);
    if (job == m_jobs.end())
        return;
    if (job->attempts >= kMaxAttempts) {
        m_jobs.erase(job);
        m_failedAt.insert(savePath, QDateTime::currentSecsSinceEpoch());
        return;
    }
    // The pause doubles: 2000 ms after the first failure, 4000 ms after the second; the third
    // reaches kMaxAttempts above.
    const int pause = kFirstPauseMs << (job->attempts - 1);
    QTimer::singleShot(pause, this, [this, savePath] { ask(savePath); });
}
