#include "librarylistpage.h"

#include "ui_librarylistpage.h"

#include "app/mediakinds.h"
#include "app/texthelpers.h"
#include "app/timeslice.h"
#include "browser/cefbridge.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "library/desktoplaunch.h"
#include "library/downloadedoperatewd.h"
#include "library/nofilesyet.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/ballwd.h"
#include "widgets/downloadbaselistwidget.h"
#include "widgets/stdmessagebox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace {

const char *const kAccentColor = "rgba(28, 141, 252, 1)";
// Folder kinds of StoragePath::folderForType that are sub-folders of the download location.
constexpr int kMusicFolder = 1;
constexpr int kVideoFolder = 2;
constexpr int kPlayClickArea = 11;
constexpr int kDefaultPlaylist = 1;
constexpr int kPlayAllMinimumWidth = 96;
constexpr int kSearchButtonRoom = 24;
// A row costs milliseconds to build: the GUI thread builds rows for about this long per tick, one row at least.
constexpr qint64 kBuildSliceNs = 8'000'000;
// Each dropped row widget is deleted on the next tick: a few dozen per tick keep that tick short.
constexpr int kDropRowsPerTick = 40;

LibraryListPage::DeleteQuestion &deleteQuestion()
{
    static LibraryListPage::DeleteQuestion question = [](const QString &text, QWidget *parent) {
        return StdMessageBox::ask(text, LibraryListPage::tr("Delete"), LibraryListPage::tr("Cancel"), parent);
    };
    return question;
}

QString headerButtonStyle(const QString &name)
{
    return QStringLiteral("QPushButton{border-image:url(:/image/download_list_widget/%1_n.png);border:0;"
                          "background:transparent;padding:0;}"
                          "QPushButton:hover{border-image:url(:/image/download_list_widget/%1_h_tunebrook.png);}"
                          "QPushButton:pressed{border-image:url(:/image/download_list_widget/%1_h_tunebrook.png);}"
                          "QPushButton:disabled{border-image:url(:/image/download_list_widget/%1_d.png);}")
        .arg(name);
}

bool isSweptKind(int medialocation)
{
    return medialocation == LibraryItem::KindMusic || medialocation == LibraryItem::KindVideo
        || medialocation == LibraryItem::KindSubtitle || medialocation == LibraryItem::KindImage;
}

bool newerFirst(const LibraryItemPtr &left, const LibraryItemPtr &right)
{
    return left->fileId > right->fileId;
}

// Where an item of that file id stands or would stand in a list kept newest first.
int placeOf(const QVector<LibraryItemPtr> &list, int fileId)
{
    const auto at = std::partition_point(list.cbegin(), list.cend(),
                                         [fileId](const LibraryItemPtr &item) { return item->fileId > fileId; });
    return int(at - list.cbegin());
}

int indexOfFileId(const QVector<LibraryItemPtr> &list, int fileId)
{
    const int at = placeOf(list, fileId);
    return at < list.size() && list.at(at)->fileId == fileId ? at : -1;
}

// Letting go of a list of a large library costs a release per entry: a pool thread does it.
void releaseElsewhere(QVector<LibraryItemPtr> list)
{
    if (!list.isEmpty())
        QThreadPool::globalInstance()->start([list = std::move(list)]() mutable { list.clear(); });
}

// The file ids of a list, in its order: looked up by halving, they sit together in memory (the items do not).
QVector<int> idsOf(const QVector<LibraryItemPtr> &list)
{
    QVector<int> ids;
    ids.reserve(list.size());
    for (const LibraryItemPtr &item : list)
        ids.append(item->fileId);
    return ids;
}

// Drops the entries at those positions (ascending, each once), the rest moved up once.
template <typename T>
void dropPositions(QVector<T> &list, const QVector<int> &positions)
{
    int write = positions.first();
    int next = 0;
    for (int read = write; read < list.size(); ++read) {
        if (next < positions.size() && positions.at(next) == read)
            ++next;
        else
            list[write++] = std::move(list[read]);
    }
    list.resize(write);
}

// Takes the items of those file ids out of a list kept newest first and out of its ids beside it: each found by
// halving the ids, so a batch of thousands in a large list touches no item it keeps.
void eraseFileIds(QVector<LibraryItemPtr> &list, QVector<int> &ids, const QVector<int> &fileIds)
{
    QVector<int> positions;
    for (const int fileId : fileIds) {
        const auto at = std::lower_bound(ids.cbegin(), ids.cend(), fileId, std::greater<int>());
        if (at != ids.cend() && *at == fileId)
            positions.append(int(at - ids.cbegin()));
    }
    if (positions.isEmpty())
        return;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // This list may hold the last reference to an item: a batch of thousands is freed on a pool thread.
    QVector<LibraryItemPtr> gone;
    gone.reserve(positions.size());
    for (const int position : qAsConst(positions))
        gone.append(std::move(list[position]));
    releaseElsewhere(std::move(gone));
    dropPositions(list, positions);
    dropPositions(ids, positions);
}

// The items whose title holds the text, in order. Runs on a pool thread: a filed item's title no longer changes.
QVector<LibraryItemPtr> itemsWithTitle(const QVector<LibraryItemPtr> &items, const QString &text)
{
    QVector<LibraryItemPtr> found;
    for (const LibraryItemPtr &item : items) {
        if (item->title.contains(text, Qt::CaseInsensitive))
            found.append(item);
    }
    return found;
}

} // namespace

void LibraryListPage::setDeleteQuestion(DeleteQuestion question)
{
    deleteQuestion() = std::move(question);
}

