#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

// When a test site was asked: noted on the server's threads, read on the test's.
class AskLog final
{
public:
    AskLog();

    // A request came in now.
    void note();
    // Milliseconds from the log's start to each request, oldest first.
    QList<qint64> asked() const;
    qint64 elapsed() const;

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QList<qint64> m_asked;
};
