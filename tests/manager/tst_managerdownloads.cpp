// Downloads driven end to end through the manager and the real engine on a loopback server: filing into the
// location by kind and list with tags and duration, merges, the automatic re-parse on 403, pause and resume,
// restart after a failure, removal, filing across file systems and a filing that cannot succeed.

#include "app/filenames.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "engine/mediatagwriter.h"
#include "engine/parseddownloader.h"
#include "managerharness.h"
#include "mediatoolstandins.h"
#include "patience.h"

#include <QAtomicInt>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The four tags the conversion must write. The tests read them back from the filed song with
// ffprobe, so a change here must be followed in each comparison with "Tagged Title" and its
// companions. The track is a string because ffprobe reports tags as strings.
const QString kMeta
    = QStringLiteral(R"({"title":"Tagged Title","artist":"Some Artist","album":"An Album","track":"7"})");
// 3 MiB served at 1 MiB/s lasts about three seconds, which leaves room to pause or re-parse in
// mid-transfer. It must also stay above the 256 KiB of the small file system that is meant to
// overflow and below the 64 MiB it is later grown to.
constexpr qint64 kBigSize = 3 * 1024 * 1024;
const QByteArray kFlakyBody = "WEBVTT\n\n00:00.000 --> 00:01.000\nagain\n";
const QByteArray kSubtitleBody = "WEBVTT\n\n00:00.000 --> 00:01.000\nbonjour\n";

// The source address is a path without a host, as in "/sound.m4a", so the parser has to complete
// it from the address of the page. The caller picks a path that is served or one that is refused,
// which decides whether a re-parse helps.
QByteArray htmlPage(const QByteArray &audioPath)
{
    return "<html><head><title>Song</title></head><body><video>\n<source src=\"" + audioPath
        + "\" type='audio/mp4; codecs=\"mp4a.40.2\"' label=\"128kbps\">\n</video></body></html>\n";
}

// A missing key yields an empty object at each step, so a probe that failed or a file without tags
// shows up as a failed comparison with an empty string instead of a crash.
QJsonObject tagsOf(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
}

// ffprobe lists an attached cover as a stream of type "video". A song with a cover therefore
// counts one video and one audio stream.
int streamCount(const QJsonObject &probe, const QString &type)
{
    int count = 0;
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray())
        count += stream.toObject().value(QStringLiteral("codec_type")).toString() == type ? 1 : 0;
    return count;
}

double durationOf(const QString &path)
{
    return ManagerHarness::probe(path)
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("duration"))
        .toString()
        .toDouble();
}

// Tells whether two paths lie on one file system, where a plain rename can move a file between
// them. A path that cannot be examined gives false, the same answer as two different devices.
bool sameDevice(const QString &a, const QString &b)
{
    // The keyword is needed because stat is also the name of the function called below. The empty
    // braces zero the fields.
    struct stat first
    {
    };
    struct stat second
    {
    };
    // The device numbers are compared after both calls have succeeded; the short circuit keeps a
    // zeroed structure out of the comparison.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

// ffmpeg and ffprobe behind stand-ins on PATH that write a line per run, with its arguments, into a log.
class ToolCounter
{
public:
    bool install()
    {
        const QString logged = QStringLiteral("printf '%s\\n' \"%TOOL% $*\" >> '") + log() + QStringLiteral("'\n");
        return m_folder.isValid() && MediaToolStandIns::install(m_folder.path(), logged);
    }
    // The runs of the tool since `from` lines of the log that name one of the paths.
    int runs(const QString &tool, int from, const QStringList &paths) const
    {
        // A line that names both the downloaded and the filed path still counts as one run. Runs
        // on other files, such as the test media made at the start, name none of the paths and are
        // left out.
        int count = 0;
        for (const QString &line : lines().mid(from)) {
            const bool named
                = std::any_of(paths.begin(), paths.end(), [&line](const QString &path) { return line.contains(path); });
            // The space after the tool's name makes the first word match as a whole: "ffmpeg -i
            // a.mp3" counts for "ffmpeg" and not for "ffprobe".
            count += named && line.startsWith(tool + QLatin1Char(' ')) ? 1 : 0;
        }
        return count;
    }
    QStringList lines() const
    {
        // The log ends with a line break, so the split leaves an empty string at the end: two runs
        // give three entries. Callers that take a position in the log must subtract that one. A
        // log that cannot be opened gives an empty list.
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))
                                              : QStringList();
    }

private:
    QString log() const { return m_folder.filePath(QStringLiteral("runs.log")); }
    QTemporaryDir m_folder;
};

// The attached picture of a media file, as the file holds it.
QByteArray embeddedPicture(const QString &path, const QString &folder)
{
    // The output name is the same for each call. A picture left by an earlier call could be taken
    // for this one's, or make ffmpeg stop over the existing file, so it is removed first.
    const QString picture = folder + QStringLiteral("/embedded.bin");
    QFile::remove(picture);
    QProcess ffmpeg;
    // "-c copy" takes the picture out without encoding it again, which is what lets the caller
    // compare it byte for byte with the image that was served.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { "-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "image2", picture });
    // A file without a picture has no stream for "0:v", so ffmpeg ends with an error and the
    // result is empty. The test for a cover that cannot be fetched expects exactly this.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return ManagerHarness::fileBytes(picture);
}

} // namespace

// One engine, one server and one download folder serve all tests, which Qt Test runs in the order
// they are declared. Filed media mostly stays in the folder, so a new test needs a title of its
// own: a second file of the same name would be filed with "(1)" added and fail a comparison of
// paths.
class TestManagerDownloads : public QObject
{
    Q_OBJECT

private:
    DataManage *manager() { return DataManage::instance(); }

