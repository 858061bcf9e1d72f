/*
 * Runs the paste form, from typed text to library items and parse requests. The constructor fills
 * the lists from Config, and the change slots write the user's choices back. Each edit of the text
 * checks its links and lets m_linkTracks look up the audio tracks of a lone link.
 * onDownloadClicked sorts the links, gives playlists to PlaylistLoadMananger and packs the rest
 * with the form's choices into one job, which is worked off in slices that don't depend on the
 * dialog. sendParse, chooseFolder and flyBall are static, so ParseWindow uses them too.
 */
#include "pasteurldialog.h"

#include "app/appinfo.h"
#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/ganalytics.h"
#include "app/languagetable.h"
#include "app/textmetrics.h"
#include "app/timeslice.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "dialogs/diskfulldialog.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/linkchecks.h"
#include "engine/pastedlinks.h"
#include "engine/playlistloadmananger.h"
#include "home/formatqualitytable.h"
#include "home/playlistbox.h"
#include "platform/systeminfo.h"
#include "ui_pasteurldialog.h"
#include "widgets/ballwd.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/focusring.h"
#include "widgets/mainwindowhook.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

namespace {

constexpr int kReadyAfterMs = 100;
constexpr int kCaptionHeight = 596;
constexpr int kLocationWidth = 290;
// Each link costs the GUI thread a fraction of a millisecond (its item is made and its parse asked for): links are
// started for about this long per event-loop turn, one at least.
constexpr qint64 kLinksSliceNs = 6'000'000;
const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kPaleAccent[] = "rgba(28, 141, 252, 0.3)";
const char kErrorColour[] = "#FF5555";
const char kNoticeColour[] = "#B25E00";
const char kPlaylistMarker[] = "&PellmarkList=1";
const char kShortLinkHost[] = "youtu.be/";
const char kWatchLinkHost[] = "www.youtube.com/watch?v=";

// Counts dialogs that exist, not those on screen: the constructor adds one and the destructor
// takes it away, so isOpen() stays true for a closed dialog until it is deleted.
int g_openDialogs = 0;

QString systemFolderChooser(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

int engineParse(const PasteUrlDialog::ParseRequest &request)
{
    return Grabhiveutil::instance()->parseUrl(request.mediaType, request.link, request.quality, request.subtitleFormat,
                                       request.subtitleLanguage, request.folder, false, request.idText);
}

// Returns a reference to the one sender in use, so that setParseSender can replace it by
// assignment. It starts as the engine's own.
PasteUrlDialog::ParseSender &parseSender()
{
    static PasteUrlDialog::ParseSender sender = &engineParse;
    return sender;
}

PasteUrlDialog::FolderChooser &folderChooser()
{
    static PasteUrlDialog::FolderChooser chooser = &systemFolderChooser;
    return chooser;
}

// The object name takes the place of each %1, so the rules reach only that one list and its parts.
QString listLook(const QString &objectName)
{
    return QStringLiteral(
               "QComboBox#%1 { background-color: #F1F4F8; color: #101417; border-radius: 4px; padding-left: 12px; "
               "font-size: 14px;  font-weight: 460;line-height:20px;} QComboBox#%1::drop-down { border-width: 0px; "
               "border-image:url(:/image/paste_url/dropdown.png);width: 16px;height:16px; margin-right: 6px; "
               "margin-top : 6px; } QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; "
               "font-size: 14px; border-radius: 4px; margin: 5px 0 0 0;} QComboBox#%1 QListView::item { height: "
               "28px; padding: 0 15px 0 9px; color: #101417; border-top-left-radius: 4px; border-top-right-radius: "
               "4px; border-bottom: 1px solid rgba(0,0,0,0.05); } QComboBox#%1 QListView::item:selected { "
               "background-color: #F1F4F8;}")
        .arg(objectName);
}

// The first row with the code, row 0 when none has it.
int rowOrFirst(const LanguageTable &table, const QString &code)
{
    return qMax(0, table.rowOfCode(code));
}

// Keeps the first of equal links and the order of the paste: a, b, a gives a, b. The set spares a
// search through the whole list for each link.
QStringList withoutRepeats(const QStringList &links)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString &link : links) {
        if (!seen.contains(link)) {
            seen.insert(link);
            unique << link;
        }
    }
    return unique;
}

