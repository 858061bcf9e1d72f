/*
 * Places the pop-up beside the pointer and turns a click on an entry into one signal, after which
 * the window closes and deletes itself. A derived form sets up its widgets first and then passes
 * its buttons to connectEntries. Closing on focus loss works only once the window has had the
 * focus, so popUpAtCursor activates it and takes the focus after showing it.
 */
#include "compactmorewd.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

CompactMoreWd::CompactMoreWd(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void CompactMoreWd::connectEntries(QPushButton *play, QPushButton *folder, QPushButton *link, QPushButton *remove)
{
    for (QLabel *icon : findChildren<QLabel *>())
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(play, &QPushButton::clicked, this, &CompactMoreWd::onPlayBtnClick);
    connect(folder, &QPushButton::clicked, this, &CompactMoreWd::onFolderBtnClick);
    connect(link, &QPushButton::clicked, this, &CompactMoreWd::onLinkBtnClick);
    connect(remove, &QPushButton::clicked, this, &CompactMoreWd::onDeleteBtnClick);
    setFocus();
}

void CompactMoreWd::popUpAtCursor()
{
    const QPoint cursor = QCursor::pos();
    // Opens to the left of the pointer and 1 px below it: with the pointer at x 500 and a width of
    // 180, the left edge is at 320.
    QPoint at(qMax(10, cursor.x() - width()), cursor.y() + 1);
    at.rx() = qMax(0, at.x());
    at.ry() = qMax(0, at.y());
    // The screen under the pointer, so a pop-up on a second monitor stays on it.
    const QScreen *screen = QGuiApplication::screenAt(cursor);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // Moves the window back when it would run past the right or bottom edge. QRect::right() is the
    // last pixel inside, so on a screen from 0 to 1919 a 180 px wide pop-up starts at 1739 at
    // most.
    if (at.x() + width() > area.right())
        at.rx() = area.right() - width();
    if (at.y() + height() > area.bottom())
        at.ry() = area.bottom() - height();
    move(at);
    show();
    activateWindow();
    setFocus();
}

void CompactMoreWd::onPlayBtnClick()
{
    // The signal goes out while the window is still open, and close() comes last because it starts
    // the deletion.
    emit sMorePlay();
    close();
}

void CompactMoreWd::onFolderBtnClick()
{
    emit sMoreFolder();
    close();
}

void CompactMoreWd::onLinkBtnClick()
{
    emit sMoreLink();
    close();
}

void CompactMoreWd::onDeleteBtnClick()
{
    emit sMoreDelete();
    close();
}

void CompactMoreWd::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
