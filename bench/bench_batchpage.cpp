// The bulk-download page filled with many results whose thumbnails come from a loopback server: the fill time, then
// a scroll through the whole list a page every 30 ms while the pictures of the rows in view arrive: the longest GUI
// stall over fill and scroll, the row widgets made, the pictures asked for and the replies each shown by one row.
// Usage: bench_batchpage [results, default 1000] (run from the program folder, offscreen by default).
// Not measured here: the real program's start, its process memory or the X server's drawing (widgets alone, offscreen
// by default); bench_wholeprogram covers the whole program.

#include "search/batchpage.h"
#include "search/batchrowbase.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"

#include "resultsfixture.h"
#include "testhome.h"
#include "testhttpserver.h"

#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

namespace {

// Rows in view showing a picture; each reply is for one entry, so a row showing one shows its own.
int rowsWithPicture(const BatchPage &page, const QImage &placeholder)
{
    int shown = 0;
    for (int i = 0; i < page.rowCount(); ++i) {
        const BatchRowBase *view = page.row(i);
        const QLabel *snapshot = view ? view->findChild<QLabel *>(QStringLiteral("batchItemSnapshot")) : nullptr;
        shown += snapshot && snapshot->pixmap(Qt::ReturnByValue).toImage() != placeholder ? 1 : 0;
    }
    return shown;
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int results = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    TestHome home;
    TestHttpServer server;
    if (!home.isValid() || !server.isListening() || !loadProductConfigurationFrom(QCoreApplication::applicationDirPath())) {
        out << "set-up failed (run from the program folder)" << Qt::endl;
        return 1;
    }
    qputenv("GRABHIVE_TEST_LOOPBACK", "1");
    Database::instance();
    Grabhiveutil::setLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded()) {
        out << "engine: " << Grabhiveutil::instance()->loadError() << Qt::endl;
        return 1;
    }
    server.route("/thumb.jpg", TestHttpServer::Response::text(resultsfixture::jpegBytes(320, 180))
                                   .withHeader("Content-Type", "image/jpeg"));
    QJsonArray array;
    for (int i = 1; i <= results; ++i)
        array.append(QJsonObject { { "title", QStringLiteral("Result %1").arg(i) },
                                   { "url", QStringLiteral("https://www.example.com/watch?v=%1").arg(i) },
                                   { "duration", "3:45" },
                                   { "viewCount", "12K" },
                                   { "publishedAt", "2 years ago" },
                                   { "thumbnail", server.baseUrl() + QStringLiteral("/thumb.jpg?n=%1").arg(i) } });
    const QImage placeholder = QPixmap(QStringLiteral(":/image/downloading_picture.png")).toImage();
    int replies = 0;
    QObject::connect(Search::instance(), &Search::sUpdateImage, &app, [&replies] { ++replies; });

    BatchPage page;
    page.resize(664, 509);
    page.show();
    StallMeter stalls;
    QElapsedTimer clock;
    clock.start();
    page.setResults(array);
    const qint64 fill = clock.elapsed();
    runEventsFor(500);
    auto *bar = page.findChild<QScrollBar *>(QStringLiteral("batchScrollBar"));
    clock.restart();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->pageStep());
        runEventsFor(30);
    }
    const qint64 scroll = clock.elapsed();
    runEventsFor(1500); // the last pictures asked for arrive
    int asked = 0;
    for (int i = 0; i < page.rowCount(); ++i)
        asked += page.entry(i).thumbnailRequest >= 0 ? 1 : 0;
    out << results << " results filled in " << fill << " ms; scrolled through in " << scroll << " ms; "
        << page.rowWidgetCount() << " row widgets; " << asked << " pictures asked for, " << replies
        << " replies; rows in view at the end with their picture: " << rowsWithPicture(page, placeholder)
        << "; longest GUI stall " << stalls.longest() << " ms" << Qt::endl;
    Grabhiveutil::instance()->terminationAll();
    return 0;
}
