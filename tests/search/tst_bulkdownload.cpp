// Bulk download from a result page: the batch built from every held result (not only the rows in view), the
// skip of results already in the library, and the collection of whole lists page by page, offscreen with the real
// settings, database, download manager, search service and engine on a temporary home.

#include "search/listitemprivatedata.h"
#include "search/searchbatchrequest.h"
#include "search/searchresultlist.h"

#include "data/libraryitem.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

#include "resultsfixture.h"
#include "searchharness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace resultsfixture;

namespace {

// A buffer holding `results` in the given order, numbered from 1.
void fill(SearchResultList &list, const QList<QJsonObject> &results)
{
    int uuid = list.itemCount();
    for (QJsonObject json : results) {
        json.insert(QStringLiteral("uuid"), ++uuid);
        list.insertItemJson(uuid, json);
        list.insertItemData(uuid, new ListItemPrivateData(json));
    }
}

DataManage::Presence inLibrary(const QString &url, const QString &format)
{
    return DataManage::instance()->isDownloaded(url, format) ? DataManage::Presence::Filed
                                                             : DataManage::Presence::Absent;
}

} // namespace

class TestBulkDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_harness.start()); }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void itemsFollowTheHeaderChoice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("checkedType");
        QTest::addColumn<QString>("ext");
        QTest::newRow("audio into the current location") << 1 << "320k" << QString() << "music" << "mp3";
        QTest::newRow("video into a chosen folder") << 3 << "8640p" << "/tmp/chosen/" << "video" << "mp4";
    }

    void itemsFollowTheHeaderChoice()
    {
        QFETCH(int, type);
        QFETCH(QString, quality);
        QFETCH(QString, path);
        SearchResultList list("playlist", 1);
        QJsonObject first = result(0, "  First \n title ", "https://www.youtube.com/watch?v=a1", "4:01");
        first.insert("thumbnail", "https://i.ytimg.com/a1.jpg");
        first.insert("playlistTitle", "Mix");
        first.insert("searchType", "playlist");
        fill(list, { first, result(0, "Second", "https://www.youtube.com/watch?v=a2") });
        const auto outcome = SearchBatchRequest::build(list, { type, quality, path, false, true }, inLibrary);
        QCOMPARE(outcome.items.size(), 2);
        const QJsonObject item = outcome.items.at(0).toObject();
        QCOMPARE(item.value("checkedTitle").toString(), QStringLiteral("First title"));
        QCOMPARE(item.value("checkedUrl").toString(), QStringLiteral("https://www.youtube.com/watch?v=a1"));
        QTEST(item.value("checkedType").toString(), "checkedType");
        QTEST(item.value("checkedExt").toString(), "ext");
        QTEST(item.value("checkedQuality").toString(), "quality");
        QTEST(item.value("checkedLocation").toString(), "path");
        QCOMPARE(item.value("needChangeLocation").toBool(), !path.isEmpty());
        QCOMPARE(item.value("checkedNeedSubtitles").toBool(), false);
        QCOMPARE(item.value("isInstagram").toBool(), false);
        QVERIFY(!item.contains("downloadUrl"));
        QCOMPARE(item.value("checkedFavicon").toString(), QStringLiteral("https://www.youtube.com/favicon.ico"));
        QCOMPARE(item.value("checkedDuration").toString(), QStringLiteral("4:01"));
        QCOMPARE(item.value("duration").toString(), QStringLiteral("4:01"));
        QCOMPARE(item.value("checkedThumbnail").toString(), QStringLiteral("https://i.ytimg.com/a1.jpg"));
        QCOMPARE(item.value("playlistTitle").toString(), QStringLiteral("Mix"));
        QCOMPARE(item.value("searchType").toString(), QStringLiteral("playlist"));
        QCOMPARE(outcome.items.at(1).toObject().value("checkedUrl").toString(),
                 QStringLiteral("https://www.youtube.com/watch?v=a2"));
    }

    void photoPagesKeepEachResultsKind()
    {
        SearchResultList list("Videos", 6);
        QJsonObject photo = result(0, "Photo", "https://www.instagram.com/p/1/");
        photo.insert("bit", 4);
        photo.insert("isParsed", true);
        photo.insert("download_info", QJsonObject { { "images", QJsonArray { QJsonObject { { "url", "https://c/s.jpg" } },
                                                                           QJsonObject { { "url", "https://c/l.jpg" } } } } });
        QJsonObject clip = result(0, "Clip", "https://www.instagram.com/reel/2/");
        QJsonObject odd = result(0, "Odd", "https://www.instagram.com/x/3/");
        odd.insert("bit", 7);
        fill(list, { photo, clip, odd });
        const auto outcome = SearchBatchRequest::build(list, { 1, "320k", QString(), true, true }, inLibrary);
        QCOMPARE(outcome.items.size(), 3);
        const QJsonObject image = outcome.items.at(0).toObject();
        QCOMPARE(image.value("checkedType").toString(), QStringLiteral("image"));
        QCOMPARE(image.value("checkedExt").toString(), QStringLiteral("jpg"));
        QCOMPARE(image.value("downloadUrl").toString(), QStringLiteral("https://c/l.jpg"));
        QCOMPARE(outcome.items.at(1).toObject().value("checkedType").toString(), QStringLiteral("video"));
        QCOMPARE(outcome.items.at(1).toObject().value("downloadUrl").toString(), QString());
        // An unknown kind gets no type, and no extension borrowed from the result before it.
        const QJsonObject unknown = outcome.items.at(2).toObject();
        QVERIFY(!unknown.contains("checkedType"));
        QCOMPARE(unknown.value("checkedExt").toString(), QString());
    }

    void resultsInTheLibraryAreSkipped_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("items");
        QTest::newRow("skipped though never shown as a row") << true << "m4a" << 1;
        QTest::newRow("setting off downloads again") << false << "mp3" << 2;
        QTest::newRow("another format class is not a repeat") << true << "mp4" << 2;
    }

    void resultsInTheLibraryAreSkipped()
    {
        QFETCH(bool, skip);
        QFETCH(QString, format);
        const QString url = QStringLiteral("https://www.youtube.com/watch?v=kept");
        auto item = LibraryItemPtr::create();
        item->fileId = 7001;
        item->sourceUrl = url;
        item->format = format;
        DataManage::instance()->addDownloadedItem(item);
        SearchResultList list("Videos", 1);
        fill(list, { result(0, "Kept", url), result(0, "New"), result(0, "Unchecked") });
        list.itemData(3)->setChecked(false);
        const auto outcome = SearchBatchRequest::build(list, { 1, "320k", QString(), false, skip }, inLibrary);
        DataManage::instance()->removeDownloadedItem(item);
        QTEST(int(outcome.items.size()), "items");
        QVERIFY(outcome.anyChecked);
        QCOMPARE(list.itemData(1)->isDownloaded(), skip && format == QLatin1String("m4a"));
    }

    void everyHeldResultCountsNotOnlyTheWindow()
    {
        SearchResultList list("Videos", 6);
        QList<QJsonObject> results;
        for (int i = 0; i < 300; ++i)
            results << result(0, QStringLiteral("Tile %1").arg(i), QStringLiteral("https://www.instagram.com/p/%1/").arg(i));
        fill(list, results);
        const auto outcome = SearchBatchRequest::build(list, { 3, "1080p", QString(), true, true }, inLibrary);
        QCOMPARE(outcome.items.size(), 300);
        QCOMPARE(outcome.items.at(299).toObject().value("checkedTitle").toString(), QStringLiteral("Tile 299"));
    }

    void nothingCheckedIsTold()
    {
        SearchResultList list("Videos", 1);
        fill(list, { result(0, "One"), result(0, "Two") });
        list.setAllChecked(false);
        const auto outcome = SearchBatchRequest::build(list, { 1, "320k", QString(), false, true }, inLibrary);
        QVERIFY(outcome.items.isEmpty());
        QVERIFY(!outcome.anyChecked);
    }

private:
    SearchHarness m_harness;
};

QTEST_MAIN(TestBulkDownload)
#include "tst_bulkdownload.moc"
