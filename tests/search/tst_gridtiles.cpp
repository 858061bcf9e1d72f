// The grid tiles of photo and short-video results, offscreen with the real settings, database, download manager
// and engine on a temporary home: their form and heights, letter-boxed thumbnails, preview, bulk check, the
// preview's proxy rewrite, photos saved straight into the photo folder and the library, and the requests of the
// one-click and chosen-quality downloads. Photos and clips come from loopback pages under an "instagram.com"
// path. Pictures of tiles in their states go to tests/grabs.

#include "search/listitemprivatedata.h"
#include "search/searchinslistitemwd.h"
#include "search/searchpage.h"
#include "search/searchpages.h"
#include "search/searchresultlist.h"
#include "search/searchresultwindow.h"
#include "search/searchphotosaver.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "settings/folderchooser.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/picturefetcher.h"
#include "widgets/searchlistitemqualitywd.h"

#include "resultsfixture.h"
#include "searchharness.h"
#include "programstyle.h"
#include "patience.h"
#include "queuedspy.h"

#include <QButtonGroup>
#include <QJsonDocument>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace resultsfixture;

namespace {

// Searches the whole subtree and gives null when no descendant has both this type and this object
// name. The tests use that null as proof that a panel has not been built yet.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The size text is a fixed value that has nothing to do with the bytes the server sends for the
// link.
QJsonObject photoFormat(const QString &url, const QString &note = QStringLiteral("1080x1350"))
{
    return QJsonObject {
        { "url", url }, { "formatNote", note }, { "ext", "jpg" }, { "fileSize", "48213" }, { "hd", false }
    };
}

// The sound flag follows from the last argument. Without an audio link the clip carries its own
// sound and audio_exist is true. With one the flag is false and the link travels along.
QJsonObject clipFormat(const QString &url, const QString &note, bool hd, const QString &audio = QString())
{
    QJsonObject format { { "url", url },          { "formatNote", note }, { "ext", "mp4" },
                         { "fileSize", "2.1MB" }, { "hd", hd },           { "audio_exist", audio.isEmpty() } };
    // The key is left out rather than stored empty, so a format with its own sound has no such key
    // at all.
    if (!audio.isEmpty())
        format.insert("orgin_audio_url", audio);
    return format;
}

// The match is exact. A pixel one step off in any channel counts as picture, not as band.
bool isGrey(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(247, 247, 247);
}

// The texts of the red toasts on screen.
QStringList failureTexts()
{
    QStringList texts;
    // Hidden top-level widgets are in this list too, so the visibility test is what keeps closed
    // toasts out of the count.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!qobject_cast<AutoCloseFailedBox *>(widget) || !widget->isVisible())
            continue;
        QString text;
        // All label texts of one toast are joined without a separator, so one toast gives one
        // entry however many labels it has. Callers therefore look for a part of the text instead
        // of comparing the whole.
        for (const QLabel *label : widget->findChildren<QLabel *>())
            text += label->text();
        texts << text;
    }
    return texts;
}

} // namespace

// QtTest runs the slots in the order they are declared, and all share one harness, page stack and
// tile group. Settings live in process-wide singletons, so what a case changes there is seen by
// the cases after it unless it is put back.
class TestGridTiles : public QObject
{
    Q_OBJECT

private:
    // A result page stand-in: a list holding tiles made the way the page makes them.
    struct Grid
    {
        // Owns the list and, through it, the tiles. The bare list pointer is valid only while this
        // page lives, and resetting the page is how a test destroys its tiles.
        std::unique_ptr<QWidget> page;
        QListWidget *list = nullptr;
        // A tile is handed only the bare pointer to its data, so the shared owner has to be kept
        // here for as long as the test works with the tile.
        QList<std::shared_ptr<ListItemPrivateData>> data;
    };

    void makeGrid(Grid &grid)
    {
        // The page is shown before tiles are added because isVisible() is true only when every
        // ancestor is shown too. The visibility checks on buttons depend on it.
        grid.page = std::make_unique<QWidget>();
        grid.page->resize(900, 760);
        grid.list = new QListWidget(grid.page.get());
        grid.list->setGeometry(0, 0, 900, 760);
        grid.page->show();
    }

    // Builds the page on first use, then makes the tile and sets it up: outside bulk mode,
    // checked, and in the shared group. Because tiles start checked, the first click in bulk mode
    // clears the check.
    SearchInsListItemWd *addTile(Grid &grid, const QJsonObject &result)
    {
        if (!grid.page)
            makeGrid(grid);
        // Result numbers are process-wide, as on the pages: a thumbnail is remembered under its number.
        QJsonObject numbered = result;
        // Replaces the number given by photo() or clip() but leaves "row" alone. The index a tile
        // shows can therefore still be tested with a chosen number.
        numbered.insert("uuid", ++m_uuid);
        auto data = std::make_shared<ListItemPrivateData>(numbered);
        SearchInsListItemWd *tile = SearchInsListItemWd::create(grid.list, numbered, data.get(), grid.page.get(), true);
        tile->setBatchState(false);
        tile->onChecked(true);
        tile->setGroup(m_group);
        // The list takes ownership of the tile here, so nobody deletes it by hand.
        grid.list->setItemWidget(tile->listItem(), tile);
        grid.data << data;
        return tile;
    }

