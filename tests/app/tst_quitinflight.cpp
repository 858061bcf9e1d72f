// Quitting the real program with each kind of work in flight: a page download, a pasted link's parse, a search, a
// list being loaded, the update's download, a playing song and a conversion. The program runs as a child (this
// binary under the program's name beside its bundle and engine) in a home the demo site prepared; a script starts
// the work once the window shows and, when the test says the work is under way, quits as a user does: the window's
// ×, "Close application", OK (or "Yes" when downloads are asked about).

#include "browser/cef/qcefdownloaditem.h"
#include "browser/cefbrowserwidget.h"
#include "browser/cefviewwidget.h"
#include "browser/downloadmanager.h"
#include "browser/multicefbrowser.h"
#include "childprogram.h"
#include "data/pages.h"
#include "data/playlist.h"
#include "democatalog.h"
#include "demosite.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/playlistloadmananger.h"
#include "engine/search.h"
#include "managerharness.h"
#include "program/programentry.h"
#include "programcopy.h"
#include "shell/mainwindow.h"
#include "update/upgradeinstaller.h"
#include "widgets/stdmessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const char kScriptVariable[] = "TUNEBROOK_TEST_QUIT_SCRIPT";
// The child quits once this file exists.
const char kQuitFileVariable[] = "TUNEBROOK_TEST_QUIT_FILE";
// What the program may take from the quit to its end.
constexpr int kQuitBoundMs = 6000;
// A start, and the work's start on a busy machine (a song is downloaded and filed before it plays).
constexpr int kReadyBoundMs = 120000;
// The page's attachment: 60 MB at 2 MB/s.
constexpr qint64 kAttachmentSize = 60 * 1024 * 1024;

// The child's side: "<kind>|<argument>" from the environment, started once the main window shows.
// page <page>: the page's link saved where the script says; "ready" once bytes came. paste <link>: pasted and
// downloaded from the paste dialog. search <words>: an archive search. list <link>: a list loaded. update: the
// update package downloaded; "ready" once it progressed. song <page>: downloaded as MP3, then played; "ready" once
// it plays. convert <file>: converted to MP3.
class QuitScript final : public QObject
{
public:
    static void install()
    {
        auto *script = new QuitScript(qEnvironmentVariable(kScriptVariable).split(QLatin1Char('|')));
        script->m_poll.start(100);
    }

private:
    explicit QuitScript(const QStringList &words)
        : m_words(words)
    {
        connect(&m_poll, &QTimer::timeout, this, &QuitScript::onPoll);
    }

    QString argument() const { return m_words.value(1); }

    void onPoll()
    {
        // The exit reminder is a pop-up.
        QWidget *modal = QApplication::activePopupWidget();
        if (modal || (modal = QApplication::activeModalWidget())) {
            answer(modal);
            return;
        }
        if (!m_window) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
                    m_window = window;
            }
            if (m_window)
                start();
            return;
        }
        if (m_watch)
            m_watch();
        if (!m_quitting && QFile::exists(qEnvironmentVariable(kQuitFileVariable)))
            quit();
    }

    // The paste dialog downloads its link; on the way out, "Close application" and OK, or "Yes".
    void answer(QWidget *modal)
    {
        if (auto *download = modal->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))) {
            download->click();
            return;
        }
        if (!m_quitting)
            return;
        if (auto *exit = modal->findChild<QCheckBox *>(QStringLiteral("exitCheckBtn"))) {
            exit->setChecked(true);
            modal->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        } else if (auto *box = qobject_cast<StdMessageBox *>(modal)) {
            box->accept();
        }
    }

    void start()
    {
        const QString kind = m_words.value(0);
        if (kind == QLatin1String("page"))
            startPageDownload();
        else if (kind == QLatin1String("paste"))
            startPaste();
        else if (kind == QLatin1String("search"))
            Search::instance()->searchKeyword(argument(), Search::SiteArchive, QStringLiteral("Music"));
        else if (kind == QLatin1String("list"))
            PlaylistLoadMananger::instance()->addPlaylist(argument(), false, QPoint(), LibraryItemPtr(),
                                                          QStringLiteral("MP3"));
        else if (kind == QLatin1String("update"))
            startUpdate();
        else if (kind == QLatin1String("song"))
            startSong();
        else if (kind == QLatin1String("convert"))
            Grabhiveutil::instance()->convertVideoToMp3(argument(), 0, 0);
        tellTest("started");
    }

    void startPageDownload()
    {
        const QString target = m_words.value(2);
        // The save dialog's answer.
        QCefDownloadItem::setSavePathAsker([target](QWidget *, const QString &, const QString &) { return target; });
        Pages::instance()->browseUrl(argument(), true);
        m_watch = [this] {
            auto *browse = m_window->findChild<CefBrowserWidget *>();
            CefViewWidget *view = browse && browse->currentBrowser() ? browse->currentBrowser()->view() : nullptr;
            if (!m_clicked && view && view->title() == QLatin1String("Attachment")) {
                m_clicked = true;
                view->runJavascript(QStringLiteral("document.getElementById('get').click();"));
            }
            for (const QSharedPointer<QCefDownloadItem> &item : qAsConst(DownloadManager::instance())) {
                if (item->receivedBytes() > 0)
                    ready();
            }
        };
    }

    void startPaste()
    {
        QGuiApplication::clipboard()->setText(argument());
        // Out of this poll: the dialog runs its own loop, in which the poll clicks its Download.
        QTimer::singleShot(0, m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn")),
                           &QPushButton::click);
    }

    void startUpdate()
    {
        auto *installer = new UpgradeInstaller(false, this);
        connect(installer, &UpgradeInstaller::sProgress, this, [this](int percent) {
            if (percent > 0)
                ready();
        });
        installer->start();
    }

    void startSong()
    {
        connect(DataManage::instance(), &DataManage::sArchivesLibraryItem, this,
                [](const LibraryItemPtr &item) { Playlist::instance()->playFile(item->fileId, 1); });
        connect(Playlist::instance(), &Playlist::sMediaStateChanged, this, [this](int, Playlist::PlaylistState state) {
            if (state == Playlist::PlayingState)
                ready();
        });
        DataManage::instance()->batchDownload(ManagerHarness::songRequest(argument(), QStringLiteral("Song"), 1),
                                              false);
    }

    void ready()
    {
        if (m_ready)
            return;
        m_ready = true;
        tellTest("ready");
    }

    void quit()
    {
        m_quitting = true;
        tellTest("quitting");
        // The title bar's ×, out of this poll: its questions run their own loops, which the poll answers.
        QTimer::singleShot(0, m_window, &QWidget::close);
    }

    QStringList m_words;
    QTimer m_poll;
    QPointer<MainWindow> m_window;
    std::function<void()> m_watch;
    bool m_ready = false;
    bool m_clicked = false;
    bool m_quitting = false;
};

