/*
 * Plays a music and video site on the loopback and, when asked, a second server for the maker's
 * services, so a program can be run against both. start() comes first: it makes the media files
 * and reads them into the routes for media, pages, search, sign-in and the club.
 * programEnvironment() turns the servers' addresses into variables for the program, and
 * prepareHome() writes the files for its home folder. The services' server exists only after
 * start(), so both depend on that call having been made. The handlers share the pages by shared
 * pointer and do not capture the site.
 */
#include "demosite.h"

#include "demohttp.h"
#include "demomedia.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace {

using Response = TestHttpServer::Response;

// What the test kit's homes use for services that are not there.
const char kClosedOrigin[] = "http://127.0.0.1:1";
// The members' club's media: served under /club/ with its cookie only, never under /media/.
const char kClubFolder[] = "club/";

QByteArray contentType(const QString &file)
{
    // The ending is compared with its case, so "a.mp3" is audio while "A.MP3" falls through to the
    // general type at the end.
    static const QList<QPair<QString, QByteArray>> types {
        { ".mp3", "audio/mpeg" },   { ".m4a", "audio/mp4" },         { ".opus", "audio/ogg" },
        { ".mp4", "video/mp4" },    { ".jpg", "image/jpeg" },        { ".png", "image/png" },
        { ".vtt", "text/vtt" },     { ".mpd", "application/dash+xml" }, { ".m3u8", "application/vnd.apple.mpegurl" },
        { ".ts", "video/mp2t" },
    };
    for (const auto &type : types) {
        if (file.endsWith(type.first))
            return type.second;
    }
    return "application/octet-stream";
}

QUrlQuery queryOf(const TestHttpServer::Request &request)
{
    // For "/watch?v=abc" the mark is at 6 and the query is "v=abc". A target without a mark gives
    // an empty query, so lookups in it return empty strings.
    const int mark = request.target.indexOf('?');
    return QUrlQuery(mark < 0 ? QString() : QString::fromUtf8(request.target.mid(mark + 1)));
}

QString queryValue(const TestHttpServer::Request &request, const QString &key)
{
    // Full decoding turns "night%20drive" into "night drive"; a plus sign stays a plus, as
    // QUrlQuery does not read it as a space. A missing key gives an empty string, which toInt()
    // turns into 0, so callers that want a number limit it themselves.
    return queryOf(request).queryItemValue(key, QUrl::FullyDecoded);
}

Response htmlResponse(const QByteArray &body, int status = 200)
{
    return typedResponse(body, "text/html; charset=utf-8", status);
}

Response notFound()
{
    return htmlResponse(DemoPages::simple(QStringLiteral("Not found"), QStringLiteral("No such demo page.")), 404);
}

bool hasCookie(const TestHttpServer::Request &request, const char *wanted = DemoPages::kCookie)
{
    // "a=1; demo_session=signed-in" splits into two parts, the second with a leading space, hence
    // the trim. Name and value are compared together, so the right name with another value does
    // not count.
    const QList<QByteArray> cookies = request.header("cookie").split(';');
    return std::any_of(cookies.cbegin(), cookies.cend(),
                       [wanted](const QByteArray &cookie) { return cookie.trimmed() == wanted; });
}

