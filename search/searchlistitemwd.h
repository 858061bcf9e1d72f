#pragma once

#include "basesearchitemobject.h"

#include "app/languagenotify.h"

#include <QJsonArray>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class BubbleTipsWidget;
class QButtonGroup;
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
    void setChecked(bool checked);
    void setDownloadedMark(bool on);
    QPoint guideAnchorPos() const;

    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString duration() const { return m_duration; }
    QString playerUrl() const { return m_player; }
    int kind() const { return m_kind; }
    bool isFormatsReady() const { return m_formatsReady; }
    static QString rowNumberText(int number);

    void stopPreview() override;
    void collapseDetails() override;
    void ensureDetailPanel() override;
    void updateRowHeight() override;
    void toggleChecked() override;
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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void styleButtons();
    void applyMoreFormatsWidth(bool atConstruction);
    void placeDownloadedBadge(int x);
    void retranslatePanel();
    void showElidedTitle();
    bool isDropDownOpen() const;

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
    QString m_shownFolder;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_downloadFormats;
    QButtonGroup *m_qualityGroup = nullptr;
    QLabel *m_downloadedBadge = nullptr;
    int m_rowNumber = -1;
    // A child of the list, not of the row: it goes with the row by hand.
    QPointer<BubbleTipsWidget> m_audioTrackTip;
};
