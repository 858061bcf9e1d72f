#pragma once

#include "accountdialog.h"

#include <QModelIndex>

namespace Ui {
class LoginWindow;
}
class AccountRequest;
class StdLineedit;

// The log-in window: an e-mail field that remembers earlier accounts, the password with its eye, Remember password,
// and links to the forgotten-password and sign-up windows. The token it receives goes to the account service,
// which finishes the log-in; the window closes when the service reports that log-in done.
class LoginWindow final : public AccountDialog
{
    Q_OBJECT

public:
    explicit LoginWindow(QWidget *parent);
    ~LoginWindow() override;

    void setEmail(const QString &email);

    // Set by the links just before the window closes; read by the opener.
    bool toForgetPwd = false;
    bool toSignup = false;

public slots:
    void onLoginBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailText(QString text);
    void removeLoginItem(QModelIndex index);

protected:
    void retranslate() override;

private:
    bool validateEmail(bool queryServer);
    void updateDropdownArrow();
    void onLoginSucceeded(const QJsonObject &reply);
    QString typedEmail() const;

    Ui::LoginWindow *m_ui;
    StdLineedit *m_emailEdit;
    AccountRequest *m_loginRequest;
    AccountRequest *m_checkRequest;
    QString m_comboStyleSheet;
    QString m_email;
    QString m_password;
    QString m_handedToken; // the token this window gave the account service, until the service answers
};
