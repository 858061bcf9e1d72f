/*
 * Drives one row of the search result list: a photo or video tile that can be previewed, opened to
 * show its formats, downloaded or ticked in bulk selection. create() puts an item in the list,
 * builds the tile on it and pours the result's JSON in through the setters. The detail panel is
 * built on first need, so formats that arrive earlier wait in m_formats. The batch, formats and
 * preview states decide together how tall the row is and which blocks are visible. Downloads start
 * from the tile's stored fields, after a disk space check during which the tile may be destroyed.
 */
#include "searchinslistitemwd.h"

#include "listitemprivatedata.h"
#include "searchdownloadrequest.h"
#include "searchphotosaver.h"
#include "searchthumbnails.h"
#include "ui_searchinsitemdetailinfowd.h"
#include "ui_searchinslistitemwd.h"

#include "app/appcolor.h"
#include "app/ganalytics.h"
#include "app/shellhelpers.h"
#include "app/textmetrics.h"
#include "browser/cefbridge.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "engine/parseddownloader.h"
#include "settings/folderchooser.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/stylesheetbuilders.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Becomes part of the arrow pictures' resource paths, so it must match their file names exactly,
// lower case included.
const QString kEdition = QStringLiteral("tunebrook");
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
const QLatin1String kInstagramDomain("instagram.com");
// Three formats give a formats panel of 3 * 30 + 90 = 180 pixels, of which the quality rows
// themselves take 90.
constexpr int kFormatRowHeight = 30;
constexpr int kFormatsBaseHeight = 90;
constexpr int kTitleRoom = 280;
constexpr int kPathWidth = 310;
constexpr int kLocationWidth = 356;
constexpr int kDownloadButtonWidth = 140;
constexpr int kQualityButtonWidth = 148;
constexpr int kFailedToastHeight = 50;

QString arrowImage(bool up)
{
    // With up set this gives ":/image/download_list_widget/arrow_up_tunebrook.png".
    return QStringLiteral(":/image/download_list_widget/arrow_%1_%2.png").arg(up ? "up" : "down", kEdition);
}

QString quickArrowImage()
{
    return QStringLiteral(":/image/download_list_widget/download_arrow_%1.png").arg(kEdition);
}

void styleOutlinedButton(ButtonV2 *button, int rightMargin)
{
    // The button's layout is used without a check, so the form must be set up and must have given
    // the button a layout before this runs.
    button->layout()->setContentsMargins(12, 0, rightMargin, 0);
    button->layout()->setSpacing(8);
    button->setBackgroundColors(QColor(28, 141, 252, 20), Qt::transparent);
    button->setBorderColor(QColor(28, 141, 252));
    button->setBorderRadius(8);
}

// Instagram previews may fetch their poster and media through an image proxy; without one configured the
// player page gets the links as the site gave them.
QString playerHtmlThroughProxy(const QString &html, const QString &proxy)
{
    const QString poster = QStringLiteral("poster=\"");
    const QString source = QStringLiteral("source src=\"");
    // A poster attribute at the very start of the text counts as absent too, because index 0 fails
    // the test. The domain may stand anywhere in the HTML.
    if (proxy.isEmpty() || html.indexOf(poster) <= 0 || !html.contains(kInstagramDomain))
        return html;
    QString rewritten = html;
    // The proxy goes directly in front of the link, which is not encoded: with proxy P, poster="X
    // becomes poster="PX. The configured proxy therefore has to be a prefix that takes the link as
    // its tail.
    rewritten.replace(poster, poster + proxy);
    rewritten.replace(source, source + proxy);
    return rewritten;
}

QString defaultExt(int kind)
{
    // The fallback extension for a request made with no quality row checked; kinds other than 1 to
    // 3 get an empty one.
    if (kind == 1)
        return QStringLiteral("mp3");
    if (kind == 2 || kind == 3)
        return QStringLiteral("mp4");
    return QString();
}

