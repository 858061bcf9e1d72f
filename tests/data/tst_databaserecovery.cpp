// A damaged database file is moved aside and replaced by a fresh one; a locked or unreadable one is kept.

#include "data/database.h"
#include "data/databaseschema.h"
#include "data/storagepath.h"

#include "databasefixture.h"
#include "nofileoverride.h"
#include "testfolders.h"
#include "testprobes.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList kCompanions { QStringLiteral("-wal"), QStringLiteral("-shm") };

// False when the file cannot be opened or takes fewer bytes than given. The default mode empties
// an existing file first; QIODevice::ReadWrite overwrites from the start and leaves the bytes
// behind the written ones.
bool writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    return file.open(mode) && file.write(bytes) == bytes.size();
}

// A file of this program's own with one stored row, in the rollback-journal mode another tool may leave it in.
void writeOwnFile(const QString &path)
{
    // The schema must be there before a row can go into config. In DELETE mode a committed change
    // sits in the main file, with no -wal holding part of it, so a digest of that one file covers
    // the stored content.
    writeOldSchema(path, DatabaseSchema::kCurrentVersion);
    ProbeConnection probe(path);
    probe.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('kept', 'yes')"));
}

// The kinds of damage, each written at the path; the folder is the file's whole content afterwards.
void writeDamage(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("random bytes")) {
        QVERIFY(writeBytes(path, noiseBytes(64 * 1024, 64 * 1024)));
        for (const QString &suffix : kCompanions)
            QVERIFY(writeBytes(path + suffix, noiseBytes(4096, 4096)));
    } else if (kind == QLatin1String("foreign schema")) {
        // A sound SQLite file that has somebody else's table and no config or library: it reads
        // without error and has to be told apart by its schema.
        ProbeConnection probe(path);
        QVERIFY(probe.exec(QStringLiteral("CREATE TABLE songs (id INTEGER PRIMARY KEY, name TEXT)")));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO songs(name) VALUES('theirs')")));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeBytes(path + QStringLiteral("/inside.txt"), "kept"));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("own file, noise after the header")) {
        writeOwnFile(path);
        // ReadWrite keeps the file's length: the first 100 bytes, as long as an SQLite header,
        // turn to zeros and noise then fills the rest. The default mode would cut the file to 100
        // bytes, leaving 100 - 100 = 0 bytes of noise, and the last check would fail.
        QVERIFY(writeBytes(path, QByteArray(100, '\0'), QIODevice::ReadWrite));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100));
        QVERIFY(file.write(noiseBytes(int(file.size()) - 100, int(file.size()) - 100)) > 0);
    }
}

QByteArray contentDigest(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return fileDigest(path + QStringLiteral("/inside.txt"));
    // A pipe holds nothing to compare (and reading it would wait for a writer): its kind is what is kept.
    return info.isFile() ? fileDigest(path) : QByteArray("not a file");
}

