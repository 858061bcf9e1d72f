/*
 * Runs the program's web windows in a real embedded browser against a local HTTP server and checks
 * what they show, when they close and what messages reach their pages. main() builds the browser
 * context and the bridge first, then hands the test object to QtTest. initTestCase() publishes the
 * pages that later tests load through makerUrl(), so it must succeed before they run. The tests
 * share one server, one main window, the bridge singleton and the browser's cache and cookies.
 * Looks are checked twice where it matters: as the widget draws itself, and as the X screen shows
 * it.
 */
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiemirror.h"
#include "browser/cefviewwidget.h"
#include "browser/clearbrowserdatawd.h"
#include "browser/fullframewebview.h"
#include "browser/hivewebboard.h"
#include "browser/openframewebview.h"
#include "browser/openframewebviewclose.h"
#include "browser/ringsprogressbar.h"
#include "browser/webcache.h"
#include "browser/webfunctions.h"
#include "settings/generalsetting.h"
#include "settings/settingsbrowser.h"

#include "app/appcolor.h"
#include "widgets/closecorner.h"
#include "widgets/networkerror.h"
#include "app/productconfig.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "programstyle.h"
#include "patience.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QtTest>

#include <memory>

namespace {

constexpr int kLoadWaitMs = kPageLoadPatienceMs;

// The title goes into both the title element and the heading, so a test can tell from
// view->title() which page was loaded. The script stands in the head and so runs before the body
// exists. The body colour #eef4ff is what closeButtonsShowOverTheLoadedPage() looks for on the
// screen, so the two must change together. Neither argument is escaped.
TestHttpServer::Response page(const QByteArray &title, const QByteArray &script = QByteArray())
{
    return TestHttpServer::Response::text("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title
                                          + "</title><script>" + script + "</script></head><body style=\"background:"
                                          + "#eef4ff\"><h1>" + title + "</h1></body></html>")
        .withHeader("Content-Type", "text/html; charset=utf-8");
}

// qGray weighs a colour as (11 r + 16 g + 5 b) / 32 and ignores alpha. The page background #eef4ff
// gives 243 and the button rule's blue (28, 141, 252) gives 119, so neither counts as dark; a
// black stroke gives 0 and does.
int darkPointsOf(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
}

// The X screen where the widget lies: what a user sees, web views included, unlike a widget's grab.
QImage onScreen(QWidget *widget)
{
    // The screen is grabbed in global coordinates, so the widget must be shown and lie wholly on
    // the primary screen for the picture to match its size.
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
        .toImage();
}

// Points of a close button's picture: the dark cross on its transparent face.
int darkPoints(QWidget *button)
{
    return darkPointsOf(button->grab().toImage());
}

// Counts in the screen's picture instead of the widget's own, so a cross that the browser's
// surface covers is not counted although the button still draws it.
int darkPointsOnScreen(QWidget *button)
{
    return darkPointsOf(onScreen(button));
}

// The share of a widget's points that the X screen shows as the widget draws them.
double screenMatches(QWidget *widget)
{
    // Both pictures are brought to RGB32 because pixel values are compared whole; a differing
    // alpha byte would otherwise make equal colours unequal.
    const QImage screen = onScreen(widget).convertToFormat(QImage::Format_RGB32);
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            same += screen.pixel(x, y) == own.pixel(x, y) ? 1 : 0;
    }
    // The division is done in double, so 9 equal points of 10 give 0.9 rather than 0. The widget
    // must not be empty, since 0 / 0 gives no usable share.
    return double(same) / (own.width() * own.height());
}

// The spy is connected before isLoaded() is asked, so a load that ends in between is not missed. A
// timeout only prints a warning; the caller's own checks then decide whether the test fails.
void waitForLoad(CefViewWidget *view)
{
    QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
    if (!view->isLoaded() && !loaded.wait(kLoadWaitMs))
        qWarning() << "page did not load";
}

} // namespace

