#pragma once

#include <string>

// The Deno program yt-dlp runs page JavaScript with. The build puts it in the program folder; the engine keeps
// its own copy in its data folder, refreshed when the program's one changes.
class DenoRuntime final
{
public:
    // Copies (or links) "<programFolder>/deno" to "<hiveRoot>deno" when present and changed, and returns the
    // path of the runnable deno to use: the data folder's, else the program folder's, else "".
    static std::string prepare(const std::string &hiveRoot, const std::string &programFolder);

private:
    static bool isCurrentCopy(const std::string &source, const std::string &target);
    static bool install(const std::string &source, const std::string &target);
};
