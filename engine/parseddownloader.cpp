/*
 * Reads the request into a ParsedDownloadRequest and takes one of three ways: fill the item that
 * waits for this parse, insert a new item, or save a lone picture. The item is completed first and
 * its download started after that, so the download sees the final link, kind and names. Usage is
 * counted next, once per download, and the subtitles start last. The only state kept between calls
 * is the flag that spaces out the ball animation.
 */
#include "engine/parseddownloader.h"

#include "app/appinfo.h"
#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/ganalytics.h"
#include "app/jsontext.h"
#include "app/texthelpers.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/downloadrecords.h"
#include "engine/grabhiveutil.h"
#include "engine/libraryarchiver.h"
#include "engine/parseddownloadrequest.h"
#include "engine/subtitledownloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

constexpr int kBallPauseMs = 5000;
constexpr int kHlsSubtitleFlags = 12;

QString metaTitle(const QString &meta)
{
    return jsonObjectFromString(meta).value(QLatin1String("title")).toString();
}

// The parse's tags, with the name the row keeps in place of the parse's title.
QString withKeptTitle(const QString &parsedMeta, const QString &keptTitle)
{
    if (keptTitle.isEmpty())
        return parsedMeta;
    // Only "title" is replaced; the parse's other tags stay in the object that is written back.
    QJsonObject meta = jsonObjectFromString(parsedMeta);
    meta.insert(QStringLiteral("title"), keptTitle);
    return QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
}

} // namespace

ParsedDownloader *ParsedDownloader::instance()
{
    static ParsedDownloader *const downloader = new ParsedDownloader(QCoreApplication::instance());
    return downloader;
}

ParsedDownloader::ParsedDownloader(QObject *parent)
    : QObject(parent)
{
}

void ParsedDownloader::downloadParsedItem(const QJsonObject &request, bool fromEngine)
{
    const ParsedDownloadRequest parsed(request, fromEngine, StoragePath::instance()->currentLocation(false));
    // Standby links are looked up for video alone; sound and pictures carry an empty text.
    const QString standby = parsed.usesVideo()
        ? Grabhiveutil::instance()->standbyUrls(parsed.sourceUrl(), 64, parsed.videoQuality())
        : QString();
    // Needs both an id and a link. With an id but no link the item is left untouched, and the call
    // goes on to the subtitles.
    const bool fillIn = parsed.fileId() != 0 && !parsed.mediaLink().isEmpty();
    if (parsed.isPicture()) {
        // A bulk picture waits in its own item; only a picture without one is saved straight away.
        if (fillIn)
            fillItem(parsed, standby);
        else
            savePicture(parsed);
        // Pictures, bulk ones included, post no usage record and start no subtitles.
        return;
    }
    LibraryItemPtr item;
    // One record per download: a parse again of an item that had its link (after a refusal, a sign-in, a Retry)
    // is another try of the same download.
    bool counted = false;
    if (fillIn) {
        // Looked up before fillItem() overwrites downloadUrl, whose old value tells a first parse
        // from another try.
        const LibraryItemPtr before = DataManage::instance()->getItem(parsed.fileId(), true);
        counted = before && !before->downloadUrl.isEmpty();
        item = fillItem(parsed, standby);
        // The item is gone, so there is nothing to count and no file for subtitles to go with.
        if (!item)
            return;
    } else if (!parsed.mediaLink().isEmpty()) {
        item = newItem(parsed, standby);
        if (!item)
            return;
    }
    // A parse that failed made nothing, so there is nothing to count.
    if (item && !counted) {
        DownloadRecords::instance()->postDownloadRecord(parsed.usageQuality());
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));
    }
    // Also reached without an item: a request with no media link may still bring subtitles, which
    // then go under the id from "param".
    startSubtitles(parsed, item ? item->fileId : parsed.fileId());
}

