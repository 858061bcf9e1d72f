#pragma once

#include "widgets/basedialog.h"

#include <memory>

namespace Ui {
class DownloadingMenu;
}

// The right-click menu of a queue row: End Download (live recordings only), Open Link in Browse and Copy Link.
// It reports the choice and closes; it also closes, and says so, when it loses the focus. Freed when closed.
class DownloadingMenu final : public BaseDialog
{
    Q_OBJECT

public:
    explicit DownloadingMenu(QWidget *parent);
    ~DownloadingMenu() override;

    void setEndDownloadVisible(bool visible);

signals:
    void sEndClicked();
    void sOpenLink();
    void sCopyLink();
    void sClose();

public slots:
    void onEndBtnClick();
    void onOpenLinkClicked();
    void onCopyLinkClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::DownloadingMenu> m_ui;
    bool m_closing = false;
};
