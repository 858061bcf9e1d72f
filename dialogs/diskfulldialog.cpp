#include "diskfulldialog.h"

#include "app/appcolor.h"
#include "data/config.h"
#include "data/pages.h"
#include "platform/systeminfo.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool g_open = false;

} // namespace

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    // No window-manager bypass: on X11 that makes a window the manager never gives the focus to.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(500);
    buildForm();
    adjustToContent();
    setBorderRadius(6);
    g_open = true;
    m_closeBtn->move(width() - 55, 15);
    QTimer::singleShot(100, this, [this] { m_closeBtn->move(width() - 71, 15); });
    m_neverShowThisBtn->setStyleSheet(QStringLiteral(
        "QCheckBox { font-size: 14px;  color: #000000; }QCheckBox::indicator{ width:18px; height:18px; } "
        "QCheckBox::indicator:unchecked{ image: url(:/image/checkbox_unchecked.png); } "
        "QCheckBox::indicator:checked{ image: url(:/image/checkbox_checked.png); } "));
    m_okBtn->setStyleSheet(m_okBtn->styleSheet()
                           + QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  "
                                            "font-weight: 460; color: %2; }QPushButton:hover { background: %3; }")
                                 .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::instance()->appButtonText(),
                                      QStringLiteral("rgba(28, 141, 252, 0.7)")));
    m_noBtn->setStyleSheet(m_noBtn->styleSheet()
                           + QStringLiteral("QPushButton { background: white; border-radius: 4px; font-size: 16px;  "
                                            "font-weight: 460; color: rgba(156, 156, 156, 1);border:1px solid  "
                                            "rgba(239, 239, 239, 1)}QPushButton:hover { color: rgba(156, 156, 156, "
                                            "0.7); }"));
    connect(m_neverShowThisBtn, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_okBtn, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_noBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    g_open = false;
}

void DiskFullDialog::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(550, 220);
    frame->setWindowTitle(tr("Disk Full Dialog"));
    frame->setStyleSheet(QStringLiteral("QFrame\n{\nbackground: #FFFFFF;\n}\n"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 30);

    auto *messageRow = new QWidget(frame);
    messageRow->setObjectName(QStringLiteral("widget_6"));
    auto *messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setSpacing(6);
    messageLayout->setContentsMargins(30, 30, 30, messageLayout->contentsMargins().bottom());
    auto *msgText = new QLabel(tr("Insufficient disk space. Continuing may cause a crash or download failure. Do you "
                                  "want to change the download path?"),
                               messageRow);
    msgText->setObjectName(QStringLiteral("msgText"));
    msgText->setStyleSheet(
        QStringLiteral("background: none;\nfont-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #000000;"));
    msgText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msgText->setWordWrap(true);
    messageLayout->addWidget(msgText);
    layout->addWidget(messageRow);

    auto *checkRow = new QWidget(frame);
    checkRow->setObjectName(QStringLiteral("widget_5"));
    checkRow->setMaximumHeight(30);
    auto *checkLayout = new QHBoxLayout(checkRow);
    checkLayout->setSpacing(0);
    checkLayout->setContentsMargins(30, 0, 0, 0);
    m_neverShowThisBtn = new QCheckBox(tr("Don't show this again"), checkRow);
    m_neverShowThisBtn->setObjectName(QStringLiteral("neverShowThisBtn"));
    checkLayout->addWidget(m_neverShowThisBtn);
    layout->addWidget(checkRow);
    layout->addSpacing(18);

    auto *buttonRow = new QFrame(frame);
    buttonRow->setObjectName(QStringLiteral("frame"));
    buttonRow->setMaximumHeight(40);
    buttonRow->setStyleSheet(QStringLiteral("border: 0;"));
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setSpacing(40);
    buttonLayout->setContentsMargins(32, 0, 24, 0);
    m_okBtn = new QPushButton(tr("OK"), buttonRow);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_noBtn = new QPushButton(tr("No"), buttonRow);
    m_noBtn->setObjectName(QStringLiteral("noBtn"));
    buttonLayout->addStretch();
    for (QPushButton *button : { m_okBtn, m_noBtn }) {
        button->setFixedWidth(160);
        button->setMaximumHeight(40);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        button->setCursor(Qt::PointingHandCursor);
        buttonLayout->addWidget(button);
    }
    buttonLayout->addStretch();
    layout->addWidget(buttonRow);

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/black_x.png);"));
    m_closeBtn->raise();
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
    if (freeDiskSpace(folder) || isOpen() || Config::instance()->diskFullNeverShow())
        return true;
    DiskFullDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    Pages::instance()->showSettingPage();
    return false;
}
