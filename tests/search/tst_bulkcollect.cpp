// A result page collecting a whole list for a bulk download, and the download itself, offscreen with the real
// settings, database, download manager, search service, engine, parse-answer handler and library on a temporary home.
// Further pages are asked of a loopback address that never answers (a list of the generic site page); their
// replies are handed to the page as the search service relays them, under the id of the page's last request.

#include "search/batchtitlewd.h"
#include "search/listitemprivatedata.h"
#include "search/searchpage.h"
#include "search/searchresultlist.h"

#include "browser/cefbridge.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "data/config.h"
#include "engine/search.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stdlabel.h"
#include "data/libraryitem.h"
#include "library/downloadedwd.h"
#include "shell/remoteserverreplies.h"

#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"
#include "queuedspy.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// Further pages of a list on a site of no search of its own: the loopback address names no known site.
constexpr int kSite = Search::SiteOther;
// A list of thousands read by the engine and paged to the page 20 at a time.
// A loopback list link without a name is first asked whether it is a list, which a loaded machine makes slow.
constexpr int kListMs = 240000;

template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QJsonArray sources(int siteType)
{
    return QJsonArray { QJsonObject { { "searchSiteType", siteType },
                                      { "keywordSerch", QJsonArray { QJsonObject { { "key", "Videos" } } } },
                                      { "urlSearch", QJsonArray { QJsonObject { { "key", "playlist" } } } } } };
}

QString reply(int count, int first, const QString &nextPage, bool more, const QString &error = "0000")
{
    QJsonArray items;
    for (int i = first; i < first + count; ++i)
        items.append(resultsfixture::result(0, QString("Clip %1").arg(i), QString("http://127.0.0.1:1/clip/%1").arg(i)));
    const QJsonObject data { { "items", items }, { "next_page", nextPage }, { "is_next_page", more } };
    const QJsonObject code { { "error", error }, { "cate_id", 0 } };
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", data } }).toJson());
}

