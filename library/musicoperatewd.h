#pragma once

#include "data/playlist.h"
#include "library/compactoperatewd.h"

#include <memory>

namespace Ui {
class MusicOperateWd;
}

// The compact row of a music file; it follows the player, showing a playing mark and the accent colour while its
// file is the current one.
class MusicOperateWd final : public CompactOperateWd
{
    Q_OBJECT

public:
    MusicOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget);
    ~MusicOperateWd() override;

    bool isPlaying() const { return m_isPlaying; }
    void onLanguageChanged() override;

signals:
    void sAddPlaylist(int fileId);

public slots:
    void onAddToPlaylist();
    void onRemove() override;
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);

private:
    void play() override;
    CompactMoreWd *makeMore() override;
    void placeButtons(int columnsEnd, int width) override;
    void columnTextChanged() override;
    void showPlayState();

    bool m_isPlaying = false;
    bool m_isCurrent = false;
    std::unique_ptr<Ui::MusicOperateWd> m_ui;
};
