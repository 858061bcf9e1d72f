/*
 * Makes small media files with ffmpeg, serves them from a local HTTP server, has the engine
 * library download them, and checks the files and the callbacks that come out. The media are made
 * once in initTestCase(); init() then gives each test, or each row of its data, a fresh folder,
 * server and engine, and cleanup() takes them down in a fixed order. A typical test calls
 * download(), waits for the end in the shared event log, and then compares the order and codes of
 * the events with what ffprobe and ffmpeg say of the saved file. The log is one for the whole
 * process, so it must be emptied before a new engine starts. The last few tests call the
 * conversion planner and the HLS parser directly, without a download.
 */
#include "conversionplanner.h"
#include "engine/savedmediafacts.h"
#include "engineevents.h"
#include "enginelibrary.h"
#include "filesizelimit.h"
#include "hlsplaylist.h"
#include "mediatoolstandins.h"
#include "memoryprobes.h"
#include "patience.h"
#include "testhttpserver.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <tuple>
#include <unistd.h>

namespace {

// The longest a test waits, in milliseconds, for a download to end or a state to come. The waits
// return as soon as their condition holds, so a larger number costs time only in a failing run.
constexpr int kEnd = 60000;
// terminationAll ends every child within 2 s; a cancel, which only ends one task, gets no longer. The further
// second lets a loaded machine schedule the killed child to its end, after which it is gone or a zombie.
constexpr int kChildrenEndMs = 2000 + 1000;
// Bound to the live source in initTestCase(): 20 s of test picture cut at each second. Raise one
// and the other has to follow, or the playlist would run past the segments that exist.
constexpr int kLivePool = 20; // one-second segments the live playlist hands out over time

// A file that cannot be opened reads the same as an empty one. Checks that expect nothing, such as
// a cover copy that must not be written, rely on this; a check that must tell the two apart also
// asks QFileInfo::exists().
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The QFile closes on return and so writes its buffer out, and a
// reader after the call sees all the bytes. With no bytes it still makes the file and returns
// true, which is how ToolGate sets its marker files.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes as a gzip body, by the system's gzip.
QByteArray gzipped(const QByteArray &bytes)
{
    // An empty array stands for a gzip that could not be started or did not end within 30 s. The
    // exit code is not looked at.
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { "-c" });
    gzip.write(bytes);
    // gzip reads until its input ends. Without closing the channel it would wait for more bytes
    // until the timeout, and the result would be empty.
    gzip.closeWriteChannel();
    return gzip.waitForFinished(30000) ? gzip.readAllStandardOutput() : QByteArray();
}

// Runs ffmpeg or ffprobe of the system; stdout on success, a null array on failure.
QByteArray runTool(const QString &program, const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // takes the same way out as one that hangs for two minutes or crashes. kill() matters for the
    // hanging one, which would otherwise still run when the QProcess is destroyed.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return QByteArray();
    }
    // Filled before the exit code is judged, so the caller gets the messages of a run that ended
    // with an error too. After a timeout or a crash the caller's array stays untouched.
    if (errors)
        *errors = process.readAllStandardError();
    // A run that prints nothing may give a null array, which here means failure. Adding the empty,
    // non-null literal turns it into an empty but non-null one, so a silent success such as
    // playsThrough()'s decode is told from a failed run.
    return process.exitCode() == 0 ? process.readAllStandardOutput() + QByteArray("") : QByteArray();
}

// Runs ffmpeg inside the folder, so that inputs, outputs and playlists can be given as short
// relative names. The last argument is the output file, and -y lets it replace one that is already
// there instead of asking.
bool makeMedia(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-loglevel", "error", "-y" } + arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

// The whole ffprobe report as an object with "format" and "streams". When ffprobe fails the object
// is empty, and lookups in it give empty strings, empty lists and 0 rather than an error, so the
// callers' comparisons are what fails.
QJsonObject probe(const QString &path)
{
    const QByteArray json
        = runTool(QStringLiteral("ffprobe"), { "-v", "error", "-show_format", "-show_streams", "-of", "json", path });
    return QJsonDocument::fromJson(json).object();
}

// Keeps ffprobe's order, so first() is the first stream of that type in the file. An attached
// cover has the type "video" as well, which is why the tests of songs look for their picture under
// that name.
QList<QJsonObject> streamsOf(const QJsonObject &info, const QString &type)
{
    QList<QJsonObject> streams;
    for (const QJsonValue &each : info.value("streams").toArray()) {
        if (each.toObject().value("codec_type").toString() == type)
            streams << each.toObject();
    }
    return streams;
}

// A file plays when ffmpeg decodes every frame of it without a complaint.
bool playsThrough(const QString &path)
{
    QByteArray errors;
    // The null muxer makes ffmpeg decode the streams and throw the result away, and -xerror turns
    // an error on the way into a failing exit instead of a skipped frame.
    const QByteArray out
        = runTool(QStringLiteral("ffmpeg"), { "-v", "error", "-xerror", "-i", path, "-f", "null", "-" }, &errors);
    // Success prints nothing to stdout, so the test is for a null array and not for an empty one.
    return !out.isNull() && errors.trimmed().isEmpty();
}

// Seconds, with their fraction. ffprobe writes the number as a JSON string, hence the way through
// toString(); a file without a duration, or one ffprobe cannot read, gives 0.
double durationOf(const QString &path)
{
    return probe(path).value("format").toObject().value("duration").toString().toDouble();
}

// The ffmpeg and ffprobe processes this test process started (the engine's children), zombies left out.
int runningMediaChildren()
{
    int count = 0;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        // A process may end between the listing and this read, and many folders in /proc belong to
        // no process. Both give bytes without the parentheses looked for next and are passed over.
        const QByteArray stat = fileBytes(processes.next() + "/stat");
        const int open = stat.indexOf('(');
        // A process name may itself hold spaces and parentheses, so it reaches from the first "("
        // to the last ")". What follows is split at spaces: "812 (ffmpeg) S 700 ..." gives the
        // name ffmpeg, the state S and the parent 700.
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < 0)
            continue;
        const QByteArray name = stat.mid(open + 1, close - open - 1);
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        // Direct children of this process alone are counted, by the parent pid in the second
        // field, so an ffmpeg that something else runs on the machine does not disturb the tests.
        // A state of Z is a child that has ended and only waits to be reaped.
        if (fields.size() > 1 && fields.at(1).toLongLong() == ::getpid() && fields.at(0) != "Z"
            && (name == "ffmpeg" || name == "ffprobe"))
            ++count;
    }
    return count;
}

int countOf(const QList<EngineEvent> &events, EngineEvent::Kind kind)
{
    return static_cast<int>(
        std::count_if(events.cbegin(), events.cend(), [kind](const EngineEvent &each) { return each.kind == kind; }));
}

// A FLAC picture block, the form Ogg comments carry a cover in (METADATA_BLOCK_PICTURE, base64).
QByteArray flacPictureBlock(const QByteArray &jpeg, int side)
{
    QByteArray block;
    // QDataStream writes integers big-endian by default, the byte order the block needs. Changing
    // the stream's byte order would make each length in it unreadable.
    QDataStream out(&block, QIODevice::WriteOnly);
    const QByteArray mime = "image/jpeg";
    // Type 3 is the front cover, which tagsAndCoverSurvive() later finds again as "Cover (front)".
    // The lengths are written by hand because writeRawData() adds none, whereas streaming a
    // QByteArray with << would put a length of its own in front.
    out << quint32(3) << quint32(mime.size());
    out.writeRawData(mime.constData(), mime.size());
    // In order: an empty description, width, height, 24 bits a pixel, no palette, and the length
    // of the picture. With the ten letters of the MIME type, the block is 42 bytes longer than the
    // JPEG.
    out << quint32(0) << quint32(side) << quint32(side) << quint32(24) << quint32(0) << quint32(jpeg.size());
    out.writeRawData(jpeg.constData(), jpeg.size());
    return block;
}

// ffmpeg and ffprobe behind stand-ins on PATH. While a run of one tool is held, each run of it waits at the start
// until released, so that the test sees how many of them the engine has under way at once.
class ToolGate
{
public:
    // Test and tool runs talk through files in one folder. "hold-" plus the tool's name tells its
    // runs to stop, "waiting-" plus name and process number is left by a run that stopped, and
    // "release" lets the stopped ones go on.
    bool install()
    {
        const QString folder = m_folder.path();
        // arg() fills in %1, the folder, at each place and leaves %TOOL% as it is, since that is
        // no numbered marker. $$ is the shell's own process number, so two held runs leave two
        // files and can be counted. A held run looks for the release file every 20 ms.
        const QString held = QStringLiteral("if [ -e '%1/hold-%TOOL%' ]; then\n  : > '%1/waiting-%TOOL%.'$$\n"
                                            "  while [ ! -e '%1/release' ]; do sleep 0.02; done\nfi\n")
                                 .arg(folder);
        return m_folder.isValid() && MediaToolStandIns::install(folder, held);
    }
    // Clears the marks of an earlier round before it starts a new one. A release file still there
    // would let runs straight through, and old waiting files would be counted as runs of this
    // round. The hold file comes last, when both are gone.
    bool hold(const QString &tool)
    {
        for (const QString &name : QDir(m_folder.path()).entryList({ QStringLiteral("waiting-*") }))
            QFile::remove(m_folder.filePath(name));
        QFile::remove(m_folder.filePath(QStringLiteral("release")));
        return writeFile(m_folder.filePath(QStringLiteral("hold-") + tool), "");
    }
    // The held runs of the tool so far.
    int waiting(const QString &tool) const
    {
        // Counts the files the held runs left. They stay after release() until the next hold(), so
        // the number is of runs held since hold() and does not fall when they go on.
        return QDir(m_folder.path()).entryList({ QStringLiteral("waiting-") + tool + QStringLiteral(".*") }).size();
    }
    // Lets every held run go on and holds no later one.
    void release()
    {
        // The release file stays until the next hold(), so a run that saw the hold file just
        // before it was removed still finds its way out. Removing the hold files alone would leave
        // the runs already in the loop waiting without end.
        writeFile(m_folder.filePath(QStringLiteral("release")), "");
        for (const QString &name : QDir(m_folder.path()).entryList({ QStringLiteral("hold-*") }))
            QFile::remove(m_folder.filePath(name));
    }

private:
    QTemporaryDir m_folder;
};

// The same map stands at the top of all three subtitle segments: 900000 ticks of the 90 kHz clock,
// or 10 s, at local time zero. The expected texts keep the cues' own times, so a first line at 1 s
// must not come out at 11 s.
const QByteArray kVttHeader = "WEBVTT\nX-TIMESTAMP-MAP=MPEGTS:900000,LOCAL:00:00:00.000\n\n";
// What the three subtitle segments must become. Five cues give four lines, because the one that
// spans the boundary stands in two segments. Start times are cut to hundredths and end times
// dropped; the colour tag goes, &amp; becomes &, and a cue of two lines is joined by a space.
const QByteArray kExpectedLyrics = "[00:01.00]First line\n[00:09.00]Across the boundary\n[00:12.00]Second & more\n"
                                   "[00:25.00]Third line\n";

} // namespace

// Each function ending in _data fills the rows for the test of the same name, and that test then
// runs once a row with init() and cleanup() around it. Rows can therefore use the same file names
// without meeting each other's files.
class TestEngineConvert : public QObject
{
    Q_OBJECT

private:
    // Nothing in these tests creates the "out" folder, so a download into it also shows that the
    // engine makes the folder of its save path.
    QString target(const QString &name) const { return m_dir->filePath(QStringLiteral("out/") + name); }
    QString media(const QString &name) const { return m_media.filePath(name); }
    QString url(const QString &path) const { return m_server->baseUrl() + path; }

