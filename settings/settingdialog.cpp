/*
 * Builds the settings window and switches its page stack from the navigation buttons. A button's
 * toggled signal reaches the slot that puts the matching page in front. Closing through the close
 * button runs onCancelClicked(), which saves the Download and General pages before the window
 * closes. The form has to be set up before the rest of the constructor, since the title, the pages
 * and the buttons come from it.
 */
#include "settingdialog.h"

#include "services/user.h"
#include "settings/downloadsetting.h"
#include "settings/generalsetting.h"
#include "ui_settingdialog.h"
#include "widgets/focusring.h"

#include <QTimer>

namespace {

constexpr int kCaptionHeight = 490;
constexpr int kBorderRadius = 8;
constexpr int kHideAccountDelayMs = 100;

} // namespace

SettingDialog::SettingDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::settingFrame>())
{
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(kCaptionHeight);
    // Creates the widgets inside the base dialog's content frame; the lines below use them,
    // starting with the title text.
    m_ui->setupUi(contentFrame());
    setWindowTitle(m_ui->title_label->text());
    adjustToContent();
    setBorderRadius(kBorderRadius);
    // The login state is read once, while the dialog is being built; a login made later does not
    // bring the button back.
    if (!User::instance()->isLoggedIn()) {
        // Bound to the dialog: one destroyed within the delay runs nothing.
        QTimer::singleShot(kHideAccountDelayMs, this, [this] { m_ui->settingsNavAccountBtn->hide(); });
    }
    // Plain pointers for onCancelClicked(); the form's widget tree owns both pages.
    m_downloadPage = m_ui->downloadPage;
    m_generalPage = m_ui->generalPage;
    // Chosen explicitly, so the start page does not depend on which page the form was saved with.
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
    // SIGNAL and SLOT are matched by text at run time. A renamed slot still compiles, and the
    // failed connection shows only as a warning, so change the names here too.
    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onCancelClicked()));
    connect(m_ui->settingsNavDownloadBtn, SIGNAL(toggled(bool)), this, SLOT(onNavDownloadClicked(bool)));
    connect(m_ui->settingsNavGeneralBtn, SIGNAL(toggled(bool)), this, SLOT(onNavGeneralClicked(bool)));
    connect(m_ui->settingsNavAccountBtn, SIGNAL(toggled(bool)), this, SLOT(onNavAccountClicked(bool)));
    connect(m_ui->settingsNotificationBtn, SIGNAL(toggled(bool)), this, SLOT(onNavNotificationClicked(bool)));
    connect(m_ui->settingsCustomSaveBtn, SIGNAL(toggled(bool)), this, SLOT(onCustomSaveClicked(bool)));
    connect(m_ui->settingsNavGenresBtn, SIGNAL(toggled(bool)), this, SLOT(onGenresClicked(bool)));
    m_ui->settingsCustomSaveBtn->hide();
    m_ui->settingsNavGenresBtn->hide();
    applyStyles();
    new FocusRing(contentFrame());
}

SettingDialog::~SettingDialog() = default;

void SettingDialog::applyStyles()
{
    // The plain QPushButton rule may stand last: the rules with a state are more specific and
    // still win. Hover excludes the checked button, which keeps its blue.
    const QString navigation
        = QStringLiteral("QPushButton:checked{ color: #FFFFFF; background-color: %1; }"
                         "QPushButton:hover:!checked{color: #5c5c5c; background-color: %2;}"
                         "QPushButton{margin: 0px; padding: 0px;font-size: 14px; font-weight:460;color: #5c5c5c; "
                         "padding-left: 16px;  border: 0;  text-align: left; background: transparent; border-radius: 0;}")
              .arg(QStringLiteral("rgba(83, 170, 255, 1)"), QStringLiteral("rgba(217, 236, 255, 1)"));
    for (QPushButton *button : { m_ui->settingsCustomSaveBtn, m_ui->settingsNavGeneralBtn,
                                 m_ui->settingsNavDownloadBtn, m_ui->settingsNavAccountBtn,
                                 m_ui->settingsNavGenresBtn, m_ui->settingsNotificationBtn })
        button->setStyleSheet(navigation);
    m_ui->title_label->setStyleSheet(QStringLiteral(
        "QLabel#title_label{font-size: 16px; font-weight:460; color: #101417; background: transparent; }"));
}

void SettingDialog::showGeneralPage()
{
    // The page change comes from the button's toggled signal through onNavGeneralClicked(), not
    // from this call directly.
    m_ui->settingsNavGeneralBtn->toggle();
}

// Despite its name this keeps the changes: both pages save first, then the window closes. The
// Notification page writes its own changes at each toggle and the Account page stores nothing, so
// neither is called here.
void SettingDialog::onCancelClicked()
{
    m_downloadPage->save();
    m_generalPage->save();
    close();
}

void SettingDialog::onConfirmClicked()
{
    onCancelClicked();
}

void SettingDialog::onNavDownloadClicked(bool)
{
    // The flag is ignored here and in the slots below. Among exclusive buttons Qt unchecks the old
    // one first, so the newly checked button's signal comes last and its page stays in front.
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackDownloadPage);
}

void SettingDialog::onNavGeneralClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
}

void SettingDialog::onNavAccountClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackAccountPage);
}

void SettingDialog::onNavNotificationClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackNotificationPage);
}

void SettingDialog::onCustomSaveClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackCustomSavePage);
}

void SettingDialog::onGenresClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGenresPage);
}
