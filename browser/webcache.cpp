/*
 * Measures the browser's cache folder and empties the cache. The size is summed by walking the
 * whole tree, on the calling thread for webCacheSize and webCacheOver500MB and on a pool thread
 * for webCacheSizeAsync. Clearing goes through the engine's default profile, not through the
 * files.
 */
#include "webcache.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QWebEngineProfile>

namespace {

constexpr qint64 kLargeCache = 500LL * 1024 * 1024;

} // namespace

QString webCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Cache");
}

qint64 dirSizeBytes(const QString &path)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

qint64 webCacheSize()
{
    return dirSizeBytes(webCacheFolder());
}

void webCacheSizeAsync(QObject *receiver, std::function<void(qint64)> done)
{
    QPointer<QObject> target(receiver);
    const QString folder = webCacheFolder();
    QThreadPool::globalInstance()->start([target, folder, done = std::move(done)] {
        const qint64 size = dirSizeBytes(folder);
        // A receiver that is gone by now gets no answer. Otherwise the call is queued, so its
        // thread needs a running event loop.
        if (target)
            QMetaObject::invokeMethod(target, [done, size] { done(size); }, Qt::QueuedConnection);
    });
}

bool webCacheOver500MB()
{
    return webCacheSize() > kLargeCache;
}

void webCacheClear(bool really)
{
    if (really)
        QWebEngineProfile::defaultProfile()->clearHttpCache();
}

// Removes only the files directly in the folder: subfolders, hidden files and links stay. A file
// that cannot be removed is logged and the rest still go.
void removeFilesInDir(const QString &path)
{
    const QDir folder(path);
    if (!folder.exists()) {
        qWarning() << "Directory does not exist:" << path;
        return;
    }
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (!QFile::remove(file.absoluteFilePath()))
            qWarning() << "Failed to remove file:" << file.absoluteFilePath();
    }
}
