// The update controller against a loopback web site through the real engine: the manifest's type rules, the
// version order, one outcome per check whatever fails, what it stores, when its tip shows, and that the GUI
// thread never waits on the transfer.

#include "update/upgrade.h"
#include "update/upgrademanifest.h"
#include "updatefixture.h"

#include "app/appinfo.h"
#include "engine/grabhiveutil.h"
#include "asklog.h"
#include "failinganswers.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kShortTimeoutMs = 1500;
// Long enough for a check to end and for a second report, if any, to follow the time-out.
constexpr int kSettleMs = 2600;

const QString running()
{
    return AppInfo::instance()->version();
}

// The running version with its last component raised: always newer.
QString newerThanRunning()
{
    QStringList parts = running().split(QLatin1Char('.'));
    parts.last() = QString::number(parts.last().toInt() + 1);
    return parts.join(QLatin1Char('.'));
}

struct Outcome
{
    explicit Outcome(Upgrade *upgrade)
        : close(upgrade, &Upgrade::sCloseUpgradeCheck)
        , need(upgrade, &Upgrade::sNeedUpgrade)
        , notNeed(upgrade, &Upgrade::sNotNeedUpgrade)
        , failed(upgrade, &Upgrade::sUpgrade404)
    {
    }
    int count() const { return close.size() + notNeed.size() + failed.size(); }
    QSignalSpy close;
    QSignalSpy need;
    QSignalSpy notNeed;
    QSignalSpy failed;
};

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        Upgrade::instance()->setViewFactory([this]() -> CheckUpdateView * { return &m_view; });
        Upgrade::instance()->setTimeoutMs(kShortTimeoutMs);
    }

    void init()
    {
        Upgrade::instance()->onCancelChekcUpdate();
        Upgrade::instance()->setSuppressed(false);
        UpdateFixture::pointWebAt(m_fixture.server().baseUrl());
        UpdateFixture::setStoredVersion(QString());
        m_fixture.server().clearLog();
        m_view.reset();
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("order");
        QTest::newRow("numbers, not text") << "2.10.0" << "2.9.9" << 1;
        QTest::newRow("shorter padded") << "10.10" << "10.9.5" << 1;
        QTest::newRow("extra component") << "2.3.1" << "2.3" << 1;
        QTest::newRow("missing component") << "2.3" << "2.3.1" << -1;
        QTest::newRow("zero padding is equal") << "2.3.0" << "2.3" << 0;
        QTest::newRow("equal") << "10.9.5" << "10.9.5" << 0;
        QTest::newRow("not a number counts 0") << "2.x.1" << "2.0.0" << 1;
    }

    void versionOrder()
    {
        QFETCH(QString, online);
        QFETCH(QString, given);
        QFETCH(int, order);
        QCOMPARE(compareVersions(online, given), order);
        QCOMPARE(compareVersions(given, online), -order);
    }

    void manifestTypeRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("sha256");
        QTest::addColumn<qint64>("size");
        const QString digest(64, QLatin1Char('a'));
        QTest::newRow("all typed") << QByteArray(R"({"forceUpdate":true,"version":"1.2","sha256":")"
                                                 + QByteArray(64, 'A') + R"(","size":42})")
                                   << true << "1.2" << digest << qint64(42);
        QTest::newRow("strings and numbers swapped")
            << QByteArray(R"({"forceUpdate":"true","version":3,"sha256":12,"size":"42"})") << false << ""
            << "" << qint64(-1);
        QTest::newRow("malformed digest, fractional size")
            << QByteArray(R"({"version":"1","sha256":"xyz","size":4.5})") << false << "1" << "" << qint64(-1);
        QTest::newRow("negative size") << QByteArray(R"({"size":-3})") << false << "" << "" << qint64(-1);
    }

    void manifestTypeRules()
    {
        QFETCH(QByteArray, text);
        UpgradeManifest manifest;
        QVERIFY(UpgradeManifest::parse(text, &manifest));
        QTEST(manifest.forceUpdate, "force");
        QTEST(manifest.version, "version");
        QTEST(manifest.sha256, "sha256");
        QTEST(manifest.size, "size");
    }

    // Each check ends in exactly one outcome, also long after the time-out would have fired.
    void oneOutcomePerCheck_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("newer") << QByteArray(R"({"version":")" + newerThanRunning().toUtf8() + R"("})") << 200
                               << "need";
        QTest::newRow("equal") << QByteArray(R"({"version":")" + running().toUtf8() + R"("})") << 200 << "not";
        QTest::newRow("404") << QByteArray("gone") << 404 << "failed";
        QTest::newRow("broken JSON") << QByteArray(R"({"version":)") << 200 << "failed";
        QTest::newRow("JSON array") << QByteArray("[]") << 200 << "failed";
        QTest::newRow("empty file") << QByteArray() << 200 << "failed";
        QTest::newRow("100 MB") << QByteArray("huge") << 200 << "failed";
    }

    void oneOutcomePerCheck()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        TestHttpServer::Response response = TestHttpServer::Response::json(body, status);
        if (body == "huge")
            response.patternSize = 100 * 1024 * 1024;
        m_fixture.server().route(UpdateFixture::manifestPath(), response);
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(spies.count(), 1, 10000);
        TRY_COMPARE_AND_HOLD(spies.count(), 1, kSettleMs);
        if (outcome == QLatin1String("need")) {
            QCOMPARE(spies.close.size(), 1);
            QCOMPARE(spies.need.size(), 1);
            QVERIFY(UpdateFixture::storedVersion().isEmpty());
        } else if (outcome == QLatin1String("not")) {
            QCOMPARE(spies.notNeed.first(), (QList<QVariant> { false, QString() }));
            QCOMPARE(UpdateFixture::storedVersion(), running());
        } else {
            QCOMPARE(spies.failed.first().first().toInt(), 28);
            QVERIFY(UpdateFixture::storedVersion().isEmpty());
        }
        QVERIFY(!Upgrade::instance()->isChecking());
        // No manifest is left in the downloading folder, whatever the outcome.
        QTRY_VERIFY(!QFile::exists(Upgrade::manifestPath()));
    }

    void forcedUpdateFromTheManifest()
    {
        m_fixture.serveManifest(QJsonObject { { "version", newerThanRunning() },
                                              { "forceUpdate", true },
                                              { "osVersion", "10" },
                                              { "remark", "Notes" } });
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(need.wait(5000));
        QVERIFY(Upgrade::instance()->isOsSupported());
        QVERIFY(Upgrade::instance()->isForceUpdate());
        QCOMPARE(Upgrade::instance()->releaseNotes(), QStringLiteral("Notes"));
    }

    // A server that never answers: one failure at the time-out, the progress view closed, the manual flag gone.
    void stalledServer()
    {
        TestHttpServer::Response stall;
        stall.stall = true;
        m_fixture.server().route(UpdateFixture::manifestPath(), stall);
        Outcome spies(Upgrade::instance());
        QElapsedTimer clock;
        clock.start();
        Upgrade::instance()->checkUpdate(true);
        QVERIFY(Upgrade::instance()->isManual());
        QCOMPARE(m_view.m_centered, 1);
        QCOMPARE(m_view.m_state, int(CheckUpdateView::SHOW_PROGRESS));
        QVERIFY(spies.failed.wait(kShortTimeoutMs + 3000));
        QVERIFY(clock.elapsed() >= kShortTimeoutMs - 100);
        TRY_COMPARE_AND_HOLD(spies.count(), 1, kSettleMs);
        QVERIFY(!Upgrade::instance()->isManual());
        QVERIFY(m_view.m_closed >= 1);
    }

    // An update check against a failing server: one outcome, and the manifest is asked no more once the check has
    // ended (its transfer is cancelled with it). A refusal is asked once; a busy or reset server is tried again by
    // the transfer only until the check's time-out (1.5 s here: the quick tries at 0 and 0.5 s; the 10 s in use:
    // those at 0, 0.5, 1.5 and 3.5 s, then the wait's, six at most). Checks come at the start and on the user's
    // click, so that is the most the server gets in a minute.
    void aFailingUpdateServerIsAskedAFewTimes_data()
    {
        FailingAnswers::addRows(
            QStringLiteral("update check"),
            { { "403", 1 }, { "404", 1 }, { "429", 3 }, { "503", 3 }, { "silence", 1 }, { "reset", 3 } });
        FailingAnswers::addRows(QStringLiteral("update check, the time-out in use"), { { "503", 6 } });
    }

    void aFailingUpdateServerIsAskedAFewTimes()
    {
        QFETCH(QString, road);
        QFETCH(QByteArray, answer);
        QFETCH(int, most);
        if (road.endsWith(QLatin1String("in use")))
            Upgrade::instance()->setTimeoutMs(0);
        const auto restore = qScopeGuard([] { Upgrade::instance()->setTimeoutMs(kShortTimeoutMs); });
        const QByteArray path = UpdateFixture::manifestPath();
        m_fixture.server().route(path, TestHttpServer::Response::failing(answer));
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.count(), 1, kPatienceMs);
        // The check's time-out in use is 10 s: a shortened one shortens the minute alike.
        const int minuteMs = road.endsWith(QLatin1String("in use"))
            ? FailingAnswers::kMinuteMs
            : FailingAnswers::scaledMinuteMs(kShortTimeoutMs, 10000);
        VERIFY_ASKED_AT_MOST(m_fixture.server(), path, most, minuteMs);
        QCOMPARE(spies.count(), 1);
    }

    // A busy update server is not asked in a burst within one check: never before the delay it named, and without
    // one at the wait's growing intervals, a second at the least.
    void aBusyUpdateServerIsNotBurst_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("most");
        QTest::newRow("503") << QByteArray("503") << QByteArray() << 4;
        QTest::newRow("429") << QByteArray("429") << QByteArray() << 4;
        QTest::newRow("503, named 60 s") << QByteArray("503") << QByteArray("60") << 1;
        QTest::newRow("429, named 60 s") << QByteArray("429") << QByteArray("60") << 1;
    }

    void aBusyUpdateServerIsNotBurst()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, most);
        Upgrade::instance()->setTimeoutMs(0);
        const auto restore = qScopeGuard([] { Upgrade::instance()->setTimeoutMs(kShortTimeoutMs); });
        const QByteArray path = UpdateFixture::manifestPath();
        AskLog asks;
        m_fixture.server().route(path, [&asks, answer, retryAfter](const TestHttpServer::Request &) {
            asks.note();
            TestHttpServer::Response failing = TestHttpServer::Response::failing(answer);
            if (!retryAfter.isEmpty())
                failing.withHeader("Retry-After", retryAfter);
            return failing;
        });
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(false);
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.count(), 1, kPatienceMs);
        const QList<qint64> asked = asks.asked();
        QVERIFY2(!asked.isEmpty() && asked.size() <= most, qPrintable(QString::number(asked.size())));
        for (int i = 1; i < asked.size(); ++i)
            QVERIFY2(asked.at(i) - asked.at(i - 1) >= 900,
                     qPrintable(QStringLiteral("ask %1 came %2 ms after the one before")
                                    .arg(i)
                                    .arg(asked.at(i) - asked.at(i - 1))));
    }

    // Only https reaches the network (plain http only on the loopback address); anything else fails at once.
    void untrustedSchemes_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("plain http elsewhere") << "http://updates.tunebrook.example";
        QTest::newRow("ftp on loopback") << "ftp://127.0.0.1:21";
    }

    void untrustedSchemes()
    {
        QFETCH(QString, origin);
        UpdateFixture::pointWebAt(origin);
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(spies.failed.wait(1000));
        TRY_COMPARE_AND_HOLD(spies.count(), 1, kSettleMs);
        QCOMPARE(m_fixture.server().hitCount(UpdateFixture::manifestPath()), 0);
    }

    // A manifest address that redirects to plain http (here another host name of the same server) offers nothing:
    // the check takes the failure path and the hostile manifest is never fetched.
    void plainHttpRedirectOfTheManifest()
    {
        const QByteArray hostile = "/hostile-upgrade.json";
        m_fixture.server().route(hostile, TestHttpServer::Response::json(R"({"version":"99.0.0"})"));
        m_fixture.server().route(UpdateFixture::manifestPath(),
                                 TestHttpServer::Response::text("", 302).withHeader(
                                     "Location", QStringLiteral("http://localhost:%1%2")
                                                     .arg(m_fixture.server().port())
                                                     .arg(QString::fromLatin1(hostile))
                                                     .toUtf8()));
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(spies.failed.wait(5000));
        TRY_COMPARE_AND_HOLD(spies.count(), 1, kSettleMs);
        QCOMPARE(spies.need.size(), 0);
        QCOMPARE(m_fixture.server().hitCount(UpdateFixture::manifestPath()), 1);
        QCOMPARE(m_fixture.server().hitCount(hostile), 0);
    }

    // Other transfers of the engine finish and fail beside the check; only the check's own id decides.
    void foreignTransfersChangeNothing()
    {
        TestHttpServer::Response slow = TestHttpServer::Response::json(
            QByteArray(R"({"version":")" + running().toUtf8() + R"("})"));
        slow.delayMs = 700;
        m_fixture.server().route(UpdateFixture::manifestPath(), slow);
        m_fixture.server().route("/other.bin", TestHttpServer::Response::text(QByteArray(4096, 'x')));
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(true);
        Grabhiveutil *engine = Grabhiveutil::instance();
        const QString folder = m_fixture.server().baseUrl();
        QSignalSpy done(engine, &Grabhiveutil::sDownloadDone);
        QSignalSpy states(engine, &Grabhiveutil::sDownloadOperateState);
        engine->downloadFile(folder + "/other.bin", QDir::tempPath() + "/other.bin", QString(), false, 0, 0);
        engine->downloadFile(folder + "/missing.bin", QDir::tempPath() + "/missing.bin", QString(), false, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spies.count(), 1, 5000);
        QVERIFY(!done.isEmpty());
        QVERIFY(!states.isEmpty());
        QCOMPARE(spies.notNeed.size(), 1);
        QVERIFY(!m_view.m_progress.isEmpty());
        QCOMPARE(m_view.m_progress.last(), 100);
    }

    // Whether the tip view shows after a check without an update.
    void tipRule_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("silent, first run") << false << QString() << false;
        QTest::newRow("silent, stored older") << false << QStringLiteral("1.0") << true;
        QTest::newRow("silent, stored same") << false << running() << false;
        QTest::newRow("manual, stored same") << true << running() << true;
    }

    void tipRule()
    {
        QFETCH(bool, manual);
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        UpdateFixture::setStoredVersion(stored);
        m_fixture.serveManifest(QJsonObject { { "version", running() } });
        QSignalSpy notNeed(Upgrade::instance(), &Upgrade::sNotNeedUpgrade);
        Upgrade::instance()->checkUpdate(manual);
        QVERIFY(notNeed.wait(5000));
        QCOMPARE(m_view.m_state, int(CheckUpdateView::SHOW_TIP));
        QCOMPARE(m_view.m_tip, QStringLiteral("You're on the latest version %1").arg(running()));
        QCOMPARE(m_view.m_shown > 0, shown);
    }

    void suppressedEndsSilently()
    {
        m_fixture.serveManifest(QJsonObject { { "version", newerThanRunning() } });
        Upgrade::instance()->setSuppressed(true);
        Outcome spies(Upgrade::instance());
        Upgrade::instance()->checkUpdate(true);
        QTRY_VERIFY_WITH_TIMEOUT(!Upgrade::instance()->isChecking(), 5000);
        TRY_COMPARE_AND_HOLD(spies.count(), 0, kSettleMs);
        QCOMPARE(m_view.m_shown, 0);
        QCOMPARE(m_view.m_accepted, 0);
    }

    // A closed port: the silent check fails within the time-out, shows nothing, and the event loop keeps turning.
    void offlineNeverBlocks()
    {
        UpdateFixture::pointWebAt(QStringLiteral("http://127.0.0.1:1"));
        QElapsedTimer gap;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, [&] {
            longestGap = qMax(longestGap, gap.restart());
        });
        Outcome spies(Upgrade::instance());
        gap.start();
        ticker.start();
        QElapsedTimer call;
        call.start();
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(call.elapsed() < 200);
        QVERIFY(spies.failed.wait(kShortTimeoutMs + 1000));
        QCOMPARE(spies.count(), 1);
        QVERIFY2(longestGap < 300, qPrintable(QString::number(longestGap)));
        QCOMPARE(m_view.m_shown, 0);
        QCOMPARE(m_view.m_centered, 0);
    }

private:
    UpdateFixture m_fixture;
    RecordingView m_view;
};

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
