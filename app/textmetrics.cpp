/*
 * Elides, measures and wraps text using the metrics of the font passed in.
 */
#include "textmetrics.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

QString elideTextRight(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideTextMiddle(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int textWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString wrapTextToWidth(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line is read, because it decides how many characters
        // the line takes.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // A line broken at a blank keeps that blank at its end; one is cut here, and the last line
        // is left to trimmed().
        if (lines.at(i).endsWith(QLatin1Char(' ')))
            lines[i].chop(1);
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}
