// A stand-in engine library with the engine's C exports. Built three ways: complete, without the login-cookie
// test (FAKE_WITHOUT_LOGIN_TEST) and without two required exports (FAKE_WITHOUT_REQUIRED).

#include "fakeengine.h"

#include "grabhiveutil.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Long enough for a reply that overtook its export to reach the wrapper's registration gate.
constexpr std::chrono::milliseconds kOvertakeHold(50);
// An export never waits on its report thread without a bound: that thread may be held by the caller.
constexpr std::chrono::milliseconds kOvertakeStartBound(1000);

// Runs posted reports one at a time, in the order they were posted, on a thread of its own. run()
// has no way out and the thread is not joined, so an object of this class must not be destroyed:
// the destructor of a running std::thread ends the process.
class ReportThread final
{
public:
    ReportThread()
        : m_thread([this] { run(); })
    {
    }

    // May be called from any thread, even from inside a report, because the mutex is free while a
    // report runs. One condition variable serves run(), waitIdle() and handle(), so all waiters
    // are woken and each tests its own condition.
    void post(std::function<void()> report)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(report));
        m_changed.notify_all();
    }

    // An empty queue is not enough: run() takes a report out before running it, and m_busy covers
    // that time. Must not be called from a report, which would wait for its own end.
    void waitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    // Blocks until the new thread has stored its id; straight after construction the id may still
    // be null.
    Qt::HANDLE handle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_handle != nullptr; });
        return m_handle;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_handle = QThread::currentThreadId();
        m_changed.notify_all();
        for (;;) {
            m_changed.wait(lock, [this] { return !m_queue.empty(); });
            std::function<void()> report = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            // Reports call into the wrapper, which may call exports that post further reports.
            // With the mutex held, post() would deadlock on this very thread.
            lock.unlock();
            report();
            lock.lock();
            // Cleared only after the report has returned and under the mutex, so waitIdle() cannot
            // wake while callback code is still running.
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    Qt::HANDLE m_handle = nullptr;
    // Must stay the last member. Members are constructed in declaration order and run() starts
    // using the mutex, the queue and the handle at once.
    std::thread m_thread;
};

// One scripted answer to one export call. With beforeReturn set, the answer is started before the
// export hands its id back to the caller.
struct Reply
{
    int http = 200;
    QByteArray text;
    bool beforeReturn = false;
};

// All that the tests, the threads calling exports and the report thread share. Every access goes
// through the mutex, which is not recursive: no function here may call another one that locks it
// while holding it.
struct State
{
    QMutex mutex;
    QList<FakeCall> calls;
    // Queues by export name, used up from the front by both result() and newId().
    QHash<QByteArray, QList<int>> results;
    QHash<QByteArray, QList<Reply>> replies;
    QSet<QByteArray> loginCookies;
    // Export name to the exact URLs for which that export answers true.
    QHash<QByteArray, QSet<QByteArray>> urlAnswers;
    std::function<void(const FakeCall &)> hook;
    // One counter for all exports that return ids, so ids from different exports do not collide
    // unless a test queues one. reset() leaves it alone, and ids keep rising from test to test.
    int nextId = 1;

    // The callbacks stay null until the matching setter is called, and reports for a null one are
    // dropped. reset() keeps them, so a wrapper that registered once goes on receiving reports.
    GrabhiveDownloadingFn downloading = nullptr;
    GrabhiveDownloadBeginFn begin = nullptr;
    GrabhiveDownloadDoneFn done = nullptr;
    GrabhiveOperateStateFn operateState = nullptr;
    GrabhiveReplyFn parseReply = nullptr;
    GrabhiveReplyFn requestReply = nullptr;
    GrabhiveReplyFn searchReply = nullptr;
    GrabhiveTextFn associate = nullptr;
    GrabhiveTextFn associateHistory = nullptr;
    GrabhiveReplyFn performRemote = nullptr;
    GrabhiveConvertProgressFn convertProgress = nullptr;
    GrabhiveTextFn lyrics = nullptr;
    GrabhiveTextFn videoToMp3 = nullptr;
    GrabhiveJsonFn sitesLogin = nullptr;
};

