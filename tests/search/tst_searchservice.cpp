#include "searchharness.h"

#include "app/appinfo.h"
#include "browser/cefcookiesmanage.h"
#include "browsercookies.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "failinganswers.h"
#include "patience.h"
#include "platform/systeminfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const int kImageWidth = 24;
const int kImageHeight = 16;

bool hasId(const QSignalSpy &spy, int id, int argument = 0)
{
    for (const QList<QVariant> &call : spy) {
        if (call.at(argument).toInt() == id)
            return true;
    }
    return false;
}

QList<QVariant> callWithId(const QSignalSpy &spy, int id, int argument)
{
    for (const QList<QVariant> &call : spy) {
        if (call.at(argument).toInt() == id)
            return call;
    }
    return {};
}

QString errorOf(const QString &response)
{
    return QJsonDocument::fromJson(response.toUtf8()).object().value("code").toObject().value("error").toString();
}

} // namespace

// The search service with the real engine: one pending search per site type, refused duplicates, the relay of
// the pending request's reply only, sign-in replies, link searches with their marker and online-search record,
// and the thumbnail worker with its cache, its engine downloads and its bounded retries.
class TestSearchService : public QObject
{
    Q_OBJECT

private:
    QString url(const QString &path) const { return m_harness.url(path); }

    SearchHarness m_harness;
    Search *m_search = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        TestHttpServer &server = m_harness.server();
        TestHttpServer::Response slow = TestHttpServer::Response::text(SearchHarness::listPage("Slow", 2));
        slow.delayMs = 1500;
        slow.withHeader("Content-Type", "text/html");
        server.route("/slow.html", slow);
        server.route("/youtube.com/slow.html", slow);
        m_harness.routeList("/two.html", "Two", 2);
        m_harness.routeList("/instagram.com/one.html", "One", 1);
        server.route("/locked.html", TestHttpServer::Response::text("who are you", 401));
        server.route("/api/search/getOnlineSearch", TestHttpServer::Response::json("{}"));
        const QByteArray png = SearchHarness::pngBytes(kImageWidth, kImageHeight);
        server.route("/thumb.png", TestHttpServer::Response::text(png).withHeader("Content-Type", "image/png"));
        server.route("/thumb2.png", TestHttpServer::Response::text(png).withHeader("Content-Type", "image/png"));
        m_search = Search::instance();
    }

    // Runs first: the ids of a fresh service start at 0.
    void thumbnailsFromEngineAndCache()
    {
        QSignalSpy images(m_search, &Search::sUpdateImage);
        QSignalSpy paths(m_search, &Search::sUpdateImageV2);
        const QString link = url("/thumb.png");
        // Fetched or cached, a picture is read and answered on the worker thread, never on the GUI thread.
        QHash<int, QThread *> answeringThreads;
        const QMetaObject::Connection watch = connect(
            m_search, &Search::sUpdateImageV2, this,
            [&answeringThreads](int id, const QString &) { answeringThreads.insert(id, QThread::currentThread()); },
            Qt::DirectConnection);

        QCOMPARE(m_search->requestImage(link), 0);
        QTRY_VERIFY(hasId(paths, 0));
        QVERIFY(hasId(images, 0));
        const QImage image = callWithId(images, 0, 0).at(1).value<QImage>();
        QCOMPARE(image.size(), QSize(kImageWidth, kImageHeight));
        QCOMPARE(callWithId(paths, 0, 0).at(1).toString(), StoragePath::snapshotPath(link));
        QCOMPARE(m_harness.server().hitCount("/thumb.png"), 1);

        // The same URL again: answered from the cache file, without the engine.
        QCOMPARE(m_search->requestImage(link), 1);
        QTRY_VERIFY(hasId(paths, 1));
        disconnect(watch);
        QCOMPARE(callWithId(images, 1, 0).at(1).value<QImage>().size(), QSize(kImageWidth, kImageHeight));
        for (const int id : { 0, 1 })
            QVERIFY(answeringThreads.value(id) && answeringThreads.value(id) != thread());
        QCOMPARE(m_harness.server().hitCount("/thumb.png"), 1);

        // A cache file that is no picture is fetched again over the same path.
        const QString second = url("/thumb2.png");
        QFile broken(StoragePath::snapshotPath(second));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QCOMPARE(m_search->requestImage(second), 2);
        QTRY_VERIFY(hasId(paths, 2));
        QVERIFY(!callWithId(images, 2, 0).at(1).value<QImage>().isNull());
        QCOMPARE(m_harness.server().hitCount("/thumb2.png"), 1);
    }

    // A picture that cannot be fetched is asked a few times at most, then given up without an answer: a missing
    // one once, a busy server's or a dropped connection's once more after a pause (the engine tries each download
    // a few times itself). Many rows show the same picture, so each ask must stay small.
    void failingImageStopsAfterItsTries_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("most");
        QTest::newRow("404") << QByteArray("404") << 1;
        QTest::newRow("403") << QByteArray("403") << 1;
        QTest::newRow("503") << QByteArray("503") << 2 * 4;
        QTest::newRow("reset") << QByteArray("reset") << 2 * 4;
    }

    void failingImageStopsAfterItsTries()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, most);
        // When each request of the picture came, and when the engine told that a try failed.
        struct Times
        {
            QElapsedTimer clock;
            QMutex mutex;
            QVector<qint64> asked;
        };
        const auto times = std::make_shared<Times>();
        times->clock.start();
        const QByteArray path = "/failing-" + answer + ".png";
        // A site of its own: one the rows before left in trouble is asked no sooner than its growing pause, which
        // may drop the second try.
        TestHttpServer server;
        server.route(path, [times, answer](const TestHttpServer::Request &) {
            QMutexLocker lock(&times->mutex);
            times->asked.append(times->clock.elapsed());
            return TestHttpServer::Response::failing(answer);
        });
        QVector<qint64> failedTries;
        const QMetaObject::Connection watch = connect(Grabhiveutil::instance(), &Grabhiveutil::sDownloadBegin, this,
                                                      [&](int, int httpCode, qlonglong, bool) {
                                                          if (httpCode != 200)
                                                              failedTries.append(times->clock.elapsed());
                                                      });
        const auto unwatch = qScopeGuard([&] { disconnect(watch); });
        QSignalSpy paths(m_search, &Search::sUpdateImageV2);
        const int id = m_search->requestImage(server.url(QString::fromLatin1(path)).toString());
        QTRY_VERIFY(server.hitCount(path) >= 1);
        // The last of the engine's own tries of a download comes within 4 s of its first; a new download after 1 s.
        int asked = 0;
        do {
            asked = server.hitCount(path);
            QTest::qWait(6000);
        } while (server.hitCount(path) != asked);
        QVERIFY2(asked <= most, qPrintable(QStringLiteral("%1 requests").arg(asked)));
        QVERIFY(!hasId(paths, id));
        // The second try waits its pause after the first one failed: its first request comes no sooner.
        if (most == 1)
            return;
        QVERIFY(!failedTries.isEmpty());
        QMutexLocker lock(&times->mutex);
        const auto second = std::find_if(times->asked.cbegin(), times->asked.cend(),
                                         [&](qint64 at) { return at > failedTries.first(); });
        QVERIFY2(second != times->asked.cend(), "no second try");
        qInfo("the second try %lld ms after the first failed", *second - failedTries.first());
        QVERIFY2(*second - failedTries.first() >= Search::retryDelayMs(1),
                 qPrintable(
                     QStringLiteral("the second try %1 ms after the first failed").arg(*second - failedTries.first())));
    }

    // A keyword search over a source whose server fails: one request per search, whatever it answers, and nothing
    // more until the user searches again. The search service itself asks again only for pictures (above), so the
    // most a failing source gets in a minute is the user's searches. Silence ends at the stall bound (2 s here, 20 s
    // in use).
    void aKeywordSearchOfAFailingSourceAsksOnce_data()
    {
        FailingAnswers::addRows(
            QStringLiteral("keyword search"),
            { { "403", 1 }, { "404", 1 }, { "429", 1 }, { "503", 1 }, { "silence", 1 }, { "reset", 1 } });
    }

    void aKeywordSearchOfAFailingSourceAsksOnce()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, most);
        TestHttpServer source;
        qputenv("GRABHIVE_TEST_API_BASE", source.baseUrl().toUtf8());
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] {
            qunsetenv("GRABHIVE_TEST_API_BASE");
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
        });
        const QByteArray path = "/advancedsearch.php";
        source.route(path, TestHttpServer::Response::failing(answer));
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QSignalSpy sources(m_search, &Search::sToSource);
        m_search->searchKeyword(QStringLiteral("failing %1").arg(QString::fromLatin1(answer)), Search::SiteArchive,
                                QStringLiteral("Music"));
        QCOMPARE(sources.count(), 1);
        const int id = sources.first().at(5).toInt();
        QTRY_VERIFY_WITH_TIMEOUT(hasId(relayed, id, 7), kEnginePatienceMs);
        VERIFY_ASKED_AT_MOST(source, path, most,
                             FailingAnswers::scaledMinuteMs(2000, FailingAnswers::kStallBoundInUseMs));
    }

    void workerRestartsAfterStop()
    {
        QSignalSpy paths(m_search, &Search::sUpdateImageV2);
        m_search->stopWorker();
        const int empty = m_search->requestImage(QString());
        const int cached = m_search->requestImage(url("/thumb.png"));
        QCOMPARE(cached, empty + 1);
        QTRY_VERIFY(hasId(paths, cached));
        TRY_VERIFY_AND_HOLD(!hasId(paths, empty), 200);
    }

    void duplicateRefusedForceReplaces()
    {
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QSignalSpy sources(m_search, &Search::sToSource);
        QSignalSpy engine(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult);
        const QString link = url("/slow.html");

        const int first = m_search->searchUrl(link, false, true, false, 0, "Videos", false);
        QVERIFY(first > 0);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(m_search->searchUrl(link, false, true, false, 0, "Videos", false), -100);
        QCOMPARE(sources.count(), 1);
        const int second = m_search->searchUrl(link, true, false, false, 0, "Playlist", true);
        QVERIFY(second > first);
        QCOMPARE(sources.count(), 2);

        QTRY_VERIFY(hasId(engine, first) && hasId(engine, second));
        TRY_COMPARE_AND_HOLD(relayed.count(), 1, 100);
        const QList<QVariant> reply = relayed.first();
        QCOMPARE(reply.at(0).toBool(), false);
        QCOMPARE(reply.at(2).toInt(), 0);
        QCOMPARE(reply.at(3).toInt(), 200);
        QCOMPARE(errorOf(reply.at(4).toString()), QString("0000"));
        QCOMPARE(reply.at(5).toString(), QString("Playlist"));
        QCOMPARE(reply.at(6).toString(), link);
        QCOMPARE(reply.at(7).toInt(), second);
        // Relayed means no longer pending: the same URL goes out again.
        const int third = m_search->searchUrl(link, false, true, false, 0, "Videos", false);
        QVERIFY(third > second);
        QTRY_VERIFY(hasId(relayed, third, 7));
    }

    void otherRepliesAreNotRelayed()
    {
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QSignalSpy engine(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult);
        // The playlist loader's site type, and a site type without a pending request.
        const int loader = Grabhiveutil::instance()->search(url("/two.html"), Search::SitePlaylistLoader, true);
        const int stray = Grabhiveutil::instance()->search(url("/two.html"), Search::SiteJamendo, false);
        QTRY_VERIFY(hasId(engine, loader) && hasId(engine, stray));
        TRY_COMPARE_AND_HOLD(relayed.count(), 0, 100);
    }

    void keywordSearchDropsEveryPending()
    {
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QSignalSpy sources(m_search, &Search::sToSource);
        QSignalSpy keywords(m_search, &Search::sSearchKeyword);
        QSignalSpy clears(m_search, &Search::sClearFilter);
        QSignalSpy engine(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult);

        const int youtube = m_search->searchUrl(url("/youtube.com/slow.html"), false, false, false, 1, "Videos", false);
        QCOMPARE(sources.last().at(0).toInt(), 1);
        // Site type 6 has no search page: the empty URL still goes to the engine, under site type 0.
        m_search->searchKeyword("jazz", 6, "Videos");
        QCOMPARE(clears.count(), 1);
        QCOMPARE(keywords.count(), 1);
        QCOMPARE(keywords.first().at(0).toString(), QString("jazz"));
        QCOMPARE(sources.count(), 2);
        const QList<QVariant> sent = sources.last();
        QCOMPARE(sent.at(0).toInt(), 0);
        QCOMPARE(sent.at(1).toBool(), false);
        QCOMPARE(sent.at(2).toBool(), true);
        const int keyword = sent.at(5).toInt();
        QCOMPARE(m_search->currentKeyword(), QString("jazz"));
        QCOMPARE(m_search->currentSearchType(), QString("Videos"));
        QCOMPARE(m_search->currentSiteType(), 0);

        QTRY_VERIFY(hasId(engine, youtube) && hasId(engine, keyword));
        TRY_COMPARE_AND_HOLD(relayed.count(), 1, 100);
        QCOMPARE(relayed.first().at(7).toInt(), keyword);
        QCOMPARE(relayed.first().at(6).toString(), QString());
    }

    void linkSearchIsMarkedAndRecorded()
    {
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QSignalSpy sources(m_search, &Search::sToSource);
        TestHttpServer &server = m_harness.server();
        const QString link = url("/instagram.com/one.html");

        m_search->runSearch(QString(), 1, false);
        QCOMPARE(sources.count(), 0);

        m_search->runSearch(link, 1, false);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(sources.first().at(0).toInt(), 6);
        QCOMPARE(sources.first().at(1).toBool(), true);
        QCOMPARE(sources.first().at(2).toBool(), false);
        QCOMPARE(m_search->currentKeyword(), link);
        QTRY_COMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().at(6).toString(), link + "&PellmarkSearch=1");

        QTRY_COMPARE(server.hitCount("/api/search/getOnlineSearch"), 1);
        const TestHttpServer::Request record = server.requests("/api/search/getOnlineSearch").first();
        QCOMPARE(record.method, QByteArray("POST"));
        QCOMPARE(record.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const QByteArray prefix = "product=tunebrook&url=" + QUrl::toPercentEncoding(link) + "&system="
            + QUrl::toPercentEncoding(systemNameField()) + "&application=";
        QVERIFY2(record.body.startsWith(prefix), record.body.constData());
        QVERIFY(record.body.endsWith("&application=" + AppInfo::instance()->version().toUtf8()));

        // A link with a blank inside is a keyword: no record, and a keyword request.
        m_search->runSearch(url("/a b"), 6, false);
        QCOMPARE(sources.count(), 2);
        QCOMPARE(sources.last().at(2).toBool(), true);
        TRY_COMPARE_AND_HOLD(server.hitCount("/api/search/getOnlineSearch"), 1, 300);
    }

    void buildSearchUrlSetsTheSiteType()
    {
        m_search->setSearchType("Videos");
        QCOMPARE(m_search->buildSearchUrl("a  b", 1, QString()),
                 QString("https://www.youtube.com/results?search_query=a%20b&type=All"));
        QCOMPARE(m_search->currentSiteType(), 1);
        QCOMPARE(m_search->buildSearchUrl("a b", 3, QString()), QString("https://archive.org/search.php?query=a b"));
        QCOMPARE(m_search->currentSiteType(), 3);
    }

    void signInReplyStaysPendingWithoutCookies()
    {
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        const QString link = url("/locked.html");

        const int first = m_search->searchUrl(link, false, false, false, 0, "Videos", false);
        QTRY_VERIFY(hasId(relayed, first, 7));
        QCOMPARE(errorOf(callWithId(relayed, first, 7).at(4).toString()), QString("10003"));
        QCOMPARE(m_search->searchUrl(link, false, false, false, 0, "Videos", false), -100);

        // With the site's sign-in cookie in the browser, the sign-in reply ends the request.
        setBrowserCookies(QStringLiteral("127.0.0.1"), QStringLiteral("sid=abc"));
        const int second = m_search->searchUrl(link, false, false, false, 0, "Videos", true);
        QTRY_VERIFY(hasId(relayed, second, 7));
        QCOMPARE(errorOf(callWithId(relayed, second, 7).at(4).toString()), QString("10003"));
        const int third = m_search->searchUrl(link, false, false, false, 0, "Videos", false);
        QVERIFY(third > second);
        QTRY_VERIFY(hasId(relayed, third, 7));
        setBrowserCookies(QStringLiteral("127.0.0.1"), QString());
    }
};

QTEST_GUILESS_MAIN(TestSearchService)
#include "tst_searchservice.moc"
