/*
 * Reads JSON from the caller without exceptions. read() turns the text into an object, and the
 * other methods look members up through memberAt(), testing the type before they take a value,
 * because get() throws on a wrong one.
 */
#include "callerjson.h"

namespace {

const char *const kTagKeys[] = { "title", "artist", "album", "track" };

// Gives null both for a missing key and for a value that is no object, so callers need one test.
// The pointer leads into `object` and is good only while that lives unchanged.
const nlohmann::json *memberAt(const nlohmann::json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

bool CallerJson::read(const std::string &text, nlohmann::json *object)
{
    *object = nlohmann::json::parse(text, nullptr, false);
    // The false passed to parse() makes damaged text a discarded value instead of an exception.
    // Valid JSON of another kind, such as [1,2], fails here too.
    if (object->is_object())
        return true;
    *object = nlohmann::json::object();
    return false;
}

const nlohmann::json &CallerJson::objectAt(const nlohmann::json &object, const char *key)
{
    // The result is a reference, so the empty object must outlive the call; a temporary would
    // leave it dangling.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json *member = memberAt(object, key);
    return member && member->is_object() ? *member : empty;
}

bool CallerJson::flagAt(const nlohmann::json &object, const char *key)
{
    const nlohmann::json *member = memberAt(object, key);
    // The number 1 and the text "true" both read as false.
    return member && member->is_boolean() && member->get<bool>();
}

std::string CallerJson::textAt(const nlohmann::json &object, const char *key)
{
    const nlohmann::json *member = memberAt(object, key);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

CallerJson::Tags CallerJson::tagsOf(const nlohmann::json &tags)
{
    Tags found;
    for (const char *key : kTagKeys) {
        // A number is written out as text, so a track given as 7 becomes "7". The tags come out in
        // the order of kTagKeys, not in that of the JSON.
        const nlohmann::json *member = memberAt(tags, key);
        const std::string value = !member ? std::string()
            : member->is_string()         ? member->get<std::string>()
            : member->is_number()         ? member->dump()
                                          : std::string();
        if (!value.empty())
            found.emplace_back(key, value);
    }
    return found;
}
