/*
 * Runs the page of unfinished downloads: it takes items from DataManage's signals, shows them as
 * rows and sends the user's clicks back as start, pause or remove calls. m_rows holds an entry for
 * each queued item, sorted by file id, while the list widget has rows just for a window of at most
 * kWindowSize neighbouring entries, so an entry's row may be null. Two timers keep the page
 * responsive: one builds rows in short slices, the other gathers item updates into one refresh.
 * The map must be changed before counts, row numbers or the folder clean-up are worked out,
 * because these read it.
 */
#include "downloadingwd.h"

#include "ui_downloadingwd.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/linkextraction.h"
#include "app/mediakinds.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "app/timeslice.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/messagedialog.h"
#include "downloads/downloadingoperatewd.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "engine/playlistloadmananger.h"
#include "services/user.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/mainwindowhook.h"
#include "widgets/stdlabel.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>
#include <QUrl>

#include <iterator>
#include <utility>

namespace {

const QString kImageFolder = QStringLiteral(":/image/download_list_widget/");
constexpr int kRefreshIntervalMs = 250; // at most four refreshes of a row per second
// Time between a confirmed delete-all and the emptying of the list, see onEmptyAnswer.
constexpr int kClearDelayMs = 200;
// Must equal the number of entries initMaxTasksCombo adds: onMaxDownloadTasksIndexChange ignores
// an index from this value up.
constexpr int kMaxTasks = 6;
// The tip check runs above this size, so a stored list of 300 does not cause it and one of 301
// does.
constexpr int kLargeQueue = 300;
// A row takes milliseconds to build: the window is built a slice per event-loop turn, one row at least, so that a
// turn that also files a finished download and paints stays short.
constexpr qint64 kFillSliceNs = 8'000'000;
const char kAdKey[] = "Downloading";
// Lower bound in pixels for the strip's height, however small the picture is.
constexpr int kAdStripMinHeight = 20;

// The text is escaped before it goes into rich text, so a translation holding "<" or "&" shows
// these signs instead of being read as markup.
QString richTip(const QString &text)
{
    return makeRichLabelText(text.toHtmlEscaped());
}

// Removes every file but pictures, JSON and archives, then every folder left empty; the folder itself too.
void clearDownloadingDir(const QString &folder)
{
    // Works depth first: the subfolders are cleaned and removed by the recursive calls, so that by
    // the last line this folder is empty unless some kept file lies in it or below it.
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QStringList kept { QStringLiteral("png"), QStringLiteral("json"), QStringLiteral("zip") };
    // Hidden and system entries are listed too, since one left behind would keep the folder from
    // being removed. Without NoDotAndDotDot the recursion would walk into the folder itself and
    // its parent.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is not entered, or files outside the downloading folder would be
        // deleted. It goes to the branches below, which treat it like a file.
        if (entry.isDir() && !entry.isSymLink())
            clearDownloadingDir(entry.absoluteFilePath());
        else if (!kept.contains(entry.suffix()))
            QFile::remove(entry.absoluteFilePath());
    }
    // rmdir removes only an empty folder, so a folder that still holds a kept picture, JSON file
    // or archive stays without further checks.
    dir.rmdir(dir.absolutePath());
}

// Until a parse or the file's tags name it, a pasted direct link's row is named from its link, never the link.
QString rowTitle(const LibraryItemPtr &item)
{
    return isValidUrl(item->title) ? titleOfLink(item->title) : item->title;
}

// What a row that got somewhere holds, told after its words while it waits or rests: "  1.00MB/4.00MB  25%", only the
// bytes while the size is unknown.
QString heldText(const LibraryItem &item)
{
    // Nothing held gives an empty text, so the status stands alone rather than being followed by a
    // zero size.
    const qint64 held = item.downloadedSize();
    if (held <= 0)
        return QString();
    if (item.fileSize() <= 0)
        return QStringLiteral("  ") + formatFileSize(held, false);
    return QStringLiteral("  %1  %2%").arg(item.sizeText()).arg(item.progress());
}

} // namespace

// Prepares the header, the list, the timers and the connections. No rows are built here: entries
// arrive later through loadAllDbLibraryItemVec or onInsertLibraryItem.
DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DownloadingWd>())
{
    m_ui->setupUi(this);
    setUpHeader();
    DownloadBaseListWidget *list = m_ui->downloading_tab;
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(12);
    // A row the program selects is marked light, as the library marks its rows: the rows' red and grey lines stay
    // readable on it, where the base style's blue would swallow them.
    list->setStyleSheet(list->styleSheet()
                        + QStringLiteral("QListWidget::item{ margin-right: 20px;} "
                                         "QListWidget::item:selected{ background: #f7f7f7; }"));
    // Stays disabled until an entry arrives; removeRow and clearAll disable it again once the map
    // is empty.
    m_ui->widget->setEnabled(false);
    // One shot per batch of changes: the first change starts it and the tick handles what has
    // gathered, so an idle page has no timer running.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DownloadingWd::onRefreshTick);
    // With an interval of 0 the timer fires once the event loop has handled what is waiting, so
    // input and painting get their turn between two slices of row building.
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &DownloadingWd::fillSomeRows);
    connectServices();
    connectAdvertisement();
    initMaxTasksCombo();
    if (HiveTranslatorManage::instance()->language() == QLatin1String("it"))
        m_ui->widget_5->setMinimumWidth(260);
    // The folder dialog sits behind a function member, so onChangeFolder does not depend on the
    // native dialog and another chooser can be put in its place.
    m_folderChooser = [](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    };
    updateStackedPage();
}

// Defaulted here rather than in the class, because the unique_ptr can delete the form only where
// its full type is known, and the ui header is included here.
DownloadingWd::~DownloadingWd() = default;

