/*
 * Checks the free-space verdict, the machine facts, the autostart entry and the crash dump. The
 * program has two roles: main runs the Qt tests, or, started with the crash switch, installs the
 * crash handler and raises SIGABRT. The crash test starts its own executable in that second role,
 * then reads the child's standard error and compares the files on disk with what it had planted.
 * The space rows are judged through a volume source that the test sets and cleanup clears. The
 * autostart tests create a TestHome before they ask for a path, because the expected paths lie
 * below it.
 */
#include "platform/autostart.h"
#include "platform/crashhandler.h"
#include "platform/systeminfo.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>
#include <sys/stat.h>

namespace {

// Must come first on the command line, with the data folder second; main and the crash test share
// this constant.
const char kCrashChildSwitch[] = "--crash-child";

// The child's side: the crash handler installed with the data folder given (none when empty), then a crash.
int crashChild(const char *dataFolder)
{
    // The handler goes in before any folder is named, so an empty argument leaves it to find a
    // place for the dump by itself.
    installCrashHandler(true);
    if (*dataFolder)
        setCrashDumpFolder(QString::fromLocal8Bit(dataFolder));
    ::raise(SIGABRT);
    // Reached only if raise() returns. The process would then exit normally, and the parent's
    // check for CrashExit would fail.
    return 0;
}

// What a planted name holds: a link's target, or a file's bytes.
QString plantedState(const QString &path)
{
    // The link test comes first because opening a link would read its target. A dangling link is
    // still reported as a link, so its replacement by a file shows up as a changed state.
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    // The "file " prefix keeps an empty file apart from a missing or unreadable one, which gives
    // "nothing".
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QStringLiteral("file ") + QString::fromLatin1(file.readAll())
                                          : QStringLiteral("nothing");
}

} // namespace

