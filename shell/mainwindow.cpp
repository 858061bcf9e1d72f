/*
 * Builds the main window and ties the title bar, main area, player, tray icon, account windows,
 * updates and search together, mostly through signal connections made in the constructor. A 500 ms
 * timer drives the clipboard check, requests from another start and the periodic login. Searches
 * from several places meet in onSearchKeyword(), which prepares the query and hands it to Search.
 * Closing runs through closeEvent() and quitApplication(), where the user may still refuse; after
 * that a pool thread waits for the data workers, and finishQuit() and endQuit() end the program on
 * the GUI thread.
 */
#include "mainwindow.h"

#include "account/accountwindows.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/fileutils.h"
#include "app/ganalytics.h"
#include "app/hivetranslatormanage.h"
#include "app/jsontext.h"
#include "app/linkextraction.h"
#include "app/singleinstance.h"
#include "browser/cefbridge.h"
#include "browser/fullframewebview.h"
#include "browser/openframewebview.h"
#include "browser/webfunctions.h"
#include "data/config.h"
#include "data/database.h"
#include "data/storagepath.h"
#include "data/pages.h"
#include "data/playlist.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/closetipdialog.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/downloadwarningwd.h"
#include "dialogs/howtodownloadforsites10.h"
#include "dialogs/repair_dialog.h"
#include "engine/datamanage.h"
#include "engine/programquit.h"
#include "engine/grabhiveutil.h"
#include "engine/pastedlinks.h"
#include "engine/search.h"
#include "home/playlistbox.h"
#include "library/playlistwd.h"
#include "library/volumewd.h"
#include "platform/systeminfo.h"
#include "search/searchmusichistorylist.h"
#include "services/ad.h"
#include "services/user.h"
#include "settings/settingaccountpage.h"
#include "settings/settingsbrowser.h"
#include "shell/exitadvertisement.h"
#include "shell/languageswitch.h"
#include "shell/searchdispatch.h"
#include "ui_mainwindow.h"
#include "update/upgrade.h"
#include "update/upgradeentry.h"
#include "widgets/customshadoweffect.h"
#include "widgets/focusring.h"
#include "widgets/mainwindowhook.h"
#include "widgets/stdmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSslSocket>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>
#include <QWindow>

namespace {

constexpr int kDragBandHeight = 59;
constexpr int kRuntimeSyncMs = 5000;
// Holds "1" from the start of the constructor until markCacheClosed() writes "0". A run that ends
// without reaching markCacheClosed() leaves the "1" behind.
const char kCacheFlagKey[] = "cache/clear_web_cache_flag";
// Appended to a link when the user picks the playlist in askPlaylistOrClip(). onSearchKeyword()
// looks for the same text without the ampersand, so a link that carries the marker is not asked
// about again.
const char kPlaylistMarker[] = "&PellmarkList=1";
constexpr int kSearchPageId = 2;
constexpr int kSuggestionGap = 5;

bool systemTrayProbe()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Never null: setTrayProbe() puts the system probe back when it is given a null pointer, so
// isTrayAvailable() can call it unchecked.
bool (*g_trayProbe)() = &systemTrayProbe;

void configQuit()
{
    Config::instance()->quitApplication();
}

// The last step of every quit, called by endQuit(), or directly when the window is gone before the
// data workers settle. Never null, because setQuitRoutine() replaces a null pointer with
// configQuit().
void (*g_quitRoutine)() = &configQuit;

QString engineDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/.hive");
}

// The "v" item of the engine's own download address in its version file; empty when any step is missing.
QString engineVersionOfFile(const QString &path, bool *readable)
{
    *readable = false;
    QFile file;
    if (!openRegularFile(&file, path))
        return QString();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonValue entry = document.object().value(QStringLiteral("pellmark3-3.13"));
    // Broken JSON, a missing entry and an entry without "url" all leave *readable false, so the
    // caller keeps what it already shows.
    if (document.isNull() || !entry.isObject() || !entry.toObject().contains(QStringLiteral("url")))
        return QString();
    const QUrl url(entry.toObject().value(QStringLiteral("url")).toString());
    if (!url.isValid())
        return QString();
    *readable = true;
    // An address without a "v" item gives an empty string with *readable true.
    // readEngineVersionFile() depends on this difference. A query of "v=2.5&x=1" gives "2.5".
    return QUrlQuery(url).queryItemValue(QStringLiteral("v"));
}

QString quitQuestion()
{
    // A free function has no tr() of its own; going through MainWindow::tr() keeps the text in the
    // window's translation context.
    return MainWindow::tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to "
                          "download or retrieve data.</p></html>");
}

} // namespace

