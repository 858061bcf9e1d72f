#include "messagedialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

MessageDialog::MessageDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setCaptionVisible(false);
    setDraggable(true);
    auto *layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(30, 30, 30, 24);
    layout->setSpacing(24);
    m_text = new QLabel(contentFrame());
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    m_other = new QPushButton(tr("Cancel"), contentFrame());
    m_other->setObjectName(QStringLiteral("cancelBtn"));
    m_accept = new QPushButton(tr("OK"), contentFrame());
    m_accept->setObjectName(QStringLiteral("okBtn"));
    m_other->setStyleSheet(QStringLiteral("QPushButton{background:white;border-radius:4px;font-size:16px;"
                                          "border:1px solid rgba(239, 239, 239, 1);color:rgba(156, 156, 156, 1);}"
                                          "QPushButton:hover{color:rgba(156, 156, 156, 0.7);}"));
    m_accept->setStyleSheet(QStringLiteral("QPushButton{background:rgba(28, 141, 252, 1);border-radius:4px;"
                                           "font-size:16px;color:white;}"
                                           "QPushButton:hover{background:rgba(28, 141, 252, 0.7);}"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    for (QPushButton *button : { m_other, m_accept }) {
        button->setFixedSize(116, 32);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_other, &QPushButton::clicked, this, &QDialog::reject);
    setContentSize(400, 190);
    setBorderRadius(6);
}

void MessageDialog::setText(const QString &richText)
{
    m_text->setText(richText);
}

void MessageDialog::setButtonTexts(const QString &acceptText, const QString &otherText)
{
    m_accept->setText(acceptText);
    m_other->setText(otherText);
}

bool MessageDialog::askCentered(const QString &text, const QString &acceptText, QWidget *parent, int flags,
                                const QString &objectName, const QString &otherText, int flags2)
{
    Q_UNUSED(flags)
    Q_UNUSED(flags2)
    QPointer<MessageDialog> dialog = new MessageDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(objectName);
    dialog->setText(text);
    dialog->setButtonTexts(acceptText, otherText);
    dialog->centerOnParent(false);
    return dialog->exec() == QDialog::Accepted;
}
