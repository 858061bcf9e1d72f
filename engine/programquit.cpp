#include "programquit.h"

#include "app/quitsignals.h"
#include "app/singleinstance.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "remote/servicereplyguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QObject>
#include <QThreadPool>

#include <atomic>

namespace {

// A quit asked by a signal has no notice whose Quit Now cuts it short: with the final step's wait it ends within
// five seconds, the database file held by another program or not, on a loaded machine too.
constexpr int kSettleWaitMs = 2000;
constexpr int kPoolWaitMs = 2000;
// The final step's least wait, however late it comes.
constexpr int kLeastFinalWaitMs = 500;

// When the whole quit is due (QDeadlineTimer::deadline), set as the data workers are told to settle: the final step
// takes what is left of it, so time the event loop needs in between does not add to the quit. 0 before the quit.
std::atomic<qint64> g_quitDue { 0 };

// A database file that takes no rows (another program holds it, a failing disk) is waited for only as long as this
// program's own writers hold it: what it cannot take goes to the journal beside it, which the next start stores, so
// waiting longer would only hold the quit up, and the GUI thread with it while the wait holds the writer's lock.
constexpr qint64 kFileWaitMs = 300;

QDeadlineTimer fileWait(QDeadlineTimer deadline)
{
    return QDeadlineTimer(qBound<qint64>(0, deadline.remainingTime(), kFileWaitMs));
}

QDeadlineTimer finalDeadline()
{
    const qint64 due = g_quitDue.load();
    if (due == 0)
        return QDeadlineTimer(kPoolWaitMs);
    QDeadlineTimer left;
    left.setDeadline(due);
    return QDeadlineTimer(qBound<qint64>(kLeastFinalWaitMs, left.remainingTime(), kPoolWaitMs));
}

} // namespace

void ProgramQuit::install(QObject *owner, SingleInstance *instance)
{
    Config::instance()->setEngineTermination([] { Grabhiveutil::instance()->terminationAll(); });
    auto *quitSignals = new QuitSignals(owner);
    QObject::connect(quitSignals, &QuitSignals::sQuitRequested, [instance] {
        if (instance)
            instance->refuseShowRequests();
        // What the window's quit does before the routine: a file being filed when the process ends would meet a
        // database already gone.
        QThreadPool::globalInstance()->start([] {
            if (!settleData(kSettleWaitMs))
                qWarning() << "[ProgramQuit] the data workers did not settle in time";
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { Config::instance()->quitApplication(); }, Qt::QueuedConnection);
        });
    });
}

bool ProgramQuit::settleData(int waitMs)
{
    Database *database = Database::instance();
    DataManage *manager = DataManage::instance();
    database->setRunning(false);
    manager->setRunning(0);
    const QDeadlineTimer deadline(waitMs);
    g_quitDue = QDeadlineTimer(waitMs + kPoolWaitMs).deadline();
    const bool settled = manager->waitUntilSettled(deadline);
    // The writer gives up on a file another program holds at once, and so does the quit after a moment.
    return database->waitForWriter(deadline) && database->flushPendingInserts(fileWait(deadline)) && settled;
}

bool ProgramQuit::finish()
{
    ServiceReplyGuard::abortAll();
    Database *database = Database::instance();
    const QDeadlineTimer deadline = finalDeadline();
    // A database file that takes no rows is waited for a moment, here and not again as the process ends.
    const bool stored = database->flushPendingInserts(fileWait(deadline));
    if (!stored)
        qWarning() << "[ProgramQuit] queued library rows could not be stored:" << database->pendingInsertCount();
    // The filing threads use the database and the text helpers' statics, which the process's end destroys: it must
    // not begin while one runs. A filing cut short is taken up at the next start.
    const bool filed = DataManage::instance()->waitUntilSettled(deadline);
    if (QThreadPool::globalInstance()->waitForDone(int(deadline.remainingTime())) && filed && stored)
        return true;
    // What is still queued or being written then, late row changes of a filing among them, is stored by the next
    // start.
    database->keepPendingForNextStart();
    qWarning() << "[ProgramQuit] pool threads still run; the program ends without them";
    return false;
}
