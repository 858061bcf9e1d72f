// The library row, its menus and the empty-list panel with the real database, play queue, settings and engine on a
// temporary home; pictures come from a loopback server through the engine. Pictures of a music, a video and a
// picture row go to tests/grabs.

#include "library/downloadedmenu.h"
#include "library/downloadedoperatewd.h"
#include "library/mutaformmenu.h"
#include "library/nofilesyet.h"
#include "library/parseurlguid.h"

#include "app/ipcclient.h"
#include "data/database.h"
#include "data/pages.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"
#include "widgets/picturefetcher.h"
#include "widgets/stdlabel.h"

#include "librarytestenv.h"
#include "linkcatcher.h"
#include "programstyle.h"
#include "testhttpserver.h"
#include "patience.h"

#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Encodes the picture in memory, so a server route can hand it out with no file on disk. The
// colour matters: missingThumbnailIsFetchedOnce looks for its strong red in the middle of a tile.
QByteArray jpegBytes(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 60, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

// A QVERIFY that fails in here leaves only this helper. The failure is recorded for the running
// test, but the caller carries on with its next line.
void saveGrab(QWidget *widget, const QString &name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(widget->grab().save(folder.filePath(name)));
}

// Hidden windows are listed as well, since topLevelWidgets() does not look at visibility. An empty
// result therefore means that the windows of that type are destroyed, not just out of sight.
template<typename T> QList<T *> liveTopLevels()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget))
            found << window;
    }
    return found;
}

// A short pause before the fetcher's one more try after a failure that passes.
const QVector<int> kRetryPauses { 300 };
// The first request plus one for each entry of kRetryPauses, here 1 + 1 = 2. A longer list of
// pauses needs a higher number here.
constexpr int kAttempts = 2;

// False for an empty list, so a wait on this condition ends at once when there are no addresses.
bool anyFetching(const QStringList &urls)
{
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QString &url) { return PictureFetcher::instance()->isFetching(url); });
}

