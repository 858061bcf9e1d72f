// Checks the built hiveskin.rcc against the sources: every ":/image/" and ":/font/" path the code names is in it.

#include "program/fontloader.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

namespace {

// The build supplies the folder as a string literal, which the compiler joins with the file name.
const QString kBundle = QStringLiteral(TUNEBROOK_PROGRAM_DIR "/hiveskin.rcc");
const qint64 kMaxBundleBytes = 10 * 1024 * 1024;
// Put in for placeholders by inBundle: ":/image/logo/%1/logo_2x.png" becomes
// ":/image/logo/tunebrook/logo_2x.png".
const QString kEdition = QStringLiteral("tunebrook");

// Tests may name missing paths on purpose; build folders hold generated copies of the sources.
bool scanned(const QString &relativePath)
{
    // Matched from the start of the path relative to the source root, so "build-x/a.cpp" is
    // skipped while "src/build/a.cpp" is scanned.
    static const QRegularExpression skipped(QStringLiteral("^(\\.git|build[^/]*|tests|bench)/"));
    return !skipped.match(relativePath).hasMatch();
}

// First place (file:line) each resource path literal appears in the sources.
QMap<QString, QString> namedResourcePaths()
{
    // Quotes and blanks are outside the character class, so a match stops where the literal ends.
    // The star also accepts a bare prefix such as ":/image/", to which code adds a name at run
    // time.
    static const QRegularExpression literal(QStringLiteral(":/(image|font)/[A-Za-z0-9_@%./-]*"));
    const QDir root(QStringLiteral(TUNEBROOK_SOURCE_DIR));
    QMap<QString, QString> paths;
    QDirIterator it(root.path(), { "*.cpp", "*.h", "*.ui", "*.qss", "*.json" }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        QFile file(it.filePath());
        if (!scanned(relative) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            auto matches = literal.globalMatch(lines.at(i));
            while (matches.hasNext()) {
                const QString path = matches.next().captured();
                // A later mention does not replace the first, in the order the iterator delivers
                // the files.
                if (!paths.contains(path))
                    paths.insert(path, QStringLiteral("%1:%2").arg(relative).arg(i + 1));
            }
        }
    }
    return paths;
}

// Lists what is mounted below ":/", so the bundle must be registered before the call.
QStringList bundleFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// A path with placeholders is first read as the edition's own file ("logo/%1/logo_2x.png"); any other
// pattern ("%1" for a name chosen at run time) needs at least one bundled file that fits it.
bool inBundle(const QString &path)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    // A prefix ending in a slash can only be checked as a folder.
    if (path.endsWith(QLatin1Char('/')))
        return QFileInfo(path).isDir();
    if (!path.contains(placeholder))
        return QFileInfo(path).isFile();
    if (QFileInfo(QString(path).replace(placeholder, kEdition)).isFile())
        return true;
    // The fixed pieces are escaped, so a dot means a dot, and joined by ".+": ":/font/%1" fits any
    // file below ":/font/". Each placeholder must stand for at least one character and may span
    // slashes.
    QStringList pieces = path.split(placeholder);
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".+"))));
    const QStringList files = bundleFiles();
    return std::any_of(files.cbegin(), files.cend(), [&](const QString &file) { return pattern.match(file).hasMatch(); });
}

