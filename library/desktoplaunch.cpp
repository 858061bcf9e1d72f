#include "desktoplaunch.h"

#include "platform/childspawner.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/basedialog.h"
#include "widgets/mainwindowhook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <thread>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the opener to its end on the calling thread; true when it said it failed.
bool openerFailed(const QString &path)
{
    ChildSpawner::Options options;
    options.err = STDERR_FILENO; // its reason goes to the log
    const pid_t pid = ChildSpawner::spawn({ "xdg-open", QFile::encodeName(path).toStdString() }, options);
    if (pid < 0)
        return true;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return !opened;
}

} // namespace

void DesktopLaunch::openFile(const QString &path, QWidget *parent)
{
    open(path, tr("No program could open \"%1\"").arg(QDir::toNativeSeparators(path)), parent);
}

void DesktopLaunch::showFolderOf(const QString &filePath, QWidget *parent)
{
    if (filePath.isEmpty())
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    open(folder, tr("No program could open the folder \"%1\"").arg(QDir::toNativeSeparators(folder)), parent);
}

void DesktopLaunch::open(const QString &path, const QString &failureText, QWidget *parent)
{
    const QString absolute = QFileInfo(path).absoluteFilePath(); // never taken for an option
    QPointer<QWidget> over(parent);
    // The opener may run as long as the program it started: a thread of its own waits, not a pool's.
    std::thread([absolute, failureText, over] {
        if (!openerFailed(absolute))
            return;
        QMetaObject::invokeMethod(
            qApp, [failureText, over] { tellFailure(failureText, over); }, Qt::QueuedConnection);
    }).detach();
}

void DesktopLaunch::tellFailure(const QString &text, QWidget *parent)
{
    // The row that asked may be gone by the answer: the main window takes the notice then.
    if (!parent)
        parent = g_mainWindow.data();
    QWidget *over = parent ? parent->window() : nullptr;
    const QRect rect = over ? QRect(over->mapToGlobal(QPoint(0, 0)), over->size()) : QRect();
    // Not modal: the row that asked may be deleted while the notice shows.
    AutoCloseFailedBox::showMessage(text, rect, parent, false);
}
