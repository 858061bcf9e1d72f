#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class UcNormalLicense;
}

// The account card under the title bar's user button: picture, name and e-mail, Change Password and Log out.
// A pop-up: any click outside closes it, and it is freed once closed.
class UcNormalLicense final : public BaseDialog
{
    Q_OBJECT

public:
    explicit UcNormalLicense(QWidget *parent);
    ~UcNormalLicense() override;

signals:
    // The card has closed; the receiver opens the change-password window.
    void sChangePwd();

public slots:
    void onLogoutClicked();
    void onChangePwdClicked();

private:
    Ui::UcNormalLicense *m_ui;
};
