#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// JSON texts to Qt JSON values and back. Invalid text, or a document of the other kind, gives an empty value.

QJsonObject jsonObjectFromString(const QString &text);
QJsonArray jsonArrayFromString(const QString &text);
// The indented form, ending with a line break.
QString jsonObjectToString(const QJsonObject &object);

// 0 with the value stored into the out-parameter, or -1 leaving it as it was.
int parseJsonObject(const QString &text, QJsonObject &object);
int parseJsonArray(const QString &text, QJsonArray &array);
