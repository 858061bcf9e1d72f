#include "ytdlpdriver.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// Python ends at once on SIGTERM; terminationAll has little time to spare.
constexpr std::chrono::milliseconds kStopGrace(100);
// A hostile page (a gzip body that inflates to gigabytes) fails its parse instead of taking the machine's memory.
constexpr unsigned long long kDefaultMemoryMiB = 1024;
const char kMemorySetting[] = "GRABHIVE_PARSE_MEMORY_MB";

const char *const kScript
    = R"PY(# yt-dlp worker of the download engine: imports yt_dlp once, then answers one JSON request per line.
import json
import os
import sys


class Quiet:
    def debug(self, msg):
        pass

    warning = info = error = debug


def answered_by(e):
    # The address that gave the status, redirects followed.
    url = getattr(e, 'filename', None) or getattr(getattr(e, 'response', None), 'url', None)
    return url if isinstance(url, str) else ''


def status_of(exc):
    seen = set()
    stack = [exc]
    while stack:
        e = stack.pop()
        if e is None or id(e) in seen:
            continue
        seen.add(id(e))
        for attr in ('code', 'status'):
            value = getattr(e, attr, None)
            if isinstance(value, int) and 100 <= value < 600:
                return value, answered_by(e)
        exc_info = getattr(e, 'exc_info', None)
        if exc_info:
            stack.append(exc_info[1])
        stack += [getattr(e, 'cause', None), e.__cause__, e.__context__]
    return 0, ''


def handle(yt_dlp, request):
    options = dict(request.get('options') or {})
    options.update(quiet=True, no_warnings=True, noprogress=True, skip_download=True, logger=Quiet())
    try:
        with yt_dlp.YoutubeDL(options) as ydl:
            info = ydl.extract_info(request['url'], download=False)
            return {'id': request.get('id'), 'ok': True, 'info': ydl.sanitize_info(info)}
    except MemoryError:
        # Past the bound this process runs under: answer, then end, so a fresh worker takes the next page.
        return {'id': request.get('id'), 'ok': False, 'http': 0, 'error': 'the page is too large', 'spent': True}
    except Exception as exc:
        status, url = status_of(exc)
        return {'id': request.get('id'), 'ok': False, 'http': status, 'url': url, 'error': str(exc)}


def main():
    protocol = os.fdopen(os.dup(1), 'wb')
    os.dup2(2, 1)
    sys.stdout = sys.stderr
    if len(sys.argv) > 1 and sys.argv[1]:
        sys.path.insert(0, sys.argv[1])
    import yt_dlp
    from yt_dlp.version import __version__

    def send(obj):
        # Lone surrogates in page titles would not survive as UTF-8: they become '?'.
        protocol.write(json.dumps(obj, default=str, ensure_ascii=False).encode('utf-8', 'replace') + b'\n')
        protocol.flush()

    send({'ready': True, 'version': __version__})
    for line in sys.stdin:
        try:
            request = json.loads(line)
        except ValueError:
            continue
        answer = handle(yt_dlp, request)
        send(answer)
        if answer.get('spent'):
            break


main()
)PY";

} // namespace

unsigned long long YtDlpDriver::memoryLimit()
{
    const char *value = std::getenv(kMemorySetting);
    const unsigned long long mib = value ? std::strtoull(value, nullptr, 10) : 0;
    return (mib > 0 ? mib : kDefaultMemoryMiB) * 1024 * 1024;
}

const char *YtDlpDriver::script()
{
    return kScript;
}

bool YtDlpDriver::start(const std::string &python, const std::string &scriptPath, const std::string &modulePath,
                        const CancelToken &token, std::chrono::steady_clock::time_point deadline)
{
    std::vector<std::string> argv { python, "-u" };
    if (scriptPath.empty()) {
        argv.push_back("-c");
        argv.push_back(kScript);
    } else {
        argv.push_back(scriptPath);
    }
    argv.push_back(modulePath);
    m_process.setMemoryLimit(memoryLimit());
    if (!m_process.start(argv, false))
        return false;
    std::string line;
    if (readLine(line, token, deadline)) {
        const nlohmann::json ready = nlohmann::json::parse(line, nullptr, false);
        if (ready.is_object() && ready.value("ready", false))
            return true;
    }
    stop();
    return false;
}

bool YtDlpDriver::readLine(std::string &line, const CancelToken &token, std::chrono::steady_clock::time_point deadline)
{
    if (m_process.readLine(line, token, deadline))
        return true;
    // Past the deadline by the clock, but this program may have been the one stopped (SIGSTOP, a suspend) while
    // Python answered: what it wrote meanwhile is taken before giving up.
    return !token.isCancelled() && m_process.drainOutput() && m_process.readLine(line, token, deadline);
}

YtDlpDriver::Outcome YtDlpDriver::request(const std::string &line, std::string &answer, const CancelToken &token,
                                          std::chrono::steady_clock::time_point deadline)
{
    ++m_served;
    if (!m_process.write(line + "\n")) {
        stop();
        return Outcome::Broken;
    }
    if (readLine(answer, token, deadline))
        return Outcome::Answered;
    const bool cancelled = token.isCancelled() || std::chrono::steady_clock::now() >= deadline;
    // Half a request may still run inside: this process cannot serve another one.
    m_process.kill();
    return cancelled ? Outcome::Cancelled : Outcome::Broken;
}

bool YtDlpDriver::isAlive()
{
    return m_process.isRunning();
}

void YtDlpDriver::stop()
{
    m_process.stop(kStopGrace);
}
