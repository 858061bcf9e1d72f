// One queue row with the real manager and engine: its look and next state per progress state, its status lines
// and their actions, the live badge and title, the live-stream question, the menus, and its pictures fetched
// through the shared picture fetcher from a loopback server. Pictures of rows in several states go to tests/grabs.

#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "app/sitelinks.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "dialogs/reportanissue.h"
#include "downloads/downloadingmenu.h"
#include "downloads/downloadingmorewd.h"
#include "downloads/downloadingoperatewd.h"
#include "downloads/stopdownloadmessagebox.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "managerharness.h"
#include "memoryprobes.h"
#include "patience.h"
#include "programstyle.h"
#include "widgets/picturefetcher.h"
#include "widgets/stdlabel.h"
#include "widgets/stdwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Encodes a one-colour picture as PNG bytes in memory, for the server routes and the planted
// files. PNG keeps pixels exactly, so a colour read back from a shown tile can be compared for
// equality with the one passed here.
QByteArray pngOf(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Finds a descendant by type and object name. It gives null when there is none, and the callers
// use the result at once, so the names passed have to match those the row gives its widgets.
template<typename T>
T *child(QWidget *row, const char *name)
{
    return row->findChild<T *>(QLatin1String(name));
}

// A fetched picture fills the 124 x 70 tile; until then the row shows its kind's picture.
bool showsFetchedPicture(QWidget *row)
{
    // Looks at the size alone, so it tells that a picture came but not which one. Tests that care
    // about that read pixels as well.
    return child<QLabel>(row, "downloadingSnapshot")->pixmap(Qt::ReturnByValue).size() == QSize(124, 70);
}

// The picture a row shows for its kind, from the program's resources. It is converted to the same
// format as tileImage() gives, because QImage's comparison also fails on two images of equal
// pixels but different formats. An unknown name yields a null image.
QImage kindPicture(const char *name)
{
    return QImage(QStringLiteral(":/image/downloading_%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the tile shows now, in the format of kindPicture() so that the two can be compared
// directly.
QImage tileImage(QWidget *row)
{
    return child<QLabel>(row, "downloadingSnapshot")
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The raw text of the status label. For a failed row this is rich text, with the action link's
// tags and escaped characters in it.
QString statusText(QWidget *row)
{
    return child<QLabel>(row, "downloadingStatus")->text();
}

// Answers the next modal window from the event loop.
void answerModal(const std::function<void(QWidget *)> &answer)
{
    // Has to be called before the code that opens the modal window: that call blocks in its own
    // event loop, and this timer fires inside it. The answer may capture the caller's locals by
    // reference, since the caller is still on the stack at that time.
    QTimer::singleShot(100, [answer] {
        QWidget *modal = QApplication::activeModalWidget();
        // Inside a lambda this returns from the lambda alone and the test function goes on.
        // Callers therefore keep a flag of their own, such as `answered`, and check it after the
        // modal call has returned.
        QVERIFY(modal);
        answer(modal);
    });
}

// The most a picture may be: a larger body is no picture.
constexpr qint64 kPictureCap = 4 * 1024 * 1024;

// What the addresses' pictures hold in the snapshot folder besides the pictures themselves (a partial file, a resume
// record), and every file of those that show none: files, and the bytes they take on disk, reserved ones included.
struct Leftovers
{
    int files = 0;
    qint64 bytes = 0;
};

// Adds up the files of all given addresses. With `pictureKept` the finished picture itself is left
// out, so a successful fetch can be held to the same zero as a refused one.
Leftovers leftoversOf(const QStringList &urls, bool pictureKept = false)
{
    Leftovers found;
    for (const QString &url : urls) {
        const QFileInfo picture(StoragePath::snapshotPath(url));
        // The picture's file name with anything after it matches the picture and its companions,
        // such as the name with .part, .rec or .rec.tmp added.
        const QStringList prefix { picture.fileName() + QLatin1Char('*') };
        // Hidden and system entries are asked for too, as a default listing would pass over them.
        for (const QFileInfo &each : picture.dir().entryInfoList(prefix, QDir::Files | QDir::Hidden | QDir::System)) {
            if (pictureKept && each.fileName() == picture.fileName())
                continue;
            // The length alone would miss room reserved past a file's end. st_blocks counts units
            // of 512 bytes, so a file of length 0 with 10240 blocks counts as 5 MiB. The larger of
            // the two is taken, which makes a sparse file count with its full length.
            struct stat info {};
            const bool known = ::stat(QFile::encodeName(each.filePath()).constData(), &info) == 0;
            ++found.files;
            found.bytes += known ? qMax<qint64>(info.st_size, qint64(info.st_blocks) * 512) : each.size();
        }
    }
    return found;
}

// Replaces what the file held. True means it was opened and took the whole content; the file is
// closed when the function returns, so the bytes are there for the next reader.
bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString leftoversText(const Leftovers &leftovers)
{
    return QStringLiteral("%1 files, %2 bytes left in snapshot/").arg(leftovers.files).arg(leftovers.bytes);
}

// A PNG followed by filler up to `size` bytes, which a reader of the picture never reaches.
QByteArray pngOfSize(qint64 size)
{
    // The PNG comes first because a decoder stops at its end chunk; the zeros after it change the
    // file's size but not the picture. `size` has to be at least the PNG's own length and fit an
    // int: the largest one used, ten times the cap, is 41943040.
    QByteArray bytes = pngOf(16, 16, QColor(240, 120, 0));
    bytes.append(QByteArray(int(size - bytes.size()), '\0'));
    return bytes;
}

// A site's answer to a picture's address, by name: a 5 MB audio body (whole, dripping, stalling after its first
// bytes, or labelled as a PNG), or a PNG at, one past or far past the largest picture (with or without its length).
TestHttpServer::Response pictureAnswer(const QString &name)
{
    TestHttpServer::Response response;
    // The answer is chosen by words in the name, so the data tables can use readable names. The
    // name has to start with "audio" for the audio body; anything else gives a PNG.
    if (name.startsWith(QLatin1String("audio"))) {
        response.patternSize = 5 * 1000 * 1000;
        // At 2048 bytes a second the 5000000 bytes would take about 40 minutes, far longer than
        // the test looks on. A rate of 0 sets no limit here, and -1 below means no stall.
        response.bytesPerSecond = name.contains(QLatin1String("dripping")) ? 2048 : 0;
        response.stallAfterBytes = name.contains(QLatin1String("stalling")) ? 4096 : -1;
        // With "png" in an audio name the header claims a picture, so that answer cannot be told
        // from a picture by its type.
        return response.withHeader("Content-Type", name.contains(QLatin1String("png")) ? "image/png" : "audio/mpeg");
    }
    // For "png" this is 4194304 bytes, the cap itself; for "png +1" it is 4194305; for "png far"
    // it is 41943040. "far" is looked at first and "+1" has no effect beside it.
    const qint64 size = name.contains(QLatin1String("far")) ? 10 * kPictureCap
                                                           : kPictureCap + (name.contains(QLatin1String("+1")) ? 1 : 0);
    response.body = pngOfSize(size);
    // Without a length in the header the size of the body shows only as the bytes arrive, so a
    // check of the header cannot refuse it.
    response.noContentLength = name.contains(QLatin1String("no length"));
    return response.withHeader("Content-Type", "image/png");
}

} // namespace

// Qt Test runs the slots in the order declared here, initTestCase() first, and runs a test once
// per row of its _data() function. The fetcher, the engine, the settings and the pixmap cache are
// shared by the whole process. Tests therefore use addresses of their own (another query, another
// path or another server) when they need a real fetch, and put back the fetcher's limits they
// change.
class TestDownloadRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtLook_data();
    void builtLook();
    void clicks_data();
    void clicks();
    void errorLines_data();
    void errorLines();
    void signInLine();
    void refusedLineOffersTheSite_data();
    void refusedLineOffersTheSite();
    void signInRestartShowsWaitingOnce();
    void liveBadge_data();
    void liveBadge();
    void titleElidedAndPlain();
    void liveStopQuestion_data();
    void liveStopQuestion();
    void endStopsMainAndCompanion();
    void menuEntries();
    void menusAreFreed();
    void moreMenuEntries();
    void kindPictureUntilThePictureArrives_data();
    void kindPictureUntilThePictureArrives();
    void thumbnailTile_data();
    void thumbnailTile();
    void sharedIconOneRequest();
    void hugePicturesCostWhatTheTileNeeds_data();
    void hugePicturesCostWhatTheTileNeeds();
    void aSiteIsAskedForItsIconOnceForAllItsRows_data();
    void aSiteIsAskedForItsIconOnceForAllItsRows();
    void failuresKeptAreBounded_data();
    void failuresKeptAreBounded();
    void retryAsksForFailedPicturesAgain();
    void aPictureIsASmallFile_data();
    void aPictureIsASmallFile();
    void leftoversOfAnOlderRunAreSwept();
    void sitesOfNoPictureLeaveNothing_data();
    void sitesOfNoPictureLeaveNothing();
    void otherReportsReachNoRow();
    void grabStates();

private:
    // Makes an item with a fixed source page and registers it. A format of "mp4" gives a video,
    // any other a sound.
    LibraryItemPtr newItem(const QString &title = QStringLiteral("A song"), const QString &format = "mp3");
    // Makes a row in the given progress state, owned by m_page, with the item's own title, format
    // and addresses set.
    DownloadingOperateWd *newRow(const LibraryItemPtr &item, int state);

    // Declared before m_page so that it is destroyed after it: the rows go while the harness still
    // stands.
    ManagerHarness m_harness;
    // Parent and owner of the rows from newRow(). It stays hidden except where a test shows it,
    // which is why the tests ask isVisibleTo(row) and not isVisible().
    QWidget m_page;
    QList<DownloadingOperateWd *> m_rows;
    QStringList m_olderRun; // partial pictures and records an older run left, and a picture it kept
};

namespace {

// The peak memory a row reaches while its thumbnail and favicon are fetched and shown (or refused), in KiB; none when
// they were still being fetched after the engine's own bound for a transfer (a sanitizer build on a loaded machine
// takes many times an idle one's seconds to get there).
std::optional<qint64> rowPicturesPeakKiB(DownloadingOperateWd *row, const QString &thumbnail, const QString &favicon)
{
    // The first function starts both fetches and the second is asked until it says they are over.
    // A refused picture ends a fetch just as a shown one does, so the caller has to check
    // separately what the row shows.
    return peakGrowthKiB(
        [&] {
            row->setThumbnail(thumbnail);
            row->setFavicon(favicon);
        },
        [&] {
            return !PictureFetcher::instance()->isFetching(thumbnail)
                && !PictureFetcher::instance()->isFetching(favicon);
        },
        kEnginePatienceMs);
}

} // namespace

// Order matters here: the harness has to run before its server is used, and the older run's files
// have to lie in the folder before PictureFetcher::instance() is called for the first time further
// down.
void TestDownloadRow::initTestCase()
{
    QVERIFY(m_harness.start(false));
    QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
    // What an older run left in the snapshot folder before the fetcher's first use: partial pictures and their
    // records, damaged, of addresses never asked again, and a picture.
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QString old = StoragePath::snapshotPath(QStringLiteral("http://127.0.0.1:1/gone/favicon.ico"));
    // leftoversOfAnOlderRunAreSwept() relies on this order: the first three are to go, the last is
    // the picture that stays.
    m_olderRun = QStringList { old + ".part", old + ".rec", old + ".rec.tmp", StoragePath::snapshotPath(QStringLiteral("kept")) };
    for (const QString &path : qAsConst(m_olderRun)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The partial file gets 5 MiB of one repeated byte. The others get a PNG, which is a real
        // picture for the last path and nonsense as a record for the .rec ones.
        QVERIFY(file.write(path.endsWith(".part") ? QByteArray(5 * 1024 * 1024, '\x7f') : pngOf(8, 8, Qt::green)) > 0);
        // The flush comes first, because bytes still buffered would be written on closing and give
        // the file a fresh modification time again.
        QVERIFY(file.flush() && file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
    }
    // The program's one more try after a failure that passes, sooner.
    PictureFetcher::instance()->setRetryPauses({ 300 });
    m_page.resize(1000, 400);
    m_harness.server().route("/wide.png", TestHttpServer::Response::text(pngOf(1280, 720, QColor(200, 30, 30)))
                                              .withHeader("Content-Type", "image/png"));
    m_harness.server().route("/narrow.png", TestHttpServer::Response::text(pngOf(640, 480, QColor(30, 30, 200)))
                                                .withHeader("Content-Type", "image/png"));
    m_harness.server().route("/icon.png", TestHttpServer::Response::text(pngOf(32, 32, QColor(20, 160, 60)))
                                              .withHeader("Content-Type", "image/png"));
    // A body of 50 MiB at 64 KiB a second lasts 800 seconds, so a transfer of it is still running
    // whenever endStopsMainAndCompanion() looks, unless it was stopped.
    m_harness.server().route("/slow.bin", [](const TestHttpServer::Request &) {
        TestHttpServer::Response response;
        response.patternSize = 50 * 1024 * 1024;
        response.bytesPerSecond = 64 * 1024;
        return response;
    });
}

// The item is both inserted through the harness and registered with DataManage, where tests
// address it by its fileId, as the companion task in endStopsMainAndCompanion() does.
LibraryItemPtr TestDownloadRow::newItem(const QString &title, const QString &format)
{
    const LibraryItemPtr item = m_harness.insertItem(title, format == "mp4" ? 2 : 1, format,
                                                     m_harness.url("/media"), "https://www.example.com/watch?v=1");
    DataManage::instance()->registerItem(item);
    return item;
}

DownloadingOperateWd *TestDownloadRow::newRow(const LibraryItemPtr &item, int state)
{
    // The null is the place of the list entry; these rows stand in a plain widget. grabStates()
    // builds its rows with a real entry.
    auto *row = new DownloadingOperateWd(item->fileId, state, nullptr, item, &m_page);
    // The width is fixed because the room for the title follows from it: titleElidedAndPlain()
    // expects at most 978 - 330 - 20 = 628 pixels of text.
    row->resize(978, 96);
    row->setTitle(item->title);
    row->setFormat(item->format);
    row->setSourceUrl(item->sourceUrl);
    row->setMediaLocation(item->medialocation);
    m_rows << row;
    return row;
}

// What a row shows straight after it is built, before a setStatus() call. "Stop" stands in a
// failed row as well at this point, since the words of the failure come with setErrorCode() and
// setStatus().
void TestDownloadRow::builtLook_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("operateEnabled");
    QTest::newRow("paused") << 2 << "Paused" << true;
    QTest::newRow("waiting") << 8 << "Waiting in queue" << false;
    QTest::newRow("stopped") << 0x2000 << "Stop" << true;
    QTest::newRow("downloading") << 1 << "Stop" << true;
    QTest::newRow("failed") << 0x40 << "Stop" << true;
}

void TestDownloadRow::builtLook()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(bool, operateEnabled);
    DownloadingOperateWd *row = newRow(newItem(), state);
    QCOMPARE(statusText(row), status);
    QCOMPARE(child<QPushButton>(row, "downloading_op_btn")->isEnabled(), operateEnabled);
    QVERIFY(child<QPushButton>(row, "download_erase_btn")->isEnabled());
    // The page is hidden, so isVisible() would be false for any child. isVisibleTo(row) tells
    // whether the row itself hides the part.
    QVERIFY(!child<QWidget>(row, "downloadingData")->isVisibleTo(row));
}

// `requested` is the state a click asks for, with -1 for a click that does nothing. The states are
// bit sets: a paused row (2) that also carries 0x100 goes on with its conversion (0x10), with
// 0x200 with its merge (0x20), and alone it starts the download (1).
void TestDownloadRow::clicks_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("requested");
    QTest::newRow("downloading pauses") << 1 << 2;
    QTest::newRow("paused conversion resumes it") << (2 | 0x100) << 0x10;
    QTest::newRow("paused merge resumes it") << (2 | 0x200) << 0x20;
    QTest::newRow("stopped failure starts") << (0x2000 | 0x40) << 1;
    QTest::newRow("paused starts") << 2 << 1;
    QTest::newRow("new starts") << 0 << 1;
    // Compare with the rows below: 8 alone leaves the click without effect, while 8 together with
    // one of the waiting bits 0x4000, 0x8000 or 0x10000 makes it a pause.
    QTest::newRow("waiting does nothing") << 8 << -1;
    // A row whose parse waits for its site's turn, for the network or for the proxy pauses, as a transfer's does.
    QTest::newRow("waiting for the server before its parse pauses") << (8 | 0x8000) << 2;
    QTest::newRow("waiting for the network before its parse pauses") << (8 | 0x4000) << 2;
    QTest::newRow("waiting for the proxy before its parse pauses") << (8 | 0x10000) << 2;
    QTest::newRow("a transfer waiting for the server pauses") << (1 | 0x8000) << 2;
    QTest::newRow("waiting for a merge does nothing") << 0x800 << -1;
}

// Checks that the button's look promises what its click does, then that the click reports the
// item's id with the requested state and that the row takes this state itself.
void TestDownloadRow::clicks()
{
    QFETCH(int, state);
    QFETCH(int, requested);
    const LibraryItemPtr item = newItem();
    DownloadingOperateWd *row = newRow(item, state);
    // The button shows the pause picture and says Pause exactly when a click pauses.
    auto *button = child<QPushButton>(row, "downloading_op_btn");
    QCOMPARE(button->styleSheet().contains(QStringLiteral("_pause")), requested == 2);
    QCOMPARE(button->toolTip().contains(QStringLiteral(">Pause<")), requested == 2);
    // A state that leads somewhere needs an enabled button. For one that does nothing either is
    // accepted, since the click is checked below in both cases.
    QVERIFY(button->isEnabled() || requested < 0);
    QSignalSpy operate(row, &DownloadingOperateWd::oprateBtnClicked);
    button->click();
    // Nothing may be reported and the row has to keep the whole bit set, not just its lowest bit.
    if (requested < 0) {
        QCOMPARE(operate.count(), 0);
        QCOMPARE(row->progressState(), state);
        return;
    }
    QCOMPARE(operate.count(), 1);
    QCOMPARE(operate.at(0).at(0).toInt(), item->fileId);
    QCOMPARE(operate.at(0).at(1).toInt(), requested);
    // The row moves to the requested state at once; no engine takes part in this test, so the new
    // state can come from the click alone.
    QCOMPARE(row->progressState(), requested);
    QSignalSpy erase(row, &DownloadingOperateWd::sRemoveItem);
    child<QPushButton>(row, "download_erase_btn")->click();
    QCOMPARE(erase.count(), 1);
}

// `action` is the word of the link in the line, and the two flags tell what a click on the line
// does. They are separate because the word does not settle it: 302 shows "Report" and yet opens
// nothing.
void TestDownloadRow::errorLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("opensReport");
    QTest::addColumn<bool>("retries");
    QTest::addColumn<QString>("told"); // empty: the item's result text
    // With nothing in `told` the line has to start with the item's own result text; with words
    // there, those take its place.
    QTest::newRow("404 reports") << 404 << "Report" << true << false << QString();
    QTest::newRow("302 opens nothing") << 302 << "Report" << false << false << QString();
    QTest::newRow("23 retries") << 23 << "Retry" << false << true << "Error: 23";
    QTest::newRow("35 retries") << 35 << "Retry" << false << true << "Error: 35";
    // As the search page and Browse tell the same failures.
    QTest::newRow("time-out retries") << 28 << "Retry" << false << true << "The site did not answer in time.";
    // A site that could not be reached: its name did not resolve, or its connection failed or was refused.
    QTest::newRow("unknown host retries") << 6 << "Retry" << false << true << "The site could not be reached.";
    QTest::newRow("refused connection retries") << 7 << "Retry" << false << true << "The site could not be reached.";
    QTest::newRow("reset retries") << 56 << "Retry" << false << true << "The server closed the connection";
    // A download whose server sent, but too slowly through the whole wait.
    QTest::newRow("too slow retries") << 3013 << "Retry" << false << true << "The site answers too slowly.";
    // A site that stayed busy through the whole wait, on every road alike.
    for (const int busy : { 408, 429, 500, 502, 503, 504 })
        QTest::newRow(qPrintable(QStringLiteral("busy %1 retries").arg(busy)))
            << busy << "Retry" << false << true << "The site is busy.";
    QTest::newRow("untrusted certificate") << 60 << "Report" << true << false << "Certificate Not Trusted";
    QTest::newRow("not media retries afresh") << 3011 << "Retry" << false << true
                                              << "The server sent something that is not this media";
}

