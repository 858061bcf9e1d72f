#pragma once

#include "widgets/basedialog.h"

#include <memory>

namespace Ui {
class DownloadedMenu;
}

// The pop-up menu of a library row. It keeps no state: an entry emits its signal and closes the menu, a focus
// loss emits sClose and closes it; the row does the work. It frees itself once closed.
class DownloadedMenu final : public BaseDialog
{
    Q_OBJECT

public:
    explicit DownloadedMenu(QWidget *parent);
    ~DownloadedMenu() override;

    void setAddPlaylistVisible(bool visible);
    void setPlayVisible(bool visible);
    void setID3LrcVisible(bool visible);

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();
    void sClose();
    void sAddPlaylist();
    void sOpenLinkID3();
    void sOpenLinkLrc();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::DownloadedMenu> m_ui;
};
