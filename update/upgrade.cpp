/*
 * Downloads the update manifest, parses it and reports the outcome through signals. checkUpdate
 * starts the transfer, and engine reports that match m_callbackId move the view forward. A
 * finished transfer goes after a short delay to parseManifest and decide; errors, timeouts and
 * oversized answers go through failCheck. A running m_timeout marks a check still waiting for its
 * transfer, so handlers test it before accepting an outcome. The view is optional and may vanish,
 * so it is fetched through view() at each use.
 */
#include "upgrade.h"

#include "app/appinfo.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "platform/systeminfo.h"
#include "remote/appurl.h"
#include "remote/serviceorigins.h"
#include "remote/servicereplyguard.h"
#include "update/checkupdateview.h"

#include <QDebug>
#include <QFile>
#include <QMetaMethod>

namespace {

constexpr int kRetCode = 28;
constexpr int kOperateFailed = 64;
constexpr int kDefaultTimeoutMs = 10000;
constexpr int kParseDelayMs = 1000;
constexpr qlonglong kUnknownTotal = 102400;
const char kStoredVersionKey[] = "APP_VERSION";

bool g_updateDialogOpen = false;

} // namespace

bool isUpdateDialogOpen()
{
    return g_updateDialogOpen;
}

void setUpdateDialogOpen(bool open)
{
    g_updateDialogOpen = open;
}

Upgrade *Upgrade::instance()
{
    // Created on first use and never deleted, so it stays valid while the program shuts down.
    static Upgrade *upgrade = new Upgrade;
    return upgrade;
}

Upgrade::Upgrade()
{
    m_timeout.setInterval(kDefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
    m_parseDelay.setSingleShot(true);
    m_parseDelay.setInterval(kParseDelayMs);
    connect(&m_parseDelay, &QTimer::timeout, this, &Upgrade::parseManifest);
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sDownloadBegin, this, &Upgrade::onDownloadBegin);
    connect(engine, &Grabhiveutil::sDownloading, this, &Upgrade::onDownloading);
    connect(engine, &Grabhiveutil::sDownloadDone, this, &Upgrade::onDownloadDone);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &Upgrade::onDownloadOperateState);
}

Upgrade::~Upgrade()
{
    m_timeout.stop();
}

QString Upgrade::manifestPath()
{
    return StoragePath::downloadingFolder() + QStringLiteral("upgrade.json");
}

void Upgrade::setTimeoutMs(int milliseconds)
{
    // Zero or a negative value restores the default. If the timer is running, Qt restarts it with
    // the new interval.
    m_timeout.setInterval(milliseconds > 0 ? milliseconds : kDefaultTimeoutMs);
}

void Upgrade::setViewFactory(std::function<CheckUpdateView *()> factory)
{
    m_viewFactory = std::move(factory);
}

CheckUpdateView *Upgrade::view() const
{
    // m_view alone does not tell whether the dialog still exists; m_viewObject decides that.
    return m_viewObject ? m_view : nullptr;
}

CheckUpdateView *Upgrade::ensureView()
{
    // Without a factory, or when it returns null, the check goes on with no dialog.
    if (!view() && m_viewFactory) {
        m_view = m_viewFactory();
        m_viewObject = m_view ? m_view->viewObject() : nullptr;
    }
    return view();
}

void Upgrade::checkUpdate(bool manual)
{
    emit sCheckUpdate(manual);
    CheckUpdateView *dialog = ensureView();
    if (manual) {
        m_manual = true;
        if (dialog) {
            dialog->setShowState(CheckUpdateView::SHOW_PROGRESS);
            dialog->setProgress(0);
            dialog->showCentered();
        }
    }
    // A new check supersedes the one still running: its transfer would only compete for the same file.
    if (m_timeout.isActive())
        Grabhiveutil::instance()->cancelDownload(m_callbackId);
    // A parse still pending from the previous check would otherwise read the file this one is
    // about to replace.
    m_parseDelay.stop();
    const QString url = AppUrl::instance()->jsServerBase() + AppUrl::instance()->upgradeJsonWin();
    const QString path = manifestPath();
    qInfo() << "[checkUpdate]" << url << "[FileName]" << path;
    m_timeout.start();
    // A leftover file must not be taken for the answer to this check.
    removeManifest();
    if (!isSafeServiceAddress(QUrl(url))) {
        qWarning() << "[checkUpdate] refused: the manifest address is not https";
        // A negative id tells onCancelChekcUpdate that there is no transfer to cancel.
        m_callbackId = -1;
        // Posted, so the failure signal arrives after checkUpdate has returned, as it would for a
        // real transfer.
        QTimer::singleShot(0, this, &Upgrade::failCheck);
        return;
    }
    m_callbackId = Grabhiveutil::instance()->downloadFile(url, path, Grabhiveutil::secureExtra(), false, 0, 0);
    qInfo() << "[Upgrade CallbackId]" << m_callbackId;
}

void Upgrade::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    if (callbackId != m_callbackId || httpCode != 200)
        return;
    if (CheckUpdateView *dialog = view())
        dialog->setProgress(35);
}

