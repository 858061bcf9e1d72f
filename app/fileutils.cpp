/*
 * Covers file work that takes more than one system or Qt call: opening regular files only, making
 * folders, checking pictures, copying and moving. copyFolderRecursive() walks a tree and gives
 * each file to copyFileOverwrite(), while moveFileReplacing() falls back on copyIntoPlace() when a
 * rename cannot cross file systems.
 */
#include "fileutils.h"

#include "picturereader.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasImageSignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x89PNG") || head.startsWith("\xFF\xD8\xFF");
}

bool copyIntoPlace(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so an early return
    // leaves an existing target as it was.
    QSaveFile target(targetPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray data = source.read(chunk);
        // No data before the end means a read error; without this test the loop would not finish.
        if (data.isEmpty() || target.write(data) != data.size())
            return false;
    }
    return target.commit();
}

bool isInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A target that does not exist yet has no canonical path, so its cleaned absolute path is
    // compared instead.
    QString canonicalPath = QFileInfo(cleanPath).canonicalFilePath();
    if (canonicalPath.isEmpty())
        canonicalPath = cleanPath;
    // The added slash keeps "/music2" from counting as inside "/music"; the folder itself does
    // count.
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

bool openRegularFile(QFile *file, const QString &path, QIODevice::OpenMode mode)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would block. The type is checked on
    // the open descriptor, so the file tested is the file read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    // Once open() succeeds the QFile owns the descriptor and closes it; until then it must be
    // closed here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file->open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool dirExists(const QString &path)
{
    return !path.isEmpty() && QDir().exists(path);
}

bool ensureDirExists(const QString &path)
{
    return dirExists(path) || (!path.isEmpty() && QDir().mkpath(path));
}

QString ensureDir(const QString &path)
{
    // The result is not looked at: the path comes back even when no folder could be made.
    ensureDirExists(path);
    return path;
}

QString ensureSubDir(const QString &folder, const QString &name)
{
    // Plain joining, so the folder must end in a slash: "/data/" and "covers" give "/data/covers",
    // but "/data" gives "/datacovers".
    return ensureDir(folder + name);
}

bool isValidImageFile(const QString &path)
{
    // Decoded small: the check costs little however large the picture claims to be.
    return hasImageSignature(path) && !PictureReader::read(path, QSize(64, 64)).isNull();
}

bool copyFileOverwrite(const QString &sourcePath, const QString &targetPath, bool overwrite)
{
    const QFileInfo source(sourcePath);
    if (!source.exists() || !source.isFile() || !source.isReadable()) {
        qDebug() << "Source file missing, not a file or not readable:" << sourcePath;
        return false;
    }
    if (QFileInfo::exists(targetPath)) {
        // Keeping the old file counts as success, so a folder copy goes on past it.
        if (!overwrite) {
            qDebug() << "Target file exists, skipped:" << targetPath;
            return true;
        }
        // QFile::copy() refuses an existing target, so it has to go first.
        if (!QFile::remove(targetPath)) {
            qDebug() << "Cannot remove the existing target file:" << targetPath;
            return false;
        }
    }
    const QString targetFolder = QFileInfo(targetPath).absolutePath();
    if (!QDir().mkpath(targetFolder)) {
        qDebug() << "Cannot create the target folder:" << targetFolder;
        return false;
    }
    if (!QFile::copy(sourcePath, targetPath)) {
        qDebug() << "File copy failed:" << sourcePath << "->" << targetPath;
        return false;
    }
    qDebug() << "Copied file:" << sourcePath << "->" << targetPath;
    return true;
}

bool copyFolderRecursive(const QString &sourceFolder, const QString &targetFolder, bool overwrite)
{
    const QFileInfo source(sourceFolder);
    if (!source.isDir() || !source.isReadable()) {
        qDebug() << "Source folder missing or not readable:" << sourceFolder;
        return false;
    }
    // A target inside the source would be walked while it grows.
    if (isInside(targetFolder, sourceFolder)) {
        qDebug() << "Target folder lies inside the source folder:" << targetFolder;
        return false;
    }
    if (!QFileInfo(targetFolder).isDir()) {
        if (!QDir().mkpath(targetFolder)) {
            qDebug() << "Cannot create the target folder:" << targetFolder;
            return false;
        }
        qDebug() << "Created folder:" << targetFolder;
    }
    const QDir sourceDir(sourceFolder);
    const QDir targetDir(targetFolder);
    // Hidden brings in dot files; System brings in entries such as FIFOs and broken links, which
    // are logged and skipped below.
    QDirIterator it(sourceFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // From "/a" to "/t", the entry "/a/b/c.txt" goes to "/t/b/c.txt".
        const QString target = targetDir.filePath(sourceDir.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target)) {
                qDebug() << "Cannot create folder:" << target;
                return false;
            }
            qDebug() << "Created folder:" << target;
        } else if (!entry.isFile()) {
            qDebug() << "Skipped an entry that is neither file nor folder:" << entry.filePath();
        } else if (!copyFileOverwrite(entry.filePath(), target, overwrite)) {
            return false;
        }
    }
    return true;
}

bool moveFileReplacing(const QString &sourcePath, const QString &targetPath)
{
    if (std::rename(QFile::encodeName(sourcePath).constData(), QFile::encodeName(targetPath).constData()) == 0)
        return true;
    // EXDEV says that the paths lie on different file systems, the one failure that a copy is
    // tried for.
    if (errno != EXDEV)
        return false;
    // The source is removed only after the copy is committed, so false can also mean that the
    // target is complete and the source still there.
    return copyIntoPlace(sourcePath, targetPath) && QFile::remove(sourcePath);
}
