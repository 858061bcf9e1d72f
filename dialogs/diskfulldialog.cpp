#include "diskfulldialog.h"

#include "app/appcolor.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "platform/systeminfo.h"
#include "ui_diskfulldialog.h"

#include <QDir>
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
    return freeDiskSpace(folder) || !askForDownloadFolder(false);
}

bool DiskFullDialog::askForAnotherFolder()
{
    return askForDownloadFolder(true);
}

bool DiskFullDialog::askForDownloadFolder(bool afterFailure)
{
    if (isOpen() || Config::instance()->diskFullNeverShow())
        return false;
    DiskFullDialog dialog(nullptr);
    // Unfinished downloads grow in the data folder: when its disk is the one that ran out, another download folder
    // would not help, so the dialog names it instead of offering one.
    const QString data = StoragePath::downloadingFolder();
    if (afterFailure && !freeDiskSpace(data)) {
        dialog.tellDataFolderFull(data);
        dialog.exec();
        return false;
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Pages::instance()->showSettingPage();
    return true;
}

void DiskFullDialog::tellDataFolderFull(const QString &folder)
{
    // The longer text takes the room of the hidden rows and more: the window grows, the button keeps its height.
    const int textWidth = contentFrame()->width() - m_ui->horizontalLayout->contentsMargins().left()
        - m_ui->horizontalLayout->contentsMargins().right();
    const int before = m_ui->msgText->heightForWidth(textWidth);
    m_ui->msgText->setText(tr("The disk of Tunebrook's data folder, where unfinished downloads are kept, is full:\n%1\n"
                              "Free some space there, then retry the downloads.")
                               .arg(QDir::toNativeSeparators(folder)));
    const int extra = m_ui->msgText->heightForWidth(textWidth) - before;
    m_ui->noBtn->hide();
    m_ui->neverShowThisBtn->hide();
    contentFrame()->resize(contentFrame()->width(), contentFrame()->height() + qMax(0, extra));
    m_ui->okBtn->setMinimumHeight(m_ui->noBtn->height());
    adjustToContent();
}