void Upgrade::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
                            qlonglong downloadedSize, int)
{
    if (callbackId != m_callbackId || threadIdx != -1)
        return;
    // The total can be negative when unknown; the bytes received so far then decide. The timer
    // test keeps a late report from failing the check twice.
    if (qMax(totoalSize, downloadedSize) > ServiceReplyGuard::kAnswerCapBytes && m_timeout.isActive()) {
        qWarning() << "[checkUpdate] the manifest is too large:" << qMax(totoalSize, downloadedSize);
        failCheck();
        return;
    }
    CheckUpdateView *dialog = view();
    // With an unknown total, 51200 bytes count as 50 percent of 102400. At 204800 the result is
    // 200, which the range test below drops.
    const qlonglong total = totoalSize < 0 ? kUnknownTotal : totoalSize;
    if (!dialog || total == 0)
        return;
    const int progress = static_cast<int>(static_cast<double>(downloadedSize) / static_cast<double>(total) * 100.0);
    if (progress >= 0 && progress <= 100)
        dialog->setProgress(progress);
}

void Upgrade::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || threadIdx != -1 || !m_timeout.isActive())
        return;
    // Stopping the timer marks the transfer as over, so a later failure report with the same id is
    // ignored.
    m_timeout.stop();
    // A suppressed check ends here: the file is not parsed and no outcome is emitted.
    if (m_suppressed)
        return;
    if (CheckUpdateView *dialog = view()) {
        dialog->setProgress(100);
        dialog->acceptView();
    }
    m_parseDelay.start();
}

void Upgrade::onDownloadOperateState(int callbackId, int operatecode)
{
    // Only a check still running can fail; a late report of a finished or cancelled one is no outcome.
    if (callbackId == m_callbackId && operatecode == kOperateFailed && m_timeout.isActive())
        failCheck();
}

void Upgrade::onCancelChekcUpdate()
{
    // Stopped before the cancel, so a failure report caused by the cancel itself is not taken for
    // a failed check. This method emits no outcome; failCheck adds that.
    m_timeout.stop();
    if (m_callbackId >= 0)
        Grabhiveutil::instance()->cancelDownload(m_callbackId);
    m_manual = false;
    if (CheckUpdateView *dialog = view())
        dialog->closeView();
}

void Upgrade::onNetworkTimerout()
{
    failCheck();
}

void Upgrade::failCheck()
{
    onCancelChekcUpdate();
    removeManifest();
    emit sUpgrade404(kRetCode);
}

void Upgrade::parseManifest()
{
    QFile file(manifestPath());
    UpgradeManifest manifest;
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    const bool parsed = file.open(QIODevice::ReadOnly) && file.size() <= ServiceReplyGuard::kAnswerCapBytes
        && UpgradeManifest::parse(file.readAll(), &manifest);
    // Closed before removal because Windows does not delete a file that is open this way. It is
    // removed whether or not it parsed.
    file.close();
    removeManifest();
    if (!parsed) {
        emit sUpgrade404(kRetCode);
        return;
    }
    // Saved before the whole manifest is replaced: one that names no system version keeps the
    // earlier requirement.
    const QString previousOs = m_manifest.osVersion;
    m_manifest = manifest;
    if (!manifest.hasOsVersion)
        m_manifest.osVersion = previousOs;
    decide();
}

void Upgrade::removeManifest()
{
    const QString path = manifestPath();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".rec"));
}

void Upgrade::decide()
{
    // Tested first, so a newer version that this system cannot run is reported as no upgrade,
    // together with its number.
    if (!isOsSupported()) {
        emit sNotNeedUpgrade(true, m_manifest.version);
    } else if (isNewerVersion(appVersion())) {
        emit sCloseUpgradeCheck();
        emit sNeedUpgrade();
        return;
    } else {
        emit sNotNeedUpgrade(false, QString());
    }
    showTipView();
    // Must follow showTipView, which compares the manifest with the previously stored version.
    // Stored earlier, the value would equal the manifest's and a silent check would never show its
    // tip.
    Database::instance()->setConfigValue(QLatin1String(kStoredVersionKey), m_manifest.version);
}

void Upgrade::showTipView()
{
    CheckUpdateView *dialog = view();
    if (!dialog)
        return;
    dialog->setShowState(CheckUpdateView::SHOW_TIP);
    dialog->setShowTip(tr("You're on the latest version %1").arg(appVersion()));
    QString stored = Database::instance()->configValue(QLatin1String(kStoredVersionKey));
    // With nothing stored yet, the running version is the one compared.
    if (stored.isEmpty())
        stored = AppInfo::instance()->version();
    // For a silent check with 1.0 stored and 1.2 in the manifest the tip shows; 1.2 is then
    // stored, so the next such check stays hidden.
    if (m_manual || isNewerVersion(stored))
        dialog->showView();
}

bool Upgrade::isNewerVersion(const QString &version) const
{
    // An equal version is no update, and neither is a manifest without a version.
    return !m_manifest.version.isEmpty() && compareVersions(m_manifest.version, version) > 0;
}

bool Upgrade::isOsSupported() const
{
    const QString running = windowsVersionName();
    // If either version is unknown the system counts as supported, so a missing value does not
    // block an update.
    return running.isEmpty() || m_manifest.osVersion.isEmpty() || compareVersions(running, m_manifest.osVersion) >= 0;
}

void Upgrade::setSuppressed(bool suppressed)
{
    m_suppressed = suppressed;
}

QString Upgrade::appVersion() const
{
    return AppInfo::instance()->version();
}

QString Upgrade::appDate() const
{
    return AppInfo::instance()->upgradeDate();
}

void Upgrade::requestQuit()
{
    // A connected receiver takes over the quitting entirely; with none, the signal would have no
    // effect, so the program is quit directly.
    if (isSignalConnected(QMetaMethod::fromSignal(&Upgrade::sQuitRequested)))
        emit sQuitRequested();
    else
        Config::instance()->quitApplication();
}
