#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class QNetworkAccessManager;

// The search service: turns a keyword or a link into one engine search for one source site, keeps at most one
// pending search per site type and relays only its reply. It also serves the whole interface's thumbnails from
// a disk cache, downloading missing ones through the engine; its own thread (run) is that thumbnail worker.
// Everything but run() is called on the GUI thread.
class Search final : public QThread
{
    Q_OBJECT

public:
    enum SiteType {
        SiteOther = 0,
        SiteYoutube = 1,
        Site4shared = 2,
        SiteArchive = 3,
        SiteSoundcloud = 4,
        SiteJamendo = 5,
        SiteInstagram = 6,
        SiteTiktok = 7,
        SiteFenwix = 8,
        // The playlist loader's page requests: no search page takes their replies.
        SitePlaylistLoader = 1000
    };
    Q_ENUM(SiteType)

    // Downloads started for one thumbnail before it is given up. The engine tries a passing failure (a busy
    // server, a dropped connection) a few times within each, so one more download after a pause is plenty; a
    // definite failure (404, 403) is not tried again.
    static constexpr int kMaxImageTries = 2;
    // Delay before the n-th new try of a thumbnail: doubles from the first, capped.
    static int retryDelayMs(int tries);

    static Search *instance();

    // Searches. A new keyword search drops every pending request and the filters.
    void searchKeyword(const QString &keyword, int siteType, const QString &searchType);
    void searchSite(int siteType);
    void searchWithDurationAndDate(int siteType, int durationIndex, int dateIndex);
    void searchWithFilter(int siteType, const QString &filterText);
    // A link is searched as it is (marked and reported), anything else as a keyword of the site.
    void runSearch(const QString &text, int siteType, bool isFromFilter);
    // The engine's search id, or -100 when the same URL is already pending for its site type and force is off, or
    // when the search waits for its site's turn (its sToSource comes when it is sent).
    int searchUrl(const QString &url, bool isNextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
                  const QString &searchType, bool force);
    // Also makes siteType the current site type.
    QString buildSearchUrl(const QString &keyword, int siteType, const QString &filterText);
    void postOnlineSearch(const QString &link);

    QString currentKeyword() const { return m_currentText; }
    int currentSiteType() const { return m_siteType; }
    QString currentSearchType() const { return m_searchType; }
    void setSearchType(const QString &searchType);
    void setAutoLoading(bool autoLoading) { m_autoLoading = autoLoading; }
    bool isAutoLoading() const { return m_autoLoading; }
    // Tells the pages which list the search about to start fills; they show it without searching themselves.
    void announceSearchType(int siteType, const QString &searchType);
    bool isAnnouncing() const { return m_announcing; }

    // Thumbnails: the id comes back with sUpdateImage and sUpdateImageV2.
    int requestImage(const QString &url);
    void stopWorker();

signals:
    void sSearchKeyword(QString keyword);
    void sBeginSearch();
    void sMainSearchKeyword(QString keyword);
    void sSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
                       QString searchType, QString searchUrl, int requestId);
    void sToSource(SiteType source, bool isClear, bool isSearchKeyword, bool isFromFilter, QString searchType,
                   int requestId);
    void sNewSearch(SiteType source);
    void sAllNewSearch();
    void sUpdateImage(int callbackId, QImage img);
    void sUpdateImageV2(int callbackId, QString filePath);
    void sClearFilter();
    void sClearAllList(int searchSiteType);
    void sChangeSearchType(int searchSiteType, QString searchType);
    void sSearchTypeChange(QString searchType);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);

protected:
    void run() override;

private:
    struct PendingSearch
    {
        QString url;
        bool isSearchKeyword = false;
        int requestId = -1;
    };
    using PendingSearchPtr = QSharedPointer<PendingSearch>;

    struct ThumbnailRequest
    {
        QString url;
        QString filePath;
        int tries = 0;
        int requestId = -1;
        // The engine has put the file in place: the worker only reads it and answers.
        bool fetched = false;
    };
    using ThumbnailRequestPtr = QSharedPointer<ThumbnailRequest>;

    // A begin or done report that reached the GUI thread while its download was being started, before the
    // worker could record the engine id.
    struct EarlyReport
    {
        int callbackId = -1;
        int httpCode = 0;
        bool done = false;
    };

    Search();

    int sendSearch(const QString &url, bool isNextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
                   const QString &searchType, bool force);
    PendingSearchPtr pendingSearch(int siteType);
    void setPendingSearch(int siteType, const PendingSearchPtr &pending);
    void removePendingSearch(int siteType);
    void clearPendingSearches();
    bool asksForSignIn(int httpcode, const QString &response, QString *signInUrl) const;

    void startWorker();
    int nextImageId();
    void enqueueImage(const ThumbnailRequestPtr &request);
    // The next request, or null when the worker must end.
    ThumbnailRequestPtr takeImage();
    void serveImage(const ThumbnailRequestPtr &request);
    void startImageDownload(const ThumbnailRequestPtr &request);
    ThumbnailRequestPtr takeDownload(int callbackId, const EarlyReport &report);
    void answerImage(int requestId, const QString &filePath);

    QString m_currentText;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    QNetworkAccessManager *m_network = nullptr;

    // The worker mutex guards everything down to m_earlyReports.
    QMutex m_workerMutex;
    QWaitCondition m_workerWait;
    QMap<int, ThumbnailRequestPtr> m_downloads;
    int m_lastImageId = -1;
    bool m_running = false;
    // The thread runs (or is about to) and has not decided to end.
    bool m_threadAlive = false;
    QList<ThumbnailRequestPtr> m_imageQueue;
    bool m_downloadStarting = false;
    QList<EarlyReport> m_earlyReports;

    QMutex m_requestMutex;
    QMap<int, PendingSearchPtr> m_pending;

    int m_siteType = SiteYoutube;
    QString m_searchType = QStringLiteral("Music");
    QString m_filterText;
    bool m_announcing = false;
    bool m_autoLoading = false;
};
