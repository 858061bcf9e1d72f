// Subtitle and lyrics side downloads with a fake engine and a real database file: temporary names, the final
// name beside the media file, the records, and moving and removing the side files with their item.

#include "data/database.h"
#include "engine/grabhiveutil.h"
#include "engine/subtitledownloader.h"
#include "fakeengine.h"
#include "testhome.h"
#include "wrapperevents.h"
#include "patience.h"

#include <QtTest>

namespace {

// QVERIFY here leaves only this helper: the test is marked as failed, but its caller runs on. The
// file is closed on return, so the content is on disk before a report is fired.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The downloader and the database are single objects shared by all the tests. Each test therefore
// uses file ids of its own and a folder of its own, so that records and files from one cannot
// satisfy the checks of another.
class TestSubtitleDownloads : public QObject
{
    Q_OBJECT

private:
    SubtitleDownloader *downloader() const { return SubtitleDownloader::instance(); }
    Database *database() const { return Database::instance(); }

    // Starts a side download and writes what the engine would have written to its temporary path.
    int startAndWrite(int fileId, const QString &target, const QByteArray &content, QString *tempPath = nullptr)
    {
        const int id = downloader()->download(fileId, QStringLiteral("https://a.example/sub"), target, 0);
        // The temporary name is known only from the path handed to the engine. It is read from the
        // latest recorded call, so this has to follow download() directly, before another download
        // starts.
        const QString temp = QString::fromLocal8Bit(FakeEngine::calls("downloadFile").last().args.at(1).toByteArray());
        writeFile(temp, content);
        if (tempPath)
            *tempPath = temp;
        return id;
    }

    // Lists folders as well as files, so a leftover temporary file, reserved name or stray folder
    // shows up in the comparison.
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    TestHome m_home;
    QString m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The path has to be set before the first instance() call, which loads the library.
        Grabhiveutil::setLibraryPath(QStringLiteral(FAKE_ENGINE));
        QVERIFY(Grabhiveutil::instance()->isLoaded());
        downloader();
    }

    void init()
    {
        // Reports still on their way from the previous test are delivered first; after that the
        // recorded calls can be cleared without new ones from the old test slipping in.
        settleFakeEngine();
        FakeEngine::reset();
        m_folder = m_home.path() + QStringLiteral("/media/") + QTest::currentTestFunction();
        QVERIFY(QDir().mkpath(m_folder));
    }

