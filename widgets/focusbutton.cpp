/*
 * Turns focus changes into signals, except when focus is lost while the cursor is over a kept
 * area: the button then takes it straight back without a signal and activates its window half a
 * second later. The test is where the cursor is, not what took the focus.
 */
#include "focusbutton.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QTimer>

namespace {

const int kReactivateDelayMs = 500;

bool cursorInKeptArea()
{
    // Over another program's window widgetAt returns null, so the loop is skipped and the focus is
    // let go.
    for (const QWidget *widget = QApplication::widgetAt(QCursor::pos()); widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (name == QLatin1String("mid_user_wd") || name == QLatin1String("mid_user_frame"))
            return true;
    }
    return false;
}

} // namespace

FocusButton::FocusButton(QWidget *parent)
    : QPushButton(parent)
{
}

FocusButton::~FocusButton() = default;

void FocusButton::focusInEvent(QFocusEvent *event)
{
    if (!m_takingFocusBack)
        emit sFocus();
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent *event)
{
    if (cursorInKeptArea()) {
        // setFocus can run focusInEvent before it returns; the flag keeps sFocus from being
        // emitted for it.
        m_takingFocusBack = true;
        setFocus(Qt::ActiveWindowFocusReason);
        m_takingFocusBack = false;
        event->accept();
        // The timer dies with the button, so a button deleted meanwhile is never touched.
        QTimer::singleShot(kReactivateDelayMs, this, [this] { activateWindow(); });
        return;
    }
    emit sUnfocus();
    QPushButton::focusOutEvent(event);
}
