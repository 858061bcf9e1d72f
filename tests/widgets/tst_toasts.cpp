// Success and failure toasts and float tips with the real settings on a temporary home: modal toasts return
// after their time and are gone, keep on screen and never darken the main window; the first-time hints count
// their showings; tip slots survive deleted tips. Pictures of a toast of each kind and a tip go to tests/grabs.

#include "patience.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"

#include "app/productconfig.h"
#include "app/textmetrics.h"
#include "data/config.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Long enough that its full width exceeds both the 100-pixel rectangle in toastPlacement and the
// 200-pixel text limit in elidedToastText; a short text would make those cases pass without
// testing anything.
const QString kLongText = QStringLiteral("The download folder was changed to a folder with a rather long name indeed");

// Looks at windows, not at children, so a toast or tip is found whether or not it has a parent.
// The list has no promised order: first() names a particular window only while exactly one of that
// type is visible.
template<typename T> QList<T *> visibleWindows()
{
    QList<T *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            shown << window;
    }
    return shown;
}

// A failed QVERIFY returns from this helper alone; the calling test is marked as failed but
// carries on.
void saveGrab(QWidget *widget, const QString &name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(widget->grab().save(folder.filePath(name)));
}

// Runs `probe` on the first toast of kind T while a modal call runs; returns the call's duration.
template<typename T> qint64 timeModal(const std::function<void()> &call, const std::function<void(T *)> &probe)
{
    // Fires inside the event loop that the modal call runs. The call has to last longer than 200
    // ms, because the probe uses locals of the calling test through references; the shortest toast
    // timed here lasts 400 ms.
    QTimer::singleShot(200, [probe] {
        const auto toasts = visibleWindows<T>();
        // A mismatch leaves just this lambda, so the probe is skipped while the modal call still
        // runs to its end.
        QCOMPARE(toasts.size(), 1);
        probe(toasts.first());
    });
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

} // namespace

