#pragma once

#include "searchitemgroup.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>

class BaseSearchItemObject;
class ListItemPrivateData;
class QLabel;
class QListWidgetItem;
class QPushButton;
class SearchListNextWd;
class SearchResultList;

// The sliding window of a result page over its current buffer: about 20 row widgets however many results are
// held, one row in and one out as the list reaches an end, the next page asked for when the window reaches the
// end of what is held, "No more results" at the very end, and the select-all row with its checked count.
// The page hands it the buffer, the footer and its labels; rows are recycled views over the buffer.
class SearchResultWindow final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWindowRows = 20;

    explicit SearchResultWindow(int siteType, QObject *parent = nullptr);

    void setSiteType(int siteType) { m_siteType = siteType; }
    void setList(SearchResultList *list);
    SearchResultList *list() const { return m_list; }
    void setFooter(SearchListNextWd *footer);
    void setNoMoreLabel(QWidget *label) { m_noMoreLabel = label; }
    void setSelectAll(QPushButton *button, QLabel *countLabel);
    void setGroup(const SearchItemGroupPtr &group) { m_group = group; }
    void setKeywordSearch(bool keyword) { m_keywordSearch = keyword; }
    // Whether a next page belongs to a filtered search.
    void setFilterActive(std::function<bool()> isFilterActive) { m_isFilterActive = std::move(isFilterActive); }
    // Bulk selection of every row, present and later ones.
    void setBatchState(bool batch);
    // While the page collects a whole list itself, reaching the end asks for nothing.
    void setAutoLoading(bool autoLoading) { m_autoLoading = autoLoading; }
    // The format whose downloaded mark new rows show; the one-click format when unset.
    void setMarkFormat(std::function<QString()> markFormat) { m_markFormat = std::move(markFormat); }
    bool isLoadingMore() const { return m_loadingMore; }
    void setLoadingMore(bool loading) { m_loadingMore = loading; }

    // A list row for the result, appended or put on top; its list item.
    QListWidgetItem *addListRow(const QJsonObject &result, bool append);
    // The grid tile of a photo or short-video result, appended or put on top; its list item.
    QListWidgetItem *addGridRow(const QJsonObject &result, bool append);
    // After a reply page was buffered: fills the window up to 20 rows, or moves it on by one.
    void fillWindow();
    void updateCheckedCount();

signals:
    void sItemCheckStateChanged(bool ischeck);
    void sBatchState(bool isBatchState);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onListWidgetScrollBarMax();
    void onListWidgetScrollBarMin();
    void onListWidgetValueChange(int value);
    void onNextPage();
    void onBatchAllBtnClicked(bool isChecked);
    void onItemCheckStateChanged(bool ischeck);

private:
    QListWidgetItem *addRow(const QJsonObject &result, bool append);
    // Connects a new row or tile to the window and sets its bulk state, check state and group.
    void attachRow(BaseSearchItemObject *row, ListItemPrivateData *data);
    void slide(bool down);

    int m_siteType = 0;
    SearchResultList *m_list = nullptr;
    QPointer<SearchListNextWd> m_footer;
    QPointer<QWidget> m_noMoreLabel;
    QPointer<QPushButton> m_allButton;
    QPointer<QLabel> m_countLabel;
    SearchItemGroupPtr m_group;
    bool m_keywordSearch = true;
    bool m_loadingMore = false;
    bool m_batch = false;
    bool m_autoLoading = false;
    std::function<bool()> m_isFilterActive;
    std::function<QString()> m_markFormat;
};
