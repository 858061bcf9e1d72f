// A result page collecting a whole loopback list for a bulk download through the real engine, "Show all >" pressed
// at the cap, while the download manager keeps announcing library changes and the library holds 2 000 items; then
// select-all and a format switch in the bulk header. Reports each phase's time, the longest GUI stall and the most
// row widgets alive. Usage: bench_searchcollect [entries, default 5000] (run from the program folder).
// Not measured here: the real program's start or whole-process memory (the result page alone); bench_wholeprogram
// covers the whole program.

#include "search/searchlistitemwd.h"
#include "search/searchpage.h"
#include "search/searchresultlist.h"
#include "widgets/stdlabel.h"

#include "browser/cefbridge.h"
#include "data/libraryitem.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"

#include "searchharness.h"
#include "stallmeter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

constexpr qint64 kLimitMs = 600000;
constexpr int kLibraryItems = 2000;
constexpr int kLibraryNoticeMs = 20;

void fillLibrary()
{
    for (int i = 0; i < kLibraryItems; ++i) {
        LibraryItemPtr item(new LibraryItem);
        item->fileId = 700000 + i;
        item->medialocation = i % 2 ? LibraryItem::KindVideo : LibraryItem::KindMusic;
        item->format = i % 2 ? QStringLiteral("mp4") : QStringLiteral("mp3");
        item->sourceUrl = QStringLiteral("https://site.test/watch?v=%1").arg(i);
        DataManage::instance()->addDownloadedItem(item);
    }
}

// Runs the event loop until done() holds; the most row widgets seen meanwhile.
int runUntil(SearchPage &page, const std::function<bool()> &done)
{
    int most = 0;
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kLimitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        most = qMax(most, page.findChildren<SearchListItemWd *>().size());
    }
    return most;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    SearchHarness harness;
    if (!harness.start()) {
        out << "set-up failed" << Qt::endl;
        return 1;
    }
    CefBridge::createInstance();
    harness.routeList("/long.html", "Long list", entries);
    fillLibrary();
    QTimer notices;
    QObject::connect(&notices, &QTimer::timeout, DataManage::instance(), &DataManage::sUpdateRepeatDownState);
    notices.start(kLibraryNoticeMs);

    SearchPage page;
    page.setSiteAndGroup(Search::SiteOther, SearchItemGroupPtr::create());
    page.buildSearchTypeLists(Search::SiteOther,
                              QJsonArray { QJsonObject { { "searchSiteType", 0 },
                                                         { "keywordSerch", QJsonArray { QJsonObject { { "key", "Videos" } } } },
                                                         { "urlSearch", QJsonArray { QJsonObject { { "key", "playlist" } } } } } });
    page.resize(900, 760);
    page.show();
    QSignalSpy requests(Search::instance(), &Search::sToSource);
    QElapsedTimer clock;
    clock.start();
    Search::instance()->searchUrl(harness.url("/long.html"), false, false, false, 0, "Videos", true);
    SearchResultList *list = nullptr;
    runUntil(page, [&] {
        list = page.findResultList(Search::SiteOther, QStringLiteral("playlist"));
        return list && list->itemCount() > 0;
    });
    out << entries << "-entry loopback list, " << kLibraryItems << " library items, a library notice every "
        << kLibraryNoticeMs << " ms" << Qt::endl;
    out << "first page: " << list->itemCount() << " results in " << clock.elapsed() << " ms" << Qt::endl;

    const auto collect = [&](const char *label, const std::function<void()> &start) {
        requests.clear();
        StallMeter stalls;
        clock.restart();
        start();
        const int most = runUntil(page, [&] { return !page.isAutoLoading(); });
        out << label << ": " << list->itemCount() << " held, " << list->pending().size() << " waiting, "
            << requests.count() << " pages in " << clock.elapsed() << " ms; most row widgets " << most
            << "; longest GUI stall " << stalls.longestText() << Qt::endl;
    };
    collect("to the cap", [&] { page.onShowBatchList(true); });
    collect("Show all >", [&] { emit page.findChild<StdLabel *>(QStringLiteral("showAll"))->sClicked(); });

    const auto measure = [&](const char *label, const std::function<void()> &action) {
        StallMeter stalls;
        clock.restart();
        action();
        const qint64 call = clock.elapsed();
        runUntil(page, [&] { return clock.elapsed() > 500; });
        out << label << ": call " << call << " ms; longest GUI stall " << stalls.longestText() << Qt::endl;
    };
    auto *all = page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"));
    measure("select-all off", [all] { all->click(); });
    measure("select-all on", [all] { all->click(); });
    auto *format = page.findChild<QComboBox *>(QStringLiteral("fmtCombox"));
    measure("header format to MP4", [format] { format->setCurrentIndex(1); });
    measure("header format to MP3", [format] { format->setCurrentIndex(0); });
    notices.stop();
    Grabhiveutil::instance()->terminationAll();
    return 0;
}
