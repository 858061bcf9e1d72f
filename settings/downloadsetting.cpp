/*
 * Fills a settings page from the Config store and writes the user's changes back as they happen.
 * Slots for values with a saved copy set the current field and call save(), which writes what
 * differs; the audio track, the skip and resume switches and the folder go straight to their
 * stores. The format list drives the quality list: a new format row rebuilds the quality rows and
 * selects the stored quality, or the first row if it is not there. loadSettings() runs once before
 * the signals are connected and once after, and m_loaded tells the slots when a list change is not
 * the user's.
 */
#include "downloadsetting.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/languagetable.h"
#include "app/textmetrics.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "settings/folderchooser.h"
#include "settings/settingstyles.h"
#include "ui_downloadsetting.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/bubbletipswidget.h"

#include <QEvent>
#include <QJsonObject>
#include <QTimer>

namespace {

// Milliseconds; the repaint after a new folder is put off by the same delay.
constexpr int kSecondLoadDelayMs = 300;
constexpr int kLocationElideWidth = 380;
// Bounds both the rows added in the constructor and the index check in the slot, so the two agree.
constexpr int kMaxTasks = 6;

// One line of the quality list: the label shown and the number written to the settings.
struct QualityRow
{
    // An untranslated literal, since these tables exist before a translator can be installed;
    // formatRow translates when the page loads.
    const char *name;
    int value;
};

// Highest first, and the order counts: the first row is the fallback when the stored quality is
// not in the list. QT_TRANSLATE_NOOP only marks the text, in the same context that
// DownloadSetting::tr() looks it up in.
const QualityRow kVideoQualities[] = { { QT_TRANSLATE_NOOP("DownloadSetting", "Best Quality"), 8640 },
                                       { "8K", 4320 },
                                       { "4K", 2160 },
                                       { "2K", 1440 },
                                       { "1080p (HD)", 1080 },
                                       { "720p (HD)", 720 },
                                       { "480p", 480 },
                                       { "360p", 360 },
                                       { "240p", 240 } };
// Highest first here too: a quality left over from a video, such as 1080, has no row and ends up
// at 320.
const QualityRow kAudioQualities[] = { { "320k", 320 }, { "192k", 192 }, { "128k", 128 } };

// N comes from the array itself, so a table can grow without a count to keep in step. With
// translateFirst only row 0 goes through tr(), in the language in use at the time of the call.
template<size_t N>
QJsonObject formatRow(const char *name, const char *type, const QualityRow (&rows)[N], bool translateFirst)
{
    QJsonArray qualities;
    for (size_t i = 0; i < N; ++i) {
        const QString label = i == 0 && translateFirst ? DownloadSetting::tr(rows[i].name) : QLatin1String(rows[i].name);
        // The number travels as text, 1080 as "1080", because qualityValue reads it with
        // toString(), which gives an empty string for a JSON number.
        qualities.append(QJsonObject { { QStringLiteral("name"), label },
                                       { QStringLiteral("value"), QString::number(rows[i].value) } });
    }
    return QJsonObject { { QStringLiteral("name"), QLatin1String(name) },
                         { QStringLiteral("type"), QLatin1String(type) },
                         { QStringLiteral("quality"), qualities } };
}

// The store knows a format by "mp4" or "mp3", not by the label in the list; a type other than
// "video" counts as audio.
QString storedFormatOf(const QJsonObject &row)
{
    return row.value(QLatin1String("type")).toString() == QLatin1String("video") ? QStringLiteral("mp4")
                                                                                  : QStringLiteral("mp3");
}

// A row without a readable number gives 0, the value that onFormatIndexChange replaces with the
// top quality.
int qualityValue(const QJsonValue &row)
{
    return row.toObject().value(QLatin1String("value")).toString().toInt();
}

// Decided by an exact, case-sensitive match of the application's name; with any other name the
// page keeps the form's own tip text and widget_12.
bool isReducedEdition()
{
    const QString name = AppInfo::instance()->appName();
    return name == QLatin1String("Ospreyal") || name == QLatin1String("Larkwen");
}

// The selectors carry the object name, so the name passed must be that of the box the sheet is set
// on. The first arg() fills every %1, which leaves %2 as the lowest marker for the margin.
QString dropdownStyle(const QString &objectName, int arrowMargin)
{
    return QStringLiteral(
               "QComboBox#%1{color: #5C5C5C; font-size: 14px; font-weight: 400; line-height: 20px; "
               "border: 1px solid #DEE3EF; border-radius: 4px; padding-left: 12px;}"
               "QComboBox#%1::drop-down{border: 0; width: 16px; height: 16px; margin-right: %2px; margin-top: %2px;}"
               "QComboBox#%1::down-arrow{image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px;}"
               "QComboBox#%1 QAbstractItemView{background: #FFFFFF; font-size: 14px; border: 1px solid #DEE3EF; "
               "border-radius: 4px; margin-top: 5px; outline: 0;}"
               "QComboBox#%1 QAbstractItemView::item{height: 28px; padding: 0 15px 0 9px; color: #5C5C5C; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; "
               "border-bottom: 1px solid rgba(0,0,0,0.05);}"
               "QComboBox#%1 QAbstractItemView::item:selected{background: #F1F4F8; color: #5C5C5C;}")
        .arg(objectName)
        .arg(arrowMargin);
}

} // namespace

