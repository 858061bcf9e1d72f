// The main area: page switching with its history, the navigation column, the downloading badge, the
// download-complete notice, the lazily made products view, help and browser hand-offs, framed windows, the
// advertisement and login line, the engine's re-parse answers, a pasted link of a site in trouble (no Browse for it)
// and the quit step.

#include "inertwebview.h"
#include "libraryfixture.h"
#include "linkcatcher.h"
#include "shellfixture.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "browser/cefbrowserwidget.h"
#include "browser/cefviewwidget.h"
#include "browser/openframewebview.h"
#include "browser/webviewfactory.h"
#include "browsercookies.h"
#include "browser/cef/qcefsetting.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "data/pages.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/howtodownload10.h"
#include "dialogs/howtodownloadforsites10.h"
#include "downloads/downloadingwd.h"
#include "library/downloadedmainwd.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "home/pasteurldialog.h"
#include "platform/systeminfo.h"
#include "search/searchhome.h"
#include "services/ad.h"
#include "services/user.h"
#include "settings/settingdialog.h"
#include "shell/erasewatermarkwd.h"
#include "shell/mainmidwidget.h"
#include "widgets/ballwd.h"
#include "widgets/networkerror.h"
#include "widgets/stdlabel.h"
#include "patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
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

// One advertisement as the backend sends it.
QJsonObject advert(const QString &bar, const QString &direction, const QString &picture, const QString &clickType,
                   const QString &url)
{
    const QJsonObject point { { "X", 10 }, { "Y", 20 } };
    const QJsonObject rect { { "Bar", bar },
                             { "Width", "match-parent" },
                             { "Height", "0" },
                             { "Pos", QJsonObject { { "Direction", direction }, { "Point", point } } } };
    const QJsonObject broadcast { { "Picture", picture },
                                  { "Text", "" },
                                  { "Behavior", QJsonObject { { "ClickType", clickType }, { "Url", url } } } };
    return { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } };
}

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
        m_links = std::make_unique<LinkCatcher>(QStringList { "http", "https" });
        TestHttpServer &server = m_fixture.harness().server();
        server.route("/refused.html", TestHttpServer::Response::text("no", 403));
        server.route("/members.html",
                     TestHttpServer::Response::text("<html><body><p>Sign in to listen.</p></body></html>", 401)
                         .withHeader("Content-Type", "text/html; charset=utf-8"));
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
        m_links->links.clear();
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

    // The first Browse shows the page and the sites guide at once. Browse asked for again meanwhile still gives
    // one guide, and the help button's tip comes only once the guide is gone (over it, it would cover the guide's
    // title).
    void theSitesGuideComesWithTheFirstBrowse_data()
    {
        QTest::addColumn<bool>("askedTwice");
        QTest::newRow("once") << false;
        QTest::newRow("asked twice") << true;
    }

    void theSitesGuideComesWithTheFirstBrowse()
    {
        QFETCH(bool, askedTwice);
        Config::instance()->setShowSitesDownloadTip(true);
        Config::instance()->setFirstTimeShowHowToDownloadTooltip(0);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        entry("mid_sitesbtn")->click();
        QVERIFY(page("mid_siteswd")->isVisible());
        QCOMPARE(m_area->findChildren<HowToDownloadForSites10 *>().size(), 1);
        QVERIFY(m_area->findChild<HowToDownloadForSites10 *>()->isVisible());
        QCOMPARE(Config::instance()->showSitesDownloadTip(), false);
        if (askedTwice)
            m_area->onSwitchToPage(MainMidWidget::BrowsePage, true);
        TRY_COMPARE_AND_HOLD(m_area->findChildren<HowToDownloadForSites10 *>().size(), 1, 300);
        QVERIFY(shownTips().isEmpty());
        QPointer<HowToDownloadForSites10> guide = m_area->findChild<HowToDownloadForSites10 *>();
        guide->findChild<QAbstractButton *>(QStringLiteral("howtodownloadforsites_gotitBtn"))->click();
        QTRY_VERIFY(!guide);
        QTRY_COMPARE(shownTips().size(), 1);
    }

    // In a new home, the clicks right after the first Browse, through the window as a user's come and before the
    // browser has started, each do what they are meant to.
    void theClicksAfterTheFirstBrowseTakeEffect()
    {
        Config::instance()->setShowSitesDownloadTip(true);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        const auto clickThrough = [](QAbstractButton *button) {
            const QPoint at = button->mapToGlobal(button->rect().center());
            QWidget *under = QApplication::topLevelAt(at);
            QVERIFY(under);
            QTest::mouseClick(under->windowHandle(), Qt::LeftButton, {}, under->mapFromGlobal(at));
        };
        clickThrough(entry("mid_sitesbtn"));
        QVERIFY(page("mid_siteswd")->isVisible());
        const QList<QPair<const char *, const char *>> steps { { "mid_downloadingbtn", "mid_downloadingwd" },
                                                               { "mid_searchbtn", "mid_search_home" },
                                                               { "mid_downloadedbtn", "main_downloadedwd" },
                                                               { "mid_sitesbtn", "mid_siteswd" } };
        for (const auto &step : steps) {
            clickThrough(entry(step.first));
            QVERIFY2(entry(step.first)->isChecked(), step.first);
            QVERIFY2(page(step.second)->isVisible(), step.second);
        }
        QVERIFY(m_area->findChildren<HowToDownloadForSites10 *>().isEmpty());
    }

    // The guide of the first Browse holds nothing up: a click beside it, through the window as a user's comes,
    // closes it and does what it was meant to do.
    void aClickBesideTheSitesGuideReachesItsControl_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shownPage");
        QTest::newRow("downloading") << "mid_downloadingbtn" << "mid_downloadingwd";
        QTest::newRow("search") << "mid_searchbtn" << "mid_search_home";
    }

    void aClickBesideTheSitesGuideReachesItsControl()
    {
        QFETCH(QString, target);
        QFETCH(QString, shownPage);
        Config::instance()->setShowSitesDownloadTip(true);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        QTest::mouseClick(m_host->windowHandle(), Qt::LeftButton, {},
                          entry("mid_sitesbtn")->mapTo(m_host.get(), entry("mid_sitesbtn")->rect().center()));
        QTRY_VERIFY(m_area->findChild<HowToDownloadForSites10 *>());
        QPointer<HowToDownloadForSites10> guide = m_area->findChild<HowToDownloadForSites10 *>();
        QTRY_VERIFY(guide->isVisible());
        QAbstractButton *button = entry(target);
        const QPoint at = button->mapToGlobal(button->rect().center());
        // Whatever window is under the point takes the click, the guide's own see-through room included.
        QWidget *under = QApplication::topLevelAt(at);
        QVERIFY(under);
        QTest::mouseClick(under->windowHandle(), Qt::LeftButton, {}, under->mapFromGlobal(at));
        QTRY_VERIFY(!guide);
        QVERIFY(button->isChecked());
        QVERIFY(page(shownPage.toLatin1().constData())->isVisible());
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

    // The search start page is made when first shown, the same as one made with the area; the watermark page is
    // never shown, so never made.
    void searchHomeMadeOnFirstShow()
    {
        QVERIFY(!m_area->findChild<SearchHome *>());
        m_area->onSwitchToPage(1, false);
        QVERIFY(!m_area->findChild<SearchHome *>());
        m_area->onToPage(2);
        auto *home = m_area->findChild<SearchHome *>();
        QVERIFY(home);
        QCOMPARE(home->parentWidget(), page("mid_search_home"));
        QVERIFY(home->isVisibleTo(m_area));
        const SearchHome madeAlone;
        for (const char *name : { "label_tip1", "label_tip2" }) {
            const auto *shown = home->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(shown && !shown->text().isEmpty(), name);
            QCOMPARE(shown->text(), madeAlone.findChild<QLabel *>(QLatin1String(name))->text());
            QCOMPARE(shown->pos(), madeAlone.findChild<QLabel *>(QLatin1String(name))->pos());
        }
        m_area->onSwitchToPage(4096, false);
        m_area->onToPage(2);
        QCOMPARE(m_area->findChildren<SearchHome *>().size(), 1);
        QVERIFY(!m_area->findChild<EraseWatermarkWd *>());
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

    void badgeRestyledRarely()
    {
        QLabel *badge = m_area->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        StyleChangeCounter counter;
        badge->installEventFilter(&counter);
        for (int count = 0; count <= 1000; ++count)
            emit downloadingPage()->sDownloadingCountChanged(count);
        QVERIFY2(counter.count <= 3, qPrintable(QString::number(counter.count)));
    }

    // The badge stays whole inside the side column, whatever the language and whichever came first, the count or
    // the switch.
    void badgeStaysInsideItsColumn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("countFirst");
        for (const char *language : { "en", "de", "ja", "fr" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1, count first").arg(language))) << language << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, switch first").arg(language))) << language << false;
        }
    }

    void badgeStaysInsideItsColumn()
    {
        QFETCH(QString, language);
        QFETCH(bool, countFirst);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        if (countFirst)
            emit downloadingPage()->sDownloadingCountChanged(100);
        HiveTranslatorManage::instance()->setLanguage(language);
        emit downloadingPage()->sDownloadingCountChanged(100);
        QLabel *badge = m_area->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        QWidget *entry = badge->parentWidget();
        QWidget *side = m_area->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
        QTRY_VERIFY(badge->isVisible());
        const QRect drawn(badge->mapTo(side, QPoint(0, 0)), badge->size());
        const auto text = [](const QRect &rect) {
            return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        };
        const QString where = QStringLiteral("%1 in %2").arg(text(drawn), text(side->rect()));
        QVERIFY2(side->rect().contains(drawn), qPrintable(where));
        const QRect entryRect(entry->mapTo(side, QPoint(0, 0)), entry->size());
        QVERIFY2(entryRect.contains(drawn), qPrintable(where));
        side->grab().save(QCoreApplication::applicationDirPath()
                          + QStringLiteral("/tst_mainmidwidget-badge-%1.png").arg(language));
        HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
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

        // The area's own start-up read brings the rows; a second, hand-made delivery would race with it.
        auto *library = m_area->findChild<DownloadedMainWd *>();
        QSignalSpy queued(m_area->findChild<DownloadingWd *>(), &DownloadingWd::sDownloadingCountChanged);
        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItems);
        QSignalSpy loaded(DataManage::instance(), &DataManage::sAllLibraryData);
        QVERIFY(loaded.wait());
        QVERIFY(!queued.isEmpty());
        QCOMPARE(queued.last().first().toInt(), 1);
        QTRY_COMPARE(library->itemCount(), 3);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<QVector<int>>(), (QVector<int> { 9005, 9004 }));

        QVERIFY(QFile::remove(folder + QStringLiteral("music/9002.mp3")));
        m_area->onDownloadingCountChanged(1);
        m_area->onCheckInvalidFiles();
        TRY_COMPARE_AND_HOLD(removed.count(), 1, 200);
        m_area->onDownloadingCountChanged(0);
        m_area->onCheckInvalidFiles();
        QTRY_COMPARE(removed.count(), 2);
        QCOMPARE(removed.last().first().value<QVector<int>>(), QVector<int> { 9002 });
        QTRY_COMPARE(library->itemCount(), 2);
    }


    // Help, links and site sign-ins: the help page in the area's own web view, links in Browse with the history,
    // sign-ins in a new tab without it, and the search guide's way to help.
    void helpAndBrowserHandOffs()
    {
        Pages::instance()->gotoHelp();
        QVERIFY(page("mid_topage_wd")->isVisibleTo(m_area));
        auto *view = static_cast<InertWebView *>(m_area->toPageView());
        QVERIFY(view);
        QCOMPARE(view->viewId(), 19);
        QVERIFY2(view->visited.last().contains(QLatin1String("/#/help-exe")), qPrintable(view->visited.last()));
        emit CefBridge::instance()->webJsNotify(QStringLiteral("to-page"),
                                                QJsonObject { { "link", "http://127.0.0.1:9/p" } });
        QCOMPARE(m_area->toPageView(), view);
        QCOMPARE(view->visited.last(), QStringLiteral("http://127.0.0.1:9/p"));
        // An unreachable page gives way to Retry, which loads it again; a new address shows the view anew.
        emit view->loadError(-1, QStringLiteral("down"), QStringLiteral("http://127.0.0.1:9/p"));
        NetworkError *error = m_area->toPageError();
        QVERIFY(error && error->isVisibleTo(m_area) && !view->isVisibleTo(m_area));
        emit error->sRetry();
        QVERIFY(!error->isVisibleTo(m_area) && view->isVisibleTo(m_area));
        emit view->loadError(-1, QStringLiteral("down"), QStringLiteral("http://127.0.0.1:9/p"));
        m_area->loadToPageUrl(QStringLiteral("http://127.0.0.1:9/q"), 19);
        QVERIFY(!error->isVisibleTo(m_area) && view->isVisibleTo(m_area));
        QVERIFY(m_area->pageHistory().isEmpty());

        auto *browser = m_area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
        Pages::instance()->browseUrl(QStringLiteral("http://127.0.0.1:9/a"), false);
        QVERIFY(browser->isVisibleTo(m_area));
        QCOMPARE(browser->tabUrls(), QStringList { "http://127.0.0.1:9/a" });
        QCOMPARE(m_area->pageHistory(), QList<int> { 4 });
        m_area->onGotoHome();
        emit CefCookiesManage::instance()->toWebLogin(QStringLiteral("http://127.0.0.1:9/login"));
        QVERIFY(browser->isVisibleTo(m_area));
        QCOMPARE(browser->tabUrls(), (QStringList { "http://127.0.0.1:9/a", "http://127.0.0.1:9/login" }));
        QCOMPARE(m_area->pageHistory(), QList<int> { 4 });

        emit CefBridge::instance()->webJsNotify(QStringLiteral("download-guide"), QJsonObject());
        QPointer<HowToDownload10> guide = m_area->findChild<HowToDownload10 *>();
        QVERIFY(guide && guide->isVisible());
        QVERIFY(guide->testAttribute(Qt::WA_DeleteOnClose));
        m_area->onGotoHome();
        emit guide->sOpenHelpCenter();
        QVERIFY(page("mid_topage_wd")->isVisibleTo(m_area));
        QCOMPARE(view->viewId(), 19);
        guide->close();
        QTRY_VERIFY(!guide);
    }

    // Framed windows: short addresses ignored, one modal window per request placed over the area and freed on
    // close; the pages' delayed request and the advertisement's click open one too.
    void framedWindows()
    {
        m_host->move(40, 90);
        m_host->show();
        m_area->openFrame(QStringLiteral("http://ab"));
        QVERIFY(!m_area->frameWindow());
        QVERIFY(topLevels<OpenFrameWebview>().isEmpty());

        m_area->resize(1000, 600);
        m_area->openFrame(QStringLiteral("http://a.b"));
        QPointer<QWidget> frame = m_area->frameWindow();
        QVERIFY(frame && frame->isVisible() && frame->isWindow());
        QCOMPARE(frame->windowModality(), Qt::ApplicationModal);
        QCOMPARE(m_madeUrl, QStringLiteral("http://a.b"));
        const QPoint corner = m_area->mapToGlobal(QPoint(0, 0));
        QCOMPARE(frame->geometry(), QRect(corner.x(), m_host->mapToGlobal(QPoint(0, 0)).y() - 48, 1000, 720));
        m_area->resize(1000, 800);
        QCOMPARE(frame->height(), 870);
        frame->close();
        QTRY_VERIFY(!frame);

        emit CefBridge::instance()->webJsNotify(QStringLiteral("page-frame"),
                                                QJsonObject { { "url", "http://127.0.0.1:9/frame" } });
        TRY_VERIFY_AND_HOLD(!m_area->frameWindow(), 600);
        QTRY_VERIFY(m_area->frameWindow());
        QCOMPARE(m_madeUrl, QStringLiteral("http://127.0.0.1:9/frame"));
        QCOMPARE(topLevels<OpenFrameWebview>().size(), 1);
    }

    // A web view's request for a window: a tab at once and Browse half a second later while the main window is
    // active, else one plain framed window freed on close; a request just before quitting switches nothing.
    void newWindowRequests()
    {
        m_host->show();
        QApplication::setActiveWindow(m_host.get());
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        auto *browser = m_area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
        const int tabs = browser->tabCount();
        requestWindow(QStringLiteral("http://127.0.0.1:9/new"));
        QCOMPARE(browser->tabCount(), tabs + 1);
        QCOMPARE(m_madeUrl, QStringLiteral("http://127.0.0.1:9/new"));
        QVERIFY(!browser->isVisibleTo(m_area));
        QTRY_VERIFY(browser->isVisibleTo(m_area));
        QCOMPARE(m_area->pageHistory(), QList<int> { 4 });

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_area->onGotoHome();
        requestWindow(QStringLiteral("http://127.0.0.1:9/popup"));
        const QList<OpenFrameWebview *> frames = topLevels<OpenFrameWebview>();
        QCOMPARE(frames.size(), 1);
        QPointer<OpenFrameWebview> frame = frames.first();
        QCOMPARE(m_madeUrl, QStringLiteral("http://127.0.0.1:9/popup"));
        QVERIFY(!m_area->frameWindow()); // only the area's own frames answer "page-close"
        QVERIFY(page("mid_home_page")->isVisibleTo(m_area));
        frame->close();
        QTRY_VERIFY(!frame);

        QApplication::setActiveWindow(m_host.get());
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        emit CefBridge::instance()->webJsNotify(QStringLiteral("page-frame"),
                                                QJsonObject { { "url", "http://127.0.0.1:9/late" } });
        requestWindow(QStringLiteral("http://127.0.0.1:9/late"));
        QPointer<MainMidWidget> area = m_area;
        m_area->shutdown();
        QTRY_VERIFY(!area);
        TRY_VERIFY_AND_HOLD(CefBridge::instance()->currentPageId() != 4, 1500);
        QVERIFY(topLevels<OpenFrameWebview>().isEmpty());
    }

    // A parse answered by a site in trouble (busy, silent, cut) is a link that waits in its row, not a page to show:
    // neither Browse nor its sites guide opens, whatever address the answer carries.
    void troubledParseAnswersOpenNoPage()
    {
        Config::instance()->setShowSitesDownloadTip(true);
        auto *browser = m_area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
        Grabhiveutil *engine = Grabhiveutil::instance();
        for (const int code : { 429, 503, 28, 56 })
            emit engine->sParseUtubedlUrl(7, code, QStringLiteral("https://127.0.0.1:9/verify"), 0, -1);
        QCoreApplication::processEvents();
        QVERIFY(page("mid_home_page")->isVisibleTo(m_area));
        QCOMPARE(browser->tabCount(), 0);
        QVERIFY(m_area->findChildren<HowToDownloadForSites10 *>().isEmpty());
    }

    void settingsDialogCentredAboveTheMiddle()
    {
        m_host->show();
        QPoint corner;
        QSize size;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<SettingDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            corner = m_area->mapFromGlobal(dialog->pos());
            size = dialog->size();
            dialog->reject();
        });
        m_area->onSettingPageShow();
        QVERIFY(size.isValid());
        QCOMPARE(corner, QPoint(500 - size.width() / 2, 350 - size.height() / 2 - 24));
    }

    // The navigation column's advertisement, from the real advertisement service with its picture in the cache.
    void leftBarAdvertisement_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QRect>("area");
        QTest::newRow("left top") << "LeftTop" << QRect(10, 20, 160, 580);
        // The bottom corners count from the area's own height, so an unsized area still fits the column.
        QTest::newRow("left bottom") << "LeftBottom" << QRect(10, 0, 160, 580);
        QTest::newRow("right top") << "RightTop" << QRect(0, 20, 160, 580);
        QTest::newRow("right bottom") << "RightBottom" << QRect(0, 0, 160, 580);
    }

    void leftBarAdvertisement()
    {
        QFETCH(QString, direction);
        QFETCH(QRect, area);
        m_host->show();
        m_area->resize(1000, 600);
        QWidget *adArea = page("mid_adwd");
        QVERIFY(!adArea->isVisibleTo(m_area));
        const QString picture = m_fixture.harness().url("/ad.png");
        QFile cached(StoragePath::snapshotPath(picture));
        QVERIFY(cached.open(QIODevice::WriteOnly));
        cached.write(SearchHarness::pngBytes(160, 580));
        cached.close();

        const QString offer = QStringLiteral("http://127.0.0.1:9/offer");
        QVERIFY(Ad::instance()->parseAds({ advert("LeftBar", direction, picture, "boxdialog", offer) }));
        QVERIFY(m_area->leftBarAd());
        QCOMPARE(adArea->geometry(), area);
        QVERIFY(adArea->isVisibleTo(m_area));
        QVERIFY(!m_area->findChild<StdLabel *>(QStringLiteral("mid_adpic"))->pixmap(Qt::ReturnByValue).isNull());
        m_area->resize(1000, 700);
        QCOMPARE(adArea->height(), 680);
    }

    void advertisementClicks()
    {
        const QString picture = m_fixture.harness().url("/ad.png");
        auto *adPicture = m_area->findChild<StdLabel *>(QStringLiteral("mid_adpic"));
        emit adPicture->sClicked(); // no advertisement yet
        QVERIFY(m_links->links.isEmpty());

        const QString offer = QStringLiteral("http://127.0.0.1:9/offer");
        QVERIFY(Ad::instance()->parseAds({ advert("LeftBar", "LeftTop", picture, "explorer", offer) }));
        emit adPicture->sClicked();
        QCOMPARE(m_links->links, QList<QUrl> { QUrl(offer) });
        QVERIFY(Ad::instance()->parseAds({ advert("LeftBar", "LeftTop", picture, "browse", offer) }));
        emit adPicture->sClicked();
        QCOMPARE(m_area->findChild<CefBrowserWidget *>()->tabUrls(), QStringList { offer });
        QVERIFY(Ad::instance()->parseAds({ advert("LeftBar", "LeftTop", picture, "boxdialog", offer) }));
        emit adPicture->sClicked();
        QVERIFY(m_area->frameWindow() && m_area->frameWindow()->isVisible());
        QCOMPARE(m_madeUrl, offer);
        QCOMPARE(m_links->links.size(), 1);
    }

    void loggedOutLine()
    {
        QVERIFY(!User::instance()->isLoggedIn());
        QSignalSpy login(m_area, &MainMidWidget::changeLoginText);
        emit User::instance()->sUserInfoUpdate(0);
        QCOMPARE(login.size(), 1);
        QCOMPARE(login.first(), (QList<QVariant> { QStringLiteral("Login"), 0 }));
        QVERIFY(page("mid_adwd")->isVisibleTo(m_area));
    }

    // The engine's answers to re-parse requests of queued items, from loopback pages: a refusal fails the item by
    // its request and it stays failed, a sign-in page fails it with that page and restarts the held rows only when
    // the browser holds the site's sign-in, an answer that is no JSON only ends the request.
    void reparseAnswers()
    {
        Config::instance()->setPathTip(true); // the first download's folder question would wait for a user
        QSignalSpy answers(Grabhiveutil::instance(), &Grabhiveutil::sRequestFromRemoteWwebServer);
        const LibraryItemPtr refused = reparsed(QStringLiteral("/refused.html"));
        const int refusedRequest = refused->reparseId();
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QTRY_COMPARE_WITH_TIMEOUT(refused->progressState(), int(DataManage::ProgressFailed), 30000);
        QCOMPARE(answers.last().at(0).toInt(), refusedRequest);
        QCOMPARE(answers.last().at(1).toInt(), 403);
        QCOMPARE(refused->reparseId(), -1);
        // The refused row stays failed with its Retry: nothing on the queue page starts it again by itself.
        QTest::qWait(500);
        QVERIFY(inserted.isEmpty());
        QCOMPARE(refused->progressState(), int(DataManage::ProgressFailed));

        setBrowserCookies(QStringLiteral("127.0.0.1"), QStringLiteral("other=1"));
        const LibraryItemPtr held = reparsed(QStringLiteral("/members.html"));
        QTRY_COMPARE_WITH_TIMEOUT(held->httpCode(), 10003, 30000);
        QCOMPARE(held->progressState(), int(DataManage::ProgressFailed));
        QCOMPARE(held->signInUrl, QStringLiteral("http://127.0.0.1/login"));
        QCOMPARE(held->reparseId(), -1);
        QCOMPARE(held->restartMarker(), -1);

        setBrowserCookies(QStringLiteral("127.0.0.1"), QStringLiteral("sid=7"));
        const LibraryItemPtr signedIn = reparsed(QStringLiteral("/members.html"));
        QTRY_COMPARE_WITH_TIMEOUT(signedIn->restartMarker(), 0, 30000);
        QCOMPARE(held->restartMarker(), 0);
        CefCookieMirror::instance()->clear();

        const LibraryItemPtr garbled = reparsed(QStringLiteral("/members.html"));
        const int request = garbled->reparseId();
        const int state = garbled->progressState();
        emit Grabhiveutil::instance()->sRequestFromRemoteWwebServer(request, 200, QStringLiteral("<html>busy"));
        QCOMPARE(garbled->reparseId(), -1);
        QCOMPARE(garbled->progressState(), state);
        QCOMPARE(garbled->httpCode(), 200);
    }

    // A single pasted link of a site in trouble (busy, with or without the delay it names, silent, cutting the
    // connection, refusing it; an HLS playlist of a busy site) is a link that waits in its row, not a page no reader
    // knows: neither Browse nor its sites guide opens for it. The paste dialog opened on it again, and a repeat paste,
    // say that the site is busy and ask it no sooner than its turn: what it answered a moment ago serves.
    void aPastedLinkOfATroubledSiteWaitsInItsRow_data()
    {
        QTest::addColumn<QByteArray>("answer"); // TestHttpServer::Response::failing, or "refused"
        QTest::addColumn<int>("retryAfter"); // seconds the site names; 0: none
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("429") << QByteArray("429") << 0 << QByteArray("song.mp3");
        QTest::newRow("429, Retry-After: 5") << QByteArray("429") << 5 << QByteArray("song.mp3");
        QTest::newRow("503") << QByteArray("503") << 0 << QByteArray("song.mp3");
        QTest::newRow("silence") << QByteArray("silence") << 0 << QByteArray("song.mp3");
        QTest::newRow("reset") << QByteArray("reset") << 0 << QByteArray("song.mp3");
        QTest::newRow("refused") << QByteArray("refused") << 0 << QByteArray("song.mp3");
        QTest::newRow("HLS playlist, 429") << QByteArray("429") << 0 << QByteArray("list.m3u8");
    }

    void aPastedLinkOfATroubledSiteWaitsInItsRow()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, retryAfter);
        QFETCH(QByteArray, file);
        // The silent site's read is given up at the stall bound, shortened from 20 s to 2 s.
        qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        Config::instance()->setPathTip(true);
        setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 500 }; });
        // A new user: the first Browse would show the sites guide.
        Config::instance()->setShowSitesDownloadTip(true);
        // A site of its own, so that no earlier row's trouble decides its turns; when each request came.
        struct Asked
        {
            QMutex mutex;
            QElapsedTimer clock;
            QVector<qint64> at;
        };
        const auto asked = std::make_shared<Asked>();
        asked->clock.start();
        TestHttpServer site;
        const QByteArray path = "/troubled/" + file;
        site.route(path, [asked, answer, retryAfter](const TestHttpServer::Request &) {
            QMutexLocker lock(&asked->mutex);
            asked->at.append(asked->clock.elapsed());
            TestHttpServer::Response response = TestHttpServer::Response::failing(answer);
            return retryAfter > 0 ? response.withHeader("Retry-After", QByteArray::number(retryAfter)) : response;
        });
        QString link = site.baseUrl() + QString::fromLatin1(path);
        QTcpServer closed;
        if (answer == "refused") {
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            link = QStringLiteral("http://127.0.0.1:%1%2").arg(closed.serverPort()).arg(QString::fromLatin1(path));
            closed.close();
        }
        const QString busy = PasteUrlDialog::tr("The site is busy. The download will wait until it answers.");
        QSignalSpy checked(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        const auto forget = qScopeGuard([&inserted] {
            for (const QList<QVariant> &call : qAsConst(inserted))
                DataManage::instance()->removeItem(call.first().value<LibraryItemPtr>());
        });
        // One opening of the dialog on the link, as the paste button opens it: its check answered, then Download or
        // its cross. Whether it said that the site is busy.
        const auto openOnTheLink = [&](bool download) {
            PasteUrlDialog dialog(m_host.get());
            dialog.show();
            const int before = checked.count();
            dialog.setUrlText(link);
            const auto notice
                = [&dialog] { return dialog.findChild<QLabel *>(QStringLiteral("parseNoticeLink_1"))->text(); };
            // Its check answered, or told the trouble it knows without asking.
            const bool answered
                = QTest::qWaitFor([&] { return checked.count() > before || notice() == busy; }, kEnginePatienceMs);
            QCoreApplication::processEvents();
            const bool saysBusy = notice() == busy;
            if (download)
                dialog.findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))->click();
            else
                dialog.reject();
            return answered && saysBusy;
        };
        QVector<bool> toldBusy { openOnTheLink(true) };
        QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, kPatienceMs);
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        QTRY_VERIFY2_WITH_TIMEOUT(item->progressState() & DataManage::kWaitingStates,
                                  qPrintable(QString::number(item->progressState(), 16)), kEnginePatienceMs);
        // Opened again at once, and a repeat paste among them.
        for (const bool download : { false, true, false, false })
            toldBusy << openOnTheLink(download);
        QTest::qWait(1000);
        auto *browser = m_area->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
        QVERIFY(!browser->isVisibleTo(m_area));
        QCOMPARE(browser->tabCount(), 0);
        QVERIFY(m_area->findChildren<HowToDownloadForSites10 *>().isEmpty());
        QVERIFY2(item->progressState() & DataManage::kWaitingStates,
                 qPrintable(QString::number(item->progressState(), 16)));
        QVector<qint64> at;
        {
            QMutexLocker lock(&asked->mutex);
            at = asked->at;
        }
        QStringList times;
        const QList<TestHttpServer::Request> requests = site.requests(path);
        for (int i = 0; i < at.size(); ++i)
            times << QString::fromLatin1(i < requests.size() ? requests.at(i).method : QByteArray()) + QLatin1Char(' ')
                    + QString::number(at.at(i));
        qInfo().noquote() << "5 openings, 2 pastes:" << at.size() << "requests, at" << times.join(QLatin1String(", "))
                          << "ms";
        // The site's turn after an answer: the delay it named, else the wait's first interval (1 s); a silent site
        // answers at the stall bound (2 s), after its request.
        const qint64 turnMs = (retryAfter > 0 ? retryAfter * 1000 : 1000) + (answer == "silence" ? 2000 : 0);
        for (int i = 1; i < at.size(); ++i)
            QVERIFY2(at.at(i) - at.at(i - 1) >= turnMs - 100,
                     qPrintable(QStringLiteral("requests at %1").arg(times.join(QLatin1String(", ")))));
        QCOMPARE(toldBusy, QVector<bool>(5, true));
    }

