#include "asklog.h"
#include "firstrequests.h"
#include "lookwaves.h"
#include "nameddelays.h"
#include "transferfixture.h"

#include <QMutex>

class TestEngineSiteTrouble : public TransferFixture
{
    Q_OBJECT

private slots:
    // A server that takes the request and never answers, drips its answer a byte a second, or resets the connection
    // (at the start, partway, or once the download is resumed from its bytes; or at a stream's segment) is waited
    // out as any passing failure, named as the server's trouble, and gives its one slot to the next download, of
    // another site, meanwhile; once the server mends, the download comes back and goes on from the bytes it holds.
    void aServerInTroubleGivesItsSlotToTheNext_data()
    {
        QTest::addColumn<QString>("fault"); // "no answer", "drip", "reset"
        QTest::addColumn<QString>("phase"); // "start", "mid-body", "resumed", "stream"
        for (const char *fault : { "no answer", "drip", "reset" }) {
            for (const char *phase : { "start", "mid-body", "resumed", "stream" })
                QTest::addRow("%s, %s", fault, phase) << QString(fault) << QString(phase);
        }
    }

    void aServerInTroubleGivesItsSlotToTheNext()
    {
        QFETCH(QString, fault);
        QFETCH(QString, phase);
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(1);
        const qint64 size = 900000;
        const qint64 partway = 300000;
        const bool stream = phase == "stream"; // the troubled file is the one segment of a subtitle stream
        const QByteArray cue = "WEBVTT\n\n00:00.000 --> 00:01.500\nstill here\n";
        const auto healthy = [=] {
            return stream ? TestHttpServer::Response::text(cue)
                          : patternFile(size, true, 300000).withHeader("ETag", "\"v1\"");
        };
        // The trouble from `from` body bytes on.
        const auto troubled = [=](qint64 from) {
            TestHttpServer::Response response = healthy();
            response.bytesPerSecond = from > 0 ? 300000 : 0;
            if (fault == "no answer") {
                response.stall = from == 0;
                response.stallAfterBytes = from > 0 ? from : -1;
            } else if (fault == "drip") {
                response.bytesPerSecond = 1;
                response.slowAfterBytes = from;
            } else {
                response.resetAtRequest = from == 0;
                response.resetAfterBytes = from > 0 ? from : -1;
            }
            return response;
        };
        const auto trouble = std::make_shared<std::atomic<bool>>(phase != "resumed");
        m_server->route("/troubled", [=](const TestHttpServer::Request &request) {
            if (!*trouble)
                return healthy();
            return troubled(phase == "mid-body" && fromTheStart(request) ? partway : 0);
        });
        TestHttpServer otherSite; // the site's own other links wait for its turn
        otherSite.route("/good", patternFile(200000, true));
        m_server->route("/subs.m3u8",
                        TestHttpServer::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n"
                                                       "troubled\n#EXT-X-ENDLIST\n"));
        const QString path = target(stream ? "troubled.vtt" : "troubled.jpg");
        const int id = m_engine->download(m_server->baseUrl() + (stream ? "/subs.m3u8" : "/troubled"), path, false,
                                          stream ? 12 : 1);
        EngineEvents::instance().watchTarget(id, path);
        if (phase == "resumed") {
            QVERIFY(EngineEvents::instance().waitForProgress(id, partway, kEnd));
            m_engine->pauseDownload(id);
            *trouble = true;
            m_engine->goonDownload(id);
        }
        QElapsedTimer sinceGood;
        sinceGood.start();
        const QString goodPath = target("good.jpg");
        const int good = m_engine->download(otherSite.baseUrl() + "/good", goodPath, false, 1);
        EngineEvents::instance().watchTarget(good, goodPath);
        QVERIFY(EngineEvents::instance().waitForEnd(good, kEnd));
        QCOMPARE(EngineEvents::instance().of(good).last().code, -1);
        QVERIFY(fileBytes(goodPath) == TestHttpServer::patternBytes(0, 200000));
        // Within the stall window and the quick retries of a reset, with room for a loaded machine.
        QVERIFY2(sinceGood.elapsed() < 10000, qPrintable(QString::number(sinceGood.elapsed())));
        // The host takes connections all along: the trouble is the server's from the first word to the last, and a
        // server that drips says it sends too slowly.
        QVERIFY(waitForOperateState(id, fault == "drip" ? kSendingSlowly : kWaitingForServer, kEnd));
        const QList<EngineEvent> waited = EngineEvents::instance().of(id);
        QVERIFY(!hasOperateState(waited, id, kWaitingForNetwork));
        QVERIFY(!hasOperateState(waited, id, 64));
        QCOMPARE(countOf(waited, EngineEvent::Done), 0);
        const QList<EngineEvent> progress = EngineEvents::instance().of(id, EngineEvent::Progress);
        const qint64 held = progress.isEmpty() ? 0 : progress.last().downloaded;
        QVERIFY(phase == "start" || stream || held > 0);

