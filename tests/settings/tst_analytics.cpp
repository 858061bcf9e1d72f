// The analytics sender against the loopback server: request shape, one event per request in queue order,
// retries, the age limit, a bounded post, events from worker threads, and no secret in the debug output.

#include "app/askturns.h"
#include "app/ganalytics.h"
#include "app/ganalyticsworker.h"

#include "messagecapture.h"
#include "testhttpserver.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The route every post must arrive at. Hit counts and request logs are asked for by this path, so
// a post sent elsewhere shows up as a missing hit.
const char kPath[] = "/mp/collect";
const QString kSecret = QStringLiteral("s3cret-analytics-key");
const QString kClientId = QStringLiteral("{6a1c5c52-59c4-4b4e-9b3e-1f0c2d7c9a11}");
// A fixed moment for the age test. Its fake clock returns this plus an offset in milliseconds, so
// the ages do not depend on how fast the test runs.
const QDateTime kBase = QDateTime::fromString(QStringLiteral("2025-11-03T12:00:00"), Qt::ISODate);

// Digs events[0].name out of the JSON body. A missing object, array or field gives an empty
// string, because Qt's JSON classes answer with undefined values, so a malformed body fails the
// name comparison instead of crashing.
QString nameOf(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)
        .object()
        .value("events")
        .toArray()
        .at(0)
        .toObject()
        .value("name")
        .toString();
}

} // namespace

