/*
 * Turns a finished download into a filed library file and the values its row takes. archive()
 * settles title, duration and tags on a copy of the job, then passes that copy to moveAndTag(),
 * which claims a name, marks it in the database, writes the tags and moves the file. describe()
 * then derives the row's picture and artist, and writeRow() is a separate call that stores the
 * result. Filings in this process share the set of claimed names under g_names. engineExtra()
 * belongs to the download before: it asks the conversion to write the tags, so that filing may
 * find them done.
 */
#include "libraryarchiver.h"

#include "app/appinfo.h"
#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/jsontext.h"
#include "app/mediakinds.h"
#include "app/texthelpers.h"
#include "data/database.h"
#include "data/libraryitem.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "engine/mediatagwriter.h"
#include "engine/savedmediafacts.h"
#include "engine/savedmediapicture.h"
#include "engine/subtitledownloader.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

// The names the filings of this process have reserved and not yet filed under.
QMutex g_names;
QSet<QString> g_heldNames;

// Lyrics ("lrc") go under music, subtitles of other formats under video. A kind without a case of
// its own also lands under video.
QString kindFolder(int baseKind, const QString &format)
{
    switch (baseKind) {
    case LibraryItem::KindMusic:
        return QStringLiteral("music");
    case LibraryItem::KindSubtitle:
        return format == QLatin1String("lrc") ? QStringLiteral("music") : QStringLiteral("video");
    case LibraryItem::KindImage:
        return QStringLiteral("image");
    default:
        return QStringLiteral("video");
    }
}

QString listFolder(const QString &searchType)
{
    if (searchType == QLatin1String("playlist"))
        return QStringLiteral("playlist");
    if (isTiktokAccountKind(searchType))
        return QStringLiteral("account");
    if (searchType == QLatin1String("tiktok_tag"))
        return QStringLiteral("hashtag");
    // Also the folder for a list whose search type is empty or unknown.
    return QStringLiteral("channel");
}

bool isNoRoom(int error)
{
    // Besides a full disk and a used-up quota, a file larger than the file system or process limit
    // allows counts as want of room.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Right after the write that failed: the device's own text can be "Unknown error", the system's tells why.
bool failedWrite(QSaveFile &out, QString *error, bool *noRoom)
{
    // Read before anything else, since a later call may overwrite errno.
    const int failure = errno;
    *noRoom = isNoRoom(failure);
    *error = failure != 0 ? QString::fromLocal8Bit(std::strerror(failure)) : out.errorString();
    out.cancelWriting();
    return false;
}

// Copies into place (QSaveFile: a partial copy never shows under the target name) and hashes what was read.
bool copyWithDigest(const QString &source, const QString &target, QByteArray *digest, QString *error, bool *noRoom)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        *error = in.isOpen() ? out.errorString() : in.errorString();
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!in.atEnd()) {
        const QByteArray data = in.read(kCopyChunk);
        // An empty read before the end is a read error; without this check the loop could spin
        // forever on a source that stopped yielding data.
        if (data.isEmpty()) {
            *error = in.errorString();
            return false;
        }
        if (out.write(data) != data.size())
            return failedWrite(out, error, noRoom);
        // Hashes the bytes as read from the source, so comparing with a fresh read of the target
        // also reveals damage done while writing.
        hash.addData(data);
    }
    // Flushed here: a commit that fails to write its last buffer tells no reason.
    if (!out.flush())
        return failedWrite(out, error, noRoom);
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    *digest = hash.result();
    return true;
}

// Returns an empty array when the file can't be read. That can't equal a 32-byte SHA-256 digest,
// so moveVerified() treats an unreadable copy as a wrong one.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

