/*
 * Drives the download form from the signals of an UpgradeInstaller that it creates and starts.
 * Progress, failure, completion and install results each arrive in a slot that updates the labels
 * and the two flags m_failed and m_installReady. The host window reads those flags to decide what
 * a click on the shared action button means, then calls retry or install, which check the same
 * flags again. The kind set at construction decides the button's look, whether a cancel button
 * exists and how a retry proceeds.
 */
#include "upgradeprogresspanel.h"

#include "app/appcolor.h"
#include "app/shellhelpers.h"
#include "update/packagecheck.h"
#include "ui_upgradeprogressform.h"
#include "update/upgradeinstaller.h"
#include "update/upgradelook.h"

#include <QTimer>

namespace {

constexpr int kInstallReadyDelayMs = 2000;

} // namespace

UpgradeProgressPanel::UpgradeProgressPanel(Kind kind, QWidget *host)
    : QObject(host)
    , m_kind(kind)
    , m_form(new QWidget(host))
    , m_ui(std::make_unique<Ui::UpgradeProgressForm>())
    , m_installer(new UpgradeInstaller(kind == Optional, this))
{
    m_ui->setupUi(m_form);
    m_ui->textBrowser->document()->setDocumentMargin(0);
    // Kept before anything overwrites them: showOutcome replaces both texts, and showDownloading
    // puts these back on a retry.
    m_heading = m_ui->label->text();
    m_text = m_ui->textBrowser->toHtml();
    applyLooks();
    // A forced update has no cancel button, so the action button is placed alone. The pointer is
    // set to null because onInstallFinished tests it before use.
    if (m_kind == Forced) {
        delete m_ui->cancelBtnLabel;
        m_ui->cancelBtnLabel = nullptr;
        m_ui->retryBtnLabel->setGeometry(100, 400, 260, 48);
    }
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, [] { UpgradeLook::openManualDownloadPage(); });
    connect(m_installer, &UpgradeInstaller::sProgress, this, &UpgradeProgressPanel::onProgress);
    connect(m_installer, &UpgradeInstaller::sFailed, this, &UpgradeProgressPanel::onFailed);
    connect(m_installer, &UpgradeInstaller::sDownloaded, this, &UpgradeProgressPanel::onDownloaded);
    connect(m_installer, &UpgradeInstaller::sInstallingChanged, this, &UpgradeProgressPanel::onInstallingChanged);
    connect(m_installer, &UpgradeInstaller::sInstallFinished, this, &UpgradeProgressPanel::onInstallFinished);
    // The connections and the downloading state come before start, so a signal sent from within
    // start would still reach its slot and its display would not be overwritten.
    showDownloading();
    m_installer->start();
}

UpgradeProgressPanel::~UpgradeProgressPanel() = default;

void UpgradeProgressPanel::applyLooks()
{
    const AppColor *colors = AppColor::instance();
    m_form->setStyleSheet(UpgradeLook::cardRules() + UpgradeLook::linkRule()
                          + UpgradeLook::secondaryButtonRule(QStringLiteral("QLabel#cancelBtnLabel")));
    m_ui->widget_2->setStyleSheet(
        UpgradeLook::progressBarRule(QStringLiteral("progressBar"), colors->appButton(), 3)
        + QStringLiteral("QLabel#progressLabel { font-family: 'Poppins'; font-size: 14px; font-weight: 600; "
                         "color: #9C9C9C; }"
                         "QLabel#failedLabel { font-family: 'Poppins'; font-size: 14px; font-weight: 600; "
                         "color: #FF0000; }"));
    // The optional window takes the fixed accent colour, the forced one a gradient from the
    // application's own colours.
    if (m_kind == Optional) {
        m_ui->retryBtnLabel->setStyleSheet(UpgradeLook::accentLabelRule(QStringLiteral("retryBtnLabel")));
        return;
    }
    m_ui->retryBtnLabel->setStyleSheet(
        QStringLiteral("QLabel#retryBtnLabel { background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 %1, stop:1 %2); color: %3; border-radius: 24px; font-family: 'Poppins'; font-weight: 600; "
                       "font-size: 20px; font-weight: 600; } QLabel#retryBtnLabel:disabled { background: #C6C6C6; }")
            .arg(colors->appGradientButtonBegin(), colors->appGradientButtonEnd(), colors->appButtonText()));
}

