/*
 * Works out where the program keeps its files and tracks the current media location as an id and a
 * path. useLocation and fallBackTo write that pair together under m_mutex, and currentFolder reads
 * it the same way, so an id is never paired with another folder's path. Asking for the current
 * location also checks the folder; if the check fails, the call switches to a fallback and emits
 * sUseLocation, so even a plain query can change the state. Database maps folders to ids, and a
 * small text file holds the interface language.
 */
#include "storagepath.h"

#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/shellhelpers.h"
#include "app/texthelpers.h"
#include "data/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

const QString kSnapshotFolder = QStringLiteral(".10c5d0172/5a869/58bb80/snapshot/");
const int kAnnounceDelayMs = 500;

QString languageFile()
{
    return StoragePath::storageFolder() + QStringLiteral(".lan");
}

// The saved code; the language names that older versions wrote map to their codes. Anything else in the file is
// no language of ours and reads as unreadable: the code reaches the scripts of every page.
QString readLanguageFile(const QString &unreadable)
{
    QFile file;
    if (!openRegularFile(&file, languageFile(), QIODevice::ReadOnly | QIODevice::Text))
        return unreadable;
    const QString line = QString::fromUtf8(file.readLine());
    file.close();
    // The line break has to go before the comparison, because "de" followed by a newline would
    // match no entry.
    const QString name = QString(line).remove(QStringLiteral("\r\n")).remove(QLatin1Char('\n'));
    static const QPair<const char *, const char *> names[] = {
        { "English", "" },         { "Italian", "it" },    { "German", "de" },  { "French", "fr" },
        { "Polish", "pl" },        { "Portuguese", "pt" }, { "Swedish", "sv" }, { "Spanish", "es" },
        { "Netherlands", "nl" },   { "Japanese", "ja" },   { "Korean", "ko" },  { "CN-Chinese", "zh-cn" },
        { "TC-Chinese", "zh-tw" },
    };
    // A code written by hand may end in a line break; the code itself never does.
    for (const auto &entry : names) {
        // Names match exactly and codes in any case: "German" and "DE" both give "de", while
        // "german" is unreadable. An empty file matches the first entry, whose code is empty, and
        // so means English.
        if (name == QLatin1String(entry.first) || name.compare(QLatin1String(entry.second), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.second);
    }
    return unreadable;
}

// A folder without its trailing "/", in the separators of the system, for display.
QString displayForm(const QString &folder)
{
    // Just one slash is cut: on Windows "D:/Media/" is shown as "D:\Media".
    return QDir::toNativeSeparators(folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder);
}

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

// The path is only put together here; unlike the folders that go through ensureSubDir, it is not
// created.
QString StoragePath::defaultDownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::oldStorePackageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.tunebrook/package.json");
}

// Hashing gives a valid file name whatever characters the name holds, and the same name leads to
// the same picture each time.
QString StoragePath::snapshotPath(const QString &name)
{
    // The snapshot folder is a sibling of the storage folder; named from the data folder so that the path
    // does not depend on "storage/" existing.
    return snapshotFolder() + md5Hex(name) + QStringLiteral(".png");
}

