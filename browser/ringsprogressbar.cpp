/*
 * Draws the percentage as layers: a full grey disc, a themed pie over it, a smaller disc in the
 * window colour that leaves only the rim showing, and the number on top. setPercent just stores
 * the value and asks for a repaint; paintEvent works out the angle anew.
 */
#include "ringsprogressbar.h"

#include "app/appcolor.h"

#include <QPainter>

namespace {

constexpr int kRingWidth = 10;
constexpr int kSixteenths = 16;
constexpr int kTwelveOClock = 90;
constexpr int kTextPoints = 15;
constexpr int kTextWeight = 75;

} // namespace

RingsProgressbar::RingsProgressbar(QWidget *parent)
    : QWidget(parent)
{
}

void RingsProgressbar::setPercent(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

void RingsProgressbar::paintEvent(QPaintEvent *)
{
    m_angle = sweptDegrees();
    const int side = qMin(width(), height());
    const QRect outer(0, 0, side, side);
    const QRect inner(kRingWidth, kRingWidth, side - 2 * kRingWidth, side - 2 * kRingWidth);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(97, 117, 118));
    painter.drawEllipse(outer);
    if (m_angle > 0) {
        painter.setBrush(QColor(AppColor::instance()->appTheme()));
        // drawPie counts sixteenths of a degree anticlockwise from three o'clock, so the clockwise
        // sweep is drawn from its far end back to twelve: 25 percent gives an angle of 90, a start
        // of 0 and a span of 1440.
        painter.drawPie(outer, (kTwelveOClock - m_angle) * kSixteenths, m_angle * kSixteenths);
    }
    painter.setBrush(palette().window());
    painter.drawEllipse(inner);
    // The design's face is a Windows font; the system's default family stands in for it here.
    QFont font = painter.font();
    font.setPointSize(kTextPoints);
    font.setWeight(kTextWeight);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#555555")));
    painter.drawText(inner, Qt::AlignCenter, QStringLiteral("%1%").arg(m_percent));
}
