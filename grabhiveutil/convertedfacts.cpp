/*
 * Describes a converted MP3 in a small JSON file at a path the caller gives, reading the facts
 * from the MP3's own head. handOver asks mp3Length for duration and bit rate; that skips a leading
 * ID3v2 tag, reads one block and has frameAt decode the Xing or Info frame and the frame after it.
 * It is all or nothing: if the length or size can't be had, or the write fails, the file at that
 * path is removed.
 */
#include "convertedfacts.h"

#include "downloadrequest.h"
#include "pathutil.h"
#include "textfile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace {

// The head of an MP3 after its ID3v2 tag: the Xing or Info frame and the first frame of sound.
constexpr size_t kHeadBytes = 8192;
// Bits of the flags word after the Xing or Info mark; each says that its four-byte field is
// present.
constexpr int kFramesFlag = 1;
constexpr int kSizeFlag = 2;

struct Mp3Frame
{
    bool ok = false;
    bool mpeg1 = false;
    int64_t bitRate = 0;
    int64_t sampleRate = 0;
    int64_t samplesPerFrame = 0;
    size_t length = 0;
    size_t sideInfo = 0;
};

// Four bytes, highest first: 00 00 01 02 gives 258. With no bytes left at `at` the result is 0,
// which mp3Length treats as a missing field.
uint32_t bigEndian(const std::string &bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = at; i < at + 4 && i < bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// A Layer III frame header at `at`.
Mp3Frame frameAt(const std::string &bytes, size_t at)
{
    static const int kMpeg1Kbps[] = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static const int kMpeg2Kbps[] = { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static const int kMpeg1Rates[] = { 44100, 48000, 32000 };
    Mp3Frame frame;
    if (at + 4 > bytes.size())
        return frame;
    const auto byte = [&bytes, at](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const int version = (byte(1) >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (byte(1) >> 1) & 3; // 1 Layer III
    const int rateIndex = byte(2) >> 4;
    const int sampleIndex = (byte(2) >> 2) & 3;
    // Besides checking the sync bits, this keeps both indexes inside the tables: they have no
    // entry for rate index 15 or sample index 3, and rate index 0 names no bit rate.
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15
        || sampleIndex == 3)
        return frame;
    const bool mono = (byte(3) >> 6) == 3;
    frame.mpeg1 = version == 3;
    frame.bitRate = 1000LL * (frame.mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[rateIndex];
    frame.sampleRate = kMpeg1Rates[sampleIndex] >> (frame.mpeg1 ? 0 : version == 2 ? 1 : 2);
    frame.samplesPerFrame = frame.mpeg1 ? 1152 : 576;
    // MPEG-1 at 128 kbit/s and 44100 Hz: 1152 / 8 * 128000 / 44100 = 417 bytes, or 418 with the
    // padding bit set.
    frame.length
        = static_cast<size_t>(frame.samplesPerFrame / 8 * frame.bitRate / frame.sampleRate) + ((byte(2) >> 1) & 1);
    frame.sideInfo = frame.mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    frame.ok = frame.length > 4;
    return frame;
}

} // namespace

void ConvertedFacts::handOver(const std::string &target, const std::map<std::string, std::string> &taken,
                              const FileTags &tags, bool covered)
{
    if (tags.factsCopy.empty())
        return;
    const Mp3Length length = PathUtil::extension(target) == "mp3" ? mp3Length(target) : Mp3Length();
    const int64_t bytes = PathUtil::fileSize(target);
    if (!length.ok || bytes <= 0) {
        PathUtil::remove(tags.factsCopy);
        return;
    }
    // The given tags are written after the ones the output takes, and win.
    std::map<std::string, std::string> written = taken;
    for (const auto &[key, value] : tags.values)
        written[key] = value;
    nlohmann::json facts = { { "bytes", bytes },
                             { "seconds", length.seconds },
                             { "bitRate", length.bitRate },
                             { "videoHeight", 0 },
                             { "coverStream", covered ? 1 : -1 } };
    // All four keys are written, with an empty string where neither source has the tag; other tags
    // are left out.
    for (const char *key : { "title", "artist", "album", "track" }) {
        const auto found = written.find(key);
        facts[key] = found == written.end() ? std::string() : found->second;
    }
    if (!TextFile::writeWhole(tags.factsCopy, facts.dump()))
        PathUtil::remove(tags.factsCopy);
}

// ffprobe takes the length from the frame count, and the rate from the first frame of sound when the frames are
// of one rate ("Info"), else from the byte count over the length ("Xing"); without them it estimates, and so
// nothing is known here.
ConvertedFacts::Mp3Length ConvertedFacts::mp3Length(const std::string &path)
{
    Mp3Length length;
    std::ifstream file(path, std::ios::binary);
    std::string head(10, '\0');
    if (!file.read(&head[0], static_cast<std::streamsize>(head.size())))
        return length;
    std::streamoff start = 0;
    if (head.compare(0, 3, "ID3") == 0) {
        // Tag sizes hold seven bits a byte: 00 00 02 01 is 2 * 128 + 1 = 257, so sound starts at
        // 267, or at 277 when the flag for a footer is set.
        const auto syncSafe = [&head](size_t i) { return static_cast<std::streamoff>(head[i] & 0x7F); };
        start = 10 + (syncSafe(6) << 21 | syncSafe(7) << 14 | syncSafe(8) << 7 | syncSafe(9))
            + ((head[5] & 0x10) != 0 ? 10 : 0);
    }
    std::string bytes(kHeadBytes, '\0');
    file.seekg(start);
    file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    // A short file fails the read but still delivers bytes; cutting to gcount keeps the zero
    // filler from being parsed.
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    const Mp3Frame frame = frameAt(bytes, 0);
    // For MPEG-1 this is byte 36 in stereo and 21 in mono.
    const size_t at = 4 + frame.sideInfo;
    const bool constant = bytes.compare(at, 4, "Info") == 0;
    if (!frame.ok || (!constant && bytes.compare(at, 4, "Xing") != 0))
        return length;
    const uint32_t flags = bigEndian(bytes, at + 4);
    const int64_t frames = (flags & kFramesFlag) != 0 ? bigEndian(bytes, at + 8) : 0;
    // The fields are packed, so the size moves up four bytes when no frame count precedes it.
    const int64_t size = (flags & kSizeFlag) != 0 ? bigEndian(bytes, at + ((flags & kFramesFlag) != 0 ? 12 : 8)) : 0;
    const Mp3Frame sound = frameAt(bytes, frame.length);
    if (frames <= 0 || (constant ? !sound.ok : size <= 0))
        return length;
    const int64_t samples = frames * frame.samplesPerFrame;
    length.ok = true;
    // Whole seconds, rounded down, while the rate is rounded to nearest: 1000 frames of 1152
    // samples at 44100 Hz give 26 seconds, and with 500000 bytes 153125 bit/s.
    length.seconds = samples / frame.sampleRate;
    length.bitRate = constant ? sound.bitRate : (size * 8 * frame.sampleRate + samples / 2) / samples;
    return length;
}
