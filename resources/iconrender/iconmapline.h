#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// One line of an icon map: "<name under :/image/>  <source>  <colour>  <width>x<height>".
struct IconMapLine
{
    QString name;
    QString source;   // path of the SVG, relative to the icons folder
    QColor colour;    // invalid: the SVG keeps its own colours
    QSize size;

    // Parses a non-comment line; on failure returns false and says why in `error`.
    static bool parse(const QString &text, IconMapLine &line, QString &error);
};
