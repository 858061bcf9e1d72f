#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the first visible top-level window of type T once it shows, from the event loop of whatever modal run
// is waiting for it.
template<typename T>
void whenShown(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *typed = qobject_cast<T *>(widget);
            if (!typed || !typed->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            act(typed);
            return;
        }
    });
    timer->start();
}

// The program's text size rather than the desktop's default, so that pictures and text fits match the program.
inline void useProgramTextSize()
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

template<typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}
