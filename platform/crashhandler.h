#pragma once

// Turns a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) into a text dump named
// after the local time in the current folder, a message on stderr, and the end of the process.
void installCrashHandler(bool enable);
