#include "mainwindowcard.h"

#include "basedialog.h"
#include "compositing.h"
#include "mainwindowhook.h"

#include <QDialog>
#include <QLayout>

void coverMainWindow(QDialog *question)
{
    question->setWindowFlags(question->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    const bool composing = compositingAvailable();
    question->setAttribute(Qt::WA_TranslucentBackground, composing);
    if (composing && g_mainWindow) {
        question->setFixedSize(g_mainWindow->size());
    } else {
        if (!composing && question->layout())
            question->layout()->setContentsMargins(0, 0, 0, 0);
        question->setFixedSize(question->sizeHint());
    }
    centreOnMainWindow(question);
}

void centreOnMainWindow(QWidget *window)
{
    if (!g_mainWindow)
        return;
    const QRect main = g_mainWindow->geometry();
    window->move(main.left() + (main.width() - window->width()) / 2,
                 main.top() + (main.height() - window->height()) / 2);
}
