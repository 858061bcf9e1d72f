#include "asklog.h"
#include "cookiefile.h"
#include "cookielines.h"
#include "engine.h"
#include "engineevents.h"
#include "enginelibrary.h"
#include "loginrules.h"
#include "memoryprobes.h"
#include "nameddelays.h"
#include "patience.h"
#include "replyfailure.h"
#include "searchreplybuilder.h"
#include "searchsources.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "testtlsserver.h"
#include "ytdlpclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QThread>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int kReply = 60000;
constexpr int kListSize = 61;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject objectOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Media made by ffmpeg: a short H.264 + AAC clip and an AAC audio file.
bool makeMedia(const QString &folder)
{
    const QStringList video { "-v",
                              "error",
                              "-y",
                              "-f",
                              "lavfi",
                              "-i",
                              "testsrc=size=320x240:rate=25",
                              "-f",
                              "lavfi",
                              "-i",
                              "sine=f=440",
                              "-t",
                              "1",
                              "-c:v",
                              "libx264",
                              "-c:a",
                              "aac",
                              "-shortest",
                              folder + "/v.mp4" };
    const QStringList audio { "-v", "error", "-y",   "-f",  "lavfi", "-i",   "sine=f=440",
                              "-t", "1",     "-c:a", "aac", "-b:a",  "128k", folder + "/a.m4a" };
    const QStringList song { "-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=330", "-t", "1", folder + "/s.mp3" };
    const QStringList picture { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120", "-frames:v", "1",
                                folder + "/pic1.jpg" };
    return QProcess::execute("ffmpeg", video) == 0 && QProcess::execute("ffmpeg", audio) == 0
        && QProcess::execute("ffmpeg", song) == 0 && QProcess::execute("ffmpeg", picture) == 0;
}

// The clip as an HLS stream at news/evening/master.m3u8 (one 320x240 variant) and a DASH one at
// news/late/manifest.mpd.
bool makeStreams(const QString &folder)
{
    const QString evening = folder + "/news/evening/";
    const QStringList input { "-v", "error", "-y", "-i", folder + "/v.mp4", "-c", "copy" };
    const QStringList hls {
        "-f", "hls", "-hls_playlist_type", "vod", "-hls_segment_filename", evening + "s%d.ts", evening + "v.m3u8"
    };
    QFile master(evening + "master.m3u8");
    return QDir(folder).mkpath("news/evening") && QDir(folder).mkpath("news/late")
        && QProcess::execute("ffmpeg", input + hls) == 0
        && QProcess::execute("ffmpeg", input + QStringList { "-f", "dash", folder + "/news/late/manifest.mpd" }) == 0
        && master.open(QIODevice::WriteOnly)
        && master.write("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240\nv.m3u8\n") > 0;
}

QByteArray videoTag(int index)
{
    return QByteArray("<video><source src=\"/v.mp4?n=") + QByteArray::number(index)
        + "\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"360\"></video>\n";
}

// A loopback link on a port nothing listens on.
QString refusedLink()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1/song.mp3").arg(closed.serverPort());
}

// As a server compresses a body it sends with "Content-Encoding: gzip".
QByteArray gzip(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n") });
    gzip.write(bytes);
    gzip.closeWriteChannel();
    return gzip.waitForFinished() && gzip.exitCode() == 0 ? gzip.readAllStandardOutput() : QByteArray();
}

QByteArray page(const QByteArray &title, const QByteArray &body)
{
    return "<html><head><title>" + title + "</title></head><body>\n" + body + "</body></html>\n";
}

} // namespace

// Page parses, download parses, searches and list pages through the library's exports, against loopback pages
// that yt-dlp reads with its generic and HTML5 extractors; the site adapters with answers recorded by hand.
class TestEngineParse : public QObject
{
    Q_OBJECT

private:
    QString url(const QString &path) const { return m_server.baseUrl() + path; }
    QString dataFolder() const { return m_home->path() + QStringLiteral("/data/"); }

    EngineEvent waitReply(int id, EngineEvent::Kind kind, int patienceMs = kReply)
    {
        EngineEvent found;
        const bool arrived = EngineEvents::instance().waitFor(
            [&](const QList<EngineEvent> &events) {
                for (const EngineEvent &event : events) {
                    if (event.id == id && event.kind == kind) {
                        found = event;
                        return true;
                    }
                }
                return false;
            },
            patienceMs);
        if (!arrived)
            qWarning("no reply for id %d", id);
        return found;
    }

    QJsonObject parsePage(const QString &link, const QByteArray &cookies = QByteArray())
    {
        const int id = m_engine->parseUtubedlUrl(link.toUtf8().constData(), cookies.constData());
        const EngineEvent reply = waitReply(id, EngineEvent::ParseReply);
        return reply.code == 200 ? objectOf(reply.text) : QJsonObject { { "http", reply.code } };
    }

    // `retry`: asked again after its link failed, as the program's re-parse and the user's Retry ask.
    int askDownload(int type, const QString &link, int quality, const char *subtitle, const char *fileId,
                    bool retry = false)
    {
        return m_engine->parseUrl(type, link.toUtf8().constData(), quality, "vtt", subtitle, "/music/", "", retry,
                                  fileId);
    }

    QJsonObject parseDownload(int type, const QString &link, int quality, const char *subtitle, const char *fileId,
                              bool retry = false)
    {
        const int id = askDownload(type, link, quality, subtitle, fileId, retry);
        return objectOf(waitReply(id, EngineEvent::RequestReply).text);
    }

    QJsonObject searchPage(const QString &link)
    {
        const int id = m_engine->search(link.toUtf8().constData(), "");
        const EngineEvent reply = waitReply(id, EngineEvent::SearchReply);
        return reply.code == 200 ? objectOf(reply.text) : QJsonObject { { "http", reply.code } };
    }

    // One of the roads that read a page for the user: a download's parse, the format list, a search of the link.
    EngineEvent askOnRoad(const QString &road, const QString &link)
    {
        const QByteArray text = link.toUtf8();
        if (road == QLatin1String("parse"))
            return waitReply(askDownload(2, link, 720, "none", "81"), EngineEvent::RequestReply, kEnginePatienceMs);
        if (road == QLatin1String("format list"))
            return waitReply(m_engine->parseUtubedlUrl(text.constData(), ""), EngineEvent::ParseReply, kEnginePatienceMs);
        return waitReply(m_engine->search(text.constData(), ""), EngineEvent::SearchReply, kEnginePatienceMs);
    }

    // Media files of a members-only part of the site (each answers 403 without the session cookie) and a picture
    // anyone may fetch.
    void routeClub()
    {
        const struct
        {
            const char *path;
            const char *file;
            const char *type;
        } files[] = { { "/club/v.mp4", "v.mp4", "video/mp4" },
                      { "/club/s.mp3", "s.mp3", "audio/mpeg" },
                      { "/club/pic1.jpg", "pic1.jpg", "image/jpeg" } };
        for (const auto &file : files) {
            TestHttpServer::Response response
                = TestHttpServer::Response::text(readAll(m_media.filePath(file.file))).withHeader("Content-Type", file.type);
            response.requiredCookie = "session=s3cret";
            m_server.route(file.path, response);
        }
        m_server.route("/pic1.jpg", TestHttpServer::Response::text(readAll(m_media.filePath("pic1.jpg")))
                                        .withHeader("Content-Type", "image/jpeg"));
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<EngineLibrary> m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_media;

private slots:
    void initTestCase()
    {
        qputenv("GRABHIVE_TEST_LOOPBACK", "1");
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_server.isListening());
        QVERIFY(makeMedia(m_media.path()));
        const QByteArray clip = readAll(m_media.filePath("v.mp4"));
        const QByteArray sound = readAll(m_media.filePath("a.m4a"));
        m_server.route("/v.mp4", TestHttpServer::Response::text(clip).withHeader("Content-Type", "video/mp4"));
        m_server.route("/v1080.mp4", TestHttpServer::Response::text(clip).withHeader("Content-Type", "video/mp4"));
        m_server.route("/a.m4a", TestHttpServer::Response::text(sound).withHeader("Content-Type", "audio/mp4"));
        m_server.route("/en.vtt", TestHttpServer::Response::text("WEBVTT\n\n00:00.000 --> 00:00.900\nhi\n"));
        m_server.route(
            "/one.html",
            TestHttpServer::Response::text(
                page("One clip",
                     "<video poster=\"/poster.jpg\">\n"
                     "<source src=\"/v1080.mp4\" type='video/mp4; codecs=\"avc1.640028\"' res=\"1080\">\n"
                     "<source src=\"/v.mp4\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"720\">\n"
                     "<source src=\"/a.m4a\" type='audio/mp4; codecs=\"mp4a.40.2\"' label=\"128kbps\">\n"
                     "<track kind=\"subtitles\" src=\"/en.vtt\" srclang=\"en\" label=\"English\">\n"
                     "</video>\n"))
                .withHeader("Content-Type", "text/html"));
        // A page whose formats sit on its own host and on another site's host (localhost: the same server under
        // another name), one of them behind a redirect to that other site.
        const QString elsewhere = QStringLiteral("http://localhost:%1").arg(m_server.port());
        m_server.route("/hop.mp4", TestHttpServer::Response::text("", 302).withHeader(
                                       "Location", (elsewhere + "/v.mp4?n=landed").toUtf8()));
        m_server.route(
            "/shared.html",
            TestHttpServer::Response::text(
                page("Shared",
                     "<video>\n"
                     "<source src=\"/v.mp4?n=own\" type='video/mp4; codecs=\"avc1.64001f, mp4a.40.2\"' res=\"720\">\n"
                     "<source src=\"" + elsewhere.toUtf8()
                         + "/v1080.mp4?n=foreign\" type='video/mp4; codecs=\"avc1.640028\"' res=\"1080\">\n"
                           "<source src=\"/hop.mp4\" type='video/mp4; codecs=\"avc1.64001e\"' res=\"480\">\n"
                           "</video>\n"))
                .withHeader("Content-Type", "text/html"));
        m_server.route("/plain.html",
                       TestHttpServer::Response::text(page("Plain", "<video src=\"/v.mp4\"></video>"))
                           .withHeader("Content-Type", "text/html"));
        m_server.route("/two.html",
                       TestHttpServer::Response::text(page("Two clips", videoTag(1) + videoTag(2)))
                           .withHeader("Content-Type", "text/html"));
        QByteArray many;
        for (int i = 0; i < kListSize; ++i)
            many += videoTag(i);
        m_server.route("/list.html",
                       TestHttpServer::Response::text(page("Long list", many)).withHeader("Content-Type", "text/html"));
        m_server.route("/text.html",
                       TestHttpServer::Response::text(page("Words", "<p>no media here</p>"))
                           .withHeader("Content-Type", "text/html"));
        m_server.route(
            "/links.html",
            TestHttpServer::Response::text(page("Songs", "<a href=\"/s1.mp3\">one</a> <a href=\"/s2.mp3\">two</a>"))
                .withHeader("Content-Type", "text/html"));
        m_server.route("/busy.html", TestHttpServer::Response::text("slow down", 429));
        m_server.route("/signin.html", TestHttpServer::Response::text("who are you", 401));
        // Members pages that send a stranger on: to the site's sign-in form, or just to another page.
        m_server.route("/locked.html",
                       TestHttpServer::Response::text("", 302).withHeader("Location", "/account/login?next=/locked.html"));
        m_server.route("/account/login",
                       TestHttpServer::Response::text(page("Sign in", "<form method=\"post\"><input name=\"user\">"
                                                                      "<input type=\"password\" name=\"pw\"></form>"))
                           .withHeader("Content-Type", "text/html"));
        m_server.route("/moved.html", TestHttpServer::Response::text("", 302).withHeader("Location", "/text.html"));
        QVERIFY(makeStreams(m_media.path()));
        for (const QString &folder : { QStringLiteral("news/evening"), QStringLiteral("news/late") }) {
            for (const QFileInfo &file : QDir(m_media.filePath(folder)).entryInfoList(QDir::Files))
                m_server.route(("/" + folder + "/" + file.fileName()).toUtf8(),
                               TestHttpServer::Response::text(readAll(file.filePath())));
        }
        // The evening stream with two audio renditions, English by default.
        m_server.route("/news/dubbed/master.m3u8",
                       TestHttpServer::Response::text(
                           "#EXTM3U\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
                           "URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,"
                           "URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,AUDIO=\"aud\"\n"
                           "../evening/v.m3u8\n"));
        // The same renditions as a packager names them, by number: their language still tells them apart.
        m_server.route("/news/numbered/master.m3u8",
                       TestHttpServer::Response::text(
                           "#EXTM3U\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"audio_0\",LANGUAGE=\"en\",DEFAULT=YES,"
                           "URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"audio_1\",LANGUAGE=\"de\",DEFAULT=NO,"
                           "URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,AUDIO=\"aud\"\n"
                           "../evening/v.m3u8\n"));
        // Renditions whose names say more than their language: the source's own track is marked.
        m_server.route("/news/original/master.m3u8",
                       TestHttpServer::Response::text(
                           "#EXTM3U\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English (original)\",LANGUAGE=\"en-US\","
                           "DEFAULT=YES,URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,"
                           "URI=\"../evening/v.m3u8\"\n"
                           "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,AUDIO=\"aud\"\n"
                           "../evening/v.m3u8\n"));
        // The same as a DASH manifest, its tracks told apart only by their language.
        m_server.route("/news/dubbed/manifest.mpd",
                       TestHttpServer::Response::text(
                           "<?xml version=\"1.0\"?>\n<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
                           "mediaPresentationDuration=\"PT1S\" minBufferTime=\"PT1S\" "
                           "profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\"><Period>"
                           "<AdaptationSet contentType=\"video\" mimeType=\"video/mp4\"><Representation id=\"v\" "
                           "codecs=\"avc1.42c00d\" bandwidth=\"300000\" width=\"320\" height=\"240\">"
                           "<BaseURL>v.mp4</BaseURL></Representation></AdaptationSet>"
                           "<AdaptationSet contentType=\"audio\" mimeType=\"audio/mp4\" lang=\"en\"><Representation "
                           "id=\"a-en\" codecs=\"mp4a.40.2\" bandwidth=\"64000\"><BaseURL>en.m4a</BaseURL>"
                           "</Representation></AdaptationSet>"
                           "<AdaptationSet contentType=\"audio\" mimeType=\"audio/mp4\" lang=\"de\"><Representation "
                           "id=\"a-de\" codecs=\"mp4a.40.2\" bandwidth=\"96000\"><BaseURL>de.m4a</BaseURL>"
                           "</Representation></AdaptationSet></Period></MPD>\n"));
        // The evening stream with English and German subtitles (WebVTT segments), and a page that embeds it.
        m_server.route("/news/captioned/master.m3u8",
                       TestHttpServer::Response::text(
                           "#EXTM3U\n"
                           "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
                           "URI=\"subs-en.m3u8\"\n"
                           "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,"
                           "URI=\"subs-de.m3u8\"\n"
                           "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,SUBTITLES=\"subs\"\n"
                           "../evening/v.m3u8\n"));
        for (const char *language : { "en", "de" })
            m_server.route(QByteArray("/news/captioned/subs-") + language + ".m3u8",
                           TestHttpServer::Response::text(QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n")
                                                          + "../../" + language + ".vtt\n#EXT-X-ENDLIST\n"));
        m_server.route("/captioned.html",
                       TestHttpServer::Response::text(
                           page("Captioned bulletin", "<video src=\"/news/captioned/master.m3u8\"></video>"))
                           .withHeader("Content-Type", "text/html"));
        m_server.route("/stream.html",
                       TestHttpServer::Response::text(
                           page("Evening bulletin", "<video src=\"/news/evening/master.m3u8\"></video>"))
                           .withHeader("Content-Type", "text/html"));
        TestHttpServer::Response members = TestHttpServer::Response::text(page("Members", videoTag(9)));
        members.requiredCookie = "sid=abc";
        m_server.route("/members.html", members.withHeader("Content-Type", "text/html"));
        routeClub();
        TestHttpServer::Response slow = TestHttpServer::Response::text(page("Slow", videoTag(3)));
        slow.delayMs = 4000;
        m_server.route("/slow.html", slow.withHeader("Content-Type", "text/html"));

        QDir().mkpath(dataFolder() + ".hive");
        QFile rules(dataFolder() + ".hive/login-rules.json");
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write("[{\"domain\": \"127.0.0.1\", \"signin\": \"http://127.0.0.1/login\", \"cookies\": [\"sid\"]}]");
        rules.close();
        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY2(m_engine->isLoaded(), qPrintable(m_engine->errorString()));
        const QByteArray start = (dataFolder() + "\"/opt/tunebrook/python3.zip").toLocal8Bit();
        m_engine->checkUpdateYoutbueDl(start.constData());
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_home.reset();
    }

