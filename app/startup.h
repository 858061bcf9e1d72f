#pragma once

#include <QString>
#include <QStringList>

// Small helpers of the start-up sequence.

QString styleSheetResourcePath(const QString &fileName);
QString fontResourcePath(const QString &fileName);

// True when the program was asked to start hidden in the notification area.
bool hasTrayStartArgument(const QStringList &arguments);
