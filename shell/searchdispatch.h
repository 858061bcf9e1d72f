#pragma once

#include <QString>

// What a typed keyword or link becomes before it is searched.

// The search site of a link (Search::SiteType): YouTube 1, 4shared 2, archive.org 3, SoundCloud 4, Jamendo 5,
// Instagram 6, TikTok 7, the adult video sites 8, anything else 0.
int siteClassOfUrl(const QString &url);
// Where a typed keyword is searched in the named edition: TikTok for Ospreyal, the adult video sites for Larkwen,
// YouTube for the others.
int keywordSearchSite(const QString &appName);
// The site and search type (the result list) of a keyword search whose home source chip has the key chipKey:
// a chip that names a source of its own (Archive, SoundCloud, Jamendo) searches that source; any other chip is a
// search type of the edition's site.
struct KeywordSearchTarget
{
    int site;
    QString searchType;
};
KeywordSearchTarget keywordSearchTarget(const QString &appName, const QString &chipKey);
// True for the engine's list kinds: a playlist and the three channel tabs.
bool isPlaylistLikeKind(const QString &kind);
// What the search history keeps of a searched text: a link as people read it (a blank as a blank, not "%20").
QString historyTextOf(const QString &searched);
// A link in its fully encoded form, with YouTube's short links written as watch links; other text unchanged.
QString searchTextOfKeyword(const QString &keyword);
