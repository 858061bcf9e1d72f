// Starts one download through the manager and prints its file id, then its progress, until it is killed.
// Arguments: the media link and the download location. The home comes from the environment.

#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same data folder as the test that starts it.
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded())
        return 3;
    StoragePath::instance()->setGlobalLocation(arguments.at(2));
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->insertLibrary(
        QString(), QString(), 0, 0, 0, QStringLiteral("Survivor"), 0, QString(), arguments.at(1), arguments.at(1),
        QStringLiteral("vtt"), QString(), LibraryItem::KindSubtitle | LibraryItem::KindDownloading, 0, QString(), false,
        QString());
    QTextStream out(stdout);
    QObject::connect(manager, &DataManage::sUpdateLibraryItem, [&out, item](const LibraryItemPtr &updated) {
        if (updated == item)
            out << "progress " << item->downloadedSize() << Qt::endl;
    });
    manager->startDownload(item);
    out << "file " << item->fileId << Qt::endl;
    return app.exec();
}
