#pragma once

#include <QSet>
#include <QSqlRecord>
#include <QString>

class LibraryItem;
class QSqlQuery;

// Fills LibraryItems from the rows of a library item query. The columns are looked up once per query,
// so reading a large library costs no name lookups per row; a column the query lacks reads as empty or 0.
class LibraryRowReader final
{
public:
    explicit LibraryRowReader(const QSqlRecord &record);

    void read(const QSqlQuery &query, LibraryItem &item);
    // A filed item's tags reduced to what its row shows (the artist), one shared text per artist: a bulk load of a
    // large library keeps no more of them.
    QString shownMeta(const QString &meta);

private:
    // One copy of a value many rows repeat (format, site icon, duration, minute of creation), shared by the items of
    // this read.
    QString shared(const QString &text);

    int m_relativepath;
    int m_location;
    int m_format;
    int m_sourceUrl;
    int m_downloadUrl;
    int m_title;
    int m_medialocation;
    int m_filesize;
    int m_insertTime;
    int m_state;
    int m_locationId;
    int m_duration;
    int m_createtm;
    int m_snapshot;
    int m_favicon;
    int m_quality;
    int m_specQuality;
    int m_hasCc;
    int m_showSnapshot;
    int m_isBatch;
    int m_meta;
    int m_errorCode;
    int m_errorDetail;
    QString m_storageFolder; // looked up on the first row that is still downloading
    QSet<QString> m_shared;
};
