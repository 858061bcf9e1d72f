// The player's play queue: steps in the three modes (skipping failed entries on automatic steps), removals,
// the delayed automatic advance and the 20-byte state file.

#include "library/lplayerlist.h"

#include "data/storagepath.h"

#include "testhome.h"
#include "patience.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Entries with file ids 100, 101, ...; mask "101" marks the second not playable.
QVector<PlaylistRowPtr> entries(const QString &mask)
{
    QVector<PlaylistRowPtr> rows;
    for (int index = 0; index < mask.size(); ++index) {
        PlaylistRowPtr row(new PlaylistRow);
        row->fileId = 100 + index;
        row->path = QStringLiteral("/music/%1.mp3").arg(index);
        row->title = QStringLiteral("track %1").arg(index);
        row->playable = mask.at(index) == QLatin1Char('1');
        rows << row;
    }
    return rows;
}

// Builds the state file's layout independently of saveState(), so the tests check the bytes
// themselves and not merely that saving and restoring agree. QDataStream writes a qint32 as four
// big-endian bytes by default: five fields give 20 bytes, three give the 12 that restore_data()
// offers as too short.
QByteArray stateBytes(const QVector<qint32> &fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (qint32 field : fields)
        stream << field;
    return bytes;
}

// A failing QVERIFY or QCOMPARE in here returns from this helper only; the calling test goes on,
// though it is recorded as failed. Truncate makes the file exactly as long as the given bytes.
void writeStateFile(const QByteArray &bytes)
{
    QFile file(StoragePath::currentMusicFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPlayerList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }

    // Qt Test calls init() before each test function and again before each data row, so a row such
    // as "no file" in restore_data() starts without the file an earlier row wrote.
    void init() { QFile::remove(StoragePath::currentMusicFile()); }

    void steps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("mask");
        // current and expected are positions in the queue; steps() adds 100 to turn the expected
        // position into a file id. The modes are plain numbers cast to PlaybackMode: 1 loop, 2
        // shuffle, 3 repeat.
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected"); // -1: nothing plays

        QTest::newRow("loop: next from none is the first") << 1 << "111" << -1 << true << true << 0;
        QTest::newRow("loop: automatic after the last is the first") << 1 << "111" << 2 << false << true << 0;
        QTest::newRow("loop: a single entry again") << 1 << "1" << 0 << false << true << 0;
        QTest::newRow("loop: previous on the first stays") << 1 << "111" << 0 << true << false << 0;
        QTest::newRow("loop: previous with one entry: nothing") << 1 << "1" << 0 << true << false << -1;
        QTest::newRow("loop: manual next ignores failed entries") << 1 << "101" << 0 << true << true << 1;
        // From 0 the neighbour is 1, which the mask marks as failed, so the automatic step goes on
        // to 2. The manual row above uses the same queue and lands on 1.
        QTest::newRow("loop: automatic next skips a failed entry") << 1 << "101" << 0 << false << true << 2;
        QTest::newRow("loop: automatic previous skips backwards") << 1 << "101" << 2 << false << false << 0;
        QTest::newRow("loop: all failed: nothing") << 1 << "000" << 0 << false << true << -1;
        QTest::newRow("repeat: automatic replays") << 3 << "111" << 1 << false << true << 1;
        QTest::newRow("repeat: manual next moves on") << 3 << "111" << 1 << true << true << 2;
        QTest::newRow("repeat: manual previous moves back") << 3 << "111" << 1 << true << false << 0;
        // Repeat normally returns the current entry, but entry 0 has failed, so the step falls
        // through to the next playable one, 1. With no other entry, as in the row below, nothing
        // is sent.
        QTest::newRow("repeat: a failed current is not replayed") << 3 << "011" << 0 << false << true << 1;
        QTest::newRow("repeat: single failed entry: nothing") << 3 << "0" << 0 << false << true << -1;
        QTest::newRow("shuffle: automatic picks a playable entry") << 2 << "010" << 0 << false << true << 1;
        QTest::newRow("shuffle: previous with one entry: nothing") << 2 << "1" << 0 << true << false << -1;
    }

    void steps()
    {
        QFETCH(int, mode);
        QFETCH(QString, mask);
        QFETCH(int, current);
        QFETCH(bool, manual);
        QFETCH(bool, forward);
        QFETCH(int, expected);

        LPlayerList list;
        list.setItems(entries(mask));
        // Selecting happens before the spy exists, so a signal from the setup could not be counted
        // as the step.
        list.selectAt(current, false);
        list.setPlaybackMode(LPlayerList::PlaybackMode(mode));
        QSignalSpy played(&list, &LPlayerList::currentMediaChanged);
        if (forward)
            list.nextMedia(manual);
        else
            list.preMedia(manual);
        if (expected < 0) {
            QCOMPARE(played.count(), 0);
            return;
        }
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.at(0).at(0).toInt(), 100 + expected);
        QCOMPARE(played.at(0).at(1).value<QMediaContent>().request().url(),
                 QUrl::fromLocalFile(QStringLiteral("/music/%1.mp3").arg(expected)));
        QCOMPARE(list.currentIndex(), expected);
    }

    void removals_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("currentRemoved");
        QTest::addColumn<int>("currentFileId"); // -1: none

        for (int mode : { 1, 2, 3 }) {
            const QByteArray m = QByteArray::number(mode);
            // The five entries are files 100 to 104. Removing position 3 takes 103, and the
            // selection falls back to 102 at position 2. At position 0 nothing lies before, so the
            // next row expects 101.
            QTest::newRow("mode " + m + ": current at 3 selects the one before")
                << mode << 5 << 3 << 3 << true << 102;
            QTest::newRow("mode " + m + ": current first selects the next") << mode << 5 << 0 << 0 << true << 101;
            // Removing position 1 shifts file 103 from position 3 to 2. The test compares file
            // ids, so it catches an index that was not moved along.
            QTest::newRow("mode " + m + ": entry before keeps the current file")
                << mode << 5 << 3 << 1 << false << 103;
            QTest::newRow("mode " + m + ": entry after keeps the current file")
                << mode << 5 << 1 << 3 << false << 101;
            QTest::newRow("mode " + m + ": the last one leaves none") << mode << 1 << 0 << 0 << true << -1;
        }
        QTest::newRow("out of range: nothing") << 1 << 3 << 1 << 3 << false << 101;
    }

    // A removal never starts a track by itself: the bar decides whether the neighbour plays.
    void removals()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(bool, currentRemoved);
        QFETCH(int, currentFileId);

        LPlayerList list;
        list.setItems(entries(QString(count, QLatin1Char('1'))));
        list.setPlaybackMode(LPlayerList::PlaybackMode(mode));
        list.selectAt(current, false);
        QSignalSpy played(&list, &LPlayerList::currentMediaChanged);
        QCOMPARE(list.removeAt(removed), currentRemoved);
        QCOMPARE(list.currentFileId(), currentFileId);
        QCOMPARE(played.count(), 0);
    }

    void duplicatesActOnTheFirst()
    {
        LPlayerList list;
        const QVector<PlaylistRowPtr> rows = entries(QStringLiteral("11"));
        list.append(rows.at(0));
        list.append(rows.at(1));
        list.append(rows.at(0));
        list.addMedia(100, QStringLiteral("again"), QStringLiteral("/x.mp3"));
        QCOMPARE(list.count(), 3);
        QVERIFY(list.playByFileId(100));
        QCOMPARE(list.currentIndex(), 0);
        QVERIFY(list.isCurrent(100));
        // The first 100 is current at position 0, so its removal selects the next entry, 101. The
        // other 100 stays in the queue, which is why two entries are left.
        QVERIFY(list.removeByFileId(100));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentFileId(), 101);
    }

    // Each automatic step comes at least 500 ms after the one before, in order; a failed queue stops.
    void automaticStepsComeLater()
    {
        LPlayerList list;
        list.setItems(entries(QStringLiteral("111")));
        list.selectAt(0, false);
        QSignalSpy played(&list, &LPlayerList::currentMediaChanged);
        QElapsedTimer clock;
        clock.start();
        // Both ends are reported before the first delay has run out. They must add up to two
        // steps, 0 to 1 and 1 to 2, rather than collapse into one, so the second signal carries
        // 102.
        list.mediaEnded();
        list.mediaEnded();
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 2, 5000);
        QVERIFY(clock.elapsed() >= 1000);
        QCOMPARE(played.at(1).at(0).toInt(), 102);

        // The manual step back goes from 102 to 101 and is the third signal. 101 is then marked as
        // failed, and 100 as the fourth signal shows the backward direction; going forwards would
        // give 102.
        list.preMedia(true);
        list.currentEntry()->playable = false;
        list.mediaEnded(); // after a step back the queue goes on backwards
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 4, 5000);
        QCOMPARE(played.at(3).at(0).toInt(), 100);

        list.setItems(entries(QStringLiteral("000")));
        list.mediaEnded();
        // The count is already 4, so reaching it proves nothing. It has to stay there for 800 ms,
        // longer than the 500 ms a wrong step would wait.
        TRY_COMPARE_AND_HOLD(played.count(), 4, 800);

        list.setItems(entries(QStringLiteral("1")));
        list.stopThread();
        list.mediaEnded(); // no worker, no step
        TRY_COMPARE_AND_HOLD(played.count(), 4, 800);
    }

    void stateFileRoundTrips()
    {
        LPlayerList list;
        list.setItems(entries(QStringLiteral("111")));
        list.setPlaybackMode(LPlayerList::Repeat);
        list.selectAt(2, false);
        list.saveState(61000, 225000, 0, true);
        list.saveState(62000, 225000, 0); // within 5 s of the last write: skipped
        // The current file's id comes first, then the first two numbers given to saveState(), the
        // mode (Repeat is 3) and the volume 0. The value 61000 also shows that the skipped call
        // left the file alone.
        const QByteArray expected = stateBytes({ 102, 61000, 225000, 3, 0 });
        // The write may finish after saveState() has returned, and QFile reports size 0 for a
        // missing file, so the test waits for all 20 bytes before it reads.
        QTRY_COMPARE(QFile(StoragePath::currentMusicFile()).size(), qint64(20));
        QFile file(StoragePath::currentMusicFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    void restore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("mode");
        // Where shown is false the volume goes unchecked, since there is no signal to carry it,
        // and the 0 is a filler. The mode is compared in every row.
        QTest::addColumn<int>("volume");

        QTest::newRow("whole state") << stateBytes({ 101, 61000, 225000, 2, 35 }) << true << 2 << 35;
        QTest::newRow("volume 0 stays 0") << stateBytes({ 101, 61000, 225000, 1, 0 }) << true << 1 << 0;
        QTest::newRow("mode 7 and volume 300 are clamped") << stateBytes({ 101, 1, 2, 7, 300 }) << true << 3 << 100;
        QTest::newRow("mode 0 becomes loop") << stateBytes({ 101, 1, 2, 0, 50 }) << true << 1 << 50;
        QTest::newRow("12 bytes are no state") << stateBytes({ 101, 61000, 225000 }) << false << 1 << 0;
        QTest::newRow("unknown file: mode only") << stateBytes({ 7, 61000, 225000, 3, 40 }) << false << 3 << 0;
        QTest::newRow("no file") << QByteArray() << false << 1 << 0;
    }

    void restore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QFETCH(int, mode);
        QFETCH(int, volume);
        if (!bytes.isEmpty())
            writeStateFile(bytes);

        LPlayerList list;
        list.setItems(entries(QStringLiteral("111")));
        QSignalSpy show(&list, &LPlayerList::currentMediaShow);
        QSignalSpy played(&list, &LPlayerList::currentMediaChanged);
        // Position -1 names no entry; here it makes the list restore the saved state. The queue
        // must be filled first, because a saved id that is not in it, such as 7, selects nothing.
        list.playAt(-1);
        QCOMPARE(list.playbackMode(), LPlayerList::PlaybackMode(mode));
        QCOMPARE(played.count(), 0);
        QCOMPARE(show.count(), shown ? 1 : 0);
        if (!shown) {
            QCOMPARE(list.currentIndex(), -1);
            return;
        }
        QCOMPARE(list.currentFileId(), 101);
        const QList<QVariant> args = show.at(0);
        QCOMPARE(args.at(1).toString(), QStringLiteral("track 1"));
        QCOMPARE(args.at(4).toInt(), mode);
        QCOMPARE(args.at(5).toInt(), volume);
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestPlayerList)
#include "tst_playerlist.moc"
