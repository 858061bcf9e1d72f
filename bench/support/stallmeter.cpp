#include "stallmeter.h"

#include "processusage.h"

#include <algorithm>
#include <ctime>

StallMeter::StallMeter()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::onTick);
    restart();
}

void StallMeter::restart()
{
    m_longest = 0;
    m_longestCpu = 0;
    m_noted.clear();
    m_clock.start();
    m_lastTick = 0;
    m_lastCpu = threadCpuMilliseconds();
    m_timer.start();
}

void StallMeter::onTick()
{
    const qint64 now = m_clock.elapsed();
    const double cpu = threadCpuMilliseconds();
    const qint64 gap = now - m_lastTick - kTickMs;
    if (gap > m_longest) {
        m_longest = gap;
        m_longestCpu = cpu - m_lastCpu;
    }
    if (gap > kNotedMs)
        m_noted.append({ m_lastTick, gap, cpu - m_lastCpu });
    m_lastTick = now;
    m_lastCpu = cpu;
}

int StallMeter::countOver(qint64 ms) const
{
    return static_cast<int>(
        std::count_if(m_noted.cbegin(), m_noted.cend(), [ms](const Gap &gap) { return gap.length > ms; }));
}

QStringList StallMeter::notedGaps() const
{
    QStringList texts;
    for (const Gap &gap : m_noted)
        texts << QStringLiteral("%1 ms at %2 (CPU %3 ms)").arg(gap.length).arg(gap.at).arg(gap.cpu, 0, 'f', 1);
    return texts;
}

QString StallMeter::longestText() const
{
    return QStringLiteral("%1 ms (GUI thread CPU %2 ms)").arg(m_longest).arg(m_longestCpu, 0, 'f', 1);
}

double StallMeter::threadCpuMilliseconds()
{
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}
