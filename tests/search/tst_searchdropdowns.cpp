// The source drop-down of the result pages and the search history drop-down of the search boxes, offscreen,
// with analytics posted to the loopback server and the history kept by the real engine on a temporary home.

#include "patience.h"
#include "search/basesearchitemobject.h"
#include "search/searchmusichistorylist.h"
#include "search/searchmusichistorylistitem.h"
#include "search/searchpage.h"
#include "search/searchpages.h"
#include "search/sourcelist.h"

#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include "analyticsevents.h"
#include "programstyle.h"
#include "resultsfixture.h"
#include "searchharness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Finds a descendant at any depth by its object name and type. The result is null when nothing
// matches, and callers use it without a check, so the tests are tied to names such as "listWidget"
// and "closeBtn" staying as they are.
template<typename T> T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

// Reads the history from disk instead of asking the engine, so a QTRY_COMPARE on it waits until a
// change has been written. A file that cannot be opened, is empty or does not hold a JSON array
// gives an empty list.
QStringList engineHistory()
{
    QFile file(StoragePath::searchHistoryFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array())
        texts << value.toString();
    return texts;
}

// Counts from one: the stem "text %1" with a count of 3 gives "text 1", "text 2" and "text 3".
QStringList numbered(const QString &stem, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << stem.arg(i);
    return texts;
}

// A previewing row that notes which pages were showing when it was told to stop.
class PreviewingRow final : public BaseSearchItemObject
{
public:
    // The row starts out as previewing, so finding the flag cleared later shows that stopPreview()
    // ran.
    PreviewingRow(SearchPages *stack)
        : BaseSearchItemObject(1, nullptr, nullptr)
        , m_stack(stack)
    {
        setPreviewShown(true);
    }

    // Site numbers in ascending order. A stop appends to the list without clearing it, so a second
    // stop with a page showing would make it longer.
    QList<int> shownWhenStopped;

    void stopPreview() override
    {
        // A widget counts as visible only when its ancestors are shown too, so the stack has to be
        // on screen for anything to be noted here.
        for (int site = 0; site < 9; ++site) {
            if (m_stack->page(site)->isVisible())
                shownWhenStopped << site;
        }
        setPreviewShown(false);
    }
    // The remaining overrides do nothing, since the source switch test looks only at the preview.
    void collapseDetails() override { }
    void ensureDetailPanel() override { }
    void setChecked(bool) override { }
    void updateRowHeight() override { }
    void toggleChecked() override { }
    void applyBatchState() override { }

private:
    // Borrowed: the stack must still exist when stopPreview() runs.
    SearchPages *m_stack;
};

} // namespace

// Qt Test runs the private slots in order, once per row where a matching _data slot exists. The
// engine and its history file outlive the single test, so tests that save searches also take them
// out again; otherwise the exact comparisons in later tests would fail.
class TestSearchDropDowns : public QObject
{
    Q_OBJECT

private:
    // A drop-down as its owners place it: under a search box, 460 px wide.
    SearchMusicHistoryList *makeHistoryList()
    {
        // The window owns the list as its child, so the returned pointer is good until the next
        // call or until cleanup() runs.
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 400);
        auto *list = new SearchMusicHistoryList(m_window.get());
        // The starting height of 219 matches none of the heights expected after a fill, so a
        // correct height later proves that showHistory() set it.
        list->setGeometry(20, 40, 460, 219);
        // An explicitly hidden child stays hidden when its parent is shown. Each test fills the
        // list first and then shows it.
        list->hide();
        m_window->show();
        return list;
    }

    // Gives the row widgets in display order as a snapshot. Once a row is removed it has to be
    // fetched again, as the removal test does on each pass.
    QList<SearchMusicHistoryListItem *> rowsOf(SearchMusicHistoryList *list)
    {
        QList<SearchMusicHistoryListItem *> rows;
        auto *widget = child<QListWidget>(list, "listWidget");
        for (int i = 0; i < widget->count(); ++i)
            rows << qobject_cast<SearchMusicHistoryListItem *>(widget->itemWidget(widget->item(i)));
        return rows;
    }

    SearchHarness m_harness;
    // Null between tests; destroying it takes the drop-down along.
    std::unique_ptr<QWidget> m_window;