// The order matters in several places: the form must exist before its widgets are connected, and
// the playlist and volume windows must exist before the code that shows, styles or connects them.
MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MainWindow)
{
    Config::instance()->setConfigKeyValue(QLatin1String(kCacheFlagKey), QStringLiteral("1"));
    // The flag is cleared either by this signal or by the destructor, whichever comes first;
    // markCacheClosed() ignores the second call.
    connect(Config::instance(), &Config::sClosingViews, this, &MainWindow::markCacheClosed);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    m_ui->setupUi(contentFrame());
    m_ui->stackedWidget->adoptChildPages();
    contentFrame()->setMouseTracking(true);
    setResizable(true);
    setCaptionVisible(false);
    setMaximizable(true);
    setDraggable(true);
    setCaptionHeight(kDragBandHeight);
    adjustToContent();
    m_playlistWd = new PlaylistWd(this);
    m_playlistWd->hide();
    // The bar was built with the form and has restored the last track, if any.
    m_bPlayerShown = m_ui->playerwd->hasTrack();
    m_ui->mainPlayerWd->setVisible(m_bPlayerShown);
    g_mainWindow = this;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(AppInfo::instance()->appName());
    setTitleStripStyle();
    m_volumeWd = new VolumeWd(this);
    m_volumeWd->hide();
    applyCardShadow(m_playlistWd);
    startEngineRuntimeSync();
    UpgradeEntry::installCheckDialog(this);
    connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, this, &MainWindow::onNeedUpgrade);
    // This goes straight to quitApplication() and not through closeEvent(), so neither the
    // download question nor the close tip appears, only the question about unstored rows.
    connect(Upgrade::instance(), &Upgrade::sQuitRequested, this, &MainWindow::quitApplication);
    // A hold by the how-to prompt suppresses the upgrade service, and releasing it lifts the
    // suppression.
    HowToDownloadForSites10::setPromptHold([](bool hold) { Upgrade::instance()->setSuppressed(hold); });
    SettingsBrowser::setClearDataOpener(&OpenFrameWebview::openClearBrowserData);

    connect(Playlist::instance(), &Playlist::sShowPlayer, this, &MainWindow::onShowPlayer);
    connect(Pages::instance(), &Pages::sOpenAboutDialog, this, &MainWindow::onOpenAboutDialog);
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainWindow::onUserLogin);
    connect(DataManage::instance(), &DataManage::sShowLargeDownloadTip, this, &MainWindow::onShowLargeDownloadTipWd);
    // Queued: the question runs its own loop, which must not run inside the manager's engine handler.
    connect(
        DataManage::instance(), &DataManage::sDiskFull, this, [] { DiskFullDialog::askForAnotherFolder(); },
        Qt::QueuedConnection);
    connect(m_ui->mainMidWd, &MainMidWidget::updateSearchKeyWord, m_ui->titlewd,
            &MainTitleWd::onOtherSearchTextChanged);
    connect(m_ui->titlewd, &MainTitleWd::sShowSettingPage, m_ui->mainMidWd, &MainMidWidget::onSettingPageShow);

    connect(m_ui->playerwd, &PlayerWidget::playlistShow, this, &MainWindow::onPlaylistShow);
    connect(m_ui->playerwd, &PlayerWidget::playlistHide, this, &MainWindow::onPlaylistHide);
    connect(m_ui->playerwd, &PlayerWidget::sVoiceCtrlClicked, this, &MainWindow::onVoiceCtrlClicked);
    connect(m_volumeWd, &VolumeWd::changeCurrentVolume, m_ui->playerwd, &PlayerWidget::onChangeCurrentVolume);
    connect(m_ui->playerwd, &PlayerWidget::notifyHistoryVolume, m_volumeWd, &VolumeWd::onNotifyHistoryVolume);
    // "to-pop-page" arrives here only through the main area's relay: one message, one page.
    connect(Pages::instance(), &Pages::sOpenFullWebviewUrl, this, &MainWindow::onOpenFullWebviewUrl);
    // After the main area's connection, made while the form was built: its handlers run first.
    connect(CefBridge::instance(), &CefBridge::webJsNotify, this, &MainWindow::onWebJsNotify);
    connectAccountWindows();
    connectSearch();
    startSingleShots();
    // Counting starts now, so the first periodic login comes a full interval later; the first
    // login of the run is the 10 ms shot in startSingleShots().
    m_lastUserCheck = QDateTime::currentSecsSinceEpoch();

    m_timer500.setInterval(500);
    connect(&m_timer500, &QTimer::timeout, this, &MainWindow::on500Timeout);
    m_timer500.start();
    createTrayIcon();
    // Hiding the window to the tray, or closing the last dialog while it is hidden, must not end
    // the application. The end comes from g_quitRoutine instead.
    QApplication::setQuitOnLastWindowClosed(false);
    Ad::instance()->requestAds();
    Config::instance()->recordInstall();
    qInfo() << "[QSslSocket::supportsSsl()]" << QSslSocket::supportsSsl();
    qInfo() << "[QSslSocket::sslLibraryBuildVersionString()]" << QSslSocket::sslLibraryBuildVersionString();
    // The window filters its own events, so eventFilter() sees the blocked and unblocked events
    // before the window's normal handling does.
    installEventFilter(this);
    new FocusRing(contentFrame());
}

MainWindow::~MainWindow()
{
    // The icon is also a child of the window. Deleting it here takes it off the child list, so it
    // goes before the form and is not deleted twice.
    delete m_trayIcon;
    m_timer500.stop();
    markCacheClosed();
    delete m_ui;
}

// Writes the "0" once per window; m_cacheClosed makes later calls do nothing.
void MainWindow::markCacheClosed()
{
    if (m_cacheClosed)
        return;
    m_cacheClosed = true;
    Config::instance()->setConfigKeyValue(QLatin1String(kCacheFlagKey), QStringLiteral("0"));
}

void MainWindow::setStartedHidden(bool hidden)
{
    m_bStartedHidden = hidden;
}

void MainWindow::setTrayProbe(bool (*probe)())
{
    g_trayProbe = probe ? probe : &systemTrayProbe;
}

