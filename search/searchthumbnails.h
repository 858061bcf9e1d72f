#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

// The thumbnails of the list rows. A picture is fetched once per result through the shared picture fetcher;
// a worker of the thread pool cuts it to the row's 124:70 band, shrinks a large one and writes it back over the
// cache file. The tiles of the latest results are kept, so a row built again (the list's row window scrolled) shows
// its picture at once; older ones go, oldest first, and are read again from their file when asked for: search
// after search costs no more memory.
// TikTok pictures, which are portrait, and the grid tiles' pictures are shown on a grey tile instead. Everything
// but the worker runs on the GUI thread; the GUI thread only turns the finished picture into a pixmap.
class SearchThumbnails final : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QPixmap &picture)>;

    static constexpr int kTileWidth = 160;
    static constexpr int kTileHeight = 90;
    // The tiles kept: a few pages of results.
    static constexpr int kKeptTiles = 100;

    static SearchThumbnails *instance();

    // The picture of result `uuid` from `url` for a row of the site type, handed to `done` at once when the
    // result's picture was fetched before, else once it is ready; a null picture when it cannot be had. Nothing
    // is called once `receiver` is gone.
    void fetch(int uuid, const QString &url, int siteType, QObject *receiver, const Callback &done);
    // The file of the result's picture while its tile is kept, "" otherwise.
    QString mappedFile(int uuid) const;

    // The 124:70 band of a picture, centred vertically, shrunk to 124 x 70 when large; `cut` tells whether the
    // picture changed (a picture no taller than its band is kept as it is).
    static QImage cutToBand(const QImage &picture, bool *cut);
    // A picture scaled to the tile's height and centred on a grey 160 x 90 tile: a portrait one gets grey bands,
    // a wide one loses both sides.
    static QImage tiktokTile(const QImage &picture);
    // What the row's 160 x 90 label shows of a picture file.
    static QImage displayImage(const QImage &picture, int siteType);

private:
    struct Prepared
    {
        QImage display;
        bool valid = false;
    };
    struct Tile
    {
        QString file;
        int siteType = 0;
        QPixmap picture;
    };

    SearchThumbnails();

    static Prepared prepareFile(const QString &path, int siteType);
    static bool saveOver(const QImage &picture, const QString &path);
    void prepareLater(int uuid, const QString &path, int siteType, QObject *receiver, const Callback &done);

    // Result number -> its file and tile, the least recently used going first; the cost is the tile's KiB.
    QCache<int, Tile> m_tiles;
};
