#include "transfertask.h"

#include "canceltoken.h"
#include "diskfull.h"
#include "mediaconverter.h"
#include "mediaheaderstore.h"
#include "networksettings.h"
#include "pathutil.h"
#include "postprocessor.h"
#include "resumerecord.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "transferloop.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kMaxConnections = 8; // the program's thread bits hold eight connections
constexpr int64_t kMinSplit = 256 * 1024;
// A request asks for at most this much while its range may still be split (and on a file's first request, before
// its size is known): a split cuts a running request short, and whatever the server had sent past the cut was
// fetched for nothing.
constexpr int64_t kPiece = 1024 * 1024;
constexpr int kMaxResets = 3;
constexpr std::chrono::milliseconds kReportInterval(500);
constexpr std::chrono::seconds kSaveInterval(2);
// Received data is written in chunks ending on multiples of this size: the page cache takes 64 KiB writes at
// far less cost per byte than the 16 KiB pieces libcurl hands over, and than larger ones.
constexpr int64_t kWriteChunk = 64 * 1024;
// A killed program fetches again at most this much per connection: the record follows the written data this
// closely (a multiple of the chunk, so a chunk ends on each step).
constexpr int64_t kRecordStep = 1024 * 1024;

// A transfer that receives nothing for this long, without a failure yet, is told as waiting for the network.
constexpr std::chrono::seconds kStallNotice(8);

// A transfer that moves less than this over a whole turn, while rows wait for its slot, crawls far below any useful
// rate: it gives them the slot, keeping its bytes, and comes back at the end of the line.
constexpr int64_t kUsefulRate = 4 * 1024; // bytes a second
constexpr std::chrono::seconds kTurn(60);

// GRABHIVE_TEST_TURN_SECONDS shortens the turn for tests.
std::chrono::seconds turnLength()
{
    const char *value = std::getenv("GRABHIVE_TEST_TURN_SECONDS");
    const long seconds = value ? std::strtol(value, nullptr, 10) : 0;
    return seconds > 0 ? std::chrono::seconds(seconds) : kTurn;
}

constexpr int kFileError = 98;
constexpr int kDownloadError = 3007;

// Answers a server gives when it will not serve one more connection for the same file.
bool refusesExtraConnection(long status)
{
    return status == 403 || status == 416 || status == 429 || status == 503;
}

// A strong ETag identifies the exact bytes; otherwise the modification date is the best we have.
std::string ifRangeValidator(const std::string &etag, const std::string &lastModified)
{
    if (!etag.empty() && etag.compare(0, 2, "W/") != 0)
        return etag;
    return lastModified;
}

bool differs(const std::string &known, const std::string &received)
{
    return !known.empty() && !received.empty() && known != received;
}

// Progress never passes its total (-1: unknown).
int64_t notPast(int64_t bytes, int64_t total)
{
    return total >= 0 ? std::min(bytes, total) : bytes;
}

} // namespace

TransferTask::TransferTask(TaskPlan plan, TaskEnvironment &environment)
    : Task(std::move(plan), environment)
    , m_record(m_plan.recordPath())
    , m_highSpeed(m_plan.highSpeed)
    , m_causeTeller(environment.loop)
{
}

TransferTask::~TransferTask()
{
    abortConnections();
    closeFiles();
}

void TransferTask::start()
{
    run(false);
}

void TransferTask::look()
{
    run(true);
}

void TransferTask::run(bool look)
{
    const auto now = Clock::now();
    m_firstTry = !m_prepared;
    m_looking = look && m_firstTry;
    m_yielded = m_looking; // a look holds no slot from its first moment
    m_triedSince = now;
    setState(State::Active);
    m_beginSent = false;
    if (!m_prepared && !prepareParts())
        return fail(kFileError);
    m_prepared = true;
    if (!openFiles())
        return fail(kFileError);
    for (Part &part : m_parts) {
        part.headersSeen = std::all_of(part.segments.begin(), part.segments.end(),
                                       [](const auto &segment) { return segment->isComplete(); });
        for (auto &segment : part.segments) {
            segment->retries = 0;
            segment->refusal = 0;
        }
    }
    m_resets = 0;
    m_movedSinceFailure = 0;
    m_bytesTold = -1;
    m_slowTold = false;
    m_networkWait.end();
    m_splitBlocked = false;
    m_connectionCap = 0;
    m_holdRound = 0;
    m_fileError = false;
    m_stallTold = false;
    m_causeTeller.reset();
    m_stallBound.restart();
    m_lastByteAt = now;
    m_onTrial = false;
    beginTurn(now);
    m_speed.reset(downloaded(), now);
    m_nextReport = now + kReportInterval;
    m_nextSave = now + kSaveInterval;
    sendBeginWhenReady(); // at once when everything is on disk already
    launchConnections(now);
}

bool TransferTask::prepareParts()
{
    // Without a target the temporary files would land in whatever folder the program runs in.
    if (m_plan.target.empty() || !PathUtil::makeParentDirs(m_plan.target))
        return false;
    std::vector<ResumePart> saved;
    const bool usable = ResumeRecord::load(m_plan.recordPath(), &saved) && saved.size() == m_plan.parts.size();
    m_parts.clear();
    m_parts.resize(m_plan.parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i].plan = m_plan.parts[i];
        // Bytes of another link are not this file's, whatever the server says of its size.
        const bool sameLink = usable && (saved[i].url.empty() || saved[i].url == m_parts[i].plan.url);
        loadPart(m_parts[i], sameLink ? &saved[i] : nullptr);
    }
    return true;
}

