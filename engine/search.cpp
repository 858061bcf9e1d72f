/*
 * Runs searches through the engine and serves thumbnails, two paths with separate state. A search
 * passes runSearch(), searchUrl() and sendSearch(), which records it as pending under its URL's
 * site type; onSearchResult() relays a reply only if it matches that record. A thumbnail request
 * is queued for the worker thread, which answers from the disk cache or starts an engine download;
 * the download's reports arrive on the GUI thread and queue the request again. m_requestMutex
 * guards the pending searches and m_workerMutex the thumbnail state; neither is held while the
 * engine is called or a signal is emitted.
 */
#include "search.h"

#include "app/appinfo.h"
#include "app/askturns.h"
#include "app/fileutils.h"
#include "app/jsontext.h"
#include "app/linkextraction.h"
#include "app/picturereader.h"
#include "data/storagepath.h"
#include "engine/cookiesource.h"
#include "engine/grabhiveutil.h"
#include "engine/searchurlbuilder.h"
#include "grabhiveutil/retrypolicy.h"
#include "platform/systeminfo.h"
#include "remote/appurl.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kRefusedRequest = -100;
constexpr int kImageAnswerDelayMs = 1000;
// Every page shows these pictures as small tiles and avatars: read no larger than this.
const QSize kAnsweredPictureBound(480, 480);
constexpr int kFirstRetryDelayMs = 1000;
constexpr int kMaxRetryDelayMs = 4000;

bool isSignInCode(const QString &code)
{
    return code == QLatin1String("10003") || code == QLatin1String("100032");
}

} // namespace

// One try gives 1000 ms, two 2000, three 4000, and from there the cap holds. Bounding the
// doublings at 8 keeps the shift within an int for a large count, and a count of 0 or less gives
// the first delay.
int Search::retryDelayMs(int tries)
{
    const int doublings = qBound(0, tries - 1, 8);
    return qMin(kFirstRetryDelayMs << doublings, kMaxRetryDelayMs);
}

Search *Search::instance()
{
    // The object belongs to the thread that makes this first call, and its timers and queued slots
    // run there, so that must be the GUI thread.
    static Search *search = new Search;
    return search;
}

Search::Search()
    : m_network(new QNetworkAccessManager)
{
    // Registered under the bare name because sToSource declares its parameter that way; a queued
    // connection looks the type up by that text.
    qRegisterMetaType<Search::SiteType>("SiteType");
    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String("Ospreyal")) {
        m_siteType = SiteTiktok;
        m_searchType = QStringLiteral("tiktok_videos");
    } else if (appName == QLatin1String("Larkwen")) {
        m_siteType = SiteFenwix;
        m_searchType = QStringLiteral("Pornhub");
    }
    Grabhiveutil *engine = Grabhiveutil::instance();
    // This object lives on the GUI thread although it is a QThread, so reports the engine emits
    // from other threads are queued to that thread and the slots run there.
    connect(engine, &Grabhiveutil::sSearchResult, this, &Search::onSearchResult);
    connect(engine, &Grabhiveutil::sDownloadBegin, this, &Search::onDownloadBegin);
    connect(engine, &Grabhiveutil::sDownloadDone, this, &Search::onDownloadDone);
}

// ---- searches ----

void Search::searchKeyword(const QString &keyword, int siteType, const QString &searchType)
{
    // Both signals go out before anything is reset, so directly connected slots still read the
    // previous keyword and search type.
    emit sClearFilter();
    emit sSearchKeyword(keyword);
    // A late reply to an older search then finds no record in onSearchResult() and is not relayed.
    clearPendingSearches();
    AskTurns::dropAsks(this);
    m_durationIndex = 0;
    m_dateIndex = 0;
    m_filterText.clear();
    // Must be set before runSearch(), which reads the search type and the filter from the members.
    m_searchType = searchType;
    m_siteType = siteType;
    runSearch(keyword, siteType, false);
}

// Repeats the current text for the given site with the filter kept. Before a first search the text
// is empty and runSearch() returns at once.
void Search::searchSite(int siteType)
{
    runSearch(m_currentText, siteType, false);
}

void Search::searchWithDurationAndDate(int siteType, int durationIndex, int dateIndex)
{
    m_durationIndex = durationIndex;
    m_dateIndex = dateIndex;
    runSearch(m_currentText, siteType, true);
}

void Search::searchWithFilter(int siteType, const QString &filterText)
{
    m_filterText = filterText;
    runSearch(m_currentText, siteType, true);
}

