#include "streamtask.h"

#include "canceltoken.h"
#include "diskfull.h"
#include "foldertree.h"
#include "loopbackrelay.h"
#include "mediaconverter.h"
#include "mediaheaderstore.h"
#include "mediaprobe.h"
#include "mediasource.h"
#include "networksettings.h"
#include "pathutil.h"
#include "postprocessor.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "textfile.h"
#include "tracklanguage.h"
#include "transferloop.h"
#include "webvttmerger.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kNormalConnections = 1;
constexpr int kHighSpeedConnections = 6;
constexpr size_t kMaxPlaylistBytes = 16 * 1024 * 1024;
// A fetch that brought this much is served again, not dripped on.
constexpr int64_t kRealData = 64 * 1024;
constexpr std::chrono::milliseconds kReportInterval(500);
constexpr double kMinRefreshSeconds = 0.5;
constexpr double kMaxRefreshSeconds = 10;
// A live playlist that brings nothing new for this long (or three target durations, if longer) has ended.
constexpr double kMinStallSeconds = 10;

constexpr int kFileError = 98;
constexpr int kDownloadError = 3007;
constexpr int kInternalError = 3006;

// Segment names keep an extension ffmpeg's playlist reader accepts for local segments.
const std::set<std::string> kSegmentExtensions
    = { "ts", "aac", "m4s", "mp4", "m4a", "m4v", "mp3", "ac3", "eac3", "webm", "vtt", "mkv", "cmfv", "cmfa" };

std::string extensionOfUrl(const std::string &url)
{
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string name = path.substr(path.rfind('/') + 1);
    return PathUtil::extension(name);
}

std::string fileName(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

// 0, or the errno of the write that failed.
int writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// The IV of a segment when its key gives none: its sequence number, as 16 big-endian bytes.
std::string sequenceIv(int64_t sequence)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "0x%032llx", static_cast<unsigned long long>(sequence));
    return buffer;
}

const HlsVariant *highestBandwidth(const HlsPlaylist &playlist)
{
    const auto &variants = playlist.variants();
    return &*std::max_element(variants.begin(), variants.end(),
                              [](const HlsVariant &a, const HlsVariant &b) { return a.bandwidth < b.bandwidth; });
}

} // namespace

StreamTask::StreamTask(TaskPlan plan, TaskEnvironment &environment)
    : Task(std::move(plan), environment)
    , m_highSpeed(m_plan.highSpeed)
    , m_causeTeller(environment.loop)
{
}

StreamTask::~StreamTask()
{
    abortFetches();
    if (m_background)
        m_background->token->cancel();
}

bool StreamTask::isHls() const
{
    return (m_plan.flags & FlagHls) != 0;
}

bool StreamTask::isSubtitles() const
{
    return (m_plan.flags & (FlagHls | FlagDash)) == (FlagHls | FlagDash);
}

void StreamTask::start()
{
    const auto now = Clock::now();
    setState(State::Active);
    m_beginSent = false;
    m_beside = false;
    m_mediaServed = false;
    m_failures = 0;
    m_nextTry = {};
    m_networkWait.end();
    m_causeTeller.reset();
    m_stallBound.restart();
    m_nextReport = now + kReportInterval;
    m_speed.reset(0, now);
    if (!isHls())
        return startDash();
    if (!FolderTree::make(folder()))
        return fail(kFileError);
    m_extra = m_environment.mediaHeaders.lookup(m_plan.parts.front().url);
    // Playlists are read afresh on every run; segments already on disk are taken up again by name.
    m_tracks.clear();
    m_live = false;
    auto fetch = std::make_unique<Fetch>();
    fetch->url = m_plan.parts.front().url;
    launch(std::move(fetch));
    if (hasTurn(now))
        sendDue(now);
}

void StreamTask::pause()
{
    cutKnocksOfRun();
    abortFetches();
    if (m_background) {
        m_background->token->cancel();
        m_background.reset();
    }
    if (!isGone())
        setState(State::Paused);
}

void StreamTask::cancel()
{
    cutKnocksOfRun();
    abortFetches();
    if (m_background) {
        m_background->token->cancel();
        m_background.reset();
    }
    if (isHls())
        FolderTree::remove(folder());
    setState(State::Cancelled);
}

int StreamTask::stop()
{
    if (m_live && state() == State::Converting)
        return 0; // already being finalised
    if (!m_live || !m_beginSent || state() != State::Active) {
        pause();
        return 0;
    }
    finalise();
    return 0;
}

void StreamTask::setHighSpeed(bool on)
{
    m_highSpeed = on;
}

void StreamTask::shutdown()
{
    abortFetches();
    if (m_background)
        m_background->token->cancel();
}

void StreamTask::service(Clock::time_point now)
{
    if (state() == State::Converting)
        return checkBackground();
    if (state() != State::Active)
        return;
    if (m_background) {
        report(now);
        return checkBackground();
    }
    m_causeTeller.settle(m_events);
    if (m_stallBound.isStalled(now, isUnderWay()))
        return timeOutStalled(runningConnections(), m_networkWait, m_stallBound.stalledSince());
    stepAsideWhenInDoubt(now);
    if (hasTurn(now))
        goOn(now);
    if (state() != State::Active || m_background)
        return;
    // A wait whose window is over ends on time, whether or not its next try could go out.
    Clock::time_point next {};
    if (m_networkWait.isWaiting() && !isUnderWay() && !m_networkWait.nextTry(now, 1, &next))
        return fail(m_waitCode);
    report(now);
}

