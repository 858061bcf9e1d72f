/*
 * Drives the engine through its library calls against a local HTTP server, or one acting as a
 * proxy, and checks three things: the events told for an id, the requests the server logged, and
 * the bytes and side files left on disk. A typical test routes an answer, starts a download, names
 * the target to the event log once the id is known, waits for the end and compares. Trouble is
 * made on the server's side by dropping, refusing, slowing or holding answers, often after a
 * restart with a short wait window. Both logs outlive a single stage of a test, so a test clears
 * them at the point from which it wants to count.
 */
#include "transferfixture.h"

// Qt Test runs each private slot as a test and feeds a slot named X from the rows of X_data, so
// QFETCH names and types must match the columns there. The QVERIFY and QCOMPARE macros return from
// the slot when they fail, so whatever must be undone at the end needs a scope guard or a
// destructor.
class TestEngineTransfers : public TransferFixture
{
    Q_OBJECT

private slots:
    // The counts go well past the usual number of rows at work, so a fetch shared between two
    // askers but not among many would show.
    void picturesOfOneAddressShareOneFetch_data()
    {
        QTest::addColumn<int>("askers");
        QTest::newRow("2") << 2;
        QTest::newRow("8") << 8;
        QTest::newRow("40") << 40;
    }

    // Whoever asks for a picture while it comes (rows, the search page, the start page) takes that fetch's answer:
    // the address is asked once, and every asker hears that the picture is in place.
    void picturesOfOneAddressShareOneFetch()
    {
        QFETCH(int, askers);
        // The body opens with the eight bytes of the PNG signature because a picture fetch refuses
        // bytes that are no picture. The length is given explicitly, so the array does not depend
        // on where the literal is taken to end.
        const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + distinctBody(2000, 'p');
        TestHttpServer::Response icon = TestHttpServer::Response::text(png).withHeader("Content-Type", "image/png");
        // The answer is held back for half a second so that the loop below can hand in its
        // requests, up to 40 of them, while the first fetch is still under way. Without the delay
        // a late asker could come after the fetch had ended, which is another case.
        icon.delayMs = 500;
        m_server->route("/favicon.ico", icon);
        const QString path = target("icon.png");
        QList<int> ids;
        for (int i = 0; i < askers; ++i)
            ids << m_engine->download(m_server->baseUrl() + "/favicon.ico", path, false, 0, 0, kPicture);
        // The ids are waited for one after another, but none may be left out: an asker that joined
        // the fetch and heard nothing would time out here. The hit count is read only after the
        // last has ended, so a second fetch started for a late asker would be counted.
        for (const int id : qAsConst(ids)) {
            QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
            QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        }
        QCOMPARE(m_server->hitCount("/favicon.ico"), 1);
        QCOMPARE(fileBytes(path), png);
        QVERIFY(!hasTemporaries(path));
    }

