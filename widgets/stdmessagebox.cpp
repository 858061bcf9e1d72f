#include "stdmessagebox.h"

#include "ui_stdmessagebox.h"

#include "app/appcolor.h"

#include <QPointer>

StdMessageBox::StdMessageBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::StdMessageBox>())
{
    // A plain application-modal dialog: bypassing the window manager on X11 would put it above every program.
    setWindowModality(Qt::ApplicationModal);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(500);
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setBorderRadius(16);

    // The padding keeps longer translations clear of the button's border.
    m_ui->deleteMsgBox_deleteBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; "
                       "color: %3; padding: 0 16px; }QPushButton:hover { background: %2; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                 AppColor::instance()->appButtonText()));
    // Its own white: the program's rule for buttons fills them blue, under this pale text.
    m_ui->cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; font-size: 16px;"
                       "font-weight: 460; color: rgba(156, 156, 156, 1); padding: 0 16px; background: #FFFFFF; }"
                       "QPushButton:hover { color: rgba(156, 156, 156, 0.7); }"));
    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox() = default;

void StdMessageBox::setText(const QString &text)
{
    m_ui->msgText->setText(text);
    // A long text (a path, a longer language) makes the box taller instead of being cut off; it never shrinks.
    QWidget *content = contentFrame();
    const int needed = content->layout()->heightForWidth(content->width());
    if (needed > content->height()) {
        content->resize(content->width(), needed);
        adjustToContent();
    }
}

void StdMessageBox::setOkText(const QString &text)
{
    m_ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

void StdMessageBox::setCancelVisible(bool visible)
{
    m_ui->cancelBtn->setVisible(visible);
}

bool StdMessageBox::ask(const QString &message, const QString &okText, const QString &cancelText, QWidget *parent)
{
    // The parent may go while the box runs; it then takes the box with it.
    QPointer<StdMessageBox> box = new StdMessageBox(parent);
    box->setText(message);
    if (!okText.isEmpty())
        box->setOkText(okText);
    if (!cancelText.isEmpty())
        box->setCancelText(cancelText);
    box->centerOnParent(false);
    const bool accepted = box->exec() == QDialog::Accepted;
    delete box;
    return accepted;
}
