#pragma once

#include "connection.h"

#include <string>

// Asks the network whether a link's host takes a connection now, sending no request. Told apart by it, a server
// that goes silent or drops its connection while its host is in reach is the server's trouble, and the same failure
// with the host out of reach (no route, no answer, the port refused, no name) is the network's. Runs on the transfer
// loop: its handle goes into the loop's multi handle.
class ReachCheck final : private Connection::Owner
{
public:
    explicit ReachCheck(const std::string &url);

    CURL *handle() const { return m_connection.handle(); }
    bool isDone() const { return m_done; }
    // Once done: whether the host took the connection.
    bool isReached() const { return m_reached; }

private:
    static ConnectionRequest request(const std::string &url);

    bool onHeaders(Connection &) override { return false; }
    size_t onBody(Connection &, const char *, size_t) override { return 0; }
    void onFinished(Connection &connection, CURLcode code) override;

    Connection m_connection;
    bool m_done = false;
    bool m_reached = false;
};
