/*
 * Holds the behaviour shared by navigation entries. A derived constructor passes its labels to
 * adoptParts() before any other method is used, since the rest dereference them without a check.
 * Toggling then swaps the icon and shows or hides the tail.
 */
#include "menubuttonbase.h"

#include <QLabel>

MenuButtonBase::MenuButtonBase(QWidget *parent)
    : QPushButton(parent)
{
}

void MenuButtonBase::adoptParts(QLabel *head, QLabel *title, QLabel *number, QLabel *tail)
{
    m_head = head;
    m_title = title;
    m_number = number;
    m_tail = tail;
    for (QLabel *label : { head, title, tail })
        label->setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    setAutoExclusive(true);
    m_tail->hide();
    m_number->hide();
    // onToggled is virtual, so the signal runs the derived override.
    connect(this, &QPushButton::toggled, this, &MenuButtonBase::onToggled);
}

void MenuButtonBase::setTitle(const QString &title)
{
    m_title->setText(title);
    // Placed from the button's size at the time of the call; later resizes do not move it.
    m_title->setGeometry(36, 0, width() - 36, height());
}

void MenuButtonBase::setTailPixmap(const QPixmap &pixmap)
{
    const int side = 14;
    m_tail->setPixmap(pixmap);
    // On a button 200 wide the mark starts at 200 - 14 - 5 = 181.
    m_tail->setGeometry(width() - side - 5, (height() - side) / 2, side, side);
}

void MenuButtonBase::setNumberGeometry(const QRect &rect)
{
    m_number->setGeometry(rect);
}

void MenuButtonBase::onToggled(bool checked)
{
    m_tail->setVisible(checked);
    m_head->setPixmap(checked ? m_checked : m_unchecked);
    // Check-state rules of the sheet are matched again only when it is applied again.
    setStyleSheet(styleSheet());
}

void MenuButtonBase::takeIcons(const QPixmap &unchecked, const QPixmap &checked, int side)
{
    m_unchecked = unchecked;
    m_checked = checked;
    m_head->setGeometry(11, (height() - side) / 2, side, side);
}

void MenuButtonBase::showNumber(unsigned number)
{
    // 99 is shown as it is in a width of 20; 100 becomes "99+" in a width of 24.
    const bool capped = number >= 100;
    m_number->setText(capped ? QStringLiteral("99+") : QString::number(number));
    m_number->setGeometry(m_number->x(), m_number->y(), capped ? 24 : 20, m_number->height());
    m_number->setAlignment(Qt::AlignCenter);
}
