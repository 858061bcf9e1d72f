// The main window and the dialogs on the X screen the test runs on (CTest runs it on a laptop screen at 125 %,
// small screens at 100 % and a high-DPI one at 200 %): each lies wholly inside the work area, title bar and
// buttons included, also after the main window is maximised and restored.

#include "patience.h"
#include "shellfixture.h"

#include "account/loginwindow.h"
#include "browser/openframewebview.h"
#include "data/config.h"
#include "dialogs/howtodownloadforsites10.h"
#include "home/pasteurldialog.h"
#include "program/programentry.h"
#include "settings/settingdialog.h"
#include "shell/mainmidwidget.h"
#include "shell/mainwindow.h"
#include "update/checkupdatedlg.h"
#include "update/upgrade10dlg.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/stdmessagebox.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QScreen>
#include <QtTest>

namespace {

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QWidget *widget)
{
    const QRect r = widget->frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4×%5, work area %6×%7")
        .arg(QString::fromLatin1(widget->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(workArea().width())
        .arg(workArea().height());
}

// The window and every button it shows are on the screen's work area.
void verifyInsideWorkArea(QWidget *window)
{
    QVERIFY2(workArea().contains(window->frameGeometry()), qPrintable(describe(window)));
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->size().isEmpty())
            continue;
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(workArea().contains(shown),
                 qPrintable(QStringLiteral("%1 hides its button %2").arg(describe(window), button->objectName())));
    }
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        qInfo("screen %dx%d, device pixel ratio %.2f", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height(), QGuiApplication::primaryScreen()->devicePixelRatio());
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
    }

    void mainWindowFits()
    {
        verifyInsideWorkArea(m_window.get());
        // At least the size the pages are drawn for, where the screen has the room.
        const QSize drawnFor(1024, 660);
        if (workArea().width() >= drawnFor.width() + 2 * m_window->shadowMargin())
            QVERIFY(m_window->contentFrame()->width() >= drawnFor.width());
    }

    void maximisedAndRestoredFits()
    {
        m_window->maximizedOrNormalWindow();
        QTRY_VERIFY(m_window->isMaximized());
        verifyInsideWorkArea(m_window.get());
        m_window->maximizedOrNormalWindow();
        QTRY_VERIFY(!m_window->isMaximized());
        verifyInsideWorkArea(m_window.get());
    }

    void dialogsFit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("paste dialog") << 0;
        QTest::newRow("settings") << 1;
        QTest::newRow("log-in") << 2;
        QTest::newRow("update offer") << 3;
        QTest::newRow("message box") << 4;
    }

    void dialogsFit()
    {
        QFETCH(int, kind);
        std::unique_ptr<QDialog> dialog;
        switch (kind) {
        case 0:
            dialog = std::make_unique<PasteUrlDialog>(m_window.get());
            break;
        case 1:
            dialog = std::make_unique<SettingDialog>(m_window.get());
            break;
        case 2:
            dialog = std::make_unique<LoginWindow>(m_window.get());
            break;
        case 3:
            dialog = std::make_unique<Upgrade10Dlg>(m_window.get());
            break;
        default: {
            auto box = std::make_unique<StdMessageBox>(m_window.get());
            box->centerOnParent(false);
            dialog = std::move(box);
        }
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        verifyInsideWorkArea(dialog.get());
    }

    // Every framed window puts its × where the main window's title bar has its close button: as far from the
    // frame's right edge, and at the same height in a band as tall as that title bar.
    void closeSitsWhereTheMainWindowsDoes_data()
    {
        QTest::addColumn<int>("kind");
        const char *rows[] = { "clear data",    "update check failed", "up to date", "update offer",
                               "forced update", "update failed",       "installer",  "forced installer" };
        for (int kind = 0; kind < int(std::size(rows)); ++kind)
            QTest::newRow(rows[kind]) << kind;
    }

    void closeSitsWhereTheMainWindowsDoes()
    {
        QFETCH(int, kind);
        const QWidget *mainFrame = m_window->contentFrame();
        const QWidget *mainClose = mainFrame->findChild<QWidget *>(QStringLiteral("title_closebtn"));
        const QRect reference(mainClose->mapTo(mainFrame, QPoint(0, 0)), mainClose->size());
        std::unique_ptr<QWidget> window = framedWindow(kind);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget *close = nullptr;
        for (QWidget *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(window.get())
                && (button->objectName() == QLatin1String("closeBtn")
                    || button->objectName() == QLatin1String("tip_closebtn")))
                close = button;
        }
        QVERIFY(close);
        // The frame as the user sees it: the opaque part of the window around the ×'s centre.
        const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_ARGB32).scaled(window->size());
        const QRect shown(close->mapTo(window.get(), QPoint(0, 0)), close->size());
        // Without a compositor a window is cut to its card: what lies outside its mask is not on screen.
        const QRegion cut = window->mask();
        const auto seen = [&](int x, int y) {
            return qAlpha(picture.pixel(x, y)) >= 128 && (cut.isEmpty() || cut.contains(QPoint(x, y)));
        };
        int right = picture.width() - 1;
        while (right > shown.right() && !seen(right, shown.center().y()))
            --right;
        int top = 0;
        while (top < shown.top() && !seen(shown.center().x(), top))
            ++top;
        const QString place = QStringLiteral("× at %1,%2 %3×%4, frame right %5 top %6")
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(shown.width())
                                  .arg(shown.height())
                                  .arg(right)
                                  .arg(top);
        // One pixel either way: a scaled screen rounds the frame's soft edge.
        QVERIFY2(qAbs(right - shown.right() - (mainFrame->width() - 1 - reference.right())) <= 1, qPrintable(place));
        QVERIFY2(qAbs(shown.center().y() - top - reference.center().y()) <= 1, qPrintable(place));
    }

    // The check card is painted whole on a scaled screen too: its picture has a sibling named like its
    // high-resolution variant (another window's card), which a scaled screen must not pick instead.
    void checkCardIsPaintedWhole()
    {
        UpgradeChecking checking(true);
        checking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&checking));
        const QImage picture = checking.grab().toImage().convertToFormat(QImage::Format_ARGB32).scaled(checking.size());
        for (const QPoint &point : { QPoint(40, 200), QPoint(400, 220), QPoint(224, 40) }) {
            const QRgb pixel = picture.pixel(point);
            QVERIFY2(qAlpha(pixel) == 255 && qGray(pixel) > 240,
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(point.x()).arg(point.y()).arg(pixel, 8, 16)));
        }
    }

    // The first visit to Browse opens the sites guide over the window; the tip on the help button the guide folds
    // into never covers the guide's title, and shows once the guide is gone.
    void browseTipLeavesTheSitesGuideTitleFree()
    {
        Config::instance()->setShowSitesDownloadTip(true);
        Config::instance()->setFirstTimeShowHowToDownloadTooltip(0);
        auto *area = m_window->findChild<MainMidWidget *>();
        area->onSwitchToPage(MainMidWidget::BrowsePage, true);
        QVERIFY(area->findChild<HowToDownloadForSites10 *>());
        QPointer<HowToDownloadForSites10> guide = area->findChild<HowToDownloadForSites10 *>();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        const QWidget *title = guide->findChild<QWidget *>(QStringLiteral("label"));
        const QRect titleRect(title->mapToGlobal(QPoint(0, 0)), title->size());
        QTest::qWait(100);
        for (const QWidget *tip : shownTips())
            QVERIFY2(!tip->frameGeometry().intersects(titleRect), qPrintable(describe(tip)));
        guide->findChild<QAbstractButton *>(QStringLiteral("howtodownloadforsites_gotitBtn"))->click();
        QTRY_VERIFY(!guide);
        QTRY_COMPARE(shownTips().size(), 1);
        verifyInsideWorkArea(shownTips().constFirst());
    }

private:
    std::unique_ptr<QWidget> framedWindow(int kind)
    {
        QWidget *parent = m_window.get();
        switch (kind) {
        case 0: {
            auto window = std::make_unique<OpenFrameWebview>(nullptr, true);
            window->loadUrl(QString::fromLatin1(OpenFrameWebview::clearBrowserDataUrl), false);
            return window;
        }
        case 1: {
            auto window = std::make_unique<CheckUpdateDlg>(parent);
            window->setShowState(CheckUpdateDlg::SHOW_TIP);
            return window;
        }
        case 2:
            return std::make_unique<UpgradeLatestVersion>(parent);
        case 3:
            return std::make_unique<Upgrade10Dlg>(parent);
        case 4:
            return std::make_unique<UpgradeForce10Dlg>(parent);
        case 5:
            return std::make_unique<UpgradeFailed10Dlg>(parent);
        case 6:
            return std::make_unique<UpgradeProgress10Dlg>(parent);
        default:
            return std::make_unique<UpgradeProgressForce10Dlg>(parent);
        }
    }

    ShellFixture m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char **argv)
{
    configureHighDpiScaling();
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