// Takes the saved state when the partial file is still there; the on-disk size caps every saved position.
void TransferTask::loadPart(Part &part, const ResumePart *saved)
{
    const int64_t size = PathUtil::fileSize(part.plan.tempPath());
    if (saved && size >= 0 && !saved->segments.empty()) {
        part.total = saved->total;
        part.rangesOk = saved->rangesOk;
        part.etag = saved->etag;
        part.lastModified = saved->lastModified;
        for (const ResumeSegment &range : saved->segments) {
            auto segment = std::make_unique<Segment>();
            segment->start = range.start;
            segment->pos = std::max(range.start, std::min(range.pos, size));
            segment->end = range.end;
            part.segments.push_back(std::move(segment));
        }
        return;
    }
    part.segments.push_back(std::make_unique<Segment>());
    PathUtil::remove(part.plan.tempPath());
}

bool TransferTask::openFiles()
{
    for (Part &part : m_parts) {
        if (part.fd >= 0)
            continue;
        part.fd = ::open(part.plan.tempPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (part.fd < 0)
            return false;
        int64_t reached = 0;
        for (const auto &segment : part.segments)
            reached = std::max(reached, segment->pos);
        // The partial file lost data since it was recorded: it cannot be trusted.
        if (PathUtil::fileSize(part.plan.tempPath()) < reached)
            resetPart(part);
    }
    return true;
}

void TransferTask::closeFiles()
{
    for (Part &part : m_parts) {
        if (part.fd >= 0)
            ::close(part.fd);
        part.fd = -1;
    }
    m_record.close();
}

void TransferTask::resetPart(Part &part)
{
    for (auto &segment : part.segments) {
        if (segment->connection)
            m_environment.loop.removeHandle(segment->connection->handle());
        releaseSlot(*segment);
    }
    part.segments.clear();
    part.segments.push_back(std::make_unique<Segment>());
    part.total = -1;
    part.etag.clear();
    part.lastModified.clear();
    part.headersSeen = false;
    part.needsReset = false;
    truncate(part);
    m_recordDirty = true;
}

void TransferTask::truncate(Part &part)
{
    if (part.fd >= 0 && ::ftruncate(part.fd, 0) != 0)
        m_fileError = true;
    part.spaceReserved = false;
}

// Claims the whole file's blocks at once, past its length so that the length still tells how far data reaches:
// writes into claimed blocks skip much of the file system's per-block bookkeeping. Where it cannot (a full disk,
// a file system without it), writing goes on as before.
void TransferTask::reserveSpace(Part &part)
{
    if (part.spaceReserved || part.fd < 0 || part.total <= 0)
        return;
    part.spaceReserved = true;
    ::fallocate(part.fd, FALLOC_FL_KEEP_SIZE, 0, part.total);
}

void TransferTask::saveRecord()
{
    std::vector<ResumePart> parts;
    for (const Part &part : m_parts) {
        ResumePart saved;
        saved.url = part.plan.url;
        saved.total = part.total;
        saved.rangesOk = part.rangesOk;
        saved.etag = part.etag;
        saved.lastModified = part.lastModified;
        for (const auto &segment : part.segments) {
            segment->recordedPos = segment->written();
            saved.segments.push_back({ segment->start, segment->recordedPos, segment->end });
        }
        parts.push_back(std::move(saved));
    }
    m_record.save(parts);
    m_recordDirty = false;
}

// Gathers a connection's data into writes that end on chunk boundaries of the file, and records each further
// step; the first bytes of a range are written and recorded at once, so the record is there from the start.
bool TransferTask::store(Part &part, Segment &segment, const char *data, int64_t size)
{
    while (size > 0) {
        const int64_t boundary = (segment.written() / kWriteChunk + 1) * kWriteChunk;
        const int64_t piece = std::min(size, boundary - segment.pos);
        if (segment.pending.capacity() == 0)
            segment.pending.reserve(static_cast<size_t>(kWriteChunk));
        segment.pending.insert(segment.pending.end(), data, data + piece);
        segment.pos += piece;
        data += piece;
        size -= piece;
        const bool first = segment.recordedPos < 0;
        if (segment.pos < boundary && !first)
            continue;
        if (!flush(part, segment))
            return false;
        if (first || segment.written() / kRecordStep > segment.recordedPos / kRecordStep)
            saveRecord();
    }
    return true;
}

// What does not reach the file is dropped: the range goes on from where the file ends, and the connection that
// brought it stops.
bool TransferTask::flush(Part &part, Segment &segment)
{
    if (segment.pending.empty())
        return true;
    const int64_t at = segment.written();
    const size_t size = segment.pending.size();
    errno = 0;
    const size_t done = part.fd >= 0 ? PathUtil::writeAt(part.fd, segment.pending.data(), size, at) : 0;
    segment.pending.clear();
    if (done == size)
        return true;
    segment.pos = at + static_cast<int64_t>(done);
    segment.writeError = errno != 0 ? errno : EIO;
    return false;
}

void TransferTask::flushAll()
{
    for (Part &part : m_parts) {
        for (auto &segment : part.segments)
            flush(part, *segment);
    }
}

void TransferTask::pause()
{
    if (state() == State::Active) {
        cutKnocks(runningConnections(), Clock::now());
        abortConnections();
        flushAll();
        saveRecord();
        closeFiles();
    }
    if (m_conversion) {
        m_conversion->token->cancel();
        m_conversion.reset();
    }
    if (!isGone())
        setState(State::Paused);
}

void TransferTask::cancel()
{
    cutKnocks(runningConnections(), Clock::now());
    abortConnections();
    closeFiles();
    if (m_conversion) {
        m_conversion->token->cancel();
        m_conversion.reset();
    }
    removeTemporaries();
    setState(State::Cancelled);
}

void TransferTask::removeTemporaries()
{
    m_record.close();
    for (const PartPlan &part : m_plan.parts)
        PathUtil::remove(part.tempPath());
    ResumeRecord::remove(m_plan.recordPath());
}

// Ending a plain transfer early would leave a truncated file in the library; it keeps its data like a pause.
int TransferTask::stop()
{
    pause();
    return 0;
}

void TransferTask::setHighSpeed(bool on)
{
    m_highSpeed = on;
}

void TransferTask::shutdown()
{
    if (state() == State::Active) {
        abortConnections();
        flushAll();
        saveRecord();
        closeFiles();
    }
    if (m_conversion)
        m_conversion->token->cancel();
}

void TransferTask::service(Clock::time_point now)
{
    if (state() == State::Converting)
        return checkConversion();
    if (state() != State::Active)
        return;
    reapGraveyard();
    if (m_fileError)
        return fail(kFileError);
    settleProxyCheck(now);
    if (state() != State::Active)
        return;
    for (Part &part : m_parts) {
        if (part.needsReset) {
            if (++m_resets > kMaxResets)
                return fail(kDownloadError);
            resetPart(part);
        }
    }
    if (allComplete())
        return finishTransfers(now);
    launchConnections(now);
    if (state() != State::Active)
        return;
    // A wait whose window is over ends on time, whether or not its next try could go out.
    Clock::time_point next {};
    if (m_networkWait.isWaiting() && !hasAnyConnection() && !m_networkWait.nextTry(now, 1, &next))
        return fail(m_waitCode);
    if (m_stallBound.isStalled(now, std::any_of(m_parts.begin(), m_parts.end(), hasConnection)))
        return timeOutStalled(runningConnections(), m_networkWait, m_stallBound.stalledSince());
    settleTrial(now);
    judgeFirstTry(now);
    stepAsideWhenInDoubt(now);
    comeBackFromBeside(now);
    takeTurns(now);
    noticeStall(now);
    noticeSlowness(now);
    m_causeTeller.settle(m_events);
    if (now >= m_nextReport) {
        report(now);
        m_nextReport = now + kReportInterval;
    }
    if (m_recordDirty && now >= m_nextSave) {
        flushAll(); // a slow connection's data reaches the file within the same beat
        saveRecord();
        m_nextSave = now + kSaveInterval;
    }
}

int TransferTask::connectionLimit(Clock::time_point now)
{
    if (m_connectionCap > 0 && now >= m_holdUntil)
        m_connectionCap = 0; // the held ranges try again; a refusal holds them back anew
    const int perPart = static_cast<int>(m_parts.size());
    if (!m_highSpeed || m_splitBlocked || m_onTrial || !servesInEarnest())
        return perPart;
    return std::max(m_connectionCap > 0 ? m_connectionCap : kMaxConnections, perPart);
}

// Until its server has sent real data in this run, and while its site is in trouble, a transfer is not split: a drip
// or a silence over eight ranges is eight requests held to a site that does not serve.
bool TransferTask::servesInEarnest() const
{
    return m_movedSinceFailure >= kWriteChunk && std::none_of(m_parts.begin(), m_parts.end(), [this](const Part &part) {
               return m_environment.sites.isTroubled(part.plan.url);
           });
}

// Segments that hold a connection, go on with their next piece, or wait for a retry of one.
int TransferTask::busySegments() const
{
    int busy = 0;
    for (const Part &part : m_parts)
        busy += static_cast<int>(std::count_if(part.segments.begin(), part.segments.end(),
                                               [](const auto &segment) { return isInUse(*segment); }));
    return busy;
}

bool TransferTask::isInUse(const Segment &segment)
{
    return segment.connection || segment.goesOn || (!segment.isComplete() && segment.retries > 0);
}

bool TransferTask::hasAnyConnection() const
{
    return m_proxyCheck || std::any_of(m_parts.begin(), m_parts.end(), [](const Part &part) {
               return hasConnection(part)
                   || std::any_of(part.segments.begin(), part.segments.end(),
                                  [](const auto &segment) { return segment->goesOn; });
           });
}

bool TransferTask::isDue(Clock::time_point now) const
{
    return std::any_of(m_parts.begin(), m_parts.end(), [now](const Part &part) {
        return std::any_of(part.segments.begin(), part.segments.end(), [now](const auto &segment) {
            return !segment->connection && !segment->isComplete() && segment->retryAt <= now && segment->refusal == 0;
        });
    });
}

bool TransferTask::holdsSlot() const
{
    if (state() != State::Active || m_yielded)
        return false;
    return !m_networkWait.isWaitingForServer() || hasAnyConnection();
}

bool TransferTask::knocksBeside() const
{
    return state() == State::Active && m_yielded && !m_looking && hasAnyConnection();
}

void TransferTask::launchConnections(Clock::time_point now)
{
    // With nothing under way a task asks for its turn: its site's, when the site is in trouble, and a slot's, when it
    // gave its own up.
    if (!hasAnyConnection() && isDue(now)) {
        int siteCode = 0;
        switch (m_environment.turn(*this, now, &siteCode)) {
        case TaskTurn::Go:
            if (!m_looking && std::exchange(m_yielded, false))
                beginTurn(now);
            break;
        case TaskTurn::Slot:
            return;
        case TaskTurn::Site:
            endFirstTry();
            return awaitSite(siteCode, now);
        case TaskTurn::Knock:
            endFirstTry();
            if (!std::exchange(m_yielded, true))
                slotChanged();
            break;
        }
    }
    // A knock beside the slots is one request, and so is a transfer on trial.
    const bool single = m_yielded || m_onTrial;
    const int limit = single ? 1 : connectionLimit(now);
    int busy = busySegments();
    for (Part &part : m_parts) {
        for (auto &segment : part.segments) {
            if (segment->connection || segment->isComplete() || segment->retryAt > now || segment->refusal != 0)
                continue;
            if (single && std::any_of(m_parts.begin(), m_parts.end(), hasConnection))
                return;
            const bool counted = isInUse(*segment);
            if (!counted && busy >= limit)
                continue;
            // Until a part's first response has given its size and range support, it gets one connection.
            if (!part.headersSeen && hasConnection(part))
                continue;
            connect(part, *segment, now);
            if (!counted)
                ++busy;
        }
    }
    if (!m_highSpeed || m_splitBlocked)
        return;
    while (busy < limit && splitLargest(now))
        ++busy;
}

void TransferTask::connect(Part &part, Segment &segment, Clock::time_point now)
{
    ConnectionRequest request;
    request.url = part.plan.url;
    const bool firstRequest = !part.headersSeen && segment.pos == 0 && segment.end < 0;
    const bool splittable = m_highSpeed && !m_splitBlocked && part.rangesOk;
    segment.requestEnd = -1;
    if (firstRequest || splittable)
        segment.requestEnd = segment.end >= 0 ? std::min(segment.pos + kPiece, segment.end) : segment.pos + kPiece;
    const int64_t end = segment.requestEnd >= 0 ? segment.requestEnd : segment.end;
    const bool bounded = end >= 0 && (part.total < 0 || end < part.total);
    if (part.plainOnly)
        segment.requestEnd = -1; // the whole file in one request; its answer starts the part over
    else if (segment.pos > 0 || bounded) {
        request.rangeFrom = segment.pos;
        request.rangeTo = end >= 0 ? end - 1 : -1;
    }
    if (segment.pos > 0 && !part.plainOnly)
        request.ifRange = ifRangeValidator(part.etag, part.lastModified);
    request.extra = m_environment.mediaHeaders.lookup(part.plan.url);
    request.proxy = m_environment.network.proxy();
    request.stallBound = false;
    segment.connection = std::make_unique<Connection>(static_cast<Connection::Owner &>(*this), request);
    segment.posAtConnect = segment.pos;
    segment.goesOn = false;
    segment.reachedEnd = false;
    segment.writeError = 0;
    segment.httpStatus = 0;
    segment.requestSent = false;
    segment.serverDelay = std::chrono::seconds(-1);
    if (m_multi && segment.slot < 0) {
        segment.slot = takeSlot();
        segment.speed.reset(segment.pos, now);
    }
    m_environment.loop.addHandle(segment.connection->handle());
    if (!m_multi && busySegments() > 1)
        enterMultiMode();
}

// Halves the range with the most left to fetch and gives the upper half a connection of its own. The cut comes
// no earlier than where the running request ends, so no byte already on its way is fetched twice.
bool TransferTask::splitLargest(Clock::time_point now)
{
    Part *bestPart = nullptr;
    size_t bestIndex = 0;
    int64_t bestCut = 0;
    int64_t bestUpper = kMinSplit - 1;
    for (Part &part : m_parts) {
        if (!part.rangesOk || part.total < 0 || !part.headersSeen)
            continue;
        for (size_t i = 0; i < part.segments.size(); ++i) {
            const Segment &segment = *part.segments[i];
            if (!segment.connection || segment.end < 0)
                continue;
            const int64_t remaining = segment.end - segment.pos;
            const int64_t cut = std::max(segment.pos + remaining / 2, segment.requestEnd);
            if (remaining >= 2 * kMinSplit && segment.end - cut > bestUpper) {
                bestUpper = segment.end - cut;
                bestCut = cut;
                bestPart = &part;
                bestIndex = i;
            }
        }
    }
    if (!bestPart)
        return false;
    Segment &source = *bestPart->segments[bestIndex];
    auto upper = std::make_unique<Segment>();
    upper->start = bestCut;
    upper->pos = upper->start;
    upper->end = source.end;
    source.end = upper->start;
    Segment &added = *upper;
    bestPart->segments.insert(bestPart->segments.begin() + static_cast<long>(bestIndex) + 1, std::move(upper));
    enterMultiMode();
    connect(*bestPart, added, now);
    m_recordDirty = true;
    return true;
}

void TransferTask::enterMultiMode()
{
    if (m_multi)
        return;
    m_multi = true;
    const auto now = Clock::now();
    for (Part &part : m_parts) {
        for (auto &segment : part.segments) {
            if (segment->connection && segment->slot < 0) {
                segment->slot = takeSlot();
                segment->speed.reset(segment->pos, now);
            }
        }
    }
}

int TransferTask::takeSlot()
{
    for (int slot = 0; slot < kMaxConnections; ++slot) {
        if (!(m_slotsUsed & (1u << slot))) {
            m_slotsUsed |= 1u << slot;
            return slot;
        }
    }
    return -1;
}

void TransferTask::releaseSlot(Segment &segment)
{
    if (segment.slot >= 0)
        m_slotsUsed &= ~(1u << segment.slot);
    segment.slot = -1;
}

bool TransferTask::hasConnection(const Part &part)
{
    return std::any_of(part.segments.begin(), part.segments.end(),
                       [](const auto &segment) { return segment->connection != nullptr; });
}

bool TransferTask::locate(const Connection &connection, Part **part, Segment **segment)
{
    for (Part &candidate : m_parts) {
        for (auto &each : candidate.segments) {
            if (each->connection.get() == &connection) {
                *part = &candidate;
                *segment = each.get();
                return true;
            }
        }
    }
    return false;
}

bool TransferTask::onHeaders(Connection &connection)
{
    Part *part = nullptr;
    Segment *segment = nullptr;
    if (!locate(connection, &part, &segment) || part->needsReset)
        return false;
    const ResponseInfo &response = connection.response();
    if (response.status == 200 || response.status == 206)
        m_lastByteAt = Clock::now(); // a stall counts from here
    if (response.status == 200)
        return acceptFullBody(*part, *segment, connection);
    if (response.status == 206)
        return acceptRange(*part, *segment, response);
    // An empty file refuses the first request's range.
    if (response.status == 416 && part->total < 0 && segment->pos == 0 && response.rangeTotal == 0) {
        part->total = 0;
        markHeadersSeen(*part);
    }
    if (response.status == 416 && part->total >= 0 && segment->pos >= part->total) {
        segment->end = segment->pos; // everything was there already
        return false;
    }
    segment->httpStatus = response.status;
    segment->serverDelay = RetryPolicy::serverDelay(response.retryAfter, static_cast<long long>(std::time(nullptr)));
    return false;
}

// A 200 carries the file from its first byte: fine for a fresh start, but after a Range request it means the
// server ignores ranges or the file changed, so the part starts over with this very response. Only a change counts
// against the resets: a server that ignores ranges sends the same file at every try, and its tries are bounded by
// the retries and the wait like any other's.
bool TransferTask::acceptFullBody(Part &part, Segment &segment, Connection &connection)
{
    const ResponseInfo &response = connection.response();
    Segment *current = &segment;
    const bool changed = part.total >= 0 && response.contentLength != part.total;
    if (segment.start > 0 || segment.pos > 0 || (part.segments.size() > 1 && changed)) {
        const bool ignoresRanges = !changed && part.segments.size() == 1;
        if (!ignoresRanges && ++m_resets > kMaxResets) {
            segment.httpStatus = kDownloadError;
            return false;
        }
        current = &adoptAsWholeFile(part, segment);
    }
    current->requestEnd = -1; // the server sends all of it, whatever was asked
    if (part.segments.size() == 1) {
        part.total = response.contentLength;
        part.rangesOk = response.acceptRanges && !part.plainOnly;
        part.etag = response.etag;
        part.lastModified = response.lastModified;
        current->end = part.total;
    }
    markHeadersSeen(part);
    return true;
}

TransferTask::Segment &TransferTask::adoptAsWholeFile(Part &part, Segment &segment)
{
    auto whole = std::make_unique<Segment>();
    whole->connection = std::move(segment.connection);
    whole->slot = segment.slot;
    // Starting over is no progress: only bytes beyond where this range had got to reset its retries.
    whole->posAtConnect = segment.pos;
    whole->retries = segment.retries;
    segment.slot = -1;
    for (auto &other : part.segments) {
        if (other->connection) {
            other->connection->abandon();
            m_graveyard.push_back(std::move(other->connection));
        }
        releaseSlot(*other);
    }
    if (whole->slot >= 0)
        m_slotsUsed |= 1u << whole->slot;
    part.segments.clear();
    part.segments.push_back(std::move(whole));
    part.total = -1;
    truncate(part);
    m_splitBlocked = true;
    m_recordDirty = true;
    return *part.segments.back();
}

bool TransferTask::acceptRange(Part &part, Segment &segment, const ResponseInfo &response)
{
    const bool misplaced = response.rangeStart != segment.pos;
    const bool changed = (part.total >= 0 && response.rangeTotal >= 0 && response.rangeTotal != part.total)
        || differs(part.etag, response.etag) || differs(part.lastModified, response.lastModified);
    if (misplaced || changed) {
        // Bytes from elsewhere than asked, of the same file: the server's ranges cannot be trusted, and the part
        // starts over with one plain request.
        part.plainOnly = part.plainOnly || !changed;
        part.needsReset = true;
        return false;
    }
    if (response.rangeTotal >= 0)
        part.total = response.rangeTotal;
    part.rangesOk = true;
    if (!response.etag.empty())
        part.etag = response.etag;
    if (!response.lastModified.empty())
        part.lastModified = response.lastModified;
    if (segment.end < 0)
        segment.end = part.total >= 0 ? part.total : (response.rangeEnd >= 0 ? response.rangeEnd + 1 : -1);
    markHeadersSeen(part);
    return true;
}

void TransferTask::markHeadersSeen(Part &part)
{
    part.headersSeen = true;
    reserveSpace(part);
    m_recordDirty = true;
    sendBeginWhenReady();
}

// One begin per run, once every part has answered (or was complete on disk), with the size of them all.
void TransferTask::sendBeginWhenReady()
{
    if (m_beginSent || !std::all_of(m_parts.begin(), m_parts.end(), [](const Part &each) { return each.headersSeen; }))
        return;
    m_beginSent = true;
    m_events.begin(total());
}

size_t TransferTask::onBody(Connection &connection, const char *data, size_t size)
{
    Part *part = nullptr;
    Segment *segment = nullptr;
    if (!locate(connection, &part, &segment) || part->needsReset || segment->writeError != 0)
        return 0;
    int64_t take = static_cast<int64_t>(size);
    if (segment->end >= 0)
        take = std::max<int64_t>(0, std::min(take, segment->end - segment->pos));
    if (!store(*part, *segment, data, take))
        return 0;
    const auto now = Clock::now();
    m_stallBound.arrived(take, now);
    m_networkWait.arrived(take);
    m_movedSinceFailure += take;
    // The host serves again: progress is told again. Not on its answer's head or a trickle: a server that answers
    // and then closes, or drips, every time would start the wait anew with each try, and never end it.
    if ((m_networkWait.isWaiting() || m_yielded) && m_movedSinceFailure >= kWriteChunk) {
        endHolds(now);
        if (m_environment.sites.isTroubled(part->plan.url))
            beginTrial(now);
        else
            m_networkWait.end();
    }
    if (!m_networkWait.isWaiting())
        m_causeTeller.moving();
    m_speed.arrived(downloaded(), now);
    segment->speed.arrived(segment->pos, now);
    m_recordDirty = true;
    m_lastByteAt = now;
    m_stallTold = false;
    if (take < static_cast<int64_t>(size)) {
        segment->reachedEnd = true; // its range got shorter by a split; the rest belongs to another connection
        return static_cast<size_t>(take);
    }
    return size;
}

void TransferTask::onFinished(Connection &connection, CURLcode code)
{
    const auto buried = std::find_if(m_graveyard.begin(), m_graveyard.end(),
                                     [&](const auto &each) { return each.get() == &connection; });
    if (buried != m_graveyard.end()) {
        m_graveyard.erase(buried);
        return;
    }
    Part *part = nullptr;
    Segment *segment = nullptr;
    if (!locate(connection, &part, &segment))
        return;
    const std::unique_ptr<Connection> finished = std::move(segment->connection);
    flush(*part, *segment);
    segment->pending.shrink_to_fit(); // a range's buffer lives only as long as its connection
    if (part->needsReset || state() != State::Active)
        return;
    if (segment->writeError != 0)
        return fail(DiskFull::writeFailureCode(segment->writeError));
    if (segment->pos > segment->posAtConnect)
        segment->retries = 0;
    // A piece fetched: the range goes on with its next request.
    if (code == CURLE_OK && segment->requestEnd >= 0 && segment->pos >= segment->requestEnd && !segment->isComplete()) {
        segment->goesOn = true;
        return;
    }
    if (segment->isComplete() || segment->reachedEnd || (code == CURLE_OK && segment->end < 0)) {
        if (segment->end < 0) {
            segment->end = segment->pos;
            if (part->segments.size() == 1)
                part->total = segment->pos;
        }
        return segmentCompleted(*segment);
    }
    const int error
        = segment->httpStatus ? static_cast<int>(segment->httpStatus) : (code == CURLE_OK ? CURLE_PARTIAL_FILE : code);
    if (segment->httpStatus && finished->needsProxyCheck(error))
        return awaitProxyCheck(*segment, error, finished->answeredUrl());
    segment->requestSent = finished->requestSent();
    segment->failedUrl = finished->answeredUrl();
    handleFailure(*part, *segment, finished->failureCode(error), Clock::now());
}

void TransferTask::segmentCompleted(Segment &segment)
{
    if (m_multi && segment.slot >= 0) {
        m_events.connectionDone(segment.slot);
        releaseSlot(segment);
    }
    m_recordDirty = true;
}

void TransferTask::handleFailure(Part &part, Segment &segment, int code, Clock::time_point now)
{
    const bool status = segment.httpStatus != 0;
    // Another range of the part being served, or between two of its pieces, shows the server serves some: the
    // refusal is of one connection more.
    const bool othersServed = std::any_of(part.segments.begin(), part.segments.end(),
                                          [](const auto &other) { return other->connection || other->goesOn; });
    if (status && othersServed && refusesExtraConnection(code))
        return holdBack(segment, now);
    m_movedSinceFailure = 0;
    ++segment.retries;
    // A plain file (the program's own: its update manifest, its installer) of a site that named its delay, answered
    // busy, or keeps media rows waiting, is not asked again quickly: its fetcher has its own pace, and a busy
    // server gets the wait's growing intervals, not a burst.
    const bool delayNamed = segment.serverDelay.count() >= 0
        || (!isMedia() && ((status && RetryPolicy::isTransientStatus(code)) || m_environment.sites.isTroubled(part.plan.url)));
    switch (RetryPolicy::afterFailure(code, status, segment.retries, delayNamed)) {
    case RetryPolicy::Next::Retry:
        segment.retryAt = now + RetryPolicy::backoff(segment.retries);
        return;
    case RetryPolicy::Next::Wait:
        if (waitItOut(segment, part.plan.url, &code, now))
            return;
        break;
    case RetryPolicy::Next::Fail:
        break;
    }
    fail(code);
}

// The server may limit connections per file, or be busy for a moment: the connections it serves go on, and the
// refused range waits for a place among them (one whose range ends) or for the end of the hold, the delay the
// server named or a pause that grows with each hold. Then every range tries again, as the full number of
// connections.
void TransferTask::holdBack(Segment &segment, Clock::time_point now)
{
    segment.retries = 0;
    const bool held = m_connectionCap > 0 && now < m_holdUntil;
    if (!held)
        m_holdUntil = now + m_networkWait.interval(++m_holdRound);
    m_holdUntil = std::max(m_holdUntil, now + std::max(segment.serverDelay, std::chrono::seconds(0)));
    m_connectionCap = std::max(1, busySegments());
}

void TransferTask::endHolds(Clock::time_point now)
{
    m_connectionCap = 0;
    for (Part &part : m_parts) {
        for (auto &segment : part.segments) {
            if (!segment->connection && !segment->isComplete())
                segment->retryAt = std::min(segment->retryAt, now);
        }
    }
}

void TransferTask::awaitProxyCheck(Segment &segment, int status, const std::string &url)
{
    segment.refusal = status;
    if (m_proxyCheck)
        return;
    m_refusedUrl = url;
    m_proxyCheck = std::make_unique<ProxyCheck>(m_environment.network.proxy());
    m_environment.loop.addHandle(m_proxyCheck->handle());
}

// A proxy that refuses the check may serve only the sites on its list: then the site is asked again.
bool TransferTask::isProxyCheckDone()
{
    if (!m_proxyCheck || !m_proxyCheck->isDone())
        return false;
    if (m_siteCheck || !m_proxyCheck->isRefused())
        return !m_siteCheck || m_siteCheck->isDone();
    m_siteCheck = std::make_unique<ProxyCheck>(m_environment.network.proxy(), m_refusedUrl);
    m_environment.loop.addHandle(m_siteCheck->handle());
    return false;
}

void TransferTask::settleProxyCheck(Clock::time_point now)
{
    if (!isProxyCheckDone())
        return;
    const std::unique_ptr<ProxyCheck> check = std::move(m_proxyCheck);
    const std::unique_ptr<ProxyCheck> site = std::move(m_siteCheck);
    for (Part &part : m_parts) {
        for (auto &segment : part.segments) {
            if (segment->refusal == 0)
                continue;
            const int status = std::exchange(segment->refusal, 0);
            handleFailure(part, *segment, site ? check->codeOf(status, *site) : status, now);
            if (state() != State::Active)
                return;
        }
    }
}

bool TransferTask::waitItOut(Segment &segment, const std::string &link, int *failure, Clock::time_point now)
{
    // Plain files (thumbnails, pictures, the update check) have their own retries and must not hold a slot.
    if (!isMedia())
        return false;
    endFirstTry();
    *failure = m_networkWait.judged(*failure, m_stallBound.trickles(now));
    const int code = *failure;
    const NetworkWait::Cause cause = NetworkWait::causeOf(code, segment.requestSent);
    bool tell = false;
    const bool waits
        = m_networkWait.scheduleTry(now, segment.retries, segment.serverDelay, cause, &segment.retryAt, &tell);
    m_waitCode = code;
    m_onTrial = false;
    // A delay the site named that outlasts the wait ends it, and holds the site's other rows as well.
    if (NetworkWait::isServers(cause) && (waits || segment.serverDelay.count() >= 0))
        m_environment.sites.troubled(id(), link, code, now, waits ? segment.retryAt : now, segment.serverDelay);
    m_causeTeller.tell(m_events, cause, code, segment.failedUrl, isThroughProxy());
    m_stallTold = false;
    if (waits && !holdsSlot())
        slotChanged();
    return waits;
}

void TransferTask::awaitSite(int siteCode, Clock::time_point now)
{
    m_waitCode = siteCode;
    m_stallTold = false; // waiting: the stall is not told on top of the wait
    if (!waitForSite(m_networkWait, m_causeTeller, siteCode, now))
        fail(siteCode);
}

void TransferTask::beginTurn(Clock::time_point now)
{
    m_turnSince = now;
    m_turnBytes = downloaded();
}

void TransferTask::takeTurns(Clock::time_point now)
{
    if (!holdsSlot() || m_networkWait.isWaiting() || m_proxyCheck || now - m_turnSince < turnLength())
        return;
    const bool crawls = downloaded() - m_turnBytes < kUsefulRate * turnLength().count();
    beginTurn(now);
    if (crawls && m_environment.othersWait(*this))
        giveWay(now);
}

void TransferTask::giveWay(Clock::time_point now)
{
    m_events.waitingFor(NetworkWait::Cause::Slow);
    stopForSlot(now);
}

void TransferTask::stopForSlot(Clock::time_point now)
{
    report(now); // what came up to here: no bytes come while it waits for its turn
    abortConnections();
    flushAll();
    saveRecord();
    for (Part &part : m_parts) {
        for (auto &segment : part.segments)
            segment->goesOn = false; // its next piece waits for the turn as well
    }
    m_yielded = true;
    m_stallTold = true; // no progress is told until bytes come again
    slotChanged();
}

void TransferTask::stepAsideWhenInDoubt(Clock::time_point now)
{
    if (m_yielded || !isMedia() || !holdsSlot() || m_networkWait.isWaiting() || m_proxyCheck
        || !m_stallBound.isInDoubt(now))
        return;
    stepAside(now, StallBound::doubtSpan());
}

void TransferTask::judgeFirstTry(Clock::time_point now)
{
    if (!m_firstTry || !isMedia() || m_networkWait.isWaiting() || m_proxyCheck)
        return;
    if (m_movedSinceFailure >= StallBound::proofBytes()) {
        m_firstTry = false;
        const bool seated = m_environment.proved(*this);
        if (!std::exchange(m_looking, false))
            return;
        if (!seated)
            return stopForSlot(now);
        m_yielded = false;
        beginTurn(now);
        return slotChanged();
    }
    // A request its site took and leaves unanswered or drips: not a host out of reach, which its wait asks about.
    const std::vector<Connection *> running = runningConnections();
    const bool heard
        = std::any_of(running.begin(), running.end(), [](const Connection *each) { return each->requestSent(); });
    if (heard && now - m_triedSince >= StallBound::grace())
        stepAside(now, now - m_triedSince);
}

void TransferTask::endFirstTry()
{
    m_firstTry = false;
    if (std::exchange(m_looking, false))
        slotChanged();
}

void TransferTask::stepAside(Clock::time_point now, Clock::duration unmoved)
{
    std::vector<std::string> links;
    for (const Part &part : m_parts)
        links.push_back(part.plan.url);
    if (!stepsAside(runningConnections(), links, m_networkWait, now, unmoved))
        return;
    m_firstTry = false;
    m_looking = false;
    m_yielded = true;
    m_movedSinceFailure = 0; // it comes back on real data
    slotChanged();
}

void TransferTask::beginTrial(Clock::time_point now)
{
    if (m_onTrial)
        return;
    m_onTrial = true;
    m_trialSince = now;
    m_networkWait.lift();
}

void TransferTask::settleTrial(Clock::time_point now)
{
    if (!m_onTrial)
        return;
    if (!std::any_of(m_parts.begin(), m_parts.end(), hasConnection) || m_stallBound.isInDoubt(now))
        m_trialSince = now;
    else if (now - m_trialSince >= StallBound::window())
        siteServed();
}

void TransferTask::siteServed()
{
    m_onTrial = false;
    m_networkWait.end();
    for (const Part &part : m_parts)
        m_environment.sites.served(part.plan.url);
}

void TransferTask::comeBackFromBeside(Clock::time_point now)
{
    if (!m_yielded || m_looking || m_movedSinceFailure < kWriteChunk
        || !std::any_of(m_parts.begin(), m_parts.end(), hasConnection))
        return;
    int siteCode = 0;
    const TaskTurn turn = m_environment.turn(*this, now, &siteCode);
    if (turn == TaskTurn::Knock)
        return; // another of its files' sites is still in trouble: this stays that site's knock
    if (turn != TaskTurn::Go)
        return giveWay(now);
    m_yielded = false;
    beginTurn(now);
    slotChanged();
}

// Bytes that stop coming, or a request the server took and leaves unanswered, may be either's trouble: the
// network is asked. Through a proxy, an unanswered request is the server's and a silence after the answer began the
// network's.
void TransferTask::noticeStall(Clock::time_point now)
{
    // A plain file never waits out its server (waitItOut): it keeps its own tries.
    if (!isMedia() || m_stallTold || m_networkWait.isWaiting() || now - m_lastByteAt < kStallNotice)
        return;
    const Connection *receiving = nullptr;
    bool unanswered = false;
    for (const Part &part : m_parts) {
        for (const auto &segment : part.segments) {
            if (!segment->connection)
                continue;
            receiving = segment->connection.get();
            unanswered = unanswered || segment->connection->requestSent();
        }
    }
    if (!receiving || (!m_beginSent && !unanswered))
        return;
    m_stallTold = true;
    m_causeTeller.tell(m_events, m_beginSent ? NetworkWait::Cause::Network : NetworkWait::Cause::Server,
                       CURLE_OPERATION_TIMEDOUT, receiving->answeredUrl(), isThroughProxy());
}

void TransferTask::noticeSlowness(Clock::time_point now)
{
    if (!isMedia() || !m_beginSent || m_networkWait.isWaiting())
        return; // a wait tells its own words
    const bool slow = m_stallBound.trickles(now) && m_stallBound.isInDoubt(now);
    if (slow == m_slowTold)
        return;
    m_slowTold = slow;
    if (!slow)
        return m_causeTeller.moving();
    m_causeTeller.tell(m_events, NetworkWait::Cause::Slow, NetworkWait::kTooSlowCode, m_plan.parts.front().url,
                       isThroughProxy());
}

std::vector<Connection *> TransferTask::runningConnections() const
{
    std::vector<Connection *> running;
    for (const Part &part : m_parts) {
        for (const auto &segment : part.segments) {
            if (segment->connection)
                running.push_back(segment->connection.get());
        }
    }
    return running;
}

bool TransferTask::isThroughProxy() const
{
    return m_environment.network.proxy().isSet();
}

bool TransferTask::allComplete() const
{
    return std::all_of(m_parts.begin(), m_parts.end(), [](const Part &part) {
        return part.headersSeen && std::all_of(part.segments.begin(), part.segments.end(), [](const auto &segment) {
                   return segment->isComplete() && !segment->connection;
               });
    });
}

void TransferTask::finishTransfers(Clock::time_point now)
{
    if (isMedia())
        siteServed(); // a whole file
    report(now);
    saveRecord();
    closeFiles();
    if (m_environment.postProcessor.needsConversion(m_plan)) {
        setState(State::Converting);
        auto run = std::make_shared<ConversionRun>();
        run->token = CancelToken::create();
        m_conversion = run;
        TransferLoop &loop = m_environment.loop;
        m_environment.postProcessor.convert(m_plan, m_events, run->token, [run, &loop](int code) {
            run->code = code;
            run->done = true;
            loop.post([] {}); // wakes the loop so service() sees the result
        });
        return;
    }
    const int code = m_environment.postProcessor.moveIntoPlace(m_plan);
    if (code != 0)
        return fail(code);
    setState(State::Finished);
    m_events.finished();
}

void TransferTask::checkConversion()
{
    if (!m_conversion || !m_conversion->done)
        return;
    const int code = m_conversion->code;
    m_conversion.reset();
    if (code != 0)
        return fail(code);
    setState(State::Finished);
    m_events.finished();
}

void TransferTask::fail(int code)
{
    abortConnections();
    flushAll();
    // Kept for a retry only when there are bytes to resume from; a download that never got any (a 404, a
    // refused link) or got no media leaves no partial file or record behind.
    if (m_prepared && downloaded() > 0 && code != MediaConverter::kNotMedia)
        saveRecord(); // in place while the record is open: a full disk still takes it
    else if (m_prepared)
        removeTemporaries();
    closeFiles();
    setState(State::Failed);
    m_events.failed(code);
}

void TransferTask::abortConnections()
{
    m_causeTeller.reset();
    for (std::unique_ptr<ProxyCheck> *check : { &m_proxyCheck, &m_siteCheck }) {
        if (*check) {
            m_environment.loop.removeHandle((*check)->handle());
            check->reset();
        }
    }
    for (Part &part : m_parts) {
        for (auto &segment : part.segments) {
            if (segment->connection) {
                m_environment.loop.removeHandle(segment->connection->handle());
                segment->connection.reset();
            }
            releaseSlot(*segment);
        }
    }
    reapGraveyard();
}

void TransferTask::reapGraveyard()
{
    for (auto &connection : m_graveyard)
        m_environment.loop.removeHandle(connection->handle());
    m_graveyard.clear();
}

void TransferTask::report(Clock::time_point now)
{
    if (!m_beginSent)
        return;
    if (m_networkWait.isWaiting() || m_stallTold || m_slowTold)
        return reportHeld();
    const int64_t whole = total();
    if (m_multi) {
        for (const Part &part : m_parts) {
            for (const auto &segment : part.segments) {
                if (segment->slot < 0)
                    continue;
                const int64_t block = segment->end < 0 ? -1 : segment->end - segment->start;
                m_events.progress(segment->slot, whole, block, notPast(segment->pos - segment->start, block),
                                  segment->speed.sample(segment->pos, now));
            }
        }
    }
    // A record from elsewhere (edited, or of another file) may claim more than there is.
    const int64_t bytes = notPast(downloaded(), whole);
    m_events.progress(-1, whole, whole, bytes, m_speed.sample(bytes, now));
    m_bytesTold = bytes;
}

// While it waits, what a knock brings (a drip, a burst short of real data) is told too, so the row's count is what the
// row holds; told at speed 0, it leaves the wait's words the program shows.
void TransferTask::reportHeld()
{
    const int64_t whole = total();
    const int64_t bytes = notPast(downloaded(), whole);
    if (bytes == m_bytesTold)
        return;
    m_events.progress(-1, whole, whole, bytes, 0);
    m_bytesTold = bytes;
}

int64_t TransferTask::total() const
{
    int64_t sum = 0;
    for (const Part &part : m_parts) {
        if (part.total < 0)
            return -1;
        sum += part.total;
    }
    return sum;
}

int64_t TransferTask::downloaded() const
{
    int64_t sum = 0;
    for (const Part &part : m_parts) {
        for (const auto &segment : part.segments)
            sum += segment->pos - segment->start;
    }
    return sum;
}
