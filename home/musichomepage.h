#pragma once

#include "app/askturns.h"
#include "app/languagenotify.h"
#include "services/ad.h"
#include "widgets/networkerror.h"

#include <QFrame>
#include <QList>
#include <QSizeF>
#include <QString>

class CefViewWidget;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QNetworkAccessManager;
class QPushButton;
class QUrl;
class SearchMusicHistoryList;
class StdLabel;

namespace Ui {
class MusicHomePage;
}

// The home page: one scrolling column with the how-to link, the search-source buttons, the search box with its
// suggestions and history, the advertisement slots and the maker's home content, grown to the height that content
// reports so the whole page scrolls as one. It runs no search itself: it hands the text to the main area.
class MusicHomePage : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    // The fallback height of a home content that never reports its own.
    static constexpr int kDefaultContentHeight = 4700;
    static constexpr int kContentSizeFallbackMs = 8000;
    static constexpr int kScrollStep = 25;

    explicit MusicHomePage(QWidget *parent = nullptr);
    ~MusicHomePage() override;

    // The "key" of the checked source button; empty when none is checked.
    QString currentSearchSource() const;
    void buildSourceButtons(int siteType);
    void loadHomeBanners();

    void onLanguageChanged() override;

signals:
    void searchKeywordOrUrl(QString keywordOrUrl);
    void updateSearchKeyWord(QString keywordOrUrl);
    void sHomeHowToDownload();

public slots:
    void onHidePorn();
    void showNetworkError();
    void hideNetworkError();
    void onSearchEditFocusIn();
    void onUpdateEditTextChange(QString txt);
    void onSearchEditTextChange(QString txt);
    void onKillSearchText(QString txt);
    void onSearchEditFocusOut();
    void onSearchEditReturnPressed();
    void onSearchBtnEnter();
    void onSearchBtnLeave();
    void onSearchEditClearPressed();
    void onHomeHowToDownloadBtnClicked();
    void onPopularSitesLabelClicked();
    void onRetry();
    void onHistorySearchText(QString text);
    void onHideHomeAdultChange();
    void onAssociate(int callbackId, QString jsonString);
    void onAssociateHistory(int callbackId, QString jsonString);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);
    void onHowToDownloadTipClicked();
    void onContentsSizeChanged(int pageId, QSizeF size);
    void onPageScrolled(int direction, int position);
    void onLanguageChangedNotify();
    void onButtonGroupChange(QAbstractButton *btn);
    void onSearchTypeChange(QString searchType);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectForm();
    void connectServices();
    void createHistoryList();
    void countTipRun();
    void clearSourceButtons();
    QString checkedSourceName() const;
    void updateSitesTitle();
    void showSuggestions(const QString &jsonString, bool isHistory);
    void createWebContent();
    void reachContent();
    void probeContent(const QUrl &url);
    static NetworkError::Message failureMessage(int status, AskTurns::Cause cause);
    void onContentReachable();
    void createWebView();
    void applyDefaultContentsSize();
    // `status`: the HTTP status of an answer that was not the page; 0 with no cause: the network's texts.
    void onContentLoadError(int status = 0, AskTurns::Cause cause = AskTurns::Cause::None);
    void onContentLoaded(bool ok);
    void placeAdPicture(const AdItemPtr &item, const QString &picturePath);
    void placeConfigBanner(StdLabel *label, int index, const QJsonObject &entry, const QPixmap &picture);
    void searchFor(const QString &text);

    Ui::MusicHomePage *m_ui;
    SearchMusicHistoryList *m_historyList = nullptr;
    AdItemPtr m_adItem;
    QSizeF m_contentSize;
    bool m_contentSizeReceived = false;
    bool m_heightIsDefault = false;
    QButtonGroup *m_sourceGroup = nullptr;
    QHBoxLayout *m_sourceLayout = nullptr;
    QList<QPushButton *> m_sourceButtons;
    CefViewWidget *m_webView = nullptr;
    QString m_contentUrl;
    QNetworkAccessManager *m_contentProbe = nullptr;
    // The content's server answered: the view is made as soon as the page is shown.
    bool m_contentReachable = false;
    // The content page could not be loaded: the network error panel stands in for it until a load succeeds.
    bool m_contentFailed = false;
    bool m_bannerPlaced = false;
    int m_searchSiteType = 1;
    // The engine answers every box's requests on one signal: only the replies to this box's last ones count.
    int m_associateId = -1;
    int m_historyId = -1;
    int m_pendingBannerDownloads = 0;
    int m_bannersFetched = 0;
};