// Builds a failed row, checks its words and then clicks the line. The click either opens the
// report window, asks for a retry through oprateBtnClicked, or does neither.
void TestDownloadRow::errorLines()
{
    QFETCH(int, code);
    QFETCH(QString, action);
    QFETCH(bool, opensReport);
    QFETCH(bool, retries);
    QFETCH(QString, told);
    const LibraryItemPtr item = newItem();
    // The code goes to the item for resultText() and to the row for the choice of words and
    // action. setErrorCode() comes before setStatus(), which composes the line.
    item->setHttpCode(code);
    DownloadingOperateWd *row = newRow(item, 0x40);
    row->setErrorCode(code);
    row->setStatus(item->resultText(), true);
    const QString line = statusText(row);
    QVERIFY2(line.contains(action), qPrintable(line));
    // The line is rich text because of its link, so the expected words are escaped before they are
    // compared.
    QVERIFY2(line.startsWith((told.isEmpty() ? item->resultText() : told).toHtmlEscaped()), qPrintable(line));

    QSignalSpy operate(row, &DownloadingOperateWd::oprateBtnClicked);
    bool reportShown = false;
    QString reportText;
    // Armed before the click, as the report window blocks inside it. With no report expected
    // nothing is armed, so a window that opened all the same would hold the test at the click.
    if (opensReport) {
        answerModal([&](QWidget *modal) {
            auto *report = qobject_cast<ReportAnIssue *>(modal);
            reportShown = report != nullptr;
            if (report) {
                reportText = report->findChild<QLabel *>(QStringLiteral("label"))->text();
                report->reject();
            }
        });
    }
    // Stands for a mouse click on the line. When a report opens, this does not return until the
    // lambda above has rejected it.
    emit child<StdLabel>(row, "downloadingStatus")->sClicked();
    QCOMPARE(reportShown, opensReport);
    if (opensReport) {
        QVERIFY(reportText.contains(QString::number(code)));
        QVERIFY(reportText.contains(QStringLiteral("https://www.example.com/watch?v=1")));
        // deleteLater() takes effect in an event loop, so the pending deletions are carried out
        // here by hand. After that no report window may be left among the top-level windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](QWidget *window) { return qobject_cast<ReportAnIssue *>(window); }));
    }
    QCOMPARE(operate.count(), retries ? 1 : 0);
}

