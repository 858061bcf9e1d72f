#include "programentry.h"

#include "app/appinfo.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/productconfig.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "browser/cef/qcefconfig.h"
#include "browser/cef/qcefcontext.h"
#include "browser/cefbridge.h"
#include "browser/cefcookiesmanage.h"
#include "browser/webfunctions.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "engine/grabhiveutil.h"
#include "engine/programquit.h"
#include "platform/crashhandler.h"
#include "platform/displayprobe.h"
#include "program/fontloader.h"
#include "program/globalapplication.h"
#include "remote/clientconfiguration.h"
#include "services/ad.h"
#include "services/locationlookup.h"
#include "services/networkprobe.h"
#include "services/user.h"
#include "shell/mainwindow.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QShortcut>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace {

bool g_debugShortcutFlag = false;
// Long enough for an ending instance's bounded quit; the running one takes a request within a second.
constexpr int kOtherInstanceWaitMs = 12000;
constexpr int kOtherInstancePollMs = 100;

void toggleDebugShortcutFlag()
{
    g_debugShortcutFlag = !g_debugShortcutFlag;
}

void applyStyleSheet(QApplication &app)
{
    QFile file(styleSheetResourcePath(QStringLiteral("pellmark_%1.qss").arg(editionWord())));
    if (!file.open(QIODevice::ReadOnly))
        return;
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
}

void applySavedLanguage()
{
    const QString language = StoragePath::instance()->uiLanguage();
    HiveTranslatorManage::instance()->setLanguage(language);
    CefBridge::instance()->languageChange(language);
}

void startAnalytics()
{
    Config *config = Config::instance();
    QString clientId = config->gaClientId();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        config->setGaClientId(clientId);
    }
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientId(clientId);
    analytics->setMeasurementId(AppInfo::instance()->gaMeasurementId());
    analytics->setApiSecret(config->gaApiSecret());
    const QString endpoint = config->gaEndpoint();
    if (!endpoint.isEmpty())
        analytics->setEndpoint(QUrl(endpoint));
    analytics->setEnabled(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(GAnalytics::Debug);
}

// A start into the notification area leaves the web cache alone.
void keepWebCacheOnTrayStart()
{
    if (hasTrayStartArgument(QCoreApplication::arguments()))
        Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
}

QCefConfig browserConfiguration()
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                       "Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setRemoteDebuggingPort(9000);
    config.setWindowlessRenderingEnabled(true);
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Cache"));
    return config;
}

bool openGlWorks()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    return surface.isValid() && context.create() && context.makeCurrent(&surface);
}

