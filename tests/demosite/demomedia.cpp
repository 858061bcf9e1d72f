/*
 * Fills a folder with the demo site's media: ffmpeg renders sound, pictures and video from
 * generated sources, and the manifests and subtitles are written from text kept here. make() runs
 * the jobs whose output is missing, then writes the text files anew, and stops at the first
 * failure. Files finished before that stay, so the next call goes on from there. The file names
 * are shared by the jobs, the manifests and the catalogue and have to agree in all three.
 */
#include "demomedia.h"

#include "democatalog.h"
#include "demopages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The limit holds for each ffmpeg run, not for the whole set.
constexpr int kFfmpegMs = 120000;
const char kFont[] = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

// One ffmpeg run. The output is kept apart from the arguments because runJob() first lets ffmpeg
// write to a temporary name.
struct Job
{
    QString output; // relative to the folder
    QStringList arguments; // ffmpeg's, without the output; "{folder}" stands for the folder
};

QStringList lavfi(const QString &source)
{
    // Makes ffmpeg generate its input from a filter description, so no source media is needed.
    // Each use adds one more input; clip() uses it twice for picture and sound.
    return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source };
}

// A gradient with the title on it, as covers, posters and the picture are.
QString titleCard(const QString &title, int width, int height, const QString &from, const QString &to)
{
    // The gradient runs from the top left corner to the bottom right one, which is why width and
    // height appear twice.
    QString card = QStringLiteral("gradients=s=%1x%2:c0=%3:c1=%4:x0=0:y0=0:x1=%1:y1=%2:d=1")
                       .arg(width)
                       .arg(height)
                       .arg(from, to);
    // Without this font the card is just the gradient, and the job still succeeds. The title goes
    // between single quotes in the filter text, so it must not contain one itself. The letters
    // scale with the card: 720 / 9 gives size 80, 480 / 9 gives 53.
    if (QFileInfo::exists(QLatin1String(kFont)))
        card += QStringLiteral(",drawtext=fontfile=%1:text='%2':fontcolor=white:fontsize=%3"
                               ":x=(w-text_w)/2:y=(h-text_h)/2:shadowcolor=black@0.4:shadowx=2:shadowy=2")
                    .arg(QLatin1String(kFont), title)
                    .arg(height / 9);
    return card;
}

Job picture(const QString &output, const QString &title, int width, int height, const QString &from,
            const QString &to)
{
    // One frame is enough for a still picture. ffmpeg chooses JPEG or PNG by the extension of the
    // output.
    return { output, lavfi(titleCard(title, width, height, from, to)) + QStringList { "-frames:v", "1" } };
}

Job song(const DemoItem &item, double root, const QStringList &codec)
{
    // A major chord on the root: for 220 Hz the other tones are 277.2 and 330 Hz. The three
    // amplitudes add up to 0.5, so the sum cannot clip.
    const QString chord = QStringLiteral("aevalsrc=0.22*sin(2*PI*%1*t)+0.16*sin(2*PI*%2*t)+0.12*sin(2*PI*%3*t)"
                                         ":s=44100:d=%4")
                              .arg(root)
                              .arg(root * 1.26)
                              .arg(root * 1.5)
                              .arg(item.seconds);
    // The fade out lasts one second and must start one second before the end, at 11 for a song of
    // 12 seconds. The tags come from the catalogue, so the file and its page name the same title,
    // artist and album.
    return { item.media,
             lavfi(chord)
                 + QStringList { "-af", QStringLiteral("afade=t=in:d=1,afade=t=out:st=%1:d=1").arg(item.seconds - 1),
                                 "-metadata", "title=" + item.title, "-metadata", "artist=" + item.artist,
                                 "-metadata", "album=" + item.album }
                 + codec };
}

Job clip(const QString &output, int height, double tone, bool withSound)
{
    // Multiplies before dividing to keep the integer width exact: 360 gives 640 and 720 gives
    // 1280. The yuv420p format below needs even sizes, so another height has to give an even width
    // too.
    QStringList arguments = lavfi(QStringLiteral("testsrc2=s=%1x%2:r=25:d=6").arg(height * 16 / 9).arg(height));
    // The tone counts only with sound; callers without it pass 0.
    if (withSound)
        arguments += lavfi(QStringLiteral("sine=f=%1:d=6").arg(tone)) + QStringList { "-c:a", "aac", "-b:a", "128k" };
    else
        arguments << "-an";
    return { output, arguments + QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "veryfast" } };
}

