// Play All over 10 000 queued songs with the player bar and the play queue panel live, as the library page calls it
// (queries on a pool thread): the time of the call, the GUI thread's longest stall in the 3 s after it, and the
// memory growth. Files are absent, so the bar also walks
// past failing entries meanwhile (one every 500 ms).
// Not measured here: the real program's start or whole-process memory (the player bar and panel alone, offscreen);
// bench_wholeprogram covers the whole program.

#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "library/playerwidget.h"
#include "library/playlistwd.h"

#include "libraryfixture.h"
#include "testhome.h"

#include "processusage.h"
#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kSongs = 10000;
constexpr int kWatchMs = 3000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    TestHome home;
    QApplication app(argc, argv);
    QVector<LibraryFixtureRow> rows;
    for (int n = 0; n < kSongs; ++n) {
        LibraryFixtureRow row;
        row.fileId = 1000 + n;
        row.title = QStringLiteral("Song number %1 of the long queue").arg(n);
        row.relativepath = QStringLiteral("music/song %1.mp3").arg(n);
        rows << row;
    }
    Database::instance(); // creates the tables
    if (!insertLibraryRows(StoragePath::databaseFile(), rows))
        return 1;
    QElapsedTimer alone;
    alone.start();
    Playlist::instance()->playAll(1); // the service by itself, for comparison
    const qint64 aloneMs = alone.elapsed();

    PlayerWidget bar;
    PlaylistWd panel;
    bar.resize(1200, 66);
    bar.show();
    panel.show();
    app.processEvents();
    const qint64 before = residentKb();

    StallMeter stalls;
    QElapsedTimer call;
    call.start();
    Playlist::instance()->playAllInBackground(1);
    const qint64 callMs = call.elapsed();
    QTimer::singleShot(kWatchMs, &app, &QApplication::quit);
    app.exec();

    QTextStream out(stdout);
    out << "Play All over " << kSongs << " songs: service alone " << aloneMs << " ms; with bar and panel " << callMs
        << " ms; longest GUI stall after it " << stalls.longest() << " ms; memory growth "
        << (residentKb() - before) / 1024 << " MB\n";
    bar.stop();
    return 0;
}
