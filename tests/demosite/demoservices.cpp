/*
 * Fills a test HTTP server with canned answers for the online services the program talks to.
 * route() is the one entry point: it loads the bundled URL document, points it at this server,
 * sets its notices and publishes it encrypted, then calls the helpers for the backend, the web
 * pages and the updates. Most answers are built once while routing; the feedback and account
 * handlers also look at the request. No handler captures the DemoServices object, so that object
 * may go once route() has returned, while the server has to stay.
 */
#include "demoservices.h"

#include "demohttp.h"
#include "demopages.h"

#include "app/qaesencryption.h"
#include "remote/clientconfiguration.h"
#include "testhttpserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <atomic>
#include <memory>

namespace {

// Replaced as raw bytes before the document is parsed, so it has to match the file's spelling
// exactly, scheme included. An address on another host is left as it is.
const char kBundledOrigin[] = "https://www.tunebrook.example";
const char kDefaultPasswordEmail[] = "default@tunebrook.example";
// 524288 bytes. routeLinuxUpdate() derives the download pace from this too, so another size
// changes the bytes sent but not the time they take.
constexpr qint64 kLinuxPackageSize = 512 * 1024;

using Response = TestHttpServer::Response;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Response html(const QByteArray &body)
{
    return typedResponse(body, "text/html; charset=utf-8");
}

// The flag is written as given. Whether true or false makes a notice appear depends on the key it
// is stored under, so the caller has to know which way round that key is read.
QJsonObject notice(bool open, const QString &title, const QString &content)
{
    const QJsonObject english { { "title", title }, { "content", content }, { "button", "Got It" } };
    return { { "open", open }, { "en", english } };
}

// Gives an array with one group: a banner of 800 by 180 at the top left, the same box that route()
// writes into "homePageAd". The picture's address is the route that routeUpdate() adds.
QJsonArray advertisements(const QString &origin)
{
    // Width and Height are strings while X and Y are numbers. Keep the types apart:
    // QJsonValue::toInt() on a string gives its default value, not the number in the text.
    const QJsonObject rect { { "Bar", "Home" },
                             { "Width", "800" },
                             { "Height", "180" },
                             { "Pos", QJsonObject { { "Direction", "LeftTop" },
                                                    { "Point", QJsonObject { { "X", 0 }, { "Y", 0 } } } } } };
    const QJsonObject broadcast { { "Picture", origin + "/images/banner.png" },
                                  { "Text", "Tunebrook demo" },
                                  { "Behavior", QJsonObject { { "ClickType", "explorer" },
                                                              { "Url", origin + "/tunebrook" } } } };
    return { QJsonObject { { "BroadcastRect", rect }, { "Broadcasts", QJsonArray { broadcast } } } };
}

// The maker's web application: one page whose hash route picks what it shows. It reports its height to the
// program when the program's bridge object is there.
QByteArray webApplication(const QString &title, const QString &siteBase)
{
    // Needed only to build addresses; the strings it returns are copied into the tiles, so it can
    // end with this function.
    const DemoPages site(siteBase);
    // The last two tiles ask the program for a framed window and for a page over its content.
    const QString tiles = QStringLiteral("<a class=\"tile\" href=\"%1/\">Demo Tunes</a>"
                                         "<a class=\"tile\" href=\"%2\">%3</a><a class=\"tile\" href=\"%4\">%5</a>"
                                         "<a class=\"tile pro\" href=\"#/index\" data-key=\"page-frame\" "
                                         "data-field=\"url\" data-path=\"/products\">Tunebrook Pro</a>"
                                         "<a class=\"tile news\" href=\"#/index\" data-key=\"to-pop-page\" "
                                         "data-field=\"link\" data-path=\"/about\">News</a>")
                              .arg(siteBase, site.playlistUrl(), DemoCatalog::playlist().title, site.channelUrl(),
                                   DemoCatalog::channel().title);
    // Both values go in through one arg() call, which fills the places in a single pass, so a
    // percent sequence in a tile's address is not taken for a place. The tiles land inside a
    // single-quoted script string and so must hold no apostrophe or line break. A hash of
    // "#/index?a=1" is cut to "/index" before the lookup, and an unknown route shows the title. A
    // click on News sends the key "to-pop-page" with {"link": origin + "/about"}.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
               "body{margin:0;font-family:'Open Sans',sans-serif;color:#101417}section{padding:24px 32px}"
               "h2{font-size:18px}.tiles{display:flex;gap:16px;flex-wrap:wrap}"
               ".tile{width:150px;padding:16px;border-radius:12px;background:#f1f4f8;text-align:center;color:#101417;"
               "text-decoration:none}.pro{background:#7B61FF;color:#fff}.news{background:#00B386;color:#fff}</style>"
               "</head><body><section id=\"view\"></section><script>"
               "var routes={'/index':'<h2>Discover</h2><div class=\"tiles\">%2</div>',"
               "'/help-exe':'<h2>Help</h2><p>Paste a link, pick a format, download.</p>'};"
               "function show(){var r=location.hash.replace('#','').split('?')[0];"
               "document.getElementById('view').innerHTML=routes[r]||'<h2>%1</h2>';report();}"
               "function send(k,v){var c=window.CefViewClient;if(c&&c.invokeMethod)c.invokeMethod("
               "JSON.stringify({key:k,value:v}));}"
               "function report(){send('browse-page-height',{height:document.body.scrollHeight});}"
               "document.addEventListener('click',function(e){var t=e.target.closest('[data-key]');if(!t)return;"
               "e.preventDefault();var v={};v[t.dataset.field]=location.origin+t.dataset.path;send(t.dataset.key,v);});"
               "window.addEventListener('hashchange',show);window.addEventListener('load',show);"
               "</script></body></html>\n")
        .arg(title, tiles)
        .toUtf8();
}

} // namespace

