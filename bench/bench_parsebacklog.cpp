// Fresh work behind an offline backlog: a few hundred pasted links whose site cannot be reached are asked again a
// second after each failure, as the program waits out a passing failure; once the backlog has built up, one new link
// of a site that answers is pasted, and the time until its answer is measured.
// Needs python3 and yt-dlp on PATH; run from the program folder (bin/).
// Not measured here: the program's own waits (growing to 15 s between tries); a shorter one makes the backlog denser.

#include "childrun.h"
#include "grabhiveutil.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <mutex>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBacklogLinks = 300;
constexpr int kGoodPort = 18932;
// Nothing listens here: the backlog's site is down.
constexpr int kDownPort = 9;
constexpr std::chrono::seconds kBacklogTime(20);
constexpr std::chrono::seconds kAskAgainAfter(1);

using Clock = std::chrono::steady_clock;
using ParseFunction = decltype(&::parseUtubedlUrl);

std::mutex g_mutex;
std::condition_variable g_changed;
std::map<int, std::string> g_asked; // id to link of the backlog
std::deque<std::pair<Clock::time_point, std::string>> g_again;
int g_freshId = -1;
int g_freshHttp = 0;
bool g_freshAnswered = false;
int g_backlogAnswers = 0;

void onParseReply(int id, int http, const char *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (id == g_freshId) {
        g_freshAnswered = true;
        g_freshHttp = http;
    } else {
        const auto found = g_asked.find(id);
        if (found != g_asked.end()) {
            ++g_backlogAnswers;
            g_again.emplace_back(Clock::now() + kAskAgainAfter, found->second);
            g_asked.erase(found);
        }
    }
    g_changed.notify_all();
}

void ask(ParseFunction parse, const std::string &link)
{
    const int id = parse(link.c_str(), "");
    std::lock_guard<std::mutex> lock(g_mutex);
    g_asked[id] = link;
}

// Asks each failed link again once its wait is over, until the fresh link is answered.
void askAgainLoop(ParseFunction parse)
{
    std::unique_lock<std::mutex> lock(g_mutex);
    while (!g_freshAnswered) {
        if (!g_again.empty() && g_again.front().first <= Clock::now()) {
            const std::string link = g_again.front().second;
            g_again.pop_front();
            lock.unlock();
            ask(parse, link);
            lock.lock();
            continue;
        }
        const auto until = g_again.empty() ? Clock::now() + std::chrono::milliseconds(100) : g_again.front().first;
        g_changed.wait_until(lock, until);
    }
}

} // namespace

int main()
{
    char folderPattern[] = "/tmp/bench-backlog-XXXXXX";
    const std::string folder = ::mkdtemp(folderPattern) ? folderPattern : "";
    std::ofstream(folder + "/tone.mp3") << std::string(4096, '\x55');
    const pid_t server = ChildRun::spawn(
        { "python3", "-m", "http.server", std::to_string(kGoodPort), "--bind", "127.0.0.1", "--directory", folder },
        true);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    void *library = ChildRun::loadEngine();
    if (!library) {
        ::kill(server, SIGTERM);
        return 1;
    }
    const auto parse = reinterpret_cast<ParseFunction>(::dlsym(library, "parseUtubedlUrl"));
    auto terminate = reinterpret_cast<decltype(&::terminationAll)>(::dlsym(library, "terminationAll"));
    reinterpret_cast<decltype(&::setParseUtubedlUrlCallback)>(::dlsym(library, "setParseUtubedlUrlCallback"))(
        onParseReply);
    reinterpret_cast<decltype(&::checkUpdateYoutbueDl)>(::dlsym(library, "checkUpdateYoutbueDl"))(
        (folder + "/data/\"").c_str());

    for (int i = 0; i < kBacklogLinks; ++i)
        ask(parse, "http://127.0.0.1:" + std::to_string(kDownPort) + "/song" + std::to_string(i) + ".mp3");
    std::thread again(askAgainLoop, parse);
    std::this_thread::sleep_for(kBacklogTime);

    const auto pasted = Clock::now();
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_freshId = parse(("http://127.0.0.1:" + std::to_string(kGoodPort) + "/tone.mp3").c_str(), "");
    }
    int backlogBefore = 0;
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        backlogBefore = g_backlogAnswers;
        g_changed.wait(lock, [] { return g_freshAnswered; });
    }
    const double waited = std::chrono::duration<double>(Clock::now() - pasted).count();
    again.join();
    terminate();
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    std::printf("%d links of a site that is down, each asked again %lld s after its failure\n", kBacklogLinks,
                static_cast<long long>(kAskAgainAfter.count()));
    std::printf("  failures answered in the first %lld s : %d\n", static_cast<long long>(kBacklogTime.count()),
                backlogBefore);
    std::printf("  a new link of a site that answers  : answered after %.2f s (HTTP %d)\n", waited, g_freshHttp);
    ::waitpid(ChildRun::spawn({ "rm", "-rf", folder }, true), nullptr, 0);
    return 0;
}
