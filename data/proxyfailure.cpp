/*
 * Turns a proxy's failure code into a message naming the proxy by host and port. setProxy reduces
 * the address to that name before storing it under the mutex, so credentials are never kept, and
 * text() copies it under the same mutex.
 */
#include "proxyfailure.h"

#include <QMutexLocker>

namespace {

constexpr int kProxyAuthentication = 407;
// Some proxies refuse a tunnel with wrong credentials as 401.
constexpr int kUnauthorized = 401;

} // namespace

ProxyFailure *ProxyFailure::instance()
{
    static ProxyFailure *const failure = new ProxyFailure;
    return failure;
}

void ProxyFailure::setProxy(const QString &proxy)
{
    const QString name = nameOf(proxy);
    QMutexLocker locker(&m_mutex);
    m_name = name;
}

QString ProxyFailure::nameOf(const QString &proxy)
{
    QString name = proxy.trimmed();
    const int scheme = name.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        name.remove(0, scheme + 3);
    const int path = name.indexOf(QLatin1Char('/'));
    if (path >= 0)
        name.truncate(path);
    // Credentials end at the last "@" before the host: a password may hold "@" itself.
    const int at = name.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        name.remove(0, at + 1);
    return name;
}

QString ProxyFailure::text(int code) const
{
    if (!isProxyCode(code) && code != kProxyAuthentication)
        return QString();
    QString name;
    {
        QMutexLocker locker(&m_mutex);
        name = m_name;
    }
    if (name.isEmpty())
        return QString();
    const int within = inner(code);
    // 1401 gets these words, while a plain 401 has already returned empty as the site's own
    // answer.
    if (within == kProxyAuthentication || (isProxyCode(code) && within == kUnauthorized))
        return tr("Proxy %1 refused the user name or password (%2)").arg(name).arg(within);
    // 1502 gives 502, an HTTP answer; 1007 gives 7, a transport code.
    if (within >= 100)
        return tr("Proxy %1 refused the connection (%2)").arg(name).arg(within);
    return tr("Proxy %1 cannot be reached (%2)").arg(name).arg(within);
}