private:
    // A queued music item, a row of the queue page, whose links are asked for again from the loopback page.
    LibraryItemPtr reparsed(const QString &path)
    {
        const QString parameters = m_fixture.harness().url(path)
            + QStringLiteral("\"quality*128k\"type*music\"subtitleLan*none\"param*");
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 128, 0, 0, path.mid(1), 0, QString(), QString(), parameters, QStringLiteral("mp3"),
            QString(), LibraryItem::KindMusic | LibraryItem::KindDownloading, 0, QString(), false, QString());
        emit DataManage::instance()->sInsertLibraryItem(item);
        DataManage::instance()->reparseItem(item);
        return item;
    }

    void requestWindow(const QString &url)
    {
        QRect rect;
        QCefSetting settings;
        emit CefBridge::instance()->sNewAppBrowser(QStringLiteral("frame"), url, QString(),
                                                   CefWindowOpenDispositionNewPopup, rect, settings);
    }

    QWidget *page(const char *name) const { return m_area->findChild<QWidget *>(QLatin1String(name)); }
    QAbstractButton *entry(const QString &name) const { return m_area->findChild<QAbstractButton *>(name); }
    DownloadingWd *downloadingPage() const { return m_area->findChild<DownloadingWd *>(); }

    ShellFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    MainMidWidget *m_area = nullptr;
    int m_madeViews = 0;
    QString m_madeUrl;
    std::unique_ptr<LinkCatcher> m_links;
};

QTEST_MAIN(TestMainMidWidget)
#include "tst_mainmidwidget.moc"
