/*
 * Moves a downloaded package into an owner-only folder and compares its size and digest with
 * expected values.
 */
#include "packagecheck.h"

#include "data/storagepath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PackageCheck {

QString privateFolder()
{
    const QString folder = QDir::cleanPath(StoragePath::dataLocation() + QStringLiteral("/update"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString moveToPrivateFolder(const QString &path)
{
    const QString target = privateFolder() + QLatin1Char('/') + QFileInfo(path).fileName();
    // QFile::rename does not overwrite, so an older file of that name must go first.
    QFile::remove(target);
    if (QFile::rename(path, target) || (QFile::copy(path, target) && QFile::remove(path))) {
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }
    return QString();
}

bool matches(const QString &path, const QString &sha256, qint64 size)
{
    if (sha256.isEmpty() || size < 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return false;
    // Hashes the file in chunks, so a large package is not loaded whole.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // The size is tested again in case the file changed while it was read. toHex yields lower-case
    // digits, so the expected digest must be lower case.
    return file.size() == size && hash.result().toHex() == sha256.toLatin1();
}

} // namespace PackageCheck
