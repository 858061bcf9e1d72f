#pragma once

#include <QDialog>

class UpgradeProgressPanel;

// The installer download of a forced update: no cancel and no background mode; the only way out is quitting.
class UpgradeProgressForce10Dlg final : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeProgressForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

    UpgradeProgressPanel *panel() const { return m_panel; }

public slots:
    void onRetryBtnClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    UpgradeProgressPanel *m_panel;
};
