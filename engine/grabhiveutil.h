#pragma once

#include "engine/cookiesource.h"
#include "engine/enginebinding.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class QNetworkAccessManager;

// The one owner of the download engine library. Requests return at once with an engine callback id (a search
// with the wrapper's own search id); the engine's reports arrive on its threads and are emitted there as the
// signals below, which reach every receiver queued on its own thread in the engine's order.
//
// Parse and search replies are emitted once, only while their request is recorded. A request and its record
// happen under the registration gate, which every report that looks a request up passes first, so a reply
// that overtakes the engine call's return still finds its record.
class Grabhiveutil final : public QObject
{
    Q_OBJECT

public:
    // The engine library file; by default libgrabhiveutil.so in the program folder. Set before instance().
    static void setLibraryPath(const QString &path);
    static QString libraryPath();
    // The reply time limit of httpRequest (30000 ms unless changed).
    static void setHttpTimeout(int milliseconds);

    static Grabhiveutil *instance();

    // False when the library could not be bound; every request then does nothing and answers -1 or false.
    bool isLoaded() const { return m_engine.isUsable(); }
    QString loadError() const { return m_engine.errorString(); }

    // Downloads. quality -2 reuses the running download of the same URL. `extra` is "" or what the engine is
    // handed besides the URL (see secureExtra).
    int downloadFile(const QString &url, const QString &savePath, const QString &extra, bool highSpeed, int flags,
                     int quality);
    // The extra of a download from the maker's services: redirects may only lead to https.
    static QString secureExtra();
    // A picture the program shows (a site's icon, a thumbnail, a banner): a small file fetched whole, refused when it
    // is no picture or too large, never resumed; whoever asks for it while it comes shares the fetch, and it passes
    // its site's gate like every road. Reported as a download.
    int downloadPicture(const QString &url, const QString &savePath);
    // Whether a download's failure (the code of its begin report: an HTTP status or a transport code) passes by
    // itself, as a busy server's or a lost connection's does; any other is the site's answer and stands.
    static bool isPassingFailure(int code);
    void pauseDownload(int callbackId);
    void resumeDownload(int callbackId);
    void cancelDownload(int callbackId);
    int stopDownload(int callbackId);
    void setHightSpeedDownload(int callbackId, bool on);
    void setDownloadTask(int count);
    void terminationAll();

    // Parses and searches, with the site's sign-in cookies.
    int parseUtubedlUrl(const QString &url, int page, int downloadIdx);
    int requestFromRemoteWebServer(const QString &request);
    int parseUrl(int type, const QString &url, int quality, const QString &subtitleFormat,
                 const QString &subtitleLanguage, const QString &folder, bool flag, const QString &fileIdText);
    // Returns the wrapper's search id, which sSearchResult carries back.
    int search(const QString &url, int searchSiteType, bool wantDatetime);
    void clearBatchParse();
    // Replies of every search still in flight are dropped from now on.
    void clearPendingSearches();
    // Alternative download URLs of a parsed page for a video quality, joined by ";".
    QString standbyUrls(const QString &url, int kind, int quality);

    // Suggestions.
    int associate(const QString &text);
    int associateHistory();
    void saveAssociateHistory(const QString &text);
    void eraseAssociateHistory(const QString &text);

    // Synchronous questions and settings.
    void checkUpdateYoutubeDl(const QString &text);
    void setProxyServer(const QString &proxy, const QString &credentials);
    int getMediaDuration(const QString &path);
    bool isSearchlistUrl(const QString &url);
    bool isSearchMixedUrl(const QString &url);
    bool isUrlInSupportedSites(const QString &url);
    // What the link's site turned it away with a moment ago (an HTTP status or a transport code) while an ask of it
    // now would come before the site's turn; 0 when it may be asked now.
    int linkTroubleCode(const QString &url);
    bool isLoginCookiesTagMatched(const QString &host, const QString &cookieName);
    bool setMediaMetadatas(const QString &path, const QString &tagJson);
    void unzipfile(const QString &path);
    QString rsaEncrypt(const QString &text);
    QString rsaDecrypt(const QString &text);
    int convertSubtitleToLyrics(const QString &path);
    int convertVideoToMp3(const QString &path, int first, int second);

