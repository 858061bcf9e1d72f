#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// The one reader of the JSON the program hands to the exports (a download's extra, a file's tags). A C export must
// not throw on what its caller passes: damaged text reads as an empty object, and a member of another type than the
// one asked for reads as absent. Nothing here throws.
class CallerJson final
{
public:
    using Tags = std::vector<std::pair<std::string, std::string>>;

    // The object in `text` into `object` (an empty object when there is none); false when the text holds none.
    static bool read(const std::string &text, nlohmann::json *object);
    // Member `key` of `object` when it is an object itself; else an empty object.
    static const nlohmann::json &objectAt(const nlohmann::json &object, const char *key);
    // True only when member `key` is the boolean true.
    static bool flagAt(const nlohmann::json &object, const char *key);
    // Member `key` when it is a text; else empty.
    static std::string textAt(const nlohmann::json &object, const char *key);
    // The non-empty tags of `tags` ("title", "artist", "album", "track"), each a text or a number.
    static Tags tagsOf(const nlohmann::json &tags);
};
