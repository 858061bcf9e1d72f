/*
 * Renders the demo site's pages and its RSS feed from the catalogue as UTF-8 bytes. The HTML pages
 * go through html(), which escapes the title but inserts head and body as they are, so the page
 * methods escape catalogue text before they build markup. An item's page describes its media in
 * JSON-LD, while a list is sent as a feed that a browser turns into a page with the stylesheet
 * from feedStyle(). The base address given to the constructor is put in front of the absolute
 * links.
 */
#include "demopages.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Used by html() and also by feedStyle(), where it becomes part of an XML document. It must
// therefore stay free of angle brackets that open a tag and of ampersands.
const char kStyle[] = "body{margin:0;font-family:'Open Sans',sans-serif;background:#f4f6fa;color:#101417}"
                      "header{background:#1c8dfc;color:#fff;padding:14px 32px;font-size:20px;font-weight:600}"
                      "header a{color:#fff;text-decoration:none}"
                      "main{max-width:960px;margin:24px auto;padding:0 24px}"
                      ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(200px,1fr));gap:16px}"
                      ".card{background:#fff;border-radius:12px;overflow:hidden;box-shadow:0 2px 8px rgba(0,0,0,.08);"
                      "text-decoration:none;color:inherit}"
                      ".card img{width:100%;height:150px;object-fit:cover;display:block}"
                      ".card div{padding:10px 12px}.card small{color:#797979}"
                      ".media{display:flex;gap:24px;align-items:flex-start}"
                      ".media img{width:360px;border-radius:12px}.muted{color:#797979}"
                      "form{background:#fff;padding:24px;border-radius:12px;max-width:360px}"
                      "input{display:block;width:100%;margin:6px 0 14px;padding:8px;box-sizing:border-box;font:inherit}"
                      "button{background:#1c8dfc;color:#fff;border:0;border-radius:8px;padding:10px 20px;font:inherit}";

QString escaped(const QString &text)
{
    // Also escapes double quotes, so the result fits into a double-quoted attribute. Single quotes
    // are left alone.
    return text.toHtmlEscaped();
}

QByteArray html(const QString &title, const QString &head, const QString &body)
{
    // The four values are passed in one arg() call, which fills all markers in a single pass. With
    // chained calls, a percent sign followed by a digit in the style or body could be taken for a
    // marker.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title>\n"
                          "<style>%2</style>\n%3</head>\n<body><header><a href=\"/\">Demo Tunes</a></header>\n"
                          "<main>%4</main></body></html>\n")
        .arg(escaped(title), QLatin1String(kStyle), head, body)
        .toUtf8();
}

QString kindText(const DemoItem &item)
{
    // Has no default branch, so the compiler can warn when a new kind is not handled. The text is
    // returned unescaped; card(), item() and feed() escape it.
    switch (item.kind) {
    case DemoItem::Kind::Music:
        return item.artist;
    case DemoItem::Kind::Video:
        return QStringLiteral("Video · 720p, 360p");
    case DemoItem::Kind::Stream:
        return QStringLiteral("HLS stream");
    case DemoItem::Kind::Picture:
        return QStringLiteral("Picture");
    }
    return QString();
}

// Music plays in the browser; the player is made by the script so that the page's media stays the JSON-LD's.
const char kPlayerScript[] = "<script>window.addEventListener('load',function(){var p=document.createElement('audio');"
                             "p.controls=true;p.src=document.querySelector('.media').dataset.media;"
                             "document.getElementById('player').appendChild(p);});</script>";

} // namespace

// The paths added to the base start with a slash, so it has to be given without one at the end.
DemoPages::DemoPages(const QString &base)
    : m_base(base)
{
}

QString DemoPages::playlistUrl(const DemoList &list) const
{
    return m_base + QStringLiteral("/playlist?list=") + list.id;
}

QString DemoPages::channelUrl() const
{
    return m_base + QStringLiteral("/@") + DemoCatalog::channel().id;
}

QString DemoPages::photosUrl() const
{
    // The channel has the same id, so this path is what tells the photo feed from it.
    return m_base + QStringLiteral("/instagram.com/") + DemoCatalog::photos().id;
}

QString DemoPages::card(const DemoItem &item) const
{
    // Ids and file names go in unescaped, because those in the catalogue are plain letters,
    // digits, dots and hyphens.
    return QStringLiteral("<a class=\"card\" href=\"%1\"><img src=\"%2\" alt=\"\"><div><b>%3</b><br><small>%4</small>"
                          "</div></a>\n")
        .arg(watchUrl(item.id), mediaUrl(item.cover), escaped(item.title), escaped(kindText(item)));
}

