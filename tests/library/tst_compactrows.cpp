// The compact music and video rows and their pop-ups with the real play queue, hub and database on a temporary home.

#include "library/compactmorewd.h"
#include "library/musicmorewd.h"
#include "library/musicoperatewd.h"
#include "library/videooperatewd.h"

#include "data/playlist.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

#include "librarytestenv.h"
#include "patience.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

// Lets a QVariant hold the state, which value<Playlist::PlaylistState>() needs when a recorded
// signal argument is read back.
Q_DECLARE_METATYPE(Playlist::PlaylistState)

class TestCompactRows : public QObject
{
    Q_OBJECT

private:
    // A 1035 px list with one row per file, each hosted by its own entry.
    template<typename Row>
    QList<Row *> rowsFor(const QList<LibraryItemPtr> &items)
    {
        // Replacing the list destroys the previous one with its entries and rows, so row pointers
        // from an earlier call must not be used after this. The items must not be null.
        m_list = std::make_unique<QListWidget>();
        m_list->resize(1035, 400);
        QList<Row *> rows;
        for (const LibraryItemPtr &item : items) {
            auto *entry = new QListWidgetItem(m_list.get());
            entry->setSizeHint(QSize(0, 35));
            auto *row = new Row(item->fileId, entry, m_list.get());
            m_list->setItemWidget(entry, row);
            row->setTitle(item->title);
            row->setDuration(item->duration());
            rows << row;
        }
        m_list->show();
        // Lets pending show and layout events run before a test measures the rows.
        QCoreApplication::processEvents();
        return rows;
    }
    static QString labelText(QWidget *row, const char *name)
    {
        // The name must be that of an existing QLabel below the row, as the result of findChild()
        // is used unchecked.
        return row->findChild<QLabel *>(QLatin1String(name))->text();
    }
    static QString sheetOf(QWidget *row, const char *name)
    {
        return row->findChild<QLabel *>(QLatin1String(name))->styleSheet();
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions of this class.
        QVERIFY(m_env.isValid());
        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        qRegisterMetaType<Playlist::PlaylistState>();
    }

    void init()
    {
        // The rows go before the tables they were made from are emptied. The play queue is a
        // process-wide instance and lives on from test to test.
        m_list.reset();
        m_env.clear();
    }

