// The keyword dispatch of the main window and its suggestion pop-up with the real search service, engine and
// settings against the demo site; every engine request stays on the loopback interface.

#include "pasteharness.h"

#include "democatalog.h"
#include "realengine.h"

#include "browser/cefbridge.h"
#include "engine/associaterequests.h"
#include "engine/grabhiveutil.h"
#include "engine/search.h"
#include "search/searchmusichistorylist.h"
#include "shell/mainmidwidget.h"
#include "shell/maintitlewd.h"
#include "shell/mainwindow.h"
#include "shell/searchdispatch.h"
#include "patience.h"
#include "testprobes.h"
#include "data/config.h"
#include "engine/datamanage.h"
#include "search/searchlistitemwd.h"
#include "widgets/icondropdown.h"
#include "widgets/searchlistitemqualitywd.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The cases share one window and the process-wide engine, search and settings objects, so history,
// shown rows and the proxy carry over from case to case. The resting state is the closed proxy set
// in initTestCase; a case that opens it puts it back before it ends.
class TestSearchDispatch : public QObject
{
    Q_OBJECT

private:
    // Started first in initTestCase. The data functions also build their links from it, which
    // works because Qt Test runs them after initTestCase.
    PasteHarness m_harness;
    std::unique_ptr<MainWindow> m_window;
    // Object name of the button answerQuestions presses. It is set before a search starts, because
    // the question comes up while onSearchKeyword is still running.
    QString m_answerButton;
    // Boxes answered since dispatch() last set it to zero.
    int m_questions = 0;
    QTimer m_answerer;

