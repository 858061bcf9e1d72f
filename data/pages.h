#pragma once

#include <QObject>
#include <QString>

// Navigation requests of the whole interface, answered by the main window and its main area. It holds no state
// and decides nothing: each operation emits its signal once. GUI thread.
class Pages final : public QObject
{
    Q_OBJECT

public:
    static Pages *instance();

    void browseFirstPage();
    void openFrameUrl(const QString &url);
    void openFullWebviewUrl(const QString &url);
    void gotoHome();
    void gotoDownloaded();
    void gotoHelp();
    void openAboutDialog();
    void showSettingPage();
    void searchPlaylistUrl(const QString &url);
    void browseUrl(const QString &url, bool bnew);

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(QString url);
    void sOpenFullWebviewUrl(QString url);
    void sGotoHome();
    void sGotoDownloaded();
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sSearchPlaylistUrl(QString url);
    void sBrowseUrl(QString url, bool bnew);

private:
    Pages() = default;
};
