#include "cookiesmanage.h"

#include "browser/cefcookiemirror.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

namespace {

QString requestHost(const QString &url)
{
    const QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    return host.isEmpty() ? url.section(QLatin1Char('/'), 0, 0).trimmed() : host;
}

// One read-only connection per thread and file; the profile keeps writing the file meanwhile.
QSqlDatabase openReadOnly(const QString &path)
{
    const QString name = QStringLiteral("cookies-%1-%2")
                             .arg(quintptr(QThread::currentThreadId()))
                             .arg(qHash(path));
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isOpen()) {
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
    }
    return db;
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
    connect(browser, &CefCookiesManage::toWebLogin, this, &CookiesManage::toWebLogin);
    connect(browser, &CefCookiesManage::toPage, this, &CookiesManage::toPage);
    connect(browser, &CefCookiesManage::toGrabHiveOpearate, this, &CookiesManage::toGrabHiveOpearate);
    connect(browser, &CefCookiesManage::toDownloadingWindow, this, &CookiesManage::toDownloadingWindow);
}

void CookiesManage::setCookieFile(const QString &path)
{
    m_cookieFile = path;
}

QList<QNetworkCookie> CookiesManage::cookiesForHost(const QString &host) const
{
    QSqlDatabase db = openReadOnly(m_cookieFile.isEmpty() ? StoragePath::webCookiesFile() : m_cookieFile);
    QList<QNetworkCookie> found;
    if (!db.isOpen())
        return found;
    // Every row is read and matched here: no text of the caller goes into the statement.
    QSqlQuery query(QStringLiteral("SELECT host_key, name, value, path FROM cookies ORDER BY length(path) DESC"), db);
    while (query.next()) {
        QNetworkCookie cookie(query.value(1).toString().toUtf8(), query.value(2).toString().toUtf8());
        cookie.setDomain(query.value(0).toString());
        cookie.setPath(query.value(3).toString());
        if (CefCookieMirror::isSentTo(cookie, host))
            found.append(cookie);
    }
    return found;
}

bool CookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    const QString host = requestHost(url);
    const QString asked = CefCookiesManage::hostOf(url).isEmpty() ? url : CefCookiesManage::hostOf(url);
    QStringList items;
    bool signedIn = false;
    for (const QNetworkCookie &cookie : cookiesForHost(host)) {
        items.append(QString::fromUtf8(cookie.name() + '=' + cookie.value()));
        signedIn = signedIn
            || Grabhiveutil::instance()->isLoginCookiesTagMatched(asked, QString::fromUtf8(cookie.name()));
    }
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
