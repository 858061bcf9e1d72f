// The result list's footer, loading and no-result panels, and the buffer with its sliding window of about 20
// rows, offscreen with the real settings, database, search service and engine on a temporary home; next pages are
// asked of the loopback server. Pictures of the panels and of a list go to tests/grabs.

#include "search/filteritembtn.h"
#include "search/filterlist.h"
#include "search/filterwd.h"
#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchlistnextwd.h"
#include "search/searchloadingwd.h"
#include "search/searchnofound.h"
#include "search/searchnofoundurl.h"
#include "search/searchresultlist.h"
#include "search/searchresultwindow.h"
#include "search/searchtitleswd.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/pages.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stdlabel.h"
#include "widgets/stdloading.h"

#include "programstyle.h"
#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWheelEvent>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace resultsfixture;

namespace {

// Looks through all descendants for one with both this type and this object name. findChild gives
// null when either differs, and the tests use the result at once, so a name passed here has to
// match the one the widget sets.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Reads from the source tree, whose path is compiled in as a string literal. A file that cannot be
// opened gives an empty array instead of an error, so a caller that could pass on empty data has
// to check for it.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TUNEBROOK_SOURCE_DIR "/tests/search/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Buttons in the header that are not search type tabs are told apart by their "key" property and
// skipped. checked is written only when a checked tab is met, so the caller passes an empty string
// and reads "still empty" as "none checked".
QStringList tabKeys(SearchTitlesWd &header, QString *checked)
{
    QStringList keys;
    for (QAbstractButton *tab : header.findChildren<QAbstractButton *>()) {
        if (tab->property("key").toString() != QLatin1String("tabs"))
            continue;
        keys << tab->property("searchType").toString();
        if (tab->isChecked())
            *checked = keys.last();
    }
    return keys;
}

// Gives -1 when the index has no row widget of the expected type. The buffers made here number
// their results from 1, so -1 cannot be mistaken for one of them.
int rowUuid(SearchResultList &list, int index)
{
    auto *row = qobject_cast<SearchListItemWd *>(list.listWidget()->itemWidget(list.listWidget()->item(index)));
    return row ? row->uuid() : -1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests share one harness and the
// process-wide Search, Pages and translator objects, so a test that changes the language sets it
// back to "en" for those after it.
class TestResultLists : public QObject
{
    Q_OBJECT

private:
    // A buffer of `count` results numbered from 1 and a window over it, inside a page 900 x 700.
    struct Page
    {
        // Declared before the list, so it is destroyed after it. The label, count and button made
        // with this widget as parent are freed with it, and the raw pointers below only refer to
        // them.
        std::unique_ptr<QWidget> widget;
        std::unique_ptr<SearchResultList> list;
        SearchResultWindow *window = nullptr;
        SearchListNextWd *footer = nullptr;
        QLabel *noMore = nullptr;
        QPushButton *all = nullptr;
        QLabel *count = nullptr;
    };

    // Wires up by hand what a result page would hold and fills only the buffer. A test calls
    // fillWindow() when it wants rows in the list.
    Page makePage(int count)
    {
        Page page;
        page.widget = std::make_unique<QWidget>();
        page.widget->resize(900, 760);
        page.list = std::make_unique<SearchResultList>("Videos", 1);
        // The list widget is moved under the page so that it is laid out and grabbed with it.
        // setParent() hides a widget, which is why show() has to follow.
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
        // As on the page's form: results arrive checked while the button is.
        page.all->setChecked(true);
        page.count = new QLabel(page.widget.get());
        page.count->move(40, 0);
        page.window->setSelectAll(page.all, page.count);
        for (int uuid = 1; uuid <= count; ++uuid) {
            // Each result is stored twice under the same number: as JSON, from which rows are
            // built, and as a private data object, which holds its checked state even while no row
            // shows it.
            const QJsonObject json = result(uuid, QStringLiteral("Result %1").arg(uuid));
            page.list->insertItemJson(uuid, json);
            page.list->insertItemData(uuid, new ListItemPrivateData(json));
        }
        return page;
    }

    // Routes and the request log live as long as this object, so a test that counts hits clears
    // the log first.
    SearchHarness m_harness;

private slots:
    void initTestCase()
    {
        // When this check fails, Qt Test runs none of the tests, so none of them has to handle a
        // harness that did not start.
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
        // isVisibleTo() tells whether the child would show if the footer did, so the two faces can
        // be compared before the footer itself is shown.
        QVERIFY(spinner->isVisibleTo(&footer));
        QVERIFY(!retry->isVisibleTo(&footer));
        QVERIFY(saveGrab(&footer, "search-footer-loading.png"));
        footer.showRetry();
        QVERIFY(!spinner->isVisibleTo(&footer) && retry->isVisibleTo(&footer));
        QVERIFY(saveGrab(&footer, "search-footer-retry.png"));
        footer.show();
        QSignalSpy retries(&footer, &SearchListNextWd::sRetry);
        QTest::mouseClick(retry, Qt::LeftButton);
        // The second click checks that the button stays usable after a retry and that retryCount()
        // adds up instead of stopping at one.
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(retries.count(), 2);
        QCOMPARE(footer.retryCount(), 2);
        footer.hide();
        // Clearing the flag must not bring back a footer that was hidden for another reason. The
        // next steps check the other direction: setting it hides a footer that is showing.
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
        // Hidden before its page is shown and shown afterwards, so the spinner has to be running
        // after a hide and show and not just after construction.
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
        // The right button is used on purpose: the contact label asks for the help page on that
        // button too.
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
        // Some search types have their own sentence, which replaces the general headline and also
        // removes the contact line.
        link.setSearchType("yt_channel_shorts");
        QCOMPARE(headline->text(), QString("This channel has no videos."));
        QVERIFY(!contact->isVisibleTo(&link));
        // A language switch sets the texts anew. It must translate the sentence chosen for the
        // current type, not fall back to the general headline, and must not bring the contact line
        // back.
        HiveTranslatorManage::instance()->setLanguage("de");
        TRY_COMPARE_AND_HOLD(headline->text(), QCoreApplication::translate("SearchNoFoundUrl", "This channel has no videos."), 50);
        QVERIFY(!contact->isVisibleTo(&link));
        HiveTranslatorManage::instance()->setLanguage("en");
        // Runs the event loop, so that language change events still queued are handled before the
        // next type sets its own headline.
        QTest::qWait(50);
        link.setSearchType("tiktok_account_liked");
        QCOMPARE(headline->text(), QString("This user's liked videos are private or empty."));
        QVERIFY(!contact->isVisibleTo(&link));
        // An explicit call wins over the hiding that the search type caused.
        link.setContactVisible(true);
        QVERIFY(contact->isVisibleTo(&link));
    }

    void windowFillsAndSlides()
    {
        Page page = makePage(25);
        SearchResultList &list = *page.list;
        // With no rows shown there is no first or last row to start from, so both directions have
        // to give the first result.
        QCOMPARE(list.neighbourItemJson(true).value("uuid").toInt(), 1);
        QCOMPARE(list.neighbourItemJson(false).value("uuid").toInt(), 1);
        page.window->fillWindow();
        // The window stops at 20 of the 25 results, which leaves numbers 21 to 25 pending after
        // the last row.
        QCOMPARE(list.listWidget()->count(), 20);
        QCOMPARE(list.pendingAfterLastRow(), 5);
        QCOMPARE(rowUuid(list, 0), 1);
        // Reaching the bottom drops the first row and appends the next result: 1 to 20 becomes 2
        // to 21, and the row count stays the same.
        page.window->onListWidgetScrollBarMax();
        QCOMPARE(list.listWidget()->count(), 20);
        QCOMPARE(rowUuid(list, 0), 2);
        QCOMPARE(rowUuid(list, 19), 21);
        page.window->onListWidgetScrollBarMin();
        QCOMPARE(rowUuid(list, 0), 1);
        QCOMPARE(rowUuid(list, 19), 20);
        // The window already starts at result 1, so reaching the top again must change nothing.
        page.window->onListWidgetScrollBarMin();
        QCOMPARE(rowUuid(list, 0), 1);
        // A reply page that arrives while 20 rows show moves the window on by one.
        page.window->fillWindow();
        // Result 21 is added without dropping result 1, so the window grows to 21 rows. The next
        // slide keeps that size and goes from 1 to 21 to 2 to 22.
        QCOMPARE(list.listWidget()->count(), 21);
        QCOMPARE(rowUuid(list, 20), 21);
        page.window->onListWidgetScrollBarMax();
        QCOMPARE(list.listWidget()->count(), 21);
        QCOMPARE(rowUuid(list, 0), 2);
        QCOMPARE(rowUuid(list, 20), 22);
        page.widget->show();
        // The wheel check below compares the bar's absolute value, so the list has to start from
        // 0.
        list.listWidget()->scrollToTop();
        QVERIFY(saveGrab(page.widget.get(), "search-result-window.png"));
        // A wheel notch scrolls by one row.
        QWidget *viewport = list.listWidget()->viewport();
        const QPoint middle = viewport->rect().center();
        // An angle delta of -120 is one standard wheel notch downwards.
        QWheelEvent notch(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &notch);
        // A notch is three scroll steps of a third of a row each. The integer division is repeated
        // here because it drops the remainder: a row height of 100 would give 99, not 100.
        QCOMPARE(list.listWidget()->verticalScrollBar()->value(), 3 * (SearchResultList::kRowHeight / 3));
    }

    void oneNextPageRequestAtATime()
    {
        m_harness.routeList("/results/page2", "Page two", 2);
        // Three results all fit in the window, so reaching the bottom has nothing left to slide to
        // and has to ask for the next page.
        Page page = makePage(3);
        page.list->setNextPageUrl(m_harness.url("/results/page2"));
        page.window->fillWindow();
        page.widget->show();
        // Hidden first, so that the visibility check below shows that the request brought the
        // footer up.
        page.footer->hide();
        m_harness.server().clearLog();
        QSignalSpy replies(Search::instance(), &Search::sSearchResult);
        QSignalSpy requests(Search::instance(), &Search::sToSource); // one per request handed to the engine
        page.window->onListWidgetScrollBarMax();
        QVERIFY(page.window->isLoadingMore());
        QVERIFY(page.footer->isVisibleTo(page.widget.get()));
        QVERIFY(child<StdLoading>(page.footer, "loadingLabel")->isVisibleTo(page.footer));
        // Comes while the first request is still open. The loading flag has to swallow it, which
        // the single count in requests confirms once the reply is in.
        page.window->onListWidgetScrollBarMax();
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 4 * kPatienceMs);
        QCOMPARE(requests.count(), 1);
        // The engine's one read of a link without a name: its list check stops at the answer's head, then yt-dlp
        // reads the page.
        QCOMPARE(m_harness.server().hitCount("/results/page2"), 2);
        // The footer's Retry asks the search service for the same page again.
        page.window->setLoadingMore(false);
        // Retry goes straight to onNextPage(), so the loading flag turning true again shows that
        // the click reached the window.
        connect(page.footer, &SearchListNextWd::sRetry, page.window, &SearchResultWindow::onNextPage);
        page.footer->showRetry();
        QTest::mouseClick(child<QPushButton>(page.footer, "retryBtn"), Qt::LeftButton);
        QVERIFY(page.window->isLoadingMore());
        // The spy still holds the first reply, so 2 means one new reply.
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 4 * kPatienceMs);
    }

