#pragma once

#include "library/compactmorewd.h"

#include <memory>

namespace Ui {
class MusicMoreWd;
}

class MusicMoreWd final : public CompactMoreWd
{
    Q_OBJECT

public:
    explicit MusicMoreWd(QWidget *parent);
    ~MusicMoreWd() override;

    // The first entry pauses the playing file instead of playing it.
    void setPlaying(bool playing);

signals:
    void sMorePlaylist();

public slots:
    void onPlaylistBtnClick();

private:
    std::unique_ptr<Ui::MusicMoreWd> m_ui;
};
