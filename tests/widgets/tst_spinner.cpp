// The painted spinner and the busy overlay that carries it.

#include "widgets/loadingwd.h"
#include "widgets/stdloading.h"
#include "patience.h"

#include <QPainter>
#include <QtTest>

namespace {

// Paints the widget alone on a transparent image; every call is one paint and so one step of the ring.
QImage paintOnce(QWidget &widget)
{
    // With the image cleared and the window background left out of the render flags, any pixel
    // with alpha was painted by the widget itself or its children.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Gives the rightmost painted column plus one, measured from the left edge, so gaps count too: a
// last painted x of 19 gives 20. An empty image gives 0, since right stays at -1.
int paintedColumns(const QImage &image)
{
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                right = qMax(right, x);
    return right + 1;
}

// A hidden widget gets its resize event only when shown or painted.
void showSized(QWidget &widget, const QSize &size)
{
    widget.resize(size);
    widget.show();
}

// Counts the paint events of the widget it is installed on. Returning false passes each event on,
// so the widget still paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestSpinner : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("orbit");
        // The shorter side decides the orbit. The expected values are half of it less 5: 24 / 2 -
        // 5 = 7 and 20 / 2 - 5 = 5, the same for both oblong sizes.
        QTest::newRow("24 x 24") << QSize(24, 24) << 7.0f;
        QTest::newRow("40 x 20") << QSize(40, 20) << 5.0f;
        QTest::newRow("20 x 40") << QSize(20, 40) << 5.0f;
    }
    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(float, orbit);
        StdLoading spinner;
        showSized(spinner, size);
        QCOMPARE(spinner.orbitRadius(), orbit);
        QCOMPARE(spinner.dotRadii().size(), 8);
        // The list holds radii, doubled here to diameters. They fall from 8 to 3 in seven equal
        // steps of 5 / 7.
        QCOMPARE(spinner.dotRadii().first() * 2, 8.0f);
        QCOMPARE(spinner.dotRadii().last() * 2, 3.0f);
        for (int i = 1; i < 8; ++i)
            QVERIFY(qFuzzyCompare((spinner.dotRadii().at(i - 1) - spinner.dotRadii().at(i)) * 2, 5.0f / 7));
        // Dot 0 at three o'clock, dot 2 at six: the ring runs clockwise on screen.
        const float centre = qMin(size.width(), size.height()) / 2.0f;
        // Both coordinates use half the shorter side, so in an oblong widget the ring sits in the
        // top left square. For 40 x 20 the centre is (10, 10) and dot 0 lies at (15, 10).
        QCOMPARE(spinner.dotCenters().at(0), QPointF(centre + orbit, centre));
        // Dot 2 of 8 is a quarter turn on. Its x comes from a rounded cosine, so it is compared
        // with a tolerance.
        QVERIFY(qAbs(spinner.dotCenters().at(2).x() - centre) < 1e-4);
        QVERIFY(qFuzzyCompare(spinner.dotCenters().at(2).y(), qreal(centre + orbit)));
        const int side = qMin(size.width(), size.height());
        QVERIFY(paintedColumns(paintOnce(spinner)) <= side);
    }

    void sizesWaitForResize()
    {
        StdLoading spinner;
        showSized(spinner, QSize(24, 24));
        // The setters take diameters, and the radii are worked out only at the next resize: until
        // then the first radius stays 4, afterwards it is 4 / 2 = 2.
        spinner.setMaxDotSize(4);
        spinner.setMinDotSize(2);
        QCOMPARE(spinner.dotRadii().first(), 4.0f);
        // The size has to differ from the current one, as resizing to the same size sends no
        // resize event.
        spinner.resize(25, 25);
        QCOMPARE(spinner.dotRadii().first(), 2.0f);
        QCOMPARE(spinner.dotRadii().last(), 1.0f);
    }

    void eightPaintsTurnOnce()
    {
        StdLoading spinner;
        spinner.resize(24, 24);
        const QImage first = paintOnce(spinner);
        QImage frame = paintOnce(spinner);
        QVERIFY(frame != first);
        // Frames three to eight must all differ from the first; the ninth paint then closes the
        // circle. The spinner was never started, so no tick adds a step in between.
        for (int i = 2; i < 8; ++i) {
            frame = paintOnce(spinner);
            QVERIFY(frame != first);
        }
        QCOMPARE(paintOnce(spinner), first);
    }

    void anyDotCountPaints_data()
    {
        QTest::addColumn<int>("count");
        for (int count : { -1, 0, 3, 8, 12, 20 })
            QTest::newRow(qPrintable(QString::number(count))) << count;
    }
    void anyDotCountPaints()
    {
        QFETCH(int, count);
        StdLoading spinner;
        spinner.setDotCount(count);
        spinner.resize(24, 24);
        QVERIFY(!paintOnce(spinner).isNull()); // the resize restored eight dots
        // Set again after the pending resize was delivered, so this time the paint has to cope
        // with the count itself. Counts of -1 and 0 paint nothing, and 20 is more than the usual
        // eight.
        spinner.setDotCount(count);
        const QImage image = paintOnce(spinner);
        QCOMPARE(paintedColumns(image) > 0, count > 0);
    }

    void timerRunsOnlyWhileShown()
    {
        QWidget window;
        window.resize(100, 100);
        auto *spinner = new StdLoading(&window);
        spinner->resize(24, 24);
        spinner->start();
        // start() on a hidden spinner is only remembered; showing the window makes it run.
        QVERIFY(!spinner->isRunning());
        window.show();
        QVERIFY(spinner->isRunning());
        window.hide();
        QVERIFY(!spinner->isRunning());
        window.show();
        QVERIFY(spinner->isRunning());
        // stop() also drops the remembered wish to run, so the next show leaves the spinner still.
        spinner->stop();
        QVERIFY(!spinner->isRunning());
        window.hide();
        window.show();
        QVERIFY(!spinner->isRunning());
    }

    void ticksRepaint()
    {
        StdLoading spinner;
        spinner.resize(24, 24);
        PaintCounter counter;
        spinner.installEventFilter(&counter);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        const int before = counter.paints;
        // Before start() the number of paints must stay the same for 200 ms, which shows that the
        // later paints come from the ticks.
        TRY_COMPARE_AND_HOLD(counter.paints, before, 200);
        spinner.start();
        QTRY_VERIFY(counter.paints >= before + 3);
    }

    void overlayVeilsAndCentresSpinner()
    {
        QWidget window;
        window.resize(400, 300);
        auto *overlay = new LoadingWd(&window);
        QCOMPARE(overlay->size(), QSize(263, 164));
        QCOMPARE(overlay->windowTitle(), QStringLiteral("Loading"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->spinner()->isRunning());
        const QRect spin = overlay->spinner()->geometry();
        QVERIFY(spin.width() <= 48 && spin.height() <= 48);
        // QRect::center() rounds down, so two centred rectangles can differ by a pixel when one
        // size is even and the other odd.
        QVERIFY(qAbs(spin.center().x() - overlay->rect().center().x()) <= 1);
        QVERIFY(qAbs(spin.center().y() - overlay->rect().center().y()) <= 1);

        const QImage image = paintOnce(*overlay);
        const QRgb corner = image.pixel(0, 0);
        // Both opposite corners carry the same faint alpha, so the veil covers the whole overlay
        // and not just the part around the spinner.
        QCOMPARE(qAlpha(corner), 20);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 20);
        overlay->hide();
        QVERIFY(!overlay->spinner()->isRunning());
    }
};

QTEST_MAIN(TestSpinner)
#include "tst_spinner.moc"
