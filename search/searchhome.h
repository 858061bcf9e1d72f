#pragma once

#include <QWidget>

// The search page before the first search.
class SearchHome : public QWidget
{
    Q_OBJECT

public:
    explicit SearchHome(QWidget *parent = nullptr);
};
