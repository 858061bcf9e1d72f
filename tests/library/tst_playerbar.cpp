// The player bar over the real Playlist, DataManage and Database, playing files made by ffmpeg through Qt
// Multimedia's GStreamer service (into a fake sink): queue order, failures, restore, seeking, removals.

#include "library/lplayerlist.h"
#include "library/playerstate.h"
#include "library/playerwidget.h"
#include "library/playlistmodel.h"
#include "library/playlistwd.h"
#include "library/volumewd.h"

#include "data/database.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/lslider.h"

#include "libraryfixture.h"
#include "playertestkit.h"
#include "testhome.h"
#include "patience.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// The same number goes to preparePlayerHome with the media folder and into each row that addTrack
// inserts. The two must agree, or a row's relative path would not lead to the file written for it.
constexpr int kLocationId = 2;

// One start or end of a track, in the order they happened.
struct PlayEvent
{
    // For an end this is the list's current file at that moment, for a start the id carried by the
    // playlist's signal.
    int fileId;
    bool started; // false: end of media
    // Taken from one clock shared by both recorders, so a start can be subtracted from the end
    // before it.
    qint64 at;    // ms
};

// The suffix picks the codec here, while ffmpeg picks the container from the same file name, so
// the two have to match. The comparison is case-sensitive, and whatever is not listed, such as
// wav, gets 16-bit PCM.
QString encoderFor(const QString &suffix)
{
    if (suffix == QLatin1String("mp3"))
        return QStringLiteral("libmp3lame");
    if (suffix == QLatin1String("opus"))
        return QStringLiteral("libopus");
    if (suffix == QLatin1String("m4a"))
        return QStringLiteral("aac");
    return QStringLiteral("pcm_s16le");
}

// Blocks until ffmpeg is done, at most 30 seconds. A missing program, a timeout and a non-zero
// exit code all come back as false, so the caller can fail on the file instead of on a track that
// will not play.
bool makeTone(const QString &path, int seconds)
{
    QProcess ffmpeg;
    // The tone comes from ffmpeg's own lavfi source, so no sample files are needed. The -y option
    // overwrites an existing file; without it ffmpeg would not replace one.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                   QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), QStringLiteral("-c:a"),
                   encoderFor(QFileInfo(path).suffix()), path });
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

// Writes bare 32-bit numbers in the order the restore takes them: file id, position in ms,
// duration in ms, playback mode, volume. So { 30, 1500, 3000, 3, 30 } is track 30 at 1.5 of 3
// seconds in Repeat at volume 30. Call it before the bar is made, which is when the state is taken
// up. A failed QVERIFY leaves only this function, not the test that called it.
void writeState(const QVector<qint32> &fields)
{
    QFile file(StoragePath::currentMusicFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream stream(&file);
    for (qint32 field : fields)
        stream << field;
}

// The volume in the state file; -1 while there is none.
int savedVolume()
{
    // The -1 lies outside the volumes compared with it, so a file not yet written cannot pass for
    // a muted 0.
    const std::optional<PlayerState> saved = PlayerState::read(StoragePath::currentMusicFile());
    return saved ? saved->volume : -1;
}

// Null until the bar has restored or started a track, because the media player is made on demand.
// Tests that have done neither must check or wait before using the result.
QMediaPlayer *playerOf(PlayerWidget &bar)
{
    return bar.findChild<QMediaPlayer *>();
}

LPlayerList *listOf(PlayerWidget &bar)
{
    return bar.findChild<LPlayerList *>();
}

} // namespace

