// Page parsing: 100 loopback pages parsed through the engine's yt-dlp workers, against 100 `yt-dlp -J`
// processes run one after the other; and the cost of one call of each link classifier.
// Needs python3, yt-dlp and ffmpeg on PATH; run from the program folder (bin/).
// Not measured here: the GUI thread, the program's start or its memory (the engine alone); bench_wholeprogram covers
// the whole program.

#include "childrun.h"
#include "grabhiveutil.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The site builder, the engine run and the process run all loop to this number. The engine run
// ends when the reply count equals it, so each page must lead to exactly one reply.
constexpr int kPages = 100;
constexpr int kPort = 18931;
// The time is averaged over this many calls because a single call is too short to time with the
// clock on its own.
constexpr int kClassifierCalls = 200000;

using Clock = std::chrono::steady_clock;

// Guards g_replies and g_good, which the callback changes while main waits on g_changed for the
// replies.
std::mutex g_mutex;
std::condition_variable g_changed;
int g_replies = 0;
int g_good = 0;

// Given to the library as its reply callback, so the signature must match what
// setParseUtubedlUrlCallback takes. Failed replies are counted too, so a page that could not be
// parsed still moves the wait in main towards its end and only lowers the number of good ones.
void onParseReply(int, int http, const char *text)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_replies;
    // The status is tested first, so the text is only read for a 200 reply.
    if (http == 200 && std::string(text).find("\"0000\"") != std::string::npos)
        ++g_good;
    g_changed.notify_all();
}