void DownloadingWd::setUpHeader()
{
    m_ui->downloading_line_frame->setFrameShape(QFrame::NoFrame);
    // Advertisements come with the advertisement service; until then the strip stays hidden.
    m_ui->downloading_adwd->hide();
    m_ui->downloading_nofileswd->setDownloadedLinkText();
    setTooltips();
    m_ui->openFileBtn->setStyleSheet(QStringLiteral("QPushButton{border:0;background:transparent;padding:0;image:url(%1open_folder.png);}"
                                                    "QPushButton:hover{image:url(%1open_folder_h.png);}")
                                         .arg(kImageFolder));
    m_ui->downloading_emptyAllBtn->setStyleSheet(QStringLiteral("QPushButton{border:0;background:transparent;padding:0;"
                                                                "image:url(%1empty_all.png);}"
                                                                "QPushButton:hover{image:url(%1empty_all_h.png);}")
                                                     .arg(kImageFolder));
    m_ui->downloading_speedBtn->setStyleSheet(
        QStringLiteral("QPushButton {border-image: url(:/image/speed_up_disabled.png);border:none;background:transparent;"
                       "padding:0;}"
                       "QPushButton:checked{border-image: url(:/image/speed_up_enabled_tunebrook.png);}"));
    // Sets just the starting state; later changes reach the button through the sSwitched
    // connection in connectServices.
    m_ui->downloading_speedBtn->setChecked(HightSpeedManage::instance()->isOn());
    const QString edition = AppInfo::instance()->appName();
    m_ui->tipBtn->setVisible(edition != QLatin1String("Ospreyal") && edition != QLatin1String("Larkwen"));
    for (Button *button : { m_ui->downloading_startallBtn, m_ui->downloading_pausedAllBtn })
        button->setStyleSheet(QStringLiteral("QPushButton{border:1px solid rgba(234, 239, 243, 1);border-radius:4px;"
                                             "font-size:14px;color:rgba(16, 20, 23, 1);background:white;padding:0 12px;}"
                                             "QPushButton:hover{color:rgba(28, 141, 252, 1);}"));
}

void DownloadingWd::connectServices()
{
    // These are automatic connections: a signal emitted in another thread is queued and handled in
    // this widget's thread. The handlers touch widgets and m_rows without a lock, so that must
    // stay so; several of them assert it.
    DataManage *manager = DataManage::instance();
    connect(manager, &DataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manager, &DataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manager, &DataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(manager, &DataManage::sRemoVevirtualLibraryItem, this, &DownloadingWd::onRemoveVirtualLibraryItem);
    connect(manager, &DataManage::sBatchNewItemCount, this, &DownloadingWd::onBatchNewItemCount);
    connect(manager, &DataManage::sReparseAllItems, this, &DownloadingWd::startPendingTasks);
    connect(CefCookiesManage::instance(), &CefCookiesManage::toDownloadingWindow, this,
            &DownloadingWd::onContinueDownload);
    connect(m_ui->downloading_tab, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadingWd::onScrollBarMax);
    connect(m_ui->downloading_tab, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadingWd::onScrollBarMin);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &DownloadingWd::onUseLocation);
    connect(StoragePath::instance(), &StoragePath::sGlobalLocationChange, this, &DownloadingWd::onFolderChosen);
    // A local copy of the setting, kept current by the signal below, so that inserting many items
    // does not ask Config for each one.
    m_pathTipShown = Config::instance()->pathTip();
    connect(Config::instance(), &Config::sPathTipChanged, this, [this](bool shown) { m_pathTipShown = shown; });

    // The style sheet's hover rule changes only the text colour. The icons are pixmaps set on the
    // buttons, so they are swapped by hand on enter and leave.
    Button *startAll = m_ui->downloading_startallBtn;
    Button *pauseAll = m_ui->downloading_pausedAllBtn;
    connect(startAll, &Button::sEnter, this,
            [startAll] { startAll->setIcon(QIcon(kImageFolder + QStringLiteral("start_all_h_tunebrook.png"))); });
    connect(startAll, &Button::sLeave, this,
            [startAll] { startAll->setIcon(QIcon(kImageFolder + QStringLiteral("start_all_n.png"))); });
    connect(pauseAll, &Button::sEnter, this,
            [pauseAll] { pauseAll->setIcon(QIcon(kImageFolder + QStringLiteral("all_pause_h_tunebrook.png"))); });
    connect(pauseAll, &Button::sLeave, this,
            [pauseAll] { pauseAll->setIcon(QIcon(kImageFolder + QStringLiteral("all_pause_n.png"))); });
    connect(startAll, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(pauseAll, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(m_ui->downloading_emptyAllBtn, &QPushButton::clicked, this, &DownloadingWd::onEmptyall);
    connect(m_ui->openFileBtn, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    connect(m_ui->downloading_speedBtn, &QPushButton::clicked, this, &DownloadingWd::onHighSpeedBtnClicked);
    // The button follows the service rather than its own click, so it also shows a switch made
    // from elsewhere.
    connect(HightSpeedManage::instance(), &HightSpeedManage::sSwitched, m_ui->downloading_speedBtn,
            &QPushButton::setChecked);
    // The page listens to its own signal: askPathTipIfShown emits it through a timer, which brings
    // the question into a later turn of the event loop.
    connect(this, &DownloadingWd::sTipChangeSavePath, this, &DownloadingWd::onChangeSavePath);
}

// ---- The row map and its window

int DownloadingWd::shownCount() const
{
    return m_ui->downloading_tab->count();
}

// Finds the entry next to the window's last row (after) or first row (before) in file id order.
// With entries 3, 5, 8 and 9 and rows for 5 and 8, after gives 9 and before gives 3. The result is
// null at either end of the map; with no rows at all it is the first entry for both directions,
// which is how filling begins.
LibraryItemPtr DownloadingWd::neighbourItem(bool after) const
{
    const DownloadBaseListWidget *list = m_ui->downloading_tab;
    if (list->count() == 0)
        return m_rows.isEmpty() ? LibraryItemPtr() : m_rows.first().item;
    const auto *edge = qobject_cast<DownloadingOperateWd *>(list->itemWidget(list->item(after ? list->count() - 1 : 0)));
    // An edge without a row widget is looked up as -1, an id expected to match no entry, and so
    // ends in the null result below.
    auto it = m_rows.constFind(edge ? edge->fileId() : -1);
    if (it == m_rows.constEnd())
        return {};
    if (after)
        return ++it == m_rows.constEnd() ? LibraryItemPtr() : it->item;
    return it == m_rows.constBegin() ? LibraryItemPtr() : (--it)->item;
}

// Builds the row for an entry at one end of the window. The caller must pass the neighbour of that
// end, as neighbourItem gives it, because renumberRows and neighbourItem rely on the rows being an
// unbroken run of the map. It does not check the window size; callers do that first.
void DownloadingWd::insertLibraryItem(const LibraryItemPtr &item, bool atEnd, bool scrollTo)
{
    if (!item || !item->isDownloading())
        return;
    DataManage::instance()->registerItem(item);
    auto *listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, 100));
    if (atEnd)
        m_ui->downloading_tab->addItem(listItem);
    else
        m_ui->downloading_tab->insertItem(0, listItem);
    DownloadingOperateWd *row = buildRow(item, listItem);
    m_ui->downloading_tab->setItemWidget(listItem, row);
    // The index operator finds the entry that was added without a row, or adds one when the file
    // id is new, so the same code serves both.
    DownloadingRow &entry = m_rows[item->fileId];
    entry.row = row;
    entry.listItem = listItem;
    entry.item = item;
    // buildRow gives the first values; this adds the quality, the badges and the status, so a row
    // built late looks like one that was refreshed all along.
    refreshRow(row, item);
    updateStackedPage();
    renumberRows();
    if (scrollTo)
        m_ui->downloading_tab->scrollToItem(listItem);
}

// Creates the widget, gives it the item's values and connects its two requests to the page. It
// does not touch m_rows; insertLibraryItem stores the pointers afterwards.
DownloadingOperateWd *DownloadingWd::buildRow(const LibraryItemPtr &item, QListWidgetItem *listItem)
{
    // Built on the viewport it is shown in: moving a built row there would polish its style sheets twice more.
    auto *row = new DownloadingOperateWd(item->fileId, item->progressState(), listItem, item, this,
                                         m_ui->downloading_tab->viewport());
    // A negative progress is shown as 0.
    row->setProgress(qMax(0, item->progress()));
    row->setTitle(rowTitle(item));
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setDuration(item->duration());
    row->setErrorCode(item->httpCode());
    row->setFavicon(item->favicon);
    row->setSourceUrl(item->sourceUrl);
    row->setLoginUrl(item->signInUrl);
    row->setMediaLocation(item->medialocation);
    row->setThumbnail(item->snapshot);
    if (item->isMusic())
        row->setLrcBadge();
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onOperateWdRemoveItem);
    return row;
}

