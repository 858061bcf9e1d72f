/*
 * Carries an update package from download to installation. start() takes the expected digest and
 * size from the controller and gives the engine a download task; the engine's signals come back
 * filtered by m_callbackId. A finished file is moved to a private folder and checked by verify()
 * on a pool thread. install() checks it once more, then launch() runs the package manager and
 * finishInstall() reports the outcome. The generation counter ties each check to the start() it
 * belongs to.
 */
#include "upgradeinstaller.h"

#include "app/appinfo.h"
#include "data/config.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "remote/appurl.h"
#include "remote/serviceorigins.h"
#include "update/commandrunner.h"
#include "update/packagecheck.h"
#include "update/upgrade.h"
#include "update/upgrademanifest.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

constexpr int kOperateFailed = 64;
// pkexec's answers for a dismissed or refused authorisation.
constexpr int kAuthDismissed = 126;
constexpr int kAuthRefused = 127;

std::function<CommandRunner *(QObject *)> g_runnerFactory;

// The factory is asked when an installer first launches something; an empty one means real
// processes.
CommandRunner *makeRunner(QObject *parent)
{
    if (g_runnerFactory)
        return g_runnerFactory(parent);
    return new ProcessCommandRunner(parent);
}

} // namespace

UpgradeInstaller::UpgradeInstaller(bool clearWebCacheFlag, QObject *parent)
    : QObject(parent)
    , m_clearWebCacheFlag(clearWebCacheFlag)
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sDownloading, this, &UpgradeInstaller::onDownloading);
    connect(engine, &Grabhiveutil::sDownloadDone, this, &UpgradeInstaller::onDownloadDone);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &UpgradeInstaller::onDownloadOperateState);
}

UpgradeInstaller::~UpgradeInstaller()
{
    // Stops the engine from working on a task whose owner is gone.
    if (m_callbackId >= 0)
        Grabhiveutil::instance()->cancelDownload(m_callbackId);
}

void UpgradeInstaller::setRunnerFactory(std::function<CommandRunner *(QObject *)> factory)
{
    g_runnerFactory = std::move(factory);
}

QString UpgradeInstaller::packageUrl()
{
    return builtInInstallerOrigin() + AppUrl::instance()->downloadFileUrlWin();
}

// An application file name of "demo" gives "demo-linux.deb" in the downloading folder.
QString UpgradeInstaller::downloadPath()
{
    return StoragePath::downloadingFolder() + QStringLiteral("%1-linux.deb").arg(AppInfo::instance()->appFileName());
}

void UpgradeInstaller::start()
{
    if (m_callbackId >= 0)
        Grabhiveutil::instance()->cancelDownload(m_callbackId);
    ++m_generation;
    m_rejected = false;
    discardPackage();
    // Copied at the start, so a manifest read later does not change what this download is checked
    // against.
    m_expectedSha256 = Upgrade::instance()->packageSha256();
    m_expectedSize = Upgrade::instance()->packageSize();
    const QString path = downloadPath();
    // Removes a file left at the target path by an earlier download before the new task writes
    // there.
    QFile::remove(path);
    const QString url = packageUrl();
    if (!isSafeServiceAddress(QUrl(url))) {
        qWarning() << "[UpgradeInstaller] refused: the package address is not https";
        // With no task id, a later resume() goes through start() and repeats this address check.
        m_callbackId = -1;
        // Emitted from the event loop, so the caller gets control back from start() before it
        // hears of the failure.
        QTimer::singleShot(0, this, &UpgradeInstaller::sFailed);
        return;
    }
    m_callbackId = Grabhiveutil::instance()->downloadFile(url, path, Grabhiveutil::secureExtra(), false, 0, 0);
}

void UpgradeInstaller::resume()
{
    if (m_callbackId < 0) {
        start();
        return;
    }
    m_rejected = false;
    Grabhiveutil::instance()->resumeDownload(m_callbackId);
}

// Takes only reports for this task with thread index -1 and a known total. 15 of 60 bytes gives
// 25; fractions are cut off, and the bounds keep the value within 0 to 100 even if the engine
// counts past the total.
void UpgradeInstaller::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
                                     qlonglong downloadedSize, int)
{
    if (callbackId != m_callbackId || threadIdx != -1 || totoalSize <= 0)
        return;
    const double ratio = 100.0 * static_cast<double>(downloadedSize) / static_cast<double>(totoalSize);
    emit sProgress(static_cast<int>(qBound(0.0, ratio, 100.0)));
}

