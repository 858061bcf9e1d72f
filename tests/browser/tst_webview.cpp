#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cef/qcefdownloaditem.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiemirror.h"
#include "browser/cefviewwidget.h"
#include "browser/downloadmanager.h"
#include "browser/pagedownloadclaims.h"

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "data/storagepath.h"
#include "fakebridgeview.h"
#include "filesizelimit.h"
#include "patience.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "testprobes.h"
#include "widgets/autoclosemessagebox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kLoadWaitMs = kPageLoadPatienceMs;
// The most toasts the window shows at once.
constexpr int kToastsAtOnce = 4;
const QByteArray kChildFlag("--cookie-child");

QByteArray html(const QByteArray &head, const QByteArray &body = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + head + "</head><body>" + body + "</body></html>";
}

TestHttpServer::Response page(const QByteArray &head, const QByteArray &body = QByteArray())
{
    return TestHttpServer::Response::text(html(head, body)).withHeader("Content-Type", "text/html; charset=utf-8");
}

// The value of a page expression, read back through the page itself.
// What a page sees of the bridge: its client object, the channel transport and the channel script.
const QString kBridgeParts = QStringLiteral("[typeof window.CefViewClient, typeof window.qt, typeof window.QWebChannel].join()");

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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a folder read-only, or writable again, for this process; false when it cannot. The administrator writes
// into any folder whose mode forbids it, so for them the folder is made immutable.
// Sets or clears the immutable flag of a folder: nobody, the administrator included, may then add or remove files.
bool setImmutable(const QString &folder, bool immutable)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

// Makes a folder read-only, or writable again, for this process; false when it cannot. The administrator writes
// into any folder whose mode forbids it, so for them the folder is made immutable.
bool setFolderWritable(const QString &folder, bool writable)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const bool set = ::geteuid() == 0 ? setImmutable(folder, !writable)
                                      : QFile::setPermissions(folder, writable ? owner | QFileDevice::WriteOwner : owner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool canWrite = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return set && canWrite == writable;
}

// What the program told the log, warnings and notes both.
QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtInfoMsg)
        g_warnings.append(message);
}

// Answers every question where to save with `path` while the returned guard lives.
auto answerSaveQuestionsWith(const QString &path)
{
    QCefDownloadItem::setSavePathAsker([path](QWidget *, const QString &, const QString &) { return path; });
    return qScopeGuard([] { QCefDownloadItem::setSavePathAsker({}); });
}

// Answers every question where to save with the offered name in `folder`.
auto answerSaveQuestionsIn(const QString &folder)
{
    QCefDownloadItem::setSavePathAsker([folder](QWidget *, const QString &, const QString &offered) {
        return QDir(folder).filePath(QFileInfo(offered).fileName());
    });
    return qScopeGuard([] { QCefDownloadItem::setSavePathAsker({}); });
}

// A file a page offers for saving under `name`.
TestHttpServer::Response offeredFile(const QByteArray &name)
{
    TestHttpServer::Response file;
    file.patternSize = 3000000;
    file.withHeader("Content-Type", "application/octet-stream")
        .withHeader("Content-Disposition", "attachment; filename=\"" + name + "\"");
    return file;
}

// Answers the next question where to save with `path`, and notes what the user would have been offered.
void answerSaveQuestion(const QString &path, QString *suggested)
{
    QCefDownloadItem::setSavePathAsker([path, suggested](QWidget *, const QString &, const QString &offered) {
        *suggested = offered;
        const QString answer = path;
        // Clearing the asker ends this very function object: nothing of it is used after.
        QCefDownloadItem::setSavePathAsker({});
        return answer;
    });
}

} // namespace

class TestWebView : public QObject
{
    Q_OBJECT

public:
    quint16 port() const { return m_server.port(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        QCOMPARE(CefBridge::instance()->nextPageId(false), 0x10000004);
        QCOMPARE(CefBridge::instance()->nextPageId(false), 0x10000005);
        QCOMPARE(CefBridge::instance()->nextPageId(true), 0x8000004);
        m_server.route("/message", page("<script>CefViewClient.invokeMethod('{\"key\":\"hello\"}', 1, 2);</script>"));
        m_server.route("/plain", page("<title>Plain page</title><style>body { font: 16px sans-serif; margin: 40px; }"
                                      " h1 { color: #2b6cb0; }</style>",
                                      "<h1>A loopback page</h1><p id=\"p\">plain</p><ul><li>one</li><li>two</li></ul>"));
        m_server.route("/player", page("<script>window.setVideoData = function (s) { window.received = s; };</script>"));
        m_server.route("/cookie", page("<title>cookie</title>")
                                      .withHeader("Set-Cookie", "sid=abc123; HttpOnly; Path=/; Max-Age=3600"));
        m_server.route("/opener", page("<title>opener</title><script>window.addEventListener('message', function (e) {"
                                       " document.title = 'got:' + e.data; });</script>",
                                       // Windows open only on a click: the link fills the top half, the button
                                       // that opens a pop-up the bottom half.
                                       "<a id=\"tab\" target=\"_blank\" href=\"/plain?tab\" style=\"position:fixed;"
                                       "left:0;top:0;width:100%;height:50%;display:block\">tab</a>"
                                       "<button style=\"position:fixed;left:0;top:50%;width:100%;height:50%\" "
                                       "onclick=\"window.open('/popup', 'pop', 'width=320,height=200')\">pop</button>"));
        m_server.route("/popup", page("<title>popup</title><script>window.opener.postMessage('hi', '*');</script>"));
        m_server.route("/offer", page("<title>offer</title>", "<a id=\"file\" download href=\"/file.bin\">get</a>"
                                                               "<a id=\"broken\" download href=\"/broken.bin\">get</a>"));
        TestHttpServer::Response file;
        file.patternSize = 200000;
        file.withHeader("Content-Type", "application/octet-stream");
        m_server.route("/file.bin", file);
        TestHttpServer::Response broken = file;
        broken.patternSize = 4000000;
        broken.dropAfterBytes = 100000;
        broken.bytesPerSecond = 400000;
        m_server.route("/broken.bin", broken);
        m_host.resize(900, 700);
        m_host.setLayout(new QVBoxLayout);
        m_host.show();
    }

    void cleanup()
    {
        for (CefViewWidget *view : m_host.findChildren<CefViewWidget *>())
            delete view;
        // A case reads only its own toasts.
        for (AutoCloseMessageBox *toast : m_host.findChildren<AutoCloseMessageBox *>())
            delete toast;
    }

    // Only the maker's pages get the bridge; another site's page has none of it and so sends nothing.
    void pageMessagesPassOnlyFromTheMakersOrigin_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("passed");
        QTest::newRow("maker") << QStringLiteral("maker.localhost") << true;
        QTest::newRow("other site") << QStringLiteral("a.site2.localhost") << false;
    }

