#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CommandRunner;

// Fetches the update package through the engine, keeps it where only this user can reach it, checks it against
// the manifest's size and SHA-256, and installs it only when asked, through the package manager with
// authorisation. Both installer windows are views over one of these.
class UpgradeInstaller final : public QObject
{
    Q_OBJECT

public:
    enum Outcome {
        Installed,    // the package manager reported success
        NoInstaller,  // no way to ask for authorisation here: the package waits in its folder
        StartFailed,  // the package manager could not be started
        Refused,      // authorisation was refused or dismissed
        Failed,       // the package manager ended with an error
        Unverified    // the package no longer matches the manifest and was deleted
    };
    Q_ENUM(Outcome)

    // clearWebCacheFlag: a successful install also resets the browser cache flag the main window keeps.
    explicit UpgradeInstaller(bool clearWebCacheFlag, QObject *parent = nullptr);
    ~UpgradeInstaller() override;

    // A fresh download; a task still known is cancelled first.
    void start();
    // Continues the same engine task after a failure.
    void resume();
    // Checks the package again and hands it to the package manager.
    void install();

    int callbackId() const { return m_callbackId; }
    bool isReady() const { return !m_packagePath.isEmpty() && !m_checking; }
    bool isInstalling() const { return m_installing; }
    // The last failure was a package that did not match the manifest (and was deleted), not a failed transfer.
    bool wasRejected() const { return m_rejected; }
    QString packagePath() const { return m_packagePath; }

    static QString packageUrl();
    static QString downloadPath();
    // Tests record the commands instead of running them.
    static void setRunnerFactory(std::function<CommandRunner *(QObject *parent)> factory);

signals:
    void sProgress(int percent);
    void sFailed();
    // The download finished and the package matched the manifest.
    void sDownloaded();
    void sInstallingChanged(bool installing);
    void sInstallFinished(int outcome, int exitCode);

private slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    // Runs the check off the GUI thread and calls back on it unless a newer request replaced this one.
    void verify(std::function<void(bool)> done);
    void discardPackage();
    void launch();
    void onLaunchFinished(bool started, int exitCode);
    void finishInstall(Outcome outcome, int exitCode);

    bool m_clearWebCacheFlag;
    int m_callbackId = -1;
    QString m_expectedSha256;
    qint64 m_expectedSize = -1;
    QString m_packagePath;
    bool m_checking = false;
    bool m_installing = false;
    bool m_rejected = false;
    int m_generation = 0;
    CommandRunner *m_runner = nullptr;
};
