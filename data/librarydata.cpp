#include "librarydata.h"

#include "app/linkcrypto.h"
#include "data/connectionpool.h"
#include "data/libraryrowreader.h"
#include "data/storagepath.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadPool>
#include <QVariant>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const char kConnectionName[] = "libraryDataSqlite3";

// Below this many items a load decrypts its links on its own thread; above it the work is shared out.
constexpr int kLinksPerTask = 4000;

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("http"));
}

// The stored links of a load, end to end in one block and out of the items until decrypted. Kept in the items, each
// would be freed after decryption and leave a gap beside every item the load keeps: 40 MB at 100 000 items.
struct StoredLinks
{
    QByteArray text;
    QVector<int> ends;

    void take(QString &link)
    {
        text += link.toUtf8();
        ends << text.size();
        link.clear();
    }

    QString at(int index) const
    {
        const int begin = index == 0 ? 0 : ends.at(index - 1);
        return QString::fromUtf8(text.constData() + begin, ends.at(index) - begin);
    }
};

void decryptLinks(const QVector<LibraryItemPtr> &items, const StoredLinks &links, int begin, int end,
                  const QString &keyText)
{
    for (int i = begin; i < end; ++i)
        items.at(i)->downloadUrl = LibraryData::decryptedLink(links.at(i), keyText);
}

// Decryption is the largest part of a big load and needs no connection, so it runs on all cores. The items
// are still private to this load: no other thread sees them before the pool is done.
void decryptAllLinks(const QVector<LibraryItemPtr> &items, const StoredLinks &links, const QString &keyText)
{
    if (items.size() <= kLinksPerTask) {
        decryptLinks(items, links, 0, items.size(), keyText);
        return;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (int begin = 0; begin < items.size(); begin += kLinksPerTask) {
        const int end = qMin(begin + kLinksPerTask, items.size());
        pool.start(QRunnable::create(
            [&items, &links, &keyText, begin, end] { decryptLinks(items, links, begin, end, keyText); }));
    }
    pool.waitForDone();
}

} // namespace

LibraryData::LibraryData(HeldBytes heldBytes)
    : m_heldBytes(std::move(heldBytes))
{
}

LibraryData::~LibraryData()
{
    ConnectionPool::closeConnection(m_database);
}

QString LibraryData::decryptedLink(const QString &storedValue, const QString &keyText)
{
    if (storedValue.isEmpty() || isLink(storedValue))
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
    releaseLoadMemory();
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(queryItems(sql));
    releaseLoadMemory();
}

// A bulk load reads every page of the table through this connection's cache and frees as much again as it keeps
// (the query's values, the stored links); neither is needed until the next load, which is rare.
void LibraryData::releaseLoadMemory()
{
    if (m_database.isOpen())
        QSqlQuery(m_database).exec(QStringLiteral("PRAGMA shrink_memory"));
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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
    StoredLinks links;
    while (query.next()) {
        LibraryItemPtr item = LibraryItemPtr::create();
        itemFromQuery(query, reader, playlistHeadColumn, *item);
        links.take(item->downloadUrl);
        // An unfinished row shows from the start how far it got, which only its partial files tell.
        if (item->isDownloading() && m_heldBytes)
            item->setDownloadedSize(m_heldBytes(item->filePath));
        items << item;
    }
    decryptAllLinks(items, links, linkKeyText());
    return items;
}

// The stored link is decrypted afterwards for all rows at once (decryptAllLinks).
void LibraryData::itemFromQuery(const QSqlQuery &query, LibraryRowReader &reader, int playlistHeadColumn,
                                LibraryItem &item)
{
    reader.read(query, item);
    // A finished item keeps of its tags what its row shows, as one filed in this run does; an unfinished one keeps
    // them all for its file's tags. Nor does a finished one keep the path inside its folder: its full path is what
    // the pages and the player use (8 MB at 100 000 rows).
    if (!item.isDownloading()) {
        item.meta = reader.shownMeta(item.meta);
        item.relativepath.clear();
    }
    if (playlistHeadColumn >= 0)
        item.playlistHead = query.value(playlistHeadColumn).toString();
}
