// The disk-space warning and its starters' check, the message and delete boxes, the large-download bar in the main
// window and the download-complete notice after real loopback downloads, on the real settings, manager and engine.
// Pictures of each window go to tests/grabs.

#include "managerharness.h"
#include "modalanswer.h"

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/downloadwarningwd.h"
#include "dialogs/messagedialog.h"
#include "engine/datamanage.h"
#include "platform/systeminfo.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"
#include "widgets/mainwindowhook.h"
#include "widgets/stdlabel.h"
#include "patience.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Makes the folder when it is missing and overwrites an older picture of the same name, so a test
// with several data rows leaves the picture of its last row. QVERIFY returns from this helper
// only: a failed save marks the test as failed, but the caller carries on.
void saveGrab(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QDir().mkpath(folder);
    QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name));
}

// Every folder is reported as lying on the same made-up volume. With a total of 1000 the argument
// reads as a per mille share: 99 means 9.9 % free. The source stays in force until another one
// replaces it or cleanup() takes it out.
void setFreeShare(qint64 availablePerMille)
{
    setVolumeSpaceSource([availablePerMille](const QString &) {
        VolumeSpace space;
        space.valid = true;
        space.totalBytes = 1000;
        space.availableBytes = availablePerMille;
        return space;
    });
}

// T needs Q_OBJECT, because qobject_cast does the picking. Windows that are closed but not yet
// deleted are left out, since they are no longer visible.
template<typename T>
QList<T *> visibleTopLevels()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget); typed && typed->isVisible())
            found.append(typed);
    }
    return found;
}

} // namespace

