#include "cefcookiemirror.h"

#include <QStringList>

namespace {

QString bareDomain(const QString &domain)
{
    return domain.startsWith(QLatin1Char('.')) ? domain.mid(1) : domain;
}

bool domainWithin(const QString &cookieDomain, const QString &site)
{
    const QString domain = bareDomain(cookieDomain);
    return domain.compare(site, Qt::CaseInsensitive) == 0
        || domain.endsWith(QLatin1Char('.') + site, Qt::CaseInsensitive);
}

} // namespace

CefCookieMirror *CefCookieMirror::instance()
{
    static CefCookieMirror mirror;
    return &mirror;
}

QString CefCookieMirror::keyOf(const QNetworkCookie &cookie)
{
    return cookie.domain() + QLatin1Char('\n') + cookie.path() + QLatin1Char('\n') + QString::fromUtf8(cookie.name());
}

void CefCookieMirror::insert(const QNetworkCookie &cookie)
{
    QWriteLocker locker(&m_lock);
    m_cookies.insert(keyOf(cookie), cookie);
}

void CefCookieMirror::remove(const QNetworkCookie &cookie)
{
    QWriteLocker locker(&m_lock);
    m_cookies.remove(keyOf(cookie));
}

void CefCookieMirror::clear()
{
    QWriteLocker locker(&m_lock);
    m_cookies.clear();
}

QString CefCookieMirror::cookiesText(const QString &domain) const
{
    const QString site = bareDomain(domain.trimmed());
    if (site.isEmpty())
        return {};
    QStringList items;
    QReadLocker locker(&m_lock);
    for (const QNetworkCookie &cookie : m_cookies) {
        if (domainWithin(cookie.domain(), site))
            items.append(QString::fromUtf8(cookie.name() + '=' + cookie.value()));
    }
    return items.join(QStringLiteral("; "));
}
