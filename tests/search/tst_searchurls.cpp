/*
 * Checks SearchUrlBuilder and PlaylistAutoLoad::qualityText against tables of literal inputs and
 * exact expected texts. Each slot ending in _data fills a table, and Qt Test runs the slot of the
 * same name without that ending once per row, where QFETCH reads the columns by name and a single
 * QCOMPARE decides. The time check has no table, because it compares two results with each other.
 * The slots share no state, so none depends on another having run first.
 */
#include "engine/playlistautoload.h"
#include "engine/searchurlbuilder.h"

#include <QtTest>

// Search page URLs per site and search type, the site type of links, the engine marker of pasted links and the
// quality text of playlist batch items: pure functions, no engine.
class TestSearchUrls : public QObject
{
    Q_OBJECT

private slots:
    // A row gives its values in the order of the columns, with matching types, because Qt Test
    // checks them while the table is built. The expected URLs are full literals, so a change in
    // encoding, parameter order or fixed text shows up as a failing row.
    void keywordUrls_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");

        // Holds the characters that the cleaning rows expect to vanish (double quotes, angle
        // brackets, bar, star, apostrophe, backslash) plus outer and repeated blanks. The result
        // is "a b cdefg h": the letters c to g close up because a removed sign leaves no blank
        // behind.
        const QString cleanable = QStringLiteral("  a \"b\" <c>|d*e'f\\g   h ");
        // Each blank becomes its own plus sign, so the two blanks before "beats" must give "++"; a
        // simplified keyword would give only one.
        QTest::newRow("music keeps blanks as typed") << 1 << "Music"
                                                     << "lo fi  beats"
                                                     << ""
                                                     << "https://music.youtube.com/search?q=lo+fi++beats";
        // The last letter is encoded as its two UTF-8 bytes, C3 and A9.
        QTest::newRow("music non-ascii") << 1 << "Music"
                                         << "café"
                                         << ""
                                         << "https://music.youtube.com/search?q=caf%C3%A9";
        // The ampersand has to become %26, otherwise it would end the search_query value after
        // "cats+".
        QTest::newRow("shorts") << 1 << "Shorts"
                                << "cats & dogs"
                                << ""
                                << "https://www.youtube.com/results?search_query=cats+%26+dogs&type=Shorts";
        // Outer blanks go and the three inner ones shrink to a single %20, unlike the plus signs
        // of the shorts row. The search type Videos appears in the URL as type=All.
        QTest::newRow("videos simplified, blank as %20")
            << 1 << "Videos"
            << " cats   dogs "
            << ""
            << "https://www.youtube.com/results?search_query=cats%20dogs&type=All";
        // A filter replaces the keyword: its path and query go behind the host unchanged, so %253D
        // must not be decoded or encoded again, and only the type is added.
        QTest::newRow("videos with filter chip")
            << 1 << "Videos"
            << "ignored"
            << "/results?search_query=x&sp=EgIQAQ%253D%253D"
            << "https://www.youtube.com/results?search_query=x&sp=EgIQAQ%253D%253D&type=All";
        QTest::newRow("music ignores the filter") << 1 << "Music"
                                                  << "a b"
                                                  << "/results?x=1"
                                                  << "https://music.youtube.com/search?q=a+b";
        // The cleaned keyword goes in with its blanks unencoded, and the whole query sits in the
        // fragment after the "#".
        QTest::newRow("4shared") << 2 << "Music" << cleanable << ""
                                 << "https://www.4shared.com/web/q#query=a b cdefg h&category=1";
        QTest::newRow("archive") << 3 << "Music" << cleanable << ""
                                 << "https://archive.org/search.php?query=a b cdefg h";
        QTest::newRow("soundcloud") << 4 << "x"
                                    << "live  jazz"
                                    << ""
                                    << "https://soundcloud.com/search/sounds?q=live jazz";
        QTest::newRow("jamendo") << 5 << "x"
                                 << "live  jazz"
                                 << ""
                                 << "https://www.jamendo.com/search/tracks?q=live jazz";
        // Quotes are dropped and the double blank becomes one %20. The t value is the number that
        // keywordUrls() passes as the last argument.
        QTest::newRow("tiktok videos") << 7 << "tiktok_videos"
                                       << "funny  \"cats\""
                                       << ""
                                       << "https://www.tiktok.com/search/video?q=funny%20cats&t=1234";
        QTest::newRow("tiktok live") << 7 << "tiktok_live"
                                     << "dj"
                                     << ""
                                     << "https://www.tiktok.com/search/live?q=dj&t=1234";
        // Search types other than videos and live get the general search path.
        QTest::newRow("tiktok other") << 7 << "tiktok_account_videos"
                                      << "dj"
                                      << ""
                                      << "https://www.tiktok.com/search/?q=dj&t=1234";
        // The blank and the ampersand show the encoding shared by the rows of site type 8: "a b&c"
        // becomes "a+b%26c", whether it lands in a parameter or in the path.
        const QString adult = QStringLiteral("a b&c");
        QTest::newRow("pornhub") << 8 << "Pornhub" << adult << ""
                                 << "https://www.pornhub.com/video/search?search=a+b%26c";
        QTest::newRow("xvideos") << 8 << "XVideos" << adult << ""
                                 << "https://www.xvideos.com/?k=a+b%26c";
        QTest::newRow("xhamster") << 8 << "xHamster" << adult << ""
                                  << "https://xhamster.com/search/a+b%26c";
        QTest::newRow("xnxx") << 8 << "XNXX" << adult << ""
                              << "https://www.xnxx.com/search/a+b%26c";
        QTest::newRow("youporn") << 8 << "YouPorn" << adult << ""
                                 << "https://www.youporn.com/search/?query=a+b%26c";
        QTest::newRow("redtube") << 8 << "RedTube" << adult << ""
                                 << "https://www.redtube.com/?search=a+b%26c";
        // For site type 8 the search type picks the site; one that names none of them gives the
        // same URL as the first row of this group.
        QTest::newRow("adult default") << 8 << "Videos" << adult << ""
                                       << "https://www.pornhub.com/video/search?search=a+b%26c";
        // Site types 0, 6 and 9 have no keyword URL and give an empty text. A null QString would
        // pass too, since it compares equal to an empty one.
        QTest::newRow("other site") << 0 << "Videos"
                                    << "x"
                                    << ""
                                    << "";
        QTest::newRow("instagram") << 6 << "Videos"
                                   << "x"
                                   << ""
                                   << "";
        QTest::newRow("unknown type") << 9 << "Videos"
                                      << "x"
                                      << ""
                                      << "";
    }

    void keywordUrls()
    {
        QFETCH(int, siteType);
        QFETCH(QString, searchType);
        QFETCH(QString, keyword);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        // The fixed 1234 stands in the place of the time, which keeps the t parameter of the
        // expected URLs predictable.
        QCOMPARE(SearchUrlBuilder::keywordUrl(keyword, siteType, searchType, filter, 1234), expected);
    }

    void tiktokUrlsDifferByTime()
    {
        // All arguments but the last are equal, so a difference can only come from the time: 1000
        // against 1001, the smallest step.
        const QString first = SearchUrlBuilder::keywordUrl("dj", 7, "tiktok_videos", QString(), 1000);
        const QString second = SearchUrlBuilder::keywordUrl("dj", 7, "tiktok_videos", QString(), 1001);
        QVERIFY(first != second);
    }

    void siteTypes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("siteType");
        QTest::newRow("youtube") << "https://www.youtube.com/watch?v=a" << 1;
        QTest::newRow("short link") << "https://youtu.be/a" << 1;
        QTest::newRow("music") << "https://music.youtube.com/watch?v=a" << 1;
        // Domains are matched with regard to case, so this host is not recognised and gives 0.
        QTest::newRow("upper-case host") << "https://www.YouTube.com/watch?v=a" << 0;
        QTest::newRow("4shared") << "https://www.4shared.com/mp3/x" << 2;
        QTest::newRow("archive") << "https://archive.org/details/x" << 3;
        QTest::newRow("soundcloud") << "https://soundcloud.com/a/b" << 4;
        QTest::newRow("jamendo") << "https://www.jamendo.com/track/1" << 5;
        QTest::newRow("instagram") << "https://www.instagram.com/someone/" << 6;
        QTest::newRow("tiktok") << "https://www.tiktok.com/@a/video/1" << 7;
        QTest::newRow("pornhub") << "https://www.pornhub.com/view_video.php?v=1" << 8;
        QTest::newRow("xvideos") << "https://www.xvideos.com/video1" << 8;
        QTest::newRow("xhamster") << "https://xhamster.com/videos/1" << 8;
        QTest::newRow("youporn") << "https://www.youporn.com/watch/1" << 8;
        QTest::newRow("redtube") << "https://www.redtube.com/1" << 8;
        QTest::newRow("xnxx with www") << "https://www.xnxx.com/video-1" << 8;
        QTest::newRow("xnxx without www") << "https://xnxx.com/video-1" << 0;
        // The whole link text is searched and not just the host, so a domain inside a parameter
        // decides the type.
        QTest::newRow("domain only in the query") << "https://example.com/go?to=https://soundcloud.com/a" << 4;
        // Two known domains occur here. The order of the checks decides, not the position in the
        // text, so type 1 beats type 7.
        QTest::newRow("first site in order wins") << "https://www.tiktok.com/@a?from=youtube.com" << 1;
        QTest::newRow("other") << "https://example.com/a" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void siteTypes()
    {
        QFETCH(QString, url);
        QFETCH(int, siteType);
        QCOMPARE(SearchUrlBuilder::siteTypeOfUrl(url), siteType);
    }

    void markedLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("marked");
        QTest::newRow("instagram profile") << "https://www.instagram.com/someone/" << true;
        // A photo link needs the account part as well: the row without "@a" further down stays
        // unmarked.
        QTest::newRow("tiktok photo post") << "https://www.tiktok.com/@a/photo/1" << true;
        QTest::newRow("tiktok video") << "https://www.tiktok.com/@a/video/1" << false;
        QTest::newRow("tiktok photo without account") << "https://www.tiktok.com/photo/1" << false;
        QTest::newRow("youtube") << "https://www.youtube.com/watch?v=a" << false;
    }

    void markedLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, marked);
        // An unmarked link must come back exactly as it went in, so the check also catches stray
        // changes to it.
        QCOMPARE(SearchUrlBuilder::markedLink(link), marked ? link + "&PellmarkSearch=1" : link);
    }

    void qualityTexts_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("text");
        QTest::newRow("mp3 192") << "MP3"
                                 << "192"
                                 << "192k";
        QTest::newRow("empty format 128") << ""
                                          << "128"
                                          << "128k";
        // Only 128 and 192 are kept in the MP3 rows; other numbers, and text that is no number,
        // end at 320k. The lower-case format name gets the same treatment.
        QTest::newRow("mp3 lower case, odd number") << "mp3"
                                                    << "256"
                                                    << "320k";
        QTest::newRow("mp3 not a number") << "MP3"
                                          << "best"
                                          << "320k";
        QTest::newRow("mp4 720") << "MP4"
                                 << "720"
                                 << "720p";
        // A height is not simply given a "p": 720 becomes 720p, but 1000 has its own fixed text.
        QTest::newRow("mp4 1000") << "MP4"
                                  << "1000"
                                  << "8640p";
        QTest::newRow("wav 1411") << "WAV"
                                  << "1411"
                                  << "1411k";
        // WAV yields a text for 1411 but none for 320, and M4A yields none for 320 either.
        QTest::newRow("wav 320") << "WAV"
                                 << "320"
                                 << "";
        QTest::newRow("m4a") << "M4A"
                             << "320"
                             << "";
    }

    void qualityTexts()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, text);
        QCOMPARE(PlaylistAutoLoad::qualityText(format, quality), text);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestSearchUrls)
#include "tst_searchurls.moc"
