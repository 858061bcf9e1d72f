/*
 * Splits a download request into the parts to fetch and the file each is written to. The save path
 * and the URL are split first; then each URL gives up its language markers and loses its quality
 * marker before it becomes a part. The same markers are written by the with... methods and read
 * back by the take... methods, so both sides must agree on their form.
 */
#include "taskplanner.h"

namespace {

const std::string kQualityMarker = "&quillnet_quality=";
const std::string kAudioMarker = "&PellmarkAudio=";
const std::string kSubtitleMarker = "&PellmarkSubtitle=";

// The ";" that separates the video and audio URLs is the one followed by "http"; a ";" elsewhere in a URL is kept.
size_t urlSeparator(const std::string &url)
{
    // In "V;x;http..." the first ";" is passed over and the second one splits.
    for (size_t pos = url.find(';'); pos != std::string::npos; pos = url.find(';', pos + 1)) {
        if (url.compare(pos + 1, 4, "http") == 0)
            return pos;
    }
    return std::string::npos;
}

// The ";" of "P;P.mp3": its right part is exactly its left part plus ".mp3".
size_t pathSeparator(const std::string &path)
{
    // A path may hold ";" itself: for "a;b;a;b.mp3" the first one fails, as "b;a;b.mp3" is not
    // "a.mp3", and the second gives "a;b".
    for (size_t pos = path.find(';'); pos != std::string::npos; pos = path.find(';', pos + 1)) {
        if (path.compare(pos + 1, std::string::npos, PartPlan::audioTarget(path.substr(0, pos))) == 0)
            return pos;
    }
    return std::string::npos;
}

// Takes "<marker><value>" off the URL (up to the next '&'); "" when it is not there.
std::string takeMarked(std::string &url, const std::string &marker)
{
    const size_t at = url.find(marker, 1);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + marker.size();
    const size_t end = url.find('&', start);
    const std::string value = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Erases from the marker's own '&' up to the next one, which stays: "V&PellmarkAudio=en&x=1"
    // gives "en" and leaves "V&x=1".
    url.erase(at, end == std::string::npos ? std::string::npos : end - at);
    return value;
}

} // namespace

std::string TaskPlanner::stripQualityMarker(const std::string &url)
{
    const size_t marker = url.find(kQualityMarker, 1);
    // Drops everything after the marker too, unlike takeMarked, which keeps what follows the
    // value.
    return marker == std::string::npos ? url : url.substr(0, marker);
}

std::string TaskPlanner::withAudioLanguage(const std::string &url, const std::string &language)
{
    // The value is added as it is, so it must hold no '&': takeMarked would end it there.
    return language.empty() ? url : url + kAudioMarker + language;
}

std::string TaskPlanner::takeAudioLanguage(std::string &url)
{
    return takeMarked(url, kAudioMarker);
}

std::string TaskPlanner::withSubtitleLanguage(const std::string &url, const std::string &language)
{
    return language.empty() ? url : url + kSubtitleMarker + language;
}

std::string TaskPlanner::takeSubtitleLanguage(std::string &url)
{
    return takeMarked(url, kSubtitleMarker);
}

TaskPlan TaskPlanner::plan(const DownloadRequest &request)
{
    TaskPlan plan;
    plan.id = request.id;
    plan.flags = request.flags;
    plan.quality = request.quality == -2 ? 0 : request.quality;
    plan.highSpeed = request.highSpeed;
    plan.tags = request.tags;

    const size_t pathSplit = pathSeparator(request.savePath);
    plan.target = pathSplit == std::string::npos ? request.savePath : request.savePath.substr(0, pathSplit);

    const size_t urlSplit = urlSeparator(request.url);
    const auto part = [&plan](std::string url, const std::string &target) {
        // The languages must come off before the quality marker is cut: in
        // "V&quillnet_quality=3&PellmarkAudio=en" the cut would take the language with it.
        const std::string language = takeAudioLanguage(url);
        const std::string subtitles = takeSubtitleLanguage(url);
        // The first part that names a language wins. A marker added to the end of a "V;A" link
        // sits on the audio part, so both parts are searched.
        if (plan.audioLanguage.empty())
            plan.audioLanguage = language;
        if (plan.subtitleLanguage.empty())
            plan.subtitleLanguage = subtitles;
        plan.parts.push_back({ stripQualityMarker(url), target });
    };
    // The URL alone decides the number of parts: a "P;P.mp3" path with a single URL gives one part
    // to P, and two URLs with a plain path still send the audio to P.mp3.
    if (urlSplit == std::string::npos) {
        part(request.url, plan.target);
    } else {
        part(request.url.substr(0, urlSplit), plan.target);
        part(request.url.substr(urlSplit + 1), PartPlan::audioTarget(plan.target));
    }
    return plan;
}