LibraryListPage::LibraryListPage(const Kind &kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_ui(std::make_unique<Ui::LibraryListPage>())
{
    m_ui->setupUi(this);
    m_emptyPanel = new NoFilesYet(this);
    m_emptyPanel->hide();
    m_emptyPanel->setHomeLinkText();
    m_noMatchLabel = new QLabel(this);
    m_noMatchLabel->hide();
    setSearchButtons(false);
    m_ui->playallBtn->setVisible(kind.fileType == LibraryItem::KindMusic);
    m_ui->playallBtn->setStyleSheet(
        QStringLiteral("QPushButton {background:%1;color:#FFFFFF;border:0;border-radius:4px;font-weight:460;"
                       "font-size:14px;padding-left:4px;}QPushButton:hover {background:%2;}"
                       "QPushButton:disabled {background:%3;}")
            .arg(QLatin1String(kAccentColor), QStringLiteral("rgba(28, 141, 252, 0.7)"),
                 QStringLiteral("rgba(28, 141, 252, 0.3)")));
    fitPlayAllButton();
    // Set once: a rule appended per menu opening would grow the sheet and re-polish the page every time.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("LibraryListPage{background:white;} QListWidget{border:0;background:white;}"
                                 "QLineEdit{border:1px solid #EAEFF3;border-radius:4px;padding:0 0 0 8px;"
                                 "font-size:13px;}QLineEdit:focus{border-color:rgba(28, 141, 252, 1);}"
                                 "QListWidget::item:selected{background:#f7f7f7;}"
                                 "QListWidget::item:hover{background:#fafafa;}"));
    // The room for the search and clear buttons on the right: a margin of the field's own, which stays on the
    // right whichever way the typed text runs (a style sheet's padding does not for right-to-left text).
    m_ui->searchEdit->setTextMargins(0, 0, kSearchButtonRoom, 0);
    m_ui->mainList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_ui->mainList->viewport()->installEventFilter(this);
    m_ui->searchList->viewport()->installEventFilter(this);
    m_ui->mainList->verticalScrollBar()->setSingleStep(12);
    m_ui->mainList->setStyleSheet(m_ui->mainList->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_ui->emptyallBtn->setStyleSheet(headerButtonStyle(QStringLiteral("delete")));
    m_ui->openfolderBtn->setStyleSheet(headerButtonStyle(QStringLiteral("open_folder")));
    setTooltips();
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(kFilterDelayMs);
    connect(&m_filterTimer, &QTimer::timeout, this, &LibraryListPage::runFilter);
    m_buildTimer.setSingleShot(true);
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, &LibraryListPage::buildSomeRows);
    connectServices();
}

LibraryListPage::~LibraryListPage() = default;

void LibraryListPage::connectServices()
{
    for (DownloadBaseListWidget *view : { m_ui->mainList, m_ui->searchList }) {
        connect(view, &DownloadBaseListWidget::sScrollBarMax, this, &LibraryListPage::onScrollBarMax);
        connect(view, &DownloadBaseListWidget::sScrollBarMin, this, &LibraryListPage::onScrollBarMin);
    }
    connect(m_ui->openfolderBtn, &QPushButton::clicked, this, &LibraryListPage::onOpenfolderClicked);
    connect(m_ui->emptyallBtn, &QPushButton::clicked, this, &LibraryListPage::onEmptyallClicked);
    connect(m_ui->playallBtn, &QPushButton::clicked, this, &LibraryListPage::onPlayallClicked);
    connect(m_ui->searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::onSearchEditChanged);
    connect(m_ui->searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::sSearchTextChanged);
    connect(m_ui->clearSearchBtn, &QPushButton::clicked, this, &LibraryListPage::onClearSearchBtnClicked);
    DataManage *hub = DataManage::instance();
    connect(hub, &DataManage::sArchivesLibraryItem, this, &LibraryListPage::onArchivesLibraryItem);
    connect(hub, &DataManage::sRemoveLibraryItem, this, &LibraryListPage::onDbRemoveLibraryItem);
    connect(hub, &DataManage::sRemoveLibraryItems, this, &LibraryListPage::onRemoveLibraryItems);
    connect(hub, &DataManage::sChangeFileState, this, &LibraryListPage::onChangeFileState);
    if (hasSubFolder())
        connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &LibraryListPage::onUseLocation);
    if (m_kind.playQueue) {
        connect(hub, &DataManage::sPlayMusic, this, &LibraryListPage::onPlayMusic);
        connect(Playlist::instance(), &Playlist::sAlreadyInPlaylist, this, &LibraryListPage::onAlreadyInPlaylist);
    }
}

// ---- The item list and the row window

void LibraryListPage::setLibraryItems(QVector<LibraryItemPtr> items)
{
    m_items = std::move(items);
    m_itemIds = idsOf(m_items);
    // Kept newest first (the order of file ids, as the start reads them): an item is found by halving the list.
    if (!std::is_sorted(m_itemIds.cbegin(), m_itemIds.cend(), std::greater<int>())) {
        std::stable_sort(m_items.begin(), m_items.end(), newerFirst);
        m_itemIds = idsOf(m_items);
    }
    topUp(m_ui->mainList, m_kind.pageSize);
    updateDownloadedCount();
}

int LibraryListPage::rowCount() const
{
    return m_ui->mainList->count();
}

int LibraryListPage::searchRowCount() const
{
    return m_ui->searchList->count();
}

bool LibraryListPage::isSearchView(const DownloadBaseListWidget *view) const
{
    return view == m_ui->searchList;
}

QVector<LibraryItemPtr> &LibraryListPage::listOf(const DownloadBaseListWidget *view)
{
    return isSearchView(view) ? m_results : m_items;
}

int LibraryListPage::positionOf(int fileId, const DownloadBaseListWidget *view) const
{
    return indexOfFileId(isSearchView(view) ? m_results : m_items, fileId);
}

