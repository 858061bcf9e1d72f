/*
 * Turns playlist text into variants, renditions and segments in one pass, line by line, and picks
 * from the results. Tags that describe a coming URI fill pending state, and the next line without
 * a leading # completes and stores it, so the order of lines matters. Keys and maps go into lists
 * of their own, and a segment refers to the latest of each by index. URIs pass through resolve,
 * which relies on curl's URL parser.
 */
#include "hlsplaylist.h"

#include "tracklanguage.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

constexpr int kBestHeight = 8640;

using Attributes = std::map<std::string, std::string>;

// KEY=VALUE,KEY="quoted, value",...
Attributes attributesOf(const std::string &text)
{
    // An unquoted value ends at the next comma, a quoted one at its closing quote:
    // CODECS="a,b",BANDWIDTH=5 gives a,b and 5. A repeated key keeps its last value.
    Attributes attributes;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t equals = text.find('=', pos);
        if (equals == std::string::npos)
            break;
        std::string key = text.substr(pos, equals - pos);
        // A space after a comma would otherwise become part of the key and defeat the lookups by
        // name.
        key.erase(0, key.find_first_not_of(' '));
        std::string value;
        size_t next = equals + 1;
        if (next < text.size() && text[next] == '"') {
            const size_t close = text.find('"', next + 1);
            // A quote that is never closed takes the rest of the text as the value and ends the
            // loop.
            value = text.substr(next + 1, (close == std::string::npos ? text.size() : close) - next - 1);
            next = close == std::string::npos ? text.size() : close + 1;
            // Whatever stands between the closing quote and the next comma is skipped.
            next = text.find(',', next);
        } else {
            const size_t comma = text.find(',', next);
            value = text.substr(next, (comma == std::string::npos ? text.size() : comma) - next);
            next = comma;
        }
        attributes[key] = value;
        if (next == std::string::npos)
            break;
        pos = next + 1;
    }
    return attributes;
}

// "<length>[@<offset>]"; without an offset the range follows the previous one.
HlsByteRange rangeOf(const std::string &text, int64_t followingOffset)
{
    // "500@1000" gives length 500 at offset 1000; plain "500" with a following offset of 1500
    // gives length 500 at 1500.
    HlsByteRange range;
    const size_t at = text.find('@');
    range.length = std::atoll(text.substr(0, at).c_str());
    range.offset = at == std::string::npos ? followingOffset : std::atoll(text.c_str() + at + 1);
    return range;
}

bool startsWith(const std::string &text, const char *prefix)
{
    // A text shorter than the prefix compares unequal, so short lines need no length check.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string afterColon(const std::string &line)
{
    // Cuts at the first colon only, so colons inside a quoted URI stay in the value.
    const size_t colon = line.find(':');
    return colon == std::string::npos ? std::string() : line.substr(colon + 1);
}

} // namespace

std::string HlsPlaylist::resolve(const std::string &baseUrl, const std::string &reference)
{
    // Setting a second URL on the same handle resolves it against the first: base path
    // /v/list.m3u8 and reference seg1.ts give /v/seg1.ts, while an absolute reference replaces the
    // base. A failure at any step leaves the result empty.
    std::string resolved;
    CURLU *url = curl_url();
    char *text = nullptr;
    if (curl_url_set(url, CURLUPART_URL, baseUrl.c_str(), 0) == CURLUE_OK
        && curl_url_set(url, CURLUPART_URL, reference.c_str(), 0) == CURLUE_OK
        && curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK) {
        resolved = text;
        // The text was allocated by curl and has to go back through curl_free.
        curl_free(text);
    }
    curl_url_cleanup(url);
    return resolved;
}

HlsPlaylist HlsPlaylist::parse(const std::string &text, const std::string &baseUrl)
{
    HlsPlaylist playlist;
    std::istringstream stream(text);
    std::string line;
    bool first = true;
    while (std::getline(stream, line)) {
        // getline splits at the line feed only, so CRLF text leaves a carriage return that would
        // end up in URIs and break the exact VOD comparison.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            // A byte order mark may precede the tag.
            if (startsWith(line, "\xEF\xBB\xBF"))
                line.erase(0, 3);
            playlist.m_valid = startsWith(line, "#EXTM3U");
            if (!playlist.m_valid)
                return playlist;
            first = false;
            continue;
        }
        playlist.parseLine(line, baseUrl);
    }
    return playlist;
}

