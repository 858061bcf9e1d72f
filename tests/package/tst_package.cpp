// The Debian package as a user's system gets it: unpacked into a stand-in root, its control fields, its desktop
// entry and metadata as the desktop's own validators judge them, and the unpacked program started through its
// command on PATH until its window shows.

#include "testhome.h"
#include "testprobes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPackage = QStringLiteral(TUNEBROOK_DEB);
const QString kProgramFolder = QStringLiteral("/usr/lib/tunebrook");
// One minute, used separately for the window to appear, for the Deno copy and for the program to
// end.
constexpr int kStartTimeoutMs = 60000;

// An exit code of -1 stands for a run that gave no usable code: it crashed, took too long or never
// started.
struct Run
{
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error messages land in the same output, so a failed check can print what the tool complained
    // about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program could not be started, so a tool that is not installed fails the
    // test instead of passing unnoticed. On a timeout the QProcess destructor kills what is still
    // running.
    if (!process.waitForFinished(120000))
        return { -1, "did not finish: " + process.readAll() };
    // exitCode() means something only after a normal exit; a crash is turned into -1.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll() };
}

} // namespace

// initTestCase() unpacks the package once, and the later tests read that tree or the package file
// itself. Nothing gets installed on the machine that runs the tests.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(kPackage), qPrintable(kPackage + QStringLiteral(" is missing")));
        QVERIFY(m_root.isValid());
        // The -x option only extracts the files. It runs no maintainer scripts and does not touch
        // the package database, so no root rights are needed.
        const Run unpack = run(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), kPackage, m_root.path() });
        QVERIFY2(unpack.exitCode == 0, unpack.output.constData());
    }

    void controlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Package") << "Package" << QStringList { "tunebrook" };
        QTest::newRow("Version") << "Version" << QStringList { QStringLiteral(TUNEBROOK_VERSION) };
        QTest::newRow("Architecture") << "Architecture" << QStringList { "amd64" };
        QTest::newRow("Section") << "Section" << QStringList { "video" };
        QTest::newRow("Maintainer") << "Maintainer" << QStringList { "Tunebrook <support@tunebrook.example>" };
        // Shared libraries found by dpkg-shlibdeps, then what the program loads or runs by name.
        QTest::newRow("Depends") << "Depends"
                                 << QStringList { "libqt5webenginewidgets5", "libqt5multimedia5 ", "libcurl4",
                                                  "libqt5sql5-sqlite", "libqt5multimedia5-plugins",
                                                  "gstreamer1.0-plugins-good", "gstreamer1.0-libav", "ffmpeg",
                                                  "yt-dlp", "gpgv", "xdg-utils", "fonts-noto-color-emoji" };
    }

    void controlFields()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, expected);
        // Asked for a single field, dpkg-deb prints just its value without the field name.
        const Run shown = run(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), kPackage, field });
        QCOMPARE(shown.exitCode, 0);
        // The added space lets a name that ends in a space match at the very end of the value too.
        const QString value = QString::fromUtf8(shown.output).trimmed() + QLatin1Char(' ');
        // A single expected entry has to equal the whole field. A longer list only has to be
        // contained, so further dependencies and version limits do not fail the test.
        if (expected.size() == 1) {
            QCOMPARE(value.trimmed(), expected.first());
            return;
        }
        // The trailing space in "libqt5multimedia5 " keeps "libqt5multimedia5-plugins" from
        // passing for the library itself.
        for (const QString &name : expected)
            QVERIFY2(value.contains(name.endsWith(QLatin1Char(' ')) ? name.trimmed() + QLatin1Char(' ') : name),
                     qPrintable(QStringLiteral("%1 lacks %2: %3").arg(field, name.trimmed(), value)));
    }

    void programFolderAndCommand()
    {
        const QString folder = m_root.path() + kProgramFolder;
        for (const char *name : { "tunebrook", "deno" })
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isExecutable(), name);
        for (const char *name :
             { "libgrabhiveutil.so", "hiveskin.rcc", "yt-dlp-release-signing-key.asc", "player/play.html" })
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isFile(), name);
        const QFileInfo command(m_root.path() + QStringLiteral("/usr/bin/tunebrook"));
        QVERIFY(command.isSymLink());
        QCOMPARE(command.symLinkTarget(), folder + QStringLiteral("/tunebrook"));
        for (const char *name : { "doc/tunebrook/copyright", "doc/tunebrook/changelog.gz", "man/man1/tunebrook.1.gz",
                                  "icons/hicolor/scalable/apps/tunebrook.svg",
                                  "icons/hicolor/48x48/apps/tunebrook.png", "icons/hicolor/256x256/apps/tunebrook.png" })
            QVERIFY2(QFileInfo(m_root.path() + QStringLiteral("/usr/share/") + QLatin1String(name)).isFile(), name);
        const QImage icon(m_root.path() + QStringLiteral("/usr/share/icons/hicolor/256x256/apps/tunebrook.png"));
        // An image that cannot be read has the size 0 by 0, so this also proves that the PNG can
        // be decoded.
        QCOMPARE(icon.size(), QSize(256, 256));
    }

    void desktopValidatorsAccept_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                       << "/usr/share/applications/tunebrook.desktop";
        // With --no-net the verdict does not depend on a network connection, and --pedantic
        // reports the smallest remarks too.
        QTest::newRow("metainfo") << "appstreamcli" << QStringList { "validate", "--no-net", "--pedantic" }
                                  << "/usr/share/metainfo/tunebrook.metainfo.xml";
    }

    void desktopValidatorsAccept()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const Run checked = run(validator, arguments << m_root.path() + file);
        QVERIFY2(checked.exitCode == 0, checked.output.constData());
    }

    // Started through /usr/bin of the stand-in root: the window shows, the engine loads from the program folder
    // and the program hands its Deno to the engine's data folder.
    void unpackedProgramStarts()
    {
        TestHome home;
        QProcessEnvironment environment = home.environment();
        // A platform set for the test run, such as offscreen, would be inherited and keep the
        // window off the display where it is looked for.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(m_root.path() + QStringLiteral("/usr/bin/tunebrook"), {});
        QVERIFY(program.waitForStarted());
        const QString folder = m_root.path() + kProgramFolder;

        QElapsedTimer timer;
        timer.start();
        // Looks every 200 ms until the window is there or the minute is over. Both ways lead out
        // of the loop, so the check after it asks once more.
        while (!programWindowViewable(environment) && timer.elapsed() < kStartTimeoutMs)
            QTest::qWait(200);
        QVERIFY2(programWindowViewable(environment), "the unpacked program shows no window");
        // Lists the files mapped into the process. The command is a symbolic link and not a
        // wrapper script, so the process started here is the program itself.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // The full path is searched for, so a library of the same name loaded from a system folder
        // does not count.
        QVERIFY2(maps.readAll().contains((folder + QStringLiteral("/libgrabhiveutil.so")).toUtf8()),
                 "the engine was not loaded from the program folder");
        const QString deno = home.appDataDir() + QStringLiteral("/.hive/deno");
        // Polled, because the copy is made while the program runs: a missing or half-written file
        // has a different digest until the copy is complete.
        QTRY_VERIFY_WITH_TIMEOUT(fileDigest(deno) == fileDigest(folder + QStringLiteral("/deno")), kStartTimeoutMs);

        // Sends SIGTERM. The program has to handle it and leave with code 0, since dying from the
        // signal would be reported as a crash exit.
        program.terminate();
        QVERIFY(program.waitForFinished(kStartTimeoutMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    // Removes the unpacked tree when the test object is destroyed.
    QTemporaryDir m_root;
};

// The test itself opens no window and needs no display; only the program it starts as a separate
// process does.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
