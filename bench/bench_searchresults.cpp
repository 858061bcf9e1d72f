// The search results: 21 list rows whose 1280 x 960 thumbnails arrive together from a loopback server, then a
// buffer of 5 000 results scrolled end to end and back through its window. Reports the longest GUI stall of each
// phase, the most row widgets alive, and the neighbour lookup's cost at three buffer sizes.
// Usage: bench_searchresults [results, default 5000] (run from the program folder, offscreen by default).
// Not measured here: the real program's start or whole-process memory (the results alone, offscreen by default);
// bench_wholeprogram covers the whole program.

#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchresultlist.h"
#include "search/searchresultwindow.h"
#include "search/searchthumbnails.h"

#include "app/productconfig.h"
#include "browser/cefbridge.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "widgets/downloadbaselistwidget.h"

#include "resultsfixture.h"
#include "testhome.h"
#include "testhttpserver.h"

#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kRows = 21;

QJsonObject result(int uuid)
{
    return QJsonObject { { "uuid", uuid },         { "title", QStringLiteral("Result %1").arg(uuid) },
                         { "url", QStringLiteral("https://www.youtube.com/watch?v=%1").arg(uuid) },
                         { "duration", "3:45" }, { "bit", 2 }, { "isChecked", true } };
}

void fill(SearchResultList &list, int count)
{
    for (int uuid = 1; uuid <= count; ++uuid) {
        list.insertItemJson(uuid, result(uuid));
        list.insertItemData(uuid, new ListItemPrivateData(result(uuid)));
    }
}

// Microseconds per neighbour lookup with the window at the buffer's middle.
double lookupMicroseconds(int count)
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    fill(list, count);
    SearchResultWindow window(1);
    window.setList(&list);
    window.fillWindow();
    for (int step = 0; step < count / 2; ++step)
        window.onListWidgetScrollBarMax();
    constexpr int kLookups = 20000;
    QElapsedTimer clock;
    clock.start();
    int found = 0;
    for (int i = 0; i < kLookups; ++i)
        found += list.neighbourItemJson(i % 2 == 0).isEmpty() ? 0 : 1;
    return found == kLookups ? clock.nsecsElapsed() / 1000.0 / kLookups : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int results = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    TestHome home;
    TestHttpServer server;
    if (!home.isValid() || !server.isListening() || !loadProductConfigurationFrom(QCoreApplication::applicationDirPath())) {
        out << "set-up failed (run from the program folder)" << Qt::endl;
        return 1;
    }
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    Database::instance();
    CefBridge::createInstance();
    Grabhiveutil::setLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded()) {
        out << "engine: " << Grabhiveutil::instance()->loadError() << Qt::endl;
        return 1;
    }
    server.route("/big.jpg", TestHttpServer::Response::text(resultsfixture::jpegBytes(1280, 960)).withHeader("Content-Type", "image/jpeg"));

    // Phase 1: the thumbnails of a window of rows arrive together.
    {
        QListWidget list;
        list.resize(900, 700);
        list.show();
        QList<SearchListItemWd *> rows;
        QList<ListItemPrivateData *> data;
        for (int i = 0; i < kRows; ++i) {
            data << new ListItemPrivateData(result(i + 1), &list);
            auto *item = new QListWidgetItem(&list);
            auto *row = new SearchListItemWd(1, item, data.last(), &list);
            row->setUuid(i + 1);
            list.setItemWidget(item, row);
            rows << row;
        }
        // The rows' first layout and paint happen before the pictures are asked for, so the stall measured is
        // the pictures' own.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clock.restart();
        for (int i = 0; i < kRows; ++i)
            rows.at(i)->setThumbnail(server.baseUrl() + QStringLiteral("/big.jpg?n=%1").arg(i));
        const qint64 asking = clock.elapsed();
        StallMeter stalls;
        while (clock.elapsed() < 60000) {
            int mapped = 0;
            for (int i = 0; i < kRows; ++i)
                mapped += SearchThumbnails::instance()->mappedFile(i + 1).isEmpty() ? 0 : 1;
            if (mapped == kRows)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        out << kRows << " thumbnails of 1280 x 960 asked for in " << asking << " ms, shown in " << clock.elapsed()
            << " ms; longest GUI stall while they arrive " << stalls.longest() << " ms, of it GUI thread CPU "
            << stalls.longestCpu() << " ms" << Qt::endl;
    }

    // Phase 2: a long buffer scrolled end to end and back.
    {
        SearchResultList list(QStringLiteral("Videos"), 1);
        list.listWidget()->resize(900, 700);
        list.listWidget()->show();
        fill(list, results);
        SearchResultWindow window(1);
        window.setList(&list);
        window.fillWindow();
        StallMeter stalls;
        int mostRows = 0;
        QElapsedTimer clock;
        clock.start();
        for (bool down : { true, false }) {
            for (int step = 0; step < results; ++step) {
                if (down)
                    window.onListWidgetScrollBarMax();
                else
                    window.onListWidgetScrollBarMin();
                QCoreApplication::processEvents();
                // Outside an event loop the rows dropped by the window are freed here.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                mostRows = qMax(mostRows, list.listWidget()->findChildren<SearchListItemWd *>().size());
            }
        }
        out << results << " results scrolled down and up in " << clock.elapsed() << " ms; most row widgets alive "
            << mostRows << "; longest GUI stall " << stalls.longest() << " ms, of it GUI thread CPU " << stalls.longestCpu()
            << " ms" << Qt::endl;
    }
    for (int count : { 100, 1000, results })
        out << "neighbour lookup over " << count << " results: " << lookupMicroseconds(count) << " us" << Qt::endl;
    Grabhiveutil::instance()->terminationAll();
    return 0;
}
