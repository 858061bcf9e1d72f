#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The answer to a search: a page of results, a list page with its header, or one link's info.
class SearchReplyBuilder final
{
public:
    static constexpr int kPageSize = 20;

    // One result from a yt-dlp entry (flat or complete). `parsed`: with "download_info" from its streams.
    // `pageUrl` is the searched page: entries that only live inside it are linked by their media.
    static nlohmann::json item(const nlohmann::json &entry, int bit, bool parsed, const std::string &pageUrl);
    // One result of archive.org's advanced search or of Jamendo's track search. `pictureBase` serves the
    // archive's thumbnails; empty for archive.org itself.
    static nlohmann::json archiveItem(const nlohmann::json &doc, const std::string &pictureBase = std::string());
    static nlohmann::json jamendoItem(const nlohmann::json &track);

    // `list` null for keyword results, else {"type", "header"}.
    static nlohmann::json page(const nlohmann::json &items, bool hasNext, const std::string &nextPage,
                               const std::string &sourceUrl, const nlohmann::json &list);
    static nlohmann::json singleLink(const nlohmann::json &entry, const std::string &link);
    static nlohmann::json failure(const std::string &code, const std::string &sourceUrl,
                                  const std::string &redirectUrl);
    static nlohmann::json listHeader(const nlohmann::json &info, const std::string &kind, size_t count);
};