    // Returns while the download is still running, so callers must wait for the filing before they
    // look at the file. Up to then filePath names the download; afterwards it names the filed
    // song. A playlistHead makes the item part of a list and changes the folder it is filed into.
    LibraryItemPtr downloadMp3(const QString &title, const QString &playlistHead = QString())
    {
        const LibraryItemPtr item = m_harness.insertItem(title, LibraryItem::KindMusic, QStringLiteral("mp3"),
                                                         m_harness.url("/tone.mp3"), QString(), kMeta, playlistHead);
        // The picture's address must be on the item before it starts, since the conversion puts
        // the cover in during the same pass.
        item->snapshot = m_harness.url("/cover.png");
        manager()->startDownload(item);
        return item;
    }

private slots:
    void initTestCase()
    {
        // Before the engine first looks for its tools.
        QVERIFY(m_tools.install());
        // Name lookups of the engine look here first: a test makes a name resolve, or not.
        QVERIFY(m_hosts.open());
        // Hands over the path, not the content. setHosts() later replaces the file under the same
        // path, so the variable is set once.
        qputenv("GRABHIVE_TEST_HOSTS", QFile::encodeName(m_hosts.fileName()));
        QVERIFY(m_harness.start(true));
        // Three seconds long, which the first test reads back from the stored row as "00:03".
        QVERIFY(ManagerHarness::makeMedia(
            m_harness.mediaPath("tone.mp3"),
            { "-f", "lavfi", "-i", "sine=f=440:duration=3", "-c:a", "libmp3lame", "-b:a", "128k" }));
        // Made without sound on purpose: in the merge test an audio stream can then come from the
        // second link alone. Its 160x120 frame is also the size expected of the picture made from
        // the video.
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("clip.mp4"),
                                          { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t", "2", "-an",
                                            "-c:v", "libx264", "-pix_fmt", "yuv420p" }));
        // Two seconds long; the tests that wait out a failure check the filed file against this
        // length.
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("sound.m4a"),
                                          { "-f", "lavfi", "-i", "sine=f=330:duration=2", "-c:a", "aac" }));
        // The served cover and the song's own cover differ in size and colour, hence in their
        // bytes, so a comparison tells which of the two ended up in the file.
        QImage cover(64, 32, QImage::Format_RGB32);
        cover.fill(Qt::red);
        QVERIFY(cover.save(m_harness.mediaPath("cover.png")));
        // Larger than the 360x360 expected of a row's picture, so the test of the row's picture
        // also shows that a large cover is scaled down.
        QImage square(500, 500, QImage::Format_RGB32);
        square.fill(Qt::blue);
        QVERIFY(square.save(m_harness.mediaPath("square.png")));
        // The "attached_pic" disposition marks the image as a cover instead of a film track, and
        // copying the stream keeps the PNG's bytes unchanged, so that the cover can be compared
        // with square.png after filing.
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("covered.mp3"),
                                          { "-f", "lavfi", "-i", "sine=f=550:duration=2", "-i",
                                            m_harness.mediaPath("square.png"), "-map", "0", "-map", "1", "-c:a",
                                            "libmp3lame", "-c:v", "copy", "-disposition:v", "attached_pic", "-metadata",
                                            "artist=Cover Artist" }));

        TestHttpServer &server = m_harness.server();
        // Reads the whole file now, so a later change of the file on disk does not reach the
        // route. Ranges are offered, as the engine needs them to continue a partial file or to
        // split one.
        const auto media = [this](const QString &name, const QByteArray &type) {
            TestHttpServer::Response response = TestHttpServer::Response::text(m_harness.mediaBytes(name));
            response.acceptRanges = true;
            return response.withHeader("Content-Type", type);
        };
        server.route("/tone.mp3", media("tone.mp3", "audio/mpeg"));
        server.route("/clip.mp4", media("clip.mp4", "video/mp4"));
        server.route("/sound.m4a", media("sound.m4a", "audio/mp4"));
        server.route("/covered.mp3", media("covered.mp3", "audio/mpeg"));
        server.route("/cover.png", media("cover.png", "image/png"));
        server.route("/missing.png", TestHttpServer::Response::text("gone", 404));
        QVERIFY(ManagerHarness::makeMedia(m_harness.mediaPath("sound.opus"),
                                          { "-f", "lavfi", "-i", "sine=f=660:duration=2", "-c:a", "libopus" }));
        server.route("/sound.opus", media("sound.opus", "audio/ogg"));
        // Refuses each request with 403, the answer that makes the manager parse the item's page
        // again.
        server.route("/gone.m4a", TestHttpServer::Response::text("no", 403));
        // The two pages differ in where a re-parse leads: song.html names a link that works,
        // refused.html names the refused link once more.
        server.route("/song.html",
                     TestHttpServer::Response::text(htmlPage("/sound.m4a")).withHeader("Content-Type", "text/html"));
        server.route("/refused.html",
                     TestHttpServer::Response::text(htmlPage("/gone.m4a")).withHeader("Content-Type", "text/html"));
        // fetchAndAddOrdered() returns the value before the addition, so the very first request
        // gets 404 and the later ones get the body. The counter runs across tests:
        // failedItemStartedAgainDownloadsAgain uses up the 404, and
        // filingThatCannotSucceedKeepsTheDownload, declared after it, counts on being served.
        server.route("/flaky.vtt", [this](const TestHttpServer::Request &) {
            return m_flakyCalls.fetchAndAddOrdered(1) == 0 ? TestHttpServer::Response::text("missing", 404)
                                                           : TestHttpServer::Response::text(kFlakyBody);
        });
        // The body is a generated pattern instead of a file; patternBytes() yields the same bytes
        // for the comparison after the download. The speed limit is what gives the tests time to
        // act in mid-transfer.
        TestHttpServer::Response big;
        big.patternSize = kBigSize;
        big.acceptRanges = true;
        big.bytesPerSecond = 1024 * 1024;
        server.route("/big.vtt", big);
        // The folder has to exist before ffmpeg writes the playlist and its segments into it.
        QVERIFY(QDir(m_harness.mediaPath(QString())).mkpath(QStringLiteral("live")));
        // At 25 frames a second, "-g 25" sets a key frame each second and "-sc_threshold 0" keeps
        // scene changes from adding others. Segments can then be cut at one second each, so a
        // segment's number tells roughly how many seconds came before it: seg4 follows about four
        // seconds of film.
        QVERIFY(ManagerHarness::makeMedia(
            m_harness.mediaPath("live/all.m3u8"),
            { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=20", "-f", "lavfi", "-i", "sine=duration=20",
              "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25", "-sc_threshold", "0",
              "-c:a", "aac", "-shortest", "-f", "hls", "-hls_time", "1", "-hls_segment_filename",
              m_harness.mediaPath("live/seg%d.ts") }));
        // The segments alone get routes. The playlist written by ffmpeg lists them all at once, so
        // the recording test serves a live playlist of its own instead.
        for (const QString &name : QDir(m_harness.mediaPath("live")).entryList({ QStringLiteral("*.ts") }))
            server.route("/live/" + name.toUtf8(), media("live/" + name, "video/mp2t"));
    }

    // Downloads the same title twice, one after the other, so that the second meets a name already
    // taken. Along the way it records the manager's signals to check the order in which a filed
    // item is announced.
    void audioIsFiledTaggedAndNamedUniquely()
    {
        QStringList order;
        // Builds one slot per signal that notes the signal's name and the item's id, such as
        // "archived 12". The inner function holds a reference to the local list, so the
        // connections must not outlive this test.
        const auto record = [&order](const char *name) {
            return [&order, name](const LibraryItemPtr &item) {
                order << QStringLiteral("%1 %2").arg(name).arg(item->fileId);
            };
        };
        const QMetaObject::Connection archived
            = connect(manager(), &DataManage::sArchivesLibraryItem, this, record("archived"));
        const QMetaObject::Connection complete
            = connect(manager(), &DataManage::sDownloadComplete, this, record("complete"));
        const QMetaObject::Connection updated
            = connect(manager(), &DataManage::sUpdateLibraryItem, this, record("update"));

        // The slash would open a subfolder and the colon is not allowed in names on some systems,
        // so the expected paths below are built with the program's own cleaning function.
        const QString title = QStringLiteral("AC/DC: Live");
        const LibraryItemPtr first = downloadMp3(title);
        // Has to be read before the wait: filing moves the file and points filePath at the new
        // place, and the check further down needs the old one.
        const QString downloaded = first->filePath;
        QVERIFY(m_harness.waitArchived(first));
        // Started after the first song is filed, so it finds the plain name in use and takes the
        // one with "(1)".
        const LibraryItemPtr second = downloadMp3(title);
        QVERIFY(m_harness.waitArchived(second));
        // The context object lives as long as the whole test program, so these connections would
        // otherwise go on writing into a list that is gone once the function returns.
        disconnect(archived);
        disconnect(complete);
        disconnect(updated);

        const QString name = cleanFileName(title);
        QCOMPARE(first->filePath, m_harness.location() + QStringLiteral("music/") + name + QStringLiteral(".mp3"));
        QCOMPARE(second->filePath, m_harness.location() + QStringLiteral("music/") + name + QStringLiteral("(1).mp3"));
        QVERIFY(!name.contains(QLatin1Char('/')));
        QCOMPARE(first->medialocation, int(LibraryItem::KindMusic));

        const QJsonObject probe = ManagerHarness::probe(first->filePath);
        QCOMPARE(tagsOf(probe).value(QStringLiteral("title")).toString(), QStringLiteral("Tagged Title"));
        QCOMPARE(tagsOf(probe).value(QStringLiteral("artist")).toString(), QStringLiteral("Some Artist"));
        QCOMPARE(tagsOf(probe).value(QStringLiteral("album")).toString(), QStringLiteral("An Album"));
        QCOMPARE(tagsOf(probe).value(QStringLiteral("track")).toString(), QStringLiteral("7"));
        QCOMPARE(streamCount(probe, QStringLiteral("video")), 1); // the cover
        QCOMPARE(streamCount(probe, QStringLiteral("audio")), 1);

        const LibraryItemPtr row = ManagerHarness::row(first->fileId);
        QVERIFY(row);
        QCOMPARE(row->duration(), QStringLiteral("00:03"));
        QCOMPARE(row->relativepath, QStringLiteral("music/") + name + QStringLiteral(".mp3"));
        QCOMPARE(row->medialocation, int(LibraryItem::KindMusic));
        // The stored size must be that of the file as filed, with its tags and cover, and not the
        // number of bytes downloaded.
        QCOMPARE(row->fileSize(), QFileInfo(first->filePath).size());
        QVERIFY(!QFile::exists(downloaded));

        const QString id = QString::number(first->fileId);
        // The space before the id and the end anchor make the id match as a whole: for id 1 the
        // entry "archived 1" stays, while "archived 11" and "archived 21" drop out.
        const QStringList ofFirst = order.filter(QRegularExpression(QStringLiteral(" %1$").arg(id)));
        QVERIFY(ofFirst.size() >= 3);
        // Updates may also be sent while the download runs, so the last three entries alone are
        // compared: archived, then complete, then a final update.
        QCOMPARE(ofFirst.mid(ofFirst.size() - 3), QStringList({ "archived " + id, "complete " + id, "update " + id }));
        QVERIFY(!manager()->getItem(first->fileId, true)); // no longer a download
    }

    // A song is converted, tagged and given its cover in one ffmpeg pass, whatever it arrives as, and probed once
    // in all: the download by the conversion, which hands what it knows of the file it made to filing. The cover goes
    // in as served, byte for byte; a song's own cover stays the only one; a cover that cannot be fetched leaves the
    // song without one.
    void songIsConvertedTaggedAndCoveredInOnePass_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("cover"); // served to the item as its picture
        QTest::addColumn<QString>("embedded"); // the picture the filed file holds; "" for none
        QTest::addColumn<int>("ffmpegRuns");
        QTest::newRow("mp3 kept as it is") << "/tone.mp3"
                                           << "/cover.png"
                                           << "cover.png" << 1;
        QTest::newRow("aac converted") << "/sound.m4a"
                                       << "/cover.png"
                                       << "cover.png" << 1;
        QTest::newRow("opus converted") << "/sound.opus"
                                        << "/cover.png"
                                        << "cover.png" << 1;
        // The row's picture is then made from the file's own cover.
        QTest::newRow("own cover kept") << "/covered.mp3"
                                        << "/cover.png"
                                        << "square.png" << 2;
        QTest::newRow("cover not served") << "/sound.m4a"
                                          << "/missing.png" << QString() << 1;
    }

    // Counts tool runs from the log, from a position taken just before the start, so earlier rows
    // do not add to the count. The tags and the cover are then read from the filed file itself.
    void songIsConvertedTaggedAndCoveredInOnePass()
    {
        QFETCH(QString, link);
        QFETCH(QString, cover);
        QFETCH(QString, embedded);
        QFETCH(int, ffmpegRuns);
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("One Pass"), LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), m_harness.url(link), QString(), kMeta);
        item->snapshot = m_harness.url(cover);
        // The conversion's commands name the download, later ones may name the filed file. Both
        // paths are therefore needed to catch each run that belongs to this song.
        const QString downloaded = item->filePath;
        // Steps back over the empty string after the last line break. With two runs logged the
        // list has three entries, so the position is 2, the place where the next run will stand.
        const int from = m_tools.lines().size() - 1;
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));

        const QStringList paths { downloaded, item->filePath };
        // Counted before the test inspects the file itself: embeddedPicture() below starts ffmpeg
        // on the same path and would raise the number.
        QCOMPARE(m_tools.runs(QStringLiteral("ffmpeg"), from, paths), ffmpegRuns);
        QCOMPARE(m_tools.runs(QStringLiteral("ffprobe"), from, paths), 1);
        // The conversion leaves a small file of facts for the filing step, which must be gone once
        // the item is filed, or one would stay behind per song.
        QVERIFY(!QFile::exists(MediaTagWriter::handedFactsPath(downloaded)));
        const QJsonObject tags = tagsOf(ManagerHarness::probe(item->filePath));
        QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("Tagged Title"));
        QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Some Artist"));
        QCOMPARE(tags.value(QStringLiteral("album")).toString(), QStringLiteral("An Album"));
        QCOMPARE(tags.value(QStringLiteral("track")).toString(), QStringLiteral("7"));
        const QByteArray picture = embeddedPicture(item->filePath, m_harness.mediaPath(QString()));
        // An empty name in the data row expects an empty picture, which is what embeddedPicture()
        // returns for a song without a cover.
        QCOMPARE(picture, embedded.isEmpty() ? QByteArray() : m_harness.mediaBytes(embedded));
        // The snapshot turns from a web address into an absolute path once a picture of the file
        // has been saved. Without a cover it keeps the address it was given, which does not count
        // as an absolute path.
        QVERIFY2(QFileInfo(item->snapshot).isAbsolute() == !embedded.isEmpty(), qPrintable(item->snapshot));
    }

    // A title with emoji, from the page or from the file's own tag: the item (its row, the player and the queue),
    // the stored row, the row of the next start and the file's name all carry the one cleaned title.
    void emojiTitleIsCleanedOnce_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("cleaned");
        // Removing the emoji leaves two spaces in the middle and one at the end; the expected
        // title has a single space and no trailing one, so the gaps are closed too.
        QTest::newRow("page title") << QStringLiteral("Heart \u2764\uFE0F Beat \U0001F3B5") << QString()
                                    << "Heart Beat";
        // With no page title the item starts with its link as the title, and the file's own tag
        // has to replace it. The Arabic letters must stay: cleaning takes out emoji, not all
        // characters beyond Latin.
        QTest::newRow("tag of a direct file")
            << QString() << QStringLiteral("Ocean \U0001F30A Wave \u0645\u0648\u062c\u0629")
            << QStringLiteral("Ocean Wave \u0645\u0648\u062c\u0629");
    }

    void emojiTitleIsCleanedOnce()
    {
        QFETCH(QString, title);
        QFETCH(QString, tag);
        QFETCH(QString, cleaned);
        // The name of the data row becomes the file name and the route, as in
        // "/emoji/page-title.mp3", so the two rows do not serve each other's file.
        const QByteArray name = QByteArray(QTest::currentDataTag()).replace(' ', '-') + ".mp3";
        const QByteArray path = "/emoji/" + name;
        const QString made = m_harness.mediaPath(QString::fromLatin1(name));
        QVERIFY(ManagerHarness::makeMedia(made,
                                          { "-f", "lavfi", "-i", "sine=f=440:duration=1", "-c:a", "libmp3lame",
                                            "-metadata", QStringLiteral("title=") + tag }));
        TestHttpServer::Response served = TestHttpServer::Response::text(ManagerHarness::fileBytes(made));
        m_harness.server().route(path, served.withHeader("Content-Type", "audio/mpeg"));
        const QString link = m_harness.url(QString::fromLatin1(path));
        // The link is given both as the media and as the page, which is how a directly pasted file
        // looks to the manager.
        const LibraryItemPtr item = m_harness.insertItem(title.isEmpty() ? link : title, LibraryItem::KindMusic,
                                                         QStringLiteral("mp3"), link, link);
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->title, cleaned);
        QCOMPARE(ManagerHarness::row(item->fileId)->title, cleaned);
        // Reads the row the way the next program start would, so a title cleaned in memory but
        // stored uncleaned would show up here.
        QCOMPARE(ManagerHarness::startUpRow(item->fileId)->title, cleaned);
        QCOMPARE(QFileInfo(item->filePath).fileName(), cleaned + QStringLiteral(".mp3"));
    }

    // The row shows the file's own cover, else a frame of its video, else the site's thumbnail, and its artist.
    void filedRowTakesThePictureAndArtistOfTheFile_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QSize>("picture"); // of the row's picture file; invalid: the thumbnail stays
        QTest::addColumn<QString>("artist");
        // The cover is 500x500 in the file, the row's picture 360x360: large covers are reduced.
        // The video frame in the next row is smaller and keeps its own size.
        QTest::newRow("cover of an mp3") << "/covered.mp3" << int(LibraryItem::KindMusic) << QString()
                                         << QSize(360, 360) << "Cover Artist";
        QTest::newRow("frame of a video")
            << "/clip.mp4" << int(LibraryItem::KindVideo) << QString() << QSize(160, 120) << QString();
        // The one row without a picture in the file, so the invalid size tells the test to expect
        // the thumbnail's address unchanged.
        QTest::newRow("sound without cover")
            << "/sound.m4a" << int(LibraryItem::KindMusic) << "/cover.png" << QSize() << QString();
    }

    void filedRowTakesThePictureAndArtistOfTheFile()
    {
        QFETCH(QString, link);
        QFETCH(int, kind);
        QFETCH(QString, thumbnail);
        QFETCH(QSize, picture);
        QFETCH(QString, artist);
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Pictured"), kind, QFileInfo(link).suffix(), m_harness.url(link));
        item->snapshot = thumbnail.isEmpty() ? QString() : m_harness.url(thumbnail);
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        // The item in memory and the row read back from the database are held to the same values,
        // since the running program shows one and the next start the other.
        for (const LibraryItemPtr &each : { item, ManagerHarness::row(item->fileId) }) {
            QVERIFY(each);
            QCOMPARE(each->artist(), artist);
            if (!picture.isValid()) {
                QCOMPARE(each->snapshot, m_harness.url(thumbnail));
                continue;
            }
            QVERIFY2(QFileInfo(each->snapshot).isAbsolute(), qPrintable(each->snapshot));
            // A picture that is missing or unreadable loads as an empty image, whose size does not
            // match, so no separate check for the file is needed.
            QCOMPARE(QImage(each->snapshot).size(), picture);
        }
    }

    void listItemsGoToTheirFolders_data()
    {
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("folder");
        QTest::newRow("playlist") << "playlist"
                                  << "playlist";
        QTest::newRow("channel") << "yt_channel_videos"
                                 << "channel";
        QTest::newRow("account") << "tiktok_account_liked"
                                 << "account";
        QTest::newRow("hashtag") << "tiktok_tag"
                                 << "hashtag";
    }

    // All rows use the title "Track" and do not collide, because each search type has a folder of
    // its own. The list's title holds a colon, so its folder must go through the same cleaning as
    // a file name. The file is named after the item's title and not after the title in its tags.
    void listItemsGoToTheirFolders()
    {
        QFETCH(QString, searchType);
        QFETCH(QString, folder);
        const QString head = QStringLiteral(R"({"playlistTitle":"Road: Trip","searchType":"%1"})").arg(searchType);
        const LibraryItemPtr item = downloadMp3(QStringLiteral("Track"), head);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath,
                 m_harness.location() + folder + QLatin1Char('/') + cleanFileName("Road: Trip")
                     + QStringLiteral("/Track.mp3"));
    }

    void videoAndAudioAreMerged()
    {
        // Two links joined by a semicolon form one item, the picture first and the sound second.
        // The clip has no sound of its own, so the audio stream found below proves the merge.
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Clip"), LibraryItem::KindVideo, QStringLiteral("mp4"),
                                   m_harness.url("/clip.mp4") + QLatin1Char(';') + m_harness.url("/sound.m4a"));
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("video/Clip.mp4"));
        const QJsonObject probe = ManagerHarness::probe(item->filePath);
        QCOMPARE(streamCount(probe, QStringLiteral("video")), 1);
        QCOMPARE(streamCount(probe, QStringLiteral("audio")), 1);
        // The sound is fetched into a file of its own before the merge; none may stay beside the
        // video under this name.
        QVERIFY(!QFile::exists(item->filePath + QStringLiteral(".mp3")));
    }

    // A fast local download finishes long before its subtitles or lyrics: the item waits for them. A side file that
    // is there keeps the CC or LRC mark; one its site refused, was busy for or never answered leaves the media filed
    // all the same, with the mark that says the side file is missing, in the item and in its row.
    void sideFilesLandBesideTheFiledMedia_data()
    {
        QTest::addColumn<bool>("song"); // lyrics of a song, else subtitles of a video
        QTest::addColumn<QByteArray>("answer"); // "served", or how the side file's site fails
        // Covers a side file that arrives, one that does not exist, two answers of a busy site and
        // a site that accepts the request but does not reply. With songs and videos this makes ten
        // rows.
        const QVector<QByteArray> answers { "served", "404", "429", "503", "silence" };
        for (const bool song : { false, true }) {
            for (const QByteArray &answer : answers)
                QTest::addRow("%s, %s", song ? "lyrics" : "subtitles", answer.constData()) << song << answer;
        }
    }

    // Enters through ParsedDownloader, since the side file's address is part of a parsed result.
    // The item is then created by the program itself and has to be picked up from the signal that
    // announces it.
    void sideFilesLandBesideTheFiledMedia()
    {
        QFETCH(bool, song);
        QFETCH(QByteArray, answer);
        const bool kept = answer == "served";
        // The comma of the row's name is dropped, so "subtitles, 404" becomes the title "Side
        // subtitles 404". The title is unique per row, and the search for leftovers at the end
        // relies on that.
        const QString title = QStringLiteral("Side ") + QString::fromLatin1(QTest::currentDataTag()).remove(',');
        // A running number gives each row its own route, such as "/side/1.vtt", as the routes of
        // earlier rows stay in place.
        const QByteArray path = "/side/" + QByteArray::number(++m_sideFiles) + (song ? ".lrc" : ".vtt");
        m_harness.server().route(
            path, kept ? TestHttpServer::Response::text(kSubtitleBody) : TestHttpServer::Response::failing(answer));
        // Set up before the download is requested, so that an announcement made during that call
        // is not missed.
        const QueuedSpy inserted(manager(), &DataManage::sInsertLibraryItem);
        const QJsonObject media { { QStringLiteral("link"), m_harness.url(song ? "/tone.mp3" : "/clip.mp4") },
                                  { QStringLiteral("quality"), song ? 128 : 120 } };
        ParsedDownloader::instance()->downloadParsedItem(
            { { QStringLiteral("name"), title },
              { QStringLiteral("ext"), song ? QStringLiteral("mp3") : QStringLiteral("mp4") },
              { QStringLiteral("downloadUrl"), m_harness.url(song ? "/tone.mp3" : "/clip.mp4") },
              { QStringLiteral("subtitles"), m_harness.url(QString::fromLatin1(path)) },
              { QStringLiteral("downloadInfo"),
                QJsonObject { { QStringLiteral("bit"), song ? 1 : 2 },
                              { song ? QStringLiteral("audio") : QStringLiteral("video"), media } } } },
            false);
        const QVector<LibraryItemPtr> items = ManagerHarness::announced(inserted, 1);
        QVERIFY(!items.isEmpty());
        const LibraryItemPtr item = items.first();
        // The mark is set from the start, on the promise of a side file. It is corrected after the
        // transfer if the file did not arrive.
        QCOMPARE(item->hasCc, 1);
        // A side download that never ends holds the filing for a minute at most.
        QVERIFY(m_harness.waitArchived(item, 60000 + kPatienceMs));

        const QString folder = m_harness.location() + (song ? QStringLiteral("music/") : QStringLiteral("video/"));
        // The side file takes the media's name and folder with its own extension, which is how
        // players find it.
        const QString beside = folder + title + (song ? QStringLiteral(".lrc") : QStringLiteral(".vtt"));
        QCOMPARE(item->filePath, folder + title + (song ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
        QVERIFY(QFile::exists(item->filePath));
        QCOMPARE(QFile::exists(beside), kept);
        // Lyrics arrive as WEBVTT but are stored as .lrc, so the test looks for the text alone.
        // Subtitles of a video must land byte for byte.
        if (kept && song)
            QVERIFY(ManagerHarness::fileBytes(beside).contains("bonjour"));
        else if (kept)
            QCOMPARE(ManagerHarness::fileBytes(beside), kSubtitleBody);
        QCOMPARE(Database::instance()->downloadedSubtitles(item->fileId),
                 kept ? QStringList { beside } : QStringList());
        const int mark = kept ? 1 : LibraryItem::kSubtitlesMissing;
        QCOMPARE(item->hasCc, mark);
        // The row is polled, since the corrected mark may reach the database a little after the
        // item is filed.
        QTRY_COMPARE(ManagerHarness::row(item->fileId)->hasCc, mark);
        // Nothing is left under a temporary name, nor beside the folder.
        QTest::qWait(1500);
        QDirIterator files(m_harness.location(), { QStringLiteral("*.vtt"), QStringLiteral("*.lrc") }, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList found;
        while (files.hasNext())
            found << files.next();
        // Side files of other rows may still lie in the shared folder, so the list is narrowed to
        // this row's title. Any second file, whatever its temporary name adds, would make the
        // comparison fail.
        QCOMPARE(found.filter(title), kept ? QStringList { beside } : QStringList());
    }

    // Pausing a recording (the row's button or Pause All) ends it: what was recorded is filed as a file that plays.
    void pausingARecordingFilesWhatWasRecorded()
    {
        // The stream's clock starts now: it runs dry 20 s from here, and would end the recording by itself.
        TestHttpServer &server = m_harness.server();
        server.route("/live/index.m3u8", TestHttpServer::livePlaylist(20));
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Live Show"), LibraryItem::KindVideo | LibraryItem::KindHls,
                                   QStringLiteral("mp4"), m_harness.url("/live/index.m3u8"));
        manager()->startDownload(item);
        // The request for seg4 means that the four one-second segments before it were already
        // asked for, so there is enough recorded for the lower limit below.
        QVERIFY(QTest::qWaitFor([&] { return item->isHttpLive() && !server.requests("/live/seg4.ts").isEmpty(); },
                                kPatienceMs));
        manager()->pauseDownload(item);
        // Filing may take long on a busy machine; the duration below shows the pause, not the source, ended it.
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, m_harness.location() + QStringLiteral("video/Live Show.mp4"));
        const QJsonObject probe = ManagerHarness::probe(item->filePath);
        QCOMPARE(streamCount(probe, QStringLiteral("video")), 1);
        const double seconds
            = probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        // At least three seconds shows that the recorded part was kept. Less than fifteen, well
        // below the twenty of the full stream, shows that the pause ended the recording.
        QVERIFY2(seconds >= 3 && seconds < 15, qPrintable(QString::number(seconds)));
    }

    // The item's link answers 403, its page names /sound.m4a. The manager has to parse the page,
    // swap the link and finish the download without being started a second time.
    void refusedLinkIsParsedAgainOnce()
    {
        QSignalSpy answers(Grabhiveutil::instance(), &Grabhiveutil::sRequestFromRemoteWwebServer);
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Once"), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                   m_harness.url("/gone.m4a"), m_harness.url("/song.html"));
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY(item->autoRetried());
        // One parse and one request to the refused link: the 403 is acted on at once, without
        // trying the same address again.
        QCOMPARE(answers.count(), 1);
        QCOMPARE(m_harness.server().hitCount("/gone.m4a"), 1);
    }

    // The page leads back to the refused link, so the second 403 has to be final. Without that
    // limit the item would go round between parsing and downloading for ever.
    void refusedTwiceFailsWithItsCode()
    {
        QSignalSpy answers(Grabhiveutil::instance(), &Grabhiveutil::sRequestFromRemoteWwebServer);
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Twice"), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                   m_harness.url("/gone.m4a"), m_harness.url("/refused.html"));
        manager()->startDownload(item);
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), 403);
        // Holds the count for half a second, so a further parse started late would still be
        // noticed.
        TRY_COMPARE_AND_HOLD(answers.count(), 1, 500);
        QCOMPARE(item->progressState(), int(DataManage::ProgressFailed));
    }

    void pauseAndResumeKeepTheBytes()
    {
        // Other tests use the same route, so the log is emptied to leave the requests of this
        // download alone.
        m_harness.server().clearLog();
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Big"), LibraryItem::KindSubtitle,
                                                         QStringLiteral("vtt"), m_harness.url("/big.vtt"));
        manager()->startDownload(item);
        // 512 KiB is reached after about half a second of the three, so the pause falls well
        // inside the transfer.
        QVERIFY(QTest::qWaitFor([&] { return item->downloadedSize() > 512 * 1024; }, 20000));
        manager()->pauseDownload(item);
        // Checked without waiting: the paused state must be in place when the call returns. The
        // hold that follows covers reports still on their way from the engine.
        QCOMPARE(item->progressState(), int(DataManage::ProgressPaused));
        TRY_VERIFY_AND_HOLD(item->isPaused(), 700); // late reports do not show it running again
        const qint64 kept = item->downloadedSize();

        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        // Comparing with the full pattern reveals a gap or an overlap where the resumed part was
        // joined to the first.
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), TestHttpServer::patternBytes(0, kBigSize));
        const QList<TestHttpServer::Request> requests = m_harness.server().requests("/big.vtt");
        QVERIFY(requests.size() >= 2);
        const QByteArray range = requests.last().header("range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        // For "bytes=1048576-" the prefix of six characters is cut and 1048576 read as the start.
        // Half of the bytes held is the limit: the engine may go back a little, but a restart from
        // zero fails.
        QVERIFY(range.mid(6).split('-').first().toLongLong() >= kept / 2);
    }

    // A row split into ranges and paused: the next start shows the bytes it holds, not how far its farthest range
    // reaches into the file. One whose ranges each got a burst and then nothing (a row splits only once its site has
    // served real data), and one paused in full flow.
    void pausedRangesShowTheBytesTheyHoldAfterARestart_data()
    {
        QTest::addColumn<qint64>("stallAfterBytes");
        QTest::addColumn<qint64>("bytesPerSecond");
        // Bytes that may come in between the last report and the pause.
        QTest::addColumn<qint64>("lateBytes");
        // Once the ranges have stalled no byte can arrive between the last report and the pause,
        // so the restored number must match exactly. The other row allows 512 KiB for what comes
        // in meanwhile.
        QTest::newRow("ranges stalled after a burst") << qint64(100 * 1024) << qint64(0) << qint64(0);
        QTest::newRow("ranges in flow") << qint64(-1) << qint64(128 * 1024) << qint64(512 * 1024);
    }

    // Pauses a file that is being fetched in several ranges at once, then reads the row as the
    // next start would and compares the bytes it shows with the bytes held at the pause.
    void pausedRangesShowTheBytesTheyHoldAfterARestart()
    {
        QFETCH(qint64, stallAfterBytes);
        QFETCH(qint64, bytesPerSecond);
        QFETCH(qint64, lateBytes);
        constexpr qint64 kSize = 8 * 1024 * 1024;
        TestHttpServer::Response ranges;
        ranges.patternSize = kSize;
        ranges.acceptRanges = true;
        ranges.stallAfterBytes = stallAfterBytes;
        ranges.bytesPerSecond = bytesPerSecond;
        m_harness.server().route("/ranges.m4a", ranges);
        HightSpeedManage *highSpeed = HightSpeedManage::instance();
        const bool wasOn = highSpeed->isOn();
        highSpeed->onUserInfoUpdate(0);
        // The switch belongs to the whole program, so later tests would inherit it. It is toggled
        // only if it differs from before, since toggling it blindly could turn it the wrong way.
        const auto switchBack = qScopeGuard([highSpeed, wasOn] {
            if (highSpeed->isOn() != wasOn)
                highSpeed->toggle();
        });
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Ranges"), LibraryItem::KindMusic,
                                                         QStringLiteral("m4a"), m_harness.url("/ranges.m4a"));
        // Guards run in reverse order of declaration: the item is removed first, then the switch
        // goes back. This also happens when a check ends the test early.
        const auto removed = qScopeGuard([&] { manager()->removeItem(item); });
        manager()->startDownload(item);
        // With the stall, four bursts of 100 KiB make 409600 bytes. One range alone cannot get
        // past 102400, so reaching the sum proves that four ranges have run. In the flowing row an
        // eighth of the file, 1 MiB, is enough.
        const qint64 enough = stallAfterBytes > 0 ? 4 * stallAfterBytes : kSize / 8;
        QVERIFY(QTest::qWaitFor([&] { return item->downloadedSize() >= enough; }, kPatienceMs));
        if (stallAfterBytes > 0)
            TRY_VERIFY_AND_HOLD(item->downloadedSize() >= enough, 1500); // every range has had its bytes
        manager()->pauseDownload(item);
        TRY_VERIFY_AND_HOLD(item->isPaused(), 700);
        const qint64 held = item->downloadedSize();

        const LibraryItemPtr restored = ManagerHarness::startUpRow(item->fileId);
        QVERIFY(restored);
        const QString shown = QStringLiteral("%1 shown, %2 held").arg(restored->downloadedSize()).arg(held);
        // The lower limit catches lost progress, the upper one a row that counts up to its
        // farthest range. With 8 MiB split evenly in four, that range starts at 6 MiB, while about
        // 400 KiB are held in the stalled row.
        QVERIFY2(restored->downloadedSize() >= held && restored->downloadedSize() <= held + lateBytes,
                 qPrintable(shown));
        QCOMPARE(DataManage::restoredState(*restored), int(DataManage::ProgressPaused));
    }

    // Re-parses a row while its transfer runs. No route is set up for its page, so the partial
    // file watched below remains the work of the old task.
    void reparseStopsTheRunningTaskAndKeepsItsBytes()
    {
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Again"), LibraryItem::KindSubtitle, QStringLiteral("vtt"),
                                   m_harness.url("/big.vtt"), m_harness.url("/nothing.html"));
        manager()->startDownload(item);
        QVERIFY(QTest::qWaitFor([&] { return item->downloadedSize() > 256 * 1024; }, 20000));
        const QString partial = item->filePath + QStringLiteral(".part");
        QVERIFY(QFile::exists(partial));
        // Kept now because the re-parse resets the item's own id to -1, and the next check needs
        // the old one.
        const int oldTask = item->callbackId();
        manager()->reparseItem(item);
        QCOMPARE(item->callbackId(), -1);
        // The manager must have let go of the old id as well, or late reports of the stopped task
        // would still find the item and change its state.
        QVERIFY(!manager()->findByEngineId(oldTask));
        // The old task stops before a new one may write the same path: it never finishes the file (it would
        // within four seconds), and its bytes stay for the next task on the path.
        TRY_VERIFY_AND_HOLD(!QFile::exists(item->filePath), 4000);
        QVERIFY(QFileInfo(partial).size() >= 256 * 1024);
        // Removing the item has to take the partial file along. The deletion may follow the
        // engine's stop, so it is waited for.
        manager()->removeItem(item);
        QTRY_VERIFY(!QFile::exists(partial));
    }

    // The server goes away partway; the row fails and its start (a re-parse of the page) fetches only the rest.
    void failedRowResumesFromTheBytesItHolds()
    {
        TestHttpServer &server = m_harness.server();
        // Forty seconds at 128 kbit/s is nominally about 640 KB, and 100 KiB/s stretches that over
        // several seconds. The outage can then fall between the first 150 KiB and the end.
        QVERIFY(ManagerHarness::makeMedia(
            m_harness.mediaPath("long.m4a"),
            { "-f", "lavfi", "-i", "sine=f=523:duration=40", "-c:a", "aac", "-b:a", "128k" }));
        const QByteArray bytes = m_harness.mediaBytes("long.m4a");
        // The same ETag before and after the outage marks the file as unchanged, which is what
        // allows a client to join a new range to the bytes it already has.
        TestHttpServer::Response slow = TestHttpServer::Response::text(bytes).withHeader("ETag", "\"long-1\"");
        slow.acceptRanges = true;
        slow.bytesPerSecond = 100 * 1024;
        server.route("/long.m4a", slow.withHeader("Content-Type", "audio/mp4"));
        server.route("/long.html",
                     TestHttpServer::Response::text(htmlPage("/long.m4a")).withHeader("Content-Type", "text/html"));
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Cut"), LibraryItem::KindMusic, QStringLiteral("m4a"),
                                   m_harness.url("/long.m4a"), m_harness.url("/long.html"));
        manager()->startDownload(item);
        QVERIFY(QTest::qWaitFor([&] { return item->downloadedSize() > 150 * 1024; }, 20000));
        server.setDown(true);
        // Brings the server back even if a check fails while it is down, since the later tests use
        // the same server. On the normal path it repeats a call already made, which changes
        // nothing.
        const auto upAgain = qScopeGuard([&server] { server.setDown(false); });
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
        // No answer arrived, so the item must not carry an HTTP status such as 200 or 404.
        QVERIFY(item->httpCode() < 200);
        const QString partial = item->filePath + QStringLiteral(".part");
        // Taken from the disk and not from the item's own count, because the resumed request can
        // build on nothing but what was written.
        const qint64 held = QFileInfo(partial).size();
        QVERIFY2(held > 150 * 1024 && held < bytes.size(), qPrintable(QString::number(held)));

        server.setDown(false);
        server.clearLog();
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        const QList<TestHttpServer::Request> requests = server.requests("/long.m4a");
        // With the log emptied after the outage, one request means that the rest came in one go,
        // without a second attempt or a fresh start.
        QCOMPARE(requests.size(), 1);
        const QByteArray range = requests.first().header("range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        // Up to 64 KiB may be fetched again: with 200000 bytes held, the range has to start at
        // 134464 or later.
        QVERIFY2(range.mid(6).split('-').first().toLongLong() >= held - 64 * 1024, range.constData());
        // The length is read from the finished file, so a bad joint or a missing tail shows as a
        // wrong duration.
        const double seconds = durationOf(item->filePath);
        QVERIFY2(qAbs(seconds - 40) < 1, qPrintable(QString::number(seconds)));
    }

    // Five queued, one at a time; the server stops while the first is under way. The running row waits for the
    // network, the queue holds the others, and all five are filed once the server is back, with no click.
    void shortOutageEndsWithEveryFileAndNoClick()
    {
        TestHttpServer &server = m_harness.server();
        // Sixteen seconds at 128 kbit/s is about 256 KB, a little over a second of transfer at 200
        // KiB/s. The first row is therefore still running when 60 KiB have arrived.
        QVERIFY(ManagerHarness::makeMedia(
            m_harness.mediaPath("piece.m4a"),
            { "-f", "lavfi", "-i", "sine=f=392:duration=16", "-c:a", "aac", "-b:a", "128k" }));
        TestHttpServer::Response piece = TestHttpServer::Response::text(m_harness.mediaBytes("piece.m4a"));
        piece.acceptRanges = true;
        piece.bytesPerSecond = 200 * 1024;
        server.route("/piece.m4a", piece.withHeader("Content-Type", "audio/mp4"));
        // One transfer at a time keeps the other four in the queue. The limit is global, hence the
        // guard that returns it to 3.
        Grabhiveutil::instance()->setDownloadTask(1);
        const auto defaultTasks = qScopeGuard([] { Grabhiveutil::instance()->setDownloadTask(3); });
        QVector<LibraryItemPtr> items;
        for (int i = 0; i < 5; ++i) {
            // The query gives each row a link of its own while one route serves them all.
            items << m_harness.insertItem(QStringLiteral("Piece %1").arg(i), LibraryItem::KindMusic,
                                          QStringLiteral("m4a"), m_harness.url("/piece.m4a?n=%1").arg(i));
            manager()->startDownload(items.last());
        }
        const LibraryItemPtr first = items.first();
        QVERIFY(QTest::qWaitFor([&] { return first->downloadedSize() > 60 * 1024; }, 20000));
        server.setDown(true);
        const auto upAgain = qScopeGuard([&server] { server.setDown(false); });
        // The state is a set of flags: the waiting flag is added to the downloading one, so the
        // row still counts as running and keeps its place.
        const int waiting = DataManage::ProgressDownloading | DataManage::ProgressWaitingNetwork;
        QVERIFY(m_harness.waitState(first, waiting, 20000));
        // Held for a while to show that the row neither fails nor flickers between states while
        // the server is away.
        TRY_COMPARE_AND_HOLD(first->progressState(), waiting, 1500);
        // The queue must not move on during the outage, or the rows would fail one after the
        // other.
        for (const LibraryItemPtr &item : items.mid(1))
            QCOMPARE(item->progressState(), int(DataManage::ProgressQueued));
        server.setDown(false);
        for (const LibraryItemPtr &item : items) {
            QVERIFY(m_harness.waitArchived(item));
            const double seconds = durationOf(item->filePath);
            QVERIFY2(qAbs(seconds - 16) < 1, qPrintable(QString::number(seconds)));
        }
    }

    // A failure that passes, at the parse or at the start of the transfer (a name that does not resolve yet, a busy
    // server), is waited out as a running transfer's is: the row waits, with no click, and ends filed.
    void passingFailuresAtParseAndStartAreWaitedOut_data()
    {
        QTest::addColumn<bool>("parsed"); // the row's link is parsed first; else it is the media itself
        QTest::addColumn<int>("status"); // 0: the host's name does not resolve yet
        QTest::newRow("parse, the name does not resolve yet") << true << 0;
        QTest::newRow("parse, the server is busy") << true << 503;
        QTest::newRow("start, the name does not resolve yet") << false << 0;
        QTest::newRow("start, the server is busy") << false << 503;
    }

    void passingFailuresAtParseAndStartAreWaitedOut()
    {
        QFETCH(bool, parsed);
        QFETCH(int, status);
        TestHttpServer &server = m_harness.server();
        const QByteArray name = "tunebrook-test.invalid:" + QByteArray::number(server.port());
        const QByteArray resolved = name + ":127.0.0.1";
        // A leading '-' takes the name out of the lookup cache as well.
        QVERIFY(setHosts(status == 0 ? '-' + name : resolved));
        // Restores the entry that resolves, whichever way the test ends. The text is copied into
        // the guard, not referenced.
        const auto resolvable = qScopeGuard([this, resolved] { setHosts(resolved); });
        // The route stays with the server after the test returns, so the flag is shared with the
        // handler instead of living on the stack. A status of 0 means that the server is not busy,
        // which holds from the start in the rows about names.
        const auto busy = std::make_shared<QAtomicInt>(status);
        // Gives each row its own route: "start, the server is busy" becomes
        // "/waitedstart-the-server-is-busy.m4a".
        const QByteArray path
            = "/waited" + QByteArray(QTest::currentDataTag()).replace(' ', '-').replace(',', "") + ".m4a";
        TestHttpServer::Response sound = TestHttpServer::Response::text(m_harness.mediaBytes("sound.m4a"));
        sound.acceptRanges = true;
        sound.withHeader("Content-Type", "audio/mp4");
        server.route(path, [busy, sound](const TestHttpServer::Request &) {
            const int answer = busy->loadAcquire();
            return answer != 0 ? TestHttpServer::Response::text("busy", answer) : sound;
        });
        // A busy server is reached by every reader of the link, yt-dlp's own lookup too.
        const QString host = status == 0 ? QStringLiteral("tunebrook-test.invalid") : QStringLiteral("127.0.0.1");
        const QString link
            = QStringLiteral("http://%1:%2%3").arg(host).arg(server.port()).arg(QString::fromLatin1(path));
        // Without a media link the manager has to parse the page link first; with one it goes
        // straight to the transfer. That empty argument is the whole difference between the two
        // kinds of rows.
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Waited"), LibraryItem::KindMusic,
                                                         QStringLiteral("m4a"), parsed ? QString() : link, link);
        manager()->startDownload(item);
        // The row names what it waits for.
        const int waiting = status == 0 ? DataManage::ProgressWaitingNetwork : DataManage::ProgressWaitingServer;
        // Tests the one flag, since it may be combined with others. On failure the state is
        // printed in hexadecimal, where the single flags can be read off.
        QVERIFY2(QTest::qWaitFor([&] { return (item->progressState() & waiting) != 0; }, 30000),
                 qPrintable(QString::number(item->progressState(), 16)));
        // Ends both kinds of trouble, whichever the row had. Nothing starts the item again after
        // this, so the filing proves that it went on by itself.
        busy->storeRelease(0);
        QVERIFY(setHosts(resolved));
        QVERIFY(m_harness.waitArchived(item));
        QVERIFY2(qAbs(durationOf(item->filePath) - 2) < 0.5, qPrintable(item->filePath));
    }

    // The first request gets 404, a lasting failure the row is not meant to wait out, so it fails
    // with that code. Starting it again must send a new request, which gets the body.
    void failedItemStartedAgainDownloadsAgain()
    {
        const QByteArray body = kFlakyBody;
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Flaky"), LibraryItem::KindSubtitle,
                                                         QStringLiteral("vtt"), m_harness.url("/flaky.vtt"));
        manager()->startDownload(item);
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), 404);
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), body);
    }

    void removalDeletesFileSideFilesAndRow_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one item") << false;
        QTest::newRow("Delete All") << true;
    }

    // Removes a filed song either alone or through the batch call, then checks that the file, its
    // side file, its row and its stored side file entry are gone.
    void removalDeletesFileSideFilesAndRow()
    {
        QFETCH(bool, batch);
        QSignalSpy removedOne(manager(), &DataManage::sRemoveLibraryItem);
        QSignalSpy removedMany(manager(), &DataManage::sRemoveLibraryItems);
        const LibraryItemPtr item = downloadMp3(QStringLiteral("Removed"));
        QVERIFY(m_harness.waitArchived(item));
        // The download has no lyrics, so an empty side file is placed beside the song and entered
        // in the database by hand. Without that entry the last check on stored side files would
        // prove nothing.
        const QString side = QFileInfo(item->filePath).path() + QStringLiteral("/Removed.lrc");
        QFile sideFile(side);
        QVERIFY(sideFile.open(QIODevice::WriteOnly));
        sideFile.close();
        QVERIFY(Database::instance()->insertDownloadedSubtitle(item->fileId, side));

        if (batch)
            manager()->removeFiles({ item->fileId }, false);
        else
            manager()->removeItem(item);
        // The batch moves its files on a pool thread.
        QTRY_VERIFY(!QFile::exists(item->filePath));
        QTRY_VERIFY(!QFile::exists(side));
        QVERIFY(!ManagerHarness::row(item->fileId));
        QVERIFY(Database::instance()->downloadedSubtitles(item->fileId).isEmpty());
        // Each way of removal has its own signal and must send it exactly once; the batch
        // announces one list, even for a single item.
        QCOMPARE((batch ? removedMany : removedOne).count(), 1);
    }

    // A download removed between its conversion and its filing takes with it what the conversion left for filing
    // in the snapshot folder: the cover it put in and what it knows of its file.
    void removedDownloadLeavesNothingForFiling_data()
    {
        QTest::addColumn<bool>("downloadsPage");
        QTest::newRow("its row") << false;
        QTest::newRow("from the downloads") << true;
    }

    // The item is not started. The two files a conversion leaves are put in place by hand, which
    // fixes the moment between conversion and filing without a race.
    void removedDownloadLeavesNothingForFiling()
    {
        QFETCH(bool, downloadsPage);
        const LibraryItemPtr item
            = m_harness.insertItem(QStringLiteral("Gone Before Filing"), LibraryItem::KindMusic, QStringLiteral("mp3"),
                                   m_harness.url("/tone.mp3"), QString(), kMeta);
        // Both names are derived from the path of the download, so they are worked out before the
        // removal can change the item.
        const QStringList handed { MediaTagWriter::embeddedCoverPath(item->filePath),
                                   MediaTagWriter::handedFactsPath(item->filePath) };
        for (const QString &path : handed) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            writeFile(path, "left by the conversion");
        }
        if (downloadsPage)
            manager()->removeDownloadingItems({ item->fileId });
        else
            manager()->removeItem(item);
        // Checked at once, without polling: the files must be deleted by the time the removal call
        // returns.
        for (const QString &path : handed)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
    }

    void filingAcrossFileSystemsCopiesAndRemoves()
    {
        const QString shm = QStringLiteral("/dev/shm");
        // The test needs a target on another device than the program's storage, because a rename
        // cannot cross from one to the other and filing has to copy. It is skipped where /dev/shm
        // is not writable or lies on the same device.
        if (!QFileInfo(shm).isWritable() || sameDevice(shm, StoragePath::storageFolder()))
            QSKIP("no second file system to file into");
        QTemporaryDir elsewhere(shm + QStringLiteral("/tunebrook-XXXXXX"));
        QVERIFY(elsewhere.isValid());
        // The last argument gives the item a download folder of its own, with the slash at the end
        // that the folder names are appended to. Subtitles downloaded by themselves are filed
        // under "video/".
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Far"), LibraryItem::KindSubtitle,
                                                         QStringLiteral("vtt"), m_harness.url("/big.vtt"), QString(),
                                                         QString(), QString(), elsewhere.path() + QLatin1Char('/'));
        const QString downloaded = item->filePath;
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, elsewhere.path() + QStringLiteral("/video/Far.vtt"));
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), TestHttpServer::patternBytes(0, kBigSize));
        // After a copy the original is still there, unlike after a rename, so its removal is a
        // step of its own and is checked as such.
        QVERIFY(!QFile::exists(downloaded));
    }

    // A download folder without room: filing fails as a full disk (not as an unknown error), the program is told,
    // the download is kept, and it is filed once there is room.
    void filingIntoAFullFolderIsAFullDisk()
    {
        QTemporaryDir small(m_harness.home().path() + QStringLiteral("/small-XXXXXX"));
        // A tmpfs of 256 KiB cannot take the 3 MiB file, which makes the disk really full for the
        // filing while the download itself has room. Mounting needs root, so the test is skipped
        // elsewhere.
        if (QProcess::execute(QStringLiteral("mount"), { "-t", "tmpfs", "-o", "size=256k", "tmpfs", small.path() }) != 0)
            QSKIP("needs a small file system of its own (mount -t tmpfs, as root)");
        // Declared after the temporary folder and so run before its removal, which would fail on a
        // mounted folder. "-l" detaches it even if something still holds a file there.
        const auto unmount = qScopeGuard([&small] {
            QProcess::execute(QStringLiteral("umount"), { "-l", small.path() });
        });
        QSignalSpy told(manager(), &DataManage::sDiskFull);
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Roomless"), LibraryItem::KindSubtitle,
                                                         QStringLiteral("vtt"), m_harness.url("/big.vtt"), QString(),
                                                         QString(), QString(), small.path() + QLatin1Char('/'));
        const QString downloaded = item->filePath;
        manager()->startDownload(item);
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), LibraryItem::kDiskFullCode);
        QVERIFY2(!item->signInUrl.contains(QStringLiteral("Unknown error")), qPrintable(item->signInUrl));
        QCOMPARE(told.count(), 1);
        // Nothing may be lost when the filing fails: the finished download stays where it was,
        // ready for the next attempt.
        QVERIFY(QFile::exists(downloaded));

        // A remount changes the size in place, so the path stays valid for the item. 64 MiB is
        // ample for the file.
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), { "-o", "remount,size=64m", small.path() }), 0);
        manager()->startDownload(item);
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(ManagerHarness::fileBytes(item->filePath), TestHttpServer::patternBytes(0, kBigSize));
    }

    void filingThatCannotSucceedKeepsTheDownload()
    {
        QTemporaryDir blocked(m_harness.home().path() + QStringLiteral("/blocked-XXXXXX"));
        // A plain file takes the name of the folder that filing has to create, so the failure does
        // not depend on permissions and also occurs as root.
        QFile notAFolder(blocked.path() + QStringLiteral("/video"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly)); // "video/" cannot be made
        notAFolder.close();
        const LibraryItemPtr item = m_harness.insertItem(QStringLiteral("Kept"), LibraryItem::KindSubtitle,
                                                         QStringLiteral("vtt"), m_harness.url("/flaky.vtt"), QString(),
                                                         QString(), QString(), blocked.path() + QLatin1Char('/'));
        const QString downloaded = item->filePath;
        manager()->startDownload(item);
        QVERIFY(m_harness.waitState(item, DataManage::ProgressFailed));
        QCOMPARE(item->httpCode(), DataManage::kArchiveErrorCode);
        // The message kept in this field names the target, so the user can see which path could
        // not be written.
        QVERIFY(item->signInUrl.contains(QStringLiteral("video/Kept.vtt")));
        QVERIFY(QFile::exists(downloaded));
        // Still a download, in memory and in the stored path, so that a later start finds the
        // finished file and can file it.
        QVERIFY(item->isDownloading());
        QCOMPARE(ManagerHarness::row(item->fileId)->relativepath, item->relativepath);

        QVERIFY(notAFolder.remove());
        manager()->startDownload(item); // files it again, without downloading again
        QVERIFY(m_harness.waitArchived(item));
        QCOMPARE(item->filePath, blocked.path() + QStringLiteral("/video/Kept.vtt"));
        QVERIFY(!QFile::exists(downloaded));
    }

    // The previous generation's folders: each playable file is filed under its kind with its own extension and
    // stored as new; other files stay; a package without folders or unreadable imports nothing.
    void oldStoreFoldersAreFiled()
    {
        const QString old = m_harness.home().path() + QStringLiteral("/old/");
        QVERIFY(QDir().mkpath(old + QStringLiteral("songs")) && QDir().mkpath(old + QStringLiteral("clips")));
        QVERIFY(QFile::copy(m_harness.mediaPath("tone.mp3"), old + QStringLiteral("songs/Old tone.mp3")));
        QVERIFY(QFile::copy(m_harness.mediaPath("sound.m4a"), old + QStringLiteral("songs/Old sound.m4a")));
        QVERIFY(QFile::copy(m_harness.mediaPath("clip.mp4"), old + QStringLiteral("clips/Old clip.mp4")));
        QFile notes(old + QStringLiteral("songs/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not media") > 0);
        notes.close();
        const QString package = StoragePath::oldStorePackageFile();
        QVERIFY(QDir().mkpath(QFileInfo(package).absolutePath()));

        QSignalSpy filed(manager(), &DataManage::sArchivesLibraryItem);
        // The first package is JSON cut off in the middle, the second is valid JSON but a list
        // where an object is expected. Both must be passed over without filing anything.
        for (const QByteArray &broken : { QByteArray("{\"musicFolderPath\": "), QByteArray("[]") }) {
            writeFile(package, broken);
            manager()->importOldStore();
        }
        writeFile(package, QJsonDocument(QJsonObject { { "musicFolderPath", old + "songs" },
                                                       { "videoFolderPath", old + "clips" } })
                               .toJson());
        manager()->startOldStoreImport();
        QTRY_COMPARE_WITH_TIMEOUT(filed.size(), 3, 30000);
        QStringList places;
        for (const QList<QVariant> &arguments : qAsConst(filed)) {
            const LibraryItemPtr item = arguments.first().value<LibraryItemPtr>();
            // Cuts off the download folder, whose path ends in a slash, leaving places such as
            // "music/Old tone.mp3".
            places << item->filePath.mid(m_harness.location().size());
            QCOMPARE(ManagerHarness::row(item->fileId)->state, int(LibraryItem::FileNew));
            QVERIFY(!item->isDownloading());
        }
        // The order in which the files are filed is not part of what is tested, so the places are
        // sorted before the comparison.
        places.sort();
        QCOMPARE(places, QStringList({ "music/Old sound.m4a", "music/Old tone.mp3", "video/Old clip.mp4" }));
        QVERIFY(QFile::exists(old + QStringLiteral("songs/notes.txt")));
        for (const QString &place : qAsConst(places))
            QVERIFY(QFile::remove(m_harness.location() + place));
    }

private:
    // A failed check here ends this helper alone; the test is marked as failed but the caller goes
    // on. Truncating matters because the package file is written several times, and a shorter text
    // would otherwise leave the end of a longer one.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    // The engine's name lookups read it afresh for every request.
    bool setHosts(const QByteArray &lines)
    {
        // The new content is written beside the file and renamed over it on commit, so a lookup
        // during the change reads the old lines or the new ones, not a half-written mix.
        QSaveFile file(m_hosts.fileName());
        return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() && file.commit();
    }

    // After the first replacement its own handle refers to the old file, so its path is what may
    // be used, not the object for reading or writing.
    QTemporaryFile m_hosts;
    ToolCounter m_tools;
    // Declared after the tools and the name file and therefore destroyed before them, so both
    // still exist while the harness shuts down.
    ManagerHarness m_harness;
    QAtomicInt m_flakyCalls;
    int m_sideFiles = 0;
};

// Runs without a display: a core application is enough for the images used here, as QImage needs
// no window system. The generated code is included below because the class with its slots is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestManagerDownloads)
#include "tst_managerdownloads.moc"
