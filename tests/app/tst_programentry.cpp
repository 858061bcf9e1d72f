// Starts the real program as a user would, under an X server, and watches its window from outside.

#include "data/databaseschema.h"
#include "data/pendingwritejournal.h"
#include "databaseholder.h"
#include "program/programentry.h"
#include "nofileoverride.h"
#include "programcopy.h"

#include "testhome.h"
#include "testhttpserver.h"
#include "testprobes.h"
#include "patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/tunebrook");
// Generous: the whole suite runs in parallel and start-up loads the engine and its helpers.
constexpr int kStartTimeoutMs = 60000;
// What a quit may take whatever the network does.
constexpr int kQuitBoundMs = 10000;
// What a library file another program holds may add to the start, on a loaded machine: the opening waited 10 s.
constexpr int kHeldStartSlackMs = 3000;

// Answers the first modal message box of the program in this process, reporting what it said.
void answerMessageBoxes()
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The picture before the line: the test ends this program as soon as it reads the line.
        const QString picture = qEnvironmentVariable("TUNEBROOK_TEST_BOX_PICTURE");
        if (!picture.isEmpty())
            box->grab().save(picture);
        tellTest("box|" + box->windowTitle().toUtf8() + '|' + box->text().toUtf8());
        box->button(QMessageBox::Ok)->click();
        poll->deleteLater();
    });
    poll->start(50);
}

// Once the window shows, the shared worker pool is kept busy for this many milliseconds (one thread, one sleeper),
// so that a quit then takes that long to settle.
const char kBusyPoolVariable[] = "TUNEBROOK_TEST_BUSY_POOL_MS";

void keepPoolBusyOnceTheWindowShows()
{
    const int busyMs = qEnvironmentVariableIntValue(kBusyPoolVariable);
    if (busyMs <= 0)
        return;
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, busyMs] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (std::none_of(windows.cbegin(), windows.cend(),
                         [](const QWidget *each) { return each->inherits("MainWindow") && each->isVisible(); }))
            return;
        poll->deleteLater();
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(1);
        pool->start([busyMs] { QThread::msleep(static_cast<unsigned long>(busyMs)); });
        tellTest("pool busy");
    });
    poll->start(100);
}

// Once this file exists (and the window shows), Browse is clicked as a user clicks it.
const char kBrowseGoVariable[] = "TUNEBROOK_TEST_BROWSE_GO";

void openBrowseOnRequest()
{
    const QString goFile = qEnvironmentVariable(kBrowseGoVariable);
    if (goFile.isEmpty())
        return;
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, goFile] {
        if (!QFileInfo::exists(goFile))
            return;
        const QWidgetList widgets = QApplication::allWidgets();
        const auto browse = std::find_if(widgets.cbegin(), widgets.cend(), [](const QWidget *each) {
            return each->objectName() == QLatin1String("mid_sitesbtn") && each->isVisible();
        });
        if (browse == widgets.cend())
            return;
        poll->deleteLater();
        qobject_cast<QAbstractButton *>(*browse)->click();
        tellTest("browse opened");
    });
    poll->start(100);
}

// Where the program keeps its library under a home's data folder.
QString libraryFolder(const TestHome &home)
{
    return home.appDataDir() + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b");
}

// A setting as the running program stored it, read through a connection of this process.
QString storedSetting(const TestHome &home, const QString &key)
{
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        database.setDatabaseName(libraryFolder(home) + QStringLiteral("/.hive.db"));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(DatabaseSchema::configValueSql());
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}

// The lines the program logged for its start-up steps, in order.
QStringList startSteps(const QByteArray &log)
{
    QStringList steps;
    for (const QByteArray &line : log.split('\n')) {
        const int at = line.indexOf("[start] ");
        if (at >= 0)
            steps << QString::fromUtf8(line.mid(at + 8)).trimmed();
    }
    return steps;
}

