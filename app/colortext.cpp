/*
 * Reads and writes the colour notation of style sheets and clips pictures to rounded corners. The
 * functions are independent and share no state. The two readers treat alpha and failure
 * differently, so one cannot stand in for the other: for an alpha of 1 parseRgba() gives 255 and
 * parseRgbaStrict() gives 1.
 */
#include "colortext.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

QColor parseRgba(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    bool redOk = false;
    bool greenOk = false;
    bool blueOk = false;
    const int red = match.captured(1).toInt(&redOk);
    const int green = match.captured(2).toInt(&greenOk);
    const int blue = match.captured(3).toInt(&blueOk);
    // The pattern admits digits of any length; a number too large for an int is caught here.
    if (!redOk || !greenOk || !blueOk)
        return {};
    // Truncated, not rounded: .5 gives 127. The pattern also lets alpha be empty, which converts
    // to 0.
    const int alpha = static_cast<int>(match.captured(4).toDouble() * 255);
    // Out-of-range parts (a red of 300, an alpha of 1.5) give an invalid colour through this constructor.
    return QColor(red, green, blue, alpha);
}

void parseRgbaStrict(const QString &text, int &red, int &green, int &blue, int &alpha)
{
    static const QRegularExpression pattern(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = pattern.match(compact);
    if (!match.hasMatch()) {
        red = green = blue = alpha = 0;
        qDebug() << "Invalid input string!";
        return;
    }
    red = match.captured(1).toInt();
    green = match.captured(2).toInt();
    blue = match.captured(3).toInt();
    alpha = static_cast<int>(match.captured(4).toDouble());
}

QString hexToRgbaText(const QString &colorText, double alpha)
{
    // With alpha 0.5, "#1e90ff" becomes "rgba(30, 144, 255, 0.5)"; a short form such as "#fff" is
    // turned away by its length.
    if (colorText.size() != 7 || !colorText.startsWith(QLatin1Char('#')))
        return {};
    bool ok = false;
    const int blue = colorText.mid(5, 2).toInt(&ok, 16);
    if (!ok)
        return {};
    const int red = colorText.mid(1, 2).toInt(nullptr, 16);
    const int green = colorText.mid(3, 2).toInt(nullptr, 16);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(QString::number(red), QString::number(green), QString::number(blue), QString::number(alpha));
}

QPixmap roundedPixmap(const QPixmap &source, int radius)
{
    if (source.isNull())
        return {};
    QPixmap rounded(source.size());
    // A new pixmap starts with undefined contents, so without this the corners outside the clip
    // would show leftovers.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rounded.rect()), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, source);
    return rounded;
}