// The club's requests go to the site's log, so a walk can tell whose request carried the club's cookie.
void logClubRequest(const TestHttpServer::Request &request, int status)
{
    // Only the club's own cookie is ever printed; a request with other cookies is logged as
    // "none". This goes to stderr, apart from the busy services' lines on stdout.
    std::fprintf(stderr, "[club] %s %s %d cookie: %s agent: %s\n", request.method.constData(),
                 request.target.constData(), status,
                 hasCookie(request, DemoPages::kClubCookie) ? DemoPages::kClubCookie : "none",
                 request.header("user-agent").constData());
    // Flushed so that a test reading the log through a pipe or file sees the line at once.
    std::fflush(stderr);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Replaces an existing file and counts a short write as a failure. It does not make folders,
    // so they have to exist first.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// The pages take their base address from m_site, so the class must declare m_site before m_pages:
// members are built in the order of declaration, not in the order of this list.
DemoSite::DemoSite(const Options &options)
    : m_options(options)
    , m_pages(std::make_shared<DemoPages>(m_site.baseUrl()))
{
    if (m_options.mediaFolder.isEmpty())
        m_options.mediaFolder = DemoMedia::defaultFolder();
    // Set after the default folder has been chosen, so the services read their banner from the
    // same place. Values the caller put into these two service options are overwritten.
    m_options.services.mediaFolder = m_options.mediaFolder;
    m_options.services.siteBase = m_site.baseUrl();
}

DemoSite::~DemoSite() = default;

// A page of results of the demo catalog, numbered as the search would, kBusyPagesFound in all.
TestHttpServer::Response DemoSite::busyPagesFirstPage(int rows)
{
    QJsonArray docs;
    const QList<DemoItem> &items = DemoCatalog::items();
    // The rows are held between 1 and kBusyPagesFound, so a missing parameter, read as 0, still
    // gives one row. The catalog's length is a second limit.
    for (int i = 0; i < qBound(1, rows, kBusyPagesFound) && i < items.size(); ++i)
        docs.append(QJsonObject { { "identifier", items.at(i).id },
                                  { "title", items.at(i).title },
                                  { "mediatype", "audio" },
                                  { "creator", items.at(i).artist },
                                  { "date", "2026-05-01T00:00:00Z" },
                                  { "downloads", 100 + i } });
    // The total is kBusyPagesFound even when fewer rows are listed, so a client sees that more
    // results exist and asks for page 2, which routeSearch() then refuses as busy.
    const QJsonObject response { { "numFound", kBusyPagesFound }, { "start", 0 }, { "docs", docs } };
    return typedResponse(QJsonDocument(QJsonObject { { "response", response } }).toJson(), "application/json");
}

bool DemoSite::start(QString *error)
{
    if (!m_site.isListening()) {
        *error = QStringLiteral("the site cannot listen on 127.0.0.1");
        return false;
    }
    // Must come before the routes: they read the files into memory as they are added, so a file
    // made later would not be served.
    if (!DemoMedia::make(m_options.mediaFolder, error))
        return false;
    routeMedia();
    routePages();
    routeSearch();
    routeSignIn();
    routeClub();
    // m_services stays null here, and servicesOrigin() then gives the closed address, so the
    // program meets services that cannot be reached.
    if (!m_options.servicesUp)
        return true;
    m_services = std::make_unique<TestHttpServer>();
    if (m_options.servicesBusy) {
        // No service route is added beside this handler, so the probe and the configuration get
        // the busy answer too. Each request leaves a line on stdout, flushed so that a test can
        // count requests while the site runs.
        m_services->routeOthers([](const TestHttpServer::Request &request) {
            std::printf("services asked: %s %s\n", request.method.constData(), request.path.constData());
            std::fflush(stdout);
            return typedResponse("busy", "text/plain", 429).withHeader("Retry-After", kBusyServicesDelay);
        });
        return true;
    }
    // A local object is enough, because its routes are stored in the server and their handlers do
    // not refer back to it. A failure to read the URL document becomes the result of start().
    DemoServices services(*m_services, m_options.services);
    return services.route(error);
}

QString DemoSite::servicesOrigin() const
{
    return m_services ? m_services->baseUrl() : QString::fromLatin1(kClosedOrigin);
}

void DemoSite::routeMedia()
{
    // Holds paths relative to the media folder, as the catalog writes them, so that they can be
    // compared with the relative path of each file found below.
    QStringList slowFiles;
    for (const DemoItem &item : DemoCatalog::items()) {
        if (item.delivery == DemoItem::Delivery::Slow)
            slowFiles << item.media;
    }
    QDirIterator files(m_options.mediaFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // next() has to run before fileName(), which speaks of the entry that next() returned
        // last.
        const QString path = files.next();
        const QString relative = QDir(m_options.mediaFolder).relativeFilePath(path);
        // The first test looks at the bare file name and so works in any subfolder; the second
        // needs the relative path. Without it, "/media/club/" would hand out the club's video with
        // no cookie.
        if (files.fileName().startsWith(QLatin1String(".part-")) || relative.startsWith(QLatin1String(kClubFolder)))
            continue;
        QFile file(path);
        // A file that cannot be opened is passed over, and its address is simply not routed;
        // start() does not fail for it.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Response media = typedResponse(file.readAll(), contentType(path));
        // Without ranges a download cannot split a slow file over several connections.
        const bool slow = slowFiles.contains(relative);
        media.acceptRanges = !slow;
        // The limit applies to slow items only; the others get 0, which sets no pace.
        media.bytesPerSecond = slow ? kSlowBytesPerSecond : 0;
        m_site.route(QByteArrayLiteral("/media/") + relative.toUtf8(), media);
    }
}

void DemoSite::routePages()
{
    // The handlers share the pages, so a request that arrives while the site shuts down still finds them.
    const std::shared_ptr<const DemoPages> pages = m_pages;
    m_site.route("/", htmlResponse(pages->index()));
    m_site.route("/watch", [pages](const TestHttpServer::Request &request) {
        // An unknown item is answered with 404 before the membership test, so the sign-in is asked
        // for only where there is something to see.
        const DemoItem *item = DemoCatalog::item(queryValue(request, QStringLiteral("v")));
        if (!item)
            return notFound();
        // 401, as sites answer, is what makes a parse ask for the sign-in.
        if (item->membersOnly && !hasCookie(request))
            return htmlResponse(pages->signInNeeded(), 401);
        return htmlResponse(pages->item(*item));
    });
    const QByteArray feedType = "text/xml; charset=utf-8";
    m_site.route("/playlist", [pages, feedType](const TestHttpServer::Request &request) {
        const DemoList *list = DemoCatalog::playlist(queryValue(request, QStringLiteral("list")));
        if (!list)
            return notFound();
        // The feed is given its own address, built from the list that was found, so each list
        // links to itself and not to the default playlist.
        return typedResponse(pages->feed(*list, pages->playlistUrl(*list)), feedType);
    });
    // The channel and the photos are single fixed lists, so their feeds are made once here, while
    // the playlist has to look at its query.
    m_site.route(QByteArrayLiteral("/@") + DemoCatalog::channel().id.toUtf8(),
                 typedResponse(pages->feed(DemoCatalog::channel(), pages->channelUrl()), feedType));
    m_site.route(QByteArrayLiteral("/instagram.com/") + DemoCatalog::photos().id.toUtf8(),
                 typedResponse(pages->feed(DemoCatalog::photos(), pages->photosUrl()), feedType));
    // Browsers apply an XSLT sheet only from the page's own origin, so it is served by this site
    // beside the feeds.
    m_site.route("/feed.xsl", typedResponse(DemoPages::feedStyle(), "text/xsl"));
}

void DemoSite::routeSignIn()
{
    const std::shared_ptr<const DemoPages> pages = m_pages;
    m_site.route("/signin", [pages](const TestHttpServer::Request &request) {
        // Any other method just shows the empty form, without the failure message.
        if (request.method != "POST")
            return htmlResponse(pages->signIn(false));
        const QUrlQuery form(QString::fromUtf8(request.body));
        // Nothing is checked but that both fields are filled in: "name=a&password=b" signs in,
        // while "name=a" shows the form again with the failure message.
        if (form.queryItemValue(QStringLiteral("name")).isEmpty()
            || form.queryItemValue(QStringLiteral("password")).isEmpty())
            return htmlResponse(pages->signIn(true));
        // The redirect carries the cookie along, so the browser already has it when it asks for
        // the members' page. Path=/ makes it cover "/watch", and HttpOnly keeps it from page
        // scripts. Its text is the one hasCookie() compares.
        Response signedIn = htmlResponse(QByteArray(), 302);
        signedIn.withHeader("Location", pages->watchUrl(QStringLiteral("members-mix")).toUtf8());
        return signedIn.withHeader("Set-Cookie", QByteArray(DemoPages::kCookie) + "; Path=/; HttpOnly");
    });
}

void DemoSite::routeClub()
{
    const std::shared_ptr<const DemoPages> pages = m_pages;
    m_site.route("/club/signin", [pages](const TestHttpServer::Request &request) {
        const QUrlQuery form(QString::fromUtf8(request.body));
        // One branch serves two cases: a GET shows the plain form, and a POST with an empty field
        // shows it as failed, since the flag is true only for POST. The form must post back here,
        // not to "/signin".
        if (request.method != "POST" || form.queryItemValue(QStringLiteral("name")).isEmpty()
            || form.queryItemValue(QStringLiteral("password")).isEmpty())
            return htmlResponse(pages->signIn(request.method == "POST", QStringLiteral("/club/signin")));
        // Only a successful sign-in is logged on this path. The cookie shown is the one the
        // request brought, so a first sign-in is logged with "none".
        logClubRequest(request, 302);
        Response signedIn = htmlResponse(QByteArray(), 302);
        signedIn.withHeader("Location", "/club/members");
        // Path=/club covers "/club/members" and "/club/members-video.mp4" but not "/watch" or
        // "/media/", so the browser sends this cookie to the club's pages alone.
        return signedIn.withHeader("Set-Cookie", QByteArray(DemoPages::kClubCookie) + "; Path=/club; HttpOnly");
    });
    m_site.route("/club/members", [pages](const TestHttpServer::Request &request) {
        const bool member = hasCookie(request, DemoPages::kClubCookie);
        // Logged before the answer is chosen, so refused requests appear too; they are the ones
        // that show a download arriving without the cookie.
        logClubRequest(request, member ? 200 : 403);
        return member ? htmlResponse(pages->clubMembers()) : htmlResponse(DemoPages::clubRefused(), 403);
    });
    QFile file(m_options.mediaFolder + QLatin1Char('/') + QLatin1String(DemoPages::kClubVideo));
    // A missing video gives an empty body and does not stop start(). The file is read once, here.
    Response video = typedResponse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), "video/mp4");
    video.acceptRanges = true;
    // The answer is captured by value, because the local one is gone by the time a request comes.
    m_site.route(QByteArrayLiteral("/") + DemoPages::kClubVideo, [video](const TestHttpServer::Request &request) {
        const bool member = hasCookie(request, DemoPages::kClubCookie);
        logClubRequest(request, member ? 200 : 403);
        return member ? video : htmlResponse(DemoPages::clubRefused(), 403);
    });
}

