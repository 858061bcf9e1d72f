/*
 * Plays one sequence on a label: full opacity for the hold, a fade to nothing, then hide. The
 * constructor builds the animation group, and the shown signal from showEvent starts it.
 */
#include "fullscreennotification.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {

constexpr int kHoldMs = 3000;
constexpr int kFadeMs = 2000;

} // namespace

FullScreenNotification::FullScreenNotification(QWidget *parent)
    : QLabel(parent)
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_animations(new QSequentialAnimationGroup(this))
{
    setText(tr("You are now in full screen mode. Press ESC to quit!"));
    setStyleSheet(QStringLiteral("font-size: 24px;color: white;background-color: black;border-color: white;"
                                 "border-width: 2px;border-style: solid;padding: 100px"));
    // Clicks fall through to whatever lies under the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_effect->setOpacity(1);
    setGraphicsEffect(m_effect);
    m_animations->addPause(kHoldMs);
    auto *fade = new QPropertyAnimation(m_effect, "opacity", m_animations);
    fade->setDuration(kFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The fade starts fast and ends slowly: after half of kFadeMs, three quarters are done and
    // opacity is 0.25.
    fade->setEasingCurve(QEasingCurve::OutQuad);
    m_animations->addAnimation(fade);
    connect(this, &FullScreenNotification::shown, m_animations, [this] { m_animations->start(); });
    // Runs after 5000 ms in all, the hold plus the fade.
    connect(m_animations, &QAbstractAnimation::finished, this, &QWidget::hide);
}

void FullScreenNotification::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (!m_previouslyVisible && isVisible())
        emit shown();
    m_previouslyVisible = isVisible();
}