void Search::runSearch(const QString &text, int siteType, bool isFromFilter)
{
    if (text.isEmpty())
        return;
    QString url;
    const bool isLink = isValidUrl(text);
    if (isLink) {
        // The mark goes only into the URL that is sent. The report and m_currentText keep the link
        // as given, so a repeated search marks the original again, not an already marked link.
        const QString marked = SearchUrlBuilder::markedLink(text);
        postOnlineSearch(text);
        url = QString::fromUtf8(QUrl(marked, QUrl::TolerantMode).toEncoded());
    } else {
        url = buildSearchUrl(text, siteType, m_filterText);
    }
    m_currentText = text;
    searchUrl(url, false, !isLink, isFromFilter, siteType, m_searchType, false);
}

int Search::searchUrl(const QString &url, bool isNextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
                      const QString &searchType, bool force)
{
    // A site that turned a search away is asked again at its turn, however often the pages ask meanwhile: the
    // program's turns for its origin, and the engine's for the link, which heard the delay the site named.
    const auto heldByEngine = [url] { return Grabhiveutil::instance()->linkTroubleCode(url) != 0; };
    if (AskTurns::instance()->waitMs(QUrl(url)) == 0 && !heldByEngine())
        return sendSearch(url, isNextPage, isSearchKeyword, isFromFilter, siteType, searchType, force);
    // The lambda holds copies because it can run after this call has returned. The caller already
    // has -100 by then, so the real id reaches the pages only through sToSource.
    AskTurns::askAtTurn(
        this, QUrl(url),
        [this, url, isNextPage, isSearchKeyword, isFromFilter, siteType, searchType, force] {
            sendSearch(url, isNextPage, isSearchKeyword, isFromFilter, siteType, searchType, force);
        },
        heldByEngine);
    return kRefusedRequest;
}

int Search::sendSearch(const QString &url, bool isNextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
                       const QString &searchType, bool force)
{
    // The pending record is keyed by the type found from the URL, which can differ from the
    // `siteType` asked for when the text is a link. `siteType` itself only decides isClear below.
    const int urlSiteType = SearchUrlBuilder::siteTypeOfUrl(url);
    m_siteType = urlSiteType;
    const PendingSearchPtr pending = pendingSearch(urlSiteType);
    if (pending) {
        // The same URL already under way is not sent twice unless forced. Another URL replaces the
        // record, and the older request's reply then fails the id check in onSearchResult().
        if (!force && pending->url == url)
            return kRefusedRequest;
        removePendingSearch(urlSiteType);
    }
    const int requestId = Grabhiveutil::instance()->search(url, urlSiteType, isNextPage);
    setPendingSearch(urlSiteType, PendingSearchPtr::create(PendingSearch { url, isSearchKeyword, requestId }));
    m_searchType = searchType;
    const bool isClear = !isNextPage && siteType == SiteYoutube;
    emit sToSource(static_cast<SiteType>(urlSiteType), isClear, isSearchKeyword, isFromFilter, m_searchType, requestId);
    return requestId;
}

QString Search::buildSearchUrl(const QString &keyword, int siteType, const QString &filterText)
{
    m_siteType = siteType;
    return SearchUrlBuilder::keywordUrl(keyword, siteType, m_searchType, filterText,
                                        QDateTime::currentMSecsSinceEpoch());
}