void StreamTask::goOn(Clock::time_point now)
{
    if (m_beginSent) {
        if (m_live)
            refreshLive(now);
        if (allFetched())
            return finalise();
        launchSegments(now);
    }
    sendDue(now);
}

// A live recording never waits, for its site no more than for its own failures: what it missed would be lost.
bool StreamTask::isRecording() const
{
    return m_live && m_beginSent;
}

bool StreamTask::isUnderWay() const
{
    return std::any_of(m_fetches.begin(), m_fetches.end(),
                       [](const auto &each) { return each->connection != nullptr; });
}

// Whether a request would go out now: a fetch whose try is due, or a segment not yet asked for.
bool StreamTask::isDue(Clock::time_point now) const
{
    const bool retry = std::any_of(m_fetches.begin(), m_fetches.end(),
                                   [now](const auto &each) { return !each->connection && each->retryAt <= now; });
    if (retry || !m_beginSent)
        return retry;
    return segmentFetches() < connectionLimit()
        && std::any_of(m_tracks.begin(), m_tracks.end(), [](const Track &track) {
               return std::any_of(track.entries.begin(), track.entries.end(),
                                  [](const Entry &entry) { return !entry.done && !entry.busy && !entry.missing; });
           });
}

// With nothing under way a stream asks for its turn before its next request: its site's, when the site is in trouble
// (a fresh start too), and a slot's, when it gave its own up.
bool StreamTask::hasTurn(Clock::time_point now)
{
    if (isRecording() || isUnderWay() || !isDue(now))
        return true;
    int siteCode = 0;
    switch (m_environment.turn(*this, now, &siteCode)) {
    case TaskTurn::Go:
        m_beside = false;
        return true;
    case TaskTurn::Knock:
        if (!std::exchange(m_beside, true))
            slotChanged();
        return true;
    case TaskTurn::Slot:
        return false;
    case TaskTurn::Site:
        awaitSite(siteCode, now);
        return false;
    }
    return false;
}

void StreamTask::awaitSite(int siteCode, Clock::time_point now)
{
    m_waitCode = siteCode;
    if (!waitForSite(m_networkWait, m_causeTeller, siteCode, now))
        fail(siteCode);
}

void StreamTask::stepAsideWhenInDoubt(Clock::time_point now)
{
    if (m_beside || isRecording() || !holdsSlot() || m_networkWait.isWaiting() || !isUnderWay()
        || !m_stallBound.isInDoubt(now))
        return;
    std::vector<std::string> links;
    for (const auto &fetch : m_fetches) {
        if (fetch->connection)
            links.push_back(fetch->url);
    }
    if (!stepsAside(runningConnections(), links, m_networkWait, now))
        return;
    m_beside = true;
    slotChanged();
}

// A segment may come from another site than the stream's link: that site's turn is its own.
bool StreamTask::mayKnock(const Fetch &fetch, Clock::time_point now)
{
    int siteCode = 0;
    if (m_environment.sites.mayKnock(id(), fetch.url, now, &siteCode))
        return true;
    awaitSite(siteCode, now);
    if (state() == State::Active)
        slotChanged(); // a slot it took for this try goes to the next in line
    return false;
}

// --- requests ---

// The fetch goes out with the next that are due (sendDue), on the stream's turn.
void StreamTask::launch(std::unique_ptr<Fetch> fetch)
{
    fetch->retryAt = m_nextTry;
    m_fetches.push_back(std::move(fetch));
}

void StreamTask::connect(Fetch &fetch)
{
    if (!fetch.partPath.empty()) {
        fetch.fd = ::open(fetch.partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fetch.fd < 0) {
            fetch.writeError = errno;
            return;
        }
    }
    ConnectionRequest request;
    request.url = fetch.url;
    if (fetch.range.length >= 0) {
        request.rangeFrom = fetch.range.offset;
        request.rangeTo = fetch.range.offset + fetch.range.length - 1;
    }
    request.extra = m_extra;
    request.proxy = m_environment.network.proxy();
    request.stallBound = false;
    fetch.body.clear();
    fetch.received = 0;
    fetch.skip = 0;
    fetch.status = 0;
    fetch.writeError = 0;
    fetch.connection = std::make_unique<Connection>(static_cast<Connection::Owner &>(*this), request);
    m_environment.loop.addHandle(fetch.connection->handle());
}

// A knock beside the slots is one request; so is each try until the site has served media of this run since its last
// failure, the first try included: a site in trouble is not asked for every segment at once.
bool StreamTask::goesTogether() const
{
    return isRecording() || (m_mediaServed && !m_beside);
}

