/*
 * Finds the site's element in the source array, then turns one of its lists into key and name
 * pairs; an absent member or one of the wrong JSON type reads as empty instead of failing.
 */
#include "searchsources.h"

#include <QJsonObject>

namespace {

// The first match ends the search even when it lacks the member. An element without
// "searchSiteType" reads as type 0.
QJsonArray siteEntries(const QJsonArray &sources, int siteType, const QString &member)
{
    for (const QJsonValue &element : sources) {
        const QJsonObject site = element.toObject();
        if (site.value(QLatin1String("searchSiteType")).toInt() == siteType)
            return site.value(member).toArray();
    }
    return {};
}

QList<SearchSourceEntry> entryList(const QJsonArray &entries, QString *checkedKey)
{
    QList<SearchSourceEntry> list;
    list.reserve(entries.size());
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString key = entry.value(QLatin1String("key")).toString();
        // An entry that is no object still adds a pair of empty texts, so the list keeps the
        // array's length and order.
        list.append({ key, entry.value(QLatin1String("name")).toString() });
        // Only the presence of the marker counts, whatever its value.
        if (checkedKey && entry.contains(QLatin1String("isCheck")))
            *checkedKey = key;
    }
    return list;
}

} // namespace

QList<SearchSourceEntry> keywordSearchSources(const QJsonArray &sources, int siteType, QString &checkedKey)
{
    return entryList(siteEntries(sources, siteType, QStringLiteral("keywordSerch")), &checkedKey);
}

QList<SearchSourceEntry> urlSearchSources(const QJsonArray &sources, int siteType)
{
    return entryList(siteEntries(sources, siteType, QStringLiteral("urlSearch")), nullptr);
}
