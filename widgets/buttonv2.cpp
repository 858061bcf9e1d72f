/*
 * Keeps a current background that enter and leave events switch between two colours, and paints it
 * as a rounded shape. The push button's own text and icon are not drawn, because paintEvent does
 * not call the base.
 */
#include "buttonv2.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

ButtonV2::ButtonV2(QWidget *parent)
    : Button(parent)
{
}

// Shows the normal colour at once, even under the pointer; the hover colour comes with the next
// enter.
void ButtonV2::setBackgroundColors(const QColor &hover, const QColor &normal)
{
    m_hoverBackground = hover;
    m_normalBackground = normal;
    m_currentBackground = normal;
    update();
}

void ButtonV2::setBorderColor(const QColor &color)
{
    m_borderColor = color;
}

void ButtonV2::setBorderRadius(int radius)
{
    m_borderRadius = radius;
}

// Unlike Button, the hover look and its signals also apply while disabled; the push button's own handling is
// called directly so that the signals come once.
void ButtonV2::enterEvent(QEvent *event)
{
    emit sEnter();
    m_currentBackground = m_hoverBackground;
    update();
    QPushButton::enterEvent(event);
}

void ButtonV2::leaveEvent(QEvent *event)
{
    emit sLeave();
    m_currentBackground = m_normalBackground;
    update();
    QPushButton::leaveEvent(event);
}

void ButtonV2::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the style sheet's box first, so the rounded shape lies over it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half the 1 px pen, so the outline falls on whole pixels inside the rectangle and is not
    // clipped at its edge.
    const qreal halfPen = 0.5;
    QPainterPath path;
    path.addRoundedRect(QRectF(contentsRect()).adjusted(halfPen, halfPen, -halfPen, -halfPen), m_borderRadius,
                        m_borderRadius, Qt::AbsoluteSize);
    painter.fillPath(path, m_currentBackground);
    painter.strokePath(path, QPen(m_borderColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}
