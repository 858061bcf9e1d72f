#pragma once

#include "basesearchitemobject.h"
#include "searchdownloadrequest.h"

#include "app/languagenotify.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class QButtonGroup;
class QListWidget;
class SearchListItemQualityWd;

namespace Ui {
class SearchInsListItemWd;
class SearchInsItemDetailInfoWd;
} // namespace Ui

// The grid tile of one photo or short-video result: row number, letter-boxed thumbnail with play button and kind
// mark, title and date, and the buttons that download at once, save a photo straight into the photo folder or
// open the formats block. Under the tile a detail panel, built on first need, holds the formats block and the
// preview player.
class SearchInsListItemWd final : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT

public:
    // Every grid tile counts as a tile of the photo site, whatever page it stands on.
    static constexpr int kSiteType = 6;
    static constexpr int kRowHeight = 114;
    static constexpr int kBatchHeight = 100;
    static constexpr int kPhotoKind = 4;

    SearchInsListItemWd(QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent = nullptr);
    ~SearchInsListItemWd() override;

    // The tile of a buffered result, in a new item at the end of the list (or at its top) and filled from the
    // result the way a result page fills it. The page then connects it, sets its batch state, its check state and
    // the group, and makes it the item's widget.
    static SearchInsListItemWd *create(QListWidget *list, const QJsonObject &result, ListItemPrivateData *data,
                                       QWidget *page, bool append);

    void setTitle(const QString &title);
    void setPublishedAt(const QString &text);
    void setDuration(const QString &duration) { m_duration = duration; }
    // Set the uuid first: a tile built again for the same result shows its picture at once.
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayerHtml(const QString &html);
    void setFormat(const QString &format) { m_format = format; }
    void setFormatNote(const QString &formatNote) { m_formatNote = formatNote; }
    void setFileSize(const QString &fileSize) { m_fileSize = fileSize; }
    void setParsed(bool parsed) { m_parsed = parsed; }
    void setExt(const QString &ext);
    void setKind(int kind);
    void setFormats(const QJsonArray &formats);
    void setVideoMode(bool video);
    void setRowNumber(int number);

    bool isBatchChecked() const;
    int kind() const { return m_kind; }
    QString title() const { return m_title; }
    QString duration() const { return m_duration; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }
    QString url() const { return m_url; }
    QString ext() const { return m_ext; }
    QString playerHtml() const { return m_playerHtml; }
    QString formatLink() const { return m_formatLink; }
    QString formatQualityText() const { return m_formatQualityText; }
    QString cachedThumbnailPath() const { return m_cachedThumbnail; }

    // The bulk request item of a download in the configured way: type 1 music, 2 video, 3 picture.
    QJsonObject oneClickItem(int type, int quality) const;
    void oneClickDownload(int type, int quality);
    // The download request of the quality checked in the formats block.
    QJsonObject qualityRequest() const;
    // False when the user cancelled.
    bool changeSavedFolder();

    void stopPreview() override;
    void collapseDetails() override;
    void ensureDetailPanel() override;
    void updateRowHeight() override;
    void toggleChecked() override;
    void setChecked(bool checked) override;
    void applyBatchState() override;
    void onLanguageChanged() override;

public slots:
    void onChecked(bool ischecked);
    void onFastDownloadFormatChanged();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onSearchItemTitleClicked();
    void onUseLocation(int locationId, QString location);
    void onQuickDownloadBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillFrom(const QJsonObject &result);
    void styleForm();
    void styleDetailPanel();
    void buildQualityList();
    void savePhoto();
    void toggleFormats();
    void startPreview();
    void showElidedTitle();
    void showPlayIcon();
    void scrollIntoView();
    void onThumbnail(const QPixmap &picture);
    void onDataChecked(bool checked);
    SearchListItemQualityWd *checkedQualityRow() const;
    QString targetFolder() const;
    SearchDownloadRequest::Result requestResult() const;
    QWidget *page() const { return parentWidget(); }

    std::unique_ptr<Ui::SearchInsListItemWd> m_ui;
    std::unique_ptr<Ui::SearchInsItemDetailInfoWd> m_panel;
    QButtonGroup *m_qualityGroup = nullptr;
    int m_thumbnailRequest = 0;
    int m_kind = 0;
    bool m_parsed = false;
    bool m_needChangeLocation = false;
    QString m_title;
    QString m_duration;
    QString m_thumbnailUrl;
    QString m_cachedThumbnail;
    QString m_url;
    QString m_playerHtml;
    QString m_format;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QString m_formatLink;
    QString m_formatQualityText;
    QString m_chosenLocation;
    QJsonArray m_formats;
};
