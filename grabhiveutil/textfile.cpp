#include "textfile.h"

#include "pathutil.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t kMaxBytes = 64 * 1024 * 1024;

} // namespace

// Plain reads: a stream's buffer throws when the read fails (a folder in the file's place), and a pipe in its
// place is refused rather than waited on.
bool TextFile::read(const std::string &path, std::string *text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytes;
    std::string bytes(read ? static_cast<size_t>(info.st_size) : 0, '\0');
    size_t done = 0;
    while (read && done < bytes.size()) {
        const ssize_t got = ::read(fd, &bytes[done], bytes.size() - done);
        if (got > 0)
            done += static_cast<size_t>(got);
        else if (got == 0)
            break; // cut short meanwhile: what is there
        else if (errno != EINTR)
            read = false;
    }
    ::close(fd);
    bytes.resize(done);
    if (read)
        text->swap(bytes);
    return read;
}

bool TextFile::write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
}

bool TextFile::writeWhole(const std::string &path, const std::string &text)
{
    const std::string passing = path + ".part";
    if (!PathUtil::makeParentDirs(path))
        return false;
    // Whatever a crash left at the passing name goes first: a link there is replaced, never written through.
    PathUtil::remove(passing);
    const int fd = ::open(passing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool written = fd >= 0 && PathUtil::writeAt(fd, text.data(), text.size(), 0) == text.size();
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written || std::rename(passing.c_str(), path.c_str()) != 0) {
        PathUtil::remove(passing);
        return false;
    }
    return true;
}
