#include "videoheightprobe.h"

#include "childprocess.h"

#include <cstdlib>

namespace {

constexpr std::chrono::seconds kProbeBound(15);

} // namespace

int VideoHeightProbe::height(const std::string &url, const std::string &userAgent, const std::string &referer,
                             const CancelToken &token)
{
    std::vector<std::string> argv {
        "ffprobe",         "-v",  "error",         "-protocol_whitelist", "http,https,tcp,tls,crypto",
        "-select_streams", "v:0", "-show_entries", "stream=height",       "-of",
        "csv=p=0"
    };
    if (!userAgent.empty() && userAgent.find_first_of("\r\n") == std::string::npos) {
        argv.push_back("-user_agent");
        argv.push_back(userAgent);
    }
    if (!referer.empty() && referer.find_first_of("\r\n") == std::string::npos) {
        argv.push_back("-referer");
        argv.push_back(referer);
    }
    argv.push_back("-i");
    argv.push_back(url);
    const ChildProcess::Result result = ChildProcess::run(argv, token, kProbeBound);
    return result.finished && result.exitCode == 0 ? std::max(0, std::atoi(result.out.c_str())) : 0;
}
