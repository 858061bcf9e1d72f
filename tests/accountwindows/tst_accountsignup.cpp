// The sign-up, forgotten-password and default-password windows against a loopback backend that also collects
// the analytics, with the real settings, database, account service and engine wrapper.

#include "accountfixture.h"
#include "analyticsevents.h"

#include "account/accountdialog.h"
#include "account/changedefaultpasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/signupwindow.h"
#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/loadingwd.h"
#include "widgets/stdlineedit.h"
#include "patience.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace AccountData;
using namespace FormDriver;
using Response = TestHttpServer::Response;

namespace {

// Fills in and submits the sign-up, forgotten-password and default-password windows by the object
// names of their widgets, then compares what the labels say with what the loopback server logged.
// A test routes an answer, types, clicks, waits until loading() turns false or the window hides,
// and reads the request body. The server's log and the settings are shared by all tests, so init()
// resets them before each one. The passwords typed here are searched for in the captured debug
// output once all tests are done.
const QString kPassword = QStringLiteral("S3cret-pw");
const QString kNewPassword = QStringLiteral("N3w-secret");

// Calls the given getter on the shared AppUrl and turns its address into the key under which the
// test server routes, logs and counts requests. The address is read at each call, so it follows
// the backend set at that moment.
QByteArray pathOf(QString (AppUrl::*endpoint)() const)
{
    return AccountFixture::path((AppUrl::instance()->*endpoint)());
}

// Fills all three fields with values that pass the window's own checks, so that the next click
// really sends a request.
void fillSignup(QWidget *window, const QString &email)
{
    type(window, "signupEmailEdit", email);
    type(window, "signupPwdEdit", kPassword);
    type(window, "signupNameEdit", kName);
}

} // namespace

