#pragma once

#include "app/languagenotify.h"
#include "data/libraryitem.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class DownloadingMenu;
class QListWidgetItem;

namespace Ui {
class DownloadingOperateWd;
}

// One unfinished download in the queue page: thumbnail, site icon, title and badges, the status or data line, the
// progress and the operate, erase and end buttons. It turns clicks into requests for the page and acts itself only
// to end a live recording, to ask for a site sign-in and to open the problem report.
class DownloadingOperateWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    // `parent` is the widget the row shows in (the page when none is given).
    DownloadingOperateWd(int fileId, int progressState, QListWidgetItem *listItem, const LibraryItemPtr &item,
                         QWidget *page, QWidget *parent = nullptr);
    ~DownloadingOperateWd() override;

    // The state a click on the operate button asks for, or -1 when the click does nothing.
    static int nextStateOnClick(int progressState);

    int fileId() const { return m_fileId; }
    int progressState() const { return m_progressState; }
    QListWidgetItem *listItem() const { return m_listItem; }
    bool isLive() const;

    void setProgressState(int state);
    void setStatus(const QString &text, bool isError);
    // A plain status by its untranslated words, then what the download holds ("  310B/2.29MB  0%", or "").
    void setHeldStatus(const QString &key, const QString &held);
    void setStatusVisible(bool visible);
    void setProgress(int percent);
    void setSpeed(const QString &text);
    void setSizeText(const QString &text);
    void setFormat(const QString &format);
    void setDuration(const QString &text);
    void setTitle(const QString &title);
    void setRowNumber(int number);
    void setQualityText(const QString &text);
    void setQualityVisible(bool visible);
    void setSubtitleVisible(bool visible);
    void setLrcBadge();
    void setLive(bool live);
    // The picked audio language was not in the stream: a note says the original sound came instead.
    void setAudioTrackMissing(bool missing);
    void setSourceUrl(const QString &url);
    void setLoginUrl(const QString &url) { m_loginUrl = url; }
    void setErrorCode(int code) { m_resultCode = code; }
    // The kind's picture stands in the tile until a picture of the media arrives.
    void setMediaLocation(int kind);
    void setThumbnail(const QString &url);
    void setFavicon(const QString &url);
    // Draws a picture on the 124x70 tile: 70 px high, centred, cut evenly or with grey bars at the sides.
    void showThumbnail(const QPixmap &picture);

    void onLanguageChanged() override;

signals:
    void oprateBtnClicked(int fileId, int type);
    void sRemoveItem(int fileId);

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onDownloadingStatusClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();
    void onEndDownloadClicked();
    void onPrivateVideoLoginClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // What a click on the status line does.
    enum class StatusAction { None, Retry, Report, SignIn };

    static QString translatedStatusKey(const QString &key);
    void refreshOperateButton();
    void setOperateImages(const QString &normal, const QString &hover);
    void setButtonTooltips();
    void setPlainStatus(const QString &text, const QString &key);
    // Right after the pending sign-in downloads were restarted, their old sign-in error is not shown once.
    bool waitsOnceAfterSignInRestart();
    void setErrorStatus(const QString &text);
    void setStatusStyle(const QString &color);
    void showErrorLine(const QString &text, const QString &actionText, StatusAction action);
    void layoutTitle(int budget);
    int badgesWidth(bool countLive) const;
    void openReport();
    void translateAudioNote();
    void openSiteInBrowse();
    void fitLoginButton();
    // The user's Retry asks the row's site again, for the pictures it failed to give too.
    void askPicturesAgain();

    std::unique_ptr<Ui::DownloadingOperateWd> m_ui;
    int m_fileId;
    int m_progressState;
    QListWidgetItem *m_listItem;
    LibraryItemPtr m_item;
    QPointer<QWidget> m_page;
    QPointer<DownloadingMenu> m_menu;
    QString m_statusKey;
    QString m_statusHeld; // follows the plain status in every language
    QString m_errorText; // what the failure said, for its line in another language
    bool m_showsError = false;
    StatusAction m_statusAction = StatusAction::None;
    int m_resultCode = 200;
    QString m_title;
    QString m_sourceLink;
    QString m_loginUrl;
    QString m_duration;
    int m_kind = 0;
    QString m_thumbnailUrl;
    QString m_kindTile;
    bool m_thumbnailShown = false;
    bool m_thumbnailSettled = false;
    QString m_faviconUrl;
};