Job track(const QString &output, double tone, const QString &language)
{
    // The language is written as a tag on the first audio stream, which is how the otherwise
    // similar sound tracks are told apart.
    return { output, lavfi(QStringLiteral("sine=f=%1:d=6").arg(tone))
                         + QStringList { "-c:a", "aac", "-b:a", "128k", "-metadata:s:a:0", "language=" + language } };
}

// The job written as an HLS playlist of two-second segments named after it (`stem`NN.ts beside it).
Job asHls(Job job, const QString &stem)
{
    // The segments go into the playlist's own folder, for example "live-stage/360", because the
    // playlist refers to them by name.
    const QString folder = QFileInfo(job.output).path();
    // HLS segments can only be cut at key frames. At 25 frames a second, a key frame every 50
    // frames falls on each two-second mark, so a six-second clip gives three segments. Jobs that
    // share a folder need different stems, or they would overwrite each other's segments. The job
    // does not know the target folder yet, so runJob() fills in the placeholder.
    job.arguments << "-f"
                  << "hls"
                  << "-hls_time"
                  << "2"
                  << "-hls_playlist_type"
                  << "vod"
                  << "-g"
                  << "50"
                  << "-hls_segment_filename" << QStringLiteral("{folder}/") + folder + QLatin1Char('/') + stem
                         + QStringLiteral("%02d.ts");
    return job;
}

Job hlsVariant(int height)
{
    // The path must match the entry in live-stage/master.m3u8. Each height has a folder of its
    // own, so both can use the same segment stem.
    return asHls(clip(QStringLiteral("live-stage/%1/index.m3u8").arg(height), height, 392, true),
                 QStringLiteral("segment"));
}

QList<Job> jobs()
{
    // The songs are taken by position, and the codec given to each has to suit its file's
    // extension. Items that reuse another item's file have no job here.
    const QList<DemoItem> &items = DemoCatalog::items();
    return {
        song(items.at(0), 261.6, { "-c:a", "libmp3lame", "-b:a", "192k" }),
        song(items.at(1), 220, { "-c:a", "aac", "-b:a", "128k" }),
        song(items.at(2), 196, { "-c:a", "libopus", "-b:a", "96k" }),
        song(*DemoCatalog::item("long-road"), 293.7, { "-c:a", "libmp3lame", "-b:a", "192k" }),
        picture("cover-morning-light.jpg", "Morning Light", 480, 480, "0xF5A623", "0xD0021B"),
        picture("cover-river-song.jpg", "River Song", 480, 480, "0x4A90E2", "0x50E3C2"),
        picture("cover-night-drive.jpg", "Night Drive", 480, 480, "0x1C1C3C", "0x9013FE"),
        picture("cover-long-road.jpg", "Long Road", 480, 480, "0x8D6E63", "0xFFCC80"),
        picture("cover-lost-tape.jpg", "Lost Tape", 480, 480, "0x455A64", "0xB0BEC5"),
        picture("poster-city-lights.jpg", "City Lights", 1280, 720, "0x0B1D51", "0xF8E71C"),
        picture("poster-harbour-tour.jpg", "Harbour Tour", 1280, 720, "0x145DA0", "0x2EC4B6"),
        picture("poster-live-stage.jpg", "Live Stage", 1280, 720, "0x7B1FA2", "0xFF4081"),
        picture("mountain-view.jpg", "Mountain View", 1600, 1000, "0x2E7D32", "0x90CAF9"),
        picture("banner.png", "Tunebrook demo", 800, 180, "0x1C8DFC", "0x7ED6FF"),
        clip("city-lights-360.mp4", 360, 330, true),
        clip(DemoPages::kClubVideo, 360, 440, true),
        clip("city-lights-720.mp4", 720, 330, true),
        clip("harbour-tour-360.mp4", 360, 0, false),
        clip("harbour-tour-720.mp4", 720, 0, false),
        track("harbour-tour-en.m4a", 523.3, "eng"),
        track("harbour-tour-de.m4a", 587.3, "deu"),
        hlsVariant(360),
        hlsVariant(720),
        // A dubbed stream: the picture alone, and its sound as two renditions told apart by language and tone.
        asHls(clip("harbour-dub/video.m3u8", 360, 0, false), "video"),
        asHls(track("harbour-dub/en.m3u8", 523.3, "eng"), "en"),
        asHls(track("harbour-dub/de.m3u8", 587.3, "ger"), "de"),
    };
}

