#pragma once

#include <QString>

#include <functional>

class QWidget;

// The folder question the settings pages ask, replaceable so that tests never open a native dialog.
class FolderChooser final
{
public:
    using Chooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;

    // The chosen folder as the system gives it ("/" separators), empty when the user cancelled.
    static QString choose(QWidget *parent, const QString &caption, const QString &start);
    // An empty chooser brings the system's folder dialog back.
    static void setChooser(Chooser chooser);
    // Whether files can be made in the folder; makes the folder when it is missing.
    static bool canWrite(const QString &folder);
};
