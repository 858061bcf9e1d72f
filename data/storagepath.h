#pragma once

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
    static QString webCookiesFile();
    static QString searchHistoryFile();
    static QString logsFolder();            // created
    static QString currentMusicFile();      // the storage folder is created
    static QString playerPageUrl();

private:
    StoragePath() = default;
};