LibraryItemPtr ParsedDownloader::fillItem(const ParsedDownloadRequest &parsed, const QString &standby)
{
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->getItem(parsed.fileId(), true);
    if (!item)
        return item;
    // Comes first, so that the row update and the download below work with the new kind and file
    // name.
    takeParsedKind(*item, parsed);
    // Must run before the title, link and meta are assigned, because it judges by their old
    // values.
    const QString keptTitle = keptTitleOf(*item);
    // With no name to keep, a proper parse title is taken in any case, while a name-only one is
    // taken just when the item's title is name-only too and nothing better is lost.
    if (keptTitle.isEmpty()
        && (LibraryArchiver::isNameOnlyTitle(item->title, item->downloadUrl, item->sourceUrl)
            || !LibraryArchiver::isNameOnlyTitle(parsed.title(), parsed.mediaLink(), parsed.sourceUrl())))
        item->title = cleanTitle(parsed.title());
    item->setFileSize(parsed.totalSize());
    item->setDuration(parsed.duration());
    item->downloadUrl = parsed.mediaLink();
    // An entry without a picture of its own keeps its list's (a feed's cover).
    if (AppInfo::instance()->appName() != QLatin1String("Ospreyal") && !parsed.thumbnail().isEmpty())
        item->snapshot = parsed.thumbnail();
    item->favicon = parsed.favicon();
    item->quality = parsed.quality();
    item->hasCc = parsed.hasCc();
    item->showSnapshot = parsed.hideThumbnail() ? 0 : 1;
    item->standbyUrls = standby;
    // The kept name goes into the meta, where keptTitleOf() looks first at the next parse.
    item->meta = withKeptTitle(parsed.meta(), keptTitle);
    item->setAudioTrackMissing(parsed.audioTrackMissing());
    if (parsed.isHls())
        item->medialocation |= LibraryItem::KindHls;
    else if (parsed.isDash())
        item->medialocation |= LibraryItem::KindDash;
    // Saved before the start, so a paused item has its new link in the row as well.
    manager->updateLibraryRow(item->fileId, item->duration(), item->downloadUrl, item->title, parsed.totalSize(),
                              item->snapshot, item->favicon, item->quality, item->hasCc, item->medialocation,
                              item->showSnapshot, item->meta);
    // A paused item is filled in but not started; the caller still counts it if it had no link
    // before.
    if (!item->isPaused())
        manager->startDownload(item);
    return item;
}

// A list names its entries (a feed its episodes), and that name stays. So does the name of a download that had its
// link before this parse (a try after a refusal, a sign-in, a Retry, a restart): its name lives with the download,
// and a page read again may name its media otherwise. A media link's own name says less, and gives way.
QString ParsedDownloader::keptTitleOf(const LibraryItem &item)
{
    const QString listTitle = metaTitle(item.meta);
    if (!listTitle.isEmpty())
        return listTitle;
    // A link on the item shows that an earlier parse has filled it in.
    const bool anotherTry = !item.downloadUrl.isEmpty();
    return anotherTry && !LibraryArchiver::isNameOnlyTitle(item.title, item.downloadUrl, item.sourceUrl) ? item.title
                                                                                                          : QString();
}

void ParsedDownloader::takeParsedKind(LibraryItem &item, const ParsedDownloadRequest &parsed)
{
    const bool toPicture = parsed.isPicture() && !item.isImage();
    // Bit 1 alone means sound without video; with bits 3 the item stays a video.
    const bool toSound = item.isVideo() && parsed.bits() == 1;
    // Without a format the file name could not follow, so the kind is left alone too.
    if (!(toPicture || toSound) || parsed.format().isEmpty())
        return;
    // Just these three kind bits are exchanged; the others, such as KindDownloading, stay as they
    // are.
    const int kinds = LibraryItem::KindMusic | LibraryItem::KindVideo | LibraryItem::KindImage;
    item.medialocation
        = (item.medialocation & ~kinds) | (toPicture ? LibraryItem::KindImage : LibraryItem::KindMusic);
    item.format = parsed.format();
    // Measured once on the relative path and used for both paths, so they must end in the same
    // extension. "a/b.mp4" loses 3 characters and becomes "a/b." plus "mp3"; "a/b" loses none and
    // gets the dot as well.
    const int suffix = QFileInfo(item.relativepath).suffix().size();
    for (QString *path : { &item.relativepath, &item.filePath }) {
        path->chop(suffix);
        *path += (suffix > 0 ? QString() : QStringLiteral(".")) + item.format;
    }
    Database::instance()->updateLibraryFormat(item.fileId, item.format, item.medialocation, item.relativepath);
}

