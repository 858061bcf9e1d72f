#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

// How long the event loop of the thread it lives on did not get to a short precise timer, beyond the timer's own
// interval. Each gap also carries the thread's CPU time in it and the time the thread waited for a CPU (the
// scheduler's run-queue wait): a long gap with little CPU time is the loaded machine's, not the program's.
class StallMeter final : public QObject
{
public:
    static constexpr int kTickMs = 2;
    // Gaps longer than this are kept with the time they began.
    static constexpr qint64 kNotedMs = 30;

    // Starts measuring at once.
    StallMeter();
    ~StallMeter() override;

    // Forgets what was measured and measures from now.
    void restart();

    qint64 longest() const { return m_longest; }
    double longestCpu() const { return m_longestCpu; }
    // The number of gaps longer than `ms` (kNotedMs or more).
    int countOver(qint64 ms) const;
    // "N ms at T (CPU C ms)" for every gap longer than kNotedMs, T from the last restart.
    QStringList notedGaps() const;
    // "N ms (GUI thread CPU C ms, waiting for a CPU W ms)" for the longest gap.
    QString longestText() const;
    // The gap with the most CPU time of the thread's own, in the same words; and the number of gaps whose own CPU
    // time was over `ms` (kNotedMs or more).
    QString mostCpuText() const;
    int countCpuOver(double ms) const;

    static double threadCpuMilliseconds();

private:
    struct Gap
    {
        qint64 at = 0;
        qint64 length = 0;
        double cpu = 0;
        double wait = 0;
    };

    double waitMilliseconds() const;
    static QString gapText(const Gap &gap);

    void onTick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    double m_lastCpu = 0;
    double m_lastWait = 0;
    qint64 m_longest = 0;
    double m_longestCpu = 0;
    double m_longestWait = 0;
    Gap m_mostCpu;
    int m_schedstat = -1;
    QVector<Gap> m_noted;
};
