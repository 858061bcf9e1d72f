// The stand-alone bulk-download page and its two check rows, offscreen, with the real search service (thumbnails
// from the loopback server through the engine) and the real download manager on a temporary home.

#include "search/batchlistinsitemwd.h"
#include "search/batchlistitemwd.h"
#include "search/batchmidwd.h"
#include "search/batchpage.h"

#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"

#include "resultsfixture.h"
#include "searchharness.h"
#include "patience.h"
#include "queuedspy.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// `site` is the loopback server's address: a download parses the links, which must not reach the network.
QJsonObject videoResult(const QString &site, int n, const QString &thumbnail = QString())
{
    // The number shows up in every distinguishing field: n = 1 gives "Clip 1" and duration "3:21",
    // which the text checks below expect.
    return { { "title", QStringLiteral("Clip %1").arg(n) },
             { "url", QStringLiteral("%1/watch?v=%2").arg(site).arg(n) },
             { "duration", QStringLiteral("3:2%1").arg(n) },
             { "viewCount", "12K" },
             { "publishedAt", "2 years ago" },
             { "thumbnail", thumbnail } };
}

// The site name stands in the path and not in the host, so the link looks like a post while
// requests for it stay on the loopback server. `bit` is the kind of the post, where 4 is a
// picture, and `images` is the format list that the media address is taken from.
QJsonObject photoResult(const QString &site, int n, int bit, bool parsed, const QJsonArray &images = {})
{
    return { { "title", QStringLiteral("Post %1").arg(n) },
             { "url", QStringLiteral("%1/instagram.com/p/%2/").arg(site).arg(n) },
             { "publishedAt", "2026-05-01" },
             { "duration", "0:15" },
             { "bit", bit },
             { "isParsed", parsed },
             { "download_info", QJsonObject { { "images", images } } } };
}

// Numbers start at 1 and rows at 0, so row i shows "Clip i+1".
QJsonArray videoResults(const QString &site, int count)
{
    QJsonArray results;
    for (int i = 1; i <= count; ++i)
        results.append(videoResult(site, i));
    return results;
}

// findChild() gives null when the object name or type does not match, and the callers here use the
// result unchecked. Renaming one of these widgets therefore means changing its name here too.
BatchMidWd *barOf(BatchPage &page)
{
    return page.findChild<BatchMidWd *>(QStringLiteral("batchMidFrame"));
}

QPushButton *checkboxOf(QWidget *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"));
}

// Converted to an image because pixmaps have no comparison of their own, while images compare by
// content.
QImage snapshotOf(QWidget *row)
{
    return row->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
}

QString titleOf(QWidget *row)
{
    return row->findChild<QLabel *>(QStringLiteral("batchItemTitle"))->text();
}

// Only the middle pixel is read, against wide limits, since JPEG compression and scaling shift the
// colours a little. A null picture has no such pixel and counts as not red.
bool isMostlyRed(const QImage &picture)
{
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return middle.red() > 180 && middle.blue() < 80;
}

bool isMostlyBlue(const QImage &picture)
{
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return middle.blue() > 180 && middle.red() < 80;
}

// The page at its designed size, laid out and shown (offscreen), so that its rows exist.
void showPage(BatchPage &page)
{
    // The height decides how many rows fit, so the limit of 8 row widgets and the checks on rows
    // 20 to 23 depend on this size.
    page.resize(664, 509);
    page.show();
}

} // namespace

// Every test makes its own page or row, but the harness, the search service and the download
// manager live through the whole run. A test that starts downloads must therefore wait for all
// their items, or late ones would be counted by a later test.
class TestBatchPage : public QObject
{
    Q_OBJECT

private:
    // The items the download manager made of one request, in order.
    QList<LibraryItemPtr> insertedAfter(const std::function<void()> &action, int expected)
    {
        // The spy exists before the action runs, so an item made at once by a worker thread is not
        // missed.
        const QueuedSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem); // worker-thread items
        action();
        QList<LibraryItemPtr> items;
        // On a timeout the list comes back empty, and the caller's size check then fails. Items
        // beyond the expected number that have already arrived are returned too, so a surplus can
        // also be noticed.
        if (expected > 0 && !QTest::qWaitFor([&] { return inserted.count() >= expected; }, 10000))
            return items;
        for (const QVariantList &signal : inserted.calls())
            items << signal.at(0).value<LibraryItemPtr>();
        return items;
    }

    QString site() const { return m_harness.url(QString()); }

    SearchHarness m_harness;
    QImage m_placeholder;