// For these codes the row shows a sentence of its own in place of the text given to setStatus(),
// and a sign-in button beside it. The button passes on the item's signInUrl.
void TestDownloadRow::signInLine()
{
    const LibraryItemPtr item = newItem();
    item->signInUrl = QStringLiteral("https://accounts.example.com/login");
    DownloadingOperateWd *row = newRow(item, 0x40);
    row->setErrorCode(10003);
    row->setStatus(QStringLiteral("Error Code(10003): sign in"), true);
    QCOMPARE(statusText(row), QStringLiteral("Download requires login to the source site."));
    auto *login = child<QPushButton>(row, "downloading_login_btn");
    QVERIFY(login->isVisibleTo(row));
    QSignalSpy webLogin(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
    login->click();
    QCOMPARE(webLogin.count(), 1);
    QCOMPARE(webLogin.at(0).at(0).toString(), item->signInUrl);

    row->setErrorCode(100032);
    row->setStatus(QStringLiteral("Error Code(100032): private"), true);
    QCOMPARE(statusText(row), QStringLiteral("This is a private video."));
    QVERIFY(login->isVisibleTo(row));
    // A status that is no error takes the button away again, although the error code was not
    // reset.
    row->setStatus(QStringLiteral("Paused"), false);
    QVERIFY(!login->isVisibleTo(row));
}

// A site that refuses the download wants a sign-in: the row says so and its link opens the site in Browse, at the
// sign-in page the engine knows or else at the site's front page.
void TestDownloadRow::refusedLineOffersTheSite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("signInUrl");
    QTest::addColumn<QString>("opened");
    QTest::newRow("403") << 403 << QString() << "https://www.example.com/";
    QTest::newRow("401") << 401 << QString() << "https://www.example.com/";
    QTest::newRow("403 of a known site") << 403 << "https://accounts.example.com/login"
                                         << "https://accounts.example.com/login";
}

