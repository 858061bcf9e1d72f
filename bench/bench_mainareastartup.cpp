// The main area's start-up over a library of 5 000 rows (500 unfinished, 500 finished ones whose files are gone) on
// a temporary home with the real database, download manager, queue page and library page: the longest GUI stall
// after the area's first paint through its own library request until the missing rows have left (the first
// paint on its own), and where the rows went.
// Usage: bench_mainareastartup [rows, default 5000]
// Not measured here: the main window, the style sheet, cold start or whole-process memory (the web view is stubbed,
// offscreen); bench_wholeprogram covers the whole program.

#include "libraryfixture.h"
#include "inertwebview.h"
#include "testhome.h"

#include "stallmeter.h"

#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "browser/webviewfactory.h"
#include "data/storagepath.h"
#include "downloads/downloadingwd.h"
#include "engine/datamanage.h"
#include "library/downloadedmainwd.h"
#include "shell/mainmidwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kFirstFileId = 50000;

// Every tenth row unfinished, every tenth (shifted by five) finished with its file gone.
QVector<LibraryFixtureRow> libraryRows(int count, const QString &folder, int locationId)
{
    QDir().mkpath(folder + QStringLiteral("music"));
    QVector<LibraryFixtureRow> rows;
    for (int i = 0; i < count; ++i) {
        LibraryFixtureRow row;
        row.fileId = kFirstFileId + i;
        row.title = QStringLiteral("Artist %1 - song %2").arg(i % 97).arg(i);
        row.kind = i % 10 == 0 ? 17 : 1;
        row.locationId = locationId;
        row.relativepath = QStringLiteral("music/item %1.mp3").arg(i);
        if (i % 10 != 5)
            QFile(folder + row.relativepath).open(QIODevice::WriteOnly);
        rows << row;
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    TestHome home;
    if (!loadProductConfigurationFrom(QCoreApplication::applicationDirPath()))
        return 1;
    const QString folder = home.path() + QStringLiteral("/Downloads/Tunebrook/");
    const int locationId = StoragePath::instance()->setGlobalLocation(folder);
    if (!insertLibraryRows(StoragePath::databaseFile(), libraryRows(count, folder, locationId)))
        return 1;
    WebViewFactory::setMaker([](const QString &, int viewId, QWidget *parent) {
        auto *view = new InertWebView(parent);
        view->setViewId(viewId);
        return view;
    });

    // The GUI stalls from the area's own library request (500 ms after it is built) until the missing rows are
    // gone; building the area and its first paint are reported on their own.
    QElapsedTimer clock;
    int queued = -1;
    int removedBatches = 0;
    int removedItems = 0;
    QStringList batchSizes;
    qint64 rowsArrived = -1;
    QObject::connect(DataManage::instance(), &DataManage::sAllLibraryData,
                     [&](const QVector<LibraryItemPtr> &) { rowsArrived = clock.elapsed(); });
    qint64 removedAt = -1;
    QObject::connect(DataManage::instance(), &DataManage::sRemoveLibraryItems, [&](const QVector<int> &ids) {
        removedAt = clock.elapsed();
        ++removedBatches;
        removedItems += ids.size();
        batchSizes << QString::number(ids.size());
    });
    QElapsedTimer build;
    build.start();
    QWidget window;
    auto *area = new MainMidWidget(&window);
    QObject::connect(area->findChild<DownloadingWd *>(), &DownloadingWd::sDownloadingCountChanged,
                     [&](int rows) { queued = rows; });
    window.resize(1100, 760);
    area->resize(1100, 760);
    const qint64 built = build.elapsed();
    // The window's first paint is reported apart from the start-up's own work.
    QElapsedTimer paint;
    paint.start();
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const qint64 firstPaint = paint.elapsed();
    clock.start();
    StallMeter stalls;
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (removedBatches > 0)
            loop.quit();
    });
    done.start(50);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 allDone = clock.elapsed();
    QEventLoop after;
    QTimer::singleShot(500, &after, &QEventLoop::quit);
    after.exec();

    QTextStream out(stdout);
    out << "rows " << count << " (" << count / 10 << " unfinished, " << count / 10 << " missing)\n"
        << "area built in " << built << " ms; missing rows gone " << allDone << " ms after it\n"
        << "rows arrived at " << rowsArrived << " ms, missing rows removed at " << removedAt << " ms\n"
        << "first show and paint " << firstPaint << " ms\n"
        << "longest GUI stall after it " << stalls.longestText()
        << " (gaps over 30 ms: " << stalls.notedGaps().join(QStringLiteral(", ")) << ")\n"
        << "queue page count " << queued << ", library items " << area->findChild<DownloadedMainWd *>()->itemCount()
        << ", removal batches " << removedBatches << " (" << removedItems
        << " items: " << batchSizes.join(QStringLiteral(", ")) << ")\n";
    return 0;
}
