#include "cefbrowserwidget.h"

#include "app/appinfo.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cef/qcefpage.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cef/rendererwatch.h"
#include "browser/cefbridge.h"
#include "browser/cefviewwidget.h"
#include "browser/multicefbrowser.h"
#include "browser/tabheadbtncontainerwd.h"
#include "browser/tabwidget.h"
#include "browser/webviewfactory.h"
#include "widgets/stdmessagebox.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kStartPage = 1;
constexpr int kTabView = 0x8000;
constexpr int kNewViewTop = 76;
// A frame between the steps: the shown page is drawn, then the browser starts, then the start page is made, then
// what waited for the start runs.
constexpr int kFrameMs = 16;
const QLatin1String kShortVideoEdition("Ospreyal");
constexpr int kPageNameChars = 60;

// The name a page goes by: its title, else its site, cut to a line.
QString cutName(const QCefPage *page)
{
    QString name = page->title().simplified();
    if (name.isEmpty())
        name = page->url().host();
    return name.size() > kPageNameChars ? name.left(kPageNameChars - 1) + QChar(0x2026) : name;
}

// How a question names a page: by its name, with its address where another page goes by the same name.
QString pageName(const QCefPage *page)
{
    const QString name = cutName(page);
    const RendererWatch *watch = QCefContext::rendererWatch();
    const QList<QCefPage *> pages = watch ? watch->pages() : QList<QCefPage *>();
    const bool shared = std::any_of(pages.cbegin(), pages.cend(), [page, &name](const QCefPage *other) {
        return other != page && cutName(other) == name;
    });
    if (!shared)
        return name;
    QString address = page->url().toDisplayString();
    if (address.size() > kPageNameChars)
        address = address.left(kPageNameChars / 2) + QChar(0x2026) + address.right(kPageNameChars / 2 - 1);
    return QStringLiteral("%1 (%2)").arg(name, address);
}

} // namespace

CefBrowserWidget::CefBrowserWidget(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new TabWidget(this))
    , m_releaseTimer(new QTimer(this))
{
    m_releaseTimer->setSingleShot(true);
    connect(m_tabs, &TabWidget::newTab, this, &CefBrowserWidget::onNewTab);
    connect(m_tabs, &TabWidget::tabWdClosed, this, &CefBrowserWidget::onTabWdClosed);
    connect(m_tabs, &TabWidget::tabWidgetIsEmpty, this, &CefBrowserWidget::onTabWidgetIsEmpty);
    connect(m_tabs, &TabWidget::currentWidgetChanged, this, &CefBrowserWidget::onCurrentWidgetChanged);
    connect(m_releaseTimer, &QTimer::timeout, this, &CefBrowserWidget::onCloseViewLater);
    if (CefBridge *bridge = CefBridge::instance())
        connect(bridge, &CefBridge::sNewBrowser, this, &CefBrowserWidget::onNewBrowser);
    if (RendererWatch *watch = QCefContext::rendererWatch()) {
        connect(watch, &RendererWatch::sUnresponsive, this, &CefBrowserWidget::askAboutHungPage);
        connect(watch, &RendererWatch::sSettled, this, [this] {
            if (m_hungQuestion)
                m_hungQuestion->reject();
        });
    }
}

// The question waits for the user without holding the event loop, over whichever page of the program is shown: a
// hung renderer holds the other pages' views too. A page that answers again takes it away.
void CefBrowserWidget::askAboutHungPage(qint64 pid, QCefPage *page)
{
    if (m_hungQuestion)
        return;
    m_hungQuestion = new StdMessageBox(window());
    m_hungQuestion->setObjectName(QStringLiteral("hungPageQuestion"));
    m_hungQuestion->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = page ? pageName(page) : QString();
    m_hungQuestion->setText(
        name.isEmpty()
            ? tr("A page is not answering, and the other pages wait for it. End the page?")
            : tr("The page \"%1\" is not answering, and the other pages wait for it. End the page?").arg(name));
    m_hungQuestion->setOkText(tr("End the page"));
    m_hungQuestion->setCancelText(tr("Wait"));
    connect(m_hungQuestion, &QDialog::accepted, this, [pid] {
        if (RendererWatch *watch = QCefContext::rendererWatch())
            watch->endRenderer(pid);
    });
    m_hungQuestion->centerOnParent(false);
    // The window's own controls stay in reach meanwhile: its close, the quit's question, a tab's close.
    m_hungQuestion->setWindowModality(Qt::NonModal);
    m_hungQuestion->show();
}

CefBrowserWidget::~CefBrowserWidget()
{
    m_destroying = true;
}

void CefBrowserWidget::ensureFirstTab()
{
    if (!m_firstTabMade)
        onNewTab();
}

