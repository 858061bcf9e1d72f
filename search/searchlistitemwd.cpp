/*
 * Runs one search result row: a summary line, a one-click download whose progress shows on its
 * button, and a drop-down with loading, failure and format blocks. The formats button asks the
 * engine through the row's data object; the reply returns with a callback id, applyReply checks
 * it, buildFormatList turns it into quality rows, and the checked one becomes a download request.
 * Which blocks show is kept as state flags, which updateRowHeight turns into visibility and
 * height. The panel's widgets exist only after ensureDetailPanel, and anything that runs a dialog
 * may return to a row that is gone.
 */
#include "searchlistitemwd.h"

#include "listitemprivatedata.h"
#include "searchdownloadrequest.h"
#include "searchformatcolumns.h"
#include "searchthumbnails.h"
#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/jsontext.h"
#include "app/languagetable.h"
#include "app/linkextraction.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "data/config.h"
#include "data/pages.h"
#include "data/parsefailure.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "engine/parseddownloader.h"
#include "widgets/audiotrackchoice.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/stylesheetbuilders.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QJsonDocument>
#include <QListWidget>
#include <QListWidgetItem>
#include <QUrl>

namespace {

// Part of the picture file names asked for below, so each of those resources must exist under this
// name.
const QString kEdition = QStringLiteral("tunebrook");
// The same red, green and blue stand as numbers in styleButtons; change them together.
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
const QString kAccentHover = QStringLiteral("rgba(28, 141, 252, 0.7)");
// Compared with the configured track name: on a match quickDownloadItem leaves the track out of
// the request.
const QString kOriginalAudio = QStringLiteral("Original Audio");
// Lies above Qt::UserRole (256), so a subtitle's link is stored beside its language code and not
// over it.
constexpr int kSubtitleLinkRole = 1234;
// Pixel widths for the elided folder path: the first for a folder the row looked up or the user
// picked in it, the second for one announced through sUseLocation.
constexpr int kChosenFolderWidth = 310;
constexpr int kAnnouncedFolderWidth = 356;
constexpr int kQuickButtonMinWidth = 77;

// Sites whose results without a duration are live streams.
bool mayBeLive(const QString &url)
{
    for (const char *domain : { "youtube.com", "facebook.com", "tiktok.com", "twitch.tv" }) {
        if (url.contains(QLatin1String(domain)))
            return true;
    }
    return false;
}

// For example, arrowImage(true) names arrow_up_tunebrook.png, the picture for an open drop-down.
QString arrowImage(bool up)
{
    return QStringLiteral(":/image/download_list_widget/arrow_%1_%2.png").arg(up ? "up" : "down", kEdition);
}

// Looks the word up in the WebParseWd context, so its translation is a separate entry from the
// tr("Download") used elsewhere in this class.
QString parseDownloadText()
{
    return QCoreApplication::translate("WebParseWd", "Download");
}

// A missing key and a value that is not a string both give an empty string, so callers compare the
// result without checking first.
QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The sources whose audio can also be had as WAV.
bool offersWav(const QString &sourceUrl)
{
    return sourceUrl.contains(QLatin1String("youtube.com")) || sourceUrl.contains(QLatin1String("soundcloud.com"));
}

} // namespace

// data may be null. The row then works, but hears neither check changes nor format replies, and
// requestFormats fails at once.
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
    // One exclusive group spans the audio and video columns, so checking a quality in one unchecks
    // the other; checkedQualityRow relies on there being one checked button at most.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    m_ui->searchItemDescBtn->hide();
    styleButtons();
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    m_ui->mp3BtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/download_arrow_%1.png").arg(kEdition)));
    m_ui->batchItemCheckbox->setStyleSheet(checkButtonRules(QStringLiteral("QPushButton"), QStringLiteral("margin-right: 16px;")));
    // Called here for its effect, not for the pointer: it gives the arrow its first picture from
    // the drop-down state.
    onDownloadBtnLeave();
    updateQuickDownloadTip();
    applyMoreFormatsWidth(true);

    connect(m_ui->searchItemQuickDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onQuickDownloadBtnEnter);
    connect(m_ui->searchItemQuickDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onQuickDownloadBtnLeave);
    connect(m_ui->searchItemQuickDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onQuickDownloadBtnClicked);
    connect(m_ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(m_ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    connect(m_ui->searchItemDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui->searchItemPlayBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui->searchItemTitle, &StdLabel::sClicked, this, &SearchListItemWd::onSearchItemTitleClicked);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchListItemWd::onUseLocation);
    connect(m_ui->tracksMark, &QPushButton::clicked, this, &SearchListItemWd::onTracksMarkClicked);
    // Stays hidden until setTrackCount is given a count above one.
    m_ui->tracksMark->hide();
    // buttonClicked comes from real clicks, not from setChecked, which is why buildFormatList sets
    // the downloaded mark itself for the quality it preselects.
    connect(m_qualityGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &SearchListItemWd::onQuickBtnClick);
    Config *config = Config::instance();
    // The format signal has two handlers, this one for the tool tip and another below for the
    // badge and the button's text.
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onSettingDownloadFormatChanged);
    connect(config, &Config::sSettingDownloadQualityChanged, this, &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onFastDownloadFormatChanged);
    if (data) {
        connect(data, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
        // Replies arrive here for requests made by requestFormats; onParseUtubedlUrl picks out its
        // own by the callback id.
        connect(data, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
    }
    // Comes last because it also works out the row's first height, which needs the form set up.
    applyBatchState();
}

SearchListItemWd::~SearchListItemWd()
{
    qDebug() << "~SearchListItemWd()";
    // The tip is a child of the row's parent, not of the row, so it would outlive the row if it
    // were not deleted here.
    delete m_audioTrackTip;
}

void SearchListItemWd::styleButtons()
{
    // Styles both summary buttons alike; only the right margin differs, 12 for the one-click
    // button and 6 for the formats button. The fill has an alpha of 20 out of 255, about 8 percent
    // of the accent colour.
    const QString accentLabel = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(kAccent);
    struct Styled
    {
        ButtonV2 *button;
        QLabel *label;
        int rightMargin;
    };
    for (const Styled &styled : { Styled { m_ui->searchItemQuickDownloadBtn, m_ui->mp3BtnText, 12 },
                                  Styled { m_ui->searchItemDownloadBtn, m_ui->downloadBtnTitle, 6 } }) {
        styled.button->layout()->setContentsMargins(12, 0, styled.rightMargin, 0);
        styled.button->layout()->setSpacing(8);
        styled.label->setStyleSheet(accentLabel);
        styled.button->setBackgroundColors(QColor(28, 141, 252, 20), Qt::transparent);
        styled.button->setBorderColor(QColor(28, 141, 252));
        styled.button->setBorderRadius(8);
    }
}

// Picks the width given to the formats button from the interface language. French gets 140 at any
// time; Spanish gets 140 at construction and 116 after a switch; German gets 145 and then 140;
// languages not named here get 116.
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
    m_ui->searchItemDownloadBtn->fitWidthToContents(width);
}

