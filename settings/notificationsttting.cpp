/*
 * Shows the notification choices and writes them to Config as soon as a box is toggled. A choice
 * is held twice, as the current value and as the value last stored. The toggle slot copies its box
 * into the current value and calls save(), which writes only what differs and then brings the
 * stored copy level.
 */
#include "notificationsttting.h"

#include "app/ganalytics.h"
#include "data/config.h"
#include "settings/settingstyles.h"
#include "ui_notificationsttting.h"

NotificationSttting::NotificationSttting(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::notification_stttingClass>())
{
    initUi();
    loadSettings();
    // Connected only after loadSettings(), so setChecked() there fills the boxes without running
    // the slots and save().
    connect(m_ui->showNotificationWhenDownloadedBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    connect(m_ui->systemTrayWhenCloseBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
    connect(m_ui->showHomeAdultBtn, &QCheckBox::toggled, this, &NotificationSttting::onShowHomeAdultBtnToggled);
    m_ui->showHomeAdultBtn->hide();
}

NotificationSttting::~NotificationSttting() = default;

void NotificationSttting::initUi()
{
    m_ui->setupUi(this);
    for (QCheckBox *box : { m_ui->showNotificationWhenDownloadedBtn, m_ui->systemTrayWhenCloseBtn,
                            m_ui->showHomeAdultBtn }) {
        box->setStyleSheet(settingsCheckBoxStyle());
        box->setCursor(Qt::PointingHandCursor);
    }
    m_ui->notification_label->setStyleSheet(
        QStringLiteral("QLabel#notification_label{font-size: 14px;font-weight:460;  line-height: 16px;"
                       "color: #101417; background: transparent; }"));
    m_ui->titleLab->hide();
}

void NotificationSttting::loadSettings()
{
    Config *config = Config::instance();
    // Both copies start with the stored value, so save() finds nothing to write until a box is
    // toggled.
    m_showNotification = m_savedShowNotification = config->showNotificationWhenDownloaded();
    m_ui->showNotificationWhenDownloadedBtn->setChecked(m_showNotification);
    m_useTray = m_savedUseTray = config->useSystemTrayWhenClose();
    m_ui->systemTrayWhenCloseBtn->setChecked(m_useTray);
}

void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool)
{
    // Reads the box itself, not the signal's flag, so the value matches what the user sees.
    m_showNotification = m_ui->showNotificationWhenDownloadedBtn->isChecked();
    save();
}

void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool)
{
    m_useTray = m_ui->systemTrayWhenCloseBtn->isChecked();
    save();
}

void NotificationSttting::onShowHomeAdultBtnToggled(bool)
{
    // The adult-site choice lives on the General page; this hidden box keeps its place in the form only.
}

// Calling this again is harmless. With the tray choice stored as false and the box ticked, true
// differs from false: the value is written, the copies become equal and a second call skips the
// block. Unticking is written too, but only switching on sends an event.
void NotificationSttting::save()
{
    Config *config = Config::instance();
    if (m_showNotification != m_savedShowNotification) {
        config->setShowNotificationWhenDownloaded(m_showNotification);
        m_savedShowNotification = m_showNotification;
        if (m_showNotification)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_download_complete"));
    }
    if (m_useTray != m_savedUseTray) {
        config->setUseSystemTrayWhenClose(m_useTray);
        // The user has made the close button's choice here: closing no longer asks it.
        if (!config->hideCloseTipDialog())
            config->setHideCloseTipDialog(true);
        m_savedUseTray = m_useTray;
        if (m_useTray)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_minimize_app"));
    }
}
