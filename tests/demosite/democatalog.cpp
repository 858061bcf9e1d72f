/*
 * Holds the demo site's fixed content and answers lookups in it. The items are built once, on
 * first use, and do not change afterwards, so the pointers that item() and search() return stay
 * valid while the program runs. The lists hold ids instead of items; DemoPages::feed() resolves
 * them through item() and uses the result at once, so each id in a list must exist among the
 * items.
 */
#include "democatalog.h"

#include <algorithm>
#include <tuple>

namespace {

DemoItem music(const QString &id, const QString &title, const QString &artist, const QString &album,
               const QString &media, const QString &mimeType, const QString &cover)
{
    DemoItem item;
    item.id = id;
    item.title = title;
    item.artist = artist;
    item.album = album;
    item.media = media;
    item.mimeType = mimeType;
    item.cover = cover;
    // DemoMedia renders a song with this length, so the number sets both the stated and the real
    // duration.
    item.seconds = 12;
    return item;
}

DemoItem video(const QString &id, DemoItem::Kind kind, const QString &title, const QString &media,
               const QString &mimeType, const QString &cover)
{
    // Starts from a song so that the shared fields are filled in one place, then replaces the kind
    // and the length. The album stays empty.
    DemoItem item = music(id, title, QStringLiteral("Demo Studio"), QString(), media, mimeType, cover);
    item.kind = kind;
    // A picture has no length, and its zero keeps the duration out of the page's JSON-LD. The 6
    // matches the six-second clips and manifests in demomedia.cpp.
    item.seconds = kind == DemoItem::Kind::Picture ? 0 : 6;
    return item;
}

QList<DemoItem> makeItems()
{
    // The first three entries must stay the three songs in this order: items() and the ffmpeg jobs
    // in demomedia.cpp pick them by index.
    QList<DemoItem> items {
        music("morning-light", "Morning Light", "The Demo Band", "Demo Sessions", "morning-light.mp3", "audio/mpeg",
              "cover-morning-light.jpg"),
        music("river-song", "River Song", "Ada Lark", "Quiet Water", "river-song.m4a", "audio/mp4",
              "cover-river-song.jpg"),
        music("night-drive", "Night Drive", "Neon Rows", "Late Hours", "night-drive.opus", "audio/opus",
              "cover-night-drive.jpg"),
        video("city-lights", DemoItem::Kind::Video, "City Lights", "city-lights.mpd", "application/dash+xml",
              "poster-city-lights.jpg"),
        video("harbour-tour", DemoItem::Kind::Video, "Harbour Tour", "harbour-tour.mpd", "application/dash+xml",
              "poster-harbour-tour.jpg"),
        video("live-stage", DemoItem::Kind::Stream, "Live Stage", "live-stage/master.m3u8", "application/x-mpegURL",
              "poster-live-stage.jpg"),
        video("mountain-view", DemoItem::Kind::Picture, "Mountain View", "mountain-view.jpg", "image/jpeg",
              "mountain-view.jpg"),
    };
    // Shares the file and cover of "morning-light", so it needs no ffmpeg job of its own.
    DemoItem members = music("members-mix", "Members Mix", "The Demo Band", "Members Only", "morning-light.mp3",
                             "audio/mpeg", "cover-morning-light.jpg");
    members.membersOnly = true;
    items.append(members);
    DemoItem slow = music("long-road", "Long Road", "Ada Lark", "Slow Hours", "long-road.mp3", "audio/mpeg",
                          "cover-long-road.jpg");
    slow.delivery = DemoItem::Delivery::Slow;
    // Only the cover of this song is made; no job produces lost-tape.mp3.
    DemoItem lost = music("lost-tape", "Lost Tape", "Neon Rows", "Late Hours", "lost-tape.mp3", "audio/mpeg",
                          "cover-lost-tape.jpg");
    lost.delivery = DemoItem::Delivery::Missing;
    items << slow << lost;
    return items;
}

} // namespace

