/*
 * Adds direct child widgets as pages, skipping those already in the stack.
 */
#include "pagestack.h"

PageStack::PageStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

void PageStack::adoptChildPages()
{
    for (QWidget *page : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (indexOf(page) < 0)
            addWidget(page);
    }
}
