#pragma once

#include "update/upgrademanifest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class CheckUpdateView;

// The software update controller: has the engine fetch the update manifest, compares the published version
// with the running one and reports one outcome per check. Headless; its progress dialog comes from a factory.
class Upgrade final : public QObject
{
    Q_OBJECT

public:
    static Upgrade *instance();
    ~Upgrade() override;

    // manual: the controller shows its own progress dialog while the check runs.
    void checkUpdate(bool manual);
    void parseManifest();
    // The downloaded manifest and its resume record, once read or given up.
    static void removeManifest();

    bool isNewerVersion(const QString &version) const;
    bool isOsSupported() const;
    void setSuppressed(bool suppressed);
    void setViewFactory(std::function<CheckUpdateView *()> factory);

    QString appVersion() const;
    QString appDate() const;
    QString releaseNotes() const { return m_manifest.remark; }
    QString onlineVersion() const { return m_manifest.version; }
    bool isForceUpdate() const { return m_manifest.forceUpdate; }
    // The package the installer windows fetch: its digest and size, empty and -1 when the manifest gave none.
    QString packageSha256() const { return m_manifest.sha256; }
    qint64 packageSize() const { return m_manifest.size; }

    // Asks the main window to run its quit sequence; without one the program ends through the settings service.
    void requestQuit();

    bool isManual() const { return m_manual; }
    bool isChecking() const { return m_timeout.isActive(); }
    // The time a check may take before it fails; tests shorten it.
    void setTimeoutMs(int milliseconds);
    static QString manifestPath();

signals:
    void sCheckUpdate(bool manual);
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    void sNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void sUpgrade404(int retCode);
    // The forced update asks the program to quit; the main window runs its quit sequence.
    void sQuitRequested();

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onCancelChekcUpdate();
    void onNetworkTimerout();

private:
    Upgrade();

    CheckUpdateView *view() const;
    CheckUpdateView *ensureView();
    void failCheck();
    void decide();
    void showTipView();

    std::function<CheckUpdateView *()> m_viewFactory;
    CheckUpdateView *m_view = nullptr;
    QPointer<QObject> m_viewObject;
    bool m_manual = false;
    int m_callbackId = -1;
    UpgradeManifest m_manifest;
    bool m_suppressed = false;
    QTimer m_timeout;
    QTimer m_parseDelay;
};

// True while an installer download window or an update-failed dialog exists.
bool isUpdateDialogOpen();
void setUpdateDialogOpen(bool open);
