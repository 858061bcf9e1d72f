// The high-speed switch with the engine wrapper and a fake engine: which downloads it looks after, when the
// engine hears about the mode, and that it never calls the engine while its table is locked.

#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "fakeengine.h"
#include "testhome.h"
#include "wrapperevents.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Returns the argument lists of the mode calls in the order the fake recorded them. Tests compare
// each entry with { task id, on }.
QList<QVariantList> highSpeedCalls()
{
    QList<QVariantList> calls;
    for (const FakeCall &call : FakeEngine::calls("setHightSpeedDownload"))
        calls << call.args;
    return calls;
}

// Passes the switch's state at the moment of the call, so a test must set the switch before
// starting the download. The default flags and path are a combination that the switch registers.
int startMedia(const QString &path = QStringLiteral("/tmp/v.mp4"), int flags = 2)
{
    return Grabhiveutil::instance()->downloadFile(QStringLiteral("https://a.example/v"), path, QString(),
                                                  HightSpeedManage::instance()->isOn(), flags, 1080);
}

} // namespace

class TestHighSpeedSwitch : public QObject
{
    Q_OBJECT

private:
    HightSpeedManage *highSpeed() const { return HightSpeedManage::instance(); }

    // toggle() can only flip the state, so it is called just when the state differs. With tasks
    // registered, that flip also sends a mode call for each of them.
    void setSwitch(bool on)
    {
        if (highSpeed()->isOn() != on)
            highSpeed()->toggle();
    }

    // A task id that the switch no longer holds, so tests do not see each other's tasks.
    void finish(int id)
    {
        // A done event with -1 makes the switch drop the task, while 0 leaves it registered.
        // Settling afterwards lets the event take effect before the next step.
        FakeEngine::fireDone(id, -1);
        settleFakeEngine();
    }

    TestHome m_home;

private slots:
    void initTestCase()
    {
        // The library path has to be in place before the first instance() call here, because the
        // check below expects the fake to be loaded already.
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        QVERIFY(Grabhiveutil::instance()->isLoaded());
        QVERIFY(!highSpeed()->isOn());
    }

    void init()
    {
        // Order matters: switching off can itself produce engine calls, so the recorded calls are
        // cleared last and each test starts with an empty list.
        setSwitch(false);
        settleFakeEngine();
        FakeEngine::reset();
    }

