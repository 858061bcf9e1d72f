#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// The words for a download the proxy failed. The engine tells such failures as kBase + the transport code (1005,
// 1007, 1028: the proxy cannot be reached) or + the proxy's answer to its tunnel request (1407, 1403, 1502, ...);
// a 407 is the proxy's by its meaning. The proxy is named by host and port only: never its user or password.
class ProxyFailure final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBase = 1000;

    static ProxyFailure *instance();

    // The proxy handed to the engine ("host:port", "socks5h://host:port", maybe with "user:password@"); "" for none.
    // Any thread.
    void setProxy(const QString &proxy);
    // Host and port of `proxy`, without its scheme or credentials.
    static QString nameOf(const QString &proxy);
    static bool isProxyCode(int code) { return code > kBase && code < kBase + 1000; }
    // The transport code or the proxy's answer within a proxy code; any other code as it is.
    static int inner(int code) { return isProxyCode(code) ? code - kBase : code; }
    // The row's words for `code`; "" when it is not the proxy's or no proxy is set.
    QString text(int code) const;

private:
    ProxyFailure() = default;

    mutable QMutex m_mutex;
    QString m_name;
};
