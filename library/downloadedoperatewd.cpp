/*
 * Shows one library file as a row and turns what the user does to it into signals that carry the
 * file's id. Setters fill the labels and badges, while pictures arrive later through callbacks.
 * Buttons, double clicks and the row's menu end in the same slots, and those that need the file
 * first call checkFileExists, which counts a row without a library item as missing its file. The
 * whole title is kept in m_title and cut again whenever the row, its title area or the language
 * changes, with the visible badges taken off the room.
 */
#include "downloadedoperatewd.h"

#include "ui_downloadedoperatewd.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/ipcclient.h"
#include "app/linkextraction.h"
#include "app/shellhelpers.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "data/playlist.h"
#include "engine/datamanage.h"
#include "library/downloadedmenu.h"
#include "library/makerlinks.h"
#include "library/mutaformmenu.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/basedialog.h"
#include "widgets/kindpicture.h"
#include "widgets/mainwindowhook.h"
#include "widgets/picturefetcher.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>

namespace {

const char *const kAccentColor = "rgba(28, 141, 252, 1)";
const char *const kAudioBadgeColor = "rgba(55, 157, 241, 1)";
constexpr int kTitleReserve = 365;
constexpr int kBadgeGap = 11;
constexpr int kElideMargin = 20;
constexpr int kMaximisedShift = 186;
constexpr int kMenuOffset = 9;
constexpr int kConverterMenuOffset = 85;
constexpr int kDefaultPlaylist = 1;
constexpr int kArtistWidth = 220;
// The title row's fixed gaps after the title and after the quality badge.
constexpr int kTitleRowGaps = 16 + 8;
constexpr int kSideBadgeWidth = 30;
constexpr int kSideBadgePadding = 6;

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

bool mainWindowMaximised()
{
    return g_mainWindow && g_mainWindow->isMaximized();
}

// Keeps a menu of the given size inside the row's window, and inside the available area of the screen under the
// point: a menu that runs past the window's edge looks like a window of its own.
QPoint insideWindow(QPoint point, const QSize &size, const QWidget *row)
{
    // Null when the point lies on no screen, for instance in a gap between monitors.
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a screen the area is the menu's own rectangle at the point, which leaves the point
    // where it is.
    QRect area = screen ? screen->availableGeometry() : QRect(point, size);
    const QRect window = area.intersected(row->window()->geometry());
    // The window limits the menu only if its visible part can hold the whole menu; otherwise the
    // screen's area does.
    if (window.width() >= size.width() && window.height() >= size.height())
        area = window;
    // right() is the last pixel inside, hence the + 1: in an area from 100 to 899, a menu 200 px
    // wide starts at 700 at most and ends at 899. The outer qMax wins when the menu is larger than
    // the area, so its left edge stays in view.
    point.setX(qMax(area.left(), qMin(point.x(), area.right() + 1 - size.width())));
    point.setY(qMax(area.top(), qMin(point.y(), area.bottom() + 1 - size.height())));
    return point;
}

} // namespace

