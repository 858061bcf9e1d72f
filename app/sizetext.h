#pragma once

#include <QString>

// Size texts such as "3.5 MB" as byte counts and back.

// Number (with "." or ",") and unit b/byte/bytes, k/kb, m/mb, g/gb, t/tb in any case, blanks allowed.
// A negative or unrepresentable size fails: ok is cleared and 0 returned.
qint64 sizeTextToBytes(const QString &text, bool *ok);
// count items of the size in the system locale's data-size form with KB/MB/GB; empty when unreadable or too big.
QString formatTotalSize(const QString &sizeText, int count);
// The search pages' name for the same: a size text times a factor.
QString parseSizeText(const QString &sizeText, int factor);
// The result rows' name for the same.
QString scaledSizeText(const QString &sizeText, int factor);
