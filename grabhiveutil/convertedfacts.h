#pragma once

#include <cstdint>
#include <map>
#include <string>

struct FileTags;

// What the engine knows of a file its conversion made, handed to the program beside its answer so that filing
// need not probe the file again: its whole seconds, title, artist, album and track, audio bit rate, picture height
// and the index of its cover, each as ffprobe would tell it of the file. An MP3's own header tells its length and
// rate; of other targets too little is known, and they hand nothing.
class ConvertedFacts final
{
public:
    // Writes the facts of `target` where `tags.factsCopy` asks, or removes what lies there when they are not known.
    // `taken`: the tags the output took from its inputs; `covered`: it carries a cover.
    static void handOver(const std::string &target, const std::map<std::string, std::string> &taken,
                         const FileTags &tags, bool covered);

private:
    struct Mp3Length
    {
        bool ok = false;
        int64_t seconds = 0;
        int64_t bitRate = 0;
    };
    // Length and rate from the Xing or Info frame ffmpeg writes at the head of an MP3, read the way ffprobe reads it.
    static Mp3Length mp3Length(const std::string &path);
};
