#pragma once

#include <QDialog>

namespace Ui {
class DownloadCompleteTips;
}

// The "Download complete" notice in the screen's bottom-right corner; it closes itself after five seconds.
class DownloadCompleteTips final : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);
    ~DownloadCompleteTips() override;

signals:
    // "Check" was pressed; the main area brings the main window up on the library.
    void sOpenLibrary();

public slots:
    void onCloseClicked();
    void onCheckClicked();

private:
    Ui::DownloadCompleteTips *m_ui;
};
