// The start-up location lookup against a loopback IP-information service, and the one-time system report to a
// loopback configuration server, with the real settings on a temporary home.

#include "data/config.h"
#include "engine/grabhiveutil.h"
#include "remote/locationlookup.h"
#include "remote/user.h"

#include "testhome.h"
#include "testhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

} // namespace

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

private:
    TestHome m_home;
    TestHttpServer m_server;
};

QTEST_GUILESS_MAIN(TestLocationLookup)
#include "tst_locationlookup.moc"
