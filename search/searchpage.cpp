/*
 * Runs the search page of one site: it asks Search for results, reads the replies and decides
 * whether the list, an empty panel, the failure panel or a sign-in prompt is in view. onToSource
 * announces a search and stores its request id; onSearchResult drops replies with another id and
 * takes the rest through prompts, collection, header and items, in that order. Each search type
 * has a SearchResultList that buffers its results, and m_window makes rows from it. m_batchMode
 * switches between the normal and the bulk header; in bulk view m_autoLoad can collect further
 * pages.
 */
#include "searchpage.h"

#include "ui_searchpage.h"

#include "batchtitlewd.h"
#include "searchtitlewd.h"
#include "searchbatchrequest.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"

#include "basesearchitemobject.h"
#include "filterlist.h"
#include "filterwd.h"
#include "listitemprivatedata.h"
#include "requestloginwd.h"
#include "searchlistitemwd.h"
#include "searchloadingwd.h"
#include "searchresultlist.h"
#include "searchresultwindow.h"
#include "sourcelist.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/linkextraction.h"
#include "app/mediakinds.h"
#include "app/productconfig.h"
#include "app/searchsources.h"
#include "app/texthelpers.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/parsefailure.h"
#include "dialogs/howtodownloadforsearch.h"
#include "engine/datamanage.h"
#include "engine/linkchecks.h"
#include "engine/search.h"
#include "settings/settingdialog.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/networkerror.h"
#include "widgets/stdloading.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// Buffered results count up from 1 and rows of single links count down from -2, so the two kinds
// of id do not meet. The counters are shared by all pages.
int s_resultUuid = 1;
int s_singleUrlUuid = -2;
// Set while a page's own type switch starts a keyword search: that is no new search of the user's.
bool s_typeSwitchSearch = false;

const QString kPlaylist = QStringLiteral("playlist");
const QString kHashtag = QStringLiteral("tiktok_tag");
constexpr int kCap = 1000;

// Gives "shorts" for an address that ends in "/shorts". After a trailing slash the last section is
// empty, and the callers then fall back to their default kind.
QString lastSection(QString url)
{
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url.section(QLatin1Char('/'), -1);
}

// The list's own picture, else its first entry's thumbnail: a header never keeps the placeholder while a
// picture is at hand.
QString coverUrlOf(const QJsonObject &data)
{
    const QJsonArray cover = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("cover")).toArray();
    // Takes the last entry of the cover array. If that entry has no address, the array counts as
    // having no picture and the items are tried.
    const QString own = cover.isEmpty() ? QString() : cover.last().toObject().value(QStringLiteral("url")).toString();
    if (!own.isEmpty())
        return own;
    for (const QJsonValue &item : data.value(QStringLiteral("items")).toArray()) {
        const QString thumbnail = item.toObject().value(QStringLiteral("thumbnail")).toString();
        if (!thumbnail.isEmpty())
            return thumbnail;
    }
    return QString();
}

} // namespace

// One engine reply, parsed once.
struct SearchPage::Reply
{
    QJsonObject root;
    QJsonObject code;
    QJsonObject data;
    bool ok = false;
    // Zero marks the first page of a search, 1 or more a later one; onSearchResult and showItems
    // tell them apart by this.
    int datetime = 0;
    int http = 0;

    Reply(int httpcode, const QString &response, int datetime)
        : datetime(datetime)
        , http(httpcode)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8());
        root = doc.object();
        code = root.value(QStringLiteral("code")).toObject();
        data = root.value(QStringLiteral("data")).toObject();
        // Needs all three: status 200, a JSON object as root and the engine's own "0000". A 200
        // with another engine code is still a failed reply. error() reads code, so code has to be
        // filled before this line.
        ok = httpcode == 200 && doc.isObject() && error() == QLatin1String("0000");
    }
    QString error() const { return code.value(QStringLiteral("error")).toString(); }
    QJsonArray items() const { return data.value(QStringLiteral("items")).toArray(); }
};

SearchPage::SearchPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SearchPage>())
{
    m_ui->setupUi(this);
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             m_ui->searchNoFound, m_ui->searchNoFoundUrl, m_ui->searchFailed, m_ui->searchTitleWd, m_ui->loading,
             m_ui->loadingErrorWd, m_ui->showAll, m_ui->nomoreLabel, m_ui->requestLoginWd })
        hidden->hide();
    m_ui->loading->setDotCount(8);
    m_ui->loading->setMaxDotSize(4);
    m_ui->loading->setMinDotSize(2);
    m_ui->nomoreLabel->setStyleSheet(QStringLiteral("color:rgba(121, 121, 121, 1);"));
    m_ui->showAll->setStyleSheet(QStringLiteral("color:%1;font-size: 12px;").arg(QStringLiteral("rgba(28, 141, 252, 1)")));

    // Two separate veils, as a search and a link check can overlap: the end of one must not
    // uncover the page while the other still runs.
    m_loading = new SearchLoadingWd(this);
    m_loading->hide();
    m_linkCheckVeil = new SearchLoadingWd(this);
    m_linkCheckVeil->hide();
    m_filterList = new FilterList(this);
    m_filterList->setGeometry(AppInfo::instance()->hideUser() ? 32 : 132, 44, 215, 349);
    m_filterList->hide();
    m_sourceList = new SourceList(this);
    m_sourceList->setMinimumWidth(160);
    m_sourceList->move(24, 44);
    m_sourceList->hide();
    m_tip = new HowToDownloadForSearch(this);
    // An overlay follows the page, however small the page is.
    m_tip->setMinimumSize(0, 0);
    m_tip->hide();

    m_window = new SearchResultWindow(m_siteType, this);
    m_window->setFooter(m_ui->nextSearchWd);
    m_window->setNoMoreLabel(m_ui->nomoreLabel);
    m_window->setSelectAll(m_ui->batch_title_all_btn, m_ui->batch_title_number_label);
    // Passed as callbacks, so the window can ask for the filter state and the mark format of the
    // moment and not those at construction.
    m_window->setFilterActive([this] { return m_filterList->isFilterActive(); });
    m_window->setMarkFormat([this] { return markFormat(); });
    connect(m_window, &SearchResultWindow::sBatchState, this, &SearchPage::changeBatchState);
    connect(this, &SearchPage::sUpdateRepeatDownState, m_window, &SearchResultWindow::sUpdateRepeatDownState);
    connect(m_window, &SearchResultWindow::sItemCheckStateChanged, this, &SearchPage::onItemCheckStateChanged);

    m_ui->listWidgetContainer->installEventFilter(this);
    m_autoLoad = new SearchAutoLoad(this, this);
    connectServices();
    connectBulk();
    // Mode 0 keeps both headers and the footer hidden until a search brings something to show.
    setBatchMode(0);
}

SearchPage::~SearchPage()
{
    // The lists are created without a parent and belong to the page. The window lets go of the
    // current one first, so that it does not hold a deleted list.
    m_window->setList(nullptr);
    qDeleteAll(m_lists);
}

// Search, DataManage and LinkChecks are shared, so each page hears the signals meant for any of
// them; the slots that act for one site compare it with m_siteType first.
void SearchPage::connectServices()
{
    Search *search = Search::instance();
    connect(search, &Search::sToSource, this,
            [this](Search::SiteType site, bool isClear, bool isKeyword, bool isFromFilter, QString type, int id) {
                onToSource(site, isClear, isKeyword, isFromFilter, type, id);
            });
    connect(search, &Search::sSearchResult, this, &SearchPage::onSearchResult);
    connect(m_ui->searchFailed, &NetworkError::sRetry, this, &SearchPage::onRetryFailedSearch);
    connect(search, &Search::sClearFilter, this, &SearchPage::resetFilter);
    connect(search, &Search::sClearAllList, this, &SearchPage::onClearAllList);
    connect(search, &Search::sChangeSearchType, this, &SearchPage::switchSearchType);
    // A new search of the user's ends every page's collection; a page's own type switch is none.
    connect(search, &Search::sSearchKeyword, this, [this] {
        if (s_typeSwitchSearch)
            return;
        setAutoLoading(false);
        // Forgets the prompted type as well, or showSearchType would bring an old prompt back over
        // the new search's list.
        m_promptKey.clear();
    });
    connect(DataManage::instance(), &DataManage::sUpdateRepeatDownState, this, &SearchPage::onUpdateRepeatDownState);
    connect(m_filterList, &FilterList::sUseDurationAndDate, this, &SearchPage::onUseDurationAndDate);
    connect(m_sourceList, &SourceList::sUseSource, this, &SearchPage::sUseSource);
    connect(m_ui->searchTitleWd, &SearchTitleWd::sShowSourceList, this, &SearchPage::onShowSourceList);
    connect(m_ui->searchTitleWd2, &SearchTitlesWd::sShowFilterWd, this, &SearchPage::onShowFilterWd);
    connect(m_ui->searchTitleWd2, &SearchTitlesWd::sFilterLeave, this, &SearchPage::onFilterLeave);
    connect(m_ui->searchTitleWd2, &SearchTitlesWd::sChannelSearchTypeChange, this,
            &SearchPage::onChannelSearchTypeChange);
    connect(m_ui->nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);
    connect(m_tip, &HowToDownloadForSearch::sOpenSettings, this, &SearchPage::onShowSettings);
    connect(LinkChecks::instance(), &LinkChecks::sPendingChanged, this, &SearchPage::followLinkChecks);
    // Called once by hand, because a check may already be pending when the page is built and no
    // change would be signalled for it.
    followLinkChecks();
}

