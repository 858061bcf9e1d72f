#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Hands a library file, or the folder that holds it, to the desktop. When no program takes it (no launcher is
// installed), a notice over `parent` says so and names the path, instead of nothing happening.
class DesktopLaunch final
{
    Q_DECLARE_TR_FUNCTIONS(DesktopLaunch)

public:
    static bool openFile(const QString &path, QWidget *parent);
    static bool showFolderOf(const QString &filePath, QWidget *parent);

private:
    static void tellFailure(const QString &text, QWidget *parent);
};
