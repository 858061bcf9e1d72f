#include "closetipdialog.h"

#include "app/appcolor.h"
#include "app/ganalytics.h"
#include "data/config.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kCheckBoxLook[] = "QCheckBox { font-size: 12px;  color: #000000; }QCheckBox::indicator{ width:18px; "
                             "height:18px; } QCheckBox::indicator:unchecked{ image: "
                             "url(:/image/checkbox_unchecked.png); } QCheckBox::indicator:checked{ image: "
                             "url(:/image/checkbox_checked.png); } ";

} // namespace

CloseTipDialog::CloseTipDialog(QWidget *parent)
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
    setWindowTitle(tr("Exit Reminder"));
    m_closeBtn->move(width() - 55, 15);
    QTimer::singleShot(100, this, [this] { m_closeBtn->move(width() - 71, 15); });
    for (QCheckBox *box : { m_exitCheckBtn, m_trayCheckBtn, m_neverShowThisBtn })
        box->setStyleSheet(QLatin1String(kCheckBoxLook));
    m_okBtn->setStyleSheet(m_okBtn->styleSheet()
                           + QStringLiteral("QPushButton { background: %1; opacity: 0.8; border-radius: 8px; "
                                            "font-size: 16px; font-weight: 400; color: %2; }QPushButton:hover { "
                                            "background: %3; }")
                                 .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::instance()->appButtonText(),
                                      QStringLiteral("rgba(28, 141, 252, 0.7)")));
    m_trayChosen = Config::instance()->useSystemTrayWhenClose();
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    for (QCheckBox *box : { m_exitCheckBtn, m_trayCheckBtn }) {
        m_choices->addButton(box);
        box->setAutoExclusive(true);
    }
    (m_trayChosen ? m_trayCheckBtn : m_exitCheckBtn)->setChecked(true);
    connect(m_exitCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onExitToggled);
    connect(m_trayCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onTrayToggled);
    connect(m_neverShowThisBtn, &QCheckBox::toggled, this, &CloseTipDialog::onNeverShowThisBtnToggled);
    connect(m_closeBtn, &QPushButton::clicked, this, &CloseTipDialog::onCloseClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &CloseTipDialog::onOkBtnClicked);
}

CloseTipDialog::~CloseTipDialog() = default;

QWidget *CloseTipDialog::choiceRow(const QString &name, QCheckBox *box)
{
    auto *row = new QWidget(box->parentWidget());
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(8);
    layout->setContentsMargins(31, layout->contentsMargins().top(), layout->contentsMargins().right(), 0);
    box->setParent(row);
    layout->addWidget(box);
    return row;
}

void CloseTipDialog::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(552, 197);
    frame->setWindowTitle(tr("Close Tip Dialog"));
    frame->setStyleSheet(QStringLiteral("QFrame\n{\nbackground: #FAFAFA;\n}\n"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 24);

    auto *upper = new QWidget(frame);
    upper->setObjectName(QStringLiteral("widget_6"));
    auto *upperLayout = new QHBoxLayout(upper);
    upperLayout->setSpacing(6);
    upperLayout->setContentsMargins(29, 40, upperLayout->contentsMargins().right(),
                                    upperLayout->contentsMargins().bottom());
    auto *iconColumn = new QWidget(upper);
    iconColumn->setObjectName(QStringLiteral("widget_7"));
    iconColumn->setMaximumWidth(47);
    auto *iconLayout = new QVBoxLayout(iconColumn);
    iconLayout->setContentsMargins(0, 14, 0, 0);
    auto *icon = new QLabel(iconColumn);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedSize(47, 47);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/std_msg_ask.png")));
    iconLayout->addWidget(icon);
    iconLayout->addStretch();
    upperLayout->addWidget(iconColumn);

    auto *textColumn = new QWidget(upper);
    textColumn->setObjectName(QStringLiteral("widget_2"));
    auto *textLayout = new QVBoxLayout(textColumn);
    textLayout->setSpacing(6);
    textLayout->setContentsMargins(12, textLayout->contentsMargins().top(), textLayout->contentsMargins().right(), 0);
    auto *msgText = new QLabel(tr("You want to:"), textColumn);
    msgText->setObjectName(QStringLiteral("msgText"));
    msgText->setStyleSheet(QStringLiteral("background: none;\nfont-size: 16px;\nfont-family: \"Open Sans\";\n"
                                          "font-weight: 400;\ncolor: #000000;"));
    msgText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgText->setWordWrap(true);
    textLayout->addWidget(msgText);
    m_trayCheckBtn = new QCheckBox(tr("Minimize to system tray"), textColumn);
    m_trayCheckBtn->setObjectName(QStringLiteral("trayCheckBtn"));
    textLayout->addWidget(choiceRow(QStringLiteral("widget_3"), m_trayCheckBtn));
    m_exitCheckBtn = new QCheckBox(tr("Close application"), textColumn);
    m_exitCheckBtn->setObjectName(QStringLiteral("exitCheckBtn"));
    textLayout->addWidget(choiceRow(QStringLiteral("widget_8"), m_exitCheckBtn));
    upperLayout->addWidget(textColumn);
    layout->addWidget(upper);

    auto *bottom = new QFrame(frame);
    bottom->setObjectName(QStringLiteral("frame"));
    bottom->setMaximumHeight(60);
    bottom->setStyleSheet(QStringLiteral("border: 0;"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(32, 0, 24, 0);
    m_neverShowThisBtn = new QCheckBox(tr("Don't show this again"), bottom);
    m_neverShowThisBtn->setObjectName(QStringLiteral("neverShowThisBtn"));
    m_neverShowThisBtn->setMinimumHeight(16);
    bottomLayout->addWidget(m_neverShowThisBtn);
    bottomLayout->addStretch();
    m_okBtn = new QPushButton(tr("OK"), bottom);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // Taller than its text alone, so it reads as the dialog's button.
    m_okBtn->setMinimumSize(100, 36);
    m_okBtn->setMaximumSize(160, 40);
    m_okBtn->setCursor(Qt::PointingHandCursor);
    bottomLayout->addWidget(m_okBtn);
    layout->addWidget(bottom);

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    // The program's button rule would pad the picture away and fill the button blue.
    m_closeBtn->setStyleSheet(
        QStringLiteral("border: 0;\npadding: 0;\nbackground: transparent;\nimage: url(:/image/black_x.png);"));
    m_closeBtn->raise();
}

void CloseTipDialog::onTrayToggled(bool bFlag)
{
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
    if (m_trayChosen != config->useSystemTrayWhenClose()) {
        config->setUseSystemTrayWhenClose(m_trayChosen);
        if (m_trayChosen)
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_notification"),
                                              QStringLiteral("notifi_type"), QStringLiteral("minisize application"));
    }
    if (m_neverShow)
        config->setHideCloseTipDialog(true);
    accept();
}

void CloseTipDialog::onCloseClicked()
{
    reject();
}