// Takes the row off the screen but leaves the entry in the map, so scrolling back can build it
// again. The null pointers left behind are what the refresh, select and update code tests for.
void DownloadingWd::dropRow(DownloadingRow &entry)
{
    if (entry.listItem)
        delete m_ui->downloading_tab->takeItem(m_ui->downloading_tab->row(entry.listItem));
    // Deleted later, not at once: a removal can start from this very row's sRemoveItem signal, and
    // the widget must outlive the handler it is still running.
    if (entry.row)
        entry.row->deleteLater();
    entry.row = nullptr;
    entry.listItem = nullptr;
}

// Removes both the row and the entry. Callers that still need the item must hold their own pointer
// to it, since the map's one goes with the entry. An unknown id is ignored.
void DownloadingWd::dropEntry(int fileId)
{
    auto it = m_rows.find(fileId);
    if (it == m_rows.end())
        return;
    dropRow(*it);
    m_rows.erase(it);
}

// Keeps the window full after an entry left: the next entry after it, else the one before it. A page nobody looks
// at builds no rows (downloads that finish while the library is shown would cost a row each); showing it resumes.
void DownloadingWd::refill()
{
    // Adds one row at most per call, so fillSomeRows calls it repeatedly, while a single removal
    // needs it just once.
    if (shownCount() >= kWindowSize || !isVisible())
        return;
    if (const LibraryItemPtr next = neighbourItem(true))
        insertLibraryItem(next, true, false);
    else if (const LibraryItemPtr previous = neighbourItem(false))
        insertLibraryItem(previous, false, false);
}

// A slice stops before a row that (its polish included) would take it past its budget.
void DownloadingWd::fillSomeRows()
{
    // The step reports whether the count grew. Counting is needed because refill may add nothing,
    // on a hidden page or when all entries have rows, and without that answer the slice would go
    // on trying for nothing.
    const bool more = runTimeSlice(kFillSliceNs, [this] {
        const int before = shownCount();
        if (before >= kWindowSize)
            return false;
        refill();
        return shownCount() != before;
    });
    if (more && shownCount() < kWindowSize)
        m_fillTimer.start();
}

// Moves the window one entry down: the first row goes, the next entry's row is added at the end
// and scrolled to. A window on entries 1 to N then shows 2 to N+1. The next entry is looked up
// first, so at the end of the queue no row is dropped.
void DownloadingWd::onScrollBarMax()
{
    const LibraryItemPtr next = neighbourItem(true);
    if (!next)
        return;
    if (shownCount() >= kWindowSize) {
        const auto *first = qobject_cast<DownloadingOperateWd *>(
            m_ui->downloading_tab->itemWidget(m_ui->downloading_tab->item(0)));
        // dropRow, not dropEntry: the download stays queued and onScrollBarMin can bring its row
        // back.
        if (first)
            dropRow(m_rows[first->fileId()]);
    }
    insertLibraryItem(next, true, true);
}

// The mirror of onScrollBarMax: the last row goes and the entry before the window is added at the
// top.
void DownloadingWd::onScrollBarMin()
{
    const LibraryItemPtr previous = neighbourItem(false);
    if (!previous)
        return;
    if (shownCount() >= kWindowSize) {
        const auto *last = qobject_cast<DownloadingOperateWd *>(
            m_ui->downloading_tab->itemWidget(m_ui->downloading_tab->item(shownCount() - 1)));
        if (last)
            dropRow(m_rows[last->fileId()]);
    }
    insertLibraryItem(previous, false, true);
}

// A row's number is its place in the whole queue, not in the window. With entries 3, 5, 8 and 9
// and a first row of 8, two entries lie before it, so the rows are numbered 3 and 4. Counting on
// from the first row is right only while the window has no gaps.
void DownloadingWd::renumberRows()
{
    DownloadBaseListWidget *list = m_ui->downloading_tab;
    if (list->count() == 0)
        return;
    const auto *first = qobject_cast<DownloadingOperateWd *>(list->itemWidget(list->item(0)));
    if (!first)
        return;
    const int firstNumber = static_cast<int>(std::distance(m_rows.constBegin(), m_rows.constFind(first->fileId()))) + 1;
    for (int i = 0; i < list->count(); ++i) {
        if (auto *row = qobject_cast<DownloadingOperateWd *>(list->itemWidget(list->item(i))))
            row->setRowNumber(firstNumber + i);
    }
}

// ---- Counting

void DownloadingWd::updateDownloadingCount(int change)
{
    // Counts from the number on display, not from the map's size, because that number may already
    // include announced items that have no entry yet. It does not go below 0.
    showCount(qMax(0, m_shownCount + change));
}

