/*
 * Fetches, verifies and swaps in newer yt-dlp releases, and undoes a swap when the trial of a new
 * one fails. checkWhenDue goes through latestRelease to install, which has stage prepare a checked
 * file before the client is asked to run the swap. The state file remembers the last check, the
 * installed version and the refused ones between runs. m_trialPrevious holds the way back in
 * memory: install or startTrial sets it and rollBack uses it up. setFolders has to come first,
 * because every path is built on m_root.
 */
#include "ytdlpupdater.h"

#include "httpfetcher.h"
#include "networksettings.h"
#include "pathutil.h"
#include "releasecheck.h"
#include "textfile.h"
#include "urlrules.h"
#include "ytdlpclient.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kCheckInterval = 24 * 60 * 60;
// Applies to one fetch. stage makes three in a row, so its downloads alone can take up to 540
// seconds.
constexpr std::chrono::seconds kDownloadBound(180);
constexpr std::int64_t kLogLimit = 64 * 1024;
constexpr const char *kProgramAsset = "yt-dlp";
constexpr const char *kSumsAsset = "SHA2-256SUMS";
constexpr const char *kSignatureAsset = "SHA2-256SUMS.sig";

// A missing file, broken JSON and JSON that is not an object all give an empty object, so callers
// can look up keys without further checks. The false argument makes parse return a discarded value
// instead of throwing.
nlohmann::json readJson(const std::string &path)
{
    std::string text;
    if (!TextFile::read(path, &text))
        return nlohmann::json::object();
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_object() ? value : nlohmann::json::object();
}

