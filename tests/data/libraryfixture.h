#pragma once

#include <QString>
#include <QVector>

// A library row as a program version left it in the table; downloadUrl is the stored form.
struct LibraryFixtureRow
{
    int fileId = 0;
    QString title = QStringLiteral("title");
    int kind = 1;
    int state = 1;
    int locationId = 1;
    QString relativepath = QStringLiteral("music/a.mp3");
    QString downloadUrl;
    QString sourceUrl = QStringLiteral("https://page.example/watch?v=1");
    QString meta;
    QString playlistHead;
    QString duration = QStringLiteral("03:25");
    qint64 filesize = 1000;
    QString snapshot = QStringLiteral("snap.png");
};

// Writes the rows in one transaction on a connection of its own; false when any of them failed.
bool insertLibraryRows(const QString &databasePath, const QVector<LibraryFixtureRow> &rows);
// Rows 1..count with file ids firstFileId + n, every link stored the way the library writer stores it.
QVector<LibraryFixtureRow> generatedLibraryRows(int count, int firstFileId);
