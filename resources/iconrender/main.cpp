// iconrender <icons folder> <image folder> <output folder> <qrc file> <map>...
// Renders every line of the maps to <output folder>/<name> and lists them in a qrc under the prefix "/image".
// Lines whose name is already a file of <image folder> are refused: those pictures are drawn by hand.
#include "iconmapline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// The first three arguments. Sources are looked up in icons and results go to output; images is
// only consulted, to refuse a name that is taken.
struct Folders
{
    QDir icons;
    QDir images;
    QDir output;
};

// Keeps the origin of an accepted line, since rendering starts after the maps are read and its
// messages still name the line.
struct MapEntry
{
    IconMapLine line;
    QString where; // "<map>:<line number>", for messages
};

void report(const QString &message)
{
    std::fprintf(stderr, "iconrender: %s\n", qPrintable(message));
}

// Returns why the line cannot be drawn, or nothing.
QString checkLine(const QString &text, const Folders &folders, const QHash<QString, QString> &seen, IconMapLine &line)
{
    QString error;
    // Parsing comes first because the later checks read line.name and line.source.
    if (!IconMapLine::parse(text, line, error))
        return error;
    // The hash is shared by the maps of a run, so a name drawn twice is caught across files too.
    if (seen.contains(line.name))
        return QStringLiteral("\"%1\" is already drawn by %2").arg(line.name, seen.value(line.name));
    if (folders.images.exists(line.name))
        return QStringLiteral("\"%1\" is a file of resources/image").arg(line.name);
    if (!folders.icons.exists(line.source))
        return QStringLiteral("%1 is missing: run scripts/fetch-icons.sh").arg(line.source);
    return {};
}

// Appends the accepted lines to entries and reports the others. A bad line makes the result false
// but does not stop the reading, so one run shows the faults of the whole map.
bool readMap(const QString &path, const Folders &folders, QVector<MapEntry> &entries, QHash<QString, QString> &seen)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        report(QStringLiteral("%1: cannot read").arg(path));
        return false;
    }
    bool ok = true;
    int number = 0;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString text = stream.readLine().trimmed();
        // Counted before blank and comment lines are skipped, so the number is the one an editor
        // shows.
        ++number;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        MapEntry entry{ {}, QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(number) };
        const QString error = checkLine(text, folders, seen, entry.line);
        if (!error.isEmpty()) {
            report(QStringLiteral("%1: %2").arg(entry.where, error));
            ok = false;
            continue;
        }
        // Only accepted lines are recorded; a refused line does not block a later one with the
        // same name.
        seen.insert(entry.line.name, entry.where);
        entries.append(entry);
    }
    return ok;
}

// Tabler's stroke and fill are "currentColor", so one replacement recolours an icon; a translucent colour
// is applied to the finished picture so that overlapping strokes do not darken.
QImage render(const QByteArray &svg, const IconMapLine &line)
{
    QByteArray data = svg;
    // HexRgb leaves the alpha out, so the icon is first drawn in the opaque colour.
    if (line.colour.isValid())
        data.replace("currentColor", line.colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(data);
    if (!renderer.isValid())
        return {};
    QImage opaque(line.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the icon does not cover them all.
    opaque.fill(Qt::transparent);
    QPainter painter(&opaque);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Fits the view box into the picture without distortion and centres it: a 24x24 box in a 32x16
    // picture becomes 16x16, drawn at x 8, y 0.
    const QSizeF box = renderer.viewBoxF().size().scaled(QSizeF(line.size), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((line.size.width() - box.width()) / 2,
                                             (line.size.height() - box.height()) / 2), box));
    // Ends the painter's hold on the picture before it is returned or used as a source below.
    painter.end();
    if (!line.colour.isValid() || line.colour.alpha() == 255)
        return opaque;
    QImage faded(line.size, QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter fader(&faded);
    // For "#FF000080" the opacity is 128/255, about 0.5.
    fader.setOpacity(line.colour.alphaF());
    fader.drawImage(0, 0, opaque);
    return faded;
}

bool renderEntry(const MapEntry &entry, const Folders &folders)
{
    QFile source(folders.icons.filePath(entry.line.source));
    if (!source.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot read %2").arg(entry.where, source.fileName()));
        return false;
    }
    const QImage image = render(source.readAll(), entry.line);
    const QString target = folders.output.filePath(entry.line.name);
    // The order matters: nothing is created for an icon that did not render, and a name with a
    // folder, such as "tray/on.png", needs that folder before save() can write there.
    if (image.isNull() || !QDir().mkpath(QFileInfo(target).path()) || !image.save(target, "PNG")) {
        report(QStringLiteral("%1: cannot render %2 to %3").arg(entry.where, entry.line.source, target));
        return false;
    }
    return true;
}

bool writeQrc(const QString &path, const QVector<MapEntry> &entries, const Folders &folders)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failed
    // write leaves an earlier qrc as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/image\">\n";
    for (const MapEntry &entry : entries) {
        // The alias needs no XML escaping: parseName() admits only letters, digits and the
        // characters _ @ . - and /.
        stream << "    <file alias=\"" << entry.line.name << "\">" << folders.output.filePath(entry.line.name)
               << "</file>\n";
    }
    stream << "</qresource>\n</RCC>\n";
    // The stream buffers its text; without this flush, commit() could put a file in place that
    // lacks its end.
    stream.flush();
    return file.commit();
}

} // namespace

// Reads the maps, then renders, then writes the qrc. The exit code is 2 for too few arguments, 1
// when a map, a picture or the qrc failed, and 0 otherwise.
int main(int argc, char *argv[])
{
    // The tool runs in builds without a display; fonts of SVG text still need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 4) {
        report(QStringLiteral("usage: iconrender <icons folder> <image folder> <output folder> <qrc file> <map>..."));
        return 2;
    }
    const Folders folders{ QDir(arguments.at(0)), QDir(arguments.at(1)), QDir(arguments.at(2)) };
    QVector<MapEntry> entries;
    QHash<QString, QString> seen;
    bool ok = true;
    // The call stands before "&& ok" so that an earlier failure does not skip it, and the
    // remaining maps are still checked.
    for (const QString &map : arguments.mid(4))
        ok = readMap(map, folders, entries, seen) && ok;
    // Accepted entries are rendered even after a bad map line, so rendering faults show in the
    // same run.
    for (const MapEntry &entry : qAsConst(entries))
        ok = renderEntry(entry, folders) && ok;
    // After a failure the qrc is not written, so a new one never lists a picture that was not
    // drawn. Pictures already rendered stay in the output folder.
    if (!ok)
        return 1;
    if (!writeQrc(arguments.at(3), entries, folders)) {
        report(QStringLiteral("cannot write %1").arg(arguments.at(3)));
        return 1;
    }
    return 0;
}
