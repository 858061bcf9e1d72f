#include "reachcheck.h"

namespace {

// A host in reach answers a connection within moments; one that takes longer is taken as out of reach.
constexpr long kAskSeconds = 5;

} // namespace

ReachCheck::ReachCheck(const std::string &url)
    : m_connection(*this, request(url))
{
    curl_easy_setopt(m_connection.handle(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(m_connection.handle(), CURLOPT_CONNECTTIMEOUT, kAskSeconds);
}

ConnectionRequest ReachCheck::request(const std::string &url)
{
    ConnectionRequest request;
    request.url = url;
    return request;
}

void ReachCheck::onFinished(Connection &connection, CURLcode code)
{
    // A handshake that fails after the host took the connection still shows the host in reach.
    curl_off_t connected = 0;
    curl_easy_getinfo(connection.handle(), CURLINFO_CONNECT_TIME_T, &connected);
    m_reached = code == CURLE_OK || connected > 0;
    m_done = true;
}
