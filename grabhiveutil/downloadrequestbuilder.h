#pragma once

#include "batchparameters.h"

#include <nlohmann/json.hpp>

#include <string>

class MediaFormats;

// The answer to parseUrl and to a batch parse: one download with the streams chosen for the asked type and
// quality ("bit" 1 audio, 2 video with its sound, 3 video plus separate audio, 4 picture).
class DownloadRequestBuilder final
{
public:
    // Null when the page has nothing of the asked type.
    static nlohmann::json success(const MediaFormats &formats, const DownloadChoice &choice,
                                  const std::string &pageUrl);
    static nlohmann::json failure(const std::string &fileId, const std::string &code, const std::string &redirectUrl,
                                  const std::string &sourceUrl);
    // A link of several entries (a feed, a page with several media, a playlist): not one download but a list,
    // which the program loads as it loads a playlist link. "list" carries its link, title and size.
    static nlohmann::json list(const std::string &fileId, const std::string &sourceUrl, const std::string &title,
                               size_t count);
};