class TestAccountSignup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The events arrive at the same server as the account requests, which is why
        // postedEventNames() can find them there.
        sendAnalyticsTo(m_fixture.server());
    }

    // Qt Test calls this before every test function and before every data row. Hit counts are
    // compared with exact numbers, and one test points the program at another server, so the log
    // and the backend both have to be set back here.
    void init()
    {
        AccountFixture::forgetAccount();
        m_fixture.useLoopbackBackend();
        m_fixture.server().clearLog();
    }

    void cleanupTestCase()
    {
        // The secret is also the failure text, so a failing run tells which of the three turned
        // up.
        for (const QString &secret : { kPassword, kNewPassword, QStringLiteral("tok-Signup-1") })
            QVERIFY2(m_fixture.capture().messageContaining(secret).isEmpty(), qPrintable(secret));
    }

    void emptySignupShowsEveryMessageAndSendsNothing()
    {
        SignupWindow window(nullptr);
        click(&window, "signupBtn");
        QCOMPARE(labelText(&window, "signupEmailLabel"), QStringLiteral("Please enter your email."));
        QCOMPARE(labelText(&window, "signupPwdLabel"), QStringLiteral("Please enter your password."));
        QCOMPARE(labelText(&window, "signupNameLabel"), QStringLiteral("Please enter your name."));
        QVERIFY(!loading(&window));
        // A request would arrive only after the click has returned, so a zero read at once would
        // prove little; the count has to stay 0 for 100 ms. The e-mail check below profits from
        // the same wait.
        TRY_COMPARE_AND_HOLD(m_fixture.server().hitCount(pathOf(&AppUrl::registerUser)), 0, 100);
        QCOMPARE(m_fixture.server().hitCount(pathOf(&AppUrl::checkEmail)), 0);
    }

    void emailPattern_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no dot after the at sign") << QStringLiteral("ann@mail") << false;
        QTest::newRow("dot after the at sign") << QStringLiteral("ann@mail.example") << true;
        QTest::newRow("blanks around, trimmed once") << QStringLiteral("  ann@mail.example ") << true;
        QTest::newRow("blank inside") << QStringLiteral("ann lee@mail.example") << false;
        QTest::newRow("no at sign") << QStringLiteral("ann.mail.example") << false;
    }

    void emailPattern()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        SignupWindow window(nullptr);
        type(&window, "signupEmailEdit", email);
        // The window is never shown and so never has the focus; emitting the signal by hand starts
        // the check that leaving the field would start.
        emit child<StdLineedit>(&window, "signupEmailEdit")->sStdLineeditFocusOut();
        // Compared without waiting: the verdict on the pattern must be on the label by the time
        // the signal has been handled.
        QCOMPARE(labelText(&window, "signupEmailLabel"),
                 valid ? QString() : QStringLiteral("Please enter a valid email address."));
        // A well-formed address is checked with the backend, as it will be sent.
        const QByteArray check = pathOf(&AppUrl::checkEmail);
        if (valid) {
            QTRY_COMPARE(m_fixture.server().hitCount(check), 1);
            // Index 0 exists here, because a failed QTRY_COMPARE above would have left the
            // function.
            const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(check)[0].body);
            // Sign-up sends the action "store" with its check, whereas the forgotten-password
            // window sends "reset" to the same endpoint.
            QCOMPARE(body.value("action").toString(), QStringLiteral("store"));
            QCOMPARE(body.value("email").toString(), email.trimmed());
        }
    }

    void signupCreatesTheAccount_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remember password on") << true;
        QTest::newRow("remember password off") << false;
    }

    void signupCreatesTheAccount()
    {
        QFETCH(bool, remember);
        const QByteArray path = pathOf(&AppUrl::registerUser);
        // The token in the registration answer must be the one routed as a known user, because the
        // test goes on to wait until that user is logged in.
        m_fixture.routeKnownUser(QStringLiteral("tok-Signup-1"));
        m_fixture.server().route(path, Response::json(AccountFixture::reply(
                                           QStringLiteral("00000"), QString(),
                                           { { QStringLiteral("token"), QStringLiteral("tok-Signup-1") } })));
        // Both rows expect the e-mail to be remembered afterwards; only with the switch on is the
        // password stored as well.
        Config::instance()->setRememberLogin(remember);
        SignupWindow window(nullptr);
        // Success is recognised by the window hiding, and a window that was never shown would meet
        // that condition at once.
        window.show();
        fillSignup(&window, kEmail);
        click(&window, "signupBtn");
        // Still loading right after the click: the submit has returned without waiting for the
        // answer.
        QVERIFY(loading(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);

        // value(0) yields an empty request when none was logged, so a missing request fails in the
        // comparisons below instead of reading past the end of the list.
        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(path).value(0).body);
        QCOMPARE(body.value("email").toString(), kEmail);
        QCOMPARE(body.value("username").toString(), kName);
        // toString() gives an empty string for a missing field too, so the type is checked first:
        // "lastname" has to be sent, and sent empty.
        QVERIFY(body.value("lastname").isString());
        QCOMPARE(body.value("lastname").toString(), QString());
        QCOMPARE(body.value("password").toString(), kPassword);
        // These three must be JSON numbers; a quoted "1" would fail isDouble().
        for (const char *number : { "site", "product", "platform" })
            QVERIFY2(body.value(QLatin1String(number)).isDouble(), number);
        QCOMPARE(window.registeredEmail, kEmail);
        QVERIFY(!window.toLogin);
        Config *config = Config::instance();
        QCOMPARE(config->rememberLoginAccount(), kEmail);
        QCOMPARE(config->rememberLoginPwd(), remember ? kPassword : QString());
        // The window may hide before the log-in and the analytics event are through, so both are
        // waited for.
        QTRY_VERIFY(User::instance()->isLoggedIn());
        // The event name ends in the backend's code: 00000 here, 10005 in the refusal test.
        QTRY_VERIFY(postedEventNames(m_fixture.server()).contains(QStringLiteral("user_sign_up_00000")));
    }

    void signupRefusalIsShownAndCounted()
    {
        const QByteArray path = pathOf(&AppUrl::registerUser);
        // The tags are there on purpose: the label must hold them unchanged and in plain-text
        // format, so that they show as characters and not as italics.
        m_fixture.server().route(path, Response::json(AccountFixture::reply("10005", "<i>Email already exists.</i>")));
        SignupWindow window(nullptr);
        fillSignup(&window, kEmail);
        click(&window, "signupBtn");
        QTRY_VERIFY(!loading(&window));
        QCOMPARE(labelText(&window, "signupNameLabel"), QStringLiteral("<i>Email already exists.</i>"));
        QCOMPARE(child<QLabel>(&window, "signupNameLabel")->textFormat(), Qt::PlainText);
        QTRY_VERIFY(postedEventNames(m_fixture.server()).contains(QStringLiteral("user_sign_up_10005")));
        // Callers can read registeredEmail after the window is done; a refusal must leave it
        // empty.
        QCOMPARE(window.registeredEmail, QString());
    }

    void linkBackToTheLogin()
    {
        SignupWindow signup(nullptr);
        signup.show();
        click(&signup, "signupToLoginBtn");
        QVERIFY(signup.toLogin);
        QVERIFY(!signup.isVisible());
        ForgetpwdWindow forget(nullptr);
        forget.show();
        // The link has the same object name in this window as in the sign-up window.
        click(&forget, "signupToLoginBtn");
        QVERIFY(forget.toLogin);
        QVERIFY(!forget.isVisible());
    }

    void forgottenPasswordSendsTheResetMail()
    {
        const QByteArray path = pathOf(&AppUrl::forgetPasswordEmail);
        const QByteArray check = pathOf(&AppUrl::checkEmail);
        m_fixture.server().route(path, Response::json(AccountFixture::reply(QStringLiteral("00000"))));
        m_fixture.server().route(check, Response::json(AccountFixture::reply(QStringLiteral("00000"))));
        ForgetpwdWindow window(nullptr);
        window.show();
        // The first click finds an empty field and must end at the message; the valid submit
        // follows further down in the same window.
        click(&window, "sendMailBtn");
        QCOMPARE(labelText(&window, "forgetEmailLabel"), QStringLiteral("Please enter your email."));

        // The blank in front must be gone in the request, whose e-mail is compared with kEmail
        // itself.
        type(&window, "forgetEmailEdit", QStringLiteral(" ") + kEmail);
        emit child<StdLineedit>(&window, "forgetEmailEdit")->sStdLineeditFocusOut();
        QTRY_COMPARE(m_fixture.server().hitCount(check), 1);
        QCOMPARE(AccountFixture::bodyOf(m_fixture.server().requests(check)[0].body).value("action").toString(),
                 QStringLiteral("reset"));

        click(&window, "sendMailBtn");
        QTRY_VERIFY(!loading(&window));
        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(path).value(0).body);
        QCOMPARE(body.value("email").toString(), kEmail);
        QVERIFY(body.value("site").isDouble());
        QVERIFY(body.value("product").isDouble());
        // Unlike a successful sign-up, a sent mail leaves the window open with an empty label; the
        // confirmation is a separate box.
        QVERIFY(window.isVisible());
        QCOMPARE(labelText(&window, "forgetEmailLabel"), QString());
        bool toast = false;
        // The box is looked for among the top-level widgets, and one visible instance is enough.
        for (QWidget *widget : QApplication::topLevelWidgets())
            toast = toast || (qobject_cast<AutoCloseMessageBox *>(widget) && widget->isVisible());
        QVERIFY(toast);
    }

    void defaultPasswordIsReplaced_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("password remembered for this account") << true;
        QTest::newRow("nothing remembered") << false;
    }

    void defaultPasswordIsReplaced()
    {
        QFETCH(bool, remembered);
        const QByteArray path = pathOf(&AppUrl::setPassword);
        m_fixture.server().route(path, Response::json(AccountFixture::reply(QStringLiteral("00000"))));
        m_fixture.routeKnownUser(QStringLiteral("tok-After"));
        Config *config = Config::instance();
        // Only passwords are typed into this window, so the e-mail expected in the request is the
        // one stored here.
        config->setRegisterEmail(kEmail);
        config->setRegisterPwdNotice(QStringLiteral("reset"));
        config->setRememberLogin(remembered);
        if (remembered) {
            config->setRememberLoginAccount(kEmail);
            config->setRememberLoginPwd(kPassword);
        }
        ChangeDefaultPasswordWindow window(nullptr);
        window.show();
        type(&window, "changePwdEdit", kNewPassword);
        // The repeat differs by one character, "N3w-secretx" against "N3w-secret", so the first
        // click must stop at the mismatch message.
        type(&window, "changePwd2Edit", kNewPassword + QLatin1Char('x'));
        click(&window, "submitBtn");
        QCOMPARE(labelText(&window, "changePwd2Label"), QStringLiteral("The password does not match the previous one."));
        type(&window, "changePwd2Edit", kNewPassword);
        click(&window, "submitBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);

        const QJsonObject body = AccountFixture::bodyOf(m_fixture.server().requests(path).value(0).body);
        QCOMPARE(body.value("email").toString(), kEmail);
        QCOMPARE(body.value("password").toString(), kNewPassword);
        QVERIFY(body.value("site").isDouble());
        // The notice was set to "reset" above; a successful change must clear it, while the
        // remember switch keeps its value.
        QCOMPARE(config->registerPwdNotice(), QString());
        QCOMPARE(config->rememberLogin(), remembered);
        const QByteArray login = pathOf(&AppUrl::login);
        // The change is followed by exactly one log-in, and that one must carry the new password.
        QTRY_COMPARE(m_fixture.server().hitCount(login), 1);
        QCOMPARE(AccountFixture::bodyOf(m_fixture.server().requests(login)[0].body).value("password").toString(),
                 kNewPassword);
        // A remembered "S3cret-pw" is replaced by "N3w-secret"; where nothing was remembered, the
        // change must not start storing a password.
        QCOMPARE(config->rememberLoginPwd(), remembered ? kNewPassword : QString());
    }

    void closingTheReminderDropsIt()
    {
        Config::instance()->setRegisterPwdNotice(QStringLiteral("reset"));
        ChangeDefaultPasswordWindow window(nullptr);
        window.show();
        // The close button alone clears the stored notice, without a submit.
        window.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(Config::instance()->registerPwdNotice(), QString());
    }

    // A new account or a new default password that got no answer after the server read it is never sent again:
    // the user is told to check. The reset mail changes nothing and goes out once more; an HTTP answer ends either,
    // and the next submit starts afresh.
    void resendOnlyWithoutAnswer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closed");
        // Requests expected for one submit; the test multiplies the number by the round.
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("message");
        for (const char *window : { "signup", "default" }) {
            QTest::addRow("%s, closed without answer", window)
                << QString::fromLatin1(window) << true << 1 << AccountDialog::unconfirmedText();
            QTest::addRow("%s, HTTP 500", window)
                << QString::fromLatin1(window) << false << 1 << AccountDialog::networkErrorText();
        }
        // Two hits are the first try and one resend, so the server has counted 2 after the first
        // round and 4 after the second.
        QTest::newRow("forget, closed without answer") << "forget" << true << 2 << AccountDialog::networkErrorText();
        QTest::newRow("forget, HTTP 500") << "forget" << false << 1 << AccountDialog::networkErrorText();
    }

    void resendOnlyWithoutAnswer()
    {
        QFETCH(QString, window);
        QFETCH(bool, closed);
        QFETCH(int, hits);
        QFETCH(QString, message);
        // Declared before the dialog and therefore destroyed after it, so the server outlives the
        // window that talks to it.
        ClosingServer closing;
        if (closed)
            m_fixture.useBackend(closing.baseUrl());
        std::unique_ptr<AccountDialog> dialog;
        QByteArray path;
        // These names belong to the default-password window; the other two branches replace them.
        const char *submit = "submitBtn";
        const char *label = "changePwd2Label";
        if (window == QLatin1String("signup")) {
            dialog = std::make_unique<SignupWindow>(nullptr);
            fillSignup(dialog.get(), kEmail);
            path = pathOf(&AppUrl::registerUser);
            submit = "signupBtn";
            label = "signupNameLabel";
        } else if (window == QLatin1String("forget")) {
            dialog = std::make_unique<ForgetpwdWindow>(nullptr);
            type(dialog.get(), "forgetEmailEdit", kEmail);
            path = pathOf(&AppUrl::forgetPasswordEmail);
            submit = "sendMailBtn";
            label = "forgetEmailLabel";
        } else {
            dialog = std::make_unique<ChangeDefaultPasswordWindow>(nullptr);
            type(dialog.get(), "changePwdEdit", kNewPassword);
            type(dialog.get(), "changePwd2Edit", kNewPassword);
            path = pathOf(&AppUrl::setPassword);
        }
        // Serves the HTTP 500 rows; in the closed rows the program talks to the other server and
        // never gets this answer.
        m_fixture.server().route(path, Response::text("oops", 500));
        // The second round shows that nothing is carried over from the first: the same form sends
        // the same number of requests again and ends on the same message.
        for (int round = 1; round <= 2; ++round) {
            click(dialog.get(), submit);
            QTRY_VERIFY_WITH_TIMEOUT(!loading(dialog.get()), 8000);
            // The hold catches a resend that goes out after loading has ended. Only the server in
            // use for this row is asked for its count.
            TRY_COMPARE_AND_HOLD(closed ? closing.hitCount(path) : m_fixture.server().hitCount(path), hits * round, 100);
            QCOMPARE(labelText(dialog.get(), label), message);
        }
    }

private:
    AccountFixture m_fixture;
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after it;
// without that the program does not link.
QTEST_MAIN(TestAccountSignup)
#include "tst_accountsignup.moc"
