#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

class DownloadBaseListWidget;
class ListItemPrivateData;

// The buffer of one search type of a result page: every result as JSON with its data object, in arrival order
// (uuid order), the next-page address and the results held back during a long bulk load. It owns the list widget
// whose rows are a window of about 20 over the buffer; the rows' uuids locate that window. GUI thread only.
class SearchResultList final
{
public:
    // The height of a list row; a wheel notch scrolls by one.
    static constexpr int kRowHeight = 117;

    SearchResultList(const QString &key, int siteType);
    ~SearchResultList();

    SearchResultList(const SearchResultList &) = delete;
    SearchResultList &operator=(const SearchResultList &) = delete;

    DownloadBaseListWidget *listWidget() const { return m_list; }
    QString key() const { return m_key; }
    int siteType() const { return m_siteType; }
    QString nextPageUrl() const { return m_nextPageUrl; }
    void setNextPageUrl(const QString &url) { m_nextPageUrl = url; }

    // The result after the last shown row (after = true) or before the first; empty when there is none. With no
    // row shown, the first held result in both directions.
    QJsonObject neighbourItemJson(bool after) const;
    int pendingAfterLastRow() const;
    int itemCount() const { return m_results.size(); }
    QJsonObject itemJson(int uuid) const { return m_results.value(uuid); }
    // Stores the result numbered "row" in arrival order, unless the uuid is held already.
    void insertItemJson(int uuid, QJsonObject result);
    void insertItemData(int uuid, ListItemPrivateData *data);
    ListItemPrivateData *itemData(int uuid) const { return m_data.value(uuid); }
    // Every held data object in uuid (arrival) order.
    QList<ListItemPrivateData *> allItemData() const { return m_data.values(); }
    void setPending(const QJsonArray &pending) { m_pending = pending; }
    QJsonArray pending() const { return m_pending; }
    void commitPending(int &uuidCounter);
    // Drops the last (true) or the first row of the window.
    void removeEndRow(bool last);
    // Empties the buffer and its rows; key, site type and grid flag stay.
    void clear();

    void setAllChecked(bool checked);
    void countChecked(int &checked, int &unchecked) const;
    bool hasChecked() const;
    QString playlistTitle() const;

    bool isShowAll() const { return m_showAll; }
    void setShowAll(bool showAll) { m_showAll = showAll; }
    bool isGrid() const { return m_grid; }
    void setGrid(bool grid) { m_grid = grid; }

private:
    // The uuid of the result shown in the first or the last row; -1 when that row has no result.
    int rowUuid(bool last) const;

    DownloadBaseListWidget *m_list = nullptr;
    int m_siteType = 0;
    QString m_key;
    QString m_nextPageUrl;
    bool m_showAll = false;
    QJsonArray m_pending;
    QMap<int, QJsonObject> m_results;
    QMap<int, ListItemPrivateData *> m_data;
    bool m_grid = false;
};
