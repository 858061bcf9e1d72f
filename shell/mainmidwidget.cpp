/*
 * Runs the main area: a navigation column beside a set of pages laid over one rectangle.
 * onSwitchToPage() is the path to another page: it checks the column entry, sets the visibility of
 * the pages from the page id and sends the back and forward state from the history. Clicks, the
 * embedded browser, Pages and the cookies manager reach it through small slots that mainly differ
 * in whether the visit enters the history. Geometry is set by hand in resizeEvent(), and
 * shutdown() stops the workers and closes the web views before the deferred deletion.
 */
#include "mainmidwidget.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/shellhelpers.h"
#include "browser/cef/qcefsetting.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "browser/cefviewwidget.h"
#include "browser/openframewebview.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "data/pages.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/howtodownload10.h"
#include "dialogs/howtodownloadforsites10.h"
#include "engine/datamanage.h"
#include "engine/playlistloadmananger.h"
#include "engine/search.h"
#include "remote/appurl.h"
#include "search/searchhome.h"
#include "services/user.h"
#include "settings/settingdialog.h"
#include "shell/erasewatermarkwd.h"
#include "shell/remoteserverreplies.h"
#include "shell/webpagemessages.h"
#include "ui_mainmidwidget.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/ballwd.h"
#include "widgets/menubutton.h"
#include "widgets/networkerror.h"
#include "widgets/mainwindowcard.h"

#include <QDebug>
#include <QJsonObject>
#include <QResizeEvent>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kLibraryRequestDelayMs = 500;
constexpr int kMissingRemovalDelayMs = 1000;
constexpr int kInvalidFilesPeriodMs = 60000;
constexpr int kDownloadingClickArea = 8;
constexpr int kDownloadedClickArea = 9;
constexpr int kSettingDialogRaise = 24;
constexpr int kHelpViewId = 19;
constexpr int kNewTabSwitchDelayMs = 500;
constexpr int kShortestFrameUrl = 10;
constexpr int kFrameAboveArea = 48;
constexpr int kFrameExtraHeight = 70;
constexpr int kFrameMinHeight = 720;
constexpr int kTabView = 0x8000;
const char kLeftBarKey[] = "LeftBar";

// One side of the advertisement: its own size, or what is left of the column after the offset.
int adExtent(int size, int column, int offset)
{
    // A size of 0 means fill: in a column 200 wide, an offset of 10 gives 190.
    return size ? size : column - offset;
}

struct NavigationEntry
{
    const char *title;
    const char *icon;
    const char *checkedIcon;
};

} // namespace

MainMidWidget::MainMidWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MainMidWidget)
    , m_dataManage(DataManage::instance())
    , m_badge(nullptr)
    , m_remoteReplies(new RemoteServerReplies(this))
{
    // Comes first because connectPages() connects to the bridge's instance and the first
    // onSwitchToPage() calls it, neither of them testing for null.
    CefBridge::createInstance();
    CefCookiesManage::instance(this)->visitAllCookies();
    m_ui->setupUi(this);
    m_ui->mid_search_home->setFactory([](QWidget *parent) { return new SearchHome(parent); });
    m_ui->mid_erase_watermark_page->setFactory([](QWidget *parent) { return new EraseWatermarkWd(parent); });
    m_webPageMessages = new WebPageMessages(this, m_ui->mid_siteswd);
    m_badge = DownloadingBadge(m_ui->mid_download_number);
    m_ball = new BallWd(this);
    m_ball->setTarget(m_ui->mid_downloadingbtn);
    m_ui->mid_prodsbtn->setVisible(AppUrl::instance()->showProductTab());
    m_ui->mid_eraserbtn->hide();
    setupNavigation(true);
    connectPages();
    connectServices();
    // Placed by layoutAdWidget, over the column, not by the column's layout.
    m_ui->verticalLayout->removeWidget(m_ui->mid_adwd);
    m_ui->mid_adwd->hide();
    onSwitchToPage(HomePage, false);
    // With this as the context, the call is dropped if the main area is gone within the 500 ms. It
    // also runs after connectServices(), so sAllLibraryData already has its receiver.
    QTimer::singleShot(kLibraryRequestDelayMs, this, [this] {
        User::instance()->prepare();
        m_dataManage->requestAllLibrary();
    });
    // ensureToPageView() and showToPageError() add their widgets to this layout without testing
    // for it, so it has to exist before the first ToPage visit.
    auto *toPageLayout = new QVBoxLayout(m_ui->mid_topage_wd);
    toPageLayout->setContentsMargins(0, 0, 0, 0);
}

MainMidWidget::~MainMidWidget()
{
    // An open sites guide goes with this widget's children: its end must not show the tip of a widget gone.
    const auto guides = findChildren<HowToDownloadForSites10 *>(QString(), Qt::FindDirectChildrenOnly);
    for (HowToDownloadForSites10 *guide : guides)
        guide->disconnect(this);
    PlaylistLoadMananger::instance()->deleteAll();
    delete m_ui;
}

