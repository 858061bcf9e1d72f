#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// File-system helpers on UTF-8 paths.
class PathUtil final
{
public:
    // Creates the folders above `path`; true when they exist afterwards.
    static bool makeParentDirs(const std::string &path);
    // -1 when the file does not exist.
    static int64_t fileSize(const std::string &path);
    static bool exists(const std::string &path);
    static void remove(const std::string &path);
    // Writes at `offset`, going on after short writes and interruptions; returns how much reached the file.
    static size_t writeAt(int fd, const char *data, size_t size, int64_t offset);
    // Lower-case extension without the dot; "" when there is none.
    static std::string extension(const std::string &path);
};