// "720p" gives 720 and "320k" 320: the unit is the last character.
int qualityNumber(const SearchListItemQualityWd *row)
{
    const QString text = row->qualityText();
    // Kinds 1 to 3 carry a unit, other kinds are read whole. qMax keeps the length at 0 for an
    // empty text, and text that is no number, such as "HD" cut to "H", gives 0.
    if (row->kind() >= 1 && row->kind() <= 3)
        return text.left(qMax(0, text.size() - 1)).toInt();
    return text.toInt();
}

} // namespace

SearchInsListItemWd::SearchInsListItemWd(QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent)
    : BaseSearchItemObject(kSiteType, item, data, parent)
    , m_ui(std::make_unique<Ui::SearchInsListItemWd>())
{
    // The form comes first because styling reaches into its buttons and their layouts. The button
    // group must exist before buildQualityList adds rows to it.
    m_ui->setupUi(this);
    styleForm();
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    // Called once by hand to give the download button its first arrow.
    onDownloadBtnLeave();

    connect(m_ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchInsListItemWd::onDownloadBtnEnter);
    connect(m_ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchInsListItemWd::onDownloadBtnLeave);
    connect(m_ui->searchItemDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    // The photo button shares the video button's slot, which decides by kind whether to save the
    // picture or open the formats.
    connect(m_ui->imageDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui->searchItemQuickDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onQuickDownloadBtnClicked);
    connect(m_ui->searchItemPlayBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui->searchItemTitle, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_ui->searchItemTitle_2, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchInsListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchInsListItemWd::onFastDownloadFormatChanged);
    // A tile may be made without result data; the setters that write to the data check for that as
    // well.
    if (data)
        connect(data, &ListItemPrivateData::sChecked, this, &SearchInsListItemWd::onDataChecked);
    // Comes last, as it sets visibility and row height on the finished form and brings a tile made
    // during bulk selection straight into that state.
    applyBatchState();
}

// Defined here, where the ui headers make the form types complete, as the unique_ptr members need
// that to delete them.
SearchInsListItemWd::~SearchInsListItemWd() = default;

SearchInsListItemWd *SearchInsListItemWd::create(QListWidget *list, const QJsonObject &result,
                                                 ListItemPrivateData *data, QWidget *page, bool append)
{
    // The item joins the list before the tile is built, because the tile's constructor, through
    // applyBatchState, already looks up the item's row in its list.
    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(0, kRowHeight));
    if (append)
        list->addItem(item);
    else
        list->insertItem(0, item);
    auto *tile = new SearchInsListItemWd(item, data, page);
    // Set before fillFrom, since setThumbnail passes the uuid along with its fetch. A missing or
    // non-numeric uuid becomes -1.
    tile->setUuid(result.value(QStringLiteral("uuid")).toInt(-1));
    tile->fillFrom(result);
    return tile;
}

void SearchInsListItemWd::fillFrom(const QJsonObject &result)
{
    const auto text = [&result](const char *key) { return result.value(QLatin1String(key)).toString(); };
    // An unparsed result skips this block and gets only the plain fields below, so its format list
    // stays empty.
    if (result.value(QStringLiteral("isParsed")).toBool()) {
        setParsed(true);
        setFormatNote(text("formatNote"));
        setFileSize(text("fileSize"));
        setExt(text("ext"));
        const int bit = result.value(QStringLiteral("bit")).toInt();
        const QJsonObject info = result.value(QStringLiteral("download_info")).toObject();
        // The same number that becomes the tile's kind picks the array here: "images" for a photo,
        // "videos" for 2. For other values neither the formats nor the choice of buttons is
        // touched.
        if (bit == kPhotoKind || bit == 2) {
            setFormats(info.value(QLatin1String(bit == kPhotoKind ? "images" : "videos")).toArray());
            setVideoMode(bit == 2);
        }
    }
    // Line breaks are removed, not replaced by a space, so "one\ntwo" becomes "onetwo".
    setTitle(text("title").remove(QLatin1Char('\n')));
    setPublishedAt(text("publishedAt"));
    setDuration(text("duration"));
    setThumbnail(text("thumbnail"));
    setUrl(text("url"));
    setPlayerHtml(text("player"));
    setFormat(text("format"));
    setKind(result.value(QStringLiteral("bit")).toInt());
    setRowNumber(result.value(QStringLiteral("row")).toInt());
}

