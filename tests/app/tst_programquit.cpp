// Quitting the real program with work in flight: a download and a bulk request, a long bulk request, a playing
// song, the forced update's quit question, and a pasted playlist whose songs are being filed. The program runs as a
// child: this test binary under the program's name beside its bundle and engine, with a script that starts the work
// once the window is up and then quits.

#include "childprogram.h"
#include "data/config.h"
#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "democatalog.h"
#include "dialogs/closetipdialog.h"
#include "demosite.h"
#include "engine/datamanage.h"
#include "engine/playlistloadmananger.h"
#include "managerharness.h"
#include "program/programentry.h"
#include "programcopy.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"
#include "update/upgradelook.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const char kScriptVariable[] = "TUNEBROOK_TEST_QUIT_SCRIPT";
// What the program may take from the quit to its end.
constexpr int kQuitBoundMs = 6000;
// The quit with filing in flight while another program holds the database, on a busy machine: about a second (it
// took 7 s when filing waited for the file).
constexpr int kHeldFilingQuitMs = 3000;
constexpr int kStartTimeoutMs = 60000;
// A pasted playlist's downloads and filing, on a busy machine.
constexpr int kRunBoundMs = 300000;
constexpr qint64 kSlowSize = 16 * 1024 * 1024;
// The GUI thread's longest stall with the database held: the window waited 10 s for the file at each step; building
// the dialogs alone takes some hundred milliseconds on a loaded machine.
constexpr int kStallBoundMs = 3000;

QJsonObject bulkRequest(const QString &link, int count)
{
    return ManagerHarness::songRequest(link, QStringLiteral("Bulk"), count);
}

