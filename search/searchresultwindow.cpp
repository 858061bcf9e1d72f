/*
 * Scroll signals of the list widget drive this code: at the bottom end it builds a row from the
 * next buffered result, and only when the buffer holds nothing further does it ask Search for the
 * next page. addRow picks the list or the grid builder, and both hand the new row to attachRow,
 * which restores its state from the window and the result's data object. setList has to come
 * before fillWindow and the row builders, which use m_list unchecked, while the slots return early
 * without one. m_loadingMore is set here when a request goes out, and setLoadingMore has to reset
 * it once the reply is in.
 */
#include "searchresultwindow.h"

#include "listitemprivatedata.h"
#include "searchinslistitemwd.h"
#include "searchlistitemwd.h"
#include "searchlistnextwd.h"
#include "searchresultlist.h"

#include "data/config.h"
#include "engine/datamanage.h"
#include "engine/search.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stylesheetbuilders.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Empty parts are left out together with their separator: creator "Ann", no views and "2 days ago"
// give "Ann - 2 days ago". A view text that already contains "plays" stays as it is, while "1.2K"
// gets the translated " views" behind it.
QString infoLine(const QJsonObject &result)
{
    const QString views = result.value(QStringLiteral("viewCount")).toString();
    QStringList parts;
    for (const QString &part : { result.value(QStringLiteral("creator")).toString(),
                                 views.isEmpty() || views.contains(QLatin1String("plays"))
                                     ? views
                                     : views + QCoreApplication::translate("SearchPage", " views"),
                                 result.value(QStringLiteral("publishedAt")).toString() }) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" - "));
}

} // namespace

SearchResultWindow::SearchResultWindow(int siteType, QObject *parent)
    : QObject(parent)
    , m_siteType(siteType)
{
}

void SearchResultWindow::setList(SearchResultList *list)
{
    // Cuts every connection from the former list widget to this window, so that a list no longer
    // shown cannot move it, and setting the same list again does not connect it twice. m_list is a
    // plain pointer: call setList(nullptr) before the buffer is destroyed.
    if (m_list)
        m_list->listWidget()->disconnect(this);
    m_list = list;
    if (!list)
        return;
    DownloadBaseListWidget *widget = list->listWidget();
    connect(widget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchResultWindow::onListWidgetScrollBarMax);
    connect(widget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchResultWindow::onListWidgetScrollBarMin);
    connect(widget, &DownloadBaseListWidget::sValueChanged, this, &SearchResultWindow::onListWidgetValueChange);
}

void SearchResultWindow::setFooter(SearchListNextWd *footer)
{
    m_footer = footer;
}

void SearchResultWindow::setSelectAll(QPushButton *button, QLabel *countLabel)
{
    m_allButton = button;
    m_countLabel = countLabel;
    if (!button)
        return;
    button->setIcon(QIcon());
    button->setStyleSheet(checkButtonRules(QStringLiteral("QPushButton")));
    connect(button, &QPushButton::clicked, this, &SearchResultWindow::onBatchAllBtnClicked);
}

// The stored flag serves rows built later, through attachRow; the signal reaches the rows that
// exist now.
void SearchResultWindow::setBatchState(bool batch)
{
    m_batch = batch;
    emit sBatchState(batch);
}

