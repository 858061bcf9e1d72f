#pragma once

#include "app/retrybackoff.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// One advertisement: where it goes (its position key and rectangle), its picture and what a click does.
struct AdItem
{
    enum ClickType { ClickExplorer = 0, ClickBrowse = 1, ClickBoxDialog = 2 };

    QString bar;
    int direction = 0;
    int x = 0;
    int y = 0;
    int width = 0; // 0: as wide as the parent
    int height = 0;
    QString picture;
    QString picturePath;
    QString text;
    int clickType = ClickExplorer;
    QString url;
    bool showBanner = false;
    QString newProductBannerUrl;
    QString bannerUrl;
    QString bannerText;
    int callbackId = -1;
    // The address its picture comes from, and the downloads of it so far.
    QString source;
    int attempts = 0;
};
using AdItemPtr = QSharedPointer<AdItem>;

// The advertisement service: asks the maker's backend which advertisements to show, keeps the answer in the
// settings for the next start, fetches each one's picture into the thumbnail cache and announces every item that
// became ready. GUI thread.
class Ad final : public QObject
{
    Q_OBJECT

public:
    // Downloads of one picture before it is given up for this run.
    static constexpr int kMaxPictureAttempts = 3;
    static constexpr int kRetryMs = 3000;
    // A request that keeps failing (offline) is tried again ever more rarely, at least this often.
    static constexpr int kLongestRetryMs = 300000;

    static Ad *instance();
    static void release();
    ~Ad() override;

    // Opens an advertisement's click URL the way its click type asks: the system browser, a Browse tab or a
    // framed window.
    static void openItem(const AdItem &item);

    void requestAds();
    void setRetryPauses(int firstMs, int longestMs) { m_backoff.setPauses(firstMs, longestMs); }
    AdItemPtr adItem(const QString &key) const { return m_readyItems.value(key); }
    bool hasAdData() const { return m_hasServerReply; }
    // Parses the kept advertisements again, so the banner texts follow the interface language.
    bool adsJson();
    bool parseAds(const QJsonArray &array);

    QString advertisementUrl() const;
    QString advertisementQuery() const;

signals:
    void sAdInfoUpdate();

private slots:
    void onNetworkAdFinished(QNetworkReply *reply);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);

private:
    Ad();

    void fetchPicture(const AdItemPtr &item);
    void pictureFailed(int callbackId);
    void setReady(const AdItemPtr &item);
    void retryLater(const QString &reason);

    QNetworkAccessManager *m_network;
    QJsonArray m_adsArray;
    QMap<QString, AdItemPtr> m_parsedItems;
    QMap<int, AdItemPtr> m_pendingPictures;
    QMap<QString, AdItemPtr> m_readyItems;
    bool m_hasServerReply = false;
    RetryBackoff m_backoff { kRetryMs, kLongestRetryMs };
};
