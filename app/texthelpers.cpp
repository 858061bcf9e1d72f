/*
 * Turns titles, sizes, view counts and durations into display text, and prepares text for SQL
 * quotes, MD5 keys and rich-text labels. The functions share no mutable state and do not call one
 * another.
 */
#include "texthelpers.h"

#include <QCryptographicHash>
#include <QRegularExpression>

QString cleanTitle(const QString &title)
{
    // Letters, numbers, combining marks, "_", white space and punctuation stay, and the signs a file name may not
    // hold ("<", ">", "|"): those are part of what a title says, and only the file name follows its own rule.
    thread_local const QRegularExpression dropped(
        QStringLiteral("[^\\p{L}\\p{N}\\p{M}_\\s\\p{P}<>|]|[\\x{FE00}-\\x{FE0F}\\x{20E3}\\x{E0100}-\\x{E01EF}]"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Variation selectors and the keycap count as combining marks, so the first class alone would
    // keep them; the second alternative removes them. Blanks are collapsed last, so the two around
    // a dropped emoji become one.
    return QString(title).remove(dropped).simplified();
}

QString escapeSqlQuotes(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString makeRichLabelText(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">")
        + text + QStringLiteral("</span></p></body></html>");
}

QString formatFileSize(qint64 size, bool dashForEmpty)
{
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * 1024;
    constexpr qint64 giga = mega * 1024;
    if (size <= 0 && dashForEmpty)
        return QStringLiteral("--");
    // Without dashForEmpty, zero prints as "0B" and negative sizes also stay in bytes.
    if (size < kilo)
        return QStringLiteral("%1B").arg(size);
    // The unit is chosen before rounding, so 1048575 is still below a megabyte and prints as
    // "1024.00KB".
    const double value = static_cast<double>(size);
    if (size < mega)
        return QString::number(value / kilo, 'f', 2) + QStringLiteral("KB");
    if (size < giga)
        return QString::number(value / mega, 'f', 2) + QStringLiteral("MB");
    return QString::number(value / giga, 'f', 2) + QStringLiteral("GB");
}

QString viewsAndDate(const QString &views, const QString &viewsWord, const QString &date)
{
    if (views.isEmpty())
        return date;
    return views + viewsWord + (date.isEmpty() ? QString() : QStringLiteral(" - ") + date);
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    // Two is a minimum width, so 360000 seconds gives "100:00:00".
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    // For 3725 seconds: 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5, giving
    // "01:02:05".
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}
