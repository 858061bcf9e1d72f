// The play queue: what each operation writes and the signals it emits, in order, also when a write fails.

#include "data/database.h"
#include "data/playlist.h"

#include "databaseholder.h"
#include "libraryfixture.h"
#include "patience.h"
#include "testfolders.h"

#include <QtTest>

#include <memory>

namespace {

// The id is given explicitly when the row is inserted, so the library rows can name their location
// without looking it up.
constexpr int kMusicLocation = 2;
const QString kMusicFolder = QStringLiteral("/home/user/Music/Tunebrook"); // stored without its final "/"

// Every signal of the queue as one line, in the order emitted.
class SignalLog final
{
public:
    // The playlist is the context object, so the lambdas run in its thread and the connections
    // last until it is destroyed. A signal emitted in that thread is logged before the emit
    // returns; one from another thread is logged when the event loop delivers it.
    explicit SignalLog(Playlist &playlist)
    {
        // The bool is written as a number: "show 1" opens the player, "show 0" hides it.
        QObject::connect(&playlist, &Playlist::sShowPlayer, &playlist,
                         [this](bool show) { add(QStringLiteral("show %1").arg(show)); });
        QObject::connect(&playlist, &Playlist::sAddMusic, &playlist, [this](int fileId, int playlistId) {
            add(QStringLiteral("add %1 %2").arg(fileId).arg(playlistId));
        });
        QObject::connect(&playlist, &Playlist::sAlreadyInPlaylist, &playlist,
                         [this](int fileId) { add(QStringLiteral("already %1").arg(fileId)); });
        QObject::connect(&playlist, &Playlist::sRemoveMusic, &playlist,
                         [this](int fileId) { add(QStringLiteral("remove %1").arg(fileId)); });
        QObject::connect(&playlist, &Playlist::sClearMusics, &playlist,
                         [this](int categoryId) { add(QStringLiteral("clear %1").arg(categoryId)); });
        QObject::connect(&playlist, &Playlist::sRefreshMusics, &playlist,
                         [this](int categoryId) { add(QStringLiteral("refresh %1").arg(categoryId)); });
        QObject::connect(&playlist, &Playlist::sCurrentMediaChanged, &playlist,
                         [this](int fileId, const QString &title, const QString &path) {
                             // Title and path go in with one arg() call, so a title that itself
                             // contains "%3" is not taken for the place of the path.
                             add(QStringLiteral("play %1 %2 %3").arg(fileId).arg(title, path));
                         });
        QObject::connect(&playlist, &Playlist::sCurrentMediaStateChanged, &playlist,
                         [this](int fileId, Playlist::PlaylistState state) {
                             // The state is written as its enum number; StoppedState, for example,
                             // appears as 0.
                             add(QStringLiteral("current state %1 %2").arg(fileId).arg(state));
                         });
        QObject::connect(&playlist, &Playlist::sMediaStateChanged, &playlist,
                         [this](int fileId, Playlist::PlaylistState state) {
                             add(QStringLiteral("media state %1 %2").arg(fileId).arg(state));
                         });
    }

    // Hands over the lines and leaves the log empty, so each check sees just the signals since the
    // last take().
    QStringList take() { return std::exchange(m_lines, {}); }
    int count() const { return m_lines.size(); }

private:
    void add(const QString &line) { m_lines << line; }

    QStringList m_lines;
};

// A library row in the music location. In these tests state 1 is an ordinary file, 2 a removed one
// and 3 one not yet seen. Fields not set here keep the fixture's defaults.
LibraryFixtureRow musicRow(int fileId, const QString &title, int state = 1)
{
    LibraryFixtureRow row;
    row.fileId = fileId;
    row.title = title;
    row.state = state;
    row.locationId = kMusicLocation;
    // Built from the title in the same way as in pathOf(); the two have to change together.
    row.relativepath = QStringLiteral("music/%1.mp3").arg(title);
    return row;
}

// The full path the program should work out: "ten" gives
// "/home/user/Music/Tunebrook/music/ten.mp3". The "/" after the folder is added here because the
// stored location lacks it.
QString pathOf(const QString &title)
{
    return kMusicFolder + QStringLiteral("/music/%1.mp3").arg(title);
}

} // namespace

