#pragma once

#include "app/languagenotify.h"
#include "browser/cefwindowopendisposition.h"
#include "data/libraryitem.h"
#include "services/ad.h"
#include "shell/downloadingbadge.h"
#include "shell/pagehistory.h"

#include <QButtonGroup>
#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BallWd;
class CefViewWidget;
class DataManage;
class HowToDownload10;
class HowToDownloadForSites10;
class NetworkError;
class OpenFrameWebview;
class QAbstractButton;
class QCefSetting;
class RemoteServerReplies;
class SettingDialog;
class WebPageMessages;

namespace Ui {
class MainMidWidget;
}

// The body of the main window: the navigation column on the left and the page area on the right, in which only
// the page of the current page id is visible. Every page switch of the program ends in onSwitchToPage, which
// also keeps the page history.
class MainMidWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // Page ids of the main area's pages and of the web pages that share their number space.
    enum PageType {
        HomePage = 1,
        SearchPage = 2,
        BrowsePage = 4,
        UserHomePage = 16,
        DownloadingPage = 128,
        ToPage = 256,
        DownloadedPage = 4096,
        ProductsPage = 8192,
        SearchAssociatePage = 0x10000,
        SearchHistoryPage = 0x20000,
    };

    explicit MainMidWidget(QWidget *parent = nullptr);
    ~MainMidWidget() override;

    // The main area's step of the quit sequence, after the download manager has stopped.
    void shutdown();
    // 1: page 2 shows the result pages rather than the empty search page.
    void setSearchPageKind(int kind);
    // The key of the home page's checked search source ("Videos", "Music", "Shorts"), which types a keyword search.
    QString currentSearchSource() const;
    void setupNavigation(bool first);
    void startAllDownloads();
    void pauseAllDownloads();
    void startPendingTasks();
    void onLanguageChanged() override;

    QList<int> pageHistory() const { return m_history.ids(); }
    // Null until the products page was first shown.
    CefViewWidget *productsView() const { return m_productsView; }
    // Null until a page first asked for page 256.
    CefViewWidget *toPageView() const { return m_toPageView; }
    // Null until the to-page view first failed to load.
    NetworkError *toPageError() const { return m_toPageError; }
    WebPageMessages *webPageMessages() const { return m_webPageMessages; }
    QString lastSearchKeyword() const { return m_lastSearchKeyword; }
    // The framed web pop-up opened last; null when there is none.
    QWidget *frameWindow() const { return m_frameWindow; }
    // The pages reset their state some time after the interface language changed, once they have taken it.
    static constexpr int kProResetDelayMs = 20000;
    void scheduleProReset();
    bool proResetPending() const { return m_proResetTimer.isActive(); }
    // Loads an address into the to-page view; the caller switches to page 256.
    void loadToPageUrl(const QString &url, int viewId);
    // A new search-and-download guide over the main window, freed when it closes.
    HowToDownload10 *openHowToDownload();
    HowToDownloadForSites10 *openSitesGuide();
    // A maker page in a framed window over the main window, freed when it closes; short addresses are ignored.
    void openFrame(const QString &url, bool backgroundTrans = false);
    // The advertisement of the navigation column; null until the advertisement service has one.
    AdItemPtr leftBarAd() const { return m_leftBarAd; }

signals:
    void hasPreQueue(bool has);
    void hasBackQueue(bool has);
    void sMidViewBallAnimation();
    void searchKeyword(QString keyword);
    void updateSearchKeyWord(QString keyword);
    void sSwitchToPage(int pageId, bool insertQueue = false);
    void searchTextUpdate(QString text);
    void changeLoginText(QString txt, int membertype);

public slots:
    void onGotoHome();
    void onGotoDownloading();
    void onGotoDownloaded();
    void onSwitchToHome();
    void onSwitchToDownloadView();
    void onToPage(int pageId);
    void onSwitchToPage(int pageId, bool insertQueue = false);
    void onSwitchBtnClicked();
    void onSitesBtnClicked();
    void onProductsBtnClicked();
    void onSwitchToSitePage();
    void onViewBrowserFirstPage();
    void onHelpBtnClicked();
    void onShowHowToDownload();
    void onOpenHelpCenter();
    void onDownloadingCountChanged(int count);
    void onAllTaskFinished();
    void onShowBallAnimation(QPoint point);
    void onSearchKeyword(const QString &keyword);
    void onWebJsNotify(const QString &key, const QJsonValue &value);
    // The rows read at start: unfinished ones to the queue page, present files to the library, the rest removed.
    void onAllLibraryData(const QVector<LibraryItemPtr> &vec);
    void onCheckInvalidFiles();
    // Runs the settings dialog on its General page; a second request while it is open only raises it.
    void onSettingPageShow();
    void toHelp();
    void onViewSourceLink(const QString &url, bool bNew);
    void onToWebLogin(const QString &url);
    // A registered web view asked for a window: a Browse tab while the main window is active, else a framed window.
    void onNewAppBrowser(QString sourceFrameId, QString url, QString name, CefWindowOpenDisposition targetDisposition,
                         QRect &rect, QCefSetting &settings);
    void onOpenFrameUrl(const QString &url);
    void onUserInfoUpdate(int type);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void proReset();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectPages();
    void connectServices();
    void checkEntryOf(int pageId);
    void showPageOf(int pageId);
    void showBrowseHelp();
    void createProductsView();
    void ensureToPageView();
    void registerPageView(CefViewWidget *view);
    void showToPageError();
    OpenFrameWebview *showFramedPage(const QString &url, bool plain, bool backgroundTrans);
    void layoutFrameWindow();
    void layoutAdWidget();
    QList<QWidget *> pages() const;

    Ui::MainMidWidget *m_ui;
    DataManage *m_dataManage;
    PageHistory m_history;
    QButtonGroup m_navigation;
    int m_downloadingCount = 0;
    int m_searchPageKind = 0;
    DownloadingBadge m_badge;
    BallWd *m_ball;
    RemoteServerReplies *m_remoteReplies;
    CefViewWidget *m_productsView = nullptr;
    CefViewWidget *m_toPageView = nullptr;
    NetworkError *m_toPageError = nullptr;
    WebPageMessages *m_webPageMessages;
    QPointer<QWidget> m_frameWindow;
    QPointer<SettingDialog> m_settingDialog;
    QString m_lastSearchKeyword;
    QTimer m_invalidFilesTimer;
    AdItemPtr m_leftBarAd;
    int m_memberType = 0;
    QTimer m_proResetTimer;
};