void SearchPage::followLinkChecks()
{
    const bool held = LinkChecks::instance()->pending();
    // Disabled as a whole, the page keeps each part's own state for when the check is over.
    setEnabled(!held);
    m_linkCheckVeil->setGeometry(rect());
    m_linkCheckVeil->setVisible(held);
    if (held)
        m_linkCheckVeil->raise();
}

void SearchPage::setSiteAndGroup(int siteType, const SearchItemGroupPtr &group)
{
    m_siteType = siteType;
    m_group = group;
    m_window->setSiteType(siteType);
    m_window->setGroup(group);
}

void SearchPage::buildSearchTypeLists(int siteType)
{
    buildSearchTypeLists(siteType, searchSourceArray());
}

// Needs setSiteAndGroup first: showSearchType ignores a site other than m_siteType, and the page
// would be left without a current list.
void SearchPage::buildSearchTypeLists(int siteType, const QJsonArray &sources)
{
    QString checked;
    // Keyword types come before link types, so the type shown at the start is the first keyword
    // type if there is one. With no entries at all, showSearchType creates the "Videos" list
    // itself.
    const QList<SearchSourceEntry> entries
        = keywordSearchSources(sources, siteType, checked) + urlSearchSources(sources, siteType);
    for (const SearchSourceEntry &entry : entries)
        addResultList(entry.first, siteType);
    // A site the source file does not list (a link of any other site) still gets a list to show results in. Only
    // shown: a page built while a keyword is current must not search it.
    showSearchType(siteType, entries.isEmpty() ? QStringLiteral("Videos") : entries.first().first);
}

// Does not look for a list with the same key; showSearchType asks findResultList before it comes
// here. The widget starts hidden and is shown by showCurrentList once its list is the current one.
SearchResultList *SearchPage::addResultList(const QString &searchType, int siteType)
{
    auto *list = new SearchResultList(searchType, siteType);
    list->listWidget()->setParent(m_ui->listWidgetContainer);
    list->listWidget()->hide();
    m_lists.append(list);
    return list;
}

void SearchPage::buildHeaderTabs(int siteType)
{
    m_ui->searchTitleWd2->buildSearchTypeTabs(siteType);
}

SearchResultList *SearchPage::currentList() const
{
    return m_window->list();
}

SearchResultList *SearchPage::findResultList(int siteType, const QString &searchType) const
{
    for (SearchResultList *list : m_lists) {
        if (list->key() == searchType && list->siteType() == siteType)
            return list;
    }
    return nullptr;
}

// Asks m_autoLoad to start or stop. The page's own flag, spinner and buttons follow in
// applyAutoLoading through sActiveChanged, so they should not be set from anywhere else.
void SearchPage::setAutoLoading(bool autoLoading)
{
    m_autoLoad->setActive(autoLoading);
}

void SearchPage::applyAutoLoading(bool autoLoading)
{
    m_autoLoading = autoLoading;
    m_window->setAutoLoading(autoLoading);
    m_ui->loading->setVisible(autoLoading);
    if (autoLoading)
        m_ui->loading->start();
    else
        m_ui->loading->stop();
    // The bulk download is put together from the buffer, so it has to wait while the collection is
    // still adding to it.
    m_ui->batchTitleWd->setDownloadEnabled(!autoLoading);
    // At the end of a collection the request id is forgotten as well. A reply still on its way
    // then no longer matches in onSearchResult and is not taken for a normal page.
    if (autoLoading)
        m_ui->showAll->hide();
    else
        m_requestId = -1;
}

void SearchPage::autoLoadAfter(int ms)
{
    m_autoLoad->loadAfter(ms);
}

// Returns the mode to hand to setBatchMode: 4 for tiles, 2 for rows. onBatchClose ignores the
// result, because it has already set mode 1.
int SearchPage::enterBatchMode(bool on)
{
    m_window->setBatchState(on);
    return m_siteType == Search::SiteInstagram || m_grid ? 4 : 2;
}

void SearchPage::connectBulk()
{
    BatchTitleWd *header = m_ui->batchTitleWd;
    connect(header, &BatchTitleWd::sClose, this, &SearchPage::onBatchClose);
    connect(header, &BatchTitleWd::sDownload, this, &SearchPage::onBatchDownload);
    connect(header, &BatchTitleWd::sUpdateRepeatDownState, this, &SearchPage::sUpdateRepeatDownState);
    connect(m_ui->searchTitleWd2, &SearchTitlesWd::sShowBatchList, this, &SearchPage::onShowBatchList);
    connect(m_ui->searchTitleWd, &SearchTitleWd::sShowFilterList, this, &SearchPage::onShowFilterList);
    connect(m_ui->showAll, &StdLabel::sClicked, this, &SearchPage::onShowAllPage);
    connect(m_ui->trayAgain, &StdLabel::sClicked, this, &SearchPage::onTryAgainAutoLoading);
    connect(m_autoLoad, &SearchAutoLoad::sActiveChanged, this, &SearchPage::applyAutoLoading);
    connect(m_autoLoad, &SearchAutoLoad::sCapped, m_ui->showAll, &QWidget::show);
    connect(m_autoLoad, &SearchAutoLoad::sFailed, m_ui->loadingErrorWd, &QWidget::show);
    connect(m_autoLoad, &SearchAutoLoad::sFinished, this, [this] {
        m_ui->showAll->hide();
        m_ui->loadingErrorWd->hide();
    });
    connect(m_autoLoad, &SearchAutoLoad::sBuffered, this, &SearchPage::updateCheckedCount);
}

void SearchPage::onShowBatchList(bool bAutoLoad)
{
    for (QWidget *hidden : std::initializer_list<QWidget *> { m_ui->searchNoFound, m_ui->searchNoFoundUrl,
                                                               m_ui->requestLoginWd })
        hidden->hide();
    setBatchMode(enterBatchMode(true));
    m_window->setLoadingMore(false);
    m_loading->hide();
    // The one-click tip points at a button that bulk rows do not show.
    m_tip->hide();
    m_tipDue = false;
    // The marks on the rows now have to follow the format of the bulk header, which can differ
    // from the configured one.
    emit sUpdateRepeatDownState(m_ui->batchTitleWd->currentFormat());
    SearchResultList *list = currentList();
    if (!bAutoLoad || !list)
        return;
    // A list already at the cap is not extended unasked: the user gets the "show all" link, and
    // that only while there is a next page. Below the cap collecting starts at once.
    if (list->itemCount() >= SearchAutoLoad::kCap)
        m_ui->showAll->setVisible(!list->nextPageUrl().isEmpty());
    else
        autoLoadAfter(0);
}

void SearchPage::onBatchClose()
{
    // Collecting ends before the mode changes, so that no further page is fetched for a bulk view
    // that is closing.
    setAutoLoading(false);
    setBatchMode(1);
    enterBatchMode(false);
}