void TestDownloadRow::refusedLineOffersTheSite()
{
    QFETCH(int, code);
    QFETCH(QString, signInUrl);
    const LibraryItemPtr item = newItem();
    item->signInUrl = signInUrl;
    // Both places get the code, as in errorLines(). A 401 or 403 offers Browse here, where other
    // failures offer a retry or a report.
    item->setHttpCode(code);
    DownloadingOperateWd *row = newRow(item, 0x40);
    row->setErrorCode(code);
    row->setStatus(item->resultText(), true);
    const QString line = statusText(row);
    QVERIFY2(line.contains(QStringLiteral("Sign-in needed (%1)").arg(code)), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Open the site in Browse")), qPrintable(line));
    QSignalSpy webLogin(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
    emit child<StdLabel>(row, "downloadingStatus")->sClicked();
    QCOMPARE(webLogin.count(), 1);
    // Compares with this data row's "opened" column, which is why that one is not fetched above.
    QTEST(webLogin.at(0).at(0).toString(), "opened");
}

// A restart marker of 0 makes the next sign-in failure show as waiting, once. Showing it uses the
// marker up by setting it to -1, so the same failure coming again is told as what it is.
void TestDownloadRow::signInRestartShowsWaitingOnce()
{
    const LibraryItemPtr item = newItem();
    DownloadingOperateWd *row = newRow(item, 0x40);
    item->setRestartMarker(0);
    row->setErrorCode(10003);
    row->setStatus(QStringLiteral("Error Code(10003): sign in"), true);
    QCOMPARE(statusText(row), QStringLiteral("Waiting in queue"));
    QCOMPARE(item->restartMarker(), -1);
    QVERIFY(!child<QPushButton>(row, "downloading_login_btn")->isVisibleTo(row));
    row->setErrorCode(10003);
    row->setStatus(QStringLiteral("Error Code(10003): sign in"), true);
    QCOMPARE(statusText(row), QStringLiteral("Download requires login to the source site."));
}

void TestDownloadRow::liveBadge_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("badge");
    QTest::newRow("other site, no duration") << "https://www.example.com/live" << "" << true;
    QTest::newRow("other site, a duration") << "https://www.example.com/live" << "12:30" << true;
    QTest::newRow("streaming site, no duration") << "https://www.twitch.tv/someone" << "" << true;
}

// A live row has the end button where other rows have the operate button, so exactly one of the
// two is visible. The badge does not depend on the duration or on the site, as the three data rows
// show.
void TestDownloadRow::liveBadge()
{
    QFETCH(QString, source);
    QFETCH(QString, duration);
    QFETCH(bool, badge);
    DownloadingOperateWd *row = newRow(newItem(), 1);
    row->setSourceUrl(source);
    row->setDuration(duration);
    row->setLive(true);
    QCOMPARE(row->isLive(), badge);
    QCOMPARE(child<QPushButton>(row, "download_end_btn")->isVisibleTo(row), badge);
    QCOMPARE(child<QPushButton>(row, "downloading_op_btn")->isVisibleTo(row), !badge);
}

void TestDownloadRow::titleElidedAndPlain()
{
    // This title has 363 characters, far more than fit, and its last word is the part that eliding
    // cuts off. Finding "end" in the tip shows that the tip carries the whole title.
    const QString longTitle = QStringLiteral("A very long title ").repeated(20) + QStringLiteral("end");
    DownloadingOperateWd *row = newRow(newItem(longTitle), 1);
    auto *title = child<QLabel>(row, "downloadingTitle");
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= row->width() - 330 - 20);
    QVERIFY(title->toolTip().contains(QStringLiteral("end")));
    // Counts characters of the elided text, not pixels: a wider row has to show more of the title.
    const int shortWidth = title->text().size();
    // Qt holds back the resize event of a hidden widget until it is shown, so the page has to be
    // visible for the row to elide its title anew.
    m_page.show();
    row->resize(1800, 96);
    QVERIFY(title->text().size() > shortWidth);

    // The label is plain text and shows the tags as they are. The tip is rich text, so the same
    // title has to be escaped in it.
    row->setTitle(QStringLiteral("<b>x</b>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), QStringLiteral("<b>x</b>"));
    QVERIFY(title->toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    m_page.hide();
}

// The 7 in the last row is the value set before the question. It is neither of the two stored
// answers, so finding it again proves that a cancelled question leaves the setting alone, even
// with the box ticked.
void TestDownloadRow::liveStopQuestion_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("stored");
    QTest::newRow("ticked, confirmed") << true << true << "1";
    QTest::newRow("unticked, confirmed") << false << true << "0";
    QTest::newRow("ticked, cancelled") << true << false << "7";
}

void TestDownloadRow::liveStopQuestion()
{
    QFETCH(bool, tick);
    QFETCH(bool, confirm);
    QFETCH(QString, stored);
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(7);
    bool answered = false;
    // Armed before ask(), which returns after the box was answered. The tick comes before the
    // button, since the button closes the box.
    answerModal([&](QWidget *modal) {
        auto *box = qobject_cast<StopDownloadMessageBox *>(modal);
        QVERIFY(box);
        if (tick)
            emit box->findChild<StdWidget *>(QStringLiteral("dontRemindMeAgain"))->sClicked();
        box->findChild<QPushButton *>(QLatin1String(confirm ? "stopDlMsgBox_confirmBtn" : "cancelBtn"))->click();
        answered = true;
    });
    QCOMPARE(StopDownloadMessageBox::ask(&m_page), confirm);
    QVERIFY(answered);
    QCOMPARE(QString::number(Config::instance()->stopDownloadM3u8DontRemindMeAgain()), stored);
    // The box may delete itself later rather than at once; carrying out pending deletions first
    // lets the search below tell a freed box from one kept under the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_page.findChildren<StopDownloadMessageBox *>().count(), 0);
}

// Two slow transfers stand for a live recording and its companion; the end button pauses both for good.
void TestDownloadRow::endStopsMainAndCompanion()
{
    // Uses real transfers, because what counts is that bytes stop arriving on disk and not what
    // the row says.
    Grabhiveutil *engine = Grabhiveutil::instance();
    const QString folder = m_harness.home().path() + QStringLiteral("/live/");
    QDir().mkpath(folder);
    const int main = engine->downloadFile(m_harness.url("/slow.bin"), folder + "main.bin", QString(), false, 0, 0);
    // The query makes this a second address with a file of its own, while the server answers it by
    // the same route.
    const int companion
        = engine->downloadFile(m_harness.url("/slow.bin?c"), folder + "companion.bin", QString(), false, 0, 0);
    QVERIFY(main > 0 && companion > 0);
    const LibraryItemPtr item = newItem();
    // The row reaches the main transfer through the item's callback id and the companion through
    // DataManage, so both links have to be in place before the end button is pressed.
    item->setCallbackId(main);
    DataManage::instance()->setCompanionTaskId(item->fileId, companion);
    DownloadingOperateWd *row = newRow(item, 1);

    // Bytes are counted in the partial and in the finished file together, so it does not matter
    // which of them holds them. A missing file has size 0.
    const auto sizes = [&] {
        return qMakePair(QFileInfo(folder + "main.bin.part").size() + QFileInfo(folder + "main.bin").size(),
                         QFileInfo(folder + "companion.bin.part").size() + QFileInfo(folder + "companion.bin").size());
    };
    QTRY_VERIFY_WITH_TIMEOUT(sizes().first > 0 && sizes().second > 0, 20000);

    // Cancel keeps both running.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    // With the setting at 0 the question is asked and cancelled here. Further down it is 1, which
    // skips the question, so no answer is armed for that second call.
    answerModal([](QWidget *modal) { modal->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click(); });
    row->onEndDownloadClicked();
    const auto before = sizes();
    // Growth past the sizes taken after the cancelled question shows that both transfers still
    // run. A comparison with zero would not, as both had bytes before.
    QTRY_VERIFY_WITH_TIMEOUT(sizes().first > before.first && sizes().second > before.second, 10000);

    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(1);
    row->onEndDownloadClicked();
    // Leaves time for what was already on its way to be written before the final sizes are taken.
    // In the 1500 ms they are then held for, a running transfer would add about 96 KiB.
    QTest::qWait(1500);
    const auto stopped = sizes();
    TRY_COMPARE_AND_HOLD(sizes(), stopped, 1500);
}

// Opens the menu three times with the same event, sent straight to the row: for a normal row, for
// a live one, and to lose its focus. Each opening makes a new menu, so the pointer is looked up
// afresh every time.
void TestDownloadRow::menuEntries()
{
    DownloadingOperateWd *row = newRow(newItem(), 1);
    row->setSourceUrl(QStringLiteral("https://www.example.com/watch?v=9"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(300, 300));
    QApplication::sendEvent(row, &event);
    auto *menu = row->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    // The entry for ending a download belongs to live rows alone. It is hidden here and has to be
    // visible after setLive(true) below.
    QVERIFY(!menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isVisibleTo(menu));
    QSignalSpy view(DataManage::instance(), &DataManage::sViewSourceLink);
    menu->findChild<QPushButton *>(QStringLiteral("openLinkBtn"))->click();
    QCOMPARE(view.count(), 1);
    QCOMPARE(view.at(0).at(0).toString(), QStringLiteral("https://www.example.com/watch?v=9"));
    QVERIFY(!menu->isVisible());

    row->setDuration(QStringLiteral("01:00"));
    row->setLive(true);
    QApplication::sendEvent(row, &event);
    // The closed menu is deleted later, so for a moment two may be found. The search for the menu
    // waits until one is left, or it could return the old one.
    QTRY_COMPARE(row->findChildren<DownloadingMenu *>().count(), 1);
    menu = row->findChild<DownloadingMenu *>();
    QVERIFY(menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isVisibleTo(menu));
    // While the menu is open the row's parent carries a style that keeps the selected entry's
    // colour; it has to be gone once an entry was chosen.
    QTRY_COMPARE(m_page.styleSheet(), QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"));
    menu->findChild<QPushButton *>(QStringLiteral("copyLinkBtn"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("https://www.example.com/watch?v=9"));
    QCOMPARE(m_page.styleSheet(), QString());

    // A focus loss closes it and says so.
    QApplication::sendEvent(row, &event);
    QTRY_COMPARE(row->findChildren<DownloadingMenu *>().count(), 1);
    menu = row->findChild<DownloadingMenu *>();
    QSignalSpy closed(menu, &DownloadingMenu::sClose);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(menu, &focusOut);
    QCOMPARE(closed.count(), 1);
    QTRY_COMPARE(row->findChildren<DownloadingMenu *>().count(), 0);
}

// Opens 50 menus in a row without choosing anything. Each opening has to let go of the menu before
// it, so that after the pending deletions one is left, and none once that one is closed.
void TestDownloadRow::menusAreFreed()
{
    DownloadingOperateWd *row = newRow(newItem(), 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(300, 300));
    for (int i = 0; i < 50; ++i)
        QApplication::sendEvent(row, &event);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(row->findChildren<DownloadingMenu *>().count(), 1);
    row->findChild<DownloadingMenu *>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(row->findChildren<DownloadingMenu *>().count(), 0);
    // Opening a menu must not build the live-stream question in advance and leave it under the
    // row.
    QCOMPARE(row->findChildren<StopDownloadMessageBox *>().count(), 0);
}

void TestDownloadRow::moreMenuEntries()
{
    DownloadingMoreWd more;
    QCOMPARE(more.size(), QSize(246, 110));
    // The entry for ending a download adds 36 pixels, from 110 to 146. The panel's height has to
    // follow, or the added entry would not fit.
    more.setEndDownloadVisible(true);
    QCOMPARE(more.size(), QSize(246, 146));
    // Pairs each button's object name with the signal it has to send. The signals are kept in
    // their string form so that one loop can watch them in turn.
    const QList<QPair<const char *, const char *>> entries { { "EndBtn", SIGNAL(sEndClicked()) },
                                                            { "viewLinkBtn", SIGNAL(sMoreViewLink()) },
                                                            { "copyLinkBtn", SIGNAL(sMoreCopyLink()) },
                                                            { "deleteBtn", SIGNAL(sMoreDelete()) } };
    for (const auto &entry : entries) {
        // Shown again on every pass, because choosing an entry hides the panel.
        more.show();
        QSignalSpy chosen(&more, entry.second);
        more.findChild<QPushButton *>(QLatin1String(entry.first))->click();
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!more.isVisible());
    }
}

void TestDownloadRow::kindPictureUntilThePictureArrives_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("picture");
    QTest::newRow("sound") << int(LibraryItem::KindMusic) << "mp3"
                           << "music";
    QTest::newRow("video") << int(LibraryItem::KindVideo) << "mp4"
                           << "video";
    QTest::newRow("picture") << int(LibraryItem::KindImage) << "jpg"
                             << "photo";
    // The kind is a bit set, and the bit for being fetched must not change which picture stands
    // for it.
    QTest::newRow("video being fetched") << int(LibraryItem::KindVideo | LibraryItem::KindDownloading) << "mp4"
                                         << "video";
}

// A row without a picture of its media yet shows what it brings, not an empty grey box; the media's own picture
// takes its place once fetched, and a later update of the row keeps it.
void TestDownloadRow::kindPictureUntilThePictureArrives()
{
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QString, picture);
    // Inserted directly and not through newItem(), which picks the kind from the format and could
    // not give a picture or a combined kind.
    const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Kind"), kind, format, m_harness.url("/media"),
                                                     QStringLiteral("https://www.example.com/watch?v=1"));
    DownloadingOperateWd *row = newRow(item, 1);
    // Checked first, as a misspelt name would give a null image and two null images compare equal.
    QVERIFY(!kindPicture(qPrintable(picture)).isNull());
    QCOMPARE(tileImage(row), kindPicture(qPrintable(picture)));
    // The query makes the address new for each data row, so the picture has to be fetched and
    // cannot come from an earlier one's cache.
    row->setThumbnail(m_harness.url("/wide.png?kind=" + picture));
    QTRY_VERIFY_WITH_TIMEOUT(showsFetchedPicture(row), 20000);
    row->setMediaLocation(kind);
    QVERIFY(showsFetchedPicture(row));
}

// The tile is 124 x 70. A 1280 x 720 picture fills it; 640 x 480 is limited by the height, becomes
// 93 pixels wide and leaves (124 - 93) / 2 = 15 on the left.
void TestDownloadRow::thumbnailTile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("left");
    QTest::addColumn<QColor>("color");
    QTest::newRow("16:9 fills the tile") << "/wide.png" << 0 << QColor(200, 30, 30);
    QTest::newRow("4:3 at x 15") << "/narrow.png" << 15 << QColor(30, 30, 200);
}

