/*
 * Sends lines to a parent test over standard output, and copies the running executable with two
 * companion files into a folder.
 */
#include "programcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

void tellTest(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    // Output to a pipe is held back in a buffer, so without the flush the parent would wait for
    // the line.
    std::fflush(stdout);
}

QString copyAsProgram(const QString &folder)
{
    const QString program = QDir(folder).filePath(QStringLiteral("tunebrook"));
    // QFile::copy does not overwrite: a folder that already holds the program gives an empty path.
    bool copied = QFile::copy(QCoreApplication::applicationFilePath(), program)
        && QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *file : { "hiveskin.rcc", "libgrabhiveutil.so" })
        copied = copied
            && QFile::copy(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/") + QLatin1String(file),
                           QDir(folder).filePath(QLatin1String(file)));
    return copied ? program : QString();
}