void SearchPage::onBatchDownload(int type, QString quality, QString path)
{
    SearchResultList *list = currentList();
    if (!list)
        return;
    const SearchBatchRequest::Choice choice { type, quality, path, m_siteType == Search::SiteInstagram || m_grid,
                                              Config::instance()->skipDownloadedNew() };
    // Works on the buffered list and not on the rows in view. The callback lets build ask whether
    // a result is already there in the wanted format, without knowing DataManage itself.
    const auto outcome = SearchBatchRequest::build(*list, choice, [](const QString &url, const QString &format) {
        return DataManage::instance()->presenceOf(url, format);
    });
    // If anything is left to send, skipped results are not mentioned. The messages below are for
    // an empty request: either the ticked results were all skipped or nothing was ticked.
    if (!outcome.items.isEmpty()) {
        DataManage::instance()->batchDownload(QJsonObject { { "url", outcome.items } }, true);
        return;
    }
    m_ui->batchTitleWd->onNothingToDownload();
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    if (outcome.anyChecked)
        AutoCloseMessageBox::showMessage(skippedText(outcome), area, this);
    else
        AutoCloseFailedBox::showMessage(tr("Select to download."), area, this);
}

// Words the case where ticked results gave nothing to send. Three filed and none queued gives the
// first text, none filed and two queued the second, one of each the third.
QString SearchPage::skippedText(const SearchBatchRequest::Outcome &outcome)
{
    if (outcome.skippedInQueue == 0)
        return tr("Files are already downloaded.");
    if (outcome.skippedFiled == 0)
        return tr("Files are already being downloaded.");
    return tr("Files are already downloaded or being downloaded.");
}

void SearchPage::onBatchTitleDownloadBtnClicked()
{
    // Tiles are views over the buffer: the grid's bulk download is the buffer's, with each result's own kind.
    onBatchDownload(1, QString(), QString());
}

void SearchPage::onShowAllPage()
{
    m_ui->showAll->hide();
    SearchResultList *list = currentList();
    if (!list)
        return;
    list->setShowAll(true);
    // The held-back results are copied and the list's store emptied before they are buffered, so a
    // second call cannot add them twice. They go in with capped false, so all of them are taken
    // however many the list has.
    const QJsonArray pending = list->pending();
    list->setPending(QJsonArray());
    // The held-back results are given their type and title again from the list, since
    // bufferReplyItems overwrites both fields in whatever it is passed.
    bufferReplyItems(pending, false,
                     { { QStringLiteral("searchType"), list->key() }, { QStringLiteral("playlistTitle"), list->playlistTitle() } });
    updateCheckedCount();
    autoLoadAfter(0);
}

void SearchPage::onTryAgainAutoLoading()
{
    m_ui->loadingErrorWd->hide();
    autoLoadAfter(1000);
}

SearchResultList *SearchPage::autoLoadList()
{
    return currentList();
}

int SearchPage::requestAutoLoadPage(const QString &url, const QString &searchType)
{
    // The id comes with the search's sToSource, which a search waiting for its site's turn sends later.
    Search::instance()->searchUrl(url, true, m_keywordSearch, m_filterList->isVisible(), m_siteType, searchType, true);
    return m_requestId;
}

void SearchPage::bufferAutoLoadItems(const QJsonArray &items, bool capped, const QJsonObject &extra)
{
    bufferReplyItems(items, capped, extra);
}

// Modes 2 and 4 are the bulk views with rows and with tiles. Closing the bulk view sets 1, and a
// new search sets 0, so further pages are then no longer wanted.
bool SearchPage::autoLoadWanted() const
{
    return m_batchMode == 2 || m_batchMode == 4;
}

bool SearchPage::isPlaylistKind(const QString &key)
{
    return key == kPlaylist || isChannelKind(key);
}

bool SearchPage::isAccountKind(const QString &key)
{
    return isTiktokAccountKind(key);
}

bool SearchPage::isHashtagKind(const QString &key)
{
    return key == kHashtag;
}

// Reads the tab from the end of the address: "shorts" gives yt_channel_shorts and "streams" gives
// yt_channel_streams. Anything else, also an empty section, counts as the videos tab.
QString SearchPage::channelSearchTypeOf(const QString &url)
{
    const QString section = lastSection(url);
    if (section.contains(QLatin1String("shorts")))
        return QStringLiteral("yt_channel_shorts");
    if (section.contains(QLatin1String("stream")))
        return QStringLiteral("yt_channel_streams");
    return QStringLiteral("yt_channel_videos");
}

// Works like channelSearchTypeOf: "liked" gives tiktok_account_liked, and an ending it does not
// know counts as the account's own videos.
QString SearchPage::accountSearchTypeOf(const QString &url)
{
    const QString section = lastSection(url);
    if (section.contains(QLatin1String("favorites")))
        return QStringLiteral("tiktok_account_favorites");
    if (section.contains(QLatin1String("like")))
        return QStringLiteral("tiktok_account_liked");
    return QStringLiteral("tiktok_account_videos");
}

// True for a reply whose "fit" array has entries. Replies without one must not replace the kept
// reply, since the filter panel is filled from it.
bool SearchPage::keepFilterReply(const QJsonObject &reply)
{
    const QJsonValue data = reply.value(QStringLiteral("data"));
    return data.isObject() && !data.toObject().value(QStringLiteral("fit")).toArray().isEmpty();
}

int SearchPage::nextResultUuid()
{
    return s_resultUuid++;
}

int SearchPage::nextSingleUrlUuid()
{
    return s_singleUrlUuid--;
}

// Works on the list that is still current, so it has to run before another one is shown. Otherwise
// a hidden row could go on with its preview. Items without a widget, or with one of another class,
// are skipped.
void SearchPage::stopRowActivity()
{
    DownloadBaseListWidget *widget = currentList() ? currentList()->listWidget() : nullptr;
    for (int i = 0; widget && i < widget->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(widget->itemWidget(widget->item(i)));
        if (!row)
            continue;
        if (row->isPreviewShown())
            row->stopPreview();
        if (row->isLoadingShown())
            row->collapseDetails();
    }
}

void SearchPage::showCurrentList(SearchResultList *list)
{
    m_window->setList(list);
    m_ui->listWidgetContainer->show();
    // layoutList reads the container's size, which may still change after show(), so the list is
    // placed a moment later.
    QTimer::singleShot(50, this, &SearchPage::layoutList);
    // The list widgets of all types share one container, so just the current one may be visible.
    for (SearchResultList *each : qAsConst(m_lists))
        each->listWidget()->setVisible(each == list);
}

// Shows the type's buffer; null for another site's type and for a type that shows its sign-in prompt.
SearchResultList *SearchPage::showSearchType(int siteType, const QString &searchType)
{
    if (siteType != m_siteType)
        return nullptr;
    m_ui->nomoreLabel->hide();
    m_window->setLoadingMore(false);
    m_loading->hide();
    SearchResultList *list = findResultList(siteType, searchType);
    // A reply may name a kind of list the site's source entries do not (a playlist of any other site).
    if (!list)
        list = addResultList(searchType, siteType);
    // Has to come before showCurrentList, because stopRowActivity looks at the current list and
    // that is still the one being left.
    stopRowActivity();
    showCurrentList(list);
    // A type answered with the prompt shows the prompt again, not its empty list; another type's list hides it.
    const bool prompted = !m_promptKey.isEmpty() && list->key() == m_promptKey;
    m_ui->requestLoginWd->setVisible(prompted);
    m_ui->listWidgetContainer->setVisible(!prompted);
    return prompted ? nullptr : list;
}

void SearchPage::switchSearchType(int siteType, const QString &searchType)
{
    SearchResultList *list = showSearchType(siteType, searchType);
    if (!list)
        return;
    Search *search = Search::instance();
    // A list announced for the search about to start is not searched twice.
    if (search->isAnnouncing() || search->currentKeyword().isEmpty())
        return;
    search->setSearchType(searchType);
    // A source chosen while the results are not in view (Home's source buttons) is for the next search the user
    // types, not a new search of the last words.
    if (!isVisible())
        return;
    m_ui->nextSearchWd->showRetry();
    m_ui->nextSearchWd->hide();
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
    updateBatchButton(searchType);
    // Searches on the spot for an empty list of a keyword type. Lists of playlists, channels,
    // accounts and hashtags get their entries from a link's reply, so an empty one is left as it
    // is.
    if (list->listWidget()->count() == 0 && !isPlaylistKind(searchType) && !isAccountKind(searchType)
        && !isHashtagKind(searchType)) {
        setBatchMode(0);
        // The flag holds for signals sent during this call. It tells the sSearchKeyword handler of
        // each page to keep its collection and its prompt, and it has to be cleared straight
        // afterwards so that the user's next search counts as a new one.
        s_typeSwitchSearch = true;
        search->searchKeyword(search->currentKeyword(), siteType, searchType);
        s_typeSwitchSearch = false;
        return;
    }
    // No new search starts, so a reply still on its way for the earlier type is dropped. When
    // parseReplyHeader calls this, the id has already been checked and the reply in hand is still
    // used.
    m_requestId = -1;
}

