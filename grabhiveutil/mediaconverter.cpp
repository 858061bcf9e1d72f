/*
 * Produces one target file from local downloads or remote sources and answers with 0 or a result
 * code. The job overload reports progress events and sends ".lrc" targets to the lyrics path; the
 * rest goes to the general overload. That one probes each source, has a plan made from the
 * results, and then either renames a fitting input or runs ffmpeg. Output grows in a temporary
 * neighbour of the target and is renamed only at the end, so failure or cancellation during the
 * work leaves no half-written target. Cover and facts are handed over after that rename.
 */
#include "mediaconverter.h"

#include "canceltoken.h"
#include "conversionplanner.h"
#include "convertedfacts.h"
#include "coverpicture.h"
#include "diskfull.h"
#include "lyricswriter.h"
#include "mediaprobe.h"
#include "mediaprocess.h"
#include "mediasource.h"
#include "mediatools.h"
#include "pathutil.h"
#include "taskevents.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

constexpr int kFileError = 98;
constexpr int kInternalError = 3006;
constexpr int kDownloadError = 3007;
constexpr int kConverting = 1;
constexpr int kMerging = 2;

// One remote source puts the probes of all sources under the longer bound.
constexpr std::chrono::seconds kLocalProbeBound(60);
constexpr std::chrono::seconds kRemoteProbeBound(120);
// ffmpeg reports progress twice a second while it works; this much silence means it hangs.
constexpr std::chrono::seconds kQuietBound(120);
constexpr std::chrono::hours kRunBound(12);

// Where the output grows until it is complete: under the target's name, with its extension last so that ffmpeg
// can tell the container of an extension it was not told explicitly.
std::string temporaryOutput(const std::string &target)
{
    // "song.mp3" grows as "song.mp3.conv.mp3", and a target without an extension as "song.conv".
    // Staying in the target's directory lets the final rename work without copying.
    const std::string extension = PathUtil::extension(target);
    return target + ".conv" + (extension.empty() ? std::string() : "." + extension);
}

// Last step of both the ffmpeg and the lyrics path. A missing or empty temporary counts as a
// failure even when its writer reported success, and the temporary is removed on either failure.
int finishOutput(const std::string &temporary, const std::string &target)
{
    if (PathUtil::fileSize(temporary) <= 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        PathUtil::remove(temporary);
        return kFileError;
    }
    return 0;
}

// A downloaded file is media itself: one that turns out to be a playlist or a list of other files would have
// ffmpeg open whatever that list names, so it is refused.
bool isReferenceFormat(const MediaInfo &info)
{
    // Checked only for sources that report isDownloadedFile(); a manifest opened on purpose has to
    // get through.
    static const std::set<std::string> references = { "hls", "dash", "concat" };
    return references.count(info.formatName) > 0;
}

double longestDuration(const std::vector<MediaInfo> &inputs)
{
    // Parts play side by side, so the longest one sets the output's length: 60 s of video with 61
    // s of audio gives 61. The result stays at -1 when no input knows its duration, which keeps
    // the percentage at 0.
    double longest = -1;
    for (const MediaInfo &info : inputs)
        longest = std::max(longest, info.duration);
    return longest;
}

} // namespace

bool MediaConverter::needsConversion(const TaskPlan &plan) const
{
    // Two parts need merging whatever the extension. A single part converts only for these
    // extensions; a single part for "webm", say, gives false.
    static const std::set<std::string> converted = { "mp3", "wav", "m4a", "mp4", "lrc" };
    return plan.parts.size() > 1 || converted.count(PathUtil::extension(plan.target)) > 0;
}

int MediaConverter::fileType(const std::string &target, size_t inputCount)
{
    const std::string extension = PathUtil::extension(target);
    // An audio target made from two parts still counts as merging, and so does any other
    // extension, even with one input.
    const bool audio = extension == "mp3" || extension == "wav" || extension == "m4a" || extension == "lrc";
    return audio && inputCount < 2 ? kConverting : kMerging;
}

