#pragma once

#include <QWidget>

// A painted percentage ring: a grey disc, the theme-coloured sweep clockwise from twelve o'clock, and the
// percentage in the middle.
class RingsProgressbar : public QWidget
{
    Q_OBJECT

public:
    explicit RingsProgressbar(QWidget *parent = nullptr);

    int percent() const { return m_percent; }
    // The swept angle in whole degrees.
    int sweptDegrees() const { return m_percent * 360 / 100; }
    void setPercent(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_percent = 0;
};
