/*
 * Measures the pauses of an event loop by the lateness of a 2 ms timer. restart() takes the base
 * readings of elapsed time, CPU time and run-queue wait; each tick turns the differences from the
 * previous readings into one gap and makes the present readings the new base. A meter must be
 * created on the thread it measures, since both the timer and the scheduler file opened there
 * belong to that thread.
 */
#include "stallmeter.h"

#include "processusage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

StallMeter::StallMeter()
    // The thread's own scheduler figures: CPU time, time spent runnable but waiting for a CPU, time slices.
    : m_schedstat(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::onTick);
    restart();
}

StallMeter::~StallMeter()
{
    if (m_schedstat >= 0)
        ::close(m_schedstat);
}

void StallMeter::restart()
{
    m_longest = 0;
    m_longestCpu = 0;
    m_longestWait = 0;
    m_mostCpu = {};
    m_noted.clear();
    m_clock.start();
    m_lastTick = 0;
    m_lastCpu = threadCpuMilliseconds();
    m_lastWait = waitMilliseconds();
    m_timer.start();
}

void StallMeter::onTick()
{
    const qint64 now = m_clock.elapsed();
    const double cpu = threadCpuMilliseconds();
    const double wait = waitMilliseconds();
    // A tick that comes 37 ms after one at 100 gives a gap of 35 at 100, the timer's own 2 ms
    // taken off; being over 30, it is noted.
    const Gap gap { m_lastTick, now - m_lastTick - kTickMs, cpu - m_lastCpu, wait - m_lastWait };
    if (gap.length > m_longest) {
        m_longest = gap.length;
        m_longestCpu = gap.cpu;
        m_longestWait = gap.wait;
    }
    if (gap.length > kNotedMs)
        m_noted.append(gap);
    if (gap.cpu > m_mostCpu.cpu)
        m_mostCpu = gap;
    m_lastTick = now;
    m_lastCpu = cpu;
    m_lastWait = wait;
}

double StallMeter::waitMilliseconds() const
{
    char text[96] = {};
    // Reading at offset 0 gets fresh figures from the same descriptor; the second number,
    // nanoseconds waited, becomes milliseconds. Without the file the wait counts as 0.
    if (m_schedstat < 0 || ::pread(m_schedstat, text, sizeof text - 1, 0) <= 0)
        return 0;
    char *end = nullptr;
    std::strtoull(text, &end, 10);
    return static_cast<double>(std::strtoull(end, nullptr, 10)) / 1e6;
}

int StallMeter::countOver(qint64 ms) const
{
    return static_cast<int>(
        std::count_if(m_noted.cbegin(), m_noted.cend(), [ms](const Gap &gap) { return gap.length > ms; }));
}

int StallMeter::countCpuOver(double ms) const
{
    // Searching the noted gaps is enough: a thread that used over 50 ms of CPU was away for about
    // that long, well past 30.
    return static_cast<int>(
        std::count_if(m_noted.cbegin(), m_noted.cend(), [ms](const Gap &gap) { return gap.cpu > ms; }));
}

QString StallMeter::gapText(const Gap &gap)
{
    return QStringLiteral("%1 ms (GUI thread CPU %2 ms, waiting for a CPU %3 ms)")
        .arg(gap.length)
        .arg(gap.cpu, 0, 'f', 1)
        .arg(gap.wait, 0, 'f', 1);
}

QStringList StallMeter::notedGaps() const
{
    QStringList texts;
    for (const Gap &gap : m_noted)
        texts << QStringLiteral("%1 ms at %2 (CPU %3 ms, wait %4 ms)")
                     .arg(gap.length)
                     .arg(gap.at)
                     .arg(gap.cpu, 0, 'f', 1)
                     .arg(gap.wait, 0, 'f', 1);
    return texts;
}

QString StallMeter::longestText() const
{
    return gapText({ 0, m_longest, m_longestCpu, m_longestWait });
}

QString StallMeter::mostCpuText() const
{
    return gapText(m_mostCpu);
}

double StallMeter::threadCpuMilliseconds()
{
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}