void TestDownloadRow::thumbnailTile()
{
    QFETCH(QString, path);
    QFETCH(int, left);
    QFETCH(QColor, color);
    DownloadingOperateWd *row = newRow(newItem(), 1);
    auto *tile = child<QLabel>(row, "downloadingSnapshot");
    row->setThumbnail(m_harness.url(path));
    QTRY_VERIFY_WITH_TIMEOUT(showsFetchedPicture(row), 20000);
    const QImage image = tile->pixmap(Qt::ReturnByValue).toImage();
    // Read at half height, two pixels or so inside the picture's edges, so smoothing at the border
    // cannot change the colour. For the 4:3 picture these are x 17 and x 106, and x 13 below is
    // the grey beside it.
    QCOMPARE(QColor(image.pixel(left + 2, 35)), color);
    QCOMPARE(QColor(image.pixel(121 - left, 35)), color);
    if (left > 0)
        QCOMPARE(QColor(image.pixel(left - 2, 35)), QColor(247, 247, 247));
    // Settled: another picture changes nothing, and the cache file is there for the next row.
    QVERIFY(QFileInfo::exists(StoragePath::snapshotPath(m_harness.url(path))));
    // Asks for the other route's picture, whose colour differs, so a replaced tile could not go
    // unnoticed.
    row->setThumbnail(m_harness.url(path == "/wide.png" ? "/narrow.png" : "/wide.png"));
    TRY_COMPARE_AND_HOLD(tile->pixmap(Qt::ReturnByValue).toImage(), image, 300);
}

// The second row asks while the first one's fetch is still under way, since no event loop runs
// between the two calls. Both then have to be served by a single request.
void TestDownloadRow::sharedIconOneRequest()
{
    m_harness.server().clearLog();
    DownloadingOperateWd *first = newRow(newItem(), 1);
    DownloadingOperateWd *second = newRow(newItem(), 1);
    const QImage placeholder = child<QLabel>(first, "downloadingFavicon")->pixmap(Qt::ReturnByValue).toImage();
    first->setFavicon(m_harness.url("/icon.png"));
    second->setFavicon(m_harness.url("/icon.png"));
    // Read at the label's size; the placeholder has that size too.
    const auto shown = [&](DownloadingOperateWd *row) {
        // The placeholder is just as large as a fetched icon, so the size alone would not tell
        // them apart; the content has to differ too.
        const QImage image = child<QLabel>(row, "downloadingFavicon")->pixmap(Qt::ReturnByValue).toImage();
        return image.size() == QSize(20, 20) && image != placeholder;
    };
    for (DownloadingOperateWd *row : { first, second })
        QTRY_VERIFY_WITH_TIMEOUT(shown(row), 20000);
    QCOMPARE(m_harness.server().hitCount("/icon.png"), 1);
    // A row built later takes it from the cache.
    DownloadingOperateWd *third = newRow(newItem(), 1);
    third->setFavicon(m_harness.url("/icon.png"));
    // Checked without waiting: for a picture already held, setFavicon() has to show it before it
    // returns.
    QVERIFY(shown(third));
    QCOMPARE(m_harness.server().hitCount("/icon.png"), 1);
}

// At four bytes a pixel the first would take 800 MB decoded and the second 196 MB, so decoding
// either one whole goes far past the 50 MiB allowed below.
void TestDownloadRow::hugePicturesCostWhatTheTileNeeds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("shown");
    QTest::newRow("200 megapixels: refused as broken") << 20000 << 10000 << false;
    QTest::newRow("49 megapixels: read down to the tile") << 7000 << 7000 << true;
}

// Small on the wire, huge decoded: the row costs what a normal row costs, not the whole picture.
void TestDownloadRow::hugePicturesCostWhatTheTileNeeds()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, shown);
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    // Both routes are set again for each data row. The size in the query below keeps the addresses
    // apart, so the second data row does not get the first one's result.
    m_harness.server().route("/huge.png", TestHttpServer::Response::text(hugePng(width, height))
                                              .withHeader("Content-Type", "image/png"));
    m_harness.server().route("/site/favicon.ico", TestHttpServer::Response::text(hugePng(width, height))
                                                      .withHeader("Content-Type", "image/x-icon"));
    // Emptied so that pictures left by earlier tests do not spare the rows part of their work.
    QPixmapCache::clear();
    // Measured first, in the same process and with ordinary pictures, to give the yardstick. A
    // fixed number would depend on the machine and the build.
    DownloadingOperateWd *normal = newRow(newItem(), 1);
    const std::optional<qint64> normalPeak
        = rowPicturesPeakKiB(normal, m_harness.url("/wide.png?normal=" + size), m_harness.url("/icon.png?normal=" + size));
    QVERIFY2(normalPeak, "the normal row's pictures were still being fetched");
    QVERIFY(showsFetchedPicture(normal));

    DownloadingOperateWd *huge = newRow(newItem(), 1);
    auto *favicon = child<QLabel>(huge, "downloadingFavicon");
    const QImage placeholder = favicon->pixmap(Qt::ReturnByValue).toImage();
    const std::optional<qint64> hugePeak
        = rowPicturesPeakKiB(huge, m_harness.url("/huge.png?" + size), m_harness.url("/site/favicon.ico?" + size));
    QVERIFY2(hugePeak, "the huge pictures were still being fetched");
    // Both values are in KiB, so the allowance is 50 MiB over the normal row.
    QVERIFY2(*hugePeak < *normalPeak + 50 * 1024,
             qPrintable(QStringLiteral("normal row %1 KiB, huge pictures %2 KiB").arg(*normalPeak).arg(*hugePeak)));
    QCOMPARE(showsFetchedPicture(huge), shown);
    QCOMPARE(favicon->pixmap(Qt::ReturnByValue).toImage() != placeholder, shown);
}

