/*
 * Sorts statuses by a fixed list; anything unlisted, 200 included, is not busy.
 */
#include "busystatus.h"

bool BusyStatus::isBusy(long status)
{
    switch (status) {
    case 408:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}
