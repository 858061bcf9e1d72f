// The network probe on its own thread: the certificate chain of a loopback TLS server made with the openssl
// command (a root named like an intercepting tool's, or an ordinary one), the proxy of the environment handed to
// the recording fake engine, and the analytics events it sends.

#include "app/ganalytics.h"
#include "engine/grabhiveutil.h"
#include "services/networkprobe.h"

#include "analyticsevents.h"
#include "fakeengine.h"
#include "messagecapture.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "testtlsserver.h"
#include "patience.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QtTest>

#include <memory>

class TestNetworkProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_capture = std::make_unique<MessageCapture>();
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_server.isListening());
        m_server.route("/probe", TestHttpServer::Response::text("ok"));
        for (const char *variable : { "https_proxy", "all_proxy", "no_proxy", "HTTPS_PROXY", "NO_PROXY" })
            qunsetenv(variable);
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        QVERIFY2(Grabhiveutil::instance()->isLoaded(), qPrintable(Grabhiveutil::instance()->loadError()));
        sendAnalyticsTo(m_server);
    }

    void init()
    {
        qunsetenv("http_proxy");
        qputenv("TUNEBROOK_PROBE_URL", m_server.url(QStringLiteral("/probe")).toEncoded());
        FakeEngine::reset();
        QTRY_COMPARE_WITH_TIMEOUT(GAnalytics::instance()->pendingCount(), 0, 5000);
        m_server.clearLog();
    }

    void untrustedIssuerNames_data()
    {
        QTest::addColumn<QStringList>("issuers");
        QTest::addColumn<bool>("untrusted");
        QTest::newRow("intercepting root") << QStringList { "DO_NOT_TRUST_FiddlerRoot" } << true;
        QTest::newRow("prefix is enough") << QStringList { "Proxy DO_NOT_TRUSxyz" } << true;
        QTest::newRow("second name") << QStringList { "Good CA", "xDO_NOT_TRUSTTT" } << true;
        QTest::newRow("lower case") << QStringList { "do_not_trust_root" } << false;
        QTest::newRow("ordinary") << QStringList { "ISRG Root X1" } << false;
        QTest::newRow("none") << QStringList() << false;
    }

    void untrustedIssuerNames()
    {
        QFETCH(QStringList, issuers);
        QFETCH(bool, untrusted);
        QCOMPARE(NetworkProbe::hasUntrustedIssuer(issuers), untrusted);
    }

    // The probe thread of start-up: the environment's proxy reaches the engine in the engine's form.
    void proxyOfTheEnvironmentReachesTheEngine()
    {
        const QByteArray proxyPort = QByteArray::number(m_server.port());
        qputenv("http_proxy", "http://u:p@127.0.0.1:" + proxyPort);
        startNetworkProbe();
        QTRY_COMPARE_WITH_TIMEOUT(FakeEngine::callCount("setProxyServer"), 1, 10000);
        const QVariantList expected { QByteArray("127.0.0.1:" + proxyPort), QByteArray("u:p") };
        QCOMPARE(FakeEngine::calls("setProxyServer").first().args, expected);
        QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(m_server), QStringList { "user_proxy" }, 5000);
        QCOMPARE(m_server.hitCount("/probe"), 1);
        QVERIFY(!m_capture->messageContaining(QStringLiteral("No certificates received.")).isEmpty());
    }

    void failedRequestStillReportsTheProxy()
    {
        qputenv("http_proxy", "http://127.0.0.1:3128");
        qputenv("TUNEBROOK_PROBE_URL", "https://127.0.0.1:1/");
        QVERIFY(runProbe());
        QVERIFY(!m_capture->messageContaining(QStringLiteral("Network error:")).isEmpty());
        const QVariantList expected { QByteArray("127.0.0.1:3128"), QByteArray() };
        QCOMPARE(FakeEngine::calls("setProxyServer").value(0).args, expected);
        QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(m_server), QStringList { "user_proxy" }, 5000);
    }

    void certificateChain_data()
    {
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("intercepted, proxy")
            << "DO_NOT_TRUST_TestRoot" << true << QStringList { "user_proxy", "user_packet_capture" };
        QTest::newRow("intercepted, no proxy") << "DO_NOT_TRUST_TestRoot" << false << QStringList();
        QTest::newRow("ordinary, proxy") << "Tunebrook Test Root" << true << QStringList { "user_proxy" };
    }

    void certificateChain()
    {
        QFETCH(QString, rootName);
        QFETCH(bool, proxy);
        QFETCH(QStringList, events);
        TestTlsServer::Certificates certificates;
        QVERIFY(TestTlsServer::makeCertificates(rootName, &certificates));
        TestTlsServer server(certificates);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        const QSslConfiguration original = trusting;
        trusting.setCaCertificates({ certificates.root });
        QSslConfiguration::setDefaultConfiguration(trusting);
        qputenv("TUNEBROOK_PROBE_URL", "https://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/");
        if (proxy)
            qputenv("http_proxy", "http://127.0.0.1:3128");
        const int messagesBefore = m_capture->messages().size();

        const bool ran = runProbe();
        QSslConfiguration::setDefaultConfiguration(original);
        QVERIFY(ran);
        const QStringList logged = m_capture->messages().mid(messagesBefore);
        QCOMPARE(logged.filter(QStringLiteral("Network error:")), QStringList());
        QCOMPARE(logged.filter(QStringLiteral("Number of certificates in chain: 2")).size(), 1);
        QCOMPARE(logged.filter(QStringLiteral("Digest (SHA256):")).size(), 2);
        const bool intercepted = rootName.startsWith(QLatin1String("DO_NOT_TRUST"));
        QCOMPARE(!logged.filter(QStringLiteral("Certificate is not trusted (likely modified)")).isEmpty(), intercepted);
        QCOMPARE(FakeEngine::callCount("setProxyServer"), proxy ? 1 : 0);
        if (!events.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(m_server).size(), events.size(), 5000);
        TRY_COMPARE_AND_HOLD(postedEventNames(m_server), events, 300);
    }

    void cleanupTestCase()
    {
        qunsetenv("http_proxy");
        qunsetenv("TUNEBROOK_PROBE_URL");
    }

private:
    // The probe's body on a thread of the test's own, while this thread serves the TLS server and analytics.
    bool runProbe()
    {
        bool result = false;
        std::unique_ptr<QThread> thread(QThread::create([&result] { result = probeNetworkEnvironment(); }));
        thread->start();
        return QTest::qWaitFor([&thread] { return thread->isFinished(); }, 20000) && result;
    }

    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<TestHome> m_home;
    TestHttpServer m_server;
};

QTEST_GUILESS_MAIN(TestNetworkProbe)
#include "tst_networkprobe.moc"
