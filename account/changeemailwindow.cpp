/*
 * Changes the account's address in two independent steps: leaving the new-address field asks the
 * backend whether the address can be used, and submitting sends the change itself with password
 * and token. Each step has its own request object, so a check and a change can run at once without
 * cancelling each other. A successful change updates the remembered account, refreshes the log-in
 * and closes the window with the long toast.
 */
#include "changeemailwindow.h"

#include "accountrequest.h"
#include "ui_changeemailwindow.h"

#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/stdiconhoverbutton.h"

ChangeEmailWindow::ChangeEmailWindow(QWidget *parent)
    : AccountDialog(parent, true)
    , m_ui(new Ui::ChangeEmailWindow)
    , m_checkRequest(new AccountRequest(AccountRequest::Transport::Own, QStringLiteral("[Check email]"), this))
    , m_changeRequest(new AccountRequest(AccountRequest::Transport::Own, QStringLiteral("[Change email]"), this))
{
    m_ui->setupUi(contentFrame());
    setDialogKeysEnabled(true);
    finishForm(tr("Change email address"));
    // One resend after a second, and only when the change cannot have reached the server, as with
    // a refused connection; after a timeout the user is told to check the account instead.
    m_changeRequest->setResends(1, 1000);
    m_changeRequest->setChangesAccount(true);
    addEyeButton(m_ui->changePwdEdit, QStringLiteral("loginPwdEye"))->hide();
    m_ui->changeEmailEdit->setText(Config::instance()->accountEmail());

    const auto submit = [this] { onSubmitBtnClicked(); };
    watchField(m_ui->changeNewEmailEdit, m_ui->changeNewEmailLabel, [this] { validateEmail(true); }, submit);
    watchPasswordField(m_ui->changePwdEdit, m_ui->changePwdLabel, submit);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onSubmitBtnClicked);
    // Only a refusal is wired. A check that succeeds or gets no answer leaves the form as it is
    // and does not block submitting.
    connect(m_checkRequest, &AccountRequest::sRefused, this, [this](const QString &code, const QString &message) {
        showRefusal(m_ui->changeNewEmailLabel, code, message);
    });
    connect(m_changeRequest, &AccountRequest::sSucceeded, this, &ChangeEmailWindow::onChanged);
    reportFailures(m_changeRequest, m_ui->changePwdLabel);
}

ChangeEmailWindow::~ChangeEmailWindow()
{
    unwatchFields();
    delete m_ui;
}

QString ChangeEmailWindow::newEmail() const
{
    // Trimmed here for both the check and the change, so the two send the same address.
    return m_ui->changeNewEmailEdit->text().trimmed();
}

// The return value covers only the local test for an empty field. The server's verdict comes later
// through m_checkRequest, so true does not mean that the address is free.
bool ChangeEmailWindow::validateEmail(bool queryServer)
{
    const QString email = newEmail();
    if (email.isEmpty()) {
        showError(m_ui->changeNewEmailLabel, QStringLiteral("Please enter your email."));
        return false;
    }
    if (queryServer)
        checkEmail(m_checkRequest, email, QStringLiteral("store"));
    return true;
}

void ChangeEmailWindow::onSubmitBtnClicked()
{
    for (QLabel *error : { m_ui->changeEmailLabel, m_ui->changeNewEmailLabel, m_ui->changePwdLabel })
        error->clear();
    // No server check here: the submit neither starts one nor waits for one already running. An
    // empty address ends the validation before the password is looked at.
    if (!validateEmail(false) || !checkPassword(m_ui->changePwdEdit, m_ui->changePwdLabel))
        return;
    showLoading();
    onBeginNetworkLogin(newEmail(), m_ui->changePwdEdit->text(), Config::instance()->accountToken());
}

void ChangeEmailWindow::onBeginNetworkLogin(QString email, QString pwd, QString token)
{
    // onChanged needs the address that was sent, because the field may have been edited since.
    m_email = email;
    m_changeRequest->submit(AppUrl::instance()->changeEmail(), { { QStringLiteral("email"), email },
                                                                 { QStringLiteral("password"), pwd },
                                                                 { QStringLiteral("token"), token } });
}

void ChangeEmailWindow::onChanged()
{
    // The refresh logs in with the remembered account, which is now the new address.
    Config::instance()->setRememberLoginAccount(m_email);
    User::instance()->tryLogin();
    succeed(tr("Your email has been changed."), true);
}

void ChangeEmailWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
    for (QLabel *error : { m_ui->changeEmailLabel, m_ui->changeNewEmailLabel, m_ui->changePwdLabel })
        error->clear();
    checkPassword(m_ui->changePwdEdit, m_ui->changePwdLabel);
    // With an address in the field this also sends a new check to the server; with an empty field
    // it shows the local message.
    validateEmail(true);
}
