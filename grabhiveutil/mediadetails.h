#pragma once

#include <nlohmann/json.hpp>

#include <string>

// What the program shows of one media entry beside its streams: the info block, the tags and the subtitles.
class MediaDetails final
{
public:
    // {"title","thumbnail","duration","view_count","publishedAt"}
    static nlohmann::json info(const nlohmann::json &entry);
    // {"title","artist","album","track"}; no title for a direct file, whose title is its file name.
    static nlohmann::json meta(const nlohmann::json &entry);
    // [{"abbr","showname","url"}]: one per language, written subtitles before automatic ones, WebVTT preferred.
    static nlohmann::json subtitles(const nlohmann::json &entry);
    // The WebVTT (or first) subtitle link of a language; "" when there is none.
    static std::string subtitleUrl(const nlohmann::json &entry, const std::string &language);
    static std::string thumbnail(const nlohmann::json &entry);
    static std::string title(const nlohmann::json &entry);
};
