#pragma once

#include "searchautoload.h"
#include "searchbatchrequest.h"
#include "searchitemgroup.h"

#include "widgets/networkerror.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class FilterList;
class HowToDownloadForSearch;
class QListWidgetItem;
class SearchLoadingWd;
class SearchResultList;
class SearchResultWindow;
class SourceList;
class filterWd;

namespace Ui {
class SearchPage;
}

// The result page of one source site: one buffer per search type of the site, a window of about 20 rows over the
// current one, and the panels around it (loading, no result, footer, headers). It takes in only the reply to its
// own last request. Everything runs on the GUI thread, so no lock guards the reply path: work that must follow
// the current event is deferred with a zero-time single shot on the page.
class SearchPage : public QFrame, public SearchAutoLoadHost
{
    Q_OBJECT

public:
    explicit SearchPage(QWidget *parent = nullptr);
    ~SearchPage() override;

    void setSiteAndGroup(int siteType, const SearchItemGroupPtr &group);
    // One buffer per keyword and link search type of the site in the edition's source document (or the given
    // one), then the first type becomes current.
    void buildSearchTypeLists(int siteType);
    void buildSearchTypeLists(int siteType, const QJsonArray &sources);
    void buildHeaderTabs(int siteType);

    int siteType() const { return m_siteType; }
    int requestId() const { return m_requestId; }
    int batchMode() const { return m_batchMode; }
    bool isGrid() const { return m_grid; }
    bool isKeywordSearch() const { return m_keywordSearch; }
    SearchItemGroupPtr group() const { return m_group; }
    SearchResultList *currentList() const;
    SearchResultList *findResultList(int siteType, const QString &searchType) const;
    SearchResultWindow *resultWindow() const { return m_window; }
    QString filterReply() const { return m_filterReply; }

    // A bulk collection runs on this page only; replies of other pages are never taken for it.
    void setAutoLoading(bool autoLoading);
    // Requests the next page of the current buffer for the collection after ms.
    void autoLoadAfter(int ms);
    // Tells the rows to show or leave their check boxes; the bulk mode to use, 4 for tiles, else 2.
    int enterBatchMode(bool on);
    bool isAutoLoading() const { return m_autoLoading; }

    static bool isPlaylistKind(const QString &key);
    static bool isAccountKind(const QString &key);
    static bool isHashtagKind(const QString &key);
    static QString channelSearchTypeOf(const QString &url);
    static QString accountSearchTypeOf(const QString &url);
    static bool keepFilterReply(const QJsonObject &reply);
    // The process-wide numbers of buffered results (from 1) and of single-link rows (from -2 down).
    static int nextResultUuid();
    static int nextSingleUrlUuid();

    void switchSearchType(int siteType, const QString &searchType);
    void setBatchMode(int mode);
    void layoutList();
    void updateCheckedCount();
    void updateBatchButton(const QString &searchType);

