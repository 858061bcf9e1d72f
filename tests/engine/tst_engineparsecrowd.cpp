#include "firstrequests.h"
#include "requestpool.h"
#include "transferfixture.h"

#include <QDir>

#include "lookwaves.h"

namespace {

// A song's head, as a site that serves it answers: a link that is a file is parsed by its head alone.
TestHttpServer::Response song(const TestHttpServer::Response &body)
{
    TestHttpServer::Response response = body;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mpeg")));
    return response;
}

// Half the stuck sites take the request and never answer; half answer the head and then drip a byte a second.
TestHttpServer::Response stuckSong(int site)
{
    TestHttpServer::Response response = patternFile(900000, true);
    response.stall = site % 2 == 0;
    response.bytesPerSecond = 1;
    response.slowAfterBytes = 20;
    return song(response);
}

// The engine's threads of each name, as the kernel sees them now.
QHash<QString, int> threadsByName()
{
    QHash<QString, int> names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            ++names[QString::fromLatin1(comm.readAll().trimmed())];
    }
    return names;
}

// Processes whose parent is this one.
int childProcesses()
{
    int children = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:") && line.mid(5).trimmed() == self.toLatin1())
                ++children;
        }
    }
    return children;
}

} // namespace

// A pasted list's links are parsed in the order they came, and a link that was never asked is held back neither by
// stuck links before it nor by those after it: the pool's first asks, as the download line's.
class TestEngineParseCrowd : public TransferFixture
{
    Q_OBJECT

private:
    // A list's link as the program hands a pasted one over: its parameter text.
    int parseInList(const QString &link, int row)
    {
        const QByteArray request
            = (link + "\"quality*320\"type*audio\"subtitleLan*none\"param*" + QString::number(row)).toUtf8();
        return m_engine->requestFromRemoteWwebServer(request.constData(), "");
    }

    // Stuck sites, one link each, listed with a good link at `goodRow` (none: -1); the stuck ones are noted in
    // `first` by their rows. The sites are all up before the list is handed over, within a few milliseconds.
    void listAmongStuckSites(int crowd, int goodRow, const std::shared_ptr<FirstRequests> &first,
                             std::vector<std::unique_ptr<TestHttpServer>> *sites, int *good, QElapsedTimer *sinceGood)
    {
        const int rows = goodRow < 0 ? crowd : crowd + 1;
        QStringList links;
        for (int row = 0; row < rows; ++row) {
            if (row == goodRow) {
                links << m_server->baseUrl() + "/good.mp3";
                continue;
            }
            const int site = static_cast<int>(sites->size());
            sites->push_back(std::make_unique<TestHttpServer>());
            QVERIFY(sites->back()->isListening());
            sites->back()->route("/song.mp3", notingFirst(first, row, stuckSong(site)));
            links << sites->back()->baseUrl() + "/song.mp3";
        }
        sinceGood->start();
        for (int row = 0; row < rows; ++row) {
            if (row == goodRow)
                sinceGood->start();
            const int id = parseInList(links.at(row), row);
            if (row == goodRow)
                *good = id;
        }
    }

    // A fresh engine whose first tries have a grace of a quarter second.
    static auto withShortGrace()
    {
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "5");
        return qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
    }

