#pragma once

#include <cstdint>
#include <string>

// What the partial files of an unfinished transfer hold, counted the way the transfer counts them when it goes on:
// each range of its resume record up to the recorded position, never past the end of the partial file. A range
// file is sparse, so its size tells how far its last range reached, not how many bytes it holds.
class HeldBytes final
{
public:
    // `target` is the save path (the video's, when a separate audio part lies beside it). Without a record that
    // loads, a transfer starts over: 0.
    static int64_t count(const std::string &target);
};