    QString url(const char *path) const { return m_harness.url(QLatin1String(path)); }

    // The same path serves as thumbnail and as the only image to download, so showing and saving a
    // tile both ask the server for it. The number also goes into the row and the page address.
    QJsonObject photo(int uuid, const QString &title, const char *picture = "/instagram.com/p/photo.jpg") const
    {
        return QJsonObject { { "uuid", uuid },
                             { "row", uuid },
                             { "title", title },
                             { "url", QStringLiteral("https://www.instagram.com/p/P%1/").arg(uuid) },
                             { "thumbnail", url(picture) },
                             { "publishedAt", "2024-05-01" },
                             { "bit", 4 },
                             { "isParsed", true },
                             { "ext", "jpg" },
                             { "download_info",
                               QJsonObject { { "images", QJsonArray { photoFormat(url(picture)) } } } } };
    }

    // The size of 2200000 belongs to the result as a whole and is independent of the sizes in the
    // formats. The request test expects it back as a number.
    QJsonObject clip(int uuid, const QString &title, const QJsonArray &videos) const
    {
        return QJsonObject { { "uuid", uuid },
                             { "row", uuid },
                             { "title", title },
                             { "url", QStringLiteral("https://www.instagram.com/reel/R%1/").arg(uuid) },
                             { "thumbnail", url("/instagram.com/p/wide.jpg") },
                             { "publishedAt", "2024-06-12" },
                             { "duration", "0:42" },
                             { "player", "<video poster=\"https://scontent.cdninstagram.com/p.jpg\"></video>" },
                             { "bit", 2 },
                             { "isParsed", true },
                             { "ext", "mp4" },
                             { "fileSize", "2200000" },
                             { "download_info", QJsonObject { { "videos", videos } } } };
    }

    // The hd format comes first and has its own sound, the 720p one is not hd and has a separate
    // audio link. Tiles check the first format that is not hd, so tests using this clip expect
    // 720.
    QJsonObject clip(int uuid, const QString &title) const
    {
        return clip(uuid, title,
                    QJsonArray { clipFormat(url("/v.mp4?q=1080"), "1080p", true),
                                 clipFormat(url("/v.mp4?q=720"), "720p", false, url("/v.mp4?a=1")) });
    }

    // The path returned ends in a slash, the form in which the image folder setting is read back.
    // Tests compare the two directly.
    QString freshFolder(const QString &name)
    {
        const QString folder = m_harness.home().path() + QLatin1Char('/') + name + QLatin1Char('/');
        // A data-driven case uses the same name once per row. Without the removal, files of the
        // previous row would spoil the file counts.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    // Declared first and so destroyed last: the pages and the group go while the harness is still
    // there.
    SearchHarness m_harness;
    std::unique_ptr<SearchPages> m_pages;
    // One group for the tiles of all cases. The preview container belongs to it, which is why a
    // preview can move from tile to tile.
    SearchItemGroupPtr m_group;
    // Never reset between cases, so two tiles both made from photo(1, ...) still get different
    // numbers and cannot pick up each other's thumbnail.
    int m_uuid = 0;

private slots:
    // The harness comes first, since the routes below need its server. A failed check here returns
    // at once, and QtTest then skips the test cases.
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(ProgramStyle::apply());
        CefBridge::createInstance();
        m_pages = std::make_unique<SearchPages>();
        m_group = m_pages->group();
        PictureFetcher::instance()->setRetryPauses({ 200 });
        // A volume nearly full on the test machine must not stop the downloads with a question.
        Config::instance()->setDiskFullNeverShow(true);
        TestHttpServer &server = m_harness.server();
        // The shapes matter against the 160x90 thumbnail. The 180x360 portrait scales to 45x90 and
        // leaves about 57 pixels free on each side. The 1280x360 picture fills the full width at
        // 160x45, so its free space is above and below.
        for (const auto &[path, size] : { std::pair { "/instagram.com/p/photo.jpg", QSize(400, 300) },
                                          std::pair { "/instagram.com/p/portrait.jpg", QSize(180, 360) },
                                          std::pair { "/instagram.com/p/wide.jpg", QSize(1280, 360) } })
            server.route(path,
                         TestHttpServer::Response::text(jpegBytes(size.width(), size.height()))
                             .withHeader("Content-Type", "image/jpeg"));
        // The photo comes slowly, over two seconds. So does its thumbnail: the tile's picture and the saved photo are
        // fetched side by side, in either order.
        TestHttpServer::Response slow = TestHttpServer::Response::text(jpegBytes(1600, 1200));
        slow.withHeader("Content-Type", "image/jpeg");
        // The rate is taken from the body's own size, so the transfer lasts about two seconds
        // however well the JPEG compresses.
        slow.bytesPerSecond = slow.body.size() / 2;
        server.route("/instagram.com/p/slow.jpg", slow);
    }

    // A failed check leaves a case early, before its own reset. The chooser is cleared here as
    // well because it may still hold references to that case's locals. Running downloads are ended
    // before the members are destroyed.
    void cleanupTestCase()
    {
        FolderChooser::setChooser({});
        Grabhiveutil::instance()->terminationAll();
    }