void MainMidWidget::connectPages()
{
    const QList<QAbstractButton *> entries { m_ui->mid_homebtn, m_ui->mid_searchbtn, m_ui->mid_downloadingbtn,
                                             m_ui->mid_downloadedbtn, m_ui->mid_eraserbtn };
    // These entries share a slot that tells them apart by sender(); Browse and Products have slots
    // of their own.
    for (QAbstractButton *entry : entries)
        connect(entry, &QAbstractButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(m_ui->mid_sitesbtn, &QAbstractButton::clicked, this, &MainMidWidget::onSitesBtnClicked);
    connect(m_ui->mid_prodsbtn, &QAbstractButton::clicked, this, &MainMidWidget::onProductsBtnClicked);
    connect(m_ui->mid_downloadingwd, &DownloadingWd::sDownloadingCountChanged, this,
            &MainMidWidget::onDownloadingCountChanged);
    connect(m_ui->mid_home_page, &MusicHomePage::searchKeywordOrUrl, this, &MainMidWidget::searchKeyword);
    connect(m_ui->mid_home_page, &MusicHomePage::sHomeHowToDownload, this, &MainMidWidget::onShowHowToDownload);
    connect(m_ui->mid_home_page, &MusicHomePage::updateSearchKeyWord, this, &MainMidWidget::updateSearchKeyWord);
    CefBrowserWidget *browser = m_ui->mid_siteswd;
    connect(browser, &CefBrowserWidget::switchToHome, this, &MainMidWidget::onSwitchToHome);
    connect(browser, &CefBrowserWidget::switchToDownloadView, this, &MainMidWidget::onSwitchToDownloadView);
    connect(this, &MainMidWidget::sMidViewBallAnimation, browser, &CefBrowserWidget::sBallAnimation);
    connect(browser, &CefBrowserWidget::showHelp, this, &MainMidWidget::onHelpBtnClicked);
    connect(browser, &CefBrowserWidget::switchToSitePage, this, &MainMidWidget::onSwitchToSitePage);
    connect(this, &MainMidWidget::sSwitchToPage, this, &MainMidWidget::onSwitchToPage);
    connect(CefBridge::instance(), &CefBridge::webJsNotify, this, &MainMidWidget::onWebJsNotify);
    connect(m_remoteReplies, &RemoteServerReplies::sStartPendingTasks, this, &MainMidWidget::startPendingTasks);
    // The request's rectangle and settings are references into the asking view: it must be answered at once.
    connect(CefBridge::instance(), &CefBridge::sNewAppBrowser, this, &MainMidWidget::onNewAppBrowser,
            Qt::DirectConnection);
    connect(m_ui->mid_adpic, &StdLabel::sClicked, this, &MainMidWidget::onAdPicClicked);
    m_proResetTimer.setSingleShot(true);
    m_proResetTimer.setInterval(kProResetDelayMs);
    connect(&m_proResetTimer, &QTimer::timeout, this, &MainMidWidget::proReset);
}

void MainMidWidget::connectServices()
{
    connect(m_dataManage, &DataManage::sAllTaskComplete, this, &MainMidWidget::onAllTaskFinished);
    connect(m_dataManage, &DataManage::sAllLibraryData, this, &MainMidWidget::onAllLibraryData);
    connect(&m_invalidFilesTimer, &QTimer::timeout, this, &MainMidWidget::onCheckInvalidFiles);
    m_invalidFilesTimer.start(kInvalidFilesPeriodMs);
    connect(m_dataManage, &DataManage::sShowBallAnimation, this, &MainMidWidget::onShowBallAnimation);
    Pages *pages = Pages::instance();
    connect(pages, &Pages::sBrowseFirstPage, this, &MainMidWidget::onViewBrowserFirstPage);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainMidWidget::updateSearchKeyWord);
    connect(pages, &Pages::sGotoHome, this, &MainMidWidget::onGotoHome);
    connect(pages, &Pages::sGotoDownloaded, this, &MainMidWidget::onGotoDownloaded);
    connect(pages, &Pages::sShowSettingPage, this, &MainMidWidget::onSettingPageShow);
    connect(m_dataManage, &DataManage::sShowSettingPage, this, &MainMidWidget::onSettingPageShow);
    CefCookiesManage *cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toPage, this, &MainMidWidget::onToPage);
    connect(cookies, &CefCookiesManage::toDownloadingWindow, this, &MainMidWidget::onGotoDownloading);
    connect(cookies, &CefCookiesManage::toWebLogin, this, &MainMidWidget::onToWebLogin);
    connect(pages, &Pages::sGotoHelp, this, &MainMidWidget::toHelp);
    connect(pages, &Pages::sBrowseUrl, this, &MainMidWidget::onViewSourceLink);
    connect(pages, &Pages::sOpenFrameUrl, this, &MainMidWidget::onOpenFrameUrl);
    connect(m_dataManage, &DataManage::sViewSourceLink, this, &MainMidWidget::onViewSourceLink);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainMidWidget::onUserInfoUpdate);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &MainMidWidget::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &MainMidWidget::onAdInfoUpdate);
}

