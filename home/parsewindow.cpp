/*
 * Turns pasted lines into library items and parse requests. The opener sets the window up through
 * the setters, above all setFormats; the format box then fills the quality box, and the two settle
 * m_kind and m_quality for the download. onDownloadClicked filters the text into links and either
 * hands a search link back to the opener or drops the links already queued, inserts an item for
 * each remaining one and sends it with PasteUrlDialog::sendParse. A text without valid links, or
 * with nothing new in it, brings a message and leaves the window open.
 */
#include "parsewindow.h"
#include "ui_parsewindow.h"

#include "app/fileutils.h"
#include "app/linkextraction.h"
#include "app/textmetrics.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/pastedlinks.h"
#include "engine/search.h"
#include "engine/searchurlbuilder.h"
#include "home/pasteurldialog.h"
#include "widgets/stdmessagebox.h"

#include <QDebug>
#include <QEvent>
#include <QJsonObject>
#include <QLayout>

namespace {

constexpr int kFullHeight = 540;
constexpr int kShortHeight = 347;
constexpr int kCaptionHeight = 70;
constexpr int kLocationWidth = 340;
constexpr int kPhotoQualityLimit = 65535;

// The first link of a paste is tested with this to choose between search and download; later links
// that match are left out by linksNotInWork.
bool isSearchRequestLink(const QString &link)
{
    return engineIsSearchListUrl(link) || SearchUrlBuilder::siteTypeOfUrl(link) == Search::SiteInstagram;
}

} // namespace

ParseWindow::ParseWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::parseWindow)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setDraggable(true);
    setCaptionHeight(kCaptionHeight);
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setCaptionText(tr("Parse URL"));
    setBorderRadius(16);
    contentFrame()->setStyleSheet(
        QStringLiteral("QFrame#baseMainFrame{background-image: url(:/image/parse_window_bg.png);}"));

    m_ui->parseNoticeLink->hide();
    m_ui->parseNoticeLink_2->setText(QStringLiteral(" "));
    m_ui->widget_10->hide();
    m_saveFolder = StoragePath::instance()->currentLocationNative();
    setLocationText(m_saveFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &ParseWindow::onDownloadClicked);
    connect(m_ui->parseNoticeLink, &StdLabel::sClicked, this, &ParseWindow::onNoticeLinkClicked);
    connect(m_ui->parseFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onQualityIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &ParseWindow::onLocationBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ParseWindow::onClose);
    // The two option texts are labels apart from their check boxes; eventFilter passes a press on
    // a label to its box.
    m_ui->parseHideThumbnailsLabel->installEventFilter(this);
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);
    // No site name is set yet, so this gives the full layout; setSiteName runs it again.
    applySiteLayout();
}

// Defined here, where the Ui class is complete: the unique_ptr cannot delete the type that the
// header only declares.
ParseWindow::~ParseWindow() = default;

void ParseWindow::setSiteName(const QString &site)
{
    m_siteName = site;
    applySiteLayout();
}

void ParseWindow::setTitleText(const QString &text)
{
    setCaptionText(text);
    m_ui->parseTipsLabel->setText(text);
}

void ParseWindow::setNoticeLink(const QString &text, const QString &link)
{
    m_noticeLink = link;
    m_ui->parseNoticeLink->setText(text);
    m_ui->parseNoticeLink->show();
    m_ui->parseNoticeLink_2->setText(text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(">"));
}