bool isEditionWithoutSubtitles(const QString &appName)
{
    return appName == QLatin1String("Ospreyal") || appName == QLatin1String("Larkwen");
}

// What every link of one paste is downloaded with.
struct SinglesJob
{
    QStringList links;
    FormatQualityTable::DownloadValues values;
    int quality = 0;
    QString subtitleFormat;
    QString subtitleLanguage;
    QString folder;
    // Empty for the original audio. Otherwise a display name from the fixed list or a code from
    // the link's own list, depending on which of the two was shown.
    QString audioTrackName;
};

// Makes the library item, announces it, then sends the parse request. The order matters: the
// request carries the item's fileId, so the item must exist first. When no item is made, nothing
// is sent for the link.
void startSingle(const SinglesJob &job, const QString &link)
{
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item
        = manager->insertLibrary(QString(), QString(), job.quality, 0, 0, link, 0, QString(), QString(), link,
                                 job.values.extension, job.folder, job.values.libraryKind, 1, QString(), false,
                                 QString());
    if (!item)
        return;
    emit manager->sInsertLibraryItem(item);
    QString idText = QString::number(item->fileId);
    if (job.audioTrackName.isEmpty()) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_original_audio"));
    } else {
        // The track travels inside the id text: item 42 with the track "fr" is sent as
        // "42#audiotrack:fr".
        idText += QStringLiteral("#audiotrack:") + job.audioTrackName;
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_other_audio"));
    }
    PasteUrlDialog::sendParse({ job.values.engineType, link, job.quality, job.subtitleFormat, job.subtitleLanguage,
                                job.folder, idText },
                              item);
}

// A slice per event-loop turn, so a paste of a thousand links never freezes the window; the dialog may be gone
// before the last slice.
void queueSinglesFrom(const std::shared_ptr<const SinglesJob> &job, int from)
{
    // Index of the next link to start. When the slice's time is used up, it tells the following
    // slice where to go on.
    int end = from;
    runTimeSlice(kLinksSliceNs, [&job, &end] {
        if (end >= job->links.size())
            return false;
        // An empty entry is not started but is still counted, or the loop would never get past it.
        if (!job->links.at(end).isEmpty())
            startSingle(*job, job->links.at(end));
        ++end;
        return true;
    });
    // The timer hangs on DataManage, and the lambda holds its own share of the job, so the
    // remaining links start even when the dialog has been deleted. Nothing of the dialog may be
    // captured here.
    if (end < job->links.size())
        QTimer::singleShot(0, DataManage::instance(), [job, end] { queueSinglesFrom(job, end); });
}

} // namespace

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PasteUrlDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(kCaptionHeight);
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setCaptionText(tr("Parse URL"));
    setWindowTitle(tr("Parse URL"));
    setBorderRadius(8);
    centerOnParent(false);
    contentFrame()->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background: #FFFFFF;}"));
    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String("Ospreyal"))
        m_ui->widget_9->hide();
    m_ui->parseLocationBtn->setStyleSheet(
        // The program's button look would draw it as a filled button; this one reads as a link.
        QStringLiteral("border-radius: 4px;font-size: 14px;color: #1C8DFC;padding: 0 10px;color:%1;background: "
                       "transparent;border: 0;")
            .arg(QLatin1String(kAccent)));
    ++g_openDialogs;
    m_linkTracks = new LinkAudioTracks(this);
    connect(m_linkTracks, &LinkAudioTracks::sTracks, this, &PasteUrlDialog::showLinkTracks);
    connect(m_linkTracks, &LinkAudioTracks::sSiteInTrouble, this, &PasteUrlDialog::showSiteInTrouble);

    bool subtitleLanguageWasStored = true;
    fillLanguageLists(&subtitleLanguageWasStored);
    // The list's change slot is not connected yet, so a language worked out from the system's
    // locale has to be stored by hand. It is read back from the list, which stands at row 0 when
    // the code was unknown.
    if (!subtitleLanguageWasStored)
        Config::instance()->setPasteUrlLang(shownSubtitleLanguage());
    // The setting is stored as a "no", so the box shows its opposite, and onParseAutoCheckToggled
    // turns it round again. Set before the connection below, so opening the dialog writes nothing.
    m_ui->parseAutoCheck->setChecked(!Config::instance()->pasteUrlNoAutoClipboard());
    m_downloadFolder = StoragePath::instance()->currentLocationNative();
    setLocationText(m_downloadFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &PasteUrlDialog::onDownloadClicked);
    connect(m_ui->parseFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
    connect(m_ui->audioTrackCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onAudioTrackIndexChange);
    connect(m_ui->parseSubtitlesLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onSubtitlesLangIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &PasteUrlDialog::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &PasteUrlDialog::onUrlTextEditChanged);
    connect(m_ui->parseAutoCheck, &QPushButton::toggled, this, &PasteUrlDialog::onParseAutoCheckToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteUrlDialog::onClose);
    // click() does nothing on a disabled button, so Ctrl+Return is ignored while the box holds no
    // usable link.
    connect(m_ui->parseUrlTextEdit, &PasteLinksEdit::sSubmit, m_ui->parseDownloadBtn, &QPushButton::click);
    // The cross is the window's, and the help mark only explains on hover: Tab walks the form's own controls.
    m_ui->closeBtn->setFocusPolicy(Qt::NoFocus);
    m_ui->help_btn->setFocusPolicy(Qt::NoFocus);
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);
    m_ui->parseAutoCheckLabel->installEventFilter(this);

    // Comes after the connections, because the format slot is what fills the quality list. m_ready
    // is still false, so the stored choices are read and not overwritten.
    fillFormatCombo(FormatQualityTable::build(tr("Best")));
    // Setting up the box has not run this slot, and the download button must start out disabled
    // for an empty text.
    onUrlTextEditChanged();
    // Until this fires, changes of format, quality and subtitle language count as the dialog's own
    // set-up and are not stored. The timer is tied to the dialog and is dropped with it.
    QTimer::singleShot(kReadyAfterMs, this, [this] { m_ready = true; });
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("file_type"), Config::instance()->pasteUrlFormat().toUpper());
    applyLooks();
    // The quality tip is made the first time the help mark is hovered: most opens never show it.
    m_ui->help_btn->installEventFilter(this);
    if (isEditionWithoutSubtitles(appName))
        m_ui->widget_2->hide();
    new FocusRing(contentFrame());
}

