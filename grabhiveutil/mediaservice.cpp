/*
 * Runs ffprobe and ffmpeg for small jobs on local files. Duration and tag writing block the caller
 * and return their answer directly. The conversions share startConversion(), which returns an id
 * at once, does the work on m_workers and posts one final result under that id. Queued jobs use
 * this object's converter and reporter, so it must stay alive while they run.
 */
#include "mediaservice.h"

#include "callbacks.h"
#include "callerjson.h"
#include "canceltoken.h"
#include "idsource.h"
#include "mediaprobe.h"
#include "mediaprocess.h"
#include "mediasource.h"
#include "mediatools.h"
#include "pathutil.h"
#include "reporter.h"
#include "taskevents.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The program asks for the duration on its GUI thread: a file that takes longer to read counts as no media.
constexpr std::chrono::seconds kDurationBound(10);
// Writing tags copies the whole file, which takes far longer than probing it.
constexpr std::chrono::seconds kTagBound(120);
constexpr std::chrono::minutes kConversionBound(60);

// The muxer (and its tag options) for the files tags are written to.
const std::map<std::string, std::vector<std::string>> kTagMuxers = {
    { "mp3", { "-id3v2_version", "3", "-f", "mp3" } },
    { "m4a", { "-f", "ipod" } },
    { "mp4", { "-f", "mp4" } },
};

// A dot counts only after the last slash: "/a/clip.srt" with "lrc" gives "/a/clip.lrc", but
// "/a.b/clip" with "mp3" gives "/a.b/clip.mp3".
std::string withExtension(const std::string &path, const std::string &extension)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + "." + extension;
}

// "title=…" arguments for the non-empty tags of a JSON object; false when the text is no JSON object.
bool tagArguments(const std::string &tagJson, std::vector<std::string> *arguments)
{
    nlohmann::json tags;
    if (!CallerJson::read(tagJson, &tags))
        return false;
    // Each tag becomes one element of the argument list, so spaces and quotes in it need no
    // escaping.
    for (const auto &[key, value] : CallerJson::tagsOf(tags))
        arguments->insert(arguments->end(), { "-metadata", key + "=" + value });
    return true;
}

} // namespace

// m_workers is declared last in the class and so is destroyed first, while the members its jobs
// use still exist.
MediaService::MediaService(IdSource &ids, Reporter &reporter)
    : m_ids(ids)
    , m_reporter(reporter)
    , m_workers("hive-media", 1)
{
}

int MediaService::mediaDuration(const std::string &path)
{
    if (path.empty() || PathUtil::fileSize(path) <= 0)
        return 0;
    // Nobody else holds this token, so only the time bound can cut the probe short.
    const auto token = CancelToken::create();
    const MediaInfo info = MediaProbe::probe(MediaSource::local(path), *token, kDurationBound);
    const bool media = std::any_of(info.streams.begin(), info.streams.end(),
                                   [](const MediaStream &each) { return each.isAudio() || each.isVideo(); });
    // Written as a negated comparison so that NaN is refused along with 0 and the -1 for unknown.
    if (!info.ok || !media || !(info.duration > 0))
        return 0;
    // A clip of 0.6 seconds also gives 0, which callers cannot tell from a failure.
    return static_cast<int>(std::floor(info.duration));
}

bool MediaService::setMetadata(const std::string &path, const std::string &tagJson)
{
    const auto muxer = kTagMuxers.find(PathUtil::extension(path));
    std::vector<std::string> tags;
    if (muxer == kTagMuxers.end() || PathUtil::fileSize(path) <= 0 || MediaTools::ffmpeg().empty()
        || !tagArguments(tagJson, &tags))
        return false;
    // A valid object without usable tags is a success that leaves the file untouched.
    if (tags.empty())
        return true;
    // Being in the same directory keeps the rename within one file system. The ".tags" ending
    // tells ffmpeg no format, which is why each muxer entry carries its own "-f".
    const std::string temporary = path + ".tags";
    std::vector<std::string> argv = { MediaTools::ffmpeg(), "-hide_banner", "-nostdin", "-loglevel", "error", "-y" };
    const std::vector<std::string> input = MediaSource::local(path).inputArguments();
    argv.insert(argv.end(), input.begin(), input.end());
    // All streams are kept, cover pictures included, and the old tags are carried over; the
    // "-metadata" arguments that follow override just the ones given.
    argv.insert(argv.end(), { "-map", "0", "-c", "copy", "-map_metadata", "0" });
    argv.insert(argv.end(), tags.begin(), tags.end());
    argv.insert(argv.end(), muxer->second.begin(), muxer->second.end());
    argv.push_back(MediaTools::fileUrl(temporary));
    const auto token = CancelToken::create();
    // The order protects the original: it is replaced only after a clean exit and a non-empty
    // output.
    const bool written = MediaProcess::run(argv, *token, { kTagBound }, nullptr).succeeded()
        && PathUtil::fileSize(temporary) > 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written)
        PathUtil::remove(temporary);
    return written;
}

int MediaService::convertSubtitleToLyrics(const std::string &path)
{
    // Deliver is a plain function pointer, so this lambda cannot capture anything.
    return startConversion(path, withExtension(path, "lrc"),
                           [](const Callbacks &callbacks, int id, const std::string &result) {
                               callbacks.convertSubtitleToLyrics(id, result);
                           });
}

int MediaService::convertVideoToMp3(int, const std::string &path, int)
{
    return startConversion(
        path, withExtension(path, "mp3"),
        [](const Callbacks &callbacks, int id, const std::string &result) { callbacks.convertVideoToMp3(id, result); });
}

int MediaService::startConversion(const std::string &input, const std::string &target, Deliver deliver)
{
    // An id of 0 or below goes straight back to the caller, with no job queued and no callback to
    // expect.
    const int id = m_ids.next();
    if (id <= 0)
        return id;
    const uint32_t generation = m_reporter.open(id);
    // Everything is captured by value, because the caller's strings may be gone when the job runs.
    m_workers.submit(0, [this, id, generation, input, target, deliver] {
        ConversionJob job;
        job.id = id;
        job.inputs = { input };
        job.target = target;
        job.keepInputs = true;
        // Created on the worker, so time spent waiting in the queue does not use up the bound.
        const auto token = CancelToken::create(kConversionBound);
        // Converting an .mp3 to MP3 would read and write the same file, so the converter is
        // skipped and the existing file is itself the result.
        const bool ok = input != target && m_converter.convert(job, TaskEvents(), *token) == 0;
        const std::string result = ok || (input == target && PathUtil::exists(target)) ? target : std::string();
        m_reporter.postFinal(id, generation,
                             [id, result, deliver](const Callbacks &callbacks) { deliver(callbacks, id, result); });
    });
    return id;
}

void MediaService::shutdown(std::chrono::milliseconds bound)
{
    m_workers.shutdown(bound);
}
