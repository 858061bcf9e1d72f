#include "videoheightprobe.h"

#include "childprocess.h"
#include "loopbackrelay.h"

#include <cstdlib>

namespace {

constexpr std::chrono::seconds kProbeBound(15);

} // namespace

int VideoHeightProbe::height(const std::string &url, const MediaRequestHeaders &headers, const ProxySetting &proxy,
                             const CancelToken &token)
{
    LoopbackRelay relay(url, headers, proxy);
    if (!relay.start())
        return 0;
    const std::vector<std::string> argv { "ffprobe",         "-v",  "error",         "-protocol_whitelist", "http,tcp",
                                          "-select_streams", "v:0", "-show_entries", "stream=height",       "-of",
                                          "csv=p=0",         "-i",  relay.localUrl() };
    const ChildProcess::Result result = ChildProcess::run(argv, token, kProbeBound);
    return result.finished && result.exitCode == 0 ? std::max(0, std::atoi(result.out.c_str())) : 0;
}
