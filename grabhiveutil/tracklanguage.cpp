/*
 * Reduces the spellings of a track's language to one short code and answers the other questions
 * from that code. A text is trimmed, lowered and stripped of its region, then looked up in a fixed
 * table by code or name; what the table lacks passes through as its own code. Tags, shown names
 * and matching start with that lookup and walk the table again for the row they need. Nothing is
 * kept between calls, so their order does not matter.
 */
#include "tracklanguage.h"

#include "textutil.h"

#include <algorithm>
#include <array>

namespace {

// One table row. Lowered input is compared with these fields byte for byte, so an entry with an
// ASCII capital would never match.
struct Language
{
    const char *code;
    const char *bibliographic; // ISO 639-2/B, where it differs from the terminology code
    const char *terminology;   // ISO 639-2/T
    const char *english;
    const char *own; // the name in the language itself, lower case (ASCII letters lowered only)
};

// The languages the audio-track list offers most; any other text still matches a stream by its exact code.
constexpr std::array<Language, 48> kLanguages = { {
    { "en", "eng", "eng", "english", "english" },
    { "de", "ger", "deu", "german", "deutsch" },
    { "fr", "fre", "fra", "french", "français" },
    { "es", "spa", "spa", "spanish", "español" },
    { "it", "ita", "ita", "italian", "italiano" },
    { "pt", "por", "por", "portuguese", "português" },
    { "nl", "dut", "nld", "dutch", "nederlands" },
    { "sv", "swe", "swe", "swedish", "svenska" },
    { "da", "dan", "dan", "danish", "dansk" },
    { "no", "nor", "nor", "norwegian", "norsk" },
    { "nb", "nob", "nob", "norwegian bokmål", "norsk bokmål" },
    { "fi", "fin", "fin", "finnish", "suomi" },
    { "is", "ice", "isl", "icelandic", "íslenska" },
    { "pl", "pol", "pol", "polish", "polski" },
    { "cs", "cze", "ces", "czech", "čeština" },
    { "sk", "slo", "slk", "slovak", "slovenčina" },
    { "sl", "slv", "slv", "slovenian", "slovenščina" },
    { "hu", "hun", "hun", "hungarian", "magyar" },
    { "ro", "rum", "ron", "romanian", "română" },
    { "hr", "hrv", "hrv", "croatian", "hrvatski" },
    { "sr", "srp", "srp", "serbian", "српски" },
    { "bg", "bul", "bul", "bulgarian", "български" },
    { "el", "gre", "ell", "greek", "ελληνικά" },
    { "ru", "rus", "rus", "russian", "русский" },
    { "uk", "ukr", "ukr", "ukrainian", "українська" },
    { "tr", "tur", "tur", "turkish", "türkçe" },
    { "ar", "ara", "ara", "arabic", "العربية" },
    { "he", "heb", "heb", "hebrew", "עברית" },
    { "fa", "per", "fas", "persian", "فارسی" },
    { "hi", "hin", "hin", "hindi", "हिन्दी" },
    { "bn", "ben", "ben", "bengali", "বাংলা" },
    { "ur", "urd", "urd", "urdu", "اردو" },
    { "ta", "tam", "tam", "tamil", "தமிழ்" },
    { "te", "tel", "tel", "telugu", "తెలుగు" },
    { "th", "tha", "tha", "thai", "ไทย" },
    { "vi", "vie", "vie", "vietnamese", "tiếng việt" },
    { "id", "ind", "ind", "indonesian", "bahasa indonesia" },
    { "ms", "may", "msa", "malay", "bahasa melayu" },
    { "tl", "tgl", "tgl", "tagalog", "tagalog" },
    { "zh", "chi", "zho", "chinese", "中文" },
    { "ja", "jpn", "jpn", "japanese", "日本語" },
    { "ko", "kor", "kor", "korean", "한국어" },
    { "ca", "cat", "cat", "catalan", "català" },
    { "eu", "baq", "eus", "basque", "euskara" },
    { "gl", "glg", "glg", "galician", "galego" },
    { "et", "est", "est", "estonian", "eesti" },
    { "lv", "lav", "lav", "latvian", "latviešu" },
    { "lt", "lit", "lit", "lithuanian", "lietuvių" },
} };

// Compared with lowered text, so it must stay lower case.
constexpr const char *kOriginalAudio = "original audio";
constexpr const char *kUndetermined = "und";

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "de-DE" and "pt_BR" → "de" and "pt"; names keep their blanks.
std::string withoutRegion(const std::string &text)
{
    const size_t cut = text.find_first_of("-_");
    // A separator past index 3 is taken as part of a name: "pt_br" is cut at 2, while "english -
    // audio description" has its dash at 8 and stays whole.
    return cut == std::string::npos || cut > 3 ? text : text.substr(0, cut);
}

} // namespace

