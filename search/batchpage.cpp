/*
 * Shows a bulk-download result list of any length with a small pool of row widgets. setResults
 * turns the JSON into m_entries, which hold the texts, ticks and picture requests; layoutRows
 * sizes the scroll range and the pool, and showRows binds pool rows to the entries in view. Ticks
 * from rows and from the select-all bar are written to m_entries and counted in m_checkedCount, so
 * they survive scrolling. Pictures are requested from Search and kept in QPixmapCache once they
 * arrive. onDownload builds its request from m_entries, not from the rows.
 */
#include "batchpage.h"

#include "batchlistinsitemwd.h"
#include "batchlistitemwd.h"
#include "batchmidwd.h"
#include "batchtitlewd.h"
#include "ui_batchpage.h"

#include "app/sitelinks.h"
#include "engine/datamanage.h"
#include "engine/search.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

// In device-independent pixels; onUpdateImage multiplies it by the screen ratio.
const QSize kPictureSize(124, 70);

// QPixmapCache is shared by the whole application, so the prefix keeps these scaled copies apart
// from other pixmaps of the same address.
QString pictureKey(const QString &thumbnail)
{
    return QStringLiteral("batchpage:") + thumbnail;
}

// A parsed picture is downloaded from the "url" of the last of its formats.
QString lastFormatUrl(const QJsonArray &formats)
{
    return formats.isEmpty() ? QString() : formats.last().toObject().value(QLatin1String("url")).toString();
}

} // namespace

BatchPage::BatchPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BatchPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sClose, this, &BatchPage::sClose);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sDownload, this, &BatchPage::onDownload);
    connect(m_ui->batchMidFrame, &BatchMidWd::sAllToggled, this, &BatchPage::onAllBtnToggled);
    connect(Search::instance(), &Search::sUpdateImage, this, &BatchPage::onUpdateImage);
    connect(m_ui->batchScrollBar, &QScrollBar::valueChanged, this, &BatchPage::showRows);
    m_ui->batchRowsFrame->installEventFilter(this);
}

BatchPage::~BatchPage() = default;

int BatchPage::rowCount() const
{
    return m_entries.size();
}

// Null when the entry is bound to no pool row, as after scrolling away, which callers must expect.
BatchRowBase *BatchPage::row(int index) const
{
    for (BatchRowBase *view : m_rows) {
        if (view->entryIndex() == index)
            return view;
    }
    return nullptr;
}

void BatchPage::scrollToRow(int index)
{
    m_ui->batchScrollBar->setValue(index * kRowHeight);
}

void BatchPage::setResults(const QJsonArray &results)
{
    m_entries.clear();
    m_entries.reserve(results.size());
    for (const QJsonValue &result : results)
        m_entries.append(entryOf(result.toObject()));
    // Pending ids map to indexes of the old list; a late answer would otherwise mark or fill the
    // wrong new entry.
    m_pendingPictures.clear();
    m_checkedCount = 0;
    if (m_rowsInsMode != m_insMode) {
        qDeleteAll(m_rows);
        m_rows.clear();
        m_rowsInsMode = m_insMode;
    }
    // showRows rebinds a row only when its index changes, so rows must drop the old entries or
    // index 0 could go on showing the previous result.
    for (BatchRowBase *view : qAsConst(m_rows))
        view->clearEntry();
    m_ui->batchScrollBar->setValue(0);
    layoutRows();
    m_ui->batchMidFrame->setSelectedCount(0, m_entries.size());
}

BatchResult BatchPage::entryOf(const QJsonObject &result) const
{
    BatchResult made;
    made.title = result.value(QLatin1String("title")).toString();
    made.url = result.value(QLatin1String("url")).toString();
    made.duration = result.value(QLatin1String("duration")).toString();
    made.thumbnail = result.value(QLatin1String("thumbnail")).toString();
    const QString publishedAt = result.value(QLatin1String("publishedAt")).toString();
    if (!m_insMode) {
        made.infoLine = result.value(QLatin1String("viewCount")).toString() + tr(" views - ") + publishedAt;
        return made;
    }
    made.infoLine = publishedAt;
    made.kind = result.value(QLatin1String("bit")).toInt();
    if (made.kind == BatchListInsItemWd::kPicture && result.value(QLatin1String("isParsed")).toBool())
        made.mediaUrl = lastFormatUrl(
            result.value(QLatin1String("download_info")).toObject().value(QLatin1String("images")).toArray());
    return made;
}

