#pragma once

#include <QListView>

// The list of the kit's drop-downs: text at the left, an item's icon at the right end of its row. Every row has
// the sheet's one height, so a list of two hundred languages is measured by its first row, not row by row each time
// the drop-down's font or sheet changes.
class ComboView : public QListView
{
    Q_OBJECT
public:
    ComboView();

protected:
    QStyleOptionViewItem viewOptions() const override;
};
