#include "desktoplaunch.h"

#include "app/shellhelpers.h"
#include "widgets/autoclosefailedbox.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

bool DesktopLaunch::openFile(const QString &path, QWidget *parent)
{
    if (openFileUrl(path))
        return true;
    tellFailure(tr("No program could open \"%1\"").arg(QDir::toNativeSeparators(path)), parent);
    return false;
}

bool DesktopLaunch::showFolderOf(const QString &filePath, QWidget *parent)
{
    if (filePath.isEmpty() || showInFolder(filePath))
        return true;
    const QString folder = QFileInfo(filePath).absolutePath();
    tellFailure(tr("No program could open the folder \"%1\"").arg(QDir::toNativeSeparators(folder)), parent);
    return false;
}

void DesktopLaunch::tellFailure(const QString &text, QWidget *parent)
{
    QWidget *over = parent ? parent->window() : nullptr;
    const QRect rect = over ? QRect(over->mapToGlobal(QPoint(0, 0)), over->size()) : QRect();
    // Not modal: the row that asked may be deleted while the notice shows.
    AutoCloseFailedBox::showMessage(text, rect, parent, false);
}