void StreamTask::sendDue(Clock::time_point now)
{
    for (const auto &fetch : m_fetches) {
        if (fetch->connection || fetch->retryAt > now)
            continue;
        if (fetch->writeError != 0)
            return fail(DiskFull::isFullError(fetch->writeError) ? DiskFull::kCode : kFileError);
        if (!isRecording() && !isUnderWay() && !mayKnock(*fetch, now))
            return;
        if (isUnderWay() && !goesTogether())
            return;
        connect(*fetch);
    }
}

bool StreamTask::onHeaders(Connection &connection)
{
    const auto it = std::find_if(m_fetches.begin(), m_fetches.end(),
                                 [&](const auto &each) { return each->connection.get() == &connection; });
    if (it == m_fetches.end())
        return false;
    Fetch &fetch = **it;
    const long status = connection.response().status;
    if (status == 200 || status == 206) {
        // A server that ignores ranges sends everything: the part before ours is skipped.
        if (status == 200 && fetch.range.length >= 0)
            fetch.skip = fetch.range.offset;
        return true;
    }
    fetch.status = status;
    fetch.serverDelay
        = RetryPolicy::serverDelay(connection.response().retryAfter, static_cast<long long>(std::time(nullptr)));
    return false;
}

size_t StreamTask::onBody(Connection &connection, const char *data, size_t size)
{
    const auto it = std::find_if(m_fetches.begin(), m_fetches.end(),
                                 [&](const auto &each) { return each->connection.get() == &connection; });
    if (it == m_fetches.end())
        return 0;
    Fetch &fetch = **it;
    const size_t skipped = static_cast<size_t>(std::min<int64_t>(fetch.skip, static_cast<int64_t>(size)));
    fetch.skip -= static_cast<int64_t>(skipped);
    size_t take = size - skipped;
    if (fetch.range.length >= 0)
        take = static_cast<size_t>(
            std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(take), fetch.range.length - fetch.received)));
    if (fetch.fd >= 0) {
        if (take > 0)
            fetch.writeError = writeAll(fetch.fd, data + skipped, take);
        if (fetch.writeError != 0)
            return 0;
    } else {
        if (fetch.body.size() + take > kMaxPlaylistBytes)
            return 0;
        fetch.body.append(data + skipped, take);
    }
    fetch.received += static_cast<int64_t>(take);
    m_stallBound.arrived(static_cast<int64_t>(take), Clock::now());
    m_networkWait.arrived(static_cast<int64_t>(take));
    // Real data, not a head or a drip: progress is told again, while a wait that starts again soon after goes on in
    // the same window (a site that stalls after each burst).
    if (fetch.received >= kRealData && fetch.received - static_cast<int64_t>(take) < kRealData) {
        if (m_networkWait.isWaiting())
            m_networkWait.lift();
        m_causeTeller.moving();
    }
    return size;
}

void StreamTask::onFinished(Connection &connection, CURLcode code)
{
    const auto it = std::find_if(m_fetches.begin(), m_fetches.end(),
                                 [&](const auto &each) { return each->connection.get() == &connection; });
    if (it == m_fetches.end())
        return;
    std::unique_ptr<Fetch> fetch = std::move(*it);
    m_fetches.erase(it);
    char *effective = nullptr;
    curl_easy_getinfo(connection.handle(), CURLINFO_EFFECTIVE_URL, &effective);
    const std::string effectiveUrl = effective ? effective : fetch->url;
    const std::unique_ptr<Connection> finished = std::move(fetch->connection);
    if (state() != State::Active) {
        closeFetch(*fetch, false);
        return;
    }
    int error = 0;
    if (fetch->writeError != 0)
        error = DiskFull::writeFailureCode(fetch->writeError);
    else if (fetch->status != 0)
        error = static_cast<int>(fetch->status);
    else if (code != CURLE_OK)
        error = code;
    else if (fetch->range.length >= 0 && fetch->received < fetch->range.length)
        error = CURLE_PARTIAL_FILE;
    if (error == 0)
        return completed(std::move(fetch), effectiveUrl);
    error = finished->failureCode(error);
    fetch->requestSent = finished->requestSent();
    closeFetch(*fetch, false);
    if (!scheduleRetry(*fetch, &error))
        return failed(std::move(fetch), error);
    // No other request of the run goes out before this one's next try: one request per knock.
    if (!isRecording()) {
        m_nextTry = fetch->retryAt;
        for (const auto &other : m_fetches)
            other->retryAt = std::max(other->retryAt, m_nextTry);
    }
    m_fetches.push_back(std::move(fetch));
}

