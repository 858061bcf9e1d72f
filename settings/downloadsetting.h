/*
 * Declares a settings page that holds its values in fields next to the widgets. The slots take new
 * values from the widgets, and the two row lists, m_formats and m_qualities, translate list
 * positions into stored values.
 */
#pragma once

#include <QFrame>
#include <QJsonArray>
#include <QString>

#include <memory>

class BubbleTipsWidget;

namespace Ui {
class downloadSettingFrame;
}

// The Download page of the settings dialog: the defaults every new download takes. Each change is written at
// once; save() writes whatever current value still differs from its saved copy.
class DownloadSetting : public QFrame
{
    Q_OBJECT

public:
    explicit DownloadSetting(QWidget *parent = nullptr);
    // Defined in the source file, where the Ui class is complete, as unique_ptr needs for deleting
    // it.
    ~DownloadSetting() override;

    virtual bool isChanged();
    virtual void save();

public slots:
    void onFormatIndexChange(int nIndex);
    void onDownloadQualityIndexChange(int nIndex);
    void onDownloadSubtitlesLyricsCheckToggled(bool bFlag);
    void onSubtitleLanguageIndexChange(int nIndex);
    void onMaxDownloadTasksIndexChange(int nIndex);
    void onFilterDuplicateFileCheckToggled(bool bFlag);
    void onSaveLrcLocalToggled(bool bFlag);
    void onSaveLrcTagToggled(bool bFlag);
    void onSkipDownloaded(bool bFlag);
    void onSkipDownloadedChange();
    void onResumeDownload(bool bFlag);
    void onChangeLocationBtnClicked();
    void onLycFormatIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void initStyle();
    void makeConnections();
    void buildFormatTable();
    void fillQualityList(int wanted);
    void switchFormatTo(const QString &format);
    BubbleTipsWidget *makeBubble(QWidget *anchor, const QString &text, int width);

    std::unique_ptr<Ui::downloadSettingFrame> m_ui;
    QString m_format = QStringLiteral("mp3");
    QString m_savedFormat = QStringLiteral("mp3");
    int m_quality = 0;
    int m_savedQuality = 0;
    // The row picked by the last fill of the quality list; -1 when there was none.
    int m_selectedQualityRow = -1;
    // The last valid row, put back when an index past the list arrives.
    int m_rememberedQualityRow = -1;
    int m_selectedQualityValue = 0;
    bool m_downloadSubtitles = true;
    bool m_savedDownloadSubtitles = true;
    QString m_subtitleLanguage = QStringLiteral("en");
    QString m_savedSubtitleLanguage = QStringLiteral("en");
    // No saved copy: its slot writes to Config directly.
    QString m_audioTrackLanguage;
    int m_maxTasks = 1;
    int m_savedMaxTasks = 1;
    bool m_filterDuplicates = true;
    bool m_savedFilterDuplicates = true;
    bool m_saveLyricsLocal = true;
    bool m_savedSaveLyricsLocal = true;
    bool m_saveLyricsTag = true;
    bool m_savedSaveLyricsTag = true;
    QJsonArray m_formats;
    // The rows of the last valid format; index -1 leaves them as they are.
    QJsonArray m_qualities;
    // False while loadSettings() runs.
    bool m_loaded = false;
    // The full path, and the start of the next folder dialog; empty until a folder is chosen.
    QString m_lastFolder;
};
