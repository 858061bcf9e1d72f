// The exit reminder's choices and what they store, the problem report against the loopback backend (its exact
// body, its answers, a closed port, the e-mail rule) and About with its update request and links. Pictures of each
// window go to tests/grabs.

#include "linkcatcher.h"
#include "managerharness.h"
#include "modalanswer.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "data/config.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/closetipdialog.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/howtodownload10.h"
#include "dialogs/messagedialog.h"
#include "dialogs/reportanissue.h"
#include "dialogs/vimeopwddialog.h"
#include "remote/appurl.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"
#include "programstyle.h"
#include "patience.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

#include <memory>

namespace {

// QVERIFY returns only from the function it stands in, so a picture that can't be written marks
// the running test as failed, while the caller goes on with its own steps.
void saveGrab(QWidget *widget, const QString &name)
{
    // The macro has to expand to a string literal, since it is joined to the path at compile time.
    // mkpath() also succeeds when the folder already exists, so each call can repeat it.
    const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QDir().mkpath(folder);
    QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name));
}

// Maps the short names of the data tables to dialogs without a parent, owned by the caller. The
// last return takes "password" and every name without a branch of its own, so a new kind needs its
// branch above it, or its row would examine the password dialog.
std::unique_ptr<QDialog> makeDialog(const QString &kind)
{
    if (kind == QLatin1String("message"))
        return std::make_unique<MessageDialog>(QStringLiteral("Download failed. Try again?"), nullptr, 0);
    if (kind == QLatin1String("guide"))
        return std::make_unique<HowToDownload10>(nullptr);
    if (kind == QLatin1String("reminder"))
        return std::make_unique<CloseTipDialog>(nullptr);
    if (kind == QLatin1String("disk"))
        return std::make_unique<DiskFullDialog>(nullptr);
    if (kind == QLatin1String("report"))
        return std::make_unique<ReportAnIssue>(nullptr);
    if (kind == QLatin1String("about"))
        return std::make_unique<AboutDialog>(nullptr);
    return std::make_unique<VimeoPwdDialog>(nullptr);
}

} // namespace

