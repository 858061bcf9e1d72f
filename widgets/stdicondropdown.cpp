/*
 * Leaves the look to the form: construction passes null arrow pictures, the default style block is
 * empty, and an arrow set later is also kept as m_closedArrow.
 */
#include "stdicondropdown.h"

#include <QHBoxLayout>
#include <QLabel>

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : DropdownBase(parent)
{
    finishConstruction(QPixmap(), QPixmap());
}

void StdIconDropdown::setArrowPixmap(const QPixmap &pixmap)
{
    m_closedArrow = pixmap;
    DropdownBase::setArrowPixmap(pixmap);
}

QString StdIconDropdown::defaultStyleBlock() const
{
    return QString();
}

void StdIconDropdown::placeParts(bool resized)
{
    placeScaledParts(resized, QSize(20, 20));
}