void ParseWindow::setUrlPlaceholder(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void ParseWindow::setAdvancedTitleHidden(bool hidden)
{
    m_ui->label_4->setHidden(hidden);
}

void ParseWindow::setSubtitlesOptionHidden(bool hidden)
{
    m_ui->parseSubtitlesCheck->setHidden(hidden);
    m_ui->parseSubtitlesCheckLabel->setHidden(hidden);
}

void ParseWindow::setSubtitlesChecked(bool on)
{
    m_ui->parseSubtitlesCheck->setChecked(on);
}

void ParseWindow::setHideThumbnailsOptionVisible(bool visible)
{
    m_ui->parseHideThumbnails->setVisible(visible);
    m_ui->parseHideThumbnailsLabel->setVisible(visible);
}

void ParseWindow::setFormats(const QJsonArray &formats)
{
    // Must be set before the box is filled: adding the first name to an empty box selects row 0,
    // which runs onFormatIndexChange, and that reads m_formats.
    m_formats = formats;
    m_ui->parseFormatCombo->clear();
    for (const QJsonValue &format : formats)
        m_ui->parseFormatCombo->addItem(format.toObject().value(QStringLiteral("name")).toString());
    m_ui->parseFormatCombo->setCurrentIndex(formats.isEmpty() ? -1 : 0);
}

void ParseWindow::setLocationText(const QString &path)
{
    // Only the shown text is shortened; m_saveFolder keeps the whole path for the download.
    m_ui->parseLocationEdit->setText(elideTextMiddle(path, m_ui->parseLocationEdit->font(), kLocationWidth));
    m_ui->parseLocationEdit->repaint();
}

void ParseWindow::applySiteLayout()
{
    // The short layout hides the option and folder rows and takes height 347 in place of 540.
    const bool shortLayout = m_siteName == QLatin1String("instagram");
    m_ui->optionsWidget->setHidden(shortLayout);
    m_ui->saveFolderWidget->setHidden(shortLayout);
    // The minimum follows the hidden rows only once the layouts have been told.
    contentFrame()->layout()->activate();
    layout()->activate();
    resize(width(), shortLayout ? kShortHeight : kFullHeight);
}

bool ParseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The press is not consumed: it still goes on to the base class below.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->parseHideThumbnailsLabel)
            m_ui->parseHideThumbnails->toggle();
        else if (watched == m_ui->parseSubtitlesCheckLabel)
            m_ui->parseSubtitlesCheck->toggle();
    }
    return BaseDialog::eventFilter(watched, event);
}

// Loads the qualities of the chosen format and selects the first one whose value is not above a
// limit. For video and audio the limit is the first entry's own value, so the first entry is
// taken. For photos it is 65535: with values 70000 and 1080 the second entry is taken. An index
// outside the table empties the quality box and leaves m_quality as it was.
void ParseWindow::onFormatIndexChange(int nIndex)
{
    QComboBox *qualities = m_ui->parseQualityCombo;
    if (nIndex < 0 || nIndex >= m_formats.size()) {
        // Without the blocker, clearing the box would report index -1, and onQualityIndexChange
        // would answer by selecting the old row again.
        const QSignalBlocker blocker(qualities);
        qualities->clear();
        return;
    }
    const QJsonObject format = m_formats.at(nIndex).toObject();
    m_qualities = format.value(QStringLiteral("quality")).toArray();
    // A type other than these three keeps the kind of the format chosen before.
    const QString type = format.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("video"))
        m_kind = 1;
    else if (type == QLatin1String("audio"))
        m_kind = 2;
    else if (type == QLatin1String("photo"))
        m_kind = 3;
    // The table holds the values as text; a missing or non-numeric one reads as 0.
    const auto valueAt = [this](int index) {
        return m_qualities.at(index).toObject().value(QStringLiteral("value")).toString().toInt();
    };
    int limit = 0;
    if (m_kind == 3)
        limit = kPhotoQualityLimit;
    else if (m_kind != 0 && !m_qualities.isEmpty())
        limit = valueAt(0);
    int selected = -1;
    {
        // Adding the first entry selects row 0 by itself; with signals on, that would overwrite
        // m_quality before the row is chosen.
        const QSignalBlocker blocker(qualities);
        qualities->clear();
        for (int i = 0; i < m_qualities.size(); ++i) {
            qualities->addItem(m_qualities.at(i).toObject().value(QStringLiteral("name")).toString());
            if (selected < 0 && valueAt(i) <= limit)
                selected = i;
        }
    }
    m_firstSelectedIndex = selected;
    // Set here and not left to the slot: when the pick is row 0, the box already stands there and
    // reports no change.
    if (selected >= 0) {
        m_currentQualityIndex = selected;
        m_quality = valueAt(selected);
    }
    selectQuality(selected);
}

void ParseWindow::selectQuality(int index)
{
    m_ui->parseQualityCombo->setCurrentIndex(index);
}

void ParseWindow::onQualityIndexChange(int nIndex)
{
    // An emptied selection is put back to the last valid row, which runs this slot once more with
    // that row. With no such row, the box is already at -1, reports nothing, and the exchange
    // ends.
    if (nIndex < 0 || nIndex >= m_qualities.size()) {
        selectQuality(m_currentQualityIndex);
        return;
    }
    m_currentQualityIndex = nIndex;
    m_quality = m_qualities.at(nIndex).toObject().value(QStringLiteral("value")).toString().toInt();
}

void ParseWindow::onLocationBtnClicked()
{
    const QString chosen = PasteUrlDialog::chooseFolder(this, tr("Select Save Location"), m_saveFolder);
    // Cancelled: both the window's folder and the program's location stay as they were.
    if (chosen.isEmpty())
        return;
    const QString folder = chosen + QStringLiteral("/");
    // The choice holds for the whole program, not just for this download.
    StoragePath::instance()->setGlobalLocation(folder);
    m_saveFolder = folder;
    setLocationText(m_saveFolder);
}

