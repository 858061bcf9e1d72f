#include "storagepath.h"

#include "app/fileutils.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kSnapshotFolder = QStringLiteral(".10c5d0172/5a869/58bb80/snapshot/");

} // namespace

StoragePath *StoragePath::instance()
{
    static StoragePath *const storagePath = new StoragePath;
    return storagePath;
}

QString StoragePath::dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::storageFolder()
{
    return ensureSubDir(dataLocation(), QStringLiteral("storage/"));
}

QString StoragePath::databaseFolder()
{
    return ensureSubDir(dataLocation(), QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::databaseFile()
{
    // Not translated: a translated name would give each interface language a database of its own.
    return databaseFolder() + QStringLiteral(".hive.db");
}

QString StoragePath::downloadingFolder()
{
    return ensureSubDir(dataLocation(), QStringLiteral(".10c5d0172/5a869/58bb80/downloading/"));
}

QString StoragePath::defaultDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::oldStorePackageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.tunebrook/package.json");
}

QString StoragePath::snapshotPath(const QString &name)
{
    // The snapshot folder is a sibling of the storage folder; named from the data folder so that the path
    // does not depend on "storage/" existing.
    return ensureSubDir(dataLocation(), kSnapshotFolder) + md5Hex(name) + QStringLiteral(".png");
}

QString StoragePath::webCookiesFile()
{
    return dataLocation() + QStringLiteral("QtWebEngine/Default/Cookies");
}

QString StoragePath::searchHistoryFile()
{
    return dataLocation() + QStringLiteral(".hive/results/history.txt");
}

QString StoragePath::logsFolder()
{
    return ensureSubDir(dataLocation(), QStringLiteral("logs/"));
}

QString StoragePath::currentMusicFile()
{
    return storageFolder() + QStringLiteral("curnMusic.data");
}

QString StoragePath::playerPageUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/player/")).toString();
}