void SearchInsListItemWd::styleForm()
{
    m_ui->mainBlock->setFrameShape(QFrame::NoFrame);
    // raise() puts a widget on top of its siblings, so the order of these two calls matters: the
    // play button ends up above widget_7 where they share a parent.
    m_ui->widget_7->raise();
    m_ui->searchItemPlayBtn->raise();
    // A click on the box reaches the tile, which toggles it in bulk selection.
    m_ui->batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->batchItemCheckbox->setStyleSheet(checkButtonRules(QStringLiteral("QPushButton")));
    styleOutlinedButton(m_ui->searchItemDownloadBtn, 12);
    styleOutlinedButton(m_ui->searchItemQuickDownloadBtn, 0);
    styleOutlinedButton(m_ui->imageDownloadBtn, 0);
    const QString accentLabel = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(kAccent);
    m_ui->downloadBtnTitle->setStyleSheet(accentLabel);
    m_ui->mp3BtnText->setStyleSheet(accentLabel);
    m_ui->imgBtnText->setStyleSheet(accentLabel);
    // The text goes in before the width is fitted, so that the fit sees the wording really shown.
    m_ui->downloadBtnTitle->setText(tr("Download"));
    m_ui->searchItemDownloadBtn->fitWidthToContents(kDownloadButtonWidth);
    m_ui->imgBtnIcon->setPixmap(QPixmap(quickArrowImage()));
    m_ui->mp3BtnIcon->setPixmap(QPixmap(quickArrowImage()));
}

void SearchInsListItemWd::setTitle(const QString &title)
{
    // The full title is kept because resizing shortens it afresh and the download requests send it
    // uncut.
    m_title = title;
    showElidedTitle();
}

void SearchInsListItemWd::showElidedTitle()
{
    // 280 pixels are held back for the rest of the row: a tile 900 wide leaves 620 for the title.
    // A tile narrower than that gives 0 instead of a negative width.
    const QString shown = elideTextRight(m_title, m_ui->searchItemTitle->font(), qMax(0, width() - kTitleRoom));
    m_ui->searchItemTitle->setText(shown);
    m_ui->searchItemTitle_2->setText(shown);
}

void SearchInsListItemWd::setPublishedAt(const QString &text)
{
    m_ui->searchViewsLabel->setText(text);
    m_ui->searchViewsLabel_2->setText(text);
}

void SearchInsListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // A later call supersedes the picture of an earlier one.
    const int request = ++m_thumbnailRequest;
    // The callback holds its own copy of the number. If a second call has raised the counter to 2,
    // the picture for request 1 no longer matches and is dropped, even when it arrives last.
    SearchThumbnails::instance()->fetch(uuid(), url, siteType(), this, [this, request](const QPixmap &picture) {
        if (request == m_thumbnailRequest)
            onThumbnail(picture);
    });
}

void SearchInsListItemWd::onThumbnail(const QPixmap &picture)
{
    // A picture that cannot be had leaves the placeholder rather than an empty box.
    if (picture.isNull())
        return;
    // Noted only once a picture has arrived, so a non-empty path tells the play button that a
    // photo can be opened.
    m_cachedThumbnail = StoragePath::snapshotPath(m_thumbnailUrl.trimmed());
    m_ui->searchItemSnapshot->setPixmap(picture);
}

void SearchInsListItemWd::setPlayerHtml(const QString &html)
{
    // The proxy is applied when the HTML is set, so a later change of the setting does not reach
    // HTML already stored.
    m_playerHtml = playerHtmlThroughProxy(html, Config::instance()->searchImageProxy());
}

void SearchInsListItemWd::setExt(const QString &ext)
{
    // The extension is stored as received for saving the photo; the upper case is for display
    // alone.
    m_ext = ext;
    m_ui->imgBtnText->setText(ext.toUpper());
    m_ui->imageDownloadBtn->setText(ext.toUpper());
}

void SearchInsListItemWd::setKind(int kind)
{
    // m_kind has to be stored before showPlayIcon, which reads it.
    m_kind = kind;
    const bool photo = kind == kPhotoKind;
    m_ui->searchItemTypeIcon->setPixmap(QPixmap(photo ? QStringLiteral(":/image/ins_picture_sm@2x.png")
                                                      : QStringLiteral(":/image/ins_video_sm@2x.png")));
    showPlayIcon();
}

