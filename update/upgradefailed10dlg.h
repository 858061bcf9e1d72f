#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeFailed10Dlg;
}

// The end of a manual check that failed, with a link to download the program by hand. While one exists the
// program starts no other update check.
class UpgradeFailed10Dlg final : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeFailed10Dlg(QWidget *parent = nullptr);
    ~UpgradeFailed10Dlg() override;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::UpgradeFailed10Dlg> m_ui;
};
