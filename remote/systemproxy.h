#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

// The proxy the system is set to use for the network probe's target (on Linux: the proxy environment variables).

// proxy: the host, "socks5h://" before it for a SOCKS5 proxy, ":" and the port unless it is 0. credentials:
// "user:password" when both are given, else empty. False, with both empty, when no proxy has a host.
bool system_proxy_server(QString &proxy, QString &credentials);
// The texts of the first proxy of the list whose host, trimmed, is not empty; false when none has one.
bool proxyTexts(const QList<QNetworkProxy> &proxies, QString &proxy, QString &credentials);
// Makes the system proxy the application-wide proxy of the program's own traffic; false when there is none.
bool use_system_proxy_server();
