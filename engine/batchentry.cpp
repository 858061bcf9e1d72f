/*
 * Translates the JSON of one bulk entry into the values a download item needs. Nothing is computed
 * in advance: each getter reads m_entry when called. The checked type steers kind, format and
 * quality together, with video as the fallback for an unknown or missing type. The playlist head
 * in turn decides whether a title is stored in listMeta().
 */
#include "batchentry.h"

#include "app/filenames.h"
#include "app/linkextraction.h"
#include "app/mediakinds.h"
#include "app/texthelpers.h"
#include "data/libraryitem.h"
#include "engine/libraryarchiver.h"
#include "engine/parseddownloadrequest.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// Maps a quality word, in either case, to kbit/s for music or picture height for video. Any other
// text, "high" and the empty string included, gets the top value, 320 or 1080.
int qualityWord(const QString &text, bool music)
{
    const QString word = text.toLower();
    if (word == QLatin1String("medium"))
        return music ? 192 : 720;
    if (word == QLatin1String("low"))
        return music ? 128 : 360;
    return music ? 320 : 1080;
}

bool isListKind(const QString &searchType)
{
    return searchType == QLatin1String("playlist") || searchType == QLatin1String("tiktok_tag")
        || isChannelKind(searchType) || isTiktokAccountKind(searchType);
}

} // namespace

BatchEntry::BatchEntry(const QJsonObject &entry)
    : m_entry(entry)
{
}

// A missing key and a value that is not a JSON string both read as an empty string, which the
// callers treat as "not given".
QString BatchEntry::text(const char *key) const
{
    return m_entry.value(QLatin1String(key)).toString();
}

bool BatchEntry::isMusic() const
{
    return text("checkedType") == QLatin1String("music");
}

bool BatchEntry::isImage() const
{
    return text("checkedType") == QLatin1String("image");
}

QString BatchEntry::title() const
{
    return cleanTitle(text("checkedTitle"));
}

int BatchEntry::kind() const
{
    // The downloading bit is added to the base kind, so music is 1 + 16 = 17.
    const int base = isMusic() ? LibraryItem::KindMusic : isImage() ? LibraryItem::KindImage : LibraryItem::KindVideo;
    return base | LibraryItem::KindDownloading;
}

QString BatchEntry::format() const
{
    // The list may come from a web page: only a format the program writes is taken.
    if (isMusic()) {
        const QString extension = text("checkedExt");
        // An extension that is not accepted becomes an empty string; no other format is put in its
        // place.
        return ParsedDownloadRequest::isProducedExtension(extension) ? extension : QString();
    }
    return isImage() ? QStringLiteral("jpg") : QStringLiteral("mp4");
}

int BatchEntry::quality() const
{
    const QString written = text("checkedQuality");
    // toInt() gives 0 for text with a suffix, so "720p" is 0 here and becomes 720 once its last
    // letter is cut.
    int number = written.toInt();
    if (written.endsWith(QLatin1Char('k')) || written.endsWith(QLatin1Char('p')))
        number = written.left(written.size() - 1).toInt();
    // Zero means that no number was found. Images keep it, as the words have no meaning for them;
    // for music "Medium" goes on to give 192.
    if (number != 0 || isImage())
        return number;
    return qualityWord(written, isMusic());
}

QString BatchEntry::parameterText() const
{
    const QString subtitles = text("subtitleLanguage");
    return encodeDownloadParams(text("checkedUrl"), text("checkedQuality"), text("checkedType"),
                                subtitles.isEmpty() ? QStringLiteral("none") : subtitles);
}

QString BatchEntry::location(const QString &currentLocation) const
{
    const QString chosen = text("checkedLocation");
    // A name of blanks alone counts as no choice.
    if (chosen.trimmed().isEmpty())
        return currentLocation;
    // A folder named by a web page must be a download location or lie inside the home folder.
    if (!ParsedDownloadRequest::isAllowedFolder(normalizeFolderPath(chosen))) {
        qWarning() << "[batchDownload] refused folder" << chosen;
        return currentLocation;
    }
    return chosen;
}

QString BatchEntry::playlistHead() const
{
    return playlistHeadOf(m_entry);
}

QString BatchEntry::listMeta() const
{
    const QString name = title();
    const QString link = text("checkedUrl");
    // The media of one page bear the page's title: that names the list, not the entry.
    const bool listNamed = name == cleanTitle(text("playlistTitle"));
    if (playlistHead().isEmpty() || listNamed || LibraryArchiver::isNameOnlyTitle(name, link, link))
        return {};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("title"), name } }).toJson(QJsonDocument::Compact));
}

QString BatchEntry::audioTrackLanguage() const
{
    return text("audioTrackLanguage");
}

bool BatchEntry::isInstagram() const
{
    return m_entry.value(QLatin1String("isInstagram")).toBool();
}

QString BatchEntry::mediaLink() const
{
    return isInstagram() ? text("downloadUrl") : QString();
}

QString BatchEntry::playlistHeadOf(const QJsonObject &entry)
{
    const QString searchType = entry.value(QLatin1String("searchType")).toString();
    if (!isListKind(searchType))
        return {};
    // Line breaks and runs of blanks in the title are folded to single spaces before the file name
    // cleaning. QJsonObject keeps its keys sorted, so equal titles and types give identical text.
    const QJsonObject head { { QStringLiteral("playlistTitle"),
                               cleanFileName(entry.value(QLatin1String("playlistTitle")).toString().simplified()) },
                             { QStringLiteral("searchType"), searchType } };
    return QString::fromUtf8(QJsonDocument(head).toJson(QJsonDocument::Compact));
}
