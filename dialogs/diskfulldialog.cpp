#include "diskfulldialog.h"

#include "data/config.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool g_open = false;

QString translated(const char *text)
{
    return QCoreApplication::translate("diskFullDialog", text);
}

QPushButton *dialogButton(const QString &objectName, const QString &text, const QString &look, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFixedSize(160, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(look);
    return button;
}

} // namespace

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    g_open = true;
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(500);
    setWindowTitle(translated("Disk Full Dialog"));
    QFrame *frame = contentFrame();
    frame->setStyleSheet(QStringLiteral("QFrame { background: #FFFFFF; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(18);
    auto *message = new QLabel(translated("Insufficient disk space. Continuing may cause a crash or download "
                                          "failure. Do you want to change the download path?"),
                               frame);
    message->setObjectName(QStringLiteral("msgText"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("background: none; font-size: 14px; color: #000000;"));
    layout->addWidget(message);
    m_neverShow = new QCheckBox(translated("Don't show this again"), frame);
    m_neverShow->setObjectName(QStringLiteral("neverShowThisBtn"));
    layout->addWidget(m_neverShow);
    m_ok = dialogButton(QStringLiteral("okBtn"), translated("OK"),
                        QStringLiteral("QPushButton { background: rgba(28, 141, 252, 1); border-radius: 4px; "
                                       "font-size: 16px; color: #FFFFFF; }"),
                        frame);
    m_no = dialogButton(QStringLiteral("noBtn"), translated("No"),
                        QStringLiteral("QPushButton { background: white; border-radius: 4px; font-size: 16px; "
                                       "color: rgba(156, 156, 156, 1); border: 1px solid rgba(239, 239, 239, 1); }"),
                        frame);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_no);
    buttons->addStretch();
    layout->addLayout(buttons);
    frame->setFixedSize(550, 220);
    adjustToContent();
    setBorderRadius(6);
    centerOnParent(false);
    connect(m_neverShow, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_ok, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
    connect(m_no, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    g_open = false;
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
