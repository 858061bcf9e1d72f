#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cef/qcefdownloaditem.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cef/qcefview.h"
#include "browser/cef/rendererwatch.h"
#include "browser/cefbridge.h"
#include "browser/cefbrowserwidget.h"
#include "browser/cefviewwidget.h"
#include "browser/multicefbrowser.h"
#include "browser/tabheadbtncontainerwd.h"
#include "browser/tabheaderbtnwd.h"
#include "browser/tabwidget.h"
#include "browser/webparsewd.h"
#include "browser/webviewfactory.h"

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "linkcatcher.h"
#include "patience.h"
#include "settingsfixture.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "testtlsserver.h"
#include "widgets/arrowwidget.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLoadWaitMs = kPageLoadPatienceMs;

TestHttpServer::Response page(const QByteArray &title, const QByteArray &body = QByteArray())
{
    return TestHttpServer::Response::text("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title
                                          + "</title></head><body><h1>" + title + "</h1>" + body + "</body></html>")
        .withHeader("Content-Type", "text/html; charset=utf-8");
}

// A tab view that keeps its addresses instead of loading them: for the tab bookkeeping, 30 tabs at a time.
class InertTabView final : public CefViewWidget
{
public:
    explicit InertTabView(QWidget *parent)
        : CefViewWidget(parent)
    {
    }
    void navigateToUrl(const QString &url) override { visited.append(url); }
    void browserReload() override { }
    QStringList visited;
};

void useInertViews(bool inert)
{
    if (!inert) {
        WebViewFactory::setMaker({});
        return;
    }
    WebViewFactory::setMaker([](const QString &url, int viewId, QWidget *parent) {
        auto *view = new InertTabView(parent);
        view->setViewId(viewId);
        view->navigateToUrl(url);
        return view;
    });
}

MultiCefBrowser *tabAt(CefBrowserWidget &page, int index)
{
    return qobject_cast<MultiCefBrowser *>(page.tabContainer()->getTabWidget(index));
}

// A script that asks the server for "/started" and waits for the answer.
const QByteArray kStarted = "<script>function started() { var request = new XMLHttpRequest(); "
                            "request.open('GET', '/started', false); request.send(); }</script>";

// An element over the whole page, so a click anywhere on the view lands on it.
const QByteArray kWholePage = " style=\"position:fixed;left:0;top:0;width:100%;height:100%;display:block\"";

// A real click (a user gesture for the page) in the middle of the tab's page.
constexpr int kSlowSize = 90000;

void clickPage(MultiCefBrowser *tab)
{
    QWidget *surface = tab->view()->findChild<QWebEngineView *>()->focusProxy();
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
}

QString errorText(MultiCefBrowser *tab, const char *label)
{
    return tab->findChild<QLabel *>(QLatin1String(label))->text().simplified();
}

// The error page's title and hint fit their boxes in every shipped language (the hint has two lines).
void verifyErrorTextsFitInEveryLanguage(MultiCefBrowser *tab)
{
    for (const QString &language : HiveTranslatorManage::instance()->languages()) {
        HiveTranslatorManage::instance()->setLanguage(language);
        for (const char *name : { "labelError", "labelCheck" }) {
            const QLabel *label = tab->findChild<QLabel *>(QLatin1String(name));
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height() && (label->wordWrap() || label->sizeHint().width() <= label->width()),
                     qPrintable(QStringLiteral("%1 %2: \"%3\" needs %4 px of %5x%6")
                                    .arg(language, QLatin1String(name), label->text())
                                    .arg(needed)
                                    .arg(label->width())
                                    .arg(label->height())));
        }
    }
    HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
}

QPushButton *tabCloseButton(CefBrowserWidget &page, int index)
{
    return page.tabContainer()->strip()->tabButton(index)->findChild<QPushButton *>(QStringLiteral("tabCloseBtn"));
}

void closeTab(CefBrowserWidget &page, int index)
{
    QTest::mouseClick(tabCloseButton(page, index), Qt::LeftButton);
}

// A click as the window system hands it over: a window that a modal one holds never gets it.
void clickThroughTheWindow(QWidget *target)
{
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

// A click on the tab's button in the strip, away from its close button.
void clickTab(CefBrowserWidget &page, MultiCefBrowser *tab)
{
    TabHeaderBtnWd *button = page.tabContainer()->strip()->tabButton(page.tabContainer()->getTabWidgetIndex(tab));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(12, button->height() / 2));
}

// Whether the tab's page runs a script and answers within `ms`.
bool answers(MultiCefBrowser *tab, int ms)
{
    auto answered = std::make_shared<bool>(false);
    tab->view()->page()->runJavaScript(QStringLiteral("document.title"),
                                       [answered](const QVariant &title) { *answered = title.isValid(); });
    return QTest::qWaitFor([answered] { return *answered; }, ms);
}

// The question about a hung page once it shows, or null when none shows within the watch's time and a load's.
StdMessageBox *hungQuestion(CefBrowserWidget &page)
{
    StdMessageBox *question = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            question = page.window()->findChild<StdMessageBox *>(QStringLiteral("hungPageQuestion"));
            return question && question->isVisible();
        },
        RendererWatch::hungAfterMs() + kLoadWaitMs);
    return shown ? question : nullptr;
}

// The question's text.
QString askedText(StdMessageBox *question)
{
    return question->findChild<QLabel *>(QStringLiteral("msgText"))->text();
}

// The shown top-level window of this name, or null.
QWidget *findWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// The shown toast of the page's window whose text starts with `start`, or null.
AutoCloseMessageBox *shownToast(CefBrowserWidget &page, const QString &start)
{
    for (AutoCloseMessageBox *toast : page.window()->findChildren<AutoCloseMessageBox *>()) {
        if (toast->isVisible() && toast->findChild<QLabel *>(QStringLiteral("msgText"))->text().startsWith(start))
            return toast;
    }
    return nullptr;
}

} // namespace

