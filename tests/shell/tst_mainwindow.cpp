// The main window: its form, the cache flag, the wake-up by a second start, the engine runtime copy, the dark mask
// under modal windows and the decision of a close between the tray, a minimised window and the quit.

#include "databaseholder.h"
#include "filesizelimit.h"
#include "libraryfixture.h"
#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "app/appinfo.h"
#include "app/singleinstance.h"
#include "data/config.h"
#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "dialogs/closetipdialog.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "library/playerstate.h"
#include "library/playerwidget.h"
#include "library/playlistwd.h"
#include "library/volumewd.h"
#include "shell/mainmidwidget.h"
#include "shell/maintitlewd.h"
#include "shell/mainwindow.h"
#include "widgets/stdmessagebox.h"
#include "patience.h"

#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QAbstractButton>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QUuid>
#include <QJsonArray>
#include <QLineEdit>
#include <QFrame>
#include <QtTest>

#include <memory>

namespace {

// The flag reads "1" while a window lives and "0" once it has been destroyed; formAndCacheFlag
// checks both ends.
const char kCacheFlagKey[] = "cache/clear_web_cache_flag";
// Shared by closeDecides, which registers a parse request under this id, and cleanup, which drops
// it, so a "running" download of one case does not reach the next.
constexpr int kParseId = 990001;
// Counts calls of the routine that stands in for the real quit. It is not set back between cases,
// so a case notes the value before its close and compares with that value or with one more.
int g_quits = 0;

// The location is asked for on each call instead of being kept in a constant, so the path is the
// one in force while a case runs.
QString engineFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/.hive");
}

// Replaces the whole version file. The url goes into the JSON text unescaped, so it must hold no
// quote or backslash. A failed QVERIFY in here marks the case as failed but returns from this
// function only, and the caller runs on.
void writeVersionFile(const QString &url)
{
    QDir().mkpath(engineFolder());
    QFile file(engineFolder() + QStringLiteral("/version3.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("{\"pellmark3-3.13\": {\"url\": \"%1\"}}").arg(url).toUtf8());
}

// Looks the layer up anew on each call and gives null while the window has no child of that name,
// so callers test the pointer before they ask for its visibility.
QWidget *maskLayer(MainWindow *window)
{
    return window->findChild<QWidget *>(QStringLiteral("baseMaskLayer"));
}

// Counts the moves of the main window's stacked pages to a new parent.
class PageMoves : public QObject
{
public:
    int count = 0;

    // Installed on the application, the filter sees the events of other objects before they do.
    // The name is read when the event arrives, so a page counts only if it was named before it
    // moved. Returning false passes the event on, so watching changes nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QString name = watched->objectName();
        if (event->type() == QEvent::ParentChange
            && (name == QLatin1String("downloader_page") || name == QLatin1String("id3_page")
                || name == QLatin1String("lrc_page")))
            ++count;
        return false;
    }
};

} // namespace

