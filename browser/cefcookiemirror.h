#pragma once

#include <QHash>
#include <QNetworkCookie>
#include <QReadWriteLock>
#include <QString>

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

private:
    CefCookieMirror() = default;

    static QString keyOf(const QNetworkCookie &cookie);

    mutable QReadWriteLock m_lock;
    QHash<QString, QNetworkCookie> m_cookies;
};
