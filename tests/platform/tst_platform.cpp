#include "platform/autostart.h"
#include "platform/systeminfo.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

class TestPlatform final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setVolumeSpaceSource({}); }

    void freeDiskSpace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("judgedFolder");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("enough");

        const QString folder = QStringLiteral("/media/my disk/Music");
        const QString file = folder + QStringLiteral("/Tunebrook");
        QTest::newRow("exactly 10 %") << file << folder << true << qint64(1000) << qint64(100) << true;
        QTest::newRow("9.99 %") << file << folder << true << qint64(10000) << qint64(999) << false;
        QTest::newRow("full") << file << folder << true << qint64(1000) << qint64(0) << false;
        QTest::newRow("plenty") << file << folder << true << qint64(1) << qint64(1) << true;
        QTest::newRow("beyond 32 bits") << file << folder << true << (qint64(1) << 42) << (qint64(1) << 35) << false;
        QTest::newRow("invalid volume") << file << folder << false << qint64(1000) << qint64(0) << true;
        QTest::newRow("no total size") << file << folder << true << qint64(0) << qint64(0) << true;
        QTest::newRow("empty path is home") << QString() << QDir::homePath() << true << qint64(100) << qint64(9)
                                            << false;
    }

    void freeDiskSpace()
    {
        QFETCH(QString, path);
        QFETCH(QString, judgedFolder);
        QFETCH(bool, valid);
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        QFETCH(bool, enough);

        QStringList asked;
        setVolumeSpaceSource([&](const QString &folder) {
            asked << folder;
            return VolumeSpace { valid, total, available };
        });
        QCOMPARE(::freeDiskSpace(path), enough);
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
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d GB$")).match(machine.memory).hasMatch(),
                 qPrintable(machine.memory));
        QVERIFY(windowsVersionText().endsWith(QLatin1Char('\n')));
        QVERIFY(windowsVersionText().size() > 1);
        QVERIFY(windowsVersionName().isEmpty());
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("stored");

        QTest::newRow("plain") << "/usr/bin/tunebrook" << "\"/usr/bin/tunebrook\"";
        QTest::newRow("blank") << "/opt/Tune Brook/tunebrook" << "\"/opt/Tune Brook/tunebrook\"";
        QTest::newRow("double quote") << "/opt/a\"b/tunebrook" << "\"/opt/a\\\\\"b/tunebrook\"";
        QTest::newRow("single quote") << "/opt/it's/tunebrook" << "\"/opt/it's/tunebrook\"";
        QTest::newRow("backslash") << "/opt/a\\b/tunebrook" << "\"/opt/a\\\\\\\\b/tunebrook\"";
        QTest::newRow("dollar") << "/opt/$HOME/tunebrook" << "\"/opt/\\\\$HOME/tunebrook\"";
        QTest::newRow("backtick") << "/opt/`id`/tunebrook" << "\"/opt/\\\\`id\\\\`/tunebrook\"";
        QTest::newRow("percent") << "/opt/100%/tunebrook" << "\"/opt/100%%/tunebrook\"";
        QTest::newRow("line feed") << "/opt/a\nb/tunebrook" << "\"/opt/a\\nb/tunebrook\"";
    }

    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, stored);

        const QString exec = desktopExecArgument(program);
        QCOMPARE(exec, stored);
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
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
        QVERIFY(QFile::link(program, command));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8() + ':' + path);

        QVERIFY(setAutoStart(true));
        QFile file(autoStartFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Exec=" + desktopExecArgument(command).toUtf8() + " -m\n"));
        QVERIFY(isAutoStartEnabled());
        qputenv("PATH", path);
        QVERIFY(isAutoStartEnabled()); // an entry naming the program itself or its link is the same program
    }

    void autoStartFailures()
    {
        TestHome home;
        // A file where the autostart folder belongs blocks the write whoever runs the test.
        QFile blocker(home.configHome() + QStringLiteral("/autostart"));
        QVERIFY(QDir().mkpath(home.configHome()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!setAutoStart(true));
        QVERIFY(!isAutoStartEnabled());
    }

    void autoStartOfAnotherProgram_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("other program") << QByteArray("[Desktop Entry]\nType=Application\nExec=\"/elsewhere/tunebrook\" -m\n");
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n");
        QTest::newRow("empty") << QByteArray();
    }

    void autoStartOfAnotherProgram()
    {
        QFETCH(QByteArray, content);
        TestHome home;
        QVERIFY(QDir().mkpath(QFileInfo(autoStartFilePath()).absolutePath()));
        QFile file(autoStartFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(!isAutoStartEnabled());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
