#pragma once

#include "networksettings.h"

#include <string>

class CancelToken;

// The head of the answer a link leads to: redirects followed as browsers follow them (http and https only, up to
// 20 hops, each carrying the cookies of its own host), no body read.
class LinkHead final
{
public:
    enum class Method { Head, Get };

    struct Answer
    {
        bool cancelled = false;
        long status = 0; // the final answer's HTTP status; 0 when none came
        int transport = 0; // the transfer library's code when no final answer came (47: too many redirects)
        std::string finalUrl;
        std::string contentType;
        std::string lastModified;

        bool reached() const { return status != 0; }
    };

    // A HEAD request, or a GET that stops once the head is in (for servers that answer HEAD otherwise).
    static Answer ask(Method method, const std::string &url, const std::string &cookies, const ProxySetting &proxy,
                      const CancelToken &token);
};