void MainMidWidget::setupNavigation(bool first)
{
    // Kept untranslated: QT_TR_NOOP only marks the titles for the translation tools, and tr()
    // below looks them up on each call, so one static table serves every language.
    static const NavigationEntry entries[] = {
        { QT_TR_NOOP("Home"), "home_menu/home@2x.png", "home_menu/home_active@2x.png" },
        { QT_TR_NOOP("Browse"), "home_menu/Sites@2x.png", "home_menu/Sites_active@2x.png" },
        { QT_TR_NOOP("Search"), "home_menu/Search@2x.png", "home_menu/Search_active@2x.png" },
        { QT_TR_NOOP("Products"), "home_menu/Products.png", "home_menu/Products_active.png" },
        { QT_TR_NOOP("Downloading"), "home_menu/Downloading@2x.png", "home_menu/Downloading_active@2x.png" },
        { QT_TR_NOOP("Erase Watermark"), "home_menu/Downloading@2x.png", "home_menu/Downloading_active@2x.png" },
        { QT_TR_NOOP("Downloaded"), "home_menu/Downloaded@2x.png", "home_menu/Downloaded_active@2x.png" },
    };
    // Must keep the order of entries, since titles and icons are matched by index. A new entry
    // goes to the same position in both lists, or the buttons after it get their neighbour's
    // title.
    const QList<MenuButton *> buttons { m_ui->mid_homebtn,      m_ui->mid_sitesbtn,       m_ui->mid_searchbtn,
                                        m_ui->mid_prodsbtn,     m_ui->mid_downloadingbtn, m_ui->mid_eraserbtn,
                                        m_ui->mid_downloadedbtn };
    // Done once. onLanguageChanged() calls again with first false, which renews titles and icons
    // but neither adds the buttons to the group again nor moves the check mark back to Home.
    if (first) {
        for (MenuButton *button : { m_ui->mid_homebtn, m_ui->mid_sitesbtn, m_ui->mid_searchbtn, m_ui->mid_prodsbtn,
                                    m_ui->mid_eraserbtn, m_ui->mid_downloadingbtn, m_ui->mid_downloadedbtn })
            m_navigation.addButton(button);
        m_ui->mid_downloadingbtn->setNumberGeometry(QRect(139, 10, 24, 13));
        m_ui->mid_download_number->hide();
    }
    const QString images = QStringLiteral(":/image/");
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setTitle(tr(entries[i].title));
        buttons[i]->setIcons(QPixmap(images + QLatin1String(entries[i].icon)),
                             QPixmap(images + QLatin1String(entries[i].checkedIcon)));
    }
    m_ui->ai_label->setPixmap(QPixmap(QStringLiteral(":/image/home_menu/ai.png")));
    if (first)
        m_ui->mid_homebtn->setChecked(true);
}

// Page switching

void MainMidWidget::onSwitchToPage(int pageId, bool insertQueue)
{
    AutoCloseFloatTip::closeBrowseTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    if (pageId != UserHomePage && pageId != SearchAssociatePage && pageId != SearchHistoryPage)
        CefBridge::instance()->showCurrentPageHistory(pageId, false);
    // This id closes the tips and does nothing more: the visible page, the checked entry and the
    // history stay as they were.
    if (pageId == UserHomePage)
        return;
    checkEntryOf(pageId);
    // Going through a variant accepts both the number 1 and the text "1"; a missing key gives 0,
    // and no event is sent.
    if ((pageId & DownloadedPage)
        && AppUrl::instance()->downloadedAnchorTarget().value(QLatin1String("open")).toVariant().toInt() != 0)
        GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_downloaded_anchor"));
    showPageOf(pageId);
    if (pageId & BrowsePage)
        showBrowseHelp();
    if (insertQueue)
        m_history.insert(pageId);
    // Looked up after the insertion, so a new visit is found too. At index 1 of 3 pages both
    // signals carry true; at index 2 there is nothing to go forward to. A page that is not in the
    // history leaves both buttons as they are.
    const int index = m_history.indexOf(pageId);
    if (index < 0)
        return;
    emit hasPreQueue(index > 0);
    emit hasBackQueue(index < m_history.size() - 1);
}

