/*
 * Checks the three password fields locally, sends the change to the backend and then brings the
 * stored credentials into line with it. The button and the fields' submit callback both lead to
 * onSubmitBtnClicked(), which goes on to onBeginNetworkLogin() only when the local checks pass.
 * That method keeps the e-mail and the new password in members, because the reply comes later and
 * onChanged() must work with the values that were sent, whatever the fields hold by then.
 */
#include "changepasswordwindow.h"

#include "accountrequest.h"
#include "ui_changepasswordwindow.h"

#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"
#include "widgets/stdiconhoverbutton.h"

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : AccountDialog(parent, true)
    , m_ui(new Ui::ChangePasswordWindow)
    , m_request(new AccountRequest(AccountRequest::Transport::Shared, QStringLiteral("[Change password]"), this))
{
    m_ui->setupUi(contentFrame());
    setDialogKeysEnabled(true);
    finishForm(tr("Change password"));
    m_request->setResends(1, 0);
    m_request->setChangesAccount(true);
    addEyeButton(m_ui->changeNewPwd2Edit, QStringLiteral("loginPwdEye"))->hide();

    const auto submit = [this] { onSubmitBtnClicked(); };
    watchPasswordField(m_ui->changePwdEdit, m_ui->changePwdLabel, submit);
    watchPasswordField(m_ui->changeNewPwdEdit, m_ui->changeNewPwdLabel, submit);
    watchPasswordField(m_ui->changeNewPwd2Edit, m_ui->changeNewPwd2Label, submit);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(m_request, &AccountRequest::sSucceeded, this, &ChangePasswordWindow::onChanged);
    reportFailures(m_request, m_ui->changeNewPwd2Label);
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    // The callback given to the watched fields reads m_ui, so the watching has to end before m_ui
    // is freed. Deleting m_ui frees only the struct of pointers; the widgets go later, with their
    // parent.
    unwatchFields();
    delete m_ui;
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    for (QLabel *error : { m_ui->changePwdLabel, m_ui->changeNewPwdLabel, m_ui->changeNewPwd2Label })
        error->clear();
    // The || chain stops at the first field that fails, so a bad current password is reported
    // before the new ones are looked at.
    if (!checkPassword(m_ui->changePwdEdit, m_ui->changePwdLabel)
        || !checkPassword(m_ui->changeNewPwdEdit, m_ui->changeNewPwdLabel)
        || !checkPassword(m_ui->changeNewPwd2Edit, m_ui->changeNewPwd2Label))
        return;
    // The comparison is exact, with no trimming: a trailing space in only one of the two fields
    // counts as a mismatch.
    if (m_ui->changeNewPwdEdit->text() != m_ui->changeNewPwd2Edit->text()) {
        showError(m_ui->changeNewPwd2Label, QStringLiteral("The password does not match the previous one."));
        return;
    }
    showLoading();
    // The form has no e-mail field, so the account comes from the configuration.
    onBeginNetworkLogin(Config::instance()->accountEmail(), m_ui->changePwdEdit->text(),
                        m_ui->changeNewPwdEdit->text());
}

void ChangePasswordWindow::onBeginNetworkLogin(QString email, QString pwd, QString newpwd)
{
    m_email = email;
    m_newPassword = newpwd;
    m_request->submit(AppUrl::instance()->resetPassword(), { { QStringLiteral("email"), email },
                                                             { QStringLiteral("password"), pwd },
                                                             { QStringLiteral("new_password"), newpwd },
                                                             { QStringLiteral("site"), AppUrl::instance()->argSite() } });
}

void ChangePasswordWindow::onChanged()
{
    Config *config = Config::instance();
    // The remembered password follows only where the user asked to remember this account's.
    if (config->rememberLogin() && config->rememberLoginAccount() == m_email)
        config->setRememberLoginPwd(m_newPassword);
    User::instance()->login(m_email, m_newPassword);
    succeed(tr("Your password has been changed."), true);
}

void ChangePasswordWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
}
