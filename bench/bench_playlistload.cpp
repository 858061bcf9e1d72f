// The playlist loader paging a loopback list through the real engine (yt-dlp extraction, the engine's list cache,
// the wrapper): time from the paste to the last batch request handed over, per page, for a cold and a warm
// engine cache. Usage: bench_playlistload [entries...] (default 1000).
// Not measured here: the GUI thread's pauses in the real window, the program's start or its memory;
// bench_wholeprogram covers the whole program.

#include "searchharness.h"

#include "engine/datamanage.h"
#include "engine/playlistloadmananger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kLimitMs = 600000;

struct Run
{
    int entries = 0;
    QVector<double> pageMs; // time since the previous page (the paste for the first)
    double totalMs = 0;
};

Run loadOnce(PlaylistLoadMananger *manager, const QString &link)
{
    Run run;
    QElapsedTimer clock;
    double last = 0;
    manager->setBatchHandler([&](const QJsonObject &request) {
        const double now = clock.nsecsElapsed() / 1e6;
        run.entries += request.value("url").toArray().size();
        run.pageMs.append(now - last);
        last = now;
    });
    clock.start();
    manager->addPlaylist(link, false, QPoint(), LibraryItemPtr(), "MP3");
    while (manager->loaderCount() > 0 && clock.elapsed() < kLimitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    run.totalMs = clock.nsecsElapsed() / 1e6;
    return run;
}

double mean(const QVector<double> &values, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += values.at(i);
    return to > from ? sum / (to - from) : 0;
}

void report(const char *label, const Run &run)
{
    const int pages = run.pageMs.size();
    const int half = pages / 2;
    std::printf("  %-5s %5d entries in %3d pages: %8.1f ms total; first page %7.1f ms; later pages %.2f ms mean "
                "(pages 2..%d: %.2f ms, pages %d..%d: %.2f ms, max %.2f ms)\n",
                label, run.entries, pages, run.totalMs, pages ? run.pageMs.first() : 0.0, mean(run.pageMs, 1, pages),
                half, mean(run.pageMs, 1, half), half + 1, pages, mean(run.pageMs, half, pages),
                pages > 1 ? *std::max_element(run.pageMs.begin() + 1, run.pageMs.end()) : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (const QString &argument : app.arguments().mid(1))
        sizes.append(argument.toInt());
    if (sizes.isEmpty())
        sizes.append(1000);
    SearchHarness harness;
    if (!harness.start()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    DataManage::instance();
    PlaylistLoadMananger *manager = PlaylistLoadMananger::instance();
    for (const int size : sizes) {
        const QByteArray path = "/list" + QByteArray::number(size) + ".html";
        harness.routeList(path, "Bench list", size);
        std::printf("list of %d entries (loopback page, %d bytes)\n", size,
                    int(SearchHarness::listPage("Bench list", size).size()));
        report("cold", loadOnce(manager, harness.url(QString::fromLatin1(path))));
        report("warm", loadOnce(manager, harness.url(QString::fromLatin1(path))));
        std::printf("  list page fetched %d time(s) by the engine\n", harness.server().hitCount(path));
    }
    return 0;
}
