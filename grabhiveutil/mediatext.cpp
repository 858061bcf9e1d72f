/*
 * Turns loosely typed JSON values and byte counts into display strings, with an empty string for
 * what is unknown. duration() reads its input through number() and date() through text(), so both
 * accept numbers as well as strings. No state is kept between calls.
 */
#include "mediatext.h"

#include <cmath>
#include <cstdio>

std::string MediaText::duration(const nlohmann::json &seconds)
{
    const double value = number(seconds);
    // Written as a negation so that NaN, which strtod yields for "nan", also counts as unknown.
    if (!(value > 0))
        return std::string();
    // Rounded before the split, so 59.6 becomes 60 and shows as "01:00" instead of "00:60".
    const long long total = std::llround(value);
    char buffer[32];
    if (total >= 3600)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", total / 60, total % 60);
    return buffer;
}

std::string MediaText::size(int64_t bytes)
{
    if (bytes <= 0)
        return std::string();
    const char *units[] = { "KB", "MB", "GB" };
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // Stops at GB, the last unit, so 2 TB shows as "2048.00 GB".
    while (value >= 1024.0 && unit < 2) {
        value /= 1024.0;
        ++unit;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f %s", value, units[unit]);
    return buffer;
}

std::string MediaText::date(const nlohmann::json &uploadDate)
{
    const std::string value = text(uploadDate);
    if (value.size() == 8 && value.find_first_not_of("0123456789") == std::string::npos)
        return value.substr(0, 4) + "-" + value.substr(4, 2) + "-" + value.substr(6, 2);
    return value;
}

std::string MediaText::text(const nlohmann::json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    if (value.is_number())
        return std::to_string(std::llround(value.get<double>()));
    return std::string();
}

double MediaText::number(const nlohmann::json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        char *end = nullptr;
        const std::string text = value.get<std::string>();
        const double parsed = std::strtod(text.c_str(), &end);
        // The whole string must parse: "12abc" counts as 0, as does an empty string.
        return end && *end == '\0' && !text.empty() ? parsed : 0.0;
    }
    return 0.0;
}
