#include "searchthumbnails.h"

#include "app/picturereader.h"
#include "data/storagepath.h"
#include "widgets/picturefetcher.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

namespace {

constexpr int kBandWidth = 124;
constexpr int kBandHeight = 70;
constexpr int kLargeSide = 500;
// Read down to this before cutting: still large enough to count as large, never held whole.
const QSize kReadBound(2 * kLargeSide, 2 * kLargeSide);
constexpr int kCornerRadius = 6;
constexpr int kInstagram = 6;
constexpr int kTikTok = 7;

// Photo and short-video pictures are shown whole, letter-boxed on a grey tile, never cut to the band.
bool isLetterboxed(int siteType)
{
    return siteType == kInstagram || siteType == kTikTok;
}

// What a tile costs the kept ones: its pixels' KiB.
int costKiB(int width, int height)
{
    return qMax(1, width * height * 4 / 1024);
}

QImage roundedImage(const QImage &picture, int radius)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(out.rect()), radius, radius);
    painter.setClipPath(path);
    painter.drawImage(0, 0, picture);
    return out;
}

} // namespace

SearchThumbnails *SearchThumbnails::instance()
{
    static SearchThumbnails *thumbnails = new SearchThumbnails;
    return thumbnails;
}

SearchThumbnails::SearchThumbnails()
    : m_tiles(kKeptTiles * costKiB(kTileWidth, kTileHeight))
{
}

QString SearchThumbnails::mappedFile(int uuid) const
{
    const Tile *tile = m_tiles.object(uuid);
    return tile ? tile->file : QString();
}

QImage SearchThumbnails::cutToBand(const QImage &picture, bool *cut)
{
    *cut = false;
    const int band = static_cast<int>(picture.width() * double(kBandHeight) / kBandWidth);
    if (picture.isNull() || band >= picture.height())
        return picture;
    *cut = true;
    const QImage strip = picture.copy(0, (picture.height() - band) / 2, picture.width(), band);
    if (picture.width() > kLargeSide || band > kLargeSide)
        return strip.scaled(kBandWidth, kBandHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return strip;
}

QImage SearchThumbnails::tiktokTile(const QImage &picture)
{
    QImage tile(kTileWidth, kTileHeight, QImage::Format_RGB32);
    tile.fill(QColor(247, 247, 247));
    if (picture.height() <= 0)
        return tile;
    const int width = picture.width() * kTileHeight / picture.height();
    QPainter painter(&tile);
    painter.drawImage((kTileWidth - width) / 2, 0,
                      picture.scaled(width, kTileHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return tile;
}

QImage SearchThumbnails::displayImage(const QImage &picture, int siteType)
{
    if (picture.isNull())
        return {};
    if (isLetterboxed(siteType))
        return tiktokTile(picture);
    // Scaled here once instead of by the label at every paint, as the label would stretch it.
    return roundedImage(picture.scaled(kTileWidth, kTileHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        kCornerRadius);
}

bool SearchThumbnails::saveOver(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
    return writer.write(picture) && file.commit();
}

SearchThumbnails::Prepared SearchThumbnails::prepareFile(const QString &path, int siteType)
{
    Prepared prepared;
    QImage picture = PictureReader::read(path, kReadBound);
    if (picture.isNull())
        return prepared;
    prepared.valid = true;
    if (!isLetterboxed(siteType)) {
        bool cut = false;
        picture = cutToBand(picture, &cut);
        // A failed write leaves the fetched file as it was: it is cut again the next time.
        if (cut && !saveOver(picture, path))
            qWarning("[SearchThumbnails] could not rewrite a thumbnail");
    }
    prepared.display = displayImage(picture, siteType);
    return prepared;
}

void SearchThumbnails::fetch(int uuid, const QString &url, int siteType, QObject *receiver, const Callback &done)
{
    const Tile *tile = uuid == -1 ? nullptr : m_tiles.object(uuid);
    if (tile && tile->siteType == siteType) {
        const QPixmap kept = tile->picture;
        done(kept);
        return;
    }
    if (tile) {
        prepareLater(uuid, tile->file, siteType, receiver, done);
        return;
    }
    // The fetcher decodes only down to the tile's height; the worker reads the file down to its own bound.
    QPointer<QObject> guard(receiver);
    // The tile is what is kept: the fetcher's picture only tells that the file is there and decodes.
    PictureFetcher::instance()->fetchScaled(
        url, kTileHeight, receiver,
        [=](const QPixmap &picture) {
            if (!guard)
                return;
            if (picture.isNull()) {
                done(QPixmap());
                return;
            }
            prepareLater(uuid, StoragePath::snapshotPath(url.trimmed()), siteType, receiver, done);
        },
        PictureFetcher::Keep::No);
}

void SearchThumbnails::prepareLater(int uuid, const QString &path, int siteType, QObject *receiver,
                                    const Callback &done)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([=] {
        const Prepared prepared = prepareFile(path, siteType);
        QMetaObject::invokeMethod(
            this,
            [=] {
                const QPixmap shown = QPixmap::fromImage(prepared.display);
                if (prepared.valid && !shown.isNull() && uuid != -1)
                    m_tiles.insert(uuid, new Tile { path, siteType, shown }, costKiB(shown.width(), shown.height()));
                if (guard)
                    done(shown);
            },
            Qt::QueuedConnection);
    });
}
