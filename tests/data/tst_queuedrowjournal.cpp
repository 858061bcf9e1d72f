// Library rows a process ending while another program holds the database could not store: kept beside the file and
// stored by the next start, once each. The ending process is a child of this test and ends as the program does
// after such a quit, without destroying the database.
#include "data/database.h"
#include "data/databaseschema.h"
#include "data/pendingwritejournal.h"
#include "databasefixture.h"
#include "nofileoverride.h"
#include "testfolders.h"
#include "testprobes.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Given as the first argument, this makes the program play the ending process instead of running
// the tests. main also needs the database path and "1" or "0" for the release behind it.
const char kEndingSwitch[] = "--end-with-file-held";

// The id this returns is what the tests later look up in library.insert_time and playlist.fileId.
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
    // Both rows have to be in the file before it is held, so that the later state change and
    // removal concern stored rows while the third row is still waiting.
    database.flushPendingInserts();
    // SQLite locks work between connections, even within one process, so a second connection under
    // its own name can keep the writes of the Database out.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(path);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would hold nothing until its
    // first write. The transaction belongs to the connection and outlives the temporary query. On
    // failure nothing is printed, and the parent stops at its check for six values.
    if (!holder.open() || !QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), holder).isActive())
        return 2;
    const int queued = queueRow(database, QStringLiteral("queued"));
    database.setLibraryState(stored, 1);
    database.removeLibraryItem(removed);
    const int song = database.insertPlaylistRow(stored, 1, QStringLiteral("/music/stored.mp3"), QString(), QString());
    database.setRunning(false);
    database.setConfigValue(QStringLiteral("quit/setting"), QStringLiteral("kept"));
    // Nothing lets the lock go within these 300 ms, so the flush has to give up and return false.
    // The parent checks for that 0, since otherwise the journal would not be put to use.
    const bool flushed = database.flushPendingInserts(QDeadlineTimer(300));
    const bool kept = database.keepPendingForNextStart();
    // After this the same rows are in the journal and in the database, which is the case where the
    // next start could store them twice.
    if (release) {
        QSqlQuery(QStringLiteral("ROLLBACK"), holder);
        database.flushPendingInserts(QDeadlineTimer(10000));
    }
    std::printf("%d %d %d %d %d %d\n", stored, queued, int(flushed), int(kept), removed, song);
    // _Exit does not flush the standard streams and output to a pipe is buffered, so without this
    // the parent would read nothing.
    std::fflush(stdout);
    // Destructors and exit handlers are skipped, so the Database gets no chance to store or tidy
    // up. A lock the holder still has ends with the process.
    std::_Exit(0);
}

PendingLibraryRow keptRow(const QString &title, int fileId)
{
    // The id goes into insert_time, the column the tests sort by, so 101 and 102 fix the order in
    // which the two titles come back.
    PendingLibraryRow row;
    row.title = title;
    // The title is in the address too. A search for its bytes in the journal may land in either
    // field, but both belong to the same row.
    row.sourceUrl = QStringLiteral("https://127.0.0.1/") + title;
    row.locationId = 1;
    row.medialocation = 1;
    row.state = 3;
    row.insert_time = fileId;
    return row;
}

// Two rows and a setting, as a quit with the file held keeps them.
bool saveSoundJournal(const QString &databasePath)
{
    return PendingWriteJournal(databasePath)
        .save({ keptRow(QStringLiteral("first"), 101), keptRow(QStringLiteral("second"), 102) },
              { { DatabaseSchema::configUpsertSql(), { QStringLiteral("journal/setting"), QStringLiteral("kept") } } });
}

QByteArray bytesOf(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so tests that care
    // about the difference check for existence separately.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A text as the journal stores it (UTF-16, big-endian), without its length.
QByteArray storedText(const QString &text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << text;
    // QDataStream puts a four-byte length before the characters. For "second" this leaves 12
    // bytes, two for each letter.
    return bytes.mid(4);
}

// The journal's head written by hand: its magic, then whatever follows.
QByteArray journalHead(const std::function<void(QDataStream &)> &rest, quint32 magic = 0x54425131)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version is fixed so that fields written by hand keep one layout whichever Qt the test is
    // built with.
    stream.setVersion(QDataStream::Qt_5_15);
    stream << magic;
    rest(stream);
    return bytes;
}