void SearchPage::onChannelSearchTypeChange(QString searchType, QString url)
{
    // A tab whose list does not exist is ignored here, while showSearchType would create the list.
    SearchResultList *list = findResultList(m_siteType, searchType);
    if (!list)
        return;
    stopRowActivity();
    showCurrentList(list);
    m_ui->nextSearchWd->showRetry();
    m_ui->nextSearchWd->hide();
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
    updateBatchButton(searchType);
    m_ui->searchTitleWd2->setBatchButtonEnabled(SearchTitlesWd::AccountPage, true);
    m_ui->requestLoginWd->hide();
    // A tab visited for the first time is filled by searching the address that came with the
    // signal; one that already has rows is shown again without a request.
    if (list->listWidget()->count() == 0)
        Search::instance()->searchKeyword(url, m_siteType, searchType);
}

// Picks the button by type but counts the entries of the current list, so the list has to be
// switched before this is called. Account and hashtag types use the button of the tabs page here.
void SearchPage::updateBatchButton(const QString &searchType)
{
    int mode = SearchTitlesWd::TabsPage;
    if (searchType == kPlaylist)
        mode = SearchTitlesWd::PlaylistPage;
    else if (isChannelKind(searchType))
        mode = SearchTitlesWd::ChannelPage;
    const SearchResultList *list = currentList();
    m_ui->searchTitleWd2->setBatchButtonEnabled(mode, list && list->itemCount() > 0);
}

// Mode 1 is the normal list with its header, 2 the bulk view with rows and 4 the bulk view with
// tiles. Any other value, in practice 0, hides both headers while there is nothing to show.
void SearchPage::setBatchMode(int mode)
{
    m_batchMode = mode;
    SearchTitlesWd *header = m_ui->searchTitleWd2;
    if (mode == 1) {
        for (QWidget *hidden : std::initializer_list<QWidget *> {
                 m_ui->showAll, m_ui->loadingErrorWd, m_ui->batchTitleWd, m_ui->allSelectWd, m_ui->nextSearchWd })
            hidden->hide();
        header->show();
        m_ui->batchTitleWd->loadFormat();
        const QListWidget *widget = currentList() ? currentList()->listWidget() : nullptr;
        // Brings the footer back if a page is still loading and the list is scrolled to within 30
        // pixels of its end. With a maximum of 1000 the position has to be above 970.
        if (widget && m_window->isLoadingMore()
            && widget->verticalScrollBar()->value() > widget->verticalScrollBar()->maximum() - 30)
            m_ui->nextSearchWd->show();
    } else if (mode == 2 || mode == 4) {
        m_ui->batchTitleWd->onEnterBatchMode();
        m_ui->batchTitleWd->setGridMode(mode == 4);
        header->hide();
        m_ui->allSelectWd->show();
        m_ui->batchTitleWd->show();
        m_ui->batchTitleWd->setFixedHeight(mode == 2 ? 141 : 113);
        m_ui->nextSearchWd->hide();
        // The counter next to the select-all box has just become visible and would otherwise show
        // the state of the last bulk view.
        updateCheckedCount();
    } else {
        for (QWidget *hidden : std::initializer_list<QWidget *> {
                 m_ui->allSelectWd, m_ui->nextSearchWd, m_ui->batchTitleWd, header })
            hidden->hide();
    }
}

void SearchPage::onBeginSearch()
{
    m_loading->setGeometry(rect());
    m_loading->show();
    m_loading->raise();
    // Stays disabled while the first page is awaited; onSearchResult enables it once a reply has
    // got past the prompts.
    m_ui->searchTitleWd2->setEnabled(false);
    m_tip->setGeometry(rect());
    m_tip->hide();
    m_tipDue = false;
}

// Takes over a search that is about to start. Each page is told: the page of the named site shows
// itself and prepares, the others hide.
void SearchPage::onToSource(int sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter, QString searchType,
                            int requestId)
{
    Q_UNUSED(searchType)
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    // Stored before the check for a running collection, because the collection's own page requests
    // are announced here too. They need the new id, but must leave the list, the header and the
    // bulk view untouched.
    m_requestId = requestId;
    if (m_autoLoading)
        return;
    m_ui->requestLoginWd->hide();
    m_ui->listWidgetContainer->show();
    m_keywordSearch = isSearchKeyword;
    m_window->setKeywordSearch(isSearchKeyword);
    show();
    if (isClear || isFromFilter) {
        setBatchMode(0);
        // The preview container may sit inside a row that clear() is about to delete. Moving it to
        // the page keeps it alive, and the two row pointers are reset so that the group does not
        // point at deleted rows.
        if (m_group && m_group->previewContainer) {
            m_group->previewContainer->hide();
            m_group->previewContainer->setParent(this);
            m_group->setOpenRow(nullptr);
            m_group->setPreviewRow(nullptr);
        }
        if (currentList())
            currentList()->clear();
    }
    m_ui->nomoreLabel->hide();
    if (isClear && CefBridge::instance())
        CefBridge::instance()->setVideoData(QString());
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
    m_ui->searchFailed->hide();
    // An empty list means a first page, which gets the veil and no header. If there are rows, this
    // is a further page and they stay in view while it loads.
    if (currentList() && currentList()->listWidget()->count() == 0) {
        onBeginSearch();
        setBatchMode(0);
        m_ui->nextSearchWd->setNoMore(false);
    }
}

void SearchPage::onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
                                QString response, QString searchType, QString searchUrl, int requestId)
{
    // Each page hears each reply. One for another site, or for a search that has since been
    // replaced or given up, is dropped here.
    if (searchSiteType != m_siteType || requestId != m_requestId)
        return;
    const Reply reply(httpcode, response, datetime);
    if (handleReplyError(reply, requestId, searchUrl, searchType))
        return;
    // A collected page goes to m_autoLoad alone. The header, the panels and the mode stay as they
    // are, since the user is looking at the bulk view.
    if (m_autoLoading) {
        onAutoLoadReply(reply, searchType);
        return;
    }
    // May change searchType to the kind the reply names and make that kind's list current.
    // Everything below reads both, so it has to come after this call.
    parseReplyHeader(reply, searchType, searchUrl);
    show();
    if (m_siteType == Search::SiteYoutube && keepFilterReply(reply.root))
        m_filterReply = response;
    m_window->setLoadingMore(false);
    m_loading->hide();
    SearchTitlesWd *header = m_ui->searchTitleWd2;
    header->setEnabled(true);
    header->setBatchButtonEnabled(SearchTitlesWd::AccountPage, true);
    header->setFilterRowVisible(m_siteType == Search::SiteYoutube && searchType == QLatin1String("Videos")
                                && isSearchKeyword);
    if (reply.ok && !reply.items().isEmpty()) {
        showItems(reply, searchType, isSearchKeyword, searchUrl);
        return;
    }
    // A good reply without items ends the list, so its next address is cleared and no further page
    // is asked for.
    if (reply.ok) {
        if (SearchResultList *list = currentList())
            list->setNextPageUrl(QString());
        // Keyword pages carry an empty "info" too: only a filled one is a single link.
        if (!reply.data.value(QStringLiteral("info")).toObject().isEmpty()) {
            showSingleUrlResult(reply, response);
            scheduleDownloadTip();
            return;
        }
    }
    // A later page keeps the rows already listed and reports in the footer. Only for a first page
    // may a panel take the list's place, and a failed transfer is told apart from an empty answer
    // before that.
    if (datetime >= 1)
        showEmptyLaterPage(reply);
    else if (failedOnTheWay(httpcode))
        showSearchFailure(failureMessage(httpcode), { searchUrl, searchType, isSearchKeyword });
    else if (m_siteType == Search::SiteJamendo && isSearchKeyword && reply.error() == QLatin1String("3008"))
        // The engine cannot read Jamendo's answers without a client id of the user's own.
        showSearchFailure(
            [] {
                return qMakePair(tr("Jamendo search is not set up"),
                                 tr("It needs a Jamendo client id of your own: see the README."));
            },
            { searchUrl, searchType, isSearchKeyword });
    else
        showEmptyFirstPage(reply, searchType, isSearchKeyword, searchUrl);
    updateBatchButton(searchType);
}

