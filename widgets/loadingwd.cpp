/*
 * Draws a translucent veil with a spinner from the form on top.
 */
#include "loadingwd.h"

#include "compositing.h"
#include "ui_loadingwd.h"

#include <QPainter>

LoadingWd::LoadingWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::LoadingWd)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // A see-through background needs a compositor, so the attribute follows its presence.
    setAttribute(Qt::WA_TranslucentBackground, compositingAvailable());
    m_ui->loadingGif->start();
}

LoadingWd::~LoadingWd()
{
    delete m_ui;
}

StdLoading *LoadingWd::spinner() const
{
    return m_ui->loadingGif;
}

void LoadingWd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(0, 0, 0, 20));
    // The default pen outlines the rectangle at -1 and at width() and height(), just outside the
    // widget, so only the fill shows.
    painter.drawRect(-1, -1, width() + 1, height() + 1);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("LoadingWd", "Loading"));
        return;
    }
    QFrame::changeEvent(event);
}
