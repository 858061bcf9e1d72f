// A process killed in the middle of a download: the next process lists the item as unfinished, and started again
// it resumes from the partial file and files a byte-identical copy.

#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "managerharness.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

constexpr qint64 kSize = 4 * 1024 * 1024;

} // namespace

class TestManagerKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook")); // shared with the child
        QVERIFY(m_harness.start(false));
        TestHttpServer::Response slow;
        slow.patternSize = kSize;
        slow.acceptRanges = true;
        slow.bytesPerSecond = 768 * 1024;
        m_harness.server().route("/slow.vtt", slow);
    }

    void killedDownloadResumesInTheNextProcess()
    {
        QProcess child;
        QProcessEnvironment environment = m_harness.home().environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TUNEBROOK_TEST_DIR "/managerchild"),
                    { m_harness.url("/slow.vtt"), m_harness.location() });
        QVERIFY(child.waitForStarted());
        int fileId = -1;
        qint64 progress = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                while (child.canReadLine()) {
                    const QList<QByteArray> words = child.readLine().trimmed().split(' ');
                    if (words.value(0) == "file")
                        fileId = words.value(1).toInt();
                    else if (words.value(0) == "progress")
                        progress = words.value(1).toLongLong();
                }
                // The engine keeps its resume record beside the partial file from two seconds in.
                const QStringList records
                    = QDir(StoragePath::downloadingFolder()).entryList({ QStringLiteral("*.rec") }, QDir::Files);
                return fileId > 0 && progress > kSize / 4 && !records.isEmpty();
            },
            30000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        DataManage *manager = DataManage::instance();
        QSignalSpy loaded(manager, &DataManage::sAllLibraryData);
        manager->requestAllLibrary();
        QVERIFY(loaded.wait(30000));
        LibraryItemPtr item;
        for (const LibraryItemPtr &each : loaded.first().first().value<QVector<LibraryItemPtr>>()) {
            if (each->fileId == fileId)
                item = each;
        }
        QVERIFY(item);
        QVERIFY(item->isDownloading());
        // What the download list does with an unfinished row at start-up.
        item->setProgressState(DataManage::ProgressStopped);
        manager->registerItem(item);

        m_harness.server().clearLog();
        manager->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("video/Survivor.vtt"));
        QVERIFY(ManagerHarness::fileBytes(item->filePath) == TestHttpServer::patternBytes(0, kSize));
        const QList<TestHttpServer::Request> requests = m_harness.server().requests("/slow.vtt");
        QVERIFY(!requests.isEmpty());
        const QByteArray range = requests.first().header("range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        QVERIFY(range.mid(6).split('-').first().toLongLong() > 0);
    }

private:
    ManagerHarness m_harness;
};

QTEST_GUILESS_MAIN(TestManagerKill)
#include "tst_managerkill.moc"
