// The home page started with every service of the maker closed (content page, banners and advertisements on a
// closed port): how long building the page takes, when Retry shows, and the longest stall of the GUI thread in
// the first ten seconds. Run from the program folder under an X server: xvfb-run -a ./bench_homeoffline
// Not measured here: the other pages, the library, cold start of the whole program or its process memory (the home
// page alone); bench_wholeprogram covers the whole program.

#include "app/productconfig.h"
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "home/musichomepage.h"
#include "remote/appurl.h"

#include "testhome.h"

#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kWatchMs = 10000;

QString closedOrigin()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace

int main(int argc, char *argv[])
{
    TestHome home;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCefContext::prepareApplication();
    QApplication app(argc, argv);
    QCefConfig config;
    config.setCachePath(home.cacheHome() + QStringLiteral("/web"));
    QCefContext context(&app, argc, argv, &config);
    QTextStream out(stdout);
    if (!loadProductConfigurationFrom(QCoreApplication::applicationDirPath())) {
        out << "no resource bundle next to the program\n";
        return 1;
    }
    const QString closed = closedOrigin();
    QJsonObject urls = urlConfig();
    urls.insert(QStringLiteral("homePageAd"),
                QJsonObject { { "show", true },
                              { "arry", QJsonArray { QJsonObject { { "converUrl", closed + "/banner.png" },
                                                                   { "w", 71 },
                                                                   { "h", 21 } } } } });
    replaceUrlConfig(urls);
    Grabhiveutil::setLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/libgrabhiveutil.so"));
    Grabhiveutil::instance();
    Database::instance();
    CefBridge::createInstance();
    CefBridge::instance()->setPageUrl(CefBridge::homeContentView, closed + QStringLiteral("/download2/#/index"));

    QElapsedTimer clock;
    clock.start();
    MusicHomePage page;
    page.resize(1000, 700);
    const qint64 built = clock.elapsed();
    // The first paint is reported apart from what the page does afterwards.
    page.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const qint64 shown = clock.elapsed();
    StallMeter stalls;
    qint64 retryShown = -1;
    auto *panel = page.findChild<QWidget *>(QStringLiteral("homeNetworkWd"));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (retryShown < 0 && panel->isVisible())
            retryShown = clock.elapsed();
    });
    watch.start(10);
    QTimer::singleShot(kWatchMs, &app, &QCoreApplication::quit);
    app.exec();
    out << "page built in " << built << " ms, shown and painted at " << shown << " ms; Retry shown after " << retryShown
        << " ms; longest GUI stall after the first paint " << stalls.longest() << " ms in " << kWatchMs
        << " ms (gaps over 30 ms: " << stalls.notedGaps().join(QStringLiteral(", ")) << ")\n";
    return retryShown < 0 ? 1 : 0;
}
