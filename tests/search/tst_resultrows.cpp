// The result data object, the row base's focus rules, the quality rows and the list row with its thumbnail,
// offscreen with the real settings, database, download manager and engine on a temporary home; thumbnails come
// from the loopback server through the engine. Pictures of rows in their states go to tests/grabs.

#include "search/listitemprivatedata.h"
#include "search/searchlistitemwd.h"
#include "search/searchpages.h"
#include "search/searchthumbnails.h"

#include "app/hivetranslatormanage.h"
#include "browser/cefbridge.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "widgets/picturefetcher.h"
#include "widgets/searchlistitemaudiowd.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/searchlistitemvideowd.h"

#include "memoryprobes.h"
#include "resultsfixture.h"
#include "searchharness.h"
#include "programstyle.h"
#include "patience.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using namespace resultsfixture;

namespace {

// Looks a widget up by its object name through the whole tree below the parent. It gives null when
// nothing carries that name, and most callers use the result at once, so renaming a widget in a
// form crashes the test here instead of failing a comparison.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Compares pixels, not pixmap handles, since the label and the resource are loaded separately. The
// null check comes first because two null images compare equal: an empty label would otherwise
// match a resource path that fails to load.
bool samePicture(const QPixmap &shown, const QString &resource)
{
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

} // namespace

// QtTest runs the private slots in the order they are declared, in one process, and a slot with a
// _data partner once per data row. The rows share one item group, and the thumbnail store,
// library, translator and picture fetcher are singletons, so what one test leaves there is seen by
// the next. That is why picture tests use their own uuids (501, 502, 520 and up, 600 and up) and
// why tests undo changes to language and library.
class TestResultRows : public QObject
{
    Q_OBJECT

private:
    // Everything one test builds. Members die in reverse order: first the raw row pointers, then
    // the data objects, then the list, which deletes the row widgets. A row's destructor therefore
    // runs when its data object is already gone and must not reach into it.
    struct Rows
    {
        std::unique_ptr<QListWidget> list;
        // Sole owner of the data objects once addRow() returns; the rows are handed plain pointers
        // to them.
        QList<std::shared_ptr<ListItemPrivateData>> data;
        // Not owning. After a test deletes a row by hand its entry here dangles, so such a test
        // must not walk this list afterwards.
        QList<SearchListItemWd *> rows;
    };

    // A list 900 px wide holding one row per result, filled the way a result page fills it.
    SearchListItemWd *addRow(Rows &made, const QJsonObject &result, int siteType = 1)
    {
        if (!made.list) {
            made.list = std::make_unique<QListWidget>();
            made.list->resize(900, 700);
        }
        auto data = std::make_shared<ListItemPrivateData>(result);
        // Passing the list as parent also appends the item to it, so rows stand in the order of
        // the addRow() calls.
        auto *item = new QListWidgetItem(made.list.get());
        auto *row = new SearchListItemWd(siteType, item, data.get(), made.list.get());
        // A result without a uuid gets -1, which keeps it apart from a real uuid of 0.
        row->setUuid(result.value("uuid").toInt(-1));
        // Rows from separate lists and tests join the same group, so taking focus in one row can
        // close another one wherever it was built.
        row->setGroup(m_group);
        row->setTitle(data->title());
        row->setUrl(data->url());
        row->setInfoLine(result.value("creator").toString() + " - " + result.value("viewCount").toString()
                         + " views - " + result.value("publishedAt").toString());
        row->setDuration(data->duration(), data->isShort());
        row->setKind(data->kind());
        row->setRowNumber(result.value("row").toInt());
        row->setChecked(data->isChecked());
        // From here the list owns the row widget and deletes it with the item or with itself.
        made.list->setItemWidget(item, row);
        made.data << data;
        made.rows << row;
        return row;
    }

    // Lives as long as the test object, so the loopback server and the temporary home outlast the
    // rows of every test.
    SearchHarness m_harness;
    // Created in initTestCase(), after the harness is up. It remembers the open row, the preview
    // row and the preview container across tests.
    SearchItemGroupPtr m_group;

private slots:
    // A failed QVERIFY in here makes QtTest skip the test functions altogether. The style is
    // applied before the first row is built, so the measured heights and widths are those under
    // the program's style.
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        QVERIFY(ProgramStyle::apply());
        CefBridge::createInstance();
        m_group = SearchItemGroupPtr::create();
        PictureFetcher::instance()->setRetryPauses({ 200 });
        // The path names the size of the picture it serves, so a test can read the expected input
        // off its own URL: /thumb400x300.jpg is 400 by 300 pixels.
        for (const auto &size : { QSize(1280, 960), QSize(400, 300), QSize(1280, 720), QSize(180, 360) })
            m_harness.server().route(QStringLiteral("/thumb%1x%2.jpg").arg(size.width()).arg(size.height()).toUtf8(),
                                     TestHttpServer::Response::text(jpegBytes(size.width(), size.height()))
                                         .withHeader("Content-Type", "image/jpeg"));
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void dataObjectReadsResult_data()
    {
        QTest::addColumn<QJsonObject>("result");
        QTest::addColumn<int>("formats");
        QTest::addColumn<QString>("mediaUrl");
        QTest::addColumn<QString>("duration");
        // One set of three entries shared by several cases, so that the cases differ in isParsed
        // and bit alone.
        const QJsonObject videos { { "videos", QJsonArray { QJsonObject { { "url", "https://m/1" } },
                                                           QJsonObject { { "url", "https://m/2" } },
                                                           QJsonObject { { "url", "https://m/3" } } } } };
        // The entries and the matching bit are there, yet without isParsed the formats must stay
        // unread.
        QTest::newRow("not parsed keeps no formats") << QJsonObject { { "bit", 2 }, { "download_info", videos } } << 0
                                                     << QString() << QString();
        QTest::newRow("bit 3 selects no array")
            << QJsonObject { { "isParsed", true }, { "bit", 3 }, { "download_info", videos } } << 0 << QString()
            << QString();
        // Bit 2 picks the "videos" array. The media URL ends up as that of the last entry: of m/1,
        // m/2 and m/3 the third remains.
        QTest::newRow("three videos keep the third url")
            << QJsonObject { { "isParsed", true }, { "bit", 2 }, { "download_info", videos } } << 3
            << QString("https://m/3") << QString();
        // QJsonValue::toString() does not convert numbers, so 225 yields an empty text and not
        // "225".
        QTest::newRow("a number is no duration") << QJsonObject { { "duration", 225 } } << 0 << QString() << QString();
        QTest::newRow("a text duration") << QJsonObject { { "duration", "3:45" } } << 0 << QString() << QString("3:45");
    }