// Every row of a site shows the site's icon, so all of them ask the site for it as often as one row does: a final
// answer (missing, refused, no picture) once while the program runs; a failure that passes (a busy server, a reset, no
// connection) puts the site in trouble, so the one more try after a pause is its one knock in the site's turn, with
// no quick tries of its own (the harness's turns come after the pause); and again only after a while.
void TestDownloadRow::aSiteIsAskedForItsIconOnceForAllItsRows_data()
{
    // A word or a status code that the test turns into the site's behaviour: "page" is an HTML
    // page, "reset" a dropped connection, "closed" a port where nobody listens.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("requests"); // that the site gets for all its rows
    QTest::addColumn<int>("failures"); // downloads the engine reports failed
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("404") << QByteArray("404") << 1 << 1 << false;
    QTest::newRow("403") << QByteArray("403") << 1 << 1 << false;
    QTest::newRow("no picture") << QByteArray("page") << 1 << 1 << false;
    QTest::newRow("503") << QByteArray("503") << 2 << 2 << true;
    QTest::newRow("429") << QByteArray("429") << 2 << 2 << true;
    QTest::newRow("reset") << QByteArray("reset") << 2 << 2 << true;
    // Here the two counts part: the engine tries and fails twice, but no connection comes about,
    // so the site sees no request.
    QTest::newRow("closed port") << QByteArray("closed") << 0 << 2 << true;
}

void TestDownloadRow::aSiteIsAskedForItsIconOnceForAllItsRows()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, requests);
    QFETCH(int, failures);
    QFETCH(bool, askedAgain);
    const int kRows = 6;
    const int whileMs = 3000;
    PictureFetcher *fetcher = PictureFetcher::instance();
    fetcher->setFailureCooldown(whileMs);
    // The fetcher is shared by the whole process, so the normal pause is put back however the test
    // ends, also when a check returns early.
    const auto restore = qScopeGuard([fetcher] { fetcher->setFailureCooldown(PictureFetcher::kFailureCooldownMs); });
    // A server of its own for each data row gives a new port and so a new address. The fetcher
    // knows nothing about it yet, and the requests counted are this case's alone.
    TestHttpServer site;
    // A word gives 0 as its number. That is never sent: "page" replaces the answer below, "reset"
    // drops the connection, and "closed" does not use this server.
    TestHttpServer::Response icon = TestHttpServer::Response::text("gone", answer.toInt());
    if (answer == "page")
        icon = TestHttpServer::Response::text("<html><body>home</body></html>").withHeader("Content-Type", "text/html");
    icon.resetAtRequest = answer == "reset";
    site.route("/favicon.ico", icon);
    QString link = site.baseUrl() + QStringLiteral("/music/song.mp3");
    if (answer == "closed") {
        // The system picks a free port, and the listener closes at the end of this block. The
        // address then leads to a port that was free a moment ago and refuses connections.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        link = QStringLiteral("http://127.0.0.1:%1/music/song.mp3").arg(probe.serverPort());
    }
    const QString url = faviconUrl(link);
    QSignalSpy operate(Grabhiveutil::instance(), &Grabhiveutil::sDownloadOperateState);
    // Counts the engine's reports that carry state 64, the same failed state that is written 0x40
    // elsewhere in these tests.
    const auto failed = [&operate] {
        return std::count_if(operate.cbegin(), operate.cend(),
                             [](const QList<QVariant> &report) { return report.at(1).toInt() == 64; });
    };

    // Half the rows while the icon is fetched, half once it was given up.
    bool gaveUp = false;
    for (int i = 0; i < kRows / 2; ++i)
        newRow(newItem(), 1)->setFavicon(url);
    // Joins the rows' fetch to learn how it ends: a null picture means the address was given up,
    // further try included.
    fetcher->fetchScaled(url, 20, this, [&gaveUp](const QPixmap &picture) { gaveUp = picture.isNull(); });
    QTRY_VERIFY_WITH_TIMEOUT(gaveUp, kEnginePatienceMs);
    for (int i = kRows / 2; i < kRows; ++i)
        newRow(newItem(), 1)->setFavicon(url);
    // A row whose picture is that address asks nothing more, and keeps its kind's picture.
    DownloadingOperateWd *pictured = newRow(newItem(), 1);
    pictured->setThumbnail(url);
    // No fetch may start for an address that has just failed, whether it is wanted as an icon or
    // as a thumbnail.
    QVERIFY(!fetcher->isFetching(url));
    TRY_COMPARE_AND_HOLD(site.requests("/favicon.ico").size(), requests, 500);
    QCOMPARE(tileImage(pictured), kindPicture("music"));
    QCOMPARE(failed(), failures);

    // After the while: a failure that passed is asked for again, the site's answer still stands.
    QTest::qWait(whileMs + 100);
    newRow(newItem(), 1)->setFavicon(url);
    QCOMPARE(fetcher->isFetching(url), askedAgain);
    QTRY_VERIFY_WITH_TIMEOUT(!fetcher->isFetching(url), kEnginePatienceMs);
    // A second round costs as much as the first: 4 requests in all for the 503, still 1 for the
    // 404, and 0 for the closed port, where twice nothing is nothing.
    QCOMPARE(site.requests("/favicon.ico").size(), askedAgain ? 2 * requests : requests);
}

void TestDownloadRow::failuresKeptAreBounded_data()
{
    QTest::addColumn<int>("failed");
    QTest::newRow("at the limit") << 4;
    QTest::newRow("limit + 1") << 5;
    QTest::newRow("200") << 200;
}

// The failed addresses the fetcher keeps are bounded; the one asked for least recently is forgotten first, and
// asked again. Those it keeps are not asked again, for any row or scroll.
void TestDownloadRow::failuresKeptAreBounded()
{
    QFETCH(int, failed);
    // Set far below the normal number so that the edge can be reached with few addresses: 4 just
    // fit, 5 are one too many.
    const int kKept = 4;
    PictureFetcher *fetcher = PictureFetcher::instance();
    fetcher->setFailuresKept(kKept);
    const auto restore = qScopeGuard([fetcher] { fetcher->setFailuresKept(PictureFetcher::kFailuresKept); });
    TestHttpServer site;
    QStringList urls;
    // Each address is given up before the next is asked for, so the order in which they were last
    // asked for is known when the oldest has to be forgotten.
    for (int i = 0; i < failed; ++i) {
        const QByteArray path = "/kept" + QByteArray::number(i) + "/favicon.ico";
        site.route(path, TestHttpServer::Response::text("gone", 404));
        urls << site.baseUrl() + QString::fromLatin1(path);
        bool gaveUp = false;
        fetcher->fetchScaled(urls.last(), 20, this, [&gaveUp](const QPixmap &picture) { gaveUp = picture.isNull(); });
        QTRY_VERIFY_WITH_TIMEOUT(gaveUp, kEnginePatienceMs);
    }
    // Rows of every address scroll into view, twice.
    for (int pass = 0; pass < 2; ++pass) {
        // In the second pass the forgotten addresses are already being fetched again, so asking
        // once more joins that fetch and adds no request.
        for (const QString &url : qAsConst(urls))
            fetcher->fetchScaled(url, 20, this, [](const QPixmap &) {});
    }
    // Counted before the event loop runs again, so none of the new fetches can have ended yet.
    // With 5 failures one address is being fetched here, with 200 it is 196.
    const int askedAgain = int(std::count_if(urls.cbegin(), urls.cend(),
                                             [fetcher](const QString &url) { return fetcher->isFetching(url); }));
    QCOMPARE(askedAgain, failed - qMin(failed, kKept));
    // The ones still known have to be the last four, not just some four.
    for (const QString &url : urls.mid(failed - kKept))
        QVERIFY2(!fetcher->isFetching(url), qPrintable(url));
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(urls.cbegin(), urls.cend(),
                                          [fetcher](const QString &url) { return fetcher->isFetching(url); }),
                             kEnginePatienceMs);
    int requests = 0;
    for (int i = 0; i < failed; ++i)
        requests += site.hitCount("/kept" + QByteArray::number(i) + "/favicon.ico");
    // One request for each first failure and one for each address asked again: 4 for 4 addresses,
    // 6 for 5, and 396 for 200.
    QCOMPARE(requests, failed + askedAgain);
}

