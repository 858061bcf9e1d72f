#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the demo site offers: one entry per media page, each at "/watch?v=<id>".
struct DemoItem
{
    enum class Kind { Music, Video, Picture, Stream };

    QString id;
    Kind kind = Kind::Music;
    QString title;
    QString artist;
    QString album;
    QString media;       // file under /media/, or the manifest of a video or stream
    QString mimeType;    // of `media`
    QString cover;       // picture under /media/
    int seconds = 0;
    bool membersOnly = false;
    // How the site hands out `media`: whole, slowly (so that its download is still running a minute later), or
    // not at all (the file is gone and its download fails).
    enum class Delivery { Whole, Slow, Missing };
    Delivery delivery = Delivery::Whole;
};

// A list page: a playlist at "/playlist?list=<id>", a channel at "/@<id>", or the photo feed at
// "/instagram.com/<id>" (its path names the photo site, so the program shows it as a grid).
struct DemoList
{
    QString id;
    QString title;
    QString description;
    QStringList items; // item ids in order
};

class DemoCatalog final
{
public:
    static const QList<DemoItem> &items();
    static const DemoItem *item(const QString &id);
    static const DemoList &playlist();
    static const DemoList &channel();
    static const DemoList &photos();
    // A short playlist that fills a one-at-a-time queue with every state: its first song's file is gone, its
    // second one's crawls in, and the third waits behind it.
    static const DemoList &bumpyList();
    // The playlist with this id, or null.
    static const DemoList *playlist(const QString &id);
    // Music whose title, artist or album contains every word of the query (case-insensitive).
    static QList<const DemoItem *> search(const QString &query);

    static constexpr int kPlaylistSize = 45;
};