QStringList damagedCopiesIn(const QString &folder)
{
    // QDir::System is needed for the pipe, which a listing of plain files and folders leaves out.
    // The pattern also matches the copies of companions, so a caller that counts moved databases
    // has to filter them out.
    return QDir(folder).entryList({ QStringLiteral("*.damaged-*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// A fresh file takes writes and keeps them for the next start.
void checkFreshFileWorks(Database &database)
{
    database.setConfigValue(QStringLiteral("after"), QStringLiteral("recovery"));
    QCOMPARE(database.configValue(QStringLiteral("after")), QStringLiteral("recovery"));
    const int fileId
        = database.queueLibraryInsert({}, {}, 0, 0, 0, QStringLiteral("new row"), 1, QStringLiteral("mp3"), {}, 1, 1,
                                      QStringLiteral("a.mp3"), {}, {}, QStringLiteral("s"), 0, 3, {});
    // The insert is queued although its id is known at once; the flush stores the row before it is
    // looked up by that id.
    database.flushPendingInserts();
    const LibraryItemPtr item = database.libraryItemById(fileId);
    QVERIFY(item);
    QCOMPARE(item->title, QStringLiteral("new row"));
}

} // namespace

// Checks what opening a Database does to the file it finds. A test puts lib.db into the wanted
// state, constructs a Database on it and compares the outcome, the path of the damaged copy and
// what is left in the folder. MovedAside comes with a copy; Usable and Unavailable must leave
// none. Where a check has to see the file after closing, the Database lives in an inner block.
class TestDatabaseRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }

    void init() { QVERIFY(m_folders.renew()); }

    void damagedFileIsMovedAsideAndReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        // The row name is also the key writeDamage() branches on. A kind added here needs a branch
        // there: without one no file is written and the Database finds nothing to move.
        for (const char *kind : { "random bytes", "foreign schema", "folder", "pipe", "own file, noise after the header" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void damagedFileIsMovedAsideAndReplaced()
    {
        QFETCH(QString, kind);
        const QString path = m_folders.filePath(QStringLiteral("lib.db"));
        writeDamage(kind, path);
        // A failed check inside writeDamage() returns from that function only, so the failure has
        // to be asked for here.
        if (QTest::currentTestFailed())
            return;
        // Taken before the Database exists, since afterwards a fresh file stands at the same path.
        const QByteArray before = contentDigest(path);
        QHash<QString, QByteArray> companions;
        for (const QString &suffix : kCompanions) {
            if (QFileInfo::exists(path + suffix))
                companions.insert(suffix, fileDigest(path + suffix));
        }

        {
            Database database(path);
            QCOMPARE(database.openOutcome(), DatabaseRecovery::Outcome::MovedAside);
            // The copy's name is the old path plus a stamp of eight digits, a hyphen and six
            // digits. The path is escaped because the dot in lib.db would otherwise match any
            // character.
            const QString copy = database.damagedCopyPath();
            QVERIFY2(QRegularExpression(QRegularExpression::escape(path) + QStringLiteral("\\.damaged-\\d{8}-\\d{6}$"))
                         .match(copy)
                         .hasMatch(),
                     qPrintable(copy));
            QCOMPARE(contentDigest(copy), before);
            // The suffix goes behind the stamp. SQLite finds a companion by the database's full
            // name, so the moved copy still has its own.
            for (auto it = companions.cbegin(); it != companions.cend(); ++it)
                QCOMPARE(fileDigest(copy + it.key()), it.value());
            QVERIFY(database.openError().isEmpty());
            checkFreshFileWorks(database);
            if (QTest::currentTestFailed())
                return;
        }
        // The pattern ends in digits and hyphens, so the copy of lib.db itself counts and those
        // ending in -wal or -shm do not.
        QCOMPARE(
            damagedCopiesIn(m_folders.path()).filter(QRegularExpression(QStringLiteral("damaged-[0-9-]+$"))).size(), 1);

        // The next start finds the fresh file sound: nothing more is moved and nobody is told again.
        Database next(path);
        QCOMPARE(next.openOutcome(), DatabaseRecovery::Outcome::Usable);
        QVERIFY(next.damagedCopyPath().isEmpty());
        QCOMPARE(next.configValue(QStringLiteral("after")), QStringLiteral("recovery"));
    }

    void soundFilesAreNotTouched_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("own file of the current version") << true;
        QTest::newRow("no file yet") << false;
    }

    void soundFilesAreNotTouched()
    {
        QFETCH(bool, own);
        const QString path = m_folders.filePath(QStringLiteral("lib.db"));
        if (own)
            writeOwnFile(path);
        Database database(path);
        QCOMPARE(database.openOutcome(), DatabaseRecovery::Outcome::Usable);
        QVERIFY(database.damagedCopyPath().isEmpty());
        QVERIFY(damagedCopiesIn(m_folders.path()).isEmpty());
        if (own)
            QCOMPARE(database.configValue(QStringLiteral("kept")), QStringLiteral("yes"));
    }

    void lockedFileIsKept()
    {
        const QString path = m_folders.filePath(QStringLiteral("lib.db"));
        writeOwnFile(path);
        // Read before the lock is taken, and again only after the Database is gone: on POSIX
        // systems closing a second descriptor of a file drops the locks the process holds on it,
        // and the holder lives in this same process.
        const QByteArray before = fileDigest(path);
        ProbeConnection holder(path);
        QVERIFY(holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(holder.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('holder', '1')")));

        {
            Database database(path);
            QCOMPARE(database.openOutcome(), DatabaseRecovery::Outcome::Unavailable);
            QVERIFY2(database.openError().contains(QStringLiteral("locked")), qPrintable(database.openError()));
            QVERIFY(database.damagedCopyPath().isEmpty());
        }
        QVERIFY(damagedCopiesIn(m_folders.path()).isEmpty());
        QCOMPARE(fileDigest(path), before);

        QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
        QVERIFY(holder.exec(QStringLiteral("PRAGMA locking_mode=NORMAL")));
        QVERIFY(holder.exec(QStringLiteral("SELECT 1")));
    }

    void unreadableFileIsKept()
    {
        const QString path = m_folders.filePath(QStringLiteral("lib.db"));
        writeOwnFile(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        {
            // Unreadable to the administrator too, as to any user.
            const NoFileOverride bound;
            // Without the guard in effect a run as the super-user would get past the missing
            // permissions. It is made before the Database, so it still holds while the Database is
            // destroyed.
            QVERIFY(bound.isInEffect());
            Database database(path);
            QCOMPARE(database.openOutcome(), DatabaseRecovery::Outcome::Unavailable);
            QVERIFY(!database.openError().isEmpty());
        }
        QVERIFY(damagedCopiesIn(m_folders.path()).isEmpty());
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ProbeConnection probe(path);
        QCOMPARE(probe.value(QStringLiteral("SELECT value FROM config WHERE param = 'kept'")).toString(),
                 QStringLiteral("yes"));
    }

    // A library that can be read but not written still sends downloads to its own download folder, never to the
    // program's storage folder; the file stays as it is.
    void readOnlyLibraryKeepsItsDownloadFolder()
    {
        const QString path = m_folders.filePath(QStringLiteral("lib.db"));
        const QString chosen = m_folders.filePath(QStringLiteral("My Music/"));
        writeOwnFile(path);
        {
            ProbeConnection probe(path);
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO location(id, path) VALUES(7, '%1')").arg(chosen)));
            // Deleted before it is inserted, so one row names the current location whatever the
            // schema writer put there.
            QVERIFY(probe.exec(QStringLiteral("DELETE FROM config WHERE param = 'CurLocationId'")));
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('CurLocationId', '7')")));
        }
        // Taken after the setup writes and before the Database opens, so a difference at the end
        // does not come from the setup.
        const QByteArray before = fileDigest(path);
        QVERIFY(setWritable(path, false));
        // Writable again however the test ends: an immutable file would outlive its folder.
        const auto restore = qScopeGuard([&] { setWritable(path, true); });
        {
            Database database(path);
            QCOMPARE(database.openOutcome(), DatabaseRecovery::Outcome::Unavailable);
            QCOMPARE(StoragePath::instance()->currentLocation(false), chosen);
            QCOMPARE(StoragePath::instance()->currentLocationId(), 7);
        }
        QCOMPARE(fileDigest(path), before);
    }

private:
    // The super-user is not bound by permissions: the file is made immutable for it instead.
    static bool setWritable(const QString &path, bool writable)
    {
        // chattr needs a file system that knows the immutable flag. QProcess::execute() gives a
        // negative number when the program cannot be started, so a missing chattr ends in false
        // and the test stops at its check.
        if (::geteuid() == 0)
            return QProcess::execute(QStringLiteral("chattr"), { writable ? "-i" : "+i", path }) == 0;
        return QFile::setPermissions(path, writable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    : QFileDevice::ReadOwner);
    }

    TestFolders m_folders { QStringLiteral("db") };
};

QTEST_GUILESS_MAIN(TestDatabaseRecovery)
#include "tst_databaserecovery.moc"