// Pads to two digits: 7 becomes "07", while 10 and 123 stay as they are.
QString SearchListItemWd::rowNumberText(int number)
{
    return number <= 9 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

void SearchListItemWd::setTitle(const QString &title)
{
    m_title = title;
    showElidedTitle();
}

// Shortens from the whole title each time, so a row that grows wider gets its words back. A row
// 900 wide leaves 620 for the title; below 280 the room is held at 0 instead of going negative.
// m_title itself stays whole, since the download requests carry it.
void SearchListItemWd::showElidedTitle()
{
    const QString shown = elideTextRight(m_title, m_ui->searchItemTitle->font(), qMax(0, width() - 280));
    m_ui->searchItemTitle->setText(shown);
    m_ui->searchItemTitle_2->setText(shown);
}

// A line that starts with "views" has no count in front of it, so the word is taken out, wherever
// it occurs in the line. "views 2 days ago" shows as " 2 days ago", while "1M views" is left
// alone.
void SearchListItemWd::setInfoLine(const QString &line)
{
    QString shown = line;
    if (line.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    m_ui->searchViewsLabel->setText(shown);
    m_ui->searchViewsLabel_2->setText(shown);
}

void SearchListItemWd::setTrackCount(int count)
{
    m_trackCount = count;
    showTrackCount();
}

// Kept apart from the setter so that a language switch can build the text again from the stored
// count. The %n form lets the translation choose the right plural.
void SearchListItemWd::showTrackCount()
{
    m_ui->tracksMark->setVisible(m_trackCount > 1);
    m_ui->tracksMark->setText(tr("%n tracks", "", m_trackCount));
}

void SearchListItemWd::onTracksMarkClicked()
{
    // Opened as a playlist link is: the engine answers the item's link with the list of its tracks.
    Pages::instance()->searchPlaylistUrl(m_url);
}

// The link must be set first. An empty duration is judged by m_url: on a site with live streams
// the label becomes the live mark, unless the result is a short, and otherwise it is hidden. With
// no link yet, a live stream would lose its mark.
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
    // The callback carries the number of its own call. If two calls were numbered 1 and 2, a late
    // picture for 1 finds the counter at 2 and is dropped. uuid() is read now, so it has to be set
    // before the thumbnail.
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

// Sets the box and the result's data together but, unlike toggleChecked, emits no
// checkStateChanged. Use it where the caller already knows of the change.
void SearchListItemWd::setChecked(bool checked)
{
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
}

// The badge is built on the first call, whichever value is passed, and only shown or hidden after
// that. The data object is told as well, so the mark is not held by the widget alone.
void SearchListItemWd::setDownloadedMark(bool on)
{
    if (!m_downloadedBadge) {
        m_downloadedBadge = new QLabel(m_ui->searchItemSnapshot);
        m_downloadedBadge->setFixedSize(20, 20);
        m_downloadedBadge->setScaledContents(true);
        m_downloadedBadge->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
        // The badge is 20 wide, so this x puts it against the right edge of the thumbnail.
        placeDownloadedBadge(m_ui->searchItemSnapshot->width() - 20);
    }
    // A child made after its parent is on screen stays hidden until it is shown, so the call is
    // needed for true as well as for false.
    m_downloadedBadge->setVisible(on);
    if (itemData())
        itemData()->setDownloaded(on);
}

void SearchListItemWd::placeDownloadedBadge(int x)
{
    if (m_downloadedBadge)
        m_downloadedBadge->setGeometry(x, 0, 20, 20);
}

// Mixes two buttons: x lies 8 pixels right of the formats button and y at the middle of the
// one-click button. With the formats button starting at global x 600 and 116 wide, x is 724. The
// result is in global coordinates, so a caller must map it before using it inside a widget.
QPoint SearchListItemWd::guideAnchorPos() const
{
    constexpr int kGap = 8;
    const QWidget *formats = m_ui->searchItemDownloadBtn;
    const QWidget *quick = m_ui->searchItemQuickDownloadBtn;
    return QPoint(formats->mapToGlobal(QPoint(formats->width() + kGap, 0)).x(),
                  quick->mapToGlobal(QPoint(0, quick->height() / 2)).y());
}

// The new state is the opposite of what the box shows, not of what the data holds.
void SearchListItemWd::toggleChecked()
{
    const bool checked = !m_ui->batchItemCheckbox->isChecked();
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
    // Emitted after both the box and the data have changed, so a listener that reads either gets
    // the new state.
    emit checkStateChanged(checked);
}

// The change comes from the result's data, so nothing is written back, and the box's own signals
// are held off meanwhile. The earlier blocking state is restored, not simply cleared, in case a
// caller had blocked them already.
void SearchListItemWd::onCheckedChange(bool check)
{
    const bool blocked = m_ui->batchItemCheckbox->blockSignals(true);
    m_ui->batchItemCheckbox->setChecked(check);
    m_ui->batchItemCheckbox->blockSignals(blocked);
}

// Moves only the box: the data is not written and checkStateChanged is not emitted.
void SearchListItemWd::onChecked(bool ischecked)
{
    m_ui->batchItemCheckbox->setChecked(ischecked);
}

// Clears the preview flag, hands the player empty data and puts the play icon back. The shared
// container is not moved here; it leaves this panel when another row adds it to its own.
void SearchListItemWd::stopPreview()
{
    ensureDetailPanel();
    setPreviewShown(false);
    CefBridge::instance()->setVideoData(QString());
    m_ui->searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

// Clears the loading flag but keeps the callback id. A reply that comes after the user closed the
// drop-down is therefore still accepted and builds the list without opening it, and the next click
// shows it at once.
void SearchListItemWd::collapseDetails()
{
    ensureDetailPanel();
    setLoadingShown(false);
    m_ui->downloadBtnTitle->setText(tr("Download"));
    m_ui->downloadBtnIcon->setPixmap(QPixmap(arrowImage(false)));
}

// Creates the panel once and returns at once on later calls, so it may be called freely. Code that
// reads m_panel must either call this first or test the pointer, as updateRowHeight does.
void SearchListItemWd::ensureDetailPanel()
{
    if (m_panel)
        return;
    m_panel = std::make_unique<Ui::searchItemDetailInfo>();
    m_panel->setupUi(m_ui->detailBlockWd);
    // The casts give the blocks one common type, which the braced list needs. They all start
    // hidden, and updateRowHeight shows them by the state flags.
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
    // %4 is the button's object name; it stands twice, so both the normal and the hover rule apply
    // to that one button and not to others below the same widget.
    const QString filled = QStringLiteral("QPushButton#%4 { background: %1; border-radius: 8px; font-size: 16px; "
                                          "color: %3; }QPushButton#%4:hover { background: %2; }");
    // Appended to the style sheet the form already gave the widget; setting the new rules alone
    // would drop those.
    m_panel->widget_9->setStyleSheet(m_panel->widget_9->styleSheet()
                                     + filled.arg(kAccent, kAccentHover, buttonText, "searchItemRetryBtn"));
    m_panel->widget_14->setStyleSheet(m_panel->widget_14->styleSheet()
                                      + filled.arg(kAccent, kAccentHover, buttonText, "searchItemQualityDownloadBtn"));
    connect(m_panel->searchItemRetryBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(m_panel->searchItemChangeBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(m_panel->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    showShownFolder(m_shownFolder, kChosenFolderWidth);
    // A child widget is clipped to its parent, so the tip hangs on the row's parent to be able to
    // reach past the row.
    m_audioTrackTip = new BubbleTipsWidget(parentWidget());
    m_audioTrackTip->setAnchor(m_panel->helpBtn);
    m_audioTrackTip->setArrow(2, 0.46);
    m_audioTrackTip->setTextWidth(360);
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255), true);
}

// The preview is left out on purpose of the count: the arrow and the Cancel label follow the
// loading, format and retry blocks only.
bool SearchListItemWd::isDropDownOpen() const
{
    return isLoadingShown() || isFormatsShown() || isRetryShown();
}

// Single place where the flags become block visibility, widget height and item height, so call it
// after changing any of them by hand. The row is hidden meanwhile and shown at the end, which
// means that it comes out visible even if a caller had hidden it. A row without a list item is
// left as it is.
void SearchListItemWd::updateRowHeight()
{
    QListWidgetItem *item = listItem();
    if (!item)
        return;
    setVisible(false);
    // Bulk selection hides the blocks but leaves their flags alone, so blocks that were open come
    // back when the state ends.
    if (isBatchState()) {
        if (m_panel) {
            for (QWidget *block : { static_cast<QWidget *>(m_panel->retryBlock), static_cast<QWidget *>(m_panel->moviePlayerBlock),
                                    static_cast<QWidget *>(m_panel->loadingBlock), static_cast<QWidget *>(m_panel->detailBlock) })
                block->hide();
        }
        item->setSizeHint(QSize(0, kBatchHeight));
        m_ui->searchItemSnapshot->setFixedSize(128, 72);
        // The thumbnail is 128 wide here, and 128 less the badge's 20 gives 108.
        placeDownloadedBadge(108);
        m_ui->horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(kBatchHeight);
        m_ui->headConWd->setFixedWidth(70);
    } else {
        // The height is summed from the blocks that show, since a preview can stand below the
        // formats block at the same time.
        int height = kRowHeight;
        if (isLoadingShown())
            height += kLoadingHeight;
        if (isRetryShown())
            height += kRetryHeight;
        if (isFormatsShown()) {
            height += formatsPanelHeight();
            // The block is 10 shorter than the height counted for it, which leaves a gap below.
            // Before a list is built the panel height is 0, and qMax turns the resulting -10 into
            // 0.
            if (m_panel)
                m_panel->detailBlock->setFixedHeight(qMax(0, formatsPanelHeight() - 10));
        }
        if (isPreviewShown()) {
            height += previewHeight(siteType());
            if (m_panel)
                m_panel->moviePlayerBlock->setFixedHeight(previewHeight(siteType()));
        }
        // The item is 3 taller than the widget, which keeps neighbouring rows apart. In bulk
        // selection both heights are equal.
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

// Swaps the summary page and the controls that make no sense during bulk selection. The title is
// disabled because a click on it would open the result's page.
void SearchListItemWd::applyBatchState()
{
    const bool batch = isBatchState();
    m_ui->batchItemCheckbox->setVisible(batch);
    m_ui->downloadedData->setVisible(!batch);
    m_ui->searchItemPlayBtn->setVisible(!batch);
    m_ui->searchItemTitle->setEnabled(!batch);
    m_ui->stackedWidget->setCurrentIndex(batch ? 1 : 0);
    // Needed at the end, because the two states have different heights, margins and thumbnail
    // sizes.
    updateRowHeight();
}

// Builds a tip such as "Download MP3 320k" or "Download MP4 1080p" from the configured format and
// quality. For MP4, 8640 stands for the best quality. A number found in neither branch leaves the
// quality out and the tip ends after the format.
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

// The same picture on entering and leaving: the arrow depends on the drop-down, not on the
// pointer.
void SearchListItemWd::onDownloadBtnLeave()
{
    onDownloadBtnEnter();
}

// The format passed in counts only in bulk selection, before the panel exists, or while no quality
// is checked. isHidden reads the box's own hidden state, so the test also holds while the whole
// row is off screen.
void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    // Out of batch state the mark follows the quality a download would use.
    if (m_panel && m_ui->batchItemCheckbox->isHidden()) {
        if (const SearchListItemQualityWd *row = checkedQualityRow())
            format = row->downloadExt();
    }
    setDownloadedMark(isInLibrary(format));
    showLibraryState();
}

void SearchListItemWd::onFastDownloadFormatChanged()
{
    // In bulk selection the badge is left as it was; only the button's text follows the new
    // format.
    if (m_ui->batchItemCheckbox->isHidden())
        setDownloadedMark(isInLibrary(Config::instance()->downloadFormat().toLower()));
    showLibraryState();
}

// An item of several tracks is in the library once each of its tracks is, filed under links below its own.
bool SearchListItemWd::isInLibrary(const QString &format) const
{
    DataManage *library = DataManage::instance();
    // With three tracks, two filed files are not enough and the third is. The test is "at least",
    // so a higher count passes too.
    if (m_trackCount > 1)
        return library->downloadedBelow(m_url, format) >= m_trackCount;
    return library->isDownloaded(m_url, format);
}

// The one-click button of a row built after its item was filed says so, as the row that followed the download did;
// a download being followed tells its own progress.
void SearchListItemWd::showLibraryState()
{
    // A connection object tests true only while it is connected, so stopFollowingDownload lifts
    // this guard simply by disconnecting.
    if (m_followedFiling)
        return;
    const QString format = Config::instance()->downloadFormat();
    showQuickState(isInLibrary(format.toLower()) ? tr("In library") : format.toUpper());
}

// retranslateUi puts the form's own texts back, so the tip and the track count, which are made
// from data, have to be set again after it.
void SearchListItemWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    updateQuickDownloadTip();
    showTrackCount();
}

// The title's room depends on the row's width, so it is shortened anew on each resize.
void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    showElidedTitle();
    placeDownloadedBadge(m_ui->searchItemSnapshot->width() - 20);
    QWidget::resizeEvent(event);
}

// Needs the panel; changeEvent tests for it. The texts are set one by one because some depend on
// state, such as Login or Retry and the failure hint. The lookup uses the form's own context name,
// where its translations are filed.
void SearchListItemWd::retranslatePanel()
{
    const auto text = [](const char *source) { return QCoreApplication::translate("searchItemDetailInfo", source); };
    m_panel->label_4->setText(text("subtitles/lyrics"));
    m_panel->audioTrackLab->setText(text("Audio Track"));
    m_panel->label_3->setText(text("Loading..."));
    m_panel->label_8->setText(text("Parsing failed"));
    m_panel->label_7->setText(failureHint());
    m_panel->label_10->setText(text("Please log in to your YouTube account and try again."));
    // The retry icon doubles as the record of the failure's kind: showFailure hides it when a
    // sign-in is wanted. onSearchItemRetryBtnClicked reads it in the same way.
    m_panel->mp3BtnIcon_3->setText(m_panel->mp3BtnTitle_3->isHidden() ? tr("Login") : tr("Retry"));
    m_panel->searchItemChangeBtn->setText(text("Change "));
    m_panel->mp3BtnIcon_2->setText(text("Download"));
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255), true);
}

// Texts that follow the row's state are rebuilt here: the one-click button's label, the formats
// button's label and, if built, the panel. Other events go straight to the base class.
void SearchListItemWd::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    showLibraryState();
    if (m_panel) {
        m_ui->downloadBtnTitle->setText(isDropDownOpen() ? tr("Cancel") : tr("Download"));
        retranslatePanel();
    } else {
        m_ui->downloadBtnTitle->setText(tr("Download"));
    }
    applyMoreFormatsWidth(false);
}