// Each case builds a real window with makeWindow and reads the result from its child widgets, the
// settings or g_quits. Dialogs run their own event loop inside the call that opens them, so a case
// puts its answers into m_answers beforehand and the m_answerer timer hands them out while the
// dialog is open. Config, Database, DataManage and AppInfo are shared by the whole process, which
// is why cases put back what they change and cleanup resets the rest after each data row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If the fixture does not start, QVERIFY leaves this slot and QtTest runs none of the
        // cases.
        QVERIFY(m_fixture.start());
        // Answers the quit question and the exit reminder as the current case scripts it.
        connect(&m_answerer, &QTimer::timeout, this, &TestMainWindow::answerDialogs);
        // The timer runs for the whole test and also fires inside the nested event loop of a modal
        // dialog, which is how a blocking call can be answered from its own thread. While
        // m_answers is empty a tick does nothing.
        m_answerer.start(20);
        // The real routine ends the event loop, after which no modal dialog of this process could run again.
        MainWindow::setQuitRoutine([] { ++g_quits; });
        // The engine writes its own version file at start; the runtime test writes over it afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(engineFolder() + QStringLiteral("/version3.json")), 10000);
    }

    void cleanup()
    {
        // The window goes first, so the resets below do not act on a living one.
        m_window.reset();
        MainWindow::setTrayProbe(nullptr);
        DataManage::instance()->dropParseRequest(kParseId);
        // The abort is set while the hold from queueHeldBackBatch is still on; then the hold is
        // lifted and the worker woken. A batch left in the queue thus meets the abort when it
        // moves on, and the wait below ends once it has gone.
        DataManage::instance()->setBatchAbort(true);
        DataManage::instance()->setEmptyingAll(false);
        DataManage::instance()->wakeWorker();
        QTRY_VERIFY(!DataManage::instance()->hasQueuedBatch());
        // Both running flags are switched on again whatever the case did, because the process and
        // its singletons live on after a simulated quit.
        Database::instance()->setRunning(true);
        DataManage::instance()->setRunning(1);
        // A case that failed early may leave answers behind; they would be given to the next
        // case's dialogs.
        m_answers.clear();
    }

    void formAndCacheFlag()
    {
        makeWindow();
        QCOMPARE(Config::instance()->getConfigValue(QLatin1String(kCacheFlagKey)), QStringLiteral("1"));
        for (const char *name : { "mainTitleWd", "titlewd", "stackedWidget", "downloader_page", "mainMidWd",
                                  "mainPlayerWd", "playerwd", "id3_page", "lrc_page" })
            QVERIFY2(m_window->findChild<QWidget *>(QLatin1String(name)), name);
        // The form's minimum, lowered only as far as a smaller screen (the offscreen one is 800 × 600) asks.
        const int chrome = 2 * m_window->shadowMargin();
        // The room inside the window's shadow, which takes its margin on both sides. With a margin
        // of 10, for example, an 800 × 600 screen leaves 780 × 580, and boundedTo takes the
        // smaller value of each dimension, so 780 × 580 is expected. On a 1920 × 1080 screen the
        // expected minimum stays 1024 × 660.
        const QSize room = QGuiApplication::primaryScreen()->availableSize() - QSize(chrome, chrome);
        QCOMPARE(m_window->contentFrame()->minimumSize(), QSize(1024, 660).boundedTo(room));
        QCOMPARE(m_window->findChild<MainTitleWd *>(QStringLiteral("titlewd"))->height(), 48);
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("mainPlayerWd"))->isVisible());
        QCOMPARE(m_window->windowTitle(), AppInfo::instance()->appName());
        // With this on, Qt itself would end the program when the last visible window closes, which
        // would get in the way of a window that lives on in the tray.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        // Destroyed here and not left to cleanup, because the "0" can be read only after the
        // window is gone.
        m_window.reset();
        QCOMPARE(Config::instance()->getConfigValue(QLatin1String(kCacheFlagKey)), QStringLiteral("0"));
    }

    // From the search box Tab goes on to Paste URL, then along the title bar and the side in reading order, and
    // every stop shows the program's ring around it on screen.
    void tabMarksTheTitleBarAndSideStops_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }

    void tabMarksTheTitleBarAndSideStops()
    {
        QFETCH(QString, language);
        // Set before the window is built, so its texts and widths are those of the language from
        // the start.
        HiveTranslatorManage::instance()->setLanguage(language);
        makeWindow();
        // The offscreen screen (800 × 600) is narrower than the title bar: at the form's own size every stop
        // lies inside the window.
        m_window->resize(m_window->sizeHint().expandedTo(QSize(1024, 660) + 2 * QSize(m_window->shadowMargin(),
                                                                                           m_window->shadowMargin())));
        QTRY_VERIFY(m_window->width() >= 1024);
        QApplication::setActiveWindow(m_window.get());
        // Keyboard focus belongs to the active window: until this one is active, focusWidget()
        // would not report the search box or the stops after it.
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        auto *search = m_window->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
        search->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(search, QStringLiteral("https://example.com/watch?v=1"));
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>(QStringLiteral("title_pasteBtn")));
        auto *ring = m_window->findChild<QFrame *>(QStringLiteral("focusRing"));
        QVERIFY(ring);
        const QWidget *titleBar = m_window->findChild<QWidget *>(QStringLiteral("titlewd"));
        const QWidget *side = m_window->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
        QSet<QWidget *> stops;
        // Walks the Tab chain. It ends when nothing has the focus, when the focus leaves the title
        // bar and the side, or when it returns to a stop already seen; without the set a closed
        // chain would never end. The key press at the end of the body moves the focus, and the
        // loop header then reads it again.
        for (QWidget *focused = QApplication::focusWidget();
             focused && !stops.contains(focused) && (titleBar->isAncestorOf(focused) || side->isAncestorOf(focused));
             focused = QApplication::focusWidget()) {
            stops.insert(focused);
            const QString name = focused->objectName();
            // The title bar lays its row out anew as the focus moves along it (the search box gives back the room
            // it took): the ring is where the control ends up.
            QCoreApplication::sendPostedEvents();
            QVERIFY2(ring->isVisible(), qPrintable(name));
            // Control and ring may have different parents, so both rectangles are brought into the
            // window's coordinates before they are compared.
            const QRect control(focused->mapTo(m_window.get(), QPoint(0, 0)), focused->size());
            const QRect drawn(ring->mapTo(m_window.get(), QPoint(0, 0)), ring->size());
            QVERIFY2(drawn.contains(control), qPrintable(name));
            // The mark stands out from what lies under it: beside the control, the window differs with the ring
            // and without it, in white or in the edition's colour.
            const QImage shot = m_window->grab().toImage();
            // The ring is hidden just for the second picture. The two then differ where the ring
            // is drawn, and it must be shown again before Tab is pressed.
            ring->hide();
            const QImage bare = m_window->grab().toImage();
            ring->show();
            shot.save(QCoreApplication::applicationDirPath()
                      + QStringLiteral("/tst_mainwindow-focus-%1-%2.png").arg(QTest::currentDataTag(), name));
            int marked = 0;
            // A pixel counts as marked when lightness or blue changes by more than 60 of 255.
            // White over a lightness of 180 differs by 75 and counts; over 200 it differs by 55
            // and counts only if blue changes enough. A point outside the picture gives the same
            // invalid colour in both, so it does not count.
            const auto differs = [&](int x, int y) {
                const QColor with = shot.pixelColor(x, y);
                const QColor without = bare.pixelColor(x, y);
                return qAbs(with.lightness() - without.lightness()) > 60 || qAbs(with.blue() - without.blue()) > 60;
            };
            // Leaves out 6 rows at the top and at the bottom, which gives height - 12 rows, each
            // probed 1 and 3 pixels inside both sides. Half of them must be marked: a ring 40 high
            // has 28 rows and needs 14.
            for (int y = drawn.top() + 6; y <= drawn.bottom() - 6; ++y) {
                // Its left or right side: one of them may lie beyond the window's edge.
                if (differs(drawn.left() + 1, y) || differs(drawn.left() + 3, y) || differs(drawn.right() - 1, y)
                    || differs(drawn.right() - 3, y))
                    ++marked;
            }
            QVERIFY2(marked >= (drawn.height() - 12) / 2, qPrintable(name + QStringLiteral(" ") + QString::number(marked)));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QVERIFY(stops.contains(m_window->findChild<QWidget *>(QStringLiteral("title_pasteBtn"))));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    }

    // The pages are built inside their stack: moved in once built, the main area's whole subtree would be restyled.
    void pagesAreBuiltInTheirStack()
    {
        PageMoves moves;
        // Installed before the window is built, since a page that was moved into the stack would
        // be moved during construction. A filter on the application catches it without a pointer
        // to the page, which does not exist yet.
        qApp->installEventFilter(&moves);
        makeWindow();
        qApp->removeEventFilter(&moves);
        QCOMPARE(moves.count, 0);
        auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        QCOMPARE(stack->count(), 3);
        const QStringList order { QStringLiteral("downloader_page"), QStringLiteral("id3_page"),
                                  QStringLiteral("lrc_page") };
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(stack->widget(i)->objectName(), order.at(i));
        // The first page is the current one, and a stacked widget shows its current page only, so
        // the second must be hidden.
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(m_window->findChild<MainMidWidget *>()->isVisible());
        QVERIFY(!stack->widget(1)->isVisible());
    }

    void secondStartBringsTheWindowForward()
    {
        // A fresh key for each run keeps this guard apart from any other instance on the machine,
        // including a test running at the same time.
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        SingleInstance guard(key);
        QVERIFY(guard.tryAcquire());
        makeWindow();
        // From here the window has to find the request in the guard by itself; the case calls
        // nothing on the window afterwards and just waits.
        m_window->instanceMemory = &guard;
        // Minimised and also hidden, so the wake-up has to undo both states to pass.
        m_window->showMinimized();
        m_window->hide();
        // A second object with the same key plays the second start. It is a temporary and is gone
        // at the end of the statement.
        SingleInstance(key).signalRunningInstance();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible() && !m_window->isMinimized(), kPatienceMs);
        // The request must have been used up by the window; one left in the guard could bring the
        // window forward a second time.
        QVERIFY(!guard.takeShowRequest());
    }

    // A download that failed for want of room brings up the disk-space question, unless it was switched off.
    void fullDiskAsksForAnotherFolder_data()
    {
        QTest::addColumn<bool>("neverShow");
        QTest::newRow("asks") << false;
        QTest::newRow("switched off") << true;
    }

    void fullDiskAsksForAnotherFolder()
    {
        QFETCH(bool, neverShow);
        Config::instance()->setDiskFullNeverShow(neverShow);
        makeWindow();
        int asked = 0;
        // A timer of its own, because answerDialogs deals with StdMessageBox and CloseTipDialog
        // but not with this dialog.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&asked] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<DiskFullDialog *>(widget);
                if (dialog && dialog->isVisible()) {
                    // Each tick that finds the dialog visible counts, so a final count of 1 also
                    // shows that one click closed it and that no second one followed.
                    ++asked;
                    dialog->findChild<QPushButton *>(QStringLiteral("noBtn"))->click();
                }
            }
        });
        answer.start(20);
        emit DataManage::instance()->sDiskFull();
        // A fixed wait, because in the "switched off" row nothing happens that could be waited
        // for. It leaves room for about 30 ticks of the answering timer.
        QTest::qWait(600);
        // Put back before the checks: a failed QCOMPARE returns at once and would leave the
        // setting on for later cases.
        Config::instance()->setDiskFullNeverShow(false);
        QCOMPARE(asked, neverShow ? 0 : 1);
        QVERIFY(!DiskFullDialog::isOpen());
    }

    void engineRuntimeCopiedOnceTheVersionIsKnown()
    {
        const QString runtime = QCoreApplication::applicationDirPath() + QStringLiteral("/deno");
        const QString target = engineFolder() + QStringLiteral("/deno");
        QFile source(runtime);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("runtime");
        source.close();
        // The target must be absent at the start, or its existence further down would not prove a
        // copy made by this case.
        QFile::remove(target);
        // No "v": the version text stays the program's own, and nothing is copied.
        writeVersionFile(QStringLiteral("https://127.0.0.1/pellmark.zip?x=1"));
        // AppInfo outlives the windows, so a version learnt in an earlier case has to be cleared
        // by hand.
        AppInfo::instance()->setEngineVersion(QString());
        makeWindow();
        QCOMPARE(versionText(), AppInfo::instance()->version());
        TRY_VERIFY_AND_HOLD(AppInfo::instance()->engineVersion().isEmpty(), 5600);
        QVERIFY(!QFile::exists(target));
        // The engine wrote its version: the next tick copies the runtime.
        writeVersionFile(QStringLiteral("https://127.0.0.1/pellmark.zip?v=2026.11.02"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 6000);
        QCOMPARE(AppInfo::instance()->engineVersion(), QStringLiteral("2026.11.02"));
        // The title bar shows the program's version as About does; the engine's goes to the tooltip.
        QCOMPARE(versionText(), AppInfo::instance()->version());
        QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("appVersion"))->toolTip().contains("2026.11.02"));
        QFile::remove(runtime);
    }

    // The last track comes back with the window: the bar shows it, paused at its place.
    void playerBarShowsTheRestoredTrack()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Music/Restored/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile(folder + QStringLiteral("last.mp3")).open(QIODevice::WriteOnly));
        LibraryFixtureRow row;
        row.fileId = 9101;
        row.title = QStringLiteral("the last song");
        // The row names its file in two parts, the id of the stored folder and the path relative
        // to it; together they lead to the empty file created above.
        row.locationId = StoragePath::instance()->setGlobalLocation(folder);
        row.relativepath = QStringLiteral("last.mp3");
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));
        QVERIFY(Playlist::instance()->addFile(9101, 1));
        // Library row, queue entry and state carry the same file id, 9101, and all are in place
        // before makeWindow, as the bar is checked right after the window is shown.
        PlayerState state;
        state.fileId = 9101;
        state.position = 65000;
        state.duration = 200000;
        QVERIFY(state.write(StoragePath::currentMusicFile()));

        makeWindow();
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("mainPlayerWd"))->isVisible());
        auto *bar = m_window->findChild<PlayerWidget *>(QStringLiteral("playerwd"));
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), row.title);
        // Position and duration are in milliseconds: 65000 is 65 seconds, shown as 01:05, and
        // 200000 is 200 seconds, shown as 03:20. The space at the end belongs to the label's text.
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text(), QStringLiteral("01:05/03:20 "));
        // The window is destroyed before its data is taken away. QFile::remove fails on a missing
        // file, so the last check also requires that the state file is still there after the
        // window has gone.
        m_window.reset();
        QVERIFY(Playlist::instance()->clearCategory(1));
        QVERIFY(QFile::remove(StoragePath::currentMusicFile()));
    }

    void floatingPanels()
    {
        makeWindow();
        m_window->resize(1100, 720);
        auto *player = m_window->findChild<PlayerWidget *>(QStringLiteral("playerwd"));
        // The player's signals are emitted directly in place of clicks on its buttons, so the case
        // covers the window's reaction to them.
        emit player->playlistShow();
        auto *queue = m_window->findChild<PlaylistWd *>();
        QVERIFY(queue->isVisible());
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. In a window of
        // 1100 × 720 the queue ends at x = 1080 and at y = 640, which is 20 above a strip of 60.
        QCOMPARE(queue->geometry().right() + 1, m_window->width() - 20);
        QCOMPARE(queue->geometry().bottom() + 1, m_window->height() - 20 - 60);
        emit player->playlistHide();
        QVERIFY(!queue->isVisible());
        emit player->sVoiceCtrlClicked();
        auto *volume = m_window->findChild<VolumeWd *>();
        QVERIFY(volume->isVisible());
        // In a window of 1100 × 720 this is the point (932, 419).
        QCOMPARE(volume->pos(), QPoint(m_window->width() - 1 - 167, m_window->height() - 1 - 300));
    }

    void maskUnderModalWindows_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("masked");
        QTest::newRow("plain question") << QString() << true;
        QTest::newRow("window that asks for no mask") << QStringLiteral("nomask") << false;
        QTest::newRow("hidden file dialog") << QStringLiteral("filedialog") << false;
    }

    void maskUnderModalWindows()
    {
        QFETCH(QString, other);
        QFETCH(bool, masked);
        makeWindow();
        std::unique_ptr<QWidget> extra;
        if (other == QLatin1String("nomask")) {
            extra = std::make_unique<QWidget>();
            // The property holds the text "true", not a bool, and is set before the widget is
            // shown.
            extra->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
            extra->show();
        } else if (other == QLatin1String("filedialog")) {
            // Created but not shown: its mere existence is enough for the row to expect no mask.
            extra = std::make_unique<QFileDialog>();
        }
        bool maskShown = false;
        m_answers = QStringList { QStringLiteral("no") };
        // ask() returns only after the question has closed, so the mask is looked at from this
        // hook, which answerDialogs runs while the box is still open and before it answers.
        m_onQuestion = [&] { maskShown = maskLayer(m_window.get()) && maskLayer(m_window.get())->isVisible(); };
        StdMessageBox::ask(QStringLiteral("question"), QStringLiteral("Yes"), QStringLiteral("No"), m_window.get());
        // The hook refers to local variables of this case and must not outlive them.
        m_onQuestion = nullptr;
        QCOMPARE(maskShown, masked);
        // Once the question is closed the layer may be deleted or just hidden; either will do.
        QTRY_VERIFY(!maskLayer(m_window.get()) || !maskLayer(m_window.get())->isVisible());
    }

    // Ten situations, each with and without a tray, make 20 rows. An answer starting with "ask:"
    // is meant for the quit question and one starting with "tip:" for the exit reminder; an empty
    // list means that no dialog may appear.
    void closeDecides_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("hideTip");
        QTest::addColumn<bool>("trayOnClose");
        QTest::addColumn<QString>("running"); // "", "download" or "batch"
        QTest::addColumn<bool>("fromTray");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("outcome");
        for (const bool tray : { true, false }) {
            const char *host = tray ? "tray" : "no tray";
            // Where the window is put away instead of closed, a host without a tray gets a
            // minimised window, so the user can still reach it.
            const QString hidden = tray ? QStringLiteral("tray") : QStringLiteral("minimised");
            // The reminder is on in the rows with something running, yet the quit question alone
            // is answered: it comes in place of the reminder.
            QTest::addRow("%s: download running, quit question yes", host)
                << tray << false << true << "download" << false << QStringList { "ask:yes" } << "quit";
            QTest::addRow("%s: download running, quit question no", host)
                << tray << false << true << "download" << false << QStringList { "ask:no" } << "kept";
            QTest::addRow("%s: bulk request queued, quit question yes", host)
                << tray << false << true << "batch" << false << QStringList { "ask:yes" } << "quit";
            QTest::addRow("%s: bulk request queued, quit question no", host)
                << tray << false << true << "batch" << false << QStringList { "ask:no" } << "kept";
            // The reminder's choice outranks the stored setting. Here the tray is chosen although
            // trayOnClose is false, and in the next row exit is chosen although it is true.
            QTest::addRow("%s: reminder chooses the tray", host)
                << tray << false << false << "" << false << QStringList { "tip:tray" } << hidden;
            QTest::addRow("%s: reminder chooses exit", host)
                << tray << false << true << "" << false << QStringList { "tip:exit" } << "quit";
            QTest::addRow("%s: reminder closed without OK", host)
                << tray << false << true << "" << false << QStringList { "tip:close" } << "kept";
            // Putting the window away does not stop the download, so no question is expected.
            QTest::addRow("%s: reminder off, tray on, download running", host)
                << tray << true << true << "download" << false << QStringList() << hidden;
            // Exit from the tray is already a decision to quit: neither the reminder nor, in the
            // next row, a running download brings up a dialog.
            QTest::addRow("%s: tray Exit, reminder on, nothing running", host)
                << tray << false << true << "" << true << QStringList() << "quit";
            QTest::addRow("%s: tray Exit, reminder off, download running", host)
                << tray << true << true << "download" << true << QStringList() << "quit";
        }
    }

    void quitAsksForUnstoredRows_data()
    {
        QTest::addColumn<bool>("held"); // else the disk is full
        QTest::addColumn<int>("songs"); // ten are a list's, queued with the list's own row
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QString>("language");
        // Pieces of the final text written out by hand. The full text is also compared with one
        // built through tr(), but that comparison would still pass if a translation or plural form
        // were absent; these words would not be found then.
        QTest::addColumn<QStringList>("words");
        QTest::newRow("disk full, one song, Keep Open")
            << false << 1 << "ask:no" << false << "en"
            << QStringList { "1 queued download cannot be saved", "Quitting now loses it." };
        QTest::newRow("disk full, a list, Quit Anyway")
            << false << 10 << "ask:yes" << true << "en"
            << QStringList { "10 queued downloads cannot be saved", "Quitting now loses them." };
        QTest::newRow("file held, one song, Keep Open")
            << true << 1 << "ask:no" << false << "en"
            << QStringList { "so 1 queued download cannot", "Quitting now keeps it in a file" };
        QTest::newRow("file held, a list, Quit Anyway")
            << true << 10 << "ask:yes" << true << "en"
            << QStringList { "so 10 queued downloads cannot", "Quitting now keeps them in a file" };
        QTest::newRow("disk full, one song, German")
            << false << 1 << "ask:no" << false << "de"
            << QStringList { "1 eingereihter Download kann", "Beim Beenden geht er verloren." };
        QTest::newRow("disk full, a list, German")
            << false << 10 << "ask:no" << false << "de"
            << QStringList { "10 eingereihte Downloads können", "Beim Beenden gehen sie verloren." };
        QTest::newRow("file held, one song, German")
            << true << 1 << "ask:no" << false << "de"
            << QStringList { "daher kann 1 eingereihter Download", "bleibt er in einer Datei" };
        QTest::newRow("file held, a list, German")
            << true << 10 << "ask:no" << false << "de"
            << QStringList { "daher können 10 eingereihte Downloads", "bleiben sie in einer Datei" };
    }

    // Rows the library file cannot take yet live in memory: the quit names why, counts the songs (a list's own row
    // is none), says in the count's number what becomes of them (a held file's rows are kept beside it for the next
    // start, a full disk's are lost), and lets the user keep them.
    void quitAsksForUnstoredRows()
    {
        QFETCH(bool, held);
        QFETCH(int, songs);
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        HiveTranslatorManage::instance()->setLanguage(language);
        // A scope guard, because a failed check returns from the middle of the case and the
        // language must go back to English even then.
        const auto english = qScopeGuard([] { HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
        // With the reminder off and the tray not used, close() goes straight to the quit, so the
        // question about the unsaved rows is the one dialog to answer.
        Config::instance()->setHideCloseTipDialog(true);
        Config::instance()->setUseSystemTrayWhenClose(false);
        makeWindow();
        Database *database = Database::instance();
        database->flushPendingInserts();
        // A case counts only its own rows.
        QTRY_COMPARE_WITH_TIMEOUT(database->pendingInsertCount(), 0, 15000);
        std::unique_ptr<DatabaseHolder> holder;
        std::unique_ptr<FileSizeLimit> disk;
        // One of two obstacles: another holder of the library file, or a file size limit 8 KiB
        // above the largest file in the data folder, which leaves existing files usable but hardly
        // able to grow.
        if (held)
            holder = std::make_unique<DatabaseHolder>(StoragePath::databaseFile());
        else
            disk = std::make_unique<FileSizeLimit>(FileSizeLimit::largestFileIn(StoragePath::databaseFolder())
                                                   + 8 * 1024);
        // The row a list's placeholder queues, as a pasted list queues it before its songs.
        if (songs > 1)
            database->queueLibraryInsert({}, {}, 0, 0, 0, QStringLiteral("https://example.com/list"), 0,
                                         QStringLiteral("mp3"), {}, LibraryItem::KindPlaylistEntry, 1, {}, {}, {},
                                         QStringLiteral("https://example.com/list"), 0, 1, {});
        // The 12000 extra characters make a single song's row larger than the 8192 bytes left
        // under the limit, so even the one-song rows run into the full disk.
        for (int i = 0; i < songs; ++i)
            database->queueLibraryInsert({}, {}, 320, 1, 0, QStringLiteral("kept %1").arg(i) + QString(12000, 'x'),
                                         5000000, QStringLiteral("mp3"), {}, 1, 1, {}, QStringLiteral("03:25"),
                                         QStringLiteral("https://example.com/a.mp3"), {}, 1, 3, {});
        // The trouble shows only after a write has been tried and refused. Closing earlier would
        // find rows that are merely waiting.
        QTRY_VERIFY_WITH_TIMEOUT(database->storeTrouble() != Database::StoreTrouble::None, 10000);
        const QString expected = held
            ? MainWindow::tr("Another program is using Tunebrook's library file, so %n queued download(s) cannot be "
                             "saved to it yet.\n%1\nQuitting now keeps them in a file beside it, and the next start "
                             "saves them.",
                             nullptr, songs)
                  .arg(QDir::toNativeSeparators(StoragePath::databaseFile()))
            : MainWindow::tr("%n queued download(s) cannot be saved: %1.\n%2\n%3", nullptr, songs)
                  .arg(MainWindow::tr("the disk of the data folder is full or cannot be written"),
                       QDir::toNativeSeparators(StoragePath::databaseFile()),
                       MainWindow::tr("Quitting now loses them.", nullptr, songs));
        const int quitsBefore = g_quits;
        QString question;
        QPixmap picture;
        // Text and picture are taken while the box is open, since it may be gone once close() has
        // returned.
        m_onQuestion = [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<StdMessageBox *>(widget)) {
                    question = box->findChild<QLabel *>(QStringLiteral("msgText"))->text();
                    picture = box->grab();
                }
            }
        };
        m_answers = QStringList { answer };
        m_window->close();
        // answerDialogs calls the hook before it takes the answer, so an empty list means the
        // question has been captured as well as answered.
        QTRY_VERIFY(m_answers.isEmpty());
        m_onQuestion = nullptr;
        QCOMPARE(question, expected);
        for (const QString &said : qAsConst(words))
            QVERIFY2(question.contains(said), qPrintable(question));
        holder.reset();
        disk.reset();
        // Saved once the file size limit is gone.
        const QString grabs = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
        QDir().mkpath(grabs);
        QVERIFY(picture.save(grabs
                             + QStringLiteral("/quit_unstored_%1_%2_%3.png")
                                   .arg(held ? QStringLiteral("held") : QStringLiteral("full"))
                                   .arg(songs)
                                   .arg(language)));
        if (quits) {
            QTRY_COMPARE(g_quits, quitsBefore + 1);
            database->flushPendingInserts(); // the test's process goes on after the quit
        } else {
            // The count has to stay the same for a while, so that a quit arriving late is noticed
            // too.
            TRY_COMPARE_AND_HOLD(g_quits, quitsBefore, 100);
            QVERIFY(m_window->isVisible());
        }
        // With the obstacle gone the queue must drain, also after Keep Open, so the next row
        // starts from zero.
        QTRY_COMPARE_WITH_TIMEOUT(database->pendingInsertCount(), 0, 15000);
    }

    void quitThatWaitsSaysSoAndCanBeLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }

    // A quit held up by the data workers (here a busy pool, with a row the database cannot take yet) tells what it
    // finishes, and its Quit Now ends the quit at once: what is left is stored first or taken up at the next start.
    void quitThatWaitsSaysSoAndCanBeLeft()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/ts/%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        Config::instance()->setHideCloseTipDialog(true);
        Config::instance()->setUseSystemTrayWhenClose(false);
        makeWindow();
        Database *database = Database::instance();
        database->flushPendingInserts();
        // A second connection under its own name, so the lock comes from outside the program's own
        // connection.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock holder"));
        holder.setDatabaseName(StoragePath::databaseFile());
        QVERIFY(holder.open());
        // An exclusive SQLite transaction keeps other connections from writing until the ROLLBACK
        // near the end of the case.
        QVERIFY(QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), holder).isActive());
        database->queueLibraryInsert({}, {}, 320, 1, 0, QStringLiteral("held back"), 5000000, QStringLiteral("mp3"), {},
                                     1, 1, {}, QStringLiteral("03:25"), QStringLiteral("https://example.com/a.mp3"), {},
                                     1, 3, {});
        QTRY_COMPARE_WITH_TIMEOUT(database->storeTrouble(), Database::StoreTrouble::FileHeld, 10000);
        // A held file does not hold the quit up (its rows go to the journal): the shared pool that settles the data
        // workers, kept busy, does.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        // With the pool cut down to one thread, this sleep occupies all of it for three seconds,
        // and work queued later has to wait behind it.
        pool->start([] { QThread::msleep(3000); });
        // Restores the thread count on every way out of the case, early returns included.
        const auto poolBack = qScopeGuard([pool, threads] { pool->setMaxThreadCount(threads); });
        const int quitsBefore = g_quits;
        m_answers = QStringList { QStringLiteral("ask:yes") }; // the question of the held file's rows
        m_window->close();
        QTRY_VERIFY(m_answers.isEmpty());
        StdMessageBox *notice = nullptr;
        // The assignment is repeated on each try, so notice holds the box once one is visible. The
        // answer list is empty by now, so answerDialogs leaves this box alone.
        QTRY_VERIFY_WITH_TIMEOUT((notice = visibleMessageBox()), 3000);
        const QString text = notice->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        QVERIFY2(text == MainWindow::tr("Saving the download list before quitting…") + QLatin1Char('\n')
                     + MainWindow::tr("Quit Now loses nothing: the next start finishes what is left."),
                 qPrintable(text));
        const QString pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(pictures));
        QVERIFY(notice->grab().save(pictures + QStringLiteral("/quit_notice")
                                    + (language.isEmpty() ? QString() : QLatin1Char('_') + language)
                                    + QStringLiteral(".png")));
        // The notice is up while the quit is still pending; the button must be what ends it.
        QCOMPARE(g_quits, quitsBefore);
        notice->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
        QTRY_COMPARE(g_quits, quitsBefore + 1);
        QVERIFY(!visibleMessageBox());
        QSqlQuery(QStringLiteral("ROLLBACK"), holder);
        holder.close();
        // Qt wants no QSqlDatabase object to refer to a connection that is removed, so the handle
        // is emptied first.
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lock holder"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(database->pendingInsertCount(), 0, 15000);
        // The quit's own wait ends too; its late second step must meet this window, which ignores it.
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 15000);
        QCoreApplication::sendPostedEvents();
        // Still just one more than before: the quit that was waiting must not call the routine a
        // second time after Quit Now.
        QCOMPARE(g_quits, quitsBefore + 1);
    }

    void closeDecides()
    {
        QFETCH(bool, tray);
        QFETCH(bool, hideTip);
        QFETCH(bool, trayOnClose);
        QFETCH(QString, running);
        QFETCH(bool, fromTray);
        QFETCH(QStringList, answers);
        QFETCH(QString, outcome);
        // The probe replaces the question whether the desktop has a tray, so both kinds of host
        // can be played on any machine. It is set before the window is built.
        MainWindow::setTrayProbe(tray ? [] { return true; } : [] { return false; });
        Config::instance()->setHideCloseTipDialog(hideTip);
        Config::instance()->setUseSystemTrayWhenClose(trayOnClose);
        if (running == QLatin1String("download")) {
            // A registered parse request is enough to count as a running download; nothing is
            // fetched for it.
            auto item = LibraryItemPtr::create();
            item->setHttpCode(200);
            DataManage::instance()->registerParseRequest(kParseId, item);
        } else if (running == QLatin1String("batch")) {
            queueHeldBackBatch();
        }
        makeWindow();
        const int quitsBefore = g_quits;
        m_answers = answers;
        if (fromTray)
            m_window->onTrayClose();
        else
            m_window->close();
        // Checked without waiting, so the dialogs must have been dealt with inside the call above.
        // An answer left over means that an expected dialog did not come.
        QVERIFY(m_answers.isEmpty());
        if (outcome == QLatin1String("quit")) {
            // The quit's last step on the GUI thread shuts the main area down.
            QTRY_COMPARE(g_quits, quitsBefore + 1);
            QVERIFY(!m_window->isVisible());
            return;
        }
        // Watches for a while, because a wrong quit could also arrive after close() has returned.
        TRY_COMPARE_AND_HOLD(g_quits, quitsBefore, 100);
        if (outcome == QLatin1String("kept"))
            QVERIFY(m_window->isVisible() && !m_window->isMinimized());
        else if (outcome == QLatin1String("tray"))
            QVERIFY(!m_window->isVisible() && m_window->trayIcon()->isVisible());
        else
            QVERIFY(m_window->isMinimized());
    }

