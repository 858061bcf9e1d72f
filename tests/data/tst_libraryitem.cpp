// The library item record: defaults, kind tests and the transfer figures the queue shows.

#include "app/texthelpers.h"
#include "data/libraryitem.h"
#include "data/networkerrorcode.h"

#include <QRegularExpression>
#include <QtTest>

// Exercises the LibraryItem record in memory, without a database file. Kinds are bits in
// medialocation, set directly; the transfer figures go in through setters and are read back as
// percentages, sizes and texts. Several results depend on more than one field, so the order of the
// setters inside a test matters: a text or size is compared right after the change that should
// move it. One test changes the same items from two threads.
class TestLibraryItem : public QObject
{
    Q_OBJECT

private slots:
    void newItemDefaults()
    {
        LibraryItem item;
        QCOMPARE(item.fileId, -1);
        QVERIFY(item.isNew());
        QCOMPARE(item.showSnapshot, 1);
        QCOMPARE(item.httpCode(), 200);
        QVERIFY(item.isSuccess());
        QCOMPARE(item.resultText(), QStringLiteral("success"));
        QCOMPARE(item.callbackId(), -1);
        QCOMPARE(item.reparseId(), -1);
        QVERIFY(!item.isReparsing());
        QCOMPARE(item.restartMarker(), -1);
        QVERIFY(item.countOnInsert());
        QCOMPARE(item.progressState(), 0);
        QVERIFY(
            QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$")).match(item.createtm).hasMatch());
        QVERIFY(!item.isMusic() && !item.isVideo() && !item.isSubtitle() && !item.isImage() && !item.isDownloading()
                && !item.isHls() && !item.isDash() && !item.isPlaylistEntry());
    }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>(
            "answers"); // music video subtitle image downloading hls dash dlMusic dlVideo dlSub playlist
        QTest::newRow("music") << 1 << "10000000000";
        // medialocation is a sum of bits: 18 is 16 (downloading) + 2 (video), so the answers for
        // video, downloading and downloading video are 1.
        QTest::newRow("downloading video") << 18 << "01001000100";
        QTest::newRow("downloading subtitle") << 20 << "00101000010";
        QTest::newRow("picture") << 24 << "00011000000";
        // 112 is 16 + 32 + 64 with no media kind, which makes it a playlist entry; with the music
        // bit added, 113, it is a downloading music item instead.
        QTest::newRow("playlist") << 112 << "00001110001";
        QTest::newRow("playlist of music") << 113 << "10001111000";
    }

    void kinds()
    {
        QFETCH(int, kind);
        LibraryItem item;
        item.medialocation = kind;
        const bool answers[] = { item.isMusic(),
                                 item.isVideo(),
                                 item.isSubtitle(),
                                 item.isImage(),
                                 item.isDownloading(),
                                 item.isHls(),
                                 item.isDash(),
                                 item.isDownloadingMusic(),
                                 item.isDownloadingVideo(),
                                 item.isDownloadingSubtitle(),
                                 item.isPlaylistEntry() };
        QString text;
        for (bool answer : answers)
            text += answer ? QLatin1Char('1') : QLatin1Char('0');
        QTEST(text, "answers");
    }

    void progress_data()
    {
        QTest::addColumn<int>("explicitPercent");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("engineTotal");
        QTest::addColumn<int>("percent");
        // An explicit 0 is shown as set, although the bytes here would give 50; -1 asks for the
        // percentage to be worked out.
        QTest::newRow("explicit 0") << 0 << qint64(50) << qint64(100) << qint64(100) << 0;
        QTest::newRow("nothing yet") << -1 << qint64(0) << qint64(100) << qint64(100) << 0;
        // Without a file size the engine's total is the base: 50 of 200 gives 25.
        QTest::newRow("engine total only") << -1 << qint64(50) << qint64(0) << qint64(200) << 25;
        // There is no cap at 100: 150 of 100 bytes gives 150.
        QTest::newRow("above the size") << -1 << qint64(150) << qint64(100) << qint64(100) << 150;
        // These sizes do not fit in 32 bits, so the sum has to be done in a wider type than int.
        QTest::newRow("large") << -1 << qint64(3000000000LL) << qint64(6000000000LL) << qint64(6000000000LL) << 50;
    }