    void startUpReportsOnce()
    {
        m_engine->checkUpdateYoutbueDl((dataFolder() + "\"x").toLocal8Bit().constData());
        QVERIFY(EngineEvents::instance().waitFor(
            [](const QList<EngineEvent> &events) {
                return std::any_of(events.begin(), events.end(),
                                   [](const EngineEvent &event) { return event.kind == EngineEvent::SitesLogin; });
            },
            kReply));
        QTest::qWait(300);
        QList<EngineEvent> logins;
        for (const EngineEvent &event : EngineEvents::instance().all())
            if (event.kind == EngineEvent::SitesLogin)
                logins.append(event);
        QCOMPARE(logins.size(), 1);
        const QJsonArray sites = QJsonDocument::fromJson(logins.first().text).array();
        QVERIFY(sites.contains(QJsonArray { "127.0.0.1", "http://127.0.0.1/login" }));
        QVERIFY(std::any_of(sites.begin(), sites.end(),
                            [](const QJsonValue &pair) { return pair.toArray().at(0).toString() == "youtube.com"; }));

        const QJsonObject version = objectOf(readAll(dataFolder() + ".hive/version3.json"));
        QVERIFY(version.value("pellmark3-3.13").toObject().value("url").toString().contains("?v=20"));
        QVERIFY(QFileInfo::exists(dataFolder() + ".hive/ytdlp_driver.py"));

        QVERIFY(m_engine->isLoginCookiesTagMatched("m.youtube.com", "LOGIN_INFO"));
        QVERIFY(m_engine->isLoginCookiesTagMatched("127.0.0.1", "sid"));
        QVERIFY(!m_engine->isLoginCookiesTagMatched("youtube.com", "PREF"));
        QVERIFY(!m_engine->isLoginCookiesTagMatched("notyoutube.com", "SID"));
    }

    void pageWithOneVideo()
    {
        const QJsonObject reply = parsePage(url("/one.html"));
        const QJsonObject code = reply.value("code").toObject();
        QCOMPARE(code.value("error").toString(), QString("0000"));
        QCOMPARE(code.value("source_url").toString(), url("/one.html"));
        const QJsonObject data = reply.value("data").toObject();
        const QJsonArray videos = data.value("videos").toArray();
        QCOMPARE(videos.size(), 2);
        const QJsonObject best = videos.at(0).toObject();
        QCOMPARE(best.value("formatNote").toString(), QString("1080p"));
        QCOMPARE(best.value("audio_exist").toBool(), false);
        QCOMPARE(best.value("orgin_audio_url").toString(), url("/a.m4a"));
        QCOMPARE(best.value("hd").toBool(), true);
        QCOMPARE(videos.at(1).toObject().value("formatNote").toString(), QString("720p"));
        QCOMPARE(videos.at(1).toObject().value("audio_exist").toBool(), true);
        const QJsonObject audio = data.value("audios").toArray().at(0).toObject();
        QCOMPARE(audio.value("formatNote").toString(), QString("128k"));
        QCOMPARE(audio.value("ext").toString(), QString("m4a"));
        QCOMPARE(data.value("subtitles").toArray().at(0).toObject().value("abbr").toString(), QString("en"));
        QCOMPARE(data.value("info").toObject().value("thumbnail").toString(), url("/poster.jpg"));
    }

