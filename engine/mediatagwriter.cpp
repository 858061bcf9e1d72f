/*
 * Rewrites an audio file through ffmpeg into a temporary file in the cache folder, then moves that
 * copy over the original. The cover is looked for in the kept copy of the served picture, then on
 * the network, then in the thumbnail, and each candidate must pass isPicture() first.
 * conversionRequest() names the same kept copy, so the conversion and this writer share one place
 * per link. Calls block on the ffmpeg process and on the network wait.
 */
#include "mediatagwriter.h"

#include "app/fileutils.h"
#include "app/picturereader.h"
#include "data/storagepath.h"
#include "engine/savedmediafacts.h"
#include "engine/toolprocess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace {

constexpr int kFetchTimeoutMs = 10000;
// A tag rewrite copies the audio stream; even long recordings finish well within this.
constexpr int kFfmpegTimeoutMs = 120000;

// Told by its header alone: a cover goes in as it is, so it is never decoded here.
bool isPicture(const QString &path)
{
    if (path.isEmpty() || !fileExists(path))
        return false;
    // A file whose header cannot be read gives an invalid size, which isEmpty() catches as well.
    const QSize size = QImageReader(path).size();
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    return !size.isEmpty() && qint64(size.width()) * size.height() <= PictureReader::kMaxPixels;
}

// JPEG and PNG are what players show from a tag; any other picture is made a PNG of the same size.
bool keepsItsFormat(const QString &picturePath)
{
    if (picturePath.isEmpty())
        return false;
    // An unreadable picture has an empty format and so counts as one to convert.
    const QByteArray format = QImageReader(picturePath).format();
    return format == "jpeg" || format == "png";
}

// A file kept in the snapshot folder under a key of its own.
QString keptPath(const QString &key, const QString &suffix)
{
    QString path = StoragePath::snapshotPath(key);
    // Swaps the extension: ".../ab.jpg" with ".cover" becomes ".../ab.cover". Without a dot
    // left(-1) returns the whole path, and the suffix is simply appended.
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + suffix;
}

// No extension: ffmpeg tells the picture's format by its bytes.
QString keptPicturePath(const QString &key)
{
    return keptPath(key, QStringLiteral(".cover"));
}

// The cover as served, kept per link apart from the thumbnails: the result lists cut theirs to a band in place.
QString servedCoverPath(const QString &coverUrl)
{
    return keptPicturePath(QStringLiteral("cover:") + coverUrl);
}

QString temporaryOutput(const QString &cacheFolder, const QString &mediaPath)
{
    // The media file's extension is kept because ffmpeg chooses the container by it; the fresh
    // UUID keeps runs at the same time from writing to one file.
    return cacheFolder + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.')
        + QFileInfo(mediaPath).suffix();
}

} // namespace

int MediaTagWriter::embedCoverAndTags(const QString &mediaPath, const QString &coverUrl, const Tags &tags,
                                      QString *embedded, bool tagged)
{
    if (!fileExists(mediaPath)) {
        qWarning() << "Input file does not exist:" << mediaPath;
        return -1;
    }
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!ensureDirExists(cacheFolder)) {
        qWarning() << "Failed to create cache directory:" << cacheFolder;
        return -1;
    }
    const QString output = temporaryOutput(cacheFolder, mediaPath);
    // A WAV gets tags but no cover, so with `tagged` set the call ends at -1 below without
    // starting ffmpeg.
    const bool wav = QFileInfo(mediaPath).suffix().toLower() == QLatin1String("wav");
    const QString cover = wav ? QString() : coverPicture(coverUrl);
    if (tagged && cover.isEmpty())
        return -1;

    // For an empty cover keepsItsFormat() answers false, which has no effect: the argument list
    // reads that flag only when there is a cover.
    const ToolProcess::Result ffmpeg = ToolProcess::run(
        ffmpegProgram(), ffmpegArguments(mediaPath, cover, keepsItsFormat(cover), tags, output), kFfmpegTimeoutMs);
    if (!ffmpeg.finished || ffmpeg.exitCode != 0) {
        qWarning() << "ffmpeg error:" << (ffmpeg.started ? ffmpeg.errors : QByteArray("did not start"));
        // A run that failed or was cut off may leave a partial file behind.
        QFile::remove(output);
        return -1;
    }
    // One step: the original stays whole until the tagged copy has taken its place.
    if (!moveFileReplacing(output, mediaPath)) {
        QFile::remove(output);
        return -1;
    }
    // Set on success alone; an empty path here means that the tags went in without a cover.
    if (embedded)
        *embedded = cover;
    return 0;
}

