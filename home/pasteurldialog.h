#pragma once

#include "data/libraryitem.h"
#include "home/linkaudiotracks.h"
#include "widgets/basedialog.h"

#include <QJsonArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class BubbleTipsWidget;

namespace Ui {
class PasteUrlDialog;
}

// The paste-link download dialog, run modally: pasted links become downloads in the chosen format, quality,
// subtitle language, audio track and folder, and every choice is remembered for the next paste. While one exists
// the title bar's clipboard watch offers nothing.
class PasteUrlDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit PasteUrlDialog(QWidget *parent = nullptr);
    ~PasteUrlDialog() override;

    // True while any paste dialog exists.
    static bool isOpen();

    // Where "Change" asks for a folder: (parent, title, start folder) gives the chosen folder, empty when
    // cancelled. An empty chooser restores the system's folder dialog.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    static void setFolderChooser(FolderChooser chooser);

    // One engine request for a pasted link, as Grabhiveutil::parseUrl takes it.
    struct ParseRequest
    {
        int mediaType = 0;
        QString link;
        int quality = 0;
        QString subtitleFormat;
        QString subtitleLanguage;
        QString folder;
        QString idText;
    };
    // Where the requests go, answering the request's id (-1: none); an empty sender restores the engine.
    using ParseSender = std::function<int(const ParseRequest &)>;
    static void setParseSender(ParseSender sender);
    // The seams above, shared with the other download dialog of this family.
    static QString chooseFolder(QWidget *parent, const QString &title, const QString &folder);
    // Sends the request for the item and files its id with the download manager, through which an answer that
    // carries no item (an HTTP error, a refused connection) still reaches the item.
    static void sendParse(const ParseRequest &request, const LibraryItemPtr &item);
    // The red ball from the main window's centre to the navigation bar.
    static void flyBall();

    // The screen point from which the first pasted playlist's ball flies.
    void setPastePoint(const QPoint &point) { m_pastePoint = point; }
    QPoint pastePoint() const { return m_pastePoint; }
    // Choices made from now on are stored; the first moments after opening are the dialog's own.
    bool storesChoices() const { return m_ready; }
    void setUrlText(const QString &text);
    QString urlText() const;
    void setLocationText(const QString &folder);
    QString downloadFolder() const { return m_downloadFolder; }

    void fillFormatCombo(const QJsonArray &table);
    // Single links (each once, sorted) and list links; links inside a playlist are asked about first.
    void splitUrls(const QString &text, QStringList &singleUrls, QStringList &playlistUrls);

    // Members the program does not call yet.
    void setSiteName(const QString &site);
    void setTitleText(const QString &text);
    void setUrlPlaceholder(const QString &text);
    void setAdvancedTitleHidden(bool hidden);
    void setSubtitlesOptionHidden(bool hidden);
    void setNoticeOpensAdultPage(bool on) { m_adultNotice = on; }

signals:
    void sShowSettingPage();
    void sSearchUrl(QString url);

public slots:
    void onDownloadClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);
    void onSubtitlesLangIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onParseAutoCheckToggled(bool flag);
    void onClose();
    void onNoticeLinkClicked();
    void onParseSubtitlesCheckToggled(bool flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillLanguageLists(bool *subtitleLanguageWasStored);
    // The fixed list of languages, on the remembered one.
    void fillFixedTracks();
    // The pasted link's own languages after "Original Audio", on the remembered one where the link has it; the
    // fixed list again when there are none.
    void showLinkTracks(const QVector<LinkAudioTracks::Track> &tracks);
    // The link check found the link's site in trouble.
    void showSiteInTrouble();
    void showNotice(const QString &text, const QString &colour);
    // The code of the subtitle language the list shows; what is stored may lag behind it until the dialog is ready.
    QString shownSubtitleLanguage() const;
    void applyLooks();
    void createQualityBubble(QWidget *parent);
    QString targetFolder();
    // False when the user chose to change the download location instead.
    bool passesDiskCheck(const QString &folder);
    void startPlaylists(const QStringList &playlistUrls);
    void startSingles(const QStringList &singleUrls, const QString &folder);

    Ui::PasteUrlDialog *m_ui;
    QString m_noticeLink;
    QString m_siteName;
    QString m_downloadFolder;
    QString m_audioTrackName;
    LinkAudioTracks *m_linkTracks = nullptr;
    bool m_showsLinkTracks = false;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_mediaKind = 0;
    int m_quality = 0;
    int m_selectedQualityIndex = -1;
    int m_lastQualityIndex = -1;
    bool m_adultNotice = false;
    bool m_ready = false;
    BubbleTipsWidget *m_qualityBubble = nullptr;
    QPoint m_pastePoint;
};
