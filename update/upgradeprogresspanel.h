#pragma once

#include <QObject>

#include <memory>

class QWidget;
class UpgradeInstaller;

namespace Ui {
class UpgradeProgressForm;
}

// The installer download form and its states (downloading, failed, ready to install, installing), shared by the
// optional installer window and the forced one. The windows decide what the buttons do.
class UpgradeProgressPanel final : public QObject
{
    Q_OBJECT

public:
    enum Kind { Optional, Forced };

    // Builds the form into a new widget of the host and starts the download.
    UpgradeProgressPanel(Kind kind, QWidget *host);
    ~UpgradeProgressPanel() override;

    QWidget *form() const { return m_form; }
    Ui::UpgradeProgressForm *ui() const { return m_ui.get(); }
    UpgradeInstaller *installer() const { return m_installer; }
    bool isFailed() const { return m_failed; }
    bool isInstallReady() const { return m_installReady; }

    // After a failure: the optional window starts over, the forced one continues the same task.
    void retry();
    void install();

private:
    void applyLooks();
    void showDownloading();
    void setRetryText(const QString &text, bool visible);
    void onProgress(int percent);
    void onFailed();
    void onDownloaded();
    void onInstallingChanged(bool installing);
    void onInstallFinished(int outcome, int exitCode);
    void showOutcome(const QString &heading, const QString &text);
    void showRejected();

    Kind m_kind;
    QWidget *m_form;
    std::unique_ptr<Ui::UpgradeProgressForm> m_ui;
    UpgradeInstaller *m_installer;
    bool m_failed = false;
    bool m_installReady = false;
    // What the form says while downloading, back after a rejected package's reason.
    QString m_heading;
    QString m_text;
};
