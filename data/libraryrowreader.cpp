/*
 * Loading a row takes two stages: the constructor turns column names into positions once, then
 * read() uses those positions for each row it is given. A reader therefore fits only queries whose
 * columns stand in the order of the record it was built from. Texts that repeat across rows go
 * through m_shared, which relies on QString's implicit sharing and lives as long as the reader.
 * read() and shownMeta() change the reader's own state without a lock, so one reader must not be
 * used by two threads at once.
 */
#include "libraryrowreader.h"

#include "data/libraryitem.h"
#include "data/storagepath.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace {

// QSqlRecord::indexOf gives -1 for an absent name. Stopping it here avoids the warning
// QSqlQuery::value would log for each such read.
QVariant column(const QSqlQuery &query, int index)
{
    return index < 0 ? QVariant() : query.value(index);
}

// "/a" becomes "/a/" and "/a/" stays as it is. An empty location stays empty, so the joined path
// is not turned into one that starts at the root.
QString folderOf(const QString &location)
{
    if (location.isEmpty() || location.endsWith(QLatin1Char('/')))
        return location;
    return location + QLatin1Char('/');
}

// "yyyy-MM-dd hh:mm:ss" as SQLite writes it becomes "yyyy/MM/dd hh:mm" without a date parse per row.
QString createTimeText(const QVariant &value)
{
    const QString text = value.toString();
    // The length test comes first because at() must not go past the end. Only the separators are
    // checked, not the digits: "2024-03-05 14:07:59" gives "2024/03/05 14:07", while a "T" at
    // position 10 goes to the slower parse below.
    if (text.size() >= 16 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')
        && text.at(10) == QLatin1Char(' ') && text.at(13) == QLatin1Char(':')) {
        QString result = text.left(16);
        result[4] = QLatin1Char('/');
        result[7] = QLatin1Char('/');
        return result;
    }
    // A null or unparsable value makes an invalid QDateTime, whose text is empty.
    return value.toDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

} // namespace

LibraryRowReader::LibraryRowReader(const QSqlRecord &record)
    : m_relativepath(record.indexOf(QStringLiteral("relativepath")))
    , m_location(record.indexOf(QStringLiteral("location")))
    , m_format(record.indexOf(QStringLiteral("format")))
    , m_sourceUrl(record.indexOf(QStringLiteral("sourceUrl")))
    , m_downloadUrl(record.indexOf(QStringLiteral("downloadUrl")))
    , m_title(record.indexOf(QStringLiteral("title")))
    , m_medialocation(record.indexOf(QStringLiteral("medialocation")))
    , m_filesize(record.indexOf(QStringLiteral("filesize")))
    , m_insertTime(record.indexOf(QStringLiteral("insert_time")))
    , m_state(record.indexOf(QStringLiteral("state")))
    , m_locationId(record.indexOf(QStringLiteral("locationId")))
    , m_duration(record.indexOf(QStringLiteral("duration")))
    , m_createtm(record.indexOf(QStringLiteral("createtm")))
    , m_snapshot(record.indexOf(QStringLiteral("snapshot")))
    , m_favicon(record.indexOf(QStringLiteral("favicon")))
    , m_quality(record.indexOf(QStringLiteral("quality")))
    , m_specQuality(record.indexOf(QStringLiteral("spec_quality")))
    , m_hasCc(record.indexOf(QStringLiteral("has_cc")))
    , m_showSnapshot(record.indexOf(QStringLiteral("show_snapshot")))
    , m_isBatch(record.indexOf(QStringLiteral("is_batch")))
    , m_meta(record.indexOf(QStringLiteral("meta")))
    , m_errorCode(record.indexOf(QStringLiteral("error_code")))
    , m_errorDetail(record.indexOf(QStringLiteral("error_detail")))
{
}

// Returns the copy already in the pool, so the second row with "mp4" drops its own buffer and
// points to the first row's.
QString LibraryRowReader::shared(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto known = m_shared.constFind(text);
    if (known != m_shared.constEnd())
        return *known;
    m_shared.insert(text);
    return text;
}

QString LibraryRowReader::shownMeta(const QString &meta)
{
    // These text tests spare most needless JSON parsing. An empty artist written with a space
    // after the colon slips past them and is caught after the trim.
    if (!meta.contains(QLatin1String("\"artist\"")) || meta.contains(QLatin1String("\"artist\":\"\"")))
        return QString();
    // Malformed JSON yields an empty object and so an empty artist.
    const QString artist
        = QJsonDocument::fromJson(meta.toUtf8()).object().value(QLatin1String("artist")).toString().trimmed();
    if (artist.isEmpty())
        return QString();
    return shared(QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("artist"), artist } }).toJson(QJsonDocument::Compact)));
}

// The query must already stand on a row.
void LibraryRowReader::read(const QSqlQuery &query, LibraryItem &item)
{
    item.relativepath = column(query, m_relativepath).toString();
    // Sized exactly: a plain sum grows the first part and keeps the slack for the item's life.
    const QString folder = folderOf(column(query, m_location).toString());
    QString path;
    path.reserve(folder.size() + item.relativepath.size());
    item.filePath = path.append(folder).append(item.relativepath);
    item.format = shared(column(query, m_format).toString());
    item.sourceUrl = column(query, m_sourceUrl).toString();
    item.downloadUrl = column(query, m_downloadUrl).toString();
    item.title = column(query, m_title).toString();
    item.medialocation = column(query, m_medialocation).toInt();
    // Read as 64 bits, since a file over 2 GB does not fit an int.
    item.setFileSize(column(query, m_filesize).toLongLong());
    item.fileId = column(query, m_insertTime).toInt();
    item.state = column(query, m_state).toInt();
    item.locationId = column(query, m_locationId).toInt();
    item.setDuration(shared(column(query, m_duration).toString()));
    item.createtm = shared(createTimeText(column(query, m_createtm)));
    item.snapshot = column(query, m_snapshot).toString();
    item.favicon = shared(column(query, m_favicon).toString());
    item.quality = column(query, m_quality).toInt();
    item.specQuality = column(query, m_specQuality).toInt();
    item.hasCc = column(query, m_hasCc).toInt();
    item.showSnapshot = column(query, m_showSnapshot).toInt();
    item.isBatch = column(query, m_isBatch).toInt();
    item.meta = column(query, m_meta).toString();
    const int errorCode = column(query, m_errorCode).toInt();
    // With code 0 the item keeps whatever HTTP code and sign-in address it had before.
    if (errorCode != 0) {
        item.setHttpCode(errorCode);
        item.signInUrl = column(query, m_errorDetail).toString();
    }
    // Asked only after the row's values are stored, and it replaces the path built above.
    if (item.isDownloading()) {
        // Empty means not looked up yet. No separator is added when joining below, unlike in
        // folderOf.
        if (m_storageFolder.isEmpty())
            m_storageFolder = StoragePath::storageFolder();
        item.filePath = m_storageFolder + item.relativepath;
    }
}
