#include "picturereader.h"

#include <QImageReader>

namespace {

QSize fitted(const QSize &size, const QSize &bound)
{
    const QSize box(bound.width() > 0 ? bound.width() : size.width(), bound.height() > 0 ? bound.height() : size.height());
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

QImage PictureReader::read(const QString &path, const QSize &bound)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    const QSize target = fitted(size, bound);
    // The decoders of the common formats read down line by line; the others at least never hand on a huge one.
    if (target != size)
        reader.setScaledSize(target);
    return reader.read();
}