// Needs the panel. The middle of the path is cut out, so that the drive and the last folder both
// stay readable.
void SearchListItemWd::showShownFolder(const QString &folder, int width)
{
    m_panel->searchItemPathLabel->setText(elideTextMiddle(folder, m_panel->searchItemPathLabel->font(), width));
}

void SearchListItemWd::showDownloadLabel()
{
    m_ui->downloadBtnIcon->setPixmap(QPixmap(arrowImage(false)));
    m_ui->downloadBtnTitle->setText(parseDownloadText());
}

// Reads the number in front of the unit letter, k for kind 1 and p for kinds 2 and 3. "320kbps"
// gives 320 and "1080p60" gives 1080. Without that letter the whole text is read, and text that is
// no number gives 0.
int SearchListItemWd::qualityNumber(int kind, const QString &qualityText)
{
    const QString text = qualityText.toLower();
    int cut = -1;
    if (kind == 1)
        cut = text.indexOf(QLatin1Char('k'));
    else if (kind == 2 || kind == 3)
        cut = text.indexOf(QLatin1Char('p'));
    return (cut < 0 ? text : text.left(cut)).toInt();
}

// The first press passes because the timer is not yet valid. A refused press does not restart the
// timer, so steady clicking gets through again once the interval has passed.
bool SearchListItemWd::pressedTooSoon(QElapsedTimer &lastPress)
{
    if (lastPress.isValid() && lastPress.elapsed() < kRepeatPressMs)
        return true;
    lastPress.start();
    return false;
}

