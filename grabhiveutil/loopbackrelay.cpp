#include "loopbackrelay.h"

#include "connection.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "textutil.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// ffmpeg opens a manifest and a few representations at once; more than this is not ffmpeg.
constexpr size_t kMaxClients = 16;
constexpr size_t kMaxHeadBytes = 16 * 1024;
constexpr time_t kHeadTimeoutSeconds = 10;
// How often a request held for its site's turn looks whether it has come: the turns know no waiter to wake.
constexpr std::chrono::milliseconds kTurnLook(250);
// A try that brought this much is served again, not dripped on: the wait is lifted (NetworkWait::lift).
constexpr int64_t kRealData = 64 * 1024;

std::string randomToken()
{
    unsigned char bytes[16];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return std::string();
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char byte : bytes) {
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

// "https://host:port/p?q#f" into "https://host:port" and "/p?q"; false for anything but http(s).
bool splitUrl(const std::string &url, std::string *origin, std::string *path)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return false;
    const std::string name = asciiLower(url.substr(0, scheme));
    if (name != "http" && name != "https")
        return false;
    const std::string rest = url.substr(0, url.find('#'));
    const size_t pathStart = rest.find_first_of("/?", scheme + 3);
    *origin = rest.substr(0, pathStart);
    *path = pathStart == std::string::npos ? "/" : rest.substr(pathStart);
    if ((*path)[0] == '?')
        *path = "/" + *path;
    return origin->size() > scheme + 3;
}

bool sendAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// What a failed request is answered with once it is not asked again: the site's own status, or a gateway's.
long refusal(int failure)
{
    if (failure >= 400 && failure < 600)
        return failure;
    return failure == CURLE_OPERATION_TIMEDOUT ? 504 : 502;
}

bool sendHead(int fd, long status, const std::string &fields = "Content-Length: 0\r\n")
{
    const std::string head
        = "HTTP/1.1 " + std::to_string(status) + " Relayed\r\n" + fields + "Connection: close\r\n\r\n";
    return sendAll(fd, head.data(), head.size());
}

// The request head, up to its blank line; false when the client sends none in time.
bool readHead(int fd, std::string *head)
{
    char buffer[2048];
    while (head->find("\r\n\r\n") == std::string::npos) {
        if (head->size() > kMaxHeadBytes)
            return false;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        head->append(buffer, static_cast<size_t>(got));
    }
    return true;
}

