/*
 * Carries one HTTP request on a libcurl easy handle and hands the answer to its Owner. The
 * constructor sets every option; after that libcurl drives the object through onHeaderLine() and
 * onWrite(). Header lines gather in m_response, which starts afresh with each status line, so that
 * only the last answer of a redirect chain counts. The owner gets the headers before any body, and
 * a callback that returns 0 makes libcurl end the transfer.
 */
#include "connection.h"

#include "cookielines.h"
#include "delaynote.h"
#include "proxycheck.h"
#include "proxyfault.h"
#include "stallbound.h"
#include "textutil.h"
#include "uriform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Large reads keep the system calls per GiB low; libcurl allocates this once per handle.
constexpr long kReceiveBuffer = 512 * 1024;
constexpr long kConnectTimeoutSeconds = 20;
// As many as browsers follow.
constexpr long kMaxRedirects = 20;
const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/120.0 Safari/537.36";

// Only `text` is lowered, so `prefix` has to be given in lower case. A text shorter than the
// prefix simply does not match.
bool startsWithIgnoringCase(const std::string &text, const char *prefix)
{
    return asciiLower(text.substr(0, std::strlen(prefix))) == prefix;
}

// The name is passed with its colon, or a longer header name that begins the same way would match
// too.
bool hasHeader(const MediaRequestHeaders &extra, const char *lowerName)
{
    return std::any_of(extra.headers.begin(), extra.headers.end(),
                       [&](const std::string &header) { return startsWithIgnoringCase(header, lowerName); });
}

// "bytes 0-99/1000" or "bytes */1000".
void parseContentRange(const std::string &value, ResponseInfo *info)
{
    const std::string text = asciiLower(value);
    if (text.compare(0, 6, "bytes ") != 0)
        return;
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return;
    const std::string total = text.substr(slash + 1);
    // A "*" means the server does not know the size; rangeTotal then keeps its default.
    if (!total.empty() && total != "*")
        info->rangeTotal = std::strtoll(total.c_str(), nullptr, 10);
    const std::string span = text.substr(6, slash - 6);
    const size_t dash = span.find('-');
    if (dash == std::string::npos)
        return;
    info->rangeStart = std::strtoll(span.substr(0, dash).c_str(), nullptr, 10);
    info->rangeEnd = std::strtoll(span.substr(dash + 1).c_str(), nullptr, 10);
}

// GRABHIVE_TEST_HOSTS names a file of "host:port:address" lines that answer name lookups before the system does
// ("-host:port" forgets one), read afresh for every request: tests make a name stop resolving, and resolve again
// while a download waits for it.
curl_slist *testHosts()
{
    const char *path = std::getenv("GRABHIVE_TEST_HOSTS");
    if (!path)
        return nullptr;
    std::ifstream file(path);
    curl_slist *hosts = nullptr;
    for (std::string line; std::getline(file, line);) {
        if (!trimmedLine(line).empty())
            hosts = curl_slist_append(hosts, trimmedLine(line).c_str());
    }
    return hosts;
}

// A 304 leads nowhere, and without a Location libcurl has nothing to follow, so such answers are
// final and go to the owner.
bool isFollowedRedirect(long status, const ResponseInfo &info)
{
    return status / 100 == 3 && status != 304 && info.hasLocation;
}

} // namespace

const char *Connection::userAgent()
{
    return kUserAgent;
}

Connection::Connection(Owner &owner, const ConnectionRequest &request)
    : m_owner(owner)
    , m_request(request)
    , m_easy(curl_easy_init())
{
    setOptions();
}

Connection::~Connection()
{
    // The handle goes first: libcurl does not copy the lists it was given, so they must stay until
    // it is done with them.
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
    curl_slist_free_all(m_hosts);
}

// libcurl copies the text options, which is why `address` and `range` may be locals, but it keeps
// only a pointer to a list, which is why the lists are members.
void Connection::setOptions()
{
    const std::string address = UriForm::normalized(m_request.url);
    curl_easy_setopt(m_easy, CURLOPT_URL, address.c_str());
    // Lets code that holds only the easy handle find its way back to this object through
    // CURLINFO_PRIVATE.
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    m_hosts = testHosts();
    if (m_hosts)
        curl_easy_setopt(m_easy, CURLOPT_RESOLVE, m_hosts);
    // libcurl knows more schemes than these; without the two limits an address or a redirect could
    // lead to one of them.
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, m_request.extra.httpsRedirectsOnly ? "https" : "http,https");
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for its time-outs, which does not go together with several
    // threads.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // A request that moves less than the stall bound is dropped (CURLE_OPERATION_TIMEDOUT): a server that does not
    // answer, or drips its answer, is waited out like any passing failure.
    if (m_request.stallBound) {
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, StallBound::leastBytesPerSecond());
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(StallBound::window().count()));
    }
    curl_easy_setopt(m_easy, CURLOPT_TCP_KEEPALIVE, 1L);
    // Without this the proxy's reply to CONNECT would come to onHeaderLine() as well and be read
    // as an answer of the site.
    curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &Connection::onHeaderLine);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Connection::onWrite);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    // From 100 with no end gives "100-", from 100 to 199 gives "100-199" with both ends included;
    // a negative start asks for the whole file.
    if (m_request.rangeFrom >= 0) {
        const std::string range = std::to_string(m_request.rangeFrom) + "-"
            + (m_request.rangeTo >= 0 ? std::to_string(m_request.rangeTo) : std::string());
        curl_easy_setopt(m_easy, CURLOPT_RANGE, range.c_str());
    }
    for (const std::string &header : m_request.extra.headers)
        m_headers = curl_slist_append(m_headers, header.c_str());
    // The server honours the range only while the file still matches this value; otherwise it
    // sends the whole file with status 200, so that parts of two versions are not joined.
    if (!m_request.ifRange.empty())
        m_headers = curl_slist_append(m_headers, ("If-Range: " + m_request.ifRange).c_str());
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    // A User-Agent among the request's own headers takes precedence over the built-in one.
    if (!hasHeader(m_request.extra, "user-agent:"))
        curl_easy_setopt(m_easy, CURLOPT_USERAGENT, userAgent());
    if (m_request.proxy.isSet()) {
        curl_easy_setopt(m_easy, CURLOPT_PROXY, m_request.proxy.proxy.c_str());
        if (m_request.proxy.hasCredentials())
            curl_easy_setopt(m_easy, CURLOPT_PROXYUSERPWD, m_request.proxy.credentials.c_str());
    }
    applyCookies();
}