void HlsPlaylist::parseLine(const std::string &line, const std::string &baseUrl)
{
    if (line.empty())
        return;
    if (line[0] != '#') {
        const std::string uri = resolve(baseUrl, line);
        // The flag set by a stream tag claims the next URI for a variant; without it the same kind
        // of line is a segment.
        if (m_expectVariantUri) {
            m_pendingVariant.uri = uri;
            m_variants.push_back(m_pendingVariant);
            m_expectVariantUri = false;
            return;
        }
        m_pending.uri = uri;
        // After a media sequence tag of 7, the next two segments are numbered 7 and 8.
        m_pending.sequence = m_nextSequence++;
        // The newest key covers each segment until another key tag comes; a newest method of NONE
        // gives -1, as does having no key yet.
        m_pending.key = m_keys.empty() || m_keys.back().method == "NONE" ? -1 : static_cast<int>(m_keys.size()) - 1;
        // With no map seen yet the size is 0, which gives -1.
        m_pending.map = static_cast<int>(m_maps.size()) - 1;
        // A segment at 1000 with length 500 moves the next implicit offset to 1500. One without a
        // range has length -1 and leaves the offset alone.
        if (m_pending.range.length >= 0)
            m_nextRangeOffset = m_pending.range.offset + m_pending.range.length;
        m_segments.push_back(m_pending);
        // Starting afresh keeps this segment's duration, range and discontinuity mark from leaking
        // into the next.
        m_pending = HlsSegment();
        return;
    }
    if (startsWith(line, "#EXTINF:")) {
        m_pending.duration = std::atof(afterColon(line).c_str());
    } else if (startsWith(line, "#EXT-X-BYTERANGE:")) {
        m_pending.range = rangeOf(afterColon(line), m_nextRangeOffset);
    } else if (startsWith(line, "#EXT-X-DISCONTINUITY") && !startsWith(line, "#EXT-X-DISCONTINUITY-")) {
        // The second test keeps out longer tags that share the prefix, such as the discontinuity
        // sequence.
        m_pending.discontinuity = true;
    } else if (startsWith(line, "#EXT-X-MEDIA-SEQUENCE:")) {
        m_nextSequence = std::atoll(afterColon(line).c_str());
    } else if (startsWith(line, "#EXT-X-TARGETDURATION:")) {
        m_targetDuration = std::atof(afterColon(line).c_str());
    } else if (startsWith(line, "#EXT-X-ENDLIST")) {
        m_endList = true;
    } else if (startsWith(line, "#EXT-X-PLAYLIST-TYPE:")) {
        // A VOD playlist is complete even when a server leaves out the end tag.
        if (afterColon(line) == "VOD")
            m_endList = true;
    } else if (startsWith(line, "#EXT-X-KEY:")) {
        const Attributes attributes = attributesOf(afterColon(line));
        const auto uri = attributes.find("URI");
        const auto iv = attributes.find("IV");
        // NONE is stored as well, since it is the newest entry that ends encryption for the
        // segments after it. A tag without METHOD counts as NONE.
        m_keys.push_back({ attributes.count("METHOD") ? attributes.at("METHOD") : "NONE",
                           uri == attributes.end() ? std::string() : resolve(baseUrl, uri->second),
                           iv == attributes.end() ? std::string() : iv->second });
    } else if (startsWith(line, "#EXT-X-MAP:")) {
        const Attributes attributes = attributesOf(afterColon(line));
        HlsMap map;
        map.uri = attributes.count("URI") ? resolve(baseUrl, attributes.at("URI")) : std::string();
        // Without an offset an initialisation section starts at 0; it neither uses nor moves the
        // running offset of the segments.
        if (attributes.count("BYTERANGE"))
            map.range = rangeOf(attributes.at("BYTERANGE"), 0);
        m_maps.push_back(map);
    } else if (startsWith(line, "#EXT-X-STREAM-INF:")) {
        const Attributes attributes = attributesOf(afterColon(line));
        m_pendingVariant = HlsVariant();
        m_pendingVariant.bandwidth = attributes.count("BANDWIDTH") ? std::atoll(attributes.at("BANDWIDTH").c_str()) : 0;
        if (attributes.count("RESOLUTION")) {
            const std::string &resolution = attributes.at("RESOLUTION");
            const size_t x = resolution.find('x');
            // "1920x1080" gives 1080. A variant without a usable resolution has height 0 and so
            // fits under any quality limit.
            m_pendingVariant.height = x == std::string::npos ? 0 : std::atoi(resolution.c_str() + x + 1);
        }
        m_pendingVariant.codecs = attributes.count("CODECS") ? attributes.at("CODECS") : std::string();
        m_pendingVariant.audioGroup = attributes.count("AUDIO") ? attributes.at("AUDIO") : std::string();
        m_pendingVariant.subtitleGroup = attributes.count("SUBTITLES") ? attributes.at("SUBTITLES") : std::string();
        m_expectVariantUri = true;
    } else if (startsWith(line, "#EXT-X-MEDIA:")) {
        const Attributes attributes = attributesOf(afterColon(line));
        HlsRendition rendition;
        rendition.type = attributes.count("TYPE") ? attributes.at("TYPE") : std::string();
        rendition.group = attributes.count("GROUP-ID") ? attributes.at("GROUP-ID") : std::string();
        rendition.uri = attributes.count("URI") ? resolve(baseUrl, attributes.at("URI")) : std::string();
        rendition.language = attributes.count("LANGUAGE") ? attributes.at("LANGUAGE") : std::string();
        rendition.name = attributes.count("NAME") ? attributes.at("NAME") : std::string();
        // Anything but the exact word YES counts as not default.
        rendition.isDefault = attributes.count("DEFAULT") && attributes.at("DEFAULT") == "YES";
        m_renditions.push_back(rendition);
    }
}