DownloadSetting::DownloadSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::downloadSettingFrame>())
{
    m_ui->setupUi(this);
    m_ui->download_lab->hide();
    m_ui->start_box->hide();
    m_ui->settingSubtitlesLang->addItems(subtitleLanguageTable.displayNames());
    m_ui->settingAudioTrackLang->addItems(audioLanguageTable.displayNames());
    // Row and count differ by one: row 0 is one task, row 5 is six. loadSettings and
    // onMaxDownloadTasksIndexChange convert on the same terms.
    for (int count = 1; count <= kMaxTasks; ++count)
        m_ui->settingMaxDownloadTasks->addItem(count == 1 ? tr("1 Task") : tr("%1 Tasks").arg(count));
    // No slot is connected yet, so filling the lists here writes nothing. It also means that
    // onFormatIndexChange does not run, and the quality rows arrive with the second load.
    loadSettings();
    // Bound to the page: a dialog closed within the delay runs nothing.
    QTimer::singleShot(kSecondLoadDelayMs, this, &DownloadSetting::loadSettings);
    if (isReducedEdition())
        m_ui->tip_label->setText(tr("High intensity might increase overall download performance but it may also "
                                    "lead to temporary IP address ban by YouTube."));
    makeConnections();
    m_ui->download_lab->setPixmap(QPixmap(QStringLiteral(":/image/setting/%1/smart.png").arg(editionFolder())));
    initStyle();
    // The three labels are hidden but still needed: initStyle takes the texts of the help bubbles
    // from them.
    const QList<QWidget *> hidden { m_ui->RepeatDownbox, m_ui->quality_lab, m_ui->lang_lab, m_ui->lang_lab_2 };
    for (QWidget *widget : hidden)
        widget->hide();
    if (isReducedEdition())
        m_ui->widget_12->hide();
}

DownloadSetting::~DownloadSetting() = default;

// The SIGNAL/SLOT strings are matched by name at run time, so a renamed slot still compiles but is
// no longer called. The settingQuality pair must stay the same as in onFormatIndexChange and
// fillQualityList, which take it off and put it back.
void DownloadSetting::makeConnections()
{
    connect(m_ui->settingQuality, SIGNAL(currentIndexChanged(int)), this, SLOT(onDownloadQualityIndexChange(int)));
    connect(m_ui->settingSubtitlesLang, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onSubtitleLanguageIndexChange(int)));
    connect(m_ui->settingAudioTrackLang, SIGNAL(currentIndexChanged(int)), this, SLOT(onAudioTrackIndexChange(int)));
    connect(m_ui->settingFormat, SIGNAL(currentIndexChanged(int)), this, SLOT(onFormatIndexChange(int)));
    connect(m_ui->lycFormat, SIGNAL(currentIndexChanged(int)), this, SLOT(onLycFormatIndexChange(int)));
    connect(m_ui->RepeatDownbox, &QCheckBox::toggled, this, &DownloadSetting::onFilterDuplicateFileCheckToggled);
    connect(m_ui->skip_box, &QCheckBox::toggled, this, &DownloadSetting::onSkipDownloaded);
    // The box and Config feed each other; onSkipDownloadedChange blocks the box's signal to break
    // the circle.
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &DownloadSetting::onSkipDownloadedChange);
    connect(m_ui->start_box, &QCheckBox::toggled, this, &DownloadSetting::onResumeDownload);
    connect(m_ui->settingMaxDownloadTasks, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onMaxDownloadTasksIndexChange(int)));
    connect(m_ui->changeBtn, &QPushButton::clicked, this, &DownloadSetting::onChangeLocationBtnClicked);
    connect(m_ui->saveLrcLocalBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcLocalToggled);
    connect(m_ui->saveLrcTagBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcTagToggled);
}