void SearchInsListItemWd::showPlayIcon()
{
    const bool photo = m_kind == kPhotoKind;
    m_ui->searchItemPlayBtn->setIcon(QIcon(photo ? QStringLiteral(":/image/downloaded_photo@2x.png")
                                                 : QStringLiteral(":/image/downloaded_play@2x.png")));
    // A photo is saved directly and has no formats to unfold, so the arrow goes.
    if (photo)
        m_ui->downloadBtnIcon->hide();
}

void SearchInsListItemWd::setFormats(const QJsonArray &formats)
{
    m_formats = formats;
    // Each pass overwrites the two fields, so they end up describing the last format. An empty
    // array leaves them as they were.
    for (const QJsonValue &entry : formats) {
        const QJsonObject format = entry.toObject();
        m_formatLink = format.value(QStringLiteral("url")).toString();
        m_formatQualityText = format.value(QStringLiteral("formatNote")).toString().toLower();
    }
    // Two formats ask for 2 * 30 + 90 = 150 pixels.
    setFormatsPanelHeight(formats.size() * kFormatRowHeight + kFormatsBaseHeight);
    // A tile built after its panel rebuilds the list there; otherwise the panel builds it when first needed.
    if (m_panel)
        buildQualityList();
}

void SearchInsListItemWd::buildQualityList()
{
    // Works on m_panel without checking it, so callers make sure the panel exists. With no formats
    // the quality block is left as it is.
    if (m_formats.isEmpty())
        return;
    auto *scroll = new QScrollArea(m_panel->qualityWd);
    scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    scroll->setMinimumWidth(250);
    scroll->setWidgetResizable(true);
    // The block grows by a row's height per format, so every row shows without scrolling.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panel->qualityWd->setFixedHeight(m_formats.size() * kFormatRowHeight);
    auto *inner = new QWidget(scroll);
    auto *rows = new QVBoxLayout(inner);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    // The first format that is not HD gets the default check. For HD, SD, HD that is the second
    // row; when all are HD, the fallback after the loop checks the last one.
    bool checked = false;
    SearchListItemQualityWd *row = nullptr;
    for (const QJsonValue &entry : qAsConst(m_formats)) {
        const QJsonObject format = entry.toObject();
        const bool hd = format.value(QStringLiteral("hd")).toBool();
        const bool audioExists = format.value(QStringLiteral("audio_exist")).toBool();
        row = new SearchListItemQualityWd(inner);
        row->setExt(format.value(QStringLiteral("ext")).toString());
        row->setQuality(SearchListItemQualityWd::Video, hd, format.value(QStringLiteral("formatNote")).toString());
        row->setSizeText(format.value(QStringLiteral("fileSize")).toString());
        row->setLink(format.value(QStringLiteral("url")).toString());
        // A separate audio link is passed on only when the video has no sound of its own. The key
        // is spelled "orgin_audio_url" in the data and must be read that way.
        row->setAudioLink(audioExists ? QString() : format.value(QStringLiteral("orgin_audio_url")).toString());
        rows->addWidget(row);
        // The exclusive group keeps at most one row checked, and it is also where
        // checkedQualityRow later searches.
        m_qualityGroup->addButton(row->button());
        if (!checked && !hd) {
            row->button()->setChecked(true);
            checked = true;
        }
    }
    scroll->setWidget(inner);
    m_panel->qualityWd->layout()->addWidget(scroll);
    if (!checked && row)
        row->button()->setChecked(true);
}

void SearchInsListItemWd::setVideoMode(bool video)
{
    // A video offers the quick download and the formats button, a photo the single image button in
    // their place.
    m_ui->searchItemQuickDownloadBtn->setVisible(video);
    m_ui->searchItemDownloadBtn->setVisible(video);
    m_ui->imageDownloadBtn->setVisible(!video);
}

void SearchInsListItemWd::setRowNumber(int number)
{
    // Numbers up to 9 get a leading zero: 7 shows as "07", 12 as "12".
    m_ui->searchItemIndex->setText(number <= 9 ? QStringLiteral("0") + QString::number(number)
                                               : QString::number(number));
}