class TestWebWindows : public QObject
{
    Q_OBJECT

public:
    // main() needs the port before the tests start, to build the web origin it puts in the
    // environment.
    quint16 port() const { return m_server.port(); }

private slots:
    // QtTest calls this before the other slots and skips them all if a check here fails.
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        // The edition's style sheet, as the program runs under it: its filled button rule reaches every button.
        QVERIFY(ProgramStyle::apply());
        // The page sends nothing by itself: progress-update goes out only when something calls
        // window.timeLeft(). framedWindowTellsItsPageOnCloseUnlessPlain() counts that message to
        // learn whether closing reached the page.
        m_server.route("/frame", page("A maker page",
                                      "window.timeLeft = function () { CefViewClient.invokeMethod("
                                      "'{\"key\":\"progress-update\",\"value\":{\"progress\":7}}'); };"));
        m_server.route("/other", page("Another page"));
        // A max-age of 86400 seconds, one day, lets the browser store the page, which fillCache()
        // depends on.
        TestHttpServer::Response cached = page("Cached");
        cached.withHeader("Cache-Control", "max-age=86400");
        m_server.route("/cached", cached);
        m_main.resize(1000, 640);
        m_main.show();
    }

    // Closes the window in two ways, by Escape and by a page's message, and checks that hiding the
    // close button does not take Escape away.
    void fullFrameWindowFollowsTheContentAndClosesByMessage()
    {
        FullFrameWebview window(&m_main);
        window.setGeometry(QRect(160, 60, 840, 580));
        window.loadUrl(makerUrl("/frame"), true);
        window.show();
        waitForLoad(window.view());
        QVERIFY(window.closeButtonShown());
        // The rectangle is taken over as the window's own geometry, and the view fills it, so both
        // end at 700 x 500.
        window.onMainWindowSizeChange(QRect(160, 60, 700, 500));
        QCOMPARE(window.geometry(), QRect(160, 60, 700, 500));
        QCOMPARE(window.view()->size(), QSize(700, 500));
        QTest::qWait(800); // the page's first paint
        window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webwindows-fullframe.png"));
        // Kept for the last check, which looks the page up in the bridge after the window has been
        // hidden.
        const int pageId = window.view()->pageId();

        CefBridge::instance()->notifyWebView(QStringLiteral("{\"key\":\"hide-webview-close\",\"value\":null}"),
                                             FullFrameWebview::defaultPageType);
        QTRY_VERIFY(!window.closeButtonShown());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());

        window.show();
        // Sent by any page of the program, here the home content.
        CefBridge::instance()->notifyWebView(QStringLiteral("{\"key\":\"main-full-page-close\",\"value\":null}"),
                                             CefBridge::homeContentView);
        QTRY_VERIFY(!window.isVisible());
        // Closing only hides this window: its page is still registered, unlike the page of an
        // OpenFrameWebview, which is gone from the bridge after onCloseBtnClicked().
        QVERIFY(CefBridge::instance()->exView(pageId, -1));
    }

    void framedWindowTellsItsPageOnCloseUnlessPlain_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("framed") << false;
        QTest::newRow("plain") << true;
    }

    // The message is awaited after the window has been deleted, so the page has to live long
    // enough to answer although its window and its entry in the bridge are already gone.
    void framedWindowTellsItsPageOnCloseUnlessPlain()
    {
        QFETCH(bool, plain);
        // The spy hears every message that passes through the shared bridge, so it is set up
        // before the window exists and the count covers the whole life of the page.
        QSignalSpy messages(CefBridge::instance(), &CefBridge::webJsNotify);
        auto window = std::make_unique<OpenFrameWebview>(nullptr, plain);
        window->loadUrl(makerUrl("/frame"), false);
        window->show();
        waitForLoad(window->view());
        QTest::qWait(800);
        if (!plain)
            window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webwindows-framed.png"));
        const int pageId = window->view()->pageId();
        // Proves that the page was registered, without which the opposite check after the click
        // would mean nothing.
        QVERIFY(CefBridge::instance()->exView(pageId, -1));
        window->onCloseBtnClicked();
        QVERIFY(!window->isVisible());
        QVERIFY(!CefBridge::instance()->exView(pageId, -1));
        window.reset();
        if (plain) {
            // That no message comes can only be shown by watching for a while, here 1500 ms; the
            // framed case below may end as soon as its message arrives.
            TRY_COMPARE_AND_HOLD(messages.size(), 0, 1500);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
            QCOMPARE(messages.first().first().toString(), QStringLiteral("progress-update"));
        }
    }

    // The first loadUrl() decides the page. A second one with another address and the plain flag
    // keeps the same view and address but drops the close button and the style sheet.
    void aSecondLoadChangesTheLookNotThePage()
    {
        OpenFrameWebview window(nullptr, false);
        window.loadUrl(makerUrl("/frame"), false);
        CefViewWidget *view = window.view();
        QVERIFY(window.closeButtonShown());
        window.loadUrl(makerUrl("/other"), true);
        QCOMPARE(window.view(), view);
        QVERIFY(!window.closeButtonShown());
        QVERIFY(window.styleSheet().isEmpty());
        waitForLoad(view);
        // The title is that of /frame, not "Another page" of /other, so the second address was not
        // loaded.
        QCOMPARE(view->title(), QStringLiteral("A maker page"));
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());
    }

    // The first window is deleted before any event is handled, so work it had put off until the
    // event loop runs would find it gone. The second window then shows that the button still
    // follows a resize to 700 points.
    void aWindowGoneEarlyMovesNoButton()
    {
        auto *window = new OpenFrameWebview(&m_main, false);
        delete window;
        auto kept = std::make_unique<OpenFrameWebview>(nullptr, false);
        kept->resize(700, 400);
        kept->show();
        QCOMPARE(kept->closeButtonPos(), QPoint(700 - CloseCorner::kRightGap - 24, 12));
    }

    // Nothing is expected to listen on port 1 of the local machine, so the load fails and the
    // error page takes the view's place. Both kinds of window must still close from there.
    void unreachableServerShowsTheErrorPageAndStillCloses()
    {
        OpenFrameWebview framed(nullptr, false);
        framed.loadUrl(QStringLiteral("http://127.0.0.1:1/"), false);
        framed.show();
        QTRY_VERIFY_WITH_TIMEOUT(framed.showsErrorPage(), kLoadWaitMs);
        framed.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webwindows-error.png"));
        QTest::keyClick(&framed, Qt::Key_Escape);
        QTRY_VERIFY(!framed.isVisible());

        FullFrameWebview full(&m_main);
        full.setGeometry(m_main.rect());
        full.loadUrl(QStringLiteral("http://127.0.0.1:1/"), true);
        full.show();
        QTRY_VERIFY_WITH_TIMEOUT(full.showsErrorPage(), kLoadWaitMs);
        // The same true flag that takes the close button from an OpenFrameWebview leaves it on the
        // full-frame window.
        QVERIFY(full.closeButtonShown());
        // On the screen too: the see-through page would lie over the error page.
        auto *errorPage = full.findChild<NetworkError *>();
        QTest::qWait(1000);
        // The limit lets up to a tenth of the points differ, so small things lying over the page
        // do not fail the test. A web page covering it would change far more. On a page of 1000 x
        // 640 points, fewer than 64,000 may differ.
        QVERIFY2(screenMatches(errorPage) > 0.9, "the error page is not what the screen shows");
        full.onCloseBtnClicked();
        QVERIFY(!full.isVisible());
    }

    void clearDataEmptiesTheCacheAndCookiesOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("cookiesToo");
        QTest::newRow("cache only") << false;
        QTest::newRow("cookies too") << true;
    }

    // Puts a cookie and a cached page in place, clears through the window, then checks that the
    // cache shrank in both rows while the cookie went only in the row that ticked the box.
    void clearDataEmptiesTheCacheAndCookiesOnlyWhenAsked()
    {
        QFETCH(bool, cookiesToo);
        QWebEngineCookieStore *store = QCefContext::viewProfile()->cookieStore();
        QNetworkCookie kept("kept", "1");
        kept.setDomain(QStringLiteral(".site1.localhost"));
        kept.setPath(QStringLiteral("/"));
        store->setCookie(kept, QUrl(QStringLiteral("http://a.site1.localhost/")));
        // The cookie store works asynchronously, so the test waits until the mirror knows the
        // cookie; otherwise its later absence would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(CefCookieMirror::instance()->contains(kept), 10000);
        fillCache();
        const qint64 before = webCacheSize();

        OpenFrameWebview window(nullptr, true);
        // This address brings up the ClearBrowserDataWd widget inside the window, which the next
        // lines look for.
        window.loadUrl(QString::fromLatin1(OpenFrameWebview::clearBrowserDataUrl), false);
        window.show();
        auto *clear = window.findChild<ClearBrowserDataWd *>();
        QVERIFY(clear);
        // Cookies are kept unless the user asks, so the box must start unticked.
        QVERIFY(!window.findChild<QCheckBox *>()->isChecked());
        window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webwindows-cleardata.png"));
        clear->setCookiesChecked(cookiesToo);
        clear->onClearClicked();
        QVERIFY(!window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(webCacheSize() < before, 15000);
        // For "cache only" the expected value is true, the cookie stays; for "cookies too" it is
        // false.
        TRY_COMPARE_AND_HOLD(CefCookieMirror::instance()->contains(kept), !cookiesToo, 500);
        // Has the context go through the cookies again, so the second check does not rest only on
        // what the mirror held before.
        QCefContext::instance()->VisitAllCookies();
        TRY_COMPARE_AND_HOLD(CefCookieMirror::instance()->contains(kept), !cookiesToo, 1000);
    }

    // Under the program's button rule (blue fill, wide padding) every web window's close button still shows its
    // cross on a clear face.
    void closeButtonsShowTheirCross_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("framed") << "framed";
        QTest::newRow("full frame") << "full";
        QTest::newRow("frame without a page") << "close";
    }

    // Builds one of three windows by the row's name and looks at its close button alone, without
    // the browser's surface, which closeButtonsShowOverTheLoadedPage() covers.
    void closeButtonsShowTheirCross()
    {
        QFETCH(QString, window);
        // Owns the window whichever branch made it. The full-frame one also has m_main as parent;
        // deleting it here first takes it off the parent's list, so it is not deleted twice.
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("framed")) {
            auto *framed = new OpenFrameWebview(nullptr, false);
            framed->loadUrl(makerUrl("/other"), false);
            shown.reset(framed);
        } else if (window == QLatin1String("full")) {
            shown = std::make_unique<FullFrameWebview>(&m_main);
        } else {
            auto *close = new OpenFrameWebviewClose(nullptr);
            close->loadUrl(QString(), false);
            shown.reset(close);
        }
        shown->resize(800, 500);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // The three windows share no accessor used here, so the button is found by its object
        // name, which must stay closeBtn in each of them.
        auto *button = shown->findChild<QAbstractButton *>(QStringLiteral("closeBtn"));
        QVERIFY(button && button->isVisible());
        QVERIFY2(darkPoints(button) > 10, "the close button shows no cross");
        const QImage face = button->grab().toImage();
        // The point (1, 1) lies in the corner, away from the cross. The dark-point count alone
        // would not notice a blue face, since that blue is not dark enough to be counted.
        QVERIFY(QColor(face.pixel(1, 1)) != QColor(28, 141, 252));
        if (window == QLatin1String("framed"))
            shown->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webwindows-framed-close.png"));
    }

    // On the real screen the cross stays over a loaded page, which the browser draws through its own surface.
    void closeButtonsShowOverTheLoadedPage_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full frame") << true;
        QTest::newRow("framed") << false;
    }

    // Grabs the real screen, because a widget's own grab cannot tell whether the browser's surface
    // covers the button.
    void closeButtonsShowOverTheLoadedPage()
    {
        QFETCH(bool, full);
        std::unique_ptr<QWidget> shown;
        CefViewWidget *view = nullptr;
        if (full) {
            auto *window = new FullFrameWebview(&m_main);
            window->setGeometry(m_main.rect());
            window->loadUrl(makerUrl("/other"), true);
            view = window->view();
            shown.reset(window);
        } else {
            auto *window = new OpenFrameWebview(nullptr, false);
            window->loadUrl(makerUrl("/other"), false);
            window->resize(800, 500);
            view = window->view();
            shown.reset(window);
        }
        m_main.activateWindow();
        shown->show();
        // The full-frame window is a child of m_main, so the exposure to wait for is that of its
        // top-level window.
        QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
        waitForLoad(view);
        QTest::qWait(1000); // the page's first frames
        auto *button = shown->findChild<QAbstractButton *>(QStringLiteral("closeBtn"));
        QVERIFY(button && button->isVisible());
        // The whole screen is saved before the checks, so a picture is there to look at when one
        // of them fails.
        QGuiApplication::primaryScreen()
            ->grabWindow(0)
            .save(QCoreApplication::applicationDirPath()
                  + QStringLiteral("/tst_webwindows-screen-%1.png").arg(full ? "full" : "framed"));
        QVERIFY2(darkPointsOnScreen(button) > 10, "the close button shows no cross on the screen");
        // And the page itself still lies over the window.
        const QPoint middle = shown->mapToGlobal(shown->rect().center());
        // One point in the middle is enough: the heading sits at the top of the page, so the
        // middle shows the bare background set by page().
        const QImage point = QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
        QCOMPARE(point.pixelColor(0, 0), QColor(0xee, 0xf4, 0xff));
    }

    // The frame without a page wires nothing itself: its button and page messages act only through a caller.
    void frameWithoutAPageActsOnlyWhenWired()
    {
        // Goes through the window's states in order: before a load, after a framed load, after
        // page messages, and after a plain load. Each step relies on the state left by the one
        // before.
        OpenFrameWebviewClose window(nullptr);
        QCOMPARE(window.pageType(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("OpenFrameWebView"));
        window.show();
        window.closeButton()->click();
        QVERIFY(window.isVisible());

        window.loadUrl(makerUrl("/other"), false);
        QCOMPARE(window.pageType(), OpenFrameWebviewClose::defaultPageType);
        QCOMPARE(window.styleSheet(), OpenFrameWebview::windowStyle(false));
        window.resize(700, 400);
        // The button is 28 wide and ends 9 points short of the right edge: 700 - 9 - 28 = 663.
        QCOMPARE(window.closeButtonGeometry(), QRect(663, 0, 28, 28));

        // The key differs from the real one only by the missing s, which shows that keys are
        // compared whole.
        window.onWebJsNotify(QStringLiteral("close-exit-ad"), QJsonValue());
        QVERIFY(window.isVisible());
        // Takes away only the button; the window stays until close-exit-ads arrives.
        window.onWebJsNotify(QStringLiteral("hide-exit-ads-x"), QJsonValue());
        QVERIFY(!window.closeButtonShown());
        QVERIFY(window.isVisible());
        window.onWebJsNotify(QStringLiteral("close-exit-ads"), QJsonValue());
        QVERIFY(!window.isVisible());

        // The third argument replaces the default page type, and the plain flag clears the style
        // set by the earlier load.
        window.loadUrl(QString(), true, 256);
        QCOMPARE(window.pageType(), 256);
        QVERIFY(window.styleSheet().isEmpty());
        window.show();
        const QPoint at = window.pos();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        // The move is built by hand so that it carries the held left button, as a real drag does.
        // It goes 60 points right and 40 down from the press, and the window must not follow.
        QMouseEvent move(QEvent::MouseMove, QPointF(160, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(160, 50));
        QCOMPARE(window.pos(), at);
        window.onCloseBtnClicked();
        QVERIFY(!window.isVisible());
    }

    // The sweep is the percentage of 360 degrees with the fraction cut off: 33 gives 118.8 and so
    // 118.
    void ringSweepsClockwiseFromTwelve_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<bool>("themed");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("a third") << 33 << 118 << true;
        QTest::newRow("full") << 100 << 360 << true;
    }

    // The sampled point (34, 4) lies about 9 degrees clockwise of twelve and some 26 points from
    // the centre (30, 30), inside the band from 20 to 30. A clockwise sweep of 118 degrees covers
    // it; an empty ring, or the same sweep the other way round, does not.
    void ringSweepsClockwiseFromTwelve()
    {
        QFETCH(int, percent);
        QFETCH(int, degrees);
        QFETCH(bool, themed);
        RingsProgressbar ring;
        ring.resize(60, 100);
        ring.setPercent(percent);
        QCOMPARE(ring.sweptDegrees(), degrees);
        const QImage image = ring.grab().toImage();
        // A point of the ring just right of twelve o'clock; the widget is taller than wide, so the ring is 60 wide.
        const QColor at = image.pixelColor(image.width() * 34 / 60, image.height() * 4 / 100);
        const QColor theme(AppColor::instance()->appTheme());
        QCOMPARE(at == theme, themed);
        // The inner disc above the text is the window's colour: the ring is 10 px wide.
        QCOMPARE(image.pixelColor(30, 13), ring.palette().window().color());
    }

    // Both forms of loadUrl() do nothing until initWebView() has been called: they neither fail
    // nor create a view. After it, the id passed to loadUrl() becomes the view's id.
    void boardWithoutAViewIgnoresLoads()
    {
        HiveWebBoard board;
        board.loadUrl(makerUrl("/other"));
        board.loadUrl(256, makerUrl("/other"));
        QVERIFY(!board.view());
        board.initWebView();
        QSignalSpy finished(&board, &HiveWebBoard::loadFinished);
        board.loadUrl(256, makerUrl("/other"));
        QVERIFY(finished.wait(kLoadWaitMs));
        QVERIFY(board.containerShown());
        QCOMPARE(board.view()->viewId(), 256);
    }

    // The General page's adult switch reaches the open sites page's script.
    void hideAdultReachesTheSitesPage()
    {
        // The script writes its argument into the title, the one thing the test can read back from
        // the page without a message.
        m_server.route("/sites", page("Sites", "window.hideAdult = function (v) { document.title = 'hide:' + v; };"));
        QCefSetting setting;
        CefViewWidget view(makerUrl("/sites"), &setting, WebFunctions::sitesPageId, nullptr);
        // The view is made directly, not by a window, so the test itself has to register it with
        // the bridge. The page id given above marks it as the sites page.
        CefBridge::instance()->registerViewEx(&view);
        view.show();
        waitForLoad(&view);
        SettingsBrowser::hideAdult(true);
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("hide:true"), 10000);
        SettingsBrowser::hideAdult(false);
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("hide:false"), 10000);
    }

    // The General page's cache line opens the clear-data window; cleared there, the line shows the smaller figure.
    void generalPageClearsThroughTheWindow()
    {
        // The main window registers the opener at start-up.
        SettingsBrowser::setClearDataOpener(&OpenFrameWebview::openClearBrowserData);
        fillCache();
        // Taken before the page is built, as the figure that the last measurement must fall below.
        const qint64 before = webCacheSize();
        GeneralSetting page;
        QSignalSpy measured(&page, &GeneralSetting::sCacheMeasured);
        // The page measures the cache without being asked; waiting for that first result keeps it
        // apart from the one that follows the clearing.
        QVERIFY(measured.wait(10000));
        page.show();
        // Turns null when the window is deleted, so the last check proves that the opener left no
        // window behind.
        QPointer<OpenFrameWebview> shown;
        QTimer answer;
        // The press below does not return while the modal window is open, so the answer has to
        // come from a timer that runs inside that window's event loop. It looks every 50 ms until
        // the window with the clear-data widget is there.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *window = qobject_cast<OpenFrameWebview *>(QApplication::activeModalWidget());
            if (!window || !window->findChild<ClearBrowserDataWd *>())
                return;
            // Stopped before the click so that it answers only once. The stopped timer also serves
            // as the sign, checked after the press, that the window was found.
            answer.stop();
            shown = window;
            window->grab().save(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/tst_webwindows-general-cleardata.png"));
            window->findChild<ClearBrowserDataWd *>()->onClearClicked();
        });
        answer.start(50);
        // The name is spelled as the label's object name is; correcting it here alone would find
        // no label.
        auto *line = page.findChild<QLabel *>(QStringLiteral("claear_label"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &press);
        QVERIFY2(!answer.isActive(), "the clear-data window did not open");
        // The first measurement came from opening the page, so at least two are needed, and the
        // latest must be below the size before clearing.
        QTRY_VERIFY_WITH_TIMEOUT(measured.size() >= 2 && measured.last().first().toLongLong() < before, 15000);
        QVERIFY(!shown);
    }