// The GUI thread's longest stall once started: the most time between two turns of a short timer, which a modal
// dialog's own loop turns as well.
class StallMeter final : public QObject
{
public:
    StallMeter()
    {
        connect(&m_tick, &QTimer::timeout, this, [this] { m_longest = qMax(m_longest, m_since.restart()); });
    }
    void start()
    {
        m_since.start();
        m_tick.start(5);
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// The child's side: the script named by the environment, run once the main window shows.
// "download|<slow link>|<song page>|<location>|<tray or update>": a slow download, then a bulk request of three
// songs just as it passes a quarter, then the quit, from the tray menu's Exit or the forced update's question;
// questions on the way are answered "Yes".
// "bulk|<song page>|<location>": a bulk request of 500 songs, quit at once. "play|<file id>": quit mid-song.
// "filing|<playlist>|<location>|<count>|<by>": the playlist pasted as MP3, "filed <n> <title>" told for each song
// filed; at <count> songs the window's × and "Yes" when <by> is "window"; when it is "quitnow", the database held by
// another connection at <count> songs and the shared pool kept busy once a song is being filed, so that the quit
// waits and shows its notice, whose "Quit Now" is clicked; "heldquit" is the quit with the database held and nothing
// else to wait for, left to end by itself (a signal comes from the test otherwise).
// "paste|<link>|<location>|<by>": the database held by another connection, then the link pasted and downloaded
// from the paste dialog; "pasted <file id>" once its item is in the list, then, when <by> is "quitnow", the window's
// × and the notice's "Quit Now" (a signal comes from the test otherwise).
// "frozen|<link>|<location>": the database held by another connection, then the link pasted and downloaded from the
// paste dialog ("pasted <file id>") and "Skip downloaded files during bulk download" unticked; a moment later the GUI
// thread's longest stall since the hold ("stall <ms>") and the setting as read ("setting on|off"), then the window's ×.
// "held|<by>": the database held by another connection, nothing queued, then the tray menu's Exit when <by> is
// "tray" (a signal comes from the test otherwise).
// "resume": once the library is read and no filing or download is left, the tray menu's Exit.
// "finish": the same, after Start All once filing taken up is done, so that what the last run left unfinished runs.
class QuitScript final : public QObject
{
public:
    static void install()
    {
        auto *script = new QuitScript(qEnvironmentVariable(kScriptVariable).split(QLatin1Char('|')));
        script->m_poll.start(100);
    }

private:
    explicit QuitScript(const QStringList &words)
        : m_words(words)
    {
        connect(&m_poll, &QTimer::timeout, this, &QuitScript::onPoll);
    }

    void onPoll()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *download = modal->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))) {
                download->click();
                return;
            }
        }
        if (auto *box = qobject_cast<StdMessageBox *>(QApplication::activeModalWidget()); box && m_quitting) {
            tellTest("asked");
            box->accept();
            return;
        }
        // The × with nothing downloading any more (the song may be filed before the quit) asks tray or exit first.
        if (auto *tip = qobject_cast<CloseTipDialog *>(QApplication::activeModalWidget()); tip && m_quitting) {
            tellTest("asked");
            tip->onExitToggled(true);
            tip->onOkBtnClicked();
            return;
        }
        if (StdMessageBox *notice = quitNotice(); notice && m_quitNow) {
            m_quitNow = false;
            tellTest("quit now");
            notice->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
            return;
        }
        if (m_quitWhenFiling && DataManage::instance()->filingCount() > 0) {
            m_quitWhenFiling = false;
            if (m_quitNow)
                holdThePool();
            quit(QStringLiteral("window"));
            return;
        }
        if (m_window)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
                m_window = window;
        }
        if (m_window)
            run();
    }

    void run()
    {
        const QString mode = m_words.value(0);
        if (mode == QLatin1String("download"))
            startDownload();
        else if (mode == QLatin1String("bulk"))
            startBulk();
        else if (mode == QLatin1String("play"))
            startSong();
        else if (mode == QLatin1String("filing"))
            startPlaylist();
        else if (mode == QLatin1String("paste"))
            startPaste();
        else if (mode == QLatin1String("frozen"))
            startHeldRoad();
        else if (mode == QLatin1String("resume") || mode == QLatin1String("finish"))
            awaitFiling(mode == QLatin1String("finish"));
        else if (mode == QLatin1String("held")) {
            holdDatabase();
            if (m_words.value(1) == QLatin1String("tray"))
                quit(QStringLiteral("tray"));
        }
    }

    // The quit's notice, a window of its own that does not block.
    static StdMessageBox *quitNotice()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<StdMessageBox *>(widget); box && box->isVisible() && !box->isModal())
                return box;
        }
        return nullptr;
    }

    void startPlaylist()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(2));
        const int quitAt = m_words.value(3).toInt();
        const QString by = m_words.value(4);
        connect(DataManage::instance(), &DataManage::sArchivesLibraryItem, this,
                [this, quitAt, by](const LibraryItemPtr &item) {
                    tellTest("filed " + QByteArray::number(++m_filed) + ' ' + item->title.toUtf8());
                    if (m_filed != quitAt || m_quitting)
                        return;
                    if (by == QLatin1String("window"))
                        quit(QStringLiteral("window"));
                    else if (by == QLatin1String("quitnow")) {
                        // The quit then has a song to wait for, whose filing the held database holds up.
                        holdDatabase();
                        m_quitWhenFiling = m_quitNow;
                    } else if (by == QLatin1String("heldquit")) {
                        // The same quit, left to end by itself.
                        holdDatabase();
                        m_quitWhenFiling = m_quitNow;
                        m_quitNow = false;
                    }
                });
        PlaylistLoadMananger::instance()->addPlaylist(m_words.value(1), false, QPoint(), LibraryItemPtr(),
                                                      QStringLiteral("MP3"));
    }

    void startPaste()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(2));
        const bool quitNow = m_words.value(3) == QLatin1String("quitnow");
        holdDatabase();
        m_quitNow = m_quitNow && quitNow;
        connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                [this, quitNow](const LibraryItemPtr &item) {
                    tellTest("pasted " + QByteArray::number(item->fileId));
                    if (quitNow && !m_quitting)
                        quit(QStringLiteral("window"));
                });
        QGuiApplication::clipboard()->setText(m_words.value(1));
        // Out of this poll: the dialog runs its own loop, in which the poll clicks its Download.
        QTimer::singleShot(0, m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn")),
                           &QPushButton::click);
    }

    void startHeldRoad()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(2));
        holdDatabase();
        m_stall.start();
        connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this, [this](const LibraryItemPtr &item) {
            tellTest("pasted " + QByteArray::number(item->fileId));
            Config::instance()->setSkipDownloadedNew(false); // what the box's untick does
            // The writer meets the held file meanwhile, again and again.
            QTimer::singleShot(1500, this, [this] {
                tellTest("stall " + QByteArray::number(m_stall.longest()));
                tellTest(Config::instance()->skipDownloadedNew() ? "setting on" : "setting off");
                quit(QStringLiteral("window"));
            });
        });
        QGuiApplication::clipboard()->setText(m_words.value(1));
        QTimer::singleShot(0, m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn")),
                           &QPushButton::click);
    }

    // A held file no longer holds the quit up: for Quit Now to have a quit to cut short, the shared pool that settles
    // the data workers is kept busy for a while.
    static void holdThePool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(1);
        pool->start([] { QThread::msleep(4000); });
    }

    // Another connection takes the database for itself, as a backup or a stalled disk would: the quit's rows wait.
    void holdDatabase()
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(StoragePath::databaseFile());
        holder.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        m_quitNow = holder.open() && QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), holder).isActive();
        tellTest(m_quitNow ? "held" : "not held");
    }

    void awaitFiling(bool startAll)
    {
        connect(DataManage::instance(), &DataManage::sAllLibraryData, this, [this] {
            // Filing taken up again begins right after this signal.
            QTimer::singleShot(0, this, [this] { m_idle.start(200); });
        });
        connect(&m_idle, &QTimer::timeout, this, [this, startAll] {
            if (DataManage::instance()->hasActiveTasks() || m_quitting
                || (m_startedAll.isValid() && m_startedAll.elapsed() < 1000))
                return;
            if (startAll && !m_startedAll.isValid()) {
                m_startedAll.start();
                tellTest("start all");
                m_window->findChild<MainMidWidget *>()->startAllDownloads(); // the queue page's Start All
                return;
            }
            tellTest("settled");
            quit(QStringLiteral("tray"));
        });
    }

    void startDownload()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(3));
        DataManage *manager = DataManage::instance();
        const QString link = m_words.value(1);
        const LibraryItemPtr item = manager->insertLibrary(
            QString(), QString(), 0, 0, 0, QStringLiteral("Slow one"), 0, QString(), link, link, QStringLiteral("vtt"),
            QString(), LibraryItem::KindSubtitle | LibraryItem::KindDownloading, 0, QString(), false, QString());
        connect(manager, &DataManage::sUpdateLibraryItem, this, [this, item](const LibraryItemPtr &updated) {
            if (updated != item || m_quitting || item->downloadedSize() <= kSlowSize / 4)
                return;
            tellTest("progress " + QByteArray::number(item->downloadedSize()));
            DataManage::instance()->batchDownload(bulkRequest(m_words.value(2), 3), false);
            quit(m_words.value(4));
        });
        manager->startDownload(item);
        tellTest("file " + QByteArray::number(item->fileId));
    }

    void startBulk()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(2));
        DataManage::instance()->batchDownload(bulkRequest(m_words.value(1), 500), false);
        quit(QStringLiteral("tray"));
    }

    void startSong()
    {
        const int fileId = m_words.value(1).toInt();
        connect(Playlist::instance(), &Playlist::sMediaStateChanged, this,
                [this, fileId](int playing, Playlist::PlaylistState state) {
                    if (playing != fileId || state != Playlist::PlayingState || m_quitting)
                        return;
                    tellTest("playing");
                    // Well into the song, so the quit meets a running player.
                    QTimer::singleShot(1500, this, [this] { quit(QStringLiteral("tray")); });
                });
        Playlist::instance()->playFile(fileId, 1);
    }

    void quit(const QString &by)
    {
        m_quitting = true;
        tellTest("quitting");
        QPointer<MainWindow> window(m_window);
        // Out of the signal that asked, as a click would be.
        QTimer::singleShot(0, this, [window, by] {
            if (!window)
                return;
            if (by == QLatin1String("update"))
                UpgradeLook::askQuitForUpdate(window);
            else if (by == QLatin1String("window"))
                window->close(); // the title bar's ×
            else
                window->onTrayClose(); // the tray menu's Exit
        });
    }

    QStringList m_words;
    StallMeter m_stall;
    QTimer m_poll;
    QTimer m_idle;
    QElapsedTimer m_startedAll;
    QPointer<MainWindow> m_window;
    bool m_quitting = false;
    bool m_quitNow = false; // the notice's Quit Now is yet to be clicked
    bool m_quitWhenFiling = false;
    int m_filed = 0;
};

