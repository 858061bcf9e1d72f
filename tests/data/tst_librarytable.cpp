// The library table: queued and direct inserts, updates, removal, item reads, searches, and the writer
// under concurrent use and when the process is killed.

#include "app/linkcrypto.h"
#include "data/database.h"
#include "data/databaseschema.h"
#include "data/pendingwritejournal.h"
#include "data/storagepath.h"

#include "databasefixture.h"
#include "databaseholder.h"
#include "filesizelimit.h"
#include "testfolders.h"
#include "testhome.h"
#include "patience.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Child modes: some tests start this same executable with one of these switches as the first
// argument, so that a process holding queued rows can be killed, or can end, without taking the
// test run with it. main() looks for them before QtTest gets to see the arguments.
const char kQueueSwitch[] = "--queue-and-wait";
const char kQueueForeverSwitch[] = "--queue-forever";
const char kQueueAndEndSwitch[] = "--queue-and-end";
// The %1 belongs to the link itself. It comes back intact only as long as no code on the way uses
// the link as a format for QString::arg().
const QString kLink = QStringLiteral("https://media.example/file.mp3?sig=1&x=%1");

// The columns a test may vary; queueRow() fixes the others. snapshot, favicon and meta start out
// null, and queuedRowsAreStoredWithTheirColumns() pins what the table then holds for them.
struct RowSpec
{
    QString title = QStringLiteral("title");
    // The search tests use 1 for music, 2 for video, 4 for a subtitle and 17 for a row still
    // downloading.
    int kind = 1;
    int locationId = 1;
    QString relativepath = QStringLiteral("music/a.mp3");
    QString snapshot;
    QString favicon;
    QString meta;
    int quality = 0;
    int hideThumbnails = 0;
    QString sourceUrl = QStringLiteral("https://page.example/watch?v=1");
};

RowSpec titled(const QString &title)
{
    RowSpec row;
    row.title = title;
    return row;
}

// Returns the id the row was given at queueing, before the row need be in the file. The same
// number ends up in the insert_time column and comes back as fileId in a LibraryItem, so tests use
// it both in raw SQL and in calls to the database.
int queueRow(Database &database, const RowSpec &row = {})
{
    // The size does not fit in 32 bits, so a narrowing anywhere between here and the read would
    // change it. The 3 is the state a new row starts with, which the removal test later tells
    // apart from 2.
    return database.queueLibraryInsert(row.snapshot, row.favicon, row.quality, 1, row.hideThumbnails, row.title,
                                       5000000000LL, QStringLiteral("mp3"), row.meta, row.kind, row.locationId,
                                       row.relativepath, QStringLiteral("03:25"), kLink, row.sourceUrl, 1, 3,
                                       QStringLiteral("head"));
}

// Child modes: queue rows the way the download manager does before it starts the downloads, then report.
int runQueueAndWait(const QString &path, int count)
{
    // The parent kills this process during the sleep, so the Database destructor gets no chance to
    // store anything. Whatever the parent then finds in the file was put there before the report.
    Database database(path);
    int last = 0;
    for (int i = 0; i < count; ++i)
        last = queueRow(database, titled(QStringLiteral("item %1").arg(i)));
    // This has to come before the report: the "started" line promises the parent that every row up
    // to that id is in the file.
    database.flushPendingInserts();
    std::printf("started %d\n", last);
    // Output to a pipe is held in a buffer, so without the flush the parent would wait for a line
    // that stays in this process during the sleep.
    std::fflush(stdout);
    QThread::sleep(600);
    return 0;
}

// Ends only by being killed. A "stored" line appears after batches 0, 2, 4 and so on, and its
// flush also covers the odd batch queued before it: the first line stands for 50 rows, the second
// for 150, the fifth for 450.
int runQueueForever(const QString &path)
{
    Database database(path);
    for (int batch = 0;; ++batch) {
        int last = 0;
        for (int i = 0; i < 50; ++i)
            last = queueRow(database, titled(QStringLiteral("batch %1 item %2").arg(batch).arg(i)));
        // Every other batch is left to the writer thread, so the kill also meets it in the middle of a write.
        if (batch % 2 == 0) {
            database.flushPendingInserts();
            std::printf("stored %d\n", last);
            std::fflush(stdout);
        }
    }
}

// The process-wide database, as the program has it: the application ends right after the rows are queued.
int runQueueAndEnd(int count)
{
    // No flush follows the loop: storing the rows that are still queued is left to what runs when
    // the application ends, and that is what the parent checks.
    for (int i = 0; i < count; ++i)
        queueRow(*Database::instance(), titled(QStringLiteral("item %1").arg(i)));
    // The parent chooses only the home folder, through the environment, so it has to be told where
    // the database file ended up.
    std::printf("%s\n", qPrintable(StoragePath::databaseFile()));
    std::fflush(stdout);
    return 0;
}

// Counts the lines logged while it lives.
class LogCount final
{
public:
    // The new handler does not pass messages on to the previous one, so lines logged meanwhile are
    // counted but not shown. The count is reset before the handler goes in, so each instance
    // starts from zero.
    LogCount() { s_lines = 0; m_previous = qInstallMessageHandler(&LogCount::count); }
    ~LogCount() { qInstallMessageHandler(m_previous); }
    int lines() const { return s_lines; }

private:
    static void count(QtMsgType, const QMessageLogContext &, const QString &) { ++s_lines; }
    // Static because a Qt message handler is a plain function with no object to reach, so two
    // instances alive at once would share the count. Atomic because the handler runs on whichever
    // thread logs, the writer's included.
    static inline std::atomic_int s_lines { 0 };
    QtMessageHandler m_previous = nullptr;
};

// A title of more than 64 KiB, so that even one such row exceeds the 8 KiB the full-disk tests
// leave free. The "full " at its start is what those tests count with LIKE 'full %'.
RowSpec bulky(int index)
{
    return titled(QStringLiteral("full %1 ").arg(index) + QString(64 * 1024, QLatin1Char('x')));
}

// Keeps the order of the items, so a comparison with a list of titles checks the sorting as well
// as the selection.
QStringList titlesOf(const QVector<LibraryItemPtr> &items)
{
    QStringList titles;
    for (const LibraryItemPtr &item : items)
        titles << item->title;
    return titles;
}

} // namespace

class TestLibraryTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }

    // QtTest calls this before each test function and, for data-driven ones, before each data row.
    // Tests rely on starting with an empty library: countsAndLastIndexes() expects -1 as the last
    // index.
    void init()
    {
        QVERIFY(m_folders.renew());
        m_database = std::make_unique<Database>(dbPath());
    }

    // Closes the database before the next init() renews the folder it lies in. QtTest also calls
    // this after a test that failed, and a test that has already reset the pointer itself does no
    // harm, as a second reset does nothing.
    void cleanup() { m_database.reset(); }

    // Looks at the raw columns through a second connection, so that nothing the Database class
    // does while reading can hide how a value is stored.
    void queuedRowsAreStoredWithTheirColumns()
    {
        RowSpec hidden;
        hidden.quality = 320;
        hidden.hideThumbnails = 1;
        const int first = queueRow(*m_database, hidden);
        RowSpec shown;
        shown.snapshot = QStringLiteral("https://img.example/t.jpg");
        shown.meta = QStringLiteral("{\"a\":1}");
        shown.sourceUrl.clear(); // a picture saved straight from a search has no page
        const int second = queueRow(*m_database, shown);
        // Ids are handed out one by one as rows are queued, without a gap between two neighbouring
        // calls.
        QCOMPARE(second, first + 1);
        // The probe reads the file and knows nothing of the queue, so the rows must be stored
        // before it looks.
        m_database->flushPendingInserts();

        ProbeConnection probe(dbPath());
        // The column name has to be put into the text because a placeholder in SQL can stand only
        // for a value. The id is bound.
        const auto row = [&](int id, const char *column) {
            return probe.value(
                QStringLiteral("SELECT %1 FROM library WHERE insert_time = ?").arg(QLatin1String(column)), { id });
        };
        // A missing snapshot or meta is stored as a single blank, while a missing favicon is
        // stored as an empty text.
        QCOMPARE(row(first, "snapshot").toString(), QStringLiteral(" "));
        QCOMPARE(row(first, "meta").toString(), QStringLiteral(" "));
        QCOMPARE(row(first, "favicon").toString(), QString(""));
        QCOMPARE(row(first, "quality").toInt(), 320);
        // The one quality passed at queueing fills both columns. hideThumbnails, in contrast, is
        // turned round: 1 is stored as show_snapshot 0, and 0 as 1.
        QCOMPARE(row(first, "spec_quality").toInt(), 320);
        QCOMPARE(row(first, "show_snapshot").toInt(), 0);
        QCOMPARE(row(second, "show_snapshot").toInt(), 1);
        QCOMPARE(row(second, "snapshot").toString(), shown.snapshot);
        QCOMPARE(row(second, "meta").toString(), shown.meta);
        QCOMPARE(row(second, "playlist_head").toString(), QStringLiteral("head"));
        QCOMPARE(row(second, "sourceUrl").toString(), QString(""));
        // The link is stored encrypted. The column must not begin like a link, and decrypting it
        // with the same key must give back the whole of kLink, its %1 included.
        const QString stored = row(first, "downloadUrl").toString();
        QVERIFY(!stored.startsWith(QStringLiteral("http")));
        QCOMPARE(aesDecryptFromBase64(stored, linkKeyText(), true), kLink);
    }

    // Titles that would come back changed, or break the statement, if they were pasted into SQL or
    // run through arg() instead of being bound. The test also uses each title inside relativepath
    // and as meta.
    void itemsReadBackEveryField_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QStringLiteral("Song");
        QTest::newRow("quotes") << QStringLiteral("It's a \"quoted\" 'title''");
        QTest::newRow("markers") << QStringLiteral("%1 %2 :title ?");
        // Were this text pasted between quotes, it would close the insert and set every row to
        // state 2, the state of removed rows, after which reads would find none of them.
        QTest::newRow("sql") << QStringLiteral("x'); UPDATE library SET state=2; --");
        QTest::newRow("emoji") << QStringLiteral("\U0001F3B5 Music \U0001F600");
        QTest::newRow("300 bytes") << QString(100, QChar(0x6F22)); // 100 CJK characters of 3 UTF-8 bytes
    }

    void itemsReadBackEveryField()
    {
        QFETCH(QString, title);
        // Given without a slash at the end; filePath below must show exactly one between the
        // location and the relative path.
        const int locationId = m_database->insertLocation(QStringLiteral("/media/Disk One"));
        RowSpec spec;
        spec.title = title;
        spec.locationId = locationId;
        spec.relativepath = QStringLiteral("music/") + title + QStringLiteral(".mp3");
        spec.snapshot = QStringLiteral("https://img.example/%1.jpg");
        spec.favicon = QStringLiteral("https://site.example/favicon.ico");
        spec.meta = title;
        spec.quality = 192;
        const int id = queueRow(*m_database, spec);

        // There is no flush after the queueing: a read by id has to find a row that was queued
        // just before.
        const LibraryItemPtr item = m_database->libraryItemById(id);
        QVERIFY(item);
        QCOMPARE(item->fileId, id);
        QCOMPARE(item->title, title);
        QCOMPARE(item->relativepath, spec.relativepath);
        QCOMPARE(item->filePath, QStringLiteral("/media/Disk One/") + spec.relativepath);
        QCOMPARE(item->fileSize(), 5000000000LL);
        QCOMPARE(item->totalSize(), 5000000000LL);
        QCOMPARE(item->format, QStringLiteral("mp3"));
        QCOMPARE(item->sourceUrl, spec.sourceUrl);
        // Encrypting the same link with the same key gives the same text each time. This
        // comparison needs that, and so does finding a row by its encrypted link further down.
        QCOMPARE(item->downloadUrl, aesEncryptToBase64(kLink, linkKeyText()));
        QCOMPARE(item->medialocation, 1);
        QCOMPARE(item->state, 3);
        QCOMPARE(item->locationId, locationId);
        QCOMPARE(item->duration(), QStringLiteral("03:25"));
        // For example "2001/02/03 04:05": slashes in the date and no seconds.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
                    .match(item->createtm)
                    .hasMatch());
        QCOMPARE(item->snapshot, spec.snapshot);
        QCOMPARE(item->favicon, spec.favicon);
        QCOMPARE(item->quality, 192);
        QCOMPARE(item->specQuality, 192);
        QCOMPARE(item->hasCc, 1);
        QCOMPARE(item->showSnapshot, 1);
        QCOMPARE(item->isBatch, 1);
        QCOMPARE(item->meta, title);

        // The second way in: libraryInsert() takes fewer fields, yet it draws its id from the same
        // rising sequence and likewise stores a null meta as one blank.
        const int direct = m_database->libraryInsert(title, 12, QStringLiteral("mp4"), QString(), 2, locationId,
                                                     QStringLiteral("video/v.mp4"), QStringLiteral("01:00"), 720, kLink,
                                                     spec.sourceUrl, 3);
        QVERIFY(direct > id);
        const LibraryItemPtr inserted = m_database->libraryItemById(direct);
        QVERIFY(inserted);
        QCOMPARE(inserted->title, title);
        QCOMPARE(inserted->meta, QStringLiteral(" "));
        QCOMPARE(inserted->specQuality, 720);
        // Both rows now share the page address and the link, so each lookup has two candidates and
        // must give the one inserted first.
        QCOMPARE(m_database->libraryItemBySourceUrl(spec.sourceUrl)->fileId, id);
        QCOMPARE(m_database->libraryItemByDownloadUrl(item->downloadUrl)->fileId, id);
    }

    void libraryUpdateRewritesTheRow()
    {
        RowSpec spec;
        spec.favicon = QStringLiteral("fav-1");
        const int id = queueRow(*m_database, spec);
        // A second row that must stay as it is; an update that reached more than the given id
        // would show in its title at the end.
        const int other = queueRow(*m_database);
        // No flush: an update right after queueing must reach the row.
        m_database->libraryUpdate(id, QStringLiteral("04:00"), QStringLiteral("https://new.example/b"),
                                  QStringLiteral("It's \U0001F3B5 %1 \u00e9\u0301 \u20ac_done!"), 77,
                                  QStringLiteral("snap"), QString(), 128, 0, 0, 18, QStringLiteral("m'eta"));
        // In the title, the note and the euro sign are dropped, while the percent sign, the
        // underscore, the apostrophe and the letter with its combining accent stay. Taking out the
        // note leaves a blank on either side of it, and these become one.
        const LibraryItemPtr item = m_database->libraryItemById(id);
        QVERIFY(item);
        // The symbols go without leaving a double blank.
        QCOMPARE(item->title, QStringLiteral("It's %1 \u00e9\u0301 _done!"));
        QCOMPARE(item->duration(), QStringLiteral("04:00"));
        QCOMPARE(item->downloadUrl, aesEncryptToBase64(QStringLiteral("https://new.example/b"), linkKeyText()));
        QCOMPARE(item->fileSize(), 77);
        QCOMPARE(item->snapshot, QStringLiteral("snap"));
        // The update passed a null favicon, which keeps the stored one instead of clearing it. The
        // zeros passed for the flags and the second quality, in contrast, are written.
        QCOMPARE(item->favicon, QStringLiteral("fav-1"));
        QCOMPARE(item->quality, 128);
        QCOMPARE(item->specQuality, 0);
        QCOMPARE(item->hasCc, 0);
        QCOMPARE(item->showSnapshot, 0);
        QCOMPARE(item->medialocation, 18);
        QCOMPARE(item->meta, QStringLiteral("m'eta"));
        // The page address and the relative path are no arguments of libraryUpdate(), so they must
        // come through it unchanged.
        QCOMPARE(item->sourceUrl, spec.sourceUrl);
        QCOMPARE(item->relativepath, spec.relativepath);
        QCOMPARE(m_database->libraryItemById(other)->title, spec.title);
    }

    void updatesByFileId()
    {
        const int id = queueRow(*m_database);
        // Another size beyond 32 bits, this time on the update path.
        m_database->updateLibraryFilesize(id, 123456789012LL);
        QCOMPARE(m_database->libraryItemById(id)->fileSize(), 123456789012LL);

        {
            // Sets the creation time to a known moment in the past, so that the check after
            // updateLibraryFile() can tell that this call renews it. Without this the old and the
            // new time could fall in the same minute and look alike. The block closes the probe
            // before the database is used again.
            ProbeConnection probe(dbPath());
            QVERIFY(probe.exec(QStringLiteral("UPDATE library SET createtm = '2001-02-03 04:05:06'")));
        }
        QCOMPARE(m_database->libraryItemById(id)->createtm, QStringLiteral("2001/02/03 04:05"));
        m_database->updateLibraryFile(id, 42, 2, QStringLiteral("video/it's.mp4"), QStringLiteral("09:09"));
        LibraryItemPtr item = m_database->libraryItemById(id);
        QCOMPARE(item->fileSize(), 42);
        QCOMPARE(item->medialocation, 2);
        QCOMPARE(item->relativepath, QStringLiteral("video/it's.mp4"));
        QCOMPARE(item->duration(), QStringLiteral("09:09"));
        QVERIFY(item->createtm != QStringLiteral("2001/02/03 04:05"));

        // This location already ends in a slash, and the path must not get a second one.
        const int location = m_database->insertLocation(QStringLiteral("/data/other/"));
        m_database->updateLibraryLocation(id, location);
        QCOMPARE(m_database->libraryItemById(id)->filePath, QStringLiteral("/data/other/video/it's.mp4"));

        // Takes the plain link and encrypts it on the way in, and moves medialocation back from 2
        // to 1.
        m_database->updateLibraryMedia(id, QStringLiteral("10:00"), QStringLiteral("https://m.example/c"), 1);
        item = m_database->libraryItemById(id);
        QCOMPARE(item->duration(), QStringLiteral("10:00"));
        QCOMPARE(item->medialocation, 1);
        QCOMPARE(aesDecryptFromBase64(item->downloadUrl, linkKeyText(), true), QStringLiteral("https://m.example/c"));

        m_database->setLibraryState(id, 1);
        QCOMPARE(m_database->libraryItemById(id)->state, 1);
    }

    // Removal sets state 2 and leaves the row in the table. Row 0 goes by a single id, rows 1 and
    // 3 go together, and row 5 goes through removeLibraryByKind(), being the one of kind 17. Rows
    // 2 and 4 keep state 3.
    void removedRowsStayButVanishFromReads()
    {
        QVector<int> ids;
        for (int i = 0; i < 6; ++i) {
            RowSpec spec;
            spec.title = QStringLiteral("row %1").arg(i);
            spec.kind = i == 5 ? 17 : 1;
            ids << queueRow(*m_database, spec);
        }
        m_database->removeLibraryItem(ids[0]);
        m_database->removeLibraryItems({ ids[1], ids[3] });
        m_database->removeLibraryByKind();
        QCOMPARE(
            titlesOf(m_database->libraryItemsBySql(Database::libraryItemQuery() + QStringLiteral(" ORDER BY fileId"))),
            QStringList({ "row 2", "row 4" }));
        QVERIFY(!m_database->libraryItemById(ids[0]));
        // The paths are looked up by id whatever the state, so the removed row 0 still yields one.
        QCOMPARE(m_database->filePathsOfIds({ ids[0], ids[2] }).size(), 2);

        ProbeConnection probe(dbPath());
        QCOMPARE(probe.column(QStringLiteral("SELECT state FROM library ORDER BY fileId")),
                 QVariantList({ 2, 2, 3, 2, 3, 2 }));
    }

    // The expected titles stand in result order, oldest creation time first. The kind is a filter:
    // 0 lets every row through, 7 leaves out only the downloading one, and 1, 2 and 4 give just
    // their own kind.
    void search_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("titles");
        // Percent, underscore and backslash must be matched as plain characters. As a LIKE
        // wildcard, "%" would find all nine rows and "_" would find "snakeXcase" too, which is in
        // the data to show that difference.
        QTest::newRow("percent") << "%" << 0 << QStringList { "100% pure" };
        QTest::newRow("underscore") << "_" << 0 << QStringList { "snake_case" };
        QTest::newRow("backslash") << "\\" << 0 << QStringList { "back\\slash" };
        QTest::newRow("quote") << "it's" << 0 << QStringList { "it's here" };
        QTest::newRow("case") << "PURE" << 8 << QStringList { "100% pure" };
        QTest::newRow("all kinds") << "" << 0 << QStringList { "100% pure",  "100 percent", "snake_case",
                                                               "snakeXcase", "back\\slash", "it's here",
                                                               "video",      "sub",         "downloading" };
        QTest::newRow("kind 7") << "" << 7 << QStringList { "100% pure",   "100 percent", "snake_case", "snakeXcase",
                                                            "back\\slash", "it's here",   "video",      "sub" };
        QTest::newRow("music") << "" << 1 << QStringList { "100% pure",  "100 percent", "snake_case",
                                                           "snakeXcase", "back\\slash", "it's here" };
        QTest::newRow("video") << "" << 2 << QStringList { "video" };
        // Several titles contain an "e", but the only row of kind 4 is "sub", so nothing is left:
        // the keyword and the kind must both match.
        QTest::newRow("subtitle") << "e" << 4 << QStringList();
    }

    void search()
    {
        QFETCH(QString, keyword);
        QFETCH(int, kind);
        QFETCH(QStringList, titles);
        // Listed in the reverse of the expected order, so results that merely followed the insert
        // order would fail.
        const QList<QPair<QString, int>> rows = {
            { "downloading", 17 }, { "sub", 4 },        { "video", 2 },       { "it's here", 1 }, { "back\\slash", 1 },
            { "snakeXcase", 1 },   { "snake_case", 1 }, { "100 percent", 1 }, { "100% pure", 1 },
        };
        // Turns the expected titles into expected ids, which works because each title occurs once.
        QHash<QString, int> ids;
        for (const auto &row : rows) {
            RowSpec spec;
            spec.title = row.first;
            spec.kind = row.second;
            ids.insert(row.first, queueRow(*m_database, spec));
        }
        // The UPDATE below goes through another connection and reaches only stored rows, so all
        // nine must be in the file first.
        m_database->flushPendingInserts();
        {
            // Creation times run opposite to the insert order, so the oldest-first order is visible.
            ProbeConnection probe(dbPath());
            // Each row is dated as many days before 2020-01-01 as its fileId: fileId 1 gets
            // 2019-12-31 and fileId 9 gets 2019-12-23. The row inserted last, "100% pure", thus
            // becomes the oldest and comes first.
            QVERIFY(probe.exec(
                QStringLiteral("UPDATE library SET createtm = datetime('2020-01-01', '-' || fileId || ' days')")));
        }
        QCOMPARE(titlesOf(m_database->searchLibraryItems(keyword, kind)), titles);
        QVector<int> expectedIds;
        for (const QString &title : titles)
            expectedIds << ids.value(title);
        // The search for ids must agree with the search for items in both selection and order.
        QCOMPARE(m_database->searchLibraryIds(keyword, kind), expectedIds);
    }

    void mediaSearchTakesMusicAndVideo()
    {
        for (const auto &row : QList<QPair<QString, int>> { { "a song", 1 }, { "a clip", 2 }, { "a sub", 4 } }) {
            RowSpec spec;
            spec.title = row.first;
            spec.kind = row.second;
            queueRow(*m_database, spec);
        }
        // The keyword matches all three titles, so the subtitle is left out by its kind alone.
        QCOMPARE(m_database->searchMediaIds(QStringLiteral("a ")).size(), 2);
    }

    // Both rows name the same location, but only the finished one is placed below it. The row of
    // kind 17 is placed below the storage folder, whatever its location says.
    void filePathsFollowTheLocationOrTheDownloadingFolder()
    {
        const int bare = m_database->insertLocation(QStringLiteral("/srv/no-slash"));
        RowSpec finished;
        finished.locationId = bare;
        RowSpec downloading = finished;
        downloading.kind = 17;
        downloading.relativepath = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/{x}.mp3");
        const int a = queueRow(*m_database, finished);
        const int b = queueRow(*m_database, downloading);
        QCOMPARE(m_database->libraryItemById(a)->filePath, QStringLiteral("/srv/no-slash/music/a.mp3"));
        QCOMPARE(m_database->libraryItemById(b)->filePath, StoragePath::storageFolder() + downloading.relativepath);
        QCOMPARE(m_database->filePathsOfIds({ a }), QStringList({ QStringLiteral("/srv/no-slashmusic/a.mp3") }));
    }

    void countsAndLastIndexes()
    {
        // An empty table gives -1 for the last index but 0 for the last insert time.
        QCOMPARE(m_database->getLibraryLastIndex(), -1);
        QCOMPARE(m_database->lastInsertTime(), 0);
        queueRow(*m_database);
        const int last = queueRow(*m_database);
        // Neither row was flushed, so these calls have to take account of rows that were only
        // queued.
        QCOMPARE(m_database->getLibraryLastIndex(), 2);
        QCOMPARE(m_database->lastInsertTime(), last);
        QCOMPARE(m_database->librarysCount(
                     QStringLiteral("SELECT count(*) AS count FROM library WHERE medialocation = ?"), { 1 }),
                 2);
    }

    // Rows taken by the writer are stored; rows still queued when a batch stops are dropped, ids not reused.
    void clearDropsOnlyRowsStillQueued()
    {
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. Until the
        // COMMIT the writer can take rows out of the queue but cannot store them, which gives the
        // test a steady state to look at.
        ProbeConnection blocker(dbPath());
        QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const int taken = queueRow(*m_database);
        QTRY_COMPARE(m_database->pendingInsertCount(), 0); // the writer holds it, waiting for the lock
        const int dropped = queueRow(*m_database);
        queueRow(*m_database);
        QCOMPARE(m_database->pendingInsertCount(), 2);
        // Drops the two rows still in the queue. The first row has left it and is in the writer's
        // hands, so it must survive and be stored once the lock is gone.
        m_database->clearPendingInserts();
        QVERIFY(blocker.exec(QStringLiteral("COMMIT")));
        m_database->flushPendingInserts();
        QVERIFY(m_database->libraryItemById(taken));
        QVERIFY(!m_database->libraryItemById(dropped));
        // The two dropped rows had the ids dropped and dropped + 1, so the next id must lie beyond
        // both. A reused id could be taken for a row that was given up.
        QVERIFY(queueRow(*m_database) > dropped + 1);
    }

    // Row changes wait in the writer's queue behind the row they change: the caller does not wait while the file
    // is locked, and once the lock goes the changes land on the stored row, not before it.
    void queuedUpdateLandsAfterItsRow()
    {
        // Holds the write lock while a row and three changes to it are queued, so none of them can
        // reach the file before the COMMIT.
        ProbeConnection blocker(dbPath());
        QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const int id = queueRow(*m_database, titled(QStringLiteral("parsing")));
        QElapsedTimer clock;
        clock.start();
        m_database->libraryUpdate(id, QStringLiteral("04:00"), QStringLiteral("https://new.example/b"),
                                  QStringLiteral("parsed"), 77, QStringLiteral("snap"), QString(), 128, 0, 1, 1,
                                  QStringLiteral("meta"));
        m_database->setLibraryState(id, 7);
        m_database->updateLibraryTitleAndQuality(id, QStringLiteral("renamed"), 0);
        // A call that waited for the file would sit there until its time limit, as this same
        // thread releases the lock only further down. Five seconds leaves room for a slow machine.
        QVERIFY2(clock.elapsed() < 5000, "a row change waited for the locked file");
        const QString title = QStringLiteral("SELECT title FROM library WHERE insert_time = ?");
        QVERIFY(!blocker.value(title, { id }).isValid()); // nothing written yet: the writer holds both
        QVERIFY(blocker.exec(QStringLiteral("COMMIT")));

        ProbeConnection probe(dbPath());
        // The changes land in the order they were made.
        QTRY_COMPARE(probe.value(title, { id }).toString(), QStringLiteral("renamed"));
        const auto stored = [&](const char *column) {
            return probe
                .value(QStringLiteral("SELECT %1 FROM library WHERE insert_time = ?").arg(QLatin1String(column)),
                       { id })
                .toInt();
        };
        QCOMPARE(stored("filesize"), 77);
        QCOMPARE(stored("state"), 7);
        // The last change passed 0 as quality, which leaves the 128 from libraryUpdate() in place
        // while the title is replaced.
        QCOMPARE(stored("quality"), 128);
        // A read through the database sees a change still queued.
        const int next = queueRow(*m_database);
        m_database->libraryUpdate(next, QString(), QString(), QStringLiteral("read back"), 1, QString(), QString(), 0,
                                  0, 1, 1, QString());
        QCOMPARE(m_database->libraryItemById(next)->title, QStringLiteral("read back"));
    }

    // Before a download starts only its own row must be stored: a stored row returns at once while the writer
    // waits for the locked file with other rows; a row the writer holds is waited for.
    void storeQueuedRowWaitsOnlyForItsRow()
    {
        // Stored before the lock is taken, so that the first storeQueuedRow() call below has
        // nothing to wait for.
        const int stored = queueRow(*m_database);
        m_database->flushPendingInserts();
        ProbeConnection blocker(dbPath());
        QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const int held = queueRow(*m_database);
        QTRY_COMPARE(m_database->pendingInsertCount(), 0); // the writer took it and waits for the lock
        QElapsedTimer clock;
        clock.start();
        // The lock goes only after this call returns, on this same thread, so a call that waited
        // for the writer as a whole could end only by running out of time.
        m_database->storeQueuedRow(stored);
        QVERIFY2(clock.elapsed() < 5000, "a stored row waited for the writer");
        QVERIFY(blocker.exec(QStringLiteral("COMMIT")));
        // This one has to wait until the writer has stored the row. The probe looks right
        // afterwards and does not try again, so returning early would show as a count of 0.
        m_database->storeQueuedRow(held);
        ProbeConnection probe(dbPath());
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE insert_time = ?"), { held }).toInt(),
                 1);
    }

    void rowsReachTheTableInQueueOrder()
    {
        for (int i = 0; i < 30; ++i)
            queueRow(*m_database);
        m_database->flushPendingInserts();
        ProbeConnection probe(dbPath());
        // fileId gives the order in which the rows entered the table and insert_time the order in
        // which they were queued; the two must agree, with no number left out.
        const QVariantList ids = probe.column(QStringLiteral("SELECT insert_time FROM library ORDER BY fileId"));
        QCOMPARE(ids.size(), 30);
        for (int i = 1; i < ids.size(); ++i)
            QCOMPARE(ids[i].toInt(), ids[i - 1].toInt() + 1);
    }

    // On a full disk the queued rows wait in memory: the user is told once, the retries back off with a few log
    // lines, and the rows are stored once space returns.
    void fullDiskKeepsQueuedRowsUntilSpaceReturns()
    {
        // Gets everything pending into the file before the limit is set, so that only the bulky
        // rows run into it.
        m_database->flushPendingInserts();
        std::atomic_int notices { 0 };
        // The handler may be called from the writer's thread, hence the atomic counter.
        m_database->setStoreFailureHandler([&notices] { ++notices; });
        // The limit is measured from the largest file already there. The 8 KiB on top are far less
        // than one bulky title, so none of the six rows can be stored.
        FileSizeLimit disk(FileSizeLimit::largestFileIn(m_folders.path()) + 8 * 1024);
        const LogCount log;
        for (int i = 0; i < 6; ++i)
            queueRow(*m_database, bulky(i));
        // The count falls when the writer takes rows, as clearDropsOnlyRowsStillQueued() shows, so
        // finding six again means that a batch which failed was put back in the queue.
        TRY_COMPARE_AND_HOLD(m_database->pendingInsertCount(), 6, 4000);
        // What a quit now would lose, told without waiting for the writer.
        QCOMPARE(m_database->unstoredDownloadCount(), 6);
        // Several attempts have failed by now, but the handler was called for the first only. The
        // same check at the end shows that the recovery does not call it again.
        QCOMPARE(notices.load(), 1);
        QVERIFY2(log.lines() <= 4, qPrintable(QString::number(log.lines())));

        disk.lift();
        // The long limit is needed because the retries have backed off, so the next one may come
        // only some time after space has returned.
        QTRY_COMPARE_WITH_TIMEOUT(m_database->pendingInsertCount(), 0, 15000);
        QCOMPARE(m_database->unstoredDownloadCount(), 0);
        m_database->flushPendingInserts(); // the writer took the rows; this waits for its transaction to end
        ProbeConnection probe(dbPath());
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE title LIKE 'full %'")).toInt(), 6);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
        QCOMPARE(notices.load(), 1);
        // The handler refers to the local counter, so it has to be taken out before that counter
        // goes out of scope.
        m_database->setStoreFailureHandler({});
    }

    void troubledFileCostsTheCallerNoWait_data()
    {
        QTest::addColumn<bool>("held"); // else the disk is full
        QTest::newRow("another program holds the file") << true;
        QTest::newRow("the disk is full") << false;
    }

    // While another program holds the file or the disk is full, what a caller asks costs it no wait: a setting holds
    // for reads at once, rows and changes stay queued, a read gets what the file has. Once the file can be written
    // again the writer stores all of it by itself, with no later write to carry it.
    void troubledFileCostsTheCallerNoWait()
    {
        QFETCH(bool, held);
        const int stored = queueRow(*m_database, titled(QStringLiteral("stored")));
        const int removed = queueRow(*m_database, titled(QStringLiteral("removed")));
        const QVector<int> removedTogether { queueRow(*m_database, titled(QStringLiteral("removed together"))),
                                             queueRow(*m_database, titled(QStringLiteral("removed together"))) };
        // The player's queue before: the removed file in category 1, a category 3 to clear.
        const QString path = QStringLiteral("/music/a.mp3");
        QVERIFY(m_database->insertPlaylistRow(removed, 1, path, QStringLiteral("removed"), QString()) > 0);
        QVERIFY(m_database->insertPlaylistRow(stored, 3, path, QStringLiteral("stored"), QString()) > 0);
        m_database->rememberLoginEmail(QStringLiteral("old@mail.example"));
        // Fetched while the file is still free: the "play all" call below needs a complete item to
        // build its playlist row from.
        const LibraryItemPtr storedItem = m_database->libraryItemById(stored);
        QVERIFY(storedItem);
        // Everything set up so far must be in the file before the trouble starts, or it would mix
        // with what the calls below leave in the queue.
        m_database->flushPendingInserts();
        std::unique_ptr<DatabaseHolder> holder;
        std::unique_ptr<FileSizeLimit> disk;
        if (held) {
            holder = std::make_unique<DatabaseHolder>(dbPath());
            QVERIFY(holder->isHolding());
        } else {
            disk = std::make_unique<FileSizeLimit>(1024); // not even a journal fits
        }
        const QString skip = QStringLiteral("skip_downloaded_new");
        // queued and song are filled in by calls in the list and used by later ones, so the order
        // of the list matters: "stored before its download" needs the id from "queued row", and
        // "song seen" the one from "add to the player's queue".
        int queued = 0;
        int song = 0;
        // Each call is timed by itself, and its label names the slow one in the failure message.
        // The list mixes writes with reads that must already see them, such as the setting read
        // back right after it was set.
        const QVector<std::pair<const char *, std::function<void()>>> calls {
            { "setting", [&] { m_database->setConfigValue(skip, QStringLiteral("noSkip")); } },
            { "setting read", [&] { QCOMPARE(m_database->configValue(skip), QStringLiteral("noSkip")); } },
            { "setting present", [&] { QVERIFY(m_database->hasConfigKey(skip)); } },
            { "queued row", [&] { queued = queueRow(*m_database, titled(QStringLiteral("queued"))); } },
            { "row change", [&] { m_database->setLibraryState(stored, 1); } },
            { "stored before its download", [&] { m_database->storeQueuedRow(queued); } },
            { "read", [&] { QVERIFY(m_database->libraryItemById(stored)); } },
            { "flush", [&] { m_database->flushPendingInserts(); } },
            { "second setting", [&] { m_database->setConfigValue(skip, QStringLiteral("noSkip")); } },
            { "remove a library row", [&] { m_database->removeLibraryItem(removed); } },
            { "remove library rows", [&] { m_database->removeLibraryItems(removedTogether); } },
            { "take a file out of the player's queue", [&] { QVERIFY(m_database->removePlaylistFile(removed)); } },
            { "clear a player's queue", [&] { QVERIFY(m_database->clearPlaylistCategory(3)); } },
            { "add to the player's queue",
              [&] { song = m_database->insertPlaylistRow(stored, 1, path, QStringLiteral("stored"), QString()); } },
            { "play all", [&] { QVERIFY(m_database->replacePlaylistRows(2, { storedItem })); } },
            { "song seen", [&] { QVERIFY(m_database->markPlaylistFileSeen(song)); } },
            { "player's queue read", [&] { m_database->playlistRows(1); } },
            { "remember a log-in e-mail", [&] { m_database->rememberLoginEmail(QStringLiteral("new@mail.example")); } },
            { "forget a log-in e-mail", [&] { m_database->removeLoginEmail(QStringLiteral("old@mail.example")); } },
            { "log-in e-mails read", [&] { m_database->loginEmails(); } },
            { "mark a filing", [&] { m_database->markFiling(stored, QStringLiteral("music/stored.mp3")); } },
        };
        for (const auto &call : calls) {
            QElapsedTimer took;
            took.start();
            call.second();
            // A frame pair, with room for a loaded machine; the file is waited for up to 10 s otherwise.
            QVERIFY2(took.elapsed() < 500, qPrintable(QStringLiteral("%1: %2 ms").arg(call.first).arg(took.elapsed())));
        }
        // A busy file counts as held once the writer's retries met it for a while.
        QTRY_COMPARE_WITH_TIMEOUT(m_database->storeTrouble(),
                                  held ? Database::StoreTrouble::FileHeld : Database::StoreTrouble::Failing, 10000);
        // Counts only the one new library row. The settings, the row changes, the playlist rows
        // and the e-mails are also waiting, but they are no downloads.
        QCOMPARE(m_database->unstoredDownloadCount(), 1);

        // Only one of the two was created; resetting the other, which is null, does nothing.
        holder.reset();
        disk.reset();
        ProbeConnection probe(dbPath());
        const QString setting = QStringLiteral("SELECT value FROM config WHERE param = ?");
        QTRY_COMPARE_WITH_TIMEOUT(probe.value(setting, { skip }).toString(), QStringLiteral("noSkip"), 20000);
        // Once no trouble is reported any more, the queue has been worked off, so the checks that
        // follow compare at once instead of trying repeatedly.
        QTRY_COMPARE_WITH_TIMEOUT(m_database->storeTrouble(), Database::StoreTrouble::None, 5000);
        QCOMPARE(probe.value(QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { queued }).toString(),
                 QStringLiteral("queued"));
        QCOMPARE(probe.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), { stored }).toInt(), 1);
        // The same setting was written twice while the file was in trouble, and must still end up
        // as a single row.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM config WHERE param = ?"), { skip }).toInt(), 1);
        QCOMPARE(m_database->configValue(skip), QStringLiteral("noSkip"));
        // The playlist row got its id while the file could not be written. The check of the queue
        // below shows that the row was later stored under that very id.
        QVERIFY(song > 0);
        const QString state = QStringLiteral("SELECT group_concat(state) FROM library WHERE insert_time IN (?, ?, ?)");
        QCOMPARE(probe.value(state, { removed, removedTogether.at(0), removedTogether.at(1) }).toString(),
                 QStringLiteral("2,2,2"));
        // Writes each playlist row as category:file:id. The inner query sorts the rows so that the
        // joined text has a fixed order.
        const QString queue = QStringLiteral("SELECT group_concat(categoryId || ':' || fileId || ':' || id) FROM "
                                             "(SELECT * FROM playlist ORDER BY categoryId, id)");
        // With stored as 5 and song as 8 this expects "1:5:8,2:5:9". In category 1 the removed
        // file is gone and the added one is there, category 2 holds the "play all" row with the
        // next id, and category 3 has been cleared.
        QCOMPARE(probe.value(queue).toString(),
                 QStringLiteral("1:%1:%2,2:%1:%3").arg(stored).arg(song).arg(song + 1));
        QCOMPARE(probe.value(QStringLiteral("SELECT group_concat(email) FROM login_emails")).toString(),
                 QStringLiteral("new@mail.example"));
        QCOMPARE(probe.value(QStringLiteral("SELECT filed_as FROM library WHERE insert_time = ?"), { stored }).toString(),
                 QStringLiteral("music/stored.mp3"));
    }

    // A start while another program holds the file costs the opening no wait (it waited 10 s for the file): what the
    // opening writes waits in the queue like the rows, and the writer stores it, with a journal's rows, once the file
    // is free.
    void openingAHeldFileCostsNoWait_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::newRow("nothing kept from the last run") << false;
        QTest::newRow("rows kept from the last run") << true;
    }

    void openingAHeldFileCostsNoWait()
    {
        QFETCH(bool, journal);
        const int kept = queueRow(*m_database, titled(QStringLiteral("kept")));
        // Closing the database stores the queued row; the UPDATE below needs it in the file.
        m_database.reset();
        {
            ProbeConnection probe(dbPath());
            // A row that lost its location, which every opening places again.
            QVERIFY(probe.exec(QStringLiteral("UPDATE library SET locationId = -1 WHERE insert_time = ?"), { kept }));
        }
        PendingLibraryRow row;
        row.title = QStringLiteral("journal");
        row.sourceUrl = QStringLiteral("https://page.example/journal");
        row.locationId = 1;
        row.medialocation = 1;
        row.state = 3;
        // Far above the ids in use, so the check after the opening can tell whether the journal's
        // rows were taken into account when the next id was chosen.
        row.insert_time = kept + 1000;
        if (journal)
            QVERIFY(PendingWriteJournal(dbPath()).save({ row }, {}));
        // Taken only after the journal is written and the file prepared, so that the opening alone
        // meets the held file.
        auto holder = std::make_unique<DatabaseHolder>(dbPath());
        QVERIFY(holder->isHolding());
        QElapsedTimer took;
        took.start();
        m_database = std::make_unique<Database>(dbPath());
        QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("opened in %1 ms").arg(took.elapsed())));
        // Even with the file held, the first new id must lie beyond all earlier ones, those in the
        // journal included. With a journal it has to exceed kept + 1000, otherwise just kept.
        QVERIFY(queueRow(*m_database, titled(QStringLiteral("new"))) > (journal ? row.insert_time : kept));

        holder.reset();
        ProbeConnection probe(dbPath());
        const QString located = QStringLiteral("SELECT locationId FROM library WHERE insert_time = ?");
        // The location goes from -1 back to 1 without any call from the test: the opening queued
        // that repair and the writer carries it out once the file is free.
        QTRY_COMPARE_WITH_TIMEOUT(probe.value(located, { kept }).toInt(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE title = 'new'")).toInt(),
                                  1, 10000);
        // Compared once, without retrying: by the time the new row is in the table, the journal's
        // row has to be there too.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE title = 'journal'")).toInt(),
                 journal ? 1 : 0);
        // The journal must be gone once its rows are stored. In the run without a journal this
        // holds as well, as no file may be left behind there either.
        QTRY_VERIFY(!QFile::exists(PendingWriteJournal(dbPath()).path()));
        QVERIFY(m_database->libraryItemById(kept));
    }

    // A quit while the disk stays full: the writer ends in time, the last attempt keeps what it could not store,
    // and a later one stores it.
    void quitWithAFailingWriterEndsInTime()
    {
        m_database->flushPendingInserts();
        FileSizeLimit disk(FileSizeLimit::largestFileIn(m_folders.path()) + 8 * 1024);
        for (int i = 0; i < 3; ++i)
            queueRow(*m_database, bulky(i));
        // Gives the writer time to take the rows and meet the full disk, so that it is asked to
        // stop in the midst of its failing attempts.
        QTest::qWait(500);
        m_database->setRunning(false);
        // A writer that slept through a long back-off, or kept trying until space returned, would
        // miss this deadline.
        QVERIFY(m_database->waitForWriter(QDeadlineTimer(3000)));
        // With the writer ended, this attempt runs without it. It fails as well, and the three
        // rows must still be in the queue afterwards.
        m_database->flushPendingInserts();
        QCOMPARE(m_database->pendingInsertCount(), 3);

        disk.lift();
        // No flush comes between the return of space and this line, so it is the closing of the
        // database that has to store the three rows.
        m_database.reset();
        ProbeConnection probe(dbPath());
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE title LIKE 'full %'")).toInt(), 3);
    }

    void concurrentWritersLoseNothing()
    {
        constexpr int kQueueThreads = 3;
        constexpr int kRowsPerThread = 400;
        constexpr int kConfigThreads = 2;
        QAtomicInt ready;
        const int total = kQueueThreads + kConfigThreads;
        std::vector<std::unique_ptr<QThread>> threads;
        // A starting line: every thread adds itself and then spins until all five have arrived, so
        // their writes overlap instead of running one after the other.
        const auto startTogether = [&] {
            ready.fetchAndAddOrdered(1);
            while (ready.loadAcquire() < total) { }
        };
        for (int t = 0; t < kQueueThreads; ++t) {
            // t is captured by value because the loop changes it before the thread reads it. The
            // rest is captured by reference and outlives the threads, which are waited for below.
            threads.emplace_back(QThread::create([&, t] {
                startTogether();
                for (int i = 0; i < kRowsPerThread; ++i) {
                    RowSpec spec;
                    spec.title = QStringLiteral("t%1 %2").arg(t).arg(i);
                    const int id = queueRow(*m_database, spec);
                    // True for i = 0, 50, 100 and so on up to 350, so 8 times per thread. The
                    // change is made right after the queueing, when its row may not be stored yet.
                    if (i % 50 == 0)
                        m_database->updateLibraryFilesize(id, i);
                }
            }));
        }
        for (int t = 0; t < kConfigThreads; ++t) {
            threads.emplace_back(QThread::create([&, t] {
                startTogether();
                // Both threads write the same 20 settings, 10 times each, so they keep meeting on
                // the same keys.
                for (int i = 0; i < 200; ++i)
                    m_database->setConfigValue(QStringLiteral("shared_%1").arg(i % 20), QString::number(t));
            }));
        }
        for (auto &thread : threads)
            thread->start();
        // Reads run meanwhile on this thread.
        while (ready.loadAcquire() < total)
            QThread::yieldCurrentThread();
        for (int i = 0; i < 20; ++i)
            m_database->libraryItemsBySql(Database::libraryItemQuery());
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        threads.clear();
        m_database->flushPendingInserts();

        ProbeConnection probe(dbPath());
        // 3 threads with 400 rows each make 1200 rows. The next check finds as many distinct ids,
        // so no id was given out twice.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library")).toInt(), kQueueThreads * kRowsPerThread);
        QCOMPARE(probe.value(QStringLiteral("SELECT count(DISTINCT insert_time) FROM library")).toInt(),
                 kQueueThreads * kRowsPerThread);
        // Looks for two rows where the one stored earlier has the higher id. Finding none shows
        // that rows enter the table in id order even when several threads queue them at once.
        QCOMPARE(probe
                     .value(QStringLiteral("SELECT count(*) FROM library a JOIN library b ON a.fileId < b.fileId "
                                           "AND a.insert_time > b.insert_time"))
                     .toInt(),
                 0);
        // The sizes written by the updates are 0 to 350, so each differs from the original size: 3
        // threads with 8 updates each make 24 rows.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library WHERE filesize != 5000000000")).toInt(),
                 kQueueThreads * (kRowsPerThread / 50));
        // One row for each of the 20 keys: writing the same setting from two threads must not add
        // a second row for it.
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM config WHERE param LIKE 'shared%'")).toInt(), 20);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
    }

    void killAfterQueueingLosesNoStartedRow()
    {
        // Leaves the file to the child, so that what is found later is the child's work alone.
        m_database.reset();
        const QString path = dbPath();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kQueueSwitch), path, "1000" });
        QVERIFY(child.waitForStarted(10000));
        QByteArray line;
        // The line may arrive in pieces, so reading goes on until the line break.
        // waitForReadyRead() gives false after 30 seconds or when the child has ended, which stops
        // the loop.
        while (!line.contains('\n') && child.waitForReadyRead(30000))
            line += child.readAllStandardOutput();
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QVERIFY2(line.startsWith("started "), line.constData());
        // Skips the eight characters of "started ", which leaves the id of the last row.
        const int last = line.mid(8).trimmed().toInt();

        ProbeConnection probe(path);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library")).toInt(), 1000);
        QCOMPARE(probe.value(QStringLiteral("SELECT max(insert_time) FROM library")).toInt(), last);
        // 1000 rows whose ids span 999 from the first to the last: with no id given twice, not one
        // is missing in between.
        QCOMPARE(probe.value(QStringLiteral("SELECT max(insert_time) - min(insert_time) FROM library")).toInt(), 999);
    }

    void rowsQueuedAsTheApplicationEndsAreStored()
    {
        // The child finds its database through its environment, so this home keeps it away from
        // the files of the user who runs the tests.
        const TestHome home;
        QProcess child;
        child.setProcessEnvironment(home.environment());
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kQueueAndEndSwitch), "3000" });
        QVERIFY(child.waitForFinished(60000));
        // A crash while the rows are being stored at the end would show here, before the count is
        // looked at.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString path = QString::fromLocal8Bit(child.readAllStandardOutput().trimmed());
        // Checked before the file is opened: a path outside the test home would mean that the
        // child had worked on some other database.
        QVERIFY2(path.startsWith(home.path()), qPrintable(path));

        ProbeConnection probe(path);
        QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM library")).toInt(), 3000);
    }

    void killDuringWritesKeepsStoredRowsAndAUsableFile()
    {
        m_database.reset();
        const QString path = dbPath();
        // All rounds use the same file, so from the second round on the child opens what a killed
        // process left behind.
        for (int round = 0; round < 3; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kQueueForeverSwitch), path });
            QVERIFY(child.waitForStarted(10000));
            QByteArray output;
            // Waits for 5, 9 and 13 lines in the three rounds, so the kill falls at a different
            // point each time. Five lines already stand for 450 rows.
            while (output.count('\n') < 5 + 4 * round && child.waitForReadyRead(30000))
                output += child.readAllStandardOutput();
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            // Collects lines the child wrote between the last read and the kill, as the last id it
            // reported is the one to check against.
            output += child.readAllStandardOutput();
            const QList<QByteArray> lines = output.trimmed().split('\n');
            QVERIFY(lines.last().startsWith("stored "));
            // Skips the seven characters of "stored ".
            const int lastStored = lines.last().mid(7).toInt();

            ProbeConnection probe(path);
            QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
            QVERIFY(
                probe.value(QStringLiteral("SELECT 1 FROM library WHERE insert_time = ?"), { lastStored }).isValid());
            // Everything up to the last reported row is there, in order, without gaps.
            const QVariantList runs
                = probe.column(QStringLiteral("SELECT count(*) FROM library a WHERE a.insert_time <= ? AND NOT EXISTS "
                                              "(SELECT 1 FROM library b WHERE b.insert_time = a.insert_time - 1)"),
                               { lastStored });
            // Counts rows that have no row with the id just below, which are the starts of gapless
            // runs: ids 1, 2, 3, 7, 8 would give two. Each child may start one run of its own, so
            // there is one after the first round and three after the last. Rows beyond the last
            // report are left out, as nothing was promised about them.
            QCOMPARE(runs.value(0).toInt(), round + 1);
        }
        // After three kills the file must open in the normal way and still carry the current
        // schema version.
        Database reopened(path);
        QCOMPARE(reopened.dbVersion(), DatabaseSchema::kCurrentVersion);
        // A loose lower bound of 100 rows per round; the lines waited for stand for more.
        QVERIFY(reopened.libraryItemsBySql(Database::libraryItemQuery()).size() >= 3 * 100);
    }

private:
    QString dbPath() const { return m_folders.filePath(QStringLiteral(".hive.db")); }

    TestFolders m_folders { QStringLiteral("lib") };
    // Declared after m_folders, so it is destroyed first and the file is closed before the folders
    // go. A pointer, because several tests close the database and open it again midway.
    std::unique_ptr<Database> m_database;
};

int main(int argc, char **argv)
{
    // Created before any mode is chosen: the tests need it for applicationFilePath(), and the
    // child modes run with an application object as the program does.
    QCoreApplication app(argc, argv);
    // argc counts the program name too, so more than 3 means that switch, path and count are all
    // there. A command line that fits none of the three modes goes on to the tests.
    if (argc > 3 && qstrcmp(argv[1], kQueueSwitch) == 0)
        return runQueueAndWait(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc > 2 && qstrcmp(argv[1], kQueueForeverSwitch) == 0)
        return runQueueForever(QString::fromLocal8Bit(argv[2]));
    // Takes a count but no path, since this mode uses the process-wide database, whose place
    // follows from the environment.
    if (argc > 2 && qstrcmp(argv[1], kQueueAndEndSwitch) == 0)
        return runQueueAndEnd(QByteArray(argv[2]).toInt());
    TestLibraryTable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_librarytable.moc"
