/*
 * Each setter swaps one guarded pointer in the shared record; null empties the entry, and the rows
 * themselves are not touched.
 */
#include "searchitemgroup.h"

#include "basesearchitemobject.h"

void SearchItemGroup::setOpenRow(BaseSearchItemObject *row)
{
    openRow = row;
}

void SearchItemGroup::setPreviewRow(BaseSearchItemObject *row)
{
    previewRow = row;
}

void SearchItemGroup::setContainerHolder(BaseSearchItemObject *row)
{
    m_containerHolder = row;
}

BaseSearchItemObject *SearchItemGroup::containerHolder() const
{
    return m_containerHolder;
}
