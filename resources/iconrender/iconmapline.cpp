/*
 * Splits an icon map line into its four fields and checks each one before storing it.
 * IconMapLine::parse() runs the field parsers from left to right and stops at the first that
 * fails, so the error speaks of that field only. Members parsed before it are already filled by
 * then; the line is complete only when parse() returns true.
 */
#include "iconmapline.h"

#include <QRegularExpression>

namespace {

const int kMaxSide = 1024;

bool parseName(const QString &text, QString &name, QString &error)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_@.-]+(/[A-Za-z0-9_@.-]+)*\\.png$"));
    // The pattern admits dots, so "a/../b.png" matches it; the split then finds the ".." part and
    // refuses the name. A leading slash already fails the pattern.
    if (!valid.match(text).hasMatch() || text.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        error = QStringLiteral("bad image name \"%1\" (a relative .png path)").arg(text);
        return false;
    }
    name = text;
    return true;
}

// Tabler names stand for icons/tabler/<style>/<name>.svg; our own drawings are own/<file>.svg.
bool parseSource(const QString &text, QString &source, QString &error)
{
    static const QRegularExpression tabler(QStringLiteral("^(outline|filled)/([a-z0-9-]+)$"));
    static const QRegularExpression own(QStringLiteral("^own/[A-Za-z0-9_.-]+\\.svg$"));
    const QRegularExpressionMatch match = tabler.match(text);
    if (match.hasMatch()) {
        source = QStringLiteral("tabler/%1/%2.svg").arg(match.captured(1), match.captured(2));
        return true;
    }
    if (own.match(text).hasMatch()) {
        source = text;
        return true;
    }
    error = QStringLiteral("bad source \"%1\" (outline/<name>, filled/<name> or own/<file>.svg)").arg(text);
    return false;
}

bool parseColour(const QString &text, QColor &colour, QString &error)
{
    static const QRegularExpression valid(QStringLiteral("^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$"));
    if (text == QLatin1String("-")) {
        colour = QColor();
        return true;
    }
    const QRegularExpressionMatch match = valid.match(text);
    if (!match.hasMatch()) {
        error = QStringLiteral("bad colour \"%1\" (#RRGGBB, #RRGGBBAA or -)").arg(text);
        return false;
    }
    // QColor would read eight digits as #AARRGGBB, so the alpha of the map's #RRGGBBAA is set
    // separately: "#FF000080" becomes red with alpha 128.
    colour = QColor(QLatin1Char('#') + match.captured(1));
    if (!match.captured(2).isEmpty())
        colour.setAlpha(match.captured(2).toInt(nullptr, 16));
    return true;
}

bool parseSize(const QString &text, QSize &size, QString &error)
{
    static const QRegularExpression valid(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    const QRegularExpressionMatch match = valid.match(text);
    // Four digits at most cannot overflow an int. Without a match the captures are empty and read
    // as 0; the test below refuses that case too.
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (!match.hasMatch() || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = QStringLiteral("bad size \"%1\" (<width>x<height>, 1 to %2)").arg(text).arg(kMaxSide);
        return false;
    }
    size = QSize(width, height);
    return true;
}

} // namespace

bool IconMapLine::parse(const QString &text, IconMapLine &line, QString &error)
{
    // simplified() turns tabs and runs of blanks into single spaces, so the columns of a map may
    // be aligned without creating empty fields.
    const QStringList fields = text.simplified().split(QLatin1Char(' '));
    if (fields.size() != 4) {
        error = QStringLiteral("expected 4 fields: <name> <source> <colour> <width>x<height>");
        return false;
    }
    return parseName(fields.at(0), line.name, error) && parseSource(fields.at(1), line.source, error)
        && parseColour(fields.at(2), line.colour, error) && parseSize(fields.at(3), line.size, error);
}
