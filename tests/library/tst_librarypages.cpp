// The library page and its four tabs with the real hub, play queue, database and storage paths on a temporary
// home, and real files: counts, row windows, archiving, the title filter, Delete All, row delete, the missing-file
// sweep and opening files. Pictures of the All and Music tabs go to tests/grabs.

#include "library/downloadedmainwd.h"
#include "library/downloadedmenu.h"
#include "library/downloadedoperatewd.h"
#include "library/librarylistpage.h"

#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "library/nofilesyet.h"
#include "patience.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/imagebutton.h"

#include "librarytestenv.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

LibraryFile fileOf(int kind, const QString &title)
{
    LibraryFile file;
    file.kind = kind;
    file.title = title;
    file.format = kind == LibraryItem::KindMusic ? QStringLiteral("mp3")
        : kind == LibraryItem::KindImage         ? QStringLiteral("jpg")
                                                 : QStringLiteral("mp4");
    file.quality = kind == LibraryItem::KindVideo ? 1080 : 320;
    return file;
}

} // namespace

class TestLibraryPages : public QObject
{
    Q_OBJECT

private:
    // Adds the files and hands them to a new library page newest first, as the main area does at start.
    void load(const QList<LibraryFile> &files)
    {
        m_items.clear();
        for (const LibraryFile &file : files) {
            const LibraryItemPtr item = m_env.add(file);
            QVERIFY(item);
            m_items.prepend(item);
        }
        m_library = std::make_unique<DownloadedMainWd>();
        m_library->resize(1100, 760);
        m_library->show();
        m_library->onAllLibraryData(m_items);
    }