// The sites guide at once on the first Browse: it holds up nothing, a click beside it goes through. The tip on
// the help button comes once the browser has started over frames of its own, and not while the user is elsewhere.
void MainMidWidget::showBrowseHelp()
{
    // isVisibleTo() asks whether Browse is the page shown inside the main area, and stays true
    // while the main window itself is hidden.
    if (!m_ui->mid_siteswd->isVisibleTo(this))
        return;
    // The tip points at the help button the guide folds into; shown over the guide it would cover its title.
    const auto showTip = [this] {
        m_ui->mid_siteswd->whenStarted(this, [this] {
            if (m_ui->mid_siteswd->isVisibleTo(this))
                AutoCloseFloatTip::showBrowseTip(mapToGlobal(QPoint(width() - 8, 0)));
        });
    };
    Config *config = Config::instance();
    if (!config->showSitesDownloadTip()) {
        // A guide still open (Browse asked for again meanwhile) shows the tip as it goes.
        if (!findChild<HowToDownloadForSites10 *>(QString(), Qt::FindDirectChildrenOnly))
            showTip();
        return;
    }
    // Cleared before the guide opens, so that asking for Browse again takes the branch above and
    // finds the open guide instead of making a second one. The tip hangs on destroyed because that
    // signal comes however the guide ends; the destructor of the main area cuts this connection.
    config->setShowSitesDownloadTip(false);
    connect(openSitesGuide(), &QObject::destroyed, this, showTip);
}

void MainMidWidget::checkEntryOf(int pageId)
{
    // Stays null for an id that matches no branch, and the entry checked before then keeps its
    // mark. ToPage has no entry of its own and counts as Search.
    QAbstractButton *entry = nullptr;
    if (pageId & HomePage)
        entry = m_ui->mid_homebtn;
    else if (pageId & (SearchPage | ToPage))
        entry = m_ui->mid_searchbtn;
    else if (pageId & BrowsePage)
        entry = m_ui->mid_sitesbtn;
    else if (pageId == ProductsPage)
        entry = m_ui->mid_prodsbtn;
    else if (pageId & DownloadingPage)
        entry = m_ui->mid_downloadingbtn;
    else if (pageId & DownloadedPage)
        entry = m_ui->mid_downloadedbtn;
    if (entry)
        entry->setChecked(true);
}

void MainMidWidget::showPageOf(int pageId)
{
    // The view is made on the first visit, before its container is shown. The null test also keeps
    // createProductsView() from putting a second layout on that container.
    if (pageId == ProductsPage && !m_productsView)
        createProductsView();
    const bool searchShown = pageId & SearchPage;
    m_ui->mid_downloadingwd->setVisible(pageId & DownloadingPage);
    m_ui->main_downloadedwd->setVisible(pageId & DownloadedPage);
    m_ui->mid_siteswd->setVisible(pageId & BrowsePage);
    m_ui->mid_topage_wd->setVisible(pageId & ToPage);
    m_ui->mid_products_page_wd->setVisible(pageId == ProductsPage);
    m_ui->mid_erase_watermark_page->hide();
    // Two widgets stand behind the SearchPage bit, and m_searchPageKind picks one: 0 the search
    // home, 1 the search page. With another value both stay hidden.
    m_ui->mid_search_home->setVisible(searchShown && m_searchPageKind == 0);
    m_ui->mid_search_page->setVisible(searchShown && m_searchPageKind == 1);
    m_ui->mid_home_page->setVisible(pageId & HomePage);
}

void MainMidWidget::setSearchPageKind(int kind)
{
    // Changes nothing on screen by itself: showPageOf() reads the value at the next page switch.
    m_searchPageKind = kind;
}

QString MainMidWidget::currentSearchSource() const
{
    return m_ui->mid_home_page->currentSearchSource();
}

// The three onGoto slots leave the visit out of the history, while the onSwitchTo slots for the
// browser's requests below enter it.
void MainMidWidget::onGotoHome()
{
    onSwitchToPage(HomePage, false);
}

void MainMidWidget::onGotoDownloading()
{
    onSwitchToPage(DownloadingPage, false);
}

void MainMidWidget::onGotoDownloaded()
{
    onSwitchToPage(DownloadedPage, false);
}

void MainMidWidget::onSwitchToHome()
{
    onSwitchToPage(HomePage, true);
}

void MainMidWidget::onSwitchToDownloadView()
{
    onSwitchToPage(DownloadingPage, true);
}

void MainMidWidget::onSwitchToSitePage()
{
    onSwitchToPage(BrowsePage, true);
}

void MainMidWidget::onViewBrowserFirstPage()
{
    onSwitchToPage(BrowsePage, true);
}

void MainMidWidget::onToPage(int pageId)
{
    onSwitchToPage(pageId, false);
}

// Must run once, since a widget takes a single layout; showPageOf() sees to that by testing
// m_productsView.
void MainMidWidget::createProductsView()
{
    CefBridge *bridge = CefBridge::instance();
    m_productsView = WebViewFactory::create(bridge->pageUrl(ProductsPage), ProductsPage, m_ui->mid_products_page_wd);
    auto *layout = new QVBoxLayout(m_ui->mid_products_page_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_productsView);
    registerPageView(m_productsView);
}

// The maker's pages of the main area talk to the program through the bridge, which checks where they come from.
void MainMidWidget::registerPageView(CefViewWidget *view)
{
    CefBridge *bridge = CefBridge::instance();
    view->setPageId(bridge->nextPageId(false));
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    bridge->registerViewEx(view);
}

