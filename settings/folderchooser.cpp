#include "folderchooser.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryFile>

namespace {

FolderChooser::Chooser &chooser()
{
    static FolderChooser::Chooser current;
    return current;
}

} // namespace

QString FolderChooser::choose(QWidget *parent, const QString &caption, const QString &start)
{
    if (chooser())
        return chooser()(parent, caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

void FolderChooser::setChooser(Chooser replacement)
{
    chooser() = std::move(replacement);
}

bool FolderChooser::canWrite(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Only a real file answers for every case: permission bits, a read-only mount, a file in the way.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tunebrook-write-XXXXXX")));
    return probe.open();
}
