#pragma once

#include <nlohmann/json.hpp>

#include <string>

class MediaFormats;

// The answer to parseUtubedlUrl: every stream of the page with the notes the program's format choices read.
class ParseReplyBuilder final
{
public:
    // `info` is yt-dlp's dict for the page (a list adds "data"."header" of its own).
    static nlohmann::json success(const nlohmann::json &info, const MediaFormats &formats,
                                  const std::string &sourceUrl);
    static nlohmann::json failure(const std::string &code, const std::string &sourceUrl,
                                  const std::string &redirectUrl);
    // "1080p": digits and one letter, which the program's standby table relies on.
    static std::string videoNote(int height);
    // "128k" from the stream's bitrate (128 when unknown, the program's own default).
    static std::string audioNote(double kbps);
};
