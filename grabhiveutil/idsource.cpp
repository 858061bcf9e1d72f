/*
 * Hands out rising ids from an atomic counter until closed.
 */
#include "idsource.h"

int IdSource::next()
{
    if (m_closed)
        return -1;
    return ++m_last;
}
