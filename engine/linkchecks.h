#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>

#include <functional>

// The engine's checks of links the user has just given (pasted, or offered by the clipboard watch) that are still
// unanswered. The answer to any of them may put a list in place of the results on screen, so the result pages take
// no clicks while one is pending. A check ends with its answer or with the cancel or pause that silences the
// engine for it. Any thread; the signal carries no state, a receiver asks pending().
class LinkChecks final : public QObject
{
    Q_OBJECT

public:
    static LinkChecks *instance();

    void hold(int requestId);
    // Unknown ids are ignored: most requests the engine silences were never held.
    void release(int requestId);
    void releaseAll();
    bool pending() const;

signals:
    void sPendingChanged();

private:
    LinkChecks() = default;
    void change(const std::function<void(QSet<int> &)> &edit);

    mutable QMutex m_mutex;
    QSet<int> m_requests;
};
