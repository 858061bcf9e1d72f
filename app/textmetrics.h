#pragma once

#include <QFont>
#include <QString>

// Text widths for labels and rows; GUI thread only.

QString elideTextRight(const QString &text, const QFont &font, int width);
QString elideTextMiddle(const QString &text, const QFont &font, int width);
int textWidth(const QString &text, const QFont &font);
// The text broken into lines at most `width` pixels wide, joined with line feeds.
QString wrapTextToWidth(const QString &text, const QFont &font, int width);
