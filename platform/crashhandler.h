#pragma once

class QString;

// Turns a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) into a text dump named after the local time, a
// message on stderr, and the end of the process. The dump goes to the folder set below, to the temporary folder
// (TMPDIR, else /tmp) before one is set or when it cannot be written there; always as a new file of the user's alone.
void installCrashHandler(bool enable);
// The program's data folder, made when missing. Set once the application knows its name; the handler reads only
// this copy, so nothing is computed at the crash.
void setCrashDumpFolder(const QString &folder);