void UpgradeInstaller::onDownloadDone(int callbackId, int threadIdx)
{
    // m_checking also drops a repeated "done" signal, which would otherwise move the file and
    // start a second check.
    if (callbackId != m_callbackId || threadIdx != -1 || m_checking)
        return;
    emit sProgress(100);
    m_packagePath = PackageCheck::moveToPrivateFolder(downloadPath());
    m_checking = true;
    verify([this](bool ok) {
        m_checking = false;
        if (ok) {
            emit sDownloaded();
            return;
        }
        qWarning() << "[UpgradeInstaller] the package does not match the manifest; it was deleted";
        discardPackage();
        // Set before sFailed, so a slot that calls wasRejected() can tell a mismatch from a failed
        // transfer.
        m_rejected = true;
        emit sFailed();
    });
}

void UpgradeInstaller::onDownloadOperateState(int callbackId, int operatecode)
{
    if (callbackId == m_callbackId && operatecode == kOperateFailed)
        emit sFailed();
}

// The worker gets copies of the path, digest and size, so it never reads members that the GUI
// thread may change. The answer is queued to the application object, which does not depend on this
// installer still existing. There the guarded pointer is tested before done runs, since done holds
// a plain pointer to the installer. An outdated generation means done is not called at all. An
// empty path counts as a mismatch.
void UpgradeInstaller::verify(std::function<void(bool)> done)
{
    const int generation = m_generation;
    const QString path = m_packagePath;
    const QString sha256 = m_expectedSha256;
    const qint64 size = m_expectedSize;
    QPointer<UpgradeInstaller> self(this);
    QThreadPool::globalInstance()->start([self, generation, path, sha256, size, done] {
        const bool ok = !path.isEmpty() && PackageCheck::matches(path, sha256, size);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, ok, done] {
                if (self && self->m_generation == generation)
                    done(ok);
            },
            Qt::QueuedConnection);
    });
}

void UpgradeInstaller::discardPackage()
{
    if (!m_packagePath.isEmpty())
        QFile::remove(m_packagePath);
    m_packagePath.clear();
}

// Ignored while an installation is running or no checked package is present. The file is checked
// again because it may have changed on disk while it waited for the user.
void UpgradeInstaller::install()
{
    if (m_installing || !isReady())
        return;
    m_installing = true;
    emit sInstallingChanged(true);
    verify([this](bool ok) {
        if (ok) {
            launch();
            return;
        }
        discardPackage();
        finishInstall(Unverified, 0);
        emit sFailed();
    });
}

// The runner is created on first use, belongs to this object and is reused by later attempts, so
// its signal is connected just once.
void UpgradeInstaller::launch()
{
    if (!m_runner) {
        m_runner = makeRunner(this);
        connect(m_runner, &CommandRunner::sFinished, this, &UpgradeInstaller::onLaunchFinished);
    }
    const QString pkexec = m_runner->findProgram(QStringLiteral("pkexec"));
    if (pkexec.isEmpty()) {
        // The package is kept, so packagePath() still tells where it lies.
        finishInstall(NoInstaller, 0);
        return;
    }
    qInfo() << "[UpgradeInstaller] installing" << m_packagePath;
    // --yes answers apt-get's questions in advance, and --no-remove makes it stop rather than
    // uninstall other packages.
    m_runner->run(pkexec, { QStringLiteral("apt-get"), QStringLiteral("install"), QStringLiteral("--yes"),
                            QStringLiteral("--no-remove"), m_packagePath });
}

// The start flag is tested first, since an exit code means nothing for a process that never ran.
// After that, 0 is success, 126 and 127 count as refused, and another code such as 100 is a
// failure.
void UpgradeInstaller::onLaunchFinished(bool started, int exitCode)
{
    if (!started)
        finishInstall(StartFailed, exitCode);
    else if (exitCode == 0)
        finishInstall(Installed, 0);
    else if (exitCode == kAuthDismissed || exitCode == kAuthRefused)
        finishInstall(Refused, exitCode);
    else
        finishInstall(Failed, exitCode);
}

// Every end of an installation attempt passes through here. Settings change only on success, and
// m_installing is cleared before the signals, so a slot may call install() again.
void UpgradeInstaller::finishInstall(Outcome outcome, int exitCode)
{
    if (outcome == Installed) {
        Config::instance()->setVersionUpgradeSuccessDialog(true);
        if (m_clearWebCacheFlag)
            Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    }
    m_installing = false;
    emit sInstallingChanged(false);
    emit sInstallFinished(outcome, exitCode);
}
