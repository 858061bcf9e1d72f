#pragma once

#include "accountdialog.h"

namespace Ui {
class ChangeDefaultPasswordWindow;
}

// Asks a user still on the account's default password to choose a new one. Closing it drops the reminder.
class ChangeDefaultPasswordWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent);
    ~ChangeDefaultPasswordWindow() override;

public slots:
    void onClose();
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd);

protected:
    void retranslate() override;
    // The two lines over the fields, for windows that ask for a password for another reason.
    void setIntroTexts(const QString &title, const QString &line);

private:
    bool validateFields();
    void onChanged();

    Ui::ChangeDefaultPasswordWindow *m_ui;
    AccountRequest *m_request;
    QString m_email;
    QString m_password;
};