    void numbersLayoutAndElision()
    {
        LibraryFile longTitle;
        // Far wider than the title column, so the text has to be elided.
        longTitle.title = QString(200, QLatin1Char('W'));
        const QList<MusicOperateWd *> rows
            = rowsFor<MusicOperateWd>({ m_env.add(longTitle), m_env.add({}), m_env.add({}) });
        // Hiding the middle row must not renumber the ones after it: the third row still shows 3,
        // not 2.
        m_list->item(1)->setHidden(true);
        QTRY_COMPARE(labelText(rows.at(2), "music_idx"), QStringLiteral("3"));
        QCOMPARE(labelText(rows.at(0), "music_idx"), QStringLiteral("1"));
        // 1035 px: a 481 px title column, its text elided to 471 px; the buttons at W - 74 and W - 37.
        auto *title = rows.at(0)->findChild<QLabel *>("music_downloading_title");
        QCOMPARE(title->width(), 481);
        QVERIFY(title->text().endsWith(QChar(0x2026)));
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= 471);
        QCOMPARE(rows.at(0)->findChild<QPushButton *>("music_play_btn")->x(), 1035 - 74);
        QCOMPARE(rows.at(0)->findChild<QPushButton *>("music_more_btn")->x(), 1035 - 37);
        // A row without a library entry keeps what it was given.
        auto *entry = new QListWidgetItem(m_list.get());
        // No entry has this id, since add() counts up from 1000. The row is a child of the list
        // but lives on the stack; it is destroyed at the end of this function, before the list
        // could delete it.
        VideoOperateWd orphan(987654, entry, m_list.get());
        orphan.setTitle(QStringLiteral("kept"));
        orphan.resize(1000, 35);
        orphan.show();
        QCOMPARE(labelText(&orphan, "video_title"), QStringLiteral("kept"));
        // The expected x, 1035 - 63 = 972, is counted from the list's width and not from the 1000
        // px the row was resized to.
        QCOMPARE(orphan.findChild<QPushButton *>("video_more_btn")->x(), 1035 - 63);
    }

    void musicRowFollowsThePlayer()
    {
        const LibraryItemPtr song = m_env.add({});
        const QList<MusicOperateWd *> rows = rowsFor<MusicOperateWd>({ song, m_env.add({}) });
        MusicOperateWd *row = rows.first();
        Playlist *playlist = Playlist::instance();
        // The state is reported to the queue by hand, as a player would do it; the rows are
        // expected to follow at once, without a wait.
        playlist->changeMediaState(song->fileId, Playlist::PlayingState);
        QVERIFY(row->isPlaying());
        QVERIFY(sheetOf(row, "music_duration").contains("28, 141, 252"));
        QVERIFY(row->findChild<QWidget *>("music_icon")->isVisibleTo(row));
        QVERIFY(!rows.at(1)->isPlaying());
        QVERIFY(sheetOf(rows.at(1), "music_downloading_title").contains("#4f4f4f", Qt::CaseInsensitive));

        // Play on the playing row asks for a pause and never restarts the file.
        QSignalSpy requests(playlist, &Playlist::sCurrentMediaStateChanged);
        // Both spies are made after the switch to PlayingState, so they count only what the button
        // causes.
        QSignalSpy current(playlist, &Playlist::sCurrentMediaChanged);
        row->onPlayBtnClicked();
        QCOMPARE(requests.count(), 1);
        // The signal's second argument is the requested state.
        QCOMPARE(requests.at(0).at(1).value<Playlist::PlaylistState>(), Playlist::PausedState);
        QCOMPARE(current.count(), 0);

        // Paused: still the accent colour, but the number and the play picture are back.
        playlist->changeMediaState(song->fileId, Playlist::PausedState);
        QVERIFY(!row->isPlaying());
        QVERIFY(sheetOf(row, "music_datelab").contains("28, 141, 252"));
        QVERIFY(row->findChild<QLabel *>("music_idx")->isVisibleTo(row));
        QVERIFY(row->findChild<QPushButton *>("music_play_btn")->styleSheet().contains("mid_operate_music.png"));
        // The same button on a paused row takes the other branch: it announces the song as the
        // current medium, where the playing row only asked for a state change.
        row->onPlayBtnClicked();
        QCOMPARE(current.count(), 1);

        // Another file's state turns the row grey.
        playlist->changeMediaState(rows.at(1)->fileId(), Playlist::PlayingState);
        QVERIFY(sheetOf(row, "music_size").contains("#b4b4b4"));
    }

    void actions()
    {
        LibraryFile fresh;
        fresh.state = LibraryItem::FileNew;
        const LibraryItemPtr song = m_env.add(fresh);
        // The song is put second, behind another entry, so its row is not the first of the list.
        const QList<MusicOperateWd *> rows = rowsFor<MusicOperateWd>({ m_env.add({}), song });
        MusicOperateWd *row = rows.at(1);
        QVERIFY(row->findChild<QWidget *>("music_new")->isVisibleTo(row));

        QSignalSpy added(row, &MusicOperateWd::sAddPlaylist);
        row->onAddToPlaylist();
        row->onAddToPlaylist();
        QCOMPARE(added.count(), 1); // already queued the second time

        QSignalSpy removed(row, &CompactOperateWd::sRemoveItem);
        QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
        // The song is in the queue from the calls above, and removing the row has to announce its
        // removal there as well.
        row->onRemove();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0), (QVariantList { song->fileId, 1 }));
        QCOMPARE(unqueued.count(), 1);

        // Opening the pop-up marks the file opened, which hides the dot.
        row->onMoreBtnClicked();
        QTRY_VERIFY(!row->findChild<QWidget *>("music_new")->isVisibleTo(row));

        // This replaces the list, so `row` is dangling from here on. The entry has the default
        // music kind; the check is only that a double click on a video row asks for playing.
        const QList<VideoOperateWd *> videos = rowsFor<VideoOperateWd>({ m_env.add({}) });
        QSignalSpy played(videos.first(), &VideoOperateWd::playVideo);
        QTest::mouseDClick(videos.first(), Qt::LeftButton);
        QCOMPARE(played.count(), 1);
    }

    void popUpStaysOnScreenAndGoesAway()
    {
        const QList<MusicOperateWd *> rows = rowsFor<MusicOperateWd>({ m_env.add({}) });
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Two pixels from the bottom right corner of the usable screen, where a pop-up opening
        // down and right from the pointer would not fit.
        QCursor::setPos(area.bottomRight() - QPoint(2, 2));
        rows.first()->onMoreBtnClicked();
        auto *more = rows.first()->findChild<MusicMoreWd *>();
        QVERIFY(more);
        QVERIFY(area.contains(more->frameGeometry().topLeft()));
        // QRect::bottom() is top + height - 1. With an area of 0 to 1039 and a pop-up 200 px high,
        // y must be 839, which puts its last pixel row at 1038.
        QCOMPARE(more->y() + more->height(), area.bottom());
        // Becomes null once the pop-up is deleted. The wait below leaves room for a deletion that
        // happens only after the click has been handled.
        QPointer<MusicMoreWd> gone(more);
        QSignalSpy picked(more, &MusicMoreWd::sMoreLink);
        QTest::mouseClick(more->findChild<QPushButton *>("linkBtn"), Qt::LeftButton);
        QCOMPARE(picked.count(), 1);
        QTRY_VERIFY(!gone);
    }

    void grabs()
    {
        LibraryFile a;
        a.title = QStringLiteral("Morning Light (Acoustic)");
        LibraryFile b;
        b.title = QStringLiteral("City Rain");
        const LibraryItemPtr playing = m_env.add(a);
        const QList<MusicOperateWd *> rows = rowsFor<MusicOperateWd>({ playing, m_env.add(b) });
        // rowsFor() fills in just title and duration, so size and date are set here for the
        // picture.
        for (MusicOperateWd *row : rows) {
            row->setSize(QStringLiteral("4.1 MB"));
            row->setDate(QStringLiteral("2026-12-13"));
        }
        Playlist::instance()->changeMediaState(playing->fileId, Playlist::PlayingState);
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // 80 px of height take in both 35 px rows.
        QVERIFY(m_list->grab(QRect(0, 0, 1035, 80)).save(folder.filePath(QStringLiteral("compact_music_rows.png"))));
        // Has no parent and is never shown; grab() renders it all the same.
        MusicMoreWd more(nullptr);
        more.setPlaying(true);
        QVERIFY(more.grab().save(folder.filePath(QStringLiteral("compact_music_more.png"))));
    }

private:
    // Declared before the list so that it is destroyed after it: members go in reverse order, and
    // the rows are gone before the environment is.
    LibraryTestEnv m_env;
    std::unique_ptr<QListWidget> m_list;
};

// Creates the QApplication that the widgets need and runs the private slots as tests.
QTEST_MAIN(TestCompactRows)
#include "tst_compactrows.moc"
