/*
 * Puts ready-made library rows into a database file and builds large sets of such rows for tests.
 * insertLibraryRows opens a connection under a fresh name, and fill runs one prepared INSERT per
 * row inside its transaction, so a failing row rolls back the whole set. generatedLibraryRows
 * touches no database; its result is meant to be passed to insertLibraryRows. The library table
 * has to exist beforehand, because no schema is created here.
 */
#include "libraryfixture.h"

#include "app/linkcrypto.h"
#include "data/sqlstatement.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {

QAtomicInt g_fixtureCounter;

bool fill(QSqlDatabase &connection, const QVector<LibraryFixtureRow> &rows)
{
    QSqlQuery insert(connection);
    insert.prepare(QStringLiteral(
        "INSERT INTO library(insert_time, title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
        "medialocation, state, locationId, relativepath, snapshot, favicon, quality, spec_quality, has_cc, "
        "show_snapshot, is_batch, playlist_head) VALUES (?, ?, ?, ?, ?, 'mp3', ?, ?, ?, ?, ?, ?, ?, 'fav.ico', 320, "
        "320, 0, 1, 0, ?)"));
    for (const LibraryFixtureRow &row : rows) {
        // Same order as the thirteen placeholders: fileId goes into insert_time, and kind into
        // medialocation.
        const QVariantList values
            = { row.fileId, row.title, row.filesize,   row.downloadUrl,  row.sourceUrl, row.duration,    row.meta,
                row.kind,   row.state, row.locationId, row.relativepath, row.snapshot,  row.playlistHead };
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, sqlValue(values.at(i)));
        if (!insert.exec()) {
            qWarning() << "fixture row failed:" << insert.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

bool insertLibraryRows(const QString &databasePath, const QVector<LibraryFixtureRow> &rows)
{
    const QString name = QStringLiteral("fixture_%1").arg(++g_fixtureCounter);
    bool stored = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(databasePath);
        connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (connection.open() && connection.transaction()) {
            stored = fill(connection, rows) && connection.commit();
            if (!stored)
                connection.rollback();
        }
        connection.close();
    }
    // The block above has ended, so no QSqlDatabase copy still refers to the name; Qt warns about
    // a connection in use otherwise.
    QSqlDatabase::removeDatabase(name);
    return stored;
}

QVector<LibraryFixtureRow> generatedLibraryRows(int count, int firstFileId)
{
    QVector<LibraryFixtureRow> rows(count);
    const QString key = linkKeyText();
    for (int i = 0; i < count; ++i) {
        LibraryFixtureRow &row = rows[i];
        row.fileId = firstFileId + i;
        row.title = QStringLiteral("Artist %1 - Song title number %2").arg(i % 97).arg(i);
        // Kind repeats every 3 rows and state every 2, so any six consecutive rows hold all four
        // combinations.
        row.kind = i % 3 == 0 ? 2 : 1;
        row.state = i % 2 == 0 ? 1 : 3;
        row.relativepath = QStringLiteral("music/song %1.mp3").arg(i);
        row.downloadUrl = aesEncryptToBase64(
            QStringLiteral("https://media.example/videoplayback?id=%1&itag=140&sig=0123456789abcdef").arg(i), key);
        // Padded on the left to 11 characters: i = 42 gives xxxxxxxxx42.
        row.sourceUrl = QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('x'));
        row.playlistHead = i % 10 == 0 ? QStringLiteral("head") : QString();
        row.filesize = 3000000 + i;
    }
    return rows;
}