// The single place where the number changes, so the label, the stacked page and the listeners of
// sDownloadingCountChanged stay in step.
void DownloadingWd::showCount(int count)
{
    m_shownCount = count;
    m_ui->downloadingCnt->setText(QString::number(count));
    updateStackedPage();
    emit sDownloadingCountChanged(count);
}

void DownloadingWd::onBatchNewItemCount(int count)
{
    // An announced batch is counted before its items arrive: 10 new items with 3 entries present
    // show 13. A negative count is taken as 0.
    showCount(qMax(0, count) + m_rows.size());
}

void DownloadingWd::updateStackedPage()
{
    // Decided by the map and not by the rows: a hidden page can have entries without any row, and
    // it must not show the empty page then.
    m_ui->downloading_stackedWidget->setCurrentIndex(m_rows.isEmpty() ? 0 : 1);
}

// ---- The manager's signals

void DownloadingWd::loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items)
{
    // The map and the widgets have no lock, so the list must be handed over in the widget's own
    // thread.
    Q_ASSERT(QThread::currentThread() == thread());
    for (const LibraryItemPtr &item : items) {
        // A download started while the table was being read is already here, live: the stored copy must not
        // take its place.
        if (!item || !item->isDownloading() || m_rows.contains(item->fileId))
            continue;
        // The stored state is from the last run, so it is replaced by the one restoredState gives
        // before a row or a button can read it.
        item->setProgressState(DataManage::restoredState(*item));
        if (item->isPaused())
            qInfo().noquote() << "[Restored row]" << item->fileId << "paused" << item->sizeText() << item->progress()
                              << "%";
        // Entered without a row; the fill timer builds the window's share of rows, so a long
        // stored list costs little here.
        m_rows.insert(item->fileId, DownloadingRow { nullptr, nullptr, item });
        DataManage::instance()->registerItem(item);
    }
    qInfo() << "loadAllDbLibraryItemVec" << m_rows.size();
    if (shownCount() < kWindowSize && !m_rows.isEmpty())
        m_fillTimer.start();
    showCount(m_rows.size());
    if (!items.isEmpty())
        m_ui->widget->setEnabled(true);
    // Measured on the list that was handed in, before the entries skipped above are taken off.
    if (items.size() > kLargeQueue)
        DataManage::instance()->checkLargeDownloadTip();
}

void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // A file id that is already present is ignored, so a signal that comes twice neither replaces
    // the entry nor counts it again.
    if (!item || !item->isDownloading() || m_rows.contains(item->fileId))
        return;
    m_ui->widget->setEnabled(true);
    DataManage::instance()->registerItem(item);
    // Gathered in lower case in a set until the next tick, so fifty mp3 links pasted together send
    // one event for mp3 and not fifty.
    m_newFormats.insert(item->format.toLower());
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
    if (!m_pathTipShown) {
        // Only marked as due here. The question is asked now if the page is visible, otherwise
        // showEvent asks it later.
        m_pathTipDue = true;
        askPathTipIfShown();
    }
    m_rows.insert(item->fileId, DownloadingRow { nullptr, nullptr, item });
    // Items that answer no leave the number as it is; onBatchNewItemCount can raise it ahead of
    // their arrival.
    if (item->countOnInsert())
        updateDownloadingCount(1);
    // Rows come from the sliced filler: a paste of many links arrives in one turn, and building the window's rows
    // there would freeze the window for as long.
    if (shownCount() < kWindowSize && !m_fillTimer.isActive())
        m_fillTimer.start();
}

void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    // A refused row is not started again here: the manager parsed it again once, and what follows is the user's.
    if (!item || !item->isDownloading())
        return;
    auto it = m_rows.find(item->fileId);
    if (it == m_rows.end())
        return;
    // The newest item is kept even when there is no row, so that a row built later by scrolling
    // starts from current values.
    it->item = item;
    if (!it->row)
        return;
    // The id goes into a set, so many updates within one interval cost one refresh. The running
    // timer is not restarted, since a steady stream of updates would then put the refresh off
    // without end.
    m_dirty.insert(item->fileId);
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void DownloadingWd::onRefreshTick()
{
    // The set is emptied before the loop, so an update that arrives while rows are being refreshed
    // is kept for the next tick and not lost.
    const QSet<int> dirty = std::exchange(m_dirty, {});
    for (int fileId : dirty) {
        const auto it = m_rows.constFind(fileId);
        // Since it was marked, the entry may have been removed or its row scrolled out of the
        // window; either is skipped.
        if (it != m_rows.constEnd() && it->row)
            refreshRow(it->row, it->item);
    }
    sendFormatEvents();
}

void DownloadingWd::sendFormatEvents()
{
    static const QStringList counted { QStringLiteral("mp3"), QStringLiteral("mp4"), QStringLiteral("wav") };
    for (const QString &format : std::exchange(m_newFormats, {})) {
        if (counted.contains(format))
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_format_") + format);
    }
}

// Copies the item's present values into its row. insertLibraryItem calls it for a new row and
// onRefreshTick for a changed one, so a value shown on the row must be set here to stay current.
void DownloadingWd::refreshRow(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    row->setLive(item->isHttpLive());
    row->setDuration(item->duration());
    row->setTitle(rowTitle(item));
    // A video's quality is a height once its parse chose a stream; until then it is only what was asked for.
    const bool parsed = !item->downloadUrl.isEmpty();
    // A file that never arrived has no quality yet: only what was asked for.
    const bool failed = item->progressState() & DataManage::ProgressFailed;
    // A failed item shows no quality. A video needs a chosen stream and a real height, other kinds
    // need just a value of 1 or more.
    row->setQualityVisible(!failed
                           && (item->isVideo() ? parsed && isRealVideoHeight(item->quality) : item->quality >= 1));
    // A video of 1080 reads "1080P" and music of 320 reads "320K". Any other kind has its quality
    // hidden here, whatever was decided just above.
    if (item->isVideo())
        row->setQualityText(QString::number(item->quality) + QLatin1Char('P'));
    else if (item->isMusic())
        row->setQualityText(QString::number(item->quality) + QLatin1Char('K'));
    else
        row->setQualityVisible(false);
    row->setSubtitleVisible(item->hasCc != 0);
    row->setAudioTrackMissing(item->audioTrackMissing());
    row->setProgressState(item->progressState());
    row->setSpeed(item->speedText());
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    // A parse may turn the item into another kind (a link that was only a picture or a sound).
    row->setMediaLocation(item->medialocation);
    row->setProgress(qMax(0, item->progress()));
    row->setSourceUrl(item->sourceUrl);
    row->setErrorCode(item->httpCode());
    row->setLoginUrl(item->signInUrl);
    // The picture is passed on only when the item asks for it, while buildRow hands it over once
    // in any case.
    if (item->showSnapshot == 1)
        row->setThumbnail(item->snapshot);
    row->setFavicon(item->favicon);
    showStatus(row, item);
}

