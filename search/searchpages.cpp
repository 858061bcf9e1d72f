#include "searchpages.h"

SearchPages::SearchPages(QWidget *parent)
    : QWidget(parent)
{
}
