#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The rgba(r, g, b, a) colour texts of the style sheets, and rounded thumbnails.

// Alpha is a fraction (0 to 1) scaled to 255; no match or an out-of-range part gives an invalid colour.
QColor parseRgba(const QString &text);
// Blanks are ignored; alpha is the number truncated (1 stays 1). No match: all four 0 and a log line.
void parseRgbaStrict(const QString &text, int &red, int &green, int &blue, int &alpha);
// "#rrggbb" as "rgba(r, g, b, alpha)"; anything else gives an empty text.
QString hexToRgbaText(const QString &colorText, double alpha);
QPixmap roundedPixmap(const QPixmap &source, int radius);