// Picks the one status line for the item's state. The state is a set of bits and the table is
// searched from the top, so the order decides when two bits are set: queued together with paused
// reads "Waiting in queue". A state that matches nothing and has not failed hides the line.
void DownloadingWd::showStatus(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    // QT_TR_NOOP marks the words for translation but leaves them as they are, because the row
    // takes the untranslated words and can put them into another language later.
    static const QList<QPair<int, const char *>> plainTexts {
        { DataManage::ProgressWaitingNetwork, QT_TR_NOOP("Waiting for the network") },
        { DataManage::ProgressWaitingServer, QT_TR_NOOP("Waiting for the server") },
        { DataManage::ProgressWaitingProxy, QT_TR_NOOP("Waiting for the proxy") },
        { DataManage::ProgressSendingSlowly, QT_TR_NOOP("The site is sending very slowly") },
        { DataManage::ProgressQueued, QT_TR_NOOP("Waiting in queue") },
        { DataManage::ProgressConverting, QT_TR_NOOP("Converting music ...") },
        { DataManage::ProgressMerging, QT_TR_NOOP("Merging video ...") },
        { DataManage::ProgressPaused, QT_TR_NOOP("Paused") },
        { DataManage::ProgressStopped, QT_TR_NOOP("Stop") },
    };
    const int state = item->progressState();
    for (const auto &plain : plainTexts) {
        if (state & plain.first) {
            // A row that waits or rests says how far it got: the status line takes the place of the size line.
            const bool tellsHeld = plain.first & (DataManage::kWaitingStates | DataManage::ProgressPaused);
            row->setHeldStatus(QLatin1String(plain.second), tellsHeld ? heldText(*item) : QString());
            row->setStatusVisible(true);
            return;
        }
    }
    bool shown = false;
    if (state & DataManage::ProgressFailed) {
        // The id is remembered, so refreshing a failed row several times a second sends the event
        // once and not on each refresh.
        if (!m_reportedFailures.contains(item->fileId)) {
            m_reportedFailures.insert(item->fileId);
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_failed"));
        }
        // A failed state whose result code still counts as success has no error text to tell, so
        // the line stays hidden.
        if (!item->isSuccess()) {
            row->setStatus(item->resultText(), true);
            shown = true;
        }
    }
    row->setStatusVisible(shown);
}

// A finished download leaves the page. Unlike the two removals below, it is not passed to
// removeItem, since it has moved on and was not deleted.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item || !m_rows.contains(item->fileId))
        return;
    dropEntry(item->fileId);
    // The next entry's row comes in a fill slice: downloads that finish together cost one slice, not a row each.
    if (!m_fillTimer.isActive())
        m_fillTimer.start();
    // Comes after dropEntry, because the folder is cleaned only when the map and the list are both
    // empty.
    deleteDownloadingDirIfNoItem();
    updateDownloadingCount(-1);
    renumberRows();
    if (m_rows.isEmpty())
        emit DataManage::instance()->sAllTaskComplete();
}

// Here the item is also taken out of the manager. One entry left, so one refill restores the
// window.
void DownloadingWd::onRemoveVirtualLibraryItem(LibraryItemPtr item)
{
    if (!item || !m_rows.contains(item->fileId))
        return;
    dropEntry(item->fileId);
    DataManage::instance()->removeItem(item);
    refill();
    renumberRows();
    updateDownloadingCount(-1);
}

// Handles a row's request to be removed. Ordinary downloads go at once; a live recording is asked
// about first, and until the answer nothing changes.
void DownloadingWd::onOperateWdRemoveItem(int fileId)
{
    const auto it = m_rows.constFind(fileId);
    if (it == m_rows.constEnd())
        return;
    if (!it->item->isHttpLive())
        return removeRow(fileId);
    // Deleting a recording throws away all that was recorded, which no later start can fetch again.
    auto *box = new DeleteMessageBox(tr("Do you really want to delete this recording?"), this);
    // The lambda keeps the file id and not the item: the recording may end while the box is open,
    // and removeRow then finds no entry and does nothing.
    connect(box, &DeleteMessageBox::sClicked, this, [this, fileId](bool ok) {
        if (ok)
            removeRow(fileId);
    });
    box->show();
}

// The full removal by the user. An unknown id returns early, so the count is lowered once per
// entry even if the request comes twice.
void DownloadingWd::removeRow(int fileId)
{
    const auto it = m_rows.constFind(fileId);
    if (it == m_rows.constEnd())
        return;
    // Held in its own pointer, since dropEntry destroys the entry this one comes from and the item
    // is used after it.
    const LibraryItemPtr item = it->item;
    dropEntry(fileId);
    DataManage::instance()->removeItem(item);
    if (item->medialocation == LibraryItem::KindPlaylistEntry)
        PlaylistLoadMananger::instance()->stopForItem(fileId);
    refill();
    updateDownloadingCount(-1);
    renumberRows();
    deleteDownloadingDirIfNoItem();
    if (m_rows.isEmpty())
        m_ui->widget->setEnabled(false);
}

// The common way to start or pause an entry, for row clicks and bulk actions alike; it works by
// file id, so the entry needs no row. The type is the state wanted, and values not listed do
// nothing.
void DownloadingWd::onOprateBtnClicked(int fileId, int type)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // value() gives an empty entry for an unknown id, hence a null item. The copy also keeps the
    // item alive while retryForbiddenItem removes its entry.
    const LibraryItemPtr item = m_rows.value(fileId).item;
    if (!item)
        return;
    DataManage *manager = DataManage::instance();
    switch (type) {
    case DataManage::ProgressDownloading:
    case DataManage::ProgressQueued:
    case DataManage::ProgressConverting:
    case DataManage::ProgressMerging:
        // A start after a 403 makes a new item from the page link, as the refused address would be
        // asked again otherwise. Once the allowance is used up, the click is an ordinary start.
        if (item->httpCode() == 403 && allowForbiddenRetry(item))
            retryForbiddenItem(item);
        else
            manager->startDownload(item);
        break;
    case DataManage::ProgressPaused:
    case DataManage::ProgressPausedConverting:
    case DataManage::ProgressPausedMerging:
        manager->pauseDownload(item);
        break;
    default:
        break;
    }
}

