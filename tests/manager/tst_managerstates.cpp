// The manager's state machine on engine reports (sent through the wrapper's own signals for ids the manager holds),
// its start, pause and re-parse rules, new items, lookups and removals, and where archiving files each kind.

#include "app/filenames.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/libraryarchiver.h"
#include "managerharness.h"
#include "patience.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Far above any id the engine hands out during a test.
int nextFakeId()
{
    // The counter is static, so ids keep rising across all test functions of one run and no two
    // held items share an id. The first call gives 5000001.
    static int id = 5000000;
    return ++id;
}

// Makes a one-byte file for tests that check a deletion. A failed open is silent here, so a
// missing file shows up only in what the caller checks afterwards.
void touch(const QString &path)
{
    // QFile::open does not create folders, so the parent path has to exist before the file is
    // opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

} // namespace

// Most tests put an item under a fake engine id with heldItem, emit the engine's signals for that
// id and read the item's state back, so no real transfer is needed. The manager, the engine
// wrapper, the database and the configuration are single instances shared by all test functions,
// and QtTest runs those in the order they are declared. Items left by one test are therefore still
// there in the next, which matters for checks on the whole manager, such as the first line of
// activeTasks.
class TestManagerStates : public QObject
{
    Q_OBJECT

private:
    DataManage *manager() { return DataManage::instance(); }
    Grabhiveutil *engine() { return Grabhiveutil::instance(); }

    // A queued item the manager finds under a fake engine id; its reports come from the test.
    LibraryItemPtr heldItem(int kind, int *id, const QString &sourceLink = QString())
    {
        // The item gets an empty media link, so it counts as still waiting for its parse. An empty
        // sourceLink falls back to the song page of the harness.
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Held"), kind, QStringLiteral("mp3"), QString(),
                                   sourceLink.isEmpty() ? m_harness.url("/song.html") : sourceLink);
        *id = nextFakeId();
        // The id has to be known on both sides: the item carries it as reparseId, and the manager
        // maps it back to the item. Without the registration the emitted reports would find no
        // item.
        item->setReparseId(*id);
        manager()->registerParseRequest(*id, item);
        return item;
    }

    // The engine's answer to the parse request of that id.
    QJsonObject waitAnswer(const QueuedSpy &answers, int id)
    {
        QJsonObject answer;
        // Runs the event loop until the answer is there, for at most 60 seconds, because the parse
        // is done by the real engine and not by the test.
        const bool arrived = QTest::qWaitFor(
            [&] {
                // Argument 0 is the engine id and argument 2 the JSON text. If several calls carry
                // the id, the last one wins. Text that is not a JSON object gives an empty object,
                // which counts as not arrived, so the wait goes on.
                for (const QVariantList &each : answers.calls()) {
                    if (each.at(0).toInt() == id)
                        answer = QJsonDocument::fromJson(each.at(2).toString().toUtf8()).object();
                }
                return !answer.isEmpty();
            },
            60000);
        // A timeout warns and returns an empty object. The caller's comparison then fails with a
        // plain value, for example 0 instead of 192.
        if (!arrived)
            qWarning("no answer for %d", id);
        return answer;
    }

