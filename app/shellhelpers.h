#pragma once

#include <QString>

// Handing links, files and folders to the desktop, and the clipboard text. GUI thread only.

void openUrlInBrowser(const QString &link);
void openFileUrl(const QString &path);
void openInExplorer(const QString &folderPath);
// Opens the folder that holds the file.
void showInFolder(const QString &filePath);
QString clipboardText();
void setClipboardText(const QString &text);
