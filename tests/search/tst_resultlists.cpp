// The result list's footer, loading and no-result panels, and the buffer with its sliding window of about 20
// rows, offscreen with the real settings, database, search service and engine on a temporary home; next pages are
// asked of the loopback server. Pictures of the panels and of a list go to tests/grabs.

#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchlistnextwd.h"
#include "search/searchloadingwd.h"
#include "search/searchnofound.h"
#include "search/searchnofoundurl.h"
#include "search/searchresultlist.h"
#include "search/searchresultwindow.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/pages.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include "resultsfixture.h"
#include "searchharness.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace resultsfixture;

namespace {

template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

int rowUuid(SearchResultList &list, int index)
{
    auto *row = qobject_cast<SearchListItemWd *>(list.listWidget()->itemWidget(list.listWidget()->item(index)));
    return row ? row->uuid() : -1;
}

} // namespace

class TestResultLists : public QObject
{
    Q_OBJECT

private:
    // A buffer of `count` results numbered from 1 and a window over it, inside a page 900 x 700.
    struct Page
    {
        std::unique_ptr<QWidget> widget;
        std::unique_ptr<SearchResultList> list;
        SearchResultWindow *window = nullptr;
        SearchListNextWd *footer = nullptr;
        QLabel *noMore = nullptr;
        QPushButton *all = nullptr;
        QLabel *count = nullptr;
    };

    Page makePage(int count)
    {
        Page page;
        page.widget = std::make_unique<QWidget>();
        page.widget->resize(900, 760);
        page.list = std::make_unique<SearchResultList>("Videos", 1);
        page.list->listWidget()->setParent(page.widget.get());
        page.list->listWidget()->setGeometry(0, 40, 900, 650);
        page.list->listWidget()->show();
        page.window = new SearchResultWindow(1, page.widget.get());
        page.window->setList(page.list.get());
        page.footer = new SearchListNextWd(page.widget.get());
        page.footer->setGeometry(0, 700, 900, 51);
        page.window->setFooter(page.footer);
        page.noMore = new QLabel("No more results", page.widget.get());
        page.noMore->hide();
        page.window->setNoMoreLabel(page.noMore);
        page.all = new QPushButton(page.widget.get());
        page.all->setCheckable(true);
        page.count = new QLabel(page.widget.get());
        page.count->move(40, 0);
        page.window->setSelectAll(page.all, page.count);
        for (int uuid = 1; uuid <= count; ++uuid) {
            const QJsonObject json = result(uuid, QStringLiteral("Result %1").arg(uuid));
            page.list->insertItemJson(uuid, json);
            page.list->insertItemData(uuid, new ListItemPrivateData(json));
        }
        return page;
    }

