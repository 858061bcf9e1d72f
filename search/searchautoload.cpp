/*
 * Runs the collection as a chain in which a good reply sends the next request, until a stop
 * condition breaks it. loadAfter() starts or resumes the chain from the address held in the list,
 * and onReply() stores the new address there before going on, so a collection stopped at the cap
 * can continue where it left off. The host does the sending and the buffering.
 */
#include "searchautoload.h"

#include "searchresultlist.h"

#include "app/mediakinds.h"

#include <QTimer>

namespace {

// Kinds whose results share one list title, kept by the buffer when a later page's header lacks it.
bool takesListTitle(const QString &searchType)
{
    // The plain channel kind is excluded even if isChannelKind() accepts it.
    return searchType == QLatin1String("playlist") || searchType == QLatin1String("tiktok_tag")
        || (searchType != QLatin1String("channel") && isChannelKind(searchType)) || isTiktokAccountKind(searchType);
}

} // namespace

SearchAutoLoad::SearchAutoLoad(SearchAutoLoadHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void SearchAutoLoad::setActive(bool active)
{
    // Raised before the early return below, so a stop voids a waiting timer even when the state is
    // already inactive.
    if (!active)
        ++m_generation;
    if (m_active == active)
        return;
    m_active = active;
    emit sActiveChanged(active);
}

void SearchAutoLoad::stop()
{
    setActive(false);
}

void SearchAutoLoad::loadAfter(int ms)
{
    SearchResultList *list = m_host->autoLoadList();
    if (!list || list->nextPageUrl().isEmpty()) {
        stop();
        return;
    }
    setActive(true);
    if (ms <= 0) {
        requestNext();
        return;
    }
    // A new wait also voids an older one: if the first captured 5 and the second 6, the first
    // finds a mismatch and sends nothing.
    const quint64 generation = ++m_generation;
    QTimer::singleShot(ms, this, [this, generation] {
        if (generation == m_generation && m_active && m_host->autoLoadWanted())
            requestNext();
    });
}

void SearchAutoLoad::requestNext()
{
    SearchResultList *list = m_host->autoLoadList();
    if (!list)
        return;
    m_host->requestAutoLoadPage(list->nextPageUrl(), list->key());
}

void SearchAutoLoad::onReply(bool ok, const QJsonObject &data, const QString &searchType)
{
    SearchResultList *list = m_host->autoLoadList();
    if (!list || !ok) {
        stop();
        emit sFailed();
        return;
    }
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    // A page without results ends the collection as the last page would, rather than spinning for ever.
    if (items.isEmpty()) {
        stop();
        emit sFinished();
        return;
    }
    const bool nextPage = data.value(QStringLiteral("is_next_page")).toBool();
    list->setNextPageUrl(data.value(QStringLiteral("next_page")).toString());
    QString title = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    if (title.isEmpty() && takesListTitle(searchType))
        title = list->playlistTitle();
    // Buffering comes before the cap test, so itemCount() is read with this page already handed
    // over: at 999 the next request goes out, at 1000 the collection stops unless the list shows
    // all.
    m_host->bufferAutoLoadItems(items, !list->isShowAll(),
                                QJsonObject { { "searchType", searchType }, { "playlistTitle", title } });
    emit sBuffered();
    if (!nextPage) {
        stop();
        emit sFinished();
    } else if (!list->isShowAll() && list->itemCount() >= kCap) {
        stop();
        emit sCapped();
    } else {
        requestNext();
    }
}
