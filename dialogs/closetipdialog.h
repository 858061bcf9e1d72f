#pragma once

#include "widgets/basedialog.h"

class QCheckBox;
class QRadioButton;

// The exit reminder: whether closing the main window goes to the tray or ends the program. OK stores the choice
// (and "Don't show this again") and accepts; the caption's close button rejects and stores nothing.
class CloseTipDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit CloseTipDialog(QWidget *parent = nullptr);

    bool isExitChosen() const;

private:
    void onOkClicked();

    QRadioButton *m_trayChoice = nullptr;
    QRadioButton *m_exitChoice = nullptr;
    QCheckBox *m_dontShow = nullptr;
};
