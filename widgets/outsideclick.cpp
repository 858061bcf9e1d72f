/*
 * Watches mouse presses across the application while a tip is visible. A press outside the card
 * dismisses the tip; if the tip itself received it, the click is replayed on the widget found
 * underneath.
 */
#include "outsideclick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

OutsideClick::OutsideClick(QWidget *tip, QWidget *card, std::function<void()> dismiss)
    : QObject(tip)
    , m_tip(tip)
    , m_card(card)
    , m_dismiss(std::move(dismiss))
{
    qApp->installEventFilter(this);
}

void OutsideClick::install(QWidget *tip, QWidget *card, std::function<void()> dismiss)
{
    new OutsideClick(tip, card, std::move(dismiss));
}

bool OutsideClick::eventFilter(QObject *watched, QEvent *event)
{
    // The same press also passes through non-widget objects such as the native window, so only
    // widgets count.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || !m_tip || !m_tip->isVisible())
        return false;
    auto *press = static_cast<QMouseEvent *>(event);
    const QPoint global = press->globalPos();
    if (m_card && QRect(m_card->mapToGlobal(QPoint(0, 0)), m_card->size()).contains(global))
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    const bool onTip = receiver == m_tip || m_tip->isAncestorOf(receiver);
    // Must come before the lookup below, which would otherwise find the tip again.
    m_dismiss();
    if (!onTip)
        return false;
    // The press landed on the tip's see-through room: the control under it gets the whole click.
    QWidget *target = nullptr;
    if (m_tip->isWindow()) {
        target = QApplication::widgetAt(global);
    } else {
        QWidget *window = m_tip->window();
        target = window->childAt(window->mapFromGlobal(global));
    }
    if (!target || target == m_tip || (m_tip && m_tip->isAncestorOf(target)))
        return true;
    const QPoint local = target->mapFromGlobal(global);
    // This press passes through the filter too, and goes on because the tip is hidden by now.
    // Sending the release as well gives the target a complete click.
    QMouseEvent down(QEvent::MouseButtonPress, local, global, press->button(), press->buttons(), press->modifiers());
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, press->button(), Qt::NoButton, press->modifiers());
    QApplication::sendEvent(target, &up);
    return true;
}
