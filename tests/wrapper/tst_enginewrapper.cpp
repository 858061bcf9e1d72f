// The engine wrapper against a fake engine library: binding, requests with their encodings and markers, the
// request tables with replies that overtake their requests, report shaping and queued delivery, the sign-in
// re-operations and the Qt-side HTTP requests.

#include "browser/cefcookiesmanage.h"
#include "engine/enginebinding.h"
#include "engine/grabhiveutil.h"
#include "browsercookies.h"
#include "fakeengine.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "wrapperevents.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QtConcurrent>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// The expected order is the order of the calls recorded while the library loads. The list is
// compared as a whole, so a setter that is missing, added or moved fails the test, and so does any
// other export called during loading.
const QByteArray kSetters[] = {
    "setDownloadingCallback",          "setDownloadBeginCallback",     "setDownloadDoneCallback",
    "setDownloadOperateStateCallback", "setParseUtubedlUrlCallback",   "setRequestFromRemoteWwebServerCallback",
    "setSearchResultCallback",         "setAssociateCallback",         "setAssociateHistoryCallback",
    "setPerformRemoteUrlCallback",     "setConvertProgressCallback",   "setConvertSubtitleToLyricsCallback",
    "setConvertVideoToMp3Callback",    "setSitesLoginUrlInfoCallback",
};

// Builds a reply with just the fields that the standby tests need. Both arguments go into the JSON
// unescaped: videos must already be a comma-separated run of objects, since the brackets around
// them are added here.
QByteArray parseReply(const QByteArray &error, const QByteArray &videos)
{
    return "{\"code\":{\"error\":\"" + error + "\",\"source_url\":\"\",\"redirect_url\":\"\"},\"data\":{\"videos\":["
        + videos + "]}}";
}

// Without a recorded call this gives an empty FakeCall. Comparing its whole args list then simply
// fails, but args.at(i) needs a call to exist, so tests that index into the list depend on the
// request having reached the engine.
FakeCall lastCall(const QByteArray &name)
{
    const QList<FakeCall> calls = FakeEngine::calls(name);
    return calls.isEmpty() ? FakeCall() : calls.last();
}

} // namespace

// The slots share one Grabhiveutil instance, one CefCookiesManage instance and one fake engine for
// the whole process. init() clears recorded calls and events, but counters and browser cookies
// live on from slot to slot. So tests compare ids with each other or with peekNextId(), and those
// that set cookies for the main host empty them again at their end.
class TestEngineWrapper : public QObject
{
    Q_OBJECT

private:
    Grabhiveutil *engine() const { return Grabhiveutil::instance(); }

