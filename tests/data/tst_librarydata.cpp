// The bulk library reader: its own connection on its own thread, the row reader and the stored link forms.

#include "app/linkcrypto.h"
#include "app/qaesencryption.h"
#include "data/database.h"
#include "data/librarydata.h"
#include "data/storagepath.h"

#include "libraryfixture.h"
#include "testhome.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The inner join drops a row whose location is missing, states other than 1 and 3 are left out,
// and the highest ids come first; the tests below count and index items by this. The text ends
// without a semicolon so that a LIMIT can be appended.
const QString kAllLibrarySql = QStringLiteral(
    "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
    "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
    "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
    "WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC");
// Has to be the name under which the reader opens its connection: the large-library test looks it
// up to see the connection come and go.
const char kConnectionName[] = "libraryDataSqlite3";
constexpr int kLocationWithoutSlash = 2;
constexpr int kLocationWithSlash = 3;

// A link encrypted with the key text's own bytes, zero-filled to 16, as an older writer stored it.
QString storedWithUnhashedKey(const QString &link)
{
    // The link is turned to Base64 before encryption and the cipher text to Base64 again after it,
    // so there are two layers to undo. The result is ASCII, which makes fromLatin1() lossless.
    const QAESEncryption cipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    return QString::fromLatin1(cipher.encode(link.toUtf8().toBase64(), linkKeyText().toUtf8()).toBase64());
}

// A reader in a thread of its own, wired the way the download manager wires it.
class ReaderThread final
{
public:
    // The reader has no parent, since moveToThread() refuses an object that has one, and it is
    // moved before the thread starts. doInit is queued rather than called, because a QSqlDatabase
    // connection may be used only in the thread that opened it. Requests queued later run after
    // it, in posting order. With open false no connection is asked for.
    explicit ReaderThread(bool open = true)
        : m_reader(new LibraryData)
    {
        m_reader->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
        m_thread.start();
        if (open)
            QMetaObject::invokeMethod(m_reader, "doInit", Qt::QueuedConnection);
    }
    ~ReaderThread() { stop(); }

    // Ends the event loop and blocks until the thread has finished. The reader is deleted by then,
    // so reader() must not be used afterwards. A second call, as from the destructor, returns at
    // once.
    void stop()
    {
        m_thread.quit();
        m_thread.wait();
    }

    LibraryData *reader() const { return m_reader; }
    const QThread *thread() const { return &m_thread; }

    // Runs the request on the reader's thread and returns the vector of the one signal it answers with.
    QVector<LibraryItemPtr> load(const QString &sql, const char *slot = "doLibraryGet")
    {
        const bool downloaded = qstrcmp(slot, "doDownloadedGet") == 0;
        // The answer is taken on this thread, whether it comes before or after the wait begins.
        QObject here;
        // Filled through the context object above: the signal arrives as an event in this thread,
        // so the list needs no lock, and the connection ends with that object, before a later
        // request could write to a list that is gone.
        QVector<QVector<LibraryItemPtr>> answers;
        QObject::connect(m_reader, downloaded ? &LibraryData::sDownloadedGet : &LibraryData::sLibraryGet, &here,
                [&answers](const QVector<LibraryItemPtr> &items) { answers << items; });
        // The slot is looked up by name at run time, with one QString as its argument; a misspelt
        // name queues nothing and the wait below runs out.
        QMetaObject::invokeMethod(m_reader, slot, Qt::QueuedConnection, Q_ARG(QString, sql));
        // Waits up to 30 seconds while handling events. A timeout, or more than one answer by
        // then, gives a vector with one null item: its size is 1, so it cannot be taken for a
        // valid empty answer.
        if (!QTest::qWaitFor([&answers] { return !answers.isEmpty(); }, 30000) || answers.size() != 1)
            return { LibraryItemPtr() };
        return answers.first();
    }

private:
    QThread m_thread;
    LibraryData *m_reader; // deleted on its own thread when the thread finishes
};

