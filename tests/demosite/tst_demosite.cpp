// The demo site headless: its pages and media answer, the real engine (through its wrapper) parses its pages,
// lists its playlist and finds its songs by keyword, and the maker's services answer when up and are closed
// when down.

#include "demomedia.h"
#include "demosite.h"

#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "remote/clientconfiguration.h"
#include "testhome.h"
#include "patience.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Runs two demo sites inside the test process, one with its services up and one with them closed,
// and checks them from two sides. fetch() asks over plain HTTP and returns what came back as an
// Answer, while parse() and search() send links through the engine wrapper and wait in replyOf()
// for the signal that carries the matching request id. initTestCase() has to come first: it opens
// the sites, points this process's environment at the first one and loads the engine, and the
// tests after it share that state.
struct Answer
{
    // Stays 0 when no HTTP answer came, for example on a refused connection; error then tells why.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray type;
    QByteArray body;
    QByteArray cookie;
};

// Sends one request and waits for its end. A null `post` makes it a GET, while a non-null one,
// even if empty, makes it a POST. The manager is new for each call, so no cookie carries over from
// an earlier fetch and a signed-in request has to pass `cookie` itself.
Answer fetch(const QString &url, const QByteArray &post = QByteArray(), const QByteArray &cookie = QByteArray())
{
    QNetworkAccessManager manager;
    // Redirects are not followed, so the sign-in's 302 and its Set-Cookie header reach the caller
    // instead of the page behind them.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request { QUrl(url) };
    if (!cookie.isEmpty())
        request.setRawHeader("Cookie", cookie);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = post.isNull() ? manager.get(request) : manager.post(request, post);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(kPatienceMs);
    // The values fill Answer by position, so their order has to match the order of its fields.
    Answer answer { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                    reply->rawHeader("Content-Type"), reply->readAll(), reply->rawHeader("Set-Cookie") };
    delete reply;
    return answer;
}

// Text that is not a JSON object gives an empty object; lookups in it then yield empty values, and
// the caller's comparisons fail without a crash.
QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The reply of the engine request `id` among the spy's signals; `argument` holds the id, `text` the reply.
QJsonObject replyOf(QSignalSpy &spy, int id, int argument, int text)
{
    QElapsedTimer clock;
    clock.start();
    // The signals caught so far are searched before each wait, so a reply that arrived before this
    // call is found as well. Signals with another id are passed over.
    while (clock.elapsed() < kPatienceMs) {
        for (const QList<QVariant> &call : qAsConst(spy)) {
            if (call.at(argument).toInt() == id)
                return objectOf(call.at(text).toString());
        }
        // Returns at the next signal or after 200 ms, so the total time can run past kPatienceMs
        // by one such step at most.
        spy.wait(200);
    }
    qWarning("no engine reply for %d", id);
    return {};
}

} // namespace

// Qt Test calls initTestCase() once and then the other private slots in the order they are
// declared. A slot with a partner ending in _data runs once for each row that partner adds.
class TestDemoSite : public QObject
{
    Q_OBJECT

private:
    QString url(const QString &path) const { return m_site->baseUrl() + path; }

    // Has the engine parse one media page and returns its reply, or an empty object on timeout.
    // The spy is connected before the request goes out, so even an immediate reply is caught; in
    // this signal argument 0 is the id and argument 2 the JSON text.
    QJsonObject parse(const QString &link)
    {
        QSignalSpy replies(Grabhiveutil::instance(), &Grabhiveutil::sParseUtubedlUrl);
        return replyOf(replies, Grabhiveutil::instance()->parseUtubedlUrl(link, 0, 0), 0, 2);
    }

    // The same exchange for lists and keyword searches, except that sSearchResult carries its JSON
    // text in argument 4.
    QJsonObject search(const QString &link)
    {
        QSignalSpy replies(Grabhiveutil::instance(), &Grabhiveutil::sSearchResult);
        return replyOf(replies, Grabhiveutil::instance()->search(link, 0, false), 0, 4);
    }

