/*
 * Reads the JSON of a parsed download into plain fields, all within the constructor. Folder and
 * extension are checked first, then readMedia() takes links and qualities from "downloadInfo", and
 * chooseKind() settles kind, quality and format from what both left behind, so the order matters.
 * The bits say what the download holds: 1 sound, 2 video, 4 picture, added together when it holds
 * several.
 */
#include "engine/parseddownloadrequest.h"

#include "app/filenames.h"
#include "app/sitelinks.h"
#include "app/texthelpers.h"
#include "data/libraryitem.h"
#include "data/storagepath.h"
#include "engine/batchentry.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>

namespace {

const char kQualityMarker[] = "&quillnet_quality=";

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Numbers may come as JSON numbers or as decimal texts.
qint64 numberOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed().toLongLong();
    // A missing value or a text that is no number ends up as 0. Whole numbers come through a
    // double exactly up to 2^53.
    return qint64(value.toDouble());
}

} // namespace

ParsedDownloadRequest::ParsedDownloadRequest(const QJsonObject &request, bool fromEngine,
                                             const QString &currentLocation)
{
    // Read as text: a JSON number here gives an empty text and so 0, which the downloader takes as
    // no waiting item.
    m_fileId = textOf(request, "param").toInt();
    QString folder = textOf(request, "saveLocation").trimmed();
    if (!folder.isEmpty())
        folder = normalizeFolderPath(folder);
    if (!folder.isEmpty() && !isAllowedFolder(folder)) {
        qWarning() << "[downloadParsedItem] refused folder" << folder;
        // A refused folder does not end the request; the download goes to the current location
        // instead.
        folder.clear();
    }
    m_folder = folder.isEmpty() ? currentLocation : folder;
    m_format = textOf(request, "ext");
    // Both manifest flags are read from the extension as given, since later steps may clear it or
    // turn it into mp3 or mp4.
    m_hls = m_format.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    m_dash = m_format.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    if (!m_format.isEmpty() && !isProducedExtension(m_format)) {
        qWarning() << "[downloadParsedItem] refused extension" << m_format;
        // An empty format lets the later steps choose one, for example mp3 for sound alone.
        m_format.clear();
    }
    m_title = cleanTitle(textOf(request, "name"));
    // The name may be missing or cleaned away to nothing; the time stands in, so two such requests
    // within one second share a title.
    if (m_title.isEmpty())
        m_title = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    m_thumbnail = textOf(request, "thumbnail");
    m_duration = textOf(request, "duration");
    // A negative size counts as unknown, which is 0.
    m_totalSize = qMax<qint64>(0, numberOf(request.value(QLatin1String("totalSize"))));
    const QJsonValue favicon = request.value(QLatin1String("favicon"));
    m_favicon = favicon.isString() ? favicon.toString().trimmed() : QString();
    const QJsonValue hide = request.value(QLatin1String("hideThumbnails"));
    // Only the JSON number 1 hides the thumbnail; true or the text "1" does not.
    m_hideThumbnail = hide.isDouble() && hide.toInt() == 1;
    const QJsonValue source = request.value(QLatin1String("downloadUrl"));
    m_sourceUrl = source.isString() ? source.toString() : QString();
    if (m_favicon.isEmpty() && !m_sourceUrl.isEmpty())
        m_favicon = faviconUrl(m_sourceUrl);
    m_subtitles = textOf(request, "subtitles").trimmed();
    m_audioTrackMissing = request.value(QLatin1String("audioTrackMissing")).toBool();
    const QJsonObject info = request.value(QLatin1String("downloadInfo")).toObject();
    if (!info.isEmpty())
        readMedia(info, fromEngine);
    chooseKind();
    m_playlistHead = BatchEntry::playlistHeadOf(request);
}

