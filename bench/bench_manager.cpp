// The download manager under load: many small MP3 items queued at once through the real engine (six at a time),
// from the queue to the last one filed with its tags, and the longest stall of the GUI thread meanwhile.
// Usage: bench_manager [items, default 200] [tags: 1 (default) or 0]
// Not measured here: the pages, the program's start or its memory (the manager without its window);
// bench_wholeprogram covers the whole program.

#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

#include "testhome.h"
#include "testhttpserver.h"

#include "stallmeter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

namespace {

// Given to the engine as its task limit and repeated in the report.
constexpr int kParallelTasks = 6;

// Encodes one second of a 440 Hz tone and returns the MP3's bytes. An empty array stands for
// failure, which main tests before it serves the tone to all items.
QByteArray makeTone(const QString &folder)
{
    const QString path = folder + QStringLiteral("/tone.mp3");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=f=440:duration=1", "-c:a", "libmp3lame",
                   "-b:a", "128k", path });
    // waitForFinished is also false when ffmpeg could not be started or is still running after 60
    // seconds.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    const int items = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    // Only the exact argument "0" turns tags off; other values leave them on.
    const bool tags = argc > 2 ? QByteArray(argv[2]) != "0" : true;
    QTextStream out(stdout);

    TestHome home;
    TestHttpServer server;
    const QByteArray tone = makeTone(home.path());
    if (tone.isEmpty() || !server.isListening()) {
        out << "setup failed" << Qt::endl;
        return 1;
    }
    TestHttpServer::Response response = TestHttpServer::Response::text(tone).withHeader("Content-Type", "audio/mpeg");
    response.acceptRanges = true;
    server.route("/tone.mp3", response);

    // The path is given before instance() is first called here, and the load is checked before an
    // item is queued.
    Grabhiveutil::setLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/libgrabhiveutil.so"));
    Grabhiveutil *engine = Grabhiveutil::instance();
    if (!engine->isLoaded()) {
        out << "engine: " << engine->loadError() << Qt::endl;
        return 1;
    }
    engine->setDownloadTask(kParallelTasks);
    StoragePath::instance()->setGlobalLocation(home.path() + QStringLiteral("/Downloads/"));
    DataManage *manager = DataManage::instance();

    int archived = 0;
    QHash<int, int> taskOf; // file id -> engine task id
    QEventLoop loop;
    // Counts the items filed. The loop ends normally, with result 0, when the count reaches the
    // number queued.
    QObject::connect(manager, &DataManage::sArchivesLibraryItem, &loop, [&] {
        if (++archived == items)
            loop.quit();
    });
    // One failed item ends the whole run with result 1, since the count above could then no longer
    // reach its goal.
    QObject::connect(manager, &DataManage::sUpdateLibraryItem, &loop, [&loop](const LibraryItemPtr &item) {
        if (item->progressState() == DataManage::ProgressFailed) {
            qWarning() << "failed:" << item->title << item->httpCode() << item->signInUrl;
            loop.exit(1);
        }
    });
    // Without tags the text is empty, so the two modes differ only in what insertLibrary is given
    // here.
    const QString meta = tags ? QStringLiteral(R"({"title":"T","artist":"A","album":"B","track":"1"})") : QString();

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < items; ++i) {
        const LibraryItemPtr item
            = manager->insertLibrary(QString(), QString(), 128, 0, 0, QStringLiteral("Song %1").arg(i), 0, QString(),
                                     server.baseUrl() + QStringLiteral("/tone.mp3"),
                                     server.baseUrl() + QStringLiteral("/tone.mp3"), QStringLiteral("mp3"), QString(),
                                     LibraryItem::KindMusic | LibraryItem::KindDownloading, 0, meta, false, QString());
        // The task id is read after the start and stored under the file id. The engine reports by
        // task id and the manager by item, and this table joins the two.
        manager->startDownload(item);
        taskOf.insert(item->fileId, item->callbackId());
    }
    // Covers inserting and starting all the items before the event loop runs. The stall meter is
    // created afterwards, so this block is reported by itself and not as a stall.
    const qint64 queued = clock.elapsed();
    StallMeter stalls;
    // How long each item waited between the engine's end of its task and its filing.
    QHash<int, qint64> doneAt;
    qint64 filingWait = 0;
    // The index -1 is taken as the end of the whole task; reports with other indexes are ignored.
    QObject::connect(engine, &Grabhiveutil::sDownloadDone, &loop, [&](int callbackId, int threadIdx) {
        if (threadIdx == -1)
            doneAt.insert(callbackId, clock.elapsed());
    });
    // Adds the time from the engine's end of the task to the item's completion. A task done at
    // 1200 ms whose item completes at 1230 ms adds 30 ms.
    QObject::connect(manager, &DataManage::sDownloadComplete, &loop, [&](const LibraryItemPtr &item) {
        filingWait += clock.elapsed() - doneAt.value(taskOf.value(item->fileId));
    });
    // A limit of ten minutes, so a run in which an item neither completes nor fails still ends,
    // with result 2.
    QTimer::singleShot(600000, &loop, [&loop] { loop.exit(2); });
    // The result is 0, 1 or 2 and becomes the exit code. The figures below are printed in each
    // case, so after a 1 or 2 they describe an incomplete run.
    const int result = loop.exec();
    const qint64 total = clock.elapsed();

    out << "items " << items << (tags ? " (tagged mp3)" : " (mp3, no tags)") << ", " << kParallelTasks << " at a time"
        << Qt::endl;
    out << "queueing on the GUI thread: " << queued << " ms" << Qt::endl;
    // For example, 200 items in 4000 ms give 200 * 1000.0 / 4000 = 50.0 items/s. qMax keeps a
    // total of 0 ms from being a divisor.
    out << "queue to all filed: " << total << " ms ("
        << QString::number(items * 1000.0 / qMax<qint64>(total, 1), 'f', 1) << " items/s)" << Qt::endl;
    // The hash has no order, so the latest end is found by going through all entries. It stays 0
    // if no task ended.
    qint64 lastDone = 0;
    for (const qint64 at : qAsConst(doneAt))
        lastDone = qMax(lastDone, at);
    // This is a whole-number division by the number queued: 6100 ms over 200 items prints as 30.
    out << "engine, queue to last task done: " << lastDone << " ms; filing after done: " << filingWait / qMax(1, items)
        << " ms on average" << Qt::endl;
    out << "longest GUI stall after queueing: " << stalls.longest()
        << " ms; stalls over 50 ms: " << stalls.countOver(50) << Qt::endl;
    return result;
}
