#include "picturefetcher.h"

#include "app/linkextraction.h"
#include "app/picturereader.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QDateTime>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

constexpr int kPixmapCacheKilobytes = 64 * 1024;
constexpr int kLeftoverAgeSeconds = 60;

// Changes with the file, so an edited picture is never taken for the one read before.
QString fileKey(const QFileInfo &file, int height)
{
    return QStringLiteral("picture:%1:%2:%3")
        .arg(height)
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.filePath());
}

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

// What older versions kept to resume pictures by, and what a crash cut short: pictures are never resumed. Only files
// untouched for a while go, so a picture or a cover being written now is left alone.
void sweepLeftovers()
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    QDirIterator files(StoragePath::snapshotFolder(), { QStringLiteral("*.part"), QStringLiteral("*.rec"),
                                                        QStringLiteral("*.rec.tmp") },
                       QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        files.next();
        if (files.fileInfo().lastModified() < before)
            QFile::remove(files.filePath());
    }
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
    QThreadPool::globalInstance()->start(sweepLeftovers);
}

QImage PictureFetcher::readImage(const QString &path, int height)
{
    // Read down while decoding: a list of large thumbnails never holds them whole.
    return PictureReader::read(path, QSize(0, height));
}

QPixmap PictureFetcher::readFile(const QString &path, int height)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    const QString key = fileKey(file, height);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(readImage(path, height));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

void PictureFetcher::readFileLater(const QString &path, int height, QObject *receiver, const Callback &done)
{
    if (path.isEmpty()) {
        done(QPixmap());
        return;
    }
    const QString memo = QStringLiteral("%1:%2").arg(height).arg(path);
    const QString known = m_fileKeys.value(memo);
    QPixmap picture;
    const bool shown = !known.isEmpty() && QPixmapCache::find(known, &picture);
    if (shown)
        done(picture);
    const QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([this, path, height, memo, known, shown, guard, done] {
        const QFileInfo file(path);
        const QString key = file.isFile() ? fileKey(file, height) : QString();
        if (shown && key == known)
            return;
        const QImage image = key.isEmpty() ? QImage() : readImage(path, height);
        QMetaObject::invokeMethod(
            this, [this, memo, key, image, guard, done] { onFileRead(memo, key, image, guard, done); },
            Qt::QueuedConnection);
    });
}

void PictureFetcher::onFileRead(const QString &memo, const QString &key, const QImage &image,
                                const QPointer<QObject> &receiver, const Callback &done)
{
    QPixmap picture;
    if (!image.isNull() && !QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(image);
        QPixmapCache::insert(key, picture);
    }
    if (picture.isNull())
        m_fileKeys.remove(memo);
    else
        m_fileKeys.insert(memo, key);
    if (receiver)
        done(picture);
}

QPixmap PictureFetcher::cached(const QString &url, int height) const
{
    // A file still being written is no picture yet, and must not be taken for a broken one.
    if (m_requests.contains(url))
        return {};
    return cacheFilePicture(url, height);
}

QString PictureFetcher::memoKey(const QString &url, int height) const
{
    return QStringLiteral("fetched:%1:%2:%3").arg(m_generation.value(url)).arg(height).arg(url);
}

void PictureFetcher::fetchScaled(const QString &url, int height, QObject *receiver, const Callback &done, Keep keep)
{
    const QString link = url.trimmed();
    if (!isValidUrl(link)) {
        done(QPixmap());
        return;
    }
    QPixmap picture;
    if (!m_requests.contains(link) && QPixmapCache::find(memoKey(link, height), &picture)) {
        done(picture);
        return;
    }
    if (isHeldBack(link)) {
        done(QPixmap());
        return;
    }
    const bool idle = !m_requests.contains(link);
    m_requests[link].askers.append({ receiver, done, height, keep });
    if (!idle)
        return;
    // A missing file is asked for at once; only reading a present one goes to the pool.
    if (QFileInfo::exists(StoragePath::snapshotPath(link)))
        decodeLater(link, false);
    else
        startAttempt(link);
}

