#pragma once

#include "widgets/basedialog.h"

class QCheckBox;
class QPushButton;

// The warning before a download to a nearly full volume: Accepted ("OK") means the user wants to change the
// download location, Rejected ("No", the cross) lets the download go on.
class DiskFullDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit DiskFullDialog(QWidget *parent = nullptr);
    ~DiskFullDialog() override;

    // True while a warning exists; callers open no second one.
    static bool isOpen();

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    QCheckBox *m_neverShow;
    QPushButton *m_ok;
    QPushButton *m_no;
};
