#pragma once

#include "searchitemgroup.h"

#include <QWidget>

// The stack of result pages, one per search source. It owns the record shared by every page and row of which row
// is open and which previews, and the single preview container, parked hidden here while no row holds it.
class SearchPages : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPages(QWidget *parent = nullptr);

    SearchItemGroupPtr group() const { return m_group; }

private:
    SearchItemGroupPtr m_group;
};
