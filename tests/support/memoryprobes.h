#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>

// What a test needs to watch memory: a picture that is small on the wire and huge decoded, as a hostile server
// sends one, and the process's peak resident memory.

// A one-colour RGB PNG of the size, deflated while it is made (a 20000 x 10000 one is about 600 KB).
QByteArray hugePng(int width, int height);
// Starts a new peak: the next peakMemoryKiB counts from now.
void resetPeakMemory();
// The process's peak resident memory since the last reset (or the start), in KiB; -1 when unknown.
qint64 peakMemoryKiB();
// How far the peak rose while `step` ran and until `settled` came true, in KiB; none when it did not within boundMs.
// The kernel adds up each CPU's share of the resident count only now and then, so a step that needed nothing new can
// read a few KiB below the reset: that is no growth.
std::optional<qint64> peakGrowthKiB(const std::function<void()> &step, const std::function<bool()> &settled,
                                    int boundMs);