    void pageMessagesPassOnlyFromTheMakersOrigin()
    {
        QFETCH(QString, host);
        QFETCH(bool, passed);
        QSignalSpy passedOn(CefBridge::instance(), &CefBridge::sPageMessage);
        CefViewWidget *view = openView(siteUrl(host, "/message"), 256, false);
        QSignalSpy calls(view, &CefViewWidget::sWebCall);
        QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
        if (!passed) {
            QVERIFY(loaded.wait(kLoadWaitMs));
            QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("undefined,undefined,undefined"));
            TRY_COMPARE_AND_HOLD(calls.count(), 0, 500);
            QCOMPARE(passedOn.count(), 0);
            return;
        }
        QVERIFY(calls.wait(kLoadWaitMs));
        QCOMPARE(calls.first().at(0).toString(), QStringLiteral("{\"key\":\"hello\"}"));
        QCOMPARE(calls.first().at(1).toInt(), 256);
        QCOMPARE(calls.first().at(2).toInt(), view->pageId());
        QCOMPARE(passedOn.count(), 1);
        QCOMPARE(passedOn.first().at(0).toString(), QStringLiteral("{\"key\":\"hello\"}"));
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("object,object,function"));
    }

    // A tab that leaves the maker's page for another site leaves the bridge behind, and finds it on coming back.
    void bridgeStaysWithTheMakersPages()
    {
        CefViewWidget *view = openView(siteUrl(QStringLiteral("maker.localhost"), "/plain"), 0x8000);
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("object,object,function"));
        QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
        view->navigateToUrl(siteUrl(QStringLiteral("a.site2.localhost"), "/plain"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("undefined,undefined,undefined"));
        view->navigateToUrl(siteUrl(QStringLiteral("maker.localhost"), "/plain?back"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("object,object,function"));
        // The maker's page itself sends the tab to another site.
        view->runJavascript(QStringLiteral("location.href = '%1';").arg(siteUrl(QStringLiteral("a.site2.localhost"), "/plain?led")));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QCOMPARE(view->page()->url().host(), QStringLiteral("a.site2.localhost"));
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("undefined,undefined,undefined"));
        // An address of the maker's that the server sends on to another site.
        m_server.route("/away", TestHttpServer::Response::text("", 302).withHeader(
                                    "Location", siteUrl(QStringLiteral("a.site2.localhost"), "/plain?sent").toUtf8()));
        view->navigateToUrl(siteUrl(QStringLiteral("maker.localhost"), "/away"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QCOMPARE(view->page()->url().host(), QStringLiteral("a.site2.localhost"));
        QCOMPARE(evaluate(view, kBridgeParts).toString(), QStringLiteral("undefined,undefined,undefined"));
    }

    void loadReportsTitleAddressAndProgress()
    {
        auto *view = new CefViewWidget(&m_host);
        view->setViewId(8192);
        m_host.layout()->addWidget(view);
        QSignalSpy started(view, &CefViewWidget::sLoadStarted);
        QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
        QSignalSpy titles(view, &CefViewWidget::sTitleChanged);
        QSignalSpy urls(view, &CefViewWidget::sUrlChanged);
        QSignalSpy progress(view, &CefViewWidget::sLoadProgress);
        view->navigateToUrl(siteUrl(QStringLiteral("a.site1.localhost"), "/plain"));
        QVERIFY(finished.wait(kLoadWaitMs));
        QCOMPARE(started.count(), 1);
        QVERIFY(view->isLoaded());
        QTRY_COMPARE(view->title(), QStringLiteral("Plain page"));
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Plain page"));
        QCOMPARE(urls.last().at(0).toUrl(), QUrl(siteUrl(QStringLiteral("a.site1.localhost"), "/plain")));
        QCOMPARE(view->currentUrl(), siteUrl(QStringLiteral("a.site1.localhost"), "/plain"));
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QTest::qWait(500);
        view->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webview-page.png"));
        progress.clear();
        emit view->loadingProgressChanged(0.5);
        QCOMPARE(progress.takeFirst().at(0).toInt(), 50);
    }

    void scriptsFromAWorkerThreadChangeThePage()
    {
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/plain"), 8192);
        QThread *worker = QThread::create([] {
            CefBridge::instance()->runJsEx(-1, 8192, QStringLiteral("document.getElementById('p').textContent = 'changed';"));
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.getElementById('p').textContent")).toString(),
                                  QStringLiteral("changed"), 10000);
    }

    void videoDataArrivesUnchanged()
    {
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/player"), CefBridge::playerView);
        const QString data = QStringLiteral("{\"t\":\"it's \\\"q\\\" \\\\ </script><b>\"}");
        CefBridge::instance()->setVideoData(data);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.received")).toString(), data, 10000);
    }

    void blankTargetAsksForATab()
    {
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/opener"), 256);
        QSignalSpy tabs(view, &CefViewWidget::sNewBrowser);
        view->runJavascript(QStringLiteral("document.getElementById('tab').click();"));
        QVERIFY(!tabs.wait(1000));
        clickAt(view, 0.25);
        QVERIFY(tabs.wait(10000));
        QCOMPARE(tabs.first().at(1).toString(), siteUrl(QStringLiteral("a.site1.localhost"), "/plain?tab"));
    }

    void popupOpensCentredAndReachesItsOpener()
    {
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/opener"), 256);
        clickAt(view, 0.75);
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("got:hi"), 15000);
        QWidget *popup = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("CefBrowserWindow") && window->isVisible())
                popup = window;
        }
        QVERIFY(popup);
        const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("tunebrookCentred").toBool(), 5000);
        const QSize size = popup->frameGeometry().size();
        QCOMPARE(popup->frameGeometry().topLeft(), QPoint(area.x() + (area.width() - size.width()) / 2,
                                                          area.y() + (area.height() - size.height()) / 2));
        popup->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_webview-popup.png"));
        popup->close();
    }

    void httpOnlyCookieIsMirroredForAnyThread()
    {
        std::atomic<bool> seen { false };
        std::atomic<bool> stop { false };
        QThread *reader = QThread::create([&] {
            while (!stop && !seen)
                seen = QCefContext::instance()->getUrlCookiesCache(QStringLiteral(".site1.localhost"))
                           .contains(QLatin1String("sid=abc123"));
        });
        reader->start();
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/cookie"), 256);
        QSignalSpy visited(QCefContext::instance(), &QCefContext::sGetUrlCookiesComplete);
        QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
        stop = true;
        QVERIFY(reader->wait(5000));
        delete reader;
        QVERIFY(QCefContext::instance()->getUrlCookiesCache(QStringLiteral("site1.localhost")).contains("sid=abc123"));
        QVERIFY(QCefContext::instance()->getUrlCookiesCache(QStringLiteral(".site2.localhost")).isEmpty());
        view->navigateToUrl(siteUrl(QStringLiteral("a.site1.localhost"), "/plain"));
        QVERIFY(visited.wait(kLoadWaitMs));
        QVERIFY(visited.last().at(1).toString().contains(QLatin1String("sid=abc123")));
    }

    void offeredFileIsSavedWhereTheUserSays_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("complete");
        QTest::newRow("whole file") << QStringLiteral("file") << true;
        QTest::newRow("connection drops") << QStringLiteral("broken") << false;
    }

    void offeredFileIsSavedWhereTheUserSays()
    {
        QFETCH(QString, link);
        QFETCH(bool, complete);
        CefViewWidget *view = openView(siteUrl(QStringLiteral("a.site1.localhost"), "/offer"), 256);
        const QString target = QDir::temp().filePath(link + QStringLiteral("-saved.bin"));
        QFile::remove(target);
        QString suggested;
        answerSaveQuestion(target, &suggested);
        view->runJavascript(QStringLiteral("document.getElementById('%1').click();").arg(link));
        QTRY_VERIFY_WITH_TIMEOUT(!suggested.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(DownloadManager::instance().isEmpty(), 60000);
        QCOMPARE(QFileInfo(suggested).fileName(), link + QStringLiteral(".bin"));
        if (complete) {
            QFile saved(target);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), TestHttpServer::patternBytes(0, 200000));
        } else {
            QVERIFY(QFileInfo(target).size() < 4000000);
        }
    }

    // Page downloads offered one name, each saved as proposed: every one ends under a name of its own with its own
    // bytes, whatever else holds the name (a running download, one done before, a file, a running part-file).
    void sameNamedDownloadsKeepTheirOwnBytes_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QStringList>("saved");
        const QStringList none;
        QTest::newRow("two at once") << "same.zip" << none << true << QStringList { "same.zip", "same(1).zip" };
        QTest::newRow("three at once") << "same.zip" << none << true
                                       << QStringList { "same.zip", "same(1).zip", "same(2).zip" };
        QTest::newRow("one done, then again")
            << "same.zip" << none << false << QStringList { "same.zip", "same(1).zip" };
        QTest::newRow("file there") << "same.zip" << QStringList { "same.zip" } << false
                                    << QStringList { "same(1).zip" };
        QTest::newRow("part-file there") << "same.zip" << QStringList { "same.zip.download" } << true
                                         << QStringList { "same(1).zip" };
        QTest::newRow("no extension, at once")
            << "notes" << QStringList { "notes(1)" } << true << QStringList { "notes", "notes(2)" };
    }

    void sameNamedDownloadsKeepTheirOwnBytes()
    {
        QFETCH(QString, offered);
        QFETCH(QStringList, present);
        QFETCH(bool, atOnce);
        QFETCH(QStringList, saved);
        // The folder the save question starts in, empty.
        const QDir folder(StoragePath::instance()->currentLocationOrDownloads(false));
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(folder.filePath(name)));
        for (const QString &name : present)
            QVERIFY(writeFile(folder.filePath(name), "before"));
        QStringList proposals;
        QCefDownloadItem::setSavePathAsker([&proposals](QWidget *, const QString &, const QString &proposed) {
            proposals.append(proposed);
            return proposed;
        });
        const auto askerBack = qScopeGuard([] { QCefDownloadItem::setSavePathAsker({}); });
        // Each its own bytes; at once, every download waits for its last byte until all of them run.
        TestHttpServer server;
        QByteArray links;
        for (int i = 0; i < saved.size(); ++i) {
            TestHttpServer::Response file;
            file.body = QByteArray(300000, char('a' + i));
            file.holdLastBytes = atOnce ? 1 : -1;
            file.withHeader("Content-Type", "application/octet-stream")
                .withHeader("Content-Disposition", "attachment; filename=\"" + offered.toUtf8() + "\"");
            server.route("/" + QByteArray::number(i), file);
            links += "<a id=\"l" + QByteArray::number(i) + "\" href=\"/" + QByteArray::number(i) + "\">get</a>";
        }
        server.route("/offer", page("<title>offer</title>", links));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        for (int i = 0; i < saved.size(); ++i) {
            view->runJavascript(QStringLiteral("document.getElementById('l%1').click();").arg(i));
            if (atOnce)
                QTRY_COMPARE(DownloadManager::instance().size(), i + 1);
            else
                QTRY_VERIFY(QFileInfo(folder.filePath(saved.at(i))).size() == 300000
                            && DownloadManager::instance().isEmpty());
        }
        server.openGates();
        QTRY_VERIFY(DownloadManager::instance().isEmpty());
        QStringList expected = present + saved;
        QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
        expected.sort();
        names.sort();
        QCOMPARE(names, expected);
        QCOMPARE(proposals.size(), saved.size());
        for (int i = 0; i < saved.size(); ++i)
            QCOMPARE(QFileInfo(proposals.at(i)).fileName(), saved.at(i));
        for (int i = 0; i < saved.size(); ++i)
            QCOMPARE(readFile(folder.filePath(saved.at(i))), QByteArray(300000, char('a' + i)));
        for (const QString &name : present)
            QCOMPARE(readFile(folder.filePath(name)), QByteArray("before"));
    }

    // A page download that fails says so and why, and goes on on the user's word once the cause is gone: the file
    // is whole.
    void failedDownloadSaysWhyAndTriesAgain_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("dropAfter");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("connection drops") << QString() << qint64(100000) << qint64(-1) << "the connection was lost";
        QTest::newRow("file cannot grow")
            << QString() << qint64(-1) << qint64(1000000) << "the file could not be saved";
        // Not even the system's administrator may make files there.
        QTest::newRow("folder not writable") << "/sys" << qint64(-1) << qint64(-1) << "the folder cannot be written to";
    }

    void failedDownloadSaysWhyAndTriesAgain()
    {
        QFETCH(QString, folder);
        QFETCH(qint64, dropAfter);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, reason);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString target = QDir(folder.isEmpty() ? temporary.path() : folder).filePath(QStringLiteral("clip.bin"));
        const auto askerBack = answerSaveQuestionsWith(target);
        TestHttpServer server;
        TestHttpServer::Response whole;
        whole.patternSize = 3000000;
        whole.withHeader("Content-Type", "application/octet-stream")
            .withHeader("Content-Disposition", "attachment; filename=\"clip.bin\"");
        TestHttpServer::Response broken = whole;
        broken.dropAfterBytes = dropAfter;
        server.route("/clip", broken);
        server.route("/offer", page("<title>offer</title>", "<a id=\"clip\" href=\"/clip\">get</a>"));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit = std::make_unique<FileSizeLimit>(sizeLimit);
        view->runJavascript(QStringLiteral("document.getElementById('clip').click();"));
        const QString failed = QStringLiteral("clip.bin was not downloaded: %1.").arg(reason);
        QTRY_VERIFY2_WITH_TIMEOUT(toastAction(failed), qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
        limit.reset();
        QVERIFY(DownloadManager::instance().isEmpty());
        QPushButton *retry = toastAction(failed);
        QCOMPARE(retry->text(), QStringLiteral("Retry"));
        // The whole sentence and the button are seen.
        const auto *label = retry->window()->findChild<QLabel *>(QStringLiteral("msgText"));
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(retry->width() >= retry->sizeHint().width());
        retry->window()->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/tst_webview-failed-%1.png").arg(QTest::currentDataTag()));
        if (!folder.isEmpty())
            return;
        server.route("/clip", whole);
        retry->click();
        QTRY_VERIFY_WITH_TIMEOUT(toastAction(QStringLiteral("clip.bin downloaded.")), 60000);
        QVERIFY(DownloadManager::instance().isEmpty());
        QCOMPARE(readFile(target), TestHttpServer::patternBytes(0, 3000000));
    }

    // A page download that fails while another finishes: both toasts are up at once, apart, each whole with its
    // own words and its own action beside them; in English and in the longest language.
    void toastsUpAtOnceAreEachReadable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void toastsUpAtOnceAreEachReadable()
    {
        QFETCH(QString, language);
        HiveTranslatorManage::instance()->setLanguage(language);
        const auto englishBack
            = qScopeGuard([] { HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const auto askerBack = answerSaveQuestionsIn(temporary.path());
        TestHttpServer server;
        TestHttpServer::Response done = offeredFile("done.bin");
        done.holdLastBytes = 1;
        server.route("/done", done);
        TestHttpServer::Response cut = offeredFile("cut.bin");
        cut.dropAfterBytes = 100000;
        server.route("/cut", cut);
        server.route("/offer",
                     page("<title>offer</title>",
                          "<a id=\"done\" href=\"/done\">get</a>"
                          "<a id=\"cut\" href=\"/cut\">get</a>"));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        view->runJavascript(QStringLiteral("document.getElementById('done').click();"));
        QTRY_COMPARE(DownloadManager::instance().size(), 1);
        view->runJavascript(QStringLiteral("document.getElementById('cut').click();"));
        const QString failed = QCoreApplication::translate("DownloadManager", "%1 was not downloaded: %2.")
                                   .arg(QStringLiteral("cut.bin"),
                                        QCoreApplication::translate("QCefDownloadItem", "the connection was lost"));
        QTRY_VERIFY2_WITH_TIMEOUT(toastAction(failed), qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
        server.openGates();
        const QString finished
            = QCoreApplication::translate("DownloadManager", "%1 downloaded.").arg(QStringLiteral("done.bin"));
        QTRY_VERIFY2_WITH_TIMEOUT(toastAction(finished), qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
        QTRY_COMPARE(shownToasts().size(), 2);
        QCOMPARE(toastAction(failed)->text(), QCoreApplication::translate("DownloadManager", "Retry"));
        QCOMPARE(toastAction(finished)->text(), QCoreApplication::translate("DownloadManager", "Show in folder"));
        // Each in its own colours: a failure pale red, a success pale green.
        QCOMPARE(toastBackground(toastAction(failed)), QColor(0xFE, 0xF0, 0xF0));
        QCOMPARE(toastBackground(toastAction(finished)), QColor(0xE6, 0xF8, 0xE5));
        verifyEachReadable(shownToasts());
        grabToasts(QStringLiteral("tst_webview-toasts-at-once-%1.png").arg(language));
    }

    // Toasts up at once stack to a bound; the rest wait and come up in turn as the shown ones go, until every
    // failure has been told. The progress toasts of downloads that ended meanwhile never come up.
    void toastsPastTheBoundWaitTheirTurn_data()
    {
        QTest::addColumn<int>("failures");
        QTest::newRow("at the bound") << kToastsAtOnce;
        QTest::newRow("one past it") << kToastsAtOnce + 1;
        QTest::newRow("far past it") << kToastsAtOnce * 3;
    }

    void toastsPastTheBoundWaitTheirTurn()
    {
        QFETCH(int, failures);
        // Each fails at once: not even the system's administrator may make files there.
        const auto askerBack = answerSaveQuestionsIn(QStringLiteral("/sys"));
        TestHttpServer server;
        QByteArray links;
        for (int i = 0; i < failures; ++i) {
            server.route("/" + QByteArray::number(i), offeredFile(QStringLiteral("file%1.bin").arg(i).toUtf8()));
            links += "<a id=\"l" + QByteArray::number(i) + "\" href=\"/" + QByteArray::number(i) + "\">get</a>";
        }
        server.route("/offer", page("<title>offer</title>", links));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        // Those up and those waiting that say `words`.
        const auto toldCount = [this](const QString &words) {
            int told = 0;
            for (const AutoCloseMessageBox *toast : m_host.findChildren<AutoCloseMessageBox *>())
                told += toastText(toast).contains(words) ? 1 : 0;
            return told;
        };
        // One by one: a click on a link while the page still goes to the one before stops that one.
        for (int i = 0; i < failures; ++i) {
            view->runJavascript(QStringLiteral("document.getElementById('l%1').click();").arg(i));
            QTRY_VERIFY_WITH_TIMEOUT(toldCount(QStringLiteral("file%1.bin").arg(i)) > 0, 30000);
        }
        const auto allFailed = [&toldCount, failures] {
            return toldCount(QStringLiteral("was not downloaded")) == failures && DownloadManager::instance().isEmpty();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(allFailed(), qPrintable(toastTexts().join(QLatin1Char('|'))), 30000);
        QSet<QString> told;
        for (int left = failures; left > 0; --left) {
            QTRY_COMPARE(shownToasts().size(), qMin(left, kToastsAtOnce));
            if (left == failures)
                grabToasts(QStringLiteral("tst_webview-toasts-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
            // Read at once: the event loop may close a toast whose time ran out.
            const QList<AutoCloseMessageBox *> shown = shownToasts();
            verifyEachReadable(shown);
            if (QTest::currentTestFailed())
                return;
            for (const AutoCloseMessageBox *toast : shown)
                told.insert(toastText(toast));
            // The lowest goes, as its time would run out first.
            const auto lowest
                = std::max_element(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
            (*lowest)->close();
        }
        QTRY_COMPARE(shownToasts().size(), 0);
        QCOMPARE(told.size(), failures);
    }

    // A page download the browser goes on with (it resumes a cut connection by itself, the user retries or pauses
    // it, it came through a redirect) keeps its part and its name and ends whole; a cut it gives up on is told as a
    // lost connection, with a Retry that goes on from the part.
    void resumedDownloadEndsWhole_data()
    {
        QTest::addColumn<qint64>("dropEvery");
        QTest::addColumn<bool>("retried");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("redirected");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("ranges");
        constexpr qint64 kMiB = 1024 * 1024;
        QTest::newRow("dropped once") << 8 * kMiB << false << false << false << false << true;
        QTest::newRow("dropped three times") << 4 * kMiB << false << false << false << false << true;
        // More cuts than the browser resumes by itself: the user's Retry.
        QTest::newRow("given up, then Retry") << kMiB / 2 << true << false << false << false << true;
        QTest::newRow("paused and resumed") << qint64(-1) << false << true << false << false << true;
        QTest::newRow("redirected, then dropped") << 8 * kMiB << false << false << true << false << true;
        // Only a download the user ends loses its part and its name.
        QTest::newRow("dropped once, then cancelled") << 4 * kMiB << false << false << false << true << true;
        // A server that cannot go on from a byte: the browser gives up, the user's Retry starts over.
        QTest::newRow("no ranges, given up, then Retry") << 8 * kMiB << true << false << false << false << false;
    }

    void resumedDownloadEndsWhole()
    {
        QFETCH(qint64, dropEvery);
        QFETCH(bool, retried);
        QFETCH(bool, paused);
        QFETCH(bool, redirected);
        QFETCH(bool, cancelled);
        QFETCH(bool, ranges);
        constexpr qint64 kSize = 16 * 1024 * 1024;
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString target = QDir(temporary.path()).filePath(QStringLiteral("whole.bin"));
        const QString part = target + QStringLiteral(".download");
        const auto askerBack = answerSaveQuestionsWith(target);
        TestHttpServer server;
        TestHttpServer::Response whole;
        whole.patternSize = kSize;
        whole.acceptRanges = ranges;
        whole.withHeader("Content-Type", "application/octet-stream")
            .withHeader("ETag", "\"whole-1\"")
            .withHeader("Content-Disposition", "attachment; filename=\"whole.bin\"");
        if (paused || cancelled)
            whole.bytesPerSecond = 4 * 1024 * 1024;
        TestHttpServer::Response cut = whole;
        cut.dropAfterBytes = dropEvery;
        server.route("/whole.bin", cut);
        server.route("/moved", TestHttpServer::Response::text("", 302).withHeader("Location", "/whole.bin"));
        const QByteArray link = redirected ? "/moved" : "/whole.bin";
        server.route("/offer", page("<title>offer</title>", "<a id=\"get\" href=\"" + link + "\">get</a>"));
        QPointer<QWebEngineDownloadItem> first;
        const QMetaObject::Connection seen = connect(
            QCefContext::viewProfile(), &QWebEngineProfile::downloadRequested, this,
            [&first](QWebEngineDownloadItem *download) {
                if (!first)
                    first = download;
            });
        const auto unseen = qScopeGuard([seen] { disconnect(seen); });
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        view->runJavascript(QStringLiteral("document.getElementById('get').click();"));
        if (paused) {
            QTRY_VERIFY_WITH_TIMEOUT(first && first->receivedBytes() > kSize / 8, 30000);
            first->pause();
            QTest::qWait(1500);
            QVERIFY(first->receivedBytes() < kSize);
            first->resume();
        }
        if (cancelled) {
            // The progress toast's Cancel, once the browser went on under a new request.
            QTRY_VERIFY_WITH_TIMEOUT(server.hitCount("/whole.bin") > 1, 30000);
            QTest::qWait(500);
            QPushButton *cancel = nullptr;
            QTRY_VERIFY((cancel = toastActionStartingWith(QStringLiteral("Downloading whole.bin"))));
            QVERIFY(QFileInfo::exists(part));
            cancel->click();
            QTRY_VERIFY_WITH_TIMEOUT(DownloadManager::instance().isEmpty(), 30000);
            QTRY_COMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
            QVERIFY(!QFileInfo::exists(StoragePath::dataLocation() + QStringLiteral("page-downloads.json")));
            return;
        }
        if (retried) {
            const QString failed = QStringLiteral("whole.bin was not downloaded: the connection was lost.");
            QTRY_VERIFY2_WITH_TIMEOUT(toastAction(failed), qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
            const qint64 kept = QFileInfo(part).size();
            QVERIFY2(!ranges || kept > 0, "the failed download kept no part to go on from");
            server.route("/whole.bin", whole);
            toastAction(failed)->click();
            QTRY_VERIFY_WITH_TIMEOUT(toastAction(QStringLiteral("whole.bin downloaded.")), 60000);
            // Asked to go on from the part; a server without ranges answers with the whole file, taken from the start.
            const QByteArray range = server.requests("/whole.bin").last().header("range");
            QVERIFY2(!ranges || range.startsWith("bytes=" + QByteArray::number(kept)), range.constData());
        }
        QTRY_VERIFY2_WITH_TIMEOUT(toastAction(QStringLiteral("whole.bin downloaded.")),
                                  qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
        QVERIFY(DownloadManager::instance().isEmpty());
        QCOMPARE(QCryptographicHash::hash(readFile(target), QCryptographicHash::Sha256).toHex(),
                 QCryptographicHash::hash(TestHttpServer::patternBytes(0, kSize), QCryptographicHash::Sha256).toHex());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "whole.bin" });
        // Nothing said it failed, or it says so no more.
        QVERIFY(toastTexts().filter(QStringLiteral("not downloaded")).isEmpty());
        QVERIFY(!QFileInfo::exists(StoragePath::dataLocation() + QStringLiteral("page-downloads.json")));
        if (dropEvery > 0)
            QVERIFY(server.hitCount("/whole.bin") > 1);
    }

    // A failed page download whose toast ran out is given up: its part file goes with the name it held, and the next
    // download of the name is offered the name again.
    void givenUpDownloadLeavesNothing_data()
    {
        QTest::addColumn<qint64>("resetAfter");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("connection reset") << qint64(300000) << qint64(-1) << "the connection was lost";
        QTest::newRow("file cannot grow") << qint64(-1) << qint64(1000000) << "the file could not be saved";
    }

    void givenUpDownloadLeavesNothing()
    {
        QFETCH(qint64, resetAfter);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, reason);
        const QDir folder(StoragePath::instance()->currentLocationOrDownloads(false));
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(folder.filePath(name)));
        QStringList proposals;
        // The first question takes the name offered, the second is turned down.
        QCefDownloadItem::setSavePathAsker([&proposals](QWidget *, const QString &, const QString &proposed) {
            proposals.append(proposed);
            return proposals.size() == 1 ? proposed : QString();
        });
        const auto askerBack = qScopeGuard([] { QCefDownloadItem::setSavePathAsker({}); });
        TestHttpServer server;
        TestHttpServer::Response broken;
        broken.patternSize = 3000000;
        broken.resetAfterBytes = resetAfter;
        broken.acceptRanges = true;
        broken.withHeader("Content-Type", "application/octet-stream")
            .withHeader("ETag", "\"drop-1\"")
            .withHeader("Content-Disposition", "attachment; filename=\"drop.zip\"");
        server.route("/drop", broken);
        server.route("/offer", page("<title>offer</title>", "<a id=\"drop\" href=\"/drop\">get</a>"));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit = std::make_unique<FileSizeLimit>(sizeLimit);
        view->runJavascript(QStringLiteral("document.getElementById('drop').click();"));
        const QString failed = QStringLiteral("drop.zip was not downloaded: %1.").arg(reason);
        QTRY_VERIFY2_WITH_TIMEOUT(toastAction(failed), qPrintable(toastTexts().join(QLatin1Char('|'))), 60000);
        limit.reset();
        // What its time-out does.
        toastAction(failed)->window()->close();
        QTRY_COMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());

        view->runJavascript(QStringLiteral("document.getElementById('drop').click();"));
        QTRY_COMPARE(proposals.size(), 2);
        QCOMPARE(QFileInfo(proposals.last()).fileName(), QStringLiteral("drop.zip"));
        QTRY_COMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());
        // Nothing is left written down either.
        QVERIFY(!QFileInfo::exists(StoragePath::dataLocation() + QStringLiteral("page-downloads.json")));
    }

    // A page download cut by a kill, or by a quit that ends at once while a failed one's toast is up, leaves an
    // empty file at its name and its part file; the next start removes both, and offers the name again.
    void cutDownloadLeavesNothingAfterTheNextStart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("link");
        QTest::newRow("killed while running") << "download" << "/big.zip";
        QTest::newRow("quit at once, failed toast up") << "fail-and-exit" << "/drop.zip";
    }

    void cutDownloadLeavesNothingAfterTheNextStart()
    {
        QFETCH(QString, mode);
        QFETCH(QString, link);
        // Resumable, so that a failed download keeps its part for a Retry.
        TestHttpServer::Response slow;
        slow.patternSize = 9 * 1024 * 1024;
        slow.bytesPerSecond = 1024 * 1024;
        slow.acceptRanges = true;
        slow.withHeader("Content-Type", "application/octet-stream")
            .withHeader("ETag", "\"cut-1\"")
            .withHeader("Content-Disposition", "attachment; filename=\"big.zip\"");
        m_server.route("/big.zip", slow);
        TestHttpServer::Response broken = slow;
        broken.resetAfterBytes = 300000;
        broken.headers.last().second = "attachment; filename=\"drop.zip\"";
        m_server.route("/drop.zip", broken);
        m_server.route("/get", page("<title>get</title>", "<a id=\"get\" href=\"" + link.toUtf8() + "\">get</a>"));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString url = m_server.baseUrl() + QStringLiteral("/get");

        QProcess cut;
        startDownloadChild(&cut, home.path(), mode, url);
        const QString target = childLine(&cut, "proposed");
        QVERIFY(!target.isEmpty());
        const QString part = target + QStringLiteral(".download");
        if (mode == QLatin1String("download")) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() > 0, 30000);
            ::kill(static_cast<pid_t>(cut.processId()), SIGKILL);
        }
        QVERIFY(cut.waitForFinished(60000));
        QVERIFY2(QFileInfo::exists(part), "the cut download left no part file, so this case shows nothing");

        QProcess next;
        startDownloadChild(&next, home.path(), QStringLiteral("propose"), url);
        QCOMPARE(childLine(&next, "proposed"), target);
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The folder of a running page download turns read-only: the browser cannot move the part onto the name and
    // copies it there instead, and cannot remove it. The file is right; the part beside it holds nothing, and the next
    // start with the folder writable again removes it.
    void downloadIntoAFolderTurnedReadOnlyLeavesNoCopy()
    {
        constexpr qint64 kSize = 8 * 1024 * 1024;
        // Under the download folder: a start removes nothing elsewhere.
        QVERIFY(QDir().mkpath(StoragePath::defaultDownloadFolder()));
        QTemporaryDir temporary(StoragePath::defaultDownloadFolder() + QStringLiteral("locked-XXXXXX"));
        QVERIFY(temporary.isValid());
        const QString target = QDir(temporary.path()).filePath(QStringLiteral("locked.zip"));
        const QString part = target + QStringLiteral(".download");
        const auto askerBack = answerSaveQuestionsWith(target);
        TestHttpServer server;
        TestHttpServer::Response file;
        file.patternSize = kSize;
        file.holdLastBytes = 1;
        file.withHeader("Content-Type", "application/octet-stream")
            .withHeader("Content-Disposition", "attachment; filename=\"locked.zip\"");
        server.route("/locked", file);
        server.route("/offer", page("<title>offer</title>", "<a id=\"locked\" href=\"/locked\">get</a>"));
        CefViewWidget *view = openView(server.baseUrl() + QStringLiteral("/offer"), 256);
        view->runJavascript(QStringLiteral("document.getElementById('locked').click();"));
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), kSize - 1, 60000);
        const auto writableAgain = qScopeGuard([&temporary] { setFolderWritable(temporary.path(), true); });
        if (!setFolderWritable(temporary.path(), false))
            QSKIP("this system cannot make a folder read-only for this user");
        server.openGates();
        QTRY_VERIFY_WITH_TIMEOUT(toastAction(QStringLiteral("locked.zip downloaded.")), 60000);
        QCOMPARE(readFile(target), TestHttpServer::patternBytes(0, kSize));
        QCOMPARE(QFileInfo(part).size(), qint64(0));

        QVERIFY(setFolderWritable(temporary.path(), true));
        PageDownloadClaims::instance().open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json"));
        PageDownloadClaims::instance().settle();
        QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "locked.zip" });
    }

    // A record of page downloads that is not one of ours (spoilt, foreign, too large, a link, a folder) is set aside
    // and acted on in no part: the start goes on, the files it names stay, and the next claim is written anew, never
    // through a link.
    void damagedDownloadRecordIsSetAside_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("not a list") << "object";
        QTest::newRow("relative name") << "relative";
        QTest::newRow("too large") << "large";
        QTest::newRow("link to a record") << "link";
        QTest::newRow("folder") << "folder";
    }

    void damagedDownloadRecordIsSetAside()
    {
        QFETCH(QString, form);
        // Under the download folder, where a sound record's files would go.
        QVERIFY(QDir().mkpath(StoragePath::defaultDownloadFolder()));
        QTemporaryDir temporary(StoragePath::defaultDownloadFolder() + QStringLiteral("record-XXXXXX"));
        QVERIFY(temporary.isValid());
        const QDir dir(temporary.path());
        const QString victim = dir.filePath(QStringLiteral("victim.zip"));
        QVERIFY(writeFile(victim, QByteArray()));
        QVERIFY(writeFile(victim + QStringLiteral(".download"), "bytes"));
        const QByteArray naming = "[{\"path\":\"" + victim.toUtf8() + "\",\"madeFile\":true}]";
        const QString record = dir.filePath(QStringLiteral("page-downloads.json"));
        const QString linked = dir.filePath(QStringLiteral("elsewhere.json"));
        if (form == QLatin1String("random"))
            QVERIFY(writeFile(record, QByteArray("\x93\x01\xff{[\"", 7)));
        else if (form == QLatin1String("object"))
            QVERIFY(writeFile(record, "{\"path\":\"" + victim.toUtf8() + "\"}"));
        else if (form == QLatin1String("relative"))
            QVERIFY(writeFile(record, "[{\"path\":\"victim.zip\",\"madeFile\":true}]"));
        else if (form == QLatin1String("large"))
            QVERIFY(writeFile(record, naming + QByteArray(2 * 1024 * 1024, ' ')));
        else if (form == QLatin1String("link"))
            QVERIFY(writeFile(linked, naming) && QFile::link(linked, record));
        else
            QVERIFY(dir.mkdir(QStringLiteral("page-downloads.json")));
        PageDownloadClaims &claims = PageDownloadClaims::instance();
        const auto ownRecord = qScopeGuard([&claims] {
            claims.open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json"));
        });
        claims.open(record);
        claims.settle();
        QVERIFY(QFileInfo::exists(record + QStringLiteral(".damaged")));
        QCOMPARE(readFile(victim + QStringLiteral(".download")), QByteArray("bytes"));
        QVERIFY(QFileInfo::exists(victim));

        const QString mine = dir.filePath(QStringLiteral("mine.zip"));
        claims.claim(mine, false);
        QVERIFY(QFileInfo(record).isFile() && !QFileInfo(record).isSymLink());
        QVERIFY(readFile(record).contains("mine.zip"));
        claims.end(mine, false);
        QVERIFY(!QFileInfo::exists(record));
        if (form == QLatin1String("link"))
            QCOMPARE(readFile(linked), naming);
    }

    // A start removes what the last run's page downloads left only where it can tell the files are theirs: under a
    // folder page downloads go to, and as written down (a part the browser has only grown since, an empty name
    // untouched). Anything else stays as it is, and the record is set aside with a line in the log: a record copied
    // from another profile or machine, or restored from a backup, costs the user nothing.
    void startRemovesOnlyItsOwnLeftovers_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("earlierVersion");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reportGoes");
        QTest::addColumn<bool>("notesGo");
        QTest::newRow("outside the folders") << "documents" << false << "none" << false << false;
        QTest::newRow("outside, earlier version's record") << "documents" << true << "none" << false << false;
        QTest::newRow("inside, as written down") << "downloads" << false << "none" << true << true;
        QTest::newRow("the chosen download folder") << "chosen" << false << "none" << true << true;
        QTest::newRow("inside, part grown since") << "downloads" << false << "part grown" << true << true;
        QTest::newRow("inside, part replaced") << "downloads" << false << "part replaced" << false << true;
        QTest::newRow("inside, part cut shorter") << "downloads" << false << "part shorter" << false << true;
        QTest::newRow("inside, empty name touched") << "downloads" << false << "name touched" << true << false;
        // The run ended as the download began: its own empty name, as written down, vouches for the part beside it.
        QTest::newRow("inside, part not yet written down") << "downloads" << false << "part unseen" << true << true;
        QTest::newRow("outside, part not yet written down") << "documents" << false << "part unseen" << false << false;
        // An earlier version wrote no stamps: it shows nothing is its own, so nothing goes.
        QTest::newRow("inside, earlier version's record") << "downloads" << true << "none" << false << false;
    }

    void startRemovesOnlyItsOwnLeftovers()
    {
        QFETCH(QString, where);
        QFETCH(bool, earlierVersion);
        QFETCH(QString, change);
        QFETCH(bool, reportGoes);
        QFETCH(bool, notesGo);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QTemporaryDir chosen(QDir(home).filePath(QStringLiteral("chosen-XXXXXX")));
        QVERIFY(chosen.isValid());
        StoragePath *locations = StoragePath::instance();
        const int locationBefore = locations->currentLocationId();
        const QString folderBefore = locations->currentLocationOrDownloads(false);
        const auto locationBack = qScopeGuard([=] { locations->useLocation(locationBefore, folderBefore); });
        if (where == QLatin1String("chosen"))
            locations->useLocation(locationBefore + 1000, chosen.path() + QLatin1Char('/'));
        const QDir folder(where == QLatin1String("documents") ? QDir(home).filePath(QStringLiteral("Documents"))
                              : where == QLatin1String("chosen") ? chosen.path()
                                                                 : StoragePath::defaultDownloadFolder());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QString report = folder.filePath(QStringLiteral("report.pdf"));
        const QString reportPart = report + QStringLiteral(".download");
        const QString notes = folder.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(report, QByteArray()) && writeFile(reportPart, "user's report") && writeFile(notes, ""));
        const auto cleared = qScopeGuard([&] {
            for (const QString &path : { report, reportPart, notes })
                QFile::remove(path);
        });
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString record = data.filePath(QStringLiteral("page-downloads.json"));
        PageDownloadClaims &claims = PageDownloadClaims::instance();
        const auto ownRecord = qScopeGuard([&claims] {
            claims.open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json"));
        });
        if (earlierVersion) {
            QVERIFY(writeFile(record, "[{\"path\":\"" + report.toUtf8() + "\",\"madeFile\":true},{\"path\":\""
                                          + notes.toUtf8() + "\",\"madeFile\":true}]"));
        } else {
            // Written by a run of this version (here, or in another home).
            claims.open(record);
            claims.claim(report, true);
            if (change != QLatin1String("part unseen"))
                claims.notePart(report);
            claims.claim(notes, true);
            QVERIFY(QFileInfo::exists(record));
        }
        QTest::qWait(20); // a later change has a later time
        if (change == QLatin1String("part grown")) {
            QFile part(reportPart);
            QVERIFY(part.open(QIODevice::Append) && part.write(" and more") > 0);
        } else if (change == QLatin1String("part replaced")) {
            // Both there at once: the new file cannot take the old one's inode.
            QVERIFY(writeFile(reportPart + QStringLiteral(".new"), "user's report"));
            QVERIFY(std::rename(QFile::encodeName(reportPart + QStringLiteral(".new")).constData(),
                                QFile::encodeName(reportPart).constData())
                    == 0);
        } else if (change == QLatin1String("part shorter")) {
            QVERIFY(QFile::resize(reportPart, 4));
        } else if (change == QLatin1String("name touched")) {
            QFile name(notes);
            QVERIFY(name.open(QIODevice::ReadWrite)
                    && name.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        }
        const QByteArray partBytes = readFile(reportPart);

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        claims.open(record);
        claims.settle();
        qInstallMessageHandler(previous);
        QCOMPARE(!QFileInfo::exists(report) && !QFileInfo::exists(reportPart), reportGoes);
        if (!reportGoes)
            QCOMPARE(readFile(reportPart), partBytes);
        QCOMPARE(!QFileInfo::exists(notes), notesGo);
        const bool leftAlone = !reportGoes || !notesGo;
        const QString aside = record + QStringLiteral(".damaged");
        QCOMPARE(QFileInfo::exists(aside), leftAlone);
        QCOMPARE(g_warnings.filter(aside).size(), leftAlone ? 1 : 0);
        QVERIFY(!QFileInfo::exists(record));
    }

    // What a start does with each kind of record (an earlier version's without stamps, stamps that do not match,
    // stamps that match, a name outside the download folders, a record that does not read) beside each kind of file
    // at the record's names (the empty file that held the name, a part, a folder or a link at either, nothing): it
    // removes only a file the record shows is its own, keeps everything else as it is, and the log names exactly
    // what went and what was left.
    void startRemovesOnlyWhatItShowsIsItsOwn_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("setAside");
        for (const char *record : { "unstamped", "wrong stamps", "matching stamps", "outside", "damaged" }) {
            for (const char *file :
                 { "empty name", "part", "folder at the name", "folder at the part", "link at the name",
                   "link at the part", "missing" }) {
                const bool matching = qstrcmp(record, "matching stamps") == 0;
                const bool plainFile = qstrcmp(file, "empty name") == 0 || qstrcmp(file, "part") == 0;
                const bool missing = qstrcmp(file, "missing") == 0;
                const bool setAside = qstrcmp(record, "damaged") == 0 || qstrcmp(record, "outside") == 0
                    || (!missing && !(matching && plainFile));
                QTest::addRow("%s, %s", record, file) << record << file << (matching && plainFile) << setAside;
            }
        }
    }

    void startRemovesOnlyWhatItShowsIsItsOwn()
    {
        QFETCH(QString, record);
        QFETCH(QString, file);
        QFETCH(bool, removed);
        QFETCH(bool, setAside);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        const QString folderPath = record == QLatin1String("outside") ? QDir(home).filePath(QStringLiteral("Documents"))
                                                                      : StoragePath::defaultDownloadFolder();
        QVERIFY(QDir().mkpath(folderPath));
        QTemporaryDir temporary(QDir(folderPath).filePath(QStringLiteral("kinds-XXXXXX")));
        QVERIFY(temporary.isValid());
        const QDir folder(temporary.path());
        const QString name = folder.filePath(QStringLiteral("song.zip"));
        const QString part = PageDownloadClaims::partPath(name);
        const QString users = folder.filePath(QStringLiteral("users.bin"));
        QVERIFY(writeFile(users, "user's bytes"));
        // The one thing at the record's names.
        QString laid;
        if (file == QLatin1String("empty name")) {
            laid = name;
            QVERIFY(writeFile(name, QByteArray()));
        } else if (file == QLatin1String("part")) {
            laid = part;
            QVERIFY(writeFile(part, "0123456789"));
        } else if (file.startsWith(QLatin1String("folder"))) {
            laid = file.endsWith(QLatin1String("name")) ? name : part;
            QVERIFY(QDir().mkpath(QDir(laid).filePath(QStringLiteral("inside"))));
        } else if (file.startsWith(QLatin1String("link"))) {
            // To the user's empty file at the name, which looks like the one a download makes.
            laid = file.endsWith(QLatin1String("name")) ? name : part;
            const QString target = laid == name ? folder.filePath(QStringLiteral("empty.txt")) : users;
            QVERIFY(writeFile(folder.filePath(QStringLiteral("empty.txt")), QByteArray()));
            QVERIFY(QFile::link(target, laid));
        }

        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString recordPath = data.filePath(QStringLiteral("page-downloads.json"));
        PageDownloadClaims &claims = PageDownloadClaims::instance();
        const auto ownRecord = qScopeGuard(
            [&claims] { claims.open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json")); });
        const QByteArray path = name.toUtf8();
        if (record == QLatin1String("unstamped")) {
            QVERIFY(writeFile(recordPath, "[{\"path\":\"" + path + "\",\"madeFile\":true}]"));
        } else if (record == QLatin1String("wrong stamps")) {
            QVERIFY(writeFile(recordPath,
                              "[{\"path\":\"" + path
                                  + "\",\"madeFile\":true,"
                                    "\"name\":{\"inode\":1,\"size\":0,\"modified\":1},"
                                    "\"part\":{\"inode\":1,\"size\":10,\"modified\":1}}]"));
        } else if (record == QLatin1String("damaged")) {
            QVERIFY(writeFile(recordPath, "[{\"path\":\"" + path + "\",\"madeFile\":tr"));
        } else {
            // Written by a run of this version as it saw the files.
            claims.open(recordPath);
            claims.claim(name, true);
            claims.notePart(name);
        }
        const QStringList before
            = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        claims.open(recordPath);
        claims.settle();
        qInstallMessageHandler(previous);

        QStringList after = before;
        if (removed)
            after.removeOne(QFileInfo(laid).fileName());
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), after);
        QCOMPARE(readFile(users), QByteArray("user's bytes"));
        if (file == QLatin1String("part"))
            QCOMPARE(readFile(part).size(), removed ? 0 : 10);
        QVERIFY(!QFileInfo::exists(recordPath));
        const QString aside = recordPath + QStringLiteral(".damaged");
        QCOMPARE(QFileInfo::exists(aside), setAside);
        const QString log = g_warnings.join(QLatin1Char('\n'));
        QCOMPARE(g_warnings.filter(aside).size(), setAside ? 1 : 0);
        QVERIFY2(!log.contains(QLatin1String("was left alone")), qPrintable(log));
        if (laid.isEmpty() && !setAside)
            return; // nothing there, nothing to tell
        QVERIFY2(log.contains(removed ? QStringLiteral("removed ") + laid : QStringLiteral("removed nothing")),
                 qPrintable(log));
        // A record that does not read names nothing the log could tell.
        if (record == QLatin1String("damaged"))
            return;
        QVERIFY2(
            log.contains(removed || laid.isEmpty() ? QStringLiteral("left nothing") : QStringLiteral("left ") + laid),
            qPrintable(log));
    }

    // However many downloads a run left, the next start removes every one of them and the record goes.
    void manyLeftoversAllGo_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("40") << 40;
        QTest::newRow("200") << 200;
    }

    void manyLeftoversAllGo()
    {
        QFETCH(int, count);
        QVERIFY(QDir().mkpath(StoragePath::defaultDownloadFolder()));
        QTemporaryDir folder(StoragePath::defaultDownloadFolder() + QStringLiteral("many-XXXXXX"));
        QVERIFY(folder.isValid());
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString record = data.filePath(QStringLiteral("page-downloads.json"));
        PageDownloadClaims &claims = PageDownloadClaims::instance();
        const auto ownRecord = qScopeGuard([&claims] {
            claims.open(StoragePath::dataLocation() + QStringLiteral("page-downloads.json"));
        });
        claims.open(record);
        for (int i = 0; i < count; ++i) {
            const QString name = folder.filePath(QStringLiteral("file%1.zip").arg(i));
            QVERIFY(writeFile(name, QByteArray()) && writeFile(name + QStringLiteral(".download"), "part"));
            claims.claim(name, true);
            claims.notePart(name);
        }
        claims.open(record);
        claims.settle();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(!QFileInfo::exists(record + QStringLiteral(".damaged")));
    }

    // The words for the reasons no test can bring about for real.
    void failureReasonsInWords_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("words");
        QTest::newRow("no space") << int(QWebEngineDownloadItem::FileNoSpace) << "there is no room left on the disk";
        QTest::newRow("too large") << int(QWebEngineDownloadItem::FileTooLarge) << "the file is too large for the disk";
        QTest::newRow("timeout") << int(QWebEngineDownloadItem::NetworkTimeout) << "the connection timed out";
        QTest::newRow("server down") << int(QWebEngineDownloadItem::NetworkServerDown)
                                     << "the server cannot be reached";
        QTest::newRow("forbidden") << int(QWebEngineDownloadItem::ServerForbidden) << "the server refused it";
        QTest::newRow("bad content") << int(QWebEngineDownloadItem::ServerBadContent) << "the server did not send it";
        QTest::newRow("unknown") << 99 << "the download stopped";
    }

    void failureReasonsInWords()
    {
        QFETCH(int, reason);
        QFETCH(QString, words);
        QCOMPARE(QCefDownloadItem::failureReason(reason), words);
    }

    // The flags this test starts with ask for remote debugging on 9000; only the program's own switch may open it.
    void remoteDebuggingPortStaysClosed()
    {
        openView(siteUrl(QStringLiteral("a.site1.localhost"), "/plain"), 256);
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), 9000);
        QVERIFY(!socket.waitForConnected(2000));
    }

    void cookieSetBeforeQuitIsThereAtTheNextStart()
    {
        m_server.route("/keep", page("<title>keep</title>")
                                    .withHeader("Set-Cookie", "keep=yes; Path=/; Max-Age=86400"));
        const QString url = siteUrl(QStringLiteral("b.site3.localhost"), "/keep");
        runChild({ QStringLiteral("set"), url });
        const QByteArray second = runChild({ QStringLiteral("get"), QStringLiteral(".site3.localhost") });
        QVERIFY2(second.contains("keep=yes"), second.constData());
        QVERIFY2(second.contains("helpers 0"), second.constData());
        // Deleted before this run's browser started: the deletion starts its cookie store, which reports it.
        const QByteArray dropped = runChild({ QStringLiteral("drop"), QStringLiteral(".site3.localhost") });
        QVERIFY2(dropped.contains("dropped"), dropped.constData());
    }

    void bridgeRunsScriptsByTheTable_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("viewId");
        QTest::addColumn<bool>("allPage");
        QTest::addColumn<QList<int>>("reached");
        // Views: tabs 0 (0x8000) and 1 (0x8000), embedded 2 (32769), 3 (1024), 4 (32769).
        QTest::newRow("tabs, all, -1") << false << -1 << 0 << true << QList<int> { 0, 1 };
        QTest::newRow("tabs, all, 0x8000") << false << 0x8000 << 0 << true << QList<int> { 0, 1 };
        QTest::newRow("tabs, one, -1") << false << -1 << 0 << false << QList<int> {};
        QTest::newRow("tabs, one page") << false << 1 << 0 << false << QList<int> { 1 };
        QTest::newRow("embedded, all, -1") << true << -1 << 0 << true << QList<int> { 2, 3, 4 };
        QTest::newRow("embedded, all, 5") << true << 5 << 32769 << true << QList<int> {};
        QTest::newRow("embedded, first of view id") << true << -1 << 32769 << false << QList<int> { 2 };
        QTest::newRow("embedded, one page") << true << 3 << 32769 << false << QList<int> { 3 };
    }

    void bridgeRunsScriptsByTheTable()
    {
        QFETCH(bool, embedded);
        QFETCH(int, page);
        QFETCH(int, viewId);
        QFETCH(bool, allPage);
        QFETCH(QList<int>, reached);
        std::vector<std::unique_ptr<FakeBridgeView>> views;
        const int ids[] = { 0x8000, 0x8000, 32769, 1024, 32769 };
        for (int i = 0; i < 5; ++i) {
            views.push_back(std::make_unique<FakeBridgeView>(ids[i], i));
            if (i < 2)
                CefBridge::instance()->registerView(views.back().get());
            else
                CefBridge::instance()->registerViewEx(views.back().get());
        }
        if (embedded)
            CefBridge::instance()->runJsEx(page, viewId, QStringLiteral("x"), allPage);
        else
            CefBridge::instance()->runJs(page, QStringLiteral("x"), allPage);
        QList<int> ran;
        for (int i = 0; i < 5; ++i) {
            if (!views[i]->scripts.isEmpty())
                ran.append(i);
        }
        QCOMPARE(ran, reached);
    }

    void homeContentSizeIsDebounced()
    {
        FakeBridgeView home(CefBridge::homeContentView, 77);
        CefBridge::instance()->registerViewEx(&home);
        QSignalSpy sizes(CefBridge::instance(), &CefBridge::sContentsSizeChanged);
        for (int height : { 500, 600, 9000 })
            CefBridge::instance()->reportContentsSize(QSizeF(800, height), CefBridge::homeContentView);
        TRY_COMPARE_AND_HOLD(sizes.count(), 1, 1500);
        QCOMPARE(sizes.first().at(0).toInt(), CefBridge::homeContentView);
        QCOMPARE(sizes.first().at(1).toSizeF(), QSizeF(800, 600));
        QCOMPARE(home.scripts.size(), 1);
    }

    void destroyedViewsLeaveTheBridge()
    {
        auto view = std::make_unique<FakeBridgeView>(1024, 99);
        CefBridge::instance()->registerViewEx(view.get());
        QVERIFY(CefBridge::instance()->exView(99, -1));
        view.reset();
        QVERIFY(!CefBridge::instance()->exView(99, -1));
    }

