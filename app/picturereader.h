#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Picture files read at the size they are shown: the header's size decides how large the decoded picture is, so
// a huge picture from a hostile server never lives whole in memory. Safe on any thread.
class PictureReader final
{
public:
    // Pictures with more pixels than this are not decoded at all, as if broken (8K and large photos still are).
    static constexpr qint64 kMaxPixels = 50'000'000;

    // The picture read down to fit `bound` with its shape kept (a side of 0 leaves that side free, QSize() reads
    // it whole); never read larger than it is. Null when the file holds no picture, its header tells no size,
    // or it has more than kMaxPixels.
    static QImage read(const QString &path, const QSize &bound);
};