// Never destroyed: the report thread runs until the process ends.
State &state()
{
    static State *const s = new State;
    return *s;
}

ReportThread &reports()
{
    static ReportThread *const r = new ReportThread;
    return *r;
}

// Copies the bytes, so a recorded argument outlives the caller's buffer. Null becomes an empty
// array, which compares equal to an empty string in the recorded calls.
QByteArray text(const char *value)
{
    return value ? QByteArray(value) : QByteArray();
}

// Notes the call together with the calling thread, then runs the hook on that same thread. Exports
// call this before they take their result, so a hook can still queue the result or script the
// reply of the very call it is told about.
void record(const char *name, const QVariantList &args = {})
{
    const FakeCall call { QByteArray(name), args, QThread::currentThreadId() };
    std::function<void(const FakeCall &)> hook;
    {
        QMutexLocker lock(&state().mutex);
        state().calls.append(call);
        // Copied under the lock and called after it is released; a hook that asks for calls() or
        // queues a result would otherwise deadlock.
        hook = state().hook;
    }
    if (hook)
        hook(call);
}

// Takes the oldest queued value, or the fallback when nothing is queued. A queued 0 counts as a
// value and does not lead to the fallback.
int result(const char *name, int fallback)
{
    QMutexLocker lock(&state().mutex);
    QList<int> &queued = state().results[QByteArray(name)];
    return queued.isEmpty() ? fallback : queued.takeFirst();
}

// A queued value replaces the id without using up the counter. With nextId at 5 and -1 queued, the
// first call returns -1 and the second 5, leaving nextId at 6.
int newId(const char *name)
{
    QMutexLocker lock(&state().mutex);
    QList<int> &queued = state().results[QByteArray(name)];
    return queued.isEmpty() ? state().nextId++ : queued.takeFirst();
}

// Reads the pointer at delivery time and lets go of the lock before the caller uses it. A callback
// changed after a report was posted is thus honoured, and the callback may itself call exports.
template<typename Callback> Callback callback(Callback State::*member)
{
    QMutexLocker lock(&state().mutex);
    return state().*member;
}

void postReport(std::function<void()> report, bool beforeReturn)
{
    if (!beforeReturn) {
        reports().post(std::move(report));
        return;
    }
    // Shared because std::function needs a copyable lambda and a promise can only be moved. It
    // also keeps the promise alive when the wait below gives up and this function returns first.
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> running = started->get_future();
    reports().post([started, report] {
        // Set before the report runs, not after: the report may itself be held up until the export
        // has returned, and waiting for its end would then block both sides.
        started->set_value();
        report();
    });
    // If the report thread is still occupied after the bound, the export returns without the extra
    // hold and the reply follows later in its turn.
    if (running.wait_for(kOvertakeStartBound) == std::future_status::ready)
        std::this_thread::sleep_for(kOvertakeHold);
}

// Answers a scripted reply of the export through `deliver` with the id it returned.
void replyIfScripted(const char *name, int id, const std::function<void(int, int, const QByteArray &)> &deliver)
{
    Reply reply;
    {
        // The lock ends with this block, before the report is posted. The reply needs the same
        // mutex to find its callback, so holding it through postReport would keep an overtaking
        // reply from getting ahead.
        QMutexLocker lock(&state().mutex);
        QList<Reply> &scripted = state().replies[QByteArray(name)];
        if (scripted.isEmpty())
            return;
        reply = scripted.takeFirst();
    }
    postReport([deliver, id, reply] { deliver(id, reply.http, reply.text); }, reply.beforeReturn);
}

// The returned function looks the callback up each time it is run. The body pointer it passes is
// valid only during the call, so a receiver that needs the text longer has to copy it.
std::function<void(int, int, const QByteArray &)> replyThrough(GrabhiveReplyFn State::*member)
{
    return [member](int id, int http, const QByteArray &body) {
        if (GrabhiveReplyFn fn = callback(member))
            fn(id, http, body.constData());
    };
}

