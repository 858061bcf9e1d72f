#pragma once

#include <ctime>

// The CPU time of `clock` (a process or thread CPU clock) in milliseconds.
double cpuMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID);
// The resident memory of this process in KiB, -1 when it cannot be read.
long residentKb();