    void tileFilledFromResult()
    {
        Grid grid;
        SearchInsListItemWd *picture = addTile(grid, photo(1, "Line\nfeeds go"));
        SearchInsListItemWd *video = addTile(grid, clip(2, "Reel"));
        // The kind is the result's "bit" value: 4 for the photo, 2 for the clip.
        QCOMPARE(picture->kind(), 4);
        // The line feed is dropped and nothing is put in its place, so the two words run together.
        QCOMPARE(picture->title(), QString("Linefeeds go"));
        QCOMPARE(picture->url(), QString("https://www.instagram.com/p/P1/"));
        QCOMPARE(picture->formatLink(), url("/instagram.com/p/photo.jpg"));
        QCOMPARE(picture->formatQualityText(), QString("1080x1350"));
        QCOMPARE(video->kind(), 2);
        // The link comes from the second format, because the first one is marked hd.
        QCOMPARE(video->formatLink(), url("/v.mp4?q=720"));
        QCOMPARE(video->formatQualityText(), QString("720p"));
        QCOMPARE(child<QLabel>(picture, "imgBtnText")->text(), QString("JPG"));
        QVERIFY(child<QWidget>(picture, "imageDownloadBtn")->isVisible());
        QVERIFY(!child<QWidget>(picture, "searchItemDownloadBtn")->isVisible());
        QVERIFY(child<QWidget>(video, "searchItemQuickDownloadBtn")->isVisible());
        QVERIFY(!child<QWidget>(video, "imageDownloadBtn")->isVisible());
        // Shown and resized, a tile still has no detail panel until something needs it.
        QCoreApplication::processEvents();
        // A null lookup means the panel was never created, which a hidden panel would not satisfy.
        QVERIFY(!child<QFrame>(picture, "detailBlock"));
        QVERIFY(!child<QFrame>(video, "moviePlayerBlock"));
    }

    void rowNumbers_data()
    {
        // Numbers are padded to two digits and longer ones stay whole: 9 gives "09", 123 stays
        // "123".
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << 1 << "01";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("123") << 123 << "123";
    }

