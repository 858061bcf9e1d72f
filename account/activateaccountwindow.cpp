/*
 * Reuses the default-password form and request, writing its own title and intro over the base
 * class's after construction and after each language change.
 */
#include "activateaccountwindow.h"

ActivateAccountWindow::ActivateAccountWindow(QWidget *parent)
    : ChangeDefaultPasswordWindow(parent)
{
    applyTexts();
}

void ActivateAccountWindow::retranslate()
{
    ChangeDefaultPasswordWindow::retranslate();
    applyTexts();
}

void ActivateAccountWindow::applyTexts()
{
    setCaptionText(tr("Set Password"));
    setWindowTitle(tr("Set Password"));
    setIntroTexts(tr("Your account does not have a password yet."), tr("Please set one to log in on other devices."));
}
