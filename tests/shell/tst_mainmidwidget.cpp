// The main area: page switching with its history, the navigation column, the downloading badge, the
// download-complete notice, the lazily made products view and the quit step.

#include "inertwebview.h"
#include "shellfixture.h"
#include "libraryfixture.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "browser/cefviewwidget.h"
#include "browser/webviewfactory.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "data/pages.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/howtodownloadforsites10.h"
#include "downloads/downloadingwd.h"
#include "library/downloadedmainwd.h"
#include "engine/datamanage.h"
#include "shell/erasewatermarkwd.h"
#include "shell/mainmidwidget.h"
#include "widgets/ballwd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Counts the style sheet changes a widget goes through.
class StyleChangeCounter final : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

template<typename T>
QList<T *> topLevels()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget); typed && typed->isVisible())
            found.append(typed);
    }
    return found;
}

} // namespace

class TestMainMidWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        WebViewFactory::setMaker([this](const QString &url, int viewId, QWidget *parent) {
            ++m_madeViews;
            m_madeUrl = url;
            auto *view = new InertWebView(parent);
            view->setViewId(viewId);
            return view;
        });
    }

    void init()
    {
        Config::instance()->setShowSitesDownloadTip(false);
        m_host = std::make_unique<QWidget>();
        m_area = new MainMidWidget(m_host.get());
        m_host->resize(1000, 700);
        m_area->resize(1000, 700);
    }

    void cleanup()
    {
        m_host.reset();
        qDeleteAll(QApplication::topLevelWidgets());
    }

    void startsOnHomeWithoutHistory()
    {
        QVERIFY(page("mid_home_page")->isVisibleTo(m_area));
        QVERIFY(entry("mid_homebtn")->isChecked());
        QVERIFY(m_area->pageHistory().isEmpty());
        QVERIFY(!entry("mid_eraserbtn")->isVisibleTo(m_area));
        QCOMPARE(entry("mid_prodsbtn")->isVisibleTo(m_area), false); // the edition has no products tab
    }

    void navigationKeepsAHistory()
    {
        Config::instance()->setShowSitesDownloadTip(true);
        QSignalSpy pre(m_area, &MainMidWidget::hasPreQueue);
        QSignalSpy back(m_area, &MainMidWidget::hasBackQueue);

        entry("mid_sitesbtn")->click();
        QCOMPARE(m_area->pageHistory(), (QList<int> { 4 }));
        entry("mid_downloadingbtn")->click();
        QCOMPARE(m_area->pageHistory(), (QList<int> { 4, 128 }));
        entry("mid_sitesbtn")->click();
        QCOMPARE(m_area->pageHistory(), (QList<int> { 128, 4 }));
        QCOMPARE(pre.last().first().toBool(), true);
        QCOMPARE(back.last().first().toBool(), false);
        QVERIFY(page("mid_siteswd")->isVisibleTo(m_area));
        QVERIFY(entry("mid_sitesbtn")->isChecked());

        // The sites how-to opened on the first Browse only, and the setting is spent.
        QCOMPARE(m_area->findChildren<HowToDownloadForSites10 *>().size(), 1);
        QCOMPARE(Config::instance()->showSitesDownloadTip(), false);
        QCOMPARE(CefBridge::instance()->currentPageId(), 4);

        // Back on a page of the history without recording it: older and newer pages are announced.
        m_area->onGotoDownloading();
        QCOMPARE(pre.last().first().toBool(), false);
        QCOMPARE(back.last().first().toBool(), true);
        const int announced = pre.size();
        m_area->onGotoDownloaded();
        QCOMPARE(pre.size(), announced);
    }

    void switchShowsPageAndEntry_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("visiblePage");
        QTest::addColumn<QString>("checkedEntry");
        QTest::addColumn<int>("bridgePage");
        // Downloading first, then the page: an id without an entry keeps Downloading checked.
        QTest::newRow("home") << 1 << "mid_home_page" << "mid_homebtn" << 1;
        QTest::newRow("search") << 2 << "mid_search_home" << "mid_searchbtn" << 2;
        QTest::newRow("browse") << 4 << "mid_siteswd" << "mid_sitesbtn" << 4;
        QTest::newRow("web page") << 256 << "mid_topage_wd" << "mid_searchbtn" << 256;
        QTest::newRow("library") << 4096 << "main_downloadedwd" << "mid_downloadedbtn" << 4096;
        QTest::newRow("products") << 8192 << "mid_products_page_wd" << "mid_prodsbtn" << 8192;
        QTest::newRow("products and home") << (8192 | 1) << "mid_home_page" << "mid_homebtn" << (8192 | 1);
        QTest::newRow("search history") << 0x20000 << "" << "mid_downloadingbtn" << 128;
        QTest::newRow("suggestions") << 0x10000 << "" << "mid_downloadingbtn" << 128;
        QTest::newRow("unknown") << 0x40 << "" << "mid_downloadingbtn" << 0x40;
    }

    void switchShowsPageAndEntry()
    {
        QFETCH(int, pageId);
        QFETCH(QString, visiblePage);
        QFETCH(QString, checkedEntry);
        QFETCH(int, bridgePage);
        m_area->onSwitchToPage(128, false);
        m_area->onSwitchToPage(pageId, false);
        QStringList visible;
        for (QWidget *child : m_area->findChild<QWidget *>(QStringLiteral("mid_rightwd"))->findChildren<QWidget *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(m_area))
                visible.append(child->objectName());
        }
        QCOMPARE(visible, visiblePage.isEmpty() ? QStringList() : QStringList { visiblePage });
        QVERIFY(entry(checkedEntry)->isChecked());
        QCOMPARE(CefBridge::instance()->currentPageId(), bridgePage);
        QVERIFY(m_area->pageHistory().isEmpty());
    }

    void userHomeOnlyClosesTips()
    {
        m_area->onSwitchToPage(4096, true);
        m_area->onSwitchToPage(16, true);
        QCOMPARE(m_area->pageHistory(), (QList<int> { 4096 }));
        QCOMPARE(CefBridge::instance()->currentPageId(), 4096);
        QVERIFY(page("main_downloadedwd")->isVisibleTo(m_area));
    }

    void searchPageKindPicksTheResults()
    {
        m_area->onToPage(2);
        QVERIFY(page("mid_search_home")->isVisibleTo(m_area));
        m_area->setSearchPageKind(1);
        m_area->onToPage(2);
        QVERIFY(page("mid_search_page")->isVisibleTo(m_area));
        QVERIFY(!page("mid_search_home")->isVisibleTo(m_area));
    }

    void productsViewMadeOnFirstShow()
    {
        const int made = m_madeViews;
        QVERIFY(!m_area->productsView());
        CefBridge::instance()->setPageUrl(8192, QStringLiteral("http://127.0.0.1:9/products"));
        m_area->onSwitchToPage(8192, true);
        m_area->onSwitchToPage(1, true);
        m_area->onSwitchToPage(8192, true);
        QCOMPARE(m_madeViews, made + 1);
        CefViewWidget *view = m_area->productsView();
        QVERIFY(view);
        QCOMPARE(view->viewId(), 8192);
        QCOMPARE(m_madeUrl, QStringLiteral("http://127.0.0.1:9/products"));
        QVERIFY(view->pageId() >= 0x10000004);
        QVERIFY(CefBridge::instance()->embeddedViews().contains(view));
    }

    void layoutFillsThePageArea()
    {
        m_host->show();
        m_area->resize(1000, 700);
        QWidget *column = m_area->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
        QWidget *pageArea = m_area->findChild<QWidget *>(QStringLiteral("mid_rightwd"));
        QCOMPARE(column->geometry(), QRect(0, 0, 170, 700));
        QCOMPARE(pageArea->geometry(), QRect(170, 0, 829, 700));
        for (QWidget *child : pageArea->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(child->geometry(), QRect(0, 0, 829, 700));

        EraseWatermarkWd placeholder;
        QCOMPARE(placeholder.size(), QSize(600, 400));
        QCOMPARE(placeholder.objectName(), QStringLiteral("EraseWatermarkWdClass"));
        QCOMPARE(placeholder.windowTitle(), QStringLiteral("EraseWatermarkWd"));
    }

    void badgeFollowsTheCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("none") << 0 << false << "" << "";
        QTest::newRow("one") << 1 << true << "1" << "font-size: 12px";
        QTest::newRow("99") << 99 << true << "99" << "font-size: 12px";
        QTest::newRow("100") << 100 << true << "99+" << "font-size: 10px";
        QTest::newRow("250") << 250 << true << "99+" << "font-size: 10px";
    }

    void badgeFollowsTheCount()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, fontSize);
        QLabel *badge = m_area->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        emit downloadingPage()->sDownloadingCountChanged(5);
        emit downloadingPage()->sDownloadingCountChanged(count);
        QCOMPARE(badge->isVisibleTo(m_area), shown);
        if (!shown) {
            m_area->resize(900, 600);
            QVERIFY(!badge->isVisibleTo(m_area));
            return;
        }
        QCOMPARE(badge->text(), text);
        QVERIFY(badge->styleSheet().contains(fontSize));
        QVERIFY(badge->styleSheet().contains(QStringLiteral("color: #FFFFFF")));
    }

    void badgeInGermanAndRestyledRarely()
    {
        QLabel *badge = m_area->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        StyleChangeCounter counter;
        badge->installEventFilter(&counter);
        for (int count = 0; count <= 1000; ++count)
            emit downloadingPage()->sDownloadingCountChanged(count);
        QVERIFY2(counter.count <= 3, qPrintable(QString::number(counter.count)));

        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        emit downloadingPage()->sDownloadingCountChanged(3);
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        QCOMPARE(badge->text(), QStringLiteral("3"));
        QCOMPARE(badge->x(), 150);
    }

    void lastDownloadShowsTheNotice()
    {
        Config::instance()->setShowNotificationWhenDownloaded(false);
        emit DataManage::instance()->sAllTaskComplete();
        QVERIFY(topLevels<DownloadCompleteTips>().isEmpty());

        Config::instance()->setShowNotificationWhenDownloaded(true);
        m_host->showMinimized();
        emit DataManage::instance()->sAllTaskComplete();
        const QList<DownloadCompleteTips *> tips = topLevels<DownloadCompleteTips>();
        QCOMPARE(tips.size(), 1);
        QPointer<DownloadCompleteTips> tip = tips.first();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(tip->geometry().bottomRight(), available.bottomRight() - QPoint(1, 1));
        QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
        tip->findChild<QAbstractButton *>(QStringLiteral("downloadcompletetips_checkBtn"))->click();
        QVERIFY(page("main_downloadedwd")->isVisibleTo(m_area));
        QCOMPARE(m_area->pageHistory().last(), 4096);
        QVERIFY(!m_host->isMinimized());
        QTRY_VERIFY(!tip);
    }

    void noticeOutlivesTheMainArea()
    {
        Config::instance()->setShowNotificationWhenDownloaded(true);
        emit DataManage::instance()->sAllTaskComplete();
        QPointer<DownloadCompleteTips> tip = topLevels<DownloadCompleteTips>().first();
        m_host.reset();
        QVERIFY(!g_mainMidWidget);
        tip->onCheckClicked();
        QTRY_VERIFY(!tip);
    }

    void servicesSwitchPages()
    {
        emit CefCookiesManage::instance()->toPage(2);
        QVERIFY(page("mid_search_home")->isVisibleTo(m_area));
        emit CefCookiesManage::instance()->toDownloadingWindow(QStringLiteral("http://127.0.0.1:9/a"));
        QVERIFY(page("mid_downloadingwd")->isVisibleTo(m_area));
        emit Pages::instance()->sGotoDownloaded();
        QVERIFY(page("main_downloadedwd")->isVisibleTo(m_area));
        Pages::instance()->browseFirstPage();
        QVERIFY(page("mid_siteswd")->isVisibleTo(m_area));
        QCOMPARE(m_area->pageHistory(), (QList<int> { 4 }));
        QSignalSpy keyword(m_area, &MainMidWidget::updateSearchKeyWord);
        Pages::instance()->searchPlaylistUrl(QStringLiteral("http://127.0.0.1:9/list"));
        QCOMPARE(keyword.size(), 1);
    }

    void ballFliesToDownloading()
    {
        m_host->show();
        emit DataManage::instance()->sShowBallAnimation(QPoint(500, 300));
        QTRY_VERIFY(!m_area->findChildren<BallWd *>().isEmpty()
                    && m_area->findChildren<BallWd *>().first()->isVisible());
    }

    void shutdownStopsTheBridgeAndGoes()
    {
        QPointer<MainMidWidget> area = m_area;
        m_area->shutdown();
        QVERIFY(CefBridge::instance()->notifyWorkerStopped());
        QTRY_VERIFY(!area);
        QVERIFY(!g_mainMidWidget);
    }

    // Start-up rows: unfinished ones to the queue page, present files to the library, missing finished ones out of
    // the library in one batch; the minute's check waits while anything downloads.
    void startUpRowsAndTheMinuteCheck()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Music/Start/");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("music")));
        const int locationId = StoragePath::instance()->setGlobalLocation(folder);
        QVector<LibraryFixtureRow> rows;
        const auto row = [&](int fileId, int kind, bool onDisk) {
            LibraryFixtureRow fixture;
            fixture.fileId = fileId;
            fixture.kind = kind;
            fixture.locationId = locationId;
            fixture.relativepath = QStringLiteral("music/%1.mp3").arg(fileId);
            rows << fixture;
            if (onDisk)
                QFile(folder + fixture.relativepath).open(QIODevice::WriteOnly);
        };
        for (int fileId : { 9001, 9002, 9003 })
            row(fileId, LibraryItem::KindMusic, true);
        for (int fileId : { 9004, 9005 })
            row(fileId, LibraryItem::KindMusic, false);
        row(9006, LibraryItem::KindMusic | LibraryItem::KindDownloading, false);
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), rows));
        const QVector<LibraryItemPtr> items = Database::instance()->libraryItemsBySql(
            Database::libraryItemQuery() + QStringLiteral(" AND insert_time >= 9001 ORDER BY insert_time DESC"));
        QCOMPARE(items.size(), 6);

        auto *library = m_area->findChild<DownloadedMainWd *>();
        QSignalSpy queued(m_area->findChild<DownloadingWd *>(), &DownloadingWd::sDownloadingCountChanged);
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        emit DataManage::instance()->sAllLibraryData(items);
        QVERIFY(!queued.isEmpty());
        QCOMPARE(queued.last().first().toInt(), 1);
        QTRY_COMPARE(library->itemCount(), 3);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<QVector<int>>(), (QVector<int> { 9005, 9004 }));

        QVERIFY(QFile::remove(folder + QStringLiteral("music/9002.mp3")));
        m_area->onDownloadingCountChanged(1);
        m_area->onCheckInvalidFiles();
        QTest::qWait(200);
        QCOMPARE(removed.count(), 1);
        m_area->onDownloadingCountChanged(0);
        m_area->onCheckInvalidFiles();
        QTRY_COMPARE(removed.count(), 2);
        QCOMPARE(removed.last().first().value<QVector<int>>(), QVector<int> { 9002 });
        QTRY_COMPARE(library->itemCount(), 2);
    }

private:
    QWidget *page(const char *name) const { return m_area->findChild<QWidget *>(QLatin1String(name)); }
    QAbstractButton *entry(const QString &name) const { return m_area->findChild<QAbstractButton *>(name); }
    DownloadingWd *downloadingPage() const { return m_area->findChild<DownloadingWd *>(); }

    ShellFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    MainMidWidget *m_area = nullptr;
    int m_madeViews = 0;
    QString m_madeUrl;
};

QTEST_MAIN(TestMainMidWidget)
#include "tst_mainmidwidget.moc"
