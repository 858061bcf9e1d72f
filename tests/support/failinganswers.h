#pragma once

#include "patience.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPair>
#include <QString>
#include <QVector>

// The tables of roads x answers: how often one road of the program asks a site that fails. Every such table has the
// same columns: the road, the site's answer (as TestHttpServer::Response::failing names it) and the most requests
// of the failing link from the user's one action until a minute after its outcome (VERIFY_ASKED_AT_MOST).
class FailingAnswers final
{
public:
    // The counting window of the real bounds: a site's load is told in requests a minute.
    static constexpr int kMinuteMs = 60000;

    // The engine's stall bound in use, which tests shorten (GRABHIVE_TEST_STALL_SECONDS).
    static constexpr int kStallBoundInUseMs = 20000;

    // The columns, and a row "<road> <answer>" for each answer with the most it may be asked.
    static void addRows(const QString &road, const QVector<QPair<QByteArray, int>> &mostPerAnswer);
    // The minute of a test that shortens the road's bound from `realMs` to `testMs`: shortened alike.
    static constexpr int scaledMinuteMs(int testMs, int realMs)
    {
        return static_cast<int>(static_cast<long long>(kMinuteMs) * testMs / realMs);
    }
};

// The server's requests of the path, counted from the user's action until `windowMs` after the outcome (a minute, or
// the test's scaled minute: FailingAnswers), were at least one and at most `most`. The whole window is waited out
// unless the count goes past `most` first: a road that asks again late is counted too.
#define VERIFY_ASKED_AT_MOST(server, path, most, windowMs)                                                             \
    do {                                                                                                               \
        QElapsedTimer window_;                                                                                         \
        window_.start();                                                                                               \
        /* Ends early only when the count went past `most`, which the check below tells. */                            \
        static_cast<void>(QTest::qWaitFor([&] { return (server).hitCount(path) > (most); }, (windowMs)));              \
        const int asked_ = (server).hitCount(path);                                                                    \
        QVERIFY2(                                                                                                      \
            asked_ >= 1 && asked_ <= (most),                                                                           \
            qPrintable(QStringLiteral("%1 requests, %2 ms after the outcome").arg(asked_).arg(window_.elapsed())));    \
    } while (false)
