#include "librarydata.h"

#include "app/linkcrypto.h"
#include "data/connectionpool.h"
#include "data/libraryrowreader.h"
#include "data/storagepath.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const char kConnectionName[] = "libraryDataSqlite3";

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("http"));
}

} // namespace

LibraryData::~LibraryData()
{
    ConnectionPool::closeConnection(m_database);
}

QString LibraryData::decryptedLink(const QString &storedValue, const QString &keyText)
{
    if (isLink(storedValue))
        return storedValue;
    for (const bool deriveKey : { true, false }) {
        const QString link = aesDecryptFromBase64(storedValue, keyText, deriveKey);
        if (isLink(link))
            return link;
    }
    return {};
}

void LibraryData::doInit()
{
    m_database = ConnectionPool::openConnection(QLatin1String(kConnectionName), StoragePath::databaseFile());
}

void LibraryData::doLibraryGet(QString sql)
{
    emit sLibraryGet(queryItems(sql));
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(queryItems(sql));
}

QVector<LibraryItemPtr> LibraryData::queryItems(const QString &sql)
{
    QVector<LibraryItemPtr> items;
    if (!m_database.isOpen())
        return items;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql) || !query.exec())
        return items;
    const QSqlRecord record = query.record();
    LibraryRowReader reader(record);
    const int playlistHeadColumn = record.indexOf(QStringLiteral("playlist_head"));
    const QString keyText = linkKeyText();
    while (query.next()) {
        LibraryItemPtr item(new LibraryItem);
        itemFromQuery(query, reader, playlistHeadColumn, keyText, *item);
        items << item;
    }
    return items;
}

void LibraryData::itemFromQuery(const QSqlQuery &query, LibraryRowReader &reader, int playlistHeadColumn,
                                const QString &keyText, LibraryItem &item)
{
    reader.read(query, item);
    item.downloadUrl = decryptedLink(item.downloadUrl, keyText);
    // Bulk-loaded items carry no meta document; the pages that receive them never read it.
    item.meta.clear();
    if (playlistHeadColumn >= 0)
        item.playlistHead = query.value(playlistHeadColumn).toString();
}
