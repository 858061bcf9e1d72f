#include "transferfixture.h"

class TestEngineSlowSites : public TransferFixture
{
    Q_OBJECT

private:
    // The waits told while the program still showed the same one, with the reports held in between; empty if none.
    static QString wordsToldAgain(const QList<EngineEvent> &events)
    {
        QStringList again;
        int shown = 0;
        int held = 0;
        for (const EngineEvent &each : events) {
            if (each.kind == EngineEvent::Begin || (each.kind == EngineEvent::Progress && each.speed > 0))
                shown = 0;
            held += each.kind == EngineEvent::Progress && each.speed <= 0 ? 1 : 0;
            if (each.kind != EngineEvent::OperateState || each.code == 64)
                continue;
            if (each.code == shown)
                again << QStringLiteral("0x%1 after %2 held reports").arg(each.code, 0, 16).arg(held);
            shown = each.code;
            held = 0;
        }
        return again.join(QStringLiteral(", "));
    }

private slots:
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
    // Each word is told once per change: the program shows it until a begin or a report that moves, so the reports
    // of the bytes a waiting row holds (a drip, at speed 0) leave it, and the engine tells it no second time.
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
        const QString toldAgain = wordsToldAgain(events);
        QVERIFY2(toldAgain.isEmpty(), qPrintable(toldAgain));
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
    // paused) is what it holds; those reports move nothing (speed 0), so the wait's words stay without being told
    // again.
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
            return each.kind == EngineEvent::OperateState || (each.kind == EngineEvent::Progress && each.speed > 0);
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
};

QTEST_GUILESS_MAIN(TestEngineSlowSites)
#include "tst_engineslowsites.moc"