    // What a caller hands as a download's extra is read, never thrown on: only a true "picture" makes a picture
    // fetch (which refuses bytes that are no picture with 3011); a member of another type, or damaged JSON, reads as
    // absent, and the download goes on as a plain file.
    void anExtraOfAnyShapeIsReadAsItsMembersOrNone_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("picture");
        // This is the one row that expects a picture fetch. The others differ from it in the type
        // of the member, in its value or in the shape of the JSON around it, and expect the plain
        // file.
        QTest::newRow("picture true") << QByteArray(R"({"picture":true})") << true;
        QTest::newRow("picture false") << QByteArray(R"({"picture":false})") << false;
        QTest::newRow("picture \"yes\"") << QByteArray(R"({"picture":"yes"})") << false;
        QTest::newRow("picture 1") << QByteArray(R"({"picture":1})") << false;
        QTest::newRow("picture null") << QByteArray(R"({"picture":null})") << false;
        QTest::newRow("picture {}") << QByteArray(R"({"picture":{}})") << false;
        QTest::newRow("picture missing") << QByteArray("{}") << false;
        // The text breaks off inside the word true, so a reader that searched for the member by
        // name, rather than parsing the whole, would wrongly take this for a picture request.
        QTest::newRow("damaged JSON") << QByteArray(R"({"picture":tru)") << false;
        QTest::newRow("no object") << QByteArray(R"([true])") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Here the outer members have wrong types, such as a number for cookies and a string for
        // tags. The next row gives tags and cover their right type, an object, and puts the wrong
        // types one level deeper.
        QTest::newRow("other members of other types")
            << QByteArray(R"({"cookies":1,"redirects":true,"tags":"x","cover":[1],"facts":{}})") << false;
        QTest::newRow("members inside of other types")
            << QByteArray(R"({"tags":{"title":[],"artist":null,"track":{}},"cover":{"url":2,"cache":false}})") << false;
    }

    // The served body is plain text on purpose: a picture fetch must refuse it and a plain
    // download must keep it, so the ending alone tells how the extra was read.
    void anExtraOfAnyShapeIsReadAsItsMembersOrNone()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, picture);
        const QByteArray body = distinctBody(3000, 'x');
        m_server->route("/thing", TestHttpServer::Response::text(body).withHeader("Content-Type", "text/plain"));
        const QString path = target("thing.bin");
        const int id = m_engine->download(m_server->baseUrl() + "/thing", path, false, 0, 0, extra);
        // A damaged extra must not cost the caller its id. A refusal at this point would show as
        // -1, which is what the engine returns for requests it does not take.
        QVERIFY(id > 0);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        // A failure is told as two events, a Begin that carries the reason and then an
        // OperateState of 64. That is why the reason is read from the last event but one, here and
        // in other tests.
        if (picture) {
            QCOMPARE(events.at(events.size() - 2).code, 3011);
            QCOMPARE(events.last().code, 64);
            return;
        }
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(fileBytes(path), body);
    }

    void aSiteInTroubleGetsNoPictureRequestBeforeItsTurn_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("code");
        QTest::newRow("503") << QByteArray("503") << 503;
        QTest::newRow("429") << QByteArray("429") << 429;
        // A zero code marks a row whose exact transport code is not fixed; the test then takes a
        // told code from 1 to 99, which keeps it apart from an HTTP status.
        QTest::newRow("reset") << QByteArray("reset") << 0; // a transport code
    }

    // A download of the site waits out a failure that passes, so the site is in trouble: a picture of it asks nothing
    // before the site's turn, failing at once with what the site answered; once the turn has come, it knocks once,
    // with no quick tries.
    void aSiteInTroubleGetsNoPictureRequestBeforeItsTurn()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, code);
        m_server->route("/song.mp3", TestHttpServer::Response::failing(answer));
        m_server->route("/favicon.ico", TestHttpServer::Response::failing(answer));
        // Flag 1 makes this a download that waits out passing trouble; a plain file with flag 0
        // would fail and not wait. Its waiting is what marks the site as in trouble before the
        // picture is asked for.
        const int song = m_engine->download(m_server->baseUrl() + "/song.mp3", target("song.mp3"), false, 1);
        // Either wait will do, as a reset connection may be put down to the server or to the
        // network. What matters is that the song has entered its wait, for only then is there a
        // turn the picture has to respect.
        QVERIFY(EngineEvents::instance().waitFor(
            [song](const QList<EngineEvent> &events) {
                return hasOperateState(events, song, kWaitingForServer) || hasOperateState(events, song, kWaitingForNetwork);
            },
            kEnd));
        const int picture = m_engine->download(m_server->baseUrl() + "/favicon.ico", target("icon.png"), false, 0, 0,
                                               kPicture);
        QVERIFY(EngineEvents::instance().waitForEnd(picture, kEnd));
        // The picture has ended, yet its address was never asked: the failure was told from what
        // the song's requests had met, without traffic of its own.
        QCOMPARE(m_server->hitCount("/favicon.ico"), 0);
        const int told = EngineEvents::instance().of(picture, EngineEvent::Begin).first().code;
        // For the 503 row the code must be exactly 503. For the reset row code is 0, so the second
        // branch applies and, for example, 56 passes while 0 or 503 does not.
        QVERIFY2(code ? told == code : told > 0 && told < 100, qPrintable(QString::number(told)));
        m_engine->cancelDownoad(song);

        // The pause lets the site's turn come round after the song is cancelled. Asked sooner, the
        // second picture could still be answered without a request, and the count of 1 below would
        // not be reached.
        QTest::qWait(2000);
        const int again = m_engine->download(m_server->baseUrl() + "/favicon.ico", target("icon.png"), false, 0, 0,
                                             kPicture);
        QVERIFY(EngineEvents::instance().waitForEnd(again, kEnd));
        // The address was asked zero times before, so this one hit belongs to the second picture.
        // Holding the count for a second would catch a quick retry that came after the failure was
        // told.
        TRY_COMPARE_AND_HOLD(m_server->hitCount("/favicon.ico"), 1, 1000);
        QVERIFY(!hasTemporaries(target("icon.png")));
    }

    // Downloads, parses, searches, conversions and the rest draw their ids from one counter. The
    // ten calls here must give 1 to 10 in order, which also needs an engine that has handed out no
    // id before.
    void idsAreSharedAndEveryRequestIsAnswered()
    {
        QVERIFY(m_engine->missingExports().isEmpty());
        m_server->route("/missing", TestHttpServer::Response::text("no", 404));
        const QString page = m_server->baseUrl() + "/page";
        QList<int> ids;
        ids << m_engine->download(m_server->baseUrl() + "/missing", target("x.jpg"));
        ids << m_engine->parseUtubedlUrl(page.toUtf8().constData(), "");
        ids << m_engine->requestFromRemoteWwebServer(
            (page + "\"quality*320k\"type*music\"subtitleLan*none\"param*7").toUtf8().constData(), "");
        ids << m_engine->search(page.toUtf8().constData(), "");
        ids << m_engine->associate("abc");
        ids << m_engine->associateHistory();
        ids << m_engine->parseUrl(2, page.toUtf8().constData(), 1080, "", "", "/tmp", "", false, "7");
        // Nothing in this test creates the subtitle or the video named here, so these two
        // conversions have no input to work on. Each must still be answered with an event, as a
        // caller waiting for its id would otherwise hang.
        ids << m_engine->convertSubtitleToLyrics(target("x.vtt").toUtf8().constData());
        ids << m_engine->convertVideoToMp3(1, target("x.mp4").toUtf8().constData(), 2);
        ids << m_engine->download(m_server->baseUrl() + "/missing", target("y.jpg"));
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(ids.at(i), i + 1);

        // This call gives the test no id to wait for, so its answer is found by kind: one
        // SitesLogin event, which the condition below waits for along with the answers to the ids.
        m_engine->checkUpdateYoutbueDl("/tmp/data/\"/tmp/program/python3.zip");
        // Begin and Progress do not count as an answer, since they may be followed by more. An id
        // is done with once it has an event of some other kind, and the wait ends when each of the
        // ten has one.
        QVERIFY(EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                return std::all_of(ids.cbegin(), ids.cend(),
                                   [&](int id) {
                                       return std::any_of(events.cbegin(), events.cend(),
                                                          [id](const EngineEvent &each) {
                                                              return each.id == id && each.kind != EngineEvent::Begin
                                                                  && each.kind != EngineEvent::Progress;
                                                          });
                                   })
                    && countOf(events, EngineEvent::SitesLogin) == 1;
            },
            30000));
        // The short pause gives a second, unwanted report time to arrive before the counts are
        // taken. The first and last ids are left out, as they are failing downloads, which tell
        // two events each: with ten ids, mid(1, 8) leaves ids 2 to 9.
        QTest::qWait(300);
        for (const int id : ids.mid(1, ids.size() - 2))
            QCOMPARE(EngineEvents::instance().of(id).size(), 1);
        QCOMPARE(countOf(EngineEvents::instance().all(), EngineEvent::SitesLogin), 1);
        QCOMPARE(countOf(EngineEvents::instance().all(), EngineEvent::PerformRemote), 0);

        // An id that was never handed out is turned down with -1 rather than taken for some other
        // task.
        QCOMPARE(m_engine->stopDownload(9999), -1);
        char buffer[4096];
        // The buffer is filled first so that a zero in its first place can only have been written
        // by the call. Left unset, the array might hold a zero there by chance and the check would
        // prove nothing.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        m_engine->rsaEncrypt("text", buffer);
        QCOMPARE(buffer[0], '\0');

        // After termination new work is refused with -1, for downloads and parses alike, instead
        // of getting an id whose events would never come.
        m_engine->terminationAll();
        QCOMPARE(m_engine->download(m_server->baseUrl() + "/missing", target("z.jpg")), -1);
        QCOMPARE(m_engine->parseUtubedlUrl(page.toUtf8().constData(), ""), -1);
    }

    void plainDownload_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("noLength");
        QTest::addColumn<int>("redirects");
        QTest::newRow("small") << qint64(1000) << false << 0;
        QTest::newRow("empty") << qint64(0) << false << 0;
        QTest::newRow("3 MiB") << qint64(3 << 20) << false << 0;
        // Without a length the engine cannot know the total, so the clean run is checked with -1
        // as the total while the bytes are still compared in full.
        QTest::newRow("no length") << qint64(300000) << true << 0;
        QTest::newRow("redirected") << qint64(200000) << false << 1;
        // Twenty is the most that is followed: the failure rows below expect a chain of 21 to end
        // with code 47.
        QTest::newRow("20 redirects, as browsers follow") << qint64(200000) << false << 20;
    }

    void plainDownload()
    {
        QFETCH(qint64, size);
        QFETCH(bool, noLength);
        QFETCH(int, redirects);
        TestHttpServer::Response file = patternFile(size, false);
        file.noContentLength = noLength;
        m_server->route("/file", file);
        routeRedirectChain(redirects);
        const QString path = target("file.png");
        // A redirected row starts at the far end of the chain, so 20 redirects begin at /hop20.
        // Rows without redirects ask for the file itself, and the chain is then built with a
        // length of 0.
        const int id = m_engine->download(
            m_server->baseUrl() + (redirects > 0 ? "/hop" + QString::number(redirects) : QStringLiteral("/file")),
            path);
        // The target can be registered only now, since the id is not known until the download call
        // returns.
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, noLength ? -1 : size, TestHttpServer::patternBytes(0, size), path);
    }

    void failuresAreReportedAndNothingIsDone_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("requests");
        QTest::newRow("404") << "/missing" << 404 << 1;
        QTest::newRow("403 at once") << "/forbidden" << 403 << 1;
        // A plain file answered busy gets no quick tries: the wait's knocks only (none within this short wait).
        QTest::newRow("500, no quick tries") << "/broken" << 500 << 1;
        QTest::newRow("429 naming its delay, at once") << "/busy" << 429 << 1;
        // An address of the file scheme is refused before a request goes out, hence 0 hits. In the
        // next row the same scheme comes from a redirect, so the server has been asked once by the
        // time it is refused.
        QTest::newRow("file scheme") << "file:///etc/hostname" << 1 << 0;
        QTest::newRow("redirect to file scheme") << "/tofile" << 1 << 1;
        // The count is of /hop21 alone, not of the hops after it, so it stays 1 although the chain
        // is followed until the limit is passed.
        QTest::newRow("21 redirects") << "/hop21" << 47 << 1;
    }

    void failuresAreReportedAndNothingIsDone()
    {
        QFETCH(QString, url);
        QFETCH(int, code);
        QFETCH(int, requests);
        m_server->route("/missing", TestHttpServer::Response::text("no", 404));
        m_server->route("/forbidden", TestHttpServer::Response::text("no", 403));
        m_server->route("/broken", TestHttpServer::Response::text("no", 500));
        m_server->route("/busy", TestHttpServer::Response::text("no", 429).withHeader("Retry-After", "5"));
        m_server->route("/tofile",
                        TestHttpServer::Response::text("", 302).withHeader("Location", "file:///etc/hostname"));
        routeRedirectChain(21);
        const QString path = target("failed.jpg");
        // Rows that begin with a slash are paths on the test server; the file address is passed as
        // it stands.
        const int id = m_engine->download(url.startsWith('/') ? m_server->baseUrl() + url : url, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        // Reports that come after the supposed end would break the form of the failure, so they
        // are given a moment to show up before the events are examined.
        QTest::qWait(200);
        verifyFailure(id, code);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(!hasTemporaries(path), "a download that got no byte leaves no partial file or record");
        // For the file scheme row the path is /etc/hostname, which the server has never been asked
        // for, so the expected 0 holds without a special case.
        QCOMPARE(m_server->hitCount(QUrl(url).path().toUtf8()), requests);
    }

    void droppedConnectionContinuesWithRange()
    {
        const qint64 size = 600000;
        TestHttpServer::Response file = patternFile(size, true);
        // Each answer breaks off after 200000 bytes, the ranged ones too. The 600000 bytes
        // therefore take three requests, starting at 0, 200000 and 400000, and the last of them
        // just reaches the end.
        file.dropAfterBytes = 200000;
        m_server->route("/file", file);
        const QString path = target("dropped.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        const QList<TestHttpServer::Request> requests = m_server->requests("/file");
        QCOMPARE(requests.size(), 3);
        QVERIFY(fromTheStart(requests.at(0)));
        QCOMPARE(rangeStartOf(requests.at(1)), QByteArray("200000"));
        QCOMPARE(rangeStartOf(requests.at(2)), QByteArray("400000"));
        // The reconnects stay inside the engine: a caller sees one Begin for the download, not one
        // for each connection.
        QCOMPARE(countOf(EngineEvents::instance().of(id), EngineEvent::Begin), 1);
    }

    // With no ranges on offer, a broken transfer cannot be continued from the bytes held, so each
    // try gets the same 200000 bytes and the download fails after the first request and three
    // more. The id stays usable: resuming it against a sound server brings the whole file.
    void droppedConnectionWithoutRangesFailsAndGoonRetries()
    {
        const qint64 size = 600000;
        TestHttpServer::Response broken = patternFile(size, false);
        broken.dropAfterBytes = 200000;
        m_server->route("/file", broken);
        const QString path = target("retry.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyFailure(id, 18, true);
        QCOMPARE(m_server->hitCount("/file"), 4);

        m_server->route("/file", patternFile(size, false));
        // The failure's events are dropped first, so that the clean-run check sees only the
        // resumed run under the same id.
        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
    }

    // The server, or the proxy in between, stops partway for longer than the quick retries: the task tells what it
    // waits for, keeps its place, and once the host is back goes on from the bytes it holds, with no click.
    void outageIsWaitedOutFromTheBytesHeld_data()
    {
        QTest::addColumn<bool>("throughProxy");
        QTest::addColumn<int>("wait");
        QTest::newRow("the server") << false << kWaitingForNetwork;
        QTest::newRow("the proxy") << true << kWaitingForProxy;
    }

    void outageIsWaitedOutFromTheBytesHeld()
    {
        QFETCH(bool, throughProxy);
        QFETCH(int, wait);
        // The first number is the window a wait may last, the second the pause between its knocks,
        // both in milliseconds. Half a minute leaves ample room to bring the host back, and knocks
        // 300 ms apart let the recovery be noticed quickly.
        restartWithNetworkWait(30000, 300);
        const qint64 size = 900000;
        TestHttpServer proxy;
        // The side that fails is the one the engine connects to. For the proxy row that is the
        // second server, which gets requests by their full address, so its route is the whole URL
        // and not just a path.
        TestHttpServer *const host = throughProxy ? &proxy : m_server.get();
        const QByteArray file = throughProxy ? QByteArray("http://media.invalid/file") : QByteArray("/file");
        host->route(file, patternFile(size, true, 300000).withHeader("ETag", "\"v1\""));
        if (throughProxy) {
            // These variables can exempt hosts from the proxy. Left set, they might send the
            // request past the proxy whose outage is being tested.
            qunsetenv("no_proxy");
            qunsetenv("NO_PROXY");
            m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), "");
        }
        const QString path = target("outage.jpg");
        const int id = m_engine->download(throughProxy ? QString(file) : m_server->baseUrl() + file, path, false, 1);
        EngineEvents::instance().watchTarget(id, path);
        // At 300000 bytes a second the 900000 bytes take about three seconds. Once 200000 have
        // come, over two seconds of transfer are left, so the outage falls in the middle and not
        // after the end.
        QVERIFY(EngineEvents::instance().waitForProgress(id, 200000, kEnd));
        host->setDown(true);
        QVERIFY(waitForOperateState(id, wait, kEnd));
        const int reportsWhenWaiting = EngineEvents::instance().of(id).size();
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().of(id).size(), reportsWhenWaiting,
                             1500); // no progress told while waiting
        // The count is read while the task waits, when it no longer changes; the first request
        // after the outage must not start before it.
        const qint64 held = EngineEvents::instance().of(id, EngineEvent::Progress).last().downloaded;
        // The log is emptied while the host is still down. Done after the host came back, it could
        // lose the very request whose range is checked at the end.
        host->clearLog();
        host->setDown(false);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));

        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!hasOperateState(events, id, 64));
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(events.last().targetSize, size);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
        // A request without a range would read as 0 here and fail, since at least 200000 bytes
        // were held.
        QVERIFY(rangeStartOf(host->requests(file).first()).toLongLong() >= held);
    }

    // Every failure that passes (a busy server or a failed gateway, with or without Retry-After; a name that stops
    // resolving) is waited out after the quick retries as an outage is: no failure, the rest fetched from the bytes
    // held, and a delay the server names kept between its tries.
    void passingFailuresAreWaitedOutFromTheBytesHeld_data()
    {
        QTest::addColumn<int>("status"); // 0: the host's name stops resolving
        QTest::addColumn<QByteArray>("retryAfter"); // "date": an HTTP date three seconds ahead
        QTest::addColumn<int>("leastGapMs"); // between two tries the server turned away
        QTest::newRow("408") << 408 << QByteArray() << 0;
        // A delay of one second is checked as 900 ms, which leaves a little for timing. Rows with
        // a least gap of 0 accept whatever gap the engine keeps.
        QTest::newRow("429 with Retry-After in seconds") << 429 << QByteArray("1") << 900;
        QTest::newRow("500") << 500 << QByteArray() << 0;
        QTest::newRow("502") << 502 << QByteArray() << 0;
        // An HTTP date has no fractions of a second, so three seconds ahead can be little more
        // than two: at 10.9 s the date reads 13 s, 2.1 s away. The bound of 1500 ms allows for
        // that and for delays on the way.
        QTest::newRow("503 with Retry-After as a date") << 503 << QByteArray("date") << 1500;
        QTest::newRow("504") << 504 << QByteArray() << 0;
        QTest::newRow("the name no longer resolves") << 0 << QByteArray() << 0;
    }

    void passingFailuresAreWaitedOutFromTheBytesHeld()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, leastGapMs);
        restartWithNetworkWait(30000, 300);
        const qint64 size = 900000;
        const QString hosts = m_dir->filePath("hosts");
        const QByteArray name = "tunebrook-test.invalid:" + QByteArray::number(m_server->port());
        const QByteArray resolved = name + ":127.0.0.1";
        // The same name with a minus sign in front takes the entry out again. The handler writes
        // this line in the middle of the transfer, so the engine has to read the hosts file at
        // later lookups too, not only at its start.
        const QByteArray forgotten = '-' + name; // out of the lookup cache as well
        QVERIFY(writeFile(hosts, resolved));
        qputenv("GRABHIVE_TEST_HOSTS", hosts.toUtf8());
        // Shared between the route's handler and the test. The flag is atomic as both sides touch
        // it without the lock, while the list is read and written only under the mutex. The
        // handler holds the object through a shared pointer, so it may outlive the test's own
        // variables.
        struct Busy
        {
            std::atomic<bool> on { false };
            QMutex mutex;
            QElapsedTimer clock;
            QList<qint64> turnedAway; // ms on the clock
        };
        const auto busy = std::make_shared<Busy>();
        busy->clock.start();
        // The handler has three answers. A request from the start brings 300000 bytes and sets the
        // trouble off; a later one is turned away and timed while the trouble lasts; after that it
        // gets the rest of the file. An engine that began again from zero would set the trouble
        // off anew, so only resuming leads out of it.
        m_server->route("/file", [=](const TestHttpServer::Request &request) {
            TestHttpServer::Response file = patternFile(size, true).withHeader("ETag", "\"v1\"");
            if (fromTheStart(request)) {
                // The first bytes come, then the connection breaks and the trouble begins.
                file.bytesPerSecond = 300000;
                file.dropAfterBytes = 300000;
                // The trouble is switched on before the first bytes go out, so the very next
                // request already meets it, however soon the engine comes back after the break.
                busy->on = true;
                if (status == 0)
                    writeFile(hosts, forgotten);
                return file;
            }
            if (!busy->on)
                return file;
            QMutexLocker locker(&busy->mutex);
            busy->turnedAway << busy->clock.elapsed();
            TestHttpServer::Response refusal = TestHttpServer::Response::text("busy", status);
            // The C locale gives the English day and month names that an HTTP date needs, whatever
            // the language of the machine.
            if (retryAfter == "date")
                refusal.withHeader("Retry-After",
                                   QLocale::c()
                                       .toString(QDateTime::currentDateTimeUtc().addSecs(3),
                                                 QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                                       .toLatin1());
            else if (!retryAfter.isEmpty())
                refusal.withHeader("Retry-After", retryAfter);
            return refusal;
        });
        const QString path = target("busy.jpg");
        const int id = m_engine->download(
            "http://tunebrook-test.invalid:" + QString::number(m_server->port()) + "/file", path, false, 1);
        EngineEvents::instance().watchTarget(id, path);
        // The wait names its cause: a server's answer, or no answer at all.
        QVERIFY(waitForOperateState(id, status != 0 ? kWaitingForServer : kWaitingForNetwork, kEnd));
        // The wait has begun, so the last progress told is what the engine holds. The first
        // request after the trouble has to start there or later.
        const qint64 held = EngineEvents::instance().of(id, EngineEvent::Progress).last().downloaded;
        const auto turnedAway = [busy] {
            QMutexLocker locker(&busy->mutex);
            return busy->turnedAway;
        };
        // The wait goes on past the quick retries: the server or the lookup is asked again, and again turns it away.
        const int before = turnedAway().size();
        if (status != 0)
            QVERIFY(QTest::qWaitFor([&] { return turnedAway().size() >= before + 2; }, kEnd));
        else
            QTest::qWait(1500);
        // The log is cleared before the trouble ends. A knock may still be turned away between the
        // two steps, which does no harm: it too must ask from the bytes held.
        m_server->clearLog();
        busy->on = false;
        QVERIFY(writeFile(hosts, resolved));
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));

        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!hasOperateState(events, id, 64));
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
        const QList<TestHttpServer::Request> after = m_server->requests("/file");
        QVERIFY(!after.isEmpty());
        QVERIFY2(rangeStartOf(after.first()).toLongLong() >= held, after.first().header("range").constData());
        const QList<qint64> times = turnedAway();
        // The gaps are measured at the server, between one refusal and the next, so they show what
        // it really got and not what the engine meant to do. The first refusal has no earlier one
        // to be compared with.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= leastGapMs,
                     qPrintable(QString::number(times.at(i) - times.at(i - 1))));
    }

    // A server whose ranged answers carry other bytes than asked is read with one plain request, once.
    void wrongContentRangeFallsBackToOnePlainRequest_data()
    {
        QTest::addColumn<bool>("highSpeed");
        QTest::newRow("one connection") << false;
        QTest::newRow("high speed") << true;
    }

    void wrongContentRangeFallsBackToOnePlainRequest()
    {
        QFETCH(bool, highSpeed);
        const qint64 size = 600000;
        m_server->route("/file", [size](const TestHttpServer::Request &request) {
            // A request without a range gets the whole file, so the answer is right as soon as the
            // engine stops asking for ranges.
            if (request.header("range").isEmpty())
                return patternFile(size, false);
            // The answer claims to be partial and describes itself truthfully, but as bytes
            // 100-599999/600000, whatever was asked. Written at the place that was asked for, its
            // bytes would be off by 100 and the final comparison would fail.
            TestHttpServer::Response shifted
                = TestHttpServer::Response::text(TestHttpServer::patternBytes(100, size - 100), 206);
            return shifted.withHeader("Content-Range",
                                      "bytes 100-" + QByteArray::number(size - 1) + '/' + QByteArray::number(size));
        });
        const QString path = target("shifted.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, highSpeed, 1);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        const QList<TestHttpServer::Request> requests = m_server->requests("/file");
        // Two in all: the ranged request that brought the wrong part, then the plain one. The
        // high-speed row must give up ranges just as fast, before it opens further connections.
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests.at(0).header("range").isEmpty());
        QVERIFY(requests.at(1).header("range").isEmpty());
    }

    // What the row says it waits for comes from asking the network: a server that goes silent, before its answer or
    // partway through the body, while its host still takes connections, is the server's trouble; the same silence with
    // the network gone (the port refuses, the open connection hears nothing more) is the network's. Said alike when
    // the silence is first noticed and when it times out, never the other way, and the download goes on from its
    // bytes once the trouble passes.
    void aWaitNamesItsCauseByAskingTheNetwork_data()
    {
        QTest::addColumn<bool>("midBody");
        QTest::addColumn<bool>("networkDown");
        QTest::addColumn<QByteArray>("stallSeconds"); // 12: the silence is noticed (8 s) before it times out
        QTest::addColumn<int>("wait");
        QTest::newRow("mid-body, server silent, noticed") << true << false << QByteArray("12") << kWaitingForServer;
        QTest::newRow("mid-body, server silent, timed out") << true << false << QByteArray("2") << kWaitingForServer;
        QTest::newRow("mid-body, network down, noticed") << true << true << QByteArray("12") << kWaitingForNetwork;
        QTest::newRow("mid-body, network down, timed out") << true << true << QByteArray("2") << kWaitingForNetwork;
        QTest::newRow("no answer, server silent") << false << false << QByteArray("2") << kWaitingForServer;
        QTest::newRow("no answer, network down") << false << true << QByteArray("2") << kWaitingForNetwork;
    }

    void aWaitNamesItsCauseByAskingTheNetwork()
    {
        QFETCH(bool, midBody);
        QFETCH(bool, networkDown);
        QFETCH(QByteArray, stallSeconds);
        QFETCH(int, wait);
        restartWithNetworkWait(60000, 300);
        // The limit is set through the environment, so it must not reach the tests that follow.
        // The guard removes it also when a check below fails and leaves the slot early.
        qputenv("GRABHIVE_TEST_STALL_SECONDS", stallSeconds);
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        const qint64 size = 600000;
        const qint64 partway = 200000;
        // Silent until the gates open: after `partway` bytes, or before any answer.
        TestHttpServer::Response silent = patternFile(size, true).withHeader("ETag", "\"v1\"");
        if (midBody)
            silent.holdLastBytes = size - partway;
        else
            silent.waitsForGate = true;
        m_server->route("/file", silent);
        const QString path = target("silent.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, false, 1);
        EngineEvents::instance().watchTarget(id, path);
        if (midBody)
            QVERIFY(EngineEvents::instance().waitForProgress(id, partway, kEnd));
        else
            QTRY_COMPARE(m_server->hitCount("/file"), 1);
        // This comes after the bytes or the request have arrived, so the connection is already
        // open when the network goes, and before the silence is long enough to be noticed. Cut
        // earlier, it would test a failed connect instead.
        m_server->setCutOff(networkDown);
        QVERIFY(waitForOperateState(id, wait, 2 * kEnd));
        // The opposite cause is looked for twice, once when the wait is first told and again at
        // the end, so a row that changes its mind during the wait fails as well.
        const int other = wait == kWaitingForServer ? kWaitingForNetwork : kWaitingForServer;
        QVERIFY(!hasOperateState(EngineEvents::instance().of(id), id, other));

        // The network is put back before the held answers are let go, so that both kinds of row
        // can recover: the one whose host was cut off and the one whose server was merely silent.
        m_server->setCutOff(false);
        m_server->openGates();
        QVERIFY(EngineEvents::instance().waitForEnd(id, 2 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().code, -1);
        QVERIFY(!hasOperateState(events, id, other));
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // A wait that outlasts its window fails as before and stays resumable; plain files never wait.
    void outageLongerThanTheWaitFails_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("waits");
        QTest::newRow("media") << 1 << true;
        QTest::newRow("plain file") << 0 << false;
    }

    void outageLongerThanTheWaitFails()
    {
        QFETCH(int, flags);
        QFETCH(bool, waits);
        // A window of 1.5 s with knocks every 300 ms lets the wait run out within the test. The
        // server is taken down before the download starts, so no byte ever arrives.
        restartWithNetworkWait(1500, 300);
        const qint64 size = 300000;
        m_server->route("/file", patternFile(size, true));
        m_server->setDown(true);
        const QString path = target("never.jpg");
        QElapsedTimer clock;
        clock.start();
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, false, flags);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        // A refused connection is waited out for the whole window, then ends with its transport code.
        if (waits)
            QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(hasOperateState(events, id, kWaitingForNetwork), waits);
        // A media download tells its wait, then the Begin with the code, then the state 64, three
        // events in all. A plain file skips the wait and tells only the last two.
        QCOMPARE(events.size(), waits ? 3 : 2);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, 7);
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);

        m_server->setDown(false);
        // The resumed run has to write the whole file under the same id, though the earlier run
        // ended as a failure with nothing received.
        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // While the running task waits for the network, the tasks queued behind it keep their places.
    void queueHoldsWhileATaskWaitsForTheNetwork()
    {
        restartWithNetworkWait(30000, 300);
        const qint64 size = 200000;
        m_server->route("/media", patternFile(size, true));
        m_server->setDown(true);
        // With one place for media downloads, the first task holds it for as long as it waits.
        // Giving the place up would let the next two start, fail against the same server and tell
        // waits of their own.
        m_engine->setDownloadTask(1);
        QList<int> ids;
        for (int i = 0; i < 3; ++i) {
            const QString path = target(QStringLiteral("held%1.jpg").arg(i));
            ids << m_engine->download(m_server->baseUrl() + "/media?n=" + QString::number(i), path, false, 1);
            EngineEvents::instance().watchTarget(ids.last(), path);
        }
        QVERIFY(waitForOperateState(ids.first(), kWaitingForNetwork, kEnd));
        // A second spans about three knocks of the first task, long enough for a queued one to
        // start if its place had wrongly been freed.
        QTest::qWait(1000);
        QVERIFY2(EngineEvents::instance().of(ids.at(1)).isEmpty(), "a queued task waits its turn");
        QVERIFY(EngineEvents::instance().of(ids.at(2)).isEmpty());
        m_server->setDown(false);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(EngineEvents::instance().waitForEnd(ids.at(i), kEnd));
            QCOMPARE(EngineEvents::instance().of(ids.at(i)).last().code, -1);
            QVERIFY(fileBytes(target(QStringLiteral("held%1.jpg").arg(i))) == TestHttpServer::patternBytes(0, size));
        }
    }

    void pauseIsSilentAndResumeUsesRange()
    {
        const qint64 size = 1200000;
        m_server->route("/file", patternFile(size, true, 400000).withHeader("ETag", "\"v1\""));
        const QString path = target("paused.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 100000, kEnd));
        m_engine->pauseDownload(id);
        // Pausing tells no event of its own, and bytes still on their way when the pause came must
        // not be told either.
        verifySilence(id, 1200);
        QVERIFY(QFileInfo(path + ".part").size() > 0);
        QVERIFY(QFileInfo::exists(path + ".rec"));
        QVERIFY(!QFileInfo::exists(path));

        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        const QList<TestHttpServer::Request> requests = m_server->requests("/file");
        // One request before the pause and one after it. The second carries the ETag as If-Range,
        // so a server whose file has changed sends it whole instead of a part that does not fit.
        QCOMPARE(requests.size(), 2);
        QVERIFY(rangeStartOf(requests.at(1)).toLongLong() > 0);
        QCOMPARE(requests.at(1).header("if-range"), QByteArray("\"v1\""));
    }

    // A record that claims a range twice (edited by hand, or damaged) never drives progress past the total.
    void progressNeverPassesTheTotal()
    {
        const qint64 size = 1200000;
        m_server->route("/file", patternFile(size, true, 400000).withHeader("ETag", "\"v1\""));
        const QString path = target("doubled.jpg");
        const QString url = m_server->baseUrl() + "/file";
        const int id = m_engine->download(url, path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 300000, kEnd));
        m_engine->pauseDownload(id);
        // The engine is shut down before its record is edited, so it cannot write the file again
        // over the change.
        m_engine->terminationAll();
        QFile record(path + ".rec");
        QVERIFY(record.open(QIODevice::ReadWrite));
        // Reading to the end leaves the file position there, so the write below appends. The lines
        // from the first segment on are added a second time, without the line break that came
        // before them, and the same bytes then count as held twice.
        const QByteArray text = record.readAll();
        const int segment = text.indexOf("\nsegment ");
        QVERIFY(segment > 0);
        record.write(text.mid(segment + 1));
        record.close();

        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
        EngineEvents::instance().clear();
        const int next = m_engine->download(url, path);
        EngineEvents::instance().watchTarget(next, path);
        QVERIFY(EngineEvents::instance().waitForEnd(next, kEnd));
        // The same range counted twice would add up to more than the file, so each progress event
        // is checked and not just the last.
        for (const EngineEvent &each : EngineEvents::instance().of(next, EngineEvent::Progress))
            QVERIFY2(each.downloaded <= each.total,
                     qPrintable(QStringLiteral("%1 of %2").arg(each.downloaded).arg(each.total)));
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // A record edited by hand (here: its range ends short of the file) fails its check, and the download starts
    // over rather than filing a short file.
    void editedRecordStartsTheDownloadOver()
    {
        const qint64 size = 1200000;
        m_server->route("/file", patternFile(size, true, 400000).withHeader("ETag", "\"v1\""));
        const QString path = target("edited.jpg");
        const QString url = m_server->baseUrl() + "/file";
        const int id = m_engine->download(url, path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 300000, kEnd));
        m_engine->pauseDownload(id);
        m_engine->terminationAll();
        QFile record(path + ".rec");
        QVERIFY(record.open(QIODevice::ReadOnly));
        QByteArray text = record.readAll();
        record.close();
        // Makes sure there is something to change. If the record were written differently, the
        // replacement would do nothing and the test would pass through an ordinary resume.
        QVERIFY(text.contains(" 1200000\n"));
        // The lines that end in the file's size now end 100000 short. An engine that believed them
        // would stop at 1100000 bytes and file that as the whole.
        text.replace(" 1200000\n", " 1100000\n");
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(text);
        record.close();

        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
        EngineEvents::instance().clear();
        // The server's log still holds the requests of the first run, so their number is kept and
        // skipped later; the first request after it must ask from the start.
        const int asked = m_server->hitCount("/file");
        const int next = m_engine->download(url, path);
        EngineEvents::instance().watchTarget(next, path);
        QVERIFY(EngineEvents::instance().waitForEnd(next, kEnd));
        verifyCleanRun(next, size, TestHttpServer::patternBytes(0, size), path);
        const QList<TestHttpServer::Request> again = m_server->requests("/file").mid(asked);
        QVERIFY(!again.isEmpty() && fromTheStart(again.first()));
    }

    // A partial download left by an earlier version, its record in the plain line format, resumes where it was.
    void recordOfTheLineFormatResumes()
    {
        const qint64 size = 1200000;
        const qint64 kept = 300000;
        m_server->route("/file", patternFile(size, true).withHeader("ETag", "\"v1\""));
        const QString path = target("earlier.jpg");
        const QString url = m_server->baseUrl() + "/file";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile partial(path + ".part");
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(TestHttpServer::patternBytes(0, kept));
        partial.close();
        QFile record(path + ".rec");
        QVERIFY(record.open(QIODevice::WriteOnly));
        // With the values filled in, the last line reads segment 0 300000 1200000: where the range
        // starts, how far it has come and where it ends. Each arg call fills the lowest marker
        // left, so the size goes into both places of %1 before the address is put in.
        record.write(QStringLiteral("tunebrook-resume 1\npart %1 1\nurl %2\netag \"v1\"\nmodified \nsegment 0 %3 %1\n")
                         .arg(size)
                         .arg(url)
                         .arg(kept)
                         .toUtf8());
        record.close();
        const int id = m_engine->download(url, path);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        // The first and only part to fetch starts at byte 300000, right after what the .part file
        // already holds.
        QCOMPARE(rangeStartOf(m_server->requests("/file").last()), QByteArray::number(kept));
    }

    // A full disk fails the download without an empty record beside it; once there is room, it resumes to the
    // whole file.
    void fullDiskResumesOnceThereIsRoom()
    {
        QTemporaryDir disk;
        if (QProcess::execute(QStringLiteral("mount"), { "-t", "tmpfs", "-o", "size=1m", "tmpfs", disk.path() }) != 0)
            QSKIP("needs a small file system of its own (mount -t tmpfs, as root)");
        // Declared after the temporary directory, the guard runs before it is removed, so the
        // directory is no longer a mount point by then. The lazy unmount works even while the
        // engine still has a file open there.
        const auto unmount = qScopeGuard([&disk] {
            QProcess::execute(QStringLiteral("umount"), { "-l", disk.path() });
        });
        const qint64 size = 3 * 1024 * 1024;
        m_server->route("/file", patternFile(size, true).withHeader("ETag", "\"v1\""));
        const QString path = disk.filePath(QStringLiteral("full.jpg"));
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyFailure(id, kDiskFull, true);
        QVERIFY(QFileInfo(path + ".part").size() > 0);
        QVERIFY(QFileInfo::exists(path + ".rec"));
        // The record is written beside its final name first. A failed write on the full disk must
        // not leave that second file behind.
        QVERIFY(!QFileInfo::exists(path + ".rec.tmp"));

        // A remount changes the size of the tmpfs and keeps its content, so the partial file and
        // its record are still there for the resume.
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), { "-o", "remount,size=16m", disk.path() }), 0);
        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        QVERIFY(rangeStartOf(m_server->requests("/file").last()).toLongLong() > 0);
    }

    // A file-size limit (EFBIG) is told as a full disk too, and the download resumes once it is lifted.
    void fileSizeLimitIsAFullDisk()
    {
        const qint64 size = 3 * 1024 * 1024;
        m_server->route("/file", patternFile(size, true).withHeader("ETag", "\"v1\""));
        const QString path = target(QStringLiteral("limited.jpg"));
        // The limit of 1 MiB is in force before the download starts and is a third of the file, so
        // writing fails partway. It is lifted before the results are checked, as the resume has to
        // write beyond it.
        FileSizeLimit limit(1024 * 1024);
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        limit.lift();
        verifyFailure(id, kDiskFull, true);

        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
    }

    void resumeStartsOverWhenTheFileChanged()
    {
        // Both bodies have the same length, so the size cannot give the change away; only the ETag
        // differs. Joined, they would make a file of the right length with the wrong content,
        // which is why the bytes are compared with the second body.
        const int size = 600000;
        const QByteArray before = distinctBody(size, 1);
        const QByteArray after = distinctBody(size, 2);
        TestHttpServer::Response first = TestHttpServer::Response::text(before);
        first.acceptRanges = true;
        first.bytesPerSecond = 200000;
        m_server->route("/file", first.withHeader("ETag", "\"v1\""));
        const QString path = target("changed.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 50000, kEnd));
        m_engine->pauseDownload(id);

        TestHttpServer::Response second = TestHttpServer::Response::text(after);
        second.acceptRanges = true;
        m_server->route("/file", second.withHeader("ETag", "\"v2\""));
        EngineEvents::instance().clear();
        EngineEvents::instance().watchTarget(id, path);
        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, size, after, path);
        // The bytes of the first version are of no use, so the request that brings the file has to
        // begin at 0 and not where the pause left off.
        QVERIFY(fromTheStart(m_server->requests("/file").last()));
    }

    void pausedTaskSurvivesTerminationAndANewEngineResumes()
    {
        const qint64 size = 1000000;
        m_server->route("/file",
                        patternFile(size, true, 300000).withHeader("Last-Modified", "Tue, 01 Oct 2024 10:00:00 GMT"));
        const QString path = target("survivor.m4v");
        const QString url = m_server->baseUrl() + "/file";
        const int id = m_engine->download(url, path, false, 0);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 100000, kEnd));
        m_engine->pauseDownload(id);
        QElapsedTimer timer;
        timer.start();
        m_engine->terminationAll();
        QVERIFY(timer.elapsed() < 2000);
        // The size is taken after termination, when the file no longer grows. The new engine must
        // ask from exactly this byte: less would fetch bytes twice, more would leave a gap.
        const qint64 kept = QFileInfo(path + ".part").size();
        QVERIFY(kept > 0);

        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
        EngineEvents::instance().clear();
        const int next = m_engine->download(url, path, false, 0);
        EngineEvents::instance().watchTarget(next, path);
        QVERIFY(EngineEvents::instance().waitForEnd(next, kEnd));
        verifyCleanRun(next, size, TestHttpServer::patternBytes(0, size), path);
        const QList<TestHttpServer::Request> requests = m_server->requests("/file");
        QCOMPARE(rangeStartOf(requests.last()).toLongLong(), kept);
        QCOMPARE(requests.last().header("if-range"), QByteArray("Tue, 01 Oct 2024 10:00:00 GMT"));
    }

    void terminationIsBoundedAndSilent()
    {
        // The mix covers tasks in different states when the end comes: slow transfers, a server
        // that never answers, a media download and one queued behind it as the limit is 1.
        m_server->route("/slow", patternFile(5000000, true, 200000));
        TestHttpServer::Response stalled;
        stalled.stall = true;
        m_server->route("/stall", stalled);
        m_engine->setDownloadTask(1);
        QList<int> ids;
        for (int i = 0; i < 3; ++i)
            ids << m_engine->download(m_server->baseUrl() + "/slow?n=" + QString::number(i),
                                      target(QStringLiteral("slow%1.jpg").arg(i)));
        ids << m_engine->download(m_server->baseUrl() + "/stall", target("stall.jpg"));
        ids << m_engine->download(m_server->baseUrl() + "/slow?media", target("media.jpg"), true, 1);
        ids << m_engine->download(m_server->baseUrl() + "/slow?queued", target("queued.jpg"), true, 1);
        QVERIFY(EngineEvents::instance().waitForProgress(ids.first(), 50000, kEnd));

        QElapsedTimer timer;
        timer.start();
        m_engine->terminationAll();
        // Two seconds is the bound with a stalled connection among the tasks, so termination
        // cannot be waiting for the server to answer.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        // The count is taken as soon as the call returns and must then stand still, since a late
        // event would reach a caller that is already closing down.
        const int count = EngineEvents::instance().count();
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().count(), count, 1000);
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFileInfo::exists(target(QStringLiteral("slow%1.jpg.rec").arg(i))));

        // Calls after the end must do no harm: a second termination, and pause, resume and cancel
        // of a known id, tell nothing, while download and stop answer -1.
        m_engine->terminationAll();
        QCOMPARE(m_engine->download(m_server->baseUrl() + "/slow", target("late.jpg")), -1);
        m_engine->pauseDownload(ids.first());
        m_engine->goonDownload(ids.first());
        m_engine->cancelDownoad(ids.first());
        QCOMPARE(m_engine->stopDownload(ids.first()), -1);
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().count(), count, 300);
    }

    void cancelRemovesTemporaryFiles_data()
    {
        QTest::addColumn<bool>("pausedFirst");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }

    void cancelRemovesTemporaryFiles()
    {
        QFETCH(bool, pausedFirst);
        m_server->route("/file", patternFile(1000000, true, 300000));
        const QString path = target("cancelled.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 50000, kEnd));
        if (pausedFirst)
            m_engine->pauseDownload(id);
        // The task may be running or already paused with its files closed. In both cases the
        // partial file and the record must go, and nothing is told about it.
        m_engine->cancelDownoad(id);
        verifySilence(id, 800);
        QVERIFY(!hasTemporaries(path));
        QVERIFY(!QFileInfo::exists(path));
        // A cancelled id is gone for good. Resuming it must neither tell an event nor start the
        // download again.
        m_engine->goonDownload(id);
        verifySilence(id, 500);
    }

    void mediaTasksKeepTheLimitAndPlainFilesDoNotWait()
    {
        const qint64 size = 300000;
        // Each media answer takes about a second, which gives the small file time to finish while
        // the first two still hold both places.
        m_server->route("/media", patternFile(size, false, 300000));
        m_server->route("/thumb", patternFile(5000, false));
        m_engine->setDownloadTask(2);
        QList<int> media;
        for (int i = 0; i < 4; ++i) {
            const QString path = target(QStringLiteral("media%1.jpg").arg(i));
            media << m_engine->download(m_server->baseUrl() + "/media?n=" + QString::number(i), path, false, 1);
            EngineEvents::instance().watchTarget(media.last(), path);
        }
        QVERIFY(EngineEvents::instance().waitForProgress(media.first(), 1, kEnd));
        const int thumb = m_engine->download(m_server->baseUrl() + "/thumb", target("thumb.png"));
        QVERIFY(EngineEvents::instance().waitForEnd(thumb, kEnd));
        // The plain file has ended, yet the third media task has not begun, so the file passed the
        // queue and did not merely get a place that came free.
        QVERIFY2(EngineEvents::instance().of(media.at(2)).isEmpty(), "a queued task reports nothing");
        for (const int id : media)
            QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        // Exactly 2: more would break the limit, and fewer would mean that the places were not
        // used.
        QCOMPARE(m_server->maxConcurrent("/media"), 2);
        for (int i = 0; i < 4; ++i)
            verifyCleanRun(media.at(i), size, TestHttpServer::patternBytes(0, size),
                           target(QStringLiteral("media%1.jpg").arg(i)));
    }

    void highSpeedUsesSeveralConnections_data()
    {
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<qint64>("size");
        QTest::newRow("ranges") << true << qint64(6 << 20);
        QTest::newRow("no ranges") << false << qint64(1 << 20);
    }

    void highSpeedUsesSeveralConnections()
    {
        QFETCH(bool, ranges);
        QFETCH(qint64, size);
        // At 512 KiB a second, 6 MiB over one connection takes 12 seconds. The slow pace keeps the
        // connections open side by side long enough to be counted.
        m_server->route("/big", patternFile(size, ranges, 512 * 1024));
        const QString path = target("big.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/big", path, true, 2);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 30000));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);

        QSet<int> reported;
        for (const EngineEvent &each : EngineEvents::instance().of(id, EngineEvent::Progress)) {
            // An index of 0 or more names one of at most eight parts, and its total is still that
            // of the whole file. Events of the download as a whole carry a negative index and are
            // passed over.
            if (each.idx >= 0) {
                reported.insert(each.idx);
                QVERIFY(each.idx < 8);
                QCOMPARE(each.total, size);
            }
        }
        const QList<EngineEvent> dones = EngineEvents::instance().of(id, EngineEvent::Done);
        if (!ranges) {
            QCOMPARE(m_server->maxConcurrent("/big"), 1);
            QVERIFY(reported.isEmpty());
            QCOMPARE(dones.size(), 1);
            return;
        }
        QVERIFY2(m_server->maxConcurrent("/big") >= 4, qPrintable(QString::number(m_server->maxConcurrent("/big"))));
        QVERIFY(reported.size() >= 4);
        // At least four parts tell their own end, each with a code of 0 or more, and the whole
        // file's end comes last. Without ranges there are no parts and only the one end.
        QVERIFY(dones.size() >= 5);
        for (int i = 0; i < dones.size() - 1; ++i)
            QVERIFY(dones.at(i).code >= 0);
    }

    // Whatever turns a many-connection download's connection away for a moment (a busy server's answer, with or
    // without Retry-After; a broken connection; a server that refuses connections), as its connections open or
    // mid-transfer: once the server answers again the download is back on as many ranges at once as before.
    void parallelRangesComeBackAfterTheTrouble_data()
    {
        QTest::addColumn<QString>("trouble"); // "status", "dropped" or "refused"
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<bool>("midTransfer"); // else right after the first answer, as the other connections open
        struct Trouble
        {
            const char *name;
            const char *kind;
            int status;
            const char *retryAfter;
        };
        const Trouble troubles[] = { { "503 with Retry-After", "status", 503, "1" },
                                     { "503", "status", 503, "" },
                                     { "429 with Retry-After", "status", 429, "1" },
                                     { "429", "status", 429, "" },
                                     { "408", "status", 408, "" },
                                     { "a dropped connection", "dropped", 0, "" },
                                     { "refused connections", "refused", 0, "" } };
        // Seven kinds of trouble at two moments give 14 rows, and the row's name carries both.
        for (const bool mid : { false, true }) {
            for (const Trouble &each : troubles)
                QTest::addRow("%s, %s", each.name, mid ? "mid-transfer" : "at the start")
                    << QString(each.kind) << each.status << QByteArray(each.retryAfter) << mid;
        }
    }

    void parallelRangesComeBackAfterTheTrouble()
    {
        QFETCH(QString, trouble);
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(bool, midTransfer);
        restartWithNetworkWait(30000, 300);
        const qint64 size = 16 << 20;
        // Mid-transfer means after 4 of the 16 MiB. Otherwise a single byte is enough, so the
        // trouble meets the connections that are opened right after the first.
        const qint64 from = midTransfer ? size / 4 : 1; // bytes sent when the trouble comes
        // Set by the first request that meets the trouble. The exchange in the handler is last in
        // its condition, so requests that come before enough bytes were sent do not use the one
        // trouble up.
        const auto came = std::make_shared<std::atomic<bool>>(false);
        TestHttpServer *const server = m_server.get();
        m_server->route("/file", [=](const TestHttpServer::Request &) {
            TestHttpServer::Response file = patternFile(size, true, 512 * 1024).withHeader("ETag", "\"v1\"");
            // One request meets the trouble: the first after `from` bytes went out.
            if (trouble == "refused" || server->bytesSent("/file") < from || came->exchange(true))
                return file;
            clearLogOnceSent(server);
            if (trouble == "dropped") {
                // The answer starts well and breaks after 64 KiB, so the engine loses a range it
                // was already reading, which is another case than being refused at the door.
                file.dropAfterBytes = 64 * 1024;
                return file;
            }
            TestHttpServer::Response refusal = TestHttpServer::Response::text("busy", status);
            if (!retryAfter.isEmpty())
                refusal.withHeader("Retry-After", retryAfter);
            return refusal;
        });
        const QString path = target("parallel.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, true, 2);
        EngineEvents::instance().watchTarget(id, path);
        if (trouble == "refused") {
            QTRY_VERIFY(m_server->bytesSent("/file") >= from);
            m_server->setDown(true);
            QVERIFY(waitForOperateState(id, kWaitingForNetwork, kEnd));
            // The log is cleared while the server is still down, so the count of connections below
            // is that of the recovery and not of the time before the outage.
            m_server->clearLog();
            m_server->setDown(false);
        } else {
            QTRY_VERIFY(came->load());
        }
        // All eight ranges have to be open at once again before the file ends. A download that
        // went on with fewer connections would arrive whole too, and only this check would notice.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->maxConcurrent("/file"), 8, kEnd);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 2 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!hasOperateState(events, id, 64));
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // A range refused while the others are between two pieces (their ends and the refusal read in one turn of the
    // engine): they are still in use and go on at once, the refused range alone waits, and nothing waits for the
    // server as a whole.
    void rangesBetweenPiecesGoOnBesideARefusal()
    {
        restartWithNetworkWait(30000, 300);
        const qint64 size = 16 << 20;
        const auto pieceEnds = std::make_shared<QSet<qint64>>(); // on the server's thread only
        const auto refusedAt = std::make_shared<std::atomic<qint64>>(-1);
        m_server->route("/file", [=](const TestHttpServer::Request &request) {
            TestHttpServer::Response file = patternFile(size, true, 512 * 1024).withHeader("ETag", "\"v1\"");
            // The header reads bytes=START-END, and the first six characters are dropped. For
            // bytes=0-1048575 the start is 0, and 1048576 is noted as the place where that range's
            // next piece would begin.
            const QList<QByteArray> bounds = request.header("range").mid(6).split('-');
            const qint64 start = bounds.value(0).toLongLong();
            // A request that starts where an earlier one ended is the next piece of a range. This
            // is looked up before the request's own end is added to the set.
            const bool nextPiece = pieceEnds->contains(start);
            pieceEnds->insert(bounds.value(1).toLongLong() + 1);
            if (refusedAt->load() >= 0)
                return file;
            // The first range's next piece is refused; the others' first pieces wait just short of their ends for
            // the refusal to go out, so the engine reads all of them at once.
            if (nextPiece) {
                refusedAt->store(start);
                TestHttpServer::Response refusal = TestHttpServer::Response::text("busy", 503);
                // The refusal is held at the gate like the last bytes of the other ranges, so they
                // can all be let go in the same moment.
                refusal.withHeader("Retry-After", "1").waitsForGate = true;
                return refusal;
            }
            // The range that starts at 0 runs through, so it is the first to ask for its next
            // piece. The others stop 1024 bytes short of their ends and stay in use meanwhile.
            if (start > 0)
                file.holdLastBytes = 1024;
            return file;
        });
        const QString path = target("between.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, true, 2);
        EngineEvents::instance().watchTarget(id, path);
        TestHttpServer *const server = m_server.get();
        const auto released = std::make_shared<std::atomic<bool>>(false);
        // The hook runs on the engine's own thread, so sleeping in it stops the engine from
        // reading. The gates are opened first; during the 400 ms the ends and the refusal gather
        // in the sockets, and the engine meets them together afterwards.
        EngineEvents::instance().setOnEngineThread([=](const EngineEvent &event) {
            if (event.id != id || refusedAt->load() < 0 || released->exchange(true))
                return;
            server->openGates();
            server->clearLog();
            QThread::msleep(400); // the engine's loop, held here, then finds every end and the refusal together
        });
        QTRY_VERIFY_WITH_TIMEOUT(released->load(), kEnd);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->maxConcurrent("/file"), 8, kEnd);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 2 * kEnd));
        const QList<TestHttpServer::Request> asked = m_server->requests("/file");
        const auto again = std::find_if(asked.cbegin(), asked.cend(), [&](const TestHttpServer::Request &each) {
            return rangeStartOf(each).toLongLong() == refusedAt->load();
        });
        QVERIFY(again != asked.cend());
        // The log was cleared as the gates opened, so it begins with the pieces that follow. The
        // seven other ranges must each have asked before the refused one knocks again, which puts
        // it at index 7 or later.
        QVERIFY2(again - asked.cbegin() >= 7, "the other ranges waited with the refused one");
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        // One refused range is no trouble of the site as long as the others go on, so no waiting
        // state may be told at all.
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
    }

    // A server that serves a client four connections at once and refuses more: the refused ranges take the places
    // of those that end, so the file never waits on a pause while a place is free, and it arrives whole.
    void rangesTakeThePlacesOfThoseThatEnd()
    {
        const qint64 size = 16 << 20;
        m_server->route("/file", patternFile(size, true, 512 * 1024).withHeader("ETag", "\"v1\""));
        // The engine is asked for high speed but gets only four connections. At 512 KiB a second
        // each, 16 MiB take at least 8 seconds, hence the longer time allowed for the end.
        m_server->limitConnections("/file", 4);
        const QString path = target("limited.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/file", path, true, 2);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 4 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(fileBytes(path) == TestHttpServer::patternBytes(0, size));
        // Should the refused ranges wait out a pause of their own while the served ones finish,
        // the server would stand idle in between. The bound of 1.5 s catches that even though the
        // file would still arrive whole.
        QVERIFY2(m_server->longestIdleMs("/file") < 1500,
                 qPrintable(QString::number(m_server->longestIdleMs("/file")) + " ms without a range served"));
    }

    void switchingHighSpeedOnSplitsTheRemainder()
    {
        const qint64 size = 3 << 20;
        m_server->route("/big", patternFile(size, true, 1 << 20));
        const QString path = target("switched.jpg");
        const int id = m_engine->download(m_server->baseUrl() + "/big", path, false, 2);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForProgress(id, 300000, kEnd));
        QCOMPARE(m_server->maxConcurrent("/big"), 1);
        m_engine->setHightSpeedDownload(id, true);
        // The second call finds high speed already on and must change nothing, neither splitting
        // the rest again nor starting over.
        m_engine->setHightSpeedDownload(id, true);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 30000));
        verifyCleanRun(id, size, TestHttpServer::patternBytes(0, size), path);
        QVERIFY(m_server->maxConcurrent("/big") > 1);
        const QList<TestHttpServer::Request> requests = m_server->requests("/big");
        QVERIFY(requests.size() > 2);
        // The first request is the one made before the switch. Those after it share out what was
        // left, so none may ask for a byte below the 300000 already held.
        for (const TestHttpServer::Request &request : requests.mid(1))
            QVERIFY(rangeStartOf(request).toLongLong() >= 300000);
    }

    void newTaskOnTheSameTargetTakesOver()
    {
        const qint64 size = 900000;
        m_server->route("/file", patternFile(size, true, 300000));
        const QString path = target("shared.jpg");
        const QString url = m_server->baseUrl() + "/file";
        const int first = m_engine->download(url, path);
        QVERIFY(EngineEvents::instance().waitForProgress(first, 100000, kEnd));
        // The second task has the same target while the first is still writing to it. The first
        // must let go without a word, and the second goes on from the bytes already there.
        const int second = m_engine->download(url, path);
        EngineEvents::instance().watchTarget(second, path);
        QVERIFY(EngineEvents::instance().waitForEnd(second, kEnd));
        QTest::qWait(300);
        verifyCleanRun(second, size, TestHttpServer::patternBytes(0, size), path);
        // The first id ends neither as done nor as failed, since either would tell the caller
        // something untrue about a file that the second id now owns.
        QCOMPARE(EngineEvents::instance().of(first, EngineEvent::Done).size(), 0);
        QCOMPARE(EngineEvents::instance().of(first, EngineEvent::OperateState).size(), 0);
        QVERIFY(rangeStartOf(m_server->requests("/file").last()).toLongLong() > 0);
    }

    // Addresses come from yt-dlp as people write them; what reaches the server is the valid URI, escapes that
    // are already there are not escaped twice, and the file arrives whole.
    void addressesAreSentAsValidUris_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray encoded = "/Caf%C3%A9%20%E6%9D%B1%E4%BA%AC%20take.mp3";
        QTest::newRow("blanks and other scripts") << QString::fromUtf8("/Café 東京 take.mp3") << encoded;
        QTest::newRow("already encoded") << QString::fromLatin1(encoded) << encoded;
        // Three rules meet here: the blank and the bar become %20 and %7C, the escape already in
        // the path stays as it is, and the lone percent sign at the end becomes %25. The marks
        // that divide the query, ? and & and =, are left alone.
        QTest::newRow("partly encoded, with a query")
            << QString::fromUtf8("/Caf%C3%A9 東京%20take.mp3?t=a b|c&n=50%") << encoded + "?t=a%20b%7Cc&n=50%25";
    }

    void addressesAreSentAsValidUris()
    {
        QFETCH(QString, asked);
        QFETCH(QByteArray, sent);
        // A real MP3: the engine checks what a file named .mp3 holds.
        const QString song = m_dir->filePath("song.mp3");
        QCOMPARE(QProcess::execute("ffmpeg",
                                   { "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a",
                                     "libmp3lame", "-b:a", "64k", song }),
                 0);
        const QByteArray body = fileBytes(song);
        QVERIFY(!body.isEmpty());
        // The route is the encoded path without a query. The row with a query is served by it as
        // well, and its query is checked through the target the server recorded.
        m_server->route("/Caf%C3%A9%20%E6%9D%B1%E4%BA%AC%20take.mp3",
                        TestHttpServer::Response::text(body).withHeader("Content-Type", "audio/mpeg"));
        const QString path = target(QString::fromUtf8("Café 東京 take.mp3"));
        const int id = m_engine->download(m_server->baseUrl() + asked, path);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, body.size(), body, path);
        QCOMPARE(m_server->requests("/Caf%C3%A9%20%E6%9D%B1%E4%BA%AC%20take.mp3").value(0).target, sent);
    }

    void proxyCarriesRequestsWithItsCredentials()
    {
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        TestHttpServer proxy;
        const QByteArray body = distinctBody(50000, 3);
        proxy.route("http://media.invalid/song", TestHttpServer::Response::text(body));
        m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), "user:secret");
        const QString path = target("proxied.jpg");
        const int id = m_engine->download("http://media.invalid/song", path);
        EngineEvents::instance().watchTarget(id, path);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyCleanRun(id, body.size(), body, path);
        // The credentials go to the proxy in its own header, in the Basic form: user and password
        // joined by a colon and written in base64.
        QCOMPARE(proxy.requests("http://media.invalid/song").first().header("proxy-authorization"),
                 "Basic " + QByteArray("user:secret").toBase64());

        // An empty address switches the proxy off for later downloads. The next file must then
        // reach its server directly while the proxy's count stays at 1.
        m_engine->setProxyServer("", ":");
        m_server->route("/direct", TestHttpServer::Response::text(body));
        const int direct = m_engine->download(m_server->baseUrl() + "/direct", target("direct.jpg"));
        QVERIFY(EngineEvents::instance().waitForEnd(direct, kEnd));
        QCOMPARE(m_server->hitCount("/direct"), 1);
        QCOMPARE(proxy.hitCount("http://media.invalid/song"), 1);
    }

    // With a proxy set it is the first hop: what fails there is told as the proxy's (1000 + the transport code or
    // its answer to the tunnel), waited for as the proxy when it may pass, and never blamed on the site.
    void aFailingProxyIsToldAsTheCause_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("proxy"); // "unknown", "down" or "answers"
        QTest::addColumn<int>("answer"); // the proxy's status for the tunnel or the plain request
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("wait"); // the operate state of the wait; 0: it fails at once

        QTest::newRow("name unknown") << "http"
                                      << "unknown" << 0 << 1005 << kWaitingForProxy;
        // A refused connection has the code 7 when it is the site's; the same failure at the proxy
        // is told as 1007, so the two can be kept apart.
        QTest::newRow("refused") << "https"
                                 << "down" << 0 << 1007 << kWaitingForProxy;
        // For an https link the proxy's own answer to the tunnel fails the download, and 407
        // becomes 1407. A wrong password does not pass by itself, so there is no wait.
        QTest::newRow("tunnel: wrong password") << "https"
                                                << "answers" << 407 << 1407 << 0;
        QTest::newRow("tunnel: refused by policy") << "https"
                                                   << "answers" << 403 << 1403 << 0;
        QTest::newRow("tunnel: cannot reach the site") << "https"
                                                       << "answers" << 502 << 1502 << kWaitingForProxy;
        QTest::newRow("tunnel: busy") << "https"
                                      << "answers" << 503 << 1503 << kWaitingForProxy;
        // A plain link's answer comes through the proxy: its 407 is an answer (the program names the proxy for it),
        // and a 503 may be the site's.
        QTest::newRow("plain link: wrong password") << "http"
                                                    << "answers" << 407 << 407 << 0;
        QTest::newRow("plain link: busy") << "http"
                                          << "answers" << 503 << 503 << kWaitingForServer;
    }

    void aFailingProxyIsToldAsTheCause()
    {
        QFETCH(QString, link);
        QFETCH(QString, proxy);
        QFETCH(int, answer);
        QFETCH(int, code);
        QFETCH(int, wait);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        // Rows that wait have to end within the test, so the window is 1.5 s. The code told at the
        // end must still be the proxy's, not that of a wait that ran out.
        restartWithNetworkWait(1500, 300);
        TestHttpServer server;
        // An https link makes the engine ask the proxy for a tunnel by host and port, while a
        // plain link is asked for by its whole address. Each form has its route here, and both
        // give the row's status.
        server.route("media.invalid:443", TestHttpServer::Response::text("no", answer));
        server.route("http://media.invalid/song", TestHttpServer::Response::text("no", answer));
        if (proxy == "down")
            server.setDown(true);
        // Names under .invalid are reserved and do not resolve, so the first case fails at the
        // lookup of the proxy itself.
        const QByteArray address = proxy == "unknown" ? QByteArray("tunebrook-proxy.invalid:3128")
                                                      : "127.0.0.1:" + QByteArray::number(server.port());
        m_engine->setProxyServer(address.constData(), "user:secret");
        const QString path = target("proxied.mp3");
        const int id = m_engine->download(link + "://media.invalid/song", path, false, 1);
        QVERIFY(EngineEvents::instance().waitForEnd(id, 2 * kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, code);
        // Each of the three waits is checked both ways: the expected one must have been told and
        // the other two must not. A row with wait 0 matches none of them, so there no wait at all
        // is accepted.
        for (const int each : { kWaitingForNetwork, kWaitingForServer, kWaitingForProxy })
            QCOMPARE(hasOperateState(events, id, each), each == wait);
        QVERIFY(!QFile::exists(path));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEngineTransfers)
#include "tst_enginetransfers.moc"
