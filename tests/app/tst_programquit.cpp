// Quitting the real program with work in flight: a download and a bulk request, a long bulk request, a playing
// song, and the forced update's quit question. The program runs as a child: this test binary under the program's
// name beside its bundle and engine, with a script that starts the work once the window is up and then quits.

#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "managerharness.h"
#include "program/programentry.h"
#include "shell/mainwindow.h"
#include "update/upgradelook.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

const char kRunProgramSwitch[] = "--run-program";
const char kScriptVariable[] = "TUNEBROOK_TEST_QUIT_SCRIPT";
// What the program may take from the quit to its end.
constexpr int kQuitBoundMs = 6000;
constexpr int kStartTimeoutMs = 60000;
constexpr qint64 kSlowSize = 16 * 1024 * 1024;

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

QJsonObject bulkRequest(const QString &link, int count)
{
    return ManagerHarness::songRequest(link, QStringLiteral("Bulk"), count);
}

// The child's side: the script named by the environment, run once the main window shows.
// "download|<slow link>|<song page>|<location>|<tray or update>": a slow download, then a bulk request of three
// songs just as it passes a quarter, then the quit, from the tray menu's Exit or the forced update's question;
// questions on the way are answered "Yes".
// "bulk|<song page>|<location>": a bulk request of 500 songs, quit at once. "play|<file id>": quit mid-song.
class QuitScript final : public QObject
{
public:
    static void install()
    {
        auto *script = new QuitScript(qEnvironmentVariable(kScriptVariable).split(QLatin1Char('|')));
        script->m_poll.start(100);
    }

private:
    explicit QuitScript(const QStringList &words) : m_words(words)
    {
        connect(&m_poll, &QTimer::timeout, this, &QuitScript::onPoll);
    }

    void onPoll()
    {
        if (auto *box = qobject_cast<StdMessageBox *>(QApplication::activeModalWidget()); box && m_quitting) {
            say("asked");
            box->accept();
            return;
        }
        if (m_window)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
                m_window = window;
        }
        if (m_window)
            run();
    }

    void run()
    {
        const QString mode = m_words.value(0);
        if (mode == QLatin1String("download"))
            startDownload();
        else if (mode == QLatin1String("bulk"))
            startBulk();
        else if (mode == QLatin1String("play"))
            startSong();
    }

    void startDownload()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(3));
        DataManage *manager = DataManage::instance();
        const QString link = m_words.value(1);
        const LibraryItemPtr item = manager->insertLibrary(
            QString(), QString(), 0, 0, 0, QStringLiteral("Slow one"), 0, QString(), link, link,
            QStringLiteral("vtt"), QString(), LibraryItem::KindSubtitle | LibraryItem::KindDownloading, 0, QString(),
            false, QString());
        connect(manager, &DataManage::sUpdateLibraryItem, this, [this, item](const LibraryItemPtr &updated) {
            if (updated != item || m_quitting || item->downloadedSize() <= kSlowSize / 4)
                return;
            say("progress " + QByteArray::number(item->downloadedSize()));
            DataManage::instance()->batchDownload(bulkRequest(m_words.value(2), 3), false);
            quit(m_words.value(4));
        });
        manager->startDownload(item);
        say("file " + QByteArray::number(item->fileId));
    }

    void startBulk()
    {
        StoragePath::instance()->setGlobalLocation(m_words.value(2));
        DataManage::instance()->batchDownload(bulkRequest(m_words.value(1), 500), false);
        quit(QStringLiteral("tray"));
    }

    void startSong()
    {
        const int fileId = m_words.value(1).toInt();
        connect(Playlist::instance(), &Playlist::sMediaStateChanged, this,
                [this, fileId](int playing, Playlist::PlaylistState state) {
                    if (playing != fileId || state != Playlist::PlayingState || m_quitting)
                        return;
                    say("playing");
                    // Well into the song, so the quit meets a running player.
                    QTimer::singleShot(1500, this, [this] { quit(QStringLiteral("tray")); });
                });
        Playlist::instance()->playFile(fileId, 1);
    }

    void quit(const QString &by)
    {
        m_quitting = true;
        say("quitting");
        QPointer<MainWindow> window(m_window);
        // Out of the signal that asked, as a click would be.
        QTimer::singleShot(0, this, [window, by] {
            if (!window)
                return;
            if (by == QLatin1String("update"))
                UpgradeLook::askQuitForUpdate(window);
            else
                window->onTrayClose(); // the tray menu's Exit
        });
    }

    QStringList m_words;
    QTimer m_poll;
    QPointer<MainWindow> m_window;
    bool m_quitting = false;
};

} // namespace

class TestProgramQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook")); // the child's data folder
        QVERIFY(m_harness.start(false));
        TestHttpServer::Response slow;
        slow.patternSize = kSlowSize;
        slow.acceptRanges = true;
        slow.bytesPerSecond = 2 * 1024 * 1024;
        m_harness.server().route("/slow.vtt", slow);
        QVERIFY(m_harness.serveSong());
        QVERIFY(m_program.isValid());
        m_programPath = m_program.filePath(QStringLiteral("tunebrook"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), m_programPath));
        QVERIFY(QFile::setPermissions(m_programPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char *file : { "hiveskin.rcc", "libgrabhiveutil.so" })
            QVERIFY(QFile::copy(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/") + QLatin1String(file),
                                m_program.filePath(QLatin1String(file))));
    }

    // The rows written before the quit survive it, the partial file stays, and the next process resumes it into a
    // byte-identical file, whether the quit came from the tray menu or from the forced update's "Yes".
    void quitWithDownloadsKeepsEverything_data()
    {
        QTest::addColumn<QString>("quitBy");
        QTest::newRow("tray exit") << QStringLiteral("tray");
        QTest::newRow("update question") << QStringLiteral("update");
    }

    void quitWithDownloadsKeepsEverything()
    {
        QFETCH(QString, quitBy);
        const QVector<int> bulkBefore = rowsTitled(QStringLiteral("Bulk "));
        const QStringList script { QStringLiteral("download"), m_harness.url("/slow.vtt"),
                                   m_harness.url("/song.html"), m_harness.location(), quitBy };
        const Run run = runScript(script.join(QLatin1Char('|')));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
        QVERIFY2(run.output.contains("asked"), "the quit was not confirmed by a question");
        QCOMPARE(rowsTitled(QStringLiteral("Bulk ")).size() - bulkBefore.size(), 3);

        const int fileId = run.value("file").toInt();
        const LibraryItemPtr item = ManagerHarness::startUpRow(fileId);
        QVERIFY(item);
        QVERIFY(item->isDownloading());
        const QFileInfoList partials
            = QDir(StoragePath::downloadingFolder()).entryInfoList({ QStringLiteral("*.part") }, QDir::Files);
        QVERIFY(!partials.isEmpty());
        QVERIFY(partials.first().size() >= run.value("progress").toLongLong());

        // What the download list does with an unfinished row at start-up, then Resume.
        DataManage *manager = DataManage::instance();
        item->setProgressState(DataManage::ProgressStopped);
        manager->registerItem(item);
        manager->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(ManagerHarness::fileBytes(item->filePath) == TestHttpServer::patternBytes(0, kSlowSize));
        QVERIFY(QFile::remove(item->filePath)); // the next case files under the same name
    }

    void quitDuringLongBulkRequest()
    {
        const Run run = runScript(QStringLiteral("bulk|%1|%2").arg(m_harness.url("/song.html"), m_harness.location()));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
    }

    void quitMidSong()
    {
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("long.mp3"),
                                          { "-f", "lavfi", "-i", "sine=f=330:duration=30", "-c:a", "libmp3lame" }));
        m_harness.server().route("/long.mp3", TestHttpServer::Response::text(m_harness.mediaBytes("long.mp3"))
                                                  .withHeader("Content-Type", "audio/mpeg"));
        const LibraryItemPtr song = m_harness.insertItem(QStringLiteral("Long song"), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url("/long.mp3"));
        DataManage::instance()->startDownload(song);
        QVERIFY(m_harness.waitArchived(song));
        Database::instance()->flushPendingInserts();

        const Run run = runScript(QStringLiteral("play|%1").arg(song->fileId));
        QVERIFY2(run.output.contains("playing"), qPrintable(run.output.right(600)));
        QVERIFY2(run.ended, qPrintable(run.output.right(600)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.quitMs <= kQuitBoundMs, qPrintable(QString::number(run.quitMs)));
    }

private:
    struct Run
    {
        bool ended = false;
        int exitCode = -1;
        qint64 quitMs = -1;
        QByteArray output;

        QByteArray value(const QByteArray &key) const
        {
            for (const QByteArray &line : output.split('\n')) {
                if (line.startsWith(key + ' '))
                    return line.mid(key.size() + 1).trimmed();
            }
            return {};
        }
    };

    // Runs the program with the script until it ends; the time from its "quitting" to its end.
    Run runScript(const QString &script)
    {
        QProcessEnvironment environment = m_harness.home().environment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QString::fromLatin1(kScriptVariable), script);
        environment.insert(QStringLiteral("GRABHIVE_TEST_LOOPBACK"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(m_harness.home().path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(m_programPath, { QString::fromLatin1(kRunProgramSwitch) });
        Run run;
        QElapsedTimer sinceQuit;
        QElapsedTimer total;
        total.start();
        while (total.elapsed() < kStartTimeoutMs + kQuitBoundMs) {
            if (child.waitForFinished(50)) {
                run.ended = true;
                break;
            }
            run.output += child.readAllStandardOutput();
            if (!sinceQuit.isValid() && run.output.contains("quitting"))
                sinceQuit.start();
            if (sinceQuit.isValid() && sinceQuit.elapsed() > 2 * kQuitBoundMs)
                break;
        }
        run.output += child.readAllStandardOutput();
        if (!run.ended) {
            child.kill();
            child.waitForFinished(5000);
            return run;
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.quitMs = sinceQuit.isValid() ? sinceQuit.elapsed() : -1;
        qInfo() << "the quit took" << run.quitMs << "ms";
        return run;
    }

    static QVector<int> rowsTitled(const QString &prefix)
    {
        QVector<int> ids;
        for (const LibraryItemPtr &row : Database::instance()->libraryItemsBySql(
                 Database::libraryItemQuery() + QStringLiteral(" AND lib.title LIKE ?"), { prefix + "%" }))
            ids << row->fileId;
        return ids;
    }

    ManagerHarness m_harness;
    QTemporaryDir m_program;
    QString m_programPath;
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kRunProgramSwitch) == 0) {
        qAddPreRoutine(QuitScript::install);
        return runProgram(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestProgramQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programquit.moc"
