// The result page of one site, offscreen with the real settings, database, download manager, search service and
// engine on a temporary home. Keyword searches of the archive site are answered by a loopback stand-in for its
// search API, list and clip links by loopback pages; replies that loopback pages cannot give (channel, account,
// hashtag) are fixtures handed to the page as the search service would. Pictures go to tests/grabs.

#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchlistnextwd.h"
#include "search/searchpage.h"
#include "search/searchpages.h"
#include "search/searchpagesholder.h"
#include "search/searchresultlist.h"
#include "search/searchtitleswd.h"

#include "app/ganalytics.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/proxyfailure.h"
#include "dialogs/howtodownloadforsearch.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "widgets/downloadbaselistwidget.h"

#include "analyticsevents.h"
#include "asklog.h"
#include "browsercookies.h"
#include "programstyle.h"
#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A timer may fire this much before its time is read off the server's clock.
constexpr int kClockSlackMs = 50;

// The pages' slots and makePage take the site as a plain int, so the enum value is held as one
// here. Calls that need the enum type, such as emitting sToSource, use Search::SiteArchive or a
// cast instead.
constexpr int kArchive = Search::SiteArchive;

// The search by object name goes down through the whole widget tree, and the first match of type T
// is returned, or null. Names such as "retryBtn" and "label" occur under more than one panel, so
// callers first fetch the panel and then look inside it. The names are a contract with the forms:
// callers use the result unchecked, so a renamed widget must be renamed here too.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The search types of a page: keyword types first, then link types, as the edition's source document gives them.
QJsonArray sources(int siteType, const QStringList &keywordKeys, const QStringList &linkKeys)
{
    // A key doubles as the display name, so a tab's text in these tests equals its key and no
    // translation table is involved.
    auto entries = [](const QStringList &keys) {
        QJsonArray array;
        for (const QString &key : keys)
            array.append(QJsonObject { { "key", key }, { "name", key } });
        return array;
    };
    // The result is an array of sites holding this one site. buildSearchTypeLists receives it
    // together with the same site number, so the two must agree; makePage passes one siteType to
    // both.
    return QJsonArray { QJsonObject {
        { "searchSiteType", siteType }, { "keywordSerch", entries(keywordKeys) }, { "urlSearch", entries(linkKeys) } } };
}

// Reads the rows that exist as widgets at the moment, not the buffer behind them: with 40 results
// held and a window of 21 rows this returns 21 entries. Use itemCount() for the buffer.
QStringList rowUuids(SearchResultList *list)
{
    // The numbers are kept as text, so callers convert them back with toInt() before they ask
    // itemJson() or itemData() for the result.
    QStringList uuids;
    DownloadBaseListWidget *widget = list->listWidget();
    for (int i = 0; i < widget->count(); ++i) {
        auto *row = qobject_cast<SearchListItemWd *>(widget->itemWidget(widget->item(i)));
        // A row of another widget class is entered as 0 instead of being skipped. Positions in the
        // list therefore stay equal to row indexes, and such a row shows up as a break in the run
        // of numbers.
        uuids << QString::number(row ? row->uuid() : 0);
    }
    return uuids;
}

// Turns a position in the visible window into the result's 1-based number in the whole search. The
// path goes through the uuid, because the position changes as the window slides while the number
// in the buffer does not: position 20 gives 21 when the window starts at the first result, and 41
// when it starts at the 21st.
int rowNumber(SearchResultList *list, int index)
{
    return list->itemJson(rowUuids(list).value(index).toInt()).value("row").toInt();
}

// Builds the envelope that onSearchResult parses: a "code" object with the outcome and a "data"
// object with the content. The default "0000" marks success. A failure is made by passing another
// code, such as "50000", while the HTTP status that deliver() hands over stays 200.
QString reply(const QJsonObject &data, const QString &error = "0000", const QString &sourceUrl = QString())
{
    const QJsonObject code { { "error", error }, { "redirect_url", "" }, { "source_url", sourceUrl }, { "cate_id", 0 } };
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", data } }).toJson());
}

QString signInReply(const QString &error, const QString &sourceUrl,
                    const QString &redirectUrl = QStringLiteral("http://127.0.0.1/login"))
{
    const QJsonObject code { { "error", error }, { "redirect_url", redirectUrl },
                             { "source_url", sourceUrl }, { "cate_id", 0 } };
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", QJsonObject {} } }).toJson());
}

// Tells which page of the prompt is current, "loginPage" or "noAccessPage" in these tests. The
// stacked widget has a current page even while the prompt is hidden, so callers check the prompt's
// visibility separately.
QString promptPage(QWidget *page)
{
    return child<QStackedWidget>(child<QWidget>(page, "requestLoginWd"), "stackedWidget")->currentWidget()->objectName();
}

// A list page of five clips that the site shows only to a signed-in user (cookie "sid").
TestHttpServer::Handler membersOnly(const QByteArray &title)
{
    // The body is built once and captured by value, because the handler is stored by the server
    // and runs long after this function has returned.
    const QByteArray body = SearchHarness::listPage(title, 5);
    // The cookie is examined anew on every request. One route can thus refuse with 401 at first
    // and serve the five clips later, once the browser's cookie has been set, without being
    // registered again.
    return [body](const TestHttpServer::Request &request) {
        return request.header("cookie").contains("sid=abc")
            ? TestHttpServer::Response::text(body).withHeader("Content-Type", "text/html")
            : TestHttpServer::Response::text("sign in first", 401);
    };
}

// The prefix goes into both title and link, so two batches in one test stay distinguishable:
// items(2, "o") gives "o 0" at /o/0 and "o 1" at /o/1. The links point at port 1 of the loopback,
// where a connection is refused, so opening such a row cannot fetch formats.
QJsonArray items(int count, const QString &prefix)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(resultsfixture::result(0, QString("%1 %2").arg(prefix).arg(i),
                                            QString("http://127.0.0.1:1/%1/%2").arg(prefix).arg(i)));
    return array;
}

} // namespace

// One harness, one search service and one server serve the whole class, and Qt Test runs the slots
// in the order they are declared. The m_archive and m_pageTwo fields script the archive's answers;
// a test that changes them has to put them back, or the next test searches a site in trouble.
// Pages are made per test and go away with it.
class TestSearchPage : public QObject
{
    Q_OBJECT

private:
    SearchHarness m_harness;
    // Borrowed singleton, set in initTestCase after the harness has started. Real searches go
    // through it, and its signals reach every page that is alive and connected, so a page must not
    // outlive its test.
    Search *m_search = nullptr;
    // Archive answers: the number of documents the stand-in API finds for any query.
    int m_archiveFound = 45;
    // Looked at after m_pageTwoAnswer and m_archiveAnswer, so a named failing answer takes
    // precedence over it.
    int m_archiveStatus = 200;
    // A failing answer by name (TestHttpServer::Response::failing) in place of the status, with its Retry-After.
    QByteArray m_archiveAnswer;
    // Text of the Retry-After header in seconds; empty means the header is left out. It applies to
    // whichever failing answer is sent, the general one or the one for page 2.
    QByteArray m_archiveRetryAfter;
    // Arrival times of the archive asks, whatever they were answered with. The differences between
    // neighbours are what the retry tests measure.
    AskLog m_archiveAsks;
    // Only page 2 fails so, when set; its asks are logged apart.
    QByteArray m_pageTwoAnswer;
    // An ask for page 2 is noted here and in m_archiveAsks as well. The log is never emptied, so a
    // test remembers its size first and looks at the entries after that.
    AskLog m_pageTwoAsks;
    // Goes into each document of an answer. With "audio" the test of the track marks makes the
    // items ones whose metadata is looked up for tracks.
    QString m_archiveMediaType = QStringLiteral("movies");
    // Ids for replies made by hand. It is raised before use, so the first one is 900001. The high
    // start keeps these ids apart from those the search service gives out as long as its own stay
    // below.
    int m_nextRequestId = 900000;

    // Site and group are set before the type lists are built, and the page is shown at the end.
    // Showing matters twice: isVisible() on a panel is false while an ancestor is hidden, and a
    // page out of view does not search on a type switch. The caller owns the page, so it is
    // destroyed, and disconnected from the shared search service, when the test function returns.
    std::unique_ptr<SearchPage> makePage(int siteType, const QStringList &keywordKeys,
                                         const QStringList &linkKeys = {})
    {
        auto page = std::make_unique<SearchPage>();
        page->setSiteAndGroup(siteType, SearchItemGroupPtr::create());
        page->buildSearchTypeLists(siteType, sources(siteType, keywordKeys, linkKeys));
        page->resize(900, 760);
        page->show();
        return page;
    }

