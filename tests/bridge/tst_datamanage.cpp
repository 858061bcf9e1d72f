// The download manager's library loading: the reader in its own thread, the relay to the pages, and the
// removal of finished items whose file is gone.

#include "app/linkcrypto.h"
#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"

#include "libraryfixture.h"
#include "patience.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Checks DataManage against a real database file, one test method per path: loading the whole
// library, dropping finished items whose file is gone, and removing a batch while another
// connection holds the database. Each test inserts its rows with insertLibraryRows(), drives the
// DataManage singleton, then compares its signals with what Database and Playlist report. The
// singletons live on between tests, so init() empties the library table first and spies are set up
// before the call they watch.
class TestDataManage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is made and checked before the database is first asked for, and m_home holds it
        // until the test object goes.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        Database::instance();
    }

    // Qt Test runs this before each test. The generated ids 100 to 3099 would otherwise overlap
    // the 201 to 217 and 300 to 302 used further down.
    void init() { QVERIFY(Database::instance()->exec(QStringLiteral("DELETE FROM library"))); }

    void allLibraryReachesThePagesOnTheGuiThread()
    {
        QVector<LibraryFixtureRow> rows = generatedLibraryRows(3000, 100);
        rows[5].state = 2; // removed rows stay out
        rows[0].kind |= LibraryItem::KindDownloading; // a transfer to go on with its link
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));

        DataManage *manager = DataManage::instance();
        // Atomic because the probe writes it in whichever thread emits the signal.
        std::atomic<QThread *> emitter { nullptr };
        // A direct connection runs the lambda in the emitting thread, so currentThread() names the
        // emitter. A queued one would run in the manager's thread and hide a wrong emitter.
        const QMetaObject::Connection probe = connect(
            manager, &DataManage::sAllLibraryData, manager, [&emitter] { emitter = QThread::currentThread(); },
            Qt::DirectConnection);
        QSignalSpy spy(manager, &DataManage::sAllLibraryData);
        manager->requestAllLibrary();
        QVERIFY(spy.wait(30000));
        // The probe holds a reference to the local emitter while the manager outlives this test,
        // so a later emission would write to a dead variable.
        disconnect(probe);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(emitter.load(), QThread::currentThread());

        const QVector<LibraryItemPtr> items = spy.at(0).at(0).value<QVector<LibraryItemPtr>>();
        // 3000 rows less the one with state 2. The order is reversed: row 2999, id 3099, comes
        // first and row 0, id 100, last.
        QCOMPARE(items.size(), 2999);
        QCOMPARE(items.first()->fileId, 100 + 2999);
        QCOMPARE(items.last()->fileId, 100);
        QCOMPARE(items.last()->downloadUrl, aesDecryptFromBase64(rows.first().downloadUrl, linkKeyText(), true));
        QCOMPARE(items.first()->downloadUrl, QString()); // a finished row's link is read by nothing
    }

    void missingFinishedFilesAreRemoved()
    {
        const QString present = StoragePath::storageFolder() + QStringLiteral("present.mp4");
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QVector<LibraryItemPtr> items;
        // Each id is 200 plus the kind, so kind 4 becomes 204. Kind 17 is the music bit 1 together
        // with 16.
        for (const auto &kindAndPath :
             { qMakePair(1, QStringLiteral("/nowhere/a.mp3")), qMakePair(2, present),
               qMakePair(4, QStringLiteral("/nowhere/b.vtt")), qMakePair(8, QStringLiteral("/nowhere/c.png")),
               qMakePair(17, QStringLiteral("/nowhere/d.mp3")) }) {
            // The row gets only an id and a kind; the path to look for travels in the item handed
            // to the callback.
            LibraryFixtureRow row;
            row.fileId = 200 + kindAndPath.first;
            row.kind = kindAndPath.first;
            QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));
            LibraryItemPtr item(new LibraryItem);
            item->fileId = row.fileId;
            item->medialocation = row.kind;
            item->filePath = kindAndPath.second;
            items << item;
        }
        QVERIFY(Playlist::instance()->addFile(201, 1));
        QSignalSpy removedFromQueue(Playlist::instance(), &Playlist::sRemoveMusic);

        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        DataManage::instance()->onLibraryData_GetDownloadedCallback(items);
        // wait() counts only emissions that happen while it runs, so this also requires the
        // removal to be announced after the callback has returned.
        QVERIFY(removed.wait());
        QVERIFY(!Database::instance()->libraryItemById(201)); // music, file gone
        QVERIFY(Database::instance()->libraryItemById(202)); // video, file there
        QVERIFY(!Database::instance()->libraryItemById(204)); // subtitle, file gone
        QVERIFY(Database::instance()->libraryItemById(208)); // images are never removed here
        QVERIFY(Database::instance()->libraryItemById(217)); // nor downloads still running
        QCOMPARE(Database::instance()->playlistIdsOfFile(201), QVector<int>());
        // One signal each for 201 and 204, although only 201 was put in a playlist.
        QCOMPARE(removedFromQueue.count(), 2);
    }

    // A batch removal waits for a busy database off the GUI thread: the pages and the player hear of it at once,
    // the rows and then the files go once the database is free.
    void batchRemovalWaitsForTheDatabaseOffTheGuiThread()
    {
        QVector<LibraryFixtureRow> rows;
        for (int n = 0; n < 3; ++n) {
            LibraryFixtureRow row;
            row.fileId = 300 + n;
            row.relativepath = QStringLiteral("music/removed%1.mp3").arg(n);
            rows << row;
        }
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));
        QStringList paths;
        for (const LibraryFixtureRow &row : rows) {
            // Read back to learn the full path the database makes of the relative one; the file is
            // then created exactly there.
            const LibraryItemPtr item = Database::instance()->libraryItemById(row.fileId);
            QVERIFY(item);
            QVERIFY(QDir().mkpath(QFileInfo(item->filePath).path()));
            QFile file(item->filePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            paths << item->filePath;
        }
        QVERIFY(Playlist::instance()->addFile(300, 1));
        QSignalSpy removedFromQueue(Playlist::instance(), &Playlist::sRemoveMusic);
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(StoragePath::databaseFile());
            QVERIFY(locker.open());
            // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait
            // for the first write. Reading stays possible, which the libraryItemById() check below
            // needs.
            QVERIFY(QSqlQuery(locker).exec(QStringLiteral("BEGIN IMMEDIATE")));
            DataManage::instance()->removeFiles({ 300, 301, 302 }, false);
            // No event loop has run since removeFiles(), so these signals were emitted before it
            // returned: one for the whole batch, one per file for the queue.
            QCOMPARE(removed.count(), 1);
            QCOMPARE(removedFromQueue.count(), 3);
            QVERIFY(Database::instance()->libraryItemById(300)); // nothing written while the database is held
            QVERIFY(QSqlQuery(locker).exec(QStringLiteral("COMMIT")));
            locker.close();
        }
        // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed,
        // hence the block around locker.
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        for (const LibraryFixtureRow &row : rows)
            QTRY_VERIFY(!Database::instance()->libraryItemById(row.fileId));
        // Checked without a retry: once the rows are gone, the playlist entry must be gone too.
        QCOMPARE(Database::instance()->playlistIdsOfFile(300), QVector<int>());
        for (const QString &path : paths)
            QTRY_VERIFY(!QFile::exists(path));
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestDataManage)
#include "tst_datamanage.moc"