    void aSubtitleIsNamedBesideItsMediaAfterTheWholeTaskIsDone()
    {
        QString temp;
        const int id = startAndWrite(5, m_folder + QStringLiteral("/Song.vtt"), "WEBVTT", &temp);
        // The engine gets the temporary path, not the wanted one. The fourth value is the last
        // argument of download(), here 0.
        QCOMPARE(FakeEngine::calls("downloadFile").last().args,
                 (QVariantList { QByteArray("https://a.example/sub"), temp.toLocal8Bit(), false, 0, 0, QByteArray() }));
        // The temporary file lies in the target's own folder, so giving it the final name is a
        // plain rename within one file system.
        QCOMPARE(QFileInfo(temp).absolutePath(), m_folder);
        // A fresh UUID as the base name keeps two downloads for the same target apart while both
        // are running.
        QVERIFY(QUuid::fromString(QFileInfo(temp).completeBaseName()).isNull() == false);
        QCOMPARE(QFileInfo(temp).suffix(), QStringLiteral("vtt"));

        // One thread's done report changes nothing; the whole task's report finishes a second later.
        FakeEngine::fireDone(id, 0);
        settleFakeEngine();
        // Index 0 is a single thread. The hold is longer than the one-second delay, so a finish
        // wrongly started by this report would be seen.
        TRY_VERIFY_AND_HOLD(QFile::exists(temp), 1200);
        FakeEngine::fireDone(id, -1);
        settleFakeEngine();
        // Index -1 is the whole task. Half a second lies inside the delay, so the temporary file
        // still has to be there.
        TRY_VERIFY_AND_HOLD(QFile::exists(temp), 500);
        // The ending _temp goes before the suffix: Song.vtt becomes Song_temp.vtt.
        const QString final = m_folder + QStringLiteral("/Song_temp.vtt");
        QTRY_VERIFY(QFile::exists(final));
        QVERIFY(!QFile::exists(temp));
        QCOMPARE(readFile(final), QByteArray("WEBVTT"));
        QCOMPARE(database()->downloadedSubtitles(5), QStringList { final });

        // A later report for the same id finds no job.
        FakeEngine::fireLyrics(id, "/elsewhere.lrc");
        settleFakeEngine();
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("Song_temp.vtt") });
        QCOMPARE(database()->downloadedSubtitles(5), QStringList { final });
    }

    // For .lrc the done report is not enough, even for the whole task; only the lyrics report
    // finishes the job. The hold of 1300 ms outlasts the delay after which a .vtt would have been
    // renamed.
    void lyricsWaitForTheEnginesConversion()
    {
        const int id = startAndWrite(6, m_folder + QStringLiteral("/Song.lrc"), "[00:01.00]la");
        FakeEngine::fireDone(id, -1);
        settleFakeEngine();
        TRY_COMPARE_AND_HOLD(database()->downloadedSubtitles(6), QStringList(), 1300);
        // The path in the report is not used: the file is taken from the job's own temporary path.
        FakeEngine::fireLyrics(id, "/ignored.lrc");
        settleFakeEngine();
        QCOMPARE(database()->downloadedSubtitles(6), QStringList { m_folder + QStringLiteral("/Song_temp.lrc") });
    }

    // Both files are written before either job finishes. The first to finish takes Same_temp.lrc;
    // the second finds it taken and gets Same_temp(1).lrc, and its record has to carry that
    // changed name.
    void twoSideFilesForOneNameBothKeepTheirFiles()
    {
        const int first = startAndWrite(7, m_folder + QStringLiteral("/Same.lrc"), "one");
        const int second = startAndWrite(8, m_folder + QStringLiteral("/Same.lrc"), "two");
        FakeEngine::fireLyrics(first, "");
        FakeEngine::fireLyrics(second, "");
        settleFakeEngine();
        QCOMPARE(readFile(m_folder + QStringLiteral("/Same_temp.lrc")), QByteArray("one"));
        QCOMPARE(readFile(m_folder + QStringLiteral("/Same_temp(1).lrc")), QByteArray("two"));
        QCOMPARE(database()->downloadedSubtitles(8), QStringList { m_folder + QStringLiteral("/Same_temp(1).lrc") });
    }

    // With -1 there is no item to follow, so the file gets exactly the name asked for, without
    // _temp.
    void withoutAFileIdNothingIsRecorded()
    {
        const int id = startAndWrite(-1, m_folder + QStringLiteral("/Free.lrc"), "x");
        FakeEngine::fireLyrics(id, "");
        settleFakeEngine();
        QCOMPARE(folderEntries(), QStringList { QStringLiteral("Free.lrc") });
        QCOMPARE(database()->downloadedSubtitles(-1), QStringList());
    }

    void aMissingTemporaryFileKeepsTheJob()
    {
        const int id = downloader()->download(9, QStringLiteral("https://a.example/sub"),
                                              m_folder + QStringLiteral("/Late.lrc"), 12);
        QCOMPARE(FakeEngine::calls("downloadFile").last().args.at(3).toInt(), 12);
        // The report comes before the file exists. No empty file may remain under the final name,
        // and the job has to survive, as the second report below completes it.
        FakeEngine::fireLyrics(id, "");
        settleFakeEngine();
        QCOMPARE(folderEntries(), QStringList());
        writeFile(QString::fromLocal8Bit(FakeEngine::calls("downloadFile").last().args.at(1).toByteArray()), "late");
        FakeEngine::fireLyrics(id, "");
        settleFakeEngine();
        QCOMPARE(database()->downloadedSubtitles(9), QStringList { m_folder + QStringLiteral("/Late_temp.lrc") });
    }

    void aFailedRenameKeepsTheDownloadAndRecordsNothing()
    {
        // A folder where the engine's file should be: it cannot be moved over the reserved name.
        const int id = downloader()->download(10, QStringLiteral("https://a.example/sub"),
                                              m_folder + QStringLiteral("/Odd.lrc"), 0);
        const QString temp = QString::fromLocal8Bit(FakeEngine::calls("downloadFile").last().args.at(1).toByteArray());
        // Making a folder at the temporary path blocks the rename without touching permissions.
        QVERIFY(QDir().mkpath(temp));
        FakeEngine::fireLyrics(id, "");
        settleFakeEngine();
        QVERIFY(QFileInfo(temp).isDir());
        // Only the folder is left, so the name reserved for the result was given back after the
        // failure.
        QCOMPARE(folderEntries(), QStringList { QFileInfo(temp).fileName() });
        QCOMPARE(database()->downloadedSubtitles(10), QStringList());
    }

    void aFailedSideDownloadIsGivenUp()
    {
        const int id = startAndWrite(11, m_folder + QStringLiteral("/Broken.vtt"), "partial");
        // An operate state report with 64 ends the job and cancels the download in the engine,
        // once and by its id.
        FakeEngine::fireOperateState(id, 64);
        settleFakeEngine();
        QCOMPARE(FakeEngine::calls("cancelDownoad").size(), 1);
        QCOMPARE(FakeEngine::calls("cancelDownoad").first().args, QVariantList { id });
        // For a .vtt this report would normally start the delayed finish. With the job gone
        // nothing follows, and the hold is long enough to show it.
        FakeEngine::fireDone(id, -1);
        settleFakeEngine();
        TRY_COMPARE_AND_HOLD(database()->downloadedSubtitles(11), QStringList(), 1200);
    }

    void sideFilesFollowTheirMediaFile()
    {
        // The apostrophe has to pass through the database statements unharmed, or the records
        // would be lost or cut short.
        const QString library = m_home.path() + QStringLiteral("/library/it's");
        QVERIFY(QDir().mkpath(library));
        const QString lyrics = m_folder + QStringLiteral("/Song_temp.lrc");
        const QString subtitles = m_folder + QStringLiteral("/Song_temp.vtt");
        writeFile(lyrics, "l");
        writeFile(subtitles, "s");
        QVERIFY(database()->insertDownloadedSubtitle(12, lyrics));
        QVERIFY(database()->insertDownloadedSubtitle(12, subtitles));

        // The new base name comes from the media file and each suffix stays, so Song_temp.lrc
        // becomes "Artist - Song.lrc" and _temp disappears.
        downloader()->moveSubtitles(12, library + QStringLiteral("/Artist - Song.mp3"));
        const QStringList moved { library + QStringLiteral("/Artist - Song.lrc"),
                                  library + QStringLiteral("/Artist - Song.vtt") };
        QStringList rows = database()->downloadedSubtitles(12);
        // The records are sorted because their order in the table does not matter here.
        rows.sort();
        QCOMPARE(rows, moved);
        QCOMPARE(readFile(moved.at(0)), QByteArray("l"));
        QCOMPARE(readFile(moved.at(1)), QByteArray("s"));
        QCOMPARE(folderEntries(), QStringList());

        downloader()->removeSubtitles(12);
        QVERIFY(!QFile::exists(moved.at(0)));
        QVERIFY(!QFile::exists(moved.at(1)));
        QCOMPARE(database()->downloadedSubtitles(12), QStringList());
    }

    void aSideFileThatCannotMoveKeepsItsRecord()
    {
        const QString library = m_home.path() + QStringLiteral("/library2");
        QVERIFY(QDir().mkpath(library));
        const QString lyrics = m_folder + QStringLiteral("/Song_temp.lrc");
        writeFile(lyrics, "new");
        // The wanted name is already taken. Moving must not overwrite it, and the record has to
        // keep pointing to where the side file still lies.
        writeFile(library + QStringLiteral("/Song.lrc"), "the user's own");
        QVERIFY(database()->insertDownloadedSubtitle(13, lyrics));
        downloader()->moveSubtitles(13, library + QStringLiteral("/Song.mp3"));
        QCOMPARE(database()->downloadedSubtitles(13), QStringList { lyrics });
        QCOMPARE(readFile(library + QStringLiteral("/Song.lrc")), QByteArray("the user's own"));
        QCOMPARE(readFile(lyrics), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestSubtitleDownloads)
#include "tst_subtitledownloads.moc"
