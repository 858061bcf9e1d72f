#pragma once

#include <QByteArray>
#include <QtGlobal>

// What a test needs to watch memory: a picture that is small on the wire and huge decoded, as a hostile server
// sends one, and the process's peak resident memory.

// A one-colour RGB PNG of the size, deflated while it is made (a 20000 x 10000 one is about 600 KB).
QByteArray hugePng(int width, int height);
// Starts a new peak: the next peakMemoryKiB counts from now.
void resetPeakMemory();
// The process's peak resident memory since the last reset (or the start), in KiB; -1 when unknown.
qint64 peakMemoryKiB();
