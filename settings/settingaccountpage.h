#pragma once

#include "app/languagenotify.h"

#include <QFrame>

#include <functional>
#include <memory>

class QDialog;

namespace Ui {
class SettingAccountPage;
}

// The Account page of the settings dialog: the logged-in account's e-mail and a masked password, each with a
// button that opens the window changing it. It stores nothing itself.
class SettingAccountPage : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    // Builds an account window with the given parent; null when there is none to open.
    using WindowMaker = std::function<QDialog *(QWidget *parent)>;

    explicit SettingAccountPage(QWidget *parent = nullptr);
    ~SettingAccountPage() override;

    void updateAccountInfo();
    void onLanguageChanged() override;

    // The change-e-mail and change-password windows, supplied by the account windows' owner.
    static void setChangeEmailWindow(WindowMaker maker);
    static void setChangePasswordWindow(WindowMaker maker);

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    void onUserLogin(int memberType);

private:
    void applyStyles();
    void runWindow(const WindowMaker &maker);

    std::unique_ptr<Ui::SettingAccountPage> m_ui;
};
