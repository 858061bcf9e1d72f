// The settings dialog: the General page built over a browser cache of 20,000 files (the build itself and the
// time until the measured figure is shown), and the whole dialog built and painted. Offscreen, on a throw-away
// home, from the program folder (it reads the resource bundle there).
// Not measured here: the main window, the program's start or whole-process memory (the dialog alone, offscreen);
// bench_wholeprogram covers the whole program.

#include "app/productconfig.h"
#include "browser/webcache.h"
#include "data/database.h"
#include "settings/generalsetting.h"
#include "settings/settingdialog.h"
#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kCacheFiles = 20000;
constexpr int kRuns = 20;

void fillCache()
{
    const QString folder = webCacheFolder() + QStringLiteral("/Cache_Data/");
    QDir().mkpath(folder);
    for (int i = 0; i < kCacheFiles; ++i) {
        QFile file(folder + QString::number(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(512, 'c'));
    }
}

double milliseconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home;
    QApplication application(argc, argv);
    if (!loadProductConfigurationFrom(QCoreApplication::applicationDirPath())) {
        QTextStream(stderr) << "run from the program folder (hiveskin.rcc)\n";
        return 1;
    }
    Database::instance();
    fillCache();

    double built = 0;
    double measured = 0;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        GeneralSetting page;
        built += milliseconds(clock);
        QEventLoop loop;
        QObject::connect(&page, &GeneralSetting::sCacheMeasured, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        measured += milliseconds(clock);
    }
    double opened = 0;
    QPixmap target(700, 530);
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        SettingDialog dialog;
        dialog.showGeneralPage();
        dialog.render(&target);
        opened += milliseconds(clock);
    }
    QTextStream(stdout) << QStringLiteral("General page over %1 cache files: built in %2 ms, figure shown after %3 ms\n"
                                          "settings dialog built and painted: %4 ms\n")
                               .arg(kCacheFiles)
                               .arg(built / kRuns, 0, 'f', 2)
                               .arg(measured / kRuns, 0, 'f', 2)
                               .arg(opened / kRuns, 0, 'f', 2);
    return 0;
}
