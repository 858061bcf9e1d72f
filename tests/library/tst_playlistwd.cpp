// The play queue panel over the real Playlist service and database: it mirrors the queue, and its buttons go
// back to the service.

#include "library/playlistitemdelegate.h"
#include "library/playlistmodel.h"
#include "library/playlistwd.h"
#include "patience.h"
#include "widgets/stdmessagebox.h"

#include "app/hivetranslatormanage.h"
#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"

#include "libraryfixture.h"
#include "playertestkit.h"
#include "programstyle.h"
#include "testhome.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kLocationId = 2;

// The delegate's button rectangles are relative to a row's top left corner; adding the row's own
// corner turns them into viewport coordinates, where the mouse event is sent.
QPoint centreOf(const QRect &button, const QRect &row)
{
    return button.translated(row.topLeft()).center();
}

} // namespace

// Playlist::instance() and the database are shared by all the tests, which run in the order of
// their declaration; the panels are built anew.
class TestPlaylistWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(preparePlayerHome(kLocationId, m_home->path()));
        // The program's own English catalogue, which picks "song" or "songs".
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        QVector<LibraryFixtureRow> rows;
        for (int fileId = 1; fileId <= 4; ++fileId) {
            LibraryFixtureRow row;
            row.fileId = fileId;
            row.title = QStringLiteral("Song number %1").arg(fileId);
            row.locationId = kLocationId;
            row.relativepath = QStringLiteral("s%1.mp3").arg(fileId);
            rows << row;
        }
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));
    }

    // Category 1 is the play queue. It lives in the shared service, so songs left by one test
    // would show up in the next one's panel.
    void init() { QVERIFY(Playlist::instance()->clearCategory(1)); }

    void mirrorsTheQueue()
    {
        PlaylistWd panel;
        QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
        QVERIFY(!clearButton(panel)->isEnabled());

        QVERIFY(Playlist::instance()->addFile(2, 1));
        QCOMPARE(countText(panel), QStringLiteral("1 song in the playlist"));
        QVERIFY(clearButton(panel)->isEnabled());
        QVERIFY(Playlist::instance()->addFile(3, 1));
        QCOMPARE(fileIds(panel), QVector<int>({ 2, 3 }));

        QVERIFY(Playlist::instance()->removeFile(2));
        QCOMPARE(fileIds(panel), QVector<int>({ 3 }));

        QVERIFY(Playlist::instance()->playAll(1)); // refresh: every music file, newest first
        QCOMPARE(fileIds(panel), QVector<int>({ 4, 3, 2, 1 }));
        QCOMPARE(countText(panel), QStringLiteral("4 songs in the playlist"));

        QVERIFY(Playlist::instance()->clearCategory(1));
        QCOMPARE(fileIds(panel), QVector<int>());
        QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
    }

    void buttonsGoToTheService()
    {
        // The queue is filled before the panel exists, so the panel has to load what is already
        // there; in mirrorsTheQueue() the songs arrive while the panel is open.
        for (int fileId = 1; fileId <= 3; ++fileId)
            QVERIFY(Playlist::instance()->addFile(fileId, 1));
        PlaylistWd panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy requests(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
        QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);

        // File 2 sits in row 1, since the queue holds 1, 2, 3 from row 0 on. Row 0 is checked as
        // well, so that marking all rows as current would fail.
        Playlist::instance()->changeMediaState(2, Playlist::PlayingState);
        QVERIFY(rowData(panel, 1, PlaylistModel::PlayingRole).toBool());
        QVERIFY(!rowData(panel, 0, PlaylistModel::CurrentRole).toBool());
        QVERIFY(saveShot(panel, QStringLiteral("play_queue_panel.png")));

        // The same button asks for opposite things: on the row that is playing it requests a
        // pause, on another row it requests that this file plays.
        clickRow(panel, 1, PlaylistItemDelegateButtons::Play);
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0), QList<QVariant>({ 2, QVariant::fromValue(Playlist::PausedState) }));
        clickRow(panel, 0, PlaylistItemDelegateButtons::Play);
        QTRY_COMPARE(requests.count(), 2);
        QCOMPARE(requests.at(1), QList<QVariant>({ 1, QVariant::fromValue(Playlist::PlayingState) }));

        Playlist::instance()->changeMediaState(-1, Playlist::StoppedState);
        QVERIFY(!rowData(panel, 1, PlaylistModel::CurrentRole).toBool());

        clickRow(panel, 1, PlaylistItemDelegateButtons::Erase);
        QTRY_COMPARE(fileIds(panel), QVector<int>({ 1, 3 }));
        QCOMPARE(Playlist::instance()->categoryItems(1).size(), 2);
        clickRow(panel, 0, PlaylistItemDelegateButtons::Erase);
        QTRY_COMPARE(fileIds(panel), QVector<int>({ 3 }));
        // Earlier signals are dropped here, so the false looked for below must come from the
        // removal of the last song, file 3.
        shown.clear();
        clickRow(panel, 0, PlaylistItemDelegateButtons::Erase);
        QTRY_COMPARE(fileIds(panel), QVector<int>());
        QVERIFY(shown.contains({ false }));
    }

    // The whole queue goes only after the user said yes.
    void emptyTheList()
    {
        QVERIFY(Playlist::instance()->addFile(1, 1));
        QVERIFY(Playlist::instance()->addFile(4, 1));
        PlaylistWd panel;
        QString asked;
        // The answer is arranged before the click, because the click does not return while the
        // modal box is open: the timer fires inside the box's own event loop. After the click it
        // would be too late.
        answerQuestion(false, &asked);
        QTest::mouseClick(clearButton(&panel), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Do you really want to empty the play queue?"));
        QCOMPARE(Playlist::instance()->categoryItems(1).size(), 2);
        QCOMPARE(fileIds(panel).size(), 2);
        answerQuestion(true, &asked);
        QTest::mouseClick(clearButton(&panel), Qt::LeftButton);
        QVERIFY(Playlist::instance()->categoryItems(1).isEmpty());
        QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
    }

    // The question stays inside the window although the panel sits at the window's right edge, and under the
    // program's style its Cancel is white, not the filled-button blue.
    void emptyQuestionInsideTheWindow()
    {
        QVERIFY(ProgramStyle::apply());
        // The style applies to the whole application, and a failing QVERIFY leaves the function at
        // once. The guard removes the style on that path too, before the next test.
        const auto plain = qScopeGuard([] { ProgramStyle::clear(); });
        QVERIFY(Playlist::instance()->addFile(1, 1));
        QWidget window;
        window.setGeometry(20, 20, 760, 560); // inside the offscreen screen of 800 x 600
        auto *panel = new PlaylistWd(&window);
        // The panel ends 20 pixels from the right edge, so a box centred on it would cross that
        // edge as soon as it is more than 40 pixels wider than the panel.
        panel->move(window.width() - panel->width() - 20, window.height() - panel->height() - 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect asked;
        // Both results start at values that fail the checks below, an empty rectangle and a share
        // of 1.0, so a box that never appears cannot pass.
        double cancelBlue = 1.0;
        QTimer::singleShot(0, [&asked, &cancelBlue] {
            auto *box = qobject_cast<StdMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The box and the window are both top level, so both geometries are in screen
            // coordinates and can be compared directly.
            asked = box->geometry();
            cancelBlue = ProgramStyle::accentShare(
                box->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->grab().toImage());
            box->reject();
        });
        QTest::mouseClick(clearButton(panel), Qt::LeftButton);
        QVERIFY(!asked.isEmpty());
        QVERIFY2(
            window.geometry().contains(asked),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(asked.x()).arg(asked.y()).arg(asked.width()).arg(asked.height())));
        QVERIFY2(cancelBlue < 0.1, qPrintable(QString::number(cancelBlue)));
    }

    // The panel opens where the playing song is, however far down the queue it lies.
    void opensAtThePlayingSong()
    {
        QVector<LibraryFixtureRow> rows;
        for (int fileId = 101; fileId <= 160; ++fileId) {
            LibraryFixtureRow row;
            row.fileId = fileId;
            row.title = QStringLiteral("Queued %1").arg(fileId);
            row.locationId = kLocationId;
            row.relativepath = QStringLiteral("q%1.mp3").arg(fileId);
            rows << row;
        }
        // These 60 rows stay in the library for the rest of the run. mirrorsTheQueue() expects
        // playAll() to bring exactly four songs, so it has to run before this test.
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));
        for (const LibraryFixtureRow &row : rows)
            QVERIFY(Playlist::instance()->addFile(row.fileId, 1));
        PlaylistWd panel;
        // The files sit in rows 49, 3 and 30, as 150 - 101 is 49. The panel is thus opened far
        // down, near the top and in between.
        for (const int playing : { 150, 104, 131 }) {
            // The state changes while the panel is hidden, so the opening itself has to bring the
            // row into view.
            Playlist::instance()->changeMediaState(playing, Playlist::PlayingState);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            QListView *view = list(panel);
            const QRect shown = view->visualRect(view->model()->index(playing - 101, 0));
            QVERIFY2(view->viewport()->rect().contains(shown), qPrintable(QString::number(playing)));
            panel.hide();
            // Puts the view back at row 0, so that the next round cannot pass on the scroll
            // position of this one.
            view->scrollToTop();
        }
    }

