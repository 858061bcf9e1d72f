/*
 * Wraps POSIX calls for creating folders, writing at an offset and asking about files, telling
 * failure by return value where a result is given.
 */
#include "pathutil.h"

#include "textutil.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool PathUtil::makeParentDirs(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    const std::string dir = path.substr(0, slash);
    // For "/a/b/c.txt" this makes "/a", then "/a/b" when no slash is left. Starting at 1 skips the
    // leading slash, whose prefix would be empty.
    for (size_t pos = dir.find('/', 1);; pos = dir.find('/', pos + 1)) {
        const std::string prefix = dir.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (pos == std::string::npos)
            break;
    }
    // EEXIST also comes for a plain file of that name, so the last step confirms a folder.
    struct stat info {};
    return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

size_t PathUtil::writeAt(int fd, const char *data, size_t size, int64_t offset)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t written = ::pwrite(fd, data + done, size - done, offset + static_cast<int64_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        // Stops on an error or when nothing was written; a result below `size` tells the caller.
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    return done;
}

int64_t PathUtil::fileSize(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    return info.st_size;
}

bool PathUtil::exists(const std::string &path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

void PathUtil::remove(const std::string &path)
{
    ::unlink(path.c_str());
}

std::string PathUtil::extension(const std::string &path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return asciiLower(path.substr(dot + 1));
}
