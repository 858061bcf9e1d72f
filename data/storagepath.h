#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// Where the program keeps its files. The fixed paths below need no instance and are safe on any thread;
// folder results end with "/" and are created on each call where noted. The download locations
// (current location, its signals and the language file) belong to the instance.
class StoragePath final : public QObject
{
    Q_OBJECT

public:
    static StoragePath *instance();

    static QString dataLocation();
    static QString storageFolder();         // created; also the last-resort download location
    static QString databaseFolder();        // created
    static QString databaseFile();          // its folder is created
    static QString downloadingFolder();     // created; files of unfinished downloads
    static QString defaultDownloadFolder(); // Downloads + application name
    static QString oldStorePackageFile();   // settings file of the previous generation
    static QString snapshotPath(const QString &name); // cached picture of the name; the folder is created
    static QString snapshotFolder(); // where they are, created
    static QString webCookiesFile();
    static QString searchHistoryFile();
    static QString logsFolder();            // created
    static QString currentMusicFile();      // the storage folder is created
    static QString playerPageUrl();

    // Interface language file ".lan" of the storage folder. With a code: saves it ("en" as an empty file) and
    // returns it, or an empty text when the file cannot be written. Without one: the saved code, "en" when
    // the file cannot be read; savedUiLanguage gives an empty text then.
    QString uiLanguage(const QString &code = QString());
    QString savedUiLanguage();

    // Download locations: rows of table "location"; the current one is mirrored here and announced by
    // sUseLocation. Any thread may read it; it changes on the GUI thread and at start-up.
    int setGlobalLocation(const QString &folder);
    void useLocation(int locationId, const QString &folder);
    // The current folder ("/" at the end), created when missing; a folder that cannot be created gives way to the
    // storage folder, which becomes current and is announced whatever the flag says.
    QString currentLocation(bool announce);
    // The same without creating the folder; the fallback is the default download folder.
    QString currentLocationOrDownloads(bool announce);
    // Display forms: native separators, no trailing separator.
    QString currentLocationNative();
    QString currentLocationOrDownloadsNative();
    QString musicFolder();
    QString videoFolder();
    QString subtitleFolder();
    // The folder that holds files of a media kind (1 music, 2 video, 4 subtitle), else the location itself,
    // in display form; openFolderForType shows it in the file manager (GUI thread).
    QString folderForType(int kind);
    void openFolderForType(int kind);
    int currentLocationId();
    int locationIdOfPath(const QString &folder);
    QString locationPathOfId(int locationId);
    int insertLocation(const QString &folder);
    QString imageFolder();
    void setImageFolder(const QString &folder);

signals:
    void sUseLocation(int locationId, QString location);
    void sGlobalLocationChange(QString location);

private:
    StoragePath() = default;

    QString currentFolder(int *locationId = nullptr);
    QString fallBackTo(const QString &folder);
    QString mediaFolder(const QString &name);

    QMutex m_mutex; // guards the three fields below
    int m_currentLocationId = -1;
    QString m_currentLocationPath;
    QString m_imageFolder;
};
