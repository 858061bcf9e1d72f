// Library rows a process ending while another program holds the database could not store: kept beside the file and
// stored by the next start, once each. The ending process is a child of this test and ends as the program does
// after such a quit, without destroying the database.
#include "data/database.h"
#include "databasefixture.h"
#include "testfolders.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>

namespace {

const char kEndingSwitch[] = "--end-with-file-held";

int queueRow(Database &database, const QString &title)
{
    return database.queueLibraryInsert({}, {}, 0, 0, 0, title, 0, {}, {}, 1, 1, {}, {}, {}, title, 0, 3, {});
}

// The child: a stored row and one to remove; then, the file held by another connection, a new row, a change of the
// stored one, the removal, a song queued for the player and a setting written as the quit begins; the quit's flush
// fails and what is left is kept. With `release`, the holder lets go and the writer stores the rows after all before
// the process ends. Prints "<stored id> <queued id> <flushed> <kept> <removed id> <song id>".
int endWithFileHeld(const QString &path, bool release)
{
    Database database(path);
    const int stored = queueRow(database, QStringLiteral("stored"));
    const int removed = queueRow(database, QStringLiteral("removed"));
    database.flushPendingInserts();
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(path);
    if (!holder.open() || !QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), holder).isActive())
        return 2;
    const int queued = queueRow(database, QStringLiteral("queued"));
    database.setLibraryState(stored, 1);
    database.removeLibraryItem(removed);
    const int song = database.insertPlaylistRow(stored, 1, QStringLiteral("/music/stored.mp3"), QString(), QString());
    database.setRunning(false);
    database.setConfigValue(QStringLiteral("quit/setting"), QStringLiteral("kept"));
    const bool flushed = database.flushPendingInserts(QDeadlineTimer(300));
    const bool kept = database.keepPendingForNextStart();
    if (release) {
        QSqlQuery(QStringLiteral("ROLLBACK"), holder);
        database.flushPendingInserts(QDeadlineTimer(10000));
    }
    std::printf("%d %d %d %d %d %d\n", stored, queued, int(flushed), int(kept), removed, song);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

class TestQueuedRowJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }
    void init() { QVERIFY(m_folders.renew()); }

    void keptRowsAreStoredOnceByTheNextStart_data()
    {
        QTest::addColumn<bool>("release");
        QTest::newRow("file still held as the process ends") << false;
        QTest::newRow("rows stored after all as it ends") << true;
    }

    void keptRowsAreStoredOnceByTheNextStart()
    {
        QFETCH(bool, release);
        const QString path = m_folders.filePath(QStringLiteral("library.db"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(kEndingSwitch), path, release ? QStringLiteral("1") : QStringLiteral("0") });
        QVERIFY(child.waitForFinished(60000));
        const QList<QByteArray> told = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(told.size(), 6);
        const int stored = told.at(0).toInt();
        const int queued = told.at(1).toInt();
        QCOMPARE(told.at(2), QByteArray("0"));
        QCOMPARE(told.at(3), QByteArray("1"));
        const QString journal = path + QStringLiteral("-queued");
        QVERIFY(QFile::exists(journal));

        const int removed = told.at(4).toInt();
        const int song = told.at(5).toInt();
        int fresh = 0;
        int freshSong = 0;
        {
            Database next(path);
            fresh = queueRow(next, QStringLiteral("fresh"));
            freshSong = next.insertPlaylistRow(fresh, 1, QStringLiteral("/music/fresh.mp3"), QString(), QString());
            next.flushPendingInserts();
        }
        QVERIFY2(fresh > queued, qPrintable(QStringLiteral("%1 after %2").arg(fresh).arg(queued)));
        QVERIFY2(freshSong > song, qPrintable(QStringLiteral("%1 after %2").arg(freshSong).arg(song)));
        ProbeConnection probe(path);
        QCOMPARE(probe.column(QStringLiteral("SELECT title FROM library WHERE state != 2 ORDER BY insert_time")),
                 QVariantList({ QStringLiteral("stored"), QStringLiteral("queued"), QStringLiteral("fresh") }));
        QCOMPARE(probe.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), { removed }).toInt(), 2);
        QCOMPARE(probe.column(QStringLiteral("SELECT fileId FROM playlist ORDER BY id")), QVariantList({ stored, fresh }));
        QCOMPARE(probe.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), { stored }).toInt(), 1);
        QCOMPARE(probe.value(QStringLiteral("SELECT value FROM config WHERE param = 'quit/setting'")).toString(),
                 QStringLiteral("kept"));
        QVERIFY(!QFile::exists(journal));
    }

private:
    TestFolders m_folders { QStringLiteral("tst_queuedrowjournal") };
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], kEndingSwitch) == 0)
        return endWithFileHeld(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "1") == 0);
    TestQueuedRowJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queuedrowjournal.moc"
