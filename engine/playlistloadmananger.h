#pragma once

#include "data/libraryitem.h"
#include "engine/playlistautoload.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QString>

// The playlist loaders of the program: one per pasted or restarted list link, loading one list at a time in the
// order they were added. Lives on the GUI thread; the mutex guards the table in every operation.
class PlaylistLoadMananger final : public QObject
{
    Q_OBJECT

public:
    static PlaylistLoadMananger *instance();

    // Adds a loader unless one already serves this very placeholder item; starts it when no list is loading.
    void addPlaylist(const QString &url, bool showBall, const QPoint &ballPoint, const LibraryItemPtr &item,
                     const QString &format);
    void setAllPaused(bool paused);
    void stopForItem(int fileId);
    void stopAll();
    // At shutdown: pauses the lists and deletes their loaders.
    void deleteAll();

    // Where the pages' batch requests go; an empty handler (the default) is the download manager's batch intake.
    void setBatchHandler(const PlaylistAutoLoad::BatchHandler &handler);
    int loaderCount();

signals:
    void sClearAll();

public slots:
    void onLoadPageFinish(int uuid);

private:
    PlaylistLoadMananger();

    bool hasLoaderFor(const LibraryItemPtr &item);
    bool isAnyLoading();
    PlaylistAutoLoad *nextWaiting();
    void startNextIfIdle();
    void handOverBatch(const QJsonObject &request);

    QMutex m_mutex;
    QMap<int, PlaylistAutoLoad *> m_loaders;
    int m_nextUuid = 0;
    PlaylistAutoLoad::BatchHandler m_batchHandler;
};
