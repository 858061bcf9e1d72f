#pragma once

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QString>

class QWidget;

// Small helpers of the result list and row tests.
namespace resultsfixture {

// A JPEG picture of the given size, filled with one colour.
QByteArray jpegBytes(int width, int height, const QColor &colour = QColor(40, 120, 200));
// Saves a picture of the widget as tests/grabs/<name> next to the test program; false when it cannot.
bool saveGrab(QWidget *widget, const QString &name);
// One search result as the engine and the page write it.
QJsonObject result(int uuid, const QString &title, const QString &url = QString(),
                   const QString &duration = QStringLiteral("3:45"));

} // namespace resultsfixture
