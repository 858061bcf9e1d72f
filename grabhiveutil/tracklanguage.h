#pragma once

#include <string>

// The language of an audio track, however it was named: the paste dialog sends an English name ("German"), the
// Fast Download panel the stream's own name ("Deutsch"), batch items a code ("de"), streams carry two- or
// three-letter codes with or without a region ("de-DE", "deu", "ger"). All of them come down to one code.
class TrackLanguage final
{
public:
    // The two-letter code of a language text; "und" for an undetermined one; "" for an empty text or the
    // original track ("Original Audio"); the lower-cased text when it names no known language.
    static std::string code(const std::string &text);
    // The three-letter code ffmpeg writes as a stream's language tag (ISO 639-2/B: "ger"); "" when the text
    // names no language or an undetermined one.
    static std::string tag(const std::string &text);
    // The name a track of that language goes by, in the language itself ("Deutsch" for "ger"); the text itself
    // when it names no known language.
    static std::string name(const std::string &text);
    // True when the text names a language the table knows by name (a code, an English or an own name).
    static bool isKnown(const std::string &text);
    // True for "" and "Original Audio": the user asked for the source's own track.
    static bool isOriginal(const std::string &picked);
    // True when a stream of `language` (a code) or `name` (its shown name) is the track the user picked.
    static bool matches(const std::string &picked, const std::string &language, const std::string &name);
};