void DemoSite::routeSearch()
{
    const std::shared_ptr<const DemoPages> pages = m_pages;
    // Jamendo's track search: "search", "offset" and "limit".
    m_site.route("/v3.0/tracks/", [pages](const TestHttpServer::Request &request) {
        // The pointers lead into the catalog's own items, so nothing is copied until the results
        // are written.
        const QList<const DemoItem *> found = DemoCatalog::search(queryValue(request, QStringLiteral("search")));
        const int offset = qMax(0, queryValue(request, QStringLiteral("offset")).toInt());
        // A missing limit reads as 0 and becomes 1, and 500 becomes 200, so a request always gets
        // a bounded page.
        const int limit = qBound(1, queryValue(request, QStringLiteral("limit")).toInt(), 200);
        QJsonArray results;
        // With 25 found, offset 20 and limit 10, i runs from 20 to 24 and five results are sent.
        // An offset past the end sends an empty list, still marked as success.
        for (int i = offset; i < found.size() && i < offset + limit; ++i) {
            const DemoItem &item = *found.at(i);
            results.append(QJsonObject { { "id", item.id },
                                         { "name", item.title },
                                         { "duration", item.seconds },
                                         { "artist_name", item.artist },
                                         { "album_name", item.album },
                                         { "releasedate", "2026-05-01" },
                                         { "shareurl", pages->watchUrl(item.id) },
                                         { "image", pages->mediaUrl(item.cover) },
                                         { "audio", pages->mediaUrl(item.media) } });
        }
        // The two counts differ: the first is this page's, 5 in the example above, and the second
        // is the whole search's, 25, which tells a client whether to go on.
        const QJsonObject headers { { "status", "success" },
                                    { "code", 0 },
                                    { "results_count", results.size() },
                                    { "results_fullcount", found.size() } };
        return typedResponse(QJsonDocument(QJsonObject { { "headers", headers }, { "results", results } }).toJson(),
                             "application/json");
    });
    // archive.org's advanced search: "q", "rows" and "page" (1-based). Some queries show how searches fail:
    // kServerErrorQuery answers 500, kNoAnswerQuery never answers, kBusyQuery is busy, kBusyPagesQuery from page 2.
    m_site.route("/advancedsearch.php", [](const TestHttpServer::Request &request) {
        const QString query = queryValue(request, QStringLiteral("q"));
        const int page = qMax(1, queryValue(request, QStringLiteral("page")).toInt());
        // Page 1 of kBusyPagesQuery passes this test and is answered by the next one; from page 2
        // on it ends here. These special queries are all tested before the catalog is searched, so
        // they never return its matches.
        if (query == QLatin1String(kBusyQuery) || (query == QLatin1String(kBusyPagesQuery) && page > 1))
            return typedResponse("busy", "text/plain", 429).withHeader("Retry-After", kBusySearchDelay);
        if (query == QLatin1String(kBusyPagesQuery))
            return busyPagesFirstPage(queryValue(request, QStringLiteral("rows")).toInt());
        if (query == QLatin1String(kServerErrorQuery))
            return typedResponse("search engine down", "text/plain", 500);
        if (query == QLatin1String(kNoAnswerQuery)) {
            // Stalls instead of sending an error, so the client's own time limit has to end the
            // search.
            Response silent;
            silent.stall = true;
            return silent;
        }
        const QList<const DemoItem *> found = DemoCatalog::search(query);
        const int rows = qBound(1, queryValue(request, QStringLiteral("rows")).toInt(), 200);
        // Page 3 with 10 rows starts at index 20. Page 0 or a missing page counts as page 1 and
        // starts at 0. A page past the end gives no rows but still the full "numFound".
        const int first = (qMax(1, queryValue(request, QStringLiteral("page")).toInt()) - 1) * rows;
        QJsonArray docs;
        for (int i = first; i < found.size() && i < first + rows; ++i) {
            const DemoItem &item = *found.at(i);
            // The identifier is what a client puts into the "/metadata/", "/download/" and
            // "/services/img/" addresses routed below, so it must be the same item id.
            docs.append(QJsonObject { { "identifier", item.id },
                                      { "title", item.title },
                                      { "mediatype", "audio" },
                                      { "creator", item.artist },
                                      { "date", "2026-05-01T00:00:00Z" },
                                      { "downloads", 100 + i } });
        }
        const QJsonObject response { { "numFound", found.size() }, { "start", first }, { "docs", docs } };
        return typedResponse(QJsonDocument(QJsonObject { { "response", response } }).toJson(), "application/json");
    });
    // archive.org's item metadata, files and thumbnails for the results: each song one original file.
    for (const DemoItem &item : DemoCatalog::items()) {
        const QByteArray id = item.id.toUtf8();
        // The folder is dropped: media at "audio/a.mp3" is listed as "a.mp3" and served as
        // "/download/<id>/a.mp3". The metadata and the route both use this name, so they cannot
        // drift apart.
        const QString file = QFileInfo(item.media).fileName();
        const QJsonObject original { { "name", file },           { "source", "original" }, { "title", item.title },
                                     { "creator", item.artist }, { "album", item.album },  { "track", "1" },
                                     { "length", QString::number(item.seconds) } };
        const QJsonObject metadata { { "metadata", QJsonObject { { "title", item.title } } },
                                     { "files", QJsonArray { original } } };
        m_site.route("/metadata/" + id, typedResponse(QJsonDocument(metadata).toJson(), "application/json"));
        QFile media(m_options.mediaFolder + QLatin1Char('/') + item.media);
        if (media.open(QIODevice::ReadOnly)) {
            Response bytes = typedResponse(media.readAll(), contentType(item.media));
            // Set for every item and without a pace, so a song that is slow under "/media/" comes
            // at full speed with ranges from here.
            bytes.acceptRanges = true;
            m_site.route("/download/" + id + '/' + file.toUtf8(), bytes);
        }
        QFile cover(m_options.mediaFolder + QLatin1Char('/') + item.cover);
        // A cover that cannot be read leaves only the thumbnail unrouted; the metadata and the
        // song are still served.
        if (cover.open(QIODevice::ReadOnly))
            m_site.route("/services/img/" + id, typedResponse(cover.readAll(), contentType(item.cover)));
    }
}

