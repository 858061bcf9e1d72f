/*
 * Takes a new password twice, checks both fields locally and sends it for the address stored as
 * registerEmail. Submit button and Enter lead to the same slot, which validates, shows the overlay
 * and submits; success comes back to onChanged, which updates the stored settings, logs in with
 * the new password and closes the window. Failures appear under the second field.
 */
#include "changedefaultpasswordwindow.h"

#include "accountrequest.h"
#include "ui_changedefaultpasswordwindow.h"

#include "app/appcolor.h"
#include "data/config.h"
#include "remote/appurl.h"
#include "services/user.h"

namespace {

// %1 and %2 are the normal gradient, %3 and %4 the hover gradient, %5 the text and %6 the focus
// border. The order of the arguments must follow these numbers, not the order of the placeholders
// in the text, where %5 comes before %3.
QString submitStyle()
{
    const AppColor *colors = AppColor::instance();
    return QStringLiteral("QPushButton#submitBtn { border: 0; background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                          "y2:0, stop:0 %1, stop:1 %2); border-radius: 20px; font-size: 16px; color: %5; }"
                          "QPushButton#submitBtn:hover { background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                          "y2:0, stop:0 %3, stop:1 %4); }"
                          "QLineEdit:focus { border: 1px solid %6; }"
                          "QLabel[accountRole=\"error\"] { padding-left: 16px; font-family: \"Open Sans\"; }")
        .arg(colors->appGradientButtonBegin(), colors->appGradientButtonEnd(), colors->appGradientButtonHoverBegin(),
             colors->appGradientButtonHoverEnd(), colors->appButtonText(), colors->appButton());
}

} // namespace

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : AccountDialog(parent, true)
    , m_ui(new Ui::ChangeDefaultPasswordWindow)
    , m_request(new AccountRequest(AccountRequest::Transport::Shared, QStringLiteral("[Change Default Pwd]"), this))
{
    m_ui->setupUi(contentFrame());
    finishForm(tr("Change Default Password"));
    // In Qt a style sheet on a nearer ancestor takes precedence, so these rules override the ones
    // finishForm put on the content frame.
    m_ui->widget_3->setStyleSheet(submitStyle());
    m_request->setResends(1, 0);
    m_request->setChangesAccount(true);
    addEyeButton(m_ui->changePwdEdit, QStringLiteral("changePwdEye"));
    addEyeButton(m_ui->changePwd2Edit, QStringLiteral("changePwd2Eye"));

    const auto submit = [this] { onSubmitBtnClicked(); };
    watchPasswordField(m_ui->changePwdEdit, m_ui->changePwdLabel, submit);
    watchPasswordField(m_ui->changePwd2Edit, m_ui->changePwd2Label, submit);
    // finishForm has already connected this button to reject, which therefore runs first; onClose
    // additionally drops the stored reminder.
    connect(closeButton(), &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    connect(m_request, &AccountRequest::sSucceeded, this, &ChangeDefaultPasswordWindow::onChanged);
    reportFailures(m_request, m_ui->changePwd2Label);
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow()
{
    unwatchFields();
    // Frees only the struct of pointers; the widgets themselves belong to the content frame.
    delete m_ui;
}

void ChangeDefaultPasswordWindow::onClose()
{
    Config::instance()->setRegisterPwdNotice(QString());
    reject();
}

// Stops at the first problem, so a submit shows one error at most: first field, second field, then
// the comparison. The lines are cleared beforehand because checkPassword leaves old text in place
// when a field passes.
bool ChangeDefaultPasswordWindow::validateFields()
{
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    if (!checkPassword(m_ui->changePwdEdit, m_ui->changePwdLabel)
        || !checkPassword(m_ui->changePwd2Edit, m_ui->changePwd2Label))
        return false;
    if (m_ui->changePwdEdit->text() == m_ui->changePwd2Edit->text())
        return true;
    showError(m_ui->changePwd2Label, QStringLiteral("The password does not match the previous one."));
    return false;
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    if (!validateFields())
        return;
    showLoading();
    onBeginNetworkLogin(Config::instance()->registerEmail(), m_ui->changePwdEdit->text());
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(QString email, QString pwd)
{
    // Kept because onChanged runs later and must use what was actually sent, not what the fields
    // hold by then.
    m_email = email;
    m_password = pwd;
    m_request->submit(AppUrl::instance()->setPassword(), { { QStringLiteral("email"), email },
                                                           { QStringLiteral("password"), pwd },
                                                           { QStringLiteral("site"), AppUrl::instance()->argSite() } });
}

void ChangeDefaultPasswordWindow::onChanged()
{
    Config *config = Config::instance();
    config->setRegisterPwdNotice(QString());
    // Remember password stays the user's choice: only a password already remembered for this account follows.
    if (config->rememberLogin() && config->rememberLoginAccount() == m_email)
        config->setRememberLoginPwd(m_password);
    User::instance()->login(m_email, m_password);
    succeed(tr("Changed successfully."), false);
}

void ChangeDefaultPasswordWindow::setIntroTexts(const QString &title, const QString &line)
{
    m_ui->parseTipsLabel->setText(title);
    m_ui->label->setText(line);
}

// Error lines are worked out again from the current text instead of being kept. An empty field
// therefore shows its message after a language change even if it was never visited, and a mismatch
// message is gone until the next submit.
void ChangeDefaultPasswordWindow::retranslate()
{
    m_ui->retranslateUi(contentFrame());
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    checkPassword(m_ui->changePwdEdit, m_ui->changePwdLabel);
    checkPassword(m_ui->changePwd2Edit, m_ui->changePwd2Label);
}