// A row's Retry asks its site again for the pictures it refused (missing, no picture), which stood for the run.
void TestDownloadRow::retryAsksForFailedPicturesAgain()
{
    // The icon is refused with a 404 and the thumbnail answered with a page, the two kinds of
    // final answer. The row itself failed with 503, whose line offers the retry to click.
    TestHttpServer site;
    site.route("/favicon.ico", TestHttpServer::Response::text("gone", 404));
    site.route("/thumb.jpg", TestHttpServer::Response::text("<html>home</html>").withHeader("Content-Type", "text/html"));
    const QString favicon = site.baseUrl() + QStringLiteral("/favicon.ico");
    const QString thumbnail = site.baseUrl() + QStringLiteral("/thumb.jpg");
    const LibraryItemPtr item = newItem();
    item->setHttpCode(503);
    DownloadingOperateWd *row = newRow(item, 0x40);
    row->setErrorCode(503);
    row->setStatus(item->resultText(), true);
    row->setFavicon(favicon);
    row->setThumbnail(thumbnail);
    QTRY_VERIFY_WITH_TIMEOUT(!PictureFetcher::instance()->isFetching(favicon)
                                 && !PictureFetcher::instance()->isFetching(thumbnail),
                             kEnginePatienceMs);
    // Later counts are compared with these, so the test does not depend on how often the first
    // round asked.
    const int iconAsked = site.hitCount("/favicon.ico");
    const int thumbnailAsked = site.hitCount("/thumb.jpg");
    // Another row of the site asks nothing.
    DownloadingOperateWd *other = newRow(newItem(), 1);
    other->setFavicon(favicon);
    other->setThumbnail(thumbnail);
    QVERIFY(!PictureFetcher::instance()->isFetching(favicon));
    QVERIFY(!PictureFetcher::instance()->isFetching(thumbnail));

    // The site now has both pictures. Nothing asks for them until the click, and the thumbnail is
    // 16:9 so that it fills the tile showsFetchedPicture() looks for.
    site.route("/favicon.ico", TestHttpServer::Response::text(pngOf(32, 32, Qt::blue)).withHeader("Content-Type", "image/png"));
    site.route("/thumb.jpg", TestHttpServer::Response::text(pngOf(640, 360, Qt::blue)).withHeader("Content-Type", "image/png"));
    emit child<StdLabel>(row, "downloadingStatus")->sClicked();
    QTRY_VERIFY_WITH_TIMEOUT(showsFetchedPicture(row), kEnginePatienceMs);
    QCOMPARE(site.hitCount("/favicon.ico"), iconAsked + 1);
    QCOMPARE(site.hitCount("/thumb.jpg"), thumbnailAsked + 1);
}

void TestDownloadRow::aPictureIsASmallFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("leftFromBefore"); // an older version's partial file and record of the address
    QTest::newRow("audio 5 MB") << "audio" << false << false;
    QTest::newRow("audio 5 MB dripping") << "audio dripping" << false << false;
    QTest::newRow("audio 5 MB stalling") << "audio stalling" << false << false;
    QTest::newRow("audio 5 MB as a png") << "audio png" << false << false;
    // The cap itself is still allowed and one byte more is not, once with the length announced and
    // once without.
    QTest::newRow("picture at the cap") << "png" << true << false;
    QTest::newRow("picture at the cap+1") << "png +1" << false << false;
    QTest::newRow("picture at the cap+1, no length") << "png +1 no length" << false << false;
    QTest::newRow("picture far past the cap") << "png far" << false << false;
    // The old partial file must neither spoil a good picture nor outlast a refused one, so it is
    // tried with both answers.
    QTest::newRow("damaged leftovers, then a picture") << "png" << true << true;
    QTest::newRow("damaged leftovers, then audio") << "audio dripping" << false << true;
}

