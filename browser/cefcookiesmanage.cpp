/*
 * Holds engine operations back until the user has signed in to a site, then passes them on with
 * that site's cookies. A request is filed under the site keys of both its login and its web
 * address; added cookies and finished page loads then trigger a check of the cookie mirror. When a
 * cookie name counts as a login mark, a delayed hand-over removes the request and emits it to the
 * engine. Waiting requests carry a deadline and a serial number, which ties together the entries
 * of one request. The waiting map has no lock and belongs to the GUI thread, while the table of
 * login pages has a mutex.
 */
#include "cefcookiesmanage.h"

#include "app/jsontext.h"
#include "browser/cefcookiemirror.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>

#include <libpsl.h>

namespace {

// Sign-in pages of Google's domain set YouTube's cookies.
const QLatin1String kGoogleDomain("google.com");
const QLatin1String kYoutubeDomain("youtube.com");
// Cookies often come in bursts as a sign-in page loads; one check after the burst.
constexpr int kRecheckDelayMs = 300;

// The list is loaded on the first call and kept for the life of the process.
const psl_ctx_t *suffixList()
{
    // The system's list when it is there (kept current by the distribution), else the one built into libpsl.
    static const psl_ctx_t *const list = [] {
        const psl_ctx_t *latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return list;
}

bool isWithin(const QString &host, const QString &domain)
{
    return host.compare(domain, Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive);
}

QString parsedHost(const QString &url)
{
    return QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

// The host a request to the URL goes to; a bare domain text is its own host.
QString requestHost(const QString &url)
{
    const QString host = parsedHost(url);
    // Text without a scheme parses to no host, so "example.com/watch" is cut at the first slash
    // and gives "example.com".
    return host.isEmpty() ? url.section(QLatin1Char('/'), 0, 0).trimmed() : host;
}

QString hostOrText(const QString &url)
{
    const QString host = CefCookiesManage::hostOf(url);
    return host.isEmpty() ? url : host;
}

QString bareDomain(const QString &domain)
{
    return domain.startsWith(QLatin1Char('.')) ? domain.mid(1) : domain;
}

// Tells whether a cookie belongs to the site of the program's own login address, compared by
// registrable domain so that its sub-domains count too. With no login host configured, no cookie
// does.
bool isMakersCookie(const QNetworkCookie &cookie)
{
    const QString backend = QUrl(AppUrl::instance()->login()).host();
    return !backend.isEmpty() && isWithin(bareDomain(cookie.domain()), CefCookiesManage::siteKey(backend));
}

} // namespace

QString appendIdToList(int id, QString &list)
{
    return appendTextToList(QString::number(id), list);
}

QString appendTextToList(const QString &text, QString &list)
{
    // The separator depends on the list alone: "3;7" and "9" give "3;7;9", and an empty text added
    // to "3;7" still leaves "3;7;".
    if (!list.isEmpty())
        list += QLatin1Char(';');
    list += text;
    return list;
}

CefCookiesManage *CefCookiesManage::instance(QWidget *)
{
    // Never deleted, so no destructor runs for it while the program's other statics are torn down.
    static CefCookiesManage *const manager = new CefCookiesManage;
    return manager;
}

CefCookiesManage::CefCookiesManage()
    : m_recheckTimer(new QTimer(this))
{
    // Queued connections can carry the operation type only once it is registered.
    qRegisterMetaType<CefCookiesManage::GrabhiveOperate>();
    m_recheckTimer->setSingleShot(true);
    m_recheckTimer->setInterval(kRecheckDelayMs);
    connect(m_recheckTimer, &QTimer::timeout, this, &CefCookiesManage::recheckAddedCookies);
    // The first call may come from a worker thread. The move takes the child timer along, so
    // timeouts and queued slots run on the application's thread.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    CookieSource::setInstance(this);
}

void CefCookiesManage::setAllCookiesVisitor(std::function<void()> visitor)
{
    m_allCookiesVisitor = std::move(visitor);
}

void CefCookiesManage::visitAllCookies()
{
    if (m_allCookiesVisitor)
        m_allCookiesVisitor();
}

// Answers true only when a cookie name counts as a login mark for the host; the whole cookie text
// is then handed out, not just the matching pair. On false, the caller's string is left untouched.
bool CefCookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    const QString target = requestHost(url);
    const QString asked = hostOrText(url);
    qDebug() << "getCefCookiesInfo:" << target;
    const QString text = CefCookieMirror::instance()->cookiesForHost(target);
    for (const QString &pair : text.split(QLatin1Char(';'))) {
        const int equals = pair.indexOf(QLatin1Char('='));
        // Skips pieces without "=" or with nothing before it. The first "=" ends the name, so a
        // value may contain more of them.
        if (equals <= 0)
            continue;
        const QString name = pair.left(equals).trimmed();
        if (!name.isEmpty() && Grabhiveutil::instance()->isLoginCookiesTagMatched(asked, name)) {
            cookies = text;
            return true;
        }
    }
    return false;
}

QString CefCookiesManage::pageCookies() const
{
    return CefCookieMirror::instance()->cookieLines();
}

void CefCookiesManage::requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                                        GrabhiveOperate op, int oldCallbackId)
{
    // The values are given by position, so they must follow the field order of WaitingOperation.
    // The deadline starts running here.
    WaitingOperation waiting { webUrl, param, op, oldCallbackId, m_nextSerial++, QDeadlineTimer(m_waitLimitMs) };
    for (const QString &key : { siteKey(loginUrl), siteKey(webUrl) }) {
        // When both addresses belong to one site, the second round meets the entry just written;
        // the equal serial keeps that from being logged as a replacement.
        if (isWaiting(key) && m_waiting.value(key).serial != waiting.serial)
            qInfo() << "[CookiesManage] a newer sign-in request replaces the waiting operation"
                    << m_waiting.value(key).op << "of" << key;
        m_waiting.insert(key, waiting);
    }
    // Emitted after the entries are stored, so a listener that answers at once already finds the
    // operation waiting.
    emit toWebLogin(loginUrl);
}

