#pragma once

#include "ytdlpclient.h"

#include <functional>
#include <string>

class CancelToken;

// Reads of one link that overlap are one read: a link's format list and its Download, asked a moment apart, wait on
// its site once, not twice side by side. Whoever asks while the read runs takes its result; a read that was cancelled
// leaves the link to the next one who asks.
class SharedReads final
{
public:
    using Read = std::function<ExtractResult()>;

    // `key` holds everything that shapes the result (link, cookies, proxy, options).
    static ExtractResult share(const std::string &key, const CancelToken &token, const Read &read);
    // How many asks wait on the read of `key` under way.
    static int waitingOn(const std::string &key);
};
