#pragma once

#include "causeteller.h"
#include "connection.h"
#include "networkwait.h"
#include "proxycheck.h"
#include "resumerecord.h"
#include "speedmeter.h"
#include "stallbound.h"
#include "task.h"

#include <atomic>
#include <memory>
#include <vector>

class CancelToken;

// A task that fetches one or two files over http(s) with libcurl and then finalises them: pause and resume from
// the partial file (Range, validated by size, ETag and Last-Modified), bounded retries of transient errors,
// and in high-speed mode up to eight connections, each on its own range.
class TransferTask final : public Task, private Connection::Owner
{
public:
    TransferTask(TaskPlan plan, TaskEnvironment &environment);
    ~TransferTask() override;

    void start() override;
    void look() override;
    void pause() override;
    void cancel() override;
    int stop() override;
    void setHighSpeed(bool on) override;
    void service(Clock::time_point now) override;
    void shutdown() override;
    // Not while it waits out a server that does not answer, drips or closes its connections with nothing under way,
    // nor while it knocks at its site in trouble beside the slots, nor once it crawled over a turn or stalled while
    // rows waited: the slot goes to the next task meanwhile.
    bool holdsSlot() const override;
    bool canKnockBeside() const override { return true; }
    bool knocksBeside() const override;
    bool isOnTrial() const override { return m_onTrial; }
    bool canLook() const override { return !m_prepared; }
    bool looks() const override { return state() == State::Active && m_looking; }
    bool isOnFirstTry() const override { return state() == State::Active && m_firstTry; }

private:
    struct Segment
    {
        int64_t start = 0;
        int64_t pos = 0;
        int64_t end = -1; // exclusive; -1 while the size is unknown
        std::unique_ptr<Connection> connection;
        int slot = -1; // connection index in reports, in multi-connection mode
        int retries = 0;
        bool goesOn = false; // a piece ended and the range asks for its next one: still in use
        Clock::time_point retryAt {};
        int64_t posAtConnect = 0;
        int64_t requestEnd = -1; // exclusive end the current request asked for; -1: the segment's end
        int64_t recordedPos = -1; // written() in the last saved record; -1 before the first one with this segment
        std::vector<char> pending; // received, not yet written: the bytes just below pos
        SpeedMeter speed;
        // Outcome of the current connection.
        bool reachedEnd = false;
        int writeError = 0; // errno of a failed write
        long httpStatus = 0;
        bool requestSent = false; // the failed request had reached the server
        std::string failedUrl; // where the failed request went, redirects followed
        int refusal = 0; // a 401 or 403 through the proxy, until the proxy check tells whose it was
        std::chrono::seconds serverDelay { -1 }; // the answer's Retry-After; -1: none

        bool isComplete() const { return end >= 0 && pos >= end; }
        // How far the data in the partial file reaches.
        int64_t written() const { return pos - static_cast<int64_t>(pending.size()); }
    };

    struct Part
    {
        PartPlan plan;
        int fd = -1;
        int64_t total = -1;
        bool rangesOk = false;
        std::string etag;
        std::string lastModified;
        bool headersSeen = false; // in this run
        bool needsReset = false; // the server's file changed or ignored our range: start it over
        bool plainOnly = false; // the server sent other bytes than the range asked for: no more ranges
        bool spaceReserved = false;
        std::vector<std::unique_ptr<Segment>> segments; // ordered by start
    };

    // Shared with the post-processing worker, which may outlive a pause of the task.
    struct ConversionRun
    {
        std::shared_ptr<CancelToken> token;
        std::atomic<bool> done { false };
        std::atomic<int> code { 0 };
    };

    // Connection::Owner
    bool onHeaders(Connection &connection) override;
    size_t onBody(Connection &connection, const char *data, size_t size) override;
    void onFinished(Connection &connection, CURLcode code) override;

    void run(bool look);
    bool prepareParts();
    void loadPart(Part &part, const ResumePart *saved);
    bool openFiles();
    void closeFiles();
    void resetPart(Part &part);
    void truncate(Part &part);
    void reserveSpace(Part &part);
    void saveRecord();
    bool store(Part &part, Segment &segment, const char *data, int64_t size);
    bool flush(Part &part, Segment &segment);
    void flushAll();
    void removeTemporaries();

    void launchConnections(Clock::time_point now);
    void connect(Part &part, Segment &segment, Clock::time_point now);
    bool splitLargest(Clock::time_point now);
    void enterMultiMode();
    int connectionLimit(Clock::time_point now);
    bool servesInEarnest() const;
    // A refused extra connection: the ranges go on over the connections the server serves until it may take more.
    void holdBack(Segment &segment, Clock::time_point now);
    // The server answers again after a wait: every range comes back at once.
    void endHolds(Clock::time_point now);
    int busySegments() const;
    bool hasAnyConnection() const;
    // A range waits for its next try, and its time has come.
    bool isDue(Clock::time_point now) const;
    int takeSlot();
    void releaseSlot(Segment &segment);

