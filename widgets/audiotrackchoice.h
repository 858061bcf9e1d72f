#pragma once

#include <QString>

class IconDropdown;
class QJsonObject;
class SearchListItemQualityWd;

// The audio-track list of a formats panel (a result row's, the Fast Download panel's): the named tracks of a reply,
// the quality rows that name and pick them, and the links that carry the chosen track to the engine. A view over
// the list it is given; it keeps nothing of its own. GUI thread only.
class AudioTrackChoice final
{
public:
    explicit AudioTrackChoice(IconDropdown *list);

    // Adds the entry's track ("format_note") once, with its link and language code; false when it names none or
    // is listed already.
    bool addTrack(const QJsonObject &entry) const;
    // A row of one track shows the track's name and, when checked, makes it the list's choice.
    void bindRow(SearchListItemQualityWd *row, const QString &name) const;
    // The track a download of `row` takes: the list's choice, or the row's own while the list names no track.
    int trackFor(const SearchListItemQualityWd *row) const;
    // The track's own link, naming its language; empty for the source's default track.
    QString trackLink(int track) const;
    // `link` naming the track's language in place of any it named, for links of a manifest that hold every track.
    QString withTrackLanguage(const QString &link, int track) const;

private:
    IconDropdown *m_list;
};
