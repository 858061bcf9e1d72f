#pragma once

#include <QSlider>

// Slider that reports the value under the pointer whenever a mouse button is released on it (the player seeks
// with it). The value stays within the slider's range.
class LSlider : public QSlider
{
    Q_OBJECT
public:
    explicit LSlider(QWidget *parent = nullptr);
    LSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

signals:
    void clickvValueChanged(int val);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
