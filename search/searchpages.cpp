#include "searchpages.h"

SearchPages::SearchPages(QWidget *parent)
    : QWidget(parent)
    , m_group(SearchItemGroupPtr::create())
{
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("previewContainer"));
    container->setFixedSize(688, 284);
    container->hide();
    m_group->previewContainer = container;
    m_group->containerOwner = this;
}