QStringList MediaTagWriter::ffmpegArguments(const QString &mediaPath, const QString &cover, bool coverAsIs,
                                            const Tags &tags, const QString &outputPath)
{
    // With -nostdin ffmpeg does not wait for keys on an input nobody types into.
    QStringList arguments { QStringLiteral("-nostdin"), QStringLiteral("-i"), mediaPath };
    if (!cover.isEmpty()) {
        // Input 0 is the media file and input 1 the picture. Mapping only 0:a drops a cover the
        // file already had, so the new one does not end up beside it. Without a cover there is no
        // -map, and ffmpeg picks the streams itself.
        arguments << QStringLiteral("-i") << cover << QStringLiteral("-map") << QStringLiteral("0:a")
                  << QStringLiteral("-map") << QStringLiteral("1:0") << QStringLiteral("-c:v")
                  << (coverAsIs ? QStringLiteral("copy") : QStringLiteral("png")) << QStringLiteral("-disposition:v")
                  << QStringLiteral("attached_pic");
    }
    arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    const QList<QPair<QString, QString>> pairs { { QStringLiteral("title"), tags.title },
                                                 { QStringLiteral("artist"), tags.artist },
                                                 { QStringLiteral("album"), tags.album },
                                                 { QStringLiteral("track"), tags.track } };
    for (const auto &pair : pairs) {
        // An empty tag is left out, since "title=" would delete the value ffmpeg carries over from
        // the input. The two-argument arg() fills both places at once, so a "%1" or "%2" inside a
        // title stays plain text.
        if (!pair.second.isEmpty())
            arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(pair.first, pair.second);
    }
    // ID3v2.3 is read by more players than the 2.4 that ffmpeg writes by default.
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (!cover.isEmpty()) {
        // For MP3 files this comment text is what makes ffmpeg mark the picture as the front
        // cover.
        arguments << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                  << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    // The output comes last because ffmpeg applies options to the file that follows them; -y
    // overwrites without a question, which could not be answered here.
    arguments << QStringLiteral("-y") << outputPath;
    return arguments;
}

bool MediaTagWriter::Tags::isIn(const Tags &present) const
{
    // An empty wanted tag asks for nothing, so Tags with no text at all are in any file. Otherwise
    // the trimmed texts must match exactly, case included.
    const auto holds = [](const QString &wanted, const QString &there) {
        return wanted.isEmpty() || wanted.trimmed() == there.trimmed();
    };
    return holds(title, present.title) && holds(artist, present.artist) && holds(album, present.album)
        && holds(track, present.track);
}

QJsonObject MediaTagWriter::conversionRequest(const Tags &tags, const QString &coverUrl, const QString &coverCopy)
{
    QJsonObject request {
        { QStringLiteral("tags"),
          QJsonObject { { QStringLiteral("title"), tags.title },
                        { QStringLiteral("artist"), tags.artist },
                        { QStringLiteral("album"), tags.album },
                        { QStringLiteral("track"), tags.track } } },
    };
    // The tags go along even when empty, but the "cover" object exists only with a link.
    if (!coverUrl.isEmpty()) {
        request.insert(QStringLiteral("cover"),
                       QJsonObject { { QStringLiteral("url"), coverUrl },
                                     { QStringLiteral("cache"), servedCoverPath(coverUrl) },
                                     { QStringLiteral("copy"), coverCopy } });
    }
    return request;
}

QString MediaTagWriter::embeddedCoverPath(const QString &mediaPath)
{
    // The prefix keeps this key different from the "cover:" and "facts:" ones, so the three kinds
    // of kept files do not share a key.
    return keptPicturePath(QStringLiteral("embedded:") + mediaPath);
}

QString MediaTagWriter::handedFactsPath(const QString &mediaPath)
{
    return keptPath(QStringLiteral("facts:") + mediaPath, QStringLiteral(".facts"));
}

QString MediaTagWriter::ffmpegProgram()
{
    return SavedMediaFacts::toolProgram(QStringLiteral("ffmpeg"));
}

bool MediaTagWriter::downloadPictureToCache(const QString &url, QString *path)
{
    // A local event loop makes the request look synchronous; the manager lives on this stack, so
    // the reply must be read before the method returns.
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // An aborted reply also emits finished, so a timeout leaves the loop the same way as an answer
    // does and is then seen as an error.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(kFetchTimeoutMs);
    // A reply that has already finished does not signal again, and the loop would wait for good.
    if (reply->isRunning())
        loop.exec();
    timer.stop();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    if (body.isEmpty())
        return false;
    // Taken from the URL's path so that a query stays out of the extension: "/a/b.jpg?w=200" gives
    // "jpg".
    const QString fileName = QFileInfo(QUrl(url).path()).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    *path = QFileInfo(StoragePath::snapshotPath(url)).absolutePath() + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.')
        + (dot >= 0 ? fileName.mid(dot + 1) : QString());
    // *path is set before the file is opened, so the caller has a name to clean up even when
    // opening or writing fails.
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(body) == body.size();
}

// The picture as served, fetched once per link; without the server, the thumbnail the rows keep of it.
QString MediaTagWriter::coverPicture(const QString &coverUrl)
{
    if (coverUrl.isEmpty())
        return {};
    const QString served = servedCoverPath(coverUrl);
    // A kept copy that still reads as a picture spares the network; a damaged one is fetched again
    // and replaced.
    if (isPicture(served))
        return served;
    QString fetched;
    if (downloadPictureToCache(coverUrl, &fetched) && isPicture(fetched) && moveFileReplacing(fetched, served))
        return served;
    // The name is set although the write, the picture check or the move failed, so the leftover is
    // removed before falling back to the thumbnail.
    if (!fetched.isEmpty())
        QFile::remove(fetched);
    const QString thumbnail = StoragePath::snapshotPath(coverUrl);
    return isPicture(thumbnail) ? thumbnail : QString();
}
