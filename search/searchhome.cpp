#include "searchhome.h"

SearchHome::SearchHome(QWidget *parent)
    : QWidget(parent)
{
}