private:
    // A page the browser keeps in its cache.
    void fillCache()
    {
        {
            // The inner block destroys the view before the cache is measured. The setting is
            // declared first, so it outlives the view that was given its address.
            QCefSetting setting;
            CefViewWidget cachedView(makerUrl("/cached"), &setting, 256, nullptr);
            cachedView.show();
            waitForLoad(&cachedView);
        }
        QTRY_VERIFY_WITH_TIMEOUT(webCacheSize() > 0, 10000);
    }

    // Uses the same host and port as the origin main() puts in TUNEBROOK_WEB_ORIGIN; the two must
    // stay alike.
    QString makerUrl(const char *path) const
    {
        return QStringLiteral("http://maker.localhost:%1%2").arg(m_server.port()).arg(QLatin1String(path));
    }

    // Listens as soon as it is constructed, which main() needs for the port. Declared before
    // m_main, it is destroyed after it.
    TestHttpServer m_server;
    QWidget m_main;
};

// The order matters: prepareApplication() comes before QApplication, the configuration is filled
// before the context takes it, and the bridge exists before a window can use it. Locals are
// destroyed in reverse, so the test and the context go before the application and the home folder
// last.
int main(int argc, char **argv)
{
    TestHome home;
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    config.setCachePath(webCacheFolder());
    QCefContext context(&app, argc, argv, &config);
    loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
    CefBridge::createInstance();
    TestWebWindows test;
    // Can be set only now, since the port is known once the test object holds its server, and
    // still comes before the first page is loaded by qExec().
    qputenv("TUNEBROOK_WEB_ORIGIN", QStringLiteral("http://maker.localhost:%1").arg(test.port()).toLatin1());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webwindows.moc"
