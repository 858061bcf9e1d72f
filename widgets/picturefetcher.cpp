#include "picturefetcher.h"

#include "app/linkextraction.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPixmapCacheKilobytes = 64 * 1024;

QString pixmapKey(const QString &url)
{
    return QStringLiteral("picture:") + url;
}

} // namespace

PictureFetcher *PictureFetcher::instance()
{
    static PictureFetcher *fetcher = new PictureFetcher;
    return fetcher;
}

PictureFetcher::PictureFetcher()
{
    QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), kPixmapCacheKilobytes));
    // One connection for all askers; the reports come from engine threads and arrive queued.
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sDownloadBegin, this, &PictureFetcher::onDownloadBegin);
    connect(engine, &Grabhiveutil::sDownloadDone, this, &PictureFetcher::onDownloadDone);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &PictureFetcher::onDownloadOperateState);
}

QPixmap PictureFetcher::cached(const QString &url)
{
    QPixmap picture;
    if (QPixmapCache::find(pixmapKey(url), &picture))
        return picture;
    const QString file = StoragePath::snapshotPath(url);
    if (!QFileInfo::exists(file))
        return {};
    if (!picture.load(file)) {
        // A file that does not decode is fetched again rather than tried on every call.
        QFile::remove(file);
        return {};
    }
    QPixmapCache::insert(pixmapKey(url), picture);
    return picture;
}

void PictureFetcher::fetch(const QString &url, QObject *receiver, const Callback &done)
{
    const QString link = url.trimmed();
    if (!isValidUrl(link)) {
        done(QPixmap());
        return;
    }
    const QPixmap picture = cached(link);
    if (!picture.isNull() || isCoolingDown(link)) {
        done(picture);
        return;
    }
    const bool idle = !m_requests.contains(link);
    m_requests[link].askers.append({ receiver, done });
    if (idle)
        startAttempt(link);
}

void PictureFetcher::startAttempt(const QString &url)
{
    ++m_requests[url].attempts;
    const int id = Grabhiveutil::instance()->downloadFile(url, StoragePath::snapshotPath(url), QString(), false, 0, 0);
    if (id < 0) {
        QTimer::singleShot(0, this, [this, url] { attemptFailed(url); });
        return;
    }
    m_tasks.insert(id, url);
}

void PictureFetcher::attemptFailed(const QString &url)
{
    const auto request = m_requests.constFind(url);
    if (request == m_requests.constEnd())
        return;
    if (request->attempts > m_retryPauses.size()) {
        qInfo() << "[PictureFetcher] giving up after" << request->attempts << "attempts";
        m_failedAt.insert(url, QDateTime::currentMSecsSinceEpoch());
        finish(url, QPixmap());
        return;
    }
    // Asked again from the event loop after a pause, never from inside the engine's report.
    QTimer::singleShot(m_retryPauses.at(request->attempts - 1), this, [this, url] {
        auto waiting = m_requests.find(url);
        if (waiting == m_requests.end())
            return;
        waiting->askers.erase(std::remove_if(waiting->askers.begin(), waiting->askers.end(),
                                             [](const Asker &asker) { return asker.receiver.isNull(); }),
                              waiting->askers.end());
        if (waiting->askers.isEmpty())
            m_requests.erase(waiting);
        else
            startAttempt(url);
    });
}

void PictureFetcher::finish(const QString &url, const QPixmap &picture)
{
    const Request request = m_requests.take(url);
    for (const Asker &asker : request.askers) {
        if (asker.receiver)
            asker.done(picture);
    }
}

bool PictureFetcher::isCoolingDown(const QString &url) const
{
    const auto failed = m_failedAt.constFind(url);
    return failed != m_failedAt.constEnd()
        && QDateTime::currentMSecsSinceEpoch() - failed.value() < m_failureCooldownMs;
}

void PictureFetcher::onDownloadBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive)
{
    Q_UNUSED(totalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode != 200 && m_tasks.contains(callbackId))
        attemptFailed(m_tasks.take(callbackId));
}

void PictureFetcher::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || !m_tasks.contains(callbackId))
        return;
    const QString url = m_tasks.take(callbackId);
    const QPixmap picture = cached(url);
    if (picture.isNull()) {
        attemptFailed(url);
        return;
    }
    m_failedAt.remove(url);
    finish(url, picture);
}

void PictureFetcher::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == 64 && m_tasks.contains(callbackId))
        attemptFailed(m_tasks.take(callbackId));
}
