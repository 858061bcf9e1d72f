#pragma once

#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

// Hands the player's automatic steps back 500 ms after they were asked for, one by one and in order, so a
// finished or failed track is followed by a short pause. Operation codes: 1 next, 2 previous.
class PlaylistThread final : public QThread
{
    Q_OBJECT

public:
    enum Operation { Next = 1, Previous = 2 };

    explicit PlaylistThread(QObject *parent = nullptr);
    ~PlaylistThread() override;

    void enqueue(int op);
    void startRun();
    // Ends the worker and returns once run() has returned; a step still waiting is dropped.
    void stopRun();

signals:
    void playlistOperate(int op);

protected:
    void run() override;

private:
    static constexpr int kStepDelayMs = 500;

    // Both under m_mutex; false while the pause is waited out means stop.
    bool takeNext(int *op);

    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_running = false;
    QQueue<int> m_operations;
};
