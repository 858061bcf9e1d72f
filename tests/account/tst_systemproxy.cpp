// Reading the system proxy: the texts handed to the engine, from proxy lists and from the proxy environment
// variables that the system proxy comes from on Linux; the proxy password never reaches the debug output.

#include "remote/systemproxy.h"

#include "messagecapture.h"

#include <QtTest>

#include <memory>

namespace {

const char *const kProxyVariables[]
    = { "http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY" };

void clearProxyEnvironment()
{
    for (const char *variable : kProxyVariables)
        qunsetenv(variable);
}

QNetworkProxy proxy(QNetworkProxy::ProxyType type, const QString &host, quint16 port, const QString &user = {},
                    const QString &password = {})
{
    return QNetworkProxy(type, host, port, user, password);
}

} // namespace

Q_DECLARE_METATYPE(QList<QNetworkProxy>)

class TestSystemProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_capture = std::make_unique<MessageCapture>();
        qputenv("TUNEBROOK_PROBE_URL", "http://127.0.0.1:1/");
    }

    void cleanup()
    {
        clearProxyEnvironment();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void proxyTextsOfLists_data()
    {
        QTest::addColumn<QList<QNetworkProxy>>("proxies");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("proxyText");
        QTest::addColumn<QString>("credentials");

        QTest::newRow("none") << QList<QNetworkProxy> { QNetworkProxy(QNetworkProxy::NoProxy) } << false << ""
                              << "";
        QTest::newRow("empty list") << QList<QNetworkProxy>() << false << ""
                                    << "";
        QTest::newRow("http 8080") << QList<QNetworkProxy> { proxy(QNetworkProxy::HttpProxy, "proxy.lan", 8080) }
                                   << true << "proxy.lan:8080"
                                   << "";
        QTest::newRow("socks5 1080") << QList<QNetworkProxy> { proxy(QNetworkProxy::Socks5Proxy, "s.lan", 1080) }
                                     << true << "socks5h://s.lan:1080"
                                     << "";
        QTest::newRow("socks5 port 0") << QList<QNetworkProxy> { proxy(QNetworkProxy::Socks5Proxy, "s.lan", 0) } << true
                                       << "socks5h://s.lan"
                                       << "";
        QTest::newRow("credentials") << QList<QNetworkProxy> { proxy(QNetworkProxy::HttpProxy, "p.lan", 3128, " user ",
                                                                     " secret ") }
                                     << true << "p.lan:3128"
                                     << "user:secret";
        QTest::newRow("user only") << QList<QNetworkProxy> { proxy(QNetworkProxy::HttpProxy, "p.lan", 3128, "user") }
                                   << true << "p.lan:3128"
                                   << "";
        QTest::newRow("password only") << QList<QNetworkProxy> { proxy(QNetworkProxy::HttpProxy, "p.lan", 3128, "",
                                                                       "secret") }
                                       << true << "p.lan:3128"
                                       << "";
        QTest::newRow("blank host skipped")
            << QList<QNetworkProxy> { proxy(QNetworkProxy::HttpProxy, "   ", 8080, "a", "b"),
                                      proxy(QNetworkProxy::HttpProxy, " next.lan ", 81) }
            << true << "next.lan:81"
            << "";
    }

    void proxyTextsOfLists()
    {
        QFETCH(QList<QNetworkProxy>, proxies);
        QFETCH(bool, found);
        QFETCH(QString, proxyText);
        QFETCH(QString, credentials);
        QString proxyOut = QStringLiteral("stale");
        QString credentialsOut = QStringLiteral("stale");
        QCOMPARE(proxyTexts(proxies, proxyOut, credentialsOut), found);
        QCOMPARE(proxyOut, proxyText);
        QCOMPARE(credentialsOut, credentials);
    }

    void environmentProxies_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("probeUrl");
        QTest::addColumn<QString>("proxyText");
        QTest::addColumn<QString>("credentials");

        QTest::newRow("with credentials") << QByteArray("http_proxy") << QByteArray("http://u:p@127.0.0.1:3128")
                                          << QByteArray("http://127.0.0.1:1/") << "127.0.0.1:3128"
                                          << "u:p";
        QTest::newRow("no credentials") << QByteArray("http_proxy") << QByteArray("http://proxy.lan:8080")
                                        << QByteArray("http://127.0.0.1:1/") << "proxy.lan:8080"
                                        << "";
        QTest::newRow("socks") << QByteArray("http_proxy") << QByteArray("socks5://s.lan:1081")
                               << QByteArray("http://127.0.0.1:1/") << "socks5h://s.lan:1081"
                               << "";
        QTest::newRow("https target") << QByteArray("https_proxy") << QByteArray("http://tls.lan:3129")
                                      << QByteArray("https://127.0.0.1:1/") << "tls.lan:3129"
                                      << "";
    }

    void environmentProxies()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, probeUrl);
        QFETCH(QString, proxyText);
        QFETCH(QString, credentials);
        qputenv("TUNEBROOK_PROBE_URL", probeUrl);
        qputenv(variable.constData(), value);
        QString proxyOut;
        QString credentialsOut;
        QVERIFY(system_proxy_server(proxyOut, credentialsOut));
        QCOMPARE(proxyOut, proxyText);
        QCOMPARE(credentialsOut, credentials);
        qputenv("TUNEBROOK_PROBE_URL", "http://127.0.0.1:1/");
    }

    void noProxy()
    {
        QString proxyOut = QStringLiteral("stale");
        QString credentialsOut = QStringLiteral("stale");
        QVERIFY(!system_proxy_server(proxyOut, credentialsOut));
        QVERIFY(proxyOut.isEmpty());
        QVERIFY(credentialsOut.isEmpty());
        QVERIFY(!m_capture->messageContaining(QStringLiteral("[system_proxy_server] failed")).isEmpty());
        QVERIFY(!use_system_proxy_server());
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void applicationProxyFromTheSystem()
    {
        qputenv("http_proxy", "http://u:p@127.0.0.1:3128");
        QVERIFY(use_system_proxy_server());
        const QNetworkProxy installed = QNetworkProxy::applicationProxy();
        QCOMPARE(installed.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(installed.hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(installed.port(), quint16(3128));
    }

    void proxyPasswordStaysOutOfTheLog()
    {
        qputenv("http_proxy", "http://someone:pr0xyPa55word@127.0.0.1:3128");
        QString proxyOut;
        QString credentialsOut;
        QVERIFY(system_proxy_server(proxyOut, credentialsOut));
        QVERIFY(use_system_proxy_server());
        QCOMPARE(credentialsOut, QStringLiteral("someone:pr0xyPa55word"));
        QVERIFY(!m_capture->messageContaining(QStringLiteral("[system_proxy_server] list")).isEmpty());
        QCOMPARE(m_capture->messageContaining(QStringLiteral("pr0xyPa55word")), QString());
    }

private:
    std::unique_ptr<MessageCapture> m_capture;
};

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "tst_systemproxy.moc"
