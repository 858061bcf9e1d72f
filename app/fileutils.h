#pragma once

#include <QFile>
#include <QString>

// Tests, creation and copies of files and folders. An empty path exists nowhere and is never created.

bool fileExists(const QString &path);
bool dirExists(const QString &path);
// True when the path exists, else whether creating it (with missing parents) worked.
bool ensureDirExists(const QString &path);
// The path, created when missing; a failure is not reported.
QString ensureDir(const QString &path);
// folder + name joined as they are (the folder ends with "/"), created when missing.
QString ensureSubDir(const QString &folder, const QString &name);
// Opens a regular file for reading; anything else at the path (a pipe, a device, a folder) is refused at once,
// never waited on.
bool openRegularFile(QFile *file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);
// A PNG or JPEG file (by its first bytes) that loads as a picture.
bool isValidImageFile(const QString &path);

// Copies a file; an existing target is kept (true) or replaced, by the flag. Missing target folders are made.
bool copyFileOverwrite(const QString &sourcePath, const QString &targetPath, bool overwrite);
// Copies a folder with everything below it; files through copyFileOverwrite with the same flag.
bool copyFolderRecursive(const QString &sourceFolder, const QString &targetFolder, bool overwrite);
// Moves a file onto the target, replacing it in one step (the target may be a reserved, empty file);
// across file systems the data is copied into place first.
bool moveFileReplacing(const QString &sourcePath, const QString &targetPath);