private slots:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test functions, so they can rely on a loaded
        // engine and an existing home.
        QVERIFY(m_harness.start());
        DataManage::instance()->setPauseNewItems(true);
        m_placeholder = QPixmap(QStringLiteral(":/image/downloading_picture.png")).toImage();
        // A missing resource would give a null image, equal to that of a label without a picture,
        // and the placeholder comparisons would then pass without proving anything.
        QVERIFY(!m_placeholder.isNull());
        for (const char *name : { "/a.jpg", "/b.jpg", "/c.jpg" })
            m_harness.server().route(name, TestHttpServer::Response::text(resultsfixture::jpegBytes(240, 135))
                                               .withHeader("Content-Type", "image/jpeg"));
    }

    // Runs while the engine is still loaded: the harness stops it in its destructor, after the
    // last slot.
    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void emptyPageCountsNothing()
    {
        BatchPage page;
        // The count text is "(checked/total)", so an empty list must read "(0/0)" and not stay
        // blank.
        page.setResults({});
        QCOMPARE(page.rowCount(), 0);
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/0)"));
    }

    void thumbnailsReachTheirOwnRows()
    {
        BatchPage page;
        showPage(page);
        // The second entry has no thumbnail address. It must keep the placeholder and the request
        // number -1, even though its neighbours' pictures arrive in any order.
        page.setResults({ videoResult(site(), 1, m_harness.url("/a.jpg")), videoResult(site(), 2),
                          videoResult(site(), 3, m_harness.url("/b.jpg")),
                          videoResult(site(), 4, m_harness.url("/c.jpg")) });
        for (int i : { 0, 2, 3 })
            QTRY_VERIFY_WITH_TIMEOUT(snapshotOf(page.row(i)) != m_placeholder, 15000);
        QCOMPARE(snapshotOf(page.row(1)), m_placeholder);
        QCOMPARE(page.entry(1).thumbnailRequest, -1);
        // A reply for a request the page never made, or one already answered, changes nothing.
        const QImage shown = snapshotOf(page.row(0));
        // Plain red differs from the bluish pictures on the server, so a wrongly accepted reply
        // would show in the comparison.
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(Qt::red);
        emit Search::instance()->sUpdateImage(page.entry(3).thumbnailRequest + 1000, other);
        emit Search::instance()->sUpdateImage(page.entry(0).thumbnailRequest, other);
        QCOMPARE(snapshotOf(page.row(0)), shown);
        QCOMPARE(snapshotOf(page.row(1)), m_placeholder);
        QVERIFY(resultsfixture::saveGrab(&page, QStringLiteral("batchpage.png")));
    }

    // A thousand results make a handful of rows; scrolled, each row shows its new entry's texts and check, never the
    // ones of the entry it showed before.
    void longListRecyclesAWindowOfRows()
    {
        BatchPage page;
        showPage(page);
        page.setResults(videoResults(site(), 1000));
        // The limit holds for 1000 entries: widgets are made for the visible window and not for
        // each result. The next check counts the page's real children, so rows that were dropped
        // but not deleted would show up.
        QVERIFY(page.rowWidgetCount() <= 8);
        QCOMPARE(page.findChildren<BatchRowBase *>().size(), page.rowWidgetCount());
        QCOMPARE(titleOf(page.row(0)), QStringLiteral("Clip 1"));
        checkboxOf(page.row(1))->click();
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(1/1000)"));

        page.scrollToRow(500);
        // row() gives null for an entry outside the window. The check made on row 1 now lives only
        // in its entry, as its widget shows another one.
        QVERIFY(!page.row(0) && !page.row(1));
        QCOMPARE(titleOf(page.row(501)), QStringLiteral("Clip 502"));
        QVERIFY(!page.row(501)->isChecked());
        // Checks a second entry far from the first; the count reaches 2 only if the entry that
        // left the view is still counted.
        checkboxOf(page.row(500))->click();
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(2/1000)"));

        // Back at the top, the same widgets must take their state from the entries: only row 1 is
        // checked, though a widget may just have shown the checked entry 500.
        page.scrollToRow(0);
        QVERIFY(page.row(1)->isChecked() && !page.row(0)->isChecked() && !page.row(2)->isChecked());
        QVERIFY(page.entry(500).checked && !page.entry(501).checked);
        page.scrollToRow(498);
        QCoreApplication::processEvents(); // the count's label takes its new width
        QVERIFY(resultsfixture::saveGrab(&page, QStringLiteral("batchpage-scrolled.png")));

        // The wheel over the list scrolls (a real wheel event over a row reaches the list, a sent one stays where it
        // is sent); the last row ends inside the list.
        auto *bar = page.findChild<QScrollBar *>(QStringLiteral("batchScrollBar"));
        auto *list = page.findChild<QWidget *>(QStringLiteral("batchRowsFrame"));
        const int before = bar->value();
        // An angle of -120 is one notch towards the user, which scrolls down and so raises the
        // bar's value.
        QWheelEvent wheel(QPointF(100, 40), list->mapToGlobal(QPoint(100, 40)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QVERIFY(bar->value() > before);
        bar->setValue(bar->maximum());
        BatchRowBase *last = page.row(999);
        QVERIFY(last && last->isVisible());
        QCOMPARE(titleOf(last), QStringLiteral("Clip 1000"));
        // bottom() is top + height - 1, so a row that ends flush with a 400 pixel high parent has
        // its bottom at 399.
        QCOMPARE(last->geometry().bottom(), last->parentWidget()->height() - 1);
    }

    // A picture that comes after its row moved on to another entry goes to the cache, not onto that row; the entry
    // shows it from the cache when it is back in view, without asking again.
    void picturesFollowTheirEntriesNotTheirRows()
    {
        TestHttpServer::Response red = TestHttpServer::Response::text(resultsfixture::jpegBytes(160, 90, Qt::red))
                                           .withHeader("Content-Type", "image/jpeg");
        // The delays set the order of events. Red is answered after 300 ms, when the page has
        // already scrolled away from those entries; blue takes 1200 ms, which leaves time to see
        // that the late red pictures did not land on the rows now showing blue entries.
        red.delayMs = 300;
        TestHttpServer::Response blue = TestHttpServer::Response::text(resultsfixture::jpegBytes(160, 90, Qt::blue))
                                            .withHeader("Content-Type", "image/jpeg");
        blue.delayMs = 1200;
        m_harness.server().route("/red.jpg", red);
        m_harness.server().route("/blue.jpg", blue);
        QJsonArray results;
        // Entries 0 to 19 are red and 20 to 39 blue. The query makes each address different, so
        // every entry needs a request of its own.
        for (int i = 0; i < 40; ++i)
            results.append(
                videoResult(site(), i, m_harness.url(i < 20 ? "/red.jpg" : "/blue.jpg") + "?n=" + QString::number(i)));
        BatchPage page;
        showPage(page);
        // The answers come from the search's worker thread: they are noted here, on this thread, after the page
        // had them.
        QSet<int> replies;
        // Connected before the results are set, so that no early reply is missed.
        connect(Search::instance(), &Search::sUpdateImage, &page, [&replies](int request) { replies.insert(request); });
        page.setResults(results);
        page.scrollToRow(20);
        const auto answered = [&](int index) { return replies.contains(page.entry(index).thumbnailRequest); };
        // Waits for the replies themselves, since the pictures of entries 0 to 3 are not on any
        // row by now and cannot be watched there.
        QTRY_VERIFY_WITH_TIMEOUT(answered(0) && answered(1) && answered(2) && answered(3), 15000);
        for (int i = 20; i < 24; ++i)
            QVERIFY(!isMostlyRed(snapshotOf(page.row(i))));
        for (int i = 20; i < 24; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(isMostlyBlue(snapshotOf(page.row(i))), 15000);
        // Counted before scrolling back. The red pictures must then be there at once, without
        // waiting, and the hit count must stay the same for 300 ms, which gives an unwanted second
        // request time to arrive.
        const int asked = m_harness.server().hitCount("/red.jpg");
        page.scrollToRow(0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(isMostlyRed(snapshotOf(page.row(i))));
        TRY_COMPARE_AND_HOLD(m_harness.server().hitCount("/red.jpg"), asked, 300);
    }

    void rowCheckEmitsOnlyOnChange()
    {
        BatchListItemWd row;
        QSignalSpy checked(&row, &BatchRowBase::sBatchItemChecked);
        // A new row is unchecked, so this sets the state it already has and must stay silent. Of
        // the two calls with true only the first emits, and the click then emits once more for the
        // change back to unchecked.
        row.setChecked(false);
        QCOMPARE(checked.size(), 0);
        row.setChecked(true);
        row.setChecked(true);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), true);
        checkboxOf(&row)->click();
        QCOMPARE(checked.size(), 2);
        QVERIFY(!row.isChecked());
    }

    void kindBadge_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("badge");
        QTest::newRow("picture") << 4 << ":/image/ins_picture_sm@2x.png";
        // Every kind tried here other than 4 gets the video badge, including 0 and the
        // out-of-range 9.
        for (int kind : { 0, 1, 2, 9 })
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind << ":/image/ins_video_sm@2x.png";
    }

    void kindBadge()
    {
        QFETCH(int, kind);
        QFETCH(QString, badge);
        BatchListInsItemWd row;
        row.setKind(kind);
        const QImage expected = QPixmap(badge).toImage();
        // Without this, a wrong badge path would give a null image that matches a label with no
        // picture.
        QVERIFY(!expected.isNull());
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("bitTypeLabel"))->pixmap(Qt::ReturnByValue).toImage(),
                 expected);
    }

    void mediaAddressIsTheLastFormats_data()
    {
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QJsonArray>("formats");
        QTest::addColumn<QString>("mediaUrl");
        const QJsonArray three { QJsonObject { { "url", "https://m/1" } }, QJsonObject { { "url", "https://m/2" } },
                                 QJsonObject { { "url", "https://m/3" } } };
        // The last entry decides alone. When it has no url the address is empty, and the earlier
        // entry's https address is not used instead; an unparsed post gives an empty address even
        // with three formats present.
        QTest::newRow("three entries") << true << three << "https://m/3";
        QTest::newRow("last without url")
            << true << QJsonArray { QJsonObject { { "url", "https://m/1" } }, QJsonObject {} } << QString();
        QTest::newRow("empty array") << true << QJsonArray {} << QString();
        QTest::newRow("not parsed") << false << three << QString();
    }

    void mediaAddressIsTheLastFormats()
    {
        QFETCH(bool, parsed);
        QFETCH(QJsonArray, formats);
        QFETCH(QString, mediaUrl);
        BatchPage page;
        // The mode is set before the results, as in the other photo tests, so that the entries are
        // read as posts.
        page.setInsMode(true);
        page.setResults({ photoResult(site(), 1, 4, parsed, formats) });
        QCOMPARE(page.entry(0).mediaUrl, mediaUrl);
    }

    void textsSurviveResizeAndLanguageSwitch()
    {
        BatchPage page;
        showPage(page);
        QJsonArray photos { photoResult(site(), 1, 4, false) };
        page.setResults(videoResults(site(), 1));
        auto *video = qobject_cast<BatchListItemWd *>(page.row(0));
        QVERIFY(video);
        BatchPage photoPage;
        showPage(photoPage);
        photoPage.setInsMode(true);
        photoPage.setResults(photos);
        auto *photo = qobject_cast<BatchListInsItemWd *>(photoPage.row(0));
        QVERIFY(photo);
        // The first round resizes the rows and the second switches the language. Both may rebuild
        // the shown texts, so each must end with the full originals, not with shortened or empty
        // ones.
        for (int round = 0; round < 2; ++round) {
            if (round == 0) {
                video->resize(700, 78);
                photo->resize(700, 78);
                QCoreApplication::processEvents();
            } else {
                video->onLanguageChanged();
                photo->onLanguageChanged();
            }
            QCOMPARE(video->findChild<QLabel *>(QStringLiteral("batchItemTitle"))->text(), QStringLiteral("Clip 1"));
            QCOMPARE(video->findChild<QLabel *>(QStringLiteral("batchItemViews"))->text(),
                     QStringLiteral("12K views - 2 years ago"));
            QCOMPARE(video->findChild<QLabel *>(QStringLiteral("batchItemDuration"))->text(), QStringLiteral("3:21"));
            QCOMPARE(photo->findChild<QLabel *>(QStringLiteral("batchItemTitle"))->text(), QStringLiteral("Post 1"));
            QCOMPARE(photo->findChild<QLabel *>(QStringLiteral("batchItemViews"))->text(), QStringLiteral("2026-05-01"));
        }
    }

    void selectAllChecksEveryRow()
    {
        BatchPage page;
        showPage(page);
        page.setResults(videoResults(site(), 5));
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/5)"));
        QSignalSpy toggled(barOf(page), &BatchMidWd::sAllToggled);
        auto *all = page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"));
        // One click sends one sAllToggled, and the page then checks all five entries. The entries
        // are tested as well as row 0, because the checks must also reach entries that have no
        // widget.
        all->click();
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(5/5)"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(page.entry(i).checked);
        QVERIFY(page.row(0)->isChecked());
        all->click();
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/5)"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!page.entry(i).checked);
        QVERIFY(!page.row(0)->isChecked());
        // A second fill while select-all is on: nothing checked, the button stays.
        all->click();
        page.setResults(videoResults(site(), 3));
        QVERIFY(barOf(page)->isAllChecked());
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/3)"));
        QVERIFY(!page.row(0)->isChecked());
    }

    void checkingTheLastRowTurnsSelectAllOn()
    {
        BatchPage page;
        showPage(page);
        page.setResults(videoResults(site(), 3));
        // Stays empty to the end: the page sets the button to match the rows without sending
        // sAllToggled. If it did send it, unchecking row 2 would switch off the whole list and the
        // count would be "(0/3)" and not "(2/3)".
        QSignalSpy toggled(barOf(page), &BatchMidWd::sAllToggled);
        checkboxOf(page.row(0))->click();
        // The rows are checked out of order, so select-all must follow the number of checked rows
        // and not the position of the last click.
        checkboxOf(page.row(2))->click();
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(2/3)"));
        QVERIFY(!barOf(page)->isAllChecked());
        checkboxOf(page.row(1))->click();
        QVERIFY(barOf(page)->isAllChecked());
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(3/3)"));
        checkboxOf(page.row(2))->click();
        QVERIFY(!barOf(page)->isAllChecked());
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(2/3)"));
        QCOMPARE(toggled.size(), 0);
    }

    void videoPageSendsTheHeadersChoice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("music");
        QTest::newRow("best video") << 3 << "8640p" << QString() << false;
        // home() needs the object made by start(). That is safe to use here, as data functions run
        // after initTestCase().
        QTest::newRow("mp3 to a folder") << 1 << "320k" << m_harness.home().path() + "/picked" << true;
    }

    void videoPageSendsTheHeadersChoice()
    {
        QFETCH(int, type);
        QFETCH(QString, quality);
        QFETCH(QString, path);
        QFETCH(bool, music);
        BatchPage page;
        showPage(page);
        page.setResults(videoResults(site(), 3));
        checkboxOf(page.row(0))->click();
        checkboxOf(page.row(2))->click();
        // Row 1 stays unchecked, so two items are expected, in list order: "Clip 1" and "Clip 3".
        const QList<LibraryItemPtr> items = insertedAfter([&] { page.onDownload(type, quality, path); }, 2);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->title, QStringLiteral("Clip 1"));
        QCOMPARE(items.at(1)->title, QStringLiteral("Clip 3"));
        for (const LibraryItemPtr &item : items) {
            QCOMPARE(item->isMusic(), music);
            QCOMPARE(item->isVideo(), !music);
            // The icon address is built from the link's own origin, which keeps that request on
            // the loopback server too.
            QCOMPARE(item->favicon, site() + QStringLiteral("/favicon.ico"));
        }
        // The checks stay: the page does not change after a download.
        QVERIFY(page.row(0)->isChecked() && page.row(2)->isChecked());
    }

    void photoPageSendsEachRowsOwnKind()
    {
        BatchPage page;
        showPage(page);
        page.setInsMode(true);
        const QJsonArray images { QJsonObject { { "url", m_harness.url("/media/photo.jpg") } } };
        page.setResults({ photoResult(site(), 1, 4, true, images), photoResult(site(), 2, 2, false),
                          photoResult(site(), 3, 4, false) });
        for (int i = 0; i < 3; ++i)
            page.row(i)->setChecked(true);
        // Type 1 with "320k" makes music on the video page, as the mp3 case shows. Here the choice
        // must be ignored: kind 4 becomes an image and kind 2 a video, whatever the header says.
        const QList<LibraryItemPtr> items
            = insertedAfter([&] { page.onDownload(1, QStringLiteral("320k"), QString()); }, 3);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0)->title, QStringLiteral("Post 1"));
        QVERIFY(items.at(0)->isImage());
        // Either field may hold the media address; what counts is that the item uses the parsed
        // picture and not only the post's page.
        QVERIFY(items.at(0)->sourceUrl.contains(QLatin1String("/media/photo.jpg"))
                || items.at(0)->downloadUrl.contains(QLatin1String("/media/photo.jpg")));
        QCOMPARE(items.at(1)->title, QStringLiteral("Post 2"));
        QVERIFY(items.at(1)->isVideo());
    }

    void nothingCheckedSendsNothing()
    {
        // The tests before it waited for every item of their requests, so none can arrive here.
        BatchPage page;
        page.setResults(videoResults(site(), 4));
        QSignalSpy ball(DataManage::instance(), &DataManage::sShowBallAnimation);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        page.onDownload(3, QStringLiteral("720p"), QString());
        // That nothing comes can only be shown by waiting, so the count must stay 0 for 300 ms.
        // The animation and the queue are checked after that, when late effects would have shown.
        TRY_COMPARE_AND_HOLD(inserted.size(), 0, 300);
        QCOMPARE(ball.size(), 0);
        QCOMPARE(DataManage::instance()->queuedBatchCount(), 0);
    }
};

// Widgets and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(TestBatchPage)

#include "tst_batchpage.moc"
