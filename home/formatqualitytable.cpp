/*
 * Builds the table of download formats as JSON and turns a chosen entry into the values a download
 * carries. An entry's type text becomes a media kind in mediaKindOfType, and downloadValues
 * combines that kind with a quality number. Nothing is stored between calls.
 */
#include "formatqualitytable.h"

#include <QJsonObject>

#include <initializer_list>
#include <utility>

namespace {

using Quality = std::pair<const char *, const char *>;

QJsonObject formatEntry(const char *name, const char *type, const QJsonArray &qualities)
{
    return QJsonObject { { QStringLiteral("name"), QLatin1String(name) },
                         { QStringLiteral("type"), QLatin1String(type) },
                         { QStringLiteral("quality"), qualities } };
}

// The value is stored as text, while downloadValues takes a number, so it has to be converted in
// between.
QJsonObject qualityEntry(const QString &name, const char *value)
{
    return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("value"), QLatin1String(value) } };
}

QJsonArray qualityList(std::initializer_list<Quality> qualities)
{
    QJsonArray list;
    for (const Quality &quality : qualities)
        list.append(qualityEntry(QLatin1String(quality.first), quality.second));
    return list;
}

} // namespace

QJsonArray FormatQualityTable::build(const QString &bestLabel)
{
    // Order matters: from highest to lowest, the first entry at or below a limit is the best fit.
    // A limit of 1000 gives 720, and 8640 gives the entry put in front below.
    QJsonArray video = qualityList({ { "8K", "4320" },
                                     { "4K", "2160" },
                                     { "2K", "1440" },
                                     { "1080p (HD)", "1080" },
                                     { "720p (HD)", "720" },
                                     { "480p", "480" },
                                     { "360p", "360" },
                                     { "240p", "240" } });
    // Built as objects, so a translation of "Best" can never break the table.
    video.prepend(qualityEntry(bestLabel, "8640"));
    return QJsonArray {
        formatEntry("MP3", "audio", qualityList({ { "320k", "320" }, { "192k", "192" }, { "128k", "128" } })),
        formatEntry("WAV", "audio", qualityList({ { "1411k", "1411" } })),
        formatEntry("MP4", "video", video),
    };
}

// An unknown type keeps the kind the caller passes in.
int FormatQualityTable::mediaKindOfType(const QString &type, int unchanged)
{
    if (type == QLatin1String("video"))
        return Video;
    if (type == QLatin1String("audio"))
        return Audio;
    return unchanged;
}

FormatQualityTable::DownloadValues FormatQualityTable::downloadValues(int mediaKind, int quality)
{
    if (mediaKind == Video)
        return { 18, 2, QStringLiteral("mp4") };
    // WAV is told from MP3 by its quality alone: audio at 1411 gives "wav", at 320 "mp3". Other
    // kinds get zeros and no extension.
    if (mediaKind == Audio)
        return { 17, 1, quality == kWavQuality ? QStringLiteral("wav") : QStringLiteral("mp3") };
    return {};
}
