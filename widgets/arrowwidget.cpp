/*
 * Draws a speech bubble with a centred text and a triangular arrow on one side. The setters store
 * the geometry and ask for a repaint; painting then builds one path from the rounded body and the
 * arrow. Showing goes through setVisible, which combines the request with the enabled and
 * dismissed flags and starts the optional closing timer.
 */
#include "arrowwidget.h"

#include "app/appcolor.h"
#include "app/colortext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kAutoCloseMs = 3000;

QColor accentColor()
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    parseRgbaStrict(QStringLiteral("rgba(28, 141, 252, 1)"), red, green, blue, alpha);
    // The parsed alpha is dropped, so the bubble is filled opaque.
    return QColor(red, green, blue, 255);
}

} // namespace

ArrowWidget::ArrowWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_layout(new QHBoxLayout(this))
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Keeps the bubble from taking the focus when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppColor::instance()->appButtonText()));
    m_layout->addWidget(m_label);
    m_layout->setSpacing(0);
    setContentMargins(0, 0, 0, 0);
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kAutoCloseMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

void ArrowWidget::setText(const QString &text)
{
    m_label->setText(text);
}

QString ArrowWidget::text() const
{
    return m_label->text();
}

void ArrowWidget::setDirection(int direction)
{
    m_direction = direction;
    update();
}

// Enabling also forgets an earlier click, so the bubble may appear again. Disabling does not hide
// a bubble already on screen; it takes effect at the next setVisible.
void ArrowWidget::setTipEnabled(bool enabled)
{
    m_tipEnabled = enabled;
    if (enabled)
        m_dismissed = false;
}

void ArrowWidget::setArrowOffset(int offset)
{
    m_arrowOffset = offset;
    update();
}

void ArrowWidget::setArrowSize(int width, int height)
{
    m_arrowWidth = width;
    m_arrowHeight = height;
    update();
}

void ArrowWidget::setTextStyleSheet(const QString &styleSheet)
{
    m_label->setStyleSheet(styleSheet);
}

void ArrowWidget::setRadius(int radius)
{
    m_radius = radius;
    update();
}

// Adds the room around the painted body to the caller's values: all zeros become 15, 25, 15 and
// 15. This is not QWidget's setContentsMargins.
void ArrowWidget::setContentMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left + 15, top + 25, right + 15, bottom + 15);
}

void ArrowWidget::setAutoClose(bool autoClose)
{
    m_autoClose = autoClose;
}

// show() comes through here too, so a dismissed or disabled bubble stays hidden however it is
// asked for.
void ArrowWidget::setVisible(bool visible)
{
    const bool shown = visible && !m_dismissed && m_tipEnabled;
    QWidget::setVisible(shown);
    // A restarted timer, so every showing gets its full time on screen.
    if (shown && m_autoClose)
        m_closeTimer.start();
}

// The click is remembered, unlike a close by the timer, after which the bubble can be shown again.
void ArrowWidget::mousePressEvent(QMouseEvent *)
{
    m_dismissed = true;
    close();
}

// With offset 40, width 20 and height 10, Top gives (40, 25), (50, 15) and (60, 25), its base
// lying on the body's upper edge. Left and Right ignore the offset. An unknown direction gives no
// triangle, and then bubblePath paints no body either.
QPolygonF ArrowWidget::triangle() const
{
    const int w = m_arrowWidth;
    const int h = m_arrowHeight;
    const int o = m_arrowOffset;
    const int right = width() - 15;
    switch (m_direction) {
    case Left:
        return QPolygon({ QPoint(h + 3, 43), QPoint(8, w / 2 + 48), QPoint(h + 3, w + 39) });
    case Right:
        return QPolygon({ QPoint(right, 40), QPoint(right + h, w / 2 + 48), QPoint(right, w + 39) });
    case Top:
        return QPolygon({ QPoint(o, h + 15), QPoint(o + w / 2, 15), QPoint(o + w, h + 15) });
    case Bottom:
        return QPolygon({ QPoint(o, 65), QPoint(o + w / 2, h + 65), QPoint(o + w, 65) });
    default:
        return {};
    }
}

QPainterPath ArrowWidget::bubblePath() const
{
    const QPolygonF arrow = triangle();
    QPainterPath path;
    if (arrow.isEmpty())
        return path;
    // The arrow's height is reserved above the body for every direction: a 200 by 100 widget with
    // arrow height 10 gets a body at (15, 25) of 170 by 60.
    path.addRoundedRect(QRectF(15, m_arrowHeight + 15, width() - 30, height() - 30 - m_arrowHeight), m_radius,
                        m_radius);
    path.addPolygon(arrow);
    path.closeSubpath();
    // The triangle overlaps the body on some sides; winding fill keeps the overlap filled.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accentColor());
    painter.drawPath(bubblePath());
}