    // A JSON request to the program's backend, answered by sPerformRemoteUrl with the returned id (its own
    // counter): code 200 for any success, else the HTTP status or 0. Runs on the GUI thread.
    int httpRequest(const QString &url, const QString &body, bool post);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);
    void sReparseAllItems();
    void sResetParseCallbackIdChange(int newId, int oldId);

public slots:
    // Re-sends an engine request that waited for a site sign-in, with the site's new cookies.
    void onToGrabHiveOpearate(QString webUrl, QString cookies, CookieSource::GrabhiveOperate op, QString param,
                              int oldCallbackId);

private slots:
    void onReplyFinished();

private:
    struct ParseRequest
    {
        int page = -1;
        int downloadIdx = -1;
        QString url;
    };

    struct SearchRequest
    {
        int searchIndxId = -1;
        int datetime = -1;
        int callbackId = -1;
        int searchSiteType = -1;
    };
    using SearchRequestPtr = QSharedPointer<SearchRequest>;

    Grabhiveutil();

    void loadLibrary();

    // Engine ids of downloads started for reuse (-2).
    int reusableTask(const QString &url);
    void recordReusableTask(const QString &url, int callbackId);
    void forgetReusableTask(int callbackId);

    int nextSearchIndxId();
    int nextSearchDatetime();
    void recordParseRequest(int callbackId, int page, int downloadIdx, const QString &url);
    bool takeParseRequest(int callbackId, ParseRequest *request);
    // A request superseded by its re-send after a sign-in.
    void dropParseRequest(int callbackId);
    void recordSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType);
    bool takeSearchRequest(int callbackId, SearchRequest *request);
    void addPendingSearch(int callbackId);
    void removePendingSearch(int callbackId);
    bool isPendingSearch(int callbackId);
    void recordStandbyUrls(const QString &url, const QString &response);

    int searchWithCookies(const QString &url, const QString &cookies, int searchIndxId, int datetime,
                          int searchSiteType);
    int parseWithCookies(const QString &url, const QString &cookies, int page, int downloadIdx);
    void startHttpRequest(int callbackId, const QString &url, const QString &body, bool post);

    // Blocks while a request is between its engine call and its record.
    void passRegistrationGate();
    void onParseUtubedlUrlReply(int callbackId, int httpCode, const QString &response);
    void onSearchResultReply(int callbackId, int httpCode, const QString &response);

    // The functions registered with the engine; they run on the engine's threads.
    static void engineDownloadingCallback(int id, int idx, long long total, long long block, long long downloaded,
                                          int speed);
    static void engineDownloadBeginCallback(int id, int code, long long total);
    static void engineDownloadDoneCallback(int id, int idx);
    static void engineOperateStateCallback(int id, int code);
    static void engineParseUtubedlUrlCallback(int id, int http, const char *text);
    static void engineRequestFromRemoteWebServerCallback(int id, int http, const char *text);
    static void engineSearchResultCallback(int id, int http, const char *text);
    static void engineAssociateCallback(int id, const char *text);
    static void engineAssociateHistoryCallback(int id, const char *text);
    static void enginePerformRemoteUrlCallback(int id, int http, const char *text);
    static void engineConvertProgressCallback(int id, int fileType, int progress);
    static void engineConvertSubtitleToLyricsCallback(int id, const char *path);
    static void engineConvertVideoToMp3Callback(int id, const char *path);
    static void engineSitesLoginUrlInfoCallback(const char *json);

    QNetworkAccessManager *m_network = nullptr;

    QMutex m_taskMutex;
    QMap<QString, int> m_reusableTasks;
    QHash<int, QString> m_reusableTaskUrls;

    QMutex m_counterMutex;
    int m_searchIndxId = 0;
    int m_datetime = 0;

    QMutex m_parseMutex;
    QMap<int, ParseRequest> m_parseRequests;

    QMutex m_searchMutex;
    QMap<int, SearchRequestPtr> m_searchByCallbackId;
    QMap<int, SearchRequestPtr> m_searchByIndxId;

    QMutex m_standbyMutex;
    QMap<QString, QMap<int, QString>> m_standby; // parsed URL -> quality -> URLs

    QMutex m_pendingMutex;
    QSet<int> m_pendingSearches;

    QMutex m_registrationGate;
    std::atomic<int> m_httpCallbackId { 0 };

    EngineBinding m_engine;
};