// Not a plain query: an entry past its deadline is erased on the way. Only the key asked for is
// dropped; the same operation under its other key goes when that key is next looked up.
bool CefCookiesManage::isWaiting(const QString &key)
{
    const auto it = m_waiting.find(key);
    if (it == m_waiting.end() || it->op == OpNone)
        return false;
    if (!it->deadline.hasExpired())
        return true;
    qInfo() << "[CookiesManage] the operation" << it->op << "waited too long for a sign-in to" << key
            << "and is dropped";
    m_waiting.erase(it);
    return false;
}

bool CefCookiesManage::isSiteLoggedIn(const QString &url)
{
    QString cookies;
    return cookiesForUrl(url, cookies);
}

bool CefCookiesManage::hasCookie(const QNetworkCookie &cookie) const
{
    return CefCookieMirror::instance()->contains(cookie);
}

void CefCookiesManage::removeSignInCookies()
{
    CefCookieMirror *mirror = CefCookieMirror::instance();
    for (const QNetworkCookie &cookie : mirror->cookiesWithin(kGoogleDomain))
        mirror->deleteFromStore(cookie);
}

QMap<QString, QString> CefCookiesManage::siteLoginUrls() const
{
    QMutexLocker lock(&m_mutex);
    return m_siteLoginUrls;
}

QString CefCookiesManage::siteKey(const QString &text)
{
    QString host = requestHost(text).toLower();
    // Cookie domains such as ".google.com" are accepted as well and give the same key as the bare
    // host.
    while (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    if (!host.contains(QLatin1Char('.')) || !QHostAddress(host).isNull())
        return host;
    const QByteArray ascii = QUrl::toAce(host);
    // The lookup needs the ASCII form of an international name, and its result points into that
    // buffer, so "ascii" must stay alive until the text is converted back.
    const char *registrable = psl_registrable_domain(suffixList(), ascii.constData());
    // A host that is itself a public suffix has no registrable part: it stands for itself.
    return registrable ? QUrl::fromAce(QByteArray(registrable)) : host;
}

QString CefCookiesManage::hostOf(const QString &url)
{
    QString host = parsedHost(url);
    return host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
}

QString CefCookiesManage::frontPage(const QString &url)
{
    const QUrl page = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode);
    QUrl front;
    front.setScheme(page.scheme());
    front.setHost(page.host());
    front.setPort(page.port());
    front.setPath(QStringLiteral("/"));
    return front.toString(QUrl::FullyEncoded);
}