DownloadedOperateWd *LibraryListPage::rowAt(const DownloadBaseListWidget *view, int row) const
{
    return static_cast<DownloadedOperateWd *>(view->itemWidget(view->item(row)));
}

LibraryItemPtr LibraryListPage::neighbour(DownloadBaseListWidget *view, Side side)
{
    const QVector<LibraryItemPtr> &list = listOf(view);
    if (view->count() == 0)
        return list.isEmpty() ? LibraryItemPtr() : list.first();
    const DownloadedOperateWd *edge = rowAt(view, side == Before ? 0 : view->count() - 1);
    if (!edge)
        return {};
    const int position = indexOfFileId(list, edge->fileId());
    if (position < 0)
        return {};
    const int next = side == Before ? position - 1 : position + 1;
    return next >= 0 && next < list.size() ? list.at(next) : LibraryItemPtr();
}

void LibraryListPage::addRow(DownloadBaseListWidget *view, const LibraryItemPtr &item, Side side, bool scroll)
{
    if (m_kind.slides && view->count() >= m_kind.pageSize)
        removeRowAt(view, side == Before ? view->count() - 1 : 0);
    // A row the user did not scroll to comes above the others without moving them on screen.
    if (side == Before && !scroll)
        keepRowsInPlace(view, [this, view, &item] { insertRow(view, item, 0, false); });
    else
        insertRow(view, item, side == Before ? 0 : view->count(), scroll);
}

void LibraryListPage::insertRow(DownloadBaseListWidget *view, const LibraryItemPtr &item, int at, bool scroll)
{
    auto *listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, 100));
    view->insertItem(at, listItem);
    // Built on the viewport it shows in: moving a built row there polishes all its parts against the sheets again.
    auto *row = new DownloadedOperateWd(item->fileId, listItem, this, view->viewport());
    fillRow(row, *item, positionOf(item->fileId, view));
    row->setLibraryItem(item);
    view->setItemWidget(listItem, row);
    connectRow(row);
    m_noMatchLabel->hide();
    if (view == m_ui->mainList && item->fileId == m_playingFileId) {
        m_buildToPlaying = false;
        highlight(listItem);
        scroll = scroll || std::exchange(m_showPlayingWhenBuilt, false);
    }
    if (scroll)
        view->scrollToItem(listItem, QAbstractItemView::EnsureVisible);
}

void LibraryListPage::fillRow(DownloadedOperateWd *row, const LibraryItem &item, int position) const
{
    row->setNew(item.isNew());
    row->setDateText(item.createtm);
    row->setSizeText(item.sizeText());
    row->setFormat(item.format);
    row->setKind(m_kind.rowKind >= 0 ? m_kind.rowKind : item.medialocation);
    row->setIndex(position);
    const bool picture = m_kind.fileType == LibraryItem::KindImage || (!item.isVideo() && !item.isMusic());
    const bool kbits = m_kind.fileType == LibraryItem::KindMusic || (m_kind.fileType == 0 && item.isMusic());
    row->setQualityVisible(!picture && (kbits ? item.quality >= 1 : isRealVideoHeight(item.quality)));
    row->setQualityText(QString::number(item.quality) + (kbits ? QLatin1Char('K') : QLatin1Char('P')));
    const bool sideFileMissing = item.hasCc == LibraryItem::kSubtitlesMissing;
    row->setSubtitleVisible(item.hasCc == 1 || sideFileMissing);
    row->setDuration(item.duration());
    row->setKindPicture(item.medialocation);
    if (item.showSnapshot == 1)
        row->setThumbnail(item.medialocation == LibraryItem::KindImage ? item.filePath : item.snapshot);
    row->setFavicon(item.favicon);
    if (item.isMusic())
        row->setLyricsBadge();
    if (sideFileMissing)
        row->setSideFileMissing();
    row->setTitle(item.title);
    row->setArtist(item.artist());
}

void LibraryListPage::connectRow(DownloadedOperateWd *row)
{
    connect(row, &DownloadedOperateWd::sPlayItem, this, &LibraryListPage::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &LibraryListPage::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &LibraryListPage::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &LibraryListPage::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &LibraryListPage::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &LibraryListPage::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &LibraryListPage::onRightClickedItem);
    connect(row, &DownloadedOperateWd::sMenuOpening, this, &LibraryListPage::holdRowsWhileOpen);
    if (m_kind.playQueue)
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &LibraryListPage::onAddPlaylist);
}

void LibraryListPage::removeRowAt(DownloadBaseListWidget *view, int row)
{
    QListWidgetItem *listItem = view->item(row);
    if (QWidget *widget = view->itemWidget(listItem))
        widget->deleteLater();
    delete view->takeItem(row);
}

bool LibraryListPage::removeRowOf(DownloadBaseListWidget *view, int fileId)
{
    for (int row = view->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd *widget = rowAt(view, row);
        if (widget && widget->fileId() == fileId) {
            removeRowAt(view, row);
            return true;
        }
    }
    return false;
}

void LibraryListPage::dropAllRows(DownloadBaseListWidget *view)
{
    view->setUpdatesEnabled(false);
    for (int dropped = 0; dropped < kDropRowsPerTick && view->count() > 0; ++dropped)
        removeRowAt(view, view->count() - 1);
    if (view->count() > 0) {
        QTimer::singleShot(0, view, [this, view] { dropAllRows(view); });
        return;
    }
    view->setUpdatesEnabled(true);
    // Items archived meanwhile found no row to stand next to.
    if (!listOf(view).isEmpty())
        topUp(view, m_kind.pageSize);
}

void LibraryListPage::onScrollBarMax()
{
    auto *view = qobject_cast<DownloadBaseListWidget *>(sender());
    if (!view)
        return;
    if (const LibraryItemPtr next = neighbour(view, After))
        addRow(view, next, After, true);
}

