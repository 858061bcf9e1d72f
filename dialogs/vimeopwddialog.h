#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class VimeoPwdDialog;
}

// Asks for the password of a private video. A non-blank entry is kept (without its end blanks) and accepts the
// dialog; the opener reads it through password() and asks for the access token itself.
class VimeoPwdDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit VimeoPwdDialog(QWidget *parent = nullptr);
    ~VimeoPwdDialog() override;

    QString password() const { return m_password; }

public slots:
    void onCloseClicked();
    void onOkClicked();
    void onLineEditChanged(const QString &text);

private:
    void setBusy(bool busy);

    Ui::VimeoPwdDialog *m_ui;
    QString m_password;
};
