#pragma once

#include <QHash>
#include <QString>

// Process-wide values shared by their owners (the edition documents are in productconfig.h).

// City and country of the last location lookup; written on a pool thread, read anywhere.
QString userCity();
QString userCountry();
void setUserCity(const QString &city);
void setUserCountry(const QString &country);

// Text colours of play-queue rows: not playing (number and duration, title) and playing (all three).
extern const char *const playQueueSecondaryTextColor;
extern const char *const playQueuePrimaryTextColor;
extern const char *const playQueuePlayingTextColor;

// GUI thread only: search-result thumbnails already on disk (row key -> file), and the scripts waiting for the
// search and sites web pages to report ready.
QHash<QString, QString> &thumbnailFileCache();
QString &pendingSearchPageScript();
QString &pendingSitesPageScript();
