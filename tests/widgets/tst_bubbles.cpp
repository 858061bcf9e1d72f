/*
 * Checks two kinds of tip. BubbleTipsWidget is tied to an anchor button and appears on hover
 * events or through showAtAnchor(); ArrowWidget must be enabled before it can show, and its
 * outline is tested point by point through bubblePath(). Hover events are sent by hand, so those
 * tests do not depend on where the cursor is. The picture tests save images beside the program and
 * check only that saving worked.
 */
#include "app/productconfig.h"
#include "widgets/arrowwidget.h"
#include "widgets/bubbletipswidget.h"

#include "testhome.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The fill colours the pixel checks expect: grey for the bubble, the accent for the arrow tip.
const QColor kBubbleGrey(92, 92, 92);
const QColor kAccent(28, 141, 252);

// Pictures of the widgets for a person to look at, next to the test program.
void paintWhite(QWidget *window)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
}

// mkpath() also succeeds when the folder is already there. If it cannot be made, the failure shows
// up when the picture is saved.
QString picturePath(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath(QStringLiteral("pictures"));
    return folder.filePath(QStringLiteral("pictures/") + name);
}

// Delivered at once, so the tests can check visibility on the next line.
void sendEnter(QWidget *widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(widget->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// A window with a button in it, for a bubble to explain.
struct AnchorWindow
{
    AnchorWindow()
    {
        window.setGeometry(200, 200, 640, 300);
        paintWhite(&window);
        button.setText(QStringLiteral("Quality"));
        button.setGeometry(270, 130, 100, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Global, because a tip is a window of its own and its position is in screen coordinates.
    QPoint buttonTopLeft() const { return button.mapToGlobal(QPoint(0, 0)); }

    QWidget window;
    // Must stay below window: it is then built after its parent and destroyed before it, so the
    // parent does not delete a member.
    QPushButton button { &window };
};

// The tip belongs to the host's window, so the pointer is good only while the host lives.
BubbleTipsWidget *hoverTip(AnchorWindow &host, int side, bool closable = false)
{
    auto *tip = new BubbleTipsWidget(&host.window, closable);
    tip->setAnchor(&host.button);
    // The arrow sits at 46 % of the tip's width, and that point, not the tip's middle, has to meet
    // the anchor's centre.
    tip->setArrow(side, 0.46);
    tip->setTipText(QStringLiteral("Higher quality means a larger file and a longer download."), Qt::white, true);
    tip->setTextWidth(220);
    return tip;
}

} // namespace

class TestBubbles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR))); }

    void hoverTipSitsAtItsAnchor_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("arrow at the bottom, above the anchor") << int(BubbleTipsWidget::ArrowBottom);
        QTest::newRow("arrow on top, below the anchor") << int(BubbleTipsWidget::ArrowTop);
    }

    void hoverTipSitsAtItsAnchor()
    {
        QFETCH(int, side);
        AnchorWindow host;
        BubbleTipsWidget *tip = hoverTip(host, side);
        QVERIFY(!tip->isVisible());

        sendEnter(&host.button);
        QVERIFY(tip->isVisible());
        QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
        const QPoint anchor = host.buttonTopLeft();
        const double tipX = tip->x() + tip->width() * 0.46;
        // Placement is in whole pixels while 46 % of the width rarely is, hence the tolerance of
        // one pixel.
        QVERIFY2(qAbs(tipX - (anchor.x() + host.button.width() / 2)) < 1.0, qPrintable(QString::number(tipX)));
        if (side == BubbleTipsWidget::ArrowBottom)
            QCOMPARE(tip->y() + tip->height(), anchor.y());
        else
            QCOMPARE(tip->y(), anchor.y() + host.button.height());

        // The arrow is painted at its tip's place, and the text lies inside the painted body.
        const QImage image = tip->grab().toImage();
        // Samples a few pixels in from the edge that carries the arrow, where the triangle is
        // already wide enough to give a solid colour.
        const int arrowY = side == BubbleTipsWidget::ArrowBottom ? tip->height() - 7 : 8;
        QCOMPARE(image.pixelColor(int(tip->width() * 0.46), arrowY), kBubbleGrey);
        const QRect body = tip->rect().adjusted(10, 10, -10, -10);
        QVERIFY(body.contains(tip->findChild<QLabel *>()->geometry()));

        sendLeave(&host.button);
        QVERIFY(!tip->isVisible());
    }

    // A page sets a new text on a language switch; the bubble takes the new size before it is placed.
    void newTextKeepsTheBubbleAtItsAnchor()
    {
        AnchorWindow host;
        BubbleTipsWidget *tip = hoverTip(host, BubbleTipsWidget::ArrowBottom);
        sendEnter(&host.button);
        // The longer text at the same width makes the tip taller. If it were placed with the old
        // height, its bottom edge would hang over the button.
        const int oneTextHeight = tip->height();
        sendLeave(&host.button);
        tip->setTipText(QStringLiteral("Eine höhere Qualität bedeutet eine größere Datei und einen längeren "
                                       "Download, der mehr Speicherplatz auf dem Datenträger braucht."),
                        Qt::white, true);
        sendEnter(&host.button);
        QVERIFY(tip->height() > oneTextHeight);
        QCOMPARE(tip->y() + tip->height(), host.buttonTopLeft().y());
    }

    void movingOntoTheBubbleHidesIt()
    {
        AnchorWindow host;
        BubbleTipsWidget *tip = hoverTip(host, BubbleTipsWidget::ArrowBottom);
        sendEnter(&host.button);
        QVERIFY(tip->isVisible());
        // Entering the tip itself hides it even though no leave event was sent to the button.
        sendEnter(tip);
        QVERIFY(!tip->isVisible());
    }

    void closableBubbleIgnoresHovering()
    {
        AnchorWindow host;
        auto *tip = new BubbleTipsWidget(&host.window, true);
        tip->setAnchor(&host.button);
        tip->setTipText(QStringLiteral("New: downloads continue after a restart."));
        QSignalSpy result(tip, &BubbleTipsWidget::sTipResult);

        sendEnter(&host.button);
        // A closable bubble is opened by showAtAnchor() and closed by its button; hovering neither
        // opens nor closes it.
        QVERIFY(!tip->isVisible());
        tip->showAtAnchor();
        sendLeave(&host.button);
        QVERIFY(tip->isVisible());

        auto *close = tip->findChild<QPushButton *>();
        QVERIFY(close && close->isVisible());
        QCOMPARE(close->size(), QSize(16, 16));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!tip->isVisible());
        // Closing reports the result exactly once, and the earlier enter and leave events must not
        // have added to the count.
        QCOMPARE(result.count(), 1);
    }

    void bubbleWithoutAnAnchorNeverShows()
    {
        AnchorWindow host;
        auto *tip = new BubbleTipsWidget(&host.window, false);
        tip->showAtAnchor();
        QVERIFY(!tip->isVisible());
        // Hovering a tip that never had an anchor must do no harm either.
        sendEnter(tip);

        // An anchor that goes away leaves the bubble without one.
        auto *anchor = new QPushButton(&host.window);
        tip->setAnchor(anchor);
        // The tip must notice the deletion; using a stale pointer in the calls below would be a
        // crash.
        delete anchor;
        tip->showAtAnchor();
        sendEnter(tip);
        QVERIFY(!tip->isVisible());
    }

    void picturesOfBubblesOverAButton_data()
    {
        QTest::addColumn<bool>("closable");
        QTest::newRow("hover tip") << false;
        QTest::newRow("closable") << true;
    }

    void picturesOfBubblesOverAButton()
    {
        QFETCH(bool, closable);
        AnchorWindow host;
        BubbleTipsWidget *tip
            = hoverTip(host, closable ? BubbleTipsWidget::ArrowTop : BubbleTipsWidget::ArrowBottom, closable);
        tip->showAtAnchor();
        QPixmap picture = host.window.grab();
        QPainter painter(&picture);
        // Grabbing the host does not include the tip, which is a separate window, so it is painted
        // in at its offset from the host's corner.
        painter.drawPixmap(tip->pos() - host.window.mapToGlobal(QPoint(0, 0)), tip->grab());
        painter.end();
        const QString name = closable ? QStringLiteral("closable_bubble_under_button.png")
                                      : QStringLiteral("bubble_over_button.png");
        QVERIFY(picture.save(picturePath(name)));
    }

    void arrowShape_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // For a widget of 300 × 100 pointing right, the points bracket a body from x 15 and from y
        // 25 to 85, with the triangle on its right side. Pairs half a pixel either side of an
        // edge, such as 14.5 and 15.5, pin that edge down.
        QTest::newRow("inside the triangle near its tip") << QPointF(288, 48) << true;
        QTest::newRow("beyond the tip") << QPointF(295.6, 55) << false;
        QTest::newRow("above the triangle, right of the body") << QPointF(287, 39) << false;
        QTest::newRow("below the triangle, right of the body") << QPointF(287, 56) << false;
        QTest::newRow("body's left edge") << QPointF(15.5, 55) << true;
        QTest::newRow("left of the body") << QPointF(14.5, 55) << false;
        QTest::newRow("above the body") << QPointF(150, 24.5) << false;
        QTest::newRow("body's top edge") << QPointF(150, 25.5) << true;
        QTest::newRow("body's bottom edge") << QPointF(150, 84.5) << true;
        QTest::newRow("below the body") << QPointF(150, 85.5) << false;
        // The corner's circle is centred at (30, 40). This point is 11.5 px away on both axes,
        // about 16.3 in all and beyond the radius of 15; the next one is 9.5 px away, about 13.4,
        // and so inside.
        QTest::newRow("outside the top-left corner's radius 15") << QPointF(18.5, 28.5) << false;
        QTest::newRow("inside the top-left corner's radius 15") << QPointF(20.5, 30.5) << true;
        QTest::newRow("outside the bottom-right corner's radius 15") << QPointF(281.5, 81.5) << false;
    }

    void arrowShape()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        ArrowWidget arrow;
        arrow.resize(300, 100);
        arrow.setDirection(ArrowWidget::Right);
        QCOMPARE(arrow.bubblePath().contains(point), inside);
        // Points in the outline must also be painted, so that the drawing cannot drift from the
        // path. The fraction is cut off to get the pixel: 15.5 falls in column 15.
        if (inside) {
            arrow.setTipEnabled(true);
            const QImage image = arrow.grab().toImage();
            QCOMPARE(image.pixelColor(int(point.x()), int(point.y())), kAccent);
        }
    }

    void arrowDirections()
    {
        ArrowWidget arrow;
        arrow.resize(300, 100);
        // No direction has been set yet, so this point in the right-hand triangle shows that Right
        // is the default.
        QVERIFY(arrow.bubblePath().contains(QPointF(288, 48)));
        arrow.setDirection(ArrowWidget::Top);
        QVERIFY(arrow.bubblePath().contains(QPointF(57, 18)));
        // A value that is no known direction gives an empty outline, not the previous one.
        arrow.setDirection(7);
        QVERIFY(arrow.bubblePath().isEmpty());
    }

    void arrowShowsOnlyWhileEnabled()
    {
        QWidget host;
        host.resize(500, 200);
        host.show();
        QPointer<ArrowWidget> arrow = new ArrowWidget(&host);
        arrow->resize(300, 100);
        arrow->show();
        // show() has no effect until the tip is enabled.
        QVERIFY(!arrow->isVisible());

        arrow->setTipEnabled(true);
        arrow->show();
        QVERIFY(arrow->isVisible());
        QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(150, 50));
        QVERIFY(!arrow->isVisible());
        // The click did more than hide the tip: it also switched it off, so showing it again needs
        // a new setTipEnabled(true).
        arrow->show();
        QVERIFY(!arrow->isVisible());

        arrow->setTipEnabled(true);
        QElapsedTimer clock;
        clock.start();
        arrow->show();
        QVERIFY(arrow->isVisible());
        // Timers of this length may fire up to 5 % early.
        QTRY_VERIFY_WITH_TIMEOUT(!arrow->isVisible(), 5000);
        QVERIFY2(clock.elapsed() >= 2800, qPrintable(QString::number(clock.elapsed())));
        // Closing by itself only hides the widget; the owner still has it.
        QVERIFY(arrow);
    }

    void arrowDeletedBeforeItClosesItself()
    {
        QWidget host;
        host.show();
        auto *arrow = new ArrowWidget(&host);
        arrow->setTipEnabled(true);
        arrow->show();
        delete arrow;
        // Waits past the 2800 ms checked above with the host still alive, so a close that still
        // reached the deleted widget would happen during this test.
        QTest::qWait(3200);
    }

    void pictureOfTheArrowTip()
    {
        QWidget host;
        paintWhite(&host);
        host.resize(560, 140);
        QPushButton parse(QStringLiteral("Download"), &host);
        parse.setGeometry(420, 38, 110, 36);
        auto *arrow = new ArrowWidget(&host);
        arrow->setDirection(ArrowWidget::Right);
        arrow->setText(QStringLiteral("Click here to download music & video"));
        // The tip ends at x = 10 + 410 = 420, exactly where the button begins, so the arrow points
        // at it.
        arrow->setGeometry(10, 0, 410, 100);
        // Comes before the host is shown, because the arrow appears together with its parent and
        // would stay hidden if it were not enabled.
        arrow->setTipEnabled(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(host.grab().save(picturePath(QStringLiteral("arrow_tip.png"))));
    }
};

QTEST_MAIN(TestBubbles)
#include "tst_bubbles.moc"
