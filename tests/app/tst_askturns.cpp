// The turns of the program's own asks: the delay a server named in either form, the growing intervals of a run of
// failures, an unreadable or absurd header, many origins at once and the bound on how many are kept, what a finished
// reply and an engine's code tell, and the one ask a wait sends at its turn however often it is made. A fake clock
// stands in for the monotonic one; replies come from the loopback server.

#include "app/askturns.h"
#include "platform/retryafter.h"

#include "testhttpserver.h"

#include <QDateTime>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

QByteArray httpDate(qint64 secondsFromNow)
{
    return QLocale::c()
        .toString(QDateTime::currentDateTimeUtc().addSecs(secondsFromNow), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
        .toLatin1()
        + " GMT";
}

const QUrl kSite(QStringLiteral("http://site.test/page"));

} // namespace

class TestAskTurns : public QObject
{
    Q_OBJECT

    qint64 m_now = 0;

    void useFakeClock(AskTurns &turns)
    {
        m_now = 1000000;
        turns.setClock([this] { return m_now; });
    }

private slots:
    void namedDelay_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("atLeastMs");
        QTest::addColumn<qint64>("atMostMs");
        QTest::newRow("seconds") << QByteArray("60") << qint64(60000) << qint64(60000);
        QTest::newRow("seconds with spaces") << QByteArray(" 5 ") << qint64(5000) << qint64(5000);
        QTest::newRow("HTTP date") << httpDate(90) << qint64(88000) << qint64(90000);
        QTest::newRow("HTTP date past") << httpDate(-90) << qint64(1000) << qint64(1000);
        QTest::newRow("zero: the interval still holds") << QByteArray("0") << qint64(1000) << qint64(1000);
        QTest::newRow("absent") << QByteArray() << qint64(1000) << qint64(1000);
        QTest::newRow("garbage") << QByteArray("soon") << qint64(1000) << qint64(1000);
        QTest::newRow("number then garbage") << QByteArray("60s") << qint64(1000) << qint64(1000);
        QTest::newRow("negative") << QByteArray("-5") << qint64(1000) << qint64(1000);
        const qint64 longest = qint64(RetryAfter::kLongest.count()) * 1000;
        QTest::newRow("very large") << QByteArray("99999999999999999999") << longest << longest;
    }

    // Never sooner than named; without a readable delay, the first interval.
    void namedDelay()
    {
        QFETCH(QByteArray, header);
        QFETCH(qint64, atLeastMs);
        QFETCH(qint64, atMostMs);
        AskTurns turns;
        useFakeClock(turns);
        turns.troubled(kSite, AskTurns::namedSeconds(header));
        const qint64 wait = turns.waitMs(kSite);
        QVERIFY2(wait >= atLeastMs && wait <= atMostMs, qPrintable(QString::number(wait)));
        m_now += wait - 1;
        QVERIFY(turns.waitMs(kSite) > 0);
        m_now += 1;
        QCOMPARE(turns.waitMs(kSite), qint64(0));
    }

    // A run of failures waits longer each time, up to a minute; a named delay longer than the interval stands, a
    // shorter one does not cut it; an answer in earnest starts over.
    void growingIntervals()
    {
        AskTurns turns;
        useFakeClock(turns);
        const QList<qint64> expected { 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000 };
        for (qint64 interval : expected) {
            turns.troubled(kSite);
            QCOMPARE(turns.waitMs(kSite), interval);
            m_now += interval;
        }
        turns.troubled(kSite, 5);
        QCOMPARE(turns.waitMs(kSite), qint64(60000));
        m_now += 60000;
        turns.troubled(kSite, 600);
        QCOMPARE(turns.waitMs(kSite), qint64(600000));
        turns.served(kSite);
        QCOMPARE(turns.waitMs(kSite), qint64(0));
        turns.troubled(kSite);
        QCOMPARE(turns.waitMs(kSite), qint64(1000));
    }

    // Trouble before the turn (another road's answer) never brings the turn forward.
    void laterTroubleNeverShortensTheWait()
    {
        AskTurns turns;
        useFakeClock(turns);
        turns.troubled(kSite, 60);
        m_now += 1000;
        turns.troubled(kSite);
        QCOMPARE(turns.waitMs(kSite), qint64(59000));
    }

    // Each origin (scheme, host, port) has its own turn; at most kOriginsKept are kept, those whose turn came
    // first going first, then the one due soonest.
    void manyOrigins()
    {
        AskTurns turns;
        useFakeClock(turns);
        const int count = AskTurns::kOriginsKept + 1;
        for (int i = 0; i < count; ++i)
            turns.troubled(QUrl(QStringLiteral("http://site%1.test/").arg(i)), 100 + i);
        QCOMPARE(turns.originsKept(), AskTurns::kOriginsKept);
        QCOMPARE(turns.waitMs(QUrl(QStringLiteral("http://site0.test/"))), qint64(0));
        QCOMPARE(turns.waitMs(QUrl(QStringLiteral("http://site1.test/x"))), qint64(101000));
        QCOMPARE(turns.waitMs(QUrl(QStringLiteral("http://site%1.test/").arg(count - 1))), qint64((100 + count - 1) * 1000));
        QCOMPARE(turns.waitMs(QUrl(QStringLiteral("https://site1.test/"))), qint64(0));
        QCOMPARE(turns.waitMs(QUrl(QStringLiteral("http://site1.test:8080/"))), qint64(0));
        // Far past the bound: still bounded, and the latest trouble is kept.
        for (int i = 0; i < 10 * count; ++i)
            turns.troubled(QUrl(QStringLiteral("http://far%1.test/").arg(i)), 10000 + i);
        QCOMPARE(turns.originsKept(), AskTurns::kOriginsKept);
        QVERIFY(turns.waitMs(QUrl(QStringLiteral("http://far%1.test/").arg(10 * count - 1))) > 0);
        // Origins whose turn has come make room first.
        m_now += 20000 * 1000LL;
        turns.troubled(kSite);
        QCOMPARE(turns.originsKept(), 1);
    }

    void causeOfCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cause");
        const auto row = [](const char *name, int code, AskTurns::Cause cause) {
            QTest::newRow(name) << code << int(cause);
        };
        row("200", 200, AskTurns::Cause::None);
        row("404", 404, AskTurns::Cause::None);
        row("408", 408, AskTurns::Cause::Busy);
        row("429", 429, AskTurns::Cause::Busy);
        row("500", 500, AskTurns::Cause::Busy);
        row("501", 501, AskTurns::Cause::None);
        row("503", 503, AskTurns::Cause::Busy);
        row("504", 504, AskTurns::Cause::Busy);
        row("no host", 6, AskTurns::Cause::Unreachable);
        row("refused", 7, AskTurns::Cause::Unreachable);
        row("time-out", 28, AskTurns::Cause::Silent);
        row("closed", 52, AskTurns::Cause::Silent);
        row("reset", 56, AskTurns::Cause::Silent);
    }

    void causeOfCode()
    {
        QFETCH(int, code);
        QFETCH(int, cause);
        QCOMPARE(int(AskTurns::causeOfCode(code)), cause);
    }

    void settleReply_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("cause");
        QTest::addColumn<qint64>("waitMs");
        QTest::newRow("200") << QByteArray("200") << QByteArray() << int(AskTurns::Cause::None) << qint64(0);
        QTest::newRow("404") << QByteArray("404") << QByteArray() << int(AskTurns::Cause::None) << qint64(0);
        QTest::newRow("429 named") << QByteArray("429") << QByteArray("60") << int(AskTurns::Cause::Busy)
                                   << qint64(60000);
        QTest::newRow("503") << QByteArray("503") << QByteArray() << int(AskTurns::Cause::Busy) << qint64(1000);
        QTest::newRow("reset") << QByteArray("reset") << QByteArray() << int(AskTurns::Cause::Silent) << qint64(1000);
        QTest::newRow("silence") << QByteArray("silence") << QByteArray() << int(AskTurns::Cause::Silent)
                                 << qint64(1000);
    }

    // A finished reply of the loopback server read into its origin's turns.
    void settleReply()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, cause);
        QFETCH(qint64, waitMs);
        TestHttpServer server;
        QVERIFY(server.isListening());
        TestHttpServer::Response response = TestHttpServer::Response::failing(answer);
        if (!retryAfter.isEmpty())
            response.withHeader("Retry-After", retryAfter);
        server.route("/ask", response);
        AskTurns turns;
        useFakeClock(turns);
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(server.url(QStringLiteral("/ask"))));
        // The guards' deadline, as they mark the reply.
        QTimer::singleShot(1000, reply, [reply] {
            reply->setProperty("timedout", true);
            reply->abort();
        });
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(int(turns.settle(reply)), cause);
        QCOMPARE(turns.waitMs(server.url()), waitMs);
        delete reply;
    }

    // However often a road asks before its origin's turn, one ask goes out, at the turn; `held` holds it longer.
    void oneAskAtTheTurn()
    {
        AskTurns *turns = AskTurns::instance();
        useFakeClock(*turns);
        turns->troubled(kSite, 60);
        QObject context;
        int asked = 0;
        bool held = true;
        for (int i = 0; i < 14; ++i)
            QVERIFY(AskTurns::askAtTurn(&context, kSite, [&asked] { ++asked; }, [&held] { return held; }));
        QTest::qWait(1300);
        QCOMPARE(asked, 0);
        m_now += 60000;
        QTest::qWait(1300);
        QCOMPARE(asked, 0);
        held = false;
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 3000);
        QTest::qWait(1300);
        QCOMPARE(asked, 1);
        // Due: at once, without a timer.
        QVERIFY(!AskTurns::askAtTurn(&context, kSite, [&asked] { ++asked; }));
        QCOMPARE(asked, 2);
        // Dropped asks never go.
        turns->troubled(kSite);
        AskTurns::askAtTurn(&context, kSite, [&asked] { ++asked; });
        AskTurns::dropAsks(&context);
        m_now += 1000;
        QTest::qWait(1300);
        QCOMPARE(asked, 2);
        turns->setClock(nullptr);
        turns->served(kSite);
    }

    void awaitTurn_data()
    {
        QTest::addColumn<bool>("troubled");
        QTest::addColumn<qint64>("limitMs");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("turnCame");
        QTest::newRow("free origin, no limit") << false << qint64(-1) << QString() << true;
        QTest::newRow("free origin, no time at all") << false << qint64(0) << QString() << true;
        QTest::newRow("no time at all") << true << qint64(0) << QString() << false;
        QTest::newRow("limit before the turn") << true << qint64(300) << QString() << false;
        QTest::newRow("turn within the limit") << true << qint64(20000) << QStringLiteral("turn") << true;
        QTest::newRow("no limit: the turn comes") << true << qint64(-1) << QStringLiteral("turn") << true;
        QTest::newRow("served by another road") << true << qint64(-1) << QStringLiteral("served") << true;
    }

    // A one-shot ask off the GUI thread sleeps until its origin's turn, no longer than its limit.
    void awaitTurn()
    {
        QFETCH(bool, troubled);
        QFETCH(qint64, limitMs);
        QFETCH(QString, meanwhile);
        QFETCH(bool, turnCame);
        AskTurns turns;
        std::atomic<qint64> now { 1000000 };
        turns.setClock([&now] { return now.load(); });
        if (troubled)
            turns.troubled(kSite, 60);
        std::atomic<int> result { -1 };
        std::unique_ptr<QThread> waiter(
            QThread::create([&] { result = turns.awaitTurn(kSite, limitMs) ? 1 : 0; }));
        waiter->start();
        if (!meanwhile.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(result.load(), -1);
            if (meanwhile == QLatin1String("turn"))
                now += 60000;
            else
                turns.served(kSite);
        }
        QVERIFY(waiter->wait(10000));
        QCOMPARE(result.load(), turnCame ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestAskTurns)
#include "tst_askturns.moc"
