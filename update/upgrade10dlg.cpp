/*
 * Fills a modal card with a version and release notes and leaves it with one of two answers.
 * Declining just closes the card. Accepting hides it and hands over to the installer window, which
 * is created without a parent and so outlives this dialog.
 */
#include "upgrade10dlg.h"

#include "ui_upgrade10dlg.h"
#include "update/releasenotes.h"
#include "update/upgradelook.h"
#include "update/upgradeprogress10dlg.h"
#include "update/windowdrag.h"

Upgrade10Dlg::Upgrade10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Upgrade10Dlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    UpgradeLook::makeFrameless(this, true, UpgradeLook::kLargeCard);
    setStyleSheet(UpgradeLook::cardRules() + UpgradeLook::secondaryButtonRule(QStringLiteral("QLabel#cancelBtnLabel")));
    m_ui->updateBtnLabel->setStyleSheet(UpgradeLook::accentLabelRule(QStringLiteral("updateBtnLabel")));
    WindowDrag::install(this);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->cancelBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
}

// Defined here, where the Ui type is complete, because the unique_ptr in the header sees only a
// forward declaration and could not delete it.
Upgrade10Dlg::~Upgrade10Dlg() = default;

void Upgrade10Dlg::setVersion(const QString &version)
{
    m_ui->versionText->setText(tr("A new version %1 is available. Would you like to update now?").arg(version));
}

void Upgrade10Dlg::setReleaseNotes(const QString &notes)
{
    ReleaseNotes::show(m_ui->releaseNotesText, notes);
}

// Hides the offer first so that it does not stay up beside the installer window.
void Upgrade10Dlg::onUpdateClicked()
{
    hide();
    // One installer window at a time: a second "Update" brings the running one back.
    UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::current();
    if (!window)
        window = new UpgradeProgress10Dlg(nullptr);
    window->bringForward(true);
    close();
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}
