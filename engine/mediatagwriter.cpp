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
#include <QImage>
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
constexpr int kCoverWidth = 300;
constexpr int kCoverHeight = 150;

bool isPicture(const QString &path)
{
    // Decoded at the cover's size: a huge picture is never held whole, only to be shrunk.
    return fileExists(path) && !PictureReader::read(path, QSize(kCoverWidth, kCoverHeight)).isNull();
}

QString temporaryOutput(const QString &cacheFolder, const QString &mediaPath)
{
    return cacheFolder + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.')
        + QFileInfo(mediaPath).suffix();
}

} // namespace

int MediaTagWriter::embedCoverAndTags(const QString &mediaPath, const QString &coverUrl, const Tags &tags)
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
    const bool wav = QFileInfo(mediaPath).suffix().toLower() == QLatin1String("wav");
    const QString jpegCover = wav ? QString() : jpegCoverOf(coverPicture(coverUrl));

    const ToolProcess::Result ffmpeg
        = ToolProcess::run(ffmpegProgram(), ffmpegArguments(mediaPath, jpegCover, tags, output), kFfmpegTimeoutMs);
    if (!ffmpeg.finished || ffmpeg.exitCode != 0) {
        qWarning() << "ffmpeg error:" << (ffmpeg.started ? ffmpeg.errors : QByteArray("did not start"));
        QFile::remove(output);
        return -1;
    }
    // One step: the original stays whole until the tagged copy has taken its place.
    if (!moveFileReplacing(output, mediaPath)) {
        QFile::remove(output);
        return -1;
    }
    return 0;
}

QStringList MediaTagWriter::ffmpegArguments(const QString &mediaPath, const QString &jpegCover, const Tags &tags,
                                            const QString &outputPath)
{
    QStringList arguments { QStringLiteral("-nostdin"), QStringLiteral("-i"), mediaPath };
    if (!jpegCover.isEmpty()) {
        arguments << QStringLiteral("-i") << jpegCover << QStringLiteral("-map") << QStringLiteral("0")
                  << QStringLiteral("-map") << QStringLiteral("1") << QStringLiteral("-c:v:1")
                  << QStringLiteral("jpeg");
    }
    arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    const QList<QPair<QString, QString>> pairs { { QStringLiteral("title"), tags.title },
                                                 { QStringLiteral("artist"), tags.artist },
                                                 { QStringLiteral("album"), tags.album },
                                                 { QStringLiteral("track"), tags.track } };
    for (const auto &pair : pairs) {
        if (!pair.second.isEmpty())
            arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(pair.first, pair.second);
    }
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (!jpegCover.isEmpty()) {
        arguments << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                  << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    arguments << QStringLiteral("-y") << outputPath;
    return arguments;
}

QString MediaTagWriter::ffmpegProgram()
{
    return SavedMediaFacts::toolProgram(QStringLiteral("ffmpeg"));
}

bool MediaTagWriter::downloadPictureToCache(const QString &url, QString *path)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(kFetchTimeoutMs);
    if (reply->isRunning())
        loop.exec();
    timer.stop();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    if (body.isEmpty())
        return false;
    const QString fileName = QFileInfo(QUrl(url).path()).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    *path = QFileInfo(StoragePath::snapshotPath(url)).absolutePath() + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.')
        + (dot >= 0 ? fileName.mid(dot + 1) : QString());
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(body) == body.size();
}

QString MediaTagWriter::coverPicture(const QString &coverUrl)
{
    if (coverUrl.isEmpty())
        return {};
    const QString cached = StoragePath::snapshotPath(coverUrl);
    if (isPicture(cached))
        return cached;
    QString fetched;
    return downloadPictureToCache(coverUrl, &fetched) && isPicture(fetched) ? fetched : QString();
}

QString MediaTagWriter::jpegCoverOf(const QString &picturePath)
{
    if (picturePath.isEmpty())
        return {};
    const QImage cover = PictureReader::read(picturePath, QSize(kCoverWidth, kCoverHeight))
                             .scaled(kCoverWidth, kCoverHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString jpeg = picturePath + QStringLiteral(".jpg");
    return !cover.isNull() && cover.save(jpeg, "JPEG", 100) ? jpeg : QString();
}