bool SearchInsListItemWd::isBatchChecked() const
{
    // Outside bulk selection this is false even if the hidden box is still ticked.
    return isBatchState() && m_ui->batchItemCheckbox->isChecked();
}

void SearchInsListItemWd::onChecked(bool ischecked)
{
    // Changes only the box, unlike setChecked, which writes the state to the result data as well.
    m_ui->batchItemCheckbox->setChecked(ischecked);
}

void SearchInsListItemWd::onDataChecked(bool checked)
{
    // The result already holds this state, so the box follows without signalling the change again.
    // The earlier blocking state is restored rather than simply switched off, which keeps an outer
    // block in force.
    const bool blocked = m_ui->batchItemCheckbox->blockSignals(true);
    m_ui->batchItemCheckbox->setChecked(checked);
    m_ui->batchItemCheckbox->blockSignals(blocked);
}

void SearchInsListItemWd::toggleChecked()
{
    const bool checked = !m_ui->batchItemCheckbox->isChecked();
    setChecked(checked);
    // Told once the result holds its new state, so the page counts it.
    emit checkStateChanged(checked);
}

void SearchInsListItemWd::setChecked(bool checked)
{
    m_ui->batchItemCheckbox->setChecked(checked);
    // Where the data reports this change, onDataChecked sets the box to the value it already has,
    // so the two do not chase each other.
    if (itemData())
        itemData()->setChecked(checked);
}

void SearchInsListItemWd::ensureDetailPanel()
{
    // Repeated calls cost nothing, so each action that needs the panel can simply call this first.
    if (m_panel)
        return;
    m_panel = std::make_unique<Ui::SearchInsItemDetailInfoWd>();
    m_panel->setupUi(m_ui->detailBlockWd);
    styleDetailPanel();
    connect(m_panel->searchItemChangeBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemChangeBtnClicked);
    connect(m_panel->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked);
    // Adds the rows for formats received before the panel existed. It has to follow the creation
    // of m_panel, which it builds into.
    buildQualityList();
}

void SearchInsListItemWd::styleDetailPanel()
{
    m_panel->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("QPushButton { background:transparent; border: 0; font-size: 14px;  color: %1; }"
                       "QPushButton:hover { color: %2; }")
            .arg(kAccent, AppColor::instance()->appButtonHover()));
    // Both blocks start hidden; updateRowHeight shows them when the tile's state asks for it.
    for (QFrame *block : { m_panel->moviePlayerBlock, m_panel->detailBlock }) {
        block->setFrameShape(QFrame::NoFrame);
        block->hide();
    }
    m_panel->searchItemPathLabel->setText(elideTextMiddle(StoragePath::instance()->currentLocation(false),
                                                          m_panel->searchItemPathLabel->font(), kPathWidth));
    styleOutlinedButton(m_panel->searchItemQualityDownloadBtn, 12);
    // The names are the reverse of the use: mp3BtnIcon_2 is the text label and mp3BtnTitle_2 takes
    // the arrow picture.
    m_panel->mp3BtnIcon_2->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(kAccent));
    m_panel->searchItemQualityDownloadBtn->fitWidthToContents(kQualityButtonWidth);
    m_panel->mp3BtnTitle_2->setPixmap(QPixmap(quickArrowImage()));
}

