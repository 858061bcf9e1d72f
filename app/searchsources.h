#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

// The search types offered per source site, from the edition's source document (searchSourceArray()).
// Only the first element of a site type counts; absent members give empty texts and lists.

// First the entry's "key" (the search type), second its "name" (the button label).
using SearchSourceEntry = QPair<QString, QString>;

// The keyword search types of the site; checkedKey becomes the key of the last entry marked "isCheck" and is left
// as it was when no entry is marked or the site has no element.
QList<SearchSourceEntry> keywordSearchSources(const QJsonArray &sources, int siteType, QString &checkedKey);
QList<SearchSourceEntry> urlSearchSources(const QJsonArray &sources, int siteType);
