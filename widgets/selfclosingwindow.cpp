/*
 * Prepares small dialogs that close by themselves, measures their text and puts them on screen. A
 * dialog is set up first, then its width is taken from setToastText, and presentToast comes last,
 * because the closing time starts at the first show. The dialog is deleted when it closes, so it
 * has to be created with new.
 */
#include "selfclosingwindow.h"

#include "compositing.h"

#include "app/textmetrics.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// Starts a window's time at its first showing.
class CloseAfterShown final : public QObject
{
public:
    // As a child of the window, the filter is freed with it even when the window is never shown.
    CloseAfterShown(QWidget *window, int timeoutMs)
        : QObject(window)
        , m_timeoutMs(timeoutMs)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Precise: a coarse timer may fire 5 % early, and callers wait for this moment in a modal loop.
            QTimer::singleShot(m_timeoutMs, Qt::PreciseTimer, watched,
                               [window = static_cast<QWidget *>(watched)] { window->close(); });
            // Only the first showing counts: hiding and showing again starts no second timer. The
            // filter is still running its own function here, hence deleteLater instead of delete.
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int m_timeoutMs;
};

} // namespace

void makeSelfClosing(QDialog *window, int timeoutMs)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    if (compositingAvailable())
        window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_DeleteOnClose);
    new CloseAfterShown(window, timeoutMs);
}

void makeToast(QDialog *toast, QLabel *text, int timeoutMs)
{
    text->ensurePolished();
    toast->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    makeSelfClosing(toast, timeoutMs);
}

int setToastText(QLabel *label, const QString &text)
{
    // Icon, spacing and margins around the text.
    const int frameWidth = 68;
    label->setText(text);
    return textWidth(text, label->font()) + frameWidth;
}

// A rectangle 200 wide at x = 1900, on an area from 0 to 1919, moves to x = 1720. Left and top are
// corrected last, so one larger than the area keeps its top left corner visible.
QRect clampedToScreen(const QRect &rect)
{
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QRect placed = rect;
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

// Only the position is applied; the rectangle's size serves the clamping, so it should equal the
// toast's own. After a modal call the toast is already deleted and must not be touched.
void presentToast(QDialog *toast, const QRect &placement, bool modal)
{
    toast->move(clampedToScreen(placement).topLeft());
    if (modal)
        toast->exec();
    else
        toast->show();
}