QStringList setAsideCopies(const QString &folder)
{
    // Hidden and System are needed because a pipe or a link to nowhere is listed only as a system
    // entry. Without them a set-aside pipe would seem to be lost.
    return QDir(folder).entryList({ QStringLiteral("*-queued.damaged-*") },
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool isLink(const QString &path)
{
    struct stat info
    {
    };
    // lstat looks at the name itself, while stat would follow the link and describe its target.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// QFile::exists follows links and answers false for one that points nowhere. This answers true for
// anything that occupies the name.
bool existsAsName(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A message handler is a plain function without captured state, so what it collects has to be
// global. Each test that uses it clears it first.
QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

} // namespace

// Each test works on library.db in a renewed folder, with the journal beside it under the same
// name plus "-queued". The journal comes either from a child process that ends while the file is
// held, or from saveSoundJournal and then plantJournal. Where a Database is opened on it, that
// Database is destroyed before a separate probe connection reads what was stored.
class TestQueuedRowJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folders.start()); }
    // Runs before every data row too, so a copy set aside by one form is not counted in the next.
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
        // The child is this same executable, and main tells the two roles apart by the switch.
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(kEndingSwitch), path, release ? QStringLiteral("1") : QStringLiteral("0") });
        // Well above the 300 ms and 10 s the child may spend waiting for the lock.
        QVERIFY(child.waitForFinished(60000));
        const QList<QByteArray> told = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(told.size(), 6);
        const int stored = told.at(0).toInt();
        const int queued = told.at(1).toInt();
        QCOMPARE(told.at(2), QByteArray("0"));
        QCOMPARE(told.at(3), QByteArray("1"));
        const QString journal = path + QStringLiteral("-queued");
        // This holds in the release case too: storing the rows late does not take the journal
        // away, so the next start has to recognise rows that are already there.
        QVERIFY(QFile::exists(journal));

        const int removed = told.at(4).toInt();
        const int song = told.at(5).toInt();
        int fresh = 0;
        int freshSong = 0;
        {
            // The inner block destroys the Database before the probe looks. The new rows are
            // queued right after opening, when the journal's ids could most easily be handed out
            // again.
            Database next(path);
            fresh = queueRow(next, QStringLiteral("fresh"));
            freshSong = next.insertPlaylistRow(fresh, 1, QStringLiteral("/music/fresh.mp3"), QString(), QString());
            next.flushPendingInserts();
        }
        // Ids in the journal count as taken. If the new row got the queued one's id, two rows
        // would share an insert_time and playlist entries could not tell them apart.
        QVERIFY2(fresh > queued, qPrintable(QStringLiteral("%1 after %2").arg(fresh).arg(queued)));
        QVERIFY2(freshSong > song, qPrintable(QStringLiteral("%1 after %2").arg(freshSong).arg(song)));
        ProbeConnection probe(path);
        // A row stored twice would show up here as a repeated title. The removed row is left out
        // by its state, because removal marks it with 2 and leaves it in the table.
        QCOMPARE(probe.column(QStringLiteral("SELECT title FROM library WHERE state != 2 ORDER BY insert_time")),
                 QVariantList({ QStringLiteral("stored"), QStringLiteral("queued"), QStringLiteral("fresh") }));
        QCOMPARE(probe.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), { removed }).toInt(), 2);
        // One entry for each song queued, first the child's and then the new one. A journal entry
        // applied twice would add a third.
        QCOMPARE(probe.column(QStringLiteral("SELECT fileId FROM playlist ORDER BY id")), QVariantList({ stored, fresh }));
        QCOMPARE(probe.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), { stored }).toInt(), 1);
        QCOMPARE(probe.value(QStringLiteral("SELECT value FROM config WHERE param = 'quit/setting'")).toString(),
                 QStringLiteral("kept"));
        QVERIFY(!QFile::exists(journal));
        QVERIFY(setAsideCopies(m_folders.path()).isEmpty());
    }

    // Whatever lies at the journal's name, the start goes on: a journal that is not whole is moved aside under a
    // name that says so, the log names it, and the rows and changes read whole before the damage are stored.
    void damagedJournalIsSetAside_data()
    {
        // The form is the key plantJournal switches on. The other two columns say what must still
        // reach the database: the titles in order, and whether the setting does.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("keptTitles");
        QTest::addColumn<bool>("keptSetting");
        const QStringList none;
        const QStringList both { QStringLiteral("first"), QStringLiteral("second") };
        QTest::newRow("empty") << "empty" << none << false;
        // Rows come before changes in the journal, so a cut in the second row also loses the
        // setting, while a cut in the changes leaves both rows whole.
        QTest::newRow("cut in its second row") << "cut in a row" << QStringList { QStringLiteral("first") } << false;
        QTest::newRow("cut in its row changes") << "cut in a change" << both << false;
        QTest::newRow("bytes after its end") << "trailing bytes" << both << true;
        // Claims 268435456 rows with nothing behind the count, so a reader that reserved space for
        // the claim would ask for far too much memory.
        QTest::newRow("huge row count") << "huge row count" << none << false;
        // The length is 2147483646 bytes. It is even, as UTF-16 text needs, so it does not fail
        // for being odd.
        QTest::newRow("a text claiming 2 GiB") << "huge text" << none << false;
        QTest::newRow("huge count of a change's values") << "huge value count" << none << false;
        QTest::newRow("a list among a change's values") << "list value" << none << false;
        QTest::newRow("random bytes") << "random bytes" << none << false;
        // Only the first four bytes differ from a sound journal, so nothing but the magic can
        // cause the refusal.
        QTest::newRow("another file's magic") << "foreign magic" << none << false;
        QTest::newRow("larger than any journal") << "oversized" << none << false;
        QTest::newRow("a folder in its place") << "folder" << none << false;
        QTest::newRow("a pipe in its place") << "pipe" << none << false;
        // The target could be read whole, yet nothing is stored from it: being a link is enough to
        // have it set aside.
        QTest::newRow("a link to a sound journal") << "link" << none << false;
        QTest::newRow("unreadable") << "unreadable" << none << false;
    }

    void damagedJournalIsSetAside()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, keptTitles);
        QFETCH(bool, keptSetting);
        const QString path = m_folders.filePath(QStringLiteral("library.db"));
        const QString journal = path + QStringLiteral("-queued");
        plantJournal(form, path);
        // A failed QVERIFY inside plantJournal returns only from that helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;
        // The listed forms have no bytes to compare: reading a pipe could block, and the oversized
        // file is checked by its size. For a link the target is remembered instead, and for the
        // rest of them symLinkTarget is empty and goes unused.
        const bool byteForm = !QStringList { "link", "folder", "pipe", "oversized" }.contains(form);
        const QByteArray planted = byteForm ? bytesOf(journal) : QFile::symLinkTarget(journal).toUtf8();

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        {
            // Unreadable to the administrator too, as to any user.
            std::optional<NoFileOverride> bound;
            // The override is built only for this form. It is declared before the database, so it
            // lasts until the database is destroyed, and it has ended by the time the copy is
            // read.
            if (form == QLatin1String("unreadable"))
                QVERIFY(bound.emplace().isInEffect());
            Database database(path);
            // Put back as soon as the constructor returns, so the warning checked below must have
            // come from opening the database.
            qInstallMessageHandler(previous);
            database.flushPendingInserts();
        }
        QVERIFY2(!existsAsName(journal), qPrintable(form));
        const QStringList copies = setAsideCopies(m_folders.path());
        QCOMPARE(copies.size(), 1);
        const QString copy = m_folders.filePath(copies.first());
        // The thing itself must have been moved, not a copy of its contents, so each kind is
        // recognised by what marks it: link target, type, size or bytes.
        if (form == QLatin1String("link"))
            QCOMPARE(QFile::symLinkTarget(copy).toUtf8(), planted);
        else if (form == QLatin1String("folder"))
            QVERIFY(QFileInfo(copy).isDir());
        else if (form == QLatin1String("pipe"))
            QVERIFY(QFileInfo(copy).exists() && !QFileInfo(copy).isFile() && !QFileInfo(copy).isDir());
        else if (form == QLatin1String("oversized"))
            QCOMPARE(QFileInfo(copy).size(), PendingWriteJournal::kMaxBytes + 1);
        else
            QCOMPARE(bytesOf(copy), planted);
        // Exactly one warning may name the copy: none would leave the user unaware of it, two
        // would report it twice.
        QVERIFY2(g_warnings.filter(copies.first()).size() == 1, qPrintable(g_warnings.join(QLatin1Char('\n'))));

        ProbeConnection probe(path);
        QCOMPARE(probe.column(QStringLiteral("SELECT title FROM library ORDER BY insert_time")),
                 QVariant(keptTitles).toList());
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM config WHERE param = 'journal/setting'")).toInt(),
                 keptSetting ? 1 : 0);

        // The name is free again: the next quit's journal is kept and read whole.
        QVERIFY(saveSoundJournal(path));
        QVector<PendingLibraryRow> rows;
        QVector<PendingStatement> statements;
        // load gives true for a whole journal and sets nothing aside, so the single copy from
        // before is still the only one.
        QVERIFY(PendingWriteJournal(path).load(&rows, &statements));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(setAsideCopies(m_folders.path()).size(), 1);
    }

    // A link planted at the journal's name is replaced, never written through: what it points at stays as it was,
    // and the journal is a file only its owner reads.
    void journalIsNeverWrittenThroughALink_data()
    {
        QTest::addColumn<bool>("targetExists");
        // With an existing target, writing through the link would overwrite it. With a missing
        // one, opening the link for writing would create the file it points to.
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nowhere") << false;
    }

    void journalIsNeverWrittenThroughALink()
    {
        QFETCH(bool, targetExists);
        const QString path = m_folders.filePath(QStringLiteral("library.db"));
        const QString journal = path + QStringLiteral("-queued");
        const QString target = m_folders.filePath(QStringLiteral("someone-elses"));
        if (targetExists)
            QVERIFY(writeBytes(target, "not yours"));
        QVERIFY(QFile::link(target, journal));

        QVERIFY(saveSoundJournal(path));
        QVERIFY(!isLink(journal));
        if (targetExists)
            QCOMPARE(bytesOf(target), QByteArray("not yours"));
        else
            QVERIFY(!existsAsName(target));
        struct stat info
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(journal).constData(), &info), 0);
        // The mask drops the file type bits, leaving the permissions: read and write for the
        // owner, nothing for others.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVector<PendingLibraryRow> rows;
        QVector<PendingStatement> statements;
        QVERIFY(PendingWriteJournal(path).load(&rows, &statements));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(statements.size(), 1);
        // Counts everything in the folder: the journal, plus the target where there is one. A
        // temporary file left behind by save would raise the number.
        QCOMPARE(QDir(m_folders.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 targetExists ? 2 : 1);
    }

