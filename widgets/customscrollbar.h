#pragma once

#include <QScrollBar>

class QTimer;

// Vertical scroll bar that reports, at a steady pace, that its handle is being dragged: the paged lists learn from
// it that the user holds the handle at an end.
class CustomScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CustomScrollBar(QWidget *parent = nullptr);

    bool isSliderMoving() const;
    // Where the handle is drawn now, in the bar's coordinates.
    QRect handleRect() const;

signals:
    void sSliderMoving();
    void visibilityChanged(bool isVisible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_pressed = false;
    QTimer *m_dragTimer;
};
