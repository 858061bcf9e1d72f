/*
 * Reads a link through nested steps: readOnce picks the reader, readToTheEnd follows a redirect
 * chain that ended in failure, and readNamingTheProxy checks what failure remains against the
 * proxy. The entry point runs them through SharedReads, under a key made from the request.
 */
#include "linkreader.h"

#include "archiveitem.h"
#include "directfile.h"
#include "linkhead.h"
#include "listreader.h"
#include "proxycheck.h"
#include "sharedreads.h"

namespace {

ExtractResult readOnce(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token)
{
    // An archive item's result is final, even a failed one; no other reader is tried.
    if (ArchiveItem::isItemUrl(request.url))
        return ArchiveItem::read(request.url, request.proxy, token);
    ExtractResult direct = DirectFile::read(request, token);
    // Only a failure that is not a turning away moves on to the next reader.
    if (direct.status != ExtractResult::Status::Failed || DirectFile::isTurnedAway(direct))
        return direct;
    ExtractResult list;
    if (ListReader::read(request.url, request.cookies, request.proxy, token, list))
        return list;
    return ytdlp.extract(request, token);
}

ExtractResult readToTheEnd(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token)
{
    ExtractResult result = readOnce(ytdlp, request, token);
    // yt-dlp gives up after 10 redirects, where browsers follow 20: the chain is followed here and its end read.
    if (result.status != ExtractResult::Status::Failed || result.http / 100 != 3)
        return result;
    // Dividing by 100 gives 3 for 301 and 308 alike, so only failures that stopped at a redirect
    // get here.
    const LinkHead::Answer end
        = LinkHead::ask(LinkHead::Method::Get, request.url, request.cookies, request.proxy, token);
    if (end.cancelled) {
        result.status = ExtractResult::Status::Cancelled;
        return result;
    }
    if (!end.reached()) {
        // Drops the redirect status, since the failure to report is now the transport's.
        result.http = 0;
        result.transport = end.transport;
        return result;
    }
    // The chain led nowhere new, so a second read would ask for the same address.
    if (end.finalUrl == request.url)
        return result;
    ExtractRequest landed = request;
    // Cookies, proxy and list options are kept. Calling readOnce, not this function, bounds the
    // work to one more read.
    landed.url = end.finalUrl;
    return readOnce(ytdlp, landed, token);
}

// Whoever read the link (a head, the list reader, yt-dlp), a refusal through the proxy may be the proxy's own.
ExtractResult readNamingTheProxy(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token)
{
    ExtractResult result = readToTheEnd(ytdlp, request, token);
    const std::string &answered = result.answeredBy.empty() ? request.url : result.answeredBy;
    if (result.status == ExtractResult::Status::Failed && ProxyCheck::isNeeded(result.http, answered, request.proxy))
        result.http = ProxyCheck::check(result.http, answered, request.proxy, token);
    return result;
}

std::string keyOf(const ExtractRequest &request)
{
    // Without a separator, start 1 with end 23 and start 12 with end 3 would both end in 123 and
    // share one answer.
    const char separator = '\0';
    return SharedReads::linkKey("link", request.url, request.cookies, request.proxy) + separator
        + std::to_string(request.flat) + std::to_string(request.yesPlaylist) + separator
        + std::to_string(request.playlistStart) + separator + std::to_string(request.playlistEnd);
}

} // namespace

ExtractResult LinkReader::read(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token)
{
    return SharedReads::share(keyOf(request), token,
                              [&ytdlp, &request, &token] { return readNamingTheProxy(ytdlp, request, token); });
}
