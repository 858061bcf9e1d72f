// The bulk-download page filled with many results whose thumbnails come from a loopback server: the fill time,
// the time until every thumbnail is shown, the longest GUI stall meanwhile, and how many rows each reply reached.
// Usage: bench_batchpage [results, default 1000] (run from the program folder, offscreen by default).

#include "search/batchpage.h"
#include "search/batchrowbase.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"

#include "resultsfixture.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kTickMs = 2;

// The longest time the event loop did not get to a 2 ms timer, beyond the 2 ms.
class StallMeter final : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_longest = qMax(m_longest, m_clock.restart() - kTickMs); });
        m_clock.start();
        m_timer.start(kTickMs);
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

int shownPictures(const BatchPage &page, const QImage &placeholder)
{
    int shown = 0;
    for (int i = 0; i < page.rowCount(); ++i) {
        const QLabel *snapshot = page.row(i)->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"));
        shown += snapshot->pixmap(Qt::ReturnByValue).toImage() == placeholder ? 0 : 1;
    }
    return shown;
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
    QElapsedTimer clock;
    clock.start();
    page.setResults(array);
    const qint64 fill = clock.elapsed();
    StallMeter stalls;
    int shown = 0;
    // Counting the shown pictures is itself a small stall: only every quarter second.
    QElapsedTimer sinceCount;
    sinceCount.start();
    while (clock.elapsed() < 180000 && shown < results) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (sinceCount.elapsed() >= 250 || replies >= results) {
            shown = shownPictures(page, placeholder);
            sinceCount.restart();
        }
    }
    out << results << " results filled in " << fill << " ms; " << shown << " thumbnails shown after "
        << clock.elapsed() << " ms; " << replies << " replies, each shown by exactly one row: "
        << (replies == shown ? "yes" : "no") << "; longest GUI stall while they arrive " << stalls.longest() << " ms"
        << Qt::endl;
    Grabhiveutil::instance()->terminationAll();
    return 0;
}