    void dataObjectReadsResult()
    {
        QFETCH(QJsonObject, result);
        QFETCH(int, formats);
        QFETCH(QString, mediaUrl);
        QFETCH(QString, duration);
        // The constructor does the reading; the object is const and no further call is needed
        // before the getters are right.
        const ListItemPrivateData data(result);
        QCOMPARE(data.downloadFormats().size(), formats);
        QCOMPARE(data.mediaUrl(), mediaUrl);
        QCOMPARE(data.duration(), duration);
    }

    void emptyResultHasDefaults()
    {
        // The braces matter: with QJsonObject() in their place the line would declare a function
        // instead of an object.
        const ListItemPrivateData data(QJsonObject {});
        QVERIFY(!data.isChecked());
        // Nobody has set the check state by hand yet, so select-all may still decide it.
        // rebuiltRowShowsOwnCheckState() shows the flag dropping after setChecked().
        QVERIFY(data.followsSelectAll());
        QCOMPARE(data.kind(), 0);
        // -1 stands for no request made. Accepted requests get ids from 0 up, as
        // parseReplyRelayedOnceAfterRebuilds() checks.
        QCOMPARE(data.parseCallbackId(), -1);
        QVERIFY(data.title().isEmpty() && data.url().isEmpty() && data.thumbnailUrl().isEmpty());
    }

    void hasParsedReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("parsed");
        // The error code "0000" marks success. Another code, or text that is no complete JSON,
        // leaves the reply unparsed.
        QTest::newRow("success") << R"({"code": {"error": "0000"}, "data": {}})" << true;
        QTest::newRow("sign-in") << R"({"code": {"error": "10003"}})" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("broken") << "{\"code\":" << false;
    }

