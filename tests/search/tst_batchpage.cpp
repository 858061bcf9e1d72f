// The stand-alone bulk-download page and its two check rows, offscreen, with the real search service (thumbnails
// from the loopback server through the engine) and the real download manager on a temporary home.

#include "search/batchlistinsitemwd.h"
#include "search/batchlistitemwd.h"
#include "search/batchmidwd.h"
#include "search/batchpage.h"

#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

#include "resultsfixture.h"
#include "searchharness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QJsonObject videoResult(int n, const QString &thumbnail = QString())
{
    return { { "title", QStringLiteral("Clip %1").arg(n) },
             { "url", QStringLiteral("https://www.example.com/watch?v=%1").arg(n) },
             { "duration", QStringLiteral("3:2%1").arg(n) },
             { "viewCount", "12K" },
             { "publishedAt", "2 years ago" },
             { "thumbnail", thumbnail } };
}

QJsonObject photoResult(int n, int bit, bool parsed, const QJsonArray &images = {})
{
    return { { "title", QStringLiteral("Post %1").arg(n) },
             { "url", QStringLiteral("https://www.instagram.com/p/%1/").arg(n) },
             { "publishedAt", "2026-05-01" },
             { "duration", "0:15" },
             { "bit", bit },
             { "isParsed", parsed },
             { "download_info", QJsonObject { { "images", images } } } };
}

QJsonArray videoResults(int count)
{
    QJsonArray results;
    for (int i = 1; i <= count; ++i)
        results.append(videoResult(i));
    return results;
}

BatchMidWd *barOf(BatchPage &page)
{
    return page.findChild<BatchMidWd *>(QStringLiteral("batchMidFrame"));
}

QPushButton *checkboxOf(QWidget *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"));
}