void SearchPage::showItems(const Reply &reply, const QString &searchType, bool isSearchKeyword,
                           const QString &searchUrl)
{
    SearchResultList *list = currentList();
    const QJsonObject &data = reply.data;
    // A cate_id of 2 asks for tiles; a missing one reads as 0 and gives rows. Instagram shows
    // tiles in either case. enterBatchMode and scheduleDownloadTip read m_grid later, so it has to
    // be set for each reply.
    m_grid = reply.code.value(QStringLiteral("cate_id")).toInt() == 2;
    m_ui->nextSearchWd->hide();
    // Playlists and channels are left out because parseReplyHeader has already shown their header
    // page. A later page does not touch the mode, so an open bulk view stays open.
    if (reply.datetime == 0 && !isPlaylistKind(searchType))
        setBatchMode(1);
    list->setNextPageUrl(data.value(QStringLiteral("next_page")).toString());
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
    // Without a further page there is nothing to retry and nothing more to show.
    if (!data.value(QStringLiteral("is_next_page")).toBool()) {
        m_ui->loadingErrorWd->hide();
        m_ui->showAll->hide();
    }
    // Hidden while the rows are built, so they appear together.
    m_ui->listWidgetContainer->hide();
    const bool grid = m_siteType == Search::SiteInstagram || m_grid;
    list->setGrid(grid);
    showReplyItems(grid, reply.items(), data, searchType);
    m_ui->listWidgetContainer->show();
    updateCheckedCount();
    m_ui->nextSearchWd->setNoMore(false);
    // A page has arrived, so failed attempts before it no longer count towards the next one.
    m_ui->nextSearchWd->resetRetryCount();
    scheduleDownloadTip();
    updateBatchButton(searchType);
    updateHeader(isSearchKeyword, searchType, searchUrl, reply.error(), reply.items().size());
    // A link asked for as a whole list (the playlist answer, a feed or a list file behind a pasted link) is
    // chosen from: its entries come with their check boxes, nothing downloads before the user picks.
    if (reply.datetime == 0 && isPlaylistKind(searchType) && searchUrl.contains(QLatin1String("PellmarkList=1"))
        && m_batchMode != 2 && m_batchMode != 4)
        onShowBatchList(true);
}

void SearchPage::showReplyItems(bool grid, const QJsonArray &items, const QJsonObject &data, const QString &searchType)
{
    Q_UNUSED(grid)
    QString title = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    // A later page can come without a header. The title the list already has is used then, so its
    // entries stay under the same playlist. Keyword results go without a title.
    if (title.isEmpty() && (isPlaylistKind(searchType) || isAccountKind(searchType) || isHashtagKind(searchType)))
        title = currentList()->playlistTitle();
    bufferReplyItems(items, false,
                     { { QStringLiteral("searchType"), searchType }, { QStringLiteral("playlistTitle"), title } });
    updateCheckedCount();
    // Buffering alone makes no rows; the window builds them from the buffer, so this has to come
    // after bufferReplyItems.
    m_window->fillWindow();
}

// Stores results in the current list under new ids and adds the fields that come from the page and
// not from the engine. With capped set, results beyond kCap are held back for onShowAllPage.
void SearchPage::bufferReplyItems(const QJsonArray &items, bool capped, const QJsonObject &extra)
{
    SearchResultList *list = currentList();
    QJsonArray pending;
    // New results take the state of the select-all box, so pages that arrive after it was ticked
    // are ticked as well.
    const bool allChecked = m_ui->batch_title_all_btn->isChecked();
    for (const QJsonValue &value : items) {
        QJsonObject result = value.toObject();
        result.insert(QStringLiteral("isShort"), result.value(QStringLiteral("url")).toString().contains(QLatin1String("/shorts")));
        result.insert(QStringLiteral("searchType"), extra.value(QStringLiteral("searchType")));
        result.insert(QStringLiteral("playlistTitle"), extra.value(QStringLiteral("playlistTitle")));
        result.insert(QStringLiteral("isChecked"), allChecked);
        // Checked for each result, since the count grows inside the loop. With 990 buffered, a
        // page of 30 stores 10 and holds back 20. Held-back results get their id when they are
        // buffered later.
        if (capped && list->itemCount() >= kCap) {
            pending.append(result);
            continue;
        }
        const int uuid = nextResultUuid();
        result.insert(QStringLiteral("uuid"), uuid);
        list->insertItemJson(uuid, result);
        // Reads the result back from the list, so insertItemJson has to run first.
        list->insertItemData(uuid, new ListItemPrivateData(list->itemJson(uuid)));
    }
    // Nothing held back this time must not wipe what an earlier page left waiting.
    if (!pending.isEmpty())
        list->setPending(pending);
}

QListWidgetItem *SearchPage::addListRow(const QJsonObject &result, bool append)
{
    return m_window->addListRow(result, append);
}

void SearchPage::showSingleUrlResult(const Reply &reply, const QString &response)
{
    const QJsonObject info = reply.data.value(QStringLiteral("info")).toObject();
    DownloadBaseListWidget *widget = currentList()->listWidget();
    // Not buffered: the single result takes no part in bulk selection and goes with its row.
    auto *data = new ListItemPrivateData(QJsonObject());
    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(0, 117));
    widget->addItem(item);
    auto *row = new SearchListItemWd(m_siteType, item, data, widget);
    // The row needs the data in its constructor, so the data is created first and handed over
    // here; from now on it is deleted with the row.
    data->setParent(row);
    widget->setItemWidget(item, row);
    widget->show();
    m_ui->listWidgetContainer->show();
    // This row is built here and not by m_window, so it has to be connected to the mark updates by
    // hand.
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    row->setUuid(nextSingleUrlUuid());
    row->setBatchState(false);
    row->setGroup(m_group);
    row->setPlayerUrl(info.value(QStringLiteral("player")).toString());
    row->setRowNumber(1);
    row->setTitle(info.value(QStringLiteral("title")).toString().simplified());
    row->setThumbnail(info.value(QStringLiteral("thumbnail")).toString());
    row->setDuration(info.value(QStringLiteral("duration")).toString(), false);
    row->setUrl(reply.code.value(QStringLiteral("source_url")).toString());
    const QString views = info.value(QStringLiteral("view_count")).toString();
    const QString date = info.value(QStringLiteral("publishedAt")).toString();
    row->setInfoLine(viewsAndDate(views, tr(" views"), date));
    // Last, so the downloaded mark of the format the panel opens on compares the row's own link.
    row->applyParsedReply(response);
    qInfo() << "[SearchPage] a single link's row with its formats open";
}

// A failed YouTube keyword search sends a second event that names the type: "Music" gives
// search_keywords_failed and then search_keywords_YT_Music_failed.
void SearchPage::sendSearchFailedEvent(const QString &searchType, bool isSearchKeyword)
{
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEvent(isSearchKeyword ? QStringLiteral("search_keywords_failed") : QStringLiteral("search_url_failed"));
    if (!isSearchKeyword || m_siteType != Search::SiteYoutube)
        return;
    for (const char *type : { "Videos", "Music", "Shorts" }) {
        if (searchType == QLatin1String(type))
            analytics->sendEvent(QStringLiteral("search_keywords_YT_%1_failed").arg(searchType));
    }
}

// True means that a prompt has taken the list's place and the reply is finished; false lets
// onSearchResult go on with it. The codes 10003 and 100032 ask for a sign-in, 10005 and 30005 for
// access. A false result does not mean that the reply was good.
bool SearchPage::handleReplyError(const Reply &reply, int requestId, const QString &searchUrl,
                                  const QString &searchType)
{
    m_ui->searchTitleWd->hide();
    const QString error = reply.error();
    if (error == QLatin1String("10003") || error == QLatin1String("100032"))
        return showSignInPrompt(reply, requestId, searchUrl, searchType);
    if (error == QLatin1String("10005") || error == QLatin1String("30005"))
        return showNoAccessPrompt(reply, searchType);
    m_ui->requestLoginWd->hide();
    // An answer for the prompted type ends its prompt; one for another type leaves it to come back.
    if (searchType == m_promptKey)
        m_promptKey.clear();
    return false;
}

