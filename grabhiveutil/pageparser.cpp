#include "pageparser.h"

#include "cookielines.h"
#include "downloadrequestbuilder.h"
#include "linkreader.h"
#include "mediadetails.h"
#include "mediaformats.h"
#include "mediaheaderstore.h"
#include "networksettings.h"
#include "parsereplybuilder.h"
#include "replyfailure.h"
#include "textutil.h"
#include "urlrules.h"
#include "videoheightprobe.h"
#include "ytdlpclient.h"

namespace {

// A cancelled job's answer is never delivered; the pool has answered or silenced the id already.
const RequestReply kCancelled { 28, std::string() };
constexpr int kProbedStreams = 3;

} // namespace

PageParser::PageParser(YtDlpClient &ytdlp, const LoginRules &login, NetworkSettings &network,
                       MediaHeaderStore &mediaHeaders)
    : m_ytdlp(ytdlp)
    , m_login(login)
    , m_network(network)
    , m_mediaHeaders(mediaHeaders)
{
}

ExtractResult PageParser::extract(const std::string &url, const std::string &cookies, const CancelToken &token,
                                  bool flat)
{
    ExtractRequest request;
    request.url = UrlRules::encodeBlanks(UrlRules::stripMarkers(url));
    request.cookies = cookies;
    request.proxy = m_network.proxy();
    request.yesPlaylist = UrlRules::hasListMarker(url);
    request.flat = flat;
    if (!UrlRules::isHttpUrl(request.url)) {
        ExtractResult refused;
        refused.error = "not an http(s) link";
        return refused;
    }
    return LinkReader::read(m_ytdlp, request, token);
}

ExtractResult PageParser::extractDownload(const std::string &url, const std::string &cookies, const CancelToken &token)
{
    ExtractResult result = extract(url, cookies, token, true);
    if (result.status != ExtractResult::Status::Ok || MediaFormats::entryCount(result.info) != 1)
        return result;
    const std::string reference = MediaFormats::referenceOf(MediaFormats::firstMedia(result.info));
    return reference.empty() ? result : extract(reference, cookies, token);
}

RequestReply PageParser::parsePage(const std::string &url, const std::string &cookies, const CancelToken &token)
{
    const std::string source = UrlRules::stripMarkers(url);
    // A list is read flat, so that only the entry whose streams are shown is fetched, not every entry.
    const ExtractResult result = extract(url, cookies, token, true);
    const std::string reference = result.status == ExtractResult::Status::Ok
        ? MediaFormats::referenceOf(MediaFormats::firstMedia(result.info))
        : std::string();
    const ExtractResult first = reference.empty() ? result : extract(reference, cookies, token);
    if (first.status == ExtractResult::Status::Cancelled)
        return kCancelled;
    // A list is a list whatever its first song answers: its header goes out without that song's streams, and each
    // song waits for its site in its own row.
    if (first.status == ExtractResult::Status::Failed && !reference.empty()
        && MediaFormats::entryCount(result.info) > 1) {
        const MediaFormats unread(MediaFormats::firstMedia(result.info));
        return RequestReply { 200, ParseReplyBuilder::success(result.info, unread, source).dump() };
    }
    if (first.status == ExtractResult::Status::Failed) {
        const ReplyFailure failure = ReplyFailure::of(first, m_login, source, m_network.proxy().isSet());
        if (failure.http == 429)
            return RequestReply { 429, source };
        if (!failure.hasJson())
            return RequestReply { failure.http, std::string() };
        return RequestReply { 200, ParseReplyBuilder::failure(failure.code, source, failure.redirect).dump() };
    }
    MediaFormats formats(first.info);
    // Remembered first: the height probes fetch the streams as their downloads will.
    remember(formats, CookieLines::scoped(cookies, source));
    completeHeights(formats, token);
    addStreamSubtitles(formats, source, cookies, token);
    const nlohmann::json reply = ParseReplyBuilder::success(result.info, formats, source);
    const nlohmann::json &data = reply["data"];
    if (data["videos"].empty() && data["audios"].empty() && data["images"].empty())
        return RequestReply { 200, ParseReplyBuilder::failure("3008", source, std::string()).dump() };
    return RequestReply { 200, reply.dump() };
}