// Each test fills the library through addTrack, builds a PlayerWidget on the stack and drives it
// through the Playlist and DataManage singletons, then reads the result from child widgets, signal
// spies and the database. The singletons and the media folder outlive a test, so init() clears the
// library, the queue and the state file in between. Tests of the restore must write the state file
// before they make the bar.
class TestPlayerBar : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, and a failure here keeps the tests from running. The media folder has to exist
    // before it is handed to preparePlayerHome, and the home before either.
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        m_media = m_home->path() + QStringLiteral("/Music");
        QVERIFY(QDir().mkpath(m_media));
        QVERIFY(preparePlayerHome(kLocationId, m_media));
    }

    // Runs before each test and each data row, which lets file ids such as 30 and 31 be used
    // again. The state file has to go because a bar writes it when destroyed, and the next bar
    // would restore that track.
    void init()
    {
        QVERIFY(Database::instance()->exec(QStringLiteral("DELETE FROM library")));
        QVERIFY(Playlist::instance()->clearCategory(1));
        QFile::remove(StoragePath::currentMusicFile());
    }

    // A missing package would otherwise show up only as tracks that never play.
    void mediaServiceExists()
    {
        QMediaPlayer player;
        QCOMPARE(player.availability(), QMultimedia::Available);
        QVERIFY(player.isAvailable());
    }

    void timeText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        // 65400 ms are 65.4 seconds; the fraction is dropped, not rounded, giving 1 minute 5.
        QTest::newRow("1 min 5 s") << qint64(65400) << "01:05";
        QTest::newRow("3 min 45 s") << qint64(225000) << "03:45";
        // 3723 seconds are 3600 + 120 + 3. The hours appear only once there is one; shorter times
        // keep two fields.
        QTest::newRow("1 h 2 min 3 s") << qint64(3723000) << "01:02:03";
        QTest::newRow("a day is no time") << qint64(24LL * 3600 * 1000) << "";
    }

    void timeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(PlayerWidget::formatTime(ms), text);
    }

    // Newest first, each to its end, the next at least 500 ms later; each reported playing and opened.
    void playAllPlaysEveryFormatInQueueOrder()
    {
        const QStringList suffixes { "mp3", "wav", "opus", "m4a" };
        // Gives mp3 the id 10, wav 11, opus 12 and m4a 13. The queue runs newest first, hence the
        // expected order 13, 12, 11, 10.
        for (int n = 0; n < suffixes.size(); ++n)
            addTrack(10 + n, QStringLiteral("tone.") + suffixes.at(n), 1);
        PlayerWidget bar;
        QVector<PlayEvent> events;
        QElapsedTimer clock;
        clock.start();
        // Starts are watched before playAll so the first one is not missed. Ends can only be
        // watched afterwards, since the media player they come from does not exist until the first
        // track is played.
        recordEvents(bar, &events, clock);
        QSignalSpy announced(DataManage::instance(), &DataManage::sPlayMusic);

        QVERIFY(Playlist::instance()->playAll(1));
        QVERIFY(recordEnds(bar, &events, clock));
        QTRY_VERIFY_WITH_TIMEOUT(endsOf(events) >= 4, 30000);

        const QVector<int> order { 13, 12, 11, 10 };
        QVector<int> started;
        // Only the first start of each file counts, so a repeated PlayingState or a queue that
        // begins again does not disturb the order.
        for (const PlayEvent &event : events) {
            if (event.started && !started.contains(event.fileId))
                started << event.fileId;
        }
        QCOMPARE(started.mid(0, 4), order);
        // Compares each track's first end with its successor's first start: an end at 1200 and a
        // start at 1650 would fail, being 450 ms apart. A missing event gives -1, which fails the
        // check as well.
        for (int n = 1; n < 4; ++n) {
            const qint64 end = eventTime(events, order.at(n - 1), false);
            const qint64 start = eventTime(events, order.at(n), true);
            QVERIFY2(end >= 0 && start - end >= 500, qPrintable(QStringLiteral("%1 -> %2").arg(end).arg(start)));
        }
        for (int fileId : order) {
            QVERIFY(std::any_of(announced.cbegin(), announced.cend(),
                                [fileId](const QList<QVariant> &args) { return args.at(0).toInt() == fileId; }));
            // The rows went in as FileNew, so FileOpened shows that playing wrote the new state to
            // the database.
            QCOMPARE(Database::instance()->libraryItemById(fileId)->state, int(LibraryItem::FileOpened));
        }
        bar.stop();
    }

    // Failed files are skipped and marked, the M4A notice shows once, and the good file plays.
    void failingFilesAreSkipped()
    {
        addTrack(20, QStringLiteral("good.wav"), 1);
        addTrack(21, QStringLiteral("garbage.m4a"), 0);
        addTrack(22, QStringLiteral("missing.mp3"), -1);
        PlayerWidget bar;
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);

        // Newest first means 22 and 21 are tried and fail before 20 gets its turn, so once 20
        // plays both failures have been dealt with.
        QVERIFY(Playlist::instance()->playAll(1));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 20, QVariant::fromValue(Playlist::PlayingState) }), 10000);
        // Three entries are queued and two are marked as failed, which leaves one.
        QCOMPARE(listOf(bar)->playableCount(), 1);
        QCOMPARE(bar.findChildren<AutoCloseFailedBox *>().size(), 2); // the M4A notice and the missing file's
        bar.stop();
    }

    // A file emptied or deleted behind the program's back, reached by Next: the user is told once which file and
    // why, its queue row is marked, and the next song plays.
    void unplayableFileIsToldOnceAndMarked_data()
    {
        // Passed on to addTrack as its seconds argument, where -2 makes an empty file and -1 none
        // at all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << -2 << "the file is empty";
        QTest::newRow("gone") << -1 << "the file does not exist";
    }

    void unplayableFileIsToldOnceAndMarked()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        // The queue plays 62 to its end, fails on 61 and goes on to 60. The start of 60 therefore
        // tells that the failure has been handled and the notice and mark can be looked at.
        addTrack(60, QStringLiteral("before.wav"), 1);
        addTrack(61, QStringLiteral("broken.mp3"), kind);
        addTrack(62, QStringLiteral("after.wav"), 1);
        PlaylistWd panel;
        PlayerWidget bar;
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
        QSignalSpy told(Playlist::instance(), &Playlist::sMediaUnplayable);

        QVERIFY(Playlist::instance()->playAll(1));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 60, QVariant::fromValue(Playlist::PlayingState) }), 10000);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toInt(), 61);
        const QList<AutoCloseFailedBox *> notices = bar.findChildren<AutoCloseFailedBox *>();
        QCOMPARE(notices.size(), 1);
        QStringList texts;
        for (const QLabel *label : notices.first()->findChildren<QLabel *>())
            texts << label->text();
        const QString path = m_media + QStringLiteral("/broken.mp3");
        QVERIFY2(texts.contains(QStringLiteral("Cannot play \"%1\": %2").arg(path, reason)), qPrintable(texts.join('|')));
        const QAbstractItemModel *rows = panel.findChild<QListView *>()->model();
        QCOMPARE(rows->rowCount(), 3);
        // The broken song is the middle one of three, so it is row 1. Row 0 is checked too, to
        // show that the mark stays on the failing row alone.
        QVERIFY(rows->index(1, 0).data(PlaylistModel::UnplayableRole).toBool());
        QVERIFY(rows->index(1, 0).data(Qt::ToolTipRole).toString().endsWith(reason));
        QVERIFY(!rows->index(0, 0).data(PlaylistModel::UnplayableRole).toBool());
        bar.stop();
    }

    // In Repeat a lone failing file is tried once, not every 500 ms.
    void repeatDoesNotLoopOnAFailingFile()
    {
        addTrack(23, QStringLiteral("garbage2.m4a"), 0);
        PlayerWidget bar;
        // Two clicks lead from the starting mode to Repeat. The mode is compared afterwards, so a
        // change in the order of modes fails there and not in the count below.
        auto *modeButton = bar.findChild<QPushButton *>(QStringLiteral("playwd_recyclebtn"));
        modeButton->click();
        modeButton->click();
        QCOMPARE(listOf(bar)->playbackMode(), LPlayerList::Repeat);
        QSignalSpy loaded(listOf(bar), &LPlayerList::currentMediaChanged);

        QVERIFY(Playlist::instance()->playFile(23, 1));
        // At one try every 500 ms, a loop would load the file about ten times in these five
        // seconds. The hold is also long enough for the notice to have closed before the notices
        // are counted.
        TRY_COMPARE_AND_HOLD(loaded.count(), 1, 5000);
        QCOMPARE(listOf(bar)->playableCount(), 0);
        QCOMPARE(bar.findChildren<AutoCloseFailedBox *>().size(), 0); // closed after 2500 ms
    }

    void restoreShowsTheStateWithoutPlaying()
    {
        addTrack(30, QStringLiteral("restored.wav"), 3);
        QVERIFY(Playlist::instance()->addFile(30, 1));
        // Must come before the bar is made: the title, slider, mode and volume are compared right
        // after its construction, without waiting.
        writeState({ 30, 1500, 3000, 3, 30 });
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);

        PlayerWidget bar;
        QSignalSpy volume(&bar, &PlayerWidget::notifyHistoryVolume);
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("track 30"));
        // 1500 of 3000 ms is half way, and 6500 is half of the slider's 13000 steps.
        QCOMPARE(bar.findChild<LSlider *>()->value(), 6500);
        QVERIFY(bar.findChild<QPushButton *>(QStringLiteral("playwd_recyclebtn"))->toolTip().contains("Repeat"));
        QCOMPARE(listOf(bar)->playbackMode(), LPlayerList::Repeat);
        QCOMPARE(playerOf(bar)->volume(), 30);

        // The restored volume is announced late: not within the first 4.5 seconds, then exactly
        // once.
        TRY_COMPARE_AND_HOLD(volume.count(), 0, 4500);
        QTRY_COMPARE_WITH_TIMEOUT(volume.count(), 1, kPatienceMs);
        QCOMPARE(volume.at(0).at(0).toInt(), 30);
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text(), QStringLiteral("00:01/00:03 "));
        // The playlist is told that the track is paused although the media player itself is still
        // stopped, as the last check shows. The two states differ until Play is used.
        QVERIFY(states.contains({ 30, QVariant::fromValue(Playlist::PausedState) }));
        QVERIFY(!states.contains({ 30, QVariant::fromValue(Playlist::PlayingState) }));
        QCOMPARE(playerOf(bar)->state(), QMediaPlayer::StoppedState);
    }

    // After a restart the bar holds the saved track paused at its place; Play, on the bar or on its row, continues
    // there instead of starting over.
    void restoredTrackContinuesWhereItStopped_data()
    {
        QTest::addColumn<bool>("fromRow");
        QTest::newRow("play button") << false;
        QTest::newRow("row's play") << true;
    }

    void restoredTrackContinuesWhereItStopped()
    {
        QFETCH(bool, fromRow);
        // Twenty seconds with the saved place in the middle keep a continued track clearly apart
        // from one started at 0.
        addTrack(34, QStringLiteral("half.mp3"), 20);
        QVERIFY(Playlist::instance()->addFile(34, 1));
        writeState({ 34, 10000, 20000, 1, 50 });

        PlayerWidget bar;
        QVERIFY(bar.hasTrack());
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("track 34"));
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text(), QStringLiteral("00:10/00:20 "));
        QMediaPlayer *player = playerOf(bar);
        // Stays -1 until the first PlayingState. Positions are collected only from then on, so
        // those reported while the file loads do not count as a start from the beginning.
        qint64 startedAt = -1;
        connect(player, &QMediaPlayer::stateChanged, &bar, [&](QMediaPlayer::State state) {
            if (state == QMediaPlayer::PlayingState && startedAt < 0)
                startedAt = player->position();
        });
        QVector<qint64> positions;
        connect(player, &QMediaPlayer::positionChanged, &bar, [&](qint64 position) {
            if (startedAt >= 0)
                positions << position;
        });
        // Loading the track again would emit this signal, so its silence tells a resume from a
        // restart.
        QSignalSpy restarted(listOf(bar), &LPlayerList::currentMediaChanged);

        if (fromRow)
            QVERIFY(Playlist::instance()->playFile(34, 1));
        else
            bar.findChild<QPushButton *>(QStringLiteral("playwd_playbtn"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(startedAt >= 0, 5000);
        TRY_COMPARE_AND_HOLD(restarted.count(), 0, 300);
        // One second of slack below the saved 10000 ms allows for an inexact seek, while a start
        // from 0 would still be caught.
        QVERIFY2(std::none_of(positions.cbegin(), positions.cend(), [](qint64 at) { return at < 9000; }),
                 qPrintable(QStringLiteral("started at %1, first %2").arg(startedAt).arg(positions.value(0, -1))));
        bar.stop();
    }

    // Once the restored file has loaded, the bar still shows the saved place, and a quit saves that place again.
    void restoredPlaceOutlastsTheLoading()
    {
        addTrack(35, QStringLiteral("loaded.mp3"), 20);
        QVERIFY(Playlist::instance()->addFile(35, 1));
        writeState({ 35, 10000, 20000, 1, 50 });

        {
            PlayerWidget bar;
            // A known duration means the file has loaded. The label must keep the saved place for
            // another half second, so a late position report of 0 would be noticed.
            QTRY_VERIFY_WITH_TIMEOUT(playerOf(bar)->duration() > 0, 5000);
            TRY_COMPARE_AND_HOLD(bar.findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text(),
                     QStringLiteral("00:10/00:20 "), 500);
            auto *progress = bar.findChild<QSlider *>(QStringLiteral("playwd_progessbar"));
            // Half way, give or take the encoder's padding of the file.
            QVERIFY2(qAbs(progress->value() - progress->maximum() / 2) <= progress->maximum() / 100,
                     qPrintable(QString::number(progress->value())));
            bar.stop();
        } // its state is written when it goes
        QFile file(StoragePath::currentMusicFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream stream(&file);
        qint32 fileId = 0;
        qint32 position = 0;
        // Only the first two fields matter here. The position must be exactly the saved 10000, not
        // the place of a player that never played.
        stream >> fileId >> position;
        QCOMPARE(fileId, 35);
        QCOMPARE(position, 10000);
    }

    void restoredFileThatIsGonePlaysNothing()
    {
        addTrack(31, QStringLiteral("here.wav"), 1);
        addTrack(32, QStringLiteral("gone.wav"), -1);
        QVERIFY(Playlist::instance()->addFile(31, 1));
        QVERIFY(Playlist::instance()->addFile(32, 1));
        writeState({ 32, 500, 1000, 1, 50 });
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);

        PlayerWidget bar;
        // The bar has to stay on the missing file for two seconds; moving on to 31, which could be
        // played, would make the program start music by itself.
        TRY_COMPARE_AND_HOLD(listOf(bar)->currentFileId(), 32, 2000);
        QVERIFY(!std::any_of(states.cbegin(), states.cend(), [](const QList<QVariant> &args) {
            return args.at(1).value<Playlist::PlaylistState>() == Playlist::PlayingState;
        }));
        QCOMPARE(playerOf(bar)->state(), QMediaPlayer::StoppedState);
    }

    void seekOnAPausedTrack()
    {
        // Loaded through the restore and paused: the fake sink would play a started track to its end at once.
        addTrack(40, QStringLiteral("four.wav"), 4);
        QVERIFY(Playlist::instance()->addFile(40, 1));
        writeState({ 40, 0, 4000, 1, 50 });
        PlayerWidget bar;
        // The clicks below are turned into positions by their share of the slider's width, so the
        // bar needs a real size and a shown window.
        bar.resize(1200, 66);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QMediaPlayer *player = playerOf(bar);
        player->pause();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::PausedState, 5000);
        // Seeks are worked out from the duration, so clicking must wait until it is known. The
        // limit is a little under the nominal 4000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 3900, 5000);

        auto *slider = bar.findChild<LSlider *>();
        QTRY_VERIFY(slider->isEnabled());
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
        QTRY_VERIFY(qAbs(player->position() - 2000) <= 100);
        // A click on the right edge does not go to the very end but stops 500 ms before it, about
        // 3500 ms here, so the track does not end at once.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width(), slider->height() / 2));
        QTRY_VERIFY(qAbs(player->position() - (player->duration() - 500)) <= 100);
        // Back to the start, or the next check would pass on the position left by the click
        // before.
        player->setPosition(0);
        QTRY_VERIFY(player->position() < 100);
        // A value beyond the range, sent straight through the signal, is cut to the last step and
        // then gets the same 500 ms margin as the edge click.
        emit slider->clickvValueChanged(20000);
        QCOMPARE(slider->value(), PlayerWidget::kSliderSteps);
        QTRY_VERIFY(qAbs(player->position() - (player->duration() - 500)) <= 100);
        QCOMPARE(player->state(), QMediaPlayer::PausedState);
        QVERIFY(saveShot(bar, QStringLiteral("player_bar_paused.png")));

        // Play from the queue panel on the paused current file resumes it, not a restart from 0.
        QSignalSpy restarted(listOf(bar), &LPlayerList::currentMediaChanged);
        Playlist::instance()->setCurrentMediaPlaying(40, true);
        QCOMPARE(player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(restarted.count(), 0);
    }

    // Removing the playing entry plays its neighbour; a bulk delete only selects it.
    void removalsKeepOrStopPlaying()
    {
        // Queues 50 to 53, which play from 53 downwards. Removing 53 leads to 52, and deleting 52
        // and 51 together leaves only 50.
        for (int fileId = 50; fileId < 54; ++fileId)
            addTrack(fileId, QStringLiteral("r%1.wav").arg(fileId), 3);
        PlayerWidget bar;
        bar.resize(1200, 66);
        bar.show();
        QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
        QVERIFY(Playlist::instance()->playAll(1));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 53, QVariant::fromValue(Playlist::PlayingState) }), 5000);
        QVERIFY(saveShot(bar, QStringLiteral("player_bar_playing.png")));

        QVERIFY(Playlist::instance()->removeFile(53));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 52, QVariant::fromValue(Playlist::PlayingState) }), 5000);

        // Forgets the earlier starts, so that a PlayingState seen from here on belongs to the bulk
        // delete.
        states.clear();
        DataManage::instance()->removeFiles({ 52, 51 }, false);
        QTRY_COMPARE(listOf(bar)->currentFileId(), 50);
        // Held for a second, longer than the 500 ms pause between tracks, so a delayed start of 50
        // would be seen.
        TRY_VERIFY_AND_HOLD(!states.contains({ 50, QVariant::fromValue(Playlist::PlayingState) }), 1000);
        QCOMPARE(playerOf(bar)->state(), QMediaPlayer::StoppedState);
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("track 50"));
    }

    // A batch removal asks for the title once per song; the title is laid out again only when its text, its room
    // or what the label shows changed, so it never stays stale.
    void titleAfterABatchRemoval()
    {
        addTrack(56, QStringLiteral("last.wav"), 3);
        QVERIFY(Playlist::instance()->addFile(56, 1));
        PlayerWidget bar;
        bar.resize(1200, 66);
        bar.show();
        auto *title = bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"));
        Playlist::instance()->announceRemovedFiles({ 56, 57, 58 });
        QCOMPARE(title->text(), QStringLiteral("No music"));
        // Puts a wrong text on the label behind the bar's back. The next removal must replace it
        // even though the wanted title is the same as last time, which a bar comparing only with
        // its own last title would miss.
        title->setText(QStringLiteral("stale"));
        Playlist::instance()->announceRemovedFiles({ 59 });
        QCOMPARE(title->text(), QStringLiteral("No music"));
    }

    // The worker's pause must never outlive it.
    void destroyedDuringTheStepPause()
    {
        // The wait grows from 0 to 380 ms in steps of 20, so the bar is destroyed at different
        // points of the 500 ms pause that mediaEnded begins.
        for (int round = 0; round < 20; ++round) {
            auto bar = std::make_unique<PlayerWidget>();
            listOf(*bar)->addMedia(1, QStringLiteral("one"), QStringLiteral("/nowhere/one.mp3"));
            listOf(*bar)->mediaEnded();
            QTest::qWait(20 * round);
            bar.reset();
        }
        // Longer than the pause itself, so a call arriving after its bar has gone would strike
        // within this test and not in a later one.
        QTest::qWait(600);
    }

    void thumbnailIsTheCentredSquare()
    {
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The centred square of a 160 by 90 picture starts at (160 - 90) / 2 = 35 and ends before
        // 125. It is red and the strips beside it are blue.
        for (int y = 0; y < 90; ++y) {
            for (int x = 35; x < 125; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        }
        PlayerWidget bar;
        bar.setThumbnail(QPixmap::fromImage(picture));
        const QImage shown = bar.findChild<QLabel *>(QStringLiteral("thumbnailLab"))->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), QSize(48, 48));
        // Columns 1 and 46 lie just inside the two edges of the 48 pixel thumbnail. If the whole
        // picture were squeezed in, they would fall on the blue strips, which have no red.
        QCOMPARE(QColor(shown.pixel(1, 24)).red(), 255);
        QCOMPARE(QColor(shown.pixel(46, 24)).red(), 255);
        bar.setThumbnail(QPixmap());
        QVERIFY(bar.findChild<QLabel *>(QStringLiteral("thumbnailLab"))->pixmap(Qt::ReturnByValue).isNull());
    }

    // A song without a cover shows its kind's picture, never the cover of the song before it.
    void songWithoutACoverShowsItsKind()
    {
        QImage cover(100, 100, QImage::Format_RGB32);
        cover.fill(Qt::blue);
        const QString coverFile = m_media + QStringLiteral("/cover.png");
        QVERIFY(cover.save(coverFile));
        addTrack(70, QStringLiteral("covered.wav"), 1, coverFile);
        addTrack(71, QStringLiteral("plain.wav"), 1);
        PlayerWidget bar;
        auto *thumbnail = bar.findChild<QLabel *>(QStringLiteral("thumbnailLab"));
        // Emitted directly, so no playback is needed; the label is compared right after it,
        // without waiting. Track 70 goes first so that its blue cover is there to be replaced.
        emit listOf(bar)->sUpdatePlayerThumbnail(70);
        QCOMPARE(thumbnail->pixmap(Qt::ReturnByValue).toImage().pixelColor(24, 24), QColor(Qt::blue));
        emit listOf(bar)->sUpdatePlayerThumbnail(71);
        const QImage shown = thumbnail->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), QSize(48, 48));
        // The kind picture's light blue around its note.
        const QImage kind(QStringLiteral(":/image/downloading_music.png"));
        QVERIFY(!kind.isNull());
        QCOMPARE(shown.pixelColor(2, 2).name(), kind.pixelColor(kind.width() / 2 - 33, 3).name());
    }

    // The volume chosen in the pop-up reaches the media player and the saved state, whether the player was made
    // before the choice (a track has played) or after it (made for the first track): a click low in the groove,
    // or the speaker's mute.
    void popupVolumeReachesThePlayer_data()
    {
        QTest::addColumn<bool>("playedFirst");
        QTest::addColumn<bool>("mute");
        QTest::newRow("groove after a track played") << true << false;
        QTest::newRow("mute after a track played") << true << true;
        QTest::newRow("groove before the first track") << false << false;
        QTest::newRow("mute before the first track") << false << true;
    }

    void popupVolumeReachesThePlayer()
    {
        QFETCH(bool, playedFirst);
        QFETCH(bool, mute);
        addTrack(31, QStringLiteral("tone.wav"), 3);
        PlayerWidget bar;
        VolumeWd popup;
        connect(&popup, &VolumeWd::changeCurrentVolume, &bar, &PlayerWidget::onChangeCurrentVolume);
        if (playedFirst) {
            QVERIFY(Playlist::instance()->playAll(1));
            QTRY_COMPARE(playerOf(bar)->state(), QMediaPlayer::PlayingState);
        } else {
            // Proves that the volume is really chosen before a media player exists; otherwise
            // these rows would repeat the other two.
            QVERIFY(!playerOf(bar));
        }
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        auto *slider = popup.findChild<QSlider *>();
        if (mute)
            QTest::mouseClick(popup.findChild<QPushButton *>(QStringLiteral("volumeSpeakerBtn")), Qt::LeftButton);
        else
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() * 3 / 4));
        const int chosen = slider->value();
        // Three quarters of the way down the groove must give a low volume, but not 0, so that it
        // cannot be confused with mute.
        QVERIFY(mute ? chosen == 0 : chosen > 0 && chosen < 50);
        // Here the first track makes the media player, which has to take over the volume chosen
        // earlier.
        if (!playedFirst) {
            QVERIFY(Playlist::instance()->playAll(1));
            QTRY_COMPARE(playerOf(bar)->state(), QMediaPlayer::PlayingState);
        }
        QCOMPARE(playerOf(bar)->volume(), chosen);
        bar.stop();
        QTRY_COMPARE(savedVolume(), chosen); // written off the GUI thread
    }

    // The bar at the width the main window gives it, playing; its picture goes to tests/grabs.
    void grabs()
    {
        addTrack(30, QStringLiteral("tone.mp3"), 3);
        PlayerWidget bar;
        bar.resize(854, 60);
        bar.show();
        QVERIFY(Playlist::instance()->playAll(1));
        QTRY_VERIFY(playerOf(bar)->state() == QMediaPlayer::PlayingState);
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/grabs"));
        // Creates the folder itself, with its parents, and also succeeds when it is already there.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(bar.grab().save(folder.filePath(QStringLiteral("player_bar.png"))));
        bar.stop();
    }

