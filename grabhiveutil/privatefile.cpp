/*
 * Writes the text to a uniquely named temporary file and keeps its path only when every byte was
 * written, so the destructor has just a complete file to unlink.
 */
#include "privatefile.h"

#include <cstdlib>
#include <unistd.h>

namespace {

std::string temporaryFolder()
{
    const char *folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

PrivateFile::PrivateFile(const std::string &prefix, const std::string &text)
{
    if (text.empty())
        return;
    std::string pattern = temporaryFolder() + "/" + prefix + "-XXXXXX";
    const int fd = ::mkstemp(pattern.data()); // mode 0600
    if (fd < 0)
        return;
    size_t done = 0;
    // write() may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset 4
    // with 6 left.
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    ::close(fd);
    if (done == text.size())
        m_path = pattern;
    else
        ::unlink(pattern.c_str());
}

PrivateFile::~PrivateFile()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}
