#pragma once

#include "democatalog.h"

#include <QByteArray>
#include <QString>

// The demo site's pages. Media pages carry their media as schema.org JSON-LD (title, artist, cover, the media
// or its manifest), which a parse reads as a site's own page would be read; list pages are RSS feeds that a
// browser shows through a style sheet. Every address in them is absolute, made from the site's base.
class DemoPages final
{
public:
    explicit DemoPages(const QString &base);

    QByteArray index() const;
    QByteArray item(const DemoItem &item) const;
    QByteArray feed(const DemoList &list, const QString &link) const;
    static QByteArray feedStyle();
    // The sign-in form; `action` is where it posts (the site's own sign-in or the members' club's).
    QByteArray signIn(bool failed, const QString &action = QStringLiteral("/signin")) const;
    static QByteArray signInNeeded();
    // The club's members page: its video as a page of the club would show it (not loaded before Play), and the page
    // that refuses it without the club's cookie.
    QByteArray clubMembers() const;
    static QByteArray clubRefused();
    // A plain page with a heading and one paragraph (the maker's pages, errors).
    static QByteArray simple(const QString &title, const QString &text);

    QString watchUrl(const QString &id) const { return m_base + QStringLiteral("/watch?v=") + id; }
    QString mediaUrl(const QString &file) const { return m_base + QStringLiteral("/media/") + file; }
    QString playlistUrl(const DemoList &list = DemoCatalog::playlist()) const;
    QString channelUrl() const;
    QString photosUrl() const;

    static constexpr const char *kCookie = "demo_session=signed-in";
    static constexpr const char *kCookieName = "demo_session";
    // The members' club: its cookie is no name the engine's sign-in rules know, so only the browser's own cookies
    // can reach a download of its video.
    static constexpr const char *kClubCookie = "club_session=member-7d41";
    static constexpr const char *kClubVideo = "club/members-video.mp4";

private:
    QString jsonLd(const DemoItem &item) const;
    QString card(const DemoItem &item) const;

    QString m_base;
};
