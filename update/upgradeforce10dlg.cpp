/*
 * Holds the user at a forced update by blocking the usual ways to dismiss a dialog. Key presses
 * are swallowed and close events refused, so what remains is to start the download or use the
 * close button, which asks about quitting.
 */
#include "upgradeforce10dlg.h"

#include "ui_upgradeforce10dlg.h"
#include "update/releasenotes.h"
#include "update/upgradelook.h"
#include "update/upgradeprogressforce10dlg.h"
#include "update/windowdrag.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeForce10Dlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    UpgradeLook::makeFrameless(this, true, UpgradeLook::kLargeCard);
    setWindowFlags(windowFlags() | Qt::Popup);
    setStyleSheet(UpgradeLook::cardRules());
    m_ui->updateBtnLabel->setStyleSheet(UpgradeLook::accentLabelRule(QStringLiteral("updateBtnLabel")));
    WindowDrag::install(this);
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
}

UpgradeForce10Dlg::~UpgradeForce10Dlg() = default;

void UpgradeForce10Dlg::setReleaseNotes(const QString &notes)
{
    ReleaseNotes::show(m_ui->releaseNotesText, notes);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    // Hiding ends this dialog's exec(), but that call returns only after this slot and the
    // download's nested loop have finished.
    hide();
    UpgradeProgressForce10Dlg download(this);
    download.exec();
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    UpgradeLook::askQuitForUpdate(this);
}

// Skips QDialog's handling, where Escape would reject the dialog and Enter could press a default
// button.
void UpgradeForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