// Has the same signature as replyThrough, so replyIfScripted can take either. The text callbacks
// have no status argument, and the http value of a scripted reply is ignored here.
std::function<void(int, int, const QByteArray &)> textThrough(GrabhiveTextFn State::*member)
{
    return [member](int id, int, const QByteArray &body) {
        if (GrabhiveTextFn fn = callback(member))
            fn(id, body.constData());
    };
}

// Compares the URL byte for byte, so a trailing slash or another letter case gives false, as does
// an export name that has no answers set.
bool urlAnswer(const char *name, const char *url)
{
    QMutexLocker lock(&state().mutex);
    return state().urlAnswers.value(QByteArray(name)).contains(text(url));
}

template<typename Fn> void setCallback(const char *name, Fn State::*member, Fn fn)
{
    // Comes before the lock because record() takes the same mutex. A call hook therefore runs
    // while the previous callback is still in place.
    record(name);
    QMutexLocker lock(&state().mutex);
    state().*member = fn;
}

} // namespace

// ---- control ----

void FakeEngine::reset()
{
    // Lets reports of the previous test finish before their state is cleared. It has to happen
    // before the lock is taken, since those reports need the mutex, and reset() must not be called
    // from the report thread.
    reports().waitIdle();
    QMutexLocker lock(&state().mutex);
    state().calls.clear();
    state().results.clear();
    state().replies.clear();
    state().loginCookies.clear();
    state().urlAnswers.clear();
    state().hook = nullptr;
}

// Returns a snapshot; calls recorded later do not appear in it.
QList<FakeCall> FakeEngine::calls()
{
    QMutexLocker lock(&state().mutex);
    return state().calls;
}

QList<FakeCall> FakeEngine::calls(const QByteArray &name)
{
    QList<FakeCall> matching;
    // calls() does the locking, so this function takes no lock of its own.
    for (const FakeCall &call : calls()) {
        if (call.name == name)
            matching.append(call);
    }
    return matching;
}

int FakeEngine::callCount(const QByteArray &name)
{
    return calls(name).size();
}

// Tells the id that the next call without a queued result will get, without using it up. It holds
// only as long as no other thread calls an id-returning export in between.
int FakeEngine::peekNextId()
{
    QMutexLocker lock(&state().mutex);
    return state().nextId;
}

// Values are used in the order queued: after 7 and then 0, stopDownload returns 7, then 0, then
// its fallback. For exports that return ids, the value takes the place of the id.
void FakeEngine::queueResult(const QByteArray &name, int value)
{
    QMutexLocker lock(&state().mutex);
    state().results[name].append(value);
}

// Used up only by the exports that call replyIfScripted: parseUtubedlUrl,
// requestFromRemoteWwebServer, search, associate, associateHistory and parseUrl. Replies for the
// rest have to be sent with the fire functions.
void FakeEngine::scriptReply(const QByteArray &name, int http, const QByteArray &text, bool beforeReturn)
{
    QMutexLocker lock(&state().mutex);
    state().replies[name].append(Reply { http, text, beforeReturn });
}

void FakeEngine::setLoginCookie(const QByteArray &host, const QByteArray &cookieName)
{
    QMutexLocker lock(&state().mutex);
    // The newline keeps the two parts apart; without it, "ab" with "c" would match "a" with "bc".
    state().loginCookies.insert(host + '\n' + cookieName);
}

void FakeEngine::setUrlAnswer(const QByteArray &name, const QByteArray &url)
{
    QMutexLocker lock(&state().mutex);
    state().urlAnswers[name].insert(url);
}

// The hook runs on whichever thread calls the export, so it may be entered from several threads at
// once. An empty function removes it.
void FakeEngine::setCallHook(std::function<void(const FakeCall &)> hook)
{
    QMutexLocker lock(&state().mutex);
    state().hook = std::move(hook);
}

