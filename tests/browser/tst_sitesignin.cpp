/*
 * Checks how a browser sign-in reaches the download engine, with a real engine, a web view and a
 * local HTTP server working together. A refused parse raises a sign-in request, the view loads the
 * sign-in page, its cookie lands in the mirror, and after a delay the cookie manager hands the
 * waiting operation back with the cookie text. Other tests feed the mirror or the manager directly
 * to pin one step of that path. Mirror, manager and engine are process-wide, so tests share them
 * and each must leave nothing waiting behind. main fixes the environment before anything starts,
 * and the test setup writes the engine's rules before loading it.
 */
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiemirror.h"
#include "browser/cefcookiesmanage.h"
#include "browser/cefviewwidget.h"
#include "browser/cookiesmanage.h"

#include "app/productconfig.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "realengine.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "patience.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Guards g_log, because Qt calls a message handler on whichever thread logs, and the engine and
// the reader threads run beside the test thread.
QMutex g_logLock;
// Grows for the whole run and is not cleared between tests: a test notes logSize() first and reads
// its own part with logSince(), while the last test scans all of it.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// The inner block releases the lock before the message is passed on, so a slow earlier handler
// does not hold up other threads that want to log.
void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&g_logLock);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The domain's form decides the scope: ".example.co.uk" covers the site and its subdomains, while
// "a.example.co.uk" without the dot stays on that host. No expiry is set, which makes it a session
// cookie.
QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &domain)
{
    QNetworkCookie made(name, value);
    made.setDomain(domain);
    made.setPath(QStringLiteral("/"));
    return made;
}

// Title and body are joined in as they are, without escaping, so a body can carry markup such as a
// video element.
QByteArray page(const QByteArray &title, const QByteArray &body = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body
        + "</body></html>";
}

// A one-second H.264 + AAC clip made by ffmpeg; its bytes.
QByteArray makeClip(const QString &path)
{
    const QStringList arguments { "-v",      "error", "-y",   "-f",      "lavfi", "-i",  "testsrc=size=320x240:rate=25",
                                  "-f",      "lavfi", "-i",   "sine=f=440", "-t", "1",   "-c:v",
                                  "libx264", "-c:a",  "aac",  "-shortest", path };
    QFile clip(path);
    // The file is opened only after ffmpeg has exited with 0. A missing ffmpeg, a crash or an
    // encoding error gives an empty array instead, which the setup turns into a failure.
    return QProcess::execute(QStringLiteral("ffmpeg"), arguments) == 0 && clip.open(QIODevice::ReadOnly)
        ? clip.readAll()
        : QByteArray();
}