    SearchHarness m_harness;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        CefBridge::createInstance();
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void footerFaces()
    {
        SearchListNextWd footer;
        footer.resize(661, 51);
        auto *spinner = child<StdLoading>(&footer, "loadingLabel");
        auto *retry = child<QPushButton>(&footer, "retryBtn");
        QVERIFY(spinner->isVisibleTo(&footer));
        QVERIFY(!retry->isVisibleTo(&footer));
        QVERIFY(saveGrab(&footer, "search-footer-loading.png"));
        footer.showRetry();
        QVERIFY(!spinner->isVisibleTo(&footer) && retry->isVisibleTo(&footer));
        QVERIFY(saveGrab(&footer, "search-footer-retry.png"));
        footer.show();
        QSignalSpy retries(&footer, &SearchListNextWd::sRetry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(retries.count(), 2);
        QCOMPARE(footer.retryCount(), 2);
        footer.hide();
        footer.setNoMore(false);
        QVERIFY(footer.isHidden());
        QVERIFY(!footer.isNoMore());
        footer.show();
        footer.setNoMore(true);
        QVERIFY(footer.isHidden() && footer.isNoMore());
    }

    void loadingVeilKeepsItsSpinner()
    {
        QWidget page;
        page.resize(600, 400);
        auto *veil = new SearchLoadingWd(&page);
        veil->setGeometry(page.rect());
        veil->hide();
        page.show();
        veil->show();
        QVERIFY(child<StdLoading>(veil, "gif")->isRunning());
        QVERIFY(saveGrab(&page, "search-loading-veil.png"));
    }

    void noResultPanels()
    {
        SearchNoFound keyword;
        keyword.resize(661, 300);
        QCOMPARE(child<QLabel>(&keyword, "label_2")->text(), QString("No results found"));
        QVERIFY(child<QLabel>(&keyword, "label_contact")->text().contains("contact us"));
        QSignalSpy help(Pages::instance(), &Pages::sGotoHelp);
        QTest::mouseClick(child<QLabel>(&keyword, "label_contact"), Qt::RightButton);
        QCOMPARE(help.count(), 1);
        QVERIFY(saveGrab(&keyword, "search-no-results.png"));

        SearchNoFoundUrl link;
        link.resize(661, 300);
        auto *headline = child<QLabel>(&link, "label_2");
        auto *contact = child<QLabel>(&link, "label_contact");
        QCOMPARE(headline->text(), QString("No results found"));
        QVERIFY(contact->isVisibleTo(&link));
        QVERIFY(saveGrab(&link, "search-no-results-link.png"));
        link.setSearchType("yt_channel_shorts");
        QCOMPARE(headline->text(), QString("This channel has no videos."));
        QVERIFY(!contact->isVisibleTo(&link));
        HiveTranslatorManage::instance()->setLanguage("de");
        QTest::qWait(50);
        QCOMPARE(headline->text(), QCoreApplication::translate("SearchNoFoundUrl", "This channel has no videos."));
        QVERIFY(!contact->isVisibleTo(&link));
        HiveTranslatorManage::instance()->setLanguage("en");
        QTest::qWait(50);
        link.setSearchType("tiktok_account_liked");
        QCOMPARE(headline->text(), QString("This user's liked videos are private or empty."));
        QVERIFY(!contact->isVisibleTo(&link));
        link.setContactVisible(true);
        QVERIFY(contact->isVisibleTo(&link));
    }

    void windowFillsAndSlides()
    {
        Page page = makePage(25);
        SearchResultList &list = *page.list;
        QCOMPARE(list.neighbourItemJson(true).value("uuid").toInt(), 1);
        QCOMPARE(list.neighbourItemJson(false).value("uuid").toInt(), 1);
        page.window->fillWindow();
        QCOMPARE(list.listWidget()->count(), 20);
        QCOMPARE(list.pendingAfterLastRow(), 5);
        QCOMPARE(rowUuid(list, 0), 1);
        page.window->onListWidgetScrollBarMax();
        QCOMPARE(list.listWidget()->count(), 20);
        QCOMPARE(rowUuid(list, 0), 2);
        QCOMPARE(rowUuid(list, 19), 21);
        page.window->onListWidgetScrollBarMin();
        QCOMPARE(rowUuid(list, 0), 1);
        QCOMPARE(rowUuid(list, 19), 20);
        page.window->onListWidgetScrollBarMin();
        QCOMPARE(rowUuid(list, 0), 1);
        // A reply page that arrives while 20 rows show moves the window on by one.
        page.window->fillWindow();
        QCOMPARE(list.listWidget()->count(), 21);
        QCOMPARE(rowUuid(list, 20), 21);
        page.window->onListWidgetScrollBarMax();
        QCOMPARE(list.listWidget()->count(), 21);
        QCOMPARE(rowUuid(list, 0), 2);
        QCOMPARE(rowUuid(list, 20), 22);
        page.widget->show();
        list.listWidget()->scrollToTop();
        QVERIFY(saveGrab(page.widget.get(), "search-result-window.png"));
    }

    void oneNextPageRequestAtATime()
    {
        m_harness.routeList("/results/page2", "Page two", 2);
        Page page = makePage(3);
        page.list->setNextPageUrl(m_harness.url("/results/page2"));
        page.window->fillWindow();
        page.widget->show();
        page.footer->hide();
        m_harness.server().clearLog();
        QSignalSpy replies(Search::instance(), &Search::sSearchResult);
        page.window->onListWidgetScrollBarMax();
        QVERIFY(page.window->isLoadingMore());
        QVERIFY(page.footer->isVisibleTo(page.widget.get()));
        QVERIFY(child<StdLoading>(page.footer, "loadingLabel")->isVisibleTo(page.footer));
        page.window->onListWidgetScrollBarMax();
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 20000);
        QCOMPARE(m_harness.server().hitCount("/results/page2"), 1);
        // The footer's Retry asks the search service for the same page again.
        page.window->setLoadingMore(false);
        connect(page.footer, &SearchListNextWd::sRetry, page.window, &SearchResultWindow::onNextPage);
        page.footer->showRetry();
        QTest::mouseClick(child<QPushButton>(page.footer, "retryBtn"), Qt::LeftButton);
        QVERIFY(page.window->isLoadingMore());
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 20000);
    }

    void noMoreResultsAtTheEnd()
    {
        Page page = makePage(30);
        page.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.widget.get()));
        page.window->fillWindow();
        for (int step = 0; step < 10; ++step)
            page.window->onListWidgetScrollBarMax();
        QCOMPARE(rowUuid(*page.list, 19), 30);
        QVERIFY(page.noMore->isHidden());
        page.window->onListWidgetScrollBarMax();
        QVERIFY(!page.noMore->isHidden());
        QVERIFY(page.footer->isHidden());
        QScrollBar *bar = page.list->listWidget()->verticalScrollBar();
        bar->setValue(bar->maximum());
        page.window->onListWidgetValueChange(bar->maximum() - 20);
        QVERIFY(!page.noMore->isHidden());
        page.window->onListWidgetValueChange(bar->maximum() - 21);
        QVERIFY(page.noMore->isHidden());
    }

    void selectAllCountsResultsOutsideTheWindow()
    {
        Page page = makePage(25);
        page.window->fillWindow();
        page.window->updateCheckedCount();
        QCOMPARE(page.count->text(), QString("(25/25)"));
        QVERIFY(page.all->isChecked());
        QTest::mouseClick(page.all, Qt::LeftButton);
        QCOMPARE(page.count->text(), QString("(0/25)"));
        QVERIFY(!page.list->itemData(25)->isChecked());
        auto *shown = qobject_cast<SearchListItemWd *>(page.list->listWidget()->itemWidget(page.list->listWidget()->item(0)));
        QVERIFY(!child<QPushButton>(shown, "batchItemCheckbox")->isChecked());
        page.window->setBatchState(true);
        shown->toggleChecked();
        QCOMPARE(page.count->text(), QString("(1/25)"));
        QVERIFY(!page.all->isChecked());
    }

    void clearFreesDataAndKeepsKey()
    {
        Page page = makePage(5);
        page.list->setGrid(true);
        page.window->fillWindow();
        QPointer<ListItemPrivateData> data = page.list->itemData(3);
        QPointer<QWidget> row = page.list->listWidget()->itemWidget(page.list->listWidget()->item(0));
        page.list->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(data.isNull());
        QVERIFY(row.isNull());
        QCOMPARE(page.list->itemCount(), 0);
        QCOMPARE(page.list->key(), QString("Videos"));
        QVERIFY(page.list->isGrid());
        page.list->insertItemJson(40, result(40, "After"));
        QCOMPARE(page.list->itemJson(40).value("row").toInt(), 1);
    }

    void pendingResultsCommitWithNewNumbers()
    {
        SearchResultList list("Videos", 1);
        list.setPending(QJsonArray { result(0, "Held one"), result(0, "Held two") });
        int counter = 100;
        list.commitPending(counter);
        QCOMPARE(counter, 102);
        QCOMPARE(list.itemCount(), 2);
        QCOMPARE(list.itemJson(101).value("row").toInt(), 2);
        QVERIFY(list.itemData(100));
        QVERIFY(list.pending().isEmpty());
    }
};

QTEST_MAIN(TestResultLists)
#include "tst_resultlists.moc"