private slots:
    // The good link's parse is answered as soon wherever it stands among stuck sites (first, in the middle, last) and
    // however many there are (1, 9, 40, 200); the sites are first asked in the order their links came, one request at
    // a time each.
    void aGoodLinkIsParsedAsSoonWhereverItStands_data()
    {
        QTest::addColumn<int>("crowd");
        QTest::addColumn<QString>("place");
        for (const int crowd : { 1, 9, 40, 200 }) {
            for (const char *place : { "first", "middle", "last" })
                QTest::addRow("%d stuck sites, the good link %s", crowd, place) << crowd << QString(place);
        }
    }

    void aGoodLinkIsParsedAsSoonWhereverItStands()
    {
        QFETCH(int, crowd);
        QFETCH(QString, place);
        const auto restore = withShortGrace();
        restartWithNetworkWait(60000, 300);
        const int goodRow = place == "first" ? 0 : place == "middle" ? crowd / 2 : crowd;
        const auto first = std::make_shared<FirstRequests>();
        m_server->route("/good.mp3", notingFirst(first, goodRow, song(patternFile(200000, true))));
        std::vector<std::unique_ptr<TestHttpServer>> sites;
        int good = -1;
        QElapsedTimer sinceGood;
        listAmongStuckSites(crowd, goodRow, first, &sites, &good, &sinceGood);
        QVERIFY(EngineEvents::instance().waitFor(
            [good](const QList<EngineEvent> &events) {
                return std::any_of(events.cbegin(), events.cend(), [good](const EngineEvent &each) {
                    return each.id == good && each.kind == EngineEvent::RequestReply;
                });
            },
            3 * kEnd));
        const qint64 answeredAt = sinceGood.elapsed();
        const EngineEvent reply = EngineEvents::instance().of(good, EngineEvent::RequestReply).first();
        QVERIFY2(reply.text.contains("good.mp3") && !reply.text.contains("\"error\""), reply.text.constData());
        qInfo("the good link parsed %lld ms after it came", answeredAt);
        // A few graces, the same wherever the link stands and however many stuck sites stand before it.
        QVERIFY2(answeredAt < 3000, qPrintable(QString::number(answeredAt)));
        // The requests sent by then have reached their sites.
        QTest::qWait(1000);
        const QStringList outOfTurn = first->outOfTurn(crowd + 1, 150);
        QVERIFY2(outOfTurn.isEmpty(), qPrintable(outOfTurn.join("; ")));
        for (const auto &site : sites)
            QVERIFY(site->maxConcurrent("/song.mp3") <= 1);
    }

    // A list of stuck links only, at the ceiling of network jobs, one past it and far past it: every link's site is
    // asked within a few graces, while the pool holds at most its ceiling of request threads and one thread for the
    // looks, no child process, one request at a time to each site and two requests a site in all (its look and its
    // parse), and the connections of its jobs and of the looks under way.
    void aListOfStuckLinksIsAskedWithinItsBounds_data()
    {
        QTest::addColumn<int>("crowd");
        QTest::newRow("at the ceiling") << RequestPool::kNetworkJobs;
        QTest::newRow("one past the ceiling") << RequestPool::kNetworkJobs + 1;
        QTest::newRow("40 stuck links") << 40;
        QTest::newRow("200 stuck links") << 200;
    }

    void aListOfStuckLinksIsAskedWithinItsBounds()
    {
        QFETCH(int, crowd);
        const auto restore = withShortGrace();
        restartWithNetworkWait(60000, 300);
        const auto first = std::make_shared<FirstRequests>();
        std::vector<std::unique_ptr<TestHttpServer>> sites;
        int good = -1;
        QElapsedTimer since;
        since.start();
        listAmongStuckSites(crowd, -1, first, &sites, &good, &since);
        QList<quint16> ports;
        for (const auto &site : sites)
            ports << site->port();
        int requestThreads = 0;
        int lookThreads = 0;
        int connections = 0;
        int children = 0;
        qint64 allAskedAt = -1;
        // Past the time every link was asked, and past the moment the first stuck parses hit their stall mark.
        while (since.elapsed() < 8000) {
            const QHash<QString, int> threads = threadsByName();
            requestThreads = qMax(requestThreads, threads.value(QStringLiteral("hive-request")));
            lookThreads = qMax(lookThreads, threads.value(QStringLiteral("hive-look")));
            connections = qMax(connections, clientConnectionsTo(ports));
            children = qMax(children, childProcesses());
            if (allAskedAt < 0 && first->count() == crowd)
                allAskedAt = since.elapsed();
            QTest::qWait(20);
        }
        qInfo("every stuck link asked after %lld ms; at most %d request threads, %d look threads, %d connections",
              allAskedAt, requestThreads, lookThreads, connections);
        QVERIFY2(allAskedAt >= 0 && allAskedAt < 4000, qPrintable(QString::number(allAskedAt)));
        QVERIFY2(requestThreads <= RequestPool::kNetworkJobs, qPrintable(QString::number(requestThreads)));
        QVERIFY2(lookThreads <= 1, qPrintable(QString::number(lookThreads)));
        QVERIFY2(connections <= RequestPool::kNetworkJobs + LookWaves::kLimit,
                 qPrintable(QString::number(connections)));
        QCOMPARE(children, 0);
        for (const auto &site : sites) {
            QVERIFY(site->maxConcurrent("/song.mp3") <= 1);
            QVERIFY2(site->hitCount("/song.mp3") <= 2, qPrintable(QString::number(site->hitCount("/song.mp3"))));
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineParseCrowd)
#include "tst_engineparsecrowd.moc"