const QList<DemoItem> &DemoCatalog::items()
{
    // A static local is initialised once, even when several threads call this first at the same
    // time.
    static const QList<DemoItem> all = [] {
        QList<DemoItem> list = makeItems();
        // The playlist's tracks reuse the three songs' files under titles of their own.
        for (int i = 1; i <= kPlaylistSize; ++i) {
            // Cycles through the first three items: track 1 takes item 0, track 3 item 2, track 4
            // item 0 again, and track 45 item 2 (44 % 3).
            const DemoItem &base = list.at((i - 1) % 3);
            DemoItem track = base;
            // Padded to two digits, so 7 gives "demo-07". playlist() builds its ids with the same
            // pattern, and both must change together. The "demo-" prefix also keeps these entries
            // off the index page.
            track.id = QStringLiteral("demo-%1").arg(i, 2, 10, QLatin1Char('0'));
            track.title = QStringLiteral("Demo Track %1").arg(i, 2, 10, QLatin1Char('0'));
            track.album = QStringLiteral("Demo Mix");
            list.append(track);
        }
        // The photo feed's pictures reuse the covers and posters.
        for (const auto &[id, title, file] : { std::tuple { "demo-photo-1", "Riverside", "cover-river-song.jpg" },
                                               std::tuple { "demo-photo-2", "Stage Lights", "poster-live-stage.jpg" },
                                               std::tuple { "demo-photo-3", "Night Sky", "cover-night-drive.jpg" } })
            list.append(video(id, DemoItem::Kind::Picture, title, file, "image/jpeg", file));
        return list;
    }();
    return all;
}

const DemoItem *DemoCatalog::item(const QString &id)
{
    // items() returns a reference to the static list, so the address of an element outlives this
    // loop.
    for (const DemoItem &each : items()) {
        if (each.id == id)
            return &each;
    }
    return nullptr;
}

const DemoList &DemoCatalog::playlist()
{
    static const DemoList list = [] {
        // The size also appears in words in this description, so a change of kPlaylistSize has to
        // be repeated here.
        DemoList playlist { QStringLiteral("PLdemo45"), QStringLiteral("Demo Mix"),
                            QStringLiteral("Forty-five short demo tracks"), {} };
        for (int i = 1; i <= kPlaylistSize; ++i)
            playlist.items << QStringLiteral("demo-%1").arg(i, 2, 10, QLatin1Char('0'));
        return playlist;
    }();
    return list;
}

const DemoList &DemoCatalog::channel()
{
    static const DemoList list { QStringLiteral("demo-studio"),
                                 QStringLiteral("Demo Studio"),
                                 QStringLiteral("Songs, clips and streams of the demo site"),
                                 { "morning-light", "river-song", "night-drive", "city-lights", "harbour-tour",
                                   "live-stage", "demo-01", "demo-02", "demo-03", "demo-04", "demo-05", "demo-06" } };
    return list;
}

const DemoList &DemoCatalog::photos()
{
    // Has the same id as the channel; only the path in front of it tells the two pages apart.
    static const DemoList list { QStringLiteral("demo-studio"),
                                 QStringLiteral("Demo Studio photos"),
                                 QStringLiteral("Photos and clips of the demo site"),
                                 { "mountain-view", "city-lights", "demo-photo-1", "harbour-tour", "demo-photo-2",
                                   "demo-photo-3" } };
    return list;
}

const DemoList &DemoCatalog::bumpyList()
{
    static const DemoList list { QStringLiteral("PLbumpy"),
                                 QStringLiteral("Bumpy Road"),
                                 QStringLiteral("A song whose file is gone, one that crawls in, and one that waits"),
                                 { "lost-tape", "long-road", "night-drive" } };
    return list;
}

const DemoList *DemoCatalog::playlist(const QString &id)
{
    // Only these two lists are looked up here, so the id of the channel or the photo feed gives
    // null.
    for (const DemoList *list : { &playlist(), &bumpyList() }) {
        if (list->id == id)
            return list;
    }
    return nullptr;
}

QList<const DemoItem *> DemoCatalog::search(const QString &query)
{
    // A blank query leaves no words at all.
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<const DemoItem *> found;
    for (const DemoItem &each : items()) {
        // Leaves out items that are not music, need a sign-in or are not delivered whole, so a
        // song found here can be downloaded normally.
        if (each.kind != DemoItem::Kind::Music || each.membersOnly || each.delivery != DemoItem::Delivery::Whole)
            continue;
        // The spaces between the fields keep a word from matching across the end of one and the
        // start of the next.
        const QString text = each.title + QLatin1Char(' ') + each.artist + QLatin1Char(' ') + each.album;
        // Words match as parts of the text and may be spread over the fields. "ada lark" finds
        // River Song and the fifteen playlist tracks made from it, which keep its artist, but not
        // Long Road, which is slow.
        const bool all = std::all_of(words.cbegin(), words.cend(),
                                     [&](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
        // all_of() is true for an empty list, so without the second test a blank query would
        // return all searchable songs.
        if (all && !words.isEmpty())
            found << &each;
    }
    return found;
}