    // A bare manifest link is named after its folder, not "master" or "manifest"; a stream on a page keeps the
    // page's title.
    void streamTitles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("HLS master") << QStringLiteral("/news/evening/master.m3u8") << QStringLiteral("evening");
        QTest::newRow("DASH manifest") << QStringLiteral("/news/late/manifest.mpd") << QStringLiteral("late");
        QTest::newRow("page") << QStringLiteral("/stream.html") << QStringLiteral("Evening bulletin");
    }

    void streamTitles()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        const QJsonObject reply = parsePage(url(path));
        QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
        QCOMPARE(reply.value("data").toObject().value("info").toObject().value("title").toString(), title);
    }

    // A page's one plain video is offered without reading the file for its height: its download reads the file once
    // and measures it.
    void plainVideoAloneIsOfferedUnread()
    {
        const qint64 before = m_server.bytesSent("/v.mp4");
        const QJsonArray videos = parsePage(url("/plain.html")).value("data").toObject().value("videos").toArray();
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.at(0).toObject().value("formatNote").toString(), QString());
        QCOMPARE(m_server.bytesSent("/v.mp4"), before);
    }

    void pageFailures_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("linkAsText");
        QTest::addColumn<QString>("signIn"); // the sign-in page a sign-in reply offers

        QTest::newRow("missing page") << url("/gone.html") << 404 << QString() << false << QString();
        QTest::newRow("no media") << url("/text.html") << 200 << "3010" << false << QString();
        QTest::newRow("only links to songs") << url("/links.html") << 200 << "3010" << false << QString();
        QTest::newRow("rate limited") << url("/busy.html") << 429 << QString() << true << QString();
        QTest::newRow("sign-in page") << url("/signin.html") << 200 << "10003" << false << "http://127.0.0.1/login";
        QTest::newRow("wants its cookie") << url("/members.html") << 403 << QString() << false << QString();
        // The page the request met, over the one the rules know.
        QTest::newRow("sent to sign in") << url("/locked.html") << 200 << "10003" << false
                                         << url("/account/login?next=/locked.html");
        QTest::newRow("sent elsewhere") << url("/moved.html") << 200 << "3010" << false << QString();
        QTest::newRow("refused connection") << refusedLink() << 7 << QString() << false << QString();
        QTest::newRow("option as link") << "--exec=touch " + m_media.filePath("ran") << 200 << "3008" << false << QString();
        QTest::newRow("short option") << "-o" + m_media.filePath("ran") << 200 << "3008" << false << QString();
        QTest::newRow("file scheme") << "file:///etc/passwd" << 200 << "3008" << false << QString();
    }

    void pageFailures()
    {
        QFETCH(QString, link);
        QFETCH(int, http);
        QFETCH(QString, error);
        QFETCH(bool, linkAsText);
        QFETCH(QString, signIn);
        const int id = m_engine->parseUtubedlUrl(link.toUtf8().constData(), "");
        const EngineEvent reply = waitReply(id, EngineEvent::ParseReply);
        QCOMPARE(reply.code, http);
        const QJsonObject code = objectOf(reply.text).value("code").toObject();
        if (http == 200)
            QCOMPARE(code.value("error").toString(), error);
        if (error == "10003")
            QCOMPARE(code.value("redirect_url").toString(), signIn);
        if (linkAsText)
            QCOMPARE(QString::fromUtf8(reply.text), link);
        QVERIFY(!QFileInfo::exists(m_media.filePath("ran")));
    }

    // A page whose certificate nothing vouches for is told as that, not as a page without media.
    void anUntrustedCertificateIsNamed()
    {
        TestTlsServer::Certificates certificates;
        QVERIFY(TestTlsServer::makeCertificates(QStringLiteral("Tunebrook Test Root"), &certificates));
        // The server answers on a thread of its own: the test waits for the engine without an event loop.
        QThread thread;
        auto *server = new TestTlsServer(certificates);
        server->moveToThread(&thread);
        connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        thread.start();
        quint16 port = 0;
        QMetaObject::invokeMethod(
            server, [&] { port = server->listen(QHostAddress::LocalHost) ? server->serverPort() : 0; },
            Qt::BlockingQueuedConnection);
        QVERIFY(port != 0);
        const int id = m_engine->parseUtubedlUrl(QString("https://127.0.0.1:%1/v.mp4").arg(port).toUtf8().constData(), "");
        const EngineEvent reply = waitReply(id, EngineEvent::ParseReply);
        thread.quit();
        thread.wait();
        QCOMPARE(reply.code, 60);
    }

    // A download parse that a site refused after a partner's redirect names the address that refused it: there the
    // user signs in.
    void aRefusalNamesWhoRefused()
    {
        m_server.route("/refused/v.mp4", TestHttpServer::Response::text("members only", 403));
        TestHttpServer partner;
        partner.route("/go", TestHttpServer::Response::text(QByteArray(), 302)
                                 .withHeader("Location", url("/refused/v.mp4").toUtf8()));
        const QByteArray link = QStringLiteral("http://localhost:%1/go").arg(partner.port()).toUtf8();
        const int id = m_engine->parseUrl(2, link.constData(), 360, "", "", "/m/", "", false, "9");
        const EngineEvent reply = waitReply(id, EngineEvent::RequestReply);
        QCOMPARE(reply.code, 403);
        QCOMPARE(QString::fromUtf8(reply.text), url("/refused/v.mp4"));
    }

    // The engine's own read of an archive item that fails on the way keeps the transfer's cause.
    void anArchiveItemThatCannotBeReadKeepsTheCause()
    {
        qputenv("GRABHIVE_TEST_API_BASE", QUrl(refusedLink()).adjusted(QUrl::RemovePath).toString().toUtf8());
        const int id = m_engine->parseUtubedlUrl("https://archive.org/details/brooktape05", "");
        const EngineEvent reply = waitReply(id, EngineEvent::ParseReply);
        qunsetenv("GRABHIVE_TEST_API_BASE");
        QCOMPARE(reply.code, 7);
    }

    // A transport failure yt-dlp only names in its text keeps its cause, without JSON, as a site status does.
    // A page link behind a chain of redirects is read wherever the chain ends, as browsers follow it: 20 hops to a
    // page with a video or to an HLS manifest; a 21st hop fails as too many redirects (47), a chain that ends at a
    // file: address as a protocol not supported (1).
    void longRedirectChainsAreFollowed_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("error");
        QTest::newRow("20 to a page") << 20 << url("/one.html") << 200 << "0000";
        QTest::newRow("20 to an HLS manifest") << 20 << url("/news/evening/master.m3u8") << 200 << "0000";
        QTest::newRow("21 to a page") << 21 << url("/one.html") << 47 << QString();
        QTest::newRow("20 to a local file") << 20 << QStringLiteral("file:///etc/passwd") << 1 << QString();
    }

    void longRedirectChainsAreFollowed()
    {
        QFETCH(int, hops);
        QFETCH(QString, target);
        QFETCH(int, http);
        const QByteArray chain = "/chain/" + QByteArray(QTest::currentDataTag()).toPercentEncoding();
        for (int hop = 0; hop < hops; ++hop) {
            const QByteArray next
                = hop + 1 < hops ? url(chain + "/" + QByteArray::number(hop + 1)).toUtf8() : target.toUtf8();
            m_server.route(chain + "/" + QByteArray::number(hop),
                           TestHttpServer::Response::text("", 302).withHeader("Location", next));
        }
        const int id = m_engine->parseUtubedlUrl(url(chain + "/0").toUtf8().constData(), "");
        const EngineEvent reply = waitReply(id, EngineEvent::ParseReply);
        QCOMPARE(reply.code, http);
        if (http == 200)
            QTEST(objectOf(reply.text).value("code").toObject().value("error").toString(), "error");
    }

    void transportFailuresKeepTheirCause_data()
    {
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("replyHttp");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<bool>("throughProxy");

        QTest::newRow("site status") << 410 << "HTTP Error 410: Gone" << 410 << QString() << QString() << false;
        QTest::newRow("unknown host") << 0
                                      << "Unable to download webpage: <urlopen error [Errno -2] Name or service not "
                                         "known>"
                                      << 6 << QString() << QString() << false;
        QTest::newRow("no resolver") << 0 << "[Errno -3] Temporary failure in name resolution" << 6 << QString()
                                     << QString() << false;
        QTest::newRow("refused") << 0 << "<urlopen error [Errno 111] Connection refused>" << 7 << QString()
                                 << QString() << false;
        QTest::newRow("timed out") << 0 << "Read timed out." << 28 << QString() << QString() << false;
        QTest::newRow("no media") << 0 << "Unsupported URL: http://a.test/" << 200 << "3010" << QString() << false;
        // The sign-in page the request met is the one to offer, though the rules know nothing of the site.
        QTest::newRow("sent to sign in") << 0 << "Unsupported URL: http://a.test/users/sign_in?next=%2F" << 200
                                         << "10003" << "http://a.test/users/sign_in?next=%2F" << false;
        QTest::newRow("sent to another page") << 0 << "Unsupported URL: http://a.test/news" << 200 << "3010"
                                              << QString() << false;
        QTest::newRow("sent to a single sign-on") << 0 << "Unsupported URL: http://b.test/auth/start" << 200
                                                  << "10003" << "http://b.test/auth/start" << false;
        QTest::newRow("sent to an author's page") << 0 << "Unsupported URL: http://a.test/authors/jo" << 200
                                                  << "3010" << QString() << false;
        QTest::newRow("sign-in word in the host only") << 0 << "Unsupported URL: http://login.a.test/" << 200
                                                       << "3010" << QString() << false;
        // Through the proxy, yt-dlp leaves the site to the proxy: what fails before the site answers is the proxy's.
        const QString tunnel = "Unable to download webpage: <urlopen error Tunnel connection failed: %1>";
        QTest::newRow("proxy: wrong password") << 0 << tunnel.arg("407 Proxy Authentication Required") << 1407
                                               << QString() << QString() << true;
        QTest::newRow("proxy: refused by policy") << 0 << tunnel.arg("403 Forbidden") << 1403 << QString()
                                                  << QString() << true;
        QTest::newRow("proxy: cannot reach the site") << 0 << tunnel.arg("502 Bad Gateway") << 1502 << QString()
                                                      << QString() << true;
        QTest::newRow("proxy: refused connection") << 0 << "<urlopen error [Errno 111] Connection refused>" << 1007
                                                   << QString() << QString() << true;
        QTest::newRow("proxy: name unknown") << 0 << "<urlopen error [Errno -2] Name or service not known>" << 1005
                                             << QString() << QString() << true;
        QTest::newRow("proxy: wants a password for a plain link")
            << 407 << "HTTP Error 407: Proxy Authentication Required" << 407 << QString() << QString() << true;
        QTest::newRow("proxy: its own refusal of a plain link")
            << 1401 << "HTTP Error 401: Unauthorized" << 1401 << QString() << QString() << true;
        QTest::newRow("proxy: site status through it") << 410 << "HTTP Error 410: Gone" << 410 << QString()
                                                       << QString() << true;
        QTest::newRow("proxy: slow answer stays the network's") << 0 << "Read timed out." << 28 << QString()
                                                                << QString() << true;
    }

    void transportFailuresKeepTheirCause()
    {
        QFETCH(int, http);
        QFETCH(QString, error);
        QFETCH(int, replyHttp);
        QFETCH(QString, code);
        QFETCH(QString, redirect);
        QFETCH(bool, throughProxy);
        ExtractResult result;
        result.http = http;
        result.error = error.toStdString();
        const ReplyFailure failure = ReplyFailure::of(result, LoginRules(), "http://a.test/", throughProxy);
        QCOMPARE(failure.http, replyHttp);
        QCOMPARE(QString::fromStdString(failure.code), code);
        QCOMPARE(QString::fromStdString(failure.redirect), redirect);
    }

    // A parse through a proxy that fails tells the proxy's failure, as a download does, on a direct link's own
    // request and on yt-dlp's alike; a plain link's 407 is the proxy's answer, never a site's sign-in.
    void aParseThroughAFailingProxyTellsTheProxy_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("proxyDown");
        QTest::addColumn<int>("answer"); // the proxy's status for the tunnel or the plain request
        QTest::addColumn<int>("http");
        QTest::newRow("proxy gone") << "http://media.invalid/song.mp3" << true << 0 << 1007;
        QTest::newRow("tunnel: wrong password") << "https://media.invalid/song.mp3" << false << 407 << 1407;
        QTest::newRow("page, tunnel: cannot reach the site") << "https://media.invalid/page" << false << 502 << 1502;
        QTest::newRow("plain link: wrong password") << "http://media.invalid/song.mp3" << false << 407 << 407;
        QTest::newRow("page, plain link: wrong password") << "http://media.invalid/page" << false << 407 << 407;
    }

    void aParseThroughAFailingProxyTellsTheProxy()
    {
        QFETCH(QString, link);
        QFETCH(bool, proxyDown);
        QFETCH(int, answer);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        TestHttpServer proxy;
        proxy.route("media.invalid:443", TestHttpServer::Response::text("no", answer));
        proxy.route("http://media.invalid" + QUrl(link).path().toUtf8(), TestHttpServer::Response::text("no", answer));
        proxy.setDown(proxyDown);
        m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), "tune:wrong");
        const auto direct = qScopeGuard([this] { m_engine->setProxyServer("", ":"); });
        const int id = m_engine->parseUtubedlUrl(link.toUtf8().constData(), "");
        QTEST(waitReply(id, EngineEvent::ParseReply).code, "http");
    }

    // A proxy that refuses this client (403) or its password (401) is named as the one refusing at every phase: a
    // page's parse through yt-dlp, a download's start, a download mid-transfer; over a plain link, where it answers in
    // the site's place, as through a tunnel. A site's own refusal through a proxy that serves the client stays the
    // site's.
    void aProxyThatRefusesTheClientIsNamedAtEveryPhase_data()
    {
        QTest::addColumn<QString>("phase"); // "parse", "start" or "mid-transfer"
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("bySite");
        QTest::addColumn<int>("code"); // of the parse's reply or the download's failure
        for (const QString phase : { "parse", "start", "mid-transfer" }) {
            for (const QString scheme : { "http", "https" }) {
                // The stand-in proxy carries no tunnel's bytes: a tunnel is refused from its start.
                if (scheme == "https" && phase == "mid-transfer")
                    continue;
                for (const int answer : { 401, 403 })
                    QTest::addRow("%s, %s, the proxy refuses (%d)", qPrintable(phase), qPrintable(scheme), answer)
                        << phase << scheme << answer << false << 1000 + answer;
            }
            QTest::addRow("%s, http, the site refuses (403)", qPrintable(phase))
                << phase << "http" << 403 << true << 403;
        }
    }

    void aProxyThatRefusesTheClientIsNamedAtEveryPhase()
    {
        QFETCH(QString, phase);
        QFETCH(QString, scheme);
        QFETCH(int, answer);
        QFETCH(bool, bySite);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        const QString link = scheme + (phase == "parse" ? "://media.invalid/page" : "://media.invalid/song.jpg");
        const TestHttpServer::Handler refusal = bySite ? TestHttpServer::Handler([](const TestHttpServer::Request &) {
            return TestHttpServer::Response::text("members only", 403);
        })
                                                       : TestHttpServer::refusingProxy(answer);
        // Mid-transfer the first request gets some bytes before the connection breaks; the refusals come after.
        const auto served = std::make_shared<std::atomic<bool>>(phase != "mid-transfer");
        TestHttpServer proxy;
        proxy.routeOthers([=](const TestHttpServer::Request &request) {
            if (!served->exchange(true)) {
                TestHttpServer::Response some;
                some.patternSize = 600000;
                some.acceptRanges = true;
                some.dropAfterBytes = 200000;
                return some;
            }
            // A proxy that serves the client finds no site at an address that has none.
            if (bySite && request.target != link.toUtf8())
                return TestHttpServer::Response::text("Unable to connect", 500);
            return refusal(request);
        });
        m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), "tune:wrong");
        const auto direct = qScopeGuard([this] { m_engine->setProxyServer("", ":"); });
        if (phase == "parse") {
            QTEST(parsePage(link).value("http").toInt(), "code");
            return;
        }
        const QTemporaryDir folder; // what a failed download keeps is no later row's
        const int id = m_engine->download(link, folder.filePath("refused.jpg"), false, 1);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
        const QList<EngineEvent> events = EngineEvents::instance().of(id);
        QVERIFY(events.size() >= 2);
        QCOMPARE(events.last().kind, EngineEvent::OperateState);
        QCOMPARE(events.last().code, 64);
        QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
        QTEST(events.at(events.size() - 2).code, "code");
        // Mid-transfer the download had begun; at its start the refusal is all there is.
        if (phase == "mid-transfer")
            QCOMPARE(events.first().code, 200);
        else
            QCOMPARE(events.size(), 2);
    }

    // The engine's other reads through the proxy name it alike: a site's search API (the archive's, here) asked over a
    // plain link through a proxy that refuses the client or its password fails as the proxy's refusal, not the site's;
    // the site's own refusal through a proxy that serves the client stays the site's.
    void aProxyThatRefusesTheClientIsNamedByEveryRead_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("bySite");
        QTest::addColumn<int>("code"); // the search reply's HTTP argument, or its error code
        QTest::newRow("site search, the proxy refuses the password (401)") << 401 << false << 1401;
        QTest::newRow("site search, the proxy refuses the client (403)") << 403 << false << 1403;
        QTest::newRow("site search, the site refuses (403)") << 403 << true << 403;
    }

    void aProxyThatRefusesTheClientIsNamedByEveryRead()
    {
        QFETCH(int, answer);
        QFETCH(bool, bySite);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        TestHttpServer proxy;
        const TestHttpServer::Handler refusal = TestHttpServer::refusingProxy(answer);
        const auto asked = std::make_shared<std::atomic<int>>(0);
        proxy.routeOthers([=](const TestHttpServer::Request &request) {
            if (request.target.contains("/advancedsearch.php"))
                ++*asked;
            if (!bySite)
                return refusal(request);
            // A proxy that serves the client finds no site at an address that has none.
            if (!request.target.contains("/advancedsearch.php"))
                return TestHttpServer::Response::text("Unable to connect", 500);
            return TestHttpServer::Response::text("members only", 403);
        });
        qputenv("GRABHIVE_TEST_API_BASE", proxy.baseUrl().toUtf8());
        m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), "tune:wrong");
        const auto direct = qScopeGuard([this] {
            m_engine->setProxyServer("", ":");
            qunsetenv("GRABHIVE_TEST_API_BASE");
        });
        const QJsonObject reply = searchPage("https://archive.org/search.php?query=refused");
        QVERIFY2(*asked > 0, "the search did not go through the proxy");
        const int code = reply.contains("http") ? reply.value("http").toInt()
                                                : reply.value("code").toObject().value("error").toString().toInt();
        QTEST(code, "code");
    }

    // A proxy that serves only the sites on its list (as offices set them) refuses any other site, the check's too:
    // a refusal of a site on its list is still the site's own, at a page's parse, a site's search and a file's
    // download alike, and the refusal of a site off its list is the proxy's.
    void aFilteringProxyLeavesTheSitesOwnRefusalToTheSite_data()
    {
        QTest::addColumn<QString>("read"); // "parse", "search" or "download"
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("answer"); // the listed site's own refusal
        QTest::addColumn<int>("code"); // of the proxy's refusal, 0 for any code the site's own refusal is told by
        for (const QString read : { "parse", "search", "download" }) {
            for (const int answer : { 401, 403 })
                QTest::addRow("%s, a site on its list refuses (%d)", qPrintable(read), answer)
                    << read << true << answer << 0;
            QTest::addRow("%s, a site off its list", qPrintable(read)) << read << false << 0 << 1403;
        }
    }

    void aFilteringProxyLeavesTheSitesOwnRefusalToTheSite()
    {
        QFETCH(QString, read);
        QFETCH(bool, listed);
        QFETCH(int, answer);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        TestHttpServer proxy;
        const QByteArray site = read == "search" ? "/advancedsearch.php" : "http://media.invalid/members";
        const TestHttpServer::Handler refusal = TestHttpServer::refusingProxy(403);
        proxy.routeOthers([=](const TestHttpServer::Request &request) {
            if (listed && request.target.contains(site))
                return TestHttpServer::Response::text("members only", answer).withHeader("Server", "site/1.0");
            return refusal(request);
        });
        qputenv("GRABHIVE_TEST_API_BASE", proxy.baseUrl().toUtf8());
        m_engine->setProxyServer(("127.0.0.1:" + QByteArray::number(proxy.port())).constData(), ":");
        const auto direct = qScopeGuard([this] {
            m_engine->setProxyServer("", ":");
            qunsetenv("GRABHIVE_TEST_API_BASE");
        });
        QFETCH(int, code);
        int told = 0;
        if (read == "parse") {
            told = parsePage(QString::fromUtf8(site)).value("http").toInt();
        } else if (read == "download") {
            const QTemporaryDir folder; // what a failed download keeps is no later row's
            const int id = m_engine->download(QString::fromUtf8(site), folder.filePath("members.mp3"), false, 1);
            QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
            const QList<EngineEvent> events = EngineEvents::instance().of(id);
            QVERIFY(events.size() >= 2);
            QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Begin);
            told = events.at(events.size() - 2).code;
        } else {
            const QJsonObject reply = searchPage("https://archive.org/search.php?query=members");
            told = reply.contains("http") ? reply.value("http").toInt()
                                          : reply.value("code").toObject().value("error").toString().toInt();
        }
        const bool byProxy = told > 1000 && told < 2000;
        QCOMPARE(byProxy ? told : 0, code);
    }

    void cookiesReachTheSiteAndLeaveNoFile()
    {
        const QJsonObject reply = parsePage(url("/members.html"), "sid=abc; theme=dark");
        QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
        QCOMPARE(QDir(m_home->tempDir()).entryList({ "hive-cookies-*" }, QDir::Files).size(), 0);
    }

    // A download of each format the page offered carries only the cookies of its own host, redirects included:
    // plain page cookies belong to the page's site, cookie-file lines to their own domains.
    void cookiesReachOnlyTheirOwnHosts_data()
    {
        QTest::addColumn<QByteArray>("cookies");
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("foreign");
        QTest::addColumn<QByteArray>("landed");
        QTest::newRow("page cookies") << QByteArray("sid=abc") << QByteArray("sid=abc") << QByteArray()
                                      << QByteArray();
        QTest::newRow("cookie-file lines")
            << QByteArray("# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc\n"
                          "localhost\tFALSE\t/\tFALSE\t0\tcdn\tkey\n")
            << QByteArray("sid=abc") << QByteArray("cdn=key") << QByteArray("cdn=key");
    }

    void cookiesReachOnlyTheirOwnHosts()
    {
        QFETCH(QByteArray, cookies);
        const QJsonObject reply = parsePage(url("/shared.html"), cookies);
        QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
        m_server.clearLog();
        const QString elsewhere = QStringLiteral("http://localhost:%1").arg(m_server.port());
        for (const QString &link : { url("/v.mp4?n=own"), elsewhere + "/v1080.mp4?n=foreign", url("/hop.mp4") }) {
            const int id = m_engine->download(link, m_media.filePath("cookie-check.bin"));
            QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
            QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        }
        QHash<QByteArray, QByteArray> sent;
        for (const QByteArray &path : { QByteArray("/v.mp4"), QByteArray("/v1080.mp4"), QByteArray("/hop.mp4") })
            for (const TestHttpServer::Request &request : m_server.requests(path))
                sent.insert(request.target, request.header("cookie"));
        QCOMPARE(sent.size(), 4);
        QTEST(sent.value("/v.mp4?n=own"), "own");
        QTEST(sent.value("/v1080.mp4?n=foreign"), "foreign");
        QCOMPARE(sent.value("/hop.mp4"), QByteArray("sid=abc"));
        QTEST(sent.value("/v.mp4?n=landed"), "landed");
    }

    // What the engine keeps of the cookies it is handed: each cookie with its scope, nothing that could add lines.
    void cookieScopes_data()
    {
        QTest::addColumn<QString>("cookies");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("scoped");
        const QString header = "# Netscape HTTP Cookie File\n";
        QTest::newRow("page cookies of an https site") << "a=1; bad=x\ty; c = 3 ;" << "https://www.example.com/v"
                                                       << header + ".example.com\tTRUE\t/\tTRUE\t0\ta\t1\n"
                                                              ".example.com\tTRUE\t/\tTRUE\t0\tc\t3\n";
        QTest::newRow("page cookies of an address") << "a=1" << "http://127.0.0.1:9/x"
                                                    << header + "127.0.0.1\tFALSE\t/\tFALSE\t0\ta\t1\n";
        QTest::newRow("cookie-file lines keep their domains")
            << header + ".cdn.example\tTRUE\t/media\tTRUE\t1900000000\tk\tv\r\n"
                        "#HttpOnly_.example.com\tTRUE\t/\tFALSE\t0\ts\tt\n"
                        "broken\tline\n"
                        "x.example\tMAYBE\t/\tFALSE\t0\tn\tv\n"
            << "https://www.example.com/v"
            << header + ".cdn.example\tTRUE\t/media\tTRUE\t1900000000\tk\tv\n"
                        "#HttpOnly_.example.com\tTRUE\t/\tFALSE\t0\ts\tt\n";
        QTest::newRow("nothing usable") << " ; =x" << "https://example.com/" << QString();
    }

    void cookieScopes()
    {
        QFETCH(QString, cookies);
        QFETCH(QString, page);
        QTEST(QString::fromStdString(CookieLines::scoped(cookies.toStdString(), page.toStdString())), "scoped");
    }

    void cookieFileIsPrivate()
    {
        std::string path;
        {
            const CookieFile file("a=1", "http://127.0.0.1:9/x");
            path = file.path();
            struct stat info
            {
            };
            QCOMPARE(::stat(path.c_str(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0600u);
        }
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
    }

    void downloadRequests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("param");

        const QString one = url("/one.html");
        QTest::newRow("best video with separate sound") << 2 << one << 8640 << "7" << 3 << 1080 << "mp4"
                                                        << "7";
        QTest::newRow("video at or below 720") << 2 << one << 720 << "8" << 2 << 720 << "mp4"
                                               << "8";
        QTest::newRow("nothing that low: the lowest") << 2 << one << 240 << "9" << 2 << 720 << "mp4"
                                                      << "9";
        QTest::newRow("audio keeps the asked target") << 1 << one << 320 << "10" << 1 << 320 << "mp3"
                                                      << "10";
        QTest::newRow("audio 0 means 128") << 1 << one << 0 << "11#audiotrack:English" << 1 << 128 << "mp3"
                                           << "11";
        QTest::newRow("parameter text as link")
            << 2 << one + "\"quality*720p\"type*video\"subtitleLan*en\"param*" << 720 << "12" << 2 << 720 << "mp4"
            << "12";
    }

    void downloadRequests()
    {
        QFETCH(int, type);
        QFETCH(QString, link);
        QFETCH(int, quality);
        QFETCH(QString, fileId);
        QFETCH(int, bit);
        QFETCH(int, chosen);
        QFETCH(QString, ext);
        QFETCH(QString, param);
        const QJsonObject reply = parseDownload(type, link, quality, "en", fileId.toUtf8().constData());
        QCOMPARE(reply.value("param").toString(), param);
        QCOMPARE(reply.value("ext").toString(), ext);
        QCOMPARE(reply.value("downloadUrl").toString(), url("/one.html"));
        QCOMPARE(reply.value("subtitles").toString(), url("/en.vtt"));
        QVERIFY(reply.value("totalSize").isDouble());
        const QJsonObject info = reply.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), bit);
        const QJsonObject main = info.value(type == 1 ? "audio" : "video").toObject();
        QCOMPARE(main.value("quality").toInt(), chosen);
        if (bit == 3)
            QCOMPARE(info.value("audio").toObject().value("link").toString(), url("/a.m4a"));
        if (type == 1)
            QCOMPARE(main.value("link").toString(), url("/a.m4a"));
    }

    // Subtitles the site does not offer apart may be the file's own tracks: the picked language rides on the video
    // link to the conversion, which keeps that track.
    void ownSubtitlesRideOnTheVideoLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("ending"); // of the video link
        QTest::newRow("a video file, English picked") << "/v.mp4" << "en" << "&PellmarkSubtitle=en";
        QTest::newRow("a video file, by its name") << "/v.mp4" << "French" << "&PellmarkSubtitle=fr";
        QTest::newRow("a video file, none picked") << "/v.mp4" << "none" << "/v.mp4";
        QTest::newRow("a page that offers them apart") << "/one.html" << "en" << ".mp4";
    }

    void ownSubtitlesRideOnTheVideoLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, subtitle);
        QFETCH(QString, ending);
        const QJsonObject reply = parseDownload(2, url(link), 720, subtitle.toUtf8().constData(), "61");
        const QString video
            = reply.value("downloadInfo").toObject().value("video").toObject().value("link").toString();
        QVERIFY2(video.endsWith(ending), qPrintable(video));
    }

    // A picked audio language the stream does not have is told in the answer; the original comes instead.
    void missingAudioTrackIsTold_data()
    {
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<bool>("missing");
        QTest::newRow("not offered") << "40#audiotrack:French" << true;
        QTest::newRow("offered by its English name") << "41#audiotrack:German" << false;
        QTest::newRow("offered by its code") << "42#audiotrack:de" << false;
        QTest::newRow("original") << "43" << false;
    }

    void missingAudioTrackIsTold()
    {
        QFETCH(QString, fileId);
        QFETCH(bool, missing);
        const QJsonObject reply
            = parseDownload(2, url("/news/dubbed/master.m3u8"), 1080, "", fileId.toUtf8().constData());
        QCOMPARE(reply.value("ext").toString(), QString("m3u8"));
        QCOMPARE(reply.value("audioTrackMissing").toBool(), missing);
    }

    // A page parse and a search of the link name each audio language of the stream by that language, with its code,
    // for the track lists of the dialogs and the search result, whatever the stream calls it; each row's link names
    // its track, so that downloading the row brings that language whichever road takes it.
    void audioTracksAreNamed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("searched");
        QTest::addColumn<QStringList>("tracks"); // "code=name", sorted
        const QStringList byLanguage { "de=Deutsch", "en=English" };
        QTest::newRow("HLS renditions named by language") << "/news/dubbed/master.m3u8" << false << byLanguage;
        QTest::newRow("HLS renditions named by number") << "/news/numbered/master.m3u8" << false << byLanguage;
        QTest::newRow("HLS renditions named with more than their language")
            << "/news/original/master.m3u8" << false << QStringList { "de=Deutsch", "en=English (original)" };
        QTest::newRow("DASH tracks by their language") << "/news/dubbed/manifest.mpd" << false << byLanguage;
        QTest::newRow("HLS from the search box") << "/news/dubbed/master.m3u8" << true << byLanguage;
        QTest::newRow("HLS named by number from the search box") << "/news/numbered/master.m3u8" << true << byLanguage;
        QTest::newRow("DASH from the search box") << "/news/dubbed/manifest.mpd" << true << byLanguage;
    }

    void audioTracksAreNamed()
    {
        QFETCH(QString, link);
        QFETCH(bool, searched);
        const QJsonObject reply = searched ? searchPage(url(link)) : parsePage(url(link));
        const QJsonArray audios = reply.value("data").toObject().value("audios").toArray();
        QStringList tracks;
        for (const QJsonValue &audio : audios) {
            const QString language = audio.toObject().value("language").toString();
            tracks << language + "=" + audio.toObject().value("format_note").toString();
            const QString rowLink = audio.toObject().value("url").toString();
            QVERIFY2(rowLink.endsWith("&PellmarkAudio=" + language), qPrintable(rowLink));
        }
        tracks.removeDuplicates();
        tracks.sort();
        QTEST(tracks, "tracks");
    }

    // A stream's subtitles are offered whether its manifest is parsed itself or the page it is embedded in.
    void streamSubtitlesAreListed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("the manifest") << "/news/captioned/master.m3u8";
        QTest::newRow("a page embedding it") << "/captioned.html";
    }

    void streamSubtitlesAreListed()
    {
        QFETCH(QString, link);
        const QJsonArray subtitles = parsePage(url(link)).value("data").toObject().value("subtitles").toArray();
        QStringList shown;
        for (const QJsonValue &subtitle : subtitles)
            shown << subtitle.toObject().value("abbr").toString() + "=" + subtitle.toObject().value("url").toString();
        shown.sort();
        QCOMPARE(shown, (QStringList { "de=" + url("/news/captioned/subs-de.m3u8"),
                                       "en=" + url("/news/captioned/subs-en.m3u8") }));
        const QJsonObject download = parseDownload(2, url(link), 720, "de", "54");
        QCOMPARE(download.value("subtitles").toString(), url("/news/captioned/subs-de.m3u8"));
    }

    // A sound's note is its rate when the page tells it; a file whose rate no one tells and that becomes an MP3 is
    // offered at the top MP3 quality, the one the one-click download takes it at, not at a lower rate made up for it.
    void audioNoteIsTheRateOrTheTopQuality_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("high");
        QTest::newRow("rate on the page") << "/one.html"
                                          << "128k" << false;
        QTest::newRow("MP3 file without a rate") << "/club/s.mp3"
                                                 << "320k" << true;
        QTest::newRow("M4A file without a rate, kept as it is") << "/a.m4a"
                                                                << "128k" << false;
    }

    void audioNoteIsTheRateOrTheTopQuality()
    {
        QFETCH(QString, path);
        const QByteArray cookies
            = "# Netscape HTTP Cookie File\n#HttpOnly_127.0.0.1\tFALSE\t/club\tFALSE\t0\tsession\ts3cret\n";
        const QJsonArray audios = parsePage(url(path), cookies).value("data").toObject().value("audios").toArray();
        QCOMPARE(audios.size(), 1);
        QTEST(audios.at(0).toObject().value("formatNote").toString(), "note");
        QTEST(audios.at(0).toObject().value("hd").toBool(), "high");
    }

    // A link straight to a media file is read with the cookies of its host, and offers that file in the kind it is:
    // a picture stays a picture whatever kind was asked for.
    void directLinks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("linkKey");
        QTest::addColumn<QString>("saved");
        QTest::newRow("members video") << "/club/v.mp4" << 2 << 2 << "mp4" << "video" << "v.mp4";
        QTest::newRow("members song") << "/club/s.mp3" << 1 << 1 << "mp3" << "audio" << "s.mp3";
        QTest::newRow("members picture asked as video") << "/club/pic1.jpg" << 2 << 4 << "jpg" << "image" << "p.jpg";
        QTest::newRow("public picture asked as video") << "/pic1.jpg" << 2 << 4 << "jpg" << "image" << "q.jpg";
        QTest::newRow("public picture asked as audio") << "/pic1.jpg" << 1 << 4 << "jpg" << "image" << "r.jpg";
    }

    void directLinks()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFETCH(QString, linkKey);
        QFETCH(QString, saved);
        const QByteArray cookies = "# Netscape HTTP Cookie File\n#HttpOnly_127.0.0.1\tFALSE\t/club\tFALSE\t0\tsession\ts3cret\n";
        // A link of its own per row: the same link asked a moment ago would be answered without the site.
        const QString given = url(path) + "?row=" + saved;
        m_server.clearLog();
        const QJsonObject page = parsePage(given, cookies);
        QCOMPARE(page.value("code").toObject().value("error").toString(), QString("0000"));
        const int id = m_engine->parseUrl(type, given.toUtf8().constData(), 8640, "vtt", "", "/music/",
                                          cookies.constData(), false, "40");
        const QJsonObject reply = objectOf(waitReply(id, EngineEvent::RequestReply).text);
        QTEST(reply.value("ext").toString(), "ext");
        const QJsonObject info = reply.value("downloadInfo").toObject();
        QTEST(info.value("bit").toInt(), "bit");
        const QString link = info.value(linkKey).toObject().value("link").toString();
        QCOMPARE(link, given);
        const QList<TestHttpServer::Request> asked = m_server.requests(path.toUtf8());
        QVERIFY(!asked.isEmpty());
        for (const TestHttpServer::Request &request : asked)
            QCOMPARE(request.header("cookie"), path.startsWith("/club") ? QByteArray("session=s3cret") : QByteArray());

        // The download of the link the parse gave carries the cookie too, and ends.
        m_server.clearLog();
        const QString target = m_media.filePath(saved);
        const int download = m_engine->download(link, target, false, type == 1 ? 1 : 0, 0);
        QVERIFY(EngineEvents::instance().waitForEnd(download, kReply));
        QCOMPARE(EngineEvents::instance().of(download).last().kind, EngineEvent::Done);
        QVERIFY(QFileInfo(target).size() > 0);
        QVERIFY(!m_server.requests(path.toUtf8()).isEmpty());
    }

    // A link named like a media file is first asked for its head only: a file is offered without a byte of it
    // fetched; a server that refuses HEAD, or a page behind the name, is read as before.
    void fileLinkIsLookedAtByItsHead_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("refusesHead");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArrayList>("methods");
        QTest::newRow("song") << QByteArray("/head/Song%20One.m4a") << false << QByteArray("audio/mp4") << "Song One"
                              << QByteArrayList { "HEAD" };
        QTest::newRow("HEAD refused") << QByteArray("/head/refused.m4a") << true << QByteArray("audio/mp4") << "refused"
                                      << QByteArrayList { "HEAD", "GET" };
        QTest::newRow("page behind the name") << QByteArray("/head/page.mp4") << false << QByteArray("text/html")
                                              << "One clip" << QByteArrayList { "HEAD", "GET" };
    }

    void fileLinkIsLookedAtByItsHead()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, refusesHead);
        QFETCH(QByteArray, type);
        QFETCH(QString, title);
        QFETCH(QByteArrayList, methods);
        const QByteArray body = type == "text/html" ? page("One clip", "<video src=\"/v.mp4\"></video>")
                                                    : readAll(m_media.filePath("a.m4a"));
        m_server.route(path, [=](const TestHttpServer::Request &request) {
            if (refusesHead && request.method == "HEAD")
                return TestHttpServer::Response::text("no", 405);
            return TestHttpServer::Response::text(body).withHeader("Content-Type", type);
        });
        m_server.clearLog();
        const QJsonObject reply = parsePage(url(QString::fromLatin1(path)));
        QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
        const QString found = reply.value("data").toObject().value("info").toObject().value("title").toString();
        QVERIFY2(found.startsWith(title), qPrintable(found));
        QByteArrayList asked;
        for (const TestHttpServer::Request &request : m_server.requests(path))
            asked << request.method;
        QCOMPARE(asked, methods);
    }

    // Whatever a request to a site carried (a resume range and its validator, the cookies handed with it, the
    // headers and cookies a parse found for a format), the next request to that site, by whatever road, starts
    // clean: a site icon must never go out as part of a song.
    void eachRequestStartsClean_data()
    {
        QTest::addColumn<QString>("earlier"); // "resumed media", "parsed format" or "link check"
        QTest::addColumn<QString>("later"); // "picture", "media" or "link check"
        for (const char *earlier : { "resumed media", "parsed format", "link check" }) {
            for (const char *later : { "picture", "media", "link check" })
                QTest::addRow("%s, then %s", earlier, later) << earlier << later;
        }
    }

    void eachRequestStartsClean()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        // Links of their own per row: the same link asked a moment ago would be answered without the site.
        static int row = 0;
        const QString query = QStringLiteral("?row=%1").arg(++row);
        TestHttpServer::Response song;
        song.patternSize = 1500000;
        song.acceptRanges = true;
        song.bytesPerSecond = 400000;
        m_server.route("/clean/earlier.mp3", song.withHeader("ETag", "\"earlier\""));
        m_server.route("/clean/earlier.html",
                       TestHttpServer::Response::text(page("Earlier", "<video src=\"/clean/earlier.mp4\"></video>"))
                           .withHeader("Content-Type", "text/html"));
        const QByteArray clip = readAll(m_media.filePath("v.mp4"));
        const QByteArray sound = readAll(m_media.filePath("a.m4a"));
        m_server.route("/clean/earlier.mp4",
                       TestHttpServer::Response::text(clip).withHeader("Content-Type", "video/mp4"));
        for (const char *path : { "/clean/earlier.m4a", "/clean/later.m4a" })
            m_server.route(path, TestHttpServer::Response::text(sound).withHeader("Content-Type", "audio/mp4"));
        TestHttpServer::Response laterSong;
        laterSong.patternSize = 300000;
        laterSong.acceptRanges = true;
        m_server.route("/clean/later.mp3", laterSong);
        m_server.route("/clean/favicon.ico",
                       TestHttpServer::Response::text(readAll(m_media.filePath("pic1.jpg")))
                           .withHeader("Content-Type", "image/x-icon"));
        m_server.clearLog();

        QByteArray earlierPath;
        int running = -1;
        if (earlier == "resumed media") {
            earlierPath = "/clean/earlier.mp3";
            const QString target = m_media.filePath(QStringLiteral("earlier%1.mp3").arg(row));
            const int id
                = m_engine->download(url(earlierPath + query), target, false, 1, 0, "{\"cookies\":\"sid=earlier\"}");
            QVERIFY(EngineEvents::instance().waitForProgress(id, 100000, kReply));
            m_engine->pauseDownload(id);
            QTest::qWait(300);
            m_engine->goonDownload(id);
            // Still running, its resumed request open, while the later request goes out.
            running = id;
            const auto resumed = [this, earlierPath] {
                const QList<TestHttpServer::Request> asked = m_server.requests(earlierPath);
                return std::any_of(asked.cbegin(), asked.cend(), [](const TestHttpServer::Request &request) {
                    return !request.header("range").startsWith("bytes=0-")
                        && request.header("if-range") == "\"earlier\"" && request.header("cookie") == "sid=earlier";
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(resumed(), kReply);
        } else if (earlier == "parsed format") {
            earlierPath = "/clean/earlier.mp4";
            const int parse = m_engine->parseUrl(2, url("/clean/earlier.html" + query).toUtf8().constData(), 720, "vtt",
                                                 "", "/music/", "sid=earlier", false, "50");
            const QJsonObject reply = objectOf(waitReply(parse, EngineEvent::RequestReply).text);
            const QString link
                = reply.value("downloadInfo").toObject().value("video").toObject().value("link").toString();
            QVERIFY2(link.contains(earlierPath), qPrintable(link));
            const QString target = m_media.filePath(QStringLiteral("earlier%1.mp4").arg(row));
            const int id = m_engine->download(link, target, false, 2, 0);
            QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
            QCOMPARE(m_server.requests(earlierPath).last().header("cookie"), QByteArray("sid=earlier"));
        } else {
            earlierPath = "/clean/earlier.m4a";
            QCOMPARE(
                parsePage(url(earlierPath + query), "sid=earlier").value("code").toObject().value("error").toString(),
                QString("0000"));
            QCOMPARE(m_server.requests(earlierPath).last().header("cookie"), QByteArray("sid=earlier"));
        }

        QByteArray laterPath = "/clean/later.m4a";
        QByteArray method = "HEAD";
        if (later == "link check") {
            QCOMPARE(parsePage(url(laterPath + query)).value("code").toObject().value("error").toString(),
                     QString("0000"));
        } else {
            laterPath = later == "picture" ? "/clean/favicon.ico" : "/clean/later.mp3";
            method = "GET";
            const QString target = m_media.filePath(QStringLiteral("later%1.bin").arg(row));
            const int id = m_engine->download(url(laterPath + query), target, false, later == "picture" ? 0 : 1, 0);
            QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
            QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        }
        const QList<TestHttpServer::Request> asked = m_server.requests(laterPath);
        QVERIFY(!asked.isEmpty());
        for (const TestHttpServer::Request &request : asked) {
            QCOMPARE(request.method, method);
            QVERIFY2(request.header("range").isEmpty() || request.header("range").startsWith("bytes=0-"),
                     request.header("range").constData());
            QCOMPARE(request.header("if-range"), QByteArray());
            QCOMPARE(request.header("cookie"), QByteArray());
            QCOMPARE(request.body, QByteArray());
            for (auto header = request.headers.cbegin(); header != request.headers.cend(); ++header)
                QVERIFY2(!header.value().contains("earlier"), (header.key() + ": " + header.value()).constData());
        }
        if (running >= 0)
            QVERIFY(EngineEvents::instance().waitForEnd(running, kReply));
    }

    // A direct file's title is only its name, which must not become its tag; a page's title is a real one.
    void onlyAPageTitleBecomesTheTag()
    {
        const QJsonObject direct = parseDownload(1, url("/a.m4a"), 128, "", "20");
        QCOMPARE(direct.value("name").toString(), QString("a"));
        const QJsonObject directMeta = direct.value("downloadInfo").toObject().value("meta").toObject();
        QCOMPARE(directMeta.value("title").toString(), QString());
        const QJsonObject page = parseDownload(1, url("/one.html"), 128, "", "21");
        QVERIFY(page.value("name").toString().startsWith("One clip"));
        const QJsonObject pageMeta = page.value("downloadInfo").toObject().value("meta").toObject();
        QCOMPARE(pageMeta.value("title").toString(), page.value("name").toString());
    }

    // A source with sound only, asked for as a video, is answered as sound at its own rate.
    void soundOnlySourceAskedAsVideo()
    {
        const QJsonObject reply = parseDownload(2, url("/a.m4a"), 8640, "", "22");
        QCOMPARE(reply.value("param").toString(), QString("22"));
        QCOMPARE(reply.value("ext").toString(), QString("mp3"));
        const QJsonObject info = reply.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), 1);
        QCOMPARE(info.value("audio").toObject().value("link").toString(), url("/a.m4a"));
        QVERIFY(info.value("audio").toObject().value("quality").toInt() > 0);
        QVERIFY(!info.contains("video"));
    }

    void batchParse_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("param");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("error");

        const QString one = url("/one.html");
        QTest::newRow("music by word") << one + "\"quality*high\"type*music\"subtitleLan*none\"param*21#audiotrack:de"
                                       << "21" << 1 << 320 << QString();
        QTest::newRow("video by height") << one + "\"quality*720p\"type*video\"subtitleLan*none\"param*22"
                                         << "22" << 2 << 720 << QString();
        QTest::newRow("page without media") << url("/text.html") + "\"quality*\"type*video\"subtitleLan*none\"param*23"
                                            << "23" << 0 << 0 << "3010";
    }

    void batchParse()
    {
        QFETCH(QString, request);
        QFETCH(QString, param);
        QFETCH(int, bit);
        QFETCH(int, quality);
        QFETCH(QString, error);
        const int id = m_engine->requestFromRemoteWwebServer(request.toUtf8().constData(), "");
        const EngineEvent reply = waitReply(id, EngineEvent::RequestReply);
        QCOMPARE(reply.code, 200);
        const QJsonObject object = objectOf(reply.text);
        QCOMPARE(object.value("param").toString(), param);
        const QJsonObject info = object.value("downloadInfo").toObject();
        if (!error.isEmpty()) {
            QCOMPARE(object.value("ext").toString(), QString());
            QCOMPARE(info.value("code").toObject().value("error").toString(), error);
            return;
        }
        QCOMPARE(info.value("bit").toInt(), bit);
        QCOMPARE(info.value(bit == 1 ? "audio" : "video").toObject().value("quality").toInt(), quality);
    }

    void listPagesKeepTheirHost()
    {
        // The playlist loader appends the search marker before every page, so it repeats on later pages.
        QString link = url("/list.html&PellmarkList=1");
        QStringList nextPages;
        QSet<QString> seen;
        for (int page = 1;; ++page) {
            const QJsonObject reply = searchPage(link + "&PellmarkSearch=1");
            QCOMPARE(reply.value("code").toObject().value("error").toString(), QString("0000"));
            const QJsonObject data = reply.value("data").toObject();
            QCOMPARE(data.value("type").toString(), QString("playlist"));
            QCOMPARE(data.value("header").toObject().value("title").toString(), QString("Long list"));
            for (const QJsonValue &item : data.value("items").toArray()) {
                QVERIFY(item.toObject().value("isParsed").toBool());
                QCOMPARE(item.toObject().value("download_info").toObject().value("videos").toArray().size(), 1);
                seen.insert(item.toObject().value("url").toString());
            }
            if (!data.value("is_next_page").toBool())
                break;
            link = data.value("next_page").toString();
            QVERIFY(link.startsWith(m_server.baseUrl() + "/list.html"));
            QVERIFY(link.count("PellmarkSearch") <= 1);
            nextPages.append(link);
            QVERIFY(page < 10);
        }
        QCOMPARE(nextPages.size(), 3);
        QCOMPARE(QSet<QString>(nextPages.begin(), nextPages.end()).size(), 3);
        QCOMPARE(seen.size(), kListSize);
        for (const TestHttpServer::Request &request : m_server.requests("/list.html"))
            QVERIFY(!request.target.contains("Pellmark"));
        QCOMPARE(m_server.hitCount("/list.html"), 1);
    }

    void pageWithTwoVideosIsAList()
    {
        const QJsonObject data = searchPage(url("/two.html")).value("data").toObject();
        QCOMPARE(data.value("type").toString(), QString("playlist"));
        QCOMPARE(data.value("header").toObject().value("videoCount").toString(), QString("2"));
        QCOMPARE(data.value("items").toArray().size(), 2);
        // The media of one page are told apart by their place on it.
        QCOMPARE(data.value("items").toArray().at(0).toObject().value("title").toString(), QString("Two clips (1)"));
        QCOMPARE(data.value("items").toArray().at(1).toObject().value("title").toString(), QString("Two clips (2)"));
        QCOMPARE(data.value("is_next_page").toBool(), false);
        const QJsonObject parsed = parsePage(url("/two.html")).value("data").toObject();
        QCOMPARE(parsed.value("header").toObject().value("videoCount").toString(), QString("2"));
        // The Fast Download panel names its download after the shown media, the first.
        QCOMPARE(parsed.value("info").toObject().value("title").toString(), QString("Two clips (1)"));
        QCOMPARE(parsed.value("videos").toArray().at(0).toObject().value("formatNote").toString(), QString("360p"));
    }

    // A page names its media by its title: its only one by the title alone, every one of several by the title and
    // its place on the page. On every road that names them: a pasted link's download (file name and tag), the
    // format list, the list of a page of several.
    void pageMediaNames_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("names");
        const QByteArray audio = "<audio src=\"/names/s.mp3\"></audio>\n";
        const QByteArray video = "<video src=\"/names/v.mp4\"></video>\n";
        const QByteArray sourced = "<video controls><source src=\"/names/v.mp4\" type=\"video/mp4\"></video>\n";
        QTest::newRow("one audio") << QByteArray("<title>Plain Clip</title>") << audio << QStringList { "Plain Clip" };
        QTest::newRow("one video") << QByteArray("<title>Clip Video</title>") << video << QStringList { "Clip Video" };
        QTest::newRow("one source inside a video")
            << QByteArray("<title>Sourced</title>") << sourced << QStringList { "Sourced" };
        QTest::newRow("title that ends in a number")
            << QByteArray("<title>Song (1)</title>") << audio << QStringList { "Song (1)" };
        // yt-dlp names such a page after its address.
        QTest::newRow("page without title") << QByteArray() << audio << QStringList { "page-without-title" };
        QTest::newRow("two entries") << QByteArray("<title>Duo</title>") << audio + sourced
                                     << QStringList { "Duo (1)", "Duo (2)" };
        QTest::newRow("page of three") << QByteArray("<title>Trio</title>") << video + sourced + audio
                                       << QStringList { "Trio (1)", "Trio (2)", "Trio (3)" };
        QTest::newRow("two under a title that ends in a number")
            << QByteArray("<title>Song (1)</title>") << video + audio << QStringList { "Song (1) (1)", "Song (1) (2)" };
    }

    void pageMediaNames()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, names);
        m_server.route("/names/s.mp3",
                       TestHttpServer::Response::text(readAll(m_media.filePath("s.mp3")))
                           .withHeader("Content-Type", "audio/mpeg"));
        m_server.route(
            "/names/v.mp4",
            TestHttpServer::Response::text(readAll(m_media.filePath("v.mp4"))).withHeader("Content-Type", "video/mp4"));
        const QString path = "/names/" + QString(QTest::currentDataTag()).replace(' ', '-') + ".html";
        m_server.route(
            path.toUtf8(),
            TestHttpServer::Response::text("<html><head>" + head + "</head><body>\n" + body + "</body></html>\n")
                .withHeader("Content-Type", "text/html"));
        const QJsonObject formats = parsePage(url(path)).value("data").toObject();
        QCOMPARE(formats.value("info").toObject().value("title").toString(), names.first());
        const QJsonObject pasted = parseDownload(1, url(path), 128, "", "95");
        if (names.size() == 1) {
            QCOMPARE(pasted.value("name").toString(), names.first());
            QCOMPARE(pasted.value("downloadInfo").toObject().value("meta").toObject().value("title").toString(),
                     names.first());
            return;
        }
        QCOMPARE(pasted.value("list").toObject().value("count").toInt(), names.size());
        QStringList listed;
        for (const QJsonValue &item :
             searchPage(url(path) + "&PellmarkList=1").value("data").toObject().value("items").toArray())
            listed << item.toObject().value("title").toString();
        QCOMPARE(listed, names);
    }

    // A link of several entries answers a download parse as a list for the program to load, read flat (no entry
    // is fetched for it). A playlist file of media files is a list of them, each named by its line or its file; a
    // stream's playlist stays one stream.
    void linkOfSeveralEntriesIsAList()
    {
        m_server.route("/songs/list.m3u",
                       TestHttpServer::Response::text("#EXTM3U\n#EXTINF:1,First one\n../a.m4a\n\n"
                                                      + url("/songs/m2.mp3").toUtf8() + "\n"));
        m_server.clearLog();
        const QJsonObject page = parseDownload(2, url("/two.html"), 720, "", "51");
        QCOMPARE(page.value("param").toString(), QString("51"));
        QCOMPARE(page.value("list").toObject().value("count").toInt(), 2);
        QCOMPARE(page.value("list").toObject().value("url").toString(), url("/two.html"));
        const QJsonObject plain = parseDownload(1, url("/songs/list.m3u"), 128, "", "52");
        QCOMPARE(plain.value("list").toObject().value("count").toInt(), 2);
        QCOMPARE(m_server.hitCount("/a.m4a") + m_server.hitCount("/songs/m2.mp3"), 0);
        const QJsonArray items
            = searchPage(url("/songs/list.m3u") + "&PellmarkList=1").value("data").toObject().value("items").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value("url").toString(), url("/a.m4a"));
        QCOMPARE(items.at(0).toObject().value("title").toString(), QString("First one"));
        QCOMPARE(items.at(1).toObject().value("url").toString(), url("/songs/m2.mp3"));
        QCOMPARE(items.at(1).toObject().value("title").toString(), QString("m2"));
        // The format reply of a list shows its first entry's streams; the other entries are not fetched for it.
        const QJsonObject formats = parsePage(url("/songs/list.m3u")).value("data").toObject();
        QCOMPARE(formats.value("header").toObject().value("videoCount").toString(), QString("2"));
        QVERIFY(!formats.value("audios").toArray().isEmpty());
        QCOMPARE(m_server.hitCount("/songs/m2.mp3"), 0);
        const QJsonObject stream = parseDownload(2, url("/news/dubbed/master.m3u8"), 720, "", "53");
        QVERIFY(!stream.contains("list"));
        QCOMPARE(stream.value("ext").toString(), QString("m3u8"));
    }

    // A list whose songs lie on a site that turns every request away (or never answers) is still a list on every
    // road that reads it: the pasted link answers as a list, its format reply carries the list's header, and its
    // page lists its songs. The songs wait for their site in their own rows.
    void aListIsAListWhateverItsSongsAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        for (const char *answer : { "429", "503", "reset", "silence" })
            QTest::newRow(answer) << QByteArray(answer);
    }

    void aListIsAListWhateverItsSongsAnswer()
    {
        QFETCH(QByteArray, answer);
        if (answer == "silence")
            qputenv("GRABHIVE_TEST_STALL_SECONDS", "2");
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        TestHttpServer busy;
        QVERIFY(busy.isListening());
        busy.routeOthers([answer](const TestHttpServer::Request &) {
            return TestHttpServer::Response::failing(answer).withHeader("Content-Type", "audio/mpeg");
        });
        QByteArray list = "#EXTM3U\n";
        for (int i = 0; i < 3; ++i)
            list += "#EXTINF:1,Busy " + QByteArray::number(i) + "\n" + busy.url(QStringLiteral("/busy-%1.mp3").arg(i)).toEncoded() + "\n";
        const QByteArray path = "/busy-songs-" + answer + ".m3u";
        m_server.route(path, TestHttpServer::Response::text(list).withHeader("Content-Type", "audio/x-mpegurl"));
        const QString link = url(QString::fromLatin1(path));
        const QJsonObject pasted = parseDownload(1, link, 128, "", "71");
        QCOMPARE(pasted.value("list").toObject().value("count").toInt(), 3);
        const QJsonObject formats = parsePage(link);
        QVERIFY2(!formats.contains("http"), qPrintable(QJsonDocument(formats).toJson(QJsonDocument::Compact)));
        QCOMPARE(formats.value("data").toObject().value("header").toObject().value("videoCount").toString(),
                 QString("3"));
        const QJsonArray items
            = searchPage(link + "&PellmarkList=1").value("data").toObject().value("items").toArray();
        QCOMPARE(items.size(), 3);
    }

    // A page that answers too slowly to be read (a drip, a crawl below the stall bound) is given up at the stall
    // bound as a silent one is, with the same words, on every road that reads it; its reader lets go of the site and
    // the pool's place, so a fresh ask is answered at once. A slow page that moves above the bound is read.
    void pagesBelowTheStallBoundAreGivenUp_data()
    {
        QTest::addColumn<QString>("road");
        // "silence", or the page's bytes a second.
        QTest::addColumn<QByteArray>("answer");
        for (const char *road : { "parse", "format list", "search" }) {
            for (const char *answer : { "silence", "1", "300", "4096" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(road, answer))) << road << QByteArray(answer);
        }
    }

    void pagesBelowTheStallBoundAreGivenUp()
    {
        QFETCH(QString, road);
        QFETCH(QByteArray, answer);
        constexpr int kStallSeconds = 3;
        qputenv("GRABHIVE_TEST_STALL_SECONDS", QByteArray::number(kStallSeconds));
        const auto restore = qScopeGuard([] { qunsetenv("GRABHIVE_TEST_STALL_SECONDS"); });
        // Three bounds' worth at the slow page's rate, so that only a page read all through comes back whole.
        const QByteArray padding(3 * kStallSeconds * 4096 - 200, ' ');
        TestHttpServer::Response paced
            = TestHttpServer::Response::text(page("Paced", "<!--" + padding + "-->" + videoTag(7)))
                  .withHeader("Content-Type", "text/html");
        paced.stall = answer == "silence";
        paced.bytesPerSecond = paced.stall ? 0 : answer.toLongLong();
        const QByteArray path = "/paced/" + QUrl::toPercentEncoding(road) + "-" + answer + ".html";
        m_server.route(path, paced);
        const QString link = url(QString::fromLatin1(path));
        // A yt-dlp driver waits ready, as in use: a loaded machine takes seconds to start one.
        QCOMPARE(askOnRoad(road, url(QStringLiteral("/plain.html?before=%1").arg(QString::fromLatin1(path)))).code,
                 200);
        QElapsedTimer clock;
        clock.start();
        const EngineEvent reply = askOnRoad(road, link);
        const qint64 tookMs = clock.elapsed();
        const QString told = QStringLiteral("%1 after %2 ms: %3")
                                 .arg(reply.code)
                                 .arg(tookMs)
                                 .arg(QString::fromUtf8(reply.text.left(300)));
        qInfo("%s: answered %d after %lld ms", QTest::currentDataTag(), reply.code, tookMs);
        if (answer.toLongLong() > 1000) {
            QVERIFY2(reply.code == 200 && reply.text.contains("/v.mp4?n=7"), qPrintable(told));
        } else {
            // The words of a time-out, whatever the road; no sooner than the bound, and within one bound of it (and a
            // loaded machine's margin).
            QVERIFY2(reply.code == 28, qPrintable(told));
            QVERIFY2(tookMs >= (kStallSeconds - 1) * 1000 && tookMs <= 2 * kStallSeconds * 1000 + 4000,
                     qPrintable(told));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openNow(path), 0, kStallSeconds * 1000);
        // A fresh ask of another site, a file's link read by its head: the pool's place decides how soon, not this
        // site's turns (a site that let a read time out is knocked at in turns) nor a new yt-dlp driver's start.
        TestHttpServer elsewhere;
        QVERIFY(elsewhere.isListening());
        elsewhere.route(
            "/v.mp4",
            TestHttpServer::Response::text(readAll(m_media.filePath("v.mp4"))).withHeader("Content-Type", "video/mp4"));
        QElapsedTimer fresh;
        fresh.start();
        const EngineEvent next = askOnRoad(road, elsewhere.baseUrl() + QStringLiteral("/v.mp4"));
        QVERIFY2(next.code == 200 && fresh.elapsed() < kPromptAnswerMs,
                 qPrintable(QStringLiteral("%1 after %2 ms").arg(next.code).arg(fresh.elapsed())));
    }

    // Every common list form, served with the type real servers send, gives its entries: each its own media link,
    // named by the list (the file's name where the list gives none), pictured by the entry or else by the list's
    // own picture; a feed newest first. The form is told by the type and the text, not only by the link's name.
    void listForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("text");
        // "": sent as it is; "encoding": compressed on the way ("Content-Encoding: gzip"); "file": a gzip file
        // sent as one, its encoding untold.
        QTest::addColumn<QString>("packing");
        QTest::addColumn<QString>("listTitle");
        // Per entry, in the order shown: "link path|title|picture path", an empty picture for none.
        QTest::addColumn<QStringList>("entries");
        const QByteArray rss = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">"
                               "<channel><title>Brook Cast</title><itunes:image href=\"%BASE%/covers/show.jpg\"/>"
                               "<image><url>%BASE%/covers/small.jpg</url><title>Brook Cast</title></image>"
                               "<item><title>Episode 1 Notes &amp; Queries</title>"
                               "<pubDate>Mon, 01 Jan 2024 10:00:00 GMT</pubDate>"
                               "<enclosure url=\"%BASE%/ep/1.mp3\" type=\"audio/mpeg\" length=\"1\"/></item>"
                               "<item><title>A note without a link</title>"
                               "<pubDate>Tue, 02 Jan 2024 10:00:00 GMT</pubDate></item>"
                               "<item><title><![CDATA[Episode 3 <live>]]></title>"
                               "<pubDate>Wed, 03 Jan 2024 10:00:00 GMT</pubDate>"
                               "<itunes:image href=\"%BASE%/covers/ep3.jpg\"/>"
                               "<enclosure url=\"%BASE%/ep/3.mp3\" type=\"audio/mpeg\" length=\"1\"/></item>"
                               "<item><title>Episode 2 Ōmura's Theme</title>"
                               "<pubDate>Tue, 02 Jan 2024 12:00:00 GMT</pubDate>"
                               "<enclosure url=\"%BASE%/ep/2.mp3\" type=\"audio/mpeg\" length=\"1\"/></item>"
                               "</channel></rss>";
        const QStringList episodes { "/ep/3.mp3|Episode 3 <live>|/covers/ep3.jpg",
                                     "/ep/2.mp3|Episode 2 Ōmura's Theme|/covers/show.jpg",
                                     "/ep/1.mp3|Episode 1 Notes & Queries|/covers/show.jpg" };
        QTest::newRow("RSS") << "/lists/feed.xml" << QByteArray("application/rss+xml") << rss << ""
                             << "Brook Cast" << episodes;
        QTest::newRow("RSS at a link without a name")
            << "/lists/show" << QByteArray("text/xml; charset=utf-8") << rss << ""
            << "Brook Cast" << episodes;
        QTest::newRow("RSS of pages, as a channel's feed")
            << "/lists/channel" << QByteArray("application/rss+xml")
            << QByteArray(
                   "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel><title>Channel</title>"
                   "<item><title>Clip one</title><link>/one.html</link>"
                   "<itunes:image href=\"/covers/one.jpg\"/></item>"
                   "<item><title>Clip two</title><link>/two.html</link></item></channel></rss>")
            << ""
            << "Channel" << QStringList { "/one.html|Clip one|/covers/one.jpg", "/two.html|Clip two|" };
        const QByteArray atom
            = "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>Atom Show</title>"
              "<logo>/covers/atom.png</logo>"
              "<entry><title>Older</title><published>2024-03-01T10:00:00Z</published>"
              "<link rel=\"alternate\" href=\"/posts/older\"/>"
              "<link rel=\"enclosure\" type=\"audio/mpeg\" href=\"/ep/older.mp3\"/></entry>"
              "<entry><title type=\"text\">Newer</title><published>2024-03-02T09:00:00+02:00</published>"
              "<link rel=\"enclosure\" type=\"video/mp4\" href=\"/ep/newer.mp4\"/></entry></feed>";
        const QStringList atomEntries { "/ep/newer.mp4|Newer|/covers/atom.png", "/ep/older.mp3|Older|/covers/atom.png" };
        QTest::newRow("Atom") << "/lists/atom" << QByteArray("application/atom+xml") << atom << ""
                              << "Atom Show" << atomEntries;
        QTest::newRow("M3U") << "/lists/songs.m3u" << QByteArray("audio/x-mpegurl")
                             << QByteArray("#EXTM3U\n#EXTINF:61,List Band - Number 1\n../a.m4a\n/songs/m2.mp3\n") << ""
                             << "songs" << QStringList { "/a.m4a|List Band - Number 1|", "/songs/m2.mp3|m2|" };
        const QByteArray m3u8 = "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1,Ünïcødé 歌\r\nsong%201.mp3\r\n"
                                "#EXTINF:5,\r\n../old/b.mp3\r\n";
        const QStringList m3u8Entries { "/playlist/new/song%201.mp3|Ünïcødé 歌|", "/playlist/old/b.mp3|b|" };
        QTest::newRow("extended M3U8 in a folder")
            << "/playlist/new/songs.m3u8" << QByteArray("application/vnd.apple.mpegurl") << m3u8 << ""
            << "songs" << m3u8Entries;
        const QByteArray pls = "[playlist]\nNumberOfEntries=2\nFile2=/radio/b.mp3\nTitle2=Second station\n"
                               "File1=/radio/a.mp3\nTitle1=First station\nLength1=-1\nVersion=2\n";
        const QStringList stations { "/radio/a.mp3|First station|", "/radio/b.mp3|Second station|" };
        QTest::newRow("PLS") << "/lists/radio.pls" << QByteArray("audio/x-scpls") << pls << ""
                             << "radio" << stations;
        QTest::newRow("PLS at a link without a name") << "/lists/stations" << QByteArray("audio/x-scpls") << pls << ""
                                                      << "stations" << stations;
        const QByteArray xspf
            = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><playlist version=\"1\" "
              "xmlns=\"http://xspf.org/ns/0/\"><title>Brook Mix</title><image>/covers/mix.jpg</image>"
              "<trackList><track><location>/mix/one.mp3</location><title>One &#x2013; first</title>"
              "<creator>Brook Band</creator></track>"
              "<track><location>/mix/two.ogg</location><image>/covers/two.jpg</image></track>"
              "</trackList></playlist>";
        const QStringList mix { "/mix/one.mp3|One – first|/covers/mix.jpg", "/mix/two.ogg|two|/covers/two.jpg" };
        QTest::newRow("XSPF") << "/lists/mix.xspf" << QByteArray("application/xspf+xml") << xspf << ""
                              << "Brook Mix" << mix;
        QTest::newRow("page with a song and a clip")
            << "/lists/lounge.html" << QByteArray("text/html")
            << page("Members Lounge",
                    "<audio src=\"/lists/song.mp3\"></audio>\n"
                    "<video controls><source src=\"/lists/clip.webm\" type=\"video/webm\"></video>\n")
            << ""
            << "Members Lounge"
            << QStringList { "/lists/song.mp3|Members Lounge (1)|", "/lists/clip.webm|Members Lounge (2)|" };
        // Each form compressed on the way, at a link whose name says nothing of it: a feed ending in ".gz", a
        // script, no name at all. The answer's type and text tell the form. The folder stays, as the entries' links
        // are relative; the query keeps each link apart from the plain rows'.
        const struct
        {
            const char *form;
            const char *folder;
            const char *name;
            QByteArray type;
            QByteArray text;
            const char *title; // the PLS' and the M3U's is the link's name, which each ending keeps
            QStringList entries;
        } forms[] = {
            { "RSS", "/lists/", "feed", "application/rss+xml", rss, "Brook Cast", episodes },
            { "Atom", "/lists/", "atom", "application/atom+xml", atom, "Atom Show", atomEntries },
            { "PLS", "/lists/", "radio", "audio/x-scpls", pls, "radio", stations },
            { "XSPF", "/lists/", "mix", "application/xspf+xml", xspf, "Brook Mix", mix },
            { "M3U8", "/playlist/new/", "songs", "application/vnd.apple.mpegurl", m3u8, "songs", m3u8Entries },
        };
        for (const auto &form : forms) {
            for (const char *ending : { ".gz", ".php", "" }) {
                QTest::addRow("%s gzipped at \"%s%s\"", form.form, form.name, ending)
                    << QString::fromLatin1(form.folder) + form.name + ending + "?served=gzip" << form.type << form.text
                    << "encoding" << QString::fromUtf8(form.title) << form.entries;
            }
        }
        // Each form as a gzip file without its encoding told, known by its name or by its first bytes alone.
        for (const auto &form : forms) {
            const std::pair<const char *, QByteArray> packed[] = { { ".gz", "application/gzip" },
                                                                   { "", "application/octet-stream" },
                                                                   { ".php", "application/x-gzip" } };
            for (const auto &file : packed) {
                QTest::addRow("%s as a gzip file at \"%s%s\"", form.form, form.name, file.first)
                    << QString::fromLatin1(form.folder) + form.name + file.first + "?served=file" << file.second
                    << form.text << "file" << QString::fromUtf8(form.title) << form.entries;
            }
        }
        QTest::newRow("M3U of bare links as a gzip file at \"songs.m3u.gz\"")
            << "/lists/songs.m3u.gz" << QByteArray("application/gzip") << QByteArray("../a.m4a\n/songs/m2.mp3\n")
            << "file"
            << "songs" << QStringList { "/a.m4a|a|", "/songs/m2.mp3|m2|" };
    }

    void listForms()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, text);
        QFETCH(QString, packing);
        QFETCH(QString, listTitle);
        QFETCH(QStringList, entries);
        const QByteArray served = QByteArray(text).replace("%BASE%", m_server.baseUrl().toUtf8());
        TestHttpServer::Response response = TestHttpServer::Response::text(packing.isEmpty() ? served : gzip(served));
        response.withHeader("Content-Type", type);
        if (packing == QLatin1String("encoding"))
            response.withHeader("Content-Encoding", "gzip");
        m_server.route(QUrl(path).path().toUtf8(), response);
        const QJsonObject data = searchPage(url(path) + "&PellmarkList=1").value("data").toObject();
        QCOMPARE(data.value("type").toString(), QString("playlist"));
        QCOMPARE(data.value("header").toObject().value("title").toString(), listTitle);
        QStringList shown;
        for (const QJsonValue &value : data.value("items").toArray()) {
            const QJsonObject item = value.toObject();
            const QString picture = item.value("thumbnail").toString();
            shown << QString(item.value("url").toString()).remove(m_server.baseUrl()) + "|"
                    + item.value("title").toString() + "|" + QString(picture).remove(m_server.baseUrl());
        }
        QCOMPARE(shown, entries);
        // A pasted link of the list answers as a list, for the program to open as one.
        const QJsonObject pasted = parseDownload(1, url(path), 128, "", "61");
        QCOMPARE(pasted.value("list").toObject().value("count").toInt(), entries.size());
        QCOMPARE(pasted.value("list").toObject().value("url").toString(), url(path));
    }

    // A list none of whose entries leads to media says so in its own words, on every road it is asked on.
    void listWithoutReadableEntriesSaysSo_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("feed of notes") << QByteArray("application/rss+xml")
                                       << QByteArray("<rss><channel><title>Words</title><item><title>Note</title>"
                                                     "<description>no link</description></item></channel></rss>");
        QTest::newRow("PLS of nothing") << QByteArray("audio/x-scpls") << QByteArray("[playlist]\nNumberOfEntries=0\n");
        QTest::newRow("XSPF of local files")
            << QByteArray("application/xspf+xml")
            << QByteArray("<playlist xmlns=\"http://xspf.org/ns/0/\"><trackList><track><location>file:///music/a.mp3"
                          "</location></track></trackList></playlist>");
    }

    void listWithoutReadableEntriesSaysSo()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, text);
        const QByteArray path = "/lists/unreadable-" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
        m_server.route(path, TestHttpServer::Response::text(text).withHeader("Content-Type", type));
        const QJsonObject searched = searchPage(url(path) + "&PellmarkList=1");
        QCOMPARE(searched.value("code").toObject().value("error").toString(), QString("3012"));
        const QJsonObject pasted = parseDownload(1, url(path), 128, "", "62");
        QCOMPARE(pasted.value("downloadInfo").toObject().value("code").toObject().value("error").toString(),
                 QString("3012"));
    }

    // A large file at a link that names no file, or a script's, is not read as a list beyond what a list can be:
    // the paste's parse, the download's parse and the download itself cost its size and at most a list's 4 MiB.
    void largeFileIsNotReadAsAList_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("lengthTold");
        QTest::newRow("no name, unnamed bytes") << QByteArray("/files/build") << QByteArray("application/octet-stream")
                                                << true;
        QTest::newRow("no name, unnamed bytes of untold length")
            << QByteArray("/files/nightly") << QByteArray("application/octet-stream") << false;
        QTest::newRow(".php, a zip") << QByteArray("/files/get.php") << QByteArray("application/zip") << true;
        QTest::newRow(".cgi, a zip of untold length") << QByteArray("/files/get.cgi") << QByteArray("application/zip")
                                                      << false;
        QTest::newRow(".asp, unnamed bytes of untold length")
            << QByteArray("/files/get.asp") << QByteArray("application/octet-stream") << false;
        QTest::newRow(".jsp, unnamed bytes") << QByteArray("/files/get.jsp") << QByteArray("application/octet-stream")
                                             << true;
    }

    void largeFileIsNotReadAsAList()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, type);
        QFETCH(bool, lengthTold);
        TestHttpServer::Response response;
        response.patternSize = 20 * 1000 * 1000;
        response.noContentLength = !lengthTold;
        response.withHeader("Content-Type", type);
        m_server.route(path, response);
        parsePage(url(path));
        parseDownload(2, url(path), 720, "", "71");
        const QString saved = m_media.filePath("large.bin");
        const int id = m_engine->download(url(path), saved);
        QVERIFY(EngineEvents::instance().waitForEnd(id, kReply));
        QCOMPARE(EngineEvents::instance().of(id).last().kind, EngineEvent::Done);
        QCOMPARE(QFileInfo(saved).size(), response.patternSize);
        QVERIFY(QFile::remove(saved));
        const qint64 read = m_server.bytesSent(path) - response.patternSize;
        QVERIFY2(read <= 4 << 20, qPrintable(QStringLiteral("%1 bytes read beyond the file's size").arg(read)));
    }

    // A link is read once for the asks about it that follow each other: the paste dialog's page parse and the
    // download's parse after it, the download's check of a list and the list's search, in either order. What failed
    // is asked of the site again.
    void aLinkIsReadOnceForTheAsksThatFollow_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body"); // empty: 8 MB of generated bytes
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("asks"); // "page", "download", "retry" (a download asked again) or "search"
        QTest::addColumn<QStringList>("reads"); // per ask: "read" (the site is asked) or "kept"
        const QByteArray feed = "<rss><channel><title>Once</title><item><title>One</title><enclosure url=\"/ep/1.mp3\" "
                                "type=\"audio/mpeg\"/></item><item><title>Two</title><enclosure url=\"/ep/2.mp3\" "
                                "type=\"audio/mpeg\"/></item></channel></rss>";
        const QByteArray postsOnly
            = "<rss><channel><title>Posts</title><item><title>Words only</title></item></channel></rss>";
        const QByteArray song = readAll(m_media.filePath("s.mp3"));
        const QStringList pageThenDownload { "page", "download" };
        QTest::newRow("file link: page, then download") << QByteArray("audio/mpeg") << song << 200 << "song.mp3"
                                                        << pageThenDownload << QStringList { "read", "kept" };
        QTest::newRow("nameless binary: page, then download")
            << QByteArray("application/octet-stream") << QByteArray() << 200 << "build" << pageThenDownload
            << QStringList { "read", "kept" };
        QTest::newRow("page of a video: page, then download")
            << QByteArray("text/html") << page("Clip", videoTag(7)) << 200 << "clip.html" << pageThenDownload
            << QStringList { "read", "kept" };
        QTest::newRow("feed: the download's check, then the search")
            << QByteArray("application/rss+xml") << feed << 200 << "feed" << QStringList { "download", "search" }
            << QStringList { "read", "kept" };
        QTest::newRow("feed: the search, then the download's check")
            << QByteArray("application/rss+xml") << feed << 200 << "feed" << QStringList { "search", "download" }
            << QStringList { "read", "kept" };
        QTest::newRow("feed: page, download, search")
            << QByteArray("text/xml") << feed << 200 << "feed" << QStringList { "page", "download", "search" }
            << QStringList { "read", "kept", "kept" };
        QTest::newRow("missing file: page, then download")
            << QByteArray("text/plain") << QByteArray("gone") << 404 << "gone.mp3" << pageThenDownload
            << QStringList { "read", "read" };
        QTest::newRow("server failing a feed: download, then search")
            << QByteArray("text/plain") << QByteArray("busy") << 503 << "feed" << QStringList { "download", "search" }
            << QStringList { "read", "read" };
        // A retry is not answered by what the try that failed was given; what it reads serves the asks after it.
        QTest::newRow("page of a video: download, retry, download")
            << QByteArray("text/html") << page("Clip", videoTag(8)) << 200 << "retried.html"
            << QStringList { "download", "retry", "download" } << QStringList { "read", "read", "kept" };
        QTest::newRow("file link: page, then retry")
            << QByteArray("audio/mpeg") << song << 200 << "again.mp3" << QStringList { "page", "retry" }
            << QStringList { "read", "read" };
        QTest::newRow("feed: search, then retry")
            << QByteArray("application/rss+xml") << feed << 200 << "feed" << QStringList { "search", "retry" }
            << QStringList { "read", "read" };
        // A list without a readable entry is a failure (3012): its site may mend it, and the next ask reads it.
        QTest::newRow("feed of posts only: search, then search")
            << QByteArray("application/rss+xml") << postsOnly << 200 << "posts" << QStringList { "search", "search" }
            << QStringList { "read", "read" };
        QTest::newRow("feed of posts only: download, then page")
            << QByteArray("application/rss+xml") << postsOnly << 200 << "posts" << QStringList { "download", "page" }
            << QStringList { "read", "read" };
    }

    void aLinkIsReadOnceForTheAsksThatFollow()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, name);
        QFETCH(QStringList, asks);
        QFETCH(QStringList, reads);
        const QByteArray path = "/once/"
            + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-").toLatin1() + "/"
            + name.toUtf8();
        TestHttpServer::Response response = TestHttpServer::Response::text(body, status);
        if (body.isEmpty())
            response.patternSize = 8 * 1000 * 1000;
        m_server.route(path, response.withHeader("Content-Type", type));
        for (int i = 0; i < asks.size(); ++i) {
            const int before = m_server.hitCount(path);
            const QString &ask = asks.at(i);
            if (ask == QLatin1String("page"))
                parsePage(url(path));
            else if (ask == QLatin1String("download") || ask == QLatin1String("retry"))
                parseDownload(2, url(path), 720, "", "81", ask == QLatin1String("retry"));
            else
                searchPage(url(path) + "&PellmarkList=1");
            const int asked = m_server.hitCount(path) - before;
            QVERIFY2((asked == 0) == (reads.at(i) == QLatin1String("kept")),
                     qPrintable(QStringLiteral("%1: %2 requests").arg(ask).arg(asked)));
        }
    }

    // A page whose media link carries a token counting the page's reads, as a site's signed links do. A retry
    // (after the site refused the link) is answered with a link of a read of its own, also while a first read of the
    // page is still under way; the first asks that follow share the newest answer.
    void aRetryIsAnsweredWithAFreshLink_data()
    {
        QTest::addColumn<bool>("alongside"); // the retry comes while the first read is under way
        QTest::newRow("after the first answer") << false;
        QTest::newRow("while the first read runs") << true;
    }

    void aRetryIsAnsweredWithAFreshLink()
    {
        QFETCH(bool, alongside);
        const QByteArray path = alongside ? "/token/alongside.html" : "/token/after.html";
        auto reads = std::make_shared<std::atomic<int>>(0);
        m_server.route(path, [reads, alongside](const TestHttpServer::Request &) {
            const QByteArray token = QByteArray::number(++*reads);
            TestHttpServer::Response response = TestHttpServer::Response::text(
                page("Signed", "<audio src=\"/a.m4a?token=" + token + "\"></audio>\n"));
            response.delayMs = alongside ? 3000 : 0;
            return response.withHeader("Content-Type", "text/html");
        });
        const auto tokenOf = [](const QJsonObject &reply) {
            const QString link
                = reply.value("downloadInfo").toObject().value("audio").toObject().value("link").toString();
            return QUrlQuery(QUrl(link)).queryItemValue("token").toInt();
        };
        const QString link = url(QString::fromLatin1(path));
        QJsonObject first;
        QJsonObject retried;
        if (alongside) {
            const int firstId = askDownload(1, link, 128, "", "90");
            QVERIFY(QTest::qWaitFor([&] { return m_server.hitCount(path) == 1; }, kReply));
            retried = parseDownload(1, link, 128, "", "90", true);
            first = objectOf(waitReply(firstId, EngineEvent::RequestReply).text);
        } else {
            first = parseDownload(1, link, 128, "", "90");
            QCOMPARE(tokenOf(parseDownload(1, link, 128, "", "90")), tokenOf(first));
            retried = parseDownload(1, link, 128, "", "90", true);
        }
        QCOMPARE(tokenOf(first), 1);
        QCOMPARE(tokenOf(retried), 2);
        QCOMPARE(m_server.hitCount(path), 2);
        if (!alongside) {
            QCOMPARE(tokenOf(parseDownload(1, link, 128, "", "90")), 2);
            QCOMPARE(m_server.hitCount(path), 2);
        }
    }

    // A gzip file that would unpack far beyond what a list can be is unpacked no further than that: the engine's
    // memory does not grow with it, and it is no list.
    void aPackedFileIsUnpackedNoFurtherThanAList()
    {
        QProcess packing;
        packing.start(QStringLiteral("sh"), { "-c", "head -c 268435456 /dev/zero | gzip -c -9" });
        QVERIFY(packing.waitForFinished(120000));
        const QByteArray packed = packing.readAllStandardOutput();
        QVERIFY2(packed.size() > 0 && packed.size() < 1 << 20, qPrintable(QString::number(packed.size())));
        m_server.route("/lists/huge.xml.gz",
                       TestHttpServer::Response::text(packed).withHeader("Content-Type", "application/gzip"));
        resetPeakMemory();
        const qint64 before = peakMemoryKiB();
        const QJsonObject reply = searchPage(url("/lists/huge.xml.gz") + "&PellmarkList=1");
        const qint64 grown = peakMemoryKiB() - before;
        QVERIFY(reply.value("data").toObject().value("type").toString() != QLatin1String("playlist"));
        QVERIFY2(before > 0 && grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
    }

    void singleLinkSearch()
    {
        const QJsonObject reply = searchPage(url("/one.html"));
        QCOMPARE(reply.value("code").toObject().value("source_url").toString(), url("/one.html"));
        const QJsonObject data = reply.value("data").toObject();
        QCOMPARE(data.value("items").toArray().size(), 0);
        QCOMPARE(data.value("info").toObject().value("title").toString().left(8), QString("One clip"));
        // The row of a single link takes this reply as its format reply.
        QVERIFY(!data.value("videos").toArray().isEmpty());
        for (const char *key : { "audios", "images", "subtitles", "meta" })
            QVERIFY2(data.contains(key), key);
    }

    void archiveSearchFromItsApi()
    {
        QJsonArray docs;
        for (int i = 0; i < 20; ++i)
            docs.append(QJsonObject { { "identifier", QString("tape%1").arg(i) },
                                      { "title", "Tape" },
                                      { "mediatype", "audio" },
                                      { "date", "1971-05-01T00:00:00Z" } });
        const QJsonObject answer { { "response", QJsonObject { { "numFound", 45 }, { "docs", docs } } } };
        m_server.route("/advancedsearch.php", TestHttpServer::Response::json(QJsonDocument(answer).toJson()));
        qputenv("GRABHIVE_TEST_API_BASE", m_server.baseUrl().toUtf8());
        const QJsonObject reply = searchPage("https://archive.org/search.php?query=live jazz");
        qunsetenv("GRABHIVE_TEST_API_BASE");
        const QJsonObject data = reply.value("data").toObject();
        QCOMPARE(data.value("items").toArray().size(), 20);
        const QJsonObject first = data.value("items").toArray().at(0).toObject();
        QCOMPARE(first.value("url").toString(), QString("https://archive.org/details/tape0"));
        QCOMPARE(first.value("bit").toInt(), 1);
        QCOMPARE(first.value("publishedAt").toString(), QString("1971-05-01"));
        QVERIFY(data.value("is_next_page").toBool());
        QCOMPARE(data.value("next_page").toString(),
                 QString("https://archive.org/search.php?query=live jazz&PellmarkPage=2"));
        QVERIFY(!data.contains("header"));
        const TestHttpServer::Request asked = m_server.requests("/advancedsearch.php").value(0);
        QVERIFY(asked.target.contains("q=live%20jazz"));
        QVERIFY(asked.target.contains("rows=20&page=1"));
    }

    // A five-track archive.org item read from the archive's metadata API: each original is a track with its own
    // title, artist, album and number, opened as a list; its MP3 original is downloaded over the derived Ogg.
    void archiveItemOfSeveralTracks()
    {
        QJsonArray files { QJsonObject { { "name", "brooktape05_spectrogram.png" }, { "source", "derivative" } } };
        for (int n = 1; n <= 5; ++n) {
            const QString name = QString("brooktape05_t%1").arg(n, 2, 10, QChar('0'));
            // The derived copy is listed first, as the archive lists it by name in some items.
            files.append(QJsonObject { { "name", name + ".ogg" },
                                       { "source", "derivative" },
                                       { "format", "Ogg Vorbis" },
                                       { "original", name + ".mp3" },
                                       { "size", "9000" } });
            files.append(QJsonObject { { "name", name + ".mp3" },
                                       { "source", "original" },
                                       { "format", "VBR MP3" },
                                       { "title", QString("Song %1 of the brook").arg(n) },
                                       { "creator", "Brook Band" },
                                       { "album", "Brook Tape Five" },
                                       { "track", QString("%1/5").arg(n) },
                                       { "length", "1.00" },
                                       { "size", "8000" } });
        }
        const QJsonObject metadata { { "metadata",
                                       QJsonObject { { "identifier", "brooktape05" },
                                                     { "title", "Brook tape five" },
                                                     { "creator", QJsonArray { "Brook Band", "Friends" } } } },
                                     { "files", files } };
        m_server.route("/metadata/brooktape05", TestHttpServer::Response::json(QJsonDocument(metadata).toJson()));
        qputenv("GRABHIVE_TEST_API_BASE", m_server.baseUrl().toUtf8());
        const QString item = QStringLiteral("https://archive.org/details/brooktape05");
        const QJsonObject page = parsePage(item).value("data").toObject();
        const QJsonObject list = searchPage(item).value("data").toObject();
        const QJsonObject track = parseDownload(1, item + "/brooktape05_t03.mp3", 320, "", "7");
        qunsetenv("GRABHIVE_TEST_API_BASE");

        QCOMPARE(page.value("header").toObject().value("videoCount").toString(), QString("5"));
        QCOMPARE(page.value("header").toObject().value("title").toString(), QString("Brook tape five"));
        const QJsonArray items = list.value("items").toArray();
        QCOMPARE(items.size(), 5);
        QCOMPARE(items.at(2).toObject().value("title").toString(), QString("Song 3 of the brook"));
        QCOMPARE(items.at(2).toObject().value("url").toString(), item + "/brooktape05_t03.mp3");
        QCOMPARE(track.value("name").toString(), QString("Song 3 of the brook"));
        const QJsonObject info = track.value("downloadInfo").toObject();
        QCOMPARE(info.value("meta").toObject(), (QJsonObject { { "title", "Song 3 of the brook" },
                                                               { "artist", "Brook Band" },
                                                               { "album", "Brook Tape Five" },
                                                               { "track", "3" } }));
        QCOMPARE(info.value("audio").toObject().value("link").toString(),
                 m_server.baseUrl() + "/download/brooktape05/brooktape05_t03.mp3");
        QCOMPARE(m_server.requests("/metadata/brooktape05").size(), 3);
    }

    void searchSourcesAndRecordedResults()
    {
        const SearchPlan youtube
            = SearchSources::plan("https://www.youtube.com/results?search_query=cats%20dogs&type=All");
        QCOMPARE(int(youtube.kind), int(SearchPlan::Kind::YtDlpSearch));
        QCOMPARE(QString::fromStdString(SearchSources::ytDlpQuery(youtube, 21)), QString("ytsearch21:cats dogs"));
        QCOMPARE(int(SearchSources::plan("https://soundcloud.com/search/sounds?q=rain").kind),
                 int(SearchPlan::Kind::YtDlpSearch));
        QCOMPARE(int(SearchSources::plan("https://www.4shared.com/web/q#query=a&category=1").kind),
                 int(SearchPlan::Kind::Unsupported));
        QCOMPARE(int(SearchSources::plan("https://www.jamendo.com/search/tracks?q=rain").kind),
                 int(SearchPlan::Kind::JamendoApi));
        // A flat entry as a YouTube search gives it.
        const nlohmann::json entry
            = nlohmann::json::parse("{\"_type\": \"url\", \"ie_key\": \"Youtube\", \"id\": \"abc123\",\n"
                                    "            \"url\": \"https://www.youtube.com/watch?v=abc123\", \"title\": "
                                    "\"Cats\", \"duration\": 225.0,\n"
                                    "            \"view_count\": 1200, \"channel\": \"Pets\", \"thumbnails\": "
                                    "[{\"url\": \"https://i.ytimg.com/vi/abc123/hq.jpg\"}]}");
        const nlohmann::json item = SearchReplyBuilder::item(entry, 2, false, "ytsearch21:cats");
        QCOMPARE(QString::fromStdString(item["url"].get<std::string>()),
                 QString("https://www.youtube.com/watch?v=abc123"));
        QCOMPARE(QString::fromStdString(item["player"].get<std::string>()),
                 QString("https://www.youtube.com/embed/abc123"));
        QCOMPARE(QString::fromStdString(item["duration"].get<std::string>()), QString("03:45"));
        QCOMPARE(QString::fromStdString(item["viewCount"].get<std::string>()), QString("1200"));
        QCOMPARE(QString::fromStdString(item["creator"].get<std::string>()), QString("Pets"));
        QCOMPARE(item["isParsed"].get<bool>(), false);
    }

    void clearAndPauseSilenceTheirReplies()
    {
        const QByteArray slow = (url("/slow.html") + "\"quality*720p\"type*video\"subtitleLan*none\"param*31").toUtf8();
        QList<int> silenced;
        for (int i = 0; i < 3; ++i)
            silenced.append(m_engine->requestFromRemoteWwebServer(slow.constData(), ""));
        const int paused = m_engine->parseUtubedlUrl(url("/slow.html").toUtf8().constData(), "");
        QTest::qWait(500);
        m_engine->clearBatchParse();
        m_engine->pauseDownload(paused);
        silenced.append(paused);
        // A request made afterwards is still answered, after the time the silenced ones would have needed.
        const int later = m_engine->parseUtubedlUrl(url("/slow.html").toUtf8().constData(), "");
        QCOMPARE(waitReply(later, EngineEvent::ParseReply).code, 200);
        QTest::qWait(1000);
        for (const int id : silenced)
            QVERIFY2(EngineEvents::instance().of(id).isEmpty(), qPrintable(QString::number(id)));
    }

    void oneProcessPerRequestWhenForced()
    {
        qputenv("GRABHIVE_YTDLP_ONESHOT", "1");
        const QJsonObject reply = parsePage(url("/one.html"));
        const int refused
            = m_engine->parseUtubedlUrl(("--exec=touch " + m_media.filePath("ran")).toUtf8().constData(), "");
        const EngineEvent failure = waitReply(refused, EngineEvent::ParseReply);
        const QJsonObject missing = parsePage(url("/gone.html"));
        qunsetenv("GRABHIVE_YTDLP_ONESHOT");
        QCOMPARE(
            reply.value("data").toObject().value("videos").toArray().at(0).toObject().value("formatNote").toString(),
            QString("1080p"));
        QCOMPARE(objectOf(failure.text).value("code").toObject().value("error").toString(), QString("3008"));
        QCOMPARE(missing.value("http").toInt(), 404);
        QVERIFY(!QFileInfo::exists(m_media.filePath("ran")));
    }

    void historyRoundTrip()
    {
        for (const char *text : { "blue whale", "Whale songs", "rain", "blue whale" })
            m_engine->saveAssociateHistory(text);
        m_engine->eraseAssociateHistory("rain");
        const QByteArray expected = "[\"blue whale\",\"Whale songs\"]";
        QCOMPARE(waitReply(m_engine->associateHistory(), EngineEvent::AssociateHistory).text, expected);
        QCOMPARE(readAll(dataFolder() + ".hive/results/history.txt"), expected);
        QCOMPARE(waitReply(m_engine->associate("whale"), EngineEvent::Associate).text,
                 QByteArray("[\"Whale songs\",\"blue whale\"]"));
        QCOMPARE(waitReply(m_engine->associate("xyz"), EngineEvent::Associate).text, QByteArray("[]"));

        // A new engine reads the same file.
        m_engine.reset();
        EngineEvents::instance().clear(); // the new copy counts its ids from 1 again
        m_engine = std::make_unique<EngineLibrary>();
        QVERIFY(m_engine->isLoaded());
        m_engine->checkUpdateYoutbueDl((dataFolder() + "\"x").toLocal8Bit().constData());
        QCOMPARE(waitReply(m_engine->associateHistory(), EngineEvent::AssociateHistory).text, expected);

        // A 10 kB paste keeps only its start, cut between characters.
        const QByteArray huge = QString(10000, QChar(0x20AC)).toUtf8();
        m_engine->saveAssociateHistory(huge.constData());
        const QJsonArray kept = QJsonDocument::fromJson(
                                    waitReply(m_engine->associateHistory(), EngineEvent::AssociateHistory).text)
                                    .array();
        QCOMPARE(kept.at(0).toString(), QString(66, QChar(0x20AC)));
        m_engine->eraseAssociateHistory(kept.at(0).toString().toUtf8().constData());
    }

    // A row's parse of a site that named a delay (Retry-After) asks it no sooner than that delay, and a delay longer
    // than what is left of the row's wait ends the row at once, without a request in between: its answer is then a
    // result code (the site's status), which the program does not wait out. A value that cannot be read names none.
    void aDelayTheSiteNamedIsKeptOrEndsARowsParse_data() { addNamedDelayRows(); }

    void aDelayTheSiteNamedIsKeptOrEndsARowsParse()
    {
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, namedMs);
        QFETCH(bool, endsAtOnce);
        const auto restart = [this] {
            m_engine.reset();
            EngineEvents::instance().clear();
            m_engine = std::make_unique<EngineLibrary>();
            QVERIFY(m_engine->isLoaded());
            m_engine->checkUpdateYoutbueDl((dataFolder() + "\"x").toLocal8Bit().constData());
        };
        const auto restore = qScopeGuard([&restart] {
            qunsetenv("GRABHIVE_TEST_NETWORK_WAIT");
            restart();
        });
        qputenv("GRABHIVE_TEST_NETWORK_WAIT", QByteArray::number(kNamedDelayWindowMs) + ",300");
        restart();
        TestHttpServer site;
        const auto log = std::make_shared<AskLog>();
        site.routeOthers([=](const TestHttpServer::Request &) {
            log->note();
            return TestHttpServer::Response::failing("429").withHeader(
                "Retry-After", TestHttpServer::Response::retryAfter(retryAfter));
        });
        const auto asked = [log] { return log->asked(); };
        // The program's verdict: a result code in place of the site's passing status.
        const auto verdictOf = [](const EngineEvent &reply) {
            return objectOf(reply.text)["downloadInfo"].toObject()["code"].toObject()["error"].toString();
        };
        const QString link = site.baseUrl() + "/song.m4a";
        const EngineEvent first = waitReply(askDownload(1, link, 720, "none", "81"), EngineEvent::RequestReply);
        if (endsAtOnce) {
            QCOMPARE(first.code, 200);
            QCOMPARE(verdictOf(first), QString("429"));
            // The row's Retry within the delay is answered so too, without a request.
            const EngineEvent again
                = waitReply(askDownload(1, link, 720, "none", "81", true), EngineEvent::RequestReply);
            QCOMPARE(again.code, 200);
            QCOMPARE(verdictOf(again), QString("429"));
            QCOMPARE(asked().size(), 1);
            QVERIFY2(log->elapsed() - asked().first() < 3000, qPrintable(QString::number(log->elapsed())));
            return;
        }
        QCOMPARE(first.code, 429);
        // Asked again at once, as the program's wait does: the try waits for the site's turn.
        const EngineEvent second = waitReply(askDownload(1, link, 720, "none", "81"), EngineEvent::RequestReply);
        const QList<qint64> times = asked();
        qInfo() << "asked at" << times << "ms";
        QCOMPARE(times.size(), 2);
        QVERIFY2(times.at(1) - times.at(0) >= namedMs, qPrintable(QString::number(times.at(1) - times.at(0))));
        // A delay named again past what is left of the wait ends it; none named leaves it to the program's wait.
        if (namedMs < 0) {
            QCOMPARE(second.code, 429);
        } else {
            QCOMPARE(second.code, 200);
            QCOMPARE(verdictOf(second), QString("429"));
        }
    }

    void classifiers_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("supported");

        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true << false << true;
        QTest::newRow("item in a list") << "https://www.youtube.com/watch?v=a&list=PL1" << false << true << true;
        QTest::newRow("item with list marker")
            << "https://www.youtube.com/watch?v=a&list=PL1&PellmarkList=1" << true << false << true;
        QTest::newRow("channel handle") << "https://www.youtube.com/@someone" << true << false << true;
        QTest::newRow("channel path") << "https://youtube.com/channel/UC1/videos" << true << false << true;
        QTest::newRow("single video") << "https://www.youtube.com/watch?v=a" << false << false << true;
        QTest::newRow("soundcloud set") << "https://soundcloud.com/a/sets/b" << true << false << true;
        QTest::newRow("tiktok account") << "https://www.tiktok.com/@someone" << true << false << true;
        QTest::newRow("tiktok video") << "https://www.tiktok.com/@someone/video/1" << false << false << true;
        QTest::newRow("tiktok tag") << "https://www.tiktok.com/tag/cats" << true << false << true;
        QTest::newRow("direct media") << "https://cdn.example.net/a/b.M3U8" << false << false << true;
        QTest::newRow("unknown site") << "https://example.net/page" << false << false << false;
        QTest::newRow("lookalike domain") << "https://notyoutube.com/watch?v=a" << false << false << false;
        QTest::newRow("loopback under the test switch") << "http://127.0.0.1:8/x" << false << false << true;
        QTest::newRow("loopback playlist under the test switch")
            << "http://127.0.0.1:8/playlist?list=PL1" << true << false << true;
        QTest::newRow("loopback channel under the test switch") << "http://127.0.0.1:8/@demo" << true << false << true;
        QTest::newRow("loopback item in a list") << "http://127.0.0.1:8/watch?v=a&list=PL1" << false << true << true;
        QTest::newRow("not a link") << "--exec=x" << false << false << false;
    }

    void classifiers()
    {
        QFETCH(QString, link);
        QFETCH(bool, list);
        QFETCH(bool, mixed);
        QFETCH(bool, supported);
        const QByteArray text = link.toUtf8();
        QCOMPARE(m_engine->isSearchlistUrl(text.constData()), list);
        QCOMPARE(m_engine->isSearchMixedUlr(text.constData()), mixed);
        QCOMPARE(m_engine->isUrlInSupportedSites(text.constData()), supported);
    }

    // Inside the engine: a download of a returned media link will carry the page's headers and cookies.
    void parseRemembersMediaHeaders()
    {
        EngineEvents::instance().clear();
        Engine &engine = Engine::instance();
        engine.callbacks().setParseUtubedlUrl(&EngineEvents::onParseReply);
        const int id = engine.parser().parseUtubedlUrl(url("/one.html").toStdString(), "sid=abc");
        QCOMPARE(waitReply(id, EngineEvent::ParseReply).code, 200);
        const MediaRequestHeaders remembered = engine.mediaHeaders().lookup(url("/v1080.mp4").toStdString());
        engine.terminate();
        QCOMPARE(QString::fromStdString(remembered.cookies),
                 QString("# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc\n"));
        QVERIFY(std::none_of(remembered.headers.begin(), remembered.headers.end(),
                             [](const std::string &line) { return line.rfind("Cookie:", 0) == 0; }));
        const std::string referer = "Referer: " + url("/one.html").toStdString();
        QVERIFY(std::find(remembered.headers.begin(), remembered.headers.end(), referer) != remembered.headers.end());
    }
};

QTEST_GUILESS_MAIN(TestEngineParse)
#include "tst_engineparse.moc"
