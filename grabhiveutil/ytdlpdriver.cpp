/*
 * Keeps one Python process with yt_dlp loaded and trades JSON lines with it over its standard
 * input and output. start launches the script and waits for its ready line, and has to succeed
 * before request is used. request writes one line, then reads progress reports until the answer
 * comes, feeding each report to a StallBound. It serves one request at a time, and a process left
 * in the middle of one is killed, not reused.
 */
#include "ytdlpdriver.h"

#include "stallbound.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

namespace {

// Python ends at once on SIGTERM; terminationAll has little time to spare.
constexpr std::chrono::milliseconds kStopGrace(100);
// A hostile page (a gzip body that inflates to gigabytes) fails its parse instead of taking the machine's memory.
constexpr unsigned long long kDefaultMemoryMiB = 1024;
// A whole number of MiB, read from the environment by memoryLimit.
const char kMemorySetting[] = "GRABHIVE_PARSE_MEMORY_MB";
// How the driver's report of a request's reads begins (json.dumps keeps the order it is written in).
const char kReadsReport[] = "{\"reads\":";

// The script keeps a copy of standard output for the protocol and points the original at standard
// error, so nothing yt-dlp prints can mix with the JSON lines. Its reporter thread is joined
// before the answer is sent; otherwise a late report could be read as part of the next request.
// "reads" has to stay the first key of a report, because request knows reports by kReadsReport.
const char *const kScript
    = R"PY(# yt-dlp worker of the download engine: imports yt_dlp once, then answers one JSON request per line.
import json
import os
import socket
import ssl
import sys
import threading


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


class Reads:
    # What this process's sockets received, and whether a read waits now: the engine judges a page that drips by
    # them, as it judges its own transfers.
    def __init__(self):
        self.lock = threading.Lock()
        self.received = 0
        self.waiting = 0

    def counting(self, read):
        def counted(sock, *args, **kwargs):
            with self.lock:
                self.waiting += 1
            try:
                got = read(sock, *args, **kwargs)
            finally:
                with self.lock:
                    self.waiting -= 1
            with self.lock:
                self.received += got if isinstance(got, int) else len(got)
            return got
        return counted

    def install(self):
        # A TLS socket's recv and recv_into go through its read; a plain one's are the socket's own.
        for owner, name in ((socket.socket, 'recv'), (socket.socket, 'recv_into'), (ssl.SSLSocket, 'read')):
            setattr(owner, name, self.counting(getattr(owner, name)))

    def report(self, send, done, beat):
        with self.lock:
            seen = self.received
        while not done.wait(beat):
            with self.lock:
                received, reading = self.received, self.waiting > 0
            send({'reads': received, 'reading': reading or received != seen})
            seen = received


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

    sending = threading.Lock()

    def send(obj):
        # Lone surrogates in page titles would not survive as UTF-8: they become '?'.
        with sending:
            protocol.write(json.dumps(obj, default=str, ensure_ascii=False).encode('utf-8', 'replace') + b'\n')
            protocol.flush()

    reads = Reads()
    reads.install()
    send({'ready': True, 'version': __version__})
    for line in sys.stdin:
        try:
            request = json.loads(line)
        except ValueError:
            continue
        # While the request runs, what its reads received goes out every beat, before its answer.
        done = threading.Event()
        reporter = threading.Thread(target=reads.report, args=(send, done, request.get('beat') or 1), daemon=True)
        reporter.start()
        answer = handle(yt_dlp, request)
        done.set()
        reporter.join()
        send(answer)
        if answer.get('spent'):
            break


main()
)PY";

} // namespace

// Gives bytes. Unset, 0 or text that does not begin with a number falls back to the default: 1024
// MiB is 1073741824 bytes, and a setting of "512" gives 536870912.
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
    // -u keeps Python from buffering its standard output and error.
    std::vector<std::string> argv { python, "-u" };
    if (scriptPath.empty()) {
        argv.push_back("-c");
        argv.push_back(kScript);
    } else {
        argv.push_back(scriptPath);
    }
    // Python puts "-c" or the script's path at sys.argv[0], so the module path is sys.argv[1]
    // either way. It is passed even when empty; the script then leaves its import path alone and
    // takes the yt_dlp Python finds by itself.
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
    // Reached on a time-out, a cancellation or a first line that is not the ready message, so a
    // failed start leaves no process behind.
    stop();
    return false;
}

// start and request both read through here, so a late ready line is treated as a late answer is. A
// cancelled token skips the second attempt.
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
    // Counted before the write, so a request that fails counts too. The client compares this
    // number with its limit when the driver comes back.
    ++m_served;
    if (!m_process.write(line + "\n")) {
        stop();
        return Outcome::Broken;
    }
    // Before its answer, the driver tells what the request's reads received so far: a request whose page does not
    // move at the stall bound's rate is given up as a transfer is.
    StallBound reads;
    int64_t received = 0;
    while (readLine(answer, token, deadline)) {
        // Any line that does not begin as a report is taken as the answer; whether it parses and
        // carries the right id is checked by the client.
        if (answer.compare(0, std::strlen(kReadsReport), kReadsReport) != 0)
            return Outcome::Answered;
        const nlohmann::json report = nlohmann::json::parse(answer, nullptr, false);
        // Reports carry a running total, so what arrived is the difference: 1000 followed by 1500
        // adds 500. One that does not parse repeats the old total and adds 0.
        const int64_t now = report.is_object() ? report.value("reads", received) : received;
        const StallBound::Clock::time_point at = StallBound::Clock::now();
        reads.arrived(now - received, at);
        received = now;
        // Asked after arrived and with the same instant, so this beat's bytes are already counted.
        // The flag tells whether a read was waiting or bytes came during the beat, as opposed to
        // Python working on what it has.
        if (reads.isStalled(at, report.is_object() && report.value("reading", false))) {
            // The page is still being read inside, so the process is killed without the grace that
            // stop gives.
            m_process.kill();
            return Outcome::Stalled;
        }
    }
    // Worked out before the kill. A passed deadline gives Cancelled as well, so the client neither
    // counts a driver failure nor reads the page again in a one-shot process; Broken is left for a
    // driver that stopped talking by itself.
    const bool cancelled = token.isCancelled() || std::chrono::steady_clock::now() >= deadline;
    // Half a request may still run inside: this process cannot serve another one.
    m_process.kill();
    return cancelled ? Outcome::Cancelled : Outcome::Broken;
}

// Asked by the client before it uses a pooled driver again, since the process can end between
// requests.
bool YtDlpDriver::isAlive()
{
    return m_process.isRunning();
}

// The client stops its drivers one after another, so the grace adds up: three idle ones can take
// about 300 milliseconds.
void YtDlpDriver::stop()
{
    m_process.stop(kStopGrace);
}