    // Hands the page a reply as the search service relays it, for a request the page has just seen go out.
    void deliver(SearchPage &page, bool keyword, const QString &response, const QString &searchType,
                 const QString &url, int datetime = 0)
    {
        // A page takes a reply only under the request id it last saw go out, so the id is
        // announced before the reply is handed over. Without that step the reply would be dropped
        // as one of another request.
        const int id = ++m_nextRequestId;
        // A first page (datetime 0) is announced to this page alone, which leaves other pages
        // untouched. For a following page the announcement goes out as the service's own signal,
        // so a spy on sToSource counts it; a test that counts requests must create its spy after
        // this call.
        if (datetime == 0)
            page.onToSource(page.siteType(), false, keyword, false, searchType, id);
        else
            emit m_search->sToSource(Search::SiteType(page.siteType()), false, keyword, false, searchType, id);
        // The HTTP status is fixed at 200, so a failure has to come from the code inside the
        // reply. Tests of transport failures call onSearchResult themselves. The call is direct,
        // so the page's reaction can be checked right afterwards, except for what the page puts
        // off with a timer.
        page.onSearchResult(keyword, datetime, page.siteType(), 200, response, searchType, url, id);
    }

private slots:
    // A failed check here makes Qt Test skip the test functions. The harness therefore starts
    // first, since its server is needed for the addresses and routes that follow.
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        CefBridge::createInstance();
        m_search = Search::instance();
        TestHttpServer &server = m_harness.server();
        // Set before the first search, so that archive lookups such as /advancedsearch.php and
        // /metadata/ reach the loopback server instead of the public site.
        qputenv("GRABHIVE_TEST_API_BASE", server.baseUrl().toUtf8());
        // One handler plays the archive for all tests and reads the m_archive and m_pageTwo fields
        // at the time of the request, so a test can change the site's behaviour between two asks.
        // The choice runs from the narrowest fault to the normal answer: page 2, then the general
        // failing answer, then the status, then documents.
        server.route("/advancedsearch.php", [this](const TestHttpServer::Request &request) {
            // Noted before an answer is chosen, so asks that end in an error, a reset or silence
            // are in the log too.
            m_archiveAsks.note();
            const QUrlQuery asked(QUrl(request.target).query());
            if (asked.queryItemValue("page") == QLatin1String("2"))
                m_pageTwoAsks.note();
            // Limited to page 2, this lets the first page be served as usual. A list can then hold
            // its 20 rows while the page after them is in trouble.
            if (!m_pageTwoAnswer.isEmpty() && asked.queryItemValue("page") == QLatin1String("2")) {
                TestHttpServer::Response failing = TestHttpServer::Response::failing(m_pageTwoAnswer);
                if (!m_archiveRetryAfter.isEmpty())
                    failing.withHeader("Retry-After", m_archiveRetryAfter);
                return failing;
            }
            if (!m_archiveAnswer.isEmpty()) {
                TestHttpServer::Response failing = TestHttpServer::Response::failing(m_archiveAnswer);
                if (!m_archiveRetryAfter.isEmpty())
                    failing.withHeader("Retry-After", m_archiveRetryAfter);
                return failing;
            }
            if (m_archiveStatus != 200)
                return TestHttpServer::Response::text("down", m_archiveStatus);
            const QUrlQuery query(QUrl(request.target).query());
            const int rows = query.queryItemValue("rows").toInt();
            // Page numbers start at 1, so page 3 with 20 rows begins at document 40.
            const int first = (query.queryItemValue("page").toInt() - 1) * rows;
            const QString q = query.queryItemValue("q");
            QJsonArray docs;
            // Ends at the page's limit or at the last document found, whichever comes first: with
            // 45 found, page 3 holds documents 40 to 44, and a page beyond the end is empty. The
            // identifier is the query followed by the index, so a search for "brookitem" yields
            // brookitem0, brookitem1 and so on, which a test can give metadata routes of their
            // own.
            for (int i = first; i < m_archiveFound && i < first + rows; ++i)
                docs.append(QJsonObject { { "identifier", QString("%1%2").arg(q).arg(i) },
                                          { "title", QString("Tape %1").arg(i + 1) },
                                          { "mediatype", m_archiveMediaType },
                                          { "creator", "Archivist" },
                                          { "date", "2026-05-01T00:00:00Z" },
                                          { "downloads", 100 + i } });
            // numFound carries the total, not the number of documents on this page. With 45 found
            // it is 45 on a page of 20 as well, which tells the reader that more pages follow.
            const QJsonObject answer { { "response", QJsonObject { { "numFound", m_archiveFound }, { "docs", docs } } } };
            return TestHttpServer::Response::json(QJsonDocument(answer).toJson());
        });
        const QByteArray jpeg = resultsfixture::jpegBytes(320, 180);
        server.route("/services/img/", TestHttpServer::Response::text(jpeg).withHeader("Content-Type", "image/jpeg"));
        // The counts and titles here are expected values of later tests: the seven entries open as
        // the playlist "Road songs", the single one as a plain row.
        m_harness.routeList("/list.html", "Road songs", 7);
        m_harness.routeList("/clip.html", "One clip", 1);
        server.route("/failing.html", TestHttpServer::Response::text("gone", 404));
        server.route("/members-a.html", membersOnly("Members A"));
        server.route("/members-b.html", membersOnly("Members B"));
        // Analytics events arrive at the same loopback server, where postedEventNames() can read
        // them back.
        sendAnalyticsTo(server);
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    // Checks the arithmetic of the placement: 18 pixels on the left and 5 on the right, so a
    // container 900 wide gives a list 877 wide. The list starts 10 pixels down, or at the top edge
    // when the filter row is visible.
    void formPlacesTheListByHand()
    {
        auto page = makePage(kArchive, { "Videos" });
        QWidget *container = child<QWidget>(page.get(), "listWidgetContainer");
        SearchResultList *list = page->currentList();
        QVERIFY(list);
        // The expected rectangle is computed from the container again at each attempt of the QTRY,
        // so the check holds while layout events are still changing the container's size.
        QTRY_COMPARE(list->listWidget()->geometry(),
                     QRect(18, 10, container->width() - 23, container->height() - 10));
        page->resize(1000, 700);
        QTRY_COMPARE(list->listWidget()->geometry(),
                     QRect(18, 10, container->width() - 23, container->height() - 10));
        // The overlays are direct children of the page and lie over it, outside the layout, so a
        // resize has to be passed on to them. They are picked by class name, which spares this
        // test the header of the loading overlay.
        for (QWidget *overlay : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (overlay->inherits("SearchLoadingWd") || overlay->inherits("HowToDownloadForSearch"))
                QCOMPARE(overlay->geometry(), page->rect());
        }
        // The list is placed by an explicit layoutList() call, which is why the comparison after
        // it need not wait.
        child<SearchTitlesWd>(page.get(), "searchTitleWd2")->setFilterRowVisible(true);
        page->layoutList();
        QCOMPARE(list->listWidget()->geometry(), QRect(18, 0, container->width() - 23, container->height()));

        // A language switch brings the texts back and leaves the count alone.
        auto *count = child<QLabel>(page.get(), "batch_title_number_label");
        // A made-up count that no result in this page could produce. If the language switch
        // rebuilt the label from the page's state, this text would be lost.
        count->setText("(3/9)");
        child<QLabel>(child<QWidget>(page.get(), "allSelectWd"), "label")->setText("x");
        child<QLabel>(page.get(), "nomoreLabel")->setText("x");
        // Sent with sendEvent, not posted, so the page has retranslated itself before the next
        // line runs. The labels overwritten with "x" show that the texts are really set again.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
        QCOMPARE(child<QLabel>(child<QWidget>(page.get(), "allSelectWd"), "label")->text(), QString("Selected"));
        QCOMPARE(child<QLabel>(page.get(), "nomoreLabel")->text(), QString("No more results"));
        QCOMPARE(child<QLabel>(page.get(), "showAll")->text(), QString("Show all >"));
        QCOMPARE(count->text(), QString("(3/9)"));
        for (const char *hidden : { "searchTitleWd", "searchNoFound", "searchNoFoundUrl", "nomoreLabel", "showAll" })
            QVERIFY2(!child<QWidget>(page.get(), hidden)->isVisible(), hidden);
    }

    // What a search that finds nothing or fails on the way shows: the no-result panel only for an answer without
    // results; for a busy site, a failure on the way or silence, an error panel that says what went wrong and whose
    // Retry asks again, no sooner than the delay the site named or, without one, the first interval of its turns.
    void failuresSayWhatHappened_data()
    {
        // The answer is a name for TestHttpServer::Response::failing, apart from "200", which
        // stands for a normal answer without documents. Rows with an empty hint end at the
        // no-result panel and have no Retry, hence their delay of 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("retryNotBeforeMs");
        // A pasted search address of the archive counts as a keyword search: an empty result shows
        // searchNoFound, not the panel for links.
        const QString link = "https://archive.org/search.php?query=nothing";
        QTest::newRow("no result, keyword") << "nothing" << QByteArray("200") << QByteArray() << "searchNoFound" << ""
                                            << 0;
        QTest::newRow("no result, search address") << link << QByteArray("200") << QByteArray() << "searchNoFound"
                                                   << "" << 0;
        QTest::newRow("server error, keyword") << "nothing" << QByteArray("500") << QByteArray() << "searchFailed"
                                               << "error 500" << 1000;
        QTest::newRow("server error, search address") << link << QByteArray("503") << QByteArray() << "searchFailed"
                                                      << "error 503" << 1000;
        // The header names 3 seconds, so Retry may reach the site no earlier than 3000 ms after
        // the failed ask. The row without the header falls back to 1000 ms.
        QTest::newRow("busy, named delay") << "busy" << QByteArray("429") << QByteArray("3") << "searchFailed"
                                           << "The site is busy." << 3000;
        QTest::newRow("busy, no delay") << "busy" << QByteArray("429") << QByteArray() << "searchFailed"
                                        << "The site is busy." << 1000;
        QTest::newRow("unavailable, named delay") << "down" << QByteArray("503") << QByteArray("3") << "searchFailed"
                                                  << "error 503" << 3000;
        QTest::newRow("reset") << "reset" << QByteArray("reset") << QByteArray() << "searchFailed"
                               << "closed the connection" << 1000;
        // The server accepts the request and sends nothing. The search ends through the stall
        // bound, which the test sets to 2 seconds.
        QTest::newRow("silence") << "silent" << QByteArray("silence") << QByteArray() << "searchFailed"
                                 << "did not answer in time" << 1000;
    }

