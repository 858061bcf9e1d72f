/*
 * Repeats a step until it finds no work or another of the same cost would reach the budget.
 */
#include "timeslice.h"

#include <QElapsedTimer>

bool runTimeSlice(qint64 budgetNs, const std::function<bool()> &step)
{
    QElapsedTimer slice;
    slice.start();
    qint64 stepStart = 0;
    while (step()) {
        const qint64 now = slice.nsecsElapsed();
        // With a budget of 10, a step running from 2 to 6 predicts 10 and ends the slice.
        if (now + (now - stepStart) >= budgetNs)
            return true;
        stepStart = now;
    }
    return false;
}
