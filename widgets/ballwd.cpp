#include "ballwd.h"

#include "compositing.h"
#include "ui_ballwd.h"

#include <QCursor>
#include <QPainter>
#include <QPropertyAnimation>
#include <QtDebug>

BallWd::BallWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::BallWd)
{
    m_ui->setupUi(this);
    // Without a host the ball is a window of its own: one that takes no focus and has no task-bar entry.
    const Qt::WindowFlags kind = parent ? Qt::SubWindow : Qt::ToolTip;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | kind);
    // A child is see-through on any screen; a top-level window only where a compositor blends it.
    setAttribute(Qt::WA_TranslucentBackground, parent || compositingAvailable());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One timer for every flight, so a second flight is not cut short by the first one's hide.
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &BallWd::onFlightOver);
}

BallWd::~BallWd()
{
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
    delete m_ui;
}

void BallWd::setTarget(QWidget *target)
{
    setGeometry(0, 0, 0, 0);
    m_target = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry");
}

void BallWd::flyTo(const QPoint &globalPoint, QWidget *anchor)
{
    auto *ball = new BallWd(anchor ? anchor->window() : nullptr);
    ball->m_deleteWhenHidden = true;
    ball->animation(globalPoint);
}

void BallWd::flyFromWidget(QWidget *widget)
{
    if (widget)
        flyTo(widget->mapToGlobal(QPoint(10, 10)), nullptr);
}

void BallWd::animation()
{
    flyToTarget(QCursor::pos());
}

void BallWd::animationV2(QPoint startPt)
{
    flyToTarget(startPt);
}

void BallWd::animation(QPoint targetPt)
{
    const QPoint start = fromGlobal(QCursor::pos());
    const QPoint end = fromGlobal(targetPt);
    qDebug("[animation] %d, %d, %d, %d", start.x(), start.y(), end.x(), end.y());
    move(start);
    setTarget(nullptr);
    fly({ start, end, 15, 5, 1200, QEasingCurve::OutInSine, 1400 });
}

void BallWd::flyToTarget(const QPoint &globalStart)
{
    // Flying needs a target; a ball without one stays where it is.
    if (!m_target)
        return;
    fly({ fromGlobal(globalStart), fromGlobal(m_target->mapToGlobal(QPoint(10, 10))), 20, 3, 1500,
          QEasingCurve::OutInQuad, 2100 });
}

QPoint BallWd::fromGlobal(const QPoint &global) const
{
    return isWindow() ? global : parentWidget()->mapFromGlobal(global);
}

// Every caller has been through setTarget, which made the animation.
void BallWd::fly(const Flight &flight)
{
    m_animation->stop();
    m_animation->setDuration(flight.duration);
    m_animation->setStartValue(QRect(flight.start, QSize(flight.startSize, flight.startSize)));
    m_animation->setEndValue(QRect(flight.end, QSize(flight.endSize, flight.endSize)));
    m_animation->setEasingCurve(flight.easing);
    m_animation->start();
    show();
    raise();
    m_hideTimer.start(flight.hideAfter);
}

void BallWd::onFlightOver()
{
    hide();
    if (m_deleteWhenHidden)
        deleteLater();
}

void BallWd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setBrush(QColor(255, 0, 0, 255));
    painter.drawEllipse(rect().adjusted(0, 0, -2, -2));
}