// Reads code.error from the engine's JSON reply. Text that is no JSON, or lacks one of the keys,
// gives an empty string, so a comparison with "0000" fails cleanly.
QString errorOf(const QString &reply)
{
    return QJsonDocument::fromJson(reply.toUtf8()).object().value("code").toObject().value("error").toString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and the log check relies on that
// by standing last. The server, the temporary directory and the clip live as long as this object,
// so they serve all tests.
class TestSiteSignIn : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the rules file is written before the engine loads, and the clip is made
    // before the club routes copy it into a response.
    void initTestCase()
    {
        // Test's own log, kept from here on (the test library installs its handler when it starts).
        g_previousHandler = qInstallMessageHandler(keepLog);
        QVERIFY(m_server.isListening());
        // The engine's threads read the environment: they start only here, after the test library has set its
        // variables (changing the environment while another thread reads it crashes that thread).
        const QString hive = StoragePath::dataLocation() + QStringLiteral(".hive/");
        // Opening a file for writing does not create its directory, so the path is made first;
        // mkpath also succeeds when it is already there.
        QVERIFY(QDir().mkpath(hive));
        QFile rules(hive + QStringLiteral("login-rules.json"));
        QVERIFY(rules.open(QIODevice::WriteOnly));
        // Here "sid" is the cookie name that marks a sign-in. The club's "session" cookie is left
        // out on purpose, since a later test needs a sign-in that these rules do not recognise.
        // The two co.uk entries share a public suffix and must still count as separate sites.
        rules.write("[{\"domain\": \"127.0.0.1\", \"signin\": \"http://127.0.0.1/login\", \"cookies\": [\"sid\"]},"
                    " {\"domain\": \"example.co.uk\", \"signin\": \"\", \"cookies\": [\"sid\"]},"
                    " {\"domain\": \"other.co.uk\", \"signin\": \"\", \"cookies\": [\"sid\"]}]");
        // Closing flushes the buffered text to disk, so the engine finds the whole file when it
        // loads next.
        rules.close();
        QVERIFY(loadRealEngine());
        TestHttpServer::Response members
            = TestHttpServer::Response::text(page("Members", "<video><source src=\"/v.mp4\" type='video/mp4; "
                                                             "codecs=\"avc1.64001f, mp4a.40.2\"' res=\"360\"></video>"));
        // Must equal the cookie that /login sets. Without it the server refuses the page, which is
        // the 403 that starts the resume test.
        members.requiredCookie = "sid=abc";
        m_server.route("/members.html", members.withHeader("Content-Type", "text/html"));
        // Filler bytes are enough here: this video is named in a parsed page but no test downloads
        // it. The club's video uses the real clip.
        m_server.route("/v.mp4", TestHttpServer::Response::text(QByteArray(4096, 'v'))
                                     .withHeader("Content-Type", "video/mp4"));
        m_server.route("/login", TestHttpServer::Response::text(page("Signed in"))
                                     .withHeader("Content-Type", "text/html")
                                     .withHeader("Set-Cookie", "sid=abc; Path=/"));
        m_server.route("/plain", TestHttpServer::Response::text(page("Plain")).withHeader("Content-Type", "text/html"));
        m_clip = makeClip(m_files.filePath(QStringLiteral("clip.mp4")));
        QVERIFY(!m_clip.isEmpty());
        routeClub();
    }

    // Ended before the test home puts the environment back.
    void cleanupTestCase() { stopRealEngine(); }

    // Runs after every test function and every data row. Mirror and manager outlive a test, so a
    // leftover cookie or the 200 ms wait limit of the expiry test would otherwise change the
    // outcome of the next one.
    void cleanup()
    {
        CefCookieMirror::instance()->clear();
        CefCookiesManage::instance()->setWaitLimit(CefCookiesManage::defaultWaitLimitMs);
    }

    void siteKeysFollowThePublicSuffixList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // The expected key is the public suffix plus one label. "localhost" acts as the suffix
        // here, so "accounts.site1.localhost" loses only its first label.
        QTest::newRow("sign-in host") << "accounts.site1.localhost" << "site1.localhost";
        QTest::newRow("www host") << "www.site1.localhost" << "site1.localhost";
        // With "co.uk" as the suffix, the key needs three labels. Cutting to the last two would
        // give "co.uk" and merge this site with the one in the next row.
        QTest::newRow("two-label suffix") << "a.example.co.uk" << "example.co.uk";
        QTest::newRow("its neighbour") << "b.other.co.uk" << "other.co.uk";
        QTest::newRow("URL with path") << "https://m.example.com/watch?v=1.2" << "example.com";
        // An address has no parent domain, so all four numbers stay, and only scheme, port and
        // path are dropped.
        QTest::newRow("IP address") << "http://127.0.0.1:8080/x" << "127.0.0.1";
        QTest::newRow("one label") << "localhost" << "localhost";
        // There is no label before the suffix to add, so the text comes back whole instead of
        // empty.
        QTest::newRow("a suffix itself") << "co.uk" << "co.uk";
    }

    void siteKeysFollowThePublicSuffixList()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(CefCookiesManage::siteKey(text), key);
    }

    void cookiesGoOnlyWhereABrowserWouldSendThem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("text");
        // All three cookies are inserted for each row. This host gets "sid=one" through the dotted
        // domain and "pref=x" as its own host-only cookie, joined with "; ". The other site's sid
        // must not appear.
        QTest::newRow("own site") << "https://a.example.co.uk/v" << true << "sid=one; pref=x";
        QTest::newRow("sibling under the same suffix") << "https://b.other.co.uk/v" << true << "sid=two";
        // "sid=two" was set without a dot for b.other.co.uk, so c.other.co.uk gets nothing,
        // although both have the same site key. The answer is then false and the text stays empty.
        QTest::newRow("host-only cookie stays on its host") << "https://c.other.co.uk/v" << false << QString();
    }

    void cookiesGoOnlyWhereABrowserWouldSendThem()
    {
        QFETCH(QString, url);
        QFETCH(bool, signedIn);
        QFETCH(QString, text);
        CefCookieMirror *mirror = CefCookieMirror::instance();
        mirror->insert(cookie("sid", "one", QStringLiteral(".example.co.uk")));
        mirror->insert(cookie("pref", "x", QStringLiteral("a.example.co.uk")));
        mirror->insert(cookie("sid", "two", QStringLiteral("b.other.co.uk")));
        QString cookies;
        QCOMPARE(CefCookiesManage::instance()->cookiesForUrl(url, cookies), signedIn);
        QCOMPARE(cookies, text);
    }

    // Four threads ask for cookie text while the test thread keeps inserting and removing other
    // cookies. The sign-in cookie itself is never touched, so each answer must exist and consist
    // of whole items.
    void cookieTextIsWholeOnFourThreadsWhileCookiesChange()
    {
        CefCookieMirror *mirror = CefCookieMirror::instance();
        mirror->insert(cookie("sid", "abc", QStringLiteral(".example.co.uk")));
        // The readers count this down as they finish, and the writing loop below runs until it
        // reaches 0, so cookies keep changing for as long as anyone reads.
        std::atomic<int> running { 4 };
        std::atomic<int> torn { 0 };
        std::atomic<int> answers { 0 };
        std::vector<std::unique_ptr<QThread>> readers;
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back(QThread::create([&] {
                for (int n = 0; n < 1500; ++n) {
                    QString cookies;
                    // sid=abc stays in the mirror throughout, so even one "not signed in" answer
                    // means a reader saw a half-changed state.
                    if (!CefCookiesManage::instance()->cookiesForUrl(QStringLiteral("https://a.example.co.uk/"),
                                                                     cookies)) {
                        ++torn;
                        continue;
                    }
                    ++answers;
                    // Which extra cookies appear depends on timing, so any item starting with
                    // "extra" is accepted. A cut or mixed item, such as "sid=ab", counts as torn.
                    for (const QString &item : cookies.split(QStringLiteral("; "))) {
                        if (item != QLatin1String("sid=abc") && !item.startsWith(QLatin1String("extra")))
                            ++torn;
                    }
                }
                --running;
            }));
            readers.back()->start();
        }
        for (int round = 0; running > 0; ++round) {
            // Seven names against a two-step rhythm means each name gets both inserted and
            // removed: round 0 inserts extra0 and round 7 removes it, round 1 removes extra1 and
            // round 8 inserts it.
            const QNetworkCookie extra = cookie("extra" + QByteArray::number(round % 7), "v", ".example.co.uk");
            if (round % 2)
                mirror->remove(extra);
            else
                mirror->insert(extra);
        }
        // The loops are done by now, but a QThread object must not be destroyed while its thread
        // still runs, so each one is waited for.
        for (auto &reader : readers)
            QVERIFY(reader->wait(5000));
        QCOMPARE(torn.load(), 0);
        // 4 threads times 1500 questions. The total shows that the readers really got answers and
        // did not pass by doing nothing.
        QCOMPARE(answers.load(), 6000);
    }

    // The whole road: the engine is refused, the view signs in, the parse comes back with the cookie and works.
    void aParseThatWantedASignInResumesAfterIt()
    {
        Grabhiveutil *engine = Grabhiveutil::instance();
        CefCookiesManage *cookies = CefCookiesManage::instance();
        // The spies are connected before the first call, since a signal sent earlier would be
        // missed.
        QSignalSpy parses(engine, &Grabhiveutil::sParseUtubedlUrl);
        QSignalSpy renumbered(engine, &Grabhiveutil::sResetParseCallbackIdChange);
        QSignalSpy logins(cookies, &CefCookiesManage::toWebLogin);
        QSignalSpy handOvers(cookies, &CefCookiesManage::toGrabHiveOpearate);
        QSignalSpy pages(cookies, &CefCookiesManage::toPage);
        const QString members = url("/members.html");
        const int oldId = engine->parseUtubedlUrl(members, 0, 0);
        QTRY_VERIFY(!parses.isEmpty());
        // The signal carries the id first, then the status, then the reply text. The id ties the
        // refusal to this parse.
        QCOMPARE(parses.first().at(0).toInt(), oldId);
        QCOMPARE(parses.first().at(1).toInt(), 403);

        // The operation is stored with the id of the refused parse, so that the second parse can
        // be tied back to whoever waits for the first. The sign-in request goes out during this
        // call, which is why the next check does not wait.
        cookies->requestSiteLogin(url("/login"), members, QStringLiteral("0;0"), CefCookiesManage::OpParseBrowsePage,
                                  oldId);
        QCOMPARE(logins.size(), 1);
        auto view = std::make_unique<CefViewWidget>(logins.first().first().toString(), nullptr, 0x8000);
        // The delay runs from the first sign of the sign-in: its cookie, which on a busy machine can come well
        // before the page reports its load, or the load.
        QElapsedTimer sinceSignIn;
        // Context object for the two connections. It is declared after the timer and so destroyed
        // before it, which cuts the connections while the timer they write to still exists; the
        // profile's cookie store lives on after this test.
        QObject watcher;
        const auto signInSeen = [&sinceSignIn] {
            // Cookie and load arrive in either order. Only the first one starts the clock, or the
            // measured delay would come out too short.
            if (!sinceSignIn.isValid())
                sinceSignIn.start();
        };
        connect(QCefContext::viewProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded, &watcher, signInSeen);
        connect(view.get(), &CefViewWidget::sLoadFinished, &watcher, signInSeen);
        view->resize(640, 400);
        view->show();
        QSignalSpy loaded(view.get(), &CefViewWidget::sLoadFinished);
        QVERIFY(loaded.wait(kPageLoadPatienceMs));
        QTRY_VERIFY_WITH_TIMEOUT(!handOvers.isEmpty(), 10000);
        // The hand-over must not come before its delay has passed. The 100 ms allow for timers
        // that fire slightly early.
        QVERIFY(sinceSignIn.elapsed() >= CefCookiesManage::handOverDelayMs - 100);
        const QList<QVariant> handOver = handOvers.first();
        QCOMPARE(handOver.at(0).toString(), members);
        QCOMPARE(handOver.at(1).toString(), QStringLiteral("sid=abc"));
        QCOMPARE(handOver.at(2).value<CefCookiesManage::GrabhiveOperate>(), CefCookiesManage::OpParseBrowsePage);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first().toInt(), 4);

        // The retried parse runs under a new id. This signal gives the new id first and the old
        // one second, so a caller waiting for oldId can switch over.
        QTRY_VERIFY_WITH_TIMEOUT(!renumbered.isEmpty(), 5000);
        const int newId = renumbered.first().at(0).toInt();
        QCOMPARE(renumbered.first().at(1).toInt(), oldId);
        // The spy still holds the refusal, so the retried parse is the second entry.
        QTRY_VERIFY(parses.size() == 2);
        QCOMPARE(parses.last().at(0).toInt(), newId);
        QCOMPARE(parses.last().at(1).toInt(), 200);
        QCOMPARE(errorOf(parses.last().at(2).toString()), QStringLiteral("0000"));

        // Signed in and nothing waits: another load hands nothing over.
        view->navigateToUrl(url("/plain"));
        QVERIFY(loaded.wait(kPageLoadPatienceMs));
        // A second hand-over would show up only after the delay, so the count is watched for
        // longer than that and must stay at 1.
        TRY_COMPARE_AND_HOLD(handOvers.size(), 1, CefCookiesManage::handOverDelayMs + 500);
    }

    // A sign-in the engine's rules know nothing of: the browser's sign-in goes with the parse of the members page,
    // as the browser would send it.
    void aSignInReachesTheParseOfAnySite()
    {
        const QString club = clubUrl("");
        auto view = std::make_unique<CefViewWidget>(clubUrl("/signin"), nullptr, 0x8000);
        QSignalSpy loaded(view.get(), &CefViewWidget::sLoadFinished);
        view->resize(640, 400);
        view->show();
        QVERIFY(loaded.wait(kPageLoadPatienceMs));
        // Page cookies are kept as lines of the Netscape cookie file: host, whether subdomains
        // match, path, secure, expiry, name and value, with #HttpOnly_ in front of the host where
        // it applies. An expiry of 0 is a session cookie.
        QTRY_VERIFY_WITH_TIMEOUT(!CefCookiesManage::instance()->pageCookies().isEmpty(), 10000);
        // The cookie keeps its scope, host and path, and is no sign-in to the engine's rules.
        QVERIFY(CefCookiesManage::instance()->pageCookies().contains(
            QStringLiteral("#HttpOnly_127.0.0.1\tFALSE\t/club\tFALSE\t0\tsession\ts3cret")));
        // The same cookie must give no answer here, since "session" is not named in the rules.
        // This proves that the parse below gets it by the page-cookie way.
        QString ruleCookies;
        QVERIFY(!CefCookiesManage::instance()->cookiesForUrl(club, ruleCookies));
        // Drops the requests made so far, so that the ones checked below belong to the engine's
        // parse.
        m_server.clearLog();

        Grabhiveutil *engine = Grabhiveutil::instance();
        QSignalSpy parses(engine, &Grabhiveutil::sParseUtubedlUrl);
        engine->parseUtubedlUrl(clubUrl("/members.html"), 0, 0);
        QTRY_VERIFY(!parses.isEmpty());
        QCOMPARE(parses.first().at(1).toInt(), 200);
        QCOMPARE(errorOf(parses.first().at(2).toString()), QStringLiteral("0000"));
        const QList<TestHttpServer::Request> requests = m_server.requests("/club/members.html");
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!requests.isEmpty());
        for (const TestHttpServer::Request &request : requests)
            QVERIFY2(request.header("cookie").contains("session=s3cret"), request.header("cookie").constData());

        // The page's video downloads with the same sign-in, and ends.
        const QJsonArray videos = QJsonDocument::fromJson(parses.first().at(2).toString().toUtf8())
                                      .object()
                                      .value("data")
                                      .toObject()
                                      .value("videos")
                                      .toArray();
        QVERIFY(!videos.isEmpty());
        const QString video = videos.first().toObject().value("url").toString();
        // The page names its video as "/club/v.mp4", so the engine has to turn it into a full
        // address with host and port.
        QCOMPARE(video, clubUrl("/v.mp4"));
        m_server.clearLog();
        const Download download = downloadOf(video, m_files.filePath(QStringLiteral("members.mp4")));
        QCOMPARE(download.begin, 200);
        QVERIFY(download.done);
        // The size is compared with the clip's, since a refusal page saved under the video's name
        // would also leave a file.
        QCOMPARE(QFileInfo(m_files.filePath(QStringLiteral("members.mp4"))).size(), m_clip.size());
        const QList<TestHttpServer::Request> fetched = m_server.requests("/club/v.mp4");
        QVERIFY(!fetched.isEmpty());
        for (const TestHttpServer::Request &request : fetched)
            QVERIFY2(request.header("cookie").contains("session=s3cret"), request.header("cookie").constData());

        // Signed out, a download of a members' file is refused at once, with the site's answer.
        CefCookieMirror::instance()->clear();
        QElapsedTimer clock;
        clock.start();
        // With the mirror emptied no cookie goes along, and the server answers 403. The query
        // makes this a different link from the one just downloaded, while the path still reaches
        // the same route.
        const Download refused = downloadOf(clubUrl("/v.mp4?signed=out"), m_files.filePath(QStringLiteral("out.mp4")));
        QCOMPARE(refused.begin, 403);
        QVERIFY(!refused.done);
        // Bounds the time, so a refusal that is retried over and over or left hanging fails the
        // test even if it ends in 403.
        QVERIFY(clock.elapsed() < 20000);
    }

    // A pasted link of a partner site that sends its reader on to the signed-in site: the sign-in follows the
    // redirect to the site it belongs to and never goes to the partner.
    void aSignInFollowsARedirectToItsSiteOnly()
    {
        auto view = std::make_unique<CefViewWidget>(clubUrl("/signin"), nullptr, 0x8000);
        QSignalSpy loaded(view.get(), &CefViewWidget::sLoadFinished);
        view->resize(640, 400);
        view->show();
        QVERIFY(loaded.wait(kPageLoadPatienceMs));
        // The cookie may reach the mirror after the page reports its load, so it is polled for
        // before the link is parsed.
        QTRY_VERIFY_WITH_TIMEOUT(!CefCookieMirror::instance()->cookiesText(QStringLiteral("127.0.0.1")).isEmpty(),
                                 10000);
        TestHttpServer partner;
        partner.route("/go", TestHttpServer::Response::text(QByteArray(), 302)
                                 .withHeader("Location", clubUrl("/v.mp4").toUtf8()));
        const QString pasted = QStringLiteral("http://localhost:%1/go").arg(partner.port());
        m_server.clearLog();

        Grabhiveutil *engine = Grabhiveutil::instance();
        QSignalSpy answers(engine, &Grabhiveutil::sRequestFromRemoteWwebServer);
        const int id = engine->parseUrl(2, pasted, 360, QString(), QString(), m_files.path(), false,
                                        QStringLiteral("7"));
        QTRY_VERIFY(!answers.isEmpty());
        QCOMPARE(answers.first().at(0).toInt(), id);
        QCOMPARE(answers.first().at(1).toInt(), 200);
        const QJsonObject reply = QJsonDocument::fromJson(answers.first().at(2).toString().toUtf8()).object();
        const QString video
            = reply.value("downloadInfo").toObject().value("video").toObject().value("link").toString();
        QVERIFY2(!video.isEmpty(), qPrintable(answers.first().at(2).toString()));
        const QString saved = m_files.filePath(QStringLiteral("partner.mp4"));
        // Downloads the link from the reply, whether that is the partner's address or the one
        // behind the redirect. The partner server must stay alive until this is over.
        const Download download = downloadOf(video, saved);
        QCOMPARE(download.begin, 200);
        QVERIFY(download.done);
        QCOMPARE(QFileInfo(saved).size(), m_clip.size());

        const QList<TestHttpServer::Request> reached = m_server.requests("/club/v.mp4");
        QVERIFY(!reached.isEmpty());
        for (const TestHttpServer::Request &request : reached)
            QVERIFY2(request.header("cookie").contains("session=s3cret"), request.header("cookie").constData());
        const QList<TestHttpServer::Request> atPartner = partner.requests("/go");
        // The partner must really have been asked, or the check that it saw no session cookie
        // would be empty.
        QVERIFY(!atPartner.isEmpty());
        for (const TestHttpServer::Request &request : atPartner)
            QVERIFY2(!request.header("cookie").contains("s3cret"), request.header("cookie").constData());
    }

    void theHandOverLeadsBackToThePageThatAsked_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("toQueue");
        // Operations are flags and can be combined. When a search and a browse parse wait
        // together, the search page (2) wins over the browse page (4). A page of -1 means that no
        // page switch may be sent.
        QTest::newRow("search") << int(CefCookiesManage::OpSearch) << 2 << false;
        QTest::newRow("search and browse parse") << int(CefCookiesManage::OpSearch | CefCookiesManage::OpParseBrowsePage)
                                                 << 2 << false;
        QTest::newRow("browse parse") << int(CefCookiesManage::OpParseBrowsePage) << 4 << false;
        QTest::newRow("queue item") << int(CefCookiesManage::OpReparseItem) << -1 << true;
    }

    void theHandOverLeadsBackToThePageThatAsked()
    {
        QFETCH(int, op);
        QFETCH(int, page);
        QFETCH(bool, toQueue);
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy pages(cookies, &CefCookiesManage::toPage);
        QSignalSpy queue(cookies, &CefCookiesManage::toDownloadingWindow);
        QSignalSpy handOvers(cookies, &CefCookiesManage::toGrabHiveOpearate);
        const QString webUrl = url("/members.html");
        // The text "7" is not interpreted here: it must come back unchanged as the fourth value of
        // the hand-over.
        cookies->requestSiteLogin(url("/login"), webUrl, QStringLiteral("7"),
                                  CefCookiesManage::GrabhiveOperate(op), -1);
        // The sign-in cookie arrives after the page's load was checked, as Chromium may report it.
        cookies->onDownloadComplete(url("/login"));
        const QNetworkCookie sid = cookie("sid", "abc", QStringLiteral("127.0.0.1"));
        // The mirror gets the cookie before the manager is told of it, so a lookup made on that
        // notice already finds it.
        CefCookieMirror::instance()->insert(sid);
        cookies->onCookieAdded(sid);
        QTRY_COMPARE_WITH_TIMEOUT(handOvers.size(), 1, 5000);
        QCOMPARE(handOvers.first().at(3).toString(), QStringLiteral("7"));
        QCOMPARE(pages.size(), page > 0 ? 1 : 0);
        if (page > 0)
            QCOMPARE(pages.first().first().toInt(), page);
        QCOMPARE(queue.size(), toQueue ? 1 : 0);
        if (toQueue)
            QCOMPARE(queue.first().first().toString(), webUrl);
        // The finished load and the new cookie are both reasons to hand over, yet together they
        // may cause it only once.
        TRY_COMPARE_AND_HOLD(handOvers.size(), 1, CefCookiesManage::handOverDelayMs + 300);
    }

    void googlesSignInPagesHandOverYoutubesOperation_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("handedOver");
        // The operation belongs to youtube.com but its sign-in runs on Google's host, so a
        // finished Google page has to count for it as well.
        QTest::newRow("sign-in page") << "https://accounts.google.com/done" << true;
        // The site of this host is example.net. Looking for "google.com" anywhere in the address
        // would wrongly accept it.
        QTest::newRow("name that only contains it") << "https://google.com.example.net/done" << false;
    }

    void googlesSignInPagesHandOverYoutubesOperation()
    {
        QFETCH(QString, loaded);
        QFETCH(bool, handedOver);
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy handOvers(cookies, &CefCookiesManage::toGrabHiveOpearate);
        CefCookieMirror::instance()->insert(cookie("LOGIN_INFO", "yes", QStringLiteral(".youtube.com")));
        cookies->requestSiteLogin(QStringLiteral("https://accounts.google.com/signin"),
                                  QStringLiteral("https://www.youtube.com/watch?v=1"), QStringLiteral("1;2;1"),
                                  CefCookiesManage::OpSearch, -1);
        // Called directly with an address, so no page is loaded and the test needs no network.
        cookies->onDownloadComplete(loaded);
        TRY_COMPARE_AND_HOLD(handOvers.size(), handedOver ? 1 : 0, CefCookiesManage::handOverDelayMs + 300);
        // Nothing must stay waiting for the next row.
        cookies->onDownloadComplete(QStringLiteral("https://accounts.google.com/done"));
        // In the row that expects no hand-over the operation still waits, and the accepted address
        // above releases it. Waiting past the delay makes the hand-over happen inside this row,
        // not in the next test.
        QTest::qWait(CefCookiesManage::handOverDelayMs + 300);
    }

    // The manager holds one waiting operation. First a second request takes the place of the
    // first, then a request outlives its time limit and is dropped.
    void aWaitingOperationExpiresAndANewerOneReplacesIt()
    {
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy handOvers(cookies, &CefCookiesManage::toGrabHiveOpearate);
        CefCookieMirror::instance()->insert(cookie("sid", "abc", QStringLiteral("127.0.0.1")));
        const int logged = logSize();
        cookies->requestSiteLogin(url("/login"), url("/members.html"), QStringLiteral("1"),
                                  CefCookiesManage::OpParseBrowsePage, -1);
        cookies->requestSiteLogin(url("/login"), url("/members.html"), QStringLiteral("2"),
                                  CefCookiesManage::OpSearch, -1);
        QVERIFY(logSince(logged).contains(QLatin1String("replaces the waiting operation")));
        cookies->onDownloadComplete(url("/login"));
        QTRY_COMPARE_WITH_TIMEOUT(handOvers.size(), 1, 5000);
        // The text "2" shows that the newer request survived; the older one carried "1".
        QCOMPARE(handOvers.first().at(3).toString(), QStringLiteral("2"));

        // The limit is cut to 200 ms and the wait below is 300 ms, so the request has expired when
        // its page finishes. cleanup() puts the usual limit back.
        cookies->setWaitLimit(200);
        cookies->requestSiteLogin(url("/login"), url("/members.html"), QStringLiteral("3"), CefCookiesManage::OpSearch,
                                  -1);
        QTest::qWait(300);
        cookies->onDownloadComplete(url("/login"));
        // The one hand-over counted is still that of request "2"; the expired "3" must not add to
        // it.
        TRY_COMPARE_AND_HOLD(handOvers.size(), 1, CefCookiesManage::handOverDelayMs + 300);
        QVERIFY(logSince(logged).contains(QLatin1String("waited too long")));
    }

    void signInCookiesLeaveThroughTheCookieStore()
    {
        QWebEngineCookieStore *store = QCefContext::viewProfile()->cookieStore();
        const QNetworkCookie google = cookie("SID", "g", QStringLiteral(".google.com"));
        const QNetworkCookie other = cookie("SID", "o", QStringLiteral(".example.net"));
        store->setCookie(google, QUrl(QStringLiteral("https://accounts.google.com/")));
        store->setCookie(other, QUrl(QStringLiteral("https://www.example.net/")));
        // The store works asynchronously and the mirror follows it, so both cookies are waited
        // for. Removing earlier could pass because they had never arrived.
        QTRY_VERIFY_WITH_TIMEOUT(CefCookieMirror::instance()->contains(google), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(CefCookieMirror::instance()->contains(other), 10000);
        CefCookiesManage::instance()->removeSignInCookies();
        QTRY_VERIFY_WITH_TIMEOUT(!CefCookieMirror::instance()->contains(google), 10000);
        // Both cookies are called SID, so removal has to go by domain as well as by name.
        QVERIFY(CefCookieMirror::instance()->contains(other));
    }

    void theCookieFileIsReadOnlyAndMatchedByDomain()
    {
        const QString path = QDir::temp().filePath(QStringLiteral("Cookies-copy"));
        // A file left by an earlier run would already hold the table, and CREATE TABLE would fail.
        QFile::remove(path);
        {
            // The block ends the life of the connection and the query before removeDatabase, which
            // Qt requires: removing a connection that is still held leaves it unusable and logs a
            // warning.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The profile's columns; its times count microseconds from 1601: 0 is a session cookie, 13e15 lies in
            // 2012, 14e15 in 2044.
            QVERIFY(query.exec("CREATE TABLE cookies (host_key TEXT, name TEXT, value TEXT, path TEXT, "
                               "expires_utc INTEGER, is_secure INTEGER, is_httponly INTEGER)"));
            // The rows cover a dotted domain, a host-only cookie, an expired one, a second site, a
            // sibling host and a host name with a quote in it. The doubled quote is SQL escaping,
            // so the stored name holds a single one.
            for (const char *row : { "('.example.co.uk', 'sid', 'one', '/', 0, 1, 1)",
                                     "('a.example.co.uk', 'pref', 'x', '/', 14000000000000000, 0, 0)",
                                     "('a.example.co.uk', 'old', 'gone', '/', 13000000000000000, 0, 0)",
                                     "('.other.co.uk', 'sid', 'two', '/', 0, 0, 0)",
                                     "('b.example.co.uk', 'b', 'y', '/', 0, 0, 0)",
                                     "('x''; DROP TABLE cookies; --', 'evil', 'z', '/', 0, 0, 0)" })
                QVERIFY(query.exec(QStringLiteral("INSERT INTO cookies VALUES %1").arg(QLatin1String(row))));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        auto digest = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                                  : QByteArray();
        };
        // Taken before the reader opens the file, so the last comparison covers all lookups below.
        const QByteArray before = digest();
        CookiesManage *reader = CookiesManage::instance();
        reader->setCookieFile(path);
        QString cookies;
        QVERIFY(reader->cookiesForUrl(QStringLiteral("https://a.example.co.uk/watch"), cookies));
        // Of the rows above, "old" is left out as expired and "b" because it belongs to
        // b.example.co.uk.
        QCOMPARE(cookies, QStringLiteral("sid=one; pref=x"));
        QVERIFY(reader->cookiesForUrl(QStringLiteral("https://b.other.co.uk/"), cookies));
        QCOMPARE(cookies, QStringLiteral("sid=two"));
        // This is exactly the host stored in the last row. It must neither match nor run as SQL.
        QVERIFY(!reader->cookiesForUrl(QStringLiteral("x'; DROP TABLE cookies; --"), cookies));
        QCOMPARE(digest(), before);
    }

    // Runs last so that the log holds what all the tests before it produced. The searched texts
    // are cookie values those tests used, most of them joined to their names.
    void theLogHoldsNoCookieValue()
    {
        QMutexLocker locker(&g_logLock);
        for (const QString &line : qAsConst(g_log)) {
            for (const char *value : { "=abc", "sid=one", "LOGIN_INFO=yes" })
                QVERIFY2(!line.contains(QLatin1String(value)), qPrintable(line));
        }
        // Shows that messages were really collected; an empty log would pass the search above.
        QVERIFY(g_log.size() > 10);
    }

private:
    struct Download
    {
        // Stays 0 when no begin signal came for the download, which cannot be mistaken for a
        // status such as 200 or 403.
        int begin = 0;
        bool done = false;
    };

    // A video download through the wrapper, as the download manager starts it, until it ends either way.
    Download downloadOf(const QString &link, const QString &path)
    {
        Grabhiveutil *engine = Grabhiveutil::instance();
        QSignalSpy begins(engine, &Grabhiveutil::sDownloadBegin);
        QSignalSpy dones(engine, &Grabhiveutil::sDownloadDone);
        QSignalSpy states(engine, &Grabhiveutil::sDownloadOperateState);
        const int id = engine->downloadFile(link, path, QString(), false, 2, 360);
        // Success and failure are reported by different signals, so both are searched. The id in
        // the first argument keeps signals of other downloads from ending the wait.
        const auto ended = [&] {
            for (const auto *spy : { &dones, &states })
                for (const QList<QVariant> &call : *spy)
                    if (call.at(0).toInt() == id)
                        return true;
            return false;
        };
        Download download;
        // On a timeout the result keeps begin at 0 and done at false, so the caller's check of the
        // status fails.
        if (!QTest::qWaitFor(ended, kPatienceMs))
            return download;
        for (const QList<QVariant> &call : qAsConst(begins))
            if (call.at(0).toInt() == id)
                download.begin = call.at(1).toInt();
        // The signal alone is not enough: it counts as finished only with this download's id and
        // -1 as the second value.
        for (const QList<QVariant> &call : qAsConst(dones))
            download.done = download.done || (call.at(0).toInt() == id && call.at(1).toInt() == -1);
        return download;
    }

    // A members-only part of the site whose session cookie the engine's sign-in rules do not name.
    void routeClub()
    {
        TestHttpServer::Response members = TestHttpServer::Response::text(
            page("Club", "<video><source src=\"/club/v.mp4\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' "
                         "res=\"360\"></video>"));
        members.requiredCookie = "session=s3cret";
        m_server.route("/club/members.html", members.withHeader("Content-Type", "text/html"));
        TestHttpServer::Response video
            = TestHttpServer::Response::text(m_clip).withHeader("Content-Type", "video/mp4");
        video.requiredCookie = "session=s3cret";
        m_server.route("/club/v.mp4", video);
        m_server.route("/club/signin", TestHttpServer::Response::text(page("Welcome"))
                                           .withHeader("Content-Type", "text/html")
                                           .withHeader("Set-Cookie", "session=s3cret; Path=/club; HttpOnly"));
    }

    QString clubUrl(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/club%2").arg(m_server.port()).arg(QLatin1String(path));
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(QLatin1String(path));
    }

    static int logSize()
    {
        QMutexLocker locker(&g_logLock);
        return g_log.size();
    }

    // Returns the messages added since logSize() gave this index, one per line, or an empty string
    // if there are none.
    static QString logSince(int from)
    {
        QMutexLocker locker(&g_logLock);
        return g_log.mid(from).join(QLatin1Char('\n'));
    }

    TestHttpServer m_server;
    // Holds the clip and the downloaded files, and deletes them when the test object goes.
    QTemporaryDir m_files;
    QByteArray m_clip;
};

// Environment and test home come first, before threads exist that could read them, and Chromium is
// prepared before QApplication is created. Locals are destroyed in reverse order, so the test
// object goes before the application and the home goes last.
int main(int argc, char **argv)
{
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    TestHome home;
    // The maker's backend elsewhere than the loopback sites, whose cookies the service would otherwise skip.
    qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://backend.maker.localhost:1");
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    QCefContext context(&app, argc, argv, &config);
    loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
    CefBridge::createInstance();
    TestSiteSignIn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitesignin.moc"
