#pragma once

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
    };

    // 0 when ffmpeg succeeded and the file was replaced, -1 otherwise (the file is then left as it was).
    // The cover is the picture the URL serves, whole and at its size; without the server the thumbnail kept of it,
    // and without either only the tags are written. `embedded` receives the picture file that became the cover.
    static int embedCoverAndTags(const QString &mediaPath, const QString &coverUrl, const Tags &tags,
                                 QString *embedded = nullptr);
    // Fetches a picture into the snapshot folder within 10 s; the path of the new file on success.
    static bool downloadPictureToCache(const QString &url, QString *path);
    // The ffmpeg argument list for the media file, the cover picture (empty for none; `coverAsIs` for a JPEG or
    // PNG, which goes in byte for byte) and the output.
    static QStringList ffmpegArguments(const QString &mediaPath, const QString &cover, bool coverAsIs, const Tags &tags,
                                       const QString &outputPath);
    // ffmpeg next to the program, else the one on PATH.
    static QString ffmpegProgram();

private:
    static QString coverPicture(const QString &coverUrl);
};
