#pragma once

#include <QJsonArray>
#include <QStringList>

class IconDropdown;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QWidget;
class SearchListItemQualityWd;

// The audio and the video column of one format reply, built into a list row's panel. The two builders share what
// one reply needs: the audio-track names, the last quality row added, and the one row checked by default. Made
// fresh for each reply; the widgets it builds belong to the row. GUI thread only.
class SearchFormatColumns final
{
public:
    SearchFormatColumns(QWidget *row, QButtonGroup *group, QBoxLayout *columns, IconDropdown *trackCombo,
                        bool offerWav);

    void buildAudioList(const QJsonArray &audios);
    void buildVideoList(const QJsonArray &videos);
    // With no default checked, the last row added takes the check.
    void checkLastWhenNoneChecked();

    QStringList trackNames() const { return m_trackNames; }
    // The row a builder checked by default; none when only the fallback checked one.
    SearchListItemQualityWd *selectedRow() const { return m_selected; }

    // The standby links of a video entry, joined by a double quote.
    static QString standbyText(const QJsonArray &standbyItems);

private:
    QWidget *addColumn(QWidget *header, QWidget *column);
    SearchListItemQualityWd *addQualityRow(QWidget *column, int kind, bool high, const QJsonObject &entry);
    void join(SearchListItemQualityWd *quality, bool mayCheck);
    void addLinklessMp3Rows(QWidget *column);
    void addTrack(const QJsonObject &entry, const QString &saved, int *savedMatch, int *original);
    void chooseTrack(int savedMatch, int original);

    QWidget *m_row;
    QButtonGroup *m_group;
    QBoxLayout *m_columns;
    IconDropdown *m_trackCombo;
    bool m_offerWav;
    QStringList m_trackNames;
    QAbstractButton *m_lastButton = nullptr;
    SearchListItemQualityWd *m_selected = nullptr;
};