void LibraryListPage::onScrollBarMin()
{
    auto *view = qobject_cast<DownloadBaseListWidget *>(sender());
    if (!view)
        return;
    if (const LibraryItemPtr previous = neighbour(view, Before))
        addRow(view, previous, Before, true);
}

void LibraryListPage::refill(DownloadBaseListWidget *view)
{
    // A refill closes a gap: sliding a full window on would drop its top row from under the pointer.
    if (m_kind.slides && view->count() >= m_kind.pageSize)
        return;
    if (const LibraryItemPtr next = neighbour(view, After))
        addRow(view, next, After, false);
    else if (const LibraryItemPtr previous = neighbour(view, Before))
        addRow(view, previous, Before, false);
}

void LibraryListPage::topUp(DownloadBaseListWidget *view, int rows)
{
    wantedRows(view) = rows;
    if (!m_buildTimer.isActive())
        m_buildTimer.start();
}

int &LibraryListPage::wantedRows(const DownloadBaseListWidget *view)
{
    return isSearchView(view) ? m_wantedSearchRows : m_wantedMainRows;
}

bool LibraryListPage::addNextRow(DownloadBaseListWidget *view)
{
    LibraryItemPtr item = neighbour(view, After);
    const Side side = item ? After : Before;
    if (!item)
        item = neighbour(view, Before);
    if (!item)
        return false;
    addRow(view, item, side, false);
    return true;
}

bool LibraryListPage::rowsPending() const
{
    return m_rowsAbove > 0 || m_buildToPlaying || m_ui->mainList->count() < m_wantedMainRows
        || m_ui->searchList->count() < m_wantedSearchRows;
}

bool LibraryListPage::addRowAbove()
{
    DownloadBaseListWidget *view = m_ui->mainList;
    if (m_rowsAbove <= 0)
        return false;
    // The user points at the list at its top, or acts on a row: the rows stay; the new ones come once it is let go.
    if (view->verticalScrollBar()->value() == 0 && rowsHeld(view)) {
        m_rowsHeldAbove += std::exchange(m_rowsAbove, 0);
        return false;
    }
    // The user scrolled down meanwhile: the new ones come by scrolling up.
    const LibraryItemPtr previous = followsTop(view) ? neighbour(view, Before) : LibraryItemPtr();
    if (!previous) {
        m_rowsAbove = 0;
        m_rowsHeldAbove = 0;
        return false;
    }
    // More new items than rows: every row would be replaced, so the window starts anew at the top.
    if (m_rowsAbove >= qMax(view->count(), m_kind.pageSize)) {
        m_rowsAbove = 0;
        dropAllRows(view);
        return false;
    }
    --m_rowsAbove;
    if (view->count() >= m_kind.pageSize)
        removeRowAt(view, view->count() - 1);
    insertRow(view, previous, 0, false);
    return true;
}

bool LibraryListPage::addRowTowardsPlaying()
{
    DownloadBaseListWidget *view = m_ui->mainList;
    // The window is made anew meanwhile: its first rows come first.
    if (!m_buildToPlaying || view->count() == 0)
        return false;
    const int target = indexOfFileId(m_items, m_playingFileId);
    const int first = indexOfFileId(m_items, rowAt(view, 0)->fileId());
    const int last = first + view->count() - 1;
    if (target < 0 || first < 0 || (target >= first && target <= last)) {
        m_buildToPlaying = false;
        return false;
    }
    if (target > last)
        addRow(view, m_items.at(last + 1), After, false);
    else
        addRow(view, m_items.at(first - 1), Before, false);
    return true;
}

bool LibraryListPage::buildNextRow()
{
    if (addRowAbove() || addRowTowardsPlaying())
        return true;
    for (DownloadBaseListWidget *view : { m_ui->mainList, m_ui->searchList }) {
        int &wanted = wantedRows(view);
        if (view->count() >= wanted)
            continue;
        if (addNextRow(view))
            return true;
        wanted = view->count();
    }
    return false;
}

// A slice stops before a row that would take it past its budget: the rows' turns stay short beside the other work
// of the same turn (a finished download's filing, the queue's next row, the paint).
void LibraryListPage::buildSomeRows()
{
    // A tab nobody looks at builds nothing; showing it resumes here.
    if (!isVisible())
        return;
    runTimeSlice(kBuildSliceNs, [this] { return buildNextRow(); });
    if (rowsPending())
        m_buildTimer.start();
}

void LibraryListPage::renumber()
{
    // A view shows a run of consecutive entries: its rows follow the first one's position, the rest of the list
    // carries no number.
    for (DownloadBaseListWidget *view : { m_ui->mainList, m_ui->searchList }) {
        const DownloadedOperateWd *top = view->count() ? rowAt(view, 0) : nullptr;
        const int first = top ? positionOf(top->fileId(), view) : -1;
        for (int row = 0; first >= 0 && row < view->count(); ++row) {
            if (DownloadedOperateWd *widget = rowAt(view, row))
                widget->setIndex(first + row);
        }
    }
}

// ---- Changes from the hub

bool LibraryListPage::accepts(const LibraryItem &item) const
{
    return !item.isDownloading() && (item.medialocation & m_kind.acceptedKinds) != 0;
}

void LibraryListPage::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item || !accepts(*item))
        return;
    if (m_kind.fileType == 0) {
        DataManage::instance()->addDownloadedItem(item);
        emit DataManage::instance()->sUpdateRepeatDownState();
    }
    placeArchived(item);
    renumber();
    updateDownloadedCount();
}