// Like the other fire functions, this only posts: arguments are copied into the report and the
// callback runs later on the report thread. Call waitIdle() to know that it has been delivered.
// The id is passed on unchecked, so a test can report on ids that no export returned.
void FakeEngine::fireDownloading(int id, int idx, qint64 total, qint64 block, qint64 downloaded, int speed)
{
    reports().post([=] {
        if (auto fn = callback(&State::downloading))
            fn(id, idx, total, block, downloaded, speed);
    });
}

void FakeEngine::fireBegin(int id, int code, qint64 total)
{
    reports().post([=] {
        if (auto fn = callback(&State::begin))
            fn(id, code, total);
    });
}

void FakeEngine::fireDone(int id, int idx)
{
    reports().post([=] {
        if (auto fn = callback(&State::done))
            fn(id, idx);
    });
}

void FakeEngine::fireOperateState(int id, int code)
{
    reports().post([=] {
        if (auto fn = callback(&State::operateState))
            fn(id, code);
    });
}

void FakeEngine::fireParseReply(int id, int http, const QByteArray &text)
{
    reports().post([=] { replyThrough (&State::parseReply)(id, http, text); });
}

void FakeEngine::fireRequestReply(int id, int http, const QByteArray &text)
{
    reports().post([=] { replyThrough (&State::requestReply)(id, http, text); });
}

void FakeEngine::fireSearchReply(int id, int http, const QByteArray &text)
{
    reports().post([=] { replyThrough (&State::searchReply)(id, http, text); });
}

void FakeEngine::fireAssociate(int id, const QByteArray &text)
{
    // The 0 fills the status argument, which textThrough ignores.
    reports().post([=] { textThrough (&State::associate)(id, 0, text); });
}

void FakeEngine::fireAssociateHistory(int id, const QByteArray &text)
{
    reports().post([=] { textThrough (&State::associateHistory)(id, 0, text); });
}

void FakeEngine::firePerformRemote(int id, int http, const QByteArray &text)
{
    reports().post([=] { replyThrough (&State::performRemote)(id, http, text); });
}

void FakeEngine::fireConvertProgress(int id, int fileType, int progress)
{
    reports().post([=] {
        if (auto fn = callback(&State::convertProgress))
            fn(id, fileType, progress);
    });
}

void FakeEngine::fireLyrics(int id, const QByteArray &path)
{
    reports().post([=] { textThrough (&State::lyrics)(id, 0, path); });
}

void FakeEngine::fireVideoToMp3(int id, const QByteArray &path)
{
    reports().post([=] { textThrough (&State::videoToMp3)(id, 0, path); });
}

void FakeEngine::fireSitesLogin(const QByteArray &json)
{
    reports().post([=] {
        if (auto fn = callback(&State::sitesLogin))
            fn(json.constData());
    });
}

void FakeEngine::waitIdle()
{
    reports().waitIdle();
}

// Comparable with the thread stored in each FakeCall, which shows whether an export was called
// from inside a report.
Qt::HANDLE FakeEngine::reportThread()
{
    return reports().handle();
}

// ---- the engine's exports ----

extern "C" {

// Starts nothing by itself: begin, progress and completion reach the wrapper only when a test
// fires them with the returned id.
int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra)
{
    record("downloadFile", { text(url), text(savePath), highSpeed, flags, quality, text(extra) });
    return newId("downloadFile");
}

void pauseDownload(int id)
{
    record("pauseDownload", { id });
}

void goonDownload(int id)
{
    record("goonDownload", { id });
}

void cancelDownoad(int id)
{
    record("cancelDownoad", { id });
}

int stopDownload(int id)
{
    record("stopDownload", { id });
    return result("stopDownload", 0);
}

void setHightSpeedDownload(int id, bool on)
{
    record("setHightSpeedDownload", { id, on });
}

void terminationAll(void)
{
    record("terminationAll");
}

