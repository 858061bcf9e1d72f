#include "videoheightprobe.h"

#include "childprocess.h"
#include "loopbackrelay.h"
#include "mediasource.h"

#include <cstdlib>

namespace {

constexpr std::chrono::seconds kProbeBound(15);
// ffprobe asks for everything from where it reads, then looks at a little of it; pieces keep the rest unsent.
constexpr int64_t kPieceBytes = 64 * 1024;

} // namespace

int VideoHeightProbe::height(const std::string &url, const MediaRequestHeaders &headers, const ProxySetting &proxy,
                             const CancelToken &token)
{
    LoopbackRelay relay(url, headers, proxy);
    relay.askInPieces(kPieceBytes);
    if (!relay.start())
        return 0;
    // The height is in the file's header: the first packets are all the stream analysis needs; at a piece's end
    // ffprobe reconnects from where it is.
    std::vector<std::string> argv {
        "ffprobe",         "-v",  "error",         "-reconnect",    "1",   "-probesize", "32", "-analyzeduration", "0",
        "-select_streams", "v:0", "-show_entries", "stream=height", "-of", "csv=p=0",
    };
    const std::vector<std::string> input = MediaSource::relay(relay.localUrl()).inputArguments();
    argv.insert(argv.end(), input.begin(), input.end());
    const ChildProcess::Result result = ChildProcess::run(argv, token, kProbeBound);
    return result.finished && result.exitCode == 0 ? std::max(0, std::atoi(result.out.c_str())) : 0;
}