// The values the program logged as it wrote the web cache flag, in order.
QStringList loggedCacheFlags(const QByteArray &log)
{
    QStringList values;
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains("key: \"cache/clear_web_cache_flag\""))
            values << QString::fromUtf8(line).section(QLatin1Char('"'), -2, -2);
    }
    return values;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database of this program with its tables and first rows, or (`foreign`) one of another program.
QByteArray databaseBytes(const QString &folder, bool foreign)
{
    const QString path = folder + QStringLiteral("/made.db");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("made"));
        database.setDatabaseName(path);
        if (database.open()) {
            if (foreign)
                QSqlQuery(database).exec(QStringLiteral("CREATE TABLE notes(id INTEGER, text TEXT)"));
            else
                DatabaseSchema(database).createNewFile(folder);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("made"));
    const QByteArray bytes = bytesOf(path);
    QFile::remove(path);
    return bytes;
}

// One queued row, as a quit with the library held keeps it.
QByteArray journalBytes(const QString &folder)
{
    PendingLibraryRow row;
    row.title = QStringLiteral("kept");
    row.insert_time = 7;
    const PendingWriteJournal journal(folder + QStringLiteral("/made.db"));
    journal.save({ row }, {});
    const QByteArray bytes = bytesOf(journal.path());
    journal.remove();
    return bytes;
}

QByteArray playerStateBytes(qint32 fill)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < 5; ++i)
        stream << fill;
    return bytes;
}

// A file of ours that a start reads: where it lies under the data folder, what it holds when sound, and what it
// holds when it belongs to something else or claims more than it has.
struct StartFile
{
    QString path;
    QByteArray sound;
    QByteArray foreign;
    QByteArray huge;
};

QVector<StartFile> startFiles(const QString &scratch)
{
    const QString library = QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/.hive.db");
    const QByteArray deepArray(200000, '[');
    QByteArray hugeJournal;
    {
        QDataStream stream(&hugeJournal, QIODevice::WriteOnly);
        stream << quint32(0x54425131) << quint32(0x10000000);
    }
    QByteArray foreignJournal = journalBytes(scratch);
    foreignJournal.replace(0, 4, "SQLi");
    QByteArray hugeLibrary = databaseBytes(scratch, false);
    hugeLibrary.append(QByteArray(16 * 1024 * 1024, '\0'));
    return {
        { library, databaseBytes(scratch, false), databaseBytes(scratch, true), hugeLibrary },
        { library + QStringLiteral("-queued"), journalBytes(scratch), foreignJournal, hugeJournal },
        { QStringLiteral("storage/.lan"), "de", "Klingon\n", QByteArray(8 * 1024 * 1024, 'x') },
        { QStringLiteral("storage/curnMusic.data"), playerStateBytes(1), playerStateBytes(-1),
          QByteArray(8 * 1024 * 1024, '\x7f') },
        { QStringLiteral(".hive/version3.json"), R"({"pellmark3-3.13":{"url":"file:///x?v=2026.01.01"}})",
          R"(["pellmark3-3.13"])", deepArray },
        { QStringLiteral(".hive/login-rules.json"),
          R"([{"domain":"example.com","signin":"https://example.com/in","cookies":["sid"]}])",
          R"({"domain":["example.com"]})", deepArray },
        { QStringLiteral(".hive/search-sources.json"), R"({"jamendo_client_id":"abc"})", R"([{"x":1}])", deepArray },
        { QStringLiteral(".hive/results/history.txt"), R"(["one","two"])", R"({"one":"two"})", deepArray },
        { QStringLiteral(".hive/ytdlp-update-state.json"), R"({"checked":"2026-01-01"})", R"([1,2])", deepArray },
        { QStringLiteral("page-downloads.json"),
          QStringLiteral(R"([{"path":"%1/gone.zip","madeFile":true}])").arg(scratch).toUtf8(), R"({"path":"/"})",
          deepArray },
    };
}