void UpgradeProgressPanel::setRetryText(const QString &text, bool visible)
{
    m_ui->retryBtnLabel->setText(text);
    m_ui->retryBtnLabel->setVisible(visible);
}

// Used for the first start and for every retry. The action button reads "Run in Background" here,
// an offer only the optional window makes; the forced one hides the button until there is
// something to retry or install.
void UpgradeProgressPanel::showDownloading()
{
    m_failed = false;
    m_ui->label->setText(m_heading);
    m_ui->textBrowser->setHtml(m_text);
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    setRetryText(tr("Run in Background"), m_kind == Optional);
}

// Must call showDownloading first, as that clears m_failed; a second click then returns early
// instead of starting the installer twice.
void UpgradeProgressPanel::retry()
{
    if (!m_failed)
        return;
    showDownloading();
    if (m_kind == Optional)
        m_installer->start();
    else
        m_installer->resume();
}

void UpgradeProgressPanel::install()
{
    if (m_installReady)
        m_installer->install();
}

void UpgradeProgressPanel::onProgress(int percent)
{
    // Only %1 is a marker; the last % is plain text, so 42 shows as "42%".
    m_ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    m_ui->progressBar->setValue(percent);
}

// Clears m_installReady as well, since the host windows test that flag first and would otherwise
// install instead of retrying.
void UpgradeProgressPanel::onFailed()
{
    m_failed = true;
    m_installReady = false;
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
    setRetryText(tr("Retry"), true);
    // One card that says why: a package that is not the published one is no network trouble.
    if (m_installer->wasRejected())
        showRejected();
}

void UpgradeProgressPanel::onDownloaded()
{
    // The button changes to "Install" only after the delay, so the state is checked again then: a
    // failure in those two seconds must keep "Retry" on screen. With this object as context, the
    // timer never fires into a destroyed panel.
    QTimer::singleShot(kInstallReadyDelayMs, this, [this] {
        if (m_failed || !m_installer->isReady())
            return;
        m_installReady = true;
        setRetryText(tr("Install"), true);
    });
}

// Blocks a second click while an install runs; the style rules show the disabled button in grey.
void UpgradeProgressPanel::onInstallingChanged(bool installing)
{
    m_ui->retryBtnLabel->setEnabled(!installing);
}

// Only Installed ends the offer to install. The cases for a missing installer, a failed start, a
// refusal and an error leave m_installReady alone, so the button can start another attempt. The
// exit code is used only for Failed.
void UpgradeProgressPanel::onInstallFinished(int outcome, int exitCode)
{
    switch (outcome) {
    case UpgradeInstaller::Installed:
        m_installReady = false;
        m_ui->retryBtnLabel->hide();
        if (m_ui->cancelBtnLabel)
            m_ui->cancelBtnLabel->setText(tr("Close"));
        showOutcome(tr("Update Installed"), tr("The new version is installed. It starts the next time you open the program."));
        break;
    case UpgradeInstaller::NoInstaller:
        showOutcome(tr("Ready to Install"),
                    tr("The update package is in the folder that has just opened. Install it with your package "
                       "manager."));
        openInExplorer(PackageCheck::privateFolder());
        break;
    case UpgradeInstaller::StartFailed:
        showOutcome(tr("Install Failed"), tr("The package manager could not be started."));
        break;
    case UpgradeInstaller::Refused:
        showOutcome(tr("Install Cancelled"), tr("The authorisation to install the update was refused."));
        break;
    case UpgradeInstaller::Failed:
        showOutcome(tr("Install Failed"), tr("The package manager stopped with error %1.").arg(exitCode));
        break;
    default:
        showRejected();
        break;
    }
}

void UpgradeProgressPanel::showRejected()
{
    showOutcome(tr("Downloading Updates"),
                tr("The downloaded update did not match the published one and was deleted. Please try "
                   "again, or download the update from our website."));
}

// Set as plain text, so characters such as < in a translation are not read as markup.
void UpgradeProgressPanel::showOutcome(const QString &heading, const QString &text)
{
    m_ui->label->setText(heading);
    m_ui->textBrowser->setPlainText(text);
}
