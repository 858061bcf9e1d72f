/*
 * Checks a thread object that runs a task given to it and calls the task's hook when it is
 * destroyed. CountingTask counts both and holds its body between two semaphores: "entered" tells
 * the test that the body was reached, "proceed" keeps it there until released. Where the body need
 * not be held, "proceed" is released before the start. The task is declared before the thread that
 * uses it, because the thread's destructor still calls into it.
 */
#include "app/stdthread.h"
#include "app/threadrunclass.h"
#include "patience.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace {

class CountingTask final : public threadRunClass
{
public:
    void run() override
    {
        runThread = QThread::currentThread();
        ++runs;
        entered.release();
        proceed.acquire();
    }
    void afterThreadHook() override { ++hooks; }

    // Atomic because the body writes from the started thread while the test reads from its own.
    std::atomic<int> runs{ 0 };
    std::atomic<int> hooks{ 0 };
    std::atomic<QThread *> runThread{ nullptr };
    QSemaphore entered;
    QSemaphore proceed;
};

} // namespace

class TestTasks : public QObject
{
    Q_OBJECT

private slots:
    void runsTaskOnItsOwnThread()
    {
        CountingTask task;
        {
            Stdthread thread;
            thread.setTask(&task);
            task.proceed.release();
            thread.start(QThread::InheritPriority);
            QVERIFY(thread.wait(5000));
            QCOMPARE(task.runs.load(), 1);
            QCOMPARE(task.runThread.load(), static_cast<QThread *>(&thread));
            // The hook belongs to the destruction, not to the end of the run: it is still 0 after
            // the wait and becomes 1 at the closing brace.
            QCOMPARE(task.hooks.load(), 0);
        }
        QCOMPARE(task.hooks.load(), 1);
    }

    void startsAgainAfterTheTaskReturned()
    {
        CountingTask task;
        Stdthread thread;
        thread.setTask(&task);
        // One permit for each run; with a single one the second run would block and its wait would
        // fail.
        task.proceed.release(2);
        thread.start(QThread::InheritPriority);
        QVERIFY(thread.wait(5000));
        QVERIFY(!thread.isRunning());
        thread.start(QThread::InheritPriority);
        QVERIFY(thread.wait(5000));
        QCOMPARE(task.runs.load(), 2);
    }

    void stoppedBeforeStartNeverRunsTheTask()
    {
        CountingTask task;
        {
            Stdthread thread;
            thread.setTask(&task);
            // The stop must be remembered until the start. "proceed" is not released here, so a
            // body that ran anyway would also make the wait fail.
            thread.stop();
            thread.start(QThread::InheritPriority);
            QVERIFY(thread.wait(5000));
            QVERIFY(thread.isFinished());
        }
        QCOMPARE(task.runs.load(), 0);
        QCOMPARE(task.hooks.load(), 1);
    }

    // Stopping does not interrupt a running body; destruction waits for it and then calls the hook.
    void stopAfterStartWaitsForTheBody()
    {
        CountingTask task;
        auto *thread = new Stdthread;
        thread->setTask(&task);
        thread->start(QThread::InheritPriority);
        // Stopping before the body was entered could skip the task, as in the test above.
        QVERIFY(task.entered.tryAcquire(1, 5000));
        thread->stop();
        QVERIFY(thread->isRunning());

        std::atomic<bool> destroyed{ false };
        // The delete blocks until the body returns, so it needs another thread; here it would
        // never get to the release of "proceed".
        QThread *destroyer = QThread::create([thread, &destroyed] {
            delete thread;
            destroyed = true;
        });
        destroyer->start();
        TRY_VERIFY_AND_HOLD(!destroyed, 100);
        QCOMPARE(task.hooks.load(), 0);
        task.proceed.release();
        QVERIFY(destroyer->wait(5000));
        delete destroyer;
        QVERIFY(destroyed);
        QCOMPARE(task.runs.load(), 1);
        QCOMPARE(task.hooks.load(), 1);
    }

    void destroyingANeverStartedThreadCallsTheHook()
    {
        CountingTask task;
        QElapsedTimer timer;
        timer.start();
        {
            Stdthread thread;
            thread.setTask(&task);
        }
        // The destructor must not sit waiting for a thread that was never started.
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(task.hooks.load(), 1);
        QCOMPARE(task.runs.load(), 0);
    }

    void withoutTaskDoesNothing()
    {
        Stdthread thread;
        thread.start(QThread::InheritPriority);
        QVERIFY(thread.wait(5000));
        // The name matches only if the class has its own Q_OBJECT; otherwise the base class's name
        // would come back.
        QCOMPARE(QString::fromLatin1(thread.metaObject()->className()), QStringLiteral("Stdthread"));
    }
};

QTEST_GUILESS_MAIN(TestTasks)
#include "tst_tasks.moc"
