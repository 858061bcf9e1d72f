#pragma once

#include "testhttpserver.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <memory>

// When each row's site was first asked, on one clock: the sites note it from their own threads.
struct FirstRequests
{
    QMutex mutex;
    QElapsedTimer clock;
    QHash<int, qint64> at;

    FirstRequests() { clock.start(); }

    void note(int row)
    {
        QMutexLocker lock(&mutex);
        if (!at.contains(row))
            at.insert(row, clock.elapsed());
    }

    int count()
    {
        QMutexLocker lock(&mutex);
        return at.size();
    }

    // Rows asked out of turn: one asked while a row before it was not yet, or well before that row. Requests sent
    // together reach their sites' threads within `slackMs` in either order, so a row asked in the last `slackMs` may
    // still be ahead of the rows before it.
    QStringList outOfTurn(int rows, qint64 slackMs)
    {
        QMutexLocker lock(&mutex);
        const qint64 now = clock.elapsed();
        QStringList found;
        for (int later = 0; later < rows; ++later) {
            for (int earlier = 0; earlier < later && at.contains(later) && found.size() < 5; ++earlier) {
                const qint64 earliest = at.value(later) + slackMs;
                if (at.contains(earlier) ? at.value(earlier) > earliest : now > earliest)
                    found << QStringLiteral("row %1 at %2 ms before row %3 at %4 ms")
                                 .arg(later)
                                 .arg(at.value(later))
                                 .arg(earlier)
                                 .arg(at.value(earlier, -1));
            }
        }
        return found;
    }
};

inline TestHttpServer::Handler notingFirst(const std::shared_ptr<FirstRequests> &log, int row,
                                           const TestHttpServer::Response &response)
{
    return [log, row, response](const TestHttpServer::Request &) {
        log->note(row);
        return response;
    };
}
