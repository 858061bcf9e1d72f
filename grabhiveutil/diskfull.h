#pragma once

#include <string>

// Writes that failed for want of room (a full volume, a used-up quota, the file-size limit) are told to the
// program as their own code: it says so to the user, and the download resumes once there is room again.
class DiskFull final
{
public:
    static constexpr int kCode = 3009;

    static bool isFullError(int error);
    // The code for a failed write: kCode for want of room, else the transfer library's write error.
    static int writeFailureCode(int error);
    // ffmpeg's error output names the system error of a write it could not make.
    static bool isNamedIn(const std::string &errorOutput);
};