    // Declared before the sites and so destroyed after them, as members go in reverse order.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<DemoSite> m_site;
    std::unique_ptr<DemoSite> m_down;

private slots:
    void initTestCase()
    {
        // The program's name, so that the data folder is the one the site prepares.
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        DemoSite::Options options;
        options.mediaFolder = QStringLiteral(TUNEBROOK_DEMOSITE_MEDIA);
        m_site = std::make_unique<DemoSite>(options);
        QString error;
        QVERIFY2(m_site->start(&error), qPrintable(error));
        // The second site differs from the first just in its closed services; its pages still
        // answer, which servicesAreClosedWhenDown() relies on.
        options.servicesUp = false;
        m_down = std::make_unique<DemoSite>(options);
        QVERIFY2(m_down->start(&error), qPrintable(error));

        // This process becomes the program's environment as the tour sets it.
        const QString home = m_home->path() + QStringLiteral("/home");
        // The home is written and the environment set before the product configuration, the engine
        // library and the database are touched, so whatever these read from the environment
        // already leads to the demo site and the test home.
        QVERIFY2(m_site->prepareHome(home, &error), qPrintable(error));
        m_site->applyProgramEnvironment(home);
        QVERIFY(loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)));
        Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
        QVERIFY2(Grabhiveutil::instance()->isLoaded(), qPrintable(Grabhiveutil::instance()->loadError()));
        // One string carries two paths, the data folder and python3.zip, with a double quote
        // character between them.
        Grabhiveutil::instance()->checkUpdateYoutubeDl(StoragePath::dataLocation() + QLatin1Char('"')
                                                       + QStringLiteral(TUNEBROOK_PROGRAM_DIR "/python3.zip"));
        Database::instance();
    }

    // Each row gives a path, the exact status, the start of the content type and a piece of the
    // body. The type is matched as a prefix, so "text/html" also accepts a charset after it.
    void pagesAnswer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("index") << "/" << 200 << QByteArray("text/html") << QByteArray("Harbour Tour");
        QTest::newRow("song") << "/watch?v=morning-light" << 200 << QByteArray("text/html")
                              << QByteArray("\"byArtist\"");
        // The empty content is contained in every body, so this row checks the status and the type
        // alone.
        QTest::newRow("no such page") << "/watch?v=nothing" << 404 << QByteArray("text/html") << QByteArray();
        QTest::newRow("playlist") << "/playlist?list=PLdemo45" << 200 << QByteArray("text/xml")
                                  << QByteArray("<title>Demo Track 45</title>");
        QTest::newRow("channel") << "/@demo-studio" << 200 << QByteArray("text/xml")
                                 << QByteArray("<title>Demo Studio</title>");
        QTest::newRow("photo feed") << "/instagram.com/demo-studio" << 200 << QByteArray("text/xml")
                                    << QByteArray("<title>Stage Lights</title>");
        QTest::newRow("photo page") << "/watch?v=demo-photo-2" << 200 << QByteArray("text/html")
                                    << QByteArray("/media/poster-live-stage.jpg");
        QTest::newRow("mp3") << "/media/morning-light.mp3" << 200 << QByteArray("audio/mpeg") << QByteArray("ID3");
        QTest::newRow("stream") << "/media/live-stage/720/index.m3u8" << 200
                                << QByteArray("application/vnd.apple.mpegurl") << QByteArray("#EXT-X-ENDLIST");
        QTest::newRow("dubbed stream") << "/media/harbour-dub/master.m3u8" << 200
                                       << QByteArray("application/vnd.apple.mpegurl") << QByteArray("LANGUAGE=\"de\"");
        QTest::newRow("dubbed sound") << "/media/harbour-dub/de.m3u8" << 200
                                      << QByteArray("application/vnd.apple.mpegurl") << QByteArray("#EXT-X-ENDLIST");
        QTest::newRow("dubbed subtitles") << "/media/harbour-dub/subtitles-en.vtt" << 200 << QByteArray("text/vtt")
                                          << QByteArray("WEBVTT");
        QTest::newRow("members without sign-in") << "/watch?v=members-mix" << 401 << QByteArray("text/html")
                                                 << QByteArray("/signin");
        QTest::newRow("sign-in form") << "/signin" << 200 << QByteArray("text/html") << QByteArray("password");
    }

    void pagesAnswer()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, content);
        const Answer answer = fetch(url(path));
        QCOMPARE(answer.status, status);
        QVERIFY2(answer.type.startsWith(type), answer.type.constData());
        QVERIFY(answer.body.contains(content));
    }

    // `refused` lists paths that need the cookie, and `content` is looked for in the last of them,
    // so the order of that list matters.
    void signInSetsTheCookie_data()
    {
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<QByteArray>("cookie");
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("demo site") << "/signin" << QByteArray(DemoPages::kCookie) << QByteArray("; Path=/; HttpOnly")
                                   << QStringList { "/watch?v=members-mix" } << QByteArray("Members Mix");
        // The club's video as well as its page: 403 without the cookie, the made video with it.
        QTest::newRow("members' club") << "/club/signin" << QByteArray(DemoPages::kClubCookie)
                                       << QByteArray("; Path=/club; HttpOnly")
                                       << QStringList { "/club/members", "/club/members-video.mp4" }
                                       << QByteArray("ftyp");
    }

    void signInSetsTheCookie()
    {
        QFETCH(QString, signIn);
        QFETCH(QByteArray, cookie);
        QFETCH(QByteArray, attributes);
        QFETCH(QStringList, refused);
        QFETCH(QByteArray, content);
        // Without a password the form is answered with 200 and no redirect; the full form below
        // gets the 302.
        QCOMPARE(fetch(url(signIn), "name=demo&password=").status, 200);
        const Answer signedIn = fetch(url(signIn), "name=demo&password=secret");
        QCOMPARE(signedIn.status, 302);
        // The whole header is compared, so a changed attribute or a different order of attributes
        // fails here too.
        QCOMPARE(signedIn.cookie, cookie + attributes);
        for (const QString &path : refused) {
            // Covers both refusals, 401 from the demo site and 403 from the club. The 200 with the
            // cookie on the next line shows that the path exists and that the cookie is what opens
            // it.
            QVERIFY2(fetch(url(path)).status >= 401, qPrintable(path));
            // The null byte array keeps this a GET while still reaching the cookie parameter.
            QCOMPARE(fetch(url(path), QByteArray(), cookie).status, 200);
        }
        // For the club the last path is the video, where "ftyp" is the marker near the start of an
        // MP4 file.
        QVERIFY(fetch(url(refused.constLast()), QByteArray(), cookie).body.contains(content));
        // The club's video must not be served from the open media folder, where it could be had
        // without the cookie.
        QCOMPARE(fetch(url("/media/" + QString::fromLatin1(DemoPages::kClubVideo))).status, 404);
    }

    // `list` names the array in the engine's reply that should hold the media: audios, videos or
    // images. `ext` and `note` describe the first entry of that array, so they also fix which
    // format the engine puts first.
    void engineParsesTheMediaPages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("note");

        QTest::newRow("mp3") << "morning-light"
                             << "Morning Light"
                             << "The Demo Band"
                             << "audios"
                             << "mp3"
                             << "";
        QTest::newRow("m4a") << "river-song"
                             << "River Song"
                             << "Ada Lark"
                             << "audios"
                             << "m4a"
                             << "";
        QTest::newRow("opus") << "night-drive"
                              << "Night Drive"
                              << "Neon Rows"
                              << "audios"
                              << "opus"
                              << "";
        QTest::newRow("video in two heights") << "city-lights"
                                              << "City Lights"
                                              << "Demo Studio"
                                              << "videos"
                                              << "mp4"
                                              << "720p";
        QTest::newRow("HLS") << "live-stage"
                             << "Live Stage"
                             << "Demo Studio"
                             << "videos"
                             << "m3u8"
                             << "720p";
        QTest::newRow("picture") << "mountain-view"
                                 << "Mountain View"
                                 << "Demo Studio"
                                 << "images"
                                 << ""
                                 << "";
    }

    // Parses the page through the engine and follows the reply downwards: the code, then the title
    // and artist, then the first row of the expected list. An empty `ext` or `note` skips its
    // check.
    void engineParsesTheMediaPages()
    {
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, list);
        QFETCH(QString, ext);
        QFETCH(QString, note);
        const QJsonObject reply = parse(m_site->pages().watchUrl(id));
        // Codes are compared as text, so the number of zeros counts: the engine reports success
        // with four, the login service in servicesAnswerWhenUp() with five.
        QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
        const QJsonObject data = reply.value("data").toObject();
        QCOMPARE(data.value("info").toObject().value("title").toString(), title);
        QCOMPARE(data.value("meta").toObject().value("artist").toString(), artist);
        QVERIFY(data.value("info").toObject().value("thumbnail").toString().startsWith(m_site->baseUrl()));
        const QJsonArray rows = data.value(list).toArray();
        // On failure the complete data is printed, which shows whether the media landed in another
        // list.
        QVERIFY2(!rows.isEmpty(), qPrintable(QJsonDocument(data).toJson()));
        const QJsonObject first = rows.at(0).toObject();
        QVERIFY(first.value("url").toString().startsWith(m_site->baseUrl() + "/media/"));
        if (!ext.isEmpty())
            QCOMPARE(first.value("ext").toString(), ext);
        if (!note.isEmpty())
            QCOMPARE(first.value("formatNote").toString(), note);
    }

    void engineSeesTracksAndSubtitles()
    {
        const QJsonObject data = parse(m_site->pages().watchUrl("harbour-tour")).value("data").toObject();
        QStringList heights;
        for (const QJsonValue &row : data.value("videos").toArray())
            heights << row.toObject().value("formatNote").toString();
        // The order is checked as well: the greater height has to come first.
        QCOMPARE(heights, QStringList({ "720p", "360p" }));
        QCOMPARE(data.value("audios").toArray().size(), 2);
        // Sound rows are read through "format_note" but video rows through "formatNote". A missing
        // key reads as an empty string, so swapping the two names would fail the test.
        QVERIFY(!data.value("audios").toArray().at(0).toObject().value("format_note").toString().isEmpty());
        QCOMPARE(data.value("subtitles").toArray().at(0).toObject().value("abbr").toString(), QString("en"));
    }

    // No cookie has been given to the engine, so the members' page has to come back as error 10003
    // together with the address of the site's sign-in form, not as media.
    void engineAsksForTheSignIn()
    {
        const QJsonObject code = parse(m_site->pages().watchUrl("members-mix")).value("code").toObject();
        QCOMPARE(code.value("error").toString(), QString("10003"));
        QCOMPARE(code.value("redirect_url").toString(), url("/signin"));
    }

    // Walks the 45 songs by handing each reply's next_page link back to search(): 20 on the first
    // page, 20 on the second and the remaining 5 on the third, which must not announce another
    // page.
    void engineListsThePlaylistInPages()
    {
        const QString link = m_site->pages().playlistUrl();
        QVERIFY(Grabhiveutil::instance()->isSearchlistUrl(link));
        const QJsonObject first = search(link).value("data").toObject();
        QCOMPARE(first.value("type").toString(), QString("playlist"));
        // The count arrives as a JSON string; toString() on a JSON number would give an empty
        // string.
        QCOMPARE(first.value("header").toObject().value("videoCount").toString(), QString("45"));
        QCOMPARE(first.value("items").toArray().size(), 20);
        QCOMPARE(first.value("items").toArray().at(0).toObject().value("url").toString(),
                 m_site->pages().watchUrl("demo-01"));
        const QJsonObject second = search(first.value("next_page").toString()).value("data").toObject();
        const QJsonObject third = search(second.value("next_page").toString()).value("data").toObject();
        QCOMPARE(third.value("items").toArray().size(), 5);
        QVERIFY(!third.value("is_next_page").toBool());

        const QJsonObject channel = search(m_site->pages().channelUrl()).value("data").toObject();
        QCOMPARE(channel.value("type").toString(), QString("channel"));
        QCOMPARE(channel.value("header").toObject().value("title").toString(), QString("Demo Studio"));
    }

    // The list the queue's picture is made from: the engine lists its songs and parses their pages, but one
    // song's file is gone and another's crawls in (no ranges, so it cannot be split).
    void bumpyListHoldsASlowAndAMissingSong()
    {
        const QJsonObject list = search(m_site->pages().playlistUrl(DemoCatalog::bumpyList())).value("data").toObject();
        QCOMPARE(list.value("type").toString(), QString("playlist"));
        QStringList links;
        for (const QJsonValue &item : list.value("items").toArray())
            links << item.toObject().value("url").toString();
        QCOMPARE(links, QStringList({ m_site->pages().watchUrl("lost-tape"), m_site->pages().watchUrl("long-road"),
                                      m_site->pages().watchUrl("night-drive") }));

        // Parses a song's page and returns the address of its first sound. The fragment is cut off
        // so that the result can be compared with mediaUrl() and fetched as it is.
        const auto mediaOf = [this](const QString &id) {
            const QJsonObject data = parse(m_site->pages().watchUrl(id)).value("data").toObject();
            const QUrl media(data.value("audios").toArray().at(0).toObject().value("url").toString());
            return media.adjusted(QUrl::RemoveFragment).toString();
        };
        const QString lost = mediaOf("lost-tape");
        QCOMPARE(lost, m_site->pages().mediaUrl("lost-tape.mp3"));
        QCOMPARE(fetch(lost).status, 404);

        const QString slow = mediaOf("long-road");
        QCOMPARE(slow, m_site->pages().mediaUrl("long-road.mp3"));
        const qint64 size = QFileInfo(QStringLiteral(TUNEBROOK_DEMOSITE_MEDIA "/long-road.mp3")).size();
        // 40 * 4096 is 163840 bytes, so at the slow pace the file needs more than 40 seconds. The
        // checks on the pace below depend on this size.
        QVERIFY(size > 40 * DemoSite::kSlowBytesPerSecond);
        QNetworkAccessManager manager;
        QNetworkRequest request { QUrl(slow) };
        // Asks for a range on purpose: a server that supports ranges would answer 206, while this
        // file must come whole with 200 and without Accept-Ranges.
        request.setRawHeader("Range", "bytes=0-");
        // Declared after the manager, so the reply is deleted first; the manager is its parent and
        // would otherwise delete it a second time.
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QSignalSpy arriving(reply.get(), &QNetworkReply::readyRead);
        // Waits for the first bytes instead of the end, as the status and headers are known by
        // then and the full song would take too long.
        QVERIFY(arriving.wait(kPatienceMs));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(!reply->hasRawHeader("Accept-Ranges"));
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), size);
        // A cap on the pace, so a busy machine only makes it slower: a second brings a few KB, never the song.
        TRY_VERIFY_AND_HOLD(!reply->isFinished(), 1000);
        // With the size checked above, a quarter is at least 40960 bytes, about ten seconds of the
        // slow pace, so the bytes of roughly one second stay well below it.
        QVERIFY2(reply->bytesAvailable() < size / 4, qPrintable(QString::number(reply->bytesAvailable())));
        reply->abort();
    }

    void keywordSearchListsDemoResults_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("answers"); // where the first result's page is read
        QTest::newRow("Jamendo") << "https://www.jamendo.com/search/tracks?q=demo" << "/watch?v=morning-light";
        // archive.org results keep archive.org's links; the site answers its metadata service.
        QTest::newRow("archive.org") << "https://archive.org/search.php?query=demo" << "/metadata/morning-light";
    }

    // The links name the public sites, but the environment set in initTestCase() points the
    // engine's searches at the demo site, so the expected first title is a demo song. A full page
    // holds 20 results and has to announce another one.
    void keywordSearchListsDemoResults()
    {
        QFETCH(QString, link);
        QFETCH(QString, answers);
        const QJsonObject data = search(link).value("data").toObject();
        const QJsonArray items = data.value("items").toArray();
        QCOMPARE(items.size(), 20);
        QVERIFY(data.value("is_next_page").toBool());
        QCOMPARE(items.at(0).toObject().value("title").toString(), QString("Morning Light"));
        QCOMPARE(fetch(m_site->baseUrl() + answers).status, 200);
        // The thumbnail's address is fetched as the engine gave it, which shows that it leads to a
        // real picture and not to an error page.
        const Answer picture = fetch(items.at(0).toObject().value("thumbnail").toString());
        QCOMPARE(picture.status, 200);
        QVERIFY2(picture.type.startsWith("image/") && picture.body.size() > 100, picture.type.constData());
    }

    // The words that make the archive's search fail, for the pages that show it.
    void archiveSearchFailsOnItsWords()
    {
        // Ends in "q=", so each search word is simply appended.
        const QString api = m_site->baseUrl() + "/advancedsearch.php?rows=20&page=1&q=";
        QCOMPARE(fetch(api + DemoSite::kServerErrorQuery).status, 500);
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> silent(manager.get(QNetworkRequest(QUrl(api + DemoSite::kNoAnswerQuery))));
        QSignalSpy finished(silent.get(), &QNetworkReply::finished);
        // Silence for 1.5 seconds is taken as no answer; the request is then aborted, as it would
        // stay open otherwise.
        QVERIFY(!finished.wait(1500));
        silent->abort();
        const QJsonObject none = objectOf(fetch(api + "nothing-by-that-name").body).value("response").toObject();
        // Comparing with QJsonValue(0) demands a zero that is really there. A missing numFound is
        // undefined and fails, whereas toInt() would turn it into 0.
        QCOMPARE(none.value("numFound"), QJsonValue(0));
    }

    void servicesAnswerWhenUp()
    {
        const QString origin = m_site->servicesOrigin();
        // Parsing the configuration also sets the addresses that AppUrl hands out, so the page
        // server is checked after it. The "{}" makes fetch() send a POST.
        QVERIFY(parseClientConfiguration(QString::fromUtf8(fetch(origin + "/cliconf/tunebrook", "{}").body)));
        QCOMPARE(AppUrl::instance()->pageServer(), origin);
        const QJsonObject manifest = objectOf(fetch(origin + "/download-software/updates/upgrade.json").body);
        QCOMPARE(manifest.value("version").toString(), QString(TUNEBROOK_VERSION));
        // The default of true makes a manifest without forceUpdate fail instead of passing as not
        // forced.
        QCOMPARE(manifest.value("forceUpdate").toBool(true), false);
        const QJsonObject login = objectOf(fetch(origin + "/api/user/login", "{}").body);
        QCOMPARE(login.value("code").toObject().value("error").toString(), QString("00000"));
        QVERIFY(!login.value("data").toObject().value("token").toString().isEmpty());
        QCOMPARE(fetch(origin + "/tunebrook-web/download2").status, 200);
        QCOMPARE(fetch(origin + "/probe").status, 200);
    }

    void servicesAreClosedWhenDown()
    {
        const QString origin = m_down->servicesOrigin();
        // The error is compared, not the status: a closed port refuses at once, while a timeout
        // would also leave the status at 0.
        QCOMPARE(fetch(origin + "/cliconf/tunebrook", "{}").error, QNetworkReply::ConnectionRefusedError);
        QCOMPARE(fetch(origin + "/probe").error, QNetworkReply::ConnectionRefusedError);
        // The sites stay up.
        QCOMPARE(fetch(m_down->baseUrl() + "/watch?v=river-song").status, 200);
    }
};

// Creates a QCoreApplication without a GUI, so the test needs no display. The .moc include below
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDemoSite)
#include "tst_demosite.moc"
