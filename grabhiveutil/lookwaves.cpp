/*
 * Counts the looks lent, capped at kLimit, until reset.
 */
#include "lookwaves.h"

#include <algorithm>

void LookWaves::lend()
{
    m_lent = std::min(m_lent + 1, kLimit);
}

void LookWaves::end()
{
    m_lent = 0;
}

int LookWaves::allowed() const
{
    return m_lent;
}
