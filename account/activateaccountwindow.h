#pragma once

#include "changedefaultpasswordwindow.h"

// Asks a user whose account has no password of its own yet (made by the backend, e.g. with an order) to set one.
// The same request and reminder as the default-password window; only its texts differ.
class ActivateAccountWindow final : public ChangeDefaultPasswordWindow
{
    Q_OBJECT

public:
    explicit ActivateAccountWindow(QWidget *parent);

protected:
    void retranslate() override;

private:
    void applyTexts();
};
