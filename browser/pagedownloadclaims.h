#pragma once

#include <QMap>
#include <QString>

#include <future>

// The names page downloads hold on disk, written down before each download starts and struck off once nothing of
// it is left beside its file, so that a start after a kill, a crash or a quit that skipped the clean-up removes what
// they left: the empty file that held a name until the download moved onto it, and the part file the browser wrote.
// Lives on the GUI thread. A claim is written before its download starts: the browser takes a download only while
// it is being offered, so the small record is written there and then, without waiting for the disk to sync (a kill
// does not lose it; a power cut may leave a part file behind).
class PageDownloadClaims final
{
public:
    static PageDownloadClaims &instance();

    ~PageDownloadClaims();
    PageDownloadClaims(const PageDownloadClaims &) = delete;
    PageDownloadClaims &operator=(const PageDownloadClaims &) = delete;

    // Reads the record at `recordPath` and removes, on a worker thread, what the downloads it lists left; a record
    // that does not read is set aside under the name with ".damaged" added. Once, at the browser's start.
    void open(const QString &recordPath);
    // Waits for the removal of the last run's leftovers, which a download of the same name must not race.
    void settle();
    // Before the download starts: its name, and whether the empty file that holds it is the download's own.
    void claim(const QString &path, bool madeFile);
    // The download ended, done or given up: its part file goes and, when it is ours and still empty, the file that
    // held its name. What cannot go yet (the folder became read-only) is emptied and stays written down for the next
    // start.
    void end(const QString &path, bool madeFile);

    // Where the browser writes a running download of `path`; it moves the file onto `path` at the end, replacing
    // whatever is there.
    static QString partPath(const QString &path);
    // Removes what a download of `path` left: its part file and, when `madeFile`, an empty file at the name; true
    // when nothing of it is left. A part that cannot be removed is emptied.
    static bool removeLeftovers(const QString &path, bool madeFile);

private:
    PageDownloadClaims() = default;

    void write() const;

    QString m_recordPath;
    // The claimed names, each with whether its empty file is ours.
    QMap<QString, bool> m_claims;
    std::future<QStringList> m_sweep;
};
