#pragma once

#include "widgets/basedialog.h"

class QButtonGroup;

namespace Ui {
class CloseTipDialog;
}

// The exit reminder: whether closing the main window goes to the tray or ends the program. "OK" stores what
// changed (and "Don't show this again") and accepts; the cross rejects and stores nothing.
class CloseTipDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit CloseTipDialog(QWidget *parent = nullptr);
    ~CloseTipDialog() override;

    bool isExitChosen() const { return !m_trayChosen; }

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();
    void onExitToggled(bool bFlag);
    void onTrayToggled(bool bFlag);

private:
    Ui::CloseTipDialog *m_ui;
    bool m_trayChosen = false;
    bool m_neverShow = false;
    QButtonGroup *m_choices = nullptr;
};
