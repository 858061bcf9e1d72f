/*
 * Runs ffprobe on one input and turns its flat key=value output into a MediaInfo. While the child
 * runs, each stdout line passes through take(), which files it under the container, its tags or
 * the stream whose position the key names. Only a clean exit keeps what was gathered; after a
 * failed run the result is emptied and stderr is boiled down to one number by failureCode().
 */
#include "mediaprobe.h"

#include "canceltoken.h"
#include "mediaprocess.h"
#include "mediasource.h"
#include "mediatools.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>

namespace {

constexpr int kCouldNotConnect = 7; // CURLE_COULDNT_CONNECT

// The flat format escapes a backslash, quotes, '`' and '$' by a backslash, and line breaks as "\n" and "\r".
std::string unquoted(const std::string &value)
{
    // A bare number has no quotes and comes back unchanged. The size check keeps a lone quote from
    // counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    std::string text;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash directly before the closing quote has nothing left to escape, so it stays as
        // text.
        if (value[i] != '\\' || i + 2 >= value.size()) {
            text += value[i];
            continue;
        }
        ++i;
        text += value[i] == 'n' ? '\n' : value[i] == 'r' ? '\r' : value[i];
    }
    return text;
}

// Positions skipped so far are filled with default streams, whose index stays -1. Growing the
// vector moves its elements, so the reference holds only until the next call.
MediaStream &streamAt(MediaInfo &info, size_t position)
{
    while (info.streams.size() <= position)
        info.streams.emplace_back();
    return info.streams[position];
}

} // namespace

MediaInfo MediaProbe::probe(const MediaSource &source, const CancelToken &token, std::chrono::milliseconds bound,
                            const std::function<bool()> &held)
{
    MediaInfo info;
    std::vector<std::string> argv = { MediaTools::ffprobe(), "-v", "error", "-hide_banner" };
    const std::vector<std::string> input = source.inputArguments();
    argv.insert(argv.end(), input.begin(), input.end());
    argv.insert(argv.end(),
                { "-show_entries",
                  "format=format_name,duration:format_tags=major_brand,title,artist,album,track:"
                  "stream=index,codec_type,codec_name,height,bit_rate,sample_rate,channels,sample_fmt:"
                  "stream_disposition=attached_pic,default:"
                  "stream_tags=variant_bitrate,language,title,artist,album,track",
                  "-of", "flat" });
    // The handler is called inside run(), on this thread, so capturing the local info by reference
    // is sound. The empty second limit sets no bound on silence; only the total applies.
    const MediaProcess::Result result
        = MediaProcess::run(argv, token, { bound, {}, held }, [&info](const std::string &line) { take(line, info); });
    if (!result.succeeded()) {
        // Lines may have been taken before the run failed, and a half-read file must not pass for
        // a result.
        info = MediaInfo();
        info.failureCode = failureCode(result.errorOutput, 0);
        return info;
    }
    // A zero exit without a format name still counts as not ok, with failureCode left at 0.
    info.ok = !info.formatName.empty();
    return info;
}

// Lines of ffprobe's flat format: format.duration="6.0", streams.stream.0.codec_name="aac",
// streams.stream.0.tags.variant_bitrate="69000" (programs repeat the streams and are passed over).
void MediaProbe::take(const std::string &line, MediaInfo &info)
{
    // Split at the first '=', since a title may contain more of them.
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return;
    const std::string key = line.substr(0, equals);
    const std::string value = unquoted(line.substr(equals + 1));
    if (key == "format.format_name") {
        info.formatName = value;
        return;
    }
    // Must come before the general tag branch, where takeTag() would drop the brand.
    if (key == "format.tags.major_brand") {
        info.brand = value;
        return;
    }
    static const std::string formatTag = "format.tags.";
    if (key.compare(0, formatTag.size(), formatTag) == 0) {
        takeTag(key.substr(formatTag.size()), value, info.tags);
        return;
    }
    if (key == "format.duration") {
        char *end = nullptr;
        const double seconds = std::strtod(value.c_str(), &end);
        // For "N/A" strtod consumes nothing, so the duration keeps its -1 for unknown.
        if (end != value.c_str())
            info.duration = seconds;
        return;
    }
    static const std::string prefix = "streams.stream.";
    if (key.compare(0, prefix.size(), prefix) != 0)
        return;
    // In "streams.stream.0.codec_name" the prefix takes 15 characters and the dot is found at 16,
    // leaving position 0 and the field "codec_name".
    const size_t dot = key.find('.', prefix.size());
    if (dot == std::string::npos)
        return;
    MediaStream &stream = streamAt(info, std::strtoul(key.c_str() + prefix.size(), nullptr, 10));
    const std::string field = key.substr(dot + 1);
    // Text reads as 0. A bit_rate of "N/A" therefore leaves 0, which lets a later variant_bitrate
    // fill in, while a real rate keeps that tag out.
    const long long number = std::atoll(value.c_str());
    if (field == "index")
        stream.index = static_cast<int>(number);
    else if (field == "codec_type")
        stream.type = value;
    else if (field == "codec_name")
        stream.codec = value;
    else if (field == "height")
        stream.height = static_cast<int>(number);
    else if (field == "bit_rate" || (field == "tags.variant_bitrate" && stream.bitRate == 0))
        stream.bitRate = number;
    else if (field == "sample_rate")
        stream.sampleRate = static_cast<int>(number);
    else if (field == "channels")
        stream.channels = static_cast<int>(number);
    else if (field == "sample_fmt")
        stream.sampleFormat = value;
    else if (field == "disposition.attached_pic")
        stream.isPicture = number != 0;
    else if (field == "disposition.default")
        stream.isDefault = number != 0;
    else if (field == "tags.language")
        stream.language = value;
    else if (field.compare(0, 5, "tags.") == 0)
        takeTag(field.substr(5), value, stream.tags);
}

void MediaProbe::takeTag(const std::string &key, const std::string &value, std::map<std::string, std::string> &tags)
{
    std::string lower = key;
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != "title" && lower != "artist" && lower != "album" && lower != "track")
        return;
    tags[lower] = value;
}

int MediaProbe::failureCode(const std::string &errorOutput, int fallback)
{
    // The first status in the text wins: "Server returned 403 Forbidden" gives 403. Wording such
    // as "4XX" has no digits to capture and falls through to the checks below.
    static const std::regex status("(?:HTTP error|Server returned) ([1-5][0-9][0-9])");
    std::smatch match;
    if (std::regex_search(errorOutput, match, status))
        return std::atoi(match[1].str().c_str());
    // The exact status is not in this wording, so 500 stands for the whole class.
    if (errorOutput.find("Server returned 5XX") != std::string::npos)
        return 500;
    if (errorOutput.find("Connection refused") != std::string::npos)
        return kCouldNotConnect;
    return fallback;
}
