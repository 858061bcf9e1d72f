#include "closetipdialog.h"

#include "data/config.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CloseTipDialog::CloseTipDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("CloseTipDialog"));
    setCaptionText(tr("Tips"));
    auto *layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(new QLabel(tr("When closing the main window:"), contentFrame()));
    m_trayChoice = new QRadioButton(tr("Minimize to system tray"), contentFrame());
    m_trayChoice->setObjectName(QStringLiteral("closetip_tray"));
    m_exitChoice = new QRadioButton(tr("Close application"), contentFrame());
    m_exitChoice->setObjectName(QStringLiteral("closetip_exit"));
    const bool tray = Config::instance()->useSystemTrayWhenClose();
    m_trayChoice->setChecked(tray);
    m_exitChoice->setChecked(!tray);
    m_dontShow = new QCheckBox(tr("Don't show this again"), contentFrame());
    m_dontShow->setObjectName(QStringLiteral("closetip_dontshow"));
    auto *ok = new QPushButton(tr("OK"), contentFrame());
    ok->setObjectName(QStringLiteral("closetip_ok"));
    ok->setMinimumWidth(96);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_dontShow);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addWidget(m_trayChoice);
    layout->addWidget(m_exitChoice);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CloseTipDialog::onOkClicked);
    setContentSize(400, 200);
}

bool CloseTipDialog::isExitChosen() const
{
    return m_exitChoice->isChecked();
}

void CloseTipDialog::onOkClicked()
{
    Config::instance()->setUseSystemTrayWhenClose(!isExitChosen());
    Config::instance()->setHideCloseTipDialog(m_dontShow->isChecked());
    accept();
}