PasteUrlDialog::~PasteUrlDialog()
{
    --g_openDialogs;
    delete m_ui;
}

void PasteUrlDialog::setParseSender(ParseSender sender)
{
    // An empty function brings the engine's own sender back.
    parseSender() = sender ? std::move(sender) : ParseSender(&engineParse);
}

QString PasteUrlDialog::chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    // Both paste windows pick their folder through here, so a replaced chooser serves both. They
    // take an empty answer as cancelled.
    return folderChooser()(parent, title, folder);
}

// Sends one request and ties the returned id to its item, in the item itself, in DataManage and in
// LinkChecks. The id is known only after sending, so the item cannot be registered earlier.
void PasteUrlDialog::sendParse(const ParseRequest &request, const LibraryItemPtr &item)
{
    const int id = parseSender()(request);
    // A negative id registers nothing; the item itself has already been inserted by the caller.
    if (id < 0)
        return;
    item->setReparseId(id);
    DataManage::instance()->registerParseRequest(id, item);
    LinkChecks::instance()->hold(id);
}

bool PasteUrlDialog::isOpen()
{
    return g_openDialogs > 0;
}

void PasteUrlDialog::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = chooser ? std::move(chooser) : FolderChooser(&systemFolderChooser);
}

// Fills both language lists. The flag tells the constructor whether the subtitle language came
// from the settings or was worked out from the system's locale and still has to be stored.
void PasteUrlDialog::fillLanguageLists(bool *subtitleLanguageWasStored)
{
    Config *config = Config::instance();
    QString subtitleLanguage = config->pasteUrlLang();
    *subtitleLanguageWasStored = !subtitleLanguage.isEmpty();
    if (subtitleLanguage.isEmpty()) {
        subtitleLanguage = subtitleLanguageTable.codeForLocale(QLocale());
        qInfo().noquote() << "[SystemLocaleLanguage]" << subtitleLanguage;
    }
    m_ui->parseSubtitlesLangCombo->addItems(subtitleLanguageTable.displayNames());
    m_ui->parseSubtitlesLangCombo->setCurrentIndex(rowOrFirst(subtitleLanguageTable, subtitleLanguage));
    fillFixedTracks();
}

