// The local-socket client against a real local server in the test: messages back to back, split across reads,
// with spaces and braces in their values, and what it sends.

#include "app/ipcclient.h"
#include "patience.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives the shared IPCClient over a real connection: m_socket is the client's end and m_peer the
// end the test reads and writes. The client outlives the test methods, so init attaches a fresh
// socket and cleanup detaches it. Incoming messages are observed through sDataReceived, outgoing
// ones by reading m_peer.
class TestIpcClient : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<QLocalServer>();
        // The process id in the name keeps two test runs at the same time from competing for one
        // server name.
        QVERIFY(m_server->listen(QStringLiteral("tunebrook-ipc-test-%1").arg(QCoreApplication::applicationPid())));
        m_socket = std::make_unique<QLocalSocket>();
        m_socket->connectToServer(m_server->fullServerName());
        QVERIFY(m_server->waitForNewConnection(5000));
        m_peer = m_server->nextPendingConnection();
        QVERIFY(m_socket->waitForConnected(5000));
        IPCClient::instance()->attachSocket(m_socket.get());
    }

    void cleanup()
    {
        // Detach before the socket is destroyed, or the client would be left with a pointer to a
        // deleted object.
        IPCClient::instance()->attachSocket(nullptr);
        m_socket.reset();
        m_server.reset();
    }

    void messagesArriveOneByOne_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("two in one read") << QList<QByteArray> { "{\"type\":\"show\"}{\"type\":\"close\"}" }
                                         << QStringList { "show", "close" };
        // The cut falls inside the key "value", and the second chunk also carries a whole further
        // message. The client must keep the unfinished text, then emit two messages, with the line
        // break between them ignored.
        QTest::newRow("indented, split mid-message")
            << QList<QByteArray> { "{\n    \"type\": \"lan\",\n    \"val", "ue\": \"de\"\n}\n{\"type\":\"show\"}" }
            << QStringList { "lan", "show" };
        QTest::newRow("braces and quotes inside values")
            << QList<QByteArray> { "{\"type\":\"showParsePage\",\"note\":\"a } b {\\\"c\\\"}\"}" }
            << QStringList { "showParsePage" };
        // The malformed first object gives no signal and must not swallow the valid one behind it.
        QTest::newRow("broken object skipped") << QList<QByteArray> { "{\"type\":}{\"type\":\"close\"}" }
                                               << QStringList { "close" };
    }

    void messagesArriveOneByOne()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, types);
        QSignalSpy received(IPCClient::instance(), &IPCClient::sDataReceived);
        for (const QByteArray &chunk : chunks) {
            m_peer->write(chunk);
            m_peer->flush();
            // Runs the event loop so the client can read this chunk before the next is written;
            // otherwise the pieces could merge into one read.
            QTest::qWait(50);
        }
        QTRY_COMPARE(received.count(), types.size());
        for (int i = 0; i < types.size(); ++i) {
            const QJsonObject message = QJsonDocument::fromJson(received.at(i).first().toString().toUtf8()).object();
            QCOMPARE(message.value("type").toString(), types.at(i));
        }
    }

    void valuesKeepTheirSpaces()
    {
        QSignalSpy received(IPCClient::instance(), &IPCClient::sDataReceived);
        m_peer->write("{\"type\":\"lan\",\"value\":\"Português do Brasil\"}");
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(received.first().first().toString().contains(QStringLiteral("Português do Brasil")));
    }

    void sendsWhatItIsGivenAndDropsWithoutSocket()
    {
        IPCClient::instance()->sendData(QJsonObject { { "type", "video_trimmer" }, { "filePath", "/m/a b.mp4" } });
        // The data may already have arrived, in which case waiting for a new readyRead would time
        // out, so the buffer is checked first.
        QTRY_VERIFY(m_peer->bytesAvailable() > 0 || m_peer->waitForReadyRead(100));
        const QJsonObject sent = QJsonDocument::fromJson(m_peer->readAll()).object();
        QCOMPARE(sent.value("filePath").toString(), QStringLiteral("/m/a b.mp4"));

        IPCClient::instance()->attachSocket(nullptr);
        IPCClient::instance()->sendData(QStringLiteral("{\"type\":\"close\"}"));
        // m_socket is still open here, so silence on the peer shows that the client dropped the
        // message rather than that the connection was gone.
        QVERIFY(!m_peer->waitForReadyRead(200));
    }

private:
    std::unique_ptr<QLocalServer> m_server;
    std::unique_ptr<QLocalSocket> m_socket;
    // Owned by m_server, which deletes it in cleanup; valid from init until then.
    QLocalSocket *m_peer = nullptr;
};

QTEST_GUILESS_MAIN(TestIpcClient)
#include "tst_ipcclient.moc"