// Half the cores busy for as long as it lives: filing meets a machine as loaded as CI's.
class BusyMachine final
{
public:
    BusyMachine()
    {
        for (int i = 0; i < qMax(2, QThread::idealThreadCount() / 2); ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop)
                    spin = spin + 1;
            });
    }
    ~BusyMachine()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic_bool m_stop { false };
    std::vector<std::thread> m_threads;
};

// What a home's library and folders hold after a run.
struct FilingState
{
    QStringList filedRows; // the finished music rows' names below the location
    QStringList filesOnDisk; // the files below the location, empty ones among them
    QStringList completeDownloads; // complete files left in the hidden downloading folder
    int markedRows = 0; // unfinished rows still marked as being filed
    int unfinishedRows = 0; // rows still in the download list
};

QString dataFolderOf(const QString &home)
{
    return home + QStringLiteral("/.local/share/tunebrook");
}

QString databaseOf(const QString &home)
{
    QDirIterator databases(dataFolderOf(home), { QStringLiteral(".hive.db") }, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
    return databases.hasNext() ? databases.next() : QString();
}

// The first column of a query with one bound value on the home's database.
QStringList columnOf(const QString &home, const QString &sql, const QVariant &value)
{
    QStringList values;
    const QString connectionName = QStringLiteral("home-column");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(databaseOf(home));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(sql);
            query.addBindValue(value);
            query.exec();
            while (query.next())
                values << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return values;
}

// The source links of the home's library rows with this file id.
QStringList sourcesOfRow(const QString &home, int fileId)
{
    return columnOf(home, QStringLiteral("SELECT sourceUrl FROM library WHERE insert_time = ?"), fileId);
}

FilingState filingStateOf(const QString &home, const QString &location)
{
    FilingState state;
    const QString data = dataFolderOf(home);
    const QString connectionName = QStringLiteral("filing-state");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(databaseOf(home));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT relativepath, medialocation, filed_as FROM library "
                                           "WHERE state = 1 OR state = 3"),
                            database);
            while (query.next()) {
                if (query.value(1).toInt() == LibraryItem::KindMusic)
                    state.filedRows << query.value(0).toString();
                else if (query.value(1).toInt() & LibraryItem::KindDownloading)
                    ++state.unfinishedRows;
                if (query.value(1).toInt() != LibraryItem::KindMusic && !query.value(2).toString().isEmpty())
                    ++state.markedRows;
            }
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    QDirIterator files(location, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        state.filesOnDisk << QDir(location).relativeFilePath(files.next());
    }
    QDirIterator downloading(data + QStringLiteral("/.10c5d0172/5a869/58bb80/downloading"), QDir::Files);
    while (downloading.hasNext()) {
        const QString name = downloading.next();
        // A download is named by its row's id ("{…}.mp3"); the folder also holds the update check's own files.
        if (downloading.fileName().startsWith(QLatin1Char('{')) && !name.endsWith(QLatin1String(".part"))
            && !name.endsWith(QLatin1String(".rec")) && !name.contains(QLatin1String(".conv.")))
            state.completeDownloads << name;
    }
    state.filedRows.sort();
    state.filesOnDisk.sort();
    return state;
}

