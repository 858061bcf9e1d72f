#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DownloadingMoreWd;
}

// A four-entry pop-up for a queue row (End Download, Open link in Browser, Copy Link, Delete) that reports the
// chosen entry and closes. The rows open DownloadingMenu instead; this one is kept for rows that want Delete too.
class DownloadingMoreWd final : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadingMoreWd(QWidget *parent = nullptr);
    ~DownloadingMoreWd() override;

    void setEndDownloadVisible(bool visible);

signals:
    void sEndClicked();
    void sMoreViewLink();
    void sMoreCopyLink();
    void sMoreDelete();

public slots:
    void onEndBtnClick();
    void onViewLinkBtnClick();
    void onCopyLinkBtnClick();
    void onDeleteBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::DownloadingMoreWd> m_ui;
};