int CefBrowserWidget::openUrl(const QString &url, bool bNew)
{
    loadPendingStart();
    ensureFirstTab();
    MultiCefBrowser *current = currentBrowser();
    if (!url.isEmpty() && current && current->isBlank() && !bNew)
        return current->openUrl(url, false);
    const bool staysOnStart = url.isEmpty()
        || (bNew && AppInfo::instance()->appName() == kShortVideoEdition && m_tabs->getTabAddIndex() == 0);
    // A tab that loads an address at once starts without the start page: two navigations in a row race.
    MultiCefBrowser *tab = newBlankTab(staysOnStart);
    if (!tab)
        return 0;
    if (staysOnStart)
        return 1;
    if (m_startLater)
        return startLater(tab, url);
    return tab->openUrl(url, bNew);
}

// The tab shows its address now; a frame later the browser starts and a frame after that the address loads.
// Whatever asks the page for a tab before then has it loaded first.
int CefBrowserWidget::startLater(MultiCefBrowser *tab, const QString &url)
{
    m_pendingStart = tab;
    m_pendingStartUrl = url;
    m_starting = true;
    tab->adoptAddress(url);
    QTimer::singleShot(kFrameMs, this, [this] {
        QCefContext::prepareProfile();
        QTimer::singleShot(kFrameMs, this, [this] {
            loadPendingStart();
            QTimer::singleShot(kFrameMs, this, &CefBrowserWidget::runStartedSteps);
        });
    });
    return tab->view() ? tab->view()->pageId() : 0;
}

void CefBrowserWidget::whenStarted(QObject *context, std::function<void()> step)
{
    if (m_starting)
        m_startedSteps.append({ context, std::move(step) });
    else
        step();
}

void CefBrowserWidget::runStartedSteps()
{
    m_starting = false;
    const auto steps = std::exchange(m_startedSteps, {});
    for (const auto &step : steps) {
        if (step.first)
            step.second();
    }
}

void CefBrowserWidget::loadPendingStart()
{
    if (MultiCefBrowser *tab = m_pendingStart.data()) {
        m_pendingStart.clear();
        tab->openUrl(m_pendingStartUrl, true);
    }
}

MultiCefBrowser *CefBrowserWidget::currentBrowser() const
{
    return qobject_cast<MultiCefBrowser *>(m_tabs->currentWidget());
}

void CefBrowserWidget::setPageFullscreen(bool fullscreen)
{
    m_pageFullscreen = fullscreen;
    if (MultiCefBrowser *tab = currentBrowser())
        tab->setFullscreen(fullscreen);
}

void CefBrowserWidget::closeParsePanel()
{
    if (MultiCefBrowser *tab = currentBrowser())
        tab->setParseButtonState(false);
}

QRect CefBrowserWidget::helpButtonGlobalRect() const
{
    MultiCefBrowser *tab = currentBrowser();
    return tab ? tab->helpButtonGlobalRect() : QRect();
}

int CefBrowserWidget::tabCount() const
{
    return m_tabs->count();
}

QStringList CefBrowserWidget::tabUrls() const
{
    QStringList urls;
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (auto *tab = qobject_cast<MultiCefBrowser *>(m_tabs->getTabWidget(i)))
            urls.append(tab->currentAddress());
    }
    return urls;
}

void CefBrowserWidget::noteTabLimit()
{
    m_tabs->strip()->showNote(tr("At most %1 tabs can be open: close one to open another.").arg(maxTabs));
}

MultiCefBrowser *CefBrowserWidget::newBlankTab(bool onStartPage)
{
    if (m_tabs->count() >= maxTabs) {
        noteTabLimit();
        m_tabs->setCurrentTabWd(m_tabs->lastTab());
        return qobject_cast<MultiCefBrowser *>(m_tabs->lastTab());
    }
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    addBrowserTab(bridge && onStartPage ? bridge->pageUrl(kTabView) : QString(), &setting);
    return qobject_cast<MultiCefBrowser *>(m_tabs->lastTab());
}

void CefBrowserWidget::addBrowserTab(const QString &url, const QCefSetting *)
{
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge ? bridge->nextPageId(false) : -1;
    CefViewWidget *view = WebViewFactory::create(url, kTabView, this);
    m_lastView = view;
    if (bridge)
        connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    view->setGeometry(m_newViewRect);
    view->setPageId(pageId);
    if (bridge)
        bridge->registerView(view);
    auto *tab = new MultiCefBrowser(view, m_tabs);
    // The view reported its first address before it had a tab to show it.
    if (!url.isEmpty())
        tab->adoptAddress(url);
    connectTab(tab, view);
    m_tabs->addNewTab(QString(), tab);
}