void DownloadSetting::initStyle()
{
    const QList<StdIconDropdown *> lists { m_ui->settingFormat, m_ui->settingQuality, m_ui->settingSubtitlesLang,
                                           m_ui->settingAudioTrackLang, m_ui->settingMaxDownloadTasks };
    for (StdIconDropdown *list : lists) {
        // The number of tasks gets a smaller arrow margin, 4 pixels instead of 6.
        list->setStyleSheet(dropdownStyle(list->objectName(), list == m_ui->settingMaxDownloadTasks ? 4 : 6));
        list->setMaxVisibleItems(32);
        list->setCursor(Qt::PointingHandCursor);
    }
    m_ui->lycFormat->setStyleSheet(dropdownStyle(m_ui->lycFormat->objectName(), 6));
    for (QCheckBox *box : { m_ui->RepeatDownbox, m_ui->skip_box, m_ui->start_box, m_ui->saveLrcLocalBox,
                            m_ui->saveLrcTagBox })
        box->setStyleSheet(settingsCheckBoxStyle());
    m_ui->skip_box->setCursor(Qt::PointingHandCursor);
    m_ui->start_box->setCursor(Qt::PointingHandCursor);
    for (QPushButton *help : { m_ui->quality_tip, m_ui->sub_tip, m_ui->audio_tip })
        help->setCursor(Qt::PointingHandCursor);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_common);
    makeBubble(m_ui->quality_tip, m_ui->quality_lab->text(), 245);
    makeBubble(m_ui->sub_tip, m_ui->lang_lab->text(), 170);
    makeBubble(m_ui->audio_tip, m_ui->lang_lab_2->text(), 170);
}

// The bubble is named after its anchor, so quality_tip gets "quality_tip_bubble".
BubbleTipsWidget *DownloadSetting::makeBubble(QWidget *anchor, const QString &text, int width)
{
    // Owned by the page so it goes with the dialog; the bubble is a window of its own either way.
    auto *bubble = new BubbleTipsWidget(this);
    bubble->setObjectName(anchor->objectName() + QStringLiteral("_bubble"));
    bubble->setAnchor(anchor);
    bubble->setArrow(BubbleTipsWidget::ArrowBottom, 0.46);
    bubble->setTipText(text, QColor(255, 255, 255), true);
    bubble->setTextWidth(width);
    return bubble;
}

// The order fixes the rows: an index into m_formats is also the row in the format list, 0 for MP4
// and 1 for MP3.
void DownloadSetting::buildFormatTable()
{
    m_formats = QJsonArray { formatRow("MP4", "video", kVideoQualities, true),
                             formatRow("MP3", "audio", kAudioQualities, false) };
}

