/*
 * Shows a small pop-up with a vertical volume slider, a percentage and a mute button. The slider
 * holds the volume: dragging, pressing the groove, the wheel and the speaker button all end in a
 * new slider value, and its valueChanged signal then updates label and icon and sends
 * changeCurrentVolume. Setting the value it already has emits nothing, so a volume reported back
 * from outside does not circle endlessly. The window paints its own rounded panel and hides when
 * the focus goes elsewhere.
 */
#include "volumewd.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QWheelEvent>

namespace {

constexpr int kStartVolume = 50;

// The base name must have two pictures: "player_voice" uses player_voice.png and, under the
// pointer, player_voice_h_tunebrook.png.
QString speakerStyle(const QString &base)
{
    return QStringLiteral("QPushButton { border: none; border-image: url(:/image/%1.png); } "
                          "QPushButton:hover { border-image: url(:/image/%1_h_tunebrook.png); }")
        .arg(base);
}

// On a vertical slider the sub-page lies above the handle and the add-page below it, so the blue
// part grows upwards with the volume.
const char kSliderStyle[] = R"(
QSlider::groove:vertical { background: transparent; width: 4px; border-radius: 2px; margin: 6px 0px 6px 0px; }
QSlider::handle:vertical { width: 12px; height: 12px; margin: -4px -4px; border: none; border-radius: 6px;
    background: rgba(28, 141, 252, 1); }
QSlider::sub-page:vertical { background: rgba(239, 239, 239, 1); border-radius: 2px; }
QSlider::add-page:vertical { background: rgba(28, 141, 252, 1); border-radius: 2px; }
)";

} // namespace

VolumeWd::VolumeWd(QWidget *parent)
    : QDialog(parent)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_label(new QLabel(this))
    , m_speaker(new QPushButton(this))
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    // The blur is as wide as the margin left round the panel, which gives the shadow its room
    // inside the window.
    shadow->setBlurRadius(kMargin);
    setGraphicsEffect(shadow);
    setFixedSize(2 * kMargin + 64, kArrowHeight + 2 * kMargin + 206);

    m_slider->setGeometry(kMargin + 22, kMargin + 14, 20, 120);
    m_slider->setRange(0, 100);
    // Set before valueChanged is connected, so opening at the start volume sends no change to the
    // player. For the same reason the label and the speaker icon are set by hand below.
    m_slider->setValue(kStartVolume);
    m_slider->setStyleSheet(QLatin1String(kSliderStyle));
    m_slider->installEventFilter(this);
    m_label->setGeometry(kMargin, kMargin + 142, 64, 16);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:460;font-family:Open Sans;color:rgba(16, 20, 23, 1)"));
    setVolumeText(kStartVolume);
    m_speaker->setObjectName(QStringLiteral("volumeSpeakerBtn"));
    m_speaker->setGeometry(kMargin + 20, kMargin + 170, 24, 24);
    m_speaker->setCursor(Qt::PointingHandCursor);
    // A click on the button must not take the focus, because losing it runs the check that may
    // hide the pop-up.
    m_speaker->setFocusPolicy(Qt::NoFocus);
    showSpeaker(false);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::onVolumeChanged);
    connect(m_speaker, &QPushButton::clicked, this, &VolumeWd::onSpeakerClicked);
}

void VolumeWd::onVolumeChanged(int value)
{
    setVolumeText(value);
    showSpeaker(value == 0);
    emit changeCurrentVolume(value);
}

// Muting at 70 remembers 70 and moves the slider to 0; the next click brings 70 back. Only a click
// remembers a volume: after dragging the slider to 0, the button returns to the volume last muted
// by a click.
void VolumeWd::onSpeakerClicked()
{
    const int volume = m_slider->value();
    if (volume > 0) {
        m_unmutedVolume = volume;
        m_slider->setValue(0);
        return;
    }
    // Muted before this pop-up knew another volume (a start at 0): unmute to the usual start.
    m_slider->setValue(m_unmutedVolume > 0 ? m_unmutedVolume : kStartVolume);
}

// A press on the groove moves the handle under the pointer at once; the slider then drags it from there.
bool VolumeWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            m_slider->setValue(sliderValueAt(press->pos().y()));
    }
    return QDialog::eventFilter(watched, event);
}

// Turns a height on the slider into a volume, counting from the middle of the handle, with the
// maximum at the top. If the handle is 12 high, the 120 pixel slider has a span of 108: a press at
// y 60 gives position 54 and volume 50, and one at y 3 is held at position 0, volume 100.
int VolumeWd::sliderValueAt(int y) const
{
    const int span = m_slider->height() - kHandle;
    const int position = qBound(0, y - kHandle / 2, span);
    return QStyle::sliderValueFromPosition(m_slider->minimum(), m_slider->maximum(), position, span, true);
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    // Written directly because an unchanged slider value emits nothing. A different value also
    // passes through onVolumeChanged() and goes out as changeCurrentVolume.
    setVolumeText(volume);
    m_slider->setValue(volume);
}

void VolumeWd::wheelEvent(QWheelEvent *event)
{
    QDialog::wheelEvent(event);
    // Only the sign counts: each event moves one kWheelStep, held within the range, and a purely
    // sideways scroll (0) changes nothing.
    const int delta = event->angleDelta().y();
    int value = m_slider->value();
    if (delta > 0)
        value = qMin(value + kWheelStep, m_slider->maximum());
    else if (delta < 0)
        value = qMax(value - kWheelStep, m_slider->minimum());
    m_slider->setValue(value);
    setVolumeText(value);
}

// A click inside (the slider, the label) keeps the pop-up; anything else that takes the focus closes it.
void VolumeWd::focusOutEvent(QFocusEvent *event)
{
    // Both sides are in screen coordinates; the pointer's place decides, not the reason the event
    // gives.
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos()))
        setFocus();
    else
        hide();
    QDialog::focusOutEvent(event);
}

void VolumeWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    const int w = width();
    const int h = height();
    painter.drawRoundedRect(QRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin), kRadius, kRadius);
    // The arrow's base lies on the panel's lower edge and its tip reaches into the bottom margin,
    // so kArrowHeight must not exceed kMargin or the window would cut the tip off.
    const QPoint arrow[3] = { QPoint((w - kArrowWidth) / 2, h - kMargin), QPoint(w / 2, h - kMargin + kArrowHeight),
                              QPoint((w + kArrowWidth) / 2, h - kMargin) };
    painter.drawPolygon(arrow, 3);
}

void VolumeWd::setVolumeText(int volume)
{
    // Only %1 is replaced; the last percent sign stays, giving "50%" for 50.
    m_label->setText(QStringLiteral("%1%").arg(volume));
}

void VolumeWd::showSpeaker(bool muted)
{
    m_speaker->setStyleSheet(speakerStyle(muted ? QStringLiteral("player_voice_off") : QStringLiteral("player_voice")));
    // Names what a click will do, not the present state.
    m_speaker->setToolTip(muted ? tr("Unmute") : tr("Mute"));
}