// Only stores its arguments. The options are copied, but the server is kept by reference and must
// outlive this object; nothing is served until route() runs.
DemoServices::DemoServices(TestHttpServer &server, const Options &options)
    : m_server(server)
    , m_options(options)
{
}

// The key and the IV come from the functions that hold the program's built-in values, so a change
// there is followed here. AES-256 takes 32 key bytes, and Latin-1 gives one byte for each of the
// 32 characters kept. PKCS7 always adds padding: 16 bytes of text become 32 encrypted bytes, which
// are 44 characters of Base64.
QByteArray DemoServices::encrypted(const QByteArray &plain)
{
    const QByteArray key = builtInClientConfigurationKeyText().left(32).toLatin1();
    const QByteArray iv = builtInClientConfigurationIv().toLatin1();
    return QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7)
        .encode(plain, key, iv)
        .toBase64();
}

// The data is pasted in as text, not parsed, so it must already be valid JSON, whether an object
// or an array. Error "00000" marks success; the refusals in the handlers below use other codes.
// The default gives {"code":{"error":"00000","msg":"ok"},"data":{}}.
QByteArray DemoServices::backendReply(const QByteArray &dataJson)
{
    return "{\"code\":{\"error\":\"00000\",\"msg\":\"ok\"},\"data\":" + dataJson + "}";
}

bool DemoServices::route(QString *error)
{
    // The path is fixed when the tests are built, so the source tree has to be present when they
    // run. An unreadable file ends the call before any route is added.
    QFile bundled(QStringLiteral(TUNEBROOK_SOURCE_DIR "/resources/config/url_tunebrook.json"));
    if (!bundled.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the bundled URL document %1").arg(bundled.fileName());
        return false;
    }
    const QString origin = m_server.baseUrl();
    // Replacing in the raw text reaches an address at any depth without walking the objects. Text
    // that does not parse gives an empty object, and the document then holds only what is inserted
    // below.
    QJsonObject document
        = QJsonDocument::fromJson(bundled.readAll().replace(kBundledOrigin, origin.toUtf8())).object();
    // insert() overwrites a value that the bundled document already has under the same key, so the
    // tests see these fixed values whatever the file says.
    document.insert("homePageAd",
                    QJsonObject { { "show", true },
                                  { "arry", QJsonArray { QJsonObject { { "url", origin + "/tunebrook" },
                                                                       { "converUrl", origin + "/images/banner.png" },
                                                                       { "w", 800 },
                                                                       { "h", 180 },
                                                                       { "x", 0 },
                                                                       { "y", 0 } } } } });
    document.insert("fix_dialog_progress",
                    notice(m_options.notice, "Demo downloads are slow",
                           "The demo site answers slowly today. Thanks for your patience."));
    // The notices link only https pages and mail addresses: the rewritten contact page would be plain http on the
    // loopback, so the notice's "Contact us" goes to the support address instead.
    document.insert("contactUs", document.value("supportEmail"));
    // The completed notice is read the other way round: it is shown while its "open" is false.
    document.insert("fix_dialog_completed", notice(false, "Demo downloads are back", "All fixed. {Contact us}"));
    // Kept in plain form for urlDocument(), so this must come after the last insert. Until route()
    // has got this far, urlDocument() is empty.
    m_urlDocument = QJsonDocument(document).toJson(QJsonDocument::Compact);

    // Here "data" is a string holding the encrypted document, not an object. Base64 contains no
    // quote or backslash, so it can stand between the quotes without escaping.
    const QByteArray configuration = "{\"code\":{\"error\":\"00000\"},\"data\":\"" + encrypted(m_urlDocument) + "\"}";
    m_server.route("/cliconf/tunebrook", Response::json(configuration));
    // DemoSite::programEnvironment() hands the program this path as its probe address, so the two
    // have to change together.
    m_server.route("/probe", Response::text("ok"));
    m_server.route("/json", Response::json(R"({"country":"Demo Land","city":"Demo City"})"));
    routeBackend();
    routeWebPages();
    routeUpdate();
    return true;
}