// Reads the store into the fields and the widgets. On the second run the slots are connected, so
// each setChecked() or setCurrentIndex() that changes something calls back into the page.
void DownloadSetting::loadSettings()
{
    Config *config = Config::instance();
    m_loaded = false;
    // Field and saved copy are set together before the widget is touched; a slot set off by the
    // widget then finds nothing for save() to write.
    m_filterDuplicates = m_savedFilterDuplicates = config->filterDuplicateFile();
    m_saveLyricsLocal = m_savedSaveLyricsLocal = config->saveLyricsLocal();
    m_saveLyricsTag = m_savedSaveLyricsTag = config->saveLyricsTag();
    m_ui->RepeatDownbox->setChecked(m_filterDuplicates);
    m_ui->saveLrcLocalBox->setChecked(m_saveLyricsLocal);
    m_ui->saveLrcTagBox->setChecked(m_saveLyricsTag);
    m_maxTasks = m_savedMaxTasks = config->maxDownloadTasks();
    m_ui->settingMaxDownloadTasks->setCurrentIndex(m_maxTasks - 1);
    m_downloadSubtitles = m_savedDownloadSubtitles = config->downloadSubtitles();
    m_ui->languageWd->setVisible(m_downloadSubtitles);
    m_subtitleLanguage = m_savedSubtitleLanguage = config->subtitleLanguage();
    const int subtitleRow = subtitleLanguageTable.rowOfCode(m_subtitleLanguage);
    // A negative row leaves the list where it is, so a stored code without a row is not replaced
    // just by opening the page.
    if (subtitleRow >= 0)
        m_ui->settingSubtitlesLang->setCurrentIndex(subtitleRow);
    m_audioTrackLanguage = config->audioTrackLanguage();
    const int audioRow = audioLanguageTable.rowOfCode(m_audioTrackLanguage);
    if (audioRow >= 0)
        m_ui->settingAudioTrackLang->setCurrentIndex(audioRow);
    buildFormatTable();
    // With the slots connected, clear() delivers index -1 and the first addItem() selects row 0,
    // MP4. But for m_loaded being false, a stored "mp3" would be switched to "mp4" here and its
    // quality 128 replaced by 8640.
    m_ui->settingFormat->clear();
    const QString storedFormat = config->downloadFormat();
    int formatRowIndex = -1;
    for (int i = 0; i < m_formats.size(); ++i) {
        const QJsonObject row = m_formats.at(i).toObject();
        m_ui->settingFormat->addItem(row.value(QLatin1String("name")).toString());
        if (storedFormat == storedFormatOf(row)) {
            m_format = m_savedFormat = storedFormat;
            formatRowIndex = i;
        }
    }
    // For MP4 the row is already current and no signal follows, as adding it has filled the
    // quality list; for MP3 the change from 0 to 1 fills the list again with the audio rows.
    m_ui->settingFormat->setCurrentIndex(formatRowIndex >= 0 ? formatRowIndex : 0);
    m_ui->skip_box->setChecked(config->skipDownloadedNew());
    // What the lists now show is what the store holds: closing the dialog right away must write nothing.
    m_savedQuality = m_quality;
    m_loaded = true;
}

// Rebuilds the quality list for the chosen format, for the user's choice as well as for the index
// changes that loadSettings causes.
void DownloadSetting::onFormatIndexChange(int nIndex)
{
    const bool exists = nIndex >= 0 && nIndex < m_formats.size();
    if (exists) {
        const QJsonObject row = m_formats.at(nIndex).toObject();
        m_qualities = row.value(QLatin1String("quality")).toArray();
        // The format is stored before the qualities are handled, and only when it really differs
        // from the stored one.
        if (m_loaded && Config::instance()->downloadFormat() != storedFormatOf(row))
            switchFormatTo(storedFormatOf(row));
    }
    const int top = m_qualities.isEmpty() ? 0 : qualityValue(m_qualities.first());
    int wanted = Config::instance()->downloadQuality();
    // A stored 0 matches no row, so the top value of the format takes its place and is written at
    // once, even during loading.
    if (wanted == 0) {
        wanted = m_quality = top;
        save();
    }
    // While connected, clear() and the first addItem() would reach the quality slot, and row 0
    // would be saved over the user's quality. The disconnect removes every connection of this
    // pair, so repeated fills do not pile them up.
    disconnect(m_ui->settingQuality, SIGNAL(currentIndexChanged(int)), this,
               SLOT(onDownloadQualityIndexChange(int)));
    m_ui->settingQuality->clear();
    // Index -1 comes from clearing the format list: the quality list stays empty, and the slot is
    // connected again for later changes.
    if (!exists) {
        connect(m_ui->settingQuality, SIGNAL(currentIndexChanged(int)), this,
                SLOT(onDownloadQualityIndexChange(int)));
        return;
    }
    fillQualityList(wanted);
}

void DownloadSetting::switchFormatTo(const QString &format)
{
    m_format = format;
    save();
}

