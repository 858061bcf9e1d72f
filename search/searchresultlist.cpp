/*
 * Keeps the buffered results of one search type, with a result's JSON and its data object under
 * the same uuid, while the list widget shows rows for a part of them. The uuid of the first or
 * last row is the link between the two: its neighbour in the ordered results is the next one to
 * show. Rows can leave at either end while results and data stay, so check marks outlast their
 * rows until clear() empties everything.
 */
#include "searchresultlist.h"

#include "basesearchitemobject.h"
#include "listitemprivatedata.h"

#include "widgets/downloadbaselistwidget.h"

#include <QScrollBar>

SearchResultList::SearchResultList(const QString &key, int siteType)
    : m_list(new DownloadBaseListWidget)
    , m_siteType(siteType)
    , m_key(key)
{
    m_list->hide();
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A notch is three steps.
    m_list->verticalScrollBar()->setSingleStep(kRowHeight / 3);
    m_list->setSpacing(0);
    m_list->setProperty("key", QStringLiteral("list"));
    m_list->setStyleSheet(m_list->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
}

SearchResultList::~SearchResultList()
{
    // The list goes first: its rows still point at the data objects.
    delete m_list;
    qDeleteAll(m_data);
}

int SearchResultList::rowUuid(bool last) const
{
    QListWidgetItem *item = m_list->item(last ? m_list->count() - 1 : 0);
    const auto *row = item ? qobject_cast<BaseSearchItemObject *>(m_list->itemWidget(item)) : nullptr;
    // -1 stands for an empty list or an item without a result row; buffered results are numbered
    // from 1, so it matches none of them.
    return row ? row->uuid() : -1;
}

QJsonObject SearchResultList::neighbourItemJson(bool after) const
{
    if (m_results.isEmpty())
        return {};
    // With no rows yet there is no anchor, so filling starts at the first result in either
    // direction.
    if (m_list->count() == 0)
        return m_results.first();
    // Found by its number, not by walking the results: the cost stays flat however long the buffer grows.
    const auto anchor = m_results.constFind(rowUuid(after));
    if (anchor == m_results.constEnd())
        return {};
    if (after) {
        const auto next = std::next(anchor);
        return next == m_results.constEnd() ? QJsonObject() : next.value();
    }
    return anchor == m_results.constBegin() ? QJsonObject() : std::prev(anchor).value();
}

int SearchResultList::pendingAfterLastRow() const
{
    if (m_list->count() == 0)
        return m_results.size();
    const int uuid = rowUuid(true);
    if (uuid == -1)
        return 0;
    // With results 1 to 50 and a last row of 20, upperBound gives 21 and the count is 30.
    return static_cast<int>(std::distance(m_results.upperBound(uuid), m_results.constEnd()));
}

void SearchResultList::insertItemJson(int uuid, QJsonObject result)
{
    if (m_results.contains(uuid))
        return;
    // The row number is taken before the insert, so the first result gets 1. A uuid already held
    // returns earlier and keeps its number.
    result.insert(QStringLiteral("row"), m_results.size() + 1);
    m_results.insert(uuid, result);
}

void SearchResultList::insertItemData(int uuid, ListItemPrivateData *data)
{
    if (!m_data.contains(uuid))
        m_data.insert(uuid, data);
}

// Moves the held-back items into the buffer, numbering them from the caller's counter and leaving
// it at the next free number. From 41, three items become 41, 42 and 43 and the counter ends at
// 44.
void SearchResultList::commitPending(int &uuidCounter)
{
    for (const QJsonValue &value : qAsConst(m_pending)) {
        QJsonObject result = value.toObject();
        result.insert(QStringLiteral("uuid"), uuidCounter);
        insertItemJson(uuidCounter, result);
        insertItemData(uuidCounter, new ListItemPrivateData(result));
        ++uuidCounter;
    }
    m_pending = QJsonArray();
}

void SearchResultList::removeEndRow(bool last)
{
    if (m_list->count() == 0)
        return;
    const int index = last ? m_list->count() - 1 : 0;
    QListWidgetItem *item = m_list->item(index);
    // The row widget is deleted later by the list (it may be the sender of the event being handled); hidden
    // now, so no frame paints it over its successor.
    if (QWidget *row = m_list->itemWidget(item)) {
        row->hide();
        if (auto *result = qobject_cast<BaseSearchItemObject *>(row))
            result->leaveList();
    }
    // Detached before the item is deleted.
    m_list->removeItemWidget(item);
    delete m_list->takeItem(index);
}

void SearchResultList::clear()
{
    m_showAll = false;
    // Taken out one by one so that each result row is hidden and gets its leaveList() call.
    while (m_list->count() > 0)
        removeEndRow(true);
    m_list->clear();
    m_results.clear();
    m_nextPageUrl.clear();
    m_pending = QJsonArray();
    // Freed after the rows that were just scheduled for deletion, which still point at them.
    for (ListItemPrivateData *data : qAsConst(m_data))
        data->deleteLater();
    m_data.clear();
}

void SearchResultList::setAllChecked(bool checked)
{
    // Covers buffered results without a row as well; pending items have no data object yet and are
    // not touched.
    for (ListItemPrivateData *data : qAsConst(m_data))
        data->setChecked(checked);
}

void SearchResultList::countChecked(int &checked, int &unchecked) const
{
    checked = 0;
    unchecked = 0;
    for (const ListItemPrivateData *data : m_data)
        ++(data->isChecked() ? checked : unchecked);
}

bool SearchResultList::hasChecked() const
{
    // Stops at the first checked result, and is false for an empty buffer.
    return std::any_of(m_data.cbegin(), m_data.cend(), [](const ListItemPrivateData *data) { return data->isChecked(); });
}

QString SearchResultList::playlistTitle() const
{
    // Read from the result with the lowest uuid; empty when there are no results or it carries no
    // such field.
    return m_results.isEmpty() ? QString() : m_results.first().value(QStringLiteral("playlistTitle")).toString();
}
