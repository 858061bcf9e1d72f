#pragma once

#include "data/libraryitem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

// Pages through one playlist, channel, tag or account link with engine searches, one page after the other, and
// hands every page over as one batch download request. Its placeholder row stands for the list in the download
// queue until the first page is taken. Lives on the GUI thread.
class PlaylistAutoLoad final : public QObject
{
    Q_OBJECT

public:
    using BatchHandler = std::function<void(const QJsonObject &request)>;

    // The result code of a list whose page holds no items.
    static constexpr int kEmptyListCode = 10002;

    // With a null item the placeholder row is made 100 ms later, or at the first page request if that is sooner.
    PlaylistAutoLoad(const QString &url, bool showBall, const QPoint &ballPoint, const LibraryItemPtr &item,
                     QObject *parent);

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    void setFormat(const QString &format) { m_format = format; }
    void setStartPaused(bool paused) { m_startPaused = paused; }
    void setBatchHandler(const BatchHandler &handler) { m_batchHandler = handler; }
    bool isLoading() const { return m_loading; }
    // A stopped loader never loads again.
    bool isStopped() const { return m_stopped; }
    LibraryItemPtr item() const { return m_item; }

    void loadPage();
    void stop();

    // The quality text of the batch items from the paste settings' format and quality.
    static QString qualityText(const QString &format, const QString &quality);

signals:
    void sLoadPageFinish(int uuid);
    void sLoadPageError(int uuid);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void onTryAgainLoadPage();

private:
    void createPlaceholder();
    void takePage(const QJsonObject &data, bool good);
    void failList(const QJsonObject &code);
    void markFailed(int resultCode);
    void removePlaceholder();
    void finishLoading();
    void buildBatchRequest(const QJsonArray &items, const QString &playlistTitle, const QString &searchType);
    // The batch entry of one page item; empty when the item is skipped.
    QJsonObject batchEntry(const QJsonObject &item, int defaultKind, const QString &quality,
                           const QString &subtitleLanguage, bool skipDownloaded, const QString &playlistTitle,
                           const QString &searchType) const;
    QString extensionOf(int kind) const;

    QString m_url;
    QString m_format;
    QString m_listKind;
    QString m_listTitle;
    int m_requestId = 0;
    int m_uuid = 0;
    bool m_loading = false;
    bool m_showBall = false;
    QPoint m_ballPoint;
    bool m_startPaused = false;
    LibraryItemPtr m_item;
    bool m_firstPage = true;
    bool m_stopped = false;
    BatchHandler m_batchHandler;
};
