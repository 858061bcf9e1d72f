#include "audiotrackchoice.h"

#include "widgets/icondropdown.h"
#include "widgets/searchlistitemqualitywd.h"

#include <QPushButton>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr int kLinkRole = 1235;
constexpr int kLanguageRole = 1236;
// How a link tells the engine which audio track of a manifest (or of a file with several) to take.
const QString kMarker = QStringLiteral("&PellmarkAudio=");

} // namespace

AudioTrackChoice::AudioTrackChoice(IconDropdown *list)
    : m_list(list)
{
}

bool AudioTrackChoice::addTrack(const QJsonObject &entry) const
{
    const QString name = entry.value(QLatin1String("format_note")).toString();
    // Several qualities of one track: the track is offered once.
    if (name.isEmpty() || m_list->findData(name) >= 0)
        return false;
    m_list->addIconItem(name, name);
    const int index = m_list->count() - 1;
    m_list->setItemData(index, entry.value(QLatin1String("url")).toString(), kLinkRole);
    m_list->setItemData(index, entry.value(QLatin1String("language")).toString(), kLanguageRole);
    return true;
}

void AudioTrackChoice::bindRow(SearchListItemQualityWd *row, const QString &name) const
{
    row->setTrackName(name);
    if (name.isEmpty())
        return;
    IconDropdown *list = m_list;
    QObject::connect(row->button(), &QAbstractButton::toggled, list, [list, name](bool checked) {
        const int track = list->findData(name);
        if (checked && track >= 0)
            list->setCurrentIndex(track);
    });
}

int AudioTrackChoice::trackFor(const SearchListItemQualityWd *row) const
{
    const bool named = !m_list->currentData(kLinkRole).isNull();
    if (named || !row || row->trackName().isEmpty())
        return m_list->currentIndex();
    return m_list->findData(row->trackName());
}

QString AudioTrackChoice::trackLink(int track) const
{
    return withTrackLanguage(m_list->itemData(track, kLinkRole).toString(), track);
}

QString AudioTrackChoice::withTrackLanguage(const QString &link, int track) const
{
    const QString language = m_list->itemData(track, kLanguageRole).toString();
    if (link.isEmpty() || language.isEmpty() || m_list->itemData(track, kLinkRole).isNull())
        return link;
    // The engine's rows of a stream may already name their track: the user's choice replaces it.
    QString bare = link;
    bare.remove(QRegularExpression(QRegularExpression::escape(kMarker) + QStringLiteral("[^&]*")));
    return bare + kMarker + language;
}