// A live stream goes on without what it missed; a whole stream waits out a failure that passes, as a file does.
bool StreamTask::scheduleRetry(Fetch &fetch, int *failure)
{
    const int code = *failure;
    const auto now = Clock::now();
    ++m_failures; // the run's, not the fetch's: its segments together get the quick tries of one request
    m_mediaServed = false;
    const bool delayNamed = !m_live && fetch.serverDelay.count() >= 0;
    switch (RetryPolicy::afterFailure(code, fetch.status != 0, m_failures, delayNamed)) {
    case RetryPolicy::Next::Retry:
        fetch.retryAt = now + RetryPolicy::backoff(m_failures);
        return true;
    case RetryPolicy::Next::Wait:
        break;
    case RetryPolicy::Next::Fail:
        return false;
    }
    if (m_live)
        return false;
    *failure = m_networkWait.judged(code, m_stallBound.trickles(now));
    const NetworkWait::Cause cause = NetworkWait::causeOf(*failure, fetch.requestSent);
    bool tell = false;
    const bool waits = m_networkWait.scheduleTry(now, m_failures, fetch.serverDelay, cause, &fetch.retryAt, &tell);
    m_waitCode = *failure;
    if (NetworkWait::isServers(cause) && (waits || fetch.serverDelay.count() >= 0))
        m_environment.sites.troubled(id(), fetch.url, *failure, now, waits ? fetch.retryAt : now, fetch.serverDelay);
    m_causeTeller.tell(m_events, cause, *failure, fetch.url, m_environment.network.proxy().isSet());
    if (waits && !holdsSlot())
        slotChanged();
    return waits;
}

bool StreamTask::holdsSlot() const
{
    if (state() != State::Active || m_beside)
        return false;
    return !m_networkWait.isWaitingForServer() || m_background || isUnderWay();
}

bool StreamTask::knocksBeside() const
{
    return state() == State::Active && m_beside && isUnderWay();
}

void StreamTask::completed(std::unique_ptr<Fetch> fetch, const std::string &effectiveUrl)
{
    m_environment.sites.served(fetch->url); // a whole answer, not only its head: the site serves in earnest
    m_networkWait.end();
    m_causeTeller.moving();
    m_failures = 0;
    switch (fetch->kind) {
    case Fetch::Kind::Master: {
        const HlsPlaylist playlist = HlsPlaylist::parse(fetch->body, effectiveUrl);
        if (!playlist.isValid())
            return fail(kDownloadError);
        if (playlist.isMaster())
            return takeMaster(playlist);
        addTrack(isSubtitles() ? "subtitles" : "media", effectiveUrl, 0);
        takePlaylist(m_tracks.front(), playlist);
        break;
    }
    case Fetch::Kind::Playlist:
        takePlaylist(m_tracks[static_cast<size_t>(fetch->track)], HlsPlaylist::parse(fetch->body, effectiveUrl));
        break;
    case Fetch::Kind::Resource:
    case Fetch::Kind::Segment: {
        m_mediaServed = true;
        closeFetch(*fetch, true);
        Track &track = m_tracks[static_cast<size_t>(fetch->track)];
        const bool isSegment = fetch->kind == Fetch::Kind::Segment;
        const std::string file = isSegment ? track.entries[fetch->index].file : track.resources[fetch->index].file;
        if (std::rename(fetch->partPath.c_str(), file.c_str()) != 0)
            return fail(kFileError);
        if (isSegment) {
            Entry &entry = track.entries[fetch->index];
            entry.done = true;
            entry.busy = false;
            entry.bytes = fetch->received;
        } else {
            track.resources[fetch->index].done = true;
            track.resources[fetch->index].busy = false;
        }
        break;
    }
    }
    if (!m_beginSent && state() == State::Active && allPlaylistsSeen())
        sendBegin();
}

void StreamTask::failed(std::unique_ptr<Fetch> fetch, int code)
{
    if (fetch->kind == Fetch::Kind::Playlist) {
        Track &track = m_tracks[static_cast<size_t>(fetch->track)];
        if (!track.playlistSeen)
            return fail(code);
        track.ended = true; // a live playlist that went away: the stream is over
        return;
    }
    if (fetch->kind == Fetch::Kind::Segment && m_live) {
        Entry &entry = m_tracks[static_cast<size_t>(fetch->track)].entries[fetch->index];
        entry.busy = false;
        entry.missing = true;
        return;
    }
    fail(code);
}

// --- playlists ---

void StreamTask::takeMaster(const HlsPlaylist &playlist)
{
    const bool audioOnly = (m_plan.flags & FlagAudio) && !(m_plan.flags & FlagVideo);
    if (isSubtitles()) {
        const HlsRendition *subtitles = playlist.chooseRendition("SUBTITLES", std::string());
        if (!subtitles)
            return fail(kDownloadError);
        addTrack("subtitles", subtitles->uri, 0);
    } else if (const HlsRendition *own = audioOnly
                                                   ? playlist.chooseRendition("AUDIO", std::string(), m_plan.audioLanguage)
                                                   : nullptr) {
        addTrack("audio", own->uri, 0);
        m_audioTag = TrackLanguage::tag(own->language);
    } else {
        // Audio without a rendition of its own comes from the variant of the highest bandwidth.
        const HlsVariant *variant = audioOnly ? highestBandwidth(playlist) : playlist.chooseVariant(m_plan.quality);
        addTrack("video", variant->uri, variant->bandwidth);
        const HlsRendition *audio = variant->audioGroup.empty() || audioOnly
            ? nullptr
            : playlist.chooseRendition("AUDIO", variant->audioGroup, m_plan.audioLanguage);
        if (audio) {
            addTrack("audio", audio->uri, 0);
            m_audioTag = TrackLanguage::tag(audio->language);
        }
    }
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        auto fetch = std::make_unique<Fetch>();
        fetch->kind = Fetch::Kind::Playlist;
        fetch->track = static_cast<int>(i);
        fetch->url = m_tracks[i].playlistUrl;
        launch(std::move(fetch));
    }
}