void MainWindow::setQuitRoutine(void (*routine)())
{
    g_quitRoutine = routine ? routine : &configQuit;
}

bool MainWindow::isTrayAvailable()
{
    return g_trayProbe();
}

// The selector names the widget, so the gradient stays off its children. It runs from left to
// right, since only x changes between the start and end points.
void MainWindow::setTitleStripStyle()
{
    const AppColor *colors = AppColor::instance();
    m_ui->mainTitleWd->setStyleSheet(
        QStringLiteral("QWidget#mainTitleWd { background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 "
                       "%1,stop:1 %2); }")
            .arg(colors->navGradientBegin(), 0, QLatin1Char(' '))
            .arg(colors->navGradientEnd(), 0, QLatin1Char(' ')));
}

void MainWindow::connectAccountWindows()
{
    connect(m_ui->titlewd, &MainTitleWd::sLoginBtnClicked, this, [this] { AccountWindows::openLogin(this); });
    connect(m_ui->titlewd, &MainTitleWd::sChangePwd, this, [this] { AccountWindows::openChangePassword(this); });
    // These functions capture nothing, so they convert to plain function pointers; each call
    // builds a new dialog under the parent that the settings page passes in.
    SettingAccountPage::setChangeEmailWindow([](QWidget *parent) -> QDialog * { return new ChangeEmailWindow(parent); });
    SettingAccountPage::setChangePasswordWindow(
        [](QWidget *parent) -> QDialog * { return new ChangePasswordWindow(parent); });
    // Queued: the account service announces these inside its own reply handling.
    User *user = User::instance();
    connect(user, &User::sShowLoginWindow, this, [this] { AccountWindows::openLogin(this); }, Qt::QueuedConnection);
    connect(user, &User::sUserChangePwd, this, [this] { AccountWindows::openChangeDefaultPassword(this); },
            Qt::QueuedConnection);
    connect(user, &User::sUserResetPwd, this, [this] { AccountWindows::openActivateAccount(this); },
            Qt::QueuedConnection);
}

// Three delayed jobs run from the event loop after construction: the login after 10 ms, the
// version event after 5 s and the update check after 30 s.
void MainWindow::startSingleShots()
{
    // The window is the context: a shot that fires after the window is gone does nothing.
    QTimer::singleShot(30000, this, &MainWindow::onCheckUpdate);
    QTimer::singleShot(5000, this, &MainWindow::sendVersionAnalytics);
    QTimer::singleShot(10, this, [] { User::instance()->tryLogin(); });
}

void MainWindow::onCheckUpdate()
{
    if (m_bUpdateChecked)
        return;
    // Set before the test for an open update dialog: if one is open at this moment, the automatic
    // check is dropped for the run, not postponed.
    m_bUpdateChecked = true;
    if (!isUpdateDialogOpen())
        Upgrade::instance()->checkUpdate(false);
}

void MainWindow::onNeedUpgrade()
{
    UpgradeEntry::showUpgradeOffer(this);
}

void MainWindow::onShowUpgradeChecking()
{
    UpgradeEntry::openUpgradeChecking(this);
}

void MainWindow::sendVersionAnalytics()
{
    // Dots become underscores in the event name: version 1.2.3 is sent as product_version_1_2_3.
    const QString version = AppInfo::instance()->version().replace(QLatin1Char('.'), QLatin1Char('_'));
    GAnalytics::instance()->sendEvent(QStringLiteral("product_version_%1").arg(version));
}

void MainWindow::on500Timeout()
{
    // The clipboard watch may open a modal paste dialog. Run from inside this timer's event, the timer would not
    // fire again until the dialog closed, so the check is posted; the watch stays quiet while a check is open.
    if (!m_clipboardCheckOpen) {
        m_clipboardCheckOpen = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_ui->titlewd->checkClipboard();
                m_clipboardCheckOpen = false;
            },
            Qt::QueuedConnection);
    }
    // Another start leaves its request in shared state that is only polled here, so the window can
    // take up to about half a second to come forward.
    if (instanceMemory && instanceMemory->takeShowRequest()) {
        qDebug() << "[MainWindow::on500Timeout] another start asked for the window";
        bringForward();
    }
    checkUserLogin();
}

// Called on each 500 ms tick, but acts only when more than the configured interval has passed, and
// that interval is at least 10 seconds. With 10, a check at second 100 is followed by the next at
// second 111. The time is also stored when nobody is logged in, so a later login waits for the
// next round.
void MainWindow::checkUserLogin()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 interval = qMax(10, AppInfo::instance()->userCheckInterval());
    if (now - m_lastUserCheck <= interval)
        return;
    if (User::instance()->isLoggedIn())
        User::instance()->tryLogin();
    m_lastUserCheck = now;
}

void MainWindow::bringForward()
{
    // Only the minimised bit is removed, so a window that was maximised before comes back
    // maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Reads the version once at once so the title bar can show it early, then retries every
// kRuntimeSyncMs until copyEngineRuntime() finds an engine version and ends the timer.
void MainWindow::startEngineRuntimeSync()
{
    readEngineVersionFile();
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] { copyEngineRuntime(timer); });
    timer->start(kRuntimeSyncMs);
}

