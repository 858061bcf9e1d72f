// The queue page with the real manager and engine on a loopback server: the 20-row window over the row map and
// its count, arrivals, finished and removed entries, three real downloads to the end, the HTTP 403 re-creation on
// Retry, the restart after a sign-in, Start All, Delete All with the clean-up of the downloading folder, and the number
// of parallel tasks, and the high-speed switch following an account update. A picture of the page goes to
// tests/grabs.

#include "app/askturns.h"
#include "app/ganalytics.h"
#include "app/productconfig.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/proxyfailure.h"
#include "data/storagepath.h"
#include "dialogs/deletemessagebox.h"
#include "downloads/downloadingoperatewd.h"
#include "downloads/downloadingwd.h"
#include "engine/datamanage.h"
#include "grabhiveutil/heldbytes.h"
#include "grabhiveutil/networkwait.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "engine/parseddownloader.h"
#include "filesizelimit.h"
#include "linkcatcher.h"
#include "managerharness.h"
#include "patience.h"
#include "programstyle.h"
#include "queuedspy.h"
#include "services/ad.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stdlabel.h"

#include <QApplication>
#include <QAtomicInt>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

DownloadBaseListWidget *listOf(DownloadingWd *page)
{
    return page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
}

DownloadingOperateWd *rowAt(DownloadingWd *page, int index)
{
    QListWidget *list = listOf(page);
    return qobject_cast<DownloadingOperateWd *>(list->itemWidget(list->item(index)));
}

QString countText(DownloadingWd *page)
{
    return page->findChild<QLabel *>(QStringLiteral("downloadingCnt"))->text();
}

// The backend's answer with one advertisement for the queue page: as wide as the page less 40 px, 60 px high,
// 8 px down; a click opens the offer in the system browser.
QByteArray stripReply(const QString &picture, const QString &offer)
{
    const QJsonObject rect {
        { "Bar", "Downloading" },
        { "Width", "match-parent" },
        { "Height", "60" },
        { "Pos", QJsonObject { { "Direction", "LeftTop" }, { "Point", QJsonObject { { "X", 40 }, { "Y", 8 } } } } }
    };
    const QJsonObject broadcast { { "Picture", picture },
                                  { "Text", "" },
                                  { "Behavior", QJsonObject { { "ClickType", "explorer" }, { "Url", offer } } } };
    const QJsonObject advert { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } };
    const QJsonObject code { { "error", "00000" }, { "msg", "" } };
    return QJsonDocument(QJsonObject { { "code", code }, { "data", QJsonArray { advert } } }).toJson();
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(28, 141, 252));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel
            = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double lighter = qMax(luminance(a), luminance(b));
    const double darker = qMin(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The colour most of the image's pixels have.
QColor commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

// The site searches go to `apiBase` until the guard ends.
auto searchesGoTo(const QString &apiBase)
{
    qputenv("GRABHIVE_TEST_API_BASE", apiBase.toUtf8());
    return qScopeGuard([] { qunsetenv("GRABHIVE_TEST_API_BASE"); });
}

int stackPage(DownloadingWd *page)
{
    return page->findChild<QStackedWidget *>(QStringLiteral("downloading_stackedWidget"))->currentIndex();
}

} // namespace

class TestDownloadQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void partlyDownloadedRowShowsItsBytes();
    void waitingForTheNetworkAndFailedBeforeItsParse();
    void theProxyIsNamedWhenItIsTheCause_data();
    void theProxyIsNamedWhenItIsTheCause();
    void windowOfTwenty();
    void arrivalsAndLeavers();
    void manyArrivalsInOneTurn();
    void burstOfFinishedDownloads();
    void pageOutOfViewBuildsRowsOnceShown();
    void startedBeforeTheStartUpLoadKeepsItsItem();
    void threeDownloadsToTheEnd();
    void fullDiskIsToldAndRetriedOnceThereIsRoom();
    void forbiddenRecreatedOnlyByRetry();
    void oneHungSiteHoldsBackOnlyItsOwnRows();
    void hungHostsHoldBackNoFreshAsk();
    void theServersWaitEndsWhenTheSiteAnswers();
    void parseFailureTellsWhatTheRowWaitsFor_data();
    void parseFailureTellsWhatTheRowWaitsFor();
    void troubledServersGiveTheirTaskToTheNextLink_data();
    void troubledServersGiveTheirTaskToTheNextLink();
    void aRowWaitingForItsSitePausesStartsAndRetriesOnItsOwn();
    void aRowWhoseSiteNamedADelayPastItsWaitEndsAtOnce_data();
    void aRowWhoseSiteNamedADelayPastItsWaitEndsAtOnce();
    void aBusySitesStreamWaitsLikeItsFiles_data();
    void aBusySitesStreamWaitsLikeItsFiles();
    void aRowTellsTheBytesItHolds_data();
    void aRowTellsTheBytesItHolds();
    void signInRestartStartsOnlyBlocked();
    void siteSignInStartsThatSitesStoppedEntries();
    void startAllStartsStoppedAndPaused();
    void deleteAll();
    void deletingARecordingAsksFirst();
    void missingAudioLanguageIsNoted_data();
    void missingAudioLanguageIsNoted();
    void titleNeverAnAddress_data();
    void titleNeverAnAddress();
    void qualityBadgeShowsARealQuality_data();
    void qualityBadgeShowsARealQuality();
    void noCleanUpWhileWorkIsQueued();
    void taskCount();
    void pathQuestionOnce();
    void grabPage();
    void selectedRowStaysReadable();
    void boostSwitchFollowsTheAccount();
    void advertisementStrip();
    void advertisementRequestsRestOffline();
    void advertisementWaitsItsServersTurn_data();
    void advertisementWaitsItsServersTurn();

private:
    LibraryItemPtr newItem(const QString &title, int kind = LibraryItem::KindMusic, const QString &format = "mp3");
    QVector<LibraryItemPtr> newItems(int count);
    void loadQueue(const QVector<LibraryItemPtr> &items);
    int analyticsHits(const QByteArray &eventName);

    ManagerHarness m_harness;
    std::unique_ptr<DownloadingWd> m_page;
};