void StreamTask::addTrack(const std::string &name, const std::string &url, int64_t bandwidth)
{
    Track track;
    track.name = name;
    track.playlistUrl = url;
    track.bandwidth = bandwidth;
    m_tracks.push_back(std::move(track));
}

void StreamTask::takePlaylist(Track &track, const HlsPlaylist &playlist)
{
    if (!playlist.isValid() || playlist.isMaster()) {
        if (!track.playlistSeen)
            fail(kDownloadError);
        return; // a refresh that came back garbled: the next one will do
    }
    if (!track.playlistSeen) {
        if (&track == &m_tracks.front())
            m_live = !playlist.hasEnd();
        checkSignature(track, playlist);
        track.playlistSeen = true;
        track.grewAt = Clock::now();
    }
    const std::string trackFolder = folder() + "/" + track.name;
    bool added = false;
    for (const HlsSegment &segment : playlist.segments()) {
        if (segment.sequence < track.nextSequence)
            continue;
        Entry entry;
        entry.segment = segment;
        if (segment.key >= 0) {
            const HlsKey &key = playlist.keys()[static_cast<size_t>(segment.key)];
            entry.key = resourceIndex(track, key.uri, HlsByteRange(), "key");
            entry.keyMethod = key.method;
            entry.iv = key.iv;
        }
        if (segment.map >= 0) {
            const HlsMap &map = playlist.maps()[static_cast<size_t>(segment.map)];
            entry.map = resourceIndex(track, map.uri, map.range, "init");
        }
        std::string extension = extensionOfUrl(segment.uri);
        if (!kSegmentExtensions.count(extension))
            extension = isSubtitles() ? "vtt" : (entry.map >= 0 ? "m4s" : "ts");
        entry.file = trackFolder + "/" + std::to_string(segment.sequence) + "." + extension;
        entry.bytes = PathUtil::fileSize(entry.file);
        entry.done = entry.bytes >= 0;
        entry.bytes = std::max<int64_t>(0, entry.bytes);
        track.entries.push_back(std::move(entry));
        track.nextSequence = segment.sequence + 1;
        added = true;
    }
    const double target = playlist.targetDuration() > 0 ? playlist.targetDuration() : kMaxRefreshSeconds / 2;
    const auto now = Clock::now();
    if (added)
        track.grewAt = now;
    const auto stall = std::chrono::duration<double>(std::max(kMinStallSeconds, 3 * target));
    if (playlist.hasEnd() || now - track.grewAt > stall)
        track.ended = true;
    const double wait = std::clamp(added ? target : target / 2, kMinRefreshSeconds, kMaxRefreshSeconds);
    m_nextRefresh = now + std::chrono::milliseconds(static_cast<int64_t>(wait * 1000));
}

int StreamTask::resourceIndex(Track &track, const std::string &url, const HlsByteRange &range, const std::string &name)
{
    for (size_t i = 0; i < track.resources.size(); ++i) {
        const Resource &each = track.resources[i];
        if (each.url == url && each.range.length == range.length && each.range.offset == range.offset)
            return static_cast<int>(i);
    }
    Resource resource;
    resource.url = url;
    resource.range = range;
    const std::string extension
        = name == "key" ? "key" : (kSegmentExtensions.count(extensionOfUrl(url)) ? extensionOfUrl(url) : "mp4");
    resource.file = folder() + "/" + track.name + "/" + name + std::to_string(track.resources.size()) + "." + extension;
    resource.done = PathUtil::fileSize(resource.file) >= 0;
    track.resources.push_back(resource);
    return static_cast<int>(track.resources.size()) - 1;
}

// Segments on disk belong to the playlist that named them: when a later run finds a different playlist (another
// variant, another stream) under the same name, the old segments go.
void StreamTask::checkSignature(Track &track, const HlsPlaylist &playlist)
{
    const std::string trackFolder = folder() + "/" + track.name;
    const std::string source = track.playlistUrl.substr(0, track.playlistUrl.find('?'));
    std::string signature = source + "\n" + std::to_string(track.bandwidth) + "\n";
    if (playlist.hasEnd()) {
        signature += std::to_string(playlist.segments().size()) + "\n"
            + std::to_string(std::llround(playlist.totalDuration() * 1000)) + "\n";
    }
    const std::string signatureFile = trackFolder + "/signature";
    std::string stored;
    if (TextFile::read(signatureFile, &stored) && stored != signature)
        FolderTree::remove(trackFolder);
    FolderTree::make(trackFolder);
    TextFile::write(signatureFile, signature);
}

bool StreamTask::allPlaylistsSeen() const
{
    return !m_tracks.empty()
        && std::all_of(m_tracks.begin(), m_tracks.end(), [](const Track &each) { return each.playlistSeen; });
}