class TestToasts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        m_mainWindow = std::make_unique<BaseDialog>();
        m_mainWindow->setGeometry(100, 80, 600, 400);
        // Only borrowed: m_mainWindow keeps ownership, and the tips become children of this
        // dialog.
        g_mainWindow = m_mainWindow.get();
    }

    // Runs before each test function and each data row. The hints stop once their counters reach a
    // limit, so without the reset a tip shown by one test could be missing in the next.
    void init()
    {
        Config *config = Config::instance();
        config->setFirstTimeShowBatchDownloadTooltip(0);
        config->setFirstTimeShowHowToDownloadTooltip(0);
        config->setFirstTimeShowParseDownloadTooltip(0);
    }

    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The main window is spared because it is created once in initTestCase and serves all
            // the tests.
            if (widget != m_mainWindow.get())
                widget->close();
        }
        // Deferred deletions normally wait for an event loop. Delivering them here removes closed
        // toasts and tips at once, so the next test does not count them among the main window's
        // children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Zero and negative timeouts both stand for the default of 2500 ms; a positive one is used as
    // given.
    void modalSuccessToastRunsItsTime_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << 0 << 2500;
        QTest::newRow("short") << 400 << 400;
        QTest::newRow("negative") << -5 << 2500;
    }

    void modalSuccessToastRunsItsTime()
    {
        QFETCH(int, timeout);
        QFETCH(int, expected);
        QWidget page;
        page.setGeometry(100, 100, 500, 300);
        bool seen = false;
        const qint64 elapsed = timeModal<AutoCloseMessageBox>(
            [&] {
                AutoCloseMessageBox::showMessage(QStringLiteral("Cache cleaned."), page.geometry(), &page, 0, timeout);
            },
            [&](AutoCloseMessageBox *toast) {
                seen = true;
                // The property holds the text "true", and it is compared as text rather than as a
                // bool.
                QCOMPARE(toast->property("m_bNoUseMaskLayer"), QVariant(QStringLiteral("true")));
                QCOMPARE(toast->parentWidget(), &page);
                QVERIFY(toast->testAttribute(Qt::WA_ShowWithoutActivating));
                QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("msgText"))->text(), QStringLiteral("Cache cleaned."));
            });
        QVERIFY(seen);
        // Accepts 20 ms early and just under 1.5 s late. The short row thus passes from 380 to
        // 1899 ms, which a toast that ignored its timeout and ran 2500 ms would miss.
        QVERIFY2(elapsed >= expected - 20 && elapsed < expected + 1500, qPrintable(QString::number(elapsed)));
        // A toast that was closed but not deleted would still be a child of the page, so this
        // checks deletion and not merely hiding.
        QVERIFY(page.findChildren<AutoCloseMessageBox *>().isEmpty());
    }

    void modalFailureToastRunsItsTime()
    {
        QWidget page;
        page.setGeometry(100, 100, 500, 300);
        const qint64 elapsed = timeModal<AutoCloseFailedBox>(
            [&] { AutoCloseFailedBox::showMessage(QStringLiteral("Download failed."), page.geometry(), &page); },
            [&](AutoCloseFailedBox *toast) {
                QCOMPARE(toast->property("m_bNoUseMaskLayer"), QVariant(QStringLiteral("true")));
                // The toast is 68 pixels wider than its text. If the text took 132 pixels, the
                // width would be 200 and the expected position 100 + 150 = 250 across and 100 +
                // 129 = 229 down.
                const int width = textWidth(QStringLiteral("Download failed."), toast->findChild<QLabel *>("msgText")->font()) + 68;
                QCOMPARE(toast->pos(), QPoint(100 + (500 - width) / 2, 100 + (300 - 42) / 2));
            });
        // No timeout is passed, so the default of 2500 ms applies, with 20 ms of tolerance below
        // it.
        QVERIFY2(elapsed >= 2480 && elapsed < 4000, qPrintable(QString::number(elapsed)));
        QVERIFY(page.findChildren<AutoCloseFailedBox *>().isEmpty());
    }

    // Engine signals are delivered during the modal loop; one of them may end the toast's parent.
    void parentGoneDuringModalToast()
    {
        // On the heap, since the timer deletes it while showMessage is still running.
        auto *page = new QWidget;
        page->setGeometry(100, 100, 500, 300);
        QTimer::singleShot(100, page, [page] { delete page; });
        QElapsedTimer clock;
        clock.start();
        AutoCloseMessageBox::showMessage(QStringLiteral("Logged in."), QRect(100, 100, 500, 300), page, 0, 2000);
        // The page goes after about 100 ms, long before the toast's 2000 ms are up. Returning
        // under 1500 ms shows that the modal call ended with its parent and not by its own timer.
        QVERIFY(clock.elapsed() < 1500);
        QVERIFY(visibleWindows<AutoCloseMessageBox>().isEmpty());
    }

    void toastPlacement_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int width = textWidth(kLongText, AutoCloseMessageBox::messageFont()) + 68;
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("leftAlign");
        QTest::addColumn<QPoint>("expected");
        // A success toast is 32 pixels high, so its top is 100 + (200 - 32) / 2 = 184.
        QTest::newRow("centred") << QRect(0, 100, 800, 200) << false << QPoint((800 - width) / 2, 100 + (200 - 32) / 2);
        // Left alignment changes only the horizontal place: x is the rectangle's left edge, while
        // y stays centred at 184.
        QTest::newRow("left-aligned") << QRect(40, 100, 700, 200) << true << QPoint(40, 184);
        // Centring a wide toast on 100 pixels gives a negative x, which is pulled back to 0; y is
        // (40 - 32) / 2 = 4 and needs no correction.
        QTest::newRow("narrow rect kept on screen") << QRect(0, 0, 100, 40) << false << QPoint(0, 4);
        // Unadjusted, the toast would start at 700, 634 and reach down to 666, so the row relies
        // on a screen that ends before that. QRect::right() and bottom() name the last pixel
        // inside, hence the + 1 before the toast's size is taken off.
        QTest::newRow("past the right") << QRect(700, 500, 400, 300) << true
                                        << QPoint(screen.right() + 1 - width, screen.bottom() + 1 - 32);
    }

    void toastPlacement()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, leftAlign);
        QFETCH(QPoint, expected);
        // The last argument makes the call non-modal: it returns with the toast still on screen,
        // so its position can be read here.
        AutoCloseMessageBox::showMessage(kLongText, rect, nullptr, 0, 400, leftAlign, false);
        const auto toasts = visibleWindows<AutoCloseMessageBox>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->pos(), expected);
        // QPointer turns null only when the object is destroyed; a toast that was just hidden
        // would keep the check below waiting until it fails.
        const QPointer<AutoCloseMessageBox> toast = toasts.first();
        QTRY_VERIFY(toast.isNull()); // closed and deleted
    }

    // A progress toast whose text changes stays where it was put, centred on the bottom of its rectangle, even
    // when the window system reported it elsewhere meanwhile (a window manager's late first report).
    void progressToastKeepsItsPlace()
    {
        const QRect area(100, 100, 600, 400);
        AutoCloseMessageBox *toast = AutoCloseMessageBox::withAction(
            QStringLiteral("Downloading slow.zip: 0 B"), QStringLiteral("Cancel"), [] {}, area, nullptr, 5000);
        toast->show();
        const QRect put = toast->geometry();
        QVERIFY(area.contains(put));
        toast->move(0, 0); // the stale report
        toast->replaceText(QStringLiteral("Downloading slow.zip: 27 %"));
        QCOMPARE(toast->y(), put.y());
        // The new text may change the toast's width, so the centre is compared instead of the left
        // edge. One pixel is allowed for rounding between odd and even widths.
        QVERIFY(qAbs(toast->geometry().center().x() - put.center().x()) <= 1);
        toast->close();
    }

    void elidedToastText()
    {
        const QFont font = AutoCloseMessageBox::messageFont();
        QCOMPARE(font.pixelSize(), 14);
        // The 200 limits the width of the text, not of the toast; the other tests pass 0 there,
        // which leaves the text whole.
        AutoCloseMessageBox::showMessage(kLongText, QRect(0, 0, 800, 600), nullptr, 200, 400, false, false);
        const auto toasts = visibleWindows<AutoCloseMessageBox>();
        QCOMPARE(toasts.size(), 1);
        const QString shown = toasts.first()->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(textWidth(shown, font) <= 200);
    }

    // Three rounds ask for each hint three times, but the browse tip appears twice and the other
    // two once. The counters end at 2, 1 and 1, so refused requests are not counted.
    void hintsShowAsOftenAsCounted()
    {
        const QPoint point(400, 200);
        for (int i = 0; i < 3; ++i) {
            AutoCloseFloatTip::showBrowseTip(point);
            AutoCloseFloatTip::showHiResTip(point);
            AutoCloseFloatTip::showMultiSelectTip(point);
        }
        QCOMPARE(m_mainWindow->findChildren<AutoCloseFloatTip *>().size(), 2 + 1 + 1);
        Config *config = Config::instance();
        QCOMPARE(config->firstTimeShowHowToDownloadTooltip(), 2);
        QCOMPARE(config->firstTimeShowParseDownloadTooltip(), 1);
        QCOMPARE(config->firstTimeShowBatchDownloadTooltip(), 1);
    }

    void closeBrowseTipClosesTheLastOne()
    {
        AutoCloseFloatTip::showBrowseTip(QPoint(400, 200));
        AutoCloseFloatTip::showBrowseTip(QPoint(400, 300));
        auto tips = visibleWindows<AutoCloseFloatTip>();
        QCOMPARE(tips.size(), 2);
        AutoCloseFloatTip::closeBrowseTip();
        tips = visibleWindows<AutoCloseFloatTip>();
        QCOMPARE(tips.size(), 1);
        // The two tips differ only in height, so y = 200 proves that the later one, at 300, was
        // closed. The earlier one is then left to run out by itself.
        QCOMPARE(tips.first()->y(), 200);
        QVERIFY(tips.first()->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(tips.first()->parentWidget(), m_mainWindow.get());
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows<AutoCloseFloatTip>().isEmpty(), 5000);
    }

    void slotOfDeletedTipIsSafe()
    {
        AutoCloseFloatTip::showHiResTip(QPoint(300, 200));
        AutoCloseFloatTip::showSelectTip(QPoint(300, 300));
        // Deletes the tips behind the back of the close functions. The calls that follow must cope
        // with slots whose tip is gone, and a new tip must be able to take such a slot and be
        // closed through it.
        qDeleteAll(m_mainWindow->findChildren<AutoCloseFloatTip *>());
        AutoCloseFloatTip::closeHiResTip();
        AutoCloseFloatTip::closeSelectTip();
        AutoCloseFloatTip::showSelectTip(QPoint(300, 300));
        QCOMPARE(visibleWindows<AutoCloseFloatTip>().size(), 1);
        AutoCloseFloatTip::closeSelectTip();
        QVERIFY(visibleWindows<AutoCloseFloatTip>().isEmpty());
    }

    void tipPlacement()
    {
        const QString text = QStringLiteral("Download Hi-Res audio or HD video here.");
        AutoCloseFloatTip::showHiResTip(QPoint(300, 200));
        auto *tip = visibleWindows<AutoCloseFloatTip>().value(0);
        QVERIFY(tip);
        // The tip starts 20 pixels left of the requested point and its triangle sits 20 pixels
        // inside it, so the triangle's left edge lands on x = 300.
        QCOMPARE(tip->pos(), QPoint(280, 200));
        QCOMPARE(tip->findChild<QLabel *>(QStringLiteral("triWidgetMid"))->pos(), QPoint(20, 30));
        const QLabel *label = tip->findChild<QLabel *>(QStringLiteral("msgText"));
        QCOMPARE(label->text(), text);
        QVERIFY(tip->width() >= textWidth(text, label->font()) + 28);
        QCOMPARE(tip->height(), 40);

        AutoCloseFloatTip::showTipAt(QPoint(50, 60), QStringLiteral("Copied"));
        AutoCloseFloatTip::showTipAt(QPoint(50, 60), QStringLiteral("Copied"));
        // Tips from showTipAt do not replace each other, even with the same point and text: two of
        // them and the Hi-Res tip make three.
        QCOMPARE(visibleWindows<AutoCloseFloatTip>().size(), 3);
    }

    void grabs()
    {
        QWidget page;
        page.setGeometry(0, 0, 800, 600);
        // Shown without a modal loop, and no events run before the grab, so the toast cannot time
        // out before its picture is taken.
        AutoCloseMessageBox::showMessage(tr("Download folder changed."), page.geometry(), &page, 0, 0, false, false);
        saveGrab(visibleWindows<AutoCloseMessageBox>().value(0), QStringLiteral("toast_success.png"));
        AutoCloseFailedBox::showMessage(tr("The file no longer exists."), page.geometry(), &page, false);
        saveGrab(visibleWindows<AutoCloseFailedBox>().value(0), QStringLiteral("toast_failure.png"));
        AutoCloseFloatTip::showBrowseTip(QPoint(500, 200));
        saveGrab(visibleWindows<AutoCloseFloatTip>().value(0), QStringLiteral("float_tip.png"));
    }

private:
    TestHome m_home;
    // Declared after m_home and so destroyed before it: the temporary home outlives the window.
    std::unique_ptr<BaseDialog> m_mainWindow;
};

QTEST_MAIN(TestToasts)
#include "tst_toasts.moc"
