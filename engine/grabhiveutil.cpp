/*
 * Wraps a download engine library: public calls convert Qt strings to bytes, call the engine's
 * exported functions and hand back an id, and static callbacks turn the engine's reports into Qt
 * signals. Downloads, parses and searches leave records in mutex-guarded tables, which the
 * callbacks consult to prune, match or drop a report. Those calls hold m_registrationGate from the
 * engine call until the record is made, and the matching callbacks pass the gate before touching
 * the tables. When a sign-in completes, CookieSource triggers a re-send that replaces the old
 * record. Plain JSON requests bypass the engine and run on Qt's network classes in this object's
 * thread.
 */
#include "grabhiveutil.h"

#include "data/proxyfailure.h"
#include "engine/hightspeedmanage.h"
#include "engine/linkchecks.h"
#include "engine/oneshotpost.h"
#include "grabhiveutil/retrypolicy.h"
#include "remote/serviceorigins.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <cstring>

namespace {

// Counts bytes including the closing NUL, so the longest path accepted is 2159 bytes.
constexpr int kSavePathBufferSize = 2160;
constexpr int kRsaBufferSize = 4096;
constexpr int kReuseQuality = -2;
constexpr int kDashFlag = 8;
constexpr int kLiveCodeBase = 10000;
// As the index of a done report this stands for the complete download; other indexes concern one
// part of it.
constexpr int kWholeTask = -1;
constexpr int kOperateFailed = 64;
constexpr int kStandbyNoneKind = 32;

const QLatin1String kQualityMarker("&quillnet_quality=");
const QLatin1String kShortHost("://youtu.be/");
const QLatin1String kMainHostWatch("://www.youtube.com/watch?v=");
const QLatin1String kLibraryFileName("libgrabhiveutil.so");
const char *const kCallbackIdProperty = "callbackId";

// Guards the two settings below, which are static so that they can be set before the wrapper
// exists.
QMutex g_settingsMutex;
QString g_libraryPath;
int g_httpTimeoutMs = 30000;

// The short link's path is the video id; the rest of its query follows the "v" parameter.
QString rewriteShortHost(QString url)
{
    for (int at = url.indexOf(kShortHost); at >= 0; at = url.indexOf(kShortHost, at)) {
        url.replace(at, kShortHost.size(), kMainHostWatch);
        at += kMainHostWatch.size();
        const int query = url.indexOf(QLatin1Char('?'), at);
        const int fragment = url.indexOf(QLatin1Char('#'), at);
        // A "?" behind the "#" belongs to the fragment and stays as it is; only one that starts
        // the query becomes "&", because the new address already has its "?".
        if (query >= 0 && (fragment < 0 || query < fragment))
            url[query] = QLatin1Char('&');
    }
    return url;
}

QString withoutQualityMarker(const QString &url)
{
    const int at = url.lastIndexOf(kQualityMarker);
    return at > 0 ? url.left(at) : url;
}

// Decides whether downloadFile registers the task with HightSpeedManage. With flags 1 a video file
// qualifies; flags 9 has the dash bit (9 & 8 = 8) and flags 0 has nothing set, so neither does.
// The suffix tests are case-sensitive.
bool isHighSpeedMedia(const QString &savePath, int flags)
{
    return flags != 0 && !(flags & kDashFlag) && !savePath.endsWith(QLatin1String(".exe"))
        && !savePath.endsWith(QLatin1String(".dmg")) && !savePath.endsWith(QLatin1String(".json"));
}

bool hasSearchMarker(const QString &url)
{
    return url.endsWith(QLatin1String("&PellmarkSearch = 1")) || url.endsWith(QLatin1String("&PellmarkSearch=1"));
}

// Makes a QString with its own copy of the characters, so a queued signal can carry it after the
// engine's callback has returned. A null pointer gives a null string.
QString engineText(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads up to the first NUL or the end of the array, whichever comes first, so the zero padding of
// a fixed buffer never enters the text. An HTTP body passed through here is likewise cut at an
// embedded NUL.
QString bufferText(const QByteArray &buffer)
{
    return QString::fromUtf8(buffer.constData(), static_cast<int>(qstrnlen(buffer.constData(), buffer.size())));
}

// "1080p" -> 1080; anything but digits before the last character gives 0.
int standbyQuality(const QString &formatNote)
{
    // "1080p60" leaves "1080p6", which is no number and gives 0. All such notes therefore share
    // key 0 in the standby table.
    return formatNote.left(formatNote.size() - 1).toInt();
}

} // namespace

// The path is read when the constructor loads the engine; a later change alters what libraryPath()
// answers but not the library in use.
void Grabhiveutil::setLibraryPath(const QString &path)
{
    QMutexLocker lock(&g_settingsMutex);
    g_libraryPath = path;
}

QString Grabhiveutil::libraryPath()
{
    QMutexLocker lock(&g_settingsMutex);
    if (!g_libraryPath.isEmpty())
        return g_libraryPath;
    // The default needs a QCoreApplication, since applicationDirPath() has no answer before one
    // exists.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + kLibraryFileName;
}

// Affects requests started afterwards; those under way keep the limit they were given. Qt takes 0
// as no limit.
void Grabhiveutil::setHttpTimeout(int milliseconds)
{
    QMutexLocker lock(&g_settingsMutex);
    g_httpTimeoutMs = milliseconds;
}

Grabhiveutil *Grabhiveutil::instance()
{
    // The static initializer runs once even when several threads arrive together, and the others
    // wait until the constructor is done. Only a pointer is static, so no destructor runs at
    // program exit while engine threads may still report.
    static Grabhiveutil *const wrapper = new Grabhiveutil;
    return wrapper;
}

Grabhiveutil::Grabhiveutil()
{
    // The first call of instance() may come from any thread. Moving to the application's thread
    // makes queued slots and the network manager run there, whichever thread was first. Without an
    // application the object stays with its creator's thread.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    loadLibrary();
    CookieSource *cookies = CookieSource::instance();
    connect(cookies, &CookieSource::toGrabHiveOpearate, this, &Grabhiveutil::onToGrabHiveOpearate);
    connect(this, &Grabhiveutil::sSitesLoginUrlInfo, cookies, &CookieSource::onSitesLoginUrlInfo);
}

void Grabhiveutil::loadLibrary()
{
    // A failed load is logged and leaves the wrapper in place, so callers still get an object
    // whose methods answer through their isLoaded() checks.
    if (!m_engine.load(libraryPath())) {
        qCritical().noquote() << m_engine.errorString();
        return;
    }
    const EngineBinding::Exports &e = m_engine.exports();
    // The callbacks are registered inside the constructor, before instance() hands out the
    // wrapper, so no request can go out through it before its report has somewhere to arrive.
    e.setDownloadingCallback(&Grabhiveutil::engineDownloadingCallback);
    e.setDownloadBeginCallback(&Grabhiveutil::engineDownloadBeginCallback);
    e.setDownloadDoneCallback(&Grabhiveutil::engineDownloadDoneCallback);
    e.setDownloadOperateStateCallback(&Grabhiveutil::engineOperateStateCallback);
    e.setParseUtubedlUrlCallback(&Grabhiveutil::engineParseUtubedlUrlCallback);
    e.setRequestFromRemoteWwebServerCallback(&Grabhiveutil::engineRequestFromRemoteWebServerCallback);
    e.setSearchResultCallback(&Grabhiveutil::engineSearchResultCallback);
    e.setAssociateCallback(&Grabhiveutil::engineAssociateCallback);
    e.setAssociateHistoryCallback(&Grabhiveutil::engineAssociateHistoryCallback);
    e.setPerformRemoteUrlCallback(&Grabhiveutil::enginePerformRemoteUrlCallback);
    e.setConvertProgressCallback(&Grabhiveutil::engineConvertProgressCallback);
    e.setConvertSubtitleToLyricsCallback(&Grabhiveutil::engineConvertSubtitleToLyricsCallback);
    e.setConvertVideoToMp3Callback(&Grabhiveutil::engineConvertVideoToMp3Callback);
    e.setSitesLoginUrlInfoCallback(&Grabhiveutil::engineSitesLoginUrlInfoCallback);
}

// ---- downloads ----

int Grabhiveutil::downloadFile(const QString &url, const QString &savePath, const QString &extra, bool highSpeed,
                               int flags, int quality)
{
    if (!isLoaded())
        return -1;
    // The limit applies to the encoded bytes, not to characters: 800 characters of three bytes
    // each make 2400 bytes and are refused.
    const QByteArray path = savePath.toLocal8Bit();
    if (path.size() >= kSavePathBufferSize) {
        qWarning() << "[Grabhiveutil] save path too long for the engine:" << path.size() << "bytes";
        return -1;
    }
    // The engine gets a writable, zero-filled copy. The size check above leaves at least one zero
    // behind the path as its terminator. Nothing is read back from the buffer after the call.
    QByteArray buffer(kSavePathBufferSize, '\0');
    std::memcpy(buffer.data(), path.constData(), static_cast<size_t>(path.size()));

    const bool reuse = quality == kReuseQuality;
    // With neither reuse nor high-speed media there is no table to fill, and the locker below gets
    // a null mutex, which makes it do nothing.
    const bool highSpeedMedia = isHighSpeedMedia(savePath, flags);
    // Reports that prune the reuse and high-speed tables wait until this download is registered there.
    QMutexLocker gate(reuse || highSpeedMedia ? &m_registrationGate : nullptr);
    // The lookup happens under the same gate as the later record, so two simultaneous reuse
    // requests for one URL cannot both start a download: the second finds the first one's id.
    if (reuse) {
        const int running = reusableTask(url);
        if (running >= 1)
            return running;
    }
    // The engine sees the URL without its quality marker, while the reuse table is keyed by the
    // full one. The same video asked for in two marked qualities therefore counts as two
    // downloads.
    const int id = m_engine.exports().downloadFile(withoutQualityMarker(url).toLocal8Bit().constData(), buffer.data(),
                                                   highSpeed, flags, quality, extra.toLocal8Bit().constData());
    if (reuse)
        recordReusableTask(url, id);
    // Ids below 1 mean that no download started, so they are not registered; recordReusableTask
    // applies the same test.
    if (highSpeedMedia && id >= 1)
        HightSpeedManage::instance()->addTask(id);
    return id;
}

QString Grabhiveutil::secureExtra()
{
    return QStringLiteral("{\"redirects\":\"https\"}");
}

// Flags 0 and quality 0 keep pictures out of both the high-speed and the reuse tables, so this
// call never takes the registration gate.
int Grabhiveutil::downloadPicture(const QString &url, const QString &savePath)
{
    return downloadFile(url, savePath, QStringLiteral("{\"picture\":true}"), false, 0, 0);
}

bool Grabhiveutil::isPassingFailure(int code)
{
    return RetryPolicy::isWaitedOut(code);
}

void Grabhiveutil::pauseDownload(int callbackId)
{
    // The engine answers nothing more for a paused or cancelled request, a link's check included.
    LinkChecks::instance()->release(callbackId);
    if (!isLoaded())
        return;
    // The reuse record survives a pause, unlike a cancel, so a reuse request for the same URL
    // still gets this id.
    m_engine.exports().pauseDownload(callbackId);
    HightSpeedManage::instance()->removeTask(callbackId);
}

void Grabhiveutil::resumeDownload(int callbackId)
{
    if (!isLoaded())
        return;
    m_engine.exports().goonDownload(callbackId);
    HightSpeedManage::instance()->addTask(callbackId);
}

void Grabhiveutil::cancelDownload(int callbackId)
{
    LinkChecks::instance()->release(callbackId);
    if (!isLoaded())
        return;
    m_engine.exports().cancelDownoad(callbackId);
    HightSpeedManage::instance()->removeTask(callbackId);
    // Once the record is gone, the next reuse request for the URL starts a new download instead of
    // returning the cancelled id.
    forgetReusableTask(callbackId);
}

int Grabhiveutil::stopDownload(int callbackId)
{
    return isLoaded() ? m_engine.exports().stopDownload(callbackId) : -1;
}

void Grabhiveutil::setHightSpeedDownload(int callbackId, bool on)
{
    if (isLoaded())
        m_engine.exports().setHightSpeedDownload(callbackId, on);
}

void Grabhiveutil::setDownloadTask(int count)
{
    if (isLoaded())
        m_engine.exports().setDownloadTask(count);
}

void Grabhiveutil::terminationAll()
{
    LinkChecks::instance()->releaseAll();
    if (isLoaded())
        m_engine.exports().terminationAll();
}

int Grabhiveutil::reusableTask(const QString &url)
{
    QMutexLocker lock(&m_taskMutex);
    // -1 stands for no running task; downloadFile accepts ids from 1 up.
    return m_reusableTasks.value(url, -1);
}

void Grabhiveutil::recordReusableTask(const QString &url, int callbackId)
{
    if (callbackId < 1)
        return;
    QMutexLocker lock(&m_taskMutex);
    // The two maps must stay inverses of each other. If a URL moves from id 7 to id 9, the entry
    // for 7 goes first; otherwise a late done report for 7 would find the URL and delete the
    // record of 9.
    const auto earlier = m_reusableTasks.constFind(url);
    if (earlier != m_reusableTasks.constEnd())
        m_reusableTaskUrls.remove(earlier.value());
    m_reusableTasks.insert(url, callbackId);
    m_reusableTaskUrls.insert(callbackId, url);
}

void Grabhiveutil::forgetReusableTask(int callbackId)
{
    QMutexLocker lock(&m_taskMutex);
    // An id that was never recorded yields an empty string, so callbacks may call this for every
    // finished download, reused or not.
    const QString url = m_reusableTaskUrls.take(callbackId);
    if (!url.isEmpty())
        m_reusableTasks.remove(url);
}

// ---- parses and searches ----

int Grabhiveutil::parseUtubedlUrl(const QString &url, int page, int downloadIdx)
{
    if (!isLoaded())
        return -1;
    // The rewritten link is also what gets recorded, so the standby URLs of the reply are filed
    // under that form and not under the short link.
    const QString target = rewriteShortHost(url);
    return parseWithCookies(target, CookieSource::instance()->pageCookies(), page, downloadIdx);
}

// Expects the caller to have checked isLoaded(). The gate covers both the engine call and the
// record, so a reply on another thread waits in passRegistrationGate() until the record is there.
int Grabhiveutil::parseWithCookies(const QString &url, const QString &cookies, int page, int downloadIdx)
{
    QMutexLocker gate(&m_registrationGate);
    const int id = m_engine.exports().parseUtubedlUrl(url.toUtf8().constData(), cookies.toUtf8().constData());
    recordParseRequest(id, page, downloadIdx, url);
    return id;
}

int Grabhiveutil::requestFromRemoteWebServer(const QString &request)
{
    if (!isLoaded())
        return -1;
    QString cookies;
    CookieSource::instance()->cookiesForUrl(request, cookies);
    return m_engine.exports().requestFromRemoteWwebServer(request.toUtf8().constData(), cookies.toUtf8().constData());
}

// Makes no record and takes no gate, so the returned engine id is all that ties later reports to
// this call.
int Grabhiveutil::parseUrl(int type, const QString &url, int quality, const QString &subtitleFormat,
                           const QString &subtitleLanguage, const QString &folder, bool flag, const QString &fileIdText)
{
    if (!isLoaded())
        return -1;
    const QString target = rewriteShortHost(url);
    const QString cookies = CookieSource::instance()->pageCookies();
    return m_engine.exports().parseUrl(type, target.toUtf8().constData(), quality, subtitleFormat.toUtf8().constData(),
                                       subtitleLanguage.toUtf8().constData(), folder.toUtf8().constData(),
                                       cookies.toUtf8().constData(), flag, fileIdText.toUtf8().constData());
}

int Grabhiveutil::search(const QString &url, int searchSiteType, bool wantDatetime)
{
    qDebug().noquote() << "search url:" << url;
    if (!isLoaded())
        return -1;
    // The caller gets this id rather than the engine's, because a re-send after sign-in has a new
    // engine id but keeps this one.
    const int searchIndxId = nextSearchIndxId();
    // The counter's first value is 1, which leaves 0 free to mean that no datetime was asked for.
    const int datetime = wantDatetime ? nextSearchDatetime() : 0;
    const QString target = rewriteShortHost(url);
    QString cookies;
    CookieSource::instance()->cookiesForUrl(target, cookies);
    // The cookie text is a sign-in secret: only whether there is one goes to the log.
    if (!hasSearchMarker(target))
        qDebug() << "[Search] Search without cookie!" << (cookies.isEmpty() ? "no cookies" : "with site cookies");
    searchWithCookies(target, cookies, searchIndxId, datetime, searchSiteType);
    return searchIndxId;
}

int Grabhiveutil::searchWithCookies(const QString &url, const QString &cookies, int searchIndxId, int datetime,
                                    int searchSiteType)
{
    // The pending mark and the record are both made under the gate; onSearchResultReply needs the
    // two of them and would drop a reply that found either missing.
    QMutexLocker gate(&m_registrationGate);
    const int id = m_engine.exports().search(url.toUtf8().constData(), cookies.toUtf8().constData());
    addPendingSearch(id);
    recordSearchRequest(id, searchIndxId, datetime, searchSiteType);
    return id;
}

void Grabhiveutil::clearBatchParse()
{
    if (isLoaded())
        m_engine.exports().clearBatchParse();
}

void Grabhiveutil::clearPendingSearches()
{
    QMutexLocker lock(&m_pendingMutex);
    // Emptying this set is enough, because onSearchResultReply asks it before it looks up a
    // record.
    m_pendingSearches.clear();
}

QString Grabhiveutil::standbyUrls(const QString &url, int kind, int quality)
{
    if (kind == kStandbyNoneKind)
        return QString();
    QMutexLocker lock(&m_standbyMutex);
    // Only an exact quality matches. An unknown URL or quality gives an empty string, and value()
    // adds no entry to the table.
    return m_standby.value(url).value(quality);
}

int Grabhiveutil::nextSearchIndxId()
{
    QMutexLocker lock(&m_counterMutex);
    return ++m_searchIndxId;
}

int Grabhiveutil::nextSearchDatetime()
{
    QMutexLocker lock(&m_counterMutex);
    return ++m_datetime;
}

void Grabhiveutil::recordParseRequest(int callbackId, int page, int downloadIdx, const QString &url)
{
    QMutexLocker lock(&m_parseMutex);
    m_parseRequests.insert(callbackId, ParseRequest { page, downloadIdx, url });
}

void Grabhiveutil::dropParseRequest(int callbackId)
{
    QMutexLocker lock(&m_parseMutex);
    m_parseRequests.remove(callbackId);
}

bool Grabhiveutil::takeParseRequest(int callbackId, ParseRequest *request)
{
    QMutexLocker lock(&m_parseMutex);
    // Finding and erasing under one lock lets a single caller win the record, so a repeated reply
    // with the same id is dropped.
    const auto it = m_parseRequests.find(callbackId);
    if (it == m_parseRequests.end())
        return false;
    *request = it.value();
    m_parseRequests.erase(it);
    return true;
}

// Links one record to both its search id and its engine id. Say search 5 went out as engine id 12
// and is re-sent as 20: the shared record is rewritten to 20, key 20 is added, key 12 is removed,
// and 12 also leaves the pending set, so its late reply is ignored.
void Grabhiveutil::recordSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType)
{
    int superseded = -1;
    {
        QMutexLocker lock(&m_searchMutex);
        // operator[] creates a null entry for a search id not seen before, or one whose reply was
        // already taken; the null then tells a first send from a re-send. The old engine id counts
        // as superseded only if it still leads to this very record.
        SearchRequestPtr &record = m_searchByIndxId[searchIndxId];
        if (!record)
            record = SearchRequestPtr::create();
        else if (record->callbackId != callbackId && m_searchByCallbackId.value(record->callbackId) == record)
            superseded = record->callbackId;
        *record = SearchRequest { searchIndxId, datetime, callbackId, searchSiteType };
        m_searchByCallbackId.insert(callbackId, record);
        if (superseded != -1)
            m_searchByCallbackId.remove(superseded);
    }
    // Done after the inner block has released m_searchMutex, so the search and pending locks are
    // never held together here.
    if (superseded != -1)
        removePendingSearch(superseded);
}

