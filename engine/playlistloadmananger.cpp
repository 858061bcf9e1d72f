/*
 * Keeps a table of list loaders and lets one load at a time. addPlaylist enters a loader under a
 * rising number and startNextIfIdle picks the lowest one waiting; when that one reports its end,
 * onLoadPageFinish takes it out and starts the next. The mutex is not recursive, so it is held
 * just for work on the table and released before a loader is told to load, as a loader's end
 * signal leads back into code that locks it.
 */
#include "playlistloadmananger.h"

#include "engine/datamanage.h"

PlaylistLoadMananger *PlaylistLoadMananger::instance()
{
    static PlaylistLoadMananger manager;
    return &manager;
}

PlaylistLoadMananger::PlaylistLoadMananger() = default;

void PlaylistLoadMananger::addPlaylist(const QString &url, bool showBall, const QPoint &ballPoint,
                                       const LibraryItemPtr &item, const QString &format)
{
    // A null item has nothing to compare, so pasting the same link twice makes two loaders.
    if (item && hasLoaderFor(item))
        return;
    auto *loader = new PlaylistAutoLoad(url, showBall, ballPoint, item, this);
    loader->setFormat(format);
    // Goes through handOverBatch, so a handler set later also serves loaders that were added
    // before it.
    loader->setBatchHandler([this](const QJsonObject &request) { handOverBatch(request); });
    connect(loader, &PlaylistAutoLoad::sLoadPageFinish, this, &PlaylistLoadMananger::onLoadPageFinish);
    {
        QMutexLocker lock(&m_mutex);
        const int uuid = m_nextUuid++;
        m_loaders.insert(uuid, loader);
        // Needed before the loader starts, because its end signal carries this number and
        // onLoadPageFinish finds the loader by it.
        loader->setUuid(uuid);
    }
    startNextIfIdle();
}

void PlaylistLoadMananger::setAllPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders))
        loader->setStartPaused(paused);
}

void PlaylistLoadMananger::stopForItem(int fileId)
{
    PlaylistAutoLoad *stopped = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
            const LibraryItemPtr item = it.value()->item();
            // A loader whose placeholder row is not made yet has a null item and cannot match.
            if (item && item->fileId == fileId) {
                stopped = it.value();
                m_loaders.erase(it);
                break;
            }
        }
    }
    if (!stopped)
        return;
    // A stopped loader leaves the table at once, so it can never be chosen to load again.
    stopped->stop();
    stopped->deleteLater();
    // stop() sends no end signal, so the next list has to be started from here.
    startNextIfIdle();
}

void PlaylistLoadMananger::stopAll()
{
    QMap<int, PlaylistAutoLoad *> loaders;
    {
        QMutexLocker lock(&m_mutex);
        loaders.swap(m_loaders);
    }
    for (PlaylistAutoLoad *loader : qAsConst(loaders)) {
        loader->stop();
        loader->deleteLater();
    }
}

void PlaylistLoadMananger::deleteAll()
{
    QMap<int, PlaylistAutoLoad *> loaders;
    {
        QMutexLocker lock(&m_mutex);
        loaders.swap(m_loaders);
    }
    for (PlaylistAutoLoad *loader : qAsConst(loaders)) {
        // The loader is not stopped, so a page that arrives before the deletion is still handed
        // over, marked as paused.
        loader->setStartPaused(true);
        loader->deleteLater();
    }
}

void PlaylistLoadMananger::setBatchHandler(const PlaylistAutoLoad::BatchHandler &handler)
{
    m_batchHandler = handler;
}

int PlaylistLoadMananger::loaderCount()
{
    QMutexLocker lock(&m_mutex);
    return m_loaders.size();
}

void PlaylistLoadMananger::onLoadPageFinish(int uuid)
{
    PlaylistAutoLoad *finished = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        finished = m_loaders.take(uuid);
    }
    // This slot runs inside the loader's own signal, so the loader must outlive the call; a plain
    // delete would pull it away from under its running method.
    if (finished)
        finished->deleteLater();
    startNextIfIdle();
}

bool PlaylistLoadMananger::hasLoaderFor(const LibraryItemPtr &item)
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (loader->item() == item)
            return true;
    }
    return false;
}

bool PlaylistLoadMananger::isAnyLoading()
{
    QMutexLocker lock(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (loader->isLoading())
            return true;
    }
    return false;
}

PlaylistAutoLoad *PlaylistLoadMananger::nextWaiting()
{
    QMutexLocker lock(&m_mutex);
    // QMap walks its keys in rising order, so with loaders 3 and 5 waiting, 3 goes first.
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (!loader->isLoading() && !loader->isStopped())
            return loader;
    }
    return nullptr;
}

void PlaylistLoadMananger::startNextIfIdle()
{
    if (isAnyLoading())
        return;
    if (PlaylistAutoLoad *next = nextWaiting())
        next->loadPage();
}

void PlaylistLoadMananger::handOverBatch(const QJsonObject &request)
{
    if (m_batchHandler)
        m_batchHandler(request);
    else
        DataManage::instance()->batchDownload(request, false);
}