    // Stamps and buffers reply items in the current buffer; beyond 1000 held results, a capped call holds the
    // rest back as pending.
    void bufferReplyItems(const QJsonArray &items, bool capped, const QJsonObject &extra);
    QListWidgetItem *addListRow(const QJsonObject &result, bool append);

signals:
    void changeBatchState(bool isBatchState);
    void sUseSource(QString source);
    void sUpdateRepeatDownState(QString format);
    // The title bar's suggestion pop-up must close before the one-click tip shows.
    void sHideSuggestions();

public slots:
    void onToSource(int sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter, QString searchType,
                    int requestId);
    void onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
                        QString searchType, QString searchUrl, int requestId);
    void resetFilter();
    void onClearAllList(int searchSiteType);
    void onUpdateRepeatDownState();
    void onUseDurationAndDate(int durIndex, int dateIndex);
    void onShowFilterWd();
    void onFilterLeave();
    void onShowFilterList(bool bShow);
    void onShowSourceList(bool bShow);
    // The page stack's source switch: marks the entry, shows the chosen site's page, hides the others.
    void onUseSource(int sourceSite, int filterIndex);
    void onChannelSearchTypeChange(QString searchType, QString url);
    void onNextPage();
    void onItemCheckStateChanged(bool ischeck);
    void onShowSettings();
    void onShowBatchList(bool bAutoLoad);
    void onBatchClose();
    void onBatchDownload(int type, QString quality, QString path);
    void onBatchTitleDownloadBtnClicked();
    void onShowAllPage();
    void onTryAgainAutoLoading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    SearchResultList *showSearchType(int siteType, const QString &searchType);
    struct Reply;
    // What the sign-in button repeats: the blocked request, under its own id, once the site's cookies show a
    // sign-in.
    struct SignInRequest
    {
        int requestId = -1;
        int datetime = 0;
        int siteType = 0;
        QString loginUrl;
        QString sourceUrl;
    };

    // Sign-in and access replies become the prompt; true when nothing more is to be done with the reply.
    bool handleReplyError(const Reply &reply, int requestId, const QString &searchUrl, const QString &searchType);
    bool showNoAccessPrompt(const Reply &reply, const QString &searchType);
    bool showSignInPrompt(const Reply &reply, int requestId, const QString &searchUrl, const QString &searchType);
    void setOspreyalSignInTitle(const QString &error, const QString &searchUrl, const QString &searchType);
    void signInAndSearchAgain(const SignInRequest &request);
    void clearRequestPanels();
    void showPromptFor(const QString &searchType);
    void hidePrompt();

    SearchResultList *autoLoadList() override;
    int requestAutoLoadPage(const QString &url, const QString &searchType) override;
    void bufferAutoLoadItems(const QJsonArray &items, bool capped, const QJsonObject &extra) override;
    bool autoLoadWanted() const override;
    void applyAutoLoading(bool autoLoading);
    void connectBulk();
    // What the notice says when every checked result was left out as downloaded or under way.
    static QString skippedText(const SearchBatchRequest::Outcome &outcome);

    void connectServices();
    // While a link the user just gave is being checked, its list may take this page's place: the page takes no
    // clicks and shows that it waits.
    void followLinkChecks();
    void onBeginSearch();
    void showCurrentList(SearchResultList *list);
    SearchResultList *addResultList(const QString &searchType, int siteType);
    void stopRowActivity();
    void parseReplyHeader(const Reply &reply, QString &searchType, const QString &searchUrl);
    void showPlaylistHeader(const QJsonObject &data, bool isPlaylist, const QString &searchType);
    void showAccountHeader(const QJsonObject &data, const QString &searchType);
    static QString countText(const QJsonObject &data);
    void showItems(const Reply &reply, const QString &searchType, bool isSearchKeyword, const QString &searchUrl);
    void showReplyItems(bool grid, const QJsonArray &items, const QJsonObject &data, const QString &searchType);
    // The request a Retry repeats.
    struct FailedSearch
    {
        QString url;
        QString searchType;
        bool isKeyword = false;
    };
    static bool isEmptyResultsPage(const Reply &reply);
    static bool failedOnTheWay(int httpcode);
    static NetworkError::Message failureMessage(int httpcode);
    void showSearchFailure(const NetworkError::Message &message, const FailedSearch &search);
    void onRetryFailedSearch();
    void showEmptyFirstPage(const Reply &reply, const QString &searchType, bool isSearchKeyword,
                            const QString &searchUrl);
    void showEmptyLaterPage(const Reply &reply);
    void showSingleUrlResult(const Reply &reply, const QString &response);
    void sendSearchFailedEvent(const QString &searchType, bool isSearchKeyword);
    void updateHeader(bool isSearchKeyword, const QString &searchType, const QString &searchUrl,
                      const QString &error, int itemCount);
    void onAutoLoadReply(const Reply &reply, const QString &searchType);
    void scheduleDownloadTip();
    void showDownloadTip();
    QString markFormat() const;

    std::unique_ptr<Ui::SearchPage> m_ui;
    int m_siteType = 0;
    SearchItemGroupPtr m_group;
    QList<SearchResultList *> m_lists;
    SearchResultList *m_current = nullptr;
    SearchResultWindow *m_window = nullptr;
    SearchLoadingWd *m_linkCheckVeil = nullptr;
    int m_requestId = -1;
    bool m_keywordSearch = true;
    FailedSearch m_failedSearch;
    int m_batchMode = 0;
    bool m_grid = false;
    bool m_autoLoading = false;
    // The search type last answered with the sign-in or no-access prompt: the prompt leaves and comes back with
    // that type's list.
    QString m_promptKey;
    int m_durIndex = 0;
    int m_dateIndex = 0;
    QString m_filterReply;
    SearchLoadingWd *m_loading = nullptr;
    FilterList *m_filterList = nullptr;
    SourceList *m_sourceList = nullptr;
    HowToDownloadForSearch *m_tip = nullptr;
    bool m_tipDue = false; // results listed while the one-click tip was not shown yet
    QPointer<filterWd> m_filterPanel;
    SearchAutoLoad *m_autoLoad = nullptr;
};