    bool acceptFullBody(Part &part, Segment &segment, Connection &connection);
    bool acceptRange(Part &part, Segment &segment, const ResponseInfo &response);
    Segment &adoptAsWholeFile(Part &part, Segment &segment);
    void markHeadersSeen(Part &part);
    void sendBeginWhenReady();
    void segmentCompleted(Segment &segment);
    void handleFailure(Part &part, Segment &segment, int code, Clock::time_point now);
    // The range waits for the check of whether `status` was the proxy's refusal; one check serves every range.
    void awaitProxyCheck(Segment &segment, int status, const std::string &url);
    // Starts the check of the refused site once the proxy refused the check of no site.
    bool isProxyCheckDone();
    void settleProxyCheck(Clock::time_point now);
    // Schedules the segment's next try within the wait for the network or the server; false when this task does
    // not wait or its wait is over. `*failure` becomes what the wait judged it (a slow server's time-out).
    bool waitItOut(Segment &segment, const std::string &link, int *failure, Clock::time_point now);
    void awaitSite(int siteCode, Clock::time_point now);
    void beginTurn(Clock::time_point now);
    // A transfer that crawls over its turn while rows wait for a slot gives its own to them.
    void takeTurns(Clock::time_point now);
    // A transfer that has moved less than the stall bound for a while, with rows waiting, leaves them its slot and
    // its request goes on beside the slots, as its site's knock, until the stall bound judges it; with no place
    // beside, its request ends there.
    void stepAsideWhenInDoubt(Clock::time_point now);
    // A first try that moved at the stall bound over its grace is proven: a look takes a slot, or waits for one keeping
    // its bytes. One that showed nothing steps aside as a transfer in doubt, while rows wait.
    void judgeFirstTry(Clock::time_point now);
    void endFirstTry();
    // With rows waiting, its request, which has shown nothing for `unmoved`, goes on beside the slots as its sites'
    // knock, or ends with every place taken.
    void stepAside(Clock::time_point now, Clock::duration unmoved);
    // Served again beside the slots: the transfer takes a free slot, or gives way to the rows in line before it.
    void comeBackFromBeside(Clock::time_point now);
    // Stops its connections, keeping its bytes, and waits for a slot in turn.
    void giveWay(Clock::time_point now);
    void stopForSlot(Clock::time_point now);
    // Its site in trouble served it again: until it has moved at the stall bound for a whole window, the site stays
    // in trouble for its other tasks and this one keeps to one connection.
    void beginTrial(Clock::time_point now);
    void settleTrial(Clock::time_point now);
    // The site served in earnest: every task may ask it again, and a later wait is a new one.
    void siteServed();
    // A transfer that has moved nothing for a while says what it waits for.
    void noticeStall(Clock::time_point now);
    // A transfer whose server still sends, but less than the stall bound while it is in doubt, says that the site
    // sends very slowly, until it moves at the bound again.
    void noticeSlowness(Clock::time_point now);
    std::vector<Connection *> runningConnections() const;
    bool isThroughProxy() const;

    void finishTransfers(Clock::time_point now);
    void checkConversion();
    void fail(int code);
    void abortConnections();
    void reapGraveyard();

    void report(Clock::time_point now);
    void reportHeld();
    int64_t total() const;
    int64_t downloaded() const;
    bool allComplete() const;
    static bool hasConnection(const Part &part);
    static bool isInUse(const Segment &segment);
    bool locate(const Connection &connection, Part **part, Segment **segment);

    std::vector<Part> m_parts;
    std::vector<std::unique_ptr<Connection>> m_graveyard; // dropped inside curl callbacks; freed in service()
    std::unique_ptr<ProxyCheck> m_proxyCheck;
    std::unique_ptr<ProxyCheck> m_siteCheck; // the refused site asked again, after the proxy refused the check
    std::string m_refusedUrl;
    std::shared_ptr<ConversionRun> m_conversion;
    ResumeRecord m_record;
    bool m_prepared = false;
    bool m_highSpeed = false;
    bool m_splitBlocked = false; // the server ignores ranges
    int m_connectionCap = 0; // connections the server serves while it refuses more; 0: none
    int m_holdRound = 0; // holds in this run: each one after a lift waits longer
    Clock::time_point m_holdUntil {}; // when the server is asked for the held ranges again
    bool m_multi = false; // more than one connection: per-connection reports and done(idx)
    bool m_beginSent = false;
    bool m_recordDirty = false;
    bool m_fileError = false;
    bool m_stallTold = false;
    bool m_slowTold = false;
    int m_resets = 0;
    int m_waitCode = 0; // the failure the wait rides out, and ends in when its window is over
    // Runs without a slot: gave it to the rows waiting behind it, or knocks at its site in trouble, until its turn for
    // one comes.
    bool m_yielded = false;
    bool m_onTrial = false;
    bool m_looking = false; // a first try sent without a slot
    bool m_firstTry = false; // the first run's try, not yet judged
    Clock::time_point m_triedSince {};
    Clock::time_point m_trialSince {}; // since when it has moved at the stall bound, on trial
    Clock::time_point m_turnSince {};
    int64_t m_turnBytes = 0; // downloaded when the turn began
    unsigned m_slotsUsed = 0;
    SpeedMeter m_speed;
    NetworkWait m_networkWait;
    CauseTeller m_causeTeller;
    StallBound m_stallBound;
    int64_t m_movedSinceFailure = 0; // over all connections: a wait ends on real data, not on a head or a drip
    int64_t m_bytesTold = -1; // in the last progress report of this run
    Clock::time_point m_lastByteAt {};
    Clock::time_point m_nextReport {};
    Clock::time_point m_nextSave {};
};