void SearchInsListItemWd::updateRowHeight()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    // Bulk selection uses its own page and a fixed height, and ignores open formats or a running
    // preview. Otherwise the open parts add up: the row height, plus the formats panel, plus the
    // preview.
    const bool batch = isBatchState();
    m_ui->stackedWidget->setCurrentIndex(batch ? 1 : 0);
    int height = kBatchHeight;
    if (batch) {
        m_ui->searchItemSnapshot->setFixedSize(128, 72);
        m_ui->indexSpacer->changeSize(15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        height = kRowHeight;
        if (isFormatsShown())
            height += formatsPanelHeight();
        if (isPreviewShown())
            height += previewHeight(siteType());
        m_ui->searchItemSnapshot->setFixedSize(SearchThumbnails::kTileWidth, SearchThumbnails::kTileHeight);
        m_ui->indexSpacer->changeSize(6, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Changing a spacer item's size does not make its layout recompute, so the layout has to be
    // invalidated for the new width to take effect.
    m_ui->horizontalLayout_21->invalidate();
    if (m_panel) {
        // The block is 10 pixels shorter than the room reserved for it: 140 of 150 with two
        // formats. qMax covers a panel height that is still below 10.
        m_panel->detailBlock->setFixedHeight(qMax(0, formatsPanelHeight() - 10));
        m_panel->moviePlayerBlock->setVisible(!batch && isPreviewShown());
        m_panel->detailBlock->setVisible(!batch && isFormatsShown());
    }
    // Outside bulk selection the item is 3 pixels taller than the tile, which leaves a gap to the
    // next row; bulk rows sit without one.
    item->setSizeHint(QSize(0, batch ? height : height + 3));
    setFixedHeight(height);
}

void SearchInsListItemWd::applyBatchState()
{
    const bool batch = isBatchState();
    m_ui->batchItemCheckbox->setVisible(batch);
    m_ui->searchItemIndex->setVisible(!batch);
    m_ui->downloadedData->setVisible(!batch);
    m_ui->searchItemPlayBtn->setVisible(!batch);
    m_ui->searchItemTypeWd->setVisible(batch);
    m_ui->searchItemTitle->setEnabled(!batch);
    QListWidgetItem *item = listItem();
    // Only the tile in the list's first row asks for the collapse, so when the whole list changes
    // state the call is made once and not per tile. A tile whose item is in no list skips it.
    if (item && item->listWidget() && item->listWidget()->row(item) == 0)
        collapseAll();
    // Runs after the collapse, so the height is worked out from the state that collapseAll leaves
    // behind.
    updateRowHeight();
}

void SearchInsListItemWd::stopPreview()
{
    // Undoes startPreview: the flag goes down, the player gets an empty page in place of the
    // tile's HTML, and the stop icon turns back into the one for the tile's kind.
    setPreviewShown(false);
    CefBridge::instance()->setVideoData(QString());
    showPlayIcon();
}

void SearchInsListItemWd::collapseDetails()
{
    setLoadingShown(false);
    m_ui->downloadBtnTitle->setText(tr("Download"));
    // The arrow is drawn from isFormatsShown(), which this method does not change, so the flag
    // must already be down for the closed arrow to appear.
    onDownloadBtnEnter();
}

void SearchInsListItemWd::onDownloadBtnEnter()
{
    // Points up while the formats are open and down otherwise. Whoever changes that state has to
    // call this afterwards to refresh the arrow.
    m_ui->downloadBtnIcon->setPixmap(QPixmap(arrowImage(isFormatsShown())));
}

void SearchInsListItemWd::onDownloadBtnLeave()
{
    // The picture depends on the open state and not on the pointer, so leaving redraws the same
    // arrow as entering.
    onDownloadBtnEnter();
}

void SearchInsListItemWd::onFastDownloadFormatChanged()
{
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toLower());
}

QString SearchInsListItemWd::targetFolder() const
{
    // A folder chosen on this tile wins over the current location. If none was chosen, or it is
    // blank after trimming, the current location is used.
    const QString folder = m_needChangeLocation ? m_chosenLocation.trimmed() : QString();
    return folder.isEmpty() ? StoragePath::instance()->currentLocation(false) : folder;
}

SearchDownloadRequest::Result SearchInsListItemWd::requestResult() const
{
    // The values fill Result by position, so their order has to stay in step with its fields.
    return { m_title, m_url, m_duration, m_thumbnailUrl, m_fileSize, m_needChangeLocation, m_chosenLocation };
}

QJsonObject SearchInsListItemWd::oneClickItem(int type, int quality) const
{
    return SearchDownloadRequest::oneClickItem(requestResult(), type, quality);
}

void SearchInsListItemWd::onQuickDownloadBtnClicked()
{
    Config *config = Config::instance();
    // Only the exact text "mp4" selects video, type 2; other settings count as audio, type 1.
    const int type = config->downloadFormat() == QLatin1String("mp4") ? 2 : 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    oneClickDownload(type, config->downloadQuality());
}

void SearchInsListItemWd::oneClickDownload(int type, int quality)
{
    // The check may open a dialog whose event loop lets the list delete this tile meanwhile. The
    // guard is therefore tested before members are touched again.
    QPointer<SearchInsListItemWd> self(this);
    const bool go = DiskFullDialog::allowsDownloadTo(targetFolder());
    if (!self || !go)
        return;
    // Kinds 1 to 3 can be queued. batchDownload is handed a list, so the single item travels as a
    // one-element "url" array.
    if (m_kind >= 1 && m_kind <= 3) {
        DataManage::instance()->batchDownload(QJsonObject { { "url", QJsonArray { oneClickItem(type, quality) } } },
                                              true);
        return;
    }
    QWidget *anchor = page() ? page() : this;
    QRect band = SearchPhotoSaver::toastRect(anchor);
    // Moves the band up by its own height, so it ends where the usual toast area begins: a toast
    // area starting at 600 gives a band from 550 to 600.
    band.translate(0, -kFailedToastHeight);
    band.setHeight(kFailedToastHeight);
    AutoCloseFailedBox::showMessage(tr("Failed to add."), band, this, false);
}

void SearchInsListItemWd::onSearchItemDownloadBtnClicked()
{
    if (m_kind == kPhotoKind)
        savePhoto();
    else
        toggleFormats();
}

void SearchInsListItemWd::savePhoto()
{
    // Choosing the folder and checking the disk can each outlive the tile, so the guard is tested
    // after both. An empty folder ends the save without a message.
    QPointer<SearchInsListItemWd> self(this);
    const QString folder = SearchPhotoSaver::photoFolder(this);
    if (!self || folder.isEmpty())
        return;
    const bool go = DiskFullDialog::allowsDownloadTo(folder);
    if (!self || !go)
        return;
    SearchPhotoSaver::save(folder, m_title, m_ext, m_thumbnailUrl, m_url, page());
    SearchPhotoSaver::showSavedToast(folder, page());
    onDownloadBtnEnter();
}

void SearchInsListItemWd::toggleFormats()
{
    ensureDetailPanel();
    // Taken before the open state is read, so that the toggle works from whatever state this call
    // leaves.
    takeOpenFocus();
    const bool open = !isFormatsShown();
    setFormatsShown(open);
    m_ui->downloadBtnTitle->setText(open ? tr("Cancel") : tr("Download"));
    m_panel->searchItemPathLabel->setText(elideTextMiddle(StoragePath::instance()->currentLocation(false),
                                                          m_panel->searchItemPathLabel->font(), kPathWidth));
    scrollIntoView();
    // Must follow setFormatsShown, because the arrow is picked from the new state.
    onDownloadBtnEnter();
}

void SearchInsListItemWd::scrollIntoView()
{
    QListWidgetItem *item = listItem();
    if (item && item->listWidget())
        item->listWidget()->scrollToItem(item);
}

void SearchInsListItemWd::onSearchItemPlayBtnClicked()
{
    if (m_kind == kPhotoKind) {
        // A photo opens as the cached picture file in place of a preview. Until the thumbnail has
        // arrived there is no path, and the click does nothing.
        if (!m_cachedThumbnail.isEmpty())
            openFileUrl(m_cachedThumbnail);
        return;
    }
    if (isPreviewShown())
        stopPreview();
    else
        startPreview();
}

void SearchInsListItemWd::startPreview()
{
    ensureDetailPanel();
    takePreviewFocus();
    m_ui->searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    if (group()) {
        // The group has one preview container that moves from tile to tile: adding it to this
        // panel's layout reparents it out of its former place. Registering this tile as the holder
        // keeps the group informed of where it is.
        group()->setContainerHolder(this);
        if (QWidget *container = group()->previewContainer) {
            m_panel->moviePlayerBlock->layout()->addWidget(container);
            container->show();
        }
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("search_result_preview"));
    setPreviewShown(true);
    CefBridge::instance()->setVideoData(m_playerHtml);
    // Left to the end, so that the scroll request comes after the preview has been marked as
    // shown.
    scrollIntoView();
}

bool SearchInsListItemWd::changeSavedFolder()
{
    QPointer<SearchInsListItemWd> self(this);
    const QString chosen
        = FolderChooser::choose(this, tr("Change saved Folder"), StoragePath::instance()->currentLocation(false));
    // Cancelling, or losing the tile while the chooser is open, returns false with no location
    // changed.
    if (!self || chosen.isEmpty())
        return false;
    // The stored folder ends in a slash: "/home/a" becomes "/home/a/", and a path that has one is
    // kept.
    const QString folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Search"));
    // m_panel is used unchecked here, so the caller has to run ensureDetailPanel first, as the
    // change button's slot does.
    m_panel->searchItemPathLabel->setText(elideTextMiddle(folder, m_panel->searchItemPathLabel->font(), kPathWidth));
    // The choice becomes the global location but is also pinned to this tile, so its downloads
    // keep this folder if the global one changes later.
    m_needChangeLocation = true;
    m_chosenLocation = folder;
    return true;
}

void SearchInsListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    changeSavedFolder();
}

