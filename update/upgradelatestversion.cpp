/*
 * Shows a modal card telling the user which version is running; it performs no update check
 * itself. The constructor builds the form, moves the close button onto the card, styles the
 * window, makes it draggable and fills in the version from AppInfo, which setVersion can replace
 * later. Both buttons lead to the same slot, which just closes the dialog.
 */
#include "upgradelatestversion.h"

#include "app/appinfo.h"
#include "ui_upgradelatestversion.h"
#include "update/upgradelook.h"
#include "update/windowdrag.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeLatestVersion>())
{
    m_ui->setupUi(this);
    setModal(true);
    // Out of the top row's layout, onto the card: the × is placed in the card's corner.
    m_ui->closeBtn->setParent(m_ui->main_wd);
    // Changing a widget's parent hides it, so without this call the × would stay invisible.
    m_ui->closeBtn->show();
    // Needs the finished form, because it finds the × and the heading by their object names.
    UpgradeLook::makeFrameless(this, true);
    m_ui->closeBtn->setIcon(QIcon(QStringLiteral(":/image/icon_close.png")));
    setStyleSheet(QStringLiteral(
        "QWidget#main_wd { background: #FFFFFF; border-radius: 16px; font-family: 'Poppins'; }"
        "QPushButton#closeBtn { border: none; background: transparent; padding: 0px; }"
        "QLabel#label { font-size: 20px; font-weight: 460; color: rgba(16, 20, 23, 1); }"
        "QLabel#versionLabel { font-size: 14px; font-weight: 460; color: rgba(16, 20, 23, 1); }"
        "QPushButton#okBtn {background: %1;border-radius: 4px; font-size: 14px; font-weight: 500;color:white;}"
        "QPushButton:hover#okBtn {background: %2;}")
                      .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)")));
    WindowDrag::install(this);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(AppInfo::instance()->version());
}

UpgradeLatestVersion::~UpgradeLatestVersion() = default;

void UpgradeLatestVersion::setVersion(const QString &version)
{
    m_ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