QString LibraryArchiver::relativePathOf(int baseKind, const QString &format, const QString &title,
                                        const QString &playlistHead)
{
    const QString name = cleanFileName(title);
    const QJsonObject head = jsonObjectFromString(playlistHead);
    // A head that yields no JSON fields counts as no list. With names that cleaning leaves alone,
    // a song "A" becomes "music/A"; with a head of searchType "playlist" and playlistTitle "Mix"
    // it becomes "playlist/Mix/A".
    if (playlistHead.isEmpty() || head.isEmpty())
        return kindFolder(baseKind, format) + QLatin1Char('/') + name;
    const QString list = cleanFileName(head.value(QStringLiteral("playlistTitle")).toString());
    return listFolder(head.value(QStringLiteral("searchType")).toString()) + QLatin1Char('/') + list + QLatin1Char('/')
        + name;
}

LibraryArchiver::Result LibraryArchiver::archive(const Job &job, const std::atomic_bool &stopping)
{
    // Changes go into this copy; the original job is still needed below for its own title,
    // snapshot and meta.
    Job measured = job;
    // The title the row shows from now on, and the file's name.
    measured.title = cleanTitle(job.title);
    qInfo() << "archivesLibrary" << relativePathOf(job.kind, job.format, measured.title, job.playlistHead);
    // Length, tags, rates and cover all come from what the conversion handed, else from one probe.
    const SavedMediaFacts facts = SavedMediaFacts::of(sourceOf(job), MediaTagWriter::handedFactsPath(job.filePath));
    if (facts.seconds > 0)
        measured.duration = formatDuration(facts.seconds);
    // The file's own title wins over a name its source did not give it (its link's name); a list's name for its
    // entry is in the meta and wins.
    const QString tagged = cleanTitle(facts.title);
    // If meta and job both say "Live", a file tag "Track 1" is ignored. The tag becomes the title
    // when the meta has none, or when the job's title is just "a1" from a link ending in a1.mp3.
    const bool sourceTitled = !jsonObjectFromString(job.meta).value(QLatin1String("title")).toString().isEmpty();
    if (!tagged.isEmpty() && (!sourceTitled || isNameOnlyTitle(job.title, job.downloadUrl, job.sourceUrl)))
        measured.title = tagged;
    // The source's picture (a feed's cover) is for a file without one: a cover of its own stays the only one.
    if (facts.coverStream >= 0)
        measured.snapshot.clear();
    MediaTagWriter::Tags wanted;
    // True only for a kind and format that filing tags, and when the wanted tags are found among
    // the file's own. writeTags() then has no reason to rewrite the file for its tags alone.
    measured.tagged = tagsFor(job.kind, job.format, job.meta, &wanted)
        && wanted.isIn({ facts.title, facts.artist, facts.album, facts.track });
    qInfo().noquote() << "[ArchiveLibrary] title" << measured.title << "of" << job.sourceUrl;
    qInfo() << "[ArchiveLibrary] before arch,library: " << job.filePath;

    Result result = moveAndTag(measured, stopping);
    // A stop request after the move still makes the filing unfinished. describe() then skips the
    // picture work and the handed files stay, so the next filing can use them; it finds the media
    // file under its marked name.
    if (result.ok && stopping) {
        result.ok = false;
        result.stopped = true;
    }
    result.title = measured.title;
    // The conversion left the cover it put in for the row's picture.
    const QString embedded = MediaTagWriter::embeddedCoverPath(job.filePath);
    // The conversion's picture is used only if tagging left the file alone and gave no cover, and
    // the facts name a cover stream.
    if (result.ok && result.cover.isEmpty() && !result.retagged && facts.coverStream >= 0 && fileExists(embedded))
        result.cover = embedded;
    // Takes the original job, whose snapshot was not cleared above, so the row keeps its thumbnail
    // if no picture can be made. It must run before the handed files are removed, because
    // result.cover may be one of them.
    describe(job, facts, &result);
    if (result.ok)
        removeHandedFiles(job.filePath);
    if (job.kind == LibraryItem::KindVideo)
        result.quality = facts.videoHeight;
    else if (job.kind == LibraryItem::KindMusic)
        result.quality = facts.audioKbps;
    return result;
}