// The cookies go into curl's cookie engine with their scope, so every request and redirect carries only those
// of its own host (a plain Cookie header would be sent to every host).
void Connection::applyCookies()
{
    curl_easy_setopt(m_easy, CURLOPT_COOKIEFILE, "");
    for (const std::string &line : CookieLines::lines(m_request.extra.cookies))
        curl_easy_setopt(m_easy, CURLOPT_COOKIELIST, line.c_str());
}

int Connection::failureCode(int code) const
{
    return ProxyFault::codeOf(m_easy, code, m_request.proxy.isSet());
}

bool Connection::needsProxyCheck(int status) const
{
    return ProxyCheck::isNeeded(status, answeredUrl(), m_request.proxy);
}

// The address after any redirects followed so far, or the one asked for when libcurl has none to
// give. The text belongs to the handle, so it is returned as a copy.
std::string Connection::answeredUrl() const
{
    const char *effective = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &effective);
    return effective ? effective : m_request.url;
}

// libcurl adds up the sizes of all requests of the transfer, so this stays true after a redirect
// even when the next host was never reached.
bool Connection::requestSent() const
{
    long size = 0;
    curl_easy_getinfo(m_easy, CURLINFO_REQUEST_SIZE, &size);
    return size > 0;
}

void Connection::finished(CURLcode code)
{
    m_owner.onFinished(*this, code);
}

size_t Connection::onHeaderLine(char *data, size_t size, size_t count, void *self)
{
    auto *connection = static_cast<Connection *>(self);
    const size_t length = size * count;
    if (connection->m_abandoned)
        return 0;
    const std::string line(data, length);
    // A transfer can bring several header blocks: an interim answer, redirects, the final one.
    // Starting afresh keeps a redirect's Location or length from being taken for the final
    // answer's.
    if (line.compare(0, 5, "HTTP/") == 0) {
        connection->m_response = ResponseInfo();
        return length;
    }
    // The blank line closes a header block, and only now is the answer complete enough to judge.
    if (trimmedLine(line).empty())
        return connection->deliverHeaders() ? length : 0;
    connection->parseHeaderLine(line);
    return length;
}

bool Connection::deliverHeaders()
{
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // Interim answers and redirects about to be followed are passed over: true lets the transfer
    // go on without the owner hearing of them.
    if (status / 100 == 1 || isFollowedRedirect(status, m_response))
        return true;
    if (!hasTrustedAddress())
        return false;
    m_response.status = status;
    // Set before the owner is called, so that onWrite() does not deliver the same headers again.
    m_headersDelivered = true;
    return m_owner.onHeaders(*this);
}

// Where redirects may only lead to https, the answer must come from the address asked or an https one.
bool Connection::hasTrustedAddress() const
{
    if (!m_request.extra.httpsRedirectsOnly)
        return true;
    const char *effective = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &effective);
    const std::string address = effective ? effective : "";
    // Compared in normalized form because that is what setOptions() gave to libcurl. A plain http
    // address therefore passes only when it is the very one asked for.
    return address == UriForm::normalized(m_request.url) || startsWithIgnoringCase(address, "https://");
}

void Connection::parseHeaderLine(const std::string &line)
{
    // Cut at the first colon, so a value with colons of its own, such as the time in
    // Last-Modified, stays whole. A line without a colon is ignored.
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return;
    const std::string name = asciiLower(trimmedLine(line.substr(0, colon)));
    const std::string value = trimmedLine(line.substr(colon + 1));
    if (name == "content-length")
        m_response.contentLength = std::strtoll(value.c_str(), nullptr, 10);
    else if (name == "content-range")
        parseContentRange(value, &m_response);
    else if (name == "accept-ranges")
        m_response.acceptRanges = asciiLower(value).find("bytes") != std::string::npos;
    else if (name == "etag")
        m_response.etag = value;
    else if (name == "last-modified")
        m_response.lastModified = value;
    else if (name == "location")
        m_response.hasLocation = true;
    else if (name == "retry-after") {
        m_response.retryAfter = value;
        // Runs as the line is read, before the status is judged, so the delay is noted even from
        // an answer the owner is not told about.
        DelayNote::heard(value);
    }
}

size_t Connection::onWrite(char *data, size_t size, size_t count, void *self)
{
    auto *connection = static_cast<Connection *>(self);
    if (connection->m_abandoned)
        return 0;
    // Makes up for headers not yet delivered, so that onBody() does not come before onHeaders().
    // An owner that refuses the headers gets no body.
    if (!connection->m_headersDelivered && !connection->deliverHeaders())
        return 0;
    // The owner's result goes to libcurl unchanged, so it has to be the number of bytes taken.
    // Another number, apart from libcurl's own pause value, ends the transfer as a write error.
    return connection->m_owner.onBody(*connection, data, size * count);
}