std::string TrackLanguage::code(const std::string &text)
{
    const std::string lower = asciiLower(trimmed(text));
    if (lower.empty() || lower == kOriginalAudio)
        return std::string();
    const std::string bare = withoutRegion(lower);
    for (const Language &language : kLanguages) {
        // Codes are tested without the region, names against the uncut text. "GER-AT" becomes
        // "ger", hits the German row and returns "de".
        if (bare == language.code || bare == language.bibliographic || bare == language.terminology
            || lower == language.english || lower == language.own)
            return language.code;
    }
    // An unlisted code loses its region too: "swa-KE" gives "swa".
    return bare == kUndetermined ? std::string(kUndetermined) : bare;
}

std::string TrackLanguage::tag(const std::string &text)
{
    // Both three-letter forms end alike this way: "deu" and "ger" become "de" first, then "ger".
    const std::string known = code(text);
    for (const Language &language : kLanguages) {
        if (known == language.code)
            return language.bibliographic;
    }
    // A code outside the table is written only when it already has the tag's form.
    const bool threeLetters
        = known.size() == 3 && known.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    // So "swa" is kept, while "sw" and "und" give an empty text.
    return threeLetters && known != kUndetermined ? known : std::string();
}

std::string TrackLanguage::name(const std::string &text)
{
    const std::string known = code(text);
    for (const Language &language : kLanguages) {
        if (known != language.code)
            continue;
        std::string own = language.own;
        // Only a first ASCII letter is raised: the table lowers nothing else.
        if (!own.empty() && own[0] >= 'a' && own[0] <= 'z')
            own[0] = static_cast<char>(own[0] - 'a' + 'A');
        // "deutsch" comes back as "Deutsch", while "íslenska" stays as stored because its first
        // byte is not ASCII.
        return own;
    }
    // The caller's text keeps its casing and region here; `known` has been lowered and perhaps
    // cut.
    return trimmed(text);
}

bool TrackLanguage::isKnown(const std::string &text)
{
    // Unknown text passes through code(), so a non-empty result proves nothing and the table
    // decides. "und" has no row and gives false.
    const std::string known = code(text);
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [&known](const Language &language) { return known == language.code; });
}

bool TrackLanguage::isOriginal(const std::string &picked)
{
    // Text of blanks alone counts as well, since code() trims before testing for emptiness.
    return code(picked).empty();
}

bool TrackLanguage::matches(const std::string &picked, const std::string &language, const std::string &name)
{
    const std::string wanted = code(picked);
    // Without this, a pick of the original track would match any stream lacking a language, both
    // codes being empty.
    if (wanted.empty() || wanted == kUndetermined)
        return false;
    // Either one is enough: a pick of "German" fits a stream marked "deu" whatever its name says.
    if (code(language) == wanted || code(name) == wanted)
        return true;
    // A shown name with more in it: "Deutsch (Original)", "English - Audio Description".
    const std::string lowerName = asciiLower(name);
    // Only the picked language's own row is searched, by both of its names.
    for (const Language &entry : kLanguages) {
        if (entry.code == wanted)
            return lowerName.find(entry.english) != std::string::npos || lowerName.find(entry.own) != std::string::npos;
    }
    // A picked language outside the table has no names to look for, so only the exact comparison
    // above can match it.
    return false;
}
