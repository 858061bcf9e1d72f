#pragma once

#include "widgets/basedialog.h"

#include <memory>

class DownloadSetting;
class GeneralSetting;

namespace Ui {
class settingFrame;
}

// The modal settings window: a navigation column (General, Download, Account, Notification) and the page
// stack. Built for one opening and destroyed after it; only its close button asks the pages to save.
class SettingDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit SettingDialog(QWidget *parent = nullptr);
    ~SettingDialog() override;

    void showGeneralPage();

public slots:
    void onCancelClicked();
    void onConfirmClicked();
    void onNavDownloadClicked(bool bToggled);
    void onNavGeneralClicked(bool bToggled);
    void onNavAccountClicked(bool bToggled);
    void onNavNotificationClicked(bool bToggled);
    void onCustomSaveClicked(bool bToggled);
    void onGenresClicked(bool bToggled);

private:
    void applyStyles();

    std::unique_ptr<Ui::settingFrame> m_ui;
    DownloadSetting *m_downloadPage = nullptr;
    GeneralSetting *m_generalPage = nullptr;
};
