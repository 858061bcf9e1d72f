/*
 * Keeps an in-memory copy of the browser's cookies behind a read-write lock and answers questions
 * about it by domain, host or whole content. Inserts, removals and clears take the write lock. The
 * text queries all go through one path: a filter picks entries under the read lock, the copies are
 * sorted after it is released, and the result is formatted. Deleting a cookie for real goes
 * through a callback that must be set first; the copy here changes only when remove() or clear()
 * is called.
 */
#include "cefcookiemirror.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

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

bool CefCookieMirror::isSentTo(const QNetworkCookie &cookie, const QString &host)
{
    // A host-only cookie (no leading dot) goes to its own host only.
    const QString domain = cookie.domain();
    if (!domain.startsWith(QLatin1Char('.')))
        return domain.compare(host, Qt::CaseInsensitive) == 0;
    // The roles are swapped here: the host must lie within the cookie's domain, so a
    // ".example.com" cookie goes to "a.example.com" but an "a.example.com" cookie never goes up to
    // "example.com".
    return domainWithin(host, bareDomain(domain));
}

CefCookieMirror *CefCookieMirror::instance()
{
    static CefCookieMirror mirror;
    return &mirror;
}

QString CefCookieMirror::keyOf(const QNetworkCookie &cookie)
{
    // The value is not part of the key, so a new value replaces the old one and a removal matches
    // whatever value is held. The leading dot is part of it: host-only and domain cookies of one
    // name are separate entries.
    return cookie.domain() + QLatin1Char('\n') + cookie.path() + QLatin1Char('\n') + QString::fromUtf8(cookie.name());
}

void CefCookieMirror::insert(const QNetworkCookie &cookie)
{
    QWriteLocker locker(&m_lock);
    Entry &entry = m_cookies[keyOf(cookie)];
    // An empty name marks an entry that operator[] has just made. An update finds the name filled
    // and keeps its first number, so a changed value does not move the cookie in the sort.
    if (entry.cookie.name().isEmpty())
        entry.order = m_nextOrder++;
    entry.cookie = cookie;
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

// The filter runs while the read lock is held, so it must not call anything that takes the write
// lock.
QList<CefCookieMirror::Entry> CefCookieMirror::picked(const std::function<bool(const QNetworkCookie &)> &wanted) const
{
    QList<Entry> found;
    {
        QReadLocker locker(&m_lock);
        for (const Entry &entry : m_cookies) {
            if (wanted(entry.cookie))
                found.append(entry);
        }
    }
    // The hash has no stable order, so the sort alone decides the result: a cookie for "/account"
    // comes before one for "/", and equal path lengths fall back to insertion order.
    std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        if (a.cookie.path().size() != b.cookie.path().size())
            return a.cookie.path().size() > b.cookie.path().size();
        return a.order < b.order;
    });
    return found;
}

QString CefCookieMirror::joined(const std::function<bool(const QNetworkCookie &)> &wanted) const
{
    QStringList items;
    for (const Entry &entry : picked(wanted))
        items.append(QString::fromUtf8(entry.cookie.name() + '=' + entry.cookie.value()));
    return items.join(QStringLiteral("; "));
}

// A cookie whose name or value holds a tab or a line break has no Netscape line: it is left out.
QString CefCookieMirror::lineOf(const QNetworkCookie &cookie)
{
    const QString name = QString::fromUtf8(cookie.name());
    const QString value = QString::fromUtf8(cookie.value());
    const auto unsafe = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == '\t' || c == '\r' || c == '\n'; });
    };
    if (name.isEmpty() || cookie.domain().isEmpty() || unsafe(name) || unsafe(value) || unsafe(cookie.domain())
        || unsafe(cookie.path()))
        return {};
    const auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    // Zero means a session cookie in this format, so a lasting cookie is raised to at least 1: an
    // expiry at or before the epoch still reads as a dated cookie.
    const qint64 expiry = cookie.isSessionCookie() ? 0 : qMax<qint64>(1, cookie.expirationDate().toSecsSinceEpoch());
    const QString path = cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path();
    return QStringList { (cookie.isHttpOnly() ? QStringLiteral("#HttpOnly_") : QString()) + cookie.domain(),
                         flag(cookie.domain().startsWith(QLatin1Char('.'))),
                         path,
                         flag(cookie.isSecure()),
                         QString::number(expiry),
                         name,
                         value }
        .join(QLatin1Char('\t'));
}

QString CefCookieMirror::cookiesText(const QString &domain) const
{
    const QString site = bareDomain(domain.trimmed());
    if (site.isEmpty())
        return {};
    return joined([&site](const QNetworkCookie &cookie) { return domainWithin(cookie.domain(), site); });
}

QString CefCookieMirror::cookiesForHost(const QString &host) const
{
    const QString target = host.trimmed();
    if (target.isEmpty())
        return {};
    return joined([&target](const QNetworkCookie &cookie) { return isSentTo(cookie, target); });
}

QString CefCookieMirror::cookieLines() const
{
    QString lines;
    for (const Entry &entry : picked([](const QNetworkCookie &) { return true; })) {
        const QString line = lineOf(entry.cookie);
        if (!line.isEmpty())
            lines += line + QLatin1Char('\n');
    }
    return lines;
}

// Returns copies in hash order, unsorted, so the caller may delete the cookies from the store
// while walking the list.
QList<QNetworkCookie> CefCookieMirror::cookiesWithin(const QString &domain) const
{
    const QString site = bareDomain(domain.trimmed());
    QList<QNetworkCookie> found;
    QReadLocker locker(&m_lock);
    for (const Entry &entry : m_cookies) {
        if (!site.isEmpty() && domainWithin(entry.cookie.domain(), site))
            found.append(entry.cookie);
    }
    return found;
}

bool CefCookieMirror::contains(const QNetworkCookie &cookie) const
{
    QReadLocker locker(&m_lock);
    return m_cookies.contains(keyOf(cookie));
}

void CefCookieMirror::setStoreDeleter(std::function<void(const QNetworkCookie &)> deleter)
{
    QWriteLocker locker(&m_lock);
    m_deleter = std::move(deleter);
}

void CefCookieMirror::deleteFromStore(const QNetworkCookie &cookie) const
{
    // The callback is copied and then called without the lock: the store may report the removal
    // straight back, and remove() would block forever on a lock this thread still held. With no
    // callback set, nothing happens.
    std::function<void(const QNetworkCookie &)> deleter;
    {
        QReadLocker locker(&m_lock);
        deleter = m_deleter;
    }
    if (deleter)
        deleter(cookie);
}
