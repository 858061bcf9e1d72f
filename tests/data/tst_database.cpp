// The database file: creation, migration of older files, connections, config and location rows.

#include "data/connectionpool.h"
#include "data/database.h"
#include "data/storagepath.h"

#include "databasefixture.h"
#include "patience.h"
#include "testfolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// First argument that turns this test program into the child process; main() looks for it and
// killDuringCreationLeavesAUsableFile() passes it.
const char kCreateLoopSwitch[] = "--create-loop";

// The order counts: files created from scratch are compared with this list as a whole. Migrated
// files are checked for number and membership only, since ALTER TABLE appends its columns at the
// end.
const QStringList kLibraryColumns = {
    QStringLiteral("fileId"),        QStringLiteral("title"),        QStringLiteral("filesize"),
    QStringLiteral("downloadUrl"),   QStringLiteral("sourceUrl"),    QStringLiteral("format"),
    QStringLiteral("duration"),      QStringLiteral("meta"),         QStringLiteral("createtm"),
    QStringLiteral("medialocation"), QStringLiteral("state"),        QStringLiteral("locationId"),
    QStringLiteral("relativepath"),  QStringLiteral("snapshot"),     QStringLiteral("favicon"),
    QStringLiteral("quality"),       QStringLiteral("has_cc"),       QStringLiteral("show_snapshot"),
    QStringLiteral("is_batch"),      QStringLiteral("spec_quality"), QStringLiteral("playlist_head"),
    QStringLiteral("insert_time"),   QStringLiteral("error_code"),   QStringLiteral("error_detail"),
    QStringLiteral("filed_as"),
};

// Child mode: creates new database files one after another until it is killed.
int runCreateLoop(const QString &folder)
{
    // There is no way out of this loop but the end of the process. Each Database is still open
    // when its line is printed and is destroyed at the end of the pass.
    for (int i = 0;; ++i) {
        Database database(folder + QStringLiteral("/%1.db").arg(i));
        std::printf("created %d\n", i);
        // Standard output is a pipe here and therefore fully buffered; without the flush the
        // parent's waitForReadyRead() would see nothing until the buffer filled.
        std::fflush(stdout);
    }
}

} // namespace

