#pragma once

#include <QString>

// Link kinds of particular sites, recognised by fixed texts in the link (case-sensitive), and favicon addresses.

bool isTiktokPlaylistUrl(const QString &link); // a valid link to a TikTok playlist
bool isTiktokAccountUrl(const QString &link); // a valid link to a TikTok account, not one of its videos
bool isTiktokTagUrl(const QString &link);
bool isTiktokSearchUrl(const QString &link);
// A YouTube link whose last piece (after the last "/", query included) is exactly "history".
bool isYoutubeHistoryUrl(const QString &link);
// False for a site's home, section or search page, which hold nothing to parse (case-insensitive).
bool isParsablePageUrl(const QString &link);
// The browser's name for the same test: a page that may hold media.
bool isMediaPageUrl(const QString &link);
// The site's "/favicon.ico" for a valid link, else an empty text.
QString faviconUrl(const QString &link);
// The "checkedFavicon" of a download request: everything before the first "/" from index 9 on (past "https://x"),
// plus "/favicon.ico"; empty when the link has no "/" there.
QString checkedFaviconOf(const QString &link);
