#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// The texts the program shows for media values, made from yt-dlp's fields.
class MediaText final
{
public:
    // "03:25", or "1:02:03" from an hour on; "" when unknown (0 or not a number).
    static std::string duration(const nlohmann::json &seconds);
    // "41.00 MB": number, blank, unit (KB, MB, GB); "" when unknown.
    static std::string size(int64_t bytes);
    // "2024-05-01" from "20240501"; other texts unchanged.
    static std::string date(const nlohmann::json &uploadDate);
    // A number or text as text; "" for null.
    static std::string text(const nlohmann::json &value);
    static double number(const nlohmann::json &value);
};
