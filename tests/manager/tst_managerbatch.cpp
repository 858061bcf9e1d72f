// Bulk download requests: how an entry becomes an item, a request that ends in filed downloads, what a list's
// entry carries into its file and row, paused requests,
// what Delete All and a quit during the hand-over leave in the library, and a process ending mid hand-over.

#include "data/database.h"
#include "data/storagepath.h"
#include "engine/batchentry.h"
#include "engine/datamanage.h"
#include "managerharness.h"
#include "patience.h"

#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The slots run in the order they are declared and share one harness, one manager and one library.
// That is why the tests use their own title prefixes and why a flag set on the manager has to be
// put back before the next test relies on it.
class TestManagerBatch : public QObject
{
    Q_OBJECT

private:
    DataManage *manager() { return DataManage::instance(); }

    QJsonObject request(int count, const QString &prefix, bool allPause = false)
    {
        return ManagerHarness::songRequest(m_harness.url("/song.html"), prefix, count, allPause);
    }

    // Queues a request while the list's Delete All confirmation is open: every item is made, none handed over.
    bool queueHeldBack(int count, const QString &prefix)
    {
        // The flag is still set on return, whether the wait succeeded or not; the caller lifts it
        // with setEmptyingAll(false) and wakeWorker(). The count must match exactly, so no items
        // may be pending from an earlier request.
        manager()->setEmptyingAll(true);
        manager()->batchDownload(request(count, prefix), false);
        return QTest::qWaitFor([&] { return manager()->pendingItemCount() == count; }, 30000);
    }

