// The whole program: the real tunebrook started under the X server (run under xvfb-run -a) on a throw-away home
// whose library holds N items written through the program's own schema, every file on disk, every row with a real
// thumbnail, 1 000 of them pictures. Reports the time from start to the main window's first paint and the GUI
// thread's CPU time until then, the resident memory and Pss of the program and, apart, of its helper processes
// after an idle wait, the heap in use then, and the GUI thread's longest pause while the library arrives, on
// switching to the Downloaded page, while a title filter is typed, on a user's Delete All of the 1 000 pictures, on
// opening Browse the first time and Paste URL, and while 100 of 200 pasted links to a loopback server of short songs
// finish downloading with the library shown. Each pause carries the GUI thread's own CPU time in it and its wait for
// a CPU: a long pause with little of either is the machine's. A probe library loaded into the program (LD_PRELOAD)
// measures the pauses and walks the steps with mouse and key events; pictures are taken between steps. The load
// average is printed too: figures from a loaded machine are the machine's as much as the program's.
// Usage: bench_wholeprogram [items, default 10000] [idle seconds, default 20] [rounds, default 3] (each round a new
// home and a new start); TUNEBROOK_BENCH_PROGRAM names another build of the program in the same folder (an older
// one, to compare); TUNEBROOK_BENCH_WRAPPER a command that starts it (a profiler; the memory figures are then the
// wrapper's); TUNEBROOK_PROBE_PICTURES a folder for a picture of the window at the end of each step;
// TUNEBROOK_BENCH_SMAPS a file to receive the program's /proc smaps at the idle point;
// TUNEBROOK_BENCH_SERVICES=demo runs with the maker's services up: each round starts the demo site
// (tests/tunebrook-demosite, its media made once into demosite-media beside bin/) on the round's home, points the
// program at it through the program.env it writes there, as the tour does, and stops it after the round (a line
// "services up: ..." heads the round's figures). Without it the services are off (a closed loopback port), and the
// Home page's web content never loads. TUNEBROOK_BENCH_DOWNLOAD_SECONDS is the time the downloads get (default
// 60, 180 when filing): a round in which fewer of them than that lie whole on disk fails, and its figures are not
// shown.
// TUNEBROOK_BENCH_FILING=N pastes instead the link of a feed of N songs as MP3, as a whole list: AAC songs with no
// tags or cover of their own, which get their titles from the feed and its square channel picture as their cover,
// so each is converted, tagged and given a cover. It times the click to the N-th library row and, what filing
// adds, the last byte of the downloads (the last write into a partial file) to that row, and counts the ffprobe and ffmpeg
// runs per song. With the demo site up, TUNEBROOK_BENCH_FILING_LINK names a list of the site's to paste instead
// ("%SITE%/playlist?list=PLdemo45" with N=45), so that the songs' own cover and tags are the site's.

#include "libraryfixture.h"
#include "testhome.h"

#include "app/linkcrypto.h"
#include "app/productconfig.h"
#include "data/storagepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <csignal>
#include <ctime>
#include <memory>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int kPictures = 1000;
constexpr int kThumbnails = 500;
constexpr int kPastedLinks = 200;
constexpr int kFinishedDownloads = 100;
const char kFilterText[] = "number 4321";
constexpr qint64 kShortestSong = 64 * 1024;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Small pictures, each one different, as the program keeps a download's thumbnail.
QStringList makeThumbnails(const QString &folder)
{
    QDir().mkpath(folder);
    if (!runFfmpeg({ "-f", "lavfi", "-i", "testsrc=size=320x180:rate=25", "-frames:v", QString::number(kThumbnails),
                     folder + QStringLiteral("/thumb%03d.jpg") }))
        return {};
    QStringList paths;
    for (int i = 1; i <= kThumbnails; ++i)
        paths << folder + QStringLiteral("/thumb%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    return paths;
}

// Every item finished with its file present and a thumbnail; a quarter are local files with no link, the rest have
// a page link; kPictures of them, spread through the library, are pictures (their own file is their thumbnail).
QVector<LibraryFixtureRow> libraryRows(int count, const QString &folder, int locationId, const QStringList &thumbnails)
{
    QDir().mkpath(folder + QStringLiteral("music"));
    QDir().mkpath(folder + QStringLiteral("pictures"));
    const QString key = linkKeyText();
    const int pictureStep = qMax(1, count / kPictures);
    QVector<LibraryFixtureRow> rows(count);
    for (int i = 0; i < count; ++i) {
        LibraryFixtureRow &row = rows[i];
        row.fileId = i + 1;
        row.title = QStringLiteral("Artist %1 - Song title number %2").arg(i % 97).arg(i);
        row.kind = i % 3 == 0 ? 2 : 1;
        row.snapshot = thumbnails.at(i % thumbnails.size());
        row.relativepath = QStringLiteral("music/song %1.%2").arg(i).arg(row.kind == 2 ? "mp4" : "mp3");
        if (i % pictureStep == pictureStep / 2 && i / pictureStep < kPictures) {
            row.kind = 8;
            row.relativepath = QStringLiteral("pictures/picture %1.jpg").arg(i);
            QFile::copy(row.snapshot, folder + row.relativepath);
        }
        row.locationId = locationId;
        row.downloadUrl = aesEncryptToBase64(
            QStringLiteral("https://media.example/videoplayback?id=%1&itag=140&sig=0123456789abcdef").arg(i), key);
        row.sourceUrl = i % 4 == 0 ? QString()
                                   : QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('x'));
        row.filesize = 3000000 + i;
        QFile(folder + row.relativepath).open(QIODevice::WriteOnly | QIODevice::Append);
    }
    return rows;
}

