#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

// The browser's cache folder: its size, and clearing it.

QString webCacheFolder();
// Sizes of every file under the folder, hidden ones too; links are not followed; a missing folder is 0.
qint64 dirSizeBytes(const QString &path);
qint64 webCacheSize();
// Measures on a pool thread and answers on the receiver's thread.
void webCacheSizeAsync(QObject *receiver, std::function<void(qint64)> done);
bool webCacheOver500MB();
// With `really`, asks the browser to drop its HTTP cache (files in use are the browser's to remove).
void webCacheClear(bool really);
void removeFilesInDir(const QString &path);
