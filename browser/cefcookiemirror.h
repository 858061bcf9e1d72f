#pragma once

#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QReadWriteLock>
#include <QString>

#include <functional>

// The browser's cookies as the program reads them: filled by the browser layer as its cookie store reports
// them, read on any thread (the download manager's worker asks for a site's sign-in cookies).
class CefCookieMirror final
{
public:
    static CefCookieMirror *instance();

    void insert(const QNetworkCookie &cookie);
    void remove(const QNetworkCookie &cookie);
    void clear();
    // "name=value; name=value" of every cookie whose domain lies in `domain` (".example.com" or
    // "example.com" both take the site and its sub-domains); empty when none.
    QString cookiesText(const QString &domain) const;
    // What a browser sends to `host`: host-only cookies of that very host and domain cookies of it or a parent
    // domain, longest path first, then oldest first.
    QString cookiesForHost(const QString &host) const;
    // Every cookie as a Netscape cookie-file line, each keeping its own domain, path and secure flag, so that
    // whoever sends them can scope every request and redirect; empty when none.
    QString cookieLines() const;
    QList<QNetworkCookie> cookiesWithin(const QString &domain) const;
    bool contains(const QNetworkCookie &cookie) const;
    // Cookie domain-matching: whether a browser sends the cookie to the host.
    static bool isSentTo(const QNetworkCookie &cookie, const QString &host);

    // The browser's cookie store, for the program's cookie services that must not link the browser.
    void setStoreDeleter(std::function<void(const QNetworkCookie &)> deleter);
    // Deletes from the store, which reports the removal back into the mirror.
    void deleteFromStore(const QNetworkCookie &cookie) const;

private:
    struct Entry
    {
        QNetworkCookie cookie;
        quint64 order = 0;
    };

    CefCookieMirror() = default;

    static QString keyOf(const QNetworkCookie &cookie);
    static QString lineOf(const QNetworkCookie &cookie);
    QList<Entry> picked(const std::function<bool(const QNetworkCookie &)> &wanted) const;
    QString joined(const std::function<bool(const QNetworkCookie &)> &wanted) const;

    mutable QReadWriteLock m_lock;
    QHash<QString, Entry> m_cookies;
    quint64 m_nextOrder = 0;
    std::function<void(const QNetworkCookie &)> m_deleter;
};
