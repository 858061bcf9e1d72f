// The task count chosen on the Download page reaches the real engine at once: six loopback downloads queued
// through the real download manager never run more than the chosen four at a time.

#include "data/config.h"
#include "engine/datamanage.h"
#include "managerharness.h"
#include "settings/downloadsetting.h"
#include "widgets/stdicondropdown.h"

#include <QtTest>

class TestDownloadTasks : public QObject
{
    Q_OBJECT

private:
    ManagerHarness m_harness;

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(false));
        QVERIFY(ManagerHarness::makeMedia(
            m_harness.mediaPath("tone.mp3"),
            { "-f", "lavfi", "-i", "sine=f=440:duration=3", "-c:a", "libmp3lame", "-b:a", "128k" }));
        TestHttpServer::Response slow = TestHttpServer::Response::text(m_harness.mediaBytes("tone.mp3"));
        slow.bytesPerSecond = 24 * 1024;
        m_harness.server().route("/tone.mp3", slow.withHeader("Content-Type", "audio/mpeg"));
    }

    void chosenCountLimitsTheDownloads()
    {
        DownloadSetting page;
        page.findChild<StdIconDropdown *>(QStringLiteral("settingMaxDownloadTasks"))->setCurrentIndex(3);
        QCOMPARE(Config::instance()->maxDownloadTasks(), 4);
        QList<LibraryItemPtr> items;
        for (int i = 0; i < 6; ++i) {
            items << m_harness.insertItem(QStringLiteral("Tone %1").arg(i), LibraryItem::KindMusic,
                                          QStringLiteral("mp3"), m_harness.url("/tone.mp3"));
            DataManage::instance()->startDownload(items.last());
        }
        for (const LibraryItemPtr &item : qAsConst(items))
            QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(m_harness.server().maxConcurrent("/tone.mp3"), 4);
    }
};

QTEST_MAIN(TestDownloadTasks)
#include "tst_downloadtasks.moc"
