// The program's start-up against loopback services: it asks the configuration server first, waits for it no
// longer than its limit, and goes on to the network probe whatever the server does.

#include "testhome.h"
#include "testhttpserver.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

const QString kProgram = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/tunebrook");

// When each path was first asked for, in ms since the clock started.
class FirstRequests final
{
public:
    // The clock starts with the object, so it has to exist before the program is launched; the
    // test uses only differences between stamps.
    FirstRequests() { m_clock.start(); }
    void stamp(const QByteArray &path)
    {
        // The lock lets a route handler stamp a path while the test polls at(), whichever thread
        // the handler runs on.
        QMutexLocker lock(&m_mutex);
        // Later requests for a path change nothing: asked for at 100 ms and again at 5000 ms, it
        // stays at 100.
        if (!m_times.contains(path))
            m_times.insert(path, m_clock.elapsed());
    }
    qint64 at(const QByteArray &path) const
    {
        QMutexLocker lock(&m_mutex);
        // -1 stands for a path not asked for yet, which keeps it apart from a request at 0 ms; the
        // wait for the probe relies on this.
        return m_times.value(path, -1);
    }

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QHash<QByteArray, qint64> m_times;
};

} // namespace

class TestAccountStartup : public QObject
{
    Q_OBJECT

private slots:
    void configurationServerBoundsTheStart_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("minimumGap");
        QTest::addColumn<int>("maximumGap");
        // The stalled row needs a gap of at least 2950 ms, which shows that the program did wait
        // for the server. The other two accept anything from 0 to below 2500 ms, so an unusable
        // answer has to end the wait early.
        QTest::newRow("stalled") << true << 200 << 2950 << 8000;
        QTest::newRow("server error") << false << 500 << 0 << 2500;
        QTest::newRow("not encrypted") << false << 200 << 0 << 2500;
    }

    void configurationServerBoundsTheStart()
    {
        QFETCH(bool, stall);
        QFETCH(int, status);
        QFETCH(int, minimumGap);
        QFETCH(int, maximumGap);
        TestHome home;
        TestHttpServer server;
        FirstRequests first;
        server.route("/cliconf/tunebrook", [&](const TestHttpServer::Request &request) {
            first.stamp(request.path);
            TestHttpServer::Response response
                = TestHttpServer::Response::json(R"({"data": "bm90IGEgY2lwaGVy"})", status);
            response.stall = stall;
            return response;
        });
        server.route("/probe", [&](const TestHttpServer::Request &request) {
            first.stamp(request.path);
            return TestHttpServer::Response::text("ok");
        });

        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TUNEBROOK_CONFIG_ORIGIN"), server.baseUrl());
        environment.insert(QStringLiteral("TUNEBROOK_PROBE_URL"), server.url(QStringLiteral("/probe")).toString());
        QProcess program;
        program.setProcessEnvironment(environment);
        // The program's error output goes straight to the test's own, so its messages appear in
        // the test log.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(first.at("/probe") >= 0, 20000);
        // The state is read before the kill and checked after it: a failing QVERIFY returns from
        // the function, and the program should be gone by then.
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(running);

        // value(0) yields a default-constructed request when none arrived, so the method
        // comparison fails instead of the list being read out of range.
        const TestHttpServer::Request request = server.requests("/cliconf/tunebrook").value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("X-Version"), QByteArray("10.9.5"));
        QCOMPARE(request.body, QByteArray("{\n    \"lang\": \"en\"\n}\n"));
        // Both paths are stamped by now, as the checks above return early without a configuration
        // request. With stamps of 120 and 3130 the gap is 3010, which passes the stalled row and
        // fails the others.
        const qint64 gap = first.at("/probe") - first.at("/cliconf/tunebrook");
        QVERIFY2(gap >= minimumGap && gap < maximumGap, qPrintable(QString::number(gap)));
    }
};

QTEST_GUILESS_MAIN(TestAccountStartup)
#include "tst_accountstartup.moc"
