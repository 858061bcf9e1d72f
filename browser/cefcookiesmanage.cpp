#include "cefcookiesmanage.h"

#include "app/jsontext.h"
#include "engine/grabhiveutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>

namespace {

// Sign-in pages of Google's domain set YouTube's cookies.
const QLatin1String kGoogleDomain("google.com");
const QLatin1String kYoutubeDomain("youtube.com");
constexpr int kHandOverDelayMs = 2000;

QString cookieDomain(const QString &key)
{
    return key.startsWith(QLatin1Char('.')) ? key : QLatin1Char('.') + key;
}

QString hostOrText(const QString &url)
{
    const QString host = CefCookiesManage::hostOf(url);
    return host.isEmpty() ? url : host;
}

} // namespace

CefCookiesManage *CefCookiesManage::instance(QWidget *)
{
    static CefCookiesManage *const manager = new CefCookiesManage;
    return manager;
}

CefCookiesManage::CefCookiesManage()
{
    qRegisterMetaType<CefCookiesManage::GrabhiveOperate>();
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

void CefCookiesManage::visitAllCookies()
{
    // The cache is filled by the browser views as they load; there is no stored cookie jar to read yet.
}

bool CefCookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    const QString host = hostOrText(url);
    const QString text = siteCookies(host);
    for (const QString &pair : text.split(QLatin1Char(';'))) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString name = pair.left(equals).trimmed();
        if (!name.isEmpty() && Grabhiveutil::instance()->isLoginCookiesTagMatched(host, name)) {
            cookies = text;
            return true;
        }
    }
    return false;
}

void CefCookiesManage::requestSiteLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                                        GrabhiveOperate op, int oldCallbackId)
{
    const WaitingOperation waiting { webUrl, param, op, oldCallbackId };
    m_waiting.insert(siteKey(hostOrText(loginUrl)), waiting);
    m_waiting.insert(siteKey(hostOrText(webUrl)), waiting);
    emit toWebLogin(loginUrl);
}

void CefCookiesManage::setUrlCookiesCache(const QString &domain, const QString &cookieText)
{
    QMutexLocker lock(&m_mutex);
    m_cookieCache.insert(cookieDomain(domain), cookieText);
}

QString CefCookiesManage::urlCookiesCache(const QString &domain) const
{
    QMutexLocker lock(&m_mutex);
    return m_cookieCache.value(cookieDomain(domain));
}

QMap<QString, QString> CefCookiesManage::siteLoginUrls() const
{
    QMutexLocker lock(&m_mutex);
    return m_siteLoginUrls;
}

QString CefCookiesManage::siteKey(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return text;
    const QString last = parts.last().section(QLatin1Char('/'), 0, 0);
    return parts.at(parts.size() - 2) + QLatin1Char('.') + last;
}

QString CefCookiesManage::hostOf(const QString &url)
{
    QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    return host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
}

void CefCookiesManage::onSitesLoginUrlInfo(QString json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    visitAllCookies();
    QMap<QString, QString> pairs;
    for (const QJsonValue &element : jsonArrayFromString(json)) {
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
    const QString site = url.contains(kGoogleDomain) ? QString(kYoutubeDomain) : url;
    QString cookies;
    if (!cookiesForUrl(site, cookies))
        return;
    const QString key = siteKey(hostOrText(site));
    QTimer::singleShot(kHandOverDelayMs, this, [this, key, cookies] { handOver(key, cookies); });
}

QString CefCookiesManage::siteCookies(const QString &host) const
{
    return urlCookiesCache(siteKey(host));
}

void CefCookiesManage::handOver(const QString &key, const QString &cookies)
{
    const WaitingOperation waiting = m_waiting.value(key);
    m_waiting.insert(key, WaitingOperation { QString(), QString(), OpNone, waiting.oldCallbackId });
    emit toGrabHiveOpearate(waiting.webUrl, cookies, waiting.op, waiting.param, waiting.oldCallbackId);
    if (waiting.op & (OpSearch | OpParseResult | OpParseUrl))
        emit toPage(2);
    else if (waiting.op & OpParseBrowsePage)
        emit toPage(4);
    else if (waiting.op & OpReparseItem)
        emit toDownloadingWindow(waiting.webUrl);
}
