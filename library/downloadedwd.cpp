/*
 * Configures the shared list page; file type 0 makes it also maintain the hub's downloaded-items
 * index.
 */
#include "downloadedwd.h"

DownloadedWd::DownloadedWd(QWidget *parent)
    : LibraryListPage(
        { 0, 20, false, LibraryItem::KindMusic | LibraryItem::KindVideo | LibraryItem::KindImage, 16, -1, true },
        parent)
{
    setObjectName(QStringLiteral("DownloadedWd"));
}
