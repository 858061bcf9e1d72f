#pragma once

#include <QString>
#include <QStringList>

// Starting with the session: an XDG autostart entry that runs this program hidden ("-m").

// Writes (true) or removes (false) the entry; says whether that worked.
bool setAutoStart(bool enable);
// Whether an entry exists that starts this very program.
bool isAutoStartEnabled();
QString autoStartFilePath();

// One argument as an Exec value must hold it, escapes of the key file included.
QString desktopExecArgument(const QString &argument);
// The arguments an Exec value (as stored in the file) stands for.
QStringList desktopExecArguments(const QString &execValue);