// ---- HTTP 403: a few fresh starts from the page link

bool DownloadingWd::allowForbiddenRetry(const LibraryItemPtr &item)
{
    // Keyed on what stays the same across a retry: the link and the format.
    const QString key = item->sourceUrl + QLatin1Char('_') + item->format;
    // Counts the fresh starts per key. The first inserts 1 and the next three raise it to 4, so
    // four are allowed; the fifth finds 4, sets it to 0 and is refused. After that the count
    // begins anew with four more.
    const auto it = m_retryCounts.find(key);
    if (it == m_retryCounts.end()) {
        m_retryCounts.insert(key, 1);
        return true;
    }
    if (it.value() > 3) {
        it.value() = 0;
        return false;
    }
    ++it.value();
    return true;
}

// Replaces the refused item by a new one with the same link, format and choices, then parses the
// page again for a new address. The steps depend on each other: the new item enters the map, the
// old one leaves it, and the parse is started and tied to the new item last.
void DownloadingWd::retryForbiddenItem(const LibraryItemPtr &old)
{
    qInfo() << "[Downloading Delete] http 403" << old->sourceUrl << old->downloadUrl;
    // With the code back at 200 the old item no longer counts as forbidden while it is being
    // removed.
    old->setHttpCode(200);
    DataManage *manager = DataManage::instance();
    const QString folder = StoragePath::instance()->locationPathOfId(old->locationId);
    const LibraryItemPtr item = manager->insertLibrary(
        QString(), QString(), old->specQuality, old->hasCc, old->showSnapshot == 1 ? 0 : 1, old->title, 0, QString(),
        QString(), old->sourceUrl, old->format, folder, old->medialocation, 1, QString(), false, old->playlistHead);
    item->specQuality = old->specQuality;
    item->setAudioTrackLanguage(old->audioTrackLanguage());
    // In this thread the signal runs onInsertLibraryItem at once, so the new entry is in the map
    // before the old one is removed, and the queue does not look empty in between.
    emit manager->sInsertLibraryItem(item);
    // The old item's engine task and parse end before the new parse starts.
    onOperateWdRemoveItem(old->fileId);
    onSelect(item->fileId);
    Config *config = Config::instance();
    const bool subtitles = item->hasCc == 1;
    // The request text carries the file id and, if a language was picked, the audio track: id 57
    // with "fr" gives "57#audiotrack:fr". The value "Original Audio" is treated like no choice and
    // adds nothing.
    QString request = QString::number(item->fileId);
    const QString track = item->audioTrackLanguage();
    if (!track.isEmpty() && track != QLatin1String("Original Audio"))
        request += QStringLiteral("#audiotrack:") + track;
    const int parseId = Grabhiveutil::instance()->parseUrl(
        item->format.compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0 ? 2 : 1, item->sourceUrl,
        item->specQuality, subtitles ? config->subtitleFormat() : QString(),
        subtitles ? config->subtitleLanguage() : QString(), folder, true, request);
    // The parse id is known only after the call. It is stored on the item and registered with the
    // manager, which links the request to this item.
    item->setReparseId(parseId);
    manager->registerParseRequest(parseId, item);
}

void DownloadingWd::onSelect(int fileId)
{
    const auto it = m_rows.constFind(fileId);
    // An entry outside the window has no list item and cannot be selected; the request is dropped
    // and the window stays where it is.
    if (it == m_rows.constEnd() || !it->listItem)
        return;
    m_ui->downloading_tab->scrollToItem(it->listItem);
    m_ui->downloading_tab->setCurrentItem(it->listItem);
}

// ---- Restarts

void DownloadingWd::startPendingTasks()
{
    // Loops over a copy because starting a download can add or remove entries and so spoil
    // iterators into m_rows. QMap shares its data until one side changes, so the copy costs
    // little.
    const QMap<int, DownloadingRow> rows = m_rows;
    for (const DownloadingRow &entry : rows) {
        const LibraryItemPtr &item = entry.item;
        // Only the downloads that a site sign-in held up; paused and stopped ones wait for the user.
        const int code = item ? item->httpCode() : 0;
        if (!item || (code != 10003 && code != 100032) || item->restartMarker() != -1)
            continue;
        // The marker goes from -1 to 0 before the start, so a second signal passes over this item
        // until the marker is set to -1 again.
        item->setRestartMarker(0);
        if (!(item->progressState() & DataManage::ProgressDownloading))
            onOprateBtnClicked(item->fileId, DataManage::ProgressDownloading);
    }
}

void DownloadingWd::onContinueDownload(QString sourceUrl)
{
    // Without a host the function must stop: every link contains the empty text, so the loop below
    // would start the whole queue.
    const QString host = QUrl(sourceUrl).host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return;
    // The site's entries that can start, shown or not, start; a sign-in must not pause what is already running.
    const QMap<int, DownloadingRow> rows = m_rows;
    for (const DownloadingRow &entry : rows) {
        if (!entry.item || !entry.item->sourceUrl.contains(host)
            || DownloadingOperateWd::nextStateOnClick(entry.item->progressState()) != DataManage::ProgressDownloading)
            continue;
        // A built row goes through its own click handler, so its button and state follow the same
        // path as a real click. An entry without a row is started directly.
        if (entry.row)
            entry.row->onOperateBtnClicked();
        else
            onOprateBtnClicked(entry.item->fileId, DataManage::ProgressDownloading);
    }
}

// ---- Bulk actions

void DownloadingWd::onStartall()
{
    // The playlists are released first, then each entry continues at the stage where it was
    // paused: converting, merging or downloading. One that is converting or merging right now is
    // left alone.
    PlaylistLoadMananger::instance()->setAllPaused(false);
    // A copy is needed here: an entry with code 403 is replaced by a new item during the loop,
    // which both inserts into and erases from m_rows.
    const QMap<int, DownloadingRow> rows = m_rows;
    for (const DownloadingRow &entry : rows) {
        if (!entry.item)
            continue;
        const int state = entry.item->progressState();
        if (state & DataManage::ProgressPausedConverting)
            onOprateBtnClicked(entry.item->fileId, DataManage::ProgressConverting);
        else if (state & DataManage::ProgressPausedMerging)
            onOprateBtnClicked(entry.item->fileId, DataManage::ProgressMerging);
        else if (!(state & (DataManage::ProgressConverting | DataManage::ProgressMerging)))
            onOprateBtnClicked(entry.item->fileId, DataManage::ProgressDownloading);
    }
}

