#pragma once

#include "widgets/basedialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class StdLoading;

// Asks for the password of a private video. A non-blank entry is kept (without its end blanks) and accepts the
// dialog; the opener reads it through password() and asks for the access token itself.
class VimeoPwdDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit VimeoPwdDialog(QWidget *parent = nullptr);

    QString password() const { return m_password; }

public slots:
    void onCloseClicked();
    void onOkClicked();
    void onLineEditChanged(const QString &text);

private:
    void buildForm();
    void setBusy(bool busy);

    QString m_password;
    QPushButton *m_closeBtn = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_msgLabel = nullptr;
    QPushButton *m_okBtn = nullptr;
    StdLoading *m_spinner = nullptr;
};
