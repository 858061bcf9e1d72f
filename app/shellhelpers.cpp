/*
 * Passes links, paths and clipboard text to Qt's desktop and clipboard services, which need the
 * GUI application object to exist.
 */
#include "shellhelpers.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

void openUrlInBrowser(const QString &link)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

bool openFileUrl(const QString &path)
{
    // fromLocalFile() keeps characters such as "#" and "%" part of the path instead of reading
    // them as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openInExplorer(const QString &folderPath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath));
}

bool showInFolder(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    // "/a/b.mp3" opens "/a"; the file itself need not exist.
    return openInExplorer(QFileInfo(filePath).absolutePath());
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString &text)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