// The tests share one harness, one link catcher and process-wide singletons such as Config, so
// each test sets the state it depends on, and cleanup() takes back what would leak into the next
// one.
class TestHelpDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The harness comes first because its server is given the
    // analytics route further down, and that route must exist before the reminder test counts what
    // arrives there.
    void initTestCase()
    {
        QVERIFY(m_harness.start(false));
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        useProgramTextSize();
        GAnalytics *analytics = GAnalytics::instance();
        analytics->setClientId(QStringLiteral("test-client"));
        analytics->setMeasurementId(QStringLiteral("G-TEST"));
        analytics->setSendInterval(20);
        analytics->setEnabled(true);
        m_harness.server().route("/mp/collect", TestHttpServer::Response::json("{}", 204));
        m_links = std::make_unique<LinkCatcher>(QStringList { "http", "https", "mailto" });
    }

    // QtTest calls this after every test function and every data row. The link test expects
    // exactly one caught link, and the report tests leave an origin in the environment, so both
    // are reset here.
    void cleanup()
    {
        m_links->links.clear();
        qunsetenv("TUNEBROOK_BACKEND_ORIGIN");
    }

    // Each row reads as a stored value, the user's actions, then the expected store, event and
    // answer. In "to the tray, OK" nothing is stored, the tray box is ticked and OK is pressed, so
    // "1" is stored, one event is sent and exit is not the choice.
    void reminderStoresOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("preset"); // "" absent, else the stored text
        QTest::addColumn<QString>("choice"); // the box ticked before the answer, "" none
        QTest::addColumn<bool>("neverAgain");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("trayAfter");
        QTest::addColumn<QString>("hideAfter");
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("exitChosen");
        QTest::newRow("absent, OK") << "" << "" << false << "okBtn" << "" << "" << false << true;
        QTest::newRow("tray, OK") << "1" << "" << false << "okBtn" << "1" << "" << false << false;
        QTest::newRow("to the tray, OK") << "" << "trayCheckBtn" << false << "okBtn" << "1" << "" << true << false;
        // With nothing stored the exit box is already ticked, so this clicks a ticked box: it has
        // to stay ticked, and nothing may be stored or sent.
        QTest::newRow("ticked twice stays") << "" << "exitCheckBtn" << false << "okBtn" << "" << "" << false << true;
        // The cross rejects the dialog, so the ticked "never again" box must leave no trace in the
        // settings; the next row shows the same tick stored as "1" by OK.
        QTest::newRow("never again, cross") << "" << "" << true << "closeBtn" << "" << "" << false << true;
        QTest::newRow("never again, exit, OK") << "" << "" << true << "okBtn" << "" << "1" << false << true;
    }

    // The answer is arranged before exec(), because exec() returns only once the dialog has
    // closed. What was stored is therefore read after it.
    void reminderStoresOnlyWhatChanged()
    {
        QFETCH(QString, preset);
        QFETCH(QString, choice);
        QFETCH(bool, neverAgain);
        QFETCH(QString, button);
        QFETCH(QString, trayAfter);
        QFETCH(QString, hideAfter);
        QFETCH(bool, event);
        QFETCH(bool, exitChosen);
        Config *config = Config::instance();
        config->setConfigKeyValue(QStringLiteral("settings_use_system_tray_when_close"), preset);
        // An earlier row may have stored "1" here, so the key is emptied before the dialog is
        // built.
        config->setConfigKeyValue(QStringLiteral("settings_hide_close_tip_dialog"), QString());
        // Hits are compared with this starting number, because events sent by earlier rows may
        // already be in the server's list.
        const int eventsBefore = analyticsHits("set_notification_minisize application");
        CloseTipDialog tip(nullptr);
        auto *tray = child<QCheckBox>(&tip, "trayCheckBtn");
        auto *exit = child<QCheckBox>(&tip, "exitCheckBtn");
        QCOMPARE(tray->isChecked(), preset == QLatin1String("1"));
        QCOMPARE(exit->isChecked(), preset != QLatin1String("1"));
        whenShown<CloseTipDialog>([&](CloseTipDialog *shown) {
            // Neither key may answer the reminder: it must still be visible after Escape and
            // Return, so that only its buttons close it.
            QTest::keyClick(shown, Qt::Key_Escape);
            QTest::keyClick(shown, Qt::Key_Return);
            QVERIFY(shown->isVisible());
            if (!choice.isEmpty())
                shown->findChild<QCheckBox *>(choice)->click();
            // Exactly one of the two boxes is ticked, whichever was clicked and even if none was.
            QVERIFY(tray->isChecked() != exit->isChecked());
            if (neverAgain)
                child<QCheckBox>(shown, "neverShowThisBtn")->click();
            // True only for the row "absent, OK", so the picture is taken once and shows the
            // untouched dialog.
            if (button == QLatin1String("okBtn") && preset.isEmpty() && choice.isEmpty() && !neverAgain)
                saveGrab(shown, QStringLiteral("notices_exit_reminder.png"));
            shown->findChild<QPushButton *>(button)->click();
        });
        const int result = tip.exec();
        QCOMPARE(result, button == QLatin1String("okBtn") ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(config->getConfigValue(QStringLiteral("settings_use_system_tray_when_close")), trayAfter);
        QCOMPARE(config->getConfigValue(QStringLiteral("settings_hide_close_tip_dialog")), hideAfter);
        QCOMPARE(tip.isExitChosen(), exitChosen);
        // The first check waits for the hit to arrive, as it is sent asynchronously. The second
        // asks for the exact number, so a doubled event fails, and so does one in a row that
        // expects none.
        if (event)
            QTRY_COMPARE(analyticsHits("set_notification_minisize application"), eventsBefore + 1);
        TRY_COMPARE_AND_HOLD(analyticsHits("set_notification_minisize application"), eventsBefore + (event ? 1 : 0), 100);
    }

    // Follows one successful report from the empty form to the request body, then checks that the
    // form is usable again.
    void reportSendsWhatTheUserTyped()
    {
        qputenv("TUNEBROOK_BACKEND_ORIGIN", m_harness.server().baseUrl().toUtf8());
        m_harness.server().route("/api/feedback/addFeedback",
                                 TestHttpServer::Response::json(R"({"code":{"error":"00000","msg":"ok"}})"));
        ReportAnIssue report(nullptr);
        report.setErrorInfo(403, QStringLiteral("https://www.example.com/watch?v=1"));
        report.setFormat(QStringLiteral("mp3"));
        report.setQuality(320);
        report.show();
        auto *submit = child<QPushButton>(&report, "submitBtn");
        auto *email = child<QLineEdit>(&report, "emailLineEdit");
        QVERIFY(email->text().isEmpty());
        QVERIFY(!submit->isEnabled());
        // These characters have a meaning of their own in a form body, so unescaped they would
        // split or change the field. They must arrive as a%26b%3Dc%2Bd%25, and the plus sign in
        // the address as %2B.
        child<QPlainTextEdit>(&report, "questionTextEdit")->setPlainText(QStringLiteral("a&b=c+d%"));
        QTest::keyClicks(email, QStringLiteral("first.last+tag@example.org"));
        QVERIFY(submit->isEnabled());
        saveGrab(&report, QStringLiteral("notices_report.png"));
        bool toasted = false;
        whenShown<AutoCloseMessageBox>([&toasted](AutoCloseMessageBox *toast) {
            toasted = true;
            toast->close();
        });
        submit->click();
        // The button stays disabled while the request is under way, which keeps a second click
        // from sending the report twice. Its coming back marks the end of the request, so the
        // toast and the spinner are checked only after that.
        QVERIFY(!submit->isEnabled());
        // Compared with a plain 1 and no starting number: QtTest runs the slots in the order of
        // their declaration, and no earlier one posts to this path.
        QTRY_COMPARE(m_harness.server().requests("/api/feedback/addFeedback").size(), 1);
        QTRY_VERIFY(submit->isEnabled());
        QVERIFY(toasted);
        QVERIFY(!child<StdLoading>(&report, "spinner")->isVisible());
        const TestHttpServer::Request request = m_harness.server().requests("/api/feedback/addFeedback").first();
        QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // The arg() overload with several strings fills all places in one pass, so a percent sign
        // followed by a digit inside a value is not replaced again.
        const QString product = QStringLiteral("%1 %2 %3_%4")
                                    .arg(AppInfo::instance()->appName(), AppUrl::instance()->argPlatformNameWin(),
                                         AppInfo::instance()->version(), AppInfo::instance()->engineVersion());
        // Written out by hand and not built with a JSON class, so that the order of the keys and
        // the blanks between them are part of what is checked.
        const QString system = QStringLiteral("{ \"ErrorCode\": 403, \"Os Version\": \"%1\", \"Product\": \"%2\", "
                                              "\"Url\": \"https://www.example.com/watch?v=1\" }")
                                   .arg(QSysInfo::prettyProductName(), product);
        QCOMPARE(request.body, "system_info=" + QUrl::toPercentEncoding(system)
                                   + "&description=a%26b%3Dc%2Bd%25&email=first.last%2Btag%40example.org"
                                     "&format=mp3&quality=320");
        QVERIFY(!child<QLabel>(&report, "label")->text().contains(QStringLiteral("Country: ")));
    }

    // An answer that arrives but is no success leaves the error line empty, whether it carries
    // another code or isn't JSON. The two other origins must end in the network message.
    void reportAnswers_data()
    {
        QTest::addColumn<QString>("origin"); // "" the test server
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused: silent") << "" << QByteArray(R"({"code":{"error":"10001","msg":"no"}})") << "";
        QTest::newRow("not JSON: silent") << "" << QByteArray("<html>") << "";
        QTest::newRow("closed port") << "http://127.0.0.1:1" << QByteArray() << "Network error. Please try again.";
        QTest::newRow("plain http elsewhere") << "http://api.example.org" << QByteArray()
                                              << "Network error. Please try again.";
    }

    // Whatever the outcome, the form must recover: the button is enabled again, the spinner is
    // gone and no success toast appears.
    void reportAnswers()
    {
        QFETCH(QString, origin);
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        qputenv("TUNEBROOK_BACKEND_ORIGIN",
                origin.isEmpty() ? m_harness.server().baseUrl().toUtf8() : origin.toUtf8());
        // Only the rows with an empty origin reach this route; for the others the reply is an
        // unused placeholder.
        m_harness.server().route("/api/feedback/addFeedback", TestHttpServer::Response::json(reply));
        ReportAnIssue report(nullptr);
        report.show();
        QTest::keyClicks(child<QLineEdit>(&report, "emailLineEdit"), QStringLiteral("user@example.org"));
        bool toasted = false;
        whenShown<AutoCloseMessageBox>([&toasted](AutoCloseMessageBox *toast) {
            toasted = true;
            toast->close();
        });
        auto *submit = child<QPushButton>(&report, "submitBtn");
        submit->click();
        // Allows ten seconds, twice the default of QTRY_VERIFY, since a failing connection may
        // take longer to report than an answer from the test server.
        QTRY_VERIFY_WITH_TIMEOUT(submit->isEnabled(), 10000);
        QCOMPARE(child<QLabel>(&report, "reportAnIssure_errorLabel")->text(), error);
        QVERIFY(!child<StdLoading>(&report, "spinner")->isVisible());
        TRY_VERIFY_AND_HOLD(!toasted, 100);
    }

    // The limit of 1000 characters holds in two places: the text field cuts 1200 characters to
    // 1000, and buildReportBody(), called here without the field, cuts its argument as well.
    void reportKeepsTheDescriptionShort()
    {
        ReportAnIssue report(nullptr);
        auto *description = child<QPlainTextEdit>(&report, "questionTextEdit");
        description->setPlainText(QString(1200, QLatin1Char('x')));
        QCOMPARE(description->toPlainText().size(), 1000);
        const QByteArray body = ReportAnIssue::buildReportBody(1, QString(), QString(1200, QLatin1Char('y')),
                                                               QStringLiteral("a@b.cd"), QString(), 0);
        // The two checks together pin the length: 1000 letters stand directly before the next
        // field, and no run of 1001 exists.
        QVERIFY(body.contains(QByteArray(1000, 'y') + "&email="));
        QVERIFY(!body.contains(QByteArray(1001, 'y')));
    }

    // The part after the @ needs at least three characters but no dot: "user@abc" passes and
    // "user@ab" does not. Blanks are refused and not trimmed, even at the ends.
    void emailRule_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "user@example.org" << true;
        QTest::newRow("marks before the @") << "first.last_x-y+tag@example.org" << true;
        QTest::newRow("CJK") << QStringLiteral("用户@example.cn") << true;
        QTest::newRow("no dot, three after @") << "user@abc" << true;
        QTest::newRow("empty domain") << "user@" << false;
        QTest::newRow("two after @") << "user@ab" << false;
        QTest::newRow("leading blank") << " user@example.org" << false;
        QTest::newRow("trailing blank") << "user@example.org " << false;
        QTest::newRow("blank in domain") << "user@exa mple.org" << false;
        QTest::newRow("no @") << "user.example.org" << false;
    }

    void emailRule()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(ReportAnIssue::isValidEmail(email), valid);
    }

    // The column "how" holds either the object name of the button to click or the word "escape",
    // which stands for the key.
    void aboutShowsTheBuildAndAsksForACheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("requested");
        QTest::newRow("Check for Updates") << "checkUpdateBtn" << true;
        QTest::newRow("close button") << "closeBtn" << false;
        QTest::newRow("Escape") << "escape" << false;
    }

    void aboutShowsTheBuildAndAsksForACheck()
    {
        QFETCH(QString, how);
        QFETCH(bool, requested);
        AboutDialog about(nullptr);
        const AppInfo *info = AppInfo::instance();
        QCOMPARE(child<QLabel>(&about, "label_2")->text(), info->appName());
        QCOMPARE(child<QLabel>(&about, "labelVersion")->text(), info->version());
        QCOMPARE(child<QLabel>(&about, "labelDate")->text(), info->upgradeDate());
        const QString line = child<StdLabel>(&about, "learnMoreLabel")->text();
        // The line names Android exactly when hideUser() is false, so the test follows the loaded
        // configuration instead of assuming one.
        QCOMPARE(line.contains(QStringLiteral("Android")), !info->hideUser());
        whenShown<AboutDialog>([&](AboutDialog *shown) {
            if (how == QLatin1String("checkUpdateBtn"))
                saveGrab(shown, QStringLiteral("notices_about.png"));
            // Escape closes this dialog, unlike the exit reminder, and counts as leaving without
            // asking for an update check.
            if (how == QLatin1String("escape"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->findChild<QPushButton *>(how)->click();
        });
        about.exec();
        QVERIFY(!about.isVisible());
        QCOMPARE(about.checkUpdateRequested(), requested);
    }

    void aboutLearnMoreOpensTheProductPage()
    {
        AboutDialog about(nullptr);
        about.show();
        // The signal is emitted directly, so the test doesn't depend on where the link lies within
        // the label's text.
        emit child<StdLabel>(&about, "learnMoreLabel")->sClicked();
        QCOMPARE(m_links->links.size(), 1);
        QCOMPARE(m_links->links.first().toString(),
                 AppUrl::instance()->pageServer() + AppUrl::instance()->productPage());
        QVERIFY(!about.isVisible());
    }

    // The crosses and spinners sit over the rows of their forms, outside the layouts: a row drawn over one would
    // take its clicks or hide it.
    void cornerWidgetsLieOnTop_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("exit reminder cross") << "reminder" << "closeBtn";
        QTest::newRow("disk space cross") << "disk" << "closeBtn";
        QTest::newRow("report cross") << "report" << "closeBtn";
        QTest::newRow("report spinner") << "report" << "spinner";
        QTest::newRow("about cross") << "about" << "closeBtn";
        QTest::newRow("password cross") << "password" << "closeBtn";
        QTest::newRow("password spinner") << "password" << "spinner";
    }

    // childAt() returns the visible child that is uppermost at a point, so getting the widget
    // itself back at its own centre proves that nothing covers it there.
    void cornerWidgetsLieOnTop()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const std::unique_ptr<QDialog> dialog = makeDialog(kind);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The reminder and the disk warning move their crosses once more after a moment.
        QTest::qWait(150);
        auto *widget = dialog->findChild<QWidget *>(name);
        // childAt() passes over hidden widgets, and a spinner is hidden while no request runs, so
        // it is shown first.
        widget->show();
        // Goes through global coordinates because the widget may sit at any depth below the
        // dialog, while childAt() expects the dialog's own.
        const QPoint centre = dialog->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
        QCOMPARE(dialog->childAt(centre), widget);
    }

    // Under the program's rule every button is filled blue and padded: a cross has to undo both, or it shows as a
    // blue block without its picture.
    void crossesKeepTheirPictureUnderTheProgramSheet_data()
    {
        // Covers every kind that makeDialog() knows, including "message" and "guide", which the
        // stacking test leaves out.
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "reminder", "disk", "report", "about", "password", "message", "guide" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void crossesKeepTheirPictureUnderTheProgramSheet()
    {
        QFETCH(QString, kind);
        QVERIFY(ProgramStyle::apply());
        const std::unique_ptr<QDialog> dialog = makeDialog(kind);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QImage cross = dialog->findChild<QWidget *>(QStringLiteral("closeBtn"))->grab().toImage();
        // Cleared as soon as the picture is taken, before the comparison that may end the test, so
        // that the sheet doesn't reach later tests.
        ProgramStyle::clear();
        int filled = 0;
        for (int y = 0; y < cross.height(); ++y) {
            // Only pixels of exactly the fill colour count, and a single one fails the test. The
            // loops use the image's own size, which also fits a scaled screen.
            for (int x = 0; x < cross.width(); ++x)
                filled += cross.pixelColor(x, y) == QColor(28, 141, 252) ? 1 : 0;
        }
        QCOMPARE(filled, 0);
    }

private:
    // Counts requests and not events, so a body that holds the name twice adds one. The quotes
    // around the name keep a longer name that merely contains it from matching.
    int analyticsHits(const QByteArray &eventName)
    {
        int hits = 0;
        for (const TestHttpServer::Request &request : m_harness.server().requests("/mp/collect"))
            hits += request.body.contains("\"" + eventName + "\"") ? 1 : 0;
        return hits;
    }

    ManagerHarness m_harness;
    // Empty until initTestCase() fills it; cleanup() uses it without a check.
    std::unique_ptr<LinkCatcher> m_links;
};

// Supplies main() with an application object for the widgets. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestHelpDialogs)
#include "tst_helpdialogs.moc"