double HlsPlaylist::totalDuration() const
{
    double total = 0;
    for (const HlsSegment &segment : m_segments)
        total += segment.duration;
    return total;
}

const HlsVariant *HlsPlaylist::chooseVariant(int quality) const
{
    // With heights 480, 720 and 1080, quality 800 picks 720, quality 360 falls back to 480 and
    // quality 0 picks 1080. At equal height the higher bandwidth wins, or the lower one for the
    // fallback. The result points into m_variants and is null when that is empty.
    const bool best = quality <= 0 || quality >= kBestHeight;
    const HlsVariant *fitting = nullptr;
    const HlsVariant *lowest = nullptr;
    for (const HlsVariant &variant : m_variants) {
        const bool better = !fitting || variant.height > fitting->height
            || (variant.height == fitting->height && variant.bandwidth > fitting->bandwidth);
        if ((best || variant.height <= quality) && better)
            fitting = &variant;
        if (!lowest || variant.height < lowest->height
            || (variant.height == lowest->height && variant.bandwidth < lowest->bandwidth))
            lowest = &variant;
    }
    return fitting ? fitting : lowest;
}

const HlsRendition *HlsPlaylist::chooseRendition(const std::string &type, const std::string &group,
                                                 const std::string &language) const
{
    const HlsRendition *chosen = nullptr;
    // A language match outranks the default mark, so a default rendition wins only when no
    // candidate matches the language.
    const auto rank = [&language](const HlsRendition &rendition) {
        return TrackLanguage::matches(language, rendition.language, rendition.name) ? 2 : rendition.isDefault ? 1 : 0;
    };
    for (const HlsRendition &rendition : m_renditions) {
        if (rendition.type != type || rendition.uri.empty() || (!group.empty() && rendition.group != group))
            continue;
        // Only a strictly higher rank replaces the choice, which leaves the earliest of equals in
        // place.
        if (!chosen || rank(rendition) > rank(*chosen))
            chosen = &rendition;
    }
    return chosen;
}