void MainWindow::readEngineVersionFile()
{
    bool readable = false;
    const QString v = engineVersionOfFile(engineDataFolder() + QStringLiteral("/version3.json"), &readable);
    if (!readable)
        return;
    const QString version = AppInfo::instance()->version();
    // The file is well formed but names no version: the program's version is shown alone and the
    // stored engine version stays untouched.
    if (v.isEmpty()) {
        m_ui->titlewd->setVersionText(version);
        return;
    }
    AppInfo::instance()->setEngineVersion(v);
    // The engine's version reads like a date next to the program's: it goes to the tooltip, so the title bar and
    // About show the same version.
    m_ui->titlewd->setVersionText(version, v);
}

void MainWindow::copyEngineRuntime(QTimer *timer)
{
    // The file may appear or change after the start, so it is read again on each pass before
    // deciding whether to go on.
    readEngineVersionFile();
    if (AppInfo::instance()->engineVersion().isEmpty())
        return;
    const QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/deno");
    if (QFile::exists(source))
        copyFileOverwrite(source, engineDataFolder() + QStringLiteral("/deno"), false);
    // One pass with a known engine version ends the job, whether or not there was a runtime file
    // to copy. The timer is released with deleteLater() because this code runs inside its own
    // timeout signal.
    timer->stop();
    timer->deleteLater();
}

void MainWindow::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/image/logo/tunebrook/logo_2x.png")));
    m_trayIcon->setToolTip(AppInfo::instance()->appName());
    // The tray icon does not take ownership of its context menu, so the window owns the menu, and
    // the menu owns both actions.
    m_trayMenu = new QMenu(this);
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    auto *showAction = new QAction(QStringLiteral("Show Window"), m_trayMenu);
    auto *exitAction = new QAction(QStringLiteral("Exit"), m_trayMenu);
    for (QAction *action : { showAction, exitAction }) {
        action->setFont(font);
        m_trayMenu->addAction(action);
    }
    m_trayMenu->setStyleSheet(QStringLiteral("QMenu { background-color: rgb(255, 255, 255); }QMenu::item:selected { "
                                             "background-color: rgb(40, 40, 40); }"));
    m_trayIcon->setContextMenu(m_trayMenu);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayActived);
    connect(showAction, &QAction::triggered, this, &MainWindow::onShowTrayWindow);
    // Exit goes through close() and closeEvent(), so it meets the same download questions as
    // closing the window.
    connect(exitAction, &QAction::triggered, this, &MainWindow::onTrayClose);
    // The icon object is created even without a tray, so onShowTrayIcon() can still show it if a
    // tray turns up later.
    if (isTrayAvailable())
        m_trayIcon->show();
}

// A host that reports both a single and a double click causes two calls, which does no harm
// because bringing the window forward twice ends in the same state.
void MainWindow::onTrayActived(QSystemTrayIcon::ActivationReason reason)
{
    // Many Linux tray hosts only ever report a single click.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        onShowTrayWindow();
}

void MainWindow::onShowTrayWindow()
{
    bringForward();
}

void MainWindow::onShowTrayIcon()
{
    // Without a notification area a hidden window could not be brought back: it is minimised instead.
    if (!isTrayAvailable()) {
        showMinimized();
        return;
    }
    // Shown again here because the tray may not have been available when the icon was created. It
    // comes before hide(), so the window does not vanish without a way back.
    m_trayIcon->show();
    hide();
}

void MainWindow::onShowPlayer(bool show)
{
    // Unlike isVisible(), this flag keeps its value while the whole window is hidden, so
    // layoutWarningBar() can still reserve room for the player.
    m_bPlayerShown = show;
    m_ui->mainPlayerWd->setVisible(show);
    m_ui->playerwd->setThumbnail(QPixmap());
    layoutWarningBar();
}

// The bar is created on first use, even when that first call asks to hide it. layoutWarningBar()
// does nothing until it exists.
void MainWindow::onShowLargeDownloadTipWd(bool visible)
{
    if (!m_warningBar)
        m_warningBar = new DownloadWarningWd(this);
    m_warningBar->setVisible(visible);
    if (visible) {
        m_warningBar->raise();
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download_warning_300"));
    }
    layoutWarningBar();
}

void MainWindow::onOpenAboutDialog()
{
    bool checkRequested = false;
    {
        // The dialog lives in its own block, so it is destroyed before the update check opens;
        // only the answer is carried out.
        AboutDialog about(this);
        about.exec();
        checkRequested = about.checkUpdateRequested();
    }
    // The installer window, when one is up, only comes forward; it is not raised above the main window.
    if (checkRequested)
        UpgradeEntry::openUpgradeChecking(this, false);
}

void MainWindow::onUserLogin(int memberType)
{
    if (memberType != 0)
        showRepairNotice();
}

void MainWindow::showRepairNotice()
{
    if (m_repairNoticeTried)
        return;
    // Set before loading, so a notice that cannot be loaded is not tried again at the next login
    // in the same run.
    m_repairNoticeTried = true;
    repair_dialog notice(this);
    if (notice.loadNotice())
        notice.exec();
}

// Page and host-suite messages

void MainWindow::onWebJsNotify(QString key, QJsonValue value)
{
    // The key alone selects the action. On "sites_page_ready" the setting is passed on inverted:
    // showAdult() true results in hideAdult(false).
    Q_UNUSED(value)
    if (key == QLatin1String("show-reset-password"))
        AccountWindows::openForgetPwd(this);
    else if (key == QLatin1String("sites_page_ready"))
        WebFunctions::hideAdult(!Config::instance()->showAdult());
}