// The tests share one GAnalytics instance and one server. initTestCase points the sender at the
// server and shortens its times. A test may set a plan of answers, queues its events and enables
// sending; cleanup then drains the queue and turns sending off, so that the next test can queue
// events without posting them.
class TestAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_capture = std::make_unique<MessageCapture>(); // after the test library's own handler
        // Asked for first on a worker thread, it still belongs to the GUI thread.
        GAnalytics *fromWorker = nullptr;
        // The lambda writes a local by reference, so the pointer may be read only after wait()
        // below has seen the thread end.
        QThread *thread = QThread::create([&fromWorker] { fromWorker = GAnalytics::instance(); });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QCOMPARE(fromWorker, GAnalytics::instance());
        QCOMPARE(fromWorker->thread(), QCoreApplication::instance()->thread());

        QVERIFY(m_server.isListening());
        m_clock.start();
        // The server asks this handler for every answer. It notes the arrival time and takes the
        // next status from the plan, both under the lock that setPlan also takes.
        m_server.route(kPath, [this](const TestHttpServer::Request &) {
            QMutexLocker locker(&m_planMutex);
            m_times << m_clock.elapsed();
            // A used-up plan answers 204, so a plan lists only the special answers and whatever
            // follows them succeeds. With { 500, 500 } the third post gets 204.
            const int status = m_plan.isEmpty() ? 204 : m_plan.takeFirst();
            // A negative entry is no HTTP status, so 200 fills the response while stall keeps it
            // from being answered.
            TestHttpServer::Response response = TestHttpServer::Response::text({}, status < 0 ? 200 : status);
            response.stall = status < 0;
            // The header goes only with statuses from 400 up, so a post that succeeds after the
            // planned failures names no delay.
            if (status >= 400 && !m_retryAfter.isEmpty())
                response.withHeader("Retry-After", m_retryAfter);
            return response;
        });
        GAnalytics *analytics = GAnalytics::instance();
        // The defaults are checked before the setters below replace them: sending off, 30 s
        // between posts, errors only in the log.
        QVERIFY(!analytics->isEnabled());
        QCOMPARE(analytics->sendInterval(), 30000);
        QCOMPARE(analytics->logLevel(), GAnalytics::Error);
        analytics->setEndpoint(QUrl(m_server.baseUrl()));
        analytics->setClientId(kClientId);
        analytics->setMeasurementId(QStringLiteral("G-TEST123"));
        analytics->setApiSecret(kSecret);
        // The secret check at the end is only worth something if the sender logs at its debug
        // level while the tests run.
        analytics->setLogLevel(GAnalytics::Debug);
        // 400 ms keeps the rows without an answer short. The 30 ms interval below is also the
        // first pause from which the back-off test counts its doublings.
        analytics->setPostTimeout(400);
        analytics->setSendInterval(30);
    }

    // Runs after every test and every data row, also after a failed one, so it cannot rely on the
    // test having emptied its queue or reset its plan.
    void cleanup()
    {
        // A collector in trouble in one test holds no post of the next.
        AskTurns::instance()->setClock(nullptr);
        AskTurns::instance()->served(m_server.url());
        GAnalytics *analytics = GAnalytics::instance();
        // With an empty plan every leftover event gets 204, so the queue can drain once sending is
        // enabled.
        setPlan({});
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(analytics->pendingCount(), 0, 10000);
        // Sending goes off only after the queue is empty, since a disabled sender keeps its events
        // and would hand them to the next test.
        analytics->setEnabled(false);
        analytics->setClock(&QDateTime::currentDateTime);
        QTest::qWait(100); // a last post may still be answering
        m_server.clearLog();
    }

    // Each row gives the arguments of one sendEvent call and the name and category expected in the
    // body. A value is joined to the name, so "start" with "mp3" becomes "start_mp3"; an empty
    // value adds no underscore. The third argument never reaches the body.
    void bodyShape_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::newRow("event name only") << QStringList { "open_app" } << "open_app"
                                         << "";
        QTest::newRow("with a value") << QStringList { "download", "start", "ignored name", "mp3" } << "start_mp3"
                                      << "download";
        QTest::newRow("empty value") << QStringList { "download", "start", "format", "" } << "start"
                                     << "download";
        QTest::newRow("category and name") << QStringList { "search", "query" } << "query"
                                           << "search";
    }
    void bodyShape()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QFETCH(QString, category);
        GAnalytics *analytics = GAnalytics::instance();
        if (arguments.size() == 1)
            analytics->sendEvent(arguments.at(0));
        else if (arguments.size() == 2)
            QVERIFY(QMetaObject::invokeMethod(analytics, "sendEvent", Q_ARG(QString, arguments.at(0)),
                                              Q_ARG(QString, arguments.at(1))));
        else
            analytics->sendEvent(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3));
        QCOMPARE(m_server.hitCount(kPath), 0); // queued, not sent
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.hitCount(kPath), 1, 5000);

        const TestHttpServer::Request request = m_server.requests(kPath).at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        // Comparing whole objects, not single fields, makes an extra or missing parameter fail
        // too. The client id serves as the session id as well.
        const QJsonObject params { { "category", category },
                                   { "engagement_time_msec", 100 },
                                   { "session_id", kClientId },
                                   { "operation_system", "Linux" } };
        const QJsonObject expected { { "client_id", kClientId },
                                     { "events",
                                       QJsonArray { QJsonObject { { "name", name }, { "params", params } } } } };
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), expected);
        // The bytes can be compared because QJsonObject keeps its keys sorted, so equal objects
        // give the same compact text. This also rules out indented output.
        QCOMPARE(request.body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
        // The request target is only path and query; QUrl splits it so that the two values are
        // compared after decoding.
        const QUrlQuery query(QUrl(QString::fromLatin1(request.target)));
        QCOMPARE(query.queryItemValue("measurement_id"), QStringLiteral("G-TEST123"));
        QCOMPARE(query.queryItemValue("api_secret"), kSecret);
        QCOMPARE(request.header("content-type"), QByteArray("application/json; charset=utf-8"));
        // The length counts bytes, as QByteArray::size() does, not characters.
        QCOMPARE(request.header("content-length").toInt(), request.body.size());
        QCOMPARE(request.header("user-agent"),
                 QStringLiteral("%1/%2")
                     .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                     .toUtf8());
    }

    void queueDrainsOneAtATimeInOrder()
    {
        GAnalytics *analytics = GAnalytics::instance();
        for (const char *name : { "first", "second", "third" })
            analytics->sendEvent(QLatin1String(name));
        analytics->setEnabled(true);
        // Enabling twice must not start a second round of sending. That would show below as more
        // than three posts or as two at the same time.
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.hitCount(kPath), 3, 5000);
        // More than six send intervals of 30 ms, time enough for a repeated post to arrive before
        // the log is read.
        QTest::qWait(200);
        const QList<TestHttpServer::Request> requests = m_server.requests(kPath);
        QCOMPARE(requests.size(), 3);
        QStringList names;
        QList<QByteArray> connections;
        for (const TestHttpServer::Request &request : requests) {
            names << nameOf(request);
            connections << request.header("connection").toLower();
        }
        QCOMPARE(names, (QStringList { "first", "second", "third" }));
        // The connection is kept while more events wait and closed with the last one: two events
        // still follow "first", one follows "second", none follows "third".
        QCOMPARE(connections, (QList<QByteArray> { "keep-alive", "keep-alive", "close" }));
        QCOMPARE(m_server.maxConcurrent(kPath), 1);
    }

    // Both ends of the 2xx range and the usual 204 must count as success.
    void successStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("204") << 204;
        QTest::newRow("299") << 299;
    }
    void successStatuses()
    {
        QFETCH(int, status);
        setPlan({ status });
        GAnalytics::instance()->sendEvent(QStringLiteral("ok"));
        GAnalytics::instance()->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(GAnalytics::instance()->pendingCount(), 0, 5000);
        // A status wrongly taken for a failure would bring the same event again at a later tick,
        // so the count has to stay at one for a while, not just reach it.
        TRY_COMPARE_AND_HOLD(m_server.hitCount(kPath), 1, 150);
    }

    // A failed post leaves the event at the head; it goes again at the next tick, before anything queued later.
    void failuresAreRetried_data()
    {
        // Each entry is one failing answer, so the event needs one post more than the plan is
        // long. A redirect status counts as a failure like the others.
        QTest::addColumn<QList<int>>("plan");
        QTest::newRow("400") << QList<int> { 400 };
        QTest::newRow("500 twice") << QList<int> { 500, 500 };
        QTest::newRow("redirect status") << QList<int> { 302 };
        QTest::newRow("no answer") << QList<int> { -1 };
    }
    void failuresAreRetried()
    {
        QFETCH(QList<int>, plan);
        setPlan(plan);
        GAnalytics *analytics = GAnalytics::instance();
        analytics->sendEvent(QStringLiteral("retried"));
        analytics->sendEvent(QStringLiteral("later"));
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(analytics->pendingCount(), 0, 10000);
        QStringList expected;
        // The bound is inclusive for the post that succeeds: "500 twice" expects "retried" three
        // times and then "later" once.
        for (int i = 0; i <= plan.size(); ++i)
            expected << QStringLiteral("retried");
        expected << QStringLiteral("later");
        QStringList names;
        for (const TestHttpServer::Request &request : m_server.requests(kPath))
            names << nameOf(request);
        QCOMPARE(names, expected);
    }

    // A post the collector refuses goes again after the interval, then after pauses doubling up to the longest; the
    // failure is logged once, and a success brings the interval back.
    void failuresBackOffAndAreLoggedOnce()
    {
        // Six refusals; the seventh post finds the plan empty and succeeds. Seven posts give the
        // six gaps measured below.
        setPlan({ 400, 400, 400, 400, 400, 400 });
        const int before = failureLines();
        GAnalytics *analytics = GAnalytics::instance();
        // Low enough to be reached after three doublings, so the plan also shows the pause staying
        // at its limit.
        analytics->setLongestRetryPause(240);
        // A failing QCOMPARE returns from the test at once; the guard restores the pause on that
        // path too.
        const auto restore = qScopeGuard(
            [analytics] { analytics->setLongestRetryPause(GAnalyticsWorker::defaultLongestRetryPauseMs); });
        analytics->sendEvent(QStringLiteral("offline"));
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(analytics->pendingCount(), 0, 10000);
        QList<qint64> times;
        {
            QMutexLocker locker(&m_planMutex);
            // m_times is never cleared and still holds earlier tests' posts, so only the last
            // seven belong here.
            times = m_times.mid(m_times.size() - 7);
        }
        const QList<int> pauses { 30, 60, 120, 240, 240, 240 };
        for (int i = 0; i < pauses.size(); ++i) {
            const qint64 gap = times.at(i + 1) - times.at(i);
            // Timers may fire a little early and a loaded machine late. A pause of 240 ms passes
            // with a gap from 216 up to 639 ms.
            QVERIFY2(gap >= pauses.at(i) * 9 / 10 && gap < pauses.at(i) + 400, qPrintable(QString::number(gap)));
        }
        // The capture also holds failures logged by earlier tests, so the difference counts, not
        // the total.
        QCOMPARE(failureLines() - before, 1);
        // The growing pauses leave the configured interval as it was.
        QCOMPARE(analytics->sendInterval(), 30);
    }

    // A collector that is busy, names a delay or does not answer is posted to no sooner than its turn: the delay it
    // named, else the growing intervals of its trouble, however short the queue's pace. The turns' clock is a fake
    // one, so that a named minute passes at once.
    void postsWaitTheCollectorsTurn_data()
    {
        QTest::addColumn<QList<int>>("plan");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QList<qint64>>("turns");
        // A named delay is not doubled, so both turns last 60 s. Without a header the second turn
        // is twice the first, 1000 and then 2000 ms.
        QTest::newRow("429, named 60 s") << QList<int> { 429, 429 } << QByteArray("60") << QList<qint64> { 60000, 60000 };
        QTest::newRow("503, named 60 s") << QList<int> { 503 } << QByteArray("60") << QList<qint64> { 60000 };
        QTest::newRow("503") << QList<int> { 503, 503 } << QByteArray() << QList<qint64> { 1000, 2000 };
        QTest::newRow("no answer") << QList<int> { -1 } << QByteArray() << QList<qint64> { 1000 };
    }

    void postsWaitTheCollectorsTurn()
    {
        QFETCH(QList<int>, plan);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QList<qint64>, turns);
        // Atomic because the clock may be read on another thread while the test moves it.
        std::atomic<qint64> now { 1000000 };
        AskTurns::instance()->setClock([&now] { return qint64(now); });
        setPlan(plan, retryAfter);
        GAnalytics *analytics = GAnalytics::instance();
        analytics->sendEvent(QStringLiteral("held"));
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.hitCount(kPath), 1, 10000);
        // Each round stands still, then stops 1 ms short of the turn, then takes the last
        // millisecond. For the first 60 s turn the clock goes from 1000000 to 1059999, where
        // nothing may be sent, and to 1060000, where the next post must come.
        for (int i = 0; i < turns.size(); ++i) {
            // Past the post's own time-out, and many times the queue's pace.
            QTest::qWait(1200);
            QCOMPARE(m_server.hitCount(kPath), i + 1);
            now += turns.at(i) - 1;
            QTest::qWait(1200);
            QCOMPARE(m_server.hitCount(kPath), i + 1);
            now += 1;
            QTRY_COMPARE_WITH_TIMEOUT(m_server.hitCount(kPath), i + 2, 3000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(analytics->pendingCount(), 0, 10000);
    }

    void eventsOlderThanFourHoursAreDropped()
    {
        std::atomic<qint64> offset { 0 };
        GAnalytics *analytics = GAnalytics::instance();
        // Events are stamped through this clock when queued and aged through it when sent, so
        // moving the offset ages them without waiting.
        analytics->setClock([&offset] { return kBase.addMSecs(offset); });
        analytics->sendEvent(QStringLiteral("too_old"));
        offset = 1;
        analytics->sendEvent(QStringLiteral("just_in_time"));
        offset = 14400001; // the first is 1 ms past the limit, the second exactly at it
        analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(analytics->pendingCount(), 0, 5000);
        QTest::qWait(150);
        const QList<TestHttpServer::Request> requests = m_server.requests(kPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(nameOf(requests.at(0)), QStringLiteral("just_in_time"));
        // The clock reads a local of this test, so sending stops and the real clock returns before
        // that local is gone.
        analytics->setEnabled(false);
        analytics->setClock(&QDateTime::currentDateTime);
    }

    void eventsFromWorkerThreadsArriveInOrder()
    {
        constexpr int threadCount = 4;
        constexpr int perThread = 30;
        GAnalytics *analytics = GAnalytics::instance();
        // Sending is already on while the threads queue, so events are added and taken off at the
        // same time.
        analytics->setEnabled(true);
        QList<QThread *> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads << QThread::create([t, analytics] {
                // The number goes in as the value, so event 7 of thread 2 arrives under the name
                // "t2_7".
                for (int i = 0; i < perThread; ++i)
                    analytics->sendEvent(QStringLiteral("worker"), QStringLiteral("t%1").arg(t), QString(),
                                         QString::number(i));
            });
        }
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server.hitCount(kPath), threadCount * perThread, 20000);
        // For each thread, the number expected next. Threads may mix freely, but the events of one
        // thread must keep their order.
        QVector<int> next(threadCount, 0);
        for (const TestHttpServer::Request &request : m_server.requests(kPath)) {
            // Undoes the name: "t2_7" loses its "t" and splits into 2 and 7.
            const QStringList parts = nameOf(request).mid(1).split(QLatin1Char('_'));
            const int t = parts.at(0).toInt();
            QCOMPARE(parts.at(1).toInt(), next[t]);
            ++next[t];
        }
        QCOMPARE(next, QVector<int>(threadCount, perThread));
    }

    // Stands last because Qt Test runs the slots in the order of their declaration, so the capture
    // holds the output of all the tests above.
    void noSecretInDebugOutput()
    {
        QVERIFY2(m_capture->messageContaining(kSecret).isEmpty(), qPrintable(m_capture->messageContaining(kSecret)));
        QVERIFY(m_capture->messageContaining(QStringLiteral("api_secret")).isEmpty());
    }

private:
    // Counts since the capture began; callers take the difference of two calls.
    int failureLines() const { return m_capture->messages().filter(QStringLiteral("[analytics] post failed")).size(); }

    // Replaces plan and header together under the handler's lock. Leaving out the second argument
    // drops a header set by an earlier test.
    void setPlan(const QList<int> &plan, const QByteArray &retryAfter = QByteArray())
    {
        QMutexLocker locker(&m_planMutex);
        m_plan = plan;
        m_retryAfter = retryAfter;
    }

    // A pointer, so that the capture starts in initTestCase and not when the test object is built.
    std::unique_ptr<MessageCapture> m_capture;
    TestHttpServer m_server;
    QMutex m_planMutex;
    QList<int> m_plan; // statuses of the next answers; -1: no answer at all
    QByteArray m_retryAfter; // sent with every failing status when set
    QElapsedTimer m_clock;
    QList<qint64> m_times; // when each post came, under the plan's lock
};

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