// The prompt takes the place of the list and of the panels that could stand there.
void SearchPage::clearRequestPanels()
{
    m_window->setLoadingMore(false);
    m_loading->hide();
    m_ui->listWidgetContainer->hide();
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
}

bool SearchPage::showNoAccessPrompt(const Reply &reply, const QString &searchType)
{
    RequestLoginWd *prompt = m_ui->requestLoginWd;
    clearRequestPanels();
    // An earlier authorisation reply may have left its own texts.
    prompt->restoreTexts();
    prompt->showLoginPage(false);
    showPromptFor(searchType);
    // 10005 keeps the texts just restored. 30005 gets words about TikTok, which depend on the
    // searched list.
    if (reply.error() != QLatin1String("30005"))
        return true;
    if (searchType != QLatin1String("tiktok_account_favorites")) {
        prompt->setNoAccessText(tr("Authorize TikTok to enable in-app search and unlock"),
                                tr("of Favorites, Liked, and private videos."));
        return true;
    }
    // An empty favourites page: the reply still goes the no-result way, under the prompt.
    prompt->applyShortVideoTexts();
    return false;
}

bool SearchPage::showSignInPrompt(const Reply &reply, int requestId, const QString &searchUrl,
                                  const QString &searchType)
{
    RequestLoginWd *prompt = m_ui->requestLoginWd;
    // Holds its own copy of what is needed to repeat the search, because m_requestId may belong to
    // another search by the time the user signs in.
    const SignInRequest request { requestId, reply.datetime, m_siteType,
                                  reply.code.value(QStringLiteral("redirect_url")).toString(),
                                  reply.code.value(QStringLiteral("source_url")).toString() };
    QString cookies;
    const bool signedIn = CefCookiesManage::instance()->cookiesForUrl(request.loginUrl, cookies);
    prompt->setMixcloudNoteVisible(searchUrl.contains(QLatin1String("mixcloud.com")));
    // With cookies for the site already at hand the user is not asked again. The prompt goes, and
    // the reply is handled further like any other that is not ok.
    if (signedIn) {
        hidePrompt();
        return false;
    }
    qInfo() << "[SearchPage] waits for a sign-in to" << CefCookiesManage::siteKey(request.loginUrl);
    clearRequestPanels();
    prompt->showLoginPage(true);
    showPromptFor(searchType);
    setOspreyalSignInTitle(reply.error(), searchUrl, searchType);
    // Only the latest blocked search is repeated.
    disconnect(prompt, &RequestLoginWd::sLogin, this, nullptr);
    connect(prompt, &RequestLoginWd::sLogin, this, [this, request] { signInAndSearchAgain(request); });
    return true;
}

// Words the title by error code: 100032 means private content, while 10003, the other code that
// leads here, means that a login is required. For a text that is neither a web address nor a
// search page the title stays as it is.
void SearchPage::setOspreyalSignInTitle(const QString &error, const QString &searchUrl, const QString &searchType)
{
    if (AppInfo::instance()->appName() != QLatin1String("Ospreyal"))
        return;
    const bool privateContent = error == QLatin1String("100032");
    if (searchType == QLatin1String("tiktok_account_favorites") || searchUrl.contains(QLatin1String("/search")))
        m_ui->requestLoginWd->setTitle(privateContent ? tr("Log into your TikTok Account to Search")
                                                      : tr("Download requires login to the source site."));
    else if (isValidUrl(searchUrl))
        m_ui->requestLoginWd->setTitle(privateContent ? tr("This content is private or unavailable")
                                                      : tr("Download requires login to the source site."));
}

void SearchPage::signInAndSearchAgain(const SignInRequest &request)
{
    // The sign-in page opens in the program's browser: only a web address goes there. Without a sign-in page of
    // its own the site is signed in to on the searched page.
    const QString loginUrl = isValidUrl(request.loginUrl) ? request.loginUrl : request.sourceUrl;
    if (!isValidUrl(loginUrl)) {
        qWarning() << "[SearchPage] no web address to sign in at for a search of site" << request.siteType;
        return;
    }
    QString param;
    // The request id, the page and the site go into one parameter in this order, which whoever
    // unpacks it has to keep.
    appendIdToList(request.requestId, param);
    appendIdToList(request.datetime, param);
    appendIdToList(request.siteType, param);
    CefCookiesManage::instance()->requestSiteLogin(loginUrl, request.sourceUrl, param, CefCookiesManage::OpSearch,
                                                   -1);
    m_window->setLoadingMore(true);
    m_loading->setGeometry(rect());
    m_loading->show();
    m_loading->raise();
    hidePrompt();
}

// Remembers the prompted type, so showSearchType can bring the prompt back when the user returns
// to that type. Hiding the widget alone, as onToSource does, keeps the memory; hidePrompt ends
// both.
void SearchPage::showPromptFor(const QString &searchType)
{
    m_ui->requestLoginWd->show();
    m_ui->requestLoginWd->raise();
    m_promptKey = searchType;
}

void SearchPage::hidePrompt()
{
    m_ui->requestLoginWd->hide();
    m_promptKey.clear();
}

// Handles a first page without entries. Keyword searches and empty result pages get the plain
// panel; other links get the panel with a headline for their type.
void SearchPage::showEmptyFirstPage(const Reply &reply, const QString &searchType, bool isSearchKeyword,
                                    const QString &searchUrl)
{
    qInfo() << "[SearchPage] no results for a" << (isSearchKeyword ? "keyword" : "link") << "search of type"
            << searchType;
    sendSearchFailedEvent(searchType, isSearchKeyword);
    // A search address typed as a link that finds nothing is a search with no result, not a bad link.
    if (isSearchKeyword || isEmptyResultsPage(reply)) {
        if (isSearchKeyword && searchType == QLatin1String("Music")) {
            // A Music search that finds nothing moves on to Videos. The signal goes out 50 ms
            // later, when this reply has been dealt with, because the switch can start a new
            // search. The site is copied for the lambda.
            const int site = m_siteType;
            QTimer::singleShot(50, this, [site] { emit Search::instance()->sChangeSearchType(site, QStringLiteral("Videos")); });
        } else {
            m_ui->searchNoFound->show();
            m_ui->searchNoFoundUrl->hide();
        }
    } else {
        SearchNoFoundUrl *panel = m_ui->searchNoFoundUrl;
        panel->show();
        m_ui->searchNoFound->hide();
        if (isChannelKind(searchType)) {
            panel->setContactVisible(false);
        } else if (isAccountKind(searchType) && searchType != QLatin1String("tiktok_account")) {
            m_ui->searchTitleWd2->setBatchButtonEnabled(SearchTitlesWd::AccountPage, false);
            panel->setContactVisible(false);
            // With 30005 the prompt over the page already explains the empty favourites, so the
            // panel underneath is not needed.
            if (searchType == QLatin1String("tiktok_account_favorites") && reply.error() == QLatin1String("30005"))
                panel->hide();
        } else {
            panel->setContactVisible(true);
        }
        // Comes after setContactVisible, so that a type whose headline hides the contact line has
        // the last word.
        panel->setSearchType(searchType);
    }
    m_ui->listWidgetContainer->hide();
    setBatchMode(1);
    updateHeader(isSearchKeyword, searchType, searchUrl, reply.error(), 0);
}

bool SearchPage::isEmptyResultsPage(const Reply &reply)
{
    // Result pages of a search carry neither a list type nor a single link's details.
    return reply.ok && reply.items().isEmpty() && !reply.data.contains(QStringLiteral("type"))
        && reply.data.value(QStringLiteral("info")).toObject().isEmpty();
}

// So 7 (libcurl's "could not connect") and 503 count as failures on the way. A 404 does not,
// unless ParseFailure calls it busy, and ends as an empty result.
bool SearchPage::failedOnTheWay(int httpcode)
{
    // The engine answers a transfer failure with libcurl's code (below 100) and a server failure with its status.
    return (httpcode > 0 && httpcode < 100) || httpcode >= 500 || ParseFailure::isBusy(httpcode);
}

