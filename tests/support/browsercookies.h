#pragma once

#include "browser/cefcookiemirror.h"

#include <QNetworkCookie>
#include <QString>

// The browser's cookie cache as its cookie store fills it: every "name=value" of `text` set on `domain`
// (".example.com" for a domain cookie, a bare host for a host-only one). Clears the cache first.
inline void setBrowserCookies(const QString &domain, const QString &text)
{
    CefCookieMirror::instance()->clear();
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = item.indexOf(QLatin1Char('='));
        QNetworkCookie cookie(item.left(equals).trimmed().toUtf8(), item.mid(equals + 1).toUtf8());
        cookie.setDomain(domain);
        cookie.setPath(QStringLiteral("/"));
        CefCookieMirror::instance()->insert(cookie);
    }
}