// The songs a run told it filed ("filed <n> <title>").
QStringList filedTitles(const QByteArray &output)
{
    QStringList titles;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("filed "))
            titles << QString::fromUtf8(line.mid(line.indexOf(' ', 6) + 1));
    }
    return titles;
}

// The filed rows without their file and the files below the location without their row, with their sizes.
QString unmatched(const QStringList &rows, const QStringList &files, const QString &location)
{
    QStringList found;
    for (const QString &row : rows) {
        if (!files.contains(row))
            found << QStringLiteral("row without its file: ") + row;
    }
    for (const QString &file : files) {
        if (!rows.contains(file))
            found << QStringLiteral("file without its row: %1 (%2 bytes)")
                         .arg(file)
                         .arg(QFileInfo(QDir(location).filePath(file)).size());
    }
    return found.join(QStringLiteral("; "));
}

// Where a song of the pasted playlist is filed, below the location.
QString fileNameOf(const QString &title)
{
    return QStringLiteral("playlist/%1/%2.mp3").arg(DemoCatalog::playlist().title, title);
}

} // namespace

class TestProgramQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook")); // the child's data folder
        DemoSite::Options options;
        options.mediaFolder = QStringLiteral(TUNEBROOK_DEMOSITE_MEDIA);
        m_site = std::make_unique<DemoSite>(options);
        QString error;
        QVERIFY2(m_site->start(&error), qPrintable(error));
        QVERIFY(m_harness.start(false));
        TestHttpServer::Response slow;
        slow.patternSize = kSlowSize;
        slow.acceptRanges = true;
        slow.bytesPerSecond = 2 * 1024 * 1024;
        m_harness.server().route("/slow.vtt", slow);
        QVERIFY(m_harness.serveSong());
        QVERIFY(m_program.isValid());
        m_programPath = copyAsProgram(m_program.path());
        QVERIFY(!m_programPath.isEmpty());
    }

    // The rows written before the quit survive it, the partial file stays, and the next process resumes it into a
    // byte-identical file, whether the quit came from the tray menu or from the forced update's "Yes".
    void quitWithDownloadsKeepsEverything_data()
    {
        QTest::addColumn<QString>("quitBy");
        QTest::newRow("tray exit") << QStringLiteral("tray");
        QTest::newRow("update question") << QStringLiteral("update");
    }

    void quitWithDownloadsKeepsEverything()
    {
        QFETCH(QString, quitBy);
        const QVector<int> bulkBefore = rowsTitled(QStringLiteral("Bulk "));
        const QStringList script { QStringLiteral("download"), m_harness.url("/slow.vtt"), m_harness.url("/song.html"),
                                   m_harness.location(), quitBy };
        const Run run = runScript(script.join(QLatin1Char('|')));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
        QVERIFY2(run.output.contains("asked"), "the quit was not confirmed by a question");
        QCOMPARE(rowsTitled(QStringLiteral("Bulk ")).size() - bulkBefore.size(), 3);

        const int fileId = run.value("file").toInt();
        const LibraryItemPtr item = ManagerHarness::startUpRow(fileId);
        QVERIFY(item);
        QVERIFY(item->isDownloading());
        const QFileInfoList partials
            = QDir(StoragePath::downloadingFolder()).entryInfoList({ QStringLiteral("*.part") }, QDir::Files);
        QVERIFY(!partials.isEmpty());
        QVERIFY(partials.first().size() >= run.value("progress").toLongLong());

        // What the download list does with an unfinished row at start-up, then Resume.
        DataManage *manager = DataManage::instance();
        item->setProgressState(DataManage::ProgressStopped);
        manager->registerItem(item);
        manager->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(ManagerHarness::fileBytes(item->filePath) == TestHttpServer::patternBytes(0, kSlowSize));
        QVERIFY(QFile::remove(item->filePath)); // the next case files under the same name
    }

    // A quit while a pasted playlist's songs are being filed, on a busy machine: the next start files every song
    // whose bytes were complete, once each, whether the program could finish its quit or was killed.
    void quitWhileFilingLosesNothing_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("filedBefore");
        // Each road once and each moment once: a whole list's downloads take a minute or more on a busy machine.
        const int size = DemoCatalog::kPlaylistSize;
        QTest::newRow("SIGKILL, early") << QStringLiteral("SIGKILL") << 1;
        QTest::newRow("SIGTERM, middle") << QStringLiteral("SIGTERM") << size / 4;
        QTest::newRow("window, late") << QStringLiteral("window") << size / 2;
        // Quit Now while the quit still waits for its rows; the next start takes up what it left.
        QTest::newRow("Quit Now, middle") << QStringLiteral("quitnow") << size / 3;
        // The quit with filing in flight and the file held, left alone: filing waits for no file, nor does the quit.
        QTest::newRow("file held, middle") << QStringLiteral("heldquit") << size / 3;
    }

    void quitWhileFilingLosesNothing()
    {
        QFETCH(QString, by);
        QFETCH(int, filedBefore);
        QStringList told; // the songs the program said it filed
        QTemporaryDir home;
        QString error;
        QVERIFY2(m_site->prepareHome(home.path(), &error), qPrintable(error));
        const QString location = home.filePath(QStringLiteral("Filed"));
        QVERIFY(QDir().mkpath(location));
        const QString playlist = m_site->pages().playlistUrl(DemoCatalog::playlist());
        const QString script
            = QStringList { QStringLiteral("filing"), playlist, location, QString::number(filedBefore), by }.join(
                QLatin1Char('|'));
        {
            BusyMachine load;
            const Run run = runProgram(home.path(), script, [&](QProcess &child, const QByteArray &output) {
                if (!by.startsWith(QLatin1String("SIG"))
                    || !output.contains("filed " + QByteArray::number(filedBefore) + ' '))
                    return false;
                if (by == QLatin1String("SIGKILL"))
                    child.kill();
                else
                    child.terminate();
                return true;
            });
            QVERIFY2(run.ended, qPrintable(run.output.right(600)));
            if (by != QLatin1String("SIGKILL"))
                QCOMPARE(run.exitCode, 0);
            if (by == QLatin1String("quitnow")) {
                QVERIFY2(run.output.contains("held\n") && run.output.contains("quit now"),
                         qPrintable(run.output.right(600)));
                // Quit Now means now, the database held or not.
                QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
            }
            if (by == QLatin1String("heldquit")) {
                QVERIFY2(run.output.contains("held\n"), qPrintable(run.output.right(600)));
                qInfo() << "the quit with filing in flight and the file held took" << run.quitMs << "ms";
                QVERIFY2(run.quitMs <= kHeldFilingQuitMs, qPrintable(QString::number(run.quitMs)));
            }
            told = filedTitles(run.output);
        }
        const Run again = runProgram(home.path(), QStringLiteral("finish"));
        QVERIFY2(again.ended && again.output.contains("settled"), qPrintable(again.output.right(600)));
        QCOMPARE(again.exitCode, 0);
        told += filedTitles(again.output);

        const FilingState state = filingStateOf(home.path(), location);
        QVERIFY2(state.completeDownloads.isEmpty(), qPrintable(state.completeDownloads.join(QLatin1Char(' '))));
        QCOMPARE(state.markedRows, 0);
        QVERIFY(!state.filesOnDisk.isEmpty());
        QCOMPARE(unmatched(state.filedRows, state.filesOnDisk, location), QString());
        // Each a song of the playlist under its own name, once; every song told filed is among them.
        QStringList songs;
        for (const QString &id : DemoCatalog::playlist().items)
            songs << fileNameOf(DemoCatalog::item(id)->title);
        const QSet<QString> filed(state.filedRows.cbegin(), state.filedRows.cend());
        QCOMPARE(filed.size(), state.filedRows.size());
        for (const QString &row : state.filedRows)
            QVERIFY2(songs.contains(row), qPrintable(row));
        for (const QString &title : qAsConst(told))
            QVERIFY2(filed.contains(fileNameOf(title)), qPrintable(title));
        // What was still downloading at the quit came back and finished once it ran.
        QCOMPARE(state.unfinishedRows, 0);
        QVERIFY(QDir(home.path()).entryList({ QStringLiteral("*.dmp") }, QDir::Files).isEmpty());
    }

    // A link pasted while another program holds the database, then the quit: its row cannot be stored before the
    // quit's bound, yet the quit keeps that bound and the next start has the row, once.
    void quitWithDatabaseHeldKeepsPastedRow_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("Quit Now") << QStringLiteral("quitnow");
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    }

    void quitWithDatabaseHeldKeepsPastedRow()
    {
        QFETCH(QString, by);
        QTemporaryDir home;
        QString error;
        QVERIFY2(m_site->prepareHome(home.path(), &error), qPrintable(error));
        const QString location = home.filePath(QStringLiteral("Pasted"));
        QVERIFY(QDir().mkpath(location));
        const QString link = m_site->pages().watchUrl(firstSong().id);
        const QString script = QStringList { QStringLiteral("paste"), link, location, by }.join(QLatin1Char('|'));
        const Run run = runProgram(home.path(), script, [&](QProcess &child, const QByteArray &output) {
            if (by != QLatin1String("SIGTERM") || !output.contains("pasted "))
                return false;
            child.terminate();
            return true;
        });
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains("held\n"), qPrintable(run.output.right(600)));
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
        const int fileId = run.value("pasted").toInt();
        QVERIFY2(fileId > 0, qPrintable(run.output.right(600)));

        const Run again = runProgram(home.path(), QStringLiteral("resume"));
        QVERIFY2(again.ended && again.output.contains("settled"), qPrintable(again.output.right(600)));
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(sourcesOfRow(home.path(), fileId), QStringList { link });
    }

    // Another program holds the database while a link is pasted and downloaded and a setting is changed: the window
    // answers each within a frame pair or so (the file was waited for 10 s at each step), and the next start has
    // the row and the setting.
    void heldDatabaseNeverFreezesTheWindow()
    {
        QTemporaryDir home;
        QString error;
        QVERIFY2(m_site->prepareHome(home.path(), &error), qPrintable(error));
        const QString location = home.filePath(QStringLiteral("Pasted"));
        QVERIFY(QDir().mkpath(location));
        const QString link = m_site->pages().watchUrl(firstSong().id);
        const Run run = runProgram(home.path(), QStringList { QStringLiteral("frozen"), link, location }.join('|'));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains("held\n"), qPrintable(run.output.right(600)));
        qInfo() << "the GUI thread's longest stall:" << run.value("stall") << "ms";
        QVERIFY2(run.value("stall").toInt() < kStallBoundMs, qPrintable(run.output.right(600)));
        QCOMPARE(run.value("setting"), QByteArray("off"));
        const int fileId = run.value("pasted").toInt();
        QVERIFY2(fileId > 0, qPrintable(run.output.right(600)));

        const Run again = runProgram(home.path(), QStringLiteral("resume"));
        QVERIFY2(again.ended && again.output.contains("settled"), qPrintable(again.output.right(600)));
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(sourcesOfRow(home.path(), fileId), QStringList { link });
        QCOMPARE(columnOf(home.path(), QStringLiteral("SELECT value FROM config WHERE param = ?"),
                          QStringLiteral("skip_downloaded_new")),
                 QStringList { QStringLiteral("noSkip") });
    }

    // The database held by another program while nothing is queued: the quit has nothing to wait for and ends at
    // once; what the window writes as it closes waits no longer than the quit's bound.
    void quitWithDatabaseHeldAndNothingQueued_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("tray exit") << QStringLiteral("tray");
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    }

    void quitWithDatabaseHeldAndNothingQueued()
    {
        QFETCH(QString, by);
        QTemporaryDir home;
        QString error;
        QVERIFY2(m_site->prepareHome(home.path(), &error), qPrintable(error));
        const Run run = runProgram(home.path(), QStringLiteral("held|") + by, [&](QProcess &child, const QByteArray &output) {
            if (by != QLatin1String("SIGTERM") || !output.contains("held\n"))
                return false;
            child.terminate();
            return true;
        });
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains("held\n"), qPrintable(run.output.right(600)));
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
    }

    void quitDuringLongBulkRequest()
    {
        const Run run = runScript(QStringLiteral("bulk|%1|%2").arg(m_harness.url("/song.html"), m_harness.location()));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
    }

    void quitMidSong()
    {
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("long.mp3"),
                                          { "-f", "lavfi", "-i", "sine=f=330:duration=30", "-c:a", "libmp3lame" }));
        m_harness.server().route(
            "/long.mp3",
            TestHttpServer::Response::text(m_harness.mediaBytes("long.mp3")).withHeader("Content-Type", "audio/mpeg"));
        const LibraryItemPtr song = m_harness.insertItem(QStringLiteral("Long song"), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url("/long.mp3"));
        DataManage::instance()->startDownload(song);
        QVERIFY(m_harness.waitArchived(song));
        Database::instance()->flushPendingInserts();

        const Run run = runScript(QStringLiteral("play|%1").arg(song->fileId));
        QVERIFY2(run.output.contains("playing"), qPrintable(run.output.right(600)));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
    }

