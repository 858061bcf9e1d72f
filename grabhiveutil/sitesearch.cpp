/*
 * Answers a search link from start to end: search() splits the link into a Query, gets a plan for
 * it and hands both to yt-dlp or to a public search API. What yt-dlp finds is cached under the
 * cleaned link and cut into pages by servePage, while an API is asked for one page at a time and
 * its answer is not cached. Refusals and unreadable answers go through failed(), which turns them
 * into a status or a JSON failure. The mutex guards the Jamendo client id alone, and
 * setSettingsFile must have supplied that id before a Jamendo search can run.
 */
#include "sitesearch.h"

#include "archiveitem.h"
#include "httpfetcher.h"
#include "linkreader.h"
#include "networksettings.h"
#include "replyfailure.h"
#include "searchreplybuilder.h"
#include "textfile.h"
#include "urlrules.h"
#include "ytdlpclient.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <vector>

namespace {

constexpr int kPageSize = SearchReplyBuilder::kPageSize;
constexpr std::chrono::seconds kApiBound(30);
// The first field of a reply holds an HTTP status or a curl code, as fromApi shows. A cancelled
// search gives this same reply on both paths.
const RequestReply kCancelled { 28, std::string() };

// Gives an array in every case, empty when "entries" is absent or no array. Entries that are not
// objects are dropped, so callers can read fields from each one.
nlohmann::json entriesOf(const nlohmann::json &info)
{
    const auto entries = info.find("entries");
    nlohmann::json list = nlohmann::json::array();
    if (entries != info.end() && entries->is_array())
        for (const nlohmann::json &entry : *entries)
            if (entry.is_object())
                list.push_back(entry);
    return list;
}

// Each sound item of an archive result page learns how many tracks it holds from its metadata, all items at
// once, so the list can say which items are albums rather than single recordings. Only a mark on the rows: a slow
// metadata service may hold the page back a few seconds at most, after which the rows go without it.
constexpr std::chrono::seconds kTrackCountBound { 4 };

void countArchiveTracks(nlohmann::json &items, const ProxySetting &proxy)
{
    // One token for all reads, so the bound runs once for the page and not once per item. Each
    // task holds a share of it.
    const std::shared_ptr<CancelToken> bounded = CancelToken::create(kTrackCountBound);
    // The pointers lead into `items`, which must not grow or shrink until the last result is
    // written.
    std::vector<std::pair<nlohmann::json *, std::future<ExtractResult>>> reads;
    for (nlohmann::json &item : items)
        if (item.value("bit", 0) == 1)
            reads.emplace_back(&item,
                               std::async(std::launch::async, [&proxy, bounded, url = item.value("url", std::string())] {
                                   return ArchiveItem::read(url, proxy, *bounded);
                               }));
    // Collecting starts once every read is under way, so the wait is that of the slowest read and
    // not the sum. The rows are written on this thread alone; the tasks work on their own copy of
    // the link.
    for (auto &read : reads) {
        const ExtractResult result = read.second.get();
        const size_t tracks = result.status == ExtractResult::Status::Ok ? entriesOf(result.info).size() : 0;
        // A failed read counts as 0 and a single recording as 1; both leave the row without a
        // mark.
        if (tracks > 1)
            (*read.first)["trackCount"] = tracks;
    }
}

} // namespace

// The three objects are held by reference and must outlive this one.
SiteSearch::SiteSearch(YtDlpClient &ytdlp, const LoginRules &login, NetworkSettings &network)
    : m_ytdlp(ytdlp)
    , m_login(login)
    , m_network(network)
{
}

