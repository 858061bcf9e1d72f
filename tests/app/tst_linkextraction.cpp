// Link tests, links of copied text, the download-parameter marker, site link kinds and favicon addresses.

#include "app/linkextraction.h"
#include "app/sitelinks.h"

#include <QtTest>

// Checks free functions that judge links, pull them out of text, mark them with download
// parameters, title them, sort them by site kind and give their icon address. Most tests are
// tables: Qt Test runs the slot ending in _data first, then the slot of the same name once for
// each row, where QFETCH reads the columns by name. The tests keep no state in this class, so they
// need no order among them. Neighbouring rows often differ in one detail, which pins where a rule
// ends.
class TestLinkExtraction : public QObject
{
    Q_OBJECT

private slots:
    // The two verdicts are independent: blanks around a link keep it valid but not URL-like, while
    // a blank inside keeps it URL-like but not valid. Deriving one from the other would break a
    // row below.
    void validLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("urlLike");
        QTest::newRow("https") << QStringLiteral("https://a.example/x?y=1") << true << true;
        QTest::newRow("upper-case WWW and a dot") << QStringLiteral("WWW.example.com") << true << true;
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTP://A.EXAMPLE") << true << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://files.example/x") << true << true;
        QTest::newRow("blanks around") << QStringLiteral("  https://a.example/x \n") << true << false;
        QTest::newRow("non-latin host") << QStringLiteral("https://例え.jp/") << true << true;
        QTest::newRow("IPv6 literal") << QStringLiteral("http://[::1]:8080/song.mp3") << true << true;
        QTest::newRow("full IPv6 literal") << QStringLiteral("https://[2001:DB8::a:1]/v") << true << true;
        QTest::newRow("empty brackets") << QStringLiteral("http://[]/x") << false << false;
        QTest::newRow("bracket not an address") << QStringLiteral("http://[song]/x") << false << false;
        QTest::newRow("blank inside") << QStringLiteral("https://a.example/x and more") << false << true;
        QTest::newRow("line feed inside") << QStringLiteral("https://a.example\nhttps://b.example") << false << true;
        QTest::newRow("www without the dot") << QStringLiteral("wwwexample.com") << false << false;
        QTest::newRow("scheme only") << QStringLiteral("https://") << false << false;
        QTest::newRow("mail link") << QStringLiteral("mailto:a@b.example") << false << false;
        QTest::newRow("text before the link") << QStringLiteral("see https://a.example") << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    void validLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, urlLike);
        QCOMPARE(isValidUrl(text), valid);
        QCOMPARE(isUrlLike(text), urlLike);
    }

    void extractUrls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        // Five links go in, parted by a bar, a comma, a line feed and two blanks. Three come out
        // in sorted order, since c.example occurs three times and is kept once.
        QTest::newRow("sorted, each once")
            << QStringLiteral("https://c.example|https://a.example,https://c.example\n"
                              "https://b.example  https://c.example")
            << QStringList { QStringLiteral("https://a.example"), QStringLiteral("https://b.example"),
                             QStringLiteral("https://c.example") };
        // A semicolon can be part of a link, so the whole text comes out as one entry.
        // pastedPieces, tested below, does split at a semicolon.
        QTest::newRow("semicolon does not separate")
            << QStringLiteral("https://a.example;https://b.example")
            << QStringList { QStringLiteral("https://a.example;https://b.example") };
        // Sorting and the removal of duplicates go by character code: "W" (0x57) comes before "w"
        // (0x77), and the two a.example links both stay because they differ in case.
        QTest::newRow("upper case sorts first")
            << QStringLiteral("www.b.example WWW.A.example www.a.example")
            << QStringList { QStringLiteral("WWW.A.example"), QStringLiteral("www.a.example"),
                             QStringLiteral("www.b.example") };
        QTest::newRow("no links") << QStringLiteral("just some words, and | more\n") << QStringList();
    }

    void extractUrls()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        // The leading :: reaches the free function; without it the name would find this slot,
        // which takes no arguments, and the call would not compile.
        QCOMPARE(::extractUrls(text), links);
    }

    void pastedTextSeparators()
    {
        const QString text = QStringLiteral("a\uFF0Cb\u3001c\u3002d;e|f,g\nh\t i  ");
        // The parentheses keep the commas of the braced list from being read as further arguments
        // of the macro.
        QCOMPARE(pastedPieces(text),
                 (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                                QStringLiteral("i") }));
    }

    void downloadParameters_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("marker");
        QTest::newRow("video") << QStringLiteral("https://x.example/watch?v=1&t=%2F%3A") << QStringLiteral("1080")
                               << QStringLiteral("video") << QStringLiteral("en")
                               << QStringLiteral("https://x.example/watch?v=1&t=%2F%3A\"quality*1080\"type*video"
                                                 "\"subtitleLan*en\"param*");
        // Filling a template with chained QString::arg calls would replace the %1, %2 and %3
        // inside the values by later arguments; this row fails for such an implementation.
        QTest::newRow("place markers in values stay")
            << QStringLiteral("https://x.example/%1%2") << QStringLiteral("%3") << QStringLiteral("music")
            << QStringLiteral("none")
            << QStringLiteral("https://x.example/%1%2\"quality*%3\"type*music"
                              "\"subtitleLan*none\"param*");
    }

    void downloadParameters()
    {
        QFETCH(QString, url);
        QFETCH(QString, quality);
        QFETCH(QString, type);
        QFETCH(QString, subtitle);
        QFETCH(QString, marker);
        QCOMPARE(encodeDownloadParams(url, quality, type, subtitle), marker);
        // Stripping has to undo the encoding exactly, and has to return a link that was never
        // marked unchanged, so a caller need not check for the marker first.
        QCOMPARE(stripDownloadParams(marker), url);
        QCOMPARE(stripDownloadParams(url), url);
    }

    void stripStopsAtTheFirstQualityMarker()
    {
        // The cut is made at the first "quality* including its quote. The quote before x starts no
        // marker and stays, and the second marker goes with the rest.
        QCOMPARE(stripDownloadParams(QStringLiteral("https://a.example/\"x\"quality*1\"quality*2")),
                 QStringLiteral("https://a.example/\"x"));
        // The marker is matched by case, so a capital Q leaves the text whole.
        QCOMPARE(stripDownloadParams(QStringLiteral("https://a.example/\"Quality*1")),
                 QStringLiteral("https://a.example/\"Quality*1"));
    }

    void titleOfLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        // For a file the title is the last path segment without its ending and query,
        // percent-decoded: My%20Song.mp3?x=1 becomes My Song.
        QTest::newRow("file link") << QStringLiteral("http://[::1]:8080/music/My%20Song.mp3?x=1")
                                   << QStringLiteral("My Song");
        QTest::newRow("page link") << QStringLiteral("https://www.example.com/watch?v=a%20b")
                                   << QStringLiteral("example.com/watch?v=a b");
        QTest::newRow("site home") << QStringLiteral("https://example.com/") << QStringLiteral("example.com");
        // The link carries download parameters here; none of them may show up in the title, which
        // comes from 1.mp4 alone.
        QTest::newRow("batch item") << encodeDownloadParams(
            QStringLiteral("https://a.example/v/1.mp4"), QStringLiteral("720"), QStringLiteral("video"),
            QStringLiteral("none")) << QStringLiteral("1");
        QTest::newRow("no link") << QStringLiteral("some words") << QStringLiteral("some words");
    }

    void titleOfLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, title);
        QCOMPARE(::titleOfLink(link), title);
    }

    void siteKinds_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("kinds"); // P playlist, A account, T tag, S search, H history; "-" none
        QTest::addColumn<bool>("parsable");
        // A playlist below an account counts as both kinds. The letters must stand in the order in
        // which siteKinds appends them, so "AP" would fail.
        QTest::newRow("tiktok playlist") << QStringLiteral("https://www.tiktok.com/@user/playlist/mix-7123") << "PA"
                                         << true;
        QTest::newRow("tiktok account") << QStringLiteral("https://www.tiktok.com/@user") << "A" << true;
        // A video below an account is neither an account nor a playlist, so the account test
        // cannot be satisfied by the "@user" part alone.
        QTest::newRow("tiktok video of an account")
            << QStringLiteral("https://www.tiktok.com/@user/video/7123") << "-" << true;
        // Without scheme and www the account test refuses, whereas the tag test two rows below
        // accepts the same form.
        QTest::newRow("tiktok account, not a link") << QStringLiteral("tiktok.com/@user") << "-" << true;
        QTest::newRow("tiktok tag") << QStringLiteral("https://www.tiktok.com/tag/dance") << "T" << true;
        QTest::newRow("tiktok tag, not a link") << QStringLiteral("tiktok.com/tag/dance") << "T" << true;
        QTest::newRow("tiktok search") << QStringLiteral("https://www.tiktok.com/search/video?q=cats") << "S" << true;
        QTest::newRow("tiktok search without query") << QStringLiteral("https://www.tiktok.com/search") << "-" << true;
        QTest::newRow("tiktok for you") << QStringLiteral("https://www.tiktok.com/foryou") << "-" << false;
        QTest::newRow("explore with closing slash")
            << QStringLiteral("https://www.tiktok.com/explore/") << "-" << false;
        QTest::newRow("youtube history") << QStringLiteral("https://www.youtube.com/feed/history") << "H" << true;
        // The history address has to match to its end: a query or a closing slash makes it an
        // ordinary page, which stays parsable.
        QTest::newRow("history with a query")
            << QStringLiteral("https://www.youtube.com/feed/history?x=1") << "-" << true;
        QTest::newRow("history with closing slash")
            << QStringLiteral("https://www.youtube.com/feed/history/") << "-" << true;
        QTest::newRow("history elsewhere") << QStringLiteral("https://vimeo.com/feed/history") << "-" << true;
        QTest::newRow("home") << QStringLiteral("https://www.youtube.com") << "-" << false;
        QTest::newRow("home with closing slash") << QStringLiteral("HTTPS://WWW.YOUTUBE.COM/") << "-" << false;
        // One character after the site ending still counts as the home page, so ".tv?" is refused;
        // the next row has two, "/?", and is accepted as a page.
        QTest::newRow("home of a .tv site") << QStringLiteral("https://www.twitch.tv?") << "-" << false;
        QTest::newRow("two characters after the ending") << QStringLiteral("https://www.twitch.tv/?") << "-" << true;
        QTest::newRow("language section") << QStringLiteral("https://site.example/fr/") << "-" << false;
        QTest::newRow("index page") << QStringLiteral("https://www.site.example/index.html") << "-" << false;
        QTest::newRow("the maker's channel")
            << QStringLiteral("https://www.youtube.com/user/tunebrook/videos") << "-" << false;
        QTest::newRow("search results") << QStringLiteral("https://www.youtube.com/results?search_query=cats") << "-"
                                        << true;
        QTest::newRow("filtered search results")
            << QStringLiteral("https://www.youtube.com/results?search_query=cats&SP=EgIQAQ%3D%3D") << "-" << false;
        QTest::newRow("query ends in .com")
            << QStringLiteral("https://site.example/watch?ref=other.com") << "-" << false;
        QTest::newRow("video page") << QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ") << "-" << true;
    }

    void siteKinds()
    {
        QFETCH(QString, link);
        QFETCH(QString, kinds);
        QFETCH(bool, parsable);
        QString found;
        // Each of the five tests runs on the link, so a row also proves which kinds it is not. The
        // order of this list sets the order of the letters in found.
        const QVector<QPair<QChar, bool>> tests = { { QLatin1Char('P'), isTiktokPlaylistUrl(link) },
                                                    { QLatin1Char('A'), isTiktokAccountUrl(link) },
                                                    { QLatin1Char('T'), isTiktokTagUrl(link) },
                                                    { QLatin1Char('S'), isTiktokSearchUrl(link) },
                                                    { QLatin1Char('H'), isYoutubeHistoryUrl(link) } };
        for (const auto &test : tests) {
            if (test.second)
                found += test.first;
        }
        QCOMPARE(found.isEmpty() ? QStringLiteral("-") : found, kinds);
        QCOMPARE(isParsablePageUrl(link), parsable);
    }

    void favicons_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("favicon");
        QTest::newRow("page") << QStringLiteral("https://www.youtube.com/watch?v=1")
                              << QStringLiteral("https://www.youtube.com/favicon.ico");
        // With no slash after the host the icon path is appended to the whole link.
        // checkedFaviconOf, tested below, gives nothing for such a bare host.
        QTest::newRow("no path") << QStringLiteral("https://example.com")
                                 << QStringLiteral("https://example.com/favicon.ico");
        QTest::newRow("short host") << QStringLiteral("http://a.b/c/d") << QStringLiteral("http://a.b/favicon.ico");
        QTest::newRow("www without scheme")
            << QStringLiteral("www.example.com/x/y") << QStringLiteral("www.example.com/favicon.ico");
        QTest::newRow("invalid") << QStringLiteral("not a link") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void favicons()
    {
        QFETCH(QString, link);
        QFETCH(QString, favicon);
        QCOMPARE(faviconUrl(link), favicon);
    }

    // A download request's icon: the host part before the first "/" from index 9 on; nothing without one.
    void checkedFavicons_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("favicon");
        QTest::newRow("page") << QStringLiteral("https://www.youtube.com/watch?v=1")
                              << QStringLiteral("https://www.youtube.com/favicon.ico");
        // The port stays with the host: the search for the slash starts at index 9, past the two
        // slashes of the scheme, and finds it at index 21.
        QTest::newRow("port") << QStringLiteral("http://127.0.0.1:8080/list/7")
                              << QStringLiteral("http://127.0.0.1:8080/favicon.ico");
        QTest::newRow("bare host") << QStringLiteral("http://a.io") << QString();
        // The link is nine characters long with its slashes at 6 and 7, so a search from index 9
        // starts at the end and finds none.
        QTest::newRow("slash only in the scheme") << QStringLiteral("https://x") << QString();
    }

    void checkedFavicons()
    {
        QFETCH(QString, link);
        QFETCH(QString, favicon);
        QCOMPARE(checkedFaviconOf(link), favicon);
    }
};

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestLinkExtraction)
#include "tst_linkextraction.moc"
