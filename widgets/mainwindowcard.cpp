/*
 * Turns dialogs into frameless cards and centres windows on the main window, along one of two
 * paths chosen by whether a compositor runs. coverMainWindow first lets makeCardWindow set the
 * flags and perhaps drop the layout margins, and only then fixes the size and position, which
 * depend on both.
 */
#include "mainwindowcard.h"

#include "basedialog.h"
#include "compositing.h"
#include "mainwindowhook.h"

#include <QDialog>
#include <QLayout>
#include <QPainterPath>
#include <QRegion>

void coverMainWindow(QDialog *question, const QWidget *area)
{
    question->setWindowFlags(question->windowFlags() | Qt::WindowMinimizeButtonHint);
    makeCardWindow(question);
    if (!g_mainWindow)
        area = nullptr;
    else if (!area)
        area = g_mainWindow;
    // Without a compositor or an area the size hint is used, and the current size if the hint is
    // empty.
    if (compositingAvailable() && area)
        question->setFixedSize(area->size());
    else if (!question->sizeHint().isEmpty())
        question->setFixedSize(question->sizeHint());
    else
        question->setFixedSize(question->size());
    if (!area)
        return;
    const QRect covered(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QRect over = area == g_mainWindow ? g_mainWindow->geometry() : covered;
    // An area at left 100, 1000 wide, puts a 400 wide dialog at 100 + 600 / 2 = 400.
    question->move(over.left() + (over.width() - question->width()) / 2,
                   over.top() + (over.height() - question->height()) / 2);
}

void makeCardWindow(QWidget *window, const QRect &card, int radius)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    const bool composing = compositingAvailable();
    window->setAttribute(Qt::WA_TranslucentBackground, composing);
    if (composing)
        return;
    if (!card.isEmpty()) {
        QPainterPath outline;
        outline.addRoundedRect(card, radius, radius);
        window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
        return;
    }
    QLayout *layout = window->layout();
    if (!layout)
        return;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, 0, 0, 0);
    // Equal minimum and maximum mean a fixed size, which a plain resize() could not change. With
    // side margins of 10, a width of 400 becomes 380.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(window->size().shrunkBy(margins));
    else
        window->resize(window->size().shrunkBy(margins));
}

void centreOnMainWindow(QWidget *window)
{
    if (!g_mainWindow)
        return;
    const QRect main = g_mainWindow->geometry();
    window->move(main.left() + (main.width() - window->width()) / 2,
                 main.top() + (main.height() - window->height()) / 2);
}
