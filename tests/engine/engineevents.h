#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// One report of the engine, as one of the fourteen callbacks received it.
struct EngineEvent
{
    enum Kind {
        Begin,
        Progress,
        Done,
        OperateState,
        ParseReply,
        RequestReply,
        SearchReply,
        Associate,
        AssociateHistory,
        PerformRemote,
        ConvertProgress,
        Lyrics,
        VideoToMp3,
        SitesLogin,
    };

    Kind kind = Begin;
    int id = 0;
    int code = 0; // begin code, done index, operate code, reply HTTP argument, conversion file type
    int idx = 0;  // progress: connection index (-1 whole task)
    qint64 total = 0;
    qint64 block = 0;
    qint64 downloaded = 0;
    int speed = 0;
    QByteArray text;
    Qt::HANDLE thread = nullptr;
    qint64 targetSize = -1; // done(-1): size of the watched target at that moment
};

// Records every callback of every loaded engine copy. The engine calls plain C functions without a context
// pointer, so the recorder is process-wide.
class EngineEvents final
{
public:
    static EngineEvents &instance();

    void record(EngineEvent event);
    // A done(-1) for this id records the size the target had at that moment.
    void watchTarget(int id, const QString &path);
    // Runs with each event on the thread that reported it, the engine's own: a test may hold the engine there.
    void setOnEngineThread(std::function<void(const EngineEvent &)> hook);
    void clear();

    QList<EngineEvent> all() const;
    QList<EngineEvent> of(int id) const;
    QList<EngineEvent> of(int id, EngineEvent::Kind kind) const;
    int count() const;

    // Waits until `condition` holds over the recorded events (checked after each event and on time-out).
    bool waitFor(const std::function<bool(const QList<EngineEvent> &)> &condition, int timeoutMs);
    // Waits for the end of a download: done(-1) or operate state 64.
    bool waitForEnd(int id, int timeoutMs);
    // Waits until the whole-task progress of the id reaches `bytes`.
    bool waitForProgress(int id, qint64 bytes, int timeoutMs);

    // The C functions the engine calls.
    static void onDownloading(int id, int idx, long long total, long long block, long long downloaded, int speed);
    static void onBegin(int id, int code, long long total);
    static void onDone(int id, int idx);
    static void onOperateState(int id, int code);
    static void onParseReply(int id, int http, const char *text);
    static void onRequestReply(int id, int http, const char *text);
    static void onSearchReply(int id, int http, const char *text);
    static void onAssociate(int id, const char *text);
    static void onAssociateHistory(int id, const char *text);
    static void onPerformRemote(int id, int http, const char *text);
    static void onConvertProgress(int id, int fileType, int progress);
    static void onLyrics(int id, const char *path);
    static void onVideoToMp3(int id, const char *path);
    static void onSitesLogin(const char *json);

private:
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QList<EngineEvent> m_events;
    QHash<int, QString> m_targets;
    std::function<void(const EngineEvent &)> m_onEngineThread;
};
