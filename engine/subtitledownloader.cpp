/*
 * Fetches side files through the download engine and files them beside their media. download
 * enters a job in m_jobs under the engine's callback id; the engine's signals then lead to
 * finishDownload, which renames and records the file, or to forgetJob after a failure. When an
 * item's last job leaves the map, sSettled is emitted. moveSubtitles and removeSubtitles work from
 * the database records, not from m_jobs, so they reach only files already recorded. The map has no
 * lock, so calls belong on the GUI thread.
 */
#include "subtitledownloader.h"

#include "app/filenames.h"
#include "app/fileutils.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace {

// The thread index with which the engine reports the task as a whole; onDownloadDone ignores other
// indexes.
constexpr int kWholeTask = -1;
constexpr int kOperateFailed = 64;
constexpr int kFinishDelayMs = 1000;

QString sideFilePath(const QString &mediaPath, const QString &sidePath)
{
    // Only the last extension is replaced: media "/m/a.b.mp4" with side file "x_temp.vtt" gives
    // "/m/a.b.vtt".
    const QFileInfo media(mediaPath);
    return media.absolutePath() + QLatin1Char('/') + media.completeBaseName() + QLatin1Char('.')
        + QFileInfo(sidePath).suffix();
}

} // namespace

SubtitleDownloader *SubtitleDownloader::instance()
{
    // Never deleted, so it isn't torn down with other static objects at exit.
    static SubtitleDownloader *const downloader = new SubtitleDownloader;
    return downloader;
}

SubtitleDownloader::SubtitleDownloader()
{
    // The first call may come from another thread; the move makes queued slots and the finish
    // timer run in the application's event loop.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    Grabhiveutil *engine = Grabhiveutil::instance();
    // Queued, so the slot never runs inside the engine's own emit, even on the same thread.
    connect(engine, &Grabhiveutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone, Qt::QueuedConnection);
    connect(engine, &Grabhiveutil::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &SubtitleDownloader::onDownloadOperateState);
}

int SubtitleDownloader::download(int fileId, const QString &url, const QString &targetPath, int flags)
{
    qDebug() << "[SubtitleDownloader::download]" << url << targetPath << fileId;
    const QFileInfo target(targetPath);
    const QString suffix = target.suffix();
    // The temporary file lies in the target folder and keeps the target's suffix, because
    // finishDownload takes both folder and suffix from this path.
    const QString tempPath
        = target.absolutePath() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.') + suffix;
    const int callbackId = Grabhiveutil::instance()->downloadFile(url, tempPath, QString(), false, flags, 0);
    // A negative id means that nothing was started: no job is entered, and no sSettled will follow
    // for it.
    if (callbackId < 0)
        return callbackId;
    // Every suffix other than exactly "vtt" waits for the lyrics conversion: "a.vtt" stores false,
    // "a.lrc" true.
    m_jobs.insert(callbackId,
                  SubtitleJob { target.completeBaseName(), tempPath, suffix != QLatin1String("vtt"), fileId, flags });
    return callbackId;
}

void SubtitleDownloader::moveSubtitles(int fileId, const QString &mediaPath)
{
    Database *database = Database::instance();
    for (const QString &path : database->downloadedSubtitles(fileId)) {
        const QString newPath = sideFilePath(mediaPath, path);
        // Renaming a file onto itself would fail, since QFile::rename refuses an existing target,
        // and would log a needless warning.
        if (newPath == path)
            continue;
        // A side file that could not follow keeps its recorded place.
        if (!QFile::rename(path, newPath)) {
            qWarning() << "[SubtitleDownloader] cannot move" << path << "to" << newPath;
            continue;
        }
        // Updated only after the rename succeeded, so the record never names a place the file
        // didn't reach.
        database->exec(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ? AND path = ?"),
                       { newPath, fileId, path });
    }
}

void SubtitleDownloader::removeSubtitles(int fileId)
{
    Database *database = Database::instance();
    for (const QString &path : database->downloadedSubtitles(fileId))
        QFile::remove(path);
    // The records go whatever the removals returned, so a file that is already gone is no
    // obstacle.
    database->removeDownloadedSubtitles(fileId);
}

bool SubtitleDownloader::isPending(int fileId) const
{
    for (const SubtitleJob &job : m_jobs) {
        if (job.fileId == fileId)
            return true;
    }
    return false;
}

bool SubtitleDownloader::hasSubtitleFile(int fileId)
{
    const QStringList paths = Database::instance()->downloadedSubtitles(fileId);
    // A record alone doesn't count, since the file may have been deleted outside the program.
    return std::any_of(paths.cbegin(), paths.cend(), [](const QString &path) { return QFileInfo(path).isFile(); });
}

void SubtitleDownloader::forgetJob(int callbackId)
{
    // The job must leave the map before isPending is asked, or it would count itself. With two
    // jobs for item 7, the first to end emits nothing and the second emits sSettled(7). An unknown
    // id yields a default job with file id -1, which stays silent.
    const int fileId = m_jobs.take(callbackId).fileId;
    if (fileId > 0 && !isPending(fileId))
        emit sSettled(fileId);
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != kWholeTask)
        return;
    QTimer::singleShot(kFinishDelayMs, this, [this, callbackId] {
        // Looked up only after the delay, because the job may have ended meanwhile. A job that
        // waits for lyrics is left to onConvertSubtitleToLyric.
        const auto job = m_jobs.constFind(callbackId);
        if (job == m_jobs.constEnd() || !job->waitsForLyrics)
            finishDownload(callbackId);
    });
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString)
{
    finishDownload(callbackId);
}

void SubtitleDownloader::onDownloadOperateState(int callbackId, int operatecode)
{
    // A failed side download is given up: the engine drops its partial files with the task.
    if (operatecode != kOperateFailed || !m_jobs.contains(callbackId))
        return;
    // With the job gone first, a later signal for this id finds nothing to finish.
    forgetJob(callbackId);
    Grabhiveutil::instance()->cancelDownload(callbackId);
}

void SubtitleDownloader::finishDownload(int callbackId)
{
    const auto it = m_jobs.constFind(callbackId);
    if (it == m_jobs.constEnd()) {
        qDebug() << "no[exists] " << QString();
        return;
    }
    const SubtitleJob job = it.value();
    const QFileInfo temp(job.tempPath);
    if (!temp.exists()) {
        qDebug() << "no[exists] " << job.tempPath;
        return;
    }
    const QString folder = temp.absolutePath() + QLatin1Char('/');
    // An item's side file takes its media file's name when the item is filed; one without an item is final.
    const bool ofItem = job.fileId > 0;
    // For an item, base name "song" first gives "song_temp.vtt"; moveSubtitles later turns it into
    // "song.vtt" beside "song.mp4".
    const QString name = ofItem ? job.baseName + QLatin1String("_temp") : job.baseName;
    // The unique name is already reserved on disk, hence the move that replaces an existing file.
    const QString finalPath = folder + uniqueDownloadName(folder, name, QLatin1Char('.') + temp.suffix());
    const bool renamed = moveFileReplacing(job.tempPath, finalPath);
    qDebug() << "[Rename subtitles] " << job.tempPath << " to " << finalPath << (renamed ? "Done." : "Failed.");
    if (renamed && ofItem)
        Database::instance()->insertDownloadedSubtitle(job.fileId, finalPath);
    // On failure the downloaded file stays where it is; only the reserved name goes.
    if (!renamed)
        QFile::remove(finalPath);
    // Comes after the database insert, so a receiver of sSettled already finds the record.
    forgetJob(callbackId);
}
