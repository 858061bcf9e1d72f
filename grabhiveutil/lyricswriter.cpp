/*
 * Turns a downloaded subtitle or lyrics file into timed lyrics, one "[mm:ss.xx]text" line per cue.
 * Text that already carries such time tags and holds no cues is written through unchanged. Text
 * with cues is parsed directly, and whatever else comes in goes through ffmpeg to SubRip first,
 * then down the same cue path. Nothing is kept between calls except the compiled patterns.
 */
#include "lyricswriter.h"

#include "canceltoken.h"
#include "mediaprocess.h"
#include "mediatools.h"
#include "pathutil.h"
#include "subtitlecues.h"
#include "textfile.h"

#include <cstdio>
#include <regex>

namespace {

constexpr std::chrono::seconds kConvertBound(120);

bool isLyrics(const std::string &text)
{
    // A tag counts only at the start of a line: "[01:23.45]" matches, a header such as "[ar:Name]"
    // does not.
    static const std::regex timeTag(R"((^|\n)\[\d+:\d{2}([.:]\d+)?\])");
    return std::regex_search(text, timeTag);
}

// Hundredths are cut, not rounded, and minutes run on past the hour: 83456 ms gives [01:23.45],
// 3723000 ms gives [62:03.00].
std::string lrcTime(long long ms)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "[%02lld:%02lld.%02lld]", ms / 60000, ms / 1000 % 60, ms % 1000 / 10);
    return buffer;
}

} // namespace

bool LyricsWriter::write(const std::string &input, const std::string &output, const CancelToken &token)
{
    std::string text;
    if (!TextFile::read(input, &text))
        return false;
    if (isLyrics(text) && !SubtitleCues::hasCues(text))
        return TextFile::write(output, text);
    if (!SubtitleCues::hasCues(text) && !viaFfmpeg(input, output, token, &text))
        return false;
    const std::string lyrics = fromCues(text);
    // Cues that leave no text count as failure, so an empty lyrics file is not written.
    return !lyrics.empty() && !token.isCancelled() && TextFile::write(output, lyrics);
}

std::string LyricsWriter::fromCues(const std::string &subtitles)
{
    std::string lyrics;
    std::string previous;
    for (const SubtitleCue &cue : SubtitleCues::parse(subtitles)) {
        std::string line;
        for (const std::string &part : cue.lines) {
            const std::string plain = plainText(part);
            if (!plain.empty())
                line += (line.empty() ? "" : " ") + plain;
        }
        // Skips a line equal to the last one written, even when blank cues lie between: "la" at
        // 1000 and 3000 ms yields only [00:01.00]la.
        if (line.empty() || line == previous)
            continue;
        previous = line;
        lyrics += lrcTime(cue.startMs) + line + "\n";
    }
    return lyrics;
}

// Without tags (<b>, <c.colour>, <00:00:01.000>) and entities, blanks collapsed.
std::string LyricsWriter::plainText(const std::string &line)
{
    static const std::regex tags("<[^>]*>");
    static const std::regex blanks("[ \t]+");
    std::string text = std::regex_replace(line, tags, "");
    // "&amp;" must stay last: "&amp;lt;" then ends as the literal "&lt;" instead of being decoded
    // twice to "<".
    static const std::pair<const char *, const char *> entities[] = {
        { "&nbsp;", " " }, { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&amp;", "&" },
    };
    for (const auto &[entity, replacement] : entities) {
        for (size_t pos = text.find(entity); pos != std::string::npos; pos = text.find(entity, pos + 1))
            text.replace(pos, std::char_traits<char>::length(entity), replacement);
    }
    // Runs after the entities so that blanks from "&nbsp;" collapse too; tabs become spaces, which
    // the trim below relies on.
    text = std::regex_replace(text, blanks, " ");
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool LyricsWriter::viaFfmpeg(const std::string &input, const std::string &output, const CancelToken &token,
                             std::string *subRip)
{
    const std::string converted = output + ".srt";
    // The whitelist keeps ffmpeg to local files, whatever the input refers to. Only the first
    // subtitle stream is taken.
    const std::vector<std::string> argv = { MediaTools::ffmpeg(),
                                            "-hide_banner",
                                            "-nostdin",
                                            "-loglevel",
                                            "error",
                                            "-y",
                                            "-protocol_whitelist",
                                            "file",
                                            "-i",
                                            MediaTools::fileUrl(input),
                                            "-map",
                                            "0:s:0",
                                            "-f",
                                            "srt",
                                            MediaTools::fileUrl(converted) };
    const bool ok
        = MediaProcess::run(argv, token, { kConvertBound }, nullptr).succeeded() && TextFile::read(converted, subRip);
    // The intermediate file goes whether or not the conversion succeeded; its text is already in
    // subRip.
    PathUtil::remove(converted);
    return ok;
}
