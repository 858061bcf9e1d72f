#pragma once

#include "accountdialog.h"

namespace Ui {
class ChangePasswordWindow;
}

// A logged-in user replaces the account's password: the current one, the new one twice. On success the account
// service logs in again with the new password.
class ChangePasswordWindow final : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordWindow(QWidget *parent);
    ~ChangePasswordWindow() override;

public slots:
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd, QString newpwd);

protected:
    void retranslate() override;

private:
    void onChanged();

    Ui::ChangePasswordWindow *m_ui;
    AccountRequest *m_request;
    QString m_email;
    QString m_newPassword;
};
