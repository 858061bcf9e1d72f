#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QListWidget;
class QVBoxLayout;
class SearchListItemQualityWd;

namespace Ui {
class WebParseWd;
}

// The Fast Download card of one browser tab: parses the page on screen through the engine, offers its audio and
// video qualities, subtitles and audio tracks, and hands the chosen quality to the download manager.
class WebParseWd : public QFrame
{
    Q_OBJECT

public:
    // Stream links expire; a reply older than this is not shown again for the same page.
    static constexpr int defaultReplyAgeLimitMs = 20 * 60 * 1000;

    // Where a parse goes; answers the callback id. Tests put a recorder here; empty restores the engine.
    using ParseSender = std::function<int(const QString &url)>;
    static void setParseSender(ParseSender sender);
    // Where a download request goes: a parsed request, or a one-item batch. Empty restores the download manager.
    using DownloadSender = std::function<void(const QJsonObject &request, bool batch)>;
    static void setDownloadSender(DownloadSender sender);

    explicit WebParseWd(QWidget *parent = nullptr);
    ~WebParseWd() override;

    void parseUrl(const QString &url);
    bool showParseResult(const QJsonObject &data);
    void setTitle(const QString &title);
    void setViewsText(const QString &text);
    void setDuration(const QString &duration);
    void setThumbnail(const QString &url);
    void setSubtitles(const QJsonArray &subtitles);
    void keepMeta(const QJsonObject &data);
    // A failure; `signInNeeded` when the site refused the page for want of a sign-in.
    // `code`: the engine's failure (a transport code or the reply's error), whose own words replace the general hint.
    void showFailed(bool signInNeeded = false, bool noMedia = false, int code = 0);
    // A page without audio formats: the page itself as MP3 in that quality.
    void addBatchDownload(int quality);

    void setReplyAgeLimit(int ms) { m_replyAgeLimitMs = ms; }
    QString pageUrl() const { return m_pageUrl; }
    int awaitedParseId() const { return m_awaitedId; }
    bool waitsForSignIn() const { return m_waitsForSignIn; }
    bool saysSignInNeeded() const { return m_signInNeeded; }

signals:
    void sHideWd();
    void searchKeyword(QString keyword);
    void sItemPlay(QListWidget *listWidget, int row);
    void sItemParse(QListWidget *listWidget, int row);
    void sHideAndStopParse();

public slots:
    void onUpdateImage(int callbackId, QImage img);
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSubtitlesCheckToggled(bool bToggled);
    void onSearchItemQualityDownloadBtnClicked();
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUseLocation(int locationId, QString location);
    void onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId);
    void onOpenSiteBtnClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct FirstAudio
    {
        bool set = false;
        QString size;
        QString url;
        QString ext;
    };

    void styleForm();
    void showBlocks(bool loading, bool failed, bool ready);
    void showFolder(const QString &folder);
    void waitForSignIn(const QJsonObject &code, int page, int downloadIdx);
    void retranslate();
    void showFailureTexts();
    void fillSubtitleChoice();
    void clearQualityArea();
    SearchListItemQualityWd *addRow(QVBoxLayout *column, QWidget *parent, bool preselect);
    QVBoxLayout *addScrolledColumn(bool audio);
    static void fitColumn(QVBoxLayout *column, int leastWidth);
    void buildAudioPlaceholder();
    void buildAudioColumn(const QJsonArray &audios);
    void buildVideoColumn(const QJsonArray &videos);
    void addLosslessRow(QVBoxLayout *column, QWidget *parent, const FirstAudio &first);
    void fillAudioTrack(const QString &note, const QJsonObject &entry, int &next, int &matched, int &marked,
                        bool &markedSeen);
    void followTrackChoice();
    void chooseAudioTrack(int matched, int marked, bool markedSeen);
    SearchListItemQualityWd *selectedRow() const;
    QJsonObject downloadRequest(const SearchListItemQualityWd *row, const QString &saveFolder,
                                const QString &subtitleUrl, int track) const;
    void sendDownload(const QJsonObject &request, bool batch);
    bool sameReplyStillFresh() const;

    std::unique_ptr<Ui::WebParseWd> m_ui;
    QString m_pageUrl;
    int m_imageRequestId = -1;
    int m_awaitedId = -1;
    QString m_shownFolder;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_totalSize;
    QJsonArray m_subtitles;
    bool m_ownFolderFlag = false;
    QString m_ownFolder;
    QButtonGroup *m_qualityGroup;
    QString m_meta;
    QStringList m_audioTrackNotes;
    bool m_lossless = false;
    bool m_waitsForSignIn = false;
    bool m_signInNeeded = false;
    // The engine read the page and found nothing it can download there.
    bool m_noMedia = false;
    int m_failureCode = 0;
    bool m_rowSelected = false;
    QAbstractButton *m_lastRow = nullptr;
    QElapsedTimer m_lastReply;
    int m_replyAgeLimitMs = defaultReplyAgeLimitMs;
};
