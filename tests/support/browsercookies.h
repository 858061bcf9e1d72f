#pragma once

#include "browser/cefcookiemirror.h"
#include "browser/cefcookiesmanage.h"

#include <QNetworkCookie>
#include <QString>

// The browser's cookie cache as its cookie store fills it: every "name=value" of `text` set on `domain`
// (".example.com" for a domain cookie, a bare host for a host-only one). Clears the cache first. The cookie
// service registers as the engine wrapper's cookie source, as it does at the program's start.
inline void setBrowserCookies(const QString &domain, const QString &text)
{
    CefCookiesManage::instance();
    CefCookieMirror::instance()->clear();
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = item.indexOf(QLatin1Char('='));
        QNetworkCookie cookie(item.left(equals).trimmed().toUtf8(), item.mid(equals + 1).toUtf8());
        cookie.setDomain(domain);
        cookie.setPath(QStringLiteral("/"));
        CefCookieMirror::instance()->insert(cookie);
    }
}