// Members of files and answers from outside, read without trusting their types.
std::string textOf(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

nlohmann::json listOf(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : nlohmann::json::array();
}

// yt-dlp versions are dates with an optional fix number: digits and dots only.
bool isVersion(const std::string &text)
{
    // Admits 2025.11.12 and 2025.11.12.1 but not "v2025.11.12", "nightly" or ".1". The cast keeps
    // isdigit defined for bytes above 127.
    return !text.empty() && text.size() < 32 && text.find_first_not_of("0123456789.") == std::string::npos
        && std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

// Gives "" when the asset is not listed or has no text address; stage turns that into a refusal.
std::string assetUrl(const nlohmann::json &assets, const char *name)
{
    for (const nlohmann::json &asset : assets) {
        if (asset.is_object() && textOf(asset, "name") == name)
            return textOf(asset, "browser_download_url");
    }
    return std::string();
}

std::string testVariable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

YtDlpUpdater::YtDlpUpdater(YtDlpClient &client, NetworkSettings &network)
    : m_client(client)
    , m_network(network)
{
}

void YtDlpUpdater::setFolders(const std::string &hiveRoot, const std::string &programFolder, const std::string &deno)
{
    m_root = hiveRoot;
    m_programFolder = programFolder;
    m_deno = deno;
}

bool YtDlpUpdater::checkWhenDue(YtDlpSetup &inUse, const CancelToken &token)
{
    const nlohmann::json settings = readJson(path("ytdlp-update.json"));
    const auto automatic = settings.find("auto_update");
    // Nothing but a real boolean false turns the check off; a missing key or the text "false"
    // leaves it on. The file is read again at each call, so an edit takes effect without a
    // restart.
    if (automatic != settings.end() && automatic->is_boolean() && !automatic->get<bool>())
        return false;
    nlohmann::json state = readState();
    const std::int64_t now = std::time(nullptr);
    const auto lastCheck = state.find("last_check");
    const std::int64_t last
        = lastCheck != state.end() && lastCheck->is_number_integer() ? lastCheck->get<std::int64_t>() : 0;
    // A clock set back makes the last answer look later than now: ask again rather than never.
    if (last > 0 && now >= last && now - last < kCheckInterval)
        return false;
    Release release;
    // A feed that fails leaves last_check as it was, so the next call asks again instead of
    // waiting a day.
    if (!latestRelease(release, token))
        return false;
    // Stored before the install is tried, so a release that fails its checks is not downloaded
    // again until the interval is over. install also reads the state from disk and would write
    // back the old time if this came later.
    state["last_check"] = now;
    writeState(state);
    const nlohmann::json refused = listOf(state, "refused");
    // Refusal goes by exact version text, so a release after a refused one is still taken.
    if (!YtDlpLocator::isNewer(release.version, inUse.version)
        || std::find(refused.begin(), refused.end(), release.version) != refused.end())
        return false;
    return install(release, inUse, token);
}

bool YtDlpUpdater::latestRelease(Release &release, const CancelToken &token)
{
    std::string body;
    if (!fetch(feedUrl(nullptr), body, token))
        return false;
    // Text that is not JSON becomes a discarded value, in which textOf and listOf find nothing, so
    // the version check below catches it.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    const nlohmann::json assets = listOf(answer, "assets");
    release.version = textOf(answer, "tag_name");
    if (!isVersion(release.version)) {
        log("the release feed gave no release");
        return false;
    }
    release.programUrl = assetUrl(assets, kProgramAsset);
    release.sumsUrl = assetUrl(assets, kSumsAsset);
    release.signatureUrl = assetUrl(assets, kSignatureAsset);
    return true;
}

bool YtDlpUpdater::install(const Release &release, YtDlpSetup &inUse, const CancelToken &token)
{
    const std::string staged = path("update/yt-dlp");
    const std::string target = path("yt-dlp");
    const std::string kept = path("yt-dlp.previous");
    YtDlpSetup fresh;
    if (!stage(release, staged, fresh, token)) {
        // stage can fail after writing the program, for instance when the self-test prints another
        // version, so the leftover is removed here.
        PathUtil::remove(staged);
        return false;
    }
    fresh = YtDlpLocator::describe(target, release.version);
    withJsRuntime(fresh);
    // Noted before the swap, which changes what exists at target.
    const bool keepOld = PathUtil::exists(target);
    // Renames only: a worker of the old yt-dlp never sees its file change under it.
    const auto swap = [&] {
        if (keepOld) {
            PathUtil::remove(kept);
            // A hard link gives the old file a second name while target stays in place until the
            // new file replaces it. link fails if the name exists, hence the removal before it.
            // Where links are not supported, the old file is moved instead and target is missing
            // for a moment.
            if (::link(target.c_str(), kept.c_str()) != 0 && std::rename(target.c_str(), kept.c_str()) != 0)
                return false;
        }
        if (std::rename(staged.c_str(), target.c_str()) == 0)
            return true;
        // Target can be gone only after the move fallback; the old file then gets its name back.
        if (keepOld && !PathUtil::exists(target))
            std::rename(kept.c_str(), target.c_str());
        return false;
    };
    // On failure inUse, the state file and m_trialPrevious keep their values, so the caller goes
    // on with the yt-dlp it had.
    if (!m_client.swapBetweenRequests(swap, fresh, token)) {
        log("yt-dlp " + release.version + " was verified but could not be put in place");
        PathUtil::remove(staged);
        return false;
    }
    // If the replaced yt-dlp was the file at target, it now lies at kept and is described there.
    // One from elsewhere, such as the system module, has not moved and is remembered as it is.
    // This has to happen before inUse is overwritten below.
    m_trialPrevious = inUse.origin == target ? YtDlpLocator::describe(kept, inUse.version) : inUse;
    withJsRuntime(m_trialPrevious);
    nlohmann::json state = readState();
    // startTrial compares this with the version in use to recognise a file this updater installed.
    state["installed"] = release.version;
    writeState(state);
    log("installed yt-dlp " + release.version + " in place of " + inUse.version);
    inUse = fresh;
    return true;
}

// The order of the checks matters: the signature vouches for the checksum list, the list for the
// program, and only then is the program run. Each failure logs its reason and returns false,
// leaving the removal of the staged file to install.
bool YtDlpUpdater::stage(const Release &release, const std::string &staged, YtDlpSetup &setup,
                         const CancelToken &token)
{
    const std::string name = "yt-dlp " + release.version + ": ";
    if (release.signatureUrl.empty() || release.sumsUrl.empty() || release.programUrl.empty()) {
        log(name + "the release lacks " + kProgramAsset + ", " + kSumsAsset + " or " + kSignatureAsset);
        return false;
    }
    std::string program;
    std::string sums;
    std::string signature;
    if (!fetch(release.programUrl, program, token) || !fetch(release.sumsUrl, sums, token)
        || !fetch(release.signatureUrl, signature, token)) {
        log(name + "a download did not complete");
        return false;
    }
    // The signature check works on files, so both texts are written out; they are removed right
    // after it, whatever the result.
    const std::string sumsFile = path("update/SHA2-256SUMS");
    const std::string signatureFile = path("update/SHA2-256SUMS.sig");
    if (!PathUtil::makeParentDirs(staged) || !TextFile::write(sumsFile, sums)
        || !TextFile::write(signatureFile, signature)) {
        log(name + "the download folder cannot be written");
        return false;
    }
    bool testFeed = false;
    feedUrl(&testFeed);
    const std::string testKey = testVariable("GRABHIVE_TEST_SIGNING_KEY");
    // The key named in the environment counts only together with a loopback feed. With any other
    // feed the variable is ignored and the key file in the program folder is used with the
    // official fingerprint.
    const bool useTestKey = testFeed && !testKey.empty();
    std::string why;
    const bool signedWell = ReleaseCheck::verifySignature(
        useTestKey ? testKey : m_programFolder + "/" + kKeyFile, useTestKey ? "" : kOfficialFingerprint, sumsFile,
        signatureFile, token, &why);
    PathUtil::remove(sumsFile);
    PathUtil::remove(signatureFile);
    if (!signedWell) {
        log(name + "refused, " + kSumsAsset + ": " + why);
        return false;
    }
    const std::string listed = ReleaseCheck::listedDigest(sums, kProgramAsset);
    // The digest is taken from the bytes in memory, the same ones written to staged below. A list
    // without an entry for the program is refused as well.
    if (listed.empty() || listed != ReleaseCheck::sha256Hex(program)) {
        log(name + "refused, its SHA-256 is not the one " + kSumsAsset + " lists");
        return false;
    }
    // The execute permission is needed because a file not recognised as a zipapp is started
    // directly by its path.
    if (!TextFile::write(staged, program) || ::chmod(staged.c_str(), 0755) != 0) {
        log(name + "the download folder cannot be written");
        return false;
    }
    setup = YtDlpLocator::forProgram(staged, token);
    // The printed version must equal the release tag character for character. A program that fails
    // or exceeds its time gives "", which cannot match since the tag is not empty.
    if (setup.version != release.version) {
        log(name + "refused, its self-test printed \"" + setup.version + "\"");
        return false;
    }
    return true;
}

bool YtDlpUpdater::fetch(const std::string &url, std::string &body, const CancelToken &token)
{
    const HttpFetcher::Result result = HttpFetcher::get(url, m_network.proxy(), token, kDownloadBound);
    // The body is filled in on failure too, so callers use it only after a true result.
    body = result.body;
    return result.curlCode == 0 && result.status == 200;
}

void YtDlpUpdater::startTrial(const YtDlpSetup &inUse, std::function<void()> rollbackDue, const CancelToken &token)
{
    const nlohmann::json state = readState();
    // Both must hold: the file is the one in the data folder and its version is the one recorded
    // at install. A file put there by hand gets no trial, nor does one after a rollback, which
    // erases the record.
    if (inUse.origin != path("yt-dlp") || textOf(state, "installed") != inUse.version)
        return;
    // Empty after a restart, when the install happened in an earlier run; the way back is then
    // searched for, which may run several programs.
    if (m_trialPrevious.version.empty())
        m_trialPrevious = previousOf(inUse, token);
    // Without an older version to return to there is no trial, for example when a program on PATH
    // has meanwhile reached the same version.
    if (!YtDlpLocator::isNewer(inUse.version, m_trialPrevious.version))
        return;
    m_client.startTrial(m_trialPrevious, std::move(rollbackDue));
}

YtDlpSetup YtDlpUpdater::previousOf(const YtDlpSetup &inUse, const CancelToken &token) const
{
    // The false leaves out the release file in the data folder, which is the one going on trial.
    YtDlpSetup best = YtDlpLocator::locate(m_root, token, false);
    const std::string kept = path("yt-dlp.previous");
    if (PathUtil::exists(kept)) {
        YtDlpSetup old = YtDlpLocator::forProgram(kept, token);
        // The kept file wins only when it lies between the two: with 2023.03.04 elsewhere,
        // 2025.01.15 kept and 2025.11.12 in use, 2025.01.15 is chosen.
        if (YtDlpLocator::isNewer(old.version, best.version) && YtDlpLocator::isNewer(inUse.version, old.version))
            best = old;
    }
    withJsRuntime(best);
    return best;
}

bool YtDlpUpdater::rollBack(YtDlpSetup &inUse, const CancelToken &token)
{
    if (m_trialPrevious.version.empty())
        return false;
    const std::string target = path("yt-dlp");
    const std::string kept = path("yt-dlp.previous");
    const bool restore = m_trialPrevious.origin == kept;
    YtDlpSetup back = restore ? YtDlpLocator::describe(target, m_trialPrevious.version) : m_trialPrevious;
    withJsRuntime(back);
    const auto swap = [&] {
        // A kept file is renamed over the release. When the previous yt-dlp lives elsewhere,
        // deleting the release is enough.
        return restore ? std::rename(kept.c_str(), target.c_str()) == 0 : ::unlink(target.c_str()) == 0;
    };
    if (!m_client.swapBetweenRequests(swap, back, token))
        return false;
    nlohmann::json state = readState();
    nlohmann::json refused = listOf(state, "refused");
    // Recorded once the swap has succeeded, so a failed rollback refuses nothing. inUse still
    // names the bad release here and is replaced further down.
    refused.push_back(inUse.version);
    state["refused"] = refused;
    state.erase("installed");
    writeState(state);
    log("rolled back from yt-dlp " + inUse.version + " to " + back.version
        + ": pages it failed were read by the one before; " + inUse.version + " is not installed again");
    // Cleared so that a second call returns false until another install or trial sets a way back.
    m_trialPrevious = YtDlpSetup();
    inUse = back;
    return true;
}

// The feed a test names is taken only on the loopback interface.
std::string YtDlpUpdater::feedUrl(bool *testFeed) const
{
    const std::string test = testVariable("GRABHIVE_TEST_RELEASE_FEED");
    // Any other address in the variable is ignored, and the choice falls to the configured feed
    // and then to the official one.
    const bool loopback = !test.empty() && UrlRules::isLoopbackHost(UrlRules::host(test));
    if (testFeed)
        *testFeed = loopback;
    if (loopback)
        return test;
    const std::string configured = textOf(readJson(path("ytdlp-update.json")), "release_feed");
    return UrlRules::isHttpUrl(configured) ? configured : kOfficialFeed;
}

void YtDlpUpdater::withJsRuntime(YtDlpSetup &setup) const
{
    // Assigned in both cases, so a runtime left from another version is cleared: 2023.03.04 gets
    // "", 2025.11.12 gets m_deno.
    setup.jsRuntime = YtDlpLocator::takesJsRuntime(setup.version) ? m_deno : std::string();
}

nlohmann::json YtDlpUpdater::readState() const
{
    return readJson(path("ytdlp-update-state.json"));
}

// Replaces the whole file, so callers read the state, change their keys and write it back to keep
// the others.
void YtDlpUpdater::writeState(const nlohmann::json &state) const
{
    TextFile::writeWhole(path("ytdlp-update-state.json"), state.dump());
}

void YtDlpUpdater::log(const std::string &line) const
{
    const std::string file = path("ytdlp-update.log");
    // Past 65536 bytes the whole log is dropped and begins again with this line.
    if (PathUtil::fileSize(file) > kLogLimit)
        PathUtil::remove(file);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", gmtime_r(&now, &parts));
    if (FILE *out = std::fopen(file.c_str(), "a")) {
        std::fprintf(out, "%s %s\n", stamp, line.c_str());
        std::fclose(out);
    }
}
