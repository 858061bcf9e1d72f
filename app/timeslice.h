#pragma once

#include <QtGlobal>

#include <functional>

// Work done a step at a time within a budget per event-loop turn: one step at least, and no step begun that would,
// at the last step's cost, end past the budget. `step` returns false when it found nothing left to do.
// True when the budget ended the slice (more may be left), false when a step found nothing to do.
bool runTimeSlice(qint64 budgetNs, const std::function<bool()> &step);
