#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

// The kit's busy indicator: a ring of eight dots of falling sizes whose largest dot moves one place clockwise on
// every paint. The ring sits in the top-left square of the widget and scales with it.
class StdLoading : public QWidget
{
    Q_OBJECT
public:
    explicit StdLoading(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    void setDotCount(int count);
    void setColor(const QColor &color);
    // Diameters in pixels; they take effect at the next resize.
    void setMaxDotSize(float size);
    void setMinDotSize(float size);

    float orbitRadius() const { return m_orbitRadius; }
    const QList<float> &dotRadii() const { return m_dotRadii; }
    const QList<QPointF> &dotCenters() const { return m_dotCenters; }

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildGeometry();

    int m_step = 0;
    QColor m_color;
    int m_dotCount = 12;
    float m_minDotSize = 3;
    float m_maxDotSize = 8;
    int m_interval = 50;
    QTimer m_timer;
    // start() asked for turning; the timer itself only runs while the widget is visible.
    bool m_wanted = false;
    float m_side = 0;
    float m_orbitRadius = 0;
    QList<float> m_dotRadii;
    QList<QPointF> m_dotCenters;
};
