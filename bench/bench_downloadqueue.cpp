// The download queue page over 5 000 unfinished entries while 20 of them download: each running item reports its
// progress at the engine's rate (two reports a second) for the given time, as the manager relays them.
// Reports the start-up time, the row widgets alive, the CPU time per progress report and the longest GUI stall.
// Usage: bench_downloadqueue [entries, default 5000] [seconds, default 10] [reports per second, default 2]
// Not measured here: the real program's start, its other pages or the whole process's memory (one page, offscreen);
// bench_wholeprogram covers the whole program.

#include "downloads/downloadingoperatewd.h"
#include "downloads/downloadingwd.h"
#include "engine/datamanage.h"
#include "testhome.h"

#include "processusage.h"
#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kRunning = 20;

LibraryItemPtr makeItem(int fileId)
{
    const LibraryItemPtr item = LibraryItemPtr::create();
    item->fileId = fileId;
    item->medialocation = LibraryItem::KindMusic | LibraryItem::KindDownloading;
    item->title = QStringLiteral("Entry %1 with a title of a usual length").arg(fileId);
    item->format = QStringLiteral("mp3");
    item->quality = 320;
    item->sourceUrl = QStringLiteral("https://www.example.com/watch?v=%1").arg(fileId);
    return item;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestHome home;
    const int entries = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 10;
    const int rate = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 2;

    DownloadingWd page;
    page.resize(1000, 700);
    page.show();
    QVector<LibraryItemPtr> items;
    for (int i = 1; i <= entries; ++i)
        items << makeItem(i);
    QElapsedTimer clock;
    clock.start();
    page.loadAllDbLibraryItemVec(items);
    const qint64 startMs = clock.elapsed();

    StallMeter stalls;

    int reports = 0;
    int maxRows = 0;
    QTimer engine;
    engine.setInterval(1000 / rate);
    QObject::connect(&engine, &QTimer::timeout, [&] {
        for (int i = 0; i < kRunning; ++i) {
            const LibraryItemPtr &item = items.at(i);
            item->setProgressState(DataManage::ProgressDownloading);
            item->setProgress((reports / kRunning) % 100);
            item->setSpeed(1000 * (reports % 977));
            item->setDownloadedSize(item->downloadedSize() + 4096);
            emit DataManage::instance()->sUpdateLibraryItem(item);
            ++reports;
        }
        maxRows = qMax(maxRows, page.findChildren<DownloadingOperateWd *>().size());
    });
    const double cpuBefore = cpuMilliseconds();
    engine.start();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    const double cpu = cpuMilliseconds() - cpuBefore;

    QTextStream out(stdout);
    out << "entries: " << entries << ", running: " << kRunning << ", " << rate << " reports/s each, " << seconds
        << " s\n";
    out << "start-up (loadAllDbLibraryItemVec): " << startMs << " ms\n";
    out << "row widgets alive (most): " << maxRows << "\n";
    out << "progress reports: " << reports << ", CPU per report: " << QString::number(cpu / qMax(1, reports), 'f', 3)
        << " ms (whole process, " << QString::number(cpu, 'f', 0) << " ms)\n";
    out << "longest GUI stall: " << stalls.longest() << " ms\n";
    return 0;
}
