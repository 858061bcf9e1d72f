#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Hands a library file, or the folder that holds it, to the desktop's opener. The opener's answer is awaited off
// the GUI thread, however long a loaded machine makes it take; when it could not open the path (no program for it,
// no opener at all), a notice over `parent` says so and names the path, instead of nothing happening.
class DesktopLaunch final
{
    Q_DECLARE_TR_FUNCTIONS(DesktopLaunch)

public:
    static void openFile(const QString &path, QWidget *parent);
    static void showFolderOf(const QString &filePath, QWidget *parent);

private:
    static void open(const QString &path, const QString &failureText, QWidget *parent);
    static void tellFailure(const QString &text, QWidget *parent);
};