void unzipfile(const char *path)
{
    record("unzipfile", { text(path) });
}

void checkUpdateYoutbueDl(const char *value)
{
    record("checkUpdateYoutbueDl", { text(value) });
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    record("parseUtubedlUrl", { text(url), text(cookies) });
    const int id = newId("parseUtubedlUrl");
    // Posted after the id is taken, because the reply carries it. A reply scripted with
    // beforeReturn can reach the callback while the caller does not yet know this id.
    replyIfScripted("parseUtubedlUrl", id, replyThrough(&State::parseReply));
    return id;
}

int requestFromRemoteWwebServer(const char *request, const char *cookies)
{
    record("requestFromRemoteWwebServer", { text(request), text(cookies) });
    const int id = newId("requestFromRemoteWwebServer");
    replyIfScripted("requestFromRemoteWwebServer", id, replyThrough(&State::requestReply));
    return id;
}

void setProxyServer(const char *proxy, const char *credentials)
{
    record("setProxyServer", { text(proxy), text(credentials) });
}

int search(const char *url, const char *cookies)
{
    record("search", { text(url), text(cookies) });
    const int id = newId("search");
    replyIfScripted("search", id, replyThrough(&State::searchReply));
    return id;
}

int associate(const char *value)
{
    record("associate", { text(value) });
    const int id = newId("associate");
    replyIfScripted("associate", id, textThrough(&State::associate));
    return id;
}

int associateHistory(void)
{
    record("associateHistory");
    const int id = newId("associateHistory");
    replyIfScripted("associateHistory", id, textThrough(&State::associateHistory));
    return id;
}

void saveAssociateHistory(const char *value)
{
    record("saveAssociateHistory", { text(value) });
}

void eraseAssociateHistory(const char *value)
{
    record("eraseAssociateHistory", { text(value) });
}

void setDownloadTask(int count)
{
    record("setDownloadTask", { count });
}

int parseUrl(int type, const char *url, int quality, const char *subtitleFormat, const char *subtitleLanguage,
             const char *folder, const char *cookies, bool flag, const char *fileIdText)
{
    record("parseUrl",
           { type, text(url), quality, text(subtitleFormat), text(subtitleLanguage), text(folder), text(cookies), flag,
             text(fileIdText) });
    const int id = newId("parseUrl");
    // Answers through the same callback as requestFromRemoteWwebServer, not through the one of
    // parseUtubedlUrl, although its replies are scripted under its own name.
    replyIfScripted("parseUrl", id, replyThrough(&State::requestReply));
    return id;
}

void rsaEncrypt(const char *in, char *out)
{
    record("rsaEncrypt", { text(in) });
    // Writes nine characters and the closing NUL, so the caller's buffer needs at least ten bytes;
    // the input has no influence on the result.
    qstrcpy(out, "encrypted");
}

// Writes 4096 bytes whatever the input is, so the caller's buffer must be at least that large.
void rsaDecrypt(const char *in, char *out)
{
    record("rsaDecrypt", { text(in) });
    // Fills the whole buffer without a NUL: the wrapper must stop at the buffer's end.
    memset(out, 'x', 4096);
}

int performRemoteUrl(const char *url, const char *body, bool post)
{
    record("performRemoteUrl", { text(url), text(body), post });
    // Scripted replies are not looked up here; a test answers with firePerformRemote and this id.
    return newId("performRemoteUrl");
}

int getMediaDuration(const char *path)
{
    record("getMediaDuration", { text(path) });
    return result("getMediaDuration", 0);
}

// This and the two exports below look answers up under their own names, so the same URL can be
// true for one and false for another.
bool isSearchlistUrl(const char *url)
{
    record("isSearchlistUrl", { text(url) });
    return urlAnswer("isSearchlistUrl", url);
}

bool isSearchMixedUlr(const char *url)
{
    record("isSearchMixedUlr", { text(url) });
    return urlAnswer("isSearchMixedUlr", url);
}