    void progress()
    {
        QFETCH(int, explicitPercent);
        QFETCH(qint64, downloaded);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, engineTotal);
        LibraryItem item;
        item.setFileSize(fileSize);
        item.raiseTotalSize(engineTotal);
        item.setDownloadedSize(downloaded);
        item.setProgress(explicitPercent);
        QTEST(item.progress(), "percent");
    }

    void sizeTexts()
    {
        LibraryItem item;
        item.setDownloadedSize(2048);
        item.setProgressState(0x10);
        QCOMPARE(item.sizeText(), formatFileSize(0, false));
        item.setProgressState(1);
        item.medialocation = 17;
        item.setSpeed(100);
        // The size is still 0: with a speed above 0 the total shows as --, without one as a
        // formatted 0.
        QCOMPARE(item.sizeText(), formatFileSize(2048, false) + QStringLiteral("/--"));
        item.setSpeed(0);
        QCOMPARE(item.sizeText(), formatFileSize(2048, false) + QLatin1Char('/') + formatFileSize(0, false));
        // Without the downloading bit the text is the file size alone; the 2048 downloaded bytes
        // no longer appear.
        item.medialocation = 1;
        item.setFileSize(1536);
        QCOMPARE(item.sizeText(), formatFileSize(1536, false));
        item.setSpeed(2048);
        QCOMPARE(item.speedText(), formatFileSize(2048, false) + QStringLiteral("/s"));
        QCOMPARE(item.statusText(), item.speedText());
    }

    void resultTexts()
    {
        LibraryItem item;
        item.setHttpCode(206);
        QCOMPARE(item.resultText(), QStringLiteral("success"));
        item.setHttpCode(404);
        QVERIFY(!item.isSuccess());
        QCOMPARE(item.resultText(), QStringLiteral("Error Code(404): ") + NetworkErrorCode::instance()->errorText(404));
        QCOMPARE(item.statusText(), QStringLiteral("Error: 404"));
    }

    void threadProgress()
    {
        LibraryItem item;
        item.setCallbackId(7);
        // Indexes run from 0 to 63: 64 and -1 are ignored, and reading 64 gives 0. The arguments
        // are index, total and done, so 200 and 50 give 25, while a total of 0 gives 0 rather than
        // a division by zero.
        item.setThreadProgress(64, 100, 50);
        item.setThreadProgress(-1, 100, 50);
        QCOMPARE(item.threadProgress(0), 0);
        item.setThreadProgress(3, 200, 50);
        item.setThreadProgress(63, 0, 10);
        QCOMPARE(item.threadProgress(3), 25);
        QCOMPARE(item.threadProgress(63), 0);
        QCOMPARE(item.threadProgress(64), 0);
        item.clearThreadProgress();
        QCOMPARE(item.threadProgress(3), 0);
        // Three bits are set but the expected count is 2, so kindCount() is not a plain count of
        // bits.
        item.setThreadBits(1 | 2 | 8);
        QCOMPARE(item.kindCount(), 2);
    }

    void sizesOfStreams()
    {
        LibraryItem item;
        item.medialocation = 2 | 16 | 32; // a video HLS stream, not live
        // A stream that is not live takes a new size once the download has reached the old one:
        // with 500 of 1000 bytes the 2000 is refused, with 1000 of 1000 it is accepted. The first
        // size passes because nothing was expected yet.
        item.setFileSize(1000);
        item.setDownloadedSize(500);
        item.setFileSize(2000);
        QCOMPARE(item.fileSize(), 1000);
        item.setDownloadedSize(1000);
        item.setFileSize(2000);
        QCOMPARE(item.fileSize(), 2000);
        QCOMPARE(item.totalSize(), 2000);
        // The total can be raised but not lowered this way: 1500 is below 2000 and is ignored.
        item.raiseTotalSize(1500);
        QCOMPARE(item.totalSize(), 2000);
        // A live stream takes the new size at once, even with nothing downloaded.
        item.setHttpLive(true);
        item.setDownloadedSize(0);
        item.setFileSize(3000);
        QCOMPARE(item.fileSize(), 3000);
    }

    void pauseAndQueue()
    {
        LibraryItem item;
        // One setter switches between two states: true gives 2, paused, and false gives 8, queued.
        item.setPausedOrQueued(true);
        QCOMPARE(item.progressState(), 2);
        QVERIFY(item.isPaused());
        item.setPausedOrQueued(false);
        QCOMPARE(item.progressState(), 8);
        QVERIFY(!item.isPaused());
    }

    // A stored item's transfer state is made on its first change; two threads making the first change of the same
    // items at once both keep theirs.
    void firstChangesFromTwoThreadsAreBothKept()
    {
        constexpr int kItems = 20000;
        QVector<LibraryItemPtr> items;
        for (int i = 0; i < kItems; ++i)
            items << LibraryItemPtr::create();
        // Both loops walk the same items in the same order, so that first changes to one item can
        // meet. The vector is read as const, which keeps it from detaching while two threads use
        // it.
        std::unique_ptr<QThread> speeds(QThread::create([&items] {
            for (const LibraryItemPtr &item : qAsConst(items))
                item->setSpeed(1000);
        }));
        speeds->start();
        for (const LibraryItemPtr &item : qAsConst(items))
            item->setProgress(40);
        // The other thread has to be done before the reads below, or they would race with its
        // writes.
        QVERIFY(speeds->wait(10000));
        for (const LibraryItemPtr &item : qAsConst(items)) {
            QCOMPARE(item->speed(), 1000);
            QCOMPARE(item->progress(), 40);
            QCOMPARE(item->callbackId(), -1);
        }
    }
};

QTEST_GUILESS_MAIN(TestLibraryItem)

#include "tst_libraryitem.moc"