std::string headerValue(const std::string &head, const std::string &lowerName)
{
    const std::string lower = asciiLower(head);
    const size_t at = lower.find("\r\n" + lowerName + ":");
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + 3 + lowerName.size();
    const size_t end = head.find("\r\n", start);
    const std::string value = head.substr(start, end - start);
    const size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

// "bytes=A-" or "bytes=A-B"; anything else (several ranges, suffixes) asks for the whole resource.
void applyRange(const std::string &value, ConnectionRequest *request)
{
    if (asciiLower(value.substr(0, 6)) != "bytes=" || value.find(',') != std::string::npos)
        return;
    const size_t dash = value.find('-', 6);
    if (dash == std::string::npos || dash == 6)
        return;
    request->rangeFrom = std::strtoll(value.c_str() + 6, nullptr, 10);
    if (dash + 1 < value.size())
        request->rangeTo = std::strtoll(value.c_str() + dash + 1, nullptr, 10);
}

uint16_t portOf(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return 0;
}

// The owner of the loopback socket bound to `localPort` and connected to `remotePort`, from the kernel's table
// (TCP has no SO_PEERCRED); -1 when it is not there.
long socketOwner(uint16_t localPort, uint16_t remotePort)
{
    for (const char *table : { "/proc/net/tcp", "/proc/net/tcp6" }) {
        FILE *file = std::fopen(table, "re");
        if (!file)
            continue;
        char line[512];
        long owner = -1;
        while (owner < 0 && std::fgets(line, sizeof line, file)) {
            unsigned local = 0;
            unsigned remote = 0;
            unsigned long uid = 0;
            if (std::sscanf(line, " %*d: %*[0-9A-Fa-f]:%x %*[0-9A-Fa-f]:%x %*x %*x:%*x %*x:%*x %*x %lu", &local,
                            &remote, &uid)
                    == 3
                && local == localPort && remote == remotePort)
                owner = static_cast<long>(uid);
        }
        std::fclose(file);
        if (owner >= 0)
            return owner;
    }
    return -1;
}

// One relayed request: the upstream head becomes ours, the body is streamed through. Behind the gate a failure that
// passes is kept back, and the request is asked again from the byte its answer had got to: the client sees one
// answer, however many tries it took.
class RelayedTransfer final : public Connection::Owner
{
public:
    // `arrived` is told of each piece of the body, with how much this try has brought.
    RelayedTransfer(int client, bool gated, std::function<void(int64_t bytes, int64_t tryBytes)> arrived)
        : m_client(client)
        , m_gated(gated)
        , m_arrived(std::move(arrived))
    {
    }

    ~RelayedTransfer() { settle(); }

    RelayedTransfer(const RelayedTransfer &) = delete;
    RelayedTransfer &operator=(const RelayedTransfer &) = delete;

    // A try asks for the body from `offset` on; `answered` is told once in it: when the answer's head comes, or
    // when the try ends without one.
    void beginTry(int64_t offset, std::function<void()> answered)
    {
        settle();
        m_answered = std::move(answered);
        m_offset = offset;
        m_skip = 0;
        m_tryBytes = 0;
        m_status = 0;
        m_serverDelay = std::chrono::seconds(-1);
        m_stalled = false;
        m_stallBound.restart();
    }
    void endTry() { settle(); }

    bool headSent() const { return m_headSent; }
    bool clientGone() const { return m_clientGone; }
    // The try moved less than the stall bound over its window.
    bool stalled() const { return m_stalled; }
    // On libcurl's beat: the reader left (nothing is worth fetching for it any more), or, when `judgesStalls`, the try
    // stalled (StallBound, as a file's transfer is judged).
    bool isStuck(bool judgesStalls)
    {
        pollfd watched { m_client, POLLRDHUP, 0 };
        if (::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            m_clientGone = true;
        else if (judgesStalls)
            m_stalled = m_stallBound.isStalled(StallBound::Clock::now(), true);
        return m_clientGone || m_stalled;
    }
    // The try's failure went to the client as its answer.
    bool passedOn() const { return m_passedOn; }
    int64_t bodySent() const { return m_bodySent; }
    // The try's answer when it was no success; 0 otherwise.
    int status() const { return m_status; }
    std::chrono::seconds serverDelay() const { return m_serverDelay; }

    bool onHeaders(Connection &connection) override
    {
        settle();
        const ResponseInfo &response = connection.response();
        if (response.status / 100 != 2) {
            m_status = static_cast<int>(response.status);
            m_serverDelay = RetryPolicy::serverDelay(response.retryAfter, static_cast<long long>(std::time(nullptr)));
            // Once the client has its head, and behind the gate for a failure that passes, the answer is not ours.
            if (m_headSent || (m_gated && RetryPolicy::isTransientStatus(response.status)))
                return false;
            m_headSent = true;
            m_passedOn = true;
            sendHead(m_client, response.status);
            return false;
        }
        if (m_headSent) {
            // A later try: a server that ignored the range sends what the client has already.
            m_skip = m_offset - std::max<int64_t>(response.rangeStart, 0);
            return m_skip >= 0;
        }
        std::string fields;
        if (response.contentLength >= 0)
            fields += "Content-Length: " + std::to_string(response.contentLength) + "\r\n";
        if (response.rangeStart >= 0)
            fields += "Content-Range: bytes " + std::to_string(response.rangeStart) + "-"
                + std::to_string(response.rangeEnd) + "/"
                + (response.rangeTotal >= 0 ? std::to_string(response.rangeTotal) : std::string("*")) + "\r\n";
        if (response.acceptRanges)
            fields += "Accept-Ranges: bytes\r\n";
        m_headSent = true;
        m_clientGone = !sendHead(m_client, response.status, fields);
        return !m_clientGone;
    }

    size_t onBody(Connection &, const char *data, size_t size) override
    {
        const size_t skipped = static_cast<size_t>(std::min<int64_t>(m_skip, static_cast<int64_t>(size)));
        m_skip -= static_cast<int64_t>(skipped);
        if (!sendAll(m_client, data + skipped, size - skipped)) {
            m_clientGone = true;
            return 0;
        }
        const auto sent = static_cast<int64_t>(size - skipped);
        m_bodySent += sent;
        m_tryBytes += static_cast<int64_t>(size);
        m_stallBound.arrived(static_cast<int64_t>(size), StallBound::Clock::now());
        m_arrived(static_cast<int64_t>(size), m_tryBytes);
        return size;
    }

    void onFinished(Connection &, CURLcode) override {}

private:
    void settle()
    {
        if (m_answered)
            std::exchange(m_answered, nullptr)();
    }

    int m_client;
    bool m_gated;
    std::function<void(int64_t, int64_t)> m_arrived;
    std::function<void()> m_answered;
    bool m_headSent = false;
    bool m_clientGone = false;
    bool m_passedOn = false;
    bool m_stalled = false;
    StallBound m_stallBound;
    int64_t m_bodySent = 0;
    int64_t m_offset = 0;
    int64_t m_skip = 0;
    int64_t m_tryBytes = 0;
    int m_status = 0;
    std::chrono::seconds m_serverDelay { -1 };
};

// What a relayed try is looked at for on libcurl's beat.
struct TryWatch
{
    const std::atomic<bool> &stopping;
    RelayedTransfer &transfer;
    bool judgesStalls; // by the stall bound, as a file's transfer is (libcurl's own bound otherwise)
};

int watchTry(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const TryWatch &watch = *static_cast<TryWatch *>(data);
    return watch.stopping || watch.transfer.isStuck(watch.judgesStalls) ? 1 : 0;
}

} // namespace

LoopbackRelay::LoopbackRelay(const std::string &url, MediaRequestHeaders extra, ProxySetting proxy)
    : m_extra(std::move(extra))
    , m_proxy(std::move(proxy))
{
    if (!splitUrl(url, &m_origin, &m_path))
        m_origin.clear();
}

LoopbackRelay::~LoopbackRelay()
{
    stop();
}

bool LoopbackRelay::start()
{
    m_token = randomToken();
    if (m_origin.empty() || m_token.empty() || ::pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, static_cast<int>(kMaxClients)) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

std::string LoopbackRelay::localUrl() const
{
    if (m_port == 0)
        return std::string();
    return "http://127.0.0.1:" + std::to_string(m_port) + "/" + m_token + m_path;
}

void LoopbackRelay::acceptLoop()
{
    while (!m_stopping) {
        pollfd watched[2] = { { m_listener, POLLIN, 0 }, { m_wake[0], POLLIN, 0 } };
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return;
        if (m_stopping || !(watched[0].revents & POLLIN))
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_clients.size() >= kMaxClients) {
            ::close(client);
            continue;
        }
        m_clients.insert(client);
        std::thread([this, client] { serve(client); }).detach();
    }
}

void LoopbackRelay::serve(int client)
{
    const timeval bound { kHeadTimeoutSeconds, 0 };
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::string head;
    // Another user's connection is closed unanswered: it learns nothing, not even that the path exists.
    if (isOwnUser(client) && readHead(client, &head)) {
        const size_t methodEnd = head.find(' ');
        const size_t targetEnd = head.find(' ', methodEnd + 1);
        const std::string method = head.substr(0, methodEnd);
        const std::string target
            = methodEnd == std::string::npos ? std::string() : head.substr(methodEnd + 1, targetEnd - methodEnd - 1);
        const std::string prefix = "/" + m_token + "/";
        if (method != "GET")
            sendHead(client, 405);
        else if (target.compare(0, prefix.size(), prefix) != 0)
            sendHead(client, 404);
        else
            relay(client, target.substr(prefix.size() - 1), headerValue(head, "range"));
    }
    finishClient(client);
}

void LoopbackRelay::passGate(SiteTurns &turns, int taskId,
                             std::function<void(bool waiting, NetworkWait::Cause cause)> waiting)
{
    m_turns = &turns;
    m_taskId = taskId;
    m_waitingTold = std::move(waiting);
}

void LoopbackRelay::relay(int client, const std::string &target, const std::string &rangeHeader)
{
    ConnectionRequest request;
    request.url = m_origin + target;
    request.extra = m_extra;
    request.proxy = m_proxy;
    applyRange(rangeHeader, &request);
    if (m_pieceBytes > 0) {
        request.rangeFrom = std::max<int64_t>(request.rangeFrom, 0);
        const int64_t last = request.rangeFrom + m_pieceBytes - 1;
        if (request.rangeTo < 0 || request.rangeTo > last)
            request.rangeTo = last;
    }
    request.stallBound = !m_turns; // behind the gate, each try is judged as a file's transfer is (watchTry)
    const int64_t from = std::max<int64_t>(request.rangeFrom, 0);
    RelayedTransfer transfer(client, m_turns != nullptr, [this](int64_t bytes, int64_t tryBytes) {
        arrived(bytes);
        if (tryBytes >= kRealData && tryBytes - bytes < kRealData)
            moving();
    });
    for (;;) {
        if (!awaitTurn(request.url)) {
            if (!transfer.headSent())
                sendHead(client, 503);
            return;
        }
        if (transfer.bodySent() > 0)
            request.rangeFrom = from + transfer.bodySent();
        const auto since = NetworkWait::Clock::now();
        transfer.beginTry(from + transfer.bodySent(), [this] { answered(); });
        Connection connection(transfer, request);
        TryWatch watch { m_stopping, transfer, m_turns != nullptr };
        curl_easy_setopt(connection.handle(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(connection.handle(), CURLOPT_XFERINFOFUNCTION, &watchTry);
        curl_easy_setopt(connection.handle(), CURLOPT_XFERINFODATA, &watch);
        CURLcode code = curl_easy_perform(connection.handle());
        if (transfer.stalled())
            code = CURLE_OPERATION_TIMEDOUT;
        transfer.endTry();
        ended();
        if (code == CURLE_OK && transfer.status() == 0)
            return served(request.url);
        int failure = transfer.status() != 0 ? transfer.status() : connection.failureCode(code);
        if (m_stopping || !m_turns || transfer.clientGone() || transfer.passedOn()
            || !holdForTurn(request.url, &failure, connection.requestSent(), transfer.serverDelay(), since)) {
            if (!transfer.headSent())
                sendHead(client, refusal(failure));
            return;
        }
    }
}

bool LoopbackRelay::awaitTurn(const std::string &url)
{
    if (!m_turns)
        return true;
    for (;;) {
        {
            // Under the gate's lock, so that a drop either sees this request out or keeps it in.
            std::lock_guard<std::mutex> lock(m_gateMutex);
            if (m_stopping || m_failureCode != 0)
                return false;
            const auto now = NetworkWait::Clock::now();
            // While the site is in trouble the run's requests knock one at a time.
            const bool alone = m_out == 0 || (m_failures == 0 && !m_turns->isTroubled(url));
            int code = 0;
            if (alone && now >= m_nextTry && m_turns->mayKnock(m_taskId, url, now, &code)) {
                ++m_unanswered;
                ++m_out;
                return true;
            }
            // Another task's trouble at the site holds this request too, as long as a wait's window.
            if (code != 0 && !awaitSite(code, now))
                return false;
        }
        std::this_thread::sleep_for(kTurnLook);
    }
}

bool LoopbackRelay::awaitSite(int siteCode, NetworkWait::Clock::time_point now)
{
    NetworkWait::Clock::time_point next {};
    bool tell = false;
    const NetworkWait::Cause cause = NetworkWait::causeOf(siteCode, true);
    if (!m_wait.scheduleTry(now, RetryPolicy::kMaxRetries + 1, std::chrono::seconds(-1), cause, &next, &tell)) {
        giveUp(siteCode);
        return false;
    }
    tellWaiting(true, cause);
    return true;
}

bool LoopbackRelay::holdForTurn(const std::string &url, int *code, bool requestSent, std::chrono::seconds serverDelay,
                                NetworkWait::Clock::time_point since)
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    const auto now = NetworkWait::Clock::now();
    const bool isStatus = *code >= 100 && *code < 600;
    switch (RetryPolicy::afterFailure(*code, isStatus, ++m_failures, serverDelay.count() >= 0)) {
    case RetryPolicy::Next::Fail:
        return false;
    case RetryPolicy::Next::Retry:
        m_nextTry = now + RetryPolicy::backoff(m_failures);
        return true;
    case RetryPolicy::Next::Wait:
        break;
    }
    // A time-out ran out the stall bound: the trouble began with the try.
    if (!isStatus && *code == CURLE_OPERATION_TIMEDOUT)
        m_wait.troubleSince(since);
    *code = m_wait.judged(*code, m_stallBound.trickles(now));
    const NetworkWait::Cause cause = NetworkWait::causeOf(*code, requestSent);
    bool tell = false;
    if (!m_wait.scheduleTry(now, m_failures, serverDelay, cause, &m_nextTry, &tell)) {
        giveUp(*code);
        return false;
    }
    if (NetworkWait::isServers(cause))
        m_turns->troubled(m_taskId, url, *code, now, m_nextTry);
    tellWaiting(true, cause);
    return true;
}

// Whatever still reads through the relay is refused from now on: it is no longer held up, but ending.
void LoopbackRelay::giveUp(int code)
{
    m_failureCode = code;
    m_holding = false;
}

void LoopbackRelay::arrived(int64_t bytes)
{
    if (!m_turns)
        return;
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_stallBound.arrived(bytes, NetworkWait::Clock::now());
    m_wait.arrived(bytes);
}

// Real data, not a head or a drip: the row moves again, while a stall soon after goes on in the same window.
void LoopbackRelay::moving()
{
    if (!m_turns)
        return;
    std::lock_guard<std::mutex> lock(m_gateMutex);
    if (m_wait.isWaiting())
        m_wait.lift();
    tellWaiting(false);
}

// A whole answer: the site serves in earnest.
void LoopbackRelay::served(const std::string &url)
{
    if (!m_turns)
        return;
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_wait.end();
    m_failures = 0;
    m_turns->served(url);
    m_holding = false;
    tellWaiting(false);
}

void LoopbackRelay::answered()
{
    if (!m_turns)
        return;
    std::lock_guard<std::mutex> lock(m_gateMutex);
    --m_unanswered;
}

void LoopbackRelay::ended()
{
    if (!m_turns)
        return;
    std::lock_guard<std::mutex> lock(m_gateMutex);
    --m_out;
}

void LoopbackRelay::drop()
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_stopping = true;
    if (m_turns && m_unanswered > 0)
        m_turns->cutShort(m_taskId, m_origin + m_path, NetworkWait::Clock::now());
}

void LoopbackRelay::tellWaiting(bool waiting, NetworkWait::Cause cause)
{
    if (m_waiting == waiting && (!waiting || m_told == cause))
        return;
    m_waiting = waiting;
    m_told = cause;
    if (waiting)
        m_holding = true;
    if (m_waitingTold)
        m_waitingTold(waiting, cause);
}

bool LoopbackRelay::isOwnUser(int client) const
{
    sockaddr_storage peer {};
    socklen_t length = sizeof peer;
    if (::getpeername(client, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return false;
    return socketOwner(portOf(peer), m_port) == static_cast<long>(::geteuid());
}

void LoopbackRelay::finishClient(int client)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ::close(client);
    m_clients.erase(client);
    m_clientsDone.notify_all();
}

void LoopbackRelay::stop()
{
    drop(); // a request still out when the run ends was heard by its site as well
    if (m_acceptThread.joinable()) {
        const char wake = 1;
        while (::write(m_wake[1], &wake, 1) < 0 && errno == EINTR) {
        }
        m_acceptThread.join();
    }
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (const int client : m_clients)
            ::shutdown(client, SHUT_RDWR);
        m_clientsDone.wait(lock, [this] { return m_clients.empty(); });
    }
    // No read of the run waits for its site any more. One that looked for its turn after a pause took the task out
    // of the site's line would otherwise keep the site's turn for nobody.
    if (m_turns)
        m_turns->leave(m_taskId);
    for (const int fd : { m_listener, m_wake[0], m_wake[1] }) {
        if (fd >= 0)
            ::close(fd);
    }
}