    // Makes a route for each plain file of a folder; subfolders are not entered. The prefix needs
    // its closing slash, since the file name is put right after it. The bytes are read now, so a
    // file changed later is still served as it was. A rate of 0 is the normal case, and the cancel
    // test passes 2000 to slow ffmpeg down.
    void serveFolder(const QByteArray &prefix, const QString &folder, qint64 bytesPerSecond = 0)
    {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            TestHttpServer::Response response = TestHttpServer::Response::text(fileBytes(file.filePath()));
            response.acceptRanges = true;
            response.bytesPerSecond = bytesPerSecond;
            m_server->route(prefix + file.fileName().toUtf8(), response);
        }
    }

    // The playlist on offer is the server's own growing one, under a name that no file in the
    // folder has. The playlist ffmpeg wrote beside the segments is all.m3u8, so serving the folder
    // afterwards does not replace the growing one.
    void serveLive(int segments)
    {
        m_server->route("/live/index.m3u8", TestHttpServer::livePlaylist(segments));
        serveFolder("/live/", media("live"));
    }

    // Starts a download and tells the event log which file to watch for that id. A merged download
    // passes several save paths joined by ";", and the first is the file that remains, so
    // "a.mp4;a.mp4.mp3" is watched as "a.mp4".
    int download(const QString &source, const QString &path, int flags, int quality,
                 const QByteArray &extra = QByteArray())
    {
        const int id = m_engine->download(source, path, false, flags, quality, extra);
        EngineEvents::instance().watchTarget(id, path.section(';', 0, 0));
        return id;
    }

    // begin(200), then ConvertProgress of the type, then one done(-1) last; no failure.
    void verifyConverted(int id, int fileType)
    {
        // A failed check in here returns from this helper, not from the test that called it. The
        // test is marked as failed, but its own next lines still run, so they must not depend on
        // what is checked here.
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(!events.isEmpty());
        const auto begin = std::find_if(events.cbegin(), events.cend(),
                                        [](const EngineEvent &each) { return each.kind == EngineEvent::Begin; });
        const auto converting = std::find_if(events.cbegin(), events.cend(), [](const EngineEvent &each) {
            return each.kind == EngineEvent::ConvertProgress;
        });
        // Without a conversion event the second iterator is the end of the list, and this
        // comparison would still hold. The check further down that the list of conversion events
        // is not empty covers that case.
        QVERIFY(begin != events.cend() && begin < converting);
        QCOMPARE(begin->code, 200);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(events.last().targetSize > 0);
        // OperateState carries failures and waiting states, so a plain conversion must have none
        // at all.
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QCOMPARE(
            std::count_if(events.cbegin(), events.cend(),
                          [](const EngineEvent &each) { return each.kind == EngineEvent::Done && each.code == -1; }),
            1);
        // In these events the code is the type of the file, 1 for audio and 2 for video, and the
        // downloaded field holds a percentage. It may stand still but not fall, and must end at
        // 100: 0, 40, 40, 100 passes, while 0, 60, 40, 100 does not.
        const QList<EngineEvent> conversions = EngineEvents::instance().of(id, EngineEvent::ConvertProgress);
        QVERIFY(!conversions.isEmpty());
        qint64 percent = 0;
        for (const EngineEvent &each : conversions) {
            QCOMPARE(each.code, fileType);
            QVERIFY(each.downloaded >= percent);
            percent = each.downloaded;
        }
        QCOMPARE(percent, qint64(100));
    }

    // Looks at the last two events, because a download may have begun with 200 and reported
    // progress before it failed. The end must be a begin with the error code and a size of 0, then
    // state 64, and there may be no done at all.
    void verifyFailure(int id, int code)
    {
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(events.size() >= 2);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QCOMPARE(events.at(events.size() - 2).code, code);
        QCOMPARE(events.at(events.size() - 2).total, qint64(0));
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(countOf(events, EngineEvent::Done), 0);
    }

    // Finds whatever is named like the target with a dot and more behind it, folders included: for
    // "song.mp3" that is "song.mp3.part" or "song.mp3.hls", but not "song.mp3" itself. What is
    // found goes to the log, so a failing run names it.
    bool noTemporaries(const QString &path) const
    {
        const QFileInfo info(path);
        const QStringList left = QDir(info.path()).entryList({ info.fileName() + ".*" }, QDir::AllEntries);
        if (!left.isEmpty())
            qWarning() << "left behind:" << left;
        return left.isEmpty();
    }

    ToolGate m_tools;
    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<EngineLibrary> m_engine;
    Qt::HANDLE m_testThread = nullptr;

