#include "searchlistitemwd.h"

#include "listitemprivatedata.h"
#include "searchthumbnails.h"
#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include "app/appcolor.h"
#include "app/hivetranslatormanage.h"
#include "app/textmetrics.h"
#include "browser/cefbridge.h"
#include "app/texthelpers.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "widgets/bubbletipswidget.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

const QString kEdition = QStringLiteral("tunebrook");
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
const QString kAccentHover = QStringLiteral("rgba(28, 141, 252, 0.7)");

// Sites whose results without a duration are live streams.
bool mayBeLive(const QString &url)
{
    for (const char *domain : { "youtube.com", "facebook.com", "tiktok.com", "twitch.tv" }) {
        if (url.contains(QLatin1String(domain)))
            return true;
    }
    return false;
}

QString arrowImage(bool up)
{
    return QStringLiteral(":/image/download_list_widget/arrow_%1_%2.png").arg(up ? "up" : "down", kEdition);
}

} // namespace

SearchListItemWd::SearchListItemWd(int siteType, QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent)
    : BaseSearchItemObject(siteType, item, data, parent)
    , m_ui(std::make_unique<Ui::SearchListItemWd>())
{
    m_ui->setupUi(this);
    m_ui->widget_7->raise();
    m_ui->searchItemPlayBtn->raise();
    m_ui->searchItemDuration->setScaledContents(true);
    // A click on the box reaches the row, which toggles it in bulk selection.
    m_ui->batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    m_ui->searchItemDescBtn->hide();
    styleButtons();
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    m_ui->mp3BtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/download_arrow_%1.png").arg(kEdition)));
    m_ui->batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px;border-image:url(:/image/batch_chackable.png);}"
                       "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}"
                       "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}")
            .arg(kEdition));
    onDownloadBtnLeave();
    updateQuickDownloadTip();
    applyMoreFormatsWidth(true);

    connect(m_ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(m_ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    Config *config = Config::instance();
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onSettingDownloadFormatChanged);
    connect(config, &Config::sSettingDownloadQualityChanged, this, &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onFastDownloadFormatChanged);
    if (data)
        connect(data, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
    applyBatchState();
}

SearchListItemWd::~SearchListItemWd()
{
    qDebug() << "~SearchListItemWd()";
    delete m_audioTrackTip;
}

void SearchListItemWd::styleButtons()
{
    const QString accentLabel = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(kAccent);
    struct Styled
    {
        ButtonV2 *button;
        QLabel *label;
        int rightMargin;
    };
    for (const Styled &styled : { Styled { m_ui->searchItemQuickDownloadBtn, m_ui->mp3BtnText, 0 },
                                  Styled { m_ui->searchItemDownloadBtn, m_ui->downloadBtnTitle, 6 } }) {
        styled.button->layout()->setContentsMargins(12, 0, styled.rightMargin, 0);
        styled.button->layout()->setSpacing(8);
        styled.label->setStyleSheet(accentLabel);
        styled.button->setBackgroundColors(QColor(28, 141, 252, 20), Qt::transparent);
        styled.button->setBorderColor(QColor(28, 141, 252));
        styled.button->setBorderRadius(8);
    }
}

void SearchListItemWd::applyMoreFormatsWidth(bool atConstruction)
{
    static const QStringList wide { "fr", "pl", "sv", "nl", "ja" };
    const QString language = HiveTranslatorManage::instance()->language();
    int width = 116;
    if (wide.contains(language))
        width = 140;
    // At construction Spanish and German get room for their longer words; a later switch knows only the list.
    else if (atConstruction && language == QLatin1String("es"))
        width = 140;
    else if (language == QLatin1String("de"))
        width = atConstruction ? 145 : 140;
    m_ui->searchItemDownloadBtn->setFixedWidth(width);
}

QString SearchListItemWd::rowNumberText(int number)
{
    return number <= 9 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

void SearchListItemWd::setTitle(const QString &title)
{
    m_title = title;
    showElidedTitle();
}

void SearchListItemWd::showElidedTitle()
{
    const QString shown = elideTextRight(m_title, m_ui->searchItemTitle->font(), qMax(0, width() - 280));
    m_ui->searchItemTitle->setText(shown);
    m_ui->searchItemTitle_2->setText(shown);
}

void SearchListItemWd::setInfoLine(const QString &line)
{
    QString shown = line;
    if (line.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    m_ui->searchViewsLabel->setText(shown);
    m_ui->searchViewsLabel_2->setText(shown);
}

void SearchListItemWd::setDuration(const QString &duration, bool isShort)
{
    m_duration = duration;
    m_ui->searchItemDuration->setText(duration);
    if (!duration.isEmpty())
        return;
    if (!isShort && mayBeLive(m_url)) {
        m_ui->searchItemDuration->setFixedSize(48, 20);
        m_ui->searchItemDuration->setStyleSheet(
            QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
    } else {
        m_ui->searchItemDuration->hide();
    }
}

void SearchListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // A later call supersedes the picture of an earlier one.
    const int request = ++m_thumbnailRequest;
    SearchThumbnails::instance()->fetch(uuid(), url, siteType(), this, [this, request](const QPixmap &picture) {
        if (request == m_thumbnailRequest)
            onUpdateImage(picture);
    });
}

void SearchListItemWd::onUpdateImage(const QPixmap &picture)
{
    // A picture that cannot be had leaves the placeholder rather than an empty box.
    if (picture.isNull())
        return;
    m_ui->searchItemSnapshot->setPixmap(picture);
}

void SearchListItemWd::setRowNumber(int number)
{
    m_rowNumber = number;
    m_ui->searchItemIndex->setText(rowNumberText(number));
}

void SearchListItemWd::setChecked(bool checked)
{
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
}

void SearchListItemWd::setDownloadedMark(bool on)
{
    if (!m_downloadedBadge) {
        m_downloadedBadge = new QLabel(m_ui->searchItemSnapshot);
        m_downloadedBadge->setFixedSize(20, 20);
        m_downloadedBadge->setScaledContents(true);
        m_downloadedBadge->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
        placeDownloadedBadge(m_ui->searchItemSnapshot->width() - 20);
    }
    m_downloadedBadge->setVisible(on);
    if (itemData())
        itemData()->setDownloaded(on);
}

void SearchListItemWd::placeDownloadedBadge(int x)
{
    if (m_downloadedBadge)
        m_downloadedBadge->setGeometry(x, 0, 20, 20);
}

QPoint SearchListItemWd::guideAnchorPos() const
{
    return m_ui->searchItemQuickDownloadBtn->mapToGlobal(QPoint(0, 0));
}

void SearchListItemWd::toggleChecked()
{
    const bool checked = !m_ui->batchItemCheckbox->isChecked();
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
    emit checkStateChanged(checked);
}

void SearchListItemWd::onCheckedChange(bool check)
{
    const bool blocked = m_ui->batchItemCheckbox->blockSignals(true);
    m_ui->batchItemCheckbox->setChecked(check);
    m_ui->batchItemCheckbox->blockSignals(blocked);
}

void SearchListItemWd::onChecked(bool ischecked)
{
    m_ui->batchItemCheckbox->setChecked(ischecked);
}

void SearchListItemWd::stopPreview()
{
    ensureDetailPanel();
    setPreviewShown(false);
    CefBridge::instance()->setVideoData(QString());
    m_ui->searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

void SearchListItemWd::collapseDetails()
{
    ensureDetailPanel();
    setLoadingShown(false);
    m_ui->downloadBtnTitle->setText(tr("Download"));
    m_ui->downloadBtnIcon->setPixmap(QPixmap(arrowImage(false)));
}

void SearchListItemWd::ensureDetailPanel()
{
    if (m_panel)
        return;
    m_panel = std::make_unique<Ui::searchItemDetailInfo>();
    m_panel->setupUi(m_ui->detailBlockWd);
    for (QFrame *block : { static_cast<QFrame *>(m_panel->retryBlock), static_cast<QFrame *>(m_panel->moviePlayerBlock),
                           static_cast<QFrame *>(m_panel->loadingBlock), static_cast<QFrame *>(m_panel->descBlock),
                           static_cast<QFrame *>(m_panel->detailBlock) }) {
        block->hide();
        block->setFrameShape(QFrame::NoFrame);
    }
    m_panel->loadingLabel->setMaxDotSize(6);
    m_panel->loadingLabel->setMinDotSize(1);
    m_panel->loadingLabel->start();
    m_panel->mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));
    m_panel->label_3->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1;").arg(kAccent));
    m_panel->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1; text-align:bottom;").arg(kAccent));
    const QString buttonText = AppColor::instance()->appButtonText();
    const QString filled = QStringLiteral("QPushButton#%4 { background: %1; border-radius: 8px; font-size: 16px; "
                                          "color: %3; }QPushButton#%4:hover { background: %2; }");
    m_panel->widget_9->setStyleSheet(m_panel->widget_9->styleSheet()
                                     + filled.arg(kAccent, kAccentHover, buttonText, "searchItemRetryBtn"));
    m_panel->widget_14->setStyleSheet(m_panel->widget_14->styleSheet()
                                      + filled.arg(kAccent, kAccentHover, buttonText, "searchItemQualityDownloadBtn"));
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    m_panel->searchItemPathLabel->setText(
        elideTextMiddle(m_shownFolder, m_panel->searchItemPathLabel->font(), 310));
    m_audioTrackTip = new BubbleTipsWidget(parentWidget());
    m_audioTrackTip->setAnchor(m_panel->helpBtn);
    m_audioTrackTip->setArrow(2, 0.46);
    m_audioTrackTip->setTextWidth(360);
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255), true);
}

