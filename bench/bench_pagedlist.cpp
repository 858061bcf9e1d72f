// A paged list as the library pages use it: 10 000 entries shown through a window of 20 rows that moves on the
// list's end signals. The wheel runs it to the end, then the handle is dragged to the bottom and held for 2 s.
// Reports the CPU time of both phases, the end signals while held, and the longest GUI stall.
// Usage: bench_pagedlist [entries, default 10000] [hold ms, default 2000] [drag report ms, default the kit's]
// (a drag report of 0 ms shows what an unpaced report costs).
// Not measured here: the library's items, the program's start or its memory (scroll functions driven directly);
// bench_wholeprogram covers the whole program.

#include "widgets/customscrollbar.h"
#include "widgets/downloadbaselistwidget.h"

#include "processusage.h"
#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kWindowRows = 20;
constexpr int kShiftRows = 10;

// Owner of the row window: moves it by half a window at an end and keeps the same entry under the pointer.
// Repeated end signals at the last window change nothing.
class PagedList final : public QObject
{
public:
    PagedList(int entries)
        : m_entries(entries)
    {
        list.resize(320, 200);
        for (int i = 0; i < kWindowRows; ++i)
            list.addItem(QString());
        fill();
        connect(&list, &DownloadBaseListWidget::sScrollBarMax, this, [this] { shift(kShiftRows); });
        connect(&list, &DownloadBaseListWidget::sScrollBarMin, this, [this] { shift(-kShiftRows); });
        connect(&list, &DownloadBaseListWidget::sScrollBarMax, this, [this] { ++maxSignals; });
    }

    bool atEnd() const
    {
        return m_first + kWindowRows >= m_entries
            && list.verticalScrollBar()->value() == list.verticalScrollBar()->maximum();
    }

    DownloadBaseListWidget list;
    int maxSignals = 0;
    int shifts = 0;

private:
    void shift(int rows)
    {
        const int first = qBound(0, m_first + rows, qMax(0, m_entries - kWindowRows));
        if (first == m_first)
            return;
        QScrollBar *bar = list.verticalScrollBar();
        bar->setValue(bar->value() - (first - m_first));
        m_first = first;
        ++shifts;
        fill();
    }

    void fill()
    {
        for (int i = 0; i < kWindowRows; ++i)
            list.item(i)->setText(QStringLiteral("Entry %1 · Artist %2 — Title of the track").arg(m_first + i).arg(i));
    }

    int m_entries;
    int m_first = 0;
};

void mouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Wheels one step per pass of the event loop until the last entry shows; returns the number of steps.
int wheelToEnd(PagedList &paged)
{
    int steps = 0;
    QEventLoop loop;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (paged.atEnd()) {
            loop.quit();
            return;
        }
        QWidget *viewport = paged.list.viewport();
        QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPoint(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        ++steps;
    });
    driver.start(0);
    loop.exec();
    return steps;
}

// Drags the handle past the bottom and keeps the button down for holdMs.
void holdAtBottom(PagedList &paged, int holdMs)
{
    CustomScrollBar *bar = paged.list.scrollBar();
    bar->setValue(bar->maximum() / 2);
    const QPoint grip = bar->handleRect().center();
    const QPoint below(grip.x(), bar->height() + 40);
    mouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, below, Qt::LeftButton);
    QEventLoop loop;
    QTimer::singleShot(holdMs, &loop, &QEventLoop::quit);
    loop.exec();
    mouse(bar, QEvent::MouseButtonRelease, below, Qt::NoButton);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int entries = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int holdMs = args.size() > 2 ? args.at(2).toInt() : 2000;

    PagedList paged(entries);
    if (args.size() > 3)
        paged.list.scrollBar()->findChild<QTimer *>()->setInterval(args.at(3).toInt());
    paged.list.show();
    StallMeter stalls;
    QTextStream out(stdout);

    QElapsedTimer wall;
    wall.start();
    double cpu = cpuMilliseconds();
    const int steps = wheelToEnd(paged);
    out << "wheel to the end of " << entries << " entries: " << steps << " wheel steps, " << paged.shifts
        << " window moves, " << wall.elapsed() << " ms wall, " << qRound(cpuMilliseconds() - cpu) << " ms CPU\n";

    paged.maxSignals = 0;
    cpu = cpuMilliseconds();
    holdAtBottom(paged, holdMs);
    const double heldCpu = cpuMilliseconds() - cpu;
    out << "handle held at the bottom for " << holdMs << " ms (drag report every "
        << paged.list.scrollBar()->findChild<QTimer *>()->interval() << " ms): " << qRound(heldCpu) << " ms CPU ("
        << qRound(100.0 * heldCpu / holdMs) << " %), " << paged.maxSignals << " end signals\n";
    out << "longest GUI stall: " << stalls.longest() << " ms\n";
    return paged.atEnd() ? 0 : 1;
}