    // Runs on each tick of m_answerer. A box still visible at the next tick would be counted
    // again, so the exact counts in dispatch() rely on the click closing it at once.
    void answerQuestions()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // inherits() compares the class name in the meta object, so the box's header is not
            // needed here.
            if (widget->isVisible() && widget->inherits("PlaylistBox")) {
                ++m_questions;
                widget->findChild<QPushButton *>(m_answerButton)->click();
            }
        }
    }

    // The engine's search history, newest first.
    static QStringList history()
    {
        // The spy exists before the request is sent, so a quick reply cannot be missed.
        QSignalSpy replies(Grabhiveutil::instance(), &Grabhiveutil::sAssociateHistory);
        // The id ties a reply to this request; replies to other history requests are passed over.
        const int id = Grabhiveutil::instance()->associateHistory();
        // At most 50 rounds of 100 ms, about five seconds. wait() returns early on any reply, so
        // an unrelated one uses up a round.
        for (int i = 0; i < 50; ++i) {
            for (const QList<QVariant> &reply : qAsConst(replies)) {
                if (reply.first().toInt() == id) {
                    QStringList texts;
                    // The reply's second argument is the text of a JSON array of strings, and its
                    // order is kept.
                    for (const QJsonValue &value : QJsonDocument::fromJson(reply.at(1).toString().toUtf8()).array())
                        texts << value.toString();
                    return texts;
                }
            }
            replies.wait(100);
        }
        // A marker text instead of an empty list, so that silence from the engine is not taken for
        // an empty history.
        return { QStringLiteral("no answer") };
    }

    // The shown result row of a link searched for.
    SearchListItemWd *shownRow(const QString &link) const
    {
        // Rows that exist but are hidden do not count, and the link must match exactly. Null means
        // not shown yet, so a caller has to poll.
        for (SearchListItemWd *row : m_window->findChildren<SearchListItemWd *>()) {
            if (row->isVisible() && row->url() == link)
                return row;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start());
        CefBridge::createInstance();
        // Searches for outside links go nowhere: the engine's proxy is a closed loopback port.
        Grabhiveutil::instance()->setProxyServer(QStringLiteral("http://127.0.0.1:1"), QString());
        connect(&m_answerer, &QTimer::timeout, this, &TestSearchDispatch::answerQuestions);
        // The timer keeps firing inside a nested event loop, which lets a box that blocks
        // onSearchKeyword be answered from here, about 20 ms after it shows.
        m_answerer.start(20);
        // Built after the proxy is set, so whatever the window asks the engine while starting
        // already meets the closed port.
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1024, 660);
        // The cases look for rows with isVisible(), which is false for every child of a hidden
        // window.
        m_window->show();
    }

    // Destroys the window while the application object still exists, rather than leaving it to the
    // test object's destructor.
    void cleanupTestCase() { m_window.reset(); }

    void siteOfALink_data()
    {
        QTest::addColumn<QString>("link");
        // The same numbers come back as "site" in dispatch_data and "page" in
        // chipSearchesItsSource_data, for example 3 for archive.org.
        QTest::addColumn<int>("site");
        QTest::newRow("watch link") << "https://www.youtube.com/watch?v=a" << 1;
        QTest::newRow("short link") << "https://youtu.be/a" << 1;
        QTest::newRow("music") << "https://music.youtube.com/watch?v=a" << 1;
        QTest::newRow("4shared") << "https://www.4shared.com/mp3/x" << 2;
        QTest::newRow("archive.org") << "https://archive.org/details/x" << 3;
        QTest::newRow("SoundCloud") << "https://soundcloud.com/a/b" << 4;
        QTest::newRow("Jamendo") << "https://www.jamendo.com/track/1" << 5;
        QTest::newRow("Instagram") << "https://www.instagram.com/p/x" << 6;
        QTest::newRow("TikTok") << "https://www.tiktok.com/@a/video/1" << 7;
        QTest::newRow("adult site") << "https://www.xvideos.com/video1" << 8;
        // The path and query are those of a watch link, but the host is none of the known ones, so
        // the class is 0.
        QTest::newRow("another site") << "http://127.0.0.1:8080/watch?v=a" << 0;
    }

    void siteOfALink()
    {
        QFETCH(QString, link);
        QFETCH(int, site);
        QCOMPARE(siteClassOfUrl(link), site);
    }

    void keywordSiteOfTheEdition()
    {
        // 1 is also what a name that matches no edition gets, as the last check shows.
        QCOMPARE(keywordSearchSite(QStringLiteral("Tunebrook")), 1);
        QCOMPARE(keywordSearchSite(QStringLiteral("Ospreyal")), 7);
        QCOMPARE(keywordSearchSite(QStringLiteral("Larkwen")), 8);
        QCOMPARE(keywordSearchSite(QStringLiteral("ospreyal")), 1); // the edition's name as it is written
    }

    void playlistLikeKinds()
    {
        for (const char *kind : { "playlist", "yt_channel_videos", "yt_channel_shorts", "yt_channel_streams" })
            QVERIFY(isPlaylistLikeKind(QLatin1String(kind)));
        // A channel's three tabs count as playlists, the bare channel does not.
        QVERIFY(!isPlaylistLikeKind(QStringLiteral("channel")));
    }

    // What is searched, on which site and type, and what the history keeps.
    void dispatch_data()
    {
        QTest::addColumn<QString>("keyword");
        // The button to press in the question box; empty in the rows that expect no question.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<int>("site");
        // False leaves the type unchecked; it does not demand some other type.
        QTest::addColumn<bool>("typeIsVideos");
        // Empty means the history must be exactly what it was before the search.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("questions");

        // A clip's link that also names a playlist, which is what brings up the question. It is
        // appended with "&", so watchUrl must already have started the query.
        const QString item = m_harness.watchUrl(QStringLiteral("demo-01")) + QStringLiteral("&list=PLdemo45");
        // The short form is rewritten before it is searched and before it is saved: youtu.be/abc
        // becomes watch?v=abc in both places.
        QTest::newRow("short link") << "https://youtu.be/abc"
                                    << ""
                                    << "https://www.youtube.com/watch?v=abc" << 1 << true
                                    << "https://www.youtube.com/watch?v=abc" << 0;
        // A link of an unlisted host passes through unchanged, as site 0, and is still searched as
        // a video.
        QTest::newRow("site outside the list") << m_harness.watchUrl(QStringLiteral("river-song")) << ""
                                               << m_harness.watchUrl(QStringLiteral("river-song")) << 0 << true
                                               << m_harness.watchUrl(QStringLiteral("river-song")) << 0;
        QTest::newRow("keyword") << "demo song"
                                 << ""
                                 << "demo song" << 1 << false << "demo song" << 0;
        QTest::newRow("blanks are searched, not saved") << "   "
                                                        << ""
                                                        << "   " << 1 << false << "" << 0;
        // Only the searched address is encoded: "brook tape" goes out as "brook%20tape", while the
        // history keeps the blank as it was typed.
        QTest::newRow("typed search address") << "https://archive.org/search.php?query=brook tape"
                                              << ""
                                              << "https://archive.org/search.php?query=brook%20tape" << 3 << true
                                              << "https://archive.org/search.php?query=brook tape" << 0;
        // Choosing the whole playlist adds the mark "&PellmarkList=1" to the searched link only;
        // the history keeps the link without it.
        QTest::newRow("whole playlist") << item << "showPlaylistBtn" << item + "&PellmarkList=1" << 0 << true << item
                                        << 1;
        QTest::newRow("only the clip") << item << "showClipBtn" << item << 0 << true << item << 1;
        // A link that already carries the mark raises no question, and here the mark is saved as
        // well because it was part of the input.
        QTest::newRow("playlist already asked for")
            << item + "&PellmarkList=1"
            << "" << item + "&PellmarkList=1" << 0 << true << item + "&PellmarkList=1" << 0;
    }

    void dispatch()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, answer);
        QFETCH(QString, searched);
        QFETCH(int, site);
        QFETCH(bool, typeIsVideos);
        QFETCH(QString, saved);
        QFETCH(int, questions);
        m_answerButton = answer;
        m_questions = 0;
        // Read before the search, to be compared with the history afterwards when nothing should
        // be saved.
        const QStringList before = history();
        QSignalSpy keywords(Search::instance(), &Search::sSearchKeyword);
        QSignalSpy types(Search::instance(), &Search::sChangeSearchType);

        m_window->onSearchKeyword(keyword);

        // Checked without waiting: by the time onSearchKeyword returns, the question must have
        // been answered and both signals sent.
        QCOMPARE(m_questions, questions);
        QCOMPARE(keywords.count(), 1);
        QCOMPARE(keywords.first().first().toString(), searched);
        QCOMPARE(types.count(), 1);
        QCOMPARE(types.first().at(0).toInt(), site);
        if (typeIsVideos)
            QCOMPARE(types.first().at(1).toString(), QStringLiteral("Videos"));
        const QStringList after = history();
        if (saved.isEmpty())
            QCOMPARE(after, before);
        else
            QVERIFY2(after.contains(saved), qPrintable(after.join(QLatin1Char('|'))));
    }

    // Each home source chip searches its own source and shows what it answers. The API sources answer from the demo
    // site; the yt-dlp sources from the stand-in at the engine's edge, which records the query the engine sends.
    void chipSearchesItsSource_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("asked"); // the API's path on the demo site, or the link yt-dlp is given
        QTest::addColumn<int>("listEnd"); // yt-dlp's "playlistend", 0 for none
        // Selects the proxy, where the answer comes from and which of the two sets of checks at
        // the end applies.
        QTest::addColumn<bool>("onTheSite");
        QTest::addColumn<QString>("linkStart"); // of the results' links
        QTest::addColumn<int>("kind"); // the rows' media: 1 sounds, 2 videos
        QTest::newRow("Archive") << "archive" << 3 << "/advancedsearch.php" << 0 << true << "https://archive.org/details/"
                                 << 1;
        // The result links are the demo site's own: watchUrl of an empty id gives the start, and
        // each item's id is appended to it.
        QTest::newRow("Jamendo") << "jamendo" << 5 << "/v3.0/tracks/" << 0 << true << m_harness.watchUrl(QString())
                                 << 1;
        // A first page asks for one result more than a page holds, to know whether a next page follows.
        QTest::newRow("SoundCloud") << "soundcloud" << 4 << "scsearch21:river" << 0 << false
                                    << "https://soundcloud.com/river-band/" << 1;
        // This address has no room for a result count, so the limit of 21 travels as
        // "playlistend". The two search rows carry it in the query itself and expect 0 here.
        QTest::newRow("YouTube Music") << "youtube_music" << 1 << "https://music.youtube.com/search?q=river" << 21
                                       << false << "https://music.youtube.com/watch?v=" << 1;
        QTest::newRow("YouTube") << "youtube" << 1 << "ytsearch21:river" << 0 << false
                                 << "https://www.youtube.com/watch?v=" << 2;
    }

    void chipSearchesItsSource()
    {
        QFETCH(QString, chip);
        QFETCH(int, page);
        QFETCH(QString, asked);
        QFETCH(int, listEnd);
        QFETCH(bool, onTheSite);
        QFETCH(QString, linkStart);
        QFETCH(int, kind);
        // The demo site is reached directly; yt-dlp's sources must not need the network at all.
        Grabhiveutil::instance()->setProxyServer(onTheSite ? QString() : QStringLiteral("http://127.0.0.1:1"), QString());
        // A failed check returns from the function at once; the guard restores the closed proxy on
        // that path too.
        const auto deadProxy = qScopeGuard(
            [] { Grabhiveutil::instance()->setProxyServer(QStringLiteral("http://127.0.0.1:1"), QString()); });
        const YtDlpStandIn ytdlp = realEngineYtDlp();
        ytdlp.forget();
        // Each entry is "title|link", the form shownRows builds from the window.
        QStringList expected;
        if (onTheSite) {
            // The catalog is searched with the same keyword, so the expected rows follow its
            // contents and need no list of their own.
            for (const DemoItem *item : DemoCatalog::search(QStringLiteral("river")))
                expected << item->title + QLatin1Char('|') + linkStart + item->id;
        } else {
            // Three made-up results. For the youtube chip the first is id "river-1", title "River
            // 1 of youtube", 61 seconds. The chip's name in the title keeps rows left by another
            // chip from passing as this one's.
            QJsonArray entries;
            for (int n = 1; n <= 3; ++n) {
                const QString id = QStringLiteral("river-%1").arg(n);
                const QString title = QStringLiteral("River %1 of %2").arg(n).arg(chip);
                entries.append(QJsonObject { { "_type", "url" },
                                             { "id", id },
                                             { "url", linkStart + id },
                                             { "title", title },
                                             { "duration", 60 + n },
                                             { "channel", "River Band" } });
                expected << title + QLatin1Char('|') + linkStart + id;
            }
            // The answer has to be in place before the search below asks for it.
            ytdlp.answer(QJsonObject { { "_type", "playlist" }, { "id", "river" }, { "title", "river" },
                                       { "entries", entries } });
        }
        // Both sides are sorted, so the order of the rows on the page is not part of the check.
        expected.sort();
        // With nothing expected, the comparison below would succeed at once on a page without
        // rows.
        QVERIFY(!expected.isEmpty());
        QPushButton *button = nullptr;
        // A chip is recognised by its "key" property, not its label; buttons that cannot be
        // checked are left out.
        for (QPushButton *each : m_window->findChildren<QPushButton *>())
            if (each->property("key").toString() == chip && each->isCheckable())
                button = each;
        QVERIFY(button);
        // The chips are on Home: what the user sees when choosing one.
        m_window->findChild<MainMidWidget *>()->onToPage(MainMidWidget::HomePage);
        QTRY_VERIFY(button->isVisible());
        button->click();
        TestHttpServer &demoSite = m_harness.siteServer();
        // Cleared after the page change and the click, so that requests made by showing Home are
        // not in the log.
        demoSite.clearLog();
        QSignalSpy sources(Search::instance(), &Search::sToSource);

        m_window->onSearchKeyword(QStringLiteral("river"));

        QCOMPARE(sources.count(), 1);
        QCOMPARE(sources.first().first().toInt(), page);
        // The kind is added only when it is wrong, so a mismatch shows up in the failure text as,
        // for example, "River 1 of youtube|... (kind 1)".
        const auto shownRows = [this, kind] {
            QStringList rows;
            for (SearchListItemWd *row : m_window->findChildren<SearchListItemWd *>()) {
                if (row->isVisible())
                    rows << row->title() + QLatin1Char('|') + row->url()
                            + (row->kind() == kind ? QString() : QStringLiteral(" (kind %1)").arg(row->kind()));
            }
            rows.sort();
            return rows;
        };
        // Calls shownRows anew on each poll. Once the rows match, the requests behind them have
        // been made and the logs can be read.
        QTRY_COMPARE(shownRows(), expected);
        // The earlier tests' searches (other keywords) may still land after the logs were cleared on a busy machine:
        // this keyword's are counted.
        QJsonArray requests;
        QStringList links;
        for (const QJsonValue &request : ytdlp.asked()) {
            const QString link = request.toObject().value("url").toString();
            if (link.contains(QLatin1String("river"))) {
                requests.append(request);
                links << link;
            }
        }
        if (onTheSite) {
            int searches = 0;
            for (const TestHttpServer::Request &request : demoSite.requests(asked.toUtf8()))
                searches += request.target.contains("river") ? 1 : 0;
            QCOMPARE(searches, 1);
            // A source answered by its API must not have asked yt-dlp anything; joining the links
            // makes a failure list them.
            QCOMPARE(links.join(QLatin1String(" | ")), QString());
            return;
        }
        // Equality with a single link also proves that exactly one request was made, so
        // requests.first() below exists.
        QCOMPARE(links.join(QLatin1String(" | ")), asked);
        const QJsonObject options = requests.first().toObject().value("options").toObject();
        // Results as links only: a result's page is read when its row is opened.
        QCOMPARE(options.value("extract_flat").toString(), QStringLiteral("in_playlist"));
        // A missing option reads as 0, which is how the rows without a limit are met.
        QCOMPARE(options.value("playlistend").toInt(), listEnd);
    }

    void emptyKeywordSearchesNothing()
    {
        // Unlike the three blanks in dispatch_data, which are searched, an empty text must send no
        // signal at all.
        QSignalSpy keywords(Search::instance(), &Search::sSearchKeyword);
        m_window->onSearchKeyword(QString());
        QCOMPARE(keywords.count(), 0);
    }

    // Suggestions show only while the title bar's search box has the focus, under that box.
    void popUpFollowsTheFocus()
    {
        QLineEdit *edit = m_window->findChild<MainTitleWd *>()->searchEdit();
        auto *popUp = m_window->findChild<SearchMusicHistoryList *>();
        QVERIFY(popUp && !popUp->isVisible());
        m_window->activateWindow();
        edit->setFocus();
        // The window system grants activation in its own time, so the focus is polled for.
        QTRY_VERIFY(edit->hasFocus());
        edit->setText(QStringLiteral("dem"));
        // Replies are handed to the window directly, with made-up ids, so this case needs no
        // answer from the engine.
        m_window->onAssociate(1, QStringLiteral("[\"demo\", \"demo song\"]"));
        QVERIFY(popUp->isVisible());
        QCOMPARE(popUp->texts(), (QStringList { "demo", "demo song" }));
        QCOMPARE(popUp->width(), edit->width());
        // bottomLeft() is the last pixel row inside the box. For a box 30 pixels high that is y
        // 29, which puts the pop-up's top edge at 34.
        QCOMPARE(popUp->mapToGlobal(QPoint(0, 0)), edit->mapToGlobal(edit->rect().bottomLeft()) + QPoint(0, 5));

        // Hidden first, so the pop-up can only be visible later if the next call shows it.
        m_window->onShowAssociate(false);
        edit->setText(QStringLiteral("   "));
        // With only blanks typed, suggestions stay hidden, but the history reply that follows does
        // open the pop-up.
        m_window->onAssociate(2, QStringLiteral("[\"ignored\"]"));
        QVERIFY(!popUp->isVisible());
        m_window->onAssociateHistory(3, QStringLiteral("[\"past search\"]"));
        QVERIFY(popUp->isVisible());
        QCOMPARE(popUp->texts(), QStringList { "past search" });

        m_window->onShowAssociate(false);
        edit->clearFocus();
        // The same text that opened the pop-up a moment ago must not do so without the focus.
        m_window->onAssociateHistory(4, QStringLiteral("[\"past search\"]"));
        QVERIFY(!popUp->isVisible());
    }

    // A stream pasted into the search box: its result row names each audio language, and the one chosen, in the
    // track list or by its row, is the language the filed file holds.
    void aStreamsChosenLanguageArrivesFromTheSearchResult_data()
    {
        QTest::addColumn<QString>("stream"); // on the demo site
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("track");
        QTest::addColumn<bool>("byRow");
        // What audioLanguage reports before its "@". The same choice, Deutsch, is expected as
        // "deu" from DASH sound and as "ger" from the other rows.
        QTest::addColumn<QString>("tag");
        const QString dash = QStringLiteral("/media/harbour-tour.mpd");
        const QString hls = QStringLiteral("/media/harbour-dub/master.m3u8");
        const int audio = SearchListItemQualityWd::Audio;
        const int video = SearchListItemQualityWd::Video;
        QTest::newRow("DASH sound, Deutsch in the list") << dash << audio << "Deutsch" << false << "deu";
        QTest::newRow("DASH sound, English by its row") << dash << audio << "English" << true << "eng";
        QTest::newRow("DASH sound, Deutsch by its row") << dash << audio << "Deutsch" << true << "deu";
        QTest::newRow("DASH video, Deutsch in the list") << dash << video << "Deutsch" << false << "ger";
        QTest::newRow("HLS sound, Deutsch in the list") << hls << audio << "Deutsch" << false << "ger";
        QTest::newRow("HLS sound, English by its row") << hls << audio << "English" << true << "eng";
        QTest::newRow("HLS video, Deutsch in the list") << hls << video << "Deutsch" << false << "ger";
    }

    void aStreamsChosenLanguageArrivesFromTheSearchResult()
    {
        QFETCH(QString, stream);
        QFETCH(int, kind);
        QFETCH(QString, track);
        QFETCH(bool, byRow);
        QFETCH(QString, tag);
        // Each row starts from the same setting, whatever the row before it left behind.
        Config::instance()->setSearchAudioTrackLanguage(QString());
        // The demo site is reached directly; the searches of the other cases keep their dead proxy.
        Grabhiveutil::instance()->setProxyServer(QString(), QString());
        const auto deadProxy = qScopeGuard(
            [] { Grabhiveutil::instance()->setProxyServer(QStringLiteral("http://127.0.0.1:1"), QString()); });
        const QString link = m_harness.siteServer().baseUrl() + stream;
        m_window->onSearchKeyword(link);
        SearchListItemWd *row = nullptr;
        // The assignment sits inside the polled expression, so row holds the match as soon as the
        // wait succeeds.
        QTRY_VERIFY_WITH_TIMEOUT((row = shownRow(link)) != nullptr, kPatienceMs);
        // A single link's row opens its formats by itself.
        QTRY_VERIFY_WITH_TIMEOUT(row->isFormatsShown() || row->isRetryShown(), 4 * kPatienceMs);
        // The wait above also ends on the retry state, so a failed reading of the formats is
        // reported here without running out the full time.
        QVERIFY(row->isFormatsShown());

        QStringList named;
        QList<SearchListItemQualityWd *> others;
        SearchListItemQualityWd *chosen = nullptr;
        for (SearchListItemQualityWd *quality : row->findChildren<SearchListItemQualityWd *>()) {
            if (quality->kind() != SearchListItemQualityWd::Audio)
                continue;
            named << quality->trackName();
            QVERIFY(quality->findChild<QLabel *>("formatLabel")->text().endsWith(quality->trackName()));
            if (quality->trackName() == track)
                chosen = quality;
            else
                others << quality;
        }
        named.sort();
        // Exactly one sound row for each language, so either choice leaves one other row to press.
        QCOMPARE(named, (QStringList { "Deutsch", "English" }));
        QVERIFY(chosen && !others.isEmpty());
        if (byRow) {
            chosen->button()->click();
        } else {
            // The row of the other language checked first: the list's choice is what counts.
            others.first()->button()->click();
            auto *tracks = row->findChild<IconDropdown *>("audioTrackCombo");
            tracks->setCurrentIndex(tracks->findText(track));
        }
        if (kind == SearchListItemQualityWd::Video) {
            // Kept in a variable because findChildren returns a new list on each call, and begin()
            // and end() must belong to the same one.
            const QList<SearchListItemQualityWd *> all = row->findChildren<SearchListItemQualityWd *>();
            const auto videoRow = std::find_if(all.begin(), all.end(), [](const SearchListItemQualityWd *quality) {
                return quality->kind() == SearchListItemQualityWd::Video;
            });
            // The video row is pressed last, so the language chosen before it has to survive that
            // click.
            QVERIFY(videoRow != all.end());
            (*videoRow)->button()->click();
        }

        // Set up before the click, so that a quickly finished download is not missed.
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        row->findChild<QPushButton *>("searchItemQualityDownloadBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!archived.isEmpty(), 4 * kPatienceMs);
        const QString file = archived.first().first().value<LibraryItemPtr>()->filePath;
        const QString language = audioLanguage(file);
        // The "@" closes the tag, so "deu" cannot match the start of a longer one.
        QVERIFY2(language.startsWith(tag + '@'), qPrintable(file + ": " + language));
        // Reached only when the language was right; after a failed check the file stays on disk.
        QFile::remove(file);
    }

    // Only the reply to a box's latest request reaches it; typing is asked about once it pauses.
    void staleRepliesAreDropped()
    {
        AssociateRequests box;
        // Never asks anything. It listens to the same engine object, so it would show a reply that
        // is not its own.
        AssociateRequests otherBox;
        QSignalSpy shown(&box, &AssociateRequests::sAssociate);
        QSignalSpy otherShown(&otherBox, &AssociateRequests::sAssociate);
        QSignalSpy engineReplies(Grabhiveutil::instance(), &Grabhiveutil::sAssociate);
        // The three requests follow each other without a pause, so only the last, "morning", may
        // reach the engine.
        box.requestSuggestions(QStringLiteral("m"));
        box.requestSuggestions(QStringLiteral("mo"));
        box.requestSuggestions(QStringLiteral("morning"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
        // Holding the count for two typing pauses gives a request for "m" or "mo" time to show up
        // as a second reply.
        TRY_COMPARE_AND_HOLD(engineReplies.count(), 1, 2 * AssociateRequests::kTypingPauseMs);
        QCOMPARE(otherShown.count(), 0);
        const int firstId = shown.first().first().toInt();

        box.requestSuggestions(QStringLiteral("night"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 10000);
        // Repeats the first request's id after a newer request has been answered, so the box must
        // ignore it.
        emit Grabhiveutil::instance()->sAssociate(firstId, QStringLiteral("[\"stale\"]"));
        QCOMPARE(shown.count(), 2);
        box.cancel();
        // This is the id of the latest request, which was accepted before; after cancel() even
        // that one is dropped.
        emit Grabhiveutil::instance()->sAssociate(shown.last().first().toInt(), QStringLiteral("[\"late\"]"));
        QCOMPARE(shown.count(), 2);
    }
};

// Creates the application object the widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSearchDispatch)
#include "tst_searchdispatch.moc"