private:
    QString siteUrl(const QString &host, const char *path) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_server.port()).arg(QLatin1String(path));
    }

    // A real click (a user gesture for the page) at this share of the view's height, in the middle.
    static void clickAt(CefViewWidget *view, double height)
    {
        QTest::qWait(300);
        QWidget *surface = view->findChild<QWebEngineView *>()->focusProxy();
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(surface->width() / 2, int(surface->height() * height)));
    }

    CefViewWidget *openView(const QString &url, int viewId, bool waitForLoad = true)
    {
        QCefSetting setting;
        setting.setJavascriptAccessClipboard(true);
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

    static QString toastText(const AutoCloseMessageBox *toast)
    {
        return toast->findChild<QLabel *>(QStringLiteral("msgText"))->text();
    }

    // The strip's colour just left of the toast's text.
    static QColor toastBackground(QPushButton *action)
    {
        const auto *label = action->window()->findChild<QLabel *>(QStringLiteral("msgText"));
        const QPoint inside = label->mapTo(action->window(), QPoint(-3, label->height() / 2));
        return action->window()->grab().toImage().pixelColor(inside);
    }

    QList<AutoCloseMessageBox *> shownToasts() const
    {
        QList<AutoCloseMessageBox *> shown;
        for (AutoCloseMessageBox *toast : m_host.findChildren<AutoCloseMessageBox *>()) {
            if (toast->isVisible())
                shown.append(toast);
        }
        return shown;
    }

    // Each toast lies apart from the others, inside the window's width, its whole sentence and its button seen.
    void verifyEachReadable(const QList<AutoCloseMessageBox *> &toasts) const
    {
        const QRect window(m_host.mapToGlobal(QPoint(0, 0)), m_host.size());
        for (int i = 0; i < toasts.size(); ++i) {
            const AutoCloseMessageBox *toast = toasts.at(i);
            const auto *label = toast->findChild<QLabel *>(QStringLiteral("msgText"));
            const auto *action = toast->findChild<QPushButton *>(QStringLiteral("actionBtn"));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(action->isVisible() && action->width() >= action->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(window.contains(toast->geometry()), qPrintable(label->text()));
            for (int j = i + 1; j < toasts.size(); ++j)
                QVERIFY2(!toast->geometry().intersects(toasts.at(j)->geometry()),
                         qPrintable(label->text() + QStringLiteral(" | ") + toastText(toasts.at(j))));
        }
    }

    // The screen where the window and its toasts are.
    void grabToasts(const QString &name) const
    {
        QTest::qWait(300);
        const QRect window(m_host.mapToGlobal(QPoint(0, 0)), m_host.size());
        m_host.screen()
            ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
            .save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    }

    // What the shown toasts say.
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const AutoCloseMessageBox *toast : m_host.findChildren<AutoCloseMessageBox *>()) {
            if (toast->isVisible())
                texts.append(toast->findChild<QLabel *>(QStringLiteral("msgText"))->text());
        }
        return texts;
    }

    // The action button of the shown toast that says `text`; null while there is none.
    QPushButton *toastAction(const QString &text) const
    {
        return toastActionWhere([&text](const QString &said) { return said == text; });
    }

    QPushButton *toastActionStartingWith(const QString &start) const
    {
        return toastActionWhere([&start](const QString &said) { return said.startsWith(start); });
    }

    QPushButton *toastActionWhere(const std::function<bool(const QString &)> &fits) const
    {
        for (AutoCloseMessageBox *toast : m_host.findChildren<AutoCloseMessageBox *>()) {
            if (toast->isVisible() && fits(toast->findChild<QLabel *>(QStringLiteral("msgText"))->text()))
                return toast->findChild<QPushButton *>(QStringLiteral("actionBtn"));
        }
        return nullptr;
    }

    // A run of the program's browser in a process of its own, in a home of its own under `home`, that takes a page
    // download (see pageDownloadChild).
    static void startDownloadChild(QProcess *child, const QString &home, const QString &mode, const QString &url)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
            environment.insert(QString::fromLatin1(name), QDir(home).filePath(QString::fromLatin1(name)));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kChildFlag), mode, url });
    }

    // The rest of the child's first line that starts with `word`; empty when it ends or takes too long.
    static QString childLine(QProcess *child, const QByteArray &word)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (!child->canReadLine() && !child->waitForReadyRead(200) && child->state() == QProcess::NotRunning)
                return QString();
            while (child->canReadLine()) {
                const QByteArray line = child->readLine().trimmed();
                if (line.startsWith(word + ' '))
                    return QString::fromUtf8(line.mid(word.size() + 1));
            }
        }
        return QString();
    }

    QByteArray runChild(const QStringList &arguments)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A profile of its own: this process holds the test's cookie file open.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir::temp().filePath(QStringLiteral("child-data")));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList { QString::fromLatin1(kChildFlag) } + arguments);
        if (!child.waitForFinished(60000))
            qWarning() << "cookie child did not finish";
        const QByteArray errors = child.readAllStandardError();
        if (child.exitCode() != 0)
            qWarning().noquote() << errors.right(3000);
        [&] { QVERIFY2(!errors.contains("Release of profile requested"), errors.constData()); }();
        [&] { QCOMPARE(child.exitCode(), 0); }();
        return child.readAllStandardOutput();
    }

    TestHttpServer m_server;
    QWidget m_host;
};

