/*
 * Converts between text and JSON values, with one parsing helper behind both the lenient calls and
 * those that report failure.
 */
#include "jsontext.h"

#include <QJsonDocument>

namespace {

QJsonDocument parsedDocument(const QString &text, bool *ok = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError;
    return document;
}

} // namespace

QJsonObject jsonObjectFromString(const QString &text)
{
    // Broken text gives a null document, whose object is empty; "[1]" gives an empty object too.
    return parsedDocument(text).object();
}

QJsonArray jsonArrayFromString(const QString &text)
{
    return parsedDocument(text).array();
}

QString jsonObjectToString(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

int parseJsonObject(const QString &text, QJsonObject &object)
{
    bool ok = false;
    const QJsonDocument document = parsedDocument(text, &ok);
    // "[1]" parses without error but is refused here. The out-parameter is written only after this
    // test.
    if (!ok || !document.isObject())
        return -1;
    object = document.object();
    return 0;
}

int parseJsonArray(const QString &text, QJsonArray &array)
{
    bool ok = false;
    const QJsonDocument document = parsedDocument(text, &ok);
    if (!ok || !document.isArray())
        return -1;
    array = document.array();
    return 0;
}