LibraryItemPtr ParsedDownloader::newItem(const ParsedDownloadRequest &parsed, const QString &standby)
{
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->insertLibrary(
        parsed.thumbnail(), parsed.favicon(), parsed.quality(), parsed.hasCc(), parsed.hideThumbnail() ? 1 : 0,
        parsed.title(), parsed.totalSize(), parsed.duration(), parsed.mediaLink(), parsed.sourceUrl(),
        parsed.format(), parsed.folder(), parsed.kind(), 0, parsed.meta(), false, parsed.playlistHead());
    // Nothing was inserted, so no signal goes out, and the caller counts nothing and starts no
    // subtitles.
    if (!item)
        return item;
    // These two are not among the insert's arguments; they are set before the signal and the
    // start, so that receivers and the download find them in place.
    item->standbyUrls = standby;
    item->setAudioTrackMissing(parsed.audioTrackMissing());
    emit manager->sInsertLibraryItem(item);
    manager->startDownload(item);
    showBallOnce();
    return item;
}

void ParsedDownloader::savePicture(const ParsedDownloadRequest &parsed)
{
    if (parsed.mediaLink().isEmpty())
        return;
    // The text is joined as it stands, so folder() has to end in a slash.
    const QString folder = ensureDir(parsed.folder() + QStringLiteral("image/"));
    // The format is empty when the request named none or one that was refused.
    const QString format = parsed.format().isEmpty() ? QStringLiteral("jpg") : parsed.format();
    DataManage::instance()->downloadToFile(folder, parsed.title(), format, parsed.mediaLink());
}

void ParsedDownloader::startSubtitles(const ParsedDownloadRequest &parsed, int fileId)
{
    // Video decides when both bits are set: bits 3 give a ".vtt" name, bits 1 an ".lrc" one, and
    // bits 4 start nothing.
    const bool video = parsed.bits() & 2;
    if (parsed.subtitles().isEmpty() || !(video || (parsed.bits() & 1)))
        return;
    GAnalytics::instance()->sendEvent(QLatin1String(video ? "dl_sub_sub" : "dl_sub_lrc"));
    const QString name = cleanFileName(parsed.title()) + QLatin1String(video ? ".vtt" : ".lrc");
    // Both the media and the subtitles must be HLS. Such subtitles go to the downloading folder
    // with the extra flags; others go straight to the library's video or music folder, whatever
    // folder the request named.
    const bool manifest = parsed.isHls() && parsed.subtitles().contains(QLatin1String(".m3u8"));
    QString folder;
    if (manifest)
        folder = StoragePath::downloadingFolder();
    else
        folder = video ? StoragePath::instance()->videoFolder() : StoragePath::instance()->musicFolder();
    const QString target = QDir(folder).filePath(name);
    SubtitleDownloader::instance()->download(fileId, parsed.subtitles(), target, manifest ? kHlsSubtitleFlags : 0);
}

void ParsedDownloader::showBallOnce()
{
    // A burst of new items shares one ball: of items added at 0, 1 and 4 seconds only the first
    // shows it, and one at 6 seconds shows it again.
    if (m_ballShown)
        return;
    m_ballShown = true;
    qInfo() << "[Animation Ball]";
    emit DataManage::instance()->sShowBallAnimation(QPoint(0, 0));
    // With `this` as the context, the timer's call is dropped if the object is destroyed first.
    QTimer::singleShot(kBallPauseMs, this, [this] { m_ballShown = false; });
}