// A display without direct rendering (a virtual or remote X server) offers OpenGL only as Mesa's software
// rasteriser: some 50 MB and a slower start than the software drawing below, so Qt is kept from OpenGL there.
// Runs before the application object, which makes the shared context. The probe it returns is held until the
// application has its own connection.
std::unique_ptr<DisplayProbe> leaveOutSoftwareOpenGl()
{
    if (qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        return {};
    auto display = std::make_unique<DisplayProbe>();
    if (!display->rendersDirectly()) {
        qInfo() << "[rendering] the display has no direct rendering: OpenGL left out";
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    return display;
}

// Without OpenGL (no GLX, the offscreen platform) Qt Quick and the browser's compositor abort the program; both
// then draw in software.
void chooseRendering()
{
    if (openGlWorks()) {
        qInfo() << "[rendering] OpenGL";
        return;
    }
    qInfo() << "[rendering] software, as OpenGL is not available";
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
}

// Each step is logged before it runs, so a start that hangs names its step.
void startStep(const char *name, const QString &detail = QString())
{
    qInfo().noquote() << "[start]" << name << detail;
}

void startServices(QApplication &app)
{
    startStep("style");
    applyStyleSheet(app);
    startStep("fonts");
    loadApplicationFonts();
    startStep("storage");
    StoragePath::storageFolder();
    // The engine finds its data folder and the program folder (deno, the yt-dlp signing key) in this text, and
    // looks for yt-dlp and its updates on a thread of its own.
    const QString engineText = engineStartText(StoragePath::dataLocation(), QCoreApplication::applicationDirPath());
    startStep("engine", engineText);
    Grabhiveutil::instance()->checkUpdateYoutubeDl(engineText);
    startStep("bridge");
    CefBridge::createInstance(nullptr);
    WebFunctions::followConfig(Config::instance());
    startStep("language");
    applySavedLanguage();
    startStep("account");
    WebFunctions::followUser(User::instance());
    startStep("analytics");
    startAnalytics();
    startStep("location");
    startLocationLookup();
    startStep("network probe");
    startNetworkProbe();
    keepWebCacheOnTrayStart();
}

// Said once, at the start that found it: the next start opens the fresh or the freed file.
QString libraryStateText(const Database &database)
{
    switch (database.openOutcome()) {
    case DatabaseRecovery::Outcome::MovedAside:
        return QCoreApplication::translate("ProgramEntry",
                                           "Your library was damaged and could not be read, so Tunebrook started a "
                                           "new, empty one. The damaged file was kept as:\n%1")
            .arg(QDir::toNativeSeparators(database.damagedCopyPath()));
    case DatabaseRecovery::Outcome::Unavailable:
        return QCoreApplication::translate("ProgramEntry",
                                           "Tunebrook cannot use your library (%1), so nothing will be saved "
                                           "until it is restarted. The file was left as it is.")
            .arg(database.openError());
    case DatabaseRecovery::Outcome::Usable:
        break;
    }
    return {};
}

// A warning over the window that does not stop the program; its button drawn as the program's buttons are, without
// the desktop theme's icon.
void showNotice(QWidget *window, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, AppInfo::instance()->appName(), text, QMessageBox::Ok, window);
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void reportLibraryState(QWidget *window)
{
    const QString text = libraryStateText(*Database::instance());
    if (!text.isEmpty())
        showNotice(window, text);
}

void reportFullDataFolder(QWidget *window)
{
    const QString text = QCoreApplication::translate("ProgramEntry",
                                                     "The disk of Tunebrook's data folder is full, so new downloads "
                                                     "cannot be saved to your library. They are kept and saved as soon "
                                                     "as space is freed; if Tunebrook is closed before that, they are "
                                                     "lost.\nData folder: %1")
                             .arg(QDir::toNativeSeparators(StoragePath::dataLocation()));
    showNotice(window, text);
}

// Told once per run: the rows wait in memory and the writer keeps retrying without asking the user again.
void watchDataFolder(QWidget *window)
{
    QPointer<QWidget> target(window);
    Database::instance()->setStoreFailureHandler([target] {
        static std::atomic_bool told { false };
        if (told.exchange(true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [target] { reportFullDataFolder(target); }, Qt::QueuedConnection);
    });
}

// A running instance is asked to come forward. One that is ending (or hangs) does not take the request: this start
// waits a while for it to go and then runs, or says why it does not.
bool becomesTheRunningInstance(SingleInstance *guard)
{
    if (guard->tryAcquire())
        return true;
    guard->signalRunningInstance();
    const QDeadlineTimer deadline(kOtherInstanceWaitMs);
    while (!deadline.hasExpired()) {
        if (!guard->isShowRequestPending())
            return false;
        if (guard->tryAcquire()) {
            qInfo() << "[start] the instance that was ending has gone";
            return true;
        }
        QThread::msleep(kOtherInstancePollMs);
    }
    qWarning() << "[start] another instance runs and does not answer";
    QMessageBox::warning(nullptr, AppInfo::instance()->appName(),
                         QCoreApplication::translate("ProgramEntry",
                                                     "Tunebrook is still running or closing and does not respond, "
                                                     "so it cannot be started again now. Wait a moment and try "
                                                     "again; if this message returns, end the old Tunebrook "
                                                     "process."));
    return false;
}

SingleInstance *singleInstance()
{
    // Never freed: the running instance keeps its segment until the process ends.
    static SingleInstance *guard = new SingleInstance(AppInfo::instance()->appName());
    return guard;
}

} // namespace

void configureHighDpiScaling()
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

int runProgram(int argc, char **argv)
{
    configureHighDpiScaling();
    std::unique_ptr<DisplayProbe> display = leaveOutSoftwareOpenGl();
    QCefContext::prepareApplication();

    installCrashHandler(true);
    GlobalApplication app(argc, argv);
    setCrashDumpFolder(StoragePath::dataLocation());
    display.reset(); // only now: the application has its own connection
    const QStringList arguments = QCoreApplication::arguments();

    if (!loadProductConfiguration()) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              QStringLiteral("Something lost, please reinstall software."), QMessageBox::Ok,
                              QMessageBox::Ok);
        return -1;
    }

    SingleInstance *guard = singleInstance();
    if (!becomesTheRunningInstance(guard))
        return -1;

    // The engine wrapper takes its cookies from the browser's cookie service, which registers when made.
    CefCookiesManage::instance();
    // Every engine function must be there before anything asks the engine; the message names what is missing.
    if (!Grabhiveutil::instance()->isLoaded()) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), Grabhiveutil::instance()->loadError(), QMessageBox::Ok,
                              QMessageBox::Ok);
        return -1;
    }

    chooseRendering();
    ProgramQuit::install(&app, guard);
    Config::instance()->setAdRelease(&Ad::release);
    fetchClientConfiguration();
    const QCefConfig browserConfig = browserConfiguration();
    QCefContext browserContext(&app, argc, argv, &browserConfig);
    startServices(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(editionWord())));

    MainWindow window(nullptr);
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F12), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &toggleDebugShortcutFlag);
    window.instanceMemory = guard;
    if (hasTrayStartArgument(arguments)) {
        window.setStartedHidden(true);
        window.hide();
    } else {
        window.show();
    }
    reportLibraryState(&window);
    watchDataFolder(&window);
    const int code = app.exec();
    // The application's end would wait for the pool without limit.
    if (!ProgramQuit::finish())
        std::_Exit(code);
    return code;
}
