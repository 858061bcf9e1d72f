#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeForce10Dlg;
}

// The offer of an update the user must install to go on: "Update", or quit through the close button.
class UpgradeForce10Dlg final : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeForce10Dlg() override;

    // The offer names no version: its sentence is fixed.
    void setVersion(const QString &) {}
    void setReleaseNotes(const QString &notes);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::UpgradeForce10Dlg> m_ui;
};