void CefCookiesManage::onCookieAdded(QNetworkCookie cookie)
{
    // Names only: a cookie's value is a sign-in secret.
    qDebug() << "[CookiesManage] onCookieAdded" << cookie.domain() << ":" << cookie.name();
    if (isMakersCookie(cookie))
        return;
    const QString host = bareDomain(cookie.domain());
    if (!isWaiting(siteKey(host)))
        return;
    m_addedCookieHosts.insert(host);
    // Each further cookie restarts the timer, so the check runs 300 ms after the last one; the set
    // keeps a host once however many cookies it sent.
    m_recheckTimer->start();
}

void CefCookiesManage::onCookieRemoved(QNetworkCookie cookie)
{
    qDebug() << "[CookiesManage] onCookieRemoved" << cookie.domain() << ":" << cookie.name();
}

void CefCookiesManage::recheckAddedCookies()
{
    // The set is emptied before the loop, so hosts added while these are handled wait for the next
    // round.
    const QSet<QString> hosts = std::exchange(m_addedCookieHosts, {});
    for (const QString &host : hosts)
        onDownloadComplete(host);
}

void CefCookiesManage::onSitesLoginUrlInfo(QString json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    visitAllCookies();
    QMap<QString, QString> pairs;
    for (const QJsonValue &element : jsonArrayFromString(json)) {
        // Expects an array of two-string arrays and skips other elements. For a repeated key the
        // last address wins, and new pairs are merged over those already known.
        const QJsonArray pair = element.toArray();
        if (pair.size() == 2 && pair.at(0).isString() && pair.at(1).isString())
            pairs.insert(pair.at(0).toString(), pair.at(1).toString());
    }
    QMutexLocker lock(&m_mutex);
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        m_siteLoginUrls.insert(it.key(), it.value());
}

void CefCookiesManage::onDownloadComplete(QString url)
{
    // A sign-in at accounts.google.com for a YouTube page waits under "google.com" and
    // "youtube.com". The Google host is swapped here, so it is YouTube's cookies that must show
    // the login.
    const QString site = isWithin(hostOrText(url), kGoogleDomain) ? QString(kYoutubeDomain) : url;
    const QString key = siteKey(site);
    if (!isWaiting(key))
        return;
    QString cookies;
    if (!cookiesForUrl(site, cookies))
        return;
    // The cookie text is the one read now, not at hand-over. Several checks may each start a
    // timer; the first to fire takes the operation and the others find nothing waiting.
    QTimer::singleShot(handOverDelayMs, this, [this, key, cookies] { handOver(key, cookies); });
}

void CefCookiesManage::onGetAllCookiesComplete()
{
    m_allCookiesVisited = true;
}

void CefCookiesManage::onGetUrlCookiesComplete(QString url, QString)
{
    qDebug() << "[CookiesManage] cookies visited for" << requestHost(url);
    onDownloadComplete(url);
}

void CefCookiesManage::handOver(const QString &key, const QString &cookies)
{
    // An earlier timer of the same sign-in may have handed it over already, or the wait ran out meanwhile.
    if (!isWaiting(key))
        return;
    const WaitingOperation waiting = m_waiting.value(key);
    // Erases the operation under both of its keys by serial, and before the signals go out, so a
    // listener may file a new request for the same site without losing it. The copy above is
    // needed because the entry itself is gone by then.
    for (auto it = m_waiting.begin(); it != m_waiting.end();)
        it = it->serial == waiting.serial ? m_waiting.erase(it) : std::next(it);
    emit toGrabHiveOpearate(waiting.webUrl, cookies, waiting.op, waiting.param, waiting.oldCallbackId);
    // The operation is tested as bit flags and the first matching branch wins, so at most one of
    // these follow-up signals is sent.
    if (waiting.op & (OpSearch | OpParseResult | OpParseUrl))
        emit toPage(2);
    else if (waiting.op & OpParseBrowsePage)
        emit toPage(4);
    else if (waiting.op & OpReparseItem)
        emit toDownloadingWindow(waiting.webUrl);
}