void StreamTask::sendBegin()
{
    m_beginSent = true;
    if (m_live) {
        m_events.liveBegin();
        return;
    }
    const Track &first = m_tracks.front();
    double duration = 0;
    for (const Entry &entry : first.entries)
        duration += entry.segment.duration;
    // A variant's bandwidth covers its renditions too.
    m_beginTotal = first.bandwidth > 0 ? static_cast<int64_t>(first.bandwidth * duration / 8) : -1;
    m_events.begin(m_beginTotal);
    m_speed.reset(downloaded(), Clock::now());
}

bool StreamTask::allFetched() const
{
    return std::all_of(m_tracks.begin(), m_tracks.end(), [](const Track &track) {
        return track.ended && std::all_of(track.entries.begin(), track.entries.end(), [](const Entry &entry) {
                   return entry.done || entry.missing;
               });
    });
}

void StreamTask::refreshLive(Clock::time_point now)
{
    if (now < m_nextRefresh)
        return;
    const bool refreshing = std::any_of(m_fetches.begin(), m_fetches.end(),
                                        [](const auto &each) { return each->kind == Fetch::Kind::Playlist; });
    if (refreshing)
        return;
    m_nextRefresh = Clock::time_point::max();
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i].ended)
            continue;
        auto fetch = std::make_unique<Fetch>();
        fetch->kind = Fetch::Kind::Playlist;
        fetch->track = static_cast<int>(i);
        fetch->url = m_tracks[i].playlistUrl;
        launch(std::move(fetch));
    }
}

// --- segments ---

// Fills the connections: the track that is furthest behind goes first, so video and audio advance together.
void StreamTask::launchSegments(Clock::time_point)
{
    const int limit = connectionLimit();
    int active = segmentFetches();
    std::vector<size_t> cursor(m_tracks.size(), 0);
    std::vector<bool> waiting(m_tracks.size(), false);
    while (active < limit) {
        int chosen = -1;
        for (size_t t = 0; t < m_tracks.size(); ++t) {
            const std::vector<Entry> &entries = m_tracks[t].entries;
            while (cursor[t] < entries.size()
                   && (entries[cursor[t]].done || entries[cursor[t]].busy || entries[cursor[t]].missing))
                ++cursor[t];
            if (!waiting[t] && cursor[t] < entries.size()
                && (chosen < 0 || cursor[t] < cursor[static_cast<size_t>(chosen)]))
                chosen = static_cast<int>(t);
        }
        if (chosen < 0)
            return;
        Track &track = m_tracks[static_cast<size_t>(chosen)];
        Entry &entry = track.entries[cursor[static_cast<size_t>(chosen)]];
        // Its key and initialisation section come first; until they are there the track waits.
        bool blocked = false;
        for (const int resource : { entry.key, entry.map }) {
            if (resource < 0 || track.resources[static_cast<size_t>(resource)].done)
                continue;
            blocked = true;
            if (ensureResource(track, resource))
                ++active;
            break;
        }
        if (blocked) {
            waiting[static_cast<size_t>(chosen)] = true;
            continue;
        }
        if (launchEntry(track, cursor[static_cast<size_t>(chosen)]))
            ++active;
    }
}

int StreamTask::connectionLimit() const
{
    return m_highSpeed ? kHighSpeedConnections : kNormalConnections;
}

// Segments and resources under way or waiting for their next try.
int StreamTask::segmentFetches() const
{
    return static_cast<int>(std::count_if(m_fetches.begin(), m_fetches.end(), [](const auto &each) {
        return each->kind == Fetch::Kind::Segment || each->kind == Fetch::Kind::Resource;
    }));
}

bool StreamTask::ensureResource(Track &track, int index)
{
    Resource &resource = track.resources[static_cast<size_t>(index)];
    if (resource.busy)
        return false;
    resource.busy = true;
    auto fetch = std::make_unique<Fetch>();
    fetch->kind = Fetch::Kind::Resource;
    fetch->track = static_cast<int>(&track - m_tracks.data());
    fetch->index = static_cast<size_t>(index);
    fetch->url = resource.url;
    fetch->range = resource.range;
    fetch->partPath = resource.file + ".part";
    launch(std::move(fetch));
    return true;
}

bool StreamTask::launchEntry(Track &track, size_t index)
{
    Entry &entry = track.entries[index];
    entry.busy = true;
    auto fetch = std::make_unique<Fetch>();
    fetch->kind = Fetch::Kind::Segment;
    fetch->track = static_cast<int>(&track - m_tracks.data());
    fetch->index = index;
    fetch->url = entry.segment.uri;
    fetch->range = entry.segment.range;
    fetch->partPath = entry.file + ".part";
    launch(std::move(fetch));
    return true;
}

void StreamTask::closeFetch(Fetch &fetch, bool keepFile)
{
    if (fetch.fd >= 0)
        ::close(fetch.fd);
    fetch.fd = -1;
    if (!keepFile && !fetch.partPath.empty())
        PathUtil::remove(fetch.partPath);
}

std::vector<Connection *> StreamTask::runningConnections() const
{
    std::vector<Connection *> running;
    for (const auto &fetch : m_fetches) {
        if (fetch->connection)
            running.push_back(fetch->connection.get());
    }
    return running;
}