void LibraryArchiver::removeHandedFiles(const QString &filePath)
{
    QFile::remove(MediaTagWriter::embeddedCoverPath(filePath));
    QFile::remove(MediaTagWriter::handedFactsPath(filePath));
}

QString LibraryArchiver::sourceOf(const Job &job)
{
    // The download path wins while a file is there, even with a marked name: the earlier filing
    // then stopped before its move. Otherwise the marked place is returned unchecked, and
    // moveAndTag() tests whether it exists.
    if (job.filedAs.isEmpty() || fileExists(job.filePath))
        return job.filePath;
    return StoragePath::instance()->locationPathOfId(job.locationId) + job.filedAs;
}

void LibraryArchiver::describe(const Job &job, const SavedMediaFacts &known, Result *result)
{
    // Set first, so that a failed filing, an image or a subtitle returns with the job's own
    // picture and meta.
    result->snapshot = job.snapshot;
    result->meta = job.meta;
    if (!result->ok || job.kind == LibraryItem::KindImage || job.kind == LibraryItem::KindSubtitle)
        return;
    // The cover tagging gave it is at hand; a file tagged otherwise is read again. The artist stays the file's own
    // where the job names none, since tagging then writes none.
    const bool readAgain = result->retagged && result->cover.isEmpty();
    const SavedMediaFacts facts = readAgain ? SavedMediaFacts::read(result->filePath) : known;
    const QString picture = result->cover.isEmpty()
        ? SavedMediaPicture::write(result->filePath, facts, known.seconds)
        : SavedMediaPicture::writeFromCover(result->filePath, result->cover);
    if (!picture.isEmpty())
        result->snapshot = picture;
    // The meta text is rebuilt only when an artist is added; otherwise the job's string stays
    // exactly as it was.
    QJsonObject meta = jsonObjectFromString(job.meta);
    if (!facts.artist.isEmpty() && meta.value(QStringLiteral("artist")).toString().isEmpty()) {
        meta.insert(QStringLiteral("artist"), facts.artist);
        result->meta = QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
    }
}

bool LibraryArchiver::isNameOnlyTitle(const QString &title, const QString &downloadUrl, const QString &sourceUrl)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || trimmed == sourceUrl || trimmed == downloadUrl)
        return true;
    for (const QString &link : { downloadUrl, sourceUrl }) {
        // Only the path of the link counts, not its query. For a path "/media/a1.mp3" both
        // "a1.mp3" and "a1" say nothing new; only the last suffix is dropped, so "a.b.mp3" matches
        // "a.b".
        const QString name = QFileInfo(QUrl(link).path()).fileName();
        if (!name.isEmpty() && (trimmed == name || trimmed == QFileInfo(name).completeBaseName()))
            return true;
    }
    return false;
}

void LibraryArchiver::writeRow(const Job &job, const Result &result)
{
    // The location is not among these values: locationFolder() has already stored it in the
    // database if it had to change.
    Database::FiledRow row;
    row.fileSize = result.fileSize;
    row.medialocation = job.kind;
    row.relativePath = result.relativePath;
    row.duration = result.duration;
    row.title = result.title;
    row.quality = result.quality;
    row.snapshot = result.snapshot;
    row.meta = result.meta;
    row.subtitlesMissing = job.wantsSubtitles && !result.subtitlesFiled;
    Database::instance()->updateFiledRow(job.fileId, row);
}

