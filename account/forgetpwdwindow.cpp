/*
 * Takes an e-mail address, asks the backend to mail a reset link to it and tells the user to look
 * in the inbox. Two requests share the one error label: m_checkRequest looks the address up while
 * the user fills in the form, and m_forgetRequest sends the mail. A click or the field's submit
 * callback runs onSendMailBtnClicked(), which needs only a non-empty address before it calls
 * onBeginNetworkLogin().
 */
#include "forgetpwdwindow.h"

#include "accountrequest.h"
#include "ui_forgetpwdwindow.h"

#include "remote/appurl.h"
#include "widgets/autoclosemessagebox.h"

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : AccountDialog(parent, true)
    , m_ui(new Ui::ForgetpwdWindow)
    , m_checkRequest(new AccountRequest(AccountRequest::Transport::Own, QStringLiteral("[Forget Password]"), this))
    , m_forgetRequest(new AccountRequest(AccountRequest::Transport::Own, QStringLiteral("[Forget Password]"), this))
{
    m_ui->setupUi(contentFrame());
    finishForm(tr("Forget Password"));
    m_forgetRequest->setResends(1, 1000);
    m_ui->signupToLoginBtn->setIcon(QIcon(QStringLiteral(":/image/back_to@2x.png")));
    m_ui->signupToLoginBtn->setIconSize(QSize(12, 12));

    watchField(m_ui->forgetEmailEdit, m_ui->forgetEmailLabel, [this] { validateEmail(true); },
               [this] { onSendMailBtnClicked(); });
    connect(m_ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, [this] {
        toLogin = true;
        reject();
    });
    connect(m_checkRequest, &AccountRequest::sRefused, this, [this](const QString &code, const QString &message) {
        showRefusal(m_ui->forgetEmailLabel, code, message);
    });
    // Only the loading state ends here. Neither accept() nor reject() is called, so the form can
    // be used again, for instance to send the mail once more.
    connect(m_forgetRequest, &AccountRequest::sSucceeded, this, [this] {
        hideLoading();
        AutoCloseMessageBox::showMessage(tr("Please check your inbox/spam to reset password."), geometry(), this, 0, 0,
                                         false, false);
    });
    reportFailures(m_forgetRequest, m_ui->forgetEmailLabel);
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    // The field's callbacks reach the form through m_ui, so they are detached while that pointer
    // is still valid.
    unwatchFields();
    delete m_ui;
}

QString ForgetpwdWindow::typedEmail() const
{
    return m_ui->forgetEmailEdit->text().trimmed();
}

// The result covers only the local test: blanks alone are trimmed to an empty string and give
// false, other text gives true. With queryServer set, the backend's answer comes later through
// sRefused and cannot change the value already returned.
bool ForgetpwdWindow::validateEmail(bool queryServer)
{
    const QString email = typedEmail();
    if (email.isEmpty()) {
        showError(m_ui->forgetEmailLabel, QStringLiteral("Please enter your email."));
        return false;
    }
    if (queryServer)
        checkEmail(m_checkRequest, email, QStringLiteral("reset"));
    return true;
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    m_ui->forgetEmailLabel->clear();
    // False skips the separate look-up, since the reset request that follows carries the same
    // address to the backend.
    if (!validateEmail(false))
        return;
    showLoading();
    onBeginNetworkLogin(typedEmail());
}

void ForgetpwdWindow::onBeginNetworkLogin(QString email)
{
    const AppUrl *urls = AppUrl::instance();
    m_forgetRequest->submit(urls->forgetPasswordEmail(), { { QStringLiteral("email"), email },
                                                           { QStringLiteral("site"), urls->argSite() },
                                                           { QStringLiteral("product"), urls->argProduct() } });
}

void ForgetpwdWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
}
