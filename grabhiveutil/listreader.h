#pragma once

#include "canceltoken.h"
#include "networksettings.h"
#include "ytdlpclient.h"

#include <nlohmann/json.hpp>

#include <string>

// The lists a link may answer with besides a page: playlist files (M3U and extended M3U8, PLS, XSPF) and feeds
// (RSS, Atom). The form is told by the answer's type and its text, not by the link's name alone. A stream's
// playlist (HLS) and pages are left to yt-dlp. The answer has the shape of a yt-dlp extraction, so pages, lists
// and downloads take it as they take yt-dlp's: each entry a link to its media, named by the list where the list
// names it, with the feed's own picture where the entry has none, a feed newest first. A list sent as a gzip file
// is unpacked.
class ListReader final
{
public:
    enum class Form { None, M3u, Pls, Xspf, Rss, Atom };

    // The failure of a list none of whose entries can be read (a feed of posts without media, say).
    static constexpr const char *kUnreadable = "the list holds no entry that can be read";
    // What a link that answered with anything else is left with.
    static constexpr const char *kNotAList = "not a list";

    // A link worth asking whether it is a list: not on a site with an extractor of its own, and not named as a
    // page (".html"), a media or picture file or a DASH manifest. The answer tells, not the name.
    static bool isCandidate(const std::string &url);
    // A content type that only lists give (an M3U's, a PLS', an XSPF's, a feed's).
    static bool isListType(const std::string &contentType);
    static Form formOf(const std::string &contentType, const std::string &text);
    // True when the link answered with a list (`result` then holds it, or why its entries cannot be read);
    // false when it is anything else, which is then read as it would have been without this. The page's cookies
    // go along, as a members' feed needs them.
    static bool read(const std::string &url, const std::string &cookies, const ProxySetting &proxy,
                     const CancelToken &token, ExtractResult &result);
    // The list of the text; null for a stream's playlist or a text of no list form. A list of no readable entry
    // is an empty "entries".
    static nlohmann::json info(const std::string &text, const std::string &url,
                               const std::string &contentType = std::string());

private:
    static ExtractResult readList(const std::string &url, const std::string &cookies, const ProxySetting &proxy,
                                  const CancelToken &token);
    // A list, or a link the site answered with something else. A failure is asked again, a list without a
    // readable entry too: its site may have mended it.
    static bool isKnownAnswer(const ExtractResult &result);
};
