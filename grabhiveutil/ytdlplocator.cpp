/*
 * Picks a yt-dlp by comparing version strings and works out how to start it. locate begins with
 * the system module, whose version is read from version.py, and lets a candidate take over when
 * its version is strictly newer, so on a tie the earlier one stays. A program is first described
 * from its leading bytes and then run with --version, as that run needs the described command. No
 * state is kept between calls; results travel in YtDlpSetup values.
 */
#include "ytdlplocator.h"

#include "childprocess.h"
#include "pathutil.h"

#include <cstdlib>
#include <fstream>
#include <limits.h>
#include <sstream>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kSystemPython = "/usr/bin/python3";
constexpr const char *kSystemModule = "/usr/lib/python3/dist-packages/yt_dlp";
constexpr std::chrono::seconds kVersionBound(15);
constexpr const char *kFirstWithJsRuntimes = "2025.11.12";

// Resizing to gcount drops the unread zeros: a short file gives its whole content and one that
// cannot be opened gives "".
std::string readHead(const std::string &path, size_t bytes)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<size_t>(file.gcount()));
    return head;
}

// __version__ = '2023.03.04' from a module folder's version.py, without starting Python.
std::string moduleVersion(const std::string &moduleFolder)
{
    std::ifstream file(moduleFolder + "/version.py");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("__version__", 0) != 0)
            continue;
        const size_t open = line.find_first_of("'\"");
        // The closing quote must be the same character as the opening one. For __version__ =
        // '2023.03.04' open is 14 and close 25, so 10 characters are taken. Without an opening
        // quote npos is passed on, which avoids indexing the line with it.
        const size_t close = open == std::string::npos ? open : line.find(line[open], open + 1);
        if (close != std::string::npos)
            return line.substr(open + 1, close - open - 1);
    }
    return std::string();
}

// Resolves links so that one program reached by two names compares equal; a path that cannot be
// resolved comes back unchanged.
std::string realPath(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool isExecutableFile(const std::string &path)
{
    struct stat info
    {
    };
    // The regular file test matters because a folder named yt-dlp would pass the X_OK check too.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> programsOnPath()
{
    std::vector<std::string> found;
    const char *value = std::getenv("PATH");
    std::stringstream folders(value ? value : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry stands for the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/yt-dlp";
        if (isExecutableFile(candidate))
            found.push_back(realPath(candidate));
    }
    return found;
}

void keepNewer(YtDlpSetup &best, YtDlpSetup candidate)
{
    if (!candidate.version.empty() && YtDlpLocator::isNewer(candidate.version, best.version))
        best = std::move(candidate);
}

} // namespace

YtDlpSetup YtDlpLocator::systemSetup()
{
    YtDlpSetup setup;
    setup.command = { kSystemPython, "-m", "yt_dlp" };
    setup.python = kSystemPython;
    setup.version = moduleVersion(kSystemModule);
    setup.origin = kSystemModule;
    return setup;
}

YtDlpSetup YtDlpLocator::locate(const std::string &hiveRoot, const CancelToken &token, bool withHiveRelease)
{
    YtDlpSetup best = systemSetup();
    // This script stands for the system module already held in best, so it is not run. Both sides
    // of the comparison are resolved paths.
    const std::string systemScript = realPath("/usr/bin/yt-dlp");
    for (const std::string &program : programsOnPath()) {
        if (program != systemScript)
            keepNewer(best, forProgram(program, token));
    }
    const std::string release = hiveRoot + "yt-dlp";
    if (withHiveRelease && PathUtil::exists(release))
        keepNewer(best, forProgram(release, token));
    const std::string moduleFolder = hiveRoot + "yt_dlp";
    if (PathUtil::exists(moduleFolder + "/version.py")) {
        YtDlpSetup module;
        module.python = kSystemPython;
        // Python needs the folder that contains yt_dlp/, not the package folder itself.
        module.modulePath = hiveRoot;
        module.command = { kSystemPython, "-m", "yt_dlp" };
        module.version = moduleVersion(moduleFolder);
        module.origin = moduleFolder;
        keepNewer(best, std::move(module));
    }
    return best;
}

YtDlpSetup YtDlpLocator::forProgram(const std::string &path, const CancelToken &token)
{
    YtDlpSetup setup = describe(path, std::string());
    setup.version = versionOf(setup.command, token);
    return setup;
}

YtDlpSetup YtDlpLocator::describe(const std::string &path, const std::string &version)
{
    YtDlpSetup setup;
    setup.version = version;
    setup.origin = path;
    const std::string head = readHead(path, 4096);
    const size_t lineEnd = head.find('\n');
    // For "#!/usr/bin/python3" and a newline, lineEnd is 18 and 16 characters remain. Without a
    // newline the count wraps to a huge value and substr stops at the end.
    const std::string shebang = head.rfind("#!", 0) == 0 ? head.substr(2, lineEnd - 2) : std::string();
    // The zip marker is searched for anywhere in the head, since a zipapp may begin with a
    // shebang. It has to be tested before the shebang, or such a file would be taken for a script.
    if (head.find("PK\x03\x04") != std::string::npos) {
        // A release zipapp: Python imports yt_dlp straight from the file.
        setup.python = kSystemPython;
        setup.modulePath = path;
        setup.command = { kSystemPython, path };
    } else if (shebang.find("python") != std::string::npos && shebang.find(' ') == std::string::npos) {
        // A script installed with its own interpreter, which can import its yt_dlp.
        setup.python = shebang;
        setup.command = { path };
    } else {
        // An interpreter line with a space, such as "/usr/bin/env python3", also ends here: it is
        // no plain path to start, so python stays empty.
        setup.command = { path };
    }
    return setup;
}

std::string YtDlpLocator::versionOf(const std::vector<std::string> &command, const CancelToken &token)
{
    std::vector<std::string> argv = command;
    argv.push_back("--ignore-config");
    argv.push_back("--version");
    const ChildProcess::Result result = ChildProcess::run(argv, token, kVersionBound);
    // A run that timed out, was cancelled or failed counts as no version, and keepNewer then drops
    // the candidate.
    if (!result.finished || result.exitCode != 0)
        return std::string();
    const size_t end = result.out.find_first_of("\r\n");
    return result.out.substr(0, end);
}

bool YtDlpLocator::isNewer(const std::string &a, const std::string &b)
{
    std::stringstream left(a);
    std::stringstream right(b);
    std::string x;
    std::string y;
    for (;;) {
        const bool hasLeft = static_cast<bool>(std::getline(left, x, '.'));
        const bool hasRight = static_cast<bool>(std::getline(right, y, '.'));
        // Equal so far, so the longer version wins: 2023.11.16.1 beats 2023.11.16. Equal versions
        // end together and give false, and an empty b is older than any non-empty a.
        if (!hasLeft || !hasRight)
            return hasLeft && !hasRight;
        // Parts compare as numbers, so "03" equals "3" and 10 is above 9.
        const long long l = std::atoll(x.c_str());
        const long long r = std::atoll(y.c_str());
        if (l != r)
            return l > r;
    }
}

bool YtDlpLocator::takesJsRuntime(const std::string &version)
{
    // An unknown version counts as too old, while the first supporting release itself passes
    // because isNewer is strict.
    return !version.empty() && !isNewer(kFirstWithJsRuntimes, version);
}