// Lays the file at its place in the given form; a link points at a sound copy outside the data folder.
bool plantStartFile(const StartFile &file, const QString &dataFolder, const QString &form, const QString &elsewhere)
{
    const QString path = dataFolder + file.path;
    if (form == QLatin1String("folder"))
        return QDir().mkpath(path + QStringLiteral("/inside"));
    if (form == QLatin1String("pipe"))
        return QDir().mkpath(QFileInfo(path).path()) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (form == QLatin1String("link")) {
        const QString target = elsewhere + QLatin1Char('/') + QFileInfo(path).fileName();
        return writeBytes(target, file.sound) && QDir().mkpath(QFileInfo(path).path()) && QFile::link(target, path);
    }
    QByteArray bytes = file.sound;
    if (form == QLatin1String("empty"))
        bytes.clear();
    else if (form == QLatin1String("cut short"))
        bytes.truncate(bytes.size() / 2);
    else if (form == QLatin1String("huge"))
        bytes = file.huge;
    else if (form == QLatin1String("random bytes"))
        bytes = noiseBytes(4096, 11);
    else if (form == QLatin1String("another program's"))
        bytes = file.foreign;
    return writeBytes(path, bytes)
        && (form != QLatin1String("unreadable") || QFile::setPermissions(path, QFileDevice::WriteOwner));
}

bool waitForWindow(const QProcessEnvironment &environment, bool viewable, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (programWindowViewable(environment) == viewable)
            return true;
        QTest::qSleep(100);
    }
    return false;
}

} // namespace

class TestProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_environment = m_home->environment();
        m_environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }

    void cleanup()
    {
        for (QProcess *process : qAsConst(m_running)) {
            process->kill();
            process->waitForFinished(kStartTimeoutMs);
            delete process;
        }
        m_running.clear();
        m_home.reset();
    }

    void missingBundleReportsAndEnds()
    {
        // This test program's folder holds no resource bundle.
        QProcess child;
        child.setProcessEnvironment(m_environment);
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kRunProgramSwitch) });
        QVERIFY(child.waitForFinished(kStartTimeoutMs));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 255);
        QVERIFY2(child.readAllStandardOutput().contains("box|Error|Something lost, please reinstall software."),
                 "the error box was not shown");
    }

    void missingEngineReportsAndEnds()
    {
        // A program folder with the bundle but without the engine; the engine in the current folder is not used.
        QTemporaryDir programFolder;
        QTemporaryDir workFolder;
        const QString program = programFolder.filePath(QStringLiteral("tunebrook-entry"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::copy(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc"),
                            programFolder.filePath(QStringLiteral("hiveskin.rcc"))));
        QVERIFY(QFile::copy(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"),
                            workFolder.filePath(QStringLiteral("libgrabhiveutil.so"))));

        QProcess child;
        child.setProcessEnvironment(m_environment);
        child.setWorkingDirectory(workFolder.path());
        child.start(program, { QString::fromLatin1(kRunProgramSwitch) });
        QVERIFY(child.waitForFinished(kStartTimeoutMs));
        QCOMPARE(child.exitCode(), 255);
        const QByteArray expected = "box|Error|The download engine could not be loaded from "
            + programFolder.filePath(QStringLiteral("libgrabhiveutil.so")).toUtf8();
        QVERIFY2(child.readAllStandardOutput().contains(expected), "the engine error box was not shown");
    }

    void damagedLibraryIsReportedOnce()
    {
        // The program's own name, so that it finds its data where the real one does.
        QTemporaryDir programFolder;
        const QString program = copyAsProgram(programFolder.path());
        QVERIFY(!program.isEmpty());
        const QString folder = libraryFolder(*m_home);
        QVERIFY(QDir().mkpath(folder));
        QFile damaged(folder + QStringLiteral("/.hive.db"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QVERIFY(damaged.write(QByteArray(8192, 'x')) == 8192);
        damaged.close();
        QTemporaryDir pictures;
        m_environment.insert(QStringLiteral("TUNEBROOK_TEST_BOX_PICTURE"),
                             pictures.filePath(QStringLiteral("box.png")));

        const QString said = runUntilBox(program, true);
        QVERIFY2(said.startsWith(QStringLiteral("box|Tunebrook|Your library was damaged")), qPrintable(said));
        const QStringList copies
            = QDir(folder).entryList({ QStringLiteral(".hive.db.damaged-*") }, QDir::Hidden | QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(said.contains(copies.first()), qPrintable(said));
        QVERIFY(QFileInfo(pictures.filePath(QStringLiteral("box.png"))).size() > 0);

        const QString again = runUntilBox(program, false);
        QVERIFY2(again.isEmpty(), qPrintable(QStringLiteral("the fresh library must not be reported again: ") + again));
    }

    // Whatever lies at the names of the files a start reads (the library, its queued rows, the language, the
    // player's last track, the engine's version, login rules, search settings, history and update state, the page
    // downloads' names), the start goes on to its window without waiting on any of them; the queued rows that are
    // not whole are set aside under a name the log gives.
    void damagedFilesDoNotStopTheStart_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : { "empty", "cut short", "huge", "random bytes", "another program's", "folder", "pipe",
                                  "link", "unreadable" })
            QTest::newRow(form) << QString::fromLatin1(form);
    }

    void damagedFilesDoNotStopTheStart()
    {
        QFETCH(QString, form);
        QTemporaryDir programFolder;
        const QString program = copyAsProgram(programFolder.path());
        QVERIFY(!program.isEmpty());
        QTemporaryDir elsewhere;
        const QString dataFolder = m_home->appDataDir() + QLatin1Char('/');
        for (const StartFile &file : startFiles(elsewhere.path()))
            QVERIFY2(plantStartFile(file, dataFolder, form, elsewhere.path()), qPrintable(file.path));

        // Unreadable to the administrator too, as to any user.
        const QStringList command = form == QLatin1String("unreadable")
            ? NoFileOverride::commandLine(program, { QString::fromLatin1(kRunProgramSwitch) })
            : QStringList { program, QString::fromLatin1(kRunProgramSwitch) };
        QProcess *child = start(command.mid(1), QString(), command.first());
        if (!waitForWindow(m_environment, true, kStartTimeoutMs)) {
            const bool ended = child->waitForFinished(1000);
            QFAIL(qPrintable(QStringLiteral("no window; the program %1\n")
                                 .arg(ended ? QStringLiteral("ended") : QStringLiteral("still runs"))
                             + QString::fromUtf8(child->readAllStandardError().right(3000))));
        }
        QByteArray log = child->readAllStandardError();
        TRY_COMPARE_AND_HOLD(child->state(), QProcess::Running, 1000);

        const QString journal = libraryFolder(*m_home) + QStringLiteral("/.hive.db-queued");
        QVERIFY(!QFileInfo(journal).isSymLink() && !QFileInfo(journal).isDir());
        const QStringList copies = QDir(libraryFolder(*m_home))
                                       .entryList({ QStringLiteral(".hive.db-queued.damaged-*") },
                                                  QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(copies.size(), 1);
        log += child->readAllStandardError();
        QVERIFY2(log.contains(copies.first().toUtf8()), log.right(3000).constData());
    }

    // The record of page downloads an earlier version wrote keeps no stamps, so it cannot show that a file at its
    // names is its own: the start removes neither the user's empty file nor the part beside another name, sets the
    // record aside, and its log says it removed nothing and what it left.
    void startKeepsWhatAnUnstampedRecordNames()
    {
        const QString downloads = m_environment.value(QStringLiteral("HOME")) + QStringLiteral("/Downloads/tunebrook/");
        const QString mine = downloads + QStringLiteral("mine.txt");
        const QString part = downloads + QStringLiteral("song.zip.download");
        QVERIFY(writeBytes(mine, QByteArray()) && writeBytes(part, "0123456789"));
        const QString record = m_home->appDataDir() + QStringLiteral("/page-downloads.json");
        QVERIFY(writeBytes(record,
                           QStringLiteral(R"([{"path":"%1","madeFile":true},{"path":"%2","madeFile":true}])")
                               .arg(mine, downloads + QStringLiteral("song.zip"))
                               .toUtf8()));
        QProcess *child = start({});
        QVERIFY2(waitForWindow(m_environment, true, kStartTimeoutMs), "no window");
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += child->readAllStandardError()).contains("The record of page downloads"),
                                 kStartTimeoutMs);
        QVERIFY(QFileInfo::exists(record + QStringLiteral(".damaged")));
        QVERIFY(QFileInfo(mine).isFile());
        QCOMPARE(QFileInfo(mine).size(), qint64(0));
        QCOMPARE(bytesOf(part), QByteArray("0123456789"));
        const QString said = QString::fromUtf8(log);
        QVERIFY2(said.contains(QLatin1String("removed nothing")), qPrintable(said.right(3000)));
        QVERIFY2(said.contains(QStringLiteral("left %1, %2").arg(mine, part)), qPrintable(said.right(3000)));
        QVERIFY2(!said.contains(QLatin1String("was left alone")), qPrintable(said.right(3000)));
    }

    // Another program holds the library file as the program starts (a backup, a viewer of the file): the window
    // comes about as soon as with the file free (the opening waited the 10 s busy bound for it), and the program
    // runs on.
    void startWithTheLibraryHeldShowsTheWindowAtOnce()
    {
        const qint64 freeMs = timedStart();
        QVERIFY2(freeMs >= 0, "no window with the library free");
        m_running.last()->terminate();
        QVERIFY(m_running.last()->waitForFinished(kStartTimeoutMs));
        QVERIFY(waitForWindow(m_environment, false, kStartTimeoutMs));
        DatabaseHolder holder(libraryFolder(*m_home) + QStringLiteral("/.hive.db"));
        QVERIFY(holder.isHolding());
        const qint64 heldMs = timedStart();
        qInfo() << "window after" << freeMs << "ms with the library free," << heldMs << "ms with it held";
        QVERIFY2(heldMs >= 0, "no window with the library held");
        QVERIFY2(heldMs < freeMs + kHeldStartSlackMs, qPrintable(QStringLiteral("%1 ms held").arg(heldMs)));
        TRY_COMPARE_AND_HOLD(m_running.last()->state(), QProcess::Running, 1000);
    }

    void secondStartWakesHiddenFirstInstance()
    {
        QProcess *first = start({ QStringLiteral("-m") });
        const QString lockFile = m_home->runtimeDir() + QStringLiteral("/Tunebrook.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), kStartTimeoutMs);
        TRY_COMPARE_AND_HOLD(first->state(), QProcess::Running, 500);
        QVERIFY2(!programWindowViewable(m_environment), "-m must start hidden");

        QProcess second;
        second.setProcessEnvironment(m_environment);
        second.start(kProgram, {});
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
        QCOMPARE(second.exitCode(), 255);
        QVERIFY2(waitForWindow(m_environment, true, kStartTimeoutMs), "the first instance did not show its window");
        QCOMPARE(first->state(), QProcess::Running);
    }

    // The services start in their order, the engine gets its data folder and the program folder in one text, and
    // the window comes while the IP service never answers. A start into the tray resets the web cache flag before
    // the main window, which sets it, exists.
    void startUpSteps_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("cacheFlagWrites");
        QTest::newRow("plain") << QStringList() << QStringList { "1" };
        QTest::newRow("into the tray") << QStringList { QStringLiteral("-m") } << QStringList { "0", "1" };
    }

    void startUpSteps()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, cacheFlagWrites);
        TestHttpServer ipService;
        TestHttpServer::Response stall;
        stall.stall = true;
        ipService.route("/json", stall);
        m_environment.insert(QStringLiteral("TUNEBROOK_IP_ORIGIN"), ipService.baseUrl());
        QProcess *program = start(arguments);
        const QString lockFile = m_home->runtimeDir() + QStringLiteral("/Tunebrook.lock");
        if (arguments.isEmpty())
            QVERIFY2(waitForWindow(m_environment, true, kStartTimeoutMs), "no window while the IP service stalls");
        else
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), kStartTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedSetting(*m_home, QStringLiteral("cache/clear_web_cache_flag")),
                                  cacheFlagWrites.last(), kStartTimeoutMs);
        QVERIFY(ipService.hitCount("/json") <= 1);

        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += program->readAllStandardError()).contains("[start] network probe")
                                     && loggedCacheFlags(log).size() >= cacheFlagWrites.size(),
                                 kStartTimeoutMs);
        QCOMPARE(loggedCacheFlags(log), cacheFlagWrites);
        const QStringList steps = startSteps(log);
        QStringList names;
        for (const QString &step : steps)
            names << step.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(names, QStringList({ "style", "fonts", "storage", "engine", "bridge", "language", "account",
                                      "analytics", "location", "network" }));
        const QString engineText = steps.at(3).mid(QStringLiteral("engine ").size());
        QCOMPARE(engineText.count(QLatin1Char('"')), 1);
        QCOMPARE(engineText.section(QLatin1Char('"'), 0, 0), m_home->appDataDir() + QLatin1Char('/'));
        QCOMPARE(engineText.section(QLatin1Char('"'), 1), QStringLiteral(TUNEBROOK_PROGRAM_DIR "/python3.zip"));
    }

    // The browser's helper processes come with the first web page: none while the window shows a home page whose
    // content server does not answer, some once Browse is open.
    void browserHelpersWaitForBrowse()
    {
        QTemporaryDir folder;
        const QString program = copyAsProgram(folder.path());
        QVERIFY(!program.isEmpty());
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const QString contentOrigin = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("TUNEBROOK_WEB_ORIGIN"), contentOrigin);
        const QString goFile = m_home->path() + QStringLiteral("/browse.go");
        environment.insert(QString::fromLatin1(kBrowseGoVariable), goFile);
        QProcess *running = start({ QString::fromLatin1(kRunProgramSwitch) }, QString(), program, environment);
        QVERIFY(waitForWindow(environment, true, kStartTimeoutMs));
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += running->readAllStandardError()).contains("home content could not be loaded"),
                                 kStartTimeoutMs);
        TRY_COMPARE_AND_HOLD(browserHelperCount(running->processId()), 0, 1000);

        QFile(goFile).open(QIODevice::WriteOnly);
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += running->readAllStandardOutput()).contains("browse opened"),
                                 kStartTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(browserHelperCount(running->processId()) > 0, kStartTimeoutMs);
    }

    void killedInstanceDoesNotBlockTheNext()
    {
        QProcess *first = start({});
        QVERIFY(waitForWindow(m_environment, true, kStartTimeoutMs));
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(kStartTimeoutMs));
        QVERIFY(waitForWindow(m_environment, false, kStartTimeoutMs));

        QProcess *next = start({});
        QVERIFY2(waitForWindow(m_environment, true, kStartTimeoutMs), "a start after a killed instance must run");
        QCOMPARE(next->state(), QProcess::Running);
    }

    void quitSignalsEndThroughTheQuitRoutine_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void quitSignalsEndThroughTheQuitRoutine()
    {
        QFETCH(int, signalNumber);
        QProcess *program = start({});
        QVERIFY(waitForWindow(m_environment, true, kStartTimeoutMs));
        ::kill(pid_t(program->processId()), signalNumber);
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(program->readAllStandardError().contains("quitting on signal"));
    }

    // An IP service that accepts and never answers, or drips its answer: the quit still ends within a few seconds,
    // and a start made while the old instance ends waits for it and then runs.
    void quitWithASilentServiceThenStartAgain_data()
    {
        QTest::addColumn<bool>("drip");
        QTest::newRow("never answers") << false;
        QTest::newRow("drips") << true;
    }

    void quitWithASilentServiceThenStartAgain()
    {
        QFETCH(bool, drip);
        TestHttpServer ipService;
        TestHttpServer::Response silent;
        silent.stall = !drip;
        silent.patternSize = 1024 * 1024;
        silent.bytesPerSecond = 50;
        ipService.route("/json", silent);
        m_environment.insert(QStringLiteral("TUNEBROOK_IP_ORIGIN"), ipService.baseUrl());
        QProcess *first = start({});
        QVERIFY(waitForWindow(m_environment, true, kStartTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(ipService.hitCount("/json"), 1, 10000);
        QTest::qWait(1000);

        QElapsedTimer sinceQuit;
        sinceQuit.start();
        ::kill(pid_t(first->processId()), SIGTERM);
        QProcess *next = start({});
        QVERIFY2(first->waitForFinished(kQuitBoundMs), "the quit waits for the silent service");
        QVERIFY2(sinceQuit.elapsed() < kQuitBoundMs, qPrintable(QString::number(sinceQuit.elapsed())));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY2(waitForWindow(m_environment, true, kStartTimeoutMs),
                 qPrintable(QStringLiteral("no window from the next start; it %1")
                                .arg(next->state() == QProcess::Running ? QStringLiteral("still runs")
                                                                        : QStringLiteral("ended"))));
        QCOMPARE(next->state(), QProcess::Running);
    }

    // A quit that takes a while to settle (the shared worker pool is busy) must not answer a second start as if it
    // were still running: the second start waits for it to go and then runs.
    void secondStartDuringASlowQuitWaitsAndStarts()
    {
        QTemporaryDir programFolder;
        const QString program = copyAsProgram(programFolder.path());
        QVERIFY(!program.isEmpty());
        QProcessEnvironment busy = m_environment;
        busy.insert(QLatin1String(kBusyPoolVariable), QStringLiteral("4000"));
        QProcess *first = start({ QString::fromLatin1(kRunProgramSwitch) }, QString(), program, busy);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += first->readAllStandardOutput()).contains("pool busy"), kStartTimeoutMs);

        QElapsedTimer sinceQuit;
        sinceQuit.start();
        ::kill(pid_t(first->processId()), SIGTERM);
        QTest::qWait(700); // the quit is settling: the old window's timer still runs
        QProcess *next = start({ QString::fromLatin1(kRunProgramSwitch) }, QString(), program);
        QVERIFY2(first->waitForFinished(kQuitBoundMs), "the quit did not end");
        QCOMPARE(first->exitCode(), 0);
        QVERIFY2(sinceQuit.elapsed() < kQuitBoundMs, qPrintable(QString::number(sinceQuit.elapsed())));
        const bool shown = waitForWindow(m_environment, true, kStartTimeoutMs);
        // Waited for, not asked: the state of a process is only updated by events.
        const bool ended = next->waitForFinished(200);
        QVERIFY2(shown && !ended,
                 qPrintable(QStringLiteral("the next start %1")
                                .arg(ended ? QStringLiteral("ended with %1").arg(next->exitCode())
                                           : QStringLiteral("runs without a window"))));
    }

    void startsWithoutOpenGl_data()
    {
        QTest::addColumn<bool>("offscreen");
        // Without a display the offscreen platform has no GLX to offer.
        QTest::newRow("offscreen platform") << true;
        // The test's X server has GLX but no direct rendering: its OpenGL is a software rasteriser.
        QTest::newRow("display without direct rendering") << false;
    }

    // Without OpenGL, or with only a software one, the program draws in software, says so, and keeps running.
    void startsWithoutOpenGl()
    {
        QFETCH(bool, offscreen);
        if (offscreen) {
            m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            m_environment.remove(QStringLiteral("DISPLAY"));
        }
        QProcess *program = start({});
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += program->readAllStandardError()).contains("[start] network probe"),
                                 kStartTimeoutMs);
        QVERIFY2(log.contains("[rendering] software"), log.constData());
        QCOMPARE(log.contains("no direct rendering"), !offscreen);
        TRY_COMPARE_AND_HOLD(program->state(), QProcess::Running, 5000);
    }

    void crashWritesDumpAndMessage()
    {
        QTemporaryDir workFolder;
        QProcess *program = start({}, workFolder.path());
        QVERIFY(waitForWindow(m_environment, true, kStartTimeoutMs));
        ::kill(pid_t(program->processId()), SIGSEGV);
        QVERIFY(program->waitForFinished(kStartTimeoutMs));
        QCOMPARE(program->exitStatus(), QProcess::CrashExit);

        const QString errors = QString::fromLocal8Bit(program->readAllStandardError());
        const QRegularExpression message(
            QStringLiteral("I'm so sorry, but the program crashed.\r\ndump file : (.*/\\d{8}_\\d{6}\\.dmp)"));
        const QRegularExpressionMatch match = message.match(errors);
        QVERIFY2(match.hasMatch(), qPrintable(errors.right(400)));
        const QString dump = match.captured(1);
        // In the program's data folder, whatever folder it was started from.
        const QString dataFolder = m_environment.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/tunebrook");
        QCOMPARE(QFileInfo(dump).canonicalPath(), QDir(dataFolder).canonicalPath());
        QVERIFY(QDir(workFolder.path()).isEmpty());
        QFile file(dump);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.startsWith("signal 11 (SEGV)"));
        QVERIFY(content.contains("backtrace:"));
    }

