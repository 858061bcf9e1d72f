#pragma once

#include <string>
#include <vector>

class CancelToken;

// How to run the yt-dlp in use: one process per request (`command` + options), and the persistent driver
// (`python` importing yt_dlp, with `modulePath` put first on its module path when set).
struct YtDlpSetup
{
    std::vector<std::string> command;
    std::string python; // "" when this yt-dlp cannot be imported by a driver (a frozen binary)
    std::string modulePath; // a zipapp or a folder holding yt_dlp/
    std::string version;
    std::string origin; // the file or folder it came from
};

// Finds the newest yt-dlp among Debian's module, the programs named yt-dlp on PATH and the engine data folder
// (".hive/yt-dlp" as a release file, ".hive/yt_dlp/" as a module folder).
class YtDlpLocator final
{
public:
    // Debian's module under /usr/bin/python3.
    static YtDlpSetup systemSetup();
    // Runs `--version` of each candidate (bounded); `hiveRoot` ends with "/".
    static YtDlpSetup locate(const std::string &hiveRoot, const CancelToken &token);
    // true when version a is newer than b ("2023.03.04" < "2023.11.16" < "2023.11.16.1").
    static bool isNewer(const std::string &a, const std::string &b);

private:
    static YtDlpSetup forProgram(const std::string &path, const CancelToken &token);
    static std::string versionOf(const std::vector<std::string> &command, const CancelToken &token);
};