class TestPlatform final : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after each data row. The source set by freeDiskSpace refers to that function's
    // locals, so it must not stay installed once the function has returned.
    void cleanup() { setVolumeSpaceSource({}); }

    // Room for the download and a reserve: the size when it is known, plus a tenth of the volume, at most 1 GiB.
    // A big disk with a small share but many gigabytes free has room; the share alone never warns.
    void freeDiskSpace_data()
    {
        QTest::addColumn<QString>("path");
        // The folder the volume source must be asked about, which is the parent of the path unless
        // the path is empty.
        QTest::addColumn<QString>("judgedFolder");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("needed"); // negative: the size is not known
        QTest::addColumn<bool>("enough");

        // The last part of the path is what would be created, so the question goes to "/media/my
        // disk/Music" and not to the path itself.
        const QString folder = QStringLiteral("/media/my disk/Music");
        const QString file = folder + QStringLiteral("/Tunebrook");
        const qint64 gib = qint64(1) << 30;
        // A tenth of this disk is 25.2 GB, far over 1 GiB, so the cap sets the reserve in the rows
        // that use it.
        const qint64 disk = qint64(252) * 1000 * 1000 * 1000;
        const qint64 free = qint64(23) * 1000 * 1000 * 1000; // 9.1 % of the disk
        // A small volume keeps a tenth of itself.
        QTest::newRow("small, exactly 10 %")
            << file << folder << true << qint64(1000) << qint64(100) << qint64(-1) << true;
        // The reserve is 10000 / 10 = 1000 bytes, and 999 are free.
        QTest::newRow("small, 9.99 %") << file << folder << true << qint64(10000) << qint64(999) << qint64(-1) << false;
        QTest::newRow("small, full") << file << folder << true << qint64(1000) << qint64(0) << qint64(-1) << false;
        QTest::newRow("small, one byte each") << file << folder << true << qint64(1) << qint64(1) << qint64(-1) << true;
        // The reserve of 100 plus 401 for the file makes 501, one byte more than the 500 free.
        QTest::newRow("small, room for the reserve but not the file")
            << file << folder << true << qint64(1000) << qint64(500) << qint64(401) << false;
        // A big one keeps 1 GiB, whatever share of it that is.
        QTest::newRow("23 GB free of 252 GB, size unknown")
            << file << folder << true << disk << free << qint64(-1) << true;
        // 20 GB plus the reserve of about 1.07 GB is about 21.07 GB, which fits into 23 GB.
        QTest::newRow("23 GB free, 20 GB download")
            << file << folder << true << disk << free << qint64(20) * 1000 * 1000 * 1000 << true;
        QTest::newRow("23 GB free, 30 GB download")
            << file << folder << true << disk << free << qint64(30) * 1000 * 1000 * 1000 << false;
        QTest::newRow("100 MB free, size unknown")
            << file << folder << true << disk << qint64(100) * 1000 * 1000 << qint64(-1) << false;
        QTest::newRow("reserve exactly, size unknown") << file << folder << true << disk << gib << qint64(-1) << true;
        QTest::newRow("a byte short of the reserve")
            << file << folder << true << disk << gib - 1 << qint64(-1) << false;
        // The two rows from here pin the limit: 5000 bytes plus 1 GiB passes at equality and fails
        // one byte below.
        QTest::newRow("size plus reserve exactly")
            << file << folder << true << disk << gib + 5000 << qint64(5000) << true;
        QTest::newRow("a byte short of size plus reserve")
            << file << folder << true << disk << gib + 4999 << qint64(5000) << false;
        QTest::newRow("a download of no bytes") << file << folder << true << disk << gib << qint64(0) << true;
        // Adding the reserve to this size would overflow qint64. A sum that wrapped to a negative
        // number would look like plenty of room, so the row expects false.
        QTest::newRow("a size past any disk")
            << file << folder << true << disk << free << std::numeric_limits<qint64>::max() << false;
        // Arithmetic that first multiplied this total would overflow; the reserve must still come
        // out as 1 GiB.
        QTest::newRow("the biggest volume")
            << file << folder << true << std::numeric_limits<qint64>::max() << gib << qint64(-1) << true;
        // 4 TiB in total and 32 GiB free: both numbers have 32 zero low bits, so cutting them to
        // 32 bits would leave 0.
        QTest::newRow("beyond 32 bits") << file << folder << true << (qint64(1) << 42) << (qint64(1) << 35)
                                        << qint64(-1) << true;
        // Nothing is free here, yet the answer is true: a volume that cannot be judged counts as
        // having room.
        QTest::newRow("invalid volume") << file << folder << false << qint64(1000) << qint64(0) << qint64(-1) << true;
        QTest::newRow("no total size") << file << folder << true << qint64(0) << qint64(0) << qint64(-1) << true;
        // An empty path is judged as the home folder itself, not its parent. The reserve is 10
        // bytes and 9 are free.
        QTest::newRow("empty path is home")
            << QString() << QDir::homePath() << true << qint64(100) << qint64(9) << qint64(-1) << false;
    }

    void freeDiskSpace()
    {
        QFETCH(QString, path);
        QFETCH(QString, judgedFolder);
        QFETCH(bool, valid);
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        QFETCH(qint64, needed);
        QFETCH(bool, enough);

        QStringList asked;
        // Stands in for the real volume and notes each folder it is asked about.
        setVolumeSpaceSource([&](const QString &folder) {
            asked << folder;
            return VolumeSpace { valid, total, available };
        });
        // The leading :: reaches the function under test; without it the name would mean this test
        // method.
        QCOMPARE(::freeDiskSpace(path, needed), enough);
        // Comparing the whole list also proves that the volume was asked exactly once.
        QCOMPARE(asked, QStringList { judgedFolder });
    }

    void freeDiskSpaceOfRealVolume()
    {
        // Unreadable places count as having room, so a missing folder never blocks a download.
        QVERIFY(::freeDiskSpace(QStringLiteral("/nonexistent-folder-for-test/x/y")));
        ::freeDiskSpace(QString()); // must not crash with the home folder
    }

    void machineFacts()
    {
        const MachineDescription machine = cpuGpuNames();
        QVERIFY(!machine.cpu.isEmpty());
        QVERIFY(!machine.gpu.isEmpty());
        // Digits, a point and exactly two decimals, such as "7.75 GB"; both ends are anchored, so
        // extra text fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d GB$")).match(machine.memory).hasMatch(),
                 qPrintable(machine.memory));
        // The text must end with a line feed and hold more than that line feed.
        QVERIFY(windowsVersionText().endsWith(QLatin1Char('\n')));
        QVERIFY(windowsVersionText().size() > 1);
        QVERIFY(windowsVersionName().isEmpty());
    }

    void execQuoting_data()
    {
        // The stored column is the text as it stands in the desktop file, where two layers of
        // escaping meet: the quoting of an Exec argument, then the escaping of backslashes in a
        // string value. The C++ literals add a third layer.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("stored");

        QTest::newRow("plain") << "/usr/bin/tunebrook"
                               << "\"/usr/bin/tunebrook\"";
        QTest::newRow("blank") << "/opt/Tune Brook/tunebrook"
                               << "\"/opt/Tune Brook/tunebrook\"";
        // Quoting turns the quote into \" and the string layer doubles that backslash, so the file
        // holds two backslashes before the quote.
        QTest::newRow("double quote") << "/opt/a\"b/tunebrook"
                                      << "\"/opt/a\\\\\"b/tunebrook\"";
        QTest::newRow("single quote") << "/opt/it's/tunebrook"
                                      << "\"/opt/it's/tunebrook\"";
        // One backslash becomes two by quoting and four by the string layer.
        QTest::newRow("backslash") << "/opt/a\\b/tunebrook"
                                   << "\"/opt/a\\\\\\\\b/tunebrook\"";
        QTest::newRow("dollar") << "/opt/$HOME/tunebrook"
                                << "\"/opt/\\\\$HOME/tunebrook\"";
        QTest::newRow("backtick") << "/opt/`id`/tunebrook"
                                  << "\"/opt/\\\\`id\\\\`/tunebrook\"";
        // A percent sign starts a field code in Exec, so it is doubled instead of getting a
        // backslash.
        QTest::newRow("percent") << "/opt/100%/tunebrook"
                                 << "\"/opt/100%%/tunebrook\"";
        // The line feed is stored as a backslash and the letter n, since a real one would end the
        // Exec line.
        QTest::newRow("line feed") << "/opt/a\nb/tunebrook"
                                   << "\"/opt/a\\nb/tunebrook\"";
    }

    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, stored);

        const QString exec = desktopExecArgument(program);
        QCOMPARE(exec, stored);
        // The way back: reading the stored text must give the original path and keep -m as an
        // argument of its own.
        QCOMPARE(desktopExecArguments(exec + QStringLiteral(" -m")), (QStringList { program, QStringLiteral("-m") }));
    }

    void autoStartFile()
    {
        TestHome home;
        const QString path = home.configHome() + QStringLiteral("/autostart/tunebrook.desktop");
        QCOMPARE(autoStartFilePath(), path);
        QVERIFY(!isAutoStartEnabled());

        QVERIFY(setAutoStart(true));
        QVERIFY(isAutoStartEnabled());
        QVERIFY(setAutoStart(true)); // replaces the entry in place
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the piece after the last line feed, and would drop blank
        // lines too.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The complete list is compared, so an added, missing or reordered key fails the test.
        QCOMPARE(lines,
                 (QStringList { QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                                QStringLiteral("Name=Tunebrook"),
                                QStringLiteral("Exec=") + desktopExecArgument(QCoreApplication::applicationFilePath())
                                    + QStringLiteral(" -m") }));
        file.close();

        QVERIFY(setAutoStart(false));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!isAutoStartEnabled());
        QVERIFY(!setAutoStart(false)); // nothing left to remove
    }

    // Installed, the program runs through its link on PATH: the entry names that command, not the program folder.
    void autoStartNamesTheInstalledCommand()
    {
        TestHome home;
        const QString bin = home.path() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        const QString program = QCoreApplication::applicationFilePath();
        const QString command = bin + QLatin1Char('/') + QFileInfo(program).fileName();
        // The link bears the file name of the running test program, the name to be looked up on
        // PATH.
        QVERIFY(QFile::link(program, command));
        const QByteArray path = qgetenv("PATH");
        // The folder goes in front, so the link is found before any program of the same name
        // further along.
        qputenv("PATH", bin.toUtf8() + ':' + path);

        QVERIFY(setAutoStart(true));
        QFile file(autoStartFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Including " -m\n" ties the match to the end of the line.
        QVERIFY(file.readAll().contains("Exec=" + desktopExecArgument(command).toUtf8() + " -m\n"));
        QVERIFY(isAutoStartEnabled());
        // With the old PATH back, the lookup no longer leads to the link, but the entry still
        // names it.
        qputenv("PATH", path);
        QVERIFY(isAutoStartEnabled()); // an entry naming the program itself or its link is the same program
    }

    void autoStartFailures()
    {
        TestHome home;
        // A file where the autostart folder belongs blocks the write whoever runs the test.
        QFile blocker(home.configHome() + QStringLiteral("/autostart"));
        // The config folder must exist before the blocking file can be created in it.
        QVERIFY(QDir().mkpath(home.configHome()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!setAutoStart(true));
        QVERIFY(!isAutoStartEnabled());
    }

    // The data for autoStartOfAnotherProgram, which stands at the end of the class; Qt pairs the
    // two by name. In each row the entry file exists but does not start this program, so its mere
    // existence must not count as enabled.
    void autoStartOfAnotherProgram_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("other program") << QByteArray(
            "[Desktop Entry]\nType=Application\nExec=\"/elsewhere/tunebrook\" -m\n");
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n");
        QTest::newRow("empty") << QByteArray();
    }

    // Every name a dump may take in the next seconds is planted beforehand, as another user of a shared folder
    // could: a link to the user's file, a link to a file not yet there, a file. The crash neither follows nor
    // replaces one; its dump is a new file of the user's alone, whichever folder it falls back to.
    void crashDumpRefusesPlantedNames_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("plant");
        // Three roads times three plants give nine rows.
        for (const QString road : { "no data folder", "data folder is a file", "data folder" }) {
            for (const QString plant : { "link", "dangling link", "file" })
                QTest::newRow(qPrintable(road + QStringLiteral(", ") + plant)) << road << plant;
        }
    }

    void crashDumpRefusesPlantedNames()
    {
        QFETCH(QString, road);
        QFETCH(QString, plant);
        QTemporaryDir temp;
        QTemporaryDir data;
        QTemporaryDir user;
        // Only the "link" plant creates this file. For "dangling link" it must stay absent, so
        // that a dump written through the link would bring it into being.
        const QString victim = user.filePath(QStringLiteral("notes.txt"));
        if (plant == QLatin1String("link")) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's notes") > 0);
        }
        // Without a usable data folder the dump is expected in the child's temporary folder.
        QString dataFolder;
        QString dumpFolder = temp.path();
        if (road == QLatin1String("data folder")) {
            dataFolder = dumpFolder = data.path();
        } else if (road == QLatin1String("data folder is a file")) {
            // An ordinary file stands where the folder should be, so nothing can be created below
            // it and the dump must fall back to the temporary folder.
            dataFolder = data.filePath(QStringLiteral("blocked"));
            QFile file(dataFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QDateTime now = QDateTime::currentDateTime();
        QHash<QString, QString> planted;
        // 33 names, from two seconds before now to thirty after, so the child's crash falls on a
        // planted second.
        for (int second = -2; second <= 30; ++second) {
            // The quotes around .dmp keep its letters from being read as parts of the date and
            // time.
            const QString name = dumpFolder + now.addSecs(second).toString(QStringLiteral("/yyyyMMdd_HHmmss'.dmp'"));
            if (plant == QLatin1String("file")) {
                QFile file(name);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write("planted") > 0);
            } else {
                QVERIFY(QFile::link(victim, name));
            }
            planted.insert(name, plantedState(name));
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for the child alone; the test process keeps its own temporary folder.
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        child.setProcessEnvironment(environment);
        // The folder is passed even when empty, because main takes the crash branch only with both
        // arguments present.
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kCrashChildSwitch), dataFolder });
        QVERIFY(child.waitForFinished(30000));
        // The handler must let the signal end the process; an orderly exit after the dump would
        // fail here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        // The child reports on standard error where its dump went. The dot does not match a line
        // feed, so the capture is that line's path.
        const QRegularExpressionMatch told = QRegularExpression(QStringLiteral("dump file : (.*)\n")).match(errors);
        QVERIFY2(told.hasMatch(), qPrintable(errors));

        for (auto each = planted.cbegin(); each != planted.cend(); ++each)
            QCOMPARE(plantedState(each.key()), each.value());
        // A dump written through a link would have changed the user's notes, or created them in
        // the dangling case.
        QCOMPARE(plantedState(victim),
                 plant == QLatin1String("link") ? QStringLiteral("file the user's notes") : QStringLiteral("nothing"));
        const QString dump = told.captured(1);
        QVERIFY2(!planted.contains(dump), qPrintable(dump));
        QCOMPARE(QFileInfo(dump).absolutePath(), dumpFolder);
        struct stat info = {};
        // lstat does not follow links, so a link in place of the dump would fail the check for a
        // regular file.
        QVERIFY(::lstat(QFile::encodeName(dump).constData(), &info) == 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        // "file " comes from plantedState; the dump's own text starts with the signal.
        QVERIFY(plantedState(dump).startsWith(QStringLiteral("file signal 6 (ABRT)")));
    }

    void autoStartOfAnotherProgram()
    {
        QFETCH(QByteArray, content);
        TestHome home;
        // The folder has to be made first, as QFile creates the file but not its parents.
        QVERIFY(QDir().mkpath(QFileInfo(autoStartFilePath()).absolutePath()));
        QFile file(autoStartFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out the buffered bytes before the entry is read back.
        file.close();
        QVERIFY(!isAutoStartEnabled());
    }
};

int main(int argc, char **argv)
{
    // Decided before any Qt object exists, so the child crashes without a QCoreApplication and
    // never reaches the test runner.
    if (argc > 2 && qstrcmp(argv[1], kCrashChildSwitch) == 0)
        return crashChild(argv[2]);
    // The tests ask for applicationFilePath(), which needs this object.
    QCoreApplication app(argc, argv);
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