// A picture is a small file: what is no picture, or too large to be one, is refused, and nothing of it stays on disk
// (no partial file, no resume record, no room reserved) while it comes or once it is refused.
void TestDownloadRow::aPictureIsASmallFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, shown);
    QFETCH(bool, leftFromBefore);
    TestHttpServer site;
    site.route("/favicon.ico", pictureAnswer(answer));
    const QString url = site.baseUrl() + QStringLiteral("/favicon.ico");
    const QString picture = StoragePath::snapshotPath(url);
    // The partial file is larger than the cap and the record is cut off in the middle, so nothing
    // useful could be resumed from them.
    if (leftFromBefore) {
        QVERIFY(writeFileBytes(picture + QStringLiteral(".part"), QByteArray(5 * 1024 * 1024, '\x7f')));
        QVERIFY(writeFileBytes(picture + QStringLiteral(".rec"), QByteArray("{\"parts\":[{\"total\":")));
    }
    bool settled = false;
    QPixmap got;
    PictureFetcher::instance()->fetchScaled(url, 20, this, [&](const QPixmap &each) {
        settled = true;
        got = each;
    });
    // While it comes, the folder holds none of it; a dripping answer has sent a few KiB by then.
    QTest::qWait(1500);
    // Quick answers are settled by now and are left to the checks at the end. At 2048 bytes a
    // second about 3 KiB have come, so more than 64 KiB on disk would mean reserved room or an old
    // partial file.
    if (!settled) {
        const Leftovers coming = leftoversOf({ url });
        QVERIFY2(coming.bytes <= 64 * 1024, qPrintable(leftoversText(coming)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(settled, kEnginePatienceMs);
    QCOMPARE(!got.isNull(), shown);
    const Leftovers left = leftoversOf({ url }, shown);
    QVERIFY2(left.files == 0 && left.bytes == 0, qPrintable(leftoversText(left)));
    // An accepted picture is stored whole, filler included, so its file is exactly 4194304 bytes
    // long. For a refused one there is no file, and a missing file has size 0.
    QCOMPARE(QFileInfo(picture).size(), shown ? kPictureCap : 0);
}

// Partial pictures and records of an older run go when pictures are first needed, asked for again or not; pictures
// stay.
void TestDownloadRow::leftoversOfAnOlderRunAreSwept()
{
    // Waits for each path, as the sweep need not be over when this test starts. No check here asks
    // for those pictures again.
    for (const QString &path : m_olderRun.mid(0, 3))
        QTRY_VERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(m_olderRun.last()));
}

void TestDownloadRow::sitesOfNoPictureLeaveNothing_data()
{
    QTest::addColumn<int>("sites");
    QTest::newRow("1") << 1;
    QTest::newRow("40") << 40;
    QTest::newRow("200") << 200;
}

// Rows of many stuck sites whose icon is a dripping 5 MB audio body: nothing of them on disk while they come or after.
void TestDownloadRow::sitesOfNoPictureLeaveNothing()
{
    QFETCH(int, sites);
    TestHttpServer server;
    QStringList urls;
    int settled = 0;
    // One server stands for many sites by giving each a path of its own, so every address is a
    // separate fetch with separate files. The callbacks count answers of either kind.
    for (int i = 0; i < sites; ++i) {
        const QByteArray path = "/site" + QByteArray::number(i) + "/favicon.ico";
        server.route(path, pictureAnswer(QStringLiteral("audio dripping")));
        urls << server.baseUrl() + QString::fromLatin1(path);
        PictureFetcher::instance()->fetchScaled(urls.last(), 20, this, [&settled](const QPixmap &) { ++settled; });
    }
    QTest::qWait(3000);
    const Leftovers coming = leftoversOf(urls);
    // The limit holds for all addresses together. It does not grow with their number, so even one
    // reserved 5 MB body among 200 would break it.
    QVERIFY2(coming.bytes <= 64 * 1024, qPrintable(leftoversText(coming)));
    QTRY_COMPARE_WITH_TIMEOUT(settled, sites, kEnginePatienceMs);
    const Leftovers left = leftoversOf(urls);
    QVERIFY2(left.files == 0 && left.bytes == 0, qPrintable(leftoversText(left)));
}

// Engine reports for ids the fetcher did not ask for (a media download) leave every row's pictures alone.
void TestDownloadRow::otherReportsReachNoRow()
{
    DownloadingOperateWd *row = newRow(newItem(), 1);
    const QString folder = m_harness.home().path() + QStringLiteral("/other/");
    QDir().mkpath(folder);
    m_harness.server().route("/other.png", TestHttpServer::Response::text(pngOf(64, 36, Qt::yellow)));
    QSignalSpy done(Grabhiveutil::instance(), &Grabhiveutil::sDownloadDone);
    // Asks the engine directly, past the fetcher, for something that is a valid picture. If the
    // row took reports by their outcome and not by their id, it could show this one.
    const int id = Grabhiveutil::instance()->downloadFile(m_harness.url("/other.png"), folder + "other.png",
                                                          QString(), false, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(done.cbegin(), done.cend(),
                                         [id](const QList<QVariant> &report) { return report.at(0).toInt() == id; }),
                             20000);
    TRY_VERIFY_AND_HOLD(!showsFetchedPicture(row), 100);
}

// Puts ten rows in typical states into a real list and saves pictures of it in English and Polish,
// of a live row's menu and of the stop question. Besides the pictures it checks that the texts fit
// and that rows already built change their words with the language.
void TestDownloadRow::grabStates()
{
    // Drawn with the edition's style sheet, as the program draws it.
    QVERIFY(ProgramStyle::apply());
    QListWidget list;
    // Ten entries of 100 pixels and a little for the frame, so that every row is in the saved
    // picture without scrolling.
    list.resize(1000, 10 * 100 + 4);
    // Builds one row as a list holds it. The list owns both the entry and the row; the item is
    // handed back with the row so the caller can reach it.
    const auto add = [&](const QString &title, const QString &format, int state, int number) {
        const LibraryItemPtr item = newItem(title, format);
        auto *entry = new QListWidgetItem(&list);
        entry->setSizeHint(QSize(0, 100));
        auto *row = new DownloadingOperateWd(item->fileId, state, entry, item, &list);
        list.setItemWidget(entry, row);
        row->setRowNumber(number);
        row->setTitle(title);
        row->setFormat(format);
        row->setSourceUrl(item->sourceUrl);
        row->setMediaLocation(item->medialocation);
        row->setFavicon(m_harness.url("/icon.png"));
        // Odd rows get the 16:9 picture and even rows the 4:3 one, so that both fits appear in the
        // saved picture.
        row->setThumbnail(m_harness.url(number % 2 ? "/wide.png" : "/narrow.png"));
        row->setQualityText(format == "mp4" ? "1080P" : "320K");
        row->setQualityVisible(true);
        return qMakePair(row, item);
    };
    auto downloading = add(QStringLiteral("Morning Walk (Official Video)"), "mp4", 1, 1);
    downloading.first->setDuration(QStringLiteral("03:41"));
    downloading.first->setProgress(42);
    downloading.first->setSpeed(QStringLiteral("1.20MB/s"));
    downloading.first->setSizeText(QStringLiteral("12.4MB/29.5MB"));
    downloading.first->setStatusVisible(false);
    downloading.first->setAudioTrackMissing(true);
    auto paused = add(QStringLiteral("Evening Rain"), "mp3", 2, 2);
    paused.first->setProgress(64);
    // The words and the amounts are passed apart. The words can then be translated later while the
    // amounts stay, as the Polish checks below show.
    paused.first->setHeldStatus(QStringLiteral("Paused"), QStringLiteral("  7.49MB/11.70MB  64%"));
    auto failed = add(QStringLiteral("Broken Link Song"), "mp3", 0x40, 3);
    failed.first->setErrorCode(23);
    // The text is empty on purpose: for these codes the row takes its words from the error code
    // set just before.
    failed.first->setStatus(QString(), true);
    auto live = add(QStringLiteral("Night Stream"), "mp4", 1, 4);
    live.first->setDuration(QStringLiteral("12:30"));
    live.first->setLive(true);
    live.first->setStatusVisible(false);
    live.first->setSpeed(QStringLiteral("640KB/s"));
    live.first->setSizeText(QStringLiteral("88.1MB"));
    auto converting = add(QStringLiteral("Long Mix, converting to MP3"), "mp3", 0x10, 5);
    converting.first->setStatus(QStringLiteral("Converting music ..."), false);
    auto refused = add(QStringLiteral("Members Only Clip"), "mp4", 0x40, 6);
    refused.first->setErrorCode(403);
    refused.first->setStatus(QString(), true);
    auto signIn = add(QStringLiteral("Private Rehearsal"), "mp4", 0x40, 7);
    signIn.first->setErrorCode(10003);
    signIn.first->setStatus(QString(), true);
    auto untrusted = add(QStringLiteral("Self-Signed Server Clip"), "mp4", 0x40, 8);
    untrusted.first->setErrorCode(60);
    untrusted.first->setStatus(QString(), true);
    // Its parse waits for its site's turn: the button pauses it.
    auto waiting = add(QStringLiteral("Busy Site Song"), "mp3",
                       DataManage::ProgressQueued | DataManage::ProgressWaitingServer, 9);
    waiting.first->setHeldStatus(QStringLiteral("Waiting for the server"), QStringLiteral("  310B/2.29MB  0%"));
    // Its site drips: the row tells what it holds however little comes.
    auto dripping = add(QStringLiteral("Slow Site Session (Live at the Hall)"), "mp4",
                        DataManage::ProgressDownloading | DataManage::ProgressSendingSlowly, 10);
    dripping.first->setProgress(4);
    dripping.first->setHeldStatus(QStringLiteral("The site is sending very slowly"),
                                  QStringLiteral("  1.20MB/29.50MB  4%"));
    list.show();
    // Waits for one row's thumbnail; the short pause after it gives the others and the layout time
    // to settle before the picture is taken.
    QTRY_VERIFY_WITH_TIMEOUT(showsFetchedPicture(paused.first), 20000);
    QTest::qWait(200);
    // The sign-in button holds its whole label under the program's style sheet.
    const auto *login = signIn.first->findChild<QPushButton *>(QStringLiteral("downloading_login_btn"));
    QVERIFY(login->isVisible());
    // The size the button would like under the style sheet must not exceed the one it has, or its
    // label would be cut. The message gives both sizes when it does.
    QVERIFY2(login->sizeHint().height() <= login->height() && login->sizeHint().width() <= login->width(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(login->sizeHint().width())
                            .arg(login->sizeHint().height())
                            .arg(login->width())
                            .arg(login->height())));
    const QString folder = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/../tests/grabs");
    QDir().mkpath(folder);
    QVERIFY(list.grab().save(folder + QStringLiteral("/downloadrow_states.png")));
    // In the language whose words run longest, the waiting row's status and its button's tip still fit.
    HiveTranslatorManage::instance()->setLanguage(QStringLiteral("pl"));
    // The language is set for the whole process, so English comes back when the test ends, also
    // after a failed check.
    const auto english = qScopeGuard([] { HiveTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
    // No status was set since the language changed, so the row has to compose its line anew by
    // itself from what it was given.
    QCOMPARE(statusText(waiting.first), QStringLiteral("Oczekiwanie na serwer  310B/2.29MB  0%"));
    QCOMPARE(statusText(dripping.first), QStringLiteral("Witryna wysyła bardzo wolno  1.20MB/29.50MB  4%"));
    // Failed rows too: their words and their action link.
    const QVector<QPair<DownloadingOperateWd *, QString>> failures {
        { failed.first, QStringLiteral("Błąd: 23 <a style='text-decoration:underline'>Ponów</a> &gt;") },
        { refused.first,
          QStringLiteral("Wymagane logowanie (403) <a style='text-decoration:underline'>Otwórz witrynę w Przeglądaj</a> &gt;") },
        { untrusted.first, QStringLiteral("Niezaufany certyfikat <a style='text-decoration:underline'>Zgłoś</a> &gt;") },
    };
    for (const auto &[row, words] : failures)
        QCOMPARE(statusText(row), words);
    for (DownloadingOperateWd *row : { waiting.first, dripping.first, paused.first }) {
        auto *status = child<QLabel>(row, "downloadingStatus");
        // Compares the drawn width of the text with the label's own width. It is tried repeatedly
        // because the layout may follow the longer words a little later.
        QTRY_VERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->width(),
                     qPrintable(QStringLiteral("%1 px in %2")
                                    .arg(status->fontMetrics().horizontalAdvance(status->text()))
                                    .arg(status->width())));
    }
    QVERIFY(list.grab().save(folder + QStringLiteral("/downloadrow_states_pl.png")));
    QVERIFY(child<QPushButton>(waiting.first, "downloading_op_btn")->toolTip().contains(QStringLiteral(">Wstrzymaj<")));

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(300, 300));
    // The live row is used because its menu also has the entry for ending the download.
    QApplication::sendEvent(live.first, &event);
    auto *menu = live.first->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->grab().save(folder + QStringLiteral("/downloadrow_menu.png")));
    menu->close();
    // Built and shown directly and not through ask(), which would block until somebody answers and
    // leave no chance to take the picture.
    auto *box = new StopDownloadMessageBox(&list);
    box->show();
    QTest::qWait(100);
    QVERIFY(box->grab().save(folder + QStringLiteral("/downloadrow_stopquestion.png")));
    box->close();
    delete box;
}

// Supplies main() with an application object and runs the class above. The moc output is included
// after it because the class is declared in this source file and not in a header.
QTEST_MAIN(TestDownloadRow)
#include "tst_downloadrow.moc"