// False can mean a full disk or that the row no longer exists, so a caller must return at once
// without touching a member.
bool SearchListItemWd::passesDiskCheck(const QString &folder)
{
    // The dialog runs a nested loop in which the result window may drop this row.
    QPointer<SearchListItemWd> self(this);
    const bool allowed = DiskFullDialog::allowsDownloadTo(folder);
    return self && allowed;
}

void SearchListItemWd::onQuickDownloadBtnEnter() { }

void SearchListItemWd::onQuickDownloadBtnLeave() { }

void SearchListItemWd::onQuickDownloadBtnClicked()
{
    if (pressedTooSoon(m_lastQuickPress))
        return;
    Config *config = Config::instance();
    // Whoever used the button needs no tip about it.
    if (config->firstTimeShowSearchHowToDownloadTooltip())
        config->setFirstTimeShowSearchHowToDownloadTooltip(false);
    // This kind is the wanted output, 2 for video and 1 for audio; any configured format other
    // than "mp4" counts as audio.
    const int kind = config->downloadFormat() == QLatin1String("mp4") ? 2 : 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    // The disk check inside may run a dialog, after which the row may be gone; without this guard
    // the timer would be touched in freed memory.
    QPointer<SearchListItemWd> self(this);
    quickDownload(kind, config->downloadQuality());
    // Counted from the end of the work, which may itself take a while.
    if (self)
        m_lastQuickPress.restart();
}

SearchDownloadRequest::Result SearchListItemWd::requestResult() const
{
    // Filled by position, so the order must match the fields of Result. Both kinds of request
    // start from these values.
    return { m_title, m_url, m_duration, m_thumbnailUrl, m_fileSize, m_ownFolderWanted, m_ownFolder };
}

// The request for a one-click download: the result and wanted quality, then the playlist title and
// search type if the row has data. The track language goes in only when it differs from the
// original audio, so its absence stands for the original.
QJsonObject SearchListItemWd::quickDownloadItem(int kind, int quality) const
{
    QJsonObject item = SearchDownloadRequest::oneClickItem(requestResult(), kind, quality);
    if (const ListItemPrivateData *data = itemData()) {
        item.insert(QStringLiteral("playlistTitle"), data->playlistTitle());
        item.insert(QStringLiteral("searchType"), data->searchType());
    }
    const QString track = Config::instance()->audioTrackLanguageName();
    if (track != kOriginalAudio)
        item.insert(QStringLiteral("audioTrackLanguage"), track);
    return item;
}

