#pragma once

#include <QString>

// Kind texts of bulk-download requests and the standard quality values, compared exactly.

bool isTiktokAccountKind(const QString &kind);
bool isChannelKind(const QString &kind);
// kindBits 2: a video height (144 ... 4320); else kindBits 1: an audio bit rate (320, 196, 128, 192).
bool isStandardQuality(int kindBits, int value);
// A video quality a badge may show: a height, not the "Best" request (8640, twice the 8K height).
bool isRealVideoHeight(int quality);
