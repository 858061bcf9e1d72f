// The update windows offscreen over the real controller, engine and settings, against a loopback web site: the
// check windows and their three endings, the offers, the installer windows with background mode, retry and the
// verified install, and the forced windows that only a quit ends. Pictures go to tests/grabs.

#include "update/cardtextfit.h"
#include "update/checkupdatedlg.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradeentry.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradeinstaller.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"
#include "update/upgradeprogresspanel.h"
#include "updatefixture.h"

#include "linkcatcher.h"
#include "programstyle.h"

#include "app/appinfo.h"
#include "remote/appurl.h"
#include "widgets/stdlabel.h"
#include "widgets/stdmessagebox.h"
#include "patience.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// 262144 bytes. The published package and the altered body in rejectedPackageSaysWhy share this
// length, so only their content differs.
constexpr qint64 kPackageSize = 256 * 1024;

QString running()
{
    return AppInfo::instance()->version();
}

// Appends a component to the running version, so 1.2 becomes 1.2.1, which the check has to take as
// an update whatever the program's version is.
QString newer()
{
    return running() + QStringLiteral(".1");
}

// The first visible top-level window of the kind, or null. Hidden windows don't count, so a test
// that must notice those too walks the top-level widgets itself.
template<typename T>
T *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The test now running; pollers it left behind end with it.
QObject *g_testScope = nullptr;

// Runs the action on the first visible window of the kind, polling while a modal loop runs.
template<typename T>
void whenShown(std::function<void(T *)> action, int attempts = 200)
{
    // Each miss schedules the next look 50 ms later, about ten seconds in all with the default
    // count. Giving up is silent, so a test has to check something the action left behind. With
    // g_testScope as the context, deleting that object drops the pending look.
    QTimer::singleShot(50, g_testScope, [action, attempts] {
        if (T *window = shownWindow<T>())
            action(window);
        else if (attempts > 0)
            whenShown<T>(action, attempts - 1);
    });
}

// For labels that act as buttons, which have no click() and need real mouse events. A failed
// QVERIFY leaves only this helper; the calling test is marked failed but runs on.
void clickLabel(QWidget *window, const char *name)
{
    auto *label = window->findChild<StdLabel *>(QLatin1String(name));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
}

// Clicks through the button itself, so no mouse position is involved; a disabled button would
// ignore it.
void clickButton(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    button->click();
}

// A missing label reads as empty text, so a comparison with the expected words fails instead of
// crashing.
QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

// Saves a picture beside the test binary. The results of mkpath and save are not checked, so a
// picture that can't be written doesn't fail a test.
void grab(QWidget *window, const QString &name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
    folder.mkpath(QStringLiteral("."));
    window->grab().save(folder.filePath(QStringLiteral("update_%1.png").arg(name)));
}

} // namespace

