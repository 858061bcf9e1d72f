// Ends the application object while the manager's batch worker is still handing a bulk request over, as a quit in
// the middle of a long bulk request does, and tells whether the worker outlived the objects it posts to.
// Argument: the download location. The home comes from the environment.
// Exit code 0 when the worker had ended with the application object, 1 when it was still at work, 2 on bad use.

#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "managerharness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

int main(int argc, char *argv[])
{
    {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tunebrook"));
        if (app.arguments().size() != 2)
            return 2;
        StoragePath::instance()->setGlobalLocation(app.arguments().at(1));
        DataManage *manager = DataManage::instance();
        QObject::connect(manager, &DataManage::sInsertLibraryItem, &app, &QCoreApplication::quit);
        // Each item handed over is followed by a pause, so the worker is busy for seconds after the first one.
        manager->batchDownload(
            ManagerHarness::songRequest(QStringLiteral("http://127.0.0.1:1/song.html"), QStringLiteral("Song"), 40),
            false);
        app.exec();
    }
    // The filing pool and the row writer may finish what they hold; a worker still at work needs seconds more.
    return DataManage::instance()->waitUntilSettled(QDeadlineTimer(1000)) ? 0 : 1;
}