void SearchListItemWd::quickDownload(int kind, int quality)
{
    // Works out the folder only for the disk check. The request gets the row's own folder through
    // requestResult.
    const QString folder = m_ownFolder.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false)
                                                           : m_ownFolder.trimmed();
    if (passesDiskCheck(folder))
        queueQuickDownload(kind, quality);
}

void SearchListItemWd::queueQuickDownload(int kind, int quality)
{
    // m_kind is what the result is, not the output asked for in kind. It can still be -1 before a
    // reply has settled it, or 4 for pictures; neither can be downloaded this way, so the user is
    // told and nothing is queued.
    if (m_kind < 1 || m_kind > 3) {
        showFailedToAdd();
        return;
    }
    // The batch call takes a list under "url"; this one holds a single item.
    DataManage::instance()->batchDownload(QJsonObject { { "url", QJsonArray { quickDownloadItem(kind, quality) } } },
                                          true);
    followDownload();
}

// Stops any earlier following first. Otherwise a second press would leave two sets of connections
// and the older pair could no longer be disconnected.
void SearchListItemWd::followDownload()
{
    stopFollowingDownload();
    m_filedTracks.clear();
    DataManage *manager = DataManage::instance();
    m_followedChange = connect(manager, &DataManage::sUpdateLibraryItem, this,
                               &SearchListItemWd::onFollowedDownloadChanged);
    m_followedFiling = connect(manager, &DataManage::sArchivesLibraryItem, this,
                               &SearchListItemWd::onFollowedDownloadFiled);
    showQuickState(QStringLiteral("0%"));
}

void SearchListItemWd::stopFollowingDownload()
{
    disconnect(m_followedChange);
    disconnect(m_followedFiling);
}

// The slash keeps neighbours apart: for a row at ".../album", ".../album/1" is one of its tracks
// and ".../album2" is not. The source link loses its download parameters first, since m_url is
// compared without them.
bool SearchListItemWd::isFollowed(const LibraryItem &item) const
{
    const QString source = stripDownloadParams(item.sourceUrl);
    return source == m_url || (m_trackCount > 1 && source.startsWith(m_url + QLatin1Char('/')));
}

// The signal tells of any library item, so foreign items are passed over. For a result of several
// tracks the percentage is that of the track which reported last.
void SearchListItemWd::onFollowedDownloadChanged(LibraryItemPtr item)
{
    if (!item || !isFollowed(*item) || !item->isDownloading())
        return;
    // The state is a set of bits, hence the mask. The first failure ends the following, for
    // several tracks as well, and the button goes back to naming the format.
    if (item->progressState() & DataManage::ProgressFailed) {
        stopFollowingDownload();
        showQuickState(Config::instance()->downloadFormat().toUpper());
        return;
    }
    showQuickState(QStringLiteral("%1%").arg(qBound(0, item->progress(), 100)));
}

void SearchListItemWd::onFollowedDownloadFiled(LibraryItemPtr item)
{
    if (!item || !isFollowed(*item))
        return;
    // A set of file ids, so a track announced twice counts once. With three tracks the button
    // changes when the third different id comes in; a single item passes on its first.
    m_filedTracks.insert(item->fileId);
    if (m_trackCount > 1 && m_filedTracks.size() < m_trackCount)
        return;
    stopFollowingDownload();
    showQuickState(tr("In library"));
    setDownloadedMark(true);
}

void SearchListItemWd::showQuickState(const QString &text)
{
    m_ui->mp3BtnText->setText(text);
    // The button's own size hint ignores the icon and label laid out inside it.
    QPushButton *button = m_ui->searchItemQuickDownloadBtn;
    // Worked out again for each text, so the button can shrink after a long label, though not
    // below the fixed minimum.
    button->setMinimumWidth(qMax(kQuickButtonMinWidth, button->layout()->sizeHint().width()));
}

void SearchListItemWd::showFailedToAdd()
{
    QWidget *list = parentWidget() ? parentWidget() : this;
    const QPoint topLeft = list->mapToGlobal(list->geometry().topLeft()) - QPoint(0, 50);
    AutoCloseFailedBox::showMessage(tr("Failed to add."), QRect(topLeft, QSize(list->width(), 50)), this, true);
}

// Works as a toggle on the row's state. Loading collapses, a failure is dismissed, an open list
// closes, a finished list opens, and anything else shows the loading block and asks for the
// formats. Results of several tracks never get that far and open their track list instead.
void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    if (!m_moreFormatsEventSent) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_more_format"));
        m_moreFormatsEventSent = true;
    }
    // The formats of an item of several tracks are those of its first track: its list offers them all.
    if (m_trackCount > 1) {
        onTracksMarkClicked();
        return;
    }
    ensureDetailPanel();
    if (isLoadingShown()) {
        collapseDetails();
        return;
    }
    if (isRetryShown() && !isFormatsShown()) {
        setRetryShown(false);
        showDownloadLabel();
        // Zero means that no reply is awaited, so one still on its way for this row is ignored.
        m_parseCallbackId = 0;
        return;
    }
    // Right for each branch that opens something; only the closing branch replaces it.
    QString label = tr("Cancel");
    takeOpenFocus();
    if (isFormatsShown()) {
        setFormatsShown(false);
        label = parseDownloadText();
    } else if (m_formatsReady) {
        setFormatsShown(true);
    } else {
        m_panel->loadingBlock->show();
        setLoadingShown(true);
    }
    m_ui->downloadBtnTitle->setText(label);
    // Read again on each click, since the folder may have changed elsewhere since the panel was
    // built.
    m_shownFolder = StoragePath::instance()->currentLocation(false);
    showShownFolder(m_shownFolder, kChosenFolderWidth);
    // A reply fetched for an earlier row of this result opens the list without asking the engine.
    if (itemData() && itemData()->hasParsedReply())
        applyReply(200, itemData()->parseReply());
    // Not reached with a stored reply that built the list: that sets m_formatsReady and swaps the
    // loading block for the formats.
    if (!m_formatsReady && isLoadingShown())
        requestFormats();
    if (QListWidget *list = listItem() ? listItem()->listWidget() : nullptr)
        list->scrollToItem(listItem());
    // Read from the blocks themselves after all steps above, since a stored reply may already have
    // changed what is shown.
    m_ui->downloadBtnIcon->setPixmap(
        QPixmap(arrowImage(!m_panel->detailBlock->isHidden() || !m_panel->loadingBlock->isHidden())));
}

