// The page stack and its one preview player on real Qt WebEngine under Xvfb: the container and its view on the
// shipped player page, clips from the loopback server played and stopped, and player values that must never run.

#include "search/searchpages.h"

#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"

#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// One bound for the page load and for each wait on the state of the player page.
constexpr int kWaitMs = kPageLoadPatienceMs;

// A short WebM clip (the browser engine plays VP8 whatever codecs the system has).
QByteArray makeClip(const QString &folder)
{
    // The folder is the test's temporary directory, so the clip is removed with it.
    const QString path = folder + QStringLiteral("/clip.webm");
    QProcess ffmpeg;
    // Twelve seconds at 15 frames a second are 180 frames, so the clip is still running after the
    // playback check at 0.2 s and the one-second pause before the screen grab.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=12:size=320x180:rate=15", "-c:v",
                   "libvpx", "-b:v", "300k", path });
    // A missing ffmpeg, a run past four minutes and an encoder error all end as an empty array,
    // which initTestCase reports as a failure.
    if (!ffmpeg.waitForFinished(240000) || ffmpeg.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they all share one SearchPages and
// its player page. Each test that plays something therefore leaves the page without a player, and
// the container goes back to m_pages hidden.
class TestSearchPages : public QObject
{
    Q_OBJECT

private:
    // The value of an expression in the player page.
    QVariant evaluate(const QString &expression)
    {
        // runJavaScript answers later through the event loop, so the call is turned into a
        // blocking one by pumping events until the callback sets done. After ten seconds without
        // an answer the result stays an invalid QVariant, which reads as 0 or as an empty string.
        QVariant result;
        bool done = false;
        m_pages->playerView()->page()->runJavaScript(expression, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        while (!done && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return result;
    }

    SearchHarness m_harness;
    QTemporaryDir m_media;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host through the widget tree, so it must not be used once cleanupTestCase has
    // reset the host.
    SearchPages *m_pages = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        const QByteArray clip = makeClip(m_media.path());
        QVERIFY2(!clip.isEmpty(), "ffmpeg made no clip");
        TestHttpServer::Response media = TestHttpServer::Response::text(clip).withHeader("Content-Type", "video/webm");
        media.acceptRanges = true;
        m_harness.server().route("/clip.webm", media);
        // The same bytes under a second address: a change of clip shows in the player's src alone.
        m_harness.server().route("/other.webm", media);
        m_harness.server().route("/watch", TestHttpServer::Response::text("<title>watch</title>")
                                               .withHeader("Content-Type", "text/html"));
        // Only the script in the snippet test asks for this address, so its hit count tells
        // whether that script ran.
        m_harness.server().route("/snippet-ran", TestHttpServer::Response::text("ran"));
        // The test program does not live in the program folder, where the player page is shipped.
        CefBridge::createInstance();
        // Set before SearchPages is built, so that its player view starts on this page.
        CefBridge::instance()->setPageUrl(
            CefBridge::playerView,
            QUrl::fromLocalFile(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/player/play.html")).toString());
        m_host = std::make_unique<QWidget>();
        m_host->setLayout(new QVBoxLayout);
        m_pages = new SearchPages(m_host.get());
        m_host->layout()->addWidget(m_pages);
        m_host->resize(900, 700);
        m_host->show();
        QVERIFY(m_pages->playerView());
        QTRY_VERIFY_WITH_TIMEOUT(m_pages->playerView()->isLoaded(), kWaitMs);
        // A loaded view is not enough: the tests drive the page through setVideoData, so wait
        // until its script has defined that function.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("typeof window.setVideoData").toString(), QStringLiteral("function"),
                                  kWaitMs);
    }

    void cleanupTestCase()
    {
        CefBridge::instance()->setVideoData(QString());
        m_host.reset();
    }

    void containerHoldsTheOnePlayerView()
    {
        QWidget *container = m_pages->group()->previewContainer;
        QVERIFY(container);
        QCOMPARE(container->parentWidget(), m_pages);
        QVERIFY(!container->isVisible());
        QCOMPARE(m_pages->group()->containerOwner.data(), m_pages);
        // Direct children only, because the view must sit in the container itself and not deeper
        // in the tree.
        const QList<CefViewWidget *> views = container->findChildren<CefViewWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(views.size(), 1);
        CefViewWidget *view = views.first();
        QCOMPARE(view, m_pages->playerView());
        QCOMPARE(view->viewId(), CefBridge::playerView);
        QVERIFY(view->pageId() >= 0x10000004);
        QVERIFY(view->mainFrameUrl().toString().endsWith(QLatin1String("/player/play.html")));
        QVERIFY(!view->page()->settings()->testAttribute(QWebEngineSettings::JavascriptCanAccessClipboard));
        // Placed in a roomy layout the container keeps its size.
        QWidget panel;
        auto *layout = new QVBoxLayout(&panel);
        panel.resize(1200, 900);
        layout->addWidget(container);
        container->show();
        panel.show();
        // The layout is applied while events are handled; without this the size below would be
        // read too early.
        QCoreApplication::processEvents();
        QCOMPARE(container->size(), QSize(688, 284));
        container->hide();
        // The container must leave the panel before the panel goes out of scope, or the panel
        // would delete it together with the player view the later tests need.
        container->setParent(m_pages);
        QCOMPARE(container->size(), QSize(688, 284));
    }

    void clipPlaysAndStops()
    {
        QWidget *container = m_pages->group()->previewContainer;
        // At the top left corner the 688 x 284 container fits inside the 900 x 700 host, so the
        // grab below shows all of it.
        container->move(0, 0);
        container->show();
        CefBridge *bridge = CefBridge::instance();
        const QString clip = m_harness.url("/clip.webm");
        bridge->setVideoData(clip);
        // The function gives an empty string while there is no video element, so polling can begin
        // before the page has reacted.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("(function(){var v=document.querySelector('video');"
                                           "return v ? v.src : '';})()")
                                      .toString(),
                                  clip, kWaitMs);
        // A set src only shows that the address arrived; a moving currentTime shows that the clip
        // is decoded and playing.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate("document.querySelector('video').currentTime").toDouble() > 0.2, kWaitMs);
        // The screen, not the widget: video frames are composited outside the widget's own drawing.
        QTest::qWait(1000);
        const QPoint corner = container->mapToGlobal(QPoint(0, 0));
        // The picture is kept beside the test program for a person to look at; no check depends on
        // it.
        const QDir grabs(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        grabs.mkpath(QStringLiteral("."));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, corner.x(), corner.y(), container->width(), container->height())
            .save(grabs.filePath(QStringLiteral("searchpages_preview.png")));
        // Another clip replaces the first: one player at a time.
        const QString other = m_harness.url("/other.webm");
        bridge->setVideoData(other);
        // Both element kinds are counted together, so an old player left beside the new one would
        // read 2.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.querySelectorAll('video, iframe').length").toInt(), 1, kWaitMs);
        QCOMPARE(evaluate("document.querySelector('video').src").toString(), other);
        bridge->setVideoData(QString());
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.querySelectorAll('video, iframe').length").toInt(), 0, kWaitMs);
        container->hide();
    }

    void pageAddressPlaysInSandboxedFrame()
    {
        const QString page = m_harness.url("/watch?v=demo-01");
        CefBridge::instance()->setVideoData(page);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("(function(){var f=document.querySelector('iframe');"
                                           "return f ? f.src : '';})()")
                                      .toString(),
                                  page, kWaitMs);
        // The whole attribute is compared, so a permission added or dropped in the player page
        // fails here. The list grants neither pop-ups nor navigation of the top window.
        QCOMPARE(evaluate("document.querySelector('iframe').getAttribute('sandbox')").toString(),
                 QStringLiteral("allow-scripts allow-same-origin allow-presentation"));
        QCOMPARE(evaluate("document.querySelectorAll('video').length").toInt(), 0);
        CefBridge::instance()->setVideoData(QString());
    }

    void addressesOfOtherSchemesPlayNothing_data()
    {
        QTest::addColumn<QString>("value");
        // If this address were run, it would change the page title, which the test compares at its
        // end.
        QTest::newRow("script address") << "javascript:document.title='ran'";
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("plain words") << "not an address";
    }

    void addressesOfOtherSchemesPlayNothing()
    {
        QFETCH(QString, value);
        // A clip is started first so that the count has to fall from 1 to 0; on an idle page a
        // refused value would look the same as one never handled.
        CefBridge::instance()->setVideoData(m_harness.url("/clip.webm"));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.querySelectorAll('video').length").toInt(), 1, kWaitMs);
        CefBridge::instance()->setVideoData(value);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.querySelectorAll('video, iframe').length").toInt(), 0, kWaitMs);
        QCOMPARE(evaluate("document.title").toString(), QStringLiteral("Preview"));
    }

    void playerSnippetArrivesIntactAndNeverRuns()
    {
        // The listener and the ran flag must be in place before the snippet arrives, or an early
        // message would be missed.
        evaluate("window.heard = []; window.addEventListener('message', function (e) { window.heard.push(e.data); });"
                 "window.ran = 0;");
        const QString ran = m_harness.url("/snippet-ran");
        // The quotes, the backslash and the closing script tag would each break a value pasted
        // carelessly into script text. The snippet then tries three ways to run: a script element,
        // an error handler and a nested frame with a script address, which reaches the player page
        // through parent.parent.
        const QString snippet
            = QStringLiteral("<p id=\"x\">it's a \\ back'slash</p></script><script>parent.postMessage('script', '*');"
                             "parent.ran = 1; new Image().src = '%1';</script>"
                             "<img src=\"nowhere\" onerror=\"parent.postMessage('handler', '*')\">"
                             "<iframe src=\"javascript:parent.parent.postMessage('nested', '*')\"></iframe>")
                  .arg(ran);
        CefBridge::instance()->setVideoData(snippet);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("(function(){var f=document.querySelector('iframe');"
                                           "return f ? f.srcdoc : '';})()")
                                      .toString(),
                                  snippet, kWaitMs);
        // Unlike the frame of a page address, this one is given no allow-scripts, and without it a
        // sandboxed frame runs no script.
        QCOMPARE(evaluate("document.querySelector('iframe').getAttribute('sandbox')").toString(), QString());
        // Messages arrive asynchronously, so the zero has to hold for 1.5 s and not just at the
        // first look.
        TRY_COMPARE_AND_HOLD(evaluate("window.heard.length").toInt(), 0, 1500);
        QCOMPARE(evaluate("window.ran").toInt(), 0);
        QCOMPARE(m_harness.server().hitCount("/snippet-ran"), 0);
        // The snippet lives only in the frame: the player page's own document holds none of it.
        QCOMPARE(evaluate("document.querySelectorAll('#x, img, p').length").toInt(), 0);
        // The one script is the page's own; a second would mean that the snippet's script element
        // had landed in the player page.
        QCOMPARE(evaluate("document.querySelectorAll('script').length").toInt(), 1);
        CefBridge::instance()->setVideoData(QString());
    }
};

int main(int argc, char **argv)
{
    // Called before QApplication exists, since Qt WebEngine needs its application-wide setup done
    // by then.
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir cache;
    QCefConfig config;
    config.setCachePath(cache.path());
    QCefContext context(&app, argc, argv, &config);
    int result = 0;
    {
        // The block destroys the test object, and with it the harness and the media folder, before
        // the process is ended below.
        TestSearchPages test;
        result = QTest::qExec(&test, argc, argv);
    }
    // As the other web view tests: the result is in, the web engine's teardown is left out.
    std::fflush(stdout);
    // _Exit runs no destructors or exit handlers and need not flush stdio, so the flush above has
    // to come first or the last test output could be lost.
    std::_Exit(result);
}

#include "tst_searchpages.moc"