// Each test drives real windows and the shared Upgrade controller. Modal windows block the test
// function, so input for them is queued with whenShown or a single-shot timer before the blocking
// call, and the outcome is checked after it. init and cleanup run around each data row, not just
// each test function.
class TestUpdateWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The edition's style sheet, as the program runs under it.
        QVERIFY(ProgramStyle::apply());
        // Set before a test builds an installer, so that an install shows up as a command line in
        // RecordingRunner::runs, which installOnClick reads.
        UpgradeInstaller::setRunnerFactory([](QObject *parent) { return new RecordingRunner(parent); });
        // Two tests depend on this value: the stalled row of manualCheckEndings waits for it to
        // fail, and cancelClosesAtOnce chooses its limits of 1000 and 2000 ms on either side of
        // it.
        Upgrade::instance()->setTimeoutMs(1500);
        m_links = std::make_unique<LinkCatcher>(QStringList { "https", "http", "file" });
        connect(Upgrade::instance(), &Upgrade::sQuitRequested, this, [this] { ++m_quits; });
    }

    // The controller, the server and the recorded runs outlive a single test, so the counts and
    // logs start from zero here and tests can compare absolute numbers.
    void init()
    {
        g_testScope = new QObject(this);
        m_fixture.server().clearLog();
        m_links->links.clear();
        RecordingRunner::runs.clear();
        m_quits = 0;
    }

    // Qt Test calls this after a failed test too. The scope goes first, because leftover pollers
    // may hold references to locals of the finished test. Tests may leave an installer window on
    // the heap; deleting current() removes it, and does nothing when it is null. After that no
    // update window may still be registered as open.
    void cleanup()
    {
        delete g_testScope;
        g_testScope = nullptr;
        delete UpgradeProgress10Dlg::current();
        QVERIFY(!isUpdateDialogOpen());
    }

    void progressDialogButtons()
    {
        CheckUpdateDlg dialog;
        QSignalSpy cancel(&dialog, &CheckUpdateDlg::cancelCheckUpdate);
        dialog.setShowState(CheckUpdateView::SHOW_PROGRESS);
        dialog.setProgress(35);
        // Out of range on purpose: the bar must stay at 35 below, so such a value is dropped, not
        // clamped to 100.
        dialog.setProgress(140);
        QVERIFY(dialog.isModal());
        dialog.show();
        QCOMPARE(dialog.findChild<QProgressBar *>("checkupdate_progress_bar")->value(), 35);
        grab(&dialog, QStringLiteral("check_progress"));
        clickButton(&dialog, "progress_btn");
        QCOMPARE(cancel.size(), 1);
        // Qt applies a change of modality only when a window is next shown, so the dialog is
        // hidden before it changes state.
        dialog.hide();
        dialog.setShowState(CheckUpdateView::SHOW_TIP);
        QVERIFY(!dialog.isModal());
        dialog.setShowTip(QStringLiteral("You're on the latest version 1.2"));
        // A language change sets the dialog's own texts again; the tip given by the caller has to
        // survive it.
        dialog.onLanguageChanged();
        QCOMPARE(labelText(&dialog, "tip_txt_lab"), QStringLiteral("You're on the latest version 1.2"));
        dialog.show();
        grab(&dialog, QStringLiteral("check_tip"));
        clickButton(&dialog, "tip_closebtn");
        // The spy counts from the start of the test: one signal from the progress button, a second
        // from closing the tip.
        QCOMPARE(cancel.size(), 2);
        QVERIFY(!dialog.isVisible());
    }

    // The manual check window turns each outcome into its next window and closes with it.
    void manualCheckEndings_data()
    {
        QTest::addColumn<QString>("serve");
        QTest::addColumn<QString>("ending");
        QTest::newRow("newer") << "newer" << "offer";
        QTest::newRow("equal") << "equal" << "latest";
        QTest::newRow("404") << "404" << "failed";
        QTest::newRow("stalled") << "stall" << "failed";
    }

    // Serves one kind of manifest response, opens the check window and records which window
    // follows. openUpgradeChecking returns only when the windows it ran are closed, so seen can be
    // compared right after it.
    void manualCheckEndings()
    {
        QFETCH(QString, serve);
        QFETCH(QString, ending);
        if (serve == QLatin1String("newer") || serve == QLatin1String("equal")) {
            m_fixture.serveManifest(QJsonObject { { "version", serve == QLatin1String("newer") ? newer() : running() } });
        } else {
            // Both failing rows use this response. With "404" it is sent as it is; with "stall"
            // the flag holds it back and the request timeout has to end the check.
            TestHttpServer::Response response = TestHttpServer::Response::text("gone", 404);
            response.stall = serve == QLatin1String("stall");
            m_fixture.server().route(UpdateFixture::manifestPath(), response);
        }
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        QString seen;
        bool flagWhileUp = false;
        // All three pollers are set before the blocking call, and only those whose window appears
        // will act. Two of them write to locals by reference, so they must not outlive this test;
        // cleanup ends them.
        whenShown<UpgradeChecking>([](UpgradeChecking *checking) { grab(checking, QStringLiteral("checking")); });
        whenShown<UpgradeLatestVersion>([&](UpgradeLatestVersion *latest) {
            seen = labelText(latest, "versionLabel");
            grab(latest, QStringLiteral("latest"));
            clickButton(latest, "okBtn");
        });
        whenShown<UpgradeFailed10Dlg>([&](UpgradeFailed10Dlg *failed) {
            seen = QStringLiteral("failed");
            flagWhileUp = isUpdateDialogOpen();
            grab(failed, QStringLiteral("failed"));
            clickLabel(failed, "okBtnLabel");
        });
        UpgradeEntry::openUpgradeChecking(nullptr);
        if (ending == QLatin1String("offer")) {
            // An available update is announced by the signal, which nothing here turns into a
            // window; an empty seen shows that neither other ending came up.
            QTRY_COMPARE(need.size(), 1);
            QVERIFY(seen.isEmpty());
        } else if (ending == QLatin1String("latest")) {
            QCOMPARE(seen, QStringLiteral("You're on the latest version %1").arg(running()));
        } else {
            QCOMPARE(seen, QStringLiteral("failed"));
            // The flag was read while the failure window was up; once that is closed it must be
            // down again.
            QVERIFY(flagWhileUp);
            QVERIFY(!isUpdateDialogOpen());
        }
        QVERIFY(!shownWindow<UpgradeChecking>());
        // The controller is shared, so a check still in flight would spill into the next row.
        QTRY_VERIFY(!Upgrade::instance()->isChecking());
    }

    void cancelClosesAtOnce()
    {
        TestHttpServer::Response stall;
        stall.stall = true;
        m_fixture.server().route(UpdateFixture::manifestPath(), stall);
        whenShown<UpgradeChecking>([](UpgradeChecking *checking) { clickButton(checking, "cancelBtn"); });
        QElapsedTimer clock;
        clock.start();
        UpgradeEntry::openUpgradeChecking(nullptr);
        // Well below the 1500 ms request timeout, so a window that closed only because the request
        // timed out would fail here.
        QVERIFY(clock.elapsed() < 1000);
        // Holding for 2000 ms outlasts the request timeout, so a check that lived on after the
        // cancel would have time to show its failure window.
        TRY_VERIFY_AND_HOLD(!shownWindow<UpgradeFailed10Dlg>(), 2000);
    }

    void failedDialogLink()
    {
        UpgradeFailed10Dlg dialog;
        // The flag goes up with construction, before the window is shown.
        QVERIFY(isUpdateDialogOpen());
        dialog.show();
        clickButton(&dialog, "clickHereDownloadBtn");
        clickButton(&dialog, "clickHereDownloadBtn");
        const QUrl page(AppUrl::instance()->pageServer() + AppUrl::instance()->downloadPageWin());
        // Two clicks in a row open the page twice: this link has no double-click guard, and the
        // window stays up for another try.
        QCOMPARE(m_links->links, (QList<QUrl> { page, page }));
        QVERIFY(dialog.isVisible());
    }

    // The manifest's notes keep paragraphs, lists, bold, italic and https links; headings become paragraphs;
    // images and other links go; a click opens only an https link, in the system browser.
    void releaseNotesKeepOnlyWhatANoteNeeds()
    {
        Upgrade10Dlg offer;
        offer.setReleaseNotes(QStringLiteral(
            "<h1>New</h1><p><b>Bold</b> <i>italic</i><img src=\"http://127.0.0.1:1/track.png\">"
            " <a href=\"http://plain.example/x\">plain</a> <a href=\"https://tunebrook.example/notes\">notes</a>"
            " <a href=\"javascript:alert(1)\">script</a></p><ul><li>one</li><li>two</li></ul>"));
        auto *view = offer.findChild<QTextBrowser *>("releaseNotesText");
        QStringList anchors;
        int listItems = 0;
        bool bold = false;
        bool italic = false;
        // Headings, lists, images and links live in the document's block and fragment formats, not
        // in its plain text, so the check walks both levels.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().headingLevel(), 0);
            // A list item is a block that belongs to a list, so the two <li> entries count as 2.
            listItems += block.textList() ? 1 : 0;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY(!format.isImageFormat());
                if (format.isAnchor())
                    anchors << format.anchorHref();
                bold = bold || format.fontWeight() > QFont::Normal;
                italic = italic || format.fontItalic();
            }
        }
        QCOMPARE(anchors, QStringList { "https://tunebrook.example/notes" });
        QCOMPARE(listItems, 2);
        QVERIFY(bold && italic);
        // A refused link loses its target but keeps its words, hence "plain" and "script"; the
        // image leaves nothing behind.
        QCOMPARE(view->toPlainText(), QStringLiteral("New\nBold italic plain notes script\none\ntwo"));
        // With both off the view follows no link by itself, and a click only reaches the window's
        // handler through anchorClicked.
        QVERIFY(!view->openLinks() && !view->openExternalLinks());
        // Emitted by hand because the filtered text no longer holds an http link to click. The
        // handler has to refuse it on its own, so just the https address arrives in the caught
        // links.
        emit view->anchorClicked(QUrl(QStringLiteral("http://plain.example/x")));
        emit view->anchorClicked(QUrl(QStringLiteral("https://tunebrook.example/notes")));
        QCOMPARE(m_links->links, QList<QUrl> { QUrl(QStringLiteral("https://tunebrook.example/notes")) });
    }

    void upToDateEndings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "okBtn";
        QTest::newRow("close") << "closeBtn";
        QTest::newRow("Escape") << "";
    }

    void upToDateEndings()
    {
        QFETCH(QString, how);
        UpgradeLatestVersion dialog;
        QCOMPARE(labelText(&dialog, "versionLabel"), QStringLiteral("You're on the latest version %1").arg(running()));
        // exec() blocks below, so the input has to be queued beforehand.
        QTimer::singleShot(100, [&] {
            if (how.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                clickButton(&dialog, qPrintable(how));
        });
        // Keeps a dialog that ignored the input from hanging the run. It ends such a dialog after
        // 3000 ms, and the 2000 ms limit below then fails the test. The dialog is the timer's
        // context, so the timer dies with it.
        QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(0); });
        QElapsedTimer clock;
        clock.start();
        dialog.exec();
        QVERIFY(clock.elapsed() < 2000);
    }

    void optionalOffer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("installer");
        QTest::newRow("Not Now") << "cancelBtnLabel" << false;
        QTest::newRow("Escape") << "" << false;
        QTest::newRow("Update") << "updateBtnLabel" << true;
    }

    void optionalOffer()
    {
        QFETCH(QString, how);
        QFETCH(bool, installer);
        // Without an answer from the server, the installer that "Update" opens stays in its
        // download while the test looks at it.
        stallPackage();
        Upgrade10Dlg offer;
        offer.setVersion(QStringLiteral("12.0.1"));
        offer.setReleaseNotes(QStringLiteral("<b>Release Notes:</b><br>1. Faster downloads"));
        QVERIFY(offer.findChild<QTextBrowser *>("versionText")->toPlainText().contains("12.0.1"));
        QCOMPARE(offer.findChild<QTextBrowser *>("releaseNotesText")->toPlainText(),
                 QStringLiteral("Release Notes:\n1. Faster downloads"));
        QTimer::singleShot(100, [&] {
            grab(&offer, QStringLiteral("offer"));
            if (how.isEmpty())
                QTest::keyClick(&offer, Qt::Key_Escape);
            else
                clickLabel(&offer, qPrintable(how));
        });
        offer.exec();
        // Counts hidden windows too, so in the rows that decline the offer an installer created
        // but never shown would also be noticed.
        int windows = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            windows += qobject_cast<UpgradeProgress10Dlg *>(widget) ? 1 : 0;
        QCOMPARE(windows, installer ? 1 : 0);
        if (installer) {
            UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::current();
            QVERIFY(window->isVisible());
            QVERIFY(!window->isMinimized());
            QVERIFY(isUpdateDialogOpen());
        }
    }

    // "Run in Background" takes the window off the screen; the check entry brings it back and starts no check.
    void backgroundAndBack()
    {
        stallPackage();
        // On the heap because it has to outlive the click that hides it; cleanup deletes it
        // through current().
        auto *window = new UpgradeProgress10Dlg;
        window->bringForward(true);
        // The text must also stay for 2100 ms, which lets the double-click guard from an earlier
        // test run out before the click below.
        TRY_COMPARE_AND_HOLD(labelText(window, "retryBtnLabel"), QStringLiteral("Run in Background"), 2100);
        grab(window, QStringLiteral("installer_downloading"));
        clickLabel(window, "retryBtnLabel");
        QVERIFY(!window->isVisible());
        UpgradeEntry::openUpgradeChecking(nullptr);
        QVERIFY(window->isVisible());
        // init cleared the server's log, so zero means that bringing the window back asked for no
        // manifest.
        QCOMPARE(m_fixture.server().hitCount(UpdateFixture::manifestPath()), 0);
    }

    // A failed download offers a retry, which starts a new task; the guard against double clicks spans windows.
    void failedRetryAndGuard()
    {
        m_fixture.server().route(UpdateFixture::packagePath(), TestHttpServer::Response::text("gone", 404));
        auto *window = new UpgradeProgress10Dlg;
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(window->panel()->isFailed(), 5000);
        QCOMPARE(labelText(window, "retryBtnLabel"), QStringLiteral("Retry"));
        QVERIFY(window->findChild<QLabel *>("failedLabel")->isVisible());
        grab(window, QStringLiteral("installer_failed"));
        // The guard is shared by all installer windows, so a click in an earlier test could still
        // block this one; 2100 ms outlasts it.
        QTest::qWait(2100);
        const int first = window->panel()->installer()->callbackId();
        clickLabel(window, "retryBtnLabel");
        // A different callback id is how a new task shows; a click swallowed by the guard would
        // leave the id as it was.
        QVERIFY(window->panel()->installer()->callbackId() != first);
        QTRY_VERIFY_WITH_TIMEOUT(window->panel()->isFailed(), 5000);
        // The first window goes before the second is made, so what blocks the next click can't be
        // state kept in the window.
        delete window;
        auto *next = new UpgradeProgress10Dlg;
        next->show();
        QTRY_VERIFY_WITH_TIMEOUT(next->panel()->isFailed(), 5000);
        const int second = next->panel()->installer()->callbackId();
        // No wait here on purpose: the click must fall within the guard time of the previous one.
        // That works because a 404 makes both downloads fail quickly; a slower failure would let
        // the guard expire and change the id.
        clickLabel(next, "retryBtnLabel");
        QCOMPARE(next->panel()->installer()->callbackId(), second);
    }

    // A package that is not the published one fails on the one card, which says why; a retry shows the download
    // again.
    void rejectedPackageSaysWhy()
    {
        // The check comes first, so the controller already holds the published hash when the
        // package is swapped below.
        checkFor(m_fixture.servePackage(kPackageSize, newer()));
        TestHttpServer::Response changed;
        changed.body = TestHttpServer::patternBytes(0, kPackageSize);
        // Flips the lowest bit of one byte, so 0x41 would become 0x40. The length still matches
        // the published one, which leaves the difference to the hash.
        changed.body[1234] = static_cast<char>(changed.body.at(1234) ^ 1);
        m_fixture.server().route(UpdateFixture::packagePath(), changed);
        auto *window = new UpgradeProgress10Dlg;
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(window->panel()->isFailed(), 10000);
        QCOMPARE(labelText(window, "retryBtnLabel"), QStringLiteral("Retry"));
        const auto *reason = window->findChild<QTextBrowser *>("textBrowser");
        QVERIFY2(reason->toPlainText().contains(QStringLiteral("did not match the published one")),
                 qPrintable(reason->toPlainText()));
        grab(window, QStringLiteral("installer_rejected"));
        // Counts the visible windows of any kind: a single one means that the card itself reports
        // the failure and no separate dialog opened.
        int windows = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            windows += widget->isVisible() && widget->isWindow() ? 1 : 0;
        QCOMPARE(windows, 1);
        QTest::qWait(2100);
        clickLabel(window, "retryBtnLabel");
        // Checked right after the click, before the retried download can fail again with the same
        // words.
        QVERIFY(!reason->toPlainText().contains(QStringLiteral("did not match the published one")));
        delete window;
    }

    // The verified package waits for "Install"; the click hands exactly it to the package manager.
    void installOnClick()
    {
        checkFor(m_fixture.servePackage(kPackageSize, newer()));
        auto *window = new UpgradeProgress10Dlg;
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "retryBtnLabel"), QStringLiteral("Install"), 10000);
        QCOMPARE(labelText(window, "progressLabel"), QStringLiteral("100%"));
        grab(window, QStringLiteral("installer_ready"));
        // A finished download alone must not start anything; the first run may appear only after
        // the click.
        QVERIFY(RecordingRunner::runs.isEmpty());
        QTest::qWait(2100);
        clickLabel(window, "retryBtnLabel");
        QTRY_COMPARE_WITH_TIMEOUT(RecordingRunner::runs.size(), 1, 5000);
        // The program and its fixed arguments are compared by position and the package path as the
        // last one; arguments in between are not checked.
        QCOMPARE(RecordingRunner::runs.first().mid(0, 5),
                 (QStringList { "/usr/bin/pkexec", "apt-get", "install", "--yes", "--no-remove" }));
        QCOMPARE(RecordingRunner::runs.first().last(), window->panel()->installer()->packagePath());
        QTRY_COMPARE(labelText(window, "label"), QStringLiteral("Update Installed"));
        grab(window, QStringLiteral("installer_installed"));
    }

    // While an offer is up, the offer of another check's answer adds nothing.
    void oneOfferAtATime()
    {
        checkFor(m_fixture.servePackage(kPackageSize, newer()));
        // -1 means that the action never ran, so the final 1 proves both that the offer appeared
        // and that it was the only one.
        int offers = -1;
        whenShown<Upgrade10Dlg>([&](Upgrade10Dlg *offer) {
            // Called from inside the first offer's modal loop, where a second answer would arrive.
            // It has to return at once; a second modal offer would hold up the count below.
            UpgradeEntry::showUpgradeOffer(nullptr);
            offers = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                offers += qobject_cast<Upgrade10Dlg *>(widget) ? 1 : 0;
            // Closes the first offer, which lets the blocking call at the end of the test return.
            clickLabel(offer, "cancelBtnLabel");
        });
        UpgradeEntry::showUpgradeOffer(nullptr);
        QCOMPARE(offers, 1);
    }

    // Escape and close() are the two ordinary ways out of a dialog, and the forced offer must
    // ignore both. It goes away here only because it is a local.
    void forcedOfferStays()
    {
        UpgradeForce10Dlg offer;
        offer.setReleaseNotes(QStringLiteral("<b>Release Notes:</b><br>1. Required fixes"));
        offer.show();
        grab(&offer, QStringLiteral("forced_offer"));
        QTest::keyClick(&offer, Qt::Key_Escape);
        offer.close();
        QVERIFY(offer.isVisible());
    }

    // The quit question: "Yes" asks the program to quit; "No" and closing the question stay.
    void forcedQuitQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("quits");
        QTest::newRow("Yes") << "deleteMsgBox_deleteBtn" << 1;
        QTest::newRow("No") << "cancelBtn" << 0;
        QTest::newRow("close the question") << "closeBtn" << 0;
    }

    void forcedQuitQuestion()
    {
        QFETCH(QString, button);
        QFETCH(int, quits);
        UpgradeForce10Dlg offer;
        offer.show();
        QString question;
        // The question runs its own modal loop inside the click on closeBtn, so the answer is
        // queued before that click.
        whenShown<StdMessageBox>([&](StdMessageBox *box) {
            question = labelText(box, "msgText");
            clickButton(box, qPrintable(button));
        });
        clickButton(&offer, "closeBtn");
        QCOMPARE(m_quits, quits);
        QVERIFY(question.contains(AppInfo::instance()->appName()));
        // Holds for "Yes" as well: the offer only emits the quit request, which this test counts
        // without quitting, and doesn't close itself.
        QVERIFY(offer.isVisible());
    }

    // The forced download: keys and close requests leave it; a retry continues the same task.
    void forcedDownloadResumes()
    {
        m_fixture.server().route(UpdateFixture::packagePath(), TestHttpServer::Response::text("gone", 404));
        UpgradeProgressForce10Dlg dialog;
        dialog.show();
        // The forced window has no cancel label at all, while its retry label exists from the
        // start and stays hidden until a download fails.
        QVERIFY(!dialog.findChild<StdLabel *>("cancelBtnLabel"));
        QVERIFY(!dialog.findChild<StdLabel *>("retryBtnLabel")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.panel()->isFailed(), 5000);
        QVERIFY(dialog.findChild<StdLabel *>("retryBtnLabel")->isVisible());
        grab(&dialog, QStringLiteral("forced_failed"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        QVERIFY(dialog.isVisible());
        const int id = dialog.panel()->installer()->callbackId();
        // Replaces the 404 route before the retry. Otherwise the new attempt could fail at once,
        // and the checks below would depend on timing.
        stallPackage();
        clickLabel(&dialog, "retryBtnLabel");
        // The same id means that the task goes on, unlike the ordinary installer, whose retry gets
        // a new one in failedRetryAndGuard.
        QCOMPARE(dialog.panel()->installer()->callbackId(), id);
        QVERIFY(!dialog.panel()->isFailed());
        QVERIFY(!dialog.findChild<StdLabel *>("retryBtnLabel")->isVisible());
    }

    // A card's heading and pill buttons fit each new text on one line in a smaller font, down to a floor, and get
    // their look's size back for a short text; the pill keeps its own rules (its fill) throughout.
    void cardTextsFitTheirTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("overflow"); // the text's width in the look's font, in label widths
        QTest::addColumn<QString>("size");    // look, smaller or floor
        // At 0.5 label widths the text fits as it is. At 1.1 it has to shrink by about a tenth,
        // say from 20 to 18 pixels. At 4.0 it would need a quarter of the size, so the shrinking
        // stops at the floor.
        for (const char *name : { "label", "retryBtnLabel" }) {
            QTest::addRow("%s short", name) << name << 0.5 << "look";
            QTest::addRow("%s long", name) << name << 1.1 << "smaller";
            QTest::addRow("%s far too long", name) << name << 4.0 << "floor";
        }
    }
    // Measures the look's font size with a short text, builds a text of the wanted width in that
    // font, then checks the size after switching between long and short.
    void cardTextsFitTheirTexts()
    {
        QFETCH(QString, name);
        QFETCH(double, overflow);
        QFETCH(QString, size);
        UpgradeProgress10Dlg dialog;
        auto *label = dialog.findChild<QLabel *>(name);
        QVERIFY(label);
        // Taken before the window is shown, since fitting may add rules to the style sheet; later
        // the sheet must still begin with these.
        const QString ownRules = label->styleSheet();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The retry label may be hidden at this stage, and a hidden label is not painted.
        label->show();
        label->setText(QStringLiteral("OK"));
        // The font is read only after a repaint and a turn of the event loop, so that a fit made
        // in either has taken effect.
        label->repaint();
        QCoreApplication::processEvents();
        const int look = label->font().pixelSize();
        QVERIFY(look > CardTextFit::kSmallestPixelSize);
        QString text = QStringLiteral("Wo");
        // Measured while the label still has the look's font. With a contents width of 200 pixels
        // and 1.1, letters are added until the text is at least 220 pixels wide.
        while (label->fontMetrics().horizontalAdvance(text) < overflow * label->contentsRect().width())
            text += QLatin1Char('o');
        // Long, short, long: the second long text is fitted from the restored size, so a fit that
        // worked only once, or that lost the label's own rules on the way, would show.
        for (const QString &shown : { text, QStringLiteral("OK"), text }) {
            label->setText(shown);
            label->repaint();
            QCoreApplication::processEvents();
            QVERIFY(label->styleSheet().startsWith(ownRules));
            QVERIFY(label->height() >= label->fontMetrics().height());
        }
        const int fitted = label->font().pixelSize();
        if (size == QLatin1String("look"))
            QCOMPARE(fitted, look);
        else if (size == QLatin1String("floor"))
            QCOMPARE(fitted, CardTextFit::kSmallestPixelSize);
        else
            QVERIFY(fitted < look && fitted > CardTextFit::kSmallestPixelSize);
        // At the floor the text may still be wider than the label, so only the other rows have to
        // fit.
        if (size != QLatin1String("floor"))
            QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width());
        // The size must come back after the last long text too, or each long text would leave the
        // label smaller for good.
        label->setText(QStringLiteral("OK"));
        label->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(label->font().pixelSize(), look);
    }

private:
    // Makes the server hold back the package, which keeps an installer in its downloading state. A
    // later route for the same path takes over, as this one does from the 404 in
    // forcedDownloadResumes.
    void stallPackage()
    {
        TestHttpServer::Response stall;
        stall.stall = true;
        m_fixture.server().route(UpdateFixture::packagePath(), stall);
    }

    // Runs a check against a manifest the caller has already served and waits until the controller
    // holds its hash. Call it before building an installer window that has to verify its package.
    void checkFor(const QJsonObject &manifest)
    {
        // Connected before the check starts, so the signal can't be missed.
        QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        QVERIFY(need.wait(5000));
        QCOMPARE(Upgrade::instance()->packageSha256(), manifest.value("sha256").toString());
    }

    // Declared first and so destroyed last, after the link catcher.
    UpdateFixture m_fixture;
    std::unique_ptr<LinkCatcher> m_links;
    // Quit requests since init, counted by the connection made in initTestCase.
    int m_quits = 0;
};

// Supplies main() with a QApplication, which widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUpdateWindows)
#include "tst_updatewindows.moc"