LibraryArchiver::Result LibraryArchiver::moveAndTag(const Job &job, const std::atomic_bool &stopping)
{
    Result result;
    result.duration = job.duration;
    result.fileSize = job.fileSize;
    const QString source = sourceOf(job);
    // Checked before a name is claimed, so a missing download leaves no reservation behind.
    if (!fileExists(source)) {
        result.error = QStringLiteral("The downloaded file is missing: %1").arg(job.filePath);
        return result;
    }
    const QString folder = locationFolder(job, &result.locationId);
    const QString name = claimName(job, folder);
    const QString target = folder + name;
    // Covers each return below. After a successful move the file itself occupies the name, so the
    // reservation is no longer needed.
    const auto released = qScopeGuard([&target] { releaseName(target); });
    // Equal paths mean an earlier filing already moved the file. Marking, tagging and moving are
    // skipped, and only the side files and the measuring remain.
    if (source != target) {
        if (job.filedAs.isEmpty() && !Database::instance()->markFiling(job.fileId, name))
            qInfo() << "[ArchiveLibrary] the filing of" << job.fileId
                    << "goes on; its mark waits with the queued rows until the library file takes them";
        // The last point to stop before the file is changed. The name is claimed and its mark
        // requested, so a later filing can go on with the same one.
        if (stopping) {
            result.stopped = true;
            return result;
        }
        ensureDir(target.left(target.lastIndexOf(QLatin1Char('/'))));
        // Tags are written while the file is still at its source, so the target name receives the
        // finished file.
        result.retagged = writeTags(job, source, &result.cover);
        qInfo() << "QFile::rename:" << target;
        QString error;
        if (!moveVerified(source, target, &error, &result.noRoom)) {
            qWarning() << "Download finish move file failed."
                       << "src path:" << source << "dst path:" << target;
            result.error = QStringLiteral("Could not move the download to %1: %2").arg(target, error);
            return result;
        }
    }
    // It only renames files and rewrites rows, so it is safe off the thread the service lives on.
    SubtitleDownloader::instance()->moveSubtitles(job.fileId, target);
    result.subtitlesFiled = SubtitleDownloader::hasSubtitleFile(job.fileId);
    // Measured where it landed: the tags and the cover change the size.
    const qint64 size = QFileInfo(target).size();
    // QFileInfo gives 0 for a file it can't find; the job's size then stays.
    if (size > 0)
        result.fileSize = size;
    result.ok = true;
    result.filePath = target;
    result.relativePath = name;
    return result;
}

bool LibraryArchiver::moveVerified(const QString &source, const QString &target, QString *error, bool *noRoom)
{
    bool full = false;
    // Reports want of room on each way out, and lets callers pass no pointer.
    const auto told = qScopeGuard([&] {
        if (noRoom)
            *noRoom = full;
    });
    // The C function is used because it replaces an existing target on POSIX systems, where
    // QFile::rename() refuses one. The target may be the empty file that reserves the name.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    const int renameError = errno;
    // EXDEV means source and target lie on different file systems, the one case where copying
    // helps. For other errors the target, and with it the reservation, is removed.
    if (renameError != EXDEV) {
        *error = QString::fromLocal8Bit(std::strerror(renameError));
        QFile::remove(target);
        return false;
    }
    QByteArray copied;
    if (!copyWithDigest(source, target, &copied, error, &full)) {
        QFile::remove(target);
        return false;
    }
    // Reads the whole target again, so a move across file systems costs one copy and one more full
    // read.
    if (digestOf(target) != copied) {
        *error = QStringLiteral("the copy differs from the download");
        QFile::remove(target);
        return false;
    }
    QFile sourceFile(source);
    // A source that can't be removed fails the move, and the copy is dropped so that the file
    // doesn't remain in two places.
    if (!sourceFile.remove()) {
        *error = sourceFile.errorString();
        QFile::remove(target);
        return false;
    }
    return true;
}

QString LibraryArchiver::claimName(const Job &job, const QString &folder)
{
    // Held from choosing the name until it is recorded, so two filings can't settle on the same
    // one in between. The check below reads g_heldNames under this lock and must not take it
    // again, as the mutex is not recursive.
    QMutexLocker lock(&g_names);
    QString name = job.filedAs;
    if (name.isEmpty()) {
        // Reserving and marking are two steps; a kill between them leaves only the empty file, which no one else
        // filing now holds. Empty, it holds nothing of anyone's.
        const auto isOurs = [&job](const QString &path) {
            const QFileInfo file(path);
            return job.resumed && !g_heldNames.contains(path) && file.isFile() && !file.isSymLink() && file.size() == 0;
        };
        name = uniqueDownloadName(folder, relativePathOf(job.kind, job.format, job.title, job.playlistHead),
                                  QLatin1Char('.') + job.format, isOurs);
    }
    // Stored as the full path, the same string moveAndTag() builds as its target and later gives
    // to releaseName().
    g_heldNames.insert(folder + name);
    return name;
}