bool BatchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->batchRowsFrame && event->type() == QEvent::Resize)
        layoutRows();
    if (watched == m_ui->batchRowsFrame && event->type() == QEvent::Wheel) {
        // The rows frame does not scroll by itself; the bar takes the wheel and its valueChanged
        // runs showRows.
        QCoreApplication::sendEvent(m_ui->batchScrollBar, event);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void BatchPage::layoutRows()
{
    const int height = m_ui->batchRowsFrame->height();
    QScrollBar *bar = m_ui->batchScrollBar;
    bar->setPageStep(height);
    bar->setSingleStep(kRowHeight / 3);
    // setRange may clamp the value and emit valueChanged, which would run showRows before the pool
    // has its new size; showRows is called once below instead.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, qMax(0, m_entries.size() * kRowHeight - height));
    // Two rows more than fit whole, for the cut-off ones at top and bottom: with a height of 350
    // and rows of 100, an offset of 60 shows rows 0 to 4 at least in part, which is 3 + 2.
    ensureRows(qMin(m_entries.size(), height / kRowHeight + 2));
    showRows();
}

void BatchPage::ensureRows(int count)
{
    while (m_rows.size() < count) {
        BatchRowBase *view = m_insMode ? static_cast<BatchRowBase *>(new BatchListInsItemWd(m_ui->batchRowsFrame))
                                       : new BatchListItemWd(m_ui->batchRowsFrame);
        connect(view, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        m_rows.append(view);
    }
}

void BatchPage::showRows()
{
    const int offset = m_ui->batchScrollBar->value();
    const int first = offset / kRowHeight;
    const int width = m_ui->batchRowsFrame->width();
    // With 5 rows and first at 7, slots 0 to 4 show entries 10, 11, 7, 8 and 9; at first 8 only
    // slot 2 changes, from 7 to 12. An empty pool skips the loop, so the modulo never divides by
    // zero.
    for (int slot = 0; slot < m_rows.size(); ++slot) {
        BatchRowBase *view = m_rows.at(slot);
        // Each row keeps the entries of one slot modulo the window, so a scroll by one row rebinds one row.
        const int index = first + ((slot - first % m_rows.size()) + m_rows.size()) % m_rows.size();
        if (index >= m_entries.size()) {
            view->clearEntry();
            view->hide();
            continue;
        }
        view->setGeometry(0, index * kRowHeight - offset, width, kRowHeight);
        if (view->entryIndex() != index)
            showEntry(view, index);
        view->show();
    }
}

void BatchPage::showEntry(BatchRowBase *view, int index)
{
    const BatchResult &shown = m_entries.at(index);
    view->showEntry(shown, index);
    QPixmap picture;
    if (!shown.thumbnail.isEmpty() && !QPixmapCache::find(pictureKey(shown.thumbnail), &picture))
        askPicture(index);
    // Set even when null, so that a reused row does not keep the previous entry's picture while
    // its own is on the way.
    view->setPicture(picture);
}

// Does not ask again while an answer is due or after a null one; a picture that QPixmapCache has
// since evicted can be asked for anew.
void BatchPage::askPicture(int index)
{
    BatchResult &asking = m_entries[index];
    if (asking.pictureMissing || m_pendingPictures.contains(asking.thumbnailRequest))
        return;
    asking.thumbnailRequest = Search::instance()->requestImage(asking.thumbnail);
    m_pendingPictures.insert(asking.thumbnailRequest, index);
}

void BatchPage::onUpdateImage(int callbackId, QImage img)
{
    // Ids that the current list did not ask for are ignored.
    const auto pending = m_pendingPictures.find(callbackId);
    if (pending == m_pendingPictures.end())
        return;
    const int index = pending.value();
    m_pendingPictures.erase(pending);
    BatchResult &answered = m_entries[index];
    if (img.isNull()) {
        answered.pictureMissing = true;
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 the picture is scaled to 248 by 140 pixels and still drawn at 124 by 70.
    QPixmap picture = QPixmap::fromImage(
        img.scaled(kPictureSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(pictureKey(answered.thumbnail), picture);
    if (BatchRowBase *view = row(index))
        view->setPicture(picture);
}

void BatchPage::onAllBtnToggled(bool bToggled)
{
    // Entries change before the rows: if a row's check box then reports its new state,
    // onBatchItemChecked finds it already stored and leaves the count alone.
    for (BatchResult &each : m_entries)
        each.checked = bToggled;
    m_checkedCount = bToggled ? m_entries.size() : 0;
    for (BatchRowBase *view : qAsConst(m_rows)) {
        if (view->entryIndex() >= 0)
            view->showEntry(m_entries.at(view->entryIndex()), view->entryIndex());
    }
    m_ui->batchMidFrame->setSelectedCount(m_checkedCount, m_entries.size());
}

void BatchPage::onBatchItemChecked(bool bToggled)
{
    const auto *view = qobject_cast<BatchRowBase *>(sender());
    if (!view || view->entryIndex() < 0)
        return;
    BatchResult &changed = m_entries[view->entryIndex()];
    if (changed.checked == bToggled)
        return;
    changed.checked = bToggled;
    m_checkedCount += bToggled ? 1 : -1;
    // Select-all is ticked here just when the last missing entry is: with 10 entries the tenth
    // tick gives 10 == 10, and any untick clears it.
    showCounts(bToggled && m_checkedCount == m_entries.size());
}

void BatchPage::showCounts(bool all)
{
    m_ui->batchMidFrame->setAllChecked(all);
    m_ui->batchMidFrame->setSelectedCount(m_checkedCount, m_entries.size());
}

QJsonObject BatchPage::downloadItem(int index, int type, const QString &quality, const QString &path) const
{
    const BatchResult &source = m_entries.at(index);
    // An empty object tells onDownload to skip the entry.
    if (!source.checked)
        return {};
    int kind = type;
    QString url = source.url;
    // m_rowsInsMode is the mode the present results were set with; when it is on, each entry's own
    // kind replaces the caller's type.
    if (m_rowsInsMode) {
        kind = source.kind;
        if (kind == BatchListInsItemWd::kPicture)
            url = source.mediaUrl;
    }
    QJsonObject item { { QStringLiteral("checkedTitle"), source.title },
                       { QStringLiteral("checkedUrl"), url },
                       { QStringLiteral("needChangeLocation"), !path.isEmpty() },
                       { QStringLiteral("checkedLocation"), path },
                       { QStringLiteral("checkedNeedSubtitles"), false },
                       { QStringLiteral("checkedQuality"), quality },
                       { QStringLiteral("checkedFavicon"), checkedFaviconOf(url) },
                       { QStringLiteral("checkedDuration"), source.duration },
                       { QStringLiteral("checkedThumbnail"), source.thumbnail } };
    // Each row's own kind decides its extension; a kind without one sends none.
    QString extension;
    if (kind == 1) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        extension = QStringLiteral("mp3");
    } else if (kind == 2 || kind == 3) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
        extension = QStringLiteral("mp4");
    } else if (kind == BatchListInsItemWd::kPicture) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
        extension = QStringLiteral("jpg");
    }
    item.insert(QStringLiteral("checkedExt"), extension);
    return item;
}

void BatchPage::onDownload(int type, QString quality, QString path)
{
    QJsonArray items;
    for (int i = 0; i < m_entries.size(); ++i) {
        const QJsonObject item = downloadItem(i, type, quality, path);
        if (!item.isEmpty())
            items.append(item);
    }
    // A request without items would only add an empty batch to the manager's queue.
    if (items.isEmpty())
        return;
    DataManage::instance()->batchDownload(QJsonObject { { QStringLiteral("url"), items } }, true);
}