void TestDownloadQueue::initTestCase()
{
    // Rows here meet the engine's own time-out of a silent site (20 s), and a row's window counts from the request
    // that timed out: the window outlasts that time-out, as the program's ten minutes do.
    qputenv("GRABHIVE_TEST_NETWORK_WAIT", "30000,300");
    QVERIFY(m_harness.start(true));
    // The program's parse waits read their window once, at their first wait, as the engine does when it loads.
    const NetworkWait harnessWait;
    Q_UNUSED(harnessWait)
    QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
    // The pictures of the page go there, whichever test runs first.
    QVERIFY(QDir().mkpath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs")));
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientId(QStringLiteral("test-client"));
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
    m_harness.server().route("/mp/collect", TestHttpServer::Response::json("{}", 204));
    QVERIFY(ManagerHarness::makeMedia(
        m_harness.mediaPath("tone.mp3"),
        { "-f", "lavfi", "-i", "sine=f=440:duration=2", "-c:a", "libmp3lame", "-b:a", "128k" }));
    QVERIFY(ManagerHarness::makeMedia(
        m_harness.mediaPath("long.mp3"),
        { "-f", "lavfi", "-i", "sine=f=440:duration=60", "-c:a", "libmp3lame", "-b:a", "320k" }));
    TestHttpServer::Response tone = TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3"));
    tone.acceptRanges = true;
    m_harness.server().route("/tone.mp3", tone.withHeader("Content-Type", "audio/mpeg"));
    TestHttpServer::Response longTone = TestHttpServer::Response::text(m_harness.mediaBytes("long.mp3"));
    longTone.acceptRanges = true;
    m_harness.server().route("/long.mp3", longTone.withHeader("Content-Type", "audio/mpeg"));
    m_harness.server().route("/forbidden.mp3", TestHttpServer::Response::text("no", 403));
    Config::instance()->setPathTip(true);
}

void TestDownloadQueue::init()
{
    m_page = std::make_unique<DownloadingWd>();
    m_page->resize(1000, 700);
    // Rows are built only on a page in view.
    m_page->show();
}

void TestDownloadQueue::cleanup()
{
    m_page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

LibraryItemPtr TestDownloadQueue::newItem(const QString &title, int kind, const QString &format)
{
    // The page link is the loopback server's too: a started download fetches its site's icon.
    return m_harness.insertItem(title, kind, format, m_harness.url("/never.mp3"), m_harness.url("/watch?v=") + title);
}

QVector<LibraryItemPtr> TestDownloadQueue::newItems(int count)
{
    QVector<LibraryItemPtr> items;
    for (int i = 0; i < count; ++i)
        items << newItem(QStringLiteral("item%1").arg(i));
    return items;
}

// The start-up load, until the rows of the window are built (they follow the count over a few turns).
void TestDownloadQueue::loadQueue(const QVector<LibraryItemPtr> &items)
{
    m_page->loadAllDbLibraryItemVec(items);
    QTRY_COMPARE(m_page->shownCount(), qMin(int(items.size()), int(DownloadingWd::kWindowSize)));
}

int TestDownloadQueue::analyticsHits(const QByteArray &eventName)
{
    int hits = 0;
    for (const TestHttpServer::Request &request : m_harness.server().requests("/mp/collect"))
        hits += request.body.contains("\"" + eventName + "\"") ? 1 : 0;
    return hits;
}

// An unfinished row read at start with part of it on disk comes back paused, saying how far it got.
void TestDownloadQueue::partlyDownloadedRowShowsItsBytes()
{
    const LibraryItemPtr partly = newItem(QStringLiteral("partly"));
    partly->setFileSize(4 * 1024 * 1024);
    partly->setDownloadedSize(1024 * 1024);
    const LibraryItemPtr untouched = newItem(QStringLiteral("untouched"));
    loadQueue({ partly, untouched });
    const QString line = rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text();
    QCOMPARE(line, QStringLiteral("Paused  1.00MB/4.00MB  25%"));
    QCOMPARE(partly->progressState(), int(DataManage::ProgressPaused));
    QCOMPARE(rowAt(m_page.get(), 0)->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"))->value(), 25);
    QCOMPARE(rowAt(m_page.get(), 1)->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text(),
             QStringLiteral("Stop"));
}

// A transfer waiting for the network says so and pauses on a click; a row that failed before its parse shows a
// name made from its link and offers to try again.
void TestDownloadQueue::waitingForTheNetworkAndFailedBeforeItsParse()
{
    const LibraryItemPtr waiting = newItem(QStringLiteral("waiting"));
    const QString link = QStringLiteral("http://[::1]:8080/music/My%20Song.mp3");
    const LibraryItemPtr unparsed = newItem(link);
    loadQueue({ waiting, unparsed });
    waiting->setProgressState(DataManage::ProgressDownloading | DataManage::ProgressWaitingNetwork);
    unparsed->setHttpCode(7);
    unparsed->setProgressState(DataManage::ProgressFailed);
    emit DataManage::instance()->sUpdateLibraryItem(waiting);
    emit DataManage::instance()->sUpdateLibraryItem(unparsed);
    DownloadingOperateWd *first = rowAt(m_page.get(), 0);
    DownloadingOperateWd *second = rowAt(m_page.get(), 1);
    QTRY_COMPARE(first->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text(),
                 QStringLiteral("Waiting for the network"));
    const auto operate
        = [](DownloadingOperateWd *row) { return row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn")); };
    QVERIFY(operate(first)->isEnabled());
    QVERIFY(operate(first)->toolTip().contains(QStringLiteral("Pause")));
    // A busy server is waited for the same way, in its own words.
    waiting->setProgressState(DataManage::ProgressDownloading | DataManage::ProgressWaitingServer);
    emit DataManage::instance()->sUpdateLibraryItem(waiting);
    QTRY_COMPARE(first->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text(),
                 QStringLiteral("Waiting for the server"));
    QVERIFY(operate(first)->toolTip().contains(QStringLiteral("Pause")));
    QTRY_COMPARE(second->findChild<QLabel *>(QStringLiteral("downloadingTitle"))->text(), QStringLiteral("My Song"));
    QVERIFY(operate(second)->toolTip().contains(QStringLiteral("Retry")));
    QVERIFY(
        m_page->grab().save(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs/downloadqueue_network_wait.png")));
    operate(first)->click();
    QVERIFY(waiting->isPaused());
}

namespace {

QStringList s_logged;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_logged << message;
}

} // namespace

// A wait or a failure the proxy caused names the proxy by host and port, never by its user or password, and offers
// to try again; what is not the proxy's keeps its own words.
void TestDownloadQueue::theProxyIsNamedWhenItIsTheCause_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");

    const QString local = QStringLiteral("127.0.0.1:3128");
    const int failed = DataManage::ProgressFailed;
    QTest::newRow("transfer waits") << local << (DataManage::ProgressDownloading | DataManage::ProgressWaitingProxy)
                                    << 200 << "Waiting for the proxy" << QString();
    QTest::newRow("parse waits") << local << (DataManage::ProgressQueued | DataManage::ProgressWaitingProxy) << 200
                                 << "Waiting for the proxy" << QString();
    QTest::newRow("name unknown") << local << failed << 1005 << "Proxy 127.0.0.1:3128 cannot be reached (5)"
                                  << "Retry";
    QTest::newRow("refused") << local << failed << 1007 << "Proxy 127.0.0.1:3128 cannot be reached (7)"
                             << "Retry";
    QTest::newRow("no answer") << local << failed << 1028 << "Proxy 127.0.0.1:3128 cannot be reached (28)"
                               << "Retry";
    QTest::newRow("tunnel: wrong password")
        << local << failed << 1407 << "Proxy 127.0.0.1:3128 refused the user name or password (407)"
        << "Retry";
    QTest::newRow("plain link: wrong password")
        << local << failed << 407 << "Proxy 127.0.0.1:3128 refused the user name or password (407)"
        << "Retry";
    QTest::newRow("tunnel: wrong password told as 401")
        << local << failed << 1401 << "Proxy 127.0.0.1:3128 refused the user name or password (401)"
        << "Retry";
    QTest::newRow("tunnel: refused by policy")
        << local << failed << 1403 << "Proxy 127.0.0.1:3128 refused the connection (403)"
        << "Retry";
    QTest::newRow("credentials in the address") << "http://tune:s3cret@proxy.example:8080/" << failed << 1502
                                                << "Proxy proxy.example:8080 refused the connection (502)"
                                                << "Retry";
    QTest::newRow("password with an at sign")
        << "tune:s3c@ret@10.0.0.2:1080" << failed << 1503 << "Proxy 10.0.0.2:1080 refused the connection (503)"
        << "Retry";
    QTest::newRow("socks") << "socks5h://10.0.0.2:1080" << failed << 1007 << "Proxy 10.0.0.2:1080 cannot be reached (7)"
                           << "Retry";
    // No proxy any more: a stored failure is told by the code within.
    QTest::newRow("proxy since removed") << QString() << failed << 1007 << "Error Code(1007): COULDNT CONNECT"
                                         << "Report";
    QTest::newRow("a site's refusal stays the site's") << local << failed << 7 << "The site could not be reached."
                                                       << "Retry";
    QTest::newRow("a site's busy answer stays the site's")
        << local << (DataManage::ProgressDownloading | DataManage::ProgressWaitingServer) << 200
        << "Waiting for the server" << QString();
    QTest::newRow("a site that sends too slowly says so")
        << local << (DataManage::ProgressDownloading | DataManage::ProgressSendingSlowly) << 200
        << "The site is sending very slowly" << QString();
}

void TestDownloadQueue::theProxyIsNamedWhenItIsTheCause()
{
    QFETCH(QString, proxy);
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, action);
    const auto forget = qScopeGuard([] { ProxyFailure::instance()->setProxy(QString()); });
    s_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    ProxyFailure::instance()->setProxy(proxy);
    const LibraryItemPtr item = newItem(QStringLiteral("proxied"));
    loadQueue({ item });
    item->setHttpCode(code);
    item->setProgressState(state);
    emit DataManage::instance()->sUpdateLibraryItem(item);
    const auto *status = rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    QTRY_VERIFY2(status->text().startsWith(text.toHtmlEscaped()), qPrintable(status->text()));
    if (!action.isEmpty())
        QVERIFY2(status->text().contains(QStringLiteral(">") + action + QStringLiteral("</a>")),
                 qPrintable(status->text()));
    QVERIFY(!status->text().contains(QStringLiteral("s3c")));
    QVERIFY(!s_logged.join(QLatin1Char('\n')).contains(QStringLiteral("s3c")));
    if (QByteArray(QTest::currentDataTag()) == "credentials in the address")
        QVERIFY(m_page->grab().save(
            QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs/downloadqueue_proxy_failure.png")));
}

void TestDownloadQueue::windowOfTwenty()
{
    const QVector<LibraryItemPtr> items = newItems(25);
    QSignalSpy count(m_page.get(), &DownloadingWd::sDownloadingCountChanged);
    m_page->loadAllDbLibraryItemVec(items);
    QCOMPARE(countText(m_page.get()), QStringLiteral("25"));
    QCOMPARE(count.last().at(0).toInt(), 25);
    QTRY_COMPARE(m_page->shownCount(), 20);
    QCOMPARE(rowAt(m_page.get(), 0)->fileId(), items.first()->fileId);
    QCOMPARE(rowAt(m_page.get(), 19)->fileId(), items.at(19)->fileId);
    for (int i : { 0, 19 })
        QCOMPARE(rowAt(m_page.get(), i)->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text(),
                 QStringLiteral("Stop"));
    QCOMPARE(rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
             QStringLiteral("01"));

    emit listOf(m_page.get())->sScrollBarMax();
    QCOMPARE(m_page->shownCount(), 20);
    QCOMPARE(rowAt(m_page.get(), 0)->fileId(), items.at(1)->fileId);
    QCOMPARE(rowAt(m_page.get(), 19)->fileId(), items.at(20)->fileId);
    QCOMPARE(rowAt(m_page.get(), 19)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
             QStringLiteral("21"));
    emit listOf(m_page.get())->sScrollBarMin();
    QCOMPARE(rowAt(m_page.get(), 0)->fileId(), items.first()->fileId);
    QCOMPARE(rowAt(m_page.get(), 19)->fileId(), items.at(19)->fileId);
    // At the top an upward scroll changes nothing.
    emit listOf(m_page.get())->sScrollBarMin();
    QCOMPARE(rowAt(m_page.get(), 0)->fileId(), items.first()->fileId);
}

// A download started while the start-up load still reads the table is in that load too: the live item keeps its row
// and stays the one the manager answers for, so the engine's reports reach what the row shows.
void TestDownloadQueue::startedBeforeTheStartUpLoadKeepsItsItem()
{
    const LibraryItemPtr live = newItem(QStringLiteral("live"));
    emit DataManage::instance()->sInsertLibraryItem(live);
    const LibraryItemPtr stored = LibraryItemPtr::create();
    stored->fileId = live->fileId;
    stored->medialocation = live->medialocation;
    loadQueue({ stored, newItem(QStringLiteral("older")) });
    QCOMPARE(m_page->entryCount(), 2);
    QCOMPARE(DataManage::instance()->getItem(live->fileId, true), live);
    DataManage::instance()->failItem(live->fileId, 10003);
    QCOMPARE(live->httpCode(), 10003);
}

void TestDownloadQueue::arrivalsAndLeavers()
{
    const QVector<LibraryItemPtr> items = newItems(21);
    loadQueue(items);
    DataManage *manager = DataManage::instance();

    const LibraryItemPtr arrival = newItem(QStringLiteral("arrival"));
    emit manager->sInsertLibraryItem(arrival);
    emit manager->sInsertLibraryItem(arrival);
    QCOMPARE(m_page->shownCount(), 20);
    QCOMPARE(m_page->entryCount(), 22);
    QCOMPARE(countText(m_page.get()), QStringLiteral("22"));

    emit manager->sBatchNewItemCount(5);
    QCOMPARE(countText(m_page.get()), QStringLiteral("27"));
    emit manager->sBatchNewItemCount(-1);
    QCOMPARE(countText(m_page.get()), QStringLiteral("22"));

    // A finished entry of the window makes room for the next one.
    emit manager->sArchivesLibraryItem(items.first());
    QCOMPARE(countText(m_page.get()), QStringLiteral("21"));
    QTRY_COMPARE(m_page->shownCount(), 20);
    QCOMPARE(rowAt(m_page.get(), 19)->fileId(), items.at(20)->fileId);

    // Placeholder removals from the end never leave the list empty while entries remain.
    QVector<LibraryItemPtr> rest = items.mid(1);
    rest << arrival;
    for (int i = rest.size() - 1; i >= 0; --i) {
        emit manager->sRemoVevirtualLibraryItem(rest.at(i));
        QCOMPARE(m_page->shownCount() > 0, m_page->entryCount() > 0);
    }
    QCOMPARE(countText(m_page.get()), QStringLiteral("0"));
    QCOMPARE(stackPage(m_page.get()), 0);
}

// Two hundred downloads arriving in one turn, as a paste brings them: all are counted at once, a repeat adds
// nothing, and the window's rows follow over later turns, the first twenty in order and numbered.
void TestDownloadQueue::manyArrivalsInOneTurn()
{
    const QVector<LibraryItemPtr> items = newItems(200);
    DataManage *manager = DataManage::instance();
    for (const LibraryItemPtr &item : items)
        emit manager->sInsertLibraryItem(item);
    emit manager->sInsertLibraryItem(items.at(7));
    QCOMPARE(countText(m_page.get()), QStringLiteral("200"));
    QCOMPARE(m_page->entryCount(), 200);
    QVERIFY(m_page->shownCount() < DownloadingWd::kWindowSize);
    QTRY_COMPARE(m_page->shownCount(), int(DownloadingWd::kWindowSize));
    for (int i = 0; i < DownloadingWd::kWindowSize; ++i) {
        QCOMPARE(rowAt(m_page.get(), i)->fileId(), items.at(i)->fileId);
        QCOMPARE(rowAt(m_page.get(), i)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
                 QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(stackPage(m_page.get()), 1);
}

// Downloads that finish together leave in one turn without a row built for each: the count follows at once, the
// window refills over later turns in order and numbered, and the last one to finish tells that all are complete.
void TestDownloadQueue::burstOfFinishedDownloads()
{
    const QVector<LibraryItemPtr> items = newItems(40);
    loadQueue(items);
    QTRY_COMPARE(m_page->shownCount(), int(DownloadingWd::kWindowSize));
    DataManage *manager = DataManage::instance();
    QSignalSpy complete(manager, &DataManage::sAllTaskComplete);
    for (int i = 0; i < 25; ++i)
        emit manager->sArchivesLibraryItem(items.at((i * 7) % 25));
    QCOMPARE(countText(m_page.get()), QStringLiteral("15"));
    QCOMPARE(m_page->entryCount(), 15);
    QVERIFY(m_page->shownCount() < 15);
    QTRY_COMPARE(m_page->shownCount(), 15);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(rowAt(m_page.get(), i)->fileId(), items.at(25 + i)->fileId);
        QCOMPARE(rowAt(m_page.get(), i)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
                 QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(complete.count(), 0);
    for (int i = 25; i < 40; ++i)
        emit manager->sArchivesLibraryItem(items.at(i));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(countText(m_page.get()), QStringLiteral("0"));
    QTRY_COMPARE(stackPage(m_page.get()), 0);
}

// With the library in view, downloads that finish and arrive cost the queue page no rows, yet its count and page
// follow them; shown again, it fills its window in queue order, numbered from one.
void TestDownloadQueue::pageOutOfViewBuildsRowsOnceShown()
{
    const QVector<LibraryItemPtr> items = newItems(30);
    loadQueue(items);
    m_page->hide();
    DataManage *manager = DataManage::instance();
    for (int i = 0; i < 10; i += 2)
        emit manager->sArchivesLibraryItem(items.at(i));
    const LibraryItemPtr arrival = newItem(QStringLiteral("arrival"));
    emit manager->sInsertLibraryItem(arrival);
    TRY_COMPARE_AND_HOLD(m_page->shownCount(), 15, 100);
    QCOMPARE(countText(m_page.get()), QStringLiteral("26"));
    QCOMPARE(stackPage(m_page.get()), 1);

    m_page->show();
    QTRY_COMPARE(m_page->shownCount(), int(DownloadingWd::kWindowSize));
    QVector<LibraryItemPtr> left;
    for (int i = 0; i < items.size(); ++i) {
        if (i >= 10 || i % 2)
            left << items.at(i);
    }
    for (int i = 0; i < DownloadingWd::kWindowSize; ++i) {
        QCOMPARE(rowAt(m_page.get(), i)->fileId(), left.at(i)->fileId);
        QCOMPARE(rowAt(m_page.get(), i)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
                 QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }

    // Emptied while out of view, the page offers nothing to delete.
    m_page->hide();
    for (const LibraryItemPtr &item : qAsConst(left))
        emit manager->sArchivesLibraryItem(item);
    emit manager->sArchivesLibraryItem(arrival);
    QCOMPARE(m_page->entryCount(), 0);
    QCOMPARE(countText(m_page.get()), QStringLiteral("0"));
    QCOMPARE(stackPage(m_page.get()), 0);
}

void TestDownloadQueue::threeDownloadsToTheEnd()
{
    DataManage *manager = DataManage::instance();
    QSignalSpy complete(manager, &DataManage::sAllTaskComplete);
    QVector<LibraryItemPtr> items;
    for (int i = 0; i < 3; ++i) {
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Tone %1").arg(i), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url("/tone.mp3"));
        emit manager->sInsertLibraryItem(item);
        items << item;
    }
    QTRY_COMPARE(m_page->shownCount(), 3);
    QCOMPARE(countText(m_page.get()), QStringLiteral("3"));
    for (const LibraryItemPtr &item : items)
        manager->startDownload(item);
    for (const LibraryItemPtr &item : items)
        QVERIFY(m_harness.waitArchived(item));
    QTRY_COMPARE(countText(m_page.get()), QStringLiteral("0"));
    QCOMPARE(m_page->shownCount(), 0);
    QCOMPARE(stackPage(m_page.get()), 0);
    QCOMPARE(complete.count(), 1);
}

// A download folder without room: the row says so and offers a retry, the program is told once (it warns), and
// the retry ends the download once there is room.
void TestDownloadQueue::fullDiskIsToldAndRetriedOnceThereIsRoom()
{
    DataManage *manager = DataManage::instance();
    QSignalSpy told(manager, &DataManage::sDiskFull);
    const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Long tone"), LibraryItem::KindMusic,
                                                     QStringLiteral("mp3"), m_harness.url("/long.mp3"));
    emit manager->sInsertLibraryItem(item);
    QTRY_COMPARE(m_page->shownCount(), 1);
    QLabel *status = rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    {
        FileSizeLimit limit(1024 * 1024);
        manager->startDownload(item);
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
    }
    QCOMPARE(item->httpCode(), LibraryItem::kDiskFullCode);
    QTRY_VERIFY(status->text().contains(QStringLiteral("Not enough disk space")));
    QVERIFY(status->text().contains(QStringLiteral("Retry")));
    QCOMPARE(told.count(), 1);

    emit qobject_cast<StdLabel *>(status)->sClicked();
    QVERIFY(m_harness.waitArchived(item));
    const double seconds
        = ManagerHarness::probe(item->filePath).value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(seconds > 59.5, qPrintable(QString::number(seconds)));
    QCOMPARE(told.count(), 1);
}

void TestDownloadQueue::forbiddenRecreatedOnlyByRetry()
{
    DataManage *manager = DataManage::instance();
    // Each re-created item parses its page again; the page never answers, so the row keeps what the test set.
    TestHttpServer::Response silent;
    silent.stall = true;
    m_harness.server().route("/watch", silent);
    const QString folder = m_harness.home().path() + QStringLiteral("/Other/");
    LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Forbidden"), LibraryItem::KindVideo,
                                               QStringLiteral("mp4"), m_harness.url("/forbidden.mp3"),
                                               m_harness.url("/watch?v=403"), QString(), QString(), folder);
    item->quality = 720;
    item->specQuality = 720;
    item->hasCc = 1;
    item->setAudioTrackLanguage(QStringLiteral("German"));
    emit manager->sInsertLibraryItem(item);
    QSignalSpy inserted(manager, &DataManage::sInsertLibraryItem);
    const auto refused = [&] {
        item->setHttpCode(403);
        item->setProgressState(DataManage::ProgressFailed);
        // The manager tells a row's state many times over; none of them starts the row again.
        for (int told = 0; told < 3; ++told)
            emit manager->sUpdateLibraryItem(item);
        QTRY_VERIFY(rowAt(m_page.get(), 0) && rowAt(m_page.get(), 0)->fileId() == item->fileId
                    && rowAt(m_page.get(), 0)
                           ->findChild<QLabel *>(QStringLiteral("downloadingStatus"))
                           ->text()
                           .contains(QStringLiteral("Sign-in needed (403)")));
    };
    const auto retry
        = [&] { rowAt(m_page.get(), 0)->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->click(); };
    for (int round = 0; round < 4; ++round) {
        refused();
        QCOMPARE(inserted.count(), round);
        retry();
        QCOMPARE(inserted.count(), round + 1);
        const LibraryItemPtr next = inserted.last().at(0).value<LibraryItemPtr>();
        QCOMPARE(next->format, QStringLiteral("mp4"));
        QCOMPARE(next->specQuality, 720);
        QCOMPARE(next->hasCc, 1);
        QCOMPARE(next->audioTrackLanguage(), QStringLiteral("German"));
        QCOMPARE(StoragePath::instance()->locationPathOfId(next->locationId),
                 StoragePath::instance()->locationPathOfId(item->locationId));
        QCOMPARE(m_page->entryCount(), 1);
        item = next;
    }
    // The fifth Retry parses the same item again; the user deletes the row, and its parse ends with it. (Left
    // queued, it would keep Delete All from cleaning the downloading folder, which waits until nothing is queued.)
    refused();
    retry();
    QCOMPARE(inserted.count(), 4);
    QVERIFY(item->isReparsing());
    rowAt(m_page.get(), 0)->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
    QCOMPARE(m_page->entryCount(), 0);
    QVERIFY(!manager->getItem(item->fileId, true));
}

// A site that accepts connections and never answers holds back only its own rows: five of them wait, saying for
// what, while a good link pasted after them is downloaded and a keyword search and a suggestion answer within a few
// seconds (the engine's own bound per request is two minutes); deleting the five ends their connections.
void TestDownloadQueue::oneHungSiteHoldsBackOnlyItsOwnRows()
{
    TestHttpServer hung;
    TestHttpServer::Response silent;
    silent.stall = true;
    hung.route("/song.mp3", silent);
    QJsonArray docs;
    docs.append(QJsonObject { { "identifier", "tone" }, { "title", "Tone" }, { "mediatype", "audio" } });
    const QJsonObject found { { "response", QJsonObject { { "numFound", 1 }, { "docs", docs } } } };
    m_harness.server().route("/advancedsearch.php", TestHttpServer::Response::json(QJsonDocument(found).toJson()));
    const auto restore = searchesGoTo(m_harness.server().baseUrl());
    DataManage *manager = DataManage::instance();
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    QVector<LibraryItemPtr> stalled;
    for (int i = 0; i < 5; ++i) {
        stalled << m_harness.insertItem(QStringLiteral("Hung %1").arg(i), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                        QString(), hung.url(QStringLiteral("/song.mp3?%1").arg(i)).toString());
        manager->requestParse(stalled.last());
    }
    // A site that has answered nothing yet is knocked at by one row: the others wait without a request.
    TRY_COMPARE_AND_HOLD(hung.hitCount("/song.mp3"), 1, 2000);

    const LibraryItemPtr good = m_harness.insertItem(QStringLiteral("Good"), LibraryItem::KindMusic,
                                                     QStringLiteral("mp3"), QString(), m_harness.url("/tone.mp3"));
    manager->requestParse(good);
    Grabhiveutil *engine = Grabhiveutil::instance();
    for (const QString &typed : { QStringLiteral("old tunes"), QStringLiteral("tone"), QStringLiteral("stone") })
        engine->saveAssociateHistory(typed);
    const auto forget = qScopeGuard([engine] {
        for (const QString &typed : { QStringLiteral("old tunes"), QStringLiteral("tone"), QStringLiteral("stone") })
            engine->eraseAssociateHistory(typed);
    });
    QSignalSpy searched(engine, &Grabhiveutil::sSearchResult);
    QSignalSpy suggested(engine, &Grabhiveutil::sAssociate);
    QElapsedTimer sinceSearch;
    sinceSearch.start();
    const int search = engine->search(QStringLiteral("https://archive.org/search.php?query=tone"), 0, false);
    QElapsedTimer sinceSuggestion;
    sinceSuggestion.start();
    const int suggestion = engine->associate(QStringLiteral("to"));
    TRY_VERIFY_WITHIN(!suggested.isEmpty(), sinceSuggestion, kPromptAnswerMs);
    TRY_VERIFY_WITHIN(!searched.isEmpty(), sinceSearch, kPromptAnswerMs);
    QCOMPARE(suggested.count(), 1);
    QCOMPARE(suggested.first().at(0).toInt(), suggestion);
    QCOMPARE(suggested.first().at(1).toString(), QStringLiteral("[\"tone\",\"stone\"]"));
    QCOMPARE(searched.count(), 1);
    QCOMPARE(searched.first().at(0).toInt(), search);
    QCOMPARE(searched.first().at(3).toInt(), 200);
    QStringList rows;
    const QJsonArray items
        = QJsonDocument::fromJson(searched.first().at(4).toString().toUtf8())["data"]["items"].toArray();
    for (const QJsonValue &item : items)
        rows << item["title"].toString() + QLatin1Char('|') + item["url"].toString();
    QCOMPARE(rows, QStringList { QStringLiteral("Tone|https://archive.org/details/tone") });
    QVERIFY(m_harness.waitArchived(good, kPatienceMs));
    for (const LibraryItemPtr &item : qAsConst(stalled))
        QVERIFY(item->progressState() & DataManage::ProgressQueued);

    // From their first time-out (the engine's first request gives up after 20 s) the rows say that they wait for the
    // site, not for their turn: the three that run and the two their site's share keeps back alike. Before, they
    // learnt it only with the answer of their whole first try (a head, then a read: about 40 s, 80 s for the two).
    constexpr int kFirstTimeOutMs = 20000;
    constexpr int kLoadedMarginMs = 10000;
    QSet<int> stalledIds;
    for (const LibraryItemPtr &item : qAsConst(stalled))
        stalledIds.insert(item->fileId);
    const auto statuses = [this, stalledIds] {
        QStringList texts;
        for (int index = 0; index < m_page->entryCount(); ++index) {
            DownloadingOperateWd *row = rowAt(m_page.get(), index);
            if (row && stalledIds.contains(row->fileId()))
                texts << row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text();
        }
        return texts;
    };
    const QStringList waiting = QVector<QString>(5, QStringLiteral("Waiting for the server")).toList();
    QTRY_COMPARE_WITH_TIMEOUT(statuses(), waiting,
                              qMax(0, kFirstTimeOutMs + kLoadedMarginMs - int(sinceAsked.elapsed())));
    qInfo() << "the hung rows said what they wait for" << sinceAsked.elapsed() << "ms after they were asked";

    QTRY_VERIFY_WITH_TIMEOUT(hung.heldOpen("/song.mp3") > 0, kEnginePatienceMs);
    for (int index = m_page->entryCount() - 1; index >= 0; --index) {
        DownloadingOperateWd *row = rowAt(m_page.get(), index);
        if (row && stalledIds.contains(row->fileId()))
            row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
    }
    // Well before the engine's own time-out of a silent read (20 s).
    QTRY_COMPARE_WITH_TIMEOUT(hung.heldOpen("/song.mp3"), 0, 10000);
    for (const LibraryItemPtr &item : qAsConst(stalled))
        QVERIFY(!manager->getItem(item->fileId, true));
}

// A list whose links each hang on a host of their own fills the engine with reads that wait on silent servers; what
// the user asks afterwards (a pasted link's Download, a search, a link's formats) still reaches its server within a
// few seconds, not once some hung read gives up.
void TestDownloadQueue::hungHostsHoldBackNoFreshAsk()
{
    constexpr int kHosts = 20;
    std::vector<std::unique_ptr<TestHttpServer>> hosts;
    TestHttpServer::Response silent;
    silent.stall = true;
    for (int i = 0; i < kHosts; ++i) {
        hosts.push_back(std::make_unique<TestHttpServer>());
        hosts.back()->route("/entry.mp3", silent);
    }
    const auto heldOpen = [&hosts] {
        int held = 0;
        for (const auto &host : hosts)
            held += host->heldOpen("/entry.mp3");
        return held;
    };
    m_harness.server().route("/pasted.mp3", TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3")));
    m_harness.server().route("/formats.mp3", TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3")));
    m_harness.server().route("/advancedsearch.php",
                             TestHttpServer::Response::json(R"({"response":{"numFound":0,"docs":[]}})"));
    const auto restore = searchesGoTo(m_harness.server().baseUrl());
    DataManage *manager = DataManage::instance();
    QSet<int> hungIds;
    for (int i = 0; i < kHosts; ++i) {
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Entry %1").arg(i), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                   QString(), hosts.at(size_t(i))->url(QStringLiteral("/entry.mp3")).toString());
        hungIds.insert(item->fileId);
        manager->requestParse(item);
    }
    // As long as reads of the list start and stall, up to as many as the engine lets a list hold at once.
    constexpr int kListHoldsAtMost = 8;
    QTRY_VERIFY_WITH_TIMEOUT(heldOpen() >= kListHoldsAtMost, 2 * kPatienceMs);
    qInfo() << heldOpen() << "reads wait on hung hosts";

    Grabhiveutil *engine = Grabhiveutil::instance();
    // The engine answers on its own threads.
    const QueuedSpy searched(engine, &Grabhiveutil::sSearchResult);
    const QueuedSpy listed(engine, &Grabhiveutil::sParseUtubedlUrl);
    QElapsedTimer clock;
    clock.start();
    const LibraryItemPtr pasted = m_harness.insertItem(QStringLiteral("Pasted"), LibraryItem::KindMusic,
                                                       QStringLiteral("mp3"), QString(), m_harness.url("/pasted.mp3"));
    manager->requestParse(pasted);
    const int search = engine->search(QStringLiteral("https://archive.org/search.php?query=tone"), 0, false);
    const int formats = engine->parseUtubedlUrl(m_harness.url("/formats.mp3"), 0, 0);
    constexpr int kFewSecondsMs = 6000;
    for (const QByteArray path : { "/pasted.mp3", "/advancedsearch.php", "/formats.mp3" }) {
        QTRY_VERIFY2_WITH_TIMEOUT(m_harness.server().hitCount(path) > 0, path.constData(),
                                  qMax(1, kFewSecondsMs - int(clock.elapsed())));
        qInfo() << path << "reached its server" << clock.elapsed() << "ms after it was asked";
    }
    // Reaching the server is not being answered: the search and the format list come back, each with its own answer.
    const auto answerOf = [](const QueuedSpy &spy, int id, int httpArgument, int textArgument) {
        for (const QVariantList &reply : spy.calls()) {
            if (reply.at(0).toInt() == id)
                return qMakePair(reply.at(httpArgument).toInt(), reply.at(textArgument).toString());
        }
        return qMakePair(-1, QString());
    };
    TRY_VERIFY_WITHIN(answerOf(searched, search, 3, 4).first != -1, clock, kPromptAnswerMs);
    TRY_VERIFY_WITHIN(answerOf(listed, formats, 1, 2).first != -1, clock, kPromptAnswerMs);
    qInfo() << "the search and the format list were answered" << clock.elapsed() << "ms after they were asked";
    const auto [searchHttp, searchText] = answerOf(searched, search, 3, 4);
    QCOMPARE(searchHttp, 200);
    QCOMPARE(QJsonDocument::fromJson(searchText.toUtf8())["data"]["items"].toArray().size(), 0);
    const auto [formatsHttp, formatsText] = answerOf(listed, formats, 1, 2);
    QCOMPARE(formatsHttp, 200);
    const QJsonObject formatsData = QJsonDocument::fromJson(formatsText.toUtf8())["data"].toObject();
    QVERIFY2(!formatsData["audios"].toArray().isEmpty(), qPrintable(formatsText));
    QVERIFY(m_harness.waitArchived(pasted, kPatienceMs));

    // Removed, the rows leave their hosts at once, each row erased once as the window shows it.
    QSet<int> erased;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int index = m_page->entryCount() - 1; index >= 0; --index) {
                DownloadingOperateWd *row = rowAt(m_page.get(), index);
                if (row && hungIds.contains(row->fileId()) && !erased.contains(row->fileId())) {
                    erased.insert(row->fileId());
                    row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
                }
            }
            return heldOpen() == 0;
        }(),
        10000);
}

// A row told that it waits for the server stops saying so once that server answers another row, not only with its own
// answer: of three links on one host two hang, and the third is answered after the host's first time-out.
void TestDownloadQueue::theServersWaitEndsWhenTheSiteAnswers()
{
    // The host's time-outs well inside the rows' window, as in use, so that the host's turn reaches the third link
    // while the two still wait.
    qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
    const auto restoreStall = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
    TestHttpServer site;
    TestHttpServer::Response silent;
    silent.stall = true;
    site.route("/hung.mp3", silent);
    TestHttpServer::Response tone = TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3"));
    tone.withHeader("Content-Type", "audio/mpeg");
    const auto answering = std::make_shared<std::atomic<bool>>(false);
    site.route("/late.mp3", [answering, silent, tone](const TestHttpServer::Request &) {
        return answering->load() ? tone : silent;
    });
    DataManage *manager = DataManage::instance();
    QVector<LibraryItemPtr> hung;
    for (int i = 0; i < 2; ++i) {
        hung << m_harness.insertItem(QStringLiteral("Hung %1").arg(i), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                     QString(), site.url(QStringLiteral("/hung.mp3?%1").arg(i)).toString());
        manager->requestParse(hung.last());
    }
    const QString lateLink = site.url("/late.mp3").toString();
    const LibraryItemPtr late = m_harness.insertItem(QStringLiteral("Late"), LibraryItem::KindMusic,
                                                     QStringLiteral("mp3"), QString(), lateLink);
    manager->requestParse(late);
    const auto statuses = [this, &hung] {
        QStringList texts;
        for (const LibraryItemPtr &item : qAsConst(hung)) {
            for (int index = 0; index < m_page->entryCount(); ++index) {
                DownloadingOperateWd *row = rowAt(m_page.get(), index);
                if (row && row->fileId() == item->fileId)
                    texts << row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text();
            }
        }
        return texts;
    };
    const QStringList waiting { QStringLiteral("Waiting for the server"), QStringLiteral("Waiting for the server") };
    QTRY_COMPARE_WITH_TIMEOUT(statuses(), waiting, kEnginePatienceMs);

    answering->store(true);
    QVERIFY(m_harness.waitArchived(late, kEnginePatienceMs));
    const QStringList queued { QStringLiteral("Waiting in queue"), QStringLiteral("Waiting in queue") };
    QTRY_COMPARE(statuses(), queued);
    for (const LibraryItemPtr &item : qAsConst(hung))
        QCOMPARE(item->progressState() & ~DataManage::ProgressParsing, int(DataManage::ProgressQueued));

    for (int index = m_page->entryCount() - 1; index >= 0; --index) {
        DownloadingOperateWd *row = rowAt(m_page.get(), index);
        if (row && (row->fileId() == hung.at(0)->fileId || row->fileId() == hung.at(1)->fileId))
            row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(site.heldOpen("/hung.mp3"), 0, 10000);
}

// A parse that failed on a passing failure says what the row waits for while it is asked again; a page that took
// longer to read than the engine waits fails at once, saying the site answers too slowly.
void TestDownloadQueue::parseFailureTellsWhatTheRowWaitsFor_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("the site did not answer in time") << 28 << "Waiting for the server";
    QTest::newRow("the site is busy") << 503 << "Waiting for the server";
    QTest::newRow("no name") << 6 << "Waiting for the network";
    QTest::newRow("refused") << 7 << "Waiting for the network";
    QTest::newRow("a page slower than the engine waits") << 3013 << "The site answers too slowly. Retry >";
}

void TestDownloadQueue::parseFailureTellsWhatTheRowWaitsFor()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    TestHttpServer hung;
    TestHttpServer::Response silent;
    silent.stall = true;
    hung.route("/page.html", silent);
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item
        = m_harness.insertItem(QStringLiteral("Page"), LibraryItem::KindMusic, QStringLiteral("mp3"), QString(),
                               hung.url("/page.html").toString());
    manager->requestParse(item);
    QTRY_COMPARE(m_page->entryCount(), 1);
    const int firstParse = item->reparseId();
    manager->failItemByTaskId(firstParse, 0, code);
    // The row is built once the page's tick has shown it.
    const auto status = [this] {
        DownloadingOperateWd *row = rowAt(m_page.get(), 0);
        QLabel *label = row ? row->findChild<QLabel *>(QStringLiteral("downloadingStatus")) : nullptr;
        return label ? label->text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))).replace("&gt;", ">")
                     : QString();
    };
    QTRY_COMPARE(status(), text);
    // Asked again after its wait, the row goes on saying what it waits for.
    if (code != LibraryItem::kTooSlowCode) {
        QTRY_VERIFY(item->reparseId() > firstParse);
        TRY_COMPARE_AND_HOLD(status(), text, 1000);
    }
    QCOMPARE(item->reparseId() > firstParse, code != LibraryItem::kTooSlowCode);
    rowAt(m_page.get(), 0)->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
}

// With one task at a time, links whose server takes the request and never answers, drips its answer a byte a
// second, or resets every connection (before its answer, or partway) wait for their server, saying so, and a good
// link asked after them is filed within a minute; once the wait is over each ends in its own words with a Retry.
void TestDownloadQueue::troubledServersGiveTheirTaskToTheNextLink_data()
{
    QTest::addColumn<QStringList>("troubles"); // "held", "drip", "reset", "cut"; one link each, in this order
    QTest::addColumn<QString>("waiting"); // the troubled rows' words while they wait
    QTest::addColumn<QString>("words"); // the troubled rows' words once their wait is over
    const QString server = QStringLiteral("Waiting for the server");
    const QString timedOut = QStringLiteral("The site did not answer in time. Retry >");
    const QString closed = QStringLiteral("The server closed the connection Retry >");
    QTest::newRow("a held GET") << QStringList { "held" } << server << timedOut;
    // A server that sends, however little, is not one that does not answer.
    QTest::newRow("a drip") << QStringList { "drip" } << QStringLiteral("The site is sending very slowly")
                            << QStringLiteral("The site answers too slowly. Retry >");
    QTest::newRow("reset before the answer") << QStringList { "reset" } << server << closed;
    QTest::newRow("reset partway") << QStringList { "cut" } << server << closed;
}

void TestDownloadQueue::troubledServersGiveTheirTaskToTheNextLink()
{
    QFETCH(QStringList, troubles);
    QFETCH(QString, waiting);
    QFETCH(QString, words);
    auto *tasks = m_page->findChild<QComboBox *>(QStringLiteral("maxDownloadTasksCombo"));
    const int taskChoice = tasks->currentIndex();
    tasks->setCurrentIndex(0); // "1 Task", as a new user has it
    const auto restore = qScopeGuard([tasks, taskChoice] { tasks->setCurrentIndex(taskChoice); });
    TestHttpServer troubled;
    const QByteArray song = m_harness.mediaBytes("long.mp3");
    for (const QString &trouble : qAsConst(troubles)) {
        troubled.route("/" + trouble.toLatin1() + ".mp3", [song, trouble](const TestHttpServer::Request &request) {
            TestHttpServer::Response answer = TestHttpServer::Response::text(song);
            answer.withHeader("Content-Type", "audio/mpeg");
            answer.acceptRanges = true;
            if (trouble == "reset")
                answer.resetAtRequest = true;
            else if (request.method == "HEAD")
                return answer;
            answer.stall = trouble == "held";
            answer.bytesPerSecond = trouble == "drip" ? 1 : 0;
            // The first answer breaks off partway; later ones at once.
            const bool fromTheStart
                = request.header("range").isEmpty() || request.header("range").startsWith("bytes=0-");
            answer.resetAfterBytes = trouble == "cut" ? (fromTheStart ? 300000 : 0) : -1;
            return answer;
        });
    }
    DataManage *manager = DataManage::instance();
    QVector<LibraryItemPtr> stuck;
    for (const QString &trouble : qAsConst(troubles)) {
        stuck << m_harness.insertItem(trouble, LibraryItem::KindMusic, QStringLiteral("mp3"), QString(),
                                      troubled.url("/" + trouble + ".mp3").toString());
        manager->requestParse(stuck.last());
    }
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    // The troubled rows go with the test, however it ends: left, they would hold the next test's task.
    const auto removeStuck = qScopeGuard([this, &stuck] {
        for (int index = m_page->entryCount() - 1; index >= 0; --index) {
            DownloadingOperateWd *row = rowAt(m_page.get(), index);
            const bool troubled = std::any_of(stuck.cbegin(), stuck.cend(), [row](const LibraryItemPtr &item) {
                return row && row->fileId() == item->fileId;
            });
            if (troubled)
                row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
        }
    });
    const LibraryItemPtr good = m_harness.insertItem(QStringLiteral("Good"), LibraryItem::KindMusic,
                                                     QStringLiteral("mp3"), QString(), m_harness.url("/tone.mp3"));
    manager->requestParse(good);
    // Every word each troubled row showed on the way.
    const auto statusOf = [this](const LibraryItemPtr &item) {
        for (int index = 0; index < m_page->entryCount(); ++index) {
            DownloadingOperateWd *row = rowAt(m_page.get(), index);
            if (row && row->fileId() == item->fileId)
                return row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))
                    ->text()
                    .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                    .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        }
        return QString();
    };
    QHash<int, QSet<QString>> shown;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const LibraryItemPtr &item : qAsConst(stuck))
            shown[item->fileId].insert(statusOf(item));
    });
    watch.start(20);
    QVERIFY(m_harness.waitArchived(good, 60000));
    qInfo() << "the good link was filed" << sinceAsked.elapsed() << "ms after it was asked";
    for (const LibraryItemPtr &item : qAsConst(stuck)) {
        // The last try of the wait runs out its whole bound too.
        QTRY_VERIFY2_WITH_TIMEOUT(shown.value(item->fileId).contains(words),
                                  qPrintable(QStringList(shown.value(item->fileId).values()).join(" | ")),
                                  kEnginePatienceMs);
        const QStringList seen = shown.value(item->fileId).values();
        // Its words, then the bytes it holds once it got some.
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(),
                             [&waiting](const QString &each) { return each.startsWith(waiting); }),
                 qPrintable(seen.join(" | ")));
        QVERIFY2(!seen.contains(QStringLiteral("Waiting for the network")), qPrintable(seen.join(" | ")));
    }
}

