#pragma once

#include "browser/cefwindowopendisposition.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CefViewWidget;
class MultiCefBrowser;
class QCefPage;
class QCefSetting;
class StdMessageBox;
class QTimer;
class TabWidget;

// The Browse page: the built-in browser with up to 30 tabs. Closed tabs are blanked at once and released
// 5000 ms after the last close, the newest one staying until a later close. Its first tab comes when the page is
// first shown or asked to open something, so a program that never browses starts no browser page.
class CefBrowserWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxTabs = 30;
    static constexpr int releaseDelayMs = 5000;

    explicit CefBrowserWidget(QWidget *parent = nullptr);
    ~CefBrowserWidget() override;

    // Opens the address in the current tab when it is blank and no new tab is asked for, else in a new tab;
    // returns the loading tab's page id, 1 when nothing was loaded, 0 when no tab could be had.
    int openUrl(const QString &url, bool bNew);
    MultiCefBrowser *currentBrowser() const;
    int currentPageId() const { return -1; }
    void setPageFullscreen(bool fullscreen);
    bool pageFullscreen() const { return m_pageFullscreen; }
    void closeParsePanel();
    void addBrowserTab(const QString &url, const QCefSetting *setting);
    // The screen rectangle of the current tab's help button; empty without a tab.
    QRect helpButtonGlobalRect() const;

    TabWidget *tabContainer() const { return m_tabs; }
    int tabCount() const;
    QStringList tabUrls() const;
    int pendingCloseCount() const { return m_pendingClose.size(); }
    // Runs `step` a frame after the browser's first start has made its start page, or at once when no start is
    // under way; nothing when `context` is gone by then.
    void whenStarted(QObject *context, std::function<void()> step);

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void searchUrl(QString url);
    void switchToSitePage();
    void sBallAnimation();
    void showHelp();

public slots:
    void onNewTab();
    void onTabWidgetIsEmpty();
    void onCurrentWidgetChanged(int index);
    void onTabWdClosed(QWidget *widget);
    void onPageBackToBlank();
    void onTitleChanged(int page, QString title);
    void onIconChanged(QIcon url);
    void onNewBrowser(QString sourceFrameId, QString url, QString name,
                      CefWindowOpenDisposition targetDisposition, QRect &rect, QCefSetting &settings);
    void onCloseViewLater();
    void onPopupRefused();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ensureFirstTab();
    int startLater(MultiCefBrowser *tab, const QString &url);
    void loadPendingStart();
    void runStartedSteps();
    MultiCefBrowser *newBlankTab(bool onStartPage);
    void connectTab(MultiCefBrowser *tab, CefViewWidget *view);
    void queueClosedTab(QWidget *widget);
    void noteTabLimit();
    void askAboutHungPage(qint64 pid, QCefPage *page);

    TabWidget *m_tabs;
    CefViewWidget *m_lastView = nullptr;
    int m_currentIndex = 0;
    QRect m_newViewRect;
    QList<QPointer<QWidget>> m_pendingClose;
    QTimer *m_releaseTimer;
    bool m_destroying = false;
    bool m_firstTabMade = false;
    bool m_startLater = false;
    QPointer<MultiCefBrowser> m_pendingStart;
    QString m_pendingStartUrl;
    bool m_starting = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_startedSteps;
    bool m_pageFullscreen = false;
    QPointer<StdMessageBox> m_hungQuestion;
};
