#pragma once

#include "library/compactoperatewd.h"

#include <memory>

namespace Ui {
class VideoOperateWd;
}

// The compact row of a video file; playing is left to its host.
class VideoOperateWd final : public CompactOperateWd
{
    Q_OBJECT

public:
    VideoOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget);
    ~VideoOperateWd() override;

    void onLanguageChanged() override;

signals:
    void playVideo(int fileId);

private:
    void play() override;
    CompactMoreWd *makeMore() override;
    void placeButtons(int columnsEnd, int width) override;

    std::unique_ptr<Ui::VideoOperateWd> m_ui;
};
