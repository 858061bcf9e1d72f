#pragma once

#include "data/libraryitem.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace Ui {
class DownloadedOperateWd;
}

// One row of a library list: thumbnail, site icon, title, badges and the info line of one finished download,
// with hover buttons and a menu. It reports every action to its page as a signal carrying the file id; only
// adding to the play queue it does itself.
class DownloadedOperateWd final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 124;
    static constexpr int kThumbnailHeight = 70;
    static constexpr int kFaviconSize = 16;

    // `parent` is the widget the row shows in (the page when none is given).
    DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *page, QWidget *parent = nullptr);
    ~DownloadedOperateWd() override;

    void setLibraryItem(const LibraryItemPtr &item);
    void setNew(bool isNew);
    void setIndex(int index);
    void setDateText(const QString &text);
    void setSizeText(const QString &text);
    void setFormat(const QString &format);
    void setKind(int kind);
    void setQualityVisible(bool visible);
    void setQualityText(const QString &text);
    void setSubtitleVisible(bool visible);
    void setLyricsBadge();
    // The subtitles or lyrics asked for could not be fetched: the badge says so in words. Before setTitle.
    void setSideFileMissing();
    void setDuration(const QString &text);
    // Stands in the tile until setThumbnail's picture arrives; kind bits as in LibraryItem.
    void setKindPicture(int kind);
    // A web address (fetched into the snapshot cache) or a picture file.
    void setThumbnail(const QString &text);
    void setFavicon(const QString &url);
    void setTitle(const QString &title);
    // Shown before the size; hidden when empty.
    void setArtist(const QString &artist);
    int fileId() const { return m_fileId; }

    // The 124 x 70 tile of a picture: scaled to 70 px high, centred on light grey.
    static QPixmap thumbnailTile(const QPixmap &picture);
    // The converter request of a converter menu entry (0 converter, 1 compressor, 2 trimmer, 3 merger).
    static QJsonObject converterRequest(int index, const QString &filePath);

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);
    void sAddPlaylist(int fileId);
    // A menu of the row is about to show: the page keeps its rows in place while it is open.
    void sMenuOpening(int fileId, QWidget *menu);

public slots:
    void onStateChange(int fileId);
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onAddPlaylist();
    void onOpenID3Link();
    void onOpenLrcLink();
    void onMoreBtnClicked();
    void onMenu(QPoint pt);
    void onMutaFormMenuClicked();
    void onMutaformMenu(QPoint pt);
    void onMutaFormMenu(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTooltips();
    void showSubtitleBadge();
    // The width the title may take beside its badges.
    int titleRoom() const;
    void setHoverButtonsVisible(bool visible);
    bool checkFileExists();
    void showMissingFileTip();
    void makeCurrent();
    QPoint menuAnchor(QPoint globalPoint) const;
    void showThumbnail(const QPixmap &picture);

    std::unique_ptr<Ui::DownloadedOperateWd> m_ui;
    int m_fileId;
    QListWidgetItem *m_listItem;
    QWidget *m_page;
    LibraryItemPtr m_item;
    int m_kind = 0;
    bool m_qualityShown = false;
    bool m_subtitleShown = false;
    bool m_lyricsBadge = false;
    bool m_sideFileMissing = false;
    QString m_title;
};
