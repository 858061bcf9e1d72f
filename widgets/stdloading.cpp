/*
 * Draws a ring of dots and turns it from a timer. A tick schedules a paint, the paint draws the
 * radii shifted by the step counter and then advances it, and a resize rebuilds radii and centres.
 * start() and stop() record the wish in a flag, which the show event reads to restart a timer that
 * hiding stopped.
 */
#include "stdloading.h"

#include "app/colortext.h"

#include <QPainter>
#include <QtMath>

namespace {
// Must stay above one: the radius step divides by this count less one.
constexpr int kBuiltDotCount = 8;
}

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_color(parseRgba(QStringLiteral("rgba(28, 141, 252, 1)")))
{
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::start()
{
    m_wanted = true;
    m_timer.setInterval(m_interval);
    if (isVisible())
        m_timer.start();
}

void StdLoading::stop()
{
    m_wanted = false;
    m_timer.stop();
}

void StdLoading::setDotCount(int count)
{
    m_dotCount = count;
}

void StdLoading::setColor(const QColor &color)
{
    m_color = color;
}

void StdLoading::setMaxDotSize(float size)
{
    m_maxDotSize = size;
}

void StdLoading::setMinDotSize(float size)
{
    m_minDotSize = size;
}

void StdLoading::refresh()
{
    // A scheduled update lets the paint merge with other pending paints instead of forcing one per tick.
    update();
}

void StdLoading::paintEvent(QPaintEvent *)
{
    // Paint only the dots the last resize built, whatever count a setter asked for.
    const int count = qMin(m_dotCount, m_dotRadii.size());
    if (count > 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_color);
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
        for (int i = 0; i < count; ++i) {
            // Adding count keeps the index from going negative. At step 1, dot 1 gets index 0, the
            // largest radius, and dot 0 behind it index 1.
            const float radius = m_dotRadii.at((m_step + count - i) % count);
            painter.drawEllipse(m_dotCenters.at(i), radius, radius);
        }
    }
    ++m_step;
}

void StdLoading::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    buildGeometry();
}

void StdLoading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_wanted)
        m_timer.start();
}

void StdLoading::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void StdLoading::buildGeometry()
{
    m_side = qMin(width(), height());
    const float centre = m_side / 2;
    // A side of 40 with dots of 8 gives 20 - 4 - 1 = 15, which keeps the largest dot a pixel
    // inside.
    m_orbitRadius = m_side / 2 - m_maxDotSize / 2 - 1;
    m_dotCount = kBuiltDotCount;
    const float radiusStep = (m_maxDotSize - m_minDotSize) / (m_dotCount - 1) / 2;
    m_dotRadii.clear();
    m_dotCenters.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_dotRadii.append(m_maxDotSize / 2 - i * radiusStep);
        // Negative angles run clockwise on screen, as the y term subtracts the sine.
        const qreal angle = qDegreesToRadians(-(360.0 / m_dotCount) * i);
        m_dotCenters.append(QPointF(centre + m_orbitRadius * qCos(angle), centre - m_orbitRadius * qSin(angle)));
    }
}