void ParseWindow::onNoticeLinkClicked()
{
    if (m_noticeOpensAdultPage)
        DataManage::instance()->browseAdultPage();
    else
        DataManage::instance()->viewLink(m_noticeLink);
    reject();
}

void ParseWindow::onClose()
{
    reject();
}

// Valid links, one per line; with the site filter on, a line counts once for every fragment it holds.
QStringList ParseWindow::takenLinks(const QString &text) const
{
    QStringList links;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString link = line.trimmed();
        if (link.isEmpty() || !isValidUrl(link))
            continue;
        if (!m_siteFilterOn) {
            links << link;
            continue;
        }
        // With the filter on, an empty fragment list takes no link at all. A link listed twice
        // here is reduced to one by linksNotInWork.
        for (const QJsonValue &fragment : m_siteFilter) {
            if (link.contains(fragment.toString()))
                links << link;
        }
    }
    return links;
}

// Keeps the links worth starting, in their order. The queue is asked for the link together with
// the extension and m_quality, so the form's current choice is part of what counts as a repeat.
QStringList ParseWindow::linksNotInWork(const QStringList &links, const QString &extension) const
{
    QStringList wanted;
    DataManage *manager = DataManage::instance();
    for (const QString &link : links) {
        if (isSearchRequestLink(link) || wanted.contains(link))
            continue;
        if (!manager->isInQueue(link, QString(), extension, m_quality))
            wanted << link;
    }
    return wanted;
}

ParseWindow::KindValues ParseWindow::kindValues() const
{
    // Kind 0, before a known format type has been chosen, gives zeros and an empty extension.
    switch (m_kind) {
    case 1:
        return { 18, 2, QStringLiteral("mp4") };
    case 2:
        return { 17, 1, QStringLiteral("mp3") };
    case 3:
        return { 24, 4, QStringLiteral("photo") };
    default:
        return {};
    }
}

void ParseWindow::showMessage(const QString &text)
{
    StdMessageBox box(this);
    box.setText(text);
    box.setOkText(tr("OK"));
    box.setCancelVisible(false);
    box.exec();
}

void ParseWindow::onDownloadClicked()
{
    qInfo() << "Download ";
    // A folder other than the default one goes through ensureDir before items are made that point
    // to it.
    QString destination = StoragePath::storageFolder();
    if (m_saveFolder != destination) {
        ensureDir(m_saveFolder);
        destination = m_saveFolder;
    }
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty())
        return;
    const QStringList links = takenLinks(text);
    if (links.isEmpty()) {
        showMessage(tr("Please use a valid URL"));
        return;
    }
    // Only the first link decides: when it is a search link, the rest of the paste is dropped and
    // nothing is downloaded.
    if (isSearchRequestLink(links.first())) {
        // Stored before the signal and before accept(), so that a listener of sSearchUrl and an
        // opener reading searchRequested() after the window closes both find the result in place.
        m_searchRequested = true;
        m_searchUrl = links.first();
        emit sSearchUrl(m_searchUrl);
        accept();
        return;
    }
    const KindValues values = kindValues();
    Config *config = Config::instance();
    QString subtitleLanguage = config->subtitleLanguage();
    QString subtitleFormat;
    // With "none" both the language and the format go out empty.
    if (subtitleLanguage == QLatin1String("none"))
        subtitleLanguage.clear();
    else
        subtitleFormat = config->subtitleFormat();
    const bool hideThumbnails = m_ui->parseHideThumbnails->isChecked();
    qInfo("[Download] %d %d %d", m_quality, int(m_ui->parseSubtitlesCheck->isChecked()), int(hideThumbnails));
    const QStringList wanted = linksNotInWork(links, values.extension);
    if (wanted.isEmpty()) {
        showMessage(tr("Please do not download repeatedly"));
        return;
    }
    DataManage *manager = DataManage::instance();
    for (const QString &link : wanted) {
        // The item comes before the request because the request carries its fileId as text.
        const LibraryItemPtr item
            = manager->insertLibrary(QString(), QString(), m_quality, 0, hideThumbnails ? 1 : 0, link, 0, QString(),
                                     QString(), link, values.extension, destination, values.libraryKind, 1, QString(),
                                     false, QString());
        // A link that gets no item is passed over; the others still start.
        if (!item)
            continue;
        PasteUrlDialog::sendParse({ values.mediaType, link, m_quality, subtitleFormat, subtitleLanguage, destination,
                                    QString::number(item->fileId) },
                                  item);
    }
    PasteUrlDialog::flyBall();
    accept();
    qInfo() << "Parse Window end";
}