SearchListItemQualityWd *SearchInsListItemWd::checkedQualityRow() const
{
    const QList<QAbstractButton *> buttons = m_qualityGroup->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}

QJsonObject SearchInsListItemWd::qualityRequest() const
{
    SearchDownloadRequest::Chosen chosen;
    // Stands only if no row is checked: a tile of kind 2 then asks for "mp4" with no link or
    // number. A checked row replaces it, and a video row reading "720p" sends the number 720.
    chosen.ext = defaultExt(m_kind);
    if (const SearchListItemQualityWd *row = checkedQualityRow()) {
        chosen.kind = row->kind();
        chosen.number = qualityNumber(row);
        chosen.link = row->link();
        chosen.audioLink = row->audioLink();
        chosen.ext = row->downloadExt();
    }
    return SearchDownloadRequest::chosenQuality(requestResult(), chosen, QString(), QString(), QJsonObject());
}

void SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    QPointer<SearchInsListItemWd> self(this);
    const bool go = DiskFullDialog::allowsDownloadTo(targetFolder());
    if (!self || !go)
        return;
    // Built after the disk dialog, so it reflects the row and folder in force at that moment.
    const QJsonObject request = qualityRequest();
    qDebug().noquote() << "[downloadInfo]" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    ParsedDownloader::instance()->downloadParsedItem(request, false);
}

