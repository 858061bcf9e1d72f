/*
 * Turns the proxy that the system names for the probe address into texts, or makes it the
 * application's proxy. Both ways query the system anew and take the first entry that has a host;
 * nothing is cached here. Passwords go to the debug output only through hiddenSecret() or
 * hiddenCredentials().
 */
#include "systemproxy.h"

#include "remote/secrettext.h"
#include "remote/serviceorigins.h"

#include <QDebug>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace {

QList<QNetworkProxy> systemProxies()
{
    return QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(networkProbeUrl()), QNetworkProxyQuery::UrlRequest));
}

// A list may hold entries without a host, such as the one that stands for a direct connection;
// they are passed over. *found is written only on success.
bool firstProxyWithHost(const QList<QNetworkProxy> &proxies, QNetworkProxy *found)
{
    for (const QNetworkProxy &proxy : proxies) {
        if (!proxy.hostName().trimmed().isEmpty()) {
            *found = proxy;
            return true;
        }
    }
    return false;
}

QString proxyText(const QNetworkProxy &proxy)
{
    QString text = proxy.hostName().trimmed();
    if (proxy.type() == QNetworkProxy::Socks5Proxy)
        text.prepend(QLatin1String("socks5h://"));
    if (proxy.port() != 0)
        text += QLatin1Char(':') + QString::number(proxy.port());
    return text;
}

QString credentialsText(const QNetworkProxy &proxy)
{
    const QString user = proxy.user().trimmed();
    const QString password = proxy.password().trimmed();
    // A user without a password gives no credentials at all, not a half-filled "user:".
    if (user.isEmpty() || password.isEmpty())
        return {};
    return user + QLatin1Char(':') + password;
}

void logSystemProxies()
{
    for (const QNetworkProxy &proxy : systemProxies()) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy) << "host:" << proxy.hostName()
                 << "port:" << proxy.port() << "user:" << proxy.user()
                 << "password: " << hiddenSecret(proxy.password());
    }
}

} // namespace

bool proxyTexts(const QList<QNetworkProxy> &proxies, QString &proxy, QString &credentials)
{
    QNetworkProxy found;
    if (!firstProxyWithHost(proxies, &found)) {
        // Cleared so that texts the caller held before cannot pass for a result.
        proxy.clear();
        credentials.clear();
        return false;
    }
    proxy = proxyText(found);
    credentials = credentialsText(found);
    return true;
}

bool system_proxy_server(QString &proxy, QString &credentials)
{
    const bool exists = proxyTexts(systemProxies(), proxy, credentials);
    logSystemProxies();
    if (!exists) {
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    qDebug() << "[system_proxy_server]" << proxy << hiddenCredentials(credentials);
    return true;
}

bool use_system_proxy_server()
{
    QNetworkProxy found;
    if (!firstProxyWithHost(systemProxies(), &found)) {
        qDebug() << "[use_system_proxy_server] failed";
        return false;
    }
    // The proxy object is handed over whole, with its type and credentials, not as the texts that
    // proxyTexts() makes.
    QNetworkProxy::setApplicationProxy(found);
    qDebug() << "[use_system_proxy_server]" << found.type() << found.hostName() << found.port();
    return true;
}