// Most checks write through Database and then look at the file through a ProbeConnection, so a
// mistake in the code under test cannot hide itself while reading back. Qt Test calls init()
// before every test function and every data row, which renews the folders that dbPath() points
// into. Inner blocks end the life of one Database or probe before the next one opens the file.
class TestDatabase : public QObject
{
    Q_OBJECT

private:
    // The steps SQLite would take for the statement, joined by "; ".
    static QString queryPlan(const QString &path, const QString &sql)
    {
        // Declared outside the block because the connection and its query have to be gone before
        // removeDatabase() runs. If opening or explaining fails, the result is an empty string,
        // which no expected plan matches.
        QStringList steps;
        {
            QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
            connection.setDatabaseName(path);
            QSqlQuery explain(connection);
            if (connection.open() && explain.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) {
                // Column 3 of EXPLAIN QUERY PLAN is the readable detail text; the columns before
                // it only link the steps into a tree.
                while (explain.next())
                    steps << explain.value(3).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plan"));
        return steps.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }

    void init() { QVERIFY(m_folders.renew()); }

    void newFileHasTheSchemaAndFirstRows()
    {
        const QString path = dbPath();
        // The first id of a new file comes from the clock, so the call is bracketed by two
        // readings. If both read 1700000000, the only id accepted is 1700000001.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        auto database = std::make_unique<Database>(path);
        const int firstId = database->queueLibraryInsert({}, {}, 0, 0, 0, QStringLiteral("t"), 0, {}, {}, 1, 1, {}, {},
                                                         {}, QStringLiteral("s"), 0, 3, {});
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QVERIFY(firstId >= before + 1 && firstId <= after + 1);
        // Ends the Database before the probe opens, so that the checks see the file as a finished
        // run leaves it, with the queued row's writer gone.
        database.reset();

        ProbeConnection probe(path);
        QStringList tables;
        // The rowid order of sqlite_master is the order of creation, so the comparison also fixes
        // the sequence of the tables. sqlite_sequence is left out because SQLite makes it by
        // itself for AUTOINCREMENT columns.
        for (const QVariant &name : probe.column(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY rowid")))
            tables << name.toString();
        QCOMPARE(tables,
                 QStringList({ "library", "playlistcategory", "playlist", "location", "config", "login_emails",
                               "downloaded_subtitles" }));
        QCOMPARE(probe.columnsOf(QStringLiteral("library")), kLibraryColumns);

        QStringList config;
        // Joining key and value into one text checks both at once, and ordering by id checks the
        // order in which the first rows were written.
        for (const QVariant &row : probe.column(QStringLiteral("SELECT param || '=' || value FROM config ORDER BY id")))
            config << row.toString();
        QCOMPARE(config,
                 QStringList({ "dbversion=17", "DownloadTipShowNum=0", "show_sites_download_tip=1",
                               "member_remember_login=1", "pasteurl_noautoclipboard=yes", "CurLocationId=1",
                               "cache/clear_web_cache_flag=0", "settings_audiotrack_language=Original Audio",
                               "hardware=0" }));
        QCOMPARE(probe.value(QStringLiteral("SELECT id || ':' || title FROM playlistcategory")).toString(),
                 QStringLiteral("1:default"));
        QCOMPARE(probe.column(QStringLiteral("SELECT id || ':' || path FROM location")),
                 QVariantList({ QStringLiteral("1:") + StoragePath::defaultDownloadFolder() }));
        // WAL mode is recorded in the database file, so a connection that never asked for it still
        // reports it.
        QCOMPARE(probe.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        for (const char *index : { "library_insert_time", "config_param_key", "location_path" })
            QVERIFY2(probe
                         .value(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name=?"),
                                { QLatin1String(index) })
                         .isValid(),
                     index);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
    }

    // Rows stored without a location get location 1 at the next start, found through an index of their own: the
    // start reads nothing that grows with the library.
    void unplacedRowsAreMendedWithoutAWalk()
    {
        const QString path = dbPath();
        // The temporary Database is destroyed at the end of this statement. The UPDATE below needs
        // the queued row to be in the file by then; otherwise it would change nothing and the last
        // column check would find no row.
        Database(path).queueLibraryInsert({}, {}, 0, 0, 0, QStringLiteral("t"), 0, {}, {}, 1, 1, {}, {}, {},
                                          QStringLiteral("s"), 0, 3, {});
        {
            ProbeConnection probe(path);
            QVERIFY(probe.exec(QStringLiteral("UPDATE library SET locationId = -1")));
        }
        { Database reopened(path); }
        // Only the start in between can have changed the -1 to 1, since the reopened Database is
        // given nothing to do.
        ProbeConnection probe(path);
        QCOMPARE(probe.column(QStringLiteral("SELECT locationId FROM library")), QVariantList({ 1 }));
        // SEARCH with an index name means a lookup; a walk over the table would read SCAN. The
        // text is SQLite's own wording and is compared exactly, so a renamed index fails here too.
        QCOMPARE(queryPlan(path, QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1")),
                 QStringLiteral("SEARCH library USING INDEX library_unplaced (locationId=?)"));
    }

    // A killed creation leaves a file without tables; it must be created again, not taken as an old file.
    void fileWithoutTablesIsCreated()
    {
        const QString path = dbPath();
        {
            // Opening for writing creates a file of zero bytes, which SQLite accepts as an empty
            // database. The file exists, yet it has neither tables nor a version.
            QFile empty(path);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        Database database(path);
        QCOMPARE(database.dbVersion(), 17);
        QCOMPARE(database.locationPath(1), StoragePath::defaultDownloadFolder());
    }

    // Each row names the version to start from and the config values expected afterwards. An empty
    // text means that the key must read back as empty, which config() in the test also yields for
    // a key that has no row.
    void migratesOlderFiles_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("expectedVersion");
        QTest::addColumn<QString>("cacheFlag");
        QTest::addColumn<QString>("pasteFlag");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("rememberLogin");

        // The only starting point from which member_remember_login is expected to be filled in.
        QTest::newRow("2") << 2 << "17"
                           << "1"
                           << "yes"
                           << "0"
                           << "1";
        QTest::newRow("5") << 5 << "17"
                           << "1"
                           << "yes"
                           << "0"
                           << "";
        QTest::newRow("8") << 8 << "17"
                           << "1"
                           << "yes"
                           << "0"
                           << "";
        // From here on the cache flag is expected to be 0 instead of 1, and
        // pasteurl_noautoclipboard stays empty: files of version 9 and later do not get the values
        // that 2, 5 and 8 get.
        QTest::newRow("9") << 9 << "17"
                           << "0"
                           << ""
                           << "0"
                           << "";
        QTest::newRow("12") << 12 << "17"
                            << "0"
                            << ""
                            << "0"
                            << "";
        QTest::newRow("16") << 16 << "17"
                            << "0"
                            << ""
                            << ""
                            << "";
        // A file already at the current version gets none of the four settings added.
        QTest::newRow("17") << 17 << "17"
                            << ""
                            << ""
                            << ""
                            << "";
        // Without a dbversion row the file is not stamped with one either: the expected version
        // stays empty, although the missing tables and columns must still be there afterwards.
        QTest::newRow("no version") << 0 << ""
                                    << "0"
                                    << ""
                                    << ""
                                    << "";
        // A file from a later program keeps its 18; opening it must not set the number back to 17.
        QTest::newRow("newer") << 18 << "18"
                               << "0"
                               << ""
                               << ""
                               << "";
    }

    void migratesOlderFiles()
    {
        QFETCH(int, version);
        const QString path = dbPath();
        writeOldSchema(path, version);
        // Quotes of both kinds, an arg() marker, LIKE wildcards and a character outside the 16-bit
        // range, which takes two QChars. The title has to come through the migration unchanged.
        const QString quoted = QStringLiteral("It's \"%1\" 100% _done_ \U0001F3B5");
        {
            ProbeConnection probe(path);
            const QString insert
                = QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, "
                                 "duration, medialocation, state, locationId, relativepath) "
                                 "VALUES(?, ?, 'enc', 'https://a.example/x', 'mp3', '03:00', 1, ?, ?, ?)");
            // The size is above 4294967295, so it would be cut if any step passed it through 32
            // bits. This row has a valid location, while the next one has -1 and must end up at
            // location 1.
            QVERIFY(probe.exec(insert, { quoted, 5000000000LL, 3, 1, QStringLiteral("music/a.mp3") }));
            QVERIFY(probe.exec(insert, { QStringLiteral("second"), 1, 1, -1, QStringLiteral("music/b.mp3") }));
            // Rows 1 and 2 get the ids 1600000001 and 1600000002, which must survive. For the
            // other versions insert_time is left to the migration.
            if (version >= 11 || version == 0)
                QVERIFY(probe.exec(QStringLiteral("UPDATE library SET insert_time = 1600000000 + fileId")));
            // Two rows for one key, as concurrent first writes of the old program could leave them.
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('dup_key', 'first')")));
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('dup_key', 'second')")));
            // An empty language counts as not set: the check below expects the migration to
            // replace it with Original Audio.
            QVERIFY(probe.exec(
                QStringLiteral("INSERT INTO config(param, value) VALUES('settings_audiotrack_language', '')")));
        }

        // The constructor does the migration. The flush, and then the end of the temporary, come
        // before the probe opens, so queued writes are not missed.
        Database(path).flushPendingInserts();

        ProbeConnection probe(path);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
        QCOMPARE(probe.columnsOf(QStringLiteral("library")).size(), kLibraryColumns.size());
        for (const QString &column : kLibraryColumns)
            QVERIFY2(probe.columnsOf(QStringLiteral("library")).contains(column), qPrintable(column));
        QVERIFY(probe.columnsOf(QStringLiteral("login_emails")).contains(QStringLiteral("email")));
        QVERIFY(probe.columnsOf(QStringLiteral("downloaded_subtitles")).contains(QStringLiteral("path")));

        const auto config = [&](const char *key) {
            return probe.value(QStringLiteral("SELECT value FROM config WHERE param = ?"), { QLatin1String(key) })
                .toString();
        };
        // QTEST compares with the named column of the current data row, so the same five lines
        // serve every version.
        QTEST(config("dbversion"), "expectedVersion");
        QTEST(config("cache/clear_web_cache_flag"), "cacheFlag");
        QTEST(config("pasteurl_noautoclipboard"), "pasteFlag");
        QTEST(config("hardware"), "hardware");
        QTEST(config("member_remember_login"), "rememberLogin");
        QCOMPARE(config("settings_audiotrack_language"), QStringLiteral("Original Audio"));
        // Of the two rows for dup_key the older one wins, and the other is removed.
        QCOMPARE(probe.column(QStringLiteral("SELECT value FROM config WHERE param = 'dup_key'")),
                 QVariantList({ QStringLiteral("first") }));
        // The largest group is sorted to the top and value() reads that first row, so 1 means that
        // no key occurs twice.
        QCOMPARE(
            probe.value(QStringLiteral("SELECT count(*) FROM config GROUP BY param ORDER BY count(*) DESC")).toInt(),
            1);

        QCOMPARE(probe.column(QStringLiteral("SELECT title FROM library ORDER BY fileId")),
                 QVariantList({ quoted, QStringLiteral("second") }));
        QCOMPARE(probe.value(QStringLiteral("SELECT filesize FROM library WHERE fileId = 1")).toLongLong(),
                 5000000000LL);
        QCOMPARE(probe.column(QStringLiteral("SELECT locationId FROM library ORDER BY fileId")),
                 QVariantList({ 1, 1 }));
        // For version 12 the ids written above are kept and the difference is 1600000000. For
        // version 5 the migration fills insert_time from fileId, which makes the difference 0.
        const qint64 idBase = (version >= 11 || version == 0) ? 1600000000 : 0;
        QCOMPARE(probe.column(QStringLiteral("SELECT insert_time - fileId FROM library ORDER BY fileId")),
                 QVariantList({ idBase, idBase }));
        // Reads select the newest columns: an old file's rows must still come back, without an error.
        const QVector<LibraryItemPtr> rows = Database(path).libraryItemsBySql(Database::libraryItemQuery());
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.first()->isSuccess());
    }

    // A failed download's code and detail are read back by the next process; code 0 forgets them.
    void failedRowKeepsItsErrorAcrossRestarts()
    {
        const QString path = dbPath();
        // The apostrophe and the question mark would break the text or shift its placeholders if
        // the address were pasted into the SQL instead of bound.
        const QString signIn = QStringLiteral("https://sign.example/in?next=a'b");
        int fileId = 0;
        {
            // Each Database in this test stands for one run of the program; the block ends it, so
            // the next one can only know what reached the file.
            Database database(path);
            fileId = database.libraryInsert(QStringLiteral("t"), 0, QStringLiteral("mp3"), {},
                                            LibraryItem::KindMusic | LibraryItem::KindDownloading, 1, {}, {}, 0, {},
                                            QStringLiteral("https://a.example/x"), 1);
            QVERIFY(fileId > 0);
            database.updateLibraryError(fileId, 10003, signIn);
        }
        {
            Database database(path);
            const LibraryItemPtr item = database.libraryItemById(fileId);
            QVERIFY(item);
            QCOMPARE(item->httpCode(), 10003);
            QCOMPARE(item->signInUrl, signIn);
            database.updateLibraryError(fileId, 0, QString());
        }
        // The item is used after the temporary Database has gone, so it must hold its data itself
        // and not depend on an open connection.
        const LibraryItemPtr item = Database(path).libraryItemById(fileId);
        QVERIFY(item);
        QVERIFY(item->isSuccess());
        QVERIFY(item->signInUrl.isEmpty());
    }

    // A step whose ALTER fails because an interrupted run already added the column still counts as done.
    void interruptedStepResumes()
    {
        const QString path = dbPath();
        writeOldSchema(path, 8);
        {
            ProbeConnection probe(path);
            // Adds the column but leaves dbversion at 8: the state after a run that stopped
            // between changing the table and recording the step.
            QVERIFY(
                probe.exec(QStringLiteral("ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;")));
        }
        Database database(path);
        QCOMPARE(database.dbVersion(), 17);
        ProbeConnection probe(path);
        // The probe did not add this column, so finding it shows that the migration carried on
        // past the ALTER that failed.
        QVERIFY(probe.columnsOf(QStringLiteral("library")).contains(QStringLiteral("insert_time")));
    }

    // The newest stored id decides the first new one, also when a later row carries no id of its own.
    void firstFileIdFollowsTheNewestStoredId()
    {
        const QString path = dbPath();
        writeOldSchema(path, 16);
        {
            ProbeConnection probe(path);
            // The future row has the highest insert_time, but the row after it has 0. Looking only
            // at the last row would find 0 and lose the real maximum.
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO library(title, insert_time) VALUES('future', 2000000000)")));
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO library(title, insert_time) VALUES('imported', 0)")));
        }
        Database database(path);
        // Counting starts above the stored 2000000000, with 2000000002 as the first id and one
        // more for each further call.
        QCOMPARE(database.getIndexFromQueue(), 2000000002);
        QCOMPARE(database.getIndexFromQueue(), 2000000003);
    }

    // An old file may name location 0 while row 1 holds another folder: the default folder gets its own row.
    void missingCurrentLocationNeverBecomesZero()
    {
        const QString path = dbPath();
        writeOldSchema(path, 16);
        {
            ProbeConnection probe(path);
            QVERIFY(probe.exec(QStringLiteral("UPDATE config SET value = '0' WHERE param = 'CurLocationId'")));
        }
        Database database(path);
        const int id = database.configValue(QStringLiteral("CurLocationId")).toInt();
        // Row 1 is taken by the old folder, so a correct new row must have a higher id. Both 0 and
        // a reused 1 would fail.
        QVERIFY(id > 1);
        QCOMPARE(database.locationPath(id), StoragePath::defaultDownloadFolder());
        QCOMPARE(database.locationPath(1), QStringLiteral("/old/music place/"));
        // StoragePath is one shared object for the process; opening the Database has to bring it
        // in line with the id written to the config.
        QCOMPARE(StoragePath::instance()->currentLocationId(), id);
    }

    void failedLocationInsertIsNeverStored()
    {
        const QString path = dbPath();
        Database database(path);
        {
            ProbeConnection probe(path);
            // The trigger is stored in the file's schema, so it also stops inserts made over the
            // connections of the Database that is already open.
            QVERIFY(probe.exec(QStringLiteral(
                "CREATE TRIGGER no_insert BEFORE INSERT ON location BEGIN SELECT RAISE(ABORT, 'full'); END")));
        }
        // Both ways of adding a folder report -1, and the setting checked next keeps its 1, so the
        // failed id never becomes the current location.
        QCOMPARE(database.insertLocation(QStringLiteral("/new/")), -1);
        QCOMPARE(database.locationIdOrInsert(QStringLiteral("/new/")), -1);
        QCOMPARE(database.configValue(QStringLiteral("CurLocationId")), QStringLiteral("1"));
        // A folder that already has a row needs no insert, so it is still found while the trigger
        // blocks new ones.
        QCOMPARE(database.locationIdOrInsert(StoragePath::defaultDownloadFolder()), 1);
    }

    void locationRows()
    {
        Database database(dbPath());
        // Besides returning the id, this call makes the folder the current location, as the next
        // check on CurLocationId shows.
        const int music = database.locationIdOrInsert(QStringLiteral("/srv/Music/"));
        QVERIFY(music > 1);
        QCOMPARE(database.configValue(QStringLiteral("CurLocationId")), QString::number(music));
        // Set back to 1 so that the following call has something to change: it must select the
        // folder again even though the row already exists.
        database.setConfigValue(QStringLiteral("CurLocationId"), QStringLiteral("1"));
        QCOMPARE(database.locationIdOrInsert(QStringLiteral("/srv/Music/")), music);
        QCOMPARE(database.configValue(QStringLiteral("CurLocationId")), QString::number(music));
        // Inserting a known path gives back its existing id and not a second row.
        QCOMPARE(database.insertLocation(QStringLiteral("/srv/Music/")), music);
        // Paths are compared exactly: another letter case or a missing final slash makes a
        // different location.
        QVERIFY(database.locationIdOrInsert(QStringLiteral("/srv/music/")) != music);
        QVERIFY(database.locationIdOrInsert(QStringLiteral("/srv/Music")) != music);
        QCOMPARE(database.locationIdOfPath(QStringLiteral("/srv/Other/")), -1);
        QCOMPARE(database.locationPath(music), QStringLiteral("/srv/Music/"));
        QCOMPARE(database.locationPath(999), QString());
        const QString quoted = QStringLiteral("/srv/it's %1/");
        QCOMPARE(database.locationPath(database.insertLocation(quoted)), quoted);
    }

    void configValues_data()
    {
        QTest::addColumn<QString>("value");
        // Each value would be damaged, or would do damage, if it were pasted into the statement:
        // quotes end the literal, and markers are replaced by arg() or taken for placeholders.
        QTest::newRow("quotes") << QStringLiteral("it's a 'test' ''");
        QTest::newRow("markers") << QStringLiteral("%1 %2 ? :value");
        QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE config; --");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600 caf\u00e9");
        // A null QString, which must be stored as an empty text and still count as an existing
        // key.
        QTest::newRow("empty") << QString();
    }

    void configValues()
    {
        QFETCH(QString, value);
        const QString path = dbPath();
        Database database(path);
        const QString key = QStringLiteral("key's %1");
        QVERIFY(!database.hasConfigKey(key));
        QCOMPARE(database.configValue(key), QString());
        // Written first with another text, so the second call has to replace a row; the count
        // below confirms that there is still only one.
        database.setConfigValue(key, QStringLiteral("before"));
        database.setConfigValue(key, value);
        QVERIFY(database.hasConfigKey(key));
        QCOMPARE(database.configValue(key), value.isNull() ? QStringLiteral("") : value);
        database.flushPendingInserts(); // settings are queued like rows
        ProbeConnection probe(path);
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM config WHERE param = ?"), { key }).toInt(), 1);
        // Confirms that the table itself is still there, which matters for the value that contains
        // DROP TABLE.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'config'")).toInt(), 1);
    }

    void integerSettings()
    {
        Database database(dbPath());
        QCOMPARE(database.downloadTipShowNum(), 0);
        QCOMPARE(database.showSitesDownloadTip(), 1);
        QCOMPARE(database.hardware(), 0);
        database.setDownloadTipShowNum(3);
        database.setShowSitesDownloadTip(0);
        database.setHardware(1);
        QCOMPARE(database.downloadTipShowNum(), 3);
        QCOMPARE(database.showSitesDownloadTip(), 0);
        QCOMPARE(database.hardware(), 1);
        // Text that is not a number reads as 0. The setting was 1 just before, so the 0 cannot be
        // left over from the start.
        database.setConfigValue(QStringLiteral("hardware"), QStringLiteral("abc"));
        QCOMPARE(database.hardware(), 0);
    }

    void concurrentFirstWritesLeaveOneRowPerKey()
    {
        const QString path = dbPath();
        Database database(path);
        constexpr int kThreads = 6;
        constexpr int kKeys = 60;
        QAtomicInt ready;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([&, t] {
                ready.fetchAndAddOrdered(1);
                // Each thread counts itself in and then spins until all six have arrived, so that
                // their first writes of the same keys overlap as much as possible.
                while (ready.loadAcquire() < kThreads) { }
                // All threads write the same 60 keys, 360 calls in total. Which thread's number
                // stays is left open; only the number of rows is checked.
                for (int k = 0; k < kKeys; ++k)
                    database.setConfigValue(QStringLiteral("race_%1").arg(k), QString::number(t));
            }));
            threads.back()->start();
        }
        // Waiting comes before clear(), because destroying a QThread that is still running aborts
        // the program.
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        threads.clear();
        database.flushPendingInserts();
        ProbeConnection probe(path);
        // An underscore matches any character in LIKE, so it is escaped; after the C++ escapes
        // SQLite sees race\_% with the backslash as escape sign.
        QCOMPARE(
            probe.value(QStringLiteral("SELECT count(*) FROM config WHERE param LIKE 'race\\_%' ESCAPE '\\'")).toInt(),
            kKeys);
        QCOMPARE(probe.value(QStringLiteral("SELECT count(DISTINCT param) FROM config")).toInt(),
                 probe.value(QStringLiteral("SELECT count(*) FROM config")).toInt());
    }

    // Qt allows a connection only on the thread that opened it: each thread gets connections of its own,
    // nested operations take a second one, and given-back connections queue up in order.
    void connectionsBelongToTheirThread()
    {
        Database database(dbPath());
        QSqlDatabase first = database.acquireConnection();
        // Taken while the first is still held, as a nested operation would do, so it has to be a
        // different connection.
        QSqlDatabase second = database.acquireConnection();
        QVERIFY(first.isOpen() && second.isOpen());
        QVERIFY(first.connectionName() != second.connectionName());
        QVERIFY(second.connectionName().startsWith(QStringLiteral("Connection_")));
        // Opening the Database may already have left idle connections, so the check expects the
        // two names appended to this list and not a list of two.
        const QStringList idleBefore = database.connectionPool().idleConnectionNames();
        database.releaseConnection(first);
        database.releaseConnection(second);
        QCOMPARE(database.connectionPool().idleConnectionNames(),
                 idleBefore + QStringList({ first.connectionName(), second.connectionName() }));

        QStringList namesOnOtherThread;
        std::unique_ptr<QThread> other(QThread::create([&] {
            QSqlDatabase connection = database.acquireConnection();
            namesOnOtherThread << connection.connectionName();
            QSqlQuery query(connection);
            query.exec(QStringLiteral("SELECT 1"));
            namesOnOtherThread << QString::number(query.next());
            // Ends the SELECT before the connection goes back, so that no open statement keeps a
            // read lock on it.
            query.finish();
            database.releaseConnection(connection);
        }));
        other->start();
        // The lambda writes to namesOnOtherThread by reference; reading the list is only allowed
        // once the thread has finished.
        QVERIFY(other->wait(10000));
        QCOMPARE(namesOnOtherThread.size(), 2);
        QVERIFY(!database.connectionPool().idleConnectionNames().contains(namesOnOtherThread.first()));
        QCOMPARE(namesOnOtherThread.last(), QStringLiteral("1"));
        // The thread has ended, and its connection goes with it (as the thread exits, just after wait() returns).
        QTRY_VERIFY(!QSqlDatabase::connectionNames().contains(namesOnOtherThread.first()));
    }

    void connectionThatCannotOpenIsNotHandedOut()
    {
        // Folders cannot be created under /proc, so opening fails whatever rights the test runs
        // with.
        ConnectionPool pool(QStringLiteral("/proc/no-such-folder/x.db"));
        const QStringList namesBefore = QSqlDatabase::connectionNames();
        QSqlDatabase connection = pool.acquire();
        QVERIFY(!connection.isValid());
        // Giving back the invalid connection must be harmless: it is not put among the idle ones,
        // and the failed attempt leaves no name registered with Qt.
        pool.release(connection);
        QVERIFY(pool.idleConnectionNames().isEmpty());
        QCOMPARE(QSqlDatabase::connectionNames(), namesBefore);
    }

    // Creating files in a loop and killing the process at some moment must never leave a file that is stuck.
    void killDuringCreationLeavesAUsableFile()
    {
        const QString folder = m_folders.path();
        for (int round = 0; round < 10; ++round) {
            const QString roundFolder = folder + QStringLiteral("/r%1").arg(round);
            QVERIFY(QDir().mkpath(roundFolder));
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        { QString::fromLatin1(kCreateLoopSwitch), roundFolder });
            QVERIFY(child.waitForStarted(10000));
            // The child prints only after a Database has been constructed, so at least one file is
            // complete in every round before the kill.
            QVERIFY(child.waitForReadyRead(20000));
            // The delay grows from 40 ms in round 0 to 247 ms in round 9, so the kills hit
            // different moments of a creation.
            QTest::qSleep(40 + 23 * round);
            child.kill();
            QVERIFY(child.waitForFinished(10000));
        }
        // The filter matches names that end in .db, so the -wal and -shm files SQLite keeps beside
        // a database are not opened as databases.
        QDirIterator it(folder, { QStringLiteral("*.db") }, QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            {
                // Opening the file again is what completes a half-made one; the block closes it
                // before the probe looks at the result.
                Database database(path);
                QCOMPARE(database.dbVersion(), 17);
                QVERIFY(!database.locationPath(1).isEmpty());
            }
            ProbeConnection probe(path);
            QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
            QCOMPARE(probe.columnsOf(QStringLiteral("library")), kLibraryColumns);
            ++checked;
        }
        // Ten rounds with at least one file each; a smaller number would mean that the search
        // missed files and the checks above proved little.
        QVERIFY(checked >= 10);
    }

private:
    QString dbPath() const { return m_folders.filePath(QStringLiteral(".hive.db")); }

    TestFolders m_folders { QStringLiteral("db") };
};

int main(int argc, char **argv)
{
    // Checked before Qt Test sees the arguments, because qExec() would reject the unknown switch.
    // argc > 2 makes sure that the folder in argv[2] is there.
    if (argc > 2 && qstrcmp(argv[1], kCreateLoopSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runCreateLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestDatabase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_database.moc"