    LibraryListPage *page(int fileType) { return m_library->page(fileType); }
    DownloadBaseListWidget *view(int fileType, const char *name = "mainList")
    {
        return page(fileType)->findChild<DownloadBaseListWidget *>(QLatin1String(name));
    }
    // Rows are built while their tab is shown: the tab is opened and its rows left to come.
    void settle(int fileType)
    {
        static const QHash<int, const char *> tabs { { 0, "allButton" }, { 1, "musicBtn" }, { 2, "videoBtn" },
                                                     { 8, "imageBtn" } };
        QTest::mouseClick(m_library->findChild<ImageButton *>(QLatin1String(tabs.value(fileType))), Qt::LeftButton);
        QVERIFY(page(fileType)->isVisible());
        QTRY_VERIFY(!page(fileType)->rowsPending());
    }
    QStringList numbers(int fileType, const char *name = "mainList")
    {
        settle(fileType);
        QStringList shown;
        DownloadBaseListWidget *list = view(fileType, name);
        for (int row = 0; row < list->count(); ++row)
            shown << list->itemWidget(list->item(row))->findChild<QLabel *>("downloadedIndex")->text();
        return shown;
    }
    QStringList expected(int first, int last)
    {
        QStringList texts;
        for (int n = first; n <= last; ++n)
            texts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        return texts;
    }
    QString tab(const char *name)
    {
        return m_library->findChild<ImageButton *>(QLatin1String(name))->findChild<QLabel *>("text")->text();
    }
    DownloadedOperateWd *rowOf(int fileType, int fileId)
    {
        settle(fileType);
        DownloadBaseListWidget *list = view(fileType);
        for (int row = 0; row < list->count(); ++row) {
            auto *widget = static_cast<DownloadedOperateWd *>(list->itemWidget(list->item(row)));
            if (widget->fileId() == fileId)
                return widget;
        }
        return nullptr;
    }
    QList<int> shownFileIds(int fileType)
    {
        settle(fileType);
        QList<int> ids;
        DownloadBaseListWidget *list = view(fileType);
        for (int row = 0; row < list->count(); ++row)
            ids << static_cast<DownloadedOperateWd *>(list->itemWidget(list->item(row)))->fileId();
        return ids;
    }
    void wheelAtEnd(int fileType, const char *signal)
    {
        QVERIFY(QMetaObject::invokeMethod(view(fileType), signal));
    }
    QList<int> highlightedFileIds(int fileType)
    {
        QList<int> ids;
        for (QListWidgetItem *row : view(fileType)->selectedItems())
            ids << static_cast<DownloadedOperateWd *>(view(fileType)->itemWidget(row))->fileId();
        return ids;
    }
    // Whether the file's row lies in the visible part of the list.
    bool inView(int fileType, int fileId)
    {
        DownloadBaseListWidget *list = view(fileType);
        for (int row = 0; row < list->count(); ++row) {
            if (static_cast<DownloadedOperateWd *>(list->itemWidget(list->item(row)))->fileId() == fileId)
                return list->visualItemRect(list->item(row)).intersects(list->viewport()->rect());
        }
        return false;
    }
    static QStringList readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void playing(int position) { emit DataManage::instance()->sPlayMusic(m_items.at(position)->fileId); }
    void loadSongs(int count)
    {
        QList<LibraryFile> files;
        for (int i = 0; i < count; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        settle(1);
    }

    // The pointer over the view at that height, come from elsewhere: a window made under a pointer that stays
    // where it is hears of no pointer.
    void pointAt(DownloadBaseListWidget *list, int y)
    {
        QTest::mouseMove(m_library.get(), QPoint(2, 2));
        QTest::mouseMove(list->viewport(), QPoint(40, y));
        QTRY_VERIFY(list->viewport()->underMouse());
    }
    // Forty items of the tab's kind (music on the All tab), the tab's list at that place: "top", "middle" or
    // "bottom".
    void showFortyAt(int fileType, const QString &place)
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 40; ++i)
            files << fileOf(fileType == 0 ? 1 : fileType, QStringLiteral("item %1").arg(i));
        load(files);
        settle(fileType);
        QScrollBar *bar = view(fileType)->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() >= 350);
        bar->setValue(place == "top" ? 0 : place == "middle" ? 350 : bar->maximum());
    }
    // A height in the list's viewport at that place.
    int heightAt(int fileType, const QString &place)
    {
        return place == "bottom" ? view(fileType)->viewport()->height() - 50 : place == "top" ? 50 : 250;
    }
    // The file ids of the loaded items, newest first.
    QList<int> loadedIds() const
    {
        QList<int> ids;
        for (const LibraryItemPtr &item : qAsConst(m_items))
            ids << item->fileId;
        return ids;
    }
    // The pointer goes over to a window of its own above the list (a row's menu): the window system tells the
    // library's window that the pointer left it, and that it is back once that window closes.
    void pointerOnto(QWidget *window, DownloadBaseListWidget *list)
    {
        QCursor::setPos(window->mapToGlobal(window->rect().center()));
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(m_library->windowHandle(), &left);
        QTRY_VERIFY(!list->viewport()->underMouse());
    }
    void pointerBackFromClosedWindow()
    {
        const QPoint local = m_library->mapFromGlobal(QCursor::pos());
        QEnterEvent entered(local, local, QCursor::pos());
        QCoreApplication::sendEvent(m_library->windowHandle(), &entered);
    }
    // The song of the row at that height of the view's viewport, or -1.
    int fileIdAt(int fileType, int y)
    {
        QListWidgetItem *item = view(fileType)->itemAt(40, y);
        const auto *row = item ? static_cast<DownloadedOperateWd *>(view(fileType)->itemWidget(item)) : nullptr;
        return row ? row->fileId() : -1;
    }
    // Written to the database in order (file ids grow), handed to the pages in the order given, all in one turn.
    QList<LibraryItemPtr> finishInOneTurn(const QList<int> &kinds, const QList<int> &order)
    {
        QList<LibraryItemPtr> added;
        for (int i = 0; i < kinds.size(); ++i)
            added << m_env.add(fileOf(kinds.at(i), QStringLiteral("finished %1").arg(i)));
        for (int i : order)
            emit DataManage::instance()->sArchivesLibraryItem(added.at(i));
        return added;
    }
    static QList<int> shuffledOrder(int count)
    {
        QList<int> order;
        for (int i = 0; i < count; ++i)
            order << (i * 7) % count;
        return order;
    }
    static QList<int> newestIds(QList<LibraryItemPtr> items, int count)
    {
        QList<int> ids;
        for (const LibraryItemPtr &item : items)
            ids << item->fileId;
        std::sort(ids.begin(), ids.end(), std::greater<int>());
        return ids.mid(0, count);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.isValid());
        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        LibraryListPage::setDeleteQuestion([this](const QString &, QWidget *) {
            if (m_whileAsked)
                m_whileAsked();
            return m_deleteAnswer;
        });
    }

    void init()
    {
        m_whileAsked = nullptr;
        m_library.reset();
        m_env.clear();
    }

    // The tabs are made inside their stack: moved in once built, each would be restyled whole at start.
    void tabsAreBuiltInTheirStack()
    {
        struct ParentMoves : QObject
        {
            int count = 0;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                count += event->type() == QEvent::ParentChange && qobject_cast<LibraryListPage *>(watched) ? 1 : 0;
                return false;
            }
        } moves;
        qApp->installEventFilter(&moves);
        load({ fileOf(1, "s1") });
        qApp->removeEventFilter(&moves);
        QCOMPARE(moves.count, 0);
        auto *stack = page(0)->parentWidget();
        QCOMPARE(stack->findChildren<LibraryListPage *>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
        QCOMPARE(m_library->findChild<QStackedWidget *>("stack_widget")->count(), 4);
        QCOMPARE(m_library->findChild<QStackedWidget *>("stack_widget")->currentWidget(), page(0));
    }

    void countsPerTab()
    {
        LibraryFile downloading = fileOf(LibraryItem::KindMusic | LibraryItem::KindDownloading, "still coming");
        load({ fileOf(1, "s1"), fileOf(1, "s2"), fileOf(1, "s3"), fileOf(2, "v1"), fileOf(2, "v2"), fileOf(8, "p1"),
               downloading });
        QVERIFY(tab("allButton").startsWith("All (6)"));
        QVERIFY(tab("musicBtn").startsWith("Music (3)"));
        QVERIFY(tab("videoBtn").startsWith("Video (2)"));
        QVERIFY(tab("imageBtn").startsWith("Image (1)"));
        // Newest first on every page.
        QCOMPARE(numbers(1).size(), 3);
        QCOMPARE(static_cast<DownloadedOperateWd *>(view(1)->itemWidget(view(1)->item(0)))->fileId(),
                 m_items.at(4)->fileId);

        load({});
        QVERIFY(tab("allButton").startsWith("All (0)"));
        QVERIFY(page(0)->findChild<NoFilesYet *>()->isVisible());
    }

    void rowWindows()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 25; ++i)
            files << fileOf(8, QStringLiteral("picture %1").arg(i));
        for (int i = 0; i < 15; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        // All grows by one row per step at its end.
        QCOMPARE(numbers(0), expected(1, 20));
        // A tab not yet looked at has built nothing.
        QCOMPARE(view(1)->count(), 0);
        wheelAtEnd(0, "sScrollBarMax");
        QCOMPARE(numbers(0), expected(1, 21));
        // Music slides 15 rows over 15 songs... 40 songs below; Image 10 rows over 25 pictures.
        QCOMPARE(numbers(1), expected(1, 15));
        QCOMPARE(numbers(8), expected(1, 10));
        wheelAtEnd(8, "sScrollBarMax");
        wheelAtEnd(8, "sScrollBarMax");
        QCOMPARE(numbers(8), expected(3, 12));
        wheelAtEnd(8, "sScrollBarMin");
        QCOMPARE(numbers(8), expected(2, 11));
    }

    void musicSlides()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 40; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        QCOMPARE(numbers(1), expected(1, 15));
        wheelAtEnd(1, "sScrollBarMax");
        QCOMPARE(numbers(1), expected(2, 16));
        QCOMPARE(view(1)->count(), 15);
    }

    // A filed song's row shows the picture taken from its file and its artist; a row without one shows none.
    void rowShowsTheFilesPictureAndArtist()
    {
        QImage cover(500, 500, QImage::Format_RGB32);
        cover.fill(Qt::blue);
        const QString picture = m_env.folder() + QStringLiteral("cover.png");
        QVERIFY(cover.save(picture));
        LibraryFile song;
        song.snapshot = picture;
        song.meta = QStringLiteral(R"({"title":"Song","artist":"Some Artist"})");
        LibraryFile other;
        load({ song, other });
        DownloadedOperateWd *row = rowOf(1, m_items.at(1)->fileId);
        QVERIFY(row);
        auto *artist = row->findChild<QLabel *>("downloadedArtistLabel");
        QVERIFY(artist->isVisibleTo(row));
        QCOMPARE(artist->text(), QStringLiteral("Some Artist"));
        auto *snapshot = row->findChild<QLabel *>("downloadedSnapshot");
        QTRY_COMPARE(snapshot->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35), QColor(Qt::blue));
        QCOMPARE(snapshot->pixmap(Qt::ReturnByValue).size(), QSize(124, 70));
        DownloadedOperateWd *plain = rowOf(1, m_items.at(0)->fileId);
        QVERIFY(!plain->findChild<QLabel *>("downloadedArtistLabel")->isVisibleTo(plain));
    }

    // The side-file badge says what came with the file: "CC" or "LRC", nothing when none was asked for, and words
    // (with a tip) when subtitles or lyrics were asked for and could not be fetched; on the All tab and the file's own
    // tab alike, the words whole and the title clear of them.
    void sideFileBadgeSaysWhatIsMissing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hasCc");
        QTest::addColumn<QString>("badge"); // empty: no badge shown
        QTest::addColumn<bool>("tip");
        const int missing = LibraryItem::kSubtitlesMissing;
        QTest::newRow("song with lyrics") << int(LibraryItem::KindMusic) << 1 << "LRC" << false;
        QTest::newRow("song without") << int(LibraryItem::KindMusic) << 0 << "" << false;
        QTest::newRow("song, lyrics missing") << int(LibraryItem::KindMusic) << missing << "No lyrics" << true;
        QTest::newRow("video with subtitles") << int(LibraryItem::KindVideo) << 1 << "CC" << false;
        QTest::newRow("video without") << int(LibraryItem::KindVideo) << 0 << "" << false;
        QTest::newRow("video, subtitles missing") << int(LibraryItem::KindVideo) << missing << "No subtitles" << true;
    }

    void sideFileBadgeSaysWhatIsMissing()
    {
        QFETCH(int, kind);
        QFETCH(int, hasCc);
        QFETCH(QString, badge);
        QFETCH(bool, tip);
        LibraryFile file = fileOf(kind,
                                  QStringLiteral("A title long enough to be cut short where the row has no "
                                                 "room left for it beside its badges, and then some more"));
        file.hasCc = hasCc;
        load({ file });
        for (const int tab : { 0, kind }) {
            DownloadedOperateWd *row = rowOf(tab, m_items.first()->fileId);
            QVERIFY(row);
            auto *label = row->findChild<QLabel *>("downloadedSubtitle");
            QCOMPARE(label->isVisibleTo(row), !badge.isEmpty());
            if (badge.isEmpty())
                continue;
            QCOMPARE(label->text(), badge);
            QCOMPARE(!label->toolTip().isEmpty(), tip);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(QString::number(label->width())));
            auto *title = row->findChild<QLabel *>("downloadedTitle");
            QTRY_VERIFY(title->isVisible() && label->isVisible());
            // The title is cut short with an ellipsis, not clipped by its label, and the badge lies whole in its row.
            QTRY_VERIFY2(title->width() >= title->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 < %2").arg(title->width()).arg(title->sizeHint().width())));
            QVERIFY(title->text().endsWith(QStringLiteral("...")) || title->text().endsWith(QChar(0x2026)));
            QVERIFY(title->parentWidget()->rect().contains(label->geometry()));
            if (tip) {
                const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
                QVERIFY(folder.mkpath(QStringLiteral(".")));
                QVERIFY(row->grab().save(
                    folder.filePath(QStringLiteral("library_row_side_missing_%1_%2.png").arg(kind).arg(tab))));
            }
        }
    }

    // After a restart a row shows what the row of the same file showed before: title, artist, cover, duration and
    // quality, for songs and clips with tags and without.
    void rowsReadAtStartShowWhatTheyShowedBefore()
    {
        QImage cover(500, 500, QImage::Format_RGB32);
        cover.fill(Qt::darkGreen);
        const QString picture = m_env.folder() + QStringLiteral("start cover.png");
        QVERIFY(cover.save(picture));
        LibraryFile song = fileOf(1, QStringLiteral("Same Title"));
        song.snapshot = picture;
        song.meta = QStringLiteral(R"({"title":"Same Title","artist":"Soak Artist","album":"An Album","track":"3"})");
        LibraryFile namesake = song;
        namesake.meta = QStringLiteral(R"({"title":"Same Title","artist":"Другой Артист"})");
        LibraryFile clip = fileOf(2, QStringLiteral("A clip"));
        clip.duration = QStringLiteral("01:05");
        clip.meta = QStringLiteral(R"({"title":"A clip","artist":"Clip Maker","album":"","track":""})");
        LibraryFile untagged = fileOf(1, QStringLiteral("No tags"));
        untagged.meta = QStringLiteral(R"({"title":"","artist":"","album":"","track":""})");
        load({ song, namesake, clip, untagged });
        const auto look = [this](int fileId) {
            DownloadedOperateWd *row = rowOf(0, fileId);
            QStringList shown;
            for (const char *name : { "downloadedTitle", "downloadedArtistLabel", "downloadedDuration",
                                      "downloadedQuality" }) {
                const auto *label = row ? row->findChild<QLabel *>(name) : nullptr;
                shown << (label && label->isVisibleTo(row) ? label->text() : QString());
            }
            return shown;
        };
        QList<QStringList> before;
        for (const LibraryItemPtr &item : qAsConst(m_items))
            before << look(item->fileId);
        QCOMPARE(before.at(3).at(1), QStringLiteral("Soak Artist"));
        QCOMPARE(before.at(2).at(1), QStringLiteral("Другой Артист"));
        QCOMPARE(before.at(1).at(1), QStringLiteral("Clip Maker"));
        QCOMPARE(before.at(0).at(1), QString());

        m_library.reset();
        QSignalSpy loaded(DataManage::instance(), &DataManage::sAllLibraryData);
        DataManage::instance()->requestAllLibrary();
        QTRY_COMPARE(loaded.count(), 1);
        m_library = std::make_unique<DownloadedMainWd>();
        m_library->resize(1100, 760);
        m_library->show();
        m_library->onAllLibraryData(loaded.at(0).at(0).value<QVector<LibraryItemPtr>>());
        for (int i = 0; i < m_items.size(); ++i)
            QCOMPARE(look(m_items.at(i)->fileId), before.at(i));
        auto *snapshot = rowOf(0, m_items.at(3)->fileId)->findChild<QLabel *>("downloadedSnapshot");
        QTRY_COMPARE(snapshot->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35), QColor(Qt::darkGreen));
    }

    void kindPictureForAFileWithoutOne_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picture");
        const QString gone = QStringLiteral("/nonexistent/cover.jpg");
        QTest::newRow("coverless mp3, All") << int(LibraryItem::KindMusic) << "mp3" << QString() << 0 << "music";
        QTest::newRow("coverless mp3, Music") << int(LibraryItem::KindMusic) << "mp3" << QString() << 1 << "music";
        QTest::newRow("ogg whose cover is gone") << int(LibraryItem::KindMusic) << "ogg" << gone << 1 << "music";
        QTest::newRow("wav") << int(LibraryItem::KindMusic) << "wav" << QString() << 0 << "music";
        QTest::newRow("video without a frame") << int(LibraryItem::KindVideo) << "mp4" << QString() << 2 << "video";
        QTest::newRow("unreadable picture") << int(LibraryItem::KindImage) << "webp" << QString() << 8 << "photo";
    }

    // A file with no cover, no frame and no site picture shows what it is, not the empty grey box.
    void kindPictureForAFileWithoutOne()
    {
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QString, snapshot);
        QFETCH(int, tab);
        QFETCH(QString, picture);
        LibraryFile file = fileOf(kind, QStringLiteral("No picture"));
        file.format = format;
        file.snapshot = snapshot;
        load({ file });
        DownloadedOperateWd *row = rowOf(tab, m_items.at(0)->fileId);
        QVERIFY(row);
        const QImage expected = QImage(QStringLiteral(":/image/downloading_%1.png").arg(picture))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        const QImage shown = row->findChild<QLabel *>("downloadedSnapshot")
                                 ->pixmap(Qt::ReturnByValue)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, expected);
    }

    void archivedSongGoesFirst()
    {
        load({ fileOf(1, "old song"), fileOf(2, "a video") });
        LibraryItemPtr fresh = m_env.add(fileOf(1, "fresh song"));
        emit DataManage::instance()->sArchivesLibraryItem(fresh);
        QCOMPARE(rowOf(0, fresh->fileId)->findChild<QLabel *>("downloadedIndex")->text(), QStringLiteral("01"));
        QCOMPARE(rowOf(1, fresh->fileId)->findChild<QLabel *>("downloadedIndex")->text(), QStringLiteral("01"));
        QVERIFY(!rowOf(2, fresh->fileId));
        QCOMPARE(numbers(0), expected(1, 3));
        QVERIFY(tab("allButton").startsWith("All (3)"));
        QVERIFY(tab("videoBtn").startsWith("Video (1)"));
    }

    // Songs started together finish in any order; the Music tab, Play All and the next start agree on one order.
    void playAllFollowsTheShownOrder()
    {
        load({ fileOf(1, "old song"), fileOf(2, "a video") });
        QList<LibraryItemPtr> songs;
        for (const char *title : { "first pasted", "second pasted", "third pasted" })
            songs << m_env.add(fileOf(1, title));
        for (int i : { 1, 0, 2 })
            emit DataManage::instance()->sArchivesLibraryItem(songs.at(i));
        const QList<int> shown = shownFileIds(1);
        QCOMPARE(shown, (QList<int> { songs.at(2)->fileId, songs.at(1)->fileId, songs.at(0)->fileId,
                                      m_items.at(1)->fileId }));
        QCOMPARE(shownFileIds(0).mid(0, 3), shown.mid(0, 3));

        QVERIFY(Playlist::instance()->playAll(1));
        QList<int> played;
        for (const PlaylistRowPtr &row : Playlist::instance()->categoryItems(1))
            played << row->fileId;
        QCOMPARE(played, shown);

        // The next start reads the library as the program does, and shows the same order.
        m_library.reset();
        QSignalSpy loaded(DataManage::instance(), &DataManage::sAllLibraryData);
        DataManage::instance()->requestAllLibrary();
        QTRY_COMPARE(loaded.count(), 1);
        m_library = std::make_unique<DownloadedMainWd>();
        m_library->resize(1100, 760);
        m_library->show();
        m_library->onAllLibraryData(loaded.at(0).at(0).value<QVector<LibraryItemPtr>>());
        QCOMPARE(shownFileIds(1), shown);
    }

    // Songs archived while a full sliding window is built still open the list at its top: the newest first, the
    // bar at its start.
    void listsOpenAtTheirTop()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 20; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        QCOMPARE(numbers(1), expected(1, 15));
        settle(0);
        LibraryItemPtr newest;
        for (int i = 0; i < 3; ++i) {
            newest = m_env.add(fileOf(1, QStringLiteral("fresh %1").arg(i)));
            emit DataManage::instance()->sArchivesLibraryItem(newest);
        }
        for (int fileType : { 0, 1 }) {
            QCOMPARE(numbers(fileType).first(), QStringLiteral("01"));
            QCOMPARE(static_cast<DownloadedOperateWd *>(view(fileType)->itemWidget(view(fileType)->item(0)))->fileId(),
                     newest->fileId);
            QCOMPARE(view(fileType)->verticalScrollBar()->value(), 0);
        }
        QCOMPARE(view(1)->count(), 15);
    }

    // While the user watches the playing row the list follows it from song to song; scrolled elsewhere, the list
    // stays where the user put it, and only the highlight moves.
    void listFollowsThePlayingRowUntilScrolledAway()
    {
        loadSongs(40);
        QScrollBar *bar = view(1)->verticalScrollBar();
        for (int position = 0; position < 10; ++position) {
            playing(position);
            QCOMPARE(highlightedFileIds(1), QList<int> { m_items.at(position)->fileId });
            QVERIFY2(inView(1, m_items.at(position)->fileId), qPrintable(QString::number(position)));
        }
        QVERIFY(bar->value() > 0);
        bar->setValue(0);
        QVERIFY(!inView(1, m_items.at(9)->fileId));
        playing(10);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(highlightedFileIds(1), QList<int> { m_items.at(10)->fileId });
        // Scrolled to rows 4-8 while row 1 plays to its end.
        playing(0);
        bar->setValue(3 * 100);
        playing(1);
        QCOMPARE(bar->value(), 300);
        QCOMPARE(highlightedFileIds(1), QList<int> { m_items.at(1)->fileId });
    }

    // A list that follows the playing song (Play All, then Next after Next) builds the rows up to it, on the
    // sliding Music tab and the growing All tab. Scrolled away, the highlight is the playing song's alone: none while
    // its row lies beyond those built, its own once the user pages down to it.
    void highlightIsThePlayingSongBeyondTheBuiltRows_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::newRow("Music") << 1;
        QTest::newRow("All") << 0;
    }

    void highlightIsThePlayingSongBeyondTheBuiltRows()
    {
        QFETCH(int, fileType);
        loadSongs(40);
        settle(fileType);
        for (int position = 0; position <= 20; ++position) {
            playing(position);
            QTRY_VERIFY2(inView(fileType, m_items.at(position)->fileId), qPrintable(QString::number(position)));
            QCOMPARE(highlightedFileIds(fileType), QList<int> { m_items.at(position)->fileId });
        }
        QVERIFY(!page(fileType)->rowsPending());
        view(fileType)->verticalScrollBar()->setValue(0);
        QVERIFY(!inView(fileType, m_items.at(20)->fileId));
        const int rows = view(fileType)->count();
        playing(35);
        QVERIFY(!page(fileType)->rowsPending());
        QCOMPARE(view(fileType)->count(), rows);
        QVERIFY(highlightedFileIds(fileType).isEmpty());
        for (int step = 0; step < 20 && highlightedFileIds(fileType).isEmpty(); ++step)
            wheelAtEnd(fileType, "sScrollBarMax");
        QCOMPARE(highlightedFileIds(fileType), QList<int> { m_items.at(35)->fileId });
    }

    // Play All shows the song it starts, also after the user paged far down the list.
    void playAllShowsItsSong()
    {
        loadSongs(40);
        for (int step = 0; step < 10; ++step)
            wheelAtEnd(1, "sScrollBarMax");
        view(1)->scrollToBottom();
        QCOMPARE(numbers(1), expected(11, 25));
        QTest::mouseClick(page(1)->findChild<QPushButton *>(QStringLiteral("playallBtn")), Qt::LeftButton);
        playing(0); // the player's answer to Play All: the newest song
        QTRY_COMPARE(numbers(1), expected(1, 15));
        QCOMPARE(highlightedFileIds(1), QList<int> { m_items.at(0)->fileId });
        QVERIFY(inView(1, m_items.at(0)->fileId));
    }

    // Downloads that finish together (in any order) cost their turn no rows: the rows come in the build slices,
    // and then every tab shows the newest first, numbered from one, with every count and count signal given. The
    // later ones of a second burst fall between the rows of the first, on a shown tab and on a hidden one.
    void burstOfFinishedDownloads()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 30; ++i)
            files << fileOf(i % 3 ? 1 : 2, QStringLiteral("old %1").arg(i));
        load(files);
        settle(1);
        settle(0);
        const int rowsBefore = view(0)->count();
        QSignalSpy allCounts(page(0), &LibraryListPage::sUpdateTableWidgetCount);
        QSignalSpy musicCounts(page(1), &LibraryListPage::sDownloadedCountChange);
        QList<int> kinds;
        for (int i = 0; i < 40; ++i)
            kinds << (i % 4 ? 1 : 2);
        QList<int> firstBurst;
        QList<int> secondBurst;
        for (int i : shuffledOrder(40))
            (i % 2 ? secondBurst : firstBurst) << i;
        const QList<LibraryItemPtr> added = finishInOneTurn(kinds, firstBurst);
        QCOMPARE(view(0)->count(), rowsBefore);
        QVERIFY(page(0)->rowsPending());
        settle(1);
        settle(0);
        for (int i : secondBurst)
            emit DataManage::instance()->sArchivesLibraryItem(added.at(i));
        QCOMPARE(allCounts.count(), 40);
        QCOMPARE(allCounts.last(), (QVariantList { 0, 70 }));
        QCOMPARE(musicCounts.count(), 30);
        QCOMPARE(musicCounts.last().first().toInt(), 50);
        QVERIFY(tab("allButton").startsWith("All (70)"));
        QVERIFY(tab("musicBtn").startsWith("Music (50)"));
        QVERIFY(tab("videoBtn").startsWith("Video (20)"));

        QList<LibraryItemPtr> everything = m_items.toList();
        everything << added;
        QCOMPARE(shownFileIds(0).mid(0, 20), newestIds(everything, 20));
        QCOMPARE(numbers(0).mid(0, 20), expected(1, 20));
        QList<LibraryItemPtr> songs;
        for (const LibraryItemPtr &item : qAsConst(everything)) {
            if (item->isMusic())
                songs << item;
        }
        QCOMPARE(shownFileIds(1), newestIds(songs, 15));
        QCOMPARE(numbers(1), expected(1, 15));
        QCOMPARE(view(1)->verticalScrollBar()->value(), 0);
    }

    // The first downloads into an empty library each get their row, whether the tab was looked at as they came in
    // one turn, or was hidden as they came one by one.
    void firstDownloadsOfAnEmptyLibrary_data()
    {
        QTest::addColumn<bool>("looking");
        QTest::newRow("shown, one turn") << true;
        QTest::newRow("hidden, one by one") << false;
    }

    void firstDownloadsOfAnEmptyLibrary()
    {
        QFETCH(bool, looking);
        load({});
        settle(1);
        settle(0);
        m_library->setVisible(looking);
        QList<LibraryItemPtr> added;
        for (int i = 0; i < 3; ++i)
            added << m_env.add(fileOf(1, QStringLiteral("first %1").arg(i)));
        for (int i : { 1, 2, 0 }) {
            emit DataManage::instance()->sArchivesLibraryItem(added.at(i));
            if (!looking)
                QTest::qWait(20);
        }
        m_library->show();
        QCOMPARE(shownFileIds(0), newestIds(added, 3));
        QCOMPARE(numbers(0), expected(1, 3));
        QCOMPARE(shownFileIds(1), newestIds(added, 3));
    }

    // Scrolled down the Music tab, the rows under the pointer stay while songs finish; the new ones are above,
    // reached by scrolling up.
    void rowsStayUnderThePointer()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 40; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        settle(1);
        QScrollBar *bar = view(1)->verticalScrollBar();
        bar->setValue(350);
        QCOMPARE(bar->value(), 350);
        QList<int> before;
        for (int y : { 5, 120, 250, 380 })
            before << fileIdAt(1, y);
        QVERIFY(!before.contains(-1));
        QList<int> kinds;
        for (int i = 0; i < 50; ++i)
            kinds << 1;
        const QList<LibraryItemPtr> added = finishInOneTurn(kinds, shuffledOrder(50));
        settle(1);
        QTest::qWait(50);
        QList<int> after;
        for (int y : { 5, 120, 250, 380 })
            after << fileIdAt(1, y);
        QCOMPARE(after, before);
        QCOMPARE(bar->value(), 350);
        QVERIFY(tab("musicBtn").startsWith("Music (90)"));

        bar->setValue(0);
        for (int i = 0; i < 50; ++i)
            wheelAtEnd(1, "sScrollBarMin");
        QCOMPARE(shownFileIds(1).first(), added.last()->fileId);
        QCOMPARE(numbers(1).first(), QStringLiteral("01"));
    }

    // Delete from a row's menu, again and again where the pointer stays: each goes to the row that took the
    // deleted one's place, so consecutive items go, on every tab and wherever the pointer is.
    void deleteAgainWhereThePointerIs_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("place");
        for (const int fileType : { 0, 1, 2, 8 }) {
            for (const char *place : { "top", "middle", "bottom" })
                QTest::addRow("tab %d, %s", fileType, place) << fileType << QString::fromLatin1(place);
        }
    }

    void deleteAgainWhereThePointerIs()
    {
        QFETCH(int, fileType);
        QFETCH(QString, place);
        showFortyAt(fileType, place);
        const int y = heightAt(fileType, place);
        pointAt(view(fileType), y);
        const QList<int> order = loadedIds();
        const int first = order.indexOf(fileIdAt(fileType, y));
        QVERIFY(first >= 0);
        QList<int> removed;
        for (int i = 0; i < 3; ++i) {
            const int pointed = fileIdAt(fileType, y);
            QVERIFY(QMetaObject::invokeMethod(rowOf(fileType, pointed), "onDelete"));
            removed << pointed;
            // The one that followed takes its place under the pointer.
            QTRY_COMPARE(fileIdAt(fileType, y), order.at(first + i + 1));
        }
        QCOMPARE(removed, order.mid(first, 3));
        QVERIFY(tab("allButton").startsWith("All (37)"));
    }

    // A row acted on through its menu, asked for by a right click or by the row's More button, stays where the user
    // saw it while downloads finish: the pointer goes over to the menu, a download lands, Delete takes the row asked
    // about and the row that followed it takes its place under the pointer. At the top of the list the new row
    // comes once the pointer leaves the list.
    void rowActedOnStaysWhileDownloadsLand_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("place");
        for (const int fileType : { 0, 1, 2, 8 }) {
            for (const char *road : { "right click", "More button" }) {
                for (const char *place : { "top", "middle" })
                    QTest::addRow("tab %d, %s, %s", fileType, road, place)
                        << fileType << QString::fromLatin1(road) << QString::fromLatin1(place);
            }
        }
    }

    void rowActedOnStaysWhileDownloadsLand()
    {
        QFETCH(int, fileType);
        QFETCH(QString, road);
        QFETCH(QString, place);
        const int kind = fileType == 0 ? 1 : fileType;
        showFortyAt(fileType, place);
        const int y = heightAt(fileType, place);
        DownloadBaseListWidget *list = view(fileType);
        pointAt(list, y);
        const QList<int> order = loadedIds();
        const int pointed = fileIdAt(fileType, y);
        QVERIFY(order.indexOf(pointed) >= 0);
        const int follower = order.at(order.indexOf(pointed) + 1);
        DownloadedOperateWd *row = rowOf(fileType, pointed);
        if (road == "right click") {
            const QPoint at = row->mapFrom(list->viewport(), QPoint(40, y));
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, row->mapToGlobal(at));
            QCoreApplication::sendEvent(row, &click);
        } else {
            auto *more = row->findChild<QPushButton *>("downloadedMoreBtn");
            QTRY_VERIFY(more->isVisible());
            QTest::mouseClick(more, Qt::LeftButton);
        }
        QPointer<DownloadedMenu> menu = row->findChild<DownloadedMenu *>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        auto *remove = menu->findChild<QPushButton *>("downloadedMenuDeleteBtn");
        pointerOnto(remove, list);

        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItem);
        const QList<LibraryItemPtr> added = finishInOneTurn({ kind }, { 0 });
        QTRY_VERIFY(tab("allButton").startsWith("All (41)"));
        QTRY_VERIFY(!page(fileType)->rowsPending());
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<LibraryItemPtr>()->fileId, pointed);

        // Back where it clicked, the pointer finds the row that followed.
        pointerBackFromClosedWindow();
        QTest::mouseMove(list->viewport(), QPoint(40, y));
        QTRY_VERIFY(list->viewport()->underMouse());
        QCOMPARE(fileIdAt(fileType, y), follower);
        QVERIFY(!inView(fileType, added.first()->fileId));
        if (place != "top")
            return;
        QTest::mouseMove(m_library->findChild<QLineEdit *>("searchEdit"));
        QTRY_VERIFY(!list->viewport()->underMouse());
        QTRY_COMPARE(shownFileIds(fileType).first(), added.first()->fileId);
        QCOMPARE(numbers(fileType).first(), QStringLiteral("01"));
    }

    // Delete All takes the list the user was asked about: a download that lands while the question is open stays,
    // with its row.
    void deleteAllTakesTheListAsked()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 12; ++i)
            files << fileOf(1, QStringLiteral("song %1").arg(i));
        load(files);
        settle(1);
        QList<LibraryItemPtr> added;
        m_whileAsked = [&] { added = finishInOneTurn({ 1 }, { 0 }); };
        m_deleteAnswer = true;
        page(1)->onEmptyallClicked();
        QCOMPARE(added.size(), 1);
        QCOMPARE(page(1)->count(), 1);
        QVERIFY(tab("allButton").startsWith("All (1)"));
        QCOMPARE(shownFileIds(1), QList<int> { added.first()->fileId });
        QVERIFY(QFile::exists(added.first()->filePath));
        for (const LibraryItemPtr &item : qAsConst(m_items))
            QTRY_VERIFY(!QFile::exists(item->filePath));
    }

    // Items leaving together (one tab's Delete All, files gone from the disk) leave the row under the pointer in
    // place, or the first one after it that stays.
    void batchRemovalKeepsTheRowUnderThePointer_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<bool>("videoDeleteAll");
        QTest::newRow("rows above the view") << QList<int> { -6, -5, -4 } << false;
        QTest::newRow("the pointed row and its neighbours") << QList<int> { -1, 0, 1 } << false;
        QTest::newRow("the Video tab's Delete All") << QList<int>() << true;
    }

    void batchRemovalKeepsTheRowUnderThePointer()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(bool, videoDeleteAll);
        QList<LibraryFile> files;
        for (int i = 0; i < 40; ++i)
            files << fileOf(i % 2 ? 2 : 1, QStringLiteral("file %1").arg(i));
        load(files);
        settle(0);
        DownloadBaseListWidget *list = view(0);
        list->verticalScrollBar()->setValue(750);
        pointAt(list, 250);
        const int pointedId = fileIdAt(0, 250);
        const auto at = std::find_if(m_items.cbegin(), m_items.cend(),
                                     [pointedId](const LibraryItemPtr &item) { return item->fileId == pointedId; });
        const int pointed = int(at - m_items.cbegin());
        QVERIFY(pointed >= 6 && pointed + 2 < m_items.size());
        QSet<int> gone;
        for (const int offset : offsets)
            gone << m_items.at(pointed + offset)->fileId;
        for (const LibraryItemPtr &item : qAsConst(m_items)) {
            if (videoDeleteAll && item->isVideo())
                gone << item->fileId;
        }
        if (videoDeleteAll) {
            m_deleteAnswer = true;
            page(2)->onEmptyallClicked();
        } else {
            emit DataManage::instance()->sRemoveLibraryItems(QVector<int>(gone.cbegin(), gone.cend()));
        }
        int stays = pointed;
        while (gone.contains(m_items.at(stays)->fileId))
            ++stays;
        QTRY_COMPARE(fileIdAt(0, 250), m_items.at(stays)->fileId);
    }

    // At the top of the list too, a download that finishes while the pointer is over the list leaves the rows
    // under it; its row comes once the pointer leaves.
    void rowsStayUnderThePointerAtTheTop()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 40; ++i)
            files << fileOf(QList<int> { 1, 2, 8 }.at(i % 3), QStringLiteral("file %1").arg(i));
        load(files);
        settle(0);
        DownloadBaseListWidget *list = view(0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        pointAt(list, 150);
        const int pointed = fileIdAt(0, 150);
        const QList<LibraryItemPtr> added = finishInOneTurn({ 2, 8 }, { 0, 1 });
        settle(0);
        QTRY_VERIFY(tab("allButton").startsWith("All (42)"));
        QCOMPARE(fileIdAt(0, 150), pointed);
        QTest::mouseMove(m_library->findChild<QLineEdit *>("searchEdit"));
        QTRY_VERIFY(!list->viewport()->underMouse());
        QTRY_COMPARE(shownFileIds(0).mid(0, 2), (QList<int> { added.at(1)->fileId, added.at(0)->fileId }));
        QCOMPARE(numbers(0).first(), QStringLiteral("01"));
    }

    void titleFilter()
    {
        load({ fileOf(1, "ABC Song"), fileOf(1, "my abc"), fileOf(1, "xyz"), fileOf(2, "abc clip"), fileOf(2, "v") });
        QLineEdit *edit = page(0)->findChild<QLineEdit *>("searchEdit");
        QTest::keyClicks(edit, "abc");
        QTRY_COMPARE(page(0)->searchRowCount(), 3);
        QCOMPARE(numbers(0, "searchList"), expected(1, 3));
        // Every tab's count follows the filter, and each tab shows what it finds.
        QVERIFY(tab("allButton").startsWith("All (3)"));
        QTRY_VERIFY(tab("musicBtn").startsWith("Music (2)"));
        QTRY_VERIFY(tab("videoBtn").startsWith("Video (1)"));
        QCOMPARE(numbers(1, "searchList"), expected(1, 2));
        edit->clear();
        QVERIFY(tab("allButton").startsWith("All (5)"));
        QVERIFY(tab("musicBtn").startsWith("Music (3)"));
        QVERIFY(tab("videoBtn").startsWith("Video (2)"));
    }

    // A longer text shows its own results in order and numbered from 1, whether they start with the rows shown
    // before or not.
    void longerFilterText_data()
    {
        QTest::addColumn<QString>("more");
        QTest::newRow("the same first matches") << QStringLiteral(" 2");
        QTest::newRow("other first matches") << QStringLiteral(" 1");
        QTest::newRow("no match") << QStringLiteral("x");
    }

    void longerFilterText()
    {
        QFETCH(QString, more);
        QList<LibraryFile> files;
        for (int i = 0; i < 30; ++i)
            files << fileOf(1, QStringLiteral("file %1").arg(i));
        load(files);
        settle(0);
        QLineEdit *edit = page(0)->findChild<QLineEdit *>("searchEdit");
        QTest::keyClicks(edit, "file");
        QTRY_COMPARE(page(0)->searchRowCount(), 20);
        QTest::keyClicks(edit, more);
        QList<int> matching;
        for (const LibraryItemPtr &item : qAsConst(m_items)) {
            if (item->title.contains(edit->text()))
                matching << item->fileId;
        }
        QTRY_COMPARE(page(0)->count(), matching.size());
        QTRY_COMPARE(page(0)->searchRowCount(), qMin(20, matching.size()));
        DownloadBaseListWidget *results = view(0, "searchList");
        QList<int> shown;
        for (int row = 0; row < results->count(); ++row)
            shown << static_cast<DownloadedOperateWd *>(results->itemWidget(results->item(row)))->fileId();
        QCOMPARE(shown, matching.mid(0, 20));
        QCOMPARE(numbers(0, "searchList"), expected(1, qMin(20, matching.size())));
    }

    // Right-to-left text is drawn from the field's right side: it ends before the clear button, as left-to-right
    // text does.
    void typedTextKeepsClearOfTheClearButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Arabic") << QStringLiteral("\u0645\u0648\u062c\u0629 \u0627\u0644\u0628\u062d\u0631");
        QTest::newRow("Latin") << QStringLiteral("Ocean wave of the long summer");
    }

    void typedTextKeepsClearOfTheClearButton()
    {
        QFETCH(QString, typed);
        load({ fileOf(1, typed) });
        settle(0);
        auto *edit = page(0)->findChild<QLineEdit *>("searchEdit");
        QWidget *clear = page(0)->findChild<QWidget *>("clearSearchBtn");
        edit->setFocus();
        for (const QChar c : typed) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
        QTRY_VERIFY(clear->isVisible());
        QCOMPARE(clear->parentWidget(), edit->parentWidget());
        const QRect button = clear->geometry().translated(-edit->pos());
        // Each end of the text: where the cursor stands before its first and after its last character.
        for (const int position : { 0, int(typed.size()) }) {
            edit->setCursorPosition(position);
            edit->grab(); // the field scrolls its text as it paints
            const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(cursor.right() < button.left(),
                     qPrintable(QStringLiteral("cursor at %1 ends at %2, the button starts at %3")
                                    .arg(position)
                                    .arg(cursor.right())
                                    .arg(button.left())));
        }
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(edit->grab().save(folder.filePath(QStringLiteral("library_search_%1.png").arg(QTest::currentDataTag()))));
    }

    // The filter's scan and what it collects run on a pool thread: an item that arrives or leaves while it runs
    // is or is not among its results as it is or is not in the list, in the list's order.
    void titleFilterWhileTheListChanges_data()
    {
        QTest::addColumn<bool>("arrives");
        QTest::newRow("an item leaves") << false;
        QTest::newRow("an item arrives") << true;
    }

    void titleFilterWhileTheListChanges()
    {
        QFETCH(bool, arrives);
        load({ fileOf(1, "ABC Song"), fileOf(1, "my abc"), fileOf(1, "xyz"), fileOf(2, "abc video") });
        // Every pool thread busy, so the scan waits until the change is in.
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore release;
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([&release] { release.acquire(); });
        QTest::keyClicks(page(0)->findChild<QLineEdit *>("searchEdit"), "abc");
        QTest::qWait(LibraryListPage::kFilterDelayMs * 2);
        const LibraryItemPtr changed = arrives ? m_env.add(fileOf(1, "new abc")) : m_items.at(2);
        if (arrives)
            emit DataManage::instance()->sArchivesLibraryItem(changed);
        else
            emit DataManage::instance()->sRemoveLibraryItems({ changed->fileId });
        release.release(pool->maxThreadCount());
        const int found = arrives ? 4 : 2;
        QTRY_COMPARE(page(0)->count(), found);
        QTRY_COMPARE(page(0)->searchRowCount(), found);
        QCOMPARE(numbers(0, "searchList"), expected(1, found));
        QVERIFY(tab("allButton").startsWith(QStringLiteral("All (%1)").arg(found)));
        QTRY_VERIFY(tab("musicBtn").startsWith(QStringLiteral("Music (%1)").arg(found - 1)));
        DownloadBaseListWidget *results = view(0, "searchList");
        const auto *top = static_cast<DownloadedOperateWd *>(results->itemWidget(results->item(0)));
        QCOMPARE(top->fileId() == changed->fileId, arrives);
        if (!arrives)
            QVERIFY(!rowOf(0, changed->fileId));
    }

    void deleteAllAndRowDelete()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 30; ++i)
            files << fileOf(i % 3 ? 1 : 2, QStringLiteral("file %1").arg(i));
        load(files);
        // A row deleted from its menu: the numbers stay consecutive and the window refills.
        const LibraryItemPtr second = m_items.at(1);
        page(0)->onOperateWdRemoveItem(second->fileId);
        QVERIFY(!QFile::exists(second->filePath));
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/";
        QVERIFY(QFile::exists(trash + QFileInfo(second->filePath).fileName()));
        QCOMPARE(numbers(0).mid(0, 20), expected(1, 20));
        QVERIFY(tab("allButton").startsWith("All (29)"));

        m_deleteAnswer = false;
        page(1)->onEmptyallClicked();
        QVERIFY(tab("musicBtn").startsWith("Music (19)"));

        m_deleteAnswer = true;
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
        page(0)->onEmptyallClicked();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(unqueued.count(), 29);
        for (int fileType : { 0, 1, 2, 8 }) {
            QCOMPARE(page(fileType)->count(), 0);
            QTRY_COMPARE(view(fileType)->count(), 0);
        }
        for (const LibraryItemPtr &item : qAsConst(m_items))
            QTRY_VERIFY(!QFile::exists(item->filePath));
    }

    // Delete All on a kind's tab takes exactly that tab's items: the other tabs keep theirs, the All tab's rows
    // close up with consecutive numbers, and every count follows.
    void deleteAllOfOneTab()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 45; ++i)
            files << fileOf(QList<int> { LibraryItem::KindImage, 1, 2 }.at(i % 3), QStringLiteral("file %1").arg(i));
        load(files);
        settle(0);
        settle(8);
        m_deleteAnswer = true;
        page(8)->onEmptyallClicked();
        QCOMPARE(page(8)->count(), 0);
        QTRY_COMPARE(view(8)->count(), 0);
        QVERIFY(tab("imageBtn").startsWith("Image (0)"));
        QVERIFY(tab("allButton").startsWith("All (30)"));
        QVERIFY(tab("musicBtn").startsWith("Music (15)"));
        QVERIFY(tab("videoBtn").startsWith("Video (15)"));
        QCOMPARE(numbers(0), expected(1, 20));
        QList<int> kept;
        for (const LibraryItemPtr &item : qAsConst(m_items)) {
            if (!item->isImage())
                kept << item->fileId;
        }
        QCOMPARE(shownFileIds(0), kept.mid(0, 20));
        for (const LibraryItemPtr &item : qAsConst(m_items))
            QTRY_COMPARE(QFile::exists(item->filePath), !item->isImage());
    }

    // A batch leaves every tab's list whatever its order, wherever its items stand, and with ids no tab holds.
    void batchRemoval_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QVector<int>>("unknownIds");
        QTest::newRow("scattered, in no order") << QList<int> { 17, 0, 29, 5, 9, 22 } << QVector<int>();
        QTest::newRow("the newest and the oldest") << QList<int> { 29, 0 } << QVector<int>();
        QTest::newRow("a run in the middle") << QList<int> { 10, 11, 12, 13, 14, 15 } << QVector<int>();
        QTest::newRow("with ids nobody holds") << QList<int> { 3, 3 } << QVector<int> { 999999, -1, 0 };
    }

    void batchRemoval()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QVector<int>, unknownIds);
        QList<LibraryFile> files;
        for (int i = 0; i < 30; ++i)
            files << fileOf(i % 2 ? 1 : 2, QStringLiteral("file %1").arg(i));
        load(files);
        QVector<int> gone = unknownIds;
        for (const int position : positions)
            gone << m_items.at(position)->fileId;
        emit DataManage::instance()->sRemoveLibraryItems(gone);
        QList<int> kept;
        int music = 0;
        for (const LibraryItemPtr &item : qAsConst(m_items)) {
            if (!gone.contains(item->fileId)) {
                kept << item->fileId;
                music += item->isMusic() ? 1 : 0;
            }
        }
        QCOMPARE(page(0)->count(), kept.size());
        QCOMPARE(page(1)->count(), music);
        QCOMPARE(page(2)->count(), kept.size() - music);
        QCOMPARE(shownFileIds(0), kept.mid(0, 20));
        QCOMPARE(numbers(0), expected(1, 20));
    }

    void sweepDropsMissingFilesAtOnce()
    {
        QList<LibraryFile> files;
        for (int i = 0; i < 12; ++i)
            files << fileOf(i % 2 ? 1 : 2, QStringLiteral("file %1").arg(i));
        load(files);
        for (int i : { 0, 3, 4 })
            QVERIFY(QFile::remove(m_items.at(i)->filePath));
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        m_library->removeInvalidItems();
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<QVector<int>>().size(), 3);
        QVERIFY(tab("allButton").startsWith("All (9)"));
        QCOMPARE(page(1)->count() + page(2)->count(), 9);
        QVERIFY(!rowOf(0, m_items.at(3)->fileId));
        QCOMPARE(numbers(0), expected(1, 9));
    }

    void playAndOpen()
    {
        load({ fileOf(1, "a song"), fileOf(2, "a video") });
        QSignalSpy current(Playlist::instance(), &Playlist::sCurrentMediaChanged);
        page(1)->onPlayItem(m_items.at(1)->fileId);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.at(0).at(0).toInt(), m_items.at(1)->fileId);

        // A video goes to the desktop's opener: launcherAnswerIsHeard.
    }

    // The music and video sub-folders of the download location come back when the location is announced again
    // (a change, a fallback) or the language switches, as long as a library page is there to see it.
    void subFoldersRemade_data()
    {
        QTest::addColumn<bool>("languageSwitch");
        QTest::newRow("location announced") << false;
        QTest::newRow("language switch") << true;
    }

    void subFoldersRemade()
    {
        QFETCH(bool, languageSwitch);
        load({});
        StoragePath *storage = StoragePath::instance();
        const QString location = storage->currentLocation(false);
        for (const char *name : { "music", "video" })
            QVERIFY(QDir(location + QLatin1String(name)).removeRecursively());
        if (languageSwitch) {
            page(1)->onLanguageChanged();
            page(2)->onLanguageChanged();
        } else {
            storage->currentLocation(true);
        }
        QTRY_VERIFY(QFileInfo(location + QStringLiteral("music")).isDir());
        QTRY_VERIFY(QFileInfo(location + QStringLiteral("video")).isDir());
    }

    // The desktop's opener is asked and its answer heard: a failure (xdg-open without a program for the file) or
    // no opener at all gives one notice per request, naming the path; an opener that took the path gives none.
    void launcherAnswerIsHeard_data()
    {
        QTest::addColumn<QString>("answer"); // the opener's last line; empty: no opener on PATH
        QTest::addColumn<bool>("told");
        QTest::newRow("no method available") << "echo 'xdg-open: no method available' >&2; exit 3" << true;
        // A loaded machine: the answer comes late, and is heard all the same.
        QTest::newRow("no method, late") << "sleep 12; echo 'xdg-open: no method available' >&2; exit 3" << true;
        QTest::newRow("opened") << "exit 0" << false;
        QTest::newRow("no opener") << QString() << true;
    }

    void launcherAnswerIsHeard()
    {
        QFETCH(QString, answer);
        QFETCH(bool, told);
        QTemporaryDir bin;
        const QString asked = bin.filePath(QStringLiteral("asked.txt"));
        if (!answer.isEmpty()) {
            QFile opener(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n").arg(asked, answer).toUtf8());
            opener.close();
            QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
        }
        const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(bin.path()));
        LibraryFile video = fileOf(2, "Song #1 100%");
        video.name = QStringLiteral("Song #1 100%.mp4");
        load({ video });
        const LibraryItemPtr clip = m_items.at(0);
        const QString folder = QFileInfo(clip->filePath).absolutePath();
        QVERIFY(rowOf(0, clip->fileId)->findChild<QLabel *>("downloadedIndex")->styleSheet().contains("28, 141"));
        page(2)->onPlayItem(clip->fileId);
        QVERIFY(rowOf(0, clip->fileId)->findChild<QLabel *>("downloadedIndex")->styleSheet().isEmpty());
        page(2)->onOpenFileLocation(clip->fileId);
        // Both requests run at once: their order is free.
        if (!answer.isEmpty()) {
            QTRY_COMPARE(readLines(asked).size(), 2);
            QVERIFY(readLines(asked).contains(clip->filePath) && readLines(asked).contains(folder));
            QVERIFY(clip->filePath.endsWith(QStringLiteral("/Song #1 100%.mp4")));
        }
        if (told)
            QTRY_COMPARE_WITH_TIMEOUT(m_library->findChildren<AutoCloseFailedBox *>().size(), 2, 30000);
        QTest::qWait(300); // and no more come
        const QList<AutoCloseFailedBox *> notices = m_library->findChildren<AutoCloseFailedBox *>();
        QCOMPARE(notices.size(), told ? 2 : 0);
        QStringList texts;
        for (AutoCloseFailedBox *notice : notices) {
            for (const QLabel *label : notice->findChildren<QLabel *>())
                texts << label->text();
        }
        qDeleteAll(notices);
        if (!told)
            return;
        const QString all = texts.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("\"%1\"").arg(clip->filePath)), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("\"%1\"").arg(folder)), qPrintable(all));
    }

    void grabs()
    {
        QList<LibraryFile> files;
        const char *const titles[] = { "Morning Light (Acoustic)", "Harbour timelapse", "Lighthouse", "City Rain",
                                       "Quiet Fields", "Night Drive" };
        for (int i = 0; i < 6; ++i)
            files << fileOf(i == 2 ? 8 : (i % 2 ? 2 : 1), QString::fromLatin1(titles[i]));
        load(files);
        settle(0);
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(m_library->grab().save(folder.filePath(QStringLiteral("library_all.png"))));
        settle(1);
        QVERIFY(m_library->grab().save(folder.filePath(QStringLiteral("library_music.png"))));
    }

private:
    LibraryTestEnv m_env;
    std::unique_ptr<DownloadedMainWd> m_library;
    QVector<LibraryItemPtr> m_items;
    bool m_deleteAnswer = true;
    // Runs while the delete question is open.
    std::function<void()> m_whileAsked;
};

QTEST_MAIN(TestLibraryPages)
#include "tst_librarypages.moc"
