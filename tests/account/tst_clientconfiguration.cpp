// The remote client configuration against a loopback configuration server: encrypted replies made with the
// openssl command, stalled and failing servers, and payloads that must leave the URLs alone.

#include "app/askturns.h"
#include "app/productconfig.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "remote/appurl.h"
#include "remote/clientconfiguration.h"

#include "testhome.h"
#include "testhttpserver.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Has to be the key the client uses when the client_config_key setting is empty, as most tests
// here encrypt with it and leave the setting alone.
const QByteArray kKeyText = "a3c9e1b7d2f04a6c8e5b1d3f7a9c2e4b6d8f0a1c3e5b7d9f2a4c6e8b0d1f3a5c";
const QByteArray kIv = "7b2e94c1a05f63d8";
// Small on purpose: it has a member of text and one of number kind for the accessors to read, but
// not the getUserInfo that the bundled document has.
const QByteArray kServerDocument = "{\"login\": \"/server/login\", \"pageServer\": \"https://server.example\","
                                   R"( "argSite": 9})";

// Base64 of AES-256-CBC over the plaintext, by the openssl command: the key is the first 32 characters of the
// key text taken as bytes, the vector the 16 characters taken as bytes.
QByteArray encrypted(const QByteArray &plain, const QByteArray &keyText = kKeyText, bool pad = true)
{
    // The command takes key and vector in hexadecimal, hence toHex() on the raw characters: 32 of
    // them give the 64 digits of a 256-bit key. -A keeps the Base64 on a single line.
    QStringList arguments { QStringLiteral("enc"),     QStringLiteral("-aes-256-cbc"),
                            QStringLiteral("-base64"), QStringLiteral("-A"),
                            QStringLiteral("-K"),      QString::fromLatin1(keyText.left(32).toHex()),
                            QStringLiteral("-iv"),     QString::fromLatin1(kIv.toHex()) };
    // Without padding the caller must pass a multiple of 16 bytes, or openssl fails and the result
    // is empty.
    if (!pad)
        arguments << QStringLiteral("-nopad");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    openssl.write(plain);
    // openssl reads until its input ends; without closing the channel it would wait for more and
    // the wait below would run out.
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput().trimmed();
}

// Builds the reply as the client expects it, with the ciphertext under "data"; the second member
// shows that others beside it do no harm.
QByteArray replyWithData(const QByteArray &data)
{
    return QJsonDocument(
               QJsonObject { { QStringLiteral("data"), QString::fromLatin1(data) }, { QStringLiteral("other"), 1 } })
        .toJson();
}

} // namespace

class TestClientConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_server.isListening());
        qputenv("TUNEBROOK_CONFIG_ORIGIN", m_server.baseUrl().toLatin1());
        // Proves that openssl works. Without it encrypted() returns nothing, and the bad payload
        // rows would be rejected for having empty data rather than for the fault each one is
        // about.
        QVERIFY(!encrypted("probe").isEmpty());
    }

    void cleanupTestCase() { qunsetenv("TUNEBROOK_CONFIG_ORIGIN"); }

    // Runs before every data row too. Tests may replace the URLs and the application name, so both
    // are put back, and m_bundled keeps the configuration that a failed fetch must leave in place.
    // The log is cleared because the tests count requests and read the first one.
    void init()
    {
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        m_bundled = urlConfig();
        m_server.clearLog();
        // A server that failed one row is asked in the next one at once.
        AskTurns::instance()->served(m_server.url());
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    }

    // The name is compared without regard to case. Three editions have another name on the server,
    // and any other name is passed on in lower case, as "Quenta" becomes "quenta".
    void serverEditionNames_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("server");
        QTest::newRow("this edition") << "Tunebrook"
                                      << "tunebrook";
        QTest::newRow("fenwarth") << "Fenwarth"
                                  << "vantrel";
        QTest::newRow("corvalyn") << "CORVALYN"
                                  << "oskerin";
        QTest::newRow("larkwen") << "larkwen"
                                 << "fenwix";
        QTest::newRow("other") << "Quenta"
                               << "quenta";
    }

    void serverEditionNames()
    {
        QFETCH(QString, application);
        QFETCH(QString, server);
        QCOMPARE(serverEditionName(application), server);
    }

    void encryptedReplyReplacesTheUrls()
    {
        m_server.route("/cliconf/fenwix", TestHttpServer::Response::json(replyWithData(encrypted(kServerDocument))));
        // The application name selects the path that is asked: "Larkwen" maps to "fenwix", which
        // is why the route above has that name.
        QCoreApplication::setApplicationName(QStringLiteral("Larkwen"));
        QVERIFY(fetchClientConfiguration());

        QCOMPARE(urlConfig(), QJsonDocument::fromJson(kServerDocument).object());
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://server.example"));
        QCOMPARE(AppUrl::instance()->argSite(), 9);
        // Replaced whole, not merged: what only the bundled document has is gone.
        QVERIFY(!m_bundled.value(QLatin1String("getUserInfo")).toString().isEmpty());
        QVERIFY(!AppUrl::instance()->getUserInfo().contains(QLatin1String("/api/")));

        const QList<TestHttpServer::Request> requests = m_server.requests("/cliconf/fenwix");
        QCOMPARE(requests.size(), 1);
        const TestHttpServer::Request &request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("X-Version"), QByteArray("10.9.5"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // Compared byte for byte, so the indentation and the final line break are part of what is
        // checked.
        QCOMPARE(request.body, QByteArray("{\n    \"lang\": \"en\"\n}\n"));
    }

    void savedLanguageIsSent()
    {
        StoragePath::instance()->uiLanguage(QStringLiteral("de"));
        m_server.route("/cliconf/tunebrook", TestHttpServer::Response::json("{}"));
        // The reply has no "data", so nothing is installed, but the request has been logged by
        // then and its body can be read.
        QVERIFY(!fetchClientConfiguration());
        StoragePath::instance()->uiLanguage(QStringLiteral("en"));
        const QJsonObject body
            = QJsonDocument::fromJson(m_server.requests("/cliconf/tunebrook").value(0).body).object();
        QCOMPARE(body.value(QLatin1String("lang")).toString(), QStringLiteral("de"));
    }

    void keyComesFromTheSettings()
    {
        // Has 36 characters, and only the first 32 count on either side, so the trailing "FFFF"
        // also shows that a longer setting is cut.
        const QByteArray otherKey = "0123456789abcdef0123456789abcdefFFFF";
        Config::instance()->setConfigKeyValue(QStringLiteral("client_config_key"), QString::fromLatin1(otherKey));
        m_server.route("/cliconf/tunebrook",
                       TestHttpServer::Response::json(replyWithData(encrypted(kServerDocument, otherKey))));
        // The result is kept and checked only after the setting is cleared, since a failing check
        // returns at once and would leave the other key to the tests that follow.
        const bool installed = fetchClientConfiguration();
        Config::instance()->setConfigKeyValue(QStringLiteral("client_config_key"), QString());
        QVERIFY(installed);
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://server.example"));
    }

    void stalledServerIsAbandoned()
    {
        TestHttpServer::Response stall;
        stall.stall = true;
        m_server.route("/cliconf/tunebrook", stall);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!fetchClientConfiguration());
        // The lower bound shows that the client gave the server its full 3 seconds, the upper one
        // that it did not wait for a second round.
        QVERIFY2(clock.elapsed() >= 3000 && clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(urlConfig(), m_bundled);
    }

    // Connecting to this port is expected to be refused at once, so the fetch has to fail well
    // before the limit a stalled server runs into. The origin is restored before the checks,
    // because init() does not set it.
    void unreachableServerChangesNothing()
    {
        qputenv("TUNEBROOK_CONFIG_ORIGIN", "http://127.0.0.1:1");
        QElapsedTimer clock;
        clock.start();
        const bool installed = fetchClientConfiguration();
        qputenv("TUNEBROOK_CONFIG_ORIGIN", m_server.baseUrl().toLatin1());
        QVERIFY(!installed);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(urlConfig(), m_bundled);
    }

    void badPayloadChangesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QByteArray badPadding = R"({"login": "/padded"})";
        // The text has 20 bytes, so 16 - (20 + 4) % 16 = 8 spaces bring it to 28 and the four
        // bytes to 32, two whole blocks. The last byte claims a padding of four, but the three
        // before it are not 4. A reader trusting only the last byte would cut them off and find a
        // good document.
        badPadding += QByteArray(16 - (badPadding.size() + 4) % 16, ' ') + QByteArray("\x01\x02\x03\x04", 4);
        QByteArray damaged = QByteArray::fromBase64(encrypted(kServerDocument));
        // The document has 80 bytes and its ciphertext 96, so this changes byte 76, in the last
        // block but one. With CBC that garbles bytes 64 to 79 of the text and flips the same bits
        // in byte 92, which belongs to the padding.
        damaged[damaged.size() - 20] = static_cast<char>(damaged.at(damaged.size() - 20) ^ 0x5a);

        // The payload itself is good, so only the status can be the reason for turning it down.
        QTest::newRow("server error") << 500 << replyWithData(encrypted(kServerDocument));
        QTest::newRow("not json") << 200 << QByteArray("<html>busy</html>");
        QTest::newRow("no data") << 200 << QByteArray(R"({"code": 1})");
        QTest::newRow("data not text") << 200 << QByteArray(R"({"data": {"login": "/x"}})");
        QTest::newRow("not base64") << 200 << replyWithData("%%%not base64%%%");
        // Valid Base64, but it decodes to 10 bytes, and AES works on blocks of 16.
        QTest::newRow("not whole blocks") << 200 << replyWithData(QByteArray("0123456789").toBase64());
        QTest::newRow("wrong key") << 200 << replyWithData(encrypted(kServerDocument, QByteArray(64, 'f')));
        QTest::newRow("padding not checked by value only")
            << 200 << replyWithData(encrypted(badPadding, kKeyText, false));
        QTest::newRow("damaged ciphertext") << 200 << replyWithData(damaged.toBase64());
        // From this row on decryption succeeds, and the content is what must be refused: no JSON,
        // no object, no known member, or a known one of the wrong kind.
        QTest::newRow("plain text") << 200 << replyWithData(encrypted("login=/x"));
        QTest::newRow("json array") << 200 << replyWithData(encrypted(R"([{"login": "/x"}])"));
        QTest::newRow("empty object") << 200 << replyWithData(encrypted("{}"));
        QTest::newRow("unknown members") << 200 << replyWithData(encrypted(R"({"hello": "world"})"));
        QTest::newRow("wrong member type") << 200 << replyWithData(encrypted(R"({"login": ["/x"]})"));
    }

    void badPayloadChangesNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server.route("/cliconf/tunebrook", TestHttpServer::Response::json(body, status));
        QVERIFY(!fetchClientConfiguration());
        // Exactly one request shows that the server was really asked, not passed over because of
        // the failure in an earlier row, and that a bad reply is not asked for again.
        QCOMPARE(m_server.hitCount("/cliconf/tunebrook"), 1);
        QCOMPARE(urlConfig(), m_bundled);
    }

private:
    std::unique_ptr<TestHome> m_home;
    // One server serves all tests, so its address stays valid in the environment; routes stay from
    // test to test, and each test sets the one it needs.
    TestHttpServer m_server;
    QJsonObject m_bundled;
};

QTEST_GUILESS_MAIN(TestClientConfiguration)
#include "tst_clientconfiguration.moc"
