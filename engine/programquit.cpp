#include "programquit.h"

#include "app/quitsignals.h"
#include "data/config.h"
#include "data/database.h"
#include "engine/grabhiveutil.h"

#include <QObject>

void ProgramQuit::install(QObject *owner)
{
    Config::instance()->setEngineTermination([] { Grabhiveutil::instance()->terminationAll(); });
    auto *quitSignals = new QuitSignals(owner);
    QObject::connect(quitSignals, &QuitSignals::sQuitRequested, [] {
        // What the window's quit does before the routine: the writer stores what is queued and stops waiting.
        Database::instance()->setRunning(false);
        Config::instance()->quitApplication();
    });
}

void ProgramQuit::finish()
{
    Database::instance()->flushPendingInserts();
}