private slots:
    void initTestCase()
    {
        // When a check fails here, QtTest skips the test functions, so none of them runs on a
        // harness that did not start.
        QVERIFY(m_harness.start(false));
        QVERIFY(m_harness.serveSong());
    }

    void stateWordAndPausedBit()
    {
        LibraryItem item;
        // The three words share bit 0x2, and 0x102 and 0x202 each add one higher bit. A comparison
        // with 2 alone would miss the last two.
        for (const int state : { 2, 0x102, 0x202 }) {
            item.setProgressState(state);
            QVERIFY(item.isPaused());
        }
        // 0x1008 is 0x1000 plus 0x8. An item can be queued and parsing at once, so each flag has
        // to be found by masking.
        item.setProgressState(0x1008);
        QVERIFY(item.progressState() & DataManage::ProgressQueued);
        QVERIFY(item.progressState() & DataManage::ProgressParsing);
        // Once the instance exists, a parent passed to instance() does not create a second
        // manager. The extra QObject belongs to the test object and is freed with it.
        QCOMPARE(DataManage::instance(), DataManage::instance(new QObject(this)));
    }

    void activeTasks()
    {
        // Holds only while no earlier test has left a waiting or running item, so a new test that
        // leaves one must not be placed above this one.
        QVERIFY(!manager()->hasActiveTasks());
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindVideo, &id);
        QVERIFY(manager()->hasActiveTasks()); // waiting for its parse
        // None of the paused words counts as active, although the item is still registered under
        // its id.
        for (const int paused : { 2, 0x102, 0x202 }) {
            item->setProgressState(paused);
            QVERIFY(!manager()->hasActiveTasks());
        }
        // The state word alone does not decide: a downloading item with code 404 is not active,
        // and the same item with 206 is active again.
        item->setProgressState(DataManage::ProgressDownloading);
        item->setHttpCode(404);
        QVERIFY(!manager()->hasActiveTasks());
        item->setHttpCode(206);
        QVERIFY(manager()->hasActiveTasks());
        // Stopping takes the item out of both lookups, the one by engine id and the one by file id
        // among the items in memory. The local pointer keeps the object alive for the last check.
        manager()->stopTask(item);
        QVERIFY(!manager()->hasActiveTasks());
        QVERIFY(!manager()->findByEngineId(id));
        QVERIFY(!manager()->getItem(item->fileId, true));
    }

    void beginReports()
    {
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindMusic, &id);
        QSignalSpy updates(manager(), &DataManage::sUpdateLibraryItem);
        // The arguments used here are the engine id, the HTTP code and the size. A size of 0 still
        // moves the item to downloading and sends one update.
        emit engine()->sDownloadBegin(id, 200, 0, false);
        QCOMPARE(item->progressState(), int(DataManage::ProgressDownloading));
        QCOMPARE(updates.count(), 1);
        // Inserts are collected and written later. The row is dereferenced in the next line, so it
        // has to be in the database by then.
        Database::instance()->flushPendingInserts();
        QCOMPARE(ManagerHarness::row(item->fileId)->fileSize(), qint64(0));

        // Sizes above 2 GiB stay whole on the item and in the row.
        const qint64 huge = 3LL * 1024 * 1024 * 1024 + 5;
        // The value is 3221225477, above the signed 32-bit limit of 2147483647. Cut to a signed
        // 32-bit number it would turn into -1073741819.
        emit engine()->sDownloadBegin(id, 206, huge, false);
        QCOMPARE(item->fileSize(), huge);
        // The item has the new size at once, while the row is written later, hence the retrying
        // comparison.
        QTRY_COMPARE(ManagerHarness::row(item->fileId)->fileSize(), huge);

        // A refused begin marks the item as failed but still takes over the reported size, here
        // 5000.
        emit engine()->sDownloadBegin(id, 404, 5000, false);
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), 404);
        QTRY_COMPARE(ManagerHarness::row(item->fileId)->fileSize(), qint64(5000));
    }

    void refusedBeginReparsesOnce()
    {
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindMusic, &id);
        // Expects the log line as well as hiding it: QtTest fails the test if no message matches
        // the pattern.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^\\[Auto retry parse\\] http 403")));
        // The first 403 starts a new parse instead of failing the item. The item returns to queued
        // with its code set back to 200, and a new engine id replaces the fake one, so late
        // reports for the old id no longer find it.
        emit engine()->sDownloadBegin(id, 403, 0, false);
        QVERIFY(item->autoRetried());
        QCOMPARE(item->progressState(), int(DataManage::ProgressQueued));
        QCOMPARE(item->httpCode(), 200);
        QVERIFY(item->reparseId() > 0);
        QVERIFY(!manager()->findByEngineId(id));
        QCOMPARE(manager()->findByEngineId(item->reparseId()), item);

        // The second 403 goes to the new id. autoRetried is already set, so the item fails and
        // keeps the code, which stops an endless loop of parse and refusal.
        emit engine()->sDownloadBegin(item->reparseId(), 403, 0, false);
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), 403);
    }

    void progressReports()
    {
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindVideo, &id);
        // This report belongs to connection 2, not to the whole task. It moves the item to
        // downloading and sets the connection bits, but its 300 bytes must not become the
        // downloaded size of the item.
        emit engine()->sDownloading(id, 4, 2, 1000, 400, 300, 50);
        QCOMPARE(item->progressState(), int(DataManage::ProgressDownloading));
        QCOMPARE(item->downloadedSize(), qint64(0));
        QCOMPARE(item->threadBits(), 4);
        // Connection -1 stands for the whole task, so its numbers go to the item. The downloaded
        // size is 4294967296 and the total 6442450944. Cut to 32 bits the first would become 0.
        emit engine()->sDownloading(id, 0, -1, 3LL << 31, 0, 1LL << 32, 70);
        QCOMPARE(item->downloadedSize(), 1LL << 32);
        QCOMPARE(item->totalSize(), 3LL << 31);
        QCOMPARE(item->speed(), 70);

        // With a reparseId set, a pause would also drop the engine id, as pauseOfAParseOnlyItem
        // shows. Setting -1 keeps the id registered, so the reports below do reach the item and
        // must be turned away by its paused state.
        item->setReparseId(-1); // paused like an item with a task, whose id stays known
        manager()->pauseDownload(item);
        // The engine may still send a report or a begin after the pause. Neither may bring the
        // item back to downloading.
        emit engine()->sDownloading(id, 0, -1, 3LL << 31, 0, (1LL << 32) + 10, 70);
        QVERIFY(item->isPaused());
        emit engine()->sDownloadBegin(id, 200, 0, false);
        QVERIFY(item->isPaused());
    }

    // The engine tells a transfer's wait once: the row shows it through the reports of the bytes a waiting row
    // holds (speed 0), and until a begin or a report that moves.
    void aWaitHoldsUntilABeginOrAReportThatMoves_data()
    {
        QTest::addColumn<int>("wait");
        QTest::addColumn<QString>("next"); // "held", "held connection", "moving", "moving connection", "begin"
        QTest::addColumn<bool>("holds");
        // Four wait words times five following reports give twenty rows. The word is part of each
        // row name, which keeps the names distinct.
        for (const int wait : { 0x4001, 0x8001, 0x10001, 0x20001 }) {
            const QByteArray code = "0x" + QByteArray::number(wait, 16);
            QTest::newRow(code + ", held bytes") << wait << "held" << true;
            QTest::newRow(code + ", a connection's held bytes") << wait << "held connection" << true;
            QTest::newRow(code + ", moving") << wait << "moving" << false;
            QTest::newRow(code + ", a connection moving") << wait << "moving connection" << false;
            QTest::newRow(code + ", begin") << wait << "begin" << false;
        }
    }

    void aWaitHoldsUntilABeginOrAReportThatMoves()
    {
        QFETCH(int, wait);
        QFETCH(QString, next);
        QFETCH(bool, holds);
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindMusic, &id);
        // The begin puts the item into downloading first, so the wait word arrives during a
        // running transfer and replaces that state.
        emit engine()->sDownloadBegin(id, 200, 1000, false);
        emit engine()->sDownloadOperateState(id, wait);
        QCOMPARE(item->progressState(), wait);
        // The row text is split into the two values of the report. "moving connection" gives
        // connection 0 and speed 300, "held" gives connection -1 and speed 0. For "begin" neither
        // value is sent.
        const int connection = next.endsWith(QLatin1String("connection")) ? 0 : -1;
        const int speed = next.startsWith(QLatin1String("moving")) ? 300 : 0;
        if (next == QLatin1String("begin"))
            emit engine()->sDownloadBegin(id, 200, 1000, false);
        else
            emit engine()->sDownloading(id, 0, connection, 1000, 1000, 20, speed);
        // Speed decides, not the byte count: all four progress rows report the same 20 bytes, and
        // the wait ends only in the rows with speed 300.
        QCOMPARE(item->progressState(), holds ? wait : int(DataManage::ProgressDownloading));
        // A report for the whole task updates the downloaded size even while the wait stays on
        // show. Reports for one connection are left out, since they do not set that size.
        if (connection < 0 && next != QLatin1String("begin"))
            QCOMPARE(item->downloadedSize(), qint64(20));
    }

    void operateAndConversionReports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("live");
        // One column serves two signals: a positive report is sent as an operate state, a negative
        // one as a conversion step with its sign removed.
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("expected");
        // The engine sends the same 2 for both kinds. The manager adds a bit by kind, so music
        // ends at 0x102 and video at 0x202.
        QTest::newRow("audio paused by engine") << int(LibraryItem::KindMusic) << false << 2 << 0x102;
        QTest::newRow("video paused by engine") << int(LibraryItem::KindVideo) << false << 2 << 0x202;
        // 0x8 is the queued state the held item starts with, so this row checks that the pause
        // changed nothing.
        QTest::newRow("live stream ignores pause") << int(LibraryItem::KindVideo) << true << 2 << 0x8;
        QTest::newRow("failed") << int(LibraryItem::KindVideo) << false << 64 << 0x40;
        // -1 is sent as conversion step 1 and has to give 0x10. The merging row sends step 2 and
        // has to give 0x20.
        QTest::newRow("converting") << int(LibraryItem::KindMusic) << false << -1 << 0x10;
        QTest::newRow("merging") << int(LibraryItem::KindVideo) << false << -2 << 0x20;
    }

    void operateAndConversionReports()
    {
        QFETCH(int, kind);
        QFETCH(bool, live);
        QFETCH(int, report);
        QFETCH(int, expected);
        int id = 0;
        const LibraryItemPtr item = heldItem(kind, &id);
        // Has to be set before the report, because the answer to a pause depends on it.
        item->setHttpLive(live);
        if (report > 0)
            emit engine()->sDownloadOperateState(id, report);
        else
            emit engine()->sConvertProgress(id, -report, 42);
        QCOMPARE(item->progressState(), expected);
    }

    void reportsForOtherIdsChangeNothing()
    {
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindVideo, &id);
        QSignalSpy updates(manager(), &DataManage::sUpdateLibraryItem);
        QSignalSpy archived(manager(), &DataManage::sArchivesLibraryItem);
        // Each call draws a new id that was not registered, so the manager must drop the report
        // without touching the held item.
        emit engine()->sDownloadBegin(nextFakeId(), 200, 10, false);
        emit engine()->sDownloading(nextFakeId(), 0, -1, 10, 0, 5, 1);
        emit engine()->sDownloadDone(nextFakeId(), -1);
        // The id is the right one this time, but 0 names a single connection. The item must not be
        // taken for finished while the task as a whole has not reported with -1.
        emit engine()->sDownloadDone(id, 0); // one connection of a task
        // The spies check that no signal went out, which an unchanged item state alone would not
        // show.
        QCOMPARE(updates.count(), 0);
        QCOMPARE(archived.count(), 0);
        QCOMPARE(item->progressState(), int(DataManage::ProgressQueued));
    }

    void pauseOfAParseOnlyItem()
    {
        int id = 0;
        const LibraryItemPtr item = heldItem(LibraryItem::KindMusic, &id);
        // An item that only waits for its parse has no transfer to resume. Pausing therefore drops
        // the request: reparseId becomes -1 and the old id finds nothing.
        manager()->pauseDownload(item);
        QCOMPARE(item->progressState(), int(DataManage::ProgressPaused));
        QCOMPARE(item->reparseId(), -1);
        QVERIFY(!manager()->findByEngineId(id));

        // heldItem overwrites id with a new one. The live item refuses the pause and stays queued.
        const LibraryItemPtr live = heldItem(LibraryItem::KindVideo, &id);
        live->setHttpLive(true);
        manager()->pauseDownload(live);
        QCOMPARE(live->progressState(), int(DataManage::ProgressQueued));
    }

    void startRules()
    {
        int id = 0;
        const LibraryItemPtr running = heldItem(LibraryItem::KindMusic, &id);
        running->setProgressState(DataManage::ProgressDownloading);
        // Created after the first item was inserted, so the counts below cover only the
        // placeholder and the batch item.
        QSignalSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        // Starting an item that is already downloading must leave its state alone.
        manager()->startDownload(running);
        QCOMPARE(running->progressState(), int(DataManage::ProgressDownloading));

        // At this point only the link is known, so it serves as the title too.
        const LibraryItemPtr placeholder
            = manager()->insertPlaylistPlaceholder(m_harness.url("/list"), false, QPoint());
        QCOMPARE(placeholder->medialocation, int(LibraryItem::KindPlaylistEntry));
        QCOMPARE(placeholder->title, m_harness.url("/list"));
        QCOMPARE(placeholder->format, QStringLiteral("mp3"));
        QCOMPARE(inserted.count(), 1);
        const int stateBefore = placeholder->progressState();
        // A placeholder has no media of its own to fetch, so the start passes over it.
        manager()->startDownload(placeholder);
        QCOMPARE(placeholder->progressState(), stateBefore);

        // No media link and no parse yet: the start asks for one, with the batch text through its own request.
        const QString batchText
            = m_harness.url("/song.html") + QStringLiteral("\"quality*192k\"type*music\"subtitleLan*none\"param*");
        // The batch text is passed as the source link. It holds the page link, then parts of the
        // form key*value separated by a double quote, with an empty param at the end.
        const LibraryItemPtr batch = m_harness.insertItem(QStringLiteral("Batch"), LibraryItem::KindMusic,
                                                          QStringLiteral("mp3"), QString(), batchText);
        batch->quality = 320;
        // The spy has to exist before the start, or an early answer would be missed.
        const QueuedSpy answers(engine(), &Grabhiveutil::sRequestFromRemoteWwebServer);
        manager()->startDownload(batch);
        QCOMPARE(batch->progressState(), int(DataManage::ProgressQueued | DataManage::ProgressParsing));
        QVERIFY(batch->reparseId() > 0);
        QCOMPARE(inserted.count(), 2);
        const QJsonObject answer = waitAnswer(answers, batch->reparseId());
        // The text ended in an empty param. The answer carries the item's file id there, which
        // ties it to this item.
        QCOMPARE(answer.value("param").toString(), QString::number(batch->fileId));
        // 192 from the text, not the item's 320: the text reached the engine as a batch request.
        QCOMPARE(answer.value("downloadInfo").toObject().value("audio").toObject().value("quality").toInt(), 192);

        // A re-parse of the same item sends the text the same way.
        manager()->reparseItem(batch);
        // After reparseItem the state is queued without the parsing bit, unlike after
        // startDownload.
        QCOMPARE(batch->progressState(), int(DataManage::ProgressQueued));
        // reparseId is read again here because a new parse can give the item another id.
        const QJsonObject again = waitAnswer(answers, batch->reparseId());
        QCOMPARE(again.value("downloadInfo").toObject().value("audio").toObject().value("quality").toInt(), 192);
    }

    void newItems()
    {
        // This switch applies to the whole manager, so it is turned off right after the one
        // insert. Otherwise items of later tests would start paused.
        manager()->setPauseNewItems(true);
        // The apostrophe and the double quotes have to come back unchanged from the database,
        // which the row check below reads.
        const LibraryItemPtr paused = m_harness.insertItem(QStringLiteral("It's \"quoted\""), LibraryItem::KindMusic,
                                                           QStringLiteral("mp3"), m_harness.url("/x.mp3"));
        manager()->setPauseNewItems(false);
        QCOMPARE(paused->progressState(), int(DataManage::ProgressPaused));
        // The relative path starts with "../" and is joined to the storage folder as it stands.
        // The file name begins with a brace inside the downloading folder.
        QVERIFY(paused->relativepath.startsWith(QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/{")));
        QCOMPARE(paused->filePath, StoragePath::storageFolder() + paused->relativepath);
        Database::instance()->flushPendingInserts();
        QCOMPARE(ManagerHarness::row(paused->fileId)->title, QStringLiteral("It's \"quoted\""));

        const LibraryItemPtr negative
            = manager()->insertLibrary(QString(), QString(), 0, 0, 1, QStringLiteral("n"), -5, QString(), QString(),
                                       QString(), QStringLiteral("mp4"), QString(), 18, 0, QString(), true, QString());
        // The size passed in was -5. It is kept as 0, so a negative size does not get into sums or
        // the display.
        QCOMPARE(negative->fileSize(), qint64(0));
        QCOMPARE(negative->showSnapshot, 0);
        QVERIFY(!negative->countOnInsert());

        const QString picture = m_harness.home().path() + QStringLiteral("/empty.jpg");
        touch(picture);
        // touch writes one byte, so the file is cut to nothing afterwards. The result is a file
        // that exists and has size 0.
        QFile::resize(picture, 0);
        const LibraryItemPtr image
            = manager()->createImageItem(picture, QString(), QStringLiteral("pic"), QString(), QString(),
                                         QStringLiteral("JPG"), QString(), QStringLiteral("image/pic.jpg"));
        QCOMPARE(image->medialocation, int(LibraryItem::KindImage));
        QCOMPARE(image->fileSize(), qint64(0));
        // The image's row can be read without a flush in this test, while the item itself is not
        // among those the manager holds in memory.
        QVERIFY(ManagerHarness::row(image->fileId));
        QVERIFY(!manager()->getItem(image->fileId, true));
    }

    void lookups()
    {
        const LibraryItemPtr known = m_harness.insertItem(QStringLiteral("k"), LibraryItem::KindMusic,
                                                          QStringLiteral("mp3"), m_harness.url("/k.mp3"));
        // With true, getItem looks only at items held in memory. The image below shows the
        // difference: true finds nothing, false reads it from its row.
        QCOMPARE(manager()->getItem(known->fileId, true), known);
        const LibraryItemPtr image = manager()->createImageItem(
            QStringLiteral("/nowhere.jpg"), QString(), QStringLiteral("only row"), QString(), QString(),
            QStringLiteral("JPG"), QString(), QStringLiteral("image/x.jpg"));
        QVERIFY(!manager()->getItem(image->fileId, true));
        QCOMPARE(manager()->getItem(image->fileId, false)->title, QStringLiteral("only row"));

        LibraryItemPtr finished(new LibraryItem);
        finished->fileId = 999001;
        finished->medialocation = LibraryItem::KindMusic;
        finished->format = QStringLiteral("mp3");
        // The stored link carries the batch parts after the first double quote. The lookups below
        // pass the plain page link and must still match.
        finished->sourceUrl
            = QStringLiteral("https://site.test/watch?v=1\"quality*320k\"type*music\"subtitleLan*none\"param*5");
        manager()->addDownloadedItem(finished);
        // The item is an mp3, yet m4a is reported as downloaded and mp4 is not: the match goes by
        // audio or video and not by the exact format.
        QVERIFY(manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=1"), QStringLiteral("m4a")));
        QVERIFY(!manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=1"), QStringLiteral("mp4")));
        manager()->removeDownloadedItemById(finished->fileId);
        QVERIFY(!manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=1"), QStringLiteral("m4a")));

        // A batch takes exactly its items, also among many that share one link.
        QVector<int> batch;
        // Ids run from 999100 to 999139. The first 39 are mp3 and go into the batch. The last is
        // an mp4 with the same link and has to survive the removal.
        for (int i = 0; i < 40; ++i) {
            LibraryItemPtr shared(new LibraryItem);
            shared->fileId = 999100 + i;
            shared->medialocation = i == 39 ? LibraryItem::KindVideo : LibraryItem::KindMusic;
            shared->format = i == 39 ? QStringLiteral("mp4") : QStringLiteral("mp3");
            shared->sourceUrl = QStringLiteral("https://site.test/watch?v=2");
            manager()->addDownloadedItem(shared);
            if (i < 39)
                batch << shared->fileId;
        }
        manager()->removeDownloadedItemsById(batch);
        QVERIFY(!manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=2"), QStringLiteral("mp3")));
        QVERIFY(manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=2"), QStringLiteral("mp4")));
        const QMap<int, LibraryItemPtr> left = manager()->downloadedItems(true);
        QVERIFY(left.contains(999139));
        QVERIFY(!left.contains(999100) && !left.contains(999138));

        // "mov" gives the video kind 2. Upper-case "MP3" gives 0 and not the audio kind 1, so
        // callers have to pass the extension in lower case.
        QCOMPARE(DataManage::kindOfFormat(QStringLiteral("mov")), 2);
        QCOMPARE(DataManage::kindOfFormat(QStringLiteral("MP3")), 0);
        // Subtitle formats and a quality of 0 are answered with no, even though an item with this
        // link was inserted above.
        QVERIFY(!manager()->isInQueue(QString(), m_harness.url("/k.mp3"), QStringLiteral("srt"), 128));
        QVERIFY(!manager()->isInQueue(QString(), m_harness.url("/k.mp3"), QStringLiteral("mp3"), 0));
        QCOMPARE(manager()->companionTaskId(known->fileId), -1);
    }

    // A large library loaded as the reader hands it over, most of it removed in one batch: every local file shares
    // the empty link, and the items left are exactly the others.
    void largeLibraryIndexAndBatchRemoval()
    {
        constexpr int kItems = 100000;
        QVector<LibraryItemPtr> library;
        QVector<int> batch;
        // Odd numbers are music and even ones video. Every fourth item has an empty link and the
        // rest share links numbered 0 to 999. All items whose number does not end in 0 go into the
        // batch, so 90000 are removed and 10000 stay.
        for (int i = 0; i < kItems; ++i) {
            LibraryItemPtr item(new LibraryItem);
            item->fileId = 2000000 + i;
            item->medialocation = i % 2 ? LibraryItem::KindMusic : LibraryItem::KindVideo;
            item->format = i % 2 ? QStringLiteral("mp3") : QStringLiteral("mp4");
            item->sourceUrl = i % 4 == 0 ? QString() : QStringLiteral("https://site.test/watch?v=big%1").arg(i % 1000);
            library << item;
            if (i % 10 != 0)
                batch << item->fileId;
        }
        QSignalSpy loaded(manager(), &DataManage::sAllLibraryData);
        manager()->onLibraryData_GetAllLibraryCallback(library);
        // The library is announced by a signal that may come later, so the test waits for it
        // before looking anything up.
        QTRY_COMPARE(loaded.count(), 1);
        QVERIFY(manager()->downloadedItems(true).contains(2000000 + kItems - 1));
        QVERIFY(manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=big1"), QStringLiteral("mp3")));

        manager()->removeDownloadedItemsById(batch);
        const QMap<int, LibraryItemPtr> left = manager()->downloadedItems(true);
        QVector<int> leftIds;
        // Earlier tests left downloaded items with lower ids, such as 999139. Only ids from
        // 2000000 on belong to this library.
        for (const int fileId : left.keys()) {
            if (fileId >= 2000000)
                leftIds << fileId;
        }
        QCOMPARE(leftIds.size(), kItems / 10);
        // The first id ends in 0, so the last digit of a file id equals the last digit of the
        // item's number.
        QVERIFY(std::all_of(leftIds.cbegin(), leftIds.cend(), [](int fileId) { return fileId % 10 == 0; }));
        // Kept items are the ones ending in 0: their links end in 0 too; a removed item's link is gone with it.
        QVERIFY(manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=big10"), QStringLiteral("mp4")));
        QVERIFY(!manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=big1"), QStringLiteral("mp3")));
        // Items whose number divides by 20 have an empty link and were kept. They are all video,
        // so the empty link still answers for mp4.
        QVERIFY(manager()->isDownloaded(QString(), QStringLiteral("mp4")));
        // Takes the remaining 10000 out again, so later tests do not carry them along.
        manager()->removeDownloadedItemsById(leftIds);
        QVERIFY(!manager()->downloadedItems(true).contains(2000000));
        QVERIFY(!manager()->isDownloaded(QStringLiteral("https://site.test/watch?v=big10"), QStringLiteral("mp4")));
    }

    void archivePlaces_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("expected");
        // With an empty head the folder follows from kind and format alone.
        QTest::newRow("audio") << 1 << "mp3"
                               << ""
                               << "music/a b";
        QTest::newRow("video") << 2 << "mp4"
                               << ""
                               << "video/a b";
        // Lyrics and subtitles share kind 4. The format decides: lrc goes to the music folder and
        // vtt to the video folder.
        QTest::newRow("lyrics") << 4 << "lrc"
                                << ""
                                << "music/a b";
        QTest::newRow("subtitles") << 4 << "vtt"
                                   << ""
                                   << "video/a b";
        QTest::newRow("picture") << 8 << "jpg"
                                 << ""
                                 << "image/a b";
        // With a head the search type picks the top folder and the list title becomes the folder
        // below it. The media kind no longer matters for the place.
        QTest::newRow("channel") << 2 << "mp4"
                                 << R"({"playlistTitle":"L","searchType":"yt_channel_videos"})"
                                 << "channel/L/a b";
        QTest::newRow("account") << 2 << "mp4"
                                 << R"({"playlistTitle":"L","searchType":"tiktok_account_liked"})"
                                 << "account/L/a b";
        QTest::newRow("hashtag") << 2 << "mp4"
                                 << R"({"playlistTitle":"L","searchType":"tiktok_tag"})"
                                 << "hashtag/L/a b";
        // The "../" of the title is dropped, so the result stays below the playlist folder.
        QTest::newRow("playlist") << 1 << "mp3"
                                  << R"({"playlistTitle":"../L","searchType":"playlist"})"
                                  << "playlist/L/a b";
    }

    void archivePlaces()
    {
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QString, head);
        QFETCH(QString, expected);
        // The title is "a/b". Its slash becomes a blank, since it would otherwise open one more
        // folder. The result has no extension.
        QCOMPARE(LibraryArchiver::relativePathOf(kind, format, QStringLiteral("a/b"), head), expected);
    }

    void kindsThatAreNotFiled()
    {
        // None of these kinds may be filed. The call still returns the item, but its kind stays as
        // it was and no archive signal follows.
        for (const int kind : { 2, 0, 16 | 128 }) {
            const LibraryItemPtr item = manager()->insertLibrary(QString(), QString(), 0, 0, 0, QStringLiteral("k"), 0,
                                                                 QString(), QString(), QString(), QStringLiteral("mp4"),
                                                                 QString(), kind, 0, QString(), false, QString());
            QSignalSpy archived(manager(), &DataManage::sArchivesLibraryItem);
            QCOMPARE(manager()->ArchiveLibrary(item->fileId), item);
            // Waits the full 300 ms, because a signal sent later from the event loop would escape
            // an immediate count. The three kinds take about a second together.
            QVERIFY(!archived.wait(300));
            QCOMPARE(item->medialocation, kind);
        }
    }

    void removalOfListFolders()
    {
        const QString playlistFile = m_harness.location() + QStringLiteral("playlist/L/a.mp3");
        const QString tagFile = m_harness.location() + QStringLiteral("hashtag/T/a.mp3");
        // Both items are built by hand with only an id, a kind and a path, so the removal has to
        // work from the path.
        for (const QString &path : { playlistFile, tagFile }) {
            touch(path);
            LibraryItemPtr item(new LibraryItem);
            item->fileId = nextFakeId();
            item->medialocation = LibraryItem::KindMusic;
            item->filePath = path;
            manager()->removeItem(item);
            QVERIFY(!QFile::exists(path));
        }
        // The playlist folder goes together with its last file. The hashtag folder stays although
        // it is empty as well.
        QVERIFY(!QFileInfo::exists(m_harness.location() + QStringLiteral("playlist/L")));
        QVERIFY(QFileInfo::exists(m_harness.location() + QStringLiteral("hashtag/T")));
    }

    void deletingSomeDownloadsLeavesTheOthers()
    {
        const LibraryItemPtr kept = m_harness.insertItem(QStringLiteral("kept"), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url("/k.mp3"));
        const LibraryItemPtr gone = m_harness.insertItem(QStringLiteral("gone"), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url("/g.mp3"));
        // The rows have to be written first, or the check for the missing row would pass without
        // any deletion.
        Database::instance()->flushPendingInserts();
        touch(gone->filePath);
        // A download can leave a second file named after the first plus the format. Both have to
        // go with the item.
        touch(gone->filePath + QStringLiteral(".mp3"));
        manager()->removeDownloadingItems({ gone->fileId });
        QVERIFY(!QFile::exists(gone->filePath));
        QVERIFY(!QFile::exists(gone->filePath + QStringLiteral(".mp3")));
        QVERIFY(!ManagerHarness::row(gone->fileId));
        QVERIFY(ManagerHarness::row(kept->fileId));
        QVERIFY(manager()->getItem(kept->fileId, true));
    }

    void missingFilesSweptInOnePass()
    {
        QVector<LibraryItemPtr> rows;
        for (int i = 0; i < 40; ++i) {
            const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("m%1").arg(i), i % 2 ? 1 : 2,
                                                             QStringLiteral("mp3"), m_harness.url("/m.mp3"));
            // Clearing the downloading bit turns the item into a finished one, and the path set
            // next points to a file that is not created. Both are needed for the sweep to take it.
            item->medialocation &= ~LibraryItem::KindDownloading;
            item->filePath = m_harness.location() + QStringLiteral("music/none%1.mp3").arg(i);
            rows << item;
        }
        // Keeps its downloading bit. A missing file is normal for an unfinished item, so the sweep
        // must leave it.
        const LibraryItemPtr unfinished = m_harness.insertItem(QStringLiteral("u"), LibraryItem::KindVideo,
                                                               QStringLiteral("mp4"), m_harness.url("/u.mp4"));
        rows << unfinished;
        // On a drive that is not mounted: the file cannot be looked at, so the item stays.
        const LibraryItemPtr unmounted = m_harness.insertItem(QStringLiteral("d"), LibraryItem::KindMusic,
                                                              QStringLiteral("mp3"), m_harness.url("/d.mp3"));
        unmounted->medialocation &= ~LibraryItem::KindDownloading;
        // The location is registered so that the item's path belongs to a known storage place, not
        // just to a missing folder.
        unmounted->locationId = StoragePath::instance()->insertLocation(QStringLiteral("/media/gone-drive/"));
        unmounted->filePath = QStringLiteral("/media/gone-drive/music/d.mp3");
        rows << unmounted;
        Database::instance()->flushPendingInserts();
        QSignalSpy removedOne(manager(), &DataManage::sRemoveLibraryItem);
        QSignalSpy removed(manager(), &DataManage::sRemoveLibraryItems);
        manager()->onLibraryData_GetDownloadedCallback(rows);
        // The removal is reported from the event loop after the callback has returned, so the test
        // has to wait for the signal.
        QVERIFY(removed.wait());
        QCOMPARE(removed.count(), 1);
        // Of the 42 rows handed over, 40 go, all in a single signal. The signal for single items
        // must stay silent, or listeners would refresh forty times.
        QCOMPARE(removed.first().first().value<QVector<int>>().size(), 40);
        QCOMPARE(removedOne.count(), 0);
        QVERIFY(!ManagerHarness::row(rows.first()->fileId));
        QVERIFY(ManagerHarness::row(unfinished->fileId));
        QVERIFY(ManagerHarness::row(unmounted->fileId));
    }

    void largeDownloadTipOncePerDay()
    {
        // Sets the stored time of the last tip back to 0, so the first check shows the tip
        // whatever ran before. The second check finds the new time and stays quiet.
        Config::instance()->setLargeDownloadTipTime(0);
        QSignalSpy tip(manager(), &DataManage::sShowLargeDownloadTip);
        manager()->checkLargeDownloadTip();
        manager()->checkLargeDownloadTip();
        QCOMPARE(tip.count(), 1);
    }

private:
    ManagerHarness m_harness;
};

// Runs with a QCoreApplication, so the tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestManagerStates)
#include "tst_managerstates.moc"