void DownloadingWd::onPauseAll()
{
    PlaylistLoadMananger::instance()->setAllPaused(true);
    DataManage *manager = DataManage::instance();
    // Items still on their way have no entry that could be paused, so the manager is told to pause
    // them as they arrive. With none expected the flag is left untouched, or it could catch a
    // later download the user starts.
    if (manager->pendingItemCount() > 0 || manager->queuedBatchCount() > 0)
        manager->setPauseNewItems(true);
    const QMap<int, DownloadingRow> rows = m_rows;
    qInfo() << "onPauseAll size:" << rows.size();
    for (const DownloadingRow &entry : rows) {
        if (entry.item)
            onOprateBtnClicked(entry.item->fileId, DataManage::ProgressPaused);
    }
    Grabhiveutil::instance()->clearBatchParse();
}

// Asks before emptying the queue. The emptying flag is set before the question shows and
// onEmptyAnswer lowers it again for either answer.
void DownloadingWd::onEmptyall()
{
    if (m_rows.isEmpty()) {
        deleteDownloadingDirIfNoItem();
        return;
    }
    DataManage::instance()->setEmptyingAll(true);
    auto *box = new DeleteMessageBox(tr("Do you really want to delete the list?"), this);
    connect(box, &DeleteMessageBox::sClicked, this, &DownloadingWd::onEmptyAnswer);
    box->show();
}

// On yes, the sources of new items are stopped first: the running batch, searches, pending
// inserts, queued batches and playlists. The entries themselves go a moment later in clearAll,
// which then empties a queue that is no longer being fed.
void DownloadingWd::onEmptyAnswer(bool ok)
{
    DataManage *manager = DataManage::instance();
    if (ok) {
        manager->setBatchAbort(true);
        Grabhiveutil::instance()->clearPendingSearches();
        manager->clearPendingInserts();
        manager->clearQueuedBatches();
        PlaylistLoadMananger::instance()->stopAll();
        QTimer::singleShot(kClearDelayMs, this, &DownloadingWd::clearAll);
    }
    // Done for both answers, or a no would leave the manager in its emptying state. The flag is
    // lowered before the worker is woken, so that it finds the new value.
    manager->setEmptyingAll(false);
    manager->wakeWorker();
    Grabhiveutil::instance()->clearBatchParse();
}

// The ids are collected first because the map is cleared before the manager removes the items.
// Signals that come during the removal then find no entry and do nothing, and no entry still
// points at a list item when the list deletes them.
void DownloadingWd::clearAll()
{
    QVector<int> fileIds;
    fileIds.reserve(m_rows.size());
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        fileIds << it.key();
    m_rows.clear();
    m_dirty.clear();
    DataManage::instance()->removeDownloadingItems(fileIds);
    m_ui->downloading_tab->clear();
    showCount(0);
    deleteDownloadingDirIfNoItem();
    m_ui->widget->setEnabled(false);
}

// Looks past the map at work the manager still holds, since an item can be expected or active
// without having an entry on this page.
bool DownloadingWd::hasPendingWork() const
{
    DataManage *manager = DataManage::instance();
    return manager->pendingItemCount() > 0 || manager->queuedBatchCount() > 0 || manager->hasQueuedBatch()
        || manager->hasActiveTasks();
}

// Partial files of queued work lie in the downloading folder too: it is cleaned only when nothing is left.
void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (shownCount() > 0 || !m_rows.isEmpty() || hasPendingWork())
        return;
    clearDownloadingDir(StoragePath::downloadingFolder());
    StoragePath::downloadingFolder();
    qInfo() << "deleteDownloadingDirIfNoItem()";
}

// ---- Header

void DownloadingWd::initMaxTasksCombo()
{
    Config *config = Config::instance();
    disconnect(config, &Config::sSettingMaxDownloadTasksChange, this,
               &DownloadingWd::onSettingMaxDownloadTasksChange);
    disconnect(m_ui->maxDownloadTasksCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &DownloadingWd::onMaxDownloadTasksIndexChange);
    m_ui->maxDownloadTasksCombo->clear();
    m_ui->maxDownloadTasksCombo->addItems({ tr("1 Task"), tr("2 Tasks"), tr("3 Tasks"), tr("4 Tasks"), tr("5 Tasks"),
                                            tr("6 Tasks") });
    const int count = config->maxDownloadTasks();
    // Entries start at 0 and tasks at 1, so 3 tasks select index 2.
    m_ui->maxDownloadTasksCombo->setCurrentIndex(count - 1);
    Grabhiveutil::instance()->setDownloadTask(count);
    connect(config, &Config::sSettingMaxDownloadTasksChange, this, &DownloadingWd::onSettingMaxDownloadTasksChange);
    connect(m_ui->maxDownloadTasksCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DownloadingWd::onMaxDownloadTasksIndexChange);
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int count)
{
    // The value comes from Config, so the box's own signal is held back; otherwise
    // onMaxDownloadTasksIndexChange would take it for a choice by the user.
    const QSignalBlocker blocker(m_ui->maxDownloadTasksCombo);
    m_ui->maxDownloadTasksCombo->setCurrentIndex(count - 1);
    Grabhiveutil::instance()->setDownloadTask(count);
}

void DownloadingWd::onMaxDownloadTasksIndexChange(int index)
{
    // A combo box reports -1 when nothing is selected, which is no task count.
    if (index < 0 || index >= kMaxTasks)
        return;
    const int count = index + 1;
    // An unchanged count returns here, so neither the setting is written nor an event sent.
    if (Config::instance()->maxDownloadTasks() == count)
        return;
    Config::instance()->setMaxDownloadTasks(count);
    Grabhiveutil::instance()->setDownloadTask(count);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_concurrent_dl_%1").arg(count));
}

void DownloadingWd::onHighSpeedBtnClicked()
{
    HightSpeedManage::instance()->toggle();
}

void DownloadingWd::onOpenfolderClicked()
{
    StoragePath::instance()->openFolderForType(16);
}

