// A process killed in the middle of a download: the next process lists the item as unfinished, and started again
// it resumes from the partial file and files a byte-identical copy. One killed while a complete download was being
// filed: the next start files it, once, under the name the cut-short filing chose.

#include "app/texthelpers.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "managerharness.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

constexpr qint64 kSize = 16 * 1024 * 1024;
// What a killed download may fetch again: the engine records its progress at least this often.
constexpr qint64 kRecordStep = 1024 * 1024;

// How far the filing of a complete song had come when its process ended.
enum Reached { BytesComplete, NameReserved, RowMarked, FileMoved };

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
        slow.bytesPerSecond = 3 * 1024 * 1024;
        m_harness.server().route("/slow.vtt", slow);
    }

    // SIGKILL leaves a resume record up to two seconds old; SIGTERM runs the program's quit, which stores the
    // queued rows and ends the engine with its resume state written.
    void endedDownloadResumesInTheNextProcess_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    void endedDownloadResumesInTheNextProcess()
    {
        QFETCH(int, signalNumber);
        QProcess child;
        QProcessEnvironment environment = m_harness.home().environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        QStringList arguments { m_harness.url("/slow.vtt"), m_harness.location() };
        if (signalNumber == SIGTERM)
            arguments << QString::number(kSize / 4);
        child.start(QStringLiteral(TUNEBROOK_TEST_DIR "/managerchild"), arguments);
        QVERIFY(child.waitForStarted());
        int fileId = -1;
        int queuedId = -1;
        qint64 progress = 0;
        const auto readLines = [&] {
            while (child.canReadLine()) {
                const QList<QByteArray> words = child.readLine().trimmed().split(' ');
                if (words.value(0) == "file")
                    fileId = words.value(1).toInt();
                else if (words.value(0) == "progress")
                    progress = words.value(1).toLongLong();
                else if (words.value(0) == "queued")
                    queuedId = words.value(1).toInt();
            }
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                readLines();
                if (signalNumber == SIGTERM)
                    return child.state() == QProcess::NotRunning;
                // The engine keeps its resume record beside the partial file from the first bytes on.
                const QStringList records
                    = QDir(StoragePath::downloadingFolder()).entryList({ QStringLiteral("*.rec") }, QDir::Files);
                return fileId > 0 && progress > kSize / 2 && !records.isEmpty();
            },
            30000));
        qint64 onDisk = 0;
        if (signalNumber == SIGKILL) {
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QFileInfoList partials
                = QDir(StoragePath::downloadingFolder()).entryInfoList({ QStringLiteral("*.part") }, QDir::Files);
            QCOMPARE(partials.size(), 1);
            onDisk = partials.first().size();
        } else {
            readLines();
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            QVERIFY(queuedId > 0);
            QVERIFY2(Database::instance()->libraryItemById(queuedId), "the row queued at quit was lost");
        }

        DataManage *manager = DataManage::instance();
        const LibraryItemPtr item = ManagerHarness::startUpRow(fileId);
        QVERIFY(item);
        QVERIFY(item->isDownloading());
        // Before any start its row shows how far it got (checked against where it goes on, below): total,
        // percent, paused.
        const qint64 shown = item->downloadedSize();
        QVERIFY(shown > 0);
        QCOMPARE(item->fileSize(), kSize);
        QCOMPARE(item->progress(), int(100 * item->downloadedSize() / kSize));
        QVERIFY(item->sizeText().startsWith(formatFileSize(item->downloadedSize(), false) + QLatin1Char('/')));
        // What the download list does with an unfinished row at start-up.
        item->setProgressState(DataManage::restoredState(*item));
        QCOMPARE(item->progressState(), int(DataManage::ProgressPaused));
        manager->registerItem(item);

        m_harness.server().clearLog();
        manager->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("video/Survivor.vtt"));
        QVERIFY(ManagerHarness::fileBytes(item->filePath) == TestHttpServer::patternBytes(0, kSize));
        QVERIFY(QFile::remove(item->filePath)); // the next row files under the same name
        const QList<TestHttpServer::Request> requests = m_harness.server().requests("/slow.vtt");
        QVERIFY(!requests.isEmpty());
        const QByteArray range = requests.first().header("range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        const qint64 resumedAt = range.mid(6).split('-').first().toLongLong();
        QCOMPARE(resumedAt, shown);
        // An ended engine wrote down everything it had, so nothing it reported is fetched again; a killed one
        // fetches again at most what came after its last record.
        const qint64 floor = signalNumber == SIGTERM ? progress : onDisk - kRecordStep;
        QVERIFY2(resumedAt >= floor, qPrintable(QStringLiteral("%1 < %2").arg(resumedAt).arg(floor)));
    }

    // A failed row says why in the next process too, and a new start forgets the old failure.
    void failureOutlivesTheProcess()
    {
        m_harness.server().route("/gone.vtt", TestHttpServer::Response::text("gone", 404));
        QProcess child;
        QProcessEnvironment environment = m_harness.home().environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TUNEBROOK_TEST_DIR "/managerchild"),
                    { m_harness.url("/gone.vtt"), m_harness.location() });
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        int fileId = -1;
        int failedWith = 0;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.value(0) == "file")
                fileId = words.value(1).toInt();
            else if (words.value(0) == "failed")
                failedWith = words.value(1).toInt();
        }
        QVERIFY(fileId > 0);
        QCOMPARE(failedWith, 404);

        DataManage *manager = DataManage::instance();
        const LibraryItemPtr item = ManagerHarness::startUpRow(fileId);
        QVERIFY(item);
        QCOMPARE(item->httpCode(), 404);
        QCOMPARE(item->resultText(), QStringLiteral("Error Code(404): HTTP FILE NOT FOUND"));
        item->setProgressState(DataManage::restoredState(*item));
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
        manager->registerItem(item);

        m_harness.server().route("/gone.vtt", TestHttpServer::Response::text("back again"));
        manager->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(QFile::remove(item->filePath)); // the next row files under the same name
        QVERIFY(manager->waitUntilSettled(QDeadlineTimer(10000)));
        const LibraryItemPtr row = ManagerHarness::row(fileId);
        QVERIFY(row);
        QVERIFY(row->isSuccess());
    }

    // Where the last process stopped in the filing of a complete song: before it chose a name, after it reserved
    // the name (an empty file under it) but before it marked the row, after the mark (the file not moved yet), or
    // after the move (the row not written yet). A song of the user's under the title keeps its name and bytes.
    void filingCutShortEndsAtTheNextStart_data()
    {
        QTest::addColumn<int>("reached");
        QTest::addColumn<bool>("usersSong");
        QTest::newRow("bytes complete, no name yet") << int(BytesComplete) << false;
        QTest::newRow("name reserved, not marked") << int(NameReserved) << false;
        QTest::newRow("name reserved beside the user's song, not marked") << int(NameReserved) << true;
        QTest::newRow("marked, not moved") << int(RowMarked) << false;
        QTest::newRow("moved, row not written") << int(FileMoved) << false;
    }

    void filingCutShortEndsAtTheNextStart()
    {
        QFETCH(int, reached);
        QFETCH(bool, usersSong);
        const QString title = QStringLiteral("Cut short %1%2").arg(reached).arg(int(usersSong));
        const LibraryItemPtr item = m_harness.insertItem(title, LibraryItem::KindMusic, QStringLiteral("mp3"),
                                                         m_harness.url("/never.mp3"));
        Database::instance()->storeQueuedRow(item->fileId);
        const QString name = QStringLiteral("music/%1%2.mp3").arg(title, usersSong ? "(1)" : "");
        const QString filed = m_harness.location() + name;
        QVERIFY(QDir().mkpath(QFileInfo(filed).path()));
        const QString users = m_harness.location() + QStringLiteral("music/%1.mp3").arg(title);
        const QByteArray usersBytes = "the user's own song";
        if (usersSong) {
            QFile file(users);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(usersBytes) == usersBytes.size());
        }
        const QString song = reached == FileMoved ? filed : item->filePath;
        QVERIFY(ManagerHarness::makeMedia(song, { "-f", "lavfi", "-i", "sine=f=440:duration=2", "-c:a",
                                                  "libmp3lame", "-metadata", "artist=Cut Band" }));
        if (reached == NameReserved || reached == RowMarked)
            QVERIFY(QFile(filed).open(QIODevice::WriteOnly)); // the name the filing reserved
        if (reached >= RowMarked)
            QVERIFY(Database::instance()->markFiling(item->fileId, name));

        // What the next start reads and hands to the manager.
        const LibraryItemPtr startUp = ManagerHarness::startUpRow(item->fileId);
        QVERIFY(startUp);
        QVERIFY(startUp->isDownloading());
        DataManage::instance()->onLibraryData_GetAllLibraryCallback({ startUp });
        QVERIFY(m_harness.waitArchived(item));

        const LibraryItemPtr row = ManagerHarness::row(item->fileId);
        QVERIFY(row);
        QVERIFY(!row->isDownloading());
        QCOMPARE(row->filePath, filed);
        QCOMPARE(row->duration(), QStringLiteral("00:02"));
        QVERIFY(QFileInfo(filed).size() > 0);
        QVERIFY(!QFile::exists(startUp->filePath)); // the downloading folder keeps nothing
        QStringList copies = QDir(QFileInfo(filed).path()).entryList({ title + QLatin1Char('*') }, QDir::Files);
        copies.sort();
        QStringList expected { QFileInfo(filed).fileName() };
        if (usersSong) {
            expected.append(QFileInfo(users).fileName());
            expected.sort();
            QVERIFY(ManagerHarness::fileBytes(users) == usersBytes);
        }
        QCOMPARE(copies, expected);
        QVERIFY(Database::instance()->filingMarks().isEmpty());
    }

private:
    ManagerHarness m_harness;
};

QTEST_GUILESS_MAIN(TestManagerKill)
#include "tst_managerkill.moc"
