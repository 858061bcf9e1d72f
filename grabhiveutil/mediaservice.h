#pragma once

#include "mediaconverter.h"
#include "workerpool.h"

#include <chrono>
#include <string>

class Callbacks;
class IdSource;
class Reporter;

// The synchronous media helpers (duration, tags) and the stand-alone conversions, all on ffmpeg. The
// conversions answer on the callback thread with the result path, or "" when they failed.
class MediaService final
{
public:
    MediaService(IdSource &ids, Reporter &reporter);

    // Whole seconds (floor); 0 on failure or for anything that is not audio or video. Synchronous.
    int mediaDuration(const std::string &path);
    // Writes "title", "artist", "album" and "track" (the non-empty ones) into the file by a stream copy to a
    // temporary file that then replaces it; the file stays as it was on any failure. Synchronous.
    bool setMetadata(const std::string &path, const std::string &tagJson);
    // LRC next to the subtitle file (same name, ".lrc").
    int convertSubtitleToLyrics(const std::string &path);
    // MP3 next to the file (same name, ".mp3"), at the engine's default audio quality; the two numbers the
    // program passes have no meaning here.
    int convertVideoToMp3(int first, const std::string &path, int second);
    // terminationAll: queued conversions are dropped.
    void shutdown(std::chrono::milliseconds bound);

private:
    using Deliver = void (*)(const Callbacks &, int id, const std::string &path);
    int startConversion(const std::string &input, const std::string &target, Deliver deliver);

    IdSource &m_ids;
    Reporter &m_reporter;
    MediaConverter m_converter;
    WorkerPool m_workers;
};
