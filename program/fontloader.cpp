#include "fontloader.h"

#include "app/startup.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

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

QString loadFontFamily(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error" << filePath;
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

void loadApplicationFonts()
{
    for (const char *name : kApplicationFonts)
        qDebug() << "strFont:" << loadFontFamily(fontResourcePath(QLatin1String(name)));
    QFont font;
    font.setFamilies({ QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei") });
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
