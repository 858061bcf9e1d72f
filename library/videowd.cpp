/*
 * Configures the shared library list page to show video items.
 */
#include "videowd.h"

VideoWd::VideoWd(QWidget *parent)
    : LibraryListPage({ LibraryItem::KindVideo, 15, true, LibraryItem::KindVideo, 2, 0, false }, parent)
{
    setObjectName(QStringLiteral("VideoWd"));
}
