#pragma once

#include "engine/mediatagwriter.h"

#include <QString>

#include <atomic>

class LibraryItem;
struct SavedMediaFacts;

// Files one finished download into its download location: its place by kind and list, its duration and size,
// a unique name, the audio tags, a move that never loses the file, its side files and its library row.
// archive() blocks (ffprobe, ffmpeg, file copies) and runs off the GUI thread; it touches no LibraryItem.
// The row holds the chosen name before the file moves, so filing asked again after a quit or a kill ends the same.
class LibraryArchiver final
{
public:
    // What archiving needs of an item, copied on the GUI thread.
    struct Job
    {
        int fileId = -1;
        int kind = 0; // the base kind the item is filed under
        int locationId = 0;
        QString title;
        QString format;
        QString meta;
        QString snapshot;
        QString playlistHead;
        QString filePath;
        QString duration;
        QString downloadUrl;
        QString sourceUrl;
        qint64 fileSize = 0;
        bool wantsSubtitles = false; // subtitles were asked for with the media
        QString filedAs; // the name an earlier filing chose and marked, below the location; "" for a first filing
        bool resumed = false; // the filing of an earlier process, cut short: an empty file under its name is its own
        bool tagged = false; // the file carries the tags filing writes already: the conversion wrote them
    };

    struct Result
    {
        bool ok = false;
        bool stopped = false; // left at a point the next filing resumes from: the program quits
        bool noRoom = false; // the move failed for want of room where the file goes
        QString error;
        QString filePath;
        QString relativePath;
        QString duration;
        QString title; // the job's, or the file's own title tag where the job's was only the link's name
        int quality = 0; // the saved file's: kbit/s of sound, or the picture height of a video; 0 unknown
        qint64 fileSize = 0;
        int locationId = 0;
        bool subtitlesFiled = false; // a subtitle file lies beside the media file
        QString snapshot; // the row's picture: the file's cover or a frame of it, else the job's thumbnail
        QString meta; // the job's, with the file's own artist where the job named none
        bool retagged = false; // the tags were written into the file, which therefore changed
        QString cover; // the picture file tagging gave the file as its cover; "" for none
    };

    // The path below the location without suffix: "music/<title>", "playlist/<list>/<title>" and so on.
    static QString relativePathOf(int baseKind, const QString &format, const QString &title,
                                  const QString &playlistHead);

    // Duration, size, move and tags, side files. On failure the file stays where it was. Once `stopping` is set it
    // returns at its next step that can be taken up again.
    static Result archive(const Job &job, const std::atomic_bool &stopping);
    // A title that says nothing the link does not: empty, the link itself, or the name of the linked file.
    static bool isNameOnlyTitle(const QString &title, const QString &downloadUrl, const QString &sourceUrl);
    // The filed item's row: size, kind, place, duration, title, quality, and no subtitle mark without the file.
    static void writeRow(const Job &job, const Result &result);
    // The move-and-tag step alone: the file ends under the job's location with a unique name, or the name it was
    // marked with.
    static Result moveAndTag(const Job &job, const std::atomic_bool &stopping);

    // The extra facts for the engine's download of the item: the tags and the cover filing would write, which its
    // conversion then writes in its own pass, and where it leaves what it knows of its file, added to the item's own.
    static QString engineExtra(const LibraryItem &item, int baseKind);

    // Renames the file; across file systems copies it, checks the copy against the source and then removes
    // the source. On any failure the target is removed, the source kept, and the reason returned (and whether it
    // was want of room).
    // Removes what the conversion of the download at `filePath` left for its filing: the cover it put in and what
    // it knows of its file.
    static void removeHandedFiles(const QString &filePath);

    static bool moveVerified(const QString &source, const QString &target, QString *error, bool *noRoom = nullptr);

private:
    static QString locationFolder(const Job &job, int *locationId);
    // The job's name below the folder, held for it until releaseName: the marked one, else a free one, or for a
    // resumed filing the empty file a process killed before its mark left under the name.
    static QString claimName(const Job &job, const QString &folder);
    static void releaseName(const QString &path);
    // Where the file to read is: still in the downloading folder, or already where an earlier filing moved it.
    static QString sourceOf(const Job &job);
    // The row's picture and artist, from the filed file itself; read again only where tagging changed it.
    static void describe(const Job &job, const SavedMediaFacts &known, Result *result);
    // False when the file was left as it was. `cover` receives the picture file it was given as its cover.
    static bool writeTags(const Job &job, const QString &path, QString *cover);
    // The tags filing writes into a file of this kind and format from its meta; false for a file it leaves alone:
    // only MP3 songs are tagged, and the Larkwen edition tags them its own way.
    static bool tagsFor(int kind, const QString &format, const QString &meta, MediaTagWriter::Tags *tags);
};