// Gives the child's exit code, or -1 if it could not be started, could not be waited for or was
// ended by a signal. Callers can therefore test for 0 alone.
int runToEnd(const std::vector<std::string> &arguments)
{
    const pid_t pid = ChildRun::spawn(arguments, true);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string pageUrl(int index)
{
    return "http://127.0.0.1:" + std::to_string(kPort) + "/page" + std::to_string(index) + ".html";
}

// 100 pages with one clip each, and the clip, in a fresh folder.
bool makeSite(const std::string &folder)
{
    // Both lavfi sources are endless, so "-t 1" is what ends the encoding, after one second of
    // clip.
    if (runToEnd({ "ffmpeg", "-v",    "error",     "-y",
                   "-f",     "lavfi", "-i",        "testsrc=size=320x240:rate=25",
                   "-f",     "lavfi", "-i",        "sine=f=440",
                   "-t",     "1",     "-c:v",      "libx264",
                   "-c:a",   "aac",   "-shortest", folder + "/v.mp4" })
        != 0)
        return false;
    // All pages name the same clip file. The number in the query makes each link different, and
    // the Python server ignores the query when it looks up the file.
    for (int i = 0; i < kPages; ++i) {
        std::ofstream page(folder + "/page" + std::to_string(i) + ".html");
        page << "<html><head><title>Clip " << i << "</title></head><body><video>"
             << "<source src=\"/v.mp4?n=" << i << "\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"240\">"
             << "</video></body></html>\n";
    }
    return true;
}

// The steady clock does not jump when the system time is set, so a span cannot come out negative.
template<typename Function> double secondsOf(Function run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template<typename Classifier> double nanosecondsPerCall(Classifier classify, const char *link)
{
    // Writing to a volatile counts as a visible effect, so the optimiser must keep the result of
    // each call in the loop.
    volatile bool sink = false;
    const double seconds = secondsOf([&] {
        for (int i = 0; i < kClassifierCalls; ++i)
            sink = classify(link);
    });
    (void)sink;
    // For example, 0.02 s for the 200000 calls is 0.02 * 1e9 / 200000 = 100 ns per call.
    return seconds * 1e9 / kClassifierCalls;
}

} // namespace

int main()
{
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char folderPattern[] = "/tmp/bench-parse-XXXXXX";
    const std::string folder = ::mkdtemp(folderPattern) ? folderPattern : "";
    if (folder.empty() || !makeSite(folder)) {
        std::fprintf(stderr, "cannot make the test site (ffmpeg?)\n");
        return 1;
    }
    const pid_t server = ChildRun::spawn(
        { "python3", "-m", "http.server", std::to_string(kPort), "--bind", "127.0.0.1", "--directory", folder }, true);
    // The spawn does not wait for Python to start listening. Without the pause the first pages
    // could be requested while the port is still closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    void *library = ChildRun::loadEngine();
    if (!library) {
        ::kill(server, SIGTERM);
        return 1;
    }
    // The functions are found by name at run time. Taking the pointer types from the header with
    // decltype keeps the casts in step with the declarations.
    auto parse = reinterpret_cast<decltype(&::parseUtubedlUrl)>(::dlsym(library, "parseUtubedlUrl"));
    auto terminate = reinterpret_cast<decltype(&::terminationAll)>(::dlsym(library, "terminationAll"));
    auto checkUpdate = reinterpret_cast<decltype(&::checkUpdateYoutbueDl)>(::dlsym(library, "checkUpdateYoutbueDl"));
    auto isList = reinterpret_cast<decltype(&::isSearchlistUrl)>(::dlsym(library, "isSearchlistUrl"));
    auto isMixed = reinterpret_cast<decltype(&::isSearchMixedUlr)>(::dlsym(library, "isSearchMixedUlr"));
    auto isSupported = reinterpret_cast<decltype(&::isUrlInSupportedSites)>(::dlsym(library, "isUrlInSupportedSites"));
    // Set before the first parse request, since replies reach the counters only through this
    // callback.
    reinterpret_cast<decltype(&::setParseUtubedlUrlCallback)>(::dlsym(library, "setParseUtubedlUrlCallback"))(
        onParseReply);
    checkUpdate((folder + "/data/\"").c_str());

    const double engineSeconds = secondsOf([&] {
        for (int i = 0; i < kPages; ++i)
            parse(pageUrl(i).c_str(), "");
        // The lock is taken after all the requests are issued, so replies can be counted during
        // the loop. The predicate also covers replies that came before the wait began.
        std::unique_lock<std::mutex> lock(g_mutex);
        g_changed.wait(lock, [] { return g_replies == kPages; });
    });
    int processesOk = 0;
    // Each process is waited for before the next starts, so this time includes one full yt-dlp
    // start per page.
    const double processSeconds = secondsOf([&] {
        for (int i = 0; i < kPages; ++i)
            processesOk += runToEnd({ "yt-dlp", "--ignore-config", "-J", "--", pageUrl(i) }) == 0 ? 1 : 0;
    });

    const char *playlist = "https://www.youtube.com/watch?v=abc&list=PL123&index=4";
    const double listNs = nanosecondsPerCall(isList, playlist);
    const double mixedNs = nanosecondsPerCall(isMixed, playlist);
    const double supportedNs = nanosecondsPerCall(isSupported, "https://cdn.example.net/media/clip.m3u8?token=1");
    // The engine is ended first, then the server is stopped and reaped, and the folder it serves
    // is removed last.
    terminate();
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);

    std::printf("%d loopback pages parsed\n", kPages);
    std::printf("  engine, yt-dlp worker pool : %6.2f s  (%d good replies)\n", engineSeconds, g_good);
    std::printf("  yt-dlp -J, one at a time   : %6.2f s  (%d good runs)\n", processSeconds, processesOk);
    std::printf("  speed-up                   : %6.1fx\n", processSeconds / engineSeconds);
    std::printf("classifier calls (average of %d)\n", kClassifierCalls);
    std::printf("  isSearchlistUrl      : %7.0f ns\n", listNs);
    std::printf("  isSearchMixedUlr     : %7.0f ns\n", mixedNs);
    std::printf("  isUrlInSupportedSites: %7.0f ns\n", supportedNs);
    runToEnd({ "rm", "-rf", folder });
    return 0;
}
