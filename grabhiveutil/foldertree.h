#pragma once

#include <string>
#include <vector>

// Folders the engine makes for itself (the segments of a stream): create, list, remove with all they hold.
class FolderTree final
{
public:
    static bool make(const std::string &path);
    // File names directly inside the folder.
    static std::vector<std::string> files(const std::string &path);
    // Removes the folder and everything below it; symbolic links are removed, never followed.
    static void remove(const std::string &path);
};
