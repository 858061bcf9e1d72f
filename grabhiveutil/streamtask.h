#pragma once

#include "causeteller.h"
#include "connection.h"
#include "hlsplaylist.h"
#include "networkwait.h"
#include "speedmeter.h"
#include "stallbound.h"
#include "task.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CancelToken;
class LoopbackRelay;

// HLS, DASH and subtitle streams (flags with 4 or 8). HLS (live recordings and WebVTT subtitle streams
// included) is fetched here, segment by segment, into a folder under the save path ("<target>.hls"), which
// survives pause and failure so a resume fetches only what is missing; the segments then become the target
// through a local playlist and the converter (subtitles: one WebVTT file). A live playlist (no end tag) is
// followed until "End Download" and then finalised. DASH is read by ffmpeg itself, straight into the target.
class StreamTask final : public Task, private Connection::Owner
{
public:
    StreamTask(TaskPlan plan, TaskEnvironment &environment);
    ~StreamTask() override;

    void start() override;
    void pause() override;
    void cancel() override;
    // Live: finalise what was recorded and send done(-1); anything else keeps its data like a pause.
    int stop() override;
    void setHighSpeed(bool on) override;
    void service(Clock::time_point now) override;
    void shutdown() override;
    // Not while it waits out a server that does not answer, drips or closes its connections with no request under
    // way, nor while it knocks at its site in trouble beside the slots or stalled while rows waited: the slot goes to
    // the next task meanwhile.
    bool holdsSlot() const override;
    bool canKnockBeside() const override { return true; }
    bool knocksBeside() const override;

private:
    // A segment of a track, as far as this task got with it.
    struct Entry
    {
        HlsSegment segment;
        int key = -1; // index into the track's resources
        int map = -1;
        std::string keyMethod;
        std::string iv; // as the playlist gave it; "" when the sequence number is the IV
        std::string file;
        int64_t bytes = 0;
        bool done = false;
        bool busy = false;
        bool missing = false; // a live segment that left the window before it was fetched
    };

    // A key or an initialisation section, fetched once and shared by the segments that name it.
    struct Resource
    {
        std::string url;
        HlsByteRange range;
        std::string file;
        bool done = false;
        bool busy = false;
    };

    struct Track
    {
        std::string name; // its folder: "video", "audio" or "subtitles"
        std::string playlistUrl;
        int64_t bandwidth = 0;
        bool playlistSeen = false;
        bool ended = false;
        int64_t nextSequence = -1; // live: the first sequence number not yet taken
        Clock::time_point grewAt {}; // live: when its playlist last brought new segments
        std::vector<Entry> entries;
        std::vector<Resource> resources;
    };

    struct Fetch
    {
        enum class Kind { Master, Playlist, Resource, Segment };
        Kind kind = Kind::Master;
        int track = -1;
        size_t index = 0;
        std::string url;
        HlsByteRange range;
        std::unique_ptr<Connection> connection;
        std::string body; // playlists
        std::string partPath;
        int fd = -1;
        int64_t received = 0;
        int64_t skip = 0; // a server that ignored the range sends the whole resource
        long status = 0;
        int writeError = 0; // errno of a failed open or write
        bool requestSent = false; // the failed request had reached the server
        Clock::time_point retryAt {};
        std::chrono::seconds serverDelay { -1 }; // the answer's Retry-After; -1: none
    };

    // Work of another thread (ffmpeg): a DASH download or the final conversion.
    struct BackgroundRun
    {
        std::shared_ptr<CancelToken> token;
        std::atomic<bool> done { false };
        std::atomic<int> code { 0 };
        std::atomic<int64_t> bytes { 0 };
        std::atomic<int> percent { -1 }; // -1 until the inputs are open
        std::atomic<bool> waiting { false }; // its reads wait for their site's turn
        // DASH: what ffmpeg reads through, while the run uses it; never destroyed on the task's side.
        std::mutex relayMutex;
        LoopbackRelay *relay = nullptr;
    };

