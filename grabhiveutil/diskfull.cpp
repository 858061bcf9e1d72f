#include "diskfull.h"

#include <curl/curl.h>

#include <cerrno>

bool DiskFull::isFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

int DiskFull::writeFailureCode(int error)
{
    return isFullError(error) ? kCode : CURLE_WRITE_ERROR;
}

bool DiskFull::isNamedIn(const std::string &errorOutput)
{
    // ffmpeg does not take the user's locale: its system error texts are the C library's English ones.
    for (const char *text : { "No space left on device", "Disk quota exceeded", "File too large" }) {
        if (errorOutput.find(text) != std::string::npos)
            return true;
    }
    return false;
}