// A busy site's rows wait for their turn, saying so; each such row pauses, starts again and retries by its own
// button, as a transfer's row does. Paused, it leaves the site's wait without a word to the site; started again, it
// takes its place in the wait, so the site hears it in its turn, never sooner than the delay it named after its last
// answer; ended busy, its Retry puts it back into the same wait. Six rows of a site that answers every request 429
// with Retry-After: 2.
void TestDownloadQueue::aRowWaitingForItsSitePausesStartsAndRetriesOnItsOwn()
{
    constexpr int kRows = 6;
    constexpr qint64 kAskedMs = 2000;
    // The parses that start together, before the site has answered any.
    constexpr qint64 kOpeningMs = 300;
    TestHttpServer site;
    QVERIFY(site.isListening());
    // When the site was asked, on the test's clock, and for which row's link.
    struct Asked
    {
        qint64 at;
        QByteArray method;
        QByteArray path;
    };
    const auto log = std::make_shared<QVector<Asked>>();
    const auto logMutex = std::make_shared<QMutex>();
    const auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    site.routeOthers([log, logMutex, clock](const TestHttpServer::Request &request) {
        QMutexLocker locker(logMutex.get());
        log->append({ clock->elapsed(), request.method, request.path });
        return TestHttpServer::Response::failing("429").withHeader("Retry-After", "2");
    });
    const auto asked = [log, logMutex](const QByteArray &path) {
        QMutexLocker locker(logMutex.get());
        QVector<qint64> times;
        for (const Asked &each : qAsConst(*log)) {
            if (path.isEmpty() || each.path == path)
                times << each.at;
        }
        return times;
    };
    DataManage *manager = DataManage::instance();
    QVector<LibraryItemPtr> items;
    for (int i = 0; i < kRows; ++i) {
        items << m_harness.insertItem(QStringLiteral("Busy %1").arg(i), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                      QString(), site.url(QStringLiteral("/song-%1.m4a").arg(i)).toString());
        manager->requestParse(items.last());
    }
    const auto removeRows = qScopeGuard([manager, &items] {
        for (const LibraryItemPtr &item : qAsConst(items))
            manager->removeItem(item);
    });
    const auto rowOf = [this](const LibraryItemPtr &item) -> DownloadingOperateWd * {
        for (int index = 0; index < m_page->entryCount(); ++index) {
            DownloadingOperateWd *row = rowAt(m_page.get(), index);
            if (row && row->fileId() == item->fileId)
                return row;
        }
        return nullptr;
    };
    const auto statusOf = [&rowOf](const LibraryItemPtr &item) {
        DownloadingOperateWd *row = rowOf(item);
        return row ? row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))
                         ->text()
                         .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                         .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                   : QString();
    };
    const auto operate = [&rowOf](const LibraryItemPtr &item) {
        return rowOf(item)->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    };
    const LibraryItemPtr last = items.last();
    const QByteArray lastPath = "/song-" + QByteArray::number(kRows - 1) + ".m4a";

    // A row that the site has just turned away waits a moment (300 ms here, up to 15 s in use) before it asks for
    // its turn again; paused and started again in that moment (as its button does, quicker than the page's tick
    // draws the row), it waits for its turn with the parse its start asked, which the end of that moment does not
    // replace.
    const LibraryItemPtr first = items.first();
    QTRY_VERIFY(first->reparseId() < 0 && (first->progressState() & DataManage::ProgressWaitingServer));
    manager->pauseDownload(first);
    manager->startDownload(first);
    const int startedParse = first->reparseId();
    QVERIFY(startedParse >= 0);
    TRY_COMPARE_AND_HOLD(first->reparseId(), startedParse, 1000);

    // The last row waits for its turn without a request of its own; its button pauses it, and the site hears
    // nothing of it while the other rows take their turns.
    QTRY_VERIFY(rowOf(last) && statusOf(last) == QStringLiteral("Waiting for the server"));
    QCOMPARE(asked(lastPath).size(), 0);
    QVERIFY2(operate(last)->isEnabled(), "a row waiting for its site's turn cannot be paused");
    QVERIFY(operate(last)->toolTip().contains(QStringLiteral("Pause")));
    operate(last)->click();
    QTRY_COMPARE(statusOf(last), QStringLiteral("Paused"));
    QVERIFY(last->isPaused());
    const int othersBefore = asked(QByteArray()).size();
    QTRY_VERIFY_WITH_TIMEOUT(asked(QByteArray()).size() >= othersBefore + 4, 4 * kAskedMs + kPatienceMs);
    QCOMPARE(asked(lastPath).size(), 0);

    // Started again, it waits for its turn again: no request at the click, one in the site's turn.
    operate(last)->click();
    const qint64 startedAt = clock->elapsed();
    QTRY_COMPARE(statusOf(last), QStringLiteral("Waiting for the server"));
    QTRY_VERIFY_WITH_TIMEOUT(!asked(lastPath).isEmpty(), kRows * 2 * kAskedMs + kPatienceMs);
    qInfo() << "started again at" << startedAt << "ms, the row's link was asked at" << asked(lastPath).first();

    // Its wait over, it ends in the program's words; Retry puts it back into the site's wait.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(last), QStringLiteral("The site is busy. Retry >"),
                              kRows * 2 * kAskedMs + kPatienceMs);
    const int askedBeforeRetry = asked(lastPath).size();
    QTest::mouseClick(rowOf(last)->findChild<StdLabel *>(QStringLiteral("downloadingStatus")), Qt::LeftButton);
    QTRY_COMPARE(statusOf(last), QStringLiteral("Waiting for the server"));
    QTRY_VERIFY_WITH_TIMEOUT(asked(lastPath).size() > askedBeforeRetry, 2 * kAskedMs + kPatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(last), QStringLiteral("The site is busy. Retry >"),
                              kRows * 2 * kAskedMs + kPatienceMs);

    // Whatever the clicks, each knock (a parse: the head of its link, then a read) came no sooner than the delay
    // the site named after its answer before it, past the first knocks sent before any answer.
    QMutexLocker locker(logMutex.get());
    QStringList text;
    for (const Asked &each : qAsConst(*log))
        text << QString::number(each.at) + QLatin1Char(':') + QString::fromLatin1(each.method + each.path);
    for (int i = 1; i < log->size(); ++i) {
        if (log->at(i).method == "HEAD" && log->at(i).at >= kOpeningMs)
            QVERIFY2(log->at(i).at >= log->at(i - 1).at + kAskedMs - 100, qPrintable(text.join(QLatin1Char(' '))));
    }
}

