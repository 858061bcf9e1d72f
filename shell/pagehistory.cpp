/*
 * Removes the id before appending it: visiting 1 turns 1, 2, 3 into 2, 3, 1.
 */
#include "pagehistory.h"

void PageHistory::insert(int pageId)
{
    m_ids.removeOne(pageId);
    m_ids.append(pageId);
}
