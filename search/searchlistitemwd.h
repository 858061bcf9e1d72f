#pragma once

#include "basesearchitemobject.h"
#include "searchdownloadrequest.h"

#include "app/languagenotify.h"
#include "data/libraryitem.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class BubbleTipsWidget;
class IconDropdown;
class QAbstractButton;
class QButtonGroup;
class SearchListItemQualityWd;
class QLabel;

namespace Ui {
class SearchListItemWd;
class searchItemDetailInfo;
}

// The list row of one search result: bulk check box and row number, thumbnail with play button and duration or
// live badge, title, information line, one-click and more-formats buttons, and under them a drop-down panel,
// built on first need, with the loading block, the retry block, the format list and the preview player.
class SearchListItemWd final : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT

public:
    SearchListItemWd(int siteType, QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent = nullptr);
    ~SearchListItemWd() override;

    static constexpr int kRowHeight = 114;
    static constexpr int kBatchHeight = 96;
    static constexpr int kLoadingHeight = 85;
    static constexpr int kRetryHeight = 248;
    // A second press of a download button within this time queues nothing more.
    static constexpr int kRepeatPressMs = 1000;

    void setTitle(const QString &title);
    void setInfoLine(const QString &line);
    // Set the url first: whether an empty duration means a live stream depends on the site.
    void setDuration(const QString &duration, bool isShort);
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayerUrl(const QString &player) { m_player = player; }
    void setFormat(const QString &format) { m_format = format; }
    void setFormatNote(const QString &formatNote) { m_formatNote = formatNote; }
    void setFileSize(const QString &fileSize) { m_fileSize = fileSize; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setKind(int kind) { m_kind = kind; }
    void setParsed(bool parsed) { m_formatsReady = parsed; }
    void setDownloadFormats(const QJsonArray &formats) { m_downloadFormats = formats; }
    void setRowNumber(int number);
    // An item of several tracks says how many and opens them as a list; 0 or 1 shows no mark.
    void setTrackCount(int count);
    void setDownloadedMark(bool on);
    // Where the one-click tip's tail touches, on the screen: just right of the row's buttons, level with the
    // one-click button, so that the tip hides neither the buttons nor the titles it explains.
    QPoint guideAnchorPos() const;
    // For a result whose format reply is already at hand: the list is built from it and opened.
    void applyParsedReply(const QString &response);
    void setSubtitles(const QJsonArray &entries);
    void setParseMeta(const QJsonObject &data);

    // The one-click download in a download kind (1 MP3, 2 MP4, 3 PNG) at a quality number.
    void quickDownload(int kind, int quality);
    // The bulk item that download sends.
    QJsonObject quickDownloadItem(int kind, int quality) const;
    // The parsed-download request of the checked quality with the panel's subtitle and track.
    QJsonObject chosenQualityRequest() const;
    // "320k" gives 320, "1080p" 1080; kinds other than audio and video read the whole text.
    static int qualityNumber(int kind, const QString &qualityText);

    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString duration() const { return m_duration; }
    QString playerUrl() const { return m_player; }
    int kind() const { return m_kind; }
    int trackCount() const { return m_trackCount; }
    bool isFormatsReady() const { return m_formatsReady; }
    bool isFormatsLoaded() const { return m_formatsLoaded; }
    int parseCallbackId() const { return m_parseCallbackId; }
    bool hasOwnFolder() const { return m_ownFolderWanted; }
    QString ownFolder() const { return m_ownFolder; }
    QString parseMeta() const { return m_metaText; }
    static QString rowNumberText(int number);

    void stopPreview() override;
    void collapseDetails() override;
    void ensureDetailPanel() override;
    void updateRowHeight() override;
    void toggleChecked() override;
    void setChecked(bool checked) override;
    void applyBatchState() override;
    void onLanguageChanged() override;
    void updateQuickDownloadTip();

signals:
    void searchKeyword(QString keyword);

public slots:
    void onUpdateImage(const QPixmap &picture);
    void onCheckedChange(bool check);
    void onChecked(bool ischecked);
    void onSettingDownloadFormatChanged();
    void onSettingDownloadQualityChanged();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onUpdateRepeatDownTag(QString format);
    void onFastDownloadFormatChanged();
    void onQuickDownloadBtnEnter();
    void onQuickDownloadBtnLeave();
    void onQuickDownloadBtnClicked();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onSubtitlesCheckBtnToggled(bool bToggled);
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onQuickBtnClick(QAbstractButton *button);
    void onUseLocation(int locationId, QString location);
    void onSearchItemTitleClicked();
    void onTracksMarkClicked();
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);
    void onFollowedDownloadChanged(LibraryItemPtr item);
    void onFollowedDownloadFiled(LibraryItemPtr item);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // After a one-click download the row follows it: its one-click button shows the progress, then "In library".
    void followDownload();
    void stopFollowingDownload();
    // The item one-click started: the row's own link, or, for an item of several tracks loaded as its list, a
    // track under it.
    bool isFollowed(const LibraryItem &item) const;
    void showQuickState(const QString &text);
    bool isInLibrary(const QString &format) const;
    void showLibraryState();
    void styleButtons();
    void applyMoreFormatsWidth(bool atConstruction);
    void placeDownloadedBadge(int x);
    void retranslatePanel();
    void showElidedTitle();
    void showTrackCount();
    bool isDropDownOpen() const;
    SearchDownloadRequest::Result requestResult() const;
    SearchDownloadRequest::Chosen checkedQuality() const;
    SearchListItemQualityWd *checkedQualityRow() const;
    static QString comboData(const IconDropdown *combo, int role);
    void applyReply(int httpcode, const QString &response);
    // `code`: the engine's failure, whose own words replace the general hint.
    void showFailure(bool signIn, bool changeTexts, int code = 0);
    QString failureHint() const;
    bool buildFormatList(const QJsonObject &data);
    void fillSubtitles();
    void requestFormats();
    void showDownloadLabel();
    void showShownFolder(const QString &folder, int width);
    // False, with the row possibly gone, when the user turned to the settings instead.
    bool passesDiskCheck(const QString &folder);
    void queueQuickDownload(int kind, int quality);
    void showFailedToAdd();
    static bool pressedTooSoon(QElapsedTimer &lastPress);

    std::unique_ptr<Ui::SearchListItemWd> m_ui;
    std::unique_ptr<Ui::searchItemDetailInfo> m_panel;
    bool m_formatsReady = false;
    int m_thumbnailRequest = 0;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_player;
    QString m_format;
    int m_kind = -1;
    int m_trackCount = 0;
    QString m_shownFolder;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_downloadFormats;
    QButtonGroup *m_qualityGroup = nullptr;
    QLabel *m_downloadedBadge = nullptr;
    int m_rowNumber = -1;
    // 0: no format request pending.
    int m_parseCallbackId = 0;
    int m_failureCode = 0;
    bool m_formatsLoaded = false;
    bool m_youtubeOrSoundCloud = false;
    bool m_moreFormatsEventSent = false;
    bool m_ownFolderWanted = false;
    QString m_ownFolder;
    QString m_metaText;
    QJsonArray m_subtitles;
    QElapsedTimer m_lastQuickPress;
    QMetaObject::Connection m_followedChange;
    QMetaObject::Connection m_followedFiling;
    // The tracks filed since one-click, for an item of several.
    QSet<int> m_filedTracks;
    QElapsedTimer m_lastQualityPress;
    // A child of the list, not of the row: it goes with the row by hand.
    QPointer<BubbleTipsWidget> m_audioTrackTip;
};