int MediaConverter::convert(const ConversionJob &job, const TaskEvents &events, const CancelToken &token)
{
    if (job.inputs.empty())
        return kInternalError;
    const int type = fileType(job.target, job.inputs.size());
    events.convertProgress(type, 0);
    int reported = 0;
    ConversionProgress progress;
    // Passes on only rising percentages, so a second ffmpeg run that starts again from 0 does not
    // move the display backwards.
    progress.advanced = [&](int percent, int64_t) {
        if (percent > reported) {
            reported = percent;
            events.convertProgress(type, percent);
        }
    };
    std::vector<MediaSource> sources;
    for (const std::string &input : job.inputs)
        sources.push_back(job.playlists ? MediaSource::localPlaylist(input) : MediaSource::local(input));
    // Renaming consumes the input, so it is offered only for a lone media file that nobody asked
    // to keep.
    const bool movable = !job.keepInputs && !job.playlists && job.inputs.size() == 1;
    // Lyrics come from the first input alone and skip the probe, the plan and the tags.
    const int code = PathUtil::extension(job.target) == "lrc"
        ? makeLyrics(job.inputs.front(), job.target, token)
        : convert(sources, job.target, job.quality, { job.audioLanguage, job.audioTag, job.subtitleLanguage },
                  movable ? job.inputs.front() : std::string(), token, progress, job.tags);
    // A cancelled job must not be announced as finished, so cancellation turns even a code of 0
    // into an error.
    if (code != 0 || token.isCancelled())
        return code != 0 ? code : kInternalError;
    events.convertProgress(type, 100);
    if (PathUtil::extension(job.target) == "lrc")
        events.lyricsReady(job.target);
    return 0;
}

int MediaConverter::convert(const std::vector<MediaSource> &sources, const std::string &target, int quality,
                            const TrackChoice &audio, const std::string &movable, const CancelToken &token,
                            const ConversionProgress &progress, const FileTags &tags)
{
    if (MediaTools::ffmpeg().empty() || MediaTools::ffprobe().empty() || sources.empty())
        return kInternalError;
    const bool remote
        = std::any_of(sources.begin(), sources.end(), [](const MediaSource &each) { return each.isRemote(); });
    std::vector<MediaInfo> inputs;
    for (const MediaSource &source : sources) {
        // Results are kept in source order, which the planner and the `opened` callback, given the
        // first, depend on.
        inputs.push_back(
            MediaProbe::probe(source, token, remote ? kRemoteProbeBound : kLocalProbeBound, progress.held));
        if (inputs.back().ok && !(source.isDownloadedFile() && isReferenceFormat(inputs.back())))
            continue;
        // Tested before the failure is classified: a probe cut short by cancellation would
        // otherwise pass for kNotMedia and condemn a good download.
        if (token.isCancelled())
            return kInternalError;
        if (!remote)
            return source.isDownloadedFile() ? kNotMedia : kInternalError;
        return inputs.back().failureCode ? inputs.back().failureCode : kDownloadError;
    }
    const ConversionPlan plan = ConversionPlanner::plan(inputs, PathUtil::extension(target), quality, audio.language,
                                                        audio.subtitleLanguage);
    if (!plan.ok)
        return kInternalError;
    if (progress.opened)
        progress.opened(inputs.front());
    if (!PathUtil::makeParentDirs(target))
        return kFileError;
    // A rename writes no tags, so it serves only when none are asked for. It bypasses the
    // temporary because the input is already complete.
    if (plan.asIs && !movable.empty() && tags.empty())
        return std::rename(movable.c_str(), target.c_str()) == 0 ? 0 : kFileError;

    const std::string extension = PathUtil::extension(target);
    // No cover is obtained when the plan keeps the input's own or the container takes none; an
    // empty path means no cover from here on.
    const std::string cover = plan.keepsCover || !ConversionPlanner::takesCover(extension)
        ? std::string()
        : CoverPicture::obtain(tags, token);
    const std::string temporary = temporaryOutput(target);
    // ffmpeg numbers inputs in argument order, so the cover goes after all sources: with two
    // sources they are 0 and 1 and the cover is 2. Output options must stand between the last
    // input and the output name, because they apply to the file that follows them.
    const auto run = [&](bool withCover) {
        std::vector<std::string> arguments;
        for (const MediaSource &source : sources) {
            const std::vector<std::string> input = source.inputArguments();
            arguments.insert(arguments.end(), input.begin(), input.end());
        }
        if (withCover)
            arguments.insert(arguments.end(), { "-i", MediaTools::fileUrl(cover) });
        const std::vector<std::string> output
            = outputArguments(plan, audio, tags, withCover ? static_cast<int>(sources.size()) : -1, target);
        arguments.insert(arguments.end(), output.begin(), output.end());
        arguments.push_back(MediaTools::fileUrl(temporary));
        return runFfmpeg(arguments, longestDuration(inputs), token, progress, remote);
    };
    int code = run(!cover.empty());
    // A picture ffmpeg refuses costs the file its cover, not the file.
    const bool covered = !cover.empty() && code == 0;
    // Any other failure earns one try without the cover. A full disk would only fail again, and a
    // cancelled run must not restart. The second run may overwrite the first one's leftovers
    // because of "-y".
    if (!cover.empty() && code != 0 && code != DiskFull::kCode && !token.isCancelled())
        code = run(false);
    if (code != 0 || token.isCancelled()) {
        PathUtil::remove(temporary);
        return code != 0 ? code : kInternalError;
    }
    const int finished = finishOutput(temporary, target);
    if (finished == 0) {
        // Runs only once the target is in place. After a coverless retry the path handed over is
        // empty, so the picture is not reported as part of the file.
        CoverPicture::handOver(covered ? cover : std::string(), tags);
        ConvertedFacts::handOver(target, plan.tags, tags, covered || plan.keepsCover);
    }
    return finished;
}

