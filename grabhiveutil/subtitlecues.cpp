/*
 * Reads subtitle text into timed cues and writes a cue back as WebVTT. The parser goes line by
 * line with a single flag: a readable timing line opens a cue, the lines after it become its text,
 * and a blank line or the end of the text closes it. Times are held as milliseconds in between,
 * and no state is kept from one call to the next.
 */
#include "subtitlecues.h"

#include <cstdio>
#include <sstream>

namespace {

const std::string kArrow = "-->";

std::string withoutCarriageReturn(std::string line)
{
    // getline splits at "\n", so CRLF text leaves a "\r" here. isBlank does not count it as blank,
    // and a cue would run on into the next one.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool isBlank(const std::string &line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool SubtitleCues::hasCues(const std::string &text)
{
    // The arrow search spares a text without one the full parse; an arrow alone is not enough, so
    // parse must still read a timing from its line.
    return text.find(kArrow) != std::string::npos && !parse(text).empty();
}

std::vector<SubtitleCue> SubtitleCues::parse(const std::string &text)
{
    std::vector<SubtitleCue> cues;
    std::istringstream stream(text);
    std::string line;
    SubtitleCue current;
    bool inCue = false;
    while (std::getline(stream, line)) {
        line = withoutCarriageReturn(line);
        if (isBlank(line)) {
            if (inCue)
                cues.push_back(current);
            inCue = false;
            continue;
        }
        // Tested before the arrow, so a line with "-->" inside an open cue stays text.
        if (inCue) {
            current.lines.push_back(line);
            continue;
        }
        // Outside a cue, only a timing line starts one; identifiers, counters and other blocks are passed over.
        SubtitleCue cue;
        // parseTiming can fill startMs and then fail on the end time, so it gets a fresh cue;
        // copying that over also drops the previous cue's lines.
        if (line.find(kArrow) != std::string::npos && parseTiming(line, cue)) {
            current = cue;
            inCue = true;
        }
    }
    if (inCue)
        cues.push_back(current);
    return cues;
}

bool SubtitleCues::parseTiming(const std::string &line, SubtitleCue &cue)
{
    const size_t arrow = line.find(kArrow);
    const std::string end = trimmed(line.substr(arrow + kArrow.size()));
    const size_t blank = end.find_first_of(" \t");
    if (!parseTime(trimmed(line.substr(0, arrow)), cue.startMs) || !parseTime(end.substr(0, blank), cue.endMs))
        return false;
    cue.settings = blank == std::string::npos ? std::string() : trimmed(end.substr(blank));
    return true;
}

// "HH:MM:SS.mmm", "MM:SS.mmm", with "," instead of "." in SubRip.
bool SubtitleCues::parseTime(const std::string &text, long long &ms)
{
    long long parts[3] = { 0, 0, 0 };
    int count = 0;
    size_t pos = 0;
    long long fraction = 0;
    int fractionDigits = 0;
    // A third ':' makes count 3 and ends the loop before parts[3] is touched; the check below then
    // refuses the text, as it does one without a colon.
    for (; pos < text.size() && count < 3; ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9')
            parts[count] = parts[count] * 10 + (c - '0');
        else if (c == ':')
            ++count;
        else if (c == '.' || c == ',')
            break;
        else
            return false;
    }
    if (count < 1 || count > 2)
        return false;
    for (++pos; pos < text.size() && fractionDigits < 3; ++pos, ++fractionDigits) {
        if (text[pos] < '0' || text[pos] > '9')
            return false;
        fraction = fraction * 10 + (text[pos] - '0');
    }
    // Scales a short fraction to milliseconds: ".5" becomes 500, and a missing one stays 0.
    for (; fractionDigits < 3; ++fractionDigits)
        fraction *= 10;
    const long long hours = count == 2 ? parts[0] : 0;
    const long long minutes = count == 2 ? parts[1] : parts[0];
    const long long seconds = count == 2 ? parts[2] : parts[1];
    // "01:02:03.5" gives parts 1, 2, 3 and fraction 500: 3723 seconds, so 3723500 ms.
    ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction;
    return true;
}

std::string SubtitleCues::timestamp(long long ms)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return buffer;
}

std::string SubtitleCues::toWebVtt(const SubtitleCue &cue)
{
    std::string text = timestamp(cue.startMs) + " --> " + timestamp(cue.endMs);
    if (!cue.settings.empty())
        text += " " + cue.settings;
    text += "\n";
    for (const std::string &line : cue.lines)
        text += line + "\n";
    // The blank line ends the cue; without it parse would take the next timing line as this cue's
    // text.
    return text + "\n";
}
