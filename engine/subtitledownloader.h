#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Subtitle and lyrics files fetched beside a media download. Each is written under a temporary unique name,
// renamed next to its media file when the engine is done with it, recorded under the item's file id, and
// later moved or deleted with that media file. Lives on the GUI thread.
class SubtitleDownloader final : public QObject
{
    Q_OBJECT

public:
    static SubtitleDownloader *instance();

    // Starts the side download of `url` for the target path (".vtt" subtitles, or lyrics that the engine
    // converts before it reports them); returns the engine callback id. Without an item (fileId 0 or -1)
    // nothing is recorded and the file keeps the target's name.
    int download(int fileId, const QString &url, const QString &targetPath, int flags);
    // The item's media file now lives at mediaPath: its side files follow under the media file's base name.
    void moveSubtitles(int fileId, const QString &mediaPath);
    // Deletes the item's side files and their records.
    void removeSubtitles(int fileId);
    // Whether a side download of the item is still under way: the item is filed only after it.
    bool isPending(int fileId) const;
    // Whether a recorded side file of the item is on disk.
    static bool hasSubtitleFile(int fileId);

signals:
    // The item's last side download is over, with or without a file.
    void sSettled(int fileId);

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    struct SubtitleJob
    {
        QString baseName;
        QString tempPath;
        bool waitsForLyrics = false;
        int fileId = -1;
        int flags = 0;
    };

    SubtitleDownloader();

    // Names, records and forgets one finished job.
    void finishDownload(int callbackId);
    void forgetJob(int callbackId);

    QMap<int, SubtitleJob> m_jobs;
};
