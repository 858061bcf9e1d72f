// A bulk request of many entries through the real engine's parse workers against loopback pages: time from the
// request to every item holding its media link, with the worker's pacing of one parse request per 100 ms.
// Usage: bench_batchparse [entries] (default 500).
// Not measured here: the GUI thread, the program's start or its memory (the engine alone); bench_wholeprogram covers
// the whole program.

#include "managerharness.h"

#include "engine/datamanage.h"
#include "shell/remoteserverreplies.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int kLimitMs = 900000;

QJsonObject entry(const QString &link, int index)
{
    return { { "checkedTitle", QStringLiteral("Bench %1").arg(index) },
             { "checkedUrl", link },
             { "checkedType", "music" },
             { "checkedExt", "m4a" },
             { "checkedQuality", "128k" } };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    ManagerHarness harness;
    if (!harness.start(false)
        || !ManagerHarness::makeMedia(harness.mediaPath("a.m4a"),
                                      { "-f", "lavfi", "-i", "sine=f=440:duration=1", "-c:a", "aac" })) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    harness.server().route("/a.m4a", TestHttpServer::Response::text(harness.mediaBytes("a.m4a")));
    harness.server().route(
        "/song.html",
        TestHttpServer::Response::text("<html><body><video><source src=\"/a.m4a\" "
                                       "type='audio/mp4; codecs=\"mp4a.40.2\"' label=\"128kbps\"></video></body></html>")
            .withHeader("Content-Type", "text/html"));
    RemoteServerReplies replies;
    DataManage *manager = DataManage::instance();
    // Started items are announced again; each counts once.
    QHash<int, LibraryItemPtr> items;
    QObject::connect(manager, &DataManage::sInsertLibraryItem,
                     [&items](LibraryItemPtr item) { items.insert(item->fileId, item); });
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(entry(harness.url(QStringLiteral("/song.html?%1").arg(i)), i));
    QElapsedTimer clock;
    clock.start();
    manager->batchDownload({ { "url", entries } }, false);
    qint64 handedOverMs = -1;
    const bool done = QTest::qWaitFor(
        [&] {
            if (handedOverMs < 0 && items.size() == count)
                handedOverMs = clock.elapsed();
            if (items.size() < count)
                return false;
            for (const LibraryItemPtr &item : qAsConst(items))
                if (item->downloadUrl.isEmpty() && item->progressState() != DataManage::ProgressFailed)
                    return false;
            return true;
        },
        kLimitMs);
    int failed = 0;
    for (const LibraryItemPtr &item : qAsConst(items))
        failed += item->progressState() == DataManage::ProgressFailed ? 1 : 0;
    std::printf("%d entries: last item handed over after %.1f s, all parsed after %.1f s (%s, %d failed); "
                "%.1f ms per entry; page hits %d\n",
                count, handedOverMs / 1000.0, clock.elapsed() / 1000.0, done ? "complete" : "timed out", failed,
                double(clock.elapsed()) / count, harness.server().hitCount("/song.html"));
    return done ? 0 : 1;
}
