#pragma once

#include <QPixmap>
#include <QString>

// The picture of what a row brings (sound, video, picture) in the edition's colours: a row's tile shows it until a
// picture of the media exists, in place of an empty grey box. Kind bits as in LibraryItem; the first of picture,
// video, sound wins; empty for anything else.
QString kindPicturePath(int kind);
// The same picture, loaded once and kept in the pixmap cache.
QPixmap kindPicture(int kind);