QByteArray DemoPages::index() const
{
    QString cards;
    for (const DemoItem &item : DemoCatalog::items()) {
        // Skips the 45 playlist tracks and the three feed photos, which all have this prefix, and
        // leaves ten cards.
        if (!item.id.startsWith(QLatin1String("demo-")))
            cards += card(item);
    }
    const QString lists = QStringLiteral("<p><a href=\"%1\">Playlist: %2</a> · <a href=\"%3\">Channel: %4</a> · "
                                         "<a href=\"/signin\">Sign in</a></p>")
                              .arg(playlistUrl(), escaped(DemoCatalog::playlist().title), channelUrl(),
                                   escaped(DemoCatalog::channel().title));
    return html(QStringLiteral("Demo Tunes"), QString(),
                QStringLiteral("<h1>Demo Tunes</h1>%1<div class=\"grid\">%2</div>").arg(lists, cards));
}

QString DemoPages::jsonLd(const DemoItem &item) const
{
    // Pictures and streams are described as VideoObject too; the encoding format shows what they
    // really are.
    const bool music = item.kind == DemoItem::Kind::Music;
    // The values go in unescaped: QJsonDocument does the JSON quoting, and browsers do not decode
    // HTML entities inside a script element.
    QJsonObject data { { "@context", "https://schema.org" },
                       { "@type", music ? "AudioObject" : "VideoObject" },
                       { "name", item.title },
                       { "contentUrl", mediaUrl(item.media) },
                       { "encodingFormat", item.mimeType },
                       { "thumbnailUrl", mediaUrl(item.cover) },
                       { "uploadDate", "2026-05-01" },
                       { "author", QJsonObject { { "@type", "Person" }, { "name", item.artist } } } };
    // A song of 12 seconds gives "PT12S"; pictures have 0 seconds and get no duration.
    if (item.seconds > 0)
        data.insert("duration", QStringLiteral("PT%1S").arg(item.seconds));
    if (music)
        data.insert("byArtist", QJsonObject { { "@type", "MusicGroup" }, { "name", item.artist } });
    return QStringLiteral("<script type=\"application/ld+json\">%1</script>\n")
        .arg(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}

QByteArray DemoPages::item(const DemoItem &item) const
{
    // The JSON-LD is appended after arg() has run, so a percent sign in it cannot be mistaken for
    // a marker.
    const QString head = QStringLiteral("<meta property=\"og:title\" content=\"%1\">\n"
                                        "<meta property=\"og:image\" content=\"%2\">\n")
                             .arg(escaped(item.title), mediaUrl(item.cover))
        + jsonLd(item);
    const bool music = item.kind == DemoItem::Kind::Music;
    QString details = QStringLiteral("<h1>%1</h1><p>%2</p>").arg(escaped(item.title), escaped(kindText(item)));
    // The player script fills the empty "player" element and has to be on the page together with
    // it.
    if (music)
        details += QStringLiteral("<p class=\"muted\">Album: %1</p><div id=\"player\"></div>%2")
                       .arg(escaped(item.album), QLatin1String(kPlayerScript));
    // The player script finds this element by its "media" class and reads the address from
    // data-media, so neither name can change here alone.
    const QString body = QStringLiteral("<div class=\"media\" data-media=\"%1\"><img src=\"%2\" alt=\"\"><div>%3</div>"
                                        "</div>")
                             .arg(mediaUrl(item.media), mediaUrl(item.cover), details);
    return html(item.title, head, body);
}

QByteArray DemoPages::feed(const DemoList &list, const QString &link) const
{
    QString entries;
    for (const QString &id : list.items) {
        // The entry is used right away, so each id in the list must exist in the catalogue.
        const DemoItem *entry = DemoCatalog::item(id);
        // The first arg() call fills the three lowest markers, and the two after it fill the
        // fourth and fifth. The duration is a plain number of seconds, 0 for a picture.
        entries += QStringLiteral("<item><title>%1</title><link>%2</link><description>%3</description>"
                                  "<itunes:duration>%4</itunes:duration><itunes:image href=\"%5\"/></item>\n")
                       .arg(escaped(entry->title), watchUrl(id), escaped(kindText(*entry)))
                       .arg(entry->seconds)
                       .arg(mediaUrl(entry->cover));
    }
    // The stylesheet line makes a browser show the feed as a page, while a program can read the
    // items directly. The link is inserted as it is and must already be valid XML text.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<?xml-stylesheet type=\"text/xsl\" href=\"/feed.xsl\"?>\n"
                          "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">\n"
                          "<channel><title>%1</title><link>%2</link><description>%3</description>\n%4"
                          "</channel></rss>\n")
        .arg(escaped(list.title), link, escaped(list.description), entries)
        .toUtf8();
}