bool Grabhiveutil::takeSearchRequest(int callbackId, SearchRequest *request)
{
    QMutexLocker lock(&m_searchMutex);
    const SearchRequestPtr record = m_searchByCallbackId.take(callbackId);
    // A record that meanwhile belongs to another engine id means this reply was superseded. The
    // caller gets false and the entry by search id stays for the newer request.
    if (!record || record->callbackId != callbackId)
        return false;
    *request = *record;
    m_searchByIndxId.remove(record->searchIndxId);
    return true;
}

void Grabhiveutil::addPendingSearch(int callbackId)
{
    QMutexLocker lock(&m_pendingMutex);
    m_pendingSearches.insert(callbackId);
}

void Grabhiveutil::removePendingSearch(int callbackId)
{
    QMutexLocker lock(&m_pendingMutex);
    m_pendingSearches.remove(callbackId);
}

bool Grabhiveutil::isPendingSearch(int callbackId)
{
    QMutexLocker lock(&m_pendingMutex);
    return m_pendingSearches.contains(callbackId);
}

void Grabhiveutil::recordStandbyUrls(const QString &url, const QString &response)
{
    const QJsonObject reply = QJsonDocument::fromJson(response.toUtf8()).object();
    // Text that is not valid JSON becomes an empty object and fails this test too, so a failed
    // parse leaves URLs stored earlier for the page untouched.
    if (reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString() != QLatin1String("0000"))
        return;
    QMap<int, QString> standby;
    const QJsonArray videos = reply.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray();
    for (const QJsonValue &video : videos) {
        const int quality = standbyQuality(video.toObject().value(QLatin1String("formatNote")).toString());
        for (const QJsonValue &item : video.toObject().value(QLatin1String("standby_items")).toArray()) {
            // Videos of equal quality share one entry: two "1080p" items with URLs a and b end up
            // as 1080 -> "a;b". A video without standby items creates no entry.
            QString &urls = standby[quality];
            if (!urls.isEmpty())
                urls += QLatin1Char(';');
            urls += item.toObject().value(QLatin1String("url")).toString();
        }
    }
    // The map is built before the lock is taken, so readers wait only for the insert. It replaces
    // everything stored for this URL.
    QMutexLocker lock(&m_standbyMutex);
    m_standby.insert(url, standby);
}

