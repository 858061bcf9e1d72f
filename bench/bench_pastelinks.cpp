// 1 000 links pasted into the paste dialog and downloaded: the time of the link check on the pasted text and of the
// Download click, the time until every link is queued for the engine, and the GUI thread's longest stall meanwhile.
// The engine's parse requests are counted, not sent. Run with QT_QPA_PLATFORM=offscreen from the build folder.
// Not measured here: the main window, the program's start or memory; the engine's requests are counted, not sent;
// bench_wholeprogram covers the whole program.

#include "app/productconfig.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/grabhiveutil.h"
#include "home/pasteurldialog.h"
#include "platform/systeminfo.h"

#include "testhome.h"

#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kLinks = 1000;

QString pastedText()
{
    QStringList links;
    for (int i = 0; i < kLinks; ++i)
        links << QStringLiteral("http://127.0.0.1:9/watch?v=clip%1").arg(i);
    return links.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char **argv)
{
    TestHome home;
    QApplication app(argc, argv);
    if (!loadProductConfigurationFrom(QStringLiteral(TUNEBROOK_PROGRAM_DIR)))
        return 1;
    Grabhiveutil::setLibraryPath(QStringLiteral(TUNEBROOK_PROGRAM_DIR "/libgrabhiveutil.so"));
    if (!Grabhiveutil::instance()->isLoaded())
        return 2;
    Database::instance();
    StoragePath::instance()->setGlobalLocation(home.path() + QStringLiteral("/Downloads/"));
    DataManage::instance();
    setVolumeSpaceSource([](const QString &) { return VolumeSpace { true, 1000, 500 }; });
    int queued = 0;
    QElapsedTimer sinceClick;
    qint64 allQueuedMs = -1;
    PasteUrlDialog::setParseSender([&](const PasteUrlDialog::ParseRequest &) {
        if (++queued == kLinks)
            allQueuedMs = sinceClick.elapsed();
        return -1;
    });

    auto *dialog = new PasteUrlDialog;
    dialog->show();
    StallMeter stalls;
    qint64 pasteMs = 0;
    qint64 clickMs = 0;
    // After the dialog's ready delay, as a user would paste.
    QTimer::singleShot(300, &app, [&] {
        stalls.restart();
        QElapsedTimer step;
        step.start();
        dialog->setUrlText(pastedText());
        pasteMs = step.restart();
        sinceClick.start();
        dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))->click();
        clickMs = step.elapsed();
        QTimer::singleShot(3000, &app, &QApplication::quit);
    });
    app.exec();

    QTextStream(stdout) << kLinks << " links: paste (link check) " << pasteMs << " ms; Download click " << clickMs
                        << " ms; all queued after " << allQueuedMs << " ms (" << queued
                        << " requests); longest GUI stall " << stalls.longest() << " ms\n";
    return queued == kLinks ? 0 : 3;
}
