#include "parseservice.h"

#include "callbacks.h"
#include "idsource.h"
#include "reporter.h"
#include "requestpool.h"

namespace {

const RequestReply kNotAvailable { 3006, std::string() };
// The answer of a job that ran past the pool's bound: a transport time-out.
const RequestReply kTimedOut { 28, std::string() };

RequestReply notAvailable(const CancelToken &)
{
    return kNotAvailable;
}

} // namespace

ParseService::ParseService(IdSource &ids, Reporter &reporter, RequestPool &requests, NetworkSettings &network,
                           MediaHeaderStore &mediaHeaders)
    : m_ids(ids)
    , m_reporter(reporter)
    , m_requests(requests)
    , m_network(network)
    , m_mediaHeaders(mediaHeaders)
{
}

void ParseService::checkUpdate(const std::string &)
{
    m_reporter.postGlobal([](const Callbacks &callbacks) { callbacks.sitesLoginUrlInfo("[]"); });
}

int ParseService::parseUtubedlUrl(const std::string &, const std::string &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Interactive, notAvailable,
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.parseUtubedlUrl(replyId, reply.http, reply.text);
            },
            kTimedOut);
    return id;
}

int ParseService::requestFromRemote(const std::string &, const std::string &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Batch, notAvailable,
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.requestFromRemote(replyId, reply.http, reply.text);
            },
            kTimedOut);
    return id;
}

int ParseService::search(const std::string &, const std::string &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Interactive, notAvailable,
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.searchResult(replyId, reply.http, reply.text);
            },
            kTimedOut);
    return id;
}

int ParseService::associate(const std::string &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Interactive, [](const CancelToken &) { return RequestReply { 200, "[]" }; },
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.associate(replyId, reply.text);
            },
            RequestReply { 200, "[]" });
    return id;
}

int ParseService::associateHistory()
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Interactive, [](const CancelToken &) { return RequestReply { 200, "[]" }; },
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.associateHistory(replyId, reply.text);
            },
            RequestReply { 200, "[]" });
    return id;
}

void ParseService::saveAssociateHistory(const std::string &)
{
}

void ParseService::eraseAssociateHistory(const std::string &)
{
}

int ParseService::parseUrl(const ParseUrlRequest &)
{
    const int id = m_ids.next();
    if (id > 0)
        m_requests.submit(
            id, RequestPool::Lane::Interactive, notAvailable,
            [](const Callbacks &callbacks, int replyId, const RequestReply &reply) {
                callbacks.requestFromRemote(replyId, reply.http, reply.text);
            },
            kTimedOut);
    return id;
}

bool ParseService::isSearchlistUrl(const std::string &) const
{
    return false;
}

bool ParseService::isSearchMixedUrl(const std::string &) const
{
    return false;
}

bool ParseService::isUrlInSupportedSites(const std::string &) const
{
    return false;
}

bool ParseService::isLoginCookiesTagMatched(const std::string &, const std::string &) const
{
    return false;
}

void ParseService::clearBatchParse()
{
    m_requests.cancelLane(RequestPool::Lane::Batch);
}