// A site that names a delay longer than what is left of a row's wait (30 s here) ends the row at once, in the
// program's words with Retry, after its one answer: the row does not wait for a turn that would come too late. Its
// Retry within the delay ends the same way, without a request.
void TestDownloadQueue::aRowWhoseSiteNamedADelayPastItsWaitEndsAtOnce_data()
{
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::newRow("an hour") << QByteArray("3600");
    QTest::newRow("a date an hour away") << QByteArray("an hour away");
}

void TestDownloadQueue::aRowWhoseSiteNamedADelayPastItsWaitEndsAtOnce()
{
    QFETCH(QByteArray, retryAfter);
    TestHttpServer site;
    QVERIFY(site.isListening());
    const auto asked = std::make_shared<std::atomic<int>>(0);
    site.routeOthers([asked, retryAfter](const TestHttpServer::Request &) {
        ++*asked;
        return TestHttpServer::Response::failing("429").withHeader("Retry-After",
                                                                   TestHttpServer::Response::retryAfter(retryAfter));
    });
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item
        = m_harness.insertItem(QStringLiteral("Named"), LibraryItem::KindMusic, QStringLiteral("mp3"), QString(),
                               site.url(QStringLiteral("/song.m4a")).toString());
    const auto removeRow = qScopeGuard([manager, item] { manager->removeItem(item); });
    manager->requestParse(item);
    const auto rowOf = [this, item]() -> DownloadingOperateWd * {
        for (int index = 0; index < m_page->entryCount(); ++index) {
            DownloadingOperateWd *row = rowAt(m_page.get(), index);
            if (row && row->fileId() == item->fileId)
                return row;
        }
        return nullptr;
    };
    const auto statusOf = [&rowOf] {
        DownloadingOperateWd *row = rowOf();
        return row ? row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))
                         ->text()
                         .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                         .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                   : QString();
    };
    const QString busy = QStringLiteral("The site is busy. Retry >");
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(), busy, 10000);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(asked->load(), 1);
    TRY_COMPARE_AND_HOLD(item->progressState(), int(DataManage::ProgressFailed), 1500);

    QTest::mouseClick(rowOf()->findChild<StdLabel *>(QStringLiteral("downloadingStatus")), Qt::LeftButton);
    QTRY_VERIFY(item->progressState() != int(DataManage::ProgressFailed));
    QTRY_COMPARE(statusOf(), busy);
    QCOMPARE(asked->load(), 1);
}