// Shows the fixed list of audio languages, both at the start and when a link's own tracks no
// longer apply. With the signals blocked, onAudioTrackIndexChange does not run, so
// m_audioTrackName is set here: empty for row 0, the original audio, and the shown name for
// another row.
void PasteUrlDialog::fillFixedTracks()
{
    const QSignalBlocker quiet(m_ui->audioTrackCombo);
    m_showsLinkTracks = false;
    m_ui->audioTrackCombo->clear();
    m_ui->audioTrackCombo->addItems(audioLanguageTable.displayNames());
    const int audioRow = rowOrFirst(audioLanguageTable, Config::instance()->pasteAudioTrackLanguage());
    m_ui->audioTrackCombo->setCurrentIndex(audioRow);
    m_audioTrackName = audioRow == 0 ? QString() : m_ui->audioTrackCombo->itemText(audioRow);
}

// Replaces the fixed audio list by the tracks of the one link in the box. Here the rows carry
// their codes as item data, with an empty one for the first row, so m_audioTrackName holds a code
// and not a shown name. m_showsLinkTracks tells onAudioTrackIndexChange which of the two lists it
// is reading.
void PasteUrlDialog::showLinkTracks(const QVector<LinkAudioTracks::Track> &tracks)
{
    // No tracks: the fixed list comes back, but only if a link's list had replaced it, so it isn't
    // rebuilt for nothing.
    if (tracks.isEmpty()) {
        if (m_showsLinkTracks)
            fillFixedTracks();
        return;
    }
    const QSignalBlocker quiet(m_ui->audioTrackCombo);
    m_showsLinkTracks = true;
    QComboBox *list = m_ui->audioTrackCombo;
    list->clear();
    list->addItem(audioLanguageTable.displayNames().constFirst(), QString());
    const QString remembered = Config::instance()->pasteAudioTrackLanguage();
    QStringList names;
    for (const LinkAudioTracks::Track &track : tracks) {
        names << track.name;
        list->addItem(track.name, track.code);
        // A remembered language that this link lacks leaves the first row selected, and the
        // setting stays as it is. If two tracks share the code, the later one is selected.
        if (track.code == remembered)
            list->setCurrentIndex(list->count() - 1);
    }
    m_audioTrackName = list->currentData().toString();
    qInfo().noquote() << "[PasteUrlDialog] the link's audio tracks:" << names.join(QLatin1String(", "));
}

QString PasteUrlDialog::shownSubtitleLanguage() const
{
    return subtitleLanguageTable.codeOfRow(m_ui->parseSubtitlesLangCombo->currentIndex());
}

void PasteUrlDialog::applyLooks()
{
    m_ui->parseDownloadBtn->setStyleSheet(
        QStringLiteral("QPushButton#parseDownloadBtn {background: %1; border-radius: 6px; padding: 12 24px; font-size: "
                       "20px; font-weight: 460; line-height: 22px; color: #FFFFFF; outline: none; } "
                       "QPushButton#parseDownloadBtn:disabled {background: %2; }")
            .arg(QLatin1String(kAccent), QLatin1String(kPaleAccent)));
    for (StdIconDropdown *list :
         { m_ui->parseFormatCombo, m_ui->parseQualityCombo, m_ui->parseSubtitlesLangCombo, m_ui->audioTrackCombo })
        list->setStyleSheet(listLook(list->objectName()));
    QPalette palette = m_ui->parseUrlTextEdit->palette();
    // A palette keeps its colours per group; with only one group set, the box would change its
    // look when the window loses focus or the box is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Text, QColor(16, 20, 23));
        palette.setColor(group, QPalette::Base, QColor(234, 239, 243));
        palette.setColor(group, QPalette::Button, QColor(234, 239, 243));
        palette.setColor(group, QPalette::PlaceholderText, QColor(156, 156, 156, 128));
    }
    m_ui->parseUrlTextEdit->setPalette(palette);
}

void PasteUrlDialog::createQualityBubble(QWidget *parent)
{
    // The bubble belongs to the window around the opener; a top-level opener (or none) keeps it itself.
    QWidget *owner = parent ? parent->parentWidget() : nullptr;
    if (!owner)
        owner = parent ? parent : this;
    m_qualityBubble = new BubbleTipsWidget(owner, false);
    m_qualityBubble->setAnchor(m_ui->help_btn);
    m_qualityBubble->setArrow(BubbleTipsWidget::ArrowTop, 0.46);
    m_qualityBubble->setTipText(
        tr("If the selected quality is unavailable, files will be saved in the most similar quality present."),
        QColor(255, 255, 255, 255));
    m_qualityBubble->setTextWidth(288);
    // An owner outside the dialog outlives it; the bubble must not stay behind pointing at nothing.
    if (owner != this)
        connect(this, &QObject::destroyed, m_qualityBubble, &QObject::deleteLater);
}