void MainWindow::onOpenFullWebviewUrl(QString url)
{
    openFullFrameWebview(url);
}

// Blocks in a local event loop until the page window closes. That window lives on the stack, so
// the resize connection ends with it.
void MainWindow::openFullFrameWebview(const QString &url)
{
    if (url.trimmed().isEmpty())
        return;
    FullFrameWebview window(contentFrame());
    window.setGeometry(contentFrame()->rect());
    connect(this, &MainWindow::sMainWindowSizeChange, &window, &FullFrameWebview::onMainWindowSizeChange);
    window.loadUrl(url, true, FullFrameWebview::defaultPageType);
    window.exec();
    // Lowers the mask that eventFilter() may have raised while the page window was open.
    showMaskLayer(false, false);
}

// Dispatches JSON messages by their "type" string, for example {"type":"lan","value":"de"}. A
// message with an unknown or missing type matches no branch and is ignored.
void MainWindow::onDataReceived(QString data)
{
    const QJsonObject object = jsonObjectFromString(data);
    const QString type = object.value(QLatin1String("type")).toString();
    if (type == QLatin1String("show")) {
        bringForward();
    } else if (type == QLatin1String("close")) {
        m_hostSuite.closing = true;
        // The ordinary quit, so the database and the engine end cleanly.
        quitApplication();
    } else if (type == QLatin1String("showParsePage")) {
        m_ui->titlewd->onPasteAndQuery();
    } else if (type == QLatin1String("info")) {
        // An absent field reads as an empty string, so each "info" message replaces all three
        // values, including those it does not mention.
        m_hostSuite.email = object.value(QLatin1String("email")).toString();
        m_hostSuite.productName = object.value(QLatin1String("m_productName")).toString();
        m_hostSuite.version = object.value(QLatin1String("version")).toString();
    } else if (type == QLatin1String("lan")) {
        const QString code = object.value(QLatin1String("value")).toString();
        // The code names a file and a translation: only the shipped languages.
        if (code.isEmpty() || HiveTranslatorManage::instance()->languages().contains(code))
            switchUiLanguage(code);
    }
}

void MainWindow::layoutWarningBar()
{
    if (!m_warningBar)
        return;
    // The inset leaves out the 20 pixel border of a normal window. In a 1000 by 700 window with a
    // player of 80 and a bar of 50, the bar is 960 wide and sits at x 20, y 700 - 80 - 50 - 20 =
    // 550. Maximised and without the player, it fills the full width at the bottom.
    const int inset = isMaximized() ? 0 : 20;
    const int player = m_bPlayerShown ? m_ui->mainPlayerWd->height() : 0;
    // The width first: the bar's height follows its text, which wraps by the width.
    m_warningBar->resize(width() - 2 * inset, m_warningBar->height());
    m_warningBar->fitHeightToLanguage();
    // Read only after fitHeightToLanguage(), because the vertical position depends on the new
    // height.
    const int bar = m_warningBar->height();
    m_warningBar->setGeometry(inset, height() - player - bar - inset, width() - 2 * inset, bar);
}

QPoint MainWindow::redBallAnimationEndPoint()
{
    return mapToGlobal(QPoint(0, m_ui->mainMidWd->geometry().top()));
}

// Keyword search and suggestions

void MainWindow::connectSearch()
{
    m_historyList = new SearchMusicHistoryList(this);
    // The list must not take the focus from the search field: showAssociate() drops results as
    // soon as the field is no longer the focus widget.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    m_historyList->hide();
    MainTitleWd *title = m_ui->titlewd;
    // For a chosen entry the search slot is connected first and so runs before the title bar takes
    // over the text.
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MainWindow::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, title, &MainTitleWd::onOtherSearchTextChanged);
    connect(title, &MainTitleWd::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(title, &MainTitleWd::showAssociate, this, &MainWindow::onShowAssociate);
    connect(title->suggestions(), &AssociateRequests::sAssociate, this, &MainWindow::onAssociate);
    connect(title->suggestions(), &AssociateRequests::sAssociateHistory, this, &MainWindow::onAssociateHistory);
    connect(m_ui->mainMidWd, &MainMidWidget::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(Pages::instance(), &Pages::sSearchPlaylistUrl, this, &MainWindow::onSearchKeyword);
}

// Takes keywords and links from the title bar, the main area, the history list and playlist
// requests. It switches to the search page first, may then ask a question, clears the old results
// and finally starts the search.
void MainWindow::onSearchKeyword(QString keyword)
{
    const QString text = searchTextOfKeyword(keyword);
    sendKeywordAnalytics(text);
    if (text.isEmpty())
        return;
    m_ui->mainMidWd->setSearchPageKind(1);
    m_ui->mainMidWd->onToPage(kSearchPageId);
    QString query = text;
    // A mixed link is one for which the user has to choose between the clip and its playlist. The
    // answer may add the marker, so everything below works on query and not on text.
    if (engineIsSearchMixedUrl(query) && !query.contains(QLatin1String("PellmarkList=1")))
        query = askPlaylistOrClip(query);
    GAnalytics *analytics = GAnalytics::instance();
    const bool isLink = isValidUrl(query);
    if (!isLink)
        analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search_source"), QStringLiteral("search_type"),
                             QStringLiteral("youtube"));
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search_os"), QStringLiteral("os_type"),
                         systemNameField());
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search_os"), QStringLiteral("app_version"),
                         AppInfo::instance()->version());
    // A link determines its own site and is searched as "Videos"; for keywords, the site and type
    // follow from the program name and the source chosen in the main area.
    const KeywordSearchTarget target = isLink
        ? KeywordSearchTarget { siteClassOfUrl(query), QStringLiteral("Videos") }
        : keywordSearchTarget(AppInfo::instance()->appName(), m_ui->mainMidWd->currentSearchSource());
    const int site = target.site;
    const QString &type = target.searchType;
    Search *search = Search::instance();
    search->setAutoLoading(false);
    // Lists are cleared before the new search starts, so old rows do not mix with new ones. Going
    // from site 1 to site 2 clears both; staying on the same site clears it once.
    emit search->sClearAllList(search->currentSiteType());
    if (site != search->currentSiteType())
        emit search->sClearAllList(site);
    search->announceSearchType(site, type);
    search->searchKeyword(query, site, type);
    // The history stores what the user entered, not query, so the playlist marker never ends up in
    // it. Text made only of blanks is not saved.
    if (!text.simplified().isEmpty())
        Grabhiveutil::instance()->saveAssociateHistory(historyTextOf(text));
}

