/*
 * Checks how two starts under the same key settle which one runs. Both instances live in one
 * process: the first acquires the key, the second fails to and leaves a show request, which the
 * first then takes. TestHome is created before the instances in each test, so it outlives them.
 */
#include "app/singleinstance.h"

#include "testhome.h"

#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstToShow()
    {
        TestHome home;
        SingleInstance first(QStringLiteral("TunebrookTest"));
        SingleInstance second(QStringLiteral("TunebrookTest"));
        QVERIFY(first.tryAcquire());
        // A request found before anyone asked would be a stale one, and the check after the signal
        // would prove nothing.
        QVERIFY(!first.takeShowRequest());

        QVERIFY(!second.tryAcquire());
        second.signalRunningInstance();
        QVERIFY(first.takeShowRequest());
        QVERIFY2(!first.takeShowRequest(), "one request shows the window once");
    }

    // Once the quit began the request stays where it is: the second start sees it untaken and waits.
    void endingInstanceLeavesTheRequestUntaken()
    {
        TestHome home;
        SingleInstance first(QStringLiteral("TunebrookTest"));
        SingleInstance second(QStringLiteral("TunebrookTest"));
        QVERIFY(first.tryAcquire());
        // The refusal must precede the signal, so that the request arrives at an instance already
        // on its way out.
        first.refuseShowRequests();
        second.signalRunningInstance();
        QVERIFY(!first.takeShowRequest());
        QVERIFY(second.isShowRequestPending());
    }

    void keysDoNotInterfere()
    {
        TestHome home;
        SingleInstance one(QStringLiteral("TunebrookA"));
        SingleInstance other(QStringLiteral("TunebrookB"));
        QVERIFY(one.tryAcquire());
        QVERIFY(other.tryAcquire());
    }

    void releasedInstanceCanBeTakenAgain()
    {
        TestHome home;
        {
            // The inner scope ends the first instance, and its destructor alone has to give the
            // key back.
            SingleInstance first(QStringLiteral("TunebrookTest"));
            QVERIFY(first.tryAcquire());
        }
        SingleInstance next(QStringLiteral("TunebrookTest"));
        QVERIFY(next.tryAcquire());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
