#pragma once

#include "app/languagenotify.h"
#include "data/playlist.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PlayerlistWd;
}
class PlaylistModel;

// The "Play Queue" pop-up panel: mirrors category 1 of the Playlist service and sends every action back to it,
// never to the player. One delegate draws all rows, so a queue of thousands costs no widgets.
class PlaylistWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    explicit PlaylistWd(QWidget *parent = nullptr);
    ~PlaylistWd() override;

    void loadCategory(int categoryId);
    void updateSongCount();
    void onLanguageChanged() override;

public slots:
    void onHide();
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onAddMusic(int fileId, int playlistId);
    void onRefreshMusics(int categoryId);
    void onRemoveMusic(int fileId);
    void onClearMusics(int categoryId);
    void onClearBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setToolTips();
    void fitClearButton();

    std::unique_ptr<Ui::PlayerlistWd> m_ui;
    PlaylistModel *m_model = nullptr;
};
