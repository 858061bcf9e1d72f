/*
 * Turns the JSON text of an update manifest into a plain struct and compares dotted version
 * numbers. parse reads each value through small helpers that replace a wrongly typed or malformed
 * value with a neutral one, so one bad field does not reject the whole manifest. Only text that is
 * not a JSON object makes parse fail, and then the caller's struct is left untouched.
 */
#include "upgrademanifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Upper-case digits are accepted and lowered; a text of 63 digits gives an empty string.
QString digestOf(const QJsonObject &object)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString text = textOf(object, "sha256");
    return hex.match(text).hasMatch() ? text.toLower() : QString();
}

// The number 1024 gives 1024 and 0 is accepted, while 1.5, -3 or the string "1024" give -1.
qint64 sizeOf(const QJsonObject &object)
{
    const QJsonValue value = object.value(QLatin1String("size"));
    if (!value.isDouble())
        return -1;
    const double bytes = value.toDouble();
    // Doubles hold integers exactly up to 2^53, far beyond any package.
    if (bytes < 0 || bytes > 9007199254740992.0 || std::floor(bytes) != bytes)
        return -1;
    return static_cast<qint64>(bytes);
}

} // namespace

bool UpgradeManifest::parse(const QByteArray &text, UpgradeManifest *manifest)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue force = object.value(QLatin1String("forceUpdate"));
    manifest->forceUpdate = force.isBool() && force.toBool();
    manifest->version = textOf(object, "version");
    manifest->date = textOf(object, "date");
    manifest->remark = textOf(object, "remark");
    // Lets a caller tell a missing key from an empty text, which osVersion alone cannot show.
    manifest->hasOsVersion = object.contains(QLatin1String("osVersion"));
    manifest->osVersion = textOf(object, "osVersion");
    manifest->sha256 = digestOf(object);
    manifest->size = sizeOf(object);
    return true;
}

// "1.10" against "1.9" gives 1, because 10 is greater than 9 as a number; "2.0" against "2" gives
// 0.
int compareVersions(const QString &left, const QString &right)
{
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qlonglong x = i < a.size() ? a.at(i).toLongLong() : 0;
        const qlonglong y = i < b.size() ? b.at(i).toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

