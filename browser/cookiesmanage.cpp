/*
 * Answers cookie questions from the profile's cookie file and hands everything else to
 * CefCookiesManage. A lookup reduces the URL to a host, reads the file afresh, keeps the cookies
 * that would be sent to that host and checks their names for a sign-in cookie. Results of sign-in
 * operations come back as the browser service's signals, repeated here under the same names.
 */
#include "cookiesmanage.h"

#include "browser/cefcookiemirror.h"
#include "browser/cookiefile.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QUrl>

namespace {

QString requestHost(const QString &url)
{
    const QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    // Text without a scheme parses to an empty host, so "a.example.com/x" falls back to the part
    // before the first slash, "a.example.com".
    return host.isEmpty() ? url.section(QLatin1Char('/'), 0, 0).trimmed() : host;
}

} // namespace

CookiesManage *CookiesManage::instance()
{
    static CookiesManage *const manager = new CookiesManage;
    return manager;
}

CookiesManage::CookiesManage()
{
    CefCookiesManage *browser = CefCookiesManage::instance();
    // Signals are relayed from the first instance() call on, including those for operations
    // started directly on the browser service.
    connect(browser, &CefCookiesManage::toWebLogin, this, &CookiesManage::toWebLogin);
    connect(browser, &CefCookiesManage::toPage, this, &CookiesManage::toPage);
    connect(browser, &CefCookiesManage::toGrabHiveOpearate, this, &CookiesManage::toGrabHiveOpearate);
    connect(browser, &CefCookiesManage::toDownloadingWindow, this, &CookiesManage::toDownloadingWindow);
}

void CookiesManage::setCookieFile(const QString &path)
{
    m_cookieFile = path;
}

// Nothing is cached: each call reads the file again and keeps its order, longest path first. An
// empty m_cookieFile means the profile's own file.
QList<QNetworkCookie> CookiesManage::cookiesForHost(const QString &host) const
{
    QList<QNetworkCookie> found;
    for (const QNetworkCookie &cookie :
         readCookieFile(m_cookieFile.isEmpty() ? StoragePath::webCookiesFile() : m_cookieFile)) {
        if (CefCookieMirror::isSentTo(cookie, host))
            found.append(cookie);
    }
    return found;
}

bool CookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    const QString host = requestHost(url);
    // The sign-in check uses the browser service's form of the host, or the URL as given when that
    // is empty.
    const QString asked = CefCookiesManage::hostOf(url).isEmpty() ? url : CefCookiesManage::hostOf(url);
    QStringList items;
    bool signedIn = false;
    for (const QNetworkCookie &cookie : cookiesForHost(host)) {
        items.append(QString::fromUtf8(cookie.name() + '=' + cookie.value()));
        signedIn = signedIn
            || Grabhiveutil::instance()->isLoginCookiesTagMatched(asked, QString::fromUtf8(cookie.name()));
    }
    // One matching name is enough to return all of the host's cookies, as in "a=1; b=2". Without a
    // match the output is emptied, even if the host has cookies.
    cookies = signedIn ? items.join(QStringLiteral("; ")) : QString();
    return signedIn;
}

void CookiesManage::requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                                     GrabhiveOperate op, int oldCallbackId)
{
    CefCookiesManage::instance()->requestSiteLogin(loginUrl, webUrl, param, op, oldCallbackId);
}

bool CookiesManage::isSiteLoggedIn(const QString &url)
{
    QString cookies;
    return cookiesForUrl(url, cookies);
}

void CookiesManage::removeSignInCookies()
{
    CefCookiesManage::instance()->removeSignInCookies();
}

void CookiesManage::onCookieAdded(QNetworkCookie cookie)
{
    // Only the browser service is told; lookups here see a change once it is in the file.
    CefCookiesManage::instance()->onCookieAdded(cookie);
}

void CookiesManage::onCookieRemoved(QNetworkCookie cookie)
{
    CefCookiesManage::instance()->onCookieRemoved(cookie);
}

void CookiesManage::onSitesLoginUrlInfo(QString json)
{
    CefCookiesManage::instance()->onSitesLoginUrlInfo(json);
}

void CookiesManage::onDownloadComplete(QString url)
{
    CefCookiesManage::instance()->onDownloadComplete(url);
}