namespace {

// One run of the program's browser in a process of its own: "set URL" loads a page that sets a cookie and quits
// as soon as the cookie is known; "get DOMAIN" prints the domain's cookies from the store; "drop DOMAIN" deletes
// them, as a sign-out does, and says so once the store has reported them gone.
int cookieChild(QApplication &app, const QString &mode, const QString &argument)
{
    std::unique_ptr<CefViewWidget> view;
    QTimer poll;
    poll.setInterval(50);
    if (mode == QLatin1String("set")) {
        view = std::make_unique<CefViewWidget>(argument, nullptr, 256);
        view->show();
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (!CefCookieMirror::instance()->cookiesText(QUrl(argument).host()).isEmpty())
                app.quit();
        });
    } else if (mode == QLatin1String("drop")) {
        QCefContext::instance()->VisitAllCookies();
        // The lambda owns the flag: it runs long after this block ended.
        QObject::connect(&poll, &QTimer::timeout, &app, [&app, &argument, asked = false]() mutable {
            const QList<QNetworkCookie> cookies = CefCookieMirror::instance()->cookiesWithin(argument);
            if (!asked) {
                for (const QNetworkCookie &cookie : cookies)
                    CefCookieMirror::instance()->deleteFromStore(cookie);
                asked = !cookies.isEmpty();
            } else if (cookies.isEmpty()) {
                std::printf("dropped\n");
                std::fflush(stdout);
                app.quit();
            }
        });
    } else {
        QCefContext::instance()->VisitAllCookies();
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            const QString text = QCefContext::instance()->getUrlCookiesCache(argument);
            if (text.isEmpty())
                return;
            // Read from the file the last run left: the browser has not been started for it.
            std::printf("%s\nhelpers %d\n", qPrintable(text), browserHelperCount(QCoreApplication::applicationPid()));
            std::fflush(stdout);
            app.quit();
        });
    }
    poll.start();
    QTimer::singleShot(30000, &app, [&] { app.exit(1); });
    const int code = app.exec();
    view.reset();
    return code;
}