void SiteSearch::setSettingsFile(const std::string &path)
{
    std::string text;
    // The parse is told not to throw: a missing or malformed file yields no object, and the id set
    // earlier stays. The file is read before the lock is taken, so searches do not wait on the
    // disk.
    const nlohmann::json settings
        = TextFile::read(path, &text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (settings.is_object())
        m_jamendoClientId = settings.value("jamendo_client_id", std::string());
}

std::string SiteSearch::apiBase()
{
    const char *base = std::getenv("GRABHIVE_TEST_API_BASE");
    // The null test has to come first, as the host is read from the variable's text. An empty
    // result tells the URL builders to use the APIs' own hosts.
    if (!base || !UrlRules::loopbackAdmitted() || !UrlRules::isLoopbackHost(UrlRules::host(base)))
        return std::string();
    return base;
}

RequestReply SiteSearch::search(const std::string &url, const std::string &cookies, const CancelToken &token)
{
    Query query;
    // The link is kept with its markers too, because fromYtDlp looks there for the list marker
    // that `clean` has lost.
    query.url = url;
    query.clean = UrlRules::encodeBlanks(UrlRules::stripMarkers(url));
    query.page = UrlRules::pageNumber(url);
    query.parsed = UrlRules::hasSearchMarker(url);
    // Built for every page, the last included; whether there is a next page is passed on
    // separately as `hasNext`.
    query.next = UrlRules::pagingBase(url) + "&PellmarkPage=" + std::to_string(query.page + 1);
    query.cookies = cookies;
    // Checked after the query is filled, since failed() reports the cleaned link.
    if (!UrlRules::isHttpUrl(query.clean))
        return failed(query, 0, "not an http(s) link");
    const SearchPlan plan = SearchSources::plan(query.clean);
    switch (plan.kind) {
    case SearchPlan::Kind::Unsupported:
        return failed(query, 0, "no search for this site");
    case SearchPlan::Kind::ArchiveApi:
    case SearchPlan::Kind::JamendoApi:
        return fromApi(query, plan, token);
    case SearchPlan::Kind::Link:
    case SearchPlan::Kind::YtDlpSearch:
        break;
    }
    return fromYtDlp(query, plan, token);
}

RequestReply SiteSearch::fromYtDlp(const Query &query, const SearchPlan &plan, const CancelToken &token)
{
    // Parsed results carry download info that flat ones lack, so the two are cached apart.
    const std::string key = query.clean + (query.parsed ? "\n+parsed" : "");
    // One more than the page needs, to learn whether another follows: page 2 wants 41.
    const size_t wanted = static_cast<size_t>(query.page) * kPageSize + 1;
    const ListPageCache::EntryPtr cached = m_cache.find(key);
    // A complete entry serves any page, even one past its end. An entry of 21 results from page 1
    // falls short of the 41 for page 2, so the results are read again from the first one on.
    if (cached && (cached->complete || cached->items.size() >= wanted))
        return servePage(query, *cached);
    // A link that is no keyword search counts as a list until the answer shows otherwise.
    const bool list = !plan.keyword;
    ExtractRequest request;
    request.url = plan.kind == SearchPlan::Kind::YtDlpSearch ? SearchSources::ytDlpQuery(plan, static_cast<int>(wanted))
                                                             : query.clean;
    request.cookies = query.cookies;
    request.proxy = m_network.proxy();
    request.flat = !query.parsed;
    // An item inside a list stays one item unless the program marked the link as the whole list.
    request.yesPlaylist = list && (UrlRules::hasListMarker(query.url) || !UrlRules::isSearchMixedUrl(query.clean));
    // Keyword results grow page by page; a list is read whole once and then paged from the cache.
    request.playlistEnd = plan.keyword && plan.kind == SearchPlan::Kind::Link ? static_cast<int>(wanted) : 0;
    const ExtractResult result = LinkReader::read(m_ytdlp, request, token);
    // Tested before anything is stored, so a cancelled read leaves nothing in the cache.
    if (result.status == ExtractResult::Status::Cancelled)
        return kCancelled;
    if (result.status == ExtractResult::Status::Failed)
        return failed(query, result.http, result.error, result.transport);
    const nlohmann::json entries = entriesOf(result.info);
    // Looks at the raw answer and not at the filtered array: an empty playlist still has "entries"
    // and gets a list page, a lone video has none.
    if (list && !result.info.contains("entries"))
        return RequestReply { 200, SearchReplyBuilder::singleLink(result.info, query.clean).dump() };
    auto entry = std::make_shared<ListPageCache::Entry>();
    for (const nlohmann::json &each : entries)
        entry->items.push_back(SearchReplyBuilder::item(each, plan.bit, query.parsed, query.clean));
    // A keyword search that brings fewer than asked has run dry: with 33 results for the 41
    // wanted, page 3 is answered from the cache without another read.
    entry->complete = !plan.keyword || entries.size() < wanted;
    // For keyword results `list` is left unset, and the page then carries no header.
    if (list) {
        const std::string kind = UrlRules::listKind(query.clean);
        entry->list
            = { { "type", kind }, { "header", SearchReplyBuilder::listHeader(result.info, kind, entries.size()) } };
    }
    // Stored once it is filled; from here on the entry is shared with the cache and is only read.
    m_cache.store(key, entry);
    return servePage(query, *entry);
}

RequestReply SiteSearch::fromApi(const Query &query, const SearchPlan &plan, const CancelToken &token)
{
    std::string clientId;
    {
        // The id is copied out so that the lock is not held during the network call.
        std::lock_guard<std::mutex> lock(m_mutex);
        clientId = m_jamendoClientId;
    }
    const bool archive = plan.kind == SearchPlan::Kind::ArchiveApi;
    if (!archive && clientId.empty())
        return failed(query, 0, "no Jamendo client id in the engine settings");
    const std::string api = archive
        ? SearchSources::archiveApiUrl(plan.query, query.page, kPageSize, apiBase())
        : SearchSources::jamendoApiUrl(plan.query, clientId, query.page, kPageSize, apiBase());
    const HttpFetcher::Result fetched = HttpFetcher::get(api, m_network.proxy(), token, kApiBound);
    // Comes before the curl code, so that a cancelled transfer is not reported as a network error.
    if (token.isCancelled())
        return kCancelled;
    // A transfer error keeps its own code and does not pass through failed().
    if (fetched.curlCode != 0)
        return RequestReply { fetched.curlCode, std::string() };
    if (fetched.status != 200)
        return failed(query, fetched.status, std::string());
    const nlohmann::json body = nlohmann::json::parse(fetched.body, nullptr, false);
    const nlohmann::json rows = archive
        ? body.value("response", nlohmann::json::object()).value("docs", nlohmann::json::array())
        : body.value("results", nlohmann::json::array());
    const long long found = archive ? body.value("response", nlohmann::json::object()).value("numFound", 0LL)
                                    : body.value("headers", nlohmann::json::object()).value("results_fullcount", 0LL);
    if (!rows.is_array())
        return failed(query, 0, "unreadable search answer");
    nlohmann::json items = nlohmann::json::array();
    for (const nlohmann::json &row : rows)
        if (row.is_object())
            items.push_back(archive ? SearchReplyBuilder::archiveItem(row, apiBase()) : SearchReplyBuilder::jamendoItem(row));
    // Jamendo is searched by track, so only archive rows can turn out to be albums.
    if (archive)
        countArchiveTracks(items, m_network.proxy());
    // The track counts run under their own time limit and not under this token, so a cancel during
    // them is noticed here.
    if (token.isCancelled())
        return kCancelled;
    // Compares with the total over all pages: page 2 ends at 40, so 41 found means a next page and
    // 40 means none. The product is made in long long to keep a high page number from overflowing.
    const bool hasNext = static_cast<long long>(query.page) * kPageSize < found;
    return RequestReply { 200,
                          SearchReplyBuilder::page(items, hasNext, query.next, query.clean, nlohmann::json()).dump() };
}

RequestReply SiteSearch::servePage(const Query &query, const ListPageCache::Entry &entry) const
{
    // Pages count from 1, and a lower number would wrap in the unsigned type. Page 3 takes items
    // 40 to 59; a page past the end comes out empty.
    const size_t from = static_cast<size_t>(query.page - 1) * kPageSize;
    nlohmann::json items = nlohmann::json::array();
    for (size_t i = from; i < entry.items.size() && i < from + kPageSize; ++i)
        items.push_back(entry.items[i]);
    // This is where the one extra result counts: 41 items leave one behind page 2.
    const bool hasNext = entry.items.size() > from + kPageSize;
    return RequestReply { 200, SearchReplyBuilder::page(items, hasNext, query.next, query.clean, entry.list).dump() };
}

RequestReply SiteSearch::failed(const Query &query, int http, const std::string &error, int transport) const
{
    // The engine's own errors are put into the form of a failed extraction, so that they and
    // yt-dlp's are sorted by the same rules.
    ExtractResult result;
    result.http = http;
    result.error = error;
    result.transport = transport;
    const ReplyFailure failure = ReplyFailure::of(result, m_login, query.clean, m_network.proxy().isSet());
    // This status goes out as it is, with the link as its body, before the JSON test can decide
    // otherwise.
    if (failure.http == 429)
        return RequestReply { 429, query.clean };
    if (!failure.hasJson())
        return RequestReply { failure.http, std::string() };
    // The reply itself is a 200, as the failure is told inside the JSON.
    return RequestReply { 200, SearchReplyBuilder::failure(failure.code, query.clean, failure.redirect).dump() };
}
