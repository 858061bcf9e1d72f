#pragma once

#include <QString>
#include <QStringList>

// Small helpers of the start-up sequence.

QString styleSheetResourcePath(const QString &fileName);
QString fontResourcePath(const QString &fileName);

// True when the program was asked to start hidden in the notification area.
bool hasTrayStartArgument(const QStringList &arguments);

// What the engine is started with: its data folder (ending in "/") and the program folder's runtime archive,
// joined by the one '"' the engine splits on.
QString engineStartText(const QString &dataLocation, const QString &programFolder);
