#pragma once

#include "accountdialog.h"

namespace Ui {
class ForgetpwdWindow;
}

// Asks the backend to send a password-reset e-mail. The window stays open after a success, for the user to go
// back to the log-in.
class ForgetpwdWindow final : public AccountDialog
{
    Q_OBJECT

public:
    explicit ForgetpwdWindow(QWidget *parent);
    ~ForgetpwdWindow() override;

    // Set by the link back to the log-in just before the window closes; read by the opener.
    bool toLogin = false;

public slots:
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(QString email);

protected:
    void retranslate() override;

private:
    bool validateEmail(bool queryServer);
    QString typedEmail() const;

    Ui::ForgetpwdWindow *m_ui;
    AccountRequest *m_checkRequest;
    AccountRequest *m_forgetRequest;
};
