// The main window with a real browser on an X server and the maker's pages on the loopback server: the messages of
// the help and products pages reach the program, and the exit advertisement comes before the quit without ever
// holding it.

#include "patience.h"
#include "shellfixture.h"

#include "app/productconfig.h"
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefbrowserwidget.h"
#include "browser/cefviewwidget.h"
#include "browser/fullframewebview.h"
#include "data/config.h"
#include "data/pages.h"
#include "services/ad.h"
#include "shell/exitadvertisement.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

int g_quits = 0;

TestHttpServer::Response page(const QByteArray &script)
{
    return TestHttpServer::Response::text("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title><script>"
                                          + script + "</script></head><body><h2>Tunebrook</h2></body></html>")
        .withHeader("Content-Type", "text/html; charset=utf-8");
}

QByteArray send(const char *key, int afterMs = 0)
{
    return QByteArray("setTimeout(function () { CefViewClient.invokeMethod('{\"key\":\"") + key
        + "\",\"value\":null}'); }, " + QByteArray::number(afterMs) + ");";
}

// The backend's answer with one advertisement shown at the quit.
QByteArray exitReply(const QString &url)
{
    const QJsonObject rect {
        { "Bar", "Exit" },
        { "Width", "match-parent" },
        { "Height", "match-parent" },
        { "Pos", QJsonObject { { "Direction", "LeftTop" }, { "Point", QJsonObject { { "X", 0 }, { "Y", 0 } } } } }
    };
    const QJsonObject broadcast { { "Picture", "" },
                                  { "Text", "" },
                                  { "Behavior", QJsonObject { { "ClickType", "browse" }, { "Url", url } } } };
    const QJsonObject advert { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } };
    const QJsonObject code { { "error", "00000" }, { "msg", "" } };
    return QJsonDocument(QJsonObject { { "code", code }, { "data", QJsonArray { advert } } }).toJson();
}

} // namespace

class TestMainAreaWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        TestHttpServer &server = m_fixture.harness().server();
        // The loopback server is the maker's web origin: its pages are trusted senders.
        qputenv("TUNEBROOK_WEB_ORIGIN", server.baseUrl().toUtf8());
        server.route("/to-sites", page(send("to-sites")));
        server.route("/advert", page(send("main-full-page-close", 1500)));
        TestHttpServer::Response silent;
        silent.stall = true;
        server.route("/silent", silent);
        MainWindow::setQuitRoutine([] { ++g_quits; });
        m_bundledUrls = urlConfig();
    }

    void cleanup()
    {
        m_window.reset();
        replaceUrlConfig(m_bundledUrls);
        CefBridge::instance()->clearPageUrl(MainMidWidget::ProductsPage);
    }

    // The products page lies at an origin of its own (the bundled configuration puts it on the maker's main site);
    // each page the configuration names is one of the program's own.
    void helpAndProductsPagesReachTheProgram_data()
    {
        QTest::addColumn<int>("pageType");
        QTest::newRow("help page") << 19;
        QTest::newRow("products page") << int(MainMidWidget::ProductsPage);
    }

    void helpAndProductsPagesReachTheProgram()
    {
        QFETCH(int, pageType);
        TestHttpServer productsSite;
        productsSite.route("/products", page(send("to-sites")));
        if (pageType == MainMidWidget::ProductsPage) {
            QJsonObject configured = m_bundledUrls;
            configured.insert(QStringLiteral("productTabUrl"), productsSite.baseUrl() + QStringLiteral("/products"));
            replaceUrlConfig(configured);
        } else {
            CefBridge::instance()->setPageUrl(pageType, m_fixture.harness().url("/to-sites"));
        }
        makeWindow();
        auto *area = m_window->findChild<MainMidWidget *>();
        QSignalSpy messages(CefBridge::instance(), &CefBridge::webJsNotify);
        if (pageType == MainMidWidget::ProductsPage)
            area->onProductsBtnClicked();
        else
            Pages::instance()->gotoHelp();
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 20000);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("to-sites"));
        // The main area acted on it: the browse page is up.
        QTRY_VERIFY(area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"))->isVisible());
        if (pageType == MainMidWidget::ProductsPage)
            QCOMPARE(productsSite.hitCount("/products"), 1);
    }

    // The advertisement page closes itself, cannot be reached, or never answers: the quit waits only for the first.
    // An address that is not a web page is not shown. A path is one of the loopback server's.
    void exitAdvertisementBeforeTheQuit_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("withinMs");
        QTest::newRow("page closes itself") << "/advert" << true << 15000;
        QTest::newRow("unreachable") << "http://127.0.0.1:1/advert" << false << 5000;
        QTest::newRow("never answers") << "/silent" << false << ExitAdvertisement::kLoadWaitMs + 5000;
        QTest::newRow("local file") << "file:///etc/hostname" << false << 5000;
    }

    void exitAdvertisementBeforeTheQuit()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        QFETCH(int, withinMs);
        const QString url = address.startsWith(QLatin1Char('/')) ? m_fixture.harness().url(address) : address;
        TestHttpServer &server = m_fixture.harness().server();
        server.route(QUrl(Ad::instance()->advertisementUrl()).path().toUtf8(),
                     TestHttpServer::Response::json(exitReply(url)));
        Ad::instance()->requestAds();
        QTRY_VERIFY(Ad::instance()->adItem(QStringLiteral("Exit"))
                    && Ad::instance()->adItem(QStringLiteral("Exit"))->url == url);
        Config::instance()->setHideCloseTipDialog(true);
        makeWindow();
        const int quitsBefore = g_quits;
        QElapsedTimer clock;
        clock.start();
        m_window->onTrayClose();
        QTRY_VERIFY(visibleTopLevel<FullFrameWebview>() || g_quits > quitsBefore);
        if (shown) {
            FullFrameWebview *advert = visibleTopLevel<FullFrameWebview>();
            QVERIFY(advert);
            QTRY_VERIFY_WITH_TIMEOUT(advert->view()->isLoaded(), 10000);
            QCOMPARE(advert->view()->mainFrameUrl(), QUrl(url));
            QCOMPARE(advert->geometry().size(), m_window->contentFrame()->size());
            QCOMPARE(g_quits, quitsBefore);
            QTest::qWait(100);
            QVERIFY(advert->grab().save(QCoreApplication::applicationDirPath() + "/exit_advertisement.png"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(g_quits == quitsBefore + 1, withinMs);
        QVERIFY(clock.elapsed() < withinMs);
        QVERIFY(!visibleTopLevel<FullFrameWebview>());
    }

private:
    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1024, 660);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
    QJsonObject m_bundledUrls;
};

int main(int argc, char **argv)
{
    TestHome home; // the browser's profile, away from the user's
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    QCefContext context(&app, argc, argv, &config);
    TestMainAreaWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainareaweb.moc"