void SearchListItemWd::requestFormats()
{
    // Tolerant mode accepts a link with characters that should have been escaped, such as a space,
    // instead of rejecting it.
    const QString url = QUrl::fromEncoded(m_url.toUtf8(), QUrl::TolerantMode).toString();
    // Replies reach the row through its result's data; without it none would.
    m_parseCallbackId = itemData() ? itemData()->askFormats(url) : 0;
    if (m_parseCallbackId <= 0) {
        // No engine or a refused request: nothing will ever answer, so fail now rather than load for ever.
        qWarning() << "[SearchListItemWd] format request refused:" << m_parseCallbackId;
        m_parseCallbackId = 0;
        // Any status other than 200 leads to the failure branch, so 0 serves for a request that
        // never went out.
        applyReply(0, QString());
    }
}

// Takes a reply fetched elsewhere and then acts as a click. With the list built, that click finds
// m_formatsReady set and opens a closed drop-down without asking the engine.
void SearchListItemWd::applyParsedReply(const QString &response)
{
    applyReply(200, response);
    onSearchItemDownloadBtnClicked();
}

void SearchListItemWd::onSearchItemPlayBtnClicked()
{
    ensureDetailPanel();
    if (isPreviewShown()) {
        stopPreview();
        return;
    }
    // Taken before this row moves the container or sets its own flag, so that the preview passes
    // from one row to the next in order.
    takePreviewFocus();
    m_ui->searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    const SearchItemGroupPtr shared = group();
    // There is one container for all rows. Adding it to this layout reparents it, which takes it
    // out of the panel that held it before. The new holder is recorded so that the group knows
    // where it is.
    if (shared && shared->previewContainer) {
        shared->setContainerHolder(this);
        m_panel->moviePlayerBlock->layout()->addWidget(shared->previewContainer);
        shared->previewContainer->show();
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_result_preview"),
                                      QStringLiteral("view_time"), m_duration);
    setPreviewShown(true);
    qDebug() << "[Player]" << m_player;
    // Given after the container is in place and the block is shown.
    CefBridge::instance()->setVideoData(m_player);
    if (QListWidget *list = listItem() ? listItem()->listWidget() : nullptr) {
        const int row = list->row(listItem());
        // Bringing the next row to the bottom edge leaves this one, now taller, fully in view
        // above it. The last row has no next: in a list of 10, row 9 gives min(10, 9), which is
        // the row itself.
        QListWidgetItem *below = list->item(qMin(row + 1, list->count() - 1));
        list->scrollToItem(below, QAbstractItemView::PositionAtBottom);
    }
}

void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    ensureDetailPanel();
    // A non-zero id means that a request is still out, so a second press cannot start another.
    if (m_parseCallbackId != 0 || !isRetryShown())
        return;
    // The icon shows for ordinary failures, where asking again is enough.
    if (!m_panel->mp3BtnTitle_3->isHidden()) {
        setLoadingShown(true);
        requestFormats();
        return;
    }
    // The failure asked for a sign-in: the browser opens the site's sign-in page unless the cookies are there.
    if (ListItemPrivateData *data = itemData()) {
        // The stored failure reply names both links: the page to sign in on and the source that
        // asked for it.
        const QJsonObject code = jsonObjectFromString(data->parseReply()).value(QStringLiteral("code")).toObject();
        const QString redirect = textOf(code, "redirect_url");
        QString cookies;
        if (!CefCookiesManage::instance()->cookiesForUrl(redirect, cookies))
            CefCookiesManage::instance()->requestSiteLogin(redirect, textOf(code, "source_url"), QString(),
                                                           CefCookiesManage::OpParseResult, -1);
        // If the failed reply were kept, the next click on the formats button would apply it again
        // and fail in the same way.
        data->resetParseReply(false);
    }
    m_parseCallbackId = 0;
    // A preview that went on with the drop-down cleared would keep playing in a block no longer counted.
    if (isPreviewShown())
        stopPreview();
    // After the sign-in branch the drop-down closes, and the user opens it again to send a new
    // request.
    clearDropDownStates(true);
    showDownloadLabel();
}

void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    // Made here rather than by the static helper: the result window may drop this row while the dialog runs,
    // and a dialog on the stack with the row as parent would then be freed twice.
    QPointer<SearchListItemWd> self(this);
    QPointer<QFileDialog> dialog = new QFileDialog(this, tr("Change saved Folder"), m_shownFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // Both can be gone after the nested loop: the row may have been dropped, and the dialog, as
    // its child, with it.
    if (!self || !dialog)
        return;
    // value(0) gives an empty string for an empty list, so a cancelled dialog and an empty choice
    // leave by the same return.
    const QString picked = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    if (picked.isEmpty())
        return;
    const QString folder = picked + QLatin1Char('/');
    StoragePath *paths = StoragePath::instance();
    paths->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Search"));
    m_shownFolder = folder;
    showShownFolder(folder, kChosenFolderWidth);
    // The global folder was set just before. If it now reads back as the picked one, the row needs
    // no folder of its own and goes on following the global one; only when it differs does the row
    // keep the choice for itself.
    m_ownFolderWanted = folder != paths->currentLocation(false);
    m_ownFolder = m_ownFolderWanted ? folder : QString();
}

void SearchListItemWd::onSubtitlesCheckBtnToggled(bool bToggled)
{
    ensureDetailPanel();
    Config::instance()->setSearchDownloadSubtitles(bToggled);
}

// Puts the first entry named English in front and keeps the others in order: French, English,
// German becomes English, French, German. It appends, so it must run only once for a row, which
// m_formatsLoaded ensures.
void SearchListItemWd::setSubtitles(const QJsonArray &entries)
{
    int english = -1;
    for (int i = 0; i < entries.size() && english < 0; ++i) {
        if (textOf(entries.at(i).toObject(), "showname").toLower() == QLatin1String("english"))
            english = i;
    }
    if (english >= 0)
        m_subtitles.append(entries.at(english));
    for (int i = 0; i < entries.size(); ++i) {
        if (i != english)
            m_subtitles.append(entries.at(i));
    }
}

// Kept as compact JSON text. Without a "meta" object the text stays empty, and
// chosenQualityRequest then reads it back as an empty object.
void SearchListItemWd::setParseMeta(const QJsonObject &data)
{
    m_metaText.clear();
    if (data.contains(QLatin1String("meta")))
        m_metaText = QString::fromUtf8(
            QJsonDocument(data.value(QLatin1String("meta")).toObject()).toJson(QJsonDocument::Compact));
}

