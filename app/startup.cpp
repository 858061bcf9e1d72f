/*
 * Builds resource paths and the engine's start text from their parts, without checking that
 * anything exists there.
 */
#include "startup.h"

QString styleSheetResourcePath(const QString &fileName)
{
    return QStringLiteral(":/qss/%1").arg(fileName);
}

QString fontResourcePath(const QString &fileName)
{
    return QStringLiteral(":/font/%1").arg(fileName);
}

bool hasTrayStartArgument(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-m"), Qt::CaseSensitive);
}

QString engineStartText(const QString &dataLocation, const QString &programFolder)
{
    // "/d/" and "/p" give /d/"/p/python3.zip, with no closing quote.
    return dataLocation + QLatin1Char('"') + programFolder + QStringLiteral("/python3.zip");
}