// Manifests and subtitles are plain text with addresses relative to themselves, so they do not depend on the port.
const QList<QPair<QString, QByteArray>> &textFiles()
{
    // These texts repeat facts of the jobs: six seconds, 640x360 and 1280x720, and the output
    // names. Whoever changes a clip has to change them here as well. The harbour videos have no
    // sound of their own, so their manifests list the audio tracks separately.
    static const QList<QPair<QString, QByteArray>> files {
        { "harbour-tour-en.vtt",
          "WEBVTT\n\n00:00.000 --> 00:02.500\nWelcome to the harbour.\n\n"
          "00:02.500 --> 00:06.000\nThe boats leave at noon.\n" },
        { "city-lights.mpd",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" mediaPresentationDuration=\"PT6S\" "
          "minBufferTime=\"PT1S\" profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">\n<Period>\n"
          "<AdaptationSet contentType=\"video\" mimeType=\"video/mp4\">\n"
          "<Representation id=\"720p\" bandwidth=\"1500000\" width=\"1280\" height=\"720\" "
          "codecs=\"avc1.64001f,mp4a.40.2\"><BaseURL>city-lights-720.mp4</BaseURL></Representation>\n"
          "<Representation id=\"360p\" bandwidth=\"600000\" width=\"640\" height=\"360\" "
          "codecs=\"avc1.64001e,mp4a.40.2\"><BaseURL>city-lights-360.mp4</BaseURL></Representation>\n"
          "</AdaptationSet>\n</Period>\n</MPD>\n" },
        { "harbour-tour.mpd",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" mediaPresentationDuration=\"PT6S\" "
          "minBufferTime=\"PT1S\" profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">\n<Period>\n"
          "<AdaptationSet contentType=\"video\" mimeType=\"video/mp4\">\n"
          "<Representation id=\"720p\" bandwidth=\"1400000\" width=\"1280\" height=\"720\" codecs=\"avc1.64001f\">"
          "<BaseURL>harbour-tour-720.mp4</BaseURL></Representation>\n"
          "<Representation id=\"360p\" bandwidth=\"500000\" width=\"640\" height=\"360\" codecs=\"avc1.64001e\">"
          "<BaseURL>harbour-tour-360.mp4</BaseURL></Representation>\n</AdaptationSet>\n"
          "<AdaptationSet contentType=\"audio\" mimeType=\"audio/mp4\" lang=\"en\">"
          "<Representation id=\"audio-en\" bandwidth=\"128000\" codecs=\"mp4a.40.2\">"
          "<BaseURL>harbour-tour-en.m4a</BaseURL></Representation></AdaptationSet>\n"
          "<AdaptationSet contentType=\"audio\" mimeType=\"audio/mp4\" lang=\"de\">"
          "<Representation id=\"audio-de\" bandwidth=\"128000\" codecs=\"mp4a.40.2\">"
          "<BaseURL>harbour-tour-de.m4a</BaseURL></Representation></AdaptationSet>\n"
          "<AdaptationSet contentType=\"text\" mimeType=\"text/vtt\" lang=\"en\">"
          "<Representation id=\"subtitles-en\" bandwidth=\"256\"><BaseURL>harbour-tour-en.vtt</BaseURL>"
          "</Representation></AdaptationSet>\n</Period>\n</MPD>\n" },
        { "harbour-dub/master.m3u8",
          "#EXTM3U\n#EXT-X-VERSION:3\n"
          "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,AUTOSELECT=YES,"
          "URI=\"en.m3u8\"\n"
          "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,AUTOSELECT=YES,"
          "URI=\"de.m3u8\"\n"
          "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=NO,"
          "AUTOSELECT=YES,URI=\"subtitles-en.m3u8\"\n"
          "#EXT-X-STREAM-INF:BANDWIDTH=700000,RESOLUTION=640x360,CODECS=\"avc1.64001e,mp4a.40.2\",AUDIO=\"aud\","
          "SUBTITLES=\"subs\"\nvideo.m3u8\n" },
        { "harbour-dub/subtitles-en.m3u8",
          "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-PLAYLIST-TYPE:VOD\n"
          "#EXTINF:6.0,\nsubtitles-en.vtt\n#EXT-X-ENDLIST\n" },
        { "harbour-dub/subtitles-en.vtt",
          "WEBVTT\n\n00:00.000 --> 00:02.500\nWelcome to the harbour.\n\n"
          "00:02.500 --> 00:06.000\nThe boats leave at noon.\n" },
        { "live-stage/master.m3u8",
          "#EXTM3U\n#EXT-X-VERSION:3\n"
          "#EXT-X-STREAM-INF:BANDWIDTH=1600000,RESOLUTION=1280x720,CODECS=\"avc1.64001f,mp4a.40.2\"\n720/index.m3u8\n"
          "#EXT-X-STREAM-INF:BANDWIDTH=700000,RESOLUTION=640x360,CODECS=\"avc1.64001e,mp4a.40.2\"\n360/index.m3u8\n" },
    };
    return files;
}