// The page is kept apart from the Qt parent, which may be another widget: the page is what the
// missing-file notice is laid over.
DownloadedOperateWd::DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *page, QWidget *parent)
    : QWidget(parent ? parent : page)
    , m_ui(std::make_unique<Ui::DownloadedOperateWd>())
    , m_fileId(fileId)
    , m_listItem(item)
    , m_page(page)
{
    m_ui->setupUi(this);
    m_ui->downloadedStatus->hide();
    m_ui->downloadedArtistLabel->hide();
    // The buttons appear only while the pointer is over the row; enterEvent and leaveEvent switch
    // them.
    setHoverButtonsVisible(false);
    // The play button has to lie above the duration and the widget below, or they would cover it.
    // The duration label also lets the mouse through, so a click on it reaches what is beneath.
    m_ui->downloadedDuration->stackUnder(m_ui->downloadedPlayBtn);
    m_ui->downloadedSnapshot->setFixedSize(kThumbnailWidth, kThumbnailHeight);
    setTooltips();
    m_ui->downloadedDuration->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->widget_7->stackUnder(m_ui->downloadedPlayBtn);
    const QString word = QStringLiteral("tunebrook");
    m_ui->downloadedLocationBtn->setStyleSheet(
        QStringLiteral("QPushButton{border: 0;background: transparent;padding: 0;"
                       "image: url(:/image/download_list_widget/open_folder_n.png);}"
                       "QPushButton:hover{background: transparent;"
                       "image: url(:/image/download_list_widget/open_folder_h_%1.png);}")
            .arg(word));
    m_ui->downloadedMoreBtn->setStyleSheet(
        QStringLiteral("QPushButton{border: 0;background: transparent;padding: 0;"
                       "image: url(:/image/download_list_widget/more_n.png);}"
                       "QPushButton:hover{background: transparent;"
                       "image: url(:/image/download_list_widget/more_h_%1.png);}")
            .arg(word));
    m_ui->addBtn->hide();
    // The title is cut to the room its row has, which the row's layout decides after the row's own resize.
    m_ui->widget_4->installEventFilter(this);
    connect(m_ui->downloadedLocationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(m_ui->downloadedMoreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
    // The event is sent here and not in onPlay, because the menu's play entry reports under
    // another name and a double click reports nothing. It is sent even when onPlay found no file.
    connect(m_ui->downloadedPlayBtn, &QPushButton::clicked, this, [this] {
        onPlay();
        sendEvent("file_play_click");
    });
    connect(m_ui->addBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMutaFormMenuClicked);
}

DownloadedOperateWd::~DownloadedOperateWd() = default;

void DownloadedOperateWd::setLibraryItem(const LibraryItemPtr &item)
{
    m_item = item;
}

void DownloadedOperateWd::setNew(bool isNew)
{
    // An empty style sheet takes the accent colour off again and lets the inherited look return.
    m_ui->downloadedIndex->setStyleSheet(isNew ? QStringLiteral("color: %1;").arg(QLatin1String(kAccentColor))
                                               : QString());
}

void DownloadedOperateWd::setIndex(int index)
{
    // The index counts from zero and is shown from one, with at least two digits: 0 gives "01", 9
    // gives "10" and 99 gives "100".
    m_ui->downloadedIndex->setText(QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')));
}

void DownloadedOperateWd::setDateText(const QString &text)
{
    m_ui->downloadedDateLabel->setText(text);
}

void DownloadedOperateWd::setSizeText(const QString &text)
{
    m_ui->downloadedSizeLabel->setText(text);
}

void DownloadedOperateWd::setFormat(const QString &format)
{
    // Compared in upper case, so "mp3" and "MP3" act alike. A format other than MP3, WAV or JPG
    // gets the video picture.
    const QString upper = format.toUpper();
    m_ui->downloadedFormatLabel->setText(upper);
    const bool audio = upper == QLatin1String("MP3") || upper == QLatin1String("WAV");
    QString icon = QStringLiteral("video.png");
    if (audio) {
        icon = QStringLiteral("audio.png");
        // Added after the badge's present style, so the form's other settings for it are not
        // replaced.
        m_ui->downloadedQuality->setStyleSheet(m_ui->downloadedQuality->styleSheet()
                                               + QStringLiteral("background:%1").arg(QLatin1String(kAudioBadgeColor)));
    } else if (upper == QLatin1String("JPG")) {
        icon = QStringLiteral("image.png");
        m_ui->downloadedPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_photo@2x.png")));
    }
    m_ui->label_4->setStyleSheet(QStringLiteral("border-image: url(:/image/download_list_widget/%1);").arg(icon));
}

void DownloadedOperateWd::setKind(int kind)
{
    m_kind = kind;
}

void DownloadedOperateWd::setQualityVisible(bool visible)
{
    // Kept as a flag because isVisible() is also false while the row itself is hidden, and
    // titleRoom needs to count the badge then too. The title is not cut again here, so the badge
    // takes room from the next setTitle on.
    m_qualityShown = visible;
    m_ui->downloadedQuality->setVisible(visible);
}

void DownloadedOperateWd::setQualityText(const QString &text)
{
    m_ui->downloadedQuality->setText(text);
}

void DownloadedOperateWd::setSubtitleVisible(bool visible)
{
    m_subtitleShown = visible;
    m_ui->downloadedSubtitle->setVisible(visible);
}

void DownloadedOperateWd::setLyricsBadge()
{
    // This flag and the one for the missing side file may be set in either order, since
    // showSubtitleBadge works out the text from both.
    m_lyricsBadge = true;
    showSubtitleBadge();
}

void DownloadedOperateWd::setSideFileMissing()
{
    m_sideFileMissing = true;
    m_ui->downloadedSubtitle->setStyleSheet(
        QStringLiteral("background:rgba(255,236,236,1);color:rgba(214,48,49,1);font-size:12px;border-radius:4px;"));
    showSubtitleBadge();
}

void DownloadedOperateWd::showSubtitleBadge()
{
    QLabel *badge = m_ui->downloadedSubtitle;
    if (!m_sideFileMissing) {
        badge->setText(m_lyricsBadge ? QStringLiteral("LRC") : QStringLiteral("CC"));
        return;
    }
    badge->setText(m_lyricsBadge ? tr("No lyrics") : tr("No subtitles"));
    badge->setToolTip(makeRichLabelText(m_lyricsBadge ? tr("The lyrics could not be downloaded with this song.")
                                                      : tr("The subtitles could not be downloaded with this video.")));
    // The words' width in the badge's own font, which its style sheet sets.
    badge->ensurePolished();
    // The padding counts on both sides: words 70 px wide give a badge of 82 px, while 10 px would
    // give 22 and is raised to 30.
    badge->setFixedWidth(
        qMax(kSideBadgeWidth, badge->fontMetrics().horizontalAdvance(badge->text()) + 2 * kSideBadgePadding));
}

void DownloadedOperateWd::setDuration(const QString &text)
{
    // Empty text and a zero length both hide the label; a later call with a real length shows it
    // again.
    const bool hidden = text.isEmpty() || text == QLatin1String("00:00");
    m_ui->downloadedDuration->setVisible(!hidden);
    if (!hidden)
        m_ui->downloadedDuration->setText(text);
}

void DownloadedOperateWd::setKindPicture(int kind)
{
    const QPixmap picture = kindPicture(kind);
    // A kind without a picture leaves the present one in place.
    if (!picture.isNull())
        m_ui->downloadedSnapshot->setPixmap(picture);
}

void DownloadedOperateWd::setThumbnail(const QString &text)
{
    // An address is fetched and anything else is read as a file path. Both answer through the
    // callback, and until then the row keeps the picture it has, such as the one from
    // setKindPicture.
    if (isValidUrl(text)) {
        PictureFetcher::instance()->fetchScaled(text, kThumbnailHeight, this,
                                                [this](const QPixmap &picture) { showThumbnail(picture); });
        return;
    }
    PictureFetcher::instance()->readFileLater(text, kThumbnailHeight, this,
                                              [this](const QPixmap &picture) { showThumbnail(picture); });
}

void DownloadedOperateWd::showThumbnail(const QPixmap &picture)
{
    // Keeps the present picture when loading failed, and keeps thumbnailTile from dividing by a
    // height of zero.
    if (picture.isNull())
        return;
    // The key names the source pixmap, so rows showing the same one share a finished tile. The
    // cache may drop entries at any time, which is why a miss simply builds the tile again.
    const QString key = QStringLiteral("librarytile:%1").arg(picture.cacheKey());
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        tile = thumbnailTile(picture);
        QPixmapCache::insert(key, tile);
    }
    m_ui->downloadedSnapshot->setPixmap(tile);
}

QPixmap DownloadedOperateWd::thumbnailTile(const QPixmap &picture)
{
    // The picture fills the height of the tile and keeps its shape: one of 1280 by 720 becomes
    // 16/9 of the tile's height wide.
    const int width = picture.width() * kThumbnailHeight / picture.height();
    const QPixmap scaled
        = picture.scaled(width, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap tile(kThumbnailWidth, kThumbnailHeight);
    tile.fill(QColor(247, 247, 247));
    QPainter painter(&tile);
    // Centred: a narrow picture leaves grey bands on both sides, while a wide one gets a negative
    // x and loses the same amount left and right.
    painter.drawPixmap((kThumbnailWidth - width) / 2, 0, scaled);
    return tile;
}

void DownloadedOperateWd::setFavicon(const QString &url)
{
    PictureFetcher::instance()->fetchScaled(url, kFaviconSize, this, [this](const QPixmap &icon) {
        if (!icon.isNull())
            m_ui->downloadedFavicon->setPixmap(icon);
    });
}

void DownloadedOperateWd::setTitle(const QString &title)
{
    // The uncut title is stored because later resizes cut it afresh; starting from the label's
    // text could only make it shorter.
    m_title = title;
    QLabel *label = m_ui->downloadedTitle;
    const int titleWidth = label->fontMetrics().horizontalAdvance(title);
    const int room = titleRoom();
    // A title that fits is shown whole, and one that does not is cut 20 px below the room. With
    // 300 px of room, a title of 295 px stays as it is and one of 310 px is cut to 280.
    label->setText(room < titleWidth ? elideTextRight(title, label->font(), room - kElideMargin) : title);
    // The tooltip is rich text, so characters such as < in a title are escaped to appear as typed.
    label->setToolTip(makeRichLabelText(title.toHtmlEscaped()));
}

int DownloadedOperateWd::titleRoom() const
{
    const QWidget *titleRow = m_ui->widget_4;
    const QLabel *label = m_ui->downloadedTitle;
    int room = 0;
    // Once laid out, the title row tells the room exactly; before, the row's page gives an estimate.
    if (titleRow->isVisible()) {
        // With a title row 500 px wide and the label at 0 without indent, 476 px remain; a quality
        // badge of 40 px leaves 436.
        room = titleRow->width() - label->x() - label->indent() - kTitleRowGaps;
        if (m_qualityShown)
            room -= m_ui->downloadedQuality->width();
        if (m_subtitleShown)
            room -= m_ui->downloadedSubtitle->width();
        return room;
    }
    // A parent 1000 px wide gives 635 px, and a quality badge of 40 px with its gap brings that to
    // 584. The event filter corrects the estimate when the title row is resized.
    room = (parentWidget() ? parentWidget()->width() : width()) - kTitleReserve;
    if (m_qualityShown)
        room -= m_ui->downloadedQuality->width() + kBadgeGap;
    if (m_subtitleShown)
        room -= m_ui->downloadedSubtitle->width() + kBadgeGap;
    return room;
}

void DownloadedOperateWd::setArtist(const QString &artist)
{
    QLabel *label = m_ui->downloadedArtistLabel;
    // An empty name hides the label and also clears the tooltip, so nothing of an earlier artist
    // stays behind.
    label->setVisible(!artist.isEmpty());
    label->setText(elideTextRight(artist, label->font(), kArtistWidth));
    label->setToolTip(artist.isEmpty() ? QString() : makeRichLabelText(artist.toHtmlEscaped()));
}

void DownloadedOperateWd::onStateChange(int fileId)
{
    if (fileId != m_fileId)
        return;
    // The state is read from the library, not from the signal, and a file that is no longer there
    // leaves the number's colour alone.
    if (const LibraryItemPtr item = DataManage::instance()->getItem(fileId, false))
        setNew(item->isNew());
}

bool DownloadedOperateWd::checkFileExists()
{
    // Shows the notice itself on failure, so callers only have to return.
    if (m_item && m_item->fileExists())
        return true;
    showMissingFileTip();
    return false;
}

void DownloadedOperateWd::showMissingFileTip()
{
    // Not modal: the row may be deleted while the toast shows.
    QWidget *page = m_page ? m_page : this;
    AutoCloseFailedBox::showMessage(tr("File does not exist"), QRect(page->mapToGlobal(QPoint(0, 0)), page->size()),
                                    page, false);
}

void DownloadedOperateWd::makeCurrent()
{
    // An entry taken out of its list has no list widget, and there is nothing to select then.
    if (m_listItem && m_listItem->listWidget())
        m_listItem->listWidget()->setCurrentItem(m_listItem);
}

void DownloadedOperateWd::onPlay()
{
    if (!checkFileExists())
        return;
    makeCurrent();
    // Only recolours the number in this row; the library's own state is not touched by it.
    setNew(false);
    emit sPlayItem(m_fileId);
}

void DownloadedOperateWd::onFileLocation()
{
    // Counted before the check, so the click is reported even when the file is gone.
    sendEvent("file_location_click");
    if (!checkFileExists())
        return;
    setNew(false);
    emit sOpenFileLocation(m_fileId);
}

void DownloadedOperateWd::onCopyLink()
{
    sendEvent("file_more_copy_click");
    // No check for the file here or in onOpenLinkInBrowser: both work with the link, which does
    // not depend on the file being on disk.
    setNew(false);
    emit sCopyLink(m_fileId);
}

void DownloadedOperateWd::onOpenLinkInBrowser()
{
    sendEvent("file_more_browse_click");
    setNew(false);
    emit sOpenLinkInBrowser(m_fileId);
}

void DownloadedOperateWd::onDelete()
{
    sendEvent("file_more_delete_click");
    // Sent without checking for the file, so an entry whose file has already vanished can still be
    // removed.
    emit sRemoveItem(m_fileId);
}

void DownloadedOperateWd::onAddPlaylist()
{
    sendEvent("file_more_playlist_click");
    if (!checkFileExists())
        return;
    // The signal follows only when the playlist reports that it took the file.
    if (Playlist::instance()->addFile(m_fileId, kDefaultPlaylist))
        emit sAddPlaylist(m_fileId);
}

void DownloadedOperateWd::onOpenID3Link()
{
    sendEvent("ad_click_more_ID3");
    const QString url = MakerLinks::tagEditorUrl(AppInfo::instance()->appName());
    // With no address for this edition the click does nothing further.
    if (!url.isEmpty())
        openUrlInBrowser(url);
}

void DownloadedOperateWd::onOpenLrcLink()
{
    sendEvent("ad_click_more_Lyric");
    const QString url = MakerLinks::lyricsFinderUrl(AppInfo::instance()->appName());
    if (!url.isEmpty())
        openUrlInBrowser(url);
}

QPoint DownloadedOperateWd::menuAnchor(QPoint globalPoint) const
{
    // In a maximised window the menu opens 186 px further left: an anchor at x 1700 becomes 1514.
    if (mainWindowMaximised())
        globalPoint.rx() -= kMaximisedShift;
    return globalPoint;
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    sendEvent("file_more_click");
    // pos() is relative to the button's container, so the container does the mapping to the
    // screen.
    onMenu(menuAnchor(m_ui->widget_2->mapToGlobal(m_ui->downloadedMoreBtn->pos())));
}

void DownloadedOperateWd::onMenu(QPoint pt)
{
    auto *menu = new DownloadedMenu(this);
    // A song keeps all entries. A video loses the playlist, tag and lyrics entries, and an image
    // loses the play entry as well.
    if (m_kind != LibraryItem::KindMusic)
        menu->setAddPlaylistVisible(false);
    if (m_kind == LibraryItem::KindImage)
        menu->setPlayVisible(false);
    // The tag fixer and the lyrics finder only make sense for a song.
    if (m_kind != LibraryItem::KindMusic || !MakerLinks::hasLinks(AppInfo::instance()->appName()))
        menu->setID3LrcVisible(false);
    // Placed only after the entries are hidden, because the setters change the height that
    // insideWindow works with.
    menu->move(insideWindow(pt - QPoint(kMenuOffset, kMenuOffset), menu->size(), this));
    // Sent before the menu is shown, so a listener receives it while it is not yet on the screen.
    emit sMenuOpening(m_fileId, menu);
    menu->show();
    menu->activateWindow();
    // The menu closes when it loses the focus, so it must be given the focus first.
    menu->setFocus();
    // show() returns at once and clicks are delivered only from the event loop, so connecting
    // after it misses none.
    connect(menu, &DownloadedMenu::sPlay, this, [this] {
        onPlay();
        sendEvent("file_more_play_click");
    });
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
    connect(menu, &DownloadedMenu::sAddPlaylist, this, &DownloadedOperateWd::onAddPlaylist);
    connect(menu, &DownloadedMenu::sOpenLinkID3, this, &DownloadedOperateWd::onOpenID3Link);
    connect(menu, &DownloadedMenu::sOpenLinkLrc, this, &DownloadedOperateWd::onOpenLrcLink);
}

void DownloadedOperateWd::onMutaFormMenuClicked()
{
    onMutaformMenu(menuAnchor(m_ui->addBtn->mapToGlobal(QPoint(0, 0))));
}

void DownloadedOperateWd::onMutaformMenu(QPoint pt)
{
    auto *menu = new MutaformMenu(this);
    connect(menu, &MutaformMenu::sAddConverter, this, &DownloadedOperateWd::onMutaFormMenu);
    // Hidden before the move, so that the menu's size is final when insideWindow uses it.
    if (m_kind == LibraryItem::KindMusic)
        menu->setMergerVisible(false);
    menu->move(insideWindow(pt - QPoint(kConverterMenuOffset, kMenuOffset), menu->size(), this));
    emit sMenuOpening(m_fileId, menu);
    menu->show();
    menu->activateWindow();
    menu->setFocus();
}

QJsonObject DownloadedOperateWd::converterRequest(int index, const QString &filePath)
{
    // The index from the converter menu picks the type by position, so 2 gives video_trimmer and
    // the order here must match the menu's. An index outside 0 to 3 gives an empty object.
    static const char *const types[] = { "video_converter", "video_compressor", "video_trimmer", "video_merger" };
    if (index < 0 || index > 3)
        return {};
    return { { QStringLiteral("filePath"), filePath }, { QStringLiteral("type"), QString::fromLatin1(types[index]) } };
}

void DownloadedOperateWd::onMutaFormMenu(int index)
{
    // Also ensures that m_item is set, which the request below reads without a test. Despite the
    // similar name, onMutaformMenu only shows the menu; this slot sends the chosen request.
    if (!checkFileExists())
        return;
    makeCurrent();
    setNew(false);
    IPCClient::instance()->sendData(converterRequest(index, m_item->filePath));
    // The main window gives way only after the request has been handed over.
    if (g_mainWindow)
        g_mainWindow->hide();
}

void DownloadedOperateWd::setTooltips()
{
    m_ui->downloadedLocationBtn->setToolTip(makeRichLabelText(tr("Open File Location")));
    m_ui->downloadedMoreBtn->setToolTip(makeRichLabelText(tr("More")));
}

void DownloadedOperateWd::setHoverButtonsVisible(bool visible)
{
    m_ui->downloadedPlayBtn->setVisible(visible);
    m_ui->downloadedLocationBtn->setVisible(visible);
    m_ui->downloadedMoreBtn->setVisible(visible);
}

void DownloadedOperateWd::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button takes the new mark off and reports the click, before the base class sees
    // the event.
    setNew(false);
    emit sClickedItem(m_fileId);
    QWidget::mousePressEvent(event);
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlay();
    QWidget::mouseDoubleClickEvent(event);
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    const QPoint point = menuAnchor(event->globalPos());
    setNew(false);
    // Reported before the menu is built, so a directly connected listener has finished by the time
    // it opens.
    emit sRightClickedItem(m_fileId);
    onMenu(point);
}

void DownloadedOperateWd::enterEvent(QEvent *event)
{
    setHoverButtonsVisible(true);
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent *event)
{
    setHoverButtonsVisible(false);
    m_ui->addBtn->hide();
    QWidget::leaveEvent(event);
}

void DownloadedOperateWd::resizeEvent(QResizeEvent *event)
{
    // May still work with the old width of the title area; the event filter cuts the title again
    // when the layout resizes it.
    setTitle(m_title);
    QWidget::resizeEvent(event);
}

bool DownloadedOperateWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->widget_4 && event->type() == QEvent::Resize)
        setTitle(m_title);
    // The base class returns false, so the title area still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void DownloadedOperateWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTooltips();
        // The badge's words, and with them its width, can change with the language, so the title
        // is cut after the badge is renewed.
        showSubtitleBadge();
        setTitle(m_title);
    }
    QWidget::changeEvent(event);
}
