#pragma once

#include <QString>

// The maker's pages a library row leads to, for the editions that have them.
namespace MakerLinks {

// Whether the edition offers the tag-editor and lyrics-finder entries.
bool hasLinks(const QString &appName);
// The tag-editor page and the lyrics-finder page with the edition's "td" value; empty for other editions.
// Their hosts follow TUNEBROOK_MAKER_ORIGIN and TUNEBROOK_LYRICS_ORIGIN when set.
QString tagEditorUrl(const QString &appName);
QString lyricsFinderUrl(const QString &appName);

} // namespace MakerLinks
