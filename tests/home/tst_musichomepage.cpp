// The home page on the shell's real services: the tip's run count, the content size protocol and wheel steps,
// suggestions and history from the real engine, the advertisement slots and the configured banners.

#include "asklog.h"
#include "homepagefixture.h"
#include "linkcatcher.h"
#include "programstyle.h"

#include "app/askturns.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "remote/appurl.h"
#include "search/searchmusichistorylist.h"
#include "services/ad.h"
#include "shell/mainwindow.h"
#include "widgets/focuslineedit.h"
#include "widgets/networkerror.h"
#include "widgets/stdlabel.h"
#include "patience.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Builds one advertisement item for the home page with a picture, a click address and a position.
// Entries in broadcastExtra are added last and replace a default of the same name, so a test can
// turn the plain picture item into an anchor or a product banner.
QJsonObject advert(const QJsonObject &broadcastExtra, const QString &picture, int y)
{
    QJsonObject broadcast { { "Picture", picture },
                            { "Text", "demo" },
                            { "Behavior", QJsonObject { { "ClickType", "explorer" }, { "Url", "http://127.0.0.1/ad" } } } };
    for (auto it = broadcastExtra.begin(); it != broadcastExtra.end(); ++it)
        broadcast.insert(it.key(), it.value());
    // With y = 7 the picture is expected at top 7 with height 111, so its block is 118 high;
    // advertisementItemIsPlaced() checks these numbers.
    const QJsonObject rect { { "Bar", "Home" },
                             { "Width", "match-parent" },
                             { "Height", "111" },
                             { "Pos", QJsonObject { { "Direction", "LeftTop" },
                                                    { "Point", QJsonObject { { "X", 40 }, { "Y", y } } } } } };
    return { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } };
}

} // namespace

