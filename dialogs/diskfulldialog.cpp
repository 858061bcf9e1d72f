#include "diskfulldialog.h"

#include "app/appcolor.h"
#include "data/config.h"
#include "data/pages.h"
#include "platform/systeminfo.h"
#include "ui_diskfulldialog.h"

#include <QTimer>

namespace {

bool g_open = false;

} // namespace

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::DiskFullDialog)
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
    g_open = true;
    m_ui->closeBtn->move(width() - 55, 15);
    QTimer::singleShot(100, this, [this] { m_ui->closeBtn->move(width() - 71, 15); });
    m_ui->okBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  "
                                              "font-weight: 460; color: %2; }QPushButton:hover { background: %3; }")
                                   .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::instance()->appButtonText(),
                                        QStringLiteral("rgba(28, 141, 252, 0.7)")));
    connect(m_ui->neverShowThisBtn, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    g_open = false;
    delete m_ui;
}

bool DiskFullDialog::isOpen()
{
    return g_open;
}

void DiskFullDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    Config::instance()->setDiskFullNeverShow(bFlag);
}

void DiskFullDialog::onOkBtnClicked()
{
    accept();
    g_open = false;
}

void DiskFullDialog::onCloseClicked()
{
    reject();
    g_open = false;
}

bool DiskFullDialog::allowsDownloadTo(const QString &folder)
{
    return freeDiskSpace(folder) || !askForAnotherFolder();
}

bool DiskFullDialog::askForAnotherFolder()
{
    if (isOpen() || Config::instance()->diskFullNeverShow())
        return false;
    DiskFullDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Pages::instance()->showSettingPage();
    return true;
}
