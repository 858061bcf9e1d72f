// The list and scroll-bar bases of the paged lists: the end signals of wheel and handle drags.

#include "widgets/customscrollbar.h"
#include "widgets/downloadbaselistwidget.h"
#include "patience.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {

void addRows(QListWidget &list, int count)
{
    for (int i = 0; i < count; ++i)
        list.addItem(QStringLiteral("Row %1").arg(i));
}

// Turns the wheel over the viewport, where a scroll area receives its wheel events. Qt counts 120
// per notch, and a negative angle scrolls down. sendEvent returns after the event was handled, so
// callers can count signals at once.
void wheel(QWidget *viewport, int angle)
{
    QWheelEvent event(QPointF(10, 10), viewport->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

// The last argument is the set of buttons held during the event: left for a press or a drag, none
// for the release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A shown list of the given number of rows in a 200 x 200 frame.
struct ListFixture
{
    DownloadBaseListWidget list;
    // Belongs to the list; the fixture only keeps the pointer for the tests.
    CustomScrollBar *bar = nullptr;

    explicit ListFixture(int rows)
    {
        list.resize(200, 200);
        addRows(list, rows);
        list.show();
        // No event loop has run yet, and the tests read the bar's range straight after this, so
        // they rely on the range being known once the list is shown.
        bar = list.scrollBar();
    }
};

} // namespace

class TestPagedLists : public QObject
{
    Q_OBJECT
private slots:
    void barInstalled()
    {
        DownloadBaseListWidget list;
        QCOMPARE(static_cast<QScrollBar *>(list.scrollBar()), list.verticalScrollBar());
        // A bar without a list already has its own range and direction.
        CustomScrollBar bare;
        QCOMPARE(bare.minimum(), 0);
        QCOMPARE(bare.maximum(), 10000);
        QCOMPARE(bare.orientation(), Qt::Vertical);
        // The drag report runs at a steady pace, not on every pass of the event loop.
        auto *timer = list.scrollBar()->findChild<QTimer *>();
        QVERIFY(timer);
        // The bounds matter to the drag tests below, whose waits are chosen to outlast a 100 ms
        // interval.
        QVERIFY(timer->interval() >= 30 && timer->interval() <= 100);
    }

    // The columns max and min are the numbers of end signals expected from a single wheel event.
    void wheelReportsTheEndBeforeScrolling_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        // When all rows fit, the bar is at its top and bottom at once. Only the bottom is reported
        // then, whichever way the wheel turns.
        QTest::newRow("all rows fit, down") << 3 << "top" << -120 << 1 << 0;
        QTest::newRow("all rows fit, up") << 3 << "top" << 120 << 1 << 0;
        QTest::newRow("bottom, down") << 200 << "bottom" << -120 << 1 << 0;
        // The end is judged by where the bar stands before it scrolls, so a turn up from the
        // bottom still reports the bottom once.
        QTest::newRow("bottom, up") << 200 << "bottom" << 120 << 1 << 0;
        QTest::newRow("top, up") << 200 << "top" << 120 << 0 << 1;
        QTest::newRow("middle") << 200 << "middle" << -120 << 0 << 0;
        // A fast turn comes as one event of several notches: each notch left over at the end reports it.
        QTest::newRow("top, up five notches at once") << 200 << "top" << 5 * 120 << 0 << 5;
        // The first of the five notches is used up by reaching the top, and the other four report
        // it: 5 - 1 = 4.
        QTest::newRow("a notch below the top, up five at once") << 200 << "a notch below the top" << 5 * 120 << 0 << 4;
        QTest::newRow("bottom, down three at once") << 200 << "bottom" << -3 * 120 << 3 << 0;
        // Half the range is more than five notches long, so no notch is left over.
        QTest::newRow("middle, up five at once") << 200 << "middle" << 5 * 120 << 0 << 0;
    }
    void wheelReportsTheEndBeforeScrolling()
    {
        QFETCH(int, rows);
        QFETCH(QString, place);
        QFETCH(int, angle);
        QFETCH(int, max);
        QFETCH(int, min);
        ListFixture fixture(rows);
        CustomScrollBar *bar = fixture.bar;
        if (place == QLatin1String("bottom"))
            bar->setValue(bar->maximum());
        else if (place == QLatin1String("middle"))
            bar->setValue(bar->maximum() / 2);
        else if (place == QLatin1String("a notch below the top"))
            bar->setValue(QApplication::wheelScrollLines() * bar->singleStep());
        // The spies are attached after the bar was placed, so the signals of setValue() above are
        // not counted.
        QSignalSpy atMax(&fixture.list, &DownloadBaseListWidget::sScrollBarMax);
        QSignalSpy atMin(&fixture.list, &DownloadBaseListWidget::sScrollBarMin);
        QSignalSpy values(&fixture.list, &DownloadBaseListWidget::sValueChanged);
        const int before = bar->value();
        wheel(fixture.list.viewport(), angle);
        QCOMPARE(atMax.count(), max);
        QCOMPARE(atMin.count(), min);
        // Five notches in one event still make at most one value change, and a turn at the end
        // that moves nothing makes none.
        QCOMPARE(values.count(), bar->value() != before ? 1 : 0);
    }

    void heldHandleAtTheBottomRepeatsTheEnd()
    {
        ListFixture fixture(200);
        CustomScrollBar *bar = fixture.bar;
        QSignalSpy moving(bar, &CustomScrollBar::sSliderMoving);
        QSignalSpy atMax(&fixture.list, &DownloadBaseListWidget::sScrollBarMax);
        QSignalSpy atMin(&fixture.list, &DownloadBaseListWidget::sScrollBarMin);
        QSignalSpy values(&fixture.list, &DownloadBaseListWidget::sValueChanged);

        const QPoint grip = bar->handleRect().center();
        sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // A drag of 40 pixels moves the handle off the top but not to the bottom, so neither end
        // may be reported yet.
        sendMouse(bar, QEvent::MouseMove, grip + QPoint(0, 40), Qt::LeftButton);
        QVERIFY(bar->isSliderMoving());
        QVERIFY(fixture.list.isSliderMoving());
        QVERIFY(bar->value() > bar->minimum() && bar->value() < bar->maximum());
        // No further mouse events are sent here, so the repeated signal has to come from the bar's
        // timer while the handle is held still.
        QTRY_VERIFY(moving.count() >= 2);
        QCOMPARE(atMax.count() + atMin.count(), 0);
        QVERIFY(values.count() > 0);

        // The pointer goes 50 pixels below the bar, and the value stops at the maximum. The x
        // stays on the handle, so only the vertical movement counts.
        sendMouse(bar, QEvent::MouseMove, QPoint(grip.x(), bar->height() + 50), Qt::LeftButton);
        QCOMPARE(bar->value(), bar->maximum());
        QTRY_VERIFY(atMax.count() >= 3);
        // At the shortest interval allowed above, 30 ms, this wait adds about 200 / 30, or 6 to 7
        // reports, well below the limit of 20.
        QTest::qWait(200);
        // Paced: a 0 ms timer would have fired thousands of times by now.
        QVERIFY2(atMax.count() < 20, qPrintable(QString::number(atMax.count())));

        sendMouse(bar, QEvent::MouseButtonRelease, QPoint(grip.x(), bar->height() + 50), Qt::NoButton);
        QVERIFY(!bar->isSliderMoving());
        const int reported = atMax.count();
        // The 150 ms are longer than the longest interval allowed, 100 ms, so a timer still
        // running after the release would show up as another report.
        TRY_COMPARE_AND_HOLD(atMax.count(), reported, 150);
        QCOMPARE(atMin.count(), 0);
    }

    void pressWithoutVerticalMovementReportsNothing()
    {
        ListFixture fixture(200);
        CustomScrollBar *bar = fixture.bar;
        QSignalSpy moving(bar, &CustomScrollBar::sSliderMoving);
        const QPoint grip = bar->handleRect().center();
        sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // Three pixels sideways with no change in y must not count as a drag, even though the
        // button is held on the handle.
        sendMouse(bar, QEvent::MouseMove, grip + QPoint(3, 0), Qt::LeftButton);
        QVERIFY(!bar->isSliderMoving());
        // Longer than one timer interval, so a report started by the press alone would have
        // arrived.
        QTest::qWait(120);
        sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(3, 0), Qt::NoButton);
        QCOMPARE(moving.count(), 0);
    }

    void barReportsItsVisibility()
    {
        QWidget window;
        // A child becomes visible with its window, so window.show() gives the first signal and
        // hide() the second.
        auto *bar = new CustomScrollBar(&window);
        QSignalSpy visible(bar, &CustomScrollBar::visibilityChanged);
        window.show();
        bar->hide();
        QCOMPARE(visible.count(), 2);
        QCOMPARE(visible.at(0).at(0).toBool(), true);
        QCOMPARE(visible.at(1).at(0).toBool(), false);
    }
};

QTEST_MAIN(TestPagedLists)
#include "tst_pagedlists.moc"
