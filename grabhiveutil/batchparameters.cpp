/*
 * Takes the batch parameter text of a queued item apart into a DownloadChoice, and turns its words
 * for type and quality into numbers. parse() cuts one field after another off the right end, so
 * that whatever is left at last is the link. The type has to be known before the quality, since
 * the same word stands for other numbers in audio than in video. There is no shared state: the
 * methods work on their arguments alone.
 */
#include "batchparameters.h"

#include "textutil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr const char *kQuality = "\"quality*";
constexpr const char *kType = "\"type*";
constexpr const char *kSubtitle = "\"subtitleLan*";
constexpr const char *kParam = "\"param*";
constexpr const char *kAudioTrack = "#audiotrack:";

// Cuts `text` at the last `label`: the value after it goes to `value`, the text before stays.
bool takeLast(std::string &text, const std::string &label, std::string &value)
{
    // The last label counts, so the same characters earlier on, inside the link, stay part of the
    // link.
    const size_t at = text.rfind(label);
    if (at == std::string::npos)
        return false;
    value = text.substr(at + label.size());
    text.erase(at);
    return true;
}

int leadingNumber(const std::string &text)
{
    // The digit test comes first because atoi would also accept leading spaces and a sign; such
    // text gives 0 here. The cast keeps bytes above 127 from reaching isdigit as negative values,
    // which is undefined.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return 0;
    return std::atoi(text.c_str());
}

} // namespace

bool BatchParameters::parse(const std::string &text, DownloadChoice &choice)
{
    std::string rest = text;
    std::string param;
    std::string subtitle;
    std::string type;
    std::string quality;
    // The order is that of the text read from its right end: each cut removes its label and all
    // after it, so another order would lose fields. With "param*77 at the end, param becomes "77"
    // and the next search sees only what stood before it. On a missing field `choice` is still
    // untouched.
    if (!takeLast(rest, kParam, param) || !takeLast(rest, kSubtitle, subtitle) || !takeLast(rest, kType, type)
        || !takeLast(rest, kQuality, quality))
        return false;
    choice.url = rest;
    choice.type = typeNumber(type);
    choice.quality = qualityNumber(quality, choice.type);
    choice.subtitleLanguage = subtitle == "none" ? std::string() : subtitle;
    splitFileId(param, choice.fileId, choice.audioTrack);
    return true;
}

std::string BatchParameters::linkOf(const std::string &text)
{
    const size_t at = text.find(kQuality);
    return at == std::string::npos ? text : text.substr(0, at);
}

void BatchParameters::splitFileId(const std::string &text, std::string &fileId, std::string &audioTrack)
{
    const size_t at = text.find(kAudioTrack);
    // Without a track label `at` is npos, which substr takes as "to the end", so the whole text is
    // the file id.
    fileId = text.substr(0, at);
    audioTrack = at == std::string::npos ? std::string() : text.substr(at + std::string(kAudioTrack).size());
}

int BatchParameters::qualityNumber(const std::string &text, int type)
{
    int number = leadingNumber(text);
    if (!text.empty() && (text.back() == 'k' || text.back() == 'p'))
        number = leadingNumber(text.substr(0, text.size() - 1));
    // A zero counts as no number: "0p" for a video goes on to the words and ends at 1080. A
    // picture leaves here with whatever number it has, 0 for a word.
    if (number > 0 || type == 4)
        return number;
    const std::string word = asciiLower(text);
    const bool audio = type == 1;
    if (word == "medium")
        return audio ? 192 : 720;
    if (word == "low")
        return audio ? 128 : 360;
    return audio ? 320 : 1080;
}

int BatchParameters::typeNumber(const std::string &text)
{
    if (text == "music")
        return 1;
    // The comparison is exact, case included; "video", an empty text and an unknown word all end
    // as 2.
    if (text == "image")
        return 4;
    return 2;
}