QStringList DemoSite::programEnvironment(const QString &home) const
{
    const QString services = servicesOrigin();
    // The home and XDG folders all lie under the given home, which keeps the run out of the user's
    // own folders. The API base is the site itself, because routeSearch() puts the search there,
    // while the other origins lead to the services. Each entry is NAME=value, which the two
    // functions below split again.
    return { "HOME=" + home,
             "XDG_DATA_HOME=" + home + "/.local/share",
             "XDG_CONFIG_HOME=" + home + "/.config",
             "XDG_CACHE_HOME=" + home + "/.cache",
             "XDG_RUNTIME_DIR=" + home + "/.runtime",
             "TMPDIR=" + home + "/tmp",
             "TUNEBROOK_BACKEND_ORIGIN=" + services,
             "TUNEBROOK_WEB_ORIGIN=" + services,
             "TUNEBROOK_CONFIG_ORIGIN=" + services,
             "TUNEBROOK_INSTALLER_ORIGIN=" + services,
             "TUNEBROOK_PROBE_URL=" + services + "/probe",
             "TUNEBROOK_ANALYTICS_ORIGIN=" + services,
             "TUNEBROOK_IP_ORIGIN=" + services,
             "TUNEBROOK_BATCH_RECORD_URL=" + services + "/batchDownloadRecord",
             "GRABHIVE_TEST_LOOPBACK=1",
             "GRABHIVE_TEST_API_BASE=" + baseUrl(),
             "GRABHIVE_TEST_RELEASE_FEED=" + services + "/yt-dlp/releases/latest" };
}