void DemoServices::routeBackend()
{
    // The base answer for user information. routeAccount() copies it for each request and changes
    // the address and "pwd_notice" for the default-password account.
    const QJsonObject user { { "id", 7 },
                             { "username", "Demo" },
                             { "lastname", "User" },
                             { "email", "demo@tunebrook.example" },
                             { "isAllowChangeEmail", true },
                             { "pwd_notice", "none" } };
    routeAccount(user);
    // These paths report success whatever is sent to them. The record path is served twice, and
    // the one without "/api" is what DemoSite::programEnvironment() names.
    for (const char *path : { "/api/user/registerUser", "/api/user/checkEmail", "/api/user/forgetPasswordEmail",
                              "/api/user/resetPassword", "/api/user/changeEmail",
                              "/api/search/getOnlineSearch", "/api/record/batchDownloadRecord",
                              "/batchDownloadRecord", "/dl/uploadLog" })
        m_server.route(path, Response::json(backendReply()));
    // A problem report is taken only as a form with a contact address, as the real backend takes it.
    m_server.route("/api/feedback/addFeedback", [](const TestHttpServer::Request &request) {
        // Compared by its start, because a client may add a parameter such as "; charset=UTF-8"
        // after the type.
        const bool form = request.header("content-type").startsWith("application/x-www-form-urlencoded");
        const QUrlQuery fields(QString::fromLatin1(request.body));
        // The refusal travels in the body's error code. A POST of "email=a%40b.example&text=hi"
        // passes, while "text=hi" alone has no address and gets 10001.
        if (request.method != "POST" || !form || fields.queryItemValue(QStringLiteral("email")).isEmpty())
            return Response::json(R"({"code":{"error":"10001","msg":"email is required"},"data":{}})");
        return Response::json(backendReply());
    });
    // The data is an array here, which backendReply() takes as well as an object.
    m_server.route("/api/ad/getAdvertisement",
                   Response::json(backendReply(QJsonDocument(advertisements(m_server.baseUrl())).toJson())));
    m_server.route("/mp/collect", Response::text(QByteArray(), 204));
}

// The demo account: any password logs in but "wrong-password"; the default-password account's user
// information asks for a new password until one is set.
void DemoServices::routeAccount(const QJsonObject &user)
{
    // Shared by the setPassword and getUserInfo handlers, which live on after this function
    // returns, so it is held by a shared pointer. There is one flag for the server: setPassword
    // does not look at who asks. It starts false, so a freshly routed server asks for a new
    // password.
    auto replaced = std::make_shared<std::atomic_bool>(false);
    m_server.route("/api/user/setPassword", [replaced](const TestHttpServer::Request &) {
        *replaced = true;
        return Response::json(backendReply());
    });
    m_server.route("/api/user/login", [](const TestHttpServer::Request &request) {
        // A body that is not a JSON object gives an empty one here, which has no wrong password
        // and so logs in as the ordinary account.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value("password").toString() == QLatin1String("wrong-password"))
            return Response::json(R"({"code":{"error":"10002","msg":"Incorrect email or password."},"data":{}})");
        // The token is the only thing that links this login to later requests: getUserInfo tells
        // the accounts apart by it, so both handlers must use the same text.
        const bool defaultAccount = body.value("email").toString() == QLatin1String(kDefaultPasswordEmail);
        return Response::json(backendReply(defaultAccount ? R"({"token":"demo-default-token"})"
                                                          : R"({"token":"demo-token"})"));
    });
    m_server.route("/api/user/getUserInfo", [user, replaced](const TestHttpServer::Request &request) {
        // A copy for each request, so the changes for the default account do not show up in the
        // next answer.
        QJsonObject info = user;
        if (QJsonDocument::fromJson(request.body).object().value("token").toString() == "demo-default-token") {
            info.insert("email", QLatin1String(kDefaultPasswordEmail));
            // For the default account this is "reset" after login and "none" once setPassword has
            // been called.
            info.insert("pwd_notice", *replaced ? "none" : "reset");
        }
        return Response::json(backendReply(json(info)));
    });
}

