#pragma once

#include "canceltoken.h"
#include "workerpool.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class NetworkSettings;
class Reporter;
class SiteTurns;

// The pictures the program shows (site icons, thumbnails, banners), asked for as downloads marked as pictures. A
// picture is a small file: it is read whole into memory, refused past kLargestPicture or when it is no picture, and
// written at once when complete; so a site that answers with something else (audio, a drip, a huge body) costs no
// disk, and nothing is left behind to resume. Whoever asks for a picture while it is being fetched shares that fetch.
// A picture passes its site's gate: a site in trouble gets a picture's request only in its turn, one try, and a
// failure that passes puts the site in trouble for every road; a picture's success alone clears no site's trouble.
// Reports as a download's: begin(200, size) and done(-1), or begin(code, 0) and operate state 64.
class PictureFetches final
{
public:
    static constexpr std::size_t kLargestPicture = 4 * 1024 * 1024;
    // The answer for something that is no picture, or too large to be one.
    static constexpr int kNoPicture = 3011;

    PictureFetches(Reporter &reporter, NetworkSettings &network, SiteTurns &sites);

    PictureFetches(const PictureFetches &) = delete;
    PictureFetches &operator=(const PictureFetches &) = delete;

    void add(int id, const std::string &url, const std::string &target);
    // Silences the id; its fetch ends when no one else waits for it. False for an id not held here.
    bool cancel(int id);
    // Ends every fetch; threads still in a transfer end on their own.
    void shutdown();

    // Whether an answer of `contentType` starting with `head` may be a picture.
    static bool mayBePicture(const std::string &contentType, std::string_view head);
    // Whether whole `bytes` are a picture the program reads, told by their first bytes.
    static bool isPicture(const std::string &bytes, const std::string &contentType);

private:
    struct Fetch
    {
        std::vector<std::pair<int, uint32_t>> askers; // id, report generation
        std::shared_ptr<CancelToken> token;
    };

    void run(int knocker, const std::string &url, const std::string &target, const std::shared_ptr<CancelToken> &token);
    // The code a fetch ends in: 200 once the picture is in place.
    int fetchInto(int knocker, const std::string &url, const std::string &target, const CancelToken &token);

    Reporter &m_reporter;
    NetworkSettings &m_network;
    SiteTurns &m_sites;
    std::mutex m_mutex;
    std::unordered_map<std::string, Fetch> m_fetches; // by target
    std::unordered_map<int, std::string> m_targets;   // id -> its fetch's target
    WorkerPool m_workers;
};
