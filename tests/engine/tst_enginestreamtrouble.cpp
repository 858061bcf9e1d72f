#include "asklog.h"
#include "transferfixture.h"

// Streams (HLS and DASH) of a site in trouble wait as its files do: one request a knock, the whole window, the same
// words and end; in an executable of its own, as each row waits out its window.
class TestEngineStreamTrouble : public TransferFixture
{
    Q_OBJECT

    // An audio stream ffmpeg made, as DASH (a manifest, an init section) and as HLS (a playlist), each with one media
    // segment of some 800 KB.
    QTemporaryDir m_media;

    QString mediaFile(const QString &name) const { return m_media.filePath(name); }

private slots:
    void initTestCase()
    {
        const QStringList noise = { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                    "anoisesrc=duration=30:sample_rate=44100", "-c:a", "aac", "-b:a", "320k" };
        for (const QStringList &output :
             { QStringList { "-f", "dash", "-seg_duration", "30", "dash/manifest.mpd" },
               QStringList { "-f", "hls", "-hls_time", "30", "-hls_list_size", "0", "-hls_segment_filename",
                             "hls/seg%d.ts", "hls/list.m3u8" } }) {
            QVERIFY(QDir(m_media.path()).mkpath(output.last().section('/', 0, 0)));
            QProcess ffmpeg;
            ffmpeg.setWorkingDirectory(m_media.path());
            ffmpeg.start(QStringLiteral("ffmpeg"), noise + output);
            QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
        }
        QVERIFY(QFileInfo(mediaFile("dash/chunk-stream0-00001.m4s")).size() > 700000);
        QVERIFY(QFileInfo(mediaFile("hls/seg0.ts")).size() > 700000);
    }

    // A stream asks its site in trouble one request per knock, from its first try on: a playlist that answers 429 is
    // asked once a knock, and segments that answer 429 are not all asked at once, even over six connections.
    void aStreamAsksItsSiteInTroubleOncePerKnock_data()
    {
        QTest::addColumn<QString>("failing"); // "playlist" or "segments"
        QTest::addColumn<QByteArray>("retryAfter"); // empty: none
        for (const char *failing : { "playlist", "segments" }) {
            QTest::addRow("%s, 429 with Retry-After", failing) << QString(failing) << QByteArray("1");
            QTest::addRow("%s, 429", failing) << QString(failing) << QByteArray();
        }
    }

    void aStreamAsksItsSiteInTroubleOncePerKnock()
    {
        QFETCH(QString, failing);
        QFETCH(QByteArray, retryAfter);
        restartWithNetworkWait(60000, 1000);
        m_engine->setDownloadTask(1);
        const auto log = std::make_shared<AskLog>(); // when the failing link was asked
        const auto refuse = [=] {
            log->note();
            TestHttpServer::Response refusal = TestHttpServer::Response::text("slow down", 429);
            if (!retryAfter.isEmpty())
                refusal.withHeader("Retry-After", retryAfter);
            return refusal;
        };
        m_server->route("/list.m3u8", [=](const TestHttpServer::Request &) {
            if (failing == "playlist")
                return refuse();
            QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
            for (int i = 0; i < 6; ++i)
                playlist += "#EXTINF:1.000,\nseg?i=" + QByteArray::number(i) + "\n";
            return TestHttpServer::Response::text(playlist + "#EXT-X-ENDLIST\n");
        });
        m_server->route("/seg", [=](const TestHttpServer::Request &) { return refuse(); });
        const int id = m_engine->download(m_server->baseUrl() + "/list.m3u8", target("list.vtt"), true, 12);
        QTest::qWait(8000);
        const QList<qint64> asked = log->asked();
        qInfo() << failing << "asked at" << asked;
        QVERIFY(asked.size() >= 3);
        // The quick tries are half a second apart at the least, the knocks of the wait a second.
        for (int i = 1; i < asked.size(); ++i)
            QVERIFY2(asked.at(i) - asked.at(i - 1) >= 400, qPrintable(QString::number(i)));
        QVERIFY(hasOperateState(EngineEvents::instance().of(id), id, kWaitingForServer));
        QVERIFY(!hasOperateState(EngineEvents::instance().of(id), id, 64));
    }

    // A stream row of a site in trouble waits as a file row of the site does, whatever the site answers: the whole
    // window, one request per knock, the words of the trouble while it waits (a busy or silent site, or one that sends
    // too slowly) and, once the window is over, the failure the file row ends in, never a status the site did not
    // send. Here a DASH or HLS stream's segment fails as the file does, from its first request on.
    void aDashRowWaitsAsAFileRowOfItsSite_data()
    {
        QTest::addColumn<QString>("road"); // "file", "dash" or "hls"
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("word"); // told while it waits, at least once
        QTest::addColumn<int>("code"); // the failure it ends in
        // Reads the site serves before its trouble shows: a stream's first 64 KiB of a burst is all its probe reads,
        // and the run that follows reads the segment again while the probe's connection may still be closing.
        QTest::addColumn<int>("servedReads");
        const auto addRow = [](const char *answer, int word, int code, int dashServedReads) {
            for (const char *road : { "file", "dash", "hls" })
                QTest::addRow("%s, %s", road, answer) << QString(road) << QByteArray(answer) << word << code
                                                    << (road == QLatin1String("dash") ? dashServedReads : 1);
        };
        addRow("429 with Retry-After", kWaitingForServer, 429, 1);
        addRow("503", kWaitingForServer, 503, 1);
        addRow("silence", kWaitingForServer, kTimedOut, 1);
        addRow("reset", kWaitingForServer, 56, 1);
        addRow("drip", kSendingSlowly, kTooSlow, 1);
        addRow("crawl", kSendingSlowly, kTooSlow, 1);
        // 64 KiB at each knock, then silence: the row moves at each knock, and its wait goes on in one window.
        addRow("burst", kSendingSlowly, kTooSlow, 2);
    }

