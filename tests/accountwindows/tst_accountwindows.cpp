// The log-in, change-password and change-e-mail windows against a loopback backend, with the real settings,
// database, account service and engine wrapper: what each request carries, what each answer does, when a request
// goes out again, whose answers a window hears, the remembered accounts, and a debug output without secrets.

#include "accountfixture.h"

#include "account/accountdialog.h"
#include "account/accountrequest.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginitemdelegate.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/loadingwd.h"
#include "widgets/stdlineedit.h"
#include "patience.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace AccountData;
using namespace FormDriver;
using Response = TestHttpServer::Response;

namespace {

// Works the log-in, change-password and change-e-mail windows through their fields, buttons and
// signals, and checks labels, stored settings and the requests that reached the loopback server.
// Most tests set a route first, submit, wait until loading() is false or the window hides, then
// read the server's log. User, Config, Database and AppUrl are single instances shared by all
// tests, so init() clears the account, the backend and the log before each test and data row.
// Debug output is captured along the way, and cleanupTestCase searches it for the secrets that
// were used.
const QString kPassword = QStringLiteral("S3cret-pw");
const QString kToken = QStringLiteral("tok-Login-4821");

// Gives the key under which the log-in request is routed and counted; it is worked out at each
// call from the address AppUrl then holds.
QByteArray loginPath()
{
    return AccountFixture::path(AppUrl::instance()->login());
}

// Turns the window name of a data row into a new window. Any name other than the first three gives
// the change-e-mail window, which the "changeemail" row relies on. The window has no parent, so
// the caller must delete it.
QWidget *accountWindow(const QString &name)
{
    if (name == QLatin1String("login"))
        return new LoginWindow(nullptr);
    if (name == QLatin1String("signup"))
        return new SignupWindow(nullptr);
    if (name == QLatin1String("forget"))
        return new ForgetpwdWindow(nullptr);
    return new ChangeEmailWindow(nullptr);
}

} // namespace

class TestAccountWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }

    // Some tests switch to a closed port, a refused address or a closing server, and many compare
    // exact hit counts, so neither the backend nor the log may carry over into the next test or
    // row.
    void init()
    {
        AccountFixture::forgetAccount();
        m_fixture.useLoopbackBackend();
        m_fixture.server().clearLog();
    }

    void cleanupTestCase()
    {
        // No password, token or client key ever reached the debug output.
        for (const QString &secret : { kPassword, kToken, User::encryptionKey(), QStringLiteral("N3w-secret"),
                                       QStringLiteral(" a  b\"c\\") })
            QVERIFY2(m_fixture.capture().messageContaining(secret).isEmpty(), qPrintable(secret));
    }

    void loginSendsTheFormAndLogsIn()
    {
        m_fixture.routeKnownUser(kToken);
        LoginWindow window(nullptr);
        window.show();
        // The account was forgotten in init(), so the box starts unchecked and the single click
        // below switches remembering on.
        QVERIFY(!child<QPushButton>(&window, "rememberCheck")->isChecked());
        child<QPushButton>(&window, "rememberCheck")->click();
        // The blanks around the address must be gone both in the request and in the remembered
        // account, which are each compared with kEmail.
        window.setEmail(QStringLiteral("  ") + kEmail + QStringLiteral(" "));
        type(&window, "loginPwdEdit", kPassword);
        click(&window, "loginBtn");
        QVERIFY(loading(&window));

        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
        // Not waited for: by the time the window hides, the user must already be logged in.
        QVERIFY(User::instance()->isLoggedIn());
        QCOMPARE(User::instance()->email(), kEmail);
        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(loginPath()).value(0).body);
        QCOMPARE(body.value("email").toString(), kEmail);
        QCOMPARE(body.value("password").toString(), kPassword);
        QCOMPARE(body.value("encryption_key").toString(), User::encryptionKey());
        // The three values must be sent as JSON numbers; isDouble() is false for a quoted number
        // and for a missing field.
        for (const char *number : { "site", "product", "platform" })
            QVERIFY2(body.value(QLatin1String(number)).isDouble(), number);
        QCOMPARE(body.value("site").toInt(), AppUrl::instance()->argSite());

        // The password is remembered, but never as the typed text in the settings table.
        Config *config = Config::instance();
        QVERIFY(config->rememberLogin());
        QCOMPARE(config->rememberLoginAccount(), kEmail);
        QCOMPARE(config->rememberLoginPwd(), kPassword);
        // This reads the row as it is stored, while rememberLoginPwd() above gave the typed
        // password back. The row must therefore hold something, but not that text.
        const QString row = config->getConfigValue(QStringLiteral("member_remember_login_pwd"));
        QVERIFY(!row.isEmpty());
        QVERIFY(!row.contains(kPassword));
    }

    void loginRefusalShowsTheBackendTextAsItIs_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << QStringLiteral("Incorrect email or password.");
        QTest::newRow("markup") << QStringLiteral("<b>x</b>");
        // A refusal without a text leaves the label empty; the network message is not put in its
        // place.
        QTest::newRow("none") << QString();
    }

    void loginRefusalShowsTheBackendTextAsItIs()
    {
        QFETCH(QString, message);
        m_fixture.server().route(loginPath(), Response::json(AccountFixture::reply(QStringLiteral("10002"), message)));
        LoginWindow window(nullptr);
        window.setEmail(kEmail);
        type(&window, "loginPwdEdit", kPassword);
        click(&window, "loginBtn");
        QTRY_VERIFY(!loading(&window));
        QCOMPARE(labelText(&window, "loginPwdLabel"), message);
        QCOMPARE(child<QLabel>(&window, "loginPwdLabel")->textFormat(), Qt::PlainText);
        // A refusal is an answer, so the request must have gone out just once.
        QCOMPARE(m_fixture.server().hitCount(loginPath()), 1);
        QVERIFY(!User::instance()->isLoggedIn());
    }

    // No answer at all is sent again, six times; an answer that says nothing useful is not.
    void loginResendsOnlyWithoutAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hits");
        // Seven hits are the first try plus six resends.
        QTest::newRow("stalled server") << QStringLiteral("stall") << 7;
        QTest::newRow("HTTP 500") << QStringLiteral("500") << 1;
        QTest::newRow("not JSON") << QStringLiteral("garbage") << 1;
        QTest::newRow("success without token") << QStringLiteral("notoken") << 1;
    }

    void loginResendsOnlyWithoutAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(int, hits);
        // A success code without a token. The "notoken" row sends it as it is, the "stall" row
        // holds it back, and the other two rows replace it.
        Response response = Response::json(AccountFixture::reply(QStringLiteral("00000")));
        if (kind == QLatin1String("stall"))
            response.stall = true;
        else if (kind == QLatin1String("500"))
            response = Response::text("oops", 500);
        else if (kind == QLatin1String("garbage"))
            response = Response::text("<html>");
        m_fixture.server().route(loginPath(), response);
        // Short, so that seven silent tries take seconds; long enough that each reaches the server on a busy machine.
        AccountRequest::setTransferTimeout(1000);
        LoginWindow window(nullptr);
        window.setEmail(kEmail);
        type(&window, "loginPwdEdit", kPassword);
        // In the stalled row the server has counted 7 requests after the first round and 14 after
        // the second; in the other rows 1 and then 2.
        for (int round = 1; round <= 2; ++round) {
            click(&window, "loginBtn");
            // The submit returned at once: the request is still out.
            QVERIFY(loading(&window));
            // Seven tries of 1000 ms each already take about 7 seconds, so the limit has to be far
            // above the usual few seconds.
            QTRY_VERIFY_WITH_TIMEOUT(!loading(&window), 60000);
            QCOMPARE(labelText(&window, "loginPwdLabel"), AccountDialog::networkErrorText());
            // Each submit gets the whole allowance again; the server's thread may count the last try a moment later.
            TRY_COMPARE_AND_HOLD(m_fixture.server().hitCount(loginPath()), hits * round, 100);
        }
        // The time-out is set on the class, not on a window, so the value chosen for this test
        // would otherwise stay in force for the tests after it.
        AccountRequest::setTransferTimeout(1500);
    }

    void closedPortEndsOnTheNetworkText()
    {
        // Nothing is expected to listen on port 1, so the connection is refused instead of left
        // hanging; the window must still come to an end with the network text.
        m_fixture.useBackend(QStringLiteral("http://127.0.0.1:1"));
        LoginWindow window(nullptr);
        window.setEmail(kEmail);
        type(&window, "loginPwdEdit", kPassword);
        click(&window, "loginBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!loading(&window), 10000);
        QCOMPARE(labelText(&window, "loginPwdLabel"), AccountDialog::networkErrorText());
    }

    void credentialsGoOnlyToSafeAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("safe");
        QTest::newRow("https") << QStringLiteral("https://api.example/login") << true;
        // Plain http is accepted for the loopback address, which is what lets the test server
        // receive passwords at all.
        QTest::newRow("loopback http") << QStringLiteral("http://127.0.0.1:8080/login") << true;
        QTest::newRow("plain http") << QStringLiteral("http://api.example/login") << false;
        // The host here is "127.0.0.1.example", which only begins like the loopback address, so
        // comparing the start of the name is not enough.
        QTest::newRow("http named localhost elsewhere") << QStringLiteral("http://127.0.0.1.example/login") << false;
        // The loopback address does not help when the scheme is neither http nor https.
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/login") << false;
        // The right scheme with an empty host must be refused as well.
        QTest::newRow("no host") << QStringLiteral("https:///login") << false;
    }

    void credentialsGoOnlyToSafeAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, safe);
        QCOMPARE(AccountRequest::isSafeAddress(QUrl(url)), safe);
    }

    void plainHttpBackendIsRefusedBeforeSending()
    {
        // Names under .invalid never resolve, so no real host can be reached even if a request did
        // go out.
        m_fixture.useBackend(QStringLiteral("http://backend.invalid"));
        ChangePasswordWindow window(nullptr);
        // One password in all three fields passes the length and repeat checks, so the submit gets
        // as far as the address check.
        for (const char *field : { "changePwdEdit", "changeNewPwdEdit", "changeNewPwd2Edit" })
            type(&window, field, kPassword);
        click(&window, "submitBtn");
        // Checked directly after the click, with no wait: the refusal must come before any request
        // is started.
        QVERIFY(!loading(&window));
        QCOMPARE(labelText(&window, "changeNewPwd2Label"), AccountDialog::networkErrorText());
    }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("problem");
        // The rows sit on both sides of each limit: 5 and 19 characters are refused, 6 and 18
        // accepted, and an empty field has its own message.
        QTest::newRow("empty") << QString() << QStringLiteral("Please enter your password.");
        QTest::newRow("5") << QStringLiteral("abcde") << QStringLiteral("Password must be 6-18 characters.");
        QTest::newRow("6") << QStringLiteral("abcdef") << QString();
        QTest::newRow("18") << QString(18, QLatin1Char('x')) << QString();
        QTest::newRow("19") << QString(19, QLatin1Char('x')) << QStringLiteral("Password must be 6-18 characters.");
        // Four letters and two blanks make 6 characters. If the password were trimmed, 4 would be
        // left and the row would fail.
        QTest::newRow("blanks count") << QStringLiteral(" abcd ") << QString();
    }

    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(QString, problem);
        Response stalled;
        // With no answer coming, an accepted password keeps the window loading, so the loading
        // state can be compared without a race against the reply.
        stalled.stall = true;
        m_fixture.server().route(loginPath(), stalled);
        LoginWindow window(nullptr);
        window.setEmail(kEmail);
        type(&window, "loginPwdEdit", password);
        click(&window, "loginBtn");
        QCOMPARE(labelText(&window, "loginPwdLabel"), problem);
        // Loading must start exactly when the rule found no problem.
        QCOMPARE(loading(&window), problem.isEmpty());
        // Waiting for the request to arrive keeps a late one from being counted after the next
        // test has cleared the log.
        if (problem.isEmpty())
            QTRY_COMPARE(m_fixture.server().hitCount(loginPath()), 1);
    }

    void passwordArrivesExactlyAsTyped()
    {
        // Eight characters with a leading blank, a double blank, a quote and a backslash:
        // trimming, collapsing blanks or leaving out JSON escapes would each change or break them.
        const QString password = QStringLiteral(" a  b\"c\\");
        // Any refusal will do as the answer; this test looks only at the request.
        m_fixture.server().route(loginPath(), Response::json(AccountFixture::reply(QStringLiteral("1"), "no")));
        LoginWindow window(nullptr);
        window.setEmail(QStringLiteral("\"quoted\"@mail.example"));
        type(&window, "loginPwdEdit", password);
        click(&window, "loginBtn");
        QTRY_COMPARE(m_fixture.server().hitCount(loginPath()), 1);
        QJsonParseError error;
        // Parsed here with an error object, so that a body broken by the quotes or the backslash
        // shows up as a parse error and not just as missing fields.
        const QJsonDocument body = QJsonDocument::fromJson(m_fixture.server().requests(loginPath())[0].body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(body.object().value("password").toString(), password);
        QCOMPARE(body.object().value("email").toString(), QStringLiteral("\"quoted\"@mail.example"));
    }

    void emptyEmailStopsBeforeThePassword()
    {
        LoginWindow window(nullptr);
        // Three blanks count as an empty address, because the e-mail is trimmed before it is
        // checked.
        window.setEmail(QStringLiteral("   "));
        click(&window, "loginBtn");
        QCOMPARE(labelText(&window, "loginEmailLabel"), QStringLiteral("Please enter your email."));
        // The password is empty too, but its label stays blank: the log-in stops at the first
        // problem, while the sign-up window shows all its messages at once.
        QCOMPARE(labelText(&window, "loginPwdLabel"), QString());
        QVERIFY(!loading(&window));
    }

    void emailCheckRefusalShowsUnderTheEmail()
    {
        const QByteArray checkPath = AccountFixture::path(AppUrl::instance()->checkEmail());
        m_fixture.server().route(checkPath, Response::json(AccountFixture::reply("20001", "Email is not registered.")));
        LoginWindow window(nullptr);
        window.setEmail(kEmail);
        // The e-mail field is the line edit inside the combo box, so it is found by its type. The
        // signal is emitted by hand since the window is not shown and has no focus to lose.
        emit window.findChild<QComboBox *>()->findChild<StdLineedit *>()->sStdLineeditFocusOut();
        QTRY_COMPARE(labelText(&window, "loginEmailLabel"), QStringLiteral("Email is not registered."));
        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(checkPath).value(0).body);
        // The log-in sends the same action as the forgotten-password window; sign-up and
        // change-e-mail send "store".
        QCOMPARE(body.value("action").toString(), QStringLiteral("reset"));
        QCOMPARE(body.value("email").toString(), kEmail);
    }

    void closingWithAFocusedCheckedField_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field"); // empty: the log-in's e-mail box
        QTest::newRow("log-in e-mail") << "login" << "";
        QTest::newRow("sign-up e-mail") << "signup" << "signupEmailEdit";
        QTest::newRow("sign-up name") << "signup" << "signupNameEdit";
        QTest::newRow("forgotten password e-mail") << "forget" << "forgetEmailEdit";
        QTest::newRow("new e-mail") << "changeemail" << "changeNewEmailEdit";
    }

    // The focused field loses its focus while the window goes: its check must not run on the form the window has
    // already freed (the sanitizer build sees the read).
    void closingWithAFocusedCheckedField()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QWidget *shown = accountWindow(window);
        shown->show();
        // A widget gets the keyboard focus only in an active window, so without this wait
        // hasFocus() below might never become true.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // An empty field name stands for the edit inside the log-in's combo box, the others are
        // looked up by object name.
        auto *edit = field.isEmpty() ? shown->findChild<QComboBox *>()->findChild<StdLineedit *>()
                                     : shown->findChild<StdLineedit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Deleting the window while the field still has the focus is the step under test. No
        // comparison follows; the test passes if the deletion goes through.
        delete shown;
    }

    void rememberedEmails()
    {
        Database *database = Database::instance();
        // Stored from oldest to newest; the combo box must list them the other way round, so row 0
        // is "new", row 1 "mid" and row 2 "old".
        for (const char *email : { "old@mail.example", "mid@mail.example", "new@mail.example" })
            database->rememberLoginEmail(QLatin1String(email));
        Config *config = Config::instance();
        config->setRememberLogin(true);
        // The remembered account is deliberately not the newest address, which tells it apart from
        // a combo box that simply selects its first row.
        config->setRememberLoginAccount(QStringLiteral("mid@mail.example"));
        config->setRememberLoginPwd(kPassword);

        LoginWindow window(nullptr);
        auto *combo = window.findChild<QComboBox *>();
        QCOMPARE(combo->itemText(0), QStringLiteral("new@mail.example"));
        QCOMPARE(combo->itemText(2), QStringLiteral("old@mail.example"));
        // The window opens on the remembered account with its password filled in, though that
        // account is in row 1.
        QCOMPARE(combo->currentText(), QStringLiteral("mid@mail.example"));
        QCOMPARE(child<QLineEdit>(&window, "loginPwdEdit")->text(), kPassword);

        // One more character empties the password; the remembered account fills it again.
        window.setEmail(QStringLiteral("mid@mail.example2"));
        QCOMPARE(child<QLineEdit>(&window, "loginPwdEdit")->text(), QString());
        window.setEmail(QStringLiteral("mid@mail.example"));
        QCOMPARE(child<QLineEdit>(&window, "loginPwdEdit")->text(), kPassword);

        // The delete icon removes the row, its stored e-mail, and the remembered account with its password.
        auto *delegate = window.findChild<LoginItemDelegate *>();
        // Emitting the delegate's signal stands in for a click on the icon, so the list need not
        // be open. Row 1 is the remembered "mid" address.
        emit delegate->deleteItem(combo->model()->index(1, 0));
        QCOMPARE(database->loginEmails(), QStringList({ "new@mail.example", "old@mail.example" }));
        QCOMPARE(config->rememberLoginAccount(), QString());
        QCOMPARE(config->rememberLoginPwd(), QString());
        // Only the account and its password are dropped; the remember switch itself stays on.
        QVERIFY(config->rememberLogin());
        // Two addresses are left, so the box keeps its arrow.
        QVERIFY(combo->styleSheet().contains(QLatin1String("std_dropdown.png")));
        // Row 0 is deleted twice because the remaining address moves up: first "new" goes, then
        // "old", which has become row 0.
        emit delegate->deleteItem(combo->model()->index(0, 0));
        emit delegate->deleteItem(combo->model()->index(0, 0));
        QCOMPARE(combo->count(), 0);
        QVERIFY(!combo->styleSheet().contains(QLatin1String("std_dropdown.png")));
    }

    void noArrowWithoutRememberedEmails()
    {
        LoginWindow window(nullptr);
        // The arrow is recognised by its image name in the style sheet. Here the list is empty
        // from the start, while rememberedEmails() empties it with the window open.
        QVERIFY(!window.findChild<QComboBox *>()->styleSheet().contains(QLatin1String("std_dropdown.png")));
    }

    // The account service also finishes log-ins that are not the window's: the window waits for its own.
    void tokenLogInOfSomeoneElseLeavesTheWindowAlone()
    {
        m_fixture.routeKnownUser(QStringLiteral("tok-other"));
        LoginWindow window(nullptr);
        window.show();
        QSignalSpy done(User::instance(), &User::sTokenLoginSuccess);
        User::instance()->useToken(QStringLiteral("tok-other"));
        // The other log-in must be finished before the window is looked at; otherwise the window
        // would stay visible merely because nothing had happened yet.
        QTRY_COMPARE(done.count(), 1);
        // A window that closed on any successful log-in would disappear within this hold.
        TRY_VERIFY_AND_HOLD(window.isVisible(), 300);
    }

    void changePasswordLogsInWithTheNewPassword()
    {
        const QString newPassword = QStringLiteral("N3w-secret");
        m_fixture.routeKnownUser(kToken);
        const QByteArray resetPath = AccountFixture::path(AppUrl::instance()->resetPassword());
        m_fixture.server().route(resetPath, Response::json(AccountFixture::reply(QStringLiteral("00000"))));
        Config *config = Config::instance();
        // No e-mail is typed in this window; the request is expected to carry the address stored
        // here.
        config->setAccountEmail(kEmail);
        config->setRememberLogin(true);
        config->setRememberLoginAccount(kEmail);
        config->setRememberLoginPwd(kPassword);

        ChangePasswordWindow window(nullptr);
        window.show();
        type(&window, "changePwdEdit", kPassword);
        type(&window, "changeNewPwdEdit", newPassword);
        type(&window, "changeNewPwd2Edit", newPassword);
        click(&window, "submitBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(resetPath).value(0).body);
        QCOMPARE(body.value("email").toString(), kEmail);
        QCOMPARE(body.value("password").toString(), kPassword);
        QCOMPARE(body.value("new_password").toString(), newPassword);
        QVERIFY(body.value("site").isDouble());
        // The window may hide before the log-in that follows the change has reached the server, so
        // the count is waited for.
        QTRY_COMPARE(m_fixture.server().hitCount(loginPath()), 1);
        QCOMPARE(AccountFixture::bodyOf(m_fixture.server().requests(loginPath())[0].body).value("password").toString(),
                 newPassword);
        // The remembered password must follow the change, or the log-in window would later fill in
        // the old one.
        QCOMPARE(config->rememberLoginPwd(), newPassword);
    }

    void changePasswordFieldChecks_data()
    {
        // The three strings go, in this order, into the current password, the new password and its
        // repeat.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("problem");
        // All three fields are empty, yet only the first label gets a message.
        QTest::newRow("all empty") << QStringList { "", "", "" } << "changePwdLabel" << "Please enter your password.";
        QTest::newRow("short new") << QStringList { kPassword, "abcde", "abcde" } << "changeNewPwdLabel"
                                   << "Password must be 6-18 characters.";
        QTest::newRow("mismatch") << QStringList { kPassword, "abcdef", "abcdefg" } << "changeNewPwd2Label"
                                  << "The password does not match the previous one.";
        // The two texts are 8 and 7 characters long, so both pass the length rule; they would
        // match only if double blanks were collapsed.
        QTest::newRow("inner blanks differ") << QStringList { kPassword, "ab  cdef", "ab cdef" } << "changeNewPwd2Label"
                                             << "The password does not match the previous one.";
    }

    void changePasswordFieldChecks()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, label);
        QFETCH(QString, problem);
        ChangePasswordWindow window(nullptr);
        type(&window, "changePwdEdit", typed[0]);
        type(&window, "changeNewPwdEdit", typed[1]);
        type(&window, "changeNewPwd2Edit", typed[2]);
        click(&window, "submitBtn");
        QCOMPARE(labelText(&window, qPrintable(label)), problem);
        QVERIFY(!loading(&window));
        // The check stops at the first problem, so the two remaining labels must be empty.
        for (const char *other : { "changePwdLabel", "changeNewPwdLabel", "changeNewPwd2Label" })
            if (label != QLatin1String(other))
                QCOMPARE(labelText(&window, other), QString());
    }

    void changeEmailChecksThenChanges()
    {
        const QString newEmail = QStringLiteral("ann.new@mail.example");
        const AppUrl *urls = AppUrl::instance();
        const QByteArray checkPath = AccountFixture::path(urls->checkEmail());
        const QByteArray changePath = AccountFixture::path(urls->changeEmail());
        // The check refuses the address while the change itself is accepted. The submit below must
        // go through all the same: the message from the check does not block it.
        m_fixture.server().route(checkPath, Response::json(AccountFixture::reply("20002", "Email already in use.")));
        m_fixture.server().route(changePath, Response::json(AccountFixture::reply(QStringLiteral("00000"))));
        m_fixture.routeKnownUser(kToken);
        QSignalSpy loggedIn(User::instance(), &User::sTokenLoginSuccess);
        // The log-in comes before the window is built, because the window shows the account's
        // current e-mail and the change request has to carry the token.
        User::instance()->useToken(kToken);
        QTRY_COMPARE(loggedIn.count(), 1);
        Config *config = Config::instance();

        ChangeEmailWindow window(nullptr);
        window.show();
        QCOMPARE(child<QLineEdit>(&window, "changeEmailEdit")->text(), kEmail);
        // The leading blank must be gone in the check request, whose e-mail is compared with
        // newEmail itself.
        type(&window, "changeNewEmailEdit", QStringLiteral(" ") + newEmail);
        emit child<StdLineedit>(&window, "changeNewEmailEdit")->sStdLineeditFocusOut();
        QTRY_COMPARE(labelText(&window, "changeNewEmailLabel"), QStringLiteral("Email already in use."));
        QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(checkPath).value(0).body);
        QCOMPARE(body.value("action").toString(), QStringLiteral("store"));
        QCOMPARE(body.value("email").toString(), newEmail);

        type(&window, "changePwdEdit", kPassword);
        click(&window, "submitBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 8000);
        body = AccountFixture::bodyOf(m_fixture.server().requests(changePath).value(0).body);
        QCOMPARE(body.value("email").toString(), newEmail);
        QCOMPARE(body.value("password").toString(), kPassword);
        QCOMPARE(body.value("token").toString(), kToken);
        // After the change the new address has taken the old one's place as the remembered
        // account.
        QCOMPARE(config->rememberLoginAccount(), newEmail);
        // Finding a known line also shows that the capture does record output; with an empty
        // capture the search for secrets in cleanupTestCase would pass whatever was printed.
        QVERIFY(!m_fixture.capture().messageContaining(QStringLiteral("[tryLogin]")).isEmpty());
    }

    // A lost answer may have changed the account already: the change is never sent again and the user is told to
    // check; an HTTP error shows the network text.
    void changesAreNeverSentTwice_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-mail, closed without answer") << true << true << AccountDialog::unconfirmedText();
        QTest::newRow("e-mail, HTTP 500") << true << false << AccountDialog::networkErrorText();
        QTest::newRow("password, closed without answer") << false << true << AccountDialog::unconfirmedText();
        QTest::newRow("password, HTTP 500") << false << false << AccountDialog::networkErrorText();
    }

    void changesAreNeverSentTwice()
    {
        QFETCH(bool, email);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        // Built in every row but used only in the closed ones. It is declared before the window,
        // so it is destroyed after it.
        ClosingServer closing;
        // The switch comes before the address is read and before the window is built, so that both
        // work with the same backend.
        if (closed)
            m_fixture.useBackend(closing.baseUrl());
        const QString url = email ? AppUrl::instance()->changeEmail() : AppUrl::instance()->resetPassword();
        const QByteArray path = AccountFixture::path(url);
        m_fixture.server().route(path, Response::text("oops", 500));
        Config::instance()->setAccountEmail(kEmail);
        std::unique_ptr<AccountDialog> window;
        if (email) {
            window = std::make_unique<ChangeEmailWindow>(nullptr);
            type(window.get(), "changeNewEmailEdit", QStringLiteral("ann.new@mail.example"));
            type(window.get(), "changePwdEdit", kPassword);
        } else {
            window = std::make_unique<ChangePasswordWindow>(nullptr);
            for (const char *field : { "changePwdEdit", "changeNewPwdEdit", "changeNewPwd2Edit" })
                type(window.get(), field, kPassword);
        }
        click(window.get(), "submitBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!loading(window.get()), 8000);
        // One request is the limit in all four rows; the 200 ms hold would catch a resend that
        // starts after loading has ended.
        TRY_COMPARE_AND_HOLD(closed ? closing.hitCount(path) : m_fixture.server().hitCount(path), 1, 200);
        // The message appears under the last field of each form: the password when changing the
        // e-mail, the repeat when changing the password.
        const char *label = email ? "changePwdLabel" : "changeNewPwd2Label";
        QCOMPARE(labelText(window.get(), label), message);
    }

    // The engine wrapper's answers reach every requester; a window acts only on its own ids.
    void answerOnAnotherIdChangesNothing()
    {
        ChangePasswordWindow window(nullptr);
        window.show();
        // Apart from the id 4242, this looks like a successful change: status 200 and the code
        // "00000". A window that did not compare ids would take it as its own answer.
        emit Grabhiveutil::instance()->sPerformRemoteUrl(4242, 200,
                                                        QString::fromUtf8(AccountFixture::reply(QStringLiteral("00000"))));
        TRY_VERIFY_AND_HOLD(window.isVisible(), 100);
        QCOMPARE(labelText(&window, "changeNewPwd2Label"), QString());
        // A change that was taken as successful would be followed by a log-in, so none may have
        // been sent.
        QCOMPARE(m_fixture.server().hitCount(loginPath()), 0);
    }

private:
    AccountFixture m_fixture;
};

QTEST_MAIN(TestAccountWindows)
#include "tst_accountwindows.moc"
