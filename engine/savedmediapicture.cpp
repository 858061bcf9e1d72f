#include "savedmediapicture.h"

#include "app/picturereader.h"
#include "data/storagepath.h"
#include "engine/savedmediafacts.h"
#include "engine/toolprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int kTimeoutMs = 30000;
// Rows show it 70 px high; this keeps it sharp on a dense screen and small on disk.
constexpr int kHeight = 360;
const char kScale[] = "scale=-2:min(ih\\,360)";

// The cover stream, else the first video stream a tenth into the file.
QStringList ffmpegArguments(const QString &mediaPath, const SavedMediaFacts &facts, int seconds, const QString &output)
{
    QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                            QStringLiteral("error"), QStringLiteral("-y") };
    // The first frames of a video are often black: a tenth into it shows what it is.
    if (facts.coverStream < 0 && seconds >= 10)
        arguments << QStringLiteral("-ss") << QString::number(seconds / 10);
    arguments << QStringLiteral("-i") << QStringLiteral("file:") + mediaPath << QStringLiteral("-map")
              << (facts.coverStream >= 0 ? QStringLiteral("0:%1").arg(facts.coverStream) : QStringLiteral("0:v:0"))
              << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-vf")
              << QString::fromLatin1(kScale) << QStringLiteral("-c:v") << QStringLiteral("png") << QStringLiteral("-f")
              << QStringLiteral("image2") << QStringLiteral("file:") + output;
    return arguments;
}

} // namespace

QString SavedMediaPicture::writeFromCover(const QString &mediaPath, const QString &coverPath)
{
    const QImage picture = PictureReader::read(coverPath, QSize(0, kHeight));
    if (picture.isNull())
        return {};
    QSaveFile file(StoragePath::snapshotPath(QStringLiteral("file:") + mediaPath));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return {};
    return file.fileName();
}

QString SavedMediaPicture::write(const QString &mediaPath, const SavedMediaFacts &facts, int seconds)
{
    if (facts.coverStream < 0 && facts.videoHeight <= 0)
        return {};
    const QString output = StoragePath::snapshotPath(QStringLiteral("file:") + mediaPath);
    const ToolProcess::Result run = ToolProcess::run(SavedMediaFacts::toolProgram(QStringLiteral("ffmpeg")),
                                                     ffmpegArguments(mediaPath, facts, seconds, output), kTimeoutMs);
    if (run.finished && run.exitCode == 0 && QFileInfo(output).size() > 0)
        return output;
    QFile::remove(output);
    return {};
}