bool runJob(const QString &folder, const Job &job, QString *error)
{
    const QString target = folder + QLatin1Char('/') + job.output;
    const QFileInfo info(target);
    // ffmpeg does not create folders, and outputs such as "live-stage/360/index.m3u8" are nested.
    QDir().mkpath(info.path());
    // A stopped first start leaves no half-made file behind: ffmpeg writes under a temporary name.
    const QString partial = info.path() + QStringLiteral("/.part-") + info.fileName();
    QProcess ffmpeg;
    // ffmpeg reports errors on its error channel; merged, they are part of what readAll() returns
    // for the message below.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = job.arguments;
    arguments.replaceInStrings(QStringLiteral("{folder}"), folder);
    // The -y lets ffmpeg replace a temporary file left by a stopped run instead of asking. The
    // temporary name has its mark in front, so it keeps the extension from which ffmpeg picks the
    // format.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + arguments + QStringList { partial });
    // waitForFinished() is also false when ffmpeg could not be started, for example because it is
    // not installed.
    const bool ran = ffmpeg.waitForFinished(kFfmpegMs) && ffmpeg.exitStatus() == QProcess::NormalExit
        && ffmpeg.exitCode() == 0;
    // The rename comes last, so a file under its final name is complete. HLS segments are written
    // under their final names directly, and there the playlist marks the set as finished.
    // QFile::rename() does not replace an existing file; make() calls this only for missing
    // outputs.
    if (!ran || !QFile::rename(partial, target)) {
        *error = QStringLiteral("ffmpeg could not make %1: %2").arg(job.output, QString::fromUtf8(ffmpeg.readAll()));
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure as well, since the number of bytes written has to equal
    // the size of the text.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

bool DemoMedia::make(const QString &folder, QString *error)
{
    for (const Job &job : jobs()) {
        // Only the existence of the output is checked. After a change to a job, the old file has
        // to be deleted before the new version is made.
        if (!QFileInfo::exists(folder + QLatin1Char('/') + job.output) && !runJob(folder, job, error))
            return false;
    }
    // Written on each call, unlike the rendered media, so a changed manifest takes effect without
    // clearing the folder.
    for (const auto &file : textFiles()) {
        if (!writeText(folder + QLatin1Char('/') + file.first, file.second)) {
            *error = QStringLiteral("cannot write %1 in %2").arg(file.first, folder);
            return false;
        }
    }
    return true;
}

QString DemoMedia::defaultFolder()
{
    // The generic cache location is shared by all programs of the user and does not include the
    // application's name, so a folder name is added.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/tunebrook-demosite");
}
