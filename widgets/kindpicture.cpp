/*
 * Maps kind bits to a bundled placeholder image and serves it through the pixmap cache, keyed by
 * resource path.
 */
#include "kindpicture.h"

#include "data/libraryitem.h"

#include <QPixmapCache>

QString kindPicturePath(int kind)
{
    if (kind & LibraryItem::KindImage)
        return QStringLiteral(":/image/downloading_photo.png");
    if (kind & LibraryItem::KindVideo)
        return QStringLiteral(":/image/downloading_video.png");
    if (kind & LibraryItem::KindMusic)
        return QStringLiteral(":/image/downloading_music.png");
    return QString();
}

QPixmap kindPicture(int kind)
{
    const QString path = kindPicturePath(kind);
    QPixmap picture;
    // Only a successful load is cached, so a failed one returns a null pixmap and is tried again
    // next time.
    if (!path.isEmpty() && !QPixmapCache::find(path, &picture) && picture.load(path))
        QPixmapCache::insert(path, picture);
    return picture;
}
