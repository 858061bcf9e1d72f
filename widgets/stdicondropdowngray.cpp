/*
 * Supplies the grey look to the drop-down base: a picture for each arrow direction, a default
 * style sheet and the arrow's size.
 */
#include "stdicondropdowngray.h"

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : DropdownBase(parent)
{
    finishConstruction(QPixmap(QStringLiteral(":/image/std_dropdown.png")),
                       QPixmap(QStringLiteral(":/image/std_dropup.png")));
}

// The returned text still holds %1, the list's top margin in pixels. The selectors name this
// class, so renaming it means changing them too.
QString StdIconDropdownGray::defaultStyleBlock() const
{
    return QStringLiteral(
        "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
        "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } StdIconDropdownGray::drop-down { border-width: "
        "0px; width: 8px; height: 5px; margin-right: 12px; }StdIconDropdownGray QListView { background-color: #FFF; "
        "border:1px solid rgba(243,243,243,1); font-size: 14px; border-radius: 4px; margin: %1px 0 0 "
        "0;}StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
        "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
        "background-color: rgba(247,247,247,1); }StdIconDropdownGray QListView::item:selected { background-color: "
        "rgba(255,255,255,1); }");
}

void StdIconDropdownGray::placeParts(bool resized)
{
    // After a resize the arrow gets 8 by 5, the same size as the drop-down area in the style
    // sheet.
    placeScaledParts(resized, resized ? QSize(8, 5) : QSize(20, 20));
}
