// The home content on a real web view: a loopback "/download2" page reports its height and its wheel steps
// through the view's "qtObject", and an unreachable content page (its server asked first, without a view) gives
// way to Retry, which loads it again.

#include "homepagefixture.h"
#include "patience.h"

#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/webviewfactory.h"
#include "widgets/networkerror.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kLoadWaitMs = kPageLoadPatienceMs;
constexpr int kReportedHeight = 1800;

// The maker's home content as far as the page needs it: it reports its height like the real one does, at once
// or after a delay.
QByteArray contentPage(int reportDelayMs)
{
    return R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Home content</title>
<style>body{margin:0;font-family:sans-serif}.tile{height:120px;margin:16px;background:#f1f4f8;border-radius:12px}</style>
</head><body><h2 style="margin:16px">Discover</h2><div class="tile"></div><div class="tile"></div>
<script>
function report() {
    CefViewClient.invokeMethod(JSON.stringify({key: 'browse-page-height', value: {height: )"
        + QByteArray::number(kReportedHeight) + R"(}}));
}
window.addEventListener('load', function () { setTimeout(report, )"
        + QByteArray::number(reportDelayMs) + R"(); });
</script></body></html>)";
}

void runScript(CefViewWidget *view, const QString &script)
{
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &) { done = true; });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString closedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/tunebrook-web/download2/#/index").arg(port);
}

int g_argc = 0;
char **g_argv = nullptr;

} // namespace

class TestHomeContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QCefConfig config;
        config.setCachePath(QDir::tempPath() + QStringLiteral("/home-content-cache"));
        m_context = std::make_unique<QCefContext>(qApp, g_argc, g_argv, &config);
        WebViewFactory::setMaker({});
        // The content page is the maker's, so its messages pass the bridge's origin check.
        qputenv("TUNEBROOK_WEB_ORIGIN", m_fixture.server().baseUrl().toUtf8());
        m_fixture.server().route("/tunebrook-web/download2/",
                                 TestHttpServer::Response::text(contentPage(0))
                                     .withHeader("Content-Type", "text/html; charset=utf-8"));
        // Its height told only once the page's stand-in height is in place (a slow network or machine).
        m_fixture.server().route("/tunebrook-web/download2-late/",
                                 TestHttpServer::Response::text(
                                     contentPage(MusicHomePage::kContentSizeFallbackMs + 1500))
                                     .withHeader("Content-Type", "text/html; charset=utf-8"));
        // What the message worker and the main area make of the page's height message.
        connect(CefBridge::instance(), &CefBridge::sPageMessage, this, [](const QString &message) {
            const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
            if (object.value(QLatin1String("key")).toString() != QLatin1String("browse-page-height"))
                return;
            const int height = object.value(QLatin1String("value")).toObject().value(QLatin1String("height")).toInt();
            CefBridge::instance()->reportContentsSize(QSizeF(0, height), CefBridge::homeContentView);
        });
    }

    void cleanup() { m_fixture.dropPage(); }

    void contentReportsHeightAndWheelSteps()
    {
        setContentUrl(m_fixture.server().baseUrl() + QStringLiteral("/tunebrook-web/download2/#/index"));
        MusicHomePage *page = m_fixture.makePage();
        auto *block = m_fixture.child<QWidget>("homeBlockWd");
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), kReportedHeight, kLoadWaitMs);
        QVERIFY(m_fixture.child<QWidget>("cef_view_wid")->isVisible());
        QVERIFY(!m_fixture.child<QWidget>("homeNetworkWd")->isVisible());
        save(page, "home_content.png");

        auto *view = page->findChild<CefViewWidget *>();
        QScrollBar *bar = m_fixture.child<QScrollArea>("scrollArea")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 100);
        QCOMPARE(bar->value(), 0);
        runScript(view, QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: 120}));"));
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), MusicHomePage::kScrollStep, 5000);
        runScript(view, QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: -120}));"));
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 0, 5000);
    }

    void lateHeightReplacesTheStandIn()
    {
        setContentUrl(m_fixture.server().baseUrl() + QStringLiteral("/tunebrook-web/download2-late/#/index"));
        m_fixture.makePage();
        auto *block = m_fixture.child<QWidget>("homeBlockWd");
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), MusicHomePage::kDefaultContentHeight, kPageLoadPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), kReportedHeight, kPageLoadPatienceMs);
    }

    void unreachableContentOffersRetry()
    {
        setContentUrl(closedAddress());
        MusicHomePage *page = m_fixture.makePage();
        auto *panel = m_fixture.child<NetworkError>("homeNetworkWd");
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!m_fixture.child<QWidget>("homeBlockWd")->isVisible());
        // Nobody answered, so no view was made to start the browser for nothing.
        QVERIFY(!page->findChild<CefViewWidget *>());
        // The search box keeps working offline.
        QSignalSpy asked(page, &MusicHomePage::searchKeywordOrUrl);
        auto *edit = m_fixture.child<QLineEdit>("homeSearchEdit");
        edit->setText(QStringLiteral("offline"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(asked.count(), 1);
        // Someone else hiding the panel does not leave a blank block.
        page->hideNetworkError();
        QVERIFY(panel->isVisible());
        save(page, "home_offline.png");

        setContentUrl(m_fixture.server().baseUrl() + QStringLiteral("/tunebrook-web/download2/#/index"));
        emit panel->sRetry();
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), kLoadWaitMs);
        QVERIFY(m_fixture.child<QWidget>("homeBlockWd")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.child<QWidget>("homeBlockWd")->minimumHeight(), kReportedHeight,
                                  kLoadWaitMs);
    }

private:
    static void setContentUrl(const QString &url)
    {
        CefBridge::instance()->setPageUrl(CefBridge::homeContentView, url);
    }

    static void save(QWidget *page, const char *name)
    {
        QTest::qWait(500);
        const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/pictures");
        QDir().mkpath(folder);
        QVERIFY(page->window()->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }

    HomePageFixture m_fixture;
    std::unique_ptr<QCefContext> m_context;
};

int main(int argc, char **argv)
{
    g_argc = argc;
    g_argv = argv;
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    TestHomeContent test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homecontent.moc"
