#pragma once

#include <mutex>
#include <string>

// The proxy the program hands over ("host:port", "socks5h://host:port" or "" for none) and its credentials
// ("user:pass"; ":" or "" for none). Transfers and child processes read a copy when they start.
struct ProxySetting
{
    std::string proxy;
    std::string credentials;

    bool isSet() const { return !proxy.empty(); }
    bool hasCredentials() const { return !credentials.empty() && credentials != ":"; }
};

class NetworkSettings final
{
public:
    void setProxy(const std::string &proxy, const std::string &credentials);
    ProxySetting proxy() const;

private:
    mutable std::mutex m_mutex;
    ProxySetting m_proxy;
};