void LibraryListPage::placeArchived(const LibraryItemPtr &item)
{
    // Newest download first, as the start lists them and Play All plays them: downloads started together finish
    // in any order, and the list must not reorder itself at the next start.
    const int position = placeOf(m_items, item->fileId);
    DownloadBaseListWidget *view = m_ui->mainList;
    const int shown = view->count();
    const DownloadedOperateWd *top = shown ? rowAt(view, 0) : nullptr;
    const int first = top ? indexOfFileId(m_items, top->fileId()) : -1;
    m_items.insert(position, item);
    m_itemIds.insert(position, item->fileId);
    // No window yet (the library was empty): it is built from the top of the list.
    if (shown == 0) {
        topUp(view, qMax(wantedRows(view), qMin(int(m_items.size()), m_kind.pageSize)));
        return;
    }
    if (first < 0)
        return;
    // Above the window: no row now. A window at the top of the list (all above it still to come) gets it in the
    // next build slices, so a burst of downloads costs a slice, not a row each; a user scrolled down keeps the
    // rows under the pointer.
    if (position <= first) {
        if (first == m_rowsAbove + m_rowsHeldAbove && view->verticalScrollBar()->value() == 0) {
            ++(rowsHeld(view) ? m_rowsHeldAbove : m_rowsAbove);
            if (m_rowsAbove > 0 && !m_buildTimer.isActive())
                m_buildTimer.start();
        }
        return;
    }
    // The window shows consecutive entries: a row is made only where it keeps them so.
    const int row = position - first;
    if (row >= shown) {
        if (shown < m_kind.pageSize)
            topUp(view, qMax(wantedRows(view), shown + 1));
        return;
    }
    // A tab nobody looks at drops the rows from there on and builds them again once shown.
    if (!isVisible()) {
        for (int last = shown - 1; last >= row; --last)
            removeRowAt(view, last);
        topUp(view, qMax(wantedRows(view), shown));
        return;
    }
    if (m_kind.slides && shown >= m_kind.pageSize)
        removeRowAt(view, shown - 1);
    keepRowsInPlace(view, [this, view, &item, row] { insertRow(view, item, row, false); });
}

bool LibraryListPage::followsTop(const DownloadBaseListWidget *view) const
{
    return view->verticalScrollBar()->value() == 0 && !rowsHeld(view);
}

// Opening a row's menu takes the pointer off the list (the menu is a window of its own); the rows are held for the
// pointer all the same, so its Delete takes the row asked about and leaves the next one in its place.
bool LibraryListPage::rowsHeld(const DownloadBaseListWidget *view) const
{
    return m_openHolds > 0 || m_heldUntilLeave || view->viewport()->underMouse();
}

void LibraryListPage::holdRowsWhileOpen(int fileId, QWidget *window)
{
    holdRows(fileId);
    connect(window, &QObject::destroyed, this, &LibraryListPage::releaseRows);
}

void LibraryListPage::holdRows(int fileId)
{
    ++m_openHolds;
    m_heldFileId = fileId;
}

void LibraryListPage::releaseRows()
{
    if (--m_openHolds > 0)
        return;
    m_heldFileId = -1;
    m_heldUntilLeave = pointerOverList();
    if (!m_heldUntilLeave)
        letHeldRowsIn();
}

bool LibraryListPage::pointerOverList() const
{
    const QWidget *viewport = shownView()->viewport();
    return viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos()));
}

void LibraryListPage::letHeldRowsIn()
{
    if (m_rowsHeldAbove == 0)
        return;
    m_rowsAbove += std::exchange(m_rowsHeldAbove, 0);
    if (!m_buildTimer.isActive())
        m_buildTimer.start();
}

DownloadBaseListWidget *LibraryListPage::shownView() const
{
    return m_ui->stackedWidget->currentIndex() == 1 ? m_ui->searchList : m_ui->mainList;
}

QListWidgetItem *LibraryListPage::anchorRow(const DownloadBaseListWidget *view) const
{
    if (followsTop(view))
        return nullptr;
    if (QListWidgetItem *row = m_openHolds > 0 ? rowOfFile(view, m_heldFileId) : nullptr)
        return row;
    const QWidget *viewport = view->viewport();
    const QPoint pointer = viewport->mapFromGlobal(QCursor::pos());
    return view->itemAt(0, rowsHeld(view) && viewport->rect().contains(pointer) ? pointer.y() : 0);
}

void LibraryListPage::keepRowsInPlace(DownloadBaseListWidget *view, const std::function<void()> &change)
{
    // A list at its top that nobody points at shows what comes first; any other stays as the user sees it, the
    // row acted on or pointed at first of all.
    QScrollBar *bar = view->verticalScrollBar();
    QListWidgetItem *top = anchorRow(view);
    const int topY = top ? view->visualItemRect(top).top() : 0;
    // The rows from the anchored one down: the first of them still shown after the change takes the anchored one's
    // place, so a removed row's place goes to the row that followed it.
    QVector<int> shown;
    for (int row = top ? view->row(top) : view->count(); row < view->count(); ++row) {
        if (const DownloadedOperateWd *widget = rowAt(view, row))
            shown.append(widget->fileId());
    }
    change();
    if (shown.isEmpty())
        return;
    QHash<int, QListWidgetItem *> rows;
    for (int row = 0; row < view->count(); ++row) {
        if (const DownloadedOperateWd *widget = rowAt(view, row))
            rows.insert(widget->fileId(), view->item(row));
    }
    for (const int fileId : qAsConst(shown)) {
        if (QListWidgetItem *anchor = rows.value(fileId)) {
            view->doItemsLayout();
            bar->setValue(bar->value() + view->visualItemRect(anchor).top() - topY);
            return;
        }
    }
}

