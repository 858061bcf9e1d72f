// The services that start-up wires: the analytics identity kept across runs, the tray start keeping the web
// cache, and the main window's last write when it goes.

#include "data/config.h"
#include "data/storagepath.h"
#include "shell/mainwindow.h"

#include "databasefixture.h"
#include "testhome.h"

#include <QProcess>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

const QString kProgram = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/tunebrook");

QString configValue(const QString &databaseFile, const QString &key)
{
    if (!QFile::exists(databaseFile))
        return {};
    ProbeConnection probe(databaseFile);
    return probe.value(QStringLiteral("SELECT value FROM config WHERE param = ?"), { key }).toString();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        m_databaseFile = StoragePath::databaseFile();
        QVERIFY(m_databaseFile.startsWith(m_home->path()));
    }

    void mainWindowLeavesTheCacheFlagAtZero()
    {
        Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
        delete new MainWindow;
        QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
    }

    void analyticsIdentityAndTrayStart()
    {
        // The program keeps its data under the program's own name in this home.
        const QString database = m_databaseFile;
        const QString programDatabase
            = QString(database).replace(QStringLiteral("/tst_startup/"), QStringLiteral("/tunebrook/"));
        QVERIFY(programDatabase != database);

        runUntil(QStringList(), [&] { return !configValue(programDatabase, "ga_client_id").isEmpty(); });
        const QString clientId = configValue(programDatabase, QStringLiteral("ga_client_id"));
        QCOMPARE(clientId.size(), 38);
        QVERIFY(!QUuid(clientId).isNull());

        {
            ProbeConnection probe(programDatabase);
            QVERIFY(probe.exec(QStringLiteral("UPDATE config SET value = '0' WHERE param = ?"),
                               { QStringLiteral("cache/clear_web_cache_flag") }));
        }
        QCOMPARE(configValue(programDatabase, QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
        // A start into the tray builds the window too, which marks the flag while it lives.
        runUntil({ QStringLiteral("-m") },
                 [&] { return configValue(programDatabase, "cache/clear_web_cache_flag") == QLatin1String("1"); });
        QCOMPARE(configValue(programDatabase, QStringLiteral("ga_client_id")), clientId);
    }

private:
    // Starts the program, waits until the condition holds, then ends it the hard way (no destructor runs).
    void runUntil(const QStringList &arguments, const std::function<bool()> &condition)
    {
        QProcess program;
        QProcessEnvironment environment = m_home->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(kProgram, arguments);
        QVERIFY(program.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(condition(), 20000);
        program.kill();
        QVERIFY(program.waitForFinished(10000));
    }

    std::unique_ptr<TestHome> m_home;
    QString m_databaseFile;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