RequestReply PageParser::parseDownload(const DownloadChoice &choice, const std::string &cookies,
                                       const CancelToken &token)
{
    const std::string source = UrlRules::stripMarkers(choice.url);
    const ExtractResult result = extractDownload(choice.url, cookies, token);
    if (result.status == ExtractResult::Status::Cancelled)
        return kCancelled;
    const size_t entries = MediaFormats::entryCount(result.info);
    if (result.status == ExtractResult::Status::Ok && entries > 1)
        return RequestReply {
            200, DownloadRequestBuilder::list(choice.fileId, source, MediaDetails::title(result.info), entries).dump()
        };
    ReplyFailure failure = ReplyFailure::parseError();
    if (result.status == ExtractResult::Status::Failed) {
        failure = ReplyFailure::of(result, m_login, source, m_network.proxy().isSet());
        if (failure.http == 429)
            return RequestReply { 429, source };
        // A refused download names who refused it, redirects followed: there the user signs in.
        if (!failure.hasJson())
            return RequestReply { failure.http, failure.redirect };
    } else {
        MediaFormats formats(result.info);
        remember(formats, CookieLines::scoped(cookies, source));
        if (choice.type != 1 && choice.type != 4)
            completeHeights(formats, token);
        if (!choice.subtitleLanguage.empty() && choice.subtitleLanguage != "none")
            addStreamSubtitles(formats, source, cookies, token);
        const nlohmann::json reply = DownloadRequestBuilder::success(formats, choice, source);
        if (!reply.is_null())
            return RequestReply { 200, reply.dump() };
    }
    return RequestReply {
        200, DownloadRequestBuilder::failure(choice.fileId, failure.code, failure.redirect, source).dump()
    };
}

// The heights decide only between videos: one alone is the choice whatever its height, on every road that asks, and
// probing it would fetch what its download fetches again. Its download measures it.
void PageParser::completeHeights(MediaFormats &formats, const CancelToken &token)
{
    if (formats.videos().size() < 2)
        return;
    int probes = 0;
    formats.fillUnknownHeights([&](const MediaFormat &video) {
        if (probes++ >= kProbedStreams || video.ext == "m3u8" || video.ext == "mpd")
            return 0;
        return VideoHeightProbe::height(video.url, m_mediaHeaders.lookup(video.url), m_network.proxy(), token);
    });
}

// yt-dlp leaves the subtitles of a stream embedded in a page out of the page's entry, though it reads the stream's
// formats; the manifest read on its own lists them, as it does when its link is pasted.
void PageParser::addStreamSubtitles(MediaFormats &formats, const std::string &source, const std::string &cookies,
                                    const CancelToken &token)
{
    const std::string manifest = formats.manifestUrl();
    if (manifest.empty() || manifest == source || !MediaDetails::subtitles(formats.entry()).empty())
        return;
    const ExtractResult stream = extract(manifest, cookies, token);
    if (stream.status == ExtractResult::Status::Ok)
        formats.adoptSubtitles(MediaFormats::firstMedia(stream.info));
}

// The cookies stay scoped to their site; yt-dlp's own "Cookie" header is left out, as a plain header would
// reach whatever host the media URL or its redirects lead to.
void PageParser::remember(const MediaFormats &formats, const std::string &scopedCookies)
{
    for (const auto *group : { &formats.videos(), &formats.audios(), &formats.images() }) {
        for (const MediaFormat &format : *group) {
            MediaRequestHeaders headers;
            headers.cookies = scopedCookies;
            for (auto it = format.headers.begin(); format.headers.is_object() && it != format.headers.end(); ++it)
                if (it.value().is_string() && asciiLower(it.key()) != "cookie")
                    headers.headers.push_back(it.key() + ": " + it.value().get<std::string>());
            m_mediaHeaders.remember(format.url, std::move(headers));
        }
    }
}
