/*
 * Changes just the alignment and icon side in the base view's options, so font and palette stay as
 * QListView filled them.
 */
#include "comboview.h"

ComboView::ComboView()
{
    setUniformItemSizes(true);
}

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}