// A link sends a single event and stops. Keywords send the general event plus one for the selected
// source; an unknown source sends just the general one.
void MainWindow::sendKeywordAnalytics(const QString &text)
{
    GAnalytics *analytics = GAnalytics::instance();
    if (isValidUrl(text)) {
        analytics->sendEvent(text.contains(QLatin1String("instagram.com")) ? QStringLiteral("search_ins")
                                                                           : QStringLiteral("search_url"));
        return;
    }
    analytics->sendEvent(QStringLiteral("search_keywords"));
    if (AppInfo::instance()->appName() == QLatin1String("Ospreyal")) {
        analytics->sendEvent(QStringLiteral("search_keywords_TT_Videos"));
        return;
    }
    const QString source = m_ui->mainMidWd->currentSearchSource();
    if (source == QLatin1String("Videos"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Videos"));
    else if (source == QLatin1String("Music"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Music"));
    else if (source == QLatin1String("Shorts"))
        analytics->sendEvent(QStringLiteral("search_keywords_YT_Shorts"));
}

// Returns the link unchanged unless the box is accepted, so closing it counts as choosing the
// single clip. The call blocks until the user answers.
QString MainWindow::askPlaylistOrClip(const QString &link)
{
    PlaylistBox question(nullptr);
    question.setUrl(link);
    return question.exec() == QDialog::Accepted ? link + QLatin1String(kPlaylistMarker) : link;
}

void MainWindow::onHistorySearchText(QString text)
{
    onSearchKeyword(text);
    m_historyList->hide();
}

// Shows suggestions or search history below the search field. Results that no longer fit the state
// of the field are dropped.
void MainWindow::showAssociate(QString jsonString, bool isSearchHistory)
{
    QLineEdit *edit = m_ui->titlewd->searchEdit();
    if (QApplication::focusWidget() != edit)
        return;
    // Suggestions for text that has since been deleted are out of date, but the history is meant
    // to be shown for an empty field too.
    if (edit->text().simplified().isEmpty() && !isSearchHistory)
        return;
    QJsonArray array;
    if (parseJsonArray(jsonString, array) != 0 || array.isEmpty())
        return;
    QStringList texts;
    for (const QJsonValue &value : qAsConst(array))
        texts << value.toString();
    m_historyList->showHistory(isSearchHistory, texts);
    // An open list gets its new entries but keeps its place; position and width are set only when
    // it opens.
    if (m_historyList->isVisible())
        return;
    // The field is nested inside the title bar, so its corner goes through global coordinates into
    // those of the window, where the list is placed.
    const QPoint corner = mapFromGlobal(edit->mapToGlobal(edit->rect().bottomLeft())) + QPoint(0, kSuggestionGap);
    m_historyList->setGeometry(QRect(corner, QSize(edit->width(), m_historyList->height())));
    m_historyList->show();
    m_historyList->raise();
}

void MainWindow::onAssociate(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, false);
}

void MainWindow::onAssociateHistory(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, true);
}

void MainWindow::onShowAssociate(bool show)
{
    m_historyList->setVisible(show);
}

// A file dialog switches the mask off merely by existing, visible or not. Other windows must be
// visible and carry the property, which may be the text "true" or a bool, since both convert to
// that text.
bool MainWindow::masksModalWindows() const
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->inherits("QFileDialog"))
            return false;
        if (widget->isVisible() && widget->property("m_bNoUseMaskLayer").toString() == QLatin1String("true"))
            return false;
    }
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends this when a modal window blocks the main window. Returning true ends the handling
    // here, even when no mask is raised.
    if (event->type() == QEvent::WindowBlocked) {
        if (masksModalWindows())
            showMaskLayer(true, false);
        return true;
    }
    if (event->type() == QEvent::WindowUnblocked) {
        // Lowered without asking whether it was raised, so a mask cannot stay behind if the answer
        // of masksModalWindows() changed in the meantime.
        showMaskLayer(false, false);
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void MainWindow::placePlaylist()
{
    // A window as wide as the primary screen has no shadow border to leave out. With a margin of
    // 20, a 300 by 400 playlist in a 1200 by 800 window lands at x 880, y 320; the fixed 60 pixels
    // keep it above the bottom edge.
    const int inset = width() == QGuiApplication::primaryScreen()->size().width() ? 0 : shadowMargin();
    m_playlistWd->move(width() - m_playlistWd->width() - inset, height() - m_playlistWd->height() - inset - 60);
}

void MainWindow::onPlaylistShow()
{
    m_playlistWd->show();
    placePlaylist();
}

void MainWindow::onPlaylistHide()
{
    m_playlistWd->hide();
}

void MainWindow::onVoiceCtrlClicked()
{
    m_volumeWd->show();
    m_volumeWd->setFocus();
    // The position is worked out on the screen and mapped back. QRect::right() is left + width -
    // 1, so a normal 1000 by 700 window places the volume box at 832, 399 inside itself;
    // maximised, both values grow by 18.
    const QRect frame(mapToGlobal(QPoint(0, 0)), size());
    const int shift = isMaximized() ? 18 : 0;
    const QPoint point(frame.right() - 167 + shift, frame.bottom() - 300 + shift);
    m_volumeWd->move(mapFromGlobal(point));
    m_volumeWd->setFocus();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    placePlaylist();
    layoutWarningBar();
    // An open full-frame page follows the window through this signal, which carries the content
    // area without the border.
    emit sMainWindowSizeChange(contentFrame()->rect());
}

void MainWindow::onTrayClose()
{
    // Makes closeEvent() skip the tray and the close tip. Each path that keeps the program open
    // clears it again, so the next ordinary close is not taken for an exit.
    m_bQuitFromTray = true;
    close();
}

// Decides between quitting, hiding and staying open. A queued batch is asked about first, then
// running downloads, then the close tip; the saved tray setting applies when nothing else has
// decided. quitApplication() can still refuse, and the event is ignored in that case so the window
// stays.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The quit is already under way: the event stays accepted and no question is asked a second
    // time.
    if (m_quitting)
        return;
    DataManage *manager = DataManage::instance();
    if (manager->hasQueuedBatch()) {
        if (!askQuitWhileDownloading()) {
            m_bQuitFromTray = false;
            event->ignore();
            return;
        }
        manager->setBatchAbort(true);
        if (!quitApplication())
            event->ignore();
        return;
    }
    bool tray = Config::instance()->useSystemTrayWhenClose();
    if (!Config::instance()->hideCloseTipDialog()) {
        if (!confirmQuitWhileDownloading(true)) {
            m_bQuitFromTray = false;
            event->ignore();
            return;
        }
        // Having agreed to quit despite running downloads, or having chosen Exit in the tray, the
        // user has already decided, so the close tip is skipped.
        if (m_bDownloadQuitConfirmed || m_bQuitFromTray) {
            if (!m_bDownloadQuitConfirmed)
                bringForward();
            if (!quitApplication())
                event->ignore();
            return;
        }
        bringForward();
        CloseTipDialog tip(this);
        if (tip.exec() == 0) {
            event->ignore();
            return;
        }
        // The choice made in the tip overrides the saved tray setting for this close.
        tray = !tip.isExitChosen();
    }
    if (m_bQuitFromTray || !tray) {
        if (!quitApplication())
            event->ignore();
        return;
    }
    onShowTrayIcon();
    // An accepted event would hide the window even where onShowTrayIcon() has only minimised it
    // for lack of a tray.
    event->ignore();
}