// Most tests build a page through the fixture, then play the part of the browser content, the
// engine or the server by emitting their signals or setting routes, and look at the named child
// widgets. Configuration, page address and server turns live in shared singletons, so whatever a
// test changes there has to be undone in cleanup().
class TestMusicHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Set once for the whole class; the banner and advertisement tests all fetch this picture,
        // so its hit count is shared as well.
        m_fixture.server().route("/pictures/banner.png",
                                 TestHttpServer::Response::text(SearchHarness::pngBytes(300, 90))
                                     .withHeader("Content-Type", "image/png"));
        // Taken before any test changes it. cleanup() restores this copy and useHomePageAd()
        // builds on it, so changes do not pile up.
        m_urlConfig = urlConfig();
    }

    void cleanup()
    {
        // The page goes first, so that restoring the configuration and the address below does not
        // set a living page to work.
        m_fixture.dropPage();
        replaceUrlConfig(m_urlConfig);
        CefBridge::instance()->setPageUrl(CefBridge::homeContentView,
                                          m_fixture.server().baseUrl() + QStringLiteral("/download2"));
        // A server in trouble in one test holds no ask of the next.
        AskTurns::instance()->served(m_fixture.server().url());
    }

    void tipShowsInTheFirstTwoRuns()
    {
        Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(0);
        // The counter rises with the first two pages and then stops, so after four pages it reads
        // 2 and not 4.
        for (bool shown : { true, true, false, false }) {
            m_fixture.makePage();
            QCOMPARE(m_fixture.child<QWidget>("widget_tip")->isVisible(), shown);
        }
        QCOMPARE(Config::instance()->firstTimeShowHomeHowToDownloadTooltip(), 2);
    }

    void contentTakesTheReportedHeight_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("viewId");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("minimum");
        // "before" is an earlier report that sets the starting height, with 0 for none. Going from
        // 900 to 300 shrinks the block, while going from 3000 to 1200 leaves it at 3000, so the
        // rule depends on how tall the content already is.
        QTest::newRow("small") << 0 << CefBridge::homeContentView << 900 << 900;
        QTest::newRow("smaller than a small one") << 900 << CefBridge::homeContentView << 300 << 300;
        QTest::newRow("tall content only grows") << 3000 << CefBridge::homeContentView << 1200 << 3000;
        QTest::newRow("taller") << 3000 << CefBridge::homeContentView << 5000 << 5000;
        // A report for some other view changes nothing: the block keeps its initial minimum of 160
        // and the content stays hidden.
        QTest::newRow("another view") << 0 << 99 << 5000 << 160;
    }

    void contentTakesTheReportedHeight()
    {
        QFETCH(int, before);
        QFETCH(int, viewId);
        QFETCH(int, reported);
        QFETCH(int, minimum);
        m_fixture.makePage();
        auto *block = m_fixture.child<QWidget>("homeBlockWd");
        auto *content = m_fixture.child<QWidget>("cef_view_wid");
        QVERIFY(!content->isVisible());
        if (before > 0)
            report(CefBridge::homeContentView, before);
        // The minimum height is set at once but the real height follows with the layout. Waiting
        // for it makes the second report meet a block that has already grown.
        QTRY_VERIFY(block->height() >= before);
        report(viewId, reported);
        QCOMPARE(block->minimumHeight(), minimum);
        // The content is hidden until its first own report, so its visibility also tells whether
        // the view id was accepted.
        QCOMPARE(content->isVisible(), viewId == CefBridge::homeContentView);
    }

    void silentContentGetsTheFallbackHeight()
    {
        m_fixture.makePage();
        auto *block = m_fixture.child<QWidget>("homeBlockWd");
        // No report is sent here, so the height has to come from the page's own timer; the 2000 ms
        // are slack for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), MusicHomePage::kDefaultContentHeight,
                                  MusicHomePage::kContentSizeFallbackMs + 2000);
        QVERIFY(m_fixture.child<QWidget>("cef_view_wid")->isVisible());
        // A real report after the fallback still applies.
        report(CefBridge::homeContentView, 700);
        QCOMPARE(block->minimumHeight(), 700);
    }

    void contentWithoutAddressOffersRetry()
    {
        // Has to be emptied before the page is built, so that the first load already finds no
        // address. cleanup() puts the address back.
        CefBridge::instance()->setPageUrl(CefBridge::homeContentView, QString());
        MusicHomePage *page = m_fixture.makePage();
        auto *panel = m_fixture.child<NetworkError>("homeNetworkWd");
        QVERIFY(panel->isVisible());
        QVERIFY(!m_fixture.child<QWidget>("homeBlockWd")->isVisible());
        // Whoever else hides the error panel, the failed content keeps it.
        page->onLanguageChanged();
        emit Config::instance()->sHideHomeAdultChange();
        QVERIFY(panel->isVisible());
        // Nor does the fallback height open a blank block.
        TRY_VERIFY_AND_HOLD(panel->isVisible(), MusicHomePage::kContentSizeFallbackMs + 500);
        QVERIFY(!m_fixture.child<QWidget>("cef_view_wid")->isVisible());
        // A picture banner arriving meanwhile waits too: Retry stays above the fold.
        const QString address = m_fixture.server().baseUrl() + QStringLiteral("/pictures/banner.png");
        QVERIFY(Ad::instance()->parseAds(
            QJsonArray { advert(QJsonObject { { "showBanner", false }, { "newProductBannerUrl", address } }, address, 7) }));
        // Waiting for the pixmap proves that the picture has arrived. The block found hidden below
        // is therefore held back on purpose and not merely still loading.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture.child<StdLabel>("homeAdPic")->pixmap(Qt::ReturnByValue).isNull(), 10000);
        QVERIFY(!m_fixture.child<QWidget>("homeAdWd")->isVisible());
    }

    // The content's server answers busy, fails or stays silent: the page is not shown (nor the server's own error
    // page), the network-error panel says what happened in words that fit, never that the network is at fault, and
    // its Retry asks again no sooner than the delay the server named or the first interval of its turns.
    void contentInTroubleSaysWhyAndWaitsItsTurn_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("gapMs");
        // An empty "retryAfter" sends no such header. "gapMs" is the least time between the two
        // asks: 3000 where the server names 3 s, 1000 where it names nothing, and 0 for 404, which
        // is not made to wait.
        QTest::newRow("429, named 3 s") << QByteArray("429") << QByteArray("3") << "The site is busy." << 3000;
        QTest::newRow("503") << QByteArray("503") << QByteArray() << "The site is busy." << 1000;
        QTest::newRow("404") << QByteArray("404") << QByteArray() << "error 404" << 0;
        QTest::newRow("silence") << QByteArray("silence") << QByteArray() << "The site did not answer in time." << 1000;
    }

    void contentInTroubleSaysWhyAndWaitsItsTurn()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QString, words);
        QFETCH(int, gapMs);
        // Each row has a path of its own, so an ask left over from one row is not counted in the
        // next.
        const QByteArray path = "/home-" + answer;
        AskLog asks;
        // Turns true after the last check, so both counted asks have met the row's failure.
        bool serving = false;
        m_fixture.server().route(path, [&](const TestHttpServer::Request &) {
            asks.note();
            if (serving)
                return TestHttpServer::Response::text("<html>home</html>");
            TestHttpServer::Response failing = TestHttpServer::Response::failing(answer);
            // Looks like a server's own error page, the thing the user must not get to see in the
            // content view.
            failing.body = "<h1>" + answer + " Too Many Requests</h1>";
            if (!retryAfter.isEmpty())
                failing.withHeader("Retry-After", retryAfter);
            return failing;
        });
        CefBridge::instance()->setPageUrl(CefBridge::homeContentView,
                                          m_fixture.server().baseUrl() + QString::fromLatin1(path));
        m_fixture.makePage();
        auto *panel = m_fixture.child<NetworkError>("homeNetworkWd");
        // The limit is wide because the "silence" row shows its panel only after the page has
        // given up waiting for an answer.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 4 * kPatienceMs);
        // The words are looked for inside the hint, so the text around them may change without
        // breaking the rows.
        const QString hint = panel->findChild<QLabel *>(QStringLiteral("labelCheck"))->text();
        QVERIFY2(hint.contains(words), qPrintable(hint));
        QVERIFY(!hint.contains(QLatin1String("network")));
        QVERIFY(!m_fixture.child<QWidget>("cef_view_wid")->isVisible());
        QVERIFY(!m_fixture.child<QWidget>("homeBlockWd")->isVisible());
        auto *retry = panel->findChild<QPushButton *>(QStringLiteral("retryBtn"));
        QVERIFY(retry->isVisible());
        // The gap is counted from the moment the server noted the first ask, not from when the
        // panel appeared. For "silence" it therefore includes the time spent waiting for an
        // answer.
        const qint64 failedAt = asks.asked().last();
        QTest::mouseClick(retry, Qt::LeftButton);
        // The click may be held back until the server's turn comes, so the second ask is awaited
        // and not expected at once.
        QTRY_COMPARE_WITH_TIMEOUT(asks.asked().size(), 2, 4 * kPatienceMs);
        // The second ask fails too. Nothing more may follow by itself in this time: a further ask
        // needs another click.
        QTest::qWait(1500);
        QCOMPARE(asks.asked().size(), 2);
        // Timers may fire slightly early, hence the 50 ms; a named delay of 3 s passes from 2950
        // ms. In the 404 row the limit falls below zero, so the gap is not tested there.
        QVERIFY2(asks.asked().last() - failedAt >= gapMs - 50,
                 qPrintable(QStringLiteral("asked again after %1 ms").arg(asks.asked().last() - failedAt)));
        serving = true;
    }

    // In the real window with the player bar shown, the failed content's Retry is wholly in sight without scrolling,
    // down to the smallest window the program allows.
    void offlineRetryInSightAtEveryWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x600") << QSize(1024, 600);
        QTest::newRow("1024x660") << QSize(1024, 660);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }

    void offlineRetryInSightAtEveryWindowSize()
    {
        QFETCH(QSize, size);
        CefBridge::instance()->setPageUrl(CefBridge::homeContentView, QString());
        std::unique_ptr<MainWindow> window = ShellFixture::shownMainWindow();
        QVERIFY(window);
        // The player bar takes height away from the page, so it is shown before anything is
        // measured.
        window->onShowPlayer(true);
        const int margin = window->shadowMargin();
        // The sizes in the table are those of the visible frame, and the window adds its shadow on
        // each side. With a margin of 10, 1024x600 needs a window of 1044x620.
        window->resize(size + QSize(2 * margin, 2 * margin));
        auto *page = window->findChild<MusicHomePage *>();
        QTRY_VERIFY(page->isVisible());
        // Waits for the resize to arrive. A window that refused to become this small would fail
        // here, before any position is compared.
        QTRY_COMPARE(window->contentFrame()->size(), size);
        auto *panel = page->findChild<NetworkError *>(QStringLiteral("homeNetworkWd"));
        QTRY_VERIFY(panel->isVisible());
        // The viewport is the part of the scroll area that can be seen, without its scroll bars,
        // so lying inside it means in sight without scrolling.
        const QWidget *sight = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->viewport();
        const QWidget *retry = panel->findChild<QPushButton *>(QStringLiteral("retryBtn"));
        // Both rectangles are taken in window coordinates, because the button and the viewport sit
        // at different depths in the widget tree.
        const QRect retryRect(retry->mapTo(window.get(), QPoint(0, 0)), retry->size());
        const QRect sightRect(sight->mapTo(window.get(), QPoint(0, 0)), sight->size());
        QVERIFY2(sightRect.contains(retryRect),
                 qPrintable(QStringLiteral("Retry's bottom at %1, the sight's at %2")
                                .arg(retryRect.bottom())
                                .arg(sightRect.bottom())));
        // The player bar below the page covers nothing of it.
        const QWidget *player = window->findChild<QWidget *>(QStringLiteral("mainPlayerWd"));
        QVERIFY(player->isVisible());
        // Compares the bar's top with the button's bottom, so a bar drawn over the page would be
        // caught even though the viewport check passes.
        QVERIFY(QRect(player->mapTo(window.get(), QPoint(0, 0)), player->size()).top() >= retryRect.bottom());
    }

    void wheelStepsScrollThePage()
    {
        m_fixture.makePage();
        report(CefBridge::homeContentView, 5000);
        QScrollBar *bar = m_fixture.child<QScrollArea>("scrollArea")->verticalScrollBar();
        // The steps need room to move; without a tall report the range could be too short and the
        // values would be cut off.
        QTRY_VERIFY(bar->maximum() > 100);
        // Pairs of wheel direction and expected position. Up at the top stays at 0, each step down
        // adds 25 and a step up takes 25 off, so the bar goes 0, 25, 50, 25.
        const QList<QPair<int, int>> steps { { 1, 0 }, { -1, 25 }, { -1, 50 }, { 1, 25 } };
        for (const auto &step : steps) {
            emit CefBridge::instance()->sPageScrolled(step.first, 0);
            QCOMPARE(bar->value(), step.second);
        }
        // At the lower end a further step down must leave the bar at its maximum.
        bar->setValue(bar->maximum());
        emit CefBridge::instance()->sPageScrolled(-1, 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Under the program's style sheet the page's scroll bar is a slim grey handle on a clear track; the base
    // style's bevelled handle drew grey lines down the window's right edge.
    void scrollBarDrawsASlimHandle()
    {
        // Applied before the page is built, so that the bar is laid out and drawn with the sheet
        // from the start.
        QVERIFY(ProgramStyle::apply());
        MusicHomePage *page = m_fixture.makePage();
        report(CefBridge::homeContentView, 5000);
        QScrollBar *bar = m_fixture.child<QScrollArea>("scrollArea")->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible() && bar->maximum() > 100);
        // Draws just the bar's part of the page into an image, so the colours are those the user
        // would see there, background included.
        const QImage picture = page->grab(QRect(bar->mapTo(page, QPoint()), bar->size())).toImage();
        // Cleared before the checks, because a failing check leaves the function and the style
        // would stay on for the tests after it.
        ProgramStyle::clear();
        // The bar stands at its top position, so a point 12 pixels down the middle column lies on
        // the handle.
        QCOMPARE(picture.pixelColor(picture.width() / 2, 12), QColor(217, 217, 217));
        // The two outermost columns on either side must be near white from top to bottom, so
        // neither the handle nor a border line may reach the edge.
        for (int x : { 0, 1, picture.width() - 2, picture.width() - 1 }) {
            for (int y = 0; y < picture.height(); ++y)
                QVERIFY2(picture.pixelColor(x, y).lightness() > 240, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }

    // The page's first turns must not take the focus from a box the user clicked into at once: the typing would go
    // on and its suggestions be dropped.
    void aBoxFocusedAtOnceKeepsItsFocus()
    {
        // Built without the fixture, so that nothing runs the event loop between showing the
        // window and taking the focus.
        QWidget window;
        auto *page = new MusicHomePage(&window);
        window.resize(1000, 700);
        window.show();
        auto *edit = page->findChild<FocusLineEdit *>(QStringLiteral("homeSearchEdit"));
        edit->setFocus();
        // focusWidget() gives the window's own focus child even when the window is not the active
        // one, so the result does not depend on the desktop.
        TRY_VERIFY_AND_HOLD(window.focusWidget() == edit, 500);
    }

    void historyAndSuggestionsWhileTheBoxHasTheFocus()
    {
        Grabhiveutil *engine = Grabhiveutil::instance();
        // Saved in this order, and expected back newest first: typing "demo" lists "demo tune"
        // before "demo song" and leaves "other" out.
        for (const char *text : { "demo song", "demo tune", "other" })
            engine->saveAssociateHistory(QString::fromLatin1(text));
        m_fixture.makePage();
        auto *edit = m_fixture.child<FocusLineEdit>("homeSearchEdit");
        auto *list = m_fixture.page()->findChild<SearchMusicHistoryList *>();
        QVERIFY(list && !list->isVisible());
        edit->setFocus();
        QTRY_VERIFY(list->isVisible());
        // With an empty box the list shows the history unfiltered, so an entry that does not match
        // the later text is there too.
        QVERIFY(list->texts().contains(QStringLiteral("other")));
        // The list hangs 5 pixels under the box. With the box at y = 100 and 40 high, its top is
        // expected at 145.
        QCOMPARE(list->geometry().top(), edit->mapTo(m_fixture.page(), QPoint(0, edit->height())).y() + 5);
        QCOMPARE(list->width(), edit->width());
        QTest::keyClicks(edit, QStringLiteral("demo"));
        QTRY_COMPARE(list->texts(), QStringList({ "demo tune", "demo song" }) );
        // A reply to nobody's request is not this box's.
        emit engine->sAssociate(-7, QStringLiteral("[\"stale\"]"));
        QVERIFY(!list->texts().contains(QStringLiteral("stale")));
        // Emptying the box closes the list; leaving it keeps replies out.
        edit->selectAll();
        // With everything selected one Backspace empties the box, so no shorter text in between
        // can ask for suggestions.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!list->isVisible());
        m_fixture.page()->setFocus();
        // The key is sent straight to the box although the focus is elsewhere. The text changes,
        // so the list staying closed is due to the missing focus and not to missing input.
        QTest::keyClicks(edit, QStringLiteral("x"));
        TRY_VERIFY_AND_HOLD(!list->isVisible(), 300);
    }

    void historyChoiceSearches()
    {
        MusicHomePage *page = m_fixture.makePage();
        QSignalSpy asked(page, &MusicHomePage::searchKeywordOrUrl);
        auto *list = page->findChild<SearchMusicHistoryList *>();
        // Emitted in place of a click on an entry. The chosen text is searched exactly as it is,
        // blanks included, unlike text entered with Return, which is simplified first.
        emit list->sSearchText(QStringLiteral("  picked  "));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("  picked  "));
        QCOMPARE(m_fixture.child<FocusLineEdit>("homeSearchEdit")->text(), QStringLiteral("  picked  "));
    }

    void searchesElsewhereAreMirrored()
    {
        m_fixture.makePage();
        auto *edit = m_fixture.child<FocusLineEdit>("homeSearchEdit");
        auto *clear = m_fixture.child<QWidget>("homeSearchClearBtn");
        QVERIFY(!clear->isVisible());
        // Stands for a search made outside the page. The box takes the text over and the clear
        // button appears with it.
        emit Search::instance()->sSearchKeyword(QStringLiteral("from the title bar"));
        QCOMPARE(edit->text(), QStringLiteral("from the title bar"));
        QVERIFY(clear->isVisible());
        // Both spies start after the outside search, so they count the effects of the clear button
        // alone.
        QSignalSpy mirrored(m_fixture.page(), &MusicHomePage::updateSearchKeyWord);
        QSignalSpy asked(m_fixture.page(), &MusicHomePage::searchKeywordOrUrl);
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!clear->isVisible());
        // Clearing tells the other search boxes about the empty text but must not start a search.
        QCOMPARE(mirrored.count(), 1);
        QCOMPARE(mirrored.first().at(0).toString(), QString());
        QCOMPARE(asked.count(), 0);
    }

    void configuredBannersAreFetchedOnce()
    {
        const QString picture = m_fixture.server().baseUrl() + QStringLiteral("/pictures/banner.png");
        // The three entries share one picture address, so a fetch for each entry would show up in
        // the hit count below. The numbers after the address are index, y, width and height; x is
        // the index times 100.
        useHomePageAd({ bannerEntry(picture, 0, 10, 71, 21), bannerEntry(picture, 1, 10, 71, 21),
                        bannerEntry(picture, 2, 4, 80, 40) });
        m_fixture.makePage();
        auto *first = m_fixture.child<StdLabel>("homeAdPic_2");
        QTRY_VERIFY_WITH_TIMEOUT(first->isVisible(), 10000);
        // The picture is kept on disk under a path derived from its address, which is how several
        // entries can share one download.
        QVERIFY(QFileInfo::exists(StoragePath::snapshotPath(picture)));
        QCOMPARE(first->geometry(), QRect(0, 10, 71, 21));
        QVERIFY(m_fixture.child<StdLabel>("homeAdPic_3")->isVisible());
        // The third entry places nothing but decides the height.
        QCOMPARE(m_fixture.child<QWidget>("homeAdWd")->height(), 44);
        QCOMPARE(m_fixture.server().hitCount("/pictures/banner.png"), 1);
        // Has to exist before the click, so that the http link lands in its list and is not opened
        // on the desktop.
        LinkCatcher browser({ QStringLiteral("http") });
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(browser.links, QList<QUrl>({ QUrl(QStringLiteral("http://127.0.0.1/banner0")) }));
        // Events count banners from 1 while the entries count from 0, so the link to "banner0"
        // belongs to "home_banner1".
        QTRY_VERIFY(m_fixture.postedEvents().contains(QStringLiteral("ad_click_home_banner1")));
        QVERIFY(m_fixture.postedEvents().contains(QStringLiteral("ad_view_home_banner2")));
    }

    void failingBannersAreNotAskedForever_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("404") << false;
        QTest::newRow("refused") << true;
    }

    void failingBannersAreNotAskedForever()
    {
        QFETCH(bool, refused);
        // The refused address never reaches the test server, so its hit count stays at 0 in that
        // row and the limit on download signals below is what tests it.
        const QString picture = refused ? QStringLiteral("http://127.0.0.1:1/refused.png")
                                        : m_fixture.server().baseUrl() + QStringLiteral("/pictures/missing.png");
        useHomePageAd({ bannerEntry(picture, 0, 0, 71, 21) });
        QSignalSpy downloads(Grabhiveutil::instance(), &Grabhiveutil::sDownloadOperateState);
        m_fixture.makePage();
        // Held for the whole time, so that a retry loop has the chance to run past the limit.
        TRY_VERIFY_AND_HOLD(m_fixture.server().hitCount("/pictures/missing.png") <= Ad::kMaxPictureAttempts, 3000);
        // Allows up to three state signals for each attempt, which bounds the attempts for both
        // kinds of failure.
        QVERIFY(downloads.count() <= 3 * Ad::kMaxPictureAttempts);
        QVERIFY(!m_fixture.child<QWidget>("homeAdPic_2")->isVisible());
    }

    void advertisementItemIsPlaced_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("anchor");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("viewEvent");
        // "anchor" and "picture" say which of the two labels must be visible. An empty "viewEvent"
        // means that no view event is checked for the row.
        QTest::newRow("picture banner") << QJsonObject() << false << true << "ad_view_home_banner";
        QTest::newRow("anchor") << QJsonObject { { "showBanner", true },
                                                 { "bannerUrl", "http://127.0.0.1/anchor" },
                                                 { "allBannerUrlText", QJsonObject { { "en", "Try it" } } } }
                                << true << false << "ad_view_home_anchor";
        // The "@" is replaced in the test by the address of the picture on the loopback server.
        QTest::newRow("product banner") << QJsonObject { { "showBanner", false }, { "newProductBannerUrl", "@" } }
                                        << false << true << "";
    }

    void advertisementItemIsPlaced()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, anchor);
        QFETCH(bool, picture);
        QFETCH(QString, viewEvent);
        const QString address = m_fixture.server().baseUrl() + QStringLiteral("/pictures/banner.png");
        if (extra.value(QLatin1String("newProductBannerUrl")).toString() == QLatin1String("@"))
            extra.insert(QStringLiteral("newProductBannerUrl"), address);
        m_fixture.makePage();
        // The expected geometry below is worked out for this width, so the item is placed after
        // the page has reached it.
        QTRY_COMPARE(m_fixture.child<QWidget>("widget")->width(), 800);
        QVERIFY(Ad::instance()->parseAds(QJsonArray { advert(extra, address, 7) }));
        auto *label = m_fixture.child<StdLabel>("bannerLab");
        auto *pic = m_fixture.child<StdLabel>("homeAdPic");
        // Both labels are checked in one condition, because the item must show the right one and
        // leave the other hidden.
        QTRY_VERIFY_WITH_TIMEOUT(label->isVisible() == anchor && pic->isVisible() == picture, 10000);
        if (anchor) {
            QVERIFY(label->text().contains(QLatin1String("href=\"http://127.0.0.1/anchor\"")));
            QVERIFY(label->text().contains(QLatin1String(">Try it</a>")));
            // A text anchor has no picture, so the geometry, pixmap and event checks below do not
            // apply.
            return;
        }
        // Of the 800 pixels 40 are left free, 20 on each side, which gives a width of 760.
        QCOMPARE(pic->geometry(), QRect(20, 7, 760, 111));
        // The top offset of 7 plus the picture's height of 111.
        QCOMPARE(m_fixture.child<QWidget>("homeAdWd")->height(), 118);
        QTRY_VERIFY(!pic->pixmap(Qt::ReturnByValue).isNull());
        if (!viewEvent.isEmpty())
            QTRY_VERIFY(m_fixture.postedEvents().contains(viewEvent));
    }

    void advertisementClickGoesWhereItSays_data()
    {
        QTest::addColumn<QString>("clickType");
        QTest::addColumn<int>("browser");
        QTest::addColumn<int>("browse");
        QTest::addColumn<int>("frame");
        // The last three columns are the expected counts for the three ways to open the address.
        // One is 1 in each row, so a click that also opened a second way would fail.
        QTest::newRow("system browser") << "explorer" << 1 << 0 << 0;
        QTest::newRow("built-in browser") << "browse" << 0 << 1 << 0;
        QTest::newRow("web pop-up") << "boxdialog" << 0 << 0 << 1;
    }

    void advertisementClickGoesWhereItSays()
    {
        QFETCH(QString, clickType);
        QFETCH(int, browser);
        QFETCH(int, browse);
        QFETCH(int, frame);
        const QString address = m_fixture.server().baseUrl() + QStringLiteral("/pictures/banner.png");
        m_fixture.makePage();
        QJsonObject item = advert({}, address, 0);
        // JSON values are copies, so the changed broadcast has to be put back into its array and
        // the array back into the item.
        QJsonArray broadcasts = item.value(QLatin1String("Broadcasts")).toArray();
        QJsonObject broadcast = broadcasts.first().toObject();
        broadcast.insert(QStringLiteral("Behavior"),
                         QJsonObject { { "ClickType", clickType }, { "Url", "http://127.0.0.1/ad" } });
        item.insert(QStringLiteral("Broadcasts"), QJsonArray { broadcast });
        QVERIFY(Ad::instance()->parseAds(QJsonArray { item }));
        auto *pic = m_fixture.child<StdLabel>("homeAdPic");
        QTRY_VERIFY_WITH_TIMEOUT(pic->isVisible(), 10000);
        // The catcher and both spies are in place before the click and read right after it, so the
        // address has to be passed on within the click itself.
        LinkCatcher catcher({ QStringLiteral("http") });
        QSignalSpy browseSpy(Pages::instance(), &Pages::sBrowseUrl);
        QSignalSpy frameSpy(Pages::instance(), &Pages::sOpenFrameUrl);
        QTest::mouseClick(pic, Qt::LeftButton);
        QCOMPARE(catcher.links.size(), browser);
        QCOMPARE(browseSpy.count(), browse);
        QCOMPARE(frameSpy.count(), frame);
    }

