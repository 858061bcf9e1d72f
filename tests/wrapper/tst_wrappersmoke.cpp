// The engine wrapper with the real engine library of the program folder, downloading from the loopback test
// server: the reports reach a receiver on this thread, queued, in the engine's order.

#include "engine/grabhiveutil.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kFileSize = 300 * 1024;

// One signal as it arrived, with the thread its slot ran on, so the order and the thread can be
// checked after the download.
struct Report
{
    QByteArray name;
    int id = 0;
    QVariantList args;
    Qt::HANDLE thread = nullptr;
};

} // namespace

class TestWrapperSmoke : public QObject
{
    Q_OBJECT

private:
    Grabhiveutil *engine() const { return Grabhiveutil::instance(); }

    // Keeps the order of arrival, which the checks on the first and last report rely on.
    QList<Report> reportsOf(int id) const
    {
        QList<Report> matching;
        for (const Report &report : m_reports) {
            if (report.id == id)
                matching.append(report);
        }
        return matching;
    }

    // A done report ends the task only with index -1; other indexes are single threads. An operate
    // report counts as an end too, so a failed download is noticed at once instead of after the
    // full time-out.
    bool isFinished(int id) const
    {
        for (const Report &report : reportsOf(id)) {
            if ((report.name == "done" && report.args.first().toInt() == -1) || report.name == "operate")
                return true;
        }
        return false;
    }

    TestHome m_home;
    TestHttpServer m_server;
    // Lives on the test's thread, so signals emitted on engine threads are queued to it and
    // handled while the test waits.
    QObject m_receiver;
    // Needs no lock, because the queued slots append to it on the test's own thread. The set of
    // emitters is filled on the engine's threads and does need its mutex.
    QList<Report> m_reports;
    QMutex m_emittersMutex;
    QSet<Qt::HANDLE> m_emitters;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_server.isListening());
        TestHttpServer::Response file;
        file.patternSize = kFileSize;
        // At 400 KiB a second the 300 KiB take about three quarters of a second, long enough for
        // progress to be reported on the way.
        file.bytesPerSecond = 400 * 1024;
        m_server.route("/file.bin", file);

        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        QVERIFY2(engine()->isLoaded(), qPrintable(engine()->loadError()));

        // The connections below hold copies of this lambda, as the local one is gone by the time
        // reports arrive.
        auto add = [this](const char *name, int id, const QVariantList &args) {
            m_reports.append(Report { QByteArray(name), id, args, QThread::currentThreadId() });
        };
        connect(engine(), &Grabhiveutil::sDownloadBegin, &m_receiver,
                [add](int id, int code, qlonglong total, bool live) {
                    add("begin", id, { code, total, live });
                });
        connect(engine(), &Grabhiveutil::sDownloading, &m_receiver,
                [add](int id, int, int idx, qlonglong total, qlonglong, qlonglong done, int) {
                    // The order is index, total, done; the test below reads the done bytes as
                    // argument 2.
                    add("progress", id, { idx, total, done });
                });
        connect(engine(), &Grabhiveutil::sDownloadDone, &m_receiver,
                [add](int id, int idx) { add("done", id, { idx }); });
        connect(engine(), &Grabhiveutil::sDownloadOperateState, &m_receiver,
                [add](int id, int code) { add("operate", id, { code }); });
        // A direct connection runs on the emitting thread and so records where the signal really
        // came from, which the queued one cannot tell.
        connect(
            engine(), &Grabhiveutil::sDownloadBegin, &m_receiver,
            [this] {
                QMutexLocker lock(&m_emittersMutex);
                m_emitters.insert(QThread::currentThreadId());
            },
            Qt::DirectConnection);
    }

    // Stops the engine while the server and the folder still exist; both are members and go only
    // after the last test.
    void cleanupTestCase() { engine()->terminationAll(); }

    void aDownloadReportsInOrderOnTheReceiversThread()
    {
        const QString target = m_home.path() + QStringLiteral("/downloads/file.bin");
        const int id
            = engine()->downloadFile(m_server.baseUrl() + QStringLiteral("/file.bin"), target, QString(), false, 0, 0);
        QVERIFY(id >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(id), 30000);

        const QList<Report> reports = reportsOf(id);
        QCOMPARE(reports.first().name, QByteArray("begin"));
        QCOMPARE(reports.first().args, (QVariantList { 200, kFileSize, false }));
        QCOMPARE(reports.last().name, QByteArray("done"));
        QCOMPARE(reports.last().args.first().toInt(), -1);
        // Starting at -1 lets a first report of 0 bytes pass the check that progress does not run
        // backwards.
        qint64 previous = -1;
        int wholeTaskReports = 0;
        for (const Report &report : reports) {
            QCOMPARE(report.thread, QThread::currentThreadId());
            QVERIFY(report.name != "operate");
            // Progress of single threads is skipped; index -1 carries the sum for the whole task.
            if (report.name != "progress" || report.args.first().toInt() != -1)
                continue;
            ++wholeTaskReports;
            QVERIFY(report.args.at(2).toLongLong() >= previous);
            previous = report.args.at(2).toLongLong();
        }
        QVERIFY(wholeTaskReports >= 1);
        // The last whole-task figure has to reach 300 x 1024 = 307200 bytes, not stop at an
        // earlier step.
        QCOMPARE(previous, kFileSize);

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), TestHttpServer::patternBytes(0, kFileSize));
        QMutexLocker lock(&m_emittersMutex);
        QVERIFY(!m_emitters.isEmpty());
        // Shows that the reports crossed threads: they were emitted elsewhere, yet each was
        // recorded on this thread.
        QVERIFY(!m_emitters.contains(QThread::currentThreadId()));
    }

    void aReusedDownloadRunsOnce()
    {
        // The picture is held back until the second request was made: a busy machine could otherwise finish the
        // first download between the two, and a finished one is not reused.
        const auto answer = std::make_shared<QSemaphore>();
        // The route keeps the handler after this function returns, so the semaphore is shared and
        // not a local variable.
        m_server.route("/thumb.jpg", [answer](const TestHttpServer::Request &) {
            answer->acquire();
            return TestHttpServer::Response::text("jpeg bytes");
        });
        const QString url = m_server.baseUrl() + QStringLiteral("/thumb.jpg");
        const QString target = m_home.path() + QStringLiteral("/snapshot/thumb.png");
        int id = -1;
        int again = -1;
        {
            // The picture is let go when this block ends, after both requests and before the wait
            // below, which would otherwise time out.
            const auto release = qScopeGuard([answer] { answer->release(); });
            id = engine()->downloadFile(url, target, QString(), false, 0, -2);
            again = engine()->downloadFile(url, target, QString(), false, 0, -2);
        }
        QCOMPARE(again, id);
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(id), 30000);
        // Equal ids alone would not prove it; a single hit on the server shows that the second
        // request fetched nothing.
        QCOMPARE(m_server.hitCount("/thumb.jpg"), 1);
        QCOMPARE(reportsOf(id).last().name, QByteArray("done"));
    }
};

QTEST_GUILESS_MAIN(TestWrapperSmoke)
#include "tst_wrappersmoke.moc"