void PasteUrlDialog::setUrlText(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlainText(text);
}

QString PasteUrlDialog::urlText() const
{
    return m_ui->parseUrlTextEdit->toPlainText();
}

void PasteUrlDialog::setLocationText(const QString &folder)
{
    // Only the label's text is shortened; m_downloadFolder keeps the whole path.
    m_ui->parseLocationEdit->setText(elideTextMiddle(folder, m_ui->parseLocationEdit->font(), kLocationWidth));
    m_ui->parseLocationEdit->repaint();
}

// Formats and qualities

void PasteUrlDialog::fillFormatCombo(const QJsonArray &table)
{
    // Must be set before the names are added: the first one added selects row 0 and runs
    // onFormatIndexChange, which reads m_formats. That run leaves the stored format alone only
    // while m_ready is false, so the list has to be filled before then, as the constructor does.
    m_formats = table;
    m_ui->parseFormatCombo->clear();
    // A stored format that the table does not have selects the first row.
    int selected = 0;
    for (int i = 0; i < table.size(); ++i) {
        const QString name = table.at(i).toObject().value(QStringLiteral("name")).toString();
        m_ui->parseFormatCombo->addItem(name);
        if (name == Config::instance()->pasteUrlFormat())
            selected = i;
    }
    m_ui->parseFormatCombo->setCurrentIndex(selected);
}

// Loads the qualities of the chosen format and picks one: the stored quality when the format has
// it, otherwise the first that is not above kHighestDefaultQuality. The kind and the quality kept
// here are what startSingles later downloads with. An index outside the table only empties the
// quality list.
void PasteUrlDialog::onFormatIndexChange(int nIndex)
{
    const bool exists = nIndex >= 0 && nIndex < m_formats.size();
    if (exists) {
        const QJsonObject entry = m_formats.at(nIndex).toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        if (m_ready && name != Config::instance()->pasteUrlFormat())
            Config::instance()->setPasteUrlFormat(name);
        m_qualities = entry.value(QStringLiteral("quality")).toArray();
        m_mediaKind = FormatQualityTable::mediaKindOfType(entry.value(QStringLiteral("type")).toString(), m_mediaKind);
    }
    QComboBox *list = m_ui->parseQualityCombo;
    // Refilling moves the list's index, to -1 on clearing and to 0 with the first entry; the
    // quality slot would take these for choices and store them.
    disconnect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PasteUrlDialog::onQualityIndexChange);
    list->clear();
    // Each way out of this method has to call this, or later quality choices would go unheard.
    const auto reconnect = [this, list] {
        connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PasteUrlDialog::onQualityIndexChange);
    };
    if (!exists) {
        reconnect();
        return;
    }
    const int stored = Config::instance()->pasteUrlQuality().toInt();
    bool storedFound = false;
    m_selectedQualityIndex = -1;
    for (int k = 0; k < m_qualities.size(); ++k) {
        const QJsonObject quality = m_qualities.at(k).toObject();
        const int value = quality.value(QStringLiteral("value")).toString().toInt();
        const bool isStored = value == stored;
        // The stored value wins even after a default was picked. Take the values 2160, 1080 and
        // 720 and a limit of 1080: with 720 stored, 1080 is picked first and 720 then replaces it;
        // with 480 stored, 1080 stays.
        if (isStored
            || (!storedFound && m_selectedQualityIndex < 0 && value <= FormatQualityTable::kHighestDefaultQuality)) {
            storedFound = storedFound || isStored;
            m_selectedQualityIndex = k;
            m_lastQualityIndex = k;
            m_quality = value;
        }
        list->addItem(quality.value(QStringLiteral("name")).toString());
    }
    reconnect();
    // Leaving the current row first makes the pick a real change even when it is row 0, so
    // onQualityIndexChange runs for it. That slot answers -1 by selecting m_lastQualityIndex,
    // which the loop has just set to the picked row. Once m_ready is set, a change of format
    // therefore also stores the quality picked for it.
    list->setCurrentIndex(-1);
    list->setCurrentIndex(m_selectedQualityIndex);
}

