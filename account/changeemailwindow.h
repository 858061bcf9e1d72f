#pragma once

#include "accountdialog.h"

namespace Ui {
class ChangeEmailWindow;
}

// A logged-in user moves the account to another e-mail address, confirmed with the password. The new address is
// checked with the backend when the user leaves its field.
class ChangeEmailWindow final : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangeEmailWindow(QWidget *parent);
    ~ChangeEmailWindow() override;

public slots:
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd, QString token);

protected:
    void retranslate() override;

private:
    bool validateEmail(bool queryServer);
    QString newEmail() const;
    void onChanged();

    Ui::ChangeEmailWindow *m_ui;
    AccountRequest *m_checkRequest;
    AccountRequest *m_changeRequest;
    QString m_email;
};
