// The library database: storing queued rows, reading a large library into items and opening it.
// Not measured here: the pages that receive the items, the GUI thread's pauses or the whole process's memory;
// bench_wholeprogram covers the whole program.

#include "data/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {

void report(const QString &name, double ms, const QString &note = QString())
{
    QTextStream(stdout) << QString::asprintf("%-58s %10.1f ms  ", qPrintable(name), ms) << note << '\n';
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Returns what the last insert returned, or 0 when count is 0.
int queueItems(Database &database, int count, int offset = 0)
{
    int last = 0;
    for (int i = 0; i < count; ++i) {
        // The offset enters only the title's number; the artist, links and duration start over
        // with each call. A call for one row therefore always gives "Artist 0", with only the
        // number changing.
        const QString title
            = QStringLiteral("Artist %1 - Song title number %2 (Official Video)").arg(i % 97).arg(i + offset);
        last = database.queueLibraryInsert(
            QStringLiteral("https://img.example/vi/%1/hqdefault.jpg").arg(i),
            QStringLiteral("https://site.example/favicon.ico"), 320, 0, 0, title, 4000000 + i, QStringLiteral("mp3"),
            QString(), i % 3 == 0 ? 2 : 1, 1, QStringLiteral("music/%1.mp3").arg(title),
            QStringLiteral("03:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
            QStringLiteral("https://media.example/file/%1?sig=abcdef0123456789").arg(i),
            QStringLiteral("https://www.site.example/watch?v=%1").arg(i), 0, 3, QString());
    }
    return last;
}

// Runs statements on a connection of the benchmark's own; the first column of the last one's first row.
int probe(const QString &path, const QStringList &statements)
{
    // The inner block destroys the query and the connection object before removeDatabase, which
    // otherwise warns that the connection is still in use.
    int result = 0;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_probe"));
        connection.setDatabaseName(path);
        connection.open();
        QSqlQuery query(connection);
        for (const QString &statement : statements)
            query.exec(statement);
        // The query holds the result of the last statement only. One that yields no row, such as
        // DROP INDEX, gives 0.
        result = query.next() ? query.value(0).toInt() : 0;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_probe"));
    return result;
}

// Counts over a separate connection, so it sees only rows that are already committed to the file.
int storedRows(const QString &path)
{
    return probe(path, { QStringLiteral("SELECT count(*) FROM library") });
}

} // namespace

int main(int argc, char **argv)
{
    // Declared before the database and so destroyed after it: the folder is removed only once the
    // database object is gone.
    QTemporaryDir home;
    // Set before the application and the database exist, so that paths derived from these
    // variables lead into the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Only warnings keep their text, so other messages do not mix with the results.
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const QString path = home.path() + QStringLiteral("/.hive.db");
    auto database = std::make_unique<Database>(path);

    // The writer on its own: 1000 rows queued at once, until every one is in the file.
    QElapsedTimer timer;
    timer.start();
    // Assumes consecutive ids: if the last row is 1000, the first is 1000 - 999 = 1. The update
    // run below counts up from it.
    const int firstId = queueItems(*database, 1000) - 999;
    // Read before the polling starts, so it holds only the time the caller spent queueing.
    const double queued = elapsedMs(timer);
    // Each check opens its own connection and sleeps 1 ms between tries, so the second figure
    // includes that overhead.
    while (storedRows(path) < 1000)
        QThread::msleep(1);
    report(QStringLiteral("queue 1000 items (caller's time)"), queued);
    report(QStringLiteral("queue 1000 items until stored by the writer thread"), elapsedMs(timer));

    timer.restart();
    queueItems(*database, 1000, 1000);
    database->flushPendingInserts();
    report(QStringLiteral("queue 1000 items + flushPendingInserts"), elapsedMs(timer));

    timer.restart();
    for (int i = 0; i < 200; ++i) {
        // Flushing after each row prevents batching, so this shows the full cost of storing a
        // single item.
        queueItems(*database, 1, 2000 + i);
        database->flushPendingInserts();
    }
    report(QStringLiteral("queue 1 item + flush, per item (200 rounds)"), elapsedMs(timer) / 200);

    timer.restart();
    // Starts at the 2200 rows stored so far (1000 + 1000 + 200). Nine batches of 10000 bring it to
    // 92200, and qMin cuts the tenth to 7800, ending at exactly 100000.
    for (int done = 2200; done < 100000; done += 10000) {
        queueItems(*database, qMin(10000, 100000 - done), done);
        database->flushPendingInserts();
    }
    report(QStringLiteral("fill the library to 100k rows"), elapsedMs(timer));

    const QString allRows = Database::libraryItemQuery() + QStringLiteral(" ORDER BY fileId DESC");
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        // The items live until the end of the round, after the time was taken, so releasing them
        // is not measured.
        const QVector<LibraryItemPtr> items = database->libraryItemsBySql(allRows);
        report(QStringLiteral("read 100k rows into LibraryItems (round %1)").arg(round + 1), elapsedMs(timer),
               QStringLiteral("%1 items").arg(items.size()));
    }

    timer.restart();
    for (int i = 0; i < 1000; ++i)
        database->updateLibraryFilesize(firstId + i, i);
    report(QStringLiteral("1000 updates by file id"), elapsedMs(timer));

    // Closes the library first, so the first round below really opens it anew.
    database.reset();
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        database = std::make_unique<Database>(path);
        report(QStringLiteral("open the 100k-row library (round %1)").arg(round + 1), elapsedMs(timer));
        // Closed after the report, which keeps closing out of the figure and lets the next round
        // start from a closed library.
        database.reset();
    }

    // A library written before the indexes existed: the first open adds them.
    probe(path, { QStringLiteral("DROP INDEX library_insert_time"), QStringLiteral("DROP INDEX config_param_key") });
    // Restarted after the indexes are dropped, so only the open that follows is timed. The last
    // round left the database closed, so the drop ran with no other connection from this program.
    timer.restart();
    database = std::make_unique<Database>(path);
    report(QStringLiteral("first open of a 100k-row library without indexes"), elapsedMs(timer));
    return 0;
}