private slots:
    void initTestCase()
    {
        // If this fails, Qt Test skips the test functions. The harness comes first because the
        // analytics need its running server as their destination.
        QVERIFY(m_harness.start());
        sendAnalyticsTo(m_harness.server());
    }

    // Runs after each data row as well, so no drop-down stays on screen into the next one.
    void cleanup() { m_window.reset(); }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    // An empty event name means that the click must post no source event.
    void sourceEntryEmitsItsTextAndEvent_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<QString>("event");
        QTest::newRow("YouTube") << "youtubeBtn" << "youtube" << "search_source_youtube";
        QTest::newRow("YouTube Music sends no event") << "youtubeMusicBtn" << "youtubeMusic" << QString();
        QTest::newRow("Jamendo") << "jamendoBtn" << "jamendo" << "search_source_jamendo";
        QTest::newRow("4Shared emits one name, reports another") << "fourSharedBtn" << "fourshared"
                                                                  << "search_source_4shared";
        QTest::newRow("SoundCloud") << "soundCloudBtn" << "soundcloud" << "search_source_soundcloud";
    }

    void sourceEntryEmitsItsTextAndEvent()
    {
        QFETCH(QString, button);
        QFETCH(QString, emitted);
        QFETCH(QString, event);
        // Cleared before the list exists, so the log holds only what this row causes.
        m_harness.server().clearLog();
        SourceList list;
        list.show();
        QSignalSpy chosen(&list, &SourceList::sUseSource);
        // click() emits within the call, so the spy can be read without waiting.
        child<QPushButton>(&list, button)->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), emitted);
        // The click marks nothing: the mark comes back from the page stack.
        QCOMPARE(list.currentSource(), int(SourceList::YouTube));
        // Every event of the click has arrived, and none is left to reach the next case's log.
        const QStringList posted = settledEventNames(m_harness.server());
        // Only names containing "search_source" count, so other events in the log do no harm.
        // Comparing with a list of exactly one name also catches an event posted twice.
        if (event.isEmpty())
            QVERIFY2(!posted.join(' ').contains(QLatin1String("search_source")), qPrintable(posted.join(' ')));
        else
            QCOMPARE(posted.filter(QStringLiteral("search_source")), QStringList { event });
    }

    // The last row passes 7, which belongs to no source. Its empty label name equals none of the
    // five, so all entries are expected to be unmarked.
    void setCurrentSourceMarksOneEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("marked");
        QTest::newRow("YouTube") << 0 << "youtubeBtnText";
        QTest::newRow("Jamendo") << 1 << "jamendoBtnText";
        QTest::newRow("4Shared") << 2 << "fourSharedBtnText";
        QTest::newRow("SoundCloud") << 3 << "soundCloudBtnText";
        QTest::newRow("YouTube Music") << 4 << "ytbMusicBtnText";
        QTest::newRow("no entry") << 7 << QString();
    }

    void setCurrentSourceMarksOneEntry()
    {
        QFETCH(int, index);
        QFETCH(QString, marked);
        SourceList list;
        list.setCurrentSource(index);
        const QImage checked = QPixmap(QStringLiteral(":/image/checked@2x.png")).toImage();
        const QImage unchecked = QPixmap(QStringLiteral(":/image/checkable@2x.png")).toImage();
        // Two null images compare equal, so without this check missing resources could let the
        // comparisons below pass with no picture at all.
        QVERIFY(!checked.isNull() && !unchecked.isNull());
        // This list and the next run in parallel: position i in both must belong to the same
        // entry. Their order is not the index order, as YouTube Music has index 4 but stands
        // second here.
        const QStringList texts { "youtubeBtnText", "ytbMusicBtnText", "jamendoBtnText", "fourSharedBtnText",
                                  "soundCloudBtnText" };
        const QStringList checks { "youtubeBtnCheckbox", "ytbMusicBtnCheckbox", "jamendoBtnCheckbox",
                                   "fourSharedBtnCheckbox", "soundCloudBtnCheckbox" };
        // All five entries are checked, so a mark left on a second one fails too. With index 2
        // only "fourSharedBtnText" at position 3 expects the checked picture and the blue text;
        // the other four expect the grey state.
        for (int i = 0; i < texts.size(); ++i) {
            const bool on = texts.at(i) == marked;
            QCOMPARE(child<QLabel>(&list, checks.at(i))->pixmap(Qt::ReturnByValue).toImage(), on ? checked : unchecked);
            QCOMPARE(child<QLabel>(&list, texts.at(i))->styleSheet(),
                     on ? QStringLiteral("color: rgba(28, 141, 252, 1);") : QStringLiteral("color: #9C9C9C;"));
        }
        if (index == 0) {
            // The list was never shown or laid out in this test, so it gets its preferred size
            // before the picture is taken.
            list.resize(list.sizeHint());
            QVERIFY(resultsfixture::saveGrab(&list, QStringLiteral("sourcelist.png")));
        }
    }

    // Goes through the ways of closing one after another on the same list. Enter and leave events
    // are sent by hand, so the result does not depend on a real pointer.
    void sourceListClosesOnLeaveAndFocusLoss()
    {
        QWidget window;
        window.resize(400, 300);
        auto *edit = new QLineEdit(&window);
        auto *list = new SourceList(&window);
        list->move(24, 44);
        window.show();
        // Keyboard focus only moves within an active window, which the last part of this test
        // relies on.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Entering from the source button keeps it open; the title bar's leave then closes nothing.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(list, &enter);
        QVERIFY(list->isVisible());
        // The signal is emitted on the owner's behalf. It must respect the enter event received
        // just before, and the same signal after a leave closes the list further down.
        emit list->sSearchTitleLeave();
        QVERIFY(list->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list, &leave);
        QVERIFY(!list->isVisible());
        // Leaving the title bar with the pointer outside the list closes it.
        list->show();
        emit list->sSearchTitleLeave();
        QVERIFY(!list->isVisible());
        list->show();
        list->setFocus();
        // Waits until the focus has really arrived; otherwise the list could not lose it in the
        // next step.
        QTRY_VERIFY(list->hasFocus());
        edit->setFocus();
        QTRY_VERIFY(!list->isVisible());
    }

    // Two numberings meet here: site is the page's place in the stack, index is the entry marked
    // in the source list. Jamendo, for example, is page 5 but entry 1.
    void sourceSwitchMovesTheStack_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("site");
        QTest::addColumn<int>("index");
        QTest::newRow("youtube") << "youtube" << 1 << 0;
        QTest::newRow("case does not count") << "JaMendo" << 5 << 1;
        QTest::newRow("fourshared") << "fourshared" << 2 << 2;
        QTest::newRow("soundcloud") << "SoundCloud" << 4 << 3;
        QTest::newRow("YouTube Music is YouTube") << "youtubeMusic" << 1 << 0;
        QTest::newRow("empty is YouTube") << "" << 1 << 0;
    }

    void sourceSwitchMovesTheStack()
    {
        QFETCH(QString, source);
        QFETCH(int, site);
        QFETCH(int, index);
        SearchPages stack;
        stack.resize(900, 700);
        stack.show();
        // The TikTok page was showing: the switch takes it away too.
        stack.page(7)->show();
        auto *row = new PreviewingRow(&stack);
        // The switch is given only a source name, so it has to find the row to stop through the
        // group.
        stack.group()->setPreviewRow(row);
        stack.onUseSource(source);
        // Exactly one of the nine pages may be visible. Each page has its own source list, and all
        // of them must carry the new mark while closed, so the mark is right on whichever page
        // opens one next.
        for (int each = 0; each < 9; ++each) {
            QCOMPARE(stack.page(each)->isVisible(), each == site);
            auto *list = stack.page(each)->findChild<SourceList *>();
            QVERIFY(list && !list->isVisible());
            QCOMPARE(list->currentSource(), index);
        }
        // The preview stopped before any page changed.
        QCOMPARE(row->shownWhenStopped, QList<int> { 7 });
        QVERIFY(!row->isPreviewShown());
        // The test created the row and deletes it while the stack it points to still exists.
        delete row;
    }

    // Follows a real click all the way: the button in page 3's list, the page, the stack, which
    // shows page 4, and back to the mark in the list where the click began.
    void aPageRelaysItsSourceListToTheStack()
    {
        SearchPages stack;
        stack.resize(900, 700);
        stack.show();
        // The archive's results are showing.
        stack.page(3)->show();
        auto *list = stack.page(3)->findChild<SourceList *>();
        QCOMPARE(list->pos(), QPoint(24, 44));
        QCOMPARE(list->minimumWidth(), 160);
        stack.page(3)->onShowSourceList(true);
        QVERIFY(list->isVisible());
        child<QPushButton>(list, "soundCloudBtn")->click();
        QVERIFY(stack.page(4)->isVisible());
        QVERIFY(!stack.page(3)->isVisible());
        QCOMPARE(list->currentSource(), int(SourceList::SoundCloud));
    }

    // All five buttons are first seen visible, so the two that vanish afterwards do so because of
    // the rule.
    void editionRuleHidesTwoSources()
    {
        SourceList list;
        list.show();
        for (const char *shown : { "youtubeBtn", "youtubeMusicBtn", "jamendoBtn", "fourSharedBtn", "soundCloudBtn" })
            QVERIFY2(child<QPushButton>(&list, shown)->isVisible(), shown);
        list.applyEditionRule("norvel");
        QVERIFY(!child<QPushButton>(&list, "jamendoBtn")->isVisible());
        QVERIFY(!child<QPushButton>(&list, "fourSharedBtn")->isVisible());
        for (const char *shown : { "youtubeBtn", "youtubeMusicBtn", "soundCloudBtn" })
            QVERIFY2(child<QPushButton>(&list, shown)->isVisible(), shown);
    }

    // A row is 26 px high and the frame adds 8 + 16; a history also has a 29 px title. Ten
    // searches show 6 rows: 6 * 26 + 24 + 29 = 209. Three suggestions have no title: 3 * 26 + 24 =
    // 102.
    void historyFillsSixRowsAtMost_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("ten past searches") << true << 10 << 6 << 209;
        QTest::newRow("one past search") << true << 1 << 1 << 79;
        QTest::newRow("three suggestions") << false << 3 << 3 << 102;
        QTest::newRow("eight suggestions") << false << 8 << 6 << 180;
    }

    void historyFillsSixRowsAtMost()
    {
        QFETCH(bool, history);
        QFETCH(int, texts);
        QFETCH(int, rows);
        QFETCH(int, height);
        SearchMusicHistoryList *list = makeHistoryList();
        const QStringList all = numbered(QStringLiteral("text %1"), texts);
        list->showHistory(history, all);
        list->show();
        QCOMPARE(list->height(), height);
        QCOMPARE(list->geometry().topLeft(), QPoint(20, 40));
        QCOMPARE(list->width(), 460);
        // The list keeps every text it was given, even those beyond the sixth that get no row.
        QCOMPARE(list->texts(), all);
        QCOMPARE(child<QWidget>(list, "titleWidget")->isVisible(), history);
        const QList<SearchMusicHistoryListItem *> shown = rowsOf(list);
        QCOMPARE(shown.size(), rows);
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(shown.at(i)->text(), all.at(i));
            // Only past searches can be removed one by one, so suggestion rows show no close
            // button.
            QCOMPARE(child<QPushButton>(shown.at(i), "closeBtn")->isVisible(), history);
        }
        if (history && texts == 10)
            QVERIFY(resultsfixture::saveGrab(list, QStringLiteral("searchhistory.png")));
        if (!history && texts == 3)
            QVERIFY(resultsfixture::saveGrab(list, QStringLiteral("searchsuggestions.png")));
    }

    // Under the program's style sheet the rows and the clear button keep the drop-down's white; the filled-button
    // rule painted every row as a blank blue block.
    void historyRowsAreNotFilledButtons()
    {
        QVERIFY(ProgramStyle::apply());
        SearchMusicHistoryList *list = makeHistoryList();
        list->showHistory(true, numbered(QStringLiteral("text %1"), 4));
        list->show();
        const QImage picture = list->grab().toImage();
        // Cleared straight after the grab and before the checks, because a failing check leaves
        // the function and the style sheet would stay on for the tests that follow.
        ProgramStyle::clear();
        const QDir grabs(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        // Saved before the colour is measured, so a failing share leaves a picture to look at.
        QVERIFY(grabs.mkpath(QStringLiteral(".")) && picture.save(grabs.filePath(QStringLiteral("searchhistory_styled.png"))));
        const double share = ProgramStyle::accentShare(picture);
        QVERIFY2(share < 0.02, qPrintable(QString::number(share)));
    }

    void emptyFillKeepsGeometry()
    {
        SearchMusicHistoryList *list = makeHistoryList();
        list->showHistory(true, { "a", "b" });
        list->show();
        // Taken after a fill with two rows, so the height is that of real content and a resize by
        // the empty fill would show.
        const QRect before = list->geometry();
        list->showHistory(true, {});
        QCOMPARE(list->geometry(), before);
        QVERIFY(!child<QListWidget>(list, "listWidget")->isVisible());
        QVERIFY(list->texts().isEmpty());
    }

    void removingRowsShrinksThenCloses()
    {
        // "keep me" is saved in the engine but never put into the drop-down. Its survival shows
        // that closing rows erases just their own texts.
        for (const char *text : { "keep me", "first", "second", "third" })
            Grabhiveutil::instance()->saveAssociateHistory(QString::fromLatin1(text));
        SearchMusicHistoryList *list = makeHistoryList();
        list->showHistory(true, { "first", "second", "third" });
        list->show();
        // 131 px with three rows; each removal takes off one row of 26, giving 105 and then 79.
        QCOMPARE(list->height(), 3 * 26 + 8 + 16 + 29);
        QList<bool> visibleAtKill;
        // The lambda runs during the emit and so catches the visibility at that very moment, which
        // a spy cannot. The last value is false: with no rows left, the list hides before it
        // reports the text.
        connect(list, &SearchMusicHistoryList::sKillSearchText, this,
                [&](const QString &) { visibleAtKill << list->isVisible(); });
        QSignalSpy killed(list, &SearchMusicHistoryList::sKillSearchText);
        for (int left = 2; left >= 0; --left) {
            const int height = list->height();
            // The first row is closed each time, so the reported texts come in list order. The
            // rows are fetched anew because the previous pass removed one.
            child<QPushButton>(rowsOf(list).first(), "closeBtn")->click();
            QCoreApplication::processEvents();
            QCOMPARE(rowsOf(list).size(), left);
            if (left > 0)
                QCOMPARE(list->height(), height - 26);
        }
        QCOMPARE(killed.size(), 3);
        QCOMPARE(killed.at(0).at(0).toString(), QStringLiteral("first"));
        QCOMPARE(killed.at(2).at(0).toString(), QStringLiteral("third"));
        QCOMPARE(visibleAtKill, (QList<bool> { true, true, false }));
        // The drop-down keeps its texts; the engine dropped them.
        QCOMPARE(list->texts().size(), 3);
        QTRY_COMPARE(engineHistory(), QStringList { "keep me" });
        // Leaves the history empty again, since the clear test counts exactly 20 entries.
        Grabhiveutil::instance()->eraseAssociateHistory(QStringLiteral("keep me"));
    }

    void longTextIsElidedButSearchedWhole()
    {
        SearchMusicHistoryList *list = makeHistoryList();
        // Six times 24 characters plus 10 make 154, too many for a row in a 460 px list. The tags
        // at the end show that the text is handed on literally.
        const QString text = QStringLiteral("a very long search text ").repeated(6) + QStringLiteral("<b>end</b>");
        list->showHistory(false, { text });
        list->show();
        // Lets pending layout work finish, as the elided text depends on the width of the row.
        QCoreApplication::processEvents();
        SearchMusicHistoryListItem *row = rowsOf(list).first();
        QVERIFY(row->shownText().endsWith(QChar(0x2026)));
        QVERIFY(row->shownText().size() < text.size());
        QSignalSpy searched(list, &SearchMusicHistoryList::sSearchText);
        child<QPushButton>(row, "itemBtn")->click();
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.at(0).at(0).toString(), text);
    }

    void clearErasesTheWholeHistory()
    {
        const QStringList saved = numbered(QStringLiteral("saved search %1"), 20);
        for (const QString &text : saved)
            Grabhiveutil::instance()->saveAssociateHistory(text);
        // The drop-down is filled from the file below, so all 20 texts must have been written
        // first.
        QTRY_COMPARE(engineHistory().size(), 20);
        SearchMusicHistoryList *list = makeHistoryList();
        list->showHistory(true, engineHistory());
        list->show();
        // Only 6 of the 20 have rows, so an empty history at the end means the clear reached the
        // 14 without one too.
        QCOMPARE(rowsOf(list).size(), 6);
        child<QPushButton>(list, "clearSearchHistoryListBtn")->click();
        QVERIFY(!list->isVisible());
        QTRY_COMPARE(engineHistory(), QStringList());
    }

    // For the missing file the content is not used; the file is removed instead of written.
    void clearWithoutUsableFileOnlyHides_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not an array") << QByteArray("{\"a\": 1}") << true;
    }

    void clearWithoutUsableFileOnlyHides()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        Grabhiveutil::instance()->saveAssociateHistory(QStringLiteral("stays"));
        // The engine's own write must be finished before the file is changed by hand, or it could
        // overwrite the prepared content.
        QTRY_COMPARE(engineHistory(), QStringList { "stays" });
        // The engine keeps its texts in memory; the drop-down reads only the file.
        QFile file(StoragePath::searchHistoryFile());
        if (exists) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
        } else {
            QVERIFY(file.remove());
        }
        SearchMusicHistoryList *list = makeHistoryList();
        list->showHistory(true, { "stays" });
        list->show();
        child<QPushButton>(list, "clearSearchHistoryListBtn")->click();
        QVERIFY(!list->isVisible());
        // That nothing happens cannot be polled for, so a fixed pause gives an unwanted erase time
        // to take effect.
        QTest::qWait(300);
        // Nothing was erased: the next change writes the engine's full list again.
        Grabhiveutil::instance()->saveAssociateHistory(QStringLiteral("next"));
        // The newest text comes first. Had the clear reached the engine, "stays" would be absent
        // here.
        QTRY_COMPARE(engineHistory(), (QStringList { "next", "stays" }));
        // Both texts go, because the next data row again expects "stays" to be the only entry.
        Grabhiveutil::instance()->eraseAssociateHistory(QStringLiteral("next"));
        Grabhiveutil::instance()->eraseAssociateHistory(QStringLiteral("stays"));
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSearchDropDowns)

#include "tst_searchdropdowns.moc"