void CefBrowserWidget::connectTab(MultiCefBrowser *tab, CefViewWidget *view)
{
    if (tab) {
        connect(tab, &MultiCefBrowser::titleChanged, this, &CefBrowserWidget::onTitleChanged);
        connect(tab, &MultiCefBrowser::iconChanged, this, &CefBrowserWidget::onIconChanged);
        connect(tab, &MultiCefBrowser::backToBlank, this, &CefBrowserWidget::onPageBackToBlank);
        connect(tab, &MultiCefBrowser::showHelp, this, &CefBrowserWidget::showHelp);
        connect(tab, &MultiCefBrowser::searchUrl, this, &CefBrowserWidget::searchUrl);
        connect(this, &CefBrowserWidget::sBallAnimation, tab, &MultiCefBrowser::onBallAnimation);
        // A tab a page opened only to download a file has nothing to show once the download has started.
        const QPointer<MultiCefBrowser> opened(tab);
        connect(
            view, &CefViewWidget::sDownloadOnly, this,
            [this, opened] {
                const int index = opened ? m_tabs->getTabWidgetIndex(opened) : -1;
                if (index >= 0)
                    m_tabs->strip()->removeTab(index);
            },
            Qt::QueuedConnection);
    }
    CefBridge *bridge = CefBridge::instance();
    if (view)
        connect(view, &QCefView::popupRefused, this, &CefBrowserWidget::onPopupRefused);
    if (!view || !bridge)
        return;
    connect(view, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    connect(view, &CefViewWidget::sLoadProgress, bridge, &CefBridge::onLoadProgress);
    connect(view, &CefViewWidget::sLoadStarted, bridge, &CefBridge::onLoadStarted);
    connect(view, &CefViewWidget::sIconChanged, bridge, &CefBridge::onIconChanged);
    connect(view, &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
    connect(view, &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
    connect(view, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
    // The signal's arguments pass by reference, so the relay stays direct.
    connect(view, &CefViewWidget::sNewBrowser, bridge, &CefBridge::sNewBrowser);
}

void CefBrowserWidget::onPopupRefused()
{
    m_tabs->strip()->showNote(tr("Pop-up blocked"));
}

void CefBrowserWidget::onNewTab()
{
    m_firstTabMade = true;
    CefBridge *bridge = CefBridge::instance();
    openUrl(bridge ? bridge->pageUrl(kStartPage) : QString(), true);
}

void CefBrowserWidget::onTabWidgetIsEmpty()
{
    onNewTab();
}

void CefBrowserWidget::onCurrentWidgetChanged(int index)
{
    m_currentIndex = index;
    auto *tab = qobject_cast<MultiCefBrowser *>(m_tabs->getTabWidget(index));
    if (tab && tab->isBlank())
        tab->parseButton()->hide();
}

void CefBrowserWidget::onTabWdClosed(QWidget *widget)
{
    auto *tab = qobject_cast<MultiCefBrowser *>(widget);
    if (!tab)
        return;
    queueClosedTab(tab);
    if (!m_destroying)
        tab->stopAndBlank();
}

void CefBrowserWidget::queueClosedTab(QWidget *widget)
{
    m_pendingClose.append(widget);
    m_releaseTimer->start(releaseDelayMs);
}

void CefBrowserWidget::onCloseViewLater()
{
    CefBridge *bridge = CefBridge::instance();
    while (m_pendingClose.size() > 1) {
        const QPointer<QWidget> oldest = m_pendingClose.takeFirst();
        auto *tab = qobject_cast<MultiCefBrowser *>(oldest.data());
        if (!tab)
            continue;
        if (bridge)
            bridge->closePage(tab->pageId());
        tab->deleteLater();
    }
}

void CefBrowserWidget::onPageBackToBlank()
{
    onCurrentWidgetChanged(m_currentIndex);
    m_tabs->setTabTitle(m_currentIndex, QString());
    m_tabs->setTabIcon(m_currentIndex, QIcon());
}

void CefBrowserWidget::onTitleChanged(int, QString title)
{
    if (auto *tab = qobject_cast<MultiCefBrowser *>(sender()))
        m_tabs->setTabTitle(tab, title);
}

void CefBrowserWidget::onIconChanged(QIcon url)
{
    if (auto *tab = qobject_cast<MultiCefBrowser *>(sender()))
        m_tabs->setTabIcon(tab, url);
}

// A page's new tab never replaces one the user has; at the limit it is refused.
void CefBrowserWidget::onNewBrowser(QString, QString url, QString, CefWindowOpenDisposition, QRect &,
                                    QCefSetting &settings)
{
    if (m_tabs->count() >= maxTabs) {
        noteTabLimit();
        return;
    }
    addBrowserTab(url, &settings);
}

void CefBrowserWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first page a user opens also starts the browser: that pause goes into a turn of its own.
    m_startLater = true;
    ensureFirstTab();
    m_startLater = false;
}

void CefBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tabs->setGeometry(rect());
    m_newViewRect = rect();
    m_newViewRect.setTop(kNewViewTop);
}
