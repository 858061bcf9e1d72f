/*
 * Registers fonts from their raw bytes and sets the application's default font. A path goes
 * through fontData(), which finds the bytes, and loadFontFamily(), which hands them to
 * QFontDatabase and asks for the family name. A font that fails is only logged, and the loop goes
 * on with the next one.
 */
#include "fontloader.h"

#include "app/startup.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

const char *const kApplicationFonts[] = {
    "OpenSans-Semibold.ttf",      "OpenSans-Light.ttf",        "OpenSans-Regular.ttf",
    "Poppins-Black.ttf",          "Poppins-BlackItalic.ttf",   "Poppins-Bold.ttf",
    "Poppins-BoldItalic.ttf",     "Poppins-ExtraBold.ttf",     "Poppins-ExtraBoldItalic.ttf",
    "Poppins-ExtraLight.ttf",     "Poppins-ExtraLightItalic.ttf", "Poppins-Italic.ttf",
    "Poppins-Light.ttf",          "Poppins-LightItalic.ttf",   "Poppins-Medium.ttf",
    "Poppins-MediumItalic.ttf",   "Poppins-Regular.ttf",       "Poppins-SemiBold.ttf",
    "Poppins-SemiBoldItalic.ttf", "Poppins-Thin.ttf",          "Poppins-ThinItalic.ttf",
};

} // namespace

namespace {

// A font stored uncompressed in the mapped bundle is used where it lies: a copy would hold every font file on the
// heap for the whole run, though most styles are never drawn.
QByteArray fontData(const QString &filePath)
{
    const QResource resource(filePath);
    // fromRawData() neither copies nor owns the bytes, so the resource must stay registered while
    // the font is in use. Compressed resources and plain files take the reading path below.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QString loadFontFamily(const QString &filePath)
{
    const QByteArray data = fontData(filePath);
    // An unopenable file and an empty one both arrive here as empty data.
    if (data.isEmpty()) {
        qDebug() << "Open font file error" << filePath;
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(data);
    // A rejected font has the id -1, for which the family list is empty, so the check below covers
    // that failure too.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

void loadApplicationFonts()
{
    for (const char *name : kApplicationFonts)
        qDebug() << "strFont:" << loadFontFamily(fontResourcePath(QLatin1String(name)));
    QFont font;
    // The loop above comes first so that the name Poppins finds the bundled files; the second
    // family serves characters Poppins lacks.
    font.setFamilies({ QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei") });
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
