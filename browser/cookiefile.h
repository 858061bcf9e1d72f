#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QString>

// The cookies a web engine profile keeps in its SQLite cookie file, longest path first; cookies past their expiry
// are left out. The file is opened read-only on the calling thread (the profile may be writing it); an absent or
// unreadable file gives none.
QList<QNetworkCookie> readCookieFile(const QString &path);
