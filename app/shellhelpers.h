#pragma once

#include <QString>

// Handing links, files and folders to the desktop, and the clipboard text. GUI thread only.

// The opening ones return false when no program took the link (no launcher installed).
void openUrlInBrowser(const QString &link);
bool openFileUrl(const QString &path);
bool openInExplorer(const QString &folderPath);
// Opens the folder that holds the file.
bool showInFolder(const QString &filePath);
QString clipboardText();
void setClipboardText(const QString &text);