// Expects an empty list and a disconnected quality slot, and connects the slot again itself.
void DownloadSetting::fillQualityList(int wanted)
{
    m_selectedQualityRow = -1;
    bool exact = false;
    for (int i = 0; i < m_qualities.size(); ++i) {
        const int value = qualityValue(m_qualities.at(i));
        // Row 0 is taken first as the fallback and an exact match later overrides it. With the
        // audio rows, 128 takes row 0 and then row 2, while 1080 stays at row 0, which is 320.
        if (value == wanted || (!exact && m_selectedQualityRow == -1)) {
            exact = exact || value == wanted;
            m_selectedQualityRow = m_rememberedQualityRow = i;
            m_selectedQualityValue = value;
        }
        m_ui->settingQuality->addItem(m_qualities.at(i).toObject().value(QLatin1String("name")).toString());
    }
    // After a change of format the quality may be a new one, so it is stored here: going from MP4
    // at 1080 to MP3 stores 320. The slot set off below then finds the same value and writes
    // nothing more.
    if (m_loaded && m_selectedQualityRow != -1) {
        m_quality = m_selectedQualityValue;
        save();
    }
    connect(m_ui->settingQuality, SIGNAL(currentIndexChanged(int)), this, SLOT(onDownloadQualityIndexChange(int)));
    // Row 0 is current since the first addItem(), so this signals only when another row was
    // picked.
    m_ui->settingQuality->setCurrentIndex(m_selectedQualityRow);
    // The list was filled while disconnected, so its first row never reached the page.
    if (!m_loaded && m_selectedQualityRow >= 0)
        m_quality = m_selectedQualityValue;
}

void DownloadSetting::onDownloadQualityIndexChange(int nIndex)
{
    if (nIndex < 0)
        return;
    // An index past the rows has no value to read; the list goes back to the last valid row.
    if (nIndex >= m_qualities.size()) {
        m_ui->settingQuality->setCurrentIndex(m_rememberedQualityRow);
        return;
    }
    m_quality = m_selectedQualityValue = qualityValue(m_qualities.at(nIndex));
    m_rememberedQualityRow = nIndex;
    // During loading the value is only noted; loadSettings then takes it over as the saved copy.
    if (m_loaded)
        save();
}

// The language choice is shown only while subtitles are on.
void DownloadSetting::onDownloadSubtitlesLyricsCheckToggled(bool bFlag)
{
    m_downloadSubtitles = bFlag;
    m_ui->languageWd->setVisible(m_downloadSubtitles);
    save();
}

void DownloadSetting::onSubtitleLanguageIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= LanguageTable::rowCount)
        return;
    m_subtitleLanguage = subtitleLanguageTable.codeOfRow(nIndex);
    save();
}

// Written directly, without save(), because this value has no saved copy.
void DownloadSetting::onAudioTrackIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= LanguageTable::rowCount)
        return;
    m_audioTrackLanguage = audioLanguageTable.codeOfRow(nIndex);
    Config::instance()->setAudioTrackLanguage(m_audioTrackLanguage);
}

void DownloadSetting::onMaxDownloadTasksIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxTasks)
        return;
    m_maxTasks = nIndex + 1;
    save();
}

void DownloadSetting::onFilterDuplicateFileCheckToggled(bool bFlag)
{
    m_filterDuplicates = bFlag;
    save();
}

void DownloadSetting::onSaveLrcLocalToggled(bool bFlag)
{
    m_saveLyricsLocal = bFlag;
    save();
}

void DownloadSetting::onSaveLrcTagToggled(bool bFlag)
{
    m_saveLyricsTag = bFlag;
    save();
}

void DownloadSetting::onSkipDownloaded(bool bFlag)
{
    Config::instance()->setSkipDownloadedNew(bFlag);
}

// Setting the box with its signals on would call onSkipDownloaded and write the value back to
// Config. The earlier blocking state is restored, not simply switched off.
void DownloadSetting::onSkipDownloadedChange()
{
    const bool blocked = m_ui->skip_box->blockSignals(true);
    m_ui->skip_box->setChecked(Config::instance()->skipDownloadedNew());
    m_ui->skip_box->blockSignals(blocked);
}