private:
    // A bulk request whose items wait, as behind an open Delete All question, so it stays queued.
    void queueHeldBackBatch()
    {
        DataManage *manager = DataManage::instance();
        // The hold must be on before the request is made, or the worker could take the items up at
        // once.
        manager->setEmptyingAll(true);
        const QJsonObject entry { { "checkedTitle", "Held back" },
                                  { "checkedUrl", "http://127.0.0.1:1/song.html" },
                                  { "checkedType", "music" },
                                  { "checkedExt", "mp3" } };
        manager->batchDownload({ { "url", QJsonArray { entry, entry } }, { "allPause", "no" } }, false);
        // Both entries must be waiting before the window is closed; otherwise the close might find
        // nothing running yet.
        QTRY_COMPARE(manager->pendingItemCount(), 2);
        QVERIFY(manager->hasQueuedBatch());
    }

    // Expects m_window to be empty: the new window is built before the pointer lets go of an old
    // one, so two would exist for a moment. Settings that a window reads while it is built have to
    // be in place before this call.
    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QString versionText()
    {
        return m_window->findChild<QLabel *>(QStringLiteral("appVersion"))->text();
    }

    // Skips boxes that exist but are hidden, and gives null when none is visible, which makes it
    // usable both for awaiting a box and for checking that it has gone.
    static StdMessageBox *visibleMessageBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<StdMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Runs on each timer tick and gives every visible dialog it knows the next answer in the list.
    // The list is tested again for each widget, so a tick that uses up the last answer touches no
    // further dialog.
    void answerDialogs()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || m_answers.isEmpty())
                continue;
            if (auto *box = qobject_cast<StdMessageBox *>(widget)) {
                if (m_onQuestion)
                    m_onQuestion();
                const QString answer = m_answers.takeFirst();
                // Just the ending counts: "ask:yes" accepts, while "ask:no" and the bare "no" of
                // the mask case reject.
                answer.endsWith(QLatin1String("yes")) ? box->accept() : box->reject();
            } else if (auto *tip = qobject_cast<CloseTipDialog *>(widget)) {
                const QString answer = m_answers.takeFirst();
                // Closes the reminder without OK, so neither of its choices is made.
                if (answer == QLatin1String("tip:close")) {
                    tip->reject();
                    continue;
                }
                // After "tip:close" has been dealt with, anything but "tip:exit" means the tray.
                // The choice is checked first and OK pressed afterwards, as a user would do it.
                const QString choice = answer == QLatin1String("tip:exit") ? "exitCheckBtn" : "trayCheckBtn";
                tip->findChild<QAbstractButton *>(choice)->setChecked(true);
                tip->findChild<QAbstractButton *>(QStringLiteral("okBtn"))->click();
            }
        }
    }

    // Declared first and so destroyed last, after the window and the timer.
    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
    QTimer m_answerer;
    // Used from the front, one entry for each dialog, in the order in which the dialogs are
    // expected.
    QStringList m_answers;
    // Optional hook called while a StdMessageBox is open, just before it is answered. Cases that
    // set it capture locals by reference and clear it before they return normally.
    std::function<void()> m_onQuestion;
};

// Creates the QApplication before the test object, so the timer and the widgets have an
// application to live in.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