// A stream whose segments a busy site answers 429 (Retry-After: 1) waits for the site as a file of the site does: its
// row says that it waits for the server and is filed once the site serves; a site that stays busy through the wait
// (4 s here) ends the row in the program's words with Retry. DASH, which ffmpeg reads through the engine's relay,
// and HLS, which the engine fetches itself.
void TestDownloadQueue::aBusySitesStreamWaitsLikeItsFiles_data()
{
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("busyMs"); // how long the segments answer 429 from their first request; -1: always
    QTest::newRow("DASH, busy a while") << "/stream/manifest.mpd" << int(LibraryItem::KindDash) << 2000;
    QTest::newRow("DASH, always busy") << "/stream/manifest.mpd" << int(LibraryItem::KindDash) << -1;
    QTest::newRow("HLS, busy a while") << "/stream/index.m3u8" << int(LibraryItem::KindHls) << 2000;
    QTest::newRow("HLS, always busy") << "/stream/index.m3u8" << int(LibraryItem::KindHls) << -1;
}

void TestDownloadQueue::aBusySitesStreamWaitsLikeItsFiles()
{
    QFETCH(QString, manifest);
    QFETCH(int, kind);
    QFETCH(int, busyMs);
    const QTemporaryDir made;
    const QStringList clip { "-f",       "lavfi",   "-i",       "testsrc=size=160x120:rate=25:duration=3",
                             "-f",       "lavfi",   "-i",       "sine=duration=3",
                             "-c:v",     "libx264", "-preset",  "ultrafast",
                             "-pix_fmt", "yuv420p", "-g",       "25",
                             "-c:a",     "aac",     "-shortest" };
    const bool dash = kind == LibraryItem::KindDash;
    QVERIFY(ManagerHarness::makeMedia(
        made.filePath(manifest.section('/', -1)),
        clip
            + (dash ? QStringList { "-f", "dash", "-seg_duration", "1" }
                    : QStringList { "-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod" })));
    TestHttpServer site;
    const auto since = std::make_shared<QElapsedTimer>();
    const auto busyAnswers = std::make_shared<QAtomicInt>(0);
    const auto mutex = std::make_shared<QMutex>();
    for (const QFileInfo &file : QDir(made.path()).entryInfoList(QDir::Files)) {
        TestHttpServer::Response served = TestHttpServer::Response::text(m_harness.fileBytes(file.filePath()));
        served.acceptRanges = true;
        const bool segment = file.suffix() == QLatin1String("m4s") || file.suffix() == QLatin1String("ts");
        site.route("/stream/" + file.fileName().toUtf8(), [=](const TestHttpServer::Request &) {
            QMutexLocker locker(mutex.get());
            if (!segment || (since->isValid() && busyMs >= 0 && since->elapsed() >= busyMs))
                return served;
            if (!since->isValid())
                since->start();
            busyAnswers->fetchAndAddRelaxed(1);
            return TestHttpServer::Response::text("slow down", 429).withHeader("Retry-After", "1");
        });
    }
    const LibraryItemPtr item
        = m_harness.insertItem(QStringLiteral("Busy stream"), LibraryItem::KindVideo | kind, QStringLiteral("mp4"),
                               site.url(manifest).toString(), site.url(QStringLiteral("/watch")).toString());
    const auto remove = qScopeGuard([item] { DataManage::instance()->removeItem(item); });
    DataManage::instance()->startDownload(item);
    QTRY_VERIFY(rowAt(m_page.get(), 0));
    DownloadingOperateWd *row = rowAt(m_page.get(), 0);
    const auto status = [row] {
        return row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))
            ->text()
            .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    };
    QTRY_COMPARE(status(), QStringLiteral("Waiting for the server"));
    if (busyMs < 0) {
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("The site is busy. Retry >"), kEnginePatienceMs);
        QCOMPARE(item->httpCode(), 429);
        return;
    }
    QVERIFY(m_harness.waitArchived(item, kEnginePatienceMs));
    QVERIFY(busyAnswers->loadRelaxed() > 0);
    // The whole clip, picture and sound.
    const QJsonObject probe = ManagerHarness::probe(item->filePath);
    QVERIFY2(probe.value("format").toObject().value("duration").toString().toDouble() > 2.5,
             qPrintable(item->filePath));
    QStringList types;
    for (const QJsonValue &stream : probe.value("streams").toArray())
        types << stream.toObject().value("codec_type").toString();
    types.sort();
    QCOMPARE(types, QStringList({ "audio", "video" }));
}

