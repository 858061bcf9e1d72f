/*
 * Feeds list links to the playlist loader and checks the batch requests, signals and rows that
 * come back. The recorder installed in initTestCase stores each request in m_batches and writes
 * "batch:N" to m_events, where the removal signal writes "remove:id", so one list holds the order
 * of both. A test queues links with addPlaylist, lets the event loop run until no loader is left,
 * and then compares. The logs are emptied before each test, but the loader, the library and the
 * settings are shared by the whole run, so a test that changes them puts them back before its
 * checks.
 */
#include "searchharness.h"

#include "data/config.h"
#include "engine/datamanage.h"
#include "engine/playlistloadmananger.h"
#include "patience.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// The upper limit of a wait, in milliseconds. The waits end as soon as their condition holds, so a
// large value costs time only when a test is about to fail.
constexpr int kListMs = 120000;

// Keeps the order of the request. An entry without a link gives an empty string instead of being
// dropped, so the size of the result is the number of entries.
QStringList checkedUrls(const QJsonObject &request)
{
    QStringList urls;
    for (const QJsonValue &entry : request.value("url").toArray())
        urls.append(entry.toObject().value("checkedUrl").toString());
    return urls;
}

// The index must be below spy.count(), so check the count or wait for it before asking for a row.
LibraryItemPtr itemOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<LibraryItemPtr>();
}

} // namespace

// The playlist loader with the real engine paging loopback list pages: one list at a time, one batch request per
// page, the placeholder row before the first request and gone after the first page, failed lists, skipped
// downloads, Pause All, stopped loaders that never come back, and the marker of Instagram links.
class TestPlaylistLoader : public QObject
{
    Q_OBJECT

private:
    QString url(const QString &path) const { return m_harness.url(path); }