private:
    // Plays the content view reporting its size. The width is always 800; events are processed
    // once so that the page's reaction, as far as it is queued, has run when the caller looks.
    static void report(int viewId, int height)
    {
        emit CefBridge::instance()->sContentsSizeChanged(viewId, QSizeF(800, height));
        QCoreApplication::processEvents();
    }

    // One entry of the configured banner list. The index sets both the place, 100 pixels further
    // right for each, and the link, so a click shows which entry it hit.
    static QJsonObject bannerEntry(const QString &picture, int index, int y, int w, int h)
    {
        return { { "url", QStringLiteral("http://127.0.0.1/banner%1").arg(index) },
                 { "converUrl", picture },
                 { "x", index * 100 },
                 { "y", y },
                 { "w", w },
                 { "h", h } };
    }

    // Replaces the whole banner block in a copy of the configuration saved at the start. It is
    // called before makePage(), so the page finds the entries when it is built; cleanup() takes
    // them out again.
    void useHomePageAd(const QJsonArray &entries)
    {
        QJsonObject config = m_urlConfig;
        config.insert(QStringLiteral("homePageAd"), QJsonObject { { "show", true }, { "arry", entries } });
        replaceUrlConfig(config);
    }

    HomePageFixture m_fixture;
    QJsonObject m_urlConfig;
};

QTEST_MAIN(TestMusicHomePage)
#include "tst_musichomepage.moc"