    TestHome m_home;
    // Holds the calls made during loading. They have to be copied in initTestCase(), because
    // init() runs before the first test and its reset() forgets them.
    QList<FakeCall> m_loadCalls;
    // Collects the wrapper's signals with name, arguments and receiving thread. It is created once
    // the library has loaded, and init() empties it for the next test.
    WrapperEvents *m_events = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        CefCookiesManage::instance(); // the engine wrapper's cookie source, as at the program's start
        // The path is set before engine() is used for the first time here, so that the wrapper
        // opens the same file this test links. Only then do the wrapper's calls show up in
        // FakeEngine::calls().
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        QVERIFY2(engine()->isLoaded(), qPrintable(engine()->loadError()));
        m_loadCalls = FakeEngine::calls();
        m_events = new WrapperEvents;
    }

    // The order matters: reports left over from the previous test are settled first, so that their
    // signals land in the list which is then emptied. Clearing first would let a late report count
    // in the next test.
    void init()
    {
        settleFakeEngine();
        FakeEngine::reset();
        m_events->clear();
    }

    void cleanupTestCase() { delete m_events; }

    // ---- loading and binding ----

    void loadingRegistersTheFourteenCallbacksInOrder()
    {
        QByteArrayList names;
        for (const FakeCall &call : m_loadCalls)
            names << call.name;
        QCOMPARE(names, QByteArrayList(std::begin(kSetters), std::end(kSetters)));
    }

    // Each row names a library file and what the binding must say about it: whether it can be
    // used, which exports it lacks, in order, and a part of the error text.
    void bindingRefusesAnIncompleteLibrary_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("message");
        QTest::newRow("complete") << QStringLiteral(FAKE_ENGINE_FULL) << true << QStringList() << QString();
        // The login-cookie test is an optional export: without it the library stays usable and
        // nothing is listed as missing. Only its pointer stays null, which the last check of the
        // test looks at.
        QTest::newRow("without the login-cookie test")
            << QStringLiteral(FAKE_ENGINE_NOLOGIN) << true << QStringList() << QString();
        QTest::newRow("without two required exports")
            << QStringLiteral(FAKE_ENGINE_PARTIAL) << false
            << QStringList { QStringLiteral("setSearchResultCallback"), QStringLiteral("clearBatchParse") }
            << QStringLiteral("lacks these functions: setSearchResultCallback, clearBatchParse");
        // A file that cannot be opened is told apart from an incomplete one: the list of missing
        // exports stays empty and the text speaks of loading instead.
        QTest::newRow("no such file") << m_home.path() + QStringLiteral("/libgrabhiveutil.so") << false << QStringList()
                                      << QStringLiteral("could not be loaded from");
    }

    // Works on its own EngineBinding, so loading the incomplete libraries leaves the binding
    // behind engine() alone.
    void bindingRefusesAnIncompleteLibrary()
    {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        QFETCH(QStringList, missing);
        QFETCH(QString, message);
        EngineBinding binding;
        QCOMPARE(binding.load(path), usable);
        QCOMPARE(binding.isUsable(), usable);
        QCOMPARE(binding.missingExports(), missing);
        // An empty expected message is contained in every string, so the usable rows put no
        // condition on errorString() here.
        QVERIFY2(binding.errorString().contains(message), qPrintable(binding.errorString()));
        // A refused library must leave no export behind. The partial file lacks only two other
        // functions, yet downloadFile has to be null after its load, so a caller cannot use half a
        // library.
        QCOMPARE(binding.exports().downloadFile != nullptr, usable);
        const bool loginTest = path == QLatin1String(FAKE_ENGINE_FULL);
        QCOMPARE(binding.exports().isLoginCookiesTagMatched != nullptr, loginTest);
    }

    // ---- downloads ----

    void downloadCutsTheQualityMarker_data()
    {
        // The sent column is the URL as the engine must receive it. The marker and the value
        // behind it are for the wrapper only and are cut from the end of the URL.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("no marker") << QStringLiteral("https://a.example/m.m4a")
                                   << QByteArray("https://a.example/m.m4a");
        QTest::newRow("marker") << QStringLiteral("https://a.example/m.m4a&quillnet_quality=320")
                                << QByteArray("https://a.example/m.m4a");
        // A marker at position 0 stays, since cutting it would leave an empty URL.
        QTest::newRow("marker at the start")
            << QStringLiteral("&quillnet_quality=320") << QByteArray("&quillnet_quality=320");
        // The cut starts at the last marker: of quality=1 and quality=2 only the second goes, and
        // the first one reaches the engine as part of the URL.
        QTest::newRow("two markers") << QStringLiteral("https://a.example/?x&quillnet_quality=1&quillnet_quality=2")
                                     << QByteArray("https://a.example/?x&quillnet_quality=1");
    }

    // The export takes its arguments in another order than the wrapper: the extra text is third in
    // the wrapper's call and last in the engine's. The quality comes from the argument and is
    // passed on even where the URL has no marker.
    void downloadCutsTheQualityMarker()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, sent);
        const int id = engine()->downloadFile(url, QStringLiteral("/tmp/a.mp3"), QStringLiteral("extra"), true, 1, 320);
        QVERIFY(id >= 1);
        const FakeCall call = lastCall("downloadFile");
        QCOMPARE(call.args, (QVariantList { sent, QByteArray("/tmp/a.mp3"), true, 1, 320, QByteArray("extra") }));
    }

    void downloadRefusesASavePathTheBufferCannotHold()
    {
        const QString folder = QStringLiteral("/tmp/");
        // The folder has 5 characters, so 2154 letters follow and the path is 2159 bytes long.
        // With the terminating zero that makes 2160, the longest path accepted.
        const QString fits = folder + QString(2159 - folder.size(), QLatin1Char('a'));
        QVERIFY(engine()->downloadFile(QStringLiteral("https://a.example/f"), fits, QString(), false, 0, 0) >= 1);
        QCOMPARE(lastCall("downloadFile").args.at(1).toByteArray(), fits.toLocal8Bit());

        // 2160 bytes leave no room for the terminating zero; multi-byte characters count in bytes.
        const QString tooLong = folder + QString(2160 - folder.size(), QLatin1Char('a'));
        // This path has only 1083 characters, but in UTF-8 each é takes two bytes: 5 + 2 * 1078 =
        // 2161 bytes, which is over the limit. A check that counted characters would let it pass.
        const QString wide = folder + QString(1078, QChar(0x00e9));
        QCOMPARE(engine()->downloadFile(QStringLiteral("https://a.example/f"), tooLong, QString(), false, 0, 0), -1);
        QCOMPARE(engine()->downloadFile(QStringLiteral("https://a.example/f"), wide, QString(), false, 0, 0), -1);
        // The count is still 1 from the path that fitted: the two refusals answered -1 without
        // calling the engine.
        QCOMPARE(FakeEngine::callCount("downloadFile"), 1);
    }

    // Reuse applies to the quality value -2. While such a download runs, a second request for the
    // same URL gets the id of the first one and the engine is not called again.
    void reuseStartsOneDownloadPerUrlWhileItRuns()
    {
        const QString url = QStringLiteral("https://a.example/thumb.jpg&quillnet_quality=1");
        const int first = engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2);
        QCOMPARE(engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2), first);
        QCOMPARE(FakeEngine::callCount("downloadFile"), 1);
        // The -2 is not only a sign for the wrapper; it is also passed to the engine unchanged.
        QCOMPARE(lastCall("downloadFile").args.at(4).toInt(), -2);

        // Another quality value never reuses, and the uncut URL is the key.
        QVERIFY(engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, 0) != first);
        // Once the marker is cut, the engine would receive the same URL as for the first download.
        // The key is the URL before the cut, so this is a separate download with its own id.
        QVERIFY(engine()->downloadFile(QStringLiteral("https://a.example/thumb.jpg"), QStringLiteral("/tmp/t.png"),
                                       QString(), false, 0, -2)
                != first);

        // The entry goes when its task ends: done for the whole task, a failure, or a cancel.
        FakeEngine::fireDone(first, 0);
        settleFakeEngine();
        // Index 0 reported the end of one thread, not of the task, so the entry is still there and
        // the first id comes back.
        QCOMPARE(engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2), first);
        FakeEngine::fireDone(first, -1);
        settleFakeEngine();
        // Index -1 ended the whole task and removed the entry, so this request starts a new
        // download. The engine's counter only rises, hence the greater id.
        const int second = engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2);
        QVERIFY(second > first);
        FakeEngine::fireOperateState(second, 64);
        settleFakeEngine();
        const int third = engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2);
        QVERIFY(third > second);
        // No settling is needed after a cancel: the wrapper drops the entry within the call itself
        // and does not wait for a report, so the next request already starts anew.
        engine()->cancelDownload(third);
        QVERIFY(engine()->downloadFile(url, QStringLiteral("/tmp/t.png"), QString(), false, 0, -2) > third);
    }

    // A download the engine refuses with -1 must not be kept as running. Otherwise each later
    // request for that URL would be answered with -1. Here the second request reaches the engine
    // again, and the third reuses its id, which makes two calls in all.
    void reuseRetriesARefusedDownload()
    {
        const QString url = QStringLiteral("https://a.example/refused.jpg");
        FakeEngine::queueResult("downloadFile", -1);
        QCOMPARE(engine()->downloadFile(url, QStringLiteral("/tmp/r.png"), QString(), false, 0, -2), -1);
        const int id = engine()->downloadFile(url, QStringLiteral("/tmp/r.png"), QString(), false, 0, -2);
        QVERIFY(id >= 1);
        QCOMPARE(engine()->downloadFile(url, QStringLiteral("/tmp/r.png"), QString(), false, 0, -2), id);
        QCOMPARE(FakeEngine::callCount("downloadFile"), 2);
    }

    // Looking up the URL and entering the new id have to act as one step across threads. If two
    // threads could both find no entry, both would start a download and the call count would
    // exceed one.
    void reuseFromManyThreadsStartsOneDownload()
    {
        const QString url = QStringLiteral("https://a.example/shared.jpg");
        // Each thread writes to its own element through a reference, so the vector must not be
        // resized or copied until all threads have been joined.
        QVector<int> ids(16);
        std::vector<std::thread> threads;
        for (int &id : ids)
            threads.emplace_back([&id, url] {
                id = Grabhiveutil::instance()->downloadFile(url, QStringLiteral("/tmp/s.png"), QString(), false, 0, -2);
            });
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(FakeEngine::callCount("downloadFile"), 1);
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 1);
    }

    // ---- parses and searches: host rewrite, cookies, encodings ----

    void shortLinksReachTheEngineUnderTheMainHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("short link") << QStringLiteral("https://youtu.be/abc")
                                    << QByteArray("https://www.youtube.com/watch?v=abc");
        // The rewritten address already has a query, so the link's own ? turns into &. Only that
        // one changes: the ? behind the # belongs to the fragment and stays.
        QTest::newRow("short link with a query") << QStringLiteral("https://youtu.be/abc?t=5#x?y")
                                                 << QByteArray("https://www.youtube.com/watch?v=abc&t=5#x?y");
        QTest::newRow("main host") << QStringLiteral("https://www.youtube.com/watch?v=abc")
                                   << QByteArray("https://www.youtube.com/watch?v=abc");
        // The host decides, not the text: youtu.be inside another site's path is left alone.
        QTest::newRow("other site") << QStringLiteral("https://a.example/youtu.be/abc")
                                    << QByteArray("https://a.example/youtu.be/abc");
    }

    // Sends the same URL through four requests. The first three rewrite a short link before the
    // engine sees it, while requestFromRemoteWebServer() passes the URL as given. In parseUrl the
    // URL is the second argument of the export, hence index 1.
    void shortLinksReachTheEngineUnderTheMainHost()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, sent);
        engine()->parseUtubedlUrl(url, 0, 0);
        engine()->search(url, 1, false);
        engine()->parseUrl(2, url, 1080, QStringLiteral("vtt"), QStringLiteral("en"), QStringLiteral("/m"), false,
                           QStringLiteral("7"));
        engine()->requestFromRemoteWebServer(url);
        QCOMPARE(lastCall("parseUtubedlUrl").args.at(0).toByteArray(), sent);
        QCOMPARE(lastCall("search").args.at(0).toByteArray(), sent);
        QCOMPARE(lastCall("parseUrl").args.at(1).toByteArray(), sent);
        QCOMPARE(lastCall("requestFromRemoteWwebServer").args.at(0).toByteArray(), url.toUtf8());
    }

    // Two forms of the same cookies are checked. Parses receive tab-separated lines that start
    // with the domain, while searches and remote requests receive the plain "name=value;
    // name=value" text. Both go out as UTF-8, which the é in the value shows.
    void requestsCarryTheSitesSignInCookies()
    {
        const QString cookies = QStringLiteral("PREF=1; SID=s\u00e9cret");
        setBrowserCookies(QStringLiteral(".youtube.com"), cookies);
        // The fake answers the login-cookie question with true only for the pair set here.
        // cookiesForUrl() hands out cookies only after such an answer, so the plain text form
        // needs it.
        FakeEngine::setLoginCookie("youtube.com", "SID");

        // Parses carry the browser's cookies as lines that keep each cookie's scope: the engine sends each only where
        // its domain allows, wherever redirects lead.
        const QByteArray lines = QStringLiteral(".youtube.com\tTRUE\t/\tFALSE\t0\tPREF\t1\n"
                                                ".youtube.com\tTRUE\t/\tFALSE\t0\tSID\ts\u00e9cret\n")
                                     .toUtf8();
        engine()->parseUtubedlUrl(QStringLiteral("https://youtu.be/abc"), 0, 0);
        QCOMPARE(lastCall("parseUtubedlUrl").args.at(1).toByteArray(), lines);
        // The rewritten URL is the one whose cookies are asked for, and the search marker is no condition.
        engine()->search(QStringLiteral("https://youtu.be/abc"), 1, false);
        QCOMPARE(lastCall("search").args.at(1).toByteArray(), cookies.toUtf8());
        // The sub-domain gets the lines of the main domain too. The whole argument list is
        // compared, which also fixes the place of the cookies between the folder and the flag, and
        // shows that the text behind the # reaches the engine uncut.
        engine()->parseUrl(1, QStringLiteral("https://music.youtube.com/watch?v=1"), 320, QString(), QString(),
                           QStringLiteral("/m"), false, QStringLiteral("3#audiotrack:de"));
        QCOMPARE(lastCall("parseUrl").args,
                 (QVariantList { 1, QByteArray("https://music.youtube.com/watch?v=1"), 320, QByteArray(), QByteArray(),
                                 QByteArray("/m"), lines, false, QByteArray("3#audiotrack:de") }));
        // The URL carries a quality marker behind a quotation mark. The cookies must still be
        // found for it.
        engine()->requestFromRemoteWebServer(QStringLiteral("https://www.youtube.com/watch?v=2\"quality*1080p"));
        QCOMPARE(lastCall("requestFromRemoteWwebServer").args.at(1).toByteArray(), cookies.toUtf8());

        // A parse of a foreign site carries the same lines. They can go along because each line
        // names its domain and the engine decides by it; the plain text form has no such
        // information.
        engine()->parseUtubedlUrl(QStringLiteral("https://a.example/v"), 0, 0);
        QCOMPARE(lastCall("parseUtubedlUrl").args.at(1).toByteArray(), lines);
        // FakeEngine::reset() does not touch the browser's cookies, so they are emptied here to
        // keep them out of the requests of later tests.
        setBrowserCookies(QStringLiteral(".youtube.com"), QString());
    }

    void cookieTestAsksTheEngineForEachNamedCookie_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("cookieText");
        QTest::addColumn<QByteArray>("loginHost");
        QTest::addColumn<QByteArray>("loginName");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArrayList>("asked");
        const QString text = QStringLiteral("a=1; SID=2");
        QTest::newRow("second name matches")
            << QStringLiteral("https://www.example.com/watch") << text << QByteArray("example.com") << QByteArray("SID")
            << true << QByteArrayList { "example.com\na", "example.com\nSID" };
        QTest::newRow("no match") << QStringLiteral("https://www.example.com/watch") << text
                                  << QByteArray("example.com") << QByteArray("other") << false
                                  << QByteArrayList { "example.com\na", "example.com\nSID" };
        QTest::newRow("sub-domain asks with its own host")
            << QStringLiteral("https://m.example.com/") << QStringLiteral("SID=2") << QByteArray("m.example.com")
            << QByteArray("SID") << true << QByteArrayList { "m.example.com\nSID" };
        // A text without a scheme is accepted as a host name as well.
        QTest::newRow("bare domain") << QStringLiteral("example.com") << QStringLiteral("SID=2")
                                     << QByteArray("example.com") << QByteArray("SID") << true
                                     << QByteArrayList { "example.com\nSID" };
    }

    // Asks the cookie service directly, without a request to the engine. The service itself puts
    // one question to the engine for a cookie name, and the fake records it.
    void cookieTestAsksTheEngineForEachNamedCookie()
    {
        QFETCH(QString, url);
        QFETCH(QString, cookieText);
        QFETCH(QByteArray, loginHost);
        QFETCH(QByteArray, loginName);
        QFETCH(bool, signedIn);
        QFETCH(QByteArrayList, asked);
        setBrowserCookies(QStringLiteral(".example.com"), cookieText);
        FakeEngine::setLoginCookie(loginHost, loginName);
        // The start value shows whether the output argument was written: without a matching login
        // cookie the method returns false and must leave the caller's text as it was.
        QString cookies = QStringLiteral("untouched");
        QCOMPARE(CefCookiesManage::instance()->cookiesForUrl(url, cookies), signedIn);
        QCOMPARE(cookies, signedIn ? cookieText : QStringLiteral("untouched"));
        QByteArrayList questions;
        for (const FakeCall &call : FakeEngine::calls("isLoginCookiesTagMatched"))
            questions << call.args.at(0).toByteArray() + '\n' + call.args.at(1).toByteArray();
        QCOMPARE(questions, asked);
    }

    // ---- parse replies ----

    void parseRepliesAreDeliveredOnceWithTheirContext()
    {
        // The values 3 and 9 stay in the wrapper and are not sent to the engine. They are stored
        // under the returned id and come back as the last two arguments of the signal.
        const int id = engine()->parseUtubedlUrl(QStringLiteral("https://a.example/v"), 3, 9);
        FakeEngine::fireParseReply(id, 200, "{\"r\":\"\xc3\xa9\"}");
        // The first reply used up the entry for this id, so a second one finds nothing and is
        // dropped.
        FakeEngine::fireParseReply(id, 200, "again");
        // parseUrl records nothing: its id is unknown to the parse table.
        const int unrecorded = engine()->parseUrl(2, QStringLiteral("https://a.example/w"), 720, QString(), QString(),
                                                  QStringLiteral("/m"), false, QStringLiteral("1"));
        FakeEngine::fireParseReply(unrecorded, 200, "{}");
        settleFakeEngine();
        const QList<WrapperEvents::Event> replies = m_events->of("sParseUtubedlUrl");
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().args, (QVariantList { id, 200, QStringLiteral("{\"r\":\"\u00e9\"}"), 3, 9 }));
    }

    // With beforeReturn the reply runs on the report thread before the wrapper knows the id or has
    // stored the context for it. Such a reply must wait for its entry; treating the id as unknown
    // would lose it.
    void aReplyThatOvertakesItsRequestIsKept()
    {
        FakeEngine::scriptReply("parseUtubedlUrl", 200, "parsed", true);
        const int parseId = engine()->parseUtubedlUrl(QStringLiteral("https://a.example/fast"), 4, 2);
        FakeEngine::scriptReply("search", 200, "found", true);
        // search() returns an id of the wrapper's own, not the engine's. The early reply comes in
        // under the engine's id and still has to be delivered under this one.
        const int searchIndxId = engine()->search(QStringLiteral("https://a.example/q"), 5, true);
        settleFakeEngine();
        QCOMPARE(m_events->count("sParseUtubedlUrl"), 1);
        QCOMPARE(m_events->of("sParseUtubedlUrl").first().args,
                 (QVariantList { parseId, 200, QStringLiteral("parsed"), 4, 2 }));
        QCOMPARE(m_events->count("sSearchResult"), 1);
        QCOMPARE(m_events->of("sSearchResult").first().args.at(0).toInt(), searchIndxId);
    }

    void concurrentRequestsGetExactlyTheirOwnReply()
    {
        constexpr int threadCount = 4;
        constexpr int perThread = 100;
        // Each reply is fired as its request is made and races with the recording.
        QVector<QVector<int>> ids(threadCount, QVector<int>(perThread));
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&ids, t] {
                for (int i = 0; i < perThread; ++i) {
                    // The scripts are looked up by export name, so one thread may use up the
                    // script of another. That does no harm, as all are alike and each thread adds
                    // one before its own call.
                    FakeEngine::scriptReply("parseUtubedlUrl", 200, "r", false);
                    // The context is the place where the id is stored: t and i lead from the
                    // delivered reply back to ids[t][i].
                    ids[t][i] = Grabhiveutil::instance()->parseUtubedlUrl(
                        QStringLiteral("https://a.example/%1/%2").arg(t).arg(i), t, i);
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        settleFakeEngine();
        const QList<WrapperEvents::Event> replies = m_events->of("sParseUtubedlUrl");
        // 4 threads with 100 requests each must give 400 replies. A smaller number means a reply
        // was lost between its arrival and the recording of its request.
        QCOMPARE(replies.size(), threadCount * perThread);
        QSet<int> delivered;
        for (const WrapperEvents::Event &reply : replies) {
            const int id = reply.args.at(0).toInt();
            QVERIFY(!delivered.contains(id));
            delivered.insert(id);
            // A mix-up of two requests would deliver an id together with the context of another,
            // and the id stored at that place would differ.
            QCOMPARE(ids.at(reply.args.at(3).toInt()).at(reply.args.at(4).toInt()), id);
        }
    }

    // ---- standby URLs ----

    void successfulParsesKeepStandbyUrlsPerQuality()
    {
        const QString url = QStringLiteral("https://a.example/standby");
        const int first = engine()->parseUtubedlUrl(url, 0, 0);
        // Three formats come with standby addresses, two of them with nearly the same note.
        // "1080p" and "1080p60" must not be merged into one record.
        FakeEngine::fireParseReply(
            first, 200,
            parseReply("0000",
                       "{\"formatNote\":\"1080p\",\"standby_items\":[{\"url\":\"u1\"},{\"url\":\"u2\"}]},"
                       "{\"formatNote\":\"720p\",\"standby_items\":[{\"url\":\"u3\"}]},"
                       "{\"formatNote\":\"1080p60\",\"standby_items\":[{\"url\":\"u4\"}]}"));
        settleFakeEngine();
        // The addresses of one quality are joined with a semicolon, in the order of the reply.
        QCOMPARE(engine()->standbyUrls(url, 64, 1080), QStringLiteral("u1;u2"));
        QCOMPARE(engine()->standbyUrls(url, 64, 720), QStringLiteral("u3"));
        // The note "1080p60" is not filed under 1080: its address u4 is found under quality 0.
        QCOMPARE(engine()->standbyUrls(url, 64, 0), QStringLiteral("u4"));
        // The record exists, but with 32 in place of 64 the answer is empty, as it is for a URL
        // that was not parsed.
        QCOMPARE(engine()->standbyUrls(url, 32, 1080), QString());
        QCOMPARE(engine()->standbyUrls(QStringLiteral("https://a.example/other"), 64, 1080), QString());

        // A failed parse is still delivered but leaves the record alone; a success without standby items
        // replaces it.
        const int failed = engine()->parseUtubedlUrl(url, 0, 0);
        // The HTTP code is 200 here too. Success is judged by the error field in the body, where
        // "0000" stands for it; "10003" leaves the stored addresses u1 and u2 in place.
        FakeEngine::fireParseReply(failed, 200, parseReply("10003", "{\"formatNote\":\"1080p\"}"));
        settleFakeEngine();
        QCOMPARE(m_events->count("sParseUtubedlUrl"), 2);
        QCOMPARE(engine()->standbyUrls(url, 64, 1080), QStringLiteral("u1;u2"));
        // This reply succeeds without standby items. The old addresses must go, because they
        // belong to an earlier parse result.
        const int plain = engine()->parseUtubedlUrl(url, 0, 0);
        FakeEngine::fireParseReply(plain, 200, parseReply("0000", "{\"formatNote\":\"1080p\"}"));
        settleFakeEngine();
        QCOMPARE(engine()->standbyUrls(url, 64, 1080), QString());
    }

    // ---- searches ----

    void searchIdsAndDatetimesComeFromTheWrappersCounters()
    {
        // Search ids count up by one from call to call, whatever the site type or the flag. The
        // flag decides about the datetime: with true the search takes the next number of a second
        // counter, with false it is 0.
        const int a = engine()->search(QStringLiteral("https://a.example/1"), 1, false);
        const int b = engine()->search(QStringLiteral("https://a.example/2"), 4, true);
        const int c = engine()->search(QStringLiteral("https://a.example/3&PellmarkSearch=1"), 1000, true);
        const int d = engine()->search(QStringLiteral("https://a.example/4"), 2, false);
        QCOMPARE(b, a + 1);
        QCOMPARE(c, a + 2);
        QCOMPARE(d, a + 3);
        const QList<FakeCall> calls = FakeEngine::calls("search");
        QCOMPARE(calls.size(), 4);
        // Replies in another order than the requests; each carries its own ids and site type.
        const int firstEngineId = FakeEngine::peekNextId() - 4;
        // The replies come for d, b, a and c. Each text is the index of its request, so a reply
        // matched by order of arrival instead of by id would show at once.
        for (int i : { 3, 1, 0, 2 })
            FakeEngine::fireSearchReply(firstEngineId + i, 200, QByteArray::number(i));
        settleFakeEngine();
        const QList<WrapperEvents::Event> replies = m_events->of("sSearchResult");
        QCOMPARE(replies.size(), 4);
        QCOMPARE(replies.at(0).args, (QVariantList { d, 0, 2, 200, QStringLiteral("3") }));
        // The counter goes on between tests, so its value cannot be written down here. It is read
        // from the reply to b, and c must then carry the next number.
        const int datetime = replies.at(1).args.at(1).toInt();
        QCOMPARE(replies.at(1).args, (QVariantList { b, datetime, 4, 200, QStringLiteral("1") }));
        QCOMPARE(replies.at(2).args, (QVariantList { a, 0, 1, 200, QStringLiteral("0") }));
        QCOMPARE(replies.at(3).args, (QVariantList { c, datetime + 1, 1000, 200, QStringLiteral("2") }));

        // Each reply is emitted once.
        FakeEngine::fireSearchReply(firstEngineId, 200, "late");
        settleFakeEngine();
        QCOMPARE(m_events->count("sSearchResult"), 4);
    }

    // Clearing removes the stored requests but stops nothing in the engine. A reply may still come
    // in afterwards, and without its entry it must not reach the receivers.
    void clearedSearchesDropTheirReplies()
    {
        engine()->search(QStringLiteral("https://a.example/cleared"), 1, false);
        const int engineId = FakeEngine::peekNextId() - 1;
        engine()->clearPendingSearches();
        FakeEngine::fireSearchReply(engineId, 200, "dropped");
        settleFakeEngine();
        QCOMPARE(m_events->count("sSearchResult"), 0);
    }

    // ---- report shaping and delivery ----

    void beginReportsSplitTheLiveFlag_data()
    {
        // A code above 10000 carries the live flag: 10403 is taken apart into 403 and true.
        // Exactly 10000 would leave the code 0, so it passes unchanged and is not live.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<bool>("live");
        QTest::newRow("200") << 200 << 200 << false;
        QTest::newRow("404") << 404 << 404 << false;
        QTest::newRow("10000 is no live code") << 10000 << 10000 << false;
        QTest::newRow("live 200") << 10200 << 200 << true;
        QTest::newRow("live 403") << 10403 << 403 << true;
    }

    void beginReportsSplitTheLiveFlag()
    {
        QFETCH(int, code);
        QFETCH(int, httpCode);
        QFETCH(bool, live);
        // The id 77 does not come from any request. Begin reports are passed on without looking up
        // an entry.
        FakeEngine::fireBegin(77, code, 1234);
        settleFakeEngine();
        QCOMPARE(m_events->of("sDownloadBegin").first().args, (QVariantList { 77, httpCode, qlonglong(1234), live }));
    }

    // Threads above 0 are shown as one bit: index 3 gives 1 << 3 = 8, and 33 gives 1 << 1 = 2, as
    // the shift starts over at 32. Both -1 and 0 give 0, so receivers need the index, which is
    // passed beside the bits, to tell the whole task from the first thread.
    void progressReportsCarryAThreadBit_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("threadbits");
        QTest::newRow("whole task") << -1 << 0;
        QTest::newRow("thread 0") << 0 << 0;
        QTest::newRow("thread 3") << 3 << 8;
        QTest::newRow("thread 33") << 33 << 2;
    }

    void progressReportsCarryAThreadBit()
    {
        QFETCH(int, index);
        QFETCH(int, threadbits);
        // The sizes exceed 32 bits on purpose: a narrower type anywhere on the way would change
        // 5000000000 and 4000000000.
        FakeEngine::fireDownloading(78, index, 5000000000LL, 1000, 4000000000LL, 99);
        settleFakeEngine();
        QCOMPARE(m_events->of("sDownloading").first().args,
                 (QVariantList { 78, threadbits, index, qlonglong(5000000000LL), qlonglong(1000),
                                 qlonglong(4000000000LL), 99 }));
    }

    void reportsArriveQueuedOnTheReceiversThreadInTheEnginesOrder()
    {
        // These are filled on the report thread by the direct connection below, hence the mutex.
        // They are declared before the object that owns the connection, so that it is destroyed,
        // and the lambda disconnected, before they are.
        QList<Qt::HANDLE> emitters;
        QMutex emittersMutex;
        QObject direct;
        connect(
            engine(), &Grabhiveutil::sDownloadDone, &direct,
            [&](int, int) {
                QMutexLocker lock(&emittersMutex);
                emitters << QThread::currentThreadId();
            },
            Qt::DirectConnection);

        // The receiver is busy in a slot while the reports come: they wait for its event loop.
        bool inSlot = false;
        bool overlapped = false;
        QObject receiver;
        // waitIdle() makes sure that all reports fired below have run on the report thread while
        // this slot is still active. If one were delivered outside the event loop, the second
        // lambda would see inSlot set.
        connect(engine(), &Grabhiveutil::sDownloadBegin, &receiver, [&] {
            inSlot = true;
            FakeEngine::waitIdle();
            QThread::msleep(20);
            inSlot = false;
        });
        connect(engine(), &Grabhiveutil::sDownloading, &receiver, [&] { overlapped = overlapped || inSlot; });

        const int id = 4242;
        FakeEngine::fireBegin(id, 200, 300);
        // Three progress reports with 100, 200 and 300 bytes: they must all arrive, none merged
        // with another, and the last one must be the final count.
        for (int i = 1; i <= 3; ++i)
            FakeEngine::fireDownloading(id, -1, 300, 300, i * 100, 10);
        FakeEngine::fireConvertProgress(id, 2, 50);
        FakeEngine::fireDone(id, -1);
        FakeEngine::fireOperateState(id, 64);
        FakeEngine::fireAssociate(5, "[\"a\"]");
        FakeEngine::fireSitesLogin("[]");
        settleFakeEngine();

        QByteArrayList names;
        for (const WrapperEvents::Event &event : m_events->all()) {
            names << event.name;
            // The recorder lives on the test's thread, so its slots must run there although the
            // signals are emitted elsewhere.
            QCOMPARE(event.thread, QThread::currentThreadId());
        }
        QCOMPARE(names,
                 (QByteArrayList { "sDownloadBegin", "sDownloading", "sDownloading", "sDownloading", "sConvertProgress",
                                   "sDownloadDone", "sDownloadOperateState", "sAssociate", "sSitesLoginUrlInfo" }));
        QCOMPARE(m_events->of("sDownloading").last().args.at(5).toLongLong(), 300);
        QVERIFY(!overlapped);
        // The direct connection shows the other side: exactly one done signal, emitted on the
        // engine's report thread itself.
        QCOMPARE(emitters, QList<Qt::HANDLE> { FakeEngine::reportThread() });
    }

    // None of these ids was requested, and all the reports are delivered. Unlike parse and search
    // replies, they go through without a stored request; only the bytes are turned into text.
    void otherReportsPassUnchanged()
    {
        FakeEngine::fireRequestReply(90, 200, "{\"param\":\"1\"}");
        FakeEngine::fireAssociateHistory(91, "[\"h\"]");
        FakeEngine::firePerformRemote(92, 500, "body");
        FakeEngine::fireLyrics(93, "/m/a.lrc");
        FakeEngine::fireVideoToMp3(94, "/m/a.mp3");
        settleFakeEngine();
        QCOMPARE(m_events->of("sRequestFromRemoteWwebServer").first().args,
                 (QVariantList { 90, 200, QStringLiteral("{\"param\":\"1\"}") }));
        QCOMPARE(m_events->of("sAssociateHistory").first().args, (QVariantList { 91, QStringLiteral("[\"h\"]") }));
        QCOMPARE(m_events->of("sPerformRemoteUrl").first().args, (QVariantList { 92, 500, QStringLiteral("body") }));
        QCOMPARE(m_events->of("sConvertSubtitleToLyric").first().args,
                 (QVariantList { 93, QStringLiteral("/m/a.lrc") }));
        QCOMPARE(m_events->of("sConvertVideoToMp3").first().args, (QVariantList { 94, QStringLiteral("/m/a.mp3") }));
    }

    void signInPagesReachTheCookieService()
    {
        // Only arrays of two texts count. ["x"] is too short, "y" is no array and [1,2] holds
        // numbers, so these three are skipped without ending the reading. The second "youtube"
        // entry replaces the first.
        FakeEngine::fireSitesLogin(
            "[[\"youtube\",\"https://accounts.example/login\"],[\"x\"],\"y\",[1,2],"
            "[\"youtube\",\"https://accounts.example/new\"],[\"tiktok\",\"https://t.example\"]]");
        settleFakeEngine();
        QCOMPARE(
            CefCookiesManage::instance()->siteLoginUrls(),
            (QMap<QString, QString> { { QStringLiteral("youtube"), QStringLiteral("https://accounts.example/new") },
                                      { QStringLiteral("tiktok"), QStringLiteral("https://t.example") } }));
    }

    // ---- sign-in re-operations ----

    void aReSearchAnswersUnderTheOldSearchId()
    {
        // Two ids are in play: the wrapper's search id, which the receiver knows, and the engine's
        // id, under which the fake must fire the reply.
        const int searchIndxId = engine()->search(QStringLiteral("https://a.example/needs-login"), 4, false);
        const int first = FakeEngine::peekNextId() - 1;
        FakeEngine::fireSearchReply(first, 200, "sign in");
        settleFakeEngine();

        // The signal stands in for a completed sign-in. For a search the text holds search id,
        // datetime and site type, so that the new request can take on the identity of the old one.
        // The slot runs within the emit, as the next check already finds the call.
        emit CefCookiesManage::instance()->toGrabHiveOpearate(QStringLiteral("https://youtu.be/x"),
                                                              QStringLiteral("SID=1"), CefCookiesManage::OpSearch,
                                                              QStringLiteral("%1;0;4").arg(searchIndxId), -1);
        // No host rewrite for the re-search; its reply arrives under the old ids, a late first reply does not.
        QCOMPARE(lastCall("search").args, (QVariantList { QByteArray("https://youtu.be/x"), QByteArray("SID=1") }));
        const int second = FakeEngine::peekNextId() - 1;
        FakeEngine::fireSearchReply(first, 200, "late");
        FakeEngine::fireSearchReply(second, 200, "results");
        settleFakeEngine();
        const QList<WrapperEvents::Event> replies = m_events->of("sSearchResult");
        QCOMPARE(replies.size(), 2);
        QCOMPARE(replies.at(0).args, (QVariantList { searchIndxId, 0, 4, 200, QStringLiteral("sign in") }));
        QCOMPARE(replies.at(1).args, (QVariantList { searchIndxId, 0, 4, 200, QStringLiteral("results") }));
    }

    // Both requests belong to search id 7, and the first has no answer yet. The second one must
    // remove its entry; otherwise the receiver would get two results for one search, the outdated
    // one first. The datetime 3 shows that the surviving reply is that of the second request.
    void aReSearchSupersedesAnUnansweredSearch()
    {
        emit CefCookiesManage::instance()->toGrabHiveOpearate(QStringLiteral("https://a.example/s"), QString(),
                                                              CefCookiesManage::OpSearch, QStringLiteral("7;0;4"), -1);
        const int first = FakeEngine::peekNextId() - 1;
        emit CefCookiesManage::instance()->toGrabHiveOpearate(QStringLiteral("https://a.example/s"), QString(),
                                                              CefCookiesManage::OpSearch, QStringLiteral("7;3;4"), -1);
        const int second = FakeEngine::peekNextId() - 1;
        FakeEngine::fireSearchReply(first, 200, "superseded");
        FakeEngine::fireSearchReply(second, 200, "current");
        settleFakeEngine();
        QCOMPARE(m_events->of("sSearchResult").size(), 1);
        QCOMPARE(m_events->of("sSearchResult").first().args,
                 (QVariantList { 7, 3, 4, 200, QStringLiteral("current") }));
    }

    // A parse is known to its receiver by the engine's id, and a repeated parse gets a new one.
    // The signal sResetParseCallbackIdChange therefore reports the new id and the old one, here
    // 41, while the text "2;5" restores the two context values of the reply.
    void reParsesFollowTheirRequesterToTheNewId()
    {
        emit CefCookiesManage::instance()->toGrabHiveOpearate(
            QStringLiteral("https://a.example/p"), QStringLiteral("c=1"), CefCookiesManage::OpParseBrowsePage,
            QStringLiteral("2;5"), 41);
        // The cookies of a repeated request are those given by the signal, passed on as they are.
        // They are not looked up again.
        QCOMPARE(lastCall("parseUtubedlUrl").args,
                 (QVariantList { QByteArray("https://a.example/p"), QByteArray("c=1") }));
        const int id = FakeEngine::peekNextId() - 1;
        FakeEngine::fireParseReply(id, 200, "ok");
        settleFakeEngine();
        QCOMPARE(m_events->of("sResetParseCallbackIdChange").first().args, (QVariantList { id, 41 }));
        QCOMPARE(m_events->of("sParseUtubedlUrl").first().args, (QVariantList { id, 200, QStringLiteral("ok"), 2, 5 }));
    }

    // The last argument of the signal names the parse being repeated. As that one is still open,
    // its entry must go, so that only the reply under the new id is delivered.
    void aReParseSupersedesTheUnansweredParse()
    {
        const int old = engine()->parseUtubedlUrl(QStringLiteral("https://a.example/p"), 2, 5);
        emit CefCookiesManage::instance()->toGrabHiveOpearate(
            QStringLiteral("https://a.example/p"), QString(), CefCookiesManage::OpParseBrowsePage, QStringLiteral("2;5"),
            old);
        const int id = FakeEngine::peekNextId() - 1;
        FakeEngine::fireParseReply(old, 200, "superseded");
        FakeEngine::fireParseReply(id, 200, "current");
        settleFakeEngine();
        QCOMPARE(m_events->count("sParseUtubedlUrl"), 1);
        QCOMPARE(m_events->of("sParseUtubedlUrl").first().args,
                 (QVariantList { id, 200, QStringLiteral("current"), 2, 5 }));
    }

    void reParseOfAPastedLinkIsSentUnrecorded()
    {
        // The text has seven items, which become the arguments of parseUrl in the same order. The
        // cookies are put in before the sixth, and that item turns from 1 into true. The last item
        // keeps its # part.
        emit CefCookiesManage::instance()->toGrabHiveOpearate(
            QStringLiteral("https://a.example/l"), QStringLiteral("c=2"), CefCookiesManage::OpParseUrl,
            QStringLiteral("2;1080;vtt;en;/media/v;1;42#audiotrack:de"), -1);
        QCOMPARE(lastCall("parseUrl").args,
                 (QVariantList { 2, QByteArray("https://a.example/l"), 1080, QByteArray("vtt"), QByteArray("en"),
                                 QByteArray("/media/v"), QByteArray("c=2"), true, QByteArray("42#audiotrack:de") }));
        FakeEngine::fireParseReply(FakeEngine::peekNextId() - 1, 200, "not for the parse table");
        settleFakeEngine();
        // No event at all also means no sResetParseCallbackIdChange: with -1 there is no earlier
        // parse whose receiver would have to learn a new id.
        QCOMPARE(m_events->all().size(), 0);
    }

    void reParseOfADownloadItemAsksTheDownloadManager_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<int>("fileId");
        QTest::newRow("file id") << QStringLiteral("12") << 12;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0;
    }

    // Nothing is sent to the engine for a download item. The wrapper only emits two signals, first
    // the one with the file id and then the one for all items. A text that is no number gives the
    // id 0.
    void reParseOfADownloadItemAsksTheDownloadManager()
    {
        QFETCH(QString, param);
        QFETCH(int, fileId);
        emit CefCookiesManage::instance()->toGrabHiveOpearate(QStringLiteral("https://a.example/i"), QString(),
                                                              CefCookiesManage::OpReparseItem, param, -1);
        // These signals do not pass through the report thread, so it is enough to deliver the
        // events already posted to this one.
        QCoreApplication::sendPostedEvents();
        QByteArrayList names;
        for (const WrapperEvents::Event &event : m_events->all())
            names << event.name;
        QCOMPARE(names, (QByteArrayList { "sReparseDownloadItem", "sReparseAllItems" }));
        QCOMPARE(m_events->of("sReparseDownloadItem").first().args.first().toInt(), fileId);
        QCOMPARE(FakeEngine::calls().size(), 0);
    }

    // The number of items is checked before anything is done: a search needs three, a browse-page
    // parse two and a pasted link seven.
    void reOperationsWithTheWrongItemsDoNothing_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("param");
        QTest::newRow("search with two items") << int(CefCookiesManage::OpSearch) << QStringLiteral("1;2");
        QTest::newRow("browse-page parse with one item")
            << int(CefCookiesManage::OpParseBrowsePage) << QStringLiteral("2");
        QTest::newRow("result-row parse, empty text") << int(CefCookiesManage::OpParseResult) << QString();
        QTest::newRow("pasted link with six items")
            << int(CefCookiesManage::OpParseUrl) << QStringLiteral("1;2;3;4;5;6");
        QTest::newRow("nothing waits") << int(CefCookiesManage::OpNone) << QString();
        // The text would suit a browse-page parse. It is the operation that is refused: 9 has two
        // bits set and matches no single operation.
        QTest::newRow("two bits") << 9 << QStringLiteral("2;5");
    }

    void reOperationsWithTheWrongItemsDoNothing()
    {
        QFETCH(int, op);
        QFETCH(QString, param);
        emit CefCookiesManage::instance()->toGrabHiveOpearate(QStringLiteral("https://a.example/n"), QString(),
                                                              CefCookiesManage::GrabhiveOperate(op), param, 3);
        settleFakeEngine();
        QCOMPARE(FakeEngine::calls().size(), 0);
        // The requester id 3 is given, yet no change of id may be announced, because no new
        // request was made.
        QCOMPARE(m_events->all().size(), 0);
    }

    // Follows the whole path: a search waits for a sign-in, the login page finishes loading, the
    // cookies are found, and the search is repeated under its old id.
    void aSignInHandsTheWaitingSearchOverTwoSecondsLater()
    {
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy login(cookies, &CefCookiesManage::toWebLogin);
        QSignalSpy pages(cookies, &CefCookiesManage::toPage);
        const int searchIndxId = engine()->search(QStringLiteral("https://www.youtube.com/results?q=x"), 1, false);
        cookies->requestSiteLogin(QStringLiteral("https://accounts.google.com/signin"),
                                  QStringLiteral("https://www.youtube.com/results?q=x"),
                                  QStringLiteral("%1;0;1").arg(searchIndxId), CefCookiesManage::OpSearch, -1);
        QCOMPARE(login.size(), 1);

        // The cookies appear only after the login was requested, as in a real sign-in. They must
        // be in place before onDownloadComplete(), which starts the step that leads to the second
        // search.
        setBrowserCookies(QStringLiteral(".youtube.com"), QStringLiteral("SAPISID=9"));
        FakeEngine::setLoginCookie("youtube.com", "SAPISID");
        QElapsedTimer clock;
        clock.start();
        cookies->onDownloadComplete(QStringLiteral("https://accounts.google.com/done"));
        QTRY_COMPARE_WITH_TIMEOUT(FakeEngine::callCount("search"), 2, 5000);
        // The lower bound is 100 ms short of two seconds to allow for inexact timers. The clock
        // starts before the triggering call, so the measured time cannot come out too short.
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(lastCall("search").args,
                 (QVariantList { QByteArray("https://www.youtube.com/results?q=x"), QByteArray("SAPISID=9") }));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first().toInt(), 2);

        FakeEngine::fireSearchReply(FakeEngine::peekNextId() - 1, 200, "after sign-in");
        settleFakeEngine();
        QCOMPARE(m_events->of("sSearchResult").first().args.first().toInt(), searchIndxId);
        setBrowserCookies(QStringLiteral(".youtube.com"), QString());
    }

    // ---- other requests ----

    void smallRequestsUseTheirExports()
    {
        // Empty metadata is refused by the wrapper itself: the result is false and the engine is
        // not called.
        QVERIFY(!engine()->setMediaMetadatas(QStringLiteral("/m/a.mp3"), QString()));
        QCOMPARE(FakeEngine::callCount("setMediaMetadatas"), 0);
        QVERIFY(engine()->setMediaMetadatas(QStringLiteral("/m/a.mp3"), QStringLiteral("{\"title\":\"t\"}")));
        engine()->convertVideoToMp3(QStringLiteral("/m/v.mp4"), 1, 2);
        // The two numbers are swapped around the path: the wrapper is given path, 1, 2 and the
        // export receives 2, path, 1.
        QCOMPARE(lastCall("convertVideoToMp3").args, (QVariantList { 2, QByteArray("/m/v.mp4"), 1 }));
        QCOMPARE(engine()->rsaEncrypt(QStringLiteral("t")), QStringLiteral("encrypted"));
        // The fake answers with 4096 characters. They must all come back, so the wrapper may not
        // cut a long result.
        QCOMPARE(engine()->rsaDecrypt(QStringLiteral("t")), QString(4096, QLatin1Char('x')));
        FakeEngine::queueResult("getMediaDuration", 215);
        QCOMPARE(engine()->getMediaDuration(QStringLiteral("/m/a.mp3")), 215);
        FakeEngine::setUrlAnswer("isSearchlistUrl", "https://a.example/list");
        QVERIFY(engine()->isSearchlistUrl(QStringLiteral("https://a.example/list")));
        // The answer was set for isSearchlistUrl only. The same URL must give false here, which
        // shows that the two questions reach different exports.
        QVERIFY(!engine()->isSearchMixedUrl(QStringLiteral("https://a.example/list")));
        FakeEngine::setUrlAnswer("isUrlInSupportedSites", "https://a.example/x");
        QVERIFY(engine()->isUrlInSupportedSites(QStringLiteral("https://a.example/x")));
        engine()->checkUpdateYoutubeDl(QStringLiteral("/data/\"/program/python3.zip"));
        engine()->setProxyServer(QStringLiteral("socks5h://127.0.0.1:1080"), QStringLiteral("u:p"));
        engine()->setDownloadTask(3);
        engine()->clearBatchParse();
        engine()->saveAssociateHistory(QStringLiteral("k"));
        engine()->eraseAssociateHistory(QStringLiteral("k"));
        // The -1 of the engine is handed back to the caller as it is.
        FakeEngine::queueResult("stopDownload", -1);
        QCOMPARE(engine()->stopDownload(5), -1);
        engine()->terminationAll();
        QByteArrayList names;
        for (const FakeCall &call : FakeEngine::calls())
            names << call.name;
        QVERIFY(names.contains("checkUpdateYoutbueDl"));
        QCOMPARE(lastCall("setProxyServer").args,
                 (QVariantList { QByteArray("socks5h://127.0.0.1:1080"), QByteArray("u:p") }));
        QCOMPARE(lastCall("setDownloadTask").args, QVariantList { 3 });
        for (const char *name :
             { "clearBatchParse", "saveAssociateHistory", "eraseAssociateHistory", "terminationAll" })
            QCOMPARE(FakeEngine::callCount(name), 1);
    }

    // ---- Qt-side HTTP ----

    void httpRequestsReportTheirOwnIdsAndCodes()
    {
        // The expected ids 1 to 4 require that no test before this one calls httpRequest(), since
        // its counter starts at 1 and is not reset. Tests run in the order of their declaration,
        // so new tests with HTTP requests belong after this one.
        TestHttpServer server;
        QVERIFY(server.isListening());
        server.route("/created", TestHttpServer::Response::json("{\"ok\":1}", 201));
        server.route("/missing", TestHttpServer::Response::json("{\"error\":1}", 404));
        server.route("/moved", TestHttpServer::Response::text("", 302).withHeader("Location", "/final"));
        server.route("/final", TestHttpServer::Response::json("{\"final\":1}"));
        // The length is given because the body contains a zero byte. The reported text ends there:
        // of "ab", zero, "cd" only "ab" arrives.
        server.route("/nul", TestHttpServer::Response::text(QByteArray("ab\0cd", 5)));

        QCOMPARE(engine()->httpRequest(server.baseUrl() + QStringLiteral("/created"),
                                       QStringLiteral("{\"a\":\"\u00e9\"}"), true),
                 1);
        // This request takes an id from the engine's counter. The next HTTP request still gets 2,
        // so the two counters are independent.
        engine()->parseUtubedlUrl(QStringLiteral("https://a.example/between"), 0, 0);
        QCOMPARE(engine()->httpRequest(server.baseUrl() + QStringLiteral("/missing"), QStringLiteral("unused"), false),
                 2);
        QCOMPARE(engine()->httpRequest(server.baseUrl() + QStringLiteral("/moved"), QString(), false), 3);
        QCOMPARE(engine()->httpRequest(server.baseUrl() + QStringLiteral("/nul"), QString(), false), 4);
        QTRY_COMPARE(m_events->count("sPerformRemoteUrl"), 4);

        // The four requests run side by side and may finish in any order, so the replies are
        // looked up by id.
        QMap<int, QVariantList> replies;
        for (const WrapperEvents::Event &event : m_events->of("sPerformRemoteUrl"))
            replies.insert(event.args.first().toInt(), event.args);
        // The server answered 201, but the wrapper reports 200. Receivers that compare with 200
        // thus see a success, while an error such as 404 keeps its code.
        QCOMPARE(replies.value(1), (QVariantList { 1, 200, QStringLiteral("{\"ok\":1}") }));
        QCOMPARE(replies.value(2), (QVariantList { 2, 404, QStringLiteral("{\"error\":1}") }));
        QCOMPARE(replies.value(3), (QVariantList { 3, 200, QStringLiteral("{\"final\":1}") }));
        QCOMPARE(replies.value(4), (QVariantList { 4, 200, QStringLiteral("ab") }));

        const TestHttpServer::Request post = server.requests("/created").first();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.header("content-type"), QByteArray("application/json"));
        QCOMPARE(post.body, QString(QStringLiteral("{\"a\":\"\u00e9\"}")).toUtf8());
        // With false as the last argument the request is a GET, and the text "unused" is not sent.
        const TestHttpServer::Request get = server.requests("/missing").first();
        QCOMPARE(get.method, QByteArray("GET"));
        QVERIFY(get.body.isEmpty());
    }

    // Requests to the maker's services follow a redirect only to a safe address: never to plain http elsewhere.
    void httpRequestsFollowOnlySafeRedirects()
    {
        TestHttpServer server;
        QVERIFY(server.isListening());
        // The target is on the same test server, reached as localhost over plain http. If the
        // redirect were followed, the request would show up in the hit count below.
        server.route("/away", TestHttpServer::Response::text("", 302).withHeader(
                                  "Location", QStringLiteral("http://localhost:%1/elsewhere").arg(server.port()).toUtf8()));
        server.route("/elsewhere", TestHttpServer::Response::json("{\"hostile\":1}"));
        const int id = engine()->httpRequest(server.baseUrl() + QStringLiteral("/away"), QString(), false);
        QTRY_COMPARE(m_events->count("sPerformRemoteUrl"), 1);
        const QVariantList reply = m_events->of("sPerformRemoteUrl").first().args;
        QCOMPARE(reply.at(0).toInt(), id);
        // The request still reports once under its own id, so its receiver is not left waiting,
        // but the report must not look like a success.
        QVERIFY(reply.at(1).toInt() != 200);
        QVERIFY(!reply.at(2).toString().contains(QLatin1String("hostile")));
        QCOMPARE(server.hitCount("/elsewhere"), 0);
    }

    // A timeout and a refused connection both report the code 0, as neither has an HTTP status.
    void httpRequestsThatFailWithoutAnAnswerReportZero()
    {
        TestHttpServer server;
        TestHttpServer::Response stall;
        stall.stall = true;
        server.route("/stall", stall);
        // The timeout applies to the whole wrapper. It is set to 300 ms to keep the stalled
        // requests short and put back to 30000 at the end, after all of them have reported.
        Grabhiveutil::setHttpTimeout(300);
        const int timedOut = engine()->httpRequest(server.baseUrl() + QStringLiteral("/stall"), QString(), true);
        const int refused = engine()->httpRequest(QStringLiteral("http://127.0.0.1:1/none"), QString(), false);
        // From another thread the request is still made on the wrapper's thread.
        const int fromWorker = QtConcurrent::run([&server] {
                                   return Grabhiveutil::instance()->httpRequest(
                                       server.baseUrl() + QStringLiteral("/stall"), QString(), false);
                               }).result();
        QTRY_COMPARE(m_events->count("sPerformRemoteUrl"), 3);
        // The count has to stay at three for a while longer, so that a request that timed out and
        // then also fails does not report twice.
        TRY_COMPARE_AND_HOLD(m_events->count("sPerformRemoteUrl"), 3, 500);
        for (const WrapperEvents::Event &event : m_events->of("sPerformRemoteUrl")) {
            QVERIFY((QList<int> { timedOut, refused, fromWorker }).contains(event.args.first().toInt()));
            QCOMPARE(event.args.at(1).toInt(), 0);
        }
        Grabhiveutil::setHttpTimeout(30000);
    }
};

// The tests need an event loop for queued signals, timers and network replies, but no display.
QTEST_GUILESS_MAIN(TestEngineWrapper)
#include "tst_enginewrapper.moc"
