#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// The Browse page: the built-in browser with its tabs. Until tabs render pages it keeps the addresses it was asked
// to open, one tab each.
class CefBrowserWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CefBrowserWidget(QWidget *parent = nullptr);

    // Opens the address in the current tab when it is blank and no new tab is asked for, else in a new tab;
    // returns the page id used.
    int openUrl(const QString &url, bool bNew);
    void addBrowserTab(const QString &url);
    QStringList tabUrls() const { return m_tabUrls; }
    int currentPageId() const { return -1; }
    void setPageFullscreen(bool fullscreen) { m_pageFullscreen = fullscreen; }
    bool pageFullscreen() const { return m_pageFullscreen; }
    void closeParsePanel();
    bool parsePanelClosed() const { return m_parsePanelClosed; }
    // The screen rectangle of the current tab's help button; empty without a tab.
    QRect helpButtonGlobalRect() const { return QRect(); }

signals:
    void switchToHome();
    void switchToDownloadView();
    void sBallAnimation();
    void showHelp();
    void searchUrl(QString url);
    void switchToSitePage();

private:
    QStringList m_tabUrls;
    QList<int> m_tabPageIds;
    bool m_parsePanelClosed = false;
    bool m_pageFullscreen = false;
};
