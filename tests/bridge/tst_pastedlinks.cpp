// Pasted text sorted into single, list and mixed links, with the engine wrapper's list questions.

#include "engine/grabhiveutil.h"
#include "engine/pastedlinks.h"

#include <QtTest>

namespace {

// The first two differ in the v= parameter: list= alone makes a list link, both together a mixed
// one.
const QString kPlaylist = QStringLiteral("https://www.youtube.com/playlist?list=PL1");
const QString kItemInList = QStringLiteral("https://www.youtube.com/watch?v=x1&list=PL1");
const QString kHistory = QStringLiteral("https://www.youtube.com/feed/history");
const QString kTag = QStringLiteral("https://www.tiktok.com/tag/dance");
// The hosts sort a, b, c while the paths would sort b, a, c, so a result in the order kA, kB, kC
// shows that whole links are compared.
const QString kA = QStringLiteral("https://a.example/v/2");
const QString kB = QStringLiteral("https://b.example/v/1");
const QString kC = QStringLiteral("https://c.example/3");

} // namespace

// Covers two layers: the engine's yes or no questions about one link, and the two splitters that
// sort a whole pasted text. The full splitter fills separate lists for list and mixed links, while
// the simple one returns the single links and reports just the first link that is a list or lies
// in one. The engine library has to be loaded before any of it runs, which initTestCase() sees to.
class TestPastedLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The path is set before the first instance() call. If loading fails, initTestCase() fails
        // and Qt Test runs none of the tests.
        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        QVERIFY2(Grabhiveutil::instance()->isLoaded(), qPrintable(Grabhiveutil::instance()->loadError()));
    }

    void engineListQuestions_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("playlist") << kPlaylist << true << false;
        QTest::newRow("item inside a list") << kItemInList << false << true;
        // The added parameter turns the mixed link of the row above into a plain list link.
        QTest::newRow("item inside a list, list asked for")
            << kItemInList + QStringLiteral("&PellmarkList=1") << true << false;
        QTest::newRow("single video") << QStringLiteral("https://www.youtube.com/watch?v=x1") << false << false;
        QTest::newRow("channel") << QStringLiteral("https://www.youtube.com/channel/UC123") << true << false;
        QTest::newRow("channel handle") << QStringLiteral("https://www.youtube.com/@artist/videos") << true << false;
        QTest::newRow("custom channel") << QStringLiteral("https://www.youtube.com/c/artist") << true << false;
        QTest::newRow("user channel") << QStringLiteral("https://www.youtube.com/user/artist") << true << false;
        QTest::newRow("soundcloud set") << QStringLiteral("https://soundcloud.com/artist/sets/album") << true << false;
        QTest::newRow("soundcloud track") << QStringLiteral("https://soundcloud.com/artist/track") << false << false;
        QTest::newRow("tiktok account") << QStringLiteral("https://www.tiktok.com/@user") << true << false;
        QTest::newRow("tiktok video") << QStringLiteral("https://www.tiktok.com/@user/video/7123") << false << false;
        QTest::newRow("tiktok tag") << kTag << true << false;
        // "nav=1" contains the text "v=1", so a bare substring search would call this link mixed;
        // only a parameter named v counts.
        QTest::newRow("a word that only contains v=")
            << QStringLiteral("https://www.youtube.com/?nav=1&list=2") << true << false;
    }

    void engineListQuestions()
    {
        QFETCH(QString, link);
        QFETCH(bool, list);
        QFETCH(bool, mixed);
        QCOMPARE(engineIsSearchListUrl(link), list);
        QCOMPARE(engineIsSearchMixedUrl(link), mixed);
    }

    void splitSortsEveryKind()
    {
        // Mixes the separators a paste may hold: full-width comma, ideographic comma and full
        // stop, space, bar, semicolon and line break. The word that is no link must vanish from
        // all three results.
        const QString text = kB + QStringLiteral("\uFF0C") + kA + QStringLiteral("\u3001") + kC
            + QStringLiteral("\u3002") + kA + QLatin1Char(' ') + kA + QStringLiteral(" | ") + kPlaylist
            + QStringLiteral("; ") + kItemInList + QLatin1Char('\n') + kHistory + QLatin1Char(' ') + kTag
            + QStringLiteral(" not-a-link ") + kPlaylist;
        // The starting entries show how the output arguments are treated: lists is emptied first,
        // mixed is added to.
        QStringList lists { QStringLiteral("stale") };
        QStringList mixed { QStringLiteral("kept") };

        // kA stands three times in the text and comes back once, and kB, pasted first, comes
        // second: single links are made unique and sorted.
        QCOMPARE(splitPastedUrls(text, lists, mixed), (QStringList { kA, kB, kC }));
        // List links keep their pasted order and their repeats, so kPlaylist appears at both ends.
        QCOMPARE(lists, (QStringList { kPlaylist, kHistory, kTag, kPlaylist }));
        QCOMPARE(mixed, (QStringList { QStringLiteral("kept"), kItemInList }));
    }

    void simpleSplitTakesTheFirstListLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("singles");
        QTest::addColumn<QString>("firstList");
        QTest::newRow("only a list link") << kPlaylist << QStringList() << kPlaylist;
        // The mixed link comes first and is the one reported; the playlist after it shows up in
        // neither result.
        QTest::newRow("mixed first, then a list")
            << kItemInList + QLatin1Char(',') + kB + QLatin1Char('\n') + kPlaylist << QStringList { kB } << kItemInList;
        QTest::newRow("repeated single links")
            << kA + QStringLiteral("\u3001") + kA + QStringLiteral("\uFF0C") + kA << QStringList { kA } << QString();
        // The engine alone decides here: the watch history is no list to it.
        QTest::newRow("site list link") << kHistory << QStringList { kHistory } << QString();
        QTest::newRow("no link") << QStringLiteral("hello world") << QStringList() << QString();
    }

    void simpleSplitTakesTheFirstListLink()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, singles);
        QFETCH(QString, firstList);
        QString found;
        QCOMPARE(splitPastedUrlsSimple(text, &found), singles);
        QCOMPARE(found, firstList);
        // The pointer is optional, and leaving it out must not change the single links.
        QCOMPARE(splitPastedUrlsSimple(text), singles);
    }
};

QTEST_GUILESS_MAIN(TestPastedLinks)
#include "tst_pastedlinks.moc"
