#pragma once

#include "data/libraryitem.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>

class LibraryRowReader;
class QSqlQuery;

// Loads library rows in bulk on a connection of its own ("libraryDataSqlite3"), in the thread it was moved to,
// and hands every request's items over in one signal. It keeps no rows.
class LibraryData final : public QObject
{
    Q_OBJECT

public:
    // How many bytes the partial files of an unfinished download at a file path hold; asked on this object's thread.
    using HeldBytes = std::function<qint64(const QString &filePath)>;

    // Without `heldBytes` an unfinished row starts at 0 bytes.
    explicit LibraryData(HeldBytes heldBytes = {});
    // Closes the connection; runs on the library-data thread when that thread finishes.
    ~LibraryData() override;

    // The download link of a stored library value: plain, encrypted the way the library writer does it, or
    // encrypted with the key text taken unhashed by an older writer; empty when none of these reads as a link.
    static QString decryptedLink(const QString &storedValue, const QString &keyText);

public slots:
    void doInit();
    void doLibraryGet(QString sql);
    void doDownloadedGet(QString sql);

signals:
    void sLibraryGet(QVector<LibraryItemPtr> vec);
    void sDownloadedGet(QVector<LibraryItemPtr> vec);

private:
    QVector<LibraryItemPtr> queryItems(const QString &sql);
    void releaseLoadMemory();
    static void itemFromQuery(const QSqlQuery &query, LibraryRowReader &reader, int playlistHeadColumn,
                              LibraryItem &item);

    const HeldBytes m_heldBytes;
    QSqlDatabase m_database;
};
