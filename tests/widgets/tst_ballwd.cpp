/*
 * Runs BallWd flights in real time and checks where the ball starts, where it ends, how long it
 * takes and whether it outlives the flight. A flight starts at the cursor, so the tests place the
 * cursor first, launch, then poll the geometry. The clock gives lower bounds, which catch a ball
 * that jumps straight to its end. flyTo() hands back no ball, so its tests look the ball up among
 * the dialog's children or the top-level windows.
 */
#include "widgets/ballwd.h"
#include "widgets/basedialog.h"
#include "patience.h"

#include <QFrame>
#include <QPointer>
#include <QtTest>

namespace {

// A top-level window at a known place, with the cursor put at (100, 200) inside it.
struct Host
{
    Host()
    {
        window.setGeometry(50, 60, 800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCursor::setPos(window.mapToGlobal(QPoint(100, 200)));
        // The flights begin at the cursor, so (100, 200) has to hold here for the start rectangles
        // expected later.
        QCOMPARE(QCursor::pos(), window.mapToGlobal(QPoint(100, 200)));
    }

    QWidget window;
};

// Returns null when no top-level BallWd exists; with several, the last one in the list wins.
BallWd *theOnlyTopLevelBall()
{
    BallWd *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *ball = qobject_cast<BallWd *>(widget))
            found = ball;
    }
    return found;
}

} // namespace

class TestBallWd : public QObject
{
    Q_OBJECT

private slots:
    void flightToTheTarget()
    {
        Host host;
        QWidget target(&host.window);
        // The ball ends 10 px right of and below the target's corner: 590 + 10 = 600 and 30 + 10 =
        // 40.
        target.setGeometry(590, 30, 40, 40);
        target.show();
        QPointer<BallWd> ball = new BallWd(&host.window);
        ball->setTarget(&target);
        QVERIFY(!ball->isWindow());

        QElapsedTimer clock;
        clock.start();
        ball->animation();
        QVERIFY(ball->isVisible());
        QCOMPARE(ball->geometry(), QRect(100, 200, 20, 20));
        QTRY_COMPARE_WITH_TIMEOUT(ball->geometry(), QRect(600, 40, 3, 3), kPatienceMs);
        // Polling can notice the end late but not early, so a lower bound is a steady check on a
        // slow machine.
        QVERIFY2(clock.elapsed() >= 1450, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(ball->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!ball->isVisible(), kPatienceMs);
        QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));

        // The main area's ball flies again and again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Pending deferred deletes have just been run, so a ball that had called deleteLater() on
        // itself would be null here.
        QVERIFY(ball);
        ball->animationV2(host.window.mapToGlobal(QPoint(300, 300)));
        QVERIFY(ball->isVisible());
        QCOMPARE(ball->geometry(), QRect(300, 300, 20, 20));
    }

    void flightToAPoint()
    {
        Host host;
        auto *ball = new BallWd(&host.window);
        // Must be set before the flight: the test fails if this message never comes. It carries
        // start and end in window coordinates.
        QTest::ignoreMessage(QtDebugMsg, "[animation] 100, 200, 300, 250");
        QElapsedTimer clock;
        clock.start();
        ball->animation(host.window.mapToGlobal(QPoint(300, 250)));
        QVERIFY(ball->isVisible());
        QCOMPARE(ball->geometry(), QRect(100, 200, 15, 15));
        QTRY_COMPARE_WITH_TIMEOUT(ball->geometry(), QRect(300, 250, 5, 5), kPatienceMs);
        QVERIFY2(clock.elapsed() >= 1150, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!ball->isVisible(), kPatienceMs);
        QVERIFY2(clock.elapsed() >= 1330, qPrintable(QString::number(clock.elapsed())));
    }

    void flyToLivesInTheAnchorsWindow()
    {
        BaseDialog dialog(nullptr, true);
        dialog.setGeometry(100, 100, 600, 400);
        // Declared after the dialog, so it is destroyed first and the dialog does not delete a
        // stack object.
        QWidget anchor(dialog.contentFrame());
        anchor.setGeometry(40, 40, 100, 30);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCursor::setPos(dialog.mapToGlobal(QPoint(10, 10)));

        QTest::ignoreMessage(QtDebugMsg, "[animation] 10, 10, 200, 300");
        BallWd::flyTo(dialog.mapToGlobal(QPoint(200, 300)), &anchor);
        QPointer<BallWd> ball = dialog.findChild<BallWd *>();
        QVERIFY(ball);
        QCOMPARE(ball->parentWidget(), &dialog);
        QVERIFY(ball->isVisible());
        // Unlike the ball a caller creates, one made by flyTo() is deleted after its flight.
        QTRY_VERIFY_WITH_TIMEOUT(ball.isNull(), kPatienceMs);
    }

    void flyToWithoutAnAnchorUsesGlobalCoordinates()
    {
        QCursor::setPos(QPoint(400, 300));
        QTest::ignoreMessage(QtDebugMsg, "[animation] 400, 300, 20, 30");
        BallWd::flyTo(QPoint(20, 30), nullptr);
        QPointer<BallWd> ball = theOnlyTopLevelBall();
        QVERIFY(ball);
        QVERIFY(ball->isWindow());
        QVERIFY(ball->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(ball->geometry().topLeft(), QPoint(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(ball->geometry(), QRect(20, 30, 5, 5), kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(ball.isNull(), kPatienceMs);
    }

    void paintsARedBall()
    {
        BallWd ball;
        ball.resize(20, 20);
        const QImage image = ball.grab().toImage();
        // The middle is opaque red while the corner is fully transparent, so the ball is not a
        // filled square.
        QCOMPARE(image.pixelColor(9, 9), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestBallWd)
#include "tst_ballwd.moc"