void MainMidWidget::ensureToPageView()
{
    if (m_toPageView)
        return;
    // Starts on about:blank so that the view is registered with the bridge and its loadError is
    // connected before loadToPageUrl() sends it to a real address.
    m_toPageView = WebViewFactory::create(QStringLiteral("about:blank"), ToPage, m_ui->mid_topage_wd);
    m_ui->mid_topage_wd->layout()->addWidget(m_toPageView);
    registerPageView(m_toPageView);
    connect(m_toPageView, &QCefView::loadError, this, &MainMidWidget::showToPageError);
}

// A maker page that cannot be reached (services down, no network) gives way to Retry instead of a blank page.
void MainMidWidget::showToPageError()
{
    // The error widget is made at the first failure and then kept. It shares the container's
    // layout with the view, and one of the two is hidden at a time, so the other gets the whole
    // area. A retry that fails comes back here through loadError.
    if (!m_toPageError) {
        m_toPageError = new NetworkError(m_ui->mid_topage_wd);
        m_ui->mid_topage_wd->layout()->addWidget(m_toPageError);
        connect(m_toPageError, &NetworkError::sRetry, this, [this] {
            m_toPageError->hide();
            m_toPageView->show();
            m_toPageView->browserReload();
        });
    }
    m_toPageView->hide();
    m_toPageError->show();
    m_toPageError->hideLoading();
}

void MainMidWidget::loadToPageUrl(const QString &url, int viewId)
{
    ensureToPageView();
    // An error left from an earlier address would otherwise keep covering for the view, which
    // showToPageError() has hidden. The test is relative to the container because the container
    // itself may be hidden.
    if (m_toPageError && m_toPageError->isVisibleTo(m_ui->mid_topage_wd)) {
        m_toPageError->hide();
        m_toPageView->show();
    }
    m_toPageView->setViewId(viewId);
    m_toPageView->navigateToUrl(url);
}

void MainMidWidget::scheduleProReset()
{
    // Starting a running timer begins its interval anew, so several requests in quick succession
    // end in one proReset(), after the last of them.
    m_proResetTimer.start();
}

// Runs the same script in the Home, Search and tab views by page, and then in the bridge's home
// content view, which is addressed by view instead.
void MainMidWidget::proReset()
{
    const QString script = QStringLiteral("window.proReset()");
    CefBridge *bridge = CefBridge::instance();
    for (int page : { int(HomePage), int(SearchPage), kTabView })
        bridge->runJs(page, script, false);
    bridge->runJsEx(-1, CefBridge::homeContentView, script);
}

// The page is switched before the script runs, and the keyword is remembered as it came, still
// encoded. The page gets the decoded text: foo%20bar arrives as foo bar.
void MainMidWidget::onSearchKeyword(const QString &keyword)
{
    m_lastSearchKeyword = keyword;
    onSwitchToPage(SearchPage, true);
    const QString text = QUrl::fromEncoded(keyword.toUtf8(), QUrl::TolerantMode).toString();
    // The %1 has no quotes around it, so jsStringLiteral() has to supply them along with the
    // escaping; a plain string put here would break the script.
    CefBridge::instance()->runJs(SearchPage,
                                 QStringLiteral("window.searchResult(%1);").arg(CefBridge::jsStringLiteral(text)));
}

void MainMidWidget::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    m_webPageMessages->onWebJsNotify(key, value);
}

// Navigation column

void MainMidWidget::onSwitchBtnClicked()
{
    // Works only as a slot: in a direct call sender() is null, no branch matches and nothing
    // happens.
    QObject *entry = sender();
    if (entry == m_ui->mid_homebtn) {
        onSwitchToPage(HomePage, true);
    } else if (entry == m_ui->mid_searchbtn) {
        onSwitchToPage(SearchPage, true);
    } else if (entry == m_ui->mid_prodsbtn) {
        onSwitchToPage(ProductsPage, true);
    } else if (entry == m_ui->mid_downloadingbtn) {
        CefBridge::instance()->sendGtagClientEvent(kDownloadingClickArea, QString());
        onSwitchToPage(DownloadingPage, true);
    } else if (entry == m_ui->mid_downloadedbtn) {
        CefBridge::instance()->sendGtagClientEvent(kDownloadedClickArea, QString());
        onSwitchToPage(DownloadedPage, true);
    }
}

void MainMidWidget::onSitesBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("browse_view"));
    onSwitchToPage(BrowsePage, true);
}

void MainMidWidget::onProductsBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("product_view"));
    onSwitchToPage(ProductsPage, true);
}

void MainMidWidget::onHelpBtnClicked()
{
    openSitesGuide();
}