        m_server->clearLog();
        *trouble = false;
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QCOMPARE(EngineEvents::instance().of(id).last().code, -1);
        if (stream) {
            QVERIFY(fileBytes(path).contains("still here"));
            return;
        }
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
        const QList<TestHttpServer::Request> after = m_server->requests("/troubled");
        QVERIFY(!after.isEmpty());
        QVERIFY2(rangeStartOf(after.first()).toLongLong() >= held, after.first().header("range").constData());
    }

    // A site that asks to slow down or does not answer gets one row knocking at a time from all the downloads
    // together, no sooner than it asked; its other rows wait without a request and say so, rows that start while it
    // is in trouble too, a row of another site takes the free place meanwhile, and once the site mends every row comes
    // to its end. The same for a file's ranges and a stream's playlist and segments.
    void aSiteInTroubleGetsOneRowKnockingAtATime_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("tasks");
        // Knocks in six seconds at most: one per two (Retry-After, stall), or one per round of the wait.
        QTest::addColumn<int>("mostKnocks");
        const auto addRow = [](const char *road, const char *fault, const char *name, int tasks, int mostKnocks) {
            QTest::addRow("%s, %s", road, name) << QString(road) << QString(fault) << tasks << mostKnocks;
        };
        addRow("file", "429", "429 with Retry-After, one task", 1, 4);
        addRow("file", "503", "503 with Retry-After, three tasks", 3, 4);
        addRow("file", "no answer", "no answer, three tasks", 3, 4);
        addRow("file", "drip", "drip, three tasks", 3, 4);
        addRow("file", "reset", "reset, one task", 1, 22);
        addRow("stream", "429", "429 with Retry-After, one task", 1, 4);
        addRow("stream", "no answer", "no answer, three tasks", 3, 4);
        // The site serves the segments of playlists that another site serves.
        addRow("segments", "429", "429 with Retry-After, one task", 1, 4);
    }

    void aSiteInTroubleGetsOneRowKnockingAtATime()
    {
        QFETCH(QString, road);
        QFETCH(QString, fault);
        QFETCH(int, tasks);
        QFETCH(int, mostKnocks);
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(tasks);
        const qint64 size = 200000;
        TestHttpServer site;
        TestHttpServer playlists;
        playlists.route("/song", [&site](const TestHttpServer::Request &request) {
            return subtitleStream(request, site.baseUrl());
        });
        const auto trouble = std::make_shared<std::atomic<bool>>(true);
        site.route("/song", [=](const TestHttpServer::Request &request) {
            TestHttpServer::Response response = road == "file" ? patternFile(size, true) : subtitleStream(request);
            if (!*trouble)
                return response;
            if (fault == "429" || fault == "503") {
                TestHttpServer::Response refusal = TestHttpServer::Response::text("slow down", fault.toInt());
                return refusal.withHeader("Retry-After", "2");
            }
            if (fault == "no answer") {
                response.stall = true;
            } else if (fault == "drip") {
                response.bytesPerSecond = 1;
                response.slowAfterBytes = 20;
            } else {
                response.resetAtRequest = true;
            }
            return response;
        });
        QList<int> rows;
        for (int i = 0; i < 4; ++i) {
            const QString link = (road == "segments" ? playlists : site).baseUrl() + "/song?n=" + QString::number(i);
            rows << downloadRow(road, link, QStringLiteral("song%1").arg(i));
        }
        m_server->route("/other", patternFile(size, true));
        const QString otherPath = target("other.jpg");
        const int other = m_engine->download(m_server->baseUrl() + "/other", otherPath, false, 1);
        EngineEvents::instance().watchTarget(other, otherPath);
        QVERIFY(EngineEvents::instance().waitForEnd(other, kEnd));
        QCOMPARE(EngineEvents::instance().of(other).last().code, -1);
        // A dripping site's rows may say that it sends very slowly: the knocking one, and the others once its drip
        // was judged.
        for (const int id : rows)
            QVERIFY(EngineEvents::instance().waitFor(
                [id, fault](const QList<EngineEvent> &events) {
                    return hasOperateState(events, id, kWaitingForServer)
                        || (fault == "drip" && hasOperateState(events, id, kSendingSlowly));
                },
                kEnd));
        // Only the rows that had a slot before the site's trouble showed have asked it.
        QSet<QString> asked;
        for (const TestHttpServer::Request &request : site.requests("/song"))
            asked << queryItem(request, QStringLiteral("n"));
        QVERIFY2(asked.size() <= tasks, qPrintable(QStringList(asked.values()).join(' ')));

        site.clearLog();
        // A picture of the site meanwhile is asked once, however it fails: its fetcher keeps its own pace.
        site.route("/icon", TestHttpServer::Response::text("busy", 503));
        const int icon = m_engine->download(site.baseUrl() + "/icon", target("icon.png"));
        QTest::qWait(6000);
        const int knocks = site.hitCount("/song");
        QVERIFY2(knocks >= 1 && knocks <= mostKnocks, qPrintable(QString::number(knocks)));
        QVERIFY(EngineEvents::instance().waitForEnd(icon, kEnd));
        QCOMPARE(site.hitCount("/icon"), 1);
        QVERIFY(site.maxConcurrent("/song") <= 1);
        for (const int id : rows)
            QVERIFY(!hasOperateState(EngineEvents::instance().of(id), id, 64));

        *trouble = false;
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY(EngineEvents::instance().waitForEnd(rows.at(i), kEnd));
            QCOMPARE(EngineEvents::instance().of(rows.at(i)).last().code, -1);
            QVERIFY(isComplete(road, rowPath(road, QStringLiteral("song%1").arg(i)), i, size));
        }
    }

    // A row whose transfer stalls leaves its slot to the rows waiting behind it well before its stall bound judges
    // it, and its request goes on beside the slots as its site's knock; the site's other rows wait without one. So a
    // good link behind five stuck rows of two sites is Done about as soon as behind one, and at once when the stuck
    // rows have shown already.
    void aGoodLinkBehindStuckRowsIsDoneAsBehindOne_data()
    {
        QTest::addColumn<int>("silent"); // rows on a site that takes the request and never answers
        QTest::addColumn<int>("dripping"); // rows on another site that drips
        QTest::addColumn<int>("streams"); // stream rows whose segments never come, on a third site
        QTest::addColumn<int>("crowd"); // sites of one row each, every other one silent, the others dripping
        QTest::addColumn<int>("goodAfterMs"); // when the good link comes after the stuck ones
        QTest::addColumn<int>("boundMs"); // from the good link's download to its end
        // Within the stall bound, which is what one stuck row took before.
        QTest::newRow("one stuck row") << 1 << 0 << 0 << 0 << 0 << 5000 + 2500;
        QTest::newRow("five stuck rows of one site") << 5 << 0 << 0 << 0 << 0 << 5000 + 2500;
        QTest::newRow("five stuck rows of two sites") << 2 << 3 << 0 << 0 << 0 << 5000 + 2500;
        QTest::newRow("two stuck streams") << 0 << 0 << 2 << 0 << 0 << 5000 + 2500;
        // A crowd of stuck sites none of whose rows was tried yet: at the places beside, one past, and far past.
        QTest::newRow("8 untried stuck sites, the good link at once") << 0 << 0 << 0 << 8 << 0 << 5000 + 2500;
        QTest::newRow("9 untried stuck sites, the good link at once") << 0 << 0 << 0 << 9 << 0 << 5000 + 2500;
        QTest::newRow("40 untried stuck sites, the good link at once") << 0 << 0 << 0 << 40 << 0 << 5000 + 2500;
        QTest::newRow("200 untried stuck sites, the good link at once") << 0 << 0 << 0 << 200 << 0 << 5000 + 2500;
        // The stuck rows showed before the good link came: it need not wait for any of them.
        QTest::newRow("five stuck rows of two sites, the good link later") << 2 << 3 << 0 << 0 << 6000 << 2500;
        QTest::newRow("stuck files and streams, the good link later") << 2 << 1 << 2 << 0 << 6000 << 2500;
    }

    void aGoodLinkBehindStuckRowsIsDoneAsBehindOne()
    {
        QFETCH(int, silent);
        QFETCH(int, dripping);
        QFETCH(int, streams);
        QFETCH(int, crowd);
        QFETCH(int, goodAfterMs);
        QFETCH(int, boundMs);
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "5");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(1);
        TestHttpServer silentSite;
        TestHttpServer drippingSite;
        TestHttpServer::Response held;
        held.stall = true;
        silentSite.route("/song", held);
        TestHttpServer::Response drip = patternFile(900000, true);
        drip.bytesPerSecond = 1;
        drip.slowAfterBytes = 20;
        drippingSite.route("/song", drip);
        int row = 0;
        for (TestHttpServer *site : { &silentSite, &drippingSite }) {
            for (int i = 0; i < (site == &silentSite ? silent : dripping); ++i, ++row)
                m_engine->download(site->baseUrl() + "/song?n=" + QString::number(i),
                                   target(QStringLiteral("stuck%1.jpg").arg(row)), false, 1);
        }
        std::vector<std::unique_ptr<TestHttpServer>> crowdSites;
        for (int i = 0; i < crowd; ++i, ++row) {
            crowdSites.push_back(std::make_unique<TestHttpServer>());
            QVERIFY(crowdSites.back()->isListening());
            crowdSites.back()->route("/song", i % 2 == 0 ? held : drip);
            m_engine->download(crowdSites.back()->baseUrl() + "/song", target(QStringLiteral("stuck%1.jpg").arg(row)),
                               false, 1);
        }
        TestHttpServer streamSite;
        streamSite.route("/subs.m3u8",
                         TestHttpServer::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n"
                                                        "cue.vtt\n#EXT-X-ENDLIST\n"));
        streamSite.route("/cue.vtt", held);
        for (int i = 0; i < streams; ++i)
            m_engine->download(streamSite.baseUrl() + "/subs.m3u8?n=" + QString::number(i),
                               target(QStringLiteral("stuck%1.vtt").arg(i)), false, 12);
        QTest::qWait(goodAfterMs);
        m_server->route("/good", patternFile(200000, true));
        QElapsedTimer sinceGood;
        sinceGood.start();
        const QString goodPath = target("good.jpg");
        const int good = m_engine->download(m_server->baseUrl() + "/good", goodPath, false, 1);
        EngineEvents::instance().watchTarget(good, goodPath);
        QVERIFY2(EngineEvents::instance().waitForEnd(good, 3 * kEnd), qPrintable(QString::number(sinceGood.elapsed())));
        QCOMPARE(EngineEvents::instance().of(good).last().code, -1);
        qInfo("the good link Done %lld ms after it came", sinceGood.elapsed());
        QVERIFY2(sinceGood.elapsed() < boundMs, qPrintable(QString::number(sinceGood.elapsed())));
        // One request at a time to each stuck site, however many of its rows wait.
        QVERIFY(silentSite.maxConcurrent("/song") <= 1);
        QVERIFY(drippingSite.maxConcurrent("/song") <= 1);
        QVERIFY(streamSite.maxConcurrent("/cue.vtt") <= 1);
        for (const auto &site : crowdSites)
            QVERIFY(site->maxConcurrent("/song") <= 1);
    }

    // Rows of stuck sites (half take the request and never answer, half drip a byte a second after the head) get
    // their first requests in the order they came, and a good link among them is Done as soon wherever it stands:
    // first, in the middle or last, behind 1, 9, 40 or 200 of them, with one task or three. The requests held stay
    // within the tasks, the places beside them and the first tries sent without a slot, one per site.
    void aGoodLinkAmongStuckSitesIsDoneAsSoonWhereverItStands_data()
    {
        QTest::addColumn<int>("crowd");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("place");
        for (const int crowd : { 1, 9, 40, 200 }) {
            for (const int tasks : { 1, 3 }) {
                for (const char *place : { "first", "middle", "last" })
                    QTest::addRow("%d stuck sites, %d tasks, the good link %s", crowd, tasks, place)
                        << crowd << tasks << QString(place);
            }
        }
    }

    void aGoodLinkAmongStuckSitesIsDoneAsSoonWhereverItStands()
    {
        QFETCH(int, crowd);
        QFETCH(int, tasks);
        QFETCH(QString, place);
        const int stallSeconds = 5;
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallSeconds));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(tasks);
        TestHttpServer::Response held;
        held.stall = true;
        TestHttpServer::Response drip = patternFile(900000, true);
        drip.bytesPerSecond = 1;
        drip.slowAfterBytes = 20;
        const int goodRow = place == "first" ? 0 : place == "middle" ? crowd / 2 : crowd;
        const auto firstRequests = std::make_shared<FirstRequests>();
        m_server->route("/good", notingFirst(firstRequests, goodRow, patternFile(200000, true)));
        std::vector<std::unique_ptr<TestHttpServer>> sites;
        QList<quint16> ports;
        QElapsedTimer sinceGood;
        int good = -1;
        const QString goodPath = target("good.jpg");
        for (int row = 0; row <= crowd; ++row) {
            if (row == goodRow) {
                sinceGood.start();
                good = m_engine->download(m_server->baseUrl() + "/good", goodPath, false, 1);
                EngineEvents::instance().watchTarget(good, goodPath);
                continue;
            }
            sites.push_back(std::make_unique<TestHttpServer>());
            QVERIFY(sites.back()->isListening());
            sites.back()->route("/song", notingFirst(firstRequests, row, sites.size() % 2 ? held : drip));
            ports << sites.back()->port();
            m_engine->download(sites.back()->baseUrl() + "/song", target(QStringLiteral("stuck%1.jpg").arg(row)), false,
                               1);
        }
        int peak = 0;
        qint64 doneAt = -1;
        while (doneAt < 0) {
            int open = 0;
            for (const auto &site : sites)
                open += site->openNow("/song");
            peak = qMax(peak, qMin(open, clientConnectionsTo(ports)));
            if (!EngineEvents::instance().of(good, EngineEvent::Done).isEmpty())
                doneAt = sinceGood.elapsed();
            QVERIFY2(sinceGood.elapsed() < 3 * kEnd, "the good link never came to its end");
            QTest::qWait(20);
        }
        QCOMPARE(EngineEvents::instance().of(good).last().code, -1);
        QVERIFY(fileBytes(goodPath) == TestHttpServer::patternBytes(0, 200000));
        qInfo("the good link Done %lld ms after it came, %d requests to stuck sites held at most", doneAt, peak);
        // Within the stall bound of one stuck row, wherever the good link stands and however many stand before it.
        QVERIFY2(doneAt < stallSeconds * 1000 + 2500, qPrintable(QString::number(doneAt)));
        const QStringList outOfTurn = firstRequests->outOfTurn(crowd + 1, 150);
        QVERIFY2(outOfTurn.isEmpty(), qPrintable(outOfTurn.join("; ")));
        // The tasks, eight beside them, and the first tries without a slot.
        QVERIFY2(peak <= tasks + 8 + LookWaves::kLimit, qPrintable(QString::number(peak)));
        for (const auto &site : sites)
            QVERIFY(site->maxConcurrent("/song") <= 1);
    }

    // A list whose rows all move gets one request a row, in the order the rows came: no row is tried before its turn
    // while the rows before it show themselves moving.
    void aListOfGoodLinksGetsOneRequestARowInTurn_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("one task") << 1;
        QTest::newRow("three tasks") << 3;
    }

    void aListOfGoodLinksGetsOneRequestARowInTurn()
    {
        QFETCH(int, tasks);
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "5");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(tasks);
        const int rows = 7;
        const auto firstRequests = std::make_shared<FirstRequests>();
        std::vector<std::unique_ptr<TestHttpServer>> sites;
        QList<int> ids;
        for (int row = 0; row < rows; ++row) {
            sites.push_back(std::make_unique<TestHttpServer>());
            QVERIFY(sites.back()->isListening());
            // A second each: every row holds its slot well past a first try's grace while the others wait.
            sites.back()->route("/song", notingFirst(firstRequests, row, patternFile(200000, true, 200000)));
            const QString path = target(QStringLiteral("good%1.jpg").arg(row));
            ids << m_engine->download(sites.back()->baseUrl() + "/song", path, false, 1);
            EngineEvents::instance().watchTarget(ids.last(), path);
        }
        for (int row = 0; row < rows; ++row) {
            QVERIFY(EngineEvents::instance().waitForEnd(ids.at(row), 2 * kEnd));
            QCOMPARE(EngineEvents::instance().of(ids.at(row)).last().code, -1);
            QVERIFY(fileBytes(target(QStringLiteral("good%1.jpg").arg(row)))
                    == TestHttpServer::patternBytes(0, 200000));
            QCOMPARE(sites.at(row)->hitCount("/song"), 1);
        }
        const QStringList outOfTurn = firstRequests->outOfTurn(rows, 150);
        QVERIFY2(outOfTurn.isEmpty(), qPrintable(outOfTurn.join("; ")));
    }

    // However many sites stall at once (half take the request and never answer, half drip), a stuck row holds its
    // slot only until it is in doubt, few requests wait on them beside the slots, and once they have shown themselves
    // stuck a good link is Done as soon as behind one: their knocks wait for a place beside, never for a slot.
    void fewRowsKnockBesideTheSlots_data()
    {
        QTest::addColumn<int>("stuck"); // sites, one row each
        QTest::addColumn<int>("tasks");
        QTest::newRow("one stuck site") << 1 << 1;
        QTest::newRow("9 stuck sites, one past the places beside") << 9 << 1;
        const int bound = 8 + LookWaves::kLimit;
        QTest::addRow("%d stuck sites, the places beside and the first tries without a slot", bound) << bound << 1;
        QTest::addRow("%d stuck sites, one past them", bound + 1) << bound + 1 << 1;
        QTest::newRow("200 stuck sites") << 200 << 3;
    }

    void fewRowsKnockBesideTheSlots()
    {
        QFETCH(int, stuck);
        QFETCH(int, tasks);
        const int stallSeconds = 2;
        restartWithNetworkWait(600000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallSeconds));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(tasks);
        std::vector<std::unique_ptr<TestHttpServer>> sites;
        TestHttpServer::Response held;
        held.stall = true;
        TestHttpServer::Response drip = patternFile(900000, true);
        drip.bytesPerSecond = 1;
        drip.slowAfterBytes = 20;
        QList<quint16> ports;
        for (int i = 0; i < stuck; ++i) {
            sites.push_back(std::make_unique<TestHttpServer>());
            QVERIFY(sites.back()->isListening());
            sites.back()->route("/song", i % 2 == 0 ? held : drip);
            ports << sites.back()->port();
            m_engine->download(sites.back()->baseUrl() + "/song", target(QStringLiteral("stuck%1.jpg").arg(i)), false,
                               1);
        }
        int peak = 0;
        // Requests held open. The kernel also counts the engine's brief connects that ask whether a host is in reach
        // (no request), the sites count a connection until their own thread sees it closed: each is at least the truth.
        const auto sample = [&] {
            int open = 0;
            for (const auto &site : sites)
                open += site->openNow("/song");
            peak = qMax(peak, qMin(open, clientConnectionsTo(ports)));
        };
        const auto allAsked = [&] {
            return std::all_of(sites.cbegin(), sites.cend(), [](const auto &site) { return site->hitCount("/song") > 0; });
        };
        // Each row holds its slot until it is in doubt (two fifths of the stall bound), however many knock beside.
        const qint64 firstTurns = qint64(stuck) * 1500 / tasks + 5000;
        QElapsedTimer since;
        since.start();
        while (!allAsked()) {
            sample();
            QVERIFY2(since.elapsed() < firstTurns, qPrintable(QStringLiteral("%1 of %2 sites asked in %3 ms")
                                                                  .arg(std::count_if(sites.cbegin(), sites.cend(),
                                                                                     [](const auto &site) {
                                                                                         return site->hitCount("/song") > 0;
                                                                                     }))
                                                                  .arg(stuck)
                                                                  .arg(since.elapsed())));
            QTest::qWait(50);
        }
        const qint64 askedAt = since.elapsed();
        // The last one asked has shown itself stuck by now, and the first ones knock again.
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 3 * stallSeconds * 1000) {
            sample();
            QTest::qWait(50);
        }
        m_server->route("/good", patternFile(200000, true));
        const QString goodPath = target("good.jpg");
        QElapsedTimer sinceGood;
        sinceGood.start();
        const int good = m_engine->download(m_server->baseUrl() + "/good", goodPath, false, 1);
        EngineEvents::instance().watchTarget(good, goodPath);
        qint64 doneAt = -1;
        // Until the good link is Done, and a few stall bounds more.
        while (doneAt < 0 || sinceGood.elapsed() < doneAt + 3 * stallSeconds * 1000) {
            sample();
            if (doneAt < 0 && EngineEvents::instance().of(good, EngineEvent::Done).size() > 0)
                doneAt = sinceGood.elapsed();
            QVERIFY2(sinceGood.elapsed() < 2 * kEnd, "the good link never came to its end");
            QTest::qWait(50);
        }
        QCOMPARE(EngineEvents::instance().of(good).last().code, -1);
        qInfo("%d stuck sites: all asked in %lld ms, the good link Done %lld ms after it came, %d requests held at most",
              stuck, askedAt, doneAt, peak);
        // As behind one stuck row that has shown itself: at once, not when a knock has held a slot for a while.
        QVERIFY2(doneAt < stallSeconds * 1000 / 4, qPrintable(QString::number(doneAt)));
        // The tasks' requests, eight beside the tasks, and the first tries without a slot.
        QVERIFY2(peak >= 1 && peak <= tasks + 8 + LookWaves::kLimit, qPrintable(QString::number(peak)));
        for (const auto &site : sites)
            QVERIFY(site->maxConcurrent("/song") <= 1);
    }

    // A row that gave its place up to wait out its site knocks beside the slots, no sooner than the site asked (a
    // stream waits for a slot to knock). Served, it takes its turn for a slot among the rows queued since, in the
    // order they came, a file from the bytes its knock brought; and a wait that outlasts its window ends on time, with
    // the site's own answer.
    void aRowThatGaveItsPlaceUpTakesItsTurn_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("mends");
        for (const char *road : { "file", "stream" }) {
            QTest::addRow("%s, the site mends: its turn", road) << QString(road) << true;
            QTest::addRow("%s, the site does not: its window", road) << QString(road) << false;
        }
    }

    void aRowThatGaveItsPlaceUpTakesItsTurn()
    {
        QFETCH(QString, road);
        QFETCH(bool, mends);
        const int windowMs = 2500;
        restartWithNetworkWait(mends ? 60000 : windowMs, 300);
        m_engine->setDownloadTask(1);
        const qint64 size = 200000;
        TestHttpServer site;
        const auto turnedAway = std::make_shared<std::atomic<int>>(0);
        site.route("/song", [=](const TestHttpServer::Request &request) {
            if (mends && *turnedAway > 0)
                return road == "file" ? patternFile(size, true, 100000) : subtitleStream(request);
            ++*turnedAway;
            TestHttpServer::Response refusal = TestHttpServer::Response::text("slow down", 429);
            return refusal.withHeader("Retry-After", "1");
        });
        m_server->route("/queued", patternFile(size, true, 100000)); // two seconds each
        const int returning = downloadRow(road, site.baseUrl() + "/song?n=0", QStringLiteral("returning"));
        QVERIFY(waitForOperateState(returning, kWaitingForServer, kEnd));
        QElapsedTimer sinceWait;
        sinceWait.start();
        QList<int> queued;
        const auto addQueued = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const int n = queued.size();
                queued << m_engine->download(m_server->baseUrl() + "/queued?n=" + QString::number(n),
                                             target(QStringLiteral("queued%1.jpg").arg(n)), false, 1);
            }
        };
        addQueued(3);
        // Its delay is over while the second one runs: the two added then come after it.
        QVERIFY(EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                return std::any_of(events.cbegin(), events.cend(), [&](const EngineEvent &each) {
                    return each.id == queued.at(1) && each.kind == EngineEvent::Begin;
                });
            },
            kEnd));
        QTest::qWait(qMax<qint64>(0, 1500 - sinceWait.elapsed()));
        addQueued(2);
        QVERIFY(EngineEvents::instance().waitForEnd(returning, 2 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(returning);
        if (!mends) {
            QVERIFY2(sinceWait.elapsed() < windowMs + 2000, qPrintable(QString::number(sinceWait.elapsed())));
            QCOMPARE(events.last().code, 64);
            QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
            QCOMPARE(events.at(events.size() - 2).code, 429);
            // One knock a second, as the site asked, and the last try as the window closes.
            QVERIFY2(turnedAway->load() <= 1 + windowMs / 1000 + 1, qPrintable(QString::number(*turnedAway)));
            return;
        }
        QCOMPARE(events.last().code, -1);
        const QList<EngineEvent> all = EngineEvents::instance().all();
        const auto indexOf = [&all](int id, EngineEvent::Kind kind) {
            return std::find_if(all.cbegin(), all.cend(),
                                [=](const EngineEvent &each) { return each.id == id && each.kind == kind; })
                - all.cbegin();
        };
        QVERIFY(indexOf(queued.at(2), EngineEvent::Done) < indexOf(returning, EngineEvent::Done));
        QVERIFY(indexOf(returning, EngineEvent::Done) < indexOf(queued.at(3), EngineEvent::Begin));
        const QList<TestHttpServer::Request> asked = site.requests("/song");
        QVERIFY(asked.size() >= 3);
        if (road == "file")
            QVERIFY2(rangeStartOf(asked.last()).toLongLong() > 0, asked.last().header("range").constData());
        QVERIFY(isComplete(road, rowPath(road, QStringLiteral("returning")), 0, size));
    }

    // A live recording never waits for its site's turn, no more than for its own failures: while another row of its
    // site waits out a 429, the recording goes on and misses none of the segments the site lists.
    void aLiveRecordingGoesOnWhileItsSiteIsInTrouble()
    {
        restartWithNetworkWait(60000, 300);
        m_engine->setDownloadTask(2);
        QElapsedTimer clock;
        clock.start();
        // One-second segments, one more each second, the last three listed.
        m_server->route("/live.m3u8", [clock](const TestHttpServer::Request &) {
            const int available = 3 + static_cast<int>(clock.elapsed() / 1000);
            QByteArray playlist
                = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(available - 3) + "\n";
            for (int i = available - 3; i < available; ++i)
                playlist += "#EXTINF:1.000,\nseg?n=" + QByteArray::number(i) + "\n";
            return TestHttpServer::Response::text(playlist);
        });
        m_server->route("/seg", [](const TestHttpServer::Request &request) {
            const QByteArray n = queryItem(request, QStringLiteral("n")).toLatin1();
            const QByteArray second = QByteArray::number(10 + n.toInt());
            return TestHttpServer::Response::text("WEBVTT\n\n00:00:" + second + ".000 --> 00:00:" + second
                                                  + ".900\ncue " + n + "\n");
        });
        TestHttpServer::Response refusal = TestHttpServer::Response::text("slow down", 429);
        m_server->route("/song", refusal.withHeader("Retry-After", "30"));
        const QString path = target("live.vtt");
        const int live = m_engine->download(m_server->baseUrl() + "/live.m3u8", path, false, 12);
        EngineEvents::instance().watchTarget(live, path);
        QVERIFY(EngineEvents::instance().waitForProgress(live, 1, kEnd));
        const int refused = m_engine->download(m_server->baseUrl() + "/song", target("refused.jpg"), false, 1);
        QVERIFY(waitForOperateState(refused, kWaitingForServer, kEnd));
        // Longer than the three segments the playlist lists.
        QTest::qWait(5000);
        QCOMPARE(m_engine->stopDownload(live), 0);
        QVERIFY(EngineEvents::instance().waitForEnd(live, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(live);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QList<int> asked;
        for (const TestHttpServer::Request &request : m_server->requests("/seg"))
            asked << queryItem(request, QStringLiteral("n")).toInt();
        const int first = *std::min_element(asked.cbegin(), asked.cend());
        const int last = *std::max_element(asked.cbegin(), asked.cend());
        QVERIFY2(last - first >= 5, qPrintable(QStringLiteral("%1 to %2").arg(first).arg(last)));
        const QByteArray recorded = fileBytes(path);
        for (int i = first; i <= last; ++i)
            QVERIFY2(recorded.contains("cue " + QByteArray::number(i) + '\n'), qPrintable(QString::number(i)));
    }

    // A transfer that crawls far below any useful rate keeps its slot while nothing waits for one; once a row does, it
    // takes turns with it, saying that its site sends very slowly: the row is Done meanwhile, and the crawling one
    // comes back from the bytes it holds.
    void aCrawlingTransferTakesTurnsWithTheRowsBehindIt()
    {
        const int turnMs = 3000;
        qputenv("GRABHIVE_TEST_TURN_SECONDS", QByteArray::number(turnMs / 1000));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_TURN_SECONDS"); });
        m_engine->setDownloadTask(1);
        const qint64 size = 2000000;
        const auto crawling = std::make_shared<std::atomic<bool>>(true);
        m_server->route("/crawl", [=](const TestHttpServer::Request &) {
            // Above the stall bound, far below a useful rate.
            return patternFile(size, true, *crawling ? 1200 : 0).withHeader("ETag", "\"v1\"");
        });
        m_server->route("/behind", patternFile(200000, true));
        const QString path = target("crawl.jpg");
        const int crawler = m_engine->download(m_server->baseUrl() + "/crawl", path, false, 1);
        EngineEvents::instance().watchTarget(crawler, path);
        QVERIFY(EngineEvents::instance().waitForProgress(crawler, 1, kEnd));
        QTest::qWait(turnMs + 1000);
        QCOMPARE(countOf(EngineEvents::instance().of(crawler), EngineEvent::OperateState), 0);
        QCOMPARE(m_server->hitCount("/crawl"), 1);

        QElapsedTimer sinceBehind;
        sinceBehind.start();
        const QString behindPath = target("behind.jpg");
        const int behind = m_engine->download(m_server->baseUrl() + "/behind", behindPath, false, 1);
        EngineEvents::instance().watchTarget(behind, behindPath);
        QVERIFY(EngineEvents::instance().waitForEnd(behind, kEnd));
        QCOMPARE(EngineEvents::instance().of(behind).last().code, -1);
        // Within one turn of the crawling transfer, with room for a loaded machine.
        QVERIFY2(sinceBehind.elapsed() < turnMs + 5000, qPrintable(QString::number(sinceBehind.elapsed())));
        const QList<EngineEvent> waited = EngineEvents::instance().of(crawler);
        QVERIFY(hasOperateState(waited, crawler, kSendingSlowly));
        QVERIFY(!hasOperateState(waited, crawler, kWaitingForServer));
        QVERIFY(!hasOperateState(waited, crawler, 64));
        const qint64 held = EngineEvents::instance().of(crawler, EngineEvent::Progress).last().downloaded;
        QTRY_VERIFY(m_server->hitCount("/crawl") >= 2);
        const qint64 from = rangeStartOf(m_server->requests("/crawl").at(1)).toLongLong();
        QVERIFY2(from > 0 && from >= held, qPrintable(QStringLiteral("%1 of %2 held").arg(from).arg(held)));

        *crawling = false;
        m_engine->pauseDownload(crawler);
        m_engine->goonDownload(crawler);
        QVERIFY(EngineEvents::instance().waitForEnd(crawler, kEnd));
        QCOMPARE(EngineEvents::instance().of(crawler).last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // The knock goes round the site's rows: one link that never answers holds back none of its site's links that
    // would, and the first of them that is served ends the site's trouble for the rest.
    void aLinkThatNeverAnswersHoldsBackNoOtherOfItsSite()
    {
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(1);
        TestHttpServer::Response held;
        held.stall = true;
        m_server->route("/stuck", held);
        m_server->route("/fine", patternFile(200000, true));
        const int stuck = m_engine->download(m_server->baseUrl() + "/stuck", target("stuck.jpg"), false, 1);
        QElapsedTimer sinceFine;
        sinceFine.start();
        QList<int> fine;
        for (int i = 0; i < 2; ++i) {
            const QString path = target(QStringLiteral("fine%1.jpg").arg(i));
            fine << m_engine->download(m_server->baseUrl() + "/fine?n=" + QString::number(i), path, false, 1);
            EngineEvents::instance().watchTarget(fine.last(), path);
        }
        for (const int id : fine) {
            QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
            QCOMPARE(EngineEvents::instance().of(id).last().code, -1);
        }
        // Two stall bounds of the stuck link at most: the one that shows the trouble, the one before the turn goes
        // round; with room for a loaded machine.
        QVERIFY2(sinceFine.elapsed() < 2 * 2000 + 5000, qPrintable(QString::number(sinceFine.elapsed())));
        QVERIFY(hasOperateState(EngineEvents::instance().of(stuck), stuck, kWaitingForServer));
        QVERIFY(!hasOperateState(EngineEvents::instance().of(stuck), stuck, 64));
    }

    // A row paused or cancelled while its knock at a site in trouble is out and unanswered leaves the site its turn
    // as an answer would: the site heard the knock, so no other row asks it sooner than the delay it named, or the
    // wait's interval, after that knock. A file's request and a stream's segment alike.
    void aDroppedKnockKeepsItsSitesTurn_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QByteArray>("answer"); // the site's answer until its trouble shows (Response::failing)
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("busyAnswers"); // answers that show the trouble; the requests after them are held
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("gapMs"); // the least time from the knock to the next request
        const auto addRow = [](const char *road, const char *answer, const char *retryAfter, int busyAnswers,
                               bool cancel, int gapMs) {
            QTest::addRow("%s, %s%s%s, %s", road, answer, *retryAfter ? " with Retry-After " : "", retryAfter,
                          cancel ? "cancelled" : "paused")
                << QString(road) << QByteArray(answer) << QByteArray(retryAfter) << busyAnswers << cancel << gapMs;
        };
        // A busy answer without a delay shows after the quick tries; a silence at the stall bound of the first request.
        for (const char *road : { "file", "segments" }) {
            addRow(road, "429", "5", 1, false, 5000);
            addRow(road, "503", "", 1 + 3, false, 1000);
            addRow(road, "silence", "", 1, false, 1000);
        }
        addRow("file", "429", "5", 1, true, 5000);
        addRow("segments", "429", "5", 1, true, 5000);
    }

    void aDroppedKnockKeepsItsSitesTurn()
    {
        QFETCH(QString, road);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, busyAnswers);
        QFETCH(bool, cancel);
        QFETCH(int, gapMs);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "3");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        restartWithNetworkWait(120000, 4000);
        m_engine->setDownloadTask(1);
        TestHttpServer site;
        TestHttpServer playlists;
        playlists.route("/song", [&site](const TestHttpServer::Request &request) {
            return subtitleStream(request, site.baseUrl());
        });
        // When each request came, and of which row.
        struct Log
        {
            QMutex mutex;
            QElapsedTimer clock;
            QList<QPair<qint64, int>> requests;
        };
        const auto log = std::make_shared<Log>();
        log->clock.start();
        site.route("/song", [=](const TestHttpServer::Request &request) {
            QMutexLocker locker(&log->mutex);
            log->requests << qMakePair(log->clock.elapsed(), queryItem(request, QStringLiteral("n")).toInt());
            TestHttpServer::Response response
                = TestHttpServer::Response::failing(log->requests.size() > busyAnswers ? "silence" : answer);
            return retryAfter.isEmpty() ? response : response.withHeader("Retry-After", retryAfter);
        });
        const auto requests = [log] {
            QMutexLocker locker(&log->mutex);
            return log->requests;
        };
        QList<int> rows;
        for (int i = 0; i < 3; ++i) {
            const QString link = (road == "segments" ? playlists : site).baseUrl() + "/song?n=" + QString::number(i);
            rows << downloadRow(road, link, QStringLiteral("song%1").arg(i));
        }
        // The knock: the first request once the trouble showed, held unanswered.
        QTRY_VERIFY_WITH_TIMEOUT(requests().size() > busyAnswers, 30000);
        const auto knock = requests().at(busyAnswers);
        const auto waits
            = [](int id) { return hasOperateState(EngineEvents::instance().of(id), id, kWaitingForServer); };
        QVERIFY2(std::any_of(rows.cbegin(), rows.cend(), waits), "the site's trouble never showed");
        QTest::qWait(int(qMax<qint64>(0, knock.first + 500 - log->clock.elapsed())));
        const int knocker = rows.at(knock.second);
        if (cancel)
            m_engine->cancelDownoad(knocker);
        else
            m_engine->pauseDownload(knocker);
        // The next knock comes, from another row, and not before its time.
        QTRY_VERIFY_WITH_TIMEOUT(requests().size() > busyAnswers + 1, gapMs + 15000);
        const auto next = requests().at(busyAnswers + 1);
        const qint64 gap = next.first - knock.first;
        qInfo() << "the next request came" << gap << "ms after the dropped knock";
        QVERIFY2(gap >= gapMs, qPrintable(QString::number(gap)));
        QVERIFY(rows.at(next.second) != knocker);
    }

    // A site is never asked sooner than the delay it named (Retry-After), and a delay longer than what is left of a
    // row's wait ends the wait at once, without a request in between: the row fails with the site's status, and the
    // site's other rows, waiting in its line, end with it. A value that cannot be read names no delay: the rows wait
    // their window at the wait's own pace.
    void aDelayTheSiteNamedIsKeptOrEndsTheWait_data() { addNamedDelayRows(); }

    void aDelayTheSiteNamedIsKeptOrEndsTheWait()
    {
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, namedMs);
        QFETCH(bool, endsAtOnce);
        constexpr int kWindowMs = kNamedDelayWindowMs;
        restartWithNetworkWait(kWindowMs, 300);
        m_engine->setDownloadTask(1);
        TestHttpServer site;
        const auto log = std::make_shared<AskLog>();
        site.route("/song", [=](const TestHttpServer::Request &) {
            log->note();
            return TestHttpServer::Response::failing("429").withHeader(
                "Retry-After", TestHttpServer::Response::retryAfter(retryAfter));
        });
        const auto asked = [log] { return log->asked(); };
        QList<int> rows;
        for (int i = 0; i < 2; ++i)
            rows << downloadRow("file", site.baseUrl() + "/song?n=" + QString::number(i),
                                QStringLiteral("named%1").arg(i));
        for (const int id : rows) {
            QVERIFY(EngineEvents::instance().waitForEnd(id, kWindowMs + kEnd));
            const QList<EngineEvent> events = EngineEvents::instance().of(id);
            QCOMPARE(events.last().code, 64);
            QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
            QCOMPARE(events.at(events.size() - 2).code, 429);
        }
        const qint64 ended = log->elapsed();
        QTest::qWait(1000);
        const QList<qint64> times = asked();
        qInfo() << "asked at" << times << "ms; the rows ended at" << ended << "ms";
        QVERIFY(!times.isEmpty());
        if (endsAtOnce) {
            QCOMPARE(times.size(), 1);
            QVERIFY2(ended - times.first() < 3000, qPrintable(QString::number(ended - times.first())));
            return;
        }
        QVERIFY2(times.size() >= (namedMs < 0 ? 3 : 2), qPrintable(QString::number(times.size())));
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= namedMs,
                     qPrintable(QString::number(times.at(i) - times.at(i - 1))));
        // A row that waits its window ends no sooner than its window allows.
        if (namedMs < 0)
            QVERIFY2(ended - times.first() >= kWindowMs - 500, qPrintable(QString::number(ended - times.first())));
    }
};

QTEST_GUILESS_MAIN(TestEngineSiteTrouble)
#include "tst_enginesitetrouble.moc"