    void noMoreResultsAtTheEnd()
    {
        // No next page address is set, so the end of these 30 results is the end of the search.
        Page page = makePage(30);
        page.widget->show();
        // The scroll bar gets its real range only once the page is laid out on screen, and the
        // pixel limits below are taken from its maximum.
        QVERIFY(QTest::qWaitForWindowExposed(page.widget.get()));
        page.window->fillWindow();
        // Ten slides of one row move the window from 1 to 20 to 11 to 30, so the last result is
        // visible but the label must still be hidden.
        for (int step = 0; step < 10; ++step)
            page.window->onListWidgetScrollBarMax();
        QCOMPARE(rowUuid(*page.list, 19), 30);
        QVERIFY(page.noMore->isHidden());
        // The eleventh call finds neither a buffered result nor a next page, and only then does
        // the label appear, with the footer hidden.
        page.window->onListWidgetScrollBarMax();
        QVERIFY(!page.noMore->isHidden());
        QVERIFY(page.footer->isHidden());
        QScrollBar *bar = page.list->listWidget()->verticalScrollBar();
        bar->setValue(bar->maximum());
        // The label stays within 20 pixels of the bottom, that distance included, and goes at 21.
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
        // Both numbers count the buffer of 25, not the 20 rows in the window.
        QCOMPARE(page.count->text(), QString("(25/25)"));
        QVERIFY(page.all->isChecked());
        QTest::mouseClick(page.all, Qt::LeftButton);
        QCOMPARE(page.count->text(), QString("(0/25)"));
        // Result 25 has no row, so its state can only have come from the data object. The next
        // check covers a result that does have a row.
        QVERIFY(!page.list->itemData(25)->isChecked());
        auto *shown = qobject_cast<SearchListItemWd *>(page.list->listWidget()->itemWidget(page.list->listWidget()->item(0)));
        QVERIFY(!child<QPushButton>(shown, "batchItemCheckbox")->isChecked());
        page.window->setBatchState(true);
        // One checked row has to reach the total through the window, while the select-all button
        // stays off because 24 results are still unchecked.
        shown->toggleChecked();
        QCOMPARE(page.count->text(), QString("(1/25)"));
        QVERIFY(!page.all->isChecked());
    }