// Each test, and each row of a data-driven one, gets its own folder, database, queue and log.
// Playlist row ids therefore start at 1 every time, and the expected signal lines rely on that.
class TestPlaylist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }

    void init()
    {
        // The folder is renewed before the database opens, since the path of the file comes from
        // it.
        QVERIFY(m_folders.renew());
        m_database = std::make_unique<Database>(dbPath());
        QCOMPARE(m_database->sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(id, path) VALUES(?, ?)"),
                                                   { kMusicLocation, kMusicFolder }),
                 kMusicLocation);
        // Files 10 and 11 can be played and 12 counts as removed. No row has id 99, which serves
        // as the unknown file.
        QVERIFY(insertLibraryRows(dbPath(),
                                  { musicRow(10, QStringLiteral("ten")), musicRow(11, QStringLiteral("eleven")),
                                    musicRow(12, QStringLiteral("gone"), 2) }));
        m_playlist = std::make_unique<Playlist>(m_database.get());
        m_log = std::make_unique<SignalLog>(*m_playlist);
    }

    // Taken down in reverse order of creation: the playlist works on a plain pointer to the
    // database, so it has to go first.
    void cleanup()
    {
        m_log.reset();
        m_playlist.reset();
        m_database.reset();
    }

    void playFile_data()
    {
        QTest::addColumn<int>("fileId");
        QTest::addColumn<bool>("queuedBefore");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QStringList>("signalLines");
        // The last number in "add 10 1" is the id of the new playlist row, not the category.
        QTest::newRow("new to the queue") << 10 << false << true
                                          << QStringList { QStringLiteral("show 1"), QStringLiteral("add 10 1"),
                                                           QStringLiteral("play 10 ten ") + pathOf("ten") };
        QTest::newRow("already queued: no notice, no second row")
            << 10 << true << true
            << QStringList { QStringLiteral("show 1"), QStringLiteral("play 10 ten ") + pathOf("ten") };
        // File 12 still has its library row and 99 has none; both are refused without showing the
        // player.
        QTest::newRow("removed file") << 12 << false << false << QStringList();
        QTest::newRow("unknown file") << 99 << false << false << QStringList();
    }

    void playFile()
    {
        QFETCH(int, fileId);
        QFETCH(bool, queuedBefore);
        QFETCH(bool, played);
        QFETCH(QStringList, signalLines);
        // Queues the file beforehand and drops the signals of that step, so the comparison below
        // covers playFile() alone.
        if (queuedBefore) {
            QVERIFY(m_playlist->addFile(fileId, 1));
            m_log->take();
        }
        QCOMPARE(m_playlist->playFile(fileId, 1), played);
        QCOMPARE(m_log->take(), signalLines);
        // One row when played, also if the file was queued before; none after a refusal.
        QCOMPARE(m_database->playlistIdsOfFile(fileId).size(), played ? 1 : 0);
    }

    void addFile()
    {
        QVERIFY(m_playlist->addFile(11, 1));
        QCOMPARE(m_log->take(), (QStringList { QStringLiteral("show 1"), QStringLiteral("add 11 1") }));
        // A file may stand once in each category. The second attempt returns false, yet it still
        // shows the player and names the file.
        QVERIFY(!m_playlist->addFile(11, 1));
        QCOMPARE(m_log->take(), (QStringList { QStringLiteral("show 1"), QStringLiteral("already 11") }));
        QVERIFY(m_playlist->addFile(11, 2)); // another category is another queue
        // The 2 here is the row id, which happens to equal the category: the refused duplicate
        // used up no id.
        QCOMPARE(m_log->take(), (QStringList { QStringLiteral("show 1"), QStringLiteral("add 11 2") }));
        QVERIFY(!m_playlist->addFile(12, 1));
        QVERIFY(!m_playlist->addFile(99, 1));
        QCOMPARE(m_log->take(), QStringList());
    }

    // Queue writes are queued like the library's row changes: one the file refuses leaves the stored queue as it was,
    // and holds up none of the writes after it. The player, told of the change as it was queued, is told to read
    // each refused queue again, and then finds it as it was.
    void refusedWritesLeaveTheQueueAsItWas()
    {
        // Queued before the trigger exists, so this row is accepted; it is the one that must
        // survive all refusals.
        QVERIFY(m_playlist->addFile(10, 1));
        QCOMPARE(m_database->playlistIdsOfFile(10), QVector<int> { 1 });
        // RAISE(ABORT) makes each insert into playlist fail and undoes that statement. Deletes are
        // not affected, so playAll(3) gets a refusal only for the rows it adds.
        QVERIFY(m_database->exec(QStringLiteral(
            "CREATE TRIGGER refuse_rows BEFORE INSERT ON playlist BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        m_log->take();

        // Three kinds of write, each to a category of its own, so the refreshes that follow can be
        // told apart. The return values are not checked, because the refusal comes later than the
        // call.
        m_playlist->addFile(11, 1);
        m_playlist->playFile(11, 2);
        m_playlist->playAll(3);
        // Also empties the log: playAll() sends a refresh of its own, which must not be counted
        // among the three from the refusals.
        QVERIFY(!m_log->take().isEmpty()); // announced as queued
        QCOMPARE(m_database->playlistIdsOfFile(10), QVector<int> { 1 });
        QStringList told;
        // The macro evaluates this expression repeatedly. Each time, newly logged lines move into
        // told, so lines from earlier rounds are kept; comparing take() directly would lose them.
        QTRY_COMPARE_WITH_TIMEOUT((told += m_log->take(), told.size()), 3, 5000);
        // Sorted because the order in which the refusals are reported is not part of the check.
        told.sort();
        QCOMPARE(told, (QStringList { QStringLiteral("refresh 1"), QStringLiteral("refresh 2"),
                                      QStringLiteral("refresh 3") }));
        QCOMPARE(m_database->playlistIdsOfFile(11), QVector<int>());
        QCOMPARE(m_playlist->categoryItems(1).size(), 1);

        // With the trigger gone the same file can be added, which shows that the refusal left
        // nothing behind. It lands after file 10.
        QVERIFY(m_database->exec(QStringLiteral("DROP TRIGGER refuse_rows")));
        QVERIFY(m_playlist->addFile(11, 1));
        const QVector<PlaylistRowPtr> rows = m_playlist->categoryItems(1);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1)->fileId, 11);
        QVERIFY(m_playlist->removeFile(10));
        QCOMPARE(m_database->playlistIdsOfFile(10), QVector<int>());
    }

    void announcementsReadWhileTheFileIsHeld_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("add") << QStringLiteral("add");
        QTest::newRow("play all") << QStringLiteral("play all");
        QTest::newRow("play all in the background") << QStringLiteral("background");
    }

    // While another program holds the file the rows a change queued are not in it yet; the receivers of its
    // announcement still find them, and the file has the same once it frees.
    void announcementsReadWhileTheFileIsHeld()
    {
        QFETCH(QString, road);
        DatabaseHolder holder(dbPath());
        QVERIFY(holder.isHolding());
        // No row has id 99, so this changes nothing; it just gives the database a write that runs
        // into the held file. Waiting for FileHeld makes sure the change under test is queued
        // after the block was noticed.
        m_database->removePlaylistRow(99);
        QTRY_COMPARE_WITH_TIMEOUT(m_database->storeTrouble(), Database::StoreTrouble::FileHeld, 10000);
        QStringList read;
        // Turns rows into text with id, title and path, so that two readings can be compared as a
        // whole.
        const auto titles = [](const QVector<PlaylistRowPtr> &rows) {
            QStringList texts;
            for (const PlaylistRowPtr &row : rows)
                texts << QStringLiteral("%1 %2 %3").arg(row->id).arg(row->title, row->path);
            return texts;
        };
        // The rows are read inside the receiver, at the very moment of the announcement, as a
        // player would do it.
        connect(m_playlist.get(), &Playlist::sAddMusic, this,
                [&](int, int playlistId) { read = titles({ m_playlist->categoryItem(playlistId) }); });
        connect(m_playlist.get(), &Playlist::sRefreshMusics, this,
                [&](int categoryId) { read = titles(m_playlist->categoryItems(categoryId)); });
        if (road == QLatin1String("add"))
            QVERIFY(m_playlist->addFile(11, 1));
        else if (road == QLatin1String("play all"))
            QVERIFY(m_playlist->playAll(1));
        else
            m_playlist->playAllInBackground(1);
        // The background road returns before its work is done, so the reading is waited for on all
        // three roads.
        QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty(), 10000);
        // File 11 is part of the result on each road, whereas "play all" brings in file 10 too.
        QVERIFY2(read.join(QString()).contains(QStringLiteral("eleven")), qPrintable(read.join(QLatin1Char('|'))));

        holder.release();
        // Ids are compared as well, so the id a receiver saw while the file was held must be the
        // one finally stored.
        QTRY_COMPARE_WITH_TIMEOUT(titles(m_database->playlistRows(1)), read, 10000);
    }

    void playAllReplacesTheCategoryNewestFirst_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("at once") << false;
        QTest::newRow("in the background") << true;
    }

    // Queues the music by falling file id: 14, 11, 10. The video 13 and the removed 12 are left
    // out, while 14 is taken although its state is 3. Both ways of calling must give the same
    // signals and rows.
    void playAllReplacesTheCategoryNewestFirst()
    {
        QFETCH(bool, background);
        LibraryFixtureRow video = musicRow(13, QStringLiteral("clip"));
        video.kind = 2;
        QVERIFY(insertLibraryRows(dbPath(), { video, musicRow(14, QStringLiteral("fourteen"), 3) }));
        // File 10 is put in two categories: its row in category 1 gets replaced, the one in
        // category 2 must stay.
        QVERIFY(m_playlist->addFile(10, 1));
        QVERIFY(m_playlist->addFile(10, 2));
        m_log->take();

        // What a receiver of the refresh reads.
        QStringList titles;
        // Connected before the call, so it shows that the new queue can already be read when the
        // refresh is announced.
        QMetaObject::Connection reader = connect(m_playlist.get(), &Playlist::sRefreshMusics, this, [this, &titles] {
            for (const PlaylistRowPtr &row : m_playlist->categoryItems(1))
                titles << row->title;
        });
        if (background)
            m_playlist->playAllInBackground(1);
        else
            QVERIFY(m_playlist->playAll(1));
        // Waits on the count and not on take(), which would empty the log before the comparison
        // below.
        QTRY_COMPARE(m_log->count(), 3);
        // Disconnected before titles is cleared and filled again, so a late refresh cannot add to
        // it.
        disconnect(reader);
        QCOMPARE(m_log->take(),
                 (QStringList { QStringLiteral("show 1"), QStringLiteral("refresh 1"),
                                QStringLiteral("play 14 fourteen ") + pathOf("fourteen") }));
        const QStringList newestFirst { QStringLiteral("fourteen"), QStringLiteral("eleven"), QStringLiteral("ten") };
        QCOMPARE(titles, newestFirst);
        titles.clear();
        for (const PlaylistRowPtr &row : m_playlist->categoryItems(1))
            titles << row->title;
        QCOMPARE(titles, newestFirst);
        QCOMPARE(m_playlist->categoryItems(2).size(), 1);
    }

    void playAllWithoutMusicChangesNothing()
    {
        QVERIFY(m_playlist->addFile(10, 1));
        // After this no library row counts as music. playAll() must then return false and keep the
        // old queue, not replace it with an empty one.
        QVERIFY(m_database->exec(QStringLiteral("UPDATE library SET medialocation = 2")));
        m_log->take();
        QVERIFY(!m_playlist->playAll(1));
        QCOMPARE(m_log->take(), QStringList());
        QCOMPARE(m_playlist->categoryItems(1).size(), 1);
    }

    // Far more rows than one statement of SQLite may hold (1,000,000 bytes).
    void playAllQueuesAVeryLargeLibrary()
    {
        // Each title has 45 to 49 characters, about 970,000 in all, and the path of each row holds
        // its title again, so the text goes well past the limit.
        constexpr int kRows = 20000;
        QVector<LibraryFixtureRow> rows;
        for (int i = 0; i < kRows; ++i)
            rows << musicRow(1000 + i, QStringLiteral("a fairly long song title so the rows add up %1").arg(i));
        QVERIFY(insertLibraryRows(dbPath(), rows));

        QVERIFY(m_playlist->playAll(1));
        const QVector<PlaylistRowPtr> queue = m_playlist->categoryItems(1);
        // The two extra rows are files 10 and 11 from init(). The highest id, 1000 + 20000 - 1 =
        // 20999, comes first and 10 comes last.
        QCOMPARE(queue.size(), kRows + 2);
        QCOMPARE(queue.first()->fileId, 1000 + kRows - 1);
        QCOMPARE(queue.last()->fileId, 10);
    }

    void removeAndClear()
    {
        QVERIFY(m_playlist->addFile(10, 1));
        QVERIFY(m_playlist->addFile(10, 2));
        QVERIFY(m_playlist->addFile(11, 2));
        m_log->take();

        // One call takes the file out of both categories it was queued in.
        QVERIFY(m_playlist->removeFile(10));
        QVERIFY(m_playlist->removeFile(10)); // nothing left to remove: still announced
        QCOMPARE(m_log->take(), (QStringList { QStringLiteral("remove 10"), QStringLiteral("remove 10") }));
        QCOMPARE(m_database->playlistIdsOfFile(10), QVector<int>());

        QVERIFY(m_playlist->clearCategory(2));
        // Clearing a category also hides the player, which removing a file does not.
        QCOMPARE(m_log->take(), (QStringList { QStringLiteral("clear 2"), QStringLiteral("show 0") }));
        QCOMPARE(m_playlist->categoryItems(2).size(), 0);
    }

    // Playing is relayed as 1 and not playing as 2, which is different from StoppedState, 0. The
    // file id -1 is passed on unchanged.
    void playerStatesAreRelayed()
    {
        m_playlist->setCurrentMediaPlaying(10, true);
        m_playlist->setCurrentMediaPlaying(10, false);
        m_playlist->changeMediaState(-1, Playlist::StoppedState);
        QCOMPARE(m_log->take(),
                 (QStringList { QStringLiteral("current state 10 1"), QStringLiteral("current state 10 2"),
                                QStringLiteral("media state -1 0") }));
    }

    void rowsAreReadFromTheLibrary()
    {
        // Quotes and the SQL wildcards "%" and "_" have to come back exactly as written, in the
        // title and in the path.
        QVERIFY(insertLibraryRows(dbPath(), { musicRow(15, QStringLiteral("it's \"quoted\" % _")) }));
        LibraryFixtureRow lost = musicRow(16, QStringLiteral("lost"));
        lost.locationId = 77; // no such location
        QVERIFY(insertLibraryRows(dbPath(), { lost }));
        QVERIFY(m_playlist->addFile(10, 1));
        QVERIFY(m_playlist->addFile(15, 1));
        // Files 16 and 12 are put straight into the table, past the queue service, which refuses a
        // removed file such as 12. The table now has four rows, but categoryItems() returns two: a
        // file without a location and a removed one are skipped.
        QVERIFY(m_database->insertPlaylistRow(16, 1, QStringLiteral("p"), QStringLiteral("lost"), {}) > 0);
        const int removedRow = m_database->insertPlaylistRow(12, 1, QStringLiteral("p"), QStringLiteral("t"), {});
        QVERIFY(removedRow > 0);

        const QVector<PlaylistRowPtr> rows = m_playlist->categoryItems(1);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->fileId, 10);
        QCOMPARE(rows.at(0)->path, pathOf("ten"));
        // musicRow() sets no duration, so this value comes from the fixture's default.
        QCOMPARE(rows.at(0)->duration, QStringLiteral("03:25"));
        QCOMPARE(rows.at(1)->title, QStringLiteral("it's \"quoted\" % _"));
        QCOMPARE(rows.at(1)->path, pathOf(QStringLiteral("it's \"quoted\" % _")));

        // Asked for by its own id, the row of a removed file is still found. Its title is "gone"
        // from the library, not the "t" stored with the row.
        const PlaylistRowPtr removed = m_playlist->categoryItem(removedRow);
        QVERIFY(removed);
        QCOMPARE(removed->fileId, 12);
        QCOMPARE(removed->title, QStringLiteral("gone"));
        QVERIFY(!m_playlist->categoryItem(removedRow + 100));
    }

    // Table operations the queue service itself does not use.
    void storeOperations()
    {
        QVERIFY(m_playlist->addFile(10, 1));
        QVERIFY(m_playlist->addFile(11, 1));
        // Positions count from 0: row 2 is the second of category 1 and so stands at position 1. A
        // lookup that finds nothing gives -1.
        QCOMPARE(m_database->playlistIdAt(1, 1), 2);
        QCOMPARE(m_database->playlistIdAt(2, 1), -1);
        QCOMPARE(m_database->playlistPositionOf(1, 2), 1);
        QCOMPARE(m_database->playlistPositionOf(1, 9), -1);
        QCOMPARE(m_database->fileIdOfPlaylistRow(2), 11);
        QCOMPARE(m_database->fileIdOfPlaylistRow(9), -1);

        PlaylistRowPtr extra(new PlaylistRow);
        extra->fileId = 10;
        extra->categoryId = 3;
        extra->title = QStringLiteral("copy");
        // The same object is passed twice and still makes two rows, with ids 3 and 4. Removing row
        // 3 then leaves its twin alone.
        QVERIFY(m_database->insertPlaylistRowsWithIds({ extra, extra }));
        QCOMPARE(m_database->playlistIdsOfFile(10), (QVector<int> { 1, 3, 4 }));
        QVERIFY(m_database->removePlaylistRow(3));
        QCOMPARE(m_database->playlistIdsOfFile(10), (QVector<int> { 1, 4 }));

        QVERIFY(m_database->exec(QStringLiteral("UPDATE library SET state = 3")));
        // Takes the id of a playlist row, not of a file: row 2 belongs to file 11, so 11 becomes
        // seen and 10 keeps state 3.
        QVERIFY(m_database->markPlaylistFileSeen(2));
        QCOMPARE(m_database->libraryItemById(11)->state, 1);
        QCOMPARE(m_database->libraryItemById(10)->state, 3);

        const int category = m_database->insertPlaylistCategory(QStringLiteral("it's mine"));
        QCOMPARE(category, 2); // row 1 is "default"
        // The category is found by its old title; the query below then checks that the id stayed
        // the same.
        QVERIFY(m_database->renamePlaylistCategory(QStringLiteral("it's mine"), QStringLiteral("ours")));
        QCOMPARE(m_database->librarysCount(
                     QStringLiteral("SELECT COUNT(*) AS count FROM playlistcategory WHERE id = ? AND title = ?"),
                     { category, QStringLiteral("ours") }),
                 1);
        // Empties category 1 only; row 4, in category 3, remains.
        QVERIFY(m_database->clearDefaultPlaylist());
        QCOMPARE(m_playlist->categoryItems(1).size(), 0);
        QCOMPARE(m_playlist->categoryItems(3).size(), 1);
    }

private:
    // Worked out at each call, so a path from before renew() is not carried into the next test.
    QString dbPath() const { return m_folders.filePath(QStringLiteral(".hive.db")); }

    // Declared first and so destroyed last, after the members that use the database file inside
    // it.
    TestFolders m_folders { QStringLiteral("queue") };
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Playlist> m_playlist;
    std::unique_ptr<SignalLog> m_log;
};

QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