// A row that got the start of its file and then barely moves (its site drips a few bytes a second, or goes silent),
// that rests paused, or that comes back after a restart tells the bytes it holds: what the site is asked to go on
// from, less what came between the look and the pause.
void TestDownloadQueue::aRowTellsTheBytesItHolds_data()
{
    QTest::addColumn<QString>("road"); // "drip", "silent", "paused" (a drip, paused), "restarted" (the same, read anew)
    QTest::addColumn<QString>("words"); // the row's words there, before its bytes
    QTest::newRow("dripping") << "drip" << "The site is sending very slowly";
    QTest::newRow("silent") << "silent" << "Waiting for the server";
    QTest::newRow("paused") << "paused" << "Paused";
    QTest::newRow("after a restart") << "restarted" << "Paused";
}

void TestDownloadQueue::aRowTellsTheBytesItHolds()
{
    QFETCH(QString, road);
    QFETCH(QString, words);
    constexpr qint64 kFirstBytes = 300; // what the site sends at once before it drips or falls silent
    constexpr qint64 kDripRate = 40;    // bytes a second: far below the stall bound, and under 1 KiB by the last look
    const bool silent = road == QLatin1String("silent");
    qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
    const auto restoreStall = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
    TestHttpServer site;
    const QByteArray song = m_harness.mediaBytes("long.mp3");
    site.route("/held.mp3", [song, silent](const TestHttpServer::Request &request) {
        TestHttpServer::Response answer = TestHttpServer::Response::text(song);
        answer.withHeader("Content-Type", "audio/mpeg").withHeader("ETag", "\"v1\"");
        answer.acceptRanges = true;
        if (request.method == "HEAD")
            return answer;
        const QByteArray range = request.header("range");
        const bool fromTheStart = range.isEmpty() || range.startsWith("bytes=0-");
        if (silent) {
            answer.stallAfterBytes = fromTheStart ? kFirstBytes : 0;
        } else {
            answer.bytesPerSecond = kDripRate;
            answer.slowAfterBytes = fromTheStart ? kFirstBytes : 0;
        }
        return answer;
    });
    const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Held"), LibraryItem::KindMusic,
                                                     QStringLiteral("mp3"), site.url("/held.mp3").toString(),
                                                     site.url(QStringLiteral("/watch")).toString());
    DataManage *manager = DataManage::instance();
    const auto remove = qScopeGuard([manager, item] { manager->removeItem(item); });
    manager->startDownload(item);
    QTRY_VERIFY(rowAt(m_page.get(), 0));
    const auto status = [this] {
        DownloadingOperateWd *row = rowAt(m_page.get(), 0);
        return row ? row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text() : QString();
    };
    const QString waiting = silent ? words : QStringLiteral("The site is sending very slowly");
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(waiting), kPromptAnswerMs);
    const QRegularExpression held(QStringLiteral("^%1  (\\d+)B/\\S+  \\d+%$").arg(QRegularExpression::escape(words)));
    QElapsedTimer sinceLook;
    const auto shownBytes = [&] {
        const QRegularExpressionMatch match = held.match(status());
        sinceLook.start();
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    };
    const auto pause = [&] {
        rowAt(m_page.get(), 0)->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->click();
        QTRY_VERIFY(item->isPaused());
    };
    qint64 shown = -1;
    qint64 arrivedSince = 0;
    if (road == QLatin1String("drip") || silent) {
        QTRY_VERIFY2_WITH_TIMEOUT((shown = shownBytes()) >= kFirstBytes, qPrintable(status()), kPromptAnswerMs);
        pause();
        arrivedSince = silent ? 0 : (sinceLook.elapsed() / 1000 + 1) * kDripRate;
    } else {
        // Paused while a knock brings its drip: what came after the engine's last report is held as well. The row
        // comes to what its part holds and keeps it.
        const qint64 told = item->downloadedSize();
        QTRY_VERIFY_WITH_TIMEOUT(item->downloadedSize() > told, kPromptAnswerMs);
        pause();
        qint64 part = 0;
        const auto showsItsPart = [&] {
            shown = shownBytes();
            part = HeldBytes::count(item->filePath.toStdString());
            return shown >= kFirstBytes && shown == part;
        };
        const auto figure = [&] { return QStringLiteral("shown %1, its part holds %2").arg(shown).arg(part).toUtf8(); };
        QTRY_VERIFY2(showsItsPart(), figure().constData());
        QTest::qWait(1000);
        QVERIFY2(showsItsPart(), figure().constData());
        if (road == QLatin1String("restarted")) {
            const LibraryItemPtr stored = ManagerHarness::startUpRow(item->fileId);
            QVERIFY(stored);
            m_page = std::make_unique<DownloadingWd>();
            m_page->resize(1000, 700);
            m_page->show();
            loadQueue({ stored });
            QVERIFY2(showsItsPart(), figure().constData());
        }
    }
    // Started again, the transfer asks the site for what follows the bytes it holds.
    site.clearLog();
    manager->startDownload(item);
    QTRY_VERIFY_WITH_TIMEOUT(site.hitCount("/held.mp3") >= 1, kPromptAnswerMs);
    const QByteArray range = site.requests("/held.mp3").first().header("range");
    const qint64 holds = range.mid(6, range.indexOf('-') - 6).toLongLong();
    qInfo("shown %lld bytes, held %lld", shown, holds);
    QVERIFY2(shown <= holds && holds <= shown + arrivedSince,
             qPrintable(QStringLiteral("shown %1 of %2 held (%3)").arg(shown).arg(holds).arg(QLatin1String(range))));
}

void TestDownloadQueue::signInRestartStartsOnlyBlocked()
{
    const QVector<LibraryItemPtr> items = newItems(3);
    loadQueue(items);
    items.at(0)->setHttpCode(10003);
    items.at(0)->setProgressState(DataManage::ProgressFailed);
    items.at(1)->setProgressState(DataManage::ProgressPaused);
    emit DataManage::instance()->sReparseAllItems();
    QCOMPARE(items.at(0)->progressState(), int(DataManage::ProgressQueued));
    QCOMPARE(items.at(0)->restartMarker(), 0);
    QCOMPARE(items.at(1)->progressState(), int(DataManage::ProgressPaused));
    QCOMPARE(items.at(2)->progressState(), int(DataManage::ProgressStopped));
}