    void clearFreesDataAndKeepsKey()
    {
        Page page = makePage(5);
        page.list->setGrid(true);
        page.window->fillWindow();
        // QPointer turns null when its object is deleted, so the checks below can see the deletion
        // without touching freed memory.
        QPointer<ListItemPrivateData> data = page.list->itemData(3);
        QPointer<QWidget> row = page.list->listWidget()->itemWidget(page.list->listWidget()->item(0));
        page.list->clear();
        // Objects released with deleteLater() go only when this event is delivered. Sending it
        // here avoids having to run the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(data.isNull());
        QVERIFY(row.isNull());
        QCOMPARE(page.list->itemCount(), 0);
        QCOMPARE(page.list->key(), QString("Videos"));
        QVERIFY(page.list->isGrid());
        page.list->insertItemJson(40, result(40, "After"));
        // Row positions start from 1 again after clear() and do not depend on the result's number,
        // here 40.
        QCOMPARE(page.list->itemJson(40).value("row").toInt(), 1);
    }

    void headerTabsFromSources_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<QStringList>("keys");
        // Key of the tab expected to end up checked; empty when no tab should be.
        QTest::addColumn<QString>("checked");
        QTest::newRow("later isCheck wins, first object only") << 1 << QStringList { "Videos", "Music", "Shorts" }
                                                               << "Shorts";
        QTest::newRow("no isCheck") << 4 << QStringList { "Tracks", "Playlists" } << "";
        QTest::newRow("empty list") << 5 << QStringList {} << "";
        QTest::newRow("no source object") << 9 << QStringList {} << "";
    }

    void headerTabsFromSources()
    {
        QFETCH(int, siteType);
        QFETCH(QStringList, keys);
        QFETCH(QString, checked);
        const QJsonArray sources = QJsonDocument::fromJson(fixture("sources.json")).array();
        // Without this guard a fixture that could not be read would let the rows that expect no
        // tabs pass.
        QVERIFY(!sources.isEmpty());
        SearchTitlesWd header;
        // Tabs for site type 1 are built first, so the second call has to replace them. The rows
        // expecting an empty list would fail if old tabs stayed behind.
        header.buildSearchTypeTabs(1, sources);
        header.buildSearchTypeTabs(siteType, sources);
        QString shownChecked;
        QCOMPARE(tabKeys(header, &shownChecked), keys);
        QCOMPARE(shownChecked, checked);
    }

    void headerFilterRowAndHeights()
    {
        SearchTitlesWd header;
        header.resize(900, 120);
        header.buildSearchTypeTabs(1, QJsonDocument::fromJson(fixture("sources.json")).array());
        QCOMPARE(header.height(), 60);
        QSignalSpy types(Search::instance(), &Search::sChangeSearchType);
        QAbstractButton *videos = nullptr;
        QAbstractButton *music = nullptr;
        for (QAbstractButton *tab : header.findChildren<QAbstractButton *>()) {
            if (tab->property("searchType") == "Videos")
                videos = tab;
            if (tab->property("searchType") == "Music")
                music = tab;
        }
        QVERIFY(videos && music);
        header.show();
        // The tabs act on the press, without waiting for the release. Videos brings the filter
        // row, which takes the header from 60 to 120 pixels; Music takes it away again.
        QTest::mousePress(videos, Qt::LeftButton);
        QVERIFY(header.isFilterRowVisible());
        QCOMPARE(header.height(), 120);
        QCOMPARE(types.count(), 1);
        // The search type is the second argument of the signal.
        QCOMPARE(types.first().at(1).toString(), QString("Videos"));
        QVERIFY(videos->isChecked());
        QVERIFY(saveGrab(&header, "search-header-tabs.png"));
        QTest::mousePress(music, Qt::LeftButton);
        QVERIFY(!header.isFilterRowVisible());
        QCOMPARE(header.height(), 60);
        for (const auto &page : { std::make_pair(1, 122), std::make_pair(2, 168), std::make_pair(3, 168) }) {
            header.setHeaderPage(page.first);
            QCOMPARE(header.height(), page.second);
        }
    }

    void channelAndAccountAddresses_data()
    {
        // Chooses which of the two static functions the row tests: channelTabUrl or accountTabUrl.
        QTest::addColumn<bool>("channel");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("url");
        QTest::newRow("shorts to videos") << true << "https://www.youtube.com/@demo/shorts" << "yt_channel_videos"
                                          << "https://www.youtube.com/@demo/videos";
        QTest::newRow("final slash to live") << true << "https://www.youtube.com/@demo/" << "yt_channel_streams"
                                             << "https://www.youtube.com/@demo/streams";
        // Everything from the added parameter on is cut before the tab part is replaced, so it
        // does not reach the new address.
        QTest::newRow("marker dropped") << true << "https://www.youtube.com/@demo/videos&PellmarkSearch=1"
                                        << "yt_channel_shorts" << "https://www.youtube.com/@demo/shorts";
        // The handle ends in "videos" but is not a tab part, so the address has to gain "/videos"
        // and not lose the end of the name.
        QTest::newRow("name with videos kept") << true << "https://www.youtube.com/@myvideos" << "yt_channel_videos"
                                               << "https://www.youtube.com/@myvideos/videos";
        // The tab part is replaced in front of the query, which is kept. The word in the address
        // is "like", although the key says "liked".
        QTest::newRow("favorites to liked") << false << "https://www.tiktok.com/@demo/favorites?lang=en"
                                            << "tiktok_account_liked" << "https://www.tiktok.com/@demo/like?lang=en";
        QTest::newRow("plain account videos") << false << "https://www.tiktok.com/@demo" << "tiktok_account_videos"
                                              << "https://www.tiktok.com/@demo/videos";
    }

    void channelAndAccountAddresses()
    {
        QFETCH(bool, channel);
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(QString, url);
        QCOMPARE(channel ? SearchTitlesWd::channelTabUrl(source, key) : SearchTitlesWd::accountTabUrl(source, key), url);
    }

    void channelTabPressEmitsAddress()
    {
        SearchTitlesWd header;
        // The pressed tab builds its address from this one, so it has to be set before the press.
        header.setSourceUrl("https://www.youtube.com/@demo/videos");
        header.setHeaderPage(SearchTitlesWd::ChannelPage);
        header.show();
        QSignalSpy change(&header, &SearchTitlesWd::sChannelSearchTypeChange);
        QTest::mousePress(child<QAbstractButton>(&header, "channel_short_btn"), Qt::LeftButton);
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().at(0).toString(), QString("yt_channel_shorts"));
        QCOMPARE(change.first().at(1).toString(), QString("https://www.youtube.com/@demo/shorts"));
    }

    void coverCanvas_data()
    {
        QTest::addColumn<QSize>("cover");
        // Left edge of the cover on the 180 pixel wide canvas, (180 - width) / 2: -110 for a width
        // of 400 and 40 for 100. A negative value means the cover is cut.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::newRow("wide cover cut on both sides") << QSize(400, 100) << -110 << 400;
        QTest::newRow("square cover centred") << QSize(100, 100) << 40 << 100;
    }

    void coverCanvas()
    {
        QFETCH(QSize, cover);
        QFETCH(int, x);
        QFETCH(int, width);
        QImage image(cover, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QImage canvas = SearchTitlesWd::coverCanvas(image);
        QCOMPARE(canvas.size(), QSize(180, 100));
        const QColor ground(245, 246, 247);
        // Checks the first and last visible columns of the cover, limited to the canvas: 0 and 179
        // for the wide cover, 40 and 139 for the square one.
        QCOMPARE(canvas.pixelColor(qMax(0, x), 50), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(qMin(179, x + width - 1), 50), QColor(Qt::black));
        // Only a cover narrower than the canvas leaves ground beside it, here at columns 39 and
        // 140.
        if (x > 0) {
            QCOMPARE(canvas.pixelColor(x - 1, 50), ground);
            QCOMPARE(canvas.pixelColor(x + width, 50), ground);
        }
    }

    void olderPictureIgnored()
    {
        m_harness.server().route("/cover-a.jpg", TestHttpServer::Response::text(jpegBytes(400, 100)));
        m_harness.server().route("/cover-b.jpg", TestHttpServer::Response::text(jpegBytes(100, 100)));
        SearchTitlesWd header;
        header.setHeaderPage(SearchTitlesWd::PlaylistPage);
        header.setCollectionInfo(true, "A playlist", m_harness.url("/cover-a.jpg"), "45 videos");
        QSignalSpy pictures(Search::instance(), &Search::sUpdateImage);
        // Asked for right after the first picture, so an answer for cover-a may still come in
        // later and must not replace cover-b. The empty count also has to hide the count label.
        header.setCollectionInfo(true, "A playlist with a longer name that the header shortens in the middle",
                                 m_harness.url("/cover-b.jpg"), "");
        auto *cover = child<QLabel>(&header, "playlist_avatar");
        auto *count = child<QLabel>(&header, "playlist_video_cnt");
        QVERIFY(count->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 2, 4 * kPatienceMs);
        // Both pictures arrived in some order: only the later request's one shows, a 100 px square at x 40. The
        // worker sends them, so the header sees them an event-loop turn after the spy.
        QTRY_COMPARE(cover->pixmap(Qt::ReturnByValue).size(), QSize(180, 100));
        const QImage shown = cover->pixmap(Qt::ReturnByValue).toImage();
        // Column 20 tells the two pictures apart: the square leaves ground there, while the 400
        // pixel wide cover would fill it.
        QCOMPARE(shown.pixelColor(20, 50), QColor(245, 246, 247));
        header.setCollectionInfo(true, "Counted", QString(), "12 videos");
        QVERIFY(!count->isHidden());
        QCOMPARE(count->text(), QString("12 videos"));
        header.resize(900, 122);
        header.show();
        QVERIFY(saveGrab(&header, "search-header-playlist.png"));
    }

    void batchButtonsKeepTheirWidthAfterALanguageSwitch()
    {
        SearchTitlesWd header;
        HiveTranslatorManage::instance()->setLanguage("de");
        TRY_VERIFY_AND_HOLD(child<QWidget>(&header, "normal_batch_down")->width() >= 125, 50);
        QVERIFY(child<QWidget>(&header, "playlist_batch_down")->width() >= 159);
        QVERIFY(child<QWidget>(&header, "channel_batch_down")->width() >= 159);
        HiveTranslatorManage::instance()->setLanguage("en");
        // A button widened for German has to return to its minimum of 125 instead of keeping the
        // longer text's width.
        TRY_COMPARE_AND_HOLD(child<QWidget>(&header, "normal_batch_down")->minimumWidth(), 125, 50);
    }

    // German words are longer: every bulk button, the playlist one set by the result page too, shows its text whole
    // inside the program style sheet's padding.
    void batchButtonsFitTheirWords()
    {
        QVERIFY(ProgramStyle::apply());
        SearchTitlesWd header;
        HiveTranslatorManage::instance()->setLanguage("de");
        QTest::qWait(50);
        header.setPlaylistButtonText(QCoreApplication::translate("SearchPage", "Download Playlist"));
        header.resize(900, 168);
        header.show();
        // Collects every button that is too narrow, so one failure names them all with the needed
        // and the actual width.
        QStringList clipped;
        for (const char *name :
             { "normal_batch_down", "playlist_batch_down", "channel_batch_down", "account_batch_down" }) {
            auto *button = child<QPushButton>(&header, name);
            const int needed = button->sizeHint().width();
            if (needed > button->width())
                clipped << QStringLiteral("%1 (%2 in %3)").arg(button->text()).arg(needed).arg(button->width());
        }
        // Language and style sheet are put back before the check, because QVERIFY2 returns from
        // the test on failure and would leave both to later tests.
        HiveTranslatorManage::instance()->setLanguage("en");
        ProgramStyle::clear();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    }

    void filterChipsFromReply()
    {
        filterWd panel;
        panel.setFilterData(QString::fromUtf8(fixture("fit.json")));
        // Counts the chips that are neither "HD" nor "Live", each of which has to be available.
        int available = 0;
        for (filterItemBtn *chip : panel.chips()) {
            if (chip->text() == "HD") {
                QCOMPARE(chip->status(), int(filterItemBtn::Selected));
                QVERIFY(child<QWidget>(chip, "closeBtn")->isVisibleTo(chip));
                QVERIFY(chip->styleSheet().contains("rgba(28, 141, 252, 1)"));
                QCOMPARE(chip->url(), QString("/results?search_query=demo&sp=hd-off"));
            } else if (chip->text() == "Live") {
                // A chip that cannot be combined with the current search is disabled and carries
                // no address, so there is nothing for it to search for.
                QCOMPARE(chip->status(), int(filterItemBtn::Unavailable));
                QVERIFY(!chip->isEnabled());
                QVERIFY(chip->url().isEmpty());
            } else {
                QCOMPARE(chip->status(), int(filterItemBtn::Available));
                ++available;
            }
        }
        QCOMPARE(available, 9);
        panel.show();
        QVERIFY(saveGrab(&panel, "search-filter-chips.png"));
    }

    void filterChipHidesPanelBeforeSearching()
    {
        m_harness.routeList("/results/filtered", "Filtered", 1);
        QSignalSpy replies(Search::instance(), &Search::sSearchResult);
        // This search is finished before the connection below is made, so its own request is not
        // counted as the chip's.
        Search::instance()->searchKeyword(m_harness.url("/results/filtered"), 1, "Videos");
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 4 * kPatienceMs);
        QWidget page;
        page.resize(600, 400);
        auto *panel = new filterWd(&page);
        panel->setFilterData(QString::fromUtf8(fixture("fit.json")));
        page.show();
        panel->show();
        // Starts as true, so the test also fails if no request is made at all.
        bool visibleAtRequest = true;
        int requests = 0;
        // Records whether the panel is visible at the moment the request goes out. With the panel
        // as context the connection ends when the panel is deleted, so the lambda, which refers to
        // local variables, is not called after that.
        connect(Search::instance(), &Search::sToSource, panel, [&] {
            visibleAtRequest = panel->isVisible();
            ++requests;
        });
        // The index follows the order of the chips in fit.json and has to point to one that can be
        // pressed. The count is read without waiting, so the request has to go out during the
        // press itself.
        QTest::mousePress(panel->chips().at(5), Qt::LeftButton);
        QCOMPARE(requests, 1);
        QVERIFY(!visibleAtRequest);
    }

    void durationAndDateList()
    {
        QWidget page;
        page.resize(400, 400);
        auto *list = new FilterList(&page);
        list->setGeometry(132, 44, 215, 349);
        page.show();
        list->show();
        QVERIFY(!list->isFilterActive());
        QVERIFY(saveGrab(list, "search-filter-list.png"));
        QSignalSpy chosen(list, &FilterList::sUseDurationAndDate);
        // Choosing an entry closes the list and reports both choices at once, so each click gives
        // one signal.
        QTest::mouseClick(child<QPushButton>(list, "dateWeekBtn"), Qt::LeftButton);
        QVERIFY(list->isHidden());
        list->show();
        QVERIFY(list->isFilterActive());
        QTest::mouseClick(child<QPushButton>(list, "durUnder4Btn"), Qt::LeftButton);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(0), QVariantList({ 0, 1 }));
        // The second click changes only the duration, the first argument; the week chosen before
        // is still reported as 1.
        QCOMPARE(chosen.at(1), QVariantList({ 1, 1 }));
        // Read while the list is still closed from the last click: false is expected here,
        // although both choices are set.
        QVERIFY(!list->isFilterActive());
        QVERIFY(child<QLabel>(list, "durUnder4BtnText")->styleSheet().contains("28, 141, 252"));
    }

    void pendingResultsCommitWithNewNumbers()
    {
        SearchResultList list("Videos", 1);
        // Held results all carry the number 0 and are not in the buffer yet; they get their real
        // numbers on commit.
        list.setPending(QJsonArray { result(0, "Held one"), result(0, "Held two") });
        int counter = 100;
        // Takes the counter by reference and numbers the results from it: the two become 100 and
        // 101, and the counter is left at 102, the next free number.
        list.commitPending(counter);
        QCOMPARE(counter, 102);
        QCOMPARE(list.itemCount(), 2);
        QCOMPARE(list.itemJson(101).value("row").toInt(), 2);
        QVERIFY(list.itemData(100));
        QVERIFY(list.pending().isEmpty());
    }
};

// Makes a main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestResultLists)
#include "tst_resultlists.moc"
