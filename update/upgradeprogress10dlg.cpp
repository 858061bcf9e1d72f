#include "upgradeprogress10dlg.h"

#include "ui_upgradeprogressform.h"
#include "update/upgrade.h"
#include "update/upgradelook.h"
#include "update/upgradeprogresspanel.h"
#include "update/windowdrag.h"

#include <QDateTime>

namespace {

constexpr qint64 kRetryGuardMs = 2000;

UpgradeProgress10Dlg *g_current = nullptr;
// One guard for every window of the run: a new window does not reopen the door a double click just closed.
qint64 g_lastRetryClick = -1;

bool passRetryGuard()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (g_lastRetryClick >= 0 && now - g_lastRetryClick < kRetryGuardMs)
        return false;
    g_lastRetryClick = now;
    return true;
}

} // namespace

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget *parent)
    : QMainWindow(parent)
    , m_panel(nullptr)
{
    g_current = this;
    setUpdateDialogOpen(true);
    setWindowTitle(tr("Update"));
    m_panel = new UpgradeProgressPanel(UpgradeProgressPanel::Optional, this);
    setCentralWidget(m_panel->form());
    setFixedSize(459, 506);
    UpgradeLook::makeFrameless(this, false, UpgradeLook::kLargeCard);
    WindowDrag::install(this);
    Ui::UpgradeProgressForm *ui = m_panel->ui();
    connect(ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->cancelBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    if (g_current == this)
        g_current = nullptr;
    setUpdateDialogOpen(false);
}

UpgradeProgress10Dlg *UpgradeProgress10Dlg::current()
{
    return g_current;
}

void UpgradeProgress10Dlg::bringForward(bool raiseWindow)
{
    showMinimized();
    showNormal();
    if (raiseWindow) {
        raise();
        activateWindow();
    }
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    deleteLater();
    close();
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    if (!passRetryGuard())
        return;
    if (m_panel->isInstallReady()) {
        m_panel->install();
    } else if (m_panel->isFailed()) {
        m_panel->retry();
    } else {
        // Off the screen and the taskbar; the download goes on and the update-check entries bring it back.
        m_sentToBackground = true;
        hide();
    }
}

void UpgradeProgress10Dlg::onTopMost()
{
    m_topMost = true;
    setStaysOnTop(true);
    setVisible(true);
}

void UpgradeProgress10Dlg::onNoTopMost()
{
    m_topMost = false;
    setStaysOnTop(false);
}

void UpgradeProgress10Dlg::setStaysOnTop(bool onTop)
{
    // Changing the flags re-creates the native window, so they change only on a real change of the request.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        show();
}

void UpgradeProgress10Dlg::showEvent(QShowEvent *event)
{
    m_sentToBackground = false;
    QMainWindow::showEvent(event);
}