void DemoServices::routeWebPages()
{
    // The program asks for the pages with a slash before the hash route ("…/download2/#/index").
    for (const char *slash : { "", "/" }) {
        // The part after "#" stays in the browser and is not sent, so these two paths are enough
        // for all the hash routes.
        m_server.route(QByteArray("/tunebrook-web/download2") + slash,
                       html(webApplication("Tunebrook", m_options.siteBase)));
        m_server.route(QByteArray("/tunebrook-web/user2") + slash,
                       html(webApplication("Tunebrook account", m_options.siteBase)));
    }
    // Other answers link here: the tiles of webApplication() lead to "/products" and "/about", and
    // the banner to "/tunebrook". Renaming a path means changing those too.
    const QList<QPair<QByteArray, QString>> pages { { "/about", "About Tunebrook" },
                                                    { "/tunebrook", "Tunebrook" },
                                                    { "/download", "Download Tunebrook" },
                                                    { "/contact", "Contact us" },
                                                    { "/sites", "Supported sites" },
                                                    { "/products", "Products" },
                                                    { "/how-to-play", "How to play your downloads" } };
    for (const auto &page : pages)
        m_server.route(page.first, html(DemoPages::simple(page.second, "A page of the Tunebrook demo services.")));
}

// The Linux edition's manifest names its package by size and SHA-256, which the program checks before installing.
void DemoServices::routeLinuxUpdate(QJsonObject manifest)
{
    // The hash, the size and the served body all come from this one array, so the manifest agrees
    // with the package whatever the pattern is.
    const QByteArray package = TestHttpServer::patternBytes(0, kLinuxPackageSize);
    // The manifest was passed by value, so these two fields stay out of the other editions'
    // manifests.
    manifest.insert("sha256", QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()));
    manifest.insert("size", kLinuxPackageSize);
    // A moment's wait, as over a real network, so the check window is seen before its answer.
    Response answer = Response::json(json(manifest));
    answer.delayMs = 1500;
    m_server.route("/download-software/updates/upgrade-linux.json", answer);
    Response deb = typedResponse(package, "application/vnd.debian.binary-package");
    deb.acceptRanges = true;
    // 524288 / 4 is 131072 bytes a second, so a single connection takes about four seconds and the
    // progress can be seen.
    deb.bytesPerSecond = kLinuxPackageSize / 4;
    m_server.route("/download-software/tunebrook-linux.deb", deb);
}

void DemoServices::routeUpdate()
{
    // Without a newer update the manifest names the version the tests were built with. The forced
    // flag is written independently of this, so on its own it arrives with the current version.
    const QString version = m_options.newerUpdate ? QStringLiteral("99.0.0") : QStringLiteral(TUNEBROOK_VERSION);
    const QJsonObject manifest { { "forceUpdate", m_options.forcedUpdate },
                                 { "version", version },
                                 { "date", "2026-12-01" },
                                 { "remark", "Faster downloads and a cleaner library." } };
    m_server.route("/download-software/updates/upgrade.json", Response::json(json(manifest)));
    m_server.route("/download-software/updates/tunebrook-win.json", Response::json(json(manifest)));
    // The body stays empty because patternSize asks the server for 262144 generated bytes. This
    // manifest gives no size or hash, so the content need not be known here.
    Response installer = typedResponse(QByteArray(), "application/octet-stream");
    installer.patternSize = 256 * 1024;
    installer.acceptRanges = true;
    m_server.route("/download-software/tunebrook-win.exe", installer);
    routeLinuxUpdate(manifest);
    QFile banner(m_options.mediaFolder + QStringLiteral("/banner.png"));
    // A missing banner is not an error; its route is left out while the documents still name it.
    // The file is read once, so the media folder must be filled before route(), as
    // DemoSite::start() does.
    if (banner.open(QIODevice::ReadOnly))
        m_server.route("/images/banner.png", typedResponse(banner.readAll(), "image/png"));
}