void DownloadSetting::onResumeDownload(bool bFlag)
{
    Config::instance()->setResumeDownload(bFlag);
}

// The folder is tried before anything changes, so a cancelled dialog or a folder that cannot be
// written to leaves the old location in force.
void DownloadSetting::onChangeLocationBtnClicked()
{
    const QString folder = FolderChooser::choose(this, tr("Select Save Location"), m_lastFolder);
    if (folder.isEmpty())
        return;
    if (!FolderChooser::canWrite(folder)) {
        AutoCloseFailedBox::showMessage(tr("This folder cannot be written to. Please choose another one."),
                                        QRect(mapToGlobal(QPoint(0, 0)), size()), this, false);
        return;
    }
    m_lastFolder = folder;
    // The text shown may be shortened; the full path is kept in m_lastFolder and is the one
    // stored.
    m_ui->downloadEdit->setText(elideTextMiddle(folder, m_ui->downloadEdit->font(), kLocationElideWidth));
    QTimer::singleShot(kSecondLoadDelayMs, this, [this] { m_ui->downloadEdit->repaint(); });
    StoragePath::instance()->setGlobalLocation(folder);
}

void DownloadSetting::onLycFormatIndexChange(int nIndex)
{
    // The lyrics page is never shown and no setting holds a lyrics format; the download format's key must keep
    // "mp4" or "mp3", so the choice is not stored.
    Q_UNUSED(nIndex)
}

// True only between a change of one of these fields and the save() that follows it. Values written
// directly to their stores have no saved copy to compare.
bool DownloadSetting::isChanged()
{
    return m_format != m_savedFormat || m_quality != m_savedQuality || m_downloadSubtitles != m_savedDownloadSubtitles
        || m_subtitleLanguage != m_savedSubtitleLanguage || m_maxTasks != m_savedMaxTasks
        || m_filterDuplicates != m_savedFilterDuplicates;
}

// Safe to call after any change: each block writes one value and moves its saved copy, so a second
// call writes nothing.
void DownloadSetting::save()
{
    Config *config = Config::instance();
    if (m_format != m_savedFormat) {
        config->setDownloadFormat(m_format);
        m_savedFormat = m_format;
    }
    // The event is sent only when the quality differs from its saved copy, not at each call.
    if (m_quality != m_savedQuality) {
        config->setDownloadQuality(m_quality);
        m_savedQuality = m_quality;
        GAnalytics::instance()->sendEvent(QStringLiteral("set_dl_preset"));
    }
    if (m_downloadSubtitles != m_savedDownloadSubtitles) {
        config->setDownloadSubtitles(m_downloadSubtitles);
        m_savedDownloadSubtitles = m_downloadSubtitles;
    }
    if (m_subtitleLanguage != m_savedSubtitleLanguage) {
        config->setSubtitleLanguage(m_subtitleLanguage);
        m_savedSubtitleLanguage = m_subtitleLanguage;
    }
    if (m_maxTasks != m_savedMaxTasks) {
        config->setMaxDownloadTasks(m_maxTasks);
        m_savedMaxTasks = m_maxTasks;
        // The engine gets the new limit at once, besides the setting.
        Grabhiveutil::instance()->setDownloadTask(m_maxTasks);
    }
    if (m_filterDuplicates != m_savedFilterDuplicates) {
        // The copy moves before the setter is called, here and in the two blocks below, so a
        // save() entered again from the setter would not write the value twice.
        m_savedFilterDuplicates = m_filterDuplicates;
        config->setFilterDuplicateFile(m_filterDuplicates);
    }
    if (m_saveLyricsLocal != m_savedSaveLyricsLocal) {
        m_savedSaveLyricsLocal = m_saveLyricsLocal;
        config->setSaveLyricsLocal(m_saveLyricsLocal);
    }
    if (m_saveLyricsTag != m_savedSaveLyricsTag) {
        m_savedSaveLyricsTag = m_saveLyricsTag;
        config->setSaveLyricsTag(m_saveLyricsTag);
    }
}

void DownloadSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The translated caption may be wider or narrower than the old one, so the button is
        // fitted again.
        m_ui->changeBtn->adjustSize();
        return;
    }
    QWidget::changeEvent(event);
}