int filingSongs()
{
    return qEnvironmentVariableIntValue("TUNEBROOK_BENCH_FILING");
}

int pastedLinks()
{
    return filingSongs() > 0 ? filingSongs() : kPastedLinks;
}

// A short MP3 song; where filing is measured a half-minute AAC song with no tags or cover, as a feed serves them.
bool makeSong(const QString &path)
{
    if (filingSongs() <= 0)
        return runFfmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-b:a", "64k", path });
    return runFfmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:duration=30", "-c:a", "aac", "-b:a", "128k", path });
}

QString songName()
{
    return filingSongs() > 0 ? QStringLiteral("clip0.m4a") : QStringLiteral("clip0.mp3");
}

// The feed of the filing round: every song titled, and a square channel picture.
bool makeFeed(const QString &folder, const QString &address)
{
    if (!runFfmpeg({ "-f", "lavfi", "-i", "testsrc=size=600x600", "-frames:v", "1", folder + "/cover.jpg" }))
        return false;
    QString items;
    for (int i = 0; i < filingSongs(); ++i)
        items
            += QStringLiteral("<item><title>Bench Song %1</title><guid>bench-%1</guid><enclosure url=\"%2clip%1.m4a\" "
                              "type=\"audio/mp4\" length=\"1\"/></item>")
                   .arg(i)
                   .arg(address);
    QFile feed(folder + QStringLiteral("/feed.xml"));
    return feed.open(QIODevice::WriteOnly)
        && feed.write(QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\" "
                                     "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel>"
                                     "<title>Bench Feed</title><itunes:image href=\"%1cover.jpg\"/>%2</channel></rss>")
                          .arg(address, items)
                          .toUtf8())
        > 0;
}

// A loopback web server of short songs clip0.mp3 ... for the pasted links (clip0.m4a ... and feed.xml where filing
// is measured); its address, empty when it did not start.
QString startSongServer(QProcess &server, const QString &folder)
{
    QDir().mkpath(folder);
    const QString song = folder + QLatin1Char('/') + songName();
    if (!makeSong(song))
        return {};
    for (int i = 1; i < pastedLinks(); ++i)
        QFile::link(song,
                    folder + QLatin1Char('/') + QString(songName()).replace(QLatin1Char('0'), QString::number(i)));
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral("python3"),
                 { "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder });
    // A loaded machine starts Python slowly.
    QElapsedTimer waited;
    waited.start();
    while (server.waitForReadyRead(5000) || waited.elapsed() < 60000) {
        const QString line = QString::fromUtf8(server.readLine());
        if (line.contains(QLatin1String(" port "))) {
            const QString address
                = QStringLiteral("http://127.0.0.1:%1/")
                      .arg(line.section(QLatin1String(" port "), 1).section(QLatin1Char(' '), 0, 0).trimmed());
            return filingSongs() <= 0 || makeFeed(folder, address) ? address : QString();
        }
        if (server.state() == QProcess::NotRunning)
            break;
    }
    return {};
}

// Watches the downloading folder from a thread of its own for the last write into a partial file: the last byte of
// the downloads.
class LastByteWatch
{
public:
    explicit LastByteWatch(const QString &folder)
        : m_notes(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_notes, QFile::encodeName(folder).constData(), IN_MODIFY);
        m_thread = std::thread([this] { watch(); });
    }
    ~LastByteWatch()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_notes);
    }
    qint64 lastGrowthNs() const { return m_last; }

