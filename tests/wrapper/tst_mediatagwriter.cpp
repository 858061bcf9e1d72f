// Tags and the front cover written into finished audio files by the ffmpeg program, on media ffmpeg makes here;
// covers from a loopback server or the thumbnail cache.

#include "engine/mediatagwriter.h"

#include "data/storagepath.h"
#include "memoryprobes.h"
#include "testhome.h"
#include "testhttpserver.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Makes one second of a 440 Hz tone; the suffix alone picks the container, so "wav" gives
// song.wav. Each call with the same suffix writes the same path again, which hands every case a
// fresh file without the tags of the case before. An empty path means ffmpeg did not start, ran
// out of time or failed.
QString makeAudio(const QString &folder, const QString &suffix)
{
    const QString path = folder + QStringLiteral("/song.") + suffix;
    QProcess ffmpeg;
    // Without -y a second call would stop at the existing song file, since -nostdin leaves ffmpeg
    // no way to ask about overwriting.
    ffmpeg.start(QStringLiteral("ffmpeg"), { "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                             "sine=frequency=440:duration=1", "-y", path });
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0 ? path : QString();
}

// The file's tags and the kinds of its streams, as ffprobe reads them.
QJsonObject probe(const QString &path)
{
    // A probe that times out or prints no JSON ends as an empty object, so the caller's comparison
    // fails on missing values instead of reading half a result.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), { "-v", "error", "-print_format", "json", "-show_format",
                                               "-show_streams", path });
    return ffprobe.waitForFinished(30000) ? QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object()
                                          : QJsonObject();
}

// Keeps ffprobe's stream order, so comparing with { "audio", "video" } also checks that the sound
// comes before the picture.
QStringList streamKinds(const QJsonObject &probed)
{
    QStringList kinds;
    for (const QJsonValue &stream : probed.value("streams").toArray())
        kinds << stream.toObject().value("codec_type").toString();
    return kinds;
}

QByteArray pngBytes()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened reads as empty, the same as an empty file; a comparison with known
// content fails in both cases.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-nostdin", "-loglevel", "error", "-y" } + arguments);
    // The exit status is tested before the exit code because the code means nothing after a crash.
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// ffprobe lists an embedded cover as a video stream. Without one the result is an empty object,
// whose codec name is "" and whose size reads as 0x0.
QJsonObject pictureStream(const QJsonObject &probed)
{
    for (const QJsonValue &stream : probed.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == QLatin1String("video"))
            return stream.toObject();
    }
    return {};
}

// The order is title, artist, album, track, as the expected list in argumentLists() shows.
const MediaTagWriter::Tags kTags { QStringLiteral("Morning Light"), QStringLiteral("Demo Band"),
                                   QStringLiteral("First Album"), QStringLiteral("3") };

} // namespace

class TestMediaTagWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        m_server.route("/cover.png", TestHttpServer::Response::text(pngBytes()).withHeader("Content-Type", "image/png"));
        TestHttpServer::Response late = TestHttpServer::Response::text(pngBytes());
        // Has to stay longer than the writer's own time-out for fetching a cover, or
        // aSlowCoverIsDropped() would get its picture in time.
        late.delayMs = 11000;
        m_server.route("/late.png", late);
    }

    void argumentLists()
    {
        // Input 0 is the audio and input 1 the cover. Mapping only 0:a leaves behind a picture the
        // audio file already had, so the new cover does not become a second one. Both streams are
        // copied, not encoded again, and attached_pic marks the picture as a cover instead of a
        // film track.
        QCOMPARE(MediaTagWriter::ffmpegArguments("/m/a.mp3", "/c/x.cover", true, kTags, "/t/o.mp3"),
                 (QStringList { "-nostdin", "-i", "/m/a.mp3", "-i", "/c/x.cover", "-map", "0:a", "-map", "1:0",
                                "-c:v", "copy", "-disposition:v", "attached_pic", "-c:a", "copy", "-metadata",
                                "title=Morning Light", "-metadata",
                                "artist=Demo Band", "-metadata", "album=First Album", "-metadata", "track=3",
                                "-id3v2_version", "3", "-metadata:s:v", "title=Album cover", "-metadata:s:v",
                                "comment=Cover (front)", "-y", "/t/o.mp3" }));
        // Empty tags add no -metadata option at all, so they do not blank what the file already
        // holds. Without a cover the second input and the -map options go too.
        QCOMPARE(MediaTagWriter::ffmpegArguments("/m/a.wav", QString(), false, { "Only", {}, {}, {} }, "/t/o.wav"),
                 (QStringList { "-nostdin", "-i", "/m/a.wav", "-c:a", "copy", "-metadata", "title=Only",
                                "-id3v2_version", "3", "-y", "/t/o.wav" }));
    }

    void coverAndTagsWritten_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("coverPath");
        QTest::addColumn<QStringList>("streams");
        // The word "cached" is a marker that the test turns into a URL with a prepared cache file;
        // the other value is a real path on the loopback server.
        QTest::newRow("mp3, cached cover") << "mp3" << "cached" << QStringList { "audio", "video" };
        QTest::newRow("mp3, fetched cover") << "mp3" << "/cover.png" << QStringList { "audio", "video" };
        QTest::newRow("wav never gets one") << "wav" << "cached" << QStringList { "audio" };
    }

    void coverAndTagsWritten()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, coverPath);
        QFETCH(QStringList, streams);
        const QString media = makeAudio(m_home.path(), suffix);
        QVERIFY(!media.isEmpty());
        QString coverUrl = m_server.url(coverPath).toString();
        if (coverPath == QLatin1String("cached")) {
            // The host cannot be resolved, so a picture in the result can only have come from the
            // cache. The suffix in the name gives the mp3 and wav rows separate cache files.
            coverUrl = QStringLiteral("https://pictures.example/thumb-%1.png").arg(suffix);
            QFile cached(StoragePath::snapshotPath(coverUrl));
            // The file closes at the end of this block, which puts all of the picture on disk
            // before the writer looks for it.
            QVERIFY(cached.open(QIODevice::WriteOnly));
            cached.write(pngBytes());
        }
        // The media file is replaced under its own path, which is why the probe reads the same
        // name afterwards.
        QCOMPARE(MediaTagWriter::embedCoverAndTags(media, coverUrl, kTags), 0);
        const QJsonObject probed = probe(media);
        QCOMPARE(streamKinds(probed), streams);
        const QJsonObject tags = probed.value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), kTags.title);
        QCOMPARE(tags.value("artist").toString(), kTags.artist);
    }

    // The cover is the picture as served, whole and at its size, not the band the result lists leave of it in the
    // thumbnail cache: JPEG and PNG byte for byte, another format as a PNG of the same size.
    void coverEmbeddedAsServed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("sameBytes");
        QTest::newRow("square JPEG") << "square.jpg" << QSize(600, 600) << "mjpeg" << true;
        QTest::newRow("wide PNG") << "wide.png" << QSize(1280, 720) << "png" << true;
        QTest::newRow("tall GIF") << "tall.gif" << QSize(300, 500) << "png" << false;
    }

    void coverEmbeddedAsServed()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, codec);
        QFETCH(bool, sameBytes);
        const QString picture = m_home.path() + QLatin1Char('/') + name;
        const QString source = QStringLiteral("testsrc=size=%1x%2").arg(size.width()).arg(size.height());
        // One frame of a test pattern is enough; ffmpeg picks the picture format from the suffix
        // of the name.
        QVERIFY(runFfmpeg({ "-f", "lavfi", "-i", source, "-frames:v", "1", picture }));
        const QByteArray served = fileBytes(picture);
        const QByteArray path = "/served/" + name.toLatin1();
        m_server.route(path, TestHttpServer::Response::text(served));
        const QString url = m_server.url(QString::fromLatin1(path)).toString();
        // A decoy in the cache under the same URL. If the writer took it, the size check below
        // would find 265x150 instead of, say, 600x600.
        QImage band(265, 150, QImage::Format_RGB32);
        band.fill(Qt::yellow);
        QVERIFY(band.save(StoragePath::snapshotPath(url), "PNG"));

        const QString media = makeAudio(m_home.path(), QStringLiteral("mp3"));
        QVERIFY(!media.isEmpty());
        QCOMPARE(MediaTagWriter::embedCoverAndTags(media, url, kTags), 0);
        const QJsonObject cover = pictureStream(probe(media));
        QCOMPARE(cover.value("codec_name").toString(), codec);
        QCOMPARE(QSize(cover.value("width").toInt(), cover.value("height").toInt()), size);
        const QString extracted = m_home.path() + QStringLiteral("/extracted.") + QFileInfo(name).suffix();
        // Copying the stream out keeps the embedded bytes as they are; encoding again would make
        // the byte comparison worthless. In the GIF row the output is named .gif but holds PNG
        // data.
        QVERIFY(runFfmpeg({ "-i", media, "-map", "0:v", "-c", "copy", "-f", "image2", extracted }));
        // Comparing with the flag checks both directions: the GIF row fails if the served bytes
        // were embedded unconverted.
        QCOMPARE(fileBytes(extracted) == served, sameBytes);
    }

    // A cover small on the wire and huge decoded costs what a normal cover costs: read down to the cover's size,
    // or refused beyond the pixel cap (the file is then tagged without one).
    void hugeCoverCostsWhatTheCoverNeeds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("streams");
        // 20000 x 10000 is 200 million pixels and 7000 x 7000 is 49 million. At four bytes a pixel
        // even the smaller one would take about 187 MiB decoded in full, well past the 50 MiB
        // allowed below.
        QTest::newRow("200 megapixels: refused") << 20000 << 10000 << QStringList { "audio" };
        QTest::newRow("49 megapixels: read down") << 7000 << 7000 << QStringList { "audio", "video" };
    }

    void hugeCoverCostsWhatTheCoverNeeds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, streams);
        const QString name = QStringLiteral("/huge-%1x%2.png").arg(width).arg(height);
        m_server.route(name.toLatin1(), TestHttpServer::Response::text(hugePng(width, height)));
        const QString media = makeAudio(m_home.path(), QStringLiteral("mp3"));
        QVERIFY(!media.isEmpty());
        const QString normalMedia = m_home.path() + QStringLiteral("/normal.mp3");
        // QFile::copy() refuses to overwrite, so the copy left by the first row has to go before
        // the second.
        QFile::remove(normalMedia);
        QVERIFY(QFile::copy(media, normalMedia));

        // The ordinary cover is measured first, in the same process, as the yardstick. The peak is
        // reset before each run; otherwise the second figure would still contain the high mark of
        // the first.
        resetPeakMemory();
        qint64 before = peakMemoryKiB();
        QCOMPARE(MediaTagWriter::embedCoverAndTags(normalMedia, m_server.url("/cover.png").toString(), kTags), 0);
        const qint64 normal = peakMemoryKiB() - before;

        resetPeakMemory();
        before = peakMemoryKiB();
        QCOMPARE(MediaTagWriter::embedCoverAndTags(media, m_server.url(name).toString(), kTags), 0);
        const qint64 huge = peakMemoryKiB() - before;
        // Only the difference counts: with 10,000 KiB for the normal cover, the huge one has to
        // stay below 61,200 KiB.
        QVERIFY2(huge < normal + 50 * 1024, qPrintable(QStringLiteral("normal %1 KiB, huge %2 KiB").arg(normal).arg(huge)));
        QCOMPARE(streamKinds(probe(media)), streams);
    }

    void failuresLeaveTheFileAsItWas()
    {
        // Not audio at all: ffmpeg exits with an error.
        const QString fake = m_home.path() + QStringLiteral("/not audio.mp3");
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just text, no frames");
        // Closing flushes the text, so ffmpeg reads the whole fake and the later comparison starts
        // from known content.
        file.close();
        QCOMPARE(MediaTagWriter::embedCoverAndTags(fake, QString(), kTags), -1);
        QCOMPARE(fileBytes(fake), QByteArray("just text, no frames"));
        // A missing input is reported with the same -1 as an unreadable one.
        QCOMPARE(MediaTagWriter::embedCoverAndTags(m_home.path() + QStringLiteral("/absent.mp3"), {}, kTags), -1);
    }

    // The picture would come after the fetch's time-out: the file is tagged without it. (No clock here: ffmpeg's own
    // time on a loaded machine is not this bound's business; a cover that got through would show as a stream.)
    void aSlowCoverIsDropped()
    {
        const QString media = makeAudio(m_home.path(), QStringLiteral("mp3"));
        QCOMPARE(MediaTagWriter::embedCoverAndTags(media, m_server.url("/late.png").toString(), kTags), 0);
        QCOMPARE(streamKinds(probe(media)), QStringList { "audio" });
    }

private:
    TestHome m_home;
    TestHttpServer m_server;
};

// No display is needed: QImage paints and saves without a GUI application.
QTEST_GUILESS_MAIN(TestMediaTagWriter)
#include "tst_mediatagwriter.moc"
