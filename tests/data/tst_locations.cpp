// Download locations and the language file, on the program's own database in a temporary home.

#include "data/database.h"
#include "data/storagepath.h"

#include "databasefixture.h"
#include "testhome.h"
#include "patience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The slots run in the order written and share one Database and one StoragePath for the whole
// process, so each starts from the current location, the rows and the files its predecessors left.
// The checks for id 1 need a fresh database, and displayForms works on the folder choosingAFolder
// made current. Moving a slot can therefore change what others find.
class TestLocations : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the process opens its database once, like the program.
    void initTestCase()
    {
        // Kept in a member because later slots still build paths under this home; a local would be
        // gone when this method returns.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }

    void startUpMakesTheDefaultFolderCurrent()
    {
        // The spy is in place before the database is opened, so an announcement made during the
        // opening would be counted and fail the check for zero below.
        QSignalSpy used(StoragePath::instance(), &StoragePath::sUseLocation);
        QElapsedTimer timer;
        timer.start();
        Database *database = Database::instance();
        QCOMPARE(Database::instance(), database);
        const QString folder = StoragePath::defaultDownloadFolder();
        QCOMPARE(StoragePath::instance()->currentLocationId(), 1);
        QCOMPARE(database->configValue(QStringLiteral("CurLocationId")), QStringLiteral("1"));
        for (const QString &sub : { QStringLiteral("music/"), QStringLiteral("video/") })
            QVERIFY2(QFileInfo(folder + sub).isDir(), qPrintable(sub));
        QVERIFY(
            QFileInfo(StoragePath::dataLocation() + QStringLiteral(".10c5d0172/5a869/58bb80/downloading/")).isDir());
        // Start-up has already set the location and its folders, but the announcement waits for
        // the event loop, which QTRY_COMPARE runs. The timer began before the opening, so the 450
        // ms bound covers the whole wait.
        QCOMPARE(used.count(), 0);
        QTRY_COMPARE(used.count(), 1);
        QVERIFY(timer.elapsed() >= 450);
        QCOMPARE(used.first().at(0).toInt(), 1);
        QCOMPARE(used.first().at(1).toString(), folder);
        // A second announcement of the same folder would make the count 2.
        TRY_COMPARE_AND_HOLD(used.count(), 1, 600);
    }

    // The folder goes in with backslashes and no final separator and has to come back with "/"
    // throughout and one at the end. Its apostrophe would end a string literal if the path were
    // pasted into an SQL statement.
    void choosingAFolder()
    {
        StoragePath *storage = StoragePath::instance();
        const QString folder = m_home->path() + QStringLiteral("/Chosen it's");
        QSignalSpy changed(storage, &StoragePath::sGlobalLocationChange);
        QSignalSpy used(storage, &StoragePath::sUseLocation);
        // replace() changes the string it is called on, so it works on a copy; folder is compared
        // again below.
        const int id = storage->setGlobalLocation(QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\')));
        QVERIFY(id > 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toString(), folder + QLatin1Char('/'));
        QCOMPARE(storage->currentLocation(false), folder + QLatin1Char('/'));
        QCOMPARE(Database::instance()->configValue(QStringLiteral("CurLocationId")), QString::number(id));
        QVERIFY(QFileInfo(folder + QStringLiteral("/music")).isDir());
        // Two signals with different timing: sGlobalLocationChange has arrived when
        // setGlobalLocation returns, while sUseLocation has to be waited for.
        QTRY_COMPARE(used.count(), 1);
        QCOMPARE(used.first().at(0).toInt(), id);

        // Choosing the same folder again, with or without the final "/", must find the existing
        // row: same id, same number of rows.
        const int rows = locationRowCount();
        QCOMPARE(storage->setGlobalLocation(folder + QLatin1Char('/')), id);
        QCOMPARE(storage->setGlobalLocation(folder), id);
        QCOMPARE(locationRowCount(), rows);
    }

    // The stored form ends in "/" and the forms for display do not: "/a/b/" is shown as "/a/b",
    // and its music folder as "/a/b/music".
    void displayForms()
    {
        StoragePath *storage = StoragePath::instance();
        const QString current = storage->currentLocation(false);
        QVERIFY(current.endsWith(QLatin1Char('/')));
        QCOMPARE(storage->currentLocationNative(), current.chopped(1));
        QCOMPARE(storage->currentLocationOrDownloadsNative(), current.chopped(1));
        QCOMPARE(storage->musicFolder(), current + QStringLiteral("music"));
        QCOMPARE(storage->videoFolder(), current + QStringLiteral("video"));
        QCOMPARE(storage->subtitleFolder(), storage->videoFolder());
        // Type 1 maps to the music folder and 4 to the video folder, while 8 gets the location
        // itself with no subfolder.
        QCOMPARE(storage->folderForType(1), storage->musicFolder());
        QCOMPARE(storage->folderForType(4), storage->videoFolder());
        QCOMPARE(storage->folderForType(8), storage->currentLocationNative());
    }

    void locationLookups()
    {
        StoragePath *storage = StoragePath::instance();
        // An empty path means the current location, whereas a path without a row gives -1.
        QCOMPARE(storage->locationIdOfPath(QString()), storage->currentLocationId());
        QCOMPARE(storage->locationIdOfPath(QStringLiteral("/nowhere/")), -1);
        // Inserted without a final "/", found again by that same form, yet read back by id with
        // the "/" added.
        const int bare = storage->insertLocation(QStringLiteral("/srv/bare"));
        QVERIFY(bare > 0);
        QCOMPARE(storage->locationIdOfPath(QStringLiteral("/srv/bare")), bare);
        QCOMPARE(storage->locationPathOfId(bare), QStringLiteral("/srv/bare/"));
        // An id without a row yields the current location, not an empty string, so the result
        // alone does not show that the id exists.
        QCOMPARE(storage->locationPathOfId(9999), storage->currentLocation(false));
        storage->setImageFolder(QStringLiteral("/pictures/"));
        QCOMPARE(storage->imageFolder(), QStringLiteral("/pictures/"));
    }

    // A folder that cannot be created (a removed drive) gives way to the storage folder, announced at once.
    void unreachableFolderFallsBackToStorage()
    {
        StoragePath *storage = StoragePath::instance();
        // A plain file stands where a parent folder would be needed, so creating "drive" below it
        // fails whatever rights the user has.
        QFile blocker(m_home->path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString unreachable = blocker.fileName() + QStringLiteral("/drive/");
        storage->useLocation(storage->insertLocation(unreachable), unreachable);

        QSignalSpy used(storage, &StoragePath::sUseLocation);
        QCOMPARE(storage->currentLocationOrDownloads(false), StoragePath::defaultDownloadFolder());
        QCOMPARE(used.count(), 1);
        // The fallback just tested may have moved the current location, so the unreachable folder
        // is chosen again. Clearing the spy makes first() below the announcement of the second
        // fallback.
        storage->useLocation(storage->locationIdOfPath(unreachable), unreachable);
        used.clear();
        const QString storageFolder = StoragePath::storageFolder();
        QCOMPARE(storage->currentLocation(false), storageFolder);
        QCOMPARE(used.count(), 1);
        // The fallback must leave a row for the storage folder, because its id is what gets
        // announced and saved as CurLocationId.
        const int storageId = Database::instance()->locationIdOfPath(storageFolder);
        QVERIFY(storageId > 0);
        QCOMPARE(used.first().at(0).toInt(), storageId);
        QCOMPARE(used.first().at(1).toString(), storageFolder);
        QCOMPARE(storage->currentLocationId(), storageId);
        QCOMPARE(Database::instance()->configValue(QStringLiteral("CurLocationId")), QString::number(storageId));
        QTest::qWait(600); // the announcements of the two useLocation calls
    }

    // Names and codes both read as a code, and line ends are dropped. An empty file and "English"
    // both give the empty code.
    void languageFileReads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        QTest::newRow("name with CRLF") << QByteArray("German\r\n") << "de";
        QTest::newRow("code") << QByteArray("de") << "de";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("English") << QByteArray("English") << "";
        QTest::newRow("chinese") << QByteArray("TC-Chinese\n") << "zh-tw";
        QTest::newRow("code with line break") << QByteArray("ja\n") << "ja";
    }

    void languageFileReads()
    {
        QFETCH(QByteArray, content);
        QFile file(languageFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes out the buffer; the two readers open the file by themselves and would
        // otherwise find it still empty.
        file.close();
        QTEST(StoragePath::instance()->uiLanguage(), "code");
        QTEST(StoragePath::instance()->savedUiLanguage(), "code");
    }

    // A file that holds no language of ours reads as no choice at all.
    void languageFileRefusesOtherText()
    {
        QFile file(languageFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text begins with the letters of a code, so a check of the start alone would accept
        // it.
        file.write("en');alert(1);//");
        file.close();
        // The two readers part here: uiLanguage() falls back to "en", while savedUiLanguage()
        // reports that nothing was chosen.
        QCOMPARE(StoragePath::instance()->uiLanguage(), QStringLiteral("en"));
        QCOMPARE(StoragePath::instance()->savedUiLanguage(), QString());
    }

    // A missing file and an empty one differ: without a file uiLanguage() answers "en", but after
    // "en" has been saved, which empties the file, it answers an empty string.
    void languageFileWrites()
    {
        StoragePath *storage = StoragePath::instance();
        QFile::remove(languageFile());
        QCOMPARE(storage->uiLanguage(), QStringLiteral("en"));
        QCOMPARE(storage->savedUiLanguage(), QString());
        QCOMPARE(storage->uiLanguage(QStringLiteral("ja")), QStringLiteral("ja"));
        QCOMPARE(readLanguageFile(), QByteArray("ja"));
        QCOMPARE(storage->uiLanguage(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(readLanguageFile(), QByteArray());
        QCOMPARE(storage->uiLanguage(), QString());

        QVERIFY(QFile::remove(languageFile()));
        QVERIFY(QDir().mkpath(languageFile())); // unwritable: a folder in its place
        // When the choice cannot be written the answer is empty, not the language asked for.
        QCOMPARE(storage->uiLanguage(QStringLiteral("de")), QString());
        QVERIFY(QDir().rmdir(languageFile()));
    }

    void markSeenStoresTheState()
    {
        Database *database = Database::instance();
        const int id = database->queueLibraryInsert({}, {}, 0, 0, 0, QStringLiteral("seen"), 1, QStringLiteral("mp3"),
                                                    {}, 1, 1, QStringLiteral("music/s.mp3"), {}, {},
                                                    QStringLiteral("https://p.example"), 0, 3, {});
        const LibraryItemPtr item = database->libraryItemById(id);
        QVERIFY(item);
        QVERIFY(item->isNew());
        // Both the item in hand and the stored row must change, so the state is checked on the
        // item and then asked of the database again.
        item->markSeen();
        QCOMPARE(item->state, 1);
        QCOMPARE(database->libraryItemById(id)->state, 1);
    }

private:
    static QString languageFile() { return StoragePath::storageFolder() + QStringLiteral(".lan"); }

    // The marker keeps a file that cannot be opened apart from an empty one, which is what saving
    // "en" has to leave.
    static QByteArray readLanguageFile()
    {
        QFile file(languageFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Counts through a connection of its own to the database file, not through the Database object
    // under test.
    static int locationRowCount()
    {
        ProbeConnection probe(StoragePath::databaseFile());
        return probe.value(QStringLiteral("SELECT count(*) FROM location")).toInt();
    }

    std::unique_ptr<TestHome> m_home;
};

// The slots need an event loop for the delayed announcements but no display, so a core application
// is enough.
QTEST_GUILESS_MAIN(TestLocations)

#include "tst_locations.moc"