bool MainWindow::askQuitWhileDownloading()
{
    return StdMessageBox::ask(quitQuestion(), tr("Yes"), tr("No"), this);
}

// True means closing may go on, either because nothing is running or because the user agreed.
// After a true result, m_bDownloadQuitConfirmed tells closeEvent() which of the two it was. With
// force set, an earlier confirmation does not count and the question is asked again.
bool MainWindow::confirmQuitWhileDownloading(bool force)
{
    if (!force && m_bDownloadQuitConfirmed)
        return true;
    if (!DataManage::instance()->hasActiveTasks()) {
        m_bDownloadQuitConfirmed = false;
        return true;
    }
    m_bDownloadQuitConfirmed = true;
    return askQuitWhileDownloading();
}

// Rows the library file could not take yet live in memory: the user learns why and what a quit now does with them.
// A file another program holds keeps its rows in the journal beside it; so does any other failing file, unless the
// disk or the folder has no room for the journal either.
bool MainWindow::confirmQuitWithUnstoredRows()
{
    Database *database = Database::instance();
    // One short attempt first, so the answer does not hang on whether the writer met the trouble yet.
    database->flushPendingInserts();
    const int unstored = database->unstoredDownloadCount();
    if (unstored == 0)
        return true;
    // The window may be hidden in the tray, and the question has to be seen.
    bringForward();
    const QString file = QDir::toNativeSeparators(StoragePath::databaseFile());
    // In the second text the three values are filled in by one arg() call, so a path that happens
    // to contain "%3" is not replaced again. The closing sentence depends on whether the rows
    // survive the quit.
    const QString text = database->storeTrouble() == Database::StoreTrouble::FileHeld
        ? tr("Another program is using Tunebrook's library file, so %n queued download(s) cannot be saved to it "
             "yet.\n%1\nQuitting now keeps them in a file beside it, and the next start saves them.",
             nullptr, unstored)
              .arg(file)
        : tr("%n queued download(s) cannot be saved: %1.\n%2\n%3", nullptr, unstored)
              .arg(storeFailureText(*database), file,
                   database->quitKeepsUnstoredRows()
                       ? tr("Quitting now keeps them in a file beside it, and the next start that can write the "
                            "library saves them.",
                            nullptr, unstored)
                       : tr("Quitting now loses them.", nullptr, unstored));
    return StdMessageBox::ask(text, tr("Quit Anyway"), tr("Keep Open"), this);
}

