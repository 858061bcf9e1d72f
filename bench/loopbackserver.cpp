// A small, fast HTTP/1.1 file server on 127.0.0.1 for the download benchmarks: every path serves the same
// generated file (byte i depends only on i), with Range/206, keep-alive and an optional rate limit per connection.
// Usage: loopbackserver <size in bytes> [bytes per second per connection, 0 = unlimited]
// Prints "port <n>" once listening and serves until killed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The pattern buffer is one period of the served file, which repeats every 1048576 bytes, so
// memory use stays the same however large the requested size is.
constexpr size_t kPatternSize = 1 << 20;
constexpr size_t kChunk = 256 * 1024;

// main fills these three before it accepts a connection and the serving threads just read them,
// which is why no lock is needed.
std::vector<char> g_pattern;
int64_t g_size = 0;
int64_t g_rate = 0;

char patternByte(int64_t index)
{
    // The product alone would repeat every 256 bytes; the shifted term adds 1 per 4096-byte block,
    // so neighbouring blocks differ. Index 0 gives 0, while index 4096 gives 0 + 1 = 1.
    return static_cast<char>((index * 131 + (index >> 12)) & 0xff);
}

bool sendAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        // send may accept fewer bytes than asked, hence the loop. MSG_NOSIGNAL turns a client
        // hanging up into a failed call; without it SIGPIPE would end the whole server.
        const ssize_t sent = ::send(fd, data, length, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        length -= static_cast<size_t>(sent);
    }
    return true;
}

// The body from `from` to `to` (exclusive), paced to the rate limit when there is one.
bool sendBody(int fd, int64_t from, int64_t to)
{
    const auto started = std::chrono::steady_clock::now();
    int64_t sent = 0;
    for (int64_t position = from; position < to;) {
        const size_t offset = static_cast<size_t>(position % static_cast<int64_t>(kPatternSize));
        // A piece must stop at the end of the pattern buffer. From 1048570 to 1048580, the first
        // pass sends 6 bytes at offset 1048570 and the second sends 4 at offset 0.
        const size_t length = static_cast<size_t>(std::min<int64_t>(to - position, kPatternSize - offset));
        const size_t piece = std::min(length, g_rate > 0 ? size_t(64 * 1024) : kChunk);
        if (!sendAll(fd, g_pattern.data() + offset, piece))
            return false;
        position += static_cast<int64_t>(piece);
        sent += static_cast<int64_t>(piece);
        if (g_rate > 0) {
            // The deadline comes from the total sent since the start, so a late wake-up is made
            // good by shorter sleeps later instead of adding up. At 1048576 bytes per second, the
            // first 65536 bytes are due after 62500 microseconds.
            const auto due = started + std::chrono::microseconds(sent * 1000000 / g_rate);
            std::this_thread::sleep_until(due);
        }
    }
    return true;
}

std::string headerValue(const std::string &head, const char *lowerName)
{
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The leading line break ties the match to the start of a header line, so "x-range:" is not
    // taken for "range:". Lowercasing keeps the length, so the position found in the copy also
    // fits the original text.
    const std::string key = std::string("\r\n") + lowerName + ":";
    const size_t at = lower.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t start = head.find_first_not_of(' ', at + key.size());
    return head.substr(start, head.find("\r\n", start) - start);
}

// Runs on its own thread and owns fd, closing it on each way out. One pass of the outer loop
// answers one request.
void serve(int fd)
{
    std::string buffer;
    char chunk[8192];
    for (;;) {
        size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                ::close(fd);
                return;
            }
            buffer.append(chunk, static_cast<size_t>(got));
        }
        // Keeps the line break after the last header, which headerValue needs to find where that
        // value ends. Bytes past the blank line stay in the buffer as the start of the next
        // request.
        const std::string head = buffer.substr(0, end + 2);
        buffer.erase(0, end + 4);
        const bool isHead = head.compare(0, 5, "HEAD ") == 0;
        int64_t from = 0;
        int64_t to = g_size;
        const std::string range = headerValue(head, "range");
        std::string reply;
        if (range.compare(0, 6, "bytes=") == 0) {
            from = std::strtoll(range.c_str() + 6, nullptr, 10);
            const size_t dash = range.find('-');
            // The range end is inclusive in the header but exclusive here: "bytes=100-199" gives
            // from 100, to 200 and a length of 100. With "bytes=100-" nothing follows the dash, so
            // to stays at the file size.
            if (dash != std::string::npos && dash + 1 < range.size())
                to = std::min<int64_t>(g_size, std::strtoll(range.c_str() + dash + 1, nullptr, 10) + 1);
            reply = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(from) + "-"
                + std::to_string(to - 1) + "/" + std::to_string(g_size) + "\r\n";
        } else {
            reply = "HTTP/1.1 200 OK\r\n";
        }
        reply += "Accept-Ranges: bytes\r\nContent-Type: application/octet-stream\r\nContent-Length: "
            + std::to_string(to - from) + "\r\nETag: \"bench\"\r\n\r\n";
        if (!sendAll(fd, reply.data(), reply.size()) || (!isHead && !sendBody(fd, from, to))) {
            ::close(fd);
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <size> [bytes per second per connection]\n", argv[0]);
        return 2;
    }
    g_size = std::strtoll(argv[1], nullptr, 10);
    g_rate = argc > 2 ? std::strtoll(argv[2], nullptr, 10) : 0;
    g_pattern.resize(kPatternSize);
    for (size_t i = 0; i < kPatternSize; ++i)
        g_pattern[i] = patternByte(static_cast<int64_t>(i));

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Zeroed, so the port is 0 and the kernel picks a free one; getsockname below reads it back
    // for printing.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("port %d\n", ntohs(address.sin_port));
    // Stdout is buffered when it is a pipe, so without the flush a parent waiting for the port
    // would hang.
    std::fflush(stdout);
    for (;;) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::thread(serve, fd).detach();
    }
}