    // Connection::Owner
    bool onHeaders(Connection &connection) override;
    size_t onBody(Connection &connection, const char *data, size_t size) override;
    void onFinished(Connection &connection, CURLcode code) override;

    bool isHls() const;
    bool isSubtitles() const;
    std::string folder() const { return m_plan.target + ".hls"; }

    // Retries, refreshes and further segments.
    void goOn(Clock::time_point now);
    bool isRecording() const;
    bool isUnderWay() const;
    bool isDue(Clock::time_point now) const;
    bool hasTurn(Clock::time_point now);
    void awaitSite(int siteCode, Clock::time_point now);
    bool mayKnock(const Fetch &fetch, Clock::time_point now);
    // Its requests have moved less than the stall bound for a while, with rows waiting: they go on beside the slots
    // as their sites' knocks, and the slot goes to those rows.
    void stepAsideWhenInDoubt(Clock::time_point now);
    void launch(std::unique_ptr<Fetch> fetch);
    void connect(Fetch &fetch);
    void launchSegments(Clock::time_point now);
    int connectionLimit() const;
    int segmentFetches() const;
    bool launchEntry(Track &track, size_t index);
    bool ensureResource(Track &track, int index);
    // Sends the fetches whose time has come; with nothing under way, the first only on its site's turn.
    void sendDue(Clock::time_point now);
    // Whether a fetch may go out beside one under way.
    bool goesTogether() const;
    void refreshLive(Clock::time_point now);
    void completed(std::unique_ptr<Fetch> fetch, const std::string &effectiveUrl);
    void failed(std::unique_ptr<Fetch> fetch, int code);
    // Schedules the fetch's next try after a failure; false when it is not tried again. `*failure` becomes what the
    // wait judged it (a slow server's time-out).
    bool scheduleRetry(Fetch &fetch, int *failure);

    void takeMaster(const HlsPlaylist &playlist);
    void addTrack(const std::string &name, const std::string &url, int64_t bandwidth);
    void takePlaylist(Track &track, const HlsPlaylist &playlist);
    int resourceIndex(Track &track, const std::string &url, const HlsByteRange &range, const std::string &name);
    void checkSignature(Track &track, const HlsPlaylist &playlist);
    bool allPlaylistsSeen() const;
    void sendBegin();
    bool allFetched() const;

    void finalise();
    bool writeLocalPlaylist(const Track &track, std::string *path) const;
    void startConversion(std::vector<std::string> inputs, bool playlists);
    void startDash();
    void checkBackground();
    void fail(int code);
    // Before the run's requests are dropped for good (a pause, a cancel): those out unanswered, the relay's too, count
    // as their sites' knocks.
    void cutKnocksOfRun();
    void abortFetches();
    std::vector<Connection *> runningConnections() const;
    void closeFetch(Fetch &fetch, bool keepFile);

    void report(Clock::time_point now);
    void reportFinal(int64_t bytes);
    int64_t downloaded() const;
    int64_t estimatedTotal() const;

    MediaRequestHeaders m_extra;
    std::vector<Track> m_tracks;
    std::vector<std::unique_ptr<Fetch>> m_fetches;
    std::shared_ptr<BackgroundRun> m_background;
    bool m_highSpeed = false;
    bool m_live = false;
    bool m_beginSent = false;
    std::string m_audioTag; // the language of the chosen audio rendition: its segments do not carry it
    int64_t m_beginTotal = -1;
    int m_waitCode = 0; // the failure the wait rides out, and ends in when its window is over
    bool m_beside = false; // runs without a slot, knocking at its site in trouble, until its turn for one comes
    bool m_mediaServed = false; // a segment or a resource came whole since the run began or last failed
    int m_failures = 0; // of the run's requests, since one was last served whole
    Clock::time_point m_nextTry {}; // no request of the run goes out before: the next try of its last failure
    SpeedMeter m_speed;
    NetworkWait m_networkWait;
    CauseTeller m_causeTeller;
    StallBound m_stallBound;
    Clock::time_point m_nextReport {};
    Clock::time_point m_nextRefresh {};
};