// Changes the environment of the calling process, so it has to run before the code under test
// reads these variables, and best before other threads start.
void DemoSite::applyProgramEnvironment(const QString &home) const
{
    for (const QString &line : programEnvironment(home)) {
        // Cut at the first equals sign, so a value may contain more of them: "A=b=c" sets A to
        // "b=c".
        const int equals = line.indexOf(QLatin1Char('='));
        qputenv(line.left(equals).toUtf8().constData(), line.mid(equals + 1).toUtf8());
    }
}

QProcessEnvironment DemoSite::childEnvironment(const QString &home) const
{
    // Starts empty instead of from the system's environment, so a child sees only what is put in
    // here and a setting of the developer's machine cannot change a run.
    QProcessEnvironment environment;
    for (const QString &line : programEnvironment(home))
        environment.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    // A variable that is not set here is passed on as an empty one, unlike the sanitizer options
    // below, which are left out when unset.
    for (const char *name : { "PATH", "DISPLAY", "XAUTHORITY", "LANG" })
        environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    // A sanitizer build's child keeps the test's options (no leak report of the libraries' own keeps at exit).
    for (const char *name : { "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS" }) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    return environment;
}

bool DemoSite::prepareHome(const QString &home, QString *error) const
{
    // Has to agree with XDG_DATA_HOME in programEnvironment(), which is the same home with
    // "/.local/share".
    const QString hive = home + QStringLiteral("/.local/share/tunebrook/.hive");
    // mkpath() makes missing parents and accepts folders that exist, so a home can be prepared
    // twice. The folders must be there before the files are written.
    for (const QString &folder : { hive, home + "/.config", home + "/.cache", home + "/tmp", home + "/.runtime" })
        QDir().mkpath(folder);
    // The XDG rules ask for a runtime folder that only its owner can enter, which is mode 0700.
    QFile::setPermissions(home + "/.runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The rule lists the cookie by name alone, while hasCookie() compares name and value. The
    // club's cookie is left out on purpose, because its walk depends on the program not knowing
    // it.
    const QJsonArray rules { QJsonObject { { "domain", "127.0.0.1" },
                                           { "signin", baseUrl() + "/signin" },
                                           { "cookies", QJsonArray { DemoPages::kCookieName } } } };
    const QJsonObject search { { "jamendo_client_id", kJamendoClientId } };
    // Stops at the first file that fails, so the later ones may be missing when this returns
    // false. program.env holds the lines of programEnvironment() as they are now; written before
    // start(), it would name the closed address for the services.
    const bool written = writeFile(hive + "/login-rules.json", QJsonDocument(rules).toJson())
        && writeFile(hive + "/search-sources.json", QJsonDocument(search).toJson())
        && writeFile(home + "/program.env", programEnvironment(home).join(QLatin1Char('\n')).toUtf8() + '\n');
    if (!written)
        *error = QStringLiteral("cannot write the program's files under %1").arg(home);
    return written;
}