// At the top of the list, the rows of items filed while it was held come once the pointer leaves it; not while a
// window acting on a row is open, whose opening takes the pointer away.
bool LibraryListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Leave && m_openHolds == 0
        && (watched == m_ui->mainList->viewport() || watched == m_ui->searchList->viewport())) {
        m_heldUntilLeave = false;
        letHeldRowsIn();
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryListPage::onDbRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    if (m_kind.fileType == 0) {
        DataManage::instance()->removeDownloadedItem(item);
        emit DataManage::instance()->sUpdateRepeatDownState();
    }
    const int position = positionOf(item->fileId, m_ui->mainList);
    if (position >= 0) {
        m_items.removeAt(position);
        m_itemIds.removeAt(position);
    }
    const int result = indexOfFileId(m_results, item->fileId);
    if (result >= 0) {
        m_results.removeAt(result);
        m_resultIds.removeAt(result);
    }
    for (DownloadBaseListWidget *view : { m_ui->searchList, m_ui->mainList }) {
        keepRowsInPlace(view, [this, view, &item] {
            if (removeRowOf(view, item->fileId))
                refill(view);
        });
    }
    renumber();
    updateDownloadedCount();
    if (m_searching && m_ui->searchList->count() == 0)
        runFilter();
}

void LibraryListPage::onRemoveLibraryItems(QVector<int> fileIds)
{
    const QSet<int> gone(fileIds.cbegin(), fileIds.cend());
    eraseFileIds(m_items, m_itemIds, fileIds);
    eraseFileIds(m_results, m_resultIds, fileIds);
    for (DownloadBaseListWidget *view : { m_ui->mainList, m_ui->searchList }) {
        if (listOf(view).isEmpty()) {
            dropAllRows(view);
            continue;
        }
        // Rows still to come count as shown: the window keeps its size.
        const int shown = qMax(view->count(), wantedRows(view));
        view->setUpdatesEnabled(false);
        keepRowsInPlace(view, [this, view, &gone] {
            for (int row = view->count() - 1; row >= 0; --row) {
                const DownloadedOperateWd *widget = rowAt(view, row);
                if (widget && gone.contains(widget->fileId()))
                    removeRowAt(view, row);
            }
        });
        topUp(view, qMin(shown, m_kind.pageSize));
        view->setUpdatesEnabled(true);
    }
    if (m_kind.fileType == 0)
        forgetDownloaded(fileIds);
    renumber();
    updateDownloadedCount();
}

// The hub's index of finished downloads lets go of a batch on a pool thread (it takes its own lock; thousands of
// entries of a large library cost tens of milliseconds); the marks of downloaded links are asked again after.
void LibraryListPage::forgetDownloaded(const QVector<int> &fileIds)
{
    DataManage *hub = DataManage::instance();
    QThreadPool::globalInstance()->start([hub, fileIds] {
        hub->removeDownloadedItemsById(fileIds);
        QMetaObject::invokeMethod(hub, &DataManage::sUpdateRepeatDownState, Qt::QueuedConnection);
    });
}

void LibraryListPage::onChangeFileState(int fileId, LibraryItem::FileState fileState)
{
    const int position = indexOfFileId(m_items, fileId);
    if (position >= 0)
        m_items.at(position)->state = fileState;
    for (int row = m_ui->mainList->count() - 1; row >= 0; --row) {
        if (DownloadedOperateWd *widget = rowAt(m_ui->mainList, row); widget && widget->fileId() == fileId)
            widget->setNew(fileState == LibraryItem::FileNew);
    }
}

// The list follows the playing row only while the user watches it (the row that played before is in view), or
// when Play All asked to be shown its song; a user who scrolled elsewhere keeps that place.
void LibraryListPage::onPlayMusic(int fileId)
{
    const bool show = std::exchange(m_showNextPlaying, false);
    const bool follow = show || isInView(rowOfFile(m_ui->mainList, m_playingFileId));
    m_playingFileId = fileId;
    QListWidgetItem *row = rowOfFile(m_ui->mainList, fileId);
    if (row) {
        highlight(row);
        if (follow)
            m_ui->mainList->scrollToItem(row, QAbstractItemView::EnsureVisible);
        return;
    }
    // Only the playing song is highlighted, also when its row is not built (yet). A list that follows the playing
    // song builds the rows up to it.
    m_ui->mainList->clearSelection();
    m_showPlayingWhenBuilt = follow;
    m_buildToPlaying = follow;
    if (follow && !m_buildTimer.isActive())
        m_buildTimer.start();
    // Play All starts at the top of the list: a window slid further down starts there again.
    if (show && !windowAtTop())
        dropAllRows(m_ui->mainList);
}

QListWidgetItem *LibraryListPage::rowOfFile(const DownloadBaseListWidget *view, int fileId) const
{
    for (int row = view->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd *widget = rowAt(view, row);
        if (widget && widget->fileId() == fileId)
            return view->item(row);
    }
    return nullptr;
}

bool LibraryListPage::windowAtTop() const
{
    const DownloadBaseListWidget *view = m_ui->mainList;
    return view->count() == 0 || m_items.isEmpty() || rowAt(view, 0)->fileId() == m_items.first()->fileId;
}

bool LibraryListPage::isInView(QListWidgetItem *row) const
{
    return row && m_ui->mainList->visualItemRect(row).intersects(m_ui->mainList->viewport()->rect());
}

// Selected without becoming the current item: a new current item scrolls the view to itself.
void LibraryListPage::highlight(QListWidgetItem *row)
{
    m_ui->mainList->clearSelection();
    row->setSelected(true);
}

void LibraryListPage::onAlreadyInPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    if (!isVisible())
        return;
    // Not modal: the page's rows may change while the toast shows.
    AutoCloseMessageBox::showMessage(tr("This song is already in your playlist."),
                                     QRect(mapToGlobal(QPoint(0, 0)), size()), this, 0, 0, false, false);
}