bool SearchListItemWd::isDropDownOpen() const
{
    return isLoadingShown() || isFormatsShown() || isRetryShown();
}

void SearchListItemWd::updateRowHeight()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    setVisible(false);
    if (isBatchState()) {
        if (m_panel) {
            for (QWidget *block : { static_cast<QWidget *>(m_panel->retryBlock), static_cast<QWidget *>(m_panel->moviePlayerBlock),
                                    static_cast<QWidget *>(m_panel->loadingBlock), static_cast<QWidget *>(m_panel->detailBlock) })
                block->hide();
        }
        item->setSizeHint(QSize(0, kBatchHeight));
        m_ui->searchItemSnapshot->setFixedSize(128, 72);
        placeDownloadedBadge(108);
        m_ui->horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(kBatchHeight);
        m_ui->headConWd->setFixedWidth(70);
    } else {
        int height = kRowHeight;
        if (isLoadingShown())
            height += kLoadingHeight;
        if (isRetryShown())
            height += kRetryHeight;
        if (isFormatsShown()) {
            height += formatsPanelHeight();
            if (m_panel)
                m_panel->detailBlock->setFixedHeight(qMax(0, formatsPanelHeight() - 10));
        }
        if (isPreviewShown()) {
            height += previewHeight(siteType());
            if (m_panel)
                m_panel->moviePlayerBlock->setFixedHeight(previewHeight(siteType()));
        }
        item->setSizeHint(QSize(0, height + 3));
        m_ui->searchItemSnapshot->setFixedSize(SearchThumbnails::kTileWidth, SearchThumbnails::kTileHeight);
        placeDownloadedBadge(140);
        m_ui->horizontalLayout_4->setContentsMargins(8, 12, 0, 12);
        setFixedHeight(height);
        if (m_panel) {
            m_panel->retryBlock->setVisible(isRetryShown());
            m_panel->moviePlayerBlock->setVisible(isPreviewShown());
            m_panel->loadingBlock->setVisible(isLoadingShown());
            m_panel->detailBlock->setVisible(isFormatsShown());
        }
        m_ui->headConWd->setFixedWidth(40);
    }
    setVisible(true);
    update();
}

