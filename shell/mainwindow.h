#pragma once

#include "widgets/basedialog.h"

#include <QDeadlineTimer>
#include <QJsonValue>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

class Database;
class DownloadWarningWd;
class PlaylistWd;
class SearchMusicHistoryList;
class StdMessageBox;
class QMenu;
class VolumeWd;
class SingleInstance;

namespace Ui {
class MainWindow;
}

// The program's one top-level window: the title bar over the main area and the player bar, the tray icon, the
// periodic tasks, the dark mask under modal windows, and the decision between hiding to the tray and quitting.
class MainWindow final : public BaseDialog
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setStartedHidden(bool hidden);
    bool startedHidden() const { return m_bStartedHidden; }

    // The running instance's segment; a second start writes into it.
    SingleInstance *instanceMemory = nullptr;

    // Whether a notification area is there; tests replace the probe.
    static void setTrayProbe(bool (*probe)());
    static bool isTrayAvailable();
    // The routine that ends the program at the end of the quit; tests replace it, as the real one ends the loop.
    static void setQuitRoutine(void (*routine)());
    // How long the quit waits at most for the data workers to settle.
    static constexpr int kQuitWaitMs = 5000;
    // A quit that takes longer says why.
    static constexpr int kQuitNoticeDelayMs = 500;

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }

    // What a host suite told about itself over the local socket; nothing in the program acts on it yet.
    struct HostSuite
    {
        bool closing = false;
        QString productName;
        QString version;
        QString email;
    };
    const HostSuite &hostSuite() const { return m_hostSuite; }

signals:
    // The content frame's new rectangle in its own coordinates, where the full-frame page sits.
    void sMainWindowSizeChange(QRect rect);

public slots:
    void on500Timeout();
    void onShowPlayer(bool show);
    void onPlaylistShow();
    void onPlaylistHide();
    void onVoiceCtrlClicked();
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onShowTrayWindow();
    void onShowTrayIcon();
    void onTrayClose();
    QPoint redBallAnimationEndPoint();
    void onShowLargeDownloadTipWd(bool visible);
    void onOpenAboutDialog();
    void onUserLogin(int memberType);
    // The service notice of the URL configuration, at most one attempt per run.
    void showRepairNotice();
    // Updates: the offer after a check found one, the manual check, and the silent check after start-up.
    void onNeedUpgrade();
    void onShowUpgradeChecking();
    void onCheckUpdate();

    // The page messages the main window answers itself; the main area answers the others.
    void onWebJsNotify(QString key, QJsonValue value);
    // A page over the whole content frame; returns once it has closed. An empty address opens nothing.
    void onOpenFullWebviewUrl(QString url);
    void openFullFrameWebview(const QString &url);
    // A message of a host suite over the local socket (JSON with a "type").
    void onDataReceived(QString data);

    // Every keyword or link searched anywhere ends here.
    void onSearchKeyword(QString keyword);
    void onHistorySearchText(QString text);
    // The suggestion pop-up under the title bar's search box: engine suggestions or the search history.
    void showAssociate(QString jsonString, bool isSearchHistory);
    void onAssociate(int callbackId, QString jsonString);
    void onAssociateHistory(int callbackId, QString jsonString);
    void onShowAssociate(bool show);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setTitleStripStyle();
    void connectAccountWindows();
    void startSingleShots();
    void sendVersionAnalytics();
    void checkUserLogin();
    void bringForward();
    void createTrayIcon();
    bool masksModalWindows() const;
    void placePlaylist();
    void layoutWarningBar();
    void connectSearch();
    void sendKeywordAnalytics(const QString &text);
    // The link with the playlist marker when the user wants the whole list it names.
    static QString askPlaylistOrClip(const QString &link);

    // The JavaScript runtime the engine needs in its data folder, copied once the engine reported its version.
    void startEngineRuntimeSync();
    void readEngineVersionFile();
    void copyEngineRuntime(QTimer *timer);

    // Close and quit.
    bool confirmQuitWhileDownloading(bool force);
    bool askQuitWhileDownloading();
    bool confirmQuitWithUnstoredRows();
    // Why a failing library file takes no rows, in the user's words.
    static QString storeFailureText(Database &database);
    // False when the user chose to keep the program open.
    bool quitApplication();
    // While the quit waits for the data workers: what they finish, and a way to leave at once (what they leave is
    // taken up at the next start).
    void showQuitNotice();
    QString quitNoticeText() const;
    // The exit advertisement, when there is one, then the rest of the quit.
    void finishQuit();
    void endQuit();
    // The web cache is marked in use while the window lives; the mark goes as the program's views close, before
    // the quit's last writes, or with the window.
    void markCacheClosed();

    Ui::MainWindow *m_ui;
    VolumeWd *m_volumeWd = nullptr;
    PlaylistWd *m_playlistWd = nullptr;
    DownloadWarningWd *m_warningBar = nullptr;
    SearchMusicHistoryList *m_historyList = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    bool m_bDownloadQuitConfirmed = false;
    QTimer m_timer500;
    qint64 m_lastUserCheck = 0;
    bool m_bStartedHidden = false;
    bool m_bQuitFromTray = false;
    bool m_bPlayerShown = false;
    bool m_clipboardCheckOpen = false;
    bool m_quitting = false;
    bool m_quitFinishing = false;
    bool m_cacheClosed = false;
    QPointer<StdMessageBox> m_quitNotice;
    QTimer m_quitNoticeTimer;
    bool m_repairNoticeTried = false;
    bool m_bUpdateChecked = false;
    HostSuite m_hostSuite;
};
