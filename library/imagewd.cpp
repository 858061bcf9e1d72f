/*
 * Configures the shared list page for pictures, with a sliding window of ten rows.
 */
#include "imagewd.h"

ImageWd::ImageWd(QWidget *parent)
    : LibraryListPage({ LibraryItem::KindImage, 10, true, LibraryItem::KindImage, 8, LibraryItem::KindImage, false },
                      parent)
{
    setObjectName(QStringLiteral("ImageWd"));
}
