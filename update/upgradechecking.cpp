/*
 * Runs one update check behind a small progress window. The constructor connects to the
 * controller's outcome signals, starts the check and then a one-second tick that only moves the
 * bar. The first "no update" or failure signal replaces this window with an answer dialog through
 * answerWith(), and m_answered blocks later ones. The controller's close signal ends the window
 * without an answer.
 */
#include "upgradechecking.h"

#include "app/appinfo.h"
#include "ui_upgradechecking.h"
#include "update/upgrade.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradelook.h"
#include "update/windowdrag.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"

#include <QPalette>
#include <QPixmap>

namespace {

constexpr int kTickMs = 1000;
constexpr int kTicks = 10;

// Centred on the main window when there is one, else left where the toolkit puts it.
void centerOnMainWindow(QWidget *dialog)
{
    QWidget *main = g_mainWindow.data();
    if (!main)
        return;
    const QPoint local((main->width() - dialog->width()) / 2, (main->height() - dialog->height()) / 2);
    dialog->move(main->mapToGlobal(local));
}

} // namespace

UpgradeChecking::UpgradeChecking(bool closeAtOnce, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeChecking>())
    , m_closeAtOnce(closeAtOnce)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Check for Updates"));
    UpgradeLook::makeFrameless(this, true, UpgradeLook::kSmallCard);
    // The card's picture is set as it is: a style sheet would take the picture named like its high-resolution
    // variant, which is another window's card.
    QPalette card = m_ui->widget->palette();
    card.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/image/upgrade_bg.png")));
    m_ui->widget->setPalette(card);
    // A child widget does not paint its palette's window brush by itself, so without this the
    // picture would not appear.
    m_ui->widget->setAutoFillBackground(true);
    setStyleSheet(
        UpgradeLook::closeButtonRule(QStringLiteral("closeBtn"), QStringLiteral(":/image/upgrade_black_x.png"))
        + QStringLiteral("QLabel#label { font-family: 'Poppins'; font-weight: 600; font-size: 24px; font-weight: 600; "
                         "color: #000000; }")
        + UpgradeLook::secondaryButtonRule(QStringLiteral("QPushButton#cancelBtn")));
    m_ui->widget->setStyleSheet(UpgradeLook::progressBarRule(QStringLiteral("progressBar"),
                                                             QStringLiteral("rgba(28, 141, 252, 1)"), 3));
    WindowDrag::install(this);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade *upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);
    // In this mode no check starts and the bar never moves; the window closes itself after 300 ms.
    if (m_closeAtOnce) {
        QTimer::singleShot(300, this, &UpgradeChecking::close);
        return;
    }
    // Started after the connections above, so an outcome reported during the call still arrives.
    // With false the controller does not show its own progress dialog next to this one.
    upgrade->checkUpdate(false);
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_tickTimer.start();
}

UpgradeChecking::~UpgradeChecking()
{
    m_tickTimer.stop();
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onCloseUpgradeCheck()
{
    close();
}

// Both arguments are ignored: the answer shows the running version from AppInfo, not the online
// one.
void UpgradeChecking::onNotNeedUpgrade(bool, QString)
{
    // One answer per window, whatever else the controller reports while the answer is up.
    if (m_answered)
        return;
    auto *latest = new UpgradeLatestVersion(this);
    // The size must be settled before centring, which works from width() and height().
    latest->adjustSize();
    centerOnMainWindow(latest);
    latest->setVersion(AppInfo::instance()->version());
    answerWith(latest);
}

void UpgradeChecking::onUpgrade404(int)
{
    if (!m_answered)
        answerWith(new UpgradeFailed10Dlg(this));
}

void UpgradeChecking::answerWith(QDialog *answer)
{
    // Set before exec(), whose nested event loop can deliver further outcome signals to this
    // window.
    m_answered = true;
    hide();
    // The answer is deleted when its exec() ends, so the pointer must not be used after that.
    answer->setAttribute(Qt::WA_DeleteOnClose);
    answer->exec();
    close();
}

// The bar follows elapsed time, not the check's real progress: the third tick shows 30. The count
// stops at 10, so a check that takes longer leaves the bar at 100.
void UpgradeChecking::onTimeout()
{
    m_ticks = qMin(m_ticks + 1, kTicks);
    m_ui->progressBar->setValue(m_ticks * 10);
}
