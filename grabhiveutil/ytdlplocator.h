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
    std::string jsRuntime; // the deno yt-dlp runs page JavaScript with; "" when none or this yt-dlp cannot take one
};

// Finds the newest yt-dlp among Debian's module, the programs named yt-dlp on PATH and the engine data folder
// (".hive/yt-dlp" as a release file, ".hive/yt_dlp/" as a module folder).
class YtDlpLocator final
{
public:
    // Debian's module under /usr/bin/python3.
    static YtDlpSetup systemSetup();
    // Runs `--version` of each candidate (bounded); `hiveRoot` ends with "/". Without `withHiveRelease` the
    // release file ".hive/yt-dlp" is passed over (what was in use before an update installed it).
    static YtDlpSetup locate(const std::string &hiveRoot, const CancelToken &token, bool withHiveRelease = true);
    // The program at `path` with its `--version` ("" when it does not answer).
    static YtDlpSetup forProgram(const std::string &path, const CancelToken &token);
    // How to run the program at `path`, with a version already known.
    static YtDlpSetup describe(const std::string &path, const std::string &version);
    // true when version a is newer than b ("2023.03.04" < "2023.11.16" < "2023.11.16.1").
    static bool isNewer(const std::string &a, const std::string &b);
    // yt-dlp takes an external JavaScript runtime (`--js-runtimes`, `js_runtimes`) from this release on.
    static bool takesJsRuntime(const std::string &version);

private:
    static std::string versionOf(const std::vector<std::string> &command, const CancelToken &token);
};
