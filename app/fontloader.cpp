/*
 * Reads a font file into memory and registers it with Qt from there.
 */
#include "fontloader.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>

QString loadFontFamily(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error" << filePath;
        return {};
    }
    // Data that is no usable font gives -1, for which the family list is empty.
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}