// Replies with another id, such as one for a request that was since replaced or given up, are
// dropped. Zero is refused separately, because it is the mark for not waiting.
void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_parseCallbackId == 0)
        return;
    applyReply(httpcode, response);
}

// Ends the wait. The retry block opens only if the user is still looking at the loading block, so
// a late failure does not reopen a closed drop-down. With changeTexts false the earlier texts
// stay. The code is stored so that a language switch can word the hint again. Needs the panel.
void SearchListItemWd::showFailure(bool signIn, bool changeTexts, int code)
{
    m_parseCallbackId = 0;
    if (isLoadingShown())
        setRetryShown(true);
    if (!changeTexts)
        return;
    m_panel->mp3BtnTitle_3->setVisible(!signIn);
    m_panel->mp3BtnIcon_3->setText(signIn ? tr("Login") : tr("Retry"));
    m_panel->label_10->setVisible(signIn);
    m_panel->label_7->setVisible(!signIn);
    m_failureCode = code;
    m_panel->label_7->setText(failureHint());
}

QString SearchListItemWd::failureHint() const
{
    const QString words = ParseFailure::text(m_failureCode);
    // Codes without words of their own fall back on a general hint.
    return words.isEmpty() ? QCoreApplication::translate("searchItemDetailInfo", "Please try again later.") : words;
}

// Checks a reply in stages: the HTTP status, the JSON, the engine's own code, where "0000" means
// success, and last whether there is anything to list. Each failure leaves m_formatsLoaded false,
// so a retry can still fill the row.
void SearchListItemWd::applyReply(int httpcode, const QString &response)
{
    // A row builds its lists once; every later reply is dropped.
    if (m_formatsLoaded)
        return;
    m_formatsReady = false;
    setFormatsPanelHeight(0);
    ensureDetailPanel();
    if (httpcode != 200) {
        showFailure(false, isLoadingShown(), httpcode);
        return;
    }
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        showFailure(false, false);
        return;
    }
    const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
    const QString error = textOf(code, "error");
    if (error != QLatin1String("0000")) {
        // These two codes ask for a sign-in and turn the button into Login. A code that is not a
        // number becomes 0.
        showFailure(error == QLatin1String("10003") || error == QLatin1String("100032"), true, error.toInt());
        return;
    }
    // Once true it stays true, so a value set before the reply is not lost when the reply names
    // another source.
    m_youtubeOrSoundCloud = m_youtubeOrSoundCloud || offersWav(textOf(code, "source_url"));
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    setParseMeta(data);
    if (!buildFormatList(data)) {
        showFailure(false, false);
        return;
    }
    qInfo() << "[SearchListItemWd] formats shown:" << m_title;
}

// Returns false if the reply has no audio, video or picture, before any list is built. Otherwise
// it fills the panel, measures it and opens it if the user still waits.
bool SearchListItemWd::buildFormatList(const QJsonObject &data)
{
    const QJsonArray audios = data.value(QStringLiteral("audios")).toArray();
    const QJsonArray videos = data.value(QStringLiteral("videos")).toArray();
    const QJsonArray images = data.value(QStringLiteral("images")).toArray();
    // Only an unknown kind is settled here. Videos win over audio and audio over pictures, since a
    // video result usually lists audio too.
    if (m_kind == -1)
        m_kind = !videos.isEmpty() ? 3 : !audios.isEmpty() ? 1 : !images.isEmpty() ? 4 : -1;
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty())
        return false;
    // Set before the widgets are made, so a second reply cannot add the same rows again.
    m_formatsLoaded = true;
    setSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    // Sums the panel's height: 90 as the base, 22 for subtitles, 22 for audio tracks and the
    // columns' own height. With columns of 200 and both lines that is 334, and updateRowHeight
    // then makes the block 324.
    int height = 90;
    if (!m_subtitles.isEmpty()) {
        fillSubtitles();
        height += 22;
    }
    const QString edition = AppInfo::instance()->appName();
    m_panel->subtitleConWd->setVisible(edition != QLatin1String("Ospreyal") && !m_subtitles.isEmpty());
    auto *layout = static_cast<QBoxLayout *>(m_panel->qualityWd->layout());
    SearchFormatColumns columns(this, m_qualityGroup, layout, m_panel->audioTrackCombo, m_youtubeOrSoundCloud);
    // The order of these calls decides which column stands first.
    if (edition == QLatin1String("Reelpath") || edition == QLatin1String("Larkwen")) {
        columns.buildVideoList(videos);
        columns.buildAudioList(audios);
    } else {
        columns.buildAudioList(audios);
        columns.buildVideoList(videos);
    }
    if (columns.trackNames().isEmpty())
        m_panel->audioTrackWd->hide();
    if (!m_panel->audioTrackWd->isHidden())
        height += 22;
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Measured after both columns and the spacer are in the layout; earlier it would come out too
    // small.
    const int columnsHeight = layout->sizeHint().height();
    height += columnsHeight;
    m_panel->qualityWd->setFixedHeight(columnsHeight);
    columns.checkLastWhenNoneChecked();
    // Has to precede setFormatsShown, because the row's height is taken from this value.
    setFormatsPanelHeight(height);
    m_formatsReady = true;
    // True only if the user still waits. If the drop-down was closed meanwhile, the finished list
    // stays ready for the next click.
    if (isLoadingShown())
        setFormatsShown(true);
    if (const SearchListItemQualityWd *selected = columns.selectedRow())
        setDownloadedMark(isInLibrary(selected->downloadExt()));
    return true;
}

void SearchListItemWd::fillSubtitles()
{
    IconDropdown *combo = m_panel->subtitlesCombo;
    combo->clear();
    // "None" takes index 0, so the entry at i - 1 stands at index i, and the loop starts at 1.
    combo->addIconItem(QStringLiteral("None"), QStringLiteral("None"));
    const QString saved = Config::instance()->searchSubtitleLanguage();
    int match = -1;
    int english = -1;
    for (int i = 1; i <= m_subtitles.size(); ++i) {
        const QJsonObject entry = m_subtitles.at(i - 1).toObject();
        const QString code = textOf(entry, "abbr");
        combo->addIconItem(subtitleDisplayName(textOf(entry, "showname"), code), code);
        combo->setItemData(i, textOf(entry, "url"), kSubtitleLinkRole);
        if (saved.toLower() == code.toLower())
            match = i;
        if (code.toLower() == QLatin1String("en"))
            english = i;
    }
    // The saved language wins, then English, then the first one listed. With "fr" saved and only
    // German and English on offer, English is chosen. Nothing saved, or "None", selects index 0.
    // Index 1 exists because the caller skips an empty list.
    int current = 1;
    if (saved.isEmpty() || saved == QLatin1String("None"))
        current = 0;
    else if (match >= 0)
        current = match;
    else if (english >= 0)
        current = english;
    combo->setCurrentIndex(current);
}