QByteArray DemoPages::feedStyle()
{
    // The parts in braces are filled in by the browser for each feed item. The itunes prefix must
    // be bound to the same namespace address as in feed(), or the image lookup would find nothing.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
               "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">\n"
               "<xsl:template match=\"/rss/channel\"><html><head><title><xsl:value-of select=\"title\"/></title>"
               "<style>%1</style></head><body><header><a href=\"/\">Demo Tunes</a></header><main>"
               "<h1><xsl:value-of select=\"title\"/></h1><p class=\"muted\"><xsl:value-of select=\"description\"/>"
               "</p><div class=\"grid\"><xsl:for-each select=\"item\"><a class=\"card\" href=\"{link}\">"
               "<img src=\"{itunes:image/@href}\" alt=\"\"/><div><b><xsl:value-of select=\"title\"/></b><br/>"
               "<small><xsl:value-of select=\"description\"/></small></div></a></xsl:for-each></div>"
               "</main></body></html></xsl:template>\n</xsl:stylesheet>\n")
        .arg(QLatin1String(kStyle))
        .toUtf8();
}

QByteArray DemoPages::signIn(bool failed, const QString &action) const
{
    // A failed attempt shows the same form again with this note above it. The action is a
    // parameter, so one form can serve different sign-in addresses.
    const QString note = failed ? QStringLiteral("<p class=\"muted\">Name and password are needed.</p>") : QString();
    return html(QStringLiteral("Sign in"), QString(),
                QStringLiteral("<h1>Sign in to Demo Tunes</h1>%1<form method=\"post\" action=\"%2\">"
                               "<label>Name<input name=\"name\" value=\"demo\"></label>"
                               "<label>Password<input name=\"password\" type=\"password\"></label>"
                               "<button type=\"submit\">Sign in</button></form>")
                    .arg(note, action));
}

QByteArray DemoPages::signInNeeded()
{
    return html(QStringLiteral("Members only"), QString(),
                QStringLiteral("<h1>Members only</h1><p>This song is for signed-in members. "
                               "<a href=\"/signin\">Sign in</a> to listen.</p>"));
}

QByteArray DemoPages::clubMembers() const
{
    // The same constant names the clip that DemoMedia renders, so the file and this address change
    // together.
    const QString video = m_base + QLatin1Char('/') + QLatin1String(kClubVideo);
    // This video is not in the catalogue, so its description is written out here. The duration has
    // to match the six seconds that clip() renders.
    const QJsonObject data { { "@context", "https://schema.org" }, { "@type", "VideoObject" },
                             { "name", "Members Video" },  { "contentUrl", video },
                             { "encodingFormat", "video/mp4" }, { "uploadDate", "2026-05-01" },
                             { "duration", "PT6S" } };
    const QString head = QStringLiteral("<script type=\"application/ld+json\">%1</script>\n")
                             .arg(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    // With preload set to none, the browser is asked not to load the video before it is played.
    return html(QStringLiteral("Members Video"), head,
                QStringLiteral("<h1>Members Video</h1><p class=\"muted\">For club members only.</p>"
                               "<video controls preload=\"none\" width=\"480\" src=\"%1\"></video>")
                    .arg(video));
}

QByteArray DemoPages::clubRefused()
{
    // Links to the club's own sign-in page, not to the one that signInNeeded() uses.
    return html(QStringLiteral("Members only"), QString(),
                QStringLiteral("<h1>Members only</h1><p>This video is for club members. "
                               "<a href=\"/club/signin\">Sign in</a> to watch.</p>"));
}

QByteArray DemoPages::simple(const QString &title, const QString &text)
{
    // The title is passed on unescaped because html() escapes it itself; escaping it twice would
    // show an ampersand as its entity. The heading and the text are escaped here, so callers pass
    // plain text.
    return html(title, QString(), QStringLiteral("<h1>%1</h1><p>%2</p>").arg(escaped(title), escaped(text)));
}
