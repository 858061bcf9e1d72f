// The library page over a 10 000-item library (1 000 of whose files are missing) on a temporary home with the real
// database, hub and play queue: start-up fill, a filter keystroke, an archived item, a row delete, the missing-file
// sweep, 500 steps down the All tab and Delete All, each with the GUI thread's longest stall and the memory in use.
// Usage: bench_librarypages [items, default 10000]
// Not measured here: the real program's start or whole-process memory; the pages run offscreen without the rest of
// the window; bench_wholeprogram covers the whole program.

#include "library/downloadedmainwd.h"
#include "library/librarylistpage.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "testhome.h"
#include "widgets/downloadbaselistwidget.h"

#include "processusage.h"
#include "stallmeter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

// The longest GUI stall while `run` and the event loop for `settleMs` go on; the call itself counts as one.
qint64 longestStall(const std::function<void()> &run, int settleMs)
{
    StallMeter stalls;
    QElapsedTimer call;
    call.start();
    run();
    const qint64 callMs = call.elapsed();
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
    return qMax(stalls.longest(), callMs);
}

QVector<LibraryItemPtr> makeLibrary(int count, const QString &folder, int locationId)
{
    QDir().mkpath(folder + QStringLiteral("music"));
    QDir().mkpath(folder + QStringLiteral("video"));
    QSqlDatabase connection = Database::instance()->acquireConnection();
    connection.transaction();
    QSqlQuery insert(connection);
    insert.prepare(QStringLiteral("INSERT INTO library(insert_time, title, filesize, format, duration, medialocation, "
                                  "state, locationId, relativepath, quality, show_snapshot) VALUES (?, ?, 4096, ?, "
                                  "'03:12', ?, ?, ?, ?, 320, 0)"));
    for (int i = 0; i < count; ++i) {
        const bool music = i % 3 != 0;
        const QString relative = QStringLiteral("%1/item %2.%3")
                                     .arg(music ? "music" : "video")
                                     .arg(i)
                                     .arg(music ? "mp3" : "mp4");
        if (i % 10 != 5)
            QFile(folder + relative).open(QIODevice::WriteOnly);
        for (const QVariant &value : QVariantList { 1000 + i, QStringLiteral("Artist %1 - song %2").arg(i % 97).arg(i),
                                                    music ? "mp3" : "mp4", music ? 1 : 2, i % 2 ? 1 : 3,
                                                    locationId, relative })
            insert.addBindValue(value);
        insert.exec();
    }
    connection.commit();
    Database::instance()->releaseConnection(connection);
    QVector<LibraryItemPtr> items
        = Database::instance()->libraryItemsBySql(Database::libraryItemQuery() + QStringLiteral(" ORDER BY insert_time DESC"));
    return items;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    TestHome home;
    if (!loadProductConfigurationFrom(QCoreApplication::applicationDirPath()))
        return 1;
    const QString folder = home.path() + QStringLiteral("/Downloads/Tunebrook/");
    const int locationId = StoragePath::instance()->setGlobalLocation(folder);
    QVector<LibraryItemPtr> items = makeLibrary(count, folder, locationId);
    // The main area hands over only present files; the sweep finds the rest gone later.
    QTextStream out(stdout);
    out << "items " << items.size() << ", " << count / 10 << " of them missing\n";

    DownloadedMainWd library;
    library.resize(1100, 760);
    library.show();
    const long before = residentKb();
    out << "start-up fill: longest stall " << longestStall([&] { library.onAllLibraryData(items); }, 1500)
        << " ms, " << library.page(0)->rowCount() << " rows on All, " << library.page(1)->rowCount()
        << " on the hidden Music tab\n";
    QLineEdit *edit = library.page(0)->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    out << "filter keystroke: longest stall "
        << longestStall([&] { edit->setText(QStringLiteral("song 12")); }, 1000) << " ms, "
        << library.page(0)->searchRowCount() << " rows of " << library.page(0)->count() << " matches\n";
    edit->clear();
    LibraryItemPtr fresh = items.first();
    out << "archived item: longest stall "
        << longestStall([&] { emit DataManage::instance()->sArchivesLibraryItem(Database::instance()->libraryItemById(fresh->fileId)); }, 50)
        << " ms\n";
    out << "row delete: longest stall "
        << longestStall([&] { library.page(0)->onOperateWdRemoveItem(items.at(3)->fileId); }, 50) << " ms\n";
    int swept = 0;
    QObject::connect(DataManage::instance(), &DataManage::sRemoveLibraryItems,
                     [&swept](const QVector<int> &ids) { swept = ids.size(); });
    out << "missing-file sweep: longest stall " << longestStall([&] { library.removeInvalidItems(); }, 2000)
        << " ms, " << swept << " removed in one batch, All now " << library.page(0)->count() << "\n";
    auto *all = library.page(0)->findChild<DownloadBaseListWidget *>(QStringLiteral("mainList"));
    qint64 longestStep = 0;
    for (int i = 0; i < 500; ++i)
        longestStep = qMax(longestStep, longestStall([&] { emit all->sScrollBarMax(); }, 0));
    const int grownRows = all->count();
    out << "500 steps down All: longest step " << longestStep << " ms, " << grownRows << " rows built\n";
    const long grown = residentKb();
    LibraryListPage::setDeleteQuestion([](const QString &, QWidget *) { return true; });
    out << "Delete All: longest stall " << longestStall([&] { library.page(0)->onEmptyallClicked(); }, 3000)
        << " ms, All now " << library.page(0)->count() << "\n";
    out << "memory: " << before / 1024 << " MB before the fill, " << grown / 1024 << " MB with " << grownRows
        << " rows on All\n";
    return 0;
}
