/*
 * Hosts the shared download panel in a modal dialog that cannot be dismissed by keyboard or by a
 * close request. The panel starts the download while it is being constructed, and this class only
 * routes the two buttons: one to install or retry, the other to the question whether to quit.
 */
#include "upgradeprogressforce10dlg.h"

#include "ui_upgradeprogressform.h"
#include "update/upgradelook.h"
#include "update/upgradeprogresspanel.h"
#include "update/windowdrag.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_panel(new UpgradeProgressPanel(UpgradeProgressPanel::Forced, this))
{
    setWindowTitle(tr("Upgrade Dialog"));
    setModal(true);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel->form());
    setFixedSize(459, 506);
    UpgradeLook::makeFrameless(this, true, UpgradeLook::kLargeCard);
    setWindowFlags(windowFlags() | Qt::Popup);
    WindowDrag::install(this);
    Ui::UpgradeProgressForm *ui = m_panel->ui();
    connect(ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg() = default;

// Needs no check for a running download, since the panel's retry does nothing unless the download
// has failed.
void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    if (m_panel->isInstallReady())
        m_panel->install();
    else
        m_panel->retry();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    UpgradeLook::askQuitForUpdate(this);
}

// Swallows keys that reach the dialog; QDialog would otherwise close on Escape.
void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

// Refusing the event keeps the dialog open even when close() is called on it.
void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
