#pragma once

#include <string>

class IdSource;
class Reporter;

// The synchronous media helpers (duration, tags) and the stand-alone conversions (ffmpeg side of the engine).
// Not built yet: duration 0, tags false, conversions answer with an empty result path.
class MediaService final
{
public:
    MediaService(IdSource &ids, Reporter &reporter);

    // Whole seconds (floor); 0 on failure. Synchronous.
    int mediaDuration(const std::string &path);
    // Writes title/artist/album/track into an mp3. Synchronous.
    bool setMetadata(const std::string &path, const std::string &tagJson);
    int convertSubtitleToLyrics(const std::string &path);
    int convertVideoToMp3(int first, const std::string &path, int second);

private:
    IdSource &m_ids;
    Reporter &m_reporter;
};