    // Runs one search into the scripted trouble, checks the panel, then lets the site recover and
    // clicks Retry. Both halves use the real service and engine, so the times compared at the end
    // are those at which the requests reached the server.
    void failuresSayWhatHappened()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QString, panel);
        QFETCH(QString, hint);
        QFETCH(int, retryNotBeforeMs);
        // A search whose page stays silent is answered at the stall bound.
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        auto page = makePage(kArchive, { "Videos" });
        m_archiveFound = 0;
        // "200" is turned into an empty name, which makes the handler fall through to the
        // documents; with m_archiveFound at 0 that is a successful answer with an empty list.
        m_archiveAnswer = answer == "200" ? QByteArray() : answer;
        m_archiveRetryAfter = retryAfter;
        // QVERIFY and QCOMPARE leave the function when they fail. The guard restores the shared
        // fields and the environment on that path too, so one failing row does not spoil the rows
        // and tests after it.
        const auto restore = qScopeGuard([this] {
            m_archiveAnswer.clear();
            m_archiveRetryAfter.clear();
            m_archiveStatus = 200;
            m_archiveFound = 45;
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
        });
        // The server counts hits over the whole run, so the check at the end works with the
        // difference.
        const int before = m_harness.server().hitCount("/advancedsearch.php");
        m_search->searchKeyword(typed, kArchive, "Videos");
        auto *shown = child<QWidget>(page.get(), qPrintable(panel));
        QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 4 * kPatienceMs);
        // Exactly one of the three panels may be up: the comparison also demands that the other
        // two are hidden.
        for (const char *other : { "searchNoFound", "searchNoFoundUrl", "searchFailed" })
            QCOMPARE(child<QWidget>(page.get(), other)->isVisible(), panel == QLatin1String(other));
        if (hint.isEmpty())
            return;
        QVERIFY2(child<QLabel>(shown, "labelCheck")->text().contains(hint),
                 qPrintable(child<QLabel>(shown, "labelCheck")->text()));
        QVERIFY(child<QPushButton>(shown, "retryBtn")->isVisible());
        resultsfixture::saveGrab(page.get(), "searchpage_failed.png");
        // Read before Retry is clicked, as the second ask will then be the last entry of the log.
        const qint64 failedAt = m_archiveAsks.asked().last();
        // From here the site works and finds three documents. The Retry-After field is left as it
        // is, because it is sent with failing answers alone.
        m_archiveAnswer.clear();
        m_archiveFound = 3;
        QTest::mouseClick(child<QPushButton>(shown, "retryBtn"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(page->currentList()->itemCount(), 3, 4 * kPatienceMs);
        QVERIFY(!shown->isVisible());
        // Two asks in total, the failed one and the one after Retry. A hidden repeat by the
        // engine, or a click that searched twice, would raise the number.
        QCOMPARE(m_harness.server().hitCount("/advancedsearch.php"), before + 2);
        // The delay is measured from ask to ask, not from the click: Retry may be clicked at once,
        // and the request waits until the site's turn. With 3000 ms named, a difference from 2950
        // ms passes because of the clock slack.
        const qint64 retriedAt = m_archiveAsks.asked().last();
        QVERIFY2(retriedAt - failedAt >= retryNotBeforeMs - kClockSlackMs,
                 qPrintable(QStringLiteral("asked again after %1 ms").arg(retriedAt - failedAt)));
    }

    // Without a client id of the user's own the engine cannot search Jamendo, and the page says so.
    void jamendoWithoutClientIdSaysSo()
    {
        // Goes through the real search, with the harness's settings holding no client id. The
        // heading of the failure panel is in labelError, while the cause of a failure, checked in
        // other tests, is in labelCheck.
        auto page = makePage(Search::SiteJamendo, { "Videos" });
        m_search->searchKeyword("tape", Search::SiteJamendo, "Videos");
        auto *failed = child<QWidget>(page.get(), "searchFailed");
        QTRY_VERIFY(failed->isVisible());
        QCOMPARE(child<QLabel>(failed, "labelError")->text(), QString("Jamendo search is not set up"));
        QVERIFY(!child<QWidget>(page.get(), "searchNoFound")->isVisible());
    }

    // A request that runs out of time comes back as libcurl's code 28 after the engine's bound; one the proxy refused,
    // as the proxy's code: the page names the cause as a parse's failure does.
    void timeOutSaysSo_data()
    {
        // The code stands where an HTTP status would. In the second row 1403 is the proxy's 403
        // raised by 1000, and the words give it back as 403, so it cannot be mistaken for a 403
        // sent by the site.
        QTest::addColumn<int>("httpcode");
        QTest::addColumn<QString>("words");
        QTest::newRow("the site did not answer in time") << 28 << "The site did not answer in time.";
        QTest::newRow("the proxy refused the client") << 1403 << "Proxy 127.0.0.1:18665 refused the connection (403)";
    }

    void timeOutSaysSo()
    {
        QFETCH(int, httpcode);
        QFETCH(QString, words);
        // The message quotes the proxy's address, so one has to be set. ProxyFailure is shared by
        // the whole process, hence the guard that sets it back.
        ProxyFailure::instance()->setProxy(QStringLiteral("127.0.0.1:18665"));
        const auto direct = qScopeGuard([] { ProxyFailure::instance()->setProxy(QString()); });
        auto page = makePage(kArchive, { "Videos" });
        const int id = ++m_nextRequestId;
        // deliver() cannot be used because it hands over status 200. The same order applies:
        // announce the id first, then pass the reply, or the page ignores it. Both calls are
        // direct, so the panel is checked without waiting.
        page->onToSource(kArchive, false, true, false, "Videos", id);
        page->onSearchResult(true, 0, kArchive, httpcode, QString(), "Videos", "https://archive.org/search.php?query=slow",
                             id);
        auto *failed = child<QWidget>(page.get(), "searchFailed");
        QVERIFY(failed->isVisible());
        QCOMPARE(child<QLabel>(failed, "labelCheck")->text(), words);
        QVERIFY(!child<QWidget>(page.get(), "searchNoFoundUrl")->isVisible());
        QVERIFY(!child<QWidget>(page.get(), "searchNoFound")->isVisible());
    }

    // Tells two quantities apart: itemCount() is what the page holds, listWidget()->count() is
    // what it has built rows for. The buffer grows by pages of 20, while the window stops at 21
    // rows and slides.
    void keywordPagesFillTheBufferAndWindow()
    {
        auto page = makePage(kArchive, { "Videos" });
        m_archiveFound = 45;
        m_search->searchKeyword("tape", kArchive, "Videos");
        SearchResultList *list = page->currentList();
        QTRY_COMPARE(list->itemCount(), 20);
        QCOMPARE(list->listWidget()->count(), 20);
        QCOMPARE(rowNumber(list, 0), 1);
        QCOMPARE(rowNumber(list, 19), 20);
        QCOMPARE(page->batchMode(), 1);
        // The marker in the address names the page to ask for next, so after the first page it
        // must be 2.
        QVERIFY(list->nextPageUrl().contains("PellmarkPage=2"));
        resultsfixture::saveGrab(page.get(), "searchpage_keyword.png");

        // The end of the list asks for page 2, which adds a single row beyond the 20.
        emit list->listWidget()->sScrollBarMax();
        QTRY_COMPARE(list->itemCount(), 40);
        QCOMPARE(list->listWidget()->count(), 21);
        QCOMPARE(rowNumber(list, 20), 21);
        // Sliding to the end of the 40 held keeps 21 rows and then asks for page 3, which moves the window on.
        for (int i = 0; i < 20; ++i)
            emit list->listWidget()->sScrollBarMax();
        // The window starts at results 1 to 21. Each step adds a row below and drops one above, so
        // 19 steps reach 20 to 40, and the twentieth finds no more held and asks for page 3. Once
        // its five results are in, the window moves one further, to 21 to 41.
        QCOMPARE(list->listWidget()->count(), 21);
        QTRY_COMPARE(list->itemCount(), 45);
        QCOMPARE(list->listWidget()->count(), 21);
        // Numbers never repeat, across pages of one search and across searches of other pages.
        const QStringList shown = rowUuids(list);
        for (int i = 1; i < shown.size(); ++i)
            QCOMPARE(shown.at(i).toInt(), shown.at(i - 1).toInt() + 1);
        // Row 41 is last, not 45: the arrival of page 3 moves the window by a single row and
        // leaves results 42 to 45 in the buffer.
        QCOMPARE(list->itemJson(shown.last().toInt()).value("row").toInt(), 41);
        auto other = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        deliver(*other, true, reply(QJsonObject { { "items", items(2, "o") } }), "Videos", QString());
        // The last visible row is result 41, and results 42 to 45 took the next four numbers. A
        // first number on another page must therefore lie above the last visible one plus 4.
        QVERIFY(rowUuids(other->currentList()).first().toInt() > shown.last().toInt() + 4);
    }

    // The next page answered busy, with trouble on the way or not at all while the user keeps scrolling at the end
    // of the list: the foot says why in words with Retry, and the page is asked again no sooner than the site's
    // turn and the delay it named, however often the wheel turns; once the site serves, the page comes.
    void nextPageInTroubleWaitsItsTurn_data()
    {
        // gapMs is the least time between two asks for page 2: the 3 seconds the site named, or
        // 1000 ms where it named nothing.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("429, named 3 s") << QByteArray("429") << QByteArray("3") << "The site is busy." << 3000;
        QTest::newRow("503") << QByteArray("503") << QByteArray() << "error 503" << 1000;
        QTest::newRow("silence") << QByteArray("silence") << QByteArray() << "did not answer in time" << 1000;
    }

    // Emits the end-of-list signal as a wheel would and watches the server's log of page 2 asks.
    // The point is that the number of signals has no influence on the number of requests.
    void nextPageInTroubleWaitsItsTurn()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QString, words);
        QFETCH(int, gapMs);
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        auto page = makePage(kArchive, { "Videos" });
        // Thirty results give a full first page and ten more on page 2, so 30 items at the end
        // prove that the troubled page was loaded.
        m_archiveFound = 30;
        const auto restore = qScopeGuard([this] {
            m_pageTwoAnswer.clear();
            m_archiveRetryAfter.clear();
            m_archiveFound = 45;
            qunsetenv("GRABHIVE_TEST_STALL_SECONDS");
        });
        // The answer's name is part of the keyword, so the data rows search for different words,
        // for example "scroll 429" and "scroll 503".
        m_search->searchKeyword(QStringLiteral("scroll %1").arg(QString::fromLatin1(answer)), kArchive, "Videos");
        SearchResultList *list = page->currentList();
        QTRY_COMPARE(list->itemCount(), 20);
        m_pageTwoAnswer = answer;
        m_archiveRetryAfter = retryAfter;
        // Earlier tests and data rows have asked for page 2 as well; entries from this index on
        // belong to this run.
        const int before = m_pageTwoAsks.asked().size();
        auto *footer = child<SearchListNextWd>(page.get(), "nextSearchWd");
        auto *retry = child<QPushButton>(footer, "retryBtn");
        // The wheel at the end of the list, a notch every 100 ms, until the foot offers Retry.
        QElapsedTimer scrolled;
        scrolled.start();
        // Both must be visible, because the footer may be up without offering Retry. The time
        // limit ends the loop when the footer never gets that far, and the check after it then
        // reports the failure.
        while (!(footer->isVisible() && retry->isVisible()) && scrolled.elapsed() < 4 * kPatienceMs) {
            emit list->listWidget()->sScrollBarMax();
            QTest::qWait(100);
        }
        QVERIFY(retry->isVisible());
        QVERIFY2(footer->reason().contains(words), qPrintable(footer->reason()));
        resultsfixture::saveGrab(page.get(), "searchpage_nextpage_failed.png");
        // Scrolling on asks at the site's turns only.
        for (int notch = 0; notch < 70; ++notch) {
            emit list->listWidget()->sScrollBarMax();
            QTest::qWait(100);
        }
        // The 70 notches take about 7 seconds. At gaps of 3 seconds, asks at 0, 3 and 6 seconds
        // make three. Where the least gap is 1 second, a fixed rhythm would give more than the
        // four allowed, so the limit also requires the waits to grow. The lower limit of two shows
        // that scrolling on does ask again.
        const QList<qint64> asks = m_pageTwoAsks.asked().mid(before);
        QVERIFY2(asks.size() >= 2 && asks.size() <= 4, qPrintable(QString::number(asks.size())));
        // Starts at 1 because the gap is taken to the entry before; the first ask has no
        // predecessor in this run.
        for (int i = 1; i < asks.size(); ++i)
            QVERIFY2(asks.at(i) - asks.at(i - 1) >= gapMs - kClockSlackMs,
                     qPrintable(QStringLiteral("ask %1 came %2 ms after the one before")
                                    .arg(i)
                                    .arg(asks.at(i) - asks.at(i - 1))));
        // The site serves again: the page comes at the next turn, asked by the wheel or by Retry.
        m_pageTwoAnswer.clear();
        QElapsedTimer served;
        served.start();
        // While the footer offers Retry, it is clicked, and otherwise the wheel goes on. Either
        // way the page may still wait for its turn, so the loop repeats until the 30 results are
        // there or time runs out.
        while (list->itemCount() != 30 && served.elapsed() < 4 * kPatienceMs) {
            if (retry->isVisible())
                QTest::mouseClick(retry, Qt::LeftButton);
            else
                emit list->listWidget()->sScrollBarMax();
            QTest::qWait(200);
        }
        QCOMPARE(list->itemCount(), 30);
    }

    // A reply is accepted when its request id, site and search type fit what the page waits for.
    // Replies that miss on one of these are handed over directly, and the lists must stay as they
    // were.
    void repliesOfOtherRequestsChangeNothing()
    {
        auto page = makePage(kArchive, { "Videos", "Music" });
        m_search->searchKeyword("older", kArchive, "Videos");
        // searchKeyword announces its request within the call, so the page's id can be read right
        // after it. The second search replaces the first id.
        const int older = page->requestId();
        m_search->searchKeyword("newer", kArchive, "Videos");
        const int newer = page->requestId();
        QVERIFY(older != newer);
        const QString answer = reply(QJsonObject { { "items", items(3, "x") } });
        // Right site, outdated id; the next line has the current id but the wrong site. The real
        // searches would bring rows of their own, but no event loop runs between here and the
        // check, so a count above 0 could come from these two calls alone.
        page->onSearchResult(true, 0, kArchive, 200, answer, "Videos", QString(), older);
        page->onSearchResult(true, 0, Search::SiteJamendo, 200, answer, "Videos", QString(), newer);
        QCOMPARE(page->currentList()->itemCount(), 0);

        // After a switch to a type that holds rows, a reply still on its way for the old type is not taken.
        SearchResultList *videos = page->currentList();
        page->switchSearchType(kArchive, "Music");
        deliver(*page, true, answer, "Music", QString());
        QCOMPARE(page->currentList()->itemCount(), 3);
        const int pending = page->requestId();
        // Switching to a type that already holds rows shows those rows and starts no search. The
        // id becomes -1, meaning that nothing is awaited, and this is what turns away the reply
        // under the pending id.
        page->switchSearchType(kArchive, "Music");
        QCOMPARE(page->requestId(), -1);
        page->onSearchResult(true, 0, kArchive, 200, answer, "Music", QString(), pending);
        QCOMPARE(page->currentList()->itemCount(), 3);
        QCOMPARE(videos->itemCount(), 0);
    }

    // A source picked while the results are out of view (Home's source buttons) searches nothing: the last words
    // are not sent to the newly picked source behind the user's back.
    void switchOutOfViewSearchesNothing()
    {
        auto page = makePage(kArchive, { "Videos", "Music" });
        m_search->searchKeyword("server-error", kArchive, "Videos");
        const int asked = page->requestId();
        // Hiding the page is the condition under test: the switch still changes the service's
        // current type to "Music", but the request id stays the one of the search before.
        page->hide();
        page->switchSearchType(kArchive, "Music");
        QCOMPARE(page->requestId(), asked);
        QCOMPARE(m_search->currentSearchType(), QString("Music"));
        page->show();
        // "Music" is already chosen, so a detour over "Videos" is needed to make the switch a
        // change. With the page in view and no rows under "Music", a new search starts and the id
        // differs.
        page->switchSearchType(kArchive, "Videos");
        page->switchSearchType(kArchive, "Music");
        QVERIFY(page->requestId() != asked);
    }

    // A list's header counts its entries by kind.
    void listHeaderCountsByKind_data()
    {
        // The total is text taken from the list's header and may exceed the entries at hand. Then
        // the kinds of the rest are unknown, and the bar falls back to "posts": 30 announced with
        // 3 delivered gives "30 posts". Clips on their own are called videos, beside photos they
        // are called clips.
        QTest::addColumn<int>("photos");
        QTest::addColumn<int>("clips");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("shown");
        QTest::newRow("clips") << 0 << 3 << "3" << "3 videos";
        QTest::newRow("photos and clips") << 4 << 2 << "6" << "4 photos, 2 clips";
        QTest::newRow("photos") << 2 << 0 << "2" << "2 photos";
        QTest::newRow("more than at hand") << 2 << 1 << "30" << "30 posts";
    }

    void listHeaderCountsByKind()
    {
        QFETCH(int, photos);
        QFETCH(int, clips);
        QFETCH(QString, total);
        QFETCH(QString, shown);
        QJsonArray entries = items(photos + clips, "k");
        for (int i = 0; i < entries.size(); ++i) {
            // at() yields a copy, so the changed entry has to be written back into the array
            // below.
            QJsonObject entry = entries.at(i).toObject();
            // This field tells the kinds apart: 4 marks a photo, 2 a clip. The first entries
            // become photos, the remaining ones clips.
            entry["bit"] = i < photos ? 4 : 2;
            entries[i] = entry;
        }
        const QJsonObject header { { "type", "playlist" }, { "title", "A feed" }, { "videoCount", total },
                                   { "cover", QJsonArray { QJsonObject { { "url", "" } } } } };
        auto page = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        // The reply is delivered as one to a link, and its type "playlist" brings up the header
        // that carries the count.
        deliver(*page, false, reply(QJsonObject { { "type", "playlist" }, { "header", header }, { "items", entries } }),
                "playlist", m_harness.url("/feed"));
        auto *bar = child<SearchTitlesWd>(page.get(), "searchTitleWd2");
        QCOMPARE(child<QLabel>(bar, "playlist_video_cnt")->text(), shown);
    }

    void linkToAListFillsThePlaylistBuffer()
    {
        auto page = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        auto *header = child<SearchTitlesWd>(page.get(), "searchTitleWd2");
        m_search->searchUrl(m_harness.url("/list.html"), false, false, false, 0, "Videos", true);
        // The search starts under "Videos" and the reply moves the page to the "playlist" list.
        // The current list is fetched anew at each attempt, since a pointer taken before the reply
        // would still be the "Videos" list.
        QTRY_VERIFY(page->currentList()->key() == "playlist" && page->currentList()->itemCount() == 7);
        QCOMPARE(header->headerPage(), int(SearchTitlesWd::PlaylistPage));
        QVERIFY(header->isVisible());
        QCOMPARE(child<QLabel>(header, "playlist_title_text")->text(), QString("Road songs"));
        QCOMPARE(child<QLabel>(header, "playlist_video_cnt")->text(), QString("7 videos"));
        QCOMPARE(child<QPushButton>(header, "playlist_batch_down")->text(), QString("Download Playlist"));
        QVERIFY(child<QPushButton>(header, "playlist_batch_down")->isEnabled());
        // The header's title is copied into the results themselves, so a row still knows its list
        // when it is handled apart from the header.
        QCOMPARE(page->currentList()->itemJson(rowUuids(page->currentList()).first().toInt()).value("playlistTitle"),
                 QJsonValue("Road songs"));
        resultsfixture::saveGrab(page.get(), "searchpage_playlist.png");
    }

    // A long feed asked for as a whole list (a pasted feed opens so) comes with its check boxes: newest episode
    // first, every page loaded, and nothing downloads before the user picks.
    void wholeFeedOpensWithItsCheckBoxes()
    {
        // The feed is written oldest first, with episode n dated n days after 1 January 2024, so
        // episode 200 carries 19 July 2024. Finding it in the first row proves that the entries
        // were put in order by the program.
        constexpr int kEpisodes = 200;
        QByteArray items;
        const QDateTime first(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC);
        for (int n = 1; n <= kEpisodes; ++n)
            items += QString("<item><title>Episode %1 Notes &amp; Queries</title><pubDate>%2</pubDate>"
                             "<enclosure url=\"/ep/%1.mp3\" type=\"audio/mpeg\" length=\"1\"/></item>")
                         .arg(n)
                         .arg(first.addDays(n).toString(Qt::RFC2822Date))
                         .toUtf8();
        m_harness.server().route("/feed200.xml",
                                 TestHttpServer::Response::text("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                                                                "<title>Long Cast</title>"
                                                                + items + "</channel></rss>")
                                     .withHeader("Content-Type", "application/rss+xml"));
        auto page = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        // Created before the search, so that an entry made in the library while the feed is
        // loading would be counted too.
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        // The added marker asks for the link as a whole list. It is what makes the page open in
        // batch mode 2, where an ordinary keyword search gives 1.
        m_search->searchUrl(m_harness.url("/feed200.xml") + "&PellmarkList=1", false, false, false, 0, "Videos", true);
        QTRY_COMPARE(page->batchMode(), 2);
        SearchResultList *list = page->currentList();
        QTRY_COMPARE(list->itemCount(), kEpisodes);
        // One argument fills both places, giving "(200/200)": every episode is loaded and checked.
        QTRY_COMPARE(child<QLabel>(page.get(), "batch_title_number_label")->text(), QString("(%1/%1)").arg(kEpisodes));
        const QJsonObject newest = list->itemJson(rowUuids(list).first().toInt());
        // The feed writes the ampersand as an entity; the title must show the plain character.
        QCOMPARE(newest.value("title").toString(), QString("Episode 200 Notes & Queries"));
        QCOMPARE(newest.value("playlistTitle").toString(), QString("Long Cast"));
        auto *row = list->listWidget()->itemWidget(list->listWidget()->item(0));
        QVERIFY(child<QPushButton>(row, "batchItemCheckbox")->isVisible());
        QVERIFY(child<QWidget>(page.get(), "batchTitleWd")->isVisible());
        QCOMPARE(inserted.count(), 0);
        resultsfixture::saveGrab(page.get(), "searchpage_feed_checkboxes.png");
    }

    // An archive item of several tracks says so on its row and opens them as a list; an item of one track and
    // one whose metadata cannot be read show no mark.
    void archiveItemOfSeveralTracksIsMarked()
    {
        // Answers in the form of the archive's metadata service: the item's title and a list of
        // original audio files numbered from 1. The count decides whether the item is a list or a
        // single track.
        const auto tracks = [](int count) {
            QJsonArray files;
            for (int n = 1; n <= count; ++n)
                files.append(QJsonObject { { "name", QString("t%1.mp3").arg(n) },
                                           { "source", "original" },
                                           { "format", "VBR MP3" },
                                           { "title", QString("Song %1 of the brook").arg(n) },
                                           { "track", QString::number(n) } });
            const QJsonObject item { { "metadata", QJsonObject { { "title", "Brook tape" } } }, { "files", files } };
            return TestHttpServer::Response::json(QJsonDocument(item).toJson());
        };
        TestHttpServer &server = m_harness.server();
        // Items 0 and 1 have metadata of five tracks and one. Item 2 is given no route, which
        // makes it the item whose metadata cannot be read.
        server.route("/metadata/brookitem0", tracks(5));
        server.route("/metadata/brookitem1", tracks(1));
        auto page = makePage(kArchive, { "Videos" });
        m_archiveFound = 3;
        m_archiveMediaType = "audio";
        m_search->searchKeyword("brookitem", kArchive, "Videos");
        SearchResultList *list = page->currentList();
        QTRY_COMPARE(list->listWidget()->count(), 3);
        // The answer is in, so the shared fields go back to their defaults here; the search for
        // the item below does not depend on them.
        m_archiveFound = 45;
        m_archiveMediaType = "movies";
        QList<QPushButton *> marks;
        for (int i = 0; i < 3; ++i)
            marks << child<QPushButton>(list->listWidget()->itemWidget(list->listWidget()->item(i)), "tracksMark");
        // A row has the mark's button in each case and hides it when there is nothing to tell, so
        // visibility is checked, not existence.
        QVERIFY(marks.at(0)->isVisible());
        QCOMPARE(marks.at(0)->text(), QString("5 tracks"));
        QVERIFY(!marks.at(1)->isVisible());
        QVERIFY(!marks.at(2)->isVisible());
        resultsfixture::saveGrab(page.get(), "searchpage_archive_tracks.png");

        // The mark does not search by itself. It announces the item's address through Pages, and
        // the test then does what a listener would do and searches for that address.
        QSignalSpy opened(Pages::instance(), &Pages::sSearchPlaylistUrl);
        QTest::mouseClick(marks.at(0), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        const QString item = opened.first().first().toString();
        QCOMPARE(item, QString("https://archive.org/details/brookitem0"));
        m_search->searchKeyword(item, kArchive, "Videos");
        // The count goes from three items to the five tracks of brookitem0. The third row must
        // carry the third file's title, which shows that the order of the tracks is kept.
        QTRY_COMPARE(page->currentList()->listWidget()->count(), 5);
        auto *third = qobject_cast<SearchListItemWd *>(
            page->currentList()->listWidget()->itemWidget(page->currentList()->listWidget()->item(2)));
        QVERIFY(third);
        QCOMPARE(third->title(), QString("Song 3 of the brook"));
        resultsfixture::saveGrab(page.get(), "searchpage_archive_item_list.png");
    }

    // A link to one clip takes a different path from a list: the row goes straight into the list
    // widget, and the buffer stays empty, so batch selection has nothing to count.
    void singleLinkGivesOneRowWithItsFormats()
    {
        auto page = makePage(Search::SiteOther, { "Videos" });
        SearchResultList *list = page->currentList();
        // The expected values are the row's uuids. Rows of single links are numbered downwards,
        // away from the buffered results, whose numbers go up, and a second search takes a new
        // number instead of using the old one again.
        for (int expected : { -2, -3 }) {
            list->clear();
            // Cleared rows are deleted through posted events. Processing these now ensures that
            // the second round starts without the first row; the next test covers the case where
            // it is still there.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_search->searchUrl(m_harness.url("/clip.html"), false, false, false, 0, "Videos", true);
            QTRY_COMPARE(list->listWidget()->count(), 1);
            auto *row = qobject_cast<SearchListItemWd *>(list->listWidget()->itemWidget(list->listWidget()->item(0)));
            QVERIFY(row);
            QCOMPARE(row->uuid(), expected);
            QVERIFY(row->title().startsWith("One clip"));
            QCOMPARE(row->url(), m_harness.url("/clip.html"));
            QCOMPARE(child<QLabel>(row, "searchItemIndex")->text(), QString("01"));
            // Not buffered: no bulk selection counts it. Its formats come with the reply and are open.
            QCOMPARE(list->itemCount(), 0);
            QTRY_VERIFY(row->isFormatsShown());
        }
        resultsfixture::saveGrab(page.get(), "searchpage_single_link.png");
    }

    // A link searched again may be answered at once (its read is kept a short while): the reply can come while the
    // rows of the cleared list still wait for their deletion, the open one among them, and opens the new row.
    void singleLinkAnsweredBeforeTheClearedRowsAreGone()
    {
        auto page = makePage(Search::SiteOther, { "Videos" });
        SearchResultList *list = page->currentList();
        // Records the service's reply with its arguments, so the same reply can be handed to the
        // page a second time at a moment the test chooses.
        QSignalSpy replies(m_search, &Search::sSearchResult);
        m_search->searchUrl(m_harness.url("/clip.html"), false, false, false, 0, "Videos", true);
        QTRY_COMPARE_WITH_TIMEOUT(list->listWidget()->count(), 1, kEnginePatienceMs);
        const auto rowOf = [list] {
            return qobject_cast<SearchListItemWd *>(list->listWidget()->itemWidget(list->listWidget()->item(0)));
        };
        // A QPointer becomes null when the row is deleted, which lets the test prove both that the
        // old row is still alive at first and that it goes later.
        const QPointer<SearchListItemWd> first = rowOf();
        QTRY_VERIFY(first->isFormatsShown());
        QVERIFY(!replies.isEmpty());
        const QList<QVariant> reply = replies.last();
        // Empties the list at once, while the deletion of its rows waits for the event loop. The
        // group must let go of the open row already here and not when the widget dies.
        emit m_search->sClearAllList(Search::SiteOther);
        // A row no list holds is no longer the open one.
        QVERIFY(page->group()->openRow != first);
        // The eight recorded arguments are passed on in the signal's order. No events are
        // processed between clearing and this call, so the old row still exists when the new one
        // is built and opened.
        page->onSearchResult(reply.at(0).toBool(), reply.at(1).toInt(), reply.at(2).toInt(), reply.at(3).toInt(),
                             reply.at(4).toString(), reply.at(5).toString(), reply.at(6).toString(),
                             reply.at(7).toInt());
        QCOMPARE(list->listWidget()->count(), 1);
        SearchListItemWd *again = rowOf();
        QVERIFY(again && again != first);
        QVERIFY(again->isFormatsShown());
        // Waiting runs the event loop, and the old row is deleted in it. Its end must not reset
        // the group's openRow, which by now points to the new row; the line after checks that.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(page->group()->openRow.data(), again);
    }

    // The one-click tip comes with the results, pointing at the first row's button, on the page in view only: results
    // that reached a page the user had left bring it when the page is shown again.
    void downloadTipComesWithTheResultsInView()
    {
        // The setting is cleared for good once a tip has been answered, so a test that needs the
        // tip sets it again.
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        // The main area that holds the page: another page of the program is chosen by hiding it.
        QWidget area;
        area.resize(900, 760);
        // Declared after the area on purpose. Locals are destroyed in reverse order, so the page
        // goes first and takes itself off the area; the other way round the area would delete its
        // child and the unique_ptr would delete it again.
        auto page = makePage(Search::SiteOther, { "Videos" });
        page->setParent(&area);
        // setParent() hides a widget, so the page has to be shown again before the area is.
        page->show();
        area.show();
        auto *tip = page->findChild<HowToDownloadForSearch *>();
        QVERIFY(tip);
        // The bubble's tail is level with the first one-click button, and the bubble hides neither the first two
        // titles' text nor the first row's buttons.
        const auto pointsAtFirstRow = [&] {
            QListWidget *list = page->currentList()->listWidget();
            // Bubble, buttons and titles have different parents, so they are compared in screen
            // coordinates. The width is passed in because a title label may be wider than the text
            // in it, and covering its empty part is allowed.
            const auto onScreen = [](const QWidget *widget, int width) {
                return QRect(widget->mapToGlobal(QPoint()), QSize(width, widget->height()));
            };
            QWidget *bubble = child<QWidget>(tip, "widget");
            const QRect bubbleRect = onScreen(bubble, bubble->width());
            QWidget *first = list->itemWidget(list->item(0));
            QWidget *quick = child<QWidget>(first, "searchItemQuickDownloadBtn");
            QWidget *formats = child<QWidget>(first, "searchItemDownloadBtn");
            // The tail sits 78 pixels below the bubble's top edge and has to meet the middle of
            // the button's height. For a button centred at y 300 the bubble must begin at 222.
            if (bubbleRect.top() + 78 != quick->mapToGlobal(QPoint(0, quick->height() / 2)).y())
                return false;
            QVector<QRect> hidden { onScreen(quick, quick->width()), onScreen(formats, formats->width()) };
            for (int row = 0; row < 2; ++row) {
                auto *title = child<QLabel>(list->itemWidget(list->item(row)), "searchItemTitle");
                hidden << onScreen(title, title->fontMetrics().horizontalAdvance(title->text()));
            }
            // True when none of the four rectangles, two buttons and two title texts, touches the
            // bubble.
            return std::none_of(hidden.cbegin(), hidden.cend(),
                                [&](const QRect &rect) { return rect.intersects(bubbleRect); });
        };
        deliver(*page, true, reply(QJsonObject { { "items", items(3, "seen") } }), "Videos", QString());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kPatienceMs);
        QTRY_VERIFY(pointsAtFirstRow());
        resultsfixture::saveGrab(page.get(), "searchpage_one_click_tip.png");

        // Hidden, not closed: closeDialog() would count as the user's answer and the tip would not
        // come back.
        tip->hide();
        const int id = ++m_nextRequestId;
        // The request goes out while the page is in view. It is hidden before the reply is
        // delivered, which is the order in which a user leaves a running search.
        page->onToSource(page->siteType(), false, true, false, "Videos", id);
        area.hide(); // the user went to another page before the answer came
        page->onSearchResult(true, 0, page->siteType(), 200, reply(QJsonObject { { "items", items(3, "away") } }),
                             "Videos", QString(), id);
        // With the area hidden, isVisible() would be false in any case. isVisibleTo(page) tells
        // whether the tip would appear as soon as the page does, so it finds a tip that was opened
        // out of view.
        TRY_VERIFY_AND_HOLD(!tip->isVisibleTo(page.get()), 2500);
        area.show();
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kPatienceMs);
        QTRY_VERIFY(pointsAtFirstRow());
        // Answers the tip, which also switches the setting off for the tests that follow.
        tip->closeDialog();
    }

    // The tip spreads over the page: a click beside its bubble, through the window as a user's comes, answers it
    // and reaches the row's control.
    void aClickBesideTheDownloadTipReachesItsControl_data()
    {
        QTest::addColumn<int>("rowIndex");
        QTest::newRow("the row it points at") << 0;
        QTest::newRow("the next row") << 1;
    }

    void aClickBesideTheDownloadTipReachesItsControl()
    {
        QFETCH(int, rowIndex);
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        QWidget area;
        area.resize(900, 760);
        auto page = makePage(Search::SiteOther, { "Videos" });
        page->setParent(&area);
        page->show();
        area.show();
        // The click below is sent to the native window, so that window has to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto *tip = page->findChild<HowToDownloadForSearch *>();
        deliver(*page, true, reply(QJsonObject { { "items", items(3, "beside") } }), "Videos", QString());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
        QListWidget *list = page->currentList()->listWidget();
        auto *row = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(rowIndex)));
        QWidget *formats = child<QWidget>(row, "searchItemDownloadBtn");
        // The row starts closed and idle; otherwise the states waited for at the end would prove
        // nothing about the click.
        QVERIFY(!row->isFormatsShown() && !row->isLoadingShown());
        // Sent to the window and not to the button, so Qt finds the receiver by position and meets
        // the tip lying on top. A click sent straight to the button would pass it by. The position
        // is the button's centre in the area's coordinates.
        QTest::mouseClick(area.windowHandle(), Qt::LeftButton, {}, formats->mapTo(&area, formats->rect().center()));
        QVERIFY(!tip->isVisible());
        QVERIFY(!Config::instance()->firstTimeShowSearchHowToDownloadTooltip());
        // The row opens as a direct click opens it: its formats are asked for. The links' port refuses, and an engine
        // that already heard the refusal (earlier functions' rows) answers within the click's own events: the row then
        // shows its Retry with the reason, which is an opened row too.
        QTRY_VERIFY(row->isLoadingShown() || row->isFormatsShown() || row->isRetryShown());
        // The button's title changes with the opened row, in whichever of the three states it is
        // found.
        QCOMPARE(child<QLabel>(row, "downloadBtnTitle")->text(), QStringLiteral("Cancel"));
    }

    // Every reply schedules the one-click tip; once answered it stays away for good.
    void answeredDownloadTipStaysAway()
    {
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        auto page = makePage(Search::SiteOther, { "Videos" });
        auto *tip = page->findChild<HowToDownloadForSearch *>();
        QVERIFY(tip);
        deliver(*page, true, reply(QJsonObject { { "items", items(3, "tip") } }), "Videos", QString());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
        // A second reply arrives while the tip is up and schedules it once more. Closing the tip
        // afterwards must cancel or outweigh that schedule, and the hold of 2.5 seconds gives a
        // late one time to show itself.
        deliver(*page, true, reply(QJsonObject { { "items", items(3, "tip2") } }), "Videos", QString());
        tip->closeDialog();
        QVERIFY(!tip->isVisible());
        TRY_VERIFY_AND_HOLD(!tip->isVisible(), 2500);
        QVERIFY(!Config::instance()->firstTimeShowSearchHowToDownloadTooltip());
    }

    // Covers what the page adds to delivered results (isShort, searchType, row) and where a check
    // mark lives. Rows are destroyed and rebuilt as the window slides, so the mark has to be kept
    // in the item's data.
    void resultsAreStampedAndKeepTheirChecks()
    {
        auto page = makePage(Search::SiteOther, { "Videos" });
        QJsonArray results = items(45, "s");
        QJsonObject shortClip = results.at(1).toObject();
        // "/shorts/" in lower case marks a result as a short; the next result has "/Shorts/" and
        // must not be marked, as the comparison respects case.
        shortClip["url"] = "https://www.youtube.com/shorts/abc";
        results[1] = shortClip;
        QJsonObject upperCase = results.at(2).toObject();
        upperCase["url"] = "https://www.youtube.com/Shorts/abc";
        results[2] = upperCase;
        deliver(*page, true, reply(QJsonObject { { "items", results } }), "Videos", QString());
        SearchResultList *list = page->currentList();
        // Results of one reply are numbered without gaps, so first + 44 is the 45th result. This
        // reaches results that have no row at the moment.
        const int first = rowUuids(list).first().toInt();
        QCOMPARE(list->itemJson(first + 1).value("isShort").toBool(), true);
        QCOMPARE(list->itemJson(first + 2).value("isShort").toBool(), false);
        QCOMPARE(list->itemJson(first).value("isShort").toBool(), false);
        QCOMPARE(list->itemJson(first + 44).value("searchType").toString(), QString("Videos"));
        QCOMPARE(list->itemJson(first + 44).value("row").toInt(), 45);

        // Select-all on, one box cleared by hand: the cleared box stays cleared when its row is built again.
        page->onShowBatchList(false);
        QVERIFY(child<QPushButton>(page.get(), "batch_title_all_btn")->isChecked());
        // Kept for the comparison with the row built later for the same result.
        auto *row = qobject_cast<SearchListItemWd *>(list->listWidget()->itemWidget(list->listWidget()->item(0)));
        row->toggleChecked();
        for (int i = 0; i < 25; ++i)
            emit list->listWidget()->sScrollBarMax();
        // After 25 steps down the first result has left the window of 21 rows, and its widget is
        // gone. Without this check the steps back up might find the old row and prove nothing.
        QVERIFY(!rowUuids(list).contains(QString::number(first)));
        for (int i = 0; i < 25; ++i)
            emit list->listWidget()->sScrollBarMin();
        QCOMPARE(rowUuids(list).first().toInt(), first);
        // The count covers the whole buffer of 45, not the visible rows, and survives the
        // scrolling.
        QCOMPARE(child<QLabel>(page.get(), "batch_title_number_label")->text(), QString("(44/45)"));
        QVERIFY(!list->itemData(first)->isChecked());
        auto *rebuilt = list->listWidget()->itemWidget(list->listWidget()->item(0));
        QVERIFY(rebuilt != row);
        QVERIFY(!child<QPushButton>(rebuilt, "batchItemCheckbox")->isChecked());
        // The neighbours stay checked: clearing one box does not touch the second result or the
        // last one.
        QVERIFY(list->itemData(first + 1)->isChecked());
        QVERIFY(list->itemData(first + 44)->isChecked());
    }

    // The select-all box draws its state: a tick when every result is checked, a dash for some, an empty box for
    // none. Counted by the white pixels inside the blue box.
    void selectAllShowsItsState()
    {
        auto page = makePage(Search::SiteOther, { "Videos" });
        deliver(*page, true, reply(QJsonObject { { "items", items(4, "a") } }), "Videos", QString());
        page->onShowBatchList(false);
        auto *all = child<QPushButton>(page.get(), "batch_title_all_btn");
        QTRY_VERIFY(all->isVisible());
        // Grabs the button as it is drawn and counts two kinds of pixels. Style sheets and
        // pictures decide the look, so a check of the button's properties would miss a box drawn
        // without its mark.
        const auto marks = [all] {
            const QImage image = all->grab().toImage();
            int white = 0;
            int blue = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // The comparison's result counts as 0 or 1. Four pixels on each side are left
                    // out, so a light surrounding at the edge is not taken for the tick.
                    white += c.lightness() > 230 && c.alpha() > 200 && x > 3 && y > 3 && x < image.width() - 4
                        && y < image.height() - 4;
                    blue += c.blue() > 200 && c.red() < 90;
                }
            }
            return qMakePair(white, blue);
        };
        QVERIFY(all->isChecked());
        // More than 4 white pixels inside mean a mark, more than 40 blue ones a filled box. The
        // limits are loose so that smoothing of the edges does not matter.
        QVERIFY2(marks().first > 4 && marks().second > 40, "no tick in a checked box");
        SearchResultList *list = page->currentList();
        qobject_cast<SearchListItemWd *>(list->listWidget()->itemWidget(list->listWidget()->item(0)))->toggleChecked();
        QCOMPARE(child<QLabel>(page.get(), "batch_title_number_label")->text(), QString("(3/4)"));
        // A partly checked box is blue with a white dash, so it passes the same limits as a full
        // one; the label above, "(3/4)", tells the two states apart.
        QVERIFY2(marks().first > 4 && marks().second > 40, "no dash in a partly checked box");
        // Clicking a partly checked box clears everything instead of completing the selection, so
        // "(3/4)" becomes "(0/4)".
        all->click();
        QVERIFY(!all->isChecked());
        QCOMPARE(child<QLabel>(page.get(), "batch_title_number_label")->text(), QString("(0/4)"));
        QVERIFY2(marks().second < 10, "an unchecked box drawn blue");
    }

    void searchesAnswerWithTheMakersServicesUnreachable()
    {
        // Nothing listens on port 1: the online-search record and analytics go nowhere.
        qputenv("TUNEBROOK_BACKEND_ORIGIN", "http://127.0.0.1:1");
        // The endpoint is changed in the running instance, while the other address is read from
        // the environment. Both are set before the searches start and set back at the end.
        GAnalytics::instance()->setEndpoint(QUrl("http://127.0.0.1:1"));
        auto page = makePage(kArchive, { "Videos" });
        m_archiveFound = 30;
        m_search->searchKeyword("offline", kArchive, "Videos");
        QTRY_COMPARE(page->currentList()->itemCount(), 20);
        // The link belongs to no site with a page of its own, so the page for other sites answers
        // it, while the archive page keeps its 20 rows.
        auto other = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        m_search->searchUrl(m_harness.url("/list.html"), false, false, false, 0, "Videos", true);
        QTRY_COMPARE(other->currentList()->itemCount(), 7);
        // The loading overlay must be gone on both pages: a search may not stay "loading" because
        // a record of it could not be delivered.
        for (SearchPage *each : { page.get(), other.get() }) {
            for (QWidget *overlay : each->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY(!overlay->inherits("SearchLoadingWd") || !overlay->isVisible());
        }
        qputenv("TUNEBROOK_BACKEND_ORIGIN", m_harness.server().baseUrl().toUtf8());
        sendAnalyticsTo(m_harness.server());
    }

    // Looks at both sides of a failure: the panel the user sees and the event names that reach the
    // analytics server.
    void failedFirstPagesAreReported()
    {
        TestHttpServer &server = m_harness.server();
        auto page = makePage(Search::SiteOther, { "Videos" });
        // Events of earlier tests are on the server as well. mid(before) cuts them off, and
        // comparing the whole remaining list also rules out a second event for one failure.
        const int before = postedEventNames(server).size();
        m_search->searchUrl(m_harness.url("/failing.html"), false, false, false, 0, "Videos", true);
        // A link that fails shows the panel for links, in contrast to the one for keywords.
        QTRY_VERIFY(child<QWidget>(page.get(), "searchNoFoundUrl")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(server).mid(before), QStringList { "search_url_failed" }, 5000);
        QVERIFY(!child<QWidget>(page.get(), "listWidgetContainer")->isVisible());

        // An empty "Music" page of the video site shows no panel and falls back to "Videos" 50 ms later.
        auto youtube = makePage(Search::SiteYoutube, { "Music", "Videos" });
        const int sent = postedEventNames(server).size();
        // The spy is in place before the reply is delivered. The signal's second argument is the
        // type switched to.
        QSignalSpy switched(m_search, &Search::sChangeSearchType);
        deliver(*youtube, true, reply(QJsonObject { { "items", QJsonArray() } }), "Music", QString());
        QVERIFY(!child<QWidget>(youtube.get(), "searchNoFound")->isVisible());
        QTRY_COMPARE(switched.count(), 1);
        QCOMPARE(switched.first().at(1).toString(), QString("Videos"));
        // An empty "Music" answer is reported twice, first as a failed keyword search in general
        // and then under the name for this site and type.
        QTRY_COMPARE_WITH_TIMEOUT(postedEventNames(server).mid(sent),
                                  (QStringList { "search_keywords_failed", "search_keywords_YT_Music_failed" }), 5000);
    }

    // Plays the whole sign-in: two blocked searches, the prompt, the login in the browser and the
    // repeat. The waiting search is the later of the two, and the earlier one must not be sent
    // again.
    void signInRepeatsOnlyTheLatestBlockedSearch()
    {
        // Starts signed out, so that the members' pages answer 401. The cookie is emptied again at
        // the end for the tests that follow.
        setBrowserCookies("127.0.0.1", QString());
        TestHttpServer &server = m_harness.server();
        auto page = makePage(Search::SiteOther, { "Videos" }, { "playlist" });
        auto *prompt = child<QWidget>(page.get(), "requestLoginWd");
        m_search->searchUrl(m_harness.url("/members-a.html"), false, false, false, 0, "Videos", true);
        QTRY_VERIFY(prompt->isVisible());
        // The returned request id identifies the search that is to be repeated. Starting it hides
        // the prompt of the first search immediately; the prompt comes back once the second has
        // been refused too.
        const int blocked = m_search->searchUrl(m_harness.url("/members-b.html"), false, false, false, 0, "Videos", true);
        QVERIFY(!prompt->isVisible());
        QTRY_VERIFY(prompt->isVisible());
        QCOMPARE(promptPage(page.get()), QString("loginPage"));
        for (const char *hidden : { "listWidgetContainer", "searchNoFound", "searchNoFoundUrl" })
            QVERIFY2(!child<QWidget>(page.get(), hidden)->isVisible(), hidden);
        QVERIFY(resultsfixture::saveGrab(page.get(), "searchpage_signin.png"));

        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy login(cookies, &CefCookiesManage::toWebLogin);
        QSignalSpy handedOver(cookies, &CefCookiesManage::toGrabHiveOpearate);
        QSignalSpy relayed(m_search, &Search::sSearchResult);
        QTest::mouseClick(child<QPushButton>(prompt, "loginBtn"), Qt::LeftButton);
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first().first().toString(), QString("http://127.0.0.1/login"));
        QVERIFY(!prompt->isVisible());
        // Taken after the refusal, so a later difference could come only from a repeat of the
        // earlier search.
        const int firstHits = server.hitCount("/members-a.html");

        // The user signs in in the browser; the site's cookie hands the waiting search over.
        setBrowserCookies("127.0.0.1", "sid=abc");
        // Reports a page as loaded in the browser. The cookie is set before this, because the
        // manager looks for it in reaction to the page.
        cookies->onDownloadComplete(m_harness.url("/login"));
        QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 5000);
        QCOMPARE(handedOver.first().at(2).value<CefCookiesManage::GrabhiveOperate>(), CefCookiesManage::OpSearch);
        // The waiting search travels as text with its request id in front: for id 57 it would be
        // "57;0;0".
        QCOMPARE(handedOver.first().at(3).toString(), QString("%1;0;0").arg(blocked));
        QTRY_COMPARE(page->currentList()->itemCount(), 5);
        QCOMPARE(page->currentList()->key(), QString("playlist"));
        // The eighth argument of sSearchResult is the request id. The repeated search runs under
        // the id of the blocked one, which the page still waits for, and its reply is relayed
        // exactly once.
        int underTheBlockedId = 0;
        for (const QList<QVariant> &each : qAsConst(relayed))
            underTheBlockedId += each.at(7).toInt() == blocked ? 1 : 0;
        QCOMPARE(underTheBlockedId, 1);
        QCOMPARE(server.hitCount("/members-a.html"), firstHits);
        QVERIFY(!prompt->isVisible());
        QVERIFY(child<QWidget>(page.get(), "listWidgetContainer")->isVisible());
        setBrowserCookies("127.0.0.1", QString());
    }

    void signInAndAccessReplies_data()
    {
        // An empty shownPage means that no prompt appears. noResultPanel says whether the panel
        // for links is up, which for the prompts is false.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("cookie");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("shownPage");
        QTest::addColumn<QString>("noAccessText");
        QTest::addColumn<bool>("noResultPanel");
        QTest::newRow("sign-in") << "10003" << "" << "Videos" << "loginPage" << "" << false;
        QTest::newRow("private") << "100032" << "" << "Videos" << "loginPage" << "" << false;
        // The same code as in the first row, but the site's cookie is already there. Asking to
        // sign in again would lead nowhere, so the page treats the reply as one without results.
        QTest::newRow("sign-in with the cookie held") << "10003" << "sid=abc" << "Videos" << "" << "" << true;
        QTest::newRow("no access") << "10005" << "" << "Videos" << "noAccessPage" << "" << false;
        QTest::newRow("liked needs authorisation")
            << "30005" << "" << "tiktok_account_liked" << "noAccessPage"
            << "Authorize TikTok to enable in-app search and unlock" << false;
        // An empty favourites page: the prompt stays and the page still reads the reply as empty.
        QTest::newRow("favourites") << "30005" << "" << "tiktok_account_favorites" << "noAccessPage" << "" << false;
        QTest::newRow("other failure") << "50000" << "" << "Videos" << "" << "" << true;
    }

    void signInAndAccessReplies()
    {
        QFETCH(QString, error);
        QFETCH(QString, cookie);
        QFETCH(QString, searchType);
        QFETCH(QString, shownPage);
        QFETCH(QString, noAccessText);
        QFETCH(bool, noResultPanel);
        // Set before the reply, since the cookie decides between the prompt and the no-result
        // panel.
        setBrowserCookies("127.0.0.1", cookie);
        auto page = makePage(Search::SiteTiktok, { "Videos" }, { "tiktok_account_liked", "tiktok_account_favorites" });
        // The page opens on "Videos"; a reply for another type is taken when that type is the
        // current one.
        if (searchType != "Videos")
            page->switchSearchType(Search::SiteTiktok, searchType);
        auto *prompt = child<QWidget>(page.get(), "requestLoginWd");
        QSignalSpy login(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        const QString url = "https://www.tiktok.com/@someone/" + searchType;
        deliver(*page, false, signInReply(error, url), searchType, url);
        QCOMPARE(prompt->isVisible(), !shownPage.isEmpty());
        if (!shownPage.isEmpty())
            QCOMPARE(promptPage(page.get()), shownPage);
        if (!noAccessText.isEmpty())
            QCOMPARE(child<QLabel>(prompt, "label_5")->text(), noAccessText);
        QCOMPARE(child<QWidget>(page.get(), "searchNoFoundUrl")->isVisible(), noResultPanel);
        if (shownPage == "loginPage")
            QVERIFY(!child<QWidget>(page.get(), "listWidgetContainer")->isVisible());
        if (error == "10005")
            QVERIFY(resultsfixture::saveGrab(page.get(), "searchpage_noaccess.png"));
        // The text about authorisation replaces the form's own wording. The second reply checks
        // that this wording is restored and does not leak into the next prompt.
        if (!noAccessText.isEmpty()) {
            // A plain no-access reply afterwards shows the prompt's own texts again.
            deliver(*page, false, signInReply("10005", url), searchType, url);
            QCOMPARE(child<QLabel>(prompt, "label_5")->text(),
                     QString("Please kindly ask the uploader to grant you access, and"));
        }
        // A later reply of another kind for the same request takes the prompt away.
        page->onSearchResult(false, 0, Search::SiteTiktok, 200, reply(QJsonObject { { "items", items(2, "after") } }),
                             searchType, url, page->requestId());
        // The rows arrive under the unchanged request id, so the prompt is removed by the reply
        // itself and not by a new search.
        QCOMPARE(page->currentList()->itemCount(), 2);
        QVERIFY(!prompt->isVisible());
        // Showing a prompt opens no browser page; that takes a click on its button, which this
        // test does not make.
        QCOMPARE(login.count(), 0);
        setBrowserCookies("127.0.0.1", QString());
    }

    // The prompt belongs to the search type it answered: another tab shows its own rows, and back on the blocked
    // tab the prompt shows again with its texts instead of an empty list.
    void signInPromptComesBackWithItsTab()
    {
        // Without a cookie, code "10003" leads to the prompt; with one held it would give the
        // no-result panel and the test would lose its subject.
        setBrowserCookies("127.0.0.1", QString());
        auto page = makePage(Search::SiteOther, { "Videos", "Music" });
        auto *prompt = child<QWidget>(page.get(), "requestLoginWd");
        auto *container = child<QWidget>(page.get(), "listWidgetContainer");
        const QString url = "https://site.example/members";
        deliver(*page, true, reply(QJsonObject { { "items", items(3, "open") } }), "Videos", url);
        page->switchSearchType(Search::SiteOther, "Music");
        deliver(*page, true, signInReply("10003", url), "Music", url);
        QVERIFY(prompt->isVisible());
        // Remembered to compare the wording after the way to the other tab and back. The check
        // that it is not empty keeps two blank labels from passing as equal.
        const QString title = child<QLabel>(prompt, "label")->text();
        QVERIFY(!title.isEmpty());

        page->switchSearchType(Search::SiteOther, "Videos");
        QVERIFY(!prompt->isVisible());
        QVERIFY(container->isVisible());
        QCOMPARE(page->currentList()->itemCount(), 3);

        page->switchSearchType(Search::SiteOther, "Music");
        QVERIFY(prompt->isVisible());
        QVERIFY(!container->isVisible());
        QCOMPARE(promptPage(page.get()), QString("loginPage"));
        QCOMPARE(child<QLabel>(prompt, "label")->text(), title);
        QVERIFY(resultsfixture::saveGrab(page.get(), "searchpage_signin_back.png"));

        // A new search of the user's forgets the prompt.
        emit m_search->sSearchKeyword("another");
        // The prompt's tab was current, so the test leaves it and returns. It was this return that
        // brought the prompt back before the new search.
        page->switchSearchType(Search::SiteOther, "Videos");
        page->switchSearchType(Search::SiteOther, "Music");
        QVERIFY(!prompt->isVisible());
    }

    // Under the program's style sheet the header keeps its own tab rules inside the page (the chosen tab white with
    // the accent text, the others plain text, not all filled blue buttons) and every tab keeps its whole text in
    // the program's window; the list has no frame around it.
    void pageKeepsItsLookUnderTheProgramStyle()
    {
        QVERIFY(ProgramStyle::apply());
        auto page = makePage(Search::SiteYoutube, { "Videos", "Music", "Shorts" });
        page->buildHeaderTabs(Search::SiteYoutube);
        // The page's width in the program's 1024 px window.
        page->resize(854, 600);
        auto *header = child<SearchTitlesWd>(page.get(), "searchTitleWd2");
        // The tabs are on a page of their own within the header, which is selected by hand here
        // because no search has chosen it.
        header->setHeaderPage(SearchTitlesWd::TabsPage);
        header->show();
        QTRY_COMPARE(header->width(), 854);
        int chosen = 0;
        int others = 0;
        for (QAbstractButton *tab : header->findChildren<QAbstractButton *>()) {
            // The header holds other buttons too. The property marks the tabs, and the counters
            // below make sure that the filter found some.
            if (tab->property("key").toString() != QLatin1String("tabs"))
                continue;
            const QImage picture = tab->grab().toImage();
            // A point near the left edge at half height lies beside the text, so it gives the
            // tab's fill and not the colour of a letter.
            const QColor fill = picture.pixelColor(4, picture.height() / 2);
            // A tab filled with the accent colour would be far above a tenth; the accent-coloured
            // text of the chosen tab stays below it.
            QVERIFY2(ProgramStyle::accentShare(picture) < 0.1, qPrintable(tab->text()));
            // Squeezed below its text's width, the last tabs lost their last letters.
            QVERIFY2(tab->width() >= tab->sizeHint().width(), qPrintable(tab->text()));
            if (tab->isChecked()) {
                ++chosen;
                QVERIFY2(fill.lightness() > 240, qPrintable(tab->text()));
            } else {
                ++others;
            }
        }
        QVERIFY(resultsfixture::saveGrab(header, "searchtype_tabs.png"));
        DownloadBaseListWidget *list = page->currentList()->listWidget();
        // The style sheet reaches a widget when it is polished. Without this call the frame width
        // could still be the one from before the sheet.
        list->ensurePolished();
        // Read while the program's style is in force and compared after it has been cleared. The
        // style applies to the whole application, so it is removed before the last checks can end
        // the function.
        const int frame = list->frameWidth();
        ProgramStyle::clear();
        QCOMPARE(chosen, 1);
        QVERIFY(others > 0);
        QCOMPARE(frame, 0);
    }

    void signInOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("opened");
        // The address is chosen in order: the redirect if it is a web address, otherwise the
        // searched page, otherwise nothing. A "javascript:" or "file:" address is passed over as
        // if it were missing.
        QTest::newRow("the site's sign-in page") << "https://site.example/login" << "https://site.example/v/1"
                                                 << "https://site.example/login";
        QTest::newRow("none: the searched page") << "" << "https://site.example/v/1" << "https://site.example/v/1";
        QTest::newRow("a script: the searched page") << "javascript:alert(1)" << "https://site.example/v/1"
                                                     << "https://site.example/v/1";
        QTest::newRow("nothing usable") << "file:///etc/passwd" << "" << "";
    }

    void signInOpensOnlyWebAddresses()
    {
        QFETCH(QString, redirect);
        QFETCH(QString, source);
        QFETCH(QString, opened);
        auto page = makePage(Search::SiteOther, { "Videos" });
        deliver(*page, false, signInReply("10003", source, redirect), "Videos", source);
        auto *prompt = child<QWidget>(page.get(), "requestLoginWd");
        QVERIFY(prompt->isVisible());
        // Created after the reply and before the click, so what it records comes from the button.
        QSignalSpy login(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
        QTest::mouseClick(child<QPushButton>(prompt, "loginBtn"), Qt::LeftButton);
        // With no usable address the prompt is still shown, but its button sends no request to
        // open a page; an empty address is not passed on.
        QCOMPARE(login.count(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(login.first().first().toString(), opened);
    }

    void failedNextPageKeepsRowsAndRetries()
    {
        auto page = makePage(kArchive, { "Videos" });
        m_archiveFound = 45;
        m_search->searchKeyword("retry", kArchive, "Videos");
        SearchResultList *list = page->currentList();
        QTRY_COMPARE(list->itemCount(), 20);
        // The address of page 2, taken before the failure. The failing reply is delivered under it
        // with datetime 1, which makes it a following page and not a new search.
        const QString next = list->nextPageUrl();
        // The next page fails: the rows stay and the footer offers Retry, which asks the same page again.
        deliver(*page, true, reply(QJsonObject {}, "50000"), "Videos", next, 1);
        QCOMPARE(list->itemCount(), 20);
        QCOMPARE(list->listWidget()->count(), 20);
        auto *footer = child<QWidget>(page.get(), "nextSearchWd");
        QVERIFY(footer->isVisible());
        // Created after deliver(), which emits sToSource itself for a following page. The single
        // signal counted at the end is therefore the one of Retry.
        QSignalSpy sent(m_search, &Search::sToSource);
        QTest::mouseClick(child<QPushButton>(footer, "retryBtn"), Qt::LeftButton);
        // Retry goes to the real service, and the server now delivers page 2: 20 rows kept and 20
        // added.
        QTRY_COMPARE(list->itemCount(), 40);
        QCOMPARE(sent.count(), 1);
    }

    void collectionHeadersSwitchTheType_data()
    {
        // "page" is the header's page number: 1 for playlists and hashtags, 2 for channels, 3 for
        // accounts. "key" is the list that must receive the results, derived from the type and,
        // for channels and accounts, from the end of the link.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withHeader");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("channel streams") << "channel" << "https://www.youtube.com/@band/streams" << true
                                         << "yt_channel_streams" << 2 << "";
        // A channel address without a section after the name falls back to the videos list.
        QTest::newRow("channel root") << "channel" << "https://www.youtube.com/@band/" << true << "yt_channel_videos"
                                      << 2 << "";
        QTest::newRow("account liked") << "tiktok_account" << "https://www.tiktok.com/@someone/liked" << true
                                       << "tiktok_account_liked" << 3 << "";
        QTest::newRow("hashtag") << "tiktok_tag" << "https://www.tiktok.com/tag/rain" << true << "tiktok_tag" << 1
                                 << "Download Hashtag";
        QTest::newRow("bare playlist") << "playlist" << "https://www.youtube.com/playlist?list=x" << false
                                       << "playlist" << 1 << "";
    }

    void collectionHeadersSwitchTheType()
    {
        QFETCH(QString, type);
        QFETCH(QString, url);
        QFETCH(bool, withHeader);
        QFETCH(QString, key);
        QFETCH(int, page);
        QFETCH(QString, button);
        // All rows run on one site's page, including the account and hashtag types. What moves the
        // results to another list is the type in the reply, so the page needs that type among its
        // link types.
        auto searchPage = makePage(Search::SiteYoutube, { "Videos" },
                                   { "playlist", "yt_channel_videos", "yt_channel_shorts", "yt_channel_streams",
                                     "tiktok_account_videos", "tiktok_account_liked", "tiktok_tag" });
        auto *header = child<SearchTitlesWd>(searchPage.get(), "searchTitleWd2");
        // Remembered because a playlist without header data must leave the button's text as it
        // was.
        const QString buttonBefore = child<QPushButton>(header, "playlist_batch_down")->text();
        QJsonObject data { { "items", items(4, key) }, { "type", type } };
        if (withHeader)
            data.insert("header", QJsonObject { { "title", "Collection" }, { "videoCount", "4" },
                                                { "cover", QJsonArray {} } });
        // Delivered as an answer to "Videos". The results have to end up in the list of the new
        // type, and the "Videos" list must remain empty.
        deliver(*searchPage, false, reply(data), "Videos", url);
        QCOMPARE(searchPage->currentList()->key(), key);
        QCOMPARE(searchPage->currentList()->itemCount(), 4);
        QCOMPARE(searchPage->findResultList(Search::SiteYoutube, "Videos")->itemCount(), 0);
        QCOMPARE(header->headerPage(), page);
        if (!button.isEmpty())
            QCOMPARE(child<QPushButton>(header, "playlist_batch_down")->text(), button);
        if (!withHeader) {
            QCOMPARE(child<QLabel>(header, "playlist_title_text")->text(), QString());
            QCOMPARE(child<QPushButton>(header, "playlist_batch_down")->text(), buttonBefore);
        }
        // Switching the list by link also has to move the header's section button, so that the
        // button checked matches the rows shown.
        if (key == "yt_channel_streams")
            QVERIFY(child<QPushButton>(header, "channel_live_btn")->isChecked());
        if (key == "tiktok_account_liked")
            QVERIFY(child<QPushButton>(header, "account_liked_btn")->isChecked());
    }

    void searchTypeKeysFromLinks_data()
    {
        // Each link is run through both functions, although it belongs to one kind of site. The
        // other function then shows its fallback, the videos list.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("account");
        QTest::newRow("streams") << "https://www.youtube.com/@a/streams" << "yt_channel_streams"
                                 << "tiktok_account_videos";
        // The query is cut off before the last part is read, so "shorts?x=1" counts as "shorts".
        QTest::newRow("shorts with query") << "https://www.youtube.com/@a/shorts?x=1" << "yt_channel_shorts"
                                           << "tiktok_account_videos";
        QTest::newRow("ends in slash") << "https://www.youtube.com/@a/" << "yt_channel_videos"
                                       << "tiktok_account_videos";
        // In the C++ literal each backslash is doubled. The link has backslashes where slashes
        // belong, and they separate its parts in the same way.
        QTest::newRow("backslashes") << "https:\\\\www.tiktok.com\\@a\\favorites" << "yt_channel_videos"
                                     << "tiktok_account_favorites";
        QTest::newRow("liked") << "https://www.tiktok.com/@a/liked" << "yt_channel_videos" << "tiktok_account_liked";
        QTest::newRow("case counts") << "https://www.youtube.com/@a/Shorts" << "yt_channel_videos"
                                     << "tiktok_account_videos";
    }

    void searchTypeKeysFromLinks()
    {
        QFETCH(QString, url);
        QFETCH(QString, channel);
        QFETCH(QString, account);
        // Both functions are static and depend on the link alone, so no page is built.
        QCOMPARE(SearchPage::channelSearchTypeOf(url), channel);
        QCOMPARE(SearchPage::accountSearchTypeOf(url), account);
    }

    void batchButtonWaitsForResults()
    {
        auto page = makePage(Search::SiteYoutube, { "Videos" }, { "playlist" });
        auto *button = child<QPushButton>(page.get(), "playlist_batch_down");
        // The playlist type is chosen while its list is empty. A download button for a whole list
        // would have nothing to act on, so it must be disabled until results arrive.
        page->switchSearchType(Search::SiteYoutube, "playlist");
        page->updateBatchButton("playlist");
        QVERIFY(!button->isEnabled());
        QJsonObject data { { "items", items(2, "p") }, { "type", "playlist" } };
        deliver(*page, false, reply(data), "Videos", "https://www.youtube.com/playlist?list=y");
        QVERIFY(button->isEnabled());
    }

    void aTypeSwitchingHeaderWithAQueuedReplyDoesNotHang()
    {
        auto page = makePage(Search::SiteYoutube, { "Videos" }, { "playlist" });
        // Both replies carry this one id, so neither is turned away for its id and the first one's
        // change of type has to settle what happens to the second.
        const int id = ++m_nextRequestId;
        page->onToSource(Search::SiteYoutube, false, false, false, "Videos", id);
        const QString first = reply(QJsonObject { { "items", items(3, "a") }, { "type", "playlist" },
                                                  { "header", QJsonObject { { "title", "L" } } } });
        const QString second = reply(QJsonObject { { "items", items(2, "b") } });
        // Both replies queued for the same page, as the search service relays them.
        QMetaObject::invokeMethod(page.get(), "onSearchResult", Qt::QueuedConnection, Q_ARG(bool, false),
                                  Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(int, 200), Q_ARG(QString, first),
                                  Q_ARG(QString, "Videos"), Q_ARG(QString, "https://www.youtube.com/playlist?list=z"),
                                  Q_ARG(int, id));
        // Queued, so both wait in the event loop and the second is already there while the first
        // switches the page to "playlist". The slot is called by name, so the argument types have
        // to match its signature exactly.
        QMetaObject::invokeMethod(page.get(), "onSearchResult", Qt::QueuedConnection, Q_ARG(bool, false),
                                  Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(int, 200), Q_ARG(QString, second),
                                  Q_ARG(QString, "Videos"), Q_ARG(QString, "https://www.youtube.com/playlist?list=z"),
                                  Q_ARG(int, id));
        // The three results of the first reply remain. The second reply was made for "Videos",
        // which is no longer the current type, and its two results must not be added to the
        // playlist.
        QTRY_COMPARE(page->currentList()->itemCount(), 3);
        QCOMPARE(page->currentList()->key(), QString("playlist"));
    }

    // The main area builds the result pages when they are first shown, or when a search reaches them first; built
    // later they must stand as pages built at start that heard the same signals.
    void pagesBuiltLaterAnswerAsPagesBuiltAtStart()
    {
        m_search->searchKeyword(QStringLiteral("kept"), kArchive, QStringLiteral("Videos"));
        // Built while a keyword is current, a page searches nothing of its own.
        QSignalSpy searches(m_search, &Search::sToSource);
        // The reference: a full set of pages that exists from here on and hears each signal below.
        // The holders are compared with it.
        SearchPages atStart;
        // The two holders are built by different causes, this one by being shown and the other by
        // a signal of the search service. Both are created now, so both hear the same signals
        // before they have pages.
        SearchPagesHolder shown;
        SearchPagesHolder searched;
        // Signals that leave a page nobody opened as it was made build nothing.
        emit m_search->sClearFilter();
        emit m_search->sClearAllList(kArchive);
        emit m_search->sSearchKeyword(QStringLiteral("kept"));
        QVERIFY(!shown.pages());
        QVERIFY(!searched.pages());
        shown.show();
        QVERIFY(shown.pages());
        QVERIFY(!searched.pages());
        // Neither the signals nor the building of pages may start a search, although a keyword is
        // current.
        QCOMPARE(searches.count(), 0);
        m_search->announceSearchType(kArchive, QStringLiteral("Collections"));
        QVERIFY(searched.pages());
        emit m_search->sToSource(Search::SiteArchive, false, true, false, QStringLiteral("Collections"), 777777);
        // Created after the announcement of the type, so the sToSource signal below is the first
        // one it hears and has to build the pages by itself.
        SearchPagesHolder toSource;
        emit m_search->sToSource(Search::SiteArchive, false, true, false, QStringLiteral("Collections"), 777778);
        QVERIFY(toSource.pages());
        // Walks the site numbers from the first to the last, which relies on the enum having no
        // gaps between them.
        for (int site = Search::SiteOther; site <= Search::SiteFenwix; ++site) {
            const SearchPage *expected = atStart.page(site);
            for (SearchPagesHolder *holder : { &shown, &searched }) {
                const SearchPage *page = holder->pages()->page(site);
                QCOMPARE(page->requestId(), expected->requestId());
                QCOMPARE(page->isHidden(), expected->isHidden());
                QCOMPARE(page->currentList()->key(), expected->currentList()->key());
            }
            // This holder is checked against the plain rule instead of the reference: the page of
            // the searched site is open and the others are hidden.
            QCOMPARE(toSource.pages()->page(site)->isHidden(), site != kArchive);
        }
        QCOMPARE(atStart.page(kArchive)->requestId(), 777778);
        // The id comes from the very signal that caused the pages to be built, so the holder has
        // to pass that signal on to the new page and not merely build it.
        QCOMPARE(toSource.pages()->page(kArchive)->requestId(), 777778);
        QCOMPARE(atStart.page(kArchive)->currentList()->key(), QStringLiteral("Collections"));
    }
};

// Makes the main function with a QApplication, as widgets need one. The class with Q_OBJECT is
// defined in a source file, so the moc output is included below it.
QTEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
