// Conversion through the engine against the same ffmpeg command run directly: a long AAC track (default 10
// minutes) becomes an MP3 at 320 kbit/s. The engine fetches the track from a loopback server and converts it
// after the transfer; its conversion time runs from its first ConvertProgress report to done(-1), so it covers
// the probe, the ffmpeg run and the move into place.
// Run from the build folder (the library is loaded from the program folder, ffmpeg from PATH):
//   bench_engineconvert [--minutes 10] [--rounds 3] [--dir /tmp/tunebrook-bench-convert]
// Not measured here: the GUI thread, the program's start or its memory (the engine alone); bench_wholeprogram covers
// the whole program.

#include "engineevents.h"
#include "enginelibrary.h"
#include "testhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int argument(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

QString textArgument(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Music-like load for the encoder: a tone over pink noise, stereo, 44.1 kHz.
bool makeTrack(const QString &path, int minutes)
{
    const QString seconds = QString::number(minutes * 60);
    return runFfmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + seconds, "-f", "lavfi",
                       "-i", "anoisesrc=color=pink:sample_rate=44100:amplitude=0.2:duration=" + seconds,
                       "-filter_complex", "amix=inputs=2,aformat=channel_layouts=stereo", "-c:a", "aac", "-b:a", "192k",
                       path });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool hasConversionReport(const QList<EngineEvent> &events, int id)
{
    return std::any_of(events.cbegin(), events.cend(), [id](const EngineEvent &each) {
        return each.id == id && each.kind == EngineEvent::ConvertProgress;
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int minutes = argument(arguments, "--minutes", 10);
    const int rounds = std::max(1, argument(arguments, "--rounds", 3));
    const QString dir = textArgument(arguments, "--dir", "/tmp/tunebrook-bench-convert");
    QDir().mkpath(dir);
    const QString track = dir + "/track.m4a";
    std::printf("making a %d-minute AAC track...\n", minutes);
    std::fflush(stdout);
    if (!makeTrack(track, minutes)) {
        std::fprintf(stderr, "ffmpeg could not make the track\n");
        return 1;
    }
    QFile file(track);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    TestHttpServer server;
    server.route("/track.m4a", TestHttpServer::Response::text(file.readAll()));

    std::vector<double> direct;
    std::vector<double> engineConversion;
    std::vector<double> engineTotal;
    for (int round = 0; round < rounds; ++round) {
        const QString directOut = dir + "/direct.mp3";
        QElapsedTimer clock;
        clock.start();
        if (!runFfmpeg({ "-i", track, "-map", "0:a:0", "-c:a", "libmp3lame", "-b:a", "320k", "-f", "mp3", directOut }))
            return 1;
        direct.push_back(clock.elapsed() / 1000.0);

        const QString engineOut = dir + "/engine.mp3";
        QFile::remove(engineOut);
        EngineEvents::instance().clear();
        EngineLibrary engine;
        if (!engine.isLoaded()) {
            std::fprintf(stderr, "%s\n", qPrintable(engine.errorString()));
            return 1;
        }
        clock.restart();
        const int id = engine.download(server.baseUrl() + "/track.m4a", engineOut, false, 1, 320);
        if (!EngineEvents::instance().waitFor(
                [id](const QList<EngineEvent> &events) { return hasConversionReport(events, id); }, 600000))
            return 1;
        const qint64 converting = clock.elapsed();
        if (!EngineEvents::instance().waitForEnd(id, 3600000)
            || EngineEvents::instance().of(id).last().kind != EngineEvent::Done) {
            std::fprintf(stderr, "the engine did not finish the conversion\n");
            return 1;
        }
        engineTotal.push_back(clock.elapsed() / 1000.0);
        engineConversion.push_back((clock.elapsed() - converting) / 1000.0);
        std::printf("round %d: ffmpeg %.2f s, engine conversion %.2f s (with the loopback download %.2f s)\n",
                    round + 1, direct.back(), engineConversion.back(), engineTotal.back());
    }
    const double ratio = median(engineConversion) / median(direct);
    std::printf("median: ffmpeg %.2f s, engine conversion %.2f s (%+.1f %%), engine with download %.2f s\n",
                median(direct), median(engineConversion), (ratio - 1) * 100, median(engineTotal));
    return 0;
}