// Returns a function and not the words, so its holder gets them in the language of the moment it
// is called.
NetworkError::Message SearchPage::failureMessage(int httpcode)
{
    return [httpcode] {
        const QString title = tr("Search failed");
        const QString words = ParseFailure::text(httpcode);
        // One search that failed so was not waited out: its server's own failure, not a busy site, is what happened.
        if (httpcode >= 500 && (words.isEmpty() || ParseFailure::isBusy(httpcode)))
            return qMakePair(title, tr("The site's server failed (error %1).").arg(httpcode));
        if (!words.isEmpty())
            return qMakePair(title, words);
        return qMakePair(title, tr("The site could not be reached."));
    };
}

void SearchPage::showSearchFailure(const NetworkError::Message &message, const FailedSearch &search)
{
    qInfo() << "[SearchPage] search failed:" << message().second;
    // Kept for onRetryFailedSearch, which sends the same address and type once more as a first
    // page.
    m_failedSearch = search;
    m_window->setLoadingMore(false);
    m_loading->hide();
    m_ui->listWidgetContainer->hide();
    m_ui->searchNoFound->hide();
    m_ui->searchNoFoundUrl->hide();
    m_ui->searchFailed->setMessage(message);
    m_ui->searchFailed->show();
    setBatchMode(1);
    // The empty error text is not "0000", so updateHeader treats the search as failed and can hide
    // the header of a link search.
    updateHeader(search.isKeyword, search.searchType, search.url, QString(), 0);
}

void SearchPage::onRetryFailedSearch()
{
    m_ui->searchFailed->hide();
    Search::instance()->searchUrl(m_failedSearch.url, false, m_failedSearch.isKeyword, false, m_siteType,
                                  m_failedSearch.searchType, true);
}

// In bulk view the footer stays hidden. Otherwise a page that failed shows it with Retry, while a
// good page without entries hides it, because onSearchResult has just cleared the next address.
void SearchPage::showEmptyLaterPage(const Reply &reply)
{
    SearchListNextWd *footer = m_ui->nextSearchWd;
    if (m_batchMode > 1)
        footer->hide();
    else if (!reply.ok)
        footer->show();
    else
        footer->setVisible(currentList() && !currentList()->nextPageUrl().isEmpty());
    // A page that did not come says why, in the words of a failed search.
    footer->showRetry(failedOnTheWay(reply.http) ? failureMessage(reply.http)().second : QString());
}

// Sets searchType to the kind the reply names and makes that kind's list current before the header
// is filled. Replies with no type or another one, such as keyword results, leave both alone.
void SearchPage::parseReplyHeader(const Reply &reply, QString &searchType, const QString &searchUrl)
{
    const QJsonObject header = reply.data.value(QStringLiteral("header")).toObject();
    if (!header.isEmpty())
        m_ui->searchTitleWd2->setSourceUrl(searchUrl);
    const QString type = reply.data.value(QStringLiteral("type")).toString();
    // A hashtag has a list of its own but uses the playlist's header page, hence kPlaylist for the
    // header.
    if (type == kPlaylist || type == kHashtag) {
        searchType = type;
        switchSearchType(m_siteType, type);
        showPlaylistHeader(reply.data, true, kPlaylist);
        m_ui->searchTitleWd2->setHeaderPage(SearchTitlesWd::PlaylistPage);
    } else if (type == QLatin1String("channel")) {
        // The reply says "channel" without naming the tab; the searched address tells which of the
        // three lists it belongs to.
        searchType = channelSearchTypeOf(searchUrl);
        switchSearchType(m_siteType, searchType);
        showPlaylistHeader(reply.data, false, searchType);
        m_ui->searchTitleWd2->setHeaderPage(SearchTitlesWd::ChannelPage);
    } else if (type == QLatin1String("tiktok_account")) {
        searchType = accountSearchTypeOf(searchUrl);
        switchSearchType(m_siteType, searchType);
        showAccountHeader(reply.data, searchType);
        m_ui->searchTitleWd2->setHeaderPage(SearchTitlesWd::AccountPage);
    }
}

void SearchPage::showPlaylistHeader(const QJsonObject &data, bool isPlaylist, const QString &searchType)
{
    const QJsonObject header = data.value(QStringLiteral("header")).toObject();
    if (header.isEmpty())
        return;
    SearchTitlesWd *bar = m_ui->searchTitleWd2;
    const QString type = data.value(QStringLiteral("type")).toString();
    if (type == kHashtag)
        bar->setPlaylistButtonText(tr("Download Hashtag"));
    else if (type == kPlaylist)
        bar->setPlaylistButtonText(tr("Download Playlist"));
    bar->setCollectionInfo(isPlaylist, header.value(QStringLiteral("title")).toString(), coverUrlOf(data),
                           countText(data));
    if (!isPlaylist) {
        // The channel tabs are numbered 0 for videos, 1 for shorts and 2 for streams; updateHeader
        // uses the same numbers.
        bar->setChannelTab(searchType == QLatin1String("yt_channel_shorts")    ? 1
                           : searchType == QLatin1String("yt_channel_streams") ? 2
                                                                               : 0);
    }
    bar->setHeaderPage(isPlaylist ? SearchTitlesWd::PlaylistPage : SearchTitlesWd::ChannelPage);
    bar->show();
}

// A feed with pictures in it is counted by kind ("4 photos, 2 clips") as far as its entries are at hand; a list of
// clips alone by the total its header gives.
QString SearchPage::countText(const QJsonObject &data)
{
    const QString total = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("videoCount")).toString();
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    int photos = 0;
    for (const QJsonValue &item : items)
        photos += item.toObject().value(QStringLiteral("bit")).toInt() == 4;
    if (photos == 0)
        return total.isEmpty() ? QString() : tr("%1 videos").arg(total);
    // With a total of 120 and 20 entries at hand, the kinds of the other 100 are unknown, so it
    // says "120 posts". Six entries with four photos and no larger total give "4 photos, 2 clips".
    // A total that is not a plain number reads as 0 and also leads to the count by kind.
    if (total.toInt() > items.size())
        return tr("%1 posts").arg(total);
    QStringList parts { tr("%1 photos").arg(photos) };
    if (items.size() > photos)
        parts << tr("%1 clips").arg(items.size() - photos);
    return parts.join(QStringLiteral(", "));
}

void SearchPage::showAccountHeader(const QJsonObject &data, const QString &searchType)
{
    const QJsonObject header = data.value(QStringLiteral("header")).toObject();
    if (header.isEmpty())
        return;
    SearchTitlesWd *bar = m_ui->searchTitleWd2;
    bar->setAccountInfo(header.value(QStringLiteral("title")).toString(), coverUrlOf(data), countText(data));
    // The account tabs are numbered 0 for videos, 1 for liked and 2 for favorites.
    bar->setAccountTab(searchType == QLatin1String("tiktok_account_liked")       ? 1
                       : searchType == QLatin1String("tiktok_account_favorites") ? 2
                                                                                 : 0);
    bar->setHeaderPage(SearchTitlesWd::AccountPage);
    bar->show();
}

// Chooses the header page for the type and then decides whether the header stays. It runs after
// setBatchMode, which may have shown the header already.
void SearchPage::updateHeader(bool isSearchKeyword, const QString &searchType, const QString &searchUrl,
                              const QString &error, int itemCount)
{
    SearchTitlesWd *bar = m_ui->searchTitleWd2;
    bar->setSearchTypeTabsVisible(isSearchKeyword);
    // In bulk view the bulk header stands in its place, and the normal one must stay hidden.
    if (m_ui->batchTitleWd->isVisible())
        return;
    const bool instagram = searchUrl.contains(QLatin1String("instagram.com"));
    // A link that brought nothing has nothing for a header to describe. Playlists, channels,
    // accounts and Instagram pages are exempt and go on to the checks below.
    if (!isSearchKeyword && !isPlaylistKind(searchType) && !instagram && itemCount == 0 && !isAccountKind(searchType)) {
        bar->hide();
        return;
    }
    if (isChannelKind(searchType)) {
        bar->setHeaderPage(SearchTitlesWd::ChannelPage);
        bar->setChannelTab(searchType == QLatin1String("yt_channel_shorts")    ? 1
                           : searchType == QLatin1String("yt_channel_streams") ? 2
                                                                               : 0);
    } else if (searchType == kPlaylist || isHashtagKind(searchType)) {
        bar->setHeaderPage(SearchTitlesWd::PlaylistPage);
    } else if (isAccountKind(searchType) && searchType != QLatin1String("tiktok_account")) {
        bar->setHeaderPage(SearchTitlesWd::AccountPage);
    } else {
        bar->setHeaderPage(SearchTitlesWd::TabsPage);
    }
    if (error == QLatin1String("0000")) {
        bar->show();
        return;
    }
    // After a failed search the address can outweigh the type: one with "playlist?" in it counts
    // as a playlist, even if the search was started under another type.
    QString localType = searchType;
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!isPlaylistKind(searchType) && searchUrl.contains(QLatin1String("channel"))))
        localType = kPlaylist;
    // After a failed link search channel and TikTok account headers stay, since their tabs still
    // lead to other lists. The header goes for a playlist and for any other valid web address.
    if (!isSearchKeyword && !isTiktokAccountKind(localType) && !isChannelKind(localType)
        && (localType == kPlaylist || isValidUrl(searchUrl)))
        bar->hide();
}

