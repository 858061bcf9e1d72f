#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The update manifest as the maker publishes it. A key of another type than its own counts as absent.
struct UpgradeManifest
{
    bool forceUpdate = false;
    QString version;
    QString date;
    QString remark;
    bool hasOsVersion = false;
    QString osVersion;
    QString sha256; // 64 lower-case hex digits of the package, or empty
    qint64 size = -1; // bytes of the package, or -1

    // False when the text is not JSON or its top level is not an object.
    static bool parse(const QByteArray &text, UpgradeManifest *manifest);
};

// Dotted versions compared component by component as numbers, the shorter one padded with zeros; a component
// that is not a number counts as 0. Negative, zero or positive like a comparison function.
int compareVersions(const QString &left, const QString &right);
