/*
 * Finds the ffmpeg programs and caches their paths. The first call of ffmpeg() or ffprobe() runs
 * locate(), which tries the running program's folder and then the PATH folders in order. An empty
 * result is cached as well, so a program installed later is found only after a restart.
 */
#include "mediatools.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

bool isExecutable(const std::string &path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

std::string programFolder()
{
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the length it returns bounds the string.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

} // namespace

const std::string &MediaTools::ffmpeg()
{
    static const std::string path = locate("ffmpeg");
    return path;
}

const std::string &MediaTools::ffprobe()
{
    static const std::string path = locate("ffprobe");
    return path;
}

std::string MediaTools::fileUrl(const std::string &path)
{
    return "file:" + path;
}

std::string MediaTools::locate(const std::string &name)
{
    const std::string bundled = programFolder() + "/" + name;
    if (isExecutable(bundled))
        return bundled;
    const char *searchPath = std::getenv("PATH");
    const std::string folders = searchPath && *searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // Relative PATH entries would depend on the current folder; only absolute ones count.
        if (!folder.empty() && folder[0] == '/' && isExecutable(folder + "/" + name))
            return folder + "/" + name;
        // Steps past the colon; after the last entry this exceeds folders.size() and ends the
        // loop.
        start = end + 1;
    }
    return std::string();
}