    // Finds rows by the start of their title: "Kept" matches "Kept 0" to "Kept 2". The condition
    // begins with AND because it is appended to the library query, and a % or _ in the prefix
    // would act as a wildcard.
    QVector<int> rowsTitled(const QString &prefix)
    {
        QVector<int> ids;
        for (const LibraryItemPtr &row : Database::instance()->libraryItemsBySql(
                 Database::libraryItemQuery() + QStringLiteral(" AND lib.title LIKE ?"), { prefix + "%" }))
            ids << row->fileId;
        return ids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(true));
        // Points the usage record at the loopback server before the first request is made, so that
        // it can be counted there.
        qputenv("TUNEBROOK_BATCH_RECORD_URL", (m_harness.url("/batchDownloadRecord")).toUtf8());
        m_harness.server().route("/batchDownloadRecord", TestHttpServer::Response::text("ok"));
        QVERIFY(m_harness.serveSong());
    }

    void entriesBecomeItems_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        // The expected kinds are sums with the downloading bit 16: music 16 + 1 = 17, video 16 + 2
        // = 18, image 16 + 8 = 24.
        QTest::newRow("music 320k") << QJsonObject {
            { "checkedType", "music" }, { "checkedExt", "m4a" }, { "checkedQuality", "320k" }
        } << 17 << "m4a" << 320;
        // Without checkedExt a music entry has an empty format, and the word "High" stands for
        // 320.
        QTest::newRow("music High") << QJsonObject { { "checkedType", "music" }, { "checkedQuality", "High" } } << 17
                                    << "" << 320;
        QTest::newRow("video 1080p") << QJsonObject { { "checkedType", "video" }, { "checkedQuality", "1080p" } } << 18
                                     << "mp4" << 1080;
        // A video without a quality gets 1080, and its format is mp4 although no extension was
        // given.
        QTest::newRow("video empty") << QJsonObject { { "checkedType", "video" } } << 18 << "mp4" << 1080;
        QTest::newRow("video low") << QJsonObject { { "checkedType", "video" }, { "checkedQuality", "low" } } << 18
                                   << "mp4" << 360;
        QTest::newRow("image") << QJsonObject { { "checkedType", "image" } } << 24 << "jpg" << 0;
        // An unknown type is treated as a video, with the same defaults.
        QTest::newRow("other") << QJsonObject { { "checkedType", "gif" } } << 18 << "mp4" << 1080;
    }

    void entriesBecomeItems()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(int, quality);
        const BatchEntry batchEntry(entry);
        QCOMPARE(batchEntry.kind(), kind);
        QCOMPARE(batchEntry.format(), format);
        QCOMPARE(batchEntry.quality(), quality);
    }

    void entryTexts()
    {
        // The link has an escaped space and the location is blank, to show that the first is
        // passed on undecoded and the second counts as not given.
        const BatchEntry plain({ { "checkedUrl", "https://site.test/v?x=1%20" },
                                 { "checkedQuality", "320k" },
                                 { "checkedType", "music" },
                                 { "checkedTitle", "a/b" },
                                 { "checkedLocation", "  " } });
        // Fields are written as name*value and parted by a double quote. An absent subtitle
        // language becomes "none", and param stays empty at the end.
        QCOMPARE(plain.parameterText(),
                 QStringLiteral("https://site.test/v?x=1%20\"quality*320k\"type*music\"subtitleLan*none\"param*"));
        // The slash stays in the title; it is replaced later, when a file name is made from it.
        QCOMPARE(plain.title(), QStringLiteral("a/b"));
        QCOMPARE(plain.location(QStringLiteral("/here/")), QStringLiteral("/here/"));
        QVERIFY(plain.playlistHead().isEmpty());
        // The head's title loses its outer blanks and the colon, while the two inner spaces stay:
        // "  Best:  of " becomes "Best  of".
        const QJsonObject listed { { "playlistTitle", "  Best:  of " }, { "searchType", "yt_channel_shorts" } };
        QCOMPARE(DataManage::playlistHeadText(listed),
                 QStringLiteral(R"({"playlistTitle":"Best  of","searchType":"yt_channel_shorts"})"));
        // A title alone is not enough: with search type "video" the head is empty.
        QVERIFY(DataManage::playlistHeadText({ { "playlistTitle", "x" }, { "searchType", "video" } }).isEmpty());
    }

    void requestEndsInFiledDownloads()
    {
        // Both spies are set before the request so that no signal is missed. The usage record
        // count further down expects exactly 1, which holds because no earlier slot sends a bulk
        // request.
        QSignalSpy counts(manager(), &DataManage::sBatchNewItemCount);
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload(request(3, QStringLiteral("Batch")), false);
        // The request counts as queued as soon as batchDownload() returns, before the worker has
        // announced an item.
        QVERIFY(manager()->hasQueuedBatch());
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 3);
        QCOMPARE(items.size(), 3);
        QCOMPARE(counts.first().first().toInt(), 3);
        for (const LibraryItemPtr &item : items) {
            QVERIFY(!item->countOnInsert());
            // The source link is the entry's parameter text, which ends in an empty param when the
            // entry gives none.
            QVERIFY(item->sourceUrl.endsWith(QStringLiteral("\"param*")));
            QVERIFY(m_harness.waitArchived(item));
            QVERIFY(item->filePath.startsWith(m_harness.location() + QStringLiteral("music/Batch ")));
        }
        // The batch leaves the queue a little after its last item is announced, so this is waited
        // for rather than checked at once.
        QVERIFY(QTest::qWaitFor([&] { return !manager()->hasQueuedBatch(); }, 5000));
        // One usage record for the request, with the letter of the kind after each quality as it was written.
        QTRY_COMPARE(m_harness.server().hitCount("/batchDownloadRecord"), 1);
        // The quality "128k" followed by the music letter "k" gives "128kk".
        QVERIFY(m_harness.server().requests("/batchDownloadRecord").first().body.contains("128kk"));
    }

    // Episodes of a feed whose channel picture is a square: each file carries its entry's title as the list gives
    // it, in its tag and its row, whatever a file name may not hold (only the file's name follows the name rule),
    // and the channel picture whole and at its size, not the band the result list left of it in the thumbnails;
    // the row's picture is made from it.
    void feedEpisodesCarryTheirTitleAndTheChannelPicture_data()
    {
        // In the expected names each forbidden character becomes one space, runs are not
        // shortened, and outer blanks are cut. The quote, space and angle bracket between "Quoted"
        // and "Live" thus leave three spaces, while the leading quote leaves none.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("colon") << "Rock 'n' Roll & Blues: Episode 4"
                               << "Rock 'n' Roll & Blues  Episode 4.mp3";
        QTest::newRow("slashes, question mark, star") << "AC/DC \\ Live? At *Wembley*, 1979"
                                                      << "AC DC   Live  At  Wembley , 1979.mp3";
        QTest::newRow("quotes, angle brackets, bar") << "\"Quoted\" <Live> | B-side"
                                                     << "Quoted   Live    B-side.mp3";
        QTest::newRow("another script")
            << QStringLiteral("\u6771\u4eac: \u591c\u306e\u6b4c / \u7b2c2\u8a71 \"\u661f\" <\u30e9\u30a4\u30d6> \u5b8c")
            << QStringLiteral(
                   "\u6771\u4eac  \u591c\u306e\u6b4c   \u7b2c2\u8a71  \u661f   \u30e9\u30a4\u30d6  \u5b8c.mp3");
    }

    void feedEpisodesCarryTheirTitleAndTheChannelPicture()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        const QString picture = m_harness.mediaPath(QStringLiteral("channel.jpg"));
        // Made for the first data row and reused by the later ones, as the media folder lives as
        // long as the harness.
        QVERIFY(
            QFile::exists(picture)
            || ManagerHarness::makeMedia(picture, { "-f", "lavfi", "-i", "testsrc=size=600x600", "-frames:v", "1" }));
        m_harness.server().route("/feed/channel.jpg",
                                 TestHttpServer::Response::text(ManagerHarness::fileBytes(picture))
                                     .withHeader("Content-Type", "image/jpeg"));
        const QString channelPicture = m_harness.url("/feed/channel.jpg");
        // A yellow 265x150 picture is put where the thumbnail of this link is kept. If the
        // download took its cover from there, the size check below would see 265x150 instead of
        // 600x600.
        QImage band(265, 150, QImage::Format_RGB32);
        band.fill(Qt::yellow);
        QVERIFY(band.save(StoragePath::snapshotPath(channelPicture), "PNG"));

        QJsonObject request = ManagerHarness::songRequest(m_harness.url("/song.html"), QString(), 1);
        // JSON objects are values: this is a copy, so the changed entry has to be put back into
        // the request as a new array.
        QJsonObject entry = request.value("url").toArray().first().toObject();
        entry.insert("checkedTitle", title);
        entry.insert("checkedThumbnail", channelPicture);
        // The list title together with the search type "playlist" sends the file to
        // "playlist/Blues Hour/" instead of "music/".
        entry.insert("playlistTitle", "Blues Hour");
        entry.insert("searchType", "playlist");
        request.insert("url", QJsonArray { entry });
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        manager()->batchDownload(request, false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QCOMPARE(items.size(), 1);
        const LibraryItemPtr item = items.first();
        QVERIFY(m_harness.waitArchived(item));

        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("playlist/Blues Hour/") + fileName);
        // The row is read back from the database, so this checks what was stored and not just the
        // item in memory.
        QCOMPARE(ManagerHarness::row(item->fileId)->title, title);
        const QJsonObject probe = ManagerHarness::probe(item->filePath);
        QCOMPARE(probe.value("format").toObject().value("tags").toObject().value("title").toString(), title);
        // Starts as an invalid size, so a file without a cover fails the comparison. ffprobe lists
        // an embedded picture as a video stream, which is why an audio file is searched for one.
        QSize cover;
        for (const QJsonValue &stream : probe.value("streams").toArray()) {
            if (stream.toObject().value("codec_type").toString() == QLatin1String("video"))
                cover = QSize(stream.toObject().value("width").toInt(), stream.toObject().value("height").toInt());
        }
        QCOMPARE(cover, QSize(600, 600));
        // The row shows that picture too, read down to the rows' height.
        QCOMPARE(QImage(ManagerHarness::row(item->fileId)->snapshot).size(), QSize(360, 360));
    }

    void pausedRequestStillAsksForItsLinks()
    {
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        // The request is paused as a whole, yet its items are still parsed. The harness stores the
        // link it gets but does not start a paused item, so the link fills in while the state
        // stays paused.
        manager()->batchDownload(request(2, QStringLiteral("Paused"), true), false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 2);
        QCOMPARE(items.size(), 2);
        for (const LibraryItemPtr &item : items) {
            QVERIFY(QTest::qWaitFor([&] { return !item->downloadUrl.isEmpty(); }, 60000)); // its link came
            QCOMPARE(item->progressState(), int(DataManage::ProgressPaused));
        }
    }

    void deleteAllRemovesOnlyTheRequestsItems()
    {
        const LibraryItemPtr other = m_harness.insertItem(QStringLiteral("Unrelated"), LibraryItem::KindMusic,
                                                          QStringLiteral("mp3"), m_harness.url("/other.mp3"));
        // Writes the unrelated row out now, so that it is in the library before the pending
        // inserts are cleared below.
        Database::instance()->flushPendingInserts();
        QVERIFY(queueHeldBack(4, QStringLiteral("Dropped")));
        // The held-back items already have rows before any is handed over; without this check the
        // later test for none left would prove nothing.
        QCOMPARE(rowsTitled(QStringLiteral("Dropped")).size(), 4);

        // The confirmation, as the download list gives it.
        manager()->setBatchAbort(true);
        // The clearing happens while the worker is still held back and the abort is set. Lifting
        // the hold first would let it hand over items whose rows are about to go.
        manager()->clearPendingInserts();
        manager()->clearQueuedBatches();
        manager()->setEmptyingAll(false);
        manager()->wakeWorker();
        QVERIFY(QTest::qWaitFor([&] { return !manager()->hasQueuedBatch(); }, 10000));
        QVERIFY(rowsTitled(QStringLiteral("Dropped")).isEmpty());
        // The row outside the request must survive, which shows that the clearing is limited to
        // the pending items.
        QVERIFY(ManagerHarness::row(other->fileId));
        QCOMPARE(manager()->pendingItemCount(), 0);
    }

    void quitDuringHandOverKeepsTheRows()
    {
        QVERIFY(queueHeldBack(3, QStringLiteral("Kept")));
        // Created after the items are queued, so it counts hand-overs made once the worker is
        // released.
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        // The main window's quit: the abort first, then the run flag.
        manager()->setBatchAbort(true);
        manager()->setEmptyingAll(false);
        manager()->wakeWorker();
        manager()->setRunning(0);
        QVERIFY(QTest::qWaitFor([&] { return !manager()->hasQueuedBatch(); }, 10000));
        // One announcement is accepted, since the worker may already be past its check of the
        // abort when the quit comes.
        QVERIFY(inserted.count() <= 1);
        // Unlike Delete All, a quit does not clear the pending inserts, so the three rows remain.
        QCOMPARE(rowsTitled(QStringLiteral("Kept")).size(), 3);
        // The manager is shared by the whole process, so the run flag is set back for whatever
        // uses it next.
        manager()->setRunning(1);
    }

    // The application object owns what the worker posts to (the usage records' sender): a process that ends in the
    // middle of a bulk hand-over must not leave the worker running past it.
    void workerEndsWithTheApplication()
    {
        // Runs in a process of its own because the application object has to be destroyed, which
        // this test program cannot do to the one it runs on.
        QProcess child;
        // Gives the child the harness's temporary home, from which it takes its data folder.
        child.setProcessEnvironment(m_harness.home().environment());
        child.start(QStringLiteral(TUNEBROOK_TEST_DIR "/bulkquitchild"), { m_harness.location() });
        QVERIFY(child.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash. Code 1 would say that
        // the worker was still busy, 2 that the arguments were wrong.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    // Created with the test object and destroyed with it, so the engine stays loaded across the
    // slots and is stopped after the last one.
    ManagerHarness m_harness;
};

// Runs on a plain QCoreApplication without a display; QImage needs no GUI application for the
// pictures used here.
QTEST_GUILESS_MAIN(TestManagerBatch)
#include "tst_managerbatch.moc"