QString StoragePath::snapshotFolder()
{
    return ensureSubDir(dataLocation(), kSnapshotFolder);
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

// An empty code reads the setting and any other code writes it. English is written as an empty
// file, so it reads back as an empty string, whereas "en" is returned when the file is missing or
// holds no known language. A null string after a write means the file could not be opened.
QString StoragePath::uiLanguage(const QString &code)
{
    if (code.isEmpty())
        return readLanguageFile(QStringLiteral("en"));
    QFile file(languageFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    file.write(code == QLatin1String("en") ? QByteArray() : code.toUtf8());
    file.close();
    return code;
}

// Both English and an unreadable file give an empty string here; only isNull() tells them apart,
// being true for the unreadable one.
QString StoragePath::savedUiLanguage()
{
    return readLanguageFile(QString());
}

// sGlobalLocationChange goes out at once, while sUseLocation follows from the timer started in
// useLocation.
int StoragePath::setGlobalLocation(const QString &folder)
{
    const QString location = normalizeFolderPath(folder);
    const int locationId = Database::instance()->locationIdOrInsert(location);
    if (locationId <= 0)
        return currentLocationId(); // the database refused the folder; the current one stays
    useLocation(locationId, location);
    emit sGlobalLocationChange(location);
    return locationId;
}

// The lock ends before the folders are made, so slow disk work does not hold up other threads
// asking for the location.
void StoragePath::useLocation(int locationId, const QString &folder)
{
    {
        QMutexLocker locker(&m_mutex);
        m_currentLocationId = locationId;
        m_currentLocationPath = folder;
    }
    // Created directly: the fallback waits for the announcement below, so that a location restored while the
    // database opens never calls back into the database.
    ensureDir(folder);
    ensureDir(folder + QStringLiteral("music/"));
    ensureDir(folder + QStringLiteral("video/"));
    downloadingFolder();
    // The location is read when the timer fires, so two changes within half a second announce the
    // later folder twice. The timer belongs to the calling thread and needs an event loop there.
    QTimer::singleShot(kAnnounceDelayMs, [this] { currentLocation(true); });
}

QString StoragePath::currentLocation(bool announce)
{
    int locationId = -1;
    const QString folder = currentFolder(&locationId);
    if (!ensureDirExists(folder))
        return fallBackTo(storageFolder());
    // Emitted with no lock held, so a receiver can call currentLocationId(), which takes the same
    // mutex.
    if (announce)
        emit sUseLocation(locationId, folder);
    return folder;
}

// Differs from currentLocation in the folder check and in the fallback, which is the default
// download folder instead of the storage folder.
QString StoragePath::currentLocationOrDownloads(bool announce)
{
    int locationId = -1;
    const QString folder = currentFolder(&locationId);
    if (!dirExists(folder))
        return fallBackTo(defaultDownloadFolder());
    if (announce)
        emit sUseLocation(locationId, folder);
    return folder;
}

QString StoragePath::currentLocationNative()
{
    return displayForm(currentLocation(false));
}

QString StoragePath::currentLocationOrDownloadsNative()
{
    return displayForm(currentLocationOrDownloads(false));
}

QString StoragePath::musicFolder()
{
    return mediaFolder(QStringLiteral("music/"));
}

QString StoragePath::videoFolder()
{
    return mediaFolder(QStringLiteral("video/"));
}

QString StoragePath::subtitleFolder()
{
    return videoFolder(); // subtitles are filed with the videos
}

// The results are in display form, without a trailing slash. A kind other than 1, 2 or 4 gives the
// current location itself.
QString StoragePath::folderForType(int kind)
{
    switch (kind) {
    case 1:
        return musicFolder();
    case 2:
        return videoFolder();
    case 4:
        return subtitleFolder();
    default:
        return currentLocationNative();
    }
}

void StoragePath::openFolderForType(int kind)
{
    openInExplorer(folderForType(kind));
}

int StoragePath::currentLocationId()
{
    QMutexLocker locker(&m_mutex);
    return m_currentLocationId;
}

// An empty path stands for the current location and is answered without the database.
int StoragePath::locationIdOfPath(const QString &folder)
{
    if (folder.isEmpty())
        return currentLocationId();
    return Database::instance()->locationIdOfPath(folder);
}

// An id without a stored path gives the current location instead. The result ends in "/", so
// callers can append a relative path directly.
QString StoragePath::locationPathOfId(int locationId)
{
    QString folder = Database::instance()->locationPath(locationId);
    if (folder.isEmpty())
        folder = currentLocation(false);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

int StoragePath::insertLocation(const QString &folder)
{
    return Database::instance()->insertLocation(folder);
}

QString StoragePath::imageFolder()
{
    QMutexLocker locker(&m_mutex);
    return m_imageFolder;
}

void StoragePath::setImageFolder(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    m_imageFolder = folder;
}

QString StoragePath::currentFolder(int *locationId)
{
    QMutexLocker locker(&m_mutex);
    if (locationId)
        *locationId = m_currentLocationId;
    return m_currentLocationPath;
}

// The fallback becomes the current location, not just the answer to one call: later calls start
// from it even if the former folder comes back. The signal is emitted even when the caller passed
// announce as false, because the location really changed.
QString StoragePath::fallBackTo(const QString &folder)
{
    // The id is fetched before locking, so the mutex is not held during a database call.
    const int locationId = Database::instance()->locationIdOrInsert(folder);
    {
        QMutexLocker locker(&m_mutex);
        m_currentLocationId = locationId;
        m_currentLocationPath = folder;
    }
    emit sUseLocation(locationId, folder);
    return folder;
}

// Goes through currentLocation, so asking for a media folder can itself move the current location
// to the storage folder.
QString StoragePath::mediaFolder(const QString &name)
{
    return displayForm(ensureDir(currentLocation(false) + name));
}
