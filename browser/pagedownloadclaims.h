#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <future>

// The names page downloads hold on disk, written down before each download starts and struck off once nothing of
// it is left beside its file, so that a start after a kill, a crash or a quit that skipped the clean-up removes what
// they left: the empty file that held a name until the download moved onto it, and the part file the browser wrote.
// Each file is written down with what it looked like (its inode, size and time), and a start removes only files
// under a folder page downloads are saved to that still look so: a record copied from elsewhere, one an earlier
// version wrote without stamps, or one naming the user's own files, costs nothing.
// Lives on the GUI thread. A claim is written before its download starts: the browser takes a download only while
// it is being offered, so the small record is written there and then, without waiting for the disk to sync (a kill
// does not lose it; a power cut may leave a part file behind).
class PageDownloadClaims final
{
public:
    // What a file looked like when it was written down; no inode: not seen (or a record of an earlier version).
    struct Stamp
    {
        qint64 inode = -1;
        qint64 size = -1;
        qint64 modifiedMs = -1;
    };
    struct Claim
    {
        bool madeFile = false;
        // Written by an earlier version, which kept no stamps.
        bool unstamped = false;
        // The empty file that held the name, when madeFile.
        Stamp name;
        // The part, once the browser made it.
        Stamp part;
    };

    static PageDownloadClaims &instance();

    ~PageDownloadClaims();
    PageDownloadClaims(const PageDownloadClaims &) = delete;
    PageDownloadClaims &operator=(const PageDownloadClaims &) = delete;

    // Reads the record at `recordPath` and removes, on a worker thread once the start is through, what the downloads
    // it lists left under `folders` (by default the download folders as known then). A record that does not read,
    // or that names anything the start leaves alone (outside the folders, or not as written down), is set aside
    // under the name with ".damaged" added. The log names what the start removed and what it left. Once, at the
    // browser's start.
    void open(const QString &recordPath, const QStringList &folders = QStringList());
    // Waits for the removal of the last run's leftovers, which a download of the same name must not race.
    void settle();
    // Before the download starts: its name, and whether the empty file that holds it is the download's own.
    void claim(const QString &path, bool madeFile);
    // The browser made (or made anew) the part of the claimed `path`: it is written down as it is now.
    void notePart(const QString &path);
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
    // The file at `path` as it is now, links not followed; no inode when there is no plain file.
    static Stamp stampOf(const QString &path);

    // What a start's removal found.
    struct Sweep
    {
        // Ours, but not all gone: written down again as they are now.
        QMap<QString, Claim> kept;
        // Left alone: not under the folders, or not as written down.
        QStringList foreign;
        // The files removed, and those still at the claims' names (a part, an empty file, a folder, a link).
        QStringList removed;
        QStringList left;
    };

private:
    PageDownloadClaims() = default;

    void startSweep();
    void setAside(const QString &why) const;
    void write() const;

    QString m_recordPath;
    // The claimed names.
    QMap<QString, Claim> m_claims;
    // Where the start removes leftovers; empty: the download folders.
    QStringList m_folders;
    // The record's claims wait for their removal to start.
    bool m_sweepDue = false;
    std::future<Sweep> m_sweep;
};
