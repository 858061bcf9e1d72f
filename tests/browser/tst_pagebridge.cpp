/*
 * Runs the bridge between web pages and the program with real browser views, a local HTTP server
 * and fake views that keep the scripts they are sent. A page's invokeMethod call leaves its view
 * as sWebCall, goes to CefBridge::onWebCall and comes out as webJsNotify, while calls the other
 * way start in WebFunctions or the bridge and end as scripts in registered views. The bridge and
 * the page-ready flags outlive a single test, so the views are deleted and the flags lowered after
 * each one. The browser context and the bridge must exist before the tests run, and the web origin
 * needs the port of a server that is already listening.
 */
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/webfunctions.h"

#include "app/productconfig.h"
#include "fakebridgeview.h"
#include "remote/appurl.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "patience.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kLoadWaitMs = kPageLoadPatienceMs;

// The script sits in the head, so it runs while the page is still being read and its calls can
// leave before the load is reported finished. It goes in as it is, so it must not contain a
// closing script tag.
TestHttpServer::Response page(const QByteArray &script)
{
    return TestHttpServer::Response::text("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title><script>"
                                          + script + "</script></head><body></body></html>")
        .withHeader("Content-Type", "text/html; charset=utf-8");
}

// Builds one call per key, each with the value {"n":1}, and ends with a "to-sites" call whose
// value is null. Three keys therefore make four calls. The keys go unescaped into a JSON text
// inside a single-quoted literal, so they must hold no quotes or backslashes.
QByteArray sendAll(const QStringList &keys)
{
    QByteArray script;
    for (const QString &key : keys)
        script += "CefViewClient.invokeMethod('{\"key\":\"" + key.toUtf8() + "\",\"value\":{\"n\":1}}');";
    return script + "CefViewClient.invokeMethod('{\"key\":\"to-sites\",\"value\":null}');";
}

// The browser hands the result to a callback, so this turns the event loop until the callback has
// run or 10 seconds are over. On a timeout the result is an invalid QVariant, which reads as an
// empty text, the same as an expression that gave ''.
QVariant evaluate(CefViewWidget *view, const QString &expression)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(expression, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result;
}

// The first argument of the recorded signal is the key, the second its value. The order of the
// calls is kept, so comparing the list also checks the order.
QStringList keysOf(const QSignalSpy &spy)
{
    QStringList keys;
    for (const QList<QVariant> &call : spy)
        keys.append(call.first().toString());
    return keys;
}

} // namespace

class TestPageBridge : public QObject
{
    Q_OBJECT

public:
    // main() reads the port before the tests start, so the server has to be listening as soon as
    // this object is built.
    quint16 port() const { return m_server.port(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        m_server.route("/three", page(sendAll({ "to-page", "openBrowser", "to-search" })));
        m_server.route("/foreign-key", page(sendAll({ "browse-page-height" })));
        // The page keeps what it was given as JSON text in window.got. Until the call arrives
        // window.got is undefined, which is why the reader asks for "window.got || ''".
        m_server.route("/user", page("window.getUserInfo = function (o) { window.got = JSON.stringify(o); };"));
        m_host.resize(600, 400);
        m_host.setLayout(new QVBoxLayout);
        m_host.show();
    }

    // Runs after each test and each data row. findChildren() returns its own list, so deleting the
    // views while walking it is fine. The ready flags are static, and one left up would let the
    // next test's calls through early.
    void cleanup()
    {
        for (CefViewWidget *view : m_host.findChildren<CefViewWidget *>())
            delete view;
        WebFunctions::setSitesPageReady(false);
        WebFunctions::setSearchPageReady(false);
        WebFunctions::setUserPageReady(false);
    }

    // "received" holds the keys the bridge passes on, not the calls the page makes. In the last
    // row two calls leave the page and only "to-sites" comes out.
    void messagesReachTheReceiversInOrderOnlyFromTheirPages_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("maker's page in a tab") << "maker.localhost" << "/three"
                                               << QStringList { "to-page", "openBrowser", "to-search", "to-sites" };
        QTest::newRow("another site in a tab") << "a.site2.localhost" << "/three" << QStringList {};
        QTest::newRow("a key tabs never send") << "maker.localhost" << "/foreign-key" << QStringList { "to-sites" };
    }

