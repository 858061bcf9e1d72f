/*
 * Reads a size text into bytes, multiplies it by a count and writes the product in units of 1024;
 * formatTotalSize() joins these steps and the two functions after it only forward to it.
 */
#include "sizetext.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// 0 stands for an unknown unit and makes the caller's factor test fail.
qint64 unitFactor(const QString &unit)
{
    const QString name = unit.trimmed().toLower();
    if (name == QLatin1String("b") || name == QLatin1String("byte") || name == QLatin1String("bytes"))
        return 1;
    if (name == QLatin1String("kb") || name == QLatin1String("k"))
        return Q_INT64_C(1024);
    if (name == QLatin1String("mb") || name == QLatin1String("m"))
        return Q_INT64_C(1048576);
    if (name == QLatin1String("gb") || name == QLatin1String("g"))
        return Q_INT64_C(1073741824);
    if (name == QLatin1String("tb") || name == QLatin1String("t"))
        return Q_INT64_C(1099511627776);
    return 0;
}

} // namespace

qint64 sizeTextToBytes(const QString &text, bool *ok)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+(?:[.,]\\d+)?)\\s*([a-zA-Z]+)\\s*$"));
    bool readable = false;
    const QRegularExpressionMatch match = pattern.match(text);
    // Stays negative unless number and unit are both readable, so the one range check below also
    // catches unreadable text. "3.5 MB" gives 3.5 * 1048576 = 3670016.
    double product = -1;
    if (match.hasMatch()) {
        QString number = match.captured(1);
        const double value = QLocale::c().toDouble(number.replace(QLatin1Char(','), QLatin1Char('.')), &readable);
        const qint64 factor = unitFactor(match.captured(2));
        if (readable && factor > 0)
            product = value * static_cast<double>(factor);
    }
    // 2^63 is the first double above the largest 64-bit value.
    const bool fits = product >= 0 && product < 9223372036854775808.0;
    if (ok)
        *ok = fits;
    return fits ? static_cast<qint64>(std::llround(product)) : 0;
}

QString formatTotalSize(const QString &sizeText, int count)
{
    bool ok = false;
    const qint64 bytes = sizeTextToBytes(sizeText, &ok);
    if (!ok)
        return {};
    // Dividing the limit avoids the very overflow being tested for. A count of 0 skips the
    // division; a negative count makes the quotient negative and so ends in an empty text.
    if (count != 0 && std::numeric_limits<qint64>::max() / count < bytes)
        return {};
    // IEC units step by 1024, as unitFactor() does; dropping the "i" turns "MiB" into "MB".
    return QLocale::system()
        .formattedDataSize(bytes * count, 2, QLocale::DataSizeIecFormat)
        .remove(QLatin1Char('i'));
}

QString parseSizeText(const QString &sizeText, int factor)
{
    return formatTotalSize(sizeText, factor);
}

QString scaledSizeText(const QString &sizeText, int factor)
{
    return formatTotalSize(sizeText, factor);
}