// A second of tone as MP3, made by ffmpeg.
QByteArray mp3Bytes(const QString &path)
{
    if (QProcess::execute("ffmpeg", { "-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=330", "-t", "1", "-c:a",
                                      "libmp3lame", "-b:a", "128k", path })
        != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBulkCollect : public QObject
{
    Q_OBJECT

private:
    SearchHarness m_harness;
    // The main area's handler: a queued item's parse answer fills it in and starts it.
    std::unique_ptr<RemoteServerReplies> m_parseAnswers;
    // The library's All tab, through which a filed download counts as downloaded.
    std::unique_ptr<DownloadedWd> m_library;
    QString m_stall;
    int m_failedPageHits = 0;
    int m_requestId = 800000;

    std::unique_ptr<SearchPage> makePage(int firstCount)
    {
        return makePage(reply(firstCount, 0, m_stall, true));
    }

    // A page showing the first page of results the reply holds.
    std::unique_ptr<SearchPage> makePage(const QString &firstReply)
    {
        auto page = std::make_unique<SearchPage>();
        page->setSiteAndGroup(kSite, SearchItemGroupPtr::create());
        page->buildSearchTypeLists(kSite, sources(kSite));
        page->resize(900, 760);
        page->show();
        const int id = ++m_requestId;
        page->onToSource(kSite, false, true, false, "Videos", id);
        page->onSearchResult(true, 0, kSite, 200, firstReply, "Videos", QString(), id);
        return page;
    }

    // A further page of the collection, answering the page's own last request.
    static void answer(SearchPage &page, const QString &text)
    {
        page.onSearchResult(true, 1, kSite, 200, text, "Videos", QString(), page.requestId());
    }

    static bool downloadEnabled(SearchPage &page)
    {
        return child<QPushButton>(&page, "batch_title_download_btn")->isEnabled();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        CefBridge::createInstance();
        m_parseAnswers = std::make_unique<RemoteServerReplies>();
        m_library = std::make_unique<DownloadedWd>();
        TestHttpServer::Response stall;
        stall.stall = true;
        m_harness.server().route("/stall", stall);
        m_stall = m_harness.url("/stall");
        m_harness.routeList("/long.html", "Long list", 2500);
        // The archive's search API: 100 found for any query; page 3 of "broken" fails.
        qputenv("GRABHIVE_TEST_API_BASE", m_harness.server().baseUrl().toUtf8());
        m_harness.server().route("/advancedsearch.php", [this](const TestHttpServer::Request &request) {
            const QUrlQuery query(QUrl(request.target).query());
            const int rows = query.queryItemValue("rows").toInt();
            const int page = query.queryItemValue("page").toInt();
            if (page == 3 && query.queryItemValue("q").contains("broken")) {
                ++m_failedPageHits;
                return TestHttpServer::Response::text("down", 500);
            }
            QJsonArray docs;
            for (int i = (page - 1) * rows; i < 100 && i < page * rows; ++i)
                docs.append(QJsonObject { { "identifier", QString("doc%1").arg(i) }, { "title", QString("Doc %1").arg(i) },
                                          { "mediatype", "movies" } });
            const QJsonObject answer { { "response", QJsonObject { { "numFound", 100 }, { "docs", docs } } } };
            return TestHttpServer::Response::json(QJsonDocument(answer).toJson());
        });
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void collectionStopsAtTheCapUntilShowAll()
    {
        auto page = makePage(150);
        SearchResultList *list = page->currentList();
        QSignalSpy requests(Search::instance(), &Search::sToSource);
        page->onShowBatchList(true);
        QCOMPARE(page->batchMode(), 2);
        QCOMPARE(requests.count(), 1);
        QVERIFY(page->isAutoLoading());
        QVERIFY(!downloadEnabled(*page));
        for (int k = 1; k <= 6; ++k)
            answer(*page, reply(150, 150 * k, m_stall, true));
        QCOMPARE(list->itemCount(), 1000);
        QCOMPARE(list->pending().size(), 50);
        QCOMPARE(requests.count(), 6);
        QVERIFY(!page->isAutoLoading());
        QVERIFY(downloadEnabled(*page));
        QVERIFY(child<QWidget>(page.get(), "showAll")->isVisible());
        // Collecting builds no rows beyond the window.
        QVERIFY(list->listWidget()->count() <= 21);
        // A reply still under way when the collection stopped is not taken.
        page->onSearchResult(true, 1, kSite, 200, reply(150, 5000, m_stall, true), "Videos", QString(),
                             m_requestId);
        QCOMPARE(list->itemCount(), 1000);

        emit child<StdLabel>(page.get(), "showAll")->sClicked();
        QCOMPARE(list->itemCount(), 1050);
        QCOMPARE(list->allItemData().last()->title(), QStringLiteral("Clip 1049"));
        QVERIFY(page->isAutoLoading());
        answer(*page, reply(10, 1050, QString(), false));
        QCOMPARE(list->itemCount(), 1060);
        QVERIFY(!page->isAutoLoading());
        QVERIFY(!child<QWidget>(page.get(), "showAll")->isVisible());
    }

    void openingOnAFullBufferOffersShowAllAtOnce()
    {
        auto page = makePage(150);
        page->bufferReplyItems(QJsonDocument::fromJson(reply(900, 150, m_stall, true).toUtf8())
                                   .object()
                                   .value("data")
                                   .toObject()
                                   .value("items")
                                   .toArray(),
                               false, {});
        QSignalSpy requests(Search::instance(), &Search::sToSource);
        page->onShowBatchList(true);
        QCOMPARE(requests.count(), 0);
        QVERIFY(child<QWidget>(page.get(), "showAll")->isVisible());
    }

    void failedPageOffersTryAgainAndClosingCancelsTheWait()
    {
        auto page = makePage(30);
        page->onShowBatchList(true);
        answer(*page, reply(0, 0, QString(), false, "50000"));
        QVERIFY(!page->isAutoLoading());
        QVERIFY(child<QWidget>(page.get(), "loadingErrorWd")->isVisible());
        QCOMPARE(page->currentList()->itemCount(), 30);

        QSignalSpy requests(Search::instance(), &Search::sToSource);
        emit child<StdLabel>(page.get(), "trayAgain")->sClicked();
        QVERIFY(page->isAutoLoading());
        QCOMPARE(requests.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, kPatienceMs);

        page->onSearchResult(true, 1, kSite, 200, reply(0, 0, QString(), false, "50000"), "Videos",
                             QString(), page->requestId());
        emit child<StdLabel>(page.get(), "trayAgain")->sClicked();
        QTest::mouseClick(child<QPushButton>(page.get(), "batch_title_close_btn"), Qt::LeftButton);
        TRY_COMPARE_AND_HOLD(requests.count(), 1, 1300);
        QCOMPARE(page->batchMode(), 1);
    }

    void emptyPageWhileCollectingEndsIt()
    {
        auto page = makePage(30);
        page->onShowBatchList(true);
        answer(*page, reply(0, 0, m_stall, true));
        QVERIFY(!page->isAutoLoading());
        QVERIFY(downloadEnabled(*page));
    }

    void anotherPagesRepliesAreNotSwallowed()
    {
        auto collecting = makePage(30);
        collecting->onShowBatchList(true);
        QVERIFY(collecting->isAutoLoading());
        auto other = std::make_unique<SearchPage>();
        other->setSiteAndGroup(Search::SiteYoutube, SearchItemGroupPtr::create());
        other->buildSearchTypeLists(Search::SiteYoutube, sources(Search::SiteYoutube));
        const int id = ++m_requestId;
        other->onToSource(Search::SiteYoutube, false, true, false, "Videos", id);
        other->onSearchResult(true, 0, Search::SiteYoutube, 200, reply(12, 0, QString(), false), "Videos", QString(), id);
        QCOMPARE(other->currentList()->itemCount(), 12);
        QVERIFY(collecting->isAutoLoading());
    }

    void downloadSendsTheCheckedOrTellsWhy()
    {
        auto page = makePage(25);
        page->onShowBatchList(false);
        QSignalSpy ball(DataManage::instance(), &DataManage::sShowBallAnimation);
        page->onBatchDownload(3, "720p", QString());
        QCOMPARE(ball.count(), 1);

        page->currentList()->setAllChecked(false);
        bool failureShown = false;
        QTimer::singleShot(0, this, [&failureShown] {
            QWidget *toast = QApplication::activeModalWidget();
            failureShown = toast && toast->inherits("AutoCloseFailedBox");
            if (toast)
                toast->close();
        });
        page->onBatchDownload(3, "720p", QString());
        QVERIFY(failureShown);
        QCOMPARE(ball.count(), 1);
    }

    void markFollowsTheHeaderFormat()
    {
        Config::instance()->setDownloadFormat("mp3");
        // The library holds the video of the second result.
        LibraryItemPtr video(new LibraryItem);
        video->fileId = 990101;
        video->medialocation = LibraryItem::KindVideo;
        video->format = QStringLiteral("mp4");
        video->sourceUrl = QStringLiteral("http://127.0.0.1:1/clip/1");
        DataManage::instance()->addDownloadedItem(video);
        auto page = makePage(5);
        SearchResultList *list = page->currentList();
        const auto marked = [list] {
            QList<int> rows;
            for (ListItemPrivateData *data : list->allItemData()) {
                if (data->isDownloaded())
                    rows << data->url().section('/', -1).toInt();
            }
            return rows;
        };
        QCOMPARE(marked(), QList<int> {});
        QSignalSpy marks(page.get(), &SearchPage::sUpdateRepeatDownState);
        page->onShowBatchList(false);
        auto *format = child<QComboBox>(page.get(), "fmtCombox");
        format->setCurrentIndex(1);
        QCOMPARE(marked(), QList<int> { 1 });
        format->setCurrentIndex(0);
        QCOMPARE(marked(), QList<int> {});
        format->setCurrentIndex(1);
        page->onUpdateRepeatDownState();
        QCOMPARE(marks.last().at(0).toString(), QStringLiteral("mp4"));
        QCOMPARE(marked(), QList<int> { 1 });
        QTest::qWait(50);
        auto *header = child<QWidget>(page.get(), "batchTitleWd");
        QCOMPARE(header->height(), 141);
        QVERIFY(header->geometry().bottom() < child<QWidget>(page.get(), "allSelectWd")->geometry().top());
        QVERIFY(resultsfixture::saveGrab(page.get(), "bulk_page_list.png"));
        page->onBatchClose();
        page->onUpdateRepeatDownState();
        QCOMPARE(marks.last().at(0).toString(), QStringLiteral("mp3"));
        QCOMPARE(marked(), QList<int> {});
        DataManage::instance()->removeDownloadedItemById(video->fileId);
    }

    void longLoopbackListIsCollectedWithoutRows()
    {
        auto page = std::make_unique<SearchPage>();
        page->setSiteAndGroup(kSite, SearchItemGroupPtr::create());
        page->buildSearchTypeLists(kSite, sources(kSite));
        page->resize(900, 760);
        page->show();
        // Only this page numbers results meanwhile: the list's results take the numbers after this one.
        const int before = SearchPage::nextResultUuid();
        Search::instance()->searchUrl(m_harness.url("/long.html"), false, false, false, 0, "Videos", true);
        QTRY_COMPARE_WITH_TIMEOUT(page->findResultList(kSite, "playlist")->itemCount(), 20, kListMs);
        SearchResultList *list = page->currentList();
        QCOMPARE(list->key(), QStringLiteral("playlist"));
        page->onShowBatchList(true);
        QVERIFY(page->isAutoLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isAutoLoading(), kListMs);
        QCOMPARE(list->itemCount(), 1000);
        QVERIFY(child<QWidget>(page.get(), "showAll")->isVisible());
        QCOMPARE(list->listWidget()->count(), 20);
        QVERIFY(resultsfixture::saveGrab(page.get(), "bulk_collect_capped.png"));

        emit child<StdLabel>(page.get(), "showAll")->sClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isAutoLoading(), kListMs);
        QCOMPARE(list->itemCount(), 2500);
        QCOMPARE(list->listWidget()->count(), 20);
        QVERIFY(!child<QWidget>(page.get(), "showAll")->isVisible());
        // Numbers go on from the cap without a gap, and every entry of the list is there once.
        QSet<QString> urls;
        for (int k = 0; k < 2500; ++k) {
            const QJsonObject result = list->itemJson(before + 1 + k);
            QCOMPARE(result.value("row").toInt(), k + 1);
            urls.insert(result.value("url").toString());
        }
        QCOMPARE(urls.size(), 2500);
        QVERIFY(downloadEnabled(*page));
    }

    void failedApiPageOffersTryAgainAgainstTheServer()
    {
        auto page = std::make_unique<SearchPage>();
        page->setSiteAndGroup(Search::SiteArchive, SearchItemGroupPtr::create());
        page->buildSearchTypeLists(Search::SiteArchive, sources(Search::SiteArchive));
        page->resize(900, 760);
        page->show();
        Search::instance()->searchKeyword("broken", Search::SiteArchive, "Videos");
        QTRY_COMPARE_WITH_TIMEOUT(page->currentList()->itemCount(), 20, kListMs);
        page->onShowBatchList(true);
        auto *error = child<QWidget>(page.get(), "loadingErrorWd");
        QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), kListMs);
        QCOMPARE(child<QLabel>(error, "label_3")->text(), QStringLiteral("Some videos fail to load."));
        QCOMPARE(page->currentList()->itemCount(), 40);
        QCOMPARE(m_failedPageHits, 1);
        QVERIFY(downloadEnabled(*page));
        QVERIFY(resultsfixture::saveGrab(page.get(), "bulk_collect_error.png"));

        // Try again asks the same page about a second later.
        QElapsedTimer clock;
        clock.start();
        emit child<StdLabel>(page.get(), "trayAgain")->sClicked();
        QTRY_COMPARE_WITH_TIMEOUT(m_failedPageHits, 2, 5000);
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), kListMs);

        // Closing the header while Try again waits sends nothing.
        emit child<StdLabel>(page.get(), "trayAgain")->sClicked();
        QTest::mouseClick(child<QPushButton>(page.get(), "batch_title_close_btn"), Qt::LeftButton);
        TRY_COMPARE_AND_HOLD(m_failedPageHits, 2, 1500);
    }

    // "Skip downloaded" skips what is in the queue or the library at the moment of the click: a list's Download
    // pressed again while its entries still download, or after they were filed, queues none of them again (each
    // would be filed a second time, as "(1)"). An entry whose earlier download failed or was paused is no
    // download: it is queued again. When nothing is left to queue, the notice says why.
    void downloadAgainSkipsWhatIsQueuedOrFiled_data()
    {
        QTest::addColumn<QStringList>(
            "before"); // per entry, where its first download is when Download is pressed again
        QTest::addColumn<QStringList>("queuedAgain"); // the entries the second press queues
        QTest::addColumn<QString>("notice"); // the notice of the second press; "" when it queues some
        QTest::newRow("still downloading") << QStringList { "running", "running", "running" } << QStringList {}
                                           << "Files are already being downloaded.";
        QTest::newRow("filed") << QStringList { "filed", "filed", "filed" } << QStringList {}
                               << "Files are already downloaded.";
        QTest::newRow("filed and still downloading") << QStringList { "filed", "running" } << QStringList {}
                                                     << "Files are already downloaded or being downloaded.";
        QTest::newRow("failed") << QStringList { "failed" } << QStringList { "1" } << "";
        QTest::newRow("paused") << QStringList { "paused", "paused" } << QStringList { "1", "2" } << "";
        QTest::newRow("failed, paused, running and filed")
            << QStringList { "failed", "paused", "running", "filed" } << QStringList { "1", "2" } << "";
    }

    void downloadAgainSkipsWhatIsQueuedOrFiled()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, queuedAgain);
        QFETCH(QString, notice);
        Config::instance()->setSkipDownloadedNew(true);
        QTemporaryDir media;
        const QByteArray tone = mp3Bytes(media.filePath("tone.mp3"));
        QVERIFY(!tone.isEmpty());
        QJsonArray items;
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        for (int i = 1; i <= before.size(); ++i) {
            const QByteArray path = QString("/again/%1/episode%2.mp3").arg(tag).arg(i).toUtf8();
            const QString &state = before.at(i - 1);
            TestHttpServer::Response served = state == QLatin1String("failed")
                ? TestHttpServer::Response::text("gone", 404)
                : TestHttpServer::Response::text(tone).withHeader("Content-Type", "audio/mpeg");
            // Still in the queue when Download is pressed again: half the file comes, the rest never.
            if (state == QLatin1String("running") || state == QLatin1String("paused"))
                served.stallAfterBytes = tone.size() / 2;
            m_harness.server().route(path, served);
            items.append(resultsfixture::result(0, QString("Again %1 episode %2").arg(tag).arg(i), m_harness.url(path)));
        }
        const QJsonObject data { { "items", items }, { "next_page", QString() }, { "is_next_page", false } };
        const QJsonObject code { { "error", "0000" }, { "cate_id", 0 } };
        auto page = makePage(
            QString::fromUtf8(QJsonDocument(QJsonObject { { "code", code }, { "data", data } }).toJson()));
        page->onShowBatchList(false);
        // Bulk downloads become items on the manager's worker thread: their announcements are taken in queued.
        const QueuedSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        const auto stopAll = qScopeGuard([&inserted] {
            for (const QVariantList &call : inserted.calls())
                DataManage::instance()->stopTask(call.first().value<LibraryItemPtr>());
        });
        // The entry a row downloads, by its link.
        const auto entryOf = [](const LibraryItemPtr &item) {
            return QRegularExpression("/episode(\\d+)\\.mp3").match(item->sourceUrl).captured(1);
        };
        // A row is announced again as its download starts and changes: items are taken once each, by file id.
        const auto itemsOf = [](const QList<QVariantList> &calls) {
            QMap<int, LibraryItemPtr> made;
            for (const QVariantList &call : calls)
                made.insert(call.first().value<LibraryItemPtr>()->fileId, call.first().value<LibraryItemPtr>());
            return made;
        };
        QStringList told;
        const auto pressDownload = [&] {
            QTimer::singleShot(0, this, [&told] {
                if (QWidget *toast = QApplication::activeModalWidget()) {
                    QStringList words;
                    for (const QLabel *label : toast->findChildren<QLabel *>()) {
                        if (!label->text().isEmpty())
                            words << label->text();
                    }
                    told << words.join(' ');
                    toast->close();
                }
            });
            page->onBatchDownload(1, "128k", QString());
        };
        pressDownload();
        QTRY_COMPARE(itemsOf(inserted.calls()).size(), before.size());
        const QList<LibraryItemPtr> first = itemsOf(inserted.calls()).values();
        for (const LibraryItemPtr &item : first) {
            const QString state = before.value(entryOf(item).toInt() - 1);
            if (state == QLatin1String("filed"))
                QTRY_VERIFY_WITH_TIMEOUT(itemsOf(archived).contains(item->fileId), kListMs);
            else if (state == QLatin1String("failed"))
                QTRY_VERIFY_WITH_TIMEOUT(item->progressState() & DataManage::ProgressFailed, kListMs);
            else
                QTRY_VERIFY_WITH_TIMEOUT(item->downloadedSize() > 0, kListMs);
            if (state == QLatin1String("paused")) {
                DataManage::instance()->pauseDownload(item);
                QVERIFY(item->isPaused());
            }
        }
        QCOMPARE(told, QStringList {});

        pressDownload();
        QStringList again;
        const auto queuedNow = [&] {
            again.clear();
            for (const LibraryItemPtr &item : itemsOf(inserted.calls())) {
                if (!first.contains(item))
                    again << entryOf(item);
            }
            again.sort();
            return again;
        };
        TRY_COMPARE_AND_HOLD(queuedNow(), queuedAgain, 1500);
        QCOMPARE(told, notice.isEmpty() ? QStringList {} : QStringList { notice });
        for (const QList<QVariant> &call : qAsConst(archived))
            QVERIFY2(!call.first().value<LibraryItemPtr>()->filePath.contains("(1)"),
                     qPrintable(call.first().value<LibraryItemPtr>()->filePath));
    }
};

QTEST_MAIN(TestBulkCollect)
#include "tst_bulkcollect.moc"
