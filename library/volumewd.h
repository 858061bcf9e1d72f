#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// The volume pop-up above the player bar's volume button: a vertical slider from 0 to 100 that jumps to a click,
// the volume in percent and a speaker that mutes and unmutes. It tells the bar the chosen volume and shows the one
// the bar restored.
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
    void onSpeakerClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kMargin = 15;
    static constexpr int kRadius = 4;
    static constexpr int kArrowWidth = 12;
    static constexpr int kArrowHeight = 6;
    static constexpr int kWheelStep = 5;
    static constexpr int kHandle = 12;

    void setVolumeText(int volume);
    void showSpeaker(bool muted);
    int sliderValueAt(int y) const;

    QSlider *m_slider = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_speaker = nullptr;
    // The volume to return to when a mute is lifted.
    int m_unmutedVolume = 0;
};