private slots:
    // Makes the sources for all tests, since encoding them anew for each row would take far longer
    // than the tests. If one check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_tools.install()); // before the engine first looks for its tools
        QVERIFY(m_media.isValid());
        const QString folder = m_media.path();
        const QStringList video = { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3" };
        const QStringList tone = { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=3" };
        // A key frame every 25 frames, at 25 frames a second, puts one at each full second. HLS
        // and DASH can cut only at key frames, so the one-second segments asked for below depend
        // on it.
        const QStringList h264 = { "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25" };
        // Four seconds long, while the clips last three; mediaDuration() expects just these
        // numbers. The AAC in it goes into an M4A as it is and has to be encoded for MP3 and WAV.
        QVERIFY(makeMedia(folder,
                          { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4", "-ac", "2", "-c:a",
                            "aac", "-b:a", "128k", "tone.m4a" }));
        QVERIFY(makeMedia(folder, video + tone + h264 + QStringList { "-c:a", "aac", "-shortest", "clip.mp4" }));
        // Has no sound, for the merge with audio.webm: the result can have an audio stream only if
        // the second link was used.
        QVERIFY(makeMedia(folder, video + h264 + QStringList { "-an", "video.mp4" }));
        QVERIFY(makeMedia(folder, video + tone + h264 + QStringList { "-c:a", "aac", "-shortest", "clip.mov" }));
        QVERIFY(makeMedia(folder, tone + QStringList { "-c:a", "libopus", "audio.webm" }));
        // H.264 that an MP4 can take as it is, beside Opus that the engine turns into AAC, so one
        // file needs both a copy and an encoding.
        QVERIFY(makeMedia(folder, video + tone + h264 + QStringList { "-c:a", "libopus", "-shortest", "mixed.mkv" }));
        QVERIFY(makeMedia(folder, tone + QStringList { "-c:a", "libmp3lame", "-b:a", "128k", "song.mp3" }));

        // Songs with tags and a 500 x 500 cover, each kept where its container keeps them.
        QVERIFY(makeMedia(folder, { "-f", "lavfi", "-i", "testsrc=size=500x500", "-frames:v", "1", "cover.jpg" }));
        const QStringList tags = { "-metadata", "title=Tagged Song", "-metadata", "artist=Some Artist",
                                   "-metadata", "album=An Album",    "-metadata", "track=4" };
        // Input 0 is the tone and input 1 the picture, so both must be mapped. The JPEG is copied,
        // not encoded, and marked as an attached picture; without the mark it would be an ordinary
        // video track of one frame.
        const QStringList cover
            = { "-i", "cover.jpg", "-map", "0", "-map", "1", "-c:v", "copy", "-disposition:v", "attached_pic" };
        // Ogg has no picture stream to map, so the cover travels as text in a comment of the audio
        // stream. The 500 given here has to agree with the size cover.jpg was made with.
        const QString oggCover = "METADATA_BLOCK_PICTURE="
            + QString::fromLatin1(flacPictureBlock(fileBytes(media("cover.jpg")), 500).toBase64());
        QVERIFY(makeMedia(folder, tone + cover + tags + QStringList { "-c:a", "flac", "tagged.flac" }));
        QVERIFY(makeMedia(folder, tone + cover + tags + QStringList { "-c:a", "aac", "tagged.m4a" }));
        for (const auto &[codec, name] : { std::pair("libvorbis", "tagged.ogg"), std::pair("libopus", "tagged.opus") })
            QVERIFY(makeMedia(folder, tone + tags + QStringList { "-c:a", codec, "-metadata:s:a:0", oggCover, name }));
        // Frames of many rates (an MP3 of variable rate is copied as it is), and a rate whose frames are too small
        // to hold the header that counts them.
        QVERIFY(
            makeMedia(folder,
                      tone
                          + QStringList { "-f", "lavfi", "-i", "anoisesrc=duration=3:amplitude=0.1", "-filter_complex",
                                          "amix=inputs=2", "-c:a", "libmp3lame", "-q:a", "6", "vbr.mp3" }));
        // Served for the row that asks for an MP3 of 32 kbit/s. A frame at 24 kHz holds 576
        // samples, or 24 ms, which at that rate is 768 bits: 96 bytes, too few for the counting
        // header. The length is no round number of seconds, so a rounded one would not match.
        QVERIFY(makeMedia(folder,
                          { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=24000:duration=2.97", "-ac", "2",
                            "-c:a", "aac", "low.m4a" }));
        // QProcess hands these words to ffmpeg without a shell, so the quotes, the dollar sign,
        // the backquotes, the backslash and the line break reach the tag unchanged. The spaces at
        // the end and the letter outside ASCII belong to the case as well.
        QVERIFY(makeMedia(folder,
                          tone
                              + QStringList { "-metadata", "title=Say \"$5\" `now` \\ or\nnever ", "-metadata",
                                              "artist=Ärtist ", "-c:a", "aac", "odd.m4a" }));

        // HLS: two variants, the larger one encrypted.
        QVERIFY(QDir(folder).mkpath("hls"));
        // Sixteen bytes, the size of an AES-128 key. It lies beside the segments, so serveFolder()
        // offers it under the address the playlist names.
        QVERIFY(writeFile(media("hls/hi.key"), QByteArray::fromHex("00112233445566778899aabbccddeeff")));
        // The first line is the address ffmpeg writes into the playlist, relative to it; the
        // second is the file ffmpeg itself reads the key from. Swapping them would put a local
        // path into the playlist.
        QVERIFY(writeFile(media("hls/keyinfo"), "hi.key\n" + media("hls/hi.key").toUtf8() + "\n"));
        const QStringList hls = { "-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod" };
        QVERIFY(makeMedia(folder,
                          video + tone + h264 + QStringList { "-c:a", "aac", "-shortest" } + hls
                              + QStringList { "-hls_key_info_file", "hls/keyinfo", "-hls_segment_filename",
                                              "hls/hi%d.ts", "hls/hi.m3u8" }));
        QVERIFY(makeMedia(folder,
                          video + tone + h264 + QStringList { "-vf", "scale=160:120", "-c:a", "aac", "-shortest" } + hls
                              + QStringList { "-hls_segment_filename", "hls/lo%d.ts", "hls/lo.m3u8" }));
        // The heights in the master playlist are those the two variants were really encoded with,
        // 240 and 120, so hlsPlaylist() can tell from the saved picture which variant the engine
        // took.
        QVERIFY(writeFile(media("hls/master.m3u8"),
                          "#EXTM3U\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240\nhi.m3u8\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=150000,RESOLUTION=160x120\nlo.m3u8\n"));

        // The segments a live playlist hands out over time: 1 s each.
        QVERIFY(QDir(folder).mkpath("live"));
        // Turning scene detection off keeps ffmpeg from adding key frames of its own, and one
        // every 25 frames then cuts the 20 s into segments of one second each.
        QVERIFY(makeMedia(folder,
                          { "-f",
                            "lavfi",
                            "-i",
                            "testsrc=size=160x120:rate=25:duration=20",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=duration=20",
                            "-c:v",
                            "libx264",
                            "-preset",
                            "ultrafast",
                            "-pix_fmt",
                            "yuv420p",
                            "-g",
                            "25",
                            "-sc_threshold",
                            "0",
                            "-c:a",
                            "aac",
                            "-shortest",
                            "-f",
                            "hls",
                            "-hls_time",
                            "1",
                            "-hls_segment_filename",
                            "live/seg%d.ts",
                            "live/all.m3u8" }));

        QVERIFY(QDir(folder).mkpath("dash"));
        QVERIFY(makeMedia(
            folder,
            video + tone + h264
                + QStringList { "-c:a", "aac", "-shortest", "-f", "dash", "-seg_duration", "1", "dash/manifest.mpd" }));

        // Two audio tracks told apart by language and sample rate: English (44.1 kHz, the default) and German
        // (22.05 kHz, the higher bit rate), as HLS renditions, DASH adaptation sets and the tracks of one MP4.
        QVERIFY(QDir(folder).mkpath("tracks"));
        const QStringList english = { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=3" };
        const QStringList german = { "-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050:duration=3" };
        // Input 0 is the picture, 1 the English and 2 the German tone. German gets the higher bit
        // rate, so an engine that picked the track by bit rate would bring the wrong one where no
        // language is asked for.
        const QStringList twoTracks = { "-map", "0:v", "-map", "1:a", "-map", "2:a", "-c:a", "aac", "-b:a:0", "64k",
                                        "-b:a:1", "96k", "-metadata:s:a:0", "language=eng", "-metadata:s:a:1",
                                        "language=ger", "-shortest" };
        // No names are given for the segments, so ffmpeg derives them from the playlist's name.
        // That keeps the three playlists in this folder from writing over each other's segments.
        QVERIFY(makeMedia(folder, video + h264 + QStringList { "-an" } + hls + QStringList { "tracks/v.m3u8" }));
        for (const auto &[name, tag, source] : { std::tuple("en", "eng", english), std::tuple("de", "ger", german) })
            QVERIFY(makeMedia(folder,
                              source + QStringList { "-c:a", "aac", "-metadata:s:a:0", QString("language=") + tag }
                                  + hls + QStringList { QString("tracks/%1.m3u8").arg(name) }));
        // The playlist says "en" and "de" while the segments carry "eng" and "ger". The saved file
        // is checked for the three-letter form, whichever form the source used to name the track.
        QVERIFY(writeFile(media("tracks/master.m3u8"),
                          "#EXTM3U\n"
                          "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
                          "URI=\"en.m3u8\"\n"
                          "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,"
                          "URI=\"de.m3u8\"\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=320x240,AUDIO=\"aud\"\nv.m3u8\n"));
        // Each audio track gets an adaptation set of its own. In one shared set they would count
        // as qualities of the same track and not as a choice of language.
        QVERIFY(makeMedia(folder,
                          video + english + german + h264 + twoTracks
                              + QStringList { "-f", "dash", "-seg_duration", "1", "-adaptation_sets",
                                              "id=0,streams=v id=1,streams=1 id=2,streams=2",
                                              "tracks/manifest.mpd" }));
        // The same tracks as a manifest that names them by two-letter codes.
        const QStringList twoLetters
            = QStringList(twoTracks).replaceInStrings("=eng", "=en").replaceInStrings("=ger", "=de");
        // Written into the same folder as the first manifest, so the segments need names of their
        // own; with the default ones this run would replace the segments of manifest.mpd.
        QVERIFY(makeMedia(folder,
                          video + english + german + h264 + twoLetters
                              + QStringList { "-f", "dash", "-seg_duration", "1", "-adaptation_sets",
                                              "id=0,streams=v id=1,streams=1 id=2,streams=2", "-init_seg_name",
                                              "short-init-$RepresentationID$.m4s", "-media_seg_name",
                                              "short-$RepresentationID$-$Number%05d$.m4s", "tracks/short.mpd" }));
        QVERIFY(writeFile(media("words.srt"), "1\n00:00:00,000 --> 00:00:01,500\nHello\n"));
        // The subtitle file is input 3, after the picture and the two tones. This MP4 holds what
        // plainMp4StaysTheOriginal() must find untouched: a second audio track and a text track.
        QVERIFY(makeMedia(folder,
                          video + english + german + QStringList { "-i", media("words.srt") } + h264 + twoTracks
                              + QStringList { "-map", "3", "-c:s", "mov_text", "tracks.mp4" }));

        // A Matroska file with its own English and French SRT tracks.
        QVERIFY(writeFile(media("mots.srt"), "1\n00:00:00,000 --> 00:00:01,500\nBonjour\n"));
        // Inputs 2 and 3 are the English and the French texts. Their order gives the numbers in
        // s:s:0 and s:s:1, so a change to the maps has to be made to the language tags too.
        QVERIFY(makeMedia(folder,
                          video + tone + QStringList { "-i", media("words.srt"), "-i", media("mots.srt") } + h264
                              + QStringList { "-map", "0:v", "-map", "1:a", "-map", "2", "-map", "3", "-c:a", "aac",
                                              "-c:s", "srt", "-metadata:s:s:0", "language=eng", "-metadata:s:s:1",
                                              "language=fre", "-shortest", "subtitled.mkv" }));

        QVERIFY(QDir(folder).mkpath("subs"));
        QVERIFY(writeFile(media("subs/index.m3u8"),
                          "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                          "#EXTINF:10.0,\ns0.vtt\n#EXTINF:10.0,\ns1.vtt\n#EXTINF:10.0,\ns2.vtt\n#EXT-X-ENDLIST\n"));
        // The last cue runs from 9 s to 11 s, past the end of this ten-second segment, and is
        // therefore repeated at the start of the next. The joined subtitles may show it once only.
        QVERIFY(writeFile(media("subs/s0.vtt"),
                          kVttHeader
                              + "00:00:01.000 --> 00:00:03.000\nFirst line\n\n"
                                "00:00:09.000 --> 00:00:11.000\nAcross the boundary\n"));
        // Holds what the two outputs treat differently: cue settings, a colour tag, an escaped
        // ampersand and a line break within the cue. The VTT must keep them all, the lyrics none
        // of them.
        QVERIFY(writeFile(media("subs/s1.vtt"),
                          kVttHeader
                              + "00:00:09.000 --> 00:00:11.000\nAcross the boundary\n\n"
                                "00:00:12.000 --> 00:00:14.000 align:start\n<c.yellow>Second</c> &amp;\nmore\n"));
        QVERIFY(writeFile(media("subs/s2.vtt"), kVttHeader + "00:00:25.000 --> 00:00:27.000\nThird line\n"));
        // The three segments put one after another, with their headers in the middle and the
        // repeated cue still twice. It must give the same lyrics as the segmented stream, which is
        // why both are compared with kExpectedLyrics.
        QVERIFY(writeFile(media("words.vtt"),
                          fileBytes(media("subs/s0.vtt")) + "\n" + fileBytes(media("subs/s1.vtt")) + "\n"
                              + fileBytes(media("subs/s2.vtt"))));
        QVERIFY(writeFile(media("notes.txt"), "plain words, no media here\n"));
    }

    // A new server means that hit counts start at 0 and that routes a test replaces, such as busy
    // or slow segments, are gone for the next one.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->isListening());
        for (const char *name : { "tone.m4a", "clip.mp4", "clip.mov", "video.mp4", "audio.webm", "mixed.mkv",
                                  "subtitled.mkv", "words.vtt", "tracks.mp4", "tagged.flac", "tagged.m4a", "tagged.ogg",
                                  "tagged.opus", "vbr.mp3", "low.m4a", "odd.m4a", "song.mp3", "cover.jpg" })
            m_server->route(QByteArray("/") + name,
                            TestHttpServer::Response::text(fileBytes(media(QString::fromLatin1(name)))));
        m_server->route("/garbage.m4a", TestHttpServer::Response::text(QByteArray(50000, 'x')));
        // Says text/html under a name that ends in .mp4, as a site does that answers with a login
        // page instead of the file.
        m_server->route("/page.mp4", TestHttpServer::Response::text("<!doctype html><html><body>Sign in</body></html>")
                                         .withHeader("Content-Type", "text/html"));
        // The song's bytes packed as a whole. What arrives under the name of an M4A is gzip data
        // and no media file, although the type in the header is right.
        m_server->route("/gzipped.m4a", TestHttpServer::Response::text(gzipped(fileBytes(media("tone.m4a"))))
                                            .withHeader("Content-Type", "audio/mp4")
                                            .withHeader("Content-Encoding", "gzip"));
        serveFolder("/hls/", media("hls"));
        serveFolder("/dash/", media("dash"));
        serveFolder("/subs/", media("subs"));
        serveFolder("/tracks/", media("tracks"));
        // The log outlives the engines, and a new engine counts its ids from the start again.
        // Events left from the test before would be taken for those of this one.
        EngineEvents::instance().clear();
        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY2(m_engine->isLoaded(), qPrintable(m_engine->errorString()));
        // The tests call the engine's exports on this thread. cleanup() compares it with the
        // thread each callback was recorded on.
        m_testThread = QThread::currentThreadId();
    }

    // The order matters. Held tools are let go first, so that they can end; the engine goes next,
    // while the server and the folder it uses still exist; and the log is looked at once no engine
    // can add to it.
    void cleanup()
    {
        QElapsedTimer ending;
        ending.start();
        m_tools.release();
        m_engine.reset(); // terminationAll
        // Ending the engine counts against the same bound: if it took 1800 ms, the children have
        // 1200 ms left. Beyond the bound the wait is 0, and the count has to be right at once.
        QTRY_COMPARE_WITH_TIMEOUT(runningMediaChildren(), 0, qMax(0, kChildrenEndMs - int(ending.elapsed())));
        // Runs after each test, so every event that any test here causes is checked for its thread
        // without the tests having to do it.
        for (const EngineEvent &each : EngineEvents::instance().all())
            QVERIFY2(each.thread != m_testThread, "a callback ran on the thread that called the export");
        m_server.reset();
        m_dir.reset();
    }

    // The extension of the save path decides; streams that already fit are copied, not encoded.
    void convertsByExtension_data()
    {
        // The number in the quality column means kbit/s in the audio rows, with flag 1, and a
        // picture height in the video rows, with flag 2. The file type is the one the conversion
        // events must carry.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("fileType");
        QTest::newRow("aac to mp3 192") << "/tone.m4a"
                                        << "a b.mp3" << 1 << 192 << 1;
        QTest::newRow("aac to mp3, 0 counts as 128") << "/tone.m4a"
                                                     << "zero.mp3" << 1 << 0 << 1;
        QTest::newRow("aac to wav") << "/tone.m4a"
                                    << "pcm.wav" << 1 << 1411 << 1;
        // The words "as it is" in a row's name are read by the test, which then compares the saved
        // file with the source byte for byte. Renaming the row would silently drop that check.
        QTest::newRow("aac into m4a as it is") << "/tone.m4a"
                                               << "copy.m4a" << 1 << 320 << 1;
        QTest::newRow("opus to m4a") << "/audio.webm"
                                     << "opus.m4a" << 1 << 192 << 1;
        QTest::newRow("h264 and aac mp4 as it is") << "/clip.mp4"
                                                   << "same.mp4" << 2 << 1080 << 2;
        QTest::newRow("h264 and opus into mp4") << "/mixed.mkv"
                                                << "mixed.mp4" << 2 << 1080 << 2;
        QTest::newRow("quicktime remuxed to mp4") << "/clip.mov"
                                                  << "clip.mp4" << 2 << 1080 << 2;
    }

    void convertsByExtension()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(int, flags);
        QFETCH(int, quality);
        QFETCH(int, fileType);
        const QString path = target(name);
        const int id = download(url(source), path, flags, quality);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyConverted(id, fileType);
        QVERIFY(noTemporaries(path));
        QVERIFY(playsThrough(path));

        const QJsonObject info = probe(path);
        const QList<QJsonObject> audio = streamsOf(info, "audio");
        QCOMPARE(audio.size(), 1);
        const QString codec = audio.first().value("codec_name").toString();
        const QString extension = QFileInfo(path).suffix();
        if (extension == "mp3") {
            QCOMPARE(codec, QStringLiteral("mp3"));
            // A quality of 0 counts as 128, so the expected rate is then 128000. Five percent
            // either way is let through: for 192 kbit/s that is from 182400 to 201600.
            const double expected = (quality > 0 ? quality : 128) * 1000.0;
            QVERIFY(qAbs(audio.first().value("bit_rate").toString().toDouble() - expected) < expected * 0.05);
        } else if (extension == "wav") {
            QCOMPARE(codec, QStringLiteral("pcm_s16le"));
            QCOMPARE(audio.first().value("sample_rate").toString(), QStringLiteral("44100"));
            QCOMPARE(audio.first().value("channels").toInt(), 2);
        } else {
            QCOMPARE(codec, QStringLiteral("aac"));
        }
        if (extension == "mp4") {
            QCOMPARE(streamsOf(info, "video").size(), 1);
            QCOMPARE(streamsOf(info, "video").first().value("codec_name").toString(), QStringLiteral("h264"));
            // A QuickTime file names "qt" as its brand. Just giving clip.mov the new extension
            // would pass the codec checks above, and this one shows that the container was really
            // written anew.
            QVERIFY(!info.value("format")
                         .toObject()
                         .value("tags")
                         .toObject()
                         .value("major_brand")
                         .toString()
                         .startsWith("qt"));
        }
        // The source column is the server's path with a leading slash, which is cut off to get the
        // name in the media folder.
        if (QByteArray(QTest::currentDataTag()).contains("as it is"))
            QVERIFY(fileBytes(path) == fileBytes(media(source.mid(1))));
    }

    // Tags come from wherever the source keeps them (Ogg on its audio stream) and the cover becomes the output's
    // attached picture.
    void tagsAndCoverSurvive_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        for (const char *source : { "tagged.ogg", "tagged.opus", "tagged.flac", "tagged.m4a" }) {
            QTest::addRow("%s to mp3", source) << source << "song.mp3";
            QTest::addRow("%s to m4a", source) << source << "song.m4a";
        }
    }

    void tagsAndCoverSurvive()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        const QString path = target(name);
        const int id = download(url("/" + source), path, 1, 320);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyConverted(id, 1);
        QVERIFY(playsThrough(path));
        const QJsonObject info = probe(path);
        const QJsonObject tags = info.value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), QStringLiteral("Tagged Song"));
        QCOMPARE(tags.value("artist").toString(), QStringLiteral("Some Artist"));
        QCOMPARE(tags.value("album").toString(), QStringLiteral("An Album"));
        QCOMPARE(tags.value("track").toString(), QStringLiteral("4"));
        // The cover shows up as a video stream, so exactly one is expected. Its width of 500 and
        // the JPEG codec show that it is the source's picture, neither scaled nor replaced.
        const QList<QJsonObject> pictures = streamsOf(info, "video");
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().value("codec_name").toString(), QStringLiteral("mjpeg"));
        QCOMPARE(pictures.first().value("width").toInt(), 500);
        QCOMPARE(pictures.first().value("disposition").toObject().value("attached_pic").toInt(), 1);
        // ffprobe tells the kind of an MP3's picture in the comment of its stream, a field the M4A
        // rows are not checked for. The word "front" goes back to type 3 in flacPictureBlock() for
        // the Ogg sources.
        if (name.endsWith(".mp3"))
            QCOMPARE(pictures.first().value("tags").toObject().value("comment").toString(),
                     QStringLiteral("Cover (front)"));
    }

    // Tags and a cover handed with the download go in with the conversion, in the one ffmpeg pass, for every audio
    // target and also where the source needs no converting: the cover as served, byte for byte, kept for the next
    // song of the list and copied where the program looks for it. A cover that is no JPEG or PNG of a size the
    // program reads, or that is not served, leaves the song without one, tagged all the same.
    void givenTagsAndCoverGoInWithTheConversion_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("aac to mp3, jpeg") << "/tone.m4a" << "song.mp3" << "/cover.jpg" << true;
        QTest::newRow("aac to m4a, jpeg") << "/tone.m4a" << "song.m4a" << "/cover.jpg" << true;
        QTest::newRow("opus to mp3, png") << "/audio.webm" << "song.mp3" << "/cover.png" << true;
        QTest::newRow("mp3 kept as it is, png") << "/song.mp3" << "song.mp3" << "/cover.png" << true;
        QTest::newRow("200 megapixels") << "/tone.m4a" << "song.mp3" << "/huge.png" << false;
        QTest::newRow("not served") << "/tone.m4a" << "song.mp3" << "/missing.jpg" << false;
    }

    void givenTagsAndCoverGoInWithTheConversion()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, cover);
        QFETCH(bool, embedded);
        // A second, quite different picture, so that a cover from another row or the wrong format
        // could not pass for the served one.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        m_server->route("/cover.png", TestHttpServer::Response::text(png));
        m_server->route("/cover.jpg", TestHttpServer::Response::text(fileBytes(media("cover.jpg"))));
        // 20000 by 10000 pixels are the 200 megapixels in the row's name. The file is a PNG and is
        // served without fault, so its size in pixels is what makes the engine refuse it.
        m_server->route("/huge.png", TestHttpServer::Response::text(hugePng(20000, 10000)));
        m_server->route("/song.mp3", TestHttpServer::Response::text(fileBytes(media("song.mp3"))));
        // The folder "cache" is not created here, so a cover can be kept there only if the engine
        // makes the folder.
        const QString cache = m_dir->filePath(QStringLiteral("cache/cover"));
        const QString copy = m_dir->filePath(QStringLiteral("embedded.cover"));
        const QJsonObject extra { { "tags",
                                    QJsonObject { { "title", "Given Title" },
                                                  { "artist", "Given Artist" },
                                                  { "album", "Given Album" },
                                                  { "track", "9" } } },
                                  { "cover", QJsonObject { { "url", url(cover) }, { "cache", cache }, { "copy", copy } } } };
        const QString path = target(name);
        const int id = download(url(source), path, 1, 320, QJsonDocument(extra).toJson(QJsonDocument::Compact));
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyConverted(id, 1);
        QVERIFY(noTemporaries(path));
        QVERIFY(playsThrough(path));
        const QJsonObject info = probe(path);
        const QJsonObject tags = info.value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), QStringLiteral("Given Title"));
        QCOMPARE(tags.value("artist").toString(), QStringLiteral("Given Artist"));
        QCOMPARE(tags.value("album").toString(), QStringLiteral("Given Album"));
        QCOMPARE(tags.value("track").toString(), QStringLiteral("9"));
        // For a cover that must not go in, the expected bytes are empty. As fileBytes() also gives
        // nothing for a missing file, the two comparisons below then demand that neither the cache
        // nor the copy holds a picture.
        const QByteArray served
            = !embedded ? QByteArray() : (cover == QLatin1String("/cover.png") ? png : fileBytes(media("cover.jpg")));
        QCOMPARE(streamsOf(info, "video").size(), embedded ? 1 : 0);
        QCOMPARE(fileBytes(copy), served);
        QCOMPARE(fileBytes(cache), served);
        if (!embedded)
            return;
        // Copying the stream out with the image2 muxer gives the embedded picture's own bytes. If
        // it were decoded and encoded again, a comparison with what was served could not hold.
        const QString extracted = m_dir->filePath(QStringLiteral("extracted"));
        QVERIFY(!runTool(QStringLiteral("ffmpeg"),
                         { "-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "image2", extracted })
                     .isNull());
        QCOMPARE(fileBytes(extracted), served);
        if (name.endsWith(".mp3"))
            QCOMPARE(streamsOf(info, "video").first().value("tags").toObject().value("comment").toString(),
                     QStringLiteral("Cover (front)"));
    }

    // What the engine hands with a converted file (its length, tags, rate, picture height and cover) is what
    // ffprobe tells of the file, for every field filing takes from it: the given tags over the source's own, the
    // cover given or the source's, one rate or many. Where the engine made nothing or cannot know, it hands nothing
    // and filing probes.
    void handedFactsAreTheFilesOwn_data()
    {
        // Two parts joined by ";" make a merge of video and audio. The last column says whether
        // the engine is expected to hand facts over: it does so for the MP3 files it encodes or
        // writes anew, not for an untouched MP3, an M4A or a merge.
        QTest::addColumn<QString>("source"); // parts joined by ';'
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("given"); // key=value: the list's tags handed with the download
        QTest::addColumn<QString>("cover"); // the cover link handed; "" for none
        QTest::addColumn<bool>("handed");
        const QStringList all = { "title=Given Title", "artist=Given Artist", "album=Given Album", "track=9" };
        QTest::newRow("aac to mp3, tags and cover") << "/tone.m4a"
                                                    << "song.mp3" << 320 << all << "/cover.jpg" << true;
        QTest::newRow("aac to mp3, tags") << "/tone.m4a"
                                          << "song.mp3" << 320 << all << QString() << true;
        QTest::newRow("aac to mp3, cover not served") << "/tone.m4a"
                                                      << "song.mp3" << 320 << all << "/missing.jpg" << true;
        QTest::newRow("aac to mp3, nothing given") << "/tone.m4a"
                                                   << "song.mp3" << 320 << QStringList() << QString() << true;
        QTest::newRow("own tags and cover, flac") << "/tagged.flac"
                                                  << "song.mp3" << 320 << QStringList() << QString() << true;
        QTest::newRow("own tags and cover, m4a, a title given")
            << "/tagged.m4a"
            << "song.mp3" << 128 << QStringList { "title=Given Title" } << "/cover.jpg" << true;
        QTest::newRow("own tags and cover, vorbis, an album given")
            << "/tagged.ogg"
            << "song.mp3" << 320 << QStringList { "album=Given Album" } << QString() << true;
        QTest::newRow("own tags and cover, opus") << "/tagged.opus"
                                                  << "song.mp3" << 192 << QStringList() << QString() << true;
        QTest::newRow("own tags with quotes, a backslash and a line break")
            << "/odd.m4a"
            << "song.mp3" << 320 << QStringList() << QString() << true;
        QTest::newRow("variable rate copied") << "/vbr.mp3"
                                              << "song.mp3" << 320 << all << "/cover.jpg" << true;
        QTest::newRow("32 kbit/s at 24 kHz") << "/low.m4a"
                                             << "song.mp3" << 32 << all << QString() << true;
        QTest::newRow("mp3 kept as it is") << "/song.mp3"
                                           << "song.mp3" << 320 << QStringList() << QString() << false;
        QTest::newRow("aac to m4a") << "/tone.m4a"
                                    << "song.m4a" << 320 << all << "/cover.jpg" << false;
        QTest::newRow("video and audio merged") << "/video.mp4;/audio.webm"
                                                << "merged.mp4" << 1080 << QStringList() << QString() << false;
    }

    void handedFactsAreTheFilesOwn()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(int, quality);
        QFETCH(QStringList, given);
        QFETCH(QString, cover);
        QFETCH(bool, handed);
        const QString facts = m_dir->filePath(QStringLiteral("handed.facts"));
        QJsonObject extra { { "facts", facts } };
        QJsonObject tags;
        // Split at the first "=" only: "title=Given Title" gives the key title, and a value may
        // hold further equals signs. Tags that are not given stay out of the JSON, so the source's
        // own can show through.
        for (const QString &each : given)
            tags.insert(each.section('=', 0, 0), each.section('=', 1));
        if (!tags.isEmpty())
            extra.insert("tags", tags);
        if (!cover.isEmpty())
            extra.insert("cover",
                         QJsonObject { { "url", url(cover) },
                                       { "cache", m_dir->filePath(QStringLiteral("cache/cover")) },
                                       { "copy", m_dir->filePath(QStringLiteral("embedded.cover")) } });
        const QStringList parts = source.split(';');
        QStringList links;
        QStringList saves;
        // Builds links and save paths in step. "/video.mp4;/audio.webm" saved as merged.mp4 gives
        // the two links and the paths "merged.mp4;merged.mp4.mp3", and the first of these is the
        // file to look at.
        for (const QString &part : parts) {
            links << url(part);
            saves << target(name) + (saves.isEmpty() ? QString() : QStringLiteral(".mp3"));
        }
        const QString path = saves.first();
        const int flags = parts.size() > 1 ? 2 : 1; // video and audio to merge, or audio
        const int id = download(links.join(';'), saves.join(';'), flags, quality,
                                QJsonDocument(extra).toJson(QJsonDocument::Compact));
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        SavedMediaFacts known;
        // Both the answer and the facts file must agree with the row. A file that exists but is
        // refused, or one left behind where nothing should be handed, fails here.
        QCOMPARE(SavedMediaFacts::readHanded(path, facts, &known), handed);
        QCOMPARE(QFileInfo::exists(facts), handed);
        if (!handed)
            return;
        const SavedMediaFacts probed = SavedMediaFacts::read(path);
        // Guards the comparisons below: if the probe itself had failed, both sides could be empty
        // and agree without proving anything.
        QVERIFY(probed.seconds > 0 && probed.audioKbps > 0);
        QCOMPARE(known.seconds, probed.seconds);
        QCOMPARE(known.title, probed.title);
        QCOMPARE(known.artist, probed.artist);
        QCOMPARE(known.album, probed.album);
        QCOMPARE(known.track, probed.track);
        QCOMPARE(known.audioKbps, probed.audioKbps);
        QCOMPARE(known.videoHeight, probed.videoHeight);
        QCOMPARE(known.coverStream, probed.coverStream);
        // A file changed after its conversion is read again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append) && file.write("x") == 1);
        // The appended byte may still sit in the QFile's buffer. Closing writes it out, so the
        // facts are compared with the longer file.
        file.close();
        QVERIFY(!SavedMediaFacts::readHanded(path, facts, &known));
    }

    // The links and the save paths are paired by their place between the semicolons. The second
    // path belongs to the audio part, which must be gone after the merge; the Opus sound has to
    // arrive as AAC beside the copied picture.
    void mergesVideoAndAudio()
    {
        const QString path = target("merged.mp4");
        const int id = download(url("/video.mp4") + ";" + url("/audio.webm"), path + ";" + path + ".mp3", 2, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyConverted(id, 2);
        const QJsonObject info = probe(path);
        QCOMPARE(streamsOf(info, "video").size(), 1);
        QCOMPARE(streamsOf(info, "audio").size(), 1);
        QCOMPARE(streamsOf(info, "audio").first().value("codec_name").toString(), QStringLiteral("aac"));
        QVERIFY(playsThrough(path));
        QVERIFY(!QFileInfo::exists(path + ".mp3"));
        QVERIFY(noTemporaries(path));
    }

    void notMediaIsToldAndDropped_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("saved");
        QTest::newRow("garbage") << "/garbage.m4a" << "bad.mp3";
        QTest::newRow("a web page as mp4") << "/page.mp4" << "page.mp4";
        QTest::newRow("a gzip-encoded song") << "/gzipped.m4a" << "zipped.mp3";
    }

    // A download that is no media fails as such: begin(3011) and 64, no target, and the download is dropped, so
    // a retry never resumes the same wrong bytes.
    void notMediaIsToldAndDropped()
    {
        QFETCH(QString, served);
        QFETCH(QString, saved);
        const QString path = target(saved);
        const int id = download(url(served), path, 1, 192);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyFailure(id, 3011);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(noTemporaries(path));
    }

    // ffmpeg without room for its output (here the file-size limit): the disk-full code, the download kept.
    void conversionWithoutRoomIsAFullDisk()
    {
        const QString path = target("limited.wav");
        // The limit lies between the two files: the download is four seconds at about 128 kbit/s,
        // some 64 kB, and fits in 262144 bytes, while the WAV needs 4 x 44100 x 4 = 705600 bytes.
        // So the download succeeds and the conversion is what fails.
        FileSizeLimit limit(256 * 1024);
        const int id = download(url("/tone.m4a"), path, 1, 1411);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        // Lifted before anything is checked, so that nothing the test does from here on runs into
        // the limit itself.
        limit.lift();
        verifyFailure(id, 3009);
        QVERIFY(!QFileInfo::exists(path));
        // The whole download is still there, byte for byte, under its temporary name, so a retry
        // has no need to fetch it again.
        QCOMPARE(fileBytes(path + ".part"), fileBytes(media("tone.m4a")));
    }

    void hlsPlaylist_data()
    {
        // The quality is the greatest height wanted. With variants of 240 and 120 lines, 8640
        // takes 240 and 200 takes 120. Nothing fits under 90, and the smallest is taken instead of
        // failing.
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("height");
        QTest::newRow("best: the encrypted variant") << 8640 << 240;
        QTest::newRow("up to 200: the small one") << 200 << 120;
        QTest::newRow("below all: the smallest") << 90 << 120;
    }

    void hlsPlaylist()
    {
        QFETCH(int, quality);
        QFETCH(int, height);
        const QString path = target("stream.mp4");
        const int id = download(url("/hls/master.m3u8"), path, 6, quality);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyConverted(id, 2);
        QVERIFY(EngineEvents::instance().of(id, EngineEvent::Begin).first().total > 0);
        QVERIFY(playsThrough(path));
        const QJsonObject info = probe(path);
        QCOMPARE(streamsOf(info, "video").first().value("height").toInt(), height);
        QCOMPARE(streamsOf(info, "audio").size(), 1);
        // The source is three seconds long. A stream that lost one of its one-second segments
        // would fall below this bound, while small differences at the ends do not matter.
        QVERIFY(durationOf(path) > 2.5);
        QVERIFY(!QFileInfo::exists(path + ".hls"));
        QVERIFY(noTemporaries(path));
        const QList<EngineEvent> progress = EngineEvents::instance().of(id, EngineEvent::Progress);
        QVERIFY(!progress.isEmpty());
    }

    // A pause keeps the fetched segments under the target's name; the resume fetches only the rest.
    void hlsResumesWhereItPaused()
    {
        // Holding back the later segments leaves time to pause after the first two have arrived.
        // Without the delay the whole stream could be done before the pause.
        for (const QByteArray slow : { "lo2.ts", "lo3.ts" }) {
            TestHttpServer::Response response = TestHttpServer::Response::text(fileBytes(media("hls/" + slow)));
            response.delayMs = 1500;
            m_server->route("/hls/" + slow, response);
        }
        const QString path = target("resumed.mp4");
        const int id = download(url("/hls/lo.m3u8"), path, 6, 1080);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path + ".hls/media/1.ts"), kEnd);
        m_engine->pauseDownload(id);
        // Counted right after the pause returns. The number has to stay the same for 300 ms, which
        // shows that no report comes from a paused download.
        const int reports = EngineEvents::instance().of(id).size();
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().of(id).size(), reports, 300);
        QVERIFY(QFileInfo::exists(path + ".hls/media/0.ts"));
        QVERIFY(!QFileInfo::exists(path));

        m_engine->goonDownload(id);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> begins = EngineEvents::instance().of(id, EngineEvent::Begin);
        QCOMPARE(begins.size(), 2);
        QCOMPARE(begins.last().code, 200);
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        // The first two segments were asked for once, so the resume used the files on disk. The
        // playlist is read again on resuming, hence two hits. The later segments are not counted,
        // since one may have been under way when the pause came.
        QCOMPARE(m_server->hitCount("/hls/lo0.ts"), 1);
        QCOMPARE(m_server->hitCount("/hls/lo1.ts"), 1);
        QCOMPARE(m_server->hitCount("/hls/lo.m3u8"), 2);
        QVERIFY(playsThrough(path));
        QVERIFY(noTemporaries(path));
    }

    void hlsSegmentMissing()
    {
        // The first segment exists and the second does not, so the stream fails after something
        // has been fetched. With the first one missing, as in the test below, no folder is to be
        // left.
        m_server->route("/hls/gap.m3u8",
                        TestHttpServer::Response::text("#EXTM3U\n#EXT-X-TARGETDURATION:1\n"
                                                       "#EXTINF:1.0,\nlo0.ts\n#EXTINF:1.0,\nnone.ts\n"
                                                       "#EXT-X-ENDLIST\n"));
        const QString path = target("gap.mp4");
        const int id = download(url("/hls/gap.m3u8"), path, 6, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyFailure(id, 404);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(path + ".hls/media/0.ts")); // kept for a retry
    }

    // A stream that can never work leaves nothing behind.
    void hlsWithoutASegmentLeavesNoFolder_data()
    {
        QTest::addColumn<QByteArray>("playlist");
        QTest::newRow("not a playlist") << QByteArray("plain words, no media here\n");
        QTest::newRow("first segment missing")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nnone.ts\n#EXT-X-ENDLIST\n");
    }

    void hlsWithoutASegmentLeavesNoFolder()
    {
        QFETCH(QByteArray, playlist);
        m_server->route("/hls/false.m3u8", TestHttpServer::Response::text(playlist));
        const QString path = target("false.mp4");
        const int id = download(url("/hls/false.m3u8"), path, 6, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QVERIFY(!EngineEvents::instance().of(id, EngineEvent::OperateState).isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".hls"));
    }

    // A playlist without an end tag is recorded (begin 10200, size unknown) until "End Download", then
    // finalised into a file that plays, and archived with done(-1).
    void liveRecordingEndsWithStop()
    {
        serveLive(kLivePool);
        const QString path = target("live.mp4");
        const int id = download(url("/live/index.m3u8"), path, 6, 1080);
        // Progress with bytes in it means that at least some of the stream was taken down.
        // Stopping earlier could leave nothing to make a file of.
        QVERIFY(EngineEvents::instance().waitFor(
            [id](const QList<EngineEvent> &events) {
                return std::any_of(events.cbegin(), events.cend(), [id](const EngineEvent &each) {
                    return each.id == id && each.kind == EngineEvent::Progress && each.downloaded > 0;
                });
            },
            kEnd));
        const EngineEvent begin = EngineEvents::instance().of(id).first();
        QCOMPARE(begin.kind, EngineEvent::Begin);
        QCOMPARE(begin.code, 10200);
        QCOMPARE(begin.total, qint64(-1));
        // the playlist grows meanwhile
        TRY_VERIFY_AND_HOLD(m_server->hitCount("/live/index.m3u8") > 2, 3500);
        QCOMPARE(m_engine->stopDownload(id), 0);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        QVERIFY(playsThrough(path));
        QVERIFY(durationOf(path) >= 5);
        QVERIFY(noTemporaries(path));
    }

    // A source that stops without an end tag: after a bounded wait the recording ends by itself, into a file that
    // plays, and the playlist is no longer asked for.
    void liveRecordingEndsWhenThePlaylistStops()
    {
        // The playlist stops growing at six segments of a second each and still has no end tag.
        // The recording must hold at least five seconds of them.
        serveLive(6);
        const QString path = target("stalled.mp4");
        const int id = download(url("/live/index.m3u8"), path, 6, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(events.last().code, -1);
        QVERIFY(playsThrough(path));
        QVERIFY(durationOf(path) >= 5);
        QVERIFY(noTemporaries(path));
        // Taken once the recording has ended. With segments of a second each, 2.5 s are time
        // enough for another request to show if the engine were still following the playlist.
        const int asked = m_server->hitCount("/live/index.m3u8");
        TRY_COMPARE_AND_HOLD(m_server->hitCount("/live/index.m3u8"), asked, 2500);
    }

    void dashManifest()
    {
        const QString path = target("dash.mp4");
        const int id = download(url("/dash/manifest.mpd"), path, 10, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.first().kind, EngineEvent::Begin);
        QCOMPARE(events.first().code, 200);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        const QJsonObject info = probe(path);
        QCOMPARE(streamsOf(info, "video").size(), 1);
        QCOMPARE(streamsOf(info, "audio").size(), 1);
        QVERIFY(playsThrough(path));
        QVERIFY(noTemporaries(path));
    }

    // The picked track arrives, whatever the source; without one the default (else the first) track does. Known
    // by the sample rate each track was made with and by the language tag.
    void chosenAudioTrackArrives_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("language"); // rides on the link as the parse answer puts it
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("sampleRate");
        // Four sources with four rows each. A language the source does not have, "fr", must bring
        // the default English track and not an error.
        for (const auto &[name, source, flags] :
             { std::tuple("HLS", "/tracks/master.m3u8", 6), std::tuple("DASH", "/tracks/manifest.mpd", 10),
               std::tuple("DASH by two-letter codes", "/tracks/short.mpd", 10), std::tuple("MP4", "/tracks.mp4", 2) }) {
            QTest::addRow("%s original", name) << source << flags << "" << "eng" << 44100;
            QTest::addRow("%s German", name) << source << flags << "de" << "ger" << 22050;
            QTest::addRow("%s English", name) << source << flags << "en" << "eng" << 44100;
            QTest::addRow("%s missing language", name) << source << flags << "fr" << "eng" << 44100;
        }
    }

    void chosenAudioTrackArrives()
    {
        QFETCH(QString, source);
        QFETCH(int, flags);
        QFETCH(QString, language);
        QFETCH(QString, tag);
        QFETCH(int, sampleRate);
        const QString path = target("tracks.mp4");
        // The marker is put right behind the path, since these links have no query. The server has
        // no route under the longer name, so the engine has to take the marker off before it asks
        // for the file.
        const QString marker = language.isEmpty() ? QString() : "&PellmarkAudio=" + language;
        const int id = download(url(source) + marker, path, flags, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        // The MP4 row without a pick keeps the original with both of its tracks, so the number of
        // audio streams is left open. It is the first that must be the expected one, as players
        // take that one by default.
        const QList<QJsonObject> audio = streamsOf(probe(path), "audio");
        QVERIFY(!audio.isEmpty());
        QCOMPARE(audio.first().value("sample_rate").toString().toInt(), sampleRate);
        QCOMPARE(audio.first().value("tags").toObject().value("language").toString(), tag);
    }

    // The picked subtitle track of a file that carries its own (a Matroska file's SRT tracks) stays with the video,
    // as MP4 text in an MP4; none picked, none kept.
    void ownSubtitleTrackIsKept_data()
    {
        QTest::addColumn<QString>("picked"); // rides on the link as the parse answer puts it
        QTest::addColumn<QString>("tag"); // of the subtitle stream kept; "": none kept
        QTest::newRow("English") << "en"
                                 << "eng";
        QTest::newRow("French") << "fr"
                                << "fre";
        QTest::newRow("a language the file lacks") << "de"
                                                   << "";
        QTest::newRow("none picked") << ""
                                     << "";
    }

    void ownSubtitleTrackIsKept()
    {
        QFETCH(QString, picked);
        QFETCH(QString, tag);
        const QString path = target("subtitled.mp4");
        const QString marker = picked.isEmpty() ? QString() : "&PellmarkSubtitle=" + picked;
        const int id = download(url("/subtitled.mkv") + marker, path, 2, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        const QJsonObject info = probe(path);
        QCOMPARE(streamsOf(info, "video").size(), 1);
        QCOMPARE(streamsOf(info, "audio").size(), 1);
        const QList<QJsonObject> subtitles = streamsOf(info, "subtitle");
        // The source has two text tracks. One may be kept at most, and none if no language was
        // picked or the file lacks it.
        QCOMPARE(subtitles.size(), tag.isEmpty() ? 0 : 1);
        if (!tag.isEmpty()) {
            QCOMPARE(subtitles.first().value("codec_name").toString(), QStringLiteral("mov_text"));
            QCOMPARE(subtitles.first().value("tags").toObject().value("language").toString(), tag);
        }
    }

    // An MP4 that needs nothing is the original file, its second track and its subtitle included.
    void plainMp4StaysTheOriginal()
    {
        const QString path = target("tracks.mp4");
        const int id = download(url("/tracks.mp4"), path, 2, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        QCOMPARE(fileBytes(path), fileBytes(media("tracks.mp4")));
    }

    // Segments of a busy site (429 with Retry-After: 1) wait for their site's turn as a file of the site does, the
    // row saying that it waits for the server, and the stream goes on to its file once the site serves; a site that
    // stays busy through the wait (6 s here) ends the row in its own code, which the program tells as a busy site
    // with Retry, not in a download error. DASH reads through the relay ffmpeg is given, HLS through the engine's
    // own requests. The relay holds ffmpeg's read the whole window, past the bounds of ffmpeg's runs (two minutes).
    void busySegmentsWaitForTheirSite_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("segment"); // the extension of the busy files
        QTest::addColumn<int>("busyMs"); // how long the segments answer 429 from their first request; -1: always
        QTest::addColumn<int>("windowMs"); // the wait's window
        QTest::newRow("DASH, busy a while") << "/dash/manifest.mpd" << 10 << QByteArray(".m4s") << 3000 << 6000;
        QTest::newRow("DASH, always busy") << "/dash/manifest.mpd" << 10 << QByteArray(".m4s") << -1 << 6000;
        QTest::newRow("DASH, always busy, a window past ffmpeg's bounds")
            << "/dash/manifest.mpd" << 10 << QByteArray(".m4s") << -1 << 130000;
        QTest::newRow("HLS, busy a while") << "/hls/lo.m3u8" << 6 << QByteArray(".ts") << 3000 << 6000;
        QTest::newRow("HLS, always busy") << "/hls/lo.m3u8" << 6 << QByteArray(".ts") << -1 << 6000;
    }

    void busySegmentsWaitForTheirSite()
    {
        QFETCH(QString, source);
        QFETCH(int, flags);
        QFETCH(QByteArray, segment);
        QFETCH(int, busyMs);
        QFETCH(int, windowMs);
        // The engine of init() is ended before the environment is changed, and a new one is made
        // with the shorter wait in place. The guard takes the variable away again even if a check
        // fails, so later tests run with the normal wait.
        m_engine.reset();
        qputenv("GRABHIVE_TEST_NETWORK_WAIT", QByteArray::number(windowMs) + ",1000");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_NETWORK_WAIT"); });
        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
        const QString folder = source.section('/', 1, 1);
        // The server's handlers hold these counters too and stay in place until cleanup(). Shared
        // ownership keeps the counters alive should a late request come after the test has
        // returned.
        const auto since = std::make_shared<QElapsedTimer>();
        const auto busyAnswers = std::make_shared<QAtomicInt>(0);
        for (const QFileInfo &file : QDir(media(folder)).entryInfoList({ "*" + QString::fromLatin1(segment) })) {
            TestHttpServer::Response served = TestHttpServer::Response::text(fileBytes(file.filePath()));
            served.acceptRanges = true;
            const QByteArray path = "/" + folder.toUtf8() + "/" + file.fileName().toUtf8();
            m_server->route(path, [served, since, busyAnswers, busyMs](const TestHttpServer::Request &) {
                // One mutex for all the routes: each has its own copy of the handler, but a static
                // variable in it exists once. It keeps two first requests from both starting the
                // clock.
                static QMutex mutex;
                QMutexLocker locker(&mutex);
                if (!since->isValid())
                    since->start();
                // With 3000, requests are turned away until three seconds after the first one and
                // served from then on. With -1 this line is passed over and the site stays busy
                // for good.
                if (busyMs >= 0 && since->elapsed() >= busyMs)
                    return served;
                busyAnswers->fetchAndAddRelaxed(1);
                return TestHttpServer::Response::text("slow down", 429).withHeader("Retry-After", "1");
            });
        }
        const QString path = target(QStringLiteral("busy.mp4"));
        const int id = download(url(source), path, flags, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, windowMs + kEnd));
        const qint64 busyFor = since->elapsed();
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(busyAnswers->loadRelaxed() > 0);
        const QList<EngineEvent> begins = EngineEvents::instance().of(id, EngineEvent::Begin);
        qInfo() << "the row ended" << (events.last().kind == EngineEvent::Done ? "done" : "failed") << "with"
                << (begins.isEmpty() ? 0 : begins.last().code) << "after" << busyAnswers->loadRelaxed()
                << "busy answers";
        // One knock a second at most (the delay the site named) over the wait, the first and the last included.
        QVERIFY2(busyAnswers->loadRelaxed() <= windowMs / 1000 + 2, qPrintable(QString::number(busyAnswers->loadRelaxed())));
        constexpr int kWaitingForTheServer = 0x8001;
        QVERIFY2(std::any_of(events.cbegin(), events.cend(),
                             [](const EngineEvent &each) {
                                 return each.kind == EngineEvent::OperateState && each.code == kWaitingForTheServer;
                             }),
                 "the row never said that it waits for the server");
        if (busyMs < 0) {
            // Given up once the wait, or the relay's hold, was over: not sooner, and not much later.
            QVERIFY2(busyFor >= windowMs - 1000 && busyFor < windowMs + 30000, qPrintable(QString::number(busyFor)));
            // The row must end in the site's own code, 429. An ffmpeg that gave up first would end
            // it in some other error.
            verifyFailure(id, 429);
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QVERIFY(playsThrough(path));
        QVERIFY(durationOf(path) > 2.5);
        QVERIFY(noTemporaries(path));
    }

    // A DASH row paused while its read waits for its busy site's turn leaves the site's line for good: the site's
    // next row (a file) gets its knock and is done, not held back by a turn nobody takes.
    void aPausedStreamLeavesItsSitesTurns()
    {
        for (const QFileInfo &file : QDir(media("dash")).entryInfoList({ "*.m4s" }))
            m_server->route("/dash/" + file.fileName().toUtf8(),
                            TestHttpServer::Response::text("slow down", 429).withHeader("Retry-After", "1"));
        const int stream = download(url("/dash/manifest.mpd"), target("paused.mp4"), 10, 1080);
        constexpr int kWaitingForTheServer = 0x8001;
        // The pause has to come while the read is waiting for its turn, so the test first waits
        // for the row to say so. Paused earlier, the stream might never have joined the site's
        // line.
        QVERIFY(EngineEvents::instance().waitFor(
            [stream](const QList<EngineEvent> &events) {
                return std::any_of(events.cbegin(), events.cend(), [stream](const EngineEvent &each) {
                    return each.id == stream && each.kind == EngineEvent::OperateState
                        && each.code == kWaitingForTheServer;
                });
            },
            kEnd));
        m_engine->pauseDownload(stream);
        QTest::qWait(1500); // the paused run's reads end meanwhile
        const QString path = target("after.mp4");
        const int file = download(url("/clip.mp4"), path, 2, 1080);
        // Far shorter than the usual limit. The site names a delay of one second, so a file still
        // not done after 15 s is being held back.
        QVERIFY(EngineEvents::instance().waitForEnd(file, 15000));
        QCOMPARE(EngineEvents::instance().of(file).last().kind, EngineEvent::Done);
        QCOMPARE(fileBytes(path), fileBytes(media("clip.mp4")));
    }

    // A DASH row paused while its relay's knock at its busy site (429 with Retry-After: 5) is out unanswered leaves the
    // site its turn as an answer would: the site's next rows, files waiting for the one task, ask it no sooner than the
    // delay after that knock, and are done.
    void aPausedRelayKnockKeepsItsSitesTurn()
    {
        // With one task allowed, the files below stay in line behind the stream and cannot ask the
        // site anything until the pause frees its place.
        m_engine->setDownloadTask(1);
        // When the knocks went out and when the files were asked for, from the first busy answer.
        struct Log
        {
            QMutex mutex;
            QElapsedTimer sinceBusy;
            QList<qint64> knocks;
            QList<qint64> files;
        };
        const auto log = std::make_shared<Log>();
        for (const QFileInfo &file : QDir(media("dash")).entryInfoList({ "*.m4s" }))
            m_server->route("/dash/" + file.fileName().toUtf8(), [log](const TestHttpServer::Request &) {
                QMutexLocker locker(&log->mutex);
                if (!log->sinceBusy.isValid())
                    log->sinceBusy.start();
                // ffmpeg's first reads, at once, are all turned away; the knock after the delay is held.
                if (log->sinceBusy.elapsed() < 4000)
                    return TestHttpServer::Response::text("slow down", 429).withHeader("Retry-After", "5");
                // The site asked for five seconds, so a request after the fourth is the knock that
                // follows the delay and not one of the first burst. It is noted and left without
                // an answer, which keeps it open when the pause comes.
                log->knocks << log->sinceBusy.elapsed();
                return TestHttpServer::Response::failing("silence");
            });
        const TestHttpServer::Response clip = TestHttpServer::Response::text(fileBytes(media("clip.mp4")));
        m_server->route("/clip.mp4", [log, clip](const TestHttpServer::Request &) {
            QMutexLocker locker(&log->mutex);
            // A file asked for before the site was ever busy is noted as -1, which makes the gap
            // computed at the end negative and so fails the test.
            log->files << (log->sinceBusy.isValid() ? log->sinceBusy.elapsed() : -1);
            return clip;
        });
        // Copies the list under the lock, because the server's handlers may be adding to it while
        // the test looks.
        const auto knocks = [log] {
            QMutexLocker locker(&log->mutex);
            return log->knocks;
        };
        const int stream = download(url("/dash/manifest.mpd"), target("paused.mp4"), 10, 1080);
        QList<int> files;
        for (const QString n : { "0", "1" })
            files << download(url("/clip.mp4?n=" + n), target("after" + n + ".mp4"), 2, 1080);
        QTRY_VERIFY_WITH_TIMEOUT(!knocks().isEmpty(), 30000);
        const qint64 knock = knocks().first();
        // Waits until half a second after the knock, with the time already gone taken off: for a
        // knock at 5100 ms seen at 5150 ms, that is 450 ms. The request is then surely out and
        // still unanswered.
        QTest::qWait(int(qMax<qint64>(0, knock + 500 - log->sinceBusy.elapsed())));
        m_engine->pauseDownload(stream);
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY(EngineEvents::instance().waitForEnd(files.at(i), kEnd));
            QCOMPARE(EngineEvents::instance().of(files.at(i)).last().kind, EngineEvent::Done);
            QCOMPARE(fileBytes(target("after" + QString::number(i) + ".mp4")), fileBytes(media("clip.mp4")));
        }
        QMutexLocker locker(&log->mutex);
        QVERIFY(!log->files.isEmpty());
        // Both times come from the same clock, started at the first busy answer, so their
        // difference is the time the site was left alone. It must be at least the 5 s the site
        // asked for, although the knock never got its answer.
        const qint64 gap = log->files.first() - knock;
        qInfo() << "the first file was asked for" << gap << "ms after the dropped knock";
        QVERIFY2(gap >= 5000, qPrintable(QString::number(gap)));
    }

    void dashManifestMissing()
    {
        const int id = download(url("/dash/absent.mpd"), target("absent.mp4"), 10, 1080);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        verifyFailure(id, 404);
    }

    void subtitleStream_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("one vtt") << "subs.vtt";
        QTest::newRow("lyrics") << "subs.lrc";
    }

    void subtitleStream()
    {
        QFETCH(QString, name);
        const QString path = target(name);
        const int id = download(url("/subs/index.m3u8"), path, 12, 0);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(countOf(events, EngineEvent::OperateState), 0);
        const QByteArray text = fileBytes(path);
        if (name.endsWith(".lrc")) {
            QCOMPARE(text, kExpectedLyrics);
            QCOMPARE(countOf(events, EngineEvent::Lyrics), 1);
            return;
        }
        QVERIFY(text.startsWith("WEBVTT\n"));
        // The segments hold five cues between them, and the one repeated across the boundary is to
        // be written once, which leaves four.
        QCOMPARE(text.count("-->"), 4);
        QCOMPARE(text.count("Across the boundary"), 1);
        // In the VTT the cue keeps its settings, its tag and its escaped ampersand as served. Only
        // the lyrics form takes them out.
        QVERIFY(text.contains("00:00:12.000 --> 00:00:14.000 align:start\n<c.yellow>Second</c> &amp;\nmore\n"));
        // The map belongs to a segment of a stream and would move the cues of a file that stands
        // alone, so the joined file must not carry it.
        QVERIFY(!text.contains("X-TIMESTAMP-MAP"));
        QVERIFY(noTemporaries(path));
    }

    // The lyrics file is in place when its callback comes, before done(-1).
    void lyricsTarget()
    {
        const QString path = target("words.lrc");
        const int id = download(url("/words.vtt"), path, 0, -1);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        const auto lyrics = std::find_if(events.cbegin(), events.cend(),
                                         [](const EngineEvent &each) { return each.kind == EngineEvent::Lyrics; });
        // The event's text is the path of the lyrics file. The last event must still be the done,
        // so the lyrics are told before it.
        QVERIFY(lyrics != events.cend());
        QCOMPARE(QString::fromUtf8(lyrics->text), path);
        QCOMPARE(events.last().kind, EngineEvent::Done);
        QCOMPARE(fileBytes(path), kExpectedLyrics);
        QVERIFY(noTemporaries(path));
    }

    void mediaDuration()
    {
        // The answer is in whole seconds. A file without media, a missing one and an empty path
        // all give 0, so a caller cannot tell them apart from this number.
        QCOMPARE(m_engine->getMediaDuration(media("clip.mp4").toUtf8().constData()), 3);
        QCOMPARE(m_engine->getMediaDuration(media("tone.m4a").toUtf8().constData()), 4);
        QCOMPARE(m_engine->getMediaDuration(media("notes.txt").toUtf8().constData()), 0);
        QCOMPARE(m_engine->getMediaDuration(media("missing.mp3").toUtf8().constData()), 0);
        QCOMPARE(m_engine->getMediaDuration(""), 0);
    }

    void mediaTags()
    {
        // The name begins with a dash and holds a colon and a space, all of which mean something
        // on ffmpeg's command line. It has to arrive there as a plain file name.
        const QString path = m_dir->filePath("-tagged: a.mp3");
        QVERIFY(QFile::copy(media("song.mp3"), path));
        // Quotes inside a value, letters outside ASCII, an empty album and a track given as a
        // number. The number must be written as the text 7, and the empty album must leave no tag
        // at all.
        const QByteArray json = "{\"title\":\"Tïtle \\\"quoted\\\"\",\"artist\":\"Ärtist\",\"album\":\"\",\"track\":7}";
        QVERIFY(m_engine->setMediaMetadatas(path.toUtf8().constData(), json.constData()));
        const QJsonObject tags = probe(path).value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), QStringLiteral("Tïtle \"quoted\""));
        QCOMPARE(tags.value("artist").toString(), QStringLiteral("Ärtist"));
        QCOMPARE(tags.value("track").toString(), QStringLiteral("7"));
        QVERIFY(!tags.contains("album"));
        QVERIFY(playsThrough(path));
        QVERIFY(noTemporaries(path));

        const QByteArray before = fileBytes(path);
        // JSON that cannot be read is refused with false, and the comparison below shows that the
        // file was not touched on the way.
        QVERIFY(!m_engine->setMediaMetadatas(path.toUtf8().constData(), "{not json"));
        QCOMPARE(fileBytes(path), before);
    }

    // ffmpeg fails on a damaged file: the file stays exactly as it was and nothing is left next to it.
    void failingFfmpegKeepsTheOriginal()
    {
        const QString path = m_dir->filePath("broken.mp3");
        const QByteArray damaged(40000, '\x07');
        QVERIFY(writeFile(path, damaged));
        QVERIFY(!m_engine->setMediaMetadatas(path.toUtf8().constData(), "{\"title\":\"x\"}"));
        QCOMPARE(fileBytes(path), damaged);
        QVERIFY(noTemporaries(path));
    }

    void standaloneConversions()
    {
        const QString subtitles = m_dir->filePath("side.vtt");
        QVERIFY(QFile::copy(media("words.vtt"), subtitles));
        const int lyricsId = m_engine->convertSubtitleToLyrics(subtitles.toUtf8().constData());
        const QString video = m_dir->filePath("clip.mp4");
        QVERIFY(QFile::copy(media("clip.mp4"), video));
        const int mp3Id = m_engine->convertVideoToMp3(1, video.toUtf8().constData(), 2);
        // Both conversions were only started by the calls above, which give back an id at once.
        // They may end in either order, so the wait is for one event of each kind.
        QVERIFY(EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                return countOf(events, EngineEvent::Lyrics) == 1 && countOf(events, EngineEvent::VideoToMp3) == 1;
            },
            kEnd));
        // The results lie beside their sources with the extension changed, and the events carry
        // these paths. The sources must remain, as the last check shows.
        QCOMPARE(EngineEvents::instance().of(lyricsId).first().text, m_dir->filePath("side.lrc").toUtf8());
        QCOMPARE(fileBytes(m_dir->filePath("side.lrc")), kExpectedLyrics);
        QCOMPARE(EngineEvents::instance().of(mp3Id).first().text, m_dir->filePath("clip.mp3").toUtf8());
        QCOMPARE(streamsOf(probe(m_dir->filePath("clip.mp3")), "audio").first().value("codec_name").toString(),
                 QStringLiteral("mp3"));
        QVERIFY(QFileInfo::exists(subtitles) && QFileInfo::exists(video));
    }

    // Downloads that end at about the same moment are probed and converted side by side, up to the conversion
    // workers (one per core, at least two), whether their links differ or are one.
    void conversionsRunSideBySide_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("oneLink");
        QTest::newRow("probes, a link each") << "ffprobe" << false;
        QTest::newRow("probes, one link") << "ffprobe" << true;
        QTest::newRow("encodings, a link each") << "ffmpeg" << false;
    }

    void conversionsRunSideBySide()
    {
        QFETCH(QString, tool);
        QFETCH(bool, oneLink);
        constexpr int kSongs = 3; // as many as run at once by default
        // The number to be seen at once: a single core still gets two workers, so 2 is expected;
        // with three cores or more it is 3, as there are just three songs.
        const int sideBySide = qMin(kSongs, qBound(2, QThread::idealThreadCount(), 16));
        // Held before the first download starts, or a quick song could have been probed or encoded
        // before the gate closed.
        QVERIFY(m_tools.hold(tool));
        QList<int> ids;
        for (int i = 0; i < kSongs; ++i)
            ids << download(url(oneLink ? QStringLiteral("/tone.m4a") : QStringLiteral("/tone.m4a?n=%1").arg(i)),
                            target(QStringLiteral("side %1.mp3").arg(i)), 1, 192);
        // As long as the gate is closed no held run ends, so this number is reached only if the
        // runs overlap. Conversions done one after another would stay at 1 until the time runs
        // out.
        QTRY_COMPARE_WITH_TIMEOUT(m_tools.waiting(tool), sideBySide, kEnd);
        m_tools.release();
        for (const int id : qAsConst(ids)) {
            QVERIFY(EngineEvents::instance().waitForEnd(id, kEnd));
            verifyConverted(id, 1);
        }
    }

    // A slow DASH download keeps ffmpeg busy: cancel ends it and leaves nothing; terminationAll ends it too.
    void childrenEndWithCancelAndTermination()
    {
        // Each part of about 20 kB takes ten seconds: a child nobody ends still runs well past the bound.
        serveFolder("/slow/", media("dash"), 2000);
        // A target of its own for each of the two downloads, so nothing the cancelled one did can
        // be mistaken for the second.
        const QString first = target("slow1.mp4");
        const int id = download(url("/slow/manifest.mpd"), first, 10, 1080);
        QVERIFY(EngineEvents::instance().waitFor(
            [id](const QList<EngineEvent> &events) {
                return std::any_of(events.cbegin(), events.cend(), [id](const EngineEvent &each) {
                    return each.id == id && each.kind == EngineEvent::Begin;
                });
            },
            kEnd));
        QTRY_VERIFY_WITH_TIMEOUT(runningMediaChildren() > 0, kEnd);
        QElapsedTimer clock;
        // Started before the cancel, so the time the call itself takes counts against the bound
        // for the children's end.
        clock.start();
        m_engine->cancelDownoad(id);
        // Counted once the cancel has returned: from then on the id must stay silent, although its
        // ffmpeg may take a moment longer to end.
        const int reports = EngineEvents::instance().of(id).size();
        QTRY_COMPARE_WITH_TIMEOUT(runningMediaChildren(), 0, qMax(0, kChildrenEndMs - int(clock.elapsed())));
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().of(id).size(), reports, 300);
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(noTemporaries(first));

        const int second = download(url("/slow/manifest.mpd"), target("slow2.mp4"), 10, 1080);
        QTRY_VERIFY_WITH_TIMEOUT(runningMediaChildren() > 0, kEnd);
        clock.restart();
        m_engine->terminationAll();
        // The call itself must come back within 2.5 s, although a read from the slow server would
        // go on for ten.
        QVERIFY(clock.elapsed() < 2500);
        QTRY_COMPARE_WITH_TIMEOUT(runningMediaChildren(), 0, qMax(0, kChildrenEndMs - int(clock.elapsed())));
        const int after = EngineEvents::instance().of(second).size();
        TRY_COMPARE_AND_HOLD(EngineEvents::instance().of(second).size(), after, 300);
    }

    // The choices that decide whether a file is encoded, copied or taken as it is.
    void conversionPlans_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("codecs"); // "type:codec:bitrate" per stream of one input
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("asIs");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("mp3 at 320 to 128 is encoded")
            << "mp3" << QStringList { "audio:mp3:320000" } << "mp3" << 128 << false << "-c:a libmp3lame -b:a 128k";
        QTest::newRow("mp3 at 128 to 320 stays")
            << "mp3" << QStringList { "audio:mp3:128000" } << "mp3" << 320 << true << "-c:a copy";
        QTest::newRow("quality above mp3's range")
            << "mp3" << QStringList { "audio:aac:128000" } << "mov,mp4" << 1411 << false << "-b:a 320k";
        QTest::newRow("opus in mp4 becomes aac") << "mp4" << QStringList { "video:h264:0", "audio:opus:0" }
                                                 << "matroska,webm" << 1080 << false << "-c:v copy -map 0:1 -c:a aac";
        QTest::newRow("vorbis in mp4 becomes aac") << "mp4" << QStringList { "video:vp9:0", "audio:vorbis:0" }
                                                   << "matroska,webm" << 1080 << false << "-c:v copy -map 0:1 -c:a aac";
        QTest::newRow("vp8 is encoded for mp4") << "mp4" << QStringList { "video:vp8:0", "audio:aac:0" }
                                                << "matroska,webm" << 1080 << false << "-c:v libx264";
        QTest::newRow("aac in mp4 with a cover stays m4a")
            << "m4a" << QStringList { "audio:aac:0", "picture:mjpeg:0" } << "mov,mp4" << 128 << false << "-c:a copy";
        QTest::newRow("other extension: streams as they are")
            << "mkv" << QStringList { "video:vp9:0", "audio:opus:0" } << "matroska,webm" << 1080 << false
            << "-c:v copy -map 0:1 -c:a copy";
    }

    // Builds the stream list by hand instead of running ffprobe, so a row can name codecs and bit
    // rates for which no file was made.
    void conversionPlans()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, codecs);
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(bool, asIs);
        QFETCH(QString, arguments);
        MediaInfo info;
        info.ok = true;
        info.formatName = format.toStdString();
        for (const QString &each : codecs) {
            MediaStream stream;
            // The index is the stream's place in the list, and the plan's arguments refer to it:
            // in "-map 0:1" the 0 is the single input and the 1 the second stream of the row.
            stream.index = static_cast<int>(info.streams.size());
            // "picture" is a word of these rows alone. It becomes a video stream marked as a
            // picture, so a cover can be told from a real video track.
            stream.type = each.section(':', 0, 0) == "picture" ? "video" : each.section(':', 0, 0).toStdString();
            stream.isPicture = each.section(':', 0, 0) == "picture";
            stream.codec = each.section(':', 1, 1).toStdString();
            stream.bitRate = each.section(':', 2, 2).toLongLong();
            info.streams.push_back(stream);
        }
        const ConversionPlan plan = ConversionPlanner::plan({ info }, extension.toStdString(), quality);
        QVERIFY(plan.ok);
        QCOMPARE(plan.asIs, asIs);
        QStringList words;
        for (const std::string &each : plan.outputArguments)
            words << QString::fromStdString(each);
        // Looks for the expected words as one run within the whole line, so the order inside them
        // counts while other arguments may stand before and after.
        QVERIFY2(words.join(' ').contains(arguments), qPrintable(words.join(' ')));
    }

    void hlsVariantsAndSegments()
    {
        // The group name "a,1" and the codecs hold commas inside their quotes, so a parser that
        // split the attributes at every comma would lose the link between a variant and its sound.
        const HlsPlaylist master = HlsPlaylist::parse(
            "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a,1\",NAME=\"en\",DEFAULT=YES,URI=\"audio/en.m3u8\"\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=900000,RESOLUTION=1280x720,CODECS=\"avc1.4d401f,mp4a.40.2\",AUDIO=\"a,1\"\n"
            "v720.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=500000,RESOLUTION=640x360,AUDIO=\"a,1\"\nv360.m3u8?t=1\n",
            "https://cdn.test/show/master.m3u8?token=x");
        // With a limit of 480 the 720 variant is too high, so the one of 360 is taken. Its address
        // resolves against the folder of the master playlist: the token of the master's own
        // address is dropped, and the variant's query is kept.
        QVERIFY(master.isMaster());
        QCOMPARE(QString::fromStdString(master.chooseVariant(480)->uri),
                 QStringLiteral("https://cdn.test/show/v360.m3u8?t=1"));
        QCOMPARE(master.chooseVariant(8640)->height, 720);
        QCOMPARE(QString::fromStdString(master.chooseRendition("AUDIO", "a,1")->uri),
                 QStringLiteral("https://cdn.test/show/audio/en.m3u8"));

        // One playlist for the finer rules: a start number other than 0, an init part, byte ranges
        // with and without an offset, a key that is later switched off, and an address on another
        // host.
        const HlsPlaylist media = HlsPlaylist::parse(
            "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:7\n#EXT-X-MAP:URI=\"init.mp4\",BYTERANGE=\"800@0\"\n"
            "#EXT-X-KEY:METHOD=AES-128,URI=\"/k?id=1\",IV=0x01\n#EXTINF:2.0,\n#EXT-X-BYTERANGE:1000@800\nall.m4s\n"
            "#EXTINF:2.0,\n#EXT-X-BYTERANGE:500\nall.m4s\n#EXT-X-KEY:METHOD=NONE\n#EXT-X-DISCONTINUITY\n#EXTINF:1.5,\n"
            "http://other.test/x.m4s\n",
            "https://cdn.test/show/v.m3u8");
        QVERIFY(!media.hasEnd());
        QCOMPARE(media.segments().size(), size_t(3));
        QCOMPARE(media.segments()[0].sequence, int64_t(7));
        // The second range gives a length but no offset, so it starts where the one before it
        // ended: 800 + 1000 = 1800.
        QCOMPARE(media.segments()[1].range.offset, int64_t(1800));
        // Segments refer to their key by its place in the list of keys. The key named before the
        // first segment also holds for the second, until METHOD=NONE, after which the third has -1
        // for no key.
        QCOMPARE(media.segments()[1].key, 0);
        QCOMPARE(media.segments()[2].key, -1);
        QVERIFY(media.segments()[2].discontinuity);
        QCOMPARE(QString::fromStdString(media.keys()[0].uri), QStringLiteral("https://cdn.test/k?id=1"));
        QCOMPARE(media.maps()[0].range.length, int64_t(800));
        // 2.0 + 2.0 + 1.5 seconds. All of them are exact in binary, so the sum can be compared
        // without a tolerance.
        QCOMPARE(media.totalDuration(), 5.5);
    }
};

// Sets up an application object without a display, so the tests also run on a machine that has
// none.
QTEST_GUILESS_MAIN(TestEngineConvert)
#include "tst_engineconvert.moc"