// The tests share one harness and the program's singletons, so each test sets the options it
// depends on, and cleanup() removes its windows, language and volume source. Where a dialog blocks
// its caller, whenShown() is called first with a handler that reads the open dialog and clicks a
// button; the blocking call then returns, and the values gathered in the handler are checked after
// it.
class TestNoticeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes first, because the media path and the server used further down belong to the
        // started harness.
        QVERIFY(m_harness.start(true));
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        CefBridge::createInstance();
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        useProgramTextSize();
        // One second at 128 kbit/s is about 16 KB, so a download over the loopback is over
        // quickly.
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("tone.mp3"), { "-f", "lavfi", "-i",
                                                                             "sine=f=440:duration=1", "-c:a",
                                                                             "libmp3lame", "-b:a", "128k" }));
        TestHttpServer::Response tone = TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3"));
        tone.acceptRanges = true;
        m_harness.server().route("/tone.mp3", tone.withHeader("Content-Type", "audio/mpeg"));
        Config::instance()->setPathTip(true);
    }

    void cleanup()
    {
        // The source is shared by the whole process; one left in place would feed this test's
        // numbers to the next.
        setVolumeSpaceSource(nullptr);
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        // Both owned windows go before the loop below. Otherwise the loop would delete them as
        // top-level widgets, and the unique_ptrs would later delete them a second time.
        m_window.reset();
        m_host.reset();
        // deleteLater() only queues the deletion, so the pointers in the list stay valid during
        // the walk. A window owned by another one goes with its owner, and its own queued deletion
        // is dropped. Menus are passed over.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QMenu *>(widget))
                widget->deleteLater();
        }
        // Queued deletions would otherwise wait for the event loop. Sending them here means the
        // next test does not find old windows among the top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "button" is the object name of the button to click, "tick" the state the check box is left
    // in, and "allowed" the expected answer. Only OK holds the download back; the cross counts as
    // No.
    void diskFullAsksBeforeADownload_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("OK: go to the settings") << "okBtn" << false << false;
        QTest::newRow("No: download") << "noBtn" << false << true;
        QTest::newRow("cross: download") << "closeBtn" << false << true;
        QTest::newRow("never again, then No") << "noBtn" << true << true;
    }

    void diskFullAsksBeforeADownload()
    {
        QFETCH(QString, button);
        QFETCH(bool, tick);
        QFETCH(bool, allowed);
        Config *config = Config::instance();
        // The row that ticks the box leaves this setting on, and with it on no dialog would appear
        // for the handler to answer.
        config->setDiskFullNeverShow(false);
        // One step under the limit: 99 of 1000 brings the warning up, while
        // diskFullStaysQuietWhenItNeedNotAsk shows that 100 of 1000 does not.
        setFreeShare(99); // 9.9 % free
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        bool wasOpen = false;
        bool keysIgnored = false;
        QStringList stored;
        whenShown<DiskFullDialog>([&](DiskFullDialog *dialog) {
            wasOpen = DiskFullDialog::isOpen();
            // A plain QDialog closes on Escape, and Return presses its default button. This one
            // has to stay open after both, so that the answer comes from a button click.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Return);
            keysIgnored = dialog->isVisible();
            auto *box = child<QCheckBox>(dialog, "neverShowThisBtn");
            QVERIFY(!box->isChecked());
            // The setting is read right after each click, while the dialog is still open, because
            // the box has to store its state at once and not when a button closes the dialog. A
            // second click takes the tick out again for the rows that do not want it.
            box->click();
            stored << config->getConfigValue(QStringLiteral("disk_full_nevershow"));
            if (!tick) {
                box->click();
                stored << config->getConfigValue(QStringLiteral("disk_full_nevershow"));
            }
            saveGrab(dialog, QStringLiteral("notices_disk_full.png"));
            dialog->findChild<QPushButton *>(button)->click();
        });
        // Blocks until the handler above has clicked a button. The folder makes no difference
        // here, since the volume source gives the same answer for every path.
        QCOMPARE(DiskFullDialog::allowsDownloadTo(m_harness.location()), allowed);
        QVERIFY(wasOpen && keysIgnored);
        QVERIFY(!DiskFullDialog::isOpen());
        // OK asks for the settings page exactly once; the answers that let the download go ahead
        // must not open it.
        QCOMPARE(settings.count(), allowed ? 0 : 1);
        // One entry for each click: ticking stores "yes", unticking stores an empty value. A
        // ticked row therefore gives { "yes" }, the others { "yes", "" }.
        const QStringList expected = tick ? QStringList { "yes" } : QStringList { "yes", "" };
        QCOMPARE(stored, expected);
        // Ticked for good: the next starter goes ahead without asking.
        if (tick)
            QVERIFY(DiskFullDialog::allowsDownloadTo(m_harness.location()));
        QVERIFY(visibleTopLevels<DiskFullDialog>().isEmpty());
    }

    // A download failed for want of room in the data folder, where unfinished downloads are kept: the dialog names
    // that folder and offers no other download folder, which would not help.
    void dataFolderFullIsNamed()
    {
        Config::instance()->setDiskFullNeverShow(false);
        const QString data = StoragePath::downloadingFolder();
        // absolutePath() drops the last part of the path, so the unfinished-downloads folder and
        // whatever lies beside it have 0 of 1000 free, while other places have 500, which is 50 %.
        // A dialog that looked at the wrong volume would find plenty of room.
        setVolumeSpaceSource([data](const QString &folder) {
            VolumeSpace space;
            space.valid = true;
            space.totalBytes = 1000;
            space.availableBytes = folder.startsWith(QFileInfo(data).absolutePath()) ? 0 : 500;
            return space;
        });
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        QString text;
        bool offersAnother = true;
        whenShown<DiskFullDialog>([&](DiskFullDialog *dialog) {
            text = child<QLabel>(dialog, "msgText")->text();
            // Read while the dialog is up: once it closes, isVisible() is false for its children
            // whether the button was offered or not.
            offersAnother = child<QPushButton>(dialog, "noBtn")->isVisible();
            saveGrab(dialog, QStringLiteral("notices_data_folder_full.png"));
            dialog->findChild<QPushButton *>("okBtn")->click();
        });
        // False tells the caller that no other folder is to be tried.
        QVERIFY(!DiskFullDialog::askForAnotherFolder());
        QVERIFY2(text.contains(QDir::toNativeSeparators(data)), qPrintable(text));
        QVERIFY(!offersAnother);
        // The same OK button that leads to the settings page in diskFullAsksBeforeADownload only
        // closes the dialog here.
        QCOMPARE(settings.count(), 0);
    }

    // No whenShown() handler is set in this test, so a warning that did come up would find nobody
    // to answer it.
    void diskFullStaysQuietWhenItNeedNotAsk()
    {
        Config::instance()->setDiskFullNeverShow(false);
        // The limit itself still counts as enough room; one per mille less, as in
        // diskFullAsksBeforeADownload, brings the dialog up.
        setFreeShare(100); // exactly 10 %
        QVERIFY(DiskFullDialog::allowsDownloadTo(QString()));
        // A second starter while a warning is up goes ahead.
        setFreeShare(0);
        // Constructing the dialog is enough for it to count as open; it is never shown. With 0
        // free the call below would have to ask if this object did not exist.
        DiskFullDialog open;
        QVERIFY(DiskFullDialog::allowsDownloadTo(QString()));
    }

    // The two forms name their accept button differently: okBtn in confirm(), tryBtn in
    // askCentered(). Closing by the cross has to give false in both.
    void messageDialogAnswers_data()
    {
        QTest::addColumn<bool>("centered");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answer");
        QTest::newRow("confirm, accept") << false << "okBtn" << true;
        QTest::newRow("confirm, close") << false << "closeBtn" << false;
        QTest::newRow("centred, accept") << true << "tryBtn" << true;
        QTest::newRow("centred, cancel") << true << "cancelBtn" << false;
        QTest::newRow("centred, close") << true << "closeBtn" << false;
    }

    void messageDialogAnswers()
    {
        QFETCH(bool, centered);
        QFETCH(QString, button);
        QFETCH(bool, answer);
        QWidget parent;
        // QRect::center() rounds down: x runs from 100 to 899 and y from 100 to 699, so the centre
        // is (499, 399).
        parent.setGeometry(100, 100, 800, 600);
        parent.show();
        bool escapeIgnored = false;
        QPoint offset;
        QString acceptCaption;
        whenShown<MessageDialog>([&](MessageDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            escapeIgnored = dialog->isVisible();
            // Position and caption are taken inside the handler, while the dialog is still on the
            // screen. Both rectangles are in screen coordinates, so their centres can be
            // subtracted directly.
            offset = dialog->geometry().center() - parent.geometry().center();
            acceptCaption = (centered ? child<QPushButton>(dialog, "tryBtn") : child<QPushButton>(dialog, "okBtn"))
                                ->text();
            dialog->findChild<QPushButton *>(button)->click();
        });
        const bool result = centered
                                ? MessageDialog::askCentered(QStringLiteral("Change the folder?"),
                                                             QStringLiteral("Change"), &parent, 0,
                                                             QStringLiteral("firstChangePathDlg"),
                                                             QStringLiteral("Cancel"), false)
                                : MessageDialog::confirm(QStringLiteral("Sure?"), QStringLiteral("Yes"), &parent);
        QCOMPARE(result, answer);
        QVERIFY(escapeIgnored);
        QCOMPARE(acceptCaption, centered ? QStringLiteral("Change") : QStringLiteral("Yes"));
        // One pixel either way is allowed, because halving an odd and an even length rounds
        // differently. confirm() is not held to any position.
        if (centered)
            QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, qPrintable(QStringLiteral("%1,%2")
                                                                                     .arg(offset.x())
                                                                                     .arg(offset.y())));
        // Carries out a deletion the dialog may have queued for itself before the search for
        // leftovers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visibleTopLevels<MessageDialog>().isEmpty());
    }

    void longMessageWrapsAndGrowsTheWindow()
    {
        // Shown with show() and not run as a blocking question, so the test reads the window
        // directly and needs no handler.
        MessageDialog dialog(QStringLiteral("A message far too long for one line of the card: it has to wrap onto "
                                            "several lines, and the window grows downwards to hold them all."),
                             nullptr, 1);
        // The card measures 360 by 122 and the shadow adds its margin on both sides: a margin of
        // 10 would give 380 by 142.
        QCOMPARE(dialog.size(), QSize(360, 122) + QSize(2, 2) * dialog.shadowMargin());
        dialog.show();
        auto *label = child<StdLabel>(&dialog, "msgLabel");
        QCOMPARE(label->width(), 328);
        // The window must have grown by more than one line of text over its starting height. It is
        // polled, because the new height may come only with layout events after show().
        QTRY_VERIFY(dialog.height() > 122 + 2 * dialog.shadowMargin() + label->fontMetrics().height());
        // At least two lines high, which shows that the text wrapped and was not cut off at one
        // line.
        QVERIFY(label->height() >= 2 * label->fontMetrics().height());
        saveGrab(&dialog, QStringLiteral("notices_message.png"));
        MessageDialog question(QStringLiteral("Download failed. Try again?"), nullptr, 0);
        question.show();
        TRY_COMPARE_AND_HOLD(question.windowModality(), Qt::ApplicationModal, 50);
        saveGrab(&question, QStringLiteral("notices_message_question.png"));
    }

    // Escape has to give the same answer as Cancel, so that leaving the box by the keyboard never
    // deletes anything.
    void deleteBoxAnswersOnceAndCoversTheMainWindow_data()
    {
        QTest::addColumn<int>("how"); // 0 Delete, 1 Cancel, 2 Escape
        QTest::addColumn<bool>("answer");
        QTest::newRow("Delete") << 0 << true;
        QTest::newRow("Cancel") << 1 << false;
        QTest::newRow("Escape") << 2 << false;
    }

    void deleteBoxAnswersOnceAndCoversTheMainWindow()
    {
        QFETCH(int, how);
        QFETCH(bool, answer);
        // Plays the main window: it is passed as the parent and also set as g_mainWindow, and the
        // box is measured against its geometry.
        BaseDialog main(nullptr, true);
        main.setGeometry(120, 80, 900, 640);
        main.show();
        g_mainWindow = &main;
        QRect boxGeometry;
        QList<bool> heard;
        QPointer<DeleteMessageBox> box;
        whenShown<DeleteMessageBox>([&](DeleteMessageBox *shown) {
            box = shown;
            boxGeometry = shown->geometry();
            // Collects every answer the box sends, so that the comparison with a one-element list
            // below catches a second signal as well as a wrong value.
            connect(shown, &DeleteMessageBox::sClicked, this, [&heard](bool ok) { heard << ok; });
            // Only the inner frame is saved, because the box itself is as large as the whole main
            // window. One row is enough for the picture.
            if (how == 0)
                saveGrab(shown->findChild<QWidget *>(QStringLiteral("frame")), QStringLiteral("notices_delete.png"));
            if (how == 2)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                child<QPushButton>(shown, how == 0 ? "deleteMsgBox_deleteBtn" : "cancelBtn")->click();
        });
        QCOMPARE(DeleteMessageBox::ask(QStringLiteral("Do you really want to delete the list?"), &main), answer);
        g_mainWindow = nullptr;
        QCOMPARE(heard, QList<bool> { answer });
        // Covering means the identical rectangle: position (120, 80) and size 900 by 640.
        QCOMPARE(boxGeometry, main.geometry());
        // The box has to dispose of itself after the answer; once queued deletions are carried out
        // the QPointer must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }

    void warningBarHeightFollowsLanguages_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<int>("height");
        for (const char *tall : { "fr", "de", "pt", "pl", "es" })
            QTest::addRow("%s", tall) << QStringList { tall } << 68;
        for (const char *plain : { "en", "it", "sv", "nl", "ja" })
            QTest::addRow("%s", plain) << QStringList { plain } << 52;
        // A bar that has once grown to 68 keeps that height when a language needing only 52
        // follows, so the order of the languages matters.
        QTest::newRow("de, then en") << QStringList { "de", "en" } << 68;
        QTest::newRow("en, then es") << QStringList { "en", "es" } << 68;
    }

    void warningBarHeightFollowsLanguages()
    {
        QFETCH(QStringList, languages);
        QFETCH(int, height);
        QWidget host;
        host.resize(2000, 600);
        auto *bar = new DownloadWarningWd(&host);
        bar->resize(2000, 52); // wide enough for the English text on two lines
        for (const QString &language : languages) {
            HiveTranslatorManage::instance()->setLanguage(language);
            // Sent straight to the bar and handled before sendEvent() returns, so each language of
            // the row has been dealt with before the next one is set.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(bar, &change);
        }
        bar->fitHeightToLanguage();
        QCOMPARE(bar->height(), height);
    }

    void warningBarInTheMainWindow()
    {
        // Held in a member, so cleanup() destroys the window even when a failed check leaves the
        // test early.
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1100, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Emitting the engine's signal by hand takes the place of a real large download. The bar
        // is looked up right afterwards, so the window has to create it while handling the signal.
        emit DataManage::instance()->sShowLargeDownloadTip(true);
        auto *bar = m_window->findChild<DownloadWarningWd *>();
        QVERIFY(bar && bar->isVisible());
        const int w = m_window->width();
        const int h = m_window->height();
        const int barHeight = bar->height();
        QVERIFY(barHeight >= 52);
        // Twenty pixels stay free at the left, right and bottom. In a window of 1100 by 700, a bar
        // 52 high lies at (20, 628) and is 1060 wide.
        QCOMPARE(bar->geometry(), QRect(20, h - barHeight - 20, w - 40, barHeight));
        auto *label = child<QLabel>(bar, "label");
        // The height the wrapped text needs at this width must not exceed the label's height, or
        // its last line would be cut off.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        saveGrab(bar, QStringLiteral("notices_warning_bar.png"));

        m_window->onShowPlayer(true);
        const int player = m_window->findChild<QWidget *>(QStringLiteral("mainPlayerWd"))->height();
        QVERIFY(player > 0);
        // The bar moves up by exactly the height of the player: with a player 80 high, a 52 high
        // bar in a 700 high window would sit at y = 548.
        QCOMPARE(bar->y(), h - player - barHeight - 20);
        m_window->onShowPlayer(false);

        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        // Maximized, the margins vanish and the bar fills the bottom edge. It is polled because
        // the window manager resizes the window in its own time, and sizes are read afresh because
        // the earlier ones no longer hold.
        QTRY_COMPARE(bar->geometry(),
                     QRect(0, m_window->height() - bar->height(), m_window->width(), bar->height()));

        // The close button hides the bar and must not delete it: the next signal shows the same
        // object again, and the window never gathers a second one.
        QPointer<DownloadWarningWd> kept = bar;
        child<QPushButton>(bar, "closeBtn")->click();
        QVERIFY(kept && !bar->isVisible());
        emit DataManage::instance()->sShowLargeDownloadTip(true);
        QCOMPARE(m_window->findChildren<DownloadWarningWd *>().size(), 1);
        QVERIFY(bar->isVisible());
    }

    void twoDownloadsGiveOneNotice_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::newRow("notifications on") << true;
        QTest::newRow("notifications off") << false;
    }

    void twoDownloadsGiveOneNotice()
    {
        QFETCH(bool, notify);
        Config::instance()->setShowNotificationWhenDownloaded(notify);
        m_host = std::make_unique<QWidget>();
        auto *area = new MainMidWidget(m_host.get());
        m_host->resize(1000, 700);
        area->resize(1000, 700);
        // The button on the notice has to bring this hidden window back, which is checked at the
        // end.
        m_host->hide(); // in the tray
        // The main area reads the whole library half a second after it is made; the downloads start after that,
        // so the items they finish are the ones the manager holds.
        QSignalSpy libraryRead(DataManage::instance(), &DataManage::sAllLibraryData);
        QVERIFY(libraryRead.wait(5000));
        DataManage *manager = DataManage::instance();
        QVector<LibraryItemPtr> items;
        // Both items are inserted and announced before either download starts, so the main area
        // knows them by the time they finish.
        for (int i = 0; i < 2; ++i) {
            const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Tone %1").arg(i),
                                                             LibraryItem::KindMusic, QStringLiteral("mp3"),
                                                             m_harness.url("/tone.mp3"));
            emit manager->sInsertLibraryItem(item);
            items << item;
        }
        for (const LibraryItemPtr &item : items)
            manager->startDownload(item);
        // Waiting begins only after both downloads were started, so neither start is held up by
        // the other's finish.
        for (const LibraryItemPtr &item : items)
            QVERIFY(m_harness.waitArchived(item));
        // Gives a notice time to appear. The wait matters most for what must not come: a second
        // notice, or any at all with notifications off.
        QTest::qWait(300);
        const QList<DownloadCompleteTips *> tips = visibleTopLevels<DownloadCompleteTips>();
        QCOMPARE(tips.size(), notify ? 1 : 0);
        if (!notify)
            return;
        QPointer<DownloadCompleteTips> tip = tips.first();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // bottomRight() is the last pixel inside a rectangle. On a free area of 1920 by 1080 from
        // the origin it is (1919, 1079), so the notice must end at (1918, 1078), one pixel inside.
        QCOMPARE(tip->geometry().bottomRight(), available.bottomRight() - QPoint(1, 1));
        // The notice must not take the keyboard focus from the program the user is working in.
        QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
        saveGrab(tip, QStringLiteral("notices_download_complete.png"));
        child<QPushButton>(tip, "downloadcompletetips_checkBtn")->click();
        QVERIFY(m_host->isVisible());
        QCOMPARE(area->pageHistory().last(), 4096);
        // After its button is used the notice has to delete itself; the QPointer turns null when
        // it does.
        QTRY_VERIFY(!tip);
    }

    void noticeClosesItselfAfterFiveSeconds()
    {
        QPointer<DownloadCompleteTips> tip = new DownloadCompleteTips(nullptr);
        // Ties deletion to closing, so a null QPointer below means that the notice has closed.
        tip->setAttribute(Qt::WA_DeleteOnClose);
        tip->show();
        // The closing time is caught between two checks: the notice must still be up through the
        // first 4.5 seconds, and then has to go by itself within the patience limit.
        TRY_VERIFY_AND_HOLD(tip && tip->isVisible(), 4500);
        QTRY_VERIFY_WITH_TIMEOUT(!tip, kPatienceMs);
    }

private:
    // Members are destroyed in reverse order, so being declared first keeps the harness alive
    // until both windows are gone.
    ManagerHarness m_harness;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QWidget> m_host;
};

// Makes the QApplication that widgets need. The .moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestNoticeDialogs)
#include "tst_noticedialogs.moc"