// Opens a new guide on each call and returns it so that showBrowseHelp() can wait for its end. The
// caller must not keep the pointer beyond that.
HowToDownloadForSites10 *MainMidWidget::openSitesGuide()
{
    // The guide frees itself however it ends.
    auto *dialog = new HowToDownloadForSites10(this);
    dialog->setStep1Text(tr("Go to the website that interests you."));
    // The edition name picks the wording of step 2 by exact match, case included; other names get
    // the last one. The sentences are written out in full because the translation tools collect
    // literal texts from tr().
    const QString edition = AppInfo::instance()->appName();
    if (edition == QLatin1String("Reelpath") || edition == QLatin1String("Tessarine"))
        dialog->setStep2Text(tr("Play the video or music you want to download."));
    else if (edition == QLatin1String("Larkwen") || edition == QLatin1String("Ospreyal"))
        dialog->setStep2Text(tr("Play the video you want to download."));
    else
        dialog->setStep2Text(tr("Play the music or video you want to download."));
    dialog->setStep3Text(tr("Click Download and select the quality."));
    // In screen coordinates and taken once, at opening, from where the help button is at that
    // moment.
    dialog->setAnchorRect(m_ui->mid_siteswd->helpButtonGlobalRect());
    dialog->show();
    return dialog;
}

void MainMidWidget::onShowHowToDownload()
{
    openHowToDownload();
}

