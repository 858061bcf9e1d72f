#include "picturefetcher.h"

#include "app/linkextraction.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPixmapCacheKilobytes = 64 * 1024;

QPixmap cacheFilePicture(const QString &url, int height)
{
    const QString file = StoragePath::snapshotPath(url);
    if (!QFileInfo::exists(file))
        return {};
    const QPixmap picture = PictureFetcher::readFile(file, height);
    // A file that does not decode is fetched again rather than tried on every call.
    if (picture.isNull())
        QFile::remove(file);
    return picture;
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

QPixmap PictureFetcher::readFile(const QString &path, int height)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    const QString key = QStringLiteral("picture:%1:%2:%3")
                            .arg(height)
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(path);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Read down while decoding: a list of large thumbnails never holds them whole.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (height > 0 && size.isValid() && size.height() > height)
        reader.setScaledSize(QSize(qMax(1, size.width() * height / size.height()), height));
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap PictureFetcher::cached(const QString &url, int height) const
{
    // A file still being written is no picture yet, and must not be taken for a broken one.
    if (m_requests.contains(url))
        return {};
    return cacheFilePicture(url, height);
}

void PictureFetcher::fetchScaled(const QString &url, int height, QObject *receiver, const Callback &done)
{
    const QString link = url.trimmed();
    if (!isValidUrl(link)) {
        done(QPixmap());
        return;
    }
    const QPixmap picture = cached(link, height);
    if (!picture.isNull() || isCoolingDown(link)) {
        done(picture);
        return;
    }
    const bool idle = !m_requests.contains(link);
    m_requests[link].askers.append({ receiver, done, height });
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
        finish(url, false);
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

void PictureFetcher::finish(const QString &url, bool fetched)
{
    const Request request = m_requests.take(url);
    for (const Asker &asker : request.askers) {
        if (asker.receiver)
            asker.done(fetched ? cacheFilePicture(url, asker.height) : QPixmap());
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
    // Decoded at the first asker's height, so a list of small tiles never decodes the whole picture.
    if (cacheFilePicture(url, m_requests.value(url).askers.value(0).height).isNull()) {
        attemptFailed(url);
        return;
    }
    m_failedAt.remove(url);
    finish(url, true);
}

void PictureFetcher::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == 64 && m_tasks.contains(callbackId))
        attemptFailed(m_tasks.take(callbackId));
}