// ---- suggestions ----

int Grabhiveutil::associate(const QString &text)
{
    return isLoaded() ? m_engine.exports().associate(text.toUtf8().constData()) : -1;
}

int Grabhiveutil::associateHistory()
{
    return isLoaded() ? m_engine.exports().associateHistory() : -1;
}

void Grabhiveutil::saveAssociateHistory(const QString &text)
{
    if (isLoaded())
        m_engine.exports().saveAssociateHistory(text.toUtf8().constData());
}

void Grabhiveutil::eraseAssociateHistory(const QString &text)
{
    if (isLoaded())
        m_engine.exports().eraseAssociateHistory(text.toUtf8().constData());
}

// ---- synchronous questions and settings ----

void Grabhiveutil::checkUpdateYoutubeDl(const QString &text)
{
    if (isLoaded())
        m_engine.exports().checkUpdateYoutbueDl(text.toLocal8Bit().constData());
}

void Grabhiveutil::setProxyServer(const QString &proxy, const QString &credentials)
{
    // Told first and regardless of the engine, so ProxyFailure knows the current proxy even when
    // the library did not load.
    ProxyFailure::instance()->setProxy(proxy);
    if (isLoaded())
        m_engine.exports().setProxyServer(proxy.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

int Grabhiveutil::getMediaDuration(const QString &path)
{
    // Answers 0 rather than -1 when no engine is loaded.
    return isLoaded() ? m_engine.exports().getMediaDuration(path.toLocal8Bit().constData()) : 0;
}

bool Grabhiveutil::isSearchlistUrl(const QString &url)
{
    return isLoaded() && m_engine.exports().isSearchlistUrl(url.toUtf8().constData());
}

bool Grabhiveutil::isSearchMixedUrl(const QString &url)
{
    return isLoaded() && m_engine.exports().isSearchMixedUlr(url.toUtf8().constData());
}

bool Grabhiveutil::isUrlInSupportedSites(const QString &url)
{
    return isLoaded() && m_engine.exports().isUrlInSupportedSites(url.toUtf8().constData());
}

int Grabhiveutil::linkTroubleCode(const QString &url)
{
    // This export may be absent, so the pointer is tested before the call; without it no link is
    // reported as being in trouble. The link is rewritten as for a parse, so both ask about the
    // same host.
    const auto trouble = isLoaded() ? m_engine.exports().linkTroubleCode : nullptr;
    return trouble ? trouble(rewriteShortHost(url).toUtf8().constData()) : 0;
}

bool Grabhiveutil::isLoginCookiesTagMatched(const QString &host, const QString &cookieName)
{
    // Relies on the function pointer itself instead of isLoaded(), and answers false when it is
    // null.
    const auto matched = m_engine.exports().isLoginCookiesTagMatched;
    return matched && matched(host.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

bool Grabhiveutil::setMediaMetadatas(const QString &path, const QString &tagJson)
{
    if (tagJson.isEmpty() || !isLoaded())
        return false;
    return m_engine.exports().setMediaMetadatas(path.toUtf8().constData(), tagJson.toUtf8().constData());
}

void Grabhiveutil::unzipfile(const QString &path)
{
    if (isLoaded())
        m_engine.exports().unzipfile(path.toLocal8Bit().constData());
}

QString Grabhiveutil::rsaEncrypt(const QString &text)
{
    if (!isLoaded())
        return QString();
    QByteArray buffer(kRsaBufferSize, '\0');
    m_engine.exports().rsaEncrypt(text.toUtf8().constData(), buffer.data());
    return bufferText(buffer);
}

QString Grabhiveutil::rsaDecrypt(const QString &text)
{
    if (!isLoaded())
        return QString();
    QByteArray buffer(kRsaBufferSize, '\0');
    m_engine.exports().rsaDecrypt(text.toUtf8().constData(), buffer.data());
    return bufferText(buffer);
}

int Grabhiveutil::convertSubtitleToLyrics(const QString &path)
{
    return isLoaded() ? m_engine.exports().convertSubtitleToLyrics(path.toLocal8Bit().constData()) : -1;
}

int Grabhiveutil::convertVideoToMp3(const QString &path, int first, int second)
{
    // The engine takes these arguments in another order: second, then the path, then first.
    return isLoaded() ? m_engine.exports().convertVideoToMp3(second, path.toLocal8Bit().constData(), first) : -1;
}

// ---- Qt-side HTTP ----

int Grabhiveutil::httpRequest(const QString &url, const QString &body, bool post)
{
    const int id = ++m_httpCallbackId;
    // The network manager may only be used from its own thread, so calls from elsewhere are queued
    // with copies of their arguments. The id is drawn beforehand from an atomic counter and can be
    // returned at once.
    if (QThread::currentThread() == thread())
        startHttpRequest(id, url, body, post);
    else
        QMetaObject::invokeMethod(
            this, [this, id, url, body, post] { startHttpRequest(id, url, body, post); }, Qt::QueuedConnection);
    return id;
}

void Grabhiveutil::startHttpRequest(int callbackId, const QString &url, const QString &body, bool post)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // These go to the maker's services: each redirect is checked, so the answer comes only from a safe address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    {
        QMutexLocker lock(&g_settingsMutex);
        request.setTransferTimeout(g_httpTimeoutMs);
    }
    // Created on first use rather than in the constructor, which may run on another thread; a
    // child must be made in its parent's thread.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = post ? postOnce(m_network, request, body.toUtf8()) : m_network->get(request);
    // The id travels on the reply itself, so concurrent requests need no table to tell their
    // answers apart.
    reply->setProperty(kCallbackIdProperty, callbackId);
    // Under this policy Qt holds a redirect until redirectAllowed is emitted. Aborting instead
    // still ends in finished, so the caller gets an answer either way.
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (isSafeServiceAddress(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &Grabhiveutil::onReplyFinished);
}

void Grabhiveutil::onReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const int callbackId = reply->property(kCallbackIdProperty).toInt();
    // A 204 is reported as 200 and a 404 as 404. A timeout before any response has no status
    // attribute, which converts to 0.
    const int code = reply->error() == QNetworkReply::NoError
        ? 200
        : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    // The reply is the sender of the running signal, so it is deleted later from the event loop,
    // and its body is read before that.
    reply->deleteLater();
    emit sPerformRemoteUrl(callbackId, code, bufferText(body));
}

// ---- sign-in re-operations ----

void Grabhiveutil::onToGrabHiveOpearate(QString webUrl, QString cookies, CookieSource::GrabhiveOperate op,
                                        QString param, int oldCallbackId)
{
    if (!isLoaded())
        return;
    // The fields arrive joined by ";" and each case checks their number, so no value may contain a
    // semicolon itself. A request with another count is skipped without a report.
    const QStringList items = param.split(QLatin1Char(';'));
    switch (op) {
    case CookieSource::OpSearch:
        // The fields are search id, datetime and site type: "5;0;2" repeats search 5. Reusing the
        // id makes recordSearchRequest retire the earlier engine id.
        if (items.size() == 3)
            searchWithCookies(webUrl, cookies, items.at(0).toInt(), items.at(1).toInt(), items.at(2).toInt());
        break;
    case CookieSource::OpParseResult:
    case CookieSource::OpParseBrowsePage:
        if (items.size() == 2) {
            // The old record goes first, so a late reply to the old id is no longer emitted. The
            // signal below then gives receivers the new id to wait for.
            dropParseRequest(oldCallbackId);
            const int id = parseWithCookies(webUrl, cookies, items.at(0).toInt(), items.at(1).toInt());
            emit sResetParseCallbackIdChange(id, oldCallbackId);
        }
        break;
    case CookieSource::OpParseUrl:
        // Field order is type, quality, subtitle format, subtitle language, folder, flag and file
        // id; the URL and cookies come as separate arguments.
        if (items.size() == 7)
            m_engine.exports().parseUrl(items.at(0).toInt(), webUrl.toUtf8().constData(), items.at(1).toInt(),
                                        items.at(2).toUtf8().constData(), items.at(3).toUtf8().constData(),
                                        items.at(4).toUtf8().constData(), cookies.toUtf8().constData(),
                                        items.at(5).toInt() != 0, items.at(6).toUtf8().constData());
        break;
    case CookieSource::OpReparseItem:
        // Here param is a single file id, and nothing is sent to the engine: the receivers of
        // these two signals do the work.
        emit sReparseDownloadItem(param.toInt());
        emit sReparseAllItems();
        break;
    default:
        break;
    }
}

// ---- engine reports ----

void Grabhiveutil::passRegistrationGate()
{
    // Locks and releases at once: the wait is the whole purpose. The mutex is not recursive, so
    // this must not run on a thread that already holds the gate, such as from inside a registering
    // engine call.
    QMutexLocker gate(&m_registrationGate);
}

void Grabhiveutil::onParseUtubedlUrlReply(int callbackId, int httpCode, const QString &response)
{
    passRegistrationGate();
    ParseRequest request;
    if (!takeParseRequest(callbackId, &request))
        return;
    emit sParseUtubedlUrl(callbackId, httpCode, response, request.page, request.downloadIdx);
    recordStandbyUrls(request.url, response);
}

void Grabhiveutil::onSearchResultReply(int callbackId, int httpCode, const QString &response)
{
    passRegistrationGate();
    // Replies dropped by clearPendingSearches() or by a re-send stop here.
    if (!isPendingSearch(callbackId))
        return;
    SearchRequest request;
    if (!takeSearchRequest(callbackId, &request))
        return;
    removePendingSearch(callbackId);
    emit sSearchResult(request.searchIndxId, request.datetime, request.searchSiteType, httpCode, response);
}

void Grabhiveutil::engineDownloadingCallback(int id, int idx, long long total, long long block, long long downloaded,
                                             int speed)
{
    // Index 1 gives 2, index 5 gives 32, and index 33 wraps round to 2; zero and negative indexes
    // give 0. No table is consulted, so progress reports skip the gate.
    const int threadbits = idx > 0 ? 1 << (idx % 32) : 0;
    emit instance()->sDownloading(id, threadbits, idx, total, block, downloaded, speed);
}

void Grabhiveutil::engineDownloadBeginCallback(int id, int code, long long total)
{
    Grabhiveutil *wrapper = instance();
    wrapper->passRegistrationGate();
    // A live stream's status comes with 10000 added: 10200 means live with status 200, while a
    // plain 200 is an ordinary download.
    const bool live = code > kLiveCodeBase;
    const int httpCode = live ? code % kLiveCodeBase : code;
    emit wrapper->sDownloadBegin(id, httpCode, total, live);
    // A download that begins with any status but 200 leaves the high-speed table, which
    // downloadFile may have filled just before; the gate passed above makes sure that entry exists
    // by now.
    if (httpCode != 200)
        HightSpeedManage::instance()->removeTask(id);
}

void Grabhiveutil::engineDownloadDoneCallback(int id, int idx)
{
    Grabhiveutil *wrapper = instance();
    wrapper->passRegistrationGate();
    emit wrapper->sDownloadDone(id, idx);
    // Reports for single parts are only passed on. With the complete download the id leaves both
    // tables, so a later reuse request for the URL downloads afresh.
    if (idx == kWholeTask) {
        HightSpeedManage::instance()->removeTask(id);
        wrapper->forgetReusableTask(id);
    }
}

void Grabhiveutil::engineOperateStateCallback(int id, int code)
{
    Grabhiveutil *wrapper = instance();
    wrapper->passRegistrationGate();
    emit wrapper->sDownloadOperateState(id, code);
    // Other operate states keep the reuse record, since the task can still be handed out.
    if (code == kOperateFailed)
        wrapper->forgetReusableTask(id);
}

void Grabhiveutil::engineParseUtubedlUrlCallback(int id, int http, const char *text)
{
    instance()->onParseUtubedlUrlReply(id, http, engineText(text));
}

void Grabhiveutil::engineRequestFromRemoteWebServerCallback(int id, int http, const char *text)
{
    emit instance()->sRequestFromRemoteWwebServer(id, http, engineText(text));
}

void Grabhiveutil::engineSearchResultCallback(int id, int http, const char *text)
{
    instance()->onSearchResultReply(id, http, engineText(text));
}

void Grabhiveutil::engineAssociateCallback(int id, const char *text)
{
    const QString json = engineText(text);
    qDebug().noquote() << "[Grabhiveutil] associate:" << json;
    emit instance()->sAssociate(id, json);
}

void Grabhiveutil::engineAssociateHistoryCallback(int id, const char *text)
{
    const QString json = engineText(text);
    qDebug().noquote() << "[Grabhiveutil] associate history:" << json;
    emit instance()->sAssociateHistory(id, json);
}

void Grabhiveutil::enginePerformRemoteUrlCallback(int id, int http, const char *text)
{
    // Uses the same signal as onReplyFinished, so receivers handle answers from the engine and
    // from httpRequest alike.
    emit instance()->sPerformRemoteUrl(id, http, engineText(text));
}

void Grabhiveutil::engineConvertProgressCallback(int id, int fileType, int progress)
{
    emit instance()->sConvertProgress(id, fileType, progress);
}

void Grabhiveutil::engineConvertSubtitleToLyricsCallback(int id, const char *path)
{
    emit instance()->sConvertSubtitleToLyric(id, engineText(path));
}

void Grabhiveutil::engineConvertVideoToMp3Callback(int id, const char *path)
{
    emit instance()->sConvertVideoToMp3(id, engineText(path));
}

void Grabhiveutil::engineSitesLoginUrlInfoCallback(const char *json)
{
    // Carries no request id; the connection made in the constructor takes the text to
    // CookieSource.
    emit instance()->sSitesLoginUrlInfo(engineText(json));
}