    // Runs the event loop while it waits, which is what lets the loaders move on. False means the
    // time ran out; tests that changed a setting keep the result and check it after putting the
    // setting back.
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return m_manager->loaderCount() == 0; }, kListMs);
    }

    // Order and duplicates are kept: a list of three pages gives the same "remove:" line three
    // times.
    QStringList removals() const
    {
        QStringList removed;
        for (const QString &event : m_events) {
            if (event.startsWith("remove:"))
                removed.append(event);
        }
        return removed;
    }

    SearchHarness m_harness;
    PlaylistLoadMananger *m_manager = nullptr;
    // Requests in the order they were handed over. A test with two runs clears it in between, so
    // that first() is the request of the second run.
    QList<QJsonObject> m_batches;
    QStringList m_events;
    // An optional step run inside the hand-over of a page, after the request was stored, so
    // m_batches.size() already counts the current page: 1 during the first.
    std::function<void(const QJsonObject &)> m_onBatch;
    // Kept as a member because one test takes the handler out and has to install the same one
    // again.
    PlaylistAutoLoad::BatchHandler m_recorder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        // 45 entries make three pages of 20, 20 and 5, the smallest case here with a full page
        // after the first and a part page at the end.
        m_harness.routeList("/list.html", "Long list", 45);
        m_harness.routeList("/list2.html", "Second list", 45);
        m_harness.routeList("/short.html", "Short list", 3);
        // The host is the loopback server, so the site's name can only appear in the path of the
        // link.
        m_harness.routeList("/instagram.com/short.html", "Posts", 3);
        m_harness.routeList("/one.html", "One clip", 1);
        m_harness.server().route("/text.html",
                                 TestHttpServer::Response::text("<html><body><p>words</p></body></html>")
                                     .withHeader("Content-Type", "text/html"));
        m_harness.server().route("/signin.html", TestHttpServer::Response::text("who are you", 401));
        DataManage *manager = DataManage::instance();
        // A signal without an item is logged as -1, so it shows up in the comparison of events
        // instead of crashing the test.
        connect(manager, &DataManage::sRemoVevirtualLibraryItem, this, [this](LibraryItemPtr item) {
            m_events.append("remove:" + QString::number(item ? item->fileId : -1));
        });
        m_manager = PlaylistLoadMananger::instance();
        // The order matters: the request is stored and logged before the test's own step runs,
        // because that step counts the stored requests and may stop or pause the loader.
        m_recorder = [this](const QJsonObject &request) {
            m_batches.append(request);
            m_events.append("batch:" + QString::number(request.value("url").toArray().size()));
            if (m_onBatch)
                m_onBatch(request);
        };
        m_manager->setBatchHandler(m_recorder);
    }

    void init()
    {
        m_batches.clear();
        m_events.clear();
        // A step left over from the test before may hold references to that test's local
        // variables, which are gone by now.
        m_onBatch = nullptr;
    }

    // The same link pasted twice without an item gives two loaders and two placeholder rows. The
    // count of 2 is read before the event loop runs, so neither loader can have finished.
    void twoPastesLoadOneAtATime()
    {
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy balls(DataManage::instance(), &DataManage::sShowBallAnimation);
        const QString link = url("/list.html");
        m_manager->addPlaylist(link, true, QPoint(7, 9), LibraryItemPtr(), "MP3");
        m_manager->addPlaylist(link, false, QPoint(7, 9), LibraryItemPtr(), "MP3");
        QCOMPARE(m_manager->loaderCount(), 2);
        QVERIFY(waitIdle());

        QCOMPARE(inserted.count(), 2);
        for (int i = 0; i < 2; ++i) {
            const LibraryItemPtr placeholder = itemOf(inserted, i);
            QCOMPARE(placeholder->medialocation, int(LibraryItem::KindPlaylistEntry));
            QCOMPARE(placeholder->title, link);
            QCOMPARE(placeholder->sourceUrl, link);
            QCOMPARE(placeholder->format, QString("mp3"));
        }
        // Both calls pass the same point, but only the first asks for the animation, so there is
        // one ball and not two.
        QCOMPARE(balls.count(), 1);
        QCOMPARE(balls.first().at(0).toPoint(), QPoint(7, 9));

        // The first list is taken page by page and leaves the queue after its first page; then the second.
        const QString first = "remove:" + QString::number(itemOf(inserted, 0)->fileId);
        const QString second = "remove:" + QString::number(itemOf(inserted, 1)->fileId);
        // The removal signal follows every page and not just the first, hence three removals for
        // each list. No "batch" of the second list may stand before the last removal of the first.
        QCOMPARE(m_events,
                 QStringList({ "batch:20", first, "batch:20", first, "batch:5", first, "batch:20", second, "batch:20",
                               second, "batch:5", second }));
        QStringList links;
        for (int i = 0; i < 3; ++i)
            links += checkedUrls(m_batches.at(i));
        // 20 + 20 + 5 different links: a page that repeated or lost entries of its neighbour would
        // make the set smaller than 45.
        QCOMPARE(QSet<QString>(links.begin(), links.end()).size(), 45);
        // The second paste starts again at the first page instead of going on where the first one
        // ended.
        QCOMPARE(checkedUrls(m_batches.at(3)), checkedUrls(m_batches.at(0)));

        const QJsonObject request = m_batches.first();
        QCOMPARE(request.value("paste_url_dl").toString(), QString("yes"));
        QVERIFY(!request.contains("allPause"));
        Config *config = Config::instance();
        const QJsonObject entry = request.value("url").toArray().first().toObject();
        QVERIFY(entry.value("checkedUrl").toString().startsWith(m_harness.server().baseUrl() + "/"));
        QVERIFY(!entry.value("checkedTitle").toString().isEmpty());
        QCOMPARE(entry.value("checkedType").toString(), QString("music"));
        QCOMPARE(entry.value("checkedExt").toString(), QString("mp3"));
        // The expected quality and language are read from the settings, so the check holds for
        // whatever values they have.
        QCOMPARE(entry.value("checkedQuality").toString(),
                 PlaylistAutoLoad::qualityText(config->pasteUrlFormat(), config->pasteUrlQuality()));
        QCOMPARE(entry.value("subtitleLanguage").toString(), config->pasteUrlLang());
        QCOMPARE(entry.value("checkedFavicon").toString(), m_harness.server().baseUrl() + "/favicon.ico");
        QCOMPARE(entry.value("playlistTitle").toString(), QString("Long list"));
        QCOMPARE(entry.value("searchType").toString(), QString("playlist"));
        QCOMPARE(entry.value("isParse").toBool(), false);
        QVERIFY(!entry.contains("isInstagram"));
        // Six pages, one extraction: the engine pages a list from what it read once.
        QCOMPARE(m_harness.server().hitCount("/list.html"), 1);
    }

    void placeholderPrecedesFirstRequest()
    {
        // The list is cached by the engine now, so its first page comes back long before 100 ms.
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_manager->addPlaylist(url("/list.html"), false, QPoint(), LibraryItemPtr(), "MP4");
        // Counted straight after the call, with no event loop in between: the row must be added by
        // addPlaylist itself and not by a later event.
        QCOMPARE(inserted.count(), 1);
        QVERIFY(waitIdle());
        QCOMPARE(m_batches.size(), 3);
        const QString placeholder = "remove:" + QString::number(itemOf(inserted, 0)->fileId);
        QCOMPARE(removals(), QStringList({ placeholder, placeholder, placeholder }));
        const QJsonObject entry = m_batches.first().value("url").toArray().first().toObject();
        QCOMPARE(entry.value("checkedType").toString(), QString("video"));
        QCOMPARE(entry.value("checkedExt").toString(), QString("mp4"));
        TRY_COMPARE_AND_HOLD(inserted.count(), 1, 200);
    }

    // A row that is already there is passed in, as when a failed list is tried again. The second
    // call finds a loader for that item and adds nothing, so there is one loader, one change from
    // failed to queued and one update signal.
    void samePlaceholderItemAddsOneLoader()
    {
        const QString link = url("/short.html");
        const LibraryItemPtr item = DataManage::instance()->insertPlaylistPlaceholder(link, false, QPoint());
        item->setProgressState(DataManage::ProgressFailed);
        QSignalSpy updated(DataManage::instance(), &DataManage::sUpdateLibraryItem);
        m_manager->addPlaylist(link, false, QPoint(), item, "MP3");
        m_manager->addPlaylist(link, false, QPoint(), item, "MP3");
        QCOMPARE(m_manager->loaderCount(), 1);
        QCOMPARE(item->progressState(), int(DataManage::ProgressQueued));
        QCOMPARE(updated.count(), 1);
        QVERIFY(waitIdle());
        QCOMPARE(m_batches.size(), 1);
        QCOMPARE(removals(), QStringList({ "remove:" + QString::number(item->fileId) }));
    }

    // The first loader is stopped while it hands over its first page. Its list has 45 entries and
    // would send three batches; only the 20 of page one may arrive, then the 3 of the short list,
    // which makes two batches in all.
    void stoppedLoaderNeverComesBack()
    {
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_onBatch = [this, &inserted](const QJsonObject &) {
            if (m_batches.size() == 1)
                m_manager->stopForItem(itemOf(inserted, 0)->fileId);
        };
        m_manager->addPlaylist(url("/list2.html"), false, QPoint(), LibraryItemPtr(), "MP3");
        m_manager->addPlaylist(url("/short.html"), false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        TRY_COMPARE_AND_HOLD(m_batches.size(), 2, 500);
        QCOMPARE(m_batches.at(0).value("url").toArray().size(), 20);
        QCOMPARE(m_batches.at(0).value("url").toArray().first().toObject().value("playlistTitle").toString(),
                 QString("Second list"));
        QCOMPARE(m_batches.at(1).value("url").toArray().first().toObject().value("playlistTitle").toString(),
                 QString("Short list"));
    }

    // The step sets the pause after page one (size 1) and lifts it after page two (size 2), so
    // each change shows in the page that follows: only the second request carries the mark. The
    // third call sets false again, which leaves the manager unpaused for the next test.
    void pauseAllMarksLaterPages()
    {
        m_onBatch = [this](const QJsonObject &) { m_manager->setAllPaused(m_batches.size() == 1); };
        m_manager->addPlaylist(url("/list.html"), false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        QCOMPARE(m_batches.size(), 3);
        QVERIFY(!m_batches.at(0).contains("allPause"));
        QCOMPARE(m_batches.at(1).value("allPause").toString(), QString("yes"));
        QVERIFY(!m_batches.at(2).contains("allPause"));
    }

    // The code is what the row's httpCode() must hold after the failure; 0 stands for a failure
    // that brought no code.
    void failedFirstPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("signIn");
        QTest::newRow("one clip, no list items") << "/one.html" << int(PlaylistAutoLoad::kEmptyListCode) << false;
        QTest::newRow("no media") << "/text.html" << 3010 << false;
        QTest::newRow("sign-in") << "/signin.html" << 10003 << true;
        QTest::newRow("missing page, no code") << "/gone.html" << 0 << false;
    }

    // A list that fails on its first page sends no batch and keeps its placeholder: the row is not
    // removed but marked as failed, with exactly one update signal for that same item.
    void failedFirstPage()
    {
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(bool, signIn);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy updated(DataManage::instance(), &DataManage::sUpdateLibraryItem);
        m_manager->addPlaylist(url(path), false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = itemOf(inserted, 0);
        QCOMPARE(m_batches.size(), 0);
        QCOMPARE(removals(), QStringList());
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), code);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(itemOf(updated, 0), item);
        // For a sign-in failure the row carries the address of the login page, while its source
        // stays the pasted link, so the list can be tried again from the row.
        if (signIn) {
            QCOMPARE(item->signInUrl, QString("http://127.0.0.1/login"));
            QCOMPARE(item->sourceUrl, url(path));
            QCOMPARE(item->reparseId(), -1);
        }
    }

    // The first run only collects the links in the form the loader sends them, because the library
    // rows have to carry exactly these to be matched in the second run.
    void skipDownloadedLeavesOutTheLibrary()
    {
        const QString link = url("/short.html");
        m_manager->addPlaylist(link, false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        const QStringList all = checkedUrls(m_batches.first());
        QCOMPARE(all.size(), 3);

        // One entry finished as music, one only as a video: only the music one counts for an mp3 list.
        DataManage *manager = DataManage::instance();
        LibraryItemPtr music(new LibraryItem);
        music->fileId = 900001;
        music->sourceUrl = all.at(0);
        music->format = "mp3";
        music->medialocation = LibraryItem::KindMusic;
        LibraryItemPtr video(new LibraryItem);
        video->fileId = 900002;
        video->sourceUrl = all.at(1);
        video->format = "mp4";
        video->medialocation = LibraryItem::KindVideo;
        manager->addDownloadedItem(music);
        manager->addDownloadedItem(video);
        Config *config = Config::instance();
        const bool skipBefore = config->skipDownloadedNew();
        config->setSkipDownloadedNew(true);
        m_batches.clear();
        m_manager->addPlaylist(link, false, QPoint(), LibraryItemPtr(), "MP3");
        const bool idle = waitIdle();
        // The setting and the rows are put back before the first check, since a failed check
        // leaves the function at once and the tests after this one would inherit them.
        config->setSkipDownloadedNew(skipBefore);
        manager->removeDownloadedItem(music);
        manager->removeDownloadedItem(video);
        QVERIFY(idle);
        QCOMPARE(m_batches.size(), 1);
        // mid(1) drops only the first link, the one filed as music; the second stays in although a
        // video of it is filed.
        QCOMPARE(checkedUrls(m_batches.first()), all.mid(1));
    }

    // With skip-downloaded on, an entry is left out while a row of it in that format's kind is filed, or waits,
    // parses, runs or is converted in the queue; a paused, failed or stopped row of it is no download, and the entry
    // is queued again.
    void skipDownloadedLeavesOutWhatIsFiledOrUnderWay_data()
    {
        QTest::addColumn<int>("state"); // the row's download state; -1: filed
        QTest::addColumn<bool>("skipped");
        QTest::newRow("filed") << -1 << true;
        QTest::newRow("queued") << int(DataManage::ProgressQueued) << true;
        QTest::newRow("parsing") << int(DataManage::ProgressQueued | DataManage::ProgressParsing) << true;
        QTest::newRow("running") << int(DataManage::ProgressDownloading) << true;
        QTest::newRow("waiting for the network")
            << int(DataManage::ProgressDownloading | DataManage::ProgressWaitingNetwork) << true;
        QTest::newRow("converting") << int(DataManage::ProgressConverting) << true;
        QTest::newRow("paused") << int(DataManage::ProgressPaused) << false;
        QTest::newRow("paused while converting")
            << int(DataManage::ProgressPaused | DataManage::ProgressPausedConverting) << false;
        QTest::newRow("failed") << int(DataManage::ProgressFailed) << false;
        QTest::newRow("stopped") << int(DataManage::ProgressStopped) << false;
    }

    void skipDownloadedLeavesOutWhatIsFiledOrUnderWay()
    {
        QFETCH(int, state);
        QFETCH(bool, skipped);
        const QString link = url("/short.html");
        m_manager->addPlaylist(link, false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        const QStringList all = checkedUrls(m_batches.first());
        QCOMPARE(all.size(), 3);

        DataManage *manager = DataManage::instance();
        LibraryItemPtr row(new LibraryItem);
        row->fileId = 900003;
        row->sourceUrl = all.at(0);
        row->format = "mp3";
        row->medialocation = LibraryItem::KindMusic;
        // A negative state files the row as finished. Otherwise the row joins the queue, and the
        // downloading bit is added to its kind: the music bit stays set, as it is what an mp3 list
        // is matched with.
        if (state < 0) {
            manager->addDownloadedItem(row);
        } else {
            row->medialocation |= LibraryItem::KindDownloading;
            row->setProgressState(state);
            manager->registerItem(row);
        }
        Config *config = Config::instance();
        const bool skipBefore = config->skipDownloadedNew();
        config->setSkipDownloadedNew(true);
        m_batches.clear();
        m_manager->addPlaylist(link, false, QPoint(), LibraryItemPtr(), "MP3");
        const bool idle = waitIdle();
        config->setSkipDownloadedNew(skipBefore);
        // Both removals run for each case, so the row is gone whether it was filed or queued.
        manager->removeDownloadedItem(row);
        manager->stopTask(row);
        QVERIFY(idle);
        QCOMPARE(m_batches.size(), 1);
        QCOMPARE(checkedUrls(m_batches.first()), skipped ? QStringList(all.mid(1)) : all);
    }

    void pagesReachTheDownloadManager()
    {
        // The default hand-over: each page becomes items of the download manager's batch intake.
        m_manager->setBatchHandler({});
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        m_manager->addPlaylist(url("/short.html"), false, QPoint(), LibraryItemPtr(), "MP3");
        const bool idle = waitIdle();
        // Four rows are the placeholder and the three entries. They are waited for apart from the
        // loader, because an empty loader queue alone does not show that the download manager has
        // added its items.
        const bool handed = QTest::qWaitFor([&inserted] { return inserted.count() >= 4; }, kListMs);
        m_manager->setBatchHandler(m_recorder);
        QVERIFY(idle);
        QVERIFY(handed);
        QCOMPARE(m_batches.size(), 0);
        // Starts at 1 because index 0 is the placeholder row.
        for (int i = 1; i < 4; ++i) {
            const LibraryItemPtr item = itemOf(inserted, i);
            QCOMPARE(item->medialocation, int(LibraryItem::KindMusic | LibraryItem::KindDownloading));
            QCOMPARE(item->format, QString("mp3"));
            QVERIFY(item->sourceUrl.startsWith(m_harness.server().baseUrl() + "/"));
            QVERIFY(item->sourceUrl.contains("\"quality*"));
        }
    }

    // The list is added as MP3, yet its entries must ask for an mp4 video and be marked for
    // parsing. They carry no download link of their own.
    void instagramListsAreParsed()
    {
        m_manager->addPlaylist(url("/instagram.com/short.html"), false, QPoint(), LibraryItemPtr(), "MP3");
        QVERIFY(waitIdle());
        QCOMPARE(m_batches.size(), 1);
        const QJsonArray entries = m_batches.first().value("url").toArray();
        QCOMPARE(entries.size(), 3);
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            QCOMPARE(entry.value("isParse").toBool(), true);
            QCOMPARE(entry.value("isInstagram").toBool(), true);
            QCOMPARE(entry.value("checkedType").toString(), QString("video"));
            QCOMPARE(entry.value("checkedExt").toString(), QString("mp4"));
            QVERIFY(!entry.contains("downloadUrl"));
        }
    }
};

// Runs on a core application without a GUI, so a test added here cannot create widgets.
QTEST_GUILESS_MAIN(TestPlaylistLoader)
#include "tst_playlistloader.moc"