void PasteUrlDialog::onQualityIndexChange(int nIndex)
{
    // An emptied selection goes back to the last valid row; nothing is stored for it.
    if (nIndex < 0 || nIndex >= m_qualities.size()) {
        m_ui->parseQualityCombo->setCurrentIndex(m_lastQualityIndex);
        return;
    }
    m_lastQualityIndex = nIndex;
    const QString value = m_qualities.at(nIndex).toObject().value(QStringLiteral("value")).toString();
    m_quality = value.toInt();
    if (m_ready)
        Config::instance()->setPasteUrlQuality(value);
}

void PasteUrlDialog::onSubtitlesLangIndexChange(int nIndex)
{
    if (m_ready)
        Config::instance()->setPasteUrlLang(subtitleLanguageTable.codeOfRow(nIndex));
}

// Stores the choice without asking m_ready: the list is filled before this slot is connected or
// with its signals blocked, so filling never gets here.
void PasteUrlDialog::onAudioTrackIndexChange(int nIndex)
{
    if (m_showsLinkTracks) {
        // A code the fixed list knows is remembered; a name only this stream has is not.
        m_audioTrackName = m_ui->audioTrackCombo->itemData(nIndex).toString();
        // The first row of a link's list has no code; it is remembered under the fixed list's
        // first code, which stands for the original audio there too.
        const QString code = m_audioTrackName.isEmpty() ? audioLanguageTable.codeOfRow(0) : m_audioTrackName;
        if (audioLanguageTable.rowOfCode(code) >= 0)
            Config::instance()->setPasteAudioTrackLanguage(code);
        return;
    }
    const QString code = audioLanguageTable.codeOfRow(nIndex);
    Config::instance()->setPasteAudioTrackLanguage(code);
    m_audioTrackName = audioLanguageTable.rowOfCode(code) == 0 ? QString() : audioLanguageTable.displayNameOfCode(code);
}

// The link check and the other choices

void PasteUrlDialog::onUrlTextEditChanged()
{
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    // An empty box is no error: the notice is cleared, the track lookup is dropped, and only the
    // button is switched off.
    if (text.isEmpty()) {
        m_linkTracks->follow(QString());
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->clear();
        return;
    }
    QString firstListUrl;
    // A playlist address is reported apart from the single links and is enough by itself to make
    // the text usable.
    const QStringList singles = splitPastedUrlsSimple(text, &firstListUrl);
    const bool usable = !singles.isEmpty() || !firstListUrl.isEmpty();
    // Only a lone link has languages of its own to offer.
    m_linkTracks->follow(singles.size() == 1 && firstListUrl.isEmpty() ? singles.first() : QString());
    m_ui->parseDownloadBtn->setEnabled(usable);
    if (usable) {
        m_ui->parseNoticeLink_1->clear();
        return;
    }
    showNotice(tr("No valid URL"), QLatin1String(kErrorColour));
}

// The download of such a link waits for its site in its row; the link is fine, so no error's colour.
void PasteUrlDialog::showSiteInTrouble()
{
    showNotice(tr("The site is busy. The download will wait until it answers."), QLatin1String(kNoticeColour));
}

void PasteUrlDialog::showNotice(const QString &text, const QString &colour)
{
    m_ui->parseNoticeLink_1->setText(text);
    m_ui->parseNoticeLink_1->setStyleSheet(
        QStringLiteral("font-size: 12px; font-weight: 400; color: %1;line-height: 18px;").arg(colour));
}

void PasteUrlDialog::onLocationBtnClicked()
{
    const QString chosen = chooseFolder(this, tr("Select Save Location"), m_downloadFolder);
    // Cancelled: the folder stays as it was.
    if (chosen.isEmpty())
        return;
    // Linux paths keep their "/" separators throughout.
    const QString folder = chosen + QStringLiteral("/");
    // The folder becomes the program's location, so the next dialog opens with it as well.
    StoragePath::instance()->setGlobalLocation(folder);
    m_downloadFolder = folder;
    setLocationText(m_downloadFolder);
}

void PasteUrlDialog::onParseAutoCheckToggled(bool flag)
{
    Config::instance()->setPasteUrlNoAutoClipboard(!flag);
}