void StreamTask::cutKnocksOfRun()
{
    cutKnocks(runningConnections(), Clock::now());
    if (!m_background)
        return;
    std::lock_guard<std::mutex> lock(m_background->relayMutex);
    if (m_background->relay)
        m_background->relay->drop();
}

void StreamTask::abortFetches()
{
    m_causeTeller.reset();
    for (const auto &fetch : m_fetches) {
        if (fetch->connection)
            m_environment.loop.removeHandle(fetch->connection->handle());
        closeFetch(*fetch, false);
        if (fetch->track < 0 || static_cast<size_t>(fetch->track) >= m_tracks.size())
            continue;
        Track &track = m_tracks[static_cast<size_t>(fetch->track)];
        if (fetch->kind == Fetch::Kind::Segment)
            track.entries[fetch->index].busy = false;
        else if (fetch->kind == Fetch::Kind::Resource)
            track.resources[fetch->index].busy = false;
    }
    m_fetches.clear();
}

// --- the end of a run ---

void StreamTask::finalise()
{
    abortFetches();
    const bool any = std::any_of(m_tracks.begin(), m_tracks.end(), [](const Track &track) {
        return std::any_of(track.entries.begin(), track.entries.end(), [](const Entry &entry) { return entry.done; });
    });
    if (!any)
        return fail(kDownloadError);
    reportFinal(downloaded());
    if (!isSubtitles()) {
        std::vector<std::string> inputs;
        for (const Track &track : m_tracks) {
            std::string playlist;
            if (!writeLocalPlaylist(track, &playlist))
                return fail(kFileError);
            inputs.push_back(playlist);
        }
        return startConversion(inputs, true);
    }
    std::vector<std::string> segments;
    for (const Entry &entry : m_tracks.front().entries) {
        if (entry.done)
            segments.push_back(entry.file);
    }
    const std::string merged = folder() + "/merged.vtt";
    if (!WebVttMerger::merge(segments, merged))
        return fail(kFileError);
    if (PathUtil::extension(m_plan.target) == "lrc")
        return startConversion({ merged }, false);
    if (std::rename(merged.c_str(), m_plan.target.c_str()) != 0)
        return fail(kFileError);
    FolderTree::remove(folder());
    setState(State::Finished);
    m_events.finished();
}

// The segments on disk as a VOD playlist of their own, with their keys and initialisation sections by file
// name; a gap left by missing live segments becomes a discontinuity.
bool StreamTask::writeLocalPlaylist(const Track &track, std::string *path) const
{
    double longest = 1;
    for (const Entry &entry : track.entries)
        longest = std::max(longest, entry.segment.duration);
    std::string text = "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-TARGETDURATION:"
        + std::to_string(std::lround(std::ceil(longest))) + "\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-PLAYLIST-TYPE:VOD\n";
    int map = -1;
    bool gap = false;
    bool first = true;
    bool keyed = false;
    for (const Entry &entry : track.entries) {
        if (!entry.done) {
            gap = true;
            continue;
        }
        if (!first && (gap || entry.segment.discontinuity))
            text += "#EXT-X-DISCONTINUITY\n";
        if (entry.map >= 0 && entry.map != map)
            text += "#EXT-X-MAP:URI=\"" + fileName(track.resources[static_cast<size_t>(entry.map)].file) + "\"\n";
        map = entry.map;
        if (entry.key >= 0) {
            text += "#EXT-X-KEY:METHOD=" + entry.keyMethod + ",URI=\""
                + fileName(track.resources[static_cast<size_t>(entry.key)].file)
                + "\",IV=" + (entry.iv.empty() ? sequenceIv(entry.segment.sequence) : entry.iv) + "\n";
            keyed = true;
        } else if (keyed) {
            text += "#EXT-X-KEY:METHOD=NONE\n";
            keyed = false;
        }
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.6f", entry.segment.duration);
        text += "#EXTINF:" + std::string(duration) + ",\n" + fileName(entry.file) + "\n";
        gap = false;
        first = false;
    }
    text += "#EXT-X-ENDLIST\n";
    *path = folder() + "/" + track.name + "/local.m3u8";
    return TextFile::write(*path, text);
}

void StreamTask::startConversion(std::vector<std::string> inputs, bool playlists)
{
    setState(State::Converting);
    auto run = std::make_shared<BackgroundRun>();
    run->token = CancelToken::create();
    m_background = run;
    ConversionJob job;
    job.id = id();
    job.inputs = std::move(inputs);
    job.target = m_plan.target;
    job.flags = m_plan.flags;
    job.quality = m_plan.quality;
    job.audioLanguage = m_plan.audioLanguage;
    job.audioTag = m_audioTag;
    job.keepInputs = true;
    job.playlists = playlists;
    job.tags = m_plan.tags;
    TransferLoop &loop = m_environment.loop;
    m_environment.postProcessor.convertJob(job, m_events, run->token, [run, &loop](int code) {
        run->code = code;
        run->done = true;
        loop.post([] {}); // wakes the loop so service() sees the result
    });
}