void SearchListItemWd::applyBatchState()
{
    const bool batch = isBatchState();
    m_ui->batchItemCheckbox->setVisible(batch);
    m_ui->downloadedData->setVisible(!batch);
    m_ui->searchItemPlayBtn->setVisible(!batch);
    m_ui->searchItemTitle->setEnabled(!batch);
    m_ui->stackedWidget->setCurrentIndex(batch ? 1 : 0);
    updateRowHeight();
}

void SearchListItemWd::updateQuickDownloadTip()
{
    const QString format = Config::instance()->downloadFormat().toUpper();
    const int quality = Config::instance()->downloadQuality();
    QString qualityText;
    if (format == QLatin1String("MP3") && (quality == 320 || quality == 192 || quality == 128)) {
        qualityText = QString::number(quality) + QLatin1Char('k');
    } else if (format == QLatin1String("MP4")) {
        static const QHash<int, QString> video { { 4320, "8K" },     { 2160, "4K" },     { 1440, "2K" },
                                                 { 1080, "1080p" },  { 720, "720p" },    { 480, "480p" },
                                                 { 360, "360p" },    { 240, "240p" } };
        qualityText = quality == 8640 ? tr("Best") : video.value(quality);
    }
    m_ui->searchItemQuickDownloadBtn->setToolTip(
        makeRichLabelText(tr("Download") + QLatin1Char(' ') + format + QLatin1Char(' ') + qualityText));
}

void SearchListItemWd::onSettingDownloadFormatChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onSettingDownloadQualityChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onDownloadBtnEnter()
{
    m_ui->downloadBtnIcon->setPixmap(QPixmap(arrowImage(isDropDownOpen())));
}

void SearchListItemWd::onDownloadBtnLeave()
{
    onDownloadBtnEnter();
}

void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    setDownloadedMark(DataManage::instance()->isDownloaded(m_url, format));
}

void SearchListItemWd::onFastDownloadFormatChanged()
{
    const QString format = Config::instance()->downloadFormat().toLower();
    m_ui->mp3BtnText->setText(format);
    if (m_ui->batchItemCheckbox->isHidden())
        setDownloadedMark(DataManage::instance()->isDownloaded(m_url, format));
}

void SearchListItemWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    updateQuickDownloadTip();
}

void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    showElidedTitle();
    placeDownloadedBadge(m_ui->searchItemSnapshot->width() - 20);
    QWidget::resizeEvent(event);
}

void SearchListItemWd::retranslatePanel()
{
    const auto text = [](const char *source) { return QCoreApplication::translate("searchItemDetailInfo", source); };
    m_panel->label_4->setText(text("subtitles/lyrics"));
    m_panel->audioTrackLab->setText(text("Audio Track"));
    m_panel->label_3->setText(text("Loading..."));
    m_panel->label_8->setText(text("Parsing failed"));
    m_panel->label_7->setText(text("Please try again later."));
    m_panel->label_10->setText(text("Please log in to your YouTube account and try again."));
    m_panel->mp3BtnIcon_3->setText(text("Retry"));
    m_panel->searchItemChangeBtn->setText(text("Change "));
    m_panel->mp3BtnIcon_2->setText(text("Download"));
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255), true);
}

void SearchListItemWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    if (m_panel) {
        m_ui->downloadBtnTitle->setText(isDropDownOpen() ? tr("Cancel") : tr("Download"));
        retranslatePanel();
    } else {
        m_ui->downloadBtnTitle->setText(tr("Download"));
    }
    applyMoreFormatsWidth(false);
}
