/*
 * Sets up a small card whose whole message is a background picture, then asks for the focus so
 * that losing it can close the card.
 */
#include "novalidurldetected.h"

#include "widgets/mainwindowcard.h"

#include <QHBoxLayout>

NoValidUrlDetected::NoValidUrlDetected(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NoValidUrlDetected"));
    resize(361, 158);
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(tr("Update"));
    setStyleSheet(QStringLiteral("QWidget#widget { background-image: url(:/image/no_valid_url_detected.png); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(widget);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    makeCardWindow(this);
    setFocus();
}

void NoValidUrlDetected::focusOutEvent(QFocusEvent *event)
{
    // Any loss of focus counts, including a switch to another window. The event can still be
    // passed on, since close never deletes the dialog on the spot.
    close();
    QDialog::focusOutEvent(event);
}
