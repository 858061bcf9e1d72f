#pragma once

#include <QWidget>

// The stack of result pages, one per search source.
class SearchPages : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPages(QWidget *parent = nullptr);
};
