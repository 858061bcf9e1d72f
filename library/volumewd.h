#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The volume pop-up above the player bar's volume button: a vertical slider from 0 to 100 and the volume in
// percent. It tells the bar the chosen volume and shows the one the bar restored.
class VolumeWd final : public QDialog
{
    Q_OBJECT

public:
    explicit VolumeWd(QWidget *parent = nullptr);

signals:
    void changeCurrentVolume(int val);

public slots:
    void onVolumeChanged(int value);
    void onNotifyHistoryVolume(int volume);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kMargin = 15;
    static constexpr int kRadius = 4;
    static constexpr int kArrowWidth = 12;
    static constexpr int kArrowHeight = 6;
    static constexpr int kWheelStep = 5;

    void setVolumeText(int volume);

    QSlider *m_slider = nullptr;
    QLabel *m_label = nullptr;
};
