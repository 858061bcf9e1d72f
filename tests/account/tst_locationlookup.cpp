// The start-up location lookup against a loopback IP-information service, and the one-time system report to a
// loopback configuration server, with the real settings on a temporary home.

#include "app/askturns.h"
#include "data/config.h"
#include "engine/grabhiveutil.h"
#include "patience.h"
#include "remote/servicereplyguard.h"
#include "services/locationlookup.h"
#include "services/user.h"

#include "testhome.h"
#include "testhttpserver.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QtTest>

namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

} // namespace

Q_DECLARE_METATYPE(TestHttpServer::Response)

class TestLocationLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        const QByteArray origin = m_server.url().toString(QUrl::StripTrailingSlash).toUtf8();
        qputenv("TUNEBROOK_IP_ORIGIN", origin);
        qputenv("TUNEBROOK_CONFIG_ORIGIN", origin);
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        m_server.route("/json", TestHttpServer::Response::json(R"({"country":"Demo Land","city":"Demo City"})"));
        m_server.route("/dl/uploadLog", TestHttpServer::Response::json("{}"));
    }

    void lookupAtMostOnceADay_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("lastTime");
        QTest::addColumn<bool>("asks");
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-13 10:00:00"), kTimeFormat);
        QTest::newRow("fresh") << "Old Town" << now.addSecs(-86399).toString(kTimeFormat) << false;
        QTest::newRow("exactly a day") << "Old Town" << now.addSecs(-86400).toString(kTimeFormat) << true;
        QTest::newRow("no city") << "" << now.addSecs(-10).toString(kTimeFormat) << true;
        QTest::newRow("never") << "Old Town" << "" << true;
        QTest::newRow("unreadable time counts as recent") << "Old Town" << "yesterday" << false;
    }

    void lookupAtMostOnceADay()
    {
        QFETCH(QString, city);
        QFETCH(QString, lastTime);
        QFETCH(bool, asks);
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-13 10:00:00"), kTimeFormat);
        Config *config = Config::instance();
        config->setCountry(QStringLiteral("Old Land"));
        config->setCity(city);
        config->setLastOpenTime(lastTime);
        m_server.clearLog();

        const CountryCity found = lookupCountryCity(now);
        QCOMPARE(m_server.requests("/json").size(), asks ? 1 : 0);
        QCOMPARE(found.country, asks ? QStringLiteral("Demo Land") : QStringLiteral("Old Land"));
        QCOMPARE(config->country(), found.country);
        QCOMPARE(config->lastOpenTime(), asks ? now.toString(kTimeFormat) : lastTime);
    }

    void reportOncePerInstallation()
    {
        Config *config = Config::instance();
        config->setHardware(0);
        m_server.clearLog();
        User::instance()->importLogFiles();
        const QList<TestHttpServer::Request> posts = m_server.requests("/dl/uploadLog");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().method, QByteArray("POST"));
        QCOMPARE(posts.first().header("content-type"), QByteArray("application/json"));
        const QJsonObject report = QJsonDocument::fromJson(posts.first().body).object();
        QCOMPARE(posts.first().body, QJsonDocument(report).toJson(QJsonDocument::Compact));
        QCOMPARE(report.keys(), (QStringList { "application", "cpu", "created_at", "gpu", "os_version", "product",
                                               "ram" }));
        QVERIFY(report.value("os_version").toString().endsWith(QLatin1Char('\n')));
        QVERIFY(QDateTime::fromString(report.value("created_at").toString(), Qt::ISODate).isValid());
        QCOMPARE(config->hardware(), 1);

        User::instance()->importLogFiles();
        QCOMPARE(m_server.requests("/dl/uploadLog").size(), 1);

        // A server that is down still spends the one attempt.
        config->setHardware(0);
        qputenv("TUNEBROOK_CONFIG_ORIGIN", "http://127.0.0.1:1");
        User::instance()->importLogFiles();
        QCOMPARE(config->hardware(), 1);
        qputenv("TUNEBROOK_CONFIG_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    }

    // The report goes once per installation: one held back for its server's turn is kept for a later start.
    void reportHeldForItsTurnIsKept()
    {
        Config *config = Config::instance();
        config->setHardware(0);
        m_server.clearLog();
        AskTurns::instance()->troubled(m_server.url(), 60);
        User::instance()->importLogFiles();
        QVERIFY(m_server.requests("/dl/uploadLog").isEmpty());
        QCOMPARE(config->hardware(), 0);
        AskTurns::instance()->served(m_server.url());
        User::instance()->importLogFiles();
        QCOMPARE(m_server.requests("/dl/uploadLog").size(), 1);
        QCOMPARE(config->hardware(), 1);
    }

    // An answer dripped a byte at a time ends at the overall deadline; one of 100 MB is refused with little memory.
    void hostileAnswersEndTheLookup_data()
    {
        QTest::addColumn<TestHttpServer::Response>("answer");
        QTest::addColumn<int>("boundMs");
        TestHttpServer::Response drip;
        drip.patternSize = 1024 * 1024;
        drip.bytesPerSecond = 50;
        QTest::newRow("drip") << drip << 25000;
        TestHttpServer::Response huge;
        huge.patternSize = 100 * 1024 * 1024;
        QTest::newRow("100 MB") << huge << 20000;
    }

    void hostileAnswersEndTheLookup()
    {
        QFETCH(TestHttpServer::Response, answer);
        QFETCH(int, boundMs);
        TestHttpServer hostile;
        hostile.route("/json", answer);
        qputenv("TUNEBROOK_IP_ORIGIN", hostile.baseUrl().toUtf8());
        Config::instance()->setCity(QString());
        const qint64 peakBefore = peakMemoryKiB();
        QElapsedTimer timer;
        timer.start();
        const CountryCity found = lookupCountryCity(QDateTime::currentDateTime());
        QVERIFY2(timer.elapsed() < boundMs, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(found.city.isEmpty());
        QVERIFY2(peakMemoryKiB() - peakBefore < 32 * 1024, qPrintable(QString::number(peakMemoryKiB() - peakBefore)));
        qputenv("TUNEBROOK_IP_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    }

    // Last: the quit aborts a lookup waiting on a pool thread, and every request made after it.
    void quitAbortsTheLookupInFlight()
    {
        TestHttpServer silent;
        TestHttpServer::Response stall;
        stall.stall = true;
        silent.route("/json", stall);
        qputenv("TUNEBROOK_IP_ORIGIN", silent.baseUrl().toUtf8());
        Config::instance()->setCity(QString());
        QElapsedTimer timer;
        timer.start();
        QThreadPool::globalInstance()->start([] { lookupCountryCity(QDateTime::currentDateTime()); });
        QTRY_COMPARE(silent.hitCount("/json"), 1);
        ServiceReplyGuard::abortAll();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(3000));
        QVERIFY2(timer.elapsed() < 8000, qPrintable(QString::number(timer.elapsed())));

        timer.restart();
        QVERIFY(lookupCountryCity(QDateTime::currentDateTime()).city.isEmpty());
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

private:
    // The process's peak resident memory.
    static qint64 peakMemoryKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    TestHome m_home;
    TestHttpServer m_server;
};

QTEST_GUILESS_MAIN(TestLocationLookup)
#include "tst_locationlookup.moc"
