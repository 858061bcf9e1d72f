/*
 * Registers a new account and leaves its e-mail and token ready for the rest of the program.
 * onSignupBtnClicked() runs the checks of all three fields, and onBeginNetworkLogin() sends the
 * registration and keeps the e-mail and password for the reply. onSignedUp() then passes the token
 * to the User service, updates the remembered log-in and closes with success. Answers are also
 * counted: both the success path and the refusals go through sendSignupEvent().
 */
#include "signupwindow.h"

#include "accountrequest.h"
#include "ui_signupwindow.h"

#include "app/ganalytics.h"
#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"

#include <QRegularExpression>

namespace {

// Every answered sign-up, with the backend's code.
void sendSignupEvent(const QString &code)
{
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("user_sign_up"), QStringLiteral("status"),
                                      code);
}

} // namespace

SignupWindow::SignupWindow(QWidget *parent)
    : AccountDialog(parent, true)
    , m_ui(new Ui::SignupWindow)
    , m_checkRequest(new AccountRequest(AccountRequest::Transport::Shared, QStringLiteral("[Check Email]"), this))
    , m_registerRequest(new AccountRequest(AccountRequest::Transport::Shared, QStringLiteral("[Register]"), this))
{
    m_ui->setupUi(contentFrame());
    finishForm(tr("Sign Up"));
    m_registerRequest->setResends(1, 0);
    m_registerRequest->setChangesAccount(true);
    addEyeButton(m_ui->signupPwdEdit, QStringLiteral("loginPwdEye"));

    const auto submit = [this] { onSignupBtnClicked(); };
    watchField(m_ui->signupEmailEdit, m_ui->signupEmailLabel, [this] { validateEmail(true); }, submit);
    watchPasswordField(m_ui->signupPwdEdit, m_ui->signupPwdLabel, submit);
    watchField(m_ui->signupNameEdit, m_ui->signupNameLabel, [this] { validateName(); }, submit);
    connect(m_ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, [this] {
        toLogin = true;
        reject();
    });
    // Only a refusal is handled here, so an address the backend accepts changes nothing in the
    // form.
    connect(m_checkRequest, &AccountRequest::sRefused, this, [this](const QString &code, const QString &message) {
        showRefusal(m_ui->signupEmailLabel, code, message);
    });
    connect(m_registerRequest, &AccountRequest::sSucceeded, this, &SignupWindow::onSignedUp);
    // A second receiver beside reportFailures(): this one only counts the refusal under the
    // backend's code, while the user's message is shown there.
    connect(m_registerRequest, &AccountRequest::sRefused, this, [](const QString &code) { sendSignupEvent(code); });
    reportFailures(m_registerRequest, m_ui->signupNameLabel);
}

SignupWindow::~SignupWindow()
{
    // The watched fields' callbacks go through m_ui and must stop before it is deleted.
    unwatchFields();
    delete m_ui;
}

// The anchors make the pattern cover the whole text, so a blank anywhere fails. The domain needs
// at least one dot with a label after it: "example" alone after the @ is refused, "example.org"
// passes, and "example..org" fails because a label cannot be empty. The pattern is static and
// therefore built once.
bool SignupWindow::isEmailValid(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._-]+@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    return pattern.match(text).hasMatch();
}

QString SignupWindow::typedEmail() const
{
    return m_ui->signupEmailEdit->text().trimmed();
}

QString SignupWindow::typedName() const
{
    return m_ui->signupNameEdit->text().trimmed();
}

// Tests run from cheap to costly: empty, then form, then the backend, which is asked only about a
// well-formed address. The return value reflects the first two; the backend's refusal comes later
// through m_checkRequest.
bool SignupWindow::validateEmail(bool queryServer)
{
    const QString email = typedEmail();
    if (email.isEmpty()) {
        showError(m_ui->signupEmailLabel, QStringLiteral("Please enter your email."));
        return false;
    }
    if (!isEmailValid(email)) {
        showError(m_ui->signupEmailLabel, QStringLiteral("Please enter a valid email address."));
        return false;
    }
    if (queryServer)
        checkEmail(m_checkRequest, email, QStringLiteral("store"));
    return true;
}

// The name is trimmed first, so a name made of blanks counts as empty.
bool SignupWindow::validateName()
{
    if (!typedName().isEmpty())
        return true;
    showError(m_ui->signupNameLabel, QStringLiteral("Please enter your name."));
    return false;
}

void SignupWindow::onSignupBtnClicked()
{
    for (QLabel *error : { m_ui->signupEmailLabel, m_ui->signupPwdLabel, m_ui->signupNameLabel })
        error->clear();
    // Every field shows its problem at once.
    const bool emailValid = validateEmail(true);
    const bool passwordValid = checkPassword(m_ui->signupPwdEdit, m_ui->signupPwdLabel);
    const bool nameValid = validateName();
    // The three results were taken separately because joining the calls with && would skip the
    // later checks after a failure. Only the local results count here; the address look-up just
    // started may still be under way.
    if (!emailValid || !passwordValid || !nameValid)
        return;
    showLoading();
    onBeginNetworkLogin(typedEmail(), typedName(), m_ui->signupPwdEdit->text());
}

void SignupWindow::onBeginNetworkLogin(QString email, QString name, QString pwd)
{
    // Kept because onSignedUp() runs later and must store what was registered, not what the fields
    // show by then.
    m_email = email;
    m_password = pwd;
    const AppUrl *urls = AppUrl::instance();
    m_registerRequest->submit(urls->registerUser(), { { QStringLiteral("email"), email },
                                                      { QStringLiteral("username"), name },
                                                      { QStringLiteral("lastname"), QString() },
                                                      { QStringLiteral("password"), pwd },
                                                      { QStringLiteral("site"), urls->argSite() },
                                                      { QStringLiteral("product"), urls->argProduct() },
                                                      { QStringLiteral("platform"), urls->argPlatformWin() } });
}

void SignupWindow::onSignedUp(const QJsonObject &reply)
{
    // The reply's own code is not read here, so success is reported with a fixed one.
    sendSignupEvent(QStringLiteral("00000"));
    const QString token = reply.value(QLatin1String("data")).toObject().value(QLatin1String("token")).toString();
    // Unlike in the log-in window, an empty token is no error: the registration has succeeded, and
    // the window still closes with success, only without handing a token to the service.
    if (!token.isEmpty())
        User::instance()->useToken(token);
    Config *config = Config::instance();
    // The new address replaces the remembered account in any case, so the log-in window will offer
    // it; the password follows only if remembering is switched on.
    config->setRememberLoginAccount(m_email);
    if (config->rememberLogin())
        config->setRememberLoginPwd(m_password);
    // Set before succeed(), so that the opener finds it once the window has closed.
    registeredEmail = m_email;
    succeed(tr("Sign up successfully."), false);
}

void SignupWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
}
