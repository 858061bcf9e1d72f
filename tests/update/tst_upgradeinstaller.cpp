// The update package through the real engine: progress taken only from its own transfer, the package kept in a
// private folder and compared with the manifest, nothing run until asked, exactly the package manager's argument
// list when asked, and the settings written only after a reported success.

#include "update/packagecheck.h"
#include "update/upgrade.h"
#include "update/upgradeinstaller.h"
#include "updatefixture.h"

#include "app/appinfo.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "patience.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 307,200 bytes. The tests that alter the package write at offsets 10 and 1234, so both must stay
// below this size.
constexpr qint64 kPackageSize = 300 * 1024;
const QByteArray kHostilePackage = "/hostile-package.deb";

QString setting(const char *key)
{
    return Database::instance()->configValue(QLatin1String(key));
}

// Appends a component instead of raising one: a running 2.3 gives 2.3.1, which the version order
// ranks higher. checkFor() depends on that, since it waits for the signal that an update is
// needed.
QString newerVersion()
{
    return AppInfo::instance()->version() + QStringLiteral(".1");
}

} // namespace

// The tests share one fixture and the static record of RecordingRunner, which init() clears. Those
// that install go through the same order: serve a package, let the controller read its manifest
// with checkFor(), download, then call install() and look at what the recorder was asked to run.
class TestUpgradeInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Set once, before the first installer exists, so that install() ends in the recorder and
        // not in a real package manager.
        UpgradeInstaller::setRunnerFactory([](QObject *parent) { return new RecordingRunner(parent); });
    }

    void init()
    {
        RecordingRunner::runs.clear();
        RecordingRunner::exitCode = 0;
        RecordingRunner::hasPkexec = true;
        for (const char *key : { "version_upgrade_success_dialog", "version_before_upgrade" })
            Database::instance()->setConfigValue(QLatin1String(key), QString());
        // Starts at 1 so that both results can be seen: a successful install turns it to 0, a
        // failed one must leave the 1 in place.
        Database::instance()->setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
    }

    // A shown value of -1 means that no progress signal may come at all. The percentage is cut,
    // not rounded, and kept within 0 to 100: 999 of 1000 gives 99, 1500 of 1000 gives 100, and -5
    // gives 0.
    void progressOnlyFromItsOwnTransfer_data()
    {
        QTest::addColumn<int>("idOffset");
        QTest::addColumn<int>("threadIdx");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<qlonglong>("received");
        QTest::addColumn<int>("shown");
        QTest::newRow("whole task") << 0 << -1 << 1000LL << 999LL << 99;
        QTest::newRow("more than announced") << 0 << -1 << 1000LL << 1500LL << 100;
        QTest::newRow("negative") << 0 << -1 << 1000LL << -5LL << 0;
        QTest::newRow("one thread") << 0 << 2 << 1000LL << 500LL << -1;
        QTest::newRow("another task") << 1000 << -1 << 1000LL << 500LL << -1;
    }

    void progressOnlyFromItsOwnTransfer()
    {
        QFETCH(int, idOffset);
        QFETCH(int, threadIdx);
        QFETCH(qlonglong, total);
        QFETCH(qlonglong, received);
        QFETCH(int, shown);
        // The server never answers, so the real transfer brings no bytes that could mix with the
        // numbers emitted by hand below.
        TestHttpServer::Response stall;
        stall.stall = true;
        m_fixture.server().route(UpdateFixture::packagePath(), stall);
        UpgradeInstaller installer(true);
        installer.start();
        QSignalSpy progress(&installer, &UpgradeInstaller::sProgress);
        // Speaks for the engine under the installer's own id, or under one 1000 higher for the
        // foreign task. The result is checked without turning the event loop, so the installer has
        // to react within the emit.
        emit Grabhiveutil::instance()->sDownloading(installer.callbackId() + idOffset, 0, threadIdx, total, 0,
                                                    received, 0);
        QCOMPARE(progress.isEmpty(), shown < 0);
        if (shown >= 0)
            QCOMPARE(progress.first().first().toInt(), shown);
    }

    // A matching package waits for the click, then goes to the package manager with exactly this list.
    void installsOnlyWhenAsked()
    {
        checkFor(m_fixture.servePackage(kPackageSize, newerVersion()));
        UpgradeInstaller installer(true);
        QVERIFY(downloaded(&installer));
        const QString package = installer.packagePath();
        QCOMPARE(QFileInfo(package).absolutePath(), PackageCheck::privateFolder());
        // The mask covers the group and other bits of QFileDevice::Permissions; none may be set,
        // so only the owner can enter the folder.
        QCOMPARE(QFileInfo(PackageCheck::privateFolder()).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(!QFile::exists(UpgradeInstaller::downloadPath()));
        TRY_VERIFY_AND_HOLD(RecordingRunner::runs.isEmpty(), 300);
        QCOMPARE(setting("version_upgrade_success_dialog"), QString());

        QSignalSpy finished(&installer, &UpgradeInstaller::sInstallFinished);
        QSignalSpy installing(&installer, &UpgradeInstaller::sInstallingChanged);
        installer.install();
        // No event loop turn lies between the two calls and the recorder reports from a timer, so
        // the first install is still under way here. The second must be ignored, which the single
        // run below proves.
        installer.install();
        QVERIFY(finished.wait(5000));
        QCOMPARE(RecordingRunner::runs.size(), 1);
        QCOMPARE(RecordingRunner::runs.first(),
                 (QStringList { "/usr/bin/pkexec", "apt-get", "install", "--yes", "--no-remove", package }));
        QCOMPARE(finished.first().first().toInt(), int(UpgradeInstaller::Installed));
        QCOMPARE(installing.first().first().toBool(), true);
        QCOMPARE(installing.last().first().toBool(), false);
        QCOMPARE(setting("version_upgrade_success_dialog"), QStringLiteral("1"));
        QCOMPARE(setting("version_before_upgrade"), AppInfo::instance()->versionForWeb());
        QCOMPARE(setting("cache/clear_web_cache_flag"), QStringLiteral("0"));
    }

    // The package manager's answers; only success writes the settings.
    void launchOutcomes_data()
    {
        // Without pkexec nothing is started, so the exit code 0 in the last row is never reported
        // and must not be taken for a success.
        QTest::addColumn<bool>("pkexec");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("outcome");
        QTest::newRow("authorisation refused") << true << 126 << int(UpgradeInstaller::Refused);
        QTest::newRow("package manager error") << true << 100 << int(UpgradeInstaller::Failed);
        QTest::newRow("no pkexec") << false << 0 << int(UpgradeInstaller::NoInstaller);
    }

    void launchOutcomes()
    {
        QFETCH(bool, pkexec);
        QFETCH(int, exitCode);
        QFETCH(int, outcome);
        RecordingRunner::hasPkexec = pkexec;
        RecordingRunner::exitCode = exitCode;
        checkFor(m_fixture.servePackage(kPackageSize, newerVersion()));
        UpgradeInstaller installer(true);
        QVERIFY(downloaded(&installer));
        QSignalSpy finished(&installer, &UpgradeInstaller::sInstallFinished);
        installer.install();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toInt(), outcome);
        QCOMPARE(RecordingRunner::runs.size(), pkexec ? 1 : 0);
        QCOMPARE(setting("version_upgrade_success_dialog"), QString());
        QCOMPARE(setting("cache/clear_web_cache_flag"), QStringLiteral("1"));
        // A refused or failed install keeps the verified package, unlike a failed verification,
        // which deletes it.
        QVERIFY(QFile::exists(installer.packagePath()));
    }

    // A package that differs from the published one, or arrives over a plain http redirect (here to another host
    // name of the same server, even with the right bytes), never reaches the package manager and is deleted.
    void refusesWhatDoesNotMatch_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("one byte changed on the server") << "served";
        QTest::newRow("manifest without digest and size") << "unpublished";
        QTest::newRow("redirected to plain http") << "redirected";
    }

    // servePackage() first publishes a matching pair of manifest and package; each branch then
    // replaces just one side of it, so a refusal can be traced to that one fault.
    void refusesWhatDoesNotMatch()
    {
        QFETCH(QString, fault);
        QJsonObject manifest = m_fixture.servePackage(kPackageSize, newerVersion());
        if (fault == QLatin1String("served")) {
            TestHttpServer::Response changed;
            changed.body = TestHttpServer::patternBytes(0, kPackageSize);
            // Flipping the lowest bit always changes the byte and leaves the length alone, so the
            // size still matches and only the digest can tell the difference.
            changed.body[1234] = static_cast<char>(changed.body.at(1234) ^ 1);
            m_fixture.server().route(UpdateFixture::packagePath(), changed);
        } else if (fault == QLatin1String("redirected")) {
            TestHttpServer::Response same;
            same.body = TestHttpServer::patternBytes(0, kPackageSize);
            m_fixture.server().route(kHostilePackage, same);
            const QString elsewhere = QStringLiteral("http://localhost:%1").arg(m_fixture.server().port());
            m_fixture.server().route(UpdateFixture::packagePath(),
                                     TestHttpServer::Response::text("", 302).withHeader(
                                         "Location", (elsewhere + QString::fromLatin1(kHostilePackage)).toUtf8()));
        } else {
            manifest.remove("sha256");
            manifest.remove("size");
            // The complete manifest is already on the server, so the shortened one has to be
            // served again before the check reads it.
            m_fixture.serveManifest(manifest);
        }
        checkFor(manifest);
        UpgradeInstaller installer(true);
        // Starts the transfer directly because downloaded() would sit out its 10 seconds waiting
        // for a signal that must not come here.
        QSignalSpy failed(&installer, &UpgradeInstaller::sFailed);
        QSignalSpy done(&installer, &UpgradeInstaller::sDownloaded);
        installer.start();
        QVERIFY(failed.wait(10000));
        QVERIFY(done.isEmpty());
        QVERIFY(!installer.isReady());
        // Asking for the install after the refusal must have no effect either; the hold gives a
        // late start 300 ms to show itself.
        installer.install();
        TRY_VERIFY_AND_HOLD(RecordingRunner::runs.isEmpty(), 300);
        QVERIFY(!QFile::exists(PackageCheck::privateFolder() + QLatin1Char('/')
                               + QFileInfo(UpgradeInstaller::downloadPath()).fileName()));
        // Zero hits means that the redirect was not followed, rather than followed and then
        // rejected. The other rows never point to this path.
        QCOMPARE(m_fixture.server().hitCount(kHostilePackage), 0);
    }

    // Covers the time between download and click: the digest has to be compared again in
    // install(), because the copy was in order when the download ended.
    void refusesACopyChangedAfterTheDownload()
    {
        checkFor(m_fixture.servePackage(kPackageSize, newerVersion()));
        UpgradeInstaller installer(true);
        QVERIFY(downloaded(&installer));
        QFile copy(installer.packagePath());
        // ReadWrite does not truncate, so one byte is overwritten in place and the size stays at
        // 307,200.
        QVERIFY(copy.open(QIODevice::ReadWrite));
        copy.seek(10);
        copy.write("!");
        copy.close();
        QSignalSpy finished(&installer, &UpgradeInstaller::sInstallFinished);
        // Kept from before the install, so that the deletion is checked on the file that was
        // altered.
        const QString path = installer.packagePath();
        installer.install();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toInt(), int(UpgradeInstaller::Unverified));
        QVERIFY(RecordingRunner::runs.isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(setting("version_upgrade_success_dialog"), QString());
    }

    // A new start is a new task; a resume keeps the task.
    void restartAndResume()
    {
        // A stalled transfer stays unfinished, so resume() meets a task that is still open.
        TestHttpServer::Response stall;
        stall.stall = true;
        m_fixture.server().route(UpdateFixture::packagePath(), stall);
        UpgradeInstaller installer(false);
        installer.start();
        const int first = installer.callbackId();
        installer.resume();
        QCOMPARE(installer.callbackId(), first);
        installer.start();
        QVERIFY(installer.callbackId() != first);
        QVERIFY(installer.callbackId() > 0);
    }

private:
    // Runs a check so that the controller holds this manifest.
    void checkFor(const QJsonObject &manifest)
    {
        // The manifest must already be served and name a newer version, otherwise the signal never
        // comes. A manifest without a digest compares as an empty string on both sides.
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(need.wait(5000));
        QCOMPARE(Upgrade::instance()->packageSha256(), manifest.value("sha256").toString());
    }

    // Returns a bool for the caller's QVERIFY, as that macro cannot be used in a function with a
    // return value. The spy is connected before start() so that no signal is missed.
    static bool downloaded(UpgradeInstaller *installer)
    {
        QSignalSpy done(installer, &UpgradeInstaller::sDownloaded);
        installer->start();
        return done.wait(10000) && installer->isReady();
    }

    // Routes outlive a single test, so each test sets the package route it needs.
    UpdateFixture m_fixture;
};

QTEST_GUILESS_MAIN(TestUpgradeInstaller)
#include "tst_upgradeinstaller.moc"
