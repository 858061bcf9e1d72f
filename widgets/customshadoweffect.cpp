/*
 * Draws a widget's pixmap over a blurred, single-coloured copy of its own outline. Painting takes
 * the source padded to the area boundingRectFor gives, and builds the shadow only if none is kept
 * or the source size differs. Setters whose value is baked into the kept image drop it; the offset
 * is applied while drawing, so changing it costs no new blur.
 */
#include "customshadoweffect.h"

#include <QPainter>
#include <QWidget>

QT_BEGIN_NAMESPACE
// Exported by Qt Widgets, not declared in its public headers.
void qt_blurImage(QPainter *painter, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed = 0);
QT_END_NAMESPACE

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

CustomShadowEffect::~CustomShadowEffect() = default;

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    m_shadow = QImage();
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    m_shadow = QImage();
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    m_shadow = QImage();
}

void CustomShadowEffect::setOffset(const QPointF &offset)
{
    m_offset = offset;
    updateBoundingRect();
}

// Blur and distance add up on each side: with blur 20, distance 6 and no offset, a 100 x 50 rect
// at (0, 0) becomes 152 x 102 at (-26, -26). Uniting with rect keeps the widget itself covered
// when the offset moves the shadow away.
QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const double grow = m_blurRadius + m_distance;
    const QRectF shadow = rect.adjusted(-grow, -grow, grow, grow).translated(m_offset);
    return rect.united(shadow);
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }
    // In device pixels, so that the identity transform below places it wherever the widget sits in the window.
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    if (m_shadow.isNull() || m_shadowSourceSize != source.size()) {
        m_shadow = shadowFor(source);
        m_shadowSourceSize = source.size();
    }

    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(offset) + m_offset, m_shadow);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(saved);
}

QImage CustomShadowEffect::shadowFor(const QPixmap &source) const
{
    const qreal ratio = source.devicePixelRatioF();
    const int grow = int(m_distance * ratio);
    QImage silhouette(source.size() + QSize(2 * grow, 2 * grow), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Drawing at -grow keeps the enlarged copy centred: at ratio 1, a 200 px wide source and
        // grow 6 give a 212 px copy from -6 to 206, centred on 100 like the source.
        painter.drawPixmap(QPoint(-grow, -grow),
                           source.scaled(silhouette.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage blurred(silhouette.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter painter(&blurred);
        qt_blurImage(&painter, silhouette, m_blurRadius * ratio, false, true);
    }
    {
        QPainter painter(&blurred);
        // SourceIn keeps the blurred alpha, scaled by the colour's own alpha, and replaces the
        // colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(blurred.rect(), m_color);
    }
    // Set last: any earlier, it would scale the coordinates of the painters above.
    blurred.setDevicePixelRatio(ratio);
    return blurred;
}

void applyCardShadow(QWidget *widget)
{
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}
