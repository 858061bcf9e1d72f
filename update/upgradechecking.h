#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class UpgradeChecking;
}

// "Check for Updates": starts a check, fills its bar over ten seconds and turns the outcome into the next window:
// the main window's offer, "You're up to date!" or the failure dialog.
class UpgradeChecking final : public QDialog
{
    Q_OBJECT

public:
    UpgradeChecking(bool closeAtOnce, QWidget *parent = nullptr);
    ~UpgradeChecking() override;

public slots:
    void onCloseClicked();
    void onCloseUpgradeCheck();
    void onNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void onUpgrade404(int retCode);
    void onTimeout();

private:
    // Runs the window that answers the check in place of this one, then closes.
    void answerWith(QDialog *answer);

    std::unique_ptr<Ui::UpgradeChecking> m_ui;
    int m_ticks = 0;
    QTimer m_tickTimer;
    bool m_closeAtOnce;
    bool m_answered = false;
};