class TestBrowsePage : public QObject
{
    Q_OBJECT

public:
    quint16 port() const { return m_server.port(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        m_hungAfterMs = RendererWatch::hungAfterMs();
        m_server.route("/download2", page("Start page"));
        m_server.route("/plain", page("Plain"));
        // A script that never ends, from just after the page is drawn.
        // The loops tell the server, before they start, with a request that returns first.
        m_server.route("/started", TestHttpServer::Response::text("started"));
        // The looping page's title on a page that answers.
        m_server.route("/quietloop", page("Loop"));
        m_server.route("/loop",
                       page("Loop",
                            kStarted
                                + "<script>addEventListener('load', function () { setTimeout(function () "
                                  "{ started(); for (;;) {} }, 0); });</script>"));
        // The same a while after the page is drawn: a tab left before then sleeps, and loops once it wakes.
        m_server.route("/later",
                       page("Loop",
                            kStarted
                                + "<script>addEventListener('load', function () { setTimeout(function () "
                                  "{ started(); for (;;) {} }, 2300); });</script>"));
        // A page whose click opens a small window of its own (the address after its "?") that loops once drawn, or a
        // while after.
        m_server.route("/popupopener",
                       page("Popup Opener",
                            "<button" + kWholePage
                                + " onclick=\"window.open(location.search.slice(1), 'pop', "
                                  "'width=420,height=300')\">open</button>"));
        m_server.route("/looppopup",
                       page("Loop Popup",
                            "<script>addEventListener('load', function () { setTimeout("
                            "function () { for (;;) {} }, 0); });</script>"));
        m_server.route("/latepopup",
                       page("Loop Popup",
                            "<script>addEventListener('load', function () { setTimeout("
                            "function () { for (;;) {} }, 2300); });</script>"));
        m_server.route("/opener",
                       page("Opener", "<a id=\"tab\" target=\"_blank\" href=\"/plain?tab\"" + kWholePage + ">tab</a>"));
        m_server.route("/tablinks",
                       page("Tab links", "<a target=\"_blank\" href=\"/files/album.zip\"" + kWholePage + ">zip</a>"));
        m_server.route(
            "/tabscript",
            page("Tab script", "<button" + kWholePage + " onclick=\"window.open('/files/album.zip')\">zip</button>"));
        m_server.route("/links", page("Links", "<a href=\"/files/album.zip\"" + kWholePage + ">zip</a>"));
        m_server.route("/songs", page("Songs", "<a href=\"/files/song.mp3\"" + kWholePage + ">mp3</a>"));
        m_server.route("/files/album.zip",
                       TestHttpServer::Response::text(QByteArray(40000, 'z'))
                           .withHeader("Content-Type", "application/zip")
                           .withHeader("Content-Disposition", "attachment; filename=\"album.zip\""));
        m_server.route("/files/song.mp3",
                       TestHttpServer::Response::text(QByteArray(30000, 'm'))
                           .withHeader("Content-Type", "audio/mpeg")
                           .withHeader("Content-Disposition", "attachment"));
        // Three seconds of a file whose size is known.
        m_server.route("/slow", page("Slow", "<a href=\"/files/slow.zip\"" + kWholePage + ">slow</a>"));
        TestHttpServer::Response slow = TestHttpServer::Response::text(QByteArray(kSlowSize, 's'))
                                            .withHeader("Content-Type", "application/zip")
                                            .withHeader("Content-Disposition", "attachment; filename=\"slow.zip\"");
        slow.bytesPerSecond = kSlowSize / 3;
        m_server.route("/files/slow.zip", slow);
        // A page the Fast Download panel opens on, with a file that takes a minute.
        m_server.route("/watch", page("Watch", "<a href=\"/files/slower.zip\"" + kWholePage + ">slower</a>"));
        TestHttpServer::Response slower = TestHttpServer::Response::text(QByteArray(60 * kSlowSize, 's'))
                                              .withHeader("Content-Type", "application/zip")
                                              .withHeader("Content-Disposition", "attachment; filename=\"slower.zip\"");
        slower.bytesPerSecond = kSlowSize;
        m_server.route("/files/slower.zip", slower);
        // Pages whose script never ends while they load, before they are drawn: at once, only when loaded again,
        // in a page's own small window, and in a tab a click's script opens.
        const QByteArray inlineLoop = kStarted + "<script>started(); for (;;) {}</script>";
        m_server.route("/inline", page("Inline Loop", inlineLoop));
        m_server.route("/reloadloop",
                       page("Reload Loop",
                            kStarted
                                + "<script>if (sessionStorage.getItem('seen')) { started(); for (;;) {} } "
                                  "sessionStorage.setItem('seen', '1');</script>"));
        m_server.route("/inlinepopup", page("Inline Popup", inlineLoop));
        m_server.route(
            "/scriptopener",
            page("Script Opener", "<button" + kWholePage + " onclick=\"window.open('/inline?opened')\">open</button>"));
        // A page whose work, held while it slept, loops as it wakes: the first time, or the time after the "?".
        m_server.route("/sleeper",
                       page("Sleeper",
                            kStarted
                                + "<script>var wakes = 0; document.addEventListener('resume', function () "
                                  "{ if (++wakes >= Number(location.search.slice(1) || 1)) { started(); for (;;) {} } "
                                  "});</script>"));
        // A page whose load never ends: its last bytes never come. Its script loops once the milliseconds after the
        // "?" have passed.
        TestHttpServer::Response endless
            = page("Endless",
                   kStarted
                       + "<script>setTimeout(function () { started(); for (;;) {} }, Number(location.search.slice(1)));"
                         "</script><p>"
                       + QByteArray(4096, '.') + "</p>");
        endless.stallAfterBytes = endless.body.indexOf("<p>");
        m_server.route("/endless", endless);
        // A hostile page: 200 windows as it loads, five more for one click.
        m_server.route("/popups",
                       page("Popups",
                            "<button" + kWholePage
                                + " onclick=\"for (var i = 0; i < 5; i++) window.open('/plain?clicked' + i)\">"
                                  "click</button><script>for (var i = 0; i < 200; i++) "
                                  "window.open('/plain?auto' + i);</script>"));
    }

    void cleanup()
    {
        RendererWatch::setHungAfterMs(m_hungAfterMs);
        useInertViews(false);
        if (HiveTranslatorManage::instance()->language() != QLatin1String("en"))
            HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        CefBridge::instance()->clearPageUrl(1);
    }

    void aFreshPageOpensTheStartPageInOneTab()
    {
        useInertViews(true);
        CefBrowserWidget page;
        QCOMPARE(page.tabCount(), 0);
        page.resize(854, 613);
        page.show();
        QCOMPARE(page.tabCount(), 1);
        QCOMPARE(page.currentBrowser()->currentAddress(), CefBridge::instance()->pageUrl(1));
        // The start page leaves the address line empty.
        QCOMPARE(page.currentBrowser()->addressText(), QString());
        QCOMPARE(page.openUrl(QString(), true), 1);
        QCOMPARE(page.tabCount(), 2);
        QVERIFY(page.openUrl(siteUrl("/plain"), true) > 1);
        QCOMPARE(page.tabCount(), 3);
        QCOMPARE(page.currentBrowser()->currentAddress(), siteUrl("/plain"));
    }

    // Opening Browse shows its first tab at once and starts the browser for the start page a frame later; a link
    // handed over in the same turn still opens beside the start page, as before. What waits for the start (the
    // sites guide) runs after the start page is made, in a turn of its own; once started, it runs at once.
    void theStartPageLoadsAFrameAfterTheFirstShow_data()
    {
        QTest::addColumn<bool>("linkInTheSameTurn");
        QTest::newRow("Browse opened") << false;
        QTest::newRow("a link handed over") << true;
    }

    void theStartPageLoadsAFrameAfterTheFirstShow()
    {
        QFETCH(bool, linkInTheSameTurn);
        useInertViews(false);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        QCOMPARE(page.tabCount(), 1);
        MultiCefBrowser *first = page.currentBrowser();
        QCOMPARE(first->currentAddress(), CefBridge::instance()->pageUrl(1));
        QList<bool> stepsSawThePage;
        const auto step = [&stepsSawThePage, first] { stepsSawThePage.append(first->view()->page() != nullptr); };
        page.whenStarted(&page, step);
        auto *gone = new QObject;
        page.whenStarted(gone, step);
        delete gone;
        QVERIFY(stepsSawThePage.isEmpty());
        if (linkInTheSameTurn) {
            QVERIFY(page.openUrl(siteUrl("/plain"), false) > 1);
            QCOMPARE(page.tabCount(), 2);
            QCOMPARE(page.currentBrowser()->currentAddress(), siteUrl("/plain"));
        } else {
            QVERIFY(!first->view()->page());
        }
        QTRY_VERIFY(first->view()->page());
        QVERIFY(!first->isBlank());
        // The address carries the minute it was made in: a load across a minute's turn differs in that alone.
        const auto withoutMinute = [](QString address) { return address.remove(QRegularExpression("dt=\\d+")); };
        QCOMPARE(withoutMinute(first->currentAddress()), withoutMinute(CefBridge::instance()->pageUrl(1)));
        QTRY_COMPARE(stepsSawThePage, QList<bool> { true });
        page.whenStarted(&page, step);
        QCOMPARE(stepsSawThePage, (QList<bool> { true, true }));
    }

    void thirtyTabsAtMost()
    {
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        while (page.tabCount() < CefBrowserWidget::maxTabs)
            page.openUrl(siteUrl("/plain"), true);
        MultiCefBrowser *last = tabAt(page, CefBrowserWidget::maxTabs - 1);
        page.tabContainer()->setCurrentTab(0);
        page.openUrl(siteUrl("/plain?again"), true);
        QCOMPARE(page.tabCount(), CefBrowserWidget::maxTabs);
        QCOMPARE(page.currentBrowser(), last);
        QCOMPARE(last->currentAddress(), siteUrl("/plain?again"));
        QLabel *note = page.tabContainer()->strip()->noteLabel();
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QString::number(CefBrowserWidget::maxTabs)));
        // A page's new tab at the limit is refused: no tab replaced, no address changed.
        QRect rect;
        QCefSetting settings;
        page.onNewBrowser(QString(), siteUrl("/plain?from-a-page"), QString(), CefWindowOpenDispositionNewForegroundTab,
                          rect, settings);
        QCOMPARE(page.tabCount(), CefBrowserWidget::maxTabs);
        QCOMPARE(last->currentAddress(), siteUrl("/plain?again"));
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-30.png"));
    }

    void closedTabsAreReleasedLaterTheNewestStays()
    {
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        for (int i = 0; i < 4; ++i)
            page.openUrl(siteUrl("/plain"), true);
        QPointer<MultiCefBrowser> a = tabAt(page, 1), b = tabAt(page, 2), c = tabAt(page, 3), d = tabAt(page, 4);
        const int pageOfA = a->pageId();
        for (int closed = 0; closed < 3; ++closed)
            closeTab(page, 1);
        QVERIFY(!a->isVisible());
        QCOMPARE(page.pendingCloseCount(), 3);
        TRY_VERIFY_AND_HOLD(!a && !b && c, CefBrowserWidget::releaseDelayMs + 300);
        QVERIFY(!CefBridge::instance()->pageView(pageOfA));
        QCOMPARE(page.pendingCloseCount(), 1);
        closeTab(page, 1);
        QCOMPARE(tabAt(page, 0)->isVisible(), true);
        TRY_VERIFY_AND_HOLD(!c && d, CefBrowserWidget::releaseDelayMs + 300);
    }

    void closingTheLastTabOpensTheStartPage()
    {
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        closeTab(page, 0);
        QCOMPARE(page.tabCount(), 1);
        QCOMPARE(page.currentBrowser()->currentAddress(), CefBridge::instance()->pageUrl(1));
    }

    void aHomePageHasNothingToParse()
    {
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(QStringLiteral("https://www.example.com/"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QCOMPARE(tab->tip()->text(), QStringLiteral("Nothing to parse. Please play videos or audio files first."));
        QVERIFY(tab->tip()->isVisible());
        QVERIFY(!tab->parsePanelOpen());
        // The panel is made when it first opens, not with the tab nor for a refused click.
        QVERIFY(!tab->parsePanel());
        QCOMPARE(tab->tip()->width(), 500);
        QCOMPARE(tab->parseButton()->geometry().bottom(), 613 - 38 - 1 + 15);
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-tip.png"));

        tab->openUrl(siteUrl("/watch?v=demo-1"), false);
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QVERIFY(tab->parsePanelOpen());
        QCOMPARE(tab->parseButton()->property("state").toString(), QStringLiteral("close"));
        QVERIFY(tab->parsePanel()->isVisible());
        QCOMPARE(tab->parsePanel()->pageUrl(), siteUrl("/watch?v=demo-1"));
        QCOMPARE(tab->parsePanel()->geometry().right(), tab->parseButton()->geometry().left() - 15);
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QVERIFY(!tab->parsePanel()->isVisible());
    }

    // The panel hangs from the button's bottom; on a page shortened by the player bar it keeps clear of the
    // address line.
    void theParsePanelStaysBelowTheAddressLine_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("no player bar") << 613 << false;
        QTest::newRow("player bar") << 553 << true;
        QTest::newRow("tall window") << 900 << false;
    }

    void theParsePanelStaysBelowTheAddressLine()
    {
        QFETCH(int, pageHeight);
        QFETCH(bool, shortened);
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/watch?v=demo-1"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QVERIFY(tab->parsePanel()->isVisible());
        page.resize(854, pageHeight);
        auto *address = tab->findChild<QLineEdit *>(QStringLiteral("llink_input"));
        const int addressBottom = address->mapTo(&page, QPoint(0, address->height())).y();
        const QRect panel = tab->parsePanel()->geometry();
        QVERIFY2(panel.top() > addressBottom, qPrintable(QStringLiteral("panel top %1").arg(panel.top())));
        QCOMPARE(panel.bottom(), tab->parseButton()->geometry().bottom());
        const int webTop = tab->findChild<QWidget *>(QStringLiteral("cef_wd"))->mapTo(&page, QPoint(0, 0)).y();
        QCOMPARE(panel.height() < 475, shortened);
        if (shortened)
            QCOMPARE(panel.top(), webTop + 15);
        page.grab().save(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/tst_browsepage-panel-%1.png").arg(pageHeight));
    }

    void theTipIsWideEnoughForItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("en") << "en" << 500;
        QTest::newRow("de") << "de" << 500;
        QTest::newRow("fr") << "fr" << 600;
        QTest::newRow("ja") << "ja" << 600;
        QTest::newRow("pl") << "pl" << 700;
    }

    void theTipIsWideEnoughForItsLanguage()
    {
        QFETCH(QString, language);
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(QStringLiteral("https://www.example.com/"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        HiveTranslatorManage::instance()->setLanguage(language);
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QTEST(tab->tip()->width(), "width");
        QCOMPARE(tab->tip()->geometry().right(), tab->parseButton()->geometry().left() - 1);
    }

    // The short-video edition's first tab stays on its start page; later tabs go to the home web page.
    void theShortVideoEditionStartsOnItsOwnPage()
    {
        useInertViews(true);
        QVERIFY(SettingsFixture::useEdition(QStringLiteral("Ospreyal"), false));
        const QString start = CefBridge::instance()->pageUrl(0x8000);
        const QString home = CefBridge::instance()->pageUrl(1);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.onNewTab();
        QVERIFY(SettingsFixture::restoreEdition());
        QCOMPARE(page.tabUrls(), (QStringList { start, home }));
        QVERIFY(start != home);
        QCOMPARE(page.currentBrowser()->addressText(), QString());
        QCOMPARE(tabAt(page, 0)->addressText(), start);
    }

    void theAddressLineAddsAScheme()
    {
        useInertViews(true);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        MultiCefBrowser *tab = page.currentBrowser();
        auto *line = tab->findChild<QLineEdit *>(QStringLiteral("llink_input"));
        line->setText(QStringLiteral("  127.0.0.1:%1/plain ").arg(m_server.port()));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(tab->currentAddress(), QStringLiteral("http://127.0.0.1:%1/plain").arg(m_server.port()));
    }

    void aBlankTargetOpensATab()
    {
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/opener"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(tab->view()->title() == QLatin1String("Opener"), kLoadWaitMs);
        const int before = page.tabCount();
        QTest::qWait(300);
        clickPage(tab);
        QTRY_COMPARE_WITH_TIMEOUT(page.tabCount(), before + 1, 10000);
        MultiCefBrowser *opened = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(opened->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
        QCOMPARE(opened->addressText(), siteUrl("/plain?tab"));
        QTRY_VERIFY_WITH_TIMEOUT(opened->parseButton()->isVisible(), 5000);
        QVERIFY(!tab->parseButton()->isVisible());
        // The tab left behind sleeps until it is shown again.
        QCOMPARE(tab->view()->page()->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);
        QCOMPARE(opened->view()->page()->lifecycleState(), QWebEnginePage::LifecycleState::Active);
        QTest::qWait(800);
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-tabs.png"));
        page.tabContainer()->setCurrentTabWd(tab);
        QCOMPARE(tab->view()->page()->lifecycleState(), QWebEnginePage::LifecycleState::Active);
        QCOMPARE(opened->view()->page()->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);
    }

    // All pages share one renderer, so a script that never ends holds every page; closing its tab ends it. The
    // tab opened behind the script gets its page, the sleeping tab loads its own again, once, and both answer.
    void aClosedTabTakesItsEndlessScriptWithIt()
    {
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/plain"), true);
        MultiCefBrowser *other = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(other->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
        page.openUrl(siteUrl("/loop"), true);
        MultiCefBrowser *looping = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(looping->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        // The title comes before the load that starts the loop: asked until a question goes unanswered.
        QVERIFY(QTest::qWaitFor([&] { return !answers(looping, 3000); }, kPatienceMs));
        closeTab(page, page.tabCount() - 1);
        page.openUrl(siteUrl("/plain?after"), true);
        MultiCefBrowser *after = page.currentBrowser();
        QVERIFY(after != other);
        const int deadline = RendererWatch::hungAfterMs() + kLoadWaitMs;
        QTRY_COMPARE_WITH_TIMEOUT(after->view()->title(), QStringLiteral("Plain"), deadline);
        QVERIFY(answers(after, kLoadWaitMs));
        QVERIFY2(!after->showsErrorPage(), qPrintable(errorText(after, "labelError")));
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-loop-closed.png"));
        waitForReloadOf(other, "/plain");
        if (QTest::currentTestFailed())
            return;
        page.tabContainer()->setCurrentTabWd(other);
        QVERIFY(answers(other, kLoadWaitMs));
        QCOMPARE(other->view()->title(), QStringLiteral("Plain"));
        QVERIFY(!other->showsErrorPage());
        QCOMPARE(requested("/loop"), 1);
    }

    // A page that stops answering is named, wherever the user looks meanwhile (the tab itself, another tab, another
    // page of the program); ending it lets the other tabs go on (each loads its page again, once), and its own tab
    // says it ended and stays so: loaded again, it would hang again. A later hang is asked about within the same
    // time, and closing that page's tab in place of an answer frees the others as well.
    void aHungPageIsAskedAboutAndEnded_data()
    {
        QTest::addColumn<QString>("lookAt");
        QTest::addColumn<QByteArray>("loop");
        QTest::addColumn<bool>("sleepsFirst");
        QTest::newRow("its own tab") << "loop" << QByteArray("/loop") << false;
        QTest::newRow("another tab") << "plain" << QByteArray("/loop") << false;
        QTest::newRow("another page") << "none" << QByteArray("/loop") << false;
        QTest::newRow("another tab, woken") << "plain" << QByteArray("/later") << true;
    }

    void aHungPageIsAskedAboutAndEnded()
    {
        QFETCH(QString, lookAt);
        QFETCH(QByteArray, loop);
        QFETCH(bool, sleepsFirst);
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/plain"), true);
        MultiCefBrowser *other = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(other->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
        page.openUrl(siteUrl(loop.constData()), true);
        MultiCefBrowser *looping = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(looping->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        if (sleepsFirst) {
            // Left before its script starts, the tab sleeps while the other page runs and answers, then wakes.
            page.tabContainer()->setCurrentTabWd(other);
            QVERIFY(QTest::qWaitFor([&] { return answers(other, 500); }, kPatienceMs));
            QTest::qWait(3000); // time for the sleeping tab's timer to come due, not a wait for a state
            QVERIFY(answers(other, kLoadWaitMs));
            page.tabContainer()->setCurrentTabWd(looping);
        }
        // The title comes before the load that starts the loop: asked until a question goes unanswered.
        QVERIFY(QTest::qWaitFor([&] { return !answers(looping, 3000); }, kPatienceMs));
        if (lookAt == QLatin1String("plain"))
            page.tabContainer()->setCurrentTabWd(other);
        else if (lookAt == QLatin1String("none"))
            page.hide();
        // One question in the longest language, to see that it fits.
        if (lookAt == QLatin1String("none"))
            HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        StdMessageBox *question = hungQuestion(page);
        QVERIFY(question);
        const QString asked = question->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        QVERIFY2(asked.contains(QLatin1String("Loop")), qPrintable(asked));
        question->grab().save(QCoreApplication::applicationDirPath()
                              + QStringLiteral("/tst_browsepage-hung-question-%1.png").arg(lookAt));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(looping->showsErrorPage(), kLoadWaitMs);
        QCOMPARE(errorText(looping, "labelError"), QStringLiteral("Page Ended"));
        QVERIFY2(!errorText(looping, "labelCheck").contains(QLatin1String("network")),
                 qPrintable(errorText(looping, "labelCheck")));
        waitForReloadOf(other, "/plain");
        if (QTest::currentTestFailed())
            return;
        page.tabContainer()->setCurrentTabWd(looping);
        page.grab().save(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/tst_browsepage-loop-ended-%1.png").arg(lookAt));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        page.grab().save(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/tst_browsepage-loop-ended-%1-de.png").arg(lookAt));
        verifyErrorTextsFitInEveryLanguage(looping);
        if (QTest::currentTestFailed())
            return;
        page.tabContainer()->setCurrentTabWd(other);
        QVERIFY(answers(other, kLoadWaitMs));
        QCOMPARE(other->view()->title(), QStringLiteral("Plain"));
        QVERIFY(!other->showsErrorPage());
        // The ended page is not asked about again: nothing of it is left to answer.
        page.tabContainer()->setCurrentTabWd(looping);
        TRY_VERIFY_AND_HOLD(looping->showsErrorPage()
                                && !page.window()->findChild<StdMessageBox *>(QStringLiteral("hungPageQuestion")),
                            RendererWatch::hungAfterMs() + 2000);
        QCOMPARE(requested(loop), 1);
        // A second page that hangs is asked about as soon; closing its tab frees the others and takes the question.
        page.openUrl(siteUrl("/loop?second"), true);
        MultiCefBrowser *second = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(second->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        QVERIFY((question = hungQuestion(page)));
        const QPointer<StdMessageBox> secondQuestion(question);
        closeTab(page, page.tabContainer()->getTabWidgetIndex(second));
        QTRY_VERIFY_WITH_TIMEOUT(!secondQuestion || !secondQuestion->isVisible(), kLoadWaitMs);
        waitForReloadOf(other, "/plain", 3);
        if (QTest::currentTestFailed())
            return;
        page.tabContainer()->setCurrentTabWd(other);
        QVERIFY(answers(other, kLoadWaitMs));
        QVERIFY(!other->showsErrorPage());
        TRY_VERIFY_AND_HOLD(looping->showsErrorPage() && requested(loop) == 1 && requested("/loop?second") == 1, 1500);
    }

    // Two tabs go by one title, one of them hangs: the question tells which by its address, and that one is ended.
    void aHungPageIsToldFromOneOfTheSameTitle()
    {
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/quietloop"), true);
        MultiCefBrowser *quiet = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(quiet->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        page.openUrl(siteUrl("/loop?same"), true);
        MultiCefBrowser *looping = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(looping->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        QVERIFY(QTest::qWaitFor([&] { return !answers(looping, 3000); }, kPatienceMs));
        StdMessageBox *question = hungQuestion(page);
        QVERIFY(question);
        const QString asked = askedText(question);
        QVERIFY2(asked.contains(QStringLiteral("\"Loop (%1)\"").arg(siteUrl("/loop?same"))), qPrintable(asked));
        QVERIFY2(!asked.contains(siteUrl("/quietloop")), qPrintable(asked));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(looping->showsErrorPage(), kLoadWaitMs);
        waitForReloadOf(quiet, "/quietloop");
        if (QTest::currentTestFailed())
            return;
        page.tabContainer()->setCurrentTabWd(quiet);
        QVERIFY(answers(quiet, kLoadWaitMs));
        QVERIFY(!quiet->showsErrorPage());
    }

    // The user leaves a looping tab for a plain one before its loop starts, as it starts or well after: the looping
    // page is the one named, whichever tab is in view. After the end, the reloaded page in view, a later hang is
    // asked about as soon: a second looping page in another tab (whose closing frees the others), or the ended page
    // itself loaded again with Retry.
    void aHangAfterAnEndIsAskedAbout_data()
    {
        QTest::addColumn<QByteArray>("loop");
        // When the plain tab is clicked: before the loop starts, as it starts, or once its page no longer answers.
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("then");
        QTest::newRow("left well after the loop, a loop in another tab") << QByteArray("/loop") << "after"
                                                                         << "tab";
        QTest::newRow("left well after the loop, retry") << QByteArray("/loop") << "after"
                                                         << "retry";
        QTest::newRow("left as the loop starts, retry") << QByteArray("/loop") << "starting"
                                                        << "retry";
        QTest::newRow("left before the loop, back and away") << QByteArray("/later") << "before"
                                                             << "tab";
        QTest::newRow("left as the late loop starts, a loop in another tab") << QByteArray("/later") << "starting"
                                                                             << "tab";
    }

    void aHangAfterAnEndIsAskedAbout()
    {
        QFETCH(QByteArray, loop);
        QFETCH(QString, leave);
        QFETCH(QString, then);
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/plain"), true);
        MultiCefBrowser *plain = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(plain->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
        page.openUrl(siteUrl(loop.constData()), true);
        MultiCefBrowser *looping = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(looping->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        if (leave == QLatin1String("starting"))
            QTRY_COMPARE_WITH_TIMEOUT(requested("/started"), 1, kLoadWaitMs);
        else if (leave == QLatin1String("after"))
            QVERIFY(QTest::qWaitFor([&] { return !answers(looping, 3000); }, kPatienceMs));
        clickTab(page, plain);
        if (leave == QLatin1String("before")) {
            // Left before its timer came due, the tab sleeps: nothing hangs until it is shown again.
            QTest::qWait(3000); // time for the sleeping tab's timer to come due
            QVERIFY(answers(plain, kLoadWaitMs));
            QCOMPARE(requested("/started"), 0);
            clickTab(page, looping);
            QVERIFY(QTest::qWaitFor([&] { return !answers(looping, 3000); }, kPatienceMs));
            clickTab(page, plain);
        }
        StdMessageBox *question = hungQuestion(page);
        QVERIFY(question);
        QVERIFY2(askedText(question).contains(QLatin1String("\"Loop\"")), qPrintable(askedText(question)));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(looping->showsErrorPage(), kLoadWaitMs);
        waitForReloadOf(plain, "/plain");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answers(plain, kLoadWaitMs));

        MultiCefBrowser *second = looping;
        if (then == QLatin1String("tab")) {
            page.openUrl(siteUrl("/loop?second"), true);
            second = page.currentBrowser();
            QTRY_COMPARE_WITH_TIMEOUT(second->view()->title(), QStringLiteral("Loop"), kLoadWaitMs);
        } else {
            clickTab(page, looping);
            QTest::mouseClick(looping->findChild<QPushButton *>(QStringLiteral("retryBtn")), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(requested(loop), 2, kLoadWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!looping->showsErrorPage() && looping->view()->title() == QLatin1String("Loop"),
                                     kLoadWaitMs);
        }
        QVERIFY(QTest::qWaitFor([&] { return !answers(second, 3000); }, kPatienceMs));
        clickTab(page, plain);
        QVERIFY((question = hungQuestion(page)));
        // The ended tab goes by the same title: the second is told by its address.
        const bool closes = then == QLatin1String("tab");
        const QString named = closes ? QStringLiteral("\"Loop (%1)\"").arg(siteUrl("/loop?second"))
                                     : QStringLiteral("\"Loop\"");
        QVERIFY2(askedText(question).contains(named), qPrintable(askedText(question)));
        // A user who would rather close the tab may answer Wait first.
        QTest::mouseClick(question->findChild<QPushButton *>(closes ? QStringLiteral("cancelBtn")
                                                                    : QStringLiteral("deleteMsgBox_deleteBtn")),
                          Qt::LeftButton);
        if (closes)
            closeTab(page, page.tabContainer()->getTabWidgetIndex(second));
        waitForReloadOf(plain, "/plain", 3);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answers(plain, kLoadWaitMs));
        QVERIFY(!plain->showsErrorPage());
        if (then == QLatin1String("retry"))
            QTRY_VERIFY_WITH_TIMEOUT(looping->showsErrorPage(), kLoadWaitMs);
        TRY_VERIFY_AND_HOLD(requested(loop) == (then == QLatin1String("retry") ? 2 : 1)
                                && requested("/loop?second") == (then == QLatin1String("tab") ? 1 : 0),
                            1500);
    }

    // A page whose script never ends while it loads, before it is drawn, is asked about within the watch's time and
    // named, whether or not another page of its site is open to carry the question: on its first load, when
    // loaded again, after Retry on the ended page, in a page's own window and in a tab a click's script opens.
    // Ended, or its tab closed while the question is up (the question leaves the window in reach), it frees its
    // site: a new tab of it draws and answers.
    void aPageThatHangsWhileItLoadsIsAskedAboutAndFreesItsSite_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("beside");
        // The last question is left unanswered and the tab closed, rather than End.
        QTest::addColumn<bool>("closes");
        QTest::newRow("first load, the only tab") << "first" << false << false;
        QTest::newRow("first load, beside a tab of its site") << "first" << true << true;
        QTest::newRow("loaded again, the only tab") << "reload" << false << true;
        QTest::newRow("loaded again, beside a tab of its site") << "reload" << true << false;
        QTest::newRow("retry, the only tab") << "retry" << false << true;
        QTest::newRow("retry, beside a tab of its site") << "retry" << true << false;
        QTest::newRow("a page's own window") << "popup" << false << false;
        QTest::newRow("a tab a click's script opens") << "script" << false << true;
    }

    void aPageThatHangsWhileItLoadsIsAskedAboutAndFreesItsSite()
    {
        QFETCH(QString, road);
        QFETCH(bool, beside);
        QFETCH(bool, closes);
        RendererWatch::setHungAfterMs(3000);
        // A renderer the pages of an earlier test left is settled first (answered or ended): the watch's own page
        // is gone once it is.
        QTest::qWait(1500); // time for the watch to look once, not a wait for a state
        QTRY_VERIFY(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().isEmpty());
        m_server.clearLog();
        const bool ownTab
            = road == QLatin1String("first") || road == QLatin1String("retry") || road == QLatin1String("reload");
        const char *path = road == QLatin1String("reload") ? "/reloadloop" : "/inline";
        const QString name = road == QLatin1String("reload") ? QStringLiteral("Reload Loop")
            : road == QLatin1String("popup")                 ? QStringLiteral("Inline Popup")
                                                             : QStringLiteral("Inline Loop");
        // Alone, the page is the browse page's first and only tab.
        if (ownTab && !beside)
            CefBridge::instance()->setPageUrl(1, siteUrl(path));
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        MultiCefBrowser *looping = page.currentBrowser();
        if (beside) {
            page.openUrl(siteUrl("/plain"), true);
            QTRY_COMPARE_WITH_TIMEOUT(page.currentBrowser()->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
            page.openUrl(siteUrl(path), true);
            looping = page.currentBrowser();
        }
        QPointer<QCefView> popup;
        if (road == QLatin1String("reload")) {
            QTRY_VERIFY_WITH_TIMEOUT(looping->view()->title() == name && !looping->view()->browserIsLoading(),
                                     kLoadWaitMs);
            QTest::mouseClick(looping->findChild<QPushButton *>(QStringLiteral("link_refreshbtn")), Qt::LeftButton);
        } else if (!ownTab) {
            page.openUrl(siteUrl(road == QLatin1String("popup") ? "/popupopener?/inlinepopup" : "/scriptopener"), true);
            MultiCefBrowser *opener = page.currentBrowser();
            QTRY_VERIFY_WITH_TIMEOUT(opener->view()->title().endsWith(QLatin1String("Opener")), kLoadWaitMs);
            const int tabs = page.tabCount();
            QTest::qWait(300);
            clickPage(opener);
            if (road == QLatin1String("popup")) {
                QTRY_VERIFY_WITH_TIMEOUT(
                    (popup = qobject_cast<QCefView *>(findWindow(QStringLiteral("CefBrowserWindow")))), kLoadWaitMs);
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(page.tabCount(), tabs + 1, kLoadWaitMs);
                looping = page.currentBrowser();
            }
        }
        // A new tab of the site, opened alone, is the start page.
        CefBridge::instance()->setPageUrl(1, siteUrl("/plain?start"));
        const int ask = road == QLatin1String("retry") ? 2 : 1;
        for (int asked = 1; asked <= ask; ++asked) {
            QTRY_COMPARE_WITH_TIMEOUT(requested("/started"), asked, kLoadWaitMs);
            QElapsedTimer sinceTheLoop;
            sinceTheLoop.start();
            StdMessageBox *question = hungQuestion(page);
            QVERIFY(question);
            // The watch's time, and a loaded machine's margin: far below a load's patience.
            QVERIFY2(sinceTheLoop.elapsed() < RendererWatch::hungAfterMs() + 2 * kPromptAnswerMs,
                     qPrintable(QString::number(sinceTheLoop.elapsed())));
            QVERIFY2(askedText(question).contains(QLatin1Char('"') + name + QLatin1Char('"')),
                     qPrintable(askedText(question)));
            // The watch asks with one page of its own at most.
            QVERIFY(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().size() <= 1);
            if (closes && asked == ask) {
                const QPointer<StdMessageBox> left(question);
                clickThroughTheWindow(tabCloseButton(page, page.tabContainer()->getTabWidgetIndex(looping)));
                QTRY_VERIFY_WITH_TIMEOUT(!left || !left->isVisible(), kLoadWaitMs);
                break;
            }
            QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")),
                              Qt::LeftButton);
            if (popup)
                break;
            QTRY_VERIFY_WITH_TIMEOUT(looping->showsErrorPage(), kLoadWaitMs);
            if (asked < ask)
                QTest::mouseClick(looping->findChild<QPushButton *>(QStringLiteral("retryBtn")), Qt::LeftButton);
        }
        if (popup)
            QTRY_VERIFY_WITH_TIMEOUT(!popup, kLoadWaitMs);
        else if (!closes)
            closeTab(page, page.tabContainer()->getTabWidgetIndex(looping));
        page.openUrl(siteUrl("/plain?after"), true);
        MultiCefBrowser *after = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(after->view()->title(), QStringLiteral("Plain"),
                                  RendererWatch::hungAfterMs() + kLoadWaitMs);
        QVERIFY(answers(after, kLoadWaitMs));
        QVERIFY2(!after->showsErrorPage(), qPrintable(errorText(after, "labelError")));
        page.grab().save(
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/tst_browsepage-loading-loop-%1.png")
                  .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        TRY_VERIFY_AND_HOLD(!page.window()->findChild<StdMessageBox *>(QStringLiteral("hungPageQuestion"))
                                && requested("/started") == ask,
                            1500);
        QVERIFY(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().size() <= 1);
    }

    // A page whose load never ends, with no other page to carry a question, has its renderer asked by the watch's
    // own loads in one page: ever more sparingly while nothing new starts, yet often enough that a loop the page
    // starts meanwhile is asked about within the watch's time and the longest spacing.
    void aLoadThatNeverEndsIsAskedSparingly()
    {
        RendererWatch::setHungAfterMs(8000);
        QTest::qWait(1500); // time for the watch to look once, not a wait for a state
        QTRY_VERIFY(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().isEmpty());
        m_server.clearLog();
        // The page loops 20 s after it starts: the stretch of a load that never ends, then a hang in it.
        CefBridge::instance()->setPageUrl(1, siteUrl("/endless?20000"));
        QElapsedTimer clock;
        clock.start();
        QList<qint64> loads;
        int mostPages = 0;
        QList<QPointer<QWebEnginePage>> counted;
        // The watch keeps its page while it asks: each is followed from when it first shows, a moment after it is made.
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            const QList<QWebEnginePage *> asking = QCefContext::rendererWatch()->findChildren<QWebEnginePage *>();
            mostPages = qMax(mostPages, asking.size());
            for (QWebEnginePage *page : asking) {
                if (counted.contains(page))
                    continue;
                counted.append(page);
                loads.append(clock.elapsed());
                connect(page, &QWebEnginePage::loadStarted, &look, [&] { loads.append(clock.elapsed()); });
            }
        });
        look.start(10);
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        MultiCefBrowser *endless = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(requested("/started"), 1, kLoadWaitMs + 20000);
        QElapsedTimer sinceTheLoop;
        sinceTheLoop.start();
        const QList<qint64> stretch = loads;
        QVERIFY(stretch.size() >= 2);
        qint64 longest = 0;
        for (int i = 1; i < stretch.size(); ++i)
            longest = qMax(longest, stretch.at(i) - stretch.at(i - 1));
        const qint64 stretchMs = clock.elapsed() - stretch.constFirst();
        qInfo() << "the watch loaded" << stretch.size() << "times in" << stretchMs << "ms, at most" << longest
                << "ms apart";
        // Spaced out to one every 4 s (15 a minute) after a short ramp, and never as far apart as the watch's time.
        QVERIFY2(stretch.size() <= stretchMs / 4000 + 3, qPrintable(QString::number(stretch.size())));
        // The longest spacing is half the watch's time; a look's second and a loaded machine's margin on top.
        QVERIFY2(longest < RendererWatch::hungAfterMs() / 2 + 2500, qPrintable(QString::number(longest)));
        StdMessageBox *question = hungQuestion(page);
        QVERIFY(question);
        qInfo() << "asked" << sinceTheLoop.elapsed() << "ms after the loop started";
        // The watch's time, the longest spacing, and a loaded machine's margin.
        QVERIFY2(sinceTheLoop.elapsed() < RendererWatch::hungAfterMs() * 3 / 2 + kPromptAnswerMs,
                 qPrintable(QString::number(sinceTheLoop.elapsed())));
        QVERIFY2(askedText(question).contains(QLatin1String("\"Endless\"")), qPrintable(askedText(question)));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(endless->showsErrorPage(), kLoadWaitMs);
        QCOMPARE(errorText(endless, "labelError"), QStringLiteral("Page Ended"));
        QVERIFY2(mostPages <= 1, qPrintable(QString::number(mostPages)));
    }

    // A sleeping tab's work waits while it sleeps and runs as it wakes. With no page beside it to carry a question,
    // the watch asks by its own loads and lets it sleep (the tab in view never finishes loading), or wakes it for one
    // (the tab in view was ended). When that work loops, the sleeping tab is the page named; ended, it stays ended
    // ("Page Ended", not loaded again), and so does the tab in view.
    void aSleepingTabThatHangsAsItWakesIsNamed_data()
    {
        QTest::addColumn<QString>("inView");
        QTest::newRow("woken by the watch, beside an ended tab") << "ended";
        QTest::newRow("left asleep beside a load that never ends") << "endless";
    }

    void aSleepingTabThatHangsAsItWakesIsNamed()
    {
        QFETCH(QString, inView);
        RendererWatch::setHungAfterMs(3000);
        QTest::qWait(1500); // time for the watch to look once, not a wait for a state
        QTRY_VERIFY(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().isEmpty());
        m_server.clearLog();
        const bool endless = inView == QLatin1String("endless");
        CefBridge::instance()->setPageUrl(1, siteUrl(endless ? "/sleeper" : "/loop"));
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        MultiCefBrowser *first = page.currentBrowser();
        StdMessageBox *question = nullptr;
        if (!endless) {
            QVERIFY((question = hungQuestion(page)));
            QVERIFY2(askedText(question).contains(QLatin1String("\"Loop\"")), qPrintable(askedText(question)));
            QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")),
                              Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(first->showsErrorPage(), kLoadWaitMs);
            // Woken once for a question, it answers and sleeps again; woken again, it loops.
            page.openUrl(siteUrl("/sleeper?2"), true);
        }
        MultiCefBrowser *sleeper = page.currentBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(
            sleeper->view()->title() == QLatin1String("Sleeper") && !sleeper->view()->browserIsLoading(), kLoadWaitMs);
        QWebEnginePage *sleeperPage = sleeper->view()->page();
        QTest::qWait(1500); // time for the watch to ask through the drawn page, not a wait for a state
        // Left for another tab, the tab sleeps.
        MultiCefBrowser *shown = first;
        if (endless) {
            page.openUrl(siteUrl("/endless?600000"), true);
            shown = page.currentBrowser();
        } else {
            clickTab(page, first);
        }
        QTRY_COMPARE_WITH_TIMEOUT(sleeperPage->lifecycleState(), QWebEnginePage::LifecycleState::Frozen, kLoadWaitMs);
        if (endless) {
            QTRY_COMPARE_WITH_TIMEOUT(QCefContext::rendererWatch()->findChildren<QWebEnginePage *>().size(), 1,
                                      kLoadWaitMs);
            QSignalSpy asked(QCefContext::rendererWatch()->findChild<QWebEnginePage *>(),
                             &QWebEnginePage::loadFinished);
            QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), kLoadWaitMs);
            int woken = 0;
            {
                QObject listening;
                connect(sleeperPage, &QWebEnginePage::lifecycleStateChanged, &listening, [&woken] { ++woken; });
                QTest::qWait(4000); // the watch asks a few times meanwhile, not a wait for a state
            }
            QCOMPARE(woken, 0);
            QCOMPARE(requested("/started"), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(requested("/started"), 2, kLoadWaitMs);
        QVERIFY((question = hungQuestion(page)));
        QVERIFY2(askedText(question).contains(QLatin1String("\"Sleeper\"")), qPrintable(askedText(question)));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(sleeper->showsErrorPage(), kLoadWaitMs);
        QCOMPARE(errorText(sleeper, "labelError"), QStringLiteral("Page Ended"));
        TRY_VERIFY_AND_HOLD(sleeper->showsErrorPage() && requested("/sleeper?2") == 1 && shown->showsErrorPage()
                                && !page.window()->findChild<StdMessageBox *>(QStringLiteral("hungPageQuestion")),
                            RendererWatch::hungAfterMs() + 2000);
    }

    // A page's own small window that loops is the page named and ended, not its opener nor the tab in view; the
    // window goes, and the opener and the other tab load again and answer.
    void aLoopingPopupIsNamedAndEnded_data()
    {
        QTest::addColumn<QByteArray>("popupPath");
        // When the opener's tab is left: as the window shows, once its page is drawn, once it no longer answers.
        QTest::addColumn<QString>("leave");
        QTest::newRow("left as the window shows") << QByteArray("/looppopup") << "shown";
        QTest::newRow("left once it no longer answers") << QByteArray("/looppopup") << "unanswered";
        QTest::newRow("left once drawn, before it loops") << QByteArray("/latepopup") << "drawn";
    }

    void aLoopingPopupIsNamedAndEnded()
    {
        QFETCH(QByteArray, popupPath);
        QFETCH(QString, leave);
        const QByteArray opening = "/popupopener?" + popupPath;
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/plain"), true);
        MultiCefBrowser *plain = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(plain->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
        page.openUrl(siteUrl(opening.constData()), true);
        MultiCefBrowser *opener = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(opener->view()->title(), QStringLiteral("Popup Opener"), kLoadWaitMs);
        QTest::qWait(300);
        clickPage(opener);
        QPointer<QCefView> popup;
        QTRY_VERIFY_WITH_TIMEOUT((popup = qobject_cast<QCefView *>(findWindow(QStringLiteral("CefBrowserWindow")))),
                                 kLoadWaitMs);
        if (leave == QLatin1String("drawn"))
            QTRY_VERIFY_WITH_TIMEOUT(
                popup->page()->title() == QLatin1String("Loop Popup") && !popup->browserIsLoading(), kLoadWaitMs);
        else if (leave == QLatin1String("unanswered"))
            QVERIFY(QTest::qWaitFor([&] { return !answers(opener, 3000); }, kPatienceMs));
        clickTab(page, plain);
        StdMessageBox *question = hungQuestion(page);
        QVERIFY(question);
        QVERIFY2(askedText(question).contains(QLatin1String("\"Loop Popup\"")), qPrintable(askedText(question)));
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")), Qt::LeftButton);
        waitForReloadOf(plain, "/plain");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!popup, kLoadWaitMs);
        QVERIFY(answers(plain, kLoadWaitMs));
        clickTab(page, opener);
        QVERIFY(answers(opener, kLoadWaitMs));
        QCOMPARE(opener->view()->title(), QStringLiteral("Popup Opener"));
        QVERIFY(!opener->showsErrorPage());
        TRY_VERIFY_AND_HOLD(requested(popupPath) == 1 && requested(opening) == 2, 1500);
    }

    // Windows a page opens without a click are refused with a quiet note; a click opens one tab, however many
    // the page asks for.
    void popupsNeedAClickOnePerClick()
    {
        m_server.clearLog();
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl("/popups"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(tab->view()->title() == QLatin1String("Popups"), kLoadWaitMs);
        const int before = page.tabCount();
        QLabel *note = page.tabContainer()->strip()->noteLabel();
        QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), 5000);
        TRY_COMPARE_AND_HOLD(page.tabCount(), before, 1000);
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-popups.png"));
        clickPage(tab);
        QTRY_COMPARE_WITH_TIMEOUT(page.tabCount(), before + 1, 10000);
        TRY_COMPARE_AND_HOLD(page.tabCount(), before + 1, 1500);
        QList<QByteArray> opened;
        for (const TestHttpServer::Request &request : m_server.requests("/plain"))
            opened.append(request.target);
        QCOMPARE(opened, QList<QByteArray> { "/plain?clicked0" });
        // The page's window is a tab like a typed address, with its Fast Download button.
        QTRY_VERIFY_WITH_TIMEOUT(page.currentBrowser()->parseButton()->isVisible(), 5000);
    }

    void unreachableStartPageShowsTheErrorPageAndTypedAddressesLoad()
    {
        CefBridge::instance()->setPageUrl(1, QStringLiteral("http://127.0.0.1:1/download2"));
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(tab->showsErrorPage(), kLoadWaitMs);
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-offline.png"));
        auto *line = tab->findChild<QLineEdit *>(QStringLiteral("llink_input"));
        line->setText(siteUrl("/plain"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!tab->showsErrorPage());
        QTRY_COMPARE_WITH_TIMEOUT(tab->view()->title(), QStringLiteral("Plain"), kLoadWaitMs);
    }

    void aDownloadLeavesItsTabOnItsPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("zip") << "/links"
                             << "Links"
                             << "album.zip" << 40000;
        QTest::newRow("mp3") << "/songs"
                             << "Songs"
                             << "song.mp3" << 30000;
    }

    // A link that answers with an attachment saves the file; its tab stays on the page it was on. The save dialog
    // starts in the program's download folder, and a toast tells when the file is there.
    void aDownloadLeavesItsTabOnItsPage()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString target = folder.filePath(file);
        QString suggested;
        QCefDownloadItem::setSavePathAsker([target, &suggested](QWidget *, const QString &, const QString &path) {
            suggested = path;
            return target;
        });
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl(path.toLatin1()), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(tab->view()->title(), title, kLoadWaitMs);
        QTest::qWait(300);
        clickPage(tab);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(size), kLoadWaitMs);
        QCefDownloadItem::setSavePathAsker({});
        QCOMPARE(suggested, QDir(StoragePath::instance()->currentLocationOrDownloads(false)).filePath(file));
        // The progress toast goes and the done toast comes.
        AutoCloseMessageBox *toast = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(toast = shownToast(page, file + QStringLiteral(" downloaded.")), 5000);
        QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("msgText"))->text(), file + QStringLiteral(" downloaded."));
        toast->grab().save(
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/tst_browsepage-download-toast-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        QTest::qWait(1000);
        page.grab().save(
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/tst_browsepage-download-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(!tab->showsErrorPage());
        QCOMPARE(tab->view()->title(), title);
        QCOMPARE(tab->addressText(), siteUrl(path.toLatin1()));
        LinkCatcher folders({ QStringLiteral("file") });
        auto *show = toast->findChild<QPushButton *>(QStringLiteral("actionBtn"));
        QCOMPARE(show->text(), QStringLiteral("Show in folder"));
        QPointer<AutoCloseMessageBox> shown(toast);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(folders.links, QList<QUrl> { QUrl::fromLocalFile(folder.path()) });
        QTRY_VERIFY(!shown);
    }

    void aDownloadInANewTabClosesThatTab_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("link to a new tab") << QByteArray("/tablinks") << "Tab links";
        QTest::newRow("script opens a tab") << QByteArray("/tabscript") << "Tab script";
    }

    // A download a page opens in a new tab leaves no blank tab behind once it has started, whether the tab's
    // address is still the download's link or already empty when the download is told.
    void aDownloadInANewTabClosesThatTab()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, title);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("album.zip"));
        QCefDownloadItem::setSavePathAsker([target](QWidget *, const QString &, const QString &) { return target; });
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(siteUrl(path.constData()), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(tab->view()->title(), title, kLoadWaitMs);
        const int before = page.tabCount();
        QSignalSpy opened(page.tabContainer(), &TabWidget::currentWidgetChanged);
        QTest::qWait(300);
        clickPage(tab);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(40000), kLoadWaitMs);
        QCefDownloadItem::setSavePathAsker({});
        QVERIFY(!opened.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(page.tabCount(), before, kLoadWaitMs);
        QCOMPARE(page.currentBrowser(), tab);
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->view()->title(), title);
    }

    void aPageDownloadShowsItsProgress_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("finished") << false;
        QTest::newRow("cancelled") << true;
    }

    // While a page download runs, a toast shows its name and percent, with Cancel; it goes when the download ends.
    void aPageDownloadShowsItsProgress()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("slow.zip"));
        QCefDownloadItem::setSavePathAsker([target](QWidget *, const QString &, const QString &) { return target; });
        CefBrowserWidget page;
        page.setGeometry(200, 150, 854, 613); // away from the screen's corner
        page.show();
        page.openUrl(siteUrl("/slow"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(tab->view()->title(), QStringLiteral("Slow"), kLoadWaitMs);
        QTest::qWait(300);
        clickPage(tab);
        QPointer<AutoCloseMessageBox> toast;
        QTRY_VERIFY_WITH_TIMEOUT(toast = shownToast(page, QStringLiteral("Downloading ")), kLoadWaitMs);
        QCefDownloadItem::setSavePathAsker({});
        // The first frame may come before the size is known ("0B"); the percent follows with the headers.
        const QLabel *line = toast->findChild<QLabel *>(QStringLiteral("msgText"));
        const QRegularExpression percent(QStringLiteral("^Downloading slow\\.zip: \\d+ %$"));
        QTRY_VERIFY2_WITH_TIMEOUT(percent.match(line->text()).hasMatch(), qPrintable(line->text()), kLoadWaitMs);
        QVERIFY(QFileInfo(target).size() < kSlowSize);
        QTest::qWait(500);
        // Inside the program's window, where the done toast shows too, also after its text changed.
        const QRect window = page.window()->frameGeometry();
        QVERIFY2(window.contains(toast->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(toast->x())
                                .arg(toast->y())
                                .arg(toast->width())
                                .arg(toast->height())));
        toast->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-progress.png"));
        auto *cancel = toast->findChild<QPushButton *>(QStringLiteral("actionBtn"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        if (cancelled)
            QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!toast, kLoadWaitMs);
        if (!cancelled) {
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(kSlowSize), kLoadWaitMs);
            QTRY_VERIFY(page.window()->findChild<AutoCloseMessageBox *>());
            return;
        }
        TRY_VERIFY_AND_HOLD(QFileInfo(target).size() < kSlowSize, 1000);
        QVERIFY(!page.window()->findChild<AutoCloseMessageBox *>());
    }

    void theProgressToastKeepsOffTheParsePanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    // A toast shown before the Fast Download panel opened moves beside it when it opens, back when it closes, and
    // with the window's size.
    void theProgressToastKeepsOffTheParsePanel()
    {
        QFETCH(QString, language);
        HiveTranslatorManage::instance()->setLanguage(language);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("slower.zip"));
        QCefDownloadItem::setSavePathAsker([target](QWidget *, const QString &, const QString &) { return target; });
        CefBrowserWidget page;
        page.setGeometry(200, 150, 854, 613);
        page.show();
        page.openUrl(siteUrl("/watch?v=demo-1"), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(tab->view()->title(), QStringLiteral("Watch"), kLoadWaitMs);
        tab->view()->runJavascript(QStringLiteral("document.querySelector('a').click();"));
        QPointer<AutoCloseMessageBox> toast;
        QTRY_VERIFY_WITH_TIMEOUT(toast = shownToast(page, QString()), kLoadWaitMs);
        QCefDownloadItem::setSavePathAsker({});
        QWidget *owner = toast->parentWidget();
        const auto globalRect
            = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
        // Centred at the foot of the page, 60 px above its bottom, as when it came; the first placement measures
        // the text before the toast is laid out, a few pixels off.
        const auto atTheFoot = [&] {
            const QRect area = globalRect(owner);
            return toast && qAbs(toast->geometry().center().x() - area.center().x()) <= 16
                && qAbs(toast->geometry().bottom() - (area.bottom() - 60)) <= 16;
        };
        const auto clearOfPanel = [&] {
            return toast && !toast->frameGeometry().intersects(globalRect(tab->parsePanel()))
                && page.window()->frameGeometry().contains(toast->frameGeometry());
        };
        const auto where = [&] {
            const auto text = [](const QRect &rect) {
                return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
            };
            return QStringLiteral("toast %1, owner %2, panel %3")
                .arg(toast ? text(toast->frameGeometry()) : QStringLiteral("gone"), text(globalRect(owner)),
                     tab->parsePanel() ? text(globalRect(tab->parsePanel())) : QStringLiteral("none"));
        };
        QVERIFY2(atTheFoot(), qPrintable(where()));

        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QVERIFY(tab->parsePanel()->isVisible());
        QTRY_VERIFY2(clearOfPanel(), qPrintable(where()));
        grabScreen(page, QStringLiteral("/tst_browsepage-toast-panel-%1.png").arg(language));
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        QVERIFY(!tab->parsePanel()->isVisible());
        QTRY_VERIFY2(atTheFoot(), qPrintable(where()));
        grabScreen(page, QStringLiteral("/tst_browsepage-toast-nopanel-%1.png").arg(language));
        QTest::mouseClick(tab->parseButton(), Qt::LeftButton);
        page.resize(1100, 700);
        QTRY_VERIFY2(clearOfPanel(), qPrintable(where()));
        QTest::mouseClick(toast->findChild<QPushButton *>(QStringLiteral("actionBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!toast, kLoadWaitMs);
    }

    // A certificate no one vouches for is named as such, not as a network problem; a later failure shows the
    // network texts again.
    void anUntrustedCertificateIsNamed()
    {
        TestTlsServer::Certificates certificates;
        QVERIFY(TestTlsServer::makeCertificates(QStringLiteral("Tunebrook Test Root"), &certificates));
        TestTlsServer server(certificates);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        CefBrowserWidget page;
        page.resize(854, 613);
        page.show();
        page.openUrl(QStringLiteral("https://127.0.0.1:%1/members").arg(server.serverPort()), true);
        MultiCefBrowser *tab = page.currentBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(tab->showsErrorPage(), kLoadWaitMs);
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-certificate.png"));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_browsepage-certificate-de.png"));
        verifyErrorTextsFitInEveryLanguage(tab);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(errorText(tab, "labelError"), QStringLiteral("Certificate Not Trusted"));
        QVERIFY2(errorText(tab, "labelCheck").contains(QLatin1String("certificate")),
                 qPrintable(errorText(tab, "labelCheck")));
        QVERIFY(!errorText(tab, "labelCheck").contains(QLatin1String("network")));

        auto *line = tab->findChild<QLineEdit *>(QStringLiteral("llink_input"));
        line->setText(QStringLiteral("http://127.0.0.1:1/closed"));
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(tab->showsErrorPage(), kLoadWaitMs);
        QCOMPARE(errorText(tab, "labelError"), QStringLiteral("Network Error"));
    }

private:
    // How many times the page at this exact target (path and query) was asked for.
    int requested(const QByteArray &target) const
    {
        const QList<TestHttpServer::Request> requests = m_server.requests(target.split('?').first());
        return int(std::count_if(requests.cbegin(), requests.cend(), [&target](const TestHttpServer::Request &request) {
            return request.target == target;
        }));
    }

    // A tab whose renderer was ended under it asks for its page once more (the `times`th time), loads it, and no
    // more.
    void waitForReloadOf(MultiCefBrowser *tab, const QByteArray &target, int times = 2)
    {
        const int deadline = RendererWatch::hungAfterMs() + kLoadWaitMs;
        QTRY_COMPARE_WITH_TIMEOUT(requested(target), times, deadline);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->view()->browserIsLoading(), kLoadWaitMs);
        TRY_COMPARE_AND_HOLD(requested(target), times, 1500);
    }

    // The screen under the page and its toasts, which are windows of their own.
    static void grabScreen(CefBrowserWidget &page, const QString &name)
    {
        page.repaint();
        const QRect area = page.window()->frameGeometry().adjusted(-20, -20, 20, 20);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(QCoreApplication::applicationDirPath() + name);
    }

    QString siteUrl(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(QLatin1String(path));
    }

    TestHttpServer m_server;
    int m_hungAfterMs = 0;
};

int main(int argc, char **argv)
{
    TestHome home;
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    // The program's process model: one renderer for every page.
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    QCefContext context(&app, argc, argv, &config);
    loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR));
    Database::instance();
    CefBridge::createInstance();
    TestBrowsePage test;
    qputenv("TUNEBROOK_WEB_ORIGIN", QStringLiteral("http://maker.localhost:%1").arg(test.port()).toLatin1());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browsepage.moc"
