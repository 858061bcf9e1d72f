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
};