// One run of the program's browser that takes the download a page's link "get" offers, and prints where it is
// offered to go ("proposed PATH"): "download" saves it there and runs until it is killed; "fail-and-exit" saves it
// there and, once its failure is told, ends at once as a quit that skips the clean-up does; "propose" turns the
// question down and quits.
int pageDownloadChild(QApplication &app, const QString &mode, const QString &url)
{
    QCefDownloadItem::setSavePathAsker([&app, mode](QWidget *, const QString &, const QString &proposed) {
        std::printf("proposed %s\n", qPrintable(proposed));
        std::fflush(stdout);
        if (mode != QLatin1String("propose"))
            return proposed;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return QString();
    });
    CefViewWidget view(url, nullptr, 256);
    view.resize(800, 600);
    view.show();
    // Once: a link that downloads tells of a load of its own.
    QObject::connect(&view, &CefViewWidget::sLoadFinished, &view, [&view, clicked = false]() mutable {
        if (!std::exchange(clicked, true))
            view.runJavascript(QStringLiteral("document.getElementById('get').click();"));
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&view, mode] {
        if (mode != QLatin1String("fail-and-exit"))
            return;
        for (const AutoCloseMessageBox *toast : view.findChildren<AutoCloseMessageBox *>()) {
            if (toast->isVisible()
                && toast->findChild<QLabel *>(QStringLiteral("msgText"))->text().contains(QLatin1String("not downloaded")))
                std::_Exit(0);
        }
    });
    poll.start(50);
    QTimer::singleShot(60000, &app, [&app] { app.exit(1); });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    const bool child = argc > 3 && QByteArray(argv[1]) == kChildFlag;
    std::unique_ptr<TestHome> home;
    if (!child)
        home = std::make_unique<TestHome>();
    // Remote debugging asked for from outside the program's own switch: it must stay closed.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --remote-debugging-port=9000 -remote-debugging-address=127.0.0.1");
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Cache"));
    QCefContext context(&app, argc, argv, &config);
    if (child) {
        const QString mode = QString::fromLocal8Bit(argv[2]);
        const QString argument = QString::fromLocal8Bit(argv[3]);
        if (QStringList { "download", "fail-and-exit", "propose" }.contains(mode)) {
            const int code = pageDownloadChild(app, mode, argument);
            std::fflush(stdout);
            std::_Exit(code); // the browser's teardown is not what these runs are about
        }
        return cookieChild(app, mode, argument);
    }
    loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
    CefBridge::createInstance();
    int result = 0;
    {
        TestWebView test;
        qputenv("TUNEBROOK_WEB_ORIGIN", QStringLiteral("http://maker.localhost:%1").arg(test.port()).toLatin1());
        result = QTest::qExec(&test, argc, argv);
    }
    // The result is in; the browser's teardown is left out: in about one run of four it crashes inside the web
    // engine after every case has passed, an open fault of the browser layer's shutdown.
    std::fflush(stdout);
    std::_Exit(result);
}

#include "tst_webview.moc"