    void hasParsedReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, parsed);
        ListItemPrivateData data(QJsonObject {});
        // The reply to the data's own request (none made yet: the id it starts with).
        data.onParseUtubedlUrl(data.parseCallbackId(), 200, reply, 0, 0);
        QCOMPARE(data.hasParsedReply(), parsed);
        // The raw text is kept whether or not it parsed, so an error code such as 10003 can still
        // be read from it later.
        QCOMPARE(data.parseReply(), reply);
    }

    void rebuiltRowShowsOwnCheckState()
    {
        Rows made;
        // The local variable hides the fixture function of the same name, even within its own
        // initialiser, so the call has to be qualified.
        QJsonObject result = resultsfixture::result(1, "First");
        SearchListItemWd *row = addRow(made, result);
        ListItemPrivateData *data = made.data.first().get();
        // Attached after the row is built, so signals sent while filling the row do not enter the
        // count.
        QSignalSpy checked(data, &ListItemPrivateData::sChecked);
        data->setChecked(false);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first().first().toBool(), false);
        // A state set on the object itself takes it out of select-all's reach.
        QVERIFY(!data->followsSelectAll());
        QVERIFY(!child<QPushButton>(row, "batchItemCheckbox")->isChecked());
        // The select-all reaches rows through the data object.
        data->setChecked(true);
        QVERIFY(child<QPushButton>(row, "batchItemCheckbox")->isChecked());
    }

    // Rows come and go around one data object; the engine's reply to the latest request reaches it once.
    void parseReplyRelayedOnceAfterRebuilds()
    {
        m_harness.routeList("/watch/relay", "Relayed", 1);
        // Declared outside the loop, since it has to outlive the five rows built around it.
        ListItemPrivateData data(resultsfixture::result(1, "Relay", m_harness.url("/watch/relay")));
        QSignalSpy relayed(&data, &ListItemPrivateData::sParseUtubedlUrl);
        QListWidget list;
        int id = -1;
        for (int build = 0; build < 5; ++build) {
            auto *item = new QListWidgetItem(&list);
            // The unique_ptr deletes the row at the end of the pass, which also takes it out of
            // the list's children, so the list does not delete it a second time.
            auto row = std::make_unique<SearchListItemWd>(1, item, &data, &list);
            // Each pass asks again and gets a new id. After five passes the id of the fifth
            // remains, and a reply to one of the earlier four must not be relayed.
            id = data.askFormats(data.url());
            QVERIFY2(id >= 0, qPrintable(QString::number(id)));
        }
        QTRY_COMPARE(relayed.count(), 1);
        // The first wait ends as soon as one signal has come. Holding the count for another 300 ms
        // catches a second one, which is what a connection left behind by an earlier row would
        // cause.
        TRY_COMPARE_AND_HOLD(relayed.count(), 1, 300);
        QCOMPARE(relayed.first().first().toInt(), id);
        QVERIFY(data.hasParsedReply());
    }

    void previewHeights_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<int>("height");
        // These six site types share one height; 2, 5 and 6 have their own below. rowHeights()
        // builds on the same numbers, for example 114 + 296 = 410 for site 1.
        for (int site : { 0, 1, 3, 4, 7, 8 })
            QTest::addRow("site %d", site) << site << 296;
        QTest::newRow("4shared") << 2 << 152;
        QTest::newRow("Jamendo") << 5 << 100;
        QTest::newRow("Instagram") << 6 << 284;
    }

    void previewHeights()
    {
        QFETCH(int, siteType);
        QFETCH(int, height);
        QCOMPARE(BaseSearchItemObject::previewHeight(siteType), height);
    }

    void dropDownStatesExcludeEachOther()
    {
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "States"));
        row->setLoadingShown(true);
        // No explicit hiding of the loading state: showing one state has to take the other one
        // down.
        row->setRetryShown(true);
        QVERIFY(row->isRetryShown() && !row->isLoadingShown() && !row->isFormatsShown());
        row->setFormatsShown(true);
        // Hiding a state that is not the current one must leave the current one alone. If
        // setRetryShown(false) simply closed the drop-down, the formats would vanish here.
        row->setRetryShown(false);
        QVERIFY(row->isFormatsShown() && !row->isRetryShown());
    }

    void openFocusKeepsOneRowOpen()
    {
        Rows made;
        SearchListItemWd *a = addRow(made, result(1, "A"));
        SearchListItemWd *b = addRow(made, result(2, "B"));
        SearchListItemWd *c = addRow(made, result(3, "C"));
        // Focus is taken before a state is shown. takeOpenFocus() closes the row that held the
        // focus until then, which is how opening b below folds a.
        a->takeOpenFocus();
        a->setLoadingShown(true);
        b->takeOpenFocus();
        b->setLoadingShown(true);
        QVERIFY(!a->isLoadingShown());
        QCOMPARE(m_group->openRow.data(), b);
        // Deletes the holder itself. The group must forget it, or the next takeOpenFocus() would
        // try to close a row that no longer exists.
        delete b;
        QVERIFY(m_group->openRow.isNull());
        c->takeOpenFocus();
        // The retry state counts as open just like loading does, so a taking the focus must close
        // it too.
        c->setRetryShown(true);
        a->takeOpenFocus();
        a->setLoadingShown(true);
        QVERIFY(!c->isRetryShown());
        QVERIFY(a->isLoadingShown());
        QCOMPARE(m_group->openRow.data(), a);
    }

    void dyingHolderParksPreviewContainer()
    {
        // Declared before the rows, so it is destroyed after them and can still take the container
        // back when a row dies.
        SearchPages owner;
        const SearchItemGroupPtr shared = owner.group();
        QWidget *container = shared->previewContainer;
        QVERIFY(container && container->parentWidget() == &owner);
        // Rows from addRow() belong to m_group and not to the group of these pages, so the
        // container and its owner are lent to m_group by hand.
        m_group->previewContainer = container;
        m_group->containerOwner = &owner;
        Rows made;
        SearchListItemWd *holder = addRow(made, result(1, "Holder"));
        SearchListItemWd *other = addRow(made, result(2, "Other"));
        holder->takePreviewFocus();
        // The detail panel has to exist before the block inside it is looked up. With no block
        // found, setParent(nullptr) would turn the container into a window of its own.
        holder->ensureDetailPanel();
        container->setParent(holder->findChild<QFrame *>("moviePlayerBlock"));
        container->show();
        m_group->setContainerHolder(holder);
        // Open focus and preview focus are separate. One row holds the preview while another is
        // open, so the death of the preview row must clear previewRow and leave openRow untouched.
        other->takeOpenFocus();
        delete holder;
        // Qt deletes a widget's children with it. The container survives because the dying row
        // hands it back to its owner first, hidden so that it does not appear there.
        QCOMPARE(container->parentWidget(), &owner);
        QVERIFY(container->isHidden());
        QVERIFY(m_group->previewRow.isNull());
        QCOMPARE(m_group->openRow.data(), other);
        // m_group outlives this test while the pages and their container end with it, so the
        // borrowed pointers are cleared.
        m_group->previewContainer = nullptr;
        m_group->containerOwner = nullptr;
    }

    void qualityRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("shownQuality");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("downloadExt");
        // A quality of 1411k is treated as lossless: it shows SQ and WAV although the file is
        // fetched as mp3. Shown format and download extension are separate values. The K is
        // lowered for display.
        QTest::newRow("wav") << 1 << false << "1411K" << "mp3" << "1411k" << "SQ" << "WAV" << "mp3";
        QTest::newRow("high audio") << 1 << true << "320k" << "m4a" << "320k" << "HQ" << "M4A" << "m4a";
        // The playlist extension is recognised in capitals too. The label names the resulting MP3,
        // while the download extension keeps its spelling unchanged.
        QTest::newRow("m3u8 audio") << 1 << false << "128k" << "M3U8" << "128k" << "" << "MP3" << "M3U8";
        // Audio in webm is shown as WEBM but downloaded as mp3. The video case "2k" further down
        // keeps webm for both, so the swap depends on the kind.
        QTest::newRow("webm audio") << 1 << false << "160k" << "webm" << "160k" << "" << "WEBM" << "mp3";
        QTest::newRow("dash video") << 2 << false << "720p" << "mpd" << "720p" << "" << "MP4" << "mpd";
        // The high flag is set here and for 1440p as well, so the marks have an order: 2160p gives
        // 4K and 1440p gives 2K before the flag may give HD.
        QTest::newRow("4k over hd") << 2 << true << "2160p" << "mp4" << "2160p" << "4K" << "MP4" << "mp4";
        QTest::newRow("2k") << 2 << true << "1440P" << "webm" << "1440p" << "2K" << "WEBM" << "webm";
        QTest::newRow("hd") << 2 << true << "1080p" << "mp4" << "1080p" << "HD" << "MP4" << "mp4";
        // Images get no mark even with the high flag and a quality that would earn a video HD.
        QTest::newRow("image") << 4 << true << "1080p" << "jpg" << "1080p" << "" << "JPG" << "jpg";
    }

    void qualityRows()
    {
        QFETCH(int, kind);
        QFETCH(bool, high);
        QFETCH(QString, quality);
        QFETCH(QString, ext);
        QFETCH(QString, shownQuality);
        QFETCH(QString, mark);
        QFETCH(QString, format);
        QFETCH(QString, downloadExt);
        SearchListItemQualityWd row;
        // The extension goes in first because setQuality() works out the format label from it;
        // qualityRowBeforeExtAndWithoutKind() shows the label staying empty in the other order.
        row.setExt(ext);
        row.setQuality(kind, high, quality);
        QCOMPARE(row.kind(), kind);
        QCOMPARE(row.qualityText(), shownQuality);
        QCOMPARE(child<QLabel>(&row, "qualityLabel")->text(), shownQuality);
        QCOMPARE(child<QLabel>(&row, "formatLabel")->text(), format);
        QCOMPARE(row.downloadExt(), downloadExt);
        const QPixmap shownMark = child<QLabel>(&row, "hqLabel")->pixmap(Qt::ReturnByValue);
        if (mark.isEmpty())
            QVERIFY(shownMark.isNull());
        else
            QVERIFY(samePicture(shownMark, QStringLiteral(":/image/quality_%1@2x.png").arg(mark)));
    }

    void qualityRowBeforeExtAndWithoutKind()
    {
        SearchListItemQualityWd early;
        early.setQuality(2, false, "720p");
        QCOMPARE(child<QLabel>(&early, "formatLabel")->text(), QString());
        SearchListItemQualityWd none;
        none.setSizeText("3.2m");
        // Setting a size alone does not give the row a kind; it stays 0. The size text is shown in
        // capitals, 3.2m as 3.2M.
        QCOMPARE(none.kind(), 0);
        QCOMPARE(child<QLabel>(&none, "sizeLabel")->text(), QString("3.2M"));
    }

    // A lone file is offered before anything reads it: its height and size show as unknown, not as a gap, and
    // the row still downloads the file as it is.
    void unmeasuredRowSaysUnknown()
    {
        SearchListItemQualityWd row;
        row.setExt("mp4");
        row.setQuality(2, false, QString());
        row.setSizeText(QString());
        QCOMPARE(child<QLabel>(&row, "qualityLabel")->text(), QString("--"));
        QCOMPARE(child<QLabel>(&row, "sizeLabel")->text(), QString("--"));
        // The dashes exist in the label alone. Code that asks for the quality gets an empty text
        // and so cannot mistake the placeholder for a real height.
        QCOMPARE(row.qualityText(), QString());
    }

    void qualityGroupSwapsCheckMarks()
    {
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        QButtonGroup group;
        // One exclusive group spans audio and video, so a single row is chosen across both kinds
        // and not one in each.
        group.setExclusive(true);
        QList<SearchListItemQualityWd *> rows;
        for (const int kind : { 1, 2 }) {
            if (kind == 1)
                layout->addWidget(new SearchListItemAudioWd(&column));
            else
                layout->addWidget(new SearchListItemVideoWd(&column));
            for (const char *quality : { kind == 1 ? "320k" : "1080p", kind == 1 ? "1411k" : "2160p" }) {
                auto *row = new SearchListItemQualityWd(&column);
                row->setExt(kind == 1 ? "mp3" : "mp4");
                row->setQuality(kind, true, quality);
                row->setSizeText(kind == 1 ? "3.4m" : "52.1m");
                group.addButton(row->button());
                layout->addWidget(row);
                // The order is fixed by the loops: 0 is 320k, 1 is 1411k, 2 is 1080p and 3 is
                // 2160p. The checks below rely on 0 being audio and 2 being video.
                rows << row;
            }
        }
        const QString checked = ":/image/checked@2x_tunebrook.png";
        const QString unchecked = ":/image/checkable@2x.png";
        rows[0]->button()->setChecked(true);
        // The row chosen before is not touched directly. The group unchecks its button, and the
        // row has to follow that change by swapping its own picture back.
        rows[2]->button()->setChecked(true);
        QVERIFY(samePicture(child<QLabel>(rows[2], "checkLabel")->pixmap(Qt::ReturnByValue), checked));
        QVERIFY(samePicture(child<QLabel>(rows[0], "checkLabel")->pixmap(Qt::ReturnByValue), unchecked));
        column.resize(300, 200);
        QVERIFY(saveGrab(&column, "search-quality-rows.png"));
    }

    void rowNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // Numbers are padded to two digits, so 7 becomes 07, and longer ones are not cut: 100
        // stays 100.
        QTest::newRow("seven") << 7 << "07";
        QTest::newRow("ten") << 10 << "10";
        QTest::newRow("zero") << 0 << "00";
        QTest::newRow("hundred") << 100 << "100";
    }

    void rowNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "Numbered"));
        row->setRowNumber(number);
        QCOMPARE(child<QLabel>(row, "searchItemIndex")->text(), text);
    }

    void infoLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        // The word is dropped only at the very start of the line, where no count stands before it.
        // The space and dash after it stay, hence the leading blank in the expected text.
        QTest::newRow("leading views removed") << "views - 2 years ago" << " - 2 years ago";
        QTest::newRow("views after a count kept") << "Demo - 12K views - 2 years ago" << "Demo - 12K views - 2 years ago";
        QTest::newRow("plays kept") << "5 plays" << "5 plays";
    }

    void infoLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "Info"));
        row->setInfoLine(line);
        QCOMPARE(child<QLabel>(row, "searchViewsLabel")->text(), shown);
        // The row carries the line in two labels, and both must be given the same text.
        QCOMPARE(child<QLabel>(row, "searchViewsLabel_2")->text(), shown);
    }

    void liveBadge_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("isShort");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<bool>("hidden");
        // The site and the short flag decide together: YouTube and Twitch get the live picture,
        // while a YouTube short and an archive.org item hide the label altogether.
        QTest::newRow("youtube live") << "https://www.youtube.com/watch?v=x" << false << true << false;
        QTest::newRow("youtube short") << "https://www.youtube.com/shorts/x" << true << false << true;
        QTest::newRow("internet archive") << "https://archive.org/details/x" << false << false << true;
        QTest::newRow("twitch") << "https://www.twitch.tv/x" << false << true << false;
    }

    void liveBadge()
    {
        QFETCH(QString, url);
        QFETCH(bool, isShort);
        QFETCH(bool, badge);
        QFETCH(bool, hidden);
        Rows made;
        QJsonObject live = result(1, "Live", url, "");
        live["isShort"] = isShort;
        SearchListItemWd *row = addRow(made, live);
        auto *duration = child<QLabel>(row, "searchItemDuration");
        // The list is not shown in this test, so isVisible() would be false in any case.
        // isHidden() reports whether the label itself was hidden.
        QCOMPARE(duration->isHidden(), hidden);
        // The badge is drawn through the label's style sheet and not as a pixmap, so the picture's
        // name is searched for there.
        QCOMPARE(duration->styleSheet().contains("live.png"), badge);
        if (badge)
            QCOMPARE(duration->size(), QSize(48, 20));
    }

    void rowHeights_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("height");
        // Heights add up from a closed row of 114: loading adds 85, retry 248, and the preview its
        // previewHeight(). Retry with preview on Jamendo makes 114 + 248 + 100 = 462.
        QTest::newRow("closed") << 1 << false << false << false << 114;
        QTest::newRow("loading") << 1 << true << false << false << 199;
        QTest::newRow("retry") << 1 << false << true << false << 362;
        QTest::newRow("retry and preview on Jamendo") << 5 << false << true << true << 462;
        QTest::newRow("preview on YouTube") << 1 << false << false << true << 410;
    }

    void rowHeights()
    {
        QFETCH(int, siteType);
        QFETCH(bool, loading);
        QFETCH(bool, retry);
        QFETCH(bool, preview);
        QFETCH(int, height);
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "Heights"), siteType);
        // The closed case too looks up retryBlock and loadingBlock below, so the panel is asked
        // for whatever the data row opens.
        row->ensureDetailPanel();
        if (loading)
            row->setLoadingShown(true);
        if (retry)
            row->setRetryShown(true);
        row->setPreviewShown(preview);
        QCOMPARE(row->height(), height);
        // The list item is 3 px taller than its row. Both must change together, or the list would
        // clip an opened row or leave a hole below a closed one.
        QCOMPARE(row->listItem()->sizeHint().height(), height + 3);
        // isVisibleTo() answers as if the row were on screen, which suits a list that is not
        // shown.
        QCOMPARE(child<QFrame>(row, "retryBlock")->isVisibleTo(row), retry);
        QCOMPARE(child<QFrame>(row, "loadingBlock")->isVisibleTo(row), loading);
        row->setBatchState(true);
        QCOMPARE(row->height(), SearchListItemWd::kBatchHeight);
        QVERIFY(!row->isPreviewShown() && !row->isLoadingShown());
        QCOMPARE(child<QStackedWidget>(row, "stackedWidget")->currentIndex(), 1);
        row->setBatchState(false);
        // Batch mode ends loading and preview for good but merely covers the retry state: on
        // return a retry row is back at 114 + 248 = 362 and the others are at 114.
        QCOMPARE(row->height(), 114 + (retry ? 248 : 0));
    }

    void batchClickTogglesCheck()
    {
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "Batch"));
        row->setBatchState(true);
        QSignalSpy toggled(row, &BaseSearchItemObject::checkStateChanged);
        // Only the left button toggles, so a right click at the same point has to leave the count
        // at 0.
        QTest::mouseClick(row, Qt::RightButton, {}, QPoint(300, 40));
        QCOMPARE(toggled.count(), 0);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(300, 40));
        QCOMPARE(toggled.count(), 1);
        // The fixture's result starts out checked, so a single toggle leaves it unchecked, and the
        // click has to reach the data object and not just the row.
        QVERIFY(!made.data.first()->isChecked());
    }

    void spanishNarrowsMoreFormatsButton()
    {
        HiveTranslatorManage::instance()->setLanguage("es");
        Rows made;
        SearchListItemWd *built = addRow(made, result(1, "Idioma"));
        // Building a row while Spanish is already set leaves the button at its full 140. The
        // narrowing checked further down comes with the language change.
        QCOMPARE(child<QWidget>(built, "searchItemDownloadBtn")->width(), 140);
        HiveTranslatorManage::instance()->setLanguage("fr");
        SearchListItemWd *row = addRow(made, result(2, "Langue"));
        auto *button = child<QWidget>(row, "searchItemDownloadBtn");
        QCOMPARE(button->width(), 140);
        // The switch reaches the widgets as a posted language-change event.
        HiveTranslatorManage::instance()->setLanguage("es");
        auto *title = child<QLabel>(row, "downloadBtnTitle");
        QTRY_COMPARE(title->text(), QString("Descargar"));
        // Narrowed, yet as wide as its word needs.
        QTRY_VERIFY(button->width() >= 116 && button->width() < 140);
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
        // The language belongs to the whole process, so it goes back to English for the tests that
        // follow. Waiting for the label makes sure the posted event has been handled before the
        // rows go.
        HiveTranslatorManage::instance()->setLanguage("en");
        QTRY_COMPARE(child<QLabel>(row, "downloadBtnTitle")->text(), QString("Download"));
    }

    void downloadedBadgeForArchivedItem()
    {
        const QString url = "https://www.youtube.com/watch?v=archived";
        auto item = LibraryItemPtr::create();
        item->fileId = 4242;
        item->sourceUrl = url;
        item->format = "mp3";
        // Registered before the row is built. Item and row are tied together by the source URL,
        // which both carry.
        DataManage::instance()->addDownloadedItem(item);
        Rows made;
        SearchListItemWd *row = addRow(made, result(1, "Archived", url));
        ListItemPrivateData *data = made.data.first().get();
        // The library holds an mp3, yet m4a counts as downloaded and mp4 does not: the match goes
        // by audio or video and not by the exact extension.
        data->onUpdateRepeatDownState("m4a");
        QVERIFY(data->isDownloaded());
        data->onUpdateRepeatDownState("mp4");
        QVERIFY(!data->isDownloaded());
        // Asked through the row, the check updates the data object as well as the badge. The mp4
        // question just before left the object at false, so true at the end proves it.
        row->onUpdateRepeatDownTag("mp3");
        auto *snapshot = child<QLabel>(row, "searchItemSnapshot");
        QList<QLabel *> badges = snapshot->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(badges.size(), 1);
        QVERIFY(badges.first()->isVisibleTo(row));
        // 140 + 20 = 160, the width of a tile, so the badge sits flush in the top right corner of
        // the snapshot.
        QCOMPARE(badges.first()->geometry(), QRect(140, 0, 20, 20));
        QVERIFY(data->isDownloaded());
        // The library is shared by the whole run, so the item is taken out again.
        DataManage::instance()->removeDownloadedItem(item);
    }

    void bandCuts_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QSize>("saved");
        // A 4:3 picture is cut to a 16:9 band, here 1280 x 720, and then shrunk to a height of 70:
        // 70 * 16 / 9 = 124.4, so 124 wide.
        QTest::newRow("large is shrunk") << QSize(1280, 960) << true << QSize(124, 70);
        // Cut to the same shape, 400 * 9 / 16 = 225, but small enough to keep its pixels.
        QTest::newRow("small is cut") << QSize(400, 300) << true << QSize(400, 225);
        // Exactly 16:9 needs no cut, and without a cut there is no shrinking either, although the
        // picture is as wide as the first one.
        QTest::newRow("wide enough") << QSize(1280, 720) << false << QSize(1280, 720);
        QTest::newRow("wider") << QSize(500, 200) << false << QSize(500, 200);
    }

    void bandCuts()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, cut);
        QFETCH(QSize, saved);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::white);
        bool wasCut = false;
        QCOMPARE(SearchThumbnails::cutToBand(image, &wasCut).size(), saved);
        QCOMPARE(wasCut, cut);
    }

    void tiktokTiles_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        // The picture is scaled to the tile's height of 90 and centred in 160: (160 - 50) / 2 =
        // 55.
        QTest::newRow("50 x 90") << QSize(50, 90) << 55 << 50;
        // 180 x 360 at a height of 90 is 45 wide. (160 - 45) / 2 = 57.5, rounded down to 57.
        QTest::newRow("180 x 360") << QSize(180, 360) << 57 << 45;
    }

    void tiktokTiles()
    {
        QFETCH(QSize, picture);
        QFETCH(int, x);
        QFETCH(int, width);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QImage tile = SearchThumbnails::tiktokTile(image);
        QCOMPARE(tile.size(), QSize(160, 90));
        const QColor grey(247, 247, 247);
        // Looks at the pixels just outside and just inside both edges, halfway down, so a shift or
        // a wrong width of a single pixel is noticed.
        QCOMPARE(tile.pixelColor(x - 1, 45), grey);
        QCOMPARE(tile.pixelColor(x, 45), QColor(Qt::black));
        QCOMPARE(tile.pixelColor(x + width - 1, 45), QColor(Qt::black));
        QCOMPARE(tile.pixelColor(x + width, 45), grey);
    }

    // The fetched file is cut, shrunk and saved once; a row built again shows it without a server hit.
    void thumbnailFetchedOnceAndMapped()
    {
        const QString url = m_harness.url("/thumb1280x960.jpg");
        // Other tests fetch the same path, so the log is emptied for the hit count to speak of
        // this test alone.
        m_harness.server().clearLog();
        Rows made;
        SearchListItemWd *row = addRow(made, result(501, "Pictured"));
        row->setThumbnail(url);
        auto *snapshot = child<QLabel>(row, "searchItemSnapshot");
        // Read before the event loop has run again, so the fetched picture cannot have reached the
        // label yet and this is still the placeholder.
        const QPixmap placeholder = snapshot->pixmap(Qt::ReturnByValue);
        QTRY_VERIFY_WITH_TIMEOUT(!SearchThumbnails::instance()->mappedFile(501).isEmpty(), 30000);
        // No further waiting: by the time the file is mapped the label must already show the
        // picture.
        QVERIFY(snapshot->pixmap(Qt::ReturnByValue).toImage() != placeholder.toImage());
        const QString file = StoragePath::snapshotPath(url);
        QCOMPARE(SearchThumbnails::instance()->mappedFile(501), file);
        // Read from the file's header: 1280 x 960 was saved as the small band of bandCuts(), not
        // as it came from the server.
        QCOMPARE(QImageReader(file).size(), QSize(124, 70));
        QCOMPARE(m_harness.server().hitCount("/thumb1280x960.jpg"), 1);

        Rows again;
        SearchListItemWd *rebuilt = addRow(again, result(501, "Pictured"));
        rebuilt->setThumbnail(url);
        // Nothing waits between setThumbnail() and this line, so a known uuid must get its picture
        // within the call itself.
        const QPixmap shown = child<QLabel>(rebuilt, "searchItemSnapshot")->pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.size(), QSize(160, 90));
        TRY_COMPARE_AND_HOLD(m_harness.server().hitCount("/thumb1280x960.jpg"), 1, 200);
    }

    // Search after search keeps only the latest tiles: the older go, and come back from their files when asked for
    // again (later, not at once), without asking the server again.
    void onlyTheLatestTilesAreKept()
    {
        SearchThumbnails *thumbnails = SearchThumbnails::instance();
        QObject receiver;
        // The query makes each tile a URL of its own, while the server counts them together under
        // the one path.
        const auto tileUrl
            = [this](int uuid) { return m_harness.url(QStringLiteral("/thumb1280x960.jpg?tile=%1").arg(uuid)); };
        int arrived = 0;
        // Starts the requests and waits until as many usable pictures have come. Null pictures are
        // not counted, so one failed fetch lets the wait run out and the wave report false.
        const auto fetchWave = [&](int firstUuid, int count) {
            arrived = 0;
            for (int uuid = firstUuid; uuid < firstUuid + count; ++uuid)
                thumbnails->fetch(uuid, tileUrl(uuid), 1, &receiver,
                                  [&](const QPixmap &picture) { arrived += picture.isNull() ? 0 : 1; });
            return QTest::qWaitFor([&] { return arrived == count; }, 60000);
        };
        m_harness.server().clearLog();
        const int older = 600;
        const int newer = 700;
        QVERIFY(fetchWave(older, 20));
        // As many new tiles as the store keeps, so the 20 older ones must go without exception.
        QVERIFY(fetchWave(newer, SearchThumbnails::kKeptTiles));
        for (int uuid = older; uuid < older + 20; ++uuid)
            QVERIFY2(thumbnails->mappedFile(uuid).isEmpty(), qPrintable(QString::number(uuid)));
        for (int uuid = newer; uuid < newer + SearchThumbnails::kKeptTiles; ++uuid)
            QVERIFY2(!thumbnails->mappedFile(uuid).isEmpty(), qPrintable(QString::number(uuid)));
        const int fetched = m_harness.server().hitCount("/thumb1280x960.jpg");
        QCOMPARE(fetched, 20 + SearchThumbnails::kKeptTiles);

        QPixmap kept;
        thumbnails->fetch(newer, tileUrl(newer), 1, &receiver, [&](const QPixmap &picture) { kept = picture; });
        // A kept tile is handed over within the fetch() call, so its size can be checked without
        // waiting.
        QCOMPARE(kept.size(), QSize(160, 90));
        QPixmap readAgain;
        thumbnails->fetch(older, tileUrl(older), 1, &receiver, [&](const QPixmap &picture) { readAgain = picture; });
        // A dropped tile must not come within the call: reading its file there would hold up the
        // interface. It arrives later, and the unchanged hit count below shows that the file was
        // its source.
        QVERIFY(readAgain.isNull());
        QTRY_COMPARE_WITH_TIMEOUT(readAgain.size(), QSize(160, 90), 30000);
        QCOMPARE(m_harness.server().hitCount("/thumb1280x960.jpg"), fetched);

        // The tiles are all that is kept: the fetcher holds none of the pictures it read for them.
        QPixmap fromFetcher;
        PictureFetcher::instance()->fetchScaled(tileUrl(newer), SearchThumbnails::kTileHeight, &receiver,
                                                [&](const QPixmap &picture) { fromFetcher = picture; });
        // A picture held in the fetcher's memory would have been delivered within the call, so
        // null at this point means that it keeps none.
        QVERIFY(fromFetcher.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!fromFetcher.isNull(), 30000);
    }

    void hugeThumbnailCostsWhatTheTileNeeds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        QTest::newRow("200 megapixels: refused as broken") << 20000 << 10000 << false;
        QTest::newRow("49 megapixels: read down") << 7000 << 7000 << true;
    }

    // Small on the wire, huge decoded: the row (fetched, cut and shown) costs what a normal row costs.
    void hugeThumbnailCostsWhatTheTileNeeds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, shown);
        const QString path = QStringLiteral("/huge%1x%2.png").arg(width).arg(height);
        m_harness.server().route(path.toUtf8(), TestHttpServer::Response::text(hugePng(width, height))
                                                    .withHeader("Content-Type", "image/png"));
        // Builds a row, starts its thumbnail and gives the growth of peak memory in KiB, or
        // nothing if work is still going on after 30 seconds. Done means that the fetcher has let
        // go of the URL and the thread pool is idle, so decoding on other threads is counted too.
        const auto rowPeakKiB = [this](int uuid, const QString &url) {
            Rows made;
            SearchListItemWd *row = addRow(made, result(uuid, "Pictured"));
            return peakGrowthKiB([&] { row->setThumbnail(url); },
                                 [&] {
                                     return !PictureFetcher::instance()->isFetching(url)
                                         && QThreadPool::globalInstance()->activeThreadCount() == 0;
                                 },
                                 30000);
        };
        // Measured first as the yardstick. The path in the query makes the URL new for each case,
        // so the picture is really fetched and decoded. The remainder keeps uuids apart: 20000 % 7
        // = 1 gives 521 and 531, 7000 % 7 = 0 gives 520 and 530.
        const std::optional<qint64> normal = rowPeakKiB(520 + width % 7, m_harness.url("/thumb1280x960.jpg?" + path));
        QVERIFY2(normal, "the normal row's picture was still being fetched");
        const int uuid = 530 + width % 7;
        const std::optional<qint64> huge = rowPeakKiB(uuid, m_harness.url(path));
        QVERIFY2(huge, "the huge picture was still being fetched");
        // The margin is 50 MiB. Decoded in full at 4 bytes a pixel, 7000 x 7000 would take about
        // 191,000 KiB and 20000 x 10000 four times that, so neither could pass.
        QVERIFY2(*huge < *normal + 50 * 1024,
                 qPrintable(QStringLiteral("normal %1 KiB, huge %2 KiB").arg(*normal).arg(*huge)));
        // A refused picture must leave no mapping behind; the one that was read down must have
        // one.
        QCOMPARE(!SearchThumbnails::instance()->mappedFile(uuid).isEmpty(), shown);
    }

    void tiktokThumbnailIsNotRewritten()
    {
        const QString url = m_harness.url("/thumb180x360.jpg");
        Rows made;
        SearchListItemWd *row = addRow(made, result(502, "Portrait", "https://www.tiktok.com/@a/video/1"), 7);
        row->setThumbnail(url);
        QTRY_VERIFY_WITH_TIMEOUT(!SearchThumbnails::instance()->mappedFile(502).isEmpty(), 30000);
        // Site type 7 keeps the file as served. The grey sides belong to the tile made for display
        // and are not written to disk.
        QCOMPARE(QImageReader(StoragePath::snapshotPath(url)).size(), QSize(180, 360));
        const QImage shown = child<QLabel>(row, "searchItemSnapshot")->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), QSize(160, 90));
        // The picture takes x from 57 to 101 of the tile, as in tiktokTiles(), so x = 10 lies in
        // the grey beside it.
        QCOMPARE(shown.pixelColor(10, 45), QColor(247, 247, 247));
    }

    // Under the program's style sheet the outlined buttons keep their white face, so their accent-coloured
    // label and arrow stay readable.
    void downloadButtonsShowTheirLabels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("one-click") << "searchItemQuickDownloadBtn" << "mp3BtnText";
        QTest::newRow("more formats") << "searchItemDownloadBtn" << "downloadBtnTitle";
    }

    void downloadButtonsShowTheirLabels()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        Rows made;
        SearchListItemWd *row = addRow(made, result(701, "Outlined buttons"));
        // The list is put on screen here because the sizes and positions below need a finished
        // layout.
        made.list->show();
        QVERIFY(QTest::qWaitForWindowExposed(made.list.get()));
        auto *shownButton = child<QPushButton>(row, qPrintable(button));
        auto *shownLabel = child<QLabel>(row, qPrintable(label));
        QVERIFY(!shownLabel->text().isEmpty());
        QVERIFY(shownLabel->width() > 10 && shownLabel->height() > 10);
        // Button and label are both converted to the row's coordinates, so they can be compared
        // whatever widgets lie between them.
        const QRect face(shownButton->mapTo(row, QPoint()), shownButton->size());
        QVERIFY(face.contains(QRect(shownLabel->mapTo(row, QPoint()), shownLabel->size())));
        // The button as the row draws it, over the row's own white.
        const QImage picture = row->grab(face).toImage();
        int accent = 0;
        int light = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                // Within 23 of the accent 28, 141, 252 in each channel. Blended pixels at the
                // edges of letters mostly fall outside this and outside the light test, so the two
                // counts need not add up to the area.
                if (qAbs(colour.red() - 28) < 24 && qAbs(colour.green() - 141) < 24 && qAbs(colour.blue() - 252) < 24)
                    ++accent;
                else if (colour.lightness() > 230)
                    ++light;
            }
        }
        // Taken from the grabbed picture and not from the button, since a scaled screen gives the
        // picture more pixels than the widget has units.
        const int area = picture.width() * picture.height();
        // Text and outline take a small part of the face; a filled button would be nearly all accent.
        QVERIFY2(accent > 0 && accent < area / 3, qPrintable(QStringLiteral("%1 of %2").arg(accent).arg(area)));
        QVERIFY(light > area / 2);
    }

    void grabRowsInTheirStates()
    {
        Rows made;
        SearchListItemWd *normal = addRow(made, result(601, "Evening walk through the old harbour, filmed in one take"));
        normal->setThumbnail(m_harness.url("/thumb400x300.jpg"));
        SearchListItemWd *downloaded = addRow(made, result(602, "A song the library already holds"));
        downloaded->setThumbnail(m_harness.url("/thumb1280x720.jpg"));
        // Sets the badge directly; no library item is needed for the picture.
        downloaded->setDownloadedMark(true);
        SearchListItemWd *live = addRow(made, result(603, "Harbour camera, live", "https://www.youtube.com/watch?v=live", ""));
        live->setDuration(QString(), false);
        SearchListItemWd *loading = addRow(made, result(604, "Formats on their way"));
        loading->ensureDetailPanel();
        loading->setLoadingShown(true);
        // Waits for the two rows that were given a thumbnail; the other two keep their
        // placeholders.
        QTRY_VERIFY_WITH_TIMEOUT(!SearchThumbnails::instance()->mappedFile(601).isEmpty()
                                     && !SearchThumbnails::instance()->mappedFile(602).isEmpty(),
                                 30000);
        made.list->show();
        QVERIFY(QTest::qWaitForWindowExposed(made.list.get()));
        QVERIFY(saveGrab(made.list.get(), "search-rows-normal.png"));
        loading->setLoadingShown(false);
        loading->setRetryShown(true);
        made.list->scrollToBottom();
        // Lets the scrolling and the new row height reach the screen before the grab.
        QTest::qWait(50);
        QVERIFY(saveGrab(made.list.get(), "search-rows-retry.png"));
        loading->setRetryShown(false);
        for (SearchListItemWd *row : made.rows)
            row->setBatchState(true);
        // One row is unchecked through its data object so that the batch picture shows both states
        // of the check box.
        made.data[1]->setChecked(false);
        QTest::qWait(50);
        QVERIFY(saveGrab(made.list.get(), "search-rows-batch.png"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestResultRows)
#include "tst_resultrows.moc"