private:
    // Answers the next question box once it is up, noting its text.
    static void answerQuestion(bool yes, QString *text)
    {
        // The text is emptied at once and filled later, when the timer fires, so it must outlive
        // the box; the callers keep it in a local variable. It stays empty if no box is up.
        text->clear();
        QTimer::singleShot(0, [yes, text] {
            auto *box = qobject_cast<StdMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // No label name is relied on: the question is the label whose text contains a question
            // mark.
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().contains(QLatin1Char('?')))
                    *text = label->text();
            }
            yes ? box->accept() : box->reject();
        });
    }

    enum class PlaylistItemDelegateButtons { Play, Erase };

    static QListView *list(PlaylistWd &panel) { return panel.findChild<QListView *>(QStringLiteral("playlist_listwd")); }
    static QPushButton *clearButton(PlaylistWd *panel)
    {
        return panel->findChild<QPushButton *>(QStringLiteral("playlist_clearButton"));
    }
    static QPushButton *clearButton(PlaylistWd &panel) { return clearButton(&panel); }
    static QString countText(PlaylistWd &panel)
    {
        return panel.findChild<QLabel *>(QStringLiteral("playlist_musiclabel"))->text();
    }

    static QVariant rowData(PlaylistWd &panel, int row, int role)
    {
        return list(panel)->model()->index(row, 0).data(role);
    }

    static QVector<int> fileIds(PlaylistWd &panel)
    {
        QVector<int> ids;
        for (int row = 0; row < list(panel)->model()->rowCount(); ++row)
            ids << rowData(panel, row, PlaylistModel::FileIdRole).toInt();
        return ids;
    }

    static void clickRow(PlaylistWd &panel, int row, PlaylistItemDelegateButtons button)
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the view. The row must be laid out and visible, which is why the test shows the panel
        // and waits for it first.
        QListView *view = list(panel);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QRect target = button == PlaylistItemDelegateButtons::Play ? PlaylistItemDelegate::kPlayButton
                                                                         : PlaylistItemDelegate::kEraseButton;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(target, rect));
    }


    std::unique_ptr<TestHome> m_home;
};

QTEST_MAIN(TestPlaylistWd)
#include "tst_playlistwd.moc"
