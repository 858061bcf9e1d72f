/*
 * Checks that a time-out object attached to a network reply aborts the reply when it stalls and
 * leaves it alone when it finishes first. One route of the test server never answers and the other
 * replies with a small JSON body; each test fetches one of them and hands the reply to a
 * QReplyTimeout. The outcome is read from the signals, the reply's error and its "timedout"
 * property. The time-out is a child of the reply, so deleting the reply ends both.
 */
#include "app/qreplytimeout.h"

#include "testhttpserver.h"
#include "patience.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

class TestReplyTimeout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        TestHttpServer::Response stalled;
        stalled.stall = true;
        m_server.route("/stall", stalled);
        m_server.route("/ok", TestHttpServer::Response::json(R"({"ok":true})"));
    }

    void stalledReplyIsAborted()
    {
        QNetworkReply *reply = m_manager.get(QNetworkRequest(m_server.url(QStringLiteral("/stall"))));
        auto *timeout = new QReplyTimeout(reply, 300);
        QSignalSpy timedOut(timeout, &QReplyTimeout::timeout);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QPointer<QNetworkReply> replyGuard(reply);
        QPointer<QReplyTimeout> timeoutGuard(timeout);
        QElapsedTimer clock;
        clock.start();

        QVERIFY(timedOut.wait(5000));
        // The clock starts after the time-out was created, so a little less than 300 ms may be
        // measured; 250 allows for that and still rules out an immediate abort.
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(finished.count(), 1);
        QVERIFY(replyGuard);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(reply->property("timedout").toBool(), true);
        QTRY_VERIFY(!replyGuard); // scheduled for deletion, and the time-out object goes with it
        QVERIFY(!timeoutGuard);
    }

    void replyFinishingFirstIsLeftAlone()
    {
        QNetworkReply *reply = m_manager.get(QNetworkRequest(m_server.url(QStringLiteral("/ok"))));
        auto *timeout = new QReplyTimeout(reply, 400);
        QSignalSpy timedOut(timeout, &QReplyTimeout::timeout);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        // The 600 ms reach past the 400 ms limit, so a timer still running after the finish would
        // show up.
        TRY_COMPARE_AND_HOLD(timedOut.count(), 0, 600);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // An invalid property was never set at all, which is stricter than reading it as false.
        QVERIFY(!reply->property("timedout").isValid());
        QCOMPARE(reply->readAll(), QByteArray(R"({"ok":true})"));
        delete reply;
    }

    void finishedReplyGetsNoTimer()
    {
        QNetworkReply *reply = m_manager.get(QNetworkRequest(m_server.url(QStringLiteral("/ok"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        // With a limit of 0 a started timer would fire at the next turn of the event loop, so
        // holding for 100 ms is enough to notice one.
        auto *timeout = new QReplyTimeout(reply, 0);
        QSignalSpy timedOut(timeout, &QReplyTimeout::timeout);
        TRY_COMPARE_AND_HOLD(timedOut.count(), 0, 100);
        QVERIFY(!reply->property("timedout").isValid());
        QCOMPARE(timeout->parent(), reply);
        delete reply;
    }

    // A finished handler that deletes the reply at once must not take the time-out down with a dangling object.
    void handlerDeletingTheReplyDuringAbort()
    {
        QNetworkReply *reply = m_manager.get(QNetworkRequest(m_server.url(QStringLiteral("/stall"))));
        QPointer<QReplyTimeout> timeout = new QReplyTimeout(reply, 200);
        // The abort emits finished, so the reply and its child are destroyed while the time-out is
        // still inside its own abort call.
        connect(reply, &QNetworkReply::finished, this, [reply] { delete reply; });
        QTRY_VERIFY_WITH_TIMEOUT(!timeout, 5000);
    }

private:
    TestHttpServer m_server;
    QNetworkAccessManager m_manager;
};

QTEST_GUILESS_MAIN(TestReplyTimeout)
#include "tst_replytimeout.moc"
