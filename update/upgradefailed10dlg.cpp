/*
 * Shows the failure card and opens the manual download page on request. The shared "update dialog
 * open" flag follows the object's lifetime rather than its visibility: the constructor sets it and
 * the destructor clears it. A hidden instance that is not destroyed therefore still keeps
 * openUpgradeChecking() from starting a check.
 */
#include "upgradefailed10dlg.h"

#include "ui_upgradefailed10dlg.h"
#include "update/upgrade.h"
#include "update/upgradelook.h"
#include "update/windowdrag.h"

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeFailed10Dlg>())
{
    setUpdateDialogOpen(true);
    m_ui->setupUi(this);
    UpgradeLook::makeFrameless(this, false, UpgradeLook::kLargeCard);
    setStyleSheet(UpgradeLook::cardRules());
    m_ui->widget->setStyleSheet(UpgradeLook::linkRule());
    m_ui->okBtnLabel->setStyleSheet(UpgradeLook::accentLabelRule(QStringLiteral("okBtnLabel")));
    WindowDrag::install(this);
    connect(m_ui->okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

UpgradeFailed10Dlg::~UpgradeFailed10Dlg()
{
    setUpdateDialogOpen(false);
}

void UpgradeFailed10Dlg::onCloseClicked()
{
    close();
}

// The dialog stays open after the page is requested.
void UpgradeFailed10Dlg::onClickHereDownloadClicked()
{
    UpgradeLook::openManualDownloadPage();
}

// Drops a maximized or full-screen state when shown, but leaves a minimized window minimized.
void UpgradeFailed10Dlg::showEvent(QShowEvent *event)
{
    if (!isMinimized())
        showNormal();
    QDialog::showEvent(event);
}
