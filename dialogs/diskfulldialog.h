#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class DiskFullDialog;
}

// The warning before a download onto a nearly full volume: "OK" means "take me to the settings instead", "No" and
// the cross let the download go ahead. "Don't show this again" is stored the moment it is toggled.
class DiskFullDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit DiskFullDialog(QWidget *parent = nullptr);
    ~DiskFullDialog() override;

    static bool isOpen();

    // What every download starter runs before it hands a download over: tests the folder's volume and, when it is
    // nearly full, asks. False when the user chose the settings (which are then asked for): do not start.
    static bool allowsDownloadTo(const QString &folder);
    // After a download failed for want of room, which is test enough: asks (unless open or switched off) and
    // opens the settings when the user wants another folder. True when the user chose the settings. When the disk
    // of the data folder is the full one, says so instead.
    static bool askForAnotherFolder();

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    static bool askForDownloadFolder(bool afterFailure);
    void tellDataFolderFull(const QString &folder);

    Ui::DiskFullDialog *m_ui;
};