// ---- Title filter and counts

void LibraryListPage::onSearchEditChanged(const QString &text)
{
    m_noMatchLabel->hide();
    m_searchText = text;
    m_searching = !text.isEmpty();
    setSearchButtons(m_searching);
    m_ui->stackedWidget->setCurrentIndex(m_searching ? 1 : 0);
    if (!m_searching) {
        m_filterTimer.stop();
        updateDownloadedCount();
        return;
    }
    // Typing runs the filter once it pauses, not once per key.
    m_filterTimer.start();
}

void LibraryListPage::onOtherTabFilter(const QString &text)
{
    if (m_ui->searchEdit->text() != text)
        m_ui->searchEdit->setText(text);
}

void LibraryListPage::runFilter()
{
    if (!m_searching)
        return;
    // Scanning every title and collecting what matches takes tens of milliseconds in a large library (a first
    // letter matches nearly everything): both run on a pool thread over a shared copy of the list, and the answer
    // is taken only if the list and the text are still the ones it scanned.
    m_filteredItems = m_items;
    const int pass = ++m_filterPass;
    QPointer<LibraryListPage> self(this);
    QThreadPool::globalInstance()->start([self, items = m_items, text = m_searchText, pass] {
        QVector<LibraryItemPtr> found = itemsWithTitle(items, text);
        QVector<int> ids = idsOf(found);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, found = std::move(found), ids = std::move(ids), pass]() mutable {
                if (self && pass == self->m_filterPass)
                    self->takeFilterResults(std::move(found), std::move(ids));
                else
                    releaseElsewhere(std::move(found));
            },
            Qt::QueuedConnection);
    });
}

void LibraryListPage::takeFilterResults(QVector<LibraryItemPtr> found, QVector<int> ids)
{
    const QVector<LibraryItemPtr> scanned = std::exchange(m_filteredItems, {});
    // The list changed while it was scanned (an item arrived or left): scanned again.
    const bool stale = scanned.constData() != m_items.constData();
    releaseElsewhere(scanned);
    if (!m_searching || stale) {
        releaseElsewhere(std::move(found));
        if (m_searching)
            runFilter();
        return;
    }
    // Rows showing the same items at the same places stay: a longer text often starts with the same matches.
    DownloadBaseListWidget *view = m_ui->searchList;
    int kept = 0;
    while (kept < view->count() && kept < found.size() && rowAt(view, kept)->fileId() == found.at(kept)->fileId)
        ++kept;
    view->setUpdatesEnabled(false);
    while (view->count() > kept)
        removeRowAt(view, view->count() - 1);
    releaseElsewhere(std::exchange(m_results, std::move(found)));
    m_resultIds = std::move(ids);
    topUp(view, m_kind.pageSize);
    view->setUpdatesEnabled(true);
    if (m_results.isEmpty()) {
        m_noMatchLabel->setText(tr("We couldn't find a match for ")
                                + QStringLiteral("<font style=\"color:%1\">\"%2\"</font>")
                                      .arg(QLatin1String(kAccentColor), m_searchText.toHtmlEscaped()));
        m_noMatchLabel->adjustSize();
        placeOverlays();
        m_noMatchLabel->show();
    }
    updateDownloadedCount();
}

void LibraryListPage::onClearSearchBtnClicked()
{
    m_ui->searchEdit->clear();
}

void LibraryListPage::setSearchButtons(bool searching)
{
    m_ui->clearSearchBtn->setVisible(searching);
    m_ui->searchBtn->setVisible(!searching);
    m_ui->emptyallBtn->setVisible(!searching);
}

void LibraryListPage::updateDownloadedCount()
{
    m_count = m_searching ? m_results.size() : m_items.size();
    if (!m_searching) {
        m_emptyPanel->setVisible(m_count == 0);
        m_ui->widget->setEnabled(m_count > 0);
        if (m_count == 0)
            placeOverlays();
    }
    emit sUpdateTableWidgetCount(m_kind.fileType, m_count);
    emit sDownloadedCountChange(m_count);
}

// ---- Header actions

void LibraryListPage::onEmptyallClicked()
{
    if (m_items.isEmpty())
        return;
    // The list asked about: a download filed while the question is open is not part of it. The ids kept beside the
    // items (reading them off the items touches a thousand of them long unused), copied: the removal empties this
    // list while the hub still uses them.
    const QVector<int> fileIds = m_itemIds;
    QPointer<LibraryListPage> self(this);
    holdRows();
    const bool confirmed
        = deleteQuestion()(tr("Do you really want to delete the list? Its files will be moved to the trash."), this);
    if (!self)
        return;
    releaseRows();
    if (!confirmed)
        return;
    DataManage::instance()->removeFiles(fileIds, false);
    updateDownloadedCount();
}

void LibraryListPage::onOpenfolderClicked()
{
    StoragePath::instance()->openFolderForType(m_kind.folderType);
}

bool LibraryListPage::hasSubFolder() const
{
    return m_kind.folderType == kMusicFolder || m_kind.folderType == kVideoFolder;
}

// The page's sub-folder of a new download location is made before anything is filed there; off the GUI thread,
// as the location may be a slow disk.
void LibraryListPage::onUseLocation(int, const QString &)
{
    const int folderType = m_kind.folderType;
    QThreadPool::globalInstance()->start([folderType] { StoragePath::instance()->folderForType(folderType); });
}

void LibraryListPage::onPlayallClicked()
{
    m_showNextPlaying = true;
    Playlist::instance()->playAllInBackground(kDefaultPlaylist);
}

// ---- Row actions

LibraryItemPtr LibraryListPage::lookUp(int fileId)
{
    return DataManage::instance()->getItem(fileId, false);
}