// Every picture the icon maps draw, as ":/image/<name>", with its map and line.
QMap<QString, QString> mappedPictures()
{
    QMap<QString, QString> pictures;
    // Without the Subdirectories flag, only maps directly in this folder are read.
    QDirIterator it(QStringLiteral(TUNEBROOK_SOURCE_DIR "/resources/icons"), { "*.icons" }, QDir::Files);
    while (it.hasNext()) {
        QFile map(it.next());
        if (!map.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList lines = QString::fromUtf8(map.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // The first word of a map line is the picture's name; the rest of the line does not
            // matter here.
            const QString name = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            pictures.insert(QStringLiteral(":/image/") + name, QStringLiteral("%1:%2").arg(it.fileName()).arg(i + 1));
        }
    }
    return pictures;
}

// A picture that draws something: it loads and has at least two different pixels (colour or opacity).
bool drawsSomething(const QString &path)
{
    // With one common format, pixel values compare directly, opacity included. A picture that
    // failed to load stays null through the conversion and is caught next.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return false;
    // The first pixel is the reference: one differing pixel is enough, and a picture of a single
    // pixel counts as flat.
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// Nine weights, each upright and italic. The italic of Regular is called plain "Italic".
QStringList poppinsStyles()
{
    return { "Thin",   "Thin Italic",   "ExtraLight", "ExtraLight Italic", "Light",     "Light Italic",
             "Regular", "Italic",       "Medium",     "Medium Italic",     "SemiBold",  "SemiBold Italic",
             "Bold",   "Bold Italic",   "ExtraBold",  "ExtraBold Italic",  "Black",     "Black Italic" };
}

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

class TestBundlePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Mounts the bundle for the whole run. If this fails, Qt skips the other tests, which
        // would have nothing to look up.
        QVERIFY2(QResource::registerResource(kBundle), qPrintable(kBundle));
    }

    void namedPathsAreBundled_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("namedAt");
        const QMap<QString, QString> paths = namedResourcePaths();
        // The font path and the edition logo are named by start-up; finding neither means the scan is broken.
        QVERIFY(paths.contains(QStringLiteral(":/font/%1")));
        QVERIFY(paths.contains(QStringLiteral(":/image/logo/%1/logo_2x.png")));
        // One row per path, so each missing path is reported by itself.
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void namedPathsAreBundled()
    {
        QFETCH(QString, path);
        QFETCH(QString, namedAt);
        // The three values go into one arg() call on purpose: chained calls would take a "%1"
        // inside the path for a placeholder of the message.
        QVERIFY2(inBundle(path), qPrintable(QStringLiteral("%1 (named at %2) is not in %3: add a line to a map in "
                                                            "resources/icons/ or a file to resources/image/")
                                                 .arg(path, namedAt, kBundle)));
    }

    // Every picture the maps draw and every fixed picture path the sources name loads and is not one flat colour.
    void picturesDrawSomething_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("namedAt");
        static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
        static const QRegularExpression picture(QStringLiteral("\\.(png|svg|jpg)$"));
        QMap<QString, QString> paths = mappedPictures();
        // A picture known to be mapped; its absence means the maps were not read properly.
        QVERIFY(paths.contains(QStringLiteral(":/image/paste_url/close.png")));
        const QMap<QString, QString> named = namedResourcePaths();
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            // A path with a placeholder names no single file to load. A picture that a map already
            // lists keeps the map as its origin.
            if (picture.match(it.key()).hasMatch() && !it.key().contains(placeholder) && !paths.contains(it.key()))
                paths.insert(it.key(), it.value());
        }
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void picturesDrawSomething()
    {
        QFETCH(QString, path);
        QFETCH(QString, namedAt);
        QVERIFY2(drawsSomething(path), qPrintable(QStringLiteral("%1 (from %2) is missing, broken or one flat colour")
                                                      .arg(path, namedAt)));
    }

    // The log is read by people who support the program: its lines are in English.
    void logLinesAreEnglish()
    {
        // The range U+3000 to U+9FFF includes kana and the common Chinese characters. Lines are
        // matched one by one, so the logging call and such a character must share a line.
        static const QRegularExpression logLine(QStringLiteral("\\bq(Debug|Info|Warning|Critical)\\b.*[\\x{3000}-\\x{9fff}]"));
        const QDir root(QStringLiteral(TUNEBROOK_SOURCE_DIR));
        QStringList found;
        QDirIterator it(root.path(), { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            QFile file(it.filePath());
            if (!scanned(relative) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (logLine.match(lines.at(i)).hasMatch())
                    found << QStringLiteral("%1:%2").arg(relative).arg(i + 1);
            }
        }
        // The places are collected first, so one failure names them together.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
    }

    void bundleIsSmall()
    {
        QVERIFY2(QFileInfo(kBundle).size() < kMaxBundleBytes, qPrintable(QString::number(QFileInfo(kBundle).size())));
    }

    void applicationFontsLoad()
    {
        g_messages.clear();
        // Messages are caught only while the fonts load; the previous handler is back before the
        // checks, so their output takes its usual way.
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        loadApplicationFonts();
        qInstallMessageHandler(previous);

        const QStringList errors = g_messages.filter(QStringLiteral("error"), Qt::CaseInsensitive);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        // Counts the loader's own messages, one for each of the eighteen styles, so changing that
        // wording in the loader breaks this check.
        QCOMPARE(g_messages.filter(QStringLiteral("strFont: \"Poppins\"")).size(), poppinsStyles().size());
        QStringList styles = QFontDatabase().styles(QStringLiteral("Poppins"));
        QStringList expected = poppinsStyles();
        // Both lists are sorted because only their content counts, not the database's order.
        styles.sort();
        expected.sort();
        QCOMPARE(styles, expected);
        // QFontInfo tells the font really in use; QFont alone would repeat the requested family
        // even if another had been substituted.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Poppins"));
    }

    // Each file carries the face its name promises (a swapped copy would still list eighteen styles).
    void poppinsFilesHoldTheirFace_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &style : poppinsStyles())
            QTest::newRow(qPrintable(style)) << style;
    }

    void poppinsFilesHoldTheirFace()
    {
        QFETCH(QString, style);
        // "ExtraLight Italic" is read from "Poppins-ExtraLightItalic.ttf". The blank is removed
        // from a copy, as the style itself is compared below.
        QFile file(QStringLiteral(":/font/Poppins-%1.ttf").arg(QString(style).remove(QLatin1Char(' '))));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Built straight from the file's bytes, past the font database, so the names come from
        // this file and not from another face already loaded.
        const QRawFont face(file.readAll(), 12);
        QCOMPARE(face.familyName(), QStringLiteral("Poppins"));
        QCOMPARE(face.styleName(), style);
    }
};

// The font classes and QApplication::font() need an application object, which this main creates
// before the tests run.
QTEST_MAIN(TestBundlePaths)
#include "tst_bundlepaths.moc"
