/*
 * Writes a shell script for each tool that runs the caller's lines, then replaces itself with the
 * real tool.
 */
#include "mediatoolstandins.h"

#include <QFile>
#include <QStandardPaths>

bool MediaToolStandIns::install(const QString &folder, const QString &before)
{
    for (const QString &tool : { QStringLiteral("ffmpeg"), QStringLiteral("ffprobe") }) {
        // Looked up before PATH changes below, or the script would find and exec itself.
        const QString real = QStandardPaths::findExecutable(tool);
        QFile script(folder + QLatin1Char('/') + tool);
        if (real.isEmpty() || !script.open(QIODevice::WriteOnly))
            return false;
        // The exec line follows directly, so a `before` that is not empty must end with a newline.
        const QString lines = QString(before).replace(QLatin1String("%TOOL%"), tool);
        script.write(
            (QStringLiteral("#!/bin/sh\n") + lines + QStringLiteral("exec '") + real + QStringLiteral("' \"$@\"\n"))
                .toUtf8());
        script.close();
        if (!script.setPermissions(script.permissions() | QFileDevice::ExeOwner))
            return false;
    }
    qputenv("PATH", QFile::encodeName(folder) + ':' + qgetenv("PATH"));
    return true;
}