    // The view is opened without waiting for its load, because the page sends its calls while
    // loading and the spies on the view must be attached first.
    void messagesReachTheReceiversInOrderOnlyFromTheirPages()
    {
        QFETCH(QString, host);
        QFETCH(QString, path);
        QFETCH(QStringList, received);
        QSignalSpy messages(CefBridge::instance(), &CefBridge::webJsNotify);
        CefViewWidget *view = openView(siteUrl(host, path.toLatin1().constData()), 0x8000, false);
        QSignalSpy calls(view, &CefViewWidget::sWebCall);
        QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
        // Another site's page has no bridge to call.
        const int sent = host != QLatin1String("maker.localhost") ? 0 : path == QLatin1String("/foreign-key") ? 2 : 4;
        QVERIFY(loaded.wait(kLoadWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), sent, kLoadWaitMs);
        // With 0 expected calls the wait above passes at once, so this second look is the one that
        // would notice a call coming late.
        TRY_COMPARE_AND_HOLD(calls.size(), sent, 300);
        QCOMPARE(keysOf(messages), received);
        if (!received.isEmpty())
            QVERIFY(messages.last().at(1).value<QJsonValue>().isNull());
    }

    // Only the last row gives a message: the text is read up to its NUL, and the junk behind it
    // does not spoil the JSON in front.
    void malformedTextsAreDropped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("array") << "[\"to-sites\", null]" << QStringList {};
        QTest::newRow("not JSON") << "to-sites" << QStringList {};
        QTest::newRow("no value") << "{\"key\":\"to-sites\"}" << QStringList {};
        QTest::newRow("key not a text") << "{\"key\":4,\"value\":1}" << QStringList {};
        QTest::newRow("ends at a NUL") << QStringLiteral("{\"key\":\"to-sites\",\"value\":1}") + QChar(0)
                + QStringLiteral("junk")
                                       << QStringList { "to-sites" };
    }

    // A dropped text leaves no trace to wait for, so a good "home_page_ready" message follows it.
    // Once that one has arrived, anything the first text was going to cause must stand before it
    // in the spy.
    void malformedTextsAreDropped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, received);
        QSignalSpy messages(CefBridge::instance(), &CefBridge::webJsNotify);
        CefBridge::instance()->notifyWebView(text, CefBridge::homeContentView);
        CefBridge::instance()->notifyWebView(QStringLiteral("{\"key\":\"home_page_ready\",\"value\":0}"),
                                             CefBridge::homeContentView);
        QTRY_VERIFY(!messages.isEmpty() && messages.last().first() == QStringLiteral("home_page_ready"));
        QCOMPARE(keysOf(messages), received + QStringList { "home_page_ready" });
    }

    void pageAddressesFollowTheTable_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("tail");
        // The dt value is the test's clock, 5 March 2026 14:07:30, written as year, month, day,
        // hour and minute: 26 03 05 14 07. The seconds are left out.
        const QString query = QStringLiteral("?language=de&dt=2603051407&Version=10.9.5&product=")
            + QCoreApplication::applicationName();
        QTest::newRow("help") << 19 << "/user2/#/help-exe" + query;
        QTest::newRow("browse start") << 1 << "/download2/#/index" + query;
        QTest::newRow("home content") << 32769 << "/download2/#/index" + query;
        QTest::newRow("tab") << 0x8000 << "/download2/#/index" + query;
        QTest::newRow("search") << 2 << "/download2/#/search2" + query;
        QTest::newRow("user") << 16 << "/user2/#/index" + query;
        QTest::newRow("playlist carries its own query") << 0x4000 << QStringLiteral("/download2/#/playlist-all?type=all");
        QTest::newRow("search history") << 0x20000 << "/download2/#/search-history" + query;
    }

    // The clock and the language are pinned because both go into the query and would otherwise
    // change from run to run.
    void pageAddressesFollowTheTable()
    {
        QFETCH(int, flag);
        QFETCH(QString, tail);
        CefBridge *bridge = CefBridge::instance();
        bridge->setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 30)); });
        bridge->languageChange(QStringLiteral("de"));
        const QString url = bridge->pageUrl(flag);
        // Language and clock go back before the comparison: a failing QCOMPARE returns at once and
        // would leave the shared bridge in German for the tests that follow.
        bridge->languageChange(QString());
        bridge->setClock({});
        QCOMPARE(url, bridge->webPageBase() + tail);
    }

    void otherFlagsGetTheirFixedAddresses()
    {
        CefBridge *bridge = CefBridge::instance();
        QVERIFY(!bridge->pageUrl(512).contains(QLatin1String("/download2")));
        QVERIFY(bridge->pageUrl(512).endsWith(QLatin1String("-win.json")));
        // 1 and 2 each have a page of their own in the table above, but together they make 3,
        // which gets the default sites address instead of either page.
        QCOMPARE(bridge->pageUrl(3), AppUrl::instance()->sitesDefaultUrl());
        QCOMPARE(bridge->pageUrl(1 | 2), AppUrl::instance()->sitesDefaultUrl());
        QVERIFY(bridge->pageUrl(CefBridge::playerView).endsWith(QLatin1String("/player/play.html")));
        // With an empty language, as the other tests leave it, the query says "en".
        QVERIFY(bridge->pageUrl(1).contains(QLatin1String("language=en&")));
    }

    // A language code reaches the scripts of every page only as a string literal, whatever it holds.
    void languageCodesStayStringLiterals()
    {
        FakeBridgeView home(CefBridge::homeContentView, 0x30000000 + CefBridge::homeContentView);
        CefBridge *bridge = CefBridge::instance();
        bridge->registerViewEx(&home);
        // The single quote would end a single-quoted literal and turn the rest into a statement.
        // Inside the double quotes expected below, the same characters stay text.
        const QString hostile = QStringLiteral("de');alert(1);('");
        bridge->languageChange(hostile);
        const int languageArea = 12;
        bridge->sendGtagClientEvent(languageArea, hostile);
        // Both scripts are awaited before the language is reset, since the reset is a language
        // change too and could add a script of its own.
        QTRY_VERIFY(home.scripts.size() >= 2);
        bridge->languageChange(QString());
        QVERIFY(home.scripts.contains(QStringLiteral("window.languageChange (\"de');alert(1);('\");")));
        QVERIFY(home.scripts.contains(
            QStringLiteral("window.gtagClientEvent(\"de');alert(1);('\", \"language\", 'surface')")));
    }

    // Follows an event from before the home page is ready to its delivery: nothing is sent at
    // first, and once the flag goes up only the latest event arrives, so "first" is replaced by
    // the second and not queued ahead of it.
    void pendingAndGatedCalls()
    {
        std::vector<std::unique_ptr<FakeBridgeView>> views;
        for (int viewId : { CefBridge::homeContentView, 0x8000, 256, 1024 }) {
            views.push_back(std::make_unique<FakeBridgeView>(viewId, 0x30000000 + viewId));
            CefBridge::instance()->registerViewEx(views.back().get());
        }
        // Takes the scripts of the fake views and leaves their lists empty, so each call reports
        // only what came since the one before.
        auto scripts = [&] {
            QStringList all;
            for (const auto &view : views)
                all += std::exchange(view->scripts, {});
            return all;
        };
        WebFunctions::gtagClientEvent(QStringLiteral("first"), QStringLiteral("c"));
        WebFunctions::gtagClientEvent(QStringLiteral("it's \"second\""), QStringLiteral("c"));
        QCoreApplication::processEvents();
        QCOMPARE(scripts(), QStringList {});
        WebFunctions::setSitesPageReady(true);
        // This waits on the home view alone and does not empty it. The next line then collects
        // from all four views and so also shows that the other three got nothing.
        QTRY_COMPARE(views.front()->scripts.size(), 1);
        QCOMPARE(scripts(), QStringList { "window.gtagClientEvent(\"it's \\\"second\\\"\", \"c\")" });
        // Raising the flag a second time must not send the event again. The last line of the test
        // checks this together with the calls below.
        WebFunctions::setSitesPageReady(true);
        // The user page, the search page, the home page's calls and pop-ups: no view bears their ids.
        WebFunctions::setUserPageReady(true);
        WebFunctions::setSearchPageReady(true);
        WebFunctions::userDialogLogin();
        WebFunctions::downloadSubtitles(QStringLiteral("en"));
        WebFunctions::saveLocation(QStringLiteral("/m/"));
        WebFunctions::popup(QStringLiteral("a"), QStringLiteral("b"));
        TRY_COMPARE_AND_HOLD(scripts(), QStringList {}, 100);
    }

    // The name holds both kinds of quotes, so the information survives only if it is quoted
    // properly on its way into the script. It is compared as parsed JSON, which ignores spacing
    // and the order of keys.
    void userInformationReachesOnlyTheMakersPages()
    {
        const QString info = QStringLiteral("{\"name\":\"O'Neil \\\"Al\\\"\",\"vip\":true,\"n\":3}");
        CefViewWidget *maker = openView(siteUrl(QStringLiteral("maker.localhost"), "/user"), CefBridge::homeContentView);
        CefViewWidget *other = openView(siteUrl(QStringLiteral("a.site2.localhost"), "/user"), 19);
        WebFunctions::setSitesPageReady(true);
        WebFunctions::getUserInfo(info);
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(maker, QStringLiteral("window.got || ''")).toString().isEmpty(), 10000);
        QCOMPARE(QJsonDocument::fromJson(evaluate(maker, QStringLiteral("window.got")).toString().toUtf8()),
                 QJsonDocument::fromJson(info.toUtf8()));
        QCOMPARE(evaluate(other, QStringLiteral("window.got || ''")).toString(), QString());
    }

    void readyFlagsResetWhenThePageLoadsAgain()
    {
        CefViewWidget *home = openView(siteUrl(QStringLiteral("maker.localhost"), "/user"), CefBridge::homeContentView);
        // openView() connects only the page's calls, so the load signal that lowers the flag is
        // connected here. The flag goes up after the first load, which leaves the second
        // navigation as the thing that lowers it.
        connect(home, &CefViewWidget::sLoadStarted, CefBridge::instance(), &CefBridge::onLoadStarted);
        WebFunctions::setSitesPageReady(true);
        QSignalSpy loaded(home, &CefViewWidget::sLoadFinished);
        home->navigateToUrl(siteUrl(QStringLiteral("maker.localhost"), "/three"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QVERIFY(!WebFunctions::isSitesPageReady());
    }

private:
    QString siteUrl(const QString &host, const char *path) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_server.port()).arg(QLatin1String(path));
    }

    // Returns a registered view that belongs to m_host and is deleted by cleanup(). A load that
    // times out gives only a warning and the view is still returned, so the caller's own checks
    // decide. Pass false for waitForLoad when a spy must be in place before the page runs.
    CefViewWidget *openView(const QString &url, int viewId, bool waitForLoad = true)
    {
        QCefSetting setting;
        auto *view = new CefViewWidget(url, &setting, viewId, &m_host);
        view->setPageId(CefBridge::instance()->nextPageId(false));
        connect(view, &CefViewWidget::sWebCall, CefBridge::instance(), &CefBridge::onWebCall);
        CefBridge::instance()->registerViewEx(view);
        m_host.layout()->addWidget(view);
        if (waitForLoad) {
            QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
            if (!loaded.wait(kLoadWaitMs))
                qWarning() << "page did not load:" << url;
        }
        return view;
    }

    TestHttpServer m_server;
    QWidget m_host;
};

int main(int argc, char **argv)
{
    TestHome home;
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    QCefContext context(&app, argc, argv, &config);
    loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
    CefBridge::createInstance();
    // The test object has a QWidget as a member, so it can be built only after the QApplication.
    TestPageBridge test;
    // The origin needs the port the server was given, so it is set after the test object exists
    // and before the tests run. It makes maker.localhost the maker's own site, while
    // a.site2.localhost on the same server stays foreign.
    qputenv("TUNEBROOK_WEB_ORIGIN", QStringLiteral("http://maker.localhost:%1").arg(test.port()).toLatin1());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagebridge.moc"