// A sign-in to a site starts that site's failed and paused entries; its running one and other sites' stay.
void TestDownloadQueue::siteSignInStartsThatSitesStoppedEntries()
{
    const QVector<LibraryItemPtr> items = newItems(3);
    const LibraryItemPtr elsewhere
        = m_harness.insertItem(QStringLiteral("Elsewhere"), LibraryItem::KindMusic, QStringLiteral("mp3"),
                               m_harness.url("/never.mp3"), QStringLiteral("https://other.example/watch?v=1"));
    loadQueue(items + QVector<LibraryItemPtr> { elsewhere });
    items.at(0)->setProgressState(DataManage::ProgressFailed);
    items.at(1)->setProgressState(DataManage::ProgressPaused);
    items.at(2)->setProgressState(DataManage::ProgressDownloading);
    elsewhere->setProgressState(DataManage::ProgressFailed);
    emit CefCookiesManage::instance()->toDownloadingWindow(m_harness.url("/signin"));
    QCOMPARE(items.at(0)->progressState(), int(DataManage::ProgressQueued));
    QCOMPARE(items.at(1)->progressState(), int(DataManage::ProgressQueued));
    QCOMPARE(items.at(2)->progressState(), int(DataManage::ProgressDownloading));
    QCOMPARE(elsewhere->progressState(), int(DataManage::ProgressFailed));
}

void TestDownloadQueue::startAllStartsStoppedAndPaused()
{
    const QVector<LibraryItemPtr> items = newItems(3);
    loadQueue(items);
    items.at(1)->setProgressState(DataManage::ProgressPaused | DataManage::ProgressPausedConverting);
    items.at(2)->setProgressState(DataManage::ProgressPaused);
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_startallBtn"))->click();
    for (const LibraryItemPtr &item : items)
        QCOMPARE(item->progressState(), int(DataManage::ProgressQueued));
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_pausedAllBtn"))->click();
    for (const LibraryItemPtr &item : items)
        QVERIFY(item->isPaused());
}

void TestDownloadQueue::deleteAll()
{
    const QString folder = StoragePath::downloadingFolder();
    QDir().mkpath(folder + QStringLiteral("sub"));
    for (const char *name : { "a.part", "b.png", "c.json", "d.zip", "sub/e.tmp" }) {
        QFile file(folder + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QVector<LibraryItemPtr> items = newItems(3);
    loadQueue(items);
    auto *emptyAll = m_page->findChild<QPushButton *>(QStringLiteral("downloading_emptyAllBtn"));

    emptyAll->click();
    auto *box = m_page->findChild<DeleteMessageBox *>();
    QVERIFY(box);
    box->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    TRY_COMPARE_AND_HOLD(m_page->entryCount(), 3, 300);
    QVERIFY(QFile::exists(folder + QStringLiteral("a.part")));

    emptyAll->click();
    box = m_page->findChild<DeleteMessageBox *>();
    QVERIFY(box);
    box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    QCOMPARE(m_page->entryCount(), 3);
    QTRY_COMPARE(m_page->entryCount(), 0);
    QCOMPARE(m_page->shownCount(), 0);
    QCOMPARE(countText(m_page.get()), QStringLiteral("0"));
    QCOMPARE(stackPage(m_page.get()), 0);
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, QStringList({ "b.png", "c.json", "d.zip" }));
    QVERIFY(!QFile::exists(folder + QStringLiteral("sub/e.tmp")));
}

// The parse answer says the picked audio language is not in the stream: the row says the original came instead.
void TestDownloadQueue::missingAudioLanguageIsNoted_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("not offered") << true;
    QTest::newRow("offered") << false;
}

void TestDownloadQueue::missingAudioLanguageIsNoted()
{
    QFETCH(bool, missing);
    const LibraryItemPtr item = newItem(QStringLiteral("Dubbed"), LibraryItem::KindVideo, QStringLiteral("mp4"));
    loadQueue({ item });
    DownloadingOperateWd *row = rowAt(m_page.get(), 0);
    auto *note = row->findChild<QLabel *>(QStringLiteral("downloadingAudioNote"));
    QVERIFY(note);
    QVERIFY(!note->isVisibleTo(row));
    const QJsonObject video { { "link", m_harness.url("/never.mp4") }, { "quality", 720 } };
    ParsedDownloader::instance()->downloadParsedItem(
        { { "param", QString::number(item->fileId) },
          { "name", "Dubbed" },
          { "ext", "mp4" },
          { "downloadUrl", item->sourceUrl },
          { "audioTrackMissing", missing },
          { "downloadInfo", QJsonObject { { "bit", 2 }, { "video", video } } } },
        true);
    QTRY_VERIFY(item->progressState() & DataManage::ProgressFailed);
    QTRY_COMPARE(note->isVisibleTo(row), missing);
    QCOMPARE(note->text(), QStringLiteral("Chosen audio language not offered: original audio"));
}

void TestDownloadQueue::titleNeverAnAddress_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    const int queued = DataManage::ProgressQueued;
    const int failed = DataManage::ProgressFailed;
    QTest::newRow("queued file link, escapes and query")
        << "http://127.0.0.1:8080/dir/Caf%C3%A9%20Night%20%E2%80%93%20live.ogg?token=a%20b&x=1" << queued
        << QString::fromUtf8("Caf\u00e9 Night \u2013 live");
    QTest::newRow("failed file link") << "http://127.0.0.1:8080/missing.mp3" << failed << "missing";
    QTest::newRow("dotted name") << "https://cdn.example/v1.2%20final.mp4" << queued << "v1.2 final";
    QTest::newRow("page link") << "https://www.example.com/watch?v=a%20b" << failed << "example.com/watch?v=a b";
    QTest::newRow("tag title") << "Evening Harbour" << queued << "Evening Harbour";
}

// A pasted direct link's row reads as a name, whatever its state: the link's file name, decoded, without its type.
void TestDownloadQueue::titleNeverAnAddress()
{
    QFETCH(QString, title);
    QFETCH(int, state);
    QFETCH(QString, shown);
    const LibraryItemPtr item = newItem(title);
    item->setProgressState(state);
    loadQueue({ item });
    QCOMPARE(rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingTitle"))->text(), shown);
}

void TestDownloadQueue::qualityBadgeShowsARealQuality_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("badge");
    const int stopped = DataManage::ProgressStopped;
    const int failed = DataManage::ProgressFailed;
    QTest::newRow("video, Best asked, not parsed")
        << int(LibraryItem::KindVideo) << 8640 << false << stopped << QString();
    QTest::newRow("video, Best asked, parsed") << int(LibraryItem::KindVideo) << 8640 << true << stopped << QString();
    QTest::newRow("video, 720 asked, not parsed")
        << int(LibraryItem::KindVideo) << 720 << false << stopped << QString();
    QTest::newRow("video, 720 chosen") << int(LibraryItem::KindVideo) << 720 << true << stopped << QString("720P");
    QTest::newRow("sound, 320") << int(LibraryItem::KindMusic) << 320 << false << stopped << QString("320K");
    QTest::newRow("video, 720 chosen, never arrived")
        << int(LibraryItem::KindVideo) << 720 << true << failed << QString();
    QTest::newRow("sound, 320, never arrived") << int(LibraryItem::KindMusic) << 320 << true << failed << QString();
}

// A row's badge shows the height a parse chose or the sound's rate; the "Best" request, a height only asked for
// and a file that never arrived show none.
void TestDownloadQueue::qualityBadgeShowsARealQuality()
{
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(bool, parsed);
    QFETCH(int, state);
    QFETCH(QString, badge);
    const LibraryItemPtr item
        = newItem(QStringLiteral("Badge"), kind, kind == LibraryItem::KindVideo ? QStringLiteral("mp4") : "mp3");
    item->quality = quality;
    if (!parsed)
        item->downloadUrl.clear();
    if (state == DataManage::ProgressFailed)
        item->setHttpCode(404);
    item->setProgressState(state);
    loadQueue({ item });
    auto *label = rowAt(m_page.get(), 0)->findChild<QLabel *>(QStringLiteral("downloadingQuality"));
    QVERIFY(label);
    QCOMPARE(label->isVisibleTo(rowAt(m_page.get(), 0)), !badge.isEmpty());
    if (!badge.isEmpty())
        QCOMPARE(label->text(), badge);
}

void TestDownloadQueue::deletingARecordingAsksFirst()
{
    const QVector<LibraryItemPtr> items = newItems(2);
    items.at(0)->setHttpLive(true);
    loadQueue(items);
    const auto erase = [this](const LibraryItemPtr &item) {
        for (auto *row : m_page->findChildren<DownloadingOperateWd *>()) {
            if (row->fileId() == item->fileId)
                row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
        }
    };

    erase(items.at(0));
    auto *box = m_page->findChild<DeleteMessageBox *>();
    QVERIFY(box);
    box->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    TRY_COMPARE_AND_HOLD(m_page->entryCount(), 2, 100);
    erase(items.at(0));
    box = m_page->findChild<DeleteMessageBox *>();
    QVERIFY(box);
    const QString grabs = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QVERIFY(QDir().mkpath(grabs));
    QVERIFY(box->grab().save(grabs + QStringLiteral("/downloadqueue_deleterecording.png")));
    box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    QTRY_COMPARE(m_page->entryCount(), 1);

    // An ordinary download goes at once.
    QTRY_VERIFY(!m_page->findChild<DeleteMessageBox *>());
    erase(items.at(1));
    QVERIFY(!m_page->findChild<DeleteMessageBox *>());
    QCOMPARE(m_page->entryCount(), 0);
}

void TestDownloadQueue::noCleanUpWhileWorkIsQueued()
{
    const QString folder = StoragePath::downloadingFolder();
    QFile partial(folder + QStringLiteral("queued.part"));
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.close();
    // A download the manager runs without a row on this page.
    const LibraryItemPtr running = m_harness.insertItem(QStringLiteral("Running"), LibraryItem::KindMusic,
                                                        QStringLiteral("mp3"), m_harness.url("/tone.mp3"));
    running->setProgressState(DataManage::ProgressDownloading);
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_emptyAllBtn"))->click();
    QVERIFY(!m_page->findChild<DeleteMessageBox *>());
    QVERIFY(QFile::exists(partial.fileName()));
    DataManage::instance()->removeItem(running);
}

void TestDownloadQueue::taskCount()
{
    auto *combo = m_page->findChild<QComboBox *>(QStringLiteral("maxDownloadTasksCombo"));
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(2), QStringLiteral("3 Tasks"));
    Config::instance()->setMaxDownloadTasks(1);
    QCOMPARE(combo->currentIndex(), 0);
    m_harness.server().clearLog();
    combo->setCurrentIndex(2);
    QCOMPARE(Config::instance()->maxDownloadTasks(), 3);
    combo->setCurrentIndex(2);
    Config::instance()->setMaxDownloadTasks(3);
    QTRY_COMPARE(analyticsHits("set_concurrent_dl_3"), 1);
    TRY_COMPARE_AND_HOLD(analyticsHits("set_concurrent_dl_3"), 1, 300);
}

// The folder question comes with the first download, on this page: asked once the page is in view, never over
// another page, and not at all when the user picked a folder first.
void TestDownloadQueue::pathQuestionOnce()
{
    m_page->hide();
    Config::instance()->setPathTip(false);
    QSignalSpy tip(m_page.get(), &DownloadingWd::sTipChangeSavePath);
    QString asked;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        asked = modal->objectName();
        modal->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    });
    answer.start();
    emit DataManage::instance()->sInsertLibraryItem(newItem(QStringLiteral("first")));
    emit DataManage::instance()->sInsertLibraryItem(newItem(QStringLiteral("second")));
    TRY_COMPARE_AND_HOLD(tip.count(), 0, 300);
    QVERIFY(!Config::instance()->pathTip());
    m_page->show();
    QTRY_COMPARE_WITH_TIMEOUT(asked, QStringLiteral("firstChangePathDlg"), kPatienceMs);
    QCOMPARE(tip.count(), 1);
    QVERIFY(Config::instance()->pathTip());
    m_page->hide();
    emit DataManage::instance()->sInsertLibraryItem(newItem(QStringLiteral("third")));
    m_page->show();
    TRY_COMPARE_AND_HOLD(tip.count(), 1, 300);

    // A folder picked before the page was opened: the question is not asked at all.
    Config::instance()->setPathTip(false);
    m_page = std::make_unique<DownloadingWd>();
    QSignalSpy tipAgain(m_page.get(), &DownloadingWd::sTipChangeSavePath);
    emit DataManage::instance()->sInsertLibraryItem(newItem(QStringLiteral("fourth")));
    StoragePath::instance()->setGlobalLocation(m_harness.location());
    m_page->show();
    TRY_COMPARE_AND_HOLD(tipAgain.count(), 0, 300);
    QVERIFY(Config::instance()->pathTip());
}