std::vector<std::string> MediaConverter::outputArguments(const ConversionPlan &plan, const TrackChoice &audio,
                                                         const FileTags &tags, int coverInput,
                                                         const std::string &target)
{
    const std::string extension = PathUtil::extension(target);
    std::vector<std::string> arguments = plan.outputArguments;
    const std::vector<std::string> language = ConversionPlanner::languageArguments(audio.tag, extension);
    arguments.insert(arguments.end(), language.begin(), language.end());
    // The cover's input index reaches ffmpeg only through the tag arguments.
    if (!tags.empty()) {
        const std::vector<std::string> written = ConversionPlanner::tagArguments(tags.values, coverInput, extension);
        arguments.insert(arguments.end(), written.begin(), written.end());
    }
    return arguments;
}

int MediaConverter::makeLyrics(const std::string &input, const std::string &target, const CancelToken &token)
{
    if (!PathUtil::makeParentDirs(target))
        return kFileError;
    const std::string temporary = temporaryOutput(target);
    // Cancellation during the writing shows up here as a plain failure; a successful but empty
    // lyrics file is turned into kFileError by finishOutput.
    if (!LyricsWriter::write(input, temporary, token)) {
        PathUtil::remove(temporary);
        return kInternalError;
    }
    return finishOutput(temporary, target);
}

int MediaConverter::runFfmpeg(const std::vector<std::string> &arguments, double duration, const CancelToken &token,
                              const ConversionProgress &progress, bool remote)
{
    // "-progress pipe:1" puts key=value lines on standard output for onLine, while "-loglevel
    // error" limits the error output to what the failure checks below read.
    std::vector<std::string> argv
        = { MediaTools::ffmpeg(), "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y",
            "-progress",          "pipe:1" };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int64_t outputMicroseconds = 0;
    int64_t bytes = 0;
    const auto onLine = [&](const std::string &line) {
        // ffmpeg sends its values in blocks closed by a "progress=" line, so time and size are
        // stored until that line arrives. A value that is not a number reads as 0.
        if (line.compare(0, 12, "out_time_us=") == 0)
            outputMicroseconds = std::atoll(line.c_str() + 12);
        else if (line.compare(0, 11, "total_size=") == 0)
            bytes = std::atoll(line.c_str() + 11);
        else if (line.compare(0, 9, "progress=") == 0 && progress.advanced) {
            // With a duration of 200 s, an output time of 50000000 µs gives 0.25 and so 25
            // percent. The cap at 99 leaves 100 to the caller, which sends it after the rename.
            const double fraction = duration > 0 ? outputMicroseconds / (duration * 1e6) : 0;
            progress.advanced(std::clamp(static_cast<int>(fraction * 100), 0, 99), bytes);
        }
    };
    const MediaProcess::Result result
        = MediaProcess::run(argv, token, { kRunBound, kQuietBound, progress.held }, onLine);
    if (result.succeeded())
        return 0;
    // A full disk is looked for first, since it can strike local and remote runs alike and the
    // caller must recognise it to skip the retry.
    if (DiskFull::isNamedIn(result.errorOutput))
        return DiskFull::kCode;
    return remote ? MediaProbe::failureCode(result.errorOutput, kDownloadError) : kInternalError;
}