QListWidgetItem *SearchResultWindow::addListRow(const QJsonObject &result, bool append)
{
    DownloadBaseListWidget *widget = m_list->listWidget();
    // A result without a uuid counts as -1. The data object is looked up in the buffer, so it has
    // to be inserted there before the row is built.
    const int uuid = result.value(QStringLiteral("uuid")).toInt(-1);
    ListItemPrivateData *data = m_list->itemData(uuid);
    auto *item = new QListWidgetItem;
    // The list takes the row's height from the item, not from the widget placed on it.
    item->setSizeHint(QSize(0, SearchResultList::kRowHeight));
    if (append)
        widget->addItem(item);
    else
        widget->insertItem(0, item);
    auto *row = new SearchListItemWd(m_siteType, item, data, widget);
    connect(this, &SearchResultWindow::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    // "is_short" wins over "isShort" as soon as the key is present, even when its value is false.
    const bool isShort = result.contains(QStringLiteral("is_short")) ? result.value(QStringLiteral("is_short")).toBool()
                                                                     : result.value(QStringLiteral("isShort")).toBool();
    const QString url = result.value(QStringLiteral("url")).toString();
    if (result.value(QStringLiteral("isParsed")).toBool()) {
        row->setParsed(true);
        row->setFormatNote(result.value(QStringLiteral("formatNote")).toString());
        row->setFileSize(result.value(QStringLiteral("fileSize")).toString());
        row->setExt(result.value(QStringLiteral("ext")).toString());
        // Only the values 4 and 2 carry a list of formats, under "images" and "videos"; for other
        // values none is set.
        const int bit = result.value(QStringLiteral("bit")).toInt();
        const QJsonObject info = result.value(QStringLiteral("download_info")).toObject();
        if (bit == 4 || bit == 2)
            row->setDownloadFormats(
                info.value(bit == 4 ? QStringLiteral("images") : QStringLiteral("videos")).toArray());
    }
    row->setRowNumber(result.value(QStringLiteral("row")).toInt());
    row->setTitle(result.value(QStringLiteral("title")).toString().simplified());
    row->setInfoLine(infoLine(result));
    row->setUrl(url);
    row->setDuration(result.value(QStringLiteral("duration")).toString(), isShort);
    row->setUuid(uuid);
    row->setThumbnail(result.value(QStringLiteral("thumbnail")).toString());
    row->setPlayerUrl(result.value(QStringLiteral("player")).toString());
    row->setFormat(result.value(QStringLiteral("format")).toString());
    row->setKind(result.value(QStringLiteral("bit")).toInt());
    attachRow(row, data);
    row->setTrackCount(result.value(QStringLiteral("trackCount")).toInt());
    // Once the row knows its link and tracks: what the library holds of them.
    row->onUpdateRepeatDownTag(m_markFormat ? m_markFormat() : Config::instance()->downloadFormat());
    // Works only for an item that is already in the list, hence the insertion further up. The list
    // owns the row widget from here on.
    widget->setItemWidget(item, row);
    return item;
}

// Unlike a list row, the tile supplies its own list item, and its fields are filled from the
// result inside create.
QListWidgetItem *SearchResultWindow::addGridRow(const QJsonObject &result, bool append)
{
    DownloadBaseListWidget *widget = m_list->listWidget();
    const int uuid = result.value(QStringLiteral("uuid")).toInt(-1);
    ListItemPrivateData *data = m_list->itemData(uuid);
    SearchInsListItemWd *tile = SearchInsListItemWd::create(widget, result, data, widget, append);
    attachRow(tile, data);
    widget->setItemWidget(tile->listItem(), tile);
    return tile->listItem();
}

void SearchResultWindow::attachRow(BaseSearchItemObject *row, ListItemPrivateData *data)
{
    connect(this, &SearchResultWindow::sBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchResultWindow::onItemCheckStateChanged);
    row->setBatchState(m_batch);
    // Without a data object the row keeps the check state it was created with.
    if (data) {
        // A result keeps following the select-all button until its own check box is first set; from then on
        // its own state wins, so a box the user cleared stays cleared when the row is built again.
        const bool followAll = data->followsSelectAll() && m_allButton;
        row->setChecked(followAll ? m_allButton->isChecked() : data->isChecked());
    }
    row->setGroup(m_group);
}

QListWidgetItem *SearchResultWindow::addRow(const QJsonObject &result, bool append)
{
    return m_list->isGrid() ? addGridRow(result, append) : addListRow(result, append);
}

void SearchResultWindow::fillWindow()
{
    const int rows = m_list->listWidget()->count();
    // A window already one row over its size moves on instead of growing.
    if (rows > kWindowRows) {
        slide(true);
        return;
    }
    // With 15 rows and 12 results pending, min(5, 12) = 5 rows are added. A window of exactly 20
    // takes one more and stands at 21, so the next call slides it instead.
    const int add = rows < kWindowRows ? qMin(kWindowRows - rows, m_list->pendingAfterLastRow()) : 1;
    for (int i = 0; i < add; ++i) {
        const QJsonObject next = m_list->neighbourItemJson(true);
        // Also covers the full window, where one row is tried without asking how many results are
        // pending.
        if (next.isEmpty())
            break;
        // The new row becomes the last one, from which the next neighbourItemJson(true) goes on.
        addRow(next, true);
    }
}

void SearchResultWindow::slide(bool down)
{
    DownloadBaseListWidget *widget = m_list->listWidget();
    // Looked up before a row is dropped: at either end of the buffer there is no neighbour, and
    // the window has to stay as it is.
    const QJsonObject neighbour = m_list->neighbourItemJson(down);
    if (neighbour.isEmpty())
        return;
    // Dropping a row at the opposite end keeps the size: 20 rows become 19 and then 20 again,
    // while 19 rows simply grow to 20.
    if (widget->count() + 1 > kWindowRows)
        m_list->removeEndRow(!down);
    QListWidgetItem *item = addRow(neighbour, down);
    widget->scrollToItem(item, down ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtBottom);
}

void SearchResultWindow::onListWidgetScrollBarMax()
{
    if (!m_list)
        return;
    // Results already held are used up before the network is asked.
    if (!m_list->neighbourItemJson(true).isEmpty()) {
        slide(true);
        return;
    }
    // Without a footer the window assumes that more may follow. m_loadingMore stops repeated
    // arrivals at the bottom from requesting the same page again.
    const bool noMore = m_footer && m_footer->isNoMore();
    if (!m_autoLoading && !noMore && !m_loadingMore)
        onNextPage();
}

void SearchResultWindow::onListWidgetScrollBarMin()
{
    if (m_list)
        slide(false);
}

void SearchResultWindow::onListWidgetValueChange(int value)
{
    // Called for every scroll step: nothing is logged here.
    const QScrollBar *bar = m_list ? m_list->listWidget()->verticalScrollBar() : nullptr;
    // With a maximum of 500, a value of 470 is 30 away from the end and hides the label; 485 is
    // only 15 away and leaves it.
    if (bar && m_noMoreLabel && bar->maximum() - value > 20)
        m_noMoreLabel->hide();
}

void SearchResultWindow::onNextPage()
{
    if (!m_list || m_autoLoading)
        return;
    const QString next = m_list->nextPageUrl();
    // An empty address means there is no further page: no request goes out and m_loadingMore keeps
    // its value.
    if (next.isEmpty()) {
        if (m_footer) {
            m_footer->hide();
            m_footer->showRetry();
        }
        if (m_noMoreLabel && m_list->listWidget()->count() > 1)
            m_noMoreLabel->show();
        return;
    }
    if (m_footer) {
        m_footer->show();
        m_footer->showLoading();
    }
    const bool fromFilter = m_isFilterActive && m_isFilterActive();
    Search::instance()->searchUrl(next, true, m_keywordSearch, fromFilter, m_siteType, m_list->key(), false);
    m_loadingMore = true;
}

void SearchResultWindow::updateCheckedCount()
{
    if (!m_list)
        return;
    int checked = 0;
    int unchecked = 0;
    m_list->countChecked(checked, unchecked);
    // An empty list has nothing checked and so does not count as fully checked.
    const bool all = checked > 0 && unchecked == 0;
    if (m_allButton) {
        // In a mixed state the button's own check is left alone and only "partial" tells it apart:
        // 3 of 5 checked shows "(3/5)".
        if (checked == 0)
            m_allButton->setChecked(false);
        else if (all)
            m_allButton->setChecked(true);
        const bool partial = !all && m_list->hasChecked();
        // A style sheet notices a changed dynamic property only after a repolish, which is done
        // just when the value really changes.
        if (m_allButton->property("partial").toBool() != partial) {
            m_allButton->setProperty("partial", partial);
            repolish(m_allButton);
        }
    }
    if (m_countLabel)
        m_countLabel->setText(QStringLiteral("(%1/%2)").arg(checked).arg(checked + unchecked));
}

void SearchResultWindow::onBatchAllBtnClicked(bool isChecked)
{
    if (!m_list)
        return;
    // Goes to the buffer first, because updateCheckedCount counts there and not in the rows.
    m_list->setAllChecked(isChecked);
    if (m_allButton)
        m_allButton->setChecked(isChecked);
    updateCheckedCount();
}

void SearchResultWindow::onItemCheckStateChanged(bool ischeck)
{
    // Runs before the signal is passed on, so listeners find the button and the count up to date.
    updateCheckedCount();
    emit sItemCheckStateChanged(ischeck);
}
