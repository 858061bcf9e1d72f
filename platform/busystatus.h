#pragma once

// The HTTP statuses of a server that is busy or whose gateway failed (408, 429, 500, 502, 503, 504): answers that
// pass, which every road waits out before it gives up. One table for the engine's retries and the program's words.
class BusyStatus final
{
public:
    static bool isBusy(long status);
};
