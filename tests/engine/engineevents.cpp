/*
 * Collects the engine's callback reports in one process-wide list that tests can read or wait on.
 * Each static callback packs its arguments into an EngineEvent and hands it to record, which
 * stamps the thread, appends the event under the mutex, wakes waiters and then runs the optional
 * hook. The list queries work on copies, while waitFor sleeps on the condition variable until a
 * predicate over the whole list holds. The list outlives any one engine, so clear has to run
 * between tests or earlier events still count.
 */
#include "engineevents.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

// Copies the text, so the event does not depend on the caller's buffer once the callback returns;
// a null pointer gives an empty array.
EngineEvent event(EngineEvent::Kind kind, int id, int code = 0, const char *text = nullptr)
{
    EngineEvent made;
    made.kind = kind;
    made.id = id;
    made.code = code;
    made.text = text ? QByteArray(text) : QByteArray();
    return made;
}

} // namespace

EngineEvents &EngineEvents::instance()
{
    static EngineEvents events;
    return events;
}

void EngineEvents::record(EngineEvent event)
{
    // record runs directly on the reporting thread, so this is the thread TransferFixture::cleanup
    // compares with the test's own.
    event.thread = QThread::currentThreadId();
    std::function<void(const EngineEvent &)> hook;
    {
        QMutexLocker lock(&m_mutex);
        // The size is taken before the event is stored and waiters wake, so it shows the file as
        // done(-1) found it; a watched file that does not exist gives -1.
        if (event.kind == EngineEvent::Done && event.code == -1 && m_targets.contains(event.id))
            event.targetSize = QFileInfo::exists(m_targets.value(event.id))
                ? QFileInfo(m_targets.value(event.id)).size()
                : -1;
        m_events.append(event);
        m_changed.wakeAll();
        hook = m_onEngineThread;
    }
    // Runs on a copy after the lock is released, so the hook may block or query the recorder
    // without deadlocking on the non-recursive mutex.
    if (hook)
        hook(event);
}

void EngineEvents::setOnEngineThread(std::function<void(const EngineEvent &)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_onEngineThread = std::move(hook);
}

void EngineEvents::watchTarget(int id, const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_targets.insert(id, path);
}

void EngineEvents::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
    m_targets.clear();
    m_onEngineThread = nullptr;
}

QList<EngineEvent> EngineEvents::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

QList<EngineEvent> EngineEvents::of(int id) const
{
    QList<EngineEvent> found;
    for (const EngineEvent &each : all()) {
        if (each.id == id)
            found.append(each);
    }
    return found;
}

QList<EngineEvent> EngineEvents::of(int id, EngineEvent::Kind kind) const
{
    QList<EngineEvent> found;
    for (const EngineEvent &each : of(id)) {
        if (each.kind == kind)
            found.append(each);
    }
    return found;
}

int EngineEvents::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_events.size();
}

bool EngineEvents::waitFor(const std::function<bool(const QList<EngineEvent> &)> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&m_mutex);
    // The condition runs with the mutex held: it must judge the list it is given and not call
    // all() or of(). Events already recorded count, and a timeout of 0 still checks once.
    while (!condition(m_events)) {
        // Every wake-up shortens the remaining wait: with 1000 ms allowed and an unrelated event
        // at 400 ms, 600 are left.
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        m_changed.wait(&m_mutex, static_cast<unsigned long>(left));
    }
    return true;
}

bool EngineEvents::waitForEnd(int id, int timeoutMs)
{
    // onDone keeps its index in code, so done(2) does not end the wait but done(-1) does.
    return waitFor(
        [id](const QList<EngineEvent> &events) {
            return std::any_of(events.cbegin(), events.cend(), [id](const EngineEvent &each) {
                return each.id == id
                    && ((each.kind == EngineEvent::Done && each.code == -1)
                        || (each.kind == EngineEvent::OperateState && each.code == 64));
            });
        },
        timeoutMs);
}

bool EngineEvents::waitForProgress(int id, qint64 bytes, int timeoutMs)
{
    // For 1000 bytes, a report with idx 0 and 5000 downloaded does not count.
    return waitFor(
        [id, bytes](const QList<EngineEvent> &events) {
            return std::any_of(events.cbegin(), events.cend(), [&](const EngineEvent &each) {
                return each.id == id && each.kind == EngineEvent::Progress && each.idx == -1
                    && each.downloaded >= bytes;
            });
        },
        timeoutMs);
}

void EngineEvents::onDownloading(int id, int idx, long long total, long long block, long long downloaded, int speed)
{
    EngineEvent made = event(EngineEvent::Progress, id);
    made.idx = idx;
    made.total = total;
    made.block = block;
    made.downloaded = downloaded;
    made.speed = speed;
    instance().record(made);
}

void EngineEvents::onBegin(int id, int code, long long total)
{
    EngineEvent made = event(EngineEvent::Begin, id, code);
    made.total = total;
    instance().record(made);
}

void EngineEvents::onDone(int id, int idx)
{
    instance().record(event(EngineEvent::Done, id, idx));
}

void EngineEvents::onOperateState(int id, int code)
{
    instance().record(event(EngineEvent::OperateState, id, code));
}

void EngineEvents::onParseReply(int id, int http, const char *text)
{
    instance().record(event(EngineEvent::ParseReply, id, http, text));
}

void EngineEvents::onRequestReply(int id, int http, const char *text)
{
    instance().record(event(EngineEvent::RequestReply, id, http, text));
}

void EngineEvents::onSearchReply(int id, int http, const char *text)
{
    instance().record(event(EngineEvent::SearchReply, id, http, text));
}

void EngineEvents::onAssociate(int id, const char *text)
{
    instance().record(event(EngineEvent::Associate, id, 0, text));
}

void EngineEvents::onAssociateHistory(int id, const char *text)
{
    instance().record(event(EngineEvent::AssociateHistory, id, 0, text));
}

void EngineEvents::onPerformRemote(int id, int http, const char *text)
{
    instance().record(event(EngineEvent::PerformRemote, id, http, text));
}

void EngineEvents::onConvertProgress(int id, int fileType, int progress)
{
    // The file type is kept in code and the progress value in downloaded.
    EngineEvent made = event(EngineEvent::ConvertProgress, id, fileType);
    made.downloaded = progress;
    instance().record(made);
}

void EngineEvents::onLyrics(int id, const char *path)
{
    instance().record(event(EngineEvent::Lyrics, id, 0, path));
}

void EngineEvents::onVideoToMp3(int id, const char *path)
{
    instance().record(event(EngineEvent::VideoToMp3, id, 0, path));
}

void EngineEvents::onSitesLogin(const char *json)
{
    // This callback carries no id, so its events are found under id 0.
    instance().record(event(EngineEvent::SitesLogin, 0, 0, json));
}
