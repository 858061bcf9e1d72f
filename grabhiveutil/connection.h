#pragma once

#include "mediaheaderstore.h"
#include "networksettings.h"

#include <curl/curl.h>

#include <cstdint>
#include <string>

// The final response head of one request (interim and followed redirect heads are skipped).
struct ResponseInfo
{
    long status = 0;
    int64_t contentLength = -1;
    int64_t rangeStart = -1;
    int64_t rangeEnd = -1; // inclusive
    int64_t rangeTotal = -1;
    bool acceptRanges = false;
    bool hasLocation = false;
    std::string etag;
    std::string lastModified;
    std::string retryAfter;
};

struct ConnectionRequest
{
    std::string url;
    int64_t rangeFrom = -1; // -1: no Range header
    int64_t rangeTo = -1;   // inclusive; -1: to the end
    std::string ifRange;
    MediaRequestHeaders extra;
    ProxySetting proxy;
    // False: the owner judges stalls itself, over all its connections together (StallBound).
    bool stallBound = true;
};

// One libcurl easy handle fetching one range over http or https (redirects included, nothing else; only https
// redirects where the request says so). The loop
// adds it to its multi handle; the owner gets the response head, the body and the result on the loop thread.
class Connection final
{
public:
    // The one user agent of every request the engine and the tools it runs make: sites answer one client alike.
    static const char *userAgent();

    class Owner
    {
    public:
        // False aborts the transfer (CURLE_WRITE_ERROR).
        virtual bool onHeaders(Connection &connection) = 0;
        // Returns how many bytes were taken; fewer than `size` aborts the transfer.
        virtual size_t onBody(Connection &connection, const char *data, size_t size) = 0;
        // After removal from the multi handle; the owner may delete the connection here.
        virtual void onFinished(Connection &connection, CURLcode code) = 0;

    protected:
        ~Owner() = default;
    };

    Connection(Owner &owner, const ConnectionRequest &request);
    ~Connection();

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    CURL *handle() const { return m_easy; }
    const ConnectionRequest &request() const { return m_request; }
    const ResponseInfo &response() const { return m_response; }

    // A failure of this request (a transport code or an HTTP status) as the proxy's when the proxy caused it.
    int failureCode(int code) const;
    // Whether the HTTP status `status` that ended this request may be the proxy's own refusal (ProxyCheck).
    bool needsProxyCheck(int status) const;
    // The address that answered, redirects followed.
    std::string answeredUrl() const;
    // Whether the request reached the server: a failure after it is the server's (no answer, a reset, a drip),
    // one before it the network's.
    bool requestSent() const;
    // Whether the final response head came.
    bool isAnswered() const { return m_headersDelivered; }
    // The loop reports the end of the transfer; `this` may be gone afterwards.
    void finished(CURLcode code);
    // Makes the transfer stop at its next callback; for connections dropped while curl is inside the multi.
    void abandon() { m_abandoned = true; }
    bool isAbandoned() const { return m_abandoned; }

private:
    static size_t onHeaderLine(char *data, size_t size, size_t count, void *self);
    static size_t onWrite(char *data, size_t size, size_t count, void *self);
    void setOptions();
    void applyCookies();
    bool deliverHeaders();
    bool hasTrustedAddress() const;
    void parseHeaderLine(const std::string &line);

    Owner &m_owner;
    const ConnectionRequest m_request;
    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    curl_slist *m_hosts = nullptr;
    ResponseInfo m_response;
    bool m_headersDelivered = false;
    bool m_abandoned = false;
};
