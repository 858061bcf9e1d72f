#pragma once

#include <QStackedWidget>

// A stack whose pages are made inside it. A form builds a stack's pages without a parent and moves each in once
// built, which restyles the page's whole subtree (for the main window's page, the whole main area: some 17 ms of the
// start). A form that declares the stack a plain container builds its pages as its children instead; they join
// the stack, in the order they were made, when adoptChildPages() is called.
class PageStack final : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    void adoptChildPages();
};
