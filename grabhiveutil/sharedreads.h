#pragma once

#include "ytdlpclient.h"

#include <chrono>
#include <functional>
#include <string>

class CancelToken;

// Reads of one link that overlap or follow closely are one read: a link's format list and its Download, a pasted
// list's check and its search, wait on its site once, not twice. Whoever asks while the read runs takes its result;
// a read that was cancelled leaves the link to the next one who asks. An answer that holds is kept a short while
// for whoever asks next; a failure is not, so a retry asks the site again.
class SharedReads final
{
public:
    // While one that is on lives on a thread, the reads shared there ask the site afresh: a retry must not be
    // answered by what the try that failed was given (a media link the site has refused since), nor by a read
    // begun before it. What such a read gets replaces what was kept, for the first asks that follow.
    class Fresh final
    {
    public:
        explicit Fresh(bool on);
        ~Fresh();
        Fresh(const Fresh &) = delete;
        Fresh &operator=(const Fresh &) = delete;

    private:
        bool m_outer;
    };

    using Read = std::function<ExtractResult()>;
    // Whether an answer is worth keeping for the next ask.
    using Keep = std::function<bool(const ExtractResult &result)>;

    static constexpr std::chrono::seconds kKeptFor { 30 };
    static constexpr size_t kMostKept = 32;

    // `key` holds everything that shapes the result (link, cookies, proxy, options), and whose read it is.
    static ExtractResult share(const std::string &key, const CancelToken &token, const Read &read,
                               const Keep &keep = &isAnswer);
    // The key of a reader's read that depends on the link and how it is reached alone.
    static std::string linkKey(const char *reader, const std::string &url, const std::string &cookies,
                               const ProxySetting &proxy);
    // How many asks wait on the read of `key` under way.
    static int waitingOn(const std::string &key);
    static bool isAnswer(const ExtractResult &result) { return result.status == ExtractResult::Status::Ok; }
};