private:
    // seconds > 0: a tone of that length; 0: a file of garbage; -1: no file at all; -2: an empty file.
    void addTrack(int fileId, const QString &name, int seconds, const QString &snapshot = QString())
    {
        const QString path = m_media + QLatin1Char('/') + name;
        // Names come back between data rows and the media folder is not emptied in between. The -1
        // case depends on this removal, as it writes nothing afterwards.
        QFile::remove(path);
        if (seconds > 0) {
            // A failure here ends only addTrack: it is recorded, but the calling test runs on
            // without the library row.
            QVERIFY(makeTone(path, seconds));
        } else if (seconds == 0 || seconds == -2) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 4096 equal bytes give a file that has content but is no media; a count of 0 leaves
            // the file empty.
            file.write(QByteArray(seconds == 0 ? 4096 : 0, 'x'));
        }
        LibraryFixtureRow row;
        row.fileId = fileId;
        row.title = QStringLiteral("track %1").arg(fileId);
        // A file not opened yet, so that a test can see playing change it to FileOpened.
        row.state = LibraryItem::FileNew;
        row.locationId = kLocationId;
        row.relativepath = name;
        row.snapshot = snapshot;
        QVERIFY(insertLibraryRows(StoragePath::databaseFile(), { row }));
    }

    static void recordEvents(PlayerWidget &bar, QVector<PlayEvent> *events, const QElapsedTimer &clock)
    {
        connect(Playlist::instance(), &Playlist::sMediaStateChanged, &bar,
                [events, &clock](int fileId, Playlist::PlaylistState state) {
                    // Other states, such as paused, are left out. The bar is the connection's
                    // context, so recording ends with it.
                    if (state == Playlist::PlayingState)
                        events->append({ fileId, true, clock.elapsed() });
                });
    }

    // The bar makes its media player for the first track it plays.
    static bool recordEnds(PlayerWidget &bar, QVector<PlayEvent> *events, const QElapsedTimer &clock)
    {
        // Runs the event loop while waiting for the player to be made, and gives false if none
        // appears in time, which fails the calling test.
        if (!QTest::qWaitFor([&bar] { return playerOf(bar) != nullptr; }))
            return false;
        LPlayerList *list = listOf(bar);
        connect(playerOf(bar), &QMediaPlayer::mediaStatusChanged, &bar,
                [events, &clock, list](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::EndOfMedia)
                        events->append({ list->currentFileId(), false, clock.elapsed() });
                });
        return true;
    }

    static int endsOf(const QVector<PlayEvent> &events)
    {
        return int(std::count_if(events.cbegin(), events.cend(), [](const PlayEvent &e) { return !e.started; }));
    }

    // Gives the first matching event, so a later replay of the same file does not change the
    // measured gaps, and -1 when there is none.
    static qint64 eventTime(const QVector<PlayEvent> &events, int fileId, bool started)
    {
        for (const PlayEvent &event : events) {
            if (event.fileId == fileId && event.started == started)
                return event.at;
        }
        return -1;
    }


    // Held by the test object so that the home lasts through all tests; it is made in
    // initTestCase, not in a constructor, so that its validity can be verified.
    std::unique_ptr<TestHome> m_home;
    QString m_media;
};

// The test class is defined in this .cpp with Q_OBJECT, so its moc file has to be included below
// it, or the program would not link.
QTEST_MAIN(TestPlayerBar)
#include "tst_playerbar.moc"
