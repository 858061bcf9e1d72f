#pragma once

#include <QString>

#include <functional>

// Turning titles and relative names into names that are safe to use for files on Linux.

// The title with path separators, shell-awkward and control characters turned into blanks (an apostrophe stays),
// leading dots, dashes and blanks removed, cut to 128 UTF-16 units and 200 UTF-8 bytes without splitting a character.
QString cleanFileName(const QString &title);
// Search keywords without backslash, "*", double quote, "<", ">", "|" and "'".
QString stripFileNameChars(const QString &text);
// A free relative name for a new download in the folder: symbols are dropped from every path piece, "." and ".."
// pieces go, and "(n)" is added before the suffix while the name is taken. The name is reserved: an empty file is
// created under it (with its missing parent folders) so that a second caller cannot get it too; move the finished
// file over it with moveFileReplacing, or remove it when the download fails.
QString uniqueDownloadName(const QString &folder, const QString &relativeName, const QString &suffix);
// The same, except that a taken name whose path `isOurs` accepts is given as it is: a name the caller itself
// reserved before, its file still there.
QString uniqueDownloadName(const QString &folder, const QString &relativeName, const QString &suffix,
                           const std::function<bool(const QString &path)> &isOurs);
// Backslashes become "/" and one "/" ends the path; empty stays empty.
QString normalizeFolderPath(const QString &path);
