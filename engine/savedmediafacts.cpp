/*
 * Collects the length, tags, bit rate, picture height and cover stream of a media file, either
 * from a JSON file of facts handed over or by running ffprobe. of() tries readHanded() first and
 * falls back on read() when that refuses. read() lets ffprobe write JSON into a temporary folder
 * that goes away on return; a failure before the parsing gives back the defaults, so callers see
 * empty facts and no error. No state is kept between calls.
 */
#include "savedmediafacts.h"

#include "engine/toolprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int kProbeTimeoutMs = 30000;

// Bits per second to kilobits, rounded to the nearest: 128500 gives 129, and 0 stays 0, which
// stands for unknown.
int kbps(double bits)
{
    return static_cast<int>(std::lround(bits / 1000.0));
}

int kbpsOf(const QJsonObject &object)
{
    // ffprobe writes bit_rate as a JSON string; a missing or non-numeric one converts to 0.
    return kbps(object.value(QStringLiteral("bit_rate")).toString().toDouble());
}

} // namespace

SavedMediaFacts SavedMediaFacts::read(const QString &path)
{
    SavedMediaFacts facts;
    QTemporaryDir folder;
    if (!folder.isValid())
        return facts;
    const QString output = folder.filePath(QStringLiteral("probe.json"));
    // The "file:" prefix keeps ffprobe from taking a path with a colon in it for a protocol.
    const ToolProcess::Result probe = ToolProcess::run(
        toolProgram(QStringLiteral("ffprobe")),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
          QStringLiteral("-show_entries"),
          QStringLiteral(
              "format=duration,bit_rate:format_tags=title,artist,album,track:stream=index,codec_type,height,bit_rate:"
              "stream_disposition=attached_pic"),
          QStringLiteral("-o"), output, QStringLiteral("file:") + path },
        kProbeTimeoutMs);
    QFile file(output);
    if (!probe.finished || probe.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return facts;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    const QJsonObject tags = format.value(QStringLiteral("tags")).toObject();
    facts.title = tags.value(QStringLiteral("title")).toString().trimmed();
    facts.artist = tags.value(QStringLiteral("artist")).toString().trimmed();
    facts.album = tags.value(QStringLiteral("album")).toString().trimmed();
    facts.track = tags.value(QStringLiteral("track")).toString().trimmed();
    bool media = false;
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        // An attached cover counts too, as its codec type is video.
        media = media || type == QLatin1String("audio") || type == QLatin1String("video");
        const bool cover
            = stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt() != 0;
        // The first cover wins and later ones match no branch. Of several real video streams the
        // greatest height stays (720 and 1080 give 1080), and the first audio stream with a known
        // rate sets audioKbps.
        if (type == QLatin1String("video") && cover && facts.coverStream < 0)
            facts.coverStream = stream.value(QStringLiteral("index")).toInt();
        else if (type == QLatin1String("video") && !cover)
            facts.videoHeight = qMax(facts.videoHeight, stream.value(QStringLiteral("height")).toInt());
        else if (type == QLatin1String("audio") && facts.audioKbps == 0)
            facts.audioKbps = kbpsOf(stream);
    }
    // Also a string in ffprobe's JSON. Part seconds are cut, so 215.9 becomes 215.
    const double seconds = format.value(QStringLiteral("duration")).toString().toDouble();
    if (media && seconds > 0)
        facts.seconds = static_cast<int>(std::floor(seconds));
    // Some containers tell only the whole file's rate.
    if (facts.audioKbps == 0 && facts.videoHeight == 0)
        facts.audioKbps = kbpsOf(format);
    return facts;
}

SavedMediaFacts SavedMediaFacts::of(const QString &path, const QString &handed)
{
    SavedMediaFacts facts;
    return readHanded(path, handed, &facts) ? facts : read(path);
}

bool SavedMediaFacts::readHanded(const QString &path, const QString &handed, SavedMediaFacts *facts)
{
    QFile file(handed);
    if (handed.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // A file tagged or converted again since has another size.
    const QFileInfo saved(path);
    // Unparsable JSON gives an empty object and is refused here. Every check comes before the
    // first write to `facts`, which keeps it untouched on false.
    if (object.isEmpty() || !saved.isFile() || object.value(QStringLiteral("bytes")).toDouble() != saved.size())
        return false;
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString().trimmed(); };
    facts->seconds = object.value(QStringLiteral("seconds")).toInt();
    facts->title = text("title");
    facts->artist = text("artist");
    facts->album = text("album");
    facts->track = text("track");
    // Here the rate is a JSON number in bits per second, not a string as from ffprobe: 320000
    // gives 320.
    facts->audioKbps = kbps(object.value(QStringLiteral("bitRate")).toDouble());
    facts->videoHeight = object.value(QStringLiteral("videoHeight")).toInt();
    // The default must be -1, because 0 is a valid stream index.
    facts->coverStream = object.value(QStringLiteral("coverStream")).toInt(-1);
    return true;
}

QString SavedMediaFacts::toolProgram(const QString &name)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(name);
    // With the tool in neither place the path beside the program is returned, so the result is not
    // empty.
    return onPath.isEmpty() ? beside : onPath;
}
