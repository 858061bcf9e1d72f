#pragma once

#include <QPainterPath>
#include <QTimer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A hint bubble in the accent colour with a small triangle pointing at the control it explains. It shows only
// while enabled, closes itself 3000 ms after showing, and stays closed after a click until it is enabled again.
class ArrowWidget : public QWidget
{
    Q_OBJECT

public:
    enum Direction { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    explicit ArrowWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setDirection(int direction);
    void setTipEnabled(bool enabled);
    void setArrowOffset(int offset);
    void setArrowSize(int width, int height);
    void setTextStyleSheet(const QString &styleSheet);
    void setRadius(int radius);
    void setContentMargins(int left, int top, int right, int bottom);
    void setAutoClose(bool autoClose);

    // The painted shape: the rounded body and the triangle of the direction; empty for an unknown direction.
    QPainterPath bubblePath() const;

public slots:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPolygonF triangle() const;

    bool m_dismissed = false;
    bool m_tipEnabled = false;
    int m_arrowOffset = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 15;
    int m_direction = Right;
    QLabel *m_label = nullptr;
    QHBoxLayout *m_layout = nullptr;
    bool m_autoClose = true;
    QTimer m_closeTimer;
};
