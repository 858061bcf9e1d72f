#pragma once

class QObject;
class SingleInstance;

// How the program ends on purpose, whatever asked for it: the quit routine ends the engine's tasks once the event
// loop was told to quit, and SIGTERM, SIGINT and SIGHUP run that quit too, instead of killing the process with
// library rows still queued and downloads without their resume state.
class ProgramQuit final
{
public:
    // On the GUI thread, before the event loop runs; the signal handling lives as long as `owner`. From the quit
    // on, `instance` (if any) takes no second start's request: a window about to go would answer it.
    static void install(QObject *owner, SingleInstance *instance = nullptr);
    // After the event loop returned: aborts the requests to the services still running, stores the library rows
    // still queued, and gives the pool threads, the filing threads among them, a bounded time to end. False when
    // some still run or rows could not be stored in that time (those rows are then kept for the next start); the
    // caller then ends the process without waiting for them (nor destroying what they use).
    static bool finish();
    // Off the GUI thread: intake stops, then the batch worker, the filing pool and both row writers get until the
    // deadline to store what they hold. False when they did not settle in time.
    static bool settleData(int waitMs);
};