void LibraryArchiver::releaseName(const QString &path)
{
    QMutexLocker lock(&g_names);
    g_heldNames.remove(path);
}

// Returns a folder to which callers append the name directly, without adding a separator. When the
// item's location can't be made available, the default folder becomes the location, and both the
// row and locationId receive its new id; otherwise a later filing would look in the old place.
QString LibraryArchiver::locationFolder(const Job &job, int *locationId)
{
    StoragePath *storage = StoragePath::instance();
    const QString folder = storage->locationPathOfId(job.locationId);
    *locationId = job.locationId;
    if (ensureDirExists(folder))
        return folder;
    const QString fallback = StoragePath::defaultDownloadFolder();
    *locationId = storage->setGlobalLocation(fallback);
    Database::instance()->updateLibraryLocation(job.fileId, *locationId);
    return fallback;
}

// Fills the tags from the meta and returns true even if they are all empty, so callers test
// isEmpty() themselves. On false the tags are left untouched. The format is compared without case:
// "MP3" passes as well as "mp3".
bool LibraryArchiver::tagsFor(int kind, const QString &format, const QString &meta, MediaTagWriter::Tags *tags)
{
    if (kind != LibraryItem::KindMusic || format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) != 0
        || AppInfo::instance()->appName() == QLatin1String("Larkwen"))
        return false;
    const QJsonObject object = jsonObjectFromString(meta);
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    *tags = { text("title"), text("artist"), text("album"), text("track") };
    return true;
}

QString LibraryArchiver::engineExtra(const LibraryItem &item, int baseKind)
{
    MediaTagWriter::Tags tags;
    if (!tagsFor(baseKind, item.format, item.meta, &tags))
        return item.engineExtra;
    QJsonObject extra = jsonObjectFromString(item.engineExtra);
    // The same path archive() later reads the facts from; both derive it from the item's file
    // path.
    extra.insert(QStringLiteral("facts"), MediaTagWriter::handedFactsPath(item.filePath));
    // With neither tags nor a picture there is nothing to write, and the empty object leaves the
    // facts path as the only addition.
    const QJsonObject request = tags.isEmpty() && item.snapshot.isEmpty()
        ? QJsonObject()
        : MediaTagWriter::conversionRequest(tags, item.snapshot, MediaTagWriter::embeddedCoverPath(item.filePath));
    // A key of the request replaces one of the same name in the item's own extra.
    for (auto it = request.begin(); it != request.end(); ++it)
        extra.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact));
}

bool LibraryArchiver::writeTags(const Job &job, const QString &path, QString *cover)
{
    // This edition hands the whole meta to the engine and leaves the cover output untouched.
    if (job.kind == LibraryItem::KindMusic && job.format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0
        && AppInfo::instance()->appName() == QLatin1String("Larkwen"))
        return Grabhiveutil::instance()->setMediaMetadatas(path, job.meta);
    // A picture is reason enough to go on, even if the tags are there already. Without one, only
    // tags that are present and not yet in the file lead to a write. archive() clears the snapshot
    // for a file with its own cover, so a file the conversion tagged fully is left alone.
    MediaTagWriter::Tags tags;
    // Nothing to write, or written by the conversion already: rewriting the file would only cost time.
    if (!tagsFor(job.kind, job.format, job.meta, &tags) || (job.snapshot.isEmpty() && (tags.isEmpty() || job.tagged)))
        return false;
    // Zero means success, so a failed embedding reports the file as not retagged; moveAndTag()
    // still goes on with the move.
    return MediaTagWriter::embedCoverAndTags(path, job.snapshot, tags, cover, job.tagged) == 0;
}
