// Starts one download through the manager and prints its file id, then its progress, until it is killed.
// Arguments: the media link, the download location and, optionally, a byte count: once the download has passed
// it, a library row is queued and the process sends itself SIGTERM, as a log-out would.
// A failed download prints its result code and ends the process the same way.
// The home comes from the environment. The quit on signals is the program's own.

#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "engine/programquit.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same data folder as the test that starts it.
    QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return 2;
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded())
        return 3;
    ProgramQuit::install(&app);
    StoragePath::instance()->setGlobalLocation(arguments.at(2));
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->insertLibrary(
        QString(), QString(), 0, 0, 0, QStringLiteral("Survivor"), 0, QString(), arguments.at(1), arguments.at(1),
        QStringLiteral("vtt"), QString(), LibraryItem::KindSubtitle | LibraryItem::KindDownloading, 0, QString(), false,
        QString());
    const qint64 terminateAfter = arguments.value(3, QStringLiteral("-1")).toLongLong();
    QTextStream out(stdout);
    QObject::connect(manager, &DataManage::sUpdateLibraryItem,
                     [&out, item, terminateAfter](const LibraryItemPtr &updated) {
                         if (updated != item)
                             return;
                         static bool terminated = false;
                         if ((item->progressState() & DataManage::ProgressFailed) && !terminated) {
                             terminated = true;
                             out << "failed " << item->httpCode() << Qt::endl;
                             ::raise(SIGTERM);
                             return;
                         }
                         out << "progress " << item->downloadedSize() << Qt::endl;
                         if (terminateAfter < 0 || terminated || item->downloadedSize() <= terminateAfter)
                             return;
                         terminated = true;
                         const int queued = Database::instance()->queueLibraryInsert(
                             {}, {}, 0, 0, 0, QStringLiteral("Queued at quit"), 0, QStringLiteral("vtt"), {}, 1, 1, {},
                             {}, {}, QStringLiteral("queued"), 0, 3, {});
                         out << "queued " << queued << Qt::endl;
                         ::raise(SIGTERM);
                     });
    manager->startDownload(item);
    out << "file " << item->fileId << Qt::endl;
    const int code = app.exec();
    ProgramQuit::finish();
    return code;
}