void ParsedDownloadRequest::readMedia(const QJsonObject &info, bool fromEngine)
{
    if (info.contains(QLatin1String("meta")))
        m_meta = QString::fromUtf8(
            QJsonDocument(info.value(QLatin1String("meta")).toObject()).toJson(QJsonDocument::Indented));
    m_bits = int(numberOf(info.value(QLatin1String("bit"))));
    // Fills a gap only: sound that came with an extension of its own keeps it here.
    if (m_bits == 1 && m_format.isEmpty())
        m_format = QStringLiteral("mp3");
    const QJsonValue video = info.value(QLatin1String("video"));
    // The bit and the object are both needed; a link without its bit is passed over.
    if ((m_bits & 2) && video.isObject()) {
        m_usesVideo = true;
        m_mediaLink = textOf(video.toObject(), "link");
        m_videoQuality = int(numberOf(video.toObject().value(QLatin1String("quality"))));
        // Replaces any extension given, "m3u8" included; m_hls still remembers the manifest.
        m_format = QStringLiteral("mp4");
    }
    const QJsonValue audio = info.value(QLatin1String("audio"));
    if ((m_bits & 1) && audio.isObject()) {
        const QString link = textOf(audio.toObject(), "link");
        int audioQuality = int(numberOf(audio.toObject().value(QLatin1String("quality"))));
        if (fromEngine && audioQuality == 0)
            audioQuality = 128;
        if (!link.isEmpty()) {
            // Video link V and sound link A at 128 become "V;A&quillnet_quality=128"; without a
            // video link there is no semicolon. An empty sound link adds neither the separator nor
            // the marker.
            if (!m_mediaLink.isEmpty())
                m_mediaLink += QLatin1Char(';');
            m_mediaLink += link + QLatin1String(kQualityMarker) + QString::number(audioQuality);
        }
        m_quality = audioQuality;
    }
    const QJsonValue image = info.value(QLatin1String("image"));
    if ((m_bits & 4) && image.isObject()) {
        m_picture = true;
        // Assigned, not appended: with the picture bit set, its link replaces those of video and
        // sound.
        m_mediaLink = textOf(image.toObject(), "link");
    }
}

void ParsedDownloadRequest::chooseKind()
{
    // Video is asked first, so bits 3 make a video, and its quality replaces the sound's that
    // readMedia() stored.
    if (m_bits & 2) {
        qInfo() << "[fileType] FILE_DOWNLOADING_VIDEO";
        m_kind = LibraryItem::KindDownloading | LibraryItem::KindVideo;
        m_quality = m_videoQuality;
    } else if (m_bits & 1) {
        qInfo() << "[fileType] FILE_DOWNLOADING_MUSIC";
        m_kind = LibraryItem::KindDownloading | LibraryItem::KindMusic;
    } else if (m_bits & 4) {
        qInfo() << "[fileType] FILE_DOWNLOADING_PHOTO";
        m_kind = LibraryItem::KindDownloading | LibraryItem::KindImage;
        m_quality = m_videoQuality;
    } else {
        // With none of the three bits set, the return also skips the manifest flags, so the kind
        // stays a plain 0.
        m_kind = 0;
        m_quality = 0;
        return;
    }
    if (m_hls)
        m_kind |= LibraryItem::KindHls;
    else if (m_dash)
        m_kind |= LibraryItem::KindDash;
    // The sound of a manifest is made a file of its own; a ".mpd" name would have the manifest written back.
    if ((m_hls || m_dash) && m_bits == 1)
        m_format = QStringLiteral("mp3");
    // Comes last so that it wins over the mp3 set just above: a manifest's sound at 1411 is saved
    // as wav.
    if (m_quality == 1411)
        m_format = QStringLiteral("wav");
}

int ParsedDownloadRequest::hasCc() const
{
    // The manifest flags are taken off first, so an HLS or DASH video compares like a plain one; a
    // picture matches neither case.
    const int base = m_kind & ~(LibraryItem::KindHls | LibraryItem::KindDash);
    const bool media = base == (LibraryItem::KindDownloading | LibraryItem::KindMusic)
        || base == (LibraryItem::KindDownloading | LibraryItem::KindVideo);
    return media && !m_subtitles.isEmpty() ? 1 : 0;
}

QString ParsedDownloadRequest::usageQuality() const
{
    // Sound in mp3 at 128 gives "128k", an mp4 at 720 gives "720p".
    const bool music = m_format == QLatin1String("mp3") || m_format == QLatin1String("m4a");
    return QString::number(m_quality) + QLatin1Char(music ? 'k' : 'p');
}

bool ParsedDownloadRequest::isProducedExtension(const QString &extension)
{
    static const QStringList produced { "mp3", "m4a", "wav", "mp4", "avi", "mov", "jpg", "jpeg", "png",
                                        "webp", "gif", "m3u8", "mpd" };
    // Case is ignored in the check alone: "MP4" passes, and the caller keeps it as written.
    return produced.contains(extension.toLower());
}

bool ParsedDownloadRequest::isAllowedFolder(const QString &folder)
{
    // Asked before the known locations, so a path with ".." in it is refused even when it starts
    // in one of them.
    if (folder.contains(QLatin1String("/../")) || folder.endsWith(QLatin1String("/..")))
        return false;
    // A known storage location is accepted wherever it lies, also outside the home folder.
    if (StoragePath::instance()->locationIdOfPath(folder) > 0)
        return true;
    // The closing slash keeps "/home/ab" from passing as a part of "/home/a". The home folder
    // itself does not pass either, since cleanPath() drops its slash.
    const QString home = QDir::cleanPath(QDir::homePath()) + QLatin1Char('/');
    return QDir::cleanPath(folder).startsWith(home) && QDir::isAbsolutePath(folder);
}
