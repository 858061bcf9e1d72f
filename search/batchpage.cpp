#include "batchpage.h"

#include "batchlistinsitemwd.h"
#include "batchlistitemwd.h"
#include "batchmidwd.h"
#include "batchtitlewd.h"
#include "ui_batchpage.h"

#include "app/sitelinks.h"
#include "engine/datamanage.h"
#include "engine/search.h"

#include <QStandardItemModel>

BatchPage::BatchPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BatchPage>())
    , m_model(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sClose, this, &BatchPage::sClose);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sDownload, this, &BatchPage::onDownload);
    connect(m_ui->batchMidFrame, &BatchMidWd::sAllToggled, this, &BatchPage::onAllBtnToggled);
    connect(Search::instance(), &Search::sUpdateImage, this, &BatchPage::onUpdateImage);
    m_ui->batchListView->setModel(m_model);
}

BatchPage::~BatchPage() = default;

int BatchPage::rowCount() const
{
    return m_model->rowCount();
}

BatchRowBase *BatchPage::row(int index) const
{
    return qobject_cast<BatchRowBase *>(m_ui->batchListView->indexWidget(m_model->index(index, 0)));
}

void BatchPage::setResults(const QJsonArray &results)
{
    m_ui->batchListView->hide();
    m_model->clear();
    m_thumbnailRows.clear();
    const int count = results.size();
    for (int i = 0; i < count; ++i)
        m_model->appendRow(new QStandardItem);
    for (int i = 0; i < count; ++i) {
        BatchRowBase *made = makeRow(results.at(i).toObject());
        connect(made, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        if (made->thumbnailRequest() >= 0)
            m_thumbnailRows.insert(made->thumbnailRequest(), made);
        m_ui->batchListView->setIndexWidget(m_model->index(i, 0), made);
    }
    m_ui->batchListView->show();
    m_ui->batchMidFrame->setSelectedCount(0, count);
}

BatchRowBase *BatchPage::makeRow(const QJsonObject &result)
{
    const QString title = result.value(QLatin1String("title")).toString();
    const QString publishedAt = result.value(QLatin1String("publishedAt")).toString();
    const QString duration = result.value(QLatin1String("duration")).toString();
    const QString thumbnail = result.value(QLatin1String("thumbnail")).toString();
    const QString url = result.value(QLatin1String("url")).toString();
    if (m_insMode) {
        auto *made = new BatchListInsItemWd(this);
        made->setTitle(title);
        made->setPublishedAt(publishedAt);
        made->setDuration(duration);
        made->setThumbnail(thumbnail);
        made->setUrl(url);
        made->setKind(result.value(QLatin1String("bit")).toInt());
        if (made->kind() == BatchListInsItemWd::kPicture && result.value(QLatin1String("isParsed")).toBool())
            made->setDownloadFormats(result.value(QLatin1String("download_info"))
                                         .toObject()
                                         .value(QLatin1String("images"))
                                         .toArray());
        return made;
    }
    auto *made = new BatchListItemWd(this);
    made->setTitle(title);
    made->setInfoLine(result.value(QLatin1String("viewCount")).toString() + tr(" views - ") + publishedAt);
    made->setDuration(duration);
    made->setThumbnail(thumbnail);
    made->setUrl(url);
    return made;
}

void BatchPage::onUpdateImage(int callbackId, QImage img)
{
    const QPointer<BatchRowBase> target = m_thumbnailRows.take(callbackId);
    if (target)
        target->onUpdateImage(callbackId, img);
}

void BatchPage::onAllBtnToggled(bool bToggled)
{
    const int count = rowCount();
    for (int i = 0; i < count; ++i) {
        BatchRowBase *each = row(i);
        disconnect(each, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        each->setChecked(bToggled);
        connect(each, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
    }
    m_ui->batchMidFrame->setSelectedCount(bToggled ? count : 0, count);
}

void BatchPage::onBatchItemChecked(bool bToggled)
{
    const int count = rowCount();
    int checked = 0;
    for (int i = 0; i < count; ++i)
        checked += row(i)->isChecked() ? 1 : 0;
    const bool all = bToggled && checked == count;
    m_ui->batchMidFrame->setAllChecked(all);
    m_ui->batchMidFrame->setSelectedCount(checked, count);
}

QJsonObject BatchPage::downloadItem(int index, int type, const QString &quality, const QString &path) const
{
    BatchRowBase *source = row(index);
    if (!source->isChecked())
        return {};
    int kind = type;
    QString url = source->url();
    if (auto *ins = qobject_cast<BatchListInsItemWd *>(source)) {
        kind = ins->kind();
        if (kind == BatchListInsItemWd::kPicture)
            url = ins->mediaUrl();
    }
    QJsonObject item { { QStringLiteral("checkedTitle"), source->title() },
                       { QStringLiteral("checkedUrl"), url },
                       { QStringLiteral("needChangeLocation"), !path.isEmpty() },
                       { QStringLiteral("checkedLocation"), path },
                       { QStringLiteral("checkedNeedSubtitles"), false },
                       { QStringLiteral("checkedQuality"), quality },
                       { QStringLiteral("checkedFavicon"), checkedFaviconOf(url) },
                       { QStringLiteral("checkedDuration"), source->duration() },
                       { QStringLiteral("checkedThumbnail"), source->thumbnail() } };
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
    const int count = rowCount();
    for (int i = 0; i < count; ++i) {
        const QJsonObject item = downloadItem(i, type, quality, path);
        if (!item.isEmpty())
            items.append(item);
    }
    // A request without items would only add an empty batch to the manager's queue.
    if (items.isEmpty())
        return;
    DataManage::instance()->batchDownload(QJsonObject { { QStringLiteral("url"), items } }, true);
}