private:
    // Runs the program in this test's box-answering mode until its window is up and, when one is expected, its
    // box was answered; the first box it showed, if any.
    QString runUntilBox(const QString &program, bool boxExpected)
    {
        QProcess *child = new QProcess;
        m_running.append(child);
        child->setProcessEnvironment(m_environment);
        child->setWorkingDirectory(m_home->path());
        child->start(program, { QString::fromLatin1(kRunProgramSwitch) });
        if (!waitForWindow(m_environment, true, kStartTimeoutMs)) {
            const bool ended = child->state() == QProcess::NotRunning;
            return QStringLiteral("no window; the program %1")
                .arg(ended ? QStringLiteral("ended with %1").arg(child->exitCode()) : QStringLiteral("still runs"));
        }
        // A box comes in its own time on a loaded machine; only its absence is judged after a fixed while.
        QByteArray output;
        const auto boxSeen = [&] { return (output += child->readAllStandardOutput()).contains("box|"); };
        if (!boxExpected)
            QTest::qWait(1000);
        else if (!QTest::qWaitFor(boxSeen, kStartTimeoutMs))
            return QStringLiteral("no box");
        output += child->readAllStandardOutput();
        // The next start must not meet this one: a killed program on a loaded machine can take seconds to go.
        child->kill();
        if (!child->waitForFinished(kStartTimeoutMs))
            return QStringLiteral("still running after kill");
        const int box = output.indexOf("box|");
        return box < 0 ? QString() : QString::fromUtf8(output.mid(box));
    }

    // Starts the program and waits for its window: the milliseconds to the window, -1 for none.
    qint64 timedStart()
    {
        QElapsedTimer took;
        took.start();
        start({});
        return waitForWindow(m_environment, true, kStartTimeoutMs) ? took.elapsed() : -1;
    }

    QProcess *start(const QStringList &arguments, const QString &workFolder = QString(),
                    const QString &program = kProgram, const QProcessEnvironment &environment = {})
    {
        auto *process = new QProcess;
        process->setProcessEnvironment(environment.isEmpty() ? m_environment : environment);
        process->setWorkingDirectory(workFolder.isEmpty() ? m_home->path() : workFolder);
        process->start(program, arguments);
        process->waitForStarted();
        m_running.append(process);
        return process;
    }

    std::unique_ptr<TestHome> m_home;
    QProcessEnvironment m_environment;
    QList<QProcess *> m_running;
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kRunProgramSwitch) == 0) {
        qAddPreRoutine(answerMessageBoxes);
        qAddPreRoutine(keepPoolBusyOnceTheWindowShows);
        qAddPreRoutine(openBrowseOnRequest);
        return runProgram(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestProgramEntry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programentry.moc"