void SearchPage::onAutoLoadReply(const Reply &reply, const QString &searchType)
{
    m_autoLoad->onReply(reply.ok, reply.data, searchType);
}

QString SearchPage::markFormat() const
{
    // While the bulk header shows, marks follow the format it will download in.
    return m_ui->batchTitleWd->isHidden() ? Config::instance()->downloadFormat() : m_ui->batchTitleWd->currentFormat();
}

void SearchPage::scheduleDownloadTip()
{
    // The tip points at a row's one-click button, so pages with tiles do not get it.
    if (m_siteType == Search::SiteInstagram || m_grid || !Config::instance()->firstTimeShowSearchHowToDownloadTooltip())
        return;
    emit sHideSuggestions();
    if (!currentList() || currentList()->listWidget()->count() == 0)
        return;
    // Stays set until the tip is shown or has become pointless, so an attempt that fails because
    // the page is hidden can be repeated from showEvent.
    m_tipDue = true;
    // On the next turn, once the listed rows have their places.
    QTimer::singleShot(0, this, &SearchPage::showDownloadTip);
}

// The tip belongs on this page while it is in view, pointing at the first row's one-click button in sight; a page
// the user has left gets it when it is shown again. Gone for good once answered or once the user used the button.
void SearchPage::showDownloadTip()
{
    if (!m_tipDue || !isVisible())
        return;
    DownloadBaseListWidget *widget = currentList() ? currentList()->listWidget() : nullptr;
    auto *row = widget && widget->count() > 0 ? qobject_cast<SearchListItemWd *>(widget->itemWidget(widget->item(0)))
                                              : nullptr;
    // The setting is read again here, because it may have changed between scheduling and showing.
    // A first item that is not a search row has no button to point at.
    if (!Config::instance()->firstTimeShowSearchHowToDownloadTooltip() || !row) {
        m_tipDue = false;
        return;
    }
    const QPoint anchor = row->guideAnchorPos();
    // The anchor is in screen coordinates. If it lies outside the visible part of the list,
    // m_tipDue stays set and the tip gets another chance with the next results or when the page is
    // shown again.
    if (!widget->viewport()->rect().contains(widget->viewport()->mapFromGlobal(anchor)))
        return;
    m_tipDue = false;
    m_tip->setGeometry(rect());
    m_tip->pointAt(anchor);
    m_tip->show();
    m_tip->raise();
    qInfo() << "[SearchPage] one-click tip shown";
}

void SearchPage::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_tipDue)
        QTimer::singleShot(0, this, &SearchPage::showDownloadTip);
}

void SearchPage::updateCheckedCount()
{
    m_window->updateCheckedCount();
}

void SearchPage::onItemCheckStateChanged(bool ischeck)
{
    Q_UNUSED(ischeck)
    updateCheckedCount();
}

void SearchPage::onNextPage()
{
    m_window->onNextPage();
}

void SearchPage::onUpdateRepeatDownState()
{
    // Only the rows in the window show a mark; results out of it are asked when their row is built or when a
    // bulk download is put together.
    emit sUpdateRepeatDownState(markFormat());
}

// Resets the stored indexes together with the marks in the filter list and starts no search. If
// the indexes stayed, onUseSource would search with the old filter again.
void SearchPage::resetFilter()
{
    m_durIndex = 0;
    m_dateIndex = 0;
    m_filterList->setDurIndex(0);
    m_filterList->setDateIndex(0);
}

void SearchPage::onUseDurationAndDate(int durIndex, int dateIndex)
{
    m_durIndex = durIndex;
    m_dateIndex = dateIndex;
    Search::instance()->searchWithDurationAndDate(m_siteType, durIndex, dateIndex);
}

void SearchPage::onShowFilterWd()
{
    if (m_filterPanel && m_filterPanel->isVisible())
        return;
    // The panel is built anew each time, so it shows the choices of the latest kept reply. A click
    // while it is open has returned above.
    if (m_filterPanel)
        m_filterPanel->deleteLater();
    m_filterPanel = new filterWd(this);
    m_filterPanel->move(10, 100);
    m_filterPanel->setFilterData(m_filterReply);
    m_filterPanel->show();
    // onFilterLeave hides the panel only while the panel itself has the focus, so it has to be
    // given here.
    m_filterPanel->setFocus();
}

void SearchPage::onFilterLeave()
{
    if (m_filterPanel && m_filterPanel->hasFocus())
        m_filterPanel->hide();
}

void SearchPage::onShowFilterList(bool bShow)
{
    m_filterList->setVisible(bShow);
    m_filterList->setFocus();
}

void SearchPage::onShowSourceList(bool bShow)
{
    m_sourceList->adjustSize();
    m_sourceList->setVisible(bShow);
    m_sourceList->setFocus();
}

void SearchPage::onUseSource(int sourceSite, int filterIndex)
{
    m_sourceList->hide();
    m_sourceList->setCurrentSource(filterIndex);
    // The chosen source is marked on each page that gets this call, but only the page of that site
    // stays in view.
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    show();
    // Results already listed are shown again without a request. An empty page is searched, on
    // YouTube with the duration and date still chosen.
    if (currentList() && currentList()->listWidget()->count() > 0)
        return;
    Search *search = Search::instance();
    if (m_siteType == Search::SiteYoutube && (m_durIndex > 0 || m_dateIndex > 0))
        search->searchWithDurationAndDate(m_siteType, m_durIndex, m_dateIndex);
    else
        search->searchSite(m_siteType);
}

void SearchPage::onClearAllList(int searchSiteType)
{
    if (searchSiteType != m_siteType)
        return;
    // The header's pictures belong to the results and go with them. The lists themselves stay, so
    // the type tabs keep working.
    m_ui->searchTitleWd2->clearCovers();
    for (SearchResultList *list : qAsConst(m_lists))
        list->clear();
}

void SearchPage::onShowSettings()
{
    // The dialog is a child of the window and could be destroyed with it while exec() runs. The
    // pointer is then null, and the delete below does nothing.
    QPointer<SettingDialog> dialog = new SettingDialog(window());
    dialog->onNavDownloadClicked(true);
    dialog->exec();
    delete dialog;
}

void SearchPage::layoutList()
{
    SearchResultList *list = currentList();
    if (!list)
        return;
    const int w = m_ui->listWidgetContainer->width();
    const int h = m_ui->listWidgetContainer->height();
    // Leaves 18 pixels on the left and 5 on the right, so a container 800 wide gives a list of
    // 777. Without the filter row the list starts 10 pixels lower and is 10 shorter, so its lower
    // edge stays in place.
    if (m_ui->searchTitleWd2->isFilterRowVisible())
        list->listWidget()->setGeometry(18, 0, w - 23, h);
    else
        list->listWidget()->setGeometry(18, 10, w - 23, h - 10);
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    // The list widgets are placed by hand, so they have to follow when the container changes its
    // size without the page doing so, for example when a header appears.
    if (watched == m_ui->listWidgetContainer && event->type() == QEvent::Resize)
        layoutList();
    return QFrame::eventFilter(watched, event);
}

void SearchPage::resizeEvent(QResizeEvent *event)
{
    // The veils and the tip lie over the page outside its layout, so their size has to be set by
    // hand, also while they are hidden.
    m_loading->setGeometry(rect());
    m_linkCheckVeil->setGeometry(rect());
    layoutList();
    m_tip->setGeometry(rect());
    QFrame::resizeEvent(event);
}

void SearchPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->label->setText(tr("Selected"));
        m_ui->retranslateUi(this);
        return;
    }
    QFrame::changeEvent(event);
}