void PasteUrlDialog::onParseSubtitlesCheckToggled(bool flag)
{
    Config::instance()->setPasteUrlNoSubtitles(!flag);
}

void PasteUrlDialog::onClose()
{
    reject();
}

void PasteUrlDialog::onNoticeLinkClicked()
{
    if (m_adultNotice)
        DataManage::instance()->browseAdultPage();
    else
        DataManage::instance()->viewLink(m_noticeLink);
    close();
}

bool PasteUrlDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->parseAutoCheckLabel && event->type() == QEvent::MouseButtonPress)
        m_ui->parseAutoCheck->toggle();
    // The pointer is already on the mark when the bubble is made, so it is shown by hand this
    // once. Later enter events find m_qualityBubble set and create no second one.
    if (watched == m_ui->help_btn && event->type() == QEvent::Enter && !m_qualityBubble) {
        createQualityBubble(parentWidget());
        m_qualityBubble->showAtAnchor();
    }
    return BaseDialog::eventFilter(watched, event);
}

void PasteUrlDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is the close button's key; Return and Enter stay the controls' own (a new line in the link box).
    if (event->matches(QKeySequence::Cancel)) {
        onClose();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void PasteUrlDialog::resizeEvent(QResizeEvent *event)
{
    // Without a shadow margin the button sits over the title row, which must not hide it.
    m_ui->closeBtn->move(width() - 75, 15);
    m_ui->closeBtn->raise();
    BaseDialog::resizeEvent(event);
}

// Members the program does not call yet

void PasteUrlDialog::setSiteName(const QString &site)
{
    m_siteName = site;
    const bool shortLayout = site == QLatin1String("instagram");
    m_ui->optionsWidget->setVisible(!shortLayout);
    resize(width(), shortLayout ? 347 : 540);
}

void PasteUrlDialog::setTitleText(const QString &text)
{
    setCaptionText(text);
    m_ui->parseTipsLabel->setText(text);
}

void PasteUrlDialog::setUrlPlaceholder(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void PasteUrlDialog::setAdvancedTitleHidden(bool hidden)
{
    m_ui->label_4->setVisible(!hidden);
}

void PasteUrlDialog::setSubtitlesOptionHidden(bool hidden)
{
    m_ui->parseSubtitlesCheckLabel->setVisible(!hidden);
}

// Download

QString PasteUrlDialog::targetFolder()
{
    const QString storage = StoragePath::storageFolder();
    if (m_downloadFolder == storage)
        return storage;
    // The folder goes through ensureDir first; the disk check and the items then both use the path
    // normalised below. The default folder is returned as it stands.
    ensureDir(m_downloadFolder);
    return normalizeFolderPath(m_downloadFolder);
}

// Returns whether the download may go on. The question is put only when none is open already,
// freeDiskSpace gives a false value for the folder and the user has not switched the question off.
bool PasteUrlDialog::passesDiskCheck(const QString &folder)
{
    if (DiskFullDialog::isOpen() || freeDiskSpace(folder) || Config::instance()->diskFullNeverShow())
        return true;
    DiskFullDialog question(nullptr);
    // Only the answer 1 stops the download: it asks for the settings page and closes this dialog.
    // Closing the question in another way goes on with the download.
    if (question.exec() != 1)
        return true;
    emit sShowSettingPage();
    reject();
    return false;
}

// Sorts the text into single links and playlists. A link that could be either lands in mixedUrls,
// and one question settles all of those together: accepted, they join the playlists with a marker
// on the end; otherwise they join the single links.
void PasteUrlDialog::splitUrls(const QString &text, QStringList &singleUrls, QStringList &playlistUrls)
{
    QStringList mixedUrls;
    singleUrls = splitPastedUrls(text, playlistUrls, mixedUrls);
    mixedUrls = withoutRepeats(mixedUrls);
    if (mixedUrls.isEmpty())
        return;
    PlaylistBox question(nullptr);
    // The question shows an address only when it is about one link.
    question.setUrl(mixedUrls.size() == 1 ? mixedUrls.first() : QString());
    // Hides this dialog before the question appears. The download method is still running and uses
    // the dialog's members after the answer, so the object must outlive the question.
    accept();
    const bool wholePlaylist = question.exec() == QDialog::Accepted;
    for (const QString &link : qAsConst(mixedUrls)) {
        if (wholePlaylist)
            playlistUrls << link + QLatin1String(kPlaylistMarker);
        else
            singleUrls << link;
    }
}

// Takes the form's text through the disk check, the sorting and the start of the downloads. An
// empty text, a stopped disk check or a text without links ends it early with nothing started.
void PasteUrlDialog::onDownloadClicked()
{
    qInfo() << "Download ";
    const QString folder = targetFolder();
    // simplified() turns line breaks and runs of white space into single spaces, so text of
    // nothing but white space counts as empty.
    const QString text = m_ui->parseUrlTextEdit->toPlainText().simplified();
    // The text is tested first, so an empty box never raises the disk question.
    if (text.isEmpty() || !passesDiskCheck(folder))
        return;
    QStringList singleUrls;
    QStringList playlistUrls;
    splitUrls(text, singleUrls, playlistUrls);
    if (singleUrls.isEmpty() && playlistUrls.isEmpty())
        return;
    // Short links are rewritten into the long form before repeats are removed, so that both forms
    // of one video count as a single link.
    for (QString &link : singleUrls)
        link.replace(QLatin1String(kShortLinkHost), QLatin1String(kWatchLinkHost));
    startPlaylists(playlistUrls);
    singleUrls = withoutRepeats(singleUrls);
    if (!singleUrls.isEmpty()) {
        startSingles(singleUrls, folder);
        flyBall();
        qInfo() << "Parse Window end";
    }
    // The links are on their way: a parse of the typed link for its audio tracks would only fetch it once more.
    m_linkTracks->follow(QString());
    // When splitUrls had a question to ask, the dialog was accepted there already; this closes it
    // in the other cases.
    accept();
}

void PasteUrlDialog::startPlaylists(const QStringList &playlistUrls)
{
    // The stored format is used here, not the list's row; onFormatIndexChange keeps the two the
    // same once m_ready is set.
    const QString format = Config::instance()->pasteUrlFormat();
    for (int i = 0; i < playlistUrls.size(); ++i) {
        qInfo().noquote() << "[PasteUrlDialog] playlist" << playlistUrls.at(i);
        // The first playlist of the paste is marked by the true flag; the others get false.
        PlaylistLoadMananger::instance()->addPlaylist(playlistUrls.at(i), i == 0, m_pastePoint, LibraryItemPtr(),
                                                      format);
    }
}

// Copies the form's choices into a shared job. The links are started over several event-loop
// turns, and by then the dialog may be gone, so the job must hold all that startSingle needs.
void PasteUrlDialog::startSingles(const QStringList &singleUrls, const QString &folder)
{
    auto job = std::make_shared<SinglesJob>();
    job->links = singleUrls;
    job->values = FormatQualityTable::downloadValues(m_mediaKind, m_quality);
    job->quality = m_quality;
    job->folder = folder;
    job->audioTrackName = m_audioTrackName;
    qInfo("[Download] %d %d", m_quality, 0);
    const QString language = shownSubtitleLanguage();
    // With "none" both subtitle fields stay empty, and so they go into the request.
    if (language != QLatin1String("none")) {
        job->subtitleLanguage = language;
        // Video gets "vtt" and the other kinds "lrc": an audio download with the language "en" is
        // sent with "en" and "lrc".
        job->subtitleFormat = m_mediaKind == FormatQualityTable::Video ? QStringLiteral("vtt") : QStringLiteral("lrc");
        qInfo().noquote() << "Download format"
                          << "Download lang:" + language + " format: " + job->subtitleFormat;
    }
    // The first slice runs inside this call, so at least one link is dealt with before the dialog
    // closes.
    queueSinglesFrom(job, 0);
}

void PasteUrlDialog::flyBall()
{
    // Without a main window there is nothing to fly over, and the download goes on without the
    // animation.
    if (!g_mainWindow)
        return;
    QPoint end;
    // The end point is asked for by the method's name, so the window's class need not be known
    // here. The direct call fills `end` before it returns; if the window has no such method, the
    // call gives false and no ball flies.
    if (QMetaObject::invokeMethod(g_mainWindow, "redBallAnimationEndPoint", Qt::DirectConnection,
                                  Q_RETURN_ARG(QPoint, end)))
        BallWd::flyTo(end, g_mainWindow);
}