    void aDashRowWaitsAsAFileRowOfItsSite()
    {
        QFETCH(QString, road);
        QFETCH(QByteArray, answer);
        QFETCH(int, word);
        QFETCH(int, code);
        QFETCH(int, servedReads);
        const int windowMs = 12000;
        const int stallMs = 2000;
        restartWithNetworkWait(windowMs, 1000);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(stallMs / 1000));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        const QString failingPath = road == "dash" ? "/dash/chunk-stream0-00001.m4s"
            : road == "hls"                         ? "/hls/seg0.ts"
                                                    : "/song.m4a";
        const QByteArray segment = road == "file" ? QByteArray(800000, 'x') : fileBytes(mediaFile(failingPath.mid(1)));
        // A site's named delay that runs past what is left of the window ends the wait at its last knock before.
        const int namedMs = answer.startsWith("429") ? 2000 : 0;
        const auto log = std::make_shared<AskLog>(); // when the failing link was asked
        const auto failing = [=](const TestHttpServer::Request &) {
            log->note();
            if (namedMs > 0)
                return TestHttpServer::Response::failing("429").withHeader("Retry-After",
                                                                          QByteArray::number(namedMs / 1000));
            if (answer == "503" || answer == "silence" || answer == "reset")
                return TestHttpServer::Response::failing(answer);
            TestHttpServer::Response response = TestHttpServer::Response::text(segment);
            response.acceptRanges = true;
            response.bytesPerSecond = answer == "drip" ? 1 : (answer == "crawl" ? 300 : 0);
            response.slowAfterBytes = 20;
            response.stallAfterBytes = answer == "burst" ? 64 * 1024 : -1;
            return response;
        };
        for (const char *name : { "dash/manifest.mpd", "dash/init-stream0.m4s", "dash/chunk-stream0-00002.m4s",
                                  "hls/list.m3u8" }) {
            TestHttpServer::Response served = TestHttpServer::Response::text(fileBytes(mediaFile(name)));
            served.acceptRanges = true;
            m_server->route(QByteArray("/") + name, served);
        }
        m_server->route(failingPath.toLatin1(), failing);
        const QString link = m_server->baseUrl()
            + (road == "dash" ? "/dash/manifest.mpd" : road == "hls" ? "/hls/list.m3u8" : "/song.m4a");
        const QString path = target(road == "file" ? "song.m4a" : "song.mp3");
        const int id = m_engine->download(link, path, false, road == "file" ? 1 : (road == "dash" ? 9 : 5));
        QVERIFY(EngineEvents::instance().waitForEnd(id, windowMs + 4 * stallMs + kEnd));
        const qint64 endedAt = log->elapsed();
        const QList<qint64> asked = log->asked();
        qInfo() << road << answer << "asked at" << asked << "ended at" << endedAt;
        QVERIFY(!asked.isEmpty());
        const qint64 waited = endedAt - asked.first();
        QVERIFY2(waited >= windowMs - namedMs - 1000 && waited <= windowMs + 2 * stallMs + 5000,
                 qPrintable(QString::number(waited)));
        // One request a knock: the quick tries half a second apart at the least, the knocks of the wait a second.
        for (int i = servedReads; i < asked.size(); ++i)
            QVERIFY2(asked.at(i) - asked.at(i - 1) >= 400, qPrintable(QString::number(i)));
        if (servedReads == 1)
            QVERIFY(m_server->maxConcurrent(failingPath.toLatin1()) <= 1);
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(hasOperateState(events, id, word));
        QVERIFY(!hasOperateState(events, id, kWaitingForNetwork));
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, code);
        QCOMPARE(countOf(events, EngineEvent::Done), 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A DASH row waits out its window however long, past the bounds of ffmpeg's runs (two minutes without a line),
    // also while its site sends a burst at each knock and then stalls: here at its manifest, which ffmpeg reads whole
    // before anything else. It ends in the words of a site that answers too slowly, not in a download error.
    void aDashRowOutlastsFfmpegsBounds()
    {
        const int windowMs = 135000;
        restartWithNetworkWait(windowMs, 300);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "10");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        // Far more than the knocks of the window bring.
        TestHttpServer::Response manifest
            = TestHttpServer::Response::text(fileBytes(mediaFile("dash/manifest.mpd")) + QByteArray(4 << 20, ' '));
        manifest.acceptRanges = true;
        manifest.stallAfterBytes = 64 * 1024;
        m_server->route("/dash/manifest.mpd", manifest);
        QElapsedTimer since;
        since.start();
        const QString path = target("long.mp3");
        const int id = m_engine->download(m_server->baseUrl() + "/dash/manifest.mpd", path, false, 9);
        QVERIFY(EngineEvents::instance().waitForEnd(id, windowMs + 60000));
        qInfo() << "ended after" << since.elapsed() << "ms," << m_server->hitCount("/dash/manifest.mpd") << "requests";
        QVERIFY2(since.elapsed() >= windowMs - 1000, qPrintable(QString::number(since.elapsed())));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, int(kTooSlow));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestEngineStreamTrouble)
#include "tst_enginestreamtrouble.moc"