    void mediaDownloadsAreLookedAfter_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("registered");
        QTest::newRow("video") << QStringLiteral("/tmp/v.mp4") << 2 << true;
        QTest::newRow("audio") << QStringLiteral("/tmp/a.mp3") << 1 << true;
        // Same path as the video row, so only the flags differ: 6 is 4 + 2 and is registered,
        // while 10 and 12 both contain 8 and are not.
        QTest::newRow("HLS") << QStringLiteral("/tmp/v.mp4") << 6 << true;
        QTest::newRow("DASH") << QStringLiteral("/tmp/v.mp4") << 10 << false;
        QTest::newRow("subtitle stream") << QStringLiteral("/tmp/s.vtt") << 12 << false;
        QTest::newRow("plain file") << QStringLiteral("/tmp/t.png") << 0 << false;
        QTest::newRow("installer") << QStringLiteral("/tmp/setup.exe") << 2 << false;
        QTest::newRow("disk image") << QStringLiteral("/tmp/setup.dmg") << 2 << false;
        QTest::newRow("manifest") << QStringLiteral("/tmp/upgrade.json") << 2 << false;
        // Differs from the installer row only in the case of the name: the suffix exclusion is
        // case-sensitive, so this one is registered.
        QTest::newRow("upper-case suffix") << QStringLiteral("/tmp/SETUP.EXE") << 2 << true;
    }

    void mediaDownloadsAreLookedAfter()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(bool, registered);
        setSwitch(true);
        const int id = startMedia(path, flags);
        QCOMPARE(highSpeed()->hasTask(id), registered);
        // A registered task gets exactly one mode call at its start, before any progress report.
        // One that is not registered gets none, even with the switch on.
        const QList<QVariantList> expected = registered ? QList<QVariantList> { { id, true } } : QList<QVariantList>();
        QCOMPARE(highSpeedCalls(), expected);
        finish(id);
    }

    void aTaskStartedWhileOnGetsTheModeTwice()
    {
        setSwitch(true);
        const int id = startMedia();
        QCOMPARE(FakeEngine::calls("downloadFile").last().args.at(2).toBool(), true);
        // One call comes from the start and one from the first of these reports. The other two
        // must add nothing, so the total stays at two.
        for (int i = 0; i < 3; ++i)
            FakeEngine::fireDownloading(id, -1, 100, 100, i * 10, 5);
        settleFakeEngine();
        QCOMPARE(highSpeedCalls(), (QList<QVariantList> { { id, true }, { id, true } }));
        finish(id);
    }

    void progressChangesNothingWhileOff()
    {
        const int id = startMedia();
        FakeEngine::fireDownloading(id, -1, 100, 100, 10, 5);
        settleFakeEngine();
        QVERIFY(highSpeed()->hasTask(id));
        QCOMPARE(highSpeedCalls(), QList<QVariantList>());

        // Switched on later: the next progress report applies it once.
        setSwitch(true);
        FakeEngine::fireDownloading(id, -1, 100, 100, 20, 5);
        FakeEngine::fireDownloading(id, -1, 100, 100, 30, 5);
        settleFakeEngine();
        // Toggling tells the registered task at once, the report at 20 repeats the mode, and the
        // report at 30 adds nothing.
        QCOMPARE(highSpeedCalls(), (QList<QVariantList> { { id, true }, { id, true } }));
        finish(id);
    }

    void togglingTellsEveryTask()
    {
        setSwitch(true);
        const int a = startMedia();
        const int b = startMedia(QStringLiteral("/tmp/a.m4a"), 1);
        // Uses up the repeat that a task gets at its first report, so a later extra call for it
        // can only come from the toggling. The reset then drops the calls made so far.
        FakeEngine::fireDownloading(a, -1, 100, 100, 10, 5);
        settleFakeEngine();
        FakeEngine::reset();

        highSpeed()->toggle();
        QCOMPARE(highSpeedCalls(), (QList<QVariantList> { { a, false }, { b, false } }));
        highSpeed()->toggle();
        QCOMPARE(highSpeedCalls(), (QList<QVariantList> { { a, false }, { b, false }, { a, true }, { b, true } }));
        // Flags were reset by switching off: each task gets the mode once more at its next report.
        FakeEngine::fireDownloading(a, -1, 100, 100, 20, 5);
        FakeEngine::fireDownloading(a, -1, 100, 100, 30, 5);
        settleFakeEngine();
        // Four calls from the two toggles plus one from the first new report for a. The second
        // report adds none, and b has had no report.
        QCOMPARE(highSpeedCalls().size(), 5);
        finish(a);
        finish(b);
    }

    void togglingOnWithoutTasksCallsNothing()
    {
        highSpeed()->toggle();
        QVERIFY(highSpeed()->isOn());
        // Counts every engine call, not just mode calls, so it also relies on earlier tests having
        // finished their tasks.
        QCOMPARE(FakeEngine::calls().size(), 0);
    }

    void tasksLeaveWhenTheyStopRunning()
    {
        const int paused = startMedia();
        // Pausing and cancelling drop the task before the call returns, so no settling is needed.
        // Resuming registers the same id again.
        Grabhiveutil::instance()->pauseDownload(paused);
        QVERIFY(!highSpeed()->hasTask(paused));
        Grabhiveutil::instance()->resumeDownload(paused);
        QVERIFY(highSpeed()->hasTask(paused));
        QCOMPARE(FakeEngine::calls("goonDownload").size(), 1);

        const int cancelled = startMedia();
        Grabhiveutil::instance()->cancelDownload(cancelled);
        QVERIFY(!highSpeed()->hasTask(cancelled));

        const int ok = startMedia();
        const int refused = startMedia();
        const int liveRefused = startMedia();
        const int liveOk = startMedia();
        // The begin code decides: 200 and 10200 keep the task, 403 and 10403 drop it.
        FakeEngine::fireBegin(ok, 200, 100);
        FakeEngine::fireBegin(refused, 403, 0);
        FakeEngine::fireBegin(liveRefused, 10403, 0);
        FakeEngine::fireBegin(liveOk, 10200, -1);
        FakeEngine::fireDone(ok, 0);
        settleFakeEngine();
        QVERIFY(highSpeed()->hasTask(ok));
        QVERIFY(!highSpeed()->hasTask(refused));
        QVERIFY(!highSpeed()->hasTask(liveRefused));
        QVERIFY(highSpeed()->hasTask(liveOk));
        FakeEngine::fireDone(ok, -1);
        settleFakeEngine();
        QVERIFY(!highSpeed()->hasTask(ok));
        finish(paused);
        finish(liveOk);
    }

    void aTaskThatEndsBeforeItsDownloadCallReturnsIsNotKept()
    {
        // The hook runs inside the engine's download call, when the caller has no id yet, so the
        // id is peeked. The sleep gives the done event time to be handled first; registering the
        // task afterwards would leave an entry that no later event removes.
        FakeEngine::setCallHook([](const FakeCall &call) {
            if (call.name == "downloadFile") {
                FakeEngine::fireDone(FakeEngine::peekNextId(), -1);
                QThread::msleep(30);
            }
        });
        const int id = startMedia();
        settleFakeEngine();
        QVERIFY(!highSpeed()->hasTask(id));
    }

    void theEngineIsNeverCalledWithTheTableLocked()
    {
        // From inside the engine call, another thread must still get through the switch's lock.
        std::atomic<int> blocked { 0 };
        FakeEngine::setCallHook([&blocked](const FakeCall &call) {
            if (call.name != "setHightSpeedDownload")
                return;
            // Shared and captured by value, because the detached reader may still write to it
            // after the hook has returned.
            auto through = std::make_shared<std::atomic<bool>>(false);
            std::thread reader([through] {
                HightSpeedManage::instance()->hasTask(1);
                *through = true;
            });
            // Waits at most about a second (200 × 5 ms). Joining the reader instead would hang the
            // test if the lock were held, since the holder would be waiting for a thread that
            // needs that lock.
            for (int i = 0; i < 200 && !*through; ++i)
                QThread::msleep(5);
            if (!*through)
                ++blocked;
            reader.detach();
        });
        setSwitch(true);
        const int a = startMedia();
        FakeEngine::fireDownloading(a, -1, 100, 100, 10, 5);
        settleFakeEngine();
        highSpeed()->toggle();
        highSpeed()->toggle();
        QCOMPARE(blocked.load(), 0);
        // One call each from the start, the first report, switching off and switching on again.
        QCOMPARE(highSpeedCalls().size(), 4);
        // The hook refers to the local counter, so it must be removed before this function
        // returns.
        FakeEngine::setCallHook(nullptr);
        finish(a);
    }

    void anAccountUpdateTurnsTheSwitchOn()
    {
        if (highSpeed()->isOn())
            highSpeed()->toggle();
        // Created after the switch is known to be off, so it counts only changes caused by the
        // updates. The second update finds the switch on and must neither flip it nor signal
        // again.
        QSignalSpy switched(highSpeed(), &HightSpeedManage::sSwitched);
        highSpeed()->onUserInfoUpdate(0);
        QVERIFY(highSpeed()->isOn());
        highSpeed()->onUserInfoUpdate(1);
        QVERIFY(highSpeed()->isOn());
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), true);
    }
};

// Supplies a main() that needs no display. The moc include after it is required because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestHighSpeedSwitch)
#include "tst_highspeedswitch.moc"
