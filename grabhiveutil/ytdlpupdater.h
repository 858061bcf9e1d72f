#pragma once

#include "canceltoken.h"
#include "ytdlplocator.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

class NetworkSettings;
class YtDlpClient;

// Keeps yt-dlp current: at most once a day asks the release feed for the latest stable release and, when it
// is newer than the yt-dlp in use and not refused before, installs it as ".hive/yt-dlp" once its checksum
// list's signature (yt-dlp's release key, through gpgv), the file's SHA-256 and its own `--version` pass,
// keeping the replaced file as ".hive/yt-dlp.previous". Puts a fresh install on trial and rolls it back, for
// good, when the previous yt-dlp answers pages it fails.
//
// ".hive/ytdlp-update.json" holds the settings ("auto_update": false turns the check off, "release_feed" the
// feed's address); ".hive/ytdlp-update-state.json" what the updater remembers; ".hive/ytdlp-update.log" why an
// update was refused.
class YtDlpUpdater final
{
public:
    // The GitHub API answer for yt-dlp's latest stable release.
    static constexpr const char *kOfficialFeed = "https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest";
    static constexpr const char *kOfficialFingerprint = "AC0CBBE6848D6A873464AF4E57CF65933B5A7581";
    static constexpr const char *kKeyFile = "yt-dlp-release-signing-key.asc";

    YtDlpUpdater(YtDlpClient &client, NetworkSettings &network);

    // `hiveRoot` ends with "/"; the program folder holds the signing key; `deno` goes to releases that take it.
    void setFolders(const std::string &hiveRoot, const std::string &programFolder, const std::string &deno);
    // Asks the feed when a day has passed since its last answer (and the setting allows it); installs a newer
    // release. True when `inUse` changed.
    bool checkWhenDue(YtDlpSetup &inUse, const CancelToken &token);
    // Puts `inUse` on trial when this updater installed it; `rollbackDue` is called when it should go.
    void startTrial(const YtDlpSetup &inUse, std::function<void()> rollbackDue, const CancelToken &token);
    // Replaces the release on trial by the one before it and refuses its version from then on. True when
    // `inUse` changed.
    bool rollBack(YtDlpSetup &inUse, const CancelToken &token);

private:
    struct Release
    {
        std::string version;
        std::string programUrl;
        std::string sumsUrl;
        std::string signatureUrl;
    };

    bool latestRelease(Release &release, const CancelToken &token);
    bool install(const Release &release, YtDlpSetup &inUse, const CancelToken &token);
    // Downloads and checks; on success the verified program is at `staged` and `setup` describes it.
    bool stage(const Release &release, const std::string &staged, YtDlpSetup &setup, const CancelToken &token);
    bool fetch(const std::string &url, std::string &body, const CancelToken &token);
    YtDlpSetup previousOf(const YtDlpSetup &inUse, const CancelToken &token) const;
    std::string feedUrl(bool *testFeed) const;
    void withJsRuntime(YtDlpSetup &setup) const;

    nlohmann::json readState() const;
    void writeState(const nlohmann::json &state) const;
    void log(const std::string &line) const;
    std::string path(const char *name) const { return m_root + name; }

    YtDlpClient &m_client;
    NetworkSettings &m_network;
    std::string m_root;
    std::string m_programFolder;
    std::string m_deno;
    YtDlpSetup m_trialPrevious;
};
