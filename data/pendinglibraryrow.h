#pragma once

#include <QString>

// One library row waiting for the database writer; the fields are the columns of its INSERT.
struct PendingLibraryRow
{
    QString snapshot;
    QString favicon;
    int quality = 0;
    int has_cc = 0;
    int hideThumbnails = 0; // nonzero: the item's thumbnails are hidden (show_snapshot 0)
    QString title;
    qint64 filesize = 0;
    QString format;
    QString meta;
    int medialocation = 0;
    int locationId = 0;
    QString relativepath;
    QString duration;
    QString downloadUrl; // plain; encrypted when written
    QString sourceUrl;
    int is_batch = 0;
    int state = 0;
    QString playlist_head;
    int insert_time = 0;
};