void SearchInsListItemWd::onSearchItemTitleClicked()
{
    Pages::instance()->browseUrl(m_url, false);
}

void SearchInsListItemWd::onUseLocation(int locationId, QString location)
{
    // Without a panel there is nothing to update, since styleDetailPanel reads the current
    // location when the panel is built.
    Q_UNUSED(locationId)
    if (m_panel)
        m_panel->searchItemPathLabel->setText(
            elideTextMiddle(location, m_panel->searchItemPathLabel->font(), kLocationWidth));
}

void SearchInsListItemWd::onLanguageChanged()
{
    // These texts are set from code, so they are put back by hand in the new language, with the
    // wording that fits the open or closed state.
    m_ui->downloadBtnTitle->setText(isFormatsShown() ? tr("Cancel") : tr("Download"));
    if (m_panel) {
        m_panel->mp3BtnIcon_2->setText(tr("Download"));
        m_panel->searchItemQualityDownloadBtn->fitWidthToContents(kQualityButtonWidth);
        // Looked up under the form's own translation context. The source text has to match
        // exactly, trailing space included, or the translation is not found.
        m_panel->searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
    }
    // Fitted again because the translated word may be longer or shorter.
    m_ui->searchItemDownloadBtn->fitWidthToContents(kDownloadButtonWidth);
}

void SearchInsListItemWd::resizeEvent(QResizeEvent *event)
{
    // The tile already has its new width here, so the title is cut afresh from the full text and
    // can grow back as well as shrink.
    showElidedTitle();
    BaseSearchItemObject::resizeEvent(event);
}

void SearchInsListItemWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        onLanguageChanged();
    else
        BaseSearchItemObject::changeEvent(event);
}