HowToDownload10 *MainMidWidget::openHowToDownload()
{
    auto *guide = new HowToDownload10(this);
    // Closing the guide deletes it, so the returned pointer is good only until then.
    guide->setAttribute(Qt::WA_DeleteOnClose);
    connect(guide, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    guide->show();
    return guide;
}

void MainMidWidget::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void MainMidWidget::toHelp()
{
    AppUrl *urls = AppUrl::instance();
    // There are three outcomes: the program's own help in the ToPage view, or the OEM address
    // given either to openUrlInBrowser() or to Pages. The own help is not entered in the history.
    if (!urls->useOemSitePage()) {
        onSwitchToPage(ToPage, false);
        loadToPageUrl(CefBridge::instance()->pageUrl(kHelpViewId), kHelpViewId);
        return;
    }
    const QString url = urls->oemHelpCenterPage();
    if (urls->useSysBrowseOemSitePage())
        openUrlInBrowser(url);
    else
        Pages::instance()->browseUrl(url, false);
}

// Browser hand-offs and framed windows

void MainMidWidget::onViewSourceLink(const QString &url, bool bNew)
{
    m_ui->mid_siteswd->openUrl(url, bNew);
    onSwitchToPage(BrowsePage, true);
}

void MainMidWidget::onToWebLogin(const QString &url)
{
    // Unlike a source link, a login page is left out of the history, and openUrl() gets true
    // regardless of the sender.
    onSwitchToPage(BrowsePage, false);
    m_ui->mid_siteswd->openUrl(url, true);
}

// Answers a page's request for a new window. With the main window active it becomes a tab in
// Browse, otherwise a framed window centred over the main one. That frame is not stored in
// m_frameWindow, so later resizing leaves it where it is.
void MainMidWidget::onNewAppBrowser(QString, QString url, QString, CefWindowOpenDisposition, QRect &,
                                    QCefSetting &settings)
{
    if (window()->isActiveWindow()) {
        qDebug() << "top win";
        // Only the page switch waits. The tab is added at once because settings refers to data of
        // the asking view and must not be used after this call, which is also why the lambda does
        // not capture it.
        QTimer::singleShot(kNewTabSwitchDelayMs, this, [this] { emit sSwitchToPage(BrowsePage, true); });
        m_ui->mid_siteswd->addBrowserTab(url, &settings);
        return;
    }
    OpenFrameWebview *frame = showFramedPage(url, true, false);
    // Subtracting the frame's own centre gives its top left corner: around a centre of (960, 540),
    // a frame of 800 x 600 has its centre at (399, 299) and moves to (561, 241).
    frame->move(window()->geometry().center() - frame->rect().center());
}

void MainMidWidget::onOpenFrameUrl(const QString &url)
{
    openFrame(url, false);
}

void MainMidWidget::openFrame(const QString &url, bool backgroundTrans)
{
    if (url.size() < kShortestFrameUrl)
        return;
    // A frame opened later takes this place, and from then on resizing moves the new one alone.
    m_frameWindow = showFramedPage(url, false, backgroundTrans);
    layoutFrameWindow();
}

OpenFrameWebview *MainMidWidget::showFramedPage(const QString &url, bool plain, bool backgroundTrans)
{
    auto *frame = new OpenFrameWebview(this, plain);
    frame->loadUrl(url, backgroundTrans);
    // A window of its own rather than a child clipped to the main area; modal without a nested event loop, so a
    // quit while it is open never returns into a main area that is gone.
    frame->setParent(nullptr);
    // Flags and modality come before show(): setWindowFlags() hides a visible window, and a
    // modality set on a visible one takes effect only after it is hidden and shown again.
    frame->setWindowFlags(Qt::WindowMinimizeButtonHint);
    makeCardWindow(frame);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowModality(Qt::ApplicationModal);
    frame->show();
    return frame;
}

// Called on opening and from each resizeEvent(), so it must cope with there being no frame.
void MainMidWidget::layoutFrameWindow()
{
    if (!m_frameWindow)
        return;
    // showFramedPage() takes the parent away, so its frames go on to the screen coordinates below;
    // a frame that has a parent fills it instead.
    if (QWidget *parent = m_frameWindow->parentWidget()) {
        m_frameWindow->setGeometry(parent->rect());
        return;
    }
    // The frame has the left edge and width of the main area but starts 48 above the widget that
    // holds it. The height is at least 720: an area 600 high gives 720, one of 700 gives 770.
    const QWidget *above = parentWidget() ? parentWidget() : this;
    const int top = above->mapToGlobal(QPoint(0, 0)).y() - kFrameAboveArea;
    m_frameWindow->setGeometry(mapToGlobal(QPoint(0, 0)).x(), top, width(),
                               qMax(height() + kFrameExtraHeight, kFrameMinHeight));
}

// Login line and advertisement

void MainMidWidget::onUserInfoUpdate(int)
{
    m_ui->mid_adwd->show();
    User *user = User::instance();
    emit changeLoginText(user->isLoggedIn() ? user->fullName() : tr("Login"), m_memberType);
}

void MainMidWidget::onAdInfoUpdate()
{
    const AdItemPtr item = Ad::instance()->adItem(QLatin1String(kLeftBarKey));
    // Without a new item the advertisement shown so far stays.
    if (!item)
        return;
    m_leftBarAd = item;
    layoutAdWidget();
}

// Places the advertisement in the column and shows it. It is called for new advertisement data and
// on each resize, because the offsets may count from the right or bottom edge.
void MainMidWidget::layoutAdWidget()
{
    if (!m_leftBarAd)
        return;
    const AdItem &ad = *m_leftBarAd;
    const QSize column = m_ui->mid_leftwd->size();
    const int w = adExtent(ad.width, column.width(), ad.x);
    const int h = adExtent(ad.height, column.height(), ad.y);
    QRect area(QPoint(), QSize(w, h));
    // The direction names the corner that x and y count from: 0 top left, 1 bottom left, 2 top
    // right, 3 bottom right. In a column 600 high, an advertisement 90 high with y 20 and
    // direction 1 gets its top at 600 - 20 - 90 = 490. An unknown direction keeps the present
    // place and size.
    switch (ad.direction) {
    case 0:
        area.moveTopLeft(QPoint(ad.x, ad.y));
        break;
    case 1:
        area.moveTopLeft(QPoint(ad.x, column.height() - ad.y - h));
        break;
    case 2:
        area.moveTopLeft(QPoint(column.width() - ad.x - w, ad.y));
        break;
    case 3:
        area.moveTopLeft(QPoint(column.width() - ad.x - w, column.height() - ad.y - h));
        break;
    default:
        area = m_ui->mid_adwd->geometry();
        break;
    }
    m_ui->mid_adwd->setGeometry(area);
    m_ui->mid_adpic->setPixmap(QPixmap(ad.picturePath));
    m_ui->mid_adwd->raise();
    m_ui->mid_adwd->show();
}

void MainMidWidget::onAdPicClicked()
{
    if (m_leftBarAd)
        Ad::openItem(*m_leftBarAd);
}

// Also the way to refresh the badge: resizeEvent() and onLanguageChanged() call it with the stored
// count. onCheckInvalidFiles() reads that count to see whether downloads are running.
void MainMidWidget::onDownloadingCountChanged(int count)
{
    m_downloadingCount = count;
    m_badge.show(count, HiveTranslatorManage::instance()->language());
}

void MainMidWidget::onAllLibraryData(const QVector<LibraryItemPtr> &vec)
{
    QVector<LibraryItemPtr> unfinished;
    for (const LibraryItemPtr &item : vec) {
        if (item->isDownloading())
            unfinished << item;
    }
    // The Downloading page is filled at once, without waiting for the file checks below.
    m_ui->mid_downloadingwd->loadAllDbLibraryItemVec(unfinished);
    // A stat per file can take long on a slow or network disk: the split runs on a pool thread.
    QPointer<MainMidWidget> self(this);
    // The list is captured by value, because the reference ends with this call while the pool
    // thread is still reading.
    QThreadPool::globalInstance()->start([self, vec] {
        QVector<LibraryItemPtr> present;
        QVector<LibraryItemPtr> missing;
        for (const LibraryItemPtr &item : vec)
            (item->fileExists() ? present : missing) << item;
        // The result goes through DataManage and not through the widget, which may be destroyed
        // while the pool thread works. self is therefore tested inside the queued call and not on
        // the pool thread.
        QMetaObject::invokeMethod(
            DataManage::instance(),
            [self, present, missing] {
                if (!self)
                    return;
                self->m_ui->main_downloadedwd->onAllLibraryData(present);
                // The missing items are handed over one second after the present ones are listed.
                // With self as the context, the call is dropped if the main area goes in between.
                QTimer::singleShot(kMissingRemovalDelayMs, self, [missing] {
                    DataManage::instance()->onLibraryData_GetDownloadedCallback(missing);
                });
            },
            Qt::QueuedConnection);
    });
}

void MainMidWidget::onCheckInvalidFiles()
{
    // Files of a download in progress come and go; the check waits for a quiet queue.
    if (m_downloadingCount == 0)
        m_ui->main_downloadedwd->removeInvalidItems();
}

void MainMidWidget::onAllTaskFinished()
{
    if (!Config::instance()->showNotificationWhenDownloaded())
        return;
    // Has no parent, so it is a window of its own and deletes itself on closing.
    auto *tips = new DownloadCompleteTips(nullptr);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    // The notice outlives the main area; the connection ends with it.
    connect(tips, &DownloadCompleteTips::sOpenLibrary, this, [this] {
        // The main area's window is the main window.
        QWidget *mainWindow = window();
        // show() alone leaves a minimized window minimized, and showNormal() is not called for
        // others, so a maximized window keeps its size. The show() after it brings back a hidden
        // window.
        if (mainWindow->isMinimized())
            mainWindow->showNormal();
        mainWindow->show();
        onSwitchToPage(DownloadedPage, true);
    });
    tips->show();
}

void MainMidWidget::onShowBallAnimation(QPoint point)
{
    // A point is null at (0, 0), which thus stands for no starting point; (0, 5) already goes to
    // animationV2().
    if (point.isNull())
        m_ball->animation();
    else
        m_ball->animationV2(point);
}

void MainMidWidget::startAllDownloads()
{
    m_ui->mid_downloadingwd->onStartall();
}

void MainMidWidget::pauseAllDownloads()
{
    m_ui->mid_downloadingwd->onPauseAll();
}

void MainMidWidget::startPendingTasks()
{
    m_ui->mid_downloadingwd->startPendingTasks();
}

// Layout, language and quitting

void MainMidWidget::resizeEvent(QResizeEvent *event)
{
    layoutFrameWindow();
    onDownloadingCountChanged(m_downloadingCount);
    const QRect area = rect();
    QRect column = m_ui->mid_leftwd->geometry();
    column.setBottom(area.bottom());
    m_ui->mid_leftwd->setGeometry(column);
    QRect pageArea = m_ui->mid_rightwd->geometry();
    pageArea.setBottom(area.bottom());
    // Leaves one pixel free at the right: with an area 1000 wide and a column covering 0 to 199,
    // the pages get 200 to 998, a width of 799.
    pageArea.setRight(area.right() - 1);
    pageArea.setLeft(column.right() + 1);
    m_ui->mid_rightwd->setGeometry(pageArea);
    // Hidden pages are sized as well, so a page switch has to change nothing but visibility. The
    // position is relative to the parent, hence 0, 0.
    for (QWidget *page : pages())
        page->setGeometry(0, 0, pageArea.width(), pageArea.height());
    layoutAdWidget();
    QWidget::resizeEvent(event);
}

// A page missing here is not resized with the window. A new page has to be added both here and in
// showPageOf(), which hides the pages that are not asked for.
QList<QWidget *> MainMidWidget::pages() const
{
    return { m_ui->mid_topage_wd,     m_ui->mid_siteswd,       m_ui->mid_products_page_wd,
             m_ui->mid_search_home,   m_ui->mid_search_page,   m_ui->mid_home_page,
             m_ui->mid_downloadingwd, m_ui->main_downloadedwd, m_ui->mid_erase_watermark_page };
}

void MainMidWidget::onLanguageChanged()
{
    // Comes before setupNavigation(), as it puts the form's own texts back. The badge follows last
    // because its style depends on the language.
    m_ui->retranslateUi(this);
    setupNavigation(false);
    onDownloadingCountChanged(m_downloadingCount);
}

// Ends the main area in steps: the search and notification workers stop before the views are
// closed, and the widget goes last. deleteLater() waits for the event loop, so code of this widget
// still on the call stack can return first.
void MainMidWidget::shutdown()
{
    Search::instance()->stopWorker();
    m_ui->mid_siteswd->closeParsePanel();
    CefBridge *bridge = CefBridge::instance();
    bridge->stopNotifyWorker();
    bridge->closeAllViews();
    deleteLater();
}

void MainMidWidget::onSettingPageShow()
{
    // Reached while the dialog is open, because exec() runs an event loop in which the same
    // signals still arrive. The open dialog is brought forward instead of starting a second one.
    if (m_settingDialog) {
        m_settingDialog->raise();
        m_settingDialog->activateWindow();
        return;
    }
    // Held locally as well: the main area may be gone when the modal run returns.
    QPointer<SettingDialog> dialog = new SettingDialog(this);
    m_settingDialog = dialog;
    // Centred over the main area and then raised by 24: in an area of 1000 x 700, a dialog of 600
    // x 400 goes to (200, 126), before the change to screen coordinates.
    const QPoint corner(width() / 2 - dialog->width() / 2, height() / 2 - dialog->height() / 2 - kSettingDialogRaise);
    dialog->move(mapToGlobal(corner));
    dialog->showGeneralPage();
    dialog->exec();
    // The dialog is a child of the main area and may have gone with it during exec(); the pointer
    // is then null, and deleting null does nothing. No member may be touched from here on.
    delete dialog;
}