void LibraryListPage::markEntriesSeen(int fileId)
{
    for (const QVector<LibraryItemPtr> *list : { &m_items, &m_results }) {
        const int position = indexOfFileId(*list, fileId);
        if (position >= 0)
            list->at(position)->state = LibraryItem::FileOpened;
    }
}

void LibraryListPage::onPlayItem(int fileId)
{
    const LibraryItemPtr item = lookUp(fileId);
    if (!item)
        return;
    item->markSeen();
    markEntriesSeen(fileId);
    if (CefBridge *bridge = CefBridge::instance())
        bridge->sendGtagClientEvent(kPlayClickArea, QString());
    DataManage::instance()->changeFileState(fileId, LibraryItem::FileOpened);
    if (m_kind.playQueue && item->isMusic())
        Playlist::instance()->playFile(fileId, kDefaultPlaylist);
    else
        DesktopLaunch::openFile(item->filePath, this);
}

void LibraryListPage::onOpenFileLocation(int fileId)
{
    if (const LibraryItemPtr item = lookUp(fileId)) {
        item->markSeen();
        markEntriesSeen(fileId);
        DesktopLaunch::showFolderOf(item->filePath, this);
    }
}

void LibraryListPage::onCopyLink(int fileId)
{
    if (const LibraryItemPtr item = lookUp(fileId)) {
        item->markSeen();
        markEntriesSeen(fileId);
        DataManage::instance()->copyItemUrl(fileId);
    }
}

void LibraryListPage::onOpenLinkInBrowser(int fileId)
{
    if (const LibraryItemPtr item = lookUp(fileId)) {
        item->markSeen();
        markEntriesSeen(fileId);
        DataManage::instance()->changeFileState(fileId, LibraryItem::FileOpened);
        DataManage::instance()->viewSourceLink(fileId);
    }
}

void LibraryListPage::onClickedItem(int fileId)
{
    const LibraryItemPtr item = lookUp(fileId);
    if (!item)
        return;
    item->markSeen();
    markEntriesSeen(fileId);
    emit sNotNewFile(item.data());
}

void LibraryListPage::onRightClickedItem(int fileId)
{
    if (const LibraryItemPtr item = lookUp(fileId)) {
        item->markSeen();
        markEntriesSeen(fileId);
    }
}

void LibraryListPage::onAddPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    BallWd::flyTo(mapToGlobal(rect().bottomRight()) + QPoint(-50, 30), this);
}

void LibraryListPage::onOperateWdRemoveItem(int fileId)
{
    DataManage::instance()->removeItemById(fileId);
    DownloadBaseListWidget *view = shownView();
    refill(view);
    renumber();
}

void LibraryListPage::onNotNewFile(LibraryItem *item)
{
    if (!item || !(item->medialocation & m_kind.acceptedKinds))
        return;
    markEntriesSeen(item->fileId);
    for (int row = m_ui->mainList->count() - 1; row >= 0; --row) {
        if (DownloadedOperateWd *widget = rowAt(m_ui->mainList, row); widget && widget->fileId() == item->fileId)
            widget->setNew(false);
    }
}

// ---- Missing files

void LibraryListPage::removeInvalidItems()
{
    if (m_sweeping)
        return;
    QVector<QPair<int, QString>> candidates;
    for (const LibraryItemPtr &item : qAsConst(m_items)) {
        if (isSweptKind(item->medialocation))
            candidates.append({ item->fileId, item->filePath });
    }
    if (candidates.isEmpty())
        return;
    m_sweeping = true;
    QPointer<LibraryListPage> self(this);
    // A stat per file can take long on a slow disk: the checks run on a pool thread. A file whose folder is gone
    // with it (an unmounted drive) is kept.
    QThreadPool::globalInstance()->start([self, candidates] {
        QVector<int> missing;
        for (const auto &candidate : candidates) {
            const QFileInfo file(candidate.second);
            if (!file.exists() && file.absoluteDir().exists())
                missing << candidate.first;
        }
        QMetaObject::invokeMethod(
            DataManage::instance(),
            [self, missing] {
                if (self)
                    self->m_sweeping = false;
                if (!missing.isEmpty())
                    DataManage::instance()->removeFiles(missing, false);
            },
            Qt::QueuedConnection);
    });
}

// ---- Look and language

void LibraryListPage::placeOverlays()
{
    const QRect area = m_ui->widget_2->geometry();
    for (QWidget *overlay : { static_cast<QWidget *>(m_emptyPanel), static_cast<QWidget *>(m_noMatchLabel) })
        overlay->move(area.x() + area.width() / 2 - overlay->width() / 2,
                      area.y() + area.height() / 2 - overlay->height() / 2);
}

void LibraryListPage::setTooltips()
{
    m_ui->emptyallBtn->setToolTip(makeRichLabelText(makeRichLabelText(tr("Delete All"))));
    m_ui->openfolderBtn->setToolTip(makeRichLabelText(makeRichLabelText(tr("Open File Location"))));
}

void LibraryListPage::resizeEvent(QResizeEvent *event)
{
    placeOverlays();
    QWidget::resizeEvent(event);
}

void LibraryListPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (rowsPending())
        m_buildTimer.start();
}

void LibraryListPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setTooltips();
        updateDownloadedCount();
        fitPlayAllButton();
    }
    QWidget::changeEvent(event);
}

void LibraryListPage::fitPlayAllButton()
{
    // The style sheet's padding hides the text's width from the size hint: longer languages were cut.
    QPushButton *button = m_ui->playallBtn;
    const int content = button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width() + 24;
    button->setMinimumWidth(qMax(kPlayAllMinimumWidth, content));
}

void LibraryListPage::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    fitPlayAllButton();
    if (hasSubFolder())
        onUseLocation(-1, QString());
}
