/*
 * Fills a result row with an audio column and a video column of format rows, whose buttons join
 * one shared group. join() checks the first row allowed to be the default and remembers it in
 * m_selected, which later rows then respect. For an audio default the audio list therefore has to
 * be built before the video list, and checkLastWhenNoneChecked() belongs after both. The audio
 * pass also fills the track dropdown, whose indexes are gathered during the loop and settled by
 * chooseTrack() at the end.
 */
#include "searchformatcolumns.h"

#include "app/appinfo.h"
#include "app/sizetext.h"
#include "data/config.h"
#include "widgets/audiotrackchoice.h"
#include "widgets/icondropdown.h"
#include "widgets/searchlistitemaudiowd.h"
#include "widgets/searchlistitemqualitywd.h"
#include "widgets/searchlistitemvideowd.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSpacerItem>

namespace {

constexpr int kColumnMinWidth = 250;
const QString kOriginalAudio = QStringLiteral("Original Audio");

QString text(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

QVBoxLayout *columnLayout(QWidget *column)
{
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

SearchFormatColumns::SearchFormatColumns(QWidget *row, QButtonGroup *group, QBoxLayout *columns,
                                         IconDropdown *trackCombo, bool offerWav)
    : m_row(row)
    , m_group(group)
    , m_columns(columns)
    , m_trackCombo(trackCombo)
    , m_offerWav(offerWav)
{
}

QString SearchFormatColumns::standbyText(const QJsonArray &standbyItems)
{
    QStringList links;
    for (const QJsonValue &item : standbyItems)
        links << text(item.toObject(), "url");
    // A double quote cannot stand unescaped in a valid URL, so it separates the links without
    // ambiguity; an empty list gives an empty string.
    return links.join(QLatin1Char('"'));
}

QWidget *SearchFormatColumns::addColumn(QWidget *header, QWidget *column)
{
    column->setMinimumWidth(kColumnMinWidth);
    columnLayout(column)->addWidget(header);
    return column;
}

SearchListItemQualityWd *SearchFormatColumns::addQualityRow(QWidget *column, int kind, bool high,
                                                            const QJsonObject &entry)
{
    auto *quality = new SearchListItemQualityWd(column);
    quality->setExt(text(entry, "ext"));
    quality->setQuality(kind, high, text(entry, "formatNote"));
    quality->setSizeText(text(entry, "fileSize"));
    quality->setLink(text(entry, "url"));
    column->layout()->addWidget(quality);
    return quality;
}

void SearchFormatColumns::join(SearchListItemQualityWd *quality, bool mayCheck)
{
    m_group->addButton(quality->button());
    // Recorded for every joined row, checked or not, so the fallback has a button when no row was
    // allowed to be the default.
    m_lastButton = quality->button();
    if (mayCheck && !m_selected) {
        quality->button()->setChecked(true);
        m_selected = quality;
    }
}

void SearchFormatColumns::checkLastWhenNoneChecked()
{
    // Takes effect, for instance, when useMP4 keeps the audio rows from being checked and there is
    // no video: the last audio row joined is then checked.
    if (!m_selected && m_lastButton)
        m_lastButton->setChecked(true);
}

void SearchFormatColumns::buildAudioList(const QJsonArray &audios)
{
    QWidget *column = addColumn(new SearchListItemAudioWd(m_row), new QWidget(m_row));
    m_columns->addWidget(column);
    // With useMP4 the default is a video quality, so no audio row takes it.
    const bool mayCheck = !AppInfo::instance()->useMP4();
    if (audios.isEmpty()) {
        addLinklessMp3Rows(column);
        column->layout()->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
        return;
    }
    m_trackCombo->clear();
    // Shown in the interface language; the stored choice keeps the English key.
    m_trackCombo->addIconItem(QCoreApplication::translate("SearchFormatColumns", "Original Audio"), kOriginalAudio);
    const QString saved = Config::instance()->searchAudioTrackLanguage();
    m_trackNames.clear();
    int savedMatch = -1;
    int original = -1;
    SearchListItemQualityWd *wav = nullptr;
    // One M4A row per track: the first of each; a stream's languages are tracks of their own.
    QSet<QString> m4aTracks;
    for (const QJsonValue &value : audios) {
        const QJsonObject entry = value.toObject();
        const QString track = text(entry, "format_note");
        const bool m4a = text(entry, "ext").compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
        // Two m4a entries of one track give one row, but other extensions are not thinned out:
        // m4a, m4a and webm of the same track give two rows.
        const bool getsRow = !(m4a && m4aTracks.contains(track));
        if (m4a)
            m4aTracks.insert(track);
        // Comes before the skip, so an entry that gets no row can still add its track to the
        // dropdown.
        addTrack(entry, saved, &savedMatch, &original);
        if (!getsRow)
            continue;
        const bool high = entry.value(QLatin1String("hd")).toBool();
        SearchListItemQualityWd *quality = addQualityRow(column, SearchListItemQualityWd::Audio, high, entry);
        AudioTrackChoice(m_trackCombo).bindRow(quality, track);
        // The WAV row is built from the first entry that gets a row and shares its link. It goes
        // straight into the group, past join(), so it becomes neither the default nor the
        // fallback.
        if (m_offerWav && !wav) {
            wav = new SearchListItemQualityWd(column);
            wav->setSizeText(scaledSizeText(text(entry, "fileSize"), 4));
            wav->setExt(text(entry, "ext"));
            wav->setQuality(SearchListItemQualityWd::Audio, high, QStringLiteral("1411k"));
            wav->setLink(text(entry, "url"));
            m_group->addButton(wav->button());
        }
        join(quality, mayCheck);
    }
    // The WAV row enters the layout only after the loop, which keeps it below the divider and the
    // other rows.
    if (m_offerWav && wav) {
        auto *divider = new QLabel(column);
        divider->setObjectName(QStringLiteral("label"));
        divider->setFixedSize(212, 1);
        divider->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 0.1);"));
        column->layout()->addWidget(divider);
        column->layout()->addWidget(wav);
    }
    chooseTrack(savedMatch, original);
    column->layout()->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void SearchFormatColumns::addLinklessMp3Rows(QWidget *column)
{
    const bool mayCheck = !AppInfo::instance()->useMP4();
    for (const auto &[quality, high] : { std::pair<const char *, bool> { "320k", true }, { "128k", false } }) {
        // There is no url key, so these rows carry an empty link; 320k is joined first and so
        // takes the default before 128k can.
        const QJsonObject entry { { "ext", "mp3" }, { "formatNote", quality }, { "fileSize", "--" } };
        join(addQualityRow(column, SearchListItemQualityWd::Audio, high, entry), mayCheck);
    }
}

void SearchFormatColumns::addTrack(const QJsonObject &entry, const QString &saved, int *savedMatch, int *original)
{
    if (!AudioTrackChoice(m_trackCombo).addTrack(entry))
        return;
    const QString name = text(entry, "format_note");
    m_trackNames << name;
    // The new track is taken to be the last entry, and index 0 holds Original Audio, so the first
    // track added gets index 1. Later matches overwrite earlier ones, so the last match counts.
    const int index = m_trackCombo->count() - 1;
    if (!saved.isEmpty() && name.contains(saved, Qt::CaseInsensitive))
        *savedMatch = index;
    if (name.contains(QLatin1String("original"), Qt::CaseInsensitive))
        *original = index;
}

void SearchFormatColumns::chooseTrack(int savedMatch, int original)
{
    // The source's own track stands in for "Original Audio", so the tracks start at index 0.
    if (original >= 0) {
        // Removing index 0 moves the others down by one: savedMatch 3 and original 1 become 2 and
        // 0, and entry 2 is selected.
        m_trackCombo->removeItem(0);
        savedMatch = savedMatch >= 0 ? savedMatch - 1 : -1;
        original -= 1;
    }
    // The saved language wins over the source's own track; with neither, index 0 is still Original
    // Audio.
    if (savedMatch >= 0)
        m_trackCombo->setCurrentIndex(savedMatch);
    else if (!m_trackNames.isEmpty())
        m_trackCombo->setCurrentIndex(original >= 0 ? original : 0);
}

void SearchFormatColumns::buildVideoList(const QJsonArray &videos)
{
    if (videos.isEmpty())
        return;
    auto *scroll = new QScrollArea(m_row);
    scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    scroll->setMinimumWidth(kColumnMinWidth);
    m_columns->addWidget(scroll);
    auto *column = new QWidget(m_row);
    columnLayout(column)->addWidget(new SearchListItemVideoWd(column));
    for (const QJsonValue &value : videos) {
        const QJsonObject entry = value.toObject();
        SearchListItemQualityWd *quality = addQualityRow(column, SearchListItemQualityWd::Video,
                                                         entry.value(QLatin1String("hd")).toBool(), entry);
        if (!entry.value(QLatin1String("audio_exist")).toBool())
            quality->setAudioLink(text(entry, "orgin_audio_url"));
        join(quality, true);
        quality->setStandbyUrls(standbyText(entry.value(QLatin1String("standby_items")).toArray()));
    }
    auto *filler = new QWidget(m_row);
    filler->setMinimumSize(10, 20);
    column->layout()->addWidget(filler);
    // The column is handed over once its layout is in place, since a scroll area does not show a
    // widget whose layout is added after setWidget(). From here the scroll area owns the column in
    // place of the row.
    scroll->setWidget(column);
}