// The processes whose command line mentions `text`, this one left out.
QStringList processesMentioning(const QString &text)
{
    QStringList found;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid == self || !pid.at(0).isDigit())
            continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLocal8Bit(file.readAll().replace('\0', ' '));
        if (line.contains(text))
            found << pid + QLatin1Char(' ') + line.left(200);
    }
    return found;
}

// The crash dumps below `folder`.
QStringList dumpsIn(const QString &folder)
{
    QStringList dumps;
    QDirIterator files(folder, { QStringLiteral("*.dmp") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        dumps << files.next();
    return dumps;
}

} // namespace

class TestQuitInFlight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DemoSite::Options options;
        options.mediaFolder = QStringLiteral(TUNEBROOK_DEMOSITE_MEDIA);
        m_site = std::make_unique<DemoSite>(options);
        QString error;
        QVERIFY2(m_site->start(&error), qPrintable(error));
        TestHttpServer &server = m_site->server();
        server.route("/attachment",
                     TestHttpServer::Response::text("<!DOCTYPE html><html><head><title>Attachment</title></head><body>"
                                                    "<a id=\"get\" href=\"/files/big.bin\">big.bin</a></body></html>")
                         .withHeader("Content-Type", "text/html; charset=utf-8"));
        TestHttpServer::Response attachment;
        attachment.patternSize = kAttachmentSize;
        attachment.bytesPerSecond = 2 * 1024 * 1024;
        attachment.withHeader("Content-Type", "application/octet-stream")
            .withHeader("Content-Disposition", "attachment; filename=\"big.bin\"");
        server.route("/files/big.bin", attachment);
        TestHttpServer::Response silent;
        silent.stall = true;
        server.route("/stalled/watch", silent);
        server.route("/stalled/playlist", silent);
        // Twenty minutes of sound under a still picture: its conversion runs for seconds.
        m_video = m_media.filePath(QStringLiteral("long.mp4"));
        QVERIFY(ManagerHarness::makeMedia(m_video,
                                          { "-f", "lavfi", "-i", "color=c=blue:s=64x64:r=1:d=1200", "-f", "lavfi", "-i",
                                            "sine=f=440:d=1200", "-c:v", "libx264", "-c:a", "aac", "-shortest" }));
        QVERIFY(m_program.isValid());
        m_programPath = copyAsProgram(m_program.path());
        QVERIFY(!m_programPath.isEmpty());
    }

    // The program ends on its own within the bound, without a crash or a dump, and leaves no process behind; the
    // row's own leftovers are checked after.
    void quitWithWorkInFlight_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("argument");
        // The request the server sees once the work is under way; empty: the child says "ready".
        QTest::addColumn<QByteArray>("underWay");
        const QString site = m_site->baseUrl();
        const DemoItem *song = nullptr;
        for (const DemoItem &item : DemoCatalog::items()) {
            if (!song && item.kind == DemoItem::Kind::Music && item.delivery == DemoItem::Delivery::Whole)
                song = &item;
        }
        QTest::newRow("page download") << "page" << site + "/attachment" << QByteArray();
        QTest::newRow("paste parse") << "paste" << site + "/stalled/watch?v=1" << QByteArray("/stalled/watch");
        QTest::newRow("search") << "search" << QString::fromLatin1(DemoSite::kNoAnswerQuery)
                                << QByteArray("/advancedsearch.php");
        QTest::newRow("list load") << "list" << site + "/stalled/playlist?list=1" << QByteArray("/stalled/playlist");
        QTest::newRow("update download") << "update" << QString() << QByteArray();
        QTest::newRow("song playing") << "song" << m_site->pages().watchUrl(song->id) << QByteArray();
        QTest::newRow("conversion") << "convert" << m_video << QByteArray();
    }

    void quitWithWorkInFlight()
    {
        QFETCH(QString, kind);
        QFETCH(QString, argument);
        QFETCH(QByteArray, underWay);
        QTemporaryDir home;
        QTemporaryDir startFolder;
        QString error;
        QVERIFY2(m_site->prepareHome(home.path(), &error), qPrintable(error));
        const QString savedFolder = home.filePath(QStringLiteral("Saved"));
        QVERIFY(QDir().mkpath(savedFolder));
        const QString saved = savedFolder + QStringLiteral("/big.bin");
        QStringList script { kind, argument };
        if (kind == QLatin1String("page"))
            script << saved;
        const QByteArray videoBefore = ManagerHarness::fileBytes(m_video);
        m_site->server().clearLog();

        QProcessEnvironment environment = m_site->childEnvironment(home.path());
        environment.insert(QString::fromLatin1(kScriptVariable), script.join(QLatin1Char('|')));
        const QString quitFile = home.filePath(QStringLiteral("quit-now"));
        environment.insert(QString::fromLatin1(kQuitFileVariable), quitFile);
        ChildProgram child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(startFolder.path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.startProgram(m_programPath, { QString::fromLatin1(kRunProgramSwitch) });
        QByteArray output;
        const bool started = QTest::qWaitFor(
            [&] {
                output += child.readAllStandardOutput();
                if (child.state() == QProcess::NotRunning || !output.contains("started"))
                    return false;
                if (kind == QLatin1String("convert"))
                    return !processesMentioning(m_video).isEmpty();
                return underWay.isEmpty() ? output.contains("ready") : m_site->server().hitCount(underWay) > 0;
            },
            kReadyBoundMs);
        QVERIFY2(started, output.right(600).constData());
        QFile(quitFile).open(QIODevice::WriteOnly);
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        const bool ended = child.waitForFinished(2 * kQuitBoundMs);
        const qint64 quitMs = sinceQuit.elapsed();
        output += child.readAllStandardOutput();
        if (!ended) {
            child.killGroup();
        }
        QVERIFY2(ended, output.right(600).constData());
        QVERIFY2(output.contains("quitting"), output.right(600).constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        qInfo() << "the quit took" << quitMs << "ms";
        QVERIFY2(quitMs <= kQuitBoundMs, qPrintable(QString::number(quitMs)));
        QVERIFY2(dumpsIn(home.path()).isEmpty(), qPrintable(dumpsIn(home.path()).join(QLatin1Char(' '))));
        QVERIFY(QDir(startFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Helpers (converters, the browser's processes) end with the program.
        QTRY_VERIFY2_WITH_TIMEOUT(
            processesMentioning(home.path()).isEmpty() && processesMentioning(m_video).isEmpty(),
            qPrintable((processesMentioning(home.path()) + processesMentioning(m_video)).join(QLatin1Char('\n'))),
            kQuitBoundMs);

        if (kind == QLatin1String("page")) {
            // Cancelled: the browser took its partial file away, so nothing passes for the whole.
            QVERIFY2(QDir(savedFolder).isEmpty(), qPrintable(QDir(savedFolder).entryList().join(QLatin1Char(' '))));
        } else if (kind == QLatin1String("convert")) {
            // The source is untouched and no half-made MP3 passes for a converted one.
            QVERIFY(ManagerHarness::fileBytes(m_video) == videoBefore);
            QVERIFY(!QFile::exists(QFileInfo(m_video).path() + QStringLiteral("/long.mp3")));
        }
    }

private:
    std::unique_ptr<DemoSite> m_site;
    QTemporaryDir m_media;
    QString m_video;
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
    TestQuitInFlight test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitinflight.moc"