bool isUrlInSupportedSites(const char *url)
{
    record("isUrlInSupportedSites", { text(url) });
    return urlAnswer("isUrlInSupportedSites", url);
}

int convertSubtitleToLyrics(const char *path)
{
    record("convertSubtitleToLyrics", { text(path) });
    return newId("convertSubtitleToLyrics");
}

int convertVideoToMp3(int a, const char *path, int b)
{
    record("convertVideoToMp3", { a, text(path), b });
    // Progress and the finished path come only from fireConvertProgress and fireVideoToMp3.
    return newId("convertVideoToMp3");
}

#ifndef FAKE_WITHOUT_LOGIN_TEST
bool isLoginCookiesTagMatched(const char *hostOrSiteKey, const char *cookieName)
{
    record("isLoginCookiesTagMatched", { text(hostOrSiteKey), text(cookieName) });
    // Taken only after record(), which locks the same mutex.
    QMutexLocker lock(&state().mutex);
    return state().loginCookies.contains(text(hostOrSiteKey) + '\n' + text(cookieName));
}
#endif

bool setMediaMetadatas(const char *path, const char *tagJson)
{
    record("setMediaMetadatas", { text(path), text(tagJson) });
    // Succeeds unless a test queues 0; any other queued value also counts as success.
    return result("setMediaMetadatas", 1) != 0;
}

void setDownloadingCallback(GrabhiveDownloadingFn fn)
{
    setCallback("setDownloadingCallback", &State::downloading, fn);
}

void setDownloadBeginCallback(GrabhiveDownloadBeginFn fn)
{
    setCallback("setDownloadBeginCallback", &State::begin, fn);
}

void setDownloadDoneCallback(GrabhiveDownloadDoneFn fn)
{
    setCallback("setDownloadDoneCallback", &State::done, fn);
}

void setDownloadOperateStateCallback(GrabhiveOperateStateFn fn)
{
    setCallback("setDownloadOperateStateCallback", &State::operateState, fn);
}

void setParseUtubedlUrlCallback(GrabhiveReplyFn fn)
{
    setCallback("setParseUtubedlUrlCallback", &State::parseReply, fn);
}

void setRequestFromRemoteWwebServerCallback(GrabhiveReplyFn fn)
{
    setCallback("setRequestFromRemoteWwebServerCallback", &State::requestReply, fn);
}

#ifndef FAKE_WITHOUT_REQUIRED
// Left out together with clearBatchParse in the build without required exports, so looking up
// either symbol by name fails there.
void setSearchResultCallback(GrabhiveReplyFn fn)
{
    setCallback("setSearchResultCallback", &State::searchReply, fn);
}
#endif

void setAssociateCallback(GrabhiveTextFn fn)
{
    setCallback("setAssociateCallback", &State::associate, fn);
}

void setAssociateHistoryCallback(GrabhiveTextFn fn)
{
    setCallback("setAssociateHistoryCallback", &State::associateHistory, fn);
}

void setPerformRemoteUrlCallback(GrabhiveReplyFn fn)
{
    setCallback("setPerformRemoteUrlCallback", &State::performRemote, fn);
}

void setConvertProgressCallback(GrabhiveConvertProgressFn fn)
{
    setCallback("setConvertProgressCallback", &State::convertProgress, fn);
}

void setConvertSubtitleToLyricsCallback(GrabhiveTextFn fn)
{
    setCallback("setConvertSubtitleToLyricsCallback", &State::lyrics, fn);
}

void setConvertVideoToMp3Callback(GrabhiveTextFn fn)
{
    setCallback("setConvertVideoToMp3Callback", &State::videoToMp3, fn);
}

void setSitesLoginUrlInfoCallback(GrabhiveJsonFn fn)
{
    setCallback("setSitesLoginUrlInfoCallback", &State::sitesLogin, fn);
}

#ifndef FAKE_WITHOUT_REQUIRED
void clearBatchParse(void)
{
    record("clearBatchParse");
}
#endif

} // extern "C"
