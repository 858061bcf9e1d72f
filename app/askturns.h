#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>

class QNetworkReply;
class QObject;
class QUrl;

// When the program may ask a server of its own accord again: its searches, its home page and the maker's services.
// An origin (scheme, host, port) that answered busy (BusyStatus), did not answer, or could not be reached is asked
// no sooner than the delay it named (Retry-After) and the growing interval of its run of failures (1, 2, 4 ... 60 s),
// whichever is later; its first answer in earnest ends its trouble. One for the program; any thread.
class AskTurns final
{
public:
    static constexpr qint64 kFirstIntervalMs = 1000;
    static constexpr qint64 kLongestIntervalMs = 60 * 1000;
    // Origins in trouble kept at once; past it the one whose turn came first is forgotten.
    static constexpr int kOriginsKept = 256;
    // A wait looks at its origin again at least this often, so that a turn ended early (another road was served)
    // or a clock moved on is seen without a timer per change.
    static constexpr qint64 kLookAgainMs = 1000;

    enum class Cause { None, Busy, Silent, Unreachable };

    AskTurns();

    static AskTurns *instance();

    // Tests: a clock in milliseconds in place of the monotonic one.
    void setClock(std::function<qint64()> nowMs);

    // How long before `url`'s origin may be asked; 0 for now.
    qint64 waitMs(const QUrl &url) const;
    // Off the GUI thread only: sleeps until `url`'s origin may be asked, for a one-shot ask that must not be dropped.
    // No longer than `limitMs` (-1: no limit); whether the turn came.
    bool awaitTurn(const QUrl &url, qint64 limitMs = -1) const;
    // The origin turned an ask away (`named`: the delay it named in seconds, -1 for none).
    void troubled(const QUrl &url, qint64 namedSeconds = -1);
    void served(const QUrl &url);
    // Reads a finished reply into its origin's turns; what the trouble was, None for an answer in earnest.
    Cause settle(QNetworkReply *reply);
    // What a finished reply tells about its server: an answer that is not the page may still be None (a 404).
    static Cause causeOf(QNetworkReply *reply);
    // The same for an engine's answer: an HTTP status, or a transport code below 100.
    static Cause causeOfCode(int code);
    // Retry-After as seconds from now; -1 when absent or unreadable.
    static qint64 namedSeconds(const QByteArray &retryAfter);

    // Runs `ask` at once when `url`'s origin may be asked, else at its turn, once however often it is called
    // meanwhile; `context` owns the wait. `held`: whether someone else (the engine, which heard the site's own
    // Retry-After) still holds the origin back, looked at again each second. True when the ask waits.
    static bool askAtTurn(QObject *context, const QUrl &url, const std::function<void()> &ask,
                          const std::function<bool()> &held = {});
    // Drops the asks of `context` that wait for their turn.
    static void dropAsks(QObject *context);

    int originsKept() const;

private:
    struct Origin
    {
        int failures = 0;
        qint64 notBefore = 0;
    };

    static QString originOf(const QUrl &url);
    qint64 now() const;
    void forgetPast(qint64 now);

    mutable QMutex m_mutex;
    std::function<qint64()> m_clock;
    QHash<QString, Origin> m_origins;
};