void Search::postOnlineSearch(const QString &link)
{
    const QString endpoint = AppUrl::instance()->getOnlineSearch();
    // The link and the system name are percent-encoded so that a character such as & inside them
    // does not split the form: "a&b" is sent as "a%26b".
    const QString body = QStringLiteral("product=") + AppUrl::instance()->argProductName() + QStringLiteral("&url=")
        + QString::fromLatin1(QUrl::toPercentEncoding(link)) + QStringLiteral("&system=")
        + QString::fromLatin1(QUrl::toPercentEncoding(systemNameField())) + QStringLiteral("&application=")
        + AppInfo::instance()->version();
    qDebug().noquote() << "search url is " + endpoint + QLatin1Char('?') + body;
    const QUrl target(endpoint);
    // Without a usable endpoint only the report is skipped; runSearch() goes on with the search.
    if (!target.isValid() || !isValidUrl(endpoint))
        return;
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    m_network->clearAccessCache();
    m_network->clearConnectionCache();
    // Nobody reads the answer; the reply only has to go away.
    QNetworkReply *reply = m_network->post(request, body.toUtf8());
    // finished is emitted after a network error too, so a failed reply is also deleted.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void Search::setSearchType(const QString &searchType)
{
    m_searchType = searchType;
    emit sSearchTypeChange(searchType);
}

// ---- pending requests and the relay ----

Search::PendingSearchPtr Search::pendingSearch(int siteType)
{
    // The shared pointer is copied under the lock, so the caller can go on using the record after
    // another call removed it. onSearchResult() relies on this. Null means nothing is pending for
    // the type.
    QMutexLocker lock(&m_requestMutex);
    return m_pending.value(siteType);
}

void Search::setPendingSearch(int siteType, const PendingSearchPtr &pending)
{
    QMutexLocker lock(&m_requestMutex);
    m_pending.insert(siteType, pending);
}

void Search::removePendingSearch(int siteType)
{
    QMutexLocker lock(&m_requestMutex);
    m_pending.remove(siteType);
}

void Search::clearPendingSearches()
{
    QMutexLocker lock(&m_requestMutex);
    m_pending.clear();
}

// Expects {"code": {"error": "...", "redirect_url": "..."}} with the error as a string; a JSON
// number there reads as empty and does not match. `signInUrl` is written only when the result is
// true.
bool Search::asksForSignIn(int httpcode, const QString &response, QString *signInUrl) const
{
    QJsonObject reply;
    if (httpcode != 200 || parseJsonObject(response, reply) != 0)
        return false;
    const QJsonObject code = reply.value(QLatin1String("code")).toObject();
    if (!isSignInCode(code.value(QLatin1String("error")).toString()))
        return false;
    *signInUrl = code.value(QLatin1String("redirect_url")).toString();
    return true;
}

void Search::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response)
{
    const PendingSearchPtr pending = pendingSearch(searchSiteType);
    // Drops replies to searches that were replaced or cleared: the record is gone or carries a
    // newer id.
    if (!pending || pending->requestId != searchIndxId)
        return;
    qDebug().noquote() << "[Search result]" << response;
    QString signInUrl;
    QString cookies;
    // Without the site's sign-in cookies the request stays pending: the wrapper repeats it under the same id
    // once the user has signed in.
    const bool keepPending = asksForSignIn(httpcode, response, &signInUrl)
        && !CookieSource::instance()->cookiesForUrl(signInUrl, cookies);
    if (!keepPending)
        removePendingSearch(searchSiteType);
    // Records how the site answered, which searchUrl() consults through waitMs() before it sends
    // the next search to that address.
    if (AskTurns::causeOfCode(httpcode) == AskTurns::Cause::None)
        AskTurns::instance()->served(QUrl(pending->url));
    else
        AskTurns::instance()->troubled(QUrl(pending->url));
    emit sSearchResult(pending->isSearchKeyword, datetime, searchSiteType, httpcode, response, m_searchType,
                       pending->url, pending->requestId);
}

// ---- thumbnails ----

int Search::requestImage(const QString &url)
{
    // Also brings the worker back after stopWorker(). Requests left in the queue at the stop are
    // kept and served then.
    startWorker();
    const ThumbnailRequestPtr request
        = ThumbnailRequestPtr::create(ThumbnailRequest { url, QString(), 0, nextImageId() });
    enqueueImage(request);
    return request->requestId;
}

void Search::stopWorker()
{
    {
        // Changing the flag under the mutex means the worker cannot miss the wake between testing
        // it and going to sleep. The call does not wait for the thread: a request being served is
        // finished first.
        QMutexLocker lock(&m_workerMutex);
        m_running = false;
        m_workerWait.wakeAll();
    }
    quit();
}

void Search::startWorker()
{
    bool start = false;
    {
        // The worker clears m_threadAlive under this same mutex when it decides to end. So either
        // it sees m_running true again and carries on, or the flag is already false here and a new
        // start is due; no request is left without a worker.
        QMutexLocker lock(&m_workerMutex);
        m_running = true;
        start = !m_threadAlive;
        m_threadAlive = true;
    }
    if (!start)
        return;
    // A worker that has just decided to end may still be on its way out; start() would be ignored then.
    wait();
    QThread::start(QThread::InheritPriority);
}

int Search::nextImageId()
{
    QMutexLocker lock(&m_workerMutex);
    // Counts up from -1, so the first id is 0.
    return ++m_lastImageId;
}

void Search::enqueueImage(const ThumbnailRequestPtr &request)
{
    QMutexLocker lock(&m_workerMutex);
    m_imageQueue.append(request);
    m_workerWait.wakeOne();
}

void Search::run()
{
    while (const ThumbnailRequestPtr request = takeImage())
        serveImage(request);
}

Search::ThumbnailRequestPtr Search::takeImage()
{
    QMutexLocker lock(&m_workerMutex);
    // Tested in a loop because a wait can return without a wake or with the queue still empty.
    while (m_running && m_imageQueue.isEmpty())
        m_workerWait.wait(&m_workerMutex);
    // Tested before the queue is touched, so a stop takes effect even with requests waiting.
    if (!m_running) {
        m_threadAlive = false;
        return {};
    }
    return m_imageQueue.takeFirst();
}

