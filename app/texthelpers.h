#pragma once

#include <QString>

// Small text conversions shared by the services and the pages.

// The title as the library stores and shows it and writes into the file's tag: emoji and other symbols dropped
// together with the invisible marks that only shaped them (variation selectors, the keycap), white space run
// together into single blanks. What a file name may not hold stays: file names have their own rule.
QString cleanTitle(const QString &title);
// Every "'" doubled, for a text placed between single quotes in SQL.
QString escapeSqlQuotes(const QString &text);
// MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
QString md5Hex(const QString &text);
// The text, unescaped, in the rich-text span of tool tips and small labels.
QString makeRichLabelText(const QString &text);
// "1.50KB", "1023B", "2.00GB"; "--" for a size not above 0 when dashForEmpty is set.
QString formatFileSize(qint64 size, bool dashForEmpty);
// "1200 views - 2026-05-01" from a view count, its translated " views" and a date; an empty count or date is left
// out with its separator.
QString viewsAndDate(const QString &views, const QString &viewsWord, const QString &date);
// "mm:ss" below an hour, "hh:mm:ss" from an hour on, "00:00" for negative values.
QString formatDuration(int seconds);
