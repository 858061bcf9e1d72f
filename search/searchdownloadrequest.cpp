/*
 * Builds two JSON shapes from the same kind of result: a flat item whose type and quality are
 * fixed by numbers, and a nested request in which downloadInfo holds the links of the chosen
 * streams. Both take the folder only when the result has its own, and otherwise carry an empty
 * one. Neither function sends anything; the caller gets the object to extend and pass on.
 */
#include "searchdownloadrequest.h"

#include "app/sitelinks.h"
#include "data/config.h"

#include <QStringList>

QJsonObject SearchDownloadRequest::oneClickItem(const Result &result, int kind, int quality)
{
    QJsonObject item { { "checkedTitle", result.title },
                       { "checkedUrl", result.url },
                       { "checkedQuality", QString::number(quality) },
                       { "needChangeLocation", result.ownFolder },
                       { "checkedLocation", result.ownFolder ? result.folder : QString() },
                       { "checkedNeedSubtitles", false },
                       { "duration", normalizeDuration(result.duration) },
                       { "checkedFavicon", checkedFaviconOf(result.url) },
                       { "checkedDuration", result.duration },
                       { "checkedThumbnail", result.thumbnail } };
    static const char *const types[] = { "music", "video", "image" };
    static const char *const exts[] = { "mp3", "mp4", "png" };
    // The tables start at kind 1, so kind 2 reads index 1 and gives video and mp4. The range test
    // guards the array access, and a kind outside it leaves out both keys.
    if (kind >= 1 && kind <= 3) {
        item.insert(QStringLiteral("checkedType"), QLatin1String(types[kind - 1]));
        item.insert(QStringLiteral("checkedExt"), QLatin1String(exts[kind - 1]));
    }
    Config *config = Config::instance();
    if (config->downloadSubtitles())
        item.insert(QStringLiteral("subtitleLanguage"), config->subtitleLanguage());
    return item;
}

QJsonObject SearchDownloadRequest::chosenQuality(const Result &result, const Chosen &chosen, const QString &subtitles,
                                                 const QString &trackLink, const QJsonObject &meta)
{
    bool sized = false;
    // The size must be a plain decimal number: 1048576 is taken as it is, while text such as 10 MB
    // or an empty size gives 0.
    const qint64 totalSize = result.fileSize.toLongLong(&sized, 10);
    QJsonObject request { { "name", result.title },
                          { "duration", result.duration },
                          { "saveLocation", result.ownFolder ? result.folder : QString() },
                          { "totalSize", sized ? totalSize : 0 },
                          { "subtitles", subtitles },
                          { "downloadUrl", result.url },
                          { "thumbnail", result.thumbnail },
                          { "ext", chosen.ext } };
    int bit = chosen.kind;
    QJsonObject info;
    if (bit == 1) {
        info.insert(QStringLiteral("audio"), QJsonObject { { "link", trackLink.isEmpty() ? chosen.link : trackLink },
                                                           { "quality", chosen.number } });
    } else if (bit == 2 || bit == 3) {
        QJsonObject video { { "link", chosen.link }, { "quality", chosen.number } };
        if (chosen.withStandby)
            video.insert(QStringLiteral("bkUrls"), chosen.standby);
        info.insert(QStringLiteral("video"), video);
        // A separate audio stream turns the request into kind 3: kind 2 with an audio link ends as
        // bit 3 with both video and audio. The track link serves here only as a replacement, so
        // without an audio link it is ignored.
        if (!chosen.audioLink.isEmpty()) {
            bit = 3;
            info.insert(QStringLiteral("audio"),
                        QJsonObject { { "link", trackLink.isEmpty() ? chosen.audioLink : trackLink }, { "quality", 0 } });
        }
    } else if (bit == 4) {
        info.insert(QStringLiteral("image"), QJsonObject { { "link", chosen.link }, { "quality", chosen.number } });
    }
    info.insert(QStringLiteral("bit"), bit);
    info.insert(QStringLiteral("meta"), meta);
    request.insert(QStringLiteral("downloadInfo"), info);
    return request;
}

QString SearchDownloadRequest::normalizeDuration(const QString &duration)
{
    // Only one-character parts are padded, so 1:2:30 becomes 01:02:30, while 45 and an empty
    // string come back unchanged.
    QStringList parts = duration.split(QLatin1Char(':'));
    for (QString &part : parts) {
        if (part.size() == 1)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}
