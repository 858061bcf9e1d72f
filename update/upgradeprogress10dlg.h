#pragma once

#include <QMainWindow>
#include <QPointer>

class UpgradeProgressPanel;

// The installer download window of an optional update: progress, background mode, retry, the manual link, and
// "Install" once the package is verified. While it exists the program starts no other update check.
class UpgradeProgress10Dlg final : public QMainWindow
{
    Q_OBJECT

public:
    explicit UpgradeProgress10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    static UpgradeProgress10Dlg *current();
    // Brings the window back from the background, minimised first so the desktop raises it.
    void bringForward(bool raiseWindow);
    bool isSentToBackground() const { return m_sentToBackground; }
    UpgradeProgressPanel *panel() const { return m_panel; }

public slots:
    void onCloseClicked();
    void onRetryBtnClicked();
    void onTopMost();
    void onNoTopMost();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setStaysOnTop(bool onTop);

    UpgradeProgressPanel *m_panel;
    bool m_topMost = false;
    bool m_sentToBackground = false;
};