// The folder question belongs on this page: asked when the page is in view, not over whatever page the user is on.
void DownloadingWd::askPathTipIfShown()
{
    if (!m_pathTipDue || !isVisible())
        return;
    // Cleared before the question is posted, so that another insert or show in the meantime does
    // not post it twice. The setting is stored along with it, before the user has answered.
    m_pathTipDue = false;
    Config::instance()->setPathTip(true);
    // Out of the insert or show handling that brought it here: the question runs its own event loop.
    QTimer::singleShot(0, this, &DownloadingWd::sTipChangeSavePath);
}

// A user who picked a download folder knows where downloads go: the question is not asked.
void DownloadingWd::onFolderChosen()
{
    m_pathTipDue = false;
    if (!m_pathTipShown)
        Config::instance()->setPathTip(true);
}

void DownloadingWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // refill builds nothing while the page is hidden, so entries that came or left in that time
    // are caught up with here.
    if (shownCount() < kWindowSize && !m_rows.isEmpty())
        m_fillTimer.start();
    askPathTipIfShown();
}

void DownloadingWd::onUseLocation(int locationId, const QString &location)
{
    Q_UNUSED(locationId)
    m_location = location;
}

void DownloadingWd::onChangeFolder()
{
    // An empty result means the dialog was cancelled, and the current folder stays.
    const QString chosen = m_folderChooser(this, tr("Change file location"),
                                           StoragePath::instance()->currentLocation(false));
    if (chosen.isEmpty())
        return;
    StoragePath::instance()->setGlobalLocation(chosen + QLatin1Char('/'));
    AutoCloseMessageBox::showMessage(tr("Changed successfully."), QRect(mapToGlobal(QPoint(0, 0)), size()), this, 0,
                                     0, false, false);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Library"));
}

void DownloadingWd::onChangeSavePath()
{
    // The path is shortened to 280 pixels before it is escaped. The other way round, the cut could
    // fall inside an escaped sign and the escapes would count towards the width.
    const QString location = elideTextMiddle(StoragePath::instance()->currentLocationNative(),
                                             QFont(QStringLiteral("Poppins"), 16, 50), 280);
    // The three texts go in with a single arg call, which replaces them in one pass. With chained
    // calls, a "%2" or "%3" in the folder's name would be taken for a place to fill.
    const QString text
        = QStringLiteral("\n        <div style=\"font-size: 16px; font-weight: 400; line-height: 26px; text-align: "
                         "center; color: #101417\">\n            %1 <br>\n            <span style=\"font-size: 16px; "
                         "font-weight: 400; line-height: 26px; text-align: center; color: #797979;\">\n"
                         "                %2 <br>\n            </span>\n            %3\n        </div>\n    ")
              .arg(tr("Your current download location is").toHtmlEscaped(), location.toHtmlEscaped(),
                   tr("You can change it in the Settings.").toHtmlEscaped());
    // The question is centred on the main window when there is one, and on this page otherwise.
    QWidget *parent = g_mainWindow ? static_cast<QWidget *>(g_mainWindow.data()) : this;
    if (MessageDialog::askCentered(text, QCoreApplication::translate("MessageDialog", "Change"), parent, 0,
                                   QStringLiteral("firstChangePathDlg"),
                                   QCoreApplication::translate("MessageDialog", "Cancel"), 0))
        onChangeFolder();
}

void DownloadingWd::setTooltips()
{
    m_ui->openFileBtn->setToolTip(richTip(tr("Open File Location")));
    m_ui->downloading_emptyAllBtn->setToolTip(richTip(tr("Delete All")));
    m_ui->tipBtn->setToolTip(richTip(
        tr("For YouTube download: High intensity can improve speed but may lead to a temporary IP block")));
}

// The width is that of the text plus 50 pixels for icon and padding, so a text of 80 pixels gives
// 130. The argument must be a QPushButton, since the cast is not checked.
void DownloadingWd::fitButtonWidth(QWidget *button)
{
    button->setFixedWidth(textWidth(static_cast<QPushButton *>(button)->text(), button->font()) + 50);
}

// The order matters: retranslateUi puts the new texts on the buttons, and only then can their
// widths be measured. The tooltips and the combo box entries are set in code, so they are renewed
// separately.
void DownloadingWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    setTooltips();
    initMaxTasksCombo();
    fitButtonWidth(m_ui->downloading_startallBtn);
    fitButtonWidth(m_ui->downloading_pausedAllBtn);
}

// The picture is outside any layout, so nothing else would move it when the page changes its
// width.
void DownloadingWd::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    resizeAdPosition();
}

// Advertisement strip

void DownloadingWd::connectAdvertisement()
{
    // The picture is placed by resizeAdPosition, not by the strip's layout.
    m_ui->horizontalLayout->removeWidget(m_ui->downloading_adpic);
    connect(m_ui->downloading_adpic, &StdLabel::sClicked, this, &DownloadingWd::onAdPicClicked);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &DownloadingWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &DownloadingWd::onAdInfoUpdate);
    connect(User::instance(), &User::sUserInfoUpdate, this, &DownloadingWd::onUserInfoUpdate);
    // Called once directly, because the advertisement may have been ready before these signals
    // were connected.
    onAdInfoUpdate();
}

void DownloadingWd::onAdInfoUpdate()
{
    // The first advertisement found is kept for the life of the page; later signals change
    // nothing.
    if (m_adItem)
        return;
    m_adItem = Ad::instance()->adItem(QLatin1String(kAdKey));
    if (!m_adItem)
        return;
    m_ui->downloading_adpic->setPixmap(QPixmap(m_adItem->picturePath));
    resizeAdPosition();
}

// The picture is centred across the page; a width of 0 ("match-parent") spans the page less the X offset.
void DownloadingWd::resizeAdPosition()
{
    if (!m_adItem)
        return;
    const AdItem &ad = *m_adItem;
    // On a page 800 wide, a width of 0 with an X offset of 20 gives 780 and a left edge of 10; a
    // fixed width of 600 gives a left edge of 100.
    const int w = ad.width > 0 ? ad.width : width() - ad.x;
    m_ui->downloading_adpic->setGeometry((width() - w) / 2, ad.y, w, ad.height);
    // The strip reaches down to the picture's lower edge: a Y offset of 5 and a height of 90 make
    // it 95 high.
    m_ui->downloading_adwd->setFixedHeight(qMax(kAdStripMinHeight, ad.y + ad.height));
    m_ui->downloading_adwd->show();
}

void DownloadingWd::onAdPicClicked()
{
    if (m_adItem)
        Ad::openItem(*m_adItem);
}

void DownloadingWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    resizeAdPosition();
}
