#pragma once

#include "connection.h"
#include "networksettings.h"

#include <string>

class CancelToken;

// Tells whether a refusal of a plain http request sent through the proxy was the proxy's own. Over plain http the
// proxy answers in the site's place, and one that refuses this client (403) or its password (401, where 407 is meant)
// looks like the site refusing. So the proxy is asked for a site that cannot exist (".invalid" never resolves): a
// proxy that serves this client can only answer that it found no such site, one that refuses it refuses that as well.
// A proxy that serves only the sites on its list refuses that site too: where the site can be asked, it is asked again,
// and its refusal is the proxy's only when it is the very answer the proxy gave for the site that cannot exist.
// A tunnel's refusal (https) needs no check: curl tells it apart (ProxyFault).
class ProxyCheck final : private Connection::Owner
{
public:
    // Whether `status`, answered for `url` (the address that gave it, redirects followed) through `proxy`, may be
    // the proxy's own refusal.
    static bool isNeeded(int status, const std::string &url, const ProxySetting &proxy);
    // Blocking, for worker threads: `status`, answered for `url`, as the proxy's failure (ProxyFault) when the proxy
    // refused the client, else as it is.
    static int check(int status, const std::string &url, const ProxySetting &proxy, const CancelToken &token);

    // A check run on the transfer loop, of the site that cannot exist or of `url` asked again: its handle goes into
    // the loop's multi handle.
    explicit ProxyCheck(const ProxySetting &proxy);
    ProxyCheck(const ProxySetting &proxy, const std::string &url);

    CURL *handle() const { return m_connection.handle(); }
    bool isDone() const { return m_done; }
    // Once done: whether the proxy refused the check; only then is the site asked again.
    bool isRefused() const;
    // Once this check and `site`, the site asked again, are done: `status` as the proxy's failure when the proxy
    // refused the site as it refused the check, else as it is.
    int codeOf(int status, const ProxyCheck &site) const;

private:

    static ConnectionRequest request(const ProxySetting &proxy, const std::string &url);
    static int verdict(int status, long answer);
    // Blocking, until the answer's head or the check's time-out.
    void run(const CancelToken &token);
    bool isSameAnswer(const ProxyCheck &other) const;

    bool onHeaders(Connection &connection) override;
    size_t onBody(Connection &, const char *, size_t) override { return 0; }
    void onFinished(Connection &, CURLcode) override { m_done = true; }

    Connection m_connection;
    long m_answer = 0;
    std::string m_server; // who says it answered
    bool m_done = false;
};
