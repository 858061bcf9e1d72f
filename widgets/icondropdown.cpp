/*
 * Supplies the style block, fixed part sizes and arrow pair that DropdownBase asks for, and sizes
 * the list window to its items. The height is worked out again on every change event and just
 * before the list opens, because adding an item does not itself update it.
 */
#include "icondropdown.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// Matches the 28px item height in the style block; change both together.
constexpr int kRowHeight = 28;
constexpr int kMaxCountedRows = 8;
} // namespace

IconDropdown::IconDropdown(QWidget *parent)
    : DropdownBase(parent)
{
    // Called here and not in the base: only now do the virtual calls inside it reach this class.
    finishConstruction(QPixmap(QStringLiteral(":/image/std_dropdown.png")),
                       QPixmap(QStringLiteral(":/image/std_dropup.png")));
}

void IconDropdown::addIconItem(const QString &text, const QVariant &userData)
{
    setStyleSheet(styleSheet());
    addItem(text, userData);
}

// The base fills %1 with the gap and searches the sheet for the result, so the text must come out
// the same on each call. The selectors match the class name known to Qt's meta-object system,
// which Q_OBJECT provides.
QString IconDropdown::defaultStyleBlock() const
{
    return QStringLiteral(
        "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; border: 1px "
        "solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } IconDropdown::drop-down { "
        "border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }IconDropdown QListView { background-color: "
        "#FFF; border:1px solid rgba(197,197,197,1); font-size: 14px; border-radius: 4px; margin: %1px 0 0 "
        "0;}IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; border-top-left-radius: "
        "4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }IconDropdown "
        "QListView::item:selected { background-color: rgba(247,247,247,1); }");
}

void IconDropdown::placeParts(bool resized)
{
    partsLayout()->setContentsMargins(10, 0, 4, 0);
    iconLabel()->setFixedSize(12, 12);
    arrowLabel()->setFixedSize(resized ? QSize(12, 12) : QSize(8, 5));
    arrowLabel()->setScaledContents(false);
}

void IconDropdown::showPopup()
{
    // Items added since the last change event count as well.
    fitListHeight();
    DropdownBase::showPopup();
}

void IconDropdown::changeEvent(QEvent *event)
{
    fitListHeight();
    DropdownBase::changeEvent(event);
}

// The list window's minimum height prevails over the six-item limit, so up to eight rows open in full.
void IconDropdown::fitListHeight()
{
    const int rows = qMin(count(), kMaxCountedRows);
    // Three items give 4 * 28 - 18 = 94 px; eight or more give 9 * 28 - 18 = 234 px; an empty list
    // gives 10 px.
    view()->window()->setMinimumHeight((rows + 1) * kRowHeight - 18);
}