// DASH: ffmpeg reads the manifest and the chosen representations and writes the target in one pass; begin
// follows once it has opened them. A pause loses that pass (ffmpeg cannot continue one). It reads them through
// a loopback relay that adds the site's headers, cookies and proxy, which thereby stay off its command line.
void StreamTask::startDash()
{
    auto run = std::make_shared<BackgroundRun>();
    run->token = CancelToken::create();
    m_background = run;
    const std::string &url = m_plan.parts.front().url;
    auto relay = std::make_shared<LoopbackRelay>(url, m_environment.mediaHeaders.lookup(url),
                                                 m_environment.network.proxy());
    run->relay = relay.get();
    // Its reads take their site's turns with the engine's other requests and wait as a file's do; the row says while
    // they wait, and what for.
    relay->passGate(m_environment.sites, id(), [run, events = m_events](bool waiting, NetworkWait::Cause cause) {
        run->waiting = waiting;
        if (waiting)
            events.waitingFor(cause);
    });
    TransferLoop &loop = m_environment.loop;
    std::thread([run, relay, events = m_events, target = m_plan.target, quality = m_plan.quality,
                 language = m_plan.audioLanguage, tags = m_plan.tags, &loop]() mutable {
        ConversionProgress progress;
        progress.opened = [&](const MediaInfo &) {
            if (!run->token->isCancelled())
                events.begin(-1);
            run->percent = 0;
        };
        progress.advanced = [&](int percent, int64_t bytes) {
            run->percent = std::max(1, percent);
            run->bytes = bytes;
        };
        progress.held = [&relay] { return relay->isHolding(); };
        int code = relay->start()
            ? MediaConverter().convert({ MediaSource::relayedStream(relay->localUrl()) }, target, quality,
                                       { language, std::string(), std::string() }, std::string(), *run->token, progress,
                                       tags)
            : kInternalError;
        // Reads whose wait was over end the run in what the site did, whatever ffmpeg made of it (it may even have
        // gone on without them).
        const int troubled = relay->failureCode();
        if (troubled != 0) {
            if (code == 0)
                PathUtil::remove(target);
            code = troubled;
        }
        {
            std::lock_guard<std::mutex> lock(run->relayMutex);
            run->relay = nullptr;
        }
        relay.reset(); // its transfers end before the run counts as done
        run->code = code;
        run->done = true;
        loop.post([] {});
    }).detach();
}

void StreamTask::checkBackground()
{
    if (!m_background || !m_background->done)
        return;
    const int code = m_background->code;
    const int64_t bytes = m_background->bytes;
    m_background.reset();
    if (code != 0)
        return fail(code);
    if (!isHls())
        reportFinal(bytes);
    else
        FolderTree::remove(folder());
    setState(State::Finished);
    m_events.finished();
}

void StreamTask::fail(int code)
{
    abortFetches();
    if (m_background) {
        m_background->token->cancel();
        m_background.reset();
    }
    // Segments on disk are worth a retry; a stream that never gave one (a false playlist) leaves no folder.
    if (isHls() && downloaded() == 0)
        FolderTree::remove(folder());
    setState(State::Failed);
    m_events.failed(code);
}

// --- reports ---

void StreamTask::report(Clock::time_point now)
{
    if (now < m_nextReport)
        return;
    m_nextReport = now + kReportInterval;
    if (m_background) {
        const int percent = m_background->percent;
        // Not opened yet, or a progress report would tell the row that the reads no longer wait.
        if (percent < 0 || m_background->waiting)
            return;
        const int64_t bytes = m_background->bytes;
        const int64_t total = percent > 0 ? bytes * 100 / percent : -1;
        m_events.progress(-1, total, total, bytes, m_speed.sample(bytes, now));
        return;
    }
    // A progress report would tell the program the transfer is running again.
    if (!m_beginSent || m_networkWait.isWaiting())
        return;
    const int64_t bytes = downloaded();
    const int64_t total = estimatedTotal();
    m_events.progress(-1, total, total, bytes, m_speed.sample(bytes, now));
}

// The last progress report of the transfer: everything there is, at 100 %.
void StreamTask::reportFinal(int64_t bytes)
{
    m_events.progress(-1, bytes, bytes, bytes, m_speed.sample(bytes, Clock::now()));
}

int64_t StreamTask::downloaded() const
{
    int64_t bytes = 0;
    for (const Track &track : m_tracks) {
        for (const Entry &entry : track.entries)
            bytes += entry.done ? entry.bytes : 0;
    }
    for (const auto &fetch : m_fetches) {
        if (fetch->kind == Fetch::Kind::Segment)
            bytes += fetch->received;
    }
    return bytes;
}

// From the bytes per second of the segments so far; before the first one, from the variant's bandwidth.
int64_t StreamTask::estimatedTotal() const
{
    if (m_live)
        return -1;
    int64_t total = 0;
    for (const Track &track : m_tracks) {
        double doneSeconds = 0;
        double allSeconds = 0;
        int64_t doneBytes = 0;
        for (const Entry &entry : track.entries) {
            allSeconds += entry.segment.duration;
            if (entry.done) {
                doneSeconds += entry.segment.duration;
                doneBytes += entry.bytes;
            }
        }
        if (doneSeconds <= 0)
            return m_beginTotal;
        total += static_cast<int64_t>(doneBytes / doneSeconds * allSeconds);
    }
    return total;
}
