// The bulk library reader: a 100k-row library from the request to the vector in the requester's hands.
// Not measured here: the GUI thread, the pages or the whole process's memory (the reader alone); bench_wholeprogram
// covers the whole program.

#include "app/linkcrypto.h"
#include "data/database.h"
#include "data/librarydata.h"
#include "data/storagepath.h"

#include "libraryfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr int kRows = 100000;
// An odd number, so the sorted times have a true middle one.
constexpr int kRounds = 5;

// The inner join leaves out rows whose locationId has no entry in location, and the WHERE clause
// keeps states 1 and 3 only. The item count reported for each round can thus be lower than the
// number of rows in the table.
const char kAllLibrarySql[]
    = "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
      "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
      "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
      "WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC";

void report(const QString &name, double ms, const QString &note = QString())
{
    QTextStream(stdout) << QString::asprintf("%-52s %9.1f ms  ", qPrintable(name), ms) << note << '\n';
}

// One request through the reader's thread, timed until the queued answer reaches this thread; the items are
// released outside the timed span.
double loadOnce(LibraryData *reader, QVector<LibraryItemPtr> *items)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double ms = 0;
    // The loop is the context object and lives in the calling thread. A signal emitted in the
    // reader's thread is therefore queued, and the handler can write to these locals without a
    // lock.
    const QMetaObject::Connection answer
        = QObject::connect(reader, &LibraryData::sLibraryGet, &loop, [&](const QVector<LibraryItemPtr> &loaded) {
              // The time is taken before the vector is assigned, so storing it for the caller is
              // not counted.
              ms = timer.nsecsElapsed() / 1e6;
              *items = loaded;
              loop.quit();
          });
    // Started before the request is posted, so the span includes the wait in the reader's event
    // queue, the read itself and the way back.
    timer.start();
    QMetaObject::invokeMethod(reader, "doLibraryGet", Qt::QueuedConnection,
                              Q_ARG(QString, QLatin1String(kAllLibrarySql)));
    loop.exec();
    QObject::disconnect(answer);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // Both variables are set before the application object exists and before a storage path is
    // asked for, so paths derived from them fall inside the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Qt can only queue a signal between threads if it knows the argument type by name. Without
    // this the answer would be dropped and loadOnce would wait for ever.
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    auto database = std::make_unique<Database>(StoragePath::databaseFile());

    QElapsedTimer timer;
    timer.start();
    if (!insertLibraryRows(StoragePath::databaseFile(), generatedLibraryRows(kRows, 1000))) {
        QTextStream(stderr) << "could not build the library\n";
        return 1;
    }
    report(QStringLiteral("build a %1-row library").arg(kRows), timer.nsecsElapsed() / 1e6);

    // One link is encrypted once, outside the timing, and then decrypted kRows times. This shows
    // how much of a bulk read could be decryption.
    const QString stored
        = aesEncryptToBase64(QStringLiteral("https://media.example/videoplayback?id=1&sig=0"), linkKeyText());
    timer.restart();
    for (int i = 0; i < kRows; ++i)
        LibraryData::decryptedLink(stored, linkKeyText());
    report(QStringLiteral("decrypt %1 stored links alone").arg(kRows), timer.nsecsElapsed() / 1e6);

    QThread thread;
    auto *reader = new LibraryData;
    // An object with a parent cannot be moved to another thread, so the reader is created without
    // one and is deleted through the finished signal below.
    reader->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    thread.start();
    // Queued to the reader's thread ahead of the first request, and events of equal priority run
    // in posting order, so it runs before the first load.
    QMetaObject::invokeMethod(reader, "doInit", Qt::QueuedConnection);

    QVector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        QVector<LibraryItemPtr> items;
        times << loadOnce(reader, &items);
        report(QStringLiteral("bulk read, request to items in hand (round %1)").arg(round + 1), times.last(),
               QStringLiteral("%1 items").arg(items.size()));
    }
    // With five rounds kRounds / 2 is 2, the third of the sorted times, so one slow first round
    // does not shift the result.
    std::sort(times.begin(), times.end());
    report(QStringLiteral("bulk read, median of %1").arg(kRounds), times.at(kRounds / 2));

    // A QThread must not be destroyed while it runs, so main waits for its event loop to end
    // before the locals go.
    thread.quit();
    thread.wait();
    return 0;
}
