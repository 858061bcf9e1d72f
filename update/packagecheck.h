#pragma once

#include <QString>

// The downloaded update package is kept where only this user can reach it and is compared with the size and
// SHA-256 the manifest published before anything runs it.
namespace PackageCheck {

// The private folder (mode 0700) that holds verified packages; created when missing.
QString privateFolder();
// Moves the file into the private folder; the new path, or empty on failure.
QString moveToPrivateFolder(const QString &path);
// True only when the manifest gave both values and the file has exactly that size and digest. Reads the file,
// so it runs off the GUI thread.
bool matches(const QString &path, const QString &sha256, qint64 size);

} // namespace PackageCheck
