/*
 * Compares the program's deno with the data folder's copy by file data, replaces the copy when
 * they differ, then picks whichever can run. install builds the new copy under a temporary name,
 * by hard link where possible and by copying otherwise. The copy must take over the source's
 * modification time, as isCurrentCopy relies on it at the next start.
 */
#include "denoruntime.h"

#include "pathutil.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isExecutable(const std::string &path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

bool copyFile(const std::string &source, const std::string &target)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    // Closing flushes what is still buffered, so a write that fails only then is seen by the check
    // below.
    out.close();
    return !out.fail();
}

} // namespace

std::string DenoRuntime::prepare(const std::string &hiveRoot, const std::string &programFolder)
{
    const std::string source = programFolder.empty() ? std::string() : programFolder + "/deno";
    const std::string target = hiveRoot + "deno";
    // A failed install is not an error here: an older runnable copy is still used, or else the
    // source itself.
    if (isExecutable(source) && !isCurrentCopy(source, target))
        install(source, target);
    if (isExecutable(target))
        return target;
    return isExecutable(source) ? source : std::string();
}

// The copy keeps the source's size and modification time, so comparing both avoids reading 90 MB per start.
bool DenoRuntime::isCurrentCopy(const std::string &source, const std::string &target)
{
    struct stat from {};
    struct stat to {};
    if (::stat(source.c_str(), &from) != 0 || ::stat(target.c_str(), &to) != 0)
        return false;
    // After a hard link both names are one file, so there is nothing to refresh.
    if (from.st_dev == to.st_dev && from.st_ino == to.st_ino)
        return true;
    return from.st_size == to.st_size && from.st_mtim.tv_sec == to.st_mtim.tv_sec
        && from.st_mtim.tv_nsec == to.st_mtim.tv_nsec;
}

// Into place by rename, so a yt-dlp running the old copy keeps its file and none ever sees half a program.
bool DenoRuntime::install(const std::string &source, const std::string &target)
{
    if (!PathUtil::makeParentDirs(target))
        return false;
    const std::string temporary = target + ".new";
    // A leftover from an interrupted install would make link fail, since it does not replace an
    // existing name.
    PathUtil::remove(temporary);
    // A hard link costs no space or reading but cannot cross file systems; the bytes are copied
    // then.
    if (::link(source.c_str(), temporary.c_str()) != 0) {
        struct stat from {};
        if (::stat(source.c_str(), &from) != 0 || !copyFile(source, temporary)) {
            PathUtil::remove(temporary);
            return false;
        }
        // Without the source's modification time the copy would look outdated and be made again at
        // each start.
        const struct timespec times[2] = { from.st_atim, from.st_mtim };
        ::chmod(temporary.c_str(), 0755);
        ::utimensat(AT_FDCWD, temporary.c_str(), times, 0);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        PathUtil::remove(temporary);
        return false;
    }
    return true;
}
