#pragma once

#include "app/productconfig.h"
#include "app/startup.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QWidget>

// The program's own style sheet for a test, and how much of a grabbed button its filled-button rule painted.
namespace ProgramStyle {

// Applies the edition's style sheet to the whole application; false when it cannot be read.
inline bool apply()
{
    QFile sheet(styleSheetResourcePath(QStringLiteral("pellmark_%1.qss").arg(editionWord())));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

inline void clear()
{
    qApp->setStyleSheet(QString());
}

// The share (0..1) of the picture's pixels drawn in or near the program's accent blue.
inline double accentShare(const QImage &picture)
{
    int accent = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            accent += qAbs(pixel.red() - 28) + qAbs(pixel.green() - 141) + qAbs(pixel.blue() - 252) < 90 ? 1 : 0;
        }
    }
    const int all = picture.width() * picture.height();
    return all > 0 ? double(accent) / all : 1.0;
}

// Whether a button, drawn as it is shown (and as under the pointer), carries a picture: more than one colour, and
// not mostly the accent blue of the filled-button rule.
inline bool showsPicture(QWidget *button)
{
    for (const bool hovered : { false, true }) {
        button->setAttribute(Qt::WA_UnderMouse, hovered);
        const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        button->setAttribute(Qt::WA_UnderMouse, false);
        bool twoColours = false;
        for (int y = 0; y < picture.height() && !twoColours; ++y) {
            for (int x = 0; x < picture.width() && !twoColours; ++x)
                twoColours = picture.pixel(x, y) != picture.pixel(0, 0);
        }
        if (picture.isNull() || !twoColours || accentShare(picture) >= 0.5)
            return false;
    }
    return true;
}

} // namespace ProgramStyle
