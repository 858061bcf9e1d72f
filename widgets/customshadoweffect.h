#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>

// A soft shadow around a widget: its silhouette grown by `distance` on every side, blurred and tinted, drawn
// under it. The blurred shadow is kept per source size, so a repaint at the same size does not blur again.
class CustomShadowEffect final : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit CustomShadowEffect(QObject *parent = nullptr);
    ~CustomShadowEffect() override;

    void setDistance(double distance);
    double distance() const { return m_distance; }
    void setBlurRadius(double radius);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Where the shadow lies relative to the widget; (0, 0) centres it.
    void setOffset(const QPointF &offset);
    QPointF offset() const { return m_offset; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QImage shadowFor(const QPixmap &source) const;

    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color { 0, 0, 0, 80 };
    QPointF m_offset;
    QImage m_shadow;
    QSize m_shadowSourceSize;
};

// The kit's card shadow: blur 20, distance 6, colour (200, 200, 200, 80).
void applyCardShadow(QWidget *widget);
