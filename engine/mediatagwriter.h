#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Writes the tags and the front cover of a finished audio file with the ffmpeg program: the audio stream is
// copied unchanged into a new file, which then replaces the original in one step. Blocking; call it off the
// GUI thread.
class MediaTagWriter final
{
public:
    struct Tags
    {
        QString title;
        QString artist;
        QString album;
        QString track;

        bool isEmpty() const { return title.isEmpty() && artist.isEmpty() && album.isEmpty() && track.isEmpty(); }
        // Every tag given here is in `present` as it stands (blanks at the ends aside).
        bool isIn(const Tags &present) const;
    };

    // 0 when ffmpeg succeeded and the file was replaced, -1 otherwise (the file is then left as it was).
    // The cover is the picture the URL serves, whole and at its size; without the server the thumbnail kept of it,
    // and without either only the tags are written. `embedded` receives the picture file that became the cover.
    // `tagged`: the file carries the tags already, so without a cover to add it is left as it is.
    static int embedCoverAndTags(const QString &mediaPath, const QString &coverUrl, const Tags &tags,
                                 QString *embedded = nullptr, bool tagged = false);
    // Fetches a picture into the snapshot folder within 10 s; the path of the new file on success.
    static bool downloadPictureToCache(const QString &url, QString *path);
    // The ffmpeg argument list for the media file, the cover picture (empty for none; `coverAsIs` for a JPEG or
    // PNG, which goes in byte for byte) and the output.
    static QStringList ffmpegArguments(const QString &mediaPath, const QString &cover, bool coverAsIs, const Tags &tags,
                                       const QString &outputPath);
    // What the engine's conversion writes in its own pass: the tags, and the cover link with the place the picture it
    // serves is kept (the one this writer keeps it in) and `coverCopy`, where the engine leaves the picture it put in.
    static QJsonObject conversionRequest(const Tags &tags, const QString &coverUrl, const QString &coverCopy);
    // Where a download's cover goes once the conversion put it in, for the row's picture.
    static QString embeddedCoverPath(const QString &mediaPath);
    // Where the conversion of a download leaves what it knows of the file it made, for filing.
    static QString handedFactsPath(const QString &mediaPath);
    // ffmpeg next to the program, else the one on PATH.
    static QString ffmpegProgram();

private:
    static QString coverPicture(const QString &coverUrl);
};
