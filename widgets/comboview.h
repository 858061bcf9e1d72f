#pragma once

#include <QListView>

// The list of the kit's drop-downs: text at the left, an item's icon at the right end of its row.
class ComboView : public QListView
{
    Q_OBJECT
public:
    ComboView() = default;

protected:
    QStyleOptionViewItem viewOptions() const override;
};
