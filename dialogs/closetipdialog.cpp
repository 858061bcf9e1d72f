/*
 * Asks whether closing ends the program or sends it to the tray, and holds the answer in members
 * until it is confirmed. The constructor reads the stored choice, ticks the matching box and only
 * then connects the boxes, so the first tick runs no handler. The handlers change the members
 * alone; OK carries these into the configuration and accepts, the cross rejects without writing.
 */
#include "closetipdialog.h"

#include "app/appcolor.h"
#include "app/ganalytics.h"
#include "data/config.h"
#include "ui_closetipdialog.h"

#include <QButtonGroup>
#include <QTimer>

CloseTipDialog::CloseTipDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::CloseTipDialog)
{
    // No window-manager bypass: on X11 that makes a window the manager never gives the focus to.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(500);
    m_ui->setupUi(contentFrame());
    // The cross lies over the form's rows, outside its layout.
    m_ui->closeBtn->raise();
    adjustToContent();
    setBorderRadius(6);
    setWindowTitle(tr("Exit Reminder"));
    m_ui->closeBtn->move(width() - 55, 15);
    // Places the cross again 100 ms later, by the width the window has then and 16 pixels further
    // left (71 instead of 55). With this as context, the call is dropped if the dialog is gone.
    QTimer::singleShot(100, this, [this] { m_ui->closeBtn->move(width() - 71, 15); });
    m_ui->okBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; opacity: 0.8; border-radius: 8px; font-size: 16px; "
                       "font-weight: 400; color: %2; }QPushButton:hover { background: %3; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::instance()->appButtonText(),
                 QStringLiteral("rgba(28, 141, 252, 0.7)")));
    m_trayChosen = Config::instance()->useSystemTrayWhenClose();
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    for (QCheckBox *box : { m_ui->exitCheckBtn, m_ui->trayCheckBtn }) {
        m_choices->addButton(box);
        box->setAutoExclusive(true);
    }
    (m_trayChosen ? m_ui->trayCheckBtn : m_ui->exitCheckBtn)->setChecked(true);
    connect(m_ui->exitCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onExitToggled);
    connect(m_ui->trayCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onTrayToggled);
    connect(m_ui->neverShowThisBtn, &QCheckBox::toggled, this, &CloseTipDialog::onNeverShowThisBtnToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &CloseTipDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &CloseTipDialog::onOkBtnClicked);
}

CloseTipDialog::~CloseTipDialog()
{
    delete m_ui;
}

void CloseTipDialog::onTrayToggled(bool bFlag)
{
    // A switch makes both boxes emit toggled, one with true and one with false. Reacting to true
    // alone makes the order of the two signals irrelevant.
    if (bFlag)
        m_trayChosen = true;
}

void CloseTipDialog::onExitToggled(bool bFlag)
{
    if (bFlag)
        m_trayChosen = false;
}

void CloseTipDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    m_neverShow = bFlag;
}

void CloseTipDialog::onOkBtnClicked()
{
    Config *config = Config::instance();
    // An unchanged choice is neither written nor reported. Going from exit to tray writes true and
    // sends the event; going from tray to exit writes false and sends none.
    if (m_trayChosen != config->useSystemTrayWhenClose()) {
        config->setUseSystemTrayWhenClose(m_trayChosen);
        if (m_trayChosen)
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_notification"),
                                              QStringLiteral("notifi_type"), QStringLiteral("minisize application"));
    }
    // An unticked box leaves the stored setting as it is.
    if (m_neverShow)
        config->setHideCloseTipDialog(true);
    accept();
}

void CloseTipDialog::onCloseClicked()
{
    reject();
}