// Entries are found by object name at any depth, by the prefix alone. isVisibleTo() asks whether
// an entry would show if the menu did, so the count also holds for a menu that was never opened.
QList<QPushButton *> visibleEntries(QWidget *menu)
{
    QList<QPushButton *> shown;
    for (QPushButton *entry : menu->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^downloadedMenu")))) {
        if (entry->isVisibleTo(menu))
            shown << entry;
    }
    return shown;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, on one object. The server, the
// picture fetcher and the main window are set up once and shared by the tests, so what one test
// has fetched can still count in a later one.
class TestLibraryRow : public QObject
{
    Q_OBJECT

private:
    // The page owns the whole widget tree. The pointer to the row is borrowed and dangles once the
    // page is gone, so a Row must stay in scope while its row is used. Moving a Row keeps both
    // addresses, as the page lives on the heap.
    struct Row
    {
        std::unique_ptr<QWidget> page;
        DownloadedOperateWd *row = nullptr;
    };

    // A row on a list inside a page 936 px wide, filled the way the All page fills it.
    Row makeRow(const LibraryItemPtr &item)
    {
        Row made;
        made.page = std::make_unique<QWidget>();
        made.page->resize(936, 400);
        auto *list = new QListWidget(made.page.get());
        list->setGeometry(0, 0, 936, 400);
        auto *listItem = new QListWidgetItem(list);
        listItem->setSizeHint(QSize(0, 100));
        made.row = new DownloadedOperateWd(item->fileId, listItem, made.page.get());
        made.row->setLibraryItem(item);
        made.row->setNew(item->isNew());
        made.row->setDateText(item->createtm);
        made.row->setSizeText(item->sizeText());
        made.row->setFormat(item->format);
        made.row->setKind(item->medialocation);
        made.row->setIndex(0);
        // A quality below 1 and any picture hide the badge, though its text is set all the same. A
        // video of 1080 reads "1080P"; anything that is not a video gets a "K", so 320 reads
        // "320K".
        made.row->setQualityVisible(item->quality >= 1 && !item->isImage());
        made.row->setQualityText(QString::number(item->quality) + (item->isVideo() ? "P" : "K"));
        made.row->setSubtitleVisible(item->hasCc == 1);
        made.row->setDuration(item->duration());
        // A picture is its own thumbnail, so the row gets the path of the file. Other kinds hand
        // over their snapshot, which in these tests is either a web address or a local path.
        if (item->showSnapshot == 1)
            made.row->setThumbnail(item->isImage() ? item->filePath : item->snapshot);
        made.row->setFavicon(item->favicon);
        if (item->isMusic())
            made.row->setLyricsBadge();
        // Set after the quality badge, because the room for the title is what the width of that
        // badge leaves over, as badgesAndTitle works out.
        made.row->setTitle(item->title);
        // The list takes the row over as the widget of this item. Row and item both go when the
        // page deletes the list.
        list->setItemWidget(listItem, made.row);
        made.page->show();
        return made;
    }

    // Matches type and object name together, at any depth, and gives null when nothing fits.
    // Callers use the result without a check, so the names passed in must follow those of the
    // row's widgets.
    template<typename T> T *child(QWidget *row, const char *name) { return row->findChild<T *>(QLatin1String(name)); }

    // Toasts outlive the call that raised them. Waiting until they are destroyed keeps one from
    // being counted in the next data row, which expects exactly one or none.
    void waitForToasts()
    {
        QTRY_VERIFY_WITH_TIMEOUT(liveTopLevels<AutoCloseFailedBox>().isEmpty(), 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.isValid());
        QVERIFY(m_server.isListening());
        // The path is given before instance() is first asked for here, and the check that follows
        // stops the run with the loader's own message if the library did not load.
        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        QVERIFY2(Grabhiveutil::instance()->isLoaded(), qPrintable(Grabhiveutil::instance()->loadError()));
        m_server.route("/thumb.jpg", TestHttpServer::Response::text(jpegBytes(1280, 720)).withHeader(
                                         "Content-Type", "image/jpeg"));
        m_mainWindow = std::make_unique<BaseDialog>();
        // The global only borrows the dialog, which m_mainWindow keeps alive for the whole run.
        // converterPath watches this window being hidden.
        g_mainWindow = m_mainWindow.get();
        // Set before any row asks for a picture, so that the failing fetches in later tests end
        // after a pause of 300 ms.
        PictureFetcher::instance()->setRetryPauses(kRetryPauses);
    }

    // Runs after the last test but before the members are destroyed, so the engine is told to end
    // its work while the server and the temporary home still exist.
    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    // Qt Test calls this before each test function and again before each data row, so a test adds
    // the items it needs itself.
    void init() { m_env.clear(); }

    // The index counts from 0 and the label from 1, padded to at least two digits: 8 gives "09", 9
    // gives "10", and 99 grows to "100" without being cut.
    void indexNumbers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << "01";
        QTest::newRow("ninth") << 8 << "09";
        QTest::newRow("tenth") << 9 << "10";
        QTest::newRow("hundredth") << 99 << "100";
    }

    void indexNumbers()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        const Row made = makeRow(m_env.add({}));
        made.row->setIndex(index);
        QCOMPARE(child<QLabel>(made.row, "downloadedIndex")->text(), text);
    }

    void badgesAndTitle()
    {
        LibraryFile song;
        // Two hundred of the widest letters cannot fit the row, so the title has to be elided.
        song.title = QString(200, QLatin1Char('W'));
        const Row music = makeRow(m_env.add(song));
        QLabel *quality = child<QLabel>(music.row, "downloadedQuality");
        QVERIFY(quality->styleSheet().contains("rgba(55, 157, 241, 1)"));
        QVERIFY(child<QLabel>(music.row, "label_4")->styleSheet().contains("audio.png"));
        QCOMPARE(child<QLabel>(music.row, "downloadedSubtitle")->text(), QStringLiteral("LRC"));
        // Elided at the room left beside the badge, the whole title as hover text.
        QLabel *title = child<QLabel>(music.row, "downloadedTitle");
        QVERIFY(title->text().endsWith(QChar(0x2026)));
        // The fixed parts leave 936 - 365 - 11 - 20 = 540 px, and the quality badge takes its own
        // width from that. A badge 40 px wide, for example, would leave 500 px for the title.
        const int room = 936 - 365 - quality->width() - 11 - 20;
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= room);
        QVERIFY(title->toolTip().contains(song.title));

        // A null text and a duration of zero both hide the label. The real duration set afterwards
        // must bring it back, so hiding is not final.
        for (const QString &empty : { QString(), QStringLiteral("00:00") }) {
            music.row->setDuration(empty);
            QVERIFY(!child<QLabel>(music.row, "downloadedDuration")->isVisibleTo(music.row));
        }
        music.row->setDuration(QStringLiteral("03:12"));
        QVERIFY(child<QLabel>(music.row, "downloadedDuration")->isVisibleTo(music.row));

        LibraryFile picture;
        picture.kind = LibraryItem::KindImage;
        picture.format = QStringLiteral("jpg");
        const Row image = makeRow(m_env.add(picture));
        QVERIFY(child<QLabel>(image.row, "label_4")->styleSheet().contains("image.png"));
        // The blue checked on the song's badge must be missing here, as a picture has no quality
        // to show.
        QVERIFY(!child<QLabel>(image.row, "downloadedQuality")->styleSheet().contains("55, 157, 241"));
        // The picture file itself, read scaled into its tile.
        QTRY_COMPARE(child<QLabel>(image.row, "downloadedSnapshot")->pixmap(Qt::ReturnByValue).size(), QSize(124, 70));
    }

    // Under the program's style sheet the buttons a hovered row shows carry their pictures, not blank squares.
    void hoverButtonsShowTheirPictures()
    {
        QVERIFY(ProgramStyle::apply());
        const Row music = makeRow(m_env.add(LibraryFile()));
        music.page->show();
        // The buttons belong to the hovered state, so the row is sent an enter event directly
        // instead of relying on where the pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(music.row, &enter);
        QApplication::processEvents();
        QStringList blank;
        for (const char *name : { "downloadedLocationBtn", "downloadedMoreBtn", "downloadedPlayBtn" }) {
            if (!ProgramStyle::showsPicture(child<QPushButton>(music.row, name)))
                blank << QLatin1String(name);
        }
        // Cleared before the check, because a failing QVERIFY2 returns at once and would leave the
        // style sheet on for the tests that follow.
        ProgramStyle::clear();
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QLatin1Char(' '))));
    }

    void cachedThumbnailNeedsNoRequest()
    {
        const QString url = m_server.baseUrl() + QStringLiteral("/cached.jpg");
        // The file is put where the address maps to in the snapshot store, as if fetched earlier.
        // It holds PNG data although the address ends in .jpg, so it can be read only by its
        // content, not by its name.
        QVERIFY(QImage(300, 300, QImage::Format_RGB32).save(StoragePath::snapshotPath(url), "PNG"));
        LibraryFile song;
        song.snapshot = url;
        const Row made = makeRow(m_env.add(song));
        // Read off the GUI thread, so it shows an event-loop turn later.
        auto *snapshot = child<QLabel>(made.row, "downloadedSnapshot");
        QTRY_COMPARE(snapshot->pixmap(Qt::ReturnByValue).size(), QSize(124, 70));
        // The server has been asked nothing for this path, which shows that the picture came from
        // the stored file.
        QCOMPARE(m_server.hitCount("/cached.jpg"), 0);
    }

    // A picture file is read off the GUI thread. Once read, the next row shows it at once; an edited file shows anew.
    void pictureFileIsReadLaterAndFollowsItsChanges()
    {
        const QString path = m_env.folder() + QStringLiteral("cover-later.png");
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        LibraryFile song;
        song.snapshot = path;
        const LibraryItemPtr item = m_env.add(song);
        // Pixel (62, 35) is the centre of the 124 x 70 tile. With no pixmap the colour is invalid,
        // which differs from red, so an empty tile also counts as not yet read.
        const auto middle = [this](const Row &made) {
            const QImage shown = child<QLabel>(made.row, "downloadedSnapshot")->pixmap(Qt::ReturnByValue).toImage();
            return shown.isNull() ? QColor() : shown.pixelColor(62, 35);
        };
        const Row first = makeRow(item);
        // No event loop has run since the row was made, so a red tile here would mean that the
        // file was read while the row was being filled.
        QVERIFY(middle(first) != QColor(Qt::red));
        QTRY_COMPARE(middle(first), QColor(Qt::red));
        const Row second = makeRow(item);
        // A plain compare with no waiting: the picture must be there as soon as the second row is
        // made.
        QCOMPARE(middle(second), QColor(Qt::red));

        picture.fill(Qt::blue);
        QVERIFY(picture.save(path));
        QFile edited(path);
        QVERIFY(edited.open(QIODevice::ReadWrite));
        // Both saves can fall within one step of the file system's clock. Moving the time 60
        // seconds ahead makes sure that the edited file has a different one.
        QVERIFY(edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        edited.close();
        const Row third = makeRow(item);
        QTRY_COMPARE(middle(third), QColor(Qt::blue));

        // A row gone before its file is read is not called.
        const QString other = m_env.folder() + QStringLiteral("cover-gone.png");
        QVERIFY(picture.save(other));
        song.snapshot = other;
        // The returned Row is a temporary, so page and row are destroyed at the end of this
        // statement, while the read may still be waiting or running.
        makeRow(m_env.add(song));
        // Lets the pool finish first and then delivers what it posted. A result that still reached
        // for the deleted row would do so here.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::processEvents();
    }

    void missingThumbnailIsFetchedOnce()
    {
        const QString url = m_server.baseUrl() + QStringLiteral("/thumb.jpg");
        LibraryFile video;
        video.kind = LibraryItem::KindVideo;
        video.format = QStringLiteral("mp4");
        video.snapshot = url;
        // The query makes this a second address for the fetcher, while the server counts it under
        // the same path as the thumbnail. That is why two hits are expected below.
        video.favicon = m_server.baseUrl() + QStringLiteral("/thumb.jpg?icon");
        const Row first = makeRow(m_env.add(video));
        const Row second = makeRow(m_env.add(video));
        QLabel *snapshot = child<QLabel>(second.row, "downloadedSnapshot");
        // The cache key changes when the label gets a different pixmap, so the test can tell the
        // fetched picture from the placeholder without knowing what the placeholder looks like.
        const qint64 placeholder = snapshot->pixmap(Qt::ReturnByValue).cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(snapshot->pixmap(Qt::ReturnByValue).cacheKey() != placeholder, 20000);
        QCOMPARE(snapshot->pixmap(Qt::ReturnByValue).size(), QSize(124, 70));
        const QColor middle = snapshot->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35);
        // The source colour is (200, 60, 60), but JPEG coding and scaling shift it a little, so
        // the bounds are loose.
        QVERIFY(middle.red() > 180 && middle.green() < 80);
        // The thumbnail may arrive before the icon. Counting earlier could miss the second
        // request.
        QTRY_VERIFY_WITH_TIMEOUT(!anyFetching({ video.snapshot, video.favicon }), 20000);
        // One thumbnail and one site icon for both rows.
        QCOMPARE(m_server.hitCount("/thumb.jpg"), 2);
    }

    // The address refuses the connection, and the pause before the second try keeps the fetch open
    // long enough to place a half-written file under it.
    void fileOfARunningFetchIsNotDrawn()
    {
        const QString url = QStringLiteral("http://127.0.0.1:9/busy.jpg");
        LibraryFile song;
        song.snapshot = url;
        const Row first = makeRow(m_env.add(song));
        QVERIFY(PictureFetcher::instance()->isFetching(url));
        // What the transfer has written so far.
        QImage partial(300, 300, QImage::Format_RGB32);
        partial.fill(Qt::green);
        QVERIFY(partial.save(StoragePath::snapshotPath(url), "PNG"));
        const Row second = makeRow(m_env.add(song));
        const QImage shown = child<QLabel>(second.row, "downloadedSnapshot")->pixmap(Qt::ReturnByValue).toImage();
        // Either no pixmap or one without green in the middle will do. The check comes straight
        // after the row is made, while the fetch is still open.
        QVERIFY(shown.isNull() || shown.pixelColor(shown.width() / 2, shown.height() / 2) != QColor(Qt::green));
        // Waits for the last try to fail, so that the fetch does not run on into the next test.
        QTRY_VERIFY_WITH_TIMEOUT(!PictureFetcher::instance()->isFetching(url), 20000);
    }

    void failingSitesAreAskedAtMostTwice()
    {
        m_server.clearLog();
        std::vector<Row> rows;
        QStringList urls;
        for (int i = 0; i < 20; ++i) {
            LibraryFile song;
            // Half of them on a 404 path, half on a closed port.
            song.snapshot = i % 2 ? m_server.baseUrl() + QStringLiteral("/gone%1.jpg").arg(i)
                                  : QStringLiteral("http://127.0.0.1:9/gone%1.jpg").arg(i);
            urls << song.snapshot;
            // The rows are kept until the test ends, so all twenty pictures stay wanted while the
            // tries run out.
            rows.push_back(makeRow(m_env.add(song)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!anyFetching(urls), 30000);
        // Ten times the retry pause of 300 ms, which gives a third request time to turn up before
        // the hits are counted.
        QTest::qWait(3000);
        // Only the odd numbers went to the server, so only they can be counted. One hit is fine
        // too, since a 404 need not be tried again.
        for (int i = 1; i < 20; i += 2)
            QVERIFY(m_server.hitCount(QStringLiteral("/gone%1.jpg").arg(i).toUtf8()) <= kAttempts);
        // Rows made anew for the same pictures ask nothing more for a while; the placeholder stays.
        const int hits = m_server.requests("/gone1.jpg").size();
        LibraryFile again;
        again.snapshot = m_server.baseUrl() + QStringLiteral("/gone1.jpg");
        const Row remade = makeRow(m_env.add(again));
        // The count has to stay the same for 500 ms, longer than the 300 ms pause, so a delayed
        // retry would be noticed as well.
        TRY_COMPARE_AND_HOLD(m_server.hitCount("/gone1.jpg"), hits, 500);
        QVERIFY(!PictureFetcher::instance()->isFetching(again.snapshot));
    }

    // Playing, locating and adding to the playlist need the file itself. Copying the link and
    // deleting work without it, so those two still emit their signal.
    void missingFileStopsFileActions_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("emits");
        QTest::newRow("play") << "onPlay" << false;
        QTest::newRow("location") << "onFileLocation" << false;
        QTest::newRow("add to playlist") << "onAddPlaylist" << false;
        QTest::newRow("copy link") << "onCopyLink" << true;
        QTest::newRow("delete") << "onDelete" << true;
    }

    void missingFileStopsFileActions()
    {
        QFETCH(QString, slot);
        QFETCH(bool, emits);
        LibraryFile gone;
        gone.missing = true;
        const Row made = makeRow(m_env.add(gone));
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // The list compiles only while all five signals have the same signature. One with other
        // arguments would need a spy of its own.
        for (auto signal : { &DownloadedOperateWd::sPlayItem, &DownloadedOperateWd::sOpenFileLocation,
                             &DownloadedOperateWd::sAddPlaylist, &DownloadedOperateWd::sCopyLink,
                             &DownloadedOperateWd::sRemoveItem })
            spies.push_back(std::make_unique<QSignalSpy>(made.row, signal));
        // Called by name, so the slot can come from the data table. An unknown name makes
        // invokeMethod() return false and fails the test.
        QVERIFY(QMetaObject::invokeMethod(made.row, slot.toLatin1().constData()));
        int emitted = 0;
        for (const auto &one : spies)
            emitted += one->count();
        // The sum covers all five spies, so it also catches an action that emits a second signal.
        // It does not tell which signal came.
        QCOMPARE(emitted, emits ? 1 : 0);
        // The toast does not hold the caller: the call above has returned while it shows.
        QCOMPARE(liveTopLevels<AutoCloseFailedBox>().size(), emits ? 0 : 1);
        waitForToasts();
        QCOMPARE(Playlist::instance()->categoryItems(1).size(), 0);
    }

    void addToPlaylistOnce()
    {
        const Row made = makeRow(m_env.add({}));
        QSignalSpy added(made.row, &DownloadedOperateWd::sAddPlaylist);
        QSignalSpy already(Playlist::instance(), &Playlist::sAlreadyInPlaylist);
        made.row->onAddPlaylist();
        QCOMPARE(added.count(), 1);
        QCOMPARE(Playlist::instance()->categoryItems(1).size(), 1);
        QCOMPARE(Playlist::instance()->categoryItems(1).first()->fileId, made.row->fileId());
        // The same file a second time must leave the playlist as it is and be reported by the
        // playlist's own signal, not by a second sAddPlaylist.
        made.row->onAddPlaylist();
        QCOMPARE(added.count(), 1);
        QCOMPARE(already.count(), 1);
    }

    // Songs get eight entries and a menu 63 px taller than the rest (323 against 260). Pictures
    // have one entry fewer than videos, yet the height stays at 260.
    void menuEntriesByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QSize>("size");
        QTest::newRow("music") << 1 << 8 << QSize(232, 323);
        // Tags and lyrics are offered for songs only.
        QTest::newRow("video page") << 0 << 5 << QSize(232, 260);
        QTest::newRow("video") << 2 << 5 << QSize(232, 260);
        QTest::newRow("picture") << 8 << 4 << QSize(232, 260);
    }

    void menuEntriesByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, entries);
        QFETCH(QSize, size);
        const Row made = makeRow(m_env.add({}));
        // Overrides the kind that the stored item gave the row, so the menu has to follow
        // setKind() and not the item.
        made.row->setKind(kind);
        made.row->onMenu(QPoint(300, 300));
        DownloadedMenu *menu = made.row->findChild<DownloadedMenu *>();
        QVERIFY(menu);
        QCOMPARE(visibleEntries(menu).size(), entries);
        QCOMPARE(menu->size(), size);
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        menu->close();
    }

    // The menu is never shown: its height must be right as soon as the entries are switched off.
    // The owner on the stack deletes it at the end of the test.
    void menuHeightWithoutMakerLinks()
    {
        QWidget owner;
        auto *menu = new DownloadedMenu(&owner);
        menu->setAddPlaylistVisible(false);
        menu->setID3LrcVisible(false);
        QCOMPARE(menu->height(), 260);
        QCOMPARE(visibleEntries(menu).size(), 5);
    }

    void menuOpensInsideTheScreen()
    {
        const Row made = makeRow(m_env.add({}));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The hardest corner: a menu opened with its top left here would lie almost wholly off the
        // screen, so it has to move both left and up.
        made.row->onMenu(area.bottomRight());
        DownloadedMenu *menu = made.row->findChild<DownloadedMenu *>();
        QVERIFY(area.contains(menu->geometry()));
        menu->close();
    }

    // Asked for at the window's right edge (a video row's more button), the menu stays inside the window.
    void menuStaysInsideTheWindow()
    {
        LibraryFile clip;
        clip.kind = LibraryItem::KindVideo;
        clip.format = QStringLiteral("mp4");
        const Row made = makeRow(m_env.add(clip));
        made.page->setGeometry(50, 50, 500, 300); // inside the offscreen screen of 800 x 600
        QVERIFY(QTest::qWaitForWindowExposed(made.page.get()));
        const QRect window = made.page->geometry();
        // The window spans 50 to 549 across, so the menu is asked for at x = 529. At 232 px wide
        // it would end at 760, still on the screen but outside the window, so only the window's
        // edge can push it left. Downwards it just fits: from 90, a height of 260 ends at 349, the
        // window's last line.
        made.row->onMenu(QPoint(window.right() - 20, window.top() + 40));
        DownloadedMenu *menu = made.row->findChild<DownloadedMenu *>();
        QVERIFY2(window.contains(menu->geometry()),
                 qPrintable(QStringLiteral("%1 %2").arg(menu->x()).arg(menu->width())));
        menu->close();
    }

    void menuClosing()
    {
        const Row made = makeRow(m_env.add({}));
        made.row->onMenu(QPoint(200, 200));
        // The guarded pointer turns null when the menu is deleted, which is how the test sees that
        // closing also frees it.
        QPointer<DownloadedMenu> menu = made.row->findChild<DownloadedMenu *>();
        QSignalSpy removed(made.row, &DownloadedOperateWd::sRemoveItem);
        QSignalSpy closed(menu.data(), &DownloadedMenu::sClose);
        // Neither key may pick an entry or close the menu.
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter })
            QTest::keyClick(menu.data(), key);
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menu->findChild<QPushButton *>("downloadedMenuDeleteBtn"), Qt::LeftButton);
        QCOMPARE(removed.count(), 1);
        // Closing deletes the menu only once the event loop runs, so this has to wait instead of
        // checking at once.
        QTRY_VERIFY(menu.isNull());

        // Escape closes it, choosing nothing.
        made.row->onMenu(QPoint(200, 200));
        menu = made.row->findChild<DownloadedMenu *>();
        QTest::keyClick(menu.data(), Qt::Key_Escape);
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(removed.count(), 1);

        made.row->onMenu(QPoint(200, 200));
        menu = made.row->findChild<DownloadedMenu *>();
        QSignalSpy closedOnly(menu.data(), &DownloadedMenu::sClose);
        QSignalSpy played(made.row, &DownloadedOperateWd::sPlayItem);
        // The event a menu gets when another window becomes active. It must close with a single
        // sClose and without choosing an entry.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(menu.data(), &focusOut);
        QCOMPARE(closedOnly.count(), 1);
        QCOMPARE(played.count(), 0);
        QCOMPARE(removed.count(), 1);
        QTRY_VERIFY(menu.isNull());
    }

    void menusAreFreedAndLeaveThePageAlone()
    {
        const Row made = makeRow(m_env.add({}));
        const QString pageStyle = made.page->styleSheet();
        for (int i = 0; i < 50; ++i) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(300, 300));
            QCoreApplication::sendEvent(made.row, &event);
            // Menus closed in earlier rounds can still be children until the event loop deletes
            // them, so the newest is taken from the end of the list.
            made.row->findChildren<DownloadedMenu *>().last()->close();
        }
        // The wait runs the event loop and with it the pending deletions. Any of the fifty menus
        // left over would make it time out.
        QTRY_VERIFY(made.row->findChildren<DownloadedMenu *>().isEmpty());
        QCOMPARE(made.page->styleSheet(), pageStyle);
    }

    void makerLinks()
    {
        // Has to exist before the links are opened, so that they end up in its list. It takes over
        // the https scheme alone.
        LinkCatcher catcher({ QStringLiteral("https") });
        const Row made = makeRow(m_env.add({}));
        made.row->onOpenID3Link();
        made.row->onOpenLrcLink();
        QCOMPARE(catcher.links.size(), 2);
        // Only path and query are compared, so the check does not depend on the host.
        QCOMPARE(catcher.links.at(0).path() + "?" + catcher.links.at(0).query(),
                 QStringLiteral("/tagsmith/?td=music_more"));
        QCOMPARE(catcher.links.at(1).path() + "?" + catcher.links.at(1).query(),
                 QStringLiteral("/lyric-finder/?td=music_more"));
    }

    void converterPath()
    {
        // Compared byte for byte: the keys come in alphabetical order, the space in the path stays
        // as it is, and the value 3 becomes "video_merger".
        QCOMPARE(IPCClient::messageBytes(DownloadedOperateWd::converterRequest(3, QStringLiteral("/m/a b.mp4"))),
                 QByteArray(R"({"filePath":"/m/a b.mp4","type":"video_merger"})"));
        LibraryFile video;
        video.kind = LibraryItem::KindVideo;
        video.format = QStringLiteral("mp4");
        const Row made = makeRow(m_env.add(video));
        made.row->onMutaformMenu(QPoint(100, 100));
        MutaformMenu *menu = made.row->findChild<MutaformMenu *>();
        QCOMPARE(menu->size(), QSize(230, 238));
        // The window has to be visible first, or the check that the click hides it would prove
        // nothing.
        m_mainWindow->show();
        QTest::mouseClick(menu->findChild<QPushButton *>("downloadedMenuOpenLinkBtn"), Qt::LeftButton);
        QVERIFY(!m_mainWindow->isVisible());
    }

    void emptyPanelNavigates()
    {
        NoFilesYet home;
        // Setting the link again and changing the language must not stack up click handlers. With
        // one handler for each call, the single click below would raise sGotoHome several times.
        for (int i = 0; i < 3; ++i)
            home.setHomeLinkText();
        home.onLanguageChanged();
        QSignalSpy toHome(Pages::instance(), &Pages::sGotoHome);
        QSignalSpy toLibrary(Pages::instance(), &Pages::sGotoDownloaded);
        StdLabel *line = home.findChild<StdLabel *>("toOtherPageLabel");
        QVERIFY(line->text().contains("Home"));
        QTest::mouseClick(line, Qt::RightButton);
        QCOMPARE(toHome.count(), 1);

        NoFilesYet downloaded;
        downloaded.setDownloadedLinkText();
        QTest::mouseClick(downloaded.findChild<StdLabel *>("toOtherPageLabel"), Qt::LeftButton);
        QCOMPARE(toLibrary.count(), 1);
        QCOMPARE(toHome.count(), 1);

        // A panel given no target ignores the click: the total stays at 2, one for each of the two
        // panels before it.
        NoFilesYet unset;
        QTest::mouseClick(unset.findChild<StdLabel *>("toOtherPageLabel"), Qt::LeftButton);
        QCOMPARE(toHome.count() + toLibrary.count(), 2);

        // The paste card is never shown, but a press on it raises its message once.
        QSignalSpy messages(IPCClient::instance(), &IPCClient::sDataReceived);
        ParseUrlGuid *card = home.findChild<ParseUrlGuid *>();
        QVERIFY(card && !card->isVisibleTo(&home));
        QTest::mousePress(card, Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral(R"({"type":"showParsePage"})"));
        home.resize(788, 519);
        saveGrab(&home, QStringLiteral("library_empty_panel.png"));
    }

    void grabs()
    {
        const QString thumb = m_server.baseUrl() + QStringLiteral("/thumb.jpg");
        LibraryFile song;
        song.title = QStringLiteral("Morning Light (Acoustic Version)");
        song.snapshot = thumb;
        song.hasCc = 1;
        LibraryFile video;
        video.title = QStringLiteral("Harbour timelapse at dusk");
        video.kind = LibraryItem::KindVideo;
        video.format = QStringLiteral("mp4");
        video.quality = 1080;
        video.snapshot = thumb;
        video.state = LibraryItem::FileOpened;
        LibraryFile picture;
        picture.title = QStringLiteral("Lighthouse");
        picture.kind = LibraryItem::KindImage;
        picture.format = QStringLiteral("jpg");
        picture.duration.clear();
        // Numbers the saved pictures from 0 to 2 and also picks the row to hover: number 1 is the
        // video, drawn as if the pointer were on it.
        int n = 0;
        for (const LibraryFile &file : { song, video, picture }) {
            const Row made = makeRow(m_env.add(file));
            // The song and the video share this address, so the wait matters when the first row
            // asks for it. The events processed next let pictures read off the GUI thread reach
            // the row.
            QTRY_VERIFY_WITH_TIMEOUT(!PictureFetcher::instance()->isFetching(thumb), 20000);
            QCoreApplication::processEvents();
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            if (n == 1)
                QCoreApplication::sendEvent(made.row, &enter);
            made.row->resize(936, 96);
            saveGrab(made.row, QStringLiteral("library_row_%1.png").arg(n++));
        }
    }

private:
    // Members are destroyed from last to first: the main window goes, then the server, and the
    // temporary home last, so the others never outlive it.
    LibraryTestEnv m_env;
    TestHttpServer m_server;
    std::unique_ptr<BaseDialog> m_mainWindow;
};

// Creates the application before the test object, so members that need a running application can
// be built with it.
QTEST_MAIN(TestLibraryRow)
#include "tst_libraryrow.moc"