QImage snapshotOf(QWidget *row)
{
    return row->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

class TestBatchPage : public QObject
{
    Q_OBJECT

private:
    // The items the download manager made of one request, in order.
    QList<LibraryItemPtr> insertedAfter(const std::function<void()> &action, int expected)
    {
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        action();
        QList<LibraryItemPtr> items;
        if (expected > 0 && !QTest::qWaitFor([&] { return inserted.size() >= expected; }, 10000))
            return items;
        for (const QList<QVariant> &signal : qAsConst(inserted))
            items << signal.at(0).value<LibraryItemPtr>();
        return items;
    }

    SearchHarness m_harness;
    QImage m_placeholder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        DataManage::instance()->setPauseNewItems(true);
        m_placeholder = QPixmap(QStringLiteral(":/image/downloading_picture.png")).toImage();
        QVERIFY(!m_placeholder.isNull());
        for (const char *name : { "/a.jpg", "/b.jpg", "/c.jpg" })
            m_harness.server().route(name, TestHttpServer::Response::text(resultsfixture::jpegBytes(240, 135))
                                               .withHeader("Content-Type", "image/jpeg"));
    }

    void cleanupTestCase() { Grabhiveutil::instance()->terminationAll(); }

    void emptyPageCountsNothing()
    {
        BatchPage page;
        page.setResults({});
        QCOMPARE(page.rowCount(), 0);
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/0)"));
    }

    void thumbnailsReachTheirOwnRows()
    {
        BatchPage page;
        page.resize(664, 509);
        page.setResults({ videoResult(1, m_harness.url("/a.jpg")), videoResult(2), videoResult(3, m_harness.url("/b.jpg")),
                          videoResult(4, m_harness.url("/c.jpg")) });
        page.show();
        for (int i : { 0, 2, 3 })
            QTRY_VERIFY_WITH_TIMEOUT(snapshotOf(page.row(i)) != m_placeholder, 15000);
        QCOMPARE(snapshotOf(page.row(1)), m_placeholder);
        QCOMPARE(page.row(1)->thumbnailRequest(), -1);
        // A reply for another request changes nothing.
        const QImage shown = snapshotOf(page.row(0));
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(Qt::red);
        page.row(0)->onUpdateImage(page.row(2)->thumbnailRequest(), other);
        page.row(1)->onUpdateImage(page.row(0)->thumbnailRequest(), other);
        QCOMPARE(snapshotOf(page.row(0)), shown);
        QCOMPARE(snapshotOf(page.row(1)), m_placeholder);
        QVERIFY(resultsfixture::saveGrab(&page, QStringLiteral("batchpage.png")));
    }

    void rowCheckEmitsOnlyOnChange()
    {
        BatchListItemWd row;
        QSignalSpy checked(&row, &BatchRowBase::sBatchItemChecked);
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
        QVERIFY(!expected.isNull());
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("bitTypeLabel"))->pixmap(Qt::ReturnByValue).toImage(),
                 expected);
    }

    void mediaAddressIsTheLastFormats_data()
    {
        QTest::addColumn<QJsonArray>("formats");
        QTest::addColumn<QString>("mediaUrl");
        QTest::newRow("three entries") << QJsonArray { QJsonObject { { "url", "https://m/1" } },
                                                       QJsonObject { { "url", "https://m/2" } },
                                                       QJsonObject { { "url", "https://m/3" } } }
                                       << "https://m/3";
        QTest::newRow("last without url") << QJsonArray { QJsonObject { { "url", "https://m/1" } }, QJsonObject {} }
                                          << QString();
        QTest::newRow("empty array") << QJsonArray {} << "https://before";
    }

    void mediaAddressIsTheLastFormats()
    {
        QFETCH(QJsonArray, formats);
        QFETCH(QString, mediaUrl);
        BatchListInsItemWd row;
        row.setDownloadFormats({ QJsonObject { { "url", "https://before" } } });
        row.setDownloadFormats(formats);
        QCOMPARE(row.mediaUrl(), mediaUrl);
    }

    void textsSurviveResizeAndLanguageSwitch()
    {
        BatchPage page;
        QJsonArray photos { photoResult(1, 4, false) };
        page.setResults(videoResults(1));
        auto *video = qobject_cast<BatchListItemWd *>(page.row(0));
        QVERIFY(video);
        BatchPage photoPage;
        photoPage.setInsMode(true);
        photoPage.setResults(photos);
        auto *photo = qobject_cast<BatchListInsItemWd *>(photoPage.row(0));
        QVERIFY(photo);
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
        page.setResults(videoResults(5));
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/5)"));
        QSignalSpy toggled(barOf(page), &BatchMidWd::sAllToggled);
        auto *all = page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"));
        all->click();
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(5/5)"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(page.row(i)->isChecked());
        all->click();
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/5)"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!page.row(i)->isChecked());
        // A second fill while select-all is on: nothing checked, the button stays.
        all->click();
        page.setResults(videoResults(3));
        QVERIFY(barOf(page)->isAllChecked());
        QCOMPARE(barOf(page)->countText(), QStringLiteral("(0/3)"));
        QVERIFY(!page.row(0)->isChecked());
    }

    void checkingTheLastRowTurnsSelectAllOn()
    {
        BatchPage page;
        page.setResults(videoResults(3));
        QSignalSpy toggled(barOf(page), &BatchMidWd::sAllToggled);
        checkboxOf(page.row(0))->click();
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
        QTest::newRow("mp3 to a folder") << 1 << "320k" << m_harness.home().path() + "/picked" << true;
    }

    void videoPageSendsTheHeadersChoice()
    {
        QFETCH(int, type);
        QFETCH(QString, quality);
        QFETCH(QString, path);
        QFETCH(bool, music);
        BatchPage page;
        page.setResults(videoResults(3));
        checkboxOf(page.row(0))->click();
        checkboxOf(page.row(2))->click();
        const QList<LibraryItemPtr> items = insertedAfter([&] { page.onDownload(type, quality, path); }, 2);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->title, QStringLiteral("Clip 1"));
        QCOMPARE(items.at(1)->title, QStringLiteral("Clip 3"));
        for (const LibraryItemPtr &item : items) {
            QCOMPARE(item->isMusic(), music);
            QCOMPARE(item->isVideo(), !music);
            QCOMPARE(item->favicon, QStringLiteral("https://www.example.com/favicon.ico"));
        }
        // The checks stay: the page does not change after a download.
        QVERIFY(page.row(0)->isChecked() && page.row(2)->isChecked());
    }

    void photoPageSendsEachRowsOwnKind()
    {
        BatchPage page;
        page.setInsMode(true);
        const QJsonArray images { QJsonObject { { "url", m_harness.url("/media/photo.jpg") } } };
        page.setResults({ photoResult(1, 4, true, images), photoResult(2, 2, false), photoResult(3, 4, false) });
        for (int i = 0; i < 3; ++i)
            page.row(i)->setChecked(true);
        const QList<LibraryItemPtr> items = insertedAfter([&] { page.onDownload(1, QStringLiteral("320k"), QString()); }, 2);
        QVERIFY(items.size() >= 2);
        QCOMPARE(items.at(0)->title, QStringLiteral("Post 1"));
        QVERIFY(items.at(0)->isImage());
        QVERIFY(items.at(0)->sourceUrl.contains(QLatin1String("/media/photo.jpg"))
                || items.at(0)->downloadUrl.contains(QLatin1String("/media/photo.jpg")));
        QCOMPARE(items.at(1)->title, QStringLiteral("Post 2"));
        QVERIFY(items.at(1)->isVideo());
    }

    void nothingCheckedSendsNothing()
    {
        // Items of the previous request may still be on their way.
        QTest::qWait(1000);
        BatchPage page;
        page.setResults(videoResults(4));
        QSignalSpy ball(DataManage::instance(), &DataManage::sShowBallAnimation);
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        page.onDownload(3, QStringLiteral("720p"), QString());
        QTest::qWait(300);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(ball.size(), 0);
        QCOMPARE(DataManage::instance()->queuedBatchCount(), 0);
    }
};

QTEST_MAIN(TestBatchPage)

#include "tst_batchpage.moc"