    void rowNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, shown);
        Grid grid;
        // The given number survives only as "row", since addTile puts its own uuid in. The label
        // must therefore follow the row.
        SearchInsListItemWd *tile = addTile(grid, photo(number, "Numbered"));
        QCOMPARE(child<QLabel>(tile, "searchItemIndex")->text(), shown);
    }

    void formatsCheckAndHeights_data()
    {
        QTest::addColumn<QJsonArray>("videos");
        QTest::addColumn<int>("checkedRow");
        const QString link = url("/v.mp4");
        // With no formats there is no row to check, and -1 matches no index in the loop of the
        // test.
        QTest::newRow("none") << QJsonArray() << -1;
        // Row 0 is hd and is passed over. Rows 1 and 2 both qualify and the earlier one wins.
        QTest::newRow("first non-hd") << QJsonArray { clipFormat(link, "1080p", true), clipFormat(link, "720p", false),
                                                      clipFormat(link, "480p", false) }
                                      << 1;
        // When every format is hd the check still lands on a row, here the second of two, so a
        // download never starts without a choice.
        QTest::newRow("all hd") << QJsonArray { clipFormat(link, "2160p", true), clipFormat(link, "1440p", true) } << 1;
    }

    void formatsCheckAndHeights()
    {
        QFETCH(QJsonArray, videos);
        QFETCH(int, checkedRow);
        Grid grid;
        SearchInsListItemWd *tile = addTile(grid, clip(1, "Formats", videos));
        // Each format takes 30 pixels on top of a fixed 90. Three formats give 180, and the open
        // tile is then 114 + 180 = 294 high. An empty list still opens a panel of 90.
        const int formatsHeight = videos.isEmpty() ? 90 : 30 * videos.size() + 90;
        QCOMPARE(tile->formatsPanelHeight(), formatsHeight);
        QCOMPARE(tile->height(), 114);

        // The same button opens and closes the panel, and its title turns to "Cancel" while the
        // panel is open.
        child<QPushButton>(tile, "searchItemDownloadBtn")->click();
        QVERIFY(tile->isFormatsShown());
        QCOMPARE(tile->height(), 114 + formatsHeight);
        QCOMPARE(child<QLabel>(tile, "downloadBtnTitle")->text(), QString("Cancel"));
        const QList<SearchListItemQualityWd *> rows = tile->findChildren<SearchListItemQualityWd *>();
        QCOMPARE(rows.size(), videos.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i)->button()->isChecked(), i == checkedRow);

        // The panel is still open at this point. Bulk mode must bring the tile to 100 regardless
        // of the formats shown before.
        tile->setBatchState(true);
        QCOMPARE(tile->height(), 100);
        // The list lays out its rows by the item's size hint, not by the widget's height. Both
        // have to change together or rows would overlap or leave gaps.
        QCOMPARE(tile->listItem()->sizeHint().height(), 100);
        QCOMPARE(child<QStackedWidget>(tile, "stackedWidget")->currentIndex(), 1);
        // The first tile of a list collapses what is open when it enters or leaves bulk selection.
        tile->setBatchState(false);
        QVERIFY(!tile->isFormatsShown());
        QCOMPARE(tile->height(), 114);
        // Outside bulk mode the hint is 3 pixels more than the tile, 117 against 114. In bulk mode
        // the two are equal.
        QCOMPARE(tile->listItem()->sizeHint().height(), 117);
        QCOMPARE(child<QLabel>(tile, "downloadBtnTitle")->text(), QString("Download"));
        // Opening once more after bulk mode must give the same height as the first time, and the
        // next click must take all of it back.
        child<QPushButton>(tile, "searchItemDownloadBtn")->click();
        QCOMPARE(tile->height(), 114 + formatsHeight);
        child<QPushButton>(tile, "searchItemDownloadBtn")->click();
        QCOMPARE(tile->height(), 114);
    }

    void previewMovesTheContainer()
    {
        Grid grid;
        SearchInsListItemWd *first = addTile(grid, clip(1, "First"));
        SearchInsListItemWd *second = addTile(grid, clip(2, "Second"));
        // There is one container for the whole group. A tile shows its preview by taking this
        // widget into its own player block.
        QWidget *container = m_group->previewContainer;
        QVERIFY(container);

        child<QPushButton>(first, "searchItemPlayBtn")->click();
        QVERIFY(first->isPreviewShown());
        // An open preview adds 284 pixels, which makes 398.
        QCOMPARE(first->height(), 114 + 284);
        QCOMPARE(container->parentWidget(), child<QFrame>(first, "moviePlayerBlock"));

        // The container can have only one parent, so opening the second preview has to close the
        // first and shrink that tile back to 114.
        child<QPushButton>(second, "searchItemPlayBtn")->click();
        QVERIFY(!first->isPreviewShown());
        QCOMPARE(first->height(), 114);
        QCOMPARE(container->parentWidget(), child<QFrame>(second, "moviePlayerBlock"));

        // Entering bulk selection stops the preview; a click then toggles the check.
        second->setBatchState(true);
        QVERIFY(!second->isPreviewShown());
        QCOMPARE(second->height(), 100);
        // Created after the switch to bulk mode, so only signals caused by the click are counted.
        QSignalSpy checks(second, &BaseSearchItemObject::checkStateChanged);
        // The point lies inside the row, which is 100 high in bulk mode. The tile was checked by
        // addTile, so this one click turns the check off.
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(400, 50));
        QCOMPARE(checks.count(), 1);
        QVERIFY(!second->isBatchChecked());
        // The state held in the result data must change along with the tile's own.
        QVERIFY(!grid.data.at(1)->isChecked());

        // The dying holder leaves the container with the page stack for the next preview.
        grid.page.reset();
        // Qt deletes children with their parent. If the container were still a child of the tile's
        // player block here, it would die with the page and the group would have none left for
        // later previews.
        QCOMPARE(container->parentWidget(), m_pages.get());
    }

    void thumbnailLetterboxed_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("greyBands");
        // The bands are looked for at the left and right edges only. The wide picture reaches both
        // edges at middle height, so no grey is expected there.
        QTest::newRow("portrait") << "/instagram.com/p/portrait.jpg" << true;
        QTest::newRow("wide") << "/instagram.com/p/wide.jpg" << false;
    }

    void thumbnailLetterboxed()
    {
        QFETCH(QString, picture);
        QFETCH(bool, greyBands);
        Grid grid;
        // The bytes from qPrintable live only until the end of this statement. That is enough,
        // because photo() turns them into an address string at once.
        SearchInsListItemWd *tile = addTile(grid, photo(1, "Thumb", qPrintable(picture)));
        QLabel *snapshot = child<QLabel>(tile, "searchItemSnapshot");
        // The picture arrives asynchronously. The label's pixmap has the full 160x90 only once the
        // thumbnail has been drawn with its bands.
        QTRY_COMPARE_WITH_TIMEOUT(snapshot->pixmap().size(), QSize(160, 90), 10000);
        const QImage shown = snapshot->pixmap().toImage();
        // Points 3 and 156 lie 3 pixels inside the left and right edges, and 45 is half the
        // height. For the portrait both fall in the free space, while x = 80 hits the picture.
        QCOMPARE(isGrey(shown, 3, 45), greyBands);
        QCOMPARE(isGrey(shown, 156, 45), greyBands);
        QVERIFY(!isGrey(shown, 80, 45));
        QVERIFY(QFileInfo::exists(tile->cachedThumbnailPath()));
    }

    void playerHtmlThroughProxy_data()
    {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("stored");
        // The source link is on another host than the poster. In the "proxy" row it gets the
        // prefix as well, so a rewrite covers more than the poster's own address.
        const QString html = "<video poster=\"https://www.instagram.com/p.jpg\"><source src=\"https://v/1.mp4\">";
        const QString proxied = "<video poster=\"https://proxy.test/?u=https://www.instagram.com/p.jpg\">"
                                "<source src=\"https://proxy.test/?u=https://v/1.mp4\">";
        QTest::newRow("no proxy") << "" << html << html;
        QTest::newRow("proxy") << "https://proxy.test/?u=" << html << proxied;
        QTest::newRow("poster first") << "https://proxy.test/?u="
                                      << "poster=\"instagram.com\""
                                      << "poster=\"instagram.com\"";
        // A poster from another site leaves the markup as it is, even with a proxy set.
        QTest::newRow("other site") << "https://proxy.test/?u="
                                    << "<video poster=\"https://t.test/p.jpg\">"
                                    << "<video poster=\"https://t.test/p.jpg\">";
    }

    void playerHtmlThroughProxy()
    {
        QFETCH(QString, proxy);
        QFETCH(QString, html);
        QFETCH(QString, stored);
        // Has to be set before the markup is handed over, since the rewrite happens when the tile
        // stores it.
        Config::instance()->setSearchImageProxy(proxy);
        Grid grid;
        SearchInsListItemWd *tile = addTile(grid, clip(1, "Player"));
        tile->setPlayerHtml(html);
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the proxy on for later cases. It also shows that the stored text no longer depends
        // on the setting.
        Config::instance()->setSearchImageProxy(QString());
        QCOMPARE(tile->playerHtml(), stored);
    }

    void photoSavesAreDistinctFilesAndItems()
    {
        const QString folder = freshFolder("photos");
        StoragePath::instance()->setImageFolder(folder);
        QSignalSpy items(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        Grid grid;
        // Titles that cannot be used as file names as they are: a path separator, a step to the
        // parent folder, a trailing dot, and two equal names that must not overwrite each other.
        const QStringList titles { "a/b", "../x", "name.", "same", "same" };
        // The clicks follow each other without waiting, so several saves run at once. The two
        // equal titles have to find different names even while neither file is finished.
        for (int i = 0; i < titles.size(); ++i)
            QTest::mouseClick(child<QPushButton>(addTile(grid, photo(i + 1, titles.at(i))), "imageDownloadBtn"),
                              Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(items.count(), titles.size(), 15000);
        // Sets drop duplicates, so they reach the number of titles only if each path and each file
        // id is different.
        QSet<QString> paths;
        QSet<int> fileIds;
        for (const QList<QVariant> &arguments : qAsConst(items)) {
            const LibraryItemPtr item = arguments.at(0).value<LibraryItemPtr>();
            QCOMPARE(item->format, QString("JPG"));
            QCOMPARE(item->medialocation, int(LibraryItem::KindImage));
            QVERIFY(item->fileId > 0);
            // absolutePath() has no slash at the end, while the folder does.
            QCOMPARE(QFileInfo(item->filePath).absolutePath() + "/", folder);
            QVERIFY(QFileInfo(item->filePath).size() > 0);
            paths << item->filePath;
            fileIds << item->fileId;
        }
        QCOMPARE(paths.size(), titles.size());
        QCOMPARE(fileIds.size(), titles.size());
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), titles.size());
        // If "../x" were used as a path, the photo would land here, one level above the photo
        // folder.
        QVERIFY(!QFileInfo::exists(m_harness.home().path() + "/x.jpg"));
    }

    void droppedTileStillGetsOneItem()
    {
        const QString folder = freshFolder("slow");
        StoragePath::instance()->setImageFolder(folder);
        QSignalSpy items(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        // Set up before the click so that the start of the download cannot be missed. Its first
        // argument is the task number needed below.
        QSignalSpy begins(Grabhiveutil::instance(), &Grabhiveutil::sDownloadBegin);
        {
            // The page and its tile are destroyed at the end of this block, right after the click.
            // The save has to carry on without them.
            Grid grid;
            SearchInsListItemWd *tile = addTile(grid, photo(1, "Slow", "/instagram.com/p/slow.jpg"));
            child<QPushButton>(tile, "imageDownloadBtn")->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!begins.isEmpty(), 10000);
        // The slow route leaves about two seconds before the real end of the task, time enough to
        // send the reports below while it is still running.
        const int task = begins.first().at(0).toInt();
        // Reports of single connections come before the one of the whole task.
        emit Grabhiveutil::instance()->sDownloadDone(task, 0);
        emit Grabhiveutil::instance()->sDownloadDone(task, 1);
        // Neither report may be taken for the end of the download, so there is no item yet.
        QCOMPARE(items.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(items.count(), 1, 15000);
        // Repeats the report of the whole task after it has ended. The save has already been dealt
        // with and must not add a second item.
        emit Grabhiveutil::instance()->sDownloadDone(task, -1);
        QCOMPARE(items.count(), 1);
        // The title has to have been kept by the save itself, since the tile it came from is long
        // gone.
        QCOMPARE(items.first().at(0).value<LibraryItemPtr>()->title, QString("Slow"));
    }

    void missingPhotoShowsToastOnly()
    {
        const QString folder = freshFolder("missing");
        StoragePath::instance()->setImageFolder(folder);
        QSignalSpy items(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        Grid grid;
        // No route is set up for this path, so the picture cannot be fetched.
        SearchInsListItemWd *tile = addTile(grid, photo(1, "Gone", "/instagram.com/p/none.jpg"));
        child<QPushButton>(tile, "imageDownloadBtn")->click();
        // The toasts are collected anew on each try, so the check waits for one to appear.
        QTRY_COMPARE_WITH_TIMEOUT(failureTexts().size(), 1, 10000);
        QVERIFY(failureTexts().first().contains("Please check your network connection"));
        // The failed state that follows shows no second toast.
        TRY_COMPARE_AND_HOLD(items.count(), 0, 500);
        QCOMPARE(failureTexts().size(), 1);
        // A failed save leaves no empty or partial file behind either.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }

    void photoFolderAskedWhenUnsetOrGone_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("never set") << false;
        QTest::newRow("removed") << true;
    }

    void photoFolderAskedWhenUnsetOrGone()
    {
        QFETCH(bool, removed);
        const QString chosen = freshFolder("chosen");
        // Two ways to have no usable folder: the setting is empty, or it names a folder that does
        // not exist.
        StoragePath::instance()->setImageFolder(removed ? m_harness.home().path() + "/gone/" : QString());
        QStringList asked;
        // The answer comes without a trailing slash, and the setting must still read back with
        // one. The chooser captures this variable by reference, so changing it later changes the
        // next answer.
        QString answer = chosen.chopped(1);
        // Each question adds two entries, caption and start folder. A size of 2 means asked once,
        // 4 means asked twice.
        FolderChooser::setChooser([&](QWidget *, const QString &caption, const QString &start) {
            asked << caption << start;
            return answer;
        });
        QSignalSpy items(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        Grid grid;
        SearchInsListItemWd *tile = addTile(grid, photo(1, "Asked"));
        child<QPushButton>(tile, "imageDownloadBtn")->click();
        const QString start = StoragePath::instance()->currentLocation(false) + "image";
        QCOMPARE(asked, QStringList({ "Change saved Folder", start }));
        // The suggested folder must exist by the time the question has been asked, so the chooser
        // has a real place to open.
        QVERIFY(QFileInfo(start).isDir());
        QCOMPARE(StoragePath::instance()->imageFolder(), chosen);

        // Once chosen it is not asked again; gone, it is, and a cancel saves nothing.
        child<QPushButton>(tile, "imageDownloadBtn")->click();
        QCOMPARE(asked.size(), 2);
        // Both saves must be finished before the folder is removed below. The same title is saved
        // twice and gives two files.
        QTRY_COMPARE_WITH_TIMEOUT(items.count(), 2, 10000);
        QCOMPARE(QDir(chosen).entryList(QDir::Files).size(), 2);
        QVERIFY(QDir(chosen).removeRecursively());
        // An empty answer stands for a cancelled dialog.
        answer.clear();
        child<QPushButton>(tile, "imageDownloadBtn")->click();
        QCOMPARE(asked.size(), 4);
        // After a cancel the old folder must not be created again on the quiet.
        QVERIFY(!QFileInfo::exists(chosen));
        // The chooser refers to locals of this function and must not outlive it.
        FolderChooser::setChooser({});
    }

    void qualityRequest_data()
    {
        QTest::addColumn<QJsonArray>("videos");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("separateAudio");
        QTest::addColumn<QString>("ext");
        const QString link = url("/v.mp4");
        QTest::newRow("video with its audio")
            << QJsonArray { clipFormat(link, "720p", false) } << 2 << 720 << false << "mp4";
        // The capital P is deliberate: "1080P" has to give 1080 just as "720p" gives 720. A
        // separate audio link also turns the bit from 2 to 3.
        QTest::newRow("separate audio") << QJsonArray { clipFormat(link, "1080P", false, url("/a.m4a")) } << 3 << 1080
                                        << true << "mp4";
        // The result itself says bit 2, but with no format to check the request says 0. The bit in
        // the request therefore follows the checked format, while the extension stays mp4.
        QTest::newRow("nothing checked") << QJsonArray() << 0 << 0 << false << "mp4";
    }

    void qualityRequest()
    {
        QFETCH(QJsonArray, videos);
        QFETCH(int, bit);
        QFETCH(int, quality);
        QFETCH(bool, separateAudio);
        QFETCH(QString, ext);
        Grid grid;
        SearchInsListItemWd *tile = addTile(grid, clip(1, "Chosen", videos));
        // The panel has to be opened first, since the request is read from the format row checked
        // in it.
        child<QPushButton>(tile, "searchItemDownloadBtn")->click();
        const QJsonObject request = tile->qualityRequest();
        // These keys must be missing altogether, not present and empty.
        for (const char *absent : { "playlistTitle", "searchType", "bkUrls" })
            QVERIFY2(!request.contains(absent), absent);
        QCOMPARE(request.value("name").toString(), QString("Chosen"));
        // Taken from the result's size text and turned into a number. The "2.1MB" of the checked
        // format is not used.
        QCOMPARE(request.value("totalSize").toDouble(), 2200000.0);
        QCOMPARE(request.value("subtitles").toString(), QString());
        QCOMPARE(request.value("saveLocation").toString(), QString());
        QCOMPARE(request.value("ext").toString(), ext);
        const QJsonObject info = request.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), bit);
        QCOMPARE(info.value("meta").toObject(), QJsonObject());
        QCOMPARE(info.value("video").toObject().value("quality").toInt(), quality);
        QVERIFY(!info.value("video").toObject().contains("bkUrls"));
        QCOMPARE(info.contains("audio"), separateAudio);
        if (separateAudio)
            QCOMPARE(info.value("audio").toObject(), QJsonObject({ { "link", url("/a.m4a") }, { "quality", 0 } }));
    }

    void qualityDownloadReachesTheManager()
    {
        Grid grid;
        SearchInsListItemWd *tile = addTile(grid, clip(1, "Picked reel"));
        child<QPushButton>(tile, "searchItemDownloadBtn")->click();
        // Must be listening before the click, or the item could be inserted unseen.
        const QueuedSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem); // a bulk request's item
        child<QPushButton>(tile, "searchItemQualityDownloadBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inserted.count() > 0, 5000);
        const LibraryItemPtr item = inserted.calls().first().at(0).value<LibraryItemPtr>();
        QCOMPARE(item->title, QString("Picked reel"));
        // The panel was opened but no row was picked by hand, so the preselected 720p format is
        // the one that arrives.
        QCOMPARE(item->quality, 720);
    }

    void oneClickItem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("checkedType");
        QTest::addColumn<QString>("checkedExt");
        // The number passed to oneClickItem picks both the kind and the file extension: 1 gives
        // music as mp3, 2 video as mp4, 3 an image as png.
        QTest::newRow("music") << 1 << "music"
                               << "mp3";
        QTest::newRow("video") << 2 << "video"
                               << "mp4";
        QTest::newRow("picture") << 3 << "image"
                                 << "png";
    }

    void oneClickItem()
    {
        QFETCH(int, type);
        QFETCH(QString, checkedType);
        QFETCH(QString, checkedExt);
        // A language is set on purpose, to show that the item leaves it out even then.
        Config::instance()->setAudioTrackLanguage("de");
        Grid grid;
        QJsonObject result = clip(1, "Quick");
        // Deliberately without leading zeros. The item carries it twice: padded to "01:02:03" as
        // the duration and unchanged as the checked duration.
        result.insert("duration", "1:2:3");
        result.insert("playlistTitle", "A list");
        result.insert("searchType", "Reels");
        SearchInsListItemWd *tile = addTile(grid, result);
        const QJsonObject item = tile->oneClickItem(type, 720);
        for (const char *absent : { "playlistTitle", "searchType", "audioTrackLanguage" })
            QVERIFY2(!item.contains(absent), absent);
        QCOMPARE(item.value("checkedType").toString(), checkedType);
        QCOMPARE(item.value("checkedExt").toString(), checkedExt);
        QCOMPARE(item.value("checkedQuality").toString(), QString("720"));
        QCOMPARE(item.value("duration").toString(), QString("01:02:03"));
        QCOMPARE(item.value("checkedDuration").toString(), QString("1:2:3"));
        // Built from the scheme and host of the result's page address.
        QCOMPARE(item.value("checkedFavicon").toString(), QString("https://www.instagram.com/favicon.ico"));
        Config::instance()->setAudioTrackLanguage(QString());
    }

    // A reply of the photo site, or any site's reply marked as pictures, fills the page's window with tiles that
    // follow the page's bulk state and select-all; other replies keep list rows.
    void gridRepliesMakeTiles_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("tiles");
        // The site alone is enough for tiles, whatever the category. On another site it takes
        // category 2, as the next two rows show.
        QTest::newRow("photo site") << int(Search::SiteInstagram) << 0 << true;
        QTest::newRow("pictures on another site") << int(Search::SiteArchive) << 2 << true;
        QTest::newRow("videos on another site") << int(Search::SiteArchive) << 0 << false;
    }

    void gridRepliesMakeTiles()
    {
        QFETCH(int, site);
        QFETCH(int, category);
        QFETCH(bool, tiles);
        SearchPage page;
        // The site and group come first, then the search types. The request is announced with
        // onToSource before its reply is passed in.
        page.setSiteAndGroup(site, m_group);
        const QJsonArray types { QJsonObject { { "key", "Posts" }, { "name", "Posts" } } };
        page.buildSearchTypeLists(site, QJsonArray { QJsonObject { { "searchSiteType", site },
                                                                   { "keywordSerch", QJsonArray() },
                                                                   { "urlSearch", types } } });
        page.resize(900, 760);
        page.show();
        QJsonArray results;
        // Every third result is a clip and the others are photos, so 25 results hold 8 clips and
        // 17 photos. Number 3 is the first clip.
        for (int i = 1; i <= 25; ++i)
            results.append(i % 3 ? photo(i, QStringLiteral("Photo %1").arg(i)) : clip(i, QStringLiteral("Reel %1").arg(i)));
        const QJsonObject code { { "error", "0000" }, { "redirect_url", "" }, { "source_url", "" }, { "cate_id", category } };
        const QJsonObject data { { "items", results }, { "is_next_page", false }, { "next_page", "" } };
        const QString response = QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", data } }).toJson());
        // Differs for each data row. The same number goes to both calls below, so the reply
        // belongs to the request just announced.
        const int requestId = 990000 + site * 10 + category;
        page.onToSource(site, true, false, false, "Posts", requestId);
        page.onSearchResult(false, 0, site, 200, response, "Posts", url("/instagram.com/demo"), requestId);

        QListWidget *widget = page.currentList()->listWidget();
        // Only a window of the 25 results has widgets at any time. The rest are held as data.
        QCOMPARE(widget->count(), SearchResultWindow::kWindowRows);
        QList<SearchInsListItemWd *> made;
        for (int i = 0; i < widget->count(); ++i) {
            // The cast gives null for ordinary list rows, so only grid tiles are collected.
            if (auto *tile = qobject_cast<SearchInsListItemWd *>(widget->itemWidget(widget->item(i))))
                made << tile;
        }
        QCOMPARE(made.size(), tiles ? widget->count() : 0);
        if (!tiles)
            return;
        QCOMPARE(made.first()->title(), QString("Photo 1"));
        // Index 2 is result 3, the first clip, which shows that photos and clips keep their order
        // in one list.
        QCOMPARE(made.at(2)->kind(), 2);
        QCOMPARE(child<QLabel>(made.at(9), "searchItemIndex")->text(), QString("10"));
        QCOMPARE(made.first()->group(), m_group);

        // Bulk mode reaches every tile; a tile's box counts in the page's select-all line, results held outside
        // the window included.
        page.resultWindow()->setBatchState(true);
        QVERIFY(std::all_of(made.cbegin(), made.cend(), [](SearchInsListItemWd *tile) { return tile->isBatchState(); }));
        // All 25 results are counted, although only the rows in the window have a box that could
        // be ticked.
        page.resultWindow()->onBatchAllBtnClicked(true);
        QCOMPARE(child<QLabel>(&page, "batch_title_number_label")->text(), QString("(25/25)"));
        // One box cleared takes the count from 25 to 24. The neighbour keeps its check.
        made.first()->toggleChecked();
        QCOMPARE(child<QLabel>(&page, "batch_title_number_label")->text(), QString("(24/25)"));
        QVERIFY(!made.first()->isBatchChecked());
        QVERIFY(made.at(1)->isBatchChecked());
    }

    void grabs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }

    // Pictures of the tiles in each language; every word on a download button has the room its letters take.
    void grabs()
    {
        QFETCH(QString, language);
        // Set before the tiles are made, so they are built with the texts of this language.
        HiveTranslatorManage::instance()->setLanguage(language);
        Grid grid;
        addTile(grid, photo(1, "Morning light over the harbour", "/instagram.com/p/portrait.jpg"));
        SearchInsListItemWd *reel = addTile(grid, clip(2, "Harbour reel, 42 seconds"));
        addTile(grid, photo(3, "Boats at rest", "/instagram.com/p/photo.jpg"));
        const QList<SearchInsListItemWd *> tiles = grid.list->findChildren<SearchInsListItemWd *>();
        // Waits until all three thumbnails have arrived. Otherwise the saved pictures could show
        // tiles without them.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(tiles.cbegin(), tiles.cend(),
                                             [](SearchInsListItemWd *tile) {
                                                 return child<QLabel>(tile, "searchItemSnapshot")->pixmap().size()
                                                     == QSize(160, 90);
                                             }),
                                 10000);
        // A failed check inside returns from the lambda only. The case is marked as failed, but
        // the remaining pictures are still saved.
        const auto wordsFit = [&grid] {
            for (const QLabel *label : grid.list->findChildren<QLabel *>()) {
                // Hidden labels may not have been laid out, empty ones need no room, and a label
                // with a pixmap shows no words.
                if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                // The letters' own height, and the line's width.
                const QSize needed(label->fontMetrics().horizontalAdvance(label->text()),
                                   label->fontMetrics().tightBoundingRect(label->text()).height());
                // Height is required of every label. Width is required only where the text cannot
                // wrap, since wrapped text may go on in the next line.
                QVERIFY2(label->contentsRect().height() >= needed.height()
                             && (label->wordWrap() || label->contentsRect().width() >= needed.width()),
                         qPrintable(QStringLiteral("%1 \"%2\" %3x%4 needs %5x%6")
                                        .arg(label->objectName(), label->text())
                                        .arg(label->contentsRect().width())
                                        .arg(label->contentsRect().height())
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
        };
        QVERIFY(saveGrab(grid.page.get(), QStringLiteral("grid_tiles_%1.png").arg(language)));
        // Runs after the picture is saved, so a text that does not fit can be looked at.
        wordsFit();
        child<QPushButton>(reel, "searchItemDownloadBtn")->click();
        QVERIFY(saveGrab(grid.page.get(), QStringLiteral("grid_formats_%1.png").arg(language)));
        wordsFit();
        for (SearchInsListItemWd *tile : tiles)
            tile->setBatchState(true);
        QVERIFY(saveGrab(grid.page.get(), QStringLiteral("grid_batch_%1.png").arg(language)));
        // The language is process-wide, and other cases compare English texts such as "Cancel" and
        // "Download".
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestGridTiles)
#include "tst_gridtiles.moc"
