#include "vimeopwddialog.h"

#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *row(const QString &name, QWidget *content, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(widget);
    layout->addWidget(content);
    return widget;
}

} // namespace

VimeoPwdDialog::VimeoPwdDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(365);
    buildForm();
    adjustToContent();
    setBorderRadius(16);
    m_msgLabel->clear();
    m_spinner->hide();
    m_spinner->start();
    m_spinner->setMaxDotSize(6);
    m_spinner->setMinDotSize(1);
    setWindowTitle(tr("Vimeo Password"));
    connect(m_closeBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onCloseClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onOkClicked);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &VimeoPwdDialog::onLineEditChanged);
    onLineEditChanged(QString());
}

void VimeoPwdDialog::buildForm()
{
    QFrame *frame = contentFrame();
    frame->resize(408, 329);
    frame->setStyleSheet(QStringLiteral("background-color: #FAFAFA;"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(22, 15, 22, 34);

    auto *header = new QWidget(frame);
    header->setObjectName(QStringLiteral("widget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(6);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addStretch();
    auto *logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("label_2"));
    logo->setFixedSize(141, 40);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/image/vimeo.png")));
    auto *logoHolder = row(QStringLiteral("widget_7"), logo, header);
    logoHolder->layout()->setContentsMargins(11, 11, 11, 11);
    headerLayout->addWidget(logoHolder);
    headerLayout->addStretch();
    auto *right = new QWidget(header);
    right->setObjectName(QStringLiteral("widget_4"));
    right->setMaximumWidth(18);
    headerLayout->addWidget(right);
    m_closeBtn = new QPushButton(header);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(346, 0, 18, 18);
    m_closeBtn->setFixedSize(18, 18);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    layout->addWidget(header);

    auto *text = new StdLabel(frame);
    text->setObjectName(QStringLiteral("clickHereLabel"));
    text->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #585858;"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setText(tr("Password is required to access private videos. The \npassword is only used to request an "
                     "access token."));
    layout->addWidget(row(QStringLiteral("widget_8"), text, frame));
    layout->addSpacing(15);

    m_lineEdit = new QLineEdit(frame);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setFixedHeight(32);
    m_lineEdit->setEchoMode(QLineEdit::Password);
    m_lineEdit->setPlaceholderText(tr("Enter password"));
    layout->addWidget(row(QStringLiteral("widget_5"), m_lineEdit, frame));
    m_msgLabel = new QLabel(frame);
    m_msgLabel->setObjectName(QStringLiteral("msgLabel"));
    m_msgLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-family: \"Open Sans\"; color: #FF0000;"));
    m_msgLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The design text of a refused password; the opener shows it when the token request is refused.
    m_msgLabel->setText(tr("The password you entered is incorrect. Please try again."));
    layout->addWidget(row(QStringLiteral("widget_6"), m_msgLabel, frame));

    m_okBtn = new QPushButton(tr("OK"), frame);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setFixedSize(344, 40);
    m_okBtn->setCursor(Qt::PointingHandCursor);
    m_okBtn->setStyleSheet(QStringLiteral("QPushButton { border: 0; background: qlineargradient(x1:0, y1:0, x2:1, "
                                          "y2:0, stop:0 #6BC3FF, stop:1 #2C98E2); border-radius: 20px; font-size: "
                                          "20px; font-family: \"Open Sans\"; color: #FFFFFF; }"));
    auto *buttonRow = row(QStringLiteral("widget_2"), m_okBtn, frame);
    buttonRow->setMaximumHeight(50);
    layout->addWidget(buttonRow);

    m_spinner = new StdLoading(frame);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_spinner->setGeometry(210, 170, 32, 32);
}

void VimeoPwdDialog::onLineEditChanged(const QString &)
{
    const QString colour = m_lineEdit->text().isEmpty() ? QStringLiteral("#8B8B8B") : QStringLiteral("#000000");
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit{padding: 0 0 0 21px;border: 1px solid #9C9C9C;border-radius: "
                                             "8px;font-size: 16px;color: %1;}")
                                  .arg(colour));
}

void VimeoPwdDialog::setBusy(bool busy)
{
    m_okBtn->setEnabled(!busy);
    m_lineEdit->setEnabled(!busy);
    m_spinner->setVisible(busy);
}

void VimeoPwdDialog::onOkClicked()
{
    setBusy(true);
    m_msgLabel->clear();
    const QString entry = m_lineEdit->text().trimmed();
    if (entry.isEmpty()) {
        m_msgLabel->setText(tr("Please enter a password."));
        setBusy(false);
        return;
    }
    m_password = entry;
    // The busy look ends with the dialog: the opener takes the password from here.
    setBusy(false);
    accept();
}

void VimeoPwdDialog::onCloseClicked()
{
    close();
}