void PictureFetcher::decodeLater(const QString &url, bool afterTransfer)
{
    QSet<int> heights;
    for (const Asker &asker : m_requests.value(url).askers)
        heights.insert(asker.height);
    QThreadPool::globalInstance()->start([this, url, heights, afterTransfer] {
        const QString file = StoragePath::snapshotPath(url);
        QHash<int, QImage> images;
        if (QFileInfo::exists(file)) {
            for (const int height : heights)
                images.insert(height, readImage(file, height));
        }
        // A file that does not decode is fetched again rather than tried on every call.
        const bool broken = std::any_of(images.cbegin(), images.cend(), [](const QImage &image) { return image.isNull(); });
        if (broken)
            QFile::remove(file);
        QMetaObject::invokeMethod(
            this, [this, url, images, afterTransfer] { onDecoded(url, images, afterTransfer); }, Qt::QueuedConnection);
    });
}

void PictureFetcher::onDecoded(const QString &url, const QHash<int, QImage> &images, bool afterTransfer)
{
    if (!m_requests.contains(url))
        return;
    const bool valid = !images.isEmpty()
        && std::none_of(images.cbegin(), images.cend(), [](const QImage &image) { return image.isNull(); });
    if (!valid) {
        // What the site sent is no picture (or none this program can show): asking again brings the same.
        if (afterTransfer)
            attemptFailed(url, Failure::Final);
        else
            startAttempt(url);
        return;
    }
    if (afterTransfer)
        m_askAgainAt.remove(url);
    Request request = m_requests.take(url);
    QList<Asker> later;
    for (const Asker &asker : qAsConst(request.askers)) {
        // One who asked while the file was read may want a height not read yet.
        if (!images.contains(asker.height)) {
            later.append(asker);
            continue;
        }
        QPixmap picture;
        const QString key = memoKey(url, asker.height);
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap::fromImage(images.value(asker.height));
            if (asker.keep == Keep::Shared)
                QPixmapCache::insert(key, picture);
        }
        if (asker.receiver)
            asker.done(picture);
    }
    if (!later.isEmpty()) {
        m_requests[url].askers = later;
        decodeLater(url, false);
    }
}

void PictureFetcher::startAttempt(const QString &url)
{
    ++m_requests[url].attempts;
    // Pictures decoded from an earlier file of the URL are not shown again.
    m_generation[url] += 1;
    const int id = Grabhiveutil::instance()->downloadPicture(url, StoragePath::snapshotPath(url));
    if (id < 0) {
        QTimer::singleShot(0, this, [this, url] { attemptFailed(url, Failure::Passing); });
        return;
    }
    m_tasks.insert(id, url);
}

void PictureFetcher::attemptFailed(const QString &url, Failure failure)
{
    const auto request = m_requests.constFind(url);
    if (request == m_requests.constEnd())
        return;
    if (failure == Failure::Final || request->attempts > m_retryPauses.size()) {
        qInfo() << "[PictureFetcher] giving up after" << request->attempts << "attempts";
        giveUp(url, failure);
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

void PictureFetcher::giveUp(const QString &url, Failure failure)
{
    const qint64 until = failure == Failure::Final ? std::numeric_limits<qint64>::max()
                                                   : QDateTime::currentMSecsSinceEpoch() + m_failureCooldownMs;
    m_askAgainAt.insert(url, new qint64(until));
    const Request request = m_requests.take(url);
    for (const Asker &asker : request.askers) {
        if (asker.receiver)
            asker.done(QPixmap());
    }
}

bool PictureFetcher::isHeldBack(const QString &url) const
{
    const qint64 *until = m_askAgainAt.object(url);
    return until && QDateTime::currentMSecsSinceEpoch() < *until;
}

void PictureFetcher::onDownloadBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive)
{
    Q_UNUSED(totalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode != 200 && m_tasks.contains(callbackId))
        attemptFailed(m_tasks.take(callbackId),
                      Grabhiveutil::isPassingFailure(httpCode) ? Failure::Passing : Failure::Final);
}

void PictureFetcher::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || !m_tasks.contains(callbackId))
        return;
    // Read at the askers' heights, so a list of small tiles never decodes the whole picture.
    decodeLater(m_tasks.take(callbackId), true);
}

void PictureFetcher::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == 64 && m_tasks.contains(callbackId))
        attemptFailed(m_tasks.take(callbackId), Failure::Passing);
}