// Climbs from the checked button to the quality row around it, so the button may sit at any depth
// inside that row. Gives null when nothing is checked, which callers must expect.
SearchListItemQualityWd *SearchListItemWd::checkedQualityRow() const
{
    for (QAbstractButton *button : m_qualityGroup->buttons()) {
        if (!button->isChecked())
            continue;
        for (QObject *up = button->parent(); up; up = up->parent()) {
            if (auto *row = qobject_cast<SearchListItemQualityWd *>(up))
                return row;
        }
    }
    return nullptr;
}

// Describes the checked quality for a request. With none checked it holds only the usual extension
// for the result's kind, and an empty one for a kind outside 1 to 4; the link then stays empty.
SearchDownloadRequest::Chosen SearchListItemWd::checkedQuality() const
{
    SearchDownloadRequest::Chosen chosen;
    chosen.withStandby = true;
    static const char *const defaults[] = { "", "mp3", "mp4", "mp4", "jpg" };
    chosen.ext = QLatin1String(m_kind >= 1 && m_kind <= 4 ? defaults[m_kind] : "");
    const SearchListItemQualityWd *row = checkedQualityRow();
    if (!row)
        return chosen;
    chosen.kind = row->kind();
    chosen.number = qualityNumber(chosen.kind, row->qualityText());
    chosen.link = row->link();
    chosen.audioLink = row->audioLink();
    chosen.ext = row->downloadExt();
    chosen.standby = row->standbyUrls();
    return chosen;
}

// An empty combo has index -1, which gives an empty string here.
QString SearchListItemWd::comboData(const IconDropdown *combo, int role)
{
    return combo->currentIndex() < 0 ? QString() : combo->itemData(combo->currentIndex(), role).toString();
}

// Also works before the panel is built: the subtitle link, the track link and the metadata are
// then empty.
QJsonObject SearchListItemWd::chosenQualityRequest() const
{
    const QString subtitles = m_panel ? comboData(m_panel->subtitlesCombo, kSubtitleLinkRole) : QString();
    SearchDownloadRequest::Chosen chosen = checkedQuality();
    QString trackLink;
    if (m_panel) {
        const AudioTrackChoice tracks(m_panel->audioTrackCombo);
        const int track = tracks.trackFor(checkedQualityRow());
        trackLink = tracks.trackLink(track);
        // A manifest's video link holds every track: it names the chosen one as well.
        chosen.link = tracks.withTrackLanguage(chosen.link, track);
    }
    QJsonObject request = SearchDownloadRequest::chosenQuality(requestResult(), chosen, subtitles, trackLink,
                                                               QJsonDocument::fromJson(m_metaText.toUtf8()).object());
    const ListItemPrivateData *data = itemData();
    // The two keys are written even without data, as empty strings, whereas quickDownloadItem
    // leaves them out.
    request.insert(QStringLiteral("playlistTitle"), data ? data->playlistTitle() : QString());
    request.insert(QStringLiteral("searchType"), data ? data->searchType() : QString());
    return request;
}

// Checks the press interval and the disk first, then sends either a one-click request or the full
// one. The chosen languages are saved only for the full one.
void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    if (pressedTooSoon(m_lastQualityPress))
        return;
    // Empty when the row has no folder of its own; the disk check then looks at the current global
    // folder.
    const QString saveLocation = m_ownFolderWanted ? m_ownFolder.trimmed() : QString();
    if (!passesDiskCheck(saveLocation.isEmpty() ? StoragePath::instance()->currentLocation(false) : saveLocation))
        return;
    const AudioTrackChoice tracks(m_panel->audioTrackCombo);
    const int track = tracks.trackFor(checkedQualityRow());
    // An empty track link means that the original audio was chosen.
    GAnalytics::instance()->sendEvent(
        QLatin1String(tracks.trackLink(track).isEmpty() ? "dl_original_audio" : "dl_other_audio"));
    const SearchDownloadRequest::Chosen chosen = checkedQuality();
    if (chosen.link.isEmpty() && chosen.ext == QLatin1String("mp3")) {
        // An MP3 conversion of a source without separate audio goes the one-click way; the disk was checked.
        queueQuickDownload(1, chosen.number);
        return;
    }
    const QJsonObject request = chosenQualityRequest();
    qDebug().noquote() << "[downloadInfo]" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    Config *config = Config::instance();
    // Saved so that later rows start from the same choice; fillSubtitles reads the subtitle
    // language back.
    config->setSearchAudioTrackLanguage(m_panel->audioTrackCombo->itemData(track).toString());
    config->setSearchSubtitleLanguage(comboData(m_panel->subtitlesCombo, Qt::UserRole));
    ParsedDownloader::instance()->downloadParsedItem(request, false);
    // Counted again from the end, since the disk check and the request can take longer than the
    // interval.
    m_lastQualityPress.restart();
}

// Moves the downloaded mark to the extension of the quality just clicked, found by climbing to its
// row.
void SearchListItemWd::onQuickBtnClick(QAbstractButton *button)
{
    for (QObject *up = button ? button->parent() : nullptr; up; up = up->parent()) {
        if (const auto *row = qobject_cast<SearchListItemQualityWd *>(up)) {
            setDownloadedMark(isInLibrary(row->downloadExt()));
            return;
        }
    }
}

// Only the label changes. A row without a panel can ignore the news, because ensureDetailPanel
// reads the current folder when it builds.
void SearchListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_panel)
        showShownFolder(location, kAnnouncedFolderWidth);
}

void SearchListItemWd::onSearchItemTitleClicked()
{
    Pages::instance()->browseUrl(m_url, true);
}

void SearchListItemWd::onSubtitlesLanguageChanced(QString text)
{
    ensureDetailPanel();
    // Saves the item's data, not the text shown. A text that no item matches exactly leaves the
    // saved language as it was.
    const int index = m_panel->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_panel->subtitlesCombo->itemData(index).toString());
}

void SearchListItemWd::onAudioTrackLanguageChanced(QString text)
{
    ensureDetailPanel();
    // As with subtitles, an unmatched text changes nothing; the saved value is later compared with
    // the tracks on offer by its data.
    const int index = m_panel->audioTrackCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_panel->audioTrackCombo->itemData(index).toString());
}
