#pragma once

#include <QtTest>

// The deadline of a wait for a state the program reaches by itself. A loaded machine (CI, a busy laptop) may take
// many times longer to get there than an idle one; a generous deadline costs nothing when things go right.
constexpr int kPatienceMs = 30000;
// A real web view's page: the web engine first starts its own processes, the slowest thing a test waits for.
constexpr int kPageLoadPatienceMs = 2 * kPatienceMs;
// An answer of the engine's parse or search: the engine answers each within its own bound of two minutes, whatever
// else it is busy with; a loaded machine's margin on top. A test that needs longer has found a fault.
constexpr int kEnginePatienceMs = 120000 + kPatienceMs;
// An answer a test promises within a few seconds of its ask, a turn behind work that has yet to show it stalls
// included (about 5 s, idle or busy on every core): far below the engine's first time-out (20 s) it must be told from.
constexpr int kPromptAnswerMs = 10000;
// What a click itself ends (at once, idle or busy), unlike anything that waits on the engine.
constexpr int kAtTheClickMs = 1000;

// Qt's own deadline for QTRY_ (5 s) is an idle machine's: every wait that names none takes the patience above.
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kPatienceMs)
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kPatienceMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kPatienceMs)

// The value comes to the expected one however long a loaded machine takes, then keeps it for holdMs: nothing more
// arrives. A fixed wait before one look would fail where the machine is slow and prove nothing where it is fast.
#define TRY_COMPARE_AND_HOLD(expr, expected, holdMs)                                                                  \
    do {                                                                                                               \
        QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kPatienceMs);                                                        \
        QTest::qWait(holdMs);                                                                                          \
        QCOMPARE(expr, expected);                                                                                      \
    } while (false)

#define TRY_VERIFY_AND_HOLD(condition, holdMs)                                                                         \
    do {                                                                                                               \
        QTRY_VERIFY_WITH_TIMEOUT(condition, kPatienceMs);                                                              \
        QTest::qWait(holdMs);                                                                                          \
        QVERIFY(condition);                                                                                            \
    } while (false)

// The condition comes true within boundMs of the clock's start, the ask whose answer the test promises that soon: it
// is waited for no longer, and a failure tells how long it has been.
#define TRY_VERIFY_WITHIN(condition, clock, boundMs)                                                                   \
    QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, int(qMax(qint64(0), (boundMs) - (clock).elapsed()))),    \
             qPrintable(QStringLiteral("%1: not within %2 ms of the ask, %3 ms on")                                    \
                            .arg(QStringLiteral(#condition))                                                           \
                            .arg(boundMs)                                                                              \
                            .arg((clock).elapsed())))
