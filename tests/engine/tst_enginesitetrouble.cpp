#include "transferfixture.h"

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

    // A server that ignores ranges and drips sends the whole file again at every try: each try starts over, not a
    // fault of its own, so the download waits the server out like any other drip and ends in the wait's own words:
    // those of a site that answers too slowly.
    void aDripThatIgnoresRangesEndsWithTheWait()
    {
        const int windowMs = 12000;
        restartWithNetworkWait(windowMs, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer::Response drip = patternFile(900000, false);
        drip.bytesPerSecond = 1;
        drip.slowAfterBytes = 20;
        m_server->route("/drip", drip);
        const QString path = target("drip.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/drip", path, false, 1);
        QVERIFY(waitForOperateState(id, kSendingSlowly, kEnd));
        QElapsedTimer sinceWait;
        sinceWait.start();
        QVERIFY(EngineEvents::instance().waitForEnd(id, 3 * kEnd));
        // The wait's window, not a fault of its own, ends it: on time, in the words of a server that sends too slowly.
        QVERIFY2(sinceWait.elapsed() > windowMs - 1000 && sinceWait.elapsed() < windowMs + 3000,
                 qPrintable(QString::number(sinceWait.elapsed())));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!hasOperateState(events, id, kWaitingForNetwork));
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, int(kTooSlow));
        QCOMPARE(events.at(events.size() - 2).total, qint64(0));
        QVERIFY(m_server->requests("/drip").size() > 3);
    }

    // A slow but real link is not stuck, however its bytes are split: in high-speed mode each of eight ranges moves
    // below the least rate while the transfer as a whole is well above it. The download keeps its slot to the end
    // without a word of waiting, and the next one waits its turn.
    void aSlowServerKeepsItsSlot_data()
    {
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("linkRate");
        QTest::addColumn<QByteArray>("leastRate"); // the stall bound's bytes a second; empty: the program's own
        QTest::newRow("one connection") << false << qint64(40000) << qint64(8 * 1024) << QByteArray();
        // Eight ranges share the link: 96 KiB/s each against a bound of 128 KiB/s, as 3 KiB/s in all against 512 B/s.
        QTest::newRow("eight ranges") << true << qint64(6 * 1024 * 1024) << qint64(768 * 1024)
                                      << QByteArray("131072");
    }

    void aSlowServerKeepsItsSlot()
    {
        QFETCH(bool, highSpeed);
        QFETCH(qint64, size);
        QFETCH(qint64, linkRate);
        QFETCH(QByteArray, leastRate);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        if (!leastRate.isEmpty())
            qputenv("GRABHIVE_TEST_STALL_RATE", leastRate);
        const auto restore = qScopeGuard([] {
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
            qunsetenv("GRABHIVE_TEST_STALL_RATE");
        });
        m_engine->setDownloadTask(1);
        m_server->setLinkRate(linkRate);
        m_server->route("/slow", patternFile(size, true));
        m_server->route("/next", patternFile(40000, true));
        const QString path = target("slow.jpg");
        const int slow = m_engine->download(m_server->baseUrl() + "/slow", path, highSpeed, 1);
        EngineEvents::instance().watchTarget(slow, path);
        const int next = m_engine->download(m_server->baseUrl() + "/next", target("next.jpg"), false, 1);
        QVERIFY(EngineEvents::instance().waitForEnd(next, 3 * kEnd));
        verifyCleanRun(slow, size, TestHttpServer::patternBytes(0, size), path);
        QCOMPARE(m_server->maxConcurrent("/slow"), highSpeed ? 8 : 1);
        const QList<EngineEvent> all = EngineEvents::instance().all();
        const auto firstOf = [&all](int id) {
            return std::find_if(all.cbegin(), all.cend(), [id](const EngineEvent &each) { return each.id == id; });
        };
        const auto slowDone = std::find_if(all.cbegin(), all.cend(), [slow](const EngineEvent &each) {
            return each.id == slow && each.kind == EngineEvent::Done && each.code == -1;
        });
        QVERIFY(slowDone < firstOf(next));
    }

    // The stall bound judges what moved while the transfer ran: a pause nearly as long as its window, on a link four
    // times the least rate, is not a slow stretch when the download resumes.
    void aPauseDoesNotCountAsASlowStretch()
    {
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "4");
        qputenv("GRABHIVE_TEST_STALL_RATE", "65536");
        const auto restore = qScopeGuard([] {
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
            qunsetenv("GRABHIVE_TEST_STALL_RATE");
        });
        const qint64 size = 1500000;
        m_server->setLinkRate(256 * 1024);
        m_server->route("/slow", patternFile(size, true).withHeader("ETag", "\"v1\""));
        const QString path = target("paused.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/slow", path, false, 1);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 500000, kEnd));
        m_engine->pauseDownload(id);
        QTest::qWait(3500);
        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QCOMPARE(events.last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // A stream's segments share a slow link the same way: six at once in high-speed mode, each below the least rate
    // while the stream as a whole is well above it. The stream goes on to its end without a word of waiting.
    void aSlowStreamGoesOnOverSixSegments()
    {
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        qputenv("GRABHIVE_TEST_STALL_RATE", "131072");
        const auto restore = qScopeGuard([] {
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
            qunsetenv("GRABHIVE_TEST_STALL_RATE");
        });
        // About 85 KiB/s for each of six segments; each takes longer than the stall window.
        m_server->setLinkRate(512 * 1024);
        const int segments = 12;
        QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
        for (int i = 0; i < segments; ++i)
            playlist += "#EXTINF:1.000,\nseg?n=" + QByteArray::number(i) + "\n";
        m_server->route("/subs.m3u8", TestHttpServer::Response::text(playlist + "#EXT-X-ENDLIST\n"));
        m_server->route("/seg", [](const TestHttpServer::Request &request) {
            const int n = queryItem(request, QStringLiteral("n")).toInt();
            const QByteArray start = "00:00:" + QByteArray::number(10 + n) + ".000";
            return TestHttpServer::Response::text("WEBVTT\n\n" + start + " --> 00:00:" + QByteArray::number(10 + n)
                                                  + ".900\ncue " + QByteArray::number(n) + ' '
                                                  + QByteArray(300000, 'x') + "\n");
        });
        const QString path = target("slow.vtt");
        const int id = m_engine->download(m_server->baseUrl() + "/subs.m3u8", path, true, 12);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 3 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QCOMPARE(m_server->maxConcurrent("/seg"), 6);
        QCOMPARE(m_server->hitCount("/seg"), segments);
        const QByteArray merged = fileBytes(path);
        for (int i = 0; i < segments; ++i)
            QVERIFY2(merged.contains("cue " + QByteArray::number(i) + ' '), qPrintable(QString::number(i)));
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

    // However many sites stall at once (half take the request and never answer, half drip), a stuck row holds its
    // slot only until it is in doubt, few requests wait on them beside the slots, and once they have shown themselves
    // stuck a good link is Done as soon as behind one: their knocks wait for a place beside, never for a slot.
    void fewRowsKnockBesideTheSlots_data()
    {
        QTest::addColumn<int>("stuck"); // sites, one row each
        QTest::addColumn<int>("tasks");
        QTest::newRow("one stuck site") << 1 << 1;
        QTest::newRow("9 stuck sites, one past the places beside") << 9 << 1;
        QTest::newRow("40 stuck sites") << 40 << 1;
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
        // The tasks' requests and eight beside the tasks.
        QVERIFY2(peak >= 1 && peak <= tasks + 8, qPrintable(QString::number(peak)));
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

    // A site that answers each request with its head and 64 KiB and then holds the connection silent, as throttling
    // servers do, stays a site in trouble: after the first minute it gets a few requests a minute, one at a time, its
    // knock goes round its rows in turn, a high-speed row does not split over it again, and no row fails meanwhile.
    void aSiteThatStallsAfterABurstStaysInTrouble_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("highSpeed");
        QTest::newRow("one high-speed row") << 1 << true;
        QTest::newRow("three rows under one task") << 3 << false;
    }

    void aSiteThatStallsAfterABurstStaysInTrouble()
    {
        QFETCH(int, rows);
        QFETCH(bool, highSpeed);
        // The program's intervals and window; a shorter stall bound.
        restartWithNetworkWait(600000, 15000);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(1);
        TestHttpServer site;
        QMutex askedMutex;
        QList<QPair<qint64, int>> asked; // when, and which row
        QElapsedTimer since;
        since.start();
        site.route("/song", [&](const TestHttpServer::Request &request) {
            QMutexLocker lock(&askedMutex);
            asked << qMakePair(since.elapsed(), queryItem(request, QStringLiteral("n")).toInt());
            TestHttpServer::Response burst = patternFile(8 << 20, true);
            burst.stallAfterBytes = 64 * 1024;
            return burst;
        });
        QList<int> ids;
        for (int i = 0; i < rows; ++i)
            ids << m_engine->download(site.baseUrl() + "/song?n=" + QString::number(i),
                                      target(QStringLiteral("burst%1.jpg").arg(i)), highSpeed, 1);
        QTest::qWait(60000);
        site.clearLog(); // connections at once are counted from here
        QTest::qWait(60000);
        const QList<QPair<qint64, int>> log = [&] {
            QMutexLocker lock(&askedMutex);
            return asked;
        }();
        const auto secondMinute = std::count_if(log.cbegin(), log.cend(), [](const auto &each) { return each.first >= 60000; });
        qInfo("%lld requests in the first minute, %lld in the second, %d at once in the second",
              static_cast<long long>(log.size() - secondMinute), static_cast<long long>(secondMinute),
              site.maxConcurrent("/song"));
        QVERIFY2(secondMinute >= 1 && secondMinute <= 5, qPrintable(QString::number(secondMinute)));
        QVERIFY2(site.maxConcurrent("/song") <= 1, qPrintable(QString::number(site.maxConcurrent("/song"))));
        // The knock reaches each waiting row before any row gets a second one.
        for (int i = 0; i < log.size(); ++i) {
            QSet<int> between;
            for (int j = i + 1; j < log.size(); ++j) {
                if (log.at(j).second != log.at(i).second) {
                    between << log.at(j).second;
                    continue;
                }
                QVERIFY2(between.size() == rows - 1, qPrintable(QStringLiteral("row %1 asked again at %2 ms before its siblings")
                                                                    .arg(log.at(i).second)
                                                                    .arg(log.at(j).first)));
                break;
            }
        }
        for (const int id : ids)
            QVERIFY(!hasOperateState(EngineEvents::instance().of(id), id, 64));
    }

    // A burst after a stall does not start the wait anew: a site that keeps stalling after each burst ends its row
    // when the wait that began at the first stall outlasts its window, in the words of a site that answers too slowly
    // (it sent, if only in bursts).
    void aBurstDoesNotStartTheWaitAnew()
    {
        const int windowMs = 12000;
        restartWithNetworkWait(windowMs, 15000);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer site;
        TestHttpServer::Response burst = patternFile(8 << 20, true);
        burst.stallAfterBytes = 64 * 1024;
        site.route("/song", burst);
        QElapsedTimer since;
        since.start();
        const int id = m_engine->download(site.baseUrl() + "/song", target("burst.jpg"), false, 1);
        // The first stall is judged at the stall bound, the last try goes out as the window closes and is judged too.
        QVERIFY(EngineEvents::instance().waitForEnd(id, windowMs + 4 * 2000 + 4000));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).code, int(kTooSlow));
        QVERIFY2(site.hitCount("/song") >= 3, qPrintable(QString::number(site.hitCount("/song"))));
        qInfo("failed %lld ms after it was added, %d requests", since.elapsed(), site.hitCount("/song"));
    }

    // A server that sends, but too slowly, is told apart from one that sends nothing: while the row waits it says the
    // site crawls, and a wait that ends does so in the words of a site that answers too slowly, not of one that did not
    // answer. A site that bursts and then stalls is silent at its first stall and crawls once a knock brought more.
    void aSlowSiteIsToldApartFromASilentOne_data()
    {
        QTest::addColumn<QString>("server"); // "silent", "drip", "crawl", "burst"
        QTest::addColumn<qint64>("rate"); // bytes a second per connection, for "drip" and "crawl"
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<int>("firstWord"); // the first wait the row tells
        QTest::addColumn<int>("lastWord"); // the last wait it tells before its end
        QTest::addColumn<int>("endCode"); // its failure once the wait is over; 0: it need not end, but only so
        QTest::newRow("silent") << "silent" << qint64(0) << false << kWaitingForServer << kWaitingForServer
                                << kTimedOut;
        QTest::newRow("dripping 1 B/s") << "drip" << qint64(1) << false << kSendingSlowly << kSendingSlowly
                                        << kTooSlow;
        QTest::newRow("crawling 300 B/s, high speed") << "crawl" << qint64(300) << true << kSendingSlowly
                                                      << kSendingSlowly << 0;
        QTest::newRow("crawling 600 B/s") << "crawl" << qint64(600) << false << kSendingSlowly
                                                      << kSendingSlowly << 0;
        QTest::newRow("burst, then silent") << "burst" << qint64(0) << false << kWaitingForServer << kSendingSlowly
                                            << kTooSlow;
    }

    void aSlowSiteIsToldApartFromASilentOne()
    {
        QFETCH(QString, server);
        QFETCH(qint64, rate);
        QFETCH(bool, highSpeed);
        QFETCH(int, firstWord);
        QFETCH(int, lastWord);
        QFETCH(int, endCode);
        const int windowMs = 12000;
        const int stallMs = 2000;
        restartWithNetworkWait(windowMs, 15000);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallMs / 1000));
        qputenv("GRABHIVE_TEST_TURN_SECONDS", "3");
        const auto restore = qScopeGuard([] {
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
            qunsetenv("GRABHIVE_TEST_TURN_SECONDS");
        });
        m_engine->setDownloadTask(1);
        TestHttpServer site;
        TestHttpServer::Response answer = patternFile(8 << 20, true);
        answer.stall = server == "silent";
        answer.bytesPerSecond = rate;
        answer.slowAfterBytes = server == "drip" ? 20 : 0;
        answer.stallAfterBytes = server == "burst" ? 64 * 1024 : -1;
        site.route("/song", answer);
        const int id = m_engine->download(site.baseUrl() + "/song", target("slow.jpg"), highSpeed, 1);
        // A row behind it, so that a crawler takes turns with it.
        m_server->route("/behind", patternFile(200000, true));
        m_engine->download(m_server->baseUrl() + "/behind", target("behind.jpg"), false, 1);
        const bool ended = EngineEvents::instance().waitForEnd(id, windowMs + 4 * stallMs + 6000);
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QList<int> words;
        for (const EngineEvent &each : events) {
            if (each.kind == EngineEvent::OperateState && each.code != 64)
                words << each.code;
        }
        const int failure = ended ? events.at(events.size() - 2).code : 0;
        qInfo() << server << rate << "words" << words << "ended" << ended << failure;
        QVERIFY(!words.isEmpty());
        QCOMPARE(words.first(), firstWord);
        QCOMPARE(words.last(), lastWord);
        QVERIFY(!words.contains(kWaitingForNetwork));
        QVERIFY2(ended || endCode == 0, "the wait did not end with its window");
        if (ended) {
            QCOMPARE(events.last().code, 64);
            QCOMPARE(failure, endCode != 0 ? endCode : int(kTooSlow));
        }
    }

    // A row's wait is measured from the first request it began with (or, for a row that waited for its site's turn
    // before it asked, from when it began to wait), not from the stall bound's judgement of it, and its last knock is
    // judged within a stall bound of the window's end: a silent row ends between its window and its window and one
    // stall bound after that start, alone, among its site's rows, and past the places beside.
    void aSilentRowEndsWithinAStallBoundOfItsWindow_data()
    {
        QTest::addColumn<int>("sites");
        QTest::addColumn<int>("rowsPerSite");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("dripping"); // sites of one row each that drip 1 B/s, beside the silent ones
        QTest::newRow("one silent row") << 1 << 1 << 1 << 0;
        QTest::newRow("three silent rows of one site") << 1 << 3 << 1 << 0;
        QTest::newRow("nine silent sites, one past the places beside") << 9 << 1 << 1 << 0;
        QTest::newRow("40 sites, half silent, half dripping") << 20 << 1 << 1 << 20;
        QTest::newRow("200 sites, half silent, half dripping") << 100 << 1 << 6 << 100;
    }

    void aSilentRowEndsWithinAStallBoundOfItsWindow()
    {
        QFETCH(int, sites);
        QFETCH(int, rowsPerSite);
        QFETCH(int, tasks);
        QFETCH(int, dripping);
        const int windowMs = 14000;
        const int stallMs = 3000;
        restartWithNetworkWait(windowMs, 15000);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallMs / 1000));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(tasks);
        QElapsedTimer since;
        since.start();
        QMutex firstMutex;
        QHash<QString, qint64> firstAsked; // row, when its first request came
        QHash<QString, qint64> lastAsked; // and its last
        std::vector<std::unique_ptr<TestHttpServer>> servers;
        QHash<int, QString> rows; // id, row
        TestHttpServer::Response drip = patternFile(900000, true);
        drip.bytesPerSecond = 1;
        drip.slowAfterBytes = 20;
        for (int site = 0; site < dripping + sites; ++site) {
            servers.push_back(std::make_unique<TestHttpServer>());
            if (site % 2 == 1 && site < 2 * dripping) {
                servers.back()->route("/song", drip);
                m_engine->download(servers.back()->baseUrl() + "/song", target(QStringLiteral("drip%1.jpg").arg(site)),
                                   false, 1);
                continue;
            }
            servers.back()->route("/song", [&](const TestHttpServer::Request &request) {
                QMutexLocker lock(&firstMutex);
                const QString row = queryItem(request, QStringLiteral("n"));
                if (!firstAsked.contains(row))
                    firstAsked.insert(row, since.elapsed());
                lastAsked.insert(row, since.elapsed());
                TestHttpServer::Response held;
                held.stall = true;
                return held;
            });
            for (int i = 0; i < rowsPerSite; ++i) {
                const QString row = QString::number(rows.size());
                rows.insert(m_engine->download(servers.back()->baseUrl() + "/song?n=" + row,
                                               target("silent" + row + ".jpg"), false, 1),
                            row);
            }
        }
        QHash<int, qint64> waitedAt; // id, when it first said it waits
        QHash<int, qint64> endedAt;
        // A row not yet asked waits for a slot, which each row ahead holds until it is in doubt.
        const qint64 untilAllEnded = 3 * (windowMs + stallMs) + qint64(servers.size()) * stallMs / tasks;
        while (endedAt.size() < rows.size() && since.elapsed() < untilAllEnded) {
            for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
                const QList<EngineEvent> told = EngineEvents::instance().of(row.key(), EngineEvent::OperateState);
                if (!told.isEmpty() && !waitedAt.contains(row.key()))
                    waitedAt.insert(row.key(), since.elapsed());
                if (!told.isEmpty() && told.last().code == 64 && !endedAt.contains(row.key()))
                    endedAt.insert(row.key(), since.elapsed());
            }
            QTest::qWait(50);
        }
        QCOMPARE(endedAt.size(), rows.size());
        QMutexLocker lock(&firstMutex);
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            QVERIFY(firstAsked.contains(row.value()));
            const qint64 start = qMin(firstAsked.value(row.value()), waitedAt.value(row.key()));
            const qint64 lasted = endedAt.value(row.key()) - start;
            const qint64 lastKnock = lastAsked.value(row.value()) - start;
            qInfo("row %s: first asked at %lld ms, waited from %lld ms, last asked %lld ms and ended %lld ms after the "
                  "earlier",
                  qPrintable(row.value()), firstAsked.value(row.value()), waitedAt.value(row.key()), lastKnock, lasted);
            // No knock once its window has closed (within a beat).
            QVERIFY2(lastKnock <= windowMs + stallMs / 10 + 200, qPrintable(QString::number(lastKnock)));
            QCOMPARE(EngineEvents::instance().of(row.key()).at(EngineEvents::instance().of(row.key()).size() - 2).code,
                     int(kTimedOut));
            // The beat's granularity and the polling here.
            QVERIFY2(lasted >= windowMs - 500 && lasted <= windowMs + stallMs + 1500, qPrintable(QString::number(lasted)));
        }
    }

    // A high-speed row splits into ranges only once its site has served it in earnest: on a site that drips, or answers
    // with its head and then nothing, it keeps to one connection from its first turn on, while a site that serves
    // gets all eight.
    void aHighSpeedRowSplitsOnlyOverASiteThatServes_data()
    {
        QTest::addColumn<QString>("server"); // "drip", "silent after the head", "serves"
        QTest::addColumn<int>("atOnce"); // connections at once, at most (or exactly, for the site that serves)
        QTest::newRow("dripping 1 B/s") << "drip" << 1;
        QTest::newRow("silent after the head") << "silent after the head" << 1;
        QTest::newRow("a site that serves") << "serves" << 8;
    }

    void aHighSpeedRowSplitsOnlyOverASiteThatServes()
    {
        QFETCH(QString, server);
        QFETCH(int, atOnce);
        const int stallMs = 2000;
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallMs / 1000));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        m_engine->setDownloadTask(1);
        TestHttpServer site;
        const qint64 size = 8 << 20;
        TestHttpServer::Response answer = patternFile(size, true, server == "serves" ? 512 * 1024 : 1);
        answer.slowAfterBytes = server == "drip" ? 20 : 0;
        answer.stallAfterBytes = server == "silent after the head" ? 0 : -1;
        site.route("/song", answer);
        const QString path = target("split.jpg");
        const int id = m_engine->download(site.baseUrl() + "/song", path, true, 1);
        EngineEvents::instance().watchTarget(id, path);
        if (server == "serves") {
            QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
            QCOMPARE(EngineEvents::instance().of(id).last().code, -1);
            QCOMPARE(site.maxConcurrent("/song"), atOnce);
            return;
        }
        // Its first turn, the stall that ends it and the knocks after.
        QTest::qWait(4 * stallMs);
        QVERIFY2(site.hitCount("/song") >= 2, qPrintable(QString::number(site.hitCount("/song"))));
        QVERIFY2(site.maxConcurrent("/song") <= atOnce, qPrintable(QString::number(site.maxConcurrent("/song"))));
    }

    // A row that waits for a site that drips tells the bytes its knocks bring, so the count it shows (and shows when
    // paused) is what it holds, and tells the wait again after each such report, so its words stay.
    void aDrippingRowTellsTheBytesItHolds()
    {
        restartWithNetworkWait(60000, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer site;
        const qint64 rate = 60; // below the stall bound's 512 B/s
        site.route("/song", patternFile(900000, true, rate).withHeader("ETag", "\"v1\""));
        const QString path = target("drip.jpg");
        const int id = m_engine->download(site.baseUrl() + "/song", path, false, 1);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(waitForOperateState(id, kSendingSlowly, kEnd));
        // Knocks that each bring a stall bound's drip.
        QTRY_VERIFY_WITH_TIMEOUT(site.hitCount("/song") >= 4, kEnd);
        QTest::qWait(1000);
        m_engine->pauseDownload(id);
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        const QList<EngineEvent> progress = EngineEvents::instance().of(id, EngineEvent::Progress);
        QVERIFY(!progress.isEmpty());
        const qint64 told = progress.last().downloaded;
        const auto lastWord = std::find_if(events.crbegin(), events.crend(), [](const EngineEvent &each) {
            return each.kind == EngineEvent::OperateState || each.kind == EngineEvent::Progress;
        });
        QVERIFY(lastWord != events.crend());
        QCOMPARE(lastWord->kind, EngineEvent::OperateState);
        QCOMPARE(lastWord->code, kSendingSlowly);

        site.clearLog();
        EngineEvents::instance().clear();
        m_engine->goonDownload(id);
        QTRY_VERIFY_WITH_TIMEOUT(site.hitCount("/song") >= 1, kEnd);
        const qint64 held = rangeStartOf(site.requests("/song").first()).toLongLong();
        qInfo("told %lld bytes, held %lld", told, held);
        // Within what a second of drip adds between the last report and the pause.
        QVERIFY2(told <= held && told >= held - rate, qPrintable(QStringLiteral("told %1 of %2 held").arg(told).arg(held)));
    }

    // A plain file (a picture, a thumbnail) never waits out its site: it keeps its own tries, so it never says it waits
    // for the server, however long its site keeps silent.
    void aPlainFileNeverSaysItWaits_data()
    {
        QTest::addColumn<bool>("answered"); // the head came, then nothing
        QTest::newRow("no answer") << false;
        QTest::newRow("silent after the head") << true;
    }

    void aPlainFileNeverSaysItWaits()
    {
        QFETCH(bool, answered);
        TestHttpServer::Response silent = patternFile(200000, true);
        silent.stall = !answered;
        silent.stallAfterBytes = answered ? 0 : -1;
        m_server->route("/picture", silent);
        const int id = m_engine->download(m_server->baseUrl() + "/picture", target("picture.png"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->hitCount("/picture"), 1, kEnd);
        // Past the time a media row says it waits, within the stall bound.
        QTest::qWait(12000);
        for (const int code : { kWaitingForServer, kWaitingForNetwork })
            QVERIFY(!hasOperateState(EngineEvents::instance().of(id), id, code));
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
};

QTEST_GUILESS_MAIN(TestEngineSiteTrouble)
#include "tst_enginesitetrouble.moc"
