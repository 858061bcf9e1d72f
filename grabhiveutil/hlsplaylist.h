#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HlsByteRange
{
    int64_t length = -1; // -1: the whole resource
    int64_t offset = 0;
};

struct HlsKey
{
    std::string method; // "NONE", "AES-128", "SAMPLE-AES"...
    std::string uri;
    std::string iv; // "0x…" as written; "" when the sequence number is the IV
};

struct HlsMap
{
    std::string uri;
    HlsByteRange range;
};

struct HlsSegment
{
    std::string uri;
    double duration = 0;
    int64_t sequence = 0;
    HlsByteRange range;
    int key = -1; // index into keys; -1 when not encrypted
    int map = -1; // index into maps
    bool discontinuity = false;
};

struct HlsVariant
{
    std::string uri;
    int64_t bandwidth = 0;
    int height = 0;
    std::string codecs;
    std::string audioGroup;
    std::string subtitleGroup;
};

struct HlsRendition
{
    std::string type; // "AUDIO", "SUBTITLES", ...
    std::string group;
    std::string uri;
    std::string language;
    std::string name;
    bool isDefault = false;
};

// An HLS playlist: a master playlist (variants and renditions) or a media playlist (segments with their keys
// and initialisation sections). Every URI is resolved against the playlist's own address.
class HlsPlaylist final
{
public:
    static HlsPlaylist parse(const std::string &text, const std::string &baseUrl);
    static std::string resolve(const std::string &baseUrl, const std::string &reference);

    bool isValid() const { return m_valid; }
    bool isMaster() const { return !m_variants.empty(); }
    bool hasEnd() const { return m_endList; }
    double targetDuration() const { return m_targetDuration; }
    double totalDuration() const;

    const std::vector<HlsVariant> &variants() const { return m_variants; }
    const std::vector<HlsRendition> &renditions() const { return m_renditions; }
    const std::vector<HlsSegment> &segments() const { return m_segments; }
    const std::vector<HlsKey> &keys() const { return m_keys; }
    const std::vector<HlsMap> &maps() const { return m_maps; }

    // The variant of the best height up to `quality` (8640 or <= 0: the best; the lowest when none fits).
    const HlsVariant *chooseVariant(int quality) const;
    // The rendition of the type (and group, when given) in `language` (any name or code of it), else the DEFAULT
    // one, else the first one with a URI.
    const HlsRendition *chooseRendition(const std::string &type, const std::string &group,
                                        const std::string &language = std::string()) const;

private:
    void parseLine(const std::string &line, const std::string &baseUrl);

    bool m_valid = false;
    bool m_endList = false;
    double m_targetDuration = 0;
    int64_t m_nextSequence = 0;
    std::vector<HlsVariant> m_variants;
    std::vector<HlsRendition> m_renditions;
    std::vector<HlsSegment> m_segments;
    std::vector<HlsKey> m_keys;
    std::vector<HlsMap> m_maps;

    // State while parsing.
    HlsSegment m_pending;
    bool m_expectVariantUri = false;
    HlsVariant m_pendingVariant;
    int64_t m_nextRangeOffset = 0;
};
