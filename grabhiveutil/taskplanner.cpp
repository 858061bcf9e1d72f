#include "taskplanner.h"

namespace {

const std::string kQualityMarker = "&quillnet_quality=";
const std::string kAudioSuffix = ".mp3";

// The ";" that separates the video and audio URLs is the one followed by "http"; a ";" elsewhere in a URL is kept.
size_t urlSeparator(const std::string &url)
{
    for (size_t pos = url.find(';'); pos != std::string::npos; pos = url.find(';', pos + 1)) {
        if (url.compare(pos + 1, 4, "http") == 0)
            return pos;
    }
    return std::string::npos;
}

// The ";" of "P;P.mp3": its right part is exactly its left part plus ".mp3".
size_t pathSeparator(const std::string &path)
{
    for (size_t pos = path.find(';'); pos != std::string::npos; pos = path.find(';', pos + 1)) {
        if (path.compare(pos + 1, std::string::npos, path.substr(0, pos) + kAudioSuffix) == 0)
            return pos;
    }
    return std::string::npos;
}

} // namespace

std::string TaskPlanner::stripQualityMarker(const std::string &url)
{
    const size_t marker = url.find(kQualityMarker, 1);
    return marker == std::string::npos ? url : url.substr(0, marker);
}

TaskPlan TaskPlanner::plan(const DownloadRequest &request)
{
    TaskPlan plan;
    plan.id = request.id;
    plan.flags = request.flags;
    plan.quality = request.quality == -2 ? 0 : request.quality;
    plan.highSpeed = request.highSpeed;

    const size_t pathSplit = pathSeparator(request.savePath);
    plan.target = pathSplit == std::string::npos ? request.savePath : request.savePath.substr(0, pathSplit);

    const size_t urlSplit = urlSeparator(request.url);
    if (urlSplit == std::string::npos) {
        plan.parts.push_back({ stripQualityMarker(request.url), plan.target });
    } else {
        plan.parts.push_back({ stripQualityMarker(request.url.substr(0, urlSplit)), plan.target });
        plan.parts.push_back({ stripQualityMarker(request.url.substr(urlSplit + 1)), plan.target + kAudioSuffix });
    }
    return plan;
}