void TestDownloadQueue::grabPage()
{
    // Drawn with the edition's style sheet, as the program draws it.
    QVERIFY(ProgramStyle::apply());
    const QVector<LibraryItemPtr> items = newItems(5);
    items.at(0)->title = QStringLiteral("Morning Walk (Official Video)");
    loadQueue(items);
    items.at(0)->setProgressState(DataManage::ProgressDownloading);
    items.at(0)->setProgress(37);
    items.at(1)->setProgressState(DataManage::ProgressPaused);
    items.at(2)->setProgressState(DataManage::ProgressFailed);
    items.at(2)->setHttpCode(404);
    items.at(3)->setProgressState(DataManage::ProgressQueued);
    items.at(4)->setProgressState(DataManage::ProgressFailed);
    items.at(4)->setHttpCode(LibraryItem::kDiskFullCode);
    for (const LibraryItemPtr &item : items)
        emit DataManage::instance()->sUpdateLibraryItem(item);
    m_page->show();
    QTest::qWait(600);
    const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QDir().mkpath(folder);
    QVERIFY(m_page->grab().save(folder + QStringLiteral("/downloadqueue_page.png")));
}

// A row the program selects (a download it points the user to) is marked as the other lists mark theirs, light,
// and its red failure line and dark title stay readable on it.
void TestDownloadQueue::selectedRowStaysReadable()
{
    QVERIFY(ProgramStyle::apply());
    const QVector<LibraryItemPtr> items = newItems(2);
    loadQueue(items);
    items.at(0)->setProgressState(DataManage::ProgressFailed);
    items.at(0)->setHttpCode(404);
    emit DataManage::instance()->sUpdateLibraryItem(items.at(0));
    m_page->resize(900, 500);
    m_page->show();
    m_page->onSelect(items.at(0)->fileId);
    QTest::qWait(200);
    QListWidget *list = listOf(m_page.get());
    QCOMPARE(list->currentRow(), 0);
    const QImage picture = list->viewport()->grab(list->visualItemRect(list->item(0))).toImage();
    const QColor selection = commonest(picture);
    const QColor failureRed(QStringLiteral("#FF0000"));
    const QColor titleText(QStringLiteral("#101417"));
    QVERIFY2(contrast(selection, failureRed) >= 3.0, qPrintable(selection.name()));
    QVERIFY2(contrast(selection, titleText) >= 4.5, qPrintable(selection.name()));
}

// An account update turns the high-speed mode on behind the page's back; the switch must show it, or the next
// click turns the mode off while the switch claims to turn it on.
void TestDownloadQueue::boostSwitchFollowsTheAccount()
{
    HightSpeedManage *highSpeed = HightSpeedManage::instance();
    if (highSpeed->isOn())
        highSpeed->toggle();
    loadQueue(newItems(1)); // the header's buttons are live only over a queue
    auto *boost = m_page->findChild<QPushButton *>(QStringLiteral("downloading_speedBtn"));
    QVERIFY(boost->isEnabled());
    QVERIFY(!boost->isChecked());
    highSpeed->onUserInfoUpdate(0);
    QVERIFY(boost->isChecked());
    boost->click();
    QVERIFY(!highSpeed->isOn());
    QVERIFY(!boost->isChecked());
    boost->click();
    QVERIFY(highSpeed->isOn());
    QVERIFY(boost->isChecked());
    highSpeed->toggle();
}

// The queue page's advertisement from the backend on the loopback server, its picture fetched by the engine:
// centred across the page, following its width, and the first one placed stays.
void TestDownloadQueue::advertisementStrip()
{
    const QByteArray backend = qgetenv("TUNEBROOK_BACKEND_ORIGIN");
    qputenv("TUNEBROOK_BACKEND_ORIGIN", m_harness.server().baseUrl().toUtf8());
    Ad *ads = Ad::instance();
    const QByteArray path = QUrl(ads->advertisementUrl()).path().toUtf8();
    m_harness.server().route("/strip.png",
                             TestHttpServer::Response::text(pngOf(960, 60)).withHeader("Content-Type", "image/png"));
    m_harness.server().route(
        path, TestHttpServer::Response::json(stripReply(m_harness.url("/strip.png"), m_harness.url("/offer"))));
    m_page->show();
    QWidget *strip = m_page->findChild<QWidget *>(QStringLiteral("downloading_adwd"));
    auto *picture = m_page->findChild<StdLabel *>(QStringLiteral("downloading_adpic"));
    QVERIFY(!strip->isVisible());

    ads->requestAds();
    QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), 20000);
    // The interface language is named also when it is the default one, which the language file leaves blank.
    const QUrlQuery asked(QUrl::fromEncoded(m_harness.server().requests(path).first().target));
    QCOMPARE(asked.queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
    QCOMPARE(picture->geometry(), QRect(20, 8, 960, 60));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(strip->height(), 68);
    QVERIFY(m_page->grab().save(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs/downloadqueue_ad_strip.png")));
    m_page->resize(1200, 700);
    QCOMPARE(picture->geometry(), QRect(20, 8, 1160, 60));

    QSignalSpy updates(ads, &Ad::sAdInfoUpdate);
    m_harness.server().route(
        path, TestHttpServer::Response::json(stripReply(m_harness.url("/strip.png"), m_harness.url("/later"))));
    ads->requestAds();
    QTRY_VERIFY_WITH_TIMEOUT(!updates.isEmpty(), 20000);
    QCOMPARE(ads->adItem(QStringLiteral("Downloading"))->url, m_harness.url("/later"));
    LinkCatcher links({ QStringLiteral("http") });
    emit picture->sClicked();
    QCOMPARE(links.links, QList<QUrl> { QUrl(m_harness.url("/offer")) });
    qputenv("TUNEBROOK_BACKEND_ORIGIN", backend);
}

// The backend busy, naming a delay or silent: the advertisement request goes again no sooner than the delay it named,
// else the growing intervals of its trouble, however short the service's own pauses; no burst. The turns' clock is a
// fake one, so that a named minute passes at once.
void TestDownloadQueue::advertisementWaitsItsServersTurn_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<QList<qint64>>("turns");
    QTest::newRow("429, named 60 s") << QByteArray("429") << QByteArray("60") << QList<qint64> { 60000, 60000 };
    QTest::newRow("503, named 60 s") << QByteArray("503") << QByteArray("60") << QList<qint64> { 60000 };
    QTest::newRow("503") << QByteArray("503") << QByteArray() << QList<qint64> { 1000, 2000, 4000 };
}

void TestDownloadQueue::advertisementWaitsItsServersTurn()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, retryAfter);
    QFETCH(QList<qint64>, turns);
    const QByteArray backend = qgetenv("TUNEBROOK_BACKEND_ORIGIN");
    qputenv("TUNEBROOK_BACKEND_ORIGIN", m_harness.server().baseUrl().toUtf8());
    std::atomic<qint64> now { 1000000 };
    AskTurns::instance()->setClock([&now] { return qint64(now); });
    Ad *ads = Ad::instance();
    ads->setRetryPauses(40, 320);
    const auto restore = qScopeGuard([this, backend, ads] {
        qputenv("TUNEBROOK_BACKEND_ORIGIN", backend);
        ads->setRetryPauses(Ad::kRetryMs, Ad::kLongestRetryMs);
        AskTurns::instance()->setClock(nullptr);
        AskTurns::instance()->served(m_harness.server().url());
    });
    const QByteArray path = QUrl(ads->advertisementUrl()).path().toUtf8();
    TestHttpServer::Response failing = TestHttpServer::Response::failing(answer);
    if (!retryAfter.isEmpty())
        failing.withHeader("Retry-After", retryAfter);
    m_harness.server().route(path, failing);
    m_harness.server().clearLog();
    ads->requestAds();
    QTRY_COMPARE_WITH_TIMEOUT(m_harness.server().hitCount(path), 1, kPatienceMs);
    for (int i = 0; i < turns.size(); ++i) {
        QTest::qWait(1200);
        QCOMPARE(m_harness.server().hitCount(path), i + 1);
        now += turns.at(i) - 1;
        QTest::qWait(1200);
        QCOMPARE(m_harness.server().hitCount(path), i + 1);
        now += 1;
        QTRY_COMPARE_WITH_TIMEOUT(m_harness.server().hitCount(path), i + 2, 3000);
    }
    // Once the backend answers, the requests end.
    m_harness.server().route(
        path, TestHttpServer::Response::json(stripReply(m_harness.url("/strip.png"), m_harness.url("/offer"))));
    now += 120000;
    const int asked = m_harness.server().hitCount(path);
    QTRY_COMPARE_WITH_TIMEOUT(m_harness.server().hitCount(path), asked + 1, kPatienceMs);
    TRY_COMPARE_AND_HOLD(m_harness.server().hitCount(path), asked + 1, 800);
}

namespace {

QAtomicInt g_adFailureLines;
QtMessageHandler g_previousHandler = nullptr;

void countAdFailures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("[ads] no advertisements")))
        g_adFailureLines.fetchAndAddOrdered(1);
    g_previousHandler(type, context, message);
}

} // namespace

// With the backend refusing the request, it goes again after the first pause, then after pauses doubling up to the
// longest, and the failure is logged once; once the backend answers, the requests end.
void TestDownloadQueue::advertisementRequestsRestOffline()
{
    const QByteArray backend = qgetenv("TUNEBROOK_BACKEND_ORIGIN");
    qputenv("TUNEBROOK_BACKEND_ORIGIN", m_harness.server().baseUrl().toUtf8());
    const auto restore = qScopeGuard([backend] { qputenv("TUNEBROOK_BACKEND_ORIGIN", backend); });
    Ad *ads = Ad::instance();
    ads->setRetryPauses(40, 320);
    const auto pauses = qScopeGuard([ads] { ads->setRetryPauses(Ad::kRetryMs, Ad::kLongestRetryMs); });
    const QByteArray path = QUrl(ads->advertisementUrl()).path().toUtf8();
    m_harness.server().route(path, TestHttpServer::Response::text("refused", 400));
    m_harness.server().clearLog();
    g_adFailureLines = 0;
    g_previousHandler = qInstallMessageHandler(countAdFailures);
    ads->requestAds();
    QTest::qWait(1600);
    qInstallMessageHandler(g_previousHandler);
    // Pauses of 40, 80, 160, 320, 320, 320 ms: seven requests in 1.6 s, where a fixed 40 ms would make about 40.
    const int requests = m_harness.server().hitCount(path);
    QVERIFY2(requests >= 5 && requests <= 8, qPrintable(QString::number(requests)));
    QCOMPARE(int(g_adFailureLines), 1);

    m_harness.server().route(
        path, TestHttpServer::Response::json(stripReply(m_harness.url("/strip.png"), m_harness.url("/offer"))));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness.server().hitCount(path), requests + 1, kPatienceMs);
    TRY_COMPARE_AND_HOLD(m_harness.server().hitCount(path), requests + 1, 800);
}

QTEST_MAIN(TestDownloadQueue)
#include "tst_downloadqueue.moc"
