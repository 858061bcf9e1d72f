#pragma once

#include "widgets/basedialog.h"

// Invites users to translate the interface: two steps and a "Send Email" button that prepares a mail to support.
class TranslateHelpDialog final : public BaseDialog
{
    Q_OBJECT

public:
    explicit TranslateHelpDialog(QWidget *parent = nullptr);
    ~TranslateHelpDialog() override;

    // The prepared mail: recipient, subject and body; an empty support address leaves the recipient out.
    static QUrl mailLink();

public slots:
    void onCloseClicked();
    void onSendEmailClicked();
};