QString pathOf(const QVector<LibraryItemPtr> &items, int fileId)
{
    for (const LibraryItemPtr &item : items) {
        if (item->fileId == fileId)
            return item->filePath;
    }
    return QStringLiteral("<missing>");
}

} // namespace

// Rows go into the database file through insertLibraryRows(), a ReaderThread runs a query on them,
// and the vector it emits is compared with what was stored. One Database stays open for the whole
// run and holds the two extra locations; init() empties the library table alone, so the locations
// remain for the next test.
class TestLibraryData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The reader's signals cross threads as events, whose arguments Qt can copy only for a
        // registered type; the name has to match the signal's parameter as written.
        qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        m_database = std::make_unique<Database>(StoragePath::databaseFile());
        // The ids are given, not generated, because rows refer to them by constant. Getting the
        // same id back shows that the insert went through.
        QCOMPARE(m_database->sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(id, path) VALUES(?, ?)"),
                                                   { kLocationWithoutSlash, QStringLiteral("/srv/loc") }),
                 kLocationWithoutSlash);
        QCOMPARE(m_database->sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(id, path) VALUES(?, ?)"),
                                                   { kLocationWithSlash, QStringLiteral("/srv/loc/") }),
                 kLocationWithSlash);
    }

    void init() { QVERIFY(m_database->exec(QStringLiteral("DELETE FROM library"))); }

    // Closes the database while the home it lies in still exists.
    void cleanupTestCase() { m_database.reset(); }

    void storedLinksAreDecryptedInEveryForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        const QString writerLink = QStringLiteral("https://writer.example/b.mp3?sig=%2F%3A");
        const QString olderLink = QStringLiteral("https://older.example/c.m4a");
        QTest::newRow("plain link") << QStringLiteral("http://plain.example/a.mp3")
                                    << QStringLiteral("http://plain.example/a.mp3");
        QTest::newRow("plain link beyond Latin-1") << QStringLiteral("http://plain.example/\u6B4C \u00E9.mp3")
                                                   << QStringLiteral("http://plain.example/\u6B4C \u00E9.mp3");
        QTest::newRow("library writer") << aesEncryptToBase64(writerLink, linkKeyText()) << writerLink;
        QTest::newRow("unhashed key") << storedWithUnhashedKey(olderLink) << olderLink;
        // Decrypts correctly, yet the result is not taken as a link, so the item gets an empty one
        // instead of the mail address.
        QTest::newRow("decrypts to no link")
            << aesEncryptToBase64(QStringLiteral("mailto:a@b.example"), linkKeyText()) << QString();
        QTest::newRow("damaged") << QStringLiteral("not a stored link!!") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void storedLinksAreDecryptedInEveryForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        LibraryFixtureRow row;
        row.fileId = 100;
        row.downloadUrl = stored;
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));

        ReaderThread thread;
        const QVector<LibraryItemPtr> items = thread.load(kAllLibrarySql);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->downloadUrl, expected);
        QCOMPARE(items.first()->title, row.title); // the rest of the row is read whatever the link gives
    }

    // The start's list of the library: an unfinished row keeps its link (its transfer goes on with it), a finished
    // one comes without; every other field is read as the full item query reads it.
    void listQueryKeepsOnlyTheLinksOfUnfinishedRows()
    {
        const QString link = QStringLiteral("https://media.example/videoplayback?id=5&sig=ab");
        QVector<LibraryFixtureRow> rows(3);
        // 17 is 16 + 1, an unfinished music row; 1 and 8 are finished kinds. The ids are 20, 21
        // and 22, so with the highest first the unfinished row stands in the middle, at index 1.
        const int kinds[] = { 1, 17, 8 };
        for (int i = 0; i < rows.size(); ++i) {
            rows[i].fileId = 20 + i;
            rows[i].kind = kinds[i];
            rows[i].title = QStringLiteral("row %1").arg(i);
            rows[i].downloadUrl = aesEncryptToBase64(link, linkKeyText());
        }
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));

        const QString order = QStringLiteral(" ORDER BY fileId DESC");
        ReaderThread thread;
        const QVector<LibraryItemPtr> listed = thread.load(Database::libraryListQuery() + order);
        const QVector<LibraryItemPtr> full = thread.load(Database::libraryItemQuery() + order);
        QCOMPARE(listed.size(), 3);
        QCOMPARE(full.size(), 3);
        for (int i = 0; i < listed.size(); ++i) {
            const LibraryItem &item = *listed.at(i);
            const LibraryItem &whole = *full.at(i);
            QCOMPARE(whole.downloadUrl, link);
            QCOMPARE(item.downloadUrl, item.isDownloading() ? link : QString());
            QCOMPARE(item.fileId, whole.fileId);
            QCOMPARE(item.title, whole.title);
            QCOMPARE(item.medialocation, whole.medialocation);
            QCOMPARE(item.sourceUrl, whole.sourceUrl);
            QCOMPARE(item.filePath, whole.filePath);
            QCOMPARE(item.snapshot, whole.snapshot);
            QCOMPARE(item.fileSize(), whole.fileSize());
        }
        // Makes sure that the loop has met the unfinished case; without one its link comparison
        // would have expected empty strings throughout.
        QVERIFY(listed.at(1)->isDownloading());
    }

    void rowsBecomeItems()
    {
        QVector<LibraryFixtureRow> rows(4);
        rows[0].fileId = 1;
        rows[0].locationId = kLocationWithoutSlash;
        rows[0].relativepath = QStringLiteral("music/x.mp3");
        rows[0].meta = QStringLiteral("{\"tags\":1}");
        rows[0].playlistHead = QStringLiteral("list head");
        rows[1].fileId = 2;
        // The same relative path as in the first row, under a location with a closing slash
        // instead of one without: both must give /srv/loc/music/x.mp3, with one slash between the
        // parts.
        rows[1].locationId = kLocationWithSlash;
        rows[1].relativepath = QStringLiteral("music/x.mp3");
        rows[1].state = 3;
        rows[2].fileId = 3;
        rows[2].kind = 17; // still downloading: the file is in the storage folder, whatever the location
        rows[2].locationId = kLocationWithoutSlash;
        rows[2].relativepath = QStringLiteral("../downloading/d.mp3");
        rows[3].fileId = 4;
        rows[3].state = 2; // removed
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));

        ReaderThread thread;
        const QVector<LibraryItemPtr> items = thread.load(kAllLibrarySql);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0)->fileId, 3); // newest row first
        QCOMPARE(pathOf(items, 1), QStringLiteral("/srv/loc/music/x.mp3"));
        QCOMPARE(pathOf(items, 2), QStringLiteral("/srv/loc/music/x.mp3"));
        QCOMPARE(pathOf(items, 3), StoragePath::storageFolder() + QStringLiteral("../downloading/d.mp3"));
        // A transfer goes on with the path inside its folder; a finished item needs only its full path.
        QCOMPARE(items.at(0)->relativepath, QStringLiteral("../downloading/d.mp3"));
        QCOMPARE(items.at(1)->relativepath, QString());

        const LibraryItemPtr first = items.at(2);
        QCOMPARE(first->fileId, 1);
        // The row was stored with a meta text, yet the item comes without it; the playlist head
        // beside it is carried over.
        QCOMPARE(first->meta, QString());
        QCOMPARE(first->playlistHead, QStringLiteral("list head"));
        QCOMPARE(first->locationId, kLocationWithoutSlash);
        QCOMPARE(first->fileSize(), qint64(1000));
        QCOMPARE(first->totalSize(), qint64(1000));
        QCOMPARE(first->duration(), QStringLiteral("03:25"));
        QCOMPARE(first->quality, 320);
        QCOMPARE(first->specQuality, 320);
        QCOMPARE(first->snapshot, QStringLiteral("snap.png"));
        QCOMPARE(first->favicon, QStringLiteral("fav.ico"));
        QCOMPARE(first->format, QStringLiteral("mp3"));
        QCOMPARE(first->state, 1);
        QCOMPARE(items.at(1)->state, 3);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
                    .match(first->createtm)
                    .hasMatch());
        for (const LibraryItemPtr &item : items) {
            QCOMPARE(item->progressState(), 0);
            QCOMPARE(item->httpCode(), 200);
        }
    }

    void everyRequestIsAnsweredOnce_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QByteArray>("slot");
        // The ways to get nothing are no matching row, a failing statement and a connection that
        // was never opened. Whoever waits for the answer must still get one, and an empty one.
        QTest::newRow("no matching row") << true << kAllLibrarySql + QStringLiteral(" LIMIT 0")
                                         << QByteArray("doLibraryGet");
        QTest::newRow("statement fails") << true << QStringLiteral("SELECT nothing FROM nowhere")
                                         << QByteArray("doLibraryGet");
        QTest::newRow("connection never opened") << false << kAllLibrarySql << QByteArray("doLibraryGet");
        QTest::newRow("downloaded request, failing")
            << true << QStringLiteral("SELECT") << QByteArray("doDownloadedGet");
    }

    void everyRequestIsAnsweredOnce()
    {
        QFETCH(bool, open);
        QFETCH(QString, sql);
        QFETCH(QByteArray, slot);
        LibraryFixtureRow row;
        // One row matches the usual query, so an empty answer comes from the request and not from
        // an empty table.
        row.fileId = 7;
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));

        ReaderThread thread(open);
        QCOMPARE(thread.load(sql, slot.constData()), QVector<LibraryItemPtr>());
    }

    void downloadedRequestAnswersWithItsOwnSignal()
    {
        LibraryFixtureRow row;
        row.fileId = 8;
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));
        ReaderThread thread;
        // Attached before the request, so a library signal sent alongside the downloaded one would
        // be counted.
        QSignalSpy library(thread.reader(), &LibraryData::sLibraryGet);
        const QVector<LibraryItemPtr> items = thread.load(kAllLibrarySql, "doDownloadedGet");
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->fileId, 8);
        QCOMPARE(library.count(), 0);
    }

    // A large library comes in one signal from the reader's own thread, over its own connection.
    void largeLibraryLoadsOnItsOwnThreadInOnePiece()
    {
        constexpr int kRows = 10000;
        const QVector<LibraryFixtureRow> rows = generatedLibraryRows(kRows, 5000);
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));

        auto thread = std::make_unique<ReaderThread>();
        // Written on the reader's thread and read on this one, hence atomic. The direct connection
        // runs the lambda in the emitting thread, and it is made before the one in load(), so the
        // value is set before the answer arrives here.
        std::atomic<const QThread *> emitter { nullptr };
        connect(
            thread->reader(), &LibraryData::sLibraryGet, thread->reader(),
            [&emitter] { emitter = QThread::currentThread(); }, Qt::DirectConnection);
        const QVector<LibraryItemPtr> items = thread->load(kAllLibrarySql);
        QCOMPARE(emitter.load(), thread->thread());
        QVERIFY(QSqlDatabase::contains(QLatin1String(kConnectionName)));

        QCOMPARE(items.size(), kRows);
        // Steps of 997 sample 11 of the 10000 items, from 0 to 9970. Items come with the highest
        // id first and are paired with the rows from the end: item 0 with row 9999, item 997 with
        // row 9002.
        for (int i = 0; i < kRows; i += 997) {
            const LibraryFixtureRow &row = rows.at(kRows - 1 - i);
            const LibraryItemPtr &item = items.at(i);
            QCOMPARE(item->fileId, row.fileId);
            QCOMPARE(item->title, row.title);
            // Needed beside the next comparison, which would also pass if both sides decrypted to
            // an empty text.
            QVERIFY(item->downloadUrl.startsWith(QLatin1String("https://media.example/videoplayback?id=")));
            QCOMPARE(item->downloadUrl, aesDecryptFromBase64(row.downloadUrl, linkKeyText(), true));
        }

        thread.reset(); // the reader goes with its thread and takes its connection along
        QVERIFY(!QSqlDatabase::contains(QLatin1String(kConnectionName)));
    }

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Database> m_database;
};

QTEST_GUILESS_MAIN(TestLibraryData)
#include "tst_librarydata.moc"