private:
    struct Run
    {
        bool ended = false;
        int exitCode = -1;
        qint64 quitMs = -1;
        QByteArray output;

        QByteArray value(const QByteArray &key) const
        {
            for (const QByteArray &line : output.split('\n')) {
                if (line.startsWith(key + ' '))
                    return line.mid(key.size() + 1).trimmed();
            }
            return {};
        }
    };

    // The script run in a home the demo site prepared; `stop` may end the child from outside (a signal) once its
    // output asks for it, and returns true when it did.
    using Stop = std::function<bool(QProcess &child, const QByteArray &output)>;
    Run runProgram(const QString &home, const QString &script, const Stop &stop = {})
    {
        return runScript(script, m_site->childEnvironment(home), home, kRunBoundMs, stop);
    }

    // Runs the program with the script until it ends; the time from its "quitting" to its end.
    Run runScript(const QString &script)
    {
        QProcessEnvironment environment = m_harness.home().environment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("GRABHIVE_TEST_LOOPBACK"), QStringLiteral("1"));
        return runScript(script, environment, m_harness.home().path(), kStartTimeoutMs + kQuitBoundMs, {});
    }

    Run runScript(const QString &script, QProcessEnvironment environment, const QString &folder, int boundMs,
                  const Stop &stop)
    {
        environment.insert(QString::fromLatin1(kScriptVariable), script);
        ChildProgram child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.startProgram(m_programPath, { QString::fromLatin1(kRunProgramSwitch) });
        Run run;
        QElapsedTimer sinceQuit;
        QElapsedTimer total;
        total.start();
        while (total.elapsed() < boundMs) {
            if (child.waitForFinished(50)) {
                run.ended = true;
                break;
            }
            run.output += child.readAllStandardOutput();
            if (!sinceQuit.isValid() && stop && stop(child, run.output))
                sinceQuit.start();
            if (!sinceQuit.isValid() && run.output.contains("quitting"))
                sinceQuit.start();
            if (sinceQuit.isValid() && sinceQuit.elapsed() > 2 * kQuitBoundMs)
                break;
        }
        run.output += child.readAllStandardOutput();
        if (!run.ended) {
            child.killGroup();
            return run;
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.quitMs = sinceQuit.isValid() ? sinceQuit.elapsed() : -1;
        qInfo() << "the quit took" << run.quitMs << "ms";
        return run;
    }

    static const DemoItem &firstSong()
    {
        const QList<DemoItem> &songs = DemoCatalog::items();
        return *std::find_if(songs.begin(), songs.end(), [](const DemoItem &item) {
            return item.kind == DemoItem::Kind::Music && item.delivery == DemoItem::Delivery::Whole;
        });
    }

    static QVector<int> rowsTitled(const QString &prefix)
    {
        QVector<int> ids;
        for (const LibraryItemPtr &row : Database::instance()->libraryItemsBySql(
                 Database::libraryItemQuery() + QStringLiteral(" AND lib.title LIKE ?"), { prefix + "%" }))
            ids << row->fileId;
        return ids;
    }

    ManagerHarness m_harness;
    std::unique_ptr<DemoSite> m_site;
    QTemporaryDir m_program;
    QString m_programPath;
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kRunProgramSwitch) == 0) {
        qAddPreRoutine(QuitScript::install);
        return runProgram(argc, argv);
    }
    // A pasted list's downloads, quit and restart on a busy machine take longer than Qt Test's five minutes.
    qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    QCoreApplication app(argc, argv);
    TestProgramQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programquit.moc"