private:
    // Starts from a sound journal, so that each form differs from it in one respect only where it
    // can, then writes the altered bytes back or puts another kind of entry at the name.
    void plantJournal(const QString &form, const QString &databasePath)
    {
        const QString journal = databasePath + QStringLiteral("-queued");
        QVERIFY(saveSoundJournal(databasePath));
        const QByteArray sound = bytesOf(journal);
        QByteArray bytes = sound;
        // The cuts fall inside a text. "second" keeps 3 of its 12 bytes, one letter and a half,
        // and "journal/setting" keeps 5 of its 30, so neither can be mistaken for a shorter whole
        // text.
        if (form == QLatin1String("empty"))
            bytes.clear();
        else if (form == QLatin1String("cut in a row"))
            bytes.truncate(sound.indexOf(storedText(QStringLiteral("second"))) + 3);
        else if (form == QLatin1String("cut in a change"))
            bytes.truncate(sound.indexOf(storedText(QStringLiteral("journal/setting"))) + 5);
        else if (form == QLatin1String("trailing bytes"))
            bytes += "xyz";
        else if (form == QLatin1String("huge row count"))
            bytes = journalHead([](QDataStream &stream) { stream << quint32(0x10000000); });
        else if (form == QLatin1String("huge text"))
            bytes = journalHead([](QDataStream &stream) { stream << quint32(1) << quint32(0x7ffffffe); });
        else if (form == QLatin1String("huge value count"))
            bytes = journalHead([](QDataStream &stream) {
                // No rows, then one change with its statement and a claim of 2147483647 values,
                // none of which follow.
                stream << quint32(0) << quint32(1) << QStringLiteral("UPDATE library SET state=?")
                       << quint32(0x7fffffff);
            });
        else if (form == QLatin1String("list value"))
            bytes = journalHead([](QDataStream &stream) {
                // One value, written as QDataStream lays out a QVariant: its type, a null flag of
                // 0, then the list's own count of 2147483647. The outer count is harmless, so a
                // check on that alone would not catch it.
                stream << quint32(0) << quint32(1) << QStringLiteral("UPDATE library SET state=?") << quint32(1)
                       << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0x7fffffff);
            });
        else if (form == QLatin1String("random bytes"))
            bytes = noiseBytes(4096, 7);
        else if (form == QLatin1String("foreign magic"))
            bytes.replace(0, 4, "SQLi");
        if (form == QLatin1String("folder")) {
            QVERIFY(QFile::remove(journal));
            // The entry inside keeps the folder from being empty, so it cannot be got rid of by a
            // plain folder removal.
            QVERIFY(QDir().mkpath(journal + QStringLiteral("/inside")));
        } else if (form == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(journal));
            // Opening a pipe for reading normally waits for a writer. With none here, a start that
            // simply opened the name would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        } else if (form == QLatin1String("link")) {
            const QString elsewhere = m_folders.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QFile::rename(journal, elsewhere));
            QVERIFY(QFile::link(elsewhere, journal));
        } else if (form == QLatin1String("oversized")) {
            QFile file(journal);
            // One byte over the limit, with the sound journal still at the front, so the size
            // alone decides.
            QVERIFY(file.resize(PendingWriteJournal::kMaxBytes + 1));
        } else {
            QVERIFY(writeBytes(journal, bytes));
        }
        // Comes after the writing. Its contents are sound, so only the missing read permission
        // stands in the way.
        if (form == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(journal, QFileDevice::WriteOwner));
    }

    TestFolders m_folders { QStringLiteral("tst_queuedrowjournal") };
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The switch is looked at before QtTest sees the arguments, as it would reject one it does not
    // know. Requiring more than three arguments makes argv[2] and argv[3] valid to read.
    if (argc > 3 && qstrcmp(argv[1], kEndingSwitch) == 0)
        return endWithFileHeld(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "1") == 0);
    TestQueuedRowJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queuedrowjournal.moc"
