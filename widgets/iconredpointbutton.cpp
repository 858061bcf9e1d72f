/*
 * Swaps the button's icon as the pointer enters, leaves, presses and releases, and as the button
 * is enabled or disabled. The picture setters only store: a new picture shows at the next event
 * that uses it. While disabled, the pointer handlers leave the icon alone, so the disabled picture
 * stays.
 */
#include "iconredpointbutton.h"

#include "app/appcolor.h"

#include <QEvent>

namespace {
constexpr int kRedPointTop = 4;
constexpr int kRedPointRightInset = 12;
} // namespace

IconRedPointButton::IconRedPointButton(QWidget *parent)
    : QPushButton(parent)
    , m_redPoint(new QWidget(this))
{
    m_redPoint->hide();
}

void IconRedPointButton::setNormalPixmap(const QPixmap &pixmap)
{
    m_normal = pixmap;
}

void IconRedPointButton::setHoverPixmap(const QPixmap &pixmap)
{
    m_hover = pixmap;
}

void IconRedPointButton::setDisabledPixmap(const QPixmap &pixmap)
{
    m_disabled = pixmap;
}

void IconRedPointButton::setPressedPixmap(const QPixmap &pixmap)
{
    m_pressed = pixmap;
}

void IconRedPointButton::setRedPointVisible(bool visible, const QRect &rect)
{
    m_redPoint->setGeometry(rect);
    // Overrides the position just taken from rect, so only its size counts. A rect 8 px wide gets
    // radius 4, which makes a square one round.
    m_redPoint->move(m_redPointX, kRedPointTop);
    m_redPoint->setStyleSheet(
        QStringLiteral("background: %1;border-radius: %2px;").arg(AppColor::instance()->badge()).arg(rect.width() / 2));
    m_redPoint->setVisible(visible);
}

void IconRedPointButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(m_hover);
    QPushButton::enterEvent(event);
}

void IconRedPointButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(m_normal);
    QPushButton::leaveEvent(event);
}

void IconRedPointButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        // Keeps whatever picture is showing, usually the hover one, for the release to put back;
        // it is at most 64 x 64.
        m_saved = icon().pixmap(64, 64, QIcon::Normal, QIcon::Off);
        setIcon(m_pressed);
    }
    QPushButton::mousePressEvent(event);
}

void IconRedPointButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled())
        setIcon(m_saved);
    QPushButton::mouseReleaseEvent(event);
}

void IconRedPointButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        setIcon(isEnabled() ? m_normal : m_disabled);
    QPushButton::changeEvent(event);
}

void IconRedPointButton::resizeEvent(QResizeEvent *event)
{
    // A button 40 px wide puts the dot's left edge at 28. The value is stored because
    // setRedPointVisible places the dot by it too.
    m_redPointX = width() - kRedPointRightInset;
    m_redPoint->move(m_redPointX, kRedPointTop);
    QPushButton::resizeEvent(event);
}
