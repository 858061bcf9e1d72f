/*
 * Picks a button's icon from its check state and the pointer: entering and toggling show the hover
 * pair, leaving shows the plain pair. The icon is replaced before the base class handles the enter
 * or leave event. A picture that was never set is null and leaves the button without an icon in
 * that state.
 */
#include "stdiconhoverbutton.h"

StdIconHoverButton::StdIconHoverButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::setNormalPixmap(const QPixmap &pixmap)
{
    m_normal = pixmap;
}

void StdIconHoverButton::setCheckedPixmap(const QPixmap &pixmap)
{
    m_checked = pixmap;
}

void StdIconHoverButton::setHoverPixmap(const QPixmap &pixmap)
{
    m_hover = pixmap;
}

void StdIconHoverButton::setCheckedHoverPixmap(const QPixmap &pixmap)
{
    m_checkedHover = pixmap;
}

// Toggling happens under the pointer, so the hover forms are shown.
void StdIconHoverButton::onToggled(bool)
{
    showHoverIcon();
}

void StdIconHoverButton::showHoverIcon()
{
    setIcon(showsChecked() ? m_checkedHover : m_hover);
}

void StdIconHoverButton::enterEvent(QEvent *event)
{
    showHoverIcon();
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent *event)
{
    setIcon(showsChecked() ? m_checked : m_normal);
    QPushButton::leaveEvent(event);
}
