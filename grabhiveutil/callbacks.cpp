/*
 * Passes the engine's reports on to the functions the program registered, one method for each kind
 * of report. Each method loads its slot once into a local and tests and calls that copy. Texts go
 * out as the characters of the caller's string, so a receiver that wants them after it returns has
 * to copy them.
 */
#include "callbacks.h"

#include <climits>

namespace {

// Keeps a value that does not fit an int at the nearest end of its range, where a plain cast would
// give an unrelated number: 3000000000 becomes 2147483647.
int clampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

} // namespace

void Callbacks::downloading(int id, int idx, long long total, long long block, long long downloaded,
                            long long speed) const
{
    // One load serves both the test and the call. With two loads, a setter that clears the slot in
    // between would have a null pointer called. Only the speed is narrowed; the byte counts keep
    // their full width.
    if (const auto fn = m_downloading.load())
        fn(id, idx, total, block, downloaded, clampToInt(speed));
}

void Callbacks::downloadBegin(int id, int code, long long total) const
{
    if (const auto fn = m_begin.load())
        fn(id, code, total);
}

void Callbacks::downloadDone(int id, int idx) const
{
    if (const auto fn = m_done.load())
        fn(id, idx);
}

void Callbacks::operateState(int id, int code) const
{
    if (const auto fn = m_operateState.load())
        fn(id, code);
}

void Callbacks::parseUtubedlUrl(int id, int http, const std::string &text) const
{
    // The pointer is good for the length of this call, as `text` belongs to whoever makes the
    // report.
    if (const auto fn = m_parseReply.load())
        fn(id, http, text.c_str());
}

void Callbacks::requestFromRemote(int id, int http, const std::string &text) const
{
    if (const auto fn = m_requestReply.load())
        fn(id, http, text.c_str());
}

void Callbacks::searchResult(int id, int http, const std::string &text) const
{
    if (const auto fn = m_searchReply.load())
        fn(id, http, text.c_str());
}

void Callbacks::associate(int id, const std::string &json) const
{
    if (const auto fn = m_associate.load())
        fn(id, json.c_str());
}

void Callbacks::associateHistory(int id, const std::string &json) const
{
    if (const auto fn = m_associateHistory.load())
        fn(id, json.c_str());
}

void Callbacks::convertProgress(int id, int fileType, int progress) const
{
    if (const auto fn = m_convertProgress.load())
        fn(id, fileType, progress);
}

void Callbacks::convertSubtitleToLyrics(int id, const std::string &path) const
{
    if (const auto fn = m_subtitleToLyrics.load())
        fn(id, path.c_str());
}

void Callbacks::convertVideoToMp3(int id, const std::string &path) const
{
    if (const auto fn = m_videoToMp3.load())
        fn(id, path.c_str());
}

void Callbacks::sitesLoginUrlInfo(const std::string &json) const
{
    if (const auto fn = m_sitesLoginUrlInfo.load())
        fn(json.c_str());
}