// Gives a phrase without a full stop, to be placed inside the sentence of
// confirmQuitWithUnstoredRows().
QString MainWindow::storeFailureText(Database &database)
{
    switch (database.storeFailure()) {
    case Database::StoreFailure::Storage:
        return tr("the disk of the data folder is full or cannot be written");
    case Database::StoreFailure::NotWritable:
        return tr("Tunebrook may not write to the library file or its folder");
    case Database::StoreFailure::Damaged:
        return tr("the library file is damaged");
    // Leaves the switch for the general text with the database's own message. Without a default
    // label, compilers can warn when a new failure kind is not handled here.
    case Database::StoreFailure::Other:
        break;
    }
    return tr("the library file refused them (%1)").arg(database.storeFailureText());
}

// Returns false only when the user keeps the program open because of unstored rows. True means the
// quit has started, not that it is done: the rest follows later through the event loop, so the
// window still has to work after the return.
bool MainWindow::quitApplication()
{
    if (!m_quitting && !confirmQuitWithUnstoredRows()) {
        m_bQuitFromTray = false;
        return false;
    }
    m_quitting = true;
    // Ends the clipboard check, the show requests and the periodic login, none of which should
    // start new work during the quit.
    m_timer500.stop();
    if (instanceMemory)
        instanceMemory->refuseShowRequests();
    // The window may be destroyed while the pool thread waits. The pointer is only tested later,
    // back on the GUI thread.
    QPointer<MainWindow> window(this);
    QTimer::singleShot(kQuitNoticeDelayMs, this, &MainWindow::showQuitNotice);
    // The wait runs on a pool thread so the GUI keeps responding and can show the notice. A
    // timeout is logged and the quit goes on.
    QThreadPool::globalInstance()->start([window] {
        if (!ProgramQuit::settleData(kQuitWaitMs))
            qWarning() << "[MainWindow::quitApplication] the data workers did not settle in time";
        // Posted to the application object and not to the window, so the program still ends when
        // the window no longer exists.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window] {
                if (window)
                    window->finishQuit();
                else
                    g_quitRoutine();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void MainWindow::showQuitNotice()
{
    // The workers settled before the delay ran out, so there is nothing left to announce.
    if (m_quitFinishing)
        return;
    // The window is already hidden: the notice is a window of its own.
    m_quitNotice = new StdMessageBox(nullptr);
    m_quitNotice->setAttribute(Qt::WA_DeleteOnClose);
    m_quitNotice->setWindowModality(Qt::NonModal);
    m_quitNotice->setText(quitNoticeText());
    m_quitNotice->setOkText(tr("Quit Now"));
    m_quitNotice->setCancelVisible(false);
    // Quit Now does not wait for the workers any longer. When they settle later, their call to
    // finishQuit() finds it already done and returns.
    connect(m_quitNotice, &QDialog::accepted, this, &MainWindow::finishQuit);
    // The box is the context, so this connection ends when the box deletes itself on closing.
    connect(&m_quitNoticeTimer, &QTimer::timeout, m_quitNotice, [this] { m_quitNotice->setText(quitNoticeText()); });
    m_quitNoticeTimer.start(kQuitNoticeDelayMs);
    m_quitNotice->show();
}

// Built anew on each timer tick, so the number of downloads still being filed counts down while
// the notice is open.
QString MainWindow::quitNoticeText() const
{
    const int filing = DataManage::instance()->filingCount();
    const QString finishing = filing > 0
        ? tr("Filing %n finished download(s) into the library before quitting…", nullptr, filing)
        : tr("Saving the download list before quitting…");
    return finishing + QLatin1Char('\n')
        + tr("Quit Now loses nothing: the next start finishes what is left.");
}

void MainWindow::finishQuit()
{
    // Several quit requests (tray, host suite, update) may each reach this step; the first one ends the program.
    if (m_quitFinishing)
        return;
    m_quitFinishing = true;
    // Stopped before the box closes, so no later tick tries to update its text.
    m_quitNoticeTimer.stop();
    if (m_quitNotice)
        m_quitNotice->close();
    const QString advertisement = ExitAdvertisement::url();
    if (advertisement.isEmpty()) {
        endQuit();
        return;
    }
    // The exit window gets the content area in screen coordinates. endQuit() then waits for its
    // sFinished signal, so the program stays alive until that arrives.
    const QRect frame(contentFrame()->mapToGlobal(QPoint(0, 0)), contentFrame()->size());
    auto *exitAd = new ExitAdvertisement(advertisement, frame, this);
    connect(exitAd, &ExitAdvertisement::sFinished, this, &MainWindow::endQuit);
}

// The player and the main area are shut down while the event loop and their widgets still exist;
// the quit routine comes last because it ends the program.
void MainWindow::endQuit()
{
    HiveTranslatorManage::instance()->removeTranslator();
    m_ui->playerwd->stop();
    m_ui->mainMidWd->shutdown();
    g_quitRoutine();
}