private:
    void watch()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        pollfd wait { m_notes, POLLIN, 0 };
        while (!m_stop) {
            if (::poll(&wait, 1, 100) <= 0)
                continue;
            const qint64 now = monotonicNs();
            const ssize_t length = ::read(m_notes, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && QByteArray(event->name).endsWith(".part"))
                    m_last = now;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_notes;
    std::atomic_bool m_stop { false };
    std::atomic<qint64> m_last { 0 };
    std::thread m_thread;
};

// ffmpeg and ffprobe behind stand-ins that write a line per run into tools.log; the folder to put first on PATH.
QString countingTools(const TestHome &home)
{
    const QString folder = home.path() + QStringLiteral("/tools");
    QDir().mkpath(folder);
    for (const QString &tool : { QStringLiteral("ffmpeg"), QStringLiteral("ffprobe") }) {
        QFile script(folder + QLatin1Char('/') + tool);
        const QString real = QStandardPaths::findExecutable(tool);
        if (real.isEmpty() || !script.open(QIODevice::WriteOnly))
            return {};
        script.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2/tools.log'\nexec '%3' \"$@\"\n")
                         .arg(tool, home.path(), real)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    return folder;
}

int toolRuns(const TestHome &home, const QByteArray &tool)
{
    QFile log(home.path() + QStringLiteral("/tools.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll().split('\n').count(tool) : 0;
}

int wantedDownloads()
{
    return filingSongs() > 0 ? filingSongs() : kFinishedDownloads;
}

int downloadAllowanceSeconds()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("TUNEBROOK_BENCH_DOWNLOAD_SECONDS", &given);
    return given ? seconds : (filingSongs() > 0 ? 180 : 60);
}

// How many files under the folder hold the very bytes of the song: a download cut short or left as a partial file
// is no copy.
int wholeCopies(const QString &folder, const QString &song)
{
    QFile original(song);
    if (!original.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = original.readAll();
    int copies = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Filed songs are converted and tagged anew, so there a copy is an MP3 of some length.
        if (filingSongs() > 0
                ? file.size() >= kShortestSong && file.fileName().endsWith(QLatin1String(".mp3"))
                : file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            ++copies;
    }
    return copies;
}

bool demoServicesWanted()
{
    return qEnvironmentVariable("TUNEBROOK_BENCH_SERVICES") == QLatin1String("demo");
}

// Starts the demo site with the services up on the program's home and takes the environment it writes there into
// the program's; the services' origin, empty when the site did not start.
QString startDemoSite(QProcess &site, const TestHome &home, QProcessEnvironment *environment, QString *siteAddress)
{
    const QString programHome = environment->value(QStringLiteral("HOME"));
    site.setStandardErrorFile(home.path() + QStringLiteral("/demosite.log"));
    site.start(QStringLiteral(TUNEBROOK_DEMOSITE),
               { QStringLiteral("--services=up"), QStringLiteral("--cache=" TUNEBROOK_PROGRAM_DIR "/../demosite-media"),
                 QStringLiteral("--home=") + programHome });
    // The first start makes the media, which takes a while.
    QStringList lines;
    QElapsedTimer waited;
    waited.start();
    while (lines.size() < 2 && site.state() != QProcess::NotRunning && waited.elapsed() < 300000) {
        if (site.canReadLine())
            lines << QString::fromUtf8(site.readLine()).trimmed();
        else
            site.waitForReadyRead(1000);
    }
    QFile written(programHome + QStringLiteral("/program.env"));
    if (lines.size() < 2 || !written.open(QIODevice::ReadOnly))
        return {};
    for (const QString &line : QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        environment->insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    *siteAddress = lines.at(0);
    return lines.at(1);
}

void stopServer(QProcess &server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.kill();
    server.waitForFinished();
}

// A field of /proc/PID/smaps_rollup in KiB.
long rollupKb(qint64 pid, const QByteArray &field)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QByteArray procStat(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<qint64> descendants(qint64 root)
{
    // A program that never started has no id: the kernel's own processes (parent 0) are nobody's to stop.
    if (root <= 0)
        return {};
    QHash<qint64, qint64> parents;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = procStat(pid);
        const int close = stat.lastIndexOf(')');
        if (close > 0)
            parents.insert(pid, stat.mid(close + 2).split(' ').value(1).toLongLong());
    }
    QList<qint64> found { root };
    for (int i = 0; i < found.size(); ++i) {
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value() == found.at(i))
                found << it.key();
        }
    }
    found.removeFirst();
    return found;
}

QString commandName(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void reportMemory(qint64 pid)
{
    const QString smapsCopy = qEnvironmentVariable("TUNEBROOK_BENCH_SMAPS");
    if (!smapsCopy.isEmpty()) {
        // /proc files report size 0, so QFile::copy would copy nothing.
        QFile source(QStringLiteral("/proc/%1/smaps").arg(pid));
        QFile target(smapsCopy);
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(source.readAll());
    }
    out() << "main process: resident " << rollupKb(pid, "Rss") / 1024 << " MB, Pss " << rollupKb(pid, "Pss") / 1024
          << " MB, anonymous " << rollupKb(pid, "Anonymous") / 1024 << " MB\n";
    for (const qint64 helper : descendants(pid)) {
        out() << "helper " << commandName(helper) << ": resident " << rollupKb(helper, "Rss") / 1024 << " MB, Pss "
              << rollupKb(helper, "Pss") / 1024 << " MB\n";
    }
}

// The probe's report as key -> value, read again on each call.
QHash<QString, QString> readReport(const QString &path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
    }
    return values;
}

bool waitForKey(const QString &report, const QString &key, const QProcess &program, int seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!readReport(report).contains(key)) {
        if (program.state() == QProcess::NotRunning || waited.elapsed() > seconds * 1000)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A setting of the program's, written before it starts.
bool storeSetting(const QString &param, const QString &value)
{
    bool stored = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setting"));
        connection.setDatabaseName(StoragePath::databaseFile());
        QSqlQuery query(connection);
        stored = connection.open() && query.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES (?, ?)"));
        query.addBindValue(param);
        query.addBindValue(value);
        stored = stored && query.exec();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setting"));
    return stored;
}

// The filed songs that carry a title tag and a cover, as ffprobe reads them.
int taggedAndCovered(const QString &folder)
{
    int count = 0;
    QDirIterator files(folder, { QStringLiteral("*.mp3") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).size() < kShortestSong)
            continue;
        QProcess ffprobe;
        ffprobe.start(QStringLiteral("ffprobe"), { "-v", "error", "-show_entries",
                                                   "format_tags=title:stream_disposition=attached_pic", "-of", "flat",
                                                   path });
        const QByteArray told = ffprobe.waitForFinished(30000) ? ffprobe.readAllStandardOutput() : QByteArray();
        count += told.contains("format.tags.title=") && told.contains("attached_pic=1") ? 1 : 0;
    }
    return count;
}

// The filed songs' rows (the library's own aside) with a picture of their own on disk.
int rowsWithPictures()
{
    int count = 0;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pictures"));
        connection.setDatabaseName(StoragePath::databaseFile());
        if (connection.open()) {
            QSqlQuery query(QStringLiteral("SELECT snapshot FROM library WHERE relativepath LIKE '%.mp3' AND "
                                           "relativepath NOT LIKE 'music/song %' AND (medialocation & 16) = 0"),
                            connection);
            while (query.next())
                count += QFileInfo(query.value(0).toString()).isAbsolute()
                        && QFileInfo::exists(query.value(0).toString())
                    ? 1
                    : 0;
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pictures"));
    return count;
}

int libraryRowsLeft()
{
    int left = -1;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        connection.setDatabaseName(StoragePath::databaseFile());
        if (connection.open()) {
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM library WHERE (medialocation & 16) = 0 AND state != 2"), connection);
            left = query.next() ? query.value(0).toInt() : -1;
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return left;
}

void stopProgram(QProcess &program)
{
    const qint64 pid = program.processId();
    const QList<qint64> helpers = descendants(pid);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    for (const qint64 helper : helpers)
        ::kill(static_cast<pid_t>(helper), SIGKILL);
}

// The end of what the program wrote, for a round that went wrong.
QByteArray programOutputTail(const TestHome &home)
{
    QFile output(home.path() + QStringLiteral("/program.out"));
    output.open(QIODevice::ReadOnly);
    return output.readAll().right(3000);
}

// The probe's figures of a round whose downloads all finished.
void printFigures(const QHash<QString, QString> &values)
{
    // Free space inside the heap stays resident wherever live blocks surround it.
    out() << "heap in use " << values.value(QStringLiteral("heap_in_use_kb")).toLong() / 1024 << " MB, free inside it "
          << values.value(QStringLiteral("heap_free_kb")).toLong() / 1024 << " MB\n";
    for (const char *phase : { "arrival", "switch", "filter", "unfilter", "picturetab", "deleteask", "deleteall",
                               "browse", "back", "pasteopen", "download" }) {
        const QString name = QString::fromLatin1(phase);
        out() << name << ": longest GUI pause " << values.value(name + QStringLiteral("_longest")) << "; most own CPU "
              << values.value(name + QStringLiteral("_mostcpu")) << "; "
              << values.value(name + QStringLiteral("_over50")) << " pauses over 50 ms, "
              << values.value(name + QStringLiteral("_cpuover50"))
              << " with over 50 ms own CPU; after it the tab reads \"" << values.value(name + QStringLiteral("_tab"))
              << "\"\n";
        const QString gaps = values.value(name + QStringLiteral("_gaps"));
        if (!gaps.isEmpty())
            out() << "    pauses over 30 ms: " << gaps << "\n";
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("missing_")))
            out() << "the probe found no " << it.key().mid(8) << "\n";
    }
}

// One round: a new home, a start, the idle wait and the user's steps.
int runRound(const TestHome &home, int count, int idleSeconds)
{
    // The program's own folders under the home.
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    if (!loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return 1;
    const QString folder = home.path() + QStringLiteral("/Downloads/Tunebrook/");
    const int locationId = StoragePath::instance()->setGlobalLocation(folder);
    const QStringList thumbnails = makeThumbnails(home.path() + QStringLiteral("/thumbnails"));
    if (thumbnails.isEmpty()
        || !insertLibraryRows(StoragePath::databaseFile(), libraryRows(count, folder, locationId, thumbnails)))
        return 1;
    // A nearly full disk on the machine that measures would bring a question that is not what is measured.
    if (!storeSetting(QStringLiteral("disk_full_nevershow"), QStringLiteral("yes")))
        return 1;
    QProcess server;
    const QString address = startSongServer(server, home.path() + QStringLiteral("/served"));
    if (address.isEmpty()) {
        out() << "the song server did not start\n";
        stopServer(server);
        return 1;
    }
    QStringList links;
    for (int i = 0; i < pastedLinks() && filingSongs() <= 0; ++i)
        links << address + QStringLiteral("clip%1.mp3").arg(i);
    // The whole list at once, as MP3 320K, as the paste dialog takes a list link.
    if (filingSongs() > 0
        && !(storeSetting(QStringLiteral("pasteurl_format"), QStringLiteral("MP3"))
             && storeSetting(QStringLiteral("pasteurl_quality"), QStringLiteral("320"))))
        return 1;
    if (filingSongs() > 0)
        links << address + QStringLiteral("feed.xml?whole=1&PellmarkList=1");

    const QString report = home.path() + QStringLiteral("/probe.txt");
    const QString goFile = home.path() + QStringLiteral("/probe.go");
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PROBE_LIBRARY));
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_REPORT"), report);
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_GO"), goFile);
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_FILTER"), QString::fromLatin1(kFilterText));
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_LINKS"), links.join(QLatin1Char('\n')));
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_DOWNLOADS"), QString::number(wantedDownloads()));
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_DOWNLOAD_SECONDS"), QString::number(downloadAllowanceSeconds()));
    if (filingSongs() > 0) {
        const QString tools = countingTools(home);
        if (tools.isEmpty())
            return 1;
        environment.insert(QStringLiteral("PATH"),
                           tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    }
    QProcess site;
    if (demoServicesWanted()) {
        QString siteAddress;
        const QString services = startDemoSite(site, home, &environment, &siteAddress);
        if (services.isEmpty()) {
            out() << "the demo site did not start\n";
            stopServer(site);
            stopServer(server);
            return 1;
        }
        out() << "services up: the demo site at " << services << "\n";
        // Another list of the demo site's in place of the feed, its address in place of %SITE%.
        const QString listed = qEnvironmentVariable("TUNEBROOK_BENCH_FILING_LINK");
        if (filingSongs() > 0 && !listed.isEmpty())
            environment.insert(QStringLiteral("TUNEBROOK_PROBE_LINKS"),
                               QString(listed).replace(QLatin1String("%SITE%"), siteAddress));
    }
    std::unique_ptr<LastByteWatch> watch;
    if (filingSongs() > 0)
        watch = std::make_unique<LastByteWatch>(StoragePath::downloadingFolder());
    environment.insert(QStringLiteral("TUNEBROOK_PROBE_T0"), QString::number(monotonicNs()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(home.path() + QStringLiteral("/program.out"));
    out() << count << " items; load average at start " << loadAverage() << "\n";
    const QString programPath
        = qEnvironmentVariable("TUNEBROOK_BENCH_PROGRAM", QStringLiteral(TUNEBROOK_PROGRAM_DIR "/tunebrook"));
    QStringList wrapper = qEnvironmentVariable("TUNEBROOK_BENCH_WRAPPER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (wrapper.isEmpty())
        program.start(programPath, {});
    else
        program.start(wrapper.takeFirst(), wrapper << programPath);
    if (!program.waitForStarted() || !waitForKey(report, QStringLiteral("painted_ms"), program, 60)) {
        out() << "the program showed no painted window; its last output:\n" << programOutputTail(home) << "\n";
        stopProgram(program);
        stopServer(server);
        stopServer(site);
        return 2;
    }
    QHash<QString, QString> values = readReport(report);
    out() << "start to painted window " << values.value(QStringLiteral("painted_ms")) << " ms; GUI thread CPU before "
          << "paint " << values.value(QStringLiteral("gui_cpu_before_paint_ms")) << " ms (process "
          << values.value(QStringLiteral("process_cpu_before_paint_ms")) << " ms)\n";
    out().flush();
    QThread::sleep(static_cast<unsigned long>(idleSeconds));
    out() << "after " << idleSeconds << " s idle (load average " << loadAverage() << "):\n";
    reportMemory(program.processId());
    QFile(goFile).open(QIODevice::WriteOnly);
    // The steps before the downloads take about half a minute.
    const bool done = waitForKey(report, QStringLiteral("done"), program, 90 + downloadAllowanceSeconds());
    if (!done) {
        out() << "the steps did not finish" << (program.state() == QProcess::NotRunning ? " (the program ended)" : "")
              << "; the program's last output:\n"
              << programOutputTail(home) << "\n";
    }
    values = readReport(report);
    const QString loadAtEnd = loadAverage();
    stopProgram(program);
    stopServer(server);
    stopServer(site);
    // Counted once the program has ended and its writes are in.
    const int whole = wholeCopies(folder, home.path() + QStringLiteral("/served/") + songName());
    out() << "downloads whole on disk " << whole << " of " << wantedDownloads() << " wanted in "
          << values.value(QStringLiteral("download_seconds")) << " s of " << downloadAllowanceSeconds()
          << " allowed (the library listed " << values.value(QStringLiteral("download_listed")) << ")\n";
    // The library must have listed them within the time allowed: those finishing while the program was stopped
    // lie on disk too.
    const bool inTime = values.value(QStringLiteral("download_listed")).toInt() >= wantedDownloads();
    if (!done || !inTime || whole < wantedDownloads()) {
        out() << "FAILED: the downloads did not all finish; this round's figures are not valid and not shown\n";
        return 3;
    }
    printFigures(values);
    if (filingSongs() > 0) {
        const qint64 lastByte = watch->lastGrowthNs();
        out() << "filing: last byte to the " << filingSongs() << "th library row "
              << (values.value(QStringLiteral("download_listed_ns")).toLongLong() - lastByte) / 1e9 << " s; per song "
              << toolRuns(home, "ffprobe") / double(filingSongs()) << " ffprobe and "
              << toolRuns(home, "ffmpeg") / double(filingSongs()) << " ffmpeg runs\n";
        out() << "filed songs with a title tag and a cover " << taggedAndCovered(folder) << ", their rows with a "
              << "picture " << rowsWithPictures() << "\n";
    }
    out() << "load average at end " << loadAtEnd << "\n";
    out() << "finished library rows left " << libraryRowsLeft() << " (expected " << count - kPictures + whole
          << " or a few more)\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    const int idleSeconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;
    const int rounds = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 3;
    if (rounds <= 1) {
        // The home first: the application reads its folders from it.
        TestHome home;
        QCoreApplication app(argc, argv);
        return runRound(home, count, idleSeconds);
    }
    QCoreApplication app(argc, argv);
    // Each round in a process of its own: a new home, nothing kept from the round before.
    int failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        out() << "---- round " << round << " of " << rounds << "\n";
        out().flush();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::number(count), QString::number(idleSeconds), QStringLiteral("1") });
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            ++failed;
    }
    if (failed > 0)
        out() << failed << " of " << rounds << " rounds failed\n";
    return failed;
}
