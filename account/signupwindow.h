#pragma once

#include "accountdialog.h"

namespace Ui {
class SignupWindow;
}

// A new account from an e-mail address, a password and a user name. The new account's e-mail is offered to the
// log-in window afterwards.
class SignupWindow final : public AccountDialog
{
    Q_OBJECT

public:
    explicit SignupWindow(QWidget *parent);
    ~SignupWindow() override;

    static bool isEmailValid(const QString &text);

    // Read by the opener after the window closed: the link back to the log-in, and the account just created.
    bool toLogin = false;
    QString registeredEmail;

public slots:
    void onSignupBtnClicked();
    void onBeginNetworkLogin(QString email, QString name, QString pwd);

protected:
    void retranslate() override;

private:
    bool validateEmail(bool queryServer);
    bool validateName();
    QString typedEmail() const;
    QString typedName() const;
    void onSignedUp(const QJsonObject &reply);

    Ui::SignupWindow *m_ui;
    AccountRequest *m_checkRequest;
    AccountRequest *m_registerRequest;
    QString m_email;
    QString m_password;
};
