/*
 * Makes, lists and deletes folders, deleting depth first through open directory descriptors so
 * that a symbolic link inside the tree is removed itself and its target left alone.
 */
#include "foldertree.h"

#include "pathutil.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes over the descriptor and closes it on every path. Entries that cannot be read or removed
// are skipped, and their parent folder then stays too.
void removeInside(int folder)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info
        {
        };
        // Without AT_SYMLINK_NOFOLLOW a link to a folder would be reported as a folder.
        if (::fstatat(::dirfd(listing), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW covers an entry swapped for a link after the check above.
            const int inner = ::openat(::dirfd(listing), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0)
                removeInside(inner);
            ::unlinkat(::dirfd(listing), name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(::dirfd(listing), name.c_str(), 0);
        }
    }
    ::closedir(listing);
}

} // namespace

bool FolderTree::make(const std::string &path)
{
    // Only parents are created by the helper, so a dummy last name makes the path itself one of
    // them.
    if (!PathUtil::makeParentDirs(path + "/x"))
        return false;
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> FolderTree::files(const std::string &path)
{
    std::vector<std::string> names;
    DIR *listing = ::opendir(path.c_str());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

void FolderTree::remove(const std::string &path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        ::unlink(path.c_str()); // a file or a link in its place
        return;
    }
    removeInside(folder);
    ::rmdir(path.c_str());
}