void Search::serveImage(const ThumbnailRequestPtr &request)
{
    request->filePath = StoragePath::snapshotPath(request->url);
    // A fetched request skips the check of the file; otherwise a cached file must exist and be a
    // valid image, or it is downloaded again.
    if (request->fetched || (fileExists(request->filePath) && isValidImageFile(request->filePath))) {
        answerImage(request->requestId, request->filePath);
        return;
    }
    // An empty URL with no cached picture has nothing to download, and no signal is sent for its
    // id.
    if (request->url.isEmpty())
        return;
    startImageDownload(request);
}

void Search::startImageDownload(const ThumbnailRequestPtr &request)
{
    // Counted at the start of each download, so the first one runs with tries at 1 and the limit
    // of 2 allows one more.
    ++request->tries;
    {
        QMutexLocker lock(&m_workerMutex);
        // Raised before the engine is called, because a report can reach the GUI thread before the
        // call has returned the id. While it is set, takeDownload() keeps reports it cannot match.
        m_downloadStarting = true;
    }
    const int callbackId
        = Grabhiveutil::instance()->downloadPicture(request->url, request->filePath);
    QList<EarlyReport> early;
    {
        QMutexLocker lock(&m_workerMutex);
        if (callbackId >= 0)
            m_downloads.insert(callbackId, request);
        // The engine's signals cover its other downloads too, so the kept reports can hold foreign
        // ids. Only those of this download are handled again and the rest are dropped.
        for (const EarlyReport &report : qAsConst(m_earlyReports)) {
            if (report.callbackId == callbackId)
                early.append(report);
        }
        m_earlyReports.clear();
        m_downloadStarting = false;
    }
    // Reports of this download that the GUI thread saw too soon are handled again, in their order.
    for (const EarlyReport &report : qAsConst(early)) {
        // Queued to the GUI thread because the slots start timers there. The id is in m_downloads
        // by now, so this time takeDownload() finds it. The -1 passed to onDownloadDone() marks
        // the whole task.
        QMetaObject::invokeMethod(
            this,
            [this, report] {
                if (report.done)
                    onDownloadDone(report.callbackId, -1);
                else
                    onDownloadBegin(report.callbackId, report.httpCode, 0, false);
            },
            Qt::QueuedConnection);
    }
}

Search::ThumbnailRequestPtr Search::takeDownload(int callbackId, const EarlyReport &report)
{
    // The lookup and the keeping of an early report share one lock, so the worker cannot record
    // the id in between and leave the report lost. Taking also removes the entry, so a second
    // report for the same id finds nothing.
    QMutexLocker lock(&m_workerMutex);
    const ThumbnailRequestPtr request = m_downloads.take(callbackId);
    if (!request && m_downloadStarting)
        m_earlyReports.append(report);
    return request;
}

void Search::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode == 200)
        return;
    // After a 200 the entry stays in the map for the done report. Any other code takes it out
    // here, so a done report that follows is ignored.
    const ThumbnailRequestPtr request = takeDownload(callbackId, EarlyReport { callbackId, httpCode, false });
    // With a limit of 2, a first failure that can be waited out is queued again after 1000 ms, and
    // a second one ends the request without a signal.
    if (!request || request->tries >= kMaxImageTries || !RetryPolicy::isWaitedOut(httpCode))
        return;
    QTimer::singleShot(retryDelayMs(request->tries), this, [this, request] { enqueueImage(request); });
}

void Search::onDownloadDone(int callbackId, int threadIdx)
{
    // Only the whole task's report means the file is complete and in place.
    if (threadIdx != -1)
        return;
    // Once out of the map the request is in no list, so its flag can be set without the lock
    // before it is queued again.
    const ThumbnailRequestPtr request = takeDownload(callbackId, EarlyReport { callbackId, 0, true });
    if (!request)
        return;
    // Answered by the worker: decoding a large picture here would stall the window.
    request->fetched = true;
    QTimer::singleShot(kImageAnswerDelayMs, this, [this, request] { enqueueImage(request); });
}

void Search::answerImage(int requestId, const QString &filePath)
{
    // Runs on the worker thread, so receivers on the GUI thread get both signals queued, the image
    // before the path.
    emit sUpdateImage(requestId, PictureReader::read(filePath, kAnsweredPictureBound));
    emit sUpdateImageV2(requestId, filePath);
}

void Search::announceSearchType(int siteType, const QString &searchType)
{
    // The flag is up only during the emit, so isAnnouncing() is true for directly connected slots
    // and false again once a queued one runs.
    m_announcing = true;
    emit sChangeSearchType(siteType, searchType);
    m_announcing = false;
}
